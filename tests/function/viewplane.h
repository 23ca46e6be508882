/*
 * Maps world to pixels by linear interpolation and back by its exact inverse, with the y axis
 * flipped because pixel rows grow downward. Each result is worked out anew from the two axis views
 * and the plot rectangle, so a change through setView or the public fields takes effect at the
 * next call. The polar and swapped forms only rearrange the coordinates around that one linear
 * mapping. Each axis needs a maximum that differs from its minimum, as the span is a divisor.
 */
#pragma once
#include "foundation/numbertext.h"
#include "foundation/uvopoint.h"
#include "function/planemapping.h"

#include <QPointF>
#include <QRect>

#include <cmath>

// A linear plane over a chosen view, drawn into a chosen plot rectangle:
// enough to sample, find points and hit-test with pixel positions that a
// test can work out by hand. The default shows -10 .. 10 on both axes in a
// plot whose right - left and bottom - top are 400 pixels (20 per unit).
class ViewPlane : public UvoPlaneMapping
{
public:
    explicit ViewPlane(int angleSystem = UvoRadians) : system(angleSystem) {}

    int angleSystem() const override { return system; }

    UvoPoint worldToScreen(const UvoPoint &w) const override
    {
        const double width = rect.right() - rect.left();
        const double height = rect.bottom() - rect.top();
        // With the default view, world (0, 0) lands on pixel (200, 200) and (10, 10) on (400, 0).
        return UvoPoint(rect.left() + (w.x - x.minimum) * width / (x.maximum - x.minimum),
                        rect.bottom() - (w.y - y.minimum) * height / (y.maximum - y.minimum));
    }
    UvoPoint worldToScreenPolar(const UvoPoint &w, bool polar, bool swapped) const override
    {
        // Polar input is (r, angle), or (angle, r) when swapped. The angle is divided down to
        // radians for cos and sin: in radians (2, pi/2) becomes world (0, 2) and pixel (200, 160).
        if (polar) {
            const double r = swapped ? w.y : w.x;
            const double a = (swapped ? w.x : w.y) / angleUnitsPerRadian();
            return worldToScreen(UvoPoint(r * std::cos(a), r * std::sin(a)));
        }
        return worldToScreen(swapped ? UvoPoint(w.y, w.x) : w);
    }
    UvoPoint screenToWorld(const QPointF &s, bool polar, bool swapped) const override
    {
        const double width = rect.right() - rect.left();
        const double height = rect.bottom() - rect.top();
        const UvoPoint w(x.minimum + (s.x() - rect.left()) * (x.maximum - x.minimum) / width,
                         y.minimum + (rect.bottom() - s.y()) * (y.maximum - y.minimum) / height);
        if (polar) {
            // atan2 gives an angle from -pi to pi and hypot an r of at least 0, so a point given
            // with a negative r or a further turn comes back in this form, not as it went in.
            const UvoPoint p(std::hypot(w.x, w.y), std::atan2(w.y, w.x) * angleUnitsPerRadian());
            return swapped ? UvoPoint(p.y, p.x) : p;
        }
        return swapped ? UvoPoint(w.y, w.x) : w;
    }
    bool contains(const UvoPoint &w) const override
    {
        // The edges count as inside; a NaN coordinate fails the comparisons and is outside.
        return w.x >= x.minimum && w.x <= x.maximum && w.y >= y.minimum && w.y <= y.maximum;
    }
    double xMin() const override { return x.minimum; }
    UvoPoint snapToGrid(const UvoPoint &w, int n) const override
    {
        if (n <= 0)
            return w;
        // Major step 1 and n = 4 give a grid of 0.25, so 1.3 becomes round(5.2) * 0.25 = 1.25. A
        // zero step leaves that coordinate as it is instead of dividing by it.
        const double sx = x.majorStep / n;
        const double sy = y.majorStep / n;
        return UvoPoint(sx == 0 ? w.x : std::round(w.x / sx) * sx,
                        sy == 0 ? w.y : std::round(w.y / sy) * sy);
    }
    UvoPoint snapStep(int n) const override
    {
        return UvoPoint(x.majorStep / n, y.majorStep / n);
    }
    // The edges go through worldToScreen so that they agree with drawn points. The 0 is a filler,
    // since the two axes do not affect each other.
    int screenTop() const override { return int(worldToScreen(UvoPoint(0, y.maximum)).y); }
    int screenBottom() const override { return int(worldToScreen(UvoPoint(0, y.minimum)).y); }
    int screenLeft() const override { return int(worldToScreen(UvoPoint(x.minimum, 0)).x); }
    int screenRight() const override { return int(worldToScreen(UvoPoint(x.maximum, 0)).x); }
    QString xMinimumText() const override { return text(x.minimumText, x.minimum); }
    QString xMaximumText() const override { return text(x.maximumText, x.maximum); }
    QString xMajorStepText() const override { return text(x.majorStepText, x.majorStep); }
    QString yMinimumText() const override { return text(y.minimumText, y.minimum); }
    QString yMaximumText() const override { return text(y.maximumText, y.maximum); }
    QString yMajorStepText() const override { return text(y.majorStepText, y.majorStep); }
    UvoAxisView xAxisView() const override { return x; }
    UvoAxisView yAxisView() const override { return y; }
    QRect plotRect() const override { return rect; }

    void setView(double xLow, double xHigh, double yLow, double yHigh, double step = 1.0)
    {
        x.minimum = xLow;
        x.maximum = xHigh;
        y.minimum = yLow;
        y.maximum = yHigh;
        x.majorStep = y.majorStep = step;
    }

    int system;
    UvoAxisView x;
    UvoAxisView y;
    // Given by its corners, because right() and bottom() must be 400; QRect(0, 0, 400, 400) would
    // make them 399.
    QRect rect{QPoint(0, 0), QPoint(400, 400)};

private:
    static QString text(const QString &typed, double value)
    {
        return typed.isEmpty() ? formatNumber(value) : typed;
    }
};
