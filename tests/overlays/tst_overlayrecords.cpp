// Document records of the overlay lists: round trips, older record
// versions, the raw layouts of older documents from hand-written bytes, and
// damaged streams.
#include "common/uvotest.h"
#include "rawbytes.h"
#include "samplers.h"
#include "testpage.h"

#include <QBuffer>
#include <QtTest>

namespace {
// Reads one value from the start of the bytes. The stream must be prepared before the first
// extraction, and the status is taken after it so that a short or damaged record shows up. A null
// status means the caller does not want it.
template <typename T>
void readBack(const QByteArray &bytes, T &value, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    prepareRecordStream(in);
    in >> value;
    if (status)
        *status = in.status();
}
} // namespace

// Current records are built with recordBytes() and read with operator>>, which reports nothing
// itself, so those tests judge by the resulting fields. Older layouts are written field by field
// with RawWriter and read with readLegacy() or readOldest(), which return whether the read
// succeeded. The order of the RawWriter calls is the layout under test: moving or dropping one
// shifts the fields after it.
class TestOverlayRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_overlayrecords")); }
    void tangentListRoundTrip();
    void tangentVersion2();
    void tangentRawLayouts();
    void integralListRoundTrip();
    void integralVersion2AndOptions();
    void integralRawLayouts();
    void markedPointListRoundTrip();
    void markedPointRawLayout();
    void tableListRoundTrip();
    void tableRawLayout();
    void unknownItemVersionIsSkipped();
    void countsBeyondTheStream();
};

void TestOverlayRecords::tangentListRoundTrip()
{
    UvoDerivativeList empty;
    const QByteArray emptyBytes = recordBytes([&](QDataStream &s) { s << empty; });
    // Comparing bytes instead of values pins the layout itself: start tag with version 2, a count
    // of 0, end tag. A change made to both writer and reader would pass a round trip but fail
    // here.
    const QByteArray expected = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "UvoDerivativeList", 2);
        s << qint32(0);
        writeRecordEnd(s, "UvoDerivativeList");
    });
    QCOMPARE(emptyBytes, expected);

    TestPage page;
    const int f = page.addFunction("y=x^2");
    auto *line = new UvoTangentLine;
    line->functionIndex = f;
    line->xText = "1";
    line->style = 1;
    line->stepText = "0.5";
    line->pen.setWidthPoints(1.5);
    page.tangents.append(line);
    // The label is computed here, so this must run after the fields are set and before the list is
    // written. Otherwise the comparison of equationLabel below would say nothing about a computed
    // label.
    line->recalculate(&page, page.constants());
    // An entry in the removed list must not travel with the document: the list read back has one
    // line and nothing in removed.
    page.tangents.removed.append(new UvoTangentLine);
    UvoDerivativeList back;
    readBack(recordBytes([&](QDataStream &s) { s << page.tangents; }), back);
    QCOMPARE(back.count(), 1);
    QVERIFY(back.removed.isEmpty());
    const UvoTangentLine *b = back.line(0);
    QCOMPARE(b->xText, QString("1"));
    QCOMPARE(b->stepText, QString("0.5"));
    QCOMPARE(b->style, 1);
    QCOMPARE(b->functionIndex, f);
    QCOMPARE(b->equationLabel, line->equationLabel);
    QCOMPARE(b->pen.widthPoints(), 1.5);
    // The label is stored but the valid flag comes back false, so a line that was just read does
    // not count as computed.
    QVERIFY(!b->valid);
}

void TestOverlayRecords::tangentVersion2()
{
    const QByteArray bytes = recordBytes([](QDataStream &s) {
        // Here the pen is written as a plain QPen, whose width is in pixels, and the reader has to
        // convert it to points.
        writeRecordStart(s, "UvoDerivativeFunction", 2);
        s << UvoPoint(1, 1) << UvoPoint(2, 4) << UvoPoint() << UvoPoint() << qint32(0) << 2.0 << -1.0
          << QString("E") << QString("y = 2x -1") << QString("1") << QString("1");
        QPen pen(Qt::blue);
        pen.setWidthF(1.5); // pixels at 96 dpi: 1.125 pt, nearest quarter 1.25
        s << pen << qint32(0);
        writeRecordEnd(s, "UvoDerivativeFunction");
    });
    UvoTangentLine line;
    readBack(bytes, line);
    QCOMPARE(line.xText, QString("1"));
    // 1.5 * 72 / 96 = 1.125 lies exactly between 1.0 and 1.25, so this also pins that a tie goes
    // up.
    QCOMPARE(line.pen.widthPoints(), 1.25);
    QCOMPARE(line.pen.color(), QColor(Qt::blue));
}

void TestOverlayRecords::tangentRawLayouts()
{
    RawWriter v4;
    v4.string("UvoDerivativeList");
    v4.int16(1);
    v4.int32(1);
    v4.string("UvoDerivativeFunction");
    v4.int16(1);
    v4.point(1, 1);
    v4.point(2, 4);
    v4.point(10, 20);
    v4.point(30, 40);
    v4.int32(0);
    v4.real(3.0);
    v4.real(-2.0);
    v4.string("D");
    v4.string("y = 3x -2");
    v4.string("1");
    v4.string("1");
    // The width is written in units of which 35.2777777777 make one point.
    v4.pen2(QColor(255, 0, 0), 35.2777777777 * 2); // 2 pt
    // This last number before the end tag is the style, checked as 1 below.
    v4.int32(1);
    v4.string("/UvoDerivativeFunction/");
    v4.string("/UvoDerivativeList/");
    QDataStream in(v4.bytes);
    UvoDerivativeList list;
    QVERIFY(list.readLegacy(in));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.line(0)->style, 1);
    QCOMPARE(list.line(0)->secondPoint.y, 4.0);
    QCOMPARE(list.line(0)->equationLabel, QString("y = 3x -2"));
    QCOMPARE(list.line(0)->pen.color(), QColor(255, 0, 0));

    // The oldest layout carries the same tags and version numbers as the one above, so the version
    // cannot tell them apart and the caller has to choose readOldest(). It has one point fewer
    // before the segment, one string fewer, no pen colour and no style.
    RawWriter v3;
    v3.string("UvoDerivativeList");
    v3.int16(1);
    v3.int32(1);
    v3.string("UvoDerivativeFunction");
    v3.int16(1);
    v3.point(1, 1);
    v3.point(10, 20);
    v3.point(30, 40);
    v3.int32(0);
    v3.real(2.0);
    v3.real(-1.0);
    v3.string("D");
    v3.string("y = 2x -1");
    v3.string("1");
    v3.pen1(1.0);
    v3.string("/UvoDerivativeFunction/");
    v3.string("/UvoDerivativeList/");
    QDataStream in3(v3.bytes);
    UvoDerivativeList oldest;
    QVERIFY(oldest.readOldest(in3));
    QCOMPARE(oldest.line(0)->style, 0);
    // Only (1, 1) is stored ahead of the segment, so the reader has to supply the second point
    // itself; its x comes out as 1.
    QCOMPARE(oldest.line(0)->secondPoint.x, 1.0);
    QCOMPARE(oldest.line(0)->stepText, QString("1"));
    // The 40 shows that (10, 20) and (30, 40) were taken as the segment, although one point is
    // missing before them.
    QCOMPARE(oldest.line(0)->segmentEnd.y, 40.0);
    // A truncated copy reads without harm and reports failure.
    QDataStream cut(v3.bytes.left(v3.bytes.size() - 10));
    // The closing list tag has 19 characters, so dropping 10 bytes damages only that tag. The line
    // itself is complete, and the reader must still return false.
    UvoDerivativeList partial;
    QVERIFY(!partial.readOldest(cut));
}

void TestOverlayRecords::integralListRoundTrip()
{
    UvoIntegralList list;
    // The two integrals differ in reservedInt (7 and 8), toText (1 and 2), renderType (2 and 3)
    // and againstYAxis, so an item that is swapped or read twice is noticed.
    for (int n = 0; n < 2; ++n) {
        auto *i = new UvoIntegralFunction;
        i->functionIndex = n;
        i->reservedInt = 7 + n;
        i->fromText = "0";
        i->toText = QString::number(n + 1);
        i->lowerLabel = "lo";
        i->upperLabel = "hi";
        i->renderType = 2 + n;
        i->divisions = "4";
        i->againstYAxis = n == 1;
        // A pattern and an alpha of 40 are used because a plain opaque brush would not show the
        // loss of either.
        i->brush = QBrush(QColor(1, 2, 3, 40), Qt::Dense4Pattern);
        list.append(i);
    }
    UvoIntegralList back;
    readBack(recordBytes([&](QDataStream &s) { s << list; }), back);
    QCOMPARE(back.count(), 2);
    for (int n = 0; n < 2; ++n) {
        const UvoIntegralFunction *a = list.integral(n), *b = back.integral(n);
        QCOMPARE(b->reservedInt, a->reservedInt);
        QCOMPARE(b->toText, a->toText);
        QCOMPARE(b->lowerLabel, QString("lo"));
        QCOMPARE(b->upperLabel, QString("hi"));
        QCOMPARE(b->renderType, a->renderType);
        QCOMPARE(b->againstYAxis, a->againstYAxis);
        QCOMPARE(b->brush, a->brush);
        QCOMPARE(b->divisions, QString("4"));
    }
}

void TestOverlayRecords::integralVersion2AndOptions()
{
    const QByteArray bytes = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "UvoIntegralFunction", 2);
        QPen pen(Qt::green);
        pen.setWidthF(1.5);
        // The order is fixed by the version 2 layout. The 1 after the divisions "5" is the render
        // type, and the two strings at the end are the labels.
        s << qint32(0) << false << QString("0") << QString("2") << qint32(0) << qint32(-2) << 1.0 << 1.0
          << false << false << pen << QBrush(Qt::red) << true << QString("5") << qint32(1) << QString()
          << QString();
        writeRecordEnd(s, "UvoIntegralFunction");
    });
    UvoIntegralFunction i;
    readBack(bytes, i);
    QCOMPARE(i.toText, QString("2"));
    QCOMPARE(i.pen.widthPoints(), 1.25);
    QCOMPARE(i.renderType, 1);

    UvoOptionIntegral o;
    o.divisions = "7";
    UvoOptionIntegral ob;
    readBack(recordBytes([&](QDataStream &s) { s << o; }), ob);
    QCOMPARE(ob.divisions, QString("7"));
    QCOMPARE(ob.brush, o.brush);
    // Version 1 leaves the options as they were.
    const QByteArray v1 = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "integral", 1);
        s << QBrush(Qt::red) << false;
    });
    // The record holds false, yet showArea stays true and the divisions stay at their default of
    // 10. Reading into a fresh object makes those defaults the reference.
    UvoOptionIntegral unchanged;
    readBack(v1, unchanged);
    QCOMPARE(unchanged.divisions, QString("10"));
    QVERIFY(unchanged.showArea);
}

void TestOverlayRecords::integralRawLayouts()
{
    RawWriter v3;
    v3.string("UvoIntegralList");
    v3.int16(1);
    v3.int32(1);
    v3.string("UvoIntegralFunction");
    v3.int16(1);
    v3.int32(5);
    v3.boolean(false);
    v3.string("-1");
    v3.string("1");
    v3.int32(0);
    v3.int32(-2);
    // Both strings have to be read to reach the numbers after them, but they are not kept:
    // lowerLabel is checked to be empty below.
    v3.string("dropped");
    v3.string("dropped");
    v3.real(0.5);
    v3.real(0.5);
    v3.boolean(true);
    v3.boolean(true);
    v3.boolean(false);
    // This layout stores a bare colour where later ones store a brush, and the reader makes a
    // solid brush from it.
    v3.colour(QColor(10, 20, 30));
    v3.boolean(true);
    v3.string("/UvoIntegralFunction/");
    v3.string("/UvoIntegralList/");
    QDataStream in(v3.bytes);
    UvoIntegralList list;
    QVERIFY(list.readOldest(in));
    const UvoIntegralFunction *i = list.integral(0);
    QCOMPARE(i->reservedInt, 5);
    QVERIFY(i->againstYAxis);
    QCOMPARE(i->brush.style(), Qt::SolidPattern);
    QCOMPARE(i->brush.color(), QColor(10, 20, 30));
    // Divisions and render type are not in this layout, so the integral has to end up with 10 and
    // 0.
    QCOMPARE(i->divisions, QString("10"));
    QCOMPARE(i->renderType, 0);
    QVERIFY(i->lowerLabel.isEmpty());

    RawWriter v4;
    // A single integral is read here without a list around it, so the bytes start directly with
    // the item tag.
    v4.string("UvoIntegralFunction");
    v4.int16(2);
    v4.int32(1);
    v4.boolean(true);
    v4.string("0");
    v4.string("pi");
    v4.int32(1);
    // This 0 is the second function's index. The other whole numbers in the record are 1, 1 and 7,
    // so the check for 0 below would catch a mix-up with one of them.
    v4.int32(0);
    v4.real(2.0);
    v4.real(2.0);
    v4.boolean(false);
    v4.boolean(false);
    v4.pen2(QColor(0, 0, 255), 35.2777777777 * 1.5);
    v4.brush(QColor(0, 200, 100, 60));
    v4.boolean(false);
    v4.string("8");
    v4.int32(7);
    // The limits appear a second time because the labels are fields of their own, stored after the
    // render type.
    v4.string("0");
    v4.string("pi");
    v4.string("/UvoIntegralFunction/");
    QDataStream in4(v4.bytes);
    UvoIntegralFunction raw;
    QVERIFY(raw.readLegacy(in4));
    QVERIFY(raw.hasSecondFunction);
    QCOMPARE(raw.secondFunctionIndex, 0);
    QCOMPARE(raw.renderType, 7);
    QCOMPARE(raw.divisions, QString("8"));
    QCOMPARE(raw.upperLabel, QString("pi"));
    QCOMPARE(raw.pen.color(), QColor(0, 0, 255));
    QCOMPARE(raw.brush.color(), QColor(0, 200, 100, 60));

    RawWriter oldestOptions;
    oldestOptions.string("UvoOptionIntegral");
    oldestOptions.int16(1);
    oldestOptions.bytes.append(QByteArray(8, 0));
    // The colour is expected back as red 7, green 8, blue 9, so blue comes first in the bytes.
    // Three different values make a wrong order visible.
    oldestOptions.bytes.append(char(9)).append(char(8)).append(char(7)).append(char(255));
    // These four bytes and the eight before the colour only have to be passed over. With a wrong
    // length the boolean and the end tag would be read from the wrong place.
    oldestOptions.bytes.append(QByteArray(4, 0));
    oldestOptions.boolean(true);
    oldestOptions.string("/UvoOptionIntegral/");
    QDataStream in5(oldestOptions.bytes);
    UvoOptionIntegral oo;
    QVERIFY(oo.readOldest(in5));
    QCOMPARE(oo.brush.color(), QColor(7, 8, 9));
    QCOMPARE(oo.brush.style(), Qt::SolidPattern);

    RawWriter empty;
    empty.string("UvoIntegralList");
    empty.int16(1);
    empty.int32(0);
    empty.string("/UvoIntegralList/");
    QDataStream in2(empty.bytes);
    // The list still holds the integral read at the top of this test. Reading an empty list must
    // replace the old contents, not add to them, so the count drops from 1 to 0.
    QVERIFY(list.readLegacy(in2));
    QCOMPARE(list.count(), 0);

    RawWriter options;
    options.string("UvoOptionIntegral");
    // The tag and version equal those of the oldest options above, but brush, flag, render type
    // and divisions follow, so this layout goes to readLegacy().
    options.int16(1);
    options.brush(QColor(0, 0, 255, 80));
    options.boolean(false);
    options.int32(4);
    options.string("6");
    options.string("/UvoOptionIntegral/");
    QDataStream in3(options.bytes);
    UvoOptionIntegral o;
    QVERIFY(o.readLegacy(in3));
    QCOMPARE(o.renderType, 4);
    QCOMPARE(o.divisions, QString("6"));
    QVERIFY(!o.showArea);
}

void TestOverlayRecords::markedPointListRoundTrip()
{
    UvoMarkedPointList list;
    auto *p = new UvoMarkedPoint;
    p->xText = "1.5";
    p->yText = "2";
    // No page is involved in reading, so index 3 has to come back as stored even though no such
    // function exists here.
    p->functionIndex = 3;
    p->section = 1;
    p->options.colour = Qt::red;
    p->options.size = 9;
    list.append(p);
    UvoMarkedPointList back;
    readBack(recordBytes([&](QDataStream &s) { s << list; }), back);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.point(0)->xText, QString("1.5"));
    QCOMPARE(back.point(0)->section, 1);
    QCOMPARE(back.point(0)->functionIndex, 3);
    QCOMPARE(back.point(0)->options.size, 9);
    QCOMPARE(back.point(0)->options.colour, QColor(Qt::red));
}

void TestOverlayRecords::markedPointRawLayout()
{
    RawWriter raw;
    raw.string("UvoMarkedPointList");
    raw.int16(1);
    raw.int32(1);
    raw.string("UvoMarkedPoint");
    raw.int16(1);
    raw.string("1");
    raw.string("2");
    raw.int32(0);
    raw.int32(0);
    raw.boolean(true);
    // The options are a record inside the point's record, with a version of their own. Their end
    // tag must come before that of the point.
    raw.string("UvoOptionMarkedPoint");
    raw.int16(2);
    raw.int32(5);
    raw.int32(30);
    raw.colour(QColor(1, 2, 3));
    raw.boolean(true);
    raw.string("/UvoOptionMarkedPoint/");
    raw.string("/UvoMarkedPoint/");
    raw.string("/UvoMarkedPointList/");
    QDataStream in(raw.bytes);
    UvoMarkedPointList list;
    QVERIFY(list.readLegacy(in));
    const UvoMarkedPoint *p = list.point(0);
    QCOMPARE(p->yText, QString("2"));
    QVERIFY(p->selected);
    // The raw numbers are 5 and 30, neither of them 6, so the size is converted while reading and
    // not copied.
    QCOMPARE(p->options.size, 6);
    QVERIFY(p->options.showConstruction);
}

void TestOverlayRecords::tableListRoundTrip()
{
    UvoTableOfValuesList list;
    // Count, style and the automatic flag differ between the two tables, so the comparisons also
    // prove their order.
    for (int n = 0; n < 2; ++n) {
        auto *t = new UvoTableOfValues;
        t->functionIndex = n;
        t->start = "-2";
        t->increment = "pi/6";
        t->count = 5 + n;
        t->automatic = n == 0;
        t->options.style = 2 + n;
        t->options.marginLeft = 9;
        t->options.xHeading = "u";
        t->options.fontColor = Qt::red; // not stored
        t->worldAnchor = UvoPoint(1.5, -2);
        t->anchor = QPoint(40, 60);
        list.append(t);
    }
    UvoTableOfValuesList back;
    readBack(recordBytes([&](QDataStream &s) { s << list; }), back);
    QCOMPARE(back.count(), 2);
    for (int n = 0; n < 2; ++n) {
        const UvoTableOfValues *a = list.table(n), *b = back.table(n);
        QCOMPARE(b->increment, a->increment);
        QCOMPARE(b->count, a->count);
        QCOMPARE(b->automatic, a->automatic);
        QCOMPARE(b->options.style, a->options.style);
        QCOMPARE(b->options.marginLeft, 9);
        QCOMPARE(b->options.xHeading, QString("u"));
        // The red set above was not written, so the table read back holds an invalid colour, as a
        // default QColor is.
        QVERIFY(!b->options.fontColor.isValid());
        QCOMPARE(b->worldAnchor.x, 1.5);
        QCOMPARE(b->anchor, QPoint(40, 60));
    }
    // A list record of version 1 reads only its tag and version.
    const QByteArray v1 = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "UvoTableOfValuesList", 1);
        s << qint32(3);
    });
    // The stream is kept here instead of using readBack(), because the test goes on reading after
    // the list.
    QDataStream in(v1);
    prepareRecordStream(in);
    UvoTableOfValuesList none;
    in >> none;
    QCOMPARE(none.count(), 0);
    qint32 next = 0;
    in >> next;
    // The 3 stands where a current list has its count. The reader must leave it alone, so it is
    // still the next value in the stream.
    QCOMPARE(next, 3);
}

void TestOverlayRecords::tableRawLayout()
{
    auto font = [](RawWriter &raw, QColor colour) {
        raw.int32(0);
        raw.int32(700);
        raw.int32(0); // italic, underline, strike-out, padding
        QByteArray face("Arial");
        // The face name has a fixed width of 32 bytes: "Arial" gets 27 zero bytes added. A shorter
        // field would shift the colour and everything after it.
        face.resize(32, '\0');
        raw.bytes.append(face);
        raw.colour(colour);
        raw.int32(8 * 47);
    };
    RawWriter raw;
    raw.string("UvoTableOfValuesList");
    raw.int16(1);
    raw.int32(1);
    raw.string("UvoTableOfValues");
    raw.int16(2);
    raw.int32(0);
    raw.string("-5");
    raw.string("1");
    raw.int32(2000000000); // kept to the most rows a table computes
    raw.boolean(false);
    raw.string("UvoOptionTableOfValues");
    raw.int16(2);
    // Two fonts follow each other, told apart here by colour. The check for (200, 0, 0) below
    // shows that fontColor comes from the first.
    font(raw, QColor(200, 0, 0));
    font(raw, QColor(0, 0, 200));
    raw.int32(0);
    // The raw margins shrink by a factor of 20 on reading: 60 becomes 3 and 100 becomes 5.
    raw.int32(60);
    raw.int32(60);
    raw.int32(100);
    raw.int32(100);
    for (const char *h : {"x", "y", "r", "t", "th"})
        raw.string(h);
    raw.int32(5);
    raw.brush(QColor(235, 255, 235));
    raw.pen2(QColor(0, 100, 0), 35.2777777777);
    raw.boolean(true);
    raw.int32(4);
    raw.string("/UvoOptionTableOfValues/");
    raw.point(1.0, 2.0);
    // The anchor is converted too: 440 / 22 = 20, and -660 / -22 = 30, so the sign of y is turned
    // around.
    raw.int32(440);
    raw.int32(-660);
    raw.int32(99); // dropped from version 2 on
    raw.string("/UvoTableOfValues/");
    raw.string("/UvoTableOfValuesList/");
    QDataStream in(raw.bytes);
    UvoTableOfValuesList list;
    QVERIFY(list.readLegacy(in));
    const UvoTableOfValues *t = list.table(0);
    QCOMPARE(t->anchor, QPoint(20, 30));
    // 2000000000 still fits a 32-bit integer, so the limit comes from the reader and not from an
    // overflow.
    QCOMPARE(t->count, UvoTableOfValues::maximumRows);
    QCOMPARE(t->options.marginTop, 3);
    QCOMPARE(t->options.marginRight, 5);
    QCOMPARE(t->options.style, 5);
    QCOMPARE(t->options.decimalPlaces, 4);
    QCOMPARE(t->options.fontColor, QColor(200, 0, 0));
    QCOMPARE(t->worldAnchor.y, 2.0);
    QVERIFY(!t->valid);
    // A wrong options tag inside a table stops the reader with false.
    RawWriter wrong;
    wrong.string("UvoTableOfValues");
    wrong.int16(1);
    wrong.int32(2);
    wrong.string("0");
    wrong.string("0.5");
    wrong.int32(4);
    wrong.boolean(true);
    // The fields before this tag are in order, so the reader gets as far as the nested options
    // before it fails.
    wrong.string("NotTheOptions");
    QDataStream in2(wrong.bytes);
    UvoTableOfValues u;
    QVERIFY(!u.readLegacy(in2));
}

void TestOverlayRecords::unknownItemVersionIsSkipped()
{
    // A list of two integrals whose first has a version this program does
    // not know: the second is read from the right place.
    UvoIntegralFunction second;
    second.toText = "42";
    const QByteArray bytes = recordBytes([&](QDataStream &s) {
        writeRecordStart(s, "UvoIntegralList", 2);
        s << qint32(2);
        // Version 9 stands for a later format. Its contents cannot be interpreted, so the reader
        // has to get past them by the record's framing alone.
        writeRecordStart(s, "UvoIntegralFunction", 9);
        s << QString("future fields") << qint64(12345);
        writeRecordEnd(s, "UvoIntegralFunction");
        s << second;
        writeRecordEnd(s, "UvoIntegralList");
        // A number after the list shows where the reader stopped. Any byte too many or too few
        // would spoil the 77.
        s << qint32(77);
    });
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoIntegralList list;
    in >> list;
    QCOMPARE(list.count(), 2);
    // The skipped integral keeps its place with its default toText of "1", so the count stays 2
    // and the second one stays at index 1.
    QCOMPARE(list.integral(0)->toText, QString("1"));
    QCOMPARE(list.integral(1)->toText, QString("42"));
    qint32 after = 0;
    in >> after;
    QCOMPARE(after, 77);

    // The same for tangent lines and tables.
    UvoTangentLine line;
    line.xText = "3";
    const QByteArray lines = recordBytes([&](QDataStream &s) {
        writeRecordStart(s, "UvoDerivativeList", 2);
        s << qint32(2);
        // This time the version is older than the known 2, and the body is a single string. It is
        // skipped in the same way.
        writeRecordStart(s, "UvoDerivativeFunction", 1);
        s << QString("old");
        writeRecordEnd(s, "UvoDerivativeFunction");
        s << line;
        writeRecordEnd(s, "UvoDerivativeList");
    });
    UvoDerivativeList tangents;
    readBack(lines, tangents);
    QCOMPARE(tangents.count(), 2);
    QCOMPARE(tangents.line(1)->xText, QString("3"));
}

void TestOverlayRecords::countsBeyondTheStream()
{
    const QByteArray bytes = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "UvoIntegralList", 2);
        // The stream ends right after the count. Trusting it would mean creating two billion
        // integrals, so the list has to stay empty.
        s << qint32(2000000000);
    });
    UvoIntegralList list;
    readBack(bytes, list);
    QCOMPARE(list.count(), 0);
    RawWriter raw;
    raw.string("UvoTableOfValuesList");
    raw.int16(1);
    raw.int32(2000000000);
    QDataStream in(raw.bytes);
    UvoTableOfValuesList tables;
    // The raw reader gets the same huge count and, unlike operator>>, can also report the failure
    // through its result.
    QVERIFY(!tables.readLegacy(in));
    QCOMPARE(tables.count(), 0);
    const QByteArray points = recordBytes([](QDataStream &s) {
        writeRecordStart(s, "UvoMarkedPointList", 2);
        // A negative count must give an empty list. Taken as unsigned, -5 would turn into more
        // than four billion.
        s << qint32(-5);
    });
    UvoMarkedPointList none;
    readBack(points, none);
    QCOMPARE(none.count(), 0);
}

UVO_TEST_MAIN(TestOverlayRecords)
#include "tst_overlayrecords.moc"
