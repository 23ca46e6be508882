// The graph options record: defaults on a machine without settings, the
// assignment that keeps the overlay styles, settings groups with their
// limits, and the stream record in versions 6 and 5.
#include "common/uvotest.h"

#include <QSettings>

#include "document/rawwriter.h"
#include "document/uvooptiongraph4.h"

namespace {

// Checks that an options object gets the right values from each source: its constructor, which
// takes in the settings group "UvoG", an assignment or copy, and a stream record. Most tests
// change fields away from their defaults, pass them through one of these and compare a second
// object, so a field that was skipped shows up as its default. The stream tests start from bytes
// made by written() and then patch single bytes, so they depend on the exact layout of the record.
QByteArray written(const UvoOptionGraph4 &o)
{
    RecordWriter w;
    w.out << o;
    return w.bytes;
}

// The same record as version 5: version byte 5, no findExactValues.
QByteArray asVersion5(QByteArray bytes)
{
    // A QString is streamed as a 4-byte length and two bytes per character. The 15-character tag
    // therefore fills bytes 0 to 33 and the version byte is at offset 34; the closing tag takes 4
    // + 34 = 38 bytes.
    const int tagBytes = 4 + 15 * 2;        // "UvoOptionGraph4"
    const int closingBytes = 4 + 17 * 2;    // "/UvoOptionGraph4/"
    bytes[tagBytes] = 5;
    // findExactValues is the one byte just before the closing tag. A field added after it in the
    // record would make this line cut out the wrong byte.
    bytes.remove(bytes.size() - closingBytes - 1, 1);
    return bytes;
}

} // namespace

class TstOptionGraph4 : public QObject
{
    Q_OBJECT

private slots:
    // Settings of its own, apart from test programs running beside it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_optiongraph4")); }
    // Runs before every test and every data row. Constructors read the stored settings, so a value
    // left by an earlier row would otherwise pass for a default. initTestCase has to set the
    // application name first, as that name selects the settings cleared here.
    void init() { QSettings().clear(); }

    void defaultsWithoutSettings()
    {
        UvoOptionGraph4 o;
        QVERIFY(o.FROnly);
        QVERIFY(!o.FRAgree);
        QCOMPARE(o.FRDivisions, 200);
        QCOMPARE(o.FRBrush.color(), QColor(0, 200, 0, 60));
        QVERIFY(o.findExactValues && o.JoinDomainJumps && o.FRSolid);
        QCOMPARE(o.DPArea, 4);
        QVERIFY(o.planeOptions.x.DetectAngleCues);
        QCOMPARE(o.functionOptions[3].pen.color(), UvoOptionFunction4::paletteColor(3));
    }

    void assignmentKeepsOverlayStyles()
    {
        UvoOptionGraph4 source;
        source.derivativeOptions.Pen.setColor(Qt::blue);
        source.derivativeOptions.Style = 1;
        source.markedPointOptions.size = 20;
        source.tableOptions.style = 2;
        source.FRDivisions = 321;
        source.findExactValues = false;
        source.drawScale = 3.0;
        UvoOptionGraph4 target;
        // Kept apart from the declaration on purpose: "UvoOptionGraph4 target = source" would call
        // the copy constructor, which is checked separately below.
        target = source;
        QCOMPARE(target.derivativeOptions.Pen.color(), QColor(Qt::red));
        QCOMPARE(target.tableOptions.style, 7);
        QCOMPARE(target.FRDivisions, 321);
        QVERIFY(!target.findExactValues);
        // drawScale stays with the target as well, although it is not an overlay style.
        QCOMPARE(target.drawScale, 1.0);
        const UvoOptionGraph4 copy(source);
        // A copy has no earlier styles to keep, so its overlay options are the defaults (style 0,
        // size 6) and not those of the source.
        QCOMPARE(copy.derivativeOptions.Style, 0);
        QCOMPARE(copy.markedPointOptions.size, 6);
        QCOMPARE(copy.FRDivisions, 321);
    }

    void settingsLimits_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("divisions low") << "FRDivisions" << 10 << 50;
        QTest::newRow("divisions high") << "FRDivisions" << 1000 << 500;
        QTest::newRow("divisions in range") << "FRDivisions" << 300 << 300;
        QTest::newRow("area high") << "DPArea" << 40 << 10;
        QTest::newRow("area low") << "DPArea" << -1 << 0;
    }
    void settingsLimits()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, read);
        // Must be stored before the object is made, since the limits apply while the constructor
        // reads: 1000 divisions come out as 500, and an area of -1 as 0.
        QSettings().setValue("UvoG/" + key, stored);
        UvoOptionGraph4 o;
        QCOMPARE(key == "FRDivisions" ? o.FRDivisions : o.DPArea, read);
    }

    void settingsRoundTrip()
    {
        UvoOptionGraph4 o;
        o.FRAgree = true;
        o.FROnly = false;
        o.findExactValues = false;
        // Within the limits of 50 to 500, so that reading it back does not alter it.
        o.FRDivisions = 123;
        o.derivativeOptions.Pen.setWidthPoints(0.6);
        o.markedPointOptions.colour = Qt::magenta;
        o.tableOptions.decimalPlaces = 2;
        o.poiDecimals.DPVAsym = 1;
        o.functionOptions[9].pen.setColor(Qt::cyan);
        o.planeOptions.x.DetectAngleCues = false;
        o.writeSettings(QStringLiteral("UvoG"));
        // Each function's options go to a top-level group of their own, with the index in its
        // name, and not to a subgroup of "UvoG".
        QVERIFY(QSettings().childGroups().contains(QStringLiteral("UvoG-Functions-9")));
        UvoOptionGraph4 r;  // reads "UvoG" as it is made
        QVERIFY(r.FRAgree);
        QVERIFY(!r.FROnly);
        QVERIFY(!r.findExactValues);
        QCOMPARE(r.FRDivisions, 123);
        // The width set above was 0.6. The value expected back is 0.5, so pen widths do not
        // survive exactly.
        QCOMPARE(r.derivativeOptions.Pen.widthPoints(), 0.5);
        QCOMPARE(r.markedPointOptions.colour, QColor(Qt::magenta));
        QCOMPARE(r.tableOptions.decimalPlaces, 2);
        QCOMPARE(r.poiDecimals.DPVAsym, 1);
        QCOMPARE(r.functionOptions[9].pen.color(), QColor(Qt::cyan));
        QVERIFY(!r.planeOptions.x.DetectAngleCues);
    }

    void recordRoundTrip()
    {
        UvoOptionGraph4 o;
        o.findExactValues = false;
        o.FRDivisions = 300;
        o.FRBrush = QBrush(Qt::darkBlue);
        // Unlike an assignment, the stream record does carry the overlay styles. A reader that
        // filled a temporary object and simply assigned it to the result would lose them.
        o.derivativeOptions.Style = 1;
        o.markedPointOptions.style = 5;
        o.tableOptions.xHeading = "t";
        o.functionOptions[2].equationText = "y=x^2";
        o.planeOptions.x.Max = "42";
        o.poiDecimals.DPInterSect = 9;
        RecordWriter w;
        // The string behind the record shows that reading stops exactly at its end; one byte too
        // many or too few would garble "next".
        w.out << o << QStringLiteral("next");
        QDataStream in(w.bytes);
        prepareRecordStream(in);
        UvoOptionGraph4 r;
        QString next;
        in >> r >> next;
        QCOMPARE(next, QStringLiteral("next"));
        QVERIFY(!r.findExactValues);
        QCOMPARE(r.FRDivisions, 300);
        QCOMPARE(r.FRBrush.color(), QColor(Qt::darkBlue));
        QCOMPARE(r.derivativeOptions.Style, 1);
        QCOMPARE(r.markedPointOptions.style, 5);
        QCOMPARE(r.tableOptions.xHeading, QStringLiteral("t"));
        QCOMPARE(r.functionOptions[2].equationText, QStringLiteral("y=x^2"));
        QCOMPARE(r.planeOptions.x.Max, QStringLiteral("42"));
        QCOMPARE(r.poiDecimals.DPInterSect, 9);
    }

    void versionFiveLeavesExactValues()
    {
        UvoOptionGraph4 o;
        o.findExactValues = true;
        o.FRDivisions = 77 + 100;
        QDataStream in(asVersion5(written(o)));
        prepareRecordStream(in);
        UvoOptionGraph4 r;
        // The default is true and so was the written value, so only a reader that leaves the field
        // alone for version 5 keeps this false.
        r.findExactValues = false;
        in >> r;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Nothing may be left over: the reader must not expect the byte that asVersion5 took out,
        // and must still find the closing tag.
        QVERIFY(in.atEnd());
        QVERIFY(!r.findExactValues);
        QCOMPARE(r.FRDivisions, 177);
    }

    void otherRecordsLeaveOptions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        UvoOptionGraph4 o;
        o.FRDivisions = 400;
        const QByteArray good = written(o);
        QByteArray v4 = good;
        v4[34] = 4;
        QByteArray other = good;
        // Bytes 6 and 7 hold the second character of the tag, after the 4-byte length and the
        // first character.
        other[7] = 'X';  // another tag
        QTest::newRow("version 4") << v4;
        QTest::newRow("other tag") << other;
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // This cut falls inside the 38-byte closing tag, so every field is still complete. The
        // record must be refused all the same, which means no field may reach the options before
        // the closing tag has been read.
        QTest::newRow("cut before closing tag") << good.left(good.size() - 10);
    }
    void otherRecordsLeaveOptions()
    {
        QFETCH(QByteArray, bytes);
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoOptionGraph4 r;
        in >> r;
        // 200 is the default and the record holds 400, so any value taken from a refused record
        // would show.
        QCOMPARE(r.FRDivisions, 200);
    }
};

UVO_TEST_MAIN(TstOptionGraph4)
#include "tst_optiongraph4.moc"
