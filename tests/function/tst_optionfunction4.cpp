/*
 * Checks that a function's display options come through each way of storing them: assignment,
 * settings, the tagged record and the raw layouts that came before it. Most tests build a record,
 * write it with a helper or by hand byte by byte, read it into a second record and compare the two
 * field by field. Writer and reader must set up their streams alike, and bytes placed after a
 * record show whether reading stopped exactly at its end. Input that is damaged, cut short or of
 * an unknown kind must leave the target as it was. The settings are emptied before each test, so
 * no test sees what another stored.
 */
#include "common/uvotest.h"
#include "foundation/recordstream.h"
#include "function/functionrecord.h"
#include "function/uvofunction5.h"
#include "function/uvooptionfunction4.h"

#include <QBuffer>
#include <QDataStream>
#include <QLinearGradient>
#include <QSettings>

namespace {

// Opens the tagged record and also names its closing tag. It ends in 3 although the type ends in
// 4; currentRecordRoundTrip holds the writer to this spelling.
const QString Tag = QStringLiteral("UvoOptionFunction3");

// A record filled with values that differ from every default.
UvoOptionFunction4 unusualOptions()
{
    UvoOptionFunction4 o;
    // Has to come first: setDefaults resets pens, brush, sizes and flags and would undo the
    // assignments below.
    o.setDefaults(6);
    o.equationText = QStringLiteral("y=x^2");
    o.rightText = QStringLiteral("x^2");
    o.visible = false;
    o.showFirstDerivative = true;
    o.showSecondDerivative = true;
    o.plotAsPoints = true;
    o.showConstructionLines = true;
    o.pointStepText = QStringLiteral("a/2");
    o.vAsym = false;
    o.hAsym = true;
    o.showFunctionArrows = false;
    o.showLow = false;
    o.showHigh = false;
    o.brush = QBrush(QColor(1, 2, 3, 4), Qt::Dense3Pattern);
    // Widths are given as text with a unit, so the round trips also cover the text and not just
    // the number of points.
    o.pen.setWidthText(QStringLiteral("2.5pt"));
    o.pen.setStyle(Qt::DashDotLine);
    o.firstDerivPen.setWidthText(QStringLiteral("0.5mm"));
    o.secondDerivPen.setColor(QColor(10, 20, 30));
    o.endCircleSize = 11;
    o.vectorArrowSize = 12;
    o.outOfRangeArrowSize = 13;
    o.pointDiscontinuitySize = 14;
    o.pointStyle = 7;
    o.pointSize = 15;
    return o;
}

// Compares the width both in points and as text, since the points alone would not show that the
// unit was kept. A failing QCOMPARE leaves only this helper; the failure is recorded, but the
// calling test runs on.
void comparePens(const UvoPen &a, const UvoPen &b)
{
    QCOMPARE(a.color(), b.color());
    QCOMPARE(a.style(), b.style());
    QCOMPARE(a.widthPoints(), b.widthPoints());
    QCOMPARE(a.widthText(), b.widthText());
}

// Leaves out styleIndex and constants; styleIndex is not carried over by assignment or reading and
// is checked by the tests themselves. A new stored field needs a line here and an unusual value in
// unusualOptions, or its loss goes unnoticed.
void compareOptions(const UvoOptionFunction4 &a, const UvoOptionFunction4 &b)
{
    QCOMPARE(a.equationText, b.equationText);
    QCOMPARE(a.rightText, b.rightText);
    QCOMPARE(a.visible, b.visible);
    QCOMPARE(a.showFirstDerivative, b.showFirstDerivative);
    QCOMPARE(a.showSecondDerivative, b.showSecondDerivative);
    QCOMPARE(a.plotAsPoints, b.plotAsPoints);
    QCOMPARE(a.showConstructionLines, b.showConstructionLines);
    QCOMPARE(a.pointStepText, b.pointStepText);
    QCOMPARE(a.vAsym, b.vAsym);
    QCOMPARE(a.hAsym, b.hAsym);
    QCOMPARE(a.showFunctionArrows, b.showFunctionArrows);
    QCOMPARE(a.showLow, b.showLow);
    QCOMPARE(a.showHigh, b.showHigh);
    QCOMPARE(a.brush, b.brush);
    comparePens(a.pen, b.pen);
    comparePens(a.firstDerivPen, b.firstDerivPen);
    comparePens(a.secondDerivPen, b.secondDerivPen);
    QCOMPARE(a.endCircleSize, b.endCircleSize);
    QCOMPARE(a.vectorArrowSize, b.vectorArrowSize);
    QCOMPARE(a.outOfRangeArrowSize, b.outOfRangeArrowSize);
    QCOMPARE(a.pointDiscontinuitySize, b.pointDiscontinuitySize);
    QCOMPARE(a.pointStyle, b.pointStyle);
    QCOMPARE(a.pointSize, b.pointSize);
}

// Writes the record followed by the text "next". A reader that takes too much or too little of the
// record does not find that text afterwards.
QByteArray written(const UvoOptionFunction4 &o)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    out << o << QStringLiteral("next");
    return bytes;
}

// Little-endian writers of the older raw layout.
struct RawWriter
{
    // Must stay declared before the stream: members are initialised in order of declaration, and
    // the stream is opened on this array.
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    // QDataStream writes big-endian unless told otherwise.
    RawWriter() { out.setByteOrder(QDataStream::LittleEndian); }
    // Writes one length byte and then the characters without a terminator, so "y=1" becomes 3,
    // 'y', '=', '1'. Streaming the pointer with << would write a 32-bit length and a closing zero
    // instead. The length has to fit a byte, so texts are limited to 255 characters.
    void text(const char *t)
    {
        out << quint8(qstrlen(t));
        out.writeRawData(t, int(qstrlen(t)));
    }
    void flag(bool b) { out << quint8(b ? 1 : 0); }
    void int32(qint32 v) { out << v; }
    void int16(qint16 v) { out << v; }
    // style, colour bytes blue, green, red, alpha, width in 1/100 mm
    void pen(qint32 style, QColor c, double hundredthsMm)
    {
        // The alpha byte is fixed at 255, whatever alpha the given colour has. The style counts
        // from 0 for a solid line, one less than Qt's own numbers: the tests expect 1 as
        // Qt::DashLine and 2 as Qt::DotLine.
        out << style << quint8(c.blue()) << quint8(c.green()) << quint8(c.red()) << quint8(255)
            << hundredthsMm;
    }
};

} // namespace

// Each slot builds its own input and target, so the tests can run alone or in any order.
class TstOptionFunction4 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. It empties the settings at
    // this program's default QSettings location.
    void init() { QSettings().clear(); }

    void constructedWithFirstPaletteColour();
    void defaultsOfSecondFunction();
    void palette();
    void assignmentSkipsStyleIndex();
    void settingsRoundTrip();
    void settingsFallbacksAndClamps();
    void currentRecordRoundTrip();
    void versionEightPens();
    void unknownVersionSkipsToClosingTag();
    void otherTagLeavesRecord();
    void truncatedRecordLeavesRecord();
    void damagedCountLeavesRecord_data();
    void damagedCountLeavesRecord();
    void legacyRawVersion3();
    void legacyRawVersion7();
    void legacyV3Layout();
    void functionRecordIsItsOptions();
    void oldestFunctionRecord();
};

// A new record matches palette index 0 and belongs to no style, which is what a styleIndex of -1
// shows here.
void TstOptionFunction4::constructedWithFirstPaletteColour()
{
    const UvoOptionFunction4 o;
    QVERIFY(o.equationText.isEmpty());
    QVERIFY(o.rightText.isEmpty());
    QCOMPARE(o.pen.color(), QColor(0, 0, 255));
    QCOMPARE(o.pointStepText, QStringLiteral("1"));
    QVERIFY(!o.constants);
    QCOMPARE(o.styleIndex, -1);
}

void TstOptionFunction4::defaultsOfSecondFunction()
{
    UvoOptionFunction4 o;
    o.equationText = QStringLiteral("y=x");
    // Set to something other than the default, so that the 10 expected below proves that
    // setDefaults writes the field.
    o.vectorArrowSize = 3;
    o.setDefaults(1);
    QCOMPARE(o.equationText, QStringLiteral("y=x")); // texts stay
    QCOMPARE(o.pen.color(), QColor(255, 0, 0));
    QCOMPARE(o.pen.style(), Qt::SolidLine);
    QCOMPARE(o.pen.widthPoints(), 1.25);
    QCOMPARE(o.firstDerivPen.color(), QColor(255, 0, 0));
    QCOMPARE(o.firstDerivPen.style(), Qt::DashLine);
    QCOMPARE(o.firstDerivPen.widthPoints(), 1.25);
    QCOMPARE(o.secondDerivPen.style(), Qt::DotLine);
    QCOMPARE(o.brush.style(), Qt::SolidPattern);
    // The fill takes the pen's colour with an alpha of 60 out of 255, so it is mostly transparent.
    QCOMPARE(o.brush.color(), QColor(255, 0, 0, 60));
    QCOMPARE(o.vectorArrowSize, 10);
    QCOMPARE(o.outOfRangeArrowSize, 10);
    QCOMPARE(o.endCircleSize, 5);
    QCOMPARE(o.pointSize, 5);
    QCOMPARE(o.pointDiscontinuitySize, 3);
    QCOMPARE(o.pointStyle, 3);
    QVERIFY(o.vAsym && !o.hAsym && o.showFunctionArrows && o.showLow && o.showHigh);
    QVERIFY(o.visible && !o.showFirstDerivative && !o.showSecondDerivative);
    QVERIFY(!o.plotAsPoints && !o.showConstructionLines);
}

// Indexes 0 to 9 have their own entries and others wrap round: 10 gives entry 0 again and -1 gives
// entry 9. In C++ -1 % 10 is -1, so a bare remainder would not do for negative indexes.
void TstOptionFunction4::palette()
{
    QCOMPARE(UvoOptionFunction4::paletteColor(0), QColor(0, 0, 255));
    QCOMPARE(UvoOptionFunction4::paletteColor(4), QColor(127, 127, 127));
    QCOMPARE(UvoOptionFunction4::paletteColor(8), QColor(165, 203, 247));
    QCOMPARE(UvoOptionFunction4::paletteColor(9), QColor(195, 195, 195));
    QCOMPARE(UvoOptionFunction4::paletteColor(10), QColor(0, 0, 255));
    QCOMPARE(UvoOptionFunction4::paletteColor(-1), QColor(195, 195, 195));
}

// Assignment copies the options but leaves the target's styleIndex alone: the source has 4, the
// target keeps its 2.
void TstOptionFunction4::assignmentSkipsStyleIndex()
{
    UvoOptionFunction4 source = unusualOptions();
    source.styleIndex = 4;
    UvoOptionFunction4 target;
    target.styleIndex = 2;
    target = source;
    compareOptions(target, source);
    QCOMPARE(target.styleIndex, 2);
    // Recolours the curve's pen only; the derivative pens keep the colours they were assigned.
    target.setPenColor(QColor(9, 9, 9));
    QCOMPARE(target.pen.color(), QColor(9, 9, 9));
    QCOMPARE(target.firstDerivPen.color(), source.firstDerivPen.color());
}

void TstOptionFunction4::settingsRoundTrip()
{
    UvoOptionFunction4 source = unusualOptions();
    source.writeSettings(QStringLiteral("UvoG-Functions"), 3);
    {
        QSettings settings;
        // The group name is the given prefix, a hyphen and the index.
        QVERIFY(settings.childGroups().contains(QStringLiteral("UvoG-Functions-3")));
    }
    // Starts from the defaults, so a field that is not stored shows its default and not the
    // source's value.
    UvoOptionFunction4 target;
    target.readSettings(QStringLiteral("UvoG-Functions"), 3);
    QCOMPARE(target.vAsym, source.vAsym);
    QCOMPARE(target.hAsym, source.hAsym);
    QCOMPARE(target.showFunctionArrows, source.showFunctionArrows);
    QCOMPARE(target.showLow, source.showLow);
    QCOMPARE(target.showHigh, source.showHigh);
    QCOMPARE(target.pointStyle, 7);
    QCOMPARE(target.pointSize, 15);
    QCOMPARE(target.endCircleSize, 11);
    QCOMPARE(target.vectorArrowSize, 12);
    QCOMPARE(target.outOfRangeArrowSize, 13);
    QCOMPARE(target.pointDiscontinuitySize, 14);
    QCOMPARE(target.pen.color(), source.pen.color());
    QCOMPARE(target.pen.style(), Qt::DashDotLine);
    QCOMPARE(target.pen.widthPoints(), 2.5);
    QCOMPARE(target.secondDerivPen.color(), QColor(10, 20, 30));
    // Texts and display flags have no settings.
    QVERIFY(target.visible);
    // The source held "a/2", so the default seen here proves that the step text was not stored.
    QCOMPARE(target.pointStepText, QStringLiteral("1"));
}

void TstOptionFunction4::settingsFallbacksAndClamps()
{
    {
        QSettings settings;
        // Built as writeSettings names its groups: prefix "P", hyphen, index 0.
        settings.beginGroup(QStringLiteral("P-0"));
        settings.setValue(QStringLiteral("PointStyle"), 12);
        settings.setValue(QStringLiteral("PointSize"), -3);
        settings.setValue(QStringLiteral("EndCircleSize"), 500);
        settings.setValue(QStringLiteral("HAsym"), true);
        // A text that cannot be read as a pen must leave the pen as it is; its colour and width
        // are checked at the end.
        settings.setValue(QStringLiteral("Pen"), QStringLiteral("not a pen"));
    }
    UvoOptionFunction4 o;
    const QColor penColour = o.pen.color();
    // The factory value is 10. Seeing it before the read makes plain that the 5 found afterwards
    // was put there by readSettings.
    QCOMPARE(o.vectorArrowSize, 10);
    o.readSettings(QStringLiteral("P"), 0);
    // Values outside the range are moved to its nearest end: the style 12 becomes 8, the size -3
    // becomes 0 and the size 500 becomes 100.
    QCOMPARE(o.pointStyle, 8);
    QCOMPARE(o.pointSize, 0);
    QCOMPARE(o.endCircleSize, 100);
    QVERIFY(o.hAsym);
    // Missing keys read their settings fallbacks, not the factory defaults.
    QCOMPARE(o.vectorArrowSize, 5);
    QCOMPARE(o.outOfRangeArrowSize, 5);
    QCOMPARE(o.pointDiscontinuitySize, 5);
    QVERIFY(o.vAsym);
    QCOMPARE(o.pen.color(), penColour);
    QCOMPARE(o.pen.widthPoints(), 1.25);
}

void TstOptionFunction4::currentRecordRoundTrip()
{
    const UvoOptionFunction4 source = unusualOptions();
    const QByteArray bytes = written(source);
    {
        // A first pass reads only the head, to pin down the tag and the version number that new
        // records carry. The whole record is then read through a second stream that starts again
        // at the first byte.
        QDataStream in(bytes);
        prepareRecordStream(in);
        QString tag;
        qint8 version = 0;
        in >> tag >> version;
        QCOMPARE(tag, Tag);
        QCOMPARE(version, qint8(9));
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 target;
    // Reading must not touch this field, just as assignment does not.
    target.styleIndex = 5;
    QString next;
    in >> target >> next;
    QCOMPARE(next, QStringLiteral("next"));
    QCOMPARE(in.status(), QDataStream::Ok);
    compareOptions(target, source);
    QCOMPARE(target.styleIndex, 5);
}

// Version 8 stores its three pens as plain QPens, whose widths have no unit text, where version 9
// stores UvoPens. Such records must still load, with the widths turned into points.
void TstOptionFunction4::versionEightPens()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        QPen plain(QColor(1, 2, 3));
        plain.setWidthF(2.1); // 1.575 points at 96 dpi: 1.5 to the quarter point
        // The version has to be written as a qint8. A plain int would take four bytes and shift
        // every field after it.
        out << Tag << qint8(8) << QStringLiteral("y=1") << QStringLiteral("1");
        out << true << true << true << true << true << QBrush(Qt::red);
        out << plain;
        // In order: end circle, point discontinuity, point style and point size. The numbers
        // differ from each other and from the two sizes at the end, so a swapped pair would show.
        out << qint32(1) << qint32(2) << qint32(3) << qint32(4);
        out << plain << plain;
        out << true << false << false << false << QStringLiteral("2") << false;
        out << qint32(6) << qint32(7) << closingTag(Tag) << QStringLiteral("next");
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 o;
    QString next;
    in >> o >> next;
    QCOMPARE(next, QStringLiteral("next"));
    QCOMPARE(o.equationText, QStringLiteral("y=1"));
    QCOMPARE(o.pen.color(), QColor(1, 2, 3));
    QCOMPARE(o.pen.widthPoints(), 1.5);
    QCOMPARE(o.firstDerivPen.widthPoints(), 1.5);
    QCOMPARE(o.pointSize, 4);
    QCOMPARE(o.outOfRangeArrowSize, 7);
    QCOMPARE(o.pointStepText, QStringLiteral("2"));
}

// Version 10 is one above the newest known version, 9. The reader cannot know its fields, so it
// skips to the closing tag, keeps the options as they were and leaves the stream at what follows
// the record.
void TstOptionFunction4::unknownVersionSkipsToClosingTag()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        out << Tag << qint8(10) << QStringLiteral("y=x") << 3.5 << qint32(42)
            << closingTag(Tag) << QStringLiteral("next");
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 o = unusualOptions();
    QString next;
    in >> o >> next;
    QCOMPARE(next, QStringLiteral("next"));
    compareOptions(o, unusualOptions());
}

// With a foreign tag the reader gives up at once. The tag is used up and not put back, so the
// stream then stands at the version byte.
void TstOptionFunction4::otherTagLeavesRecord()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        out << QStringLiteral("UvoSomethingElse") << qint8(9) << QStringLiteral("y=x");
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 o = unusualOptions();
    in >> o;
    compareOptions(o, unusualOptions());
    qint8 version = 0;
    in >> version; // only the tag was read
    QCOMPARE(version, qint8(9));
}

void TstOptionFunction4::truncatedRecordLeavesRecord()
{
    QByteArray bytes = written(unusualOptions());
    // Cuts the record in the middle. Fields read before the cut, such as the equation text, must
    // not reach the target, so the reader may take them over only once the record has been read in
    // full.
    bytes.truncate(bytes.size() / 2);
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 o;
    in >> o;
    compareOptions(o, UvoOptionFunction4());
}

// The counts lie in three different readers: that of a QPen (version 8), of a UvoPen (version 9)
// and of the brush, which comes before the first pen.
void TstOptionFunction4::damagedCountLeavesRecord_data()
{
    QTest::addColumn<qint8>("version");
    QTest::addColumn<bool>("damageBrush");
    QTest::newRow("plain pen") << qint8(8) << false;
    QTest::newRow("own pen") << qint8(9) << false;
    QTest::newRow("gradient brush") << qint8(9) << true;
}

// A dash or gradient-stop count damaged to two thousand million must not
// make the reader reserve gigabytes: the record is left as it was and the
// stream is marked corrupt.
void TstOptionFunction4::damagedCountLeavesRecord()
{
    QFETCH(qint8, version);
    QFETCH(bool, damageBrush);
    QPen dashed(Qt::red, 2);
    // Two dashes, so the stream holds the count 2 followed by 3.0, the pair searched for below.
    dashed.setDashPattern({3.0, 5.0});
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setColorAt(0.25, Qt::red);
    gradient.setColorAt(1.0, Qt::blue);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // The record is written only as far as its first pen, since reading has to fail there or
        // in the brush before it.
        out << Tag << version << QStringLiteral("y=1") << QStringLiteral("1");
        out << true << true << true << true << true;
        out << (damageBrush ? QBrush(gradient) : QBrush(Qt::red));
        if (version == 8)
            out << dashed;
        else
            out << UvoPen(dashed);
    }
    // The count together with the first value after it. A lone 2 could also turn up elsewhere in
    // the bytes, and damaging the wrong place would test nothing.
    QByteArray needle;
    {
        QDataStream n(&needle, QIODevice::WriteOnly);
        prepareRecordStream(n);
        n << quint32(2) << (damageBrush ? 0.25 : 3.0);
    }
    const qsizetype at = bytes.indexOf(needle);
    // indexOf gives -1 when the pair is not found, and the line below must not write there.
    QVERIFY(at > 0);
    // Replaces the highest byte of the count, turning 2 into 0x7f000002, which is 2130706434.
    bytes[at] = char(0x7f);

    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionFunction4 o = unusualOptions();
    in >> o;
    QVERIFY(in.status() != QDataStream::Ok);
    compareOptions(o, unusualOptions());
}

void TstOptionFunction4::legacyRawVersion3()
{
    RawWriter w;
    w.text("UvoOptionFunction3");
    w.int16(3);
    w.text("y=x^3");
    w.text("x^3");
    // The five flags are, in order, vAsym, hAsym, showFunctionArrows, showLow and showHigh.
    w.flag(false);
    w.flag(true);
    w.flag(false);
    w.flag(false);
    w.flag(true);
    w.int32(0); // brush: solid, blue green red alpha
    w.out << quint8(30) << quint8(20) << quint8(10) << quint8(255);
    // 35.2777 hundredths of a millimetre are one point, 1/72 inch, and count as one unit of QPen
    // width. 70.5555 is therefore a width of 2, and 2 * 72 / 96 gives the 1.5 points.
    w.pen(1, QColor(40, 50, 60), 70.5555555555555); // a QPen 2 wide: 1.5 points
    // These sizes are stored as twentieths: 140 / 20 is 7, and -61 / 20 is -3.
    w.int32(140);
    w.int32(-61);
    w.text("/UvoOptionFunction3/");
    // A byte after the closing tag. Reading it back shows that the reader stopped right behind the
    // tag.
    w.out << quint8(0xAB);

    // The stream keeps its big-endian default on purpose of this layout's reader, so readLegacyRaw
    // has to switch the byte order by itself.
    QDataStream in(w.bytes);
    UvoOptionFunction4 o;
    o.readLegacyRaw(in);
    quint8 marker = 0;
    in >> marker;
    QCOMPARE(marker, quint8(0xAB));
    QCOMPARE(o.equationText, QStringLiteral("y=x^3"));
    QCOMPARE(o.rightText, QStringLiteral("x^3"));
    QVERIFY(!o.vAsym && o.hAsym && !o.showFunctionArrows && !o.showLow && o.showHigh);
    QCOMPARE(o.brush.color(), QColor(10, 20, 30));
    QCOMPARE(o.pen.color(), QColor(40, 50, 60));
    QCOMPARE(o.pen.style(), Qt::DashLine);
    QCOMPARE(o.pen.widthPoints(), 1.5);
    QCOMPARE(o.endCircleSize, 7);
    QCOMPARE(o.pointDiscontinuitySize, -3); // integer division towards zero
    // Later fields keep their values.
    QCOMPARE(o.pointStyle, 3);
    // Version 3 ends before this field, so the default 10 remains. The step text below stays for
    // the same reason.
    QCOMPARE(o.vectorArrowSize, 10);
    QCOMPARE(o.pointStepText, QStringLiteral("1"));
}

void TstOptionFunction4::legacyRawVersion7()
{
    RawWriter w;
    w.text("UvoOptionFunction3");
    w.int16(7);
    w.text("y=1");
    w.text("1");
    for (int i = 0; i < 5; ++i)
        w.flag(true);
    w.int32(54); // no brush
    w.out << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    w.pen(0, Qt::black, 35.2777777777777);
    // The end circle and the discontinuity are twentieths, 100 / 20 = 5 and 60 / 20 = 3. The point
    // style is stored as it is, and the point size has a scale of its own: 26 is expected to read
    // as 5.
    w.int32(100);
    w.int32(60);
    w.int32(6);
    w.int32(26);
    w.pen(2, QColor(200, 0, 0), 35.2777777777777);
    w.pen(3, QColor(0, 200, 0), 35.2777777777777);
    // Four flags follow the derivative pens: visible, first derivative, second derivative and
    // plotting as points. Then come the step text and the flag for construction lines.
    w.flag(false);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.text("0.5");
    w.flag(true);
    // Twentieths again: 200 gives a vector arrow of 10, and -41 gives -2 for the out-of-range
    // arrow, cut towards zero.
    w.int32(200);
    w.int32(-41);
    w.text("/UvoOptionFunction3/");

    QDataStream in(w.bytes);
    UvoOptionFunction4 o;
    o.readLegacyRaw(in);
    // Nothing follows this record, so the end of the data shows that the closing tag was read too.
    QVERIFY(in.atEnd());
    QCOMPARE(o.brush.style(), Qt::NoBrush);
    QCOMPARE(o.endCircleSize, 5);
    QCOMPARE(o.pointDiscontinuitySize, 3);
    QCOMPARE(o.pointStyle, 6);
    QCOMPARE(o.pointSize, 5);
    QCOMPARE(o.firstDerivPen.style(), Qt::DotLine);
    QCOMPARE(o.secondDerivPen.color(), QColor(0, 200, 0));
    QVERIFY(!o.visible && o.showFirstDerivative && o.showSecondDerivative && o.plotAsPoints);
    QCOMPARE(o.pointStepText, QStringLiteral("0.5"));
    QVERIFY(o.showConstructionLines);
    QCOMPARE(o.vectorArrowSize, 10);
    QCOMPARE(o.outOfRangeArrowSize, -2);
}

void TstOptionFunction4::legacyV3Layout()
{
    // A record whose closing tag lies four bytes before where the reader
    // expects it is still read up to that tag.
    RawWriter w;
    // No equation or right-hand text follows the version here, unlike in the raw layout above; the
    // flags come at once.
    w.text("UvoOptionFunction3");
    w.int16(3);
    for (int i = 0; i < 5; ++i)
        w.flag(i == 2);
    w.out << quint8(1) << quint8(2) << quint8(3) << quint8(0); // unused colour
    w.int32(0);
    w.int32(0);
    // older pen: 4 bytes, style, colour (4 bytes), width
    w.out << qint32(0) << qint32(65538) << quint8(9) << quint8(8) << quint8(7) << quint8(0)
          << 94.0;
    w.int32(100);
    w.text("x");
    w.int16(0);
    for (int i = 0; i < 4; ++i)
        w.int32(0);
    w.text("x");
    // The missing size is a 32-bit number, which is why the tag comes four bytes early.
    w.text("/UvoOptionFunction3/"); // the discontinuity size is missing
    w.out << quint8(0xCD);

    QDataStream in(w.bytes);
    UvoOptionFunction4 o;
    o.readLegacyV3(in);
    quint8 marker = 0;
    in >> marker;
    QCOMPARE(marker, quint8(0xCD));
    QVERIFY(o.showFunctionArrows && !o.vAsym && !o.showHigh);
    QCOMPARE(o.endCircleSize, 5);
    // 65538 is 0x10002; its low half, 2, is the dotted style, as in the raw pens.
    QCOMPARE(o.pen.style(), Qt::DotLine);
}

// A function writes nothing of its own around its options, so its record and theirs are the same
// bytes.
void TstOptionFunction4::functionRecordIsItsOptions()
{
    UvoFunction5 source;
    source.options = unusualOptions();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        out << source;
    }
    // written() adds "next" after the record, hence the cut to the length of the function's bytes.
    QCOMPARE(bytes, written(unusualOptions()).left(bytes.size()));
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoFunction5 target;
    in >> target;
    compareOptions(target.options, source.options);
}

// Here the function has its own outer record with the equation, and the options are nested inside
// it in the layout of legacyV3Layout, this time with the discontinuity size present. Display flags
// and the outer closing tag follow the inner one.
void TstOptionFunction4::oldestFunctionRecord()
{
    RawWriter w;
    w.text("UvoFunctionData3");
    w.int16(3);
    w.text("y=sin(x)");
    // A second text that the reader has to step over to reach the nested options.
    w.text("skipped");
    w.text("UvoOptionFunction3");
    w.int16(3);
    for (int i = 0; i < 5; ++i)
        w.flag(i == 1);
    w.out << quint8(1) << quint8(2) << quint8(3) << quint8(0);
    w.int32(0);
    w.int32(0);
    // 65537 is 0x10001, and its low half, 1, is the dashed style.
    w.out << qint32(0) << qint32(65537) << quint8(9) << quint8(8) << quint8(7) << quint8(0) << 94.0;
    w.int32(200);
    w.text("x");
    w.int16(0);
    for (int i = 0; i < 4; ++i)
        w.int32(0);
    w.text("x");
    w.int32(60);
    w.text("/UvoOptionFunction3/");
    // The two flags that are set turn on the first and the second derivative.
    w.flag(true);
    w.flag(true);
    w.flag(false);
    w.int32(5);
    w.flag(false);
    w.text("/UvoFunctionData3/");
    w.out << quint8(0xEF);

    QDataStream in(w.bytes);
    UvoFunction5 f;
    readFunctionData3(in, f);
    quint8 marker = 0;
    in >> marker;
    QCOMPARE(marker, quint8(0xEF));
    QCOMPARE(f.options.equationText, QStringLiteral("y=sin(x)"));
    QVERIFY(f.options.hAsym && !f.options.vAsym);
    QCOMPARE(f.options.pen.style(), Qt::DashLine);
    QCOMPARE(f.options.endCircleSize, 10);
    QCOMPARE(f.options.pointDiscontinuitySize, 3);
    QVERIFY(f.options.showFirstDerivative && f.options.showSecondDerivative);

    // Another tag or an older version reads nothing more.
    RawWriter other;
    other.text("UvoFunctionData3");
    // Version 2 is below the supported 3, so the equation after it must not be taken over.
    other.int16(2);
    other.text("y=1");
    QDataStream old(other.bytes);
    UvoFunction5 g;
    readFunctionData3(old, g);
    QVERIFY(g.options.equationText.isEmpty());
}

// The .moc file has to be included below because the Q_OBJECT class is declared in a source file
// and not in a header.
UVO_TEST_MAIN(TstOptionFunction4)
#include "tst_optionfunction4.moc"
