#pragma once
// Helpers of the function sampling and drawing tests: a plane laid out over
// a chosen view and functions compiled and sampled on it (with the recording
// paint device the drawing tests use).
#include <QImage>
#include <QPainter>

#include "common/recordingdevice.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"
#include "planefixture.h"

// Plane options with the given view and major steps (both axes linear).
inline UvoOptionPlane5 viewOptions(const QString &xMin, const QString &xMax, const QString &yMin,
                                   const QString &yMax, const QString &step = QStringLiteral("1"))
{
    UvoOptionPlane5 o = defaultPlaneOptions();
    o.x.Min = xMin;
    o.x.Max = xMax;
    o.y.Min = yMin;
    o.y.Max = yMax;
    o.x.AutoMin = o.x.AutoMax = o.y.AutoMin = o.y.AutoMax = false;
    o.x.AutoMajor = o.y.AutoMajor = false;
    o.x.Major = o.y.Major = step;
    return o;
}

// A plane laid out on a white image, with the functions drawn on it.
struct FunctionPlane : LaidOutPlane
{
    explicit FunctionPlane(const UvoOptionPlane5 &options, QSize size = PageRect.size())
        : LaidOutPlane(options, size)
    {
    }
    FunctionPlane() : FunctionPlane(viewOptions("-10", "10", "-10", "10")) {}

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

    UvoConstantSet constants;
};
