// The stages that carry an explicit curve to the view's edges, each run
// alone on samples laid by hand in a view of -10 .. 10: the view-edge
// clean-up puts a sample on the edge between a sample inside and one beyond
// it, closing in on a pole draws each side to the edge and breaks it beyond,
// and a steep stretch across the whole view between two samples beyond
// opposite edges gets its place in the view and both edges.
#include "common/uvotest.h"
#include "testfunctions.h"

#include <cmath>

namespace {

UvoCurveSample sampleAt(double x, double y)
{
    UvoCurveSample s;
    s.point = UvoPoint(x, y);
    s.parameter = x;
    s.visible = y >= -10.0 && y <= 10.0;
    s.broken = !s.visible;
    return s;
}

// The function plotted on the plane, its samples then replaced by `samples`.
UvoFunction5 withSamples(ViewPlane *plane, const QString &text, const QVector<UvoCurveSample> &samples)
{
    UvoFunction5 f = plotted(plane, text);
    f.selectSection(0, true);
    f.currentSamples->samples = samples;
    return f;
}

// The index of the first sample at x, or -1.
int sampleNear(const QVector<UvoCurveSample> &samples, double x, double within)
{
    for (int i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i].point.x - x) <= within)
            return i;
    return -1;
}

} // namespace

class TestEdgeStages : public QObject
{
    Q_OBJECT

private slots:
    void viewEdgeBetweenSamples_data();
    void viewEdgeBetweenSamples();
    void poleSidesReachTheEdges();
    void steepCrossingOfTheWholeView();
};

void TestEdgeStages::viewEdgeBetweenSamples_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("edgeAt");
    // x^3 leaves the view at the cube root of 10, going right, and comes
    // into it there going left.
    QTest::newRow("leaving") << 1.0 << 3.0 << std::cbrt(10.0);
    QTest::newRow("entering") << -3.0 << -1.0 << -std::cbrt(10.0);
}

void TestEdgeStages::viewEdgeBetweenSamples()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, edgeAt);
    ViewPlane plane;
    UvoFunction5 f = withSamples(&plane, QStringLiteral("y=x^3"),
                                 {sampleAt(from - 1.0, std::pow(from - 1.0, 3)), sampleAt(from, std::pow(from, 3)),
                                  sampleAt(to, std::pow(to, 3)), sampleAt(to + 1.0, std::pow(to + 1.0, 3))});
    f.refineViewEdges();
    const QVector<UvoCurveSample> &s = f.currentSamples->samples;
    QCOMPARE(s.size(), 5);
    QVERIFY(std::fabs(s[2].point.x - edgeAt) <= 1e-4);
    QVERIFY(std::fabs(std::fabs(s[2].point.y) - 10.0) <= 2e-3);
    QVERIFY(s[2].visible);
}

void TestEdgeStages::poleSidesReachTheEdges()
{
    ViewPlane plane;
    UvoFunction5 f = withSamples(&plane, QStringLiteral("y=1/x"), {sampleAt(-1.0, -1.0), sampleAt(1.0, 1.0)});
    f.closeInOnPoles({{1, 0.0, 0.0}});
    const QVector<UvoCurveSample> &s = f.currentSamples->samples;
    // Each side runs to the edge at +-0.1 and breaks just beyond it.
    for (const double side : {-1.0, 1.0}) {
        const int e = sampleNear(s, side * 0.1, 1e-4);
        QVERIFY2(e > 0 && e + 1 < s.size(), qPrintable(QString::number(side)));
        QVERIFY(std::fabs(s[e].point.y - side * 10.0) <= 2e-3);
        QVERIFY(s[e].visible);
        const UvoCurveSample &beyond = s[side < 0 ? e + 1 : e - 1];
        QVERIFY(!beyond.visible && beyond.broken);
        QVERIFY(std::fabs(beyond.point.y) > 10.0);
    }
    QCOMPARE(s.first().point.x, -1.0);
    QCOMPARE(s.last().point.x, 1.0);
}

void TestEdgeStages::steepCrossingOfTheWholeView()
{
    ViewPlane plane;
    UvoFunction5 f = withSamples(&plane, QStringLiteral("y=100x"), {sampleAt(-1.0, -100.0), sampleAt(1.0, 100.0)});
    f.closeInOnSteepCrossings();
    const QVector<UvoCurveSample> &s = f.currentSamples->samples;
    // The bottom edge, a place in the view and the top edge, between the
    // two samples.
    QCOMPARE(s.size(), 5);
    QVERIFY(std::fabs(s[1].point.y + 10.0) <= 2e-3);
    QVERIFY(std::fabs(s[2].point.y) < 10.0);
    QVERIFY(std::fabs(s[3].point.y - 10.0) <= 2e-3);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(s[i].visible);
}

UVO_TEST_MAIN(TestEdgeStages)
#include "tst_edgestages.moc"
