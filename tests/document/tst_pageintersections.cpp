// Crossings of a page's curves: the page list, the vertex copies in each
// function's second list, roles with the boundary half-planes, the limit.
#include "common/uvotest.h"
#include "document/pagefixture.h"

#include <cmath>

class TestPageIntersections : public QObject
{
    Q_OBJECT
private slots:
    void twoLinesCrossOnce();
    void boundaryCornersHaveRoleTwo();
    void atMostTwoHundred();
    void ownPointsOfInterestStay();
    void equationCrossingsAreExcluded();
    void singleSampleGivesNothing();
    void everyRootOfAWave();
    void bothBranches();
    void curvesThatCoincide();
};

void TestPageIntersections::twoLinesCrossOnce()
{
    PageFixture page;
    page.setTexts({"y=x", "y=2-x"});
    QCOMPARE(page.crossings.size(), 1);
    const UvoPointOfInterest &c = page.crossings.first();
    QCOMPARE(c.type, int(UvoPoiType::Intersection));
    QCOMPARE(c.fn, qint16(0));
    QCOMPARE(c.fn2, qint16(1));
    QCOMPARE(c.id, qint16(0));
    QCOMPARE(c.role, qint16(0));
    QVERIFY(std::abs(c.px - 1.0) < 1e-6 && std::abs(c.py - 1.0) < 1e-6);
    // (1, 1) is 11 units from the left and 4 from the top at 20 px a unit.
    QVERIFY(std::abs(c.sx - 220.0) < 1e-3 && std::abs(c.sy - 80.0) < 1e-3);
    for (int f = 0; f < 2; ++f) {
        const QVector<UvoPointOfInterest> &own = page.functions[f].markedPoints;
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.first().id, c.id);
        QCOMPARE(own.first().fn, qint16(f));
        QCOMPARE(own.first().fn2, qint16(1 - f));
        QVERIFY(own.first().priority >= 0);
    }
}

void TestPageIntersections::boundaryCornersHaveRoleTwo()
{
    PageFixture page;
    page.setTexts({"y>x"});
    QCOMPARE(page.functions.size(), 5);
    int corners = 0, withLine = 0;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings)) {
        if (c.role == 2) {
            ++corners;
            QVERIFY(std::abs(std::abs(c.px) - 10.0) < 0.001);
            QVERIFY(std::abs(std::abs(c.py) - 5.0) < 0.001);
        } else {
            QCOMPARE(c.role, qint16(1));
            QCOMPARE(c.fn, qint16(0));
            ++withLine;
        }
    }
    QCOMPARE(corners, 4);
    // y = x leaves the plot through its bottom and top boundaries; it meets
    // the vertical ones outside the plot but inside their sampled range.
    QVERIFY(withLine >= 2);
}

void TestPageIntersections::atMostTwoHundred()
{
    PageFixture page;
    // 15 level lines across 15 rising ones: 225 crossings in the view.
    page.plane.setView(-20, 20, -10, 10);
    QStringList texts;
    for (int c = -7; c <= 7; ++c)
        texts << QStringLiteral("y=%1").arg(c) << QStringLiteral("y=x+%1").arg(c);
    page.setTexts(texts);
    QCOMPARE(page.crossings.size(), UvoIntersectionSearch::maximumCrossings);
    for (int i = 0; i < page.crossings.size(); ++i)
        QCOMPARE(page.crossings[i].id, qint16(i));
}

void TestPageIntersections::ownPointsOfInterestStay()
{
    PageFixture page;
    page.setTexts({"y=x^2-4", "y=0"});
    auto intercepts = [&] {
        int n = 0;
        for (const UvoPointOfInterest &p : std::as_const(page.functions[0].pointsOfInterest))
            if (p.type == UvoPoiType::XIntercept)
                ++n;
        return n;
    };
    QCOMPARE(intercepts(), 2);
    UvoIntersectionSearch(page.view(), &page.crossings).findIntersections();
    QCOMPARE(intercepts(), 2);
    QCOMPARE(page.crossings.size(), 2);
}

void TestPageIntersections::equationCrossingsAreExcluded()
{
    PageFixture page;
    page.setTexts({"y>x", "y=1"});
    bool seen = false;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        if ((c.fn == 0 && c.fn2 == 1)) {
            seen = true;
            QVERIFY(c.excluded);
        } else if (c.fn != 1 && c.fn2 != 1) {
            QVERIFY(!c.excluded);
        }
    QVERIFY(seen);
}

void TestPageIntersections::singleSampleGivesNothing()
{
    PageFixture page;
    page.setTexts({"y=x", "y=2-x"});
    page.functions[1].currentSamples->samples.resize(1);
    UvoIntersectionSearch(page.view(), &page.crossings).findIntersections();
    QCOMPARE(page.crossings.size(), 0);
}

void TestPageIntersections::everyRootOfAWave()
{
    // sin x = 0.5 at pi/6 and 5pi/6 plus whole turns: 7 times on -10 .. 10,
    // each once.
    PageFixture page;
    page.setTexts({"y=sin(x)", "y=0.5"});
    QCOMPARE(page.crossings.size(), 7);
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        QVERIFY(std::abs(std::sin(c.px) - 0.5) < 1e-6);
}

void TestPageIntersections::bothBranches()
{
    // The two branches of y = +-sqrt(x): the line y = x - 2 crosses the
    // upper at (4, 2) and the lower at (1, -1).
    PageFixture page;
    page.setTexts({"y=+-sqrt(x)", "y=x-2"});
    QVERIFY(page.functions[0].sections.size() > 1);
    QCOMPARE(page.crossings.size(), 2);
    bool upper = false, lower = false;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings)) {
        upper = upper || (std::abs(c.px - 4) < 0.05 && std::abs(c.py - 2) < 0.05);
        lower = lower || (std::abs(c.px - 1) < 0.05 && std::abs(c.py + 1) < 0.05);
    }
    QVERIFY(upper && lower);
}

void TestPageIntersections::curvesThatCoincide()
{
    // Two texts of one line run together: no crossing to show anywhere
    // along them.
    PageFixture page;
    page.setTexts({"y=x", "y=2x-x", "y=2-x"});
    int withBoth = 0;
    for (const UvoPointOfInterest &c : std::as_const(page.crossings))
        if (c.fn == 0 && c.fn2 == 1)
            ++withBoth;
    QCOMPARE(withBoth, 0);
    // y = 2 - x meets both at (1, 1): one crossing, kept once.
    QCOMPARE(page.crossings.size(), 1);
}

UVO_TEST_MAIN(TestPageIntersections)
#include "tst_pageintersections.moc"
