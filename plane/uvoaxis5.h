#pragma once
// One axis of the coordinate plane: its range, tick steps, mapping between
// values and screen points, its layout between two screen points and its
// drawing. The plane owns its axes and reaches them by pointer.
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

#include "foundation/uvopoint.h"
#include "function/planemapping.h"
#include "plane/uvoaxisoptions.h"

class QPainter;
class QPen;
struct UvoAxisTextStyle;

// One major step of a scale as the axis draws it: the tick and the number.
struct UvoScaleMark
{
    double value = 0;
    UvoPoint point;          // on the line
    bool tick = false;       // a full tick stands here
    QString text;            // the number as keystroke text; empty: none
    UvoPoint anchor;         // where the number is placed (its alignment point)
    bool shiftAside = false; // the number is moved left by its own width
};

// Boxes that a plane layout fills: the axis strips, number strips, arrows,
// notations (5 to 14), the origin mark (2) and the plot (15).
struct UvoLayoutBoxes
{
    static constexpr int Count = 17;
    QRect rect[Count];
    QRect &operator[](int i) { return rect[i]; }
    const QRect &operator[](int i) const { return rect[i]; }
};

// Powers of ten the logarithmic scales label, indexed -1 (1e-7) to 17
// (the 1e19 end marker). Indices outside are held at the nearest end.
double decadeValue(int index);
QString decadeText(int index);

// Whether a record's fixed step text reads as zero (an unreadable text does
// not count as zero).
bool stepTextIsZero(const QString &text);
// Whether v lies within rounding of a multiple of a positive step.
bool nearMultiple(double v, double step);

class UvoAxis5
{
public:
    UvoAxis5();
    virtual ~UvoAxis5();

    // ---- virtual operations ----
    virtual UvoAxis5 &copyFrom(const UvoAxis5 &other);
    // Full layout from start to end (screen pixels); returns the label band.
    virtual int layoutScale(UvoPoint start, UvoPoint end, QPainter *painter,
                            const UvoAxisOptions &record, UvoLayoutBoxes *boxes);
    // Range preparation only, so that mapping queries work before a layout.
    virtual void setupFromOptions(const UvoAxisOptions &record);
    virtual void orientLabels();
    virtual int measureVertical(QPainter *painter, const UvoAxisOptions &record, int length);
    virtual int measureHorizontal(QPainter *painter, const UvoAxisOptions &record, int length);
    virtual void drawGridLines(QPainter *painter, const QPen &minorPen, const QPen &majorPen,
                               UvoPoint a, UvoPoint b);
    virtual void drawScale(QPainter *painter, bool noNumbers, bool lineOnly);
    virtual void placeNotations(UvoLayoutBoxes *boxes);
    virtual void measureNotations(QPainter *painter);

    // ---- mapping ----
    UvoPoint valueToPoint(double value) const;
    // How a linear scale maps values (valueToPoint on a linear scale).
    UvoAxisLine linearLine() const;
    double valueToFraction(double value) const;
    double pointToValue(double x, double y) const;
    double unitLength() const;
    double scaleMeasure(QPainter *painter) const;
    void fitToScaleMeasurement(QPainter *painter, double measurement, bool keepRectangle,
                               int &shift, int &crossingShift);
    void chooseScaleSteps(bool degrees);
    void drawBreakMarks(QPainter *painter, const QPen &pen);
    // The line from lineStart to lineEnd with its break marks, when the
    // axis is shown.
    void drawAxisLine(QPainter *painter, const QPen &pen);
    void drawNotations(QPainter *painter);
    // The major ticks and numbers (decades on a logarithmic scale) that
    // drawScale draws, in drawing order.
    QList<UvoScaleMark> scaleMarks(bool noNumbers) const;

    // Most steps any tick, number, label or grid loop takes.
    static constexpr int MaxSteps = 200;
    // Most lines one grid loop draws.
    static constexpr int MaxGridLines = 1000;
    // Most positions one tick pass looks at.
    static constexpr int MaxPasses = 10000;

    // ---- state ----
    UvoAxisOptions options;
    UvoPoint startPoint, endPoint;
    UvoPoint lineStart, lineEnd;
    UvoPoint breakPoint;
    UvoPoint direction, normal, labelNormal;
    double textMin = 0, textMax = 0;
    double scaleMin = 0, scaleMax = 0;
    double stepMin = 0, stepMax = 0;
    double signedMin = 0;
    bool logScale = false;
    bool broken = false;
    int scaleKind = 2;
    QString majorStepText, minorStepText;
    QString maxText, minText;
    double minorStepValue = 0;
    int firstMinorIndex = 0, lastMinorIndex = 0;
    int posHighDecade = -1, posLowDecade = -1, negHighDecade = -1, negLowDecade = -1;
    double posLowExponent = 1.0, posHighExponent = 1.0, negLowExponent = 1.0, negHighExponent = 1.0;
    UvoPoint gridStartOffset, gridEndOffset;
    double gridStartFraction = 0, gridEndFraction = 0;
    int breakType = 0;
    bool showZeroLabel = false;
    bool bothEndsNonZero = false;
    bool shiftZeroLabel = false;
    int tickLength = 0, arrowLength = 0, standardGap = 0, scaleGap = 0;
    int arrowRatioWhole = 0;
    int numberWidth = -1, numberHeight = -1;
    int maxNumberWidth = -1, minNumberWidth = -1;
    // The widest and the tallest of the numbers the scale draws; the band
    // keeps room for them.
    int widestNumberWidth = -1, tallestNumberHeight = -1;
    // The first and the last column (a vertical axis) or row (a horizontal
    // one) that the widest and the tallest number take across the line as
    // it stands; first beyond last where the scale draws no number.
    std::pair<int, int> numbersAcross() const;
    // The page the numbers stay on, given by the plane's layout (null: no
    // bound): a number that would leave it where it stands centred on its
    // step, the number at an end of the scale, stands inside it instead.
    QRect numberBounds;
    QSize endNotationSize{-1, -1}, midNotationSize{-1, -1};
    int notationDistance = 0;
    QRect midNotationBox;
    int band = 0;

protected:
    // Fraction of a value along the line; off is -1 or 1 for values beyond
    // the start or the end of the scale.
    double fractionOf(double value, int &off) const;
    // The signed logarithmic scale's span in decades (total) and the
    // fraction where its negative part ends (zero); false when the span is
    // empty.
    bool logSplit(double &total, double &zero) const;
    // Range steps of the layout shared by setupFromOptions and layoutScale.
    void takeRecord(const UvoAxisOptions &record);
    bool readLimits(); // returns the degree cue
    void limitRange();
    void decideBreak();
    void includeZero(bool needAnchor);
    void findDecades();
    void roundToSteps(double &gridStart, double &gridEnd);
    void expandForArrows();
    void findExponents();
    // Range steps from zero inclusion to the exponents: the steps, decades,
    // rounded limits (the grid extent into gridStartValue and gridEndValue)
    // and the room for arrows.
    void settleSteps(bool needAnchor, bool degreeCue);
    void setDirection();
    void measureNumbers(QPainter *painter);
    void writeAxisBoxes(UvoLayoutBoxes *boxes);
    void setGridExtent(double gridStart, double gridEnd);
    // The notation text the end shows now (the alternative one in the
    // alternative-notation mode).
    QString endNotationText() const;
    UvoAxisTextStyle endNotationStyle() const;
    UvoAxisTextStyle midNotationStyle() const;
    // Whether a step value at fraction f lies inside the grid extent.
    bool insideGridClip(double fraction, double slack) const;
    // The marks of scaleMarks, with the number at zero written when
    // zeroLabel is set; the one place that makes the numbers' texts, for
    // measuring them and for drawing them.
    QList<UvoScaleMark> marksWith(bool noNumbers, bool zeroLabel) const;
    // Where a number's anchor stands from its step's point on the line.
    UvoPoint numberAnchorOffset() const;
    // Notes the number of the mark, of the given size, when centred on its
    // step it leaves numberBounds along the line.
    void noteIfOutside(const UvoScaleMark &mark, QSize size);
    // The numbers that leave numberBounds, noted afresh for the scale as it
    // stands (after a fit to a scale measurement).
    void findNumbersOutside(QPainter *painter);
    // Moves the mark's number along the line into numberBounds where it
    // was noted to leave them.
    void keepInside(UvoScaleMark &mark) const;
    // A value text as the scale shows it (as a clock time when asked).
    QString shownValue(const QString &valueText) const;
    // Number text of a value as the scale writes it.
    QString numberText(const QString &valueText) const;
    void tickVectors(UvoPoint &plus, UvoPoint &minus) const;
    // How many minor steps one major step spans; 0 without major lines.
    int minorStepsPerMajor(double majorStep) const;
    // Calls line(value) for each minor grid step from firstMinorIndex to
    // lastMinorIndex (at most MaxGridLines of them, counted with the ones
    // passed over) but 0 and those a major line covers: minor lines give way
    // to major lines, and without major lines every minor line is drawn.
    template <typename Line>
    void forEachMinorGridValue(double majorStep, Line line) const
    {
        const int every = minorStepsPerMajor(majorStep);
        int drawn = 0;
        for (int i = firstMinorIndex; i <= lastMinorIndex && drawn < MaxGridLines; ++i, ++drawn)
            if (i != 0 && (every == 0 || i % every != 0))
                line(i * minorStepValue);
    }

    double gridStartValue = 0, gridEndValue = 0;
    // The sizes of the numbers that leave numberBounds where they stand
    // centred on their steps, by text.
    QHash<QString, QSize> numbersOutside;
};
