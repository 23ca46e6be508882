#pragma once
// Helpers of the function sampling and drawing tests: a plane laid out over
// a chosen view, functions compiled and sampled on it, and a paint device
// that records the polylines, lines and ellipses painted on it with their
// pens.
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"

// Plane options with the given view and major steps (both axes linear).
inline UvoOptionPlane5 viewOptions(const QString &xMin, const QString &xMax, const QString &yMin,
                                   const QString &yMax, const QString &step = QStringLiteral("1"))
{
    UvoOptionPlane5 o;
    o.setDefaults(0, QStringLiteral("Plane"));
    o.x.Min = xMin;
    o.x.Max = xMax;
    o.y.Min = yMin;
    o.y.Max = yMax;
    o.x.AutoMin = o.x.AutoMax = o.y.AutoMin = o.y.AutoMax = false;
    o.x.AutoMajor = o.y.AutoMajor = false;
    o.x.Major = o.y.Major = step;
    return o;
}

// A plane laid out on a white image of the given size.
struct FunctionPlane
{
    explicit FunctionPlane(const UvoOptionPlane5 &options, QSize size = QSize(1000, 700))
        : image(size, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        plane.setOptionsAndLayout(QRect(QPoint(0, 0), size), &options, &painter, &boxes);
    }
    FunctionPlane() : FunctionPlane(viewOptions("-10", "10", "-10", "10")) {}

    void drawPlane()
    {
        QPainter painter(&image);
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, false);
    }

    // A function of the text, compiled and sampled on this plane.
    UvoFunction5 function(const QString &text, const QColor &colour = Qt::red)
    {
        UvoFunction5 f(&plane);
        f.options.constants = &constants;
        f.options.equationText = text;
        f.options.setPenColor(colour);
        f.compile();
        f.replot(0);
        return f;
    }

    // Draws the function, then its marks, onto the image.
    void draw(UvoFunction5 &f, QVector<UvoCurveMark> *marks = nullptr)
    {
        QVector<UvoCurveMark> own;
        QVector<UvoCurveMark> *list = marks ? marks : &own;
        QPainter painter(&image);
        f.draw(&painter, list, 255, f.options.pen.widthPoints(), 1.0, false);
        for (const UvoCurveMark &m : std::as_const(*list))
            m.draw(&painter, 1.0);
    }

    // Pixels in the area whose colour is near the given one.
    int countColour(const QColor &colour, const QRect &area) const
    {
        int n = 0;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60
                    && std::abs(c.blue() - colour.blue()) < 60)
                    ++n;
            }
        return n;
    }

    // Pixels in the area of about the colour's hue (faded or blended ones
    // included).
    int countHue(const QColor &colour, const QRect &area) const
    {
        int n = 0;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y).toHsv();
                const int d = std::abs(c.hsvHue() - colour.toHsv().hsvHue());
                if (c.hsvSaturation() > 60 && c.hsvHue() >= 0 && std::min(d, 360 - d) < 12)
                    ++n;
            }
        return n;
    }

    UvoPoint screen(double x, double y) const { return plane.worldToScreen(UvoPoint(x, y)); }

    QImage image;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    UvoConstantSet constants;
};

struct DrawnPolyline
{
    QPolygonF points;
    QPen pen;
};

struct DrawnLine
{
    QLineF line;
    QPen pen;
};

class CurveRecordingEngine : public QPaintEngine
{
public:
    CurveRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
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
    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.append({transform.map(l[i]), pen});
    }
    void drawEllipse(const QRectF &r) override { ellipses.append(transform.mapRect(r)); }
    void drawPath(const QPainterPath &) override { ++paths; }
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }

    QPen pen;
    QTransform transform;
    QList<DrawnPolyline> polylines;
    QList<DrawnPolyline> polygons;
    QList<DrawnLine> lines;
    QList<QRectF> ellipses;
    int paths = 0;
};

class CurveRecorder : public QPaintDevice
{
public:
    CurveRecorder(int width = 1000, int height = 700) : w(width), h(height) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable CurveRecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w;
        case PdmHeight: return h;
        case PdmWidthMM: return w * 254 / 960;
        case PdmHeightMM: return h * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int w, h;
};
