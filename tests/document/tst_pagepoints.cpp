// Points of interest under the pointer: crossings within reach, points on
// curves and derivative curves, points gathered near a pixel in kind order,
// and the small function queries of the page.
#include "common/uvotest.h"
#include "document/pagefixture.h"
#include "document/pagepoints.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvooptionpoi.h"

#include <cmath>

namespace {

// A point a curve must have: its kind and its place from a closed form.
struct Expected
{
    int type;
    double x;
    double y;
};

QString encoded(const QVector<Expected> &points)
{
    QStringList out;
    for (const Expected &e : points)
        out << QString("%1:%2:%3").arg(e.type).arg(e.x, 0, 'g', 17).arg(e.y, 0, 'g', 17);
    return out.join(' ');
}

QVector<Expected> decoded(const QString &text)
{
    QVector<Expected> out;
    for (const QString &item : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList part = item.split(':');
        out.append({part[0].toInt(), part[1].toDouble(), part[2].toDouble()});
    }
    return out;
}

QString dump(const UvoFunction5 &f)
{
    QStringList out;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type != UvoPoiType::NoneFound)
            out << QString("%1:(%2,%3)").arg(p.type).arg(p.px, 0, 'g', 12).arg(p.py, 0, 'g', 12);
    return out.join(' ');
}

// The kinds a closed form settles: roots, turning points and inflections.
bool settledKind(int type)
{
    return type == UvoPoiType::XIntercept || type == UvoPoiType::HorizontalInflection
           || type == UvoPoiType::LocalMaximum || type == UvoPoiType::LocalMinimum
           || type == UvoPoiType::Inflection;
}

} // namespace

class TestPagePoints : public QObject
{
    Q_OBJECT
private slots:
    void crossingWithinReach_data();
    void crossingWithinReach();
    void lowerIndexCurveWins();
    void firstDerivativeCurve();
    void nearPointsInKindOrder();
    void smallQueries();
    void closedFormPoints_data();
    void closedFormPoints();
    void noTurningPointBesidePoles_data();
    void noTurningPointBesidePoles();
    void noPointWhereTheFunctionHasNoValue_data();
    void noPointWhereTheFunctionHasNoValue();
    void polesWhereAHalfOrOneIsTakenAway_data();
    void polesWhereAHalfOrOneIsTakenAway();
};

void TestPagePoints::crossingWithinReach_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("found");
    QTest::newRow("9.9") << std::sqrt(9.9) << 0.0 << true;
    QTest::newRow("9") << 3.0 << 0.0 << true;
    QTest::newRow("10") << 3.0 << 1.0 << false;
    QTest::newRow("far") << 20.0 << 0.0 << false;
}

void TestPagePoints::crossingWithinReach()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, found);
    // One pixel a unit, so screen positions are exact.
    PageFixture page;
    page.plane.setView(0, 400, 0, 200);
    UvoPointOfInterest q;
    q.type = UvoPoiType::Intersection;
    q.fn = 0;
    q.fn2 = 1;
    q.id = 0;
    q.setPosition(100.0 + dx, 200.0 - (50.0 + dy));
    const UvoPointOfInterest p =
        UvoPagePoints::pointOfInterestAt(page.view(), {q}, QPoint(100, 50));
    QCOMPARE(p.fn, found ? qint16(0) : qint16(-1));
    if (found)
        QCOMPARE(p.type, int(UvoPoiType::Intersection));
    // The same crossing with a boundary half-plane is never under the pointer.
    q.role = 1;
    QCOMPARE(UvoPagePoints::pointOfInterestAt(page.view(), {q}, QPoint(100, 50)).fn, qint16(-1));
}

void TestPagePoints::lowerIndexCurveWins()
{
    PageFixture page;
    page.setTexts({"y=x", "y=x"});
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(2, 2));
    UvoPointOfInterest p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(0));
    QCOMPARE(p.type, int(UvoPoiType::PointOnFunction));
    QVERIFY(std::abs(p.px - 2.0) < 0.1 && std::abs(p.py - 2.0) < 0.1);

    page.functions[0].options.visible = false;
    p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(1));

    p = UvoPagePoints::pointOnFunctionAt(page.view(), QPoint(5, 190));
    QCOMPARE(p.fn, qint16(-1));
}

void TestPagePoints::firstDerivativeCurve()
{
    PageFixture page;
    page.setTexts({"y=x^2"});
    page.functions[0].options.showFirstDerivative = true;
    page.functions[0].replot(0);
    // The derivative 2x passes (-1.5, -3); the curve itself is at 2.25.
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(-1.5, -3));
    const UvoPointOfInterest p = UvoPagePoints::pointOnFunctionAt(page.view(), s.toPoint());
    QCOMPARE(p.fn, qint16(0));
    QCOMPARE(p.type, int(UvoPoiType::PointOnFirstDerivative));
}

void TestPagePoints::nearPointsInKindOrder()
{
    PageFixture page;
    page.setTexts({"y=x", "y=3"});
    auto point = [](int type, int id) {
        UvoPointOfInterest p;
        p.type = type;
        p.id = qint16(id);
        p.sx = 100;
        p.sy = 50;
        return p;
    };
    page.functions[0].pointsOfInterest = {point(6, 0), point(2, 1), point(5, 2)};
    page.functions[1].pointsOfInterest = {point(1, 3), point(2, 4)};
    QVector<UvoPointOfInterest> near;
    QVERIFY(UvoPagePoints::collectPointsNear(page.view(), 101, 51, &near));
    QCOMPARE(near.size(), 4);
    QCOMPARE(near[0].type, 1);
    QCOMPARE(near[0].fn, qint16(1));
    QCOMPARE(near[1].id, qint16(1));
    QCOMPARE(near[2].id, qint16(4));
    QCOMPARE(near[3].type, 6);
    // Hidden functions give nothing.
    page.functions[0].options.visible = false;
    page.functions[1].options.visible = false;
    QVERIFY(!UvoPagePoints::collectPointsNear(page.view(), 101, 51, &near));
    QVERIFY(near.isEmpty());
}

void TestPagePoints::smallQueries()
{
    PageFixture page;
    page.setTexts({"y>b*x", "r=2"}, true);
    QCOMPARE(page.functions.size(), 6);
    const UvoPageFunctions v = page.view();
    QVERIFY(UvoPagePoints::functionsUseConstant(v, UvoOp::ConstB));
    QVERIFY(!UvoPagePoints::functionsUseConstant(v, UvoOp::ConstA));
    // The boundary half-planes are not counted.
    QCOMPARE(UvoPagePoints::visibleFunctionCount(v), 2);
    page.functions[0].options.visible = false;
    QCOMPARE(UvoPagePoints::visibleFunctionCount(v), 1);
    QCOMPARE(UvoPagePoints::traceStepOf(v, -1), 0.0);
    QCOMPARE(UvoPagePoints::traceStepOf(v, 6), 0.0);
    QVERIFY(std::abs(UvoPagePoints::traceStepOf(v, 1) - 0.087266462) < 1e-9);
}

void TestPagePoints::closedFormPoints_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // "type:x:y" items: every root, turning point and inflection inside
    // the view, and no others.
    QTest::addColumn<QString>("expected");

    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? "degrees" : "radians";
        auto row = [&](const QString &text, QVector<double> view, const QVector<Expected> &points) {
            QTest::newRow(qPrintable(text + ", " + unit + QString(", %1 to %2").arg(view[0]).arg(view[1])))
                << angles << text << view << encoded(points);
        };
        // The points of sin(kx + phase) inside the view, from its period.
        auto wave = [&](double k, bool cosine, const QVector<double> &view) {
            QVector<Expected> points;
            for (int n = -200; n <= 200; ++n) {
                const double top = ((cosine ? 0.0 : half / 2) + 2 * half * n) / k;
                const double bottom = top + half / k;
                const double zero = top + half / (2 * k);
                points << Expected{UvoPoiType::LocalMaximum, top, 1}
                       << Expected{UvoPoiType::LocalMinimum, bottom, -1}
                       << Expected{UvoPoiType::XIntercept, zero, 0}
                       << Expected{UvoPoiType::Inflection, zero, 0}
                       << Expected{UvoPoiType::XIntercept, zero + half / k, 0}
                       << Expected{UvoPoiType::Inflection, zero + half / k, 0};
            }
            const double margin = (view[1] - view[0]) / 100;
            QVector<Expected> inside;
            for (const Expected &e : points)
                if (e.x > view[0] + margin && e.x < view[1] - margin)
                    inside << e;
            return inside;
        };
        const QVector<double> trig = {0, 2 * half, -1.5, 1.5};
        const QVector<double> wide = {-half / 2, 5 * half / 2, -1.5, 1.5};
        for (const int k : {1, 2, 3}) {
            const QString kx = k == 1 ? "x" : QString("%1x").arg(k);
            row("y=sin(" + kx + ")", trig, wave(k, false, trig));
            row("y=cos(" + kx + ")", trig, wave(k, true, trig));
        }
        row("y=sin(x)", wide, wave(1, false, wide));
        row("y=cos(x)", wide, wave(1, true, wide));
        const QVector<double> standard = {-10, 10, -10, 10};
        row("y=sin(20x)", standard, wave(20, false, standard));

        // Simple, double and triple roots; the same in either unit.
        const QVector<double> square = {-5, 5, -5, 5};
        row("y=(x-1)^3", square, {{2, 1, 0}, {4, 1, 0}});
        row("y=x^3", square, {{2, 0, 0}, {4, 0, 0}});
        row("y=(x-1)^2", square, {{2, 1, 0}, {7, 1, 0}});
        row("y=x^2-x-2", square, {{2, -1, 0}, {2, 2, 0}, {7, 0.5, -2.25}});
        row("y=(x+1)^2*(x-2)", square, {{2, -1, 0}, {6, -1, 0}, {2, 2, 0}, {7, 1, -4}, {12, 0, -2}});
        row("y=x^4-2x^2", square,
            {{2, -std::sqrt(2.0), 0}, {2, 0, 0}, {2, std::sqrt(2.0), 0}, {7, -1, -1}, {6, 0, 0},
             {7, 1, -1}, {12, -1 / std::sqrt(3.0), -5.0 / 9}, {12, 1 / std::sqrt(3.0), -5.0 / 9}});
        row("y=x*e^(-x)", {-2, 8, -1, 1},
            {{2, 0, 0}, {6, 1, std::exp(-1.0)}, {12, 2, 2 * std::exp(-2.0)}});
        row("y=e^x", standard, {});

        // A corner whose slopes differ in size, vertical tangents where the
        // curvature changes sign, and ends of the values: a root only where
        // the function has the value 0 there.
        row("y=abs(x-3)+0.5x", standard, {{7, 3, 1.5}});
        row("y=x^(1/3)", square, {{2, 0, 0}, {12, 0, 0}});
        row("y=(x-1)^(1/3)+1", square, {{2, 0, 0}, {12, 1, 1}});
        row("y=x^(1/5)", square, {{2, 0, 0}, {12, 0, 0}});
        row("y=sqrt(x)+0.001", standard, {});
        row("y=sqrt(x)+0.01", {-1000, 1000, -1000, 1000}, {});
        row("y=x*ln(x)", standard, {{2, 1, 0}, {7, std::exp(-1.0), -std::exp(-1.0)}});

        // No turning point at the open end of a jump, at a pole or at a hole,
        // no root where the function is not 0 or has no value, and the roots
        // of odd roots where they cross 0, beside their inflections.
        row("y=(x^2-1)/(abs(x-1))", square, {{2, -1, 0}});
        row("y=(x^2-4)/(abs(x-2))", square, {{2, -2, 0}});
        row("y=(abs(x))/(x)+x^2", square, {{2, -1, 0}});
        row("y=ln(abs(x))", standard, {{2, -1, 0}, {2, 1, 0}});
        row("y=ln(x^2)", standard, {{2, -1, 0}, {2, 1, 0}});
        row("y=x*e^(1/x)", standard, {{7, 1, std::exp(1.0)}});
        row("y=sqrt(x)+10^(-9)", standard, {});
        row("y=sqrt(x)+10^(-7)", standard, {});
        const QVector<double> turns = {-2.2 * half, 2.2 * half, -1.5, 1.5};
        row("y=(sin(x))^(1/3)", turns, wave(1, false, turns));
        row("y=(x-2)^(1/3)", square, {{2, 2, 0}, {12, 2, 0}});
        row("y=(x+1)^(1/5)", square, {{2, -1, 0}, {12, -1, 0}});
        if (!degrees) {
            // (1 - cos u)/u^2: minima and roots at whole turns, maxima where
            // tan(u/2) = u/2, inflections where u^2 cos u - 4u sin u
            // + 6(1 - cos u) = 0; nothing at 0, where it has no value.
            QVector<Expected> points;
            auto bend = [](double u) { return u * u * std::cos(u) - 4 * u * std::sin(u) + 6 * (1 - std::cos(u)); };
            auto slope = [](double u) { return u * std::sin(u) - 2 * (1 - std::cos(u)); };
            auto value = [](double u) { return (1 - std::cos(u)) / (u * u); };
            auto zeros = [](auto g, auto add) {
                for (double u = 0.5; u < 10; u += 0.01)
                    if ((g(u) < 0) != (g(u + 0.01) < 0)) {
                        double a = u, b = u + 0.01;
                        for (int n = 0; n < 100; ++n)
                            ((g(a) < 0) == (g(a + (b - a) / 2) < 0) ? a : b) = a + (b - a) / 2;
                        add(a);
                    }
            };
            for (const double side : {-1.0, 1.0}) {
                zeros(bend, [&](double u) { points << Expected{12, side * u, value(u)}; });
                zeros(slope, [&](double u) {
                    const bool top = std::fabs(value(u)) > 1e-9;
                    points << Expected{top ? 6 : 7, side * u, top ? value(u) : 0.0};
                    if (!top)
                        points << Expected{2, side * u, 0};
                });
            }
            row("y=(1-cos(x))/(x^2)", standard, points);
        }
    }
    // The roots of an odd root of the sine in gradians, as in the other
    // units.
    auto gradianWave = [](double low, double high) {
        QVector<Expected> points;
        for (int n = -3; n <= 3; ++n) {
            points << Expected{UvoPoiType::XIntercept, 200.0 * n, 0} << Expected{UvoPoiType::Inflection, 200.0 * n, 0};
            points << Expected{n % 2 ? UvoPoiType::LocalMinimum : UvoPoiType::LocalMaximum, 200.0 * n + 100, n % 2 ? -1.0 : 1.0};
        }
        QVector<Expected> inside;
        for (const Expected &e : points)
            if (e.x > low + (high - low) / 100 && e.x < high - (high - low) / 100)
                inside << e;
        return inside;
    };
    QTest::newRow("y=(sin(x))^(1/3), gradians, -440 to 440")
        << int(UvoGradians) << "y=(sin(x))^(1/3)" << QVector<double>{-440, 440, -1.5, 1.5}
        << encoded(gradianWave(-440, 440));
}

void TestPagePoints::closedFormPoints()
{
    // Each point where its closed form puts it, to the digits its label
    // shows, as the page gathers it under the pointer; nothing else.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QString, expected);
    PageFixture page;
    page.plane.system = angles;
    page.plane.setView(view[0], view[1], view[2], view[3]);
    page.setTexts({text});
    const UvoFunction5 &f = page.functions[0];
    QVERIFY(f.compiled);
    const QVector<Expected> points = decoded(expected);
    const double width = view[1] - view[0];
    const double tolerance = 1e-7 * width;
    auto matches = [&](const UvoPointOfInterest &p, const Expected &e) {
        return p.type == e.type && std::fabs(p.px - e.x) <= tolerance && std::fabs(p.py - e.y) <= 1e-7;
    };
    for (const Expected &e : points) {
        bool found = false;
        for (const UvoPointOfInterest &p : f.pointsOfInterest)
            found = found || matches(p, e);
        QVERIFY2(found, qPrintable(QString("%1 at (%2, %3) missing in %4").arg(e.type).arg(e.x, 0, 'g', 10)
                                       .arg(e.y, 0, 'g', 10).arg(dump(f))));

        // Under the pointer at its pixel, labelled as its closed form.
        const UvoPoint s = page.plane.worldToScreen(UvoPoint(e.x, e.y));
        QVector<UvoPointOfInterest> near;
        QVERIFY(UvoPagePoints::collectPointsNear(page.view(), qRound(s.x), qRound(s.y), &near));
        const UvoPointOfInterest *shown = nullptr;
        for (const UvoPointOfInterest &q : near)
            if (!shown && matches(q, e))
                shown = &q;
        QVERIFY2(shown, qPrintable(QString("%1 at %2 not near its pixel").arg(e.type).arg(e.x)));
        UvoPointOfInterest ideal = *shown;
        ideal.setPosition(e.x, e.y);
        for (const bool exact : {false, true})
            QCOMPARE(poiLabelText(*shown, UvoOptionPOI(), angles, exact),
                     poiLabelText(ideal, UvoOptionPOI(), angles, exact));
    }
    const double margin = width / 100;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (!settledKind(p.type) || p.px <= view[0] + margin || p.px >= view[1] - margin)
            continue;
        bool known = false;
        for (const Expected &e : points)
            known = known || matches(p, e);
        QVERIFY2(known, qPrintable(QString("no %1 at (%2, %3): %4").arg(p.type).arg(p.px, 0, 'g', 10)
                                       .arg(p.py, 0, 'g', 10).arg(dump(f))));
    }
}

void TestPagePoints::noTurningPointBesidePoles_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size"); // the view is -size .. size on both axes
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
        for (const double size : {10.0, 1000.0, 10000.0, 100000.0})
            for (const char *text : {"y=tan(x)", "y=3tan(x/2)-1", "y=1/(x-3000)"})
                QTest::newRow(qPrintable(QStringLiteral("%1, view %2").arg(text).arg(size) + unit))
                    << angles << QString(text) << size;
    }
}

void TestPagePoints::noTurningPointBesidePoles()
{
    // The page lists no "Local Maximum" or "Local Minimum" beside a pole,
    // however wide the view: these curves have none.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(double, size);
    PageFixture page;
    page.plane.system = angles;
    page.plane.setView(-size, size, -size, size);
    page.setTexts({text});
    const UvoFunction5 &f = page.functions[0];
    QVERIFY(f.compiled);
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        QVERIFY2(p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum, qPrintable(dump(f)));
}

void TestPagePoints::noPointWhereTheFunctionHasNoValue_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<QPointF>("place");
    // The kinds the page must still gather there, in order.
    QTest::addColumn<QVector<int>>("kinds");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
        auto row = [&](const QString &text, const QVector<double> &view, QPointF place, const QVector<int> &kinds) {
            QTest::newRow(qPrintable(text + unit)) << angles << text << view << place << kinds;
        };
        const QVector<int> hole = {UvoPoiType::PointDiscontinuity};
        row("y=e^(1/(x-1))", {-2, 3, -1, 8}, {1, 0}, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote});
        row("y=e^(1/x)", {-3, 3, -3, 3}, {0, 0}, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote});
        row("y=x*ln(x)", {-10, 10, -10, 10}, {0, 0}, {});
        row("y=sqrt(x)+0.01", {-1000, 1000, -1000, 1000}, {0, 0.01}, {UvoPoiType::YIntercept});
        row("y=(x-2)*((x-2)^2+1)/(x-2)", {-10, 10, -10, 10}, {2, 1}, hole);
        row("y=(sin(x))/(x)", {-3, 3, -2, 2}, {0, angles == UvoDegrees ? M_PI / 180 : 1}, hole);
        // It tends to 0 at 0 from the right, where it has no value, and has
        // no pole there.
        row("y=1/(ln(x))", {-10, 10, -10, 10}, {0, 0}, {});
        // It comes to 0 left of 0 by running below the smallest numbers; its
        // pole and the hole where the left side ends are at 0.
        row("y=x*e^(1/x)", {-10, 10, -10, 10}, {-0.001409, 0},
            {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote});
        row("y=sqrt(x)+10^(-9)", {-10, 10, -10, 10}, {0, 0}, {UvoPoiType::YIntercept});
        row("y=(x^2-1)/(abs(x-1))", {-5, 5, -5, 5}, {1, -2}, {});
        row("y=(abs(x))/(x)+x^2", {-5, 5, -5, 5}, {0, -1}, {});
        // One side runs off, the other is 0 and settles there, and 0 over
        // 0 has no value: the pole, found within the tiny numbers beside
        // 0 (where the run-off side passes the largest number, or the
        // settled side is 0), ends the settled side in a hole.
        row("y=(gint(x))/(x^2)", {-10, 10, -10, 10}, {0, 0},
            {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote});
        row("y=(gint(x))/(sin(x))", {-0.008, 0.012, -20000, 50000}, {0, 0},
            {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote});
    }
    QTest::newRow("(gint(x))/(x^2), gradians")
        << int(UvoGradians) << "y=(gint(x))/(x^2)" << QVector<double>{-10, 10, -10, 10} << QPointF(0, 0)
        << QVector<int>{UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote};
    QTest::newRow("(x-pi/2)/(cos(x)), radians")
        << int(UvoRadians) << "y=(x-pi/2)/(cos(x))" << QVector<double>{0, 2 * M_PI, -10, 10} << QPointF(M_PI / 2, -1)
        << QVector<int>{UvoPoiType::PointDiscontinuity};
    // Its denominator touches 0 without changing sign; the hole is marked,
    // and no maximum is stated beside it.
    QTest::newRow("(1-cos(x))/(x^2), radians")
        << int(UvoRadians) << "y=(1-cos(x))/(x^2)" << QVector<double>{-10, 10, -1, 1} << QPointF(0, 0.5)
        << QVector<int>{UvoPoiType::PointDiscontinuity};
}

void TestPagePoints::noPointWhereTheFunctionHasNoValue()
{
    // Under the pointer at a place where the function has no value the
    // page gathers no intercept and no turning point: the curve only tends
    // to the place, it reaches no value there.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QPointF, place);
    QFETCH(QVector<int>, kinds);
    PageFixture page;
    page.plane.system = angles;
    page.plane.setView(view[0], view[1], view[2], view[3]);
    page.setTexts({text});
    QVERIFY(page.functions[0].compiled);
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(place.x(), place.y()));
    QVector<UvoPointOfInterest> near;
    UvoPagePoints::collectPointsNear(page.view(), qRound(s.x), qRound(s.y), &near);
    QVector<int> found;
    for (const UvoPointOfInterest &p : near)
        found << p.type;
    QCOMPARE(found, kinds);
}

void TestPagePoints::polesWhereAHalfOrOneIsTakenAway_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("turn");
    // The poles as parts of a turn.
    QTest::addColumn<QVector<double>>("poles");
    for (const int angles : {int(UvoDegrees), int(UvoGradians), int(UvoRadians)}) {
        const char *unit = angles == UvoDegrees ? "degrees" : angles == UvoGradians ? "gradians" : "radians";
        const double turn = angles == UvoDegrees ? 360 : angles == UvoGradians ? 400 : 2 * M_PI;
        QTest::addRow("1/(2sin(x)-1), %s", unit)
            << angles << "y=1/(2sin(x)-1)" << turn << QVector<double>{1.0 / 12, 5.0 / 12};
        QTest::addRow("1/(2cos(x)-1), %s", unit)
            << angles << "y=1/(2cos(x)-1)" << turn << QVector<double>{1.0 / 6, 5.0 / 6};
        QTest::addRow("1/(tan(x)-1), %s", unit)
            << angles << "y=1/(tan(x)-1)" << turn << QVector<double>{1.0 / 8, 5.0 / 8};
    }
}

void TestPagePoints::polesWhereAHalfOrOneIsTakenAway()
{
    // Over a whole turn the page lists an asymptote on each pole, and no
    // others; under the pointer there it gathers the asymptote and no
    // intercept or turning point, as the function has no value there.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(double, turn);
    QFETCH(QVector<double>, poles);
    PageFixture page;
    page.plane.system = angles;
    page.plane.setView(0, turn, -10, 10);
    page.setTexts({text});
    const UvoFunction5 &f = page.functions[0];
    QVERIFY(f.compiled);
    QVector<double> listed;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote)
            listed << p.px / turn;
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed.size(), poles.size());
    for (int i = 0; i < poles.size(); ++i) {
        QVERIFY2(std::fabs(listed[i] - poles[i]) <= 1e-9, qPrintable(dump(f)));
        const UvoPoint s = page.plane.worldToScreen(UvoPoint(poles[i] * turn, 0));
        QVector<UvoPointOfInterest> near;
        UvoPagePoints::collectPointsNear(page.view(), qRound(s.x), qRound(s.y), &near);
        QVector<int> found;
        for (const UvoPointOfInterest &p : near)
            found << p.type;
        QCOMPARE(found, QVector<int>{UvoPoiType::VerticalAsymptote});
    }
}

UVO_TEST_MAIN(TestPagePoints)
#include "tst_pagepoints.moc"
