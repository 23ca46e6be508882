#pragma once
// A sampler over plain lambdas and a linear screen mapping, and one fuzzy
// compare for values of integrals, slopes and points.
#include <QPointF>

#include <cmath>
#include <functional>

#include "overlays/integralmethods.h"

// |a - b| <= tolerance * max(1, |b|).
inline bool closeTo(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// Functions of x on a plane whose world x = xLeft sits at pixel 0 and
// `pixelsPerUnit` pixels make one unit on both axes (y grows upward).
struct LambdaSampler : UvoIntegralSampler
{
    std::function<double(double)> fn;
    std::function<double(double)> gn;
    double xLeft = -10.0;
    double yTop = 10.0;
    double pixelsPerUnit = 50.0;
    mutable int evaluations = 0;

    explicit LambdaSampler(std::function<double(double)> f, std::function<double(double)> g = {})
        : fn(std::move(f)), gn(std::move(g))
    {
    }
    double f(double x) const override
    {
        ++evaluations;
        return fn(x);
    }
    double g(double x) const override
    {
        ++evaluations;
        return gn(x);
    }
    bool hasSecondFunction() const override { return bool(gn); }
    QPointF toScreen(double x, double y) const override
    {
        return QPointF((x - xLeft) * pixelsPerUnit, (yTop - y) * pixelsPerUnit);
    }
};
