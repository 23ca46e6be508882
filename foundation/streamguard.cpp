/*
 * Walks over the stored bytes of a pen or brush to check that its counts fit the device before
 * Qt's reader allocates anything. The checked readers run the matching look-ahead, which measures
 * the item through a LookAhead object; its destructor puts the device back, so the real read
 * starts at the same byte. The first failure met on the way becomes the stream's status. The sizes
 * used here must match the stream format exactly, or intact pens would be refused.
 */
#include "foundation/streamguard.h"

#include <QBrush>
#include <QDataStream>
#include <QIODevice>
#include <QPen>

namespace {

// Reads ahead over the bytes of a stream item without consuming them.
class LookAhead
{
public:
    // Needs a device that is present and can seek. m_start is initialised from m_dev, so m_dev
    // must stay declared before it.
    explicit LookAhead(QDataStream &in) : m_in(in), m_dev(in.device()), m_start(m_dev->pos()) {}
    ~LookAhead() { m_dev->seek(m_start); }

    qint64 remaining() const { return m_dev->size() - m_dev->pos(); }
    bool skip(qint64 n)
    {
        // Checked before seeking because some devices, files among them, accept a position beyond
        // their end.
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
        // Widening to 64 bits keeps the product from wrapping. A claimed 4000000000 dashes of 8
        // bytes needs 32000000000 bytes and is refused as corrupt, not as a short stream.
        if (qint64(count) * itemSize > remaining())
            return fail(QDataStream::ReadCorruptData);
        return skip(qint64(count) * itemSize);
    }
    bool fail(QDataStream::Status status)
    {
        // Keeps the first failure, which is the one that explains the rest. The false result lets
        // callers report and leave in one statement.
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

// A solid brush takes 1 + 11 + 72 = 84 bytes. A linear gradient with 2 stops adds 4 + 12 + 4 + 38
// + 32, which makes 174.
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
        // An unknown gradient type has no known length, so nothing after it could be located.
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
    // The byte sizes above hold for this stream version only, and looking ahead needs a way back.
    if (in.version() != QDataStream::Qt_4_8 || !dev || dev->isSequential())
        return QDataStream::Ok;
    LookAhead ahead(in);
    quint32 dashes = 0;
    // style and cap/join flags, cosmetic flag, width; brush; miter limit;
    // dash pattern; dash offset
    if (ahead.skip(2 + 1 + RealBytes) && brushAhead(ahead) && ahead.skip(RealBytes)
        && ahead.read32(dashes) && ahead.skipItems(dashes, RealBytes))
        ahead.skip(RealBytes);
    // A failed step has already recorded its reason, so the results of the calls need no further
    // handling. A solid pen without dashes passes over 115 bytes.
    return ahead.status();
}

QDataStream::Status brushLookAhead(QDataStream &in)
{
    QIODevice *dev = in.device();
    if (in.version() != QDataStream::Qt_4_8 || !dev || dev->isSequential())
        return QDataStream::Ok;
    LookAhead ahead(in);
    brushAhead(ahead);
    return ahead.status();
}

bool readCheckedPen(QDataStream &in, QPen &pen)
{
    if (in.status() != QDataStream::Ok)
        return false;
    const QDataStream::Status ahead = penLookAhead(in);
    if (ahead != QDataStream::Ok) {
        // This takes effect because the status was Ok on entry; setStatus does not replace an
        // earlier error.
        in.setStatus(ahead);
        return false;
    }
    in >> pen;
    return in.status() == QDataStream::Ok;
}

bool readCheckedBrush(QDataStream &in, QBrush &brush)
{
    if (in.status() != QDataStream::Ok)
        return false;
    const QDataStream::Status ahead = brushLookAhead(in);
    if (ahead != QDataStream::Ok) {
        in.setStatus(ahead);
        return false;
    }
    in >> brush;
    return in.status() == QDataStream::Ok;
}
