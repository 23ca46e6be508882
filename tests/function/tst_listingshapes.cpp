// The rules of listing a curve's points that can be tried alone: the shapes
// of a pair of samples a pole between them can take (poleshapes.h), a look
// on each side of a sample that lies across a pole (curvepoints.h), and the
// search for the least size between two places (pointsieve.h).
#include "common/uvotest.h"
#include "function/curvepoints.h"
#include "function/pointsieve.h"
#include "function/poleshapes.h"

#include <cmath>

namespace {

// Samples of f at the places x0, x0 + step, ..., with the slopes of f'.
template<typename F, typename D>
poleshapes::Samples sampled(F f, D d, double x0, double step, int count)
{
    poleshapes::Samples s;
    for (int k = 0; k < count; ++k) {
        UvoCurveSample c;
        const double x = x0 + k * step;
        c.point = UvoPoint(x, f(x));
        c.slope = d(x);
        s.append(c);
    }
    return s;
}

} // namespace

class TestListingShapes : public QObject
{
    Q_OBJECT

private slots:
    void pairShapes_data();
    void pairShapes();
    void swingsAreCountedOnce();
    void acrossPole_data();
    void acrossPole();
    void leastSize();
};

void TestListingShapes::pairShapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("pole");
    // 0 turns at sample 2, 1 pairTurns at 1, 2 slopesTurn at 1, 3 secantLags at 1.
    QTest::newRow("a sample above both neighbours") << 0 << true;
    QTest::newRow("a pair below both outer neighbours, alike") << 1 << true;
    QTest::newRow("slopes that turn between the pair") << 2 << true;
    QTest::newRow("a secant lagging both slopes") << 3 << true;
    QTest::newRow("a straight line") << 4 << false;
}

void TestListingShapes::pairShapes()
{
    QFETCH(int, shape);
    QFETCH(bool, pole);
    QVector<UvoPointOfInterest> none;
    poleshapes::SwingCount swings{none};
    auto line = [](double x) { return 2.0 * x + 1.0; };
    auto slope = [](double) { return 2.0; };
    switch (shape) {
    case 0: {
        // 1/(x-2)^2 sampled on whole numbers but 2: 3 beside the top.
        auto f = [](double x) { return 1.0 / ((x - 2.1) * (x - 2.1)); };
        const poleshapes::Samples s = sampled(f, slope, 0.0, 1.0, 5);
        QCOMPARE(poleshapes::turns(s, 5, 2), pole);
        QVERIFY(!poleshapes::turns(sampled(line, slope, 0.0, 1.0, 5), 5, 2));
        break;
    }
    case 1: {
        // ln(abs(x-1.5)) on 0, 1, 2, 3: the pair 1, 2 at one distance.
        auto f = [](double x) { return std::log(std::fabs(x - 1.5)); };
        const poleshapes::Samples s = sampled(f, slope, 0.0, 1.0, 4);
        QCOMPARE(poleshapes::pairTurns(s, 4, 1), pole);
        QVERIFY(!poleshapes::turns(s, 4, 1) && !poleshapes::turns(s, 4, 2));
        break;
    }
    case 2: {
        auto d = [](double x) { return x < 1.5 ? 1.0 : -1.0; };
        QCOMPARE(poleshapes::slopesTurn(sampled(line, d, 0.0, 1.0, 4), 1), pole);
        break;
    }
    case 3: {
        // Slopes of 10 at both samples where the pair climbs by 2 a step.
        auto d = [](double) { return 10.0; };
        QCOMPARE(poleshapes::secantLags(sampled(line, d, 0.0, 1.0, 4), 1, swings), pole);
        break;
    }
    default: {
        const poleshapes::Samples s = sampled(line, slope, 0.0, 1.0, 9);
        for (int i = 1; i + 2 < 9; ++i) {
            QVERIFY(!poleshapes::turns(s, 9, i));
            QVERIFY(!poleshapes::pairTurns(s, 9, i));
            QVERIFY(!poleshapes::slopesTurn(s, i));
            QVERIFY(!poleshapes::secantLags(s, i, swings));
            QVERIFY(!poleshapes::trendsOvershoot(s, 9, i, swings));
        }
    }
    }
}

// The count of turning points is read when first asked, and kept.
void TestListingShapes::swingsAreCountedOnce()
{
    QVector<UvoPointOfInterest> points(breaktuning::manySwingsTurns - 1);
    for (UvoPointOfInterest &p : points)
        p.type = UvoPoiType::LocalMaximum;
    poleshapes::SwingCount swings{points};
    QVERIFY(!swings.many());
    points.append(points.first());
    QVERIFY(!swings.many());
    poleshapes::SwingCount again{points};
    QVERIFY(again.many());
}

void TestListingShapes::acrossPole_data()
{
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("across");
    QTest::newRow("largest, a side of the other sign") << -5.0 << 100.0 << 3.0 << true;
    QTest::newRow("largest, both sides of its sign") << 5.0 << 100.0 << 3.0 << false;
    QTest::newRow("not the largest") << -500.0 << 100.0 << 3.0 << false;
    QTest::newRow("negative, a side positive") << -5.0 << -100.0 << 3.0 << true;
}

void TestListingShapes::acrossPole()
{
    QFETCH(double, l);
    QFETCH(double, y);
    QFETCH(double, r);
    QFETCH(bool, across);
    QCOMPARE(curvepoints::acrossPole(l, y, r), across);
}

// The least of |x - 0.3| on [0, 1], and of a parabola's size off its root.
void TestListingShapes::leastSize()
{
    auto corner = [](double x) { return std::fabs(x - 0.3); };
    QVERIFY(std::fabs(pointsieve::leastSizeBetween(0.0, 1.0, corner, 200) - 0.3) < 1e-12);
    auto parabola = [](double x) { return std::fabs((x - 0.7) * (x - 0.7) + 1.0); };
    QVERIFY(std::fabs(pointsieve::leastSizeBetween(0.0, 1.0, parabola, 200) - 0.7) < 1e-6);
    // No thirdings: the nearer end of the two.
    QCOMPARE(pointsieve::leastSizeBetween(0.0, 1.0, corner, 0), 0.0);
}

UVO_TEST_MAIN(TestListingShapes)
#include "tst_listingshapes.moc"
