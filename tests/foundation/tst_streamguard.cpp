/*
 * Serialises Qt pens and brushes, overwrites an element count inside the bytes and checks that the
 * readers reject the result, while intact values still read back. bytesOf makes the bytes and
 * damageCount corrupts them. Writers and readers set the same stream version, because the byte
 * search relies on a matching layout.
 */
#include <QBrush>
#include <QBuffer>
#include <QLinearGradient>
#include <QPen>

#include "common/uvotest.h"
#include "foundation/streamguard.h"
#include "foundation/uvopen.h"

// A damaged count inside a pen or brush must not make Qt reserve gigabytes:
// the checked readers refuse it and mark the stream instead.
class TestStreamGuard : public QObject
{
    Q_OBJECT

    template <typename T>
    static QByteArray bytesOf(const T &value)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << value;
        return bytes;
    }
    // Replaces the big-endian count `count` that stands right before the
    // double `first` with a huge one.
    static bool damageCount(QByteArray &bytes, quint32 count, double first)
    {
        QByteArray needle;
        QDataStream n(&needle, QIODevice::WriteOnly);
        n.setVersion(QDataStream::Qt_4_8);
        // The count takes four bytes and the double eight. Searching for both together keeps an
        // unrelated 2 elsewhere in the bytes from being hit.
        n << count << first;
        const int at = bytes.indexOf(needle);
        if (at < 0)
            return false;
        // Only the two high bytes change: 00 00 00 02 becomes 7f ff 00 02, about 2.1 billion and
        // still positive as a signed 32-bit number.
        bytes[at] = char(0x7f);
        bytes[at + 1] = char(0xff);
        return true;
    }

private slots:
    void damagedDashCountIsRefused()
    {
        QPen pen(Qt::red, 2);
        pen.setDashPattern({3.0, 5.0});
        QByteArray bytes = bytesOf(pen);
        QVERIFY(damageCount(bytes, 2, 3.0));

        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_8);
        QPen read(Qt::blue);
        QVERIFY(!readCheckedPen(in, read));
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        // A refused read leaves the caller's pen untouched and the device back at its start.
        QCOMPARE(read.color(), QColor(Qt::blue));
        QCOMPARE(buffer.pos(), qint64(0));
    }

    void damagedGradientStopsAreRefused()
    {
        QLinearGradient gradient(0, 0, 1, 1);
        gradient.setColorAt(0.25, Qt::red);
        gradient.setColorAt(1.0, Qt::blue);
        QByteArray bytes = bytesOf(QBrush(gradient));
        QVERIFY(damageCount(bytes, 2, 0.25));

        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_8);
        QBrush read;
        QVERIFY(!readCheckedBrush(in, read));
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    }

    void soundValuesStillRead()
    {
        QPen pen(Qt::green, 3, Qt::DashLine);
        UvoPen uvo(pen);
        uvo.setWidthText(QStringLiteral("2pt"));
        // The three values lie back to back, so each reader must consume exactly its own bytes or
        // the next one starts in the wrong place.
        QByteArray bytes = bytesOf(pen) + bytesOf(QBrush(Qt::yellow)) + bytesOf(uvo);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        QPen readPen;
        QBrush readBrush;
        UvoPen readUvo;
        QVERIFY(readCheckedPen(in, readPen));
        QVERIFY(readCheckedBrush(in, readBrush));
        in >> readUvo;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(readPen, pen);
        QCOMPARE(readBrush.color(), QColor(Qt::yellow));
        QCOMPARE(readUvo.widthText(), QStringLiteral("2pt"));
    }

    void damagedUvoPenLeavesStreamMarked()
    {
        QPen pen(Qt::red, 2);
        pen.setDashPattern({3.0, 5.0});
        QByteArray bytes = bytesOf(UvoPen(pen));
        QVERIFY(damageCount(bytes, 2, 3.0));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        UvoPen read;
        in >> read;
        // The operator has no success result, so callers have to look at the stream status.
        QVERIFY(in.status() != QDataStream::Ok);
    }
};

UVO_TEST_MAIN(TestStreamGuard)
#include "tst_streamguard.moc"
