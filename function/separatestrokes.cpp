// Many short strokes drawn with one translucent pen without darkening
// where they overlap. The finish: drawing.
#include "function/separatestrokes.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

void drawSeparateStrokes(QPainter *painter, const QVector<QLineF> &strokes)
{
    const QPen pen = painter->pen();
    const int alpha = pen.color().alpha();
    QPaintDevice *device = painter->device();
    const bool raster = device && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || strokes.isEmpty() || alpha == 255 || alpha == 0 || pen.style() != Qt::SolidLine
        || pen.brush().style() != Qt::SolidPattern || pen.isCosmetic() || pen.widthF() <= 1.0
        || pen.capStyle() == Qt::RoundCap || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter->drawLines(strokes);
        return;
    }
    // Where the ink can fall, in the device's own coordinates.
    // (A stroke of no length still draws its cap, so the box is made from
    // the ends: a union of rectangles would pass over empty ones.)
    double left = strokes.front().x1(), right = left, top = strokes.front().y1(), bottom = top;
    for (const QLineF &l : strokes)
        for (const QPointF &p : {l.p1(), l.p2()}) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    const double reach = std::max(pen.widthF(), 1.0) + 2.0;
    const QRect area = painter->transform()
                           .mapRect(bounds)
                           .adjusted(-reach, -reach, reach, reach)
                           .toAlignedRect()
                           .intersected(QRect(0, 0, device->width(), device->height()));
    if (area.isEmpty())
        return;
    const double ratio = device->devicePixelRatioF();
    QImage layer(QSize(qCeil(area.width() * ratio), qCeil(area.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) {
        painter->drawLines(strokes);
        return;
    }
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter ink(&layer);
        ink.setRenderHints(painter->renderHints());
        ink.translate(-area.topLeft());
        ink.setTransform(painter->transform(), true);
        QColor opaque = pen.color();
        opaque.setAlpha(255);
        ink.setPen(Qt::NoPen);
        ink.setBrush(opaque);
        // Each stroke's outline: the pen's width, and half a width past
        // each end for a square cap.
        const double r = pen.widthF() / 2;
        const double cap = pen.capStyle() == Qt::FlatCap ? 0.0 : r;
        for (const QLineF &l : strokes) {
            const double length = l.length();
            const QPointF u = length > 0.0 ? (l.p2() - l.p1()) / length : QPointF(1.0, 0.0);
            const QPointF n(-u.y() * r, u.x() * r);
            const QPointF c = u * cap;
            const QPointF outline[4] = {l.p1() - c + n, l.p2() + c + n, l.p2() + c - n, l.p1() - c - n};
            ink.drawConvexPolygon(outline, 4);
        }
    }
    painter->save();
    painter->resetTransform();
    painter->setOpacity(painter->opacity() * alpha / 255.0);
    painter->drawImage(area.topLeft(), layer);
    painter->restore();
}
