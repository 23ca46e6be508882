// The components a function's text splits into (parts, operators,
// restrictions). Compiling, before any sampling.
#include "function/uvofunctioncomponents.h"

#include <QLocale>

// Cuts the typed text of a function into a list of components and, separately, derives the
// function's kind from form flags. splitItems empties the list and refills it through add and
// addOperator, with itemKind judging a bracketed item by its outer characters. kind reads the
// flags alone, so splitting a text does not change the kind, and reusing an object for a new text
// takes clearFlags as well as clear.
void UvoFunctionComponents::add(const QString &text, const QString &secondText, int kind)
{
    // splitItems relies on this to pass on whatever lies between two cuts: "a;;b" cut at ";" gives
    // two parts, not three.
    if (text.isEmpty())
        return;
    components.append(UvoFunctionComponent(text, secondText, kind));
}

UvoFunctionComponent UvoFunctionComponents::find(int kind, int n) const
{
    int seen = 0;
    for (const UvoFunctionComponent &c : components) {
        // The counter moves only on a matching kind, because && skips ++seen otherwise. With n
        // below 1 nothing matches.
        if (c.kind == kind && ++seen == n)
            return c;
    }
    return UvoFunctionComponent(QString(), QString(), UvoComponentKind::Part);
}

QString UvoFunctionComponents::componentText(int index) const
{
    return index >= 0 && index < count() ? components.at(index).text : QString();
}

int UvoFunctionComponents::countOfKind(int kind) const
{
    int n = 0;
    for (const UvoFunctionComponent &c : components)
        if (c.kind == kind)
            ++n;
    return n;
}

void UvoFunctionComponents::addOperator(const QString &text)
{
    if (text.isEmpty())
        return;
    // The whole text has to match below, so "2*" or "/" stays plain Text.
    int kind = UvoComponentKind::Text;
    if (text == QLatin1String("+") || text == QLatin1String("-") || text == QLatin1String("*"))
        kind = UvoComponentKind::Operator;
    else if (text == QLatin1String("p"))
        kind = UvoComponentKind::PolarMark;
    components.append(UvoFunctionComponent(text, text, kind));
}

void UvoFunctionComponents::clearFlags()
{
    otherVariableForm = polarForm = hasXOfT = hasYOfT = explicitForm = false;
    pointForm = valid = complexForm = slopeField = notPlottable = false;
}

int UvoFunctionComponents::kind() const
{
    using namespace UvoFunctionKind;
    // The seven flags of which "only" the named ones may be set.
    enum { Other = 1, Pol = 2, Cplx = 4, Pt = 8, Xt = 16, Yt = 32, Slope = 64 };
    // One bit per flag lets a single comparison demand that the named flags are set and the rest
    // clear: otherVariableForm with polarForm gives 1 + 2 = 3, which is PolarAngle.
    const int set = (otherVariableForm ? Other : 0) | (polarForm ? Pol : 0) | (complexForm ? Cplx : 0)
                    | (pointForm ? Pt : 0) | (hasXOfT ? Xt : 0) | (hasYOfT ? Yt : 0)
                    | (slopeField ? Slope : 0);
    if (notPlottable)
        return NotPlottable;
    if (!valid)
        return Nothing;
    if (explicitForm && set == 0)
        return Explicit;
    if (explicitForm && set == Other)
        return XOfY;
    if (set == Pol)
        return Polar;
    if (set == Cplx)
        return Complex;
    if (set == (Pol | Cplx))
        return ComplexPolar;
    if (set == (Other | Pol))
        return PolarAngle;
    // Both coordinates are needed: hasXOfT alone gives 16, matches no case and ends as
    // NotPlottable.
    if (set == (Xt | Yt))
        return Parametric;
    if (!explicitForm && set == Pt)
        return Points;
    if (!explicitForm && set == (Pt | Pol))
        return PolarPoints;
    if (!explicitForm && otherVariableForm)
        return NotPlottable;
    if (!explicitForm && set == 0)
        return Implicit;
    if (set == Slope)
        return SlopeField;
    return NotPlottable;
}

QChar UvoFunctionComponents::listSeparator()
{
    // With a decimal comma, a list comma could not be told from the one in "1,5".
    return QLocale().decimalPoint() == QLatin1String(".") ? QLatin1Char(',') : QLatin1Char(';');
}

QChar UvoFunctionComponents::partSeparator()
{
    return listSeparator() == QLatin1Char(';') ? QLatin1Char(':') : QLatin1Char(';');
}

namespace {

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('<');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('>');
}

QString dropLeading(const QString &text, QChar sep)
{
    int i = 0;
    while (i < text.size() && text.at(i) == sep)
        ++i;
    return text.mid(i);
}

int itemKind(const QString &g)
{
    using namespace UvoComponentKind;
    const bool startsAngle = g.startsWith(QLatin1Char('<'));
    const bool endsAngle = g.endsWith(QLatin1Char('>'));
    if (startsAngle && endsAngle)
        return Vector;
    // One square bracket is enough, so the half-open "[0,3)" and "(0,3]" are domains, while
    // "(0,3)" falls through to Pair.
    if ((g.startsWith(QLatin1Char('[')) && !endsAngle && !g.endsWith(QLatin1Char('}')))
        || (g.endsWith(QLatin1Char(']')) && !startsAngle && !g.startsWith(QLatin1Char('{'))))
        return Domain;
    if (g.startsWith(QLatin1Char('(')) && g.endsWith(QLatin1Char(')')))
        return Pair;
    return OtherItem;
}

} // namespace

void UvoFunctionComponents::splitItems(const QString &text, QChar listSep, QChar partSep)
{
    clear();
    // Parts.
    UvoFunctionComponents parts;
    for (const QString &part : text.split(partSep))
        parts.add(part, part, UvoComponentKind::Part);

    // Items of every part.
    for (const UvoFunctionComponent &part : std::as_const(parts.components)) {
        // A separator left in front would otherwise be found first and pulled into the item after
        // it.
        QString l = dropLeading(part.text, listSep);
        int d = l.indexOf(listSep);
        while (d != -1) {
            // The opening bracket of the item that holds the separator.
            int e = d;
            // The scan starts inside the item, hence depth 1. In "((1),2)" it goes back over ")"
            // to depth 2, over the inner "(" to 1 and stops at the outer "(" with 0. Bracket
            // shapes are not compared, and without an opening bracket e ends at 0.
            int depth = 1;
            while (true) {
                if (depth <= 0 && isOpening(l.at(e)))
                    break;
                if (e == 0)
                    break;
                --e;
                if (isOpening(l.at(e))) {
                    if (depth > 0)
                        --depth;
                } else if (isClosing(l.at(e))) {
                    ++depth;
                }
            }
            // Its closing bracket, or the end of the text.
            int f = d;
            depth = 1;
            while (true) {
                if (depth <= 0 && isClosing(l.at(f)))
                    break;
                if (f + 1 >= l.size())
                    break;
                ++f;
                if (isClosing(l.at(f))) {
                    if (depth > 0)
                        --depth;
                } else if (isOpening(l.at(f))) {
                    ++depth;
                }
            }
            // Text before the bracket goes in first, keeping the typed order: "p(1,2)" gives "p",
            // then "(1,2)".
            addOperator(l.left(e).trimmed());
            const QString g = l.mid(e, f - e + 1).trimmed();
            add(g, g, itemKind(g));
            // f is never before the separator, so each pass shortens l and the loop ends.
            l = dropLeading(l.mid(f + 1), listSep);
            d = l.indexOf(listSep);
        }
        const QString rest = l.trimmed();
        add(rest, rest, UvoComponentKind::Text);
    }
}
