#pragma once
#include "foundation/uvopoint.h"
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
#include <vector>

class UvoConstantSet;
class UvoPlaneMapping;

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
    // whether the function can be drawn.
    void compile();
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

private:
    void initialise(UvoPlaneMapping *p);
    void copyFrom(const UvoFunction5 &other, bool withUseOfSignAndTrig);
    void repointCursors();
    void clearUseFlags();
    UvoDomain applyRange(const QString &text, bool ordered);
    void compileComplex(QString t, bool cisForm, UvoExecArray &a);
    void appendSection(const UvoExecArray &code);
};
