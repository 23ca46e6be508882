// Tangent and secant lines on real functions over a real plane: slopes,
// labels, clipping, hit tests, moves, the list's texts and drawing.
#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "overlays/tangentslope.h"
#include "samplers.h"
#include "testpage.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <random>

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
    void typedPlaces_data();
    void typedPlaces();
    void unreadableFunctionDrawsNothing_data();
    void unreadableFunctionDrawsNothing();
    void clipsToThePlot();
    void hitTest();
    void moves();
    void movesKeepTextsThatGiveNoNumber_data();
    void movesKeepTextsThatGiveNoNumber();
    void assignmentKeepsSegment();
    void listTexts();
    void shownEquations_data();
    void shownEquations();
    void drawsSegmentAndMarkers();
    void selectedAndPreviewPens();
    void undefinedReadsAsAWord_data();
    void undefinedReadsAsAWord();
    void cornersHaveNoTangent_data();
    void cornersHaveNoTangent();
    void smoothPointsKeepTheirSlope_data();
    void smoothPointsKeepTheirSlope();
    void smoothCurvesHaveNoCorner_data();
    void smoothCurvesHaveNoCorner();
    void termsRoundingToZero_data();
    void termsRoundingToZero();
    void markerOutsideThePlotIsNotDrawn();
    void verticalTangentsHaveNoSlope_data();
    void verticalTangentsHaveNoSlope();
    void namedTangentsShowTrueDigits_data();
    void namedTangentsShowTrueDigits();
    void randomTangentsShowTrueDigits_data();
    void randomTangentsShowTrueDigits();
    void hardPointsShowTrueDigits_data();
    void hardPointsShowTrueDigits();
    void drawnLineIsTheStatedLine_data();
    void drawnLineIsTheStatedLine();
    void randomDrawnLinesAreTheStatedLines_data();
    void randomDrawnLinesAreTheStatedLines();
    void restrictionsOnX_data();
    void restrictionsOnX();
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

// A place and a step are read as the numbers they say. A tangent placed
// where the value-text reader cannot read (sqrt(2) was placed at 0) has no
// place: its texts read "Undefined" as a whole and nothing is drawn, on a
// curve and on a level line alike. Both angle units alike: a value text holds no angle.
void TestTangentLine::typedPlaces_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("place");  // NaN: none
    QTest::addColumn<double>("slope");  // of y = x^2; NaN: none
    const double none = qQNaN();
    for (const char *x : {"sqrt(2)", "3^(1/2)", "e^2", "ln(2)", "sin(30)", "2/3pi", ""}) {
        QTest::addRow("tangent at %s", x) << x << 0 << "1" << none << none;
        QTest::addRow("secant at %s", x) << x << 1 << "1" << none << none;
    }
    QTest::newRow("secant step sqrt(3)") << "1" << 1 << "sqrt(3)" << 1.0 << none;
    QTest::newRow("2pi") << "2pi" << 0 << "1" << 2 * M_PI << 4 * M_PI;
    QTest::newRow("pi/3") << "pi/3" << 0 << "1" << M_PI / 3 << 2 * M_PI / 3;
    QTest::newRow("-1.5") << "-1.5" << 0 << "1" << -1.5 << -3.0;
    QTest::newRow("3/4") << "3/4" << 0 << "1" << 0.75 << 1.5;
    QTest::newRow("a at 2.5") << "a" << 0 << "1" << 2.5 << 5.0;
    QTest::newRow("secant -pi/2 step 1/2") << "-pi/2" << 1 << "1/2" << -M_PI / 2 << 0.5 - M_PI;
    // The forms a value text takes, read as written.
    QTest::newRow("2 pi") << "2 pi" << 0 << "1" << 2 * M_PI << 4 * M_PI;
    QTest::newRow("+pi") << "+pi" << 0 << "1" << M_PI << 2 * M_PI;
    QTest::newRow("- pi / 2") << "- pi / 2" << 0 << "1" << -M_PI / 2 << -M_PI;
    QTest::newRow("degree sign") << "3\u00b0" << 0 << "1" << 3.0 << 6.0;
    QTest::newRow("minus sign") << "\u22121,5" << 0 << "1" << -1.5 << -3.0;
    QTest::newRow("secant 2*pi step PI") << "2*pi" << 1 << "PI" << 2 * M_PI << 5 * M_PI;
    for (const char *x : {"1e3", "-", "3/"})
        QTest::addRow("tangent at %s", x) << x << 0 << "1" << none << none;
    QTest::newRow("secant step 1e3") << "1" << 1 << "1e3" << 1.0 << none;
}

void TestTangentLine::typedPlaces()
{
    QFETCH(QString, x);
    QFETCH(int, style);
    QFETCH(QString, step);
    QFETCH(double, place);
    QFETCH(double, slope);
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(400, 400));
        page.constants()->constant(0)->value = 2.5;
        const int curve = page.addFunction("y=x^2");
        const int level = page.addFunction("y=3");
        for (const int f : {curve, level}) {
            // Placed at a readable place first: no segment may stay behind.
            UvoTangentLine *line = addLine(page, f, "1", style, "1");
            QVERIFY(line->lineShown);
            line->xText = x;
            line->stepText = step;
            line->recalculate(&page, page.constants());
            if (std::isnan(slope)) {
                QVERIFY(!line->lineShown);
                QCOMPARE(line->equationLabel, QString("Undefined"));
                // A place or step that gives no number reads the word as a
                // whole, never "@(x =Undefined) = Undefined".
                QCOMPARE(line->derivativeLabel, QString("Undefined"));
                QCOMPARE(page.tangents.derivativeText(int(page.tangents.count()) - 1, page.constants()),
                         QString("Undefined"));
                if (std::isnan(place)) {
                    QVERIFY(std::isnan(line->touchPoint.x));
                    page.clearImage();
                    {
                        QPainter p(&page.view.image);
                        line->draw(&p, page.plane(), page.constants(), 1.0, false, false);
                    }
                    for (int py = 0; py < page.view.image.height(); py += 2)
                        for (int px = 0; px < page.view.image.width(); px += 2)
                            QCOMPARE(page.view.image.pixelColor(px, py), QColor(Qt::white));
                }
                continue;
            }
            // A place in degrees is that angle in the page's unit; the
            // slope of x^2 there is twice the place.
            const double read = inAngleSystem(x, place, system);
            QCOMPARE(line->touchPoint.x, read);
            QVERIFY(line->lineShown);
            const double expected = f == curve ? slope * read / place : 0.0;
            QVERIFY2(closeTo(line->slope, expected, 1e-6), qPrintable(QString::number(line->slope, 'g', 17)));
        }
    }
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

// A move or a drag writes a text only where it has a number to write: a
// place or a step that does not read (a secant saved with the step
// "sqrt(2)" is shown at its touch point and can be picked and moved) stays
// as it was, never "Undefined"; a text that reads is moved as before.
void TestTangentLine::movesKeepTextsThatGiveNoNumber_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("modifiers"); // -1: a drag to a pointer without a world place
    QTest::addColumn<QString>("movedX");
    QTest::addColumn<QString>("movedStep");
    for (const char *step : {"sqrt(2)", "1e3", ""}) {
        QTest::addRow("secant step %s, second point", step) << 1 << "1" << step << int(Qt::NoModifier) << "1" << step;
        QTest::addRow("secant step %s, Shift", step) << 1 << "1" << step << int(Qt::ShiftModifier) << "1.5" << step;
        QTest::addRow("secant step %s, Control", step)
            << 1 << "1" << step << int(Qt::ControlModifier) << "1.5" << step;
    }
    for (const char *x : {"sqrt(2)", "-", "3/"}) {
        QTest::addRow("tangent at %s", x) << 0 << x << "1" << int(Qt::NoModifier) << x << "1";
        QTest::addRow("secant at %s, Shift", x) << 1 << x << "1" << int(Qt::ShiftModifier) << x << "1";
        QTest::addRow("secant at %s, second point", x) << 1 << x << "1" << int(Qt::NoModifier) << x << "1";
    }
    QTest::newRow("secant at 1 step 2 pi") << 1 << "1" << "2 pi" << int(Qt::NoModifier) << "1" << "6.783185";
    QTest::newRow("dragged nowhere") << 0 << "2" << "1" << -1 << "2" << "1";
}

void TestTangentLine::movesKeepTextsThatGiveNoNumber()
{
    QFETCH(int, style);
    QFETCH(QString, x);
    QFETCH(QString, step);
    QFETCH(int, modifiers);
    QFETCH(QString, movedX);
    QFETCH(QString, movedStep);
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, x, style, step);
    if (modifiers < 0) {
        UvoPointerPosition nowhere = page.pointer(QPoint(0, 0));
        nowhere.world = UvoPoint(qQNaN(), qQNaN());
        line->dragTo(UvoPointerPosition(), nowhere, 1.0);
    } else {
        line->moveBy(0.5, Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(line->xText, movedX);
    QCOMPARE(line->stepText, movedStep);
    line->recalculate(&page, page.constants());
    line->moveBy(0.5, Qt::KeyboardModifiers(std::max(modifiers, 0)));
    for (const QString &text : {line->xText, line->stepText})
        QVERIFY2(text == x || text == step || std::isfinite(valueTextToDouble(text)), qPrintable(text));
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

namespace {
// A page in degrees (0) or radians (1) with every slider constant set to
// 1, so that a letter a, b, c, d or m read as a constant shows as "1".
struct UnitPage : TestPage
{
    explicit UnitPage(int system) : TestPage(options(system), QSize(1000, 700))
    {
        for (int i = 0; i < UvoConstantSet::constantCount; ++i)
            constants()->constant(i)->value = 1.0;
    }
    static UvoOptionPlane5 options(int system)
    {
        UvoOptionPlane5 o = viewOptions("-10", "10", "-10", "10");
        o.AngleSystem = system;
        return o;
    }
};

void addUnitColumn()
{
    QTest::addColumn<int>("system");
}

// A tangent at x without a slope: none is drawn, its slope and equation
// read "Undefined", and the marker of its touch point shows where the
// tangent is; a pointer there hits it, so that it can be selected, edited
// and labelled. A secant with no step takes the tangent's slope: none
// either.
void verifyNoTangent(int system, const QString &function, const QString &x)
{
    UnitPage page(system);
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoTangentLine *line = addLine(page, f, x);
    QVERIFY(line->valid);
    QVERIFY2(std::isnan(line->slope), qPrintable(QString::number(line->slope, 'g', 17)));
    QVERIFY(!line->lineShown);
    QVERIFY(std::isfinite(line->touchPoint.y));
    const QString derivative = page.tangents.derivativeText(0, page.constants());
    QVERIFY2(derivative.endsWith("= Undefined"), qPrintable(derivative));
    QCOMPARE(page.tangents.equationText(0, page.constants()), QString("Undefined"));
    auto device = std::make_unique<RecordingDevice>();
    {
        QPainter painter(device.get());
        line->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    QVERIFY(device->engine.lines.isEmpty());
    QCOMPARE(device->engine.ellipses.size(), 1);
    const UvoPoint touch = page.screen(line->touchPoint.x, line->touchPoint.y);
    QVERIFY(device->engine.ellipses.first().contains(touch.toPointF()));
    QVERIFY(line->isShown());
    UvoPointerPosition pointer = page.pointer(touch.toPoint() + QPoint(2, 1));
    QVERIFY(line->hitTest(&pointer, page.plane()));
    QCOMPARE(pointer.world.x, line->touchPoint.x);
    UvoPoint onLine(3, 3);
    line->projectPoint(onLine);
    QCOMPARE(onLine.y, line->touchPoint.y);
    UvoTangentLine *secant = addLine(page, f, x, 1, "0");
    QVERIFY(std::isnan(secant->slope));
}
} // namespace

// A figure the line does not have reads "Undefined" in the texts the page
// gives to its labels, with the slider constants put into the formula
// only: never "Un1efine1".
void TestTangentLine::undefinedReadsAsAWord_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("formula");
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("sqrt(x) at 0, %s", unit) << system << "y=sqrt(x)" << "0" << "sqrt";
        QTest::addRow("sqrt(x) at -4, %s", unit) << system << "y=sqrt(x)" << "-4" << "sqrt";
        QTest::addRow("sqrt(d x) at 0, %s", unit) << system << "y=sqrt(d*x)" << "0" << "sqrt(1";
        QTest::addRow("ln(x) at 0, %s", unit) << system << "y=ln(x)" << "0" << "ln";
    }
}

void TestTangentLine::undefinedReadsAsAWord()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(QString, formula);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    QVERIFY(line->valid);
    QVERIFY(!line->lineShown);
    const QString derivative = page.tangents.derivativeText(0, page.constants());
    QVERIFY2(derivative.startsWith("d/dx ") && derivative.endsWith("= Undefined"), qPrintable(derivative));
    QVERIFY2(derivative.contains(formula), qPrintable(derivative));
    QVERIFY2(!derivative.contains("Un1"), qPrintable(derivative));
    QCOMPARE(page.tangents.equationText(0, page.constants()), QString("Undefined"));
    QCOMPARE(line->equationLabel, QString("Undefined"));
}

// Where the slopes from the left and from the right differ there is no
// tangent: none is drawn, and its slope and equation read "Undefined".
void TestTangentLine::cornersHaveNoTangent_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("abs(x) at 0, %s", unit) << system << "y=abs(x)" << "0";
        QTest::addRow("abs(x^2-1) at 1, %s", unit) << system << "y=abs(x^2-1)" << "1";
        QTest::addRow("abs(x^2-1) at -1, %s", unit) << system << "y=abs(x^2-1)" << "-1";
        QTest::addRow("cusp x^(2/3) at 0, %s", unit) << system << "y=x^(2/3)" << "0";
        QTest::addRow("abs(x-5)+3x at 5, %s", unit) << system << "y=abs(x-5)+3x-10" << "5";
        QTest::addRow("jump of gint at 2, %s", unit) << system << "y=gint(x)" << "2";
    }
    QTest::newRow("abs(sin x) at 0, degrees") << 0 << "y=abs(sin(x))" << "0";
    QTest::newRow("abs(sin x) at pi, radians") << 1 << "y=abs(sin(x))" << "pi";
}

void TestTangentLine::cornersHaveNoTangent()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    verifyNoTangent(system, function, x);
}

// Smooth points keep their slope, now true to a billionth (the central
// difference of step 1e-5 they had was off by up to a ten-thousandth):
// steep ones, and points a thousandth from a corner or cusp, in both
// units.
void TestTangentLine::smoothPointsKeepTheirSlope_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("slope");
    const double degree = M_PI / 180;
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("abs(x) at 0.001, %s", unit) << system << "y=abs(x)" << "0.001" << 1.0;
        QTest::addRow("abs(x) at -0.001, %s", unit) << system << "y=abs(x)" << "-0.001" << -1.0;
        QTest::addRow("abs(x^2-1) at 1.001, %s", unit) << system << "y=abs(x^2-1)" << "1.001" << 2.002;
        QTest::addRow("abs(x^2-1) at 0.999, %s", unit) << system << "y=abs(x^2-1)" << "0.999" << -1.998;
        QTest::addRow("x^(2/3) at 0.001, %s", unit)
            << system << "y=x^(2/3)" << "0.001" << 2.0 / 3 / std::cbrt(0.001);
        QTest::addRow("x^2 at 0, %s", unit) << system << "y=x^2" << "0" << 0.0;
        QTest::addRow("x^3 at 1e7, %s", unit) << system << "y=x^3" << "10000000" << 3e14;
        QTest::addRow("1/x at 0.01, %s", unit) << system << "y=1/x" << "0.01" << -1e4;
        QTest::addRow("e^(5x) at 2, %s", unit) << system << "y=e^(5x)" << "2" << 5 * std::exp(10.0);
        QTest::addRow("10^6+x at 0, %s", unit) << system << "y=1000000+x" << "0" << 1.0;
    }
    QTest::newRow("sin at 0, degrees") << 0 << "y=sin(x)" << "0" << degree;
    QTest::newRow("sin at 0, radians") << 1 << "y=sin(x)" << "0" << 1.0;
    QTest::newRow("sin at 90, degrees") << 0 << "y=sin(x)" << "90" << 0.0;
    QTest::newRow("tan at 89.9, degrees")
        << 0 << "y=tan(x)" << "89.9" << degree / std::pow(std::cos(89.9 * degree), 2);
    QTest::newRow("tan at 1.565, radians") << 1 << "y=tan(x)" << "1.565" << 1 / std::pow(std::cos(1.565), 2);
    QTest::newRow("abs(sin x) at 90, degrees") << 0 << "y=abs(sin(x))" << "90" << 0.0;
    QTest::newRow("sin at 180, degrees") << 0 << "y=sin(x)" << "180" << -degree;
    QTest::newRow("sin at 360, degrees") << 0 << "y=sin(x)" << "360" << degree;
    QTest::newRow("sin at 3600, degrees") << 0 << "y=sin(x)" << "3600" << degree;
    QTest::newRow("cos at 90, degrees") << 0 << "y=cos(x)" << "90" << -degree;
    QTest::newRow("sin at pi, radians") << 1 << "y=sin(x)" << "pi" << -1.0;
    QTest::newRow("sin at 100 pi, radians") << 1 << "y=sin(x)" << "100pi" << 1.0;
}

void TestTangentLine::smoothPointsKeepTheirSlope()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(double, slope);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    const double at = line->touchPoint.x;
    QVERIFY(!slopesDifferAt(page.functions[f], at));
    const double found = tangentSlope(page.functions[f], at).value;
    QVERIFY2(closeTo(found, slope, 1e-9), qPrintable(QString::number(found, 'g', 17)));
    QVERIFY(!page.tangents.equationText(0, page.constants()).contains("Undefined"));
}

// Smooth curves sampled across their range, steep parts and inflections
// included, never show a corner.
void TestTangentLine::smoothCurvesHaveNoCorner_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("sin, degrees") << 0 << "y=sin(x)" << -720.0 << 720.0;
    QTest::newRow("tan, degrees") << 0 << "y=tan(x)" << -269.0 << 269.0;
    QTest::newRow("sin 20x, degrees") << 0 << "y=sin(20x)" << -40.0 << 40.0;
    QTest::newRow("3cos(x)+1000, degrees") << 0 << "y=3cos(x)+1000" << -400.0 << 400.0;
    QTest::newRow("sin, radians") << 1 << "y=sin(x)" << -20.0 << 20.0;
    QTest::newRow("tan, radians") << 1 << "y=tan(x)" << -1.5707 << 1.5707;
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("x^3, %s", unit) << system << "y=x^3" << -10.0 << 10.0;
        QTest::addRow("e^x, %s", unit) << system << "y=e^x" << -10.0 << 30.0;
        QTest::addRow("x e^-x, %s", unit) << system << "y=x*e^(-x)" << -5.0 << 10.0;
        QTest::addRow("ln x, %s", unit) << system << "y=ln(x)" << 0.001 << 1000.0;
        QTest::addRow("1/x right, %s", unit) << system << "y=1/x" << 0.001 << 10.0;
        QTest::addRow("1/x left, %s", unit) << system << "y=1/x" << -10.0 << -0.001;
        QTest::addRow("sqrt x, %s", unit) << system << "y=sqrt(x)" << 0.0001 << 100.0;
        QTest::addRow("x^(1/3), %s", unit) << system << "y=x^(1/3)" << 0.001 << 10.0;
        QTest::addRow("1/(x^2+1), %s", unit) << system << "y=1/(x^2+1)" << -10.0 << 10.0;
        QTest::addRow("large x, %s", unit) << system << "y=x^2" << 1e6 << 1e7;
    }
}

void TestTangentLine::smoothCurvesHaveNoCorner()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(double, from);
    QFETCH(double, to);
    UnitPage page(system);
    const int f = page.addFunction(function);
    const UvoFunction5 &curve = page.functions[f];
    const int n = 997;
    for (int i = 0; i <= n; ++i) {
        const double x = from + (to - from) * i / n;
        QVERIFY2(!slopesDifferAt(curve, x), qPrintable(QString::number(x, 'g', 17)));
    }
}

// A term that rounds to 0 at the six decimals shown is left out of the
// shown equation, never written as " 0" without its sign.
void TestTangentLine::termsRoundingToZero_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("shown");
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("e^x at 1, %s", unit) << system << "y=e^x" << "1" << "y = 2.718282x";
        QTest::addRow("ln x at e, %s", unit) << system << "y=ln(x)" << "e" << "y = 0.367879x";
        QTest::addRow("x^3 at 0.0001, %s", unit) << system << "y=x^3" << "0.0001" << "y = 0";
        QTest::addRow("x^3-5 at 0.0001, %s", unit) << system << "y=x^3-5" << "0.0001" << "y = -5";
    }
    QTest::newRow("sin at 180, degrees") << 0 << "y=sin(x)" << "180" << "y = -0.017453x+ 3.141593";
    QTest::newRow("sin at pi, radians") << 1 << "y=sin(x)" << "pi" << "y = -x+ 3.141593";
    QTest::newRow("cos at 90, degrees") << 0 << "y=cos(x)" << "90" << "y = -0.017453x+ 1.570796";
    QTest::newRow("sin at 360, degrees") << 0 << "y=sin(x)" << "360" << "y = 0.017453x -6.283185";
}

void TestTangentLine::termsRoundingToZero()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(QString, shown);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    QCOMPARE(page.tangents.equationText(0, page.constants()), shown);
    QVERIFY2(!line->equationLabel.contains("x 0"), qPrintable(line->equationLabel));
}

// y = x^2 with its tangent at 3, then retyped y = x^2 + 20: the touch point
// (3, 29) lies above the view. Its marker is not drawn; the line is still
// drawn, clipped to the plot.
void TestTangentLine::markerOutsideThePlotIsNotDrawn()
{
    TestPage page("-10", "10", "-10", "10", QSize(600, 600));
    const int f = page.addFunction("y=x^2");
    UvoTangentLine *line = addLine(page, f, "3");
    auto record = [&] {
        auto device = std::make_unique<RecordingDevice>();
        QPainter painter(device.get());
        line->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
        painter.end();
        return device;
    };
    QCOMPARE(record()->engine.ellipses.size(), 1);
    page.functions[f].options.equationText = "y=x^2+20";
    page.functions[f].compile();
    line->recalculate(&page, page.constants());
    QVERIFY(closeTo(line->touchPoint.y, 29.0));
    QVERIFY(line->lineShown);
    auto drawn = record();
    QCOMPARE(drawn->engine.lines.size(), 1);
    QVERIFY(drawn->engine.ellipses.isEmpty());
    // The segment stays within the plot.
    const QRect plot = page.plane()->plotRect();
    for (QPointF end : {drawn->engine.lines.first().line.p1(), drawn->engine.lines.first().line.p2()})
        QVERIFY(end.y() >= plot.top() - 1 && end.y() <= plot.bottom() + 1);
    // A secant whose second point is outside keeps the marker of its first.
    const int g = page.addFunction("y=x^2");
    UvoTangentLine *secant = addLine(page, g, "1", 1, "3");
    QVERIFY(page.plane()->contains(secant->touchPoint) && !page.plane()->contains(secant->secondPoint));
    auto device = std::make_unique<RecordingDevice>();
    {
        QPainter painter(device.get());
        secant->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    QCOMPARE(device->engine.ellipses.size(), 1);
    const UvoPoint touch = page.screen(1, 1);
    QVERIFY(device->engine.ellipses.first().contains(touch.toPointF()));
}

// Where the slope grows without bound as the step shrinks (a vertical
// tangent) there is no slope, as at a corner. The seeded family puts the
// vertical tangent of (x - c)^(p/q), q odd, at random places c.
void TestTangentLine::verticalTangentsHaveNoSlope_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QRandomGenerator rng(12345);
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        QTest::addRow("x^(1/3) at 0, %s", unit) << system << "y=x^(1/3)" << "0";
        QTest::addRow("(x-2)^(1/3) at 2, %s", unit) << system << "y=(x-2)^(1/3)" << "2";
        QTest::addRow("(x+0.3)^(1/3) at -0.3, %s", unit) << system << "y=(x+0.3)^(1/3)" << "-0.3";
        QTest::addRow("2x^(1/3)+x^2 at 0, %s", unit) << system << "y=2x^(1/3)+x^2" << "0";
        QTest::addRow("x^(3/5) at 0, %s", unit) << system << "y=x^(3/5)" << "0";
        QTest::addRow("slow x^(29/31) at 0, %s", unit) << system << "y=x^(29/31)" << "0";
        QTest::addRow("slow x^(19/21) at 0, %s", unit) << system << "y=x^(19/21)" << "0";
        QTest::addRow("1000+x^(1/3)-1000 at 0, %s", unit) << system << "y=1000+x^(1/3)-1000" << "0";
        QTest::addRow("sin(x)+x^(1/5) at 0, %s", unit) << system << "y=sin(x)+x^(1/5)" << "0";
        for (int i = 0; i < 16; ++i) {
            const int q = 3 + 2 * rng.bounded(10);        // 3, 5, ..., 21
            const int p = 1 + 2 * rng.bounded((q - 1) / 2); // odd, below q
            const double c = (int(rng.bounded(1153)) - 576) / 64.0;
            const QString cText = QString::number(c, 'f', 6);
            QTest::addRow("(x-c)^(%d/%d) at c = %s, member %d, %s", p, q, qPrintable(cText), i, unit)
                << system << QString("y=(x-(%1))^(%2/%3)").arg(cText).arg(p).arg(q) << cText;
        }
    }
}

void TestTangentLine::verticalTangentsHaveNoSlope()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    verifyNoTangent(system, function, x);
}

namespace {
using Real = long double;
const Real Pi = std::numbers::pi_v<Real>;

// The true value rounded as the labels write it: to `decimals` places, or
// for negative decimals to tens, hundreds, ... ("-0" reads "0").
QString rounded(Real truth, int decimals)
{
    if (decimals >= 0)
        return formatNumber(double(truth), decimals);
    const Real p = std::pow(Real(10), Real(-decimals));
    return formatNumber(double(std::round(truth / p) * p), 0);
}

// The places (6 down to -20) at which the shown text is the true value
// rounded, or -100 when at none: a shown digit that is not true.
int placesOfTruth(const QString &shown, Real truth)
{
    for (int d = 6; d >= -20; --d)
        if (rounded(truth, d) == shown)
            return d;
    return -100;
}

// The slope text at the end of a derivative label, and the slope and
// intercept texts of an equation label "y = <m>x<+ or blank><c>".
QString slopeShown(const UvoTangentLine *line)
{
    return line->derivativeLabel.section(QStringLiteral(") = "), -1);
}

bool equationShown(const UvoTangentLine *line, QString &slope, QString &intercept)
{
    static const QRegularExpression form(QStringLiteral("^y = (.+)x(?:\\+ | )(.+)$"));
    const QRegularExpressionMatch m = form.match(line->equationLabel);
    slope = m.captured(1);
    intercept = m.captured(2);
    return m.hasMatch();
}

// A row: the function, its x, and the closed forms of slope and intercept
// there worked out in long double.
void addTruthColumns()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
}

void addTruthRow(const QString &name, int system, const QString &function, const QString &x, Real value,
                 Real slope)
{
    QTest::newRow(qPrintable(name)) << system << function << x << double(slope)
                                    << double(value - slope * Real(x.toDouble()));
}

// Angle units to radians.
Real radians(int system)
{
    return system == 0 ? Pi / 180 : Real(1);
}
} // namespace

// The cases of the report: every digit of the slope and intercept shown,
// six decimals, is the true one, in both units.
void TestTangentLine::namedTangentsShowTrueDigits_data()
{
    addTruthColumns();
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        auto row = [&](const char *name, const QString &f, double x, Real value, Real slope) {
            addTruthRow(QString("%1, %2").arg(name, unit), system, f, QString::number(x), value, slope);
        };
        row("e^x at 10", "y=e^x", 10, std::exp(Real(10)), std::exp(Real(10)));
        row("1/x at 0.01", "y=1/x", 0.01, 1 / Real(0.01), -1 / (Real(0.01) * Real(0.01)));
        row("x^3 at 100", "y=x^3", 100, Real(1e6), Real(3e4));
        row("ln(x) at 0.01", "y=ln(x)", 0.01, std::log(Real(0.01)), 1 / Real(0.01));
        row("e^(5x) at 2", "y=e^(5x)", 2, std::exp(Real(10)), 5 * std::exp(Real(10)));
        row("x^2 at 1", "y=x^2", 1, 1, 2);
        const Real k = radians(system);
        for (double x : {1000.0, 90.0, 1.5, 0.0, 180.0}) {
            const Real a = Real(x) * k;
            row(qPrintable(QString("sin(x) at %1").arg(x)), "y=sin(x)", x, std::sin(a), k * std::cos(a));
        }
        const double t = system == 0 ? 85.0 : 1.5;
        const Real a = Real(t) * k;
        row(qPrintable(QString("tan(x) at %1").arg(t)), "y=tan(x)", t, std::tan(a), k / (std::cos(a) * std::cos(a)));
        row("cos(x) at 500", "y=cos(x)", 500, std::cos(500 * k), -k * std::sin(500 * k));
    }
}

void TestTangentLine::namedTangentsShowTrueDigits()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    QCOMPARE(slopeShown(line), rounded(slope, 6));
    QString m, c;
    QVERIFY2(equationShown(line, m, c), qPrintable(line->equationLabel));
    QCOMPARE(m, rounded(slope, 6));
    QCOMPARE(c, rounded(intercept, 6));
    QVERIFY(line->lineShown || !page.plane()->contains(line->touchPoint));
}

// Seeded random families with closed-form slopes: polynomials,
// exponentials, logarithms and the three trig functions at random points
// in both units. Every digit shown is the true one, and no fewer digits
// are shown than the double arithmetic allows (six decimals, or ten
// significant digits of the largest term).
void TestTangentLine::randomTangentsShowTrueDigits_data()
{
    addTruthColumns();
    QRandomGenerator rng(12345);
    // A coefficient with three decimals between -bound and bound, not 0,
    // as the double its text reads as.
    auto coefficient = [&](int bound) {
        int k = 0;
        while (k == 0)
            k = rng.bounded(2000 * bound + 1) - 1000 * bound;
        return QString::number(k / 1000.0, 'f', 3).toDouble();
    };
    auto text = [](double v) { return QString("(%1)").arg(QString::number(v, 'f', 3)); };
    // A point with three decimals between -span and span; the closed forms
    // are taken at the double its text reads as.
    auto point = [&](double low, double high) {
        const int steps = int((high - low) * 1000);
        return QString::number(low + rng.bounded(steps + 1) / 1000.0, 'f', 3);
    };
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        const Real k = radians(system);
        for (int i = 0; i < 25; ++i) {
            // Every third trig member far out: a thousand radians, or ten
            // thousand degrees.
            const double span = (system == 0 ? 720.0 : 20.0) * (i % 3 ? 1 : 14);
            const QString id = QString("member %1, %2").arg(i).arg(unit);
            // Polynomial a x^n + b x^2 + c x + d.
            {
                const int n = 3 + int(rng.bounded(3));
                const double a = coefficient(4), b = coefficient(4), c = coefficient(8), d = coefficient(8);
                const QString x = point(-30, 30);
                const Real X = x.toDouble();
                const Real value = Real(a) * std::pow(X, n) + Real(b) * X * X + Real(c) * X + Real(d);
                const Real slope = Real(a) * n * std::pow(X, n - 1) + 2 * Real(b) * X + Real(c);
                addTruthRow("polynomial, " + id, system,
                            QString("y=%1*x^%2+%3*x^2+%4*x+%5").arg(text(a)).arg(n).arg(text(b), text(c), text(d)), x,
                            value, slope);
            }
            // Exponential a e^(c x).
            {
                const double a = coefficient(8), c = coefficient(2);
                const QString x = point(-10, 10);
                const Real e = std::exp(Real(c) * Real(x.toDouble()));
                addTruthRow("exponential, " + id, system, QString("y=%1*e^(%2*x)").arg(text(a), text(c)), x,
                            Real(a) * e, Real(a) * Real(c) * e);
            }
            // Logarithm a ln(c x), c > 0, at x from 0.001 to 100.
            {
                const double a = coefficient(8), c = std::fabs(coefficient(4));
                const QString x = point(0.001, i % 2 ? 0.1 : 100);
                const Real X = x.toDouble();
                addTruthRow("logarithm, " + id, system, QString("y=%1*ln(%2*x)").arg(text(a), text(c)), x,
                            Real(a) * std::log(Real(c) * X), Real(a) / X);
            }
            // Sine, cosine and tangent of c x + p, the tangent away from its
            // poles.
            {
                const double a = coefficient(8), c = coefficient(2), p = coefficient(8);
                const QString x = point(-span, span);
                const Real u = (Real(c) * Real(x.toDouble()) + Real(p)) * k;
                const QString arg = QString("%1*x+%2").arg(text(c), text(p));
                addTruthRow("sine, " + id, system, QString("y=%1*sin(%2)").arg(text(a), arg), x,
                            Real(a) * std::sin(u), Real(a) * Real(c) * k * std::cos(u));
                addTruthRow("cosine, " + id, system, QString("y=%1*cos(%2)").arg(text(a), arg), x,
                            Real(a) * std::cos(u), -Real(a) * Real(c) * k * std::sin(u));
                if (std::fabs(std::cos(u)) > 0.01)
                    addTruthRow("tangent, " + id, system, QString("y=%1*tan(%2)").arg(text(a), arg), x,
                                Real(a) * std::tan(u), Real(a) * Real(c) * k / (std::cos(u) * std::cos(u)));
            }
        }
    }
}

void TestTangentLine::randomTangentsShowTrueDigits()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    UnitPage page(system);
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoTangentLine *line = addLine(page, f, x);
    QString m, c;
    QVERIFY2(equationShown(line, m, c), qPrintable(line->equationLabel));
    const QString message = QString("shown y = %1x, %2, true slope %3, intercept %4")
                                .arg(m, c, QString::number(slope, 'g', 17), QString::number(intercept, 'g', 17));
    QCOMPARE(slopeShown(line), m);
    const int slopePlaces = placesOfTruth(m, slope);
    const int interceptPlaces = placesOfTruth(c, intercept);
    QVERIFY2(slopePlaces > -100 && interceptPlaces > -100, qPrintable(message));
    // The largest term that goes into each figure sets how many digits
    // a double can carry.
    const double y = intercept + slope * line->touchPoint.x;
    const double slopeScale = std::max(std::fabs(slope), std::fabs(y) / std::max(1.0, std::fabs(line->touchPoint.x)));
    const double interceptScale = std::max(std::fabs(y), std::fabs(slope * line->touchPoint.x));
    // One place fewer where the truth lies within a billionth of the scale
    // of a tie at the places due: no error bound can settle those.
    auto enough = [](int places, double truth, double scale) {
        int due = 6;
        while (std::pow(10.0, -due) < 1e-10 * scale)
            --due;
        const double unit = std::pow(10.0, -due);
        const double tie = std::fabs(std::fabs(std::remainder(truth, unit)) - unit / 2);
        return places >= due || (places == due - 1 && tie <= 1e-9 * std::max(1.0, scale));
    };
    QVERIFY2(enough(slopePlaces, slope, slopeScale) && enough(interceptPlaces, intercept, interceptScale),
             qPrintable(message));
}

// Points a hair from a pole, a corner or a vertical tangent have a slope,
// steep as it is, seen on steps finer than their distance, never taken for
// the corner or the growth beside them: six significant digits of it are
// shown. A function whose values are rounded coarsely (x^2 + 10^10 -
// 10^10 holds x^2 to about 2e-6) shows fewer digits, all true.
void TestTangentLine::hardPointsShowTrueDigits_data()
{
    addTruthColumns();
    QTest::addColumn<int>("digits"); // significant digits of the slope at least
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        auto add = [&](const QString &name, const QString &f, const QString &x, Real value, Real slope, int digits) {
            const Real at = x.toDouble();
            QTest::newRow(qPrintable(QString("%1, %2").arg(name, unit)))
                << system << f << x << double(slope) << double(value - slope * at) << digits;
        };
        const Real k = radians(system);
        for (const QString nearPole : system == 0 ? QStringList{"89.9999", "89.99995"} : QStringList{"1.5707", "1.5707963"}) {
            const Real u = Real(nearPole.toDouble()) * k;
            add("tan(x) at " + nearPole, "y=tan(x)", nearPole, std::tan(u), k / (std::cos(u) * std::cos(u)), 6);
        }
        const Real a = 1e-8;
        add("1/x at 1e-8", "y=1/x", "0.00000001", 1 / a, -1 / (a * a), 6);
        const Real b = Real(QString("2.000001").toDouble()) - 2;
        add("1/(x-2) at 2.000001", "y=1/(x-2)", "2.000001", 1 / b, -1 / (b * b), 6);
        const Real c = 1e-12;
        add("x^(1/3) at 1e-12", "y=x^(1/3)", "0.000000000001", std::cbrt(c), 1 / (3 * std::cbrt(c * c)), 6);
        add("abs(x) at 1e-9", "y=abs(x)", "0.000000001", Real(1e-9), 1, 6);
        const Real d = 1e-7;
        add("ln(x) at 1e-7", "y=ln(x)", "0.0000001", std::log(d), 1 / d, 6);
        for (const QString at : {"0.5", "3"}) {
            const Real x = at.toDouble();
            add("x^2+10^10-10^10 at " + at, "y=(x^2+10000000000)-10000000000", at, x * x, 2 * x, 1);
        }
    }
}

void TestTangentLine::hardPointsShowTrueDigits()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(int, digits);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    QString m, c;
    QVERIFY2(equationShown(line, m, c), qPrintable(line->equationLabel));
    const QString message = QString("shown y = %1x, %2, true slope %3, intercept %4")
                                .arg(m, c, QString::number(slope, 'g', 17), QString::number(intercept, 'g', 17));
    const int places = placesOfTruth(m, slope);
    QVERIFY2(places > -100 && placesOfTruth(c, intercept) > -100, qPrintable(message));
    QVERIFY2(std::pow(10.0, -places) <= std::pow(10.0, 1 - digits) * std::fabs(slope), qPrintable(message));
}

namespace {
// The slope and intercept an equation label states, as numbers; false for
// a label without them ("Undefined").
bool statedLine(const UvoTangentLine *line, double &slope, double &intercept)
{
    QString m, c;
    if (!equationShown(line, m, c))
        return false;
    bool slopeRead = false, interceptRead = false;
    slope = QLocale().toDouble(m, &slopeRead);
    intercept = QLocale().toDouble(c, &interceptRead);
    return slopeRead && interceptRead;
}

// The line drawn in blue on a white page, a plain 1 pixel pen, as its
// pixels: where it enters and leaves the view, the stated line's points
// there lie on it within a pixel; a line stated "Undefined" draws none.
void verifyDrawnAsStated(TestPage &page, UvoTangentLine *line)
{
    const QString message = line->derivativeLabel + " | " + line->equationLabel;
    page.clearImage();
    line->pen = UvoPen(QColor(Qt::blue));
    line->pen.setWidthPoints(0.75);
    {
        QPainter painter(&page.view.image);
        line->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    QImage &image = page.view.image;
    // Blue anywhere away from the touch marker.
    const UvoPoint touch = page.screen(line->touchPoint.x, line->touchPoint.y);
    auto inkAwayFromMarker = [&] {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::hypot(x - touch.x, y - touch.y) > 12 && page.view.countHue(Qt::blue, QRect(x, y, 1, 1)))
                    return true;
        return false;
    };
    double m = 0, c = 0;
    if (!statedLine(line, m, c)) {
        QCOMPARE(line->equationLabel, UvoTangentLine::undefinedText());
        QVERIFY2(!line->lineShown, qPrintable(message));
        QVERIFY2(!inkAwayFromMarker(), qPrintable(message));
        return;
    }
    // The stated line clipped to the view, in world coordinates.
    const UvoAxisView xa = page.plane()->xAxisView(), ya = page.plane()->yAxisView();
    double x0 = xa.minimum, x1 = xa.maximum;
    if (m != 0.0) {
        const double a = (ya.minimum - c) / m, b = (ya.maximum - c) / m;
        x0 = std::max(x0, std::min(a, b));
        x1 = std::min(x1, std::max(a, b));
    } else if (c < ya.minimum || c > ya.maximum) {
        x1 = x0 - 1;
    }
    if (!(x0 < x1)) {
        QVERIFY2(!inkAwayFromMarker(), qPrintable(message));
        return;
    }
    // A hundredth of the way in from each end, past the edge pixels.
    const UvoPoint p0 = page.screen(x0, m * x0 + c), p1 = page.screen(x1, m * x1 + c);
    if (std::hypot(p1.x - p0.x, p1.y - p0.y) < 8)
        return; // a corner of the view: too short to tell
    for (const double x : {x0 + (x1 - x0) / 100, x1 - (x1 - x0) / 100}) {
        const UvoPoint end = page.screen(x, m * x + c);
        const QRect within(int(std::floor(end.x)) - 1, int(std::floor(end.y)) - 1, 4, 4);
        QVERIFY2(page.view.countHue(Qt::blue, within) > 0,
                 qPrintable(QString("%1: no ink at (%2, %3)").arg(message).arg(end.x).arg(end.y)));
    }
}
} // namespace

// The line is drawn as its equation states it: at bends (a corner of the
// second derivative only: x abs(x) at 0, or one side straight and the
// other curved), at corners (none), at smooth points and at points a
// thousandth beside a corner, in both units.
void TestTangentLine::drawnLineIsTheStatedLine_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("stated");
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        auto row = [&](const char *name, const char *f, const char *x, const char *stated) {
            QTest::addRow("%s, %s", name, unit) << system << f << x << stated;
        };
        row("x abs(x) at 0", "y=x*abs(x)", "0", "y = 0");
        row("x abs(x)+3 at 0", "y=x*abs(x)+3", "0", "y = 3");
        row("abs(x)^3+x abs(x) at 0", "y=abs(x)^3+x*abs(x)", "0", "y = 0");
        row("straight left, curved right at 0", "y=(x+abs(x))^2", "0", "y = 0");
        row("curved left, slope 1 right at 0", "y=x+(x-abs(x))^2", "0", "y = x");
        row("(x-1)abs(x-1)+2x at 1", "y=(x-1)*abs(x-1)+2x", "1", "y = 2x");
        row("corner abs(x) at 0", "y=abs(x)", "0", "Undefined");
        row("x abs(x) at 0.5", "y=x*abs(x)", "0.5", "y = x -0.25");
        row("x^2 at 1", "y=x^2", "1", "y = 2x -1");
        row("e^x at 0", "y=e^x", "0", "y = x+ 1");
    }
    QTest::newRow("sin at 30, degrees") << 0 << "y=sin(x)" << "30" << "y = 0.015115x+ 0.04655";
    QTest::newRow("sin at pi/6, radians") << 1 << "y=sin(x)" << "pi/6" << "y = 0.866025x+ 0.04655";
}

void TestTangentLine::drawnLineIsTheStatedLine()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(QString, stated);
    UnitPage page(system);
    const int f = page.addFunction(function);
    UvoTangentLine *line = addLine(page, f, x);
    QCOMPARE(page.tangents.equationText(0, page.constants()), stated);
    verifyDrawnAsStated(page, line);
}

// Seeded families, drawn line against text: polynomials and sines at
// random points, x abs(x - c) at c (a corner) and beside it, and the bends
// (x - c) abs(x - c) and (x - c + abs(x - c))^2 at c, in both units.
void TestTangentLine::randomDrawnLinesAreTheStatedLines_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    std::mt19937 rng(20261213);
    auto uniform = [&](double low, double high) {
        return QString::number(std::uniform_real_distribution<double>(low, high)(rng), 'f', 3);
    };
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        for (int i = 0; i < 12; ++i) {
            const QString c = uniform(-8, 8), at = uniform(-8, 8);
            const QString poly = QString("y=(%1)*x^3+(%2)*x^2+(%3)*x+(%4)")
                                     .arg(uniform(-0.1, 0.1), uniform(-1, 1), uniform(-3, 3), uniform(-5, 5));
            const QString sine = QString("y=(%1)*sin((%2)*x+(%3))")
                                     .arg(uniform(-6, 6), uniform(0.2, system == 0 ? 40 : 2), uniform(-3, 3));
            auto row = [&](const char *family, const QString &f, const QString &x) {
                QTest::addRow("%s, member %d, %s", family, i, unit) << system << f << x;
            };
            row("polynomial", poly, at);
            row("sine", sine, at);
            row("x abs(x-c) at c", QString("y=x*abs(x-(%1))").arg(c), c);
            row("x abs(x-c) beside c", QString("y=x*abs(x-(%1))").arg(c), QString::number(c.toDouble() + 0.001, 'f', 3));
            row("(x-c) abs(x-c) at c", QString("y=(x-(%1))*abs(x-(%1))+(%2)*x").arg(c, uniform(-2, 2)), c);
            row("(x-c+abs(x-c))^2 at c", QString("y=(x-(%1)+abs(x-(%1)))^2").arg(c), c);
        }
    }
}

void TestTangentLine::randomDrawnLinesAreTheStatedLines()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    UnitPage page(system);
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoTangentLine *line = addLine(page, f, x);
    verifyDrawnAsStated(page, line);
}

// A restriction on x: inside it the tangent is drawn as stated; outside
// it, and at an open end, the line has no value there, reads "Undefined"
// and draws neither line nor marker; at a closed end it has a value but
// no slope from both sides, and only its marker is drawn, as at a corner.
// A restriction on y behaves the same.
void TestTangentLine::restrictionsOnX_data()
{
    addUnitColumn();
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("stated");
    QTest::addColumn<bool>("marker");
    for (int system : {0, 1}) {
        const char *unit = system == 0 ? "degrees" : "radians";
        auto row = [&](const char *name, const char *f, const char *x, const char *stated, bool marker) {
            QTest::addRow("%s, %s", name, unit) << system << f << x << stated << marker;
        };
        row("x<2 at 5", "y=x^2;x<2", "5", "Undefined", false);
        row("x<2 at 1", "y=x^2;x<2", "1", "y = 2x -1", true);
        row("x<2 at its open end", "y=x^2;x<2", "2", "Undefined", false);
        row("x<=2 at its closed end", "y=x^2;x<=2", "2", "Undefined", true);
        row("-1<x<3 at -3", "y=x^2;-1<x<3", "-3", "Undefined", false);
        row("-1<x<3 at 0", "y=x^2;-1<x<3", "0", "y = 0", true);
        row("[0,3) at 4", "y=x^2;[0,3)", "4", "Undefined", false);
        row("[0,3) at 2", "y=x^2;[0,3)", "2", "y = 4x -4", true);
        row("x>0 at -1", "y=sqrt(x)+x;x>0", "-1", "Undefined", false);
        row("y<4 at 3", "y=x^2;y<4", "3", "Undefined", false);
        row("y<4 at 1", "y=x^2;y<4", "1", "y = 2x -1", true);
    }
}

void TestTangentLine::restrictionsOnX()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, x);
    QFETCH(QString, stated);
    QFETCH(bool, marker);
    UnitPage page(system);
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoTangentLine *line = addLine(page, f, x);
    QCOMPARE(page.tangents.equationText(0, page.constants()), stated);
    if (stated == UvoTangentLine::undefinedText())
        QVERIFY2(page.tangents.derivativeText(0, page.constants()).endsWith("= Undefined"),
                 qPrintable(line->derivativeLabel));
    auto device = std::make_unique<RecordingDevice>();
    {
        QPainter painter(device.get());
        line->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    QCOMPARE(device->engine.lines.size(), stated == UvoTangentLine::undefinedText() ? 0 : 1);
    QCOMPARE(device->engine.ellipses.size(), marker ? 1 : 0);
    verifyDrawnAsStated(page, line);
}

UVO_TEST_MAIN(TestTangentLine)
#include "tst_tangentline.moc"
