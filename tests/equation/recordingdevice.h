/*
 * A painter opened on RecordingDevice fetches the engine through paintEngine(), and its draw calls
 * end up in the engine's four lists in call order, which a test then reads through the public
 * engine member. The lists keep growing over several paintings until clear() is called, because
 * begin() does not empty them. Pixmaps, paths and painter state are ignored.
 */
#pragma once
// A paint device that records what is drawn on it (texts with their
// positions and fonts, lines, polygons and rectangles) instead of drawing,
// so that tests can check what painting asked for. 96 dots per inch.
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include "common/screenmetric.h"

struct RecordedText
{
    QString text;
    QPointF at;
    QFont font;
};

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating calls itself. Transforms are then left
    // to the engine, and as updateState() ignores them, positions are recorded untransformed.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<RecordedText> texts;
    QList<QLineF> lines;
    QList<QPolygonF> polygons;
    QList<QRectF> rects;

    void clear()
    {
        texts.clear();
        lines.clear();
        polygons.clear();
        rects.clear();
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({item.text(), p, item.font()});
    }
    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append(l[i]);
    }
    void drawLines(const QLine *l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append(QLineF(l[i]));
    }
    // The mode is not stored. A polyline of two points goes to lines, while one of three points,
    // or two points in another mode, goes to polygons.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i)
            poly.append(points[i]);
        if (mode == PolylineMode && count == 2)
            lines.append(QLineF(points[0], points[1]));
        else
            polygons.append(poly);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        for (int i = 0; i < count; ++i)
            poly.append(QPointF(points[i]));
        // Delegating keeps the two-point rule in one place for integer and floating-point input.
        drawPolygon(poly.constData(), count, mode);
    }
    void drawRects(const QRectF *r, int count) override
    {
        for (int i = 0; i < count; ++i)
            rects.append(r[i]);
    }
    void drawRects(const QRect *r, int count) override
    {
        for (int i = 0; i < count; ++i)
            rects.append(QRectF(r[i]));
    }
    void drawPath(const QPainterPath &) override {}
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingEngine engine;

    QPaintEngine *paintEngine() const override
    {
        // The base class method is const but returns a mutable engine, hence the cast. The device
        // keeps ownership, so the pointer must not outlive it.
        return const_cast<RecordingEngine *>(&engine);
    }

protected:
    int metric(PaintDeviceMetric m) const override { return screenMetric(m, QSize(2000, 2000)); }
};
