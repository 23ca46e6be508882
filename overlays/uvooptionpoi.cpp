/*
 * Keeps twelve decimal counts and moves them between memory, settings and document streams. Every
 * pass runs over an index from 0 to 11, which field() turns into a member and key() into a
 * settings name. The streams store values by position alone, so the index order is part of the
 * document format. Values read from outside are limited to 0..10 before the reading method
 * returns.
 */
#include "overlays/uvooptionpoi.h"

#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "overlays/overlayrecords.h"
#include "plane/planeoptionsio.h"

#include <QSettings>

#include <algorithm>

namespace {
const QString Tag = QStringLiteral("UvoOptionPOI");
constexpr int MaxDecimals = 10;
} // namespace

void UvoOptionPOI::setDefaults()
{
    static const int defaults[fieldCount] = {8, 6, 4, 4, 4, 6, 4, 3, 3, 4, 4, 4};
    for (int i = 0; i < fieldCount; ++i)
        field(i) = defaults[i];
}

QString UvoOptionPOI::key(int i)
{
    // Must stay in step with the pointer table in field() and the numbers in setDefaults();
    // swapping two entries here alone would load each value into the other's field.
    static const char *const keys[fieldCount] = {"DPyInt",     "DPxInt",      "DPHInflect", "DPLocalMax",
                                                 "DPLocalMin", "DPInterSect", "DPVInflect", "DPPInflect",
                                                 "DPPolarTurn", "DPPointDiscont", "DPHAsym", "DPVAsym"};
    return (i >= 0 && i < fieldCount) ? QString::fromLatin1(keys[i]) : QString();
}

int &UvoOptionPOI::field(int i)
{
    int *const fields[fieldCount] = {&DPyInt,     &DPxInt,      &DPHInflect, &DPLocalMax,
                                     &DPLocalMin, &DPInterSect, &DPVInflect, &DPPInflect,
                                     &DPPolarTurn, &DPPointDiscont, &DPHAsym, &DPVAsym};
    // An index outside the table lands on its nearest end: -1 gives DPyInt and 12 gives DPVAsym,
    // whereas key() returns an empty string for both.
    return *fields[std::clamp(i, 0, fieldCount - 1)];
}

int UvoOptionPOI::field(int i) const
{
    // Casting const away lets both overloads share one pointer table; the value is only read and
    // returned as a copy.
    return const_cast<UvoOptionPOI *>(this)->field(i);
}

void UvoOptionPOI::keepInBounds()
{
    for (int i = 0; i < fieldCount; ++i)
        field(i) = clampInt(field(i), 0, MaxDecimals);
}

void UvoOptionPOI::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    // The field's present value is the fallback, so a missing key yields whatever the object held
    // before the call.
    for (int i = 0; i < fieldCount; ++i)
        field(i) = PlaneOptionsIo::readInt(settings, key(i), field(i), 0, MaxDecimals);
    settings.endGroup();
}

void UvoOptionPOI::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < fieldCount; ++i)
        settings.setValue(key(i), field(i));
    settings.endGroup();
    settings.sync();
}

bool UvoOptionPOI::readLegacy(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    for (int i = 0; i < fieldCount; ++i) {
        qint32 v = 0;
        readRawInt32(s, v);
        field(i) = v;
    }
    // Runs before the closing tag is checked, so even when that check returns false the fields
    // hold limited values, for example 25 cut to 10.
    keepInBounds();
    return readRawRecordEnd(s, Tag);
}

bool UvoOptionPOI::readOldest(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    for (int i = 0; i < fieldCount; ++i) {
        QString name;
        // Read only to move the stream on to the number; the value is assigned by position,
        // whatever the name says.
        readLegacyString(s, name);
        qint32 v = 0;
        readRawInt32(s, v);
        field(i) = v;
    }
    keepInBounds();
    return readRawRecordEnd(s, Tag);
}

QDataStream &operator<<(QDataStream &s, const UvoOptionPOI &o)
{
    writeRecordStart(s, Tag, 2);
    for (int i = 0; i < UvoOptionPOI::fieldCount; ++i)
        s << qint32(o.field(i));
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionPOI &o)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    // The cast keeps high version bytes from looking old: 200 arrives as -56 in a qint8 and would
    // otherwise count as below 2.
    if (quint8(version) < 2) {
        noteUnreadRecord(UvoRecordKind::Style);
        return s;
    }
    // Values gather in a copy, so a stream that fails partway, even at the closing tag, leaves the
    // caller's record untouched.
    UvoOptionPOI read = o;
    for (int i = 0; i < UvoOptionPOI::fieldCount; ++i) {
        qint32 v = 0;
        s >> v;
        read.field(i) = v;
    }
    QString end;
    s >> end;
    if (s.status() != QDataStream::Ok)
        return s;
    read.keepInBounds();
    o = read;
    return s;
}
