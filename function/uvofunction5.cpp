// The function record: construction, options and its compiled sections.
// The stages it runs on each replot are outlined in function/README.md.
#include "function/uvofunction5.h"

#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"

UvoFunction5::UvoFunction5()
{
    initialise(nullptr);
}

UvoFunction5::UvoFunction5(UvoPlaneMapping *p)
{
    initialise(p);
}

// Called from the two plain constructors only; the copy constructor goes through copyFrom instead.
// Fields not set here, such as domain, compiled and usesTrig, rely on the initialisers in the
// class. No section is current afterwards: index -1 and both cursors null.
void UvoFunction5::initialise(UvoPlaneMapping *p)
{
    options.styleIndex = -1;
    plane = p;
    pointsOfInterest.clear();
    breaks.clear();
    sections.clear();
    sampleStep = 0.0001;
    currentSection = -1;
    currentCode = nullptr;
    currentSamples = nullptr;
    relation = UvoOp::Equals;
    usesA = usesB = usesC = usesD = usesM = false;
    usesSign = false;
    convertedFromComplex = false;
}

// Members that copyFrom leaves out, such as implicitGrid and the hit flags of the derivatives,
// start from their class initialisers here, whereas an assignment keeps the target's own.
UvoFunction5::UvoFunction5(const UvoFunction5 &other)
{
    copyFrom(other, true);
}

UvoFunction5 &UvoFunction5::operator=(const UvoFunction5 &other)
{
    // Assigning to itself must do nothing: copyFrom would otherwise clear compiledInputs, forcing
    // a full compile, and move the cursors back to section 0.
    if (this != &other)
        copyFrom(other, false);
    return *this;
}

UvoFunction5::~UvoFunction5() = default;

// The copy is written out by hand, so a field added to the class is not copied until it is added
// here too. The cursors must never be copied, since they would point into the other function's
// vectors; repointCursors sets them last, once sections and sampledSections are in place.
void UvoFunction5::copyFrom(const UvoFunction5 &other, bool withUseOfSignAndTrig)
{
    options = other.options;
    components = other.components;
    plane = other.plane;
    signBranches = other.signBranches;
    relation = other.relation;
    markedPoints = other.markedPoints;
    pointsOfInterest = other.pointsOfInterest;
    breaks = other.breaks;
    polyline = other.polyline;
    sampleStep = other.sampleStep;
    // Arrays are copied whole: instructions, sample buffer index and
    // enabled flag.
    sections = other.sections;
    leftSide = other.leftSide;
    rightSide = other.rightSide;
    sampledSections = other.sampledSections;
    denominatorCode = other.denominatorCode;
    domain = other.domain;
    restrictionUse = other.restrictionUse;
    valueRestriction = other.valueRestriction;
    drawnStart = other.drawnStart;
    drawnEnd = other.drawnEnd;
    usesConstants = other.usesConstants;
    automaticBoundary = other.automaticBoundary;
    usesA = other.usesA;
    usesB = other.usesB;
    usesC = other.usesC;
    usesD = other.usesD;
    usesM = other.usesM;
    convertedFromComplex = other.convertedFromComplex;
    if (withUseOfSignAndTrig) {
        usesSign = other.usesSign;
        usesTrig = other.usesTrig;
    }
    // An assignment keeps its own use flags of the sign and trigonometry,
    // which a compile would set again: its next compile is a full one.
    compiledInputs = withUseOfSignAndTrig ? other.compiledInputs : QString();
    compiledDomain = other.compiledDomain;
    compiledRestrictionUse = other.compiledRestrictionUse;
    compiledValueRestriction = other.compiledValueRestriction;
    typedRange = other.typedRange;
    rangeTyped = other.rangeTyped;
    compiledRightText = other.compiledRightText;
    compiledSection = other.compiledSection;
    compiledWithoutProgram = other.compiledWithoutProgram;
    compiledProblem = other.compiledProblem;
    viewWithoutValue = other.viewWithoutValue;
    // A copy is as drawable as its source: it holds the same sections.
    compiled = other.compiled;
    compiledRelation = other.compiledRelation;
    repointCursors();
}

// Makes section 0 current whichever section was current in the source. Without sections the index
// is still 0 but both cursors are null, so the index alone does not prove that there is code to
// evaluate.
void UvoFunction5::repointCursors()
{
    currentSection = 0;
    currentCode = nullptr;
    currentSamples = nullptr;
    if (sections.empty())
        return;
    currentCode = &sections.front();
    // The index is -1 for a section without a buffer; currentSamples then stays null.
    const int b = sections.front().sampleBufferIndex;
    if (b >= 0 && b < int(sampledSections.size()))
        currentSamples = &sampledSections[size_t(b)];
}

void UvoFunction5::setStyleIndex(int index)
{
    options.styleIndex = index;
}

// The use flags cover the tokenized text only, so the point step is searched for the letter
// itself: with "b/2" as the step, opcode 8 gives true even when usesB is clear.
bool UvoFunction5::usesConstant(int opcode) const
{
    const QString &step = options.pointStepText;
    switch (opcode) {
    case UvoOp::ConstA: return usesA || step.contains(QLatin1Char('a'));
    case UvoOp::ConstB: return usesB || step.contains(QLatin1Char('b'));
    case UvoOp::ConstC: return usesC || step.contains(QLatin1Char('c'));
    case UvoOp::ConstD: return usesD || step.contains(QLatin1Char('d'));
    case UvoOp::ConstM: return usesM || step.contains(QLatin1Char('m'));
    default: break;
    }
    // Reached for opcodes outside 7 to 11, for example 0, which ask whether any constant is used.
    if (usesConstants)
        return true;
    for (QChar c : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('d'), QLatin1Char('m')})
        if (step.contains(c))
            return true;
    return false;
}

// The index is stored even when it is out of range, with currentCode null. With setSamples false,
// currentSamples is not touched and may belong to another section; it also keeps its value when
// the chosen section has no valid buffer.
void UvoFunction5::selectSection(int index, bool setSamples)
{
    currentSection = index;
    currentCode = nullptr;
    if (index >= 0 && index < int(sections.size())) {
        currentCode = &sections[size_t(index)];
        const int b = sections[size_t(index)].sampleBufferIndex;
        if (setSamples && b >= 0 && b < int(sampledSections.size()))
            currentSamples = &sampledSections[size_t(b)];
    } else if (setSamples) {
        currentSamples = nullptr;
    }
}

// Needed before a fresh scan, because tokenize only ever sets these flags.
void UvoFunction5::clearUseFlags()
{
    usesConstants = usesA = usesB = usesC = usesD = usesM = usesTrig = usesSign = false;
}

void UvoFunction5::tokenize(const QString &expression, UvoExecArray &out)
{
    UvoTokenUse use;
    UvoTokenizer::tokenize(expression, out, &use);
    // The flags are merged with "or", so after several texts they tell what any of them used; a
    // plain assignment would keep the last text's use only.
    usesConstants |= use.usesConstants;
    usesA |= use.usesA;
    usesB |= use.usesB;
    usesC |= use.usesC;
    usesD |= use.usesD;
    usesM |= use.usesM;
    usesTrig |= use.usesTrig;
    usesSign |= use.usesSign;
}

bool UvoFunction5::infixToPostfix(UvoExecArray &code, bool swapXY)
{
    return UvoPostfixCompiler::infixToPostfix(code, swapXY);
}

bool UvoFunction5::compileRelation(UvoExecArray &tokens, QString &leftText, QString &rightText)
{
    // The compiled sides and the relation opcode land in this function's own fields; only the two
    // texts go back through the arguments.
    return UvoPostfixCompiler::compileRelation(tokens, leftSide, rightSide, compiledRelation,
                                               leftText, rightText);
}

void UvoFunction5::addImplicitLeftSide(UvoExecArray &tokens)
{
    UvoPostfixCompiler::addImplicitLeftSide(tokens);
}

void UvoFunction5::expandCis(UvoExecArray &tokens)
{
    UvoPostfixCompiler::expandCis(tokens, options.constants, angleUnitsPerRadian());
}

double UvoFunction5::angleUnitsPerRadian() const
{
    return plane ? plane->angleUnitsPerRadian() : 1.0;
}

// UvoFunction5::evaluate is defined with the evaluator, in whose file the
// evaluation inlines into it: it is the call every sample makes.

double UvoFunction5::derivativeAt(double x) const
{
    // Works on the section made current last, so selectSection has to come first. The evaluator is
    // built anew on each call and so takes the angle unit the plane has at that moment.
    return UvoEvaluator(options.constants, angleUnitsPerRadian()).derivativeAt(currentCode, x);
}

double UvoFunction5::secondDerivativeAt(double x) const
{
    // With the class defaults the steps are 1e-6 and 2e-6 and the denominator is 1e-12, the square
    // of the first step.
    return UvoEvaluator(options.constants, angleUnitsPerRadian())
        .secondDerivativeAt(currentCode, x, secondStep1, secondStep2, secondDenominator);
}
