/*
 * Parses equation text into a token tree, and copies and tears that tree down. A parse starts as
 * one TK_RAW token in the root list, which a fixed sequence of passes splits, classifies and nests
 * in place, steered by the stored options. The root list only points at tokens; the factory owns
 * them, so wherever the tree is discarded the list is emptied before the factory. Fraction and
 * power levels are assigned once the passes have settled the nesting.
 */
#include "equation/uvoeengine.h"

namespace {

// Takes the text by value so that the caller's string stays as it was.
// UvoEKeywordTable::replaceAll writes U+07AC into texts as a marker of its own, so one arriving
// with the input could be mistaken for it.
QString withoutMarkers(QString text)
{
    text.remove(QChar(0x07AC));
    text.remove(QChar(0x07AD));
    return text;
}

} // namespace

UvoEEngine::UvoEEngine() = default;

UvoEEngine::UvoEEngine(const UvoEEngine &other)
{
    copyFrom(other);
}

UvoEEngine &UvoEEngine::operator=(const UvoEEngine &other)
{
    // copyFrom empties this engine's tree before it reads the other's, so assigning an engine to
    // itself would lose the tree.
    if (this != &other)
        copyFrom(other);
    return *this;
}

UvoEEngine::~UvoEEngine()
{
    root.tokens.clear();
    factory.clear();
}

// Copies member by member, so a new data member must be added here too or copies will silently
// keep their old value.
void UvoEEngine::copyFrom(const UvoEEngine &other)
{
    leadingPoint = other.leadingPoint;
    relationPoint = other.relationPoint;
    leadWidthPad = other.leadWidthPad;
    leadGapPad = other.leadGapPad;
    leftPad = other.leftPad;
    beforePad = other.beforePad;
    afterPad = other.afterPad;
    tablesLoaded = other.tablesLoaded;
    opaqueBackground = other.opaqueBackground;
    source = other.source;
    cachedBox = other.cachedBox;
    horizontalAlignment = other.horizontalAlignment;
    verticalAlignment = other.verticalAlignment;
    macroTable = other.macroTable;
    shorthandTable = other.shorthandTable;
    arrowTable = other.arrowTable;
    keywordTable = other.keywordTable;
    wholeWordTable = other.wholeWordTable;
    options = other.options;
    layoutDirty = other.layoutDirty;
    runStyles = other.runStyles;
    m_parsed = other.m_parsed;
    m_tableOptions = other.m_tableOptions;

    // The tree is copied into this engine's own factory.
    root.tokens.clear();
    factory.clear();
    factory.cloneList(other.root, root);
}

bool UvoEEngine::setEquationText(const QString &rawText, const UvoEOptions &newOptions)
{
    const QString text = withoutMarkers(rawText);
    // m_parsed makes the very first call parse even when its text is empty and so equals the
    // initial source.
    if (m_parsed && text == source && options.sameParseAs(newOptions))
        return false;

    root.tokens.clear();
    factory.clear();
    // The tables and the options member must both be up to date before runPasses, which reads them
    // instead of taking parameters.
    loadKeywordTables(newOptions);
    options = newOptions;
    source = text;
    m_parsed = true;

    UvoEToken *raw = factory.create(TK_RAW);
    raw->text = text;
    root.tokens.append(raw);

    // The passes and the tree walks recurse once per nesting level; a text
    // far longer than any equation (thousands of nested brackets) would run
    // them out of stack, so it stays one unparsed run.
    if (text.size() <= MaximumParsedLength)
        runPasses();

    // Levels depend on the final nesting, so they follow the passes; an overlong text gets them
    // too, for its single raw token.
    root.setFractionLevels(0, options);
    root.applyPowerLevels(0.0, options);
    layoutDirty = true;
    root.markForLayout();
    return true;
}

// The order matters: each pass works on what the earlier ones left in the root list. With
// minimalParse most splitting and structure passes are skipped, but keywords, numbers, spaces and
// fractions are still handled.
void UvoEEngine::runPasses()
{
    const UvoEOptions &o = options;
    const bool full = !o.minimalParse;
    UvoETokenFactory *f = &factory;

    if (full && o.firstRawTextPass)
        recogniseQuotedText();
    if (full && o.secondRawTextPass)
        applyKeywordTable(macroTable);
    if (full && (o.UseIndicatedVectors || o.equationMode == 0))
        applyKeywordTable(arrowTable);
    if (o.UseWingdings)
        applyWholeWordTable(wholeWordTable);
    // Keywords come before the split into letters, which would otherwise break a key such as "sin"
    // into single characters.
    applyKeywordTable(keywordTable);
    if (full && o.RuzIzezovoruZirir)
        applyKeywordTable(shorthandTable);
    recogniseNumbers();
    splitCharacters(QStringLiteral(" "), TK_SPACE);
    splitCharacters(QString(QChar(160)), TK_HARDSPACE);
    if (full) {
        splitCharacters(QStringLiteral("|"), TK_BAR);
        root.pairBars();

        splitCharacters(QStringLiteral("[{("), TK_OPEN);
        // "#" also becomes a TK_CLOSE. Brackets are balanced by kind and not by character, so it
        // can close any opener.
        splitCharacters(QStringLiteral(")}]#"), TK_CLOSE);
        splitCharacters(QStringLiteral("+"), TK_PLUS);
        splitCharacters(QStringLiteral("-"), TK_MINUS);
        splitCharacters(QStringLiteral("*"), TK_TIMES);
        splitCharacters(QString(o.listSeparator), TK_SEPARATOR);
        splitCharacters(QStringLiteral("&"), TK_CONFUSED);
        splitCharacters(QStringLiteral("="), TK_EQUALS);
        splitCharacters(QStringLiteral(">"), TK_GREATER);
        splitCharacters(QStringLiteral("<"), TK_LESS);
        // Has to precede the letter split, which would claim "o" as TK_LETTERS.
        if (o.letterODegree)
            splitCharacters(QStringLiteral("o"), TK_DEGREE);
        if (o.tabMarks)
            splitCharacters(QString(QChar(187)), TK_TAB);
    }
    if (o.backtickSymbol)
        splitCharacters(QStringLiteral("`"), TK_DEGREE);
    splitCharacters(QStringLiteral("/"), TK_DIVIDE);
    if (full) {
        splitCharacters(QStringLiteral("^"), TK_POWER);
        if (o.backslashCommands)
            splitCharacters(QStringLiteral("\\") + QChar(0x00A7), TK_SUBSCRIPT);
        splitCharacters(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                        TK_LETTERS);
        root.attachModifiers(f);
        if (o.scientificNotation)
            root.buildScientificNotation(f);
        if (o.permutationNotation)
            root.recognisePermutations();
        groupScripts();
    }
    // Operands are grouped for the same three kinds that buildFractionsAndStacks handles further
    // down; the separator depends on DetectColumnVectors in both places, so keep the conditions
    // alike.
    root.groupOperands(TK_DIVIDE, f);
    root.groupOperands(TK_CONFUSED, f);
    if (o.DetectColumnVectors)
        root.groupOperands(TK_SEPARATOR, f);
    root.mergeNegativeNumbers();
    if (full) {
        expandShorthandPowers();
        groupFunctionArguments();
        groupInfixOperands();
        if (o.UseAutomaticVectors) {
            markCapitalVectors();
            root.markLetterVectors(o);
        }
        root.buildPowers(f);
        root.attachArrowOver();
        if (o.backslashCommands || o.evaluatorCommands)
            root.buildSubscripts(f);
        root.buildSquareRoots(f);
        root.buildRoots(f);
        root.buildBigOperators(f);
        if (o.arcKeyword)
            root.buildPrefixOperator(f, TK_ARC);
        if (o.divKeyword)
            root.buildInfixOperator(f, TK_LONGDIV);
        if (o.permutationNotation) {
            root.buildInfixOperator(f, TK_COMBINATION);
            root.buildInfixOperator(f, TK_PERMUTATION);
        }
    }
    if (o.DetectColumnVectors)
        root.buildFractionsAndStacks(TK_SEPARATOR, f);
    root.buildFractionsAndStacks(TK_DIVIDE, f);
    root.buildFractionsAndStacks(TK_CONFUSED, f);
    root.groupBrackets(f);
    root.groupDelimitedPowers(f);
    root.groupBrackets(f);
    root.applyGroupBar();
    root.hideSubscriptBrackets();
    if (o.groupedBars)
        root.buildBinomials();
    if (o.matrixDetection)
        root.buildMatrixBlocks(1, f);
    if (o.ShrinkNonAlgebraicFractions)
        root.recogniseMixedNumbers(o);
}
