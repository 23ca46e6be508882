// Curves typed as text, compiled, sampled and drawn on a real plane: the
// drawn points lie on the curve, poles cut the curve and get an asymptote,
// places where a curve only stops or swings get none, the last branch of
// tan x ends in one arrow pointing out of the view, and arrow heads stand
// only where a curve leaves the view, never where its halves meet.
#include <QtTest>

#include <QRandomGenerator>

#include <cmath>
#include <functional>

#include "common/uvotest.h"
#include "functionfixture.h"
#include "foundation/undefinedvalues.h"
#include "function/uvoalgebrabridge.h"

namespace {

using Relation = std::function<double(double, double)>;

UvoOptionPlane5 planeOptions(const QString &low, const QString &high, bool radians)
{
    UvoOptionPlane5 o = viewOptions(low, high, low, high);
    o.AngleSystem = radians ? 1 : 0;
    return o;
}

// Records one drawing pass of the function (asymptotes and marks left out).
struct Drawn
{
    explicit Drawn(UvoFunction5 &f)
    {
        QVector<UvoCurveMark> marks;
        QPainter painter(&device);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
    }
    const QList<RecordedPolyline> &polylines() const { return device.engine.polylines; }
    RecordingDevice device{1000, 700};
};

// Distance in pixels from a screen point to the curve F(x, y) = 0, to first
// order: |F| over the length of F's gradient along the screen.
double pixelDistance(const UvoPlane5 &plane, const Relation &relation, const QPointF &screen)
{
    auto at = [&](const QPointF &s) {
        const UvoPoint w = plane.screenToWorld(s, false, false);
        return relation(w.x, w.y);
    };
    const double h = 0.01;
    const double value = at(screen);
    const double gx = (at(screen + QPointF(h, 0)) - at(screen - QPointF(h, 0))) / (2 * h);
    const double gy = (at(screen + QPointF(0, h)) - at(screen - QPointF(0, h))) / (2 * h);
    const double gradient = std::hypot(gx, gy);
    return gradient > 0 ? std::fabs(value) / gradient : std::fabs(value);
}

// The pixels that a function's arrow heads add to its picture: the
// function drawn with its arrows, against the same function drawn without.
// Gives the function's kind and the plot's rectangle on the screen too.
QList<QPoint> arrowInk(const UvoOptionPlane5 &view, const QString &text, bool traced, int *kind, QRectF *plot)
{
    FunctionPlane with(view), without(view);
    // Without the algebra program a relation is not solved for y: it is
    // traced.
    if (traced)
        UvoAlgebraBridge::instance().setProgram(QString());
    UvoFunction5 a = with.function(text);
    UvoFunction5 b = without.function(text);
    UvoAlgebraBridge::instance().setProgram(QStringLiteral("mathomatic"));
    b.options.showFunctionArrows = false;
    *kind = a.compiled ? a.kind() : -1;
    with.draw(a);
    without.draw(b);
    const UvoAxisView xv = with.plane.xAxisView(), yv = with.plane.yAxisView();
    *plot = QRectF(with.screen(xv.minimum, yv.maximum).toPointF(), with.screen(xv.maximum, yv.minimum).toPointF());
    QList<QPoint> ink;
    for (int y = 0; y < with.image.height(); ++y)
        for (int x = 0; x < with.image.width(); ++x)
            if (with.image.pixel(x, y) != without.image.pixel(x, y))
                ink << QPoint(x, y);
    return ink;
}

// Ink pixels gathered into heads: pixels four apart or closer are one head
// (the curve drawn over a head may cut it in two).
QList<QList<QPoint>> heads(QList<QPoint> ink)
{
    QList<QList<QPoint>> out;
    while (!ink.isEmpty()) {
        QList<QPoint> head{ink.takeLast()};
        for (int i = 0; i < head.size(); ++i)
            for (int k = ink.size() - 1; k >= 0; --k)
                if (std::abs(ink[k].x() - head[i].x()) <= 4 && std::abs(ink[k].y() - head[i].y()) <= 4)
                    head << ink.takeAt(k);
        out << head;
    }
    return out;
}

// Where the curve F(x, y) = 0 crosses the edges of the plot, in screen
// pixels.
QList<QPointF> crossingsOfEdges(const UvoPlane5 &plane, const Relation &relation, const QRectF &plot)
{
    QList<QPointF> out;
    auto at = [&](const QPointF &s) {
        const UvoPoint w = plane.screenToWorld(s, false, false);
        return relation(w.x, w.y);
    };
    const QPointF corners[] = {plot.topLeft(), plot.topRight(), plot.bottomRight(), plot.bottomLeft()};
    for (int e = 0; e < 4; ++e) {
        const QPointF from = corners[e], to = corners[(e + 1) % 4];
        const int steps = 2000;
        for (int i = 0; i < steps; ++i) {
            QPointF a = from + (to - from) * (double(i) / steps);
            QPointF b = from + (to - from) * (double(i + 1) / steps);
            if ((at(a) < 0) == (at(b) < 0))
                continue;
            for (int k = 0; k < 40; ++k) {
                const QPointF m = (a + b) / 2;
                ((at(m) < 0) == (at(a) < 0) ? a : b) = m;
            }
            bool known = false;
            for (const QPointF &p : std::as_const(out))
                known = known || QLineF(p, a).length() < 3;
            if (!known)
                out << a;
        }
    }
    return out;
}

double distance(const QList<QPoint> &head, const QPointF &p)
{
    double nearest = 1e9;
    for (const QPoint &q : head)
        nearest = std::min(nearest, QLineF(q, p).length());
    return nearest;
}

QString asymptoteList(const UvoFunction5 &f)
{
    QStringList out;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote)
            out << QString::number(p.px, 'g', 8);
    return out.join(u' ');
}

// What keeps the branches beside a pole from being drawn to the plot's
// edges and apart, or an empty text: each branch runs up (or down, by the
// sign of the value on its side) to the edge, in the drawn polylines and in
// the picture, no segment crosses the pole, and below the quiet size (0:
// not looked at) the pole's pixel column has no ink.
// A branch meets the edge within `reach` pixels of the pole's column; in
// the picture it is looked for `slack` columns across the pole too.
QString branchesMissTheEdges(FunctionPlane &fp, UvoFunction5 &f, double pole, int leftSign, int rightSign,
                             double quiet, bool picture = true, int reach = 6, int slack = 0)
{
    // The curve alone: no asymptote, no arrow heads at the edges.
    f.options.vAsym = false;
    f.options.showFunctionArrows = false;
    const UvoAxisView yv = fp.plane.yAxisView();
    const double sx = fp.screen(pole, 0).x;
    const double top = fp.screen(0, yv.maximum).y, bottom = fp.screen(0, yv.minimum).y;
    bool reached[2] = {false, false};
    {
        const Drawn drawn(f);
        for (const RecordedPolyline &p : drawn.polylines()) {
            for (int i = 0; i < p.points.size(); ++i) {
                const QPointF q = p.points[i];
                if (i > 0 && !((p.points[i - 1].x() - sx) * (q.x() - sx) > 0))
                    return QStringLiteral("a segment across the pole at %1, (%2, %3) to (%4, %5)")
                        .arg(pole).arg(p.points[i - 1].x()).arg(p.points[i - 1].y()).arg(q.x()).arg(q.y());
                if (std::fabs(q.x() - sx) > reach)
                    continue;
                const int side = q.x() < sx ? 0 : 1;
                const double edge = (side == 0 ? leftSign : rightSign) > 0 ? top : bottom;
                if (std::fabs(q.y() - edge) <= 1.0)
                    reached[side] = true;
            }
        }
    }
    if (!reached[0] || !reached[1])
        return QStringLiteral("the %1 branch of the pole at %2 stops short of the edge")
            .arg(reached[0] ? "right" : "left").arg(pole);
    if (!picture)
        return QString();
    // The same in the picture: ink in the edge rows beside the pole.
    fp.draw(f);
    const QColor red(Qt::red);
    const int column = qRound(sx);
    for (const int side : {0, 1}) {
        const bool up = (side == 0 ? leftSign : rightSign) > 0;
        const int row = up ? qCeil(top) : qFloor(bottom) - 2;
        // Near the edge a branch lies within a fraction of a pixel of the
        // pole: the pole's own column counts.
        const QRect beside = side == 0 ? QRect(column - reach, row, reach + 1 + slack, 3)
                                       : QRect(column - slack, row, reach + 1 + slack, 3);
        if (fp.countHue(red, beside) == 0)
            return QStringLiteral("no ink at the %1 edge %2 of the pole at %3")
                .arg(up ? "top" : "bottom", side == 0 ? "left" : "right").arg(pole);
    }
    if (quiet > 0) {
        const int from = qRound(fp.screen(0, quiet).y), to = qRound(fp.screen(0, -quiet).y);
        if (fp.countHue(red, QRect(column, from, 1, to - from)) != 0)
            return QStringLiteral("a line across the pole at %1").arg(pole);
    }
    return QString();
}

} // namespace

class TestFunctionCurves : public QObject
{
    Q_OBJECT

private slots:
    void verticalAsymptotes_data();
    void verticalAsymptotes();
    void drawnPointsLieOnTheCurve_data();
    void drawnPointsLieOnTheCurve();
    void notJoinedAcrossPoles_data();
    void notJoinedAcrossPoles();
    void steepCurvesCrossTheView_data();
    void steepCurvesCrossTheView();
    void circleTracesClosed();
    void tracedRelationsHugTheCurve_data();
    void tracedRelationsHugTheCurve();
    void lastBranchOfTangentHasOneArrow();
    void arrowsOnlyWhereCurvesLeaveTheView_data();
    void arrowsOnlyWhereCurvesLeaveTheView();
    void polesInAWideViewReachTheEdges_data();
    void polesInAWideViewReachTheEdges();
    void polarCurvesRunToTheEndsOfTheirDomain_data();
    void polarCurvesRunToTheEndsOfTheirDomain();
    void parametricCurvesRunToTheEndsOfTheirDomain_data();
    void parametricCurvesRunToTheEndsOfTheirDomain();
    void jumpsAreDecidedOnTheViewsScale_data();
    void jumpsAreDecidedOnTheViewsScale();
    void jumpsAreMarkedAtTheirEnds_data();
    void jumpsAreMarkedAtTheirEnds();
    void polesInTallViewsReachTheEdges_data();
    void polesInTallViewsReachTheEdges();
    void poleBesideAViewFarOffTheCurve_data();
    void poleBesideAViewFarOffTheCurve();
    void poleNearARangesEndDrawsNothingBeyondIt_data();
    void poleNearARangesEndDrawsNothingBeyondIt();
};

void TestFunctionCurves::verticalAsymptotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("view"); // the view is -view .. view on both axes
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<double>("tolerance");
    const QList<double> none;
    // Curves that stop at a finite value or swing but stay bounded.
    QTest::newRow("y^2=x^3-x") << "y^2=x^3-x" << "10" << false << none << 0.0;
    QTest::newRow("sqrt(x^3-x)") << "y=sqrt(x^3-x)" << "10" << false << none << 0.0;
    QTest::newRow("sqrt(x^3-x), small view") << "y=sqrt(x^3-x)" << "2" << false << none << 0.0;
    QTest::newRow("x sin(1/x)") << "y=x*sin(1/x)" << "10" << true << none << 0.0;
    QTest::newRow("x sin(1/x), small view") << "y=x*sin(1/x)" << "1" << true << none << 0.0;
    QTest::newRow("tall sine") << "y=100sin(x)" << "2" << true << none << 0.0;
    QTest::newRow("steps") << "y=gint(x)" << "10" << false << none << 0.0;
    // Poles keep their asymptote, also at 0 and in views where the curve
    // never comes back into view on one side.
    QTest::newRow("2+1/x") << "y=2+1/x" << "10" << false << QList<double>{0} << 1e-9;
    QTest::newRow("2+1/x, small view") << "y=2+1/x" << "2" << false << QList<double>{0} << 1e-9;
    QTest::newRow("1/x^2") << "y=1/x^2" << "10" << false << QList<double>{0} << 1e-9;
    QTest::newRow("1/x^2, small view") << "y=1/x^2" << "1" << false << QList<double>{0} << 1e-9;
    QTest::newRow("1/(x-0.3)") << "y=1/(x-0.3)" << "10" << false << QList<double>{0.3} << 1e-6;
    QTest::newRow("ln(x)") << "y=ln(x)" << "10" << false << QList<double>{0} << 1e-3;
    QList<double> tangentPoles;
    for (int k = -4; k < 4; ++k)
        tangentPoles << (k + 0.5) * M_PI;
    QTest::newRow("tan(x)") << "y=tan(x)" << "10" << true << tangentPoles << 1e-6;
}

void TestFunctionCurves::verticalAsymptotes()
{
    QFETCH(QString, text);
    QFETCH(QString, view);
    QFETCH(bool, radians);
    QFETCH(QList<double>, poles);
    QFETCH(double, tolerance);
    FunctionPlane fp(planeOptions(u'-' + view, view, radians));
    const UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const UvoAxisView xv = fp.plane.xAxisView();
    int expected = 0;
    for (const double pole : std::as_const(poles)) {
        if (pole < xv.minimum || pole > xv.maximum)
            continue;
        ++expected;
        bool found = false;
        for (const UvoPointOfInterest &p : f.pointsOfInterest)
            found = found || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(p.px - pole) <= tolerance);
        QVERIFY2(found, qPrintable(QStringLiteral("no asymptote at %1: %2").arg(pole).arg(asymptoteList(f))));
    }
    int count = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        count += p.type == UvoPoiType::VerticalAsymptote;
    QVERIFY2(count == expected, qPrintable(asymptoteList(f)));
}

void TestFunctionCurves::drawnPointsLieOnTheCurve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<Relation>("relation");
    QTest::newRow("parabola") << "y=x^2-4" << false << Relation([](double x, double y) { return y - (x * x - 4); });
    QTest::newRow("sine") << "y=3sin(x)" << true << Relation([](double x, double y) { return y - 3 * std::sin(x); });
    QTest::newRow("tangent") << "y=tan(x)" << true
                             << Relation([](double x, double y) { return y * std::cos(x) - std::sin(x); });
    QTest::newRow("pole") << "y=1/(x-0.3)" << false << Relation([](double x, double y) { return y * (x - 0.3) - 1; });
    QTest::newRow("circle") << "x^2+y^2=25" << false << Relation([](double x, double y) { return x * x + y * y - 25; });
    QTest::newRow("cubic relation") << "y^2=x^3-x" << false
                                    << Relation([](double x, double y) { return y * y - x * x * x + x; });
    QTest::newRow("x of y") << "x=y^2-4" << false << Relation([](double x, double y) { return x - (y * y - 4); });
    QTest::newRow("bounded swing") << "y=x*sin(1/x)" << true
                                   << Relation([](double x, double y) { return y - x * std::sin(1 / x); });
}

void TestFunctionCurves::drawnPointsLieOnTheCurve()
{
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(Relation, relation);
    FunctionPlane fp(planeOptions(QStringLiteral("-10"), QStringLiteral("10"), radians));
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const Drawn drawn(f);
    QVERIFY(!drawn.polylines().isEmpty());
    // Vertices that a straight segment already passes are left out when
    // drawing: fewer remain, but every one lies on the curve.
    int points = 0;
    for (const RecordedPolyline &p : drawn.polylines()) {
        for (const QPointF &s : p.points) {
            ++points;
            const double d = pixelDistance(fp.plane, relation, s);
            QVERIFY2(d < 1.0, qPrintable(QStringLiteral("(%1, %2) is %3 px off").arg(s.x()).arg(s.y()).arg(d)));
        }
    }
    QVERIFY(points > 10);
}

void TestFunctionCurves::notJoinedAcrossPoles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QList<double>>("poles");
    QList<double> tangentPoles;
    for (int k = -4; k < 4; ++k)
        tangentPoles << (k + 0.5) * M_PI;
    QTest::newRow("tan(x)") << "y=tan(x)" << true << tangentPoles;
    QTest::newRow("1/(x-0.3)") << "y=1/(x-0.3)" << false << QList<double>{0.3};
    QTest::newRow("1/x^2") << "y=1/x^2" << false << QList<double>{0};
    QTest::newRow("2+1/x") << "y=2+1/x" << false << QList<double>{0};
}

void TestFunctionCurves::notJoinedAcrossPoles()
{
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(QList<double>, poles);
    FunctionPlane fp(planeOptions(QStringLiteral("-10"), QStringLiteral("10"), radians));
    UvoFunction5 f = fp.function(text);
    const Drawn drawn(f);
    QVERIFY(drawn.polylines().size() >= 2);
    for (const double pole : std::as_const(poles)) {
        const double sx = fp.screen(pole, 0).x;
        for (const RecordedPolyline &p : drawn.polylines())
            for (int i = 1; i < p.points.size(); ++i)
                QVERIFY2((p.points[i - 1].x() - sx) * (p.points[i].x() - sx) > 0,
                         qPrintable(QStringLiteral("segment across the pole at %1").arg(pole)));
    }
}

void TestFunctionCurves::steepCurvesCrossTheView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<Relation>("relation");
    // Where the curve breaks: no ink across these x in the middle of the plot.
    QTest::addColumn<QList<double>>("poles");
    auto line = [](double slope, double root) {
        return Relation([slope, root](double x, double y) { return y - slope * (x - root); });
    };
    QTest::newRow("y=200x") << "y=200x" << false << line(200, 0) << QList<double>();
    QTest::newRow("y=400x") << "y=400x" << false << line(400, 0) << QList<double>();
    QTest::newRow("y=1000x") << "y=1000x" << false << line(1000, 0) << QList<double>();
    QTest::newRow("y=-700x") << "y=-700x" << false << line(-700, 0) << QList<double>();
    QTest::newRow("between two samples") << "y=1000(x-2)" << false << line(1000, 2) << QList<double>();
    QTest::newRow("far steeper") << "y=10^7*(x-1)" << false << line(1e7, 1) << QList<double>();
    QTest::newRow("steep cubic") << "y=1000(x-3)^3+500(x-3)" << false
                                 << Relation([](double x, double y) {
                                        const double u = x - 3;
                                        return y - (1000 * u * u * u + 500 * u);
                                    })
                                 << QList<double>();
    QTest::newRow("x of y") << "x=-1000y" << false
                            << Relation([](double x, double y) { return x + 1000 * y; }) << QList<double>();
    QTest::newRow("pole") << "y=1/(x-2)" << false << Relation([](double x, double y) { return y * (x - 2) - 1; })
                          << QList<double>{2};
    QList<double> tangentPoles;
    for (int k = -4; k < 4; ++k)
        tangentPoles << (k + 0.5) * M_PI;
    QTest::newRow("tan(x)") << "y=tan(x)" << true
                            << Relation([](double x, double y) { return y * std::cos(x) - std::sin(x); })
                            << tangentPoles;
    QTest::newRow("steep tangent") << "y=100tan(x)" << true
                                   << Relation([](double x, double y) { return y * std::cos(x) - 100 * std::sin(x); })
                                   << tangentPoles;
}

void TestFunctionCurves::steepCurvesCrossTheView()
{
    // In the default window, however steep the curve: wherever it runs
    // through a pixel row of the plot (or column, for a curve of y), the
    // picture has its ink there; across a pole there is none.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(Relation, relation);
    QFETCH(QList<double>, poles);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.AngleSystem = radians ? 1 : 0;
    FunctionPlane fp(options);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    // The dashed asymptote belongs at a pole: only the curve is looked at.
    f.options.vAsym = false;
    fp.draw(f);
    const UvoAxisView xv = fp.plane.xAxisView(), yv = fp.plane.yAxisView();
    const QRect plot = QRectF(fp.screen(xv.minimum, yv.maximum).toPointF(), fp.screen(xv.maximum, yv.minimum).toPointF())
                           .toAlignedRect();
    const bool ofY = text.startsWith(u'x');
    auto at = [&](double sx, double sy) {
        const UvoPoint w = fp.plane.screenToWorld(QPointF(sx, sy), false, false);
        return relation(w.x, w.y);
    };
    const QColor red(Qt::red);
    int crossings = 0;
    // Lines across the curve: rows, or columns for a curve of y.
    const int lines = ofY ? plot.width() : plot.height();
    const int length = ofY ? plot.height() : plot.width();
    for (int i = 2; i < lines - 2; ++i) {
        for (int j = 0; j + 1 < length; ++j) {
            const double across = (ofY ? plot.left() : plot.top()) + i + 0.5;
            const double a = (ofY ? plot.top() : plot.left()) + j + 0.5;
            const double fa = ofY ? at(across, a) : at(a, across);
            const double fb = ofY ? at(across, a + 1) : at(a + 1, across);
            if ((fa < 0) == (fb < 0))
                continue;
            ++crossings;
            const QRect around = ofY ? QRect(int(across), int(a) - 2, 1, 6) : QRect(int(a) - 2, int(across), 6, 1);
            QVERIFY2(fp.countHue(red, around) > 0,
                     qPrintable(QStringLiteral("no ink where the curve passes (%1, %2)")
                                    .arg(ofY ? across : a)
                                    .arg(ofY ? a : across)));
        }
    }
    QVERIFY(crossings > 200);
    for (const double pole : std::as_const(poles)) {
        const int sx = qRound(fp.screen(pole, 0).x);
        const int top = qRound(fp.screen(pole, 3).y), bottom = qRound(fp.screen(pole, -3).y);
        QVERIFY2(fp.countHue(red, QRect(sx - 1, top, 3, bottom - top)) == 0,
                 qPrintable(QStringLiteral("a line across the pole at %1").arg(pole)));
    }
}

void TestFunctionCurves::circleTracesClosed()
{
    FunctionPlane fp;
    UvoFunction5 f = fp.function(QStringLiteral("x^2+y^2=25"));
    QVERIFY(f.compiled);
    const Drawn drawn(f);
    // Every end of a drawn piece meets the end of another piece.
    QList<QPointF> ends;
    for (const RecordedPolyline &p : drawn.polylines())
        ends << p.points.first() << p.points.last();
    QVERIFY(ends.size() >= 4);
    for (int i = 0; i < ends.size(); ++i) {
        double nearest = 1e9;
        for (int j = 0; j < ends.size(); ++j)
            if (j != i && j != (i ^ 1))
                nearest = std::min(nearest, QLineF(ends[i], ends[j]).length());
        QVERIFY2(nearest <= 1.5, qPrintable(QStringLiteral("end (%1, %2) open by %3 px")
                                                .arg(ends[i].x()).arg(ends[i].y()).arg(nearest)));
    }
}

void TestFunctionCurves::tracedRelationsHugTheCurve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("view"); // -view .. view on both axes
    QTest::addColumn<Relation>("relation");
    // Traced as a relation (without the algebra program), or solved for y
    // and drawn as two halves (the tall ellipse's tips, one pixel across,
    // are finer than the grid of a solved curve: it is traced only).
    QTest::addColumn<bool>("traced");
    const Relation circle3([](double x, double y) { return x * x + y * y - 9; });
    const Relation circle1([](double x, double y) { return x * x + y * y - 1; });
    const Relation ellipse([](double x, double y) { return x * x / 16 + y * y / 4 - 1; });
    const Relation tall([](double x, double y) { return x * x / 0.25 + y * y / 36 - 1; });
    const Relation cubic([](double x, double y) { return y * y - x * x * x + x; });
    QTest::newRow("circle 3") << "x^2+y^2=9" << "10" << circle3 << true;
    QTest::newRow("solved, circle 3") << "x^2+y^2=9" << "10" << circle3 << false;
    QTest::newRow("circle 3, close") << "x^2+y^2=9" << "4" << circle3 << true;
    QTest::newRow("solved, circle 3, close") << "x^2+y^2=9" << "4" << circle3 << false;
    QTest::newRow("circle 3, far") << "x^2+y^2=9" << "40" << circle3 << true;
    QTest::newRow("solved, circle 3, far") << "x^2+y^2=9" << "40" << circle3 << false;
    QTest::newRow("circle 1") << "x^2+y^2=1" << "10" << circle1 << true;
    QTest::newRow("solved, circle 1") << "x^2+y^2=1" << "10" << circle1 << false;
    QTest::newRow("circle 1, close") << "x^2+y^2=1" << "1.5" << circle1 << true;
    QTest::newRow("solved, circle 1, close") << "x^2+y^2=1" << "1.5" << circle1 << false;
    QTest::newRow("ellipse") << "x^2+4y^2=16" << "10" << ellipse << true;
    QTest::newRow("solved, ellipse") << "x^2+4y^2=16" << "10" << ellipse << false;
    QTest::newRow("ellipse, close") << "x^2+4y^2=16" << "5" << ellipse << true;
    QTest::newRow("solved, ellipse, close") << "x^2+4y^2=16" << "5" << ellipse << false;
    QTest::newRow("tall ellipse") << "144x^2+y^2=36" << "10" << tall << true;
    QTest::newRow("cubic") << "y^2=x^3-x" << "10" << cubic << true;
    QTest::newRow("solved, cubic") << "y^2=x^3-x" << "10" << cubic << false;
    QTest::newRow("cubic, close") << "y^2=x^3-x" << "2" << cubic << true;
    QTest::newRow("solved, cubic, close") << "y^2=x^3-x" << "2" << cubic << false;
    QTest::newRow("cubic, far") << "y^2=x^3-x" << "30" << cubic << true;
    QTest::newRow("solved, cubic, far") << "y^2=x^3-x" << "30" << cubic << false;
}

void TestFunctionCurves::tracedRelationsHugTheCurve()
{
    // Every vertex of a relation's curve lies within half a pixel of the
    // curve, and so does the middle of every chord between two vertices:
    // no straight pieces where the curve turns (as at x = +-3 on a circle
    // of radius 3, where its tangent is upright and the solved halves end).
    QFETCH(QString, text);
    QFETCH(QString, view);
    QFETCH(Relation, relation);
    QFETCH(bool, traced);
    FunctionPlane fp(viewOptions(u'-' + view, view, u'-' + view, view));
    // Without the algebra program the relation is not solved for y: it is
    // traced.
    if (traced)
        UvoAlgebraBridge::instance().setProgram(QString());
    UvoFunction5 f = fp.function(text);
    UvoAlgebraBridge::instance().setProgram(QStringLiteral("mathomatic"));
    QVERIFY(f.compiled);
    QVERIFY(traced == (f.kind() == UvoFunctionKind::Implicit));
    const Drawn drawn(f);
    QVERIFY(!drawn.polylines().isEmpty());
    double worstVertex = 0, worstChord = 0;
    QPointF atVertex, atChord;
    int vertices = 0;
    for (const RecordedPolyline &p : drawn.polylines()) {
        for (int i = 0; i < p.points.size(); ++i) {
            ++vertices;
            const double d = pixelDistance(fp.plane, relation, p.points[i]);
            if (d > worstVertex) {
                worstVertex = d;
                atVertex = p.points[i];
            }
            if (i == 0)
                continue;
            const QPointF middle = (p.points[i - 1] + p.points[i]) / 2;
            const double m = pixelDistance(fp.plane, relation, middle);
            if (m > worstChord) {
                worstChord = m;
                atChord = middle;
            }
        }
    }
    QVERIFY(vertices > 20);
    QVERIFY2(worstVertex <= 0.5, qPrintable(QStringLiteral("vertex (%1, %2) is %3 px off")
                                                .arg(atVertex.x()).arg(atVertex.y()).arg(worstVertex)));
    QVERIFY2(worstChord <= 0.5, qPrintable(QStringLiteral("chord middle (%1, %2) is %3 px off")
                                               .arg(atChord.x()).arg(atChord.y()).arg(worstChord)));
}

void TestFunctionCurves::lastBranchOfTangentHasOneArrow()
{
    FunctionPlane fp(planeOptions(QStringLiteral("-10"), QStringLiteral("10"), true));
    UvoFunction5 f = fp.function(QStringLiteral("y=tan(x)"));
    const Drawn drawn(f);
    const UvoAxisView xv = fp.plane.xAxisView();
    const UvoAxisView yv = fp.plane.yAxisView();
    // The branch after the last pole is still in view at the right end.
    const double endValue = std::tan(xv.maximum);
    QVERIFY(endValue > yv.minimum && endValue < yv.maximum);
    const QPointF end = fp.screen(xv.maximum, endValue).toPointF();
    // Arrow heads within reach of the end (those at the top and bottom of
    // the view belong to the poles).
    QList<QPolygonF> heads;
    for (const RecordedPolyline &p : drawn.device.engine.polygons)
        if (QLineF(p.points.boundingRect().center(), end).length() < 40)
            heads << p.points;
    QCOMPARE(heads.size(), 1);
    // It points up and to the right, out of the view along the curve: its
    // tip is the corner farthest from the middle of the other two.
    const QPolygonF &head = heads.first();
    QVERIFY(head.size() >= 3);
    int tip = 0;
    double longest = -1;
    for (int i = 0; i < 3; ++i) {
        const QPointF base = (head[(i + 1) % 3] + head[(i + 2) % 3]) / 2;
        const double length = QLineF(head[i], base).length();
        if (length > longest) {
            longest = length;
            tip = i;
        }
    }
    const QPointF base = (head[(tip + 1) % 3] + head[(tip + 2) % 3]) / 2;
    QVERIFY2(head[tip].y() < base.y() && head[tip].x() >= base.x(), "the arrow points back into the view");
    // The curve reaches the arrow.
    double gap = 1e9;
    for (const RecordedPolyline &p : drawn.polylines())
        gap = std::min(gap, QLineF(p.points.last(), base).length());
    QVERIFY2(gap < 12, qPrintable(QString::number(gap)));
}

void TestFunctionCurves::arrowsOnlyWhereCurvesLeaveTheView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view"); // x minimum, x maximum, y minimum, y maximum
    QTest::addColumn<bool>("traced");
    QTest::addColumn<Relation>("relation");
    // Where the curve turns back or stops inside the view: the ends of its
    // halves or branches, which are no ends of the curve.
    QTest::addColumn<QList<QPointF>>("meetings");
    const double r = std::sqrt(30.0);
    const Relation circle([](double x, double y) { return x * x + y * y - 30; });
    const QList<QPointF> sides{{-r, 0}, {r, 0}};
    const QStringList close{"-6", "6", "-6", "6"};
    // Moved right so that the circle leaves through the left edge, while
    // its right side stays in the outer band of the view.
    const QStringList moved{"-4", "5.8", "-6", "6"};
    // Moved up: the bottom of the circle is in the outer band.
    const QStringList raised{"-8", "8", "-6", "10"};
    QTest::newRow("circle") << "x^2+y^2=30" << close << false << circle << sides;
    QTest::newRow("circle, moved") << "x^2+y^2=30" << moved << false << circle << sides;
    QTest::newRow("disc") << "x^2+y^2<30" << close << false << circle << sides;
    QTest::newRow("disc, moved") << "x^2+y^2<30" << moved << false << circle << sides;
    QTest::newRow("traced circle") << "x^2+y^2=30" << close << true << circle << sides;
    QTest::newRow("traced circle, moved") << "x^2+y^2=30" << moved << true << circle << sides;
    // Where the traced branches meet follows the grid of the trace.
    QTest::newRow("traced circle, raised") << "x^2+y^2=30" << raised << true << circle << QList<QPointF>();
    QTest::newRow("ellipse") << "4x^2+9y^2=36" << QStringList{"-7.5", "2.5", "-5", "5"} << false
                             << Relation([](double x, double y) { return 4 * x * x + 9 * y * y - 36; })
                             << QList<QPointF>{{-3, 0}, {3, 0}};
    QTest::newRow("half circle as a power")
        << "y=(9-x^2)^(1/2)" << QStringList{"-9", "3", "-8", "4"} << false
        << Relation([](double x, double y) { return y < 0 ? 1.0 : x * x + y * y - 9; })
        << QList<QPointF>{{-3, 0}, {3, 0}};
    // Curves that leave the view keep their arrows there.
    QTest::newRow("hyperbola") << "x^2-y^2=4" << QStringList{"-10", "2.2", "-6", "6"} << false
                               << Relation([](double x, double y) { return x * x - y * y - 4; })
                               << QList<QPointF>{{-2, 0}, {2, 0}};
    QTest::newRow("parabola") << "y=x^2" << close << false
                              << Relation([](double x, double y) { return y - x * x; }) << QList<QPointF>();
    QTest::newRow("1/x") << "y=1/x" << close << false << Relation([](double x, double y) { return x * y - 1; })
                         << QList<QPointF>();
    QTest::newRow("y=1000x") << "y=1000x" << QStringList{"-10", "10", "-7", "7"} << false
                             << Relation([](double x, double y) { return y - 1000 * x; }) << QList<QPointF>();
    QTest::newRow("y=1000(x-2)") << "y=1000(x-2)" << QStringList{"-10", "10", "-7", "7"} << false
                                 << Relation([](double x, double y) { return y - 1000 * (x - 2); })
                                 << QList<QPointF>();
    QTest::newRow("sin(xy)=0.5") << "sin(xy)=0.5" << QStringList{"-2", "2", "-2", "2"} << false
                                 << Relation([](double x, double y) { return std::sin(x * y) - 0.5; })
                                 << QList<QPointF>();
}

void TestFunctionCurves::arrowsOnlyWhereCurvesLeaveTheView()
{
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(bool, traced);
    QFETCH(Relation, relation);
    QFETCH(QList<QPointF>, meetings);
    UvoOptionPlane5 options = viewOptions(view[0], view[1], view[2], view[3]);
    options.AngleSystem = 1; // radians, as the relations below count
    QRectF plot;
    int kind = -1;
    const QList<QList<QPoint>> drawn = heads(arrowInk(options, text, traced, &kind, &plot));
    QVERIFY(kind != -1);
    if (traced)
        QCOMPARE(kind, int(UvoFunctionKind::Implicit));
    FunctionPlane fp(options);
    // Nothing near the places where the curve turns back or stops.
    for (const QPointF &m : std::as_const(meetings)) {
        const QPointF at = fp.screen(m.x(), m.y()).toPointF();
        for (const QList<QPoint> &head : drawn)
            QVERIFY2(distance(head, at) > 15, qPrintable(QStringLiteral("arrow head at (%1, %2)")
                                                             .arg(head.first().x()).arg(head.first().y())));
    }
    // One head where the curve crosses each edge of the view, its tip on
    // the curve at the edge (a traced branch may stop a cell short of it).
    const QList<QPointF> exits = crossingsOfEdges(fp.plane, relation, plot);
    for (const QPointF &exit : exits) {
        int near = 0;
        for (const QList<QPoint> &head : drawn)
            near += distance(head, exit) <= 12;
        QVERIFY2(near == 1, qPrintable(QStringLiteral("%1 heads at the exit (%2, %3)")
                                           .arg(near).arg(exit.x()).arg(exit.y())));
    }
    // And no other: every head is an arrow's length from an exit at most.
    for (const QList<QPoint> &head : drawn) {
        double farthest = 0;
        for (const QPoint &p : head) {
            double nearest = 1e9;
            for (const QPointF &exit : exits)
                nearest = std::min(nearest, QLineF(p, exit).length());
            farthest = std::max(farthest, nearest);
        }
        QVERIFY2(farthest <= 24, qPrintable(QStringLiteral("arrow head at (%1, %2), away from the edges")
                                                .arg(head.first().x()).arg(head.first().y())));
    }
}

void TestFunctionCurves::polesInAWideViewReachTheEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pole");
    // The signs of the value just left and just right of the pole.
    QTest::addColumn<int>("leftSign");
    QTest::addColumn<int>("rightSign");
    // Below this size of the value the pole's pixel column has no ink (0:
    // not looked at, where the branches fill the column down to the axis).
    QTest::addColumn<double>("quiet");
    QTest::newRow("1/x") << "y=1/x" << 0.0 << -1 << 1 << 0.5;
    QTest::newRow("1/(x-100)") << "y=1/(x-100)" << 100.0 << -1 << 1 << 0.5;
    QTest::newRow("1/(x-50)^2") << "y=1/(x-50)^2" << 50.0 << 1 << 1 << 0.0;
    QTest::newRow("-1/(x+250)^2") << "y=-1/(x+250)^2" << -250.0 << -1 << -1 << 0.0;
    QTest::newRow("tan(x) at 90") << "y=tan(x)" << 90.0 << 1 << -1 << 0.5;
    QTest::newRow("tan(x) at -270") << "y=tan(x)" << -270.0 << 1 << -1 << 0.5;
}

void TestFunctionCurves::polesInAWideViewReachTheEdges()
{
    // x from -400 to 400: the samples are about a pixel apart, and the
    // samples next to a pole lie inside the view. Each branch still runs
    // up (or down) to the edge of the plot, and none is joined across.
    QFETCH(QString, text);
    QFETCH(double, pole);
    QFETCH(int, leftSign);
    QFETCH(int, rightSign);
    QFETCH(double, quiet);
    UvoOptionPlane5 options = defaultPlaneOptions();
    options.x.Min = QStringLiteral("-400");
    options.x.Max = QStringLiteral("400");
    options.x.AutoMin = options.x.AutoMax = false;
    FunctionPlane fp(options);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const UvoAxisView xv = fp.plane.xAxisView();
    QVERIFY(xv.minimum <= -400 && xv.maximum >= 400);
    QVERIFY(fp.screen(pole + 1.0, 0).x - fp.screen(pole, 0).x < 2.0); // a unit is a pixel or two
    const QString fault = branchesMissTheEdges(fp, f, pole, leftSign, rightSign, quiet);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestFunctionCurves::polarCurvesRunToTheEndsOfTheirDomain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<Relation>("relation");
    // Where the curve's domain ends, on the plane, and the directions (in
    // degrees) in which its arms leave the origin.
    QTest::addColumn<QList<QPointF>>("ends");
    QTest::addColumn<QList<double>>("arms");
    const Relation lemniscate([](double x, double y) {
        const double r2 = x * x + y * y;
        return r2 * r2 - (x * x - y * y);
    });
    const QList<double> diagonals{45, 135, 225, 315};
    QTest::newRow("lemniscate, degrees") << "r=sqrt(cos(2q))" << false << lemniscate << QList<QPointF>{{0, 0}}
                                         << diagonals;
    QTest::newRow("lemniscate, radians") << "r=sqrt(cos(2q))" << true << lemniscate << QList<QPointF>{{0, 0}}
                                         << diagonals;
    // r^3 = x: its arms meet the origin upright.
    const Relation loop([](double x, double y) { return std::pow(x * x + y * y, 1.5) - x; });
    QTest::newRow("sqrt(cos q), radians") << "r=sqrt(cos(q))" << true << loop << QList<QPointF>{{0, 0}}
                                          << QList<double>{90, 270};
}

void TestFunctionCurves::polarCurvesRunToTheEndsOfTheirDomain()
{
    // A polar curve whose radius stops existing where it reaches 0 (the
    // lemniscate at 45 degrees and its kin) is drawn up to that end.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(Relation, relation);
    QFETCH(QList<QPointF>, ends);
    QFETCH(QList<double>, arms);
    FunctionPlane fp(planeOptions(QStringLiteral("-1.2"), QStringLiteral("1.2"), radians));
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    QCOMPARE(f.kind(), int(UvoFunctionKind::Polar));
    f.options.showFunctionArrows = false;
    const Drawn drawn(f);
    QVERIFY(!drawn.polylines().isEmpty());
    // Every point drawn lies on the curve, and the curve reaches its ends.
    for (const QPointF &end : std::as_const(ends)) {
        const QPointF at = fp.screen(end.x(), end.y()).toPointF();
        double nearest = 1e9;
        for (const RecordedPolyline &p : drawn.polylines())
            for (const QPointF &q : p.points) {
                QVERIFY2(pixelDistance(fp.plane, relation, q) < 0.5,
                         qPrintable(QStringLiteral("(%1, %2) off the curve").arg(q.x()).arg(q.y())));
                nearest = std::min(nearest, QLineF(q, at).length());
            }
        QVERIFY2(nearest < 1.0, qPrintable(QStringLiteral("the curve stops %1 px short of (%2, %3)")
                                               .arg(nearest).arg(end.x()).arg(end.y())));
    }
    // In the picture, the ink of each arm runs into the end: the pixels
    // two to four pixels from it along the arms are inked.
    fp.draw(f);
    const QColor red(Qt::red);
    const QPointF origin = fp.screen(0, 0).toPointF();
    for (const double angle : std::as_const(arms)) {
        const double t = qDegreesToRadians(angle);
        int inked = 0;
        for (const double d : {2.0, 3.0, 4.0}) {
            const QPointF p = origin + d * QPointF(std::cos(t), -std::sin(t));
            inked += fp.countHue(red, QRect(qFloor(p.x()), qFloor(p.y()), 2, 2)) > 0;
        }
        QVERIFY2(inked == 3, qPrintable(QStringLiteral("no ink near the origin at %1 degrees").arg(angle)));
    }
}

void TestFunctionCurves::parametricCurvesRunToTheEndsOfTheirDomain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<Relation>("relation");
    // Where the curve's domain ends, on the plane. The ranges hold all of
    // the curve's defined stretches and no sample falls on an end, so the
    // drawn pieces end there and nowhere else.
    QTest::addColumn<QList<QPointF>>("ends");
    // Half a circle, its ends upright: y undefined, or x undefined.
    const Relation circle([](double x, double y) { return x * x + y * y - 1; });
    QTest::newRow("upper half circle") << "x=t;y=sqrt(1-t^2);[-2,2.1]" << false << circle
                                       << QList<QPointF>{{-1, 0}, {1, 0}};
    QTest::newRow("right half circle") << "x=sqrt(1-t^2);y=t;[-2,2.1]" << false << circle
                                       << QList<QPointF>{{0, -1}, {0, 1}};
    // x = cos t, y = sqrt(sin t): t from 0 to 180 degrees (pi), x^2 + y^4 = 1.
    const Relation arch([](double x, double y) { return x * x + y * y * y * y - 1; });
    const QList<QPointF> archEnds{{1, 0}, {-1, 0}};
    QTest::newRow("arch, degrees") << "x=cos(t);y=sqrt(sin(t));[-30,200]" << false << arch << archEnds;
    QTest::newRow("arch, radians") << "x=cos(t);y=sqrt(sin(t));[-0.45,3.5]" << true << arch << archEnds;
    // The lemniscate r^2 = cos 2t: both loops end at the origin, at 45,
    // 135, 225 and 315 degrees.
    const Relation lemniscate([](double x, double y) {
        const double r2 = x * x + y * y;
        return r2 * r2 - (x * x - y * y);
    });
    QTest::newRow("lemniscate, degrees") << "x=sqrt(cos(2t))*cos(t);y=sqrt(cos(2t))*sin(t);[-50,310]" << false
                                         << lemniscate << QList<QPointF>{{0, 0}};
    QTest::newRow("lemniscate, radians") << "x=sqrt(cos(2t))*cos(t);y=sqrt(cos(2t))*sin(t);[-0.9,5.4]" << true
                                         << lemniscate << QList<QPointF>{{0, 0}};
}

void TestFunctionCurves::parametricCurvesRunToTheEndsOfTheirDomain()
{
    // A parametric curve whose coordinates stop existing inside its range
    // is drawn up to where they stop, as explicit and polar curves are.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(Relation, relation);
    QFETCH(QList<QPointF>, ends);
    FunctionPlane fp(planeOptions(QStringLiteral("-1.2"), QStringLiteral("1.2"), radians));
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    QCOMPARE(f.kind(), int(UvoFunctionKind::Parametric));
    f.options.showFunctionArrows = false;
    // The samples keep the order of the parameter.
    const QVector<UvoCurveSample> &samples = f.sampledSections.front().samples;
    for (int i = 1; i < samples.size(); ++i)
        QVERIFY(samples[i].parameter > samples[i - 1].parameter);
    const Drawn drawn(f);
    QVERIFY(!drawn.polylines().isEmpty());
    auto nearestEnd = [&](const QPointF &q) {
        double nearest = 1e9;
        for (const QPointF &end : std::as_const(ends))
            nearest = std::min(nearest, QLineF(q, fp.screen(end.x(), end.y()).toPointF()).length());
        return nearest;
    };
    // Every point drawn lies on the curve, and each drawn piece runs from
    // an end of the domain to an end.
    for (const RecordedPolyline &p : drawn.polylines()) {
        QVERIFY(p.points.size() >= 2);
        for (const QPointF &q : p.points)
            QVERIFY2(pixelDistance(fp.plane, relation, q) < 0.5,
                     qPrintable(QStringLiteral("(%1, %2) off the curve").arg(q.x()).arg(q.y())));
        for (const QPointF &q : {p.points.first(), p.points.last()})
            QVERIFY2(nearestEnd(q) < 1.0, qPrintable(QStringLiteral("the curve stops at (%1, %2), %3 px short of its end")
                                                         .arg(q.x()).arg(q.y()).arg(nearestEnd(q))));
    }
    // Every end is reached.
    for (const QPointF &end : std::as_const(ends)) {
        const QPointF at = fp.screen(end.x(), end.y()).toPointF();
        double nearest = 1e9;
        for (const RecordedPolyline &p : drawn.polylines())
            for (const QPointF &q : p.points)
                nearest = std::min(nearest, QLineF(q, at).length());
        QVERIFY2(nearest < 1.0, qPrintable(QStringLiteral("the curve stops %1 px short of (%2, %3)")
                                               .arg(nearest).arg(end.x()).arg(end.y())));
    }
}

void TestFunctionCurves::jumpsAreDecidedOnTheViewsScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QStringList>("view");
    // Where the jumps are (none: no jump marks at all).
    QTest::addColumn<QList<double>>("jumps");
    const QStringList close{"-3", "3", "-0.004", "0.004"};
    // Integers: those whose two steps lie in the plot are looked at.
    const QList<double> integers{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
    QTest::newRow("0.001 gint(x), zoomed in") << "y=0.001*gint(x)" << false << close << integers;
    QTest::newRow("0.001 gint(x), closer") << "y=0.001*gint(x)" << false
                                           << QStringList{"0.5", "3.5", "0.0005", "0.0035"} << integers;
    QTest::newRow("gint(x)/1000 - 1") << "y=(gint(x))/1000-1" << false
                                      << QStringList{"-3", "3", "-1.004", "-0.996"} << integers;
    QTest::newRow("gint(x)") << "y=gint(x)" << false << QStringList{"-3", "3", "-4", "4"} << integers;
    // Poles are no jumps, in either unit and however close the samples
    // next to them lie.
    const QStringList wide{"-10", "10", "-10", "10"};
    QTest::newRow("tan(10x), degrees") << "y=tan(10x)" << false << wide << QList<double>();
    QTest::newRow("tan(10x), radians") << "y=tan(10x)" << true << wide << QList<double>();
    QTest::newRow("tan(10x), radians, flat") << "y=tan(10x)" << true << QStringList{"-10", "10", "-100", "100"}
                                             << QList<double>();
    QTest::newRow("1/(x-0.3), wide") << "y=1/(x-0.3)" << false << QStringList{"-400", "400", "-10", "10"}
                                     << QList<double>();
}

void TestFunctionCurves::jumpsAreDecidedOnTheViewsScale()
{
    // A jump is a jump when it is one on the screen: tall steps get their
    // marks and no riser, whatever their size in numbers; a pole gets no
    // jump marks.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(QStringList, view);
    QFETCH(QList<double>, jumps);
    UvoOptionPlane5 options = viewOptions(view[0], view[1], view[2], view[3]);
    options.x.AutoMajor = options.y.AutoMajor = true;
    options.AngleSystem = radians ? 1 : 0;
    FunctionPlane fp(options);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    f.options.vAsym = false;
    // The jumps of the list with a step in the plot, and their steps there
    // (a step beyond the plot's edge gets no circle).
    const UvoAxisView xv = fp.plane.xAxisView(), yv = fp.plane.yAxisView();
    auto inPlot = [&](double x) {
        const double y = f.evaluate(x, UvoNoValue).y;
        return x > xv.minimum && x < xv.maximum && y > yv.minimum && y < yv.maximum;
    };
    QList<double> seen;
    int steps = 0;
    for (const double x : std::as_const(jumps))
        if (inPlot(x - 0.01) || inPlot(x + 0.01)) {
            seen << x;
            steps += int(inPlot(x - 0.01)) + int(inPlot(x + 0.01));
        }
    jumps = seen;
    QVector<UvoCurveMark> marks;
    {
        QPainter painter(&fp.image);
        f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
    }
    // One connector per jump, at its place.
    QList<double> connectors;
    for (const UvoCurveMark &m : std::as_const(marks))
        if (m.kind == UvoCurveMark::Segment)
            connectors << fp.plane.screenToWorld(QPointF(m.from.x, m.from.y), false, false).x;
    if (!jumps.isEmpty())
        QVERIFY(jumps.size() >= 2);
    QCOMPARE(connectors.size(), jumps.size());
    for (int i = 0; i < jumps.size(); ++i)
        QVERIFY2(std::fabs(fp.screen(connectors[i], 0).x - fp.screen(jumps[i], 0).x) < 1.0,
                 qPrintable(QStringLiteral("jump marked at %1, not %2").arg(connectors[i]).arg(jumps[i])));
    // The curve alone has no riser: in the column of each jump, the pixels
    // between the two steps (clear of the pen's width) have no ink.
    const QColor red(Qt::red);
    for (const double x : std::as_const(jumps)) {
        const int column = qRound(fp.screen(x, 0).x);
        const double low = fp.screen(x, f.evaluate(x - 0.01, UvoNoValue).y).y;
        const double high = fp.screen(x, f.evaluate(x + 0.01, UvoNoValue).y).y;
        const int from = qRound(std::min(low, high)) + 4, to = qRound(std::max(low, high)) - 4;
        QVERIFY(to - from > 10);
        QVERIFY2(fp.countHue(red, QRect(column - 1, from, 3, to - from)) == 0,
                 qPrintable(QStringLiteral("a riser drawn at %1").arg(x)));
    }
    // Both ends of each jump in the plot get their circle.
    int circles = 0;
    for (const UvoCurveMark &m : std::as_const(marks))
        circles += m.kind == UvoCurveMark::OpenCircle || m.kind == UvoCurveMark::FilledCircle;
    QCOMPARE(circles, steps);
}

void TestFunctionCurves::jumpsAreMarkedAtTheirEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QStringList>("view");
    // The jump's place and the values on its two sides.
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // Which ends are filled: those where the function has a value.
    QTest::addColumn<bool>("leftFilled");
    QTest::addColumn<bool>("rightFilled");
    const QStringList standard{"-10", "10", "-10", "10"};
    QTest::newRow("(abs(x-2))/(x-2)+x") << "y=(abs(x-2))/(x-2)+x" << false << standard << 2.0 << 1.0 << 3.0
                                        << false << false;
    QTest::newRow("(abs(x-1))/(x-1)") << "y=(abs(x-1))/(x-1)" << false << QStringList{"-5", "5", "-2", "2"}
                                      << 1.0 << -1.0 << 1.0 << false << false;
    QTest::newRow("(abs(x-1.3))/(x-1.3)") << "y=(abs(x-1.3))/(x-1.3)" << false << QStringList{"-5", "5", "-2", "2"}
                                          << 1.3 << -1.0 << 1.0 << false << false;
    QTest::newRow("(abs(x))/x") << "y=(abs(x))/x" << false << standard << 0.0 << -1.0 << 1.0 << false << false;
    QTest::newRow("arctan(1/(x-1)), radians") << "y=arctan(1/(x-1))" << true << standard << 1.0 << -M_PI / 2
                                              << M_PI / 2 << false << false;
    QTest::newRow("arctan(1/(x-1)), degrees") << "y=arctan(1/(x-1))" << false
                                              << QStringList{"-10", "10", "-100", "100"} << 1.0 << -90.0 << 90.0
                                              << false << false;
    // Defined at the jump: that end is filled.
    QTest::newRow("gint(x-0.5), defined on the right")
        << "y=gint(x-0.5)" << false << standard << 2.5 << 1.0 << 2.0 << false << true;
    QTest::newRow("0.5-gint(x), falling") << "y=0.5-gint(x)" << false << standard << 3.0 << -1.5 << -2.5 << false
                                          << true;
    // Jumps at random places, of random heights and either way: the
    // function has no value at the jump, so both ends are open.
    QRandomGenerator rng(12345);
    for (int i = 0; i < 6; ++i) {
        const double c = std::round((rng.generateDouble() * 14 - 7) * 1e4) / 1e4;
        const double h = std::round((0.5 + rng.generateDouble() * 3) * 100) / 100 * (i % 2 ? -1 : 1);
        const double b = std::round((rng.generateDouble() * 4 - 2) * 100) / 100;
        const QString text = QStringLiteral("y=%1*(abs(x-%2))/(x-%2)+%3")
                                 .arg(h).arg(c).arg(b).replace(QStringLiteral("--"), QStringLiteral("+"))
                                 .replace(QStringLiteral("+-"), QStringLiteral("-"));
        QTest::newRow(qPrintable(QStringLiteral("abs jump %1: %2").arg(i).arg(text)))
            << text << bool(i % 2) << standard << c << b - h << b + h << false << false;
    }
    for (int i = 0; i < 6; ++i) {
        const bool radians = i % 2;
        const double c = std::round((rng.generateDouble() * 14 - 7) * 1e4) / 1e4;
        const double k = std::round((0.2 + rng.generateDouble() * 3) * 100) / 100 * (i % 3 ? 1 : -1);
        const double quarter = radians ? M_PI / 2 : 90.0;
        const QString text = QStringLiteral("y=arctan(%1/(x-%2))").arg(k).arg(c).replace(QStringLiteral("--"), QStringLiteral("+"));
        QTest::newRow(qPrintable(QStringLiteral("arctan jump %1, %2: %3").arg(i).arg(radians ? "radians" : "degrees", text)))
            << text << radians << (radians ? standard : QStringList{"-10", "10", "-100", "100"}) << c
            << (k > 0 ? -quarter : quarter) << (k > 0 ? quarter : -quarter) << false << false;
    }
}

void TestFunctionCurves::jumpsAreMarkedAtTheirEnds()
{
    // A jump between two finite values gets a connector from end to end
    // and a circle at each end, filled only where the function has a value
    // there, and no asymptote.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(QStringList, view);
    QFETCH(double, at);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, leftFilled);
    QFETCH(bool, rightFilled);
    UvoOptionPlane5 options = viewOptions(view[0], view[1], view[2], view[3]);
    options.AngleSystem = radians ? 1 : 0;
    FunctionPlane fp(options);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    for (const UvoPointOfInterest &p : std::as_const(f.pointsOfInterest))
        QVERIFY2(!(p.type == UvoPoiType::VerticalAsymptote && std::fabs(p.px - at) < 0.01),
                 qPrintable(QStringLiteral("an asymptote at %1").arg(p.px)));
    QVector<UvoCurveMark> marks;
    fp.draw(f, &marks);
    const QPointF l = fp.screen(at, left).toPointF(), r = fp.screen(at, right).toPointF();
    int connectors = 0, leftCircles = 0, rightCircles = 0;
    for (const UvoCurveMark &m : std::as_const(marks)) {
        const QPointF from(m.from.x, m.from.y);
        if (m.kind == UvoCurveMark::Segment) {
            connectors += QLineF(from, l).length() < 1.5 && QLineF(QPointF(m.to.x, m.to.y), r).length() < 1.5;
            continue;
        }
        const bool filled = m.kind == UvoCurveMark::FilledCircle;
        if (QLineF(from, l).length() < 1.5) {
            ++leftCircles;
            QVERIFY2(filled == leftFilled, filled ? "the left end is filled" : "the left end is open");
        } else if (QLineF(from, r).length() < 1.5) {
            ++rightCircles;
            QVERIFY2(filled == rightFilled, filled ? "the right end is filled" : "the right end is open");
        }
    }
    QCOMPARE(connectors, 1);
    QCOMPARE(leftCircles, 1);
    QCOMPARE(rightCircles, 1);
    // In the picture, an open end is white inside its ring.
    for (const auto &[end, filled] : {std::pair{l, leftFilled}, std::pair{r, rightFilled}}) {
        const QPoint centre = end.toPoint();
        if (!fp.image.rect().contains(centre))
            continue;
        QCOMPARE(fp.countHue(Qt::red, QRect(centre - QPoint(1, 1), QSize(3, 3))) > 0, filled);
        QVERIFY(fp.countHue(Qt::red, QRect(centre - QPoint(8, 8), QSize(17, 17))) > 0);
    }
}

void TestFunctionCurves::polesInTallViewsReachTheEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<double>("size"); // the view is -size .. size on both axes
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<int>("leftSign");
    QTest::addColumn<int>("rightSign");
    // How far from the pole (in x) the branches meet the edge of the view.
    QTest::addColumn<double>("apart");
    QTest::newRow("1/(x-3000)^2, 10^4") << "y=1/(x-3000)^2" << false << 1e4 << QList<double>{3000} << 1 << 1 << 0.01;
    QTest::newRow("1/(x-3000), 10^4") << "y=1/(x-3000)" << false << 1e4 << QList<double>{3000} << -1 << 1 << 1e-4;
    // Every pole of tan in degrees, 111 of them.
    for (const double size : {1e3, 1e4}) {
        QList<double> poles;
        for (double p = 90 - 180 * std::floor(size / 180); p < size; p += 180)
            if (p > -size)
                poles << p;
        QTest::newRow(qPrintable(QStringLiteral("tan(x), degrees, %1").arg(size))) << "y=tan(x)" << false << size
                                                                                 << poles << 1 << -1 << 0.06;
    }
    // Poles at random places of views from +-10 to +-10^5, of both orders
    // and either sign.
    QRandomGenerator rng(12345);
    int row = 0;
    for (const double size : {10.0, 100.0, 1e3, 1e4, 1e5}) {
        for (int i = 0; i < 3; ++i, ++row) {
            const double p = std::round((rng.generateDouble() * 1.4 - 0.7) * size * 1e3) / 1e3;
            const double k = std::round((0.1 + rng.generateDouble() * 5) * 100) / 100;
            const QString place = QString::number(p, 'g', 12);
            const bool even = i != 1;
            const int sign = i == 2 ? -1 : 1;
            const QString text = (even ? QStringLiteral("y=%1%2/(x-%3)^2").arg(sign < 0 ? "-" : "").arg(k).arg(place)
                                       : QStringLiteral("y=%1/(x-%2)").arg(k).arg(place))
                                     .replace(QStringLiteral("--"), QStringLiteral("+"));
            QTest::newRow(qPrintable(QStringLiteral("pole %1, +-%2: %3").arg(row).arg(size).arg(text)))
                << text << bool(row % 2) << size
                << QList<double>{p} << (even ? sign : -1) << (even ? sign : 1)
                << (even ? std::sqrt(k / size) : k / size);
        }
    }
}

void TestFunctionCurves::polesInTallViewsReachTheEdges()
{
    // However tall the view, the branches beside a pole run to the edges
    // of the plot, and the pole is stated as an asymptote.
    QFETCH(QString, text);
    QFETCH(bool, radians);
    QFETCH(double, size);
    QFETCH(QList<double>, poles);
    QFETCH(int, leftSign);
    QFETCH(int, rightSign);
    QFETCH(double, apart);
    const QString high = QString::number(size, 'g', 12), low = QString::number(-size, 'g', 12);
    UvoOptionPlane5 options = viewOptions(low, high, low, high);
    options.x.AutoMajor = options.y.AutoMajor = true;
    options.AngleSystem = radians ? 1 : 0;
    FunctionPlane fp(options);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const UvoAxisView xv = fp.plane.xAxisView();
    for (const double pole : std::as_const(poles)) {
        if (pole < xv.minimum || pole > xv.maximum)
            continue;
        bool stated = false;
        for (const UvoPointOfInterest &p : std::as_const(f.pointsOfInterest))
            stated = stated || (p.type == UvoPoiType::VerticalAsymptote
                                && std::fabs(fp.screen(p.px, 0).x - fp.screen(pole, 0).x) < 0.5);
        QVERIFY2(stated, qPrintable(QStringLiteral("no asymptote at %1: %2").arg(pole).arg(asymptoteList(f))));
        // Poles a few pixels apart: the picture of one holds the others'.
        const int reach = 4 + qCeil(fp.screen(pole + apart, 0).x - fp.screen(pole, 0).x);
        const QString fault = branchesMissTheEdges(fp, f, pole, leftSign, rightSign, 0.0, poles.size() == 1, reach, 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestFunctionCurves::poleBesideAViewFarOffTheCurve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view"); // x from, x to, y from, y to
    QTest::addColumn<double>("pole"); // one pole; the others lie a period apart
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("side"); // the side of a pole that runs across the view
    QTest::addColumn<int>("sign"); // the edge it runs off at: 1 the top, -1 the bottom
    QTest::addColumn<QSize>("page");
    // The samples beside the pole lie beyond the view, on the same side
    // or on opposite ones; the side that comes into the view does so only
    // within a small part of a pixel of the pole.
    QTest::newRow("1/(tan(x)), degrees") << "y=1/(tan(x))" << 0 << QStringList{"-9088", "-1088", "-9088", "-1088"}
                                         << -9000.0 << 180.0 << -1 << -1 << QSize(800, 500);
    QTest::newRow("tan(x), degrees") << "y=tan(x)" << 0 << QStringList{"13734", "18054", "13734", "18054"} << 14130.0
                                     << 180.0 << -1 << 1 << QSize(500, 700);
    QTest::newRow("1/(tan(2x)-1), gradians") << "y=1/(tan(2x)-1)" << 2
                                             << QStringList{"2550", "5750", "2550", "5750"} << 2725.0 << 100.0
                                             << 1 << 1 << QSize(500, 700);
    QTest::newRow("1/(sin(x)), radians") << "y=1/(sin(x))" << 1 << QStringList{"-1.3", "0.7", "1000", "2000"} << 0.0
                                         << 0.0 << 1 << 1 << QSize(600, 600);
}

void TestFunctionCurves::poleBesideAViewFarOffTheCurve()
{
    // The side of each pole that runs across the view is drawn there, to
    // the edge beside the pole, and no segment joins the two sides.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, pole);
    QFETCH(double, period);
    QFETCH(int, side);
    QFETCH(int, sign);
    QFETCH(QSize, page);
    UvoOptionPlane5 options = viewOptions(view[0], view[1], view[2], view[3]);
    options.x.AutoMajor = options.y.AutoMajor = true;
    options.AngleSystem = angles;
    FunctionPlane fp(options, page);
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const UvoAxisView xv = fp.plane.xAxisView(), yv = fp.plane.yAxisView();
    const double edge = fp.screen(0, sign > 0 ? yv.maximum : yv.minimum).y;
    QList<double> poles{pole};
    if (period > 0)
        for (double p = pole - period * std::floor((pole - xv.minimum) / period); p < xv.maximum; p += period)
            if (p != pole)
                poles << p;
    const Drawn drawn(f);
    for (const double at : std::as_const(poles)) {
        const double sx = fp.screen(at, 0).x;
        if (sx < fp.screen(xv.minimum, 0).x + 3 || sx > fp.screen(xv.maximum, 0).x - 3)
            continue;
        bool reached = false;
        for (const RecordedPolyline &p : drawn.polylines()) {
            for (int i = 0; i < p.points.size(); ++i) {
                const QPointF q = p.points[i];
                QVERIFY2(i == 0 || (p.points[i - 1].x() - sx) * (q.x() - sx) > 0,
                         qPrintable(QStringLiteral("a segment across the pole at %1, (%2, %3) to (%4, %5)")
                                        .arg(at).arg(p.points[i - 1].x()).arg(p.points[i - 1].y()).arg(q.x()).arg(q.y())));
                reached = reached
                          || ((q.x() - sx) * side > -0.5 && std::fabs(q.x() - sx) <= 3 && std::fabs(q.y() - edge) <= 1);
            }
        }
        QVERIFY2(reached, qPrintable(QStringLiteral("beside the pole at %1 the curve stops short of the edge").arg(at)));
    }
}

// A pole inside a typed range whose side toward the range's end lies
// beyond the view all the way to the end (1/sin x from 3 to pi is 7 and
// more): the formula comes into the view a pixel or two past the end, in
// a view a third of a unit to the pixel, but nothing is drawn there, no
// stroke and no arrow, only the other side of the pole, in the range.
void TestFunctionCurves::poleNearARangesEndDrawsNothingBeyondIt_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("start, radians") << int(UvoRadians) << "y=1/(sin(x));[3,5]"
                                    << QStringList{"-223.053078404875", "28.274333882308", "-4", "4"} << 3.0 << 5.0;
    QTest::newRow("end, radians") << int(UvoRadians) << "y=1/(sin(x));[-5,-3]"
                                  << QStringList{"-28.274333882308", "223.053078404875", "-4", "4"} << -5.0 << -3.0;
    QTest::newRow("start, degrees") << int(UvoDegrees) << "y=1/(sin(x));[172,286]"
                                    << QStringList{"-12780", "1620", "-4", "4"} << 172.0 << 286.0;
    QTest::newRow("start, gradians") << int(UvoGradians) << "y=1/(sin(x));[191,318]"
                                     << QStringList{"-14200", "1800", "-4", "4"} << 191.0 << 318.0;
}

void TestFunctionCurves::poleNearARangesEndDrawsNothingBeyondIt()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(double, low);
    QFETCH(double, high);
    UvoOptionPlane5 options = viewOptions(view[0], view[1], view[2], view[3]);
    options.x.AutoMajor = options.y.AutoMajor = true;
    options.AngleSystem = angles;
    FunctionPlane fp(options, QSize(900, 640));
    UvoFunction5 f = fp.function(text);
    QVERIFY(f.compiled);
    const double from = fp.screen(low, 0).x - 0.5, to = fp.screen(high, 0).x + 0.5;
    QVERIFY(fp.screen(low + 1, 0).x - fp.screen(low, 0).x < 5); // a pixel is a good part of the way to the pole
    const Drawn drawn(f);
    const RecordingEngine &e = drawn.device.engine;
    auto outside = [&](const QPointF &q) {
        return q.x() < from || q.x() > to
                   ? QStringLiteral("(%1, %2) drawn outside the range, %3 .. %4 on the screen")
                         .arg(q.x()).arg(q.y()).arg(from).arg(to)
                   : QString();
    };
    int inRange = 0;
    for (const RecordedPolyline &p : e.polylines)
        for (const QPointF &q : p.points) {
            QVERIFY2(outside(q).isEmpty(), qPrintable(outside(q)));
            ++inRange;
        }
    // An arrow head is wider than the range's pixels: its middle stands
    // in the range.
    for (const RecordedPolyline &p : e.polygons) {
        QPointF middle;
        for (const QPointF &q : p.points)
            middle += q / p.points.size();
        QVERIFY2(outside(middle).isEmpty(), qPrintable(QStringLiteral("an arrow head at ") + outside(middle)));
    }
    for (const RecordedLine &l : e.lines)
        for (const QPointF &q : {l.line.p1(), l.line.p2()})
            QVERIFY2(outside(q).isEmpty(), qPrintable(QStringLiteral("a line through ") + outside(q)));
    QVERIFY(inRange > 0); // the side of the pole in the view is drawn
}

UVO_TEST_MAIN(TestFunctionCurves)
#include "tst_functioncurves.moc"
