/*
 * Turns the page's integrals into label and value texts, copies them between lists and streams
 * them to and from documents. The value texts format figures the integral already holds; nothing
 * is integrated here. Labels start at integralLabelText, which fills empty limit labels and then
 * passes to the two-function or one-function variant, where an "int(...)" text is built and
 * converted with the slider constants.
 */
#include "overlays/uvointegrallist.h"

#include "equation/expressiontext.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "foundation/valuetext.h"
#include "function/uvoconstantset.h"
#include "overlays/overlayrecords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {
const QString Tag = QStringLiteral("UvoIntegralList");
const QString ItemTag = QStringLiteral("UvoIntegralFunction");

QString sumWord()
{
    return QCoreApplication::translate("UvoIntegralList", "Sum");
}

// A figure with `decimals` places; one the integral does not have reads
// "Undefined", as a tangent or a table reads where the function has no
// value.
QString figureText(double v, int decimals)
{
    return std::isfinite(v) ? formatNumber(v, decimals)
                            : QCoreApplication::translate("UvoIntegralList", "Undefined");
}

// The integral sign with its limits and integrand converted with the
// slider constants; the differential is added afterwards, so that its d is
// never taken for the constant d.
QString integralText(const QString &body, UvoConstantSet *constants)
{
    return equationTextToExpression(body, constants, 5) + QStringLiteral("  dx");
}

// The integrand of a function "y = f(x)" is f(x): the label reads
// "int(0,3) x^2  dx", not "int(0,3) y = x^2  dx". Other texts stay.
QString integrand(const QString &functionText)
{
    // "y = x^2" matches as far as "y = " and leaves "x^2"; the lookahead keeps "y == x" from
    // matching. Being static, the pattern is compiled once.
    static const QRegularExpression explicitY(QStringLiteral("^\\s*y\\s*=\\s*(?!=)"));
    QString t = functionText;
    const QRegularExpressionMatch m = explicitY.match(t);
    // A text that is nothing but "y =" stays whole, so the label still shows what was typed.
    if (m.hasMatch() && m.capturedLength() < t.size())
        t.remove(0, m.capturedLength());
    return t;
}
} // namespace

UvoIntegralList::~UvoIntegralList()
{
    deleteAll();
}

UvoIntegralFunction *UvoIntegralList::integral(int index) const
{
    // The cast rests on the list holding only UvoIntegralFunction objects; code that appends to it
    // must keep to that.
    return index >= 0 && index < items.size() ? static_cast<UvoIntegralFunction *>(items.at(index))
                                              : nullptr;
}

void UvoIntegralList::copyFrom(const UvoIntegralList &other)
{
    // Copying a list onto itself would delete its integrals before they are read.
    if (&other == this)
        return;
    deleteAll();
    for (UvoGraphOverlay *o : other.items)
        items.append(new UvoIntegralFunction(*static_cast<UvoIntegralFunction *>(o)));
    for (UvoGraphOverlay *o : other.removed)
        removed.append(new UvoIntegralFunction(*static_cast<UvoIntegralFunction *>(o)));
}

QString UvoIntegralList::areaText(int index, UvoConstantSet *, int decimals) const
{
    const UvoIntegralFunction *i = integral(index);
    // The places are held to 0 to 10: a request for 12 gives ten, one for -1 gives none.
    return i ? figureText(i->area, clampInt(decimals, 0, 10)) : QString();
}

QString UvoIntegralList::integralValueText(int index, UvoConstantSet *) const
{
    const UvoIntegralFunction *i = integral(index);
    return i ? figureText(i->integralValue, 6) : QString();
}

bool UvoIntegralList::showsArea(int index) const
{
    const UvoIntegralFunction *i = integral(index);
    return i && i->areaDiffers && i->showArea;
}

QString UvoIntegralList::integralLabelText(int index, UvoConstantSet *constants)
{
    // With a decimal comma, limits 0,5 and 3 parted by a comma would read "0,5,3"; the semicolon
    // gives "0,5;3".
    const QChar separator = QLocale().decimalPoint() == QLatin1String(".") ? QLatin1Char(',')
                                                                          : QLatin1Char(';');
    UvoIntegralFunction *i = integral(index);
    if (!i)
        return QString();
    // The filled label is stored in the integral, which is why this method is not const. Once it
    // holds text, a later change of the bound no longer reaches it from here.
    if (i->lowerLabel.isEmpty())
        i->lowerLabel = shownValueText(i->fromText);
    if (i->upperLabel.isEmpty())
        i->upperLabel = shownValueText(i->toText);
    // If the second function was not found, the label falls back to the first function alone.
    if (i->hasSecondFunction && i->functionResolved && i->secondFunctionResolved)
        return twoFunctionLabel(index, separator, constants);
    return oneFunctionLabel(index, separator, constants);
}

// Uses the limit labels as they stand; only integralLabelText fills empty ones, so a direct call
// may show blank limits.
QString UvoIntegralList::twoFunctionLabel(int index, QChar separator, UvoConstantSet *constants) const
{
    const UvoIntegralFunction *i = integral(index);
    if (!i || !i->functionResolved || !i->secondFunctionResolved)
        return QString();
    // Limits 0 and 3 with "y = x^2" and "y = x - 1" give "int(0,3) x^2 - [x - 1]"; the brackets
    // keep the minus sign on the whole second function.
    if (i->renderType == 0)
        return integralText(QStringLiteral("int(") + i->lowerLabel + separator + i->upperLabel
                                + QStringLiteral(") ") + integrand(i->functionText) + QStringLiteral(" - [")
                                + integrand(i->secondFunctionText) + QStringLiteral("]"),
                            constants);
    if (i->renderType >= 1 && i->renderType <= 7)
        return sumWord();
    return QString();
}

QString UvoIntegralList::oneFunctionLabel(int index, QChar separator, UvoConstantSet *constants) const
{
    const UvoIntegralFunction *i = integral(index);
    if (!i || !i->functionResolved)
        return QString();
    // Tested before the axis, so a strip method against the y axis also reads "Sum".
    if (i->renderType >= 1 && i->renderType <= 7)
        return sumWord();
    if (i->againstYAxis) {
        // What the figures are: the integral of x dy along the curve, for
        // x between the bounds.
        return equationTextToExpression(QStringLiteral("int(x=") + i->lowerLabel + separator
                                            + QStringLiteral("x=") + i->upperLabel + QStringLiteral(") x"),
                                        constants, 5)
               + QStringLiteral("  dy");
    }
    return integralText(QStringLiteral("int(") + i->lowerLabel + separator + i->upperLabel
                            + QStringLiteral(") ") + integrand(i->functionText),
                        constants);
}

QDataStream &operator<<(QDataStream &s, const UvoIntegralList &list)
{
    writeOverlayListRecord<UvoIntegralFunction>(s, Tag, list.items);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoIntegralList &list)
{
    readOverlayListRecord<UvoIntegralFunction>(s, Tag, ItemTag, list.items, UvoRecordKind::Integral);
    return s;
}

bool UvoIntegralList::readLegacy(QDataStream &s)
{
    // The lambda holds the stream by reference, so each integral reads on from where the previous
    // one stopped.
    return readRawOverlayList<UvoIntegralFunction>(s, Tag, 32, items,
                                                   [&s](UvoIntegralFunction &i) { i.readLegacy(s); });
}

bool UvoIntegralList::readOldest(QDataStream &s)
{
    return readRawOverlayList<UvoIntegralFunction>(s, Tag, 32, items,
                                                   [&s](UvoIntegralFunction &i) { i.readOldest(s); });
}
