/*
 * Builds an equation options record from a numbered preset and answers questions about it.
 * setDefaults() works in order: shared values, then for modes 0 to 6 a clearing of what the mode
 * decides followed by that mode's switches and keyword lists, and last a group of values set alike
 * for every mode. Keyword lists are comma-separated text; in the pair lists a key and its code
 * alternate. The two comparisons build on each other, sameParseAs() widening operator==. The
 * per-letter flags are reached through one table of member pointers, shared by letterFlag() and
 * setLetterFlag().
 */
#include "equation/options/uvoeoptions.h"

#include <QLocale>

namespace {

// Power shorthands shared by modes 2, 3, 5 and 6; modes 0 and 1 add the
// angstrom key.
const char *const PowerShorthands =
    "xx,x2,xxx,x3,xxxx,x4,xxxxx,x5,xxxxxx,x6,yy,y2,yyy,y3,yyyy,y4,yyyyy,y5,yyyyyy,y6";

// The codes are decimal Unicode code points: 960 is U+03C0. The case of a key separates small from
// capital letters ("om" is 969, "OM" is 937), so a lookup that ignored case would merge them.
const char *const Greek0 =
    "pi,960,th,952,al,945,be,946,ch,967,de,948,ph,966,ga,947,la,955,mu,956,rh,961,"
    "SI,931,om,969,OM,937,si,963,ep,949,ze,950,et,951,io,953,ka,954,nu,957,xi,958,"
    "ta,964,up,965,ps,968,GA,915,DE,916,TH,920,LA,923,XI,926,PI,928,UP,933,PH,934,PS,936";

// The same keys in the same order as Greek0, but with codes from the layout of the Symbol font,
// where pi sits at the place of the letter p, 112. The entry for SI is the character itself
// instead of a number.
const char *const Greek1 =
    "pi,112,th,113,al,97,be,98,ch,99,de,100,ph,102,ga,103,la,108,mu,109,rh,114,"
    "SI,S,om,119,OM,87,si,115,ep,101,ze,122,et,104,io,105,ka,107,nu,110,xi,120,"
    "ta,116,up,117,ps,121,GA,71,DE,68,TH,81,LA,76,XI,88,PI,80,UP,85,PH,70,PS,89";

// Names only, without codes. The text has no comma at either end, so modes 2 and 6 put it after a
// piece that ends in one.
const char *const StatisticsFunctions =
    "normal,fisher,rank,standardize,zscore,incsize,rand,normp,normq,normpdf,randbetween,"
    "standardise,mpa,sort,sorta,sortd,deviation,freqtable,randnormal,round,sortcol,"
    "sortcola,sortcold,rank,ranka,rankd,percentile,stanine,decile,cumfreqtable,group,"
    "groupn,groupw,groupe,randbinomial,randbernoulli,randhypergeometric,randgeometric,"
    "randnegbinomial,predictx,predicty,residualx,residualy,residual,predict,seasonalise,"
    "row,fibonacci,tribonacci,triangular,randpoisson,randstudent,randchisquared,"
    "randlognormal,randexponential,diceroll";

// Ends without a comma. A mode that extends it must start its own text with one, or "log" and
// "abs" would fuse into the single word "logabs".
const char *const TrigAndLogFunctions =
    "sin,cos,tan,asin,acos,atan,arcsin,arccos,arctan,sec,cosec,cot,cosh,sinh,tanh,ln,log";

// Used by mode 0. The dollar sign is part of the keys "$and" and "$or"; modes 1 and 2 use the bare
// words as keys instead.
const char *const Symbols0 =
    "tri,8710,ang,8736,inf,8734,perp,8869,$and,8745,$or,8746,element,8712,notelement,8713,"
    "notsubset,8836,propersubset,8834,subset,8838,tf,8756,pd,8706,nabla,8711,te,8707,"
    "fa,8704,dp,183,es,8709";

// Symbols0 with "+-" added and "es" left out. A symbol meant for both mode 0 and mode 6 has to be
// entered in both texts.
const char *const Symbols6 =
    "tri,8710,+-,177,ang,8736,inf,8734,perp,8869,$and,8745,$or,8746,element,8712,"
    "notelement,8713,notsubset,8836,propersubset,8834,subset,8838,tf,8756,pd,8706,"
    "nabla,8711,te,8707,fa,8704,dp,183";

// Turns a shared literal into a QString so that pieces can be joined with +. Latin-1 is enough
// because the literals hold ASCII only; other characters appear as their codes.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

UvoEOptions::UvoEOptions()
{
    // A default-constructed record is the full mode 0 preset, not merely the initial values given
    // in the class.
    setDefaults(0);
}

UvoEOptions::UvoEOptions(int mode)
{
    setDefaults(mode);
}

// Overwrites the record in place. Members not assigned here, such as VectorArrowSize and the logic
// codes, keep what they held; in a new record the logic codes are therefore empty until
// readSettings() or a version 8 stream fills them.
void UvoEOptions::setDefaults(int mode)
{
    // Values that every mode shares (and that a mode may change below).
    PowerRaise = 0.6;
    FracLevelRatio = 0.3;
    PowerLevelRatio = 0.3;
    minimalParse = false;
    FractionGap = 0;
    SqrtGap = 6;
    BoxGap = 5;
    SqrtThickness1 = 30;
    SqrtThickness2 = 90;
    MultiplyStyle = 0;
    FracLevelMax = 4;
    PowerLevelMax = 2;
    GeneralPen = QPen(QColor(Qt::black), 0, Qt::SolidLine);
    GeneralPen.setWidthPoints(0.75);
    IntegralStyle = 0;
    PermCombStyle = 2;
    UnitsBold = true;
    UnitsItalic = true;
    QuoteBold = false;
    QuoteItalic = true;
    const QString times = QStringLiteral("Times New Roman");
    UnitsFont = QuoteFont = FunctionFont = VectorFont = times;
    const QColor black(QStringLiteral("black"));
    GreekColor = VariableColor = FunctionColor = UnitColor = QuoteColor = VectorColor = black;
    redTicks = false;
    ShrinkNonAlgebraicFractions = true;
    ExpandSubtract = true;
    NegativeNumberStyle = 0;
    MatrixVerticalSpacing = 500;
    MatrixHorizontalSpacing = 500;
    MatrixAlign = 1;
    UseWordFont = false;
    backtickSymbol = true;
    tabMarks = true;
    Font = QFont(times, 12);
    FontColor = black;
    // Stored even when the mode is out of range, so sameParseAs() tells records built with 7 and 8
    // apart although they got the same values.
    equationMode = mode;
    ThickVinculum = true;

    // A mode outside the range skips this whole block. On a record that was filled before, the
    // keyword lists of the earlier mode then stay in place.
    if (mode >= 0 && mode <= 6) {
        // Everything the mode decides starts cleared; the mode sets what it needs.
        LowerCase = DisplayVect = DoubleCaps = 0;
        DetectColumnVectors = UseIndicatedVectors = UseAutomaticVectors = false;
        UseOneFont = UseWingdings = WipeBackground = RuzIzezovoruZirir = false;
        AlignEquals = false;
        VerticalAlignStyle = 0;
        minimalParse = secondRawTextPass = operatorSpacing = scientificNotation = false;
        backslashCommands = evaluatorCommands = absoluteValueBars = firstRawTextPass = false;
        plusMinusShorthand = divKeyword = arcKeyword = permutationNotation = false;
        reloadKeywordTables = groupedBars = false;
        matrixDetection = letterODegree = mixedWholePart = false;
        // The lists are emptied because a case below assigns only those it needs. Without this, a
        // record going from mode 0 to mode 4 would keep the function, symbol and macro lists of
        // mode 0.
        relationList.clear();
        symbolList.clear();
        degreeList.clear();
        circledDigitList.clear();
        checkMarkList.clear();
        numberSetList.clear();
        scriptLetterList.clear();
        greekList.clear();
        functionList.clear();
        inverseFunctionList.clear();
        powerList.clear();
        bigOperatorList.clear();
        modifierList.clear();
        UnitsList.clear();
        MacroList.clear();

        // Modes 0 and 1 share one set of text switches; the group with divKeyword further down
        // belongs to mode 0 alone.
        const bool fullText = mode == 0 || mode == 1;
        DoubleCaps = fullText ? 1 : 0;
        DetectColumnVectors = fullText;
        UseIndicatedVectors = UseAutomaticVectors = fullText;
        UseWingdings = fullText;
        UseOneFont = mode != 1 && mode != 2;
        WipeBackground = mode == 2 || mode == 6;
        // This switch and powerList are set independently: mode 4 has the switch on with an empty
        // list, modes 5 and 6 have the list with the switch off.
        RuzIzezovoruZirir = mode <= 4;
        AlignEquals = mode >= 1 && mode <= 3;
        ShrinkNonAlgebraicFractions = mode <= 2;
        NegativeNumberStyle = mode == 4 ? 1 : 0;
        // Replaces the 12 point Times font set above, so modes 3 to 6 start from Arial 10.
        if (mode >= 3)
            Font = QFont(QStringLiteral("Arial"), 10);
        backtickSymbol = mode <= 2 || mode == 4;
        tabMarks = mode <= 2;

        minimalParse = mode == 4;
        secondRawTextPass = fullText;
        operatorSpacing = mode != 4;
        scientificNotation = mode != 4;
        backslashCommands = fullText || mode == 5;
        evaluatorCommands = mode == 5;
        absoluteValueBars = fullText;
        firstRawTextPass = fullText;
        plusMinusShorthand = mode != 4;
        divKeyword = arcKeyword = permutationNotation = groupedBars = mode == 0;
        reloadKeywordTables = fullText;
        matrixDetection = fullText;

        if (mode != 4)
            inverseFunctionList = QStringLiteral("sin-1,cos-1,tan-1");
        // Modes 0 and 1 are missing here because their cases assign powerList themselves, with one
        // more pair at the end.
        if (mode == 2 || mode == 3 || mode == 5 || mode == 6)
            powerList = s(PowerShorthands);

        // At this point every keyword list is empty except inverseFunctionList and powerList, so a
        // list that a case does not mention stays empty for that mode.
        switch (mode) {
        case 0:
            LowerCase = 1;
            DisplayVect = 3;
            // Several keys may lead to one code: "<>", "!=" and "=/" all give 8800. The space in
            // the key "/ " belongs to it; trimming the entries would turn it into a bare slash.
            relationList = QStringLiteral(
                ">=,8805,<=,8804,<>,8800,!=,8800,=/,8800,=~,8773,->,8594,=>,8658,<=>,8660,"
                "/ ,247,~=,8773,~~,8776,-=,8801,prop,8733");
            symbolList = s(Symbols0);
            degreeList = QStringLiteral("`,176,o,8728");
            circledDigitList = QStringLiteral(
                "(0),9450,(1),9312,(2),9313,(3),9314,(4),9315,(5),9316,(6),9317,(7),9318,"
                "(8),9319,(9),9320");
            checkMarkList = QStringLiteral("ck,10003,tk,10003,cr,10007");
            numberSetList = QStringLiteral("CC,8450,ZZ,8484,RR,8477,QQ,8474,NN,8469");
            scriptLetterList = QStringLiteral("el,8467,-+,8723");
            greekList = s(Greek0);
            UnitsList = QStringLiteral("cm,km,mm,L,mL,cL,kL,ML,mg,kg");
            functionList = s(TrigAndLogFunctions)
                + QStringLiteral(",abs,arg,cis,mod,csc,sech,coth,csch,sgn,gint");
            powerList = s(PowerShorthands) + QStringLiteral(",au,197");
            bigOperatorList = QStringLiteral("int,sigma,sum,product,lim,box,so,@");
            modifierList = QStringLiteral("::,:,^^,_");
            // Shortcut and replacement alternate between percent signs, so neither may contain
            // one. "qf" stands for the quadratic formula text that follows it.
            MacroList = QStringLiteral(
                "qf%x=(-b+-sr(b2-4ac))/2a%pv7%3.1415927%pv20%3.14159265358979323846%");
            break;
        case 1:
            // Modes 1 and 2, which leave UseOneFont off, take these codes from the Symbol font
            // layout as Greek1 does, whereas mode 0 uses Unicode: ">=" is 179 here and 8805 there.
            relationList = QStringLiteral(
                ">=,179,<=,163,!=,185,=/,185,=~,64,->,174,=>,222,<=>,219,/ ,184,~=,64,"
                "~~,187,-=,186,prop,181");
            symbolList = QStringLiteral(
                "+-,177,tri,D,inf,165,perp,^,para,2,and,199,or,200,element,206,"
                "notelement,207,notsubset,203,propersubset,205,subset,204,tf,92,^^,173,"
                "nabla,209,pd,182");
            degreeList = QStringLiteral("',162");
            greekList = s(Greek1);
            // Mode 1 is built by nothing in the program; its unit list is the
            // word itself.
            UnitsList = QStringLiteral("UnitsList");
            functionList = s(TrigAndLogFunctions) + QStringLiteral(",abs,arg");
            powerList = s(PowerShorthands) + QStringLiteral(",ang,197");
            bigOperatorList = QStringLiteral("int,sigma,sum,product,lim,box,so");
            modifierList = QStringLiteral("::,:,^^,_");
            MacroList = QStringLiteral(
                "#G%6.67E-11%#h%6.63E-34%#mp%1.67E-27%#mn%1.67E-27%#me%9.11E-31%#Avo%6.02E23");
            break;
        case 2:
            relationList = QStringLiteral(
                ">=,179,<=,163,!=,185,=/,185,=~,64,=>,174,equ,222,/ ,184,~=,64,~~,187,"
                "-=,186,prop,181");
            symbolList = QStringLiteral(
                "+-,177,tri,D,ang,208,inf,165,perp,^,para,2,and,199,or,200,element,206,"
                "subset,204,tf,92,^^,173,nabla,209,pd,182");
            degreeList = QStringLiteral("',162");
            greekList = s(Greek1);
            functionList = s(TrigAndLogFunctions)
                + QStringLiteral(",exp,abs,arg,csc,sech,coth,csch,sgn,") + s(StatisticsFunctions);
            modifierList = QStringLiteral("::,:,^^,_");
            break;
        case 3:
            relationList = QStringLiteral(">=,179,<=,163,<>,185,!=,185,=/,185");
            symbolList = QStringLiteral("+-,177");
            degreeList = QStringLiteral("',162");
            greekList = QStringLiteral("pi,960,th,952");
            functionList = s(TrigAndLogFunctions) + QStringLiteral(",abs,arg,normal,exp,sgn,gint");
            bigOperatorList = QStringLiteral("int");
            break;
        case 4:
            // With minimalParse on, the Greek list is the one that gets loaded, so mode 4 sets no
            // other list.
            greekList = QStringLiteral("pi,960");
            break;
        case 5:
            relationList = QStringLiteral(">=,8805,<=,8804,<>,8800,!=,8800,=/,8800");
            symbolList = QStringLiteral("tri,8710,+-,177");
            greekList = QStringLiteral("pi,960,th,952,ph,966");
            functionList =
                s(TrigAndLogFunctions) + QStringLiteral(",abs,arg,normal,exp,sgn,gint,cis");
            bigOperatorList = QStringLiteral("int,@");
            break;
        case 6:
            // The relations of mode 0 without the "->" arrow.
            relationList = QStringLiteral(
                ">=,8805,<=,8804,<>,8800,!=,8800,=/,8800,=~,8773,=>,8658,<=>,8660,/ ,247,"
                "~=,8773,~~,8776,-=,8801,prop,8733");
            symbolList = s(Symbols6);
            greekList = s(Greek0);
            functionList = s(TrigAndLogFunctions) + QStringLiteral(",abs,arg,normal,exp,sgn,")
                + s(StatisticsFunctions);
            modifierList = QStringLiteral("::,:,^^,_");
            break;
        }
    }

    // Values that every mode shares, whatever the mode set.
    const QString point = QLocale().decimalPoint();
    // An empty text from the locale falls back to a full stop, because at(0) needs at least one
    // character. Of a longer text only the first character is kept.
    decimalPoint = point.isEmpty() ? QLatin1Char('.') : point.at(0);
    // Must follow the line above, since it depends on the result. Where the locale writes 1,5 the
    // separator becomes a semicolon, so "1,5;2" still reads as two numbers.
    listSeparator = decimalPoint == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char(';');
    TabWidth = 80;
    VerticalSpacing = 1000;
    RaiseDecimal = false;
    FunctionsItalic = false;
    FunctionsBold = false;
    VariablesItalic = true;
    VariablesBold = false;
    GreekItalic = false;
    GreekBold = false;
    for (char c = 'a'; c <= 'z'; ++c)
        setLetterFlag(QLatin1Char(c), false);
    ArrowHeadStyle = 0;
    UsePhiVariant = UseSigmaVariant = UseThetaVariant = UseUpsilonVariant = false;
}

// Records of different modes can be equal here: modes 4, 5 and 6 all have Arial 10, spacing 1000,
// and both switches off.
bool UvoEOptions::operator==(const UvoEOptions &other) const
{
    return Font == other.Font && VerticalSpacing == other.VerticalSpacing
        && DetectColumnVectors == other.DetectColumnVectors && AlignEquals == other.AlignEquals;
}

// Gaps, pens and colours are left out, so records differing only in those count as the same. A new
// member that the parse reads must be added to this chain, or a change to it will go unnoticed.
bool UvoEOptions::sameParseAs(const UvoEOptions &o) const
{
    if (!(*this == o))
        return false;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (letterFlag(QLatin1Char(c)) != o.letterFlag(QLatin1Char(c)))
            return false;
    }
    return decimalPoint == o.decimalPoint && listSeparator == o.listSeparator
        && LowerCase == o.LowerCase && equationMode == o.equationMode
        && RuzIzezovoruZirir == o.RuzIzezovoruZirir
        && UseIndicatedVectors == o.UseIndicatedVectors
        && UseAutomaticVectors == o.UseAutomaticVectors && UseWingdings == o.UseWingdings
        && ShrinkNonAlgebraicFractions == o.ShrinkNonAlgebraicFractions
        && UnitsList == o.UnitsList && MacroList == o.MacroList
        && minimalParse == o.minimalParse && secondRawTextPass == o.secondRawTextPass
        && operatorSpacing == o.operatorSpacing && scientificNotation == o.scientificNotation
        && backslashCommands == o.backslashCommands && evaluatorCommands == o.evaluatorCommands
        && absoluteValueBars == o.absoluteValueBars && firstRawTextPass == o.firstRawTextPass
        && plusMinusShorthand == o.plusMinusShorthand && backtickSymbol == o.backtickSymbol
        && tabMarks == o.tabMarks && divKeyword == o.divKeyword && arcKeyword == o.arcKeyword
        && permutationNotation == o.permutationNotation
        && reloadKeywordTables == o.reloadKeywordTables && groupedBars == o.groupedBars
        && matrixDetection == o.matrixDetection && letterODegree == o.letterODegree
        && mixedWholePart == o.mixedWholePart
        && logicAnd == o.logicAnd && logicOr == o.logicOr && logicImplies == o.logicImplies
        && logicIff == o.logicIff && logicNot == o.logicNot && logicNor == o.logicNor
        && logicQed == o.logicQed
        && relationList == o.relationList && symbolList == o.symbolList
        && degreeList == o.degreeList && circledDigitList == o.circledDigitList
        && checkMarkList == o.checkMarkList && numberSetList == o.numberSetList
        && scriptLetterList == o.scriptLetterList && greekList == o.greekList
        && functionList == o.functionList && inverseFunctionList == o.inverseFunctionList
        && powerList == o.powerList && bigOperatorList == o.bigOperatorList
        && modifierList == o.modifierList;
}

QStringList UvoEOptions::macroList() const
{
    // The mode 0 text ends in a percent sign and yields seven parts, three pairs and an empty last
    // one; the mode 1 text yields twelve. An empty MacroList yields one empty part, not an empty
    // list.
    return MacroList.split(QLatin1Char('%'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString UvoEOptions::logicKeywords() const
{
    // A code that is not set leaves an empty field, as in "_and,,_or,", so keys and codes still
    // alternate.
    return QStringLiteral("_and,") + logicAnd + QStringLiteral(",_or,") + logicOr
        + QStringLiteral(",_imp,") + logicImplies + QStringLiteral(",_not,") + logicNot
        + QStringLiteral(",_qed,") + logicQed + QStringLiteral(",_iff,") + logicIff
        + QStringLiteral(",_nor,") + logicNor;
}

namespace {
using LetterMember = bool UvoEOptions::*;
// The order is the alphabet, because letterIndex() supplies the position; a swapped entry would
// silently move one letter's flag to another.
constexpr LetterMember LetterMembers[26] = {
    &UvoEOptions::Letters_A, &UvoEOptions::Letters_B, &UvoEOptions::Letters_C,
    &UvoEOptions::Letters_D, &UvoEOptions::Letters_E, &UvoEOptions::Letters_F,
    &UvoEOptions::Letters_G, &UvoEOptions::Letters_H, &UvoEOptions::Letters_I,
    &UvoEOptions::Letters_J, &UvoEOptions::Letters_K, &UvoEOptions::Letters_L,
    &UvoEOptions::Letters_M, &UvoEOptions::Letters_N, &UvoEOptions::Letters_O,
    &UvoEOptions::Letters_P, &UvoEOptions::Letters_Q, &UvoEOptions::Letters_R,
    &UvoEOptions::Letters_S, &UvoEOptions::Letters_T, &UvoEOptions::Letters_U,
    &UvoEOptions::Letters_V, &UvoEOptions::Letters_W, &UvoEOptions::Letters_X,
    &UvoEOptions::Letters_Y, &UvoEOptions::Letters_Z};

// Folds case first, so 'C' and 'c' both give 2. Digits, signs and accented letters give -1.
int letterIndex(QChar letter)
{
    const char16_t u = letter.toLower().unicode();
    return (u >= u'a' && u <= u'z') ? int(u - u'a') : -1;
}
} // namespace

bool UvoEOptions::letterFlag(QChar letter) const
{
    const int i = letterIndex(letter);
    // The range test has to come first, since an index of -1 would reach outside the table.
    return i >= 0 && this->*LetterMembers[i];
}

void UvoEOptions::setLetterFlag(QChar letter, bool on)
{
    const int i = letterIndex(letter);
    // Anything that is not a letter from A to Z is ignored without notice.
    if (i >= 0)
        this->*LetterMembers[i] = on;
}
