/*
 * Checks a pen that keeps its width in three forms: the text as typed, points, and pixels for a
 * resolution of its own. Setting the text or the points derives the pixel width as points / 72 *
 * resolution, with 96 as the default resolution. Assigning a plain QPen goes the other way, from
 * pixels to points. The stream tests cover the stored form, and the length tests the parser for
 * widths with units.
 */
#include "common/uvotest.h"
#include "foundation/recordstream.h"
#include "foundation/uvopen.h"

#include <QBuffer>
#include <QDataStream>

class TestUvoPen : public QObject
{
    Q_OBJECT
private slots:
    void defaultPen()
    {
        const UvoPen pen;
        QCOMPARE(pen.widthText(), QStringLiteral("1pt"));
        QCOMPARE(pen.widthPoints(), 1.0);
        QCOMPARE(pen.widthF(), 96.0 / 72.0);
        QCOMPARE(pen.resolution(), 96.0);
    }

    void widthTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        // Lengths are counted in hundredths of a millimetre: 2540 to the inch and about 35.28 to
        // the point, which makes 72 points.
        const double inch = 2540 / 35.2777777777;
        QTest::newRow("plain number is points") << "2" << 2.0;
        QTest::newRow("mm") << "1mm" << 100 / 35.2777777777;
        QTest::newRow("cm") << "0.5cm" << 500 / 35.2777777777;
        QTest::newRow("pt") << "1.5pt" << 1.5;
        QTest::newRow("in") << "1in" << inch;
        QTest::newRow("inch") << "1inch" << inch;
        QTest::newRow("apostrophe") << "1'" << inch;
        QTest::newRow("double quote") << "1\"" << inch;
        QTest::newRow("capital unit") << "1MM" << 100 / 35.2777777777;
        // Text that cannot be read gives a width of 0.25 points, yet widthText still returns it as
        // typed.
        QTest::newRow("blank before unit falls back") << "3 mm" << 0.25;
        QTest::newRow("unreadable falls back") << "thick" << 0.25;
        QTest::newRow("fraction without unit") << "1/2" << 0.5;
        // The 0.25 here is the fallback width and not the value of the fraction; a quarter inch
        // would be 18 points.
        QTest::newRow("fraction with unit does not read") << "1/4in" << 0.25;
        QTest::newRow("decimal comma") << "0,5pt" << 0.5;
    }
    void widthTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        UvoPen pen;
        pen.setWidthText(text);
        QVERIFY2(qAbs(pen.widthPoints() - points) < 1e-9, qPrintable(QString::number(pen.widthPoints())));
        QCOMPARE(pen.widthText(), text); // kept as typed
        QVERIFY(qAbs(pen.widthF() - points / 72.0 * 96.0) < 1e-9);
    }

    void inchIsSeventyTwoPoints()
    {
        UvoLength length;
        length.parse(QStringLiteral("1in"));
        QCOMPARE(length.unit, int(UvoLength::Inch));
        QVERIFY(qAbs(length.points() - 72.0) < 1e-9);
    }

    void lengthDefaultsToMillimetres()
    {
        UvoLength length;
        length.parse(QStringLiteral(" 2 "));
        QCOMPARE(length.unit, int(UvoLength::Millimetre));
        // Blanks around the number are ignored, and 2 mm are held as 200 hundredths.
        QCOMPARE(length.value, 200.0);
        // An unknown default unit sets the value to 0 and does not leave the earlier 200 standing.
        length.defaultUnit = 7; // no such unit
        length.parse(QStringLiteral("2"));
        QCOMPARE(length.value, 0.0);
    }

    void constructorsFromQtValues()
    {
        const UvoPen fromPen(QPen(Qt::red, 1.0));
        // One pixel at 96 dpi is 72 / 96 = 0.75 points.
        QCOMPARE(fromPen.widthPoints(), 0.75);
        QCOMPARE(fromPen.widthText(), QStringLiteral("0.75pt"));
        QCOMPARE(fromPen.color(), QColor(Qt::red));

        const UvoPen fromColour(QColor(Qt::blue));
        // A pen made from only a colour or a style has zero width, unlike the default pen with its
        // 1pt.
        QCOMPARE(fromColour.widthPoints(), 0.0);
        QCOMPARE(fromColour.widthText(), QStringLiteral("0pt"));

        const UvoPen fromStyle(Qt::DashLine);
        QCOMPARE(fromStyle.style(), Qt::DashLine);
        QCOMPARE(fromStyle.widthText(), QStringLiteral("0pt"));
    }

    void assignments()
    {
        UvoPen pen;
        // After this assignment the two widths no longer convert into each other exactly: 0.75
        // points would be 1.0 pixel, while the pen keeps 1.1.
        pen = QPen(Qt::green, 1.1);
        QCOMPARE(pen.widthPoints(), 0.75); // 0.825 to the nearest quarter
        QCOMPARE(pen.widthF(), 1.1);       // the pixel width stays
        QCOMPARE(pen.widthText(), QStringLiteral("0.75pt"));

        UvoPen hiDpi;
        hiDpi.setResolution(192);
        UvoPen source;
        source.setWidthText(QStringLiteral("2pt"));
        hiDpi = source;
        QCOMPARE(hiDpi.resolution(), 192.0); // keeps its own resolution
        QCOMPARE(hiDpi.widthPoints(), 2.0);
        QCOMPARE(hiDpi.widthText(), QStringLiteral("2pt"));
    }

    void setWidthPointsRebuildsText()
    {
        UvoPen pen;
        pen.setWidthPoints(2.5);
        QCOMPARE(pen.widthText(), QStringLiteral("2.5pt"));
        QCOMPARE(pen.widthF(), 2.5 / 72.0 * 96.0);
        pen.setResolution(144);
        // A new resolution recomputes the pixels from the unchanged points: 2.5 / 72 * 144 = 5.
        QCOMPARE(pen.widthF(), 5.0);
    }

    void streamRoundTrip()
    {
        UvoPen pen;
        pen.setColor(QColor(10, 20, 30, 40));
        pen.setStyle(Qt::DotLine);
        pen.setWidthText(QStringLiteral("0.5mm"));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            out << pen;
        }
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoPen read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Reading must use up exactly what was written, or anything stored after a pen would be
        // misread.
        QVERIFY(in.atEnd());
        QCOMPARE(read.color(), pen.color());
        QCOMPARE(read.style(), Qt::DotLine);
        QCOMPARE(read.widthText(), QStringLiteral("0.5mm"));
        QCOMPARE(read.widthPoints(), pen.widthPoints());
        QCOMPARE(read.widthF(), pen.widthF());
    }

    void streamClampsWidth_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("above 25") << 30.0 << 25.0 << "25pt";
        QTest::newRow("negative") << -2.0 << 0.0 << "0pt";
    }
    void streamClampsWidth()
    {
        QFETCH(double, stored);
        QFETCH(double, points);
        QFETCH(QString, text);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            // Writes the stored form by hand: the plain pen, then the width in points, then the
            // width text. The order must match what the reader expects.
            out << QPen(Qt::black, 3.0) << stored << QStringLiteral("whatever");
        }
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoPen read;
        in >> read;
        // The stored width is limited to 0 to 25 points. When that changes it, the text is rebuilt
        // too: 30 gives "25pt", and the pixel width follows from 25, not from the stored pen's
        // 3.0.
        QCOMPARE(read.widthPoints(), points);
        QCOMPARE(read.widthText(), text);
        QCOMPARE(read.widthF(), points / 72.0 * 96.0);
    }

    void penHelpers()
    {
        QPen qpen(QColor(1, 2, 3));
        setPenAlpha(qpen, 77);
        QCOMPARE(qpen.color(), QColor(1, 2, 3, 77));

        UvoPen pen;
        // An alpha of -1 keeps the colour's own 200, while the 50 in the second call replaces the
        // opaque 255.
        configurePen(pen, Qt::DashLine, 3.0, QColor(9, 8, 7, 200), -1);
        QCOMPARE(pen.style(), Qt::DashLine);
        QCOMPARE(pen.widthPoints(), 3.0);
        QCOMPARE(pen.color(), QColor(9, 8, 7, 200));
        configurePen(pen, Qt::SolidLine, 1.0, QColor(9, 8, 7), 50);
        QCOMPARE(pen.color().alpha(), 50);
    }
};

UVO_TEST_MAIN(TestUvoPen)
#include "tst_uvopen.moc"
