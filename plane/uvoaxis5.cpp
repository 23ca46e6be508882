/*
 * Lays out one axis and draws it with its ticks, numbers, arrows, notations, break mark and grid
 * lines. layoutScale() runs a fixed chain, from limits through steps, decades and exponents to
 * grid extent, text sizes and boxes, and later links read fields that earlier ones wrote.
 * fractionOf() and valueToPoint() map values to the line, on a linear or a signed logarithmic
 * scale. marksWith() turns the layout into ticks and numbers for measuring and drawing alike, so
 * that the two agree. The drawing methods need a finished layout.
 */
#include "plane/uvoaxis5.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/arrowmark.h"
#include "foundation/valuetext.h"
#include "plane/axistext.h"
#include "plane/axisvectors.h"

namespace {

// ---- step tables ----

struct StepTable
{
    QList<double> values;
    QStringList texts;
};

// The lists are offset by one: text i + 1 writes value i. chooseScaleSteps() needs the text of the
// value it finds and the one two places lower, and the extra text in front keeps that index from
// falling below 0. The search stops on the last value, so the end markers must stay.
const StepTable &numberSteps()
{
    static const StepTable table = [] {
        StepTable t;
        // The 1-2-5 series from 2e-10 to 1e10, then the end marker.
        t.values << 2e-10 << 5e-10;
        for (int e = -9; e <= 9; ++e) {
            const double p = std::pow(10.0, e);
            t.values << 1 * p << 2 * p << 5 * p;
        }
        t.values << 1e10 << 1e19;
        // Text i is the decimal writing of value i - 1; text 0 is 1e-10.
        t.texts << QStringLiteral("0.0000000001") << QStringLiteral("0.0000000002")
                << QStringLiteral("0.0000000005");
        for (int e = -9; e <= 9; ++e) {
            for (int m : {1, 2, 5}) {
                QString s;
                if (e < 0)
                    s = QStringLiteral("0.") + QString(-e - 1, QChar('0')) + QString::number(m);
                else
                    s = QString::number(m) + QString(e, QChar('0'));
                t.texts << s;
            }
        }
        t.texts << QStringLiteral("10000000000")
                << QStringLiteral("10000000000000000000000000000000000000000000");
        return t;
    }();
    return table;
}

const StepTable &degreeSteps()
{
    static const StepTable table{
        {15, 30, 45, 60, 90, 180, 360, 720, 1e19},
        {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"),
         QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("360"),
         QStringLiteral("720"), QStringLiteral("100000000000000000000000000000000000000000")}};
    return table;
}

const StepTable &radianSteps()
{
    static const StepTable table{
        {M_PI / 12, M_PI / 6, M_PI / 4, M_PI / 3, M_PI / 2, M_PI, 2 * M_PI, 4 * M_PI, 1e19},
        {QStringLiteral("pi/18"), QStringLiteral("pi/12"), QStringLiteral("pi/6"), QStringLiteral("pi/4"),
         QStringLiteral("pi/3"), QStringLiteral("pi/2"), QStringLiteral("pi"), QStringLiteral("2pi"),
         QStringLiteral("4pi"), QStringLiteral("100000000000000000000000000000000000000000")}};
    return table;
}

// Maxima that mark a degree scale without a degree sign. Each number is looked up with the space
// before and the comma after it, so that 80 is not found inside 180.
const QString degreeCueList = QStringLiteral(" 90, 135, 180, 270, 360, 450, 540, 720, 1080,");

// ---- decade table: index -1 (1e-7) to 17 (end marker 1e19) ----

constexpr int FirstDecade = -1;
constexpr int LastDecade = 17;

int clampDecade(int index)
{
    return qBound(FirstDecade, index, LastDecade);
}

// First index i >= from whose decade exceeds the value; the end marker when
// none does.
int firstDecadeAbove(double value, int from)
{
    // Below the end marker, index i stands for 10 to the power i - 6: for 50 the scan passes 10 at
    // index 7 and returns 8, which is 100. The comparison is strict, so exactly 100 gives 9.
    for (int i = qMax(from, FirstDecade); i < LastDecade; ++i)
        if (decadeValue(i) > value)
            return i;
    return LastDecade;
}

// Calls step(j) for the decades a scale labels: from one below low (low
// itself when it is 0 or below) to one below high.
template <typename Step>
void forEachLabelledDecade(int low, int high, Step step)
{
    // The high decade is left out, as firstDecadeAbove() puts it past the limit. With low 7 and
    // high 9 the calls are for 6, 7 and 8, that is 1, 10 and 100.
    for (int j = qMax(low <= 0 ? low : low - 1, FirstDecade); j <= high - 1; ++j)
        step(j);
}

// Calls step(value) for the multiples firstMultiple..9 of each decade from
// one below low to one below high that stay below the next decade and at
// most at limit.
template <typename Step>
void forEachDecadeMultiple(int low, int high, int firstMultiple, double limit, Step step)
{
    for (int j = qMax(low - 1, FirstDecade); j <= high - 1; ++j) {
        const double d = decadeValue(j), next = decadeValue(j + 1);
        // The limit can end a decade early: with a limit of 500 the decade 100 stops after 5 *
        // 100.
        for (int k = firstMultiple; k < 10 && k * d < next && k * d <= limit; ++k)
            step(k * d);
    }
}

// Whole numbers taken from doubles are held inside the int range.
int boundedInt(double v)
{
    if (!(v == v))
        return 0;
    return int(qBound(-1.0e9, v, 1.0e9));
}

} // namespace

// Where the NaN handed in comes back, the comparison is false, so only a text that reads as zero
// counts.
bool stepTextIsZero(const QString &text)
{
    return axisTextValue(text, qQNaN()) == 0.0;
}

bool nearMultiple(double v, double step)
{
    if (!(step > 0))
        return false;
    const double r = std::fabs(std::fmod(v, step));
    return r <= 1e-9 || std::fabs(step - r) <= 1e-9 * qMax(1.0, step);
}

double decadeValue(int index)
{
    static const double table[] = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1, 1e1, 1e2,
                                   1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e19};
    return table[clampDecade(index) - FirstDecade];
}

QString decadeText(int index)
{
    static const char *const texts[] = {
        "0.0000001", "0.000001", "0.00001", "0.0001", "0.001", "0.01", "0.1", "1", "10", "100",
        "1000", "10000", "100000", "1000000", "10000000", "100000000", "1000000000", "10000000000",
        "100000000000000000000000000000000000000000"};
    return QString::fromLatin1(texts[clampDecade(index) - FirstDecade]);
}

// ======================================================================
// Construction and copying

UvoAxis5::UvoAxis5() = default;
UvoAxis5::~UvoAxis5() = default;

// Copies field by field, so a new layout field has to be added here too. The four orientation
// fields are assigned after options.copyFrom(), so they follow the other axis whatever that call
// does with them; takeRecord() keeps this axis' own instead.
UvoAxis5 &UvoAxis5::copyFrom(const UvoAxis5 &other)
{
    if (this == &other)
        return *this;
    options.copyFrom(other.options);
    options.vertical = other.options.vertical;
    options.notationSide = other.options.notationSide;
    options.numberSide = other.options.numberSide;
    options.flipNormal = other.options.flipNormal;
    startPoint = other.startPoint;
    endPoint = other.endPoint;
    lineStart = other.lineStart;
    lineEnd = other.lineEnd;
    breakPoint = other.breakPoint;
    direction = other.direction;
    normal = other.normal;
    labelNormal = other.labelNormal;
    textMin = other.textMin;
    textMax = other.textMax;
    scaleMin = other.scaleMin;
    scaleMax = other.scaleMax;
    stepMin = other.stepMin;
    stepMax = other.stepMax;
    signedMin = other.signedMin;
    logScale = other.logScale;
    broken = other.broken;
    scaleKind = other.scaleKind;
    majorStepText = other.majorStepText;
    minorStepText = other.minorStepText;
    maxText = other.maxText;
    minText = other.minText;
    minorStepValue = other.minorStepValue;
    firstMinorIndex = other.firstMinorIndex;
    lastMinorIndex = other.lastMinorIndex;
    posHighDecade = other.posHighDecade;
    posLowDecade = other.posLowDecade;
    negHighDecade = other.negHighDecade;
    negLowDecade = other.negLowDecade;
    posLowExponent = other.posLowExponent;
    posHighExponent = other.posHighExponent;
    negLowExponent = other.negLowExponent;
    negHighExponent = other.negHighExponent;
    gridStartOffset = other.gridStartOffset;
    gridEndOffset = other.gridEndOffset;
    gridStartFraction = other.gridStartFraction;
    gridEndFraction = other.gridEndFraction;
    breakType = other.breakType;
    showZeroLabel = other.showZeroLabel;
    bothEndsNonZero = other.bothEndsNonZero;
    shiftZeroLabel = other.shiftZeroLabel;
    tickLength = other.tickLength;
    arrowLength = other.arrowLength;
    standardGap = other.standardGap;
    scaleGap = other.scaleGap;
    arrowRatioWhole = other.arrowRatioWhole;
    numberWidth = other.numberWidth;
    numberHeight = other.numberHeight;
    maxNumberWidth = other.maxNumberWidth;
    minNumberWidth = other.minNumberWidth;
    widestNumberWidth = other.widestNumberWidth;
    tallestNumberHeight = other.tallestNumberHeight;
    endNotationSize = other.endNotationSize;
    midNotationSize = other.midNotationSize;
    notationDistance = other.notationDistance;
    midNotationBox = other.midNotationBox;
    band = other.band;
    gridStartValue = other.gridStartValue;
    gridEndValue = other.gridEndValue;
    numberBounds = other.numberBounds;
    numbersOutside = other.numbersOutside;
    return *this;
}

// ======================================================================
// Mapping

UvoAxisLine UvoAxis5::linearLine() const
{
    return {scaleMin, scaleMax, lineStart, lineEnd, startPoint, endPoint};
}

// A logarithmic value past an end lands on startPoint or endPoint, the given ends, while values on
// the scale are spread between lineStart and lineEnd, which measureNotations() and the break gap
// have moved. Points are therefore final only after both steps.
UvoPoint UvoAxis5::valueToPoint(double v) const
{
    if (!logScale)
        return linearLine().at(v);
    int off = 0;
    const double t = fractionOf(v, off);
    if (off < 0)
        return startPoint;
    if (off > 0)
        return endPoint;
    if (t == UvoFailedStep)
        return UvoPoint(UvoFailedStep, UvoFailedStep);
    return lineStart + scaledVector(lineEnd - lineStart, t);
}

double UvoAxis5::valueToFraction(double v) const
{
    int off = 0;
    const double t = fractionOf(v, off);
    return off < 0 ? 0.0 : off > 0 ? 1.0 : t;
}

// Divides the line between negative and positive decades. With exponents 0 to 1 below zero and 0
// to 3 above it, total is 4 and zero stands at 0.25 of the line. False means there are no decades
// to divide by, and zero is left unset.
bool UvoAxis5::logSplit(double &total, double &zero) const
{
    const double n = negHighExponent - negLowExponent;
    const double p = posHighExponent - posLowExponent;
    total = n + p;
    if (!(total > 0))
        return false;
    zero = n / total;
    return true;
}

// Gives a value's place as a share of the line; off tells whether it lies before (-1) or past (1)
// the scale. Logarithmic parts run outwards from the zero position z: with positive exponents -1
// to 3 and no negative part, z is 0, total is 4, and 10 falls at (1 + 1) / 4 = 0.5.
double UvoAxis5::fractionOf(double v, int &off) const
{
    off = 0;
    if (!logScale) {
        if (v < scaleMin) {
            off = -1;
            return 0.0;
        }
        if (v > scaleMax) {
            off = 1;
            return 1.0;
        }
        if (scaleMax - scaleMin == 0)
            return UvoFailedStep;
        return (v - scaleMin) / (scaleMax - scaleMin);
    }
    double total, z;
    if (!logSplit(total, z))
        return 0.0;
    // Zero has no logarithm, so tiny values sit on z. Magnitudes below the lowest exponent land
    // there too.
    if (std::fabs(v) <= 1e-8)
        return z;
    if (v > 0) {
        const double l = std::log10(v);
        if (l < posLowExponent)
            return z;
        if (l > posHighExponent) {
            off = 1;
            return 1.0;
        }
        return z + (l - posLowExponent) / total;
    }
    const double l = std::log10(-v);
    if (l < negLowExponent)
        return z;
    if (l > negHighExponent) {
        off = -1;
        return 0.0;
    }
    return z - (l - negLowExponent) / total;
}

// Reads only the coordinate along the axis. The result is not held to the scale: on a line from x
// = 100 to 300 with a scale of 0 to 10, x = 150 gives 2.5 and x = 320 gives 11. A line with no
// length along the axis gives scaleMin.
double UvoAxis5::pointToValue(double x, double y) const
{
    const bool vert = options.vertical;
    const double c = vert ? y : x;
    const double c0 = vert ? lineStart.y : lineStart.x;
    const double c1 = vert ? lineEnd.y : lineEnd.x;
    if (c1 - c0 == 0)
        return scaleMin;
    const double f = (c - c0) / (c1 - c0);
    if (!logScale)
        return scaleMin + f * (scaleMax - scaleMin);
    // Inverse of the signed logarithmic mapping; beyond the ends it keeps
    // the slope of the nearer part.
    double total, z;
    if (!logSplit(total, z))
        return 0.0;
    if (f > z)
        return std::pow(10.0, posLowExponent + (f - z) * total);
    if (f < z)
        return -std::pow(10.0, negLowExponent + (z - f) * total);
    return 0.0;
}

double UvoAxis5::unitLength() const
{
    return vectorLength(valueToPoint(1.0) - valueToPoint(0.0));
}

// Hundredths of a millimetre per scale unit, 2540 of them to the inch: a line of 96 pixels at 96
// dpi over a range of 10 gives 254. The result 0 means no measure, and fitToScaleMeasurement()
// then leaves range and line alone.
double UvoAxis5::scaleMeasure(QPainter *painter) const
{
    if (!painter || !painter->device())
        return 0.0;
    const double range = std::fabs(scaleMax - scaleMin);
    if (range == 0)
        return 0.0;
    const double dpiX = painter->device()->logicalDpiX();
    const double dpiY = painter->device()->logicalDpiY();
    double hundredths;
    if (options.vertical)
        hundredths = dpiY > 0 ? 2540.0 / dpiY * std::fabs(lineEnd.y - lineStart.y) : 0.0;
    else
        hundredths = dpiX > 0 ? std::fabs(lineEnd.x - lineStart.x) * 2540.0 / dpiX : 0.0;
    return hundredths / range;
}

// Brings the axis to a wanted measure, in the unit of scaleMeasure(). The factor c is the present
// measure over the wanted one; either the range changes and the line stays, or the line is
// shortened and the range stays. shift is written only where the line is shortened and the stepped
// range lies wholly on one side of zero, so the caller has to set it beforehand.
void UvoAxis5::fitToScaleMeasurement(QPainter *painter, double measurement, bool keepRectangle,
                                     int &shift, int &crossingShift)
{
    crossingShift = 0;
    double c = scaleMeasure(painter);
    if (c != 0 && measurement > 0) {
        c = c / measurement;
        if (keepRectangle || c < 1) {
            // The range is stretched by c about a fixed value: 0 when the scale holds it, else the
            // end nearer to zero. A measure of 500 where 1000 is wanted gives c = 0.5 and turns -4
            // to 4 into -2 to 2; with c = 2, 10 to 20 becomes 10 to 30.
            if (scaleMin <= 0 && 0 <= scaleMax) {
                scaleMin *= c;
                scaleMax *= c;
                stepMin *= c;
                stepMax *= c;
            } else if (scaleMin > 0) {
                scaleMax = c * scaleMax - (c - 1) * scaleMin;
                stepMax = c * stepMax - (c - 1) * scaleMin;
            } else if (scaleMax < 0) {
                scaleMin = c * scaleMin - (c - 1) * scaleMax;
                stepMin = c * stepMin - (c - 1) * scaleMax;
            }
            // The steps, the grid and the clip follow the new range.
            chooseScaleSteps(false);
            double gridStart = stepMin, gridEnd = stepMax;
            minorStepValue = axisTextValue(minorStepText, qQNaN());
            const double s = minorStepValue;
            // Unlike roundToSteps() this rounds inwards and leaves the limits alone: a stepMax of
            // 7 in steps of 2 ends the grid at 6. The 1e-9 keeps a quotient such as 2.9999999999
            // from losing a step.
            if (s > 0 && std::isfinite(s) && !logScale) {
                // Whole steps inside the widened range.
                const double first = std::ceil(stepMin / s - 1e-9);
                const double last = std::floor(stepMax / s + 1e-9);
                firstMinorIndex = boundedInt(first);
                lastMinorIndex = boundedInt(last);
                gridStart = first * s;
                gridEnd = last * s;
            }
            gridStartValue = gridStart;
            gridEndValue = gridEnd;
            setGridExtent(gridStart, gridEnd);
            findNumbersOutside(painter);
            return;
        } else {
            gridStartOffset = scaledVector(gridStartOffset, 1.0 / c);
            gridEndOffset = scaledVector(gridEndOffset, 1.0 / c);
            if (c > 1) {
                const bool vert = options.vertical;
                // Read before the ends change, because valueToPoint() sees the new line as soon as
                // start and end are written.
                const double oldZero = vert ? valueToPoint(0).y : valueToPoint(0).x;
                double &start = vert ? lineStart.y : lineStart.x;
                double &end = vert ? lineEnd.y : lineEnd.x;
                const double oldStart = start;
                const double oldEnd = end;
                // Both ends move towards the middle: with c = 2 a line from 100 to 300 has m = 200
                // and becomes 150 to 250.
                const int m = int((start + end) / 2);
                start = m + int(int(start - m) / c);
                end = m + int(int(end - m) / c);
                if (stepMin <= 0 && 0 <= stepMax) {
                    const double newZero = vert ? valueToPoint(0).y : valueToPoint(0).x;
                    crossingShift = int(newZero - oldZero);
                } else if (stepMin > 0) {
                    shift = crossingShift = int(start - oldStart);
                } else if (stepMax < 0) {
                    shift = crossingShift = int(end - oldEnd);
                }
            }
        }
    }
    chooseScaleSteps(false);
    findNumbersOutside(painter);
}

// Looks up an eighth of the range in the table for the scale's kind. The first value above it is
// the major step, the text two places lower the minor one: 0 to 10 gives 1.25, hence 2 and 0.5; 0
// to 360 in degrees gives 45, hence 60 and 30. scaleKind is 0 for pi, 1 for degrees and 2 for
// plain numbers; numberText() reads it later.
void UvoAxis5::chooseScaleSteps(bool degrees)
{
    double d = (scaleMax - scaleMin) * 0.125;
    if (d > 1e8)
        d = 1e8;
    scaleKind = 2;
    // Pi is asked for first, so a maximum such as 2pi is not taken for degrees even with a degree
    // sign typed.
    if (maxText.contains(QStringLiteral("pi"), Qt::CaseInsensitive))
        scaleKind = 0;
    else if (degrees
             || (options.DetectAngleCues
                 && degreeCueList.contains(QLatin1Char(' ') + maxText + QLatin1Char(','))))
        scaleKind = 1;
    const StepTable &table = scaleKind == 0 ? radianSteps() : scaleKind == 1 ? degreeSteps() : numberSteps();
    int k = 2;
    if (!(d < table.values.at(1))) {
        int j = 2;
        while (j < table.values.size() - 1 && !(d < table.values.at(j)))
            ++j;
        k = j + 1;
    }
    k = qMin(k, int(table.texts.size()) - 1);
    majorStepText = table.texts.at(k);
    minorStepText = table.texts.at(k - 2);
    // Typed steps replace the chosen ones but leave scaleKind alone. A minor step typed as 0 takes
    // the major text, so that roundToSteps() still has a step; drawGridLines() asks options.Minor
    // itself whether minor lines are wanted.
    if (!options.AutoMajor)
        majorStepText = options.Major;
    if (!options.AutoMinor) {
        minorStepText = options.Minor;
        if (axisTextValue(minorStepText, qQNaN()) == 0)
            minorStepText = majorStepText;
    }
}

// Works in a frame at breakPoint: at(ka, kb) goes ka times vector a along the line and kb times
// vector b across it. Type 0 runs flat to 2, swings through (3, 1) and (5, -1), meets the line
// again at 6 and goes on to 9. Types without a case draw nothing.
void UvoAxis5::drawBreakMarks(QPainter *painter, const QPen &pen)
{
    if (!broken || !painter)
        return;
    breakType = options.BreakType;
    const double sf = options.scaleFactor;
    const UvoPoint t = vectorWithLength(labelNormal, int(options.AxisPipSize * sf));
    UvoPoint a = vectorWithLength(direction, options.BreakWidth);
    // A negative range breaks at its far end, so the mark runs back from there.
    if (scaleMax < 0)
        a = scaledVector(a, -1);
    const UvoPoint b = vectorWithLength(scaledVector(normal, -1), int(options.BreakHeight * sf));
    const UvoPoint p = breakPoint;
    auto at = [&](double ka, double kb) { return p + scaledVector(a, ka) + scaledVector(b, kb); };
    painter->save();
    painter->setPen(pen);
    auto line = [&](UvoPoint u, UvoPoint v) { painter->drawLine(QPointF(u.x, u.y), QPointF(v.x, v.y)); };
    switch (breakType) {
    case 0:
        line(p + t, p - t);
        line(p, at(2, 0));
        line(at(2, 0), at(3, 1));
        line(at(3, 1), at(5, -1));
        line(at(5, -1), at(6, 0));
        line(at(6, 0), at(9, 0));
        break;
    case 1:
        line(p + t, p - t);
        line(p, at(3, 0));
        line(at(3, 0), at(2, -1));
        line(at(2, -1), at(4, 1));
        line(at(4, -1), at(6, 1));
        line(at(6, 1), at(5, 0));
        line(at(5, 0), at(9, 0));
        break;
    case 2:
        line(p, at(9, 0));
        break;
    case 4:
        line(p + t, p - t);
        line(p, at(3, 0));
        line(at(5, 0), at(9, 0));
        break;
    default:
        break;
    }
    painter->restore();
}

// ======================================================================
// Orientation and range preparation

void UvoAxis5::orientLabels()
{
    if (options.AxisType != 0) {
        options.applyAxisTypeLayout();
        return;
    }
    // The longer span decides; equal spans leave the four fields as they were. flipNormal makes
    // the normal from setDirection() point down for a horizontal line and left for a vertical one,
    // whichever way the line runs: from right to left the direction is (-1, 0), its normal (0,
    // -1), and the flip gives (0, 1).
    const int dx = int(endPoint.x - startPoint.x);
    const int dy = int(endPoint.y - startPoint.y);
    if (std::abs(dx) > std::abs(dy)) {
        options.vertical = false;
        options.notationSide = true;
        options.numberSide = true;
        options.flipNormal = dx <= 0;
    } else if (std::abs(dy) > std::abs(dx)) {
        options.vertical = true;
        options.notationSide = false;
        options.numberSide = false;
        options.flipNormal = dy <= 0;
    }
}

// Keeps this axis' own orientation fields over the copy; orientLabels() then settles them, for
// axis type 0 from startPoint and endPoint, which must be set before. layoutScale() has already
// copied the record and passes options itself, which skips the copy.
void UvoAxis5::takeRecord(const UvoAxisOptions &record)
{
    if (&record != &options) {
        const bool v = options.vertical, ns = options.notationSide, nu = options.numberSide,
                   fl = options.flipNormal;
        options.copyFrom(record);
        options.vertical = v;
        options.notationSide = ns;
        options.numberSide = nu;
        options.flipNormal = fl;
    }
    orientLabels();
    breakType = options.BreakType;
    const double sf = options.scaleFactor;
    tickLength = int(options.AxisPipSize * sf);
    arrowLength = int(options.ArrowSize * sf);
    arrowRatioWhole = int(options.ArrowRatio);
    standardGap = int(options.StandardGap * sf);
    scaleGap = int(options.ScaleGap * sf);
    showZeroLabel = options.ShowZero;
}

// The degree signs are taken out before the limits are read as numbers, so the returned flag has
// to carry the cue on to chooseScaleSteps(). Only a sign in the maximum counts; one in the minimum
// is just removed.
bool UvoAxis5::readLimits()
{
    maxText = options.Max;
    minText = options.Min;
    // The degree cue may be typed as the sign itself.
    const bool degreeCue = maxText.contains(QChar(96)) || maxText.contains(QChar(0x00B0));
    for (QString *limit : {&maxText, &minText}) {
        limit->remove(QChar(96));
        limit->remove(QChar(0x00B0));
    }
    // A limit that does not read whole is 0, never another number.
    textMax = scaleMax = axisTextValue(maxText);
    textMin = scaleMin = axisTextValue(minText);
    logScale = options.LogScale;
    return degreeCue;
}

// Leaves scaleMin below scaleMax, as the divisions by the range need. A reversed range collapses
// onto its minimum and is then widened: 5 to 2 becomes 5 to 6.6, and 0 to 0 becomes 0 to 1.1.
void UvoAxis5::limitRange()
{
    if (scaleMax < scaleMin)
        scaleMax = scaleMin;
    if (scaleMin == scaleMax) {
        // For -20 this gives -20.9, below the minimum, so a tenth of 20 is added instead and the
        // maximum becomes -18.
        double widened = (scaleMax + 1) * 1.1;
        // Far below zero that rule would give an empty or reversed range.
        if (!(widened > scaleMin))
            widened = scaleMin + qMax(1.0, std::fabs(scaleMin) * 0.1);
        scaleMax = textMax = widened;
    }
}

// A scale wholly on one side of zero may be broken off instead of starting from zero: when its end
// nearer to zero is typed, or when that end exceeds 0.4 of the other. 50 to 100 breaks; 10 to 100
// with an automatic minimum does not and is left to includeZero(). limitRange() must come first,
// because the range is a divisor here.
void UvoAxis5::decideBreak()
{
    broken = false;
    if (!options.AllowBreakScale || logScale)
        return;
    if (scaleMin > 0 && scaleMax > 0 && scaleMin / (scaleMax - scaleMin) < 1e9) {
        breakPoint = startPoint;
        broken = !options.AutoMin || scaleMin / scaleMax > 0.4;
    } else if (scaleMin < 0 && scaleMax < 0 && scaleMin / (scaleMax - scaleMin) < 1e9) {
        breakPoint = endPoint;
        broken = !options.AutoMax || scaleMax / scaleMin > 0.4;
    }
}

// signedMin keeps the lower limit from before zero is taken in; findDecades() and findExponents()
// go by its sign. An unbroken linear scale of 10 to 100 becomes 0 to 100, but with needAnchor set,
// as layoutScale() asks, only on an axis anchored at zero.
void UvoAxis5::includeZero(bool needAnchor)
{
    signedMin = scaleMin;
    if (broken || logScale)
        return;
    if (needAnchor && !options.anchorAtZero)
        return;
    if (scaleMin > 0)
        scaleMin = 0;
    else if (scaleMax < 0)
        scaleMax = 0;
}

// Picks the decade indices of a logarithmic scale; the high one is the first decade above the
// limit. For 2 to 500 the high index is 9 (1000) and the low one 7 (10), so
// forEachLabelledDecade() visits 1, 10 and 100. A sign the scale lacks gets -1 for both indices.
void UvoAxis5::findDecades()
{
    posHighDecade = scaleMax < 1e-6 ? 0 : firstDecadeAbove(scaleMax, 1);
    posLowDecade = posHighDecade - 3;
    if (signedMin > 0) {
        posLowDecade = 1 + (signedMin / 10 < 1e-7 ? 0 : firstDecadeAbove(signedMin / 10, FirstDecade));
        negHighDecade = negLowDecade = -1;
    } else if (signedMin == 0) {
        // No negative part: none may stay behind from an earlier layout.
        posLowDecade = posHighDecade - 4;
        negHighDecade = negLowDecade = -1;
    } else {
        const int m = -scaleMin < 1e-6 ? 0 : firstDecadeAbove(-scaleMin, 1);
        negHighDecade = m;
        negLowDecade = m - 3;
        if (scaleMax > 0) {
            // Both signs share one low decade, so the scale leaves off at the same magnitude on
            // either side of zero. The higher of the two is taken, held below the other side's
            // high decade: for -10 to 1000 the pairs start as 5 to 8 and 7 to 10, and the shared
            // low becomes 7.
            const int low = posLowDecade < negLowDecade ? qMin(negLowDecade, posHighDecade - 1)
                                                        : qMin(posLowDecade, negHighDecade - 1);
            posLowDecade = negLowDecade = low;
        } else if (scaleMax < 0) {
            negLowDecade = 1 + firstDecadeAbove(scaleMax / -10, FirstDecade);
            posHighDecade = posLowDecade = -1;
        } else {
            negLowDecade = m - 4;
            posHighDecade = posLowDecade = -1;
        }
    }
    // Magnitudes below the table would index before its start: the lowest
    // decade shown is then the table's first one.
    auto hold = [](int &index) {
        if (index < FirstDecade)
            index = FirstDecade;
    };
    if (posHighDecade >= 0)
        hold(posLowDecade);
    if (negHighDecade >= 0)
        hold(negLowDecade);
}

void UvoAxis5::roundToSteps(double &gridStart, double &gridEnd)
{
    minorStepValue = axisTextValue(minorStepText, qQNaN());
    stepMin = scaleMin;
    stepMax = scaleMax;
    const double s = minorStepValue;
    if (s > 0 && std::isfinite(s)) {
        const double first = scaleMin == 0 ? 0.0 : std::floor(scaleMin / s);
        const double last = scaleMax == 0 ? 0.0 : std::ceil(scaleMax / s);
        firstMinorIndex = boundedInt(first);
        lastMinorIndex = boundedInt(last);
        gridStart = first * s;
        gridEnd = last * s;
    } else {
        firstMinorIndex = lastMinorIndex = 0;
        gridStart = scaleMin;
        gridEnd = scaleMax;
    }
    if (logScale) {
        gridStart = scaleMin;
        gridEnd = scaleMax;
    }
    if (options.AutoMax)
        stepMax = scaleMax = gridEnd;
    if (options.AutoMin)
        stepMin = scaleMin = gridStart;
}

// Makes room for arrows by moving the scale limits only; stepMin and stepMax stay, so ticks and
// numbers end before the arrows. On an axis anchored at zero, 0 to 10 becomes 0 to 10.625.
void UvoAxis5::expandForArrows()
{
    if (!options.ExpandScaleForArrows)
        return;
    if (!logScale) {
        const double span = stepMax - stepMin;
        if (scaleMin < 0 || !options.anchorAtZero)
            scaleMin -= span * 0.0625;
        if (scaleMax > 0 || !options.anchorAtZero)
            scaleMax += span * 0.0625;
    } else {
        scaleMax *= 1.5;
        if (signedMin < 0)
            signedMin *= 1.5;
    }
}

// Gives each sign its span in powers of ten for logSplit(). Outer exponents follow the limits
// exactly, inner ones lie on a whole decade: 2 to 500 gives 0 to about 2.7. A sign the scale lacks
// gets two equal exponents and so takes up no part of the line.
void UvoAxis5::findExponents()
{
    if (scaleMax > 0)
        posHighExponent = std::log10(scaleMax);
    if (signedMin > 0) {
        posLowExponent = negLowExponent = negHighExponent = std::floor(std::log10(signedMin));
    } else if (signedMin < 0) {
        negHighExponent = std::log10(-signedMin);
        negLowExponent = std::log10(decadeValue(negLowDecade - 1));
        if (scaleMax > 0)
            posLowExponent = std::log10(decadeValue(posLowDecade - 1));
        else
            posLowExponent = posHighExponent = 0;
    } else {
        posLowExponent = negLowExponent = negHighExponent = std::floor(posHighExponent - 4);
    }
}

// Prepares only the range, without painter or text sizes. Passing false for needAnchor extends an
// unbroken linear scale to zero whether or not the axis is anchored there.
void UvoAxis5::setupFromOptions(const UvoAxisOptions &record)
{
    takeRecord(record);
    const bool degreeCue = readLimits();
    limitRange();
    decideBreak();
    settleSteps(false, degreeCue);
    bothEndsNonZero = std::fabs(stepMax) > 1e-8 && std::fabs(stepMin) > 1e-8;
}

// The order matters: steps are chosen from the range with zero taken in, rounding needs the minor
// step text, the arrow room must not be rounded or get ticks, and the exponents have to see the
// final limits.
void UvoAxis5::settleSteps(bool needAnchor, bool degreeCue)
{
    includeZero(needAnchor);
    chooseScaleSteps(degreeCue);
    findDecades();
    roundToSteps(gridStartValue, gridEndValue);
    expandForArrows();
    findExponents();
}

// ======================================================================
// Layout

void UvoAxis5::setDirection()
{
    // Uses the given ends, not the shortened line, and needs flipNormal from orientLabels(). The
    // normal is the direction turned by a quarter: (1, 0) gives (0, 1), down the page.
    direction = unitVector(endPoint - startPoint);
    normal = UvoPoint(-direction.y, direction.x);
    if (options.flipNormal)
        normal = scaledVector(normal, -1);
    labelNormal = normal;
}

QString UvoAxis5::endNotationText() const
{
    return options.useAltEndNotation ? options.NotateEndAlt : options.NotateEnd;
}

namespace {

// A notation is typeset at the drawing scale when it is an equation, and
// written in its own font otherwise.
UvoAxisTextStyle notationStyle(const QFont &font, const QColor &color, bool equation, double scaleFactor)
{
    UvoAxisTextStyle style;
    style.font = font;
    style.color = color;
    style.equation = equation;
    style.equationMode = 0;
    style.scale = equation ? scaleFactor : 1.0;
    return style;
}

} // namespace

UvoAxisTextStyle UvoAxis5::endNotationStyle() const
{
    return notationStyle(options.NotateEndFont, options.NotateEndFontColor, options.NotateEndEqn,
                         options.scaleFactor);
}

UvoAxisTextStyle UvoAxis5::midNotationStyle() const
{
    return notationStyle(options.NotateMidFont, options.NotateMidFontColor, options.NotateMidEqn,
                         options.scaleFactor);
}

// Takes the room for the end notation off the line, at its start when the scale ends at or below
// zero, else at its end. The room counts along the axis: a notation 40 wide with a gap of 5
// shortens a horizontal line by 45, and an empty one still costs the gap. valueToPoint() uses the
// shortened line, so this comes before any mapping.
void UvoAxis5::measureNotations(QPainter *painter)
{
    endNotationSize = axisText(painter, endNotationText(), endNotationStyle());
    midNotationSize = axisText(painter, options.NotateMid, midNotationStyle());
    if (endNotationSize.width() == 0)
        endNotationSize.setHeight(0);
    if (midNotationSize.width() == 0)
        midNotationSize.setHeight(0);

    const double room = (options.vertical ? endNotationSize.height() : endNotationSize.width()) + standardGap;
    if (scaleMax <= 0)
        lineStart = lineStart + scaledVector(direction, room);
    else
        lineEnd = lineEnd - scaledVector(direction, room);
}

namespace {

// The sizes of scale numbers as axisText measures them, remembered: a plane
// layout lays each axis out several times over the same numbers, and a
// page is laid out again at every repaint. A size depends on the text, the
// font, the scale and the device (its kind of paint engine, resolution and
// pixel ratio), which the key holds.
class NumberSizes
{
public:
    NumberSizes(QPainter *painter, const UvoAxisTextStyle &style) : painter(painter), style(style)
    {
        const QPaintDevice *device = painter && painter->isActive() ? painter->device() : nullptr;
        // Zero characters part the fields so that neighbours cannot run together, and 17 digits
        // tell any two doubles apart.
        keyTail = QChar(0) + style.font.key() + QChar(0) + QString::number(style.scale, 'g', 17);
        if (device)
            keyTail += QChar(0) + QString::number(int(painter->paintEngine()->type())) + QChar(0)
                       + QString::number(device->logicalDpiX()) + QChar(0) + QString::number(device->logicalDpiY())
                       + QChar(0) + QString::number(device->devicePixelRatioF(), 'g', 17);
    }
    QSize operator()(const QString &text) const
    {
        // One table serves all instances, and the key leaves out the other style fields, such as
        // the equation flag. Users must set those alike, as measureNumbers() and
        // findNumbersOutside() do.
        static QHash<QString, QSize> sizes;
        const QString key = text + keyTail;
        const auto found = sizes.constFind(key);
        if (found != sizes.constEnd())
            return *found;
        const QSize size = axisText(painter, text, style);
        if (sizes.size() >= 4096)
            sizes.clear();
        sizes.insert(key, size);
        return size;
    }

private:
    QPainter *painter;
    const UvoAxisTextStyle &style;
    QString keyTail;
};

} // namespace

// numberWidth and numberHeight come from the upper end and the major step text, widestNumberWidth
// and tallestNumberHeight from the marks themselves. marksWith() reads the step texts and the grid
// fractions, so both must be settled before.
void UvoAxis5::measureNumbers(QPainter *painter)
{
    UvoAxisTextStyle style;
    style.font = options.ScaleFont;
    style.scale = options.scaleFactor;
    style.equation = true;
    const NumberSizes measured(painter, style);

    const QSize maxSize = measured(shownValue(formatNumber(stepMax, 8)));
    numberWidth = maxSize.width();
    numberHeight = maxSize.height();
    maxNumberWidth = maxSize.width();

    minNumberWidth = measured(formatNumber(stepMin, 8)).width();
    if (logScale) {
        if (posLowDecade >= 0)
            minNumberWidth = qMax(minNumberWidth, measured(decadeText(posLowDecade)).width());
        if (negLowDecade >= 0)
            minNumberWidth = qMax(minNumberWidth,
                                  measured(QLatin1Char('-') + decadeText(negLowDecade)).width());
    }
    const QSize stepSize = measured(majorStepText);
    numberWidth = qMax(numberWidth, stepSize.width());
    numberHeight = qMax(numberHeight, stepSize.height());
    // Negative multiples of the step carry a sign that the texts above may
    // not show ("-0.5" on a scale from -1 to 1).
    if (stepMin < 0 && !logScale)
        minNumberWidth = qMax(minNumberWidth, measured(QLatin1Char('-') + majorStepText).width());
    // The texts above stand for the scale, but a number between them can
    // be wider ("-109.5" on a scale from -111 to -109, "180°" beside
    // "181"): every number the scale draws is measured as it is drawn
    // (with its sign, decimals, degree sign, time display and decimal
    // comma), the zero among them, and the band keeps room for the widest
    // and the tallest.
    widestNumberWidth = tallestNumberHeight = 0;
    // Emptied before the marks are made; keepInside() would otherwise move their anchors by an
    // earlier layout's overhang.
    numbersOutside.clear();
    // The zero is asked for whatever showZeroLabel says, so hiding it does not change the band.
    const QList<UvoScaleMark> marks = marksWith(false, true);
    for (const UvoScaleMark &mark : marks) {
        if (mark.text.isEmpty())
            continue;
        const QSize size = measured(mark.text);
        widestNumberWidth = qMax(widestNumberWidth, size.width());
        tallestNumberHeight = qMax(tallestNumberHeight, size.height());
        noteIfOutside(mark, size);
    }
}

// Along the line a horizontal axis' numbers stand centred on their steps,
// and a vertical axis' numbers centred across them, so that the numbers at
// the ends of a scale reach half their size past its ends: off the page
// where no room for arrows keeps the ends in from its edges. There a
// number stands just inside the page instead, and the layout stays as it
// is.
namespace {

// The part of a number `length` long, centred at `at`, that lies before
// `low` (positive) or past `high` (negative); 0 where it lies between.
int overhang(double at, int length, int low, int high)
{
    // With low 0 and high 500, a number 20 long centred at 2 starts at -8 and gives 8; centred at
    // 498 it ends at 507 and gives -7. The result is the distance to add, and low is served first
    // when both sides overhang.
    const int first = int(at) - length / 2;
    if (first < low)
        return low - first;
    const int last = first + length - 1;
    return last > high ? high - last : 0;
}

} // namespace

// Keeps the number's size under its text for keepInside(). Null bounds switch this off. The mark
// must carry its unmoved anchor, so both callers build their marks while numbersOutside is still
// empty.
void UvoAxis5::noteIfOutside(const UvoScaleMark &mark, QSize size)
{
    if (numberBounds.isNull())
        return;
    const bool vertical = options.vertical;
    const int length = vertical ? size.height() : size.width();
    const double at = vertical ? mark.anchor.y : mark.anchor.x;
    if (length > 0
        && overhang(at, length, vertical ? numberBounds.top() : numberBounds.left(),
                    vertical ? numberBounds.bottom() : numberBounds.right())
               != 0)
        numbersOutside.insert(mark.text, size);
}

void UvoAxis5::findNumbersOutside(QPainter *painter)
{
    numbersOutside.clear();
    if (numberBounds.isNull())
        return;
    UvoAxisTextStyle style;
    style.font = options.ScaleFont;
    style.scale = options.scaleFactor;
    style.equation = true;
    const NumberSizes measured(painter, style);
    for (const UvoScaleMark &mark : marksWith(false, true))
        if (!mark.text.isEmpty())
            noteIfOutside(mark, measured(mark.text));
}

// Moves the anchor along the axis only. The overhang is worked out again from the current anchor,
// so the number ends flush with the edge it crossed.
void UvoAxis5::keepInside(UvoScaleMark &mark) const
{
    const auto found = numbersOutside.constFind(mark.text);
    if (found == numbersOutside.constEnd())
        return;
    const bool vertical = options.vertical;
    double &at = vertical ? mark.anchor.y : mark.anchor.x;
    at += overhang(at, vertical ? found->height() : found->width(), vertical ? numberBounds.top() : numberBounds.left(),
                   vertical ? numberBounds.bottom() : numberBounds.right());
}

// Fills three boxes from index 5 for a horizontal or 10 for a vertical axis: line with ticks,
// arrow head, numbers. placeNotations() fills the next two. numberWidth and numberHeight enter
// here, so the numbers must have been measured.
void UvoAxis5::writeAxisBoxes(UvoLayoutBoxes *boxes)
{
    if (!boxes)
        return;
    const int first = options.vertical ? 10 : 5;
    const QPointF s(startPoint.x, startPoint.y);
    const QPointF e(endPoint.x, endPoint.y);
    const QPointF le(lineEnd.x, lineEnd.y);
    const QPointF ls(lineStart.x, lineStart.y);
    const int along = arrowRatioWhole * arrowLength;
    if (!options.vertical) {
        (*boxes)[first] = QRect(QPoint(int(qMin(s.x(), e.x())), int(s.y()) - tickLength),
                                QPoint(int(qMax(s.x(), e.x())), int(s.y()) + tickLength)).normalized();
        (*boxes)[first + 1] = QRect(QPoint(int(le.x()) - along, int(le.y()) - arrowLength),
                                    QPoint(int(le.x()), int(le.y()) + arrowLength)).normalized();
        (*boxes)[first + 2] = QRect(QPoint(int(qMin(ls.x(), le.x())), int(ls.y())),
                                    QPoint(int(qMax(ls.x(), le.x())), int(ls.y()) + numberHeight + tickLength))
                                  .normalized();
    } else {
        (*boxes)[first] = QRect(QPoint(int(s.x()) - tickLength, int(qMin(s.y(), e.y()))),
                                QPoint(int(s.x()) + tickLength, int(qMax(s.y(), e.y())))).normalized();
        (*boxes)[first + 1] = QRect(QPoint(int(le.x()) - arrowLength, int(le.y())),
                                    QPoint(int(le.x()) + arrowLength, int(le.y()) + along)).normalized();
        (*boxes)[first + 2] = QRect(QPoint(int(ls.x()) - numberWidth - tickLength, int(qMin(ls.y(), le.y()))),
                                    QPoint(int(ls.x()), int(qMax(ls.y(), le.y())))).normalized();
    }
}

// Sets band, the depth the axis takes beside its line, and the notation boxes. On a horizontal
// axis with numbers 20 high, across 6 and no mid notation, band is 26 + 6 = 32; if tick, gap and
// tallest number add up to 36, that is taken.
void UvoAxis5::placeNotations(UvoLayoutBoxes *boxes)
{
    const int endW = endNotationSize.width(), endH = endNotationSize.height();
    const int midW = midNotationSize.width(), midH = midNotationSize.height();
    QRect endBox, midBox;
    if (!options.vertical) {
        const int across = qMax(options.BreakHeight, options.AxisPipSize);
        band = int(numberHeight * 1.3 + across + midH);
        // At least the reach of the tallest number below the line.
        if (tallestNumberHeight > 0)
            band = qMax(band, tickLength + scaleGap + tallestNumberHeight);
        endBox = QRect(int(endPoint.x) - endW, int(startPoint.y - endH / 2.0), endW, endH);
        const double midX = lineStart.x + (lineEnd.x - lineStart.x) / 2;
        // Below the numbers, which stand scaleGap beyond the ticks.
        const int reach = qMax(options.BreakHeight, tickLength) + scaleGap;
        midBox = QRect(int(midX - midW / 2.0), int(startPoint.y) + reach + numberHeight, midW, midH);
        notationDistance = reach + numberHeight;
    } else {
        const int reach = qMax(options.BreakHeight, tickLength);
        const int widest = qMax(qMax(minNumberWidth, widestNumberWidth), qMax(numberWidth, maxNumberWidth));
        // The numbers stand scaleGap beyond the ticks.
        band = widest + reach + scaleGap + (options.NotateMidEqn ? midW : midH);
        // The end notation is centred on a vertical line, so half of it reaches over to the
        // numbers' side.
        band = qMax(band, endW / 2);
        endBox = QRect(int(startPoint.x - endW / 2.0), int(endPoint.y), endW, endH);
        const double midY = lineStart.y + (lineEnd.y - lineStart.y) / 2;
        // A plain notation is drawn turned by 90 degrees beside a vertical axis, so width and
        // height change places; an equation stays upright.
        const int boxW = options.NotateMidEqn ? midW : midH;
        const int boxH = options.NotateMidEqn ? midH : midW;
        const int right = int(startPoint.x) - tickLength - scaleGap - numberWidth;
        midBox = QRect(right - boxW, int(midY - boxH / 2.0), boxW, boxH);
        notationDistance = tickLength + scaleGap + (options.NotateMidEqn ? numberHeight : numberWidth);
    }
    midNotationBox = midBox;
    if (boxes) {
        (*boxes)[options.vertical ? 14 : 9] = endBox;
        (*boxes)[options.vertical ? 13 : 8] = midBox;
    }
}

// The offsets are vectors from the point of 0 and cover the whole scale with LargeGrid; the
// fractions follow the stepped ends in either case and are what insideGridClip() tests. All of it
// goes through the mapping, so line and limits must be final.
void UvoAxis5::setGridExtent(double gridStart, double gridEnd)
{
    const double from = options.LargeGrid ? scaleMin : gridStart;
    const double to = options.LargeGrid ? scaleMax : gridEnd;
    const UvoPoint zero = valueToPoint(0);
    gridStartOffset = valueToPoint(from) - zero;
    gridEndOffset = valueToPoint(to) - zero;
    gridStartFraction = valueToFraction(gridStart);
    gridEndFraction = valueToFraction(gridEnd);
}

// Lays the axis out between two points and returns band, the room needed beside the line.
// numberBounds is only read: while it is null, numbers may reach past its ends. A null boxes just
// leaves the boxes unwritten.
int UvoAxis5::layoutScale(UvoPoint start, UvoPoint end, QPainter *painter, const UvoAxisOptions &record,
                          UvoLayoutBoxes *boxes)
{
    // 1. Record and points.
    if (&record != &options)
        options.copyFrom(record);
    startPoint = start;
    endPoint = end;
    if (options.reverseDirection)
        std::swap(startPoint, endPoint);
    lineStart = startPoint;
    lineEnd = endPoint;
    // 2. Range steps 1 to 3.
    takeRecord(options);
    const bool degreeCue = readLimits();
    // 3. Direction.
    setDirection();
    // 4. Equal limits and the broken scale.
    limitRange();
    decideBreak();
    // 5. Notations and the break gap.
    measureNotations(painter);
    // The break gap lies where the break mark is drawn: at the start of a
    // positive range, at the end of a negative one (taking it off the start
    // there would push the line past its given end).
    if (broken) {
        const UvoPoint gap = scaledVector(direction, 6.0 * options.BreakWidth * options.scaleFactor);
        if (scaleMax > 0)
            lineStart = lineStart + gap;
        else
            lineEnd = lineEnd - gap;
    }
    // 6. Range steps 7 to 12.
    settleSteps(true, degreeCue);
    // 10. Grid extent, which tells which steps carry numbers, before the
    // numbers are measured.
    setGridExtent(gridStartValue, gridEndValue);
    // 7. Numbers.
    measureNumbers(painter);
    // 8, 9. Boxes and notations.
    writeAxisBoxes(boxes);
    placeNotations(boxes);
    // 11.
    bothEndsNonZero = std::fabs(stepMax) > 1e-8 && std::fabs(stepMin) > 1e-8;
    return band;
}

namespace {

// The measuring calls share this axis and its state; each lays it out anew and must finish before
// the next begins.
UvoAxis5 &scratchAxis()
{
    static UvoAxis5 axis;
    return axis;
}

} // namespace

// The band is made from text sizes and option values, not from the line's length, so a line of 90
// units will do. It runs upwards, which makes an axis of type 0 vertical.
int UvoAxis5::measureVertical(QPainter *painter, const UvoAxisOptions &record, int)
{
    UvoLayoutBoxes boxes;
    return scratchAxis().layoutScale(UvoPoint(10, 100), UvoPoint(10, 10), painter, record, &boxes);
}

int UvoAxis5::measureHorizontal(QPainter *painter, const UvoAxisOptions &record, int)
{
    UvoLayoutBoxes boxes;
    return scratchAxis().layoutScale(UvoPoint(10, 10), UvoPoint(100, 10), painter, record, &boxes);
}

// ======================================================================
// Drawing

bool UvoAxis5::insideGridClip(double f, double slack) const
{
    // A position past a grid end is refused only where the scale goes beyond zero on that side and
    // is not broken. On 0 to 10.625 with the grid ending at 10 the upper bound is about 0.941, so
    // a value of 10.5, at about 0.988, is dropped.
    return (f >= gridStartFraction - slack || broken || scaleMin >= 0)
           && (f <= gridEndFraction + slack || broken || scaleMax <= 0);
}

// Style 1 keeps the half on the label normal's side, style 2 the other, any other value both. A
// dropped half is a zero vector, so a tick is still drawn as one segment.
void UvoAxis5::tickVectors(UvoPoint &plus, UvoPoint &minus) const
{
    plus = vectorWithLength(labelNormal, tickLength);
    minus = scaledVector(plus, -1);
    if (options.TickStyle == 1)
        minus = UvoPoint(0, 0);
    else if (options.TickStyle == 2)
        plus = UvoPoint(0, 0);
}

// Rounding makes 0.3 over 0.1, which comes out just below 3, count as 3. The cap keeps the
// quotient inside the int range, and 0 means there is no major step.
int UvoAxis5::minorStepsPerMajor(double majorStep) const
{
    return majorStep > 0 ? qMax(1, int(std::lround(qMin(majorStep / minorStepValue, 1e9)))) : 0;
}

QString UvoAxis5::shownValue(const QString &valueText) const
{
    UvoValueText shown;
    shown.setText(valueText);
    shown.showAsTime = options.ShowAsTime;
    shown.use24HourTime = options.Use24HourTime;
    shown.showSeconds = options.ShowSeconds;
    // A step typed with a degree sign keeps it through the sums that make
    // the numbers; the axis writes plain numbers, and a degree scale adds
    // its own sign.
    if (shown.text.endsWith(QChar(0x00B0)))
        shown.text.chop(1);
    return shown.displayText();
}

// The mark added is a grave accent; plain drawing turns it into the degree sign through
// axisDisplayText().
QString UvoAxis5::numberText(const QString &valueText) const
{
    QString text = shownValue(valueText);
    if (scaleKind == 1)
        text += QChar(96);
    return text;
}

QList<UvoScaleMark> UvoAxis5::scaleMarks(bool noNumbers) const
{
    return marksWith(noNumbers, showZeroLabel);
}

UvoPoint UvoAxis5::numberAnchorOffset() const
{
    // Numbers sit on the label normal's side, reversed for a horizontal
    // axis without numberSide. On a vertical axis the numbers stand on the
    // side their alignment reads from: right of the line with numberSide
    // set, else left.
    UvoPoint numberNormal = labelNormal;
    if (!options.vertical) {
        if (!options.numberSide)
            numberNormal = scaledVector(numberNormal, -1);
    } else if ((options.numberSide && numberNormal.x < 0) || (!options.numberSide && numberNormal.x > 0)) {
        numberNormal = scaledVector(numberNormal, -1);
    }
    return vectorWithLength(numberNormal, tickLength + scaleGap);
}

// Gives the first and last pixel the numbers cover across the axis, both included: an anchor row
// of 108 and a tallest number of 14 give 108 to 121. With nothing measured, 1 and 0 form an empty
// span.
std::pair<int, int> UvoAxis5::numbersAcross() const
{
    if (widestNumberWidth <= 0)
        return {1, 0};
    // Placed as drawScale places them: a vertical axis' numbers end (or
    // begin, with numberSide) at their anchor column, a horizontal axis'
    // numbers hang from their anchor row.
    const UvoPoint anchor = lineStart + numberAnchorOffset();
    if (!options.vertical)
        return {int(anchor.y), int(anchor.y) + tallestNumberHeight - 1};
    if (options.numberSide)
        return {int(anchor.x), int(anchor.x) + widestNumberWidth - 1};
    return {int(anchor.x) - widestNumberWidth, int(anchor.x) - 1};
}

// Lists linear steps in rising order, or the positive decades followed by the negative ones. Texts
// are complete, with sign, time display and degree mark, and anchors listed in numbersOutside are
// already moved inside the bounds. On a linear scale a major step that is not above 0 gives an
// empty list.
QList<UvoScaleMark> UvoAxis5::marksWith(bool noNumbers, bool zeroLabel) const
{
    QList<UvoScaleMark> marks;
    const UvoPoint numberOffset = numberAnchorOffset();
    auto add = [&](double v, bool tick, const QString &text, bool shiftAside) {
        if (!tick && text.isEmpty())
            return;
        UvoScaleMark mark;
        mark.value = v;
        mark.point = valueToPoint(v);
        mark.tick = tick;
        mark.text = text;
        const UvoPoint anchor = mark.point + numberOffset;
        mark.anchor = UvoPoint(int(anchor.x), int(anchor.y));
        if (!numbersOutside.isEmpty() && !text.isEmpty())
            keepInside(mark);
        mark.shiftAside = shiftAside;
        marks.append(mark);
    };

    if (!logScale) {
        const double major = axisTextValue(majorStepText);
        if (!(major > 0))
            return marks;
        const double first = std::ceil(stepMin / major);
        // Exact multiples of the step text ("pi/2" steps print as multiples
        // of pi); huge steps are written numerically.
        const bool exact = major < 1e15 && std::fabs(first) < 1e9;
        UvoValueText value;
        if (exact) {
            value.setText(majorStepText);
            // Starts one step early, because the loop adds a step before it uses the text. With a
            // step of 2 and stepMin -3, first is -1, the text starts at -4 and the first pass
            // makes it -2.
            value.multiply(int(first) - 1);
        }
        // A multiple a rounding past the end still counts, but never one a
        // step past it, however small the step beside the numbers (1350 ±
        // 0.001 in steps of 0.0005, where a millionth of 1350 is nearly
        // three steps, and a scale broken off 0 has no grid to clip them).
        const double limit = stepMax + std::min(std::fabs(stepMax) * 1e-6, major * 1e-3);
        double i = first;
        for (int n = 0; n < MaxSteps; ++n, i += 1) {
            // Multiplied out from i instead of summed up, so rounding errors do not pile up along
            // the scale.
            const double v = i * major;
            // Stands before the tests, since a step skipped by continue must still move the text
            // on together with i.
            if (exact)
                value.add(majorStepText);
            if (v > limit)
                break;
            if (!insideGridClip(valueToFraction(v), 0))
                continue;
            const bool atZero = i == 0;
            const bool tick = options.ShowTicks && (!atZero || bothEndsNonZero);
            QString text;
            if (options.ShowScale && (!atZero || zeroLabel) && !noNumbers) {
                text = exact ? value.text : formatNumber(v, 8);
                if (options.absoluteNumbers && v < 0) {
                    if (exact) {
                        UvoValueText positive;
                        positive.setText(text);
                        positive.multiply(-1);
                        text = positive.text;
                    } else {
                        text = formatNumber(-v, 8);
                    }
                }
                text = numberText(text);
            }
            add(v, tick, text, atZero && shiftZeroLabel);
        }
        return marks;
    }

    // Decades.
    const double zeroFraction = valueToFraction(0);
    auto decade = [&](double v, const QString &text) {
        const UvoPoint p = valueToPoint(v);
        // Decades that fall on the zero position get no number; on 2 to 500 that is the 1 at the
        // start of the line.
        const bool numbered =
            options.ShowScale && !noNumbers && p.x != -1 && valueToFraction(v) != zeroFraction;
        add(v, options.ShowTicks, numbered ? text : QString(), false);
    };
    if (posHighDecade >= 0)
        forEachLabelledDecade(posLowDecade, posHighDecade, [&](int j) { decade(decadeValue(j), decadeText(j)); });
    if (negLowDecade >= 0)
        forEachLabelledDecade(negLowDecade, negHighDecade, [&](int j) {
            decade(-decadeValue(j), QLatin1Char('-') + decadeText(j));
        });
    return marks;
}

// Draws the line first, then minor ticks, major ticks with numbers, arrows and notations.
// layoutScale() must have run, as steps and positions are only read here. lineOnly leaves just the
// line with its break mark, in a thin pen; noNumbers drops numbers and notations but keeps ticks
// and arrows.
void UvoAxis5::drawScale(QPainter *painter, bool noNumbers, bool lineOnly)
{
    if (!painter)
        return;
    painter->save();
    breakType = options.BreakType;
    UvoPoint tickPlus, tickMinus;
    tickVectors(tickPlus, tickMinus);
    const UvoPoint halfPlus = scaledVector(tickPlus, 0.5);
    const UvoPoint halfMinus = scaledVector(tickMinus, 0.5);

    UvoAxisTextStyle numberStyle;
    numberStyle.font = options.ScaleFont;
    numberStyle.color = options.ScaleFontColor;
    numberStyle.scale = options.scaleFactor;
    numberStyle.blankUnder = options.BlankUnderScale;
    numberStyle.equation = true;
    // The alignment matches the anchors: beside a vertical axis a text begins or ends at its
    // anchor, under a horizontal one it is centred and hangs from it.
    if (options.vertical) {
        numberStyle.horizontalAlignment = options.numberSide ? 1 : 2;
        numberStyle.verticalAlignment = 128;
    } else {
        numberStyle.horizontalAlignment = 4;
        numberStyle.verticalAlignment = 32;
    }

    QPen linePen = options.AxisPen;
    if (lineOnly) {
        UvoPen thin;
        thin.setColor(QColor(QStringLiteral("snow")));
        thin.setWidthPoints(0.25);
        linePen = thin;
    }
    const QPen minorPen = options.MinorTickPen;
    const QPen majorPen = options.MajorTickPen;

    auto segment = [painter](UvoPoint a, UvoPoint b) {
        painter->drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    };

    drawAxisLine(painter, linePen);

    if (!logScale && !lineOnly && options.ShowTicks) {
        const double minor = axisTextValue(minorStepText);
        const double major = axisTextValue(majorStepText);
        if (minor > 0) {
            painter->setPen(minorPen);
            double i = std::ceil(stepMin / minor);
            if (stepMin < 0)
                i -= 1;
            // At most MaxSteps ticks; the pass itself is bounded too, so
            // positions that are all skipped cannot keep it going.
            int drawn = 0;
            for (int n = 0; n < MaxPasses && drawn < MaxSteps; ++n, i += 1) {
                const double v = i * minor;
                if (v > stepMax)
                    break;
                if (v < stepMin - 1e-9 * qMax(1.0, std::fabs(stepMin)))
                    continue; // below the stepped range: no position on the line
                // A minor tick on a major position is skipped, as the major one is drawn there
                // later with its own pen.
                if (!insideGridClip(valueToFraction(v), 0) || nearMultiple(v, major))
                    continue;
                const UvoPoint p = valueToPoint(v);
                segment(p + halfMinus, p + halfPlus);
                ++drawn;
            }
        }
    } else if (logScale && !lineOnly && options.ShowTicks) {
        // Minor ticks at k times each decade.
        painter->setPen(minorPen);
        auto minorTick = [&](double v) {
            const UvoPoint p = valueToPoint(v);
            segment(p + halfMinus, p + halfPlus);
        };
        if (posLowDecade >= 0)
            forEachDecadeMultiple(posLowDecade, posHighDecade, 1, stepMax, minorTick);
        if (negLowDecade >= 0)
            forEachDecadeMultiple(negLowDecade, negHighDecade, 1, std::fabs(stepMin),
                                  [&](double v) { minorTick(-v); });
    }

    // Major ticks (or decade ticks) and the numbers.
    if (!lineOnly) {
        const QList<UvoScaleMark> marks = scaleMarks(noNumbers);
        for (const UvoScaleMark &mark : marks) {
            if (mark.tick) {
                painter->setPen(majorPen);
                segment(mark.point + tickMinus, mark.point + tickPlus);
            }
            if (!mark.text.isEmpty()) {
                QPointF at(mark.anchor.x, mark.anchor.y);
                if (mark.shiftAside)
                    at.rx() -= axisText(painter, mark.text, numberStyle).width();
                axisText(painter, mark.text, numberStyle, &at);
            }
        }
    }

    // Arrows.
    const bool anchored = options.anchorAtZero || options.AllowBreakScale;
    const bool arrowsAllowed = options.ShowAxis && options.ExpandScaleForArrows && !lineOnly;
    if (arrowsAllowed) {
        UvoArrowMark1 arrow;
        arrow.setPen(options.AxisPen);
        arrow.setFill(options.AxisPen.color(), 255);
        const int size = int(options.ArrowSize * options.scaleFactor);
        if ((scaleMax > 0 || !anchored) && options.ShowPositiveArrow)
            arrow.draw(painter, lineEnd, lineStart, options.ArrowType, size, false);
        if ((scaleMin < 0 || !anchored) && options.ShowNegativeArrow)
            arrow.draw(painter, lineStart, lineEnd, options.ArrowType, size, false);
    }

    if (!noNumbers && !lineOnly)
        drawNotations(painter);
    painter->restore();
}

void UvoAxis5::drawAxisLine(QPainter *painter, const QPen &pen)
{
    if (!options.ShowAxis)
        return;
    drawBreakMarks(painter, pen);
    painter->setPen(pen);
    painter->drawLine(QPointF(lineStart.x, lineStart.y), QPointF(lineEnd.x, lineEnd.y));
}

// The end notation goes beyond the line, the mid notation beside the numbers. Size and box of the
// mid notation come from the layout, so one measured as empty there is not drawn.
void UvoAxis5::drawNotations(QPainter *painter)
{
    if (!painter)
        return;
    // End notation.
    const QString endText = endNotationText();
    if (!endText.isEmpty()) {
        const UvoAxisTextStyle style = endNotationStyle();
        const QSize size = axisText(painter, endText, style);
        // The text begins at its point, so with the normal pointing left, half its width centres
        // it on a vertical line. Beside a horizontal line the point is a baseline, which a quarter
        // of the height lowers.
        const UvoPoint side = options.vertical ? vectorWithLength(normal, size.width() / 2.0)
                                               : vectorWithLength(normal, size.height() / 4.0);
        UvoPoint at;
        if (stepMax > 0) {
            const double along = standardGap + (options.vertical ? size.height() / 4.0 : 0.0);
            at = lineEnd + vectorWithLength(direction, along) + side;
        } else {
            at = lineStart - vectorWithLength(direction, standardGap);
        }
        const QPointF p(at.x, at.y);
        axisText(painter, endText, style, &p);
    }
    // Mid notation.
    if (midNotationSize.height() > 0 && !options.NotateMid.isEmpty()) {
        UvoAxisTextStyle style = midNotationStyle();
        const QString text = options.NotateMid;
        if (!options.NotateMidEqn) {
            if (!options.vertical) {
                style.horizontalAlignment = 4;
                style.verticalAlignment = 32;
                const QPointF p(midNotationBox.left() + midNotationBox.width() / 2.0, midNotationBox.top());
                axisText(painter, text, style, &p);
            } else {
                painter->save();
                // Turning by -90 degrees about the box centre makes the text read upwards. Local x
                // then points up the page, so -height / 2 is the box's lower edge, where the text
                // starts; local y points right and places the baseline. The inner save and restore
                // keep the turn to this text.
                painter->translate(QPointF(midNotationBox.center()) + QPointF(0.5, 0.5));
                painter->rotate(-90);
                const QPointF p(-midNotationBox.height() / 2.0, 0.2 * midNotationBox.width());
                axisText(painter, text, style, &p);
                painter->restore();
            }
        } else {
            UvoPoint half = scaledVector(lineEnd - lineStart, 0.5);
            if (options.vertical)
                half = vectorWithLength(half, vectorLength(half) + midNotationSize.height() / 2.0);
            const UvoPoint side = vectorWithLength(normal, notationDistance);
            const UvoPoint at = lineStart + half + (options.notationSide ? side : scaledVector(side, -1));
            const QPointF p(at.x, at.y);
            axisText(painter, text, style, &p);
        }
    }
}

// a and b are offsets from a point on the axis to the two ends of its grid line, so the same pair
// serves each value. Minor lines come first and major lines over them. Steps and grid fractions
// are taken from the layout.
void UvoAxis5::drawGridLines(QPainter *painter, const QPen &minorPen, const QPen &majorPen, UvoPoint a,
                             UvoPoint b)
{
    if (!painter)
        return;
    breakType = options.BreakType;
    // The typed text is asked, because chooseScaleSteps() replaces a typed minor step of 0 by the
    // major text, and the zero would no longer show in minorStepText.
    const bool minorOff = stepTextIsZero(options.Minor);
    const bool majorOff = stepTextIsZero(options.Major);
    painter->save();
    auto gridLine = [&](double v, double slack) {
        if (!insideGridClip(valueToFraction(v), slack))
            return;
        const UvoPoint p = valueToPoint(v);
        const UvoPoint u = p + a, w = p + b;
        painter->drawLine(QPointF(u.x, u.y), QPointF(w.x, w.y));
    };
    if (!logScale) {
        const double majorStep = axisTextValue(majorStepText);
        if (minorStepValue > 0 && !minorOff) {
            painter->setPen(minorPen);
            // The slack keeps a line at the very end of the grid from being lost to rounding.
            forEachMinorGridValue(majorStep, [&](double v) { gridLine(v, 1e-6); });
        }
        if (majorStep > 0) {
            painter->setPen(majorPen);
            double i = std::ceil(stepMin / majorStep);
            for (int n = 0; n < MaxGridLines; ++n, i += 1) {
                const double v = i * majorStep;
                if (v > stepMax)
                    break;
                gridLine(v, 1e-6);
            }
        }
    } else {
        if (!minorOff) {
            painter->setPen(minorPen);
            // Multiples start at 2, because the decades themselves are drawn below with the major
            // pen.
            if (posLowDecade >= 0)
                forEachDecadeMultiple(posLowDecade, posHighDecade, 2, stepMax, [&](double v) { gridLine(v, 0); });
            if (negLowDecade >= 0)
                forEachDecadeMultiple(negLowDecade, negHighDecade, 2, std::fabs(stepMin),
                                      [&](double v) { gridLine(-v, 0); });
        }
        painter->setPen(majorPen);
        if (posHighDecade >= 0 && (!majorOff || options.ShowZero))
            forEachLabelledDecade(posLowDecade, posHighDecade, [&](int j) { gridLine(decadeValue(j), 0); });
        if (negLowDecade >= 0 && !majorOff)
            forEachLabelledDecade(negLowDecade, negHighDecade, [&](int j) { gridLine(-decadeValue(j), 0); });
    }
    painter->restore();
}
