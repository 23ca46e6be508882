#pragma once
// Helpers shared by the readers and writers of the plane option records:
// settings values with defaults and limits, and the raw items of the oldest
// document layouts. Used only inside the plane option records.
#include <QColor>
#include <QFont>
#include <QString>

#include <QDataStream>

class QPen;
class QSettings;
class UvoAxisOptions;
class UvoGridOptions;
class UvoPen;

namespace PlaneOptionsIo {

// The font every notation and scale starts from: "Times New Roman" 12.
QFont standardFont();
// A solid pen of a colour and a width in points.
UvoPen solidPen(const QColor &color, double points);

// Settings values. A missing key gives the default; a value that does not
// convert reads as 0 (numbers, before the limits) or false.
bool readBool(const QSettings &settings, const QString &key, bool fallback);
int readInt(const QSettings &settings, const QString &key, int fallback, int low, int high);
double readReal(const QSettings &settings, const QString &key, double fallback, double low, double high);
QString readText(const QSettings &settings, const QString &key, const QString &fallback);
QFont readFont(const QSettings &settings, const QString &key, const QFont &fallback);
QColor readColor(const QSettings &settings, const QString &key, const QColor &fallback);
// The pen is assigned from the stored QPen (width to the nearest quarter
// point); a missing or unreadable value gives the fallback.
void readPen(const QSettings &settings, const QString &key, const UvoPen &fallback, UvoPen &pen);
void writePen(QSettings &settings, const QString &key, const UvoPen &pen);

// A finite value limited to low..high; anything else gives the fallback.
double saneReal(double value, double fallback, double low, double high);

// Raw items of the oldest layouts.
int rawInt16(QDataStream &in);
int rawInt32(QDataStream &in);
bool rawBool(QDataStream &in);
double rawDouble(QDataStream &in);
QString legacyString(QDataStream &in);
QColor legacyColor(QDataStream &in);
void legacyPen(QDataStream &in, UvoPen &pen);
void legacyFont(QDataStream &in, QFont &font, QColor &color);

// An int field read from a document stream as the qint32 it is stored as:
// in >> asInt32(record.TickStyle). A stream that runs short gives 0.
struct Int32Field
{
    int &field;
};
inline Int32Field asInt32(int &field)
{
    return {field};
}
inline QDataStream &operator>>(QDataStream &in, Int32Field target)
{
    qint32 value = 0;
    in >> value;
    target.field = value;
    return in;
}

// Sizes read from documents are kept to what drawing can take.
inline constexpr int MaxRecordSize = 1000;

// Numbers read from a document are kept to what layout and drawing can
// take: styles to their ranges, sizes to 0..MaxRecordSize, the polar ray
// count to 0..72, reals to finite values in their ranges.
void keepInBounds(UvoAxisOptions &axis);
void keepInBounds(UvoGridOptions &grid);

} // namespace PlaneOptionsIo
