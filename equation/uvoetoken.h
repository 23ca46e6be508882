#pragma once
// The equation tree: tokens, token lists, the factory that owns every token
// of one engine, the layout box and the style of one styled run.
//
// A token list holds plain pointers and never deletes a token; tokens are
// created only by UvoETokenFactory::create and deleted together by the
// factory at the start of the next parse (or when the engine goes away), so
// the passes may drop tokens from lists freely.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPair>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QBitArray;
class QFontMetrics;
class QPainter;
class UvoConstantValues;
class UvoEOptions;
class UvoEToken;
class UvoETokenFactory;

// Token kinds. Kinds 7, 25, 26, 35 and 54 are never given to a token
// (TK_ROOTBASE is only the name the writers print for kind 7).
enum UvoETokenKind : int {
    TK_EMPTY = 0,          // emptied token (the space inside a mixed number)
    TK_NUMBER = 1,         // digits with at most one decimal point, maybe a leading "-"
    TK_POWER = 2,          // "^"; script in childList
    TK_FUNCTION = 3,       // a name from the function list
    TK_INVFUNCTION = 4,    // a name from the inverse-function list ("sin-1")
    TK_SQRT = 5,           // "sqrt" or "sr"; radicand in childList
    TK_ROOT = 6,           // "root"; radicand in childList, index in secondList
    TK_ROOTBASE = 7,       // not used
    TK_BIGOP = 8,          // big operator; lower, upper limit, body in the three lists
    TK_SEPARATOR = 9,      // the options' list separator
    TK_UNIT = 10,
    TK_SYMBOL = 11,
    TK_RELATION = 12,
    TK_GREEK = 13,
    TK_MODIFIER = 14,      // accent; the modified token in childList
    TK_PLUS = 15,
    TK_MINUS = 16,
    TK_DIVIDE = 17,
    TK_TIMES = 18,
    TK_RAW = 19,           // text not yet recognised
    TK_TEXT = 20,          // literal text in double quotes (quotes kept), or a lone "."
    TK_SPACE = 21,
    TK_HARDSPACE = 22,     // no-break space or "!!"
    TK_OPEN = 23,          // opening bracket; empty text: synthetic, invisible
    TK_CLOSE = 24,         // closing bracket; empty text: synthetic, invisible
    TK_LETTERS = 27,       // one letter
    TK_SUBSCRIPT = 28,     // "\" or "§"; script in childList
    TK_VECTOR = 29,        // two capitals such as AB
    TK_EQUALS = 30,
    TK_BOLDVECTOR = 31,    // a lower-case letter shown as a vector
    TK_DELIMITED = 32,     // bracket pair; text "open,close" ("," when hidden); contents in childList
    TK_FRACTION = 33,      // numerator in childList, denominator in secondList
    TK_MATRIX = 34,        // column: one entry in childList, the rest in secondList
    TK_ARROWRIGHT = 36,    // "-->" over childList
    TK_ARROWLEFT = 37,     // "<--"
    TK_ARROWBOTH = 38,     // "<->"
    TK_GREATER = 39,
    TK_LESS = 40,
    TK_DEGREE = 41,
    TK_TAB = 42,           // "»": next multiple of TabWidth
    TK_MATRIXBLOCK = 43,   // matrix built from adjacent columns; entries in childList
    TK_BAR = 44,           // "|" neither opened nor closed
    TK_ARC = 45,           // arc over childList
    TK_LONGDIV = 46,       // dividend in childList, divisor in secondList
    TK_PERMUTATION = 47,   // r in childList, n in secondList
    TK_COMBINATION = 48,   // r in childList, n in secondList
    TK_WHOLEPART = 49,     // whole number of a mixed number
    TK_CHECK = 50,
    TK_ALIGN = 51,         // alignment pad; aux holds its width
    TK_SMALLFRACTION = 52, // fraction one fraction level deeper
    TK_LOGIC = 53,         // degree and ring signs, logic keywords
    TK_NUMBERSET = 55,
    TK_SCRIPTSYMBOL = 56,
    TK_CONFUSED = 57,      // "&"
    TK_SPACEDCOLON = 58,   // " :"
    TK_CIRCLED = 59,
    TK_LASTKIND = 59
};

// "TK_NUMBER" and so on; "TK_CONFUSED" for a kind above 59 (and for the
// unused numbers, which never occur in a tree).
QString uvoETokenKindName(int kind);

// The size of a laid-out token or list, in device pixels.
struct UvoEBox
{
    int width = 0;    // advance
    int height = 0;   // ascent plus descent
    int descent = 0;  // part below the baseline
    int yOffset = 0;  // offset against the list's baseline when painted
    int raise = 0;    // how far a script is raised
};

// The style of one styled run of an annotation equation.
struct UvoERunStyle
{
    QFont font;
    QColor color;
};

// One entry of the line-alignment table: a relation or other alignment
// symbol of one line with the positions around it.
struct UvoEAlignPoint
{
    int kind = 0;
    int width = 0;
    bool isEquality = false;
    int index = -1;
    int padIndex = -1;
    int x = -1;
    int nextIndex = -1;
    int nextX = -1;
    int prevIndex = -1;
    int prevEnd = -1;
    int gapBefore = -1;
    int gapAfter = -1;
    int leftWidth = -1;
};

// Strike-out state carried through the painting of one equation.
struct UvoEStrikeState
{
    bool active = false;
    QRectF rect;
};

// Characters shared by the bracket and integral painting and the value-text
// reader: a digit set, and the published Symbol-font codes of the pieces
// from which tall brackets and the integral sign are stacked.
namespace UvoESymbolPieces {
inline constexpr char16_t DigitSet[] = u"1234567890.";
inline constexpr int Integral = 242, IntegralTop = 243, IntegralExtension = 244, IntegralBottom = 245;
inline constexpr int ParenOpen = 40, ParenOpenTop = 230, ParenOpenExtension = 231, ParenOpenBottom = 232;
inline constexpr int ParenClose = 41, ParenCloseTop = 246, ParenCloseExtension = 247, ParenCloseBottom = 248;
inline constexpr int BracketOpen = 91, BracketOpenTop = 233, BracketOpenExtension = 234, BracketOpenBottom = 235;
inline constexpr int BracketClose = 93, BracketCloseTop = 249, BracketCloseExtension = 250, BracketCloseBottom = 251;
inline constexpr int BraceOpen = 123, BraceOpenTop = 236, BraceOpenMiddle = 237, BraceOpenBottom = 238, BraceOpenExtension = 239;
inline constexpr int BraceClose = 125, BraceCloseTop = 252, BraceCloseMiddle = 253, BraceCloseBottom = 254;
} // namespace UvoESymbolPieces

// How deeply the recursive walks over a tree (layout, painting, the written
// texts, the run styles) may go: a pathological text (thousands of nested
// roots) would otherwise exhaust the stack. Each walk gives up below it.
inline constexpr int UvoEMaximumDepth = 200;

// Counts the nesting of one recursive walk for as long as it lives.
class UvoEDepthGuard
{
public:
    explicit UvoEDepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~UvoEDepthGuard() { --m_depth; }
    UvoEDepthGuard(const UvoEDepthGuard &) = delete;
    UvoEDepthGuard &operator=(const UvoEDepthGuard &) = delete;
    bool tooDeep() const { return m_depth > UvoEMaximumDepth; }

private:
    int &m_depth;
};

// An ordered list of token pointers with its layout cache. All indices count
// from 0; accessors answer null, 0, "" or -1 outside the list.
class UvoETokenList
{
public:
    UvoEBox box;
    QList<UvoEToken *> tokens;
    bool needsLayout = true;
    int maxAscent = 0, maxDescent = 0, minDescent = 10000000;

    int count() const { return int(tokens.size()); }
    bool isEmpty() const { return tokens.isEmpty(); }

    UvoEToken *at(int i) const;
    int kindAt(int i) const;
    QString textAt(int i) const;

    // For a TK_OPEN at i the index of its partner (-1 when none closes it);
    // i itself for any other token; -1 outside the list.
    int matchingClose(int i) const;
    // For a TK_CLOSE at i the index of its partner counting backwards; -1
    // when none, when i is outside the list or the token is not a TK_CLOSE.
    int matchingOpen(int i) const;
    // (open, close) of the first closed bracket pair from start: the last
    // opener before the first closer met after an opener; -1 when missing.
    QPair<int, int> innermostPair(int start) const;

    // Cuts characters start..end of the token at i into a token of the kind,
    // with the characters before and after as two new tokens of the old kind
    // around it. With a non-empty text the middle token shows that text and
    // keeps secondText. Nothing happens outside the list or without factory.
    void splitToken(int i, int start, int end, int kind, UvoETokenFactory *factory,
                    const QString &text = QString(), const QString &secondText = QString());
    // Puts a, b and c at i, i+1 and i+2 in place of the token at i.
    void replaceWithThree(int i, UvoEToken *a, UvoEToken *b, UvoEToken *c);
    void removeEmptyRaw();
    bool isAllNumeric() const;
    void markForLayout();
    // Appends a new token of the kind ("^" for a power, "+" for a plus);
    // returns the new count.
    int appendNew(int kind, UvoETokenFactory *factory);
    // Inserts a new token of the kind ("^" for a power) at i (clamped into
    // the list) and returns it.
    UvoEToken *insertNew(int i, int kind, UvoETokenFactory *factory);
    void setFractionLevels(int level, const UvoEOptions &options);
    void applyPowerLevels(double level, const UvoEOptions &options);

    // ---- recognition ----
    void pairBars();
    void recognisePermutations();

    // ---- grouping and shorthand ----
    void groupOperands(int kind, UvoETokenFactory *factory);
    void mergeNegativeNumbers();
    void attachArrowOver();
    void groupDelimitedPowers(UvoETokenFactory *factory);
    void applyGroupBar();
    void hideSubscriptBrackets();
    void buildBinomials();
    void recogniseMixedNumbers(const UvoEOptions &options);

    // ---- structure building ----
    void buildScientificNotation(UvoETokenFactory *factory);
    void attachModifiers(UvoETokenFactory *factory);
    void markLetterVectors(const UvoEOptions &options);
    void buildPowers(UvoETokenFactory *factory);
    void buildSubscripts(UvoETokenFactory *factory);
    void buildSquareRoots(UvoETokenFactory *factory);
    void buildRoots(UvoETokenFactory *factory);
    void buildBigOperators(UvoETokenFactory *factory);
    int bodyEnd(int start) const;
    void buildPrefixOperator(UvoETokenFactory *factory, int kind);
    void buildInfixOperator(UvoETokenFactory *factory, int kind);
    void buildFractionsAndStacks(int kind, UvoETokenFactory *factory);
    void groupBrackets(UvoETokenFactory *factory);
    void buildMatrixBlocks(int minimumSpan, UvoETokenFactory *factory);

    // ---- expression texts (expressiontext.cpp) ----
    QString toEvaluatorExpression(bool topLevel) const;
    QString toExpression(bool omitTimes) const;
    bool substituteConstants(const UvoConstantValues *constants, UvoETokenFactory *factory);

    // ---- styled runs (styledruns.cpp) ----
    void mapRunStyles(const QString &source, QBitArray &usedPositions, const QStringList &runTexts,
                      int &currentRun);

    // ---- layout and painting ----
    UvoEBox layout(QPainter *painter, const UvoEOptions *options, UvoETokenFactory *factory,
                   const QList<UvoERunStyle> *runStyles);
    UvoEBox layoutAccentBase(QPainter *painter, const UvoEOptions *options,
                             UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
    void setTokenPositions();
    void raisePowersAfterGroups(const UvoEOptions *options);
    void paint(QPainter *painter, int x, int y, UvoEOptions *options, UvoETokenFactory *factory,
               const QList<UvoERunStyle> *runStyles, UvoEStrikeState *strike);

    // ---- export writers (equation/export) ----
    QString toMathML(QString prefix, QString suffix, const UvoEOptions *options) const;
    QString toLatex(QString prefix, QString suffix, const UvoEOptions *options) const;
    QString toStarMath(QString prefix, QString suffix, const UvoEOptions *options) const;
    QString toOfficeMath(QString prefix, QString suffix, const UvoEOptions &options,
                         const QList<UvoERunStyle> &runStyles, double scale) const;

private:
    void moveRange(int from, int to, UvoETokenList &target);
    void hideOperand(int from, int to);
    // Puts `made` at i in place of the token there, with the operand after
    // i (its outer brackets hidden when asked) moved into its childList.
    void wrapOperandAfter(int i, UvoEToken *made, bool hide);
    // Builds every token of the kind that takes the operand after it (the
    // square root keeps the typed name).
    void buildPrefixed(UvoETokenFactory *factory, int kind, bool keepText);
    // Builds every token of the kind that takes the operand after it and
    // the bracket run before it; empty operands get a space when asked.
    void buildInfixed(UvoETokenFactory *factory, int kind, bool fillEmpty);
};

// One node of the equation tree.
class UvoEToken
{
public:
    static constexpr int MatrixCapacity = 20;

    UvoETokenList childList, secondList, thirdList;
    int variant = 0;
    UvoEBox box;
    UvoEBox operatorBox;     // big operators: the sign with its limits, without the body
    int aux = 0;             // TK_ALIGN width; a fraction's denominator offset; the
                             // height above the baseline of what a mark stands over
    // Placed by layout, read by painting (from the token's left edge and
    // baseline): a root's sign at mainX, its index at partX raised by partRise.
    int mainX = 0, partX = 0, partRise = 0;
    // A fraction's room between its bar's centre and each part: the gap
    // the layout keeps plus half the bar's pen.
    int ruleGap = 2;
    // Placed by layout, read by painting, as offsets from the token's left
    // edge and baseline (y downwards): the baselines of the first and second
    // lists, and a rule (a fraction's bar; null when there is none).
    QPoint firstAt, secondAt;
    QLine rule;
    // Kinds whose token shows its own text, measured and drawn as one run
    // (a quoted text too, once layout has taken its quote marks off).
    static bool showsItsText(int kind);
    // A sign that starts its list or follows another operator: it belongs
    // to its operand and is set without the spaces of a binary operator.
    bool unarySign = false;
    // The kind of the token before this one in its list (spaces skipped).
    int previousKind = TK_EMPTY;
    // A delimited group: the clear room between its right bracket's ink and
    // the right edge of its box; negative when no bracket's ink ends it.
    double bracketRoom = -1.0;
    // Set by layout: that room of the delimited group directly before this
    // token in its list; negative when there is none.
    double bracketRoomBefore = -1.0;
    int xInList = 0;
    int kind = TK_EMPTY;
    QString text;
    QString secondText;      // the key as typed when text holds a keyword's value
    int fractionLevel = 0;
    double powerLevel = 0.0;
    QRect paintedRect;
    bool needsLayout = true;
    mutable bool usesCambria = false; // set while styling, which is const
    int rowBaseline[MatrixCapacity] = {};
    int columnWidth[MatrixCapacity] = {};
    int columnX[MatrixCapacity] = {};
    int runStyleIndex = -1;

    // Stores all four and sets needsLayout.
    void set(int kind, const QString &text, const QString &secondText, int variant);
    // With from 0 sets this token's kind to `to`; otherwise turns every token
    // of kind `from` in this subtree into `to`.
    void changeKind(int from, int to);
    void applyPowerLevel(double level, const UvoEOptions &options);
    int matrixRows() const;
    UvoEToken *matrixEntry(int row) const;
    UvoEAlignPoint alignmentEntry(int value) const;
    static bool hasDescender(const QString &letter);
    // The first character of text, moved right by a quarter of the box width
    // when operators are padded and the token is not first in its list.
    void drawOperatorGlyph(QPainter *painter, int x, int y, bool first,
                           const UvoEOptions *options) const;
    // An en dash (ExpandSubtract) or the first character of text, where
    // layout placed it (mainX: a quarter of a padded box in).
    void drawMinusGlyph(QPainter *painter, int x, int y, const UvoEOptions *options) const;

    // ---- expression texts (expressiontext.cpp) ----
    QString toEvaluatorExpression(bool topLevel) const;
    QString toExpression(bool omitTimes) const;

    // ---- styled runs (styledruns.cpp) ----
    void mapRunStyle(const QString &source, QBitArray &usedPositions, const QStringList &runTexts,
                     int &currentRun);
    void mapTextToRun(const QString &source, QBitArray &usedPositions, const QStringList &runTexts,
                      int &currentRun);
    void mapBracketToRun(const QString &source, QBitArray &usedPositions,
                         const QStringList &runTexts, int &currentRun, bool opening);

    // ---- layout, styling and painting ----
    UvoEBox measure(QPainter *painter, int x, const UvoEBox &previous, const UvoEOptions *options,
                    UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
    QPair<QFont, QColor> styledFont(const UvoEOptions *options,
                                    const QList<UvoERunStyle> *runStyles, bool shrink) const;
    void applyStyle(QPainter *painter, const UvoEOptions *options,
                    const QList<UvoERunStyle> *runStyles) const;
    UvoEBox paint(QPainter *painter, int x, int y, bool first, UvoEOptions *options,
                  UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                  UvoEStrikeState *strike);

    // ---- export writers (equation/export) ----
    // Each writes this token given the text of the token written just before
    // it in the same list; powers and subscripts take that text in as their
    // base and report it through `consumed`.
    QString toMathML(QString pending, bool *consumed, const UvoEOptions *options) const;
    QString toLatex(QString pending, bool *consumed, const UvoEOptions *options) const;
    QString toStarMath(QString pending, bool *consumed, const UvoEOptions *options) const;
    QString toOfficeMath(QString pending, bool &consumed, const UvoEOptions &options,
                         const QList<UvoERunStyle> &runStyles, double scale) const;
    // The HTML formatting around an Office math run of an annotation token.
    QString runStyleStart(const UvoEOptions &options, const QList<UvoERunStyle> &runStyles,
                          double scale) const;
    QString runStyleEnd(const UvoEOptions &options, const QList<UvoERunStyle> &runStyles) const;
    static QString symbolToLatex(const QString &symbol);
    static QString bracketToLatex(const QString &bracket);
    static QString symbolToStarMath(const QString &symbol);
    static QString bracketToStarMath(const QString &bracket);

private:
    friend class UvoETokenFactory;
    UvoEToken() = default;
    ~UvoEToken() = default;
    UvoEToken(const UvoEToken &) = delete;
    UvoEToken &operator=(const UvoEToken &) = delete;
};

// Owns every token of one engine.
class UvoETokenFactory
{
public:
    UvoETokenFactory();
    virtual ~UvoETokenFactory();
    UvoETokenFactory(const UvoETokenFactory &) = delete;
    UvoETokenFactory &operator=(const UvoETokenFactory &) = delete;

    // A new token: all fields at their defaults, then set(kind, "", "", 0).
    UvoEToken *create(int kind);
    // A deep copy of the token and its three lists, owned by this factory.
    UvoEToken *clone(const UvoEToken *token);
    // Appends deep copies of from's tokens to `to` and copies from's layout
    // cache into it.
    void cloneList(const UvoETokenList &from, UvoETokenList &to);
    // Deletes every token.
    void clear();
    int count() const { return int(m_tokens.size()); }

private:
    QVector<UvoEToken *> m_tokens;
};

// The metrics of the painter's current font.
QFontMetrics fontMetricsOf(QPainter *painter);
// For a "(" at i the index of the ")" that closes it (-1 when none); i
// itself for any other character; -1 outside the text.
int matchingParenthesis(const QString &text, int i);
