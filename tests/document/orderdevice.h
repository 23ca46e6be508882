#pragma once
// A paint device that keeps one list, in painting order, of what was
// painted: each entry its kind ("line", "polyline", "polygon", "rect",
// "ellipse", "path", "text", "image"), the pen and the brush of the moment.
// Lets a test check the order of the layers of a picture.
#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QString>

#include "common/screenmetric.h"

struct PaintStep
{
    QString kind;
    QPen pen;
    QBrush brush;
};

class OrderEngine : public QPaintEngine
{
public:
    OrderEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { add("image"); }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        add("image");
    }
    void drawLines(const QLineF *, int count) override
    {
        for (int i = 0; i < count; ++i)
            add("line");
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode mode) override
    {
        add(mode == PolylineMode ? "polyline" : "polygon");
    }
    void drawEllipse(const QRectF &) override { add("ellipse"); }
    void drawRects(const QRectF *, int count) override
    {
        for (int i = 0; i < count; ++i)
            add("rect");
    }
    void drawPath(const QPainterPath &) override { add("path"); }
    void drawTextItem(const QPointF &, const QTextItem &) override { add("text"); }
    Type type() const override { return QPaintEngine::User; }

    // Index of the first step that matches, from `from` on; -1 none.
    template <typename Match>
    int find(Match match, int from = 0) const
    {
        for (int i = from; i < steps.size(); ++i)
            if (match(steps[i]))
                return i;
        return -1;
    }
    template <typename Match>
    int findLast(Match match) const
    {
        for (int i = int(steps.size()) - 1; i >= 0; --i)
            if (match(steps[i]))
                return i;
        return -1;
    }

    QList<PaintStep> steps;

private:
    void add(const char *kind) { steps.append({QString::fromLatin1(kind), pen, brush}); }
    QPen pen;
    QBrush brush;
};

class OrderDevice : public QPaintDevice
{
public:
    OrderDevice(int width, int height) : w(width), h(height) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable OrderEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override { return screenMetric(m, QSize(w, h)); }

private:
    int w, h;
};
