// The record of a curve's breaks: the lookups by place the stages after
// the sampling ask of it, and the records the sampling of known curves
// leaves (a pole where 1/x runs off, a jump at each step of gint, poles
// handed on in a view dense with poles, pairs searched for a pole in vain).
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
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

// The place of a record looked up; NaN where none is found.
double placeOf(const UvoBreak *b)
{
    return b ? b->place : qQNaN();
}

QVector<double> placesOf(const UvoBreaks &breaks, UvoBreakKind kind)
{
    QVector<double> places;
    for (const UvoBreak &b : breaks.all())
        if (b.kind == kind)
            places << b.place;
    return places;
}

} // namespace

class TestBreakRecord : public QObject
{
    Q_OBJECT

private slots:
    void recordsStayInOrderOfPlace();
    void lookupsByPlace_data();
    void lookupsByPlace();
    void polesHandedOnAndUnlisted();
    void movedJumpKeepsItsPlaceInOrder();
    void samplingRecordsPoleAndJumps_data();
    void samplingRecordsPoleAndJumps();
    void denseViewHandsOnPlacedPoles();
    void samplingRecordsDomainEnds_data();
    void samplingRecordsDomainEnds();
    void endsBesideHoleOnSampleRecordedOnce();
    void resamplingClearsTheRecord();
};


void TestBreakRecord::recordsStayInOrderOfPlace()
{
    const UvoBreaks breaks = someBreaks();
    QCOMPARE(breaks.size(), 7);
    QVector<double> places;
    for (const UvoBreak &b : breaks.all())
        places << b.place;
    QCOMPARE(places, (QVector<double>{-4.0, -1.0, 1.1, 2.0, 2.5, 3.0, 5.0}));
    // Records at one place keep the order they were made in.
    UvoBreaks same;
    same.add(UvoBreak::pole(2.0, UvoBreakPass::PairSearch, 0));
    same.add(UvoBreak::noPole(1.0, 2.0, UvoBreakPass::PairSearch, 0));
    same.add(UvoBreak::jump(1.5, 0.0, 2.0, 1.0, UvoBreakPass::LastPair, 0));
    same.add(UvoBreak::pole(1.0, UvoBreakPass::PairSearch, 0));
    QCOMPARE(same.all()[1].kind, UvoBreakKind::Pole);
    QCOMPARE(same.all()[2].kind, UvoBreakKind::NoPole);
    QCOMPARE(same.all()[3].kind, UvoBreakKind::Jump);
}

void TestBreakRecord::lookupsByPlace_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("found"); // NaN: none
    const double none = qQNaN();
    const int pole = int(UvoBreakKind::Pole), jump = int(UvoBreakKind::Jump);
    QTest::newRow("the jump in its pair") << 0.8 << 1.2 << jump << 1.1;
    QTest::newRow("a stretch ending on the jump's place") << 1.0 << 1.1 << jump << 1.1;
    QTest::newRow("a stretch starting on it") << 1.1 << 1.5 << jump << 1.1;
    QTest::newRow("a stretch just past it") << std::nextafter(1.1, 2.0) << 3.0 << jump << none;
    QTest::newRow("a pole among other kinds") << 1.0 << 3.0 << pole << 3.0;
    QTest::newRow("the first of two poles") << -5.0 << 6.0 << pole << -4.0;
    QTest::newRow("a kind not there") << -10.0 << 10.0 << int(UvoBreakKind::Hole) << none;
    QTest::newRow("an empty stretch") << 3.5 << 4.5 << pole << none;
}

void TestBreakRecord::lookupsByPlace()
{
    QFETCH(double, a);
    QFETCH(double, c);
    QFETCH(int, kind);
    QFETCH(double, found);
    const UvoBreaks breaks = someBreaks();
    const double place = placeOf(breaks.in(a, c, UvoBreakKind(kind)));
    QCOMPARE(std::isnan(place), std::isnan(found));
    if (!std::isnan(found))
        QCOMPARE(place, found);
}

void TestBreakRecord::polesHandedOnAndUnlisted()
{
    UvoBreaks breaks = someBreaks();
    // The nearest pole within reach, either side.
    QCOMPARE(placeOf(breaks.near(3.9, 1.0, UvoBreakKind::Pole)), 3.0);
    QCOMPARE(placeOf(breaks.near(4.1, 1.0, UvoBreakKind::Pole)), 5.0);
    QVERIFY(!breaks.near(4.0, 0.5, UvoBreakKind::Pole));
    // Handed-on poles alone: the pole at 5 was found beside another view.
    QVERIFY(breaks.anyHandedOn());
    QCOMPARE(breaks.handedOnIn(2.0, 3.0), 3.0);
    QVERIFY(std::isnan(breaks.handedOnIn(3.5, 6.0)));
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
    QVERIFY(breaks.near(8.0, 0.0, UvoBreakKind::Pole));
    for (const UvoBreak &b : breaks.all())
        if (b.place == 8.0)
            QCOMPARE(b.handedOn, b.section == 0);
    QCOMPARE(breaks.unlistedPoles<std::vector<double>>(), (std::vector<double>{-1.0}));
    // A pair searched in vain is told by the place of its sample after and
    // by its section.
    QVERIFY(breaks.searchedInVain(2.0, 0));
    QVERIFY(!breaks.searchedInVain(2.0, 1));
    QVERIFY(breaks.searchedInVain(2.5, 1));
    QVERIFY(!breaks.searchedInVain(1.5, 0));
    QVERIFY(!breaks.searchedInVain(std::nextafter(2.0, 3.0), 0));
    breaks.clear();
    QVERIFY(breaks.isEmpty());
    QVERIFY(!breaks.anyHandedOn());
    QVERIFY(!breaks.anyUnlisted());
    QVERIFY(breaks.unlistedPoles<QVector<double>>().isEmpty());
}

void TestBreakRecord::movedJumpKeepsItsPlaceInOrder()
{
    UvoBreaks breaks = someBreaks();
    // Another section's jump at the same place is not moved.
    breaks.add(UvoBreak::jump(0.95, -1.0, 1.1, 2.0, UvoBreakPass::PairSearch, 1));
    breaks.moveJump(1.1, 0, 2.7, -2.0, 2.8, 3.0);
    QCOMPARE(placesOf(breaks, UvoBreakKind::Jump), (QVector<double>{1.1, 2.8}));
    const UvoBreak *moved = breaks.in(2.6, 2.9, UvoBreakKind::Jump);
    QVERIFY(moved);
    QCOMPARE(moved->section, 0);
    QCOMPARE(moved->a, 2.7);
    QCOMPARE(moved->c, 2.8);
    QCOMPARE(moved->left, -2.0);
    QCOMPARE(moved->right, 3.0);
    const UvoBreak *kept = breaks.in(1.0, 1.2, UvoBreakKind::Jump);
    QVERIFY(kept);
    QCOMPARE(kept->section, 1);
    // No jump ends there: nothing moves.
    breaks.moveJump(7.0, 0, 7.5, 0.0, 7.6, 1.0);
    QCOMPARE(placesOf(breaks, UvoBreakKind::Jump), (QVector<double>{1.1, 2.8}));
}

void TestBreakRecord::samplingRecordsPoleAndJumps_data()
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

// Each pole the sampling met is recorded once near its place, each step as
// a jump whose ends, within a pixel, hold the whole number between them,
// each side's value that of the step's side; nothing else of the curve is
// recorded as a pole or a jump.
void TestBreakRecord::samplingRecordsPoleAndJumps()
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
    QVector<double> polesFound;
    int jumpsFound = 0;
    // The divisor's own sampling records as section -1; the curve's
    // section is 0.
    for (const UvoBreak &b : breaks.all()) {
        QVERIFY(b.section == 0 || b.section == -1);
        if (b.section == 0 && b.kind == UvoBreakKind::Pole) {
            polesFound << b.place;
            QVERIFY(!b.handedOn);
            QVERIFY(!b.unlisted);
        }
        jumpsFound += b.section == 0 && b.kind == UvoBreakKind::Jump;
    }
    QCOMPARE(polesFound.size(), poles.size());
    for (int k = 0; k < poles.size(); ++k)
        QVERIFY2(std::fabs(polesFound[k] - poles[k]) < 1e-9, qPrintable(QString::number(polesFound[k], 'g', 17)));
    QCOMPARE(jumpsFound, jumps.size());
    for (const double x : std::as_const(jumps)) {
        const UvoBreak *b = breaks.in(x, x + pixel, UvoBreakKind::Jump);
        QVERIFY2(b, qPrintable(QStringLiteral("no jump at %1").arg(x)));
        QCOMPARE(b->section, 0);
        QVERIFY(b->a < x && x <= b->c);
        QVERIFY(b->c - b->a < pixel);
        QCOMPARE(b->left, f.evaluate(b->a, UvoNoValue).y);
        QCOMPARE(b->right, f.evaluate(b->c, UvoNoValue).y);
        QVERIFY(std::fabs(b->right - b->left - 1.0) < 0.01);
    }
    // A pair searched in vain is told by the sample after it, which the
    // listing reads it by: that sample is there, and no pole lies within.
    const QVector<UvoCurveSample> &samples = f.sampledSections[0].samples;
    for (const UvoBreak &b : breaks.all()) {
        if (b.section != 0 || b.kind != UvoBreakKind::NoPole)
            continue;
        QVERIFY(std::any_of(samples.cbegin(), samples.cend(), [&](const UvoCurveSample &s) { return s.point.x == b.c; }));
        for (const double x : std::as_const(poles))
            QVERIFY(!(b.a < x && x < b.c));
    }
}

// In a view dense with poles the jump search hands the poles it places on
// to the listing: each lies on a pole, and the listing takes them as its
// poles rather than placing them again.
void TestBreakRecord::denseViewHandsOnPlacedPoles()
{
    ViewPlane plane;
    plane.setView(-10.0, 10.0, -10.0, 10.0);
    const UvoFunction5 f = plotted(&plane, QStringLiteral("y=1/sin(1000x)"));
    const std::vector<double> &handed = f.breaks.handedOnPoles();
    QVERIFY(handed.size() > 400u);
    for (const double x : handed) {
        const double k = std::round(x * 1000.0 / M_PI);
        QVERIFY2(std::fabs(x - k * M_PI / 1000.0) < 1e-9, qPrintable(QString::number(x, 'g', 17)));
    }
    int listedOnHanded = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote)
            listedOnHanded += std::binary_search(handed.cbegin(), handed.cend(), p.px);
    QVERIFY(listedOnHanded > 0);
}

void TestBreakRecord::samplingRecordsDomainEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("ends");
    QTest::addColumn<QVector<int>>("valuesLeft"); // 1: the values lie left of the end
    QTest::newRow("a circle's edge") << QStringLiteral("y=sqrt(9-x^2)") << QVector<double>{-3.0, 3.0}
                                     << QVector<int>{0, 1};
    QTest::newRow("a logarithm's end") << QStringLiteral("y=ln(x-1)") << QVector<double>{1.0} << QVector<int>{0};
}

// Each place where the values stop between samples in the view is recorded
// once, tightly, with the value on its side with values and none on the
// other.
void TestBreakRecord::samplingRecordsDomainEnds()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, ends);
    QFETCH(QVector<int>, valuesLeft);
    ViewPlane plane;
    const UvoFunction5 f = plotted(&plane, text);
    QVector<UvoBreak> found;
    for (const UvoBreak &b : f.breaks.all())
        if (b.kind == UvoBreakKind::DomainEnd && b.section == 0)
            found << b;
    QCOMPARE(found.size(), ends.size());
    for (int k = 0; k < ends.size(); ++k) {
        const UvoBreak &b = found[k];
        QCOMPARE(b.pass, UvoBreakPass::DomainEnds);
        QVERIFY2(b.a <= ends[k] + 1e-12 && ends[k] - 1e-12 <= b.c && b.c - b.a < 1e-12,
                 qPrintable(QStringLiteral("%1 %2").arg(b.a, 0, 'g', 17).arg(b.c, 0, 'g', 17)));
        QCOMPARE(valuesLeft[k] ? b.left : b.right, f.evaluate(valuesLeft[k] ? b.a : b.c, UvoNoValue).y);
        QVERIFY(std::isnan(valuesLeft[k] ? b.right : b.left));
    }
}

// A hole on a sample, the sample beyond it without value too and values
// just beyond the hole: the pass puts a sample there and runs again over
// the section. The ends are recorded by the last pass alone, each once:
// the hole's two sides and where the values stop past it.
void TestBreakRecord::endsBesideHoleOnSampleRecordedOnce()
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
    QVector<double> places;
    for (const UvoBreak &b : f.breaks.all())
        if (b.kind == UvoBreakKind::DomainEnd)
            places << b.place;
    QCOMPARE(places.size(), 3);
    QVERIFY(std::fabs(places[0] + 3.0) < 1e-12 && std::fabs(places[1] + 3.0) < 1e-12);
    QVERIFY(std::fabs(places[2] + 2.99) < 1e-12);
}

// The record is the last sampling's: sampling the curve again over another
// view keeps no record of the first.
void TestBreakRecord::resamplingClearsTheRecord()
{
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, QStringLiteral("y=1/(x-3)"));
    QVERIFY(f.breaks.in(2.9, 3.1, UvoBreakKind::Pole));
    plane.setView(-10.0, 2.0, -10.0, 10.0);
    f.replot(0);
    QVERIFY(!f.breaks.in(2.9, 3.1, UvoBreakKind::Pole));
}

UVO_TEST_MAIN(TestBreakRecord)
#include "tst_breakrecord.moc"
