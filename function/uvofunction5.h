#pragma once
// A graphed function: its text, compiled sections, samples, points of
// interest and drawing. The replot runs the stages outlined in
// function/README.md: sample; close in on breaks; list the points; break the
// curve at listed poles; finish.
#include "foundation/uvopoint.h"
#include "function/breakrecord.h"
#include "function/evaluator.h"
#include "function/uvodomain.h"
#include "function/uvoexec.h"
#include "function/uvofunctioncomponents.h"
#include "function/uvooptionfunction4.h"
#include "function/uvopointofinterest.h"
#include "function/uvosamplebuffer.h"

#include <QPointF>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <vector>

class UvoConstantSet;
class UvoPlaneMapping;
struct UvoAxisView;
// Sampling and drawing.
class QPainter;
class UvoPointMark1;
struct UvoCurveMark;
struct UvoImplicitGrid;

// One graphed function or relation of a graph page: its texts and style, the
// split of its text into components, its compiled sections, the samples
// drawn from them, its points of interest and its domain. The page holds
// its functions by value, so a copy is complete and its cursors
// (currentCode, currentSamples) point into its own sections and buffers.
//
// GUI thread only.
class UvoFunction5
{
public:
    // Screen points of the drawing buffer.
    static constexpr int polylineCapacity = 1610;
    // Longer function texts are kept but not compiled (the equation
    // engine leaves texts of the same length unparsed).
    static constexpr int MaximumCompiledLength = 3000;

    UvoFunction5();
    explicit UvoFunction5(UvoPlaneMapping *plane);
    UvoFunction5(const UvoFunction5 &other);
    virtual UvoFunction5 &operator=(const UvoFunction5 &other);
    virtual ~UvoFunction5();

    // Stores the index in the options' styleIndex.
    virtual void setStyleIndex(int index);

    // The evaluator expression text of the function with the slider
    // constants replaced by their values.
    QString expressionText(UvoConstantSet *constants) const;
    // For the constant opcodes 7 to 11: whether that constant is used by the
    // text or the point step; for any other opcode whether any is.
    bool usesConstant(int opcode) const;
    // The function kind (UvoFunctionKind) of the components.
    int kind() const { return components.kind(); }

    // --- Compile ---------------------------------------------------------
    // Turns the typed text into components, compiled sections, relation
    // sides, denominator and parameter range; afterwards compiled tells
    // whether the function can be drawn. When nothing the compile reads has
    // changed since the last one (the text, the angle system, the list
    // separator, the constant set and, for a text that uses constants,
    // their values), the result of the last compile is kept and only the
    // cursors and range are set as a compile leaves them. A compile that
    // could not reach the algebra program is kept only while the program is
    // unavailable for now (see UvoAlgebraBridge::isUnavailableForNow).
    //
    // A line the compile names as having no value wherever it is probed is
    // looked at again when it is compiled in another view: should the
    // view's samples find a value, it is compiled anew and drawn.
    void compile();
    // Why the last compile's text cannot be read or draws nothing
    // (UvoFunctionTextCheck::problem), worked out once a compile; empty
    // when it reads.
    const QString &compileProblem() const { return compiledProblem; }
    // Why a function that reads is not drawn in the present view: points
    // mode asks for more points than a replot draws
    // (UvoFunctionTextCheck::tooManyPoints); empty when it is drawn.
    QString drawProblem() const;
    // Makes the next compile a full one.
    void forgetCompile() { compiledInputs.clear(); }
    // Makes a section current (see the data members below).
    void selectSection(int index, bool setSamples);
    // Rewrites a relation on the modulus of a complex number in z into one
    // in x and y, and sets convertedFromComplex, when the algebra program
    // can convert it; otherwise leaves the text alone.
    void convertComplexRelation(QString &text);

    // Cuts the typed text into components and sets the form flags.
    void splitIntoComponents();
    // Tokenizes every component once for the use flags.
    void scanComponentTokens();

    // Computes the default range of the function's kind, reads the typed
    // restriction over it, stores the result in the function and returns
    // it. applyPair keeps the two values in their written order.
    UvoDomain applyDomain(const QString &text);
    UvoDomain applyPair(const QString &text);

    // --- Token arrays ----------------------------------------------------
    // Sets form flags from the variables and renames them so that the
    // evaluator always computes a second value from a first.
    void classifyVariables(UvoExecArray &tokens);
    // Sets the explicit and slope-field forms and relation; returns the
    // index of the first relation instruction, or -1.
    int findRelation(UvoExecArray &tokens);
    // Rewrites the runs f*(x), f*(y) and f*(angle) into y, x and r.
    void replaceFunctionNotation(UvoExecArray &tokens);
    // The first "=" gets the opcode compiledRelation.
    void restoreRelation(UvoExecArray &tokens);

    // Tokenizes an evaluator expression text, collecting the use flags.
    void tokenize(const QString &expression, UvoExecArray &out);
    // Compiles infix instructions to postfix; false when they cannot be
    // compiled (the array is then empty).
    bool infixToPostfix(UvoExecArray &code, bool swapXY);
    // Compiles the sides of the relation into leftSide and rightSide.
    bool compileRelation(UvoExecArray &tokens, QString &leftText, QString &rightText);
    void addImplicitLeftSide(UvoExecArray &tokens);
    void expandCis(UvoExecArray &tokens);

    // --- Evaluation ------------------------------------------------------
    // (x, value of currentCode); pass UvoNoValue as y for one variable.
    UvoPoint evaluate(double x, double y) const;
    // The formula's own value at x (one variable), before any restriction
    // on the line's values leaves it out.
    double formulaValue(double x) const;
    // evaluate(x, UvoNoValue).y into each sample's y, from its x.
    void evaluateAt(UvoCurveSample *samples, qsizetype count) const;
    // The value of currentCode at x (one variable) with the bound on its
    // rounding (UvoEvaluator::evaluateRounded); no value where a
    // restriction on the line's values leaves the point out.
    UvoEvaluator::Rounded evaluateRounded(double x) const;
    double derivativeAt(double x) const;
    double secondDerivativeAt(double x) const;
    // Angle units per radian of the plane (1 without a plane).
    double angleUnitsPerRadian() const;

    // --- Data ------------------------------------------------------------
    UvoSampleBuffer *currentSamples = nullptr;
    UvoFunctionComponents components;
    std::array<QPointF, polylineCapacity> polyline{};
    double sampleStep = 0.0001;
    UvoOptionFunction4 options;
    QVector<UvoPointOfInterest> pointsOfInterest;
    // The breaks the sampling found and the poles the point search could
    // not list (breakrecord.h): the stages after the sampling read them by
    // place.
    UvoBreaks breaks;
    QVector<UvoPointOfInterest> markedPoints;
    bool signBranches = false;
    bool hitFirstDerivative = false;
    bool hitSecondDerivative = false;
    UvoPlaneMapping *plane = nullptr;
    // Sections and sample buffers are plain vectors (not implicitly shared)
    // because currentCode and currentSamples point into them: re-point the
    // cursors (selectSection) after adding to either.
    std::vector<UvoSampleBuffer> sampledSections;
    std::vector<UvoExecArray> sections;
    UvoExecArray leftSide;
    UvoExecArray rightSide;
    UvoExecArray denominatorCode;
    const UvoExecArray *currentCode = nullptr;
    int currentSection = -1;
    int relation = UvoOp::Equals;
    // The domain; its members are the function's range fields: valid,
    // start (rangeStart), end (rangeEnd), their texts and kinds, the
    // restricted variable, and excludesValue/excludedValue (hasHole,
    // holeValue).
    UvoDomain domain;
    double drawnStart = 0.0;
    double drawnEnd = 0.0;
    bool compiled = false;
    bool usesConstants = false;
    bool usesA = false, usesB = false, usesC = false, usesD = false, usesM = false;
    bool usesTrig = false;
    bool usesSign = false;
    bool convertedFromComplex = false;
    // Set only on the four boundary half-planes that the graph page appends
    // after its own functions while it shades inequalities; never saved.
    bool automaticBoundary = false;
    int compiledRelation = UvoOp::Equals;
    double secondStep1 = 1e-6;
    double secondStep2 = 2e-6;
    double secondDenominator = 1e-12;

    // Names of the range fields.
    double rangeStart() const { return domain.start; }
    double rangeEnd() const { return domain.end; }
    int startKind() const { return domain.startKind; }
    int endKind() const { return domain.endKind; }
    bool hasHole() const { return domain.excludesValue; }
    double holeValue() const { return domain.excludedValue; }

    // How a line takes the restriction typed for it. One on the variable the
    // line is drawn along (x of y = f(x) and of a relation in x and y, y of
    // x = g(y), the angle of r = f(angle), r of angle = f(r), t of a
    // parametric curve) or an interval is its range, the domain above. One
    // on a coordinate of its points (y of y = f(x), x of x = g(y), x, y or r
    // of a polar curve, x or y of a parametric one) keeps the range as
    // without a restriction and holds the values: where a value's point
    // fails the restriction, the line has no value (valueRestriction). One
    // on a variable the line does not have (t of y = f(x)) makes the line
    // one that cannot be read.
    enum class RestrictionUse { Range, Values, Refused };
    static RestrictionUse restrictionUseOf(int kind, int variable);
    RestrictionUse restrictionUse = RestrictionUse::Range;
    // The typed restriction where it is not the range (Values, Refused).
    UvoDomain valueRestriction;
    // Whether a value of the current section, at the parameter, lies where
    // a restriction on values holds. True for any other restriction, and
    // for a section that gives no point's coordinate (a relation's sides).
    bool valueWithinRestriction(double parameter, double value) const;
    // Whether a value of the restricted variable lies where a restriction
    // on values holds: within its range, its open ends left out, and not
    // the value it leaves out.
    static bool valueWithinRestriction(const UvoDomain &restriction, double value);
    // Whether the typed restriction leaves the parameter of a section in
    // (x of y = f(x), y of x = g(y), the angle of r = f(angle), r of
    // angle = f(r), t of a parametric curve): within its range, its open
    // ends left out, and not the value it leaves out. True without a
    // restriction on the parameter; false for one that cannot be taken.
    bool parameterWithinRestriction(double parameter) const;
    // The value of the current section at the parameter as the page states
    // it (points of interest, tables, values at an x, tangents, integrals,
    // crossings): none where the typed restriction leaves the parameter
    // out. evaluate gives the formula's value there, as the drawing reads
    // it up to an open end.
    double statedValue(double parameter) const;
    // Whether the typed restriction leaves the parameter out, or it lies
    // within `within` of a place left out at the edge of the range (an open
    // end, the value left out): a search that closes in on such a place to
    // its last digits has found no point of the function. A parameter
    // within `within` beyond a closed end is kept.
    bool parameterLeftOut(double parameter, double within) const;
    // Whether the parameter lies beyond the typed range's ends by more than
    // `within`. An end itself, open or closed, is not beyond: a pole at the
    // open end of 1/(x-2) for x < 2 is the line's, one at 2 for x < 0.5 is
    // none of its.
    bool beyondRange(double parameter, double within) const;

    // ===== Sampling, implicit tracing, drawing and decorations ============
    // Defined in sampling.cpp, implicittrace.cpp, drawing.cpp,
    // decorations.cpp and relationdrawing.cpp.

    // --- Sampling --------------------------------------------------------
    // Recalculation after compile: drawn range, samples of every section,
    // points of interest, cartesian samples. The argument is not used.
    void replot(int unused = 0);
    // Drops points of interest and samples and samples every section again.
    void resample();
    // Picks the sampler of the function kind for the current section.
    void sampleSection();
    // Appends an empty buffer for the current section and makes it current.
    void newSampleBuffer();
    // y = f(x) along x, or x = f(y) along y.
    void sampleExplicit(bool alongX);
    void samplePolar();
    void sampleParametric();
    void sampleComplexRoots();
    void sampleSlopeField();
    void sampleVectors(bool polar);
    // The parameter values of an explicit section along the x (or y) axis.
    void fillParameterGrid(UvoSampleBuffer &buffer, double start, double end, bool alongX);
    // Where an explicit, polar or parametric section's domain ends between
    // two samples, the end is found and the section sampled toward it
    // (domainends.cpp).
    void closeInOnDomainEnds();
    void refineSamples();
    void refineSamplesKeepingPoints();
    void refineViewEdges();
    void refineJumps();
    // Where a pole lies between two samples inside the view, each side is
    // sampled toward it up to the view's edge and broken beyond it.
    struct UvoPoleStretch
    {
        int after = 0;            // the sample after the pole
        double from = 0.0, to = 0.0; // a stretch around the pole
    };
    void closeInOnPoles(const QVector<UvoPoleStretch> &poles, const std::function<double(double)> &looked = {});
    // A pole the point search lists between two samples the curve joins
    // (one that swings past it within a step of the samples, x*e^(1/x) in
    // a wide view) breaks the curve there as the sampling's own do.
    void breakAtListedPoles();
    // Each side of a listed pole that comes into the view between samples
    // beyond it is drawn down to the edge beside the pole.
    void reachEdgesBesideListedPoles();
    // A dip or a peak that comes into the view between two samples beyond
    // the same edge, narrower than their step, is drawn through its listed
    // turning point from edge to edge, with the jumps it holds.
    void reachListedExtremes(const UvoAxisView &along, const UvoAxisView &values);
    // Where a steep stretch of an explicit section crosses the view between
    // samples, or has one sample inside it, samples are put where it meets
    // the view's edges, so that it is drawn across the view.
    void closeInOnSteepCrossings();
    // Polar and x-of-y samples become plane points.
    void toCartesianSamples();
    void computeDrawnRange(int unused = 0);
    // Draws one member per step of the family constant of the page's
    // constant set (or the function once when none is selected), then puts
    // the constant back to its base value.
    void drawFamily(QPainter *painter, QVector<UvoCurveMark> *marks, int unused, double fade,
                    bool graded, double scale, bool hairline);
    // Points mode: step = |point step| (1 when 0); value to its multiple.
    void roundToPointStep(double *value, double *step) const;
    // A place of points mode a step's rounding away from an end of the
    // typed range is that end (0.2 steps reach 3 as 3.0000000000000004).
    double onTypedEnd(double place, double step) const;
    // The absolute point step typed for points mode; 1 when it reads as 0
    // or cannot be read.
    double pointStep() const;
    // Whether the function is a curve drawn as points: its samples on the
    // multiples of the step are all it draws and lists (no asymptote,
    // hole, jump, end or intercept, and no circle or riser).
    bool drawnAsPoints() const;
    // Points mode: more multiples of the step in the view (within the
    // range) than a replot draws, pointsModeLimit (sampling.cpp); then
    // none is drawn or listed, and drawProblem says why.
    bool tooManyPoints() const;

    // --- Implicit relations (150 by 150 cells) ---------------------------
    static constexpr int implicitCells = 150;
    void sampleImplicit(double xLow, double xHigh, double yLow, double yHigh);
    void traceImplicitCell(double x, double y, int entrySide, bool otherWay);
    void cellCornerValues(double x0, double x1, double y0, double y1);
    bool cellEdgeCrossings(double x0, double x1, double y0, double y1, int entrySide);
    // The crossing on a cell edge from a (difference da) to b (difference
    // db), to a ten-thousandth of the edge; the edge runs along x at
    // y = across, or along y at x = across.
    double bisectCellEdge(double a, double da, double b, double db, double across, bool alongX);
    // Points of the curve between two traced points, put in while the
    // middle of a chord strays from the curve (at most depth 5).
    void addChordPoints(const UvoPoint &from, const UvoPoint &to, int depth);
    // left side minus right side at (x, y).
    double relationDifference(double x, double y);
    // Scratch state of one scan; null outside sampleImplicit.
    UvoImplicitGrid *implicitGrid = nullptr;

    // --- Drawing ---------------------------------------------------------
    // Marks (end circles, jump connectors) are appended to marks for the
    // page to draw after all functions; marks may be null.
    void draw(QPainter *painter, QVector<UvoCurveMark> *marks, int alpha, double widthPoints,
              double scale, bool hairline);
    void drawSection(QPainter *painter, QVector<UvoCurveMark> *marks, int alpha, double widthPoints,
                     bool firstBuffer, double scale, bool hairline);
    void drawCurve(QPainter *painter, QVector<UvoCurveMark> *marks, UvoPen *pen, int alpha,
                   double widthPoints, double scale);
    void drawPolylineBuffer(QPainter *painter, UvoPen *pen, int count, double scale);
    // 1 the value at the jump belongs to the right part, 0 to the left,
    // -1 undecided.
    int jumpSide(const UvoCurveSample &left, const UvoCurveSample &right);

    // --- Decorations -----------------------------------------------------
    void drawContinuationArrow(QPainter *painter, UvoPoint p, UvoPoint q, bool towardsLow,
                               int alpha, double widthPoints, double scale);
    void drawOutOfRangeArrows(QPainter *painter, int alpha, double widthPoints, double scale);
    void drawFirstDerivative(QPainter *painter, double scale);
    void drawSecondDerivative(QPainter *painter, double scale);
    void drawDiscontinuitiesAndAsymptotes(QPainter *painter, UvoPen *pen, int alpha, double scale);

    // --- Relations, points and vectors, complex numbers, slope fields ----
    void drawImplicit(QPainter *painter, UvoPen *pen, int alpha, double widthPoints, double scale);
    void drawVectors(QPainter *painter, UvoPen *pen, int alpha, double widthPoints, double scale,
                     bool polar);
    void drawComplexPoints(QPainter *painter, UvoPen *pen, int alpha, double widthPoints,
                           double scale);
    void drawSlopeField(QPainter *painter, UvoPen *pen, int alpha, double widthPoints,
                        double scale);

    // --- Points of interest, called by replot and resample ---------------
    // Defined with the points-of-interest code.
    void findPointDiscontinuities();
    void classifyDiscontinuities();
    void findAllPointsOfInterest();
    void finishPointsOfInterest();
    // ===== end of sampling and drawing ===================================

    // ===== Points of interest, point queries, hit testing, table texts ====
    // Defined in pointsofinterest.cpp, intersections.cpp, hittest.cpp and
    // tablevalues.cpp.

    // --- Points of interest ----------------------------------------------
    // The finder of the current section (with its sample buffer): producers
    // by kind, then refinement of every point they added.
    void findPointsOfInterest();
    void findCurvePointsOfInterest();
    // One point per sample of points, vectors and complex numbers.
    void addSamplePoints();
    void addSlopePoints();
    // Move the point at index onto the curve feature; a refinement that does
    // not converge turns the point into type 5 (none found).
    void refineIntercept(int index, double target);
    void refineTurningPoint(int index, double target);
    // `fromTurn`: the candidate is a turn of the slope the turning search
    // found no change of sign at, where a level bend may lie.
    void refineInflection(int index, double target, bool fromTurn = false);
    // Whether the value grows without bound towards a refined vertical
    // asymptote point from at least one side.
    bool isPoleAt(const UvoPointOfInterest &p);
    // Whether the value grows without bound towards end from its side
    // (-1 from the left, 1 from the right), looked at from width away.
    bool growsWithoutBoundToward(double end, double side, double width);
    void refineAsymptote(int index);
    // The step on which points of interest are told apart: a 400th of the
    // sampled stretch, or of the view's width before sampling (the
    // sampling step without a view).
    double featureStep() const;
    // The height of a pixel of the view in the function's values (along y,
    // along x for an x-of-y curve); 0 without a view.
    double valuePixel() const;
    // The width of a pixel along the variable the function is of (x, y for
    // an x-of-y curve); 0 without a view.
    double variablePixel() const;
    // True when no vertical asymptote lies within d of x.
    bool farFromVerticalAsymptotes(double x, double d) const;
    bool levelsOffAt(double x, double h);
    // Appends a point while the list holds fewer than
    // UvoPointOfInterest::maximumPerFunction; returns its index, or -1 when
    // the list is full.
    int addPointOfInterest(double x, double y, int type, bool fixed = false);

    // --- Intersections, curve points, tracing and snapping ----------------
    // The intersection with other near (startX, startY); y is UvoFailedStep
    // when none is found within 100 of the start.
    UvoPoint intersectWith(const UvoFunction5 &other, double startX, double startY);
    // x near start with f(x) = target, or UvoNoValue.
    double solveForValue(double start, double target) const;
    // The point of a table of values for the parameter t; no value where a
    // typed restriction leaves t out.
    UvoPoint pointAt(double t);
    UvoPoint curvePoint(double a, double b, double c);
    UvoPoint explicitPoint(double x) const;
    UvoPoint polarPoint(double p) const;
    UvoPoint parametricPointAt(double t);
    UvoPoint closestPointInSection(double a, double b, double c, int section);
    // Moves the point onto the curve of the sample buffer's section: along
    // x on y = f(x), along y on x = f(y), to the parameter c on polar and
    // parametric curves; relations keep it as it is. Nothing for a buffer
    // that does not exist. Where a typed restriction leaves the place out
    // the point gets no value (UvoNoValue).
    void snapToCurve(UvoPoint *point, double c, int bufferIndex);
    // The coordinates of the point that snapToCurve reads on a function
    // whose buffer exists: x on y = f(x), y on x = f(y), both on relations
    // and complex roots, neither where the parameter alone places the point
    // (polar and parametric curves, point lists). Both on a function that
    // is not compiled: it has no curve to snap to.
    struct SnapInputs
    {
        bool x = true;
        bool y = true;
    };
    SnapInputs snapInputs() const;
    // Mode 0 the curve, 1 the first and 2 the second derivative curve;
    // returns the number of samples of the buffer (0 for a bad index).
    int snapToSamples(UvoPoint *point, int bufferIndex, int mode);
    double traceStep() const;
    // The value at x of an explicit function, or UvoNotAvailable; no value
    // where a typed restriction leaves the place out.
    double yAt(double x) const;
    // Whether the relation holds at (x, y) (asWritten), or fails there. A
    // typed restriction takes part: outside it the relation does not hold.
    bool satisfiesRelation(double x, double y, bool asWritten) const;
    // Whether a restriction was typed for the line (";-1<x<1", ";[0,5)").
    bool hasRestriction() const;
    // Whether the point (x, y) lies where the typed restriction holds: the
    // variable it names (x, y, the distance r from the origin or the angle
    // of the point; an interval is on the line's own variable) within the
    // range and not the value it leaves out. True without a restriction.
    bool withinRestriction(double x, double y) const;
    // Appends the solution curve of a slope field through (x0, y0).
    void traceSolution(double x0, double y0, double *px, double *py);

    // --- Hit testing (squared pixel distance below 10) --------------------
    bool hitTest(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                 double *parameter);
    bool hitTestCurve(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                      double *parameter);
    double curveDistance(QPointF mouse, UvoPoint *work, UvoPoint *screen, double *parameter);
    bool hitTestDerivatives(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                            double *parameter);
    // The nearest of the first buffer's samples, a few hundred of them
    // looked at; with pointsOnly, the nearest visible sample of every
    // buffer (points mode).
    bool hitTestSamples(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                        double *parameter, bool pointsOnly = false);
    bool hitTestComplex(QPointF mouse, UvoPoint *world, UvoPoint *screen, int *section,
                        double *parameter);
    // Appends copies (with fn = functionIndex) of the points of interest near
    // the page pixel (x, y), within `reach` times the pointer's reach; the
    // list takes at most 200.
    virtual void pointsOfInterestNear(double x, double y, QVector<UvoPointOfInterest> *list,
                                      int functionIndex, double reach = 1.0) const;
    virtual double worldXToPixel(double x) const;
    virtual double worldYToPixel(double y) const;

    // --- Default texts of a table of values -------------------------------
    QString tableStartText();
    QString tableStepText() const;
    int tableRowCount();
    // ===== end of points of interest and point queries ====================

private:
    // What the last full compile read, and what it left that others may
    // move: the range, the right side's text and the current section.
    QString compiledInputs;
    UvoDomain compiledDomain;
    QString compiledRightText;
    RestrictionUse compiledRestrictionUse = RestrictionUse::Range;
    UvoDomain compiledValueRestriction;
    // The range as the typed restriction reads it, with its own end kinds
    // (the drawn range marks an end off the view as plain), and whether a
    // restriction on the parameter was typed at all.
    UvoDomain typedRange;
    bool rangeTyped = false;
    int compiledSection = -1;
    bool compiledWithoutProgram = false;
    QString compiledProblem;
    // The view in which the last compile named the line as one with no
    // value wherever it is probed; empty when it did not.
    QString viewWithoutValue;
    QString compileInputs() const;
    // The limits of the plane's view, as the probe for a value reads them.
    QString viewLimits() const;
    // Returns whether what the text check finds decides that the function
    // is drawn (a text that reached the end of the compile).
    bool compileText();

    void initialise(UvoPlaneMapping *p);
    void copyFrom(const UvoFunction5 &other, bool withUseOfSignAndTrig);
    void repointCursors();
    void clearUseFlags();
    UvoDomain applyRange(const QString &text, bool ordered);
    // Decides, once the kind is known, how the typed restriction now in the
    // domain is taken (restrictionUse).
    void settleRestriction();
    void compileComplex(QString t, bool cisForm, UvoExecArray &a);
    void appendSection(const UvoExecArray &code);
    // Runs step once with every section current (with its samples), then
    // makes section 0 current again.
    void forEachSection(void (UvoFunction5::*step)());
    // A point mark outlined with the pen and filled opaque in its colour.
    static UvoPointMark1 solidPointMark(const UvoPen &pen);
    // Every section's samples become plane points.
    void allSamplesToCartesian() { forEachSection(&UvoFunction5::toCartesianSamples); }
};
