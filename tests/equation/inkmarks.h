#pragma once
// Renders an equation mark by mark: a paint device whose engine draws every
// text, line, polygon and path it receives into a picture of its own, with
// the painter's state of that moment. Marks that belong together (the
// strokes of one radical sign or arrow, which share an end point, and the
// pieces of one stacked bracket, which share their x) are joined into one
// mark, so that tests can ask whether the ink of any two marks touches.
#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>

struct InkMark
{
    QImage image;            // the mark alone, black on white
    QList<QPointF> ends;     // end points and corners of strokes and polygons
    bool text = false;
    QString what;            // the text drawn, or the primitive's name
    QPointF origin;          // where a text was drawn
    QRect ink;               // bounding box of its ink
    bool piece = false;      // a piece of a stacked bracket
};

class InkMarkEngine : public QPaintEngine
{
public:
    InkMarkEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QSize size;
    QList<InkMark> marks;
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;
    QPainter::RenderHints hints;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags f = state.state();
        if (f & DirtyPen)
            pen = state.pen();
        if (f & DirtyBrush)
            brush = state.brush();
        if (f & DirtyFont)
            font = state.font();
        if (f & DirtyTransform)
            transform = state.transform();
        if (f & DirtyHints)
            hints = state.renderHints();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        InkMark m = fresh();
        QPainter painter(&m.image);
        prepare(painter);
        painter.setFont(item.font());
        painter.drawText(p, item.text());
        painter.end();
        m.text = true;
        m.what = item.text();
        m.piece = m.what.size() == 1 && m.what.at(0).unicode() >= 0x2320 && m.what.at(0).unicode() <= 0x23B3;
        m.origin = transform.map(p);
        add(m);
    }
    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i) {
            InkMark m = fresh();
            QPainter painter(&m.image);
            prepare(painter);
            painter.drawLine(l[i]);
            painter.end();
            m.ends = {transform.map(l[i].p1()), transform.map(l[i].p2())};
            m.what = QStringLiteral("line");
            add(m);
        }
    }
    void drawLines(const QLine *l, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF f(l[i]);
            drawLines(&f, 1);
        }
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        InkMark m = fresh();
        QPainter painter(&m.image);
        prepare(painter);
        if (mode == PolylineMode)
            painter.drawPolyline(points, count);
        else
            painter.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        painter.end();
        for (int i = 0; i < count; ++i)
            m.ends.append(transform.map(points[i]));
        m.what = QStringLiteral("polygon");
        add(m);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> f;
        for (int i = 0; i < count; ++i)
            f.append(QPointF(points[i]));
        drawPolygon(f.constData(), count, mode);
    }
    void drawPath(const QPainterPath &path) override
    {
        InkMark m = fresh();
        QPainter painter(&m.image);
        prepare(painter);
        painter.drawPath(path);
        painter.end();
        for (int i = 0; i < path.elementCount(); ++i)
            m.ends.append(transform.map(QPointF(path.elementAt(i))));
        m.what = QStringLiteral("path");
        add(m);
    }
    void drawRects(const QRectF *r, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath p;
            p.addRect(r[i]);
            drawPath(p);
        }
    }
    void drawRects(const QRect *r, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF f(r[i]);
            drawRects(&f, 1);
        }
    }

private:
    InkMark fresh() const
    {
        InkMark m;
        m.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m.image.fill(Qt::white);
        return m;
    }
    void prepare(QPainter &painter) const
    {
        painter.setRenderHints(hints);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setFont(font);
        painter.setTransform(transform);
    }
    static bool near(const QPointF &a, const QPointF &b)
    {
        return std::abs(a.x() - b.x()) < 0.75 && std::abs(a.y() - b.y()) < 0.75;
    }
    void add(InkMark m)
    {
        for (int y = 0; y < m.image.height(); ++y)
            for (int x = 0; x < m.image.width(); ++x)
                if (qGray(m.image.pixel(x, y)) < 250)
                    m.ink |= QRect(x, y, 1, 1);
        if (m.ink.isEmpty())
            return;
        if (!marks.isEmpty()) {
            InkMark &last = marks.last();
            bool join = false;
            // The pieces of one stacked bracket stand on one x.
            if (m.piece && last.piece && std::abs(m.origin.x() - last.origin.x()) < 0.5)
                join = true;
            // The strokes of one sign meet at their ends.
            if (!m.text && !last.text) {
                for (const QPointF &a : std::as_const(m.ends))
                    for (const QPointF &b : std::as_const(last.ends))
                        join = join || near(a, b);
            }
            if (join) {
                QPainter painter(&last.image);
                painter.setCompositionMode(QPainter::CompositionMode_Darken);
                painter.drawImage(0, 0, m.image);
                painter.end();
                last.ends += m.ends;
                last.ink |= m.ink;
                last.what += QLatin1Char('+') + m.what;
                return;
            }
        }
        marks.append(m);
    }
};

class InkMarkDevice : public QPaintDevice
{
public:
    explicit InkMarkDevice(QSize size) { engine.size = size; }
    mutable InkMarkEngine engine;

    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return engine.size.width();
        case PdmHeight:
            return engine.size.height();
        case PdmWidthMM:
            return engine.size.width() * 254 / 960;
        case PdmHeightMM:
            return engine.size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

// Ink of a mark: a pixel darker than the threshold.
inline bool inkAt(const QImage &image, int x, int y, int threshold = 160)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height()
           && qGray(image.pixel(x, y)) < threshold;
}

// True when some ink pixel of a lies on or next to (in the eight
// neighbours) an ink pixel of b: no white pixel separates them.
inline bool inkTouches(const InkMark &a, const InkMark &b, int threshold = 160)
{
    const QRect both = a.ink.adjusted(-1, -1, 1, 1) & b.ink;
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x) {
            if (!inkAt(b.image, x, y, threshold))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inkAt(a.image, x + dx, y + dy, threshold))
                        return true;
        }
    return false;
}
