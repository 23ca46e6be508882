#pragma once
// A paint device that records what is painted on it instead of drawing:
// lines, polylines and polygons with their pens, texts with their positions,
// ellipses, and counts of rectangles and paths. Everything is recorded in
// device coordinates (the painter's transform applied). 96 dots per inch.
// Lets tests check what was drawn without reading pixels of glyphs.
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

#include "common/screenmetric.h"

struct RecordedLine
{
    QLineF line;
    QPen pen;
};

struct RecordedPolyline
{
    QPolygonF points;
    QPen pen;
};

struct RecordedText
{
    QString text;
    QPointF at; // baseline start, device coordinates
    QTransform transform;
};

// Integer lines, polygons, ellipses and rectangles reach the floating-point
// overloads through QPaintEngine's own conversions.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({transform.map(l[i]), pen});
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < count; ++i)
            p << transform.map(points[i]);
        if (mode == PolylineMode)
            polylines.append({p, pen});
        else
            polygons.append({p, pen});
    }
    void drawEllipse(const QRectF &r) override { ellipses.append(transform.mapRect(r)); }
    void drawRects(const QRectF *, int count) override { rects += count; }
    void drawPath(const QPainterPath &) override { ++paths; }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({item.text(), transform.map(p), transform});
    }
    Type type() const override { return QPaintEngine::User; }

    // Polylines and polygons together.
    int polygonCount() const { return int(polylines.size() + polygons.size()); }

    QPen pen;
    QTransform transform;
    QList<RecordedLine> lines;
    QList<RecordedPolyline> polylines;
    QList<RecordedPolyline> polygons;
    QList<RecordedText> texts;
    QList<QRectF> ellipses;
    int rects = 0;
    int paths = 0;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int width = 1000, int height = 800) : w(width), h(height) {}
    ~RecordingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine; }

    QStringList textList() const
    {
        QStringList list;
        for (const RecordedText &t : engine.texts)
            list << t.text;
        return list;
    }

    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override { return screenMetric(m, QSize(w, h)); }

private:
    int w, h;
};
