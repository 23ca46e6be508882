#include "overlays/uvoderivativelist.h"

#include "equation/expressiontext.h"
#include "foundation/recordstream.h"
#include "function/uvoconstantset.h"
#include "overlays/overlayrecords.h"

namespace {
const QString Tag = QStringLiteral("UvoDerivativeList");
const QString LineTag = QStringLiteral("UvoDerivativeFunction");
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
    const QString label = equationTextToExpression(l->derivativeLabel, constants, 5);
    return l->isProperSecant() ? label : QStringLiteral("d/dx ") + label;
}

QString UvoDerivativeList::equationText(int index, UvoConstantSet *constants) const
{
    const UvoTangentLine *l = line(index);
    return l ? equationTextToExpression(l->equationLabel, constants, 5) : QString();
}

void UvoDerivativeList::projectOntoLine(UvoPoint &point, int index) const
{
    if (const UvoTangentLine *l = line(index))
        l->projectPoint(point);
}

QDataStream &operator<<(QDataStream &s, const UvoDerivativeList &list)
{
    writeRecordStart(s, Tag, 2);
    s << qint32(list.items.size());
    for (UvoGraphOverlay *o : list.items)
        s << *static_cast<UvoTangentLine *>(o);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoDerivativeList &list)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version) || version < 2)
        return s;
    qint32 count = 0;
    s >> count;
    if (!countFitsStream(s, count, minimumRecordBytes(LineTag)))
        return s;
    qDeleteAll(list.items);
    list.items.clear();
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        auto *line = new UvoTangentLine;
        s >> *line;
        list.items.append(line);
    }
    readRecordTag(s);
    return s;
}

namespace {
template <typename ReadLine>
bool readRawList(QDataStream &s, UvoDerivativeList &list, ReadLine readLine)
{
    QString tag;
    readLegacyString(s, tag);
    if (tag != Tag)
        return false;
    qint16 version = 0;
    readRawInt16(s, version);
    if (version < 1)
        return false;
    qint32 count = 0;
    readRawInt32(s, count);
    // A raw line takes at least its two strings' length bytes and points.
    if (!countFitsStream(s, count, 32))
        return false;
    qDeleteAll(list.items);
    list.items.clear();
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        auto *line = new UvoTangentLine;
        readLine(*line);
        list.items.append(line);
    }
    QString end;
    readLegacyString(s, end);
    return end == closingTag(Tag) && s.status() == QDataStream::Ok;
}
} // namespace

bool UvoDerivativeList::readLegacy(QDataStream &s)
{
    return readRawList(s, *this, [&s](UvoTangentLine &l) { l.readLegacy(s); });
}

bool UvoDerivativeList::readOldest(QDataStream &s)
{
    return readRawList(s, *this, [&s](UvoTangentLine &l) { l.readOldest(s); });
}
