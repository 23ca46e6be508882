// Integrals as page overlays: resolution of functions, bounds and
// divisions, results and labels, hit tests, moves and drawing.
#include "common/locales.h"
#include "common/uvotest.h"
#include "foundation/numbertext.h"
#include "overlays/integralmethods.h"
#include "samplers.h"
#include "testpage.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <cmath>

namespace {
UvoIntegralFunction *addIntegral(TestPage &page, int function, const QString &from, const QString &to,
                                 int method = 0, const QString &divisions = "10")
{
    auto *i = new UvoIntegralFunction(page.integralOptions);
    i->functionIndex = function;
    i->fromText = from;
    i->toText = to;
    i->renderType = method;
    i->divisions = divisions;
    page.integrals.append(i);
    i->recalculate(&page, page.constants());
    return i;
}

// The box of the pixels of an integral's green shading and outline.
QRect greenBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() - c.red() > 20 && c.green() - c.blue() > 10)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}
} // namespace

class TestIntegralFunction : public QObject
{
    Q_OBJECT
private:
    static void addExactColumns();
    static void verifyExactFigures();
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_integralfunction"));
        QLocale::setDefault(QLocale::c());
    }
    void unattachedIntegral();
    void unreadableFunctionHasNoIntegral();
    void unreadableFunctionHasNoFigure_data();
    void unreadableFunctionHasNoFigure();
    void typedBounds_data();
    void typedBounds();
    void exactValueAndTexts();
    void exactAreaWhateverTheWindow_data();
    void exactAreaWhateverTheWindow();
    void exactFiguresOnAnyPage_data();
    void exactFiguresOnAnyPage();
    void againstTheYAxisLabelSaysXdy();
    void exactTableOfClosedForms_data();
    void exactTableOfClosedForms();
    void exactNarrowPeaksOnWideIntervals_data();
    void exactNarrowPeaksOnWideIntervals();
    void exactNarrowPeaksOnALevel_data();
    void exactNarrowPeaksOnALevel();
    void exactBesideSeveralSingularities_data();
    void exactBesideSeveralSingularities();
    void exactBesideSingularDomainEnds_data();
    void exactBesideSingularDomainEnds();
    void exactFigureOrUndefined_data();
    void exactFigureOrUndefined();
    void divisions_data();
    void divisions();
    void constantsInDivisions();
    void exactFiguresFollowOnlyTheirSliders();
    void againstTheYAxis();
    void betweenTwoFunctions();
    void labelText();
    void labelShowsTheBoundsAsRead_data();
    void labelShowsTheBoundsAsRead();
    void boundInDegreesIsThatAngle_data();
    void boundInDegreesIsThatAngle();
    void labelKeepsTheDifferential();
    void dragAndMove();
    void usesConstant();
    void hitInsideAnyPolygon();
    void detachAndAssign();
    void drawsItsArea();
    void optionSettings();
};

void TestIntegralFunction::unattachedIntegral()
{
    TestPage page;
    UvoIntegralFunction *i = addIntegral(page, -1, "-1", "1");
    QVERIFY(!i->valid);
    QVERIFY(i->polygons.isEmpty());
    UvoPointerPosition p = page.pointer(QPoint(500, 350));
    QVERIFY(!i->hitTest(&p, page.plane()));
    // An integral that shows nothing is not picked up by a rubber band.
    QVERIFY(!i->selectInRect(QRect(0, 0, 1000, 700)));
    QVERIFY(page.integrals.integralLabelText(0, page.constants()).isEmpty());
}

// An integral of a function that cannot be read (or between it and a
// readable one) is not drawn: no strip along y = 0 where no curve is.
void TestIntegralFunction::unreadableFunctionHasNoIntegral()
{
    TestPage page;
    const int bad = page.addFunction("y=sin(");
    const int good = page.addFunction("y=x");
    QVERIFY(!addIntegral(page, bad, "0", "2")->valid);
    UvoIntegralFunction *between = addIntegral(page, good, "0", "2");
    between->secondFunctionIndex = bad;
    between->hasSecondFunction = true;
    between->recalculate(&page, page.constants());
    QVERIFY(!between->valid);
}

// No method has a figure for a function that cannot be read: its value
// and area read "Undefined", not 0, also in a label made while the line
// still read, and also between it and a readable one.
void TestIntegralFunction::unreadableFunctionHasNoFigure_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("between");
    const char *names[] = {"exact", "trapezium", "simpson", "minimum", "maximum", "midpoint", "left", "right"};
    for (int m = 0; m < 8; ++m) {
        QTest::addRow("%s, unknown word", names[m]) << m << "y=floor(x)" << false;
        QTest::addRow("%s, bracket left open", names[m]) << m << "y=sin(" << false;
        QTest::addRow("%s, cube root typed cbrt", names[m]) << m << "y=1/cbrt(x)" << false;
        QTest::addRow("%s, between it and y=x", names[m]) << m << "y=floor(x)" << true;
    }
}

void TestIntegralFunction::unreadableFunctionHasNoFigure()
{
    QFETCH(int, method);
    QFETCH(QString, text);
    QFETCH(bool, between);
    for (const int system : {0, 1}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        const int f = page.addFunction("y=x^2+1");
        const int line = page.addFunction("y=x");
        UvoIntegralFunction *i = addIntegral(page, f, "-1", "8", method);
        if (between) {
            i->hasSecondFunction = true;
            i->secondFunctionIndex = line;
        }
        i->recalculate(&page, page.constants());
        QVERIFY(i->valid);
        QVERIFY(page.integrals.integralValueText(0, page.constants()) != "Undefined");
        // The teacher retypes the function: it no longer reads.
        UvoFunction5 &retyped = page.functions[between ? line : f];
        retyped.options.equationText = text;
        retyped.compile();
        QVERIFY(!retyped.compiled);
        i->recalculate(&page, page.constants());
        QVERIFY(!i->valid);
        QVERIFY(i->polygons.isEmpty());
        QCOMPARE(page.integrals.integralValueText(0, page.constants()), QString("Undefined"));
        QCOMPARE(page.integrals.areaText(0, page.constants()), QString("Undefined"));
    }
}

// A bound is read as the number it says, or it has none: a bound the
// value-text reader cannot read ("sqrt(3)", "3^(1/2)") gives no figure by
// any method and draws nothing, never the figure of another bound (0 or
// 1.5). Both angle units alike: a value text holds no angle.
void TestIntegralFunction::typedBounds_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("low");   // NaN: no value
    QTest::addColumn<double>("high");
    const double none = qQNaN();
    QTest::newRow("sqrt(3)") << "0" << "sqrt(3)" << 0.0 << none;
    QTest::newRow("3^(1/2)") << "0" << "3^(1/2)" << 0.0 << none;
    QTest::newRow("e^2") << "0" << "e^2" << 0.0 << none;
    QTest::newRow("ln(2)") << "0" << "ln(2)" << 0.0 << none;
    QTest::newRow("sin(30)") << "0" << "sin(30)" << 0.0 << none;
    QTest::newRow("lower sqrt(2)") << "sqrt(2)" << "3" << none << 3.0;
    QTest::newRow("2/3pi") << "0" << "2/3pi" << 0.0 << none;
    QTest::newRow("2pi") << "0" << "2pi" << 0.0 << 2 * M_PI;
    QTest::newRow("pi/3") << "0" << "pi/3" << 0.0 << M_PI / 3;
    QTest::newRow("-1.5") << "-1.5" << "3/4" << -1.5 << 0.75;
    QTest::newRow("-pi/2, e") << "-pi/2" << "e" << -M_PI / 2 << M_E;
    QTest::newRow("a at 2.5") << "0" << "a" << 0.0 << 2.5;
    QTest::newRow("2a") << "-2a" << "2a/5" << -5.0 << 1.0;
    // The forms a value text takes, read as written: y = x from 0 to 2 pi is
    // 19.739209, from 0 to +pi 4.934802 (+pi once read 0).
    QTest::newRow("2 pi") << "0" << "2 pi" << 0.0 << 2 * M_PI;
    QTest::newRow("- pi / 2, 3 / 4") << "- pi / 2" << "3 / 4" << -M_PI / 2 << 0.75;
    QTest::newRow("degree sign") << "45\u00b0" << "90 \u00b0" << 45.0 << 90.0;
    QTest::newRow("2*pi") << "0" << "2*pi" << 0.0 << 2 * M_PI;
    QTest::newRow("+pi") << "0" << "+pi" << 0.0 << M_PI;
    QTest::newRow("+a/2") << "0" << "+a/2" << 0.0 << 1.25;
    QTest::newRow("PI, 0,5") << "0,5" << "PI" << 0.5 << M_PI;
    QTest::newRow("minus sign") << "\u22121,5" << "\u2212pi/4" << -1.5 << -M_PI / 4;
    QTest::newRow("1e3") << "0" << "1e3" << 0.0 << none;
    QTest::newRow("minus alone") << "-" << "1" << none << 1.0;
    QTest::newRow("3/") << "0" << "3/" << 0.0 << none;
}

void TestIntegralFunction::typedBounds()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, low);
    QFETCH(double, high);
    const bool read = !std::isnan(low) && !std::isnan(high);
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        page.constants()->constant(0)->value = 2.5;
        const int f = page.addFunction("y=x");
        for (const int method : {0, 1, 5}) {
            // Made with readable bounds first: an old figure or outline
            // must not stay behind.
            UvoIntegralFunction *i = addIntegral(page, f, "0", "1", method);
            QVERIFY(i->valid && !i->polygons.isEmpty());
            i->fromText = from;
            i->toText = to;
            i->recalculate(&page, page.constants());
            const QString figure = page.integrals.integralValueText(int(page.integrals.count()) - 1,
                                                                    page.constants());
            if (!read) {
                QVERIFY2(!i->valid, qPrintable(QString::number(method)));
                QVERIFY(i->polygons.isEmpty());
                QCOMPARE(figure, QString("Undefined"));
                QCOMPARE(i->lowerLabel, from);
                QCOMPARE(i->upperLabel, to);
                continue;
            }
            QVERIFY(i->valid);
            QVERIFY(!i->polygons.isEmpty());
            // A bound in degrees is that angle in the page's unit.
            const double lowRead = inAngleSystem(from, low, system);
            const double highRead = inAngleSystem(to, high, system);
            QCOMPARE(i->fromValue, lowRead);
            QCOMPARE(i->toValue, highRead);
            // Every method is exact on a line.
            QVERIFY2(closeTo(i->integralValue, (highRead * highRead - lowRead * lowRead) / 2, 1e-9),
                     qPrintable(QString::number(i->integralValue, 'g', 17)));
        }
    }
}

void TestIntegralFunction::exactValueAndTexts()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "-1", "1");
    QVERIFY(i->valid);
    QVERIFY(closeTo(i->integralValue, 2.0 / 3.0, 1e-9));
    QVERIFY(!i->areaDiffers);
    QCOMPARE(page.integrals.integralValueText(0, page.constants()), QString("0.666667"));
    QCOMPARE(page.integrals.areaText(0, page.constants()), QString("0.6667"));
    QVERIFY(!page.integrals.showsArea(0));
    QCOMPARE(i->lowerLabel, QString("-1"));
    QCOMPARE(i->upperLabel, QString("1"));
    // Reversed: the value changes sign, the area stays positive.
    i->fromText = "1";
    i->toText = "-1";
    i->recalculate(&page, page.constants());
    QVERIFY(closeTo(i->integralValue, -2.0 / 3.0, 1e-9));
    QVERIFY(closeTo(i->area, 2.0 / 3.0, 1e-9));
    QVERIFY(page.integrals.showsArea(0));
    i->showArea = false;
    QVERIFY(!page.integrals.showsArea(0));
    QVERIFY(!page.integrals.showsArea(1));
    QVERIFY(page.integrals.areaText(-1, nullptr).isEmpty());
}

// The area of an exact integral across a root reads the same in every
// window and zoom: y = x^2 - 3 from 0 to 2 has the area 4 sqrt 3 - 10/3.
void TestIntegralFunction::exactAreaWhateverTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::newRow("small window") << QSize(515, 500) << "-10" << "10";
    QTest::newRow("film strip shown") << QSize(820, 620) << "-10" << "10";
    QTest::newRow("default") << QSize(1000, 700) << "-10" << "10";
    QTest::newRow("maximised") << QSize(1260, 900) << "-10" << "10";
    QTest::newRow("zoomed in") << QSize(1000, 700) << "-5" << "5";
    QTest::newRow("zoomed out") << QSize(1000, 700) << "-20" << "20";
    QTest::newRow("panned") << QSize(800, 600) << "-3" << "7";
}

void TestIntegralFunction::exactAreaWhateverTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    UvoOptionPlane5 options = viewOptions(xMin, xMax, "-10", "10");
    options.AngleSystem = 1; // radians
    TestPage page(options, size);
    const int parabola = page.addFunction("y=x^2-3");
    const int sine = page.addFunction("y=sin(x)");
    const int cosine = page.addFunction("y=cos(x)");
    const int above = page.addFunction("y=x^2+1");
    addIntegral(page, parabola, "0", "2");
    addIntegral(page, sine, "0", "2pi");
    UvoIntegralFunction *between = addIntegral(page, sine, "0", "pi");
    between->hasSecondFunction = true;
    between->secondFunctionIndex = cosine;
    UvoIntegralFunction *yAxis = addIntegral(page, sine, "0", "pi");
    yAxis->againstYAxis = true;
    addIntegral(page, above, "-1", "2");
    between->recalculate(&page, page.constants());
    yAxis->recalculate(&page, page.constants());
    // Area 4 sqrt 3 - 10/3; 4; 2 sqrt 2 between the crossing curves; pi
    // between the sine and the y axis (x cos x changes sign at pi/2); and
    // no root at all.
    const QStringList areas{"3.5949", "4", "2.8284", "3.1416", "6"};
    const QStringList values{"-3.333333", "0", "2", "-2", "6"};
    for (int i = 0; i < areas.size(); ++i) {
        QCOMPARE(page.integrals.areaText(i, page.constants()), areas[i]);
        QCOMPARE(page.integrals.integralValueText(i, page.constants()), values[i]);
        QCOMPARE(page.integrals.showsArea(i), i < 4);
    }
}

namespace {
// The pages an integral is seen on, in this order by one integral: window
// sizes down to a tiny one, and zooms in and out as Page Up and Page Down
// make them.
struct PageView
{
    QSize size;
    QString xMin, xMax, yMin, yMax;
};
const QList<PageView> pageViews{
    {QSize(1000, 700), "-10", "10", "-10", "10"}, {QSize(800, 600), "-10", "10", "-10", "10"},
    {QSize(300, 250), "-10", "10", "-10", "10"},  {QSize(300, 250), "-5", "5", "-5", "5"},
    {QSize(300, 250), "-2.5", "2.5", "-2.5", "2.5"}, {QSize(200, 150), "-2.5", "2.5", "-2.5", "2.5"},
    {QSize(200, 150), "-20", "20", "-20", "20"},   {QSize(1000, 700), "-40", "40", "-40", "40"},
};
} // namespace

// The exact method's figures are the integral's own on every page, in
// degrees as on a default page: improper integrals that exist get their
// value, integrals that do not exist read "Undefined".
void TestIntegralFunction::exactFiguresOnAnyPage_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("area");
    // A fraction's denominator is a run of numbers and letters: the root
    // goes in brackets.
    QTest::newRow("1/sqrt(x) from its pole") << "y=1/(sqrt(x))" << "0" << "1" << "2" << "2";
    QTest::newRow("1/sqrt(x) reversed") << "y=1/(sqrt(x))" << "1" << "0" << "-2" << "2";
    QTest::newRow("1/sqrt(abs(x)) across its pole") << "y=1/(sqrt(abs(x)))" << "-1" << "1" << "4" << "4";
    QTest::newRow("ln(x) from 0") << "y=ln(x)" << "0" << "1" << "-1" << "1";
    QTest::newRow("1/x across 0") << "y=1/x" << "-1" << "2" << "Undefined" << "Undefined";
    QTest::newRow("1/x^2 across 0") << "y=1/x^2" << "-1" << "1" << "Undefined" << "Undefined";
    QTest::newRow("1/x up to 0") << "y=1/x" << "0" << "1" << "Undefined" << "Undefined";
    QTest::newRow("1/x down to 0") << "y=1/x" << "1" << "0" << "Undefined" << "Undefined";
    QTest::newRow("undefined at 1 alone") << "y=(x^2-1)/(x-1)" << "0" << "2" << "4" << "4";
    QTest::newRow("undefined at 0 alone") << "y=abs(x)/x" << "-1" << "2" << "3" << "3";
    QTest::newRow("tan across 90 degrees") << "y=tan(x)" << "0" << "100" << "Undefined" << "Undefined";
    QTest::newRow("tan below 90 degrees") << "y=tan(x)" << "0" << "45" << "19.857204" << "19.8572";
    QTest::newRow("x^3") << "y=x^3" << "-1" << "2" << "3.75" << "4.25";
    QTest::newRow("x^3 reversed") << "y=x^3" << "2" << "-1" << "-3.75" << "4.25";
    QTest::newRow("x^2-4") << "y=x^2-4" << "0" << "2" << "-5.333333" << "5.3333";
    QTest::newRow("x^2-3 across its root") << "y=x^2-3" << "0" << "2" << "-3.333333" << "3.5949";
}

void TestIntegralFunction::exactFiguresOnAnyPage()
{
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, value);
    QFETCH(QString, area);
    // One integral carried from page to page, as a window is resized and
    // zoomed.
    UvoIntegralFunction carried;
    for (const PageView &v : pageViews) {
        TestPage page(viewOptions(v.xMin, v.xMax, v.yMin, v.yMax), v.size);
        const int f = page.addFunction(function);
        auto *i = new UvoIntegralFunction(carried);
        i->functionIndex = f;
        i->fromText = from;
        i->toText = to;
        page.integrals.append(i);
        i->recalculate(&page, page.constants());
        const QByteArray at = QByteArray::number(v.size.width()) + "x" + QByteArray::number(v.size.height())
                              + " over " + v.xMin.toLatin1() + ".." + v.xMax.toLatin1();
        QVERIFY2(i->valid, at);
        QCOMPARE(page.integrals.integralValueText(0, page.constants()) + " / "
                     + page.integrals.areaText(0, page.constants()),
                 value + " / " + area);
        // The region is drawn whether the integral exists or not.
        QCOMPARE(i->polygons.size(), 1);
        QVERIFY2(i->polygons.first().size() >= 4, at);
        carried = *i;
    }
}

// Against the y axis the figures are the integral of x dy along the
// curve, and the label says so: never the integral of f(x) dx, whose value
// is another.
void TestIntegralFunction::againstTheYAxisLabelSaysXdy()
{
    for (const PageView &v : pageViews) {
        UvoOptionPlane5 options = viewOptions(v.xMin, v.xMax, v.yMin, v.yMax);
        options.AngleSystem = 1; // radians
        TestPage page(options, v.size);
        const int f = page.addFunction("y=sin(x)");
        UvoIntegralFunction *i = addIntegral(page, f, "0", "pi");
        i->againstYAxis = true;
        i->recalculate(&page, page.constants());
        QCOMPARE(page.integrals.integralValueText(0, page.constants()), QString("-2"));
        QCOMPARE(page.integrals.areaText(0, page.constants()), QString("3.1416"));
        const QString label = page.integrals.integralLabelText(0, page.constants());
        static const QRegularExpression xdy(QStringLiteral("^int\\(x=0,x=\\S+\\) *x +dy$"));
        QVERIFY2(xdy.match(label).hasMatch(), qPrintable(label));
        QVERIFY2(!label.contains("sin") && !label.contains("dx"), qPrintable(label));
    }
    // ln(x) from 0: x ln x tends to 0 there, so x dy has an integral (1);
    // 1/x^2 from 2 to 1 has the integral of -2/x^2 dx backwards (1);
    // 1/sqrt(x - 1) from 1 rises without bound where x is 1, so x dy has
    // none.
    TestPage page;
    const int ln = page.addFunction("y=ln(x)");
    const int inverse = page.addFunction("y=1/x^2");
    const int root = page.addFunction("y=1/(sqrt(x-1))");
    for (const auto &[function, from, to] : {std::tuple(ln, "0", "1"), std::tuple(inverse, "2", "1"),
                                             std::tuple(root, "1", "2")}) {
        UvoIntegralFunction *i = addIntegral(page, function, from, to);
        i->againstYAxis = true;
        i->recalculate(&page, page.constants());
    }
    QCOMPARE(page.integrals.integralValueText(0, page.constants()), QString("1"));
    QCOMPARE(page.integrals.integralValueText(1, page.constants()), QString("1"));
    QCOMPARE(page.integrals.areaText(1, page.constants()), QString("1"));
    QCOMPARE(page.integrals.integralValueText(2, page.constants()), QString("Undefined"));
}

namespace {
// The integral of |sin t| from 0 to t (t in radians).
double sineMagnitudeIntegral(double t)
{
    const double turns = std::floor(t / M_PI);
    return 2 * turns + 1 - std::cos(t - turns * M_PI);
}
// A bound as the teacher types it: n quarter turns in the unit.
QString quarterTurns(int n, bool radians)
{
    if (!radians)
        return QString::number(90 * n);
    if (n == 0)
        return "0";
    if (n % 2 == 0)
        return n == 2 ? "pi" : n == -2 ? "-pi" : QString::number(n / 2) + "pi";
    return QString::number(n) + "pi/2";
}
} // namespace

// Exact integrals through the program's evaluator against a table from
// closed forms, on a page in degrees or in radians: every figure is the
// true one to the digits the label shows, or "Undefined" where the
// integral does not exist.
void TestIntegralFunction::addExactColumns()
{
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<double>("value"); // NaN: reads "Undefined"
    QTest::addColumn<double>("area");
}

void TestIntegralFunction::exactTableOfClosedForms_data()
{
    addExactColumns();
    const double none = std::nan("");
    auto row = [](const QString &name) -> QTestData & { return QTest::newRow(qPrintable(name)); };

    // sin and cos with bounds on every quarter turn from -360 to 720
    // degrees (and -2pi to 4pi): roots and extrema on the bounds, where
    // the evaluator's sine of a multiple of 180 degrees is a hair off 0.
    // The closed forms are those of the function the evaluator computes:
    // x degrees are x / U radians with the program's own U.
    TestPage degreePage;
    degreePage.addFunction("y=x");
    const double degreeUnit = degreePage.functions[0].angleUnitsPerRadian();
    QVERIFY(std::fabs(degreeUnit - 180 / M_PI) < 1e-6);
    for (const bool radians : {false, true}) {
        const double unit = radians ? 1.0 : degreeUnit; // units of x per radian
        const double quarter = radians ? M_PI / 2 : 90.0 / degreeUnit;
        for (int i = -4; i <= 8; ++i) {
            for (int j = i + 1; j <= 8; ++j) {
                const double a = i * quarter, b = j * quarter;
                const QString from = quarterTurns(i, radians), to = quarterTurns(j, radians);
                const QString at = (radians ? " rad " : " deg ") + from + ".." + to;
                row("sin" + at) << radians << "y=sin(x)" << from << to << false
                                << unit * (std::cos(a) - std::cos(b))
                                << unit * (sineMagnitudeIntegral(b) - sineMagnitudeIntegral(a));
                row("cos" + at) << radians << "y=cos(x)" << from << to << false
                                << unit * (std::sin(b) - std::sin(a))
                                << unit * (sineMagnitudeIntegral(b + M_PI / 2) - sineMagnitudeIntegral(a + M_PI / 2));
            }
        }
    }

    // |x-c|^-p at the lower bound, at the upper bound and inside, typed as
    // a teacher types it, for c = 0, 1 and -2.5.
    for (const double c : {0.0, 1.0, -2.5}) {
        const QString shift = c == 0 ? "x" : c > 0 ? "x-" + QString::number(c) : "x+" + QString::number(-c);
        for (int tenths = 1; tenths <= 9; ++tenths) {
            const double p = tenths / 10.0;
            const QString ps = QString::number(p);
            const double q = 1 - p;
            // (x-c)^(-p) is defined left of c only where p has an odd
            // denominator (fifths): there it is (-1)^numerator |x-c|^-p.
            const bool fifths = tenths % 2 == 0;
            const double leftSign = fifths ? ((tenths / 2) % 2 ? -1.0 : 1.0) : 0.0;
            struct Place
            {
                const char *name;
                double from, to;
            };
            for (const Place &pl : {Place{"lower", 0.0, 1.0}, Place{"upper", -1.0, 0.0}, Place{"inside", -1.0, 2.0}}) {
                const double right = std::pow(std::max(pl.to, 0.0), q) / q;
                const double left = std::pow(std::max(-pl.from, 0.0), q) / q;
                const QString from = QString::number(c + pl.from), to = QString::number(c + pl.to);
                const QString at = QString(" p=") + ps + " c=" + QString::number(c) + " " + pl.name;
                row("1/abs()^p" + at) << false << "y=1/abs(" + shift + ")^" + ps << from << to << false
                                      << right + left << right + left;
                row("()^(-p)" + at) << false << "y=(" + shift + ")^(-" + ps + ")" << from << to << false
                                    << right + leftSign * left << right + std::fabs(leftSign) * left;
            }
        }
        // Powers of 1 and more have no integral.
        for (const QString &ps : {QString("1"), QString("1.5")}) {
            const QString at = " p=" + ps + " c=" + QString::number(c);
            row("1/abs()^p lower" + at) << false << "y=1/abs(" + shift + ")^" + ps << QString::number(c)
                                        << QString::number(c + 1) << false << none << none;
            row("1/abs()^p upper" + at) << false << "y=1/abs(" + shift + ")^" + ps << QString::number(c - 1)
                                        << QString::number(c) << false << none << none;
            row("1/abs()^p inside" + at) << false << "y=1/abs(" + shift + ")^" + ps << QString::number(c - 1)
                                         << QString::number(c + 2) << false << none << none;
        }
        row("1/(x-c) across c=" + QString::number(c)) << false << "y=1/(" + shift + ")" << QString::number(c - 1)
                                                      << QString::number(c + 2) << false << none << none;
        row("1/(x-c) up to c=" + QString::number(c)) << false << "y=1/(" + shift + ")" << QString::number(c - 1)
                                                     << QString::number(c) << false << none << none;
    }
    // The cases the way they were reported.
    row("x^(-0.9)") << true << "y=x^(-0.9)" << "0" << "1" << false << 10.0 << 10.0;
    row("1/x^0.9") << true << "y=1/x^0.9" << "0" << "1" << false << 10.0 << 10.0;
    row("x^(-0.6)") << true << "y=x^(-0.6)" << "0" << "1" << false << 2.5 << 2.5;
    row("x^(-0.7)") << true << "y=x^(-0.7)" << "0" << "1" << false << 1 / 0.3 << 1 / 0.3;
    row("x^(-2/3)") << true << "y=x^(-2/3)" << "0" << "1" << false << 3.0 << 3.0;
    row("1/sqrt(1-x)") << true << "y=1/sqrt(1-x)" << "0" << "1" << false << 2.0 << 2.0;
    row("1/sqrt(1-x^2) from 0") << true << "y=1/sqrt(1-x^2)" << "0" << "1" << false << M_PI / 2 << M_PI / 2;
    row("1/sqrt(1-x^2) to 0") << true << "y=1/sqrt(1-x^2)" << "-1" << "0" << false << M_PI / 2 << M_PI / 2;
    row("1/sqrt(1-x^2) across") << true << "y=1/sqrt(1-x^2)" << "-1" << "1" << false << M_PI << M_PI;
    row("1/sqrt(abs(x-1)) 0..2") << true << "y=1/sqrt(abs(x-1))" << "0" << "2" << false << 4.0 << 4.0;
    row("1/sqrt(abs(x-1)) 0..3") << true << "y=1/sqrt(abs(x-1))" << "0" << "3" << false
                                 << 2 + 2 * std::sqrt(2.0) << 2 + 2 * std::sqrt(2.0);

    // sin(kx) with 10 to 1000 sign changes, in radians and in degrees.
    for (const bool radians : {true, false}) {
        const double unit = radians ? 1.0 : degreeUnit;
        for (const double k : {1.0, 5.0, 37.3}) {
            for (const int roots : {10, 100, 333, 1000}) {
                // A little past the last root, so that a bound is no root.
                const QString to = QString::number((roots + 0.3) * M_PI / k * (radians ? 1.0 : 180 / M_PI), 'g', 17);
                const double turn = k * to.toDouble() / unit; // k b in the evaluator's radians
                row(QString("sin(%1x) %2 roots %3").arg(k).arg(roots).arg(radians ? "rad" : "deg"))
                    << radians << QString("y=sin(%1x)").arg(k) << "0" << to << false
                    << unit * (1 - std::cos(turn)) / k << unit * sineMagnitudeIntegral(turn) / k;
            }
        }
    }
    row("sin(5x) 0..100") << true << "y=sin(5x)" << "0" << "100" << false << (1 - std::cos(500.0)) / 5
                          << sineMagnitudeIntegral(500.0) / 5;
    row("sin(x) 0..1000") << true << "y=sin(x)" << "0" << "1000" << false << 1 - std::cos(1000.0)
                          << sineMagnitudeIntegral(1000.0);

    // Against the y axis, a vertical tangent at a bound: x dy along a
    // circle is minus the area under it.
    row("sqrt(1-x^2) 0..1 y axis") << true << "y=sqrt(1-x^2)" << "0" << "1" << true << -M_PI / 4 << M_PI / 4;
    row("sqrt(1-x^2) -1..1 y axis") << true << "y=sqrt(1-x^2)" << "-1" << "1" << true << -M_PI / 2 << M_PI / 2;
    row("sqrt(4-x^2) 0..2 y axis") << true << "y=sqrt(4-x^2)" << "0" << "2" << true << -M_PI << M_PI;
    // x dy of sin(x) from 0 to 180 degrees: 90 - 180/pi up to the crest,
    // -90 - 180/pi after it.
    {
        const double a = 180 / degreeUnit; // the evaluator's 180 degrees
        row("sin 0..180 y axis deg") << false << "y=sin(x)" << "0" << "180" << true
                                     << 180 * std::sin(a) - degreeUnit * (1 - std::cos(a)) << 180.0;
    }

    for (const bool radians : {false, true}) {
        const QString unit = radians ? " rad" : " deg";
        // Narrow peaks far from every piece the interval starts from.
        row("e^(-x^2) -10000..10000" + unit) << radians << "y=e^(-x^2)" << "-10000" << "10000" << false
                                             << std::sqrt(M_PI) << std::sqrt(M_PI);
        {
            const double w = 0.93, c = -18.07, a = -490.87, b = 1540.97;
            const double v = std::sqrt(M_PI * w) / 2 * (std::erf((b - c) / std::sqrt(w)) - std::erf((a - c) / std::sqrt(w)));
            row("e^(-((x+18.07)^2)/0.93)" + unit) << radians << "y=e^(-((x+18.07)^2)/0.93)" << "-490.87" << "1540.97"
                                                  << false << v << v;
        }
        // A narrow peak standing on a level far higher than its flanks
        // reach between the first nodes.
        row("1+e^(-(x-1234.5)^2) -10000..10000" + unit)
            << radians << "y=1+e^(-(x-1234.5)^2)" << "-10000" << "10000" << false << 20000 + std::sqrt(M_PI)
            << 20000 + std::sqrt(M_PI);
        // Two singularities: neither's power is measured on the other.
        {
            const double q = 1 - 0.42;
            const double v = (std::pow(1.542, q) + std::pow(4.458, q) + std::pow(4.33, q) + std::pow(1.67, q)) / q;
            row("two powers 0.42" + unit) << radians << "y=1/(abs(x+1.458)^0.42)+1/(abs(x-1.33)^0.42)" << "-3" << "3"
                                          << false << v << v;
            row("power 0.42 and a constant" + unit)
                << radians << "y=1/(abs(x+1.458)^0.42)+1" << "-3" << "3" << false
                << (std::pow(1.542, q) + std::pow(4.458, q)) / q + 6 << (std::pow(1.542, q) + std::pow(4.458, q)) / q + 6;
        }
        // A singularity on a cut between the first pieces, at 0.
        row("1/abs(x)^0.9 -1..1" + unit) << radians << "y=1/abs(x)^0.9" << "-1" << "1" << false << 20.0 << 20.0;
        // The function overflows the largest number inside the interval:
        // its integral does; up to where it stays below, it has a figure.
        row("10^(x^2) 0..20" + unit) << radians << "y=10^(x^2)" << "0" << "20" << false << none << none;
        row("10^(x^2) -10000..10000" + unit) << radians << "y=10^(x^2)" << "-10000" << "10000" << false << none << none;
        row("e^x 0..710" + unit) << radians << "y=e^x" << "0" << "710" << false << none << none;
        row("e^x 0..709" + unit) << radians << "y=e^x" << "0" << "709" << false << std::expm1(709.0) << std::expm1(709.0);
        row("2^(2^x) 0..20" + unit) << radians << "y=2^(2^x)" << "0" << "20" << false << none << none;
        // The same with the place where it overflows (x = 10) on a cut
        // between the first pieces, or beside one.
        for (const auto &[from, to] : {std::pair{"5", "15"}, std::pair{"9", "11"}, std::pair{"-10", "30"},
                                       std::pair{"0", "10.5"}, std::pair{"2", "12"}, std::pair{"9.99", "10.01"}})
            row(QStringLiteral("2^(2^x) %1..%2").arg(from, to) + unit)
                << radians << "y=2^(2^x)" << from << to << false << none << none;
        // Where the function is undefined the stretch counts for nothing.
        row("sqrt(x) -1..1" + unit) << radians << "y=sqrt(x)" << "-1" << "1" << false << 2.0 / 3 << 2.0 / 3;
        row("ln(x) -1..1" + unit) << radians << "y=ln(x)" << "-1" << "1" << false << -1.0 << 1.0;
    }
}

void TestIntegralFunction::exactTableOfClosedForms()
{
    verifyExactFigures();
}

// The figures of the row's integral on a page in the row's unit.
void TestIntegralFunction::verifyExactFigures()
{
    QFETCH(bool, radians);
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, yAxis);
    QFETCH(double, value);
    QFETCH(double, area);
    UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
    options.AngleSystem = radians ? 1 : 0;
    TestPage page(options, QSize(1000, 700));
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoIntegralFunction *i = addIntegral(page, f, from, to);
    i->againstYAxis = yAxis;
    i->recalculate(&page, page.constants());
    const QString valueText = page.integrals.integralValueText(0, page.constants());
    const QString areaText = page.integrals.areaText(0, page.constants());
    const QByteArray got = "value " + QByteArray::number(i->integralValue, 'g', 17) + ", area "
                           + QByteArray::number(i->area, 'g', 17) + " (" + valueText.toLatin1() + " / "
                           + areaText.toLatin1() + ")";
    if (std::isnan(value)) {
        QVERIFY2(valueText == "Undefined" && areaText == "Undefined", got);
        return;
    }
    // Within a fifth of the last digit the label shows, and the label
    // texts are those of the true figures.
    QVERIFY2(std::fabs(i->integralValue - value) <= 2e-7 * std::max(1.0, std::fabs(value)), got);
    QVERIFY2(std::fabs(i->area - area) <= 2e-5 * std::max(1.0, std::fabs(area)), got);
    QVERIFY2(valueText != "Undefined", got);
}

namespace {
double uniform(QRandomGenerator &rng, double lo, double hi)
{
    return lo + (hi - lo) * rng.generateDouble();
}
// x - c as typed: "x-1.25", "x+0.5".
QString shifted(const QString &c)
{
    return c.startsWith('-') ? "x+" + c.mid(1) : "x-" + c;
}
} // namespace

// Gaussians h e^(-(x-c)^2/w) of random height (either sign), width and
// place on intervals 300 to 50 000 times as wide as the peak, as typed in 3
// or 4 digits: the integral from erf, whether the peak lies between the
// first nodes, at a bound or beyond it.
void TestIntegralFunction::exactNarrowPeaksOnWideIntervals_data()
{
    addExactColumns();
    QRandomGenerator rng(12345);
    for (int member = 0; member < 40; ++member) {
        const double sigma = std::pow(10.0, uniform(rng, std::log10(0.3), std::log10(5.0)));
        const double width = sigma * std::pow(10.0, uniform(rng, 2.5, 4.7));
        const QString from = QString::number(uniform(rng, -width, 0.0), 'f', 2);
        const QString to = QString::number(from.toDouble() + width, 'f', 2);
        const QString h = QString::number((rng.bounded(2) ? 1 : -1) * std::pow(10.0, uniform(rng, -1.3, 1.7)), 'g', 3);
        const QString c = QString::number(uniform(rng, from.toDouble(), to.toDouble()), 'f', 2);
        const QString w = QString::number(2 * sigma * sigma, 'g', 3);
        const double a = from.toDouble(), b = to.toDouble(), cv = c.toDouble(), root = std::sqrt(w.toDouble());
        const double value =
            h.toDouble() * std::sqrt(M_PI) * root / 2 * (std::erf((b - cv) / root) - std::erf((a - cv) / root));
        const QString function = "y=" + h + "*e^(-((" + shifted(c) + ")^2)/" + w + ")";
        for (const bool radians : {false, true})
            QTest::addRow("#%d %s %s..%s %s", member, qPrintable(function), qPrintable(from), qPrintable(to),
                          radians ? "rad" : "deg")
                << radians << function << from << to << false << value << std::fabs(value);
    }
}

void TestIntegralFunction::exactNarrowPeaksOnWideIntervals()
{
    verifyExactFigures();
}

namespace {
// v with three significant digits and no exponent: "23100", "-0.00676".
QString plain(double v)
{
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(std::fabs(v)))));
    return QString::number(v, 'f', decimals);
}
QString signedTerm(const QString &t)
{
    return t.startsWith('-') ? t : "+" + t;
}
} // namespace

// Gaussians h e^(-(x-c)^2/w) of random height (either sign), width and
// place alone, on a level L from a hundredth to 10 000 times as high, on a
// line L + m x (intervals 6000 to 12 000 times as wide as the peak's
// standard deviation) and on a wave L + sin(x/100) (1000 to 6000 times):
// the peak's flanks reach the nodes of the first scan only by a few
// roundings of the level, and the figure is the sum of the closed forms
// from erf, the line and the cosine.
void TestIntegralFunction::exactNarrowPeaksOnALevel_data()
{
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("peak"); // the Gaussian's share of the value
    TestPage degreePage;
    degreePage.addFunction("y=x");
    const double degreeUnit = degreePage.functions[0].angleUnitsPerRadian();
    QRandomGenerator rng(12345);
    for (int member = 0; member < 60; ++member) {
        const double sigma = std::pow(10.0, uniform(rng, std::log10(0.3), std::log10(5.0)));
        // The wave bends the trend the peak departs from: it is seen on
        // narrower intervals.
        const bool wave = member % 4 == 3;
        const double width = sigma * std::pow(10.0, wave ? uniform(rng, 3.0, 3.8) : uniform(rng, 3.8, 4.1));
        const QString from = QString::number(uniform(rng, -width, 0.0), 'f', 2);
        const QString to = QString::number(from.toDouble() + width, 'f', 2);
        const QString h = plain((rng.bounded(2) ? 1 : -1) * std::pow(10.0, uniform(rng, -1.3, 1.7)));
        const QString c = QString::number(uniform(rng, from.toDouble(), to.toDouble()), 'f', 2);
        const QString w = plain(2 * sigma * sigma);
        const QString level = plain((rng.bounded(2) ? 1 : -1) * h.toDouble() * std::pow(10.0, uniform(rng, -2.0, 4.0)));
        const QString slope = plain(level.toDouble() / std::pow(10.0, uniform(rng, 3.0, 5.0)));
        const double a = from.toDouble(), b = to.toDouble(), cv = c.toDouble(), root = std::sqrt(w.toDouble());
        const double peak = h.toDouble() * std::sqrt(M_PI) * root / 2 * (std::erf((b - cv) / root) - std::erf((a - cv) / root));
        const QString gaussian = "y=" + h + "*e^(-((" + shifted(c) + ")^2)/" + w + ")";
        for (const bool radians : {false, true}) {
            const double unit = radians ? 1.0 : degreeUnit;
            QString function = gaussian;
            double value = peak;
            switch (member % 4) {
            case 0: // alone
                break;
            case 1:
                function += signedTerm(level);
                value += level.toDouble() * (b - a);
                break;
            case 2:
                function += signedTerm(level) + signedTerm(slope) + "*x";
                value += level.toDouble() * (b - a) + slope.toDouble() * (b * b - a * a) / 2;
                break;
            default:
                function += signedTerm(level) + "+sin(x/100)";
                value += level.toDouble() * (b - a) + 100 * unit * (std::cos(a / (100 * unit)) - std::cos(b / (100 * unit)));
                break;
            }
            QTest::addRow("#%d %s %s..%s %s", member, qPrintable(function), qPrintable(from), qPrintable(to),
                          radians ? "rad" : "deg")
                << radians << function << from << to << value << peak;
        }
    }
}

void TestIntegralFunction::exactNarrowPeaksOnALevel()
{
    QFETCH(bool, radians);
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, peak);
    UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
    options.AngleSystem = radians ? 1 : 0;
    TestPage page(options, QSize(1000, 700));
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    UvoIntegralFunction *i = addIntegral(page, f, from, to);
    const QString valueText = page.integrals.integralValueText(0, page.constants());
    const QByteArray got = "value " + QByteArray::number(i->integralValue, 'g', 17) + " (" + valueText.toLatin1()
                           + "), peak " + QByteArray::number(peak, 'g', 17);
    QVERIFY2(valueText != "Undefined", got);
    // The peak counted: off by far less than its own share, and within
    // what the quadrature asks of a figure this large.
    QVERIFY2(std::fabs(i->integralValue - value) <= std::max(1e-3 * std::fabs(peak), 1e-10 * std::fabs(value)), got);
}

// Sums of two or three |x - c|^-p with p from 0.1 to 0.9 at random places
// inside random bounds, typed both ways ("1/abs(x-c)^p" and
// "1/(abs(x-c)^p)"): each term's integral is
// ((c - a)^(1-p) + (b - c)^(1-p)) / (1 - p).
void TestIntegralFunction::exactBesideSeveralSingularities_data()
{
    addExactColumns();
    QRandomGenerator rng(12345);
    for (int member = 0; member < 30; ++member) {
        const QString from = QString::number(uniform(rng, -5.0, -1.0), 'f', 2);
        const QString to = QString::number(uniform(rng, 1.0, 5.0), 'f', 2);
        const double a = from.toDouble(), b = to.toDouble();
        QString function = "y=";
        double value = 0.0;
        for (int term = 0; term < 2 + member % 2; ++term) {
            const QString c = QString::number(uniform(rng, a + 0.05, b - 0.05), 'f', 3);
            const QString p = QString::number(uniform(rng, 0.1, 0.9), 'f', 2);
            const double q = 1 - p.toDouble();
            value += (std::pow(c.toDouble() - a, q) + std::pow(b - c.toDouble(), q)) / q;
            if (term > 0)
                function += "+";
            function += rng.bounded(2) ? "1/abs(" + shifted(c) + ")^" + p : "1/(abs(" + shifted(c) + ")^" + p + ")";
        }
        for (const bool radians : {false, true})
            QTest::addRow("#%d %s %s..%s %s", member, qPrintable(function), qPrintable(from), qPrintable(to),
                          radians ? "rad" : "deg")
                << radians << function << from << to << false << value << value;
    }
    // Members of other seeds that once read "Undefined": a piece whose error
    // was huge left the running sums wrong; a node on the singular place
    // of a piece narrower than a billion doubles; a cut a few doubles
    // beside the singular place; a singular place that the halving pieces
    // hold now near a node, now between; the rounding of the places near a
    // singularity, which moves what the other terms add.
    struct Sum
    {
        QList<QPair<double, double>> terms; // c, p
        double a, b;
    };
    const QList<Sum> sums{{{{-4.1, 0.9}, {0.685, 0.82}}, -4.54, 2.5},
                          {{{0.214, 0.57}, {1.75, 0.3}}, -4.87, 2.38},
                          {{{0.104, 0.85}, {-0.634, 0.53}, {1.568, 0.51}}, -1.27, 1.93},
                          {{{-1.126, 0.61}, {-0.285, 0.37}}, -1.67, 1.39},
                          {{{1.37, 0.55}, {1.731, 0.22}, {2.119, 0.44}}, -1.61, 2.29}};
    for (const Sum &sum : sums) {
        QString function = "y=";
        double value = 0.0;
        for (const auto &[c, p] : sum.terms) {
            const double q = 1 - p;
            value += (std::pow(c - sum.a, q) + std::pow(sum.b - c, q)) / q;
            function += (function.size() > 2 ? "+1/abs(" : "1/abs(") + shifted(QString::number(c)) + ")^"
                        + QString::number(p);
        }
        for (const bool radians : {false, true})
            QTest::addRow("%s %g..%g %s", qPrintable(function), sum.a, sum.b, radians ? "rad" : "deg")
                << radians << function << QString::number(sum.a) << QString::number(sum.b) << false << value << value;
    }
}

void TestIntegralFunction::exactBesideSeveralSingularities()
{
    verifyExactFigures();
}

// Integrals whose function grows without bound toward a place where it
// stops having values, at a place no decimal reaches (the square root of
// a number that is no square, a multiple of pi in radians, 180 / k degrees):
// the stretch beyond counts for nothing, and the singular end has its
// figure as it has at a whole number.
void TestIntegralFunction::exactBesideSingularDomainEnds_data()
{
    addExactColumns();
    TestPage degreePage;
    degreePage.addFunction("y=x");
    const double degreeUnit = degreePage.functions[0].angleUnitsPerRadian();
    // The integral of sin^(-1/2) over the half turn where sine is positive.
    const double halfTurn = std::sqrt(M_PI) * std::tgamma(0.25) / std::tgamma(0.75);
    // 1/sqrt(k-x^2) over [a, b]: the arcsine over the part within root k.
    auto arcsine = [](double k, double a, double b) {
        const double r = std::sqrt(k);
        const double v = std::asin(std::min(b, r) / r) - std::asin(std::max(a, -r) / r);
        return std::max(v, 0.0);
    };
    auto row = [](const QString &name) -> QTestData & { return QTest::newRow(qPrintable(name)); };
    // The cases as they were met.
    row("1/(sqrt(3-x^2)) 0..2") << true << "y=1/(sqrt(3-x^2))" << "0" << "2" << false << M_PI / 2 << M_PI / 2;
    row("1/(sqrt(3-x^2)) -3..3") << true << "y=1/(sqrt(3-x^2))" << "-3" << "3" << false << M_PI << M_PI;
    row("1/(sqrt(4-x^2)) -3..3") << true << "y=1/(sqrt(4-x^2))" << "-3" << "3" << false << M_PI << M_PI;
    row("1/(sqrt(sin(x))) 0..180 deg") << false << "y=1/(sqrt(sin(x)))" << "0" << "180" << false
                                       << degreeUnit * halfTurn << degreeUnit * halfTurn;
    row("1/(sqrt(sin(x))) -30..200 deg") << false << "y=1/(sqrt(sin(x)))" << "-30" << "200" << false
                                         << degreeUnit * halfTurn << degreeUnit * halfTurn;
    row("1/(sqrt(sin(x))) 0..4 rad") << true << "y=1/(sqrt(sin(x)))" << "0" << "4" << false << halfTurn
                                     << halfTurn;
    row("1/(sqrt(sin(x))) -1..5 rad") << true << "y=1/(sqrt(sin(x)))" << "-1" << "5" << false << halfTurn
                                      << halfTurn;
    // Powers of 1 and more there have no integral.
    row("(1-x^2)^(-1.5) 0..2") << true << "y=(1-x^2)^(-1.5)" << "0" << "2" << false << std::nan("") << std::nan("");
    row("1/(3-x^2) 0..2") << true << "y=1/(3-x^2)" << "0" << "2" << false << std::nan("") << std::nan("");
    row("(3-x^2)^(-1.5) 0..2") << true << "y=(3-x^2)^(-1.5)" << "0" << "2" << false << std::nan("") << std::nan("");
    row("1/(sqrt(sin(x)))^2 0..180 deg") << false << "y=1/(sqrt(sin(x)))^2" << "0" << "180" << false << std::nan("")
                                         << std::nan("");
    QRandomGenerator rng(4242);
    for (int member = 0; member < 24; ++member) {
        // A k that is no square, on intervals that run past one or both
        // of its roots, or end inside.
        QString k;
        do
            k = QString::number(uniform(rng, 0.5, 50.0), 'f', 2);
        while (std::sqrt(k.toDouble()) == std::floor(std::sqrt(k.toDouble())));
        const double kv = k.toDouble(), r = std::sqrt(kv);
        const QString from = QString::number(member % 3 == 0 ? uniform(rng, -r, r) : uniform(rng, -2 * r, -r), 'f', 2);
        const QString to = QString::number(member % 3 == 1 ? uniform(rng, from.toDouble(), r) : uniform(rng, r, 2 * r), 'f', 2);
        const double v = arcsine(kv, from.toDouble(), to.toDouble());
        const QString function = member % 2 ? "y=1/(sqrt(" + k + "-x^2))" : "y=1/sqrt(" + k + "-x^2)";
        QTest::addRow("#%d %s %s..%s", member, qPrintable(function), qPrintable(from), qPrintable(to))
            << true << function << from << to << false << v << v;
    }
    for (int member = 0; member < 12; ++member) {
        // (k-x^2)^(-p) with p of an even denominator (undefined where
        // k-x^2 < 0), up to 0.9: from 0 past root k, half of
        // k^(1/2-p) B(1/2, 1-p); across both roots, all of it.
        const QString k = QString::number(uniform(rng, 0.5, 50.0), 'f', 2);
        const int twentieths = member == 0 ? 18 : 1 + 2 * int(rng.bounded(9));
        const QString p = QString::number(twentieths / 20.0);
        const double kv = k.toDouble(), pv = p.toDouble(), r = std::sqrt(kv);
        const double whole = std::pow(kv, 0.5 - pv) * std::beta(0.5, 1 - pv);
        const bool across = member % 2;
        const QString from = across ? QString::number(-std::ceil(r + 1)) : "0";
        const QString to = QString::number(std::ceil(r + 1));
        const QString function = "y=(" + k + "-x^2)^(-" + p + ")";
        QTest::addRow("#%d %s %s..%s", member, qPrintable(function), qPrintable(from), qPrintable(to))
            << true << function << from << to << false << (across ? whole : whole / 2) << (across ? whole : whole / 2);
    }
    for (int member = 0; member < 12; ++member) {
        // 1/sqrt(sin(kx)) from 0 past its first root, which in degrees
        // lies at 180 / k.
        const QString k = QString::number(uniform(rng, 0.5, 5.0), 'f', 3);
        const double kv = k.toDouble();
        for (const bool radians : {false, true}) {
            const double root = (radians ? M_PI : 180.0) / kv;
            const QString to = QString::number(root * uniform(rng, 1.05, 1.95), 'f', 2);
            const double v = (radians ? 1.0 : degreeUnit) * halfTurn / kv;
            const QString function = "y=1/sqrt(sin(" + k + "x))";
            QTest::addRow("#%d %s 0..%s %s", member, qPrintable(function), qPrintable(to), radians ? "rad" : "deg")
                << radians << function << "0" << to << false << v << v;
        }
    }
}

void TestIntegralFunction::exactBesideSingularDomainEnds()
{
    verifyExactFigures();
}

// Integrals the quadrature may not settle: each reads its true figure or
// "Undefined", never another figure.
void TestIntegralFunction::exactFigureOrUndefined_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::newRow("x^(-0.95)") << "y=x^(-0.95)" << "0" << "1" << 20.0;
    QTest::newRow("x^(-0.97) from 1") << "y=(x-1)^(-0.97)" << "1" << "2" << 1 / 0.03;
    QTest::newRow("1/abs(x-1)^0.99") << "y=1/abs(x-1)^0.99" << "0" << "1" << 100.0;
    QTest::newRow("sin(1/x) from 0") << "y=sin(1/x)" << "0" << "1" << 0.50406706190692837;
    QTest::newRow("ln(x) x^-0.5 from 0") << "y=x^(-0.5)*ln(x)" << "0" << "1" << -4.0;
}

void TestIntegralFunction::exactFigureOrUndefined()
{
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    TestPage page(TestPage::radianOptions(), QSize(1000, 700));
    const int f = page.addFunction(function);
    UvoIntegralFunction *i = addIntegral(page, f, from, to);
    const QString text = page.integrals.integralValueText(0, page.constants());
    if (text != "Undefined")
        QVERIFY2(std::fabs(i->integralValue - value) <= 2e-7 * std::max(1.0, std::fabs(value)),
                 qPrintable(text));
}

// A number of strips the methods take gives that many strips (a fraction
// is cut to its whole part); one they cannot take (none, more than 10000,
// a text that is not a count) gives no figure and no shading: the sum
// reads "Undefined", never 0. Left sums of x^2 from 0 to 1, whose value
// with n strips is (n-1)(2n-1)/(6n^2); Simpson's rule is exact.
void TestIntegralFunction::divisions_data()
{
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("strips"); // 0: no figure
    const int left = UvoIntegralMethod::Left, simpson = UvoIntegralMethod::Simpson;
    QTest::newRow("4.9") << "4.9" << left << 4;
    QTest::newRow("10") << "10" << left << 10;
    QTest::newRow("decimal comma 4,9") << "4,9" << left << 4;
    QTest::newRow("slider 4a") << "4a" << left << 4;
    QTest::newRow("slider m") << "m" << left << 2;
    QTest::newRow("largest 10000") << "10000" << left << 10000;
    QTest::newRow("0") << "0" << left << 0;
    QTest::newRow("-3") << "-3" << left << 0;
    QTest::newRow("unreadable") << "xyz" << left << 0;
    QTest::newRow("sliders abc") << "abc" << left << 2; // a = 1, b = 2, c = 1
    QTest::newRow("empty") << "" << left << 0;
    QTest::newRow("20000") << "20000" << left << 0;
    QTest::newRow("10001") << "10001" << left << 0;
    QTest::newRow("1e3") << "1e3" << left << 0;
    QTest::newRow("1e9") << "1e9" << left << 0;
    QTest::newRow("1000000000") << "1000000000" << left << 0;
    QTest::newRow("sqrt(100)") << "sqrt(100)" << left << 0;
    QTest::newRow("Simpson 12") << "12" << simpson << 12;
    QTest::newRow("Simpson 50000") << "50000" << simpson << 0;
}

void TestIntegralFunction::divisions()
{
    QFETCH(QString, divisions);
    QFETCH(int, method);
    QFETCH(int, strips);
    for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        QLocale::setDefault(locale);
        TestPage page("-0.5", "1.5", "-0.5", "1.5", QSize(800, 800));
        page.constants()->constant(0)->value = 1.0; // a
        page.constants()->constant(1)->value = 2.0; // b
        page.constants()->constant(4)->value = 2.0; // m
        const int f = page.addFunction("y=x^2");
        QElapsedTimer timer;
        timer.start();
        UvoIntegralFunction *i = addIntegral(page, f, "0", "1", method, divisions);
        QVERIFY(timer.elapsed() < 5000); // returns at once, whatever the text
        QVERIFY(i->valid);
        QCOMPARE(i->polygons.size(), strips);
        const QString figure = page.integrals.integralValueText(0, page.constants());
        // What the page draws: shading only over the strips, from x = 0 to 1.
        page.clearImage();
        {
            QPainter painter(&page.view.image);
            i->draw(&painter, page.pagePlane(), page.constants(), 1.0, false, false);
        }
        const QRect shaded = greenBox(page.view.image);
        if (strips == 0) {
            QCOMPARE(figure, QStringLiteral("Undefined"));
            QVERIFY(std::isnan(i->integralValue));
            QVERIFY(shaded.isNull());
            continue;
        }
        const double n = strips;
        const double value = method == UvoIntegralMethod::Simpson ? 1.0 / 3.0 : (n - 1) * (2 * n - 1) / (6 * n * n);
        QVERIFY2(closeTo(i->integralValue, value, 1e-9), qPrintable(figure));
        QCOMPARE(figure, formatNumber(value, 6));
        const UvoPoint low = page.screen(0, 0), high = page.screen(1, 1);
        QVERIFY2(!shaded.isNull() && std::abs(shaded.left() - low.x) <= 2 && std::abs(shaded.right() - high.x) <= 2
                     && shaded.top() >= high.y - 2 && std::abs(shaded.bottom() - low.y) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shaded.x()).arg(shaded.y()).arg(shaded.width())
                                .arg(shaded.height())));
    }
    QLocale::setDefault(QLocale::c());
}

// The exact figures are worked out again when a slider that the function or
// a bound uses moves, and kept when any other slider moves.
void TestIntegralFunction::exactFiguresFollowOnlyTheirSliders()
{
    TestPage page;
    UvoConstantSet *constants = page.constants();
    const int f = page.addFunction("y=a*x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "0", "b");
    QCOMPARE(i->exactComputations, 1);
    QCOMPARE(page.integrals.integralValueText(0, constants), QString("0.333333"));
    auto step = [&](int constant, double value) {
        constants->constant(constant)->value = value;
        i->recalculate(&page, constants);
    };
    step(2, 5.0); // c: used by nothing
    step(3, 4.0); // d
    step(4, 3.0); // m
    QCOMPARE(i->exactComputations, 1);
    QCOMPARE(page.integrals.integralValueText(0, constants), QString("0.333333"));
    step(0, 3.0); // a, in the function
    QCOMPARE(i->exactComputations, 2);
    QCOMPARE(page.integrals.integralValueText(0, constants), QString("1"));
    step(1, 2.0); // b, the upper bound
    QCOMPARE(i->exactComputations, 3);
    QCOMPARE(page.integrals.integralValueText(0, constants), QString("8"));
    step(2, 1.0);
    QCOMPARE(i->exactComputations, 3);
}

void TestIntegralFunction::constantsInDivisions()
{
    TestPage page;
    page.constants()->constant(4)->value = 2.0; // m
    const int f = page.addFunction("y=x");
    UvoIntegralFunction *i = addIntegral(page, f, "-1", "1", 6, "m");
    QCOMPARE(i->polygons.size(), 2);
    QVERIFY(i->usesConstant(""));
    // The limit labels show numbers.
    QCOMPARE(i->lowerLabel, QString("-1"));
    page.constants()->constant(0)->value = 0.5; // a
    i->toText = "2a";
    i->recalculate(&page, page.constants());
    QCOMPARE(i->upperLabel, QString("1"));
    QVERIFY(!page.integrals.integralLabelText(0, page.constants()).contains("a"));
}

void TestIntegralFunction::againstTheYAxis()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "0", "1", 7, "1");
    i->againstYAxis = true;
    i->recalculate(&page, page.constants());
    QVERIFY(closeTo(i->integralValue, 1.0));
    i->renderType = 2;
    i->recalculate(&page, page.constants());
    QVERIFY(closeTo(i->integralValue, 2.0 / 3.0));
    i->renderType = 3;
    i->recalculate(&page, page.constants());
    QCOMPARE(i->polygons.size(), 1);
    QCOMPARE(i->lowerLabel, QString("0"));
}

void TestIntegralFunction::betweenTwoFunctions()
{
    TestPage page;
    const int f = page.addFunction("y=x");
    const int g = page.addFunction("y=x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "0", "1");
    i->hasSecondFunction = true;
    i->secondFunctionIndex = g;
    i->againstYAxis = true; // a function choice wins over the axis
    i->recalculate(&page, page.constants());
    QVERIFY(closeTo(i->integralValue, 1.0 / 6.0, 1e-9));
    const QString label = page.integrals.integralLabelText(0, page.constants());
    QVERIFY2(label.contains(" - ["), qPrintable(label));
    QVERIFY2(!label.contains("="), qPrintable(label));
    // A second function that is gone falls back to the axis.
    i->secondFunctionIndex = 7;
    i->againstYAxis = false;
    i->recalculate(&page, page.constants());
    QVERIFY(closeTo(i->integralValue, 0.5, 1e-9));
}

void TestIntegralFunction::labelText()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    addIntegral(page, f, "-1", "1");
    const QString e = page.functions[f].expressionText(page.constants());
    const QString label = page.integrals.integralLabelText(0, page.constants());
    QVERIFY2(label.startsWith("int(-1,1)"), qPrintable(label));
    QVERIFY2(label.endsWith("  dx"), qPrintable(label));
    // The integrand is the right-hand side of "y = ...".
    QVERIFY2(!label.contains("y") && !label.contains("="), qPrintable(label));
    QVERIFY2(label.contains("x^"), qPrintable(label));
    {
        QLocale::setDefault(QLocale(QLocale::German));
        const QString comma = page.integrals.integralLabelText(0, page.constants());
        QLocale::setDefault(QLocale::c());
        QVERIFY2(comma.startsWith("int(-1;1)"), qPrintable(comma));
    }
    page.integrals.integral(0)->renderType = 6;
    QCOMPARE(page.integrals.integralLabelText(0, page.constants()), QString("Sum"));
    page.integrals.integral(0)->renderType = 9;
    QVERIFY(page.integrals.integralLabelText(0, page.constants()).startsWith("int("));
    QVERIFY(page.integrals.integralLabelText(1, page.constants()).isEmpty());
    QVERIFY(page.integrals.integralLabelText(-1, page.constants()).isEmpty());
    // An empty limit label takes the bound text.
    page.integrals.integral(0)->lowerLabel.clear();
    page.integrals.integralLabelText(0, page.constants());
    QCOMPARE(page.integrals.integral(0)->lowerLabel, QString("-1"));
}

// The label writes each bound as it was read: "3 / 4" once read 0.75 but
// was typeset as 3 − 4, and "2 pi" broke the bounds apart ("from −10 to
// 2 π)x dx"). In English and in Swedish, where ';' parts the bounds.
void TestIntegralFunction::labelShowsTheBoundsAsRead_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("start");
    QTest::newRow("3 / 4") << "en_US" << "-10" << "3 / 4" << "int(-10,(3)/(4))x";
    QTest::newRow("2 pi") << "en_US" << "-10" << "2 pi" << "int(-10,2\u03c0)x";
    QTest::newRow("- pi / 2, 2*pi") << "en_US" << "- pi / 2" << "2*pi" << "int(-(\u03c0)/(2),2\u03c0)x";
    QTest::newRow("degrees") << "en_US" << "0" << "45 \u00b0" << "int(0,45\u00b0)x";
    QTest::newRow("Swedish 3 / 4") << "sv_SE" << "\u221210" << "3 / 4" << "int(-10;(3)/(4))x";
    QTest::newRow("Swedish 0,5, 2 pi") << "sv_SE" << "0,5" << "2 pi" << "int(0,5;2\u03c0)x";
    QTest::newRow("Swedish 0.5") << "sv_SE" << "0.5" << "PI" << "int(0,5;\u03c0)x";
}

void TestIntegralFunction::labelShowsTheBoundsAsRead()
{
    QFETCH(QString, locale);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, start);
    const DefaultLocale inLocale(locale);
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        UvoIntegralFunction *i = addIntegral(page, page.addFunction("y=x"), from, to);
        QVERIFY(i->valid);
        const QString label = page.integrals.integralLabelText(0, page.constants());
        QVERIFY2(label.startsWith(start), qPrintable(label));
    }
}

// A bound typed in degrees is that angle in the page's unit: the integral
// of y = 1 from 0 to 45° read 45 on a page in radians.
void TestIntegralFunction::boundInDegreesIsThatAngle_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("figure");
    QTest::newRow("degrees") << 0 << "45\u00b0" << "45";
    QTest::newRow("radians") << 1 << "45\u00b0" << "0.785398";
    QTest::newRow("gradians") << 2 << "45\u00b0" << "50";
    QTest::newRow("radians, cue") << 1 << "180`" << "3.141593";
    QTest::newRow("radians, no sign") << 1 << "45" << "45";
}

void TestIntegralFunction::boundInDegreesIsThatAngle()
{
    QFETCH(int, system);
    QFETCH(QString, to);
    QFETCH(QString, figure);
    UvoOptionPlane5 options = viewOptions("-10", "100", "-10", "10");
    options.AngleSystem = system;
    TestPage page(options, QSize(1000, 700));
    const int f = page.addFunction("y=1");
    for (const int method : {0, 1, 5}) {
        UvoIntegralFunction *i = addIntegral(page, f, "0", to, method);
        QVERIFY(i->valid);
        QCOMPARE(page.integrals.integralValueText(int(page.integrals.count()) - 1, page.constants()), figure);
    }
}

void TestIntegralFunction::labelKeepsTheDifferential()
{
    TestPage page;
    page.constants()->constant(3)->value = 5.0; // d
    const int f = page.addFunction("y=d*x");
    addIntegral(page, f, "0", "1");
    const QString label = page.integrals.integralLabelText(0, page.constants());
    QVERIFY2(label.endsWith("  dx"), qPrintable(label));
    QVERIFY2(label.contains("5"), qPrintable(label));
    QVERIFY2(label.contains("5x"), qPrintable(label));
    QVERIFY2(!label.contains("5x  5"), qPrintable(label));
}

void TestIntegralFunction::dragAndMove()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "-1", "1");
    UvoPointerPosition half;
    half.world = UvoPoint(0.0, 0.0);
    i->dragTo(UvoPointerPosition(), half, 1.0);
    QCOMPARE(i->toText, QString("0"));
    QCOMPARE(i->fromText, QString("-1"));
    i->recalculate(&page, page.constants());
    i->fromText = "-1";
    i->toText = "1";
    i->recalculate(&page, page.constants());
    i->moveBy(0.5, Qt::ControlModifier);
    QCOMPARE(i->fromText, QString("-0.5"));
    i->moveBy(-1.0, Qt::NoModifier);
    QCOMPARE(i->toText, QString("0"));

    // A move or a drag writes only the bound it moves: the other keeps its
    // text as typed, a multiple of pi or a slider's letter (it was
    // rewritten as 0.785398 and 1). A bound that does not read, or a
    // pointer with no place, writes nothing ("nan" before).
    page.constants()->constant(0)->value = 1.0;
    i->fromText = "pi/4";
    i->toText = "2a";
    i->recalculate(&page, page.constants());
    i->moveBy(0.5, Qt::NoModifier);
    QCOMPARE(i->toText, QString("2.5"));
    QCOMPARE(i->fromText, QString("pi/4"));
    half.world = UvoPoint(0.5, 0.0);
    i->dragTo(UvoPointerPosition(), half, 1.0);
    QCOMPARE(i->fromText, QString("0.5"));
    QCOMPARE(i->toText, QString("2.5"));
    i->fromText = "sqrt(2)";
    i->recalculate(&page, page.constants());
    i->moveBy(0.5, Qt::ControlModifier);
    QCOMPARE(i->fromText, QString("sqrt(2)"));
    half.world = UvoPoint(std::nan(""), 0.0);
    i->dragTo(UvoPointerPosition(), half, 1.0);
    QCOMPARE(i->fromText, QString("sqrt(2)"));
    QCOMPARE(i->toText, QString("2.5"));
}

void TestIntegralFunction::usesConstant()
{
    UvoIntegralFunction i;
    i.fromText = "2a";
    QVERIFY(i.usesConstant(""));
    i.fromText = "A";
    QVERIFY(!i.usesConstant(""));
    i.divisions = "m+1";
    QVERIFY(i.usesConstant(""));
    QVERIFY(i.usesConstant("m"));
    QVERIFY(!i.usesConstant("c"));
}

void TestIntegralFunction::hitInsideAnyPolygon()
{
    UvoIntegralFunction i;
    i.functionResolved = true;
    i.valid = true;
    i.polygons = {QPolygonF(QRectF(0, 0, 10, 10)), QPolygonF(QRectF(5, 5, 10, 10))};
    UvoPointerPosition p;
    p.pagePos = QPoint(7, 7); // inside both
    QVERIFY(i.hitTest(&p, nullptr));
    p.pagePos = QPoint(2, 2);
    QVERIFY(i.hitTest(&p, nullptr));
    p.pagePos = QPoint(30, 30);
    QVERIFY(!i.hitTest(&p, nullptr));
    QVERIFY(i.selectInRect(QRect(0, 0, 16, 16)));
    QVERIFY(!i.selectInRect(QRect(0, 0, 12, 12)));
}

void TestIntegralFunction::detachAndAssign()
{
    TestPage page;
    const int f = page.addFunction("y=x^2");
    UvoIntegralFunction *i = addIntegral(page, f, "-1", "1");
    i->hasSecondFunction = true;
    i->againstYAxis = true;
    UvoIntegralFunction copy;
    copy.lowerLabel = "keep";
    copy = *i;
    QCOMPARE(copy.lowerLabel, QString("keep"));
    QCOMPARE(copy.polygons.size(), 1);
    UvoIntegralList list;
    list.copyFrom(page.integrals);
    QVERIFY(list.integral(0)->lowerLabel.isEmpty());
    i->detach();
    QVERIFY(!i->isAttached());
    QVERIFY(!i->valid);
    QVERIFY(!i->hasSecondFunction && !i->againstYAxis);
    QCOMPARE(i->secondFunctionIndex, -1);
    QCOMPARE(i->polygons.size(), 1);
}

void TestIntegralFunction::drawsItsArea()
{
    TestPage page;
    const int f = page.addFunction("y=4");
    UvoIntegralFunction *i = addIntegral(page, f, "1", "3");
    i->brush = QBrush(Qt::blue);
    {
        QPainter painter(&page.view.image);
        i->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    const UvoPoint inside = page.screen(2, 2), outside = page.screen(4, 2);
    QCOMPARE(page.view.image.pixelColor(int(inside.x), int(inside.y)), QColor(Qt::blue));
    QCOMPARE(page.view.image.pixelColor(int(outside.x), int(outside.y)), QColor(Qt::white));
    UvoPointerPosition p = page.pointer(QPoint(int(inside.x), int(inside.y)));
    QVERIFY(i->hitTest(&p, page.plane()));
}

void TestIntegralFunction::optionSettings()
{
    UvoOptionIntegral o;
    QCOMPARE(o.brush.color(), QColor(0, 200, 100, 60));
    QCOMPARE(o.pen.widthPoints(), 1.0);
    o.renderType = 5;
    o.divisions = "12";
    o.showArea = false;
    o.brush = QBrush(Qt::red, Qt::Dense3Pattern);
    o.pen.setWidthPoints(2.0);
    o.writeSettings("Test-Integral");
    UvoOptionIntegral back;
    back.readSettings("Test-Integral");
    QCOMPARE(back.renderType, 5);
    QCOMPARE(back.divisions, QString("12"));
    QVERIFY(!back.showArea);
    QCOMPARE(back.brush, o.brush);
    QCOMPARE(back.pen.widthPoints(), 2.0);
    {
        QSettings s;
        s.setValue("Test-Integral/RenderType", 99);
    }
    back.readSettings("Test-Integral");
    QCOMPARE(back.renderType, 7);
    // A new integral takes the defaults.
    const UvoIntegralFunction i(o);
    QCOMPARE(i.divisions, QString("12"));
    QCOMPARE(i.renderType, 5);
}

UVO_TEST_MAIN(TestIntegralFunction)
#include "tst_integralfunction.moc"
