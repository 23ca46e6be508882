#pragma once
// Breaking the curve at listed poles (stage: break the curve at listed
// poles): what the stages of that step share, polebreaking.cpp and
// edgereach.cpp. The poles of a pixel column are counted here, so that a
// column crowded with poles is broken once per column, not at each pole.
#include "function/breakplaces.h"
#include "function/breakrecord.h"
#include "function/planemapping.h"
#include "function/uvopointofinterest.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <vector>

// The poles found, listed or not, in order, and whether the pixel column
// of a place holds more than a few of them: there the curve is broken per
// column (breakAtListedPoles), and the sides of its poles run from edge to
// edge within it, so looks a few pixels out from one would cross others.
// Where the poles found outnumber the columns, the looks a few pixels out
// from one cross others, and every column holding one is crowded; so in a
// view the sampling found dense with poles (`dense`), where every column
// holds poles whether the list names them or not.
struct PoleColumns
{
    PoleColumns(const QVector<double> &unlisted, const QVector<UvoPointOfInterest> &points, const UvoAxisView &along,
                double pixels, bool dense = false)
        : poles(unlisted.cbegin(), unlisted.cend()), from(along.minimum),
          width(pixels > 0.0 ? (along.maximum - along.minimum) / pixels : 0.0)
    {
        for (const UvoPointOfInterest &p : points)
            if (p.type == UvoPoiType::VerticalAsymptote)
                poles.push_back(p.px);
        std::sort(poles.begin(), poles.end());
        most = dense || double(poles.size()) > pixels ? 0 : breakplaces::densePerColumn;
    }
    bool crowded(double x) const
    {
        if (!(width > 0.0) || poles.size() <= size_t(breakplaces::densePerColumn))
            return false;
        const double start = from + std::floor((x - from) / width) * width;
        return std::lower_bound(poles.cbegin(), poles.cend(), start + width)
                   - std::lower_bound(poles.cbegin(), poles.cend(), start)
               > most;
    }
    std::vector<double> poles;
    double from = 0.0, width = 0.0;
    qsizetype most = 0;
};

// In a view dense with poles the sampling broke the curve at one pole a
// pair, its arms drawn to the edges: a pixel column that holds one of those
// is broken, and the listed poles in it are not looked at.
struct PlacedColumns
{
    PlacedColumns(const UvoBreaks &breaks, const UvoAxisView &along, double columns)
        : placed(breaks.handedOnPoles()), from(along.minimum),
          width(columns > 0.0 ? (along.maximum - along.minimum) / columns : 0.0)
    {
    }
    bool broken(double x) const
    {
        if (placed.empty() || !(width > 0.0))
            return false;
        const double start = from + std::floor((x - from) / width) * width;
        const auto at = std::lower_bound(placed.cbegin(), placed.cend(), start);
        return at != placed.cend() && *at < start + width;
    }
    std::vector<double> placed;
    double from = 0.0, width = 0.0;
};
