#include "overlays/uvoderivativelist.h"

#include "equation/expressiontext.h"
#include "foundation/recordstream.h"
#include "function/uvoconstantset.h"
#include "overlays/overlayrecords.h"

#include <QRegularExpression>

namespace {
const QString Tag = QStringLiteral("UvoDerivativeList");
const QString LineTag = QStringLiteral("UvoDerivativeFunction");

// A label converted with the slider constants put in. Only the formulas
// are converted: the word that stands for a missing figure stays a word,
// so that its letters are never read as constants ("Undefined" holds the
// letter d twice).
QString labelExpression(const QString &label, UvoConstantSet *constants)
{
    const QString word = UvoTangentLine::undefinedText();
    QStringList parts = label.split(word);
    for (QString &part : parts)
        if (!part.trimmed().isEmpty())
            part = equationTextToExpression(part, constants, 5);
    return parts.join(word);
}
} // namespace

UvoDerivativeList::~UvoDerivativeList()
{
    deleteAll();
}

UvoTangentLine *UvoDerivativeList::line(int index) const
{
    return index >= 0 && index < items.size() ? static_cast<UvoTangentLine *>(items.at(index)) : nullptr;
}

void UvoDerivativeList::copyFrom(const UvoDerivativeList &other)
{
    if (&other == this)
        return;
    deleteAll();
    for (UvoGraphOverlay *o : other.items)
        items.append(new UvoTangentLine(*static_cast<UvoTangentLine *>(o)));
    for (UvoGraphOverlay *o : other.removed)
        removed.append(new UvoTangentLine(*static_cast<UvoTangentLine *>(o)));
}

QString UvoDerivativeList::derivativeText(int index, UvoConstantSet *constants) const
{
    const UvoTangentLine *l = line(index);
    if (!l)
        return QString();
    const QString label = labelExpression(l->derivativeLabel, constants);
    // A line with no place reads the word alone.
    if (l->isProperSecant() || l->derivativeLabel == UvoTangentLine::undefinedText())
        return label;
    return QStringLiteral("d/dx ") + label;
}

QString UvoDerivativeList::equationText(int index, UvoConstantSet *constants) const
{
    const UvoTangentLine *l = line(index);
    if (!l)
        return QString();
    // The stored label keeps every coefficient ("y = 1x+ 0"); the shown
    // equation reads as written by hand: "y = x", "y = -x -2", "y = 3".
    QString t = labelExpression(l->equationLabel, constants);
    static const QRegularExpression zeroIntercept(QStringLiteral("x\\+ 0$"));
    static const QRegularExpression zeroSlope(QStringLiteral("^y = 0x(?:\\+ | )(.+)$"));
    static const QRegularExpression unitSlope(QStringLiteral("^y = (-?)1x"));
    t.replace(zeroSlope, QStringLiteral("y = \\1"));
    t.replace(zeroIntercept, QStringLiteral("x"));
    t.replace(unitSlope, QStringLiteral("y = \\1x"));
    return t;
}

void UvoDerivativeList::projectOntoLine(UvoPoint &point, int index) const
{
    if (const UvoTangentLine *l = line(index))
        l->projectPoint(point);
}

QDataStream &operator<<(QDataStream &s, const UvoDerivativeList &list)
{
    writeOverlayListRecord<UvoTangentLine>(s, Tag, list.items);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoDerivativeList &list)
{
    readOverlayListRecord<UvoTangentLine>(s, Tag, LineTag, list.items, UvoRecordKind::Tangent);
    return s;
}

// A raw line takes at least its two strings' length bytes and points.
bool UvoDerivativeList::readLegacy(QDataStream &s)
{
    return readRawOverlayList<UvoTangentLine>(s, Tag, 32, items,
                                              [&s](UvoTangentLine &l) { l.readLegacy(s); });
}

bool UvoDerivativeList::readOldest(QDataStream &s)
{
    return readRawOverlayList<UvoTangentLine>(s, Tag, 32, items,
                                              [&s](UvoTangentLine &l) { l.readOldest(s); });
}
