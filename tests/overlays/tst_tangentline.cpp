// Tangent and secant lines on real functions over a real plane: slopes,
// labels, clipping, hit tests, moves, the list's texts and drawing.
#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "samplers.h"
#include "testpage.h"

#include <QtTest>

#include <cmath>

namespace {
UvoTangentLine *addLine(TestPage &page, int function, const QString &x, int style = 0,
                        const QString &step = "1")
{
    auto *line = new UvoTangentLine(page.derivativeOptions);
    line->functionIndex = function;
    line->xText = x;
    line->style = style;
    line->stepText = step;
    page.tangents.append(line);
    line->recalculate(&page, page.constants());
    return line;
}
} // namespace

class TestTangentLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_tangentline")); }
    void tangentLabels();
    void secantLabels();
    void secantWithoutStep();
    void zeroIntercept();
    void constantsInTexts();
    void slopes_data();
    void slopes();
    void undefinedDrawsNothing();
    void unreadableFunctionDrawsNothing_data();
    void unreadableFunctionDrawsNothing();
    void clipsToThePlot();
    void hitTest();
    void moves();
    void assignmentKeepsSegment();
    void listTexts();
    void shownEquations_data();
    void shownEquations();
    void drawsSegmentAndMarkers();
    void selectedAndPreviewPens();
};

void TestTangentLine::tangentLabels()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "1");
    QVERIFY(line->valid);
    QVERIFY(closeTo(line->slope, 2.0, 1e-8));
    QVERIFY(closeTo(line->intercept, -1.0, 1e-8));
    const QString e = page.functions[f].expressionText(page.constants());
    QCOMPARE(line->derivativeLabel, e + "   @(x =1) = 2");
    QCOMPARE(line->equationLabel, QString("y = 2x -1"));
    QCOMPARE(line->xLabel, QString("1"));
}

void TestTangentLine::secantLabels()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "1", 1, "1");
    QVERIFY(closeTo(line->secondPoint.x, 2.0) && closeTo(line->secondPoint.y, 4.0));
    QVERIFY(closeTo(line->slope, 3.0));
    const QString e = page.functions[f].expressionText(page.constants());
    QCOMPARE(line->derivativeLabel, "(tri)/(trix) " + e + "   @(x =1  trix =1) = 3");
    QCOMPARE(line->equationLabel, QString("y = 3x -2"));
}

void TestTangentLine::secantWithoutStep()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "1", 1, "0");
    QVERIFY(closeTo(line->slope, 2.0, 1e-8));
    QVERIFY(!line->derivativeLabel.contains("(tri)"));
    QVERIFY(page.tangents.derivativeText(0, page.constants()).startsWith("d/dx "));
}

void TestTangentLine::zeroIntercept()
{
    TestPage page;
    const int f = page.addFunction("y=2x");
    UvoTangentLine *line = addLine(page, f, "3");
    QCOMPARE(line->equationLabel, QString("y = 2x+ 0"));
}

void TestTangentLine::constantsInTexts()
{
    TestPage page;
    page.constants()->constant(0)->value = 3.0; // a
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "2a");
    QCOMPARE(line->touchPoint.x, 6.0);
    QCOMPARE(line->xLabel, QString("6"));
    QVERIFY(line->usesConstant(""));
    QVERIFY(line->usesConstant("a"));
    QVERIFY(!line->usesConstant("b"));
}

void TestTangentLine::slopes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("slope");
    QTest::newRow("x^3 at 2") << "y=x^3" << "2" << 12.0;
    QTest::newRow("sin x at 1 (radians)") << "y=sin(x)" << "1" << std::cos(1.0);
    QTest::newRow("x^2 at 1e7") << "y=x^2" << "10000000" << 2e7;
    QTest::newRow("x^2 at -1e7") << "y=x^2" << "-10000000" << -2e7;
    QTest::newRow("e^x at 0") << "y=e^x" << "0" << 1.0;
}

void TestTangentLine::slopes()
{
    QFETCH(QString, text);
    QFETCH(QString, x);
    QFETCH(double, slope);
    TestPage page(TestPage::radianOptions(), QSize(1000, 700));
    const int f = page.addFunction(text);
    if (text.contains("sin"))
        QCOMPARE(page.plane()->angleSystem(), 1);
    UvoTangentLine *line = addLine(page, f, x);
    QVERIFY2(closeTo(line->slope, slope, 1e-6), qPrintable(QString::number(line->slope, 'g', 17)));
}

void TestTangentLine::undefinedDrawsNothing()
{
    TestPage page;
    const int f = page.addFunction("y=sqrt(x)");
    UvoTangentLine *line = addLine(page, f, "-4");
    QVERIFY(!line->lineShown);
    QVERIFY2(line->equationLabel.contains("Undefined"), qPrintable(line->equationLabel));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        line->draw(&p, page.plane(), page.constants(), 1.0, false, false);
    }
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
}

// A function that cannot be read is not drawn, and neither is its
// tangent: no line along y = 0 where the curve is not.
void TestTangentLine::unreadableFunctionDrawsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("x^^2") << "y=x^^2";
    QTest::newRow("open bracket") << "y=sin(";
    QTest::newRow("no operand") << "y=2*";
    QTest::newRow("emptied") << "";
}

void TestTangentLine::unreadableFunctionDrawsNothing()
{
    QFETCH(QString, text);
    TestPage page;
    const int f = page.addFunction(text);
    UvoTangentLine *line = addLine(page, f, "1");
    QVERIFY(!line->valid);
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        line->draw(&p, page.plane(), page.constants(), 1.0, false, false);
    }
    for (int y = 0; y < 200; y += 3)
        for (int x = 0; x < 200; x += 3)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
}

void TestTangentLine::clipsToThePlot()
{
    TestPage page;
    const int f = page.addFunction("y=3");
    UvoTangentLine *line = addLine(page, f, "0");
    QVERIFY(line->lineShown);
    const UvoAxisView xa = page.plane()->xAxisView();
    const UvoPoint left = page.screen(xa.minimum, 3), right = page.screen(xa.maximum, 3);
    QVERIFY(closeTo(line->segmentStart.x, left.x) && closeTo(line->segmentStart.y, left.y));
    QVERIFY(closeTo(line->segmentEnd.x, right.x));
    // Moved above the plot: no segment is shown (none left over).
    page.functions.clear();
    page.addFunction("y=30");
    line->recalculate(&page, page.constants());
    QVERIFY(line->valid);
    QVERIFY(!line->lineShown);
}

void TestTangentLine::hitTest()
{
    TestPage page;
    const int f = page.addFunction("y=0");
    UvoTangentLine *line = addLine(page, f, "0");
    const UvoPoint on = page.screen(2, 0);
    const QPoint base(int(on.x), int(on.y));
    // The line is horizontal: the distance is the vertical offset.
    UvoPointerPosition hit = page.pointer(base + QPoint(1, 3));
    QVERIFY(line->hitTest(&hit, page.plane()));
    QCOMPARE(hit.pagePos.y(), base.y());
    QCOMPARE(hit.world.y, 0.0);
    UvoPointerPosition miss = page.pointer(base + QPoint(0, 4));
    const UvoPointerPosition before = miss;
    QVERIFY(!line->hitTest(&miss, page.plane()));
    QCOMPARE(miss.pagePos, before.pagePos);
    // Measured from the foot's pixel: (3, 0) and (2, 2) away hit, (3, 1),
    // exactly sqrt(10) away, does not.
    const QList<QPair<QPoint, bool>> offsets{
        {QPoint(3, 0), true}, {QPoint(2, 2), true}, {QPoint(3, 1), false}, {QPoint(-1, 3), false}};
    for (const auto &[offset, expected] : offsets) {
        UvoPointerPosition r;
        r.world = UvoPoint(2, 0);
        r.pagePos = base + offset;
        QCOMPARE(line->hitTest(&r, page.plane()), expected);
    }
}

void TestTangentLine::moves()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *secant = addLine(page, f, "1", 1, "1");
    secant->moveBy(0.5, Qt::NoModifier);
    QCOMPARE(secant->xText, QString("1"));
    QCOMPARE(secant->stepText, QString("1.5"));
    secant->recalculate(&page, page.constants());
    secant->stepText = "1";
    secant->recalculate(&page, page.constants());
    secant->moveBy(0.5, Qt::ShiftModifier);
    QCOMPARE(secant->xText, QString("1.5"));
    QCOMPARE(secant->stepText, QString("0.5"));
    // Dragging moves the touch point; the step stays.
    secant->dragTo(UvoPointerPosition(), page.pointer(QPoint(0, 0)), 1.0);
    QCOMPARE(secant->stepText, QString("0.5"));
    QVERIFY(secant->xText.startsWith("-"));
}

void TestTangentLine::assignmentKeepsSegment()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *a = addLine(page, f, "1");
    UvoTangentLine b;
    b.segmentStart = UvoPoint(7, 7);
    b = *a;
    QVERIFY(!b.valid);
    QCOMPARE(b.segmentStart.x, 7.0);
    QCOMPARE(b.equationLabel, a->equationLabel);
    QCOMPARE(b.functionIndex, f);
}

void TestTangentLine::shownEquations_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("shown");
    QTest::newRow("unit slope") << "y=x+2" << "y = x+ 2";
    QTest::newRow("minus unit slope") << "y=2-x" << "y = -x+ 2";
    QTest::newRow("no intercept") << "y=2x" << "y = 2x";
    QTest::newRow("unit slope, no intercept") << "y=x" << "y = x";
    QTest::newRow("level") << "y=3" << "y = 3";
    QTest::newRow("level below") << "y=-3" << "y = -3";
    QTest::newRow("on the axis") << "y=0" << "y = 0";
    QTest::newRow("both written") << "y=x^2" << "y = 2x -1";
    QTest::newRow("ten") << "y=10x+1" << "y = 10x+ 1";
}

void TestTangentLine::shownEquations()
{
    QFETCH(QString, function);
    QFETCH(QString, shown);
    TestPage page;
    const int f = page.addFunction(function);
    addLine(page, f, "1");
    QCOMPARE(page.tangents.equationText(0, page.constants()), shown);
}

void TestTangentLine::listTexts()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    addLine(page, f, "1");
    addLine(page, f, "1", 1, "1");
    QVERIFY(page.tangents.derivativeText(0, page.constants()).startsWith("d/dx "));
    QVERIFY(!page.tangents.derivativeText(1, page.constants()).startsWith("d/dx "));
    QVERIFY(!page.tangents.equationText(0, page.constants()).isEmpty());
    QVERIFY(page.tangents.derivativeText(-1, page.constants()).isEmpty());
    QVERIFY(page.tangents.equationText(2, page.constants()).isEmpty());
    UvoPoint p(0, 5);
    page.tangents.projectOntoLine(p, 2);
    QCOMPARE(p.y, 5.0);
    page.tangents.projectOntoLine(p, 0);
    QVERIFY(closeTo(p.y, 2 * p.x - 1, 1e-6));
    UvoDerivativeList copy;
    copy.copyFrom(page.tangents);
    QCOMPARE(copy.count(), 2);
    QVERIFY(copy.line(0) != page.tangents.line(0));
    QCOMPARE(copy.line(1)->style, 1);
}

void TestTangentLine::drawsSegmentAndMarkers()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "1");
    line->pen.setColor(Qt::blue);
    QPainter painter(&page.view.image);
    line->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    painter.end();
    // A point of the line y = 2x - 1 away from the touch point is blue.
    const UvoPoint p = page.screen(3, 5);
    QVERIFY(page.view.countHue(Qt::blue, QRect(int(p.x) - 2, int(p.y) - 2, 5, 5)) > 0);
    // The touch marker sits at the touch point.
    const UvoPoint touch = page.screen(1, 1);
    QCOMPARE(line->touchScreenPoint.x, touch.x);
    QVERIFY(line->selectInRect(QRect(int(touch.x) - 1, int(touch.y) - 1, 3, 3)));
    QVERIFY(!line->selectInRect(QRect(0, 0, 3, 3)));
}

void TestTangentLine::selectedAndPreviewPens()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "1", 1, "1");
    auto record = [&](bool preview) {
        auto device = std::make_unique<RecordingDevice>();
        QPainter painter(device.get());
        line->draw(&painter, page.plane(), page.constants(), 1.0, preview, false);
        painter.end();
        return device;
    };
    line->pen.setWidthPoints(1.0);
    line->selected = true;
    auto selected = record(false);
    QCOMPARE(selected->engine.lines.size(), 1);
    QVERIFY(closeTo(selected->engine.lines.first().pen.widthF(), 2.0 / 72 * 96));
    QCOMPARE(selected->engine.ellipses.size(), 2); // a secant has two markers
    line->pen.setWidthPoints(1.5);
    auto wider = record(false);
    QVERIFY(closeTo(wider->engine.lines.first().pen.widthF(), 3.0 / 72 * 96));
    QVERIFY(wider->engine.ellipses.first().width() > selected->engine.ellipses.first().width());
    line->selected = false;
    auto preview = record(true);
    const QPen p = preview->engine.lines.first().pen;
    QCOMPARE(p.style(), Qt::DashLine);
    QCOMPARE(p.color(), QColor(150, 0, 0));
    QVERIFY(closeTo(p.widthF(), 0.5 / 72 * 96));
    // The segment runs through the touch point.
    const QLineF seg = preview->engine.lines.first().line;
    const UvoPoint touch = page.screen(1, 1);
    const double cross = (seg.p2().x() - seg.p1().x()) * (touch.y - seg.p1().y())
                       - (seg.p2().y() - seg.p1().y()) * (touch.x - seg.p1().x());
    QVERIFY(std::abs(cross) / seg.length() < 0.5);
}

UVO_TEST_MAIN(TestTangentLine)
#include "tst_tangentline.moc"
