// Ranges and domain restrictions of a function's text: what the sampling
// takes as the interval to sample and which ends get marks.
#include "function/uvodomain.h"

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/uvoexec.h"

#include <QRegularExpression>

#include <utility>

namespace {

// Turns the text and tokens of a restriction into bounds, end kinds and perhaps one excluded
// value. parse() looks at which variables occur: none means a bracketed interval, one kind means
// an inequality, several are rejected. Both readers cut the tokens into slices and hand each bound
// to valueOf, which compiles and evaluates it and reports failure as UvoFailedStep. Results are
// written over what the record already holds, so a one-sided inequality keeps the other bound. The
// variable field has to be set before parseInequality runs, because that method searches for it.
bool isDomainRelation(int op)
{
    return op == UvoOp::GreaterEqual || op == UvoOp::Greater || op == UvoOp::LessEqual
           || op == UvoOp::Less || op == UvoOp::NotEqual;
}

bool isVariable(int op)
{
    return op == UvoOp::X || op == UvoOp::Y || op == UvoOp::Z || op == UvoOp::T
           || op == UvoOp::Angle;
}

// The slice from..to inclusive; empty when from > to.
UvoExecArray part(const UvoExecArray &tokens, int from, int to)
{
    return from <= to ? tokens.slice(from, to) : UvoExecArray();
}

bool isJustVariable(const UvoExecArray &side, int variable)
{
    // Only the bare variable passes: x does, while 2*x or (x) does not, as nothing here solves for
    // the variable.
    return side.size() == 1 && side.at(0).opcode == variable;
}

} // namespace

double UvoDomain::valueOf(const UvoExecArray &infix, const UvoPlaneMapping *plane,
                          const UvoConstantValues *constants)
{
    // The compiler turns the tokens to postfix in place, so it works on a copy and the caller's
    // infix slice stays intact.
    UvoExecArray code = infix;
    if (code.isEmpty() || !UvoPostfixCompiler::infixToPostfix(code, false) || code.isEmpty())
        return UvoFailedStep;
    const double units = plane ? plane->angleUnitsPerRadian() : 1.0;
    return UvoEvaluator::evaluate(&code, 0.0, UvoNoValue, constants, units);
}

int UvoDomain::variableOf(const UvoExecArray &tokens)
{
    // Counts kinds, not occurrences: x<x+1 still yields x here and is turned down later by
    // parseInequality. When several kinds occur, found holds just the last one, but then 14 is
    // returned instead.
    int found = 0;
    int kinds = 0;
    for (int op : {int(UvoOp::X), int(UvoOp::Y), int(UvoOp::Z), int(UvoOp::R), int(UvoOp::T), int(UvoOp::Angle)}) {
        if (tokens.indexOf(op) >= 0) {
            found = op;
            ++kinds;
        }
    }
    if (kinds == 0)
        return 0;
    return kinds == 1 ? found : 14;
}

int UvoDomain::firstRelation(const UvoExecArray &tokens)
{
    for (int i = 0; i < tokens.size(); ++i)
        if (isDomainRelation(tokens.at(i).opcode))
            return i;
    return 1000000;
}

int UvoDomain::relationCount(const UvoExecArray &tokens)
{
    int n = 0;
    for (const UvoExec &e : tokens)
        if (isDomainRelation(e.opcode))
            ++n;
    return n;
}

void UvoDomain::parse(const QString &text, const UvoExecArray &tokens, const UvoPlaneMapping *plane,
                      const UvoConstantValues *constants, bool ordered)
{
    variable = variableOf(tokens);
    if (variable == 0)
        parseInterval(text, tokens, plane, constants, ordered);
    else if (variable == 14)
        valid = false;
    else
        parseInequality(tokens, plane, constants);
}

void UvoDomain::parseInterval(const QString &text, const UvoExecArray &tokens,
                              const UvoPlaneMapping *plane, const UvoConstantValues *constants,
                              bool ordered)
{
    if (tokens.isEmpty())
        return;
    const int first = tokens.at(0).opcode;
    const int last = tokens.lastOpcode();
    const int comma = tokens.indexOf(UvoOp::Comma);
    if ((first != UvoOp::Open && first != UvoOp::Less)
        || (last != UvoOp::Close && last != UvoOp::Greater) || comma < 0)
        return;

    // The slice skips the opening bracket. For [0,5) as five tokens the comma is at 2, so the
    // start is token 1 alone and the end is token 3 alone. A missing bound, as in [,5), gives an
    // empty slice and so UvoFailedStep.
    start = valueOf(part(tokens, 1, comma - 1), plane, constants);
    startText = formatNumber(start);
    if (start == UvoFailedStep)
        valid = false;
    // The closing token adds nothing to the value: leave it out so that the
    // bound compiles on its own.
    end = valueOf(part(tokens, comma + 1, tokens.size() - 2), plane, constants);
    endText = formatNumber(end);
    if (end == UvoFailedStep)
        valid = false;

    // Angle brackets set no kind below, so an end written with one keeps NoMark. The kinds are
    // taken from the text because the token test above lets a bracket through without telling
    // round from square.
    startKind = UvoEndKind::NoMark;
    endKind = UvoEndKind::NoMark;
    static const QRegularExpression opening(QStringLiteral("[[(<]"));
    const auto m = opening.match(text);
    if (m.hasMatch()) {
        const QChar c = m.captured().at(0);
        if (c == QLatin1Char('['))
            startKind = UvoEndKind::Closed;
        else if (c == QLatin1Char('('))
            startKind = UvoEndKind::Open;
    }
    // The last closing character decides, so brackets inside a bound do no harm: [0,(2+3)] ends in
    // a square bracket and is Closed, although a round one comes earlier.
    const int angle = text.lastIndexOf(QLatin1Char('>'));
    const int round = text.lastIndexOf(QLatin1Char(')'));
    const int square = text.lastIndexOf(QLatin1Char(']'));
    if (square > angle && square > round)
        endKind = UvoEndKind::Closed;
    else if (round > angle && round > square)
        endKind = UvoEndKind::Open;

    // Kinds and texts move with their values: (5,0] becomes start 0 Closed and end 5 Open. Without
    // ordered, the bounds stay as written.
    if (ordered && end < start) {
        std::swap(start, end);
        std::swap(startKind, endKind);
        std::swap(startText, endText);
    }
}

void UvoDomain::parseInequality(const UvoExecArray &tokens, const UvoPlaneMapping *plane,
                                const UvoConstantValues *constants)
{
    // One occurrence is enough for either accepted form, x<3 or 1<x<3. More than one would leave
    // the variable inside a bound, which valueOf evaluates as a plain number.
    if (tokens.count(variable) > 1) {
        valid = false;
        return;
    }
    const int relations = relationCount(tokens);
    if (relations == 1) {
        const int t = firstRelation(tokens);
        int r = tokens.at(t).opcode;
        const UvoExecArray left = part(tokens, 0, t - 1);
        const UvoExecArray right = part(tokens, t + 1, tokens.size() - 1);
        double v;
        if (isJustVariable(left, variable)) {
            v = valueOf(right, plane, constants);
        } else if (isJustVariable(right, variable)) {
            // The switch mirrors the relation so that the code below sees the variable on the
            // left: 3>x becomes x<3 and sets the end. NotEqual reads the same both ways and passes
            // through.
            v = valueOf(left, plane, constants);
            // v r x reads as x r' v with the relation turned round.
            switch (r) {
            case UvoOp::Less: r = UvoOp::Greater; break;
            case UvoOp::LessEqual: r = UvoOp::GreaterEqual; break;
            case UvoOp::Greater: r = UvoOp::Less; break;
            case UvoOp::GreaterEqual: r = UvoOp::LessEqual; break;
            default: break;
            }
        } else {
            valid = false;
            return;
        }
        if (v == UvoFailedStep || r < UvoOp::Greater || r > UvoOp::NotEqual) {
            valid = false;
            return;
        }
        // Just one side changes: x>=-1 sets start to -1 with a Closed end and leaves end and
        // endKind alone. For NotEqual both bounds stay, and the value is recorded as excluded.
        switch (r) {
        case UvoOp::Greater: start = v; startKind = UvoEndKind::Open; break;
        case UvoOp::GreaterEqual: start = v; startKind = UvoEndKind::Closed; break;
        case UvoOp::Less: end = v; endKind = UvoEndKind::Open; break;
        case UvoOp::LessEqual: end = v; endKind = UvoEndKind::Closed; break;
        case UvoOp::NotEqual: excludedValue = v; excludesValue = true; break;
        default: valid = false; break;
        }
        return;
    }
    if (relations == 2) {
        const int t1 = firstRelation(tokens);
        int t2 = t1 + 1;
        // relations is 2, so this search stops at the second relation before running off the
        // tokens. For 0<t<5 the relations are at 1 and 3, and the middle slice is token 2.
        while (t2 < tokens.size() && !isDomainRelation(tokens.at(t2).opcode))
            ++t2;
        const UvoExecArray middle = part(tokens, t1 + 1, t2 - 1);
        if (!isJustVariable(middle, variable)) {
            valid = false;
            return;
        }
        const double a = valueOf(part(tokens, 0, t1 - 1), plane, constants);
        const double b = valueOf(part(tokens, t2 + 1, tokens.size() - 1), plane, constants);
        if (a == UvoFailedStep || b == UvoFailedStep) {
            valid = false;
            return;
        }
        const int r1 = tokens.at(t1).opcode;
        const int r2 = tokens.at(t2).opcode;
        // Both relations must point the same way. Mixed pairs such as 1<x>3, and any pair with a
        // NotEqual, are neither rising nor falling and are rejected.
        const bool rising = (r1 == UvoOp::Less || r1 == UvoOp::LessEqual)
                            && (r2 == UvoOp::Less || r2 == UvoOp::LessEqual);
        const bool falling = (r1 == UvoOp::Greater || r1 == UvoOp::GreaterEqual)
                             && (r2 == UvoOp::Greater || r2 == UvoOp::GreaterEqual);
        auto kindOf = [](int r) {
            return r == UvoOp::Less || r == UvoOp::Greater ? UvoEndKind::Open : UvoEndKind::Closed;
        };
        if (rising) {
            start = a;
            startKind = kindOf(r1);
            end = b;
            endKind = kindOf(r2);
        } else if (falling) {
            // A falling chain is stored from its right end: 5>=x>2 gives start 2 Open and end 5
            // Closed, so start is the smaller bound as in a rising chain.
            start = b;
            startKind = kindOf(r2);
            end = a;
            endKind = kindOf(r1);
        } else {
            valid = false;
            return;
        }
        // Bounds the wrong way round, or one value that an open end
        // leaves out (1<x<1, 1<=x<1): it holds for no value.
        if (start > end || (start == end && (startKind == UvoEndKind::Open || endKind == UvoEndKind::Open))) {
            // The empty flag sets this case apart from text that cannot be read, which clears
            // valid alone. Equal bounds with both ends Closed, as in 1<=x<=1, do not come here and
            // stay valid as a single point.
            valid = false;
            empty = true;
        }
        return;
    }
    // Reached with no relation at all, as for a lone x, or with three or more.
    valid = false;
}
