/*
 * Answers each plane query from constants or from its arguments alone; the angle system chosen at
 * construction is the only state.
 */
#pragma once
#include "foundation/uvopoint.h"
#include "function/planemapping.h"

// A plane with a fixed angle system and a linear 1:1 mapping, enough for
// compiling and evaluating functions in tests.
class StubPlane : public UvoPlaneMapping
{
public:
    explicit StubPlane(int angleSystem = UvoRadians) : m_angleSystem(angleSystem) {}
    int angleSystem() const override { return m_angleSystem; }
    UvoPoint worldToScreen(const UvoPoint &w) const override { return w; }
    // Both flags are ignored, so polar input is not converted: (2, 1) comes back as (2, 1).
    UvoPoint worldToScreenPolar(const UvoPoint &w, bool, bool) const override { return w; }
    UvoPoint screenToWorld(const QPointF &s, bool, bool) const override { return UvoPoint(s); }
    bool contains(const UvoPoint &w) const override
    {
        // The edges count as inside: (10, -10) is contained, (10.5, 0) is not. A NaN coordinate
        // fails its comparisons and so lies outside.
        return w.x >= -10 && w.x <= 10 && w.y >= -10 && w.y <= 10;
    }
    double xMin() const override { return -10; }
    UvoPoint snapToGrid(const UvoPoint &w, int) const override { return w; }
    // The step is the same on both axes, so n = 4 gives 0.25 by 0.25; n must not be zero for a
    // finite step.
    UvoPoint snapStep(int n) const override { return UvoPoint(1.0 / n, 1.0 / n); }
    int screenTop() const override { return 0; }
    // The 400-unit screen size does not enter the mapping: world x = 10 maps to 10, not to the
    // right edge.
    int screenBottom() const override { return 400; }
    int screenLeft() const override { return 0; }
    int screenRight() const override { return 400; }
    // The limit texts repeat the bounds in contains() and xMin(), so they have to change together.
    QString xMinimumText() const override { return "-10"; }
    QString xMaximumText() const override { return "10"; }
    QString xMajorStepText() const override { return "1"; }
    QString yMinimumText() const override { return "-10"; }
    QString yMaximumText() const override { return "10"; }
    QString yMajorStepText() const override { return "1"; }
    UvoAxisView xAxisView() const override { return {}; }
    UvoAxisView yAxisView() const override { return {}; }
    QRect plotRect() const override { return QRect(0, 0, 400, 400); }

    int m_angleSystem;
};
