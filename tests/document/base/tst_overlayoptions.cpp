// The style records of new overlays: defaults, settings with their limits,
// the current records and the raw records of older documents.
#include "common/uvotest.h"

#include <QSettings>

#include "document/base/uvooptionderivative.h"
#include "document/base/uvooptionmarkedpoint.h"
#include "document/base/uvooptiontableofvalues.h"
#include "document/rawwriter.h"

// Checks each style record along three paths: through QSettings, through the current record stream
// and through the raw little-endian records. Most checks set values that differ from the defaults,
// write them, and read into a fresh object. The tests share one settings store, which is emptied
// before each of them.
class TstOverlayOptions : public QObject
{
    Q_OBJECT

private slots:
    // Settings of its own, apart from test programs running beside it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_overlayoptions")); }
    // Runs before each test function and also before each data row, so a row of settingsClamps
    // finds only the one key it stores itself.
    void init() { QSettings().clear(); }

    void defaults()
    {
        UvoOptionDerivative d;
        QCOMPARE(d.Pen.color(), QColor(255, 0, 0));
        QCOMPARE(d.Pen.widthPoints(), 0.5);
        QCOMPARE(d.Style, 0);
        UvoOptionMarkedPoint m;
        QCOMPARE(m.style, 3);
        QCOMPARE(m.size, 6);
        QCOMPARE(m.colour, QColor(0, 0, 255));
        QVERIFY(!m.showConstruction);
        UvoOptionTableOfValues t;
        QCOMPARE(t.font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(t.headerFont.weight(), QFont::Bold);
        QCOMPARE(t.thHeading, QStringLiteral("th"));
        QCOMPARE(t.style, 7);
        QCOMPARE(t.backgroundBrush.color(), QColor(235, 255, 235, 240));
        QCOMPARE(t.pen.color(), QColor(134, 185, 92));
        // An invalid colour is the default, so a caller can tell that no text colour was chosen.
        QVERIFY(!t.fontColor.isValid());
        t.fontColor = Qt::red;
        // Constructed first and assigned afterwards, so that the assignment operator runs and not
        // the copy constructor.
        UvoOptionTableOfValues copy;
        copy = t;
        QCOMPARE(copy.fontColor, QColor(Qt::red));  // assignment copies the colours
    }

    void derivativePenRoundsToQuarterPoints()
    {
        UvoOptionDerivative d;
        // 0.6 is 2.4 quarters of a point, which rounds to 2 quarters, hence 0.5 after the round
        // trip.
        d.Pen.setWidthPoints(0.6);
        d.Pen.setColor(Qt::blue);
        d.Style = 1;
        d.writeSettings(QStringLiteral("UvoG-Derivative"));
        UvoOptionDerivative r;
        r.readSettings(QStringLiteral("UvoG-Derivative"));
        QCOMPARE(r.Pen.widthPoints(), 0.5);
        QCOMPARE(r.Pen.color(), QColor(Qt::blue));
        QCOMPARE(r.Style, 1);
    }

    // Every stored value lies outside its range, and the last column is the nearer limit. Values
    // are pulled to the limit and not replaced by the default: a point size of 80 gives 50, not 6.
    void settingsClamps_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("decimals low") << "UvoG-TableOfValues" << "DecimalPlaces" << -20 << -10;
        QTest::newRow("decimals high") << "UvoG-TableOfValues" << "DecimalPlaces" << 30 << 10;
        QTest::newRow("table style") << "UvoG-TableOfValues" << "Style" << 9 << 7;
        QTest::newRow("margin") << "UvoG-TableOfValues" << "MarginLeft" << -4 << 0;
        QTest::newRow("point size") << "UvoG-MarkedPoint" << "Size" << 80 << 50;
        QTest::newRow("point style") << "UvoG-MarkedPoint" << "Style" << -1 << 0;
        QTest::newRow("secant") << "UvoG-Derivative" << "Style" << 4 << 1;
    }
    void settingsClamps()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, read);
        // The temporary object is gone at the end of the line, but QSettings objects of one
        // process share their values, so the reads below see it at once.
        QSettings().setValue(group + "/" + key, stored);
        UvoOptionDerivative d;
        UvoOptionMarkedPoint m;
        UvoOptionTableOfValues t;
        // All three records read the same group, although it belongs to just one of them. The
        // other two are read along and ignored.
        d.readSettings(group);
        m.readSettings(group);
        t.readSettings(group);
        // Picks the field that the row is about, first by the end of the group name and then by
        // the key. A new row for another key needs a branch here, otherwise it would compare
        // marginLeft.
        const int value = group.endsWith("Derivative") ? d.Style
                        : group.endsWith("MarkedPoint") ? (key == "Size" ? m.size : m.style)
                        : key == "DecimalPlaces"         ? t.decimalPlaces
                        : key == "Style"                 ? t.style
                                                         : t.marginLeft;
        QCOMPARE(value, read);
    }

    void tableSettingsRoundTrip()
    {
        UvoOptionTableOfValues t;
        t.xHeading = "u";
        t.gutter = 4;
        t.colorFromFunction = false;
        t.backgroundBrush = QBrush(Qt::yellow);
        t.fontColor = Qt::red;
        t.writeSettings("UvoG-TableOfValues");
        // A fresh object starts from the defaults, so the values checked below can only come from
        // the settings.
        UvoOptionTableOfValues r;
        r.readSettings("UvoG-TableOfValues");
        QCOMPARE(r.xHeading, QStringLiteral("u"));
        QCOMPARE(r.gutter, 4);
        QVERIFY(!r.colorFromFunction);
        QCOMPARE(r.backgroundBrush.color(), QColor(Qt::yellow));
        QVERIFY(!r.fontColor.isValid());  // text colours are not stored
        UvoOptionMarkedPoint m;
        m.colour = Qt::green;
        m.showConstruction = true;
        m.writeSettings("UvoG-MarkedPoint");
        UvoOptionMarkedPoint mr;
        mr.readSettings("UvoG-MarkedPoint");
        QCOMPARE(mr.colour, QColor(Qt::green));
        QVERIFY(mr.showConstruction);
    }

    void recordsRoundTrip()
    {
        UvoOptionDerivative d;
        d.Pen.setColor(Qt::blue);
        d.Style = 1;
        UvoOptionMarkedPoint m;
        m.size = 11;
        UvoOptionTableOfValues t;
        t.decimalPlaces = -3;
        t.yHeading = "f(x)";
        RecordWriter w;
        // The string at the end is a marker: if one of the records read too few or too many bytes,
        // the text after them would not come out as written.
        w.out << d << m << t << QStringLiteral("next");
        QDataStream in(w.bytes);
        // Must come before the first read, since it sets up the stream for the record format.
        prepareRecordStream(in);
        UvoOptionDerivative dr;
        UvoOptionMarkedPoint mr;
        UvoOptionTableOfValues tr;
        QString next;
        in >> dr >> mr >> tr >> next;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(next, QStringLiteral("next"));
        QCOMPARE(dr.Pen.color(), QColor(Qt::blue));
        QCOMPARE(dr.Style, 1);
        QCOMPARE(mr.size, 11);
        QCOMPARE(tr.decimalPlaces, -3);
        QCOMPARE(tr.yHeading, QStringLiteral("f(x)"));
    }

    void derivativeVersionTwoHasPlainPen()
    {
        RecordWriter w;
        writeRecordStart(w.out, "UvoOptionDerivative", 2);
        QPen pen(Qt::green);
        // 1.125 pt is 4.5 quarters, which rounds up to 5 quarters, the 1.25 expected below.
        pen.setWidthF(1.5);  // pixels at 96 dpi: 1.125 pt, read to the quarter
        w.out << pen << qint32(1);
        writeRecordEnd(w.out, "UvoOptionDerivative");
        QDataStream in(w.bytes);
        prepareRecordStream(in);
        UvoOptionDerivative d;
        in >> d;
        QCOMPARE(d.Pen.color(), QColor(Qt::green));
        QCOMPARE(d.Pen.widthPoints(), 1.25);
        QCOMPARE(d.Style, 1);
        // Being at the end shows that the closing tag was consumed along with the fields.
        QVERIFY(in.atEnd());
    }

    void derivativeVersionOneReadsOnlyTagAndVersion()
    {
        RecordWriter w;
        writeRecordStart(w.out, "UvoOptionDerivative", 1);
        // Taken between the version and the text, this is the position where reading must stop. A
        // record of version one gets no closing tag here, so the reader has nothing to skip to.
        const qint64 afterVersion = w.bytes.size();
        w.out << QStringLiteral("whatever follows");
        QDataStream in(w.bytes);
        prepareRecordStream(in);
        UvoOptionDerivative d;
        in >> d;
        QCOMPARE(in.device()->pos(), afterVersion);
        QCOMPARE(d.Style, 0);
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    // A newer record this program does not know is skipped whole, so the
    // record after it reads from the right place.
    void unknownVersionSkipsToClosingTag()
    {
        RecordWriter w;
        writeRecordStart(w.out, "UvoOptionDerivative", 9);
        // The number stands right after the version and must not end up in Style, which is
        // expected to keep its default.
        w.out << qint32(77) << QStringLiteral("new field");
        writeRecordEnd(w.out, "UvoOptionDerivative");
        w.out << QStringLiteral("next");
        QDataStream in(w.bytes);
        prepareRecordStream(in);
        UvoOptionDerivative d;
        QString next;
        in >> d >> next;
        QCOMPARE(next, QStringLiteral("next"));
        QCOMPARE(d.Style, 0);
    }

    // Another record where this one should be: nothing after it is read.
    void otherTagMarksStreamCorrupt()
    {
        RecordWriter w;
        writeRecordStart(w.out, "UvoOptionSomethingElse", 3);
        w.out << qint32(1) << QStringLiteral("next");
        QDataStream in(w.bytes);
        prepareRecordStream(in);
        UvoOptionDerivative d;
        UvoOptionMarkedPoint m;
        in >> d >> m;
        // QDataStream keeps its first error until the status is reset, so the failure of the first
        // record also holds for the second, and both objects keep their defaults.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(d.Style, 0);
        QCOMPARE(m.size, 6);
    }

    void truncatedRecordsLeaveDefaults()
    {
        UvoOptionTableOfValues t;
        // Differs from the default 7, so a reader that took over fields before the record was
        // complete would show a 2.
        t.style = 2;
        RecordWriter w;
        w.out << t;
        // Cuts near the start, in the middle and three bytes before the end. Even the last one,
        // with nearly everything present, must fail and leave the style untouched.
        for (int cut : {30, int(w.bytes.size()) / 2, int(w.bytes.size()) - 3}) {
            // The shortened array is a temporary, but the stream holds its own shared copy, so it
            // stays readable.
            QDataStream in(w.bytes.left(cut));
            prepareRecordStream(in);
            UvoOptionTableOfValues r;
            in >> r;
            QCOMPARE(r.style, 7);
            QVERIFY(in.status() != QDataStream::Ok);
        }
    }

    void rawDerivativeRecords()
    {
        RawWriter w;
        w.start("UvoOptionDerivative", 1);
        // A point is 1/72 inch, and 2540 / 72 gives 35.2777, so the width is in hundredths of a
        // millimetre.
        w.pen2(1, QColor(10, 20, 30), 35.27777777777777);  // 1 pt, dashed
        w.int32(1);
        w.end("UvoOptionDerivative");
        // Carries version 1 like the record above but has another pen layout and no style number.
        // The version can't tell them apart, so the caller has to choose between readLegacy and
        // readOldest.
        w.start("UvoOptionDerivative", 1);
        w.pen1(65538, QColor(1, 2, 3), 47.0);
        w.end("UvoOptionDerivative");
        w.start("Other", 1);
        QDataStream in(w.bytes);
        // QDataStream starts out big-endian, so the order must be switched before the first raw
        // record is read.
        in.setByteOrder(QDataStream::LittleEndian);
        UvoOptionDerivative d;
        QVERIFY(d.readLegacy(in));
        QCOMPARE(d.Pen.color(), QColor(10, 20, 30));
        QCOMPARE(d.Pen.style(), Qt::DashLine);
        QCOMPARE(d.Style, 1);
        UvoOptionDerivative old;
        QVERIFY(old.readOldest(in));
        QCOMPARE(old.Pen.style(), Qt::DotLine);
        QCOMPARE(old.Pen.color(), QColor(1, 2, 3));
        // The third record has a foreign tag, which readLegacy reports by returning false.
        QVERIFY(!old.readLegacy(in));
    }

    void rawMarkedPointRecord()
    {
        RawWriter w;
        w.start("UvoOptionMarkedPoint", 2);
        w.int32(5);
        w.int32(42);  // stored five times larger
        w.colour(QColor(9, 8, 7));
        w.flag(true);
        w.end("UvoOptionMarkedPoint");
        QDataStream in(w.bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        UvoOptionMarkedPoint m;
        QVERIFY(m.readLegacy(in));
        QCOMPARE(m.style, 5);
        // 42 / 5 is 8.4, and the fraction is dropped.
        QCOMPARE(m.size, 8);
        QCOMPARE(m.colour, QColor(9, 8, 7));
        QVERIFY(m.showConstruction);
    }
};

UVO_TEST_MAIN(TstOverlayOptions)
#include "tst_overlayoptions.moc"
