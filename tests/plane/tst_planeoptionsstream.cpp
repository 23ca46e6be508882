// The plane options in document streams: the tagged record with its axis
// and grid records, their older versions, and the two oldest raw layouts.
#include "common/uvotest.h"

#include <QDataStream>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "foundation/recordstream.h"
#include "plane/uvooptionplane5.h"
#include "planefixture.h"

namespace {

// Written behind a record and read back after it: the value arrives intact only if the reader took
// exactly the bytes of the record. As a qint32 it adds four bytes, which roundTrip() cuts off
// again with chopped(4).
const qint32 Sentinel = 0x5EED5EED;

// A record in which most stored fields differ from the defaults.
UvoOptionPlane5 sampleOptions()
{
    // The numbers set here have to lie within the limits applied to documents. A value such as
    // KeyZoomRatio 20 would come back as something else, and the byte comparison in roundTrip()
    // would fail for a reason that has nothing to do with the stream format.
    UvoOptionPlane5 p;
    p.setDefaults(5, QStringLiteral("Plane"));
    p.x.NotateEnd = QStringLiteral("t");
    p.x.NotateMid = QStringLiteral("time`");
    p.x.NotateMidEqn = true;
    p.x.Max = QStringLiteral("2pi");
    p.x.Min = QStringLiteral("-pi/6");
    p.x.AutoMajor = false;
    p.x.Major = QStringLiteral("pi/2");
    p.x.reverseDirection = true;
    p.x.AxisPen.setWidthPoints(1.25);
    p.x.MinorTickPen.setColor(Qt::red);
    p.x.ShowAsTime = true;
    p.x.TickStyle = 3;
    p.x.ScaleFont.setPointSize(9);
    // Neighbouring fields of one type hold different values, so that a
    // reader that exchanges two of them is caught.
    p.x.AutoMin = true;
    p.x.ShowNegativeArrow = false;
    p.x.BreakWidth = 6;
    p.x.ScaleGap = 4;
    p.x.ShowScale = false;
    p.x.RotateScale = false;
    p.x.ShowTickAtZero = true;
    p.x.LargeGrid = true;
    p.x.Use24HourTime = true;
    p.x.MajorTickPen.setColor(Qt::darkGreen);
    p.grid.MinorDotSize = 2;
    // unreadableRecordsLeaveOptions_data() searches the record for the bytes of 3.5 followed by
    // 7.25 to find the dash count in front of them. Change the pattern here and there together,
    // and keep it unique in the record.
    p.s.AxisPen.setDashPattern({3.5, 7.25});
    QLinearGradient gradient(0, 0, 1, 1);
    // This first stop, position 0.0 with colour (1, 2, 3), is likewise the search pattern that
    // leads to the gradient stop count.
    gradient.setColorAt(0.0, QColor(1, 2, 3));
    gradient.setColorAt(0.75, QColor(4, 5, 6));
    p.grid.xGridMinorPen.setBrush(gradient);
    p.grid.ShowGridDots = true;
    p.y.ArrowRatio = 2.5;
    p.y.ArrowSize = 14;
    p.y.LabelTickLocation = false;
    p.y.NotateEndAlt = QStringLiteral("imag");
    p.y.AxisType = 3;
    p.s.NotateEndFont.setBold(true);
    p.s.BreakType = 4;
    p.s.LogScale = true;
    p.grid.PolarRays = 36;
    p.grid.UsePolarGrid = true;
    p.grid.yGridMinorPen.setStyle(Qt::DotLine);
    p.grid.MajorDotColor = QColor(10, 20, 30);
    p.ShowOriginStyle = UvoOptionPlane5::OriginOffset;
    p.ShowOriginPen.setWidthPoints(2.0);
    p.AngleSystem = 1;
    p.ScaleRestriction = 2;
    p.xScaleMeasurement = 1234.5;
    p.RectBias = true;
    p.KeyZoomRatio = 1.5;
    p.FillBackground = true;
    p.BackgroundColor = QColor(255, 255, 200);
    p.TriGraph_GridPen.setWidthPoints(0.25);
    p.TriGraph_C = QStringLiteral("Gamma");
    return p;
}

QByteArray toBytes(const UvoOptionPlane5 &p, bool withSentinel = false)
{
    return withSentinel ? streamed(p) + streamed(Sentinel) : streamed(p);
}

// Writer of the raw items of the oldest layouts (little-endian values,
// 8-bit texts with a one-byte length, colours, pens and fonts).
struct RawWriter
{
    // Each call appends at the end, so the order of the calls is the file layout. Nothing marks
    // the fields, and one call left out shifts all that follows it.
    QByteArray bytes;

    // The value is swapped to little-endian first because append() copies memory as it stands; on
    // a big-endian machine the layout would otherwise differ.
    void int16(qint16 v) { append(qToLittleEndian(v)); }
    void int32(qint32 v) { append(qToLittleEndian(v)); }
    void boolean(bool v) { bytes.append(char(v ? 1 : 0)); }
    void real(double v) { append(qToLittleEndian(v)); }
    void text(const QByteArray &latin1)
    {
        // The length is cut to one byte, so a text may have at most 255 bytes: 256 would be
        // written as length 0 with the characters still following. An empty text is a single zero
        // byte.
        bytes.append(char(latin1.size()));
        bytes.append(latin1);
    }
    void colour(int r, int g, int b)
    {
        // A colour takes four bytes, the last of them always 0 here. It has to be written, as the
        // next field starts behind it.
        bytes.append(char(r)).append(char(g)).append(char(b)).append(char(0));
    }
    // Pen of the first raw layout: the width in 1/47 pixel.
    void pen(qint32 style, int r, int g, int b, double width)
    {
        // A pen is 20 bytes: two integers, the colour and a double. A width of 94 means 94 / 47 =
        // 2 pixels, which the tests expect back as 1.5 points, at 96 pixels and 72 points to the
        // inch.
        int32(0);
        int32(style);
        colour(r, g, b);
        real(width);
    }
    // Font: weight, italic, face name, colour and height (47 per point).
    void font(qint32 weight, bool italic, const QByteArray &face, int r, int g, int b, qint32 height)
    {
        // A font is 52 bytes whatever the length of its name. Weight 400 stands for normal and 700
        // for bold; a height of 564 gives 564 / 47 = 12 points.
        int32(0);
        int32(weight);
        boolean(italic);
        boolean(false);
        boolean(false);
        bytes.append(char(0));
        // Cutting at 31 leaves at least one zero byte in the 32-byte field, so the name is always
        // terminated and the padding length cannot become negative. "Times New Roman" has 15
        // characters and gets 17 zeros.
        QByteArray name = face.left(31);
        name.append(QByteArray(32 - name.size(), '\0'));
        bytes.append(name);
        colour(r, g, b);
        int32(height);
    }

private:
    // The type of the argument sets the number of bytes written, which is why the public methods
    // take qint16, qint32 and double and not plain numbers of any type.
    template <typename T>
    void append(T v) { bytes.append(reinterpret_cast<const char *>(&v), sizeof v); }
};

// Raw axis record of the oldest layout; versions 2 and 3 add fields.
void writeRawAxis(RawWriter &w, qint16 version, const QByteArray &end, const QByteArray &max)
{
    w.int16(version);
    w.text(end);
    w.text("mid");
    w.boolean(false);
    w.boolean(true);                                 // NotateMidEqn
    w.font(400, false, "Arial", 0, 0, 0, 470);       // NotateMidFont, 10 pt
    w.font(700, false, "Arial", 0, 0, 255, 564);     // ScaleFont, bold 12 pt, blue
    // This third font is NotateEndFont; being the italic one, it shows whether the reader keeps
    // the three fonts in order.
    w.font(400, true, "Times New Roman", 0, 0, 0, 470);
    w.boolean(true);                                 // AutoMin
    w.boolean(false);                                // AutoMax
    w.text(max);
    w.text("-3");
    w.boolean(false);                                // AutoMajor
    w.boolean(true);
    w.text("4");
    w.text("0.5");
    w.int32(2);                                      // TickStyle
    // Lengths are stored in twentieths of the value read: 140 / 20 = 7.
    w.int32(140);                                    // AxisPipSize: 7
    w.boolean(false);
    w.boolean(true);
    w.boolean(true);
    // Several lengths are chosen not to divide evenly, to fix the rounding: 250 / 20 = 12.5 must
    // give 12, and the 119 of BreakWidth, 5.95, must give 5. A reader that rounds to the nearest
    // number would return 6 for the latter.
    w.int32(250);                                    // ArrowSize: 12
    w.real(2.75);                                    // ArrowRatio
    w.int32(6);                                      // ArrowType
    w.boolean(false);                                // AllowBreakScale
    w.int32(3);                                      // BreakType
    w.int32(119);                                    // BreakWidth: 5
    w.int32(160);                                    // BreakHeight: 8
    w.int32(60);                                     // StandardGap: 3
    // This gap alone is in tenths: 75 / 10 = 7.5, cut to 7. Divided by 20 like its neighbours it
    // would come out as 3.
    w.int32(75);                                     // ScaleGap (tenths): 7
    w.boolean(true);                                 // LogScale
    w.boolean(true);
    w.boolean(true);
    w.boolean(false);                                // ShowScale
    // The stored style is not Qt's number. 65538 is 65536 + 2 and must become Qt::DotLine, which
    // is 3 in Qt, while 65537 in rawAxes2() must become Qt::DashLine, which is 2. A cast of the
    // low part would therefore give the wrong style.
    w.pen(65538, 0, 0, 0, 94);                       // AxisPen: dotted, 1.5 pt
    w.pen(0, 255, 0, 0, 47);
    w.pen(0, 0, 255, 0, 47);
    w.boolean(true);                                 // BlankUnderScale
    w.boolean(true);                                 // ShowZero
    w.boolean(false);
    w.boolean(false);                                // RotateScale
    w.int32(1);                                      // AxisType
    w.boolean(false);                                // LabelTickLocation
    w.boolean(true);                                 // ShowTickAtZero
    w.boolean(true);                                 // LargeGrid
    w.boolean(false);
    w.boolean(true);                                 // Use24HourTime
    w.boolean(false);
    // Version 1 ends before this point, version 2 adds one byte and version 3 a text as well. The
    // record has no length of its own, so a reader that misjudges the version starts the next axis
    // at the wrong byte.
    if (version > 1)
        w.boolean(true);                             // DetectAngleCues
    if (version > 2)
        w.text("alt");                               // NotateEndAlt
}

void writeRawGrid(RawWriter &w)
{
    w.int16(1);
    w.boolean(false);                                // ShowGrid
    w.boolean(true);                                 // ShowGridDots
    w.boolean(false);
    w.int32(12);                                     // PolarRays
    // The four pens have different colours, so that an exchange is noticed; the test looks for
    // (10, 11, 12), the last one, in yGridMinorPen.
    w.pen(0, 1, 2, 3, 47);
    w.pen(0, 4, 5, 6, 47);
    w.pen(0, 7, 8, 9, 47);
    w.pen(0, 10, 11, 12, 94);
    // The dot kinds are plain numbers, read as they are, whereas the dot sizes further down are
    // twentieths: 80 / 20 = 4 and 200 / 20 = 10.
    w.int32(5);                                      // MinorDot
    w.int32(7);                                      // MajorDot
    w.colour(1, 2, 3);
    w.colour(4, 5, 6);
    w.int32(80);                                     // MinorDotSize: 4
    w.int32(200);                                    // MajorDotSize: 10
}

QByteArray rawPlane4(const QByteArray &closing = "/UvoOptionPlane4/")
{
    RawWriter w;
    // The tag takes 16 bytes, one for the length and 15 for the characters, so the version starts
    // at offset 16. planeGeneration4Refused_data() patches bytes by these offsets.
    w.text("UvoOptionPlane4");
    w.int16(1);
    // One record mixes all three axis versions, so that each axis must be read by its own version
    // number. The maxima 12, 13 and 14 tell the axes apart; planeGeneration4Refused() also takes
    // the 12 as the sign that the x axis was read.
    writeRawAxis(w, 3, "t", "12");
    writeRawAxis(w, 2, "v", "13");
    writeRawAxis(w, 1, "w", "14");
    writeRawGrid(w);
    w.int32(4);                                      // ShowOriginStyle
    // Also a plain number, while the radius after it is in twentieths: 130 / 20 = 6.5, cut to 6.
    w.int32(130);                                    // ShowOriginRadius: 6
    w.pen(0, 0, 128, 0, 47);
    w.int32(100);                                    // StandardGap: 5
    w.int32(2);                                      // AngleSystem
    w.int32(1);                                      // ScaleRestriction
    w.real(500.0);
    w.real(750.0);
    w.boolean(true);                                 // RectBias
    w.real(1.5);                                     // KeyZoomRatio
    w.boolean(true);
    w.colour(250, 240, 230);
    w.boolean(true);                                 // UseSupplementaryAxis
    w.pen(0, 0, 0, 0, 47);
    w.text("P");
    w.text("Q");
    w.text("R");
    // The closing tag is a parameter so that a test can build a record that is correct up to its
    // very end.
    w.text(closing);
    return w.bytes;
}

QByteArray rawAxes2(bool originHidden, const QByteArray &closing = "/UvoOptionAxes2/")
{
    RawWriter w;
    // Unlike rawPlane4(), this layout has no axis records. It goes field by field, mostly with the
    // x value followed by the y value, and stores some fields once for both axes.
    w.text("UvoOptionAxes2");
    w.int16(1);
    w.text("u");                                     // NotateEnd x, y
    w.text("v");
    w.text("");                                      // NotateMid x, y
    w.text("vertical");
    // There is a single set of three fonts, which the reader has to give to x and y alike.
    w.font(400, false, "Arial", 0, 0, 0, 470);
    w.font(400, false, "Arial", 255, 0, 0, 470);     // ScaleFont, red
    w.font(700, true, "Arial", 0, 0, 0, 470);
    w.boolean(true);                                 // grid
    w.boolean(false);
    w.boolean(true);                                 // UsePolarGrid
    w.int32(18);
    w.pen(0, 0, 0, 0, 47);
    w.pen(0, 0, 0, 0, 47);
    w.pen(0, 0, 0, 0, 47);
    w.pen(0, 0, 0, 0, 47);
    // These 38 bytes (8 + 2 + 16 + 12) have no place in the record read, but the reader must step
    // over them exactly. One byte too few or too many would spoil MinorDot and the colours behind
    // it, which the test checks.
    w.text("dropped");                               // fields nothing reads
    w.int16(9);
    w.int32(1);
    w.int32(2);
    w.int32(3);
    w.int32(4);
    w.text("dropped too");
    w.int32(3);                                      // MinorDot
    w.int32(4);                                      // MajorDot
    w.colour(9, 8, 7);
    w.colour(6, 5, 4);
    // In most pairs x and y hold different values, so that a reader that swaps the axes is found
    // out.
    w.boolean(true);                                 // AutoMax x, y
    w.boolean(false);
    w.boolean(false);                                // AutoMin x, y
    w.boolean(true);
    w.text("5");                                     // Max x, y
    w.text("6");
    w.text("-5");                                    // Min x, y
    w.text("-6");
    w.boolean(true);                                 // AutoMajor x, y
    w.boolean(false);
    w.boolean(false);                                // AutoMinor x, y
    w.boolean(true);
    w.text("1");                                     // Major x, y
    w.text("3");
    w.text("0.5");                                   // Minor x, y
    w.text("1.5");
    // The flag has the opposite sense of the style it turns into: true gives ShowOriginStyle 0,
    // false gives 1.
    w.boolean(originHidden);
    w.int32(160);                                    // ShowOriginRadius: 8
    w.pen(0, 0, 0, 0, 94);
    w.boolean(false);                                // ShowNegativeArrow
    w.boolean(true);
    w.boolean(false);                                // AllowBreakScale
    w.int32(2);                                      // BreakType
    // Twentieths again, here dividing evenly: 100 / 20 = 5, and 120 / 20 = 6 for the height.
    w.int32(100);                                    // BreakWidth: 5
    w.int32(120);                                    // BreakHeight: 6
    w.int32(1);                                      // TickStyle
    w.int32(140);                                    // AxisPipSize: 7
    w.int32(180);                                    // ArrowSize: 9
    w.real(1.75);                                    // ArrowRatio
    w.int32(80);                                     // StandardGap: 4
    w.boolean(true);                                 // LogScale x, y
    w.boolean(false);
    w.boolean(true);                                 // ShowAxis x, y
    w.boolean(false);
    w.boolean(false);                                // ShowTicks x, y
    w.boolean(true);
    w.boolean(true);                                 // ShowScale x, y
    w.boolean(true);
    w.int32(1);                                      // AngleSystem
    w.pen(65537, 0, 0, 0, 47);                       // AxisPen x: dashed
    w.pen(0, 0, 0, 255, 94);                         // AxisPen y
    w.int32(1);                                      // ScaleRestriction
    w.boolean(true);                                 // RectBias
    w.real(800.0);
    w.real(900.0);
    w.boolean(true);                                 // BlankUnderScale
    w.real(1.25);                                    // KeyZoomRatio
    w.text(closing);
    return w.bytes;
}

} // namespace

// The tests share no members; each builds its own bytes and reads them into a record that
// setDefaults() has filled. The tagged records go through operator>>, which leaves the target
// alone when it refuses a record. The raw layouts go through readOptionPlane4() and
// readOptionAxes2(), which report failure by their result.
class TestPlaneOptionsStream : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void olderAxisVersions_data();
    void olderAxisVersions();
    void gridVersions();
    void planeVersion2ReadsPlainPens();
    void unreadableRecordsLeaveOptions_data();
    void unreadableRecordsLeaveOptions();
    void truncatedRecordLeavesOptions();
    void documentNumbersKeptInBounds();
    void damagedBytesAreSurvived();
    void planeGeneration4();
    void planeGeneration4Refused_data();
    void planeGeneration4Refused();
    void axesGeneration2_data();
    void axesGeneration2();
    void truncatedRawLayouts();
};

void TestPlaneOptionsStream::roundTrip()
{
    const UvoOptionPlane5 source = sampleOptions();
    const QByteArray bytes = toBytes(source, true);

    // Framing: tag, version 3 ... closing tag.
    {
        QDataStream in(bytes);
        prepareRecordStream(in);
        QString tag;
        qint8 version = 0;
        in >> tag >> version;
        QCOMPARE(tag, QStringLiteral("UvoOptionPlane5"));
        QCOMPARE(version, qint8(3));
        // Without the four sentinel bytes the record must end in the closing tag. The comparison
        // includes the length in front of the text, as streamed() writes the whole string item.
        QVERIFY(bytes.chopped(4).endsWith(streamed(QStringLiteral("/UvoOptionPlane5/"))));
    }

    UvoOptionPlane5 read;
    read.setDefaults(0, QStringLiteral("Plane"));
    // Two fields outside the document format get values that no default would explain, so the
    // checks at the end can tell "left alone" from "reset".
    read.x.labels = {QStringLiteral("kept")};
    read.scaleFactor = 3.0;
    QDataStream in(bytes);
    prepareRecordStream(in);
    // Starting at 0 makes sure that a failed read cannot pass for the sentinel.
    qint32 after = 0;
    in >> read >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(after, Sentinel);
    QCOMPARE(toBytes(read), toBytes(source));

    // Equal bytes are not enough: a field that the writer forgets is missing on both sides of the
    // comparison above. These checks look at the fields themselves.
    QCOMPARE(read.x.Major, QStringLiteral("pi/2"));
    QVERIFY(read.x.reverseDirection);
    QCOMPARE(read.x.AxisPen.widthPoints(), 1.25);
    QCOMPARE(read.x.MinorTickPen.color(), QColor(Qt::red));
    QCOMPARE(read.x.ScaleFont.pointSize(), 9);
    QCOMPARE(read.y.ArrowRatio, 2.5);
    QVERIFY(!read.y.LabelTickLocation);
    QVERIFY(read.s.NotateEndFont.bold());
    QVERIFY(read.s.NotateEndFont.italic());
    QCOMPARE(read.grid.PolarRays, 36);
    QCOMPARE(read.grid.yGridMinorPen.style(), Qt::DotLine);
    QCOMPARE(read.BackgroundColor, QColor(255, 255, 200));
    QCOMPARE(read.KeyZoomRatio, 1.5);
    QCOMPARE(read.TriGraph_GridPen.widthPoints(), 0.25);
    QCOMPARE(read.TriGraph_C, QStringLiteral("Gamma"));
    // Fields that documents do not hold are left alone.
    QCOMPARE(read.x.labels, QStringList{QStringLiteral("kept")});
    QCOMPARE(read.scaleFactor, 3.0);
}

void TestPlaneOptionsStream::olderAxisVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("5: no direction flag") << 5;
    QTest::newRow("4: plain pens") << 4;
}

void TestPlaneOptionsStream::olderAxisVersions()
{
    QFETCH(int, version);
    UvoAxisOptions source = sampleOptions().x;
    // An old record stores this pen in pixels. 2 pixels are 2 * 72 / 96 = 1.5 points, the width
    // that the last check expects for both versions.
    source.AxisPen = QPen(Qt::blue, 2.0); // 2 pixels: 1.5 points

    QByteArray bytes;
    if (version == 5) {
        // Version 5 is version 6 without its last field.
        bytes = streamed(source);
        // An axis record has no tag, so its first byte is the version. The last field is the
        // reverseDirection flag, one byte long, and cutting it off gives the older layout.
        bytes[0] = 5;
        bytes.chop(1);
    } else {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        const UvoAxisOptions &a = source;
        // This spells out the version 4 layout by hand and must not follow later changes of the
        // axis writer. The qint32 casts fix the integers at four bytes, and QPen(...) makes a
        // plain pen, so that Qt's own pen format is written.
        out << qint8(4) << a.NotateEnd << a.NotateMid << a.NotateEndEqn << a.NotateMidEqn
            << a.NotateMidFont << a.ScaleFont << a.NotateEndFont << a.AutoMin << a.AutoMax
            << a.Max << a.Min << a.AutoMajor << a.AutoMinor << a.Major << a.Minor
            << qint32(a.TickStyle) << qint32(a.AxisPipSize) << a.ShowNegativeArrow
            << a.ShowPositiveArrow << a.ExpandScaleForArrows << qint32(a.ArrowSize)
            << a.ArrowRatio << qint32(a.ArrowType) << a.AllowBreakScale << qint32(a.BreakType)
            << qint32(a.BreakWidth) << qint32(a.BreakHeight) << qint32(a.StandardGap)
            << qint32(a.ScaleGap) << a.LogScale << a.ShowAxis << a.ShowTicks << a.ShowScale
            << QPen(a.AxisPen) << QPen(a.MinorTickPen) << QPen(a.MajorTickPen)
            << a.BlankUnderScale << a.ShowZero << a.RotateNotations << a.RotateScale
            << qint32(a.AxisType) << a.LabelTickLocation << a.ShowTickAtZero << a.LargeGrid
            << a.ShowAsTime << a.Use24HourTime << a.ShowSeconds << a.DetectAngleCues
            << a.NotateEndAlt;
    }
    bytes += streamed(Sentinel);

    UvoAxisOptions read;
    read.setDefaults(QStringLiteral("Plane-y"));
    QDataStream in(bytes);
    prepareRecordStream(in);
    qint32 after = 0;
    in >> read >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(after, Sentinel);
    QVERIFY(!read.reverseDirection); // only version 6 carries it
    // The source has the flag set, and the old record could not carry it. Copying it over lets the
    // byte comparison cover all the other fields.
    read.reverseDirection = source.reverseDirection;
    QCOMPARE(streamed(read), streamed(source));
    QCOMPARE(read.NotateEnd, QStringLiteral("t"));
    QCOMPARE(read.Min, QStringLiteral("-pi/6"));
    QCOMPARE(read.TickStyle, 3);
    QVERIFY(read.ShowAsTime);
    QCOMPARE(read.AxisPen.color(), QColor(Qt::blue));
    QCOMPARE(read.AxisPen.widthPoints(), 1.5);
}

void TestPlaneOptionsStream::gridVersions()
{
    // Version 1 carries nothing after its version byte.
    {
        // The sentinel follows directly, so a reader that looks for grid fields here would swallow
        // it. The raw grid of writeRawGrid() also says version 1 but is full of fields: the two
        // formats count their versions separately.
        QByteArray bytes = streamed(qint8(1)) + streamed(Sentinel);
        UvoGridOptions grid;
        grid.setDefaults();
        QDataStream in(bytes);
        prepareRecordStream(in);
        qint32 after = 0;
        in >> grid >> after;
        QCOMPARE(after, Sentinel);
        // 24 is the value from setDefaults(), which has to survive a record without fields.
        QCOMPARE(grid.PolarRays, 24);
    }
    // Version 2 holds plain pens.
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // The values differ within each group of like fields, so an exchange shows: the blue pen,
        // written fourth, must arrive in yGridMinorPen, and the 10 at the end in MajorDotSize.
        out << qint8(2) << false << true << true << qint32(8)
            << QPen(QColor(1, 2, 3), 2.0) << QPen(Qt::red) << QPen(Qt::green) << QPen(Qt::blue)
            << qint32(4) << qint32(5) << QColor(7, 7, 7) << QColor(8, 8, 8) << qint32(9)
            << qint32(10) << Sentinel;
        UvoGridOptions grid;
        grid.setDefaults();
        QDataStream in(bytes);
        prepareRecordStream(in);
        qint32 after = 0;
        in >> grid >> after;
        QCOMPARE(after, Sentinel);
        QVERIFY(!grid.ShowGrid);
        QVERIFY(grid.UsePolarGrid);
        QCOMPARE(grid.PolarRays, 8);
        QCOMPARE(grid.xGridMajorPen.color(), QColor(1, 2, 3));
        QCOMPARE(grid.xGridMajorPen.widthPoints(), 1.5);
        QCOMPARE(grid.yGridMinorPen.color(), QColor(Qt::blue));
        QCOMPARE(grid.MajorDotColor, QColor(8, 8, 8));
        QCOMPARE(grid.MajorDotSize, 10);
    }
}

void TestPlaneOptionsStream::planeVersion2ReadsPlainPens()
{
    const UvoOptionPlane5 p = sampleOptions();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    // Only the plane's own part is in the old layout. The axes and the grid are written as current
    // records with version bytes of their own, so the reader must not infer their layout from the
    // plane version 2.
    out << QStringLiteral("UvoOptionPlane5") << qint8(2) << p.x << p.y << p.s << p.grid
        << qint32(3) << qint32(7) << QPen(Qt::red, 4.0) << qint32(6) << qint32(2) << qint32(1)
        << 10.0 << 20.0 << true << 3.5 << true << QColor(Qt::cyan) << false
        << QPen(Qt::green, 1.0) << QStringLiteral("a") << QStringLiteral("b")
        << QStringLiteral("c") << QStringLiteral("/UvoOptionPlane5/") << Sentinel;

    UvoOptionPlane5 read;
    read.setDefaults(0, QStringLiteral("Plane"));
    QDataStream in(bytes);
    prepareRecordStream(in);
    qint32 after = 0;
    in >> read >> after;
    QCOMPARE(after, Sentinel);
    QCOMPARE(read.x.Max, QStringLiteral("2pi"));
    QCOMPARE(read.ShowOriginStyle, 3);
    QCOMPARE(read.ShowOriginRadius, 7);
    QCOMPARE(read.ShowOriginPen.color(), QColor(Qt::red));
    // 4 pixels * 72 / 96 = 3 points; the 1 pixel of the last pen becomes 0.75 in the same way.
    QCOMPARE(read.ShowOriginPen.widthPoints(), 3.0);
    QCOMPARE(read.AngleSystem, 2);
    QCOMPARE(read.yScaleMeasurement, 20.0);
    QCOMPARE(read.KeyZoomRatio, 3.5);
    QCOMPARE(read.BackgroundColor, QColor(Qt::cyan));
    QCOMPARE(read.TriGraph_GridPen.widthPoints(), 0.75);
    QCOMPARE(read.TriGraph_C, QStringLiteral("c"));
}

void TestPlaneOptionsStream::unreadableRecordsLeaveOptions_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The tag stands alone, and unreadableRecordsLeaveOptions() puts the sentinel right behind it.
    // After a foreign tag the reader must therefore take nothing more from the stream.
    QTest::newRow("foreign tag") << streamed(QStringLiteral("UvoOptionPlane4"));

    // The version byte follows the tag (4 + 2 * 15 bytes); the x axis
    // record's own version byte follows that.
    const QByteArray record = toBytes(sampleOptions());
    QByteArray unknownVersion = record;
    // The newest plane version is 3, so 7 cannot be read. The tag is right, though, and the whole
    // record has to be passed over to reach what follows.
    unknownVersion[34] = 7;
    QTest::newRow("unknown version") << unknownVersion;
    QByteArray damagedAxis = record;
    // As a signed byte 200 is -56, so a check for versions that are too new would not be enough to
    // catch it.
    damagedAxis[35] = char(200);
    QTest::newRow("damaged axis version") << damagedAxis;
    QByteArray damagedGrid = record;
    damagedGrid[35] = 3; // an x axis without fields: y is then read where the x fields are
    QTest::newRow("axis of a layout without fields") << damagedGrid;

    // Pens whose counts Qt's own pen reader would take at their word,
    // reserving memory for every claimed entry. The dash pattern {3.5, 7.25} of the s axis pen follows its count.
    QByteArray dashes = record;
    // streamed() produces the same bytes as the record, which makes the text search for two
    // doubles possible.
    const qsizetype dashAt = dashes.indexOf(streamed(3.5) + streamed(7.25));
    // indexOf() gives -1 if the pattern is gone. Without this check the replacement would hit some
    // other place, and the row would test something else than its name says.
    QVERIFY(dashAt > 4);
    // Four bytes replace four, so the rest of the record keeps its place. The count now claims
    // 4294967040 dashes, about 34 GB at 8 bytes each, which must be refused before any memory is
    // reserved.
    dashes.replace(dashAt - 4, 4, streamed(quint32(0xFFFFFF00)));
    QTest::newRow("dash count") << dashes;

    // The gradient stops of the minor x grid pen follow their count.
    QByteArray stops = record;
    const qsizetype stopAt = stops.indexOf(streamed(0.0) + streamed(QColor(1, 2, 3)));
    QVERIFY(stopAt > 4);
    stops.replace(stopAt - 4, 4, streamed(quint32(0xFFFFFF00)));
    QTest::newRow("gradient stop count") << stops;

    // A texture brush, which no record holds, carries an image of its own.
    UvoOptionPlane5 textured = sampleOptions();
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    textured.ShowOriginPen.setBrush(QBrush(image));
    QTest::newRow("texture brush") << toBytes(textured);
}

void TestPlaneOptionsStream::unreadableRecordsLeaveOptions()
{
    QFETCH(QByteArray, bytes);
    // The rows hold bare records; the sentinel is added here, once for all of them.
    bytes += streamed(Sentinel);

    UvoOptionPlane5 read;
    read.setDefaults(0, QStringLiteral("Plane"));
    // The state before reading is kept as bytes, so that a change in any streamed field shows,
    // even where a record fails halfway through.
    const QByteArray before = toBytes(read);
    QDataStream in(bytes);
    prepareRecordStream(in);
    qint32 after = 0;
    in >> read;
    QCOMPARE(toBytes(read), before);
    // The next record is read from the right place.
    in >> after;
    QCOMPARE(after, Sentinel);
    // A refused record is no stream error. The status stays Ok so that the rest of the document
    // can be read, unlike for the cut records of the next test.
    QCOMPARE(in.status(), QDataStream::Ok);
}

void TestPlaneOptionsStream::truncatedRecordLeavesOptions()
{
    const QByteArray record = toBytes(sampleOptions());
    UvoOptionPlane5 read;
    read.setDefaults(0, QStringLiteral("Plane"));
    const QByteArray before = toBytes(read);
    // This tries each possible cut, up to a record that lacks just its last byte.
    for (int n = 0; n < record.size(); ++n) {
        QDataStream in(record.left(n));
        prepareRecordStream(in);
        in >> read;
        // An empty stream is excused from reporting an error, but it must still leave the options
        // unchanged like the other lengths.
        QVERIFY2(in.status() != QDataStream::Ok || n == 0, qPrintable(QString::number(n)));
        QVERIFY2(toBytes(read) == before, qPrintable(QString::number(n)));
    }
}

void TestPlaneOptionsStream::documentNumbersKeptInBounds()
{
    UvoOptionPlane5 wild = sampleOptions();
    wild.grid.PolarRays = 2000000000;
    wild.grid.MajorDot = -4;
    wild.x.AxisPipSize = 2000000000;
    wild.x.ArrowType = 99;
    // Infinity has no nearest limit worth taking, so the expected result is 2.0. The neighbouring
    // s axis gets an ordinary 1.75, which must pass through unchanged.
    wild.y.ArrowRatio = std::numeric_limits<double>::infinity();
    wild.s.ArrowRatio = 1.75;
    wild.ShowOriginStyle = 9;
    wild.ShowOriginRadius = -3;
    // A value that is no number ends at 1.33 here, whereas the settings reader is expected to give
    // 1.01 for "inf". The two readers follow different rules.
    wild.KeyZoomRatio = std::nan("");
    wild.xScaleMeasurement = 0.0;
    wild.AngleSystem = 7; // left for the plane to read as degrees

    UvoOptionPlane5 read;
    read.setDefaults(0, QStringLiteral("Plane"));
    QDataStream in(toBytes(wild));
    prepareRecordStream(in);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.grid.PolarRays, UvoGridOptions::MaxPolarRays);
    QCOMPARE(read.grid.MajorDot, 0);
    QCOMPARE(read.x.AxisPipSize, 1000);
    QCOMPARE(read.x.ArrowType, 20);
    QCOMPARE(read.y.ArrowRatio, 2.0);
    QCOMPARE(read.s.ArrowRatio, 1.75);
    QCOMPARE(read.ShowOriginStyle, 4);
    QCOMPARE(read.ShowOriginRadius, 0);
    QCOMPARE(read.KeyZoomRatio, 1.33);
    // Zero becomes a tiny positive number, so the scale measurement stays above zero.
    QCOMPARE(read.xScaleMeasurement, 1e-12);
    QCOMPARE(read.AngleSystem, 7);
}

void TestPlaneOptionsStream::damagedBytesAreSurvived()
{
    // Every byte of a record in turn replaced by values that make lengths,
    // versions and counts absurd: reading must end, and what it takes stays
    // within bounds.
    const QByteArray record = toBytes(sampleOptions()) + streamed(Sentinel);
    // As the high byte of a length or count, 0xFF gives a huge unsigned or a negative signed
    // number, 0x7F a huge positive one, and 0x00 makes versions and small numbers vanish.
    for (const char damage : {char(0xFF), char(0x7F), char(0x00)}) {
        // The loop also runs over the sentinel, which lies behind the record.
        for (int i = 0; i < record.size(); ++i) {
            QByteArray bytes = record;
            bytes[i] = damage;
            UvoOptionPlane5 read;
            read.setDefaults(0, QStringLiteral("Plane"));
            QDataStream in(bytes);
            prepareRecordStream(in);
            in >> read;
            // Neither the stream status nor the other values are checked, since a damaged colour
            // or letter still makes a valid record. The bounds must hold both when the record is
            // taken and when it is refused and the defaults remain.
            QVERIFY(read.grid.PolarRays >= 0 && read.grid.PolarRays <= UvoGridOptions::MaxPolarRays);
            QVERIFY(read.x.AxisPipSize >= 0 && read.x.AxisPipSize <= 1000);
            QVERIFY(read.KeyZoomRatio >= 1.01 && read.KeyZoomRatio <= 10.0);
        }
    }
}

void TestPlaneOptionsStream::planeGeneration4()
{
    // Two more bytes follow the closing tag. The position check below wants them untouched, so the
    // reader must not read ahead.
    const QByteArray bytes = rawPlane4() + QByteArray("\x11\x22", 2);
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    QDataStream in(bytes);
    prepareRecordStream(in);
    QVERIFY(p.readOptionPlane4(in));
    QCOMPARE(in.device()->pos(), bytes.size() - 2);

    QCOMPARE(p.x.NotateEnd, QStringLiteral("t"));
    QCOMPARE(p.x.NotateMid, QStringLiteral("mid"));
    QVERIFY(p.x.NotateMidEqn);
    QCOMPARE(p.x.ScaleFont.family(), QStringLiteral("Arial"));
    QCOMPARE(p.x.ScaleFont.pointSize(), 12);
    QVERIFY(p.x.ScaleFont.bold());
    QCOMPARE(p.x.ScaleFontColor, QColor(0, 0, 255));
    QVERIFY(p.x.NotateEndFont.italic());
    QVERIFY(p.x.AutoMin);
    QVERIFY(!p.x.AutoMax);
    QCOMPARE(p.x.Max, QStringLiteral("12"));
    QCOMPARE(p.x.Minor, QStringLiteral("0.5"));
    QCOMPARE(p.x.AxisPipSize, 7);
    QCOMPARE(p.x.ArrowSize, 12);
    QCOMPARE(p.x.ArrowRatio, 2.75);
    QCOMPARE(p.x.ArrowType, 6);
    QCOMPARE(p.x.BreakWidth, 5);
    QCOMPARE(p.x.BreakHeight, 8);
    QCOMPARE(p.x.StandardGap, 3);
    QCOMPARE(p.x.ScaleGap, 7);
    QCOMPARE(p.x.AxisPen.style(), Qt::DotLine);
    QCOMPARE(p.x.AxisPen.widthPoints(), 1.5);
    QCOMPARE(p.x.MinorTickPen.color(), QColor(255, 0, 0));
    QVERIFY(p.x.ShowZero);
    QVERIFY(!p.x.LabelTickLocation);
    QVERIFY(p.x.Use24HourTime);
    // The axis versions decide the last two fields.
    QVERIFY(p.x.DetectAngleCues);
    QCOMPARE(p.x.NotateEndAlt, QStringLiteral("alt"));
    // Version 2 is the first with this flag, but it ends there. NotateEndAlt of y therefore keeps
    // "Im(z)" from setDefaults(), and the version 1 axis s keeps its default for the flag too.
    QVERIFY(p.y.DetectAngleCues);
    QCOMPARE(p.y.NotateEndAlt, QStringLiteral("Im(z)"));
    QVERIFY(!p.s.DetectAngleCues);
    QCOMPARE(p.s.Max, QStringLiteral("14"));

    QVERIFY(!p.grid.ShowGrid);
    QVERIFY(p.grid.ShowGridDots);
    QCOMPARE(p.grid.PolarRays, 12);
    QCOMPARE(p.grid.yGridMinorPen.color(), QColor(10, 11, 12));
    QCOMPARE(p.grid.MajorDot, 7);
    QCOMPARE(p.grid.MinorDotColor, QColor(1, 2, 3));
    QCOMPARE(p.grid.MinorDotSize, 4);
    QCOMPARE(p.grid.MajorDotSize, 10);

    QCOMPARE(p.ShowOriginStyle, 4);
    QCOMPARE(p.ShowOriginRadius, 6);
    QCOMPARE(p.ShowOriginPen.color(), QColor(0, 128, 0));
    QCOMPARE(p.StandardGap, 5);
    QCOMPARE(p.AngleSystem, 2);
    QCOMPARE(p.ScaleRestriction, 1);
    QCOMPARE(p.xScaleMeasurement, 500.0);
    QCOMPARE(p.yScaleMeasurement, 750.0);
    QVERIFY(p.RectBias);
    QCOMPARE(p.KeyZoomRatio, 1.5);
    QCOMPARE(p.BackgroundColor, QColor(250, 240, 230));
    QVERIFY(p.UseSupplementaryAxis);
    QCOMPARE(p.TriGraph_A, QStringLiteral("P"));
    QCOMPARE(p.TriGraph_C, QStringLiteral("R"));
}

void TestPlaneOptionsStream::planeGeneration4Refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("changed");
    // The closing tag is compared last, when all fields have already been stored; hence the record
    // counts as changed.
    QTest::newRow("wrong closing tag") << rawPlane4("/UvoOptionPlane3/") << true;
    QByteArray wrongTag = rawPlane4();
    // Offset 1 is the first character behind the length byte, so 1 + 14 is the last one: the tag
    // becomes UvoOptionPlane3. It fails before any field is read.
    wrongTag[1 + 14] = '3';
    QTest::newRow("wrong tag") << wrongTag << false;
    QByteArray versionZero = rawPlane4();
    // The version is a little-endian 16-bit number with the bytes 1, 0; clearing the low one makes
    // it 0.
    versionZero[16] = 0;
    QTest::newRow("version 0") << versionZero << false;
}

void TestPlaneOptionsStream::planeGeneration4Refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, changed);
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    QDataStream in(bytes);
    prepareRecordStream(in);
    // Unlike operator>>, this reader does not restore the record when it fails. A caller that
    // needs the old values after a refusal has to keep a copy.
    QVERIFY(!p.readOptionPlane4(in));
    // What was read before the failure stays in the record.
    QCOMPARE(p.x.Max == QStringLiteral("12"), changed);
}

void TestPlaneOptionsStream::axesGeneration2_data()
{
    QTest::addColumn<bool>("originHidden");
    QTest::addColumn<int>("originStyle");
    QTest::newRow("origin byte 0") << false << 1;
    QTest::newRow("origin byte 1") << true << 0;
}

void TestPlaneOptionsStream::axesGeneration2()
{
    QFETCH(bool, originHidden);
    const QByteArray bytes = rawAxes2(originHidden);
    UvoOptionPlane5 p;
    p.setDefaults(0, QStringLiteral("Plane"));
    // A marker in the axis that this layout lacks; it must still be there after reading.
    p.s.Max = QStringLiteral("77");
    QDataStream in(bytes);
    prepareRecordStream(in);
    QVERIFY(p.readOptionAxes2(in));
    // Reaching the end exactly shows that the unused fields in the middle were skipped with their
    // right lengths.
    QVERIFY(in.atEnd());
    QTEST(p.ShowOriginStyle, "originStyle");

    QCOMPARE(p.x.NotateEnd, QStringLiteral("u"));
    QCOMPARE(p.y.NotateEnd, QStringLiteral("v"));
    QCOMPARE(p.y.NotateMid, QStringLiteral("vertical"));
    // The fonts of x are shared with y.
    QCOMPARE(p.y.ScaleFontColor, QColor(255, 0, 0));
    QVERIFY(p.y.NotateEndFont.bold());
    QVERIFY(p.grid.UsePolarGrid);
    QCOMPARE(p.grid.PolarRays, 18);
    QCOMPARE(p.grid.MinorDot, 3);
    QCOMPARE(p.grid.MajorDotColor, QColor(6, 5, 4));
    QVERIFY(p.x.AutoMax);
    QVERIFY(!p.y.AutoMax);
    QVERIFY(p.y.AutoMin);
    QCOMPARE(p.x.Max, QStringLiteral("5"));
    QCOMPARE(p.y.Min, QStringLiteral("-6"));
    QVERIFY(!p.y.AutoMajor);
    QCOMPARE(p.y.Major, QStringLiteral("3"));
    QCOMPARE(p.y.Minor, QStringLiteral("1.5"));
    QCOMPARE(p.ShowOriginRadius, 8);
    QCOMPARE(p.ShowOriginPen.widthPoints(), 1.5);
    // These fields are stored once and have to arrive in both axes.
    for (const UvoAxisOptions *a : {&p.x, &p.y}) {
        QVERIFY(!a->ShowNegativeArrow);
        QVERIFY(!a->AllowBreakScale);
        QCOMPARE(a->BreakType, 2);
        QCOMPARE(a->BreakWidth, 5);
        QCOMPARE(a->BreakHeight, 6);
        QCOMPARE(a->TickStyle, 1);
        QCOMPARE(a->AxisPipSize, 7);
        QCOMPARE(a->ArrowSize, 9);
        QCOMPARE(a->ArrowRatio, 1.75);
        QCOMPARE(a->StandardGap, 4);
        QVERIFY(a->BlankUnderScale);
    }
    QVERIFY(p.x.LogScale);
    QVERIFY(!p.y.ShowAxis);
    QVERIFY(p.y.ShowTicks);
    QCOMPARE(p.AngleSystem, 1);
    QCOMPARE(p.x.AxisPen.style(), Qt::DashLine);
    QCOMPARE(p.y.AxisPen.color(), QColor(0, 0, 255));
    QCOMPARE(p.ScaleRestriction, 1);
    QVERIFY(p.RectBias);
    QCOMPARE(p.yScaleMeasurement, 900.0);
    QCOMPARE(p.KeyZoomRatio, 1.25);
    // That layout has no supplementary axis.
    QCOMPARE(p.s.Max, QStringLiteral("77"));

    UvoOptionPlane5 q;
    q.setDefaults(0, QStringLiteral("Plane"));
    // The wrong tag has the same length as the right one, so the refusal must come from comparing
    // its text.
    QDataStream wrongClosing(rawAxes2(originHidden, "/UvoOptionAxes3/"));
    prepareRecordStream(wrongClosing);
    QVERIFY(!q.readOptionAxes2(wrongClosing));
}

void TestPlaneOptionsStream::truncatedRawLayouts()
{
    const QByteArray plane4 = rawPlane4();
    const QByteArray axes2 = rawAxes2(false);
    // Even the record that lacks just the last letter of its closing tag has to be refused, and so
    // has an empty one.
    for (int n = 0; n < plane4.size(); ++n) {
        UvoOptionPlane5 p;
        p.setDefaults(0, QStringLiteral("Plane"));
        QDataStream in(plane4.left(n));
        prepareRecordStream(in);
        QVERIFY2(!p.readOptionPlane4(in), qPrintable(QString::number(n)));
        // A cut record may leave the options partly filled, but what was stored by then must
        // already be within bounds.
        QVERIFY(p.grid.PolarRays >= 0 && p.grid.PolarRays <= UvoGridOptions::MaxPolarRays);
    }
    for (int n = 0; n < axes2.size(); ++n) {
        UvoOptionPlane5 p;
        p.setDefaults(0, QStringLiteral("Plane"));
        QDataStream in(axes2.left(n));
        prepareRecordStream(in);
        QVERIFY2(!p.readOptionAxes2(in), qPrintable(QString::number(n)));
    }
}

UVO_TEST_MAIN(TestPlaneOptionsStream)
#include "tst_planeoptionsstream.moc"
