#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/uvofunction5.h"
#include "testfunctions.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

QString dump(const UvoFunction5 &f)
{
    QStringList out;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        out << QString("%1:(%2,%3)").arg(p.type).arg(p.px, 0, 'g', 6).arg(p.py, 0, 'g', 6);
    return out.join(' ');
}

// A point of the type near (x, y); "*" in place of a coordinate takes any.
const UvoPointOfInterest *findPoint(const UvoFunction5 &f, int type, const QString &x,
                                    const QString &y, double tolerance = 5e-4)
{
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type != type)
            continue;
        if (x != "*" && std::fabs(p.px - x.toDouble()) > tolerance)
            continue;
        if (y != "*" && std::fabs(p.py - y.toDouble()) > tolerance)
            continue;
        return &p;
    }
    return nullptr;
}

} // namespace

// Points of interest found from the samples, refined, and converted for the
// function's kind.
class TestPointsOfInterest : public QObject
{
    Q_OBJECT

private slots:
    void curvePoints_data();
    void curvePoints();
    void asymptoteDetails();
    void polarTurningPoint();
    void samplePoints();
    void refinement_data();
    void refinement();
    void listHoldsAtMost2000Points();
    void farFromVerticalAsymptotes();
    void verticalAsymptotes_data();
    void verticalAsymptotes();
    void polesHolesAndJumpsToldApart_data();
    void polesHolesAndJumpsToldApart();
};

void TestPointsOfInterest::curvePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontalAsymptotes");
    // "type:x:y" items that must be found; "*" takes any coordinate.
    QTest::addColumn<QString>("expected");
    // Types that must not be in the list.
    QTest::addColumn<QString>("absent");

    QTest::newRow("parabola") << "y=x^2-4" << false << "1:0:-4 2:-2:0 2:2:0 7:0:-4" << "3 4 6";
    QTest::newRow("cubic: horizontal inflection, no turning point")
        << "y=x^3" << false << "1:0:0 4:0:0" << "3 6 7";
    QTest::newRow("cubic with turning points") << "y=x^3-3x" << false << "6:-1:2 7:1:-2 12:0:0"
                                               << "3";
    QTest::newRow("pole from the denominator") << "y=1/(x-1)" << false << "26:1:*" << "15 16";
    QTest::newRow("removable zero of the denominator")
        << "y=(x^2-1)/(x-1)" << false << "16:1:2" << "15 26";
    QTest::newRow("value excluded by the domain") << "y=x+1;x<>1" << false << "16:1:2" << "26";
    QTest::newRow("horizontal asymptote") << "y=2+1/x" << true << "27:*:2" << "";
    QTest::newRow("horizontal asymptotes not asked for") << "y=2+1/x" << false << "" << "27";
    QTest::newRow("oblique asymptote") << "y=x+1/x" << true << "28:*:0 6:-1:-2 7:1:2" << "27";
    QTest::newRow("straight line has no oblique asymptote") << "y=2x+1" << true << "" << "27 28";
    QTest::newRow("x of y: exchanged and renamed")
        << "x=y^2-4" << false << "11:-4:0 1:0:-2 1:0:2 9:-4:0" << "2 7";
}

void TestPointsOfInterest::curvePoints()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontalAsymptotes);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    ViewPlane plane;
    const UvoFunction5 f = plotted(&plane, text, horizontalAsymptotes);
    QVERIFY(f.compiled);
    for (const QString &item : expected.split(' ', Qt::SkipEmptyParts)) {
        const QStringList part = item.split(':');
        QVERIFY2(findPoint(f, part[0].toInt(), part[1], part[2]),
                 qPrintable(item + " missing in " + dump(f)));
    }
    for (const QString &type : absent.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(!findPoint(f, type.toInt(), "*", "*"),
                 qPrintable("type " + type + " found in " + dump(f)));
    for (int i = 0; i < f.pointsOfInterest.size(); ++i)
        QCOMPARE(f.pointsOfInterest[i].id, qint16(i));
}

void TestPointsOfInterest::asymptoteDetails()
{
    ViewPlane plane;
    // The first defined x after the undefined stretch of ln is fixed.
    const UvoFunction5 ln = plotted(&plane, "y=ln(x)");
    const UvoPointOfInterest *p = findPoint(ln, UvoPoiType::VerticalAsymptote, "0", "0", 0.001);
    QVERIFY2(p, qPrintable(dump(ln)));
    QVERIFY(p->fixed);

    // Slope in the parameter, intercept in y.
    const UvoFunction5 oblique = plotted(&plane, "y=x+1/x", true);
    p = findPoint(oblique, UvoPoiType::ObliqueAsymptote, "*", "*");
    QVERIFY(p);
    QVERIFY(std::fabs(p->parameter - 1.0) < 0.001);
    QVERIFY(std::fabs(p->py) < 1e-6);

    // Screen positions follow the plane (20 pixels per unit, origin at 200).
    const UvoFunction5 parabola = plotted(&plane, "y=x^2-4");
    p = findPoint(parabola, UvoPoiType::LocalMinimum, "0", "-4");
    QVERIFY(p);
    QVERIFY(std::fabs(p->sx - 200.0) < 0.01);
    QVERIFY(std::fabs(p->sy - 280.0) < 0.01);
    const UvoFunction5 pole = plotted(&plane, "y=1/(x-1)");
    p = findPoint(pole, UvoPoiType::VerticalAsymptote, "1", "*");
    QVERIFY(p);
    QVERIFY(std::fabs(p->sx - 220.0) < 0.01);
}

void TestPointsOfInterest::polarTurningPoint()
{
    // r = 3 + cos(angle) is nearest the origin at pi: a polar turning point
    // that keeps (angle, r) and gets the screen position of (-2, 0). The
    // intercept of the parameter has no meaning for a polar curve.
    ViewPlane plane(UvoRadians);
    const UvoFunction5 f = plotted(&plane, "r=3+cos(q)");
    QCOMPARE(f.kind(), int(UvoFunctionKind::Polar));
    const UvoPointOfInterest *p = findPoint(f, UvoPoiType::PolarTurningPoint, "3.14159265", "2");
    QVERIFY2(p, qPrintable(dump(f)));
    QVERIFY(std::fabs(p->sx - 160.0) < 0.01);
    QVERIFY(std::fabs(p->sy - 200.0) < 0.01);
    QVERIFY(!findPoint(f, UvoPoiType::YIntercept, "*", "*"));
    QVERIFY(!findPoint(f, UvoPoiType::LocalMinimum, "*", "*"));
}

void TestPointsOfInterest::samplePoints()
{
    // Every sample of a complex number, a point or a vector is a point.
    ViewPlane plane;
    const UvoFunction5 roots = plotted(&plane, "z^3=8");
    QCOMPARE(roots.pointsOfInterest.size(), 3);
    QVERIFY(findPoint(roots, UvoPoiType::ComplexPoint, "2", "0"));
    QVERIFY(findPoint(roots, UvoPoiType::ComplexPoint, "-1", "1.7320508"));
    QVERIFY(findPoint(roots, UvoPoiType::ComplexPoint, "-1", "-1.7320508"));
    const UvoFunction5 point = plotted(&plane, "(1,2)");
    QCOMPARE(point.pointsOfInterest.size(), 1);
    QVERIFY(findPoint(point, UvoPoiType::PointOnPlane, "1", "2"));
    QCOMPARE(point.pointsOfInterest[0].sx, 220.0);
    QCOMPARE(point.pointsOfInterest[0].sy, 160.0);
}

void TestPointsOfInterest::refinement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<double>("expectedX"); // NaN: the point may be anywhere
    const double nan = std::nan("");

    // The third derivative is exactly 0 at both estimates (a constant), or
    // only rounding noise of a constant second derivative: no endless or
    // far-flung step, no point.
    QTest::newRow("inflection of a constant") << "y=5" << 12 << 0.5 << 5 << 0.5;
    QTest::newRow("inflection of a parabola") << "y=x^2" << 12 << 0.5 << 5 << 0.5;
    QTest::newRow("inflection of a line") << "y=3x+1" << 12 << 0.5 << 5 << 0.5;
    QTest::newRow("inflection found") << "y=x^3-3x" << 12 << 0.3 << 12 << 0.0;
    QTest::newRow("intercept that does not exist") << "y=x^2+1" << 2 << 0.3 << 5 << nan;
    QTest::newRow("intercept found") << "y=x^2-2" << 2 << 1.5 << 2 << std::sqrt(2.0);
    QTest::newRow("maximum") << "y=4-(x-1)^2" << 3 << 1.1 << 6 << 1.0;
    QTest::newRow("minimum") << "y=(x+2)^2" << 3 << -1.9 << 7 << -2.0;
    // From 1.5 the first guess lands left of the inflection at 0, where the
    // curve bends down; the search still ends at the minimum at 1.
    QTest::newRow("minimum from a far candidate") << "y=x^3-3x" << 3 << 1.5 << 7 << 1.0;
    QTest::newRow("slope without a sign change: horizontal inflection")
        << "y=x^3" << 3 << 0.2 << 4 << 0.0;
}

void TestPointsOfInterest::refinement()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(double, x);
    QFETCH(int, expectedType);
    QFETCH(double, expectedX);
    ViewPlane plane;
    UvoFunction5 f = compiled(text, &plane);
    f.selectSection(0, false);
    f.secondStep1 = 4e-5;
    f.secondStep2 = 8e-5;
    f.secondDenominator = 1.6e-9;
    const int i = f.addPointOfInterest(x, f.evaluate(x, UvoNoValue).y, type);
    switch (type) {
    case UvoPoiType::XIntercept: f.refineIntercept(i, 0.0); break;
    case UvoPoiType::HorizontalPoint: f.refineTurningPoint(i, 0.0); break;
    default: f.refineInflection(i, 0.0); break;
    }
    const UvoPointOfInterest &p = f.pointsOfInterest[i];
    QCOMPARE(p.type, expectedType);
    if (!std::isnan(expectedX))
        QVERIFY2(std::fabs(p.px - expectedX) < 1e-4, qPrintable(QString::number(p.px)));
    if (expectedType != UvoPoiType::NoneFound)
        QVERIFY(std::fabs(p.py - f.evaluate(p.px, UvoNoValue).y) < 1e-12);
}

void TestPointsOfInterest::listHoldsAtMost2000Points()
{
    // A slope field on a grid of a tenth: 201 by 201 samples, each a
    // candidate point.
    ViewPlane plane;
    plane.setView(-10, 10, -10, 10, 0.2);
    const UvoFunction5 f = plotted(&plane, "y'=x*y");
    QCOMPARE(f.kind(), int(UvoFunctionKind::SlopeField));
    QVERIFY(!f.sampledSections.empty());
    QVERIFY(f.sampledSections[0].samples.size() > UvoPointOfInterest::maximumPerFunction);
    QCOMPARE(f.pointsOfInterest.size(), UvoPointOfInterest::maximumPerFunction);
    const UvoPointOfInterest &last = f.pointsOfInterest.last();
    QCOMPARE(last.type, int(UvoPoiType::Slope));
    QCOMPARE(last.parameter, last.px * last.py);

    UvoFunction5 g = f;
    QCOMPARE(g.addPointOfInterest(0, 0, UvoPoiType::YIntercept), -1);
    QCOMPARE(g.pointsOfInterest.size(), UvoPointOfInterest::maximumPerFunction);
}

void TestPointsOfInterest::farFromVerticalAsymptotes()
{
    UvoFunction5 f;
    QVERIFY(f.farFromVerticalAsymptotes(1.0, 0.1));
    f.addPointOfInterest(1.0, 0.0, UvoPoiType::VerticalAsymptote);
    f.addPointOfInterest(3.0, 0.0, UvoPoiType::LocalMinimum);
    QVERIFY(!f.farFromVerticalAsymptotes(1.1, 0.1 + 1e-12));
    QVERIFY(f.farFromVerticalAsymptotes(1.2, 0.1));
    QVERIFY(f.farFromVerticalAsymptotes(3.0, 0.1));
}

void TestPointsOfInterest::verticalAsymptotes_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // Every vertical asymptote inside the view, from the closed form.
    QTest::addColumn<QVector<double>>("poles");

    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? ", degrees" : ", radians";
        auto row = [&](const QString &text, const QVector<double> &view, const QVector<double> &poles) {
            QTest::newRow(qPrintable(text + unit)) << angles << text << view << poles;
        };
        const QVector<double> standard = {-10, 10, -10, 10};
        row("y=1/(x-2)", standard, {2});
        row("y=ln(x)", standard, {0});
        row("y=ln(x)+100", {-10, 10, 80, 120}, {0});
        row("y=1/sqrt(x)", standard, {0});
        const QVector<double> turns = {-3 * half, 2 * half, -10, 10};
        QVector<double> odd;
        for (int n = -5; n <= 3; n += 2)
            odd << n * half / 2;
        row("y=tan(x)", turns, odd);
        row("y=(tan(x))^2", turns, odd);
        row("y=(sec(x))^2", turns, odd);
        // Curves that end at a value.
        row("y=sqrt(x-2)+5", standard, {});
        row("y=sqrt(x)+5", standard, {});
        row("y=-sqrt(4-x)", standard, {});
        row("y=arcsin(x)", {-1.5, 1.5, -100, 100}, {});
        row("y=arccos(x)", {-1.5, 1.5, -100, 200}, {});
    }
}

void TestPointsOfInterest::verticalAsymptotes()
{
    // Stated only where the value grows without bound toward the place,
    // and on the pole to the digits a label shows.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QVector<double>, poles);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    QVector<double> found;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote)
            found << p.px;
    QVERIFY2(found.size() == poles.size(), qPrintable(dump(f)));
    for (const double x : poles)
        QVERIFY2(findPoint(f, UvoPoiType::VerticalAsymptote, QString::number(x, 'g', 17), "*", 1e-6),
                 qPrintable(QString::number(x) + " missing in " + dump(f)));
}

void TestPointsOfInterest::polesHolesAndJumpsToldApart_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // Every vertical asymptote and every hole (x, y) inside the view.
    QTest::addColumn<QVector<double>>("poles");
    QTest::addColumn<QVector<QPointF>>("holes");
    const QVector<double> standard = {-10, 10, -10, 10};
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const QString unit = degrees ? ", degrees" : ", radians";
        auto row = [&](const QString &name, const QString &text, const QVector<double> &view,
                       const QVector<double> &poles, const QVector<QPointF> &holes) {
            QTest::newRow(qPrintable(name + unit)) << angles << text << view << poles << holes;
        };
        // Bounded jumps: neither an asymptote nor a hole.
        row("(abs(x-1))/(x-1)", "y=(abs(x-1))/(x-1)", {-5, 5, -2, 2}, {}, {});
        row("(abs(x))/x", "y=(abs(x))/x", standard, {}, {});
        row("(abs(x-1.3))/(x-1.3)", "y=(abs(x-1.3))/(x-1.3)", {-5, 5, -2, 2}, {}, {});
        // A pole from one side: the other side ends in a hole at 0.
        row("e^(1/(x-1))", "y=e^(1/(x-1))", {-2, 3, -1, 8}, {1}, {{1, 0}});
        // A hole of the unit's own size beside a pole.
        const double ratio = degrees ? 180 / M_PI : 1.0;
        if (degrees)
            row("(x-90)/(cos(x))", "y=(x-90)/(cos(x))", {0, 360, -100, 100}, {270}, {{90, -ratio}});
        else
            row("(x-pi/2)/(cos(x))", "y=(x-pi/2)/(cos(x))", {0, 2 * M_PI, -10, 10}, {3 * M_PI / 2}, {{M_PI / 2, -1}});
        row("(x^2-1)/(x-1)", "y=(x^2-1)/(x-1)", standard, {}, {{1, 2}});
        // Seeded families with closed forms.
        QRandomGenerator rng(degrees ? 12345 : 54321);
        auto place = [&]() { return std::round((rng.generateDouble() * 14 - 7) * 1e4) / 1e4; };
        auto number = [](double v) { return QString::number(v, 'g', 12); };
        auto minus = [&](double c) { return c < 0 ? u'+' + number(-c) : u'-' + number(c); };
        for (int i = 0; i < 3; ++i) {
            const double c = place();
            row(QStringLiteral("abs jump %1").arg(i), QStringLiteral("y=(abs(x%1))/(x%1)").arg(minus(c)),
                {-10, 10, -2, 2}, {}, {});
            const double d = place();
            row(QStringLiteral("rational hole %1").arg(i),
                QStringLiteral("y=(x^2-%1)/(x%2)").arg(number(d * d)).arg(minus(d)), {-10, 10, -20, 20}, {},
                {{d, 2 * d}});
            const double e = place();
            row(QStringLiteral("trig hole %1").arg(i), QStringLiteral("y=(x%1)/(sin(x%1))").arg(minus(e)),
                {e - 1, e + 1, -100, 100}, {}, {{e, ratio}});
            const double p = place();
            const double k = std::round((0.5 + rng.generateDouble() * 4) * 100) / 100;
            row(QStringLiteral("even pole %1").arg(i), QStringLiteral("y=%1/(x%2)^2").arg(number(k)).arg(minus(p)),
                standard, {p}, {});
            const double q = place();
            row(QStringLiteral("odd pole %1").arg(i), QStringLiteral("y=%1/(x%2)").arg(number(k)).arg(minus(q)),
                standard, {q}, {});
        }
    }
}

void TestPointsOfInterest::polesHolesAndJumpsToldApart()
{
    // An asymptote is stated only where the value grows without bound
    // toward the place, from one side or both; a hole where the values on
    // both sides meet at a value, whatever the function gives at the place
    // itself; a jump between two values gets neither.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QVector<double>, poles);
    QFETCH(QVector<QPointF>, holes);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    int asymptotes = 0, points = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        asymptotes += p.type == UvoPoiType::VerticalAsymptote;
        points += p.type == UvoPoiType::PointDiscontinuity;
    }
    QVERIFY2(asymptotes == poles.size() && points == holes.size(), qPrintable(dump(f)));
    for (const double x : poles)
        QVERIFY2(findPoint(f, UvoPoiType::VerticalAsymptote, QString::number(x, 'g', 17), "*", 1e-6),
                 qPrintable(QString::number(x) + " missing in " + dump(f)));
    for (const QPointF &h : holes)
        QVERIFY2(findPoint(f, UvoPoiType::PointDiscontinuity, QString::number(h.x(), 'g', 17),
                           QString::number(h.y(), 'g', 17), 1e-6),
                 qPrintable(QStringLiteral("(%1, %2) missing in ").arg(h.x()).arg(h.y()) + dump(f)));
}

UVO_TEST_MAIN(TestPointsOfInterest)
#include "tst_pointsofinterest.moc"
