// Axis drawing, recorded on a paint device: ticks, numbers, exact multiples,
// degree signs, tick sides, line-only and number-free drawing, logarithmic
// decades, the 200-step bound, grid lines, the category label axis, and
// numbers whole on the page where an axis stands at its edge or ends near
// it, on two axes or three.
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "foundation/fontresolver.h"
#include "plane/axistext.h"
#include "plane/uvoaxis5.h"
#include "plane/uvolabelaxis2.h"
#include "planefixture.h"

namespace {

constexpr double AxisY = 300;

// Lays out a horizontal axis from x = 20 to x = 980 at AxisY and draws it
// on a recording device.
struct DrawnAxis
{
    explicit DrawnAxis(const UvoAxisOptions &record, bool noNumbers = false, bool lineOnly = false,
                       bool showZero = false, UvoAxis5 *useAxis = nullptr)
        : axis(useAxis ? useAxis : new UvoAxis5)
    {
        {
            QPainter layoutPainter(&device);
            UvoLayoutBoxes boxes;
            axis->layoutScale(UvoPoint(20, AxisY), UvoPoint(980, AxisY), &layoutPainter, record, &boxes);
        }
        axis->showZeroLabel = showZero;
        QPainter painter(&device);
        axis->drawScale(&painter, noNumbers, lineOnly);
    }

    // The value where the line starts, rounded to 6 decimals.
    double valueAt(const QLineF &line) const
    {
        return std::round(axis->pointToValue(line.x1(), line.y1()) * 1e6) / 1e6;
    }

    // Values of the ticks across the line of the given full length.
    QList<double> tickValues(double tickLength) const
    {
        QList<double> values;
        for (const RecordedLine &l : device.engine.lines) {
            const QLineF &line = l.line;
            if (qAbs(line.x1() - line.x2()) > 1e-6 || qAbs(line.length() - tickLength) > 1e-6)
                continue;
            values << valueAt(line);
        }
        std::sort(values.begin(), values.end());
        return values;
    }

    // The grid lines of the axis, drawn from a to b off each step with
    // grey minor and black major lines, on a device of their own.
    QList<RecordedLine> gridLines(UvoPoint a, UvoPoint b) const
    {
        RecordingDevice grid;
        QPainter painter(&grid);
        axis->drawGridLines(&painter, QPen(Qt::gray), QPen(Qt::black), a, b);
        painter.end();
        return grid.engine.lines;
    }

    QStringList texts() const { return device.textList(); }

    // The numbers of the scale as keystroke texts, in drawing order.
    QStringList numbers(bool noNumbers = false) const
    {
        QStringList list;
        for (const UvoScaleMark &mark : axis->scaleMarks(noNumbers))
            if (!mark.text.isEmpty())
                list << mark.text;
        return list;
    }

    RecordingDevice device;
    QScopedPointer<UvoAxis5> axis;
};

// The style drawScale writes an axis' numbers in.
UvoAxisTextStyle numberStyle(const UvoAxis5 &axis)
{
    UvoAxisTextStyle style;
    style.font = axis.options.ScaleFont;
    style.scale = axis.options.scaleFactor;
    style.equation = true;
    style.horizontalAlignment = axis.options.vertical ? (axis.options.numberSide ? 1 : 2) : 4;
    style.verticalAlignment = axis.options.vertical ? 128 : 32;
    return style;
}

// The box a number is drawn in: its measured size placed by its alignment
// at its anchor.
QRect numberBox(QPainter *painter, const UvoAxis5 &axis, const UvoScaleMark &mark)
{
    const UvoAxisTextStyle style = numberStyle(axis);
    const QSize size = axisText(painter, mark.text, style);
    int left = int(mark.anchor.x);
    if (style.horizontalAlignment == 2)
        left -= size.width();
    else if (style.horizontalAlignment == 4)
        left -= size.width() / 2;
    const int top = style.verticalAlignment == 128 ? int(mark.anchor.y) - size.height() / 2 : int(mark.anchor.y);
    return QRect(QPoint(left, top), size);
}

// A number and its box, for a message.
QString boxText(const QString &text, const QRect &box)
{
    return QStringLiteral("%1 in (%2, %3) %4 by %5").arg(text).arg(box.left()).arg(box.top()).arg(box.width()).arg(
        box.height());
}

// Where the ink of a number drawn alone begins, in columns from its anchor.
int inkStartFromAnchor(const UvoAxis5 &axis, const QString &text)
{
    QImage alone(1200, 300, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::white);
    const QPointF at(600, 150);
    {
        QPainter painter(&alone);
        axisText(&painter, text, numberStyle(axis), &at);
    }
    for (int x = 0; x < alone.width(); ++x)
        for (int y = 0; y < alone.height(); ++y)
            if (alone.pixel(x, y) != qRgb(255, 255, 255))
                return x - 600;
    return 0;
}

// Runs the body in the named locale and sets the old one back.
struct LocaleFor
{
    explicit LocaleFor(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleFor() { QLocale::setDefault(before); }
    const QLocale before;
};

} // namespace

class TestAxisDrawing : public QObject
{
    Q_OBJECT

private slots:
    void ticksAndNumbers_data();
    void ticksAndNumbers();
    void noNumberPastTheEnd_data();
    void noNumberPastTheEnd();
    void exactMultiplesOfPi();
    void stepsAsTheyAreWritten_data();
    void stepsAsTheyAreWritten();
    void degreeScaleNumbersEndInDegreeSign();
    void numbersBelowHorizontalAxis();
    void zeroLabelMovedAside();
    void tickSide_data();
    void tickSide();
    void lineOnlyDrawsThinLine();
    void notationsPlainOrTypeset();
    void noNumbersKeepsTicksAndArrows();
    void logarithmicDecades();
    void atMost200Ticks();
    void zeroMajorStepEnds();
    void gridLines();
    void gridLinesStopAtTheirBound();
    void labelModes_data();
    void labelModes();
    void labelTicks_data();
    void labelTicks();
    void labelAxisIgnoresNoNumbers();
    void labelGridLines();
    void numbersStayOnThePage_data();
    void numbersStayOnThePage();
    void numberRoomFollowsTheDevice();
    void supplementaryAxisMovesWithTheYAxis_data();
    void supplementaryAxisMovesWithTheYAxis();
};

void TestAxisDrawing::ticksAndNumbers_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QList<double>>("minor");
    QTest::addColumn<QList<double>>("major");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("-2..2") << "-2" << "2" << QList<double>{-1.5, -0.5, 0.5, 1.5}
                           << QList<double>{-2, -1, 0, 1, 2} << QStringList{"-2", "-1", "1", "2"};
    // An end at 0: no major tick at 0.
    QTest::newRow("0..4") << "0" << "4" << QList<double>{0.5, 1.5, 2.5, 3.5} << QList<double>{1, 2, 3, 4}
                          << QStringList{"1", "2", "3", "4"};
    // A broken negative range keeps its last step (-8) and nothing below -10.
    QTest::newRow("-10..-8") << "-10" << "-8" << QList<double>{-9.5, -8.5} << QList<double>{-10, -9, -8}
                             << QStringList{"-10", "-9", "-8"};
}

void TestAxisDrawing::ticksAndNumbers()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    UvoAxisOptions record = axisRecord(min, max, QStringLiteral("1"), QStringLiteral("0.5"));
    record.BreakType = 3; // no break mark, whose cross stroke looks like a tick
    DrawnAxis drawn(record);
    const int tick = drawn.axis->tickLength;
    QTEST(drawn.tickValues(tick), "minor");
    QTEST(drawn.tickValues(2 * tick), "major");
    QTEST(drawn.numbers(), "numbers");
}

// However small the step beside the numbers' size, the numbers end at the
// scale's end: one a step past it stood in the room for the arrow, and on a
// page whose end it passed it was moved onto the last number.
void TestAxisDrawing::noNumberPastTheEnd_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("1349.999..1350.001") << "1349.999" << "1350.001" << "0.0005"
                                        << QStringList{"1349.999", "1349.9995", "1350", "1350.0005", "1350.001"};
    QTest::newRow("-1350.001..-1349.999") << "-1350.001" << "-1349.999" << "0.0005"
                                          << QStringList{"-1350.001", "-1350.0005", "-1350", "-1349.9995", "-1349.999"};
    QTest::newRow("999999.99..1000000.01") << "999999.99" << "1000000.01" << "0.01"
                                           << QStringList{"999999.99", "1000000", "1000000.01"};
    QTest::newRow("2..3") << "2" << "3" << "0.5" << QStringList{"2", "2.5", "3"};
}

void TestAxisDrawing::noNumberPastTheEnd()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, step);
    for (const bool arrows : {false, true}) {
        UvoAxisOptions record = axisRecord(min, max, step, step);
        record.ExpandScaleForArrows = arrows;
        DrawnAxis drawn(record);
        QTEST(drawn.numbers(), "numbers");
    }
}

void TestAxisDrawing::exactMultiplesOfPi()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("2pi"));
    record.AutoMajor = false;
    record.Major = QStringLiteral("pi/2");
    DrawnAxis drawn(record);
    QCOMPARE(drawn.numbers(), QStringList({"pi/2", "pi", "3pi/2", "2pi"}));
}

// A fixed major step the Scales page takes is read as it is written and
// numbers its ticks: "+1", "PI/2" and "0,5" drew no numbers, "PI/2" no
// ticks either; the numbers follow the locale. In English, German and
// Swedish.
void TestAxisDrawing::stepsAsTheyAreWritten_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<double>>("major");
    QTest::addColumn<QStringList>("numbers"); // with '.' and '-'
    const double pi = 3.141592653589793;
    for (const char *locale : {"en_US", "de_DE", "sv_SE"}) {
        QTest::addRow("+1 %s", locale) << locale << "4" << "+1" << QList<double>{1, 2, 3, 4}
                                       << QStringList{"1", "2", "3", "4"};
        QTest::addRow("PI/2 %s", locale) << locale << "2pi" << "PI/2"
                                         << QList<double>{std::round(pi / 2 * 1e6) / 1e6, std::round(pi * 1e6) / 1e6,
                                                          std::round(3 * pi / 2 * 1e6) / 1e6,
                                                          std::round(2 * pi * 1e6) / 1e6}
                                         << QStringList{"pi/2", "pi", "3pi/2", "2pi"};
        QTest::addRow("0,5 %s", locale) << locale << "2" << "0,5" << QList<double>{0.5, 1, 1.5, 2}
                                        << QStringList{"0.5", "1", "1.5", "2"};
        QTest::addRow("2 pi %s", locale) << locale << "8pi" << "2 pi"
                                         << QList<double>{std::round(2 * pi * 1e6) / 1e6, std::round(4 * pi * 1e6) / 1e6,
                                                          std::round(6 * pi * 1e6) / 1e6,
                                                          std::round(8 * pi * 1e6) / 1e6}
                                         << QStringList{"2pi", "4pi", "6pi", "8pi"};
        QTest::addRow("0.25 %s", locale) << locale << "1" << "0.25" << QList<double>{0.25, 0.5, 0.75, 1}
                                         << QStringList{"0.25", "0.5", "0.75", "1"};
    }
}

void TestAxisDrawing::stepsAsTheyAreWritten()
{
    QFETCH(QString, locale);
    QFETCH(QString, max);
    QFETCH(QString, step);
    QFETCH(QList<double>, major);
    QFETCH(QStringList, numbers);
    QLocale::setDefault(QLocale(locale));
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), max, step, step);
    record.BreakType = 3;
    DrawnAxis drawn(record);
    const QList<double> ticks = drawn.tickValues(2 * drawn.axis->tickLength);
    const QStringList shown = drawn.numbers();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(ticks, major);
    // The numbers as the locale writes them.
    const QLocale in(locale);
    for (QString &n : numbers)
        n.replace(QLatin1Char('.'), in.decimalPoint());
    QCOMPARE(shown, numbers);
}

void TestAxisDrawing::degreeScaleNumbersEndInDegreeSign()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("360"));
    record.DetectAngleCues = true;
    DrawnAxis drawn(record);
    const QStringList numbers = drawn.numbers();
    QCOMPARE(numbers.size(), 6); // 60 .. 360
    for (const QString &n : numbers)
        QVERIFY2(n.endsWith(QChar(96)), qPrintable(n)); // shown as a degree sign
    QCOMPARE(numbers.first(), QStringLiteral("60`"));
    // What reaches the painter is the degree sign.
    QCOMPARE(drawn.device.textList().join(QString()).count(QChar(0x00B0)), 6);

    // A Major step typed with a degree sign gives the same numbers, each
    // with one sign: the sums that make them keep the step's sign, which
    // the axis leaves to its own.
    for (const QString &step : {QStringLiteral("60\u00b0"), QStringLiteral("60`")}) {
        UvoAxisOptions typed = record;
        typed.AutoMajor = false;
        typed.Major = step;
        DrawnAxis withSign(typed);
        QCOMPARE(withSign.numbers(), numbers);
        QCOMPARE(withSign.device.textList().join(QString()).count(QChar(0x00B0)), 6);
    }
    // On a plain scale a step with a degree sign writes plain numbers.
    UvoAxisOptions plain = axisRecord(QStringLiteral("0"), QStringLiteral("100"));
    plain.AutoMajor = false;
    plain.Major = QStringLiteral("20\u00b0");
    DrawnAxis plainDrawn(plain);
    QCOMPARE(plainDrawn.numbers(), (QStringList{"20", "40", "60", "80", "100"}));
}

void TestAxisDrawing::numbersBelowHorizontalAxis()
{
    DrawnAxis drawn(axisRecord(QStringLiteral("-10"), QStringLiteral("10")));
    const UvoAxis5 &axis = *drawn.axis;
    const QList<UvoScaleMark> marks = axis.scaleMarks(false);
    QCOMPARE(marks.size(), 5);
    for (const UvoScaleMark &mark : marks) {
        // Anchored below the tick, scaleGap beyond its end, centred on it.
        QCOMPARE(mark.anchor.x, double(int(mark.point.x)));
        QCOMPARE(mark.anchor.y, AxisY + axis.tickLength + axis.scaleGap);
    }
    for (const RecordedText &t : drawn.device.engine.texts) {
        if (t.text == QLatin1String("x"))
            continue;
        QVERIFY2(t.at.y() > AxisY + axis.tickLength, qPrintable(t.text));
    }
}

void TestAxisDrawing::zeroLabelMovedAside()
{
    UvoAxis5 *axis = new UvoAxis5;
    axis->shiftZeroLabel = true;
    DrawnAxis drawn(axisRecord(QStringLiteral("-10"), QStringLiteral("10")), false, false, true, axis);
    const double zeroX = drawn.axis->valueToPoint(0).x;
    bool found = false;
    for (const RecordedText &t : drawn.device.engine.texts) {
        if (t.text == QLatin1String("0")) {
            found = true;
            QVERIFY(t.at.x() < zeroX - 1); // left of the origin, not centred on it
        }
    }
    QVERIFY(found);
}

void TestAxisDrawing::tickSide_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");
    QTest::newRow("crossing") << 0 << true << true;
    QTest::newRow("label side only") << 1 << true << false;
    QTest::newRow("other side only") << 2 << false << true;
}

void TestAxisDrawing::tickSide()
{
    QFETCH(int, style);
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    record.TickStyle = style;
    record.ShowAxis = false;
    DrawnAxis drawn(record);
    bool below = false, above = false;
    for (const RecordedLine &l : drawn.device.engine.lines) {
        below = below || qMax(l.line.y1(), l.line.y2()) > AxisY + 0.5;
        above = above || qMin(l.line.y1(), l.line.y2()) < AxisY - 0.5;
    }
    QTEST(below, "below");
    QTEST(above, "above");
}

void TestAxisDrawing::lineOnlyDrawsThinLine()
{
    DrawnAxis drawn(axisRecord(QStringLiteral("-10"), QStringLiteral("10")), false, true);
    QCOMPARE(drawn.device.engine.lines.size(), 1);
    QCOMPARE(drawn.device.engine.lines.first().pen.color(), QColor(QStringLiteral("snow")));
    QVERIFY(drawn.texts().isEmpty());
    QCOMPARE(drawn.device.engine.polygonCount() + drawn.device.engine.paths, 0); // no arrows
}

void TestAxisDrawing::notationsPlainOrTypeset()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    record.NotateEnd = QStringLiteral("th");
    record.NotateMid = QStringLiteral("angle 90`");
    DrawnAxis plain(record);
    QVERIFY(plain.texts().contains(QStringLiteral("th")));
    QVERIFY(plain.texts().contains(QString("angle 90") + QChar(0x00B0)));
    // As an equation the end notation is typeset: "th" is the Greek theta.
    record.NotateEndEqn = true;
    DrawnAxis typeset(record);
    QVERIFY(!typeset.texts().contains(QStringLiteral("th")));
    QVERIFY(typeset.texts().join(QString()).contains(QChar(0x03B8)));
    // The notation takes its room at the end of the line either way.
    QCOMPARE(typeset.axis->lineEnd.x, 980.0 - record.StandardGap - typeset.axis->endNotationSize.width());
}

void TestAxisDrawing::noNumbersKeepsTicksAndArrows()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    DrawnAxis plain(record, true);
    QVERIFY(plain.texts().isEmpty());
    QVERIFY(plain.tickValues(2 * plain.axis->tickLength).size() > 3);
    DrawnAxis full(record);
    QVERIFY(!full.texts().isEmpty());
    // The same lines either way (arrows included).
    QCOMPARE(plain.device.engine.lines.size(), full.device.engine.lines.size());
    QCOMPARE(plain.device.engine.polygonCount() + plain.device.engine.paths,
             full.device.engine.polygonCount() + full.device.engine.paths);
}

void TestAxisDrawing::logarithmicDecades()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("1"), QStringLiteral("1000"));
    record.LogScale = true;
    DrawnAxis drawn(record);
    QCOMPARE(drawn.numbers(), QStringList({"10", "100", "1000"}));
    const QList<double> decades = drawn.tickValues(2 * drawn.axis->tickLength);
    QCOMPARE(decades.size(), 4); // 1, 10, 100, 1000
    QVERIFY(qAbs(decades.at(3) - 1000) < 1e-3);
    for (const RecordedText &t : drawn.device.engine.texts)
        QVERIFY(t.at.y() > AxisY);
}

void TestAxisDrawing::atMost200Ticks()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1000"),
                                        QStringLiteral("1"));
    DrawnAxis drawn(record);
    QCOMPARE(drawn.tickValues(drawn.axis->tickLength).size(), 200);
    QCOMPARE(drawn.tickValues(drawn.axis->tickLength).last(), 200.0);

    // Many major steps: at most 200 steps, the first at 0 (without a number).
    record.Major = QStringLiteral("1");
    DrawnAxis numbers(record);
    const QStringList texts = numbers.numbers();
    QCOMPARE(texts.size(), 199);
    QCOMPARE(texts.last(), QStringLiteral("199"));
}

void TestAxisDrawing::zeroMajorStepEnds()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("-10"), QStringLiteral("10"));
    record.AutoMajor = false;
    record.Major = QStringLiteral("0");
    DrawnAxis drawn(record);
    QVERIFY(drawn.tickValues(2 * drawn.axis->tickLength).isEmpty());
    QCOMPARE(drawn.tickValues(drawn.axis->tickLength).size(), 21); // every minor step, ends included
    // Without major lines every minor line is drawn (0 lies on the axis).
    QCOMPARE(drawn.gridLines(UvoPoint(0, -100), UvoPoint(0, 100)).size(), 20);
}

void TestAxisDrawing::gridLines()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("1"),
                                        QStringLiteral("0.5"));
    DrawnAxis drawn(record);
    QList<double> minor, major;
    for (const RecordedLine &l : drawn.gridLines(UvoPoint(0, -100), UvoPoint(0, 50))) {
        QCOMPARE(l.line.y1(), AxisY - 100);
        QCOMPARE(l.line.y2(), AxisY + 50);
        (l.pen.color() == QColor(Qt::gray) ? minor : major) << drawn.valueAt(l.line);
    }
    QCOMPARE(minor, QList<double>({-1.5, -0.5, 0.5, 1.5}));
    QCOMPARE(major, QList<double>({-2, -1, 0, 1, 2}));

    // A fixed minor step of 0 draws no minor lines.
    record.Minor = QStringLiteral("0");
    DrawnAxis noMinor(record);
    for (const RecordedLine &l : noMinor.gridLines(UvoPoint(0, -100), UvoPoint(0, 50)))
        QCOMPARE(l.pen.color(), QColor(Qt::black));
}

void TestAxisDrawing::gridLinesStopAtTheirBound()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("0.001"),
                                        QStringLiteral("0.0001"));
    DrawnAxis drawn(record);
    QVERIFY(drawn.gridLines(UvoPoint(0, -100), UvoPoint(0, 50)).size() <= 2 * UvoAxis5::MaxGridLines);
}

void TestAxisDrawing::labelModes_data()
{
    QTest::addColumn<double>("slotPerWidth"); // slot spacing / widest label
    QTest::addColumn<int>("mode");
    QTest::newRow("upright") << 2.0 << 0;
    QTest::newRow("turned -60") << 0.7 << 1;
    QTest::newRow("turned 270") << 0.2 << 2;
}

void TestAxisDrawing::labelModes()
{
    QFETCH(double, slotPerWidth);
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("3"));
    record.labels = QStringList{QStringLiteral("Apples"), QStringLiteral("Pears"), QStringLiteral("Plums")};
    RecordingDevice device;
    QPainter painter(&device);
    UvoLabelAxis2 probe;
    probe.options.ScaleFont = record.ScaleFont;
    probe.labelTexts = record.labels;
    const int widest = probe.maxLabelSize(&painter).width();
    QVERIFY(widest > 0);
    // The notation and gap take room at the end; leave it outside the slots.
    record.NotateEnd.clear();
    record.StandardGap = 0;
    const double length = 3 * widest * slotPerWidth;
    UvoLabelAxis2 axis;
    UvoLayoutBoxes boxes;
    const int band = axis.layoutScale(UvoPoint(20, AxisY), UvoPoint(20 + length, AxisY), &painter, record, &boxes);
    QTEST(axis.labelMode, "mode");
    QCOMPARE(axis.scaleMax, 3.0);
    if (axis.labelMode == 1)
        QCOMPARE(band, int(widest * 0.94 + record.AxisPipSize + record.StandardGap));
    axis.drawScale(&painter, false, false);
    QStringList drawn = device.textList();
    QCOMPARE(drawn, record.labels);
    const QList<RecordedText> &texts = device.engine.texts;
    if (axis.labelMode == 0) {
        // Upright, centred under each slot.
        const QFontMetricsF metrics(UvoFontResolver::installedFont(record.ScaleFont), &device);
        for (int i = 0; i < 3; ++i) {
            const double centre = texts.at(i).at.x() + metrics.horizontalAdvance(texts.at(i).text) / 2;
            QVERIFY(qAbs(centre - axis.valueToPoint(i + 0.5).x) < 2);
            QVERIFY(texts.at(i).at.y() > AxisY);
            QVERIFY(texts.at(i).transform.isIdentity() || !texts.at(i).transform.isRotating());
        }
    } else {
        QVERIFY(texts.first().transform.isRotating());
    }
}

void TestAxisDrawing::labelTicks_data()
{
    QTest::addColumn<bool>("atTicks");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("between labels") << false << QList<double>{1, 2, 3};
    QTest::newRow("under labels") << true << QList<double>{0.5, 1.5, 2.5, 3.5};
}

void TestAxisDrawing::labelTicks()
{
    QFETCH(bool, atTicks);
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("4"));
    record.labels = QStringList{"A", "B", "C", "D"};
    record.LabelTickLocation = atTicks;
    record.ShowPositiveArrow = false; // no end tick
    DrawnAxis drawn(record, false, false, false, new UvoLabelAxis2);
    QTEST(drawn.tickValues(drawn.axis->tickLength), "ticks");
    QCOMPARE(drawn.texts(), QStringList({"A", "B", "C", "D", "x"}));
}

void TestAxisDrawing::labelAxisIgnoresNoNumbers()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("0"), QStringLiteral("2"));
    record.labels = QStringList{"Red", "Blue"};
    DrawnAxis drawn(record, true, false, false, new UvoLabelAxis2);
    QCOMPARE(drawn.texts(), QStringList({"Red", "Blue", "x"}));
    // The end tick at n stands in for the arrow.
    QVERIFY(drawn.tickValues(2 * drawn.axis->tickLength).contains(2.0));
}

void TestAxisDrawing::labelGridLines()
{
    UvoAxisOptions record =
        axisRecord(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"));
    record.labels = QStringList{"A", "B", "C"};
    record.LabelTickLocation = true;
    DrawnAxis drawn(record, false, false, false, new UvoLabelAxis2);
    QList<double> values;
    for (const RecordedLine &l : drawn.gridLines(UvoPoint(0, -100), UvoPoint(0, 0)))
        values << drawn.valueAt(l.line);
    std::sort(values.begin(), values.end());
    // Through the slot centres, none at 0 and none beyond the last slot.
    QCOMPARE(values, QList<double>({0.5, 1.5, 2.5}));
}

// Views whose x range starts at 0 or leaves it out stand the y axis at the
// page's left edge (and the x axis at the top or the bottom): the room kept
// beside the line is that
// of the widest number drawn, with its sign, decimals, degree sign, time
// display and decimal comma, so that every number is on the page whole.
// The numbers between the ends of a scale are the widest here ("-109.5"
// beside "-111", "-109" and the step 0.5).
void TestAxisDrawing::numbersStayOnThePage_data()
{
    QTest::addColumn<int>("unit"); // the plane's angle system: 0 degrees, 1 radians, 2 gradians
    QTest::addColumn<bool>("swedish");
    QTest::addColumn<QStringList>("view"); // x min, x max, y min, y max
    QTest::addColumn<int>("yKind");        // 0 plain, 1 as clock times, 2 logarithmic
    QTest::addColumn<QString>("widest");   // a number the axes draw that must be whole
    // 0 room for arrows, 1 none, 2 none and no end notations or room for
    // them, 3 none and equal scales kept in the rectangle (the x axis' range
    // widened to the y axis' unit)
    QTest::addColumn<int>("ends");

    const QStringList below{"0", "10", "-111", "-109"};
    const QStringList above{"0", "10", "1000", "1002"};
    const QStringList turn{"179", "181", "178", "181"};
    const QStringList turnInDegrees{"179", "181", "178", "181`"};
    for (int unit : {0, 1, 2}) {
        const QString u = unit == 0 ? "degrees" : unit == 1 ? "radians" : "gradians";
        QTest::addRow("%s, y -111..-109", qPrintable(u)) << unit << false << below << 0 << "-109.5" << 0;
        QTest::addRow("%s, y 1000..1002", qPrintable(u)) << unit << false << above << 0 << "1001.5" << 0;
        QTest::addRow("%s, y 178..181", qPrintable(u)) << unit << false << turn << 0 << "180.5" << 0;
        // Swedish numbers carry a decimal comma and the minus sign U+2212.
        QTest::addRow("%s, Swedish, y 1000..1002", qPrintable(u)) << unit << true << above << 0 << "1001,5" << 0;
        QTest::addRow("%s, Swedish, y -111..-109", qPrintable(u)) << unit << true << below << 0
                                                                 << "\u2212" "109,5" << 0;
    }
    // 0 barely in view: the y axis stands just inside the left edge, and
    // the x axis just above the bottom, where the plane keeps no band for
    // their numbers; the start of the other axis moves in for them.
    const QStringList barelyLeft{"-0.1", "10", "-1002", "-1000"};
    const QStringList barelyBelow{"0", "10", "-0.1", "10"};
    for (int unit : {0, 1, 2}) {
        const QString u = unit == 0 ? "degrees" : unit == 1 ? "radians" : "gradians";
        QTest::addRow("%s, x -0.1..10, y -1002..-1000", qPrintable(u)) << unit << false << barelyLeft << 0
                                                                      << "-1001.5" << 0;
        QTest::addRow("%s, Swedish, x -0.1..10, y -1002..-1000", qPrintable(u))
            << unit << true << barelyLeft << 0 << "\u2212" "1001,5" << 0;
        QTest::addRow("%s, Swedish, y -0.1..10", qPrintable(u)) << unit << true << barelyBelow << 0 << "10" << 0;
    }
    // A degree sign after "180" that the texts of the ends and the step
    // leave out.
    QTest::newRow("degree signs, y 178..181") << 0 << false << turnInDegrees << 0 << "180`" << 0;
    QTest::newRow("degree signs, Swedish") << 0 << true << turnInDegrees << 0 << "180`" << 0;
    // Numbers with a degree sign stand taller than the texts measured for
    // the band of an x axis at the bottom.
    QTest::newRow("degree signs below, x 0..360") << 0 << false << QStringList{"0", "360`", "0", "1"} << 0 << "1" << 0;
    QTest::newRow("clock times, y 10..10.5") << 1 << false << QStringList{"0", "10", "10", "10.5"} << 1
                                            << "10:12 am" << 0;
    QTest::newRow("decades, y 0.001..1000") << 1 << false << QStringList{"0", "10", "0.001", "1000"} << 2
                                            << "0.01" << 0;
    QTest::newRow("decades, y -900..-0.001") << 1 << false << QStringList{"0", "10", "-900", "-0.001"} << 2
                                             << "-0.01" << 0;
    QTest::newRow("decades, y -900..900") << 1 << true << QStringList{"0", "10", "-900", "900"} << 2 << "-100" << 0;
    // Without the room for the arrows an axis ends the standard gap inside
    // the page, and the numbers at its ends, centred there, reach past the
    // edge ("-10" read "10"): they stand just inside the page instead. The
    // end notations keep the right and the top end in unless they are
    // cleared with the gap before them. (Whole multiples of the step keep their keystroke minus in
    // Swedish too; the number shows it as U+2212.)
    const QStringList standard{"-10", "10", "-10", "10"};
    const QStringList wide{"-100000", "100000", "-100000", "100000"};
    for (int unit : {0, 1, 2}) {
        const QString u = unit == 0 ? "degrees" : unit == 1 ? "radians" : "gradians";
        QTest::addRow("%s, no arrows, x and y -10..10", qPrintable(u)) << unit << false << standard << 0 << "-10"
                                                                     << 1;
        QTest::addRow("%s, no arrows, Swedish", qPrintable(u))
            << unit << true << standard << 0 << "-10" << 1;
        QTest::addRow("%s, no arrows or end notations", qPrintable(u)) << unit << false << standard << 0 << "10"
                                                                      << 2;
    }
    QTest::newRow("no arrows, right end, x -100000..100000") << 1 << false << wide << 0 << "100000" << 1;
    QTest::newRow("no arrows, Swedish, -100000..100000") << 1 << true << wide << 0 << "-100000" << 2;
    QTest::newRow("no arrows, degree signs, x -360..360") << 0 << false
                                                          << QStringList{"-360", "360`", "-10", "10"} << 0
                                                          << "-360`" << 2;
    QTest::newRow("no arrows, degree signs, Swedish") << 0 << true << QStringList{"-360", "360`", "-10", "10"}
                                                      << 0 << "-360`" << 1;
    QTest::newRow("no arrows, clock times, y 10..10.5") << 1 << false << QStringList{"-10", "10", "10", "10.5"}
                                                        << 1 << "10:30 am" << 2;
    QTest::newRow("no arrows, equal scales") << 1 << false << QStringList{"-10", "10", "-10", "10"} << 0 << "-10"
                                             << 3;
    QTest::newRow("no arrows, decades, y 0.001..1000") << 1 << false << QStringList{"-10", "10", "0.001", "1000"}
                                                       << 2 << "1000" << 2;
}

void TestAxisDrawing::numbersStayOnThePage()
{
    QFETCH(int, unit);
    QFETCH(bool, swedish);
    QFETCH(QStringList, view);
    QFETCH(int, yKind);
    QFETCH(QString, widest);
    QFETCH(int, ends);
    LocaleFor locale(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale(QLocale::English));

    UvoOptionPlane5 options = defaultPlaneOptions();
    options.AngleSystem = unit;
    options.x.Min = view[0];
    options.x.Max = view[1];
    options.y.Min = view[2];
    options.y.Max = view[3];
    options.x.AutoMin = options.x.AutoMax = options.y.AutoMin = options.y.AutoMax = false;
    if (yKind == 1)
        options.y.ShowAsTime = true;
    options.y.LogScale = yKind == 2;
    if (ends == 3) {
        options.ScaleRestriction = 1;
        options.RectBias = true;
    }
    for (UvoAxisOptions *axis : {&options.x, &options.y}) {
        axis->ExpandScaleForArrows = ends == 0;
        if (ends == 2) {
            axis->NotateEnd.clear();
            axis->StandardGap = 0;
        }
    }
    LaidOutPlane page(options, QSize(480, 360));
    page.drawAll();
    const QRect pageRect = page.image.rect();
    const UvoAxis5 &y = *page.plane.yAxis;
    QCOMPARE(int(y.lineStart.x), int(y.lineEnd.x));
    const bool yAtLeft = y.lineStart.x < 120;
    QVERIFY2(yAtLeft || ends != 0, "the y axis stands at the left edge");
    if (ends == 1 || ends == 2) {
        // The numbers move, not the plot: the x axis starts the standard
        // gap inside the page, and so does the y axis where its range
        // reaches below 0.
        const int g = options.StandardGap;
        QCOMPARE(page.plane.leftEdge(), g);
        if (view[2].toDouble() < 0)
            QCOMPARE(page.plane.bottomEdge(), pageRect.bottom() - g);
    }

    QPainter measuring(&page.image);
    QStringList drawn, outside;
    for (const UvoAxis5 *axis : {page.plane.xAxis, page.plane.yAxis}) {
        for (const UvoScaleMark &mark : axis->scaleMarks(false)) {
            if (mark.text.isEmpty())
                continue;
            const QRect box = numberBox(&measuring, *axis, mark);
            if (!pageRect.contains(box))
                outside << boxText(mark.text, box);
            drawn << mark.text;
            if (axis != page.plane.yAxis || !yAtLeft)
                continue;
            // The page's ink in the number's rows, left of its ticks, begins
            // where the number's own ink begins: inside the page, not cut.
            const int expectedFirst = int(mark.anchor.x) + inkStartFromAnchor(*axis, mark.text);
            int inkFirst = -1;
            for (int x = 0; x <= int(mark.anchor.x) && inkFirst < 0; ++x)
                for (int row = box.top() + 1; row < box.bottom() && inkFirst < 0; ++row)
                    if (row >= 0 && row < pageRect.height() && page.image.pixel(x, row) != qRgb(255, 255, 255))
                        inkFirst = x;
            QVERIFY2(expectedFirst >= 0 && inkFirst == expectedFirst,
                     qPrintable(QStringLiteral("%1: ink from column %2, its own from %3")
                                    .arg(mark.text)
                                    .arg(inkFirst)
                                    .arg(expectedFirst)));
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
    QVERIFY2(drawn.contains(widest), qPrintable(drawn.join(QLatin1String(" "))));
}

// The sizes of the numbers are remembered by device: the same axis laid out
// for a device of three times the resolution keeps about three times the
// room for its widest number, and the screen's room again after it.
void TestAxisDrawing::numberRoomFollowsTheDevice()
{
    UvoAxisOptions record = axisRecord(QStringLiteral("-111"), QStringLiteral("-109"));
    record.AxisType = 0;
    auto widest = [&](int dpi) {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        QPainter painter(&image);
        UvoAxis5 axis;
        UvoLayoutBoxes boxes;
        axis.layoutScale(UvoPoint(200, 380), UvoPoint(200, 20), &painter, record, &boxes);
        return axis.widestNumberWidth;
    };
    const int screen = widest(96);
    const int fine = widest(288);
    QVERIFY2(screen > 0 && fine > 2 * screen, qPrintable(QStringLiteral("%1 and %2").arg(screen).arg(fine)));
    QCOMPARE(widest(96), screen);
}

// A plane with three axes where 0 is barely in view on the y axis, with no
// room kept for arrows: the y axis' bottom end moves up for the x axis'
// numbers, and the supplementary axis over the same range moves with it,
// its values level with the y axis' ones. Every number stays on the page,
// those the supplementary axis writes on its right too.
void TestAxisDrawing::supplementaryAxisMovesWithTheYAxis_data()
{
    QTest::addColumn<bool>("swedish");
    QTest::addColumn<QString>("sMax");
    QTest::addColumn<bool>("sNotation"); // the supplementary axis keeps its end notation
    QTest::addColumn<QString>("xMin");
    QTest::newRow("English") << false << "10" << true << "0";
    QTest::newRow("Swedish") << true << "10" << true << "0";
    QTest::newRow("English, wide numbers") << false << "100000" << true << "0";
    // Its top number then stands at its end, centred on the page's top gap.
    QTest::newRow("Swedish, no end notation") << true << "100000" << false << "0";
    // With the x range reaching below 0 the plane keeps no band at the
    // right for the numbers the supplementary axis writes on its right
    // ("100000" read "10"): the x axis' end moves in for them.
    QTest::newRow("English, x -10..10") << false << "10" << true << "-10";
    QTest::newRow("Swedish, x -10..10, wide numbers") << true << "100000" << true << "-10";
}

void TestAxisDrawing::supplementaryAxisMovesWithTheYAxis()
{
    QFETCH(bool, swedish);
    QFETCH(QString, sMax);
    QFETCH(bool, sNotation);
    QFETCH(QString, xMin);
    LocaleFor locale(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale(QLocale::English));

    UvoOptionPlane5 options;
    options.setDefaults(5, QStringLiteral("Plane"));
    options.x.Min = xMin;
    options.x.Max = QStringLiteral("10");
    options.y.Min = options.s.Min = QStringLiteral("-0.1");
    options.y.Max = QStringLiteral("10");
    options.s.Max = sMax;
    if (!sNotation) {
        options.s.NotateEnd.clear();
        options.s.StandardGap = 0;
    }
    for (UvoAxisOptions *axis : {&options.x, &options.y, &options.s}) {
        axis->AutoMin = axis->AutoMax = false;
        axis->ExpandScaleForArrows = false;
    }
    LaidOutPlane page(options, QSize(480, 360));
    page.drawAll();
    const UvoAxis5 &y = *page.plane.yAxis;
    const UvoAxis5 &s = *page.plane.sAxis;
    const int bottom = page.image.rect().bottom();
    QVERIFY2(y.lineStart.y < bottom - options.StandardGap, "the y axis makes room for the x axis' numbers");
    QCOMPARE(s.lineStart.y, y.lineStart.y);
    QCOMPARE(s.valueToPoint(-0.1).y, y.valueToPoint(-0.1).y);
    QVERIFY(s.lineStart.x > y.lineStart.x + 100);

    QPainter measuring(&page.image);
    QStringList drawn, outside;
    for (const UvoAxis5 *axis : {page.plane.xAxis, page.plane.yAxis, page.plane.sAxis}) {
        for (const UvoScaleMark &mark : axis->scaleMarks(false)) {
            if (mark.text.isEmpty())
                continue;
            drawn << mark.text;
            const QRect box = numberBox(&measuring, *axis, mark);
            if (!page.image.rect().contains(box))
                outside << boxText(mark.text, box);
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
    QVERIFY2(drawn.contains(sMax), qPrintable(drawn.join(QLatin1String(" "))));
}

UVO_TEST_MAIN(TestAxisDrawing)
#include "tst_axisdrawing.moc"
