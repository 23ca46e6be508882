// The collection as the window's view of its selected page, and its
// pictures of that page: SVG and bitmap files, small icons, and the
// matching of a picture from the clipboard to a page.
#include "document/uvographiccollection.h"

#include "document/uvographicbase.h"
#include "foundation/pictures.h"
#include "foundation/programstate.h"

#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <memory>

// A root mean square difference of 32 levels per byte of a 30 x 30 colour
// icon: a picture that went through an office program's scaling still
// matches, an unrelated one does not (the largest possible difference is
// 3600 x 255 x 255 = 234,090,000).
const unsigned UvoGraphicCollection::matchLimit = 30u * 30u * 4u * 32u * 32u;

QRect UvoGraphicCollection::viewRect() const
{
    const QRect r = rect();
    const double z = viewZoom > 0 ? viewZoom : 1.0;
    return QRect(QPoint(r.left(), r.top()), QPoint(int(std::trunc(r.width() / z)) + r.left() - 1,
                                                   int(std::trunc(r.height() / z)) + r.top() - 1));
}

void UvoGraphicCollection::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    UvoGraphicBase *page = currentGraphic();
    const QRect r = page ? viewRect() : QRect();
    p.scale(viewZoom, viewZoom);
    p.setRenderHint(QPainter::Antialiasing);
    logicalDpi = logicalDpiX();
    setScale(2540.0 / (logicalDpi > 0 ? logicalDpi : 96));
    p.setBrush(background);
    p.setPen(background);
    p.drawRect(r);
    if (page)
        page->draw(&p, r);
}

void UvoGraphicCollection::forward(QEvent *event)
{
    // QObject::event is public: the page gets the event as if it were
    // shown itself, converting positions by its own zoom.
    if (UvoGraphicBase *page = currentGraphic())
        static_cast<QObject *>(page)->event(event);
}

void UvoGraphicCollection::mousePressEvent(QMouseEvent *event) { forward(event); }
void UvoGraphicCollection::mouseReleaseEvent(QMouseEvent *event) { forward(event); }
void UvoGraphicCollection::mouseDoubleClickEvent(QMouseEvent *event) { forward(event); }
void UvoGraphicCollection::mouseMoveEvent(QMouseEvent *event) { forward(event); }
void UvoGraphicCollection::keyPressEvent(QKeyEvent *event) { forward(event); }
void UvoGraphicCollection::leaveEvent(QEvent *event) { forward(event); }

bool UvoGraphicCollection::exportSvg(const QString &fileName)
{
    UvoGraphicBase *page = currentGraphic();
    if (fileName.isEmpty() || !page)
        return false;
    QRect r = page->contentRect();
    if (!r.isValid())
        r = viewRect().isValid() ? viewRect() : QRect(0, 0, 600, 400);
    QSvgGenerator generator;
    generator.setFileName(fileName);
    generator.setSize(r.size());
    generator.setViewBox(r);
    generator.setResolution(screenDpi);
    generator.setTitle(tr("Rederu"));
    QPainter p;
    if (!p.begin(&generator))
        return false;
    page->drawForOutput(&p, r);
    return p.end();
}

bool UvoGraphicCollection::exportBitmap(const QString &fileName, const QString &, bool opaque, bool crop)
{
    if (fileName.isEmpty())
        return false;
    std::unique_ptr<QImage> image(renderSelectedImage(exportResolution, opaque, crop));
    if (!image || image->isNull())
        return false;
    QImageWriter writer(fileName);
    return writer.write(*image);
}

QImage UvoGraphicCollection::iconImageOf(int index)
{
    UvoGraphicBase *page = pages.at(index);
    if (page->isModified() || page->cachedIcon.isNull())
        page->iconImage();
    return page->cachedIcon;
}

namespace {

// A picture as the matching sees it: at the icon size and flattened onto
// white, so that a transparent icon and an opaque copy of the same page
// (or a copy that an office program flattened) compare pixel for pixel.
QImage flattenedIcon(QImage picture)
{
    makeIconImage(picture);
    QImage flat(30, 30, QImage::Format_ARGB32_Premultiplied);
    flat.fill(0xFFFFFFFFu);
    if (!picture.isNull()) {
        QPainter painter(&flat);
        painter.drawImage(flat.rect(), picture);
    }
    return flat;
}

} // namespace

bool UvoGraphicCollection::selectMatchingImage(QImage *picture)
{
    if (!picture || picture->isNull())
        return false;
    makeIconImage(*picture);
    const QImage wanted = flattenedIcon(*picture);
    unsigned limit = matchLimit + 1;
    int best = -1;
    for (int i = 0; i < pages.size(); ++i) {
        const QImage icon = iconImageOf(i);
        if (icon.isNull())
            continue;  // a page without a picture never matches
        const unsigned d = imageDifference(wanted, flattenedIcon(icon), limit);
        if (d < limit) {
            limit = d;
            best = i;
        }
    }
    if (best < 0)
        return false;
    setSelection(best);
    return true;
}

void UvoGraphicCollection::setModified(bool value)
{
    modified = value;
    for (UvoGraphicBase *page : pages)
        page->setModified(value);
}
