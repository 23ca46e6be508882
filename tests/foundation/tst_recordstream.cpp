/*
 * Checks the framing that wraps each record in a tag, a version and a closing tag, and the readers
 * for older binary layouts of texts, pens, brushes, colours, rectangles and fonts. Record tests
 * write through a stream set up by prepareRecordStream and read through another set up the same
 * way, since both ends must agree on the format. Tests of older layouts assemble the bytes by
 * hand. Many tests also check where the stream stands afterwards, because a reader that takes one
 * byte too few or too many spoils everything behind it. The only state outside a test is the
 * UvoOldTextConvert setting, cleared before each test and row.
 */
#include "common/uvotest.h"
#include "foundation/recordstream.h"
#include "foundation/uvopen.h"
#include "foundation/uvopoint.h"

#include <QBrush>
#include <QBuffer>
#include <QSettings>
#include <QtEndian>

#include <cstring>

namespace {

// Gives the four bytes in little-endian order on any host, so the hand-made input does not depend
// on the machine running the test.
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray leDouble(double v)
{
    // The bits are copied into an integer of the same size because byte swapping works on
    // integers; memcpy does this without breaking the aliasing rules.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// A small record written with the framing helpers, as record types do.
struct Sample
{
    QString name;
    qint32 count = 0;
};

const QString kSampleTag = QStringLiteral("UvoSample");

QDataStream &operator<<(QDataStream &s, const Sample &r)
{
    writeRecordStart(s, kSampleTag, 2);
    s << r.name << r.count;
    writeRecordEnd(s, kSampleTag);
    return s;
}

// True when the record was read; an unknown tag or version leaves r alone.
bool readSample(QDataStream &s, Sample &r)
{
    qint8 version = 0;
    if (!readRecordStart(s, kSampleTag, version))
        return false;
    if (version != 2) {
        // The fields of another version have an unknown size, so the closing tag is the only way
        // to find the next record. Without this skip the caller would go on reading in the middle
        // of this one.
        skipToRecordEnd(s, kSampleTag);
        return false;
    }
    // The fields go straight into r, so a record that turns out to be cut off returns false but
    // may already have changed it.
    s >> r.name >> r.count;
    return readRecordEnd(s, kSampleTag);
}

} // namespace

class TestRecordStream : public QObject
{
    Q_OBJECT
private slots:
    // legacyFont stores this setting for some of its rows; left behind, it would scale the font
    // size in the row that expects no setting.
    void init() { QSettings().remove(QStringLiteral("UvoOldTextConvert")); }

    void framingRoundTrip()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            // Pins the QDataStream format to 12, the Qt 4.6 one, so the bytes stay the same
            // whichever Qt library writes them.
            QCOMPARE(out.version(), 12);
            out << Sample{QStringLiteral("first"), 7} << Sample{QStringLiteral("second"), -3};
        }
        // Layout: tag, qint8 version, fields, "/tag/".
        QDataStream raw(bytes);
        // Reads the first record with plain stream operators instead of the framing helpers, so a
        // mistake made alike in writer and reader would still show.
        prepareRecordStream(raw);
        QString tag, name, closing;
        qint8 version = 0;
        qint32 count = 0;
        raw >> tag >> version >> name >> count >> closing;
        QCOMPARE(tag, kSampleTag);
        QCOMPARE(version, qint8(2));
        QCOMPARE(closing, QStringLiteral("/UvoSample/"));

        QDataStream in(bytes);
        prepareRecordStream(in);
        Sample a, b;
        // Peeking must leave the tag in place, as readSample reads it again straight afterwards.
        QVERIFY(peekRecordTag(in, kSampleTag));
        QVERIFY(readSample(in, a));
        QVERIFY(readSample(in, b));
        QCOMPARE(a.name, QStringLiteral("first"));
        QCOMPARE(b.count, -3);
        QVERIFY(in.atEnd());
    }

    void wrongTagIsReported()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            // A start without fields or end is enough, because reading has to stop at the tag.
            writeRecordStart(out, QStringLiteral("UvoOther"), 2);
        }
        QDataStream in(bytes);
        prepareRecordStream(in);
        QVERIFY(!peekRecordTag(in, kSampleTag));
        QCOMPARE(streamPosition(in), 0); // peeking consumes nothing
        Sample r{QStringLiteral("kept"), 1};
        QVERIFY(!readSample(in, r));
        QCOMPARE(r.name, QStringLiteral("kept"));
    }

    void unknownVersionIsSkippedToItsEnd()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            writeRecordStart(out, kSampleTag, 9); // a newer layout
            // Three fields of types and sizes readSample knows nothing about, which the skip has
            // to cross.
            out << 1.5 << QStringLiteral("fields of the future") << qint64(42);
            writeRecordEnd(out, kSampleTag);
            out << Sample{QStringLiteral("after"), 5};
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        prepareRecordStream(in);
        Sample r{QStringLiteral("kept"), 1};
        QVERIFY(!readSample(in, r));
        QCOMPARE(r.name, QStringLiteral("kept"));
        Sample next;
        QVERIFY(readSample(in, next)); // read from the right place
        QCOMPARE(next.name, QStringLiteral("after"));
        QCOMPARE(next.count, 5);
    }

    void truncatedRecordIsReported()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            out << Sample{QStringLiteral("whole"), 3};
        }
        // The closing "/UvoSample/" is 11 UTF-16 characters, 22 bytes after its length. Chopping 6
        // leaves name and count whole, so only the check in readRecordEnd can notice the damage.
        bytes.chop(6);
        QDataStream in(bytes);
        prepareRecordStream(in);
        Sample r;
        QVERIFY(!readSample(in, r));
    }

    // Five values follow each other without framing, so a type that reads a different number of
    // bytes than it wrote would corrupt the ones after it.
    void valueTypesRoundTripInVersion12()
    {
        UvoPen pen;
        pen.setWidthText(QStringLiteral("2pt"));
        pen.setColor(Qt::darkCyan);
        QFont font(QStringLiteral("Times New Roman"), 13);
        font.setWeight(QFont::DemiBold);
        font.setItalic(true);
        const UvoPoint point(1.25, -7.5);
        const QBrush brush(QColor(1, 2, 3, 4), Qt::Dense3Pattern);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            out << pen << font << point << brush << QColor(5, 6, 7, 8);
        }
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoPen pen2;
        QFont font2;
        UvoPoint point2;
        QBrush brush2;
        QColor colour2;
        in >> pen2 >> font2 >> point2 >> brush2 >> colour2;
        // Status Ok rules out reading too far, and atEnd below rules out bytes left over.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(pen2.widthText(), QStringLiteral("2pt"));
        QCOMPARE(pen2.color(), QColor(Qt::darkCyan));
        QCOMPARE(font2.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font2.weight(), QFont::DemiBold);
        QVERIFY(font2.italic());
        QCOMPARE(point2.x, 1.25);
        QCOMPARE(point2.y, -7.5);
        QCOMPARE(brush2, brush);
        QCOMPARE(colour2, QColor(5, 6, 7, 8));
    }

    // The stream operator writes x and y as bare big-endian doubles, with no tag or version:
    // 3ff0... is 1.0 and 4000... is 2.0.
    void pointLayoutIsTwoDoubles()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            out << UvoPoint(1.0, 2.0);
        }
        QCOMPARE(bytes.toHex(), QByteArray("3ff00000000000004000000000000000"));
        // readRaw expects the older little-endian order instead. This stream keeps QDataStream's
        // big-endian default, so readRaw has to deal with the order itself.
        QDataStream raw(leDouble(3.5) + leDouble(-1.0));
        UvoPoint p;
        QVERIFY(p.readRaw(raw));
        QCOMPARE(p.x, 3.5);
        QCOMPARE(p.y, -1.0);
    }

    // The length grows in steps. A byte below ff is the length itself; ff announces a 16-bit word,
    // a word of ffff a 32-bit one, and ffffffff a 64-bit one, all little-endian. So ff 2c 01 is
    // 0x012c, or 300.
    void lengthPrefixes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("length");
        QTest::newRow("one byte") << QByteArray::fromHex("05") << quint64(5);
        QTest::newRow("word") << QByteArray::fromHex("ff2c01") << quint64(300);
        // The bytes ff fe ff are a marker and not a length; the real length starts after them,
        // here 07. The last byte stays unread.
        QTest::newRow("after the marker") << QByteArray::fromHex("fffeff0700") << quint64(7);
        QTest::newRow("marker then word")
            << QByteArray::fromHex("fffeffff2c01") << quint64(300);
        QTest::newRow("double word") << QByteArray::fromHex("ffffff70110100") << quint64(70000);
        QTest::newRow("quad word")
            << QByteArray::fromHex("ffffffffffffff0000000001000000") << (quint64(1) << 32);
        // A prefix that breaks off counts as length 0: here the word after ff has only one of its
        // two bytes.
        QTest::newRow("truncated") << QByteArray::fromHex("ff2c") << quint64(0);
        QTest::newRow("markers only") << QByteArray::fromHex("fffefffffe") << quint64(0);
    }
    void lengthPrefixes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, length);
        QDataStream in(bytes);
        QCOMPARE(readLegacyStringLength(in), length);
    }

    void legacyTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The literal is split after \x03 because a hex escape takes every hex digit that follows,
        // and the a would become part of it.
        QTest::newRow("latin-1") << QByteArray("\x03" "a\xe9z", 4) << QStringLiteral("a\u00e9z");
        // The explicit size keeps the zero byte in the array. The text ends at that zero, but all
        // four stored bytes must still be consumed.
        QTest::newRow("cut at zero") << QByteArray("\x04" "ab\0c", 5) << QStringLiteral("ab");
        QTest::newRow("empty") << QByteArray("\x00", 1) << QString();
        // After the marker the length counts 16-bit units, so 3 means six bytes: 61 00, ac 20 and
        // 63 00.
        QTest::newRow("16-bit after the marker")
            << QByteArray::fromHex("fffeff036100ac206300")
            << QStringLiteral("a\u20acc");
    }
    void legacyTexts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The extra byte 2a behind the text is a sentinel: reading it next proves that the reader
        // consumed exactly the stored text.
        QDataStream in(bytes + QByteArray("\x2a", 1));
        QString read;
        readLegacyString(in, read);
        QCOMPARE(read, text);
        char next = 0;
        QCOMPARE(in.readRawData(&next, 1), 1);
        QCOMPARE(next, '\x2a');
    }

    void longLegacyTextIsKept()
    {
        QByteArray text(12000, 'x');
        // The prefix ff e0 2e is 0x2ee0, or 12000. The 99 behind the text shows that none of it
        // was left in the stream.
        QByteArray bytes = QByteArray::fromHex("ffe02e") + text + le32(99);
        QDataStream in(bytes);
        QString read;
        readLegacyString(in, read);
        QCOMPARE(read.size(), 12000);
        qint32 next = 0;
        QVERIFY(readRawInt32(in, next));
        QCOMPARE(next, 99);
    }

    void textLongerThanTheStreamIsNotRead()
    {
        // The prefix promises 0x10000000 characters, about 268 million, while only 20 bytes
        // follow. The old content of the string must be cleared and the stream marked as read past
        // its end.
        QByteArray bytes = QByteArray::fromHex("ffffff00000010") + QByteArray(20, 'y');
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        QString read = QStringLiteral("old");
        readLegacyString(in, read);
        QCOMPARE(read, QString());
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    void rawItems()
    {
        // The order of the items must match the reads below. The flag byte is 2, since any
        // non-zero value has to read as true.
        QByteArray bytes = le32(-2) + QByteArray::fromHex("feff") + QByteArray::fromHex("02")
                           + leDouble(2.75) + le32(3) + le32(4)
                           + QByteArray::fromHex("0102030405060708");
        QDataStream in(bytes);
        prepareRecordStream(in); // raw items ignore the stream's byte order
        qint32 i = 0, p1 = 0, p2 = 0;
        qint16 sh = 0;
        bool flag = false;
        double d = 0;
        qint64 big = 0;
        QVERIFY(readRawInt32(in, i));
        QVERIFY(readRawInt16(in, sh));
        QVERIFY(readRawBool(in, flag));
        QVERIFY(readRawDouble(in, d));
        QVERIFY(readRawIntPair(in, p1, p2));
        QVERIFY(readRawInt64(in, big));
        QCOMPARE(i, -2);
        QCOMPARE(sh, qint16(-2));
        QVERIFY(flag);
        QCOMPARE(d, 2.75);
        QCOMPARE(p1, 3);
        QCOMPARE(p2, 4);
        QCOMPARE(big, qint64(0x0807060504030201));
        // Starts from 5 to show that a failed read sets the target to 0 instead of leaving it
        // alone.
        d = 5;
        QVERIFY(!readRawDouble(in, d)); // nothing left
        QCOMPARE(d, 0.0);
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    // This layout is four bytes that do not affect the result, the style, the colour as red,
    // green, blue and a spare byte, then the width as a double. The stored 94 becomes width 2.0 in
    // a QPen but 1.5 points in a UvoPen, a ratio of 72 to 96.
    void legacyPenA()
    {
        const QByteArray bytes = QByteArray(4, '\0') + le32(65538)
                                 + QByteArray::fromHex("10203000") + leDouble(94);
        QDataStream in(bytes);
        QPen pen;
        readLegacyPenV1(in, pen);
        QCOMPARE(pen.style(), Qt::DotLine);
        QCOMPARE(pen.widthF(), 2.0);
        QCOMPARE(pen.color(), QColor(0x10, 0x20, 0x30));

        QDataStream again(bytes);
        UvoPen uvo;
        readLegacyPen(again, uvo);
        QCOMPARE(uvo.style(), Qt::DotLine);
        QCOMPARE(uvo.widthPoints(), 1.5);
        QCOMPARE(uvo.widthText(), QStringLiteral("1.5pt"));
    }

    // Together with 65538 for dots above, the known styles run from 65537 to 65540; the last row
    // shows a number outside them falling back to a solid line.
    void legacyPenAStyles_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("style");
        QTest::newRow("dash") << 65537 << int(Qt::DashLine);
        QTest::newRow("dash-dot") << 65539 << int(Qt::DashDotLine);
        QTest::newRow("dash-dot-dot") << 65540 << int(Qt::DashDotDotLine);
        QTest::newRow("other") << 3 << int(Qt::SolidLine);
    }
    void legacyPenAStyles()
    {
        QFETCH(int, stored);
        QFETCH(int, style);
        QDataStream in(QByteArray(4, '\0') + le32(stored) + QByteArray(4, '\0') + leDouble(47));
        QPen pen;
        readLegacyPenV1(in, pen);
        QCOMPARE(int(pen.style()), style);
    }

    // The second layout has no leading four bytes, stores the colour as blue, green, red, alpha,
    // and numbers its styles differently: 3 is dash-dot here but solid in the first layout.
    void legacyPenB()
    {
        const QByteArray bytes = le32(3) + QByteArray::fromHex("302010ff")
                                 + leDouble(70.55555555555554);
        QDataStream in(bytes);
        QPen pen;
        readLegacyPenV2(in, pen);
        QCOMPARE(pen.style(), Qt::DashDotLine);
        // The stored width has no exact binary form, so the scaled result is compared with a
        // tolerance.
        QVERIFY(qAbs(pen.widthF() - 2.0) < 1e-12);
        QCOMPARE(pen.color(), QColor(0x10, 0x20, 0x30, 0xff));
        QDataStream again(bytes);
        UvoPen uvo;
        readLegacyPen2(again, uvo);
        QCOMPARE(uvo.widthPoints(), 1.5);
    }

    void legacyBrushesColourAndRect()
    {
        // Style 54 means no brush, yet the colour is still read; its bytes are in blue, green, red
        // order. The second stream shows 0 as solid.
        QDataStream a(le32(54) + QByteArray::fromHex("030201ff"));
        QBrush brush;
        readLegacyBrush(a, brush);
        QCOMPARE(brush.style(), Qt::NoBrush);
        QCOMPARE(brush.color(), QColor(1, 2, 3));
        QDataStream a2(le32(0) + QByteArray::fromHex("030201ff"));
        readLegacyBrush(a2, brush);
        QCOMPARE(brush.style(), Qt::SolidPattern);

        // Filler of 0x55 instead of zeros shows that the bytes around the colour have no
        // influence. They must still be consumed, 16 bytes in all, before the "!" is reached.
        QDataStream b(QByteArray(8, '\x55') + QByteArray::fromHex("0a141e80")
                      + QByteArray(4, '\x55') + QByteArray("!", 1));
        readLegacyBrush2(b, brush);
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), QColor(30, 20, 10, 128));
        char next = 0;
        b.readRawData(&next, 1);
        QCOMPARE(next, '!');

        // Here the order is red, green, blue, and the fourth byte is not alpha: it is 0, yet the
        // colour comes out opaque.
        QDataStream c(QByteArray::fromHex("0a141e00"));
        QColor colour;
        readLegacyColor(c, colour);
        QCOMPARE(colour, QColor(10, 20, 30, 255));

        QByteArray rectBytes;
        {
            QDataStream out(&rectBytes, QIODevice::WriteOnly);
            // Stored as left, top, right, bottom, so the width is 110 - 10 = 100 and the height 70
            // - 20 = 50. These integers are big-endian, unlike those made by le32.
            out << qint32(10) << qint32(20) << qint32(110) << qint32(70);
        }
        QDataStream r(rectBytes);
        QRect rect;
        readLegacyRect(r, rect);
        QCOMPARE(rect, QRect(10, 20, 100, 50));
    }

    // The setting is a factor on the point size: the stored 470 gives 10 points, and a factor of
    // 1.5 makes that 15. Zero or text that is no number must not shrink the font to nothing, so
    // both act as 1.
    void legacyFont_data()
    {
        QTest::addColumn<QVariant>("convert");
        QTest::addColumn<double>("pointSize");
        QTest::newRow("no setting") << QVariant() << 10.0;
        QTest::newRow("factor 1.5") << QVariant(1.5) << 15.0;
        QTest::newRow("zero factor counts as 1") << QVariant(0.0) << 10.0;
        QTest::newRow("garbage counts as 1") << QVariant(QStringLiteral("big")) << 10.0;
    }
    void legacyFont()
    {
        QFETCH(QVariant, convert);
        QFETCH(double, pointSize);
        // An invalid QVariant stands for a setting that does not exist, which init has just made
        // sure of.
        if (convert.isValid())
            QSettings().setValue(QStringLiteral("UvoOldTextConvert"), convert);
        QByteArray face("Arial");
        // The face name fills a fixed field of 32 bytes padded with zeros, and the padding must
        // not end up in the family name.
        face.resize(32, '\0');
        const QByteArray bytes = QByteArray(4, '\0') + le32(700) + QByteArray::fromHex("01ff0000")
                                 + face + QByteArray::fromHex("ff800000") + le32(470);
        QDataStream in(bytes);
        QFont font;
        QColor colour;
        readLegacyFont(in, font, colour);
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(font.italic());
        QVERIFY(!font.underline()); // 0xff is -1 as a signed byte
        QVERIFY(!font.strikeOut());
        QCOMPARE(font.pointSizeF(), pointSize);
        QCOMPARE(colour, QColor(255, 128, 0));
        QVERIFY(in.atEnd());
    }

    void streamPositioning()
    {
        QByteArray bytes(20, 'a');
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        skipRawBytes(in, 5);
        QCOMPARE(streamPosition(in), 5);
        // A skip beyond the end is dropped as a whole, not shortened to the 15 bytes left; a
        // rewind beyond the start, below, does stop at 0.
        skipRawBytes(in, 10000); // too many: ignored
        skipRawBytes(in, -1);
        QCOMPARE(streamPosition(in), 5);
        rewindStream(in, 3);
        QCOMPARE(streamPosition(in), 2);
        rewindStream(in, 50);
        QCOMPARE(streamPosition(in), 0);
    }

    // The two opening tags start at offsets 2 and 9, and the stream is left one byte ahead of the
    // chosen one, at 1 or 8. The TAG inside "/TAG/" must not be taken for an opening.
    void seekToRecordTag_data()
    {
        QTest::addColumn<bool>("firstOnly");
        QTest::addColumn<qint64>("position");
        QTest::newRow("last opening before the closing tag") << false << qint64(8);
        QTest::newRow("first only") << true << qint64(1);
    }
    void seekToRecordTag()
    {
        QFETCH(bool, firstOnly);
        QFETCH(qint64, position);
        //                 0123456789012345678901
        QByteArray bytes = "..TAG....TAG../TAG/..";
        QCOMPARE(bytes.size(), 21);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        // The leading :: is needed because this test has the same name as the function it calls
        // and would hide it.
        QVERIFY(::seekToRecordTag(in, QStringLiteral("TAG"), firstOnly));
        QCOMPARE(streamPosition(in), position);
        buffer.seek(0);
        QVERIFY(!::seekToRecordTag(in, QStringLiteral("NONE"), firstOnly));
    }
};

UVO_TEST_MAIN(TestRecordStream)
#include "tst_recordstream.moc"
