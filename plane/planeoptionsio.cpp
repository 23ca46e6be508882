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

namespace {

// Reads ahead over the bytes of a stream item without consuming them.
class LookAhead
{
public:
    explicit LookAhead(QDataStream &in) : m_in(in), m_dev(in.device()), m_start(m_dev->pos()) {}
    ~LookAhead() { m_dev->seek(m_start); }

    qint64 remaining() const { return m_dev->size() - m_dev->pos(); }
    bool skip(qint64 n)
    {
        if (n < 0 || n > remaining())
            return fail(QDataStream::ReadPastEnd);
        return m_dev->seek(m_dev->pos() + n) || fail(QDataStream::ReadPastEnd);
    }
    bool read8(quint8 &v)
    {
        char c = 0;
        if (!m_dev->getChar(&c))
            return fail(QDataStream::ReadPastEnd);
        v = quint8(c);
        return true;
    }
    bool read32(quint32 &v)
    {
        uchar b[4];
        if (m_dev->read(reinterpret_cast<char *>(b), 4) != 4)
            return fail(QDataStream::ReadPastEnd);
        v = m_in.byteOrder() == QDataStream::BigEndian
                ? quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]
                : quint32(b[3]) << 24 | quint32(b[2]) << 16 | quint32(b[1]) << 8 | b[0];
        return true;
    }
    // A count of items of a size that must fit in what remains.
    bool skipItems(quint32 count, qint64 itemSize)
    {
        if (qint64(count) * itemSize > remaining())
            return fail(QDataStream::ReadCorruptData);
        return skip(qint64(count) * itemSize);
    }
    bool fail(QDataStream::Status status)
    {
        if (m_status == QDataStream::Ok)
            m_status = status;
        return false;
    }
    QDataStream::Status status() const { return m_status; }

private:
    QDataStream &m_in;
    QIODevice *m_dev;
    qint64 m_start;
    QDataStream::Status m_status = QDataStream::Ok;
};

// Sizes of the items of the document stream format.
constexpr qint64 ColorBytes = 11;      // colour model, alpha, red, green, blue, padding
constexpr qint64 RealBytes = 8;
constexpr qint64 TransformBytes = 9 * RealBytes;
constexpr qint64 GradientStopBytes = RealBytes + ColorBytes;

bool brushAhead(LookAhead &ahead)
{
    quint8 style = 0;
    if (!ahead.read8(style) || !ahead.skip(ColorBytes))
        return false;
    if (style == Qt::TexturePattern)
        return ahead.fail(QDataStream::ReadCorruptData);
    if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
        || style == Qt::ConicalGradientPattern) {
        quint32 type = 0, stops = 0;
        if (!ahead.read32(type) || !ahead.skip(3 * 4) || !ahead.read32(stops)
            || !ahead.skipItems(stops, GradientStopBytes))
            return false;
        const qint64 geometry = type == 0 ? 4 * RealBytes  // start, final stop
                              : type == 1 ? 5 * RealBytes  // centre, focal point, radius
                              : type == 2 ? 3 * RealBytes  // centre, angle
                                          : -1;
        if (geometry < 0)
            return ahead.fail(QDataStream::ReadCorruptData);
        if (!ahead.skip(geometry))
            return false;
    }
    return ahead.skip(TransformBytes);
}

} // namespace

QDataStream::Status penLookAhead(QDataStream &in)
{
    QIODevice *dev = in.device();
    if (in.version() != QDataStream::Qt_4_8 || !dev || dev->isSequential())
        return QDataStream::Ok;
    LookAhead ahead(in);
    quint32 dashes = 0;
    // style and cap/join flags, cosmetic flag, width; brush; miter limit;
    // dash pattern; dash offset
    if (ahead.skip(2 + 1 + RealBytes) && brushAhead(ahead) && ahead.skip(RealBytes)
        && ahead.read32(dashes) && ahead.skipItems(dashes, RealBytes))
        ahead.skip(RealBytes);
    return ahead.status();
}

void streamPen(QDataStream &in, UvoPen &pen)
{
    if (in.status() != QDataStream::Ok)
        return;
    const QDataStream::Status ahead = penLookAhead(in);
    if (ahead != QDataStream::Ok) {
        in.setStatus(ahead);
        return;
    }
    in >> pen;
}

void plainPen(QDataStream &in, UvoPen &pen)
{
    if (in.status() != QDataStream::Ok)
        return;
    const QDataStream::Status ahead = penLookAhead(in);
    if (ahead != QDataStream::Ok) {
        in.setStatus(ahead);
        return;
    }
    QPen plain;
    in >> plain;
    pen = plain;
}

} // namespace PlaneOptionsIo
