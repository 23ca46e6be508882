/*
 * Draws a page through one virtual draw(), whether for the screen, a thumbnail or an output image,
 * and looks after its undo stack and cached pictures. Image sizes come from the page rectangle
 * times the wanted resolution over paintResolution(). Each screen paint updates the resolution
 * that this division uses. Undo and redo mark the page modified, drop its thumbnail and signal the
 * change.
 */
#include "document/uvographicbase.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/base/uvobeep.h"
#include "document/base/uvoundostack.h"
#include "foundation/pictures.h"
#include "foundation/programstate.h"

UvoGraphicBase::UvoGraphicBase(QWidget *parent) : QWidget(parent)
{
    screenDpi = 96;
}

// A stack that the page did not make itself is left to its owner.
UvoGraphicBase::~UvoGraphicBase()
{
    if (hasOwnUndoStack)
        delete undoStack;
    undoStack = nullptr;
    clearImageCache();
}

// Each branch gives a value above zero, so callers can divide by it.
int UvoGraphicBase::paintResolution()
{
    return logicalDpi > 0 ? logicalDpi : (screenDpi > 0 ? screenDpi : 96);
}

QString UvoGraphicBase::caption()
{
    return QString();
}

// A second call deletes the stack made by the first, so pointers to it must not be kept.
void UvoGraphicBase::createUndoStack()
{
    if (hasOwnUndoStack)
        delete undoStack;
    undoStack = new UvoUndoStack;
    hasOwnUndoStack = true;
}

void UvoGraphicBase::setModified(bool value)
{
    modified = value;
    if (value && !cachedIcon.isNull())
        cachedIcon.fill(0);
}

// Pointers handed out by thumbnail() are dead after this.
void UvoGraphicBase::clearImageCache()
{
    delete thumbnailImage;
    thumbnailImage = nullptr;
}

QSize UvoGraphicBase::renderSize(int resolution) const
{
    const QRect r = contentRect();
    const double factor = double(resolution) / paintResolution();
    const double w = std::trunc(factor * r.width());
    const double h = std::trunc(factor * r.height());
    // Sizes that cannot be addressed are reported as empty, never overflow.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > 1e9 || h > 1e9)
        return QSize();
    return QSize(int(w), int(h));
}

bool UvoGraphicBase::renderFits(int resolution) const
{
    const QSize size = renderSize(resolution);
    if (size.isEmpty() || size.width() >= 32768 || size.height() >= 32768)
        return false;
    // The product needs 64 bits, since 32767 x 32767 x 4 exceeds an int. The limit equals
    // 104857600 pixels, a square of 10240 a side.
    return qint64(size.width()) * size.height() * 4 <= renderMemoryLimit;
}

int UvoGraphicBase::largestRenderResolution() const
{
    const QRect r = contentRect();
    if (r.width() <= 0 || r.height() <= 0)
        return 0;
    // The memory bound gives the resolution within a dot or two; the
    // exact answer is found by stepping from there.
    const double pixels = double(renderMemoryLimit) / 4.0;
    // The pixel count grows with the square of the resolution, hence the root. A 400 x 300 page at
    // 96 gives about 2837.8, so the search starts at 2839 and steps down to 2837, the first that
    // fits.
    const double dpi = paintResolution() * std::sqrt(pixels / (double(r.width()) * r.height()));
    int best = int(std::clamp(dpi, 0.0, 1e6)) + 2;
    const int side = int(32767.0 * paintResolution() / std::max(r.width(), r.height())) + 2;
    best = std::min(best, side);
    while (best > 0 && !renderFits(best))
        --best;
    // Truncated sides may leave room above the estimate on small pages.
    for (int steps = 0; best > 0 && steps < 4096 && renderFits(best + 1); ++steps)
        ++best;
    return best;
}

void UvoGraphicBase::drawForOutput(QPainter *painter, QRect rectangle)
{
    // The earlier value comes back on every way out, even if draw() throws.
    const QScopedValueRollback<bool> output(outputDrawing, true);
    draw(painter, rectangle);
}

// The pointer is never null, but the image may be, so callers test isNull() and delete the object
// either way.
QImage *UvoGraphicBase::renderImage(int resolution, int cropMargin, bool opaque, bool crop)
{
    const QRect r = contentRect();
    const double factor = double(resolution) / paintResolution();
    const QSize size = renderSize(resolution);
    auto *image = renderFits(resolution) ? new QImage(size, QImage::Format_ARGB32_Premultiplied) : new QImage;
    if (image->isNull())
        return image;
    image->fill(opaque ? 0xFFFFFFFFu : 0u);
    {
        // The painter has its own block so that it ends before cropping changes the image.
        QPainter painter(image);
        painter.setWorldTransform(QTransform::fromScale(factor, factor));
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawForOutput(&painter, r);
        const int dotsPerMetre = int(std::trunc(resolution / 2.54 * 100));
        image->setDotsPerMeterX(dotsPerMetre);
        image->setDotsPerMeterY(dotsPerMetre);
    }
    if (crop) {
        if (opaque)
            autoCropImage(*image, cropMargin, 0xFFFFFFFFu, 0xFFFFFFFFu);
        else
            autoCropImage(*image, cropMargin, 0u, 0xFFFFFFFEu);
    }
    return image;
}

QImage UvoGraphicBase::iconImage()
{
    QImage *image = renderImage(paintResolution(), 5, false, true);
    // The copy shares the pixel data by reference count, so deleting the original is harmless to
    // it.
    QImage icon = *image;
    delete image;
    if (!icon.isNull())
        makeIconImage(icon);
    cachedIcon = icon;
    return cachedIcon.copy();
}

QImage *UvoGraphicBase::thumbnail(int width, int height)
{
    if (thumbnailImage)
        return thumbnailImage;
    const QRect r = contentRect();
    // The null image is cached too, so later requests get it until the cache is cleared.
    if (width <= 0 || height <= 0 || width >= 32768 || height >= 32768) {
        thumbnailImage = new QImage;
        return thumbnailImage;
    }
    thumbnailImage = new QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    thumbnailImage->fill(0u);
    if (r.width() > 0 && r.height() > 0) {
        // The smaller ratio makes both sides fit: a 400 x 300 page in a 100 x 100 box has s =
        // 0.25, fills 100 x 75 and starts at dy = 12.
        const double s = std::min(double(width) / r.width(), double(height) / r.height());
        const int dx = int(std::trunc((width - r.width() * s) / 2));
        const int dy = int(std::trunc((height - r.height() * s) / 2));
        QPainter painter(thumbnailImage);
        QTransform t;
        // QTransform applies the last added operation first, so points are scaled and then moved,
        // and dx and dy stay in image pixels.
        t.translate(dx, dy);
        t.scale(s, s);
        painter.setWorldTransform(t);
        painter.setRenderHint(QPainter::Antialiasing, true);
        draw(&painter, r);
    }
    const int dotsPerMetre = int(std::trunc(paintResolution() / 2.54 * 100));
    thumbnailImage->setDotsPerMeterX(dotsPerMetre);
    thumbnailImage->setDotsPerMeterY(dotsPerMetre);
    return thumbnailImage;
}

void UvoGraphicBase::undo()
{
    step(true);
}

void UvoGraphicBase::redo()
{
    step(false);
}

// One step replays records until the stack hands out null, between its begin and end calls. A page
// without a stack does nothing, not even beep.
void UvoGraphicBase::step(bool undoing)
{
    if (!undoStack)
        return;
    if ((undoing ? undoStack->canUndo() : undoStack->canRedo()) == 0) {
        uvoBeep();
        return;
    }
    if (undoing) {
        undoStack->beginUndo();
        while (UvoUndoRec *record = undoStack->takeUndo())
            record->undo();
        undoStack->endUndo();
    } else {
        undoStack->beginRedo();
        while (UvoUndoRec *record = undoStack->takeRedo())
            record->redo();
        undoStack->endRedo();
    }
    // Undoing after a save changes the document as much as the edit did.
    setModified(true);
    emit stateChanged();
    update();
    // The cache goes before needUpdate, so a receiver that asks for the thumbnail gets a newly
    // drawn one.
    clearImageCache();
    emit needUpdate();
}

void UvoGraphicBase::updateAll()
{
    update();
    clearImageCache();
    emit needUpdate();
}

void UvoGraphicBase::movingFocus()
{
    emit uiMovingFocus();
}

void UvoGraphicBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = contentRect();
    painter.setWorldTransform(QTransform::fromScale(zoom, zoom));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Set before draw(), so drawing code that asks paintResolution() sees this device. The value
    // is shared by all pages.
    logicalDpi = painter.device()->logicalDpiX();
    painter.setBrush(QBrush(Qt::white));
    painter.setPen(QPen(Qt::white));
    painter.drawRect(r);
    draw(&painter, r);
}
