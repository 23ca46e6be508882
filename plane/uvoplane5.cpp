/*
 * Turns the axis records of a coordinate plane into placed axis objects, converts points between
 * world and screen through them, and draws the background, grid and axes. Options come in first,
 * prepareAxes then makes axis objects of the right kind, and a layout call gives them their
 * positions. Mapping and drawing read those positions, so a change of options needs a new layout
 * before they follow it. layout works in an upright rectangle, layoutFrame along two free vectors.
 * The plot box, the edges, the polar grid and the dotted grid share one conversion, worldToScreen.
 */
#include "plane/uvoplane5.h"

#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/painthelpers.h"
#include "foundation/uvopen.h"
#include "foundation/pointmark.h"
#include "foundation/valuetext.h"
#include "plane/axisvectors.h"
#include "plane/uvolabelaxis2.h"

namespace {

// Most circles of one kind a polar grid draws, and most dots along one
// direction of a dotted grid.
constexpr int MaxPolarCircles = 1000;
constexpr int MaxDotsPerRow = 200;

// A NaN result makes tests such as xMinor > 0 false, so the dotted and polar grids leave out that
// kind of mark without a separate check.
double stepValue(const QString &text)
{
    return axisTextValue(text, qQNaN());
}

// A grid dot mark: a hairline outline in the colour, filled with it opaque.
UvoPointMark1 dotMark(const QColor &colour)
{
    UvoPointMark1 mark;
    UvoPen pen(colour);
    pen.setWidthPoints(0.1);
    mark.pen = pen;
    QColor solid = colour;
    solid.setAlpha(255);
    mark.brush = QBrush(solid, Qt::SolidPattern);
    return mark;
}

} // namespace

UvoPlane5::UvoPlane5() = default;

// The plane owns its three axis objects through plain pointers; deleting one that is still null
// does nothing.
UvoPlane5::~UvoPlane5()
{
    delete xAxis;
    delete yAxis;
    delete sAxis;
}

// The caller owns the new object. Category labels in the record are what select the label axis.
UvoAxis5 *UvoPlane5::makeAxis(const UvoAxisOptions &record)
{
    if (!record.labels.isEmpty())
        return new UvoLabelAxis2;
    return new UvoAxis5;
}

// Keeps an axis object whose kind already fits and replaces it otherwise. The pointer is passed by
// reference because the old object is deleted here, so a pointer to an axis kept elsewhere does
// not outlive this call for certain.
void UvoPlane5::ensureAxisKind(UvoAxis5 *&axis, int &kind, const UvoAxisOptions &record)
{
    const int wanted = record.labels.isEmpty() ? 0 : 1;
    // Set before the early return, so that an axis object that is kept still reports its labels.
    // The flag is only raised here; prepareAxes lowers it first.
    if (wanted == 1)
        labelsPresent = true;
    if (axis && kind == wanted)
        return;
    delete axis;
    axis = makeAxis(record);
    kind = wanted;
}

// Copies the options first, then the x and y axis objects if the other plane has both. The
// supplementary axis object is not copied: prepareAxes builds one from the copied options when
// they ask for it.
void UvoPlane5::copyFrom(const UvoPlane5 &other)
{
    if (this == &other)
        return;
    options.copyFrom(other.options);
    if (other.xAxis && other.yAxis) {
        // Keep each axis object of the kind the other plane has.
        ensureAxisKind(xAxis, xAxisKind, other.options.x);
        // The kinds must match before the copies below, since copying does not change what class
        // an axis object has.
        ensureAxisKind(yAxis, yAxisKind, other.options.y);
        xAxis->copyFrom(*other.xAxis);
        yAxis->copyFrom(*other.yAxis);
    }
    xAxisKind = other.xAxisKind;
    yAxisKind = other.yAxisKind;
    origin = other.origin;
    plotRectangle = other.plotRectangle;
    yBand = other.yBand;
    xBand = other.xBand;
    labelsPresent = other.labelsPresent;
}

// Null means "keep the present options". The plane's own record may be passed as well and is left
// alone.
void UvoPlane5::takeOptions(const UvoOptionPlane5 *newOptions)
{
    if (newOptions && newOptions != &options)
        options.copyFrom(*newOptions);
}

void UvoPlane5::prepareAxes()
{
    // Lowered before the axes are looked at, because the steps below can only raise it; otherwise
    // labels removed from the options would still count.
    labelsPresent = false;
    ensureAxisKind(xAxis, xAxisKind, options.x);
    ensureAxisKind(yAxis, yAxisKind, options.y);
    if (options.UseSupplementaryAxis) {
        // Unlike x and y, this axis is made anew on each call, so its earlier position is lost and
        // it has to be laid out again before it is drawn.
        delete sAxis;
        sAxis = makeAxis(options.s);
        if (!options.s.labels.isEmpty())
            labelsPresent = true;
    }
    // This changes the plane's stored options, not just one layout: removing the labels later does
    // not bring the old restriction back.
    if (labelsPresent)
        options.ScaleRestriction = 0;
}

// Hands the records to the x and y axes that already exist. It neither swaps an axis for another
// kind nor lays anything out; setOptions does the first and the layout calls do both.
void UvoPlane5::applyOptions(const UvoOptionPlane5 *newOptions)
{
    takeOptions(newOptions);
    if (xAxis)
        xAxis->setupFromOptions(options.x);
    if (yAxis)
        yAxis->setupFromOptions(options.y);
}

// Readies the axis objects without placing them. The result is false because no layout runs here,
// so no number band can have changed.
bool UvoPlane5::setOptions(const UvoOptionPlane5 *newOptions)
{
    takeOptions(newOptions);
    prepareAxes();
    return false;
}

bool UvoPlane5::setOptionsAndLayout(QRect rect, const UvoOptionPlane5 *newOptions, QPainter *painter,
                                    UvoLayoutBoxes *boxes)
{
    takeOptions(newOptions);
    return layout(rect, painter, boxes);
}

// The boxes are thrown away, but the plane itself is laid out for this rectangle and keeps the new
// options.
bool UvoPlane5::layoutPreview(QRect rect, const UvoOptionPlane5 *newOptions, QPainter *painter)
{
    UvoLayoutBoxes boxes;
    return setOptionsAndLayout(rect, newOptions, painter, &boxes);
}

bool UvoPlane5::setMarginsAndLayout(QRect rect, UvoPoint margin, const UvoOptionPlane5 *newOptions,
                                    QPainter *painter, UvoLayoutBoxes *boxes)
{
    // Signs and fractions of the margin are dropped: -3.7 counts as 3 pixels.
    const int mx = int(std::fabs(margin.x));
    const int my = int(std::fabs(margin.y));
    const bool result = setOptionsAndLayout(rect.adjusted(mx, -my, -mx, my), newOptions, painter, boxes);
    // The layout has stored the adjusted rectangle. The full one is put back because
    // fillBackground paints plotRectangle.
    plotRectangle = rect;
    return result;
}

// Places the y axis at the left to find the height of 0, lays the x axis there, then lays the y
// axis again through the x axis' 0. Ends are pulled in while numbers leave the page, then a scale
// restriction is applied and the boxes are written. Returns true when a number band differs from
// the last layout. Without a painter nothing is changed and the result is false.
bool UvoPlane5::layout(QRect rect, QPainter *painter, UvoLayoutBoxes *boxes)
{
    if (!painter)
        return false;
    UvoLayoutBoxes localBoxes;
    if (!boxes)
        boxes = &localBoxes;
    const int g = options.StandardGap;
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: top 0 and bottom 99 give
    // 100 rows.
    const int height = bottom - top + 1;

    // 1. Axis kinds (a plane with category labels keeps no scale
    // restriction).
    prepareAxes();
    // 2.
    options.x.scaleFactor = options.scaleFactor;
    options.y.scaleFactor = options.scaleFactor;
    // 3, 4. Room for the vertical axes' labels.
    const int yMeasured = yAxis->measureVertical(painter, options.y, 0);
    const int sBand = options.UseSupplementaryAxis ? sAxis->measureVertical(painter, options.s, 0) : 0;
    // 5. Each measurement lays a whole axis out: the band of the x axis'
    // numbers is measured once, when first needed.
    const int width = right - left - yMeasured - sBand + 1;
    std::optional<int> xMeasured;
    auto xNumberBand = [&] {
        if (!xMeasured)
            xMeasured = xAxis->measureHorizontal(painter, options.x, width);
        return *xMeasured;
    };
    // 6. Limits.
    auto limits = [](const UvoAxisOptions &record, double &low, double &high) {
        high = record.categoryCount();
        // An axis with category labels starts at 0, whatever its Min text says.
        low = record.labels.isEmpty() ? axisTextValue(record.Min) : 0.0;
    };
    double xLow, xHigh, yLow, yHigh, sLow = 0, sHigh = 0;
    limits(options.x, xLow, xHigh);
    limits(options.y, yLow, yHigh);
    if (options.UseSupplementaryAxis)
        limits(options.s, sLow, sHigh);
    // Only this function's copy is raised, for the sign tests below. With both limits 0, yHigh
    // becomes 1 and the top end keeps the plain gap instead of a band for the x axis' numbers.
    if (yLow == yHigh)
        yHigh += 1;
    // 7.
    plotRectangle = rect;
    // The numbers stay on the page, a pixel clear of its edge, where a
    // glyph's ink can reach past its measured box.
    const int clear = 1;
    // For a page of 0..99 in each direction the numbers may stand in 1..98.
    const QRect numbersPage = rect.adjusted(clear, clear, -clear, -clear);
    xAxis->numberBounds = yAxis->numberBounds = numbersPage;
    if (options.UseSupplementaryAxis && sAxis)
        sAxis->numberBounds = numbersPage;
    // 8. The y axis, first at the left.
    int bottomEnd = yLow < 0 ? bottom - g : bottom - xNumberBand();
    // The mirror of the bottom end. With y from -5 to 0 the x axis runs along the top, so this end
    // gives up the band of its numbers; with y from -5 to 5 the axis lies inside the plot and the
    // gap is enough.
    int topEnd = yHigh > 0 ? top + g : top + xNumberBand();
    // The earlier measurement with length 0 served only to estimate the width for the x axis; this
    // one uses the real height and decides where the axis stands.
    const int yBandAtHeight = yAxis->measureVertical(painter, options.y, height);
    const int yX = left + g + yBandAtHeight;
    // 9. The supplementary axis keeps inside the rectangle as the y axis does.
    int sBottom = bottomEnd, sTop = topEnd;
    // The supplementary axis has its own limits, so its ends are chosen by their signs and can
    // differ from those of the y axis.
    if (options.UseSupplementaryAxis) {
        sBottom = sLow < 0 ? bottom - g : bottom - xNumberBand();
        sTop = sHigh > 0 ? top + g : top + xNumberBand();
    }
    int xLeft = left + g, xRight = right - g;
    // With no negative x the y axis stands at the left end of the x axis, so xLeft takes the same
    // value as yX.
    if (xLow >= 0) {
        xLeft = left + g + yBandAtHeight;
        if (options.UseSupplementaryAxis && sAxis)
            xRight = right - g - sAxis->measureVertical(painter, options.s, height);
    }
    if (xHigh <= 0)
        xRight = right - g - std::max(options.x.BreakHeight, options.x.AxisPipSize);
    int newXBand = 0, newYBand = 0;
    // Where 0 is barely in view, an axis stands close to an edge of the
    // page where the other axis' end keeps no band for its numbers: that
    // end moves in until the numbers stand inside the page, a pixel clear
    // of its edge, where a glyph's ink can reach past its measured box
    // (the origin moves by the part of that shift the 0 lies from the far
    // end), and the axes are laid out again. A view whose numbers fit is
    // laid out once, as before.
    // An end of the supplementary axis that stood where the y axis' end
    // stood moves with it, making the same room for the x axis' numbers,
    // so that the two scales stay level.
    const int bottomStart = bottomEnd, topStart = topEnd;
    // Compared before the loop, while the ends are still at their starting places; once an end has
    // moved the comparison would no longer tell which ends belong together.
    const bool sFollowsBelow = sBottom == bottomStart, sFollowsAbove = sTop == topStart;
    auto placeSupplementaryAxis = [&] {
        if (sFollowsBelow)
            sBottom = bottomEnd;
        if (sFollowsAbove)
            sTop = topEnd;
        // Reads the x axis' position, so the x axis must be laid out before this is called, and
        // the call repeated after its end moves.
        const double sx = xAxis->valueToPoint(xAxis->scaleMax).x;
        sAxis->layoutScale(UvoPoint(sx, sBottom), UvoPoint(sx, sTop), painter, options.s, boxes);
    };
    // Each pass lays out with the present ends, then looks for numbers outside the page and moves
    // ends for the next pass. The count of four bounds the work when the moves do not settle.
    for (int pass = 0; pass < 4; ++pass) {
        // This placing at the left is provisional: it serves to find the height of 0, at which the
        // x axis is laid next.
        yAxis->layoutScale(UvoPoint(yX, bottomEnd), UvoPoint(yX, topEnd), painter, options.y, boxes);
        // 10.
        origin.y = yAxis->valueToPoint(0).y;
        // 11. The x axis at the origin's height.
        newXBand =
            xAxis->layoutScale(UvoPoint(xLeft, origin.y), UvoPoint(xRight, origin.y), painter, options.x, boxes);
        origin.x = xAxis->valueToPoint(0).x;
        // 12. The y axis again, through the origin.
        newYBand =
            yAxis->layoutScale(UvoPoint(origin.x, bottomEnd), UvoPoint(origin.x, topEnd), painter, options.y, boxes);
        origin.y = yAxis->valueToPoint(0).y;
        // Each pair is the extent of an axis' numbers across its own direction: left to right for
        // y, top to bottom for x. A pair whose first value exceeds its last is skipped below.
        const auto [yFirst, yLast] = yAxis->numbersAcross();
        const auto [xFirst, xLast] = xAxis->numbersAcross();
        // The shift of an end that moves the origin by over pixels, the
        // origin lying at fraction f of the way from that end.
        auto shiftFor = [](int over, double f) {
            // Moving an end by d moves a point at fraction f by d * (1 - f), so the shift is over
            // / (1 - f), rounded up. For over 6 and f 0.25 that is 8, and the origin moves by 6.
            // The lower clamp keeps the shift to about ten times over when 0 lies near the far
            // end; a fraction that is not finite falls back to over itself.
            return std::isfinite(f) ? int(std::ceil(over / std::clamp(1 - f, 0.1, 1.0))) : over;
        };
        bool moved = false;
        if (yFirst <= yLast) {
            if (xLow < 0 && yFirst < left + clear) {
                // For left 0 and numbers starting at -3 the overshoot is 4, which brings them to
                // pixel 1.
                xLeft += shiftFor(left + clear - yFirst, xAxis->valueToFraction(0));
                moved = true;
            } else if (xHigh > 0 && yLast > right - clear) {
                // The fraction is turned round because this shift is counted from the right end.
                xRight -= shiftFor(yLast - right + clear, 1 - xAxis->valueToFraction(0));
                moved = true;
            }
        }
        if (xFirst <= xLast) {
            // Only a range reaching below 0 needs this test; otherwise the bottom end has already
            // kept a band for the x axis' numbers.
            if (yLow < 0 && xLast > bottom - clear) {
                bottomEnd -= shiftFor(xLast - bottom + clear, yAxis->valueToFraction(0));
                moved = true;
            } else if (yHigh > 0 && xFirst < top + clear) {
                topEnd += shiftFor(top + clear - xFirst, 1 - yAxis->valueToFraction(0));
                moved = true;
            }
        }
        // The supplementary axis stands at the x axis' maximum: where it
        // writes its numbers on its right, and they reach past the page,
        // the x axis' end moves in as far.
        if (options.UseSupplementaryAxis && sAxis) {
            // Placed in each pass, because it hangs on the x axis' maximum, which the passes may
            // move.
            placeSupplementaryAxis();
            const auto [sFirst, sLast] = sAxis->numbersAcross();
            if (sFirst <= sLast && sLast > right - clear) {
                // No shiftFor here: the axis stands on the moving end itself and follows it pixel
                // for pixel. With right 99 and numbers reaching 103, the end moves in by 5 and
                // they reach 98.
                xRight -= sLast - right + clear;
                moved = true;
            }
        }
        // Besides a pass without moves, too little room ends the loop: with the default gap of 5,
        // less than 20 pixels between the ends of an axis. This stops the ends from being driven
        // past each other.
        if (!moved || xRight - xLeft < 4 * g || bottomEnd - topEnd < 4 * g)
            break;
    }
    const double xMeasure = xAxis->scaleMeasure(painter);
    const double yMeasure = yAxis->scaleMeasure(painter);
    // 13. Scale restriction.
    auto moveYAxisX = [&](int dx) {
        // Fitting the x axis moves the place where the axes cross. The y axis is not laid out
        // again for that; its points and the origin are carried along here, so a further stored
        // position that depends on the crossing has to be moved here too.
        yAxis->startPoint.x += dx;
        yAxis->endPoint.x += dx;
        yAxis->lineStart.x += dx;
        yAxis->lineEnd.x += dx;
        xAxis->breakPoint.x += dx;
        origin.x += dx;
        yAxis->breakPoint.x = yAxis->lineEnd.x;
    };
    // The same for the height of the x axis after the y axis has been fitted.
    auto moveXAxisY = [&](int dy) {
        xAxis->startPoint.y += dy;
        xAxis->endPoint.y += dy;
        xAxis->lineStart.y += dy;
        xAxis->lineEnd.y += dy;
        yAxis->breakPoint.y += dy;
        origin.y += dy;
        xAxis->breakPoint.y = xAxis->lineEnd.y;
    };
    int shift = 0, crossing = 0;
    if (options.ScaleRestriction == 1) {
        // The axis with the larger measure is brought to the smaller one, which needs no more room
        // than the page gave. With x at 800 and y at 500, x is fitted to 500.
        if (yMeasure < xMeasure) {
            xAxis->fitToScaleMeasurement(painter, yMeasure, options.RectBias, shift, crossing);
            moveYAxisX(crossing);
        } else {
            yAxis->fitToScaleMeasurement(painter, xMeasure, options.RectBias, shift, crossing);
            moveXAxisY(crossing);
        }
    } else if (options.ScaleRestriction == 2) {
        xAxis->fitToScaleMeasurement(painter, options.xScaleMeasurement * options.scaleFactor, options.RectBias,
                                     shift, crossing);
        moveYAxisX(crossing);
        // Cleared so that the x axis' crossing cannot be carried over into the vertical move
        // below.
        shift = crossing = 0;
        yAxis->fitToScaleMeasurement(painter, options.yScaleMeasurement * options.scaleFactor, options.RectBias,
                                     shift, crossing);
        moveXAxisY(crossing);
    }
    // 14. The supplementary axis at the x axis' maximum.
    if (options.UseSupplementaryAxis && sAxis)
        placeSupplementaryAxis();
    // 15. Plot and origin boxes.
    const UvoPoint plotTopLeft = worldToScreen(UvoPoint(xAxis->scaleMin, yAxis->scaleMax));
    // Screen y grows downwards, so the bottom right corner takes the y minimum and the top left
    // corner the maximum.
    const UvoPoint plotBottomRight = worldToScreen(UvoPoint(xAxis->scaleMax, yAxis->scaleMin));
    (*boxes)[15] = QRect(QPoint(int(plotTopLeft.x), int(plotTopLeft.y)),
                         QPoint(int(plotBottomRight.x), int(plotBottomRight.y)));
    const UvoPoint zero = worldToScreen(UvoPoint(0, 0));
    const int r = options.ShowOriginRadius;
    (*boxes)[2] = QRect(int(zero.x) - r, int(zero.y) - r, 2 * r, 2 * r);
    // 16.
    const bool changed = newXBand != xBand || newYBand != yBand;
    // Stored after the comparison, so that the next layout is compared with this one.
    xBand = newXBand;
    yBand = newYBand;
    return changed;
}

// Lays the x and y axes along the sides of a parallelogram: y first, x through the 0 of y, then y
// again through the 0 of x. It does this once, without the page checks, scale restriction or
// supplementary axis of layout. Returns whether a number band changed. Without a painter it
// returns false, but the plot rectangle and the axis kinds have been set by then.
bool UvoPlane5::layoutFrame(UvoPoint frameOrigin, UvoPoint xVector, UvoPoint yVector,
                            const UvoOptionPlane5 *newOptions, QPainter *painter, UvoLayoutBoxes *boxes)
{
    // plotRectangle becomes the upright box around the four corners of the frame, which for
    // slanted vectors is larger than the frame.
    QRect frame(int(frameOrigin.x), int(frameOrigin.y), 1, 1);
    includePoint(frame, frameOrigin + xVector);
    includePoint(frame, frameOrigin + yVector);
    includePoint(frame, frameOrigin + xVector + yVector);
    plotRectangle = frame;
    // Both axes become ordinary axes.
    if (xAxisKind != 0 || !xAxis) {
        delete xAxis;
        xAxis = new UvoAxis5;
        // The kind is recorded with the object, so that a later prepareAxes sees a mismatch with a
        // labelled record and makes a label axis again.
        xAxisKind = 0;
    }
    if (yAxisKind != 0 || !yAxis) {
        delete yAxis;
        yAxis = new UvoAxis5;
        yAxisKind = 0;
    }
    if (!painter)
        return false;
    takeOptions(newOptions);
    options.x.scaleFactor = options.scaleFactor;
    options.y.scaleFactor = options.scaleFactor;
    // Axes along a frame keep their numbers where their steps are.
    xAxis->numberBounds = yAxis->numberBounds = QRect();
    UvoLayoutBoxes localBoxes;
    if (!boxes)
        boxes = &localBoxes;
    const int g = options.StandardGap;
    const double xLow = axisTextValue(options.x.Min);
    const double xHigh = axisTextValue(options.x.Max);
    const double yLow = axisTextValue(options.y.Min);
    double yHigh = axisTextValue(options.y.Max);
    // As in layout, this touches only the local value used to choose the end's margin.
    if (yLow == yHigh)
        yHigh += 1;
    const UvoPoint ux = unitVector(xVector), uy = unitVector(yVector);
    const int xHorizontalBand = xAxis->measureHorizontal(painter, options.x, int(vectorLength(xVector)));
    // The margins are pixels along the frame's own directions, so the ends stay on its sides even
    // when these are slanted.
    const UvoPoint yStart = frameOrigin + scaledVector(uy, yLow < 0 ? g : xHorizontalBand);
    const UvoPoint yEnd = frameOrigin + yVector - scaledVector(uy, yHigh > 0 ? g : xHorizontalBand);
    const int yMeasured = yAxis->measureVertical(painter, options.y, int(vectorLength(yVector)));
    yAxis->layoutScale(yStart, yEnd, painter, options.y, boxes);
    const UvoPoint zeroOnY = yAxis->valueToPoint(0);
    const UvoPoint along = zeroOnY - frameOrigin;
    const UvoPoint xBase = frameOrigin + along;
    const UvoPoint xStart = xBase + scaledVector(ux, g + (xLow >= 0 ? yMeasured : 0));
    const UvoPoint xEnd = xBase + xVector
                          - scaledVector(ux, g + (xHigh >= 0 ? std::max(options.x.BreakHeight, options.x.AxisPipSize) : 0));
    const int newXBand = xAxis->layoutScale(xStart, xEnd, painter, options.x, boxes);
    const UvoPoint zeroOnX = xAxis->valueToPoint(0);
    // The distance from the provisional place of the y axis to the 0 of the x axis. Both ends of
    // the y axis move by it, which keeps its length and direction.
    const UvoPoint yShift = zeroOnX - xBase;
    const int newYBand = yAxis->layoutScale(yStart + yShift, yEnd + yShift, painter, options.y, boxes);
    origin = worldToScreen(UvoPoint(0, 0));
    yAxis->labelNormal = scaledVector(xAxis->direction, -1);
    xAxis->labelNormal = yAxis->direction;
    yAxis->options.RotateNotations = false;
    const bool changed = newXBand != xBand || newYBand != yBand;
    xBand = newXBand;
    yBand = newYBand;
    return changed;
}

// ======================================================================
// Mapping

int UvoPlane5::angleSystem() const
{
    // A stored value other than 1 or 2 counts as degrees.
    return (options.AngleSystem == 1 || options.AngleSystem == 2) ? options.AngleSystem : 0;
}

// Takes the point on the x axis and adds the way from 0 to the value along the y axis, which also
// holds for slanted axes. With x at (120, 200), y at (100, 140) and the y axis' 0 at (100, 200),
// the result is (120, 140). Until both axes exist, both coordinates are UvoFailedStep.
UvoPoint UvoPlane5::worldToScreen(const UvoPoint &world) const
{
    if (!xAxis || !yAxis)
        return UvoPoint(UvoFailedStep, UvoFailedStep);
    return xAxis->valueToPoint(world.x) + (yAxis->valueToPoint(world.y) - yAxis->valueToPoint(0));
}

// One straight line per axis describes the mapping only while neither scale is logarithmic;
// otherwise the base class supplies the map.
UvoScreenMap UvoPlane5::screenMap() const
{
    if (xAxis && yAxis && !xAxis->logScale && !yAxis->logScale)
        return UvoScreenMap(xAxis->linearLine(), yAxis->linearLine());
    return UvoPlaneMapping::screenMap();
}

// In polar use p is (radius, angle), or (angle, radius) when swapped. The angle is in the plane's
// angle units: in degrees, (2, 90) gives the world point (0, 2).
UvoPoint UvoPlane5::worldToScreenPolar(const UvoPoint &p, bool polar, bool swapped) const
{
    if (!polar)
        return swapped ? worldToScreen(UvoPoint(p.y, p.x)) : worldToScreen(p);
    const double f = ::angleUnitsPerRadian(angleSystem());
    const double r = swapped ? p.y : p.x;
    const double theta = swapped ? p.x : p.y;
    const double phi = theta / f;
    return worldToScreen(UvoPoint(r * std::cos(phi), r * std::sin(phi)));
}

UvoPoint UvoPlane5::screenToWorld(const UvoPoint &screen, bool polar) const
{
    if (!xAxis || !yAxis)
        return UvoPoint(UvoFailedStep, UvoFailedStep);
    // Both screen coordinates go to each axis, because on a slanted axis the value depends on
    // both.
    const double wx = xAxis->pointToValue(screen.x, screen.y);
    const double wy = yAxis->pointToValue(screen.x, screen.y);
    if (!polar)
        return UvoPoint(wx, wy);
    const double f = ::angleUnitsPerRadian(angleSystem());
    const double r = std::sqrt(wx * wx + wy * wy);
    double angle;
    // Points on the x axis are handled apart: the origin and the positive side get angle 0, the
    // negative side minus half a turn, -180 in degrees, where atan2 would give plus half a turn
    // for a positive zero.
    if (wy != 0)
        angle = f * std::atan2(wy, wx);
    else
        angle = wx >= 0 ? 0.0 : -M_PI * f;
    return UvoPoint(r, angle);
}

// The swap comes after the polar conversion and then yields (angle, radius), the order
// worldToScreenPolar expects with swapped set.
UvoPoint UvoPlane5::screenToWorld(const QPointF &screen, bool polar, bool swapped) const
{
    const UvoPoint w = screenToWorld(UvoPoint(screen.x(), screen.y()), polar);
    return swapped ? UvoPoint(w.y, w.x) : w;
}

// The limits themselves count as inside. A NaN coordinate fails the comparisons and counts as
// outside.
bool UvoPlane5::contains(const UvoPoint &p) const
{
    if (!xAxis || !yAxis)
        return false;
    return xAxis->scaleMin <= p.x && p.x <= xAxis->scaleMax && yAxis->scaleMin <= p.y && p.y <= yAxis->scaleMax;
}

double UvoPlane5::xMin() const
{
    return xAxis ? xAxis->scaleMin : 0.0;
}

// Rounds each coordinate to a fraction of the minor step. With a minor step of 0.5 and 5 divisions
// the spacing is 0.1, and 0.73 becomes 0.7. Without axes or with no positive divisions the point
// comes back unchanged.
UvoPoint UvoPlane5::snapToGrid(const UvoPoint &p, int divisions) const
{
    if (!xAxis || !yAxis)
        return p;
    auto snap = [divisions](double c, double minor) {
        if (divisions <= 0)
            return c;
        const double s = minor / divisions;
        if (s == 0 || !std::isfinite(s))
            return c;
        const double steps = c / s;
        // Keeps the count within the range of a 32-bit int before it is rounded; a coordinate
        // further out is left as it is.
        if (std::fabs(steps) > 2e9)
            return c;
        return roundToInt(steps) * s;
    };
    return UvoPoint(snap(p.x, xAxis->minorStepValue), snap(p.y, yAxis->minorStepValue));
}

// The spacing snapToGrid uses for the same divisions; 0 in both directions stands for no snapping.
UvoPoint UvoPlane5::snapStep(int divisions) const
{
    if (!xAxis || !yAxis || divisions <= 0)
        return UvoPoint(0, 0);
    return UvoPoint(xAxis->minorStepValue / divisions, yAxis->minorStepValue / divisions);
}

// This and the next three give the edges of the laid-out scales in whole pixels, which lie inside
// plotRectangle by the gaps and number bands. Without the axis the result is 0.
int UvoPlane5::topEdge() const
{
    return yAxis ? int(worldToScreen(UvoPoint(0, yAxis->scaleMax)).y) : 0;
}

int UvoPlane5::bottomEdge() const
{
    return yAxis ? int(worldToScreen(UvoPoint(0, yAxis->scaleMin)).y) : 0;
}

int UvoPlane5::leftEdge() const
{
    return xAxis ? int(worldToScreen(UvoPoint(xAxis->scaleMin, 0)).x) : 0;
}

int UvoPlane5::rightEdge() const
{
    return xAxis ? int(worldToScreen(UvoPoint(xAxis->scaleMax, 0)).x) : 0;
}

QString UvoPlane5::xMinimumText() const { return options.x.Min; }
QString UvoPlane5::xMaximumText() const { return options.x.Max; }
// The axis' own step text comes first, because the grid is drawn from it; the record's text serves
// until an axis exists.
QString UvoPlane5::xMajorStepText() const { return xAxis ? xAxis->majorStepText : options.x.Major; }
QString UvoPlane5::yMinimumText() const { return options.y.Min; }
QString UvoPlane5::yMaximumText() const { return options.y.Max; }
QString UvoPlane5::yMajorStepText() const { return yAxis ? yAxis->majorStepText : options.y.Major; }

// A copy of the axis' present state, to be taken again after a layout. A missing axis gives a
// default view.
UvoAxisView UvoPlane5::axisView(const UvoAxis5 *axis) const
{
    UvoAxisView view;
    if (!axis)
        return view;
    view.minimum = axis->scaleMin;
    view.maximum = axis->scaleMax;
    view.majorStep = stepValue(axis->majorStepText);
    view.minimumText = axis->options.Min;
    view.maximumText = axis->options.Max;
    view.majorStepText = axis->majorStepText;
    view.logarithmic = axis->logScale;
    view.signedLogarithmic = axis->logScale;
    view.positiveLowerExponent = axis->posLowExponent;
    view.positiveUpperExponent = axis->posHighExponent;
    view.negativeLowerExponent = axis->negLowExponent;
    view.negativeUpperExponent = axis->negHighExponent;
    return view;
}

UvoAxisView UvoPlane5::xAxisView() const { return axisView(xAxis); }
UvoAxisView UvoPlane5::yAxisView() const { return axisView(yAxis); }

void UvoPlane5::includePoint(QRect &rect, UvoPoint p)
{
    // The point is widened to its pixel and the next one: (10.6, 4.2) covers columns 10 to 11 and
    // rows 4 to 5. This way a point on the border is still inside the rectangle.
    const QRect one(QPoint(int(p.x), int(p.y)), QPoint(int(p.x + 1), int(p.y + 1)));
    rect = rect.normalized().united(one.normalized()).normalized();
}

// ======================================================================
// Drawing

void UvoPlane5::drawBackgroundAndGrid(QPainter *painter)
{
    // The fill must come first, as it would cover the grid lines.
    fillBackground(painter);
    if (options.grid.ShowGrid)
        drawGrid(painter);
}

void UvoPlane5::fillBackground(QPainter *painter)
{
    if (!painter || !options.FillBackground)
        return;
    const QBrush brush(options.BackgroundColor, Qt::SolidPattern);
    painter->fillRect(plotRectangle, brush);
    // The painter keeps this brush after the call; Qt uses it for the gaps of opaque text and
    // patterned lines.
    painter->setBackground(brush);
}

void UvoPlane5::drawGrid(QPainter *painter)
{
    if (!painter || !xAxis || !yAxis)
        return;
    const UvoGridOptions &grid = options.grid;
    if (!grid.UsePolarGrid && !grid.ShowGridDots) {
        // The lines belonging to one axis run along the other, so each axis is given the offsets
        // of the other one.
        xAxis->drawGridLines(painter, grid.xGridMinorPen, grid.xGridMajorPen, yAxis->gridStartOffset,
                             yAxis->gridEndOffset);
        yAxis->drawGridLines(painter, grid.yGridMinorPen, grid.yGridMajorPen, xAxis->gridStartOffset,
                             xAxis->gridEndOffset);
        return;
    }
    if (!grid.ShowGrid)
        return;
    if (grid.UsePolarGrid)
        drawPolarGrid(painter, grid.ShowGridDots);
    else
        drawRectangularDots(painter);
}

void UvoPlane5::drawPolarGrid(QPainter *painter, bool dots)
{
    const UvoGridOptions &grid = options.grid;
    const double xMajor = stepValue(xAxis->majorStepText);
    const double xMinor = stepValue(xAxis->minorStepText);
    // The distance from the origin to the nearest of the four limits, so that whole circles fit.
    // With x -10..10 and y -4..6 it is 4; if 0 is on or outside a limit it is not positive and
    // nothing is drawn.
    const double radius = std::min(std::min(-yAxis->stepMin, yAxis->stepMax),
                                   std::min(-xAxis->stepMin, xAxis->stepMax));
    // A step the user entered as 0 switches its circles off, whatever step the axis object holds.
    const bool minorOff = stepTextIsZero(options.x.Minor);
    const bool majorOff = stepTextIsZero(options.x.Major);
    const int rays = std::max(0, grid.PolarRays);
    const double sf = options.scaleFactor;
    painter->save();

    auto circle = [&](double r) {
        // Built from two opposite corners of the bounding square, so axes with unequal scales show
        // the circle as an ellipse.
        const UvoPoint a = worldToScreen(UvoPoint(-r, r));
        const UvoPoint b = worldToScreen(UvoPoint(r, -r));
        drawEllipseInRect(painter, int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y));
    };
    auto ringOfDots = [&](double r, UvoPointMark1 &mark, int style, int size) {
        const int count = std::min(rays, 100000);
        for (int j = 0; j < count; ++j) {
            const double theta = j * 2 * M_PI / count;
            const double wx = r * std::cos(theta), wy = r * std::sin(theta);
            // Dots on the axes are left out. The tolerance is needed because the cosine of a
            // quarter turn is not exactly 0 in floating point. With 8 rays four dots of a ring
            // remain.
            if (std::fabs(wx) <= 1e-8 || std::fabs(wy) <= 1e-8)
                continue;
            mark.draw(painter, worldToScreen(UvoPoint(wx, wy)), style, size * sf);
        }
    };
    // Circles (or rings of dots) at the multiples of the step, skipping
    // those on a multiple of skipStep when that is positive.
    auto circles = [&](double step, double skipStep, const QPen &pen, const QColor &dotColour, int dotStyle,
                       int dotSize) {
        UvoPointMark1 mark;
        if (dots) {
            mark = dotMark(dotColour);
        } else {
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
        }
        for (int k = 1; k <= MaxPolarCircles; ++k) {
            // Multiplied afresh for each circle, so rounding errors do not add up from one to the
            // next.
            const double r = k * step;
            if (r > radius)
                break;
            // With minor step 1 and major step 5, the circles at 5 and 10 are left to the major
            // pass. That pass gives 0 here and so skips none.
            if (skipStep > 0 && std::fabs(std::fmod(r, skipStep)) <= 1e-5)
                continue;
            if (dots)
                ringOfDots(r, mark, dotStyle, dotSize);
            else
                circle(r);
        }
    };

    // Minor circles, skipping those on a major circle, then major circles.
    if (xMinor > 0 && xMinor <= radius && !minorOff)
        circles(xMinor, xMajor, grid.xGridMinorPen, grid.MinorDotColor, grid.MinorDot, grid.MinorDotSize);
    if (xMajor > 0 && xMajor <= radius && !majorOff)
        circles(xMajor, 0, grid.xGridMajorPen, grid.MajorDotColor, grid.MajorDot, grid.MajorDotSize);
    // Rays.
    if (!dots && rays > 0 && radius > 0) {
        painter->setPen(grid.xGridMajorPen);
        const UvoPoint centre = worldToScreen(UvoPoint(0, 0));
        for (int i = 0; i < rays && i < 100000; ++i) {
            // 12 rays stand 30 degrees apart in world coordinates; on screen the angles differ
            // when the axes' scales do.
            const double theta = i * 2 * M_PI / rays;
            const UvoPoint end = worldToScreen(UvoPoint(radius * std::cos(theta), radius * std::sin(theta)));
            painter->drawLine(QPointF(centre.x, centre.y), QPointF(end.x, end.y));
        }
    }
    painter->restore();
}

// Walks both directions by step index and multiplies by the step for each position. Minor dots
// come first and leave out the places of major ones, which are drawn after them.
void UvoPlane5::drawRectangularDots(QPainter *painter)
{
    const UvoGridOptions &grid = options.grid;
    const double xMajor = stepValue(xAxis->majorStepText);
    const double xMinor = stepValue(xAxis->minorStepText);
    const double yMajor = stepValue(yAxis->majorStepText);
    const double yMinor = stepValue(yAxis->minorStepText);
    const double sf = options.scaleFactor;
    painter->save();
    auto firstIndex = [](double from, double step) {
        // The first multiple not below the limit: from -3.2 with step 0.5 the index is -6, that is
        // -3.0. It stays a double, so a huge index cannot overflow an int.
        return std::ceil(from / step);
    };

    if (xMinor > 0 && yMinor > 0) {
        UvoPointMark1 mark = dotMark(grid.MinorDotColor);
        // Minor steps per major step: 2 and 0.5 give 4, so indices 0, 4 and 8 are on major
        // positions.
        const int kx = int(xMajor / xMinor);
        const int ky = int(yMajor / yMinor);
        // A minor point lies on a major one when both indices are multiples
        // of the step ratios; a ratio of 0 (minor step above the major step)
        // is tested on the values themselves.
        auto onMajor = [&](double ix, double iy) {
            const bool xOn = kx > 0 ? std::fmod(ix, kx) == 0 : nearMultiple(ix * xMinor, xMajor);
            const bool yOn = ky > 0 ? std::fmod(iy, ky) == 0 : nearMultiple(iy * yMinor, yMajor);
            // Both directions must agree: a point on a major x position but between major y
            // positions is still a minor dot.
            return xOn && yOn;
        };
        double ix = firstIndex(xAxis->stepMin, xMinor);
        // The cap holds in both directions, so at most 200 by 200 minor dots are drawn however
        // fine the step.
        for (int cx = 0; cx < MaxDotsPerRow && ix * xMinor <= xAxis->stepMax; ++cx, ix += 1) {
            double iy = firstIndex(yAxis->stepMin, yMinor);
            for (int cy = 0; cy < MaxDotsPerRow && iy * yMinor <= yAxis->stepMax; ++cy, iy += 1) {
                // Index 0 lies on an axis, where no dot is wanted.
                if (ix == 0 || iy == 0 || onMajor(ix, iy))
                    continue;
                mark.draw(painter, worldToScreen(UvoPoint(ix * xMinor, iy * yMinor)), grid.MinorDot,
                          grid.MinorDotSize * sf);
            }
        }
    }
    if (xMajor > 0 && yMajor > 0) {
        UvoPointMark1 mark = dotMark(grid.MajorDotColor);
        double ix = firstIndex(xAxis->scaleMin, xMajor);
        for (int cx = 0; cx < MaxDotsPerRow && ix * xMajor <= xAxis->stepMax; ++cx, ix += 1) {
            double iy = firstIndex(yAxis->scaleMin, yMajor);
            for (int cy = 0; cy < MaxDotsPerRow && iy * yMajor <= yAxis->stepMax; ++cy, iy += 1) {
                if (ix == 0 || iy == 0)
                    continue;
                mark.draw(painter, worldToScreen(UvoPoint(ix * xMajor, iy * yMajor)), grid.MajorDot,
                          grid.MajorDotSize * sf);
            }
        }
    }
    painter->restore();
}

void UvoPlane5::drawAxes(QPainter *painter, bool alternateNotation, bool noNumbers)
{
    if (!painter || !xAxis || !yAxis) {
        // linesOnly applies to one call: it is lowered here and at the end, so the next call draws
        // the axes in full again.
        linesOnly = false;
        return;
    }
    // 1.
    xAxis->options.scaleFactor = options.scaleFactor;
    yAxis->options.scaleFactor = options.scaleFactor;
    xAxis->options.useAltEndNotation = alternateNotation;
    yAxis->options.useAltEndNotation = alternateNotation;
    // 2. Who writes the number at the origin.
    const int style = options.ShowOriginStyle;
    // A hidden y axis makes the x axis write the 0 in any style, and the reverse holds below. With
    // both axes shown and style 1, neither writes it and the circle marks the place.
    xAxis->showZeroLabel = style == 2 || style == 4 || !options.y.ShowAxis;
    xAxis->shiftZeroLabel = style == 4;
    yAxis->showZeroLabel = style == 3 || !options.x.ShowAxis;
    yAxis->shiftZeroLabel = false;
    // 3, 4.
    xAxis->drawScale(painter, noNumbers, linesOnly);
    yAxis->drawScale(painter, noNumbers, linesOnly);
    if (options.UseSupplementaryAxis && sAxis) {
        sAxis->options.scaleFactor = options.scaleFactor;
        sAxis->drawScale(painter, noNumbers, linesOnly);
    }
    // 5. Origin circle.
    if (style == 1 && !linesOnly) {
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(options.ShowOriginPen);
        // Cut to whole pixels: a radius of 5 at scale 1.5 is drawn as 7.
        const int r = int(options.ShowOriginRadius * options.scaleFactor);
        // Uses the origin stored by the last layout, including the moves made for a scale
        // restriction.
        drawEllipseAt(painter, origin.x, origin.y, r, r);
        painter->restore();
    }
    // 6.
    linesOnly = false;
}
