// Grouping and shorthand passes: synthetic brackets around operands, hidden
// grouping brackets, shorthand powers and the constructs that follow the
// bracket pass. A synthetic bracket is a TK_OPEN or TK_CLOSE with empty text.
#include <cmath>
#include <initializer_list>

#include "equation/uvoeengine.h"

namespace {

bool isOneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

bool isSpace(int kind)
{
    return kind == TK_SPACE || kind == TK_HARDSPACE;
}

// A hidden bracket keeps its kind TK_OPEN or TK_CLOSE, so later passes still see the group; it
// merely has no text to show. A null token is ignored.
void hide(UvoEToken *t)
{
    if (t) {
        t->text.clear();
        t->needsLayout = true;
    }
}

bool isMinusSign(const UvoEToken *t)
{
    return t && (t->kind == TK_MINUS || (t->kind == TK_RAW && t->text == QLatin1String("-")));
}

// The index is clamped to the list, so one past the end appends. Tokens at or after i move up by
// one, which is why callers insert from right to left or add the earlier inserts to their indices.
void insertSynthetic(UvoETokenList &list, int i, int kind, UvoETokenFactory *factory)
{
    UvoEToken *t = factory->create(kind);
    list.tokens.insert(qBound(0, i, list.count()), t);
}

// The first index after `from` whose token is not a space.
int nextNonSpace(const UvoETokenList &list, int from)
{
    int i = from;
    while (i < list.count() && isSpace(list.kindAt(i)))
        ++i;
    return i;
}

// End (exclusive) of a run from `start` over the given kinds; once inside a
// bracket every kind is taken until the depth is 0 again.
int runWithBrackets(const UvoETokenList &list, int start, std::initializer_list<int> kinds)
{
    // A bracket that is not closed keeps the depth above 0, and the run then reaches the end of
    // the list. A TK_CLOSE at depth 0 ends the run, as no caller lists that kind.
    int depth = 0;
    int k = start;
    for (; k < list.count(); ++k) {
        const int kind = list.kindAt(k);
        if (depth > 0) {
            if (kind == TK_OPEN)
                ++depth;
            else if (kind == TK_CLOSE)
                --depth;
            continue;
        }
        if (!isOneOf(kind, kinds))
            break;
        if (kind == TK_OPEN)
            ++depth;
    }
    return k;
}

bool isFunctionKeyword(int kind)
{
    return isOneOf(kind, {TK_FUNCTION, TK_INVFUNCTION, TK_SQRT, TK_ARC});
}

// The argument of the function keyword at f, as the function argument pass
// groups it. `start` is the first token after the keyword that is not a
// space, `end` one past the argument's last token (`scriptEnd` one past the
// script group of a function with a power or subscript). The shape is None
// where that pass leaves the keyword alone. A function directly followed by
// a number counts as one with a script: the shorthand "sin2 x" is expanded
// only after division has been grouped.
struct FunctionArgument
{
    enum Shape { None, Run, Bracket, ScriptedBracket, ScriptedRun };
    Shape shape = None;
    int start = 0;
    int scriptEnd = 0;
    int end = 0;
    bool closed = true; // a bracketed argument has its matching close
};

FunctionArgument functionArgument(const UvoETokenList &list, int f)
{
    FunctionArgument a;
    const int fk = list.kindAt(f);
    a.start = nextNonSpace(list, f + 1);
    const int n = list.kindAt(a.start);
    // With f = 0 the tokens sin, 2, space, x give scriptEnd 2, and the argument is found at index
    // 3. With a space before the number ("sin 2x") the number belongs to the argument instead.
    if (fk == TK_FUNCTION && n == TK_NUMBER && a.start == f + 1) {
        a.scriptEnd = a.start + 1;
    } else if (!isOneOf(n, {TK_POWER, TK_OPEN, TK_SUBSCRIPT})) {
        a.shape = FunctionArgument::Run;
        a.end = runWithBrackets(list, a.start,
                                {TK_NUMBER, TK_POWER, TK_UNIT, TK_GREEK, TK_OPEN, TK_LETTERS});
        return a;
    } else if (n == TK_OPEN) {
        a.shape = FunctionArgument::Bracket;
        const int j = list.matchingClose(a.start);
        a.closed = j >= 0;
        a.end = a.closed ? j + 1 : list.count();
        return a;
    } else if (fk == TK_FUNCTION && list.kindAt(a.start + 1) == TK_OPEN) {
        // The script must already stand in brackets, as groupScripts leaves it. A script without a
        // matching close, or one on a keyword other than TK_FUNCTION, gives the shape None.
        const int g = list.matchingClose(a.start + 1);
        if (g < 0)
            return a;
        a.scriptEnd = g + 1;
    } else {
        return a;
    }
    // The space in "sin^(2) x" is skipped only to choose the shape; groupFunctionArguments puts
    // the argument's opening bracket at scriptEnd, before that space.
    const int h = nextNonSpace(list, a.scriptEnd);
    if (list.kindAt(h) == TK_OPEN) {
        a.shape = FunctionArgument::ScriptedBracket;
        const int end = list.matchingClose(h);
        a.end = end < 0 ? list.count() : end + 1;
    } else {
        a.shape = FunctionArgument::ScriptedRun;
        a.end = runWithBrackets(list, h, {TK_POWER, TK_NUMBER, TK_LETTERS, TK_UNIT, TK_GREEK, TK_OPEN});
    }
    return a;
}

// Brackets opened in [start, end) and not closed there.
int openBrackets(const UvoETokenList &list, int start, int end)
{
    int depth = 0;
    for (int k = start; k < end; ++k) {
        if (list.kindAt(k) == TK_OPEN)
            ++depth;
        else if (list.kindAt(k) == TK_CLOSE && depth > 0)
            --depth;
    }
    return depth;
}

} // namespace

void UvoEEngine::groupScripts()
{
    // The loop reads count() anew because it inserts as it goes. It also passes through the run
    // just bracketed, which nests chained powers: "x^2^3" first becomes x^(2^3), then the inner
    // power gives x^(2^(3)). An operator that is the last token gets no group.
    for (int a = 0; a < root.count() - 1; ++a) {
        const int kind = root.kindAt(a);
        if (kind != TK_POWER && kind != TK_SUBSCRIPT)
            continue;
        if (root.kindAt(a + 1) == TK_OPEN) {
            hide(root.at(a + 1));
            const int j = root.matchingClose(a + 1);
            if (j >= 0)
                hide(root.at(j));
            continue;
        }
        // For "x^2" the open goes to index 2, the operand moves to a + 2 = 3, and the run ends at
        // k = 4, where the close is put. Without an operand the brackets enclose nothing.
        insertSynthetic(root, a + 1, TK_OPEN, &factory);
        int k = a + 2;
        // A signed script ("2^-3") keeps its sign: the minus goes into the
        // script when an operand follows it.
        if (isMinusSign(root.at(k)) && isOneOf(root.kindAt(k + 1), {TK_NUMBER, TK_UNIT, TK_GREEK, TK_LETTERS}))
            ++k;
        // A power may continue the run but not begin it. Neighbouring operands all join, so "x^2y"
        // puts both 2 and y in the script.
        while (k < root.count()) {
            const int rk = root.kindAt(k);
            if (isOneOf(rk, {TK_NUMBER, TK_UNIT, TK_GREEK, TK_LETTERS})
                || (rk == TK_POWER && k != a + 2))
                ++k;
            else
                break;
        }
        insertSynthetic(root, k, TK_CLOSE, &factory);
    }
}

// Gives each operator of this kind the form ((left)op(right)), from right to left. For 1, /, 2 the
// right side first becomes (2)), with the outer close already in place; the left side then adds a
// close before the operator and two opens at index 0. The right operand comes first because its
// inserts lie after b and leave b valid. Each right branch must add the outer close and each left
// branch the outer open.
void UvoETokenList::groupOperands(int kind, UvoETokenFactory *factory)
{
    if (!factory)
        return;
    // Separator operands may also hold fractions, and a minus anywhere in the left run. For other
    // kinds a minus is taken only as the sign that begins the right operand.
    const bool separator = kind == TK_SEPARATOR;
    for (int b = count() - 1; b >= 0; --b) {
        if (kindAt(b) != kind)
            continue;

        // Right operand.
        const FunctionArgument function = kind == TK_DIVIDE && isFunctionKeyword(kindAt(b + 1))
                                              ? functionArgument(*this, b + 1)
                                              : FunctionArgument();
        if (function.shape != FunctionArgument::None) {
            // A function keyword ("1/sqrt(x)", "1/sin^2 x"): the operand is
            // the function with its argument, closed as the function
            // argument pass will group it; a power right after a bracketed
            // argument ("1/sin(x)^2") comes along with its script group, as
            // it does after a bracket. A bracket left open in the operand
            // is closed first.
            int end = function.end;
            if (kindAt(end) == TK_POWER) {
                ++end;
                if (kindAt(end) == TK_OPEN) {
                    const int e = matchingClose(end);
                    end = e < 0 ? count() : e + 1;
                }
            }
            // One close is needed for each bracket left open, one for the operand and one for the
            // outer group, so "1/sqrt(x" gets three. They go to end + 1 because the new open moves
            // the operand up by one.
            const int open = openBrackets(*this, b + 1, end);
            insertSynthetic(*this, b + 1, TK_OPEN, factory);
            for (int k = 0; k < open + 2; ++k)
                insertSynthetic(*this, end + 1, TK_CLOSE, factory);
        } else if (kindAt(b + 1) == TK_OPEN) {
            const int j = matchingClose(b + 1);
            if (j >= 0 && kindAt(j + 1) == TK_POWER) {
                // A bracket run with a power: the operand runs over the
                // power's script group, then the operand and the outer group
                // are closed.
                insertSynthetic(*this, b + 1, TK_OPEN, factory);
                // j was found before the insert, so the power now stands at j + 2. In 1/(x)^(2) j
                // is 4, the power is at 6, its script closes at 9, and the new closes go to 10 and
                // 11.
                const int power = j + 2;
                int end = power;
                if (kindAt(power + 1) == TK_OPEN) {
                    end = matchingClose(power + 1);
                    if (end < 0)
                        end = count() - 1;
                }
                insertSynthetic(*this, end + 1, TK_CLOSE, factory);
                insertSynthetic(*this, end + 2, TK_CLOSE, factory);
            } else if (j >= 0) {
                // The written brackets become the operand's group: "1/(x+1)" keeps its grouping
                // without the visible pair, and only the outer close is added.
                hide(at(b + 1));
                hide(at(j));
                insertSynthetic(*this, j + 1, TK_CLOSE, factory);
            } else {
                hide(at(b + 1));
                insertSynthetic(*this, count(), TK_CLOSE, factory);
                insertSynthetic(*this, count(), TK_CLOSE, factory);
            }
        } else {
            int k = b + 1;
            while (k < count()) {
                const int rk = kindAt(k);
                if (isOneOf(rk, {TK_NUMBER, TK_LETTERS, TK_UNIT, TK_GREEK})
                    || (rk == TK_MINUS && k == b + 1) || (rk == TK_FRACTION && separator)) {
                    ++k;
                } else if (rk == TK_POWER) {
                    // A power takes its script group along.
                    ++k;
                    if (kindAt(k) == TK_OPEN) {
                        const int e = matchingClose(k);
                        k = e < 0 ? count() : e + 1;
                    }
                } else {
                    break;
                }
            }
            insertSynthetic(*this, b + 1, TK_OPEN, factory);
            insertSynthetic(*this, k + 1, TK_CLOSE, factory);
            insertSynthetic(*this, k + 2, TK_CLOSE, factory);
        }

        // Left operand.
        int outerStart;
        // An operator with nothing before it gets an empty left operand. The three inserts at
        // index 0 end up in reverse order, as "(()".
        if (b == 0) {
            insertSynthetic(*this, 0, TK_CLOSE, factory);
            insertSynthetic(*this, 0, TK_OPEN, factory);
            insertSynthetic(*this, 0, TK_OPEN, factory);
            outerStart = 0;
        } else if (kindAt(b - 1) == TK_CLOSE) {
            hide(at(b - 1));
            const int s = matchingOpen(b - 1);
            if (s >= 0) {
                hide(at(s));
                // This insert moves the operand's close to b, so the loop's own decrement lands on
                // the last token inside the bracket.
                insertSynthetic(*this, s, TK_OPEN, factory);
                // Operators inside the bracketed left operand ("(a/b)/c")
                // are still to be grouped: go on from just inside it.
                outerStart = b;
            } else {
                // A closer without partner: everything before the operator
                // is the left operand; operators inside it are still visited.
                insertSynthetic(*this, 0, TK_OPEN, factory);
                insertSynthetic(*this, 0, TK_OPEN, factory);
                outerStart = b + 2;
            }
        } else {
            int s = b - 1;
            while (s >= 0) {
                const int lk = kindAt(s);
                if (isOneOf(lk, {TK_NUMBER, TK_POWER, TK_LETTERS, TK_UNIT, TK_GREEK})
                    || (separator && (lk == TK_MINUS || lk == TK_FRACTION)))
                    --s;
                else
                    break;
            }
            // The close goes in first so that runStart stays valid for the two opens. For "x+2y/3"
            // the run is 2y, and the "+" is left outside.
            const int runStart = s + 1;
            insertSynthetic(*this, b, TK_CLOSE, factory);
            insertSynthetic(*this, runStart, TK_OPEN, factory);
            insertSynthetic(*this, runStart, TK_OPEN, factory);
            outerStart = runStart;
        }
        b = outerStart; // the loop goes on left of the handled construct
    }
}

// The token before a minus decides whether it is a sign or a subtraction: in "3*-2" the number
// becomes -2 and the minus token is removed, while in "3-2" both stay.
void UvoETokenList::mergeNegativeNumbers()
{
    if (count() < 2)
        return;
    UvoEToken *first = tokens.at(0);
    if ((first->kind == TK_MINUS || (first->kind == TK_RAW && first->text == QLatin1String("-")))
        && tokens.at(1)->kind == TK_NUMBER) {
        UvoEToken *number = tokens.at(1);
        number->text.prepend(QLatin1Char('-'));
        number->needsLayout = true;
        tokens.removeAt(0);
    }
    // Index 0 was handled above, so the loop stops at 1. In "a--2" the right minus merges because
    // another minus stands before it, and the left one stays as the subtraction.
    int m = count() - 2;
    while (m >= 1) {
        int visit = m;
        UvoEToken *t = tokens.at(m);
        UvoEToken *next = at(m + 1);
        if (t->kind == TK_MINUS && next && next->kind == TK_NUMBER
            && !next->text.startsWith(QLatin1Char('-'))) {
            int p = m - 1;
            while (p >= 0 && isSpace(kindAt(p)))
                --p;
            if (p >= 0
                && isOneOf(kindAt(p), {TK_SEPARATOR, TK_PLUS, TK_MINUS, TK_DIVIDE, TK_TIMES,
                                       TK_RAW, TK_OPEN, TK_EQUALS})) {
                next->text.prepend(QLatin1Char('-'));
                next->needsLayout = true;
                tokens.removeAt(m);
                visit = m - 1;
            }
        }
        UvoEToken *v = tokens.at(visit);
        v->childList.mergeNegativeNumbers();
        v->secondList.mergeNegativeNumbers();
        v->thirdList.mergeNegativeNumbers();
        m = visit - 1;
    }
}

namespace {

// Whether the token at i closes the bracket of a big operator's limits
// ("int(0,20)2.5x"): no base of a power, as the number after it begins
// the operator's body.
bool closesBigOperatorLimits(const UvoETokenList &list, int i)
{
    if (list.kindAt(i) != TK_CLOSE)
        return false;
    // The test open >= 1 covers both a missing partner and a bracket with nothing before it.
    // Hidden and synthetic brackets have empty text and do not count as limits.
    const int open = list.matchingOpen(i);
    return open >= 1 && list.kindAt(open - 1) == TK_BIGOP && !list.at(open)->text.isEmpty();
}

} // namespace

// Turns a number directly after an operand into its power: x, 2 becomes x, ^, (, 2, ). After log
// it becomes a subscript, so "log2 x" has base 2. TK_SQRT is not among the bases, so "sqrt2" keeps
// the 2 as its argument.
void UvoEEngine::expandShorthandPowers()
{
    for (int i = 0; i < root.count() - 1; ++i) {
        if (root.kindAt(i + 1) != TK_NUMBER)
            continue;
        const UvoEToken *t = root.at(i);
        int scriptKind = 0;
        if (isOneOf(t->kind, {TK_LETTERS, TK_CLOSE, TK_GREEK, TK_UNIT}))
            scriptKind = TK_POWER;
        else if (t->kind == TK_FUNCTION)
            scriptKind = t->text == QLatin1String("log") ? TK_SUBSCRIPT : TK_POWER;
        if (!scriptKind || closesBigOperatorLimits(root, i))
            continue;
        UvoEToken *script = factory.create(scriptKind);
        if (scriptKind == TK_POWER)
            script->text = QStringLiteral("^");
        // With the script and the open inserted, the number stands at i + 3, hence the close at i
        // + 4. The open before the number also keeps it from being expanded twice.
        root.tokens.insert(i + 1, script);
        insertSynthetic(root, i + 2, TK_OPEN, &factory);
        insertSynthetic(root, i + 4, TK_CLOSE, &factory);
    }
}

// Gives a keyword and its argument the form (f(argument)), using the same extent from
// functionArgument that groupOperands relies on for a denominator. "sin x" becomes (sin (x)), the
// space staying before the inner bracket.
void UvoEEngine::groupFunctionArguments()
{
    for (int f = 0; f < root.count(); ++f) {
        if (!isFunctionKeyword(root.kindAt(f)))
            continue;
        const FunctionArgument a = functionArgument(root, f);
        switch (a.shape) {
        case FunctionArgument::None:
            continue;
        case FunctionArgument::Run:
            insertSynthetic(root, a.start, TK_OPEN, &factory);
            insertSynthetic(root, a.end + 1, TK_CLOSE, &factory);
            insertSynthetic(root, a.end + 2, TK_CLOSE, &factory);
            break;
        case FunctionArgument::Bracket:
            if (a.closed)
                insertSynthetic(root, a.end, TK_CLOSE, &factory);
            break;
        case FunctionArgument::ScriptedBracket:
            insertSynthetic(root, a.end, TK_CLOSE, &factory);
            break;
        case FunctionArgument::ScriptedRun:
            // The closes go in before the open at scriptEnd, which would otherwise move a.end.
            insertSynthetic(root, a.end, TK_CLOSE, &factory);
            insertSynthetic(root, a.end + 1, TK_CLOSE, &factory);
            insertSynthetic(root, a.scriptEnd, TK_OPEN, &factory);
            break;
        }
        // Earlier inserts all lie after f, so the keyword is still at f. It moves to f + 1, and f
        // follows so that it is not handled twice; the argument is still scanned, which reaches
        // the cos in "sin(cos(x))".
        insertSynthetic(root, f, TK_OPEN, &factory);
        ++f;
    }
}

// Builds ((left)op(right)) around the four operator kinds. For 3, root, 8 the brackets around 3
// move op from 1 to 3, the closes go to 6 and 7, and the outer open moves op to 4. op has to
// follow each insert made before it, as the loop resumes from there.
void UvoEEngine::groupInfixOperands()
{
    for (int a = root.count() - 1; a >= 0; --a) {
        if (!isOneOf(root.kindAt(a), {TK_ROOT, TK_LONGDIV, TK_COMBINATION, TK_PERMUTATION}))
            continue;
        int op = a;
        int outerStart;
        const int left = a > 0 ? root.kindAt(a - 1) : -1;
        if (a == 0) {
            insertSynthetic(root, 0, TK_CLOSE, &factory);
            insertSynthetic(root, 0, TK_OPEN, &factory);
            op += 2;
            outerStart = 0;
        } else if (isOneOf(left, {TK_NUMBER, TK_UNIT, TK_GREEK, TK_LETTERS})) {
            insertSynthetic(root, a, TK_CLOSE, &factory);
            insertSynthetic(root, a - 1, TK_OPEN, &factory);
            op += 2;
            outerStart = a - 1;
        } else if (left == TK_DIVIDE) {
            // No operand stands between a divide and this operator, so an empty group takes its
            // place.
            insertSynthetic(root, a, TK_CLOSE, &factory);
            insertSynthetic(root, a, TK_OPEN, &factory);
            op += 2;
            outerStart = a;
        } else if (left == TK_CLOSE) {
            const int s = root.matchingOpen(a - 1);
            outerStart = s < 0 ? 0 : s;
        } else {
            outerStart = a;
        }

        const int right = root.kindAt(op + 1);
        if (right == TK_OPEN) {
            const int j = root.matchingClose(op + 1);
            if (j >= 0)
                insertSynthetic(root, j + 1, TK_CLOSE, &factory);
            insertSynthetic(root, outerStart, TK_OPEN, &factory);
            ++op;
        } else if (right != TK_POWER) {
            // The right operand stops at the first token of another kind. An operator directly
            // followed by a power gets neither a right group nor an outer one.
            int k = op + 1;
            while (k < root.count()
                   && isOneOf(root.kindAt(k), {TK_NUMBER, TK_UNIT, TK_GREEK, TK_LETTERS}))
                ++k;
            insertSynthetic(root, op + 1, TK_OPEN, &factory);
            insertSynthetic(root, k + 1, TK_CLOSE, &factory);
            insertSynthetic(root, k + 2, TK_CLOSE, &factory);
            insertSynthetic(root, outerStart, TK_OPEN, &factory);
            ++op;
        }
        a = op; // the loop goes on with the token before the operator
    }
}

// An arrow takes the operand after it as its child: a single token, or a whole bracket whose pair
// is hidden and moved along. The operand leaves this list, so it is held only once.
void UvoETokenList::attachArrowOver()
{
    for (int b = count() - 2; b >= 0; --b) {
        UvoEToken *arrow = tokens.at(b);
        if (isOneOf(arrow->kind, {TK_ARROWRIGHT, TK_ARROWLEFT, TK_ARROWBOTH})) {
            const int next = kindAt(b + 1);
            if (isOneOf(next, {TK_GREEK, TK_NUMBER, TK_LETTERS})) {
                arrow->childList.tokens.clear();
                arrow->childList.tokens.append(tokens.takeAt(b + 1));
            } else if (next == TK_OPEN) {
                int end = matchingClose(b + 1);
                if (end < 0)
                    end = count() - 1;
                hide(at(b + 1));
                if (kindAt(end) == TK_CLOSE)
                    hide(at(end));
                arrow->childList.tokens.clear();
                moveRange(b + 1, end, arrow->childList);
            }
        }
        arrow->childList.attachArrowOver();
        arrow->secondList.attachArrowOver();
        arrow->thirdList.attachArrowOver();
    }
}

// Puts one synthetic pair around a delimited group and the power token after it. The close goes in
// first, so j is still the group's index for the open.
void UvoETokenList::groupDelimitedPowers(UvoETokenFactory *factory)
{
    if (!factory)
        return;
    for (int j = count() - 2; j >= 0; --j) {
        if (kindAt(j) == TK_DELIMITED && kindAt(j + 1) == TK_POWER) {
            insertSynthetic(*this, j + 2, TK_CLOSE, factory);
            insertSynthetic(*this, j, TK_OPEN, factory);
        }
    }
}

// A "_" modifier directly after a delimited group is absorbed into it: the group loses its text
// and takes variant 4. Going from the right, a removal moves only tokens already visited.
void UvoETokenList::applyGroupBar()
{
    for (int i = count() - 1; i >= 1; --i) {
        UvoEToken *t = tokens.at(i);
        if (t->kind == TK_MODIFIER && t->text == QLatin1String("_")
            && kindAt(i - 1) == TK_DELIMITED) {
            UvoEToken *group = tokens.at(i - 1);
            group->text.clear();
            group->variant = 4;
            group->needsLayout = true;
            tokens.removeAt(i);
        }
    }
}

// A group whose content begins with letters and a subscript, such as "(x_1)", loses its bracket
// text but keeps its kind and children.
void UvoETokenList::hideSubscriptBrackets()
{
    for (int i = count() - 1; i >= 0; --i) {
        UvoEToken *t = tokens.at(i);
        if (t->kind == TK_DELIMITED && t->childList.kindAt(0) == TK_LETTERS
            && t->childList.kindAt(1) == TK_SUBSCRIPT)
            hide(t);
        t->childList.hideSubscriptBrackets();
    }
}

// A delimited group followed by a two-row matrix absorbs it: the first token of each row goes to
// the group's secondList. The upper one is accepted only as a delimited group or a fraction.
void UvoETokenList::buildBinomials()
{
    for (UvoEToken *t : std::as_const(tokens))
        t->childList.buildBinomials();
    for (int i = 0; i < count() - 1; ++i) {
        UvoEToken *group = tokens.at(i);
        UvoEToken *matrix = tokens.at(i + 1);
        if (group->kind != TK_DELIMITED || matrix->kind != TK_MATRIX || matrix->matrixRows() != 2)
            continue;
        UvoEToken *top = matrix->childList.at(0);
        if (top && top->kind != TK_DELIMITED && top->kind != TK_FRACTION)
            top = nullptr;
        if (top) {
            UvoEToken *g = top->childList.at(0);
            if (g && g->kind == TK_POWER) {
                g = g->childList.at(0);
                if (g && g->kind == TK_DELIMITED)
                    g = g->childList.at(0);
                if (g)
                    top->childList.tokens[0] = g;
            }
        }
        UvoEToken *bottom = matrix->secondList.at(0);
        if (top)
            top->changeKind(TK_FRACTION, TK_SMALLFRACTION);
        if (bottom) {
            bottom->changeKind(TK_FRACTION, TK_SMALLFRACTION);
            // The lower entry goes in before the upper one, and code that reads secondList has to
            // expect that order.
            group->secondList.tokens.append(bottom);
        }
        if (top)
            group->secondList.tokens.append(top);
        tokens.removeAt(i + 1);
    }
}

// Number, space and fraction in a row, as in "2 1/2", form a mixed number when the first is whole
// and the fraction is all numeric. The option decides whether the number becomes a whole part or
// the fraction a small one.
void UvoETokenList::recogniseMixedNumbers(const UvoEOptions &options)
{
    for (int i = count() - 3; i >= 0; --i) {
        UvoEToken *number = tokens.at(i);
        UvoEToken *space = tokens.at(i + 1);
        UvoEToken *fraction = tokens.at(i + 2);
        // A fraction stands in the invisible group the fraction pass puts
        // around it.
        if (fraction->kind == TK_DELIMITED
            && (fraction->text.isEmpty() || fraction->text == QLatin1String(","))
            && fraction->childList.count() == 1
            && fraction->childList.kindAt(0) == TK_FRACTION)
            fraction = fraction->childList.at(0);
        if (number->kind == TK_NUMBER && isSpace(space->kind) && fraction->kind == TK_FRACTION
            && fraction->childList.isAllNumeric() && fraction->secondList.isAllNumeric()) {
            bool ok = false;
            const double value = number->text.toDouble(&ok);
            if (ok && std::fabs(value - std::round(value)) <= 1e-8) {
                if (options.mixedWholePart)
                    number->kind = TK_WHOLEPART;
                else
                    fraction->changeKind(TK_FRACTION, TK_SMALLFRACTION);
                // The space is emptied in place, not removed, so the loop's indices stay valid.
                space->set(TK_EMPTY, QString(), QString(), 0);
                number->needsLayout = true;
            }
        }
        number->childList.recogniseMixedNumbers(options);
        number->secondList.recogniseMixedNumbers(options);
        number->thirdList.recogniseMixedNumbers(options);
    }
}
