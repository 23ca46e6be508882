/*
 * Lays out and draws an axis whose scale is a row of equal slots, one for each text label.
 * layoutScale has to run first: it takes the record, sets the scale from 0 to the label count,
 * chooses how the labels are turned and returns the thickness of the band they need. drawScale and
 * drawGridLines then work from the state it left behind. The two measuring methods run the same
 * layout on a temporary axis, so asking for a size does not disturb an axis already laid out.
 */
#include "plane/uvolabelaxis2.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "plane/axistext.h"
#include "plane/axisvectors.h"

UvoLabelAxis2::UvoLabelAxis2() = default;
UvoLabelAxis2::~UvoLabelAxis2() = default;

namespace {

// Used for measuring as well as drawing, so the sizes in the layout belong to the font that is
// painted.
UvoAxisTextStyle labelStyle(const UvoAxisOptions &record)
{
    UvoAxisTextStyle style;
    style.font = record.ScaleFont;
    style.color = record.ScaleFontColor;
    return style;
}

} // namespace

// Width and height are taken separately and may come from different labels: 40 x 12 and 25 x 18
// give 40 x 18. It reads labelTexts and options, so both must be set before the call; with no
// labels the result is 0 x 0.
QSize UvoLabelAxis2::maxLabelSize(QPainter *painter) const
{
    const UvoAxisTextStyle style = labelStyle(options);
    int w = 0, h = 0;
    for (const QString &label : labelTexts) {
        const QSize s = axisText(painter, label, style);
        w = qMax(w, s.width());
        h = qMax(h, s.height());
    }
    return QSize(w, h);
}

// Returns the thickness of the band beside the axis line and fills the boxes. The steps build on
// each other: the scale range and direction must exist before unitLength, and the label size
// before the band.
int UvoLabelAxis2::layoutScale(UvoPoint start, UvoPoint end, QPainter *painter, const UvoAxisOptions &record,
                               UvoLayoutBoxes *boxes)
{
    // The step texts and indices the grid lines use come from the record.
    setupFromOptions(record);
    // 1. Points as given (no reversal), orientation with an unflipped normal.
    startPoint = start;
    endPoint = end;
    lineStart = start;
    lineEnd = end;
    takeRecord(options);
    // A flip asked for by the record is not kept, because the normal below is a fixed quarter turn
    // of the direction.
    options.flipNormal = false;
    // 2, 3. One slot per label.
    labelTexts = options.labels;
    const int n = int(labelTexts.size());
    // Four labels give a scale from 0 to 4; label 2 then owns 2 to 3 and has its centre at 2.5.
    scaleMin = textMin = 0;
    scaleMax = textMax = n;
    signedMin = 0;
    logScale = false;
    direction = unitVector(endPoint - startPoint);
    // Quarter turn of the direction: a line running right, (1, 0), gets (0, 1), which points down
    // in painter coordinates. A line running up, (0, -1), gets (1, 0), which points right.
    normal = UvoPoint(-direction.y, direction.x);
    labelNormal = normal;
    // Without labels the range would be 0 to 0, so it gets a length of its own to keep
    // value-to-position conversion from working on an empty scale.
    if (n == 0)
        scaleMax = textMax = 1.1;
    // 4.
    broken = false;
    // Comes before the band, whose thickness includes the sizes of the notations.
    measureNotations(painter);
    stepMin = scaleMin;
    stepMax = scaleMax;
    // 5.
    const QSize labelSize = maxLabelSize(painter);
    // Every label is given the room of the largest one, so the widest and narrowest widths are the
    // same here.
    numberWidth = maxNumberWidth = minNumberWidth = labelSize.width();
    numberHeight = labelSize.height();
    labelMode = 0;
    // 6. Band.
    const double slot = unitLength();
    const int w = numberWidth, h = numberHeight;
    const int pip = options.AxisPipSize;
    const int midH = midNotationSize.height();
    int result;
    if (options.vertical) {
        // Labels beside a vertical axis stay upright, so their width counts towards the band. Half
        // the end notation's width is the least the band may be.
        result = qMax(standardGap + midH + w + pip, endNotationSize.width() / 2);
    } else if (slot > w) {
        // The choice depends on the slot length against the widest label. With w = 40, a slot of
        // 50 keeps labels upright, a slot of 20 turns them by -60 degrees (60 > 40), and a slot of
        // 13 turns them by 270 degrees (39 is not above 40).
        labelMode = 0;
        result = standardGap + midH + h + pip;
    } else if (3 * slot > w) {
        labelMode = 1;
        // A slanted label needs a little less depth than its width: w = 50, pip 4, gap 5 and no
        // middle notation give 47 + 4 + 5 = 56.
        result = int(w * 0.94 + pip + midH + standardGap);
    } else {
        labelMode = 2;
        result = standardGap + midH + w + pip;
    }
    // 7. Axis strip, label strip and notations.
    writeAxisBoxes(boxes);
    placeNotations(boxes);
    // 8. Grid extent over the slots.
    gridStartFraction = valueToFraction(0);
    // The grid covers exactly the slots. With no labels both fractions are the same and the extent
    // is empty.
    gridEndFraction = valueToFraction(n);
    const UvoPoint zero = valueToPoint(0);
    gridStartOffset = UvoPoint(0, 0);
    gridEndOffset = valueToPoint(n) - zero;
    bothEndsNonZero = false;
    return result;
}

namespace {

// The band of a fresh label axis laid out from (10, 10) along a line of the
// given length (100 pixels without one), the slots' width depending on it.
int measuredBand(QPainter *painter, const UvoAxisOptions &record, int length, bool vertical)
{
    // A length of 200 gives a line from 10 to 210; a length below 1 makes the line end at
    // coordinate 100.
    const double end = length < 1 ? 100 : length + 10;
    UvoLabelAxis2 axis;
    UvoLayoutBoxes boxes;
    // The flag only chooses the line, which runs upwards for a vertical axis. layoutScale picks
    // its band formula from the record's own vertical field, so the two have to agree.
    return vertical ? axis.layoutScale(UvoPoint(10, end), UvoPoint(10, 10), painter, record, &boxes)
                    : axis.layoutScale(UvoPoint(10, 10), UvoPoint(end, 10), painter, record, &boxes);
}

} // namespace

int UvoLabelAxis2::measureVertical(QPainter *painter, const UvoAxisOptions &record, int length)
{
    return measuredBand(painter, record, length, true);
}

int UvoLabelAxis2::measureHorizontal(QPainter *painter, const UvoAxisOptions &record, int length)
{
    return measuredBand(painter, record, length, false);
}

// The offsets a and b lead from a point on the axis to the two ends of its grid line.
void UvoLabelAxis2::drawGridLines(QPainter *painter, const QPen &minorPen, const QPen &majorPen, UvoPoint a,
                                  UvoPoint b)
{
    if (!painter)
        return;
    breakType = options.BreakType;
    // With ticks at the label centres, lines move back half a slot to meet them: value 3 is drawn
    // at 2.5, the centre of label 2.
    const double shift = options.LabelTickLocation ? -0.5 : 0.0;
    // These two values only decide whether a set of lines is drawn at all, a step of 0 turning it
    // off. The spacing comes from majorStepText and minorStepValue.
    const double minorRecord = axisTextValue(options.Minor, UvoFailedStep);
    const double majorRecord = axisTextValue(options.Major, UvoFailedStep);
    const double majorStep = axisTextValue(majorStepText);
    painter->save();
    // Only positions on the slots are drawn.
    auto gridLine = [&](double v) {
        // The tolerance keeps a line that rounding has pushed just past the end of the scale.
        if (v < scaleMin - 1e-9 || v > scaleMax + 1e-9)
            return;
        if (!insideGridClip(valueToFraction(v), 1e-6))
            return;
        const UvoPoint p = valueToPoint(v);
        const UvoPoint u = p + a, w = p + b;
        painter->drawLine(QPointF(u.x, u.y), QPointF(w.x, w.y));
    };
    // Minor lines go first so that major lines are painted over them where they meet.
    if (minorStepValue > 0 && minorRecord != 0) {
        painter->setPen(minorPen);
        forEachMinorGridValue(majorStep, [&](double v) { gridLine(v + shift); });
    }
    if (majorStep > 0 && majorRecord != 0) {
        painter->setPen(majorPen);
        double i = std::ceil(stepMin / majorStep);
        // Each position is a multiple of the step, so rounding errors do not add up, and the
        // counter bounds the loop when the step is tiny. Four labels with step 1 give lines at 1,
        // 2, 3 and 4, or at 0.5 to 3.5 when shifted; index 0 draws none.
        for (int n = 0; n < MaxGridLines; ++n, i += 1) {
            const double v = i * majorStep;
            if (v > stepMax)
                break;
            if (i != 0)
                gridLine(v + shift);
        }
    }
    painter->restore();
}

// Needs a finished layoutScale. The first flag is ignored; lineOnly leaves out ticks and labels
// but still calls for the axis line and the notations.
void UvoLabelAxis2::drawScale(QPainter *painter, bool, bool lineOnly)
{
    if (!painter)
        return;
    painter->save();
    // 1. Ticks and pens.
    breakType = options.BreakType;
    UvoPoint tickPlus, tickMinus;
    tickVectors(tickPlus, tickMinus);
    const QPen linePen = options.AxisPen;
    const QPen slotPen = options.MinorTickPen;
    const QPen endPen = options.MajorTickPen;
    auto segment = [painter](UvoPoint a, UvoPoint b) {
        painter->drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    };
    // 2. Line.
    drawAxisLine(painter, linePen);
    // 3. Label placement.
    const UvoAxisTextStyle baseStyle = labelStyle(options);
    const int w = numberWidth, h = numberHeight;
    const double t = tickLength + scaleGap;
    // Here a reaches from the line past the tick and the gap, and b is half a text height at right
    // angles to it.
    const UvoPoint a = vectorWithLength(labelNormal, t);
    const UvoPoint b = vectorWithLength(UvoPoint(labelNormal.y, -labelNormal.x), h / 2.0);
    UvoPoint o;
    int align = 4; // centred
    double angle = 0;
    if (options.vertical) {
        if (!options.numberSide) {
            o = a - b;
            align = 2;
        } else {
            o = b - a;
            align = 1;
        }
    } else {
        // The offset is subtracted from the slot centre to give the box's top right corner. For p
        // = (100, 50), w = 40 and t = 8 it is (-20, -8), so the box has its corner at (120, 58)
        // and is centred under p.
        o = scaledVector(a, -1) - UvoPoint(w / 2.0, 0);
        if (labelMode == 1 || labelMode == 2) {
            o = o - b;
            align = 2;
            // QPainter turns clockwise for positive angles, so -60 slants the text upwards to the
            // right and 270 makes it read from bottom to top.
            angle = labelMode == 1 ? -60 : 270;
        }
    }
    // 4, 5. Slot ticks and labels.
    const int n = int(labelTexts.size());
    const double d = options.LabelTickLocation ? 0.5 : 1.0;
    // Labels are drawn in this block too, so switching ShowTicks off hides them along with the
    // ticks.
    if (options.ShowTicks) {
        for (int i = 0; i < n && i < MaxSteps; ++i) {
            // With d = 1 and four labels the ticks fall at 1, 2 and 3, and the outer edge is left
            // to the end tick below. With d = 0.5 every label gets one, from 0.5 to 3.5.
            if (i + d < n && !lineOnly) {
                const UvoPoint p = valueToPoint(i + d);
                painter->setPen(slotPen);
                segment(p + scaledVector(tickMinus, 0.5), p + scaledVector(tickPlus, 0.5));
            }
            if (options.ShowScale && !lineOnly && angle != 0) {
                // Turned labels hang from their slot: the end of the text
                // sits just beyond the tick, the text runs away from the line.
                const UvoPoint p = valueToPoint(i + 0.5) + a;
                // Saved and restored for each label, otherwise the shifts and turns would pile up
                // from one label to the next.
                painter->save();
                painter->translate(QPointF(p.x, p.y));
                painter->rotate(angle);
                UvoAxisTextStyle style = baseStyle;
                style.horizontalAlignment = 2;
                style.verticalAlignment = 128;
                const QPointF at(0, 0);
                axisText(painter, labelTexts.at(i), style, &at);
                painter->restore();
            } else if (options.ShowScale && !lineOnly) {
                const UvoPoint p = valueToPoint(i + 0.5);
                const UvoPoint topRight = p - o;
                const QRectF box(topRight.x - w, topRight.y, w, h);
                painter->save();
                painter->translate(box.center());
                const QRectF local(-w / 2.0, -h / 2.0, w, h);
                UvoAxisTextStyle style = baseStyle;
                style.horizontalAlignment = align;
                style.verticalAlignment = 32;
                // The anchor has to match the alignment: right-aligned text starts from the right
                // edge of the box, left-aligned from the left, the rest from the middle.
                const QPointF at(align == 2 ? local.right() : align == 1 ? local.left() : local.center().x(),
                                 local.top());
                axisText(painter, labelTexts.at(i), style, &at);
                painter->restore();
            }
        }
    }
    // 6. End ticks in place of arrows.
    if (!lineOnly) {
        painter->setPen(endPen);
        // Needs at least one label, since without any the end of the slots would coincide with the
        // start.
        if (n > 0 && options.ShowPositiveArrow && options.ShowAxis) {
            const UvoPoint p = valueToPoint(n);
            segment(p + tickMinus, p + tickPlus);
        }
        if (options.ShowNegativeArrow && options.ShowAxis && options.ExpandScaleForArrows && options.ShowTickAtZero) {
            const UvoPoint p = valueToPoint(0);
            segment(p + tickMinus, p + tickPlus);
        }
    }
    // 7.
    drawNotations(painter);
    painter->restore();
}
