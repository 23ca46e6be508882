// The record of a curve's breaks: the lookups by place the stages after
// the sampling ask of it, and what the sampling of known curves leaves for
// them (poles handed on in a view dense with poles, pairs searched for a
// pole in vain) beside what it marks on the samples (a break at each pole,
// a jump at each step of gint, the ends of the values closed in on).
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/breakhalvings.h"
#include "testfunctions.h"

#include <algorithm>
#include <cmath>

namespace {

UvoBreak handedOnPole(double x)
{
    UvoBreak b = UvoBreak::pole(x, UvoBreakPass::PairSearch, 0);
    b.handedOn = true;
    return b;
}

UvoBreak unlistedPole(double x)
{
    UvoBreak b = UvoBreak::pole(x, UvoBreakPass::PoleScan, 0);
    b.unlisted = true;
    return b;
}

// A record of each kind, made out of order as passes over two sections make
// them.
UvoBreaks someBreaks()
{
    const UvoBreak made[] = {
        handedOnPole(3.0),
        UvoBreak::jump(0.9, -1.0, 1.1, 2.0, UvoBreakPass::PairSearch, 0),
        UvoBreak::noPole(1.5, 2.0, UvoBreakPass::PairSearch, 0),
        UvoBreak::pole(5.0, UvoBreakPass::BeyondView, 0),
        UvoBreak::noPole(1.0, 2.5, UvoBreakPass::PairSearch, 1),
        unlistedPole(-1.0),
        handedOnPole(-4.0),
    };
    UvoBreaks breaks;
    for (const UvoBreak &b : made)
        breaks.add(b);
    return breaks;
}

// The index of the first sample past x; the count where none is.
int sampleAfter(const QVector<UvoCurveSample> &samples, double x)
{
    return int(std::upper_bound(samples.cbegin(), samples.cend(), x,
                                [](double p, const UvoCurveSample &s) { return p < s.point.x; })
               - samples.cbegin());
}

QString placeText(double x)
{
    return QString::number(x, 'g', 17);
}

} // namespace

class TestBreakRecord : public QObject
{
    Q_OBJECT

private slots:
    void handedOnByPlace_data();
    void handedOnByPlace();
    void polesHandedOnAndUnlisted();
    void movedJumpKeepsTheRecordInOrder();
    void samplingBreaksAtPolesAndJumps_data();
    void samplingBreaksAtPolesAndJumps();
    void denseViewHandsOnPlacedPoles_data();
    void denseViewHandsOnPlacedPoles();
    void samplingClosesInOnDomainEnds_data();
    void samplingClosesInOnDomainEnds();
    void endsBesideHoleOnSampleClosedIn();
    void resamplingClearsTheRecord();
};

// The first handed-on pole in a stretch, its ends included, among records
// made out of order and of every kind.
void TestBreakRecord::handedOnByPlace_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("found"); // NaN: none
    const double none = qQNaN();
    QTest::newRow("the pole in its pair") << 2.8 << 3.2 << 3.0;
    QTest::newRow("a stretch ending on the pole's place") << 2.0 << 3.0 << 3.0;
    QTest::newRow("a stretch starting on it") << 3.0 << 3.5 << 3.0;
    QTest::newRow("a stretch just past it") << std::nextafter(3.0, 4.0) << 4.5 << none;
    QTest::newRow("a pole not handed on") << 4.5 << 5.5 << none;
    QTest::newRow("an unlisted pole") << -1.5 << -0.5 << none;
    QTest::newRow("the first of two") << -5.0 << 6.0 << -4.0;
    QTest::newRow("a stretch of other kinds alone") << 0.5 << 2.9 << none;
}

void TestBreakRecord::handedOnByPlace()
{
    QFETCH(double, a);
    QFETCH(double, c);
    QFETCH(double, found);
    const UvoBreaks breaks = someBreaks();
    const double place = breaks.handedOnIn(a, c);
    QCOMPARE(std::isnan(place), std::isnan(found));
    if (!std::isnan(found))
        QCOMPARE(place, found);
}

void TestBreakRecord::polesHandedOnAndUnlisted()
{
    UvoBreaks breaks = someBreaks();
    // Handed-on poles alone: the pole at 5 was found beside another view.
    QVERIFY(breaks.anyHandedOn());
    QCOMPARE(breaks.handedOnPoles(), (std::vector<double>{-4.0, 3.0}));
    // Poles recorded before the view was found dense, handed on after: one
    // record for each place named, of the section alone, and none twice.
    breaks.add(UvoBreak::pole(7.0, UvoBreakPass::PairSearch, 0));
    breaks.add(UvoBreak::pole(7.0, UvoBreakPass::PairSearch, 0));
    breaks.add(UvoBreak::pole(8.0, UvoBreakPass::PairSearch, 1));
    breaks.add(UvoBreak::pole(8.0, UvoBreakPass::PairSearch, 0));
    breaks.handOn(std::vector<double>{7.0, 8.0, 5.0}, 0);
    QCOMPARE(breaks.handedOnPoles(), (std::vector<double>{-4.0, 3.0, 5.0, 7.0, 8.0}));
    QCOMPARE(breaks.handedOnIn(7.5, 8.5), 8.0);
    // Handed on again, the section's poles give nothing more; the other
    // section's pole at 8 is still there to hand on.
    breaks.handOn(std::vector<double>{8.0}, 0);
    QCOMPARE(breaks.handedOnPoles(), (std::vector<double>{-4.0, 3.0, 5.0, 7.0, 8.0}));
    breaks.handOn(std::vector<double>{8.0}, 1);
    QCOMPARE(breaks.handedOnPoles(), (std::vector<double>{-4.0, 3.0, 5.0, 7.0, 8.0, 8.0}));
    QCOMPARE(breaks.unlistedPoles<std::vector<double>>(), (std::vector<double>{-1.0}));
    breaks.add(unlistedPole(-2.0));
    QCOMPARE(breaks.unlistedPoles<QVector<double>>(), (QVector<double>{-2.0, -1.0}));
    // A pair searched in vain is told by the place of its sample after and
    // by its section.
    QVERIFY(breaks.searchedInVain(2.0, 0));
    QVERIFY(!breaks.searchedInVain(2.0, 1));
    QVERIFY(breaks.searchedInVain(2.5, 1));
    QVERIFY(!breaks.searchedInVain(1.5, 0));
    QVERIFY(!breaks.searchedInVain(std::nextafter(2.0, 3.0), 0));
    breaks.clear();
    QVERIFY(!breaks.anyHandedOn());
    QVERIFY(breaks.handedOnPoles().empty());
    QVERIFY(std::isnan(breaks.handedOnIn(-10.0, 10.0)));
    QVERIFY(breaks.unlistedPoles<QVector<double>>().isEmpty());
    QVERIFY(!breaks.searchedInVain(2.0, 0));
}

// A jump moved past other records keeps every lookup by place true; a pair
// searched in vain ending where no jump ends is not moved.
void TestBreakRecord::movedJumpKeepsTheRecordInOrder()
{
    UvoBreaks breaks = someBreaks();
    breaks.moveJump(1.1, 0, 5.9, -2.0, 6.0, 3.0);
    QVERIFY(breaks.searchedInVain(2.0, 0));
    QVERIFY(breaks.searchedInVain(2.5, 1));
    QCOMPARE(breaks.handedOnIn(2.9, 3.1), 3.0);
    breaks.handOn(std::vector<double>{5.0}, 0);
    QCOMPARE(breaks.handedOnPoles(), (std::vector<double>{-4.0, 3.0, 5.0}));
    // The jump beside a turn is found at its new place, the nearest of
    // its kind within reach, and no longer at the old one.
    QVERIFY(!breaks.near(1.0, 0.5, UvoBreakKind::Jump));
    const UvoBreak *jump = breaks.near(5.5, 0.6, UvoBreakKind::Jump);
    QVERIFY(jump);
    QCOMPARE(jump->c, 6.0);
    QVERIFY(!breaks.near(5.5, 0.3, UvoBreakKind::Jump));
    breaks.moveJump(2.0, 0, 4.0, 0.0, 4.1, 1.0);
    QVERIFY(breaks.searchedInVain(2.0, 0));
    QVERIFY(!breaks.searchedInVain(4.1, 0));
    // Every record, unlisted poles among them, in order of place.
    breaks.add(unlistedPole(-2.0));
    const std::vector<UvoBreak> &all = breaks.all();
    QVERIFY(std::is_sorted(all.cbegin(), all.cend(), [](const UvoBreak &a, const UvoBreak &b) { return a.place < b.place; }));
    QVERIFY(std::any_of(all.cbegin(), all.cend(), [](const UvoBreak &b) { return b.unlisted && b.place == -2.0; }));
    QCOMPARE(breaks.unlistedPoles<std::vector<double>>(), (std::vector<double>{-2.0, -1.0}));
}

void TestBreakRecord::samplingBreaksAtPolesAndJumps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QVector<double>>("poles");
    QTest::addColumn<QVector<double>>("jumps");
    QTest::newRow("1/x") << QStringLiteral("y=1/x") << -10.0 << 10.0 << QVector<double>{0.0} << QVector<double>{};
    QTest::newRow("gint in a small view")
        << QStringLiteral("y=gint(x)") << -2.5 << 2.5 << QVector<double>{} << QVector<double>{-2, -1, 0, 1, 2};
    QTest::newRow("two poles and a step") << QStringLiteral("y=1/((x-1)(x+3))+gint(x/4)") << -6.0 << 6.0
                                          << QVector<double>{-3.0, 1.0} << QVector<double>{-4.0, 0.0, 4.0};
}

// The stroke is broken at each pole the sampling met, and no pair around a
// pole is recorded as searched in vain; each step is a jump whose ends,
// within a pixel, hold the whole number between them, each with the
// value of its side; no other sample ends a jump, and no pair searched in
// vain holds a pole.
void TestBreakRecord::samplingBreaksAtPolesAndJumps()
{
    QFETCH(QString, text);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QVector<double>, poles);
    QFETCH(QVector<double>, jumps);
    ViewPlane plane;
    plane.setView(from, to, -10.0, 10.0);
    const UvoFunction5 f = plotted(&plane, text);
    const UvoBreaks &breaks = f.breaks;
    const double pixel = (to - from) / 400.0;
    const QVector<UvoCurveSample> &samples = f.sampledSections[0].samples;
    for (const double x : std::as_const(poles)) {
        const int i = sampleAfter(samples, x);
        QVERIFY2(i > 0 && i < samples.size(), qPrintable(placeText(x)));
        QVERIFY2(samples[i].broken, qPrintable(placeText(samples[i].point.x)));
        QVERIFY(!breaks.searchedInVain(samples[i].point.x, 0));
    }
    int jumpsFound = 0;
    for (int i = 1; i < samples.size(); ++i) {
        if (!samples[i].jump)
            continue;
        ++jumpsFound;
        const double a = samples[i - 1].point.x, c = samples[i].point.x;
        QVERIFY2(std::any_of(jumps.cbegin(), jumps.cend(), [&](double x) { return a < x && x <= c; }),
                 qPrintable(placeText(c)));
        QVERIFY(c - a < pixel);
        QCOMPARE(samples[i - 1].point.y, f.evaluate(a, UvoNoValue).y);
        QCOMPARE(samples[i].point.y, f.evaluate(c, UvoNoValue).y);
        QVERIFY(std::fabs(samples[i].point.y - samples[i - 1].point.y - 1.0) < 0.01);
    }
    QCOMPARE(jumpsFound, jumps.size());
    // A pair searched in vain is told by the sample after it, which the
    // listing reads it by: no pole lies within.
    for (int i = 1; i < samples.size(); ++i) {
        if (!breaks.searchedInVain(samples[i].point.x, 0))
            continue;
        for (const double x : std::as_const(poles))
            QVERIFY(!(samples[i - 1].point.x < x && x < samples[i].point.x));
    }
}

void TestBreakRecord::denseViewHandsOnPlacedPoles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("apart"); // the poles lie at the multiples of this
    QTest::addColumn<int>("least");    // handed on at least
    QTest::newRow("1/sin(1000x) on +-10") << QStringLiteral("y=1/sin(1000x)") << -10.0 << 10.0 << 400
                                          << M_PI / 1000.0 << 401;
    // The divisor tan(2x) runs off halfway between the poles, where the
    // curve is 0 and has a hole: four poles to a column, and none of the
    // divisor's own is handed on or listed.
    QTest::newRow("1/tan(2x) on -800..3200") << QStringLiteral("y=1/(tan(2x))") << -800.0 << 3200.0 << 600
                                             << M_PI / 2.0 << 0;
}

// In a view dense with poles the jump search hands the poles it places on
// to the listing: each lies on a pole, and the listing takes them as its
// poles rather than placing them again. Every asymptote listed lies on a
// pole.
void TestBreakRecord::denseViewHandsOnPlacedPoles()
{
    QFETCH(QString, text);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, columns);
    QFETCH(double, apart);
    QFETCH(int, least);
    ViewPlane plane;
    plane.setView(from, to, -7.0, 7.0);
    plane.rect = QRect(QPoint(0, 0), QPoint(columns, columns));
    const UvoFunction5 f = plotted(&plane, text);
    auto onPole = [apart](double x) { return std::fabs(x - std::round(x / apart) * apart) < 1e-9; };
    const std::vector<double> &handed = f.breaks.handedOnPoles();
    QVERIFY(handed.size() >= size_t(least));
    for (const double x : handed)
        QVERIFY2(onPole(x), qPrintable(QString::number(x, 'g', 17)));
    int listedOnHanded = 0, listed = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type != UvoPoiType::VerticalAsymptote)
            continue;
        ++listed;
        QVERIFY2(onPole(p.px), qPrintable(QString::number(p.px, 'g', 17)));
        listedOnHanded += std::binary_search(handed.cbegin(), handed.cend(), p.px);
    }
    QVERIFY(listed > 0);
    QVERIFY(least == 0 || listedOnHanded > 0);
}

void TestBreakRecord::samplingClosesInOnDomainEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("ends");
    QTest::addColumn<QVector<int>>("valuesLeft"); // 1: the values lie left of the end
    QTest::newRow("a circle's edge") << QStringLiteral("y=sqrt(9-x^2)") << QVector<double>{-3.0, 3.0}
                                     << QVector<int>{0, 1};
    QTest::newRow("a root's end") << QStringLiteral("y=sqrt(x-1)+1") << QVector<double>{1.0} << QVector<int>{0};
}

// Where the values stop between samples in the view, the samples are
// closed in on the end: the last with a value lies on it, tightly, with its
// value, and the one beside it on the other side has none.
void TestBreakRecord::samplingClosesInOnDomainEnds()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, ends);
    QFETCH(QVector<int>, valuesLeft);
    ViewPlane plane;
    const UvoFunction5 f = plotted(&plane, text);
    const QVector<UvoCurveSample> &samples = f.sampledSections[0].samples;
    for (int k = 0; k < ends.size(); ++k) {
        const int after = sampleAfter(samples, ends[k] + (valuesLeft[k] ? 1e-12 : -1e-12));
        const int valued = valuesLeft[k] ? after - 1 : after, without = valuesLeft[k] ? after : after - 1;
        QVERIFY(valued >= 0 && valued < samples.size() && without >= 0 && without < samples.size());
        const UvoCurveSample &end = samples[valued];
        QVERIFY2(std::fabs(end.point.x - ends[k]) < 1e-12, qPrintable(placeText(end.point.x)));
        QCOMPARE(end.point.y, f.evaluate(end.point.x, UvoNoValue).y);
        QVERIFY2(!curvebreaks::hasValue(samples[without].point.y), qPrintable(placeText(samples[without].point.x)));
    }
}

// A hole on a sample, the sample beyond it without value too and values
// just beyond the hole: the pass puts a sample there and runs again over
// the section, which closes in on the hole's two sides and on where the
// values stop past it.
void TestBreakRecord::endsBesideHoleOnSampleClosedIn()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, QStringLiteral("y=sqrt(-2.99-x)*(x+3)/(x+3)"));
    f.selectSection(0, true);
    QVector<UvoCurveSample> samples;
    for (const double x : {-4.0, -3.5, -3.0, -2.5, -2.0}) {
        UvoCurveSample s;
        s.point = UvoPoint(x, f.evaluate(x, UvoNoValue).y);
        s.parameter = x;
        s.visible = x < -3.25;
        s.broken = !s.visible;
        samples << s;
    }
    f.currentSamples->samples = samples;
    f.breaks.clear();
    f.closeInOnDomainEnds();
    const QVector<UvoCurveSample> &closed = f.currentSamples->samples;
    auto valuedWithin = [&](double x) {
        return std::any_of(closed.cbegin(), closed.cend(), [x](const UvoCurveSample &s) {
            return curvebreaks::hasValue(s.point.y) && std::fabs(s.point.x - x) < 1e-12;
        });
    };
    QVERIFY(std::any_of(closed.cbegin(), closed.cend(), [](const UvoCurveSample &s) {
        return curvebreaks::hasValue(s.point.y) && s.point.x < -3.0 && s.point.x > -3.0 - 1e-12;
    }));
    QVERIFY(std::any_of(closed.cbegin(), closed.cend(), [](const UvoCurveSample &s) {
        return curvebreaks::hasValue(s.point.y) && s.point.x > -3.0 && s.point.x < -3.0 + 1e-12;
    }));
    QVERIFY(valuedWithin(-2.99));
}

// The record is the last sampling's: sampling the curve again over a view
// no longer dense with poles keeps no pole handed on from the first.
void TestBreakRecord::resamplingClearsTheRecord()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, QStringLiteral("y=1/sin(1000x)"));
    QVERIFY(f.breaks.anyHandedOn());
    plane.setView(-0.01, 0.01, -10.0, 10.0);
    f.replot(0);
    QVERIFY(!f.breaks.anyHandedOn());
    QVERIFY(f.breaks.handedOnPoles().empty());
}

UVO_TEST_MAIN(TestBreakRecord)
#include "tst_breakrecord.moc"
