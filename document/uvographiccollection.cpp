/*
 * Keeps the ordered pages of a document and the index of the selected one, passes zoom and scale
 * down to the pages, and stores the rendering options and zoom in QSettings. Views learn of a new
 * selection through updateSelection. Pages are only listed here: removing one from the list does
 * not delete it.
 */
#include "document/uvographiccollection.h"

#include <QSettings>

#include "document/uvographicbase.h"
#include "foundation/numbertext.h"

namespace {
const QString Group = QStringLiteral("BaseDoc");
}

UvoGraphicCollection::UvoGraphicCollection(QWidget *parent) : QWidget(parent)
{
    screenDpi = 96;
    readSettings();
}

UvoGraphicCollection::~UvoGraphicCollection() = default;

void UvoGraphicCollection::addGraphic(UvoGraphicBase *page)
{
    if (!page)
        return;
    pages.append(page);
    selected = int(pages.size()) - 1;
    page->collection = this;
    emit updateSelection();
}

// The list is copied before it is emptied, and taking from itself would lose the pages, so that
// returns at once. With 2 pages here and the second of the moved ones selected there, the
// selection becomes 2 + 1 = 3. Without a valid selection there, the last page added stays
// selected.
void UvoGraphicCollection::takePages(UvoGraphicCollection &from)
{
    if (&from == this)
        return;
    const QVector<UvoGraphicBase *> moved = from.pages;
    const int chosen = from.selected;
    from.pages.clear();
    from.selected = -1;
    const int first = count();
    for (UvoGraphicBase *page : moved) {
        // Cuts all of the page's signals to the old collection, which would otherwise still react
        // to it.
        disconnect(page, nullptr, &from, nullptr);
        addGraphic(page);
    }
    if (chosen >= 0 && chosen < moved.size())
        setSelection(first + chosen);
}

// An index out of range keeps the selection, yet the signal is still sent.
void UvoGraphicCollection::setSelection(int index)
{
    if (index >= 0 && index < pages.size())
        selected = index;
    emit updateSelection();
}

void UvoGraphicCollection::setZoom(double value)
{
    viewZoom = value;
    for (UvoGraphicBase *page : std::as_const(pages))
        page->setZoom(value);
}

void UvoGraphicCollection::setScale(double value)
{
    // With fixedScale set, as in UvoGraphCollection, the value is ignored and pages get 1.0.
    outputScale = fixedScale ? 1.0 : value;
    for (UvoGraphicBase *page : std::as_const(pages))
        page->setScale(outputScale);
}

UvoGraphicBase *UvoGraphicCollection::currentGraphic() const
{
    return selected >= 0 && selected < pages.size() ? pages[selected] : nullptr;
}

bool UvoGraphicCollection::isModified() const
{
    if (modified)
        return true;
    for (UvoGraphicBase *page : pages) {
        if (page->isModified())
            return true;
    }
    return false;
}

// A bad index gives a null pointer, while a picture too large gives a null image, so callers check
// for both.
QImage *UvoGraphicCollection::renderImage(int index, int resolution, bool opaque, bool crop)
{
    if (index < 0 || index >= pages.size())
        return nullptr;
    return pages[index]->renderImage(resolution, cropMargin, opaque, crop);
}

QImage *UvoGraphicCollection::renderSelectedImage(int resolution, bool opaque, bool crop)
{
    return renderImage(selected, resolution, opaque, crop);
}

void UvoGraphicCollection::readSettings()
{
    QSettings settings;
    settings.beginGroup(Group);
    // Text that is no number falls back to the default; clampInt then gets the key's bounds.
    auto intValue = [&settings](const char *key, int fallback, int low, int high) {
        bool ok = false;
        const int v = settings.value(QLatin1String(key), fallback).toInt(&ok);
        return clampInt(ok ? v : fallback, low, high);
    };
    copyResolution = intValue("copyResolution", 300, 36, 1200);
    exportResolution = intValue("exportResolution", 300, 36, 1200);
    oleResolution = intValue("oleResolution", 300, 36, 1200);
    cropMargin = intValue("cropMargin", 5, 0, 1000);
    transparentPNG = settings.value(QStringLiteral("transparentPNG"), true).toBool();
    bool ok = false;
    // The test below is written as !(zoomValue > 0.0) so that NaN is turned away as well.
    double zoomValue = settings.value(QStringLiteral("viewZoom"), 1.5).toDouble(&ok);
    // A zoom that cannot draw anything is no zoom at all.
    if (!ok || !(zoomValue > 0.0) || zoomValue > 1000.0)
        zoomValue = 1.5;
    interviewed = settings.value(QStringLiteral("interviewed"), false).toBool();
    settings.endGroup();
    // Goes through setZoom so that pages already listed get the value too.
    setZoom(zoomValue);
}

void UvoGraphicCollection::writeSettings(const QString &)
{
    QSettings settings;
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("copyResolution"), copyResolution);
    settings.setValue(QStringLiteral("exportResolution"), exportResolution);
    settings.setValue(QStringLiteral("oleResolution"), oleResolution);
    settings.setValue(QStringLiteral("cropMargin"), cropMargin);
    settings.setValue(QStringLiteral("transparentPNG"), transparentPNG);
    settings.setValue(QStringLiteral("viewZoom"), viewZoom);
    settings.setValue(QStringLiteral("interviewed"), interviewed);
    settings.endGroup();
    settings.sync();
}

// A page not in the list makes the index -1, and currentGraphic() then answers null.
void UvoGraphicCollection::changeSelection(UvoGraphicBase *page)
{
    if (page) {
        selected = int(pages.indexOf(page));
        emit updateSelection();
    }
    update();
}

void UvoGraphicCollection::deleteWidget(UvoGraphicBase *page)
{
    const int index = int(pages.indexOf(page));
    if (index < 0)
        return;
    pages.removeAt(index);
    // Keeps the same page selected when an earlier one goes: removing index 1 while 2 is selected
    // gives 1.
    if (selected >= index)
        --selected;
    update();
}

void UvoGraphicCollection::movingFocus()
{
    emit uiMovingFocus();
}

UvoGraphCollection::UvoGraphCollection(QWidget *parent) : UvoGraphicCollection(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setContextMenuPolicy(Qt::PreventContextMenu);
    fixedScale = true;
}

void UvoGraphCollection::addGraphic(UvoGraphicBase *page)
{
    UvoGraphicCollection::addGraphic(page);
    // The unique connection keeps a page added twice from forwarding its signal twice. The base
    // ignores a null page, so it must be tested again here.
    if (page)
        connect(page, &UvoGraphicBase::uiMovingFocus, this, &UvoGraphicCollection::movingFocus,
                Qt::UniqueConnection);
}
