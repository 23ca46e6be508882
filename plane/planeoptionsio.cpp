/*
 * Reads and writes single items of the plane option records. The settings readers share one
 * pattern: fetch the QVariant, give the default when the key is missing, otherwise convert and
 * limit what is there. The raw and legacy readers wrap the foundation stream functions and hand
 * each item back as a value or through a reference. They read from the stream's current position,
 * so items must be asked for in stored order.
 */
#include "plane/planeoptionsio.h"

#include <QDataStream>
#include <QIODevice>
#include <QPen>
#include <QSettings>
#include <QVariant>
#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/painthelpers.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"
#include "foundation/uvopen.h"

namespace PlaneOptionsIo {

QFont standardFont()
{
    return defaultFont();
}

UvoPen solidPen(const QColor &color, double points)
{
    UvoPen pen;
    configurePen(pen, Qt::SolidLine, points, color, -1);
    return pen;
}

// A stored bool is taken directly. A text is trimmed and lower-cased first, so TRUE and 0.5 read
// as true, yes as false.
bool readBool(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // INI files hold texts: "true"/"false" or a number; anything else is false.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0.0;
}

// The limits apply to the default too. With limits 0 to 10, the text 7.9 fails as an int, is read
// as a real and cut to 7; 1e300 gives 10 and unreadable text 0. The limits are compared before the
// cast, because casting a real beyond the int range is undefined.
int readInt(const QSettings &settings, const QString &key, int fallback, int low, int high)
{
    const QVariant value = settings.value(key);
    int result = fallback;
    if (value.isValid()) {
        bool ok = false;
        result = value.toInt(&ok);
        if (!ok) {
            // "7.0" or a number beyond the int range: take it as a real.
            const double real = value.toDouble(&ok);
            result = !ok || !std::isfinite(real) ? 0
                   : real >= high ? high
                   : real <= low ? low
                                 : int(real);
        }
    }
    return clampInt(result, low, high);
}

double readReal(const QSettings &settings, const QString &key, double fallback, double low, double high)
{
    const QVariant value = settings.value(key);
    double result = fallback;
    if (value.isValid()) {
        bool ok = false;
        result = value.toDouble(&ok);
        if (!ok || !std::isfinite(result))
            result = 0.0;
    }
    return clampReal(result, low, high);
}

QString readText(const QSettings &settings, const QString &key, const QString &fallback)
{
    return settings.value(key, fallback).toString();
}

QFont readFont(const QSettings &settings, const QString &key, const QFont &fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    // A native font value comes first; a text from an INI file goes through fromString(), and one
    // it rejects gives the fallback.
    if (value.canConvert<QFont>())
        return value.value<QFont>();
    QFont font;
    return font.fromString(value.toString()) ? font : fallback;
}

QColor readColor(const QSettings &settings, const QString &key, const QColor &fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    const QColor color = value.value<QColor>();
    return color.isValid() ? color : fallback;
}

void readPen(const QSettings &settings, const QString &key, const UvoPen &fallback, UvoPen &pen)
{
    const QVariant value = settings.value(key);
    if (value.isValid() && value.metaType() == QMetaType::fromType<QPen>())
        pen = value.value<QPen>();
    else
        pen = fallback;
}

void writePen(QSettings &settings, const QString &key, const UvoPen &pen)
{
    // The cast stores a plain QPen, the exact type readPen() tests for; a variant holding a UvoPen
    // would read back as the fallback.
    settings.setValue(key, QVariant::fromValue(static_cast<const QPen &>(pen)));
}

double saneReal(double value, double fallback, double low, double high)
{
    if (!std::isfinite(value))
        return fallback;
    return clampReal(value, low, high);
}

int rawInt16(QDataStream &in)
{
    qint16 value = 0;
    readRawInt16(in, value);
    return value;
}

int rawInt32(QDataStream &in)
{
    qint32 value = 0;
    readRawInt32(in, value);
    return value;
}

bool rawBool(QDataStream &in)
{
    bool value = false;
    readRawBool(in, value);
    return value;
}

double rawDouble(QDataStream &in)
{
    double value = 0.0;
    readRawDouble(in, value);
    return value;
}

QString legacyString(QDataStream &in)
{
    QString text;
    readLegacyString(in, text);
    return text;
}

QColor legacyColor(QDataStream &in)
{
    QColor color;
    readLegacyColor(in, color);
    return color;
}

void legacyPen(QDataStream &in, UvoPen &pen)
{
    readLegacyPen(in, pen);
}

void legacyFont(QDataStream &in, QFont &font, QColor &color)
{
    readLegacyFont(in, font, color);
}

} // namespace PlaneOptionsIo
