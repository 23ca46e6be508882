// A typed restriction is the function's domain for everything the page
// states: where it leaves a place out, the page names no point there, the
// pointer finds none, a table reads "Undefined", a tangent has no slope,
// no line crosses it and an integral counts the stretch as one without
// value; where it leaves the place in, all of them hold as before.
#include "common/locales.h"
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "function/planemapping.h"
#include "overlays/tangentslope.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotableofvalueslist.h"

#include <QTest>

#include <cmath>

namespace {

// Kinds that name a point of the function itself, or its crossing.
bool pointOfTheCurve(int type)
{
    switch (type) {
    case UvoPoiType::YIntercept:
    case UvoPoiType::XIntercept:
    case UvoPoiType::LocalMaximum:
    case UvoPoiType::LocalMinimum:
    case UvoPoiType::Inflection:
    case UvoPoiType::HorizontalInflection:
    case UvoPoiType::Intersection:
    case UvoPoiType::PointOnFunction:
        return true;
    default:
        return false;
    }
}

QString unitName(int unit)
{
    return unit == UvoDegrees ? QStringLiteral("degrees") : unit == UvoRadians ? QStringLiteral("radians")
                                                                              : QStringLiteral("gradians");
}

double unitsPerRadian(int unit)
{
    return unit == UvoDegrees ? 180.0 / M_PI : unit == UvoGradians ? 200.0 / M_PI : 1.0;
}

} // namespace

class TestRestrictedStatements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void statementsHonourTheRestriction_data();
    void statementsHonourTheRestriction();
    void sliderInABound();
    void tablesOfOtherKinds_data();
    void tablesOfOtherKinds();
    void holesAndEnds_data();
    void holesAndEnds();
    void pointsAtTheEnds_data();
    void pointsAtTheEnds();
};

void TestRestrictedStatements::statementsHonourTheRestriction_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("xMax");  // the view runs from -xMax to xMax
    QTest::addColumn<double>("out");    // a place the restriction leaves out
    QTest::addColumn<double>("outY");   // the formula's value there
    QTest::addColumn<double>("in");     // a place it leaves in
    QTest::addColumn<double>("inY");
    QTest::addColumn<QString>("from");  // an integral's bounds
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("integral");

    for (const int unit : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString u = unitName(unit);
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(name), u)));
        };
        // x > 2: no y intercept (0, 1), nothing at the open end (2, 3).
        *row("x>c at 0") << "en" << unit << "y=x+1;x>2" << "10" << 0.0 << 1.0 << 3.0 << 4.0 << "0" << "4" << 8.0;
        *row("x>c at its open end")
            << "en" << unit << "y=x+1;x>2" << "10" << 2.0 << 3.0 << 3.0 << 4.0 << "-1" << "3" << 3.5;
        // x >= 1 keeps its closed end.
        *row("x>=c") << "en" << unit << "y=2-x;x>=1" << "10" << 0.0 << 2.0 << 1.5 << 0.5 << "0" << "2" << 0.5;
        // x < -1: the integral from -3 to 1 is the one from -3 to -1.
        *row("x<c") << "en" << unit << "y=x+1;x<-1" << "10" << 0.0 << 1.0 << -2.0 << -1.0 << "-3" << "1" << -2.0;
        *row("[a,b]") << "en" << unit << "y=x^2;[1,3]" << "10" << 0.0 << 0.0 << 2.0 << 4.0 << "0" << "4"
                      << 26.0 / 3.0;
        // One value left out: a crossing there is none, a single point
        // does not change an integral.
        *row("x=/c") << "en" << unit << "y=x;x=/2" << "10" << 2.0 << 2.0 << 3.0 << 3.0 << "0" << "4" << 8.0;
        // A restriction on the values: x^2 < 4 holds for -2 < x < 2.
        *row("y<c") << "en" << unit << "y=x^2;y<4" << "10" << 3.0 << 9.0 << 1.0 << 1.0 << "0" << "3"
                    << 8.0 / 3.0;
        // The maximum of x^3 - 3x at -1 is the open end of x > -1.
        *row("turning point at x>c") << "en" << unit << "y=x^3-3x;x>-1" << "10" << -1.0 << 2.0 << 0.0 << 0.0
                                     << "-2" << "0" << 1.25;
        // y < 0 leaves out the maximum (2.5, 0) of the double root, the
        // function's value there and nowhere beside it (where the doubles
        // make it -7.9e-31 at the number next to 2.5): no turning point.
        *row("turning point at y<c") << "en" << unit << "y=0.5((x-2.5)^2(x-3)(x-1.5));y<0" << "10" << 2.5 << 0.0
                                     << 2.0 << -0.0625 << "2" << "3" << -7.0 / 480.0;
        // 0 < x < 180 leaves out its open end 0, where sin is 0.
        const double k = unitsPerRadian(unit);
        *row("0<x<180") << "en" << unit << "y=sin(x);0<x<180" << "360" << 0.0 << 0.0 << 30.0
                        << std::sin(30.0 / k) << "-90" << "360" << k * (1.0 - std::cos(180.0 / k));
    }
    // In Swedish a restriction follows a colon.
    QTest::newRow("x>c at 0, Swedish, degrees")
        << "sv_SE" << int(UvoDegrees) << "y=x+1:x>2" << "10" << 0.0 << 1.0 << 2.5 << 3.5 << "0" << "4" << 8.0;

}

void TestRestrictedStatements::statementsHonourTheRestriction()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, xMax);
    QFETCH(double, out);
    QFETCH(double, outY);
    QFETCH(double, in);
    QFETCH(double, inY);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, integral);
    DefaultLocale language(locale == "en" ? QStringLiteral("C") : locale);

    const QString negated = formatNumber(-xMax.toDouble());
    PageWidgetFixture f(negated, formatNumber(xMax.toDouble()), "-10", "10");
    f.page.options.planeOptions.AngleSystem = unit;
    f.page.setOptions(&f.page.options);
    // The function, and two horizontal lines: one through its formula's
    // value at the place left out, one through its value at a place kept.
    f.setTexts({text, "y=" + formatNumber(outY, 10), "y=" + formatNumber(inY, 10)});
    QCOMPARE(f.addIntegral(0, from, to), 0);
    f.drawImage();
    UvoFunction5 &function = f.page.functions[0];
    QVERIFY(function.compiled);
    const double near = 1e-6 * std::max(1.0, std::fabs(out));
    // Every statement is looked at; the faults are named together.
    QStringList faults;
    auto fault = [&](bool wrong, const QString &what) {
        if (wrong)
            faults << what;
    };

    // The function's own points: none at the place left out.
    for (const UvoPointOfInterest &p : std::as_const(function.pointsOfInterest))
        fault(pointOfTheCurve(p.type) && std::fabs(p.px - out) <= near,
              QStringLiteral("point of kind %1 at (%2, %3)").arg(p.type).arg(p.px).arg(p.py));
    // Crossings: none with the line through the place left out, and one
    // with the line through the place kept.
    bool crossesKept = false;
    for (const UvoPointOfInterest &p : std::as_const(f.page.pointsOfInterest)) {
        if (p.type != UvoPoiType::Intersection || (p.fn != 0 && p.fn2 != 0))
            continue;
        fault(std::fabs(p.px - out) <= 1e-4 * std::max(1.0, std::fabs(out)) && std::fabs(p.py - outY) <= 1e-4,
              QStringLiteral("crossing at (%1, %2)").arg(p.px).arg(p.py));
        crossesKept = crossesKept || (std::fabs(p.px - in) <= 1e-4 * std::max(1.0, std::fabs(in)) && std::fabs(p.py - inY) <= 1e-4);
    }
    fault(!crossesKept, QStringLiteral("no crossing at the place kept"));
    // The pointer resting on the place finds no point of the curve there.
    UvoPointerPosition pointer;
    pointer.pagePos = f.screen(out, outY);
    pointer.world = f.page.plane.screenToWorld(QPointF(pointer.pagePos), false, false);
    const UvoPointOfInterest hovered = f.page.pointOfInterestAt(pointer);
    fault(hovered.fn == 0 && pointOfTheCurve(hovered.type) && std::fabs(hovered.px - out) <= near,
          QStringLiteral("the pointer finds kind %1").arg(hovered.type));
    // Nor among the function's own points under the pointer (the lines
    // through the place have points of their own there).
    QVector<UvoPointOfInterest> under;
    function.pointsOfInterestNear(pointer.pagePos.x(), pointer.pagePos.y(), &under, 0);
    for (const UvoPointOfInterest &p : std::as_const(under))
        fault(pointOfTheCurve(p.type) && std::fabs(p.px - out) <= near,
              QStringLiteral("under the pointer kind %1").arg(p.type));
    // Nor the curve itself, where its formula has a value: nothing to
    // label, to put a tangent or a marked point on. Where the place is
    // kept, the pointer finds it.
    const UvoPointOfInterest onCurve = f.page.pointOnFunctionAt(pointer);
    fault(onCurve.fn == 0, QStringLiteral("the pointer finds the curve at (%1, %2)").arg(onCurve.px).arg(onCurve.py));
    UvoPointerPosition onKept;
    onKept.pagePos = f.screen(in, inY);
    onKept.world = f.page.plane.screenToWorld(QPointF(onKept.pagePos), false, false);
    fault(f.page.pointOnFunctionAt(onKept).fn != 0, QStringLiteral("the pointer misses the curve at the place kept"));
    // The value at an x the page lists for each function.
    fault(!isUndefinedValue(function.yAt(out)), QStringLiteral("value %1 at the place left out").arg(function.yAt(out)));
    fault(!(std::fabs(function.yAt(in) - inY) <= 1e-9), QStringLiteral("value %1 at the place kept").arg(function.yAt(in)));

    // A table: "Undefined" at the place left out, the value at the one kept.
    auto *table = new UvoTableOfValues;
    table->functionIndex = 0;
    table->automatic = false;
    table->start = formatNumber(out, 10);
    table->increment = formatNumber(in - out, 10);
    table->count = 2;
    f.page.tables->append(table);
    table->recalculate(&f.page, f.page.constants);
    const QStringList expected{QStringLiteral("Undefined"), formatNumber(inY, 6)};
    fault(table->secondColumn != expected, QStringLiteral("table reads %1").arg(table->secondColumn.join(" | ")));

    // A tangent: none at the place left out, the slope at the one kept.
    fault(!std::isnan(tangentSlope(function, out).value) || !std::isnan(tangentValueAt(function, out)),
          QStringLiteral("tangent at the place left out"));
    fault(!std::isfinite(tangentSlope(function, in).value), QStringLiteral("no tangent at the place kept"));

    // A point marked on the function: none at the place left out.
    for (const double x : {out, in}) {
        auto *marked = new UvoMarkedPoint(f.page.options.markedPointOptions);
        marked->functionIndex = 0;
        marked->xText = formatNumber(x, 10);
        marked->yText = QStringLiteral("0");
        const int index = f.page.addMarkedPoint(marked);
        marked->recalculate(&f.page, f.page.constants);
        const UvoMarkedPoint *kept = f.page.markedPoints->point(index);
        fault(x == out && kept->valid, QStringLiteral("marked point at (%1, %2)").arg(kept->point.x).arg(kept->point.y));
        fault(x == in && !(kept->valid && std::fabs(kept->point.y - inY) <= 1e-9),
              QStringLiteral("no marked point at the place kept"));
    }

    // The integral counts the stretch left out as any stretch without value.
    const UvoIntegralFunction *area = f.page.integrals->integral(0);
    fault(!(std::fabs(area->integralValue - integral) <= 1e-6 * std::max(1.0, std::fabs(integral))),
          QStringLiteral("integral %1, not %2").arg(area->integralValue, 0, 'g', 12).arg(integral));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// A slider in a bound moves the domain with it: with a = 2 the line has no
// value at 0, with a = -1 it has.
void TestRestrictedStatements::sliderInABound()
{
    PageWidgetFixture f;
    f.setTexts({"y=x+1;x>a"});
    f.page.constants->constant(0)->value = 2.0;
    f.page.SetAllChange(true);
    f.drawImage();
    auto yIntercepts = [&] {
        int n = 0;
        for (const UvoPointOfInterest &p : std::as_const(f.page.functions[0].pointsOfInterest))
            n += p.type == UvoPoiType::YIntercept;
        return n;
    };
    QCOMPARE(yIntercepts(), 0);
    QVERIFY(isUndefinedValue(f.page.functions[0].yAt(0.0)));
    f.page.constants->constant(0)->value = -1.0;
    f.page.SetAllChange(true);
    f.drawImage();
    QCOMPARE(yIntercepts(), 1);
    QCOMPARE(f.page.functions[0].yAt(0.0), 1.0);
}

// x = g(y) and polar curves take a restriction on their own variable: the
// table reads "Undefined" where it leaves the input out, an open end too,
// though a polar curve draws no end marks.
void TestRestrictedStatements::tablesOfOtherKinds_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("kept"); // the value at start + step
    for (const int unit : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString u = unitName(unit);
        QTest::newRow(qPrintable("x of y, " + u)) << unit << "x=y^2;y>1" << "0" << "2" << "4";
        QTest::newRow(qPrintable("polar, open end, " + u)) << unit << "r=2+q;0<q<90" << "0" << "1" << "3";
        QTest::newRow(qPrintable("polar, beyond, " + u)) << unit << "r=2+q;[0,1]" << "2" << "-1" << "3";
    }
}

void TestRestrictedStatements::tablesOfOtherKinds()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QString, kept);
    PageWidgetFixture f;
    f.page.options.planeOptions.AngleSystem = unit;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.drawImage();
    QVERIFY(f.page.functions[0].compiled);
    auto *table = new UvoTableOfValues;
    table->functionIndex = 0;
    table->automatic = false;
    table->start = start;
    table->increment = step;
    table->count = 2;
    f.page.tables->append(table);
    table->recalculate(&f.page, f.page.constants);
    // Both kinds list their value first and the input second.
    QCOMPARE(table->firstColumn, QStringList({QStringLiteral("Undefined"), kept}));
}

// An excluded value is a hole only where both sides settle on one value,
// at that value; where the function has no value beside it or jumps there,
// the place is only left out, and no failure value reads as a coordinate.
// An end of the domain, open or closed, has one side only: no inflection.
// A closed end has its value: a root there is an x intercept, an open one
// has none. A pole beyond the domain is none of the function's, one at an
// open end is. Where a restriction on y leaves 0 out, there is no root.
void TestRestrictedStatements::holesAndEnds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view"); // x Min, x Max, y Min, y Max
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("px");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<double>("py");
    const int hole = UvoPoiType::PointDiscontinuity;
    const int flat = UvoPoiType::HorizontalInflection;
    for (const int unit : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString u = unitName(unit);
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(name), u)));
        };
        const QStringList wide{"-10", "10", "-10", "10"};
        *row("no value right of it") << "en" << unit << "y=sqrt(0.001-x);x<>0.5" << QStringList{"-0.499", "0.501", "-10", "100"}
                                     << hole << 0.5 << false << 0.0;
        *row("no value on either side") << "en" << unit << "y=sqrt(x^2-9);x<>-1.5" << wide << hole << -1.5 << false << 0.0;
        *row("no value on either side, small view")
            << "en" << unit << "y=sqrt(x^2-1);x<>0.5" << QStringList{"0.5", "1.5", "-0.2", "1.6"} << hole << 0.5 << false << 0.0;
        *row("a jump") << "en" << unit << "y=(abs(x))/(x)*3;x<>0" << wide << hole << 0.0 << false << 0.0;
        *row("both sides settle") << "en" << unit << "y=x^2;x<>1" << wide << hole << 1.0 << true << 1.0;
        *row("both sides settle, no value of its own")
            << "en" << unit << "y=(x^2-4)/(x-2);x<>2" << wide << hole << 2.0 << true << 4.0;
        *row("inflection at a closed end") << "en" << unit << "y=x^3;[0,2]" << wide << flat << 0.0 << false << 0.0;
        *row("inflection at a closed end, higher powers")
            << "en" << unit << "y=0.5*((x-2.5)^2*(x-1.5)^3*x^3);[0,2]" << QStringList{"-26.125", "36.375", "-10", "100"}
            << flat << 0.0 << false << 0.0;
        *row("inflection at an open end") << "en" << unit << "y=x^3;0<x<2" << wide << flat << 0.0 << false << 0.0;
        *row("inflection inside") << "en" << unit << "y=x^3;[-1,2]" << wide << flat << 0.0 << true << 0.0;
        const int root = UvoPoiType::XIntercept;
        const int pole = UvoPoiType::VerticalAsymptote;
        const QStringList thousand{"-1000", "1000", "-1000", "1000"};
        *row("root at a closed start") << "en" << unit << "y=x-1;x>=1" << wide << root << 1.0 << true << 0.0;
        *row("root at a closed end") << "en" << unit << "y=-x^2+4;x<=2" << wide << root << 2.0 << true << 0.0;
        *row("root at a closed end of an interval") << "en" << unit << "y=x^2-4;[2,5]" << wide << root << 2.0 << true
                                                    << 0.0;
        *row("root at a closed end within its rounding")
            << "en" << unit << "y=x^2-2;x>=sqrt(2)" << wide << root << std::sqrt(2.0) << true << 0.0;
        *row("no root at an open end") << "en" << unit << "y=x-1;x>1" << wide << root << 1.0 << false << 0.0;
        *row("no root where the values ran below the smallest numbers")
            << "en" << unit << "y=e^(-x^2);[0,30]" << QStringList{"-1", "32", "-1", "2"} << root << 30.0 << false << 0.0;
        *row("no root along a line of zeros") << "en" << unit << "y=0;x>=1" << wide << root << 1.0 << false << 0.0;
        // gint(x-0.25)*x is 0 from 1 to 1.25: a stretch a teacher sees on
        // 0 to 4, none in a view 500 wide, where it is a quarter pixel.
        *row("no root at a closed end of a stretch of zeros")
            << "en" << unit << "y=gint(x-0.25)*x;[1,3]" << QStringList{"0", "4", "-1", "7"} << root << 1.0 << false << 0.0;
        *row("root at a closed end of zeros narrower than a pixel")
            << "en" << unit << "y=gint(x-0.25)*x;[1,3]" << QStringList{"-250", "250", "-30000", "90000"} << root << 1.0
            << true << 0.0;
        *row("pole beyond an open end") << "en" << unit << "y=(1)/(x-2);x<0.5" << thousand << pole << 2.0 << false << 0.0;
        *row("pole beyond a closed end") << "en" << unit << "y=1/(x-2);x<=1.9" << thousand << pole << 2.0 << false << 0.0;
        *row("pole at an open end") << "en" << unit << "y=1/(x-2);x<2" << thousand << pole << 2.0 << true << 0.0;
        *row("no root where y<0 leaves 0 out") << "en" << unit << "y=x^2-4;y<0" << wide << root << 2.0 << false << 0.0;
        *row("root where y<=0 keeps 0") << "en" << unit << "y=x^2-4;y<=0" << wide << root << 2.0 << true << 0.0;
        *row("no root where x<0 leaves 0 out, x of y")
            << "en" << unit << "x=y^2-4;x<0" << wide << int(UvoPoiType::YIntercept) << 0.0 << false << 0.0;
        *row("root at a closed end, Swedish") << "sv_SE" << unit << "y=x^2-4:[2;5]" << wide << root << 2.0 << true << 0.0;
        // In Swedish a restriction follows a colon, and -1.5 reads -1,5.
        *row("no value on either side, Swedish")
            << "sv_SE" << unit << "y=sqrt(x^2-9):x<>-1,5" << wide << hole << -1.5 << false << 0.0;
        *row("both sides settle, Swedish") << "sv_SE" << unit << "y=(x^2-2,25)/(x-1,5):x<>1,5" << wide << hole << 1.5
                                           << true << 3.0;
        // The sides of a cusp meet at its value as the distance to the
        // power 2/3: slower than a value drawn out from looks a step away
        // tells.
        *row("both sides settle at a cusp") << "en" << unit << "y=(x-1)^(2/3);x<>1"
                                            << QStringList{"0", "2.125", "-0.4125", "1.6125"} << hole << 1.0 << true << 0.0;
        // x-gint(x) is 0 again at each whole number: in a view two units to
        // the pixel, also a pixel inside either end.
        const QStringList twoToAPixel{"-600", "600", "-10", "1"};
        *row("root at a closed start, 0 again a pixel in")
            << "en" << unit << "y=x-gint(x);[20,30]" << twoToAPixel << root << 20.0 << true << 0.0;
        *row("root at a closed end, 0 again a pixel in")
            << "en" << unit << "y=x-gint(x);[20,30]" << twoToAPixel << root << 30.0 << true << 0.0;
        *row("root at a closed start, 0 again a pixel in, Swedish")
            << "sv_SE" << unit << "y=x-gint(x):[20;30]" << twoToAPixel << root << 20.0 << true << 0.0;
    }
    // 1/sin(2x) for y < 5 with many poles to a pixel: beside each pole one
    // side runs off below, the other is cut at 5. No hole where the values
    // past 5 are left out.
    const QStringList polesToAPixel{"-100000", "100000", "-100000", "100000"};
    QTest::newRow("no hole where y<5 cuts a pole's side, gradians")
        << "en" << int(UvoGradians) << "y=1/(sin(2x));y<5" << polesToAPixel << int(UvoPoiType::PointDiscontinuity) << 52700.0
        << false << 0.0;
    QTest::newRow("no hole where y<5 cuts a pole's side, radians, Swedish")
        << "sv_SE" << int(UvoRadians) << "y=1/(sin(2x)):y<5" << polesToAPixel << int(UvoPoiType::PointDiscontinuity)
        << 600 * M_PI << false << 0.0;
    // 3tan(x/2)-1 for y < 0 comes within a few last digits of 0 where its
    // values end left of each pole (at 2 arctan(1/3) in radians), and has
    // no root there; in gradians on -6716 to -4716 within 2e-14.
    QTest::newRow("no root where y<0 leaves 0 out, tan, radians")
        << "en" << int(UvoRadians) << "y=3tan(x/2)-1;y<0" << QStringList{"-10", "10", "-10", "10"}
        << int(UvoPoiType::XIntercept) << 2.0 * std::atan(1.0 / 3.0) << false << 0.0;
    QTest::newRow("no root where y<0 leaves 0 out, tan, gradians")
        << "en" << int(UvoGradians) << "y=3tan(x/2)-1;y<0" << QStringList{"-6716", "-4716", "-10", "10"}
        << int(UvoPoiType::XIntercept) << -6359.03344706 << false << 0.0;
}

void TestRestrictedStatements::holesAndEnds()
{
    QFETCH(QString, locale);
    DefaultLocale language(locale == "en" ? QStringLiteral("C") : locale);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(int, type);
    QFETCH(double, px);
    QFETCH(bool, stated);
    QFETCH(double, py);
    PageWidgetFixture f(view[0], view[1], view[2], view[3]);
    f.page.options.planeOptions.AngleSystem = unit;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.drawImage();
    const UvoFunction5 &function = f.page.functions[0];
    QVERIFY(function.compiled);
    QStringList found;
    bool there = false;
    for (const UvoPointOfInterest &p : std::as_const(function.pointsOfInterest)) {
        if (p.type == UvoPoiType::NoneFound)
            continue;
        // No failure value stands as a coordinate.
        if (!std::isfinite(p.py) || std::fabs(p.py) >= 1e11)
            found << QStringLiteral("kind %1 at (%2, %3)").arg(p.type).arg(p.px).arg(p.py);
        if (p.type == type && std::fabs(p.px - px) <= 1e-6) {
            there = true;
            if (stated && !(std::fabs(p.py - py) <= 1e-6 * std::max(1.0, std::fabs(py))))
                found << QStringLiteral("at (%1, %2)").arg(p.px).arg(p.py, 0, 'g', 15);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    QCOMPARE(there, stated);
}

// Drawn as points, a function has a point at each multiple of its step
// where it has a value: at a closed end, also one its steps reach only
// within their rounding (0.2 steps reach 3 as 3.0000000000000004), and at
// the end of its values (sqrt(x+6) at -6); none at an open end, past the
// end of the range, nor at the value left out. What is drawn is listed,
// and only that.
void TestRestrictedStatements::pointsAtTheEnds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("px");
    QTest::addColumn<bool>("stated");
    for (const int unit : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString u = unitName(unit);
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(name), u)));
        };
        *row("open start") << "en" << unit << "y=0.5x^2-3;x>1" << "0.25" << 1.0 << false;
        *row("a step inside an open start") << "en" << unit << "y=0.5x^2-3;x>1" << "0.25" << 1.25 << true;
        *row("open start of an open interval") << "en" << unit << "y=0.5x^2-3;3<x<4" << "1" << 3.0 << false;
        *row("open end of an open interval") << "en" << unit << "y=0.5x^2-3;3<x<4" << "1" << 4.0 << false;
        *row("closed start") << "en" << unit << "y=0.2x^3-x^2+1.5;[-2,3]" << "0.2" << -2.0 << true;
        *row("closed end the steps pass in rounding")
            << "en" << unit << "y=0.2x^3-x^2+1.5;[-2,3]" << "0.2" << 3.0 << true;
        *row("closed end a multiple of pi passes in rounding")
            << "en" << unit << "y=x;[0,15pi/9]" << "pi/9" << 15.0 * M_PI / 9.0 << true;
        *row("end of the values") << "en" << unit << "y=sqrt(x+6)" << "0.2" << -6.0 << true;
        *row("end of the values on a tenth") << "en" << unit << "y=sqrt(0.3-x)" << "0.1" << 0.3 << true;
        *row("value left out") << "en" << unit << "y=x+1;x=/1" << "1" << 1.0 << false;
        // Curves in t and polar curves: none at an open end nor past the
        // end of the range, one at a closed end.
        *row("open start in t") << "en" << unit << "x=t;y=t;0<t<2" << "0.5" << 0.0 << false;
        *row("past the end in t") << "en" << unit << "x=t;y=t;0<t<2" << "0.5" << 2.5 << false;
        *row("closed end in t") << "en" << unit << "x=t;y=t;[0,2]" << "0.5" << 2.0 << true;
        *row("open start of an angle") << "en" << unit << "r=2;0<q<90" << "0.5" << 0.0 << false;
        *row("past the end of an angle") << "en" << unit << "r=2;0<q<90" << "0.5" << 90.5 << false;
        *row("closed end of an angle") << "en" << unit << "r=2;[0,90]" << "0.5" << 90.0 << true;
        *row("open start, Swedish") << "sv_SE" << unit << "y=0,5x^2-3:x>1" << "0,25" << 1.0 << false;
        *row("closed end, Swedish") << "sv_SE" << unit << "y=0,2x^3-x^2+1,5:[-2;3]" << "0,2" << 3.0 << true;
    }
}

void TestRestrictedStatements::pointsAtTheEnds()
{
    QFETCH(QString, locale);
    DefaultLocale language(locale == "en" ? QStringLiteral("C") : locale);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, step);
    QFETCH(double, px);
    QFETCH(bool, stated);
    PageWidgetFixture f;
    f.page.options.planeOptions.AngleSystem = unit;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.page.functions[0].options.plotAsPoints = true;
    f.page.functions[0].options.pointStepText = step;
    f.drawImage();
    const UvoFunction5 &function = f.page.functions[0];
    QVERIFY(function.compiled);
    const double near = 1e-12 * std::max(1.0, std::fabs(px));
    bool drawn = false, listed = false;
    for (const UvoSampleBuffer &b : function.sampledSections)
        for (const UvoCurveSample &s : b.samples)
            drawn = drawn || (s.visible && std::fabs(s.parameter - px) <= near);
    QCOMPARE(drawn, stated);
    // A curve in t lists no points; a polar curve lists its points by
    // their angles.
    if (function.kind() == UvoFunctionKind::Parametric)
        return;
    for (const UvoPointOfInterest &p : function.pointsOfInterest)
        listed = listed || (p.type == UvoPoiType::PointOnPlane && std::fabs(p.px - px) <= near);
    QCOMPARE(listed, stated);
}

UVO_TEST_MAIN(TestRestrictedStatements)
#include "tst_restrictedstatements.moc"
