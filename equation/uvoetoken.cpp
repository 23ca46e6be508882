/*
 * Implements the token tree: lists that find, split, move and mark tokens, tokens that carry text,
 * kind and up to three child lists, and the factory that creates, clones and frees them. Lists
 * hold plain pointers, so moving or dropping a token never frees it; it lives until its factory is
 * cleared, and no list may be used with its old pointers after that. Nested lists are walked
 * recursively to set fraction and power levels, which the styling turns into smaller fonts, and to
 * request a new layout.
 */
#include "equation/uvoetoken.h"

#include <QFontMetrics>
#include <QPainter>

#include "equation/options/uvoeoptions.h"

QString uvoETokenKindName(int kind)
{
    // The position in the table is the kind's number, so the order must match the kind constants;
    // the null entries hold the places of numbers without a name (25, 26, 35 and 54).
    static const char *const names[] = {
        "TK_EMPTY", "TK_NUMBER", "TK_POWER", "TK_FUNCTION", "TK_INVFUNCTION", "TK_SQRT",
        "TK_ROOT", "TK_ROOTBASE", "TK_BIGOP", "TK_SEPARATOR", "TK_UNIT", "TK_SYMBOL",
        "TK_RELATION", "TK_GREEK", "TK_MODIFIER", "TK_PLUS", "TK_MINUS", "TK_DIVIDE",
        "TK_TIMES", "TK_RAW", "TK_TEXT", "TK_SPACE", "TK_HARDSPACE", "TK_OPEN", "TK_CLOSE",
        nullptr, nullptr, "TK_LETTERS", "TK_SUBSCRIPT", "TK_VECTOR", "TK_EQUALS",
        "TK_BOLDVECTOR", "TK_DELIMITED", "TK_FRACTION", "TK_MATRIX", nullptr, "TK_ARROWRIGHT",
        "TK_ARROWLEFT", "TK_ARROWBOTH", "TK_GREATER", "TK_LESS", "TK_DEGREE", "TK_TAB",
        "TK_MATRIXBLOCK", "TK_BAR", "TK_ARC", "TK_LONGDIV", "TK_PERMUTATION", "TK_COMBINATION",
        "TK_WHOLEPART", "TK_CHECK", "TK_ALIGN", "TK_SMALLFRACTION", "TK_LOGIC", nullptr,
        "TK_NUMBERSET", "TK_SCRIPTSYMBOL", "TK_CONFUSED", "TK_SPACEDCOLON", "TK_CIRCLED"};
    // The range test must come first, as it guards the table access. Unknown numbers and gaps
    // share the name of the real kind TK_CONFUSED, so the name alone does not tell them apart.
    if (kind < 0 || kind > TK_LASTKIND || !names[kind])
        return QStringLiteral("TK_CONFUSED");
    return QString::fromLatin1(names[kind]);
}

// ---------------------------------------------------------------- token list

namespace {

// From the bracket at i, walking in steps of `step`, the index of the token
// that balances it: `same` (the kind at i) nests one level deeper, `partner`
// closes one level. -1 when nothing balances it.
int balancingIndex(const QList<UvoEToken *> &tokens, int i, int step, int same, int partner)
{
    // The token at i is itself of kind `same`, so the depth is 1 before any partner is met. For
    // "(())" from index 0 the depth runs 1, 2, 1, 0 and the result is 3.
    int depth = 0;
    for (int j = i; j >= 0 && j < tokens.size(); j += step) {
        const int k = tokens.at(j)->kind;
        if (k == same)
            ++depth;
        else if (k == partner && --depth == 0)
            return j;
    }
    return -1;
}

} // namespace

UvoEToken *UvoETokenList::at(int i) const
{
    // Gives null outside the list, which lets kindAt, textAt and the editing methods accept any
    // index.
    return i >= 0 && i < count() ? tokens.at(i) : nullptr;
}

int UvoETokenList::kindAt(int i) const
{
    const UvoEToken *t = at(i);
    // A missing neighbour reads as kind 0, so code can look past either end of the list without a
    // range check.
    return t ? t->kind : 0;
}

QString UvoETokenList::textAt(int i) const
{
    const UvoEToken *t = at(i);
    return t ? t->text : QString();
}

int UvoETokenList::matchingClose(int i) const
{
    if (i < 0 || i >= count())
        return -1;
    // A token that opens nothing is its own end, so a one-token operand and a bracketed one can be
    // treated alike. matchingOpen differs: it gives -1 for anything but a TK_CLOSE.
    if (tokens.at(i)->kind != TK_OPEN)
        return i;
    return balancingIndex(tokens, i, 1, TK_OPEN, TK_CLOSE);
}

int UvoETokenList::matchingOpen(int i) const
{
    if (i < 0 || i >= count() || tokens.at(i)->kind != TK_CLOSE)
        return -1;
    return balancingIndex(tokens, i, -1, TK_CLOSE, TK_OPEN);
}

QPair<int, int> UvoETokenList::innermostPair(int start) const
{
    // Each opener replaces the one before, so the first closer after it completes an innermost
    // pair: "(())" from 0 gives (1, 2). Closers met before any opener are skipped, and an opener
    // left unclosed comes back with -1 as its partner.
    int open = -1;
    for (int j = qMax(0, start); j < count(); ++j) {
        const int k = tokens.at(j)->kind;
        if (k == TK_OPEN)
            open = j;
        else if (k == TK_CLOSE && open >= 0)
            return qMakePair(open, j);
    }
    return qMakePair(open, -1);
}

// Cuts the characters start to end, both included, out of token i and gives them the new kind.
// "2sin3" with 1 and 3 becomes "2", "sin", "3"; the outer two keep the old kind and may be empty
// when the cut touches an edge.
void UvoETokenList::splitToken(int i, int start, int end, int kind, UvoETokenFactory *factory,
                               const QString &text, const QString &secondText)
{
    UvoEToken *t = at(i);
    if (!t || !factory)
        return;
    const QString x = t->text;
    const int n = int(x.size());
    start = qBound(0, start, n);
    // An end of start - 1 is allowed and makes the middle piece empty.
    end = qBound(start - 1, end, n - 1);
    // Both outer pieces are made before t is changed, because they take over its old kind; x
    // likewise keeps the old text.
    UvoEToken *before = factory->create(t->kind);
    before->set(t->kind, x.left(start), QString(), 0);
    UvoEToken *after = factory->create(t->kind);
    after->set(t->kind, x.mid(end + 1), QString(), 0);
    // A replacement text is shown in place of the matched characters; secondText is only used
    // along with one.
    if (!text.isEmpty())
        t->set(kind, text, secondText, 0);
    else
        t->set(kind, x.mid(start, end - start + 1), QString(), 0);
    replaceWithThree(i, before, t, after);
}

void UvoETokenList::replaceWithThree(int i, UvoEToken *a, UvoEToken *b, UvoEToken *c)
{
    if (i < 0 || i >= count())
        return;
    // The pointer at i is overwritten without deleting its token, which splitToken passes back in
    // as the middle one. The list grows by two and the middle piece ends up at i + 1.
    tokens[i] = a;
    tokens.insert(i + 1, b);
    tokens.insert(i + 2, c);
}

void UvoETokenList::removeEmptyRaw()
{
    // Drops the empty outer pieces that splitToken leaves around a match in raw text. Other kinds
    // stay even without text, such as brackets blanked by hideOperand.
    tokens.removeIf([](const UvoEToken *t) { return t->kind == TK_RAW && t->text.isEmpty(); });
}

// An empty list counts as numeric, which is what lets a plain number with no children pass. A
// TK_DELIMITED passes only if everything inside it does.
bool UvoETokenList::isAllNumeric() const
{
    for (int i = count() - 1; i >= 0; --i) {
        const UvoEToken *t = tokens.at(i);
        if (t->kind != TK_NUMBER && t->kind != TK_DELIMITED)
            return false;
        if (!t->childList.isAllNumeric() || !t->secondList.isAllNumeric()
            || !t->thirdList.isAllNumeric())
            return false;
    }
    return true;
}

void UvoETokenList::markForLayout()
{
    // Marks the list and everything below it, whereas UvoEToken::set marks just the one token and
    // not the lists around it.
    needsLayout = true;
    for (UvoEToken *t : std::as_const(tokens)) {
        t->needsLayout = true;
        t->childList.markForLayout();
        t->secondList.markForLayout();
        t->thirdList.markForLayout();
    }
}

// Returns the new length, so the added token is at the result minus one; without a factory nothing
// is added and the length is unchanged.
int UvoETokenList::appendNew(int kind, UvoETokenFactory *factory)
{
    if (!factory)
        return count();
    UvoEToken *t = factory->create(kind);
    if (kind == TK_POWER)
        t->text = QStringLiteral("^");
    else if (kind == TK_PLUS)
        t->text = QStringLiteral("+");
    tokens.append(t);
    return count();
}

UvoEToken *UvoETokenList::insertNew(int i, int kind, UvoETokenFactory *factory)
{
    if (!factory)
        return nullptr;
    UvoEToken *t = factory->create(kind);
    if (kind == TK_POWER)
        t->text = QStringLiteral("^");
    // An index out of range is clamped, so a too large one appends and a negative one inserts at
    // the front.
    tokens.insert(qBound(0, i, count()), t);
    return t;
}

void UvoETokenList::setFractionLevels(int level, const UvoEOptions &options)
{
    for (UvoEToken *t : std::as_const(tokens)) {
        t->fractionLevel = level;
        // Only TK_SMALLFRACTION deepens the level: a small fraction at level 0 has contents at
        // level 1, and one nested inside that has contents at level 2. Ordinary fractions pass
        // their own level on.
        const int inner = t->kind == TK_SMALLFRACTION ? level + 1 : level;
        t->childList.setFractionLevels(inner, options);
        t->secondList.setFractionLevels(inner, options);
    }
}

void UvoETokenList::applyPowerLevels(double level, const UvoEOptions &options)
{
    for (UvoEToken *t : std::as_const(tokens))
        t->applyPowerLevel(level, options);
}

// Moves the tokens from..to, both included, to the end of the target in their order. Afterwards
// index `from` names the token that followed the range, so callers must not reuse older indices
// beyond it.
void UvoETokenList::moveRange(int from, int to, UvoETokenList &target)
{
    from = qMax(0, from);
    to = qMin(to, count() - 1);
    if (from > to)
        return;
    for (int j = from; j <= to; ++j)
        target.tokens.append(tokens.at(j));
    tokens.remove(from, to - from + 1);
}

// Blanks the outer brackets of an operand but keeps the tokens and their kinds, so bracket
// matching still balances. An operand that does not start or end with a bracket is left alone at
// that end.
void UvoETokenList::hideOperand(int from, int to)
{
    UvoEToken *first = at(from);
    if (first && first->kind == TK_OPEN) {
        first->text.clear();
        first->needsLayout = true;
    }
    UvoEToken *last = at(to);
    if (last && last->kind == TK_CLOSE) {
        last->text.clear();
        last->needsLayout = true;
    }
}

// --------------------------------------------------------------------- token

void UvoEToken::set(int k, const QString &t, const QString &second, int v)
{
    // Child lists, levels and run style are left as they were; only the identity and text of the
    // token change.
    kind = k;
    text = t;
    secondText = second;
    variant = v;
    needsLayout = true;
}

void UvoEToken::changeKind(int from, int to)
{
    // Zero as `from` means "whatever the kind is" and changes this token alone; any other value
    // replaces matching kinds throughout the subtree.
    if (from == 0) {
        kind = to;
        return;
    }
    if (kind == from)
        kind = to;
    for (UvoETokenList *list : {&childList, &secondList, &thirdList})
        for (UvoEToken *t : std::as_const(list->tokens))
            t->changeKind(from, to);
}

void UvoEToken::applyPowerLevel(double level, const UvoEOptions &options)
{
    powerLevel = level;
    // The levels of the first and second list; a big operator's body stays
    // on the operator's own level.
    double c = level, s = level;
    // Levels are fractional so that some scripts shrink more than others: a power at level 0 has
    // contents at 1, and a subscript inside it has contents at 1 + 1.5 = 2.5. styledFont caps the
    // level at PowerLevelMax.
    switch (kind) {
    case TK_POWER:
    case TK_PERMUTATION:
    case TK_COMBINATION:
        c = s = level + 1;
        break;
    // Only the second list is a script here; the first keeps the token's own size.
    case TK_ROOT:
    case TK_DELIMITED:
        s = level + 1;
        break;
    case TK_BIGOP:
        if (text == QLatin1String("@")) {
            c = level + 1.25;
            s = level + 1;
        } else if (text == QLatin1String("box") || text == QLatin1String("so")) {
            s = level + 1;
        } else {
            c = s = level + 1;
        }
        break;
    case TK_SUBSCRIPT:
        c = s = level + 1.5;
        break;
    default:
        break;
    }
    childList.applyPowerLevels(c, options);
    secondList.applyPowerLevels(s, options);
    if (kind == TK_BIGOP)
        thirdList.applyPowerLevels(level, options);
}

// Each TK_MATRIX holds one entry in its first list and the remainder in its second. For a over (b
// over c) the outer step counts 1, then the inner token, whose second list starts with no matrix,
// adds its own two entries: 3 rows.
int UvoEToken::matrixRows() const
{
    // Iterative walk down the chain of nested columns.
    int rows = 0;
    const UvoEToken *t = this;
    while (t->kind == TK_MATRIX && !t->secondList.isEmpty()) {
        const UvoEToken *first = t->secondList.tokens.first();
        if (first->kind != TK_MATRIX)
            return rows + 2;
        ++rows;
        t = first;
    }
    return rows == 0 ? 0 : rows;
}

UvoEToken *UvoEToken::matrixEntry(int row) const
{
    const UvoEToken *t = this;
    // Follows the same chain as matrixRows, one level per row. A row past the end yields the last
    // entry instead of null, so bound it with matrixRows; a negative row or a token that is no
    // matrix gives null.
    while (t->kind == TK_MATRIX && row >= 0) {
        if (row == 0)
            return t->childList.at(0);
        UvoEToken *first = t->secondList.at(0);
        if (!first || first->kind != TK_MATRIX)
            return first;
        t = first;
        --row;
    }
    return nullptr;
}

UvoEAlignPoint UvoEToken::alignmentEntry(int value) const
{
    UvoEAlignPoint p;
    p.kind = kind;
    // Width and position are copied, so the entry goes stale when the token is laid out again.
    p.width = box.width;
    p.isEquality = false;
    p.index = value;
    p.padIndex = -1;
    p.x = xInList;
    return p;
}

bool UvoEToken::hasDescender(const QString &letter)
{
    // Compares the whole string, so only a single lower-case letter matches and "xy" does not.
    return letter == QLatin1String("g") || letter == QLatin1String("j")
        || letter == QLatin1String("p") || letter == QLatin1String("q")
        || letter == QLatin1String("y");
}

// Numbers, operator signs and structured kinds such as fractions answer false; a new kind does so
// too until it is listed here.
bool UvoEToken::showsItsText(int kind)
{
    switch (kind) {
    case TK_FUNCTION:
    case TK_SEPARATOR:
    case TK_UNIT:
    case TK_SYMBOL:
    case TK_GREEK:
    case TK_RAW:
    case TK_SPACE:
    case TK_OPEN:
    case TK_CLOSE:
    case TK_LETTERS:
    case TK_WHOLEPART:
    case TK_CHECK:
    case TK_LOGIC:
    case TK_NUMBERSET:
    case TK_SCRIPTSYMBOL:
    case TK_SPACEDCOLON:
    case TK_CIRCLED:
        return true;
    default:
        return false;
    }
}

void UvoEToken::drawOperatorGlyph(QPainter *painter, int x, int y, bool first,
                                  const UvoEOptions *options) const
{
    if (!painter)
        return;
    // With operator spacing the glyph is shifted a quarter of the box, in whole pixels: a width of
    // 18 gives 4. The first operator is drawn without the shift.
    const int dx = options && options->operatorSpacing && !first ? box.width / 4 : 0;
    painter->drawText(QPoint(x + dx, y), text.left(1));
}

void UvoEToken::drawMinusGlyph(QPainter *painter, int x, int y, const UvoEOptions *options) const
{
    if (!painter)
        return;
    // Character 8211 is the en dash, drawn as a longer minus; the token's own text stays
    // unchanged.
    const QString glyph = options && options->ExpandSubtract ? QString(QChar(8211)) : text.left(1);
    // Layout placed the glyph (a quarter of a padded box in, or at the
    // start of an unpadded sign).
    painter->drawText(QPoint(x + mainX, y), glyph);
}

// ------------------------------------------------------------------- factory

UvoETokenFactory::UvoETokenFactory()
{
    m_tokens.reserve(100);
}

UvoETokenFactory::~UvoETokenFactory()
{
    clear();
}

// Registers every new token with the factory, which is what gets it freed. Tokens made any other
// way would leak.
UvoEToken *UvoETokenFactory::create(int kind)
{
    auto *t = new UvoEToken;
    t->set(kind, QString(), QString(), 0);
    m_tokens.append(t);
    return t;
}

// Copies the token with its whole subtree, all created in this factory, so the copy shares no
// token with the source and survives the source factory's clearing. New token fields that must
// survive a copy have to be added here.
UvoEToken *UvoETokenFactory::clone(const UvoEToken *token)
{
    if (!token)
        return nullptr;
    UvoEToken *t = create(token->kind);
    t->variant = token->variant;
    t->box = token->box;
    t->operatorBox = token->operatorBox;
    t->aux = token->aux;
    t->xInList = token->xInList;
    t->text = token->text;
    t->secondText = token->secondText;
    t->fractionLevel = token->fractionLevel;
    t->powerLevel = token->powerLevel;
    t->paintedRect = token->paintedRect;
    t->needsLayout = token->needsLayout;
    t->usesCambria = token->usesCambria;
    for (int i = 0; i < UvoEToken::MatrixCapacity; ++i) {
        t->rowBaseline[i] = token->rowBaseline[i];
        t->columnWidth[i] = token->columnWidth[i];
        t->columnX[i] = token->columnX[i];
    }
    t->runStyleIndex = token->runStyleIndex;
    cloneList(token->childList, t->childList);
    cloneList(token->secondList, t->secondList);
    cloneList(token->thirdList, t->thirdList);
    return t;
}

// Appends to the target without emptying it, so the caller has to clear it first, as
// UvoEEngine::copyFrom does. The layout results and flags come along.
void UvoETokenFactory::cloneList(const UvoETokenList &from, UvoETokenList &to)
{
    to.box = from.box;
    to.needsLayout = from.needsLayout;
    to.maxAscent = from.maxAscent;
    to.maxDescent = from.maxDescent;
    to.minDescent = from.minDescent;
    for (const UvoEToken *child : from.tokens)
        to.tokens.append(clone(child));
}

// Every token is registered once, however deeply it is nested, so a flat loop frees the whole tree
// without walking the lists. Pointers still held by lists dangle afterwards, so those must be
// emptied first.
void UvoETokenFactory::clear()
{
    for (UvoEToken *t : std::as_const(m_tokens))
        delete t;
    m_tokens.clear();
    m_tokens.reserve(100);
}

// ------------------------------------------------------------------- helpers

QFontMetrics fontMetricsOf(QPainter *painter)
{
    // Without a painter the metrics of the default font stand in, so measuring still gives usable
    // numbers.
    return painter ? painter->fontMetrics() : QFontMetrics(QFont());
}

// The counterpart of matchingClose for plain text, knowing round brackets only. In "f(a(b)c)" from
// 1 the depth goes 1, 2, 1, 0 and the result is 7; a character other than "(" returns its own
// index.
int matchingParenthesis(const QString &text, int i)
{
    if (i < 0 || i >= text.size())
        return -1;
    if (text.at(i) != QLatin1Char('('))
        return i;
    int depth = 0;
    for (int j = i; j < text.size(); ++j) {
        if (text.at(j) == QLatin1Char('('))
            ++depth;
        else if (text.at(j) == QLatin1Char(')') && --depth == 0)
            return j;
    }
    return -1;
}
