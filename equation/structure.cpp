// Structure-building passes: powers, roots, fractions, bracket groups, big
// operators, matrices and vectors built from the recognised token list.
#include "equation/uvoeengine.h"

namespace {

// Runs the pass over each of the token's lists that holds anything.
template<typename Pass>
void processLists(UvoEToken *t, Pass pass)
{
    // A null token is accepted and does nothing. The lists run in the order child, second, third,
    // and an empty one is skipped, so a pass called through here starts with at least one token.
    if (!t)
        return;
    for (UvoETokenList *list : {&t->childList, &t->secondList, &t->thirdList})
        if (!list->isEmpty())
            pass(*list);
}

// Adapts passes that need just the factory, so they can be handed over as member pointers. Passes
// with further arguments, such as buildPrefixed, give the template above a lambda instead.
void processLists(UvoEToken *t, void (UvoETokenList::*pass)(UvoETokenFactory *),
                  UvoETokenFactory *factory)
{
    processLists(t, [&](UvoETokenList &list) { (list.*pass)(factory); });
}

bool isCapital(const UvoEToken *t)
{
    // Null counts as no, because markCapitalVectors asks about neighbours that may not exist. Only
    // a single letter from A to Z qualifies, so a token "AB" or an accented capital does not.
    return t && t->kind == TK_LETTERS && t->text.size() == 1 && t->text.at(0) >= QLatin1Char('A')
        && t->text.at(0) <= QLatin1Char('Z');
}

bool isLowerLetter(const QString &s)
{
    return s.size() == 1 && s.at(0) >= QLatin1Char('a') && s.at(0) <= QLatin1Char('z');
}

UvoEToken *newSpace(UvoETokenFactory *factory)
{
    UvoEToken *t = factory->create(TK_SPACE);
    t->text = QStringLiteral(" ");
    return t;
}

} // namespace

// End of the operand that starts at p: a single token or a whole bracket
// run; the last token of the list when p is past the end or unclosed.
static int operandEnd(const UvoETokenList &list, int p)
{
    const int e = list.matchingClose(p);
    return e < 0 ? list.count() - 1 : e;
}

// "sqrt x": the argument group stands after the typed space; the space
// would otherwise be taken as the operand.
static void dropSpacesBeforeOperand(UvoETokenList &list, int i)
{
    // The second condition keeps the last token of the list even if it is a space, so the operator
    // still finds something to wrap. "sqrt", space, space, "x" loses both spaces; "sqrt", space
    // keeps its one.
    while ((list.kindAt(i + 1) == TK_SPACE || list.kindAt(i + 1) == TK_HARDSPACE)
           && i + 2 < list.count())
        list.tokens.removeAt(i + 1);
}

// Start of the bracket run that ends at q; -1 when there is none.
static int bracketRunStart(const UvoETokenList &list, int q)
{
    if (list.kindAt(q) != TK_CLOSE)
        return -1;
    return list.matchingOpen(q);
}

// Rewrites number E number as a product with a power of ten, still as raw tokens: 2 E - 5 becomes
// 2 * 10 ^ ( - 5 ). buildPowers has to run afterwards to give the power its operand. The walk goes
// from right to left, so insertions after d never shift a token that is still to be visited.
void UvoETokenList::buildScientificNotation(UvoETokenFactory *factory)
{
    if (!factory || count() < 3)
        return;
    for (int d = count() - 2; d >= 1; --d) {
        UvoEToken *e = tokens.at(d);
        // Numbers are required on both sides, with at most one minus before the exponent, so an E
        // used as a variable stays a letter.
        const bool match = e->kind == TK_LETTERS && e->text == QLatin1String("E")
            && kindAt(d - 1) == TK_NUMBER
            && (kindAt(d + 1) == TK_NUMBER
                || (kindAt(d + 1) == TK_MINUS && kindAt(d + 2) == TK_NUMBER));
        if (match) {
            // a is the position just after the exponent. The closer goes in first because the
            // later insertions at d + 1 would shift that position; those then go in reverse order,
            // bracket, "^" and "10", each pushing the previous one to the right.
            const int a = kindAt(d + 1) == TK_MINUS ? d + 3 : d + 2;
            tokens.insert(qMin(a, count()), factory->create(TK_CLOSE));
            tokens.insert(d + 1, factory->create(TK_OPEN));
            UvoEToken *power = factory->create(TK_POWER);
            power->text = QStringLiteral("^");
            tokens.insert(d + 1, power);
            UvoEToken *ten = factory->create(TK_NUMBER);
            ten->text = QStringLiteral("10");
            tokens.insert(d + 1, ten);
            e->set(TK_TIMES, QStringLiteral("*"), QString(), 0);
        }
        processLists(e, &UvoETokenList::buildScientificNotation, factory);
    }
}

// A modifier stands after the token it belongs to, and this pass moves that base into the
// modifier's childList. It goes from right to left in pairs of modifier and predecessor. Each
// branch sets a to the next token to examine, which depends on whether the predecessor was
// consumed, finished or still has to be examined itself.
void UvoETokenList::attachModifiers(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    int a = count() - 1;
    while (a >= 1) {
        const int b = a - 1;
        UvoEToken *t = tokens.at(a);
        UvoEToken *prev = tokens.at(b);
        if (t->kind == TK_MODIFIER && (prev->kind == TK_LETTERS || prev->kind == TK_GREEK)) {
            t->childList.tokens.clear();
            t->childList.tokens.append(prev);
            tokens.removeAt(b);
            processLists(t, &UvoETokenList::attachModifiers, factory);
            // Removing the base moved the modifier down to b, so the next token to examine is at b
            // - 1.
            a = b - 1;
        } else if (t->kind == TK_MODIFIER && t->text == QLatin1String("_")
                   && (prev->kind == TK_NUMBER
                       || (prev->kind == TK_TEXT && prev->text == QLatin1String(".")))
                   && kindAt(a + 1) == TK_NUMBER) {
            // Here the underscore takes the number after it, and the token before it stays where
            // it is. That token's own lists are processed now because a = b - 1 steps over it.
            t->childList.tokens.clear();
            t->childList.tokens.append(tokens.takeAt(a + 1));
            processLists(prev, &UvoETokenList::attachModifiers, factory);
            a = b - 1;
        } else if (t->kind == TK_MODIFIER && prev->kind == TK_NUMBER) {
            // Only the last digit goes under the modifier: "123" is split into "12", which stays
            // in the list, and "3". needsLayout is set because the text of an existing token has
            // changed. A one-digit number stays in the list with empty text.
            UvoEToken *digit = factory->create(TK_NUMBER);
            digit->text = prev->text.right(1);
            prev->text.chop(1);
            prev->needsLayout = true;
            t->childList.tokens.clear();
            t->childList.tokens.append(digit);
            processLists(t, &UvoETokenList::attachModifiers, factory);
            a = b;
        } else if (t->kind == TK_MODIFIER && prev->kind == TK_MODIFIER) {
            // A modifier directly after another one has no base of its own, so it gets a space.
            // The earlier modifier is examined next and can still take the token before it.
            t->childList.tokens.clear();
            t->childList.tokens.append(newSpace(factory));
            processLists(t, &UvoETokenList::attachModifiers, factory);
            a = b;
        } else {
            processLists(t, &UvoETokenList::attachModifiers, factory);
            a = b;
        }
    }
}

// Joins exactly two neighbouring capitals into one vector token: A, B becomes "AB". In A, B, C
// neither pair qualifies, since each has a third capital beside it. Only the root list is
// searched, not the lists inside its tokens.
void UvoEEngine::markCapitalVectors()
{
    // A pair that stands alone in the brackets of an arrow over is already
    // marked by that arrow: marking it again would draw two arrows.
    const auto underArrow = [this](int d) {
        // d - 2 can be negative and d + 2 can lie past the end, so this test relies on kindAt
        // accepting such positions.
        const int arrow = root.kindAt(d - 2);
        return root.kindAt(d - 1) == TK_OPEN && root.kindAt(d + 2) == TK_CLOSE
            && (arrow == TK_ARROWRIGHT || arrow == TK_ARROWLEFT || arrow == TK_ARROWBOTH);
    };
    for (int d = 0; d + 1 < root.count(); ++d) {
        UvoEToken *first = root.at(d);
        UvoEToken *second = root.at(d + 1);
        if (isCapital(first) && isCapital(second) && !isCapital(root.at(d + 2))
            && !isCapital(root.at(d - 1)) && !underArrow(d)) {
            first->set(TK_VECTOR, first->text + second->text, QString(), 0);
            root.tokens.removeAt(d + 1);
        }
    }
}

// Mode 1 judges a list as a whole: it needs a unit vector i, j or k, no x, y, z or Z, and after an
// equals sign no letter token other than i, j, k. "a = 2i + 3j" makes a, i and j bold, while "a =
// bi" changes nothing because of the b. Mode 2 marks the letters chosen in the options one by one.
// Other modes do nothing.
void UvoETokenList::markLetterVectors(const UvoEOptions &options)
{
    if (options.LowerCase == 1) {
        bool seenEquals = false, vectorial = true, unitVector = false;
        for (UvoEToken *t : std::as_const(tokens)) {
            if (t->kind == TK_EQUALS)
                seenEquals = true;
            if (t->kind == TK_LETTERS) {
                const QString &s = t->text;
                const bool ijk = s.size() == 1 && QStringLiteral("ijk").contains(s.at(0));
                if (s.size() == 1 && QStringLiteral("xyzZ").contains(s.at(0)))
                    vectorial = false;
                if (ijk)
                    unitVector = true;
                else if (seenEquals)
                    vectorial = false;
            }
            // The three flags are local, so a nested list reaches its own verdict and does not
            // influence this one.
            processLists(t, [&](UvoETokenList &list) { list.markLetterVectors(options); });
        }
        // Marking needs a second loop because the last letter of the list can still rule the
        // vectors out.
        if (unitVector && vectorial)
            for (UvoEToken *t : std::as_const(tokens))
                if (t->kind == TK_LETTERS && isLowerLetter(t->text))
                    t->set(TK_BOLDVECTOR, t->text, QString(), 0);
    } else if (options.LowerCase == 2) {
        for (UvoEToken *t : std::as_const(tokens)) {
            // The order of the tests matters: letterFlag and at(0) are reached only for a single
            // letter from a to z.
            if (t->kind == TK_LETTERS && isLowerLetter(t->text) && options.letterFlag(t->text.at(0)))
                t->set(TK_BOLDVECTOR, t->text, QString(), 0);
            processLists(t, [&](UvoETokenList &list) { list.markLetterVectors(options); });
        }
    }
}

// Moves the operand after i into made and puts made in the place of the operator. The operand lies
// behind i, so i stays valid during the move. hideOperand has to come first, since its positions
// refer to this list and the move takes those tokens out.
void UvoETokenList::wrapOperandAfter(int i, UvoEToken *made, bool hide)
{
    const int e = operandEnd(*this, i + 1);
    if (hide)
        hideOperand(i + 1, e);
    moveRange(i + 1, e, made->childList);
    tokens[i] = made;
}

// Going from right to left, a power inside a bracketed exponent is built before the whole bracket
// run is moved: in a ^ ( b ^ c ) the inner one comes first. A built power has the same kind as the
// raw sign, so a second run over the same list would wrap it again and drop its exponent.
void UvoETokenList::buildPowers(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (kindAt(i) == TK_POWER)
            wrapOperandAfter(i, factory->create(TK_POWER), false);
    }
}

void UvoETokenList::buildSubscripts(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (i >= count())
            continue;
        processLists(tokens.at(i), &UvoETokenList::buildSubscripts, factory);
        if (kindAt(i) == TK_SUBSCRIPT)
            wrapOperandAfter(i, factory->create(TK_SUBSCRIPT), false);
    }
}

void UvoETokenList::buildSquareRoots(UvoETokenFactory *factory)
{
    buildPrefixed(factory, TK_SQRT, true);
}

void UvoETokenList::buildPrefixOperator(UvoETokenFactory *factory, int kind)
{
    buildPrefixed(factory, kind, false);
}

// Common part of the prefix operators. Lists the token already has are processed first, then its
// operand is wrapped. Because the walk goes from right to left, sqrt sqrt x nests: the right one
// takes x, and the left one then takes that finished token. As with powers, a list must go through
// only once for each kind.
void UvoETokenList::buildPrefixed(UvoETokenFactory *factory, int kind, bool keepText)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (i >= count())
            continue;
        UvoEToken *old = tokens.at(i);
        processLists(old, [&](UvoETokenList &list) { list.buildPrefixed(factory, kind, keepText); });
        if (old->kind != kind)
            continue;
        UvoEToken *op = factory->create(kind);
        if (keepText)
            op->text = old->text;
        dropSpacesBeforeOperand(*this, i);
        wrapOperandAfter(i, op, true);
    }
}

void UvoETokenList::buildRoots(UvoETokenFactory *factory)
{
    buildInfixed(factory, TK_ROOT, false);
}

void UvoETokenList::buildInfixOperator(UvoETokenFactory *factory, int kind)
{
    buildInfixed(factory, kind, true);
}

// The right operand goes into childList and the left one into secondList. ( 3 ) root ( x ) becomes
// one token with ( x ) as child and ( 3 ) as second list. A left operand counts only if it is a
// bracket run; otherwise the token before the operator stays in the list.
void UvoETokenList::buildInfixed(UvoETokenFactory *factory, int kind, bool fillEmpty)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (i >= count())
            continue;
        UvoEToken *old = tokens.at(i);
        processLists(old, [&](UvoETokenList &list) { list.buildInfixed(factory, kind, fillEmpty); });
        if (old->kind != kind)
            continue;
        UvoEToken *op = factory->create(kind);
        op->text = old->text;
        wrapOperandAfter(i, op, true);
        // The left operand is the bracket run that ends just before.
        const int s = bracketRunStart(*this, i - 1);
        // Moving the left run out shifts the operator from i down to s. That is why the hiding and
        // the move use the old positions and i is corrected only at the end.
        if (s >= 0) {
            hideOperand(s, i - 1);
            moveRange(s, i - 1, op->secondList);
        }
        // Gives a missing operand a space as content: "( )" becomes "( space )", and an empty left
        // side gets a lone space. Roots pass false, so a root without a left operand keeps an
        // empty secondList.
        if (fillEmpty) {
            if (op->childList.count() == 2 && op->childList.kindAt(0) == TK_OPEN
                && op->childList.kindAt(1) == TK_CLOSE)
                op->childList.tokens.insert(1, newSpace(factory));
            if (op->secondList.isEmpty())
                op->secondList.tokens.append(newSpace(factory));
        }
        if (s >= 0)
            i = s; // the loop goes on before the left operand
    }
}

// Turns an operator of the given kind and its two operands into one token: a fraction for
// TK_DIVIDE, a matrix for anything else. In ( ( a ) / ( b ) ) the slash is at 4, the operands span
// 1 to 3 and 5 to 7, and the outer pair at 0 and 8 is removed too. The new fraction then gets a
// fresh pair around it.
void UvoETokenList::buildFractionsAndStacks(int kind, UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 0; --i) {
        if (i >= count())
            i = count() - 1;
        if (i < 0)
            break;
        UvoEToken *t = tokens.at(i);
        if (t->kind != kind) {
            processLists(t, [&](UvoETokenList &list) { list.buildFractionsAndStacks(kind, factory); });
            continue;
        }
        // Operands: ( (left) op (right) ). Where the grouping passes could
        // not bracket them so, the left operand is empty or the right one
        // runs to the end, and only brackets that really enclose the whole
        // construct are taken away with it.
        int e = matchingClose(i + 1);
        if (e < 0)
            e = count() - 1;
        const int s = bracketRunStart(*this, i - 1);
        const int leftStart = s >= 0 ? s : i;
        int from = leftStart, to = e;
        if (leftStart - 1 >= 0 && kindAt(leftStart - 1) == TK_OPEN && kindAt(e + 1) == TK_CLOSE
            && matchingClose(leftStart - 1) == e + 1) {
            from = leftStart - 1;
            to = e + 1;
        }
        UvoEToken *made = factory->create(kind == TK_DIVIDE ? TK_FRACTION : TK_MATRIX);
        // The slash is kept as text because mapTextToRun later looks for it in the source to find
        // the styled run of the fraction.
        if (kind == TK_DIVIDE)
            made->text = QStringLiteral("/");
        for (int j = leftStart; j < i; ++j)
            made->childList.tokens.append(tokens.at(j));
        for (int j = i + 1; j <= e; ++j)
            made->secondList.tokens.append(tokens.at(j));
        // The left operand lies before i, so the loop has not visited it, and it continues before
        // the construct. Nested operators in it are therefore built here.
        for (UvoETokenList *list : {&made->childList, &made->secondList})
            if (!list->isEmpty())
                list->buildFractionsAndStacks(kind, factory);
        tokens.remove(from, to - from + 1);
        tokens.insert(from, made);
        // The pair lets bracketRunStart and operandEnd see the fraction as one operand in later
        // passes. The closer is inserted first, while the fraction is still at from.
        if (kind == TK_DIVIDE) {
            tokens.insert(from + 1, factory->create(TK_CLOSE));
            tokens.insert(from, factory->create(TK_OPEN));
        }
        i = from; // the loop goes on with the token before the construct
    }
}

// Replaces each bracket pair with one TK_DELIMITED token that holds the contents. Passes that look
// for operands through TK_OPEN and TK_CLOSE must run earlier, because afterwards those tokens are
// gone. Each round replaces one opener, so the loop comes to an end.
void UvoETokenList::groupBrackets(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (UvoEToken *t : std::as_const(tokens))
        processLists(t, &UvoETokenList::groupBrackets, factory);
    for (;;) {
        const QPair<int, int> pair = innermostPair(0);
        const int open = pair.first, close = pair.second;
        if (open < 0)
            break;
        UvoEToken *opener = tokens.at(open);
        UvoEToken *group = factory->create(TK_DELIMITED);
        if (close < 0) {
            // The text is the opener, a comma and the closer, as in "(,)". Without a closer it
            // ends at the comma, and the group takes everything up to the end of the list.
            group->text = opener->text + QLatin1Char(',');
            if (open == count() - 1)
                group->childList.tokens.append(newSpace(factory));
            else
                moveRange(open + 1, count() - 1, group->childList);
        } else {
            group->text = opener->text + QLatin1Char(',') + tokens.at(close)->text;
            if (close == open + 1)
                group->childList.tokens.append(newSpace(factory));
            else
                moveRange(open + 1, close - 1, group->childList);
            // In both branches the contents are out of the way by now, so the closer stands
            // directly behind the opener.
            tokens.removeAt(open + 1); // the closer
        }
        tokens[open] = group;
    }
}

// Where a big operator's body that starts at `start` ends (exclusive): at
// the first space, or at the first closer of a bracket opened before the
// body (an operator inside another operator's limits keeps that closer).
int UvoETokenList::bodyEnd(int start) const
{
    // A closer at depth 0 stops the scan, while deeper ones only lower the depth. For x ( y ) ) z
    // starting at 0 the result is 4. TK_SPACE ends the body even inside brackets, but TK_HARDSPACE
    // does not. A start past the end is returned unchanged, which gives the callers an empty
    // range.
    int end = start, depth = 0;
    for (; end < count(); ++end) {
        const int k = kindAt(end);
        if (k == TK_SPACE)
            break;
        if (k == TK_OPEN)
            ++depth;
        else if (k == TK_CLOSE && depth-- == 0)
            break;
    }
    return end;
}

// Gives each big operator its limits, lower in childList and upper in secondList, and for some of
// them a body in thirdList. Going from right to left, an operator inside the body of another is
// complete before the outer one takes it.
void UvoETokenList::buildBigOperators(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (UvoEToken *t : std::as_const(tokens))
        processLists(t, &UvoETokenList::buildBigOperators, factory);
    for (int c = count() - 1; c >= 0; --c) {
        if (c >= count())
            continue;
        UvoEToken *op = tokens.at(c);
        if (op->kind != TK_BIGOP)
            continue;
        const QString &name = op->text;
        const bool takesBody = name == QLatin1String("int") || name == QLatin1String("sigma")
            || name == QLatin1String("sum") || name == QLatin1String("product");
        bool tookLimits = false;
        UvoEToken *next = at(c + 1);
        // Only a visible bracket introduces limits. An invisible pair, whose text is empty,
        // belongs to what follows the operator.
        if (next && next->kind == TK_OPEN && !next->text.isEmpty()) {
            tookLimits = true;
            const int v = matchingClose(c + 1);
            const int runStart = c + 2;
            const int runEnd = v >= 0 ? v - 1 : count() - 1;
            // The last separator outside any visible bracket inside the run.
            int separator = -1;
            // The last comma at depth 0 divides the limits: "a,b,c" gives "a,b" below and "c"
            // above. A comma inside visible brackets, as in f(a,b), does not count. Invisible
            // brackets leave the depth alone, so a comma between them is still found.
            for (int j = runStart, depth = 0; j <= runEnd; ++j) {
                const UvoEToken *t = tokens.at(j);
                if (t->kind == TK_OPEN && !t->text.isEmpty())
                    ++depth;
                else if (t->kind == TK_CLOSE && !t->text.isEmpty())
                    --depth;
                else if (t->kind == TK_SEPARATOR && depth == 0)
                    separator = j;
            }
            // Presets that group list items put an invisible pair around
            // "a,b" (or "1,n" of "i=1,n"); such a pair straddles the
            // separator, belongs to neither limit and leaves with the
            // brackets (else the upper limit keeps an unpaired closer).
            QList<int> straddling;
            // In i = [ 1 , n ], with the square brackets standing for the invisible pair, both
            // positions are noted. The lower limit becomes i = 1 and the upper one n.
            for (int j = runStart; separator >= 0 && j < separator; ++j) {
                if (kindAt(j) == TK_OPEN && tokens.at(j)->text.isEmpty()) {
                    const int partner = matchingClose(j);
                    if (partner > separator && partner <= runEnd)
                        straddling << j << partner;
                }
            }
            op->childList.tokens.clear();
            op->secondList.tokens.clear();
            op->thirdList.tokens.clear();
            const int lowerEnd = separator >= 0 ? separator - 1 : runEnd;
            for (int j = runStart; j <= lowerEnd; ++j)
                if (!straddling.contains(j))
                    op->childList.tokens.append(tokens.at(j));
            if (separator >= 0)
                for (int j = separator + 1; j <= runEnd; ++j)
                    if (!straddling.contains(j))
                        op->secondList.tokens.append(tokens.at(j));
            // The body is taken while the limits are still in the list, so v remains valid; the
            // limits are removed further down. If their bracket is never closed, they run to the
            // end of the list and no body is left to take.
            if (takesBody && v >= 0) {
                int start = v + 1;
                if (kindAt(start) == TK_SPACE)
                    ++start;
                moveRange(start, bodyEnd(start) - 1, op->thirdList);
            }
            // A sign at the end of the lower limit has no right operand and is raised: in 0 + the
            // plus is replaced by a power token that contains it.
            if (name == QLatin1String("lim")) {
                const int last = op->childList.count() - 1;
                const int sign = op->childList.kindAt(last);
                if (sign == TK_PLUS || sign == TK_MINUS) {
                    UvoEToken *raised = factory->create(TK_POWER);
                    raised->childList.appendNew(sign, factory);
                    raised->childList.tokens.last()->text = op->childList.textAt(last);
                    op->childList.tokens[last] = raised;
                }
            }
            processLists(op, &UvoETokenList::buildBigOperators, factory);
            const int removeEnd = v >= 0 ? v : count() - 1;
            // Removes the tokens from c + 1 up to and including removeEnd: with c = 0 and v = 5
            // that is five tokens, both brackets included.
            tokens.remove(c + 1, removeEnd - c);
        }
        if ((name == QLatin1String("box") || name == QLatin1String("so"))
            && op->childList.isEmpty())
            op->childList.tokens.prepend(newSpace(factory));
        // A body once taken stays: an operator inside another operator's
        // limits is visited again when those limits are processed.
        if (takesBody && !tookLimits && op->thirdList.isEmpty()) {
            int start = c + 1;
            if (kindAt(start) == TK_SPACE)
                ++start;
            moveRange(start, bodyEnd(start) - 1, op->thirdList);
        }
    }
}

// Joins neighbouring matrices, with the spaces between or after them, into one block whose
// childList is filled column by column. minimumSpan is the number of tokens needed after the first
// matrix; with 0 even a lone matrix becomes a block.
void UvoETokenList::buildMatrixBlocks(int minimumSpan, UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (int i = 0; i < count(); ++i) {
        UvoEToken *t = tokens.at(i);
        t->childList.buildMatrixBlocks(minimumSpan, factory);
        t->secondList.buildMatrixBlocks(minimumSpan, factory);
        if (t->kind != TK_MATRIX)
            continue;
        // A block has at most MatrixCapacity rows and takes at most
        // MatrixCapacity tokens side by side: the layout keeps one table
        // entry per row and per column.
        int height = qMin(t->matrixRows(), int(UvoEToken::MatrixCapacity));
        int end = i;
        for (int j = i + 1; j < count() && j - i < UvoEToken::MatrixCapacity; ++j) {
            const UvoEToken *n = tokens.at(j);
            if (n->kind == TK_MATRIX)
                height = qMax(height, qMin(n->matrixRows(), int(UvoEToken::MatrixCapacity)));
            else if (n->kind != TK_SPACE && n->kind != TK_HARDSPACE)
                break;
            end = j;
        }
        if (end - i < minimumSpan)
            continue;
        UvoEToken *block = factory->create(TK_MATRIXBLOCK);
        for (int j = i; j <= end; ++j) {
            UvoEToken *n = tokens.at(j);
            if (n->kind != TK_MATRIX) {
                block->childList.tokens.append(n);
                continue;
            }
            const int rows = qMin(n->matrixRows(), height);
            // Shorter matrices are filled up with empty groups to the common height, while a space
            // adds just one entry. Two rows, a space and three rows give a height of 3 and 3 + 1 +
            // 3 = 7 entries.
            for (int r = 0; r < height; ++r) {
                UvoEToken *entry = r < rows ? n->matrixEntry(r) : nullptr;
                if (!entry)
                    entry = factory->create(TK_DELIMITED);
                block->childList.tokens.append(entry);
            }
        }
        tokens.remove(i + 1, end - i);
        tokens[i] = block;
    }
}
