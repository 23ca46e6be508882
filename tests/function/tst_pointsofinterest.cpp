#include "common/poleclosedforms.h"
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/roundingcrossing.h"
#include "function/uvofunction5.h"
#include "testfunctions.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString dump(const UvoFunction5 &f)
{
    QStringList out;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        out << QString("%1:(%2,%3)").arg(p.type).arg(p.px, 0, 'g', 12).arg(p.py, 0, 'g', 12);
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

// A number as typed in a sum: " + 1.25" or " - 1.25".
QString plus(double v)
{
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + QString::number(std::fabs(v), 'g', 6);
}

// A number rounded to the digits a text carries, so that the closed form
// and the typed function agree.
double typed(double v)
{
    return QString::number(v, 'g', 6).toDouble();
}

// A number as typed, never with an exponent (e is a constant).
QString num(double v)
{
    return QString::number(v, 'f', 12).remove(QRegularExpression("\\.?0+$"));
}

// An expected point: its kind and its place from a closed form.
struct Place
{
    int type;
    double x;
    double y;
};
using Places = QVector<Place>;

QString text(const Places &places)
{
    QStringList out;
    for (const Place &p : places)
        out << QString("%1:(%2,%3)").arg(p.type).arg(p.x, 0, 'g', 10).arg(p.y, 0, 'g', 10);
    return out.join(' ');
}

// The points of the kinds that the closed form settles, inside [low, high]
// of the variable, must be the expected ones: each expected point found to
// the digits a label shows, and no other. `tolerance` is in the variable.
void compareKinds(const UvoFunction5 &f, const QVector<int> &kinds, double low, double high,
                  const Places &expected, double tolerance, double yTolerance = 1e-7)
{
    auto same = [&](const UvoPointOfInterest &p, const Place &e) {
        return p.type == e.type && std::fabs(p.px - e.x) <= tolerance
               && std::fabs(p.py - e.y) <= yTolerance * std::max(1.0, std::fabs(e.y));
    };
    for (const Place &e : expected) {
        bool found = false;
        for (const UvoPointOfInterest &p : f.pointsOfInterest)
            found = found || same(p, e);
        QVERIFY2(found, qPrintable(text({e}) + " missing in " + dump(f)));
    }
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (!kinds.contains(p.type) || p.px < low || p.px > high)
            continue;
        bool known = false;
        for (const Place &e : expected)
            known = known || same(p, e);
        QVERIFY2(known, qPrintable(QString("no %1 at (%2, %3): %4")
                                       .arg(p.type)
                                       .arg(p.px, 0, 'g', 10)
                                       .arg(p.py, 0, 'g', 10)
                                       .arg(dump(f))));
    }
}

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(PoleClosedForms::Line)

namespace {

// The columns of a table of texts plotted in a view with the points that
// the closed form puts there.
void viewColumns()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<Places>("expected");
}

// A row of such a table, viewed from -w to w on both axes.
void viewRow(int angles, const QString &name, const QString &text, double w, const Places &expected)
{
    const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
    QTest::newRow(qPrintable(name + text + QStringLiteral(", view %1").arg(w) + unit))
        << angles << text << QVector<double>{-w, w, -w, w} << expected;
}

// The row's text plotted in its view: its points of the kinds inside the
// view, less a margin of that part of its width, are the expected ones.
void compareInView(const QVector<int> &kinds, double margin, double tolerance, double yTolerance)
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    compareKinds(f, kinds, view[0] + margin * width, view[1] - margin * width, expected, tolerance * width,
                 yTolerance);
}

// The columns of viewColumns and the kinds of point the closed form
// settles: the table's points of those kinds, inside the view, are all.
void kindColumns()
{
    viewColumns();
    QTest::addColumn<QVector<int>>("kinds");
}

QString unitName(int angles)
{
    return angles == UvoDegrees ? QStringLiteral(", degrees")
           : angles == UvoGradians ? QStringLiteral(", gradians")
                                   : QStringLiteral(", radians");
}

// A row of such a table viewed from -w to w on both axes, with those of
// the points that lie inside the view less 1% at each edge.
void kindRow(int angles, const QString &name, const QString &text, double w, const QVector<int> &kinds,
             const Places &all)
{
    Places inside;
    for (const Place &p : all)
        if (p.x > -0.99 * w && p.x < 0.99 * w)
            inside << p;
    QTest::newRow(qPrintable(name + text + QStringLiteral(", view %1").arg(w) + unitName(angles)))
        << angles << text << QVector<double>{-w, w, -w, w} << inside << kinds;
}

// A sum's next term as typed: "+2.5" or "-2.5".
QString shift(double v)
{
    return (v < 0 ? QStringLiteral("-") : QStringLiteral("+")) + num(std::fabs(v));
}

// A number rounded to six digits and to the eight decimals a function's
// text keeps, so that the closed form and the typed function agree.
double decimals(double v)
{
    return std::round(typed(v) * 1e8) / 1e8;
}

// The angle of a radian in the unit.
double perRadian(int angles)
{
    return angles == UvoDegrees ? 180 / M_PI : angles == UvoGradians ? 200 / M_PI : 1.0;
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
    void inflectionsOnlyWhereSmooth_data();
    void inflectionsOnlyWhereSmooth();
    void pointsAtTheViewEdges_data();
    void pointsAtTheViewEdges();
    void rootsWithoutASignChange_data();
    void rootsWithoutASignChange();
    void polarPointsLieOnTheCurve_data();
    void polarPointsLieOnTheCurve();
    void polesHolesAndJumpsToldApart_data();
    void polesHolesAndJumpsToldApart();
    void extremesOnlyWhereTheCurveTurns_data();
    void extremesOnlyWhereTheCurveTurns();
    void turnsAmongPolesShownByTheValues_data();
    void turnsAmongPolesShownByTheValues();
    void extremesAreThoseOfTheValues_data();
    void extremesAreThoseOfTheValues();
    void turningPointsAtCorners_data();
    void turningPointsAtCorners();
    void inflectionsAtVerticalTangents_data();
    void inflectionsAtVerticalTangents();
    void rootsAtDomainEnds_data();
    void rootsAtDomainEnds();
    void rangeEndsWhereTheCurveEnds_data();
    void rangeEndsWhereTheCurveEnds();
    void noTurningPointAtAHole_data();
    void noTurningPointAtAHole();
    void pointsOnlyWhereTheFunctionHasAValue_data();
    void pointsOnlyWhereTheFunctionHasAValue();
    void oddRootsCrossTheAxis_data();
    void oddRootsCrossTheAxis();
    void asymptotesOnlyWhereValuesGrowWithoutBound_data();
    void asymptotesAtEveryZeroOfAWaveDivisor();
    void rootsBesideASteppedZero_data();
    void rootsBesideASteppedZero();
    void noCrossingInTheMiddleOfTwoCurves();
    void asymptotesAtEveryZeroOfAWaveDivisor_data();
    void asymptotesOnlyWhereValuesGrowWithoutBound();
    void noPoleWhereABoundLeavesOnlyRounding_data();
    void noPoleWhereABoundLeavesOnlyRounding();
    void nothingStatedWherePartsLeaveTheDoubles_data();
    void nothingFalseWherePolesCancel();
    void nothingFalseWherePolesCancel_data();
    void nothingFromRoundingNoise();
    void nothingFromRoundingNoise_data();
    void polesKeptAmongDensePoles();
    void polesKeptAmongDensePoles_data();
    void flatPlacesKeptInRoundingNoise();
    void flatPlacesKeptInRoundingNoise_data();
    void nothingStatedWherePartsLeaveTheDoubles();
    void turningPointsOfCubics_data();
    void turningPointsOfCubics();
    void turningPointsOfInverseTrig_data();
    void turningPointsOfInverseTrig();
    void cornerAtItsPlaceInAZoom_data();
    void cornerAtItsPlaceInAZoom();
    void flatPlacesAtTheirNumber_data();
    void flatPlacesAtTheirNumber();
    void noTurnOnALevelCurve_data();
    void noTurnOnALevelCurve();
    void domainEndsBetweenSamplesOfBothSigns_data();
    void domainEndsBetweenSamplesOfBothSigns();
    void flatPlacesInEveryView_data();
    void flatPlacesInEveryView();
    void flatPlacesOnTheirPages_data();
    void flatPlacesOnTheirPages();
    void smoothTurnsInNarrowViews_data();
    void smoothTurnsInNarrowViews();
    void levelBendsWhateverTheViewHeight_data();
    void levelBendsWhateverTheViewHeight();
    void levelBendsBesideAnExtremeLevelToThePixel_data();
    void levelBendsBesideAnExtremeLevelToThePixel();
    void oneTurnAndOneBendInABandOfRounding_data();
    void oneTurnAndOneBendInABandOfRounding();
    void noTurnBesideALevelBend_data();
    void noTurnBesideALevelBend();
    void rootsReadInTheirBandOfRounding_data();
    void rootsReadInTheirBandOfRounding();
    void inflectionsWhereTheCurveIsLevelToThePixel();
    void lowestStepsOfAWaveNarrowerThanAPixel();
    void inflectionsInZooms_data();
    void inflectionsInZooms();
    void noExtremeOnAMiddleStep_data();
    void noExtremeOnAMiddleStep();
    void turnsAndInflectionsToTheirLastDecimal_data();
    void turnsAndInflectionsToTheirLastDecimal();
    void inflectionOnARootReadsZero_data();
    void inflectionOnARootReadsZero();
    void inflectionsBesideJumpsKeepTheirPlaces();
    void statedZerosAreZero_data();
    void statedZerosAreZero();
    void noTurnAmongTheSmallestNumbers_data();
    void noTurnAmongTheSmallestNumbers();
    void oneRootAtACornerLevelWithinRounding_data();
    void oneRootAtACornerLevelWithinRounding();
    void rootsAndBendsAtRestrictionEnds_data();
    void rootsAndBendsAtRestrictionEnds();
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
    // A restriction on the values leaves out the points it leaves out of
    // the curve: the roots of y=x^2-4;y<-1 (at y = 0), the crossings of
    // x=y^2-4;x<-1 with the y axis (at x = 0).
    QTest::newRow("restricted on y") << "y=x^2-4;y<-1" << false << "1:0:-4 7:0:-4" << "2 3 4 6";
    QTest::newRow("x of y restricted on x") << "x=y^2-4;x<-1" << false << "11:-4:0 9:-4:0" << "1 2 7";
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
        auto row = [&](const QString &text, const QVector<double> &view, const QVector<double> &poles,
                       const QString &note = QString()) {
            QTest::newRow(qPrintable(text + note + unit)) << angles << text << view << poles;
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
        // In a wide view the pole search's halves next to a pole, short of
        // it, steepen into their end: no asymptote stands at that end.
        if (degrees) {
            QVector<double> wide;
            for (int n = -3; n <= 27; n += 2)
                wide << n * 90.0;
            row("y=tan(x)", {-288, 2592, -7, 7}, wide, ", x -288 to 2592");
        }
        // A weak pole at the end of the values a thousandth from a strong one.
        row("y=(ln(x))/(x-0.001)", {-2.775, 3.975, -5.5, 3.5}, {0, 0.001});
        // Curves that end at a value.
        row("y=sqrt(x-2)+5", standard, {});
        row("y=sqrt(x)+5", standard, {});
        row("y=-sqrt(4-x)", standard, {});
        row("y=arcsin(x)", {-1.5, 1.5, -100, 100}, {});
        row("y=arccos(x)", {-1.5, 1.5, -100, 200}, {});
    }
    // Poles inside the gap where 1 - cos(x) is 0 in double, the place
    // found in it a little off the middle: every multiple of 2 pi.
    QVector<double> turns;
    for (int n = -8; n <= 8; ++n)
        turns << 2 * M_PI * n;
    QTest::newRow("y=(e^x)/(1-cos(x)), radians")
        << int(UvoRadians) << QStringLiteral("y=(e^x)/(1-cos(x))") << QVector<double>{-56.25, 56.25, -725000000, 1525000000}
        << turns;
    // Both poles of a quadratic divisor within one step of a wide view,
    // the values of one sign on both sides of the two (every unit alike).
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(QStringLiteral("y=(e^x)/(x^2-1), x -3451 to 1049, unit %1").arg(angles)))
            << angles << QStringLiteral("y=(e^x)/(x^2-1)") << QVector<double>{-3451, 1049, -3451, 1049}
            << QVector<double>{-1, 1};
    // Tangent and cotangent have no value within 1e-8 radians of a pole:
    // in a view a few hundred of those wide, the values beside that gap
    // stop growing a few sample steps from it. Poles at 0, at a half turn
    // and far out, at the middle of the view and off it, in every unit.
    static const char *units[] = {"degrees", "radians", "gradians"};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double quarter = perRadian(angles) * M_PI / 2;
        for (const int n : {-28, -9, -2, 0, 1, 41})
            for (const double width : {6e-3, 2e-3, 2e-4, 2e-5})
                for (const double off : {0.0, 0.3}) {
                    const QString text = n % 2 ? QStringLiteral("y=tan(x)") : QStringLiteral("y=cot(x)");
                    // The widths in degrees; as wide in the angle in every unit.
                    const double w = width * perRadian(angles) / perRadian(UvoDegrees);
                    const double pole = n * quarter, low = pole - (0.5 + off) * w;
                    const double tall = off == 0.0 ? 2.0 : 700000.0;
                    QTest::newRow(qPrintable(QStringLiteral("%1 at %2 quarter turns, view %3 wide%4, %5")
                                                 .arg(text)
                                                 .arg(n)
                                                 .arg(w, 0, 'g', 3)
                                                 .arg(off == 0.0 ? "" : " off centre")
                                                 .arg(units[angles])))
                        << angles << text << QVector<double>{low, low + w, -tall, tall} << QVector<double>{pole};
                }
    }
}

void TestPointsOfInterest::verticalAsymptotes()
{
    // Stated only where the value grows without bound toward the place,
    // and on the pole to the digits a label shows (in a narrow view, to a
    // hundredth of a pixel).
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
    QString places;
    for (const double x : found)
        places += QString::number(x, 'g', 17) + " ";
    QVERIFY2(found.size() == poles.size(), qPrintable(places));
    for (const double x : poles)
        QVERIFY2(findPoint(f, UvoPoiType::VerticalAsymptote, QString::number(x, 'g', 17), "*",
                           std::min(1e-6, 2.5e-5 * (view[1] - view[0]))),
                 qPrintable(QString::number(x) + " missing in " + dump(f)));
}

void TestPointsOfInterest::inflectionsOnlyWhereSmooth_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // Every inflection inside the view (a margin of 1% off its edges),
    // from the closed form.
    QTest::addColumn<Places>("expected");

    QRandomGenerator rng(12345);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    // A factor away from 0, of either sign.
    auto factor = [&](double low, double high) { return (rng.bounded(2) ? 1 : -1) * uniform(low, high); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? ", degrees" : ", radians";
        auto row = [&](const QString &name, const QString &text, const QVector<double> &view, const Places &all) {
            const double margin = (view[1] - view[0]) / 100;
            Places inside;
            for (const Place &p : all)
                if (p.x > view[0] + margin && p.x < view[1] - margin)
                    inside << p;
            QTest::newRow(qPrintable(name + text + unit)) << angles << text << view << inside;
        };
        const QVector<double> standard = {-10, 10, -10, 10};
        // Beside poles: the curvature changes sign across the pole, where
        // the curve does not run on.
        row("", "y=tan(x)", {0, 2 * half, -5, 5}, {{UvoPoiType::Inflection, half, 0}});
        row("", "y=tan(x/2)", {0, 2 * half, -5, 5}, {});
        row("", "y=tan(x/2)", {-3 * half, 3 * half, -5, 5},
            {{UvoPoiType::Inflection, -2 * half, 0}, {UvoPoiType::Inflection, 0, 0}, {UvoPoiType::Inflection, 2 * half, 0}});
        for (const char *text : {"y=1/x", "y=1/(x-2)", "y=2+1/x", "y=(x^2+1)/(x-1)"})
            row("", text, standard, {});
        row("", "y=x/(x^2-4)", standard, {{UvoPoiType::Inflection, 0, 0}});
        // A curvature that changes sign slowly, yet runs on smoothly.
        for (const char *text : {"y=x^3", "y=x^7", "y=x^13"})
            row("", text, {-2, 2, -10, 10}, {{UvoPoiType::HorizontalInflection, 0, 0}});
        row("", "y=1/(x-1)", {-1000, 1000, -10, 10}, {});
        // Beside corners and steps.
        row("", "y=abs(x^2-4)", standard, {});
        row("", "y=gint(x)", standard, {});
        row("", "y=gint(x)", {-10.5, 10.5, -12, 12}, {});
        // A bend that changes sign across a hole: the curve has no point
        // there to bend at.
        row("hole, arrow margins: ", "y=(abs(x))/(x)*x^2", {-1.3125, 4.3125, -9.8125, 22.8125}, {});
        row("hole: ", "y=(abs(x))/(x)*x^2", {-1, 4, -8, 21}, {});
        row("hole, ", "y=(abs(x-2))/(x-2)*(x-2)^2", {-1, 4, -8, 21}, {});
        // Pieces between steps, straight (their bend is lost in the
        // rounding all along them, and the halving between the steps' own
        // bends ends anywhere) or bent one way only.
        const QVector<QVector<double>> stepViews = {
            {-25, 25, -25, 25}, {-1.5, 1.5, -1.5, 1.5}, {-20, 30, -1000, 100}, {-50, 50, -50, 50}, {4.55, 7.55, -1000, 100},
            {-3.25, 19.25, -3.25, 19.25}, {-28.125, 28.125, -56.25, 56.25}};
        for (int v = 0; v < int(stepViews.size()); ++v)
            for (const char *text : {"y=gint(x+3)*x", "y=gint(x-1.5)*x", "y=gint(x-0.001)*x", "y=x-gint(2x)", "y=x-gint(x)",
                                     "y=abs(x+3)*gint(x)", "y=gint(x)+x^2", "y=gint(x)*x^2"})
                row(QString("pieces, view %1: ").arg(v), text, stepViews[v], {});

        for (int m = 0; m < 4; ++m) {
            const QString member = QString("member %1: ").arg(m);
            const double a = factor(0.2, 5), b = uniform(-3, 3), p = uniform(-8, 8);
            // A/(x - p) + B and A/((x - p)(x - q)) + B have no inflection.
            row("pole, " + member, QString("y=%1/(x%2)%3").arg(a).arg(plus(-p)).arg(plus(b)), standard, {});
            const double q = p + (rng.bounded(2) ? 1 : -1) * uniform(0.5, 6);
            row("two poles, " + member, QString("y=%1/((x%2)*(x%3))%4").arg(a).arg(plus(-p)).arg(plus(-q)).arg(plus(b)),
                standard, {});
            // A (x - p)/((x - p)^2 - c^2) + B: odd about p, with its one
            // inflection there.
            const double c = uniform(0.5, 4), c2 = typed(c * c), centre = uniform(-5, 5);
            row("odd between poles, " + member,
                QString("y=%1*(x%2)/((x%2)^2-%3)%4").arg(a).arg(plus(-centre)).arg(c2).arg(plus(b)), standard,
                {{UvoPoiType::Inflection, centre, b}});
            // Corners of A |(x - p)(x - q)| + B, steps of A gint(x/w) + B.
            row("corners, " + member, QString("y=%1*abs((x%2)*(x%3))%4").arg(a).arg(plus(-p)).arg(plus(-q)).arg(plus(b)),
                standard, {});
            const double w = uniform(0.3, 3);
            row("steps, " + member, QString("y=%1*gint(x/%2)%3").arg(a).arg(w).arg(plus(b)), standard, {});
            // A tan(kx): inflections at multiples of half a turn over k,
            // poles half way between.
            const double k = uniform(0.4, 2.2);
            Places turns;
            for (int n = -10; n <= 10; ++n)
                turns << Place{UvoPoiType::Inflection, n * half / k, 0};
            row("tangent, " + member, QString("y=%1*tan(%2x)").arg(a).arg(k), {-2 * half, 2 * half, -10, 10}, turns);
        }
    }
    // -x(3x-2)(x^3-1) in a view 225 000 wide: the bend on a step of the
    // view changes sign at 0.148, where the curve's own does not (f'' is
    // 6.3 there); the one inflection is at 0.6424, a root of
    // 10x^3-4x^2-1, where the slope is 1.42: no horizontal one.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable("inflection among roots in one pixel" + unitName(angles)))
            << angles << QStringLiteral("y=-(3x^5)+2x^4+3x^2-2x") << QVector<double>{-52500, 172500, -52500, 172500}
            << Places{{UvoPoiType::Inflection, 0.6423542996732609, -0.03443359241158528}};
    // A step whose value lies half way between its sides, in views zoomed
    // onto it so far that the step of the differences is a few hundred of
    // the place's last digits: its sides keep apart from that value, where
    // at a vertical tangent the values come to it. No inflection.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const double share : {0.3, 0.5, 0.8})
            QTest::newRow(qPrintable(QStringLiteral("sgn(x+0.25)+x, 1e-8 wide, at %1").arg(share) + unitName(angles)))
                << angles << QStringLiteral("y=sgn(x+0.25)+x")
                << QVector<double>{-0.25 - share * 1e-8, -0.25 + (1 - share) * 1e-8, -10, 10} << Places{};
}

void TestPointsOfInterest::inflectionsOnlyWhereSmooth()
{
    // An inflection is stated only where the curve runs on, twice
    // differentiable, on both sides and its curvature changes sign: never
    // beside a pole, a corner or a step.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    compareKinds(f, {UvoPoiType::Inflection, UvoPoiType::HorizontalInflection}, view[0] + width / 100,
                 view[1] - width / 100, expected, 1e-7 * width);
}

void TestPointsOfInterest::pointsAtTheViewEdges_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // The points within 1% of the view's left edge and of its right edge.
    QTest::addColumn<Places>("left");
    QTest::addColumn<Places>("right");

    QRandomGenerator rng(12345);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? ", degrees" : ", radians";
        // A sin(x - p) and A cos(x - p) on a view from p over a whole turn:
        // a root and an inflection, or an extreme, at each edge.
        auto waves = [&](const QString &name, double a, double p) {
            const QString amplitude = a == 1.0 ? QString() : QString::number(a) + "*";
            const QString inner = p == 0.0 ? QString("x") : QString("x%1").arg(plus(-p));
            const QVector<double> view = {p, p + 2 * half, -1.5 * std::fabs(a), 1.5 * std::fabs(a)};
            const double end = p + 2 * half;
            // The y intercept is on the left edge when the view starts at 0.
            const Places atOrigin = {{UvoPoiType::YIntercept, 0, 0}}, atTop = {{UvoPoiType::YIntercept, 0, a}};
            QTest::newRow(qPrintable(name + "y=" + amplitude + "sin(" + inner + ")" + unit))
                << angles << "y=" + amplitude + "sin(" + inner + ")" << view
                << Places{{UvoPoiType::XIntercept, p, 0}, {UvoPoiType::Inflection, p, 0}} + (p == 0 ? atOrigin : Places())
                << Places{{UvoPoiType::XIntercept, end, 0}, {UvoPoiType::Inflection, end, 0}};
            const int extreme = a > 0 ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum;
            QTest::newRow(qPrintable(name + "y=" + amplitude + "cos(" + inner + ")" + unit))
                << angles << "y=" + amplitude + "cos(" + inner + ")" << view
                << Places{{extreme, p, a}} + (p == 0 ? atTop : Places()) << Places{{extreme, end, a}};
        };
        waves("", 1.0, 0.0);
        for (int m = 0; m < 4; ++m) {
            const double a = (rng.bounded(2) ? 1 : -1) * uniform(0.2, 8);
            const double p = (rng.bounded(2) ? 1 : -1) * uniform(0.1 * half, half);
            waves(QString("member %1: ").arg(m), a, p);
        }
    }
}

void TestPointsOfInterest::pointsAtTheViewEdges()
{
    // Points at the view's left edge are found as those at its right edge.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, left);
    QFETCH(Places, right);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    const QVector<int> kinds = {UvoPoiType::YIntercept, UvoPoiType::XIntercept, UvoPoiType::HorizontalInflection,
                                UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum, UvoPoiType::Inflection};
    // Values to the digits of the wave's height (the top of the view).
    compareKinds(f, kinds, view[0] - width / 100, view[0] + width / 100, left, 1e-7 * width, 1e-7 * view[3]);
    if (QTest::currentTestFailed())
        return;
    compareKinds(f, kinds, view[1] - width / 100, view[1] + width / 100, right, 1e-7 * width, 1e-7 * view[3]);
}

void TestPointsOfInterest::rootsWithoutASignChange_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    // Every root and turning point in the view, -10 .. 10.
    QTest::addColumn<Places>("expected");

    QRandomGenerator rng(12345);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
        auto row = [&](const QString &name, const QString &text, const Places &expected) {
            QTest::newRow(qPrintable(name + text + unit)) << angles << text << expected;
        };
        // Where the function reaches 0 and stops.
        row("", "y=sqrt(4-x^2)", {{2, -2, 0}, {2, 2, 0}, {6, 0, 2}});
        row("", "y=-sqrt(4-x^2)", {{2, -2, 0}, {2, 2, 0}, {7, 0, -2}});
        row("", "y=sqrt(x)", {{2, 0, 0}});
        row("", "y=sqrt(x^2-9)", {{2, -3, 0}, {2, 3, 0}});
        row("", "y=x*sqrt(1-x^2)", {{2, -1, 0}, {2, 0, 0}, {2, 1, 0}, {7, -std::sqrt(0.5), -0.5},
                                  {6, std::sqrt(0.5), 0.5}});
        // Where it stops at another value, or does not stop.
        row("", "y=sqrt(4-x^2)+1", {{6, 0, 3}});
        row("", "y=sqrt(x-2)+5", {});
        row("", "y=ln(x)", {{2, 1, 0}});
        // S sqrt(r^2 - (x - c)^2): a half circle stretched, its roots at
        // c - r and c + r, its extreme over c.
        for (int m = 0; m < 6; ++m) {
            const double r2 = uniform(0.25, 16), c = uniform(-5, 5);
            const double s = (rng.bounded(2) ? 1 : -1) * uniform(0.2, 3);
            const double r = std::sqrt(r2);
            row(QString("member %1: ").arg(m), QString("y=%1*sqrt(%2-(x%3)^2)").arg(s).arg(r2).arg(plus(-c)),
                {{2, c - r, 0}, {2, c + r, 0}, {s > 0 ? 6 : 7, c, s * r}});
        }
        // Corners on the axis, where the curve touches it without crossing:
        // A |(x - p)(x - q)| has its roots and extremes at p and q, and its
        // other extreme half way.
        row("", "y=abs(x^2-4)", {{2, -2, 0}, {2, 2, 0}, {7, -2, 0}, {7, 2, 0}, {6, 0, 4}});
        for (int m = 0; m < 4; ++m) {
            const double p = uniform(-8, 0), q = uniform(0.5, 8);
            const double a = (rng.bounded(2) ? 1 : -1) * uniform(0.2, 2);
            const int end = a > 0 ? 7 : 6, middle = a > 0 ? 6 : 7;
            row(QString("corners, member %1: ").arg(m), QString("y=%1*abs((x%2)*(x%3))").arg(a).arg(plus(-p)).arg(plus(-q)),
                {{2, p, 0}, {2, q, 0}, {end, p, 0}, {end, q, 0}, {middle, (p + q) / 2, a * (q - p) * (q - p) / 4}});
        }
    }
}

void TestPointsOfInterest::rootsWithoutASignChange()
{
    // A root at the end of a domain, where the function reaches 0 and
    // stops, is an x intercept, and so is a corner on the axis; an end at
    // another value is none.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    // The last number with a value is as near the root as the evaluator
    // comes: there sqrt of the rounding of r^2 - (x - c)^2 is below 1e-6.
    compareKinds(f, {UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum}, -10, 10,
                 expected, 2e-6, 1e-6);
}

void TestPointsOfInterest::polarPointsLieOnTheCurve_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");

    QRandomGenerator rng(12345);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
        for (const char *text : {"r=2+sin(q)", "r=3+cos(q)", "r=2", "r=1/(q-100)"})
            QTest::newRow(qPrintable(text + unit)) << angles << QString(text);
        // A + B sin(q + p) with A >= 2B is convex: no inflection.
        for (int m = 0; m < 4; ++m) {
            const double b = uniform(0.2, 3), a = typed(2 * b + uniform(0, 4));
            const double p = uniform(-3, 3);
            const QString text = QString("r=%1+%2*sin(q%3)").arg(a).arg(b).arg(plus(p));
            QTest::newRow(qPrintable(QString("member %1: ").arg(m) + text + unit)) << angles << text;
        }
        // Parametric curves: ellipses about a random centre, a parabola.
        QTest::newRow(qPrintable("x=cos(t);y=sin(t)" + unit)) << angles << "x=cos(t);y=sin(t)";
        QTest::newRow(qPrintable("x=t;y=t^2-4" + unit)) << angles << "x=t;y=t^2-4";
        for (int m = 0; m < 3; ++m) {
            const QString text = QString("x=%1*cos(t)%2;y=%3*sin(t)%4")
                                     .arg(uniform(0.5, 5))
                                     .arg(plus(uniform(-4, 4)))
                                     .arg(uniform(0.5, 5))
                                     .arg(plus(uniform(-4, 4)));
            QTest::newRow(qPrintable(QString("member %1: ").arg(m) + text + unit)) << angles << text;
        }
    }
}

void TestPointsOfInterest::polarPointsLieOnTheCurve()
{
    // A polar or parametric curve's points are points of the curve in the
    // plane: no inflection of r against the angle, which is none of the
    // curve's, and every point listed is drawn and hit where it lies, not
    // at the corner pixel (0, 0).
    QFETCH(int, angles);
    QFETCH(QString, text);
    ViewPlane plane(angles);
    const UvoFunction5 f = plotted(&plane, text);
    const bool polar = f.kind() == UvoFunctionKind::Polar;
    QVERIFY(polar || f.kind() == UvoFunctionKind::Parametric);
    const double k = 1.0 / angleUnitsPerRadian(angles);
    UvoFunction5 r = f;
    r.selectSection(0, false);
    // How far a plane point lies from the drawn curve, in world units.
    auto offCurve = [&](const UvoPoint &w) {
        if (polar) {
            const double angle = std::atan2(w.y, w.x) / k;
            return std::fabs(std::hypot(w.x, w.y) - r.evaluate(angle, UvoNoValue).y);
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const UvoSampleBuffer &b : f.sampledSections)
            for (int i = 1; i < b.samples.size(); ++i) {
                const QLineF segment(b.samples[i - 1].point.toPointF(), b.samples[i].point.toPointF());
                const QPointF d = segment.p2() - segment.p1();
                const double length2 = d.x() * d.x() + d.y() * d.y();
                const QPointF v = QPointF(w.x, w.y) - segment.p1();
                const double t = length2 > 0 ? std::clamp((v.x() * d.x() + v.y() * d.y()) / length2, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, QLineF(QPointF(w.x, w.y), segment.p1() + t * d).length());
            }
        return nearest;
    };
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type == UvoPoiType::NoneFound)
            continue;
        QVERIFY2(p.type != UvoPoiType::Inflection && p.type != UvoPoiType::HorizontalInflection, qPrintable(dump(f)));
        const UvoPoint place = p.type == UvoPoiType::PolarTurningPoint
                                   ? UvoPoint(p.py * std::cos(k * p.px), p.py * std::sin(k * p.px))
                                   : p.position();
        // The drawn chords of a parametric curve stray a little from it.
        QVERIFY2(offCurve(place) < (polar ? 1e-6 : 1e-3), qPrintable(QString("type %1 off the curve: %2").arg(p.type).arg(dump(f))));
        const UvoPoint s = plane.worldToScreen(place);
        QVERIFY2(std::fabs(p.sx - s.x) < 1e-6 && std::fabs(p.sy - s.y) < 1e-6,
                 qPrintable(QString("type %1 drawn at (%2, %3)").arg(p.type).arg(p.sx).arg(p.sy)));
    }
    QVector<UvoPointOfInterest> corner;
    f.pointsOfInterestNear(0, 0, &corner, 0);
    QVERIFY2(corner.isEmpty(), qPrintable(dump(f)));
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
        // Values that stop on both sides short of the pole, within a step:
        // e^(1/x) leaves the doubles within 0.0014 of 0, below a pixel.
        row("(e^x)/(e^(1/x)) wide", "y=(e^x)/(e^(1/x))", {-32500, 192500, -0.5625, 0.5625}, {0}, {{0, 0}});
        // Values that grow toward 0 from the right as 1/x does and stop
        // at 1, where gint(x) becomes 0: no pole, seen from afar.
        row("(e^(1/x))/(gint(x)) wide", "y=(e^(1/x))/(gint(x))", {-99970, 100030, -0.6, 0.6}, {}, {});
        // Two poles in one step, one at the end of the values: the search
        // at that end looks past it for the other.
        row("(e^(1/x))/(ln(x)) wide", "y=(e^(1/x))/(ln(x))", {-817.5, 307.5, -10.6875, 1.6875}, {0, 1}, {});
        // Down to 0 at the end of its values as 1/ln x does, with a root
        // of the other factor where the looks start.
        row("(abs(x-0.25))/(ln(x))", "y=(abs(x-0.25))/(ln(x))", {-40, 60, -3, 20}, {1}, {});
        {
            // Poles 1.4 samples apart, the samples' step beating with them:
            // the curve leaves the view most of a step after a sample that
            // follows a pole unseen by the values.
            const double perRadian = degrees ? 180 / M_PI : 1.0;
            const double low = -653.407075111027 * perRadian, high = 1346.592924888974 * perRadian;
            const double half = degrees ? 180.0 : M_PI;
            QVector<double> crowded;
            for (double k = std::ceil((low / half - 1.0) / 2.0); (2.0 * k + 1.0) * half < high; ++k)
                crowded.append((2.0 * k + 1.0) * half);
            row("3tan(x/2)-1 crowded", "y=3tan(x/2)-1", {low, high, -30, 20}, crowded, {});
        }
        // A hole of the unit's own size beside a pole.
        const double ratio = degrees ? 180 / M_PI : 1.0;
        if (degrees)
            row("(x-90)/(cos(x))", "y=(x-90)/(cos(x))", {0, 360, -100, 100}, {270}, {{90, -ratio}});
        else
            row("(x-pi/2)/(cos(x))", "y=(x-pi/2)/(cos(x))", {0, 2 * M_PI, -10, 10}, {3 * M_PI / 2}, {{M_PI / 2, -1}});
        row("(x^2-1)/(x-1)", "y=(x^2-1)/(x-1)", standard, {}, {{1, 2}});
        // Holes in texts that are no fraction as typed: the division of a
        // term by a factor that vanishes where the term does.
        // sin(x)/x reads as the sine of x/x, with its hole at (0, sin 1).
        row("sin(x)/x", "y=sin(x)/x", standard, {}, {{0, std::sin(1 / ratio)}});
        row("x+(sin(x))/x", "y=x+(sin(x))/x", standard, {}, {{0, 1 / ratio}});
        row("x/x", "y=x/x", standard, {}, {{0, 1}});
        // Squeezed to 0 while it swings.
        row("x*sin(1/x)", "y=x*sin(1/x)", standard, {}, {{0, 0}});
        row("x^2*cos(1/x)+1", "y=x^2*cos(1/x)+1", standard, {}, {{0, 1}});
        // Swinging without a limit: no hole.
        row("sin(1/x)", "y=sin(1/x)", standard, {}, {});
        // Coming down to 0 toward a place as a power of the distance or
        // slower: no pole, though the value moves one way at every halving
        // of the distance (1/ln(x) at 0, where it has no value; a
        // seventh root at its root). One pole where the denominator is 0
        // on a sample.
        row("1/(ln(x))", "y=1/(ln(x))", standard, {1}, {});
        row("(x-3)^(1/7)", "y=(x-3)^(1/7)", standard, {}, {});
        row("(x+2.5)^(1/9)+1", "y=(x+2.5)^(1/9)+1", standard, {}, {});
        // Holes where the denominator touches 0 without changing sign, also
        // where the terms of the numerator cancel there.
        row("(1-cos(x))/(x^2)", "y=(1-cos(x))/(x^2)", standard, {}, {{0, 0.5 / (ratio * ratio)}});
        // Its value drawn from looks far enough in that the fourth power
        // of the distance no longer counts (0.50002 from a step's eighth
        // to its sixty-fourth in a view 1000 wide).
        row("(1-cos(x))/(x^2), view 1000 wide", "y=(1-cos(x))/(x^2)", {-500, 500, -10, 1}, {},
            {{0, 0.5 / (ratio * ratio)}});
        // Off centre, 0 between two samples four units apart: the looks
        // from four steps out start past the first whole turn.
        row("(1-cos(x))/(x^2), off centre", "y=(1-cos(x))/(x^2)",
            {-210.973475869739 * ratio, 789.026524130261 * ratio, -100, 100}, {}, {{0, 0.5 / (ratio * ratio)}});
        row("x^3/x^2", "y=(x^3)/(x^2)", standard, {}, {{0, 0}});
        row("(sin(x))^2/x^2", "y=((sin(x))^2)/(x^2)", standard, {}, {{0, 1 / (ratio * ratio)}});
        row("(x-1.5)^2/(x-1.5)^2+x", "y=((x-1.5)^2)/((x-1.5)^2)+x", standard, {}, {{1.5, 2.5}});
        row("1/x^2", "y=1/(x^2)", standard, {0}, {});
        row("(x^2-1)/(abs(x-1))", "y=(x^2-1)/(abs(x-1))", {-5, 5, -5, 5}, {}, {});
        row("1/(x^2+1)", "y=1/(x^2+1)", standard, {}, {});
        // A factor that the algebra cancels keeps its hole.
        row("(x+1)/(x^2-1)+1/x", "y=(x+1)/(x^2-1)+1/x", standard, {0, 1}, {{-1, -1.5}});
        row("(x-0.123)(x+1)/((x-0.123)(x-5))", "y=(x-0.123)*(x+1)/((x-0.123)*(x-5))", standard, {5},
            {{0.123, 1.123 / (0.123 - 5)}});
        row("(x+2)(x-2)/(x-2)", "y=(x+2)(x-2)/(x-2)", standard, {}, {{2, 4}});
        // Parts that do not cancel exactly in doubles (7.3^2 is not 53.29
        // there): the looks nearest the hole are off by the rounding.
        row("(x^2-53.29)/(x-7.3)", "y=(x^2-53.29)/(x-7.3)", {6.1, 10.35, 11, 19.5}, {}, {{7.3, 14.6}});
        row("(x^2-53.29)/(x-7.3), wide", "y=(x^2-53.29)/(x-7.3)", {-20, 30, -20, 30}, {}, {{7.3, 14.6}});
        row("(x^2-0.09)/(x-0.3)", "y=(x^2-0.09)/(x-0.3)", {-1, 1, -1, 1}, {}, {{0.3, 0.6}});
        // Two poles a thousandth apart: the values between them settle on
        // nothing, though the looks from the far one start at its pole.
        row("1/(x-1)+1/(x-1.001)", "y=1/(x-1)+1/(x-1.001)", {0.5, 1.5, -100, 100}, {1, 1.001}, {});
        // Where 1 - cos(x) rounds to 0 (within 1e-8 of its zeros in
        // radians) the value flattens in its last digits beside a double
        // pole: a pole still, no hole, and at the middle of the gap.
        row("(x^2-1)/(1-cos(x)) at -8pi", "y=(x^2-1)/(1-cos(x))",
            {-28.84955592 * ratio, -8.849555922 * ratio, -4000, 11000},
            {-8 * M_PI * ratio, -6 * M_PI * ratio, -4 * M_PI * ratio}, {});
        row("(e^x)/(1-cos(x))", "y=(e^x)/(1-cos(x))", {-0.6, 1.4, -10, 100}, {0}, {});
        row("(abs(x-7.3))/(1-cos(x))", "y=(abs(x-7.3))/(1-cos(x))",
            {-0.06036376953, 0.07696533203, -168.75, 1068.75}, {0}, {});
        row("(sin(x))/(1-cos(x))", "y=(sin(x))/(1-cos(x))", {-0.325 * ratio, 1.925 * ratio, -6.3125, 17.3125},
            {0}, {});
        // e^(1/x) is too large for a number from 0 to about 0.0014: where
        // the function has no value at all on the other side of 0 (sqrt,
        // ln), the pole is where the two stretches without value meet;
        // where a small factor keeps the last value far below the largest
        // number, or the other side settles, that side ends in a hole.
        row("(e^(1/x))/(sqrt(x))", "y=(e^(1/x))/(sqrt(x))", {-1.5, 1.5, -1.5, 1.5}, {0}, {});
        row("(e^(1/x))/(ln(x))", "y=(e^(1/x))/(ln(x))", {-7, 3, -70, 40}, {0, 1}, {});
        row("e^(1/x)*ln(x)", "y=e^(1/x)*ln(x)", {-0.24, 0.36, -0.24, 0.36}, {0}, {});
        row("(1-cos(x))*e^(1/x)", "y=(1-cos(x))*e^(1/x)", {-0.5625, 0.5625, -11.25, 11.25}, {0}, {{0, 0}});
        row("(1-cos(x))/(e^(1/x))", "y=(1-cos(x))/(e^(1/x))", {-0.5625, 0.5625, -11.25, 11.25}, {0}, {{0, 0}});
        row("(x^2)/(e^(1/x))", "y=(x^2)/(e^(1/x))", {-425, 1825, -2375000, 4375000}, {0}, {{0, 0}});
        row("(e^x)/(e^(1/x))", "y=(e^x)/(e^(1/x))", {-112.5, 112.5, -11.25, 11.25}, {0}, {{0, 0}});
        // Past the largest number up to where there is no value, but
        // coming down to 0 there: no pole.
        row("e^(1000x)*sqrt(1-x)", "y=e^(1000x)*sqrt(1-x)", {0, 2, -1, 1}, {}, {});
        // Weak poles: samples closed in on ln(x^2) to 1e-22 of 0, and a
        // sample on the pole of a logarithm under a fast wave.
        row("ln(x^2)", "y=ln(x^2)", {-0.5, 0.5, -100, 10}, {0}, {});
        row("cos(100x)+ln(abs(x-1))", "y=cos(100x)+ln(abs(x-1))", {-112.5, 112.5, -112.5, 112.5}, {1}, {});
        row("x^2+sin(x-1)/(x-1)", "y=x^2+sin(x-1)/(x-1)", standard, {}, {{1, 1 + std::sin(1 / ratio)}});
        row("ln(abs(x-0.25))", "y=ln(abs(x-0.25))", {-32.75, 7.25, -32.75, 7.25}, {0.25}, {});
        // A logarithm's pole in views thousands wide or far taller than
        // its values near the pole: the samples beside it lie far inside
        // the view or far below it.
        row("ln(abs(x-0.5)) wide", "y=ln(abs(x-0.5))", {-2000, 2000, 3, 9}, {0.5}, {});
        row("ln(x^2) wide", "y=ln(x^2)", {-9999, 10001, 11, 21}, {0}, {});
        row("ln(abs(x)) wide", "y=ln(abs(x))", {-601, 1399, -1, 1}, {0}, {});
        row("ln(abs(x-0.001)) flat", "y=ln(abs(x-0.001))", {-100, 100, -0.001, 0.001}, {0.001}, {});
        row("ln(abs(x-0.001)) tall", "y=ln(abs(x-0.001))", {-1125, 1125, -1068.75, 168.75}, {0.001}, {});
        row("ln(abs(x-1)) small", "y=ln(abs(x-1))", {0.9333496094, 1.063049316, 0.9333496094, 1.063049316}, {1}, {});
        // A weak pole at the end of the values, in a view so wide that
        // the values dip below 0 and turn within a step of it.
        row("ln(x)*(x^2-1)", "y=ln(x)*(x^2-1)", {-10001, 9999, -5e8, 1.3e9}, {0}, {});
        // Seeded families with closed forms.
        QRandomGenerator rng(degrees ? 12345 : 54321);
        auto place = [&]() { return std::round((rng.generateDouble() * 14 - 7) * 1e4) / 1e4; };
        auto number = [](double v) { return QString::number(v, 'g', 12); };
        auto minus = [&](double c) { return c < 0 ? u'+' + number(-c) : u'-' + number(c); };
        QRandomGenerator own(degrees ? 2468 : 8642);
        for (int i = 0; i < 3; ++i) {
            // (x - c) g(x)/(x - c) and sin(k (x - c))/(x - c), without the
            // brackets of a fraction around them.
            const double h = std::round((own.generateDouble() * 14 - 7) * 1e4) / 1e4;
            const double g = std::round((0.5 + own.generateDouble() * 3) * 100) / 100;
            row(QStringLiteral("product hole %1").arg(i), QStringLiteral("y=(x%1)*(%2x+1)/(x%1)").arg(minus(h)).arg(number(g)),
                standard, {}, {{h, g * h + 1}});
            row(QStringLiteral("sine hole %1").arg(i), QStringLiteral("y=sin(%2(x%1))/(x%1)").arg(minus(h)).arg(number(g)),
                standard, {}, {{h, std::sin(g / ratio)}});
            double pole = h;
            while (std::fabs(pole - h) < 1)
                pole = std::round((own.generateDouble() * 14 - 7) * 1e4) / 1e4;
            row(QStringLiteral("cancelled hole %1").arg(i),
                QStringLiteral("y=(x%1)*(x+1)/((x%1)*(x%2))").arg(minus(h), minus(pole)), standard, {pole},
                {{h, (h + 1) / (h - pole)}});
            row(QStringLiteral("sinc hole %1").arg(i),
                QStringLiteral("y=x+(sin(%2(x%1)))/(x%1)").arg(minus(h)).arg(number(g)), standard, {},
                {{h, h + g / ratio}});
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
            // (1 - cos(K (x - C)))/(x - C)^2: its denominator touches 0 at
            // C, where it tends to K^2/2 in radians.
            const double t = place();
            const double kk = std::round((0.5 + own.generateDouble() * 1.5) * ratio * 1e4) / 1e4;
            row(QStringLiteral("touching hole %1").arg(i),
                QStringLiteral("y=(1-cos(%1(x%2)))/(x%2)^2").arg(number(kk)).arg(minus(t)), standard, {},
                {{t, kk * kk / (2 * ratio * ratio)}});
        }
    }
    // Holes in views of a fiftieth about them and less.
    QTest::newRow("(x^2-2.25)/(x-1.5), view 1.49 to 1.51")
        << int(UvoRadians) << QStringLiteral("y=(x^2-2.25)/(x-1.5)") << QVector<double>{1.49, 1.51, -5, 5}
        << QVector<double>{} << QVector<QPointF>{{1.5, 3}};
    QTest::newRow("(x^2-2.25)/(x-1.5), view 1.4999 to 1.5001")
        << int(UvoRadians) << QStringLiteral("y=(x^2-2.25)/(x-1.5)") << QVector<double>{1.4999, 1.5001, 2.9, 3.1}
        << QVector<double>{} << QVector<QPointF>{{1.5, 3}};
    // In gradians, where 1 - cos(x) is 0 in double within 6e-7 of 0.
    QTest::newRow("(sin(x))/(1-cos(x)), gradians")
        << int(UvoGradians) << QStringLiteral("y=(sin(x))/(1-cos(x))") << QVector<double>{-0.45, 2.55, -0.45, 2.55}
        << QVector<double>{0} << QVector<QPointF>{};
    // No hole where the denominator only swings near a root: x - 2.5 in
    // e^(1/x)/(x-2.5) crosses 0 at 2.5 alone, though its values come down
    // toward 0 from as far as 0 on the left, where e^(1/x) runs to 0.
    QTest::newRow("(e^(1/x))/(x-2.5), gradians, view 2000")
        << int(UvoGradians) << QStringLiteral("y=(e^(1/x))/(x-2.5)") << QVector<double>{-297.5, 1702.5, -297.5, 1702.5}
        << QVector<double>{0, 2.5} << QVector<QPointF>{{0, 0}};
    // A hole at the middle of the stretch where 1 - cos(x) is 0 in double
    // (within 6.7e-7 of 0 in gradians, 1.05e-8 in radians), not at its end,
    // in views where the stretch is a fraction of a pixel wide.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const double w : {0.1, 1e-4})
            if (w > 0.01 || angles == UvoRadians)
                QTest::newRow(qPrintable(QStringLiteral("(1-cos(x))/(1-cos(x)), view %1, unit %2").arg(w).arg(angles)))
                    << angles << QStringLiteral("y=(1-cos(x))/(1-cos(x))") << QVector<double>{-w, w, -w, w}
                    << QVector<double>{} << QVector<QPointF>{{0, 1}};
    // A pole at the middle of the gap where 1 - cos(x) is 0 in double,
    // whose values on one side end at the gap or settle on 0 there.
    struct Gap
    {
        int angles;
        const char *text;
        QVector<double> view;
        QVector<QPointF> holes;
    };
    for (const Gap &g : {Gap{UvoRadians, "y=(sqrt(x))/(1-cos(x))", {-0.525, 1.725, -11.25, 11.25}, {}},
                         Gap{UvoDegrees, "y=(sqrt(x))/(1-cos(x))", {-0.5625, 0.5625, -2.25, 2.25}, {}},
                         Gap{UvoGradians, "y=(sqrt(x))/(1-cos(x))", {-0.5625, 0.5625, -0.001125, 0.001125}, {}},
                         Gap{UvoDegrees, "y=(gint(x))/(1-cos(x))", {-0.8, 0.9, -250000, 100000}, {{0, 0}}},
                         // Samples closed in on the gap's ends, a fifth
                         // of a step apart: the run stops at the left end.
                         Gap{UvoGradians, "y=(gint(x))/(1-cos(x))", {-0.1125, 0.1125, -0.1125, 0.1125}, {{0, 0}}},
                         Gap{UvoDegrees, "y=(gint(x))/(1-cos(x))", {-0.1125, 0.1125, -0.1125, 0.1125}, {{0, 0}}},
                         Gap{UvoRadians, "y=(e^(1/x))/(1-cos(x))", {-3, 3, -100, 1000}, {{0, 0}}},
                         // No value past the gap on the right, where e^(1/x)
                         // is too large for a number: the gap's left edge is
                         // no pole.
                         Gap{UvoGradians, "y=(e^(1/x))/(1-cos(x))", {-0.02, 0.18, -7e10, 1.7e11}, {{0, 0}}},
                         Gap{UvoGradians, "y=(e^(1/x))/(1-cos(x))", {-0.1, 0.1, -1, 1}, {{0, 0}}},
                         Gap{UvoDegrees, "y=(e^(1/x))/(1-cos(x))", {-0.1, 0.1, -1, 1}, {{0, 0}}}})
        QTest::newRow(qPrintable(QStringLiteral("%1, unit %2").arg(g.text).arg(g.angles)))
            << g.angles << QString::fromLatin1(g.text) << g.view << QVector<double>{0} << g.holes;
    // A divisor that touches 0 where the numerator is 1.5e-10, not 0: a
    // pole whose values come down toward it from afar and run off only
    // within a hundredth of a step, no hole.
    QTest::newRow("(1-cos(x))/(abs(x-0.001)), degrees")
        << int(UvoDegrees) << QStringLiteral("y=(1-cos(x))/(abs(x-0.001))") << QVector<double>{-5, 5, -0.5, 0.6}
        << QVector<double>{0.001} << QVector<QPointF>{};
    // Two poles a thousandth apart, where the samples close in on one from
    // both sides and step over the other.
    QTest::newRow("1/(x-1.5)+1/(x-1.501), wide")
        << int(UvoRadians) << QStringLiteral("y=1/(x-1.5)+1/(x-1.501)") << QVector<double>{-4.9, 3.1, -10000, 10000}
        << QVector<double>{1.5, 1.501} << QVector<QPointF>{};
    // A root of a small power at the end of the values beside a jump: its
    // steps toward the end fade by 0.9 a halving, and it has no pole.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(QStringLiteral("(abs(x-3))/(x-3)+x^(3/20), unit %1").arg(angles)))
            << angles << QStringLiteral("y=(abs(x-3))/(x-3)+x^(3/20)") << QVector<double>{-10, 10, -10, 10}
            << QVector<double>{} << QVector<QPointF>{};
    // Two such poles within a thousandth of a sample step, each placed by
    // the pole scan: both are listed.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(QStringLiteral("1/(x-0.5)+1/(x-0.501), 560 wide, unit %1").arg(angles)))
            << angles << QStringLiteral("y=1/(x-0.5)+1/(x-0.501)") << QVector<double>{-81.25, 481.25, -81.25, 481.25}
            << QVector<double>{0.5, 0.501} << QVector<QPointF>{};
    // e^(1/x)/ln(x) in views so wide that the samples step over both its
    // poles, at 0 past the largest number and at 1.
    for (const int angles : {int(UvoDegrees), int(UvoRadians)})
        for (const QVector<double> &view : {QVector<double>{-925, 1325, -925, 1325}, QVector<double>{-2000, 2000, -0.4, 0.7}})
            QTest::newRow(qPrintable(QStringLiteral("y=(e^(1/x))/(ln(x)), x %1 .. %2, unit %3").arg(view[0]).arg(view[1]).arg(angles)))
                << angles << QStringLiteral("y=(e^(1/x))/(ln(x))") << view << QVector<double>{0, 1} << QVector<QPointF>{};
    // Poles the samples give no sign of.
    struct Hidden
    {
        const char *text;
        QVector<double> view, poles;
        QVector<QPointF> holes;
    };
    const Hidden hidden[] = {
        // Of even order beside the curve's low within one step, where the
        // samples only climb.
        {"y=(e^x)/(x^2)", {-1687.5, 1687.5, -2.25, 2.25}, {0}, {}},
        // Three within one step, the one at 0 from the right only (left of
        // it e^(1/x) ends in a hole at (0, 0)).
        {"y=(e^(1/x))/(x^2-1)", {-424, 1826, -0.56875, 0.66875}, {-1, 0, 1}, {{0, 0}}},
        // The middle one found first: the look for the third goes to its
        // other side.
        {"y=(e^(1/x))/(x^2-1)", {-3306, 1194, -0.56875, 0.66875}, {-1, 0, 1}, {{0, 0}}},
        {"y=(e^(1/x))/(x^2-1)", {-2586.5, 788.5, -0.56875, 0.66875}, {-1, 0, 1}, {{0, 0}}},
        // Between the end of the values at 0, where the value is 0, and
        // the first sample with a value.
        {"y=(sqrt(x))/(ln(x))", {-850, 3650, 1, 10.5625}, {1}, {}},
        // From the left only (right of it the value settles at 0), where
        // a walk's step ends a hair short of the place: the pair taken up
        // for one side's trend keeps its jump.
        {"y=(x+4)/(e^(1/x))", {-487.5, 2887.5, -106.875, 16.875}, {0}, {{0, 0}}},
        // In a view a thousandth wide about 0 without any value: on one
        // side the values are too large for a number up to about 0.0014,
        // on the other a part has none.
        {"y=(e^(1/x))/(ln(x))", {-0.000925, 0.001325, -11.25, 11.25}, {0}, {}},
        {"y=(e^(1/x))/(sqrt(x))", {-0.000925, 0.001325, -11.25, 11.25}, {0}, {}},
        {"y=(e^(-1/x))/(sqrt(-x))", {-0.001325, 0.000925, -11.25, 11.25}, {0}, {}},
        // None where a finite value only passed the largest number:
        // e^(1000x) sqrt(1-x) is 0 at 1.
        {"y=(e^(1000x))(sqrt(1-x))", {0.999, 1.001, -11.25, 11.25}, {}, {}},
    };
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const Hidden &h : hidden)
            QTest::newRow(qPrintable(QStringLiteral("%1, x %2 .. %3, unit %4").arg(h.text).arg(h.view[0]).arg(h.view[1]).arg(angles)))
                << angles << QString::fromLatin1(h.text) << h.view << h.poles << h.holes;
    // A zero over zero in a view a few thousandths wide, where the looks
    // nearest the place move by the rounding of its two parts, and stand
    // still for a look now and then among those moves.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(QStringLiteral("y=(x^2-53.29)/(x-7.3), x 7.299 .. 7.301125, unit %1").arg(angles)))
            << angles << QStringLiteral("y=(x^2-53.29)/(x-7.3)") << QVector<double>{7.299, 7.301125, 14, 15.275}
            << QVector<double>{} << QVector<QPointF>{{7.3, 14.6}};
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
    // Those inside the view: a pole half a pixel past its end (beside the
    // sample after the last step) may be listed too.
    int asymptotes = 0, points = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        const bool inside = p.px >= view[0] && p.px <= view[1];
        asymptotes += inside && p.type == UvoPoiType::VerticalAsymptote;
        points += inside && p.type == UvoPoiType::PointDiscontinuity;
    }
    QVERIFY2(asymptotes == poles.size() && points == holes.size(), qPrintable(dump(f)));
    // To a millionth of the view, in a small one too.
    const double within = 1e-6 * std::min(1.0, view[1] - view[0]);
    for (const double x : poles)
        QVERIFY2(findPoint(f, UvoPoiType::VerticalAsymptote, QString::number(x, 'g', 17), "*", within),
                 qPrintable(QString::number(x) + " missing in " + dump(f)));
    // A hole's value to a millionth of the view's height.
    const double withinY = std::max(within, 1e-6 * std::min(1.0, view[3] - view[2]));
    for (const QPointF &h : holes) {
        const UvoPointOfInterest *p = findPoint(f, UvoPoiType::PointDiscontinuity, QString::number(h.x(), 'g', 17), "*", within);
        QVERIFY2(p && std::fabs(p->py - h.y()) <= withinY,
                 qPrintable(QStringLiteral("(%1, %2) missing in ").arg(h.x()).arg(h.y()) + dump(f)));
    }
}

void TestPointsOfInterest::extremesOnlyWhereTheCurveTurns_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // Every turning point inside the view, from the closed form.
    QTest::addColumn<Places>("expected");
    QRandomGenerator rng(12345);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    auto factor = [&](double low, double high) { return (rng.bounded(2) ? 1 : -1) * uniform(low, high); };
    auto shift = [&](double v) { return (v < 0 ? QStringLiteral("-") : QStringLiteral("+")) + num(std::fabs(v)); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? ", degrees" : ", radians";
        for (const double w : {10.0, 100.0, 1000.0, 10000.0, 100000.0}) {
            const QVector<double> view = {-w, w, -w, w};
            const QString size = QStringLiteral(", view %1").arg(w);
            auto row = [&](const QString &name, const QString &text, const Places &all) {
                Places inside;
                for (const Place &p : all)
                    if (p.x > -0.99 * w && p.x < 0.99 * w)
                        inside << p;
                QTest::newRow(qPrintable(name + text + size + unit)) << angles << text << view << inside;
            };
            // No turning point beside a pole: the slope keeps its sign on
            // each side.
            row("", "y=tan(x)", {});
            const double a = factor(0.2, 5), b = uniform(-0.5 * w, 0.5 * w);
            const double k = uniform(5, 60) * half / (2.0 * w);
            row("tangent: ", QStringLiteral("y=%1*tan(%2x)%3").arg(num(a), num(typed(k)), shift(b)), {});
            const double p = uniform(-0.7 * w, 0.7 * w);
            row("pole: ", QStringLiteral("y=%1/(x%2)%3").arg(num(typed(a * w)), shift(-p), shift(b)), {});
            row("even pole: ", QStringLiteral("y=%1/(x%2)^2%3").arg(num(typed(a * w * w)), shift(-p), shift(b)), {});
            // A (x - p) + B/(x - p), A B > 0: turning points at p +- sqrt(B/A).
            const double c = a > 0 ? uniform(0.05, 0.3) * w : -uniform(0.05, 0.3) * w;
            const double bb = typed(a * c * c), s = std::sqrt(bb / a);
            const int atRight = a > 0 ? UvoPoiType::LocalMinimum : UvoPoiType::LocalMaximum;
            const int atLeft = a > 0 ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum;
            row("line and pole: ", QStringLiteral("y=%1*(x%2)+%3/(x%2)").arg(num(a), shift(-p), num(bb)),
                {{atRight, p + s, 2 * a * s}, {atLeft, p - s, -2 * a * s}});
            // A/((x - p)(x - q)): one turning point half way between.
            const double q = typed(p + (rng.bounded(2) ? 1 : -1) * uniform(0.1, 0.5) * w);
            const double d = q - p, big = typed(a * w * w);
            row("two poles: ", QStringLiteral("y=%1/((x%2)*(x%3))").arg(num(big), shift(-p), shift(-q)),
                {{big > 0 ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum, (p + q) / 2, -4 * big / (d * d)}});
            if (w <= 100.0)
                row("", "y=x+1/x", {{UvoPoiType::LocalMinimum, 1, 2}, {UvoPoiType::LocalMaximum, -1, -2}});
        }
    }
    // Rising toward 0 without reaching it, 0 in double within 0.00134 of
    // 0 only as the values run below the smallest numbers: no maximum.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(QStringLiteral("gint(x)*e^(1/x), unit %1").arg(angles)))
            << angles << QStringLiteral("y=gint(x)*e^(1/x)") << QVector<double>{-10, 90, -50, 130} << Places{};
    // A jump of 0.004 at 0.001, toward whose open end the values fall, in a
    // view whose looks start far off it: no minimum beside it.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable("y=(x^2-0.000001)/(abs(x-0.001)), view 112500" + unitName(angles)))
            << angles << QStringLiteral("y=(x^2-0.000001)/(abs(x-0.001))")
            << QVector<double>{-112500, 112500, -112500, 112500} << Places{};
    // Zooms onto a jump, the jump at the given share of the view from its
    // left edge: the side before an open end runs on toward its value
    // (level with it in double over the last 7e-9 before 1 in (x^2-1)/|x-1|,
    // or swinging about it as terms that cancel are rounded), and the search
    // for a turn ends there, or in the swing of the values a few steps off
    // it. That end is no extreme, nor is a turn of the swing. A closed end
    // that is the least value around is one: x^2-gint(x) and x-gint(x) are
    // 0 at 1 and 3, the right side's value, and above it on both sides.
    struct Zoom
    {
        const char *text;
        double at, width, share;
        Places expected;
    };
    const Zoom zooms[] = {
        {"y=(x^2-1)/(abs(x-1))", 1, 0.002, 0.5, {}},
        {"y=(x^2-1)/(abs(x-1))", 1, 0.002, 0.3, {}},
        {"y=(x^2-1)/(abs(x-1))", 1, 2e-5, 0.5, {}},
        {"y=(x^2-1)/(abs(x-1))", 1, 1e-6, 0.8, {}},
        {"y=(x^2-9)/(abs(x-3))", 3, 1e-8, 0.8, {}},
        {"y=(x^2-4)/(abs(x+2))", -2, 2e-5, 0.3, {}},
        {"y=(x^2-9)/(abs(x-3))", 3, 1e-5, 0.5, {}},
        {"y=(x^2-9)/(abs(x-3))", 3, 1e-5, 0.8, {}},
        {"y=(x^2-1)/(abs(x-1))", 1, 5e-6, 0.3, {}},
        {"y=(x^2-4)/(abs(x+2))", -2, 1e-5, 0.7, {}},
        {"y=(abs(x-2))/(x-2)+(x-2)^2", 2, 0.01, 0.5, {}},
        {"y=(abs(x-2))/(x-2)+(x-2)^2", 2, 0.01, 0.8, {}},
        {"y=(abs(x-2))/(x-2)-(x-2)^2", 2, 1e-6, 0.5, {}},
        {"y=x^2-gint(x)", 1, 1e-6, 0.8, {{UvoPoiType::LocalMinimum, 1, 0}}},
        {"y=x-gint(x)", 3, 1e-6, 0.8, {{UvoPoiType::LocalMinimum, 3, 0}}},
        // Terms that cancel beside the open end, over a divisor next to
        // nothing, round the values a view step apart by ten times what
        // they fall over it, and the jump's far side lies above them: no
        // minimum among them, though the values leave them upward across
        // the jump.
        {"y=(x^2-53.29)/(abs(x-7.3))", 7.3, 2e-6, 0.9, {}},
        {"y=(x^2-53.29)/(abs(x-7.3))", 7.3, 2e-6, 0.6, {}},
        {"y=(x^2-53.29)/(abs(x-7.3))", 7.3, 2e-7, 0.9, {}},
    };
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const Zoom &z : zooms)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 wide about %3 at %4")
                                         .arg(z.text).arg(z.width).arg(z.at).arg(z.share)
                                     + unitName(angles)))
                << angles << QString(z.text)
                << QVector<double>{z.at - z.share * z.width, z.at + (1 - z.share) * z.width, -10, 10} << z.expected;
}

void TestPointsOfInterest::extremesOnlyWhereTheCurveTurns()
{
    // A turning point is stated only where the slope changes sign with the
    // curve defined and unbroken on both sides: never beside a pole, where
    // a difference reaching over it turns too.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    compareKinds(f, {UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum}, view[0] + width / 100,
                 view[1] - width / 100, expected, 1e-6 * width);
}

namespace {

// Views dense with poles, held against the function's own values in long
// double: a sum of eight reciprocal waves in gradians, and the reciprocal of
// sin(x) sin(2x) ... sin(10x) in degrees, whose poles lie a few thousandths
// to two degrees apart, each on +-100000.
enum class AmongPoles { WaveSum, SineProduct };

long double amongPolesValue(AmongPoles which, long double x)
{
    if (which == AmongPoles::WaveSum) {
        const long double k = 3.14159265358979323846264338327950288L / 200;
        auto s = [&](long double a) { return std::sin(a * k); };
        auto c = [&](long double a) { return std::cos(a * k); };
        return 1 / c(6 * x + 45) + 1 / s(93 * x) - std::tan(88 * x * k) + 1 / s(65 * x) + 1 / c(5 * x + 45)
               + 1 / s(81 * x) + 1 / s(82 * x) + 1 / s(99 * x);
    }
    const long double k = 3.14159265358979323846264338327950288L / 180;
    long double product = 1;
    for (int j = 1; j <= 10; ++j)
        product *= std::sin(j * x * k);
    return 1 / product;
}

} // namespace

Q_DECLARE_METATYPE(AmongPoles)

void TestPointsOfInterest::turnsAmongPolesShownByTheValues_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<AmongPoles>("which");
    QTest::addColumn<int>("columns");
    // Plots of several widths: the sampling finds these views dense with
    // poles at some and not at others, and the search for a turn ends
    // elsewhere at each.
    const QString sum = "y=1/cos(6x+45)+1/sin(93x)-tan(88x)+1/sin(65x)+1/cos(5x+45)+1/sin(81x)+1/sin(82x)+1/sin(99x)";
    const QString product = "y=1/(sin(x)*sin(2x)*sin(3x)*sin(4x)*sin(5x)*sin(6x)*sin(7x)*sin(8x)*sin(9x)*sin(10x))";
    for (const int columns : {400, 500, 600, 700, 800})
        QTest::newRow(qPrintable(QStringLiteral("reciprocal waves, gradians, %1 columns").arg(columns)))
            << int(UvoGradians) << sum << AmongPoles::WaveSum << columns;
    for (const int columns : {400, 480, 600})
        QTest::newRow(qPrintable(QStringLiteral("reciprocal of ten sines, degrees, %1 columns").arg(columns)))
            << int(UvoDegrees) << product << AmongPoles::SineProduct << columns;
}

void TestPointsOfInterest::turnsAmongPolesShownByTheValues()
{
    // A turning point or an inflection among poles stands where the values
    // on both sides of it show it: a ten-thousandth and two to each side
    // (far below the distance to the poles around a turning point of these
    // curves, far above the distance within which the page places one) an
    // extreme is beyond its neighbours' values, and 2e-5 to each side the
    // curve bends the two ways of an inflection.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(AmongPoles, which);
    QFETCH(int, columns);
    ViewPlane plane(angles);
    plane.setView(-100000, 100000, -10, 10);
    plane.rect = QRect(QPoint(0, 0), QPoint(columns, columns * 3 / 4));
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    auto value = [&](long double x) { return amongPolesValue(which, x); };
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        const long double x = p.px, at = value(x);
        const QString where = QStringLiteral("%1 at (%2, %3)").arg(p.type).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17);
        if (p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum) {
            const long double sign = p.type == UvoPoiType::LocalMaximum ? 1 : -1;
            for (const long double d : {-2e-4L, -1e-4L, 1e-4L, 2e-4L})
                QVERIFY2(sign * (at - value(x + d)) > 0,
                         qPrintable(where + QStringLiteral(": %1 at %2 from it").arg(double(value(x + d)), 0, 'g', 17).arg(double(d))));
        } else if (p.type == UvoPoiType::Inflection || p.type == UvoPoiType::HorizontalInflection) {
            const long double d = 2e-5L, e = d / 4;
            auto bend = [&](long double t) { return value(t - e) - 2 * value(t) + value(t + e); };
            QVERIFY2((bend(x - d) > 0) != (bend(x + d) > 0),
                     qPrintable(where + QStringLiteral(": it bends %1 and %2 on its two sides")
                                            .arg(double(bend(x - d)), 0, 'g', 6).arg(double(bend(x + d)), 0, 'g', 6)));
        }
    }
}

void TestPointsOfInterest::extremesAreThoseOfTheValues_data()
{
    // Views where the slope told on a step of the view leans off the turn
    // (a quartic in a view of +-100000, whose top is 0.07 left of where
    // that slope turns) or turns anywhere (a wave faster than the step).
    viewColumns();
    // The top of -x^4-x^2-5x-1, where 4x^3+2x+5 = 0.
    double top = -1.0;
    for (int n = 0; n < 50; ++n)
        top -= (4 * top * top * top + 2 * top + 5) / (12 * top * top + 2);
    const double topValue = -std::pow(top, 4) - top * top - 5 * top - 1;
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        for (const double w : {1000.0, 100000.0})
            QTest::newRow(qPrintable(QStringLiteral("y=-x^4-x^2-5x-1, view %1").arg(w) + unitName(angles)))
                << angles << QStringLiteral("y=-x^4-x^2-5x-1") << QVector<double>{-w, w, -0.001, 0.001}
                << Places{{UvoPoiType::LocalMaximum, top, topValue}};
        QTest::newRow(qPrintable("y=cos(100x)+1/(sqrt(abs(x-1))), view -5999 to 14001" + unitName(angles)))
            << angles << QStringLiteral("y=cos(100x)+1/(sqrt(abs(x-1)))") << QVector<double>{-5999, 14001, -3, 3}
            << Places();
    }
}

void TestPointsOfInterest::extremesAreThoseOfTheValues()
{
    // Each turning point in the view is an extreme of the values beside
    // it, a ten thousandth to each side, and the expected ones are there.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    auto value = [&](double x) { return f.evaluate(x, UvoNoValue).y; };
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if ((p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum) || p.px < view[0]
            || p.px > view[1])
            continue;
        const double sign = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
        const double slack = 1e-9 * (std::fabs(p.py) + 1.0);
        for (const double side : {-1.0, 1.0})
            QVERIFY2(sign * (value(p.px + side * 1e-4) - p.py) <= slack,
                     qPrintable(QStringLiteral("%1 at (%2, %3): %4 a ten thousandth to the side")
                                    .arg(p.type).arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17)
                                    .arg(value(p.px + side * 1e-4), 0, 'g', 17)));
    }
    const double width = view[1] - view[0];
    if (!expected.isEmpty())
        compareKinds(f, {UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum}, view[0], view[1], expected,
                     1e-6 * width, 1e-9);
}

void TestPointsOfInterest::turningPointsAtCorners_data()
{
    viewColumns();
    QRandomGenerator rng(24680);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        viewRow(angles, "", "y=abs(x-3)+0.5x", 10, {{UvoPoiType::LocalMinimum, 3, 1.5}});
        viewRow(angles, "", "y=abs(x)", 10, {{UvoPoiType::LocalMinimum, 0, 0}});
        viewRow(angles, "", "y=-2abs(x+1)+1.5x", 10, {{UvoPoiType::LocalMaximum, -1, -1.5}});
        // Slopes of one sign on both sides: the curve only bends.
        viewRow(angles, "", "y=abs(x-3)+1.5x", 10, {});
        // A bound on the values cuts both arms within a pixel or so of the
        // corner in a wide view: the corner is still its own place.
        for (const double w : {1000.0, 2250.0}) {
            viewRow(angles, "bound on the values: ", "y=abs(x-1.5)+0.5x;y<5", w, {{UvoPoiType::LocalMinimum, 1.5, 0.75}});
            viewRow(angles, "bound on the values: ", "y=-2abs(x+1)+1.5x;y>-12", w, {{UvoPoiType::LocalMaximum, -1, -1.5}});
        }
        // A |x - c| + B x falls with slope B - A left of c and rises with
        // B + A right of it: a turning point at (c, B c) exactly where the
        // two slopes differ in sign, |B| < |A|.
        for (const double w : {10.0, 100.0, 1000.0})
            for (int m = 0; m < 6; ++m) {
                const double a = (rng.bounded(2) ? 1 : -1) * uniform(0.1, 5);
                const double b = typed((rng.bounded(2) ? 1 : -1) * uniform(0.0, 1.6) * std::fabs(a));
                const double c = uniform(-0.7 * w, 0.7 * w);
                Places expected;
                if (std::fabs(b) < std::fabs(a))
                    expected << Place{a > 0 ? UvoPoiType::LocalMinimum : UvoPoiType::LocalMaximum, c, b * c};
                viewRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=%1*abs(x%2)%3*x").arg(a).arg(plus(-c)).arg(plus(b)), w, expected);
            }
    }
}

void TestPointsOfInterest::turningPointsAtCorners()
{
    // A corner is a turning point where the slope changes sign across it,
    // whatever the slopes on its two sides, at the corner itself.
    compareInView({UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum}, 0.01, 1e-9, 1e-9);
}

void TestPointsOfInterest::inflectionsAtVerticalTangents_data()
{
    viewColumns();
    QRandomGenerator rng(13579);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    // Exponents p/q in lowest terms with q odd: (x - c)^(p/q) is odd about
    // c where p is odd, and its curvature changes sign there unless p = q;
    // below 1 the tangent is vertical, above 1 horizontal. With p even it
    // is even about c: no inflection.
    const QVector<QPair<int, int>> powers = {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {7, 3}, {1, 5}, {2, 5}, {3, 5},
                                             {4, 5}, {9, 5}, {3, 7}, {5, 7}, {6, 7}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        viewRow(angles, "", "y=x^(1/3)", 10, {{UvoPoiType::Inflection, 0, 0}});
        viewRow(angles, "", "y=(x-1)^(1/3)+1", 10, {{UvoPoiType::Inflection, 1, 1}});
        viewRow(angles, "", "y=x^(1/5)", 10, {{UvoPoiType::Inflection, 0, 0}});
        viewRow(angles, "", "y=x^(5/3)", 10, {{UvoPoiType::HorizontalInflection, 0, 0}});
        viewRow(angles, "", "y=x^(2/3)", 10, {});
        for (const double w : {10.0, 100.0, 1000.0})
            for (int m = 0; m < 5; ++m) {
                const QPair<int, int> r = powers[rng.bounded(int(powers.size()))];
                const double c = uniform(-0.7 * w, 0.7 * w), d = uniform(-0.5 * w, 0.5 * w);
                Places expected;
                if (r.first % 2 == 1)
                    expected << Place{r.first < r.second ? UvoPoiType::Inflection : UvoPoiType::HorizontalInflection, c, d};
                viewRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=(x%1)^(%2/%3)%4").arg(plus(-c)).arg(r.first).arg(r.second).arg(plus(d)), w,
                        expected);
            }
    }
}

void TestPointsOfInterest::inflectionsAtVerticalTangents()
{
    // Where the curvature changes sign across a point at which the curve
    // runs on, judged on each side apart, the inflection is stated at the
    // point and its value, vertical tangent or not.
    compareInView({UvoPoiType::Inflection, UvoPoiType::HorizontalInflection}, 0.01, 1e-9, 1e-9);
}

void TestPointsOfInterest::rootsAtDomainEnds_data()
{
    viewColumns();
    QRandomGenerator rng(97531);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        auto row = [&](const QString &text, double w, const Places &expected) { viewRow(angles, "", text, w, expected); };
        // Ends with a value of 0, typed or between two numbers, or left
        // without value by the rounding of the place alone.
        row("y=sqrt(4-x^2)", 10, {{2, -2, 0}, {2, 2, 0}});
        row("y=abs(x^2-4)", 10, {{2, -2, 0}, {2, 2, 0}});
        row("y=sqrt(2-x^2)", 10, {{2, -std::sqrt(2.0), 0}, {2, std::sqrt(2.0), 0}});
        row("y=sqrt(0.01-x^2)", 0.5, {{2, -0.1, 0}, {2, 0.1, 0}});
        row("y=sqrt(x^2-0.04)", 0.5, {{2, -0.2, 0}, {2, 0.2, 0}});
        row("y=arccos(x)", 2, {{2, 1, 0}});
        // Ends at another value, or where the function has none.
        row("y=sqrt(x)+0.01", 1000, {});
        row("y=sqrt(x)+0.001", 10, {});
        row("y=x*ln(x)", 10, {{2, 1, 0}});
        row("y=x^2*ln(x)", 10, {{2, 1, 0}});
        row("y=e^(1/(x-1))", 10, {});
        row("y=e^(1/x)", 3, {});
        row("y=e^(-1/x)", 10, {});
        // 0 in double left of 0 only as it runs below the smallest numbers.
        row("y=(e^(1/x))/(x^2)", 1.125, {});
        row("y=(e^(1/x))/(x^2)", 0.2, {});
        // A power is 0 in double only within 1e-8 of its root: still one.
        row("y=x^6*sqrt(x)", 10, {{2, 0, 0}});
        // sqrt(x - c) + d meets the axis at its end c where d is 0, and at
        // c + d^2 where d is below 0.
        for (const double w : {10.0, 100.0, 1000.0})
            for (int m = 0; m < 6; ++m) {
                const double c = uniform(-0.7 * w, 0.7 * w);
                const double d = m % 3 == 0 ? 0.0 : (m % 3 == 1 ? 1 : -1) * uniform(1e-5, 1e-2) * w;
                Places expected;
                if (d <= 0)
                    expected << Place{2, c + d * d, 0};
                const QString shift = d == 0 ? QString() : (d < 0 ? "-" : "+") + num(std::fabs(d));
                viewRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=sqrt(x%1)%2").arg(plus(-c).remove(' ')).arg(shift), w, expected);
            }
        // A root a small part of a step from the end of the values where a
        // power passes the largest number, in a view below the axis: the
        // sample before the one where the curve enters the view has none.
        for (const double w : {1e5, 1e4}) {
            const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
            auto below = [&](const QString &text, double root) {
                QTest::newRow(qPrintable(text + QStringLiteral(", view %1 below the axis").arg(w) + unit))
                    << angles << text << QVector<double>{-w, w, -10.5, -9.5} << Places{{2, root, 0}};
            };
            below("y=10^(-x)-10", -1);
            below("y=10^(x)-10", 1);
            below("y=e^(-x)-10", -std::log(10.0));
        }
    }
}

void TestPointsOfInterest::rootsAtDomainEnds()
{
    // An end of the function's values is an x intercept only where the
    // function has a value there and that value is 0 within rounding.
    compareInView({UvoPoiType::XIntercept}, 0.0, 1e-7, 1e-6);
}

void TestPointsOfInterest::rangeEndsWhereTheCurveEnds_data()
{
    viewColumns();
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const QString &text, double w, const Places &expected) {
            QTest::newRow(qPrintable(text + QStringLiteral(", view %1").arg(w) + unitName(angles)))
                << angles << text << QVector<double>{-w, w, -w, w} << expected;
        };
        // An open end on a jump stands where the curve ends, at the value
        // inside the range; a closed one at the function's value there.
        row("y=gint(x);x<3", 10, {{UvoPoiType::RangeEnd, 3, 2}});
        row("y=gint(x);x<=3", 10, {{UvoPoiType::RangeEnd, 3, 3}});
        row("y=gint(x);x>3", 10, {{UvoPoiType::RangeStart, 3, 3}});
        row("y=-gint(-x);x>3", 10, {{UvoPoiType::RangeStart, 3, 4}});
        row("y=gint(x);[-2.5,2)", 10, {{UvoPoiType::RangeStart, -2.5, -3}, {UvoPoiType::RangeEnd, 2, 1}});
        row("y=(abs(x-1))/(x-1);(1,4)", 10, {{UvoPoiType::RangeEnd, 4, 1}});
        // Where the function goes on through an open end, its own value.
        row("y=x^2;x<3", 10, {{UvoPoiType::RangeEnd, 3, 9}});
        row("y=1-x^2;(-1,1)", 2, {{UvoPoiType::RangeStart, -1, 0}, {UvoPoiType::RangeEnd, 1, 0}});
        // No value inside the range: the formula's value at the end, as it was.
        row("y=sqrt(x)-1;x<0", 10, {{UvoPoiType::RangeEnd, 0, -1}});
    }
}

void TestPointsOfInterest::rangeEndsWhereTheCurveEnds()
{
    compareInView({UvoPoiType::RangeStart, UvoPoiType::RangeEnd}, 0.0, 1e-9, 1e-9);
}

void TestPointsOfInterest::noTurningPointAtAHole_data()
{
    // Every turning point inside the view, and the hole.
    viewColumns();
    QTest::addColumn<QPointF>("hole");

    QRandomGenerator rng(86420);
    auto uniform = [&](double low, double high) { return typed(low + (high - low) * rng.generateDouble()); };
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const QString unit = degrees ? ", degrees" : ", radians";
        auto row = [&](const QString &name, const QString &text, double w, const Places &expected, QPointF hole) {
            QTest::newRow(qPrintable(name + text + QStringLiteral(", view %1").arg(w) + unit))
                << angles << text << QVector<double>{-w, w, -w, w} << expected << hole;
        };
        row("", "y=(x-2)*((x-2)^2+1)/(x-2)", 10, {}, {2, 1});
        row("", "y=(x^2-4)/(x-2)*(x-2)", 10, {{UvoPoiType::LocalMinimum, 0, -4}}, {2, 0});
        // (x - c) (A (x - e)^2 + B)/(x - c): the parabola's extreme at e,
        // none where the hole at c takes it.
        for (const double w : {10.0, 100.0, 1000.0})
            for (int m = 0; m < 4; ++m) {
                const double c = uniform(-0.7 * w, 0.7 * w), b = uniform(-0.5 * w, 0.5 * w);
                const double a = typed((rng.bounded(2) ? 1 : -1) * uniform(0.5, 5) / w);
                const double e = m % 2 == 0 ? c : uniform(-0.7 * w, 0.7 * w);
                const int kind = a > 0 ? UvoPoiType::LocalMinimum : UvoPoiType::LocalMaximum;
                row(QStringLiteral("member %1: ").arg(m),
                    QStringLiteral("y=(x%1)*(%2*(x%3)^2%4)/(x%1)").arg(plus(-c).remove(' ')).arg(a).arg(plus(-e).remove(' ')).arg(plus(b)),
                    w, e == c ? Places() : Places{{kind, e, b}}, QPointF(c, a * (c - e) * (c - e) + b));
            }
    }
    // Holes at a turn of the curve where rounding may leave the function a
    // value of its own.
    // Its minimum right of the pole at 3 pi/2 solves cos t + (t - pi/2) sin t = 0.
    double t = 6.0;
    for (int n = 0; n < 50; ++n)
        t -= (std::cos(t) + (t - M_PI / 2) * std::sin(t)) / ((t - M_PI / 2) * std::cos(t));
    const double lowest = (t - M_PI / 2) / std::cos(t), degree = 180 / M_PI;
    QTest::newRow("(x-pi/2)/(cos(x)), radians")
        << int(UvoRadians) << "y=(x-pi/2)/(cos(x))" << QVector<double>{0, 2 * M_PI, -10, 10}
        << Places{{UvoPoiType::LocalMinimum, t, lowest}} << QPointF(M_PI / 2, -1);
    QTest::newRow("(x-pi/2)/(cos(x)), radians, 0.5 to 2.5")
        << int(UvoRadians) << "y=(x-pi/2)/(cos(x))" << QVector<double>{0.5, 2.5, -3, 3} << Places()
        << QPointF(M_PI / 2, -1);
    QTest::newRow("(x-90)/(cos(x)), degrees, 30 to 150")
        << int(UvoDegrees) << "y=(x-90)/(cos(x))" << QVector<double>{30, 150, -100, 100} << Places()
        << QPointF(90, -180 / M_PI);
    QTest::newRow("(x-90)/(cos(x)), degrees")
        << int(UvoDegrees) << "y=(x-90)/(cos(x))" << QVector<double>{0, 360, -100, 100}
        << Places{{UvoPoiType::LocalMinimum, t * degree, lowest * degree}}
        << QPointF(90, -180 / M_PI);
    QTest::newRow("(sin(x))/(x), radians")
        << int(UvoRadians) << "y=(sin(x))/(x)" << QVector<double>{-3, 3, -2, 2} << Places() << QPointF(0, 1);
    QTest::newRow("(sin(x))/(x), degrees")
        << int(UvoDegrees) << "y=(sin(x))/(x)" << QVector<double>{-150, 150, -0.1, 0.1} << Places()
        << QPointF(0, M_PI / 180);
}

void TestPointsOfInterest::noTurningPointAtAHole()
{
    // A maximum or a minimum is stated only where the function has the
    // value: at a hole the curve turns, but reaches no extreme.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QPointF, hole);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    QVERIFY2(findPoint(f, UvoPoiType::PointDiscontinuity, QString::number(hole.x(), 'g', 17),
                       QString::number(hole.y(), 'g', 17), 1e-6 * std::max(1.0, std::fabs(hole.y()))),
             qPrintable(dump(f)));
    compareKinds(f, {UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum}, view[0] + width / 100, view[1] - width / 100,
                 expected, 1e-6 * width, 1e-6);
}

void TestPointsOfInterest::pointsOnlyWhereTheFunctionHasAValue_data()
{
    // Curves that tend to a place where the function has no value (the
    // open end of a jump, a pole of ln, a hole), or come to 0 without
    // reaching it (by running below the smallest numbers, or by ending at
    // another value): every root, turning point (and inflection, where the
    // closed form settles them) in the view, and no other.
    kindColumns();
    const QVector<int> all = {UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum,
                              UvoPoiType::Inflection, UvoPoiType::HorizontalInflection};
    const QVector<int> rootsAndTurns = {UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum};
    const QVector<int> roots = {UvoPoiType::XIntercept};
    const int minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum, root = UvoPoiType::XIntercept;
    QRandomGenerator rng(58020304);
    auto uniform = [&](double low, double high) { return decimals(low + (high - low) * rng.generateDouble()); };
    auto factor = [&](double low, double high) { return (rng.bounded(2) ? 1 : -1) * uniform(low, high); };
    QRandomGenerator steep(58140921);
    auto steepUniform = [&](double low, double high) { return decimals(low + (high - low) * steep.generateDouble()); };
    auto steepFactor = [&](double low, double high) { return (steep.bounded(2) ? 1 : -1) * steepUniform(low, high); };
    const QVector<double> views = {0.01, 1.0, 100.0, 10000.0};

    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        auto row = [&](const QString &name, const QString &text, double w, const QVector<int> &kinds, const Places &p) {
            kindRow(angles, name, text, w, kinds, p);
        };
        // The cases as a teacher meets them.
        row("", "y=(x^2-1)/(abs(x-1))", 5, all, {{root, -1, 0}});
        row("", "y=(x^2-4)/(abs(x-2))", 5, all, {{root, -2, 0}});
        row("", "y=(abs(x))/(x)+x^2", 5, all, {{root, -1, 0}});
        row("", "y=ln(abs(x))", 10, all, {{root, -1, 0}, {root, 1, 0}});
        row("", "y=ln(x^2)", 10, all, {{root, -1, 0}, {root, 1, 0}});
        row("", "y=x*e^(1/x)", 10, rootsAndTurns, {{minimum, 1, std::exp(1.0)}});
        row("", "y=1/(ln(x))", 10, all, {{UvoPoiType::Inflection, std::exp(-2.0), -0.5}});
        for (const char *text : {"y=sqrt(x)+10^(-9)", "y=sqrt(x)+10^(-7)"})
            row("", text, 10, all, {});
        // Extremes off the axis in wide views, where the values a step away
        // are many times the extreme's, or have none: no root there.
        row("", "y=e^(x^2)", 1000, roots, {});
        row("", "y=e^(x^2-x)", 1000, roots, {});
        row("", "y=x*e^x", 10000, roots, {{root, 0, 0}});
        row("", "y=(x-3)*e^x", 10000, roots, {{root, 3, 0}});
        row("", "y=x*ln(x)", 100, roots, {{root, 1, 0}});
        row("", "y=(x^2-1)*sqrt(x)", 500, roots, {{root, 0, 0}, {root, 1, 0}});
        row("", "y=sqrt(9-x^2)", 1000, roots, {{root, -3, 0}, {root, 3, 0}});
        // Ends of the values at a place held exactly, where the function
        // only tends to 0: no root there.
        row("", "y=sqrt(x)*ln(x)", 10, roots, {{root, 1, 0}});
        row("", "y=(sqrt(x))/(ln(x))", 10, roots, {});
        row("", "y=sqrt(x-2.5)*ln(x-2.5)", 10, roots, {{root, 3.5, 0}});
        row("", "y=(sqrt(x+0.25))/(ln(x+0.25))", 1, roots, {});
        // A hole on the axis, the curve crossing 0 through it: no root.
        row("", "y=(x^2)/(x)", 10, roots, {});
        row("", "y=(x^2)/(sin(x))", 10, roots, {});
        row("", "y=(x^2)/(sin(x))", 0.1, roots, {});
        // Nor an inflection, where the curve bends the other way beyond it.
        row("", "y=(x^2)/(sin(x))", 3, all, {});
        // Its bend lost in the rounding on the search's step, beside the
        // hole in a view off its centre and flat to the pixel.
        QTest::newRow(qPrintable("y=(x^2)/(sin(x)), x -0.04 to 0.16" + unitName(angles)))
            << angles << QStringLiteral("y=(x^2)/(sin(x))") << QVector<double>{-0.04, 0.16, -0.001, 0.001} << Places()
            << all;
        row("", "y=((x-2)*(x+3))/(x-2)", 10, roots, {{root, -3, 0}});
        row("", "y=((x-0.000001)*x)/(x)", 1000, roots, {{root, 1e-6, 0}});
        // A root a few steps from a jump or a hole in a wide view.
        row("", "y=(x^2-4)/(abs(x-2))", 500, roots, {{root, -2, 0}});
        row("", "y=(x^2-6.25)/(abs(x-2.5))", 500, roots, {{root, -2.5, 0}});
        row("", "y=((x+4)*(x+2))/((x+4)*(x-0.25))", 250, roots, {{root, -2, 0}});
        // Samples farther apart than a step of the view: a root a sample
        // before a jump, off the view's centre, and the roots of a wave
        // with poles between them.
        QTest::newRow(qPrintable("y=(x^2-6.25)/(abs(x-2.5)), x -162.5 to 962.5" + unitName(angles)))
            << angles << QStringLiteral("y=(x^2-6.25)/(abs(x-2.5))") << QVector<double>{-162.5, 962.5, -5.625, 5.625}
            << Places{{root, -2.5, 0}} << roots;
        // An odd root where the terms cancel to 0 over a stretch wider
        // than the rounding of the place: 1 - cos x is 0 within 1e-8 of 0.
        row("", "y=x*(1-cos(x))", angles == UvoDegrees ? 5 : 0.1, roots, {{root, 0, 0}});
        row("", "y=sin(x)*(1-cos(x))", angles == UvoDegrees ? 1 : 0.02, roots, {{root, 0, 0}});
        row("", "y=(x-1)*(1-cos(x-1))", angles == UvoDegrees ? 5 : 2, roots, {{root, 1, 0}});
        if (angles == UvoRadians) {
            // A wave and a pole, in gradians, sampled on its roots 1 and
            // 3: the rounding of the values swings about 0 over the last
            // digits of its root near 0.4445, where its slope is small.
            // Its roots from the closed form sin(pi x/2) + 1/(x-2), closed
            // in on in long double (the pole at 2 aside).
            auto g = [](long double x) { return std::sin(3.14159265358979323846L * x / 2) + 1 / (x - 2); };
            Places zeros;
            for (int i = 0; i < 4096; ++i) {
                long double a = -9.25L + 22.5L * i / 4096, b = -9.25L + 22.5L * (i + 1) / 4096;
                if ((g(a) > 0) == (g(b) > 0) || (a <= 2 && b >= 2))
                    continue;
                for (int n = 0; n < 100; ++n)
                    ((g((a + b) / 2) > 0) == (g(a) > 0) ? a : b) = (a + b) / 2;
                zeros << Place{root, double(a), 0};
            }
            QTest::newRow("y=sin(100x)+1/(x-2), x -9.25 to 13.25, gradians")
                << int(UvoGradians) << QStringLiteral("y=sin(100x)+1/(x-2)")
                << QVector<double>{-9.25, 13.25, -9.25, 13.25} << zeros << roots;
        }
        if (angles == UvoDegrees) {
            Places zeros;
            for (int n = -45; n <= 45; ++n)
                zeros << Place{root, 90.0 * n, 0};
            QTest::newRow("y=tan(2x), x -4050 to 4050, degrees")
                << angles << QStringLiteral("y=tan(2x)") << QVector<double>{-4050, 4050, -10.6875, 1.6875} << zeros
                << roots;
        }

        for (const double w : views) {
            for (int m = 0; m < 3; ++m) {
                const QString member = QStringLiteral("member %1: ").arg(m);
                // M x + B + S sgn(x - C): lines on both sides of a jump,
                // rising into it and falling out of it, or the reverse.
                const double slope = factor(0.2, 3), b = uniform(-0.3 * w, 0.3 * w);
                const double s = decimals(factor(0.05, 0.5) * w), c = uniform(-0.6 * w, 0.6 * w);
                Places lines;
                if ((s - b) / slope < c)
                    lines << Place{root, (s - b) / slope, 0};
                if ((-s - b) / slope > c)
                    lines << Place{root, (-s - b) / slope, 0};
                row("jump between lines, " + member,
                    QStringLiteral("y=%1*x%2%3*(abs(x%4))/(x%4)").arg(num(slope), shift(b), shift(s), shift(-c)), w, all,
                    lines);
                // (x - E) sgn(x - C): |x - C| without a value at C where E is C.
                const double e = m == 0 ? c : uniform(-0.6 * w, 0.6 * w);
                row("product with a jump, " + member,
                    QStringLiteral("y=(x%1)*(abs(x%2))/(x%2)").arg(shift(-e), shift(-c)), w, all,
                    e == c ? Places() : Places{{root, e, 0}});
                // A (x - E)^2 + S sgn(x - C): the parabola's extreme at E,
                // none at the jump.
                const double a = decimals(factor(0.5, 3) / w), top = uniform(-0.6 * w, 0.6 * w);
                Places parabola;
                if (top != c)
                    parabola << Place{a > 0 ? minimum : maximum, top, top < c ? -s : s};
                for (const double sideOfC : {-1.0, 1.0}) {
                    const double square = -sideOfC * s / a;
                    for (const double sign : {-1.0, 1.0}) {
                        const double x = top + sign * std::sqrt(std::max(square, 0.0));
                        if (square > 0 && (x - c) * sideOfC > 0)
                            parabola << Place{root, x, 0};
                    }
                }
                row("parabola with a jump, " + member,
                    QStringLiteral("y=%1*(x%2)^2%3*(abs(x%4))/(x%4)").arg(num(a), shift(-top), shift(s), shift(-c)),
                    w, all, parabola);
                // A ln|x - C| + B and A ln((x - C)^2) + B: roots at C +- R, no
                // extreme and no inflection at the pole.
                const double k = factor(0.3, 3), pole = uniform(-0.6 * w, 0.6 * w);
                const double offset = decimals(-k * std::log(uniform(0.05, 0.5) * w));
                const double r1 = std::exp(-offset / k), r2 = std::exp(-offset / (2 * k));
                row("logarithm, " + member,
                    QStringLiteral("y=%1*ln(abs(x%2))%3").arg(num(k), shift(-pole), shift(offset)), w, all,
                    {{root, pole - r1, 0}, {root, pole + r1, 0}});
                row("logarithm of a square, " + member,
                    QStringLiteral("y=%1*ln((x%2)^2)%3").arg(num(k), shift(-pole), shift(offset)), w, all,
                    {{root, pole - r2, 0}, {root, pole + r2, 0}});
                // A e^(K (x - C)^2) + D, D of the sign of A, K so large
                // that a step of the view away it is e^30 to e^60 times its
                // extreme: no root anywhere. (Its own generator: the
                // members below keep theirs.)
                const double a2 = steepFactor(0.5, 3), k2 = decimals(steepUniform(30, 60) * 40000 / (w * w));
                const double c2 = steepUniform(-0.5 * w, 0.5 * w), d2 = m == 0 ? 0.0 : decimals(a2 * steepUniform(0.5, 3));
                row("steep extreme, " + member,
                    QStringLiteral("y=%1*e^(%2*(x%3)^2)%4").arg(num(a2), num(k2), shift(-c2), d2 == 0 ? QString() : shift(d2)),
                    w, roots, {});
                // x e^(K/(x - C)): 0 only at 0, though it comes to 0 beside
                // C from one side, below the smallest numbers; its extremes
                // where (x - C)^2 = K x.
                const double kk = decimals(factor(0.05, 0.5) * w), cc = uniform(-0.6 * w, 0.6 * w);
                auto xe = [&](double x) { return x * std::exp(kk / (x - cc)); };
                Places exponential;
                if (std::fabs(kk / cc) < 500)
                    exponential << Place{root, 0, 0};
                const double disc = kk * kk + 4 * cc * kk;
                if (disc > 0) {
                    const double x1 = (2 * cc + kk - std::sqrt(disc)) / 2, x2 = (2 * cc + kk + std::sqrt(disc)) / 2;
                    for (const Place &t : {Place{maximum, x1, xe(x1)}, Place{minimum, x2, xe(x2)}})
                        if (std::fabs(t.x - cc) > 1e-9 * w && std::fabs(kk / (t.x - cc)) < 500)
                            exponential << t;
                }
                row("exponential, " + member, QStringLiteral("y=x*e^(%1/(x%2))").arg(num(kk), shift(-cc)), w,
                    rootsAndTurns, exponential);
                // A (x - C) e^(-K/(x - C)^2) has no value at C and is 0 nowhere,
                // though it runs below the smallest numbers on both sides of
                // C, changing sign there; it rises (or falls) all along, and
                // bends the other way at C +- sqrt(2K) (and at C, where it has
                // no value).
                const double amplitude = factor(0.5, 3), flat = uniform(0.05, 0.3), square = decimals(flat * flat * w * w);
                const double bendAt = std::sqrt(2 * square), height = amplitude * bendAt * std::exp(-0.5);
                row("flat through its centre, " + member,
                    QStringLiteral("y=%1*(x%2)*e^(-%3/(x%2)^2)").arg(num(amplitude), shift(-cc), num(square)), w, all,
                    {{UvoPoiType::Inflection, cc + bendAt, height}, {UvoPoiType::Inflection, cc - bendAt, -height}});
            }
            // sqrt(x - C) + 10^(-N) ends at 10^(-N), no root: at C = 0,
            // which is exact, for any N; elsewhere where 10^(-N) stands far
            // above what the last digits of C move sqrt by.
            for (int n = 1; n <= 15; n += 2)
                row("", QStringLiteral("y=sqrt(x)+10^(-%1)").arg(n), w, roots, {});
            for (int m = 0; m < 3; ++m) {
                const double c = uniform(-0.6 * w, 0.6 * w);
                const double lastDigits = std::sqrt(std::nextafter(std::fabs(c), INFINITY) - std::fabs(c));
                for (int n = 1; n <= 12; n += 3)
                    if (std::pow(10.0, -n) > 1e4 * lastDigits)
                        row(QStringLiteral("member %1: ").arg(m),
                            QStringLiteral("y=sqrt(x%1)+10^(-%2)").arg(shift(-c)).arg(n), w, roots, {});
            }
        }
    }
    // (1 - cos(K (x - C)))/(x - C)^2 has no value at C, where it tends to
    // its largest value K^2/2: its maxima lie where tan t = t for t the
    // half angle, its minima (and roots) where the angle is a whole turn.
    QVector<double> halfAngles;
    for (int n = 1; n <= 40; ++n) {
        double t = n * M_PI + M_PI / 2 - 1e-3;
        for (int i = 0; i < 60; ++i)
            t -= (std::tan(t) - t) / (1 / (std::cos(t) * std::cos(t)) - 1);
        halfAngles << t;
    }
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double r = 1 / perRadian(angles);
        auto places = [&](double k, double c, double w) {
            Places out;
            for (const double side : {-1.0, 1.0}) {
                for (const double t : halfAngles)
                    out << Place{maximum, c + side * 2 * t / (k * r), k * k * r * r * std::sin(t) * std::sin(t) / (2 * t * t)};
                for (int n = 1; n <= 40; ++n)
                    out << Place{minimum, c + side * 2 * n * M_PI / (k * r), 0} << Place{root, c + side * 2 * n * M_PI / (k * r), 0};
            }
            Places inside;
            for (const Place &p : out)
                if (std::fabs(p.x) < w)
                    inside << p;
            return inside;
        };
        if (angles == UvoRadians)
            kindRow(angles, "", "y=(1-cos(x))/(x^2)", 10, rootsAndTurns, places(1, 0, 10));
        for (const double w : views)
            for (int m = 0; m < 2; ++m) {
                const double k = decimals(uniform(8, 40) / (r * w)), c = m == 0 ? 0.0 : uniform(-0.5 * w, 0.5 * w);
                const QString inner = c == 0 ? QStringLiteral("x") : QStringLiteral("(x%1)").arg(shift(-c));
                kindRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=(1-cos(%1*%2))/%2^2").arg(num(k), inner), w, rootsAndTurns, places(k, c, w));
            }
    }
}

void TestPointsOfInterest::pointsOnlyWhereTheFunctionHasAValue()
{
    // A root, a turning point or an inflection is stated only where the
    // function has a value, and a root only where that value is 0 within
    // rounding.
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-7, 1e-6);
}

void TestPointsOfInterest::oddRootsCrossTheAxis_data()
{
    // An odd root crosses 0 with a vertical tangent: the values at
    // neighbouring numbers differ by the root of the last digits, yet the
    // curve runs on through the root.
    kindColumns();
    const QVector<int> all = {UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum,
                              UvoPoiType::Inflection, UvoPoiType::HorizontalInflection};
    const int minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum, root = UvoPoiType::XIntercept;
    QRandomGenerator rng(58040506);
    auto uniform = [&](double low, double high) { return decimals(low + (high - low) * rng.generateDouble()); };
    const QVector<QPair<int, int>> powers = {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 5}, {2, 5}, {3, 5},
                                             {9, 5}, {3, 7}, {6, 7}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        kindRow(angles, "", "y=(x-2)^(1/3)", 10, all, {{root, 2, 0}, {UvoPoiType::Inflection, 2, 0}});
        kindRow(angles, "", "y=(x+1)^(1/5)", 10, all, {{root, -1, 0}, {UvoPoiType::Inflection, -1, 0}});
        // (x - C)^(P/Q) + D, Q odd: roots where (x - C)^(P/Q) = -D, an
        // inflection at C where P is odd, a minimum there where it is even.
        for (const double w : {0.01, 1.0, 100.0, 10000.0})
            for (int m = 0; m < 6; ++m) {
                const QPair<int, int> pq = powers[rng.bounded(int(powers.size()))];
                const int p = pq.first, q = pq.second;
                const double e = double(p) / q, c = uniform(-0.6 * w, 0.6 * w);
                const double d = m % 3 == 0 ? 0.0 : decimals((m % 3 == 1 ? 1 : -1) * std::pow(uniform(0.05, 0.5) * w, e));
                Places expected;
                if (p % 2 == 1) {
                    expected << Place{root, c + (d > 0 ? -1 : 1) * std::pow(std::fabs(d), 1 / e), 0};
                    if (p != q)
                        expected << Place{p < q ? UvoPoiType::Inflection : UvoPoiType::HorizontalInflection, c, d};
                } else {
                    expected << Place{minimum, c, d};
                    if (d < 0)
                        expected << Place{root, c - std::pow(-d, 1 / e), 0} << Place{root, c + std::pow(-d, 1 / e), 0};
                    if (d == 0)
                        expected << Place{root, c, 0};
                }
                kindRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=(x%1)^(%2/%3)%4").arg(shift(-c)).arg(p).arg(q).arg(d == 0 ? QString() : shift(d)),
                        w, all, expected);
            }
    }
    // A dip into a wide view between two samples above it, or a peak
    // between two below it: the two samples inside keep their values, and
    // the roots between them are found.
    for (const int angles : {int(UvoDegrees), int(UvoGradians)}) {
        const QString unit = unitName(angles);
        QTest::newRow(qPrintable("dip of (x-0.5)(x+4)^3 between two samples" + unit))
            << angles << QStringLiteral("y=(x-0.5)*(x+4)^3") << QVector<double>{-262.5, 862.5, -106.875, 16.875}
            << Places{{root, -4, 0}, {root, 0.5, 0}} << QVector<int>{root};
        QTest::newRow(qPrintable("peak of -(x-0.5)(x+4)^3 between two samples" + unit))
            << angles << QStringLiteral("y=-(x-0.5)*(x+4)^3") << QVector<double>{-262.5, 862.5, -16.875, 106.875}
            << Places{{root, -4, 0}, {root, 0.5, 0}} << QVector<int>{root};
    }
    // A root a two-thousandth of a sample step from a pole, in a view
    // about a thousand wide: the values cross 0 right of the pole before
    // they run up and away, and the root stands beside the asymptote.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable("root of (x-0.001)/(x^2) beside its pole" + unitName(angles)))
            << angles << QStringLiteral("y=(x-0.001)/(x^2)") << QVector<double>{-162.5, 962.5, -10.6875, 1.6875}
            << Places{{root, 0.001, 0}} << QVector<int>{root};
    // A root of odd order written out crosses the axis flatly: the terms
    // cancel, and their rounding swings the values about 0 over a stretch
    // around it, of some 1e-5 for (x+1)^3 (x-1) at -1 and 1e-3 for
    // (x+1)^5, yet the curve crosses there.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        QTest::newRow(qPrintable("triple root of x^4+2x^3-2x-1" + unitName(angles)))
            << angles << QStringLiteral("y=x^4+2x^3-2x-1") << QVector<double>{-1.6, 2.4, -20, 50}
            << Places{{root, -1, 0}, {root, 1, 0}} << QVector<int>{root};
        QTest::newRow(qPrintable("fifth-order root of (x+1)^5 written out" + unitName(angles)))
            << angles << QStringLiteral("y=x^5+5x^4+10x^3+10x^2+5x+1") << QVector<double>{-1.6, 2.4, -20, 50}
            << Places{{root, -1, 0}} << QVector<int>{root};
    }
    // (sin(K x))^(P/Q), P/Q below 1: roots at each half turn, with an
    // inflection there where P is odd and a minimum where it is even; at the
    // quarter turns between, the extremes of the sine.
    const QVector<QPair<int, int>> below = {{1, 3}, {1, 5}, {3, 5}, {2, 3}, {2, 5}, {3, 7}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double half = M_PI * perRadian(angles);
        auto places = [&](double k, int p) {
            Places out;
            for (int n = -60; n <= 60; ++n) {
                const double zero = n * half / k, quarter = (n + 0.5) * half / k;
                out << Place{root, zero, 0} << Place{p % 2 ? UvoPoiType::Inflection : minimum, zero, 0};
                out << Place{p % 2 && n % 2 ? minimum : maximum, quarter, p % 2 && n % 2 ? -1.0 : 1.0};
            }
            return out;
        };
        kindRow(angles, "", "y=(sin(x))^(1/3)", angles == UvoRadians ? 10 : 400, all,
                places(1, 1));
        for (const double w : {1.0, 10.0, 100.0, 1000.0})
            for (int m = 0; m < 2; ++m) {
                const QPair<int, int> pq = below[rng.bounded(int(below.size()))];
                const double k = decimals(uniform(1.5, 6) * half / w);
                kindRow(angles, QStringLiteral("member %1: ").arg(m),
                        QStringLiteral("y=(sin(%1x))^(%2/%3)").arg(num(k)).arg(pq.first).arg(pq.second), w, all,
                        places(k, pq.first));
            }
    }
}

void TestPointsOfInterest::oddRootsCrossTheAxis()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-7, 1e-6);
}

void TestPointsOfInterest::asymptotesOnlyWhereValuesGrowWithoutBound_data()
{
    using namespace PoleClosedForms;
    QTest::addColumn<int>("angles");
    QTest::addColumn<Line>("line");
    QTest::addColumn<QVector<double>>("view");
    // Whether a sample lies on the pole.
    QTest::addColumn<bool>("onSample");
    auto row = [](const QString &name, int angles, const Line &line, const QVector<double> &view, bool onSample = false) {
        static const char *units[] = {"degrees", "radians", "gradians"};
        QTest::newRow(qPrintable(QStringLiteral("%1%2, x %3 to %4, %5")
                                     .arg(name, line.text)
                                     .arg(view[0], 0, 'g', 12)
                                     .arg(view[1], 0, 'g', 12)
                                     .arg(units[angles])))
            << angles << line << view << onSample;
    };
    // Values that only pass the largest double: no pole anywhere.
    auto plain = [](const QString &text, long double (*value)(long double)) {
        Line line;
        line.text = text;
        line.value = value;
        return line;
    };
    const QVector<double> wide = {-1000, 1000, -1000, 1000};
    row("", UvoRadians, plain("y=e^x", [](long double x) { return std::exp(x); }), wide);
    row("", UvoRadians, plain("y=e^(x^2)", [](long double x) { return std::exp(x * x); }), {-30, 30, -30, 30});
    row("", UvoRadians, plain("y=10^x", [](long double x) { return std::pow(10.0L, x); }), wide);
    row("", UvoRadians, plain("y=2^(x^2)", [](long double x) { return std::pow(2.0L, x * x); }), wide);
    row("", UvoRadians, plain("y=e^(-x)", [](long double x) { return std::exp(-x); }), wide);
    row("", UvoRadians, plain("y=x*e^x", [](long double x) { return x * std::exp(x); }), wide);
    row("", UvoDegrees, plain("y=e^x", [](long double x) { return std::exp(x); }), {-100000, 100000, -1000, 1000});
    // A hole where the value is too large for a number: no pole either.
    row("", UvoRadians,
        plain("y=e^x*(x-720)/(x-720)",
              [](long double x) { return x == 720 ? std::numeric_limits<long double>::quiet_NaN() : std::exp(x); }),
        {-100000, 100000, -1000, 1000});
    // A pole at 720 from the right, where the value passes the largest
    // number about 1.0158 away from it: seen from afar it runs off toward
    // that end too.
    for (const double extent : {1000.0, 100000.0}) {
        Line pole = plain("y=e^(x/(x-720))", [](long double x) {
            return x == 720 ? std::numeric_limits<long double>::quiet_NaN() : std::exp(x / (x - 720));
        });
        pole.pole = 720;
        row("", UvoRadians, pole, {-extent, extent, -1000, 1000});
    }
    // A hole half a unit from a pole, both within a pixel of a wide view:
    // far out the values rise toward the hole as toward the pole, and
    // stop rising half a unit from it. Only the pole is one.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const QVector<double> &view : {QVector<double>{-47617, 80383, -2, 2}, QVector<double>{-64000, 64000, -2, 2}}) {
            Line pole = plain("y=((x+1)*(x-7.3))/((x+1)*(x+0.5))", [](long double x) {
                return x == -1 || x == -0.5L ? std::numeric_limits<long double>::quiet_NaN() : (x - 7.3L) / (x + 0.5L);
            });
            pole.pole = -0.5;
            row("hole beside a pole: ", angles, pole, view);
        }
    // Beside a pole whose gap without value lies where e^x is within a
    // factor of 600 of the largest number (1 - cos x at 224 pi), a place
    // a fifth of a unit on is 2.9e307 and the values past the gap fall
    // toward it: no pole there.
    Line waves = plain("y=(e^x)/(1-cos(x))", [](long double x) { return std::exp(x) / (1.0L - std::cos(x)); });
    waves.periodic = true;
    row("", UvoRadians, waves, {-200, 1800, -200, 1800});
    QRandomGenerator rng(70978);
    for (int m = 0; m < 18; ++m) {
        const double extent = std::pow(10.0, 1.5 + (m % 4) * 1.2);
        row(QStringLiteral("member %1: ").arg(m), m % 3, overflowingPower(rng, extent),
            {-extent, extent, -extent, extent});
    }
    // A pole from one side, its place at the view's middle, on a sample or
    // off the centre, in views from +-0.001 to +-10^5.
    for (int m = 0; m < 27; ++m) {
        const int placing = m % 3;
        // On a sample: the samples lie on whole steps of a power of 2 from
        // the place, which is a whole number of 64ths of 4 to 8 from 0 (and
        // within the +-10^5 a line's values are sampled in at most).
        const double w = std::pow(10.0, -3 + (m / 3) % 9 - (placing == 1 && m / 3 == 8));
        const int e = int(std::round(std::log2(2.0 * w / 500.0)));
        const double c = placing == 1 ? (rng.bounded(2) ? 1 : -1) * (4.0 + (2 * int(rng.bounded(128)) + 1) / 64.0)
                                      : std::round((rng.generateDouble() * 10 - 5) * 100) / 100;
        const double u = 0.1 + 1.8 * rng.generateDouble();
        const QVector<double> x = placing == 0   ? QVector<double>{c - w, c + w}
                                  : placing == 1 ? QVector<double>{c - 250 * std::ldexp(1.0, e), c + 250 * std::ldexp(1.0, e)}
                                                 : QVector<double>{c - u * w, c + (2 - u) * w};
        static const char *placings[] = {"middle ", "on a sample ", "off centre "};
        row(placings[placing], m % 3, oneSidedPole(rng, c), {x[0], x[1], -w / 4, w / 2}, placing == 1);
    }
    // Weak poles beside a fast wave, in every unit.
    for (int m = 0; m < 24; ++m)
        row("", m % 3, weakPoleBesideWave(rng, m % 3, std::round((rng.generateDouble() * 18 - 9) * 100) / 100),
            {-10, 10, -10, 10});
}

// A bound on the values leaves out the branches of 1/sin 3x above 1 but
// for an island of rounding at their least value 1 (the numbers beside it
// make 1 - 1e-16): the asymptotes stated are the poles, at multiples of
// pi/3, every one of them, and none at an island.
void TestPointsOfInterest::noPoleWhereABoundLeavesOnlyRounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("extent");
    QTest::newRow("y<1, 40 pi wide") << "y=1/(sin(3x));y<1" << 125.663706143591;
    QTest::newRow("y<1, 80 wide") << "y=1/(sin(3x));y<1" << 40.0;
    QTest::newRow("y>-1, 40 pi wide") << "y=1/(sin(3x));y>-1" << 125.663706143591;
}

void TestPointsOfInterest::noPoleWhereABoundLeavesOnlyRounding()
{
    QFETCH(QString, text);
    QFETCH(double, extent);
    ViewPlane plane(UvoRadians);
    plane.setView(-extent, extent, -4, 4);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double third = M_PI / 3, inside = extent - 0.01;
    int stated = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type != UvoPoiType::VerticalAsymptote)
            continue;
        const double k = p.px / third;
        QVERIFY2(std::fabs(k - std::round(k)) < 1e-6, qPrintable(QStringLiteral("no pole at %1").arg(p.px, 0, 'g', 12)));
        stated += std::fabs(p.px) < inside;
    }
    // (The poles at the view's edges, 40 pi, may be stated or not.)
    QCOMPARE(stated, int(std::floor(inside / third)) * 2 + 1);
}

void TestPointsOfInterest::asymptotesOnlyWhereValuesGrowWithoutBound()
{
    // Every vertical asymptote stated is where the values grow without
    // bound toward it, told by the line's closed form in long double: not
    // where a value only passes the largest double. And a pole gets its
    // asymptote, once, in every view: at its middle, on a sample, off the
    // centre, and beside a wave faster than the samples.
    QFETCH(int, angles);
    QFETCH(PoleClosedForms::Line, line);
    QFETCH(QVector<double>, view);
    QFETCH(bool, onSample);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, line.text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    if (onSample) {
        bool on = false;
        for (const UvoCurveSample &s : f.sampledSections.front().samples)
            on = on || s.point.x == line.pole;
        QVERIFY2(on, "no sample on the pole");
    }
    QVector<double> stated;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::VerticalAsymptote) {
            QVERIFY2(PoleClosedForms::growsWithoutBound(line.value, p.px, width / 100, width),
                     qPrintable(QStringLiteral("no pole at %1: %2").arg(p.px, 0, 'g', 17).arg(dump(f))));
            stated << p.px;
        }
    if (line.periodic)
        return;
    if (std::isnan(line.pole)) {
        QVERIFY2(stated.isEmpty(), qPrintable(dump(f)));
        return;
    }
    QVERIFY2(stated.size() == 1 && std::fabs(stated.first() - line.pole) <= 1e-9 * width, qPrintable(dump(f)));
    // A pole from one side has a hole at (c, 0) on the other.
    if (line.text.startsWith(QStringLiteral("y=e^")))
        QVERIFY2(findPoint(f, UvoPoiType::PointDiscontinuity, QString::number(line.pole, 'g', 17), "0", 1e-9 * width),
                 qPrintable(dump(f)));
}

void TestPointsOfInterest::rootsBesideASteppedZero_data()
{
    // x-gint(x/2) comes up from -1 to 0 at -1 and steps from 1 to 0 at 0:
    // a root at -1 and the value 0 at 0 alone, where the halving for the
    // root can end. The root is at -1, never between the two.
    kindColumns();
    const int root = UvoPoiType::XIntercept, axis = UvoPoiType::YIntercept;
    const QVector<QVector<double>> views = {{-41950, 86050, -50000, 70000}, {-10, 10, -10, 10}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const QVector<double> &view : views)
            QTest::newRow(qPrintable(QStringLiteral("y=x-gint(x/2), view %1 wide").arg(view[1] - view[0])
                                     + unitName(angles)))
                << angles << QStringLiteral("y=x-gint(x/2)") << view << Places{{root, -1, 0}, {axis, 0, 0}}
                << QVector<int>{root};
    // gint(x)*abs(x-2) is 0 over [0, 1) and steps up to 1 at 1, where the
    // halving for its crossing at 0 ends in a view 225 000 wide: no root
    // lies between there and 2, where it is 1/2 and more. A crossing out
    // of a stretch of values below the smallest numbers is still one.
    QTest::newRow("y=gint(x)*abs(x-2), view 225000 wide")
        << int(UvoDegrees) << QStringLiteral("y=gint(x)*abs(x-2)") << QVector<double>{-112500, 112500, -1.6875, 10.6875}
        << Places{} << QVector<int>{root};
    QTest::newRow("y=(x-1)*e^(-1/(x-1)^2), view 2000 wide")
        << int(UvoRadians) << QStringLiteral("y=(x-1)*e^(-1/(x-1)^2)") << QVector<double>{-1000, 1000, -10, 10}
        << Places{{root, 1, 0}} << QVector<int>{root};
}

void TestPointsOfInterest::rootsBesideASteppedZero()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-9, 1e-6);
}

void TestPointsOfInterest::noCrossingInTheMiddleOfTwoCurves()
{
    // The look for a flat root of odd order across its rounding: where
    // the halving ended on the step of x-gint(x/2) at 0, the values settle
    // toward -1 on the left and toward 0 on the right, but half way
    // between they are 1/2, a curve of their own, not the rounding's.
    auto f = [](double x) { return x - std::floor(x / 2.0); };
    const double root = roundingcrossing::acrossRounding(f, 0.0, 0.0, 5e-324, 142.0, 142.0);
    QVERIFY2(std::isnan(root), qPrintable(QString::number(root, 'g', 17)));
    // A flat root's rounding still gives its crossing.
    auto flat = [](double x) {
        return std::pow(x + 1.0, 5) + (std::fabs(x + 1.0) < 1e-3 ? 1e-15 * std::sin(1e9 * x) : 0.0);
    };
    const double r = roundingcrossing::acrossRounding(flat, 0.0, -1.0001, -0.9999, 0.5, 0.5);
    QVERIFY2(std::fabs(r + 1.0) < 1e-3, qPrintable(QString::number(r, 'g', 17)));
}

void TestPointsOfInterest::asymptotesAtEveryZeroOfAWaveDivisor_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // The divisor's zeros: each of `first` plus the whole turns, in the
    // angle's units.
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<double>("turn");
    // The zeros up to there are looked at.
    QTest::addColumn<double>("upTo");
    static const char *units[] = {"degrees", "radians", "gradians"};
    const double turns[] = {360.0, 2.0 * M_PI, 400.0};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double turn = turns[angles];
        // Left of 0 e^x makes the values 1e-85 up to within 1e-43 of each
        // pole, where the samples 4 units apart show no sign of it; right
        // of 0 the poles lie among values up to the largest number, past
        // which (from 690 on) the page has none to state them by.
        // In degrees and gradians e^(x/60), which neither underflows to 0
        // nor overflows over the view.
        const QString exp = angles == UvoRadians ? QStringLiteral("e^x") : QStringLiteral("e^(x/60)");
        const double view = angles == UvoRadians ? 1.0 : 60.0;
        QTest::newRow(qPrintable(QStringLiteral("%1/(1-cos x), %2").arg(exp, units[angles])))
            << angles << QStringLiteral("y=(%1)/(1-cos(x))").arg(exp) << QVector<double>{-200 * view, 1800 * view, -200, 1800}
            << QVector<double>{0.0} << turn << 690 * view;
        QTest::newRow(qPrintable(QStringLiteral("%1/(2sin(x)-1), %2").arg(exp, units[angles])))
            << angles << QStringLiteral("y=(%1)/(2sin(x)-1)").arg(exp) << QVector<double>{-150 * view, 50 * view, -10, 10}
            << QVector<double>{turn / 12.0, 5.0 * turn / 12.0} << turn << 50 * view;
    }
}

void TestPointsOfInterest::asymptotesAtEveryZeroOfAWaveDivisor()
{
    // Every zero of a divisor written as a wave gets its asymptote, however
    // small the values are beside it, and the curve is not joined across it.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QVector<double>, first);
    QFETCH(double, turn);
    QFETCH(double, upTo);
    ViewPlane plane(angles);
    // A page's plot, whose samples lie 4 units apart in radians.
    plane.rect = QRect(QPoint(0, 0), QPoint(900, 640));
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0];
    const QVector<UvoCurveSample> &samples = f.sampledSections.front().samples;
    int zeros = 0;
    for (const double base : std::as_const(first))
        for (double n = std::ceil((view[0] - base) / turn); base + n * turn <= upTo; ++n, ++zeros) {
            const double zero = base + n * turn;
            bool stated = false;
            for (const UvoPointOfInterest &p : f.pointsOfInterest)
                stated = stated || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(p.px - zero) <= 1e-5 * width); // a hundredth of a pixel
            QVERIFY2(stated, qPrintable(QStringLiteral("no asymptote at %1").arg(zero, 0, 'g', 12)));
            const auto after = std::upper_bound(samples.cbegin(), samples.cend(), zero,
                                                [](double x, const UvoCurveSample &s) { return x < s.point.x; });
            QVERIFY(after != samples.cbegin() && after != samples.cend());
            const UvoCurveSample &left = *(after - 1), &right = *after;
            QVERIFY2(!(left.visible && !left.broken && right.visible && !right.broken && !right.jump),
                     qPrintable(QStringLiteral("joined across %1").arg(zero, 0, 'g', 12)));
        }
    QVERIFY(zeros > 10);
}

void TestPointsOfInterest::nothingStatedWherePartsLeaveTheDoubles_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    // The kinds of point the function has none of in the view.
    QTest::addColumn<QVector<int>>("none");
    static const char *units[] = {"degrees", "radians", "gradians"};
    const struct
    {
        const char *text;
        double extent;
        QVector<int> none;
    } rows[] = {
        // No limit at 0 from either side: the values swing between -1 and 1.
        {"y=cos(1/(x))", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=sin(1/(x))", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=sin(1/(x-1))", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=x*sin(1/(x))", 10, {UvoPoiType::VerticalAsymptote}},
        {"y=2sin(1/(x))+1", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=x^2+cos(1/(x))", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=(x*cos(1/(x)))/(x)", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=cos(1/(x))*(sin(x))/(x)", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        {"y=cos(1/(x-1))", 10, {UvoPoiType::PointDiscontinuity, UvoPoiType::VerticalAsymptote}},
        // A quotient whose parts leave the doubles toward either end of a
        // wide view, where the quotient itself stays small or tends to 0.
        {"y=(sin(100x))/(e^x)", 1000, {UvoPoiType::VerticalAsymptote}},
        // 1/e everywhere; its parts pass the largest number right of 708
        // and the smallest left of -745.
        {"y=(e^(x+1))/(e^(x+2))", 1000,
         {UvoPoiType::XIntercept, UvoPoiType::VerticalAsymptote, UvoPoiType::PointDiscontinuity}},
        // Never below 5.5e-5: e^(x-7.3) only underflows far left of -2.5.
        {"y=e^(x-7.3)+abs(x+2.5)", 100000, {UvoPoiType::XIntercept}},
    };
    for (const auto &r : rows)
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            QTest::addRow("%s, +-%g, %s", r.text, r.extent, units[angles])
                << angles << QString::fromLatin1(r.text) << QVector<double>{-r.extent, r.extent, -r.extent, r.extent}
                << r.none;
}

void TestPointsOfInterest::nothingStatedWherePartsLeaveTheDoubles()
{
    // A hole is stated only where both sides settle on one value, an
    // asymptote only where the value runs off, and a root only where the
    // value reaches 0: not where a part of a quotient or sum passes the
    // largest or smallest number, nor where the value swings without end.
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QVector<int>, none);
    // In a page's plot and in a smaller one, with y over the view's extent
    // and over -10 .. 10.
    for (const QRect &rect : {QRect(QPoint(0, 0), QPoint(900, 640)), QRect(QPoint(0, 0), QPoint(400, 200))})
        for (const double y : {view[3], 10.0}) {
            ViewPlane plane(angles);
            plane.rect = rect;
            plane.setView(view[0], view[1], -y, y);
            const UvoFunction5 f = plotted(&plane, text);
            QVERIFY(f.compiled);
            for (const UvoPointOfInterest &p : f.pointsOfInterest)
                QVERIFY2(!none.contains(p.type) || p.px < view[0] || p.px > view[1],
                         qPrintable(QStringLiteral("%1 at (%2, %3) in a plot %4 wide, y to %5")
                                        .arg(p.type)
                                        .arg(p.px, 0, 'g', 12)
                                        .arg(p.py, 0, 'g', 12)
                                        .arg(rect.width())
                                        .arg(y)));
        }
}

void TestPointsOfInterest::nothingFalseWherePolesCancel_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<QSize>("size");
    // The kinds of point the function has none of, in the view or beyond it.
    QTest::addColumn<QVector<int>>("none");
    const QVector<int> rootTurnPole{UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum,
                                    UvoPoiType::VerticalAsymptote};
    // The poles of 3tan(3x) and 5tan(5x) cancel at a quarter turn, where
    // the function falls through 0 without a value: the rounding of the
    // terms' huge values beside it is no level stretch reaching out along
    // the curve (it was an x intercept at 1.8, where the function is -1.39).
    const QString tans = QStringLiteral("y=3tan(3x)-5tan(5x)");
    const double quarter = M_PI / 2;
    QTest::newRow("3tan(3x)-5tan(5x) on 1.4..1.7, radians")
        << int(UvoRadians) << tans << QVector<double>{1.4, 1.7, -10, 10} << QSize(600, 600) << rootTurnPole;
    QTest::newRow("3tan(3x)-5tan(5x) 0.002 wide about pi/2, radians")
        << int(UvoRadians) << tans << QVector<double>{quarter - 0.001, quarter + 0.001, -0.01, 0.01} << QSize(600, 600)
        << rootTurnPole;
    QTest::newRow("3tan(3x)-5tan(5x) on 89.9..90.1, degrees")
        << int(UvoDegrees) << tans << QVector<double>{89.9, 90.1, -0.01, 0.01} << QSize(600, 600) << rootTurnPole;
    QTest::newRow("3tan(3x)-5tan(5x) on 90..110, gradians")
        << int(UvoGradians) << tans << QVector<double>{90, 110, -0.01, 0.01} << QSize(600, 600) << rootTurnPole;
    // Three terms whose poles cancel at 1350 in degrees, where the function
    // rises through 0 by 0.03 over the view: the turns of the rounding
    // about the place are none (it listed eight, and a minimum of -303).
    QTest::newRow("28tan(14x+90)+65/cos(65x)-5tan(5x) 0.002 wide about 1350, degrees")
        << int(UvoDegrees) << QStringLiteral("y=28tan(14x+90)+65/cos(65x)-5tan(5x)")
        << QVector<double>{1349.999, 1350.001, -10, 10} << QSize(480, 360) << rootTurnPole;
    // Eight terms whose poles cancel at -840.25 pi in radians, where the
    // function is 0.586 and rises: no root there (it was one at
    // -65993/25), nor a maximum of 1.06 in the rounding beside it.
    const double place = -840.25 * M_PI;
    QTest::newRow("a sum of eight poles at -840.25 pi, radians")
        << int(UvoRadians)
        << QStringLiteral("y=tan(59x)-1/(cos(14x))-tan(69x)+1/(cos(63x+(pi)/(4)))-1/(cos(67x))+tan(18x)"
                          "+1/(cos(47x+(pi)/(2)))-1/(cos(50x+(pi)/(4)))")
        << QVector<double>{place - 0.001, place + 0.001, -10, 10} << QSize(480, 360)
        << QVector<int>{UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::VerticalAsymptote};
}

void TestPointsOfInterest::nothingFalseWherePolesCancel()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QSize, size);
    QFETCH(QVector<int>, none);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const auto p = std::find_if(f.pointsOfInterest.begin(), f.pointsOfInterest.end(),
                                [&](const UvoPointOfInterest &q) { return none.contains(q.type); });
    const QString found = p == f.pointsOfInterest.end()
                              ? QString()
                              : QStringLiteral("%1 at (%2, %3)").arg(p->type).arg(p->px, 0, 'g', 14).arg(p->py, 0, 'g', 12);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void TestPointsOfInterest::nothingFromRoundingNoise_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("halfWidth");
    // Whether the curve jumps at the place: a true jump keeps its riser.
    QTest::addColumn<bool>("jumps");
    // The poles of three terms cancel at 1350 degrees (7.5 pi radians, 1500
    // gradians): the function rises through 0 by some 14 a degree, but
    // within some 1e-5 degrees of the place the values the doubles give
    // swing by more than the view. They were dozens of roots and extremes
    // and risers with circles (in degrees: 34 maxima, 27 minima and 30
    // roots on 2e-4, 231 roots on 2e-5, a riser across the view on 2e-3).
    const struct
    {
        int angles;
        const char *text;
        double place, unit;
    } sums[] = {
        {UvoDegrees, "y=28tan(14x+90)+65/cos(65x)-5tan(5x)", 1350.0, 1.0},
        {UvoRadians, "y=28tan(14x+pi/2)+65/cos(65x)-5tan(5x)", 7.5 * M_PI, M_PI / 180.0},
        {UvoGradians, "y=28tan(14x+100)+65/cos(65x)-5tan(5x)", 1500.0, 10.0 / 9.0},
    };
    for (const auto &sum : sums)
        for (const double half : {1e-3, 1e-4, 1e-5})
            QTest::addRow("%s%s, +-%g", sum.text, qPrintable(unitName(sum.angles)), half)
                << sum.angles << QString::fromLatin1(sum.text) << sum.place << half * sum.unit << false;
    // Two poles cancelling at a quarter turn, in a view 3e-6 wide.
    QTest::newRow("3tan(3x)-5tan(5x) +-1.5e-6 about pi/2, radians")
        << int(UvoRadians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << M_PI / 2 << 1.5e-6 << false;
    QTest::newRow("3tan(3x)-5tan(5x) +-9e-5 about 90, degrees")
        << int(UvoDegrees) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 90.0 << 9e-5 << false;
    // Beside the place the tangents have no value (their divisor within
    // 1e-8 of 0: 1.9e-7 degrees about 90), and the noise runs up to that
    // stretch; the rounding of 3x and 5x in degrees and gradians repeats
    // every fourth number; and the noise climbs in fine steps and falls at
    // once. Risers with circles were drawn there.
    QTest::newRow("3tan(3x)-5tan(5x) on 89.99992..90.0001, degrees")
        << int(UvoDegrees) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 90.00001 << 9e-5 << false;
    QTest::newRow("3tan(3x)-5tan(5x) +-1e-4 about 100, gradians")
        << int(UvoGradians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 100.0 << 1e-4 << false;
    QTest::newRow("3tan(3x)-5tan(5x) +-1e-7 about pi/2, radians")
        << int(UvoRadians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << M_PI / 2 << 1e-7 << false;
    // Roots where the function is some 5e-6 and the noise 5e-4, below a
    // 64th of a pixel.
    QTest::newRow("3tan(3x)-5tan(5x) on 99.99993..100.0001, gradians")
        << int(UvoGradians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 100.000015 << 8.5e-5 << false;
    // A slope of 0.08 a gradian lost in a band of rounding of 1e-4, whose
    // ends lie in the noise about the place: extremes and roots at 99.999
    // and 100.001, and beyond the view.
    QTest::newRow("3tan(3x)-5tan(5x) +-1e-3 about 100, gradians")
        << int(UvoGradians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 100.0 << 1e-3 << false;
    QTest::newRow("3tan(3x)-5tan(5x) on 90..90.0002, degrees")
        << int(UvoDegrees) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 90.0001 << 1e-4 << false;
    QTest::newRow("3tan(3x)-5tan(5x) on 100..100.0006, gradians")
        << int(UvoGradians) << QStringLiteral("y=3tan(3x)-5tan(5x)") << 100.0003 << 3e-4 << false;
    // True jumps in views a millionth wide keep their risers.
    QTest::newRow("gint(x) at 1") << int(UvoRadians) << QStringLiteral("y=gint(x)") << 1.0 << 5e-7 << true;
    QTest::newRow("(x^2-53.29)/abs(x-7.3) at 7.3, gradians")
        << int(UvoGradians) << QStringLiteral("y=(x^2-53.29)/(abs(x-7.3))") << 7.3 << 5e-7 << true;
    QTest::newRow("gint(2sin(x)) at 30 degrees")
        << int(UvoDegrees) << QStringLiteral("y=gint(2sin(x))") << 30.0 << 5e-7 << true;
}

// Where the values the doubles give are the noise of their rounding, the
// page states no root, extreme, inflection or asymptote, in the view or
// beyond it, and draws no riser (roundingnoise.h); a true jump in as
// narrow a view keeps its riser.
void TestPointsOfInterest::nothingFromRoundingNoise()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(double, place);
    QFETCH(double, halfWidth);
    QFETCH(bool, jumps);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), QSize(480, 360));
    const double low = place - halfWidth, high = place + halfWidth;
    const double yMost = jumps ? 20.0 : 10.0;
    plane.setView(low, high, -yMost, yMost);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const QVector<int> none{UvoPoiType::XIntercept, UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum,
                            UvoPoiType::Inflection, UvoPoiType::HorizontalInflection, UvoPoiType::VerticalAsymptote};
    int stated = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        stated += none.contains(p.type);
    int risers = 0;
    for (const UvoBreak &b : f.breaks.all())
        risers += b.kind == UvoBreakKind::Jump && b.place >= low && b.place <= high;
    int marked = 0;
    for (const UvoCurveSample &s : f.sampledSections.front().samples)
        marked += s.jump && s.point.x >= low && s.point.x <= high;
    if (jumps) {
        QVERIFY2(risers >= 1 && marked >= 1, qPrintable(dump(f)));
    } else {
        QVERIFY2(stated == 0, qPrintable(QString::number(stated) + " stated: " + dump(f)));
        QVERIFY2(risers == 0 && marked == 0, qPrintable(QStringLiteral("%1 jumps, %2 marked").arg(risers).arg(marked)));
    }
}

void TestPointsOfInterest::polesKeptAmongDensePoles_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("yMost");
    QTest::addColumn<double>("place");
    // Poles of two or more terms meet at the place and cancel in part, so
    // that one is left (1/(24d)-1/(25d) of the first, -1/(16d)+1/(43d)+
    // 1/(66d)+1/(42d) of the last): a few last digits from the place the
    // values the doubles give are the noise of the terms' rounding, but in
    // a view where a pixel is some 1e13 last digits of the place that noise
    // spans no sample, and the asymptote is the function's.
    QTest::newRow("1/sin(24x)+1/sin(25x) at -180 degrees")
        << int(UvoDegrees) << QStringLiteral("y=1/(sin(24x))+1/(sin(25x))") << -200.0 << 1800.0 << 100.0 << -180.0;
    QTest::newRow("1/sin(24x)+1/sin(25x) at 200 gradians")
        << int(UvoGradians) << QStringLiteral("y=1/(sin(24x))+1/(sin(25x))") << -200.0 << 1800.0 << 100.0 << 200.0;
    QTest::newRow("eight terms at -36 degrees")
        << int(UvoDegrees)
        << QStringLiteral("y=1/(sin(63x))+tan(56x)-tan(54x)+1/(cos(46x+(pi)/(4)))+1/(cos(74x+(pi)/(2)))+1/(sin(70x))-tan(90x)+1/(sin(75x))")
        << -500.0 << 500.0 << 1e6 << -36.0;
    QTest::newRow("seven terms at 53820 degrees")
        << int(UvoDegrees) << QStringLiteral("y=1/(cos(16x+90))-1/(sin(43x))+tan(67x)+1/(sin(66x))+1/(sin(42x))+tan(x)-tan(31x)")
        << -30000.0 << 70000.0 << 1e6 << 53820.0;
}

// A pole of several terms that do not cancel wholly keeps its asymptote in
// a wide view dense with poles, though the values a few last digits from
// it are the noise of their rounding (roundingnoise.h narrowEnough).
void TestPointsOfInterest::polesKeptAmongDensePoles()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, yMost);
    QFETCH(double, place);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), QSize(600, 600));
    plane.setView(low, high, -yMost, yMost);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const bool listed = std::any_of(f.pointsOfInterest.begin(), f.pointsOfInterest.end(), [&](const UvoPointOfInterest &p) {
        return p.type == UvoPoiType::VerticalAsymptote && std::fabs(p.px - place) <= 1e-9 * std::fabs(place);
    });
    QVERIFY2(listed, qPrintable(dump(f)));
}

void TestPointsOfInterest::flatPlacesKeptInRoundingNoise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("yLow");
    QTest::addColumn<double>("yHigh");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("place");
    // Powers of degree 12 written out, whose terms' rounding (some 1e-5
    // near -4) swings by many pixels of a view a few thousandths high, on
    // samples a few 1e11 last digits apart: the flat place is the
    // function's, stated where the flat rule puts it.
    QTest::newRow("(x+4)^12-3 written out: least value")
        << QStringLiteral("y=x^12+48x^11+1056x^10+14080x^9+126720x^8+811008x^7+3784704x^6+12976128x^5+32440320x^4+"
                          "57671680x^3+69206016x^2+50331648x+16777213")
        << -4.1 << -3.9 << -3.015 << -2.995 << int(UvoPoiType::LocalMinimum) << -4.0;
    QTest::newRow("(x+4)^12 written out: root")
        << QStringLiteral("y=x^12+48x^11+1056x^10+14080x^9+126720x^8+811008x^7+3784704x^6+12976128x^5+32440320x^4+"
                          "57671680x^3+69206016x^2+50331648x+16777216")
        << -4.13 << -3.93 << -0.0015 << 0.0005 << int(UvoPoiType::XIntercept) << -4.0;
    QTest::newRow("(x-5)^12+0.25 written out: least value")
        << QStringLiteral("y=x^12-60x^11+1650x^10-27500x^9+309375x^8-2475000x^7+14437500x^6-61875000x^5+193359375x^4-"
                          "429687500x^3+644531250x^2-585937500x+244140625.25")
        << 4.93 << 5.13 << 0.249 << 0.251 << int(UvoPoiType::LocalMinimum) << 5.0;
    QTest::newRow("-x(x+4)^11-2 written out: level bend")
        << QStringLiteral("y=-x^12-44x^11-880x^10-10560x^9-84480x^8-473088x^7-1892352x^6-5406720x^5-10813440x^4-"
                          "14417920x^3-11534336x^2-4194304x-2")
        << -4.07 << -3.87 << -2.001 << -1.999 << int(UvoPoiType::HorizontalInflection) << -4.0;
}

// A flat place whose values lie in the swinging rounding of large terms is
// still stated (pointsieve.cpp dropRoundingNoise asks the flat rule), and
// no riser is drawn in that rounding.
void TestPointsOfInterest::flatPlacesKeptInRoundingNoise()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);
    QFETCH(int, type);
    QFETCH(double, place);
    ViewPlane plane(UvoRadians);
    plane.rect = QRect(QPoint(0, 0), QSize(600, 600));
    plane.setView(low, high, yLow, yHigh);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const bool stated = std::any_of(f.pointsOfInterest.begin(), f.pointsOfInterest.end(), [&](const UvoPointOfInterest &p) {
        return p.type == type && std::fabs(p.px - place) <= 1e-3;
    });
    QVERIFY2(stated, qPrintable(dump(f)));
    int risers = 0;
    for (const UvoBreak &b : f.breaks.all())
        risers += b.kind == UvoBreakKind::Jump;
    QCOMPARE(risers, 0);
}

void TestPointsOfInterest::turningPointsOfCubics_data()
{
    // Every monic cubic whose roots are whole numbers from -5 to 5, typed
    // expanded, in the default view: each turning point in the view is
    // stated. Its terms, near 100, cancel to values near 1 or 0 there, whose
    // rounding lies far above their own last digits (x^3+7x^2+12x at its
    // minimum, a double root of x^3-13x^2+55x-75 at 5).
    kindColumns();
    const QVector<int> kinds = {UvoPoiType::LocalMaximum, UvoPoiType::LocalMinimum};
    auto cubic = [](int b, int c, int d) {
        QString t = QStringLiteral("y=x^3");
        auto term = [&](int k, const QString &power) {
            if (k != 0)
                t += (k < 0 ? "-" : "+") + (std::abs(k) == 1 && !power.isEmpty() ? QString() : QString::number(std::abs(k)))
                     + power;
        };
        term(b, QStringLiteral("x^2"));
        term(c, QStringLiteral("x"));
        term(d, QString());
        return t;
    };
    // The turning points of x^3 + b x^2 + c x + d, where 3x^2 + 2bx + c = 0.
    auto turns = [](int b, int c, int d) {
        Places out;
        const double disc = double(b) * b - 3.0 * c;
        if (disc > 0)
            for (const double s : {-1.0, 1.0}) {
                const double x = (-b + s * std::sqrt(disc)) / 3.0;
                out << Place{s < 0 ? UvoPoiType::LocalMaximum : UvoPoiType::LocalMinimum, x,
                             ((x + b) * x + c) * x + d};
            }
        return out;
    };
    for (int r1 = -5; r1 <= 5; ++r1)
        for (int r2 = r1; r2 <= 5; ++r2)
            for (int r3 = r2; r3 <= 5; ++r3) {
                const int b = -(r1 + r2 + r3), c = r1 * r2 + r1 * r3 + r2 * r3, d = -r1 * r2 * r3;
                if (b * b > 3 * c)
                    kindRow(UvoRadians, "", cubic(b, c, d), 10, kinds, turns(b, c, d));
            }
    // Those the page had lost, in the other units, and one typed factored.
    for (const int angles : {int(UvoDegrees), int(UvoGradians)})
        for (const QVector<int> &k : QVector<QVector<int>>{{-7, 12, 0}, {5, 6, 0}, {-9, 23, -15}, {-13, 55, -75}})
            kindRow(angles, "", cubic(k[0], k[1], k[2]), 10, kinds, turns(k[0], k[1], k[2]));
    kindRow(UvoRadians, "factored: ", "y=x(x-3)(x-4)", 10, kinds, turns(-7, 12, 0));
}

void TestPointsOfInterest::turningPointsOfCubics()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-7, 1e-6);
}

void TestPointsOfInterest::turningPointsOfInverseTrig_data()
{
    // arcsin and arccos at the ends of their domain inside a composition
    // turn at a corner, where their values next to -1 and 1 lie 1.5e-8
    // radians apart: arccos(cos(x)) has its tops at the odd multiples of a
    // half turn and touches 0 at the whole turns, arcsin(sin(x)) turns at
    // the quarter turns; arcsin(x^2-1) and arccos(1-x^2) turn at 0.
    kindColumns();
    const int maximum = UvoPoiType::LocalMaximum, minimum = UvoPoiType::LocalMinimum, root = UvoPoiType::XIntercept;
    const QVector<int> kinds = {maximum, minimum, root};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double half = M_PI * perRadian(angles);
        const double w = angles == UvoRadians ? 10 : angles == UvoDegrees ? 600 : 700;
        Places cosine, sine;
        for (int k = -4; k <= 4; ++k) {
            if (k % 2 != 0)
                cosine << Place{maximum, k * half, half};
            else
                cosine << Place{minimum, k * half, 0} << Place{root, k * half, 0};
            sine << Place{root, k * half, 0}
                 << Place{k % 2 == 0 ? maximum : minimum, (k + 0.5) * half, k % 2 == 0 ? half / 2 : -half / 2};
        }
        kindRow(angles, "", "y=arccos(cos(x))", w, kinds, cosine);
        kindRow(angles, "", "y=arcsin(sin(x))", w, kinds, sine);
        const QVector<double> view{-3, 3, -0.6 * half, 1.2 * half};
        QTest::newRow(qPrintable("y=arcsin(x^2-1)" + unitName(angles)))
            << angles << QStringLiteral("y=arcsin(x^2-1)") << view
            << Places{{minimum, 0, -half / 2}, {root, -1, 0}, {root, 1, 0}} << kinds;
        QTest::newRow(qPrintable("y=arccos(1-x^2)" + unitName(angles)))
            << angles << QStringLiteral("y=arccos(1-x^2)") << view << Places{{minimum, 0, 0}, {root, 0, 0}} << kinds;
        // Next to a whole turn the inner cosine (or sine at a quarter turn)
        // is exactly 1 or -1 in double over a stretch of rounding (6.7e-7
        // wide each side of 1600 in gradians, twice that for cos(x/2)),
        // where the values are flat at the extreme: the corner is stated in
        // its middle, in the default view and in views one wide about it.
        if (angles != UvoRadians)
            kindRow(angles, "flat about 0: ", "y=arccos(cos(x))", 10, kinds, {{minimum, 0, 0}, {root, 0, 0}});
        auto zoomed = [&](const QString &text, double x, double y, const Places &at) {
            QTest::newRow(qPrintable(text + QStringLiteral(", one wide about %1").arg(x) + unitName(angles)))
                << angles << text << QVector<double>{x - 0.5, x + 0.5, y - 1.0, y + 0.5} << at << kinds;
        };
        zoomed("y=arccos(cos(x))", 8 * half, 0, {{minimum, 8 * half, 0}, {root, 8 * half, 0}});
        zoomed("y=arccos(cos(x))", 3 * half, half, {{maximum, 3 * half, half}});
        zoomed("y=arcsin(cos(x))", 2 * half, half / 2, {{maximum, 2 * half, half / 2}});
        zoomed("y=arcsin(cos(x))", -7 * half, -half / 2, {{minimum, -7 * half, -half / 2}});
        zoomed("y=arccos(sin(2x))", -half / 4, half, {{maximum, -half / 4, half}});
        zoomed("y=arcsin(cos(x/2))", -12 * half, half / 2, {{maximum, -12 * half, half / 2}});
        zoomed("y=arccos(cos(x/2))", 2 * half, half, {{maximum, 2 * half, half}});
        // Narrower views in radians, where the stretch is wider against the
        // step: 0.02 about pi/2 for cos(2x), 0.2 about 14 pi.
        if (angles == UvoRadians) {
            QTest::newRow("y=arccos(cos(2x)), 0.02 wide about pi/2, radians")
                << angles << QStringLiteral("y=arccos(cos(2x))")
                << QVector<double>{half / 2 - 0.01, half / 2 + 0.01, 2.6, 3.7} << Places{{maximum, half / 2, half}}
                << kinds;
            QTest::newRow("y=arccos(cos(x)), 0.2 wide about 14 pi, radians")
                << angles << QStringLiteral("y=arccos(cos(x))")
                << QVector<double>{14 * half - 0.03, 14 * half + 0.17, -0.5, 0.7}
                << Places{{minimum, 14 * half, 0}, {root, 14 * half, 0}} << kinds;
        }
    }
}

void TestPointsOfInterest::turningPointsOfInverseTrig()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-7, 1e-6);
}

// In radians the corner of arccos(cos(2x+pi)) at -3pi/2 lies in a band of
// rounding some 4e-8 wide, in a view 2e-6 wide, which on some plots also
// holds -4.712389, 2e-8 off the corner: the corner and its root stand in
// the band's middle, on the corner, whatever the plot's width.
void TestPointsOfInterest::cornerAtItsPlaceInAZoom_data()
{
    QTest::addColumn<int>("width");
    for (const int width : {400, 500, 600, 800, 900})
        QTest::newRow(qPrintable(QStringLiteral("plot %1 wide").arg(width))) << width;
}

void TestPointsOfInterest::cornerAtItsPlaceInAZoom()
{
    QFETCH(int, width);
    ViewPlane plane(UvoRadians);
    plane.setView(-4.712389980385, -4.712387980385, -0.00000041, 0.00000241);
    plane.rect = QRect(QPoint(0, 0), QPoint(width, 640));
    const UvoFunction5 f = plotted(&plane, QStringLiteral("y=arccos(cos(2x+pi))"));
    QVERIFY(f.compiled);
    const double corner = -1.5 * M_PI, pixel = 2e-6 / width;
    compareKinds(f, {UvoPoiType::LocalMinimum, UvoPoiType::LocalMaximum, UvoPoiType::XIntercept}, -4.71238996,
                 -4.71238800, {{UvoPoiType::LocalMinimum, corner, 0}, {UvoPoiType::XIntercept, corner, 0}},
                 pixel / 10, 1e-9);
}

// Where the values are level within their rounding over a stretch (a
// multiple root or a flat extreme of a polynomial written out, whose terms
// cancel there; a corner of arccos(cos x) at a whole turn, where the
// cosine is exactly 1 in double), the point is stated once, at the number
// a teacher means in the stretch: the root or turn itself where that is a
// short decimal, which the written out form and the factored one state
// alike; in radians, where a whole turn is no short decimal, the middle
// of the stretch, to a double's last digits.
void TestPointsOfInterest::flatPlacesAtTheirNumber_data()
{
    viewColumns();
    const int root = UvoPoiType::XIntercept, level = UvoPoiType::HorizontalInflection,
              minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum;
    const QVector<double> standard{-10, 10, -10, 10};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const char *name, const QString &text, const QVector<double> &view, const Places &at) {
            QTest::newRow(qPrintable(QString(name) + ": " + text + unitName(angles))) << angles << text << view << at;
        };
        row("triple root", "y=x^3-6x^2+12x-8", standard, {{root, 2, 0}, {level, 2, 0}});
        row("triple root and a simple one", "y=x^4+5x^3+6x^2-4x-8", standard, {{root, -2, 0}, {level, -2, 0}, {root, 1, 0}});
        row("triple root of a quintic", "y=x^5+9x^4+23x^3-9x^2-108x-108", standard,
            {{root, -3, 0}, {level, -3, 0}, {root, -2, 0}, {root, 2, 0}});
        row("fivefold decimal root", "y=x^5-15.5x^4+96.1x^3-297.91x^2+461.7605x-286.29151", standard,
            {{root, 3.1, 0}, {level, 3.1, 0}});
        row("flat minimum", "y=x^4-8x^3+24x^2-32x+15", standard, {{root, 1, 0}, {minimum, 2, -1}, {root, 3, 0}});
        row("fourfold root", "y=x^4-8x^3+24x^2-32x+16", standard, {{minimum, 2, 0}, {root, 2, 0}});
        row("fourfold root, larger terms", "y=x^4+20x^3+150x^2+500x+625", standard, {{minimum, -5, 0}, {root, -5, 0}});
        row("double decimal root", "y=x^3-4.2x^2+1.56x+6.76", standard, {{root, -1, 0}, {minimum, 2.6, 0}, {root, 2.6, 0}});
        row("double root, view 0.02 wide", "y=0.5x^5+2.45x^4-2.19x^3-25.442x^2-29.8844x+3.2448", {-2.61, -2.59, -10, 10},
            {{minimum, -2.6, 0}, {root, -2.6, 0}});
        const double half = M_PI * perRadian(angles);
        Places corners{{minimum, 0, 0}, {root, 0, 0}};
        for (const int k : {-1, 1})
            corners << Place{maximum, k * half, half} << Place{minimum, 2 * k * half, 0} << Place{root, 2 * k * half, 0};
        const double w = 2.2 * half;
        row("corners at whole turns", "y=arccos(cos(x))", {-w, w, -0.5 * half, 1.5 * half}, corners);
        // Zoomed onto a double root, the top's value is the rounding's
        // alone, a millionth of the values a step beside it: it touches
        // the axis there. (A smooth top, found within 3e-10 of its number.)
        row("double root, view 0.21 wide, zoomed 1e5 on y", "y=x^3+6.221x^2+9.67521025x", {-3.283, -3.0705, -1.125e-5, 1.125e-5},
            {{maximum, -3.1105, 0}, {root, -3.1105, 0}});
    }
}

void TestPointsOfInterest::flatPlacesAtTheirNumber()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const QVector<int> flatKinds{UvoPoiType::XIntercept, UvoPoiType::LocalMinimum, UvoPoiType::LocalMaximum,
                                 UvoPoiType::HorizontalInflection, UvoPoiType::Inflection};
    // A whole turn in radians is no double: the stretch's middle stands for
    // it, found to a 65536th of the stretch. A simple root lies within its
    // last digits, and its value within the rounding of the terms.
    const double within = angles == UvoRadians && text.contains("arccos") ? 1e-12
                          : QByteArray(QTest::currentDataTag()).contains("zoomed")   ? 1e-9
                                                                                     : 1e-13;
    for (const Place &e : expected) {
        int stated = 0;
        for (const UvoPointOfInterest &p : f.pointsOfInterest) {
            if (!flatKinds.contains(p.type) || std::fabs(p.px - e.x) > 1e-3 * (view[1] - view[0]))
                continue;
            if (p.type != e.type)
                continue;
            ++stated;
            QVERIFY2(std::fabs(p.px - e.x) <= within * std::max(1.0, std::fabs(e.x))
                         && std::fabs(p.py - e.y) <= 1e-12 * std::max(1.0, std::fabs(e.y)) + (p.type == e.type && p.type == UvoPoiType::XIntercept ? 1e-13 : 0.0),
                     qPrintable(text + " at " + QString::number(e.x, 'g', 17) + ": " + dump(f)));
        }
        QVERIFY2(stated == 1, qPrintable(QString("%1 of kind %2 near %3: %4").arg(stated).arg(e.type).arg(e.x).arg(dump(f))));
    }
}

// A curve level in its doubles has no turning point, whatever its last
// digits do: e^(x+1)/e^(x+2) is e^(-1) to the last digit or two across a
// view 2000 wide, one of them above it at -679.74.
void TestPointsOfInterest::noTurnOnALevelCurve_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable("y=(e^(x+1))/(e^(x+2))" + unitName(angles))) << angles << QStringLiteral("y=(e^(x+1))/(e^(x+2))");
}

void TestPointsOfInterest::noTurnOnALevelCurve()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    ViewPlane plane(angles);
    plane.setView(-1125, 1125, -11.25, 11.25);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        QVERIFY2(p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum, qPrintable(dump(f)));
}

void TestPointsOfInterest::domainEndsBetweenSamplesOfBothSigns_data()
{
    // In a wide view the samples beside an end of the values lie far out on
    // both sides of 0, more numbers apart than the largest integer holds:
    // the end is still closed in on to neighbouring numbers.
    kindColumns();
    const int pole = UvoPoiType::VerticalAsymptote, root = UvoPoiType::XIntercept, start = UvoPoiType::YIntercept;
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        QTest::newRow(qPrintable("y=ln(x)+2" + unitName(angles)))
            << angles << QStringLiteral("y=ln(x)+2") << QVector<double>{-8000, 12000, 7, 13}
            << Places{{pole, 0, 0}} << QVector<int>{pole};
        QTest::newRow(qPrintable("y=ln(x-1)" + unitName(angles)))
            << angles << QStringLiteral("y=ln(x-1)") << QVector<double>{-160000, 40000, -10, 10}
            << Places{{pole, 1, 0}, {root, 2, 0}} << QVector<int>{pole, root};
        // Ends that are roots, closed in on from samples far out on both
        // sides of 0.
        QTest::newRow(qPrintable("y=sqrt(x)" + unitName(angles)))
            << angles << QStringLiteral("y=sqrt(x)") << QVector<double>{-8000, 12000, -10, 10}
            << Places{{root, 0, 0}} << QVector<int>{pole, root};
        QTest::newRow(qPrintable("y=sqrt(x-1)" + unitName(angles)))
            << angles << QStringLiteral("y=sqrt(x-1)") << QVector<double>{-160000, 40000, -10, 10}
            << Places{{root, 1, 0}} << QVector<int>{pole, root};
        // Its values leave the doubles on both sides: no pole there.
        QTest::newRow(qPrintable("y=e^(x^2-x)" + unitName(angles)))
            << angles << QStringLiteral("y=e^(x^2-x)") << QVector<double>{-10000, 10000, -10000, 10000}
            << Places{{start, 0, 1}} << QVector<int>{pole, root, start};
    }
}

void TestPointsOfInterest::domainEndsBetweenSamplesOfBothSigns()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-9, 1e-6);
}

// One rule places every flat place, in every view where it and the curve
// leaving it can be seen: a horizontal inflection of an odd power, a flat
// extreme and a multiple root, typed as written or written out, off the
// view's centre or zoomed onto, at any level. Every point of those kinds
// in the view is one of the places, each at its own number, and a view
// inside a level stretch lists the one place the stretch stands for.
void TestPointsOfInterest::flatPlacesInEveryView_data()
{
    kindColumns();
    const int root = UvoPoiType::XIntercept, level = UvoPoiType::HorizontalInflection,
              minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum;
    const QVector<int> kinds{root, level, minimum, maximum, UvoPoiType::Inflection};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const QString &text, const QVector<double> &view, const Places &at) {
            QTest::newRow(qPrintable(text + QStringLiteral(" on %1..%2").arg(view[0]).arg(view[1]) + unitName(angles)))
                << angles << text << view << at << kinds;
        };
        row("y=(x-1)^5+0.5", {-2, 2, -2, 2}, {{root, 1 - std::pow(0.5, 0.2), 0}, {level, 1, 0.5}});
        row("y=(x-1)^5-1", {0, 2, -2, 0}, {{level, 1, -1}, {root, 2, 0}});
        row("y=(x-2)^7+1", {-10, 10, -10, 10}, {{root, 1, 0}, {level, 2, 1}});
        // Its simple root, halved down on the closed form.
        double a = -1.5, b = -1.0;
        for (int n = 0; n < 60; ++n)
            ((std::pow((a + b) / 2 + 2, 5) * ((a + b) / 2 - 3) + 2 > 0) ? a : b) = (a + b) / 2;
        row("y=(x+2)^5*(x-3)+2", {-2.7, -0.7, 1, 3}, {{level, -2, 2}, {root, a, 0}});
        // (Its inflection at 4.2 is held by inflectionsInZooms.)
        row("y=x^5-17x^4+114x^3-378x^2+621x-406", {2.3, 4.1, -2, 0}, {{maximum, 3, -1}});
        row("y=0.5x^6+3.875x^5+8.75x^4-5x^3-50x^2-74x-35.5", {-3.5, -1.5, -5, 5}, {{level, -2, 0.5}});
        row("y=x^4-20x^3+150x^2-500x+625", {4.9999, 5.0001, -1, 1}, {{root, 5, 0}, {minimum, 5, 0}});
        row("y=x^5-10x^4+40x^3-80x^2+80x-32", {-8, 12, -1, 1}, {{root, 2, 0}, {level, 2, 0}});
        // Level bends of odd powers written out, whose bend the rounding
        // turns anywhere within a few hundredths of them, inside the
        // stretch where the values are level or beside it.
        row("y=x^7+7x^6+21x^5+35x^4+35x^3+21x^2+7x-2", {-4.5, 4.5, -4.5, 4.5},
            {{level, -1, -3}, {root, -1 + std::pow(3.0, 1.0 / 7), 0}});
        row("y=x^5+5x^4+10x^3+10x^2+5x+0.5", {-1.7, 0.3, -1.5, 0.5},
            {{level, -1, -0.5}, {root, -1 + std::pow(0.5, 0.2), 0}});
        // Powers of high degree: touching 0 at 0, where the values run
        // below the smallest normal numbers; level at 0.5 within their
        // rounding over a stretch whose values grow 3^10 roundings off a
        // stretch's width out; written out, level over a stretch that holds
        // 2.2 and 2.3; deep inside the stretch, in a view 2e-6 wide.
        row("y=x^8", {-10, 10, -10, 10}, {{root, 0, 0}, {minimum, 0, 0}});
        row("y=-x^8", {-10, 10, -10, 10}, {{root, 0, 0}, {maximum, 0, 0}});
        row("y=x^14", {-10, 10, -10, 10}, {{root, 0, 0}, {minimum, 0, 0}});
        row("y=(x-0.5)^10+0.5", {-2.5, 7.5, -6.5, 3.5}, {{minimum, 0.5, 0.5}});
        row("y=-x^8+18x^7-141.75x^6+637.875x^5-1794.0234375x^4+3229.2421875x^3-3632.8974609375x^2"
            "+2335.43408203125x-658.3408355712890625",
            {-10, 10, -10, 10}, {{maximum, 2.25, -1.5}});
        row("y=x^5+30x^4+360x^3+2160x^2+6480x+7776", {-6.000001, -5.999999, -1, 1}, {{root, -6, 0}, {level, -6, 0}});
    }
}

void TestPointsOfInterest::flatPlacesInEveryView()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-9, 1e-9);
}

// A plain turn in a view a few ten-thousandths wide or narrower: over the
// view its values leave their level by less than a 1e-11th of their size
// (2-x^2 on +-1e-4 is 2 within 1e-8), far more than their rounding, and
// the curve draws an arc across the page. The turn is listed, once, where
// the unit matters (cos, sin) and where it does not; a flat place written
// out, level within its rounding over the whole view, lists no rounding.
void TestPointsOfInterest::smoothTurnsInNarrowViews_data()
{
    kindColumns();
    const int minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum;
    const QVector<int> kinds{minimum, maximum, UvoPoiType::HorizontalInflection, UvoPoiType::Inflection};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const QString &text, const QVector<double> &view, const Places &at) {
            QTest::newRow(qPrintable(text + QStringLiteral(" on %1 wide").arg(view[1] - view[0]) + unitName(angles)))
                << angles << text << view << at << kinds;
        };
        for (const double w : {1e-4, 1e-5, 1e-6}) {
            row("y=-x^2+2", {-w, w, 2 - w * w, 2 + 0.1 * w * w}, {{maximum, 0, 2}});
            row("y=x^2+2", {-w, w, 2 - 0.1 * w * w, 2 + w * w}, {{minimum, 0, 2}});
            row("y=-(x+2.5)^2+2", {-2.5 - w, -2.5 + w, 2 - w * w, 2 + 0.1 * w * w}, {{maximum, -2.5, 2}});
        }
        row("y=2x^4+16.4x^3+8.72x^2-146.64x-241.36", {-2.60016, -2.59996, 1.999999, 2.00001}, {{maximum, -2.6, 2}});
        const double quarter = angles == UvoDegrees ? 90 : angles == UvoGradians ? 100 : M_PI / 2;
        const double w = 1e-4, drop = std::pow(w * (M_PI / 2) / quarter, 2) / 2;
        row("y=cos(x)", {-w, w, 1 - drop, 1 + 0.1 * drop}, {{maximum, 0, 1}});
        row("y=sin(x)", {quarter - w, quarter + w, 1 - drop, 1 + 0.1 * drop}, {{maximum, quarter, 1}});
        // (x-2)^4-1 written out is -1 within the rounding of its terms over
        // the view: no turn of that rounding.
        row("y=x^4-8x^3+24x^2-32x+15", {1.9999, 2.0001, -1.0000001, -0.9999999}, {});
    }
}

void TestPointsOfInterest::smoothTurnsInNarrowViews()
{
    QFETCH(QVector<int>, kinds);
    compareInView(kinds, 0.01, 1e-2, 1e-9);
}

// Flat places written out whose rounding hides them from the searches on
// a page of their own size: an extreme the slope took the wrong way about,
// a turn inside its level stretch, a bend whose terms cancel to exactly 0,
// a level bend or a touching root in a view zoomed onto it.
void TestPointsOfInterest::flatPlacesOnTheirPages_data()
{
    viewColumns();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<int>>("kinds");
    const int root = UvoPoiType::XIntercept, level = UvoPoiType::HorizontalInflection,
              minimum = UvoPoiType::LocalMinimum, maximum = UvoPoiType::LocalMaximum;
    const QVector<int> all{root, level, minimum, maximum, UvoPoiType::Inflection};
    auto row = [&](const char *name, int angles, const QString &text, const QVector<double> &view, QSize size,
                   const Places &at, const QVector<int> &kinds) {
        QTest::newRow(name) << angles << text << view << at << size << kinds;
    };
    row("(x-5)^6+0.5, the slope's way lost", UvoRadians, "y=x^6-30x^5+375x^4-2500x^3+9375x^2-18750x+15625.5",
        {1.1, 7.1, -1, 5}, QSize(600, 600), {{minimum, 5, 0.5}}, all);
    row("(x+0.75)^6-2, one side on the level", UvoGradians,
        "y=x^6+4.5x^5+8.4375x^4+8.4375x^3+4.74609375x^2+1.423828125x-1.822021484375", {-2.175, -0.05, -3.625, -1.5},
        QSize(900, 640), {{minimum, -0.75, -2}, {root, -0.75 - std::pow(2.0, 1.0 / 6), 0}}, all);
    row("-0.5(x+2.6)^4, a turn inside its stretch", UvoRadians, "y=-0.5x^4-5.2x^3-20.28x^2-35.152x-22.8488",
        {-3.1625, -2.1, -0.66875, 0.56875}, QSize(900, 640), {{maximum, -2.6, 0}, {root, -2.6, 0}}, all);
    row("(x-1.2)^4, a turn inside its stretch", UvoGradians, "y=x^4-4.8x^3+8.64x^2-6.912x+2.0736",
        {0.7, 1.7625, -1.6875, 10.6875}, QSize(800, 500), {{minimum, 1.2, 0}, {root, 1.2, 0}}, all);
    row("-0.5(x-1.2)^5, terms that cancel to 0", UvoDegrees, "y=-0.5x^5+3x^4-7.2x^3+8.64x^2-5.184x+1.24416",
        {-11.25, 11.25, -11.25, 11.25}, QSize(900, 640), {{root, 1.2, 0}, {level, 1.2, 0}}, all);
    row("-0.5(x+1.5)^4 zoomed, a touching root", UvoRadians, "y=-0.5x^4-3x^3-6.75x^2-6.75x-2.53125",
        {-1.5725, -1.36, -0.001125, 0.001125}, QSize(600, 600), {{root, -1.5, 0}, {maximum, -1.5, 0}},
        {root, minimum, maximum});
    row("a double root of a cubic zoomed", UvoDegrees, "y=x^3+0.221x^2-27.65078975x-58.0512615",
        {-3.1105725, -3.11036, -1.6875e-06, 1.06875e-05}, QSize(500, 700), {{root, -3.1105, 0}, {maximum, -3.1105, 0}},
        {root, minimum, maximum});
    row("(x+1.5)^6 written out, its sides the rounding", UvoGradians,
        "y=x^6+9x^5+33.75x^4+67.5x^3+75.9375x^2+45.5625x+11.390625", {-3.375, 3.375, -3.375, 3.375}, QSize(800, 500),
        {{root, -1.5, 0}, {minimum, -1.5, 0}}, {root, minimum, maximum});
    row("(x-5)^7 written out, a view deep in its stretch", UvoGradians,
        "y=x^7-35x^6+525x^5-4375x^4+21875x^3-65625x^2+109375x-78125", {4.9999, 5.0001125, -1.625, 0.625},
        QSize(600, 600), {{root, 5, 0}, {level, 5, 0}}, all);
    row("-0.5(x-2)^6(x-2.25)+1.5, the nearest turn the next", UvoGradians,
        "y=-0.5x^7+7.125x^6-43.5x^5+147.5x^4-300x^3+366x^2-248x+73.5", {1, 3.125, 0.5, 2.625}, QSize(900, 640),
        {{minimum, 2, 1.5}}, {minimum});
    row("a level bend of a quartic zoomed", UvoGradians, "y=-0.5x^4+5.5x^3-21x^2+34x-18",
        {1.994, 2.014, 1.999999, 2.00001}, QSize(600, 600), {{level, 2, 2}}, all);
    row("(x+1)^3 zoomed", UvoRadians, "y=0.5x^3+1.5x^2+1.5x-0.0776", {-1.006, -0.986, -0.577601, -0.57759},
        QSize(800, 500), {{level, -1, -0.5776}}, all);
    // A level bend of a cubed factor written out, on the default view: the
    // search on the bend ends 8e-6 beside it, just outside the stretch where
    // the values are level within their rounding (7e-6 each side), and the
    // levelest place on a step of a 32nd of its bracket leans 5e-5 off it;
    // a plain inflection was stated beside the level bend.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        row(qPrintable("0.5(x-0.5)^3(x+2) written out" + unitName(angles)), angles,
            "y=0.5x^4+0.25x^3-1.125x^2+0.6875x-0.125", {-11.25, 11.25, -11.25, 11.25}, QSize(900, 640),
            {{root, -2, 0}, {root, 0.5, 0}, {level, 0.5, 0}}, {root, level});
    }
    // A step narrower than a pixel with values beyond it on both sides is
    // drawn as a turn and stated as one, on the number the step holds; a
    // wider one is drawn as a step and is none.
    const QVector<int> turns{minimum, maximum};
    row("the lowest step of gint(0.001x^2) within a pixel", UvoDegrees, "y=gint(0.001x^2)",
        {-7200, 64800, -420000, 4620000}, QSize(800, 500), {{minimum, 0, 0}}, turns);
    row("the top step of -gint(0.01x^2) within a pixel", UvoGradians, "y=-gint(0.01x^2)",
        {-6000, 14000, -2550000, 590000}, QSize(900, 640), {{maximum, 0, 0}}, turns);
    row("a step of 4-gint(0.001(x-3000)^2) off the origin", UvoRadians, "y=4-gint(0.001(x-3000)^2)",
        {-20000, 40000, -1000000, 100000}, QSize(800, 500), {{maximum, 3000, 4}}, turns);
    row("the lowest step of gint(0.001x^2) 1.6 pixels wide, its risers too low to see", UvoDegrees, "y=gint(0.001x^2)",
        {-2000, 18000, -33000, 357000}, QSize(500, 700), {{minimum, 0, 0}}, turns);
    row("the step of gint(x)*x, its values running down to its end at 0", UvoDegrees, "y=gint(x)*x",
        {-9984, 10016, -1, 1}, QSize(600, 600), {{minimum, 0.5, 0}}, turns);
    row("the lowest step of gint(0.001x^2) 50 pixels wide", UvoDegrees, "y=gint(0.001x^2)", {-500, 500, -10, 300},
        QSize(800, 500), {}, turns);
    // A top of gint(5cos x) is 5 at whole turns alone, 4 on the step about
    // it; the step's edges round within a whole step, and no stretch level
    // within that is a flat place.
    row("the tops of gint(5cos(x)) in a view 72000 wide", UvoDegrees, "y=gint(5cos(x))", {-21600, 50400, -6, 3},
        QSize(600, 600), {}, turns);
    row("the steps of gint(sin(x)), four waves to a pixel", UvoRadians, "y=gint(sin(x))", {-5000, 5000, -2, 2},
        QSize(800, 500), {}, turns);
    row("the top of gint(1-0.001(x-0.3)^2), 1 alone above a step of 0", UvoDegrees, "y=gint(1-0.001(x-0.3)^2)",
        {-7200, 64800, -4620000, 420000}, QSize(800, 500), {}, turns);
}

void TestPointsOfInterest::flatPlacesOnTheirPages()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QSize, size);
    QFETCH(QVector<int>, kinds);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    compareKinds(f, kinds, view[0], view[1], expected, 1e-9 * (view[1] - view[0]), 1e-9);
}

// The level bend of a cubic in views a fifth, a fiftieth and a five-hundredth
// of a unit wide about it, typed factored and written out, on the page's
// own height: as high as the curve leaves its level over the view (its
// bend from edge to edge) and a unit high (level to the pixel). The bend on
// the walk's step is lost in the rounding over most of such a view, or all
// of it, and its change of sign on any finer step; the curve leaves its
// level visibly, and the one point stated is the level bend.
void TestPointsOfInterest::levelBendsWhateverTheViewHeight_data()
{
    viewColumns();
    QTest::addColumn<QSize>("size");
    struct Cubic
    {
        const char *name;
        const char *text;
        double a, h, k; // a(x-h)^3+k
    };
    const Cubic cubics[] = {
        {"-(x-0.5)^3-4", "y=-(x-0.5)^3-4", -1, 0.5, -4},
        {"-(x-0.5)^3-4 written out", "y=-x^3+1.5x^2-0.75x-3.875", -1, 0.5, -4},
        {"-0.5(x+3)^3+1", "y=-(0.5*(x+3)^3)+1", -0.5, -3, 1},
        {"-0.5(x+1)^3+2 written out", "y=-0.5x^3-1.5x^2-1.5x+1.5", -0.5, -1, 2},
    };
    const int units[] = {UvoDegrees, UvoRadians, UvoGradians};
    const QSize sizes[] = {QSize(500, 700), QSize(800, 500), QSize(600, 600)};
    int row = 0;
    for (const Cubic &c : cubics)
        for (const double half : {0.1, 0.01, 0.001})
            for (const bool zoomed : {true, false}) {
                const double rise = zoomed ? std::fabs(c.a) * half * half * half : 1.0;
                const QVector<double> view{c.h - half, c.h + half, c.k - rise, c.k + rise};
                const QString name = QString("%1 on %2, %3").arg(c.name).arg(2 * half).arg(zoomed ? "its bend's height" : "a unit high");
                QTest::newRow(qPrintable(name)) << units[row % 3] << QString(c.text) << view
                                                << Places{{UvoPoiType::HorizontalInflection, c.h, c.k}}
                                                << sizes[row % 3];
                ++row;
            }
}

void TestPointsOfInterest::levelBendsWhateverTheViewHeight()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QSize, size);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const QVector<int> all{UvoPoiType::XIntercept, UvoPoiType::HorizontalInflection, UvoPoiType::Inflection,
                           UvoPoiType::LocalMinimum, UvoPoiType::LocalMaximum};
    compareKinds(f, all, view[0], view[1], expected, 1e-9, 1e-12);
}

// k(x-a)^11 (x-b)+c typed as a product has a smooth extreme at b+(a-b)/12
// and a level bend at a, on a curve level to the pixel between them (its
// extreme a few billionths below the bend's level), many pixels apart. The
// bend between them is some 3e-7 against values of 1.5: lost on the walk's
// step against the values' size, with the same bend told on both sides of
// the run, but far beyond their rounding. Both points are stated, each
// with its kind, in every unit.
void TestPointsOfInterest::levelBendsBesideAnExtremeLevelToThePixel_data()
{
    viewColumns();
    QTest::addColumn<QSize>("size");
    struct Product
    {
        const char *text;
        double view[4];
        QSize size;
        Place extreme, bend;
    };
    const Product products[] = {
        {"y=(x-1.25)^11*(x-1)+1.5", {-0.175, 2.075, 0.5, 2.625}, QSize(800, 500),
         {UvoPoiType::LocalMinimum, 1.0 + 0.25 / 12.0, 1.5 - std::pow(0.25 * 11.0 / 12.0, 11) / 48.0},
         {UvoPoiType::HorizontalInflection, 1.25, 1.5}},
        {"y=-((x-2.5)^11*(x-2.25))-0.5", {1.5, 3.5, -1.0, 0.0}, QSize(600, 600),
         {UvoPoiType::LocalMaximum, 2.25 + 0.25 / 12.0, -0.5 + std::pow(0.25 * 11.0 / 12.0, 11) / 48.0},
         {UvoPoiType::HorizontalInflection, 2.5, -0.5}},
    };
    for (const Product &p : products)
        for (const int angles : {UvoDegrees, UvoRadians, UvoGradians})
            QTest::newRow(qPrintable(QString("%1, unit %2").arg(p.text).arg(angles)))
                << angles << QString(p.text) << QVector<double>{p.view[0], p.view[1], p.view[2], p.view[3]}
                << Places{p.extreme, p.bend} << p.size;
}

void TestPointsOfInterest::levelBendsBesideAnExtremeLevelToThePixel()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QSize, size);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const QVector<int> kinds{UvoPoiType::XIntercept, UvoPoiType::HorizontalInflection, UvoPoiType::LocalMinimum,
                             UvoPoiType::LocalMaximum};
    compareKinds(f, kinds, view[0], view[1], expected, 1e-4, 1e-9);
}

// (x-2.5)^11 (x-3)-3 written out: its terms of some 1e6 round by 1e-8 and
// more, as deep as its least value 7.8e-6 below -3 at 2.9583 falls over
// 0.1 and its level bend at 2.5 rises over 0.2, and the searches end on
// the swings of that rounding a dozen times about each. One least value
// and one level bend are listed, in the band about each, in every view.
void TestPointsOfInterest::oneTurnAndOneBendInABandOfRounding_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minima");
    QTest::addColumn<int>("bends");
    const struct
    {
        double view[4];
        QSize size;
        int minima, bends;
    } views[] = {
        {{2.1, 4.1, -4.4, -2.4}, QSize(500, 700), 1, 1},
        {{2.0, 3.0, -3.5, -2.5}, QSize(500, 700), 1, 1},
        {{2.9, 3.0, -3.05, -2.95}, QSize(600, 600), 1, 0},
        {{2.4, 2.6, -3.1, -2.9}, QSize(600, 600), 0, 1},
        {{-10, 10, -10, 10}, QSize(600, 600), 1, 1},
    };
    for (const auto &v : views)
        for (const int angles : {UvoDegrees, UvoRadians, UvoGradians})
            QTest::newRow(qPrintable(QString("x %1 .. %2, unit %3").arg(v.view[0]).arg(v.view[1]).arg(angles)))
                << angles << QVector<double>{v.view[0], v.view[1], v.view[2], v.view[3]} << v.size << v.minima
                << v.bends;
}

void TestPointsOfInterest::oneTurnAndOneBendInABandOfRounding()
{
    QFETCH(int, angles);
    QFETCH(QVector<double>, view);
    QFETCH(QSize, size);
    QFETCH(int, minima);
    QFETCH(int, bends);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, "y=x^12-30.5x^11+426.25x^10-3609.375x^9+20625x^8-83789.0625x^7+248144.53125x^6-"
                                           "539794.921875x^5+856018.06640625x^4-965118.408203125x^3+734329.2236328125x^2-"
                                           "338554.38232421875x+71522.57373046875");
    QVERIFY(f.compiled);
    int foundMinima = 0, foundBends = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.px < view[0] || p.px > view[1])
            continue;
        if (p.type == UvoPoiType::LocalMinimum) {
            ++foundMinima;
            QVERIFY2(std::fabs(p.px - 35.5 / 12.0) <= 0.02 && std::fabs(p.py + 3.0) <= 1e-5, qPrintable(dump(f)));
        } else if (p.type == UvoPoiType::HorizontalInflection) {
            ++foundBends;
            QVERIFY2(std::fabs(p.px - 2.5) <= 0.05 && std::fabs(p.py + 3.0) <= 1e-7, qPrintable(dump(f)));
        } else {
            QVERIFY2(p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::Inflection, qPrintable(dump(f)));
        }
    }
    QVERIFY2(foundMinima == minima && foundBends == bends, qPrintable(dump(f)));
}

// Beside the level bend of (x+1.5)^5 written out, level within its
// rounding from -1.5044 to -1.4956, the search for turns ended on a swing
// of that rounding: no maximum there, nor the root read off it, only the
// bend and its root.
void TestPointsOfInterest::noTurnBesideALevelBend_data()
{
    QTest::addColumn<int>("angles");
    for (const int angles : {UvoDegrees, UvoRadians, UvoGradians})
        QTest::newRow(qPrintable(unitName(angles))) << angles;
}

void TestPointsOfInterest::noTurnBesideALevelBend()
{
    QFETCH(int, angles);
    ViewPlane plane(angles);
    plane.rect = QRect(0, 0, 900, 640);
    plane.setView(-12.75, 9.75, -11.25, 11.25);
    const UvoFunction5 f = plotted(&plane, "y=x^5+7.5x^4+22.5x^3+33.75x^2+25.3125x+7.59375");
    QVERIFY(f.compiled);
    int bends = 0, roots = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        QVERIFY2(p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum, qPrintable(dump(f)));
        if (p.type == UvoPoiType::HorizontalInflection)
            bends += p.px == -1.5 ? 1 : 100;
        if (p.type == UvoPoiType::XIntercept)
            roots += p.px == -1.5 ? 1 : 100;
    }
    QVERIFY2(bends == 1 && roots == 1, qPrintable(dump(f)));
}

// A simple root of a power of degree 11 or 12 written out, beside its
// level stretch, lies on a slope whose values are 0 within the rounding of
// terms of 1e5 to 1e9 over a band thousandths wide: its label is the
// number a teacher means in the band, and shows no digit the band does not
// fix (the search ends anywhere in it: -2.5000005 read -2.500001). Where
// the halving ends on a swing of that rounding, the slope still tells the
// root, far closer than the band's bound: (x-5)^12-3 written out is 0
// within it from 6.09583 to 6.09591, and its root 6.0958727 reads 6.09587,
// not 6.0959; the band of (x+3)^11 (x-2.25)-2 written out is a tenth of a
// millionth wide, and its root was lost.
void TestPointsOfInterest::rootsReadInTheirBandOfRounding_data()
{
    viewColumns();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("within");
    struct Root
    {
        const char *name, *text;
        double view[4];
        QSize size;
        double root, within;
    };
    const char *twelfth = "y=x^12-60x^11+1650x^10-27500x^9+309375x^8-2475000x^7+14437500x^6-61875000x^5+193359375x^4-"
                          "429687500x^3+644531250x^2-585937500x+244140622";
    const Root roots[] = {
        {"-(x+2)^11 (x+2.5)",
         "y=-x^12-24.5x^11-275x^10-1870x^9-8580x^8-27984x^7-66528x^6-116160x^5-147840x^4-133760x^3-81664x^2-30208x-"
         "5120",
         {-11.25, 11.25, -11.25, 11.25}, QSize(800, 500), -2.5, 1e-12},
        {"-(x-5)^11 (x-2.25)+0.5",
         "y=-x^12+57.25x^11-1498.75x^10+23718.75x^9-252656.25x^8+1907812.5x^7-10467187.5x^6+42023437.5x^5-122460937."
         "5x^4+252441406.25x^3-349121093.75x^2+290527343.75x-109863280.75",
         {-11.25, 11.25, -11.25, 11.25}, QSize(600, 600), 5.836, 1e-12},
        {"(x-5)^10 (x+2.5)-0.5",
         "y=x^11-47.5x^10+1000x^9-12187.5x^8+93750x^7-459375x^6+1312500x^5-1171875x^4-5859375x^3+24414062.5x^2-"
         "39062500x+24414062",
         {2, 12, -3, 7}, QSize(800, 500), 5.75548, 1e-12},
        {"(x-5)^12-3 beside its least value", twelfth, {4.4, 6.4, -3.75, -2.75}, QSize(500, 700), 6.09587, 1e-12},
        {"(x-5)^12-3 in a wider view", twelfth, {2, 8.375, -6.375, 0}, QSize(500, 700), 6.09587, 1e-12},
        {"(x+3)^11 (x-2.25)-2",
         "y=x^12+30.75x^11+420.75x^10+3341.25x^9+16706.25x^8+52123.5x^7+84199.5x^6-36085.5x^5-541282.5x^4-"
         "1353206.25x^3-1786232.25x^2-1284315.75x-398582.75",
         {-5.25, -1, -4.25, 0}, QSize(900, 640), -3.9028839518140536, 1e-7},
    };
    for (const Root &r : roots)
        for (const int angles : {UvoDegrees, UvoRadians, UvoGradians})
            QTest::newRow(qPrintable(QString("%1, unit %2").arg(r.name).arg(angles)))
                << angles << QString(r.text) << QVector<double>{r.view[0], r.view[1], r.view[2], r.view[3]}
                << Places{{UvoPoiType::XIntercept, r.root, 0.0}} << r.size << r.within;
}

void TestPointsOfInterest::rootsReadInTheirBandOfRounding()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QSize, size);
    QFETCH(double, within);
    ViewPlane plane(angles);
    plane.rect = QRect(QPoint(0, 0), size);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    // The root itself, to the last digit of a double where the label's
    // number stands for it, else within the band; the others in view are
    // the function's own and are not held here.
    const Place &e = expected.first();
    bool found = false;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        found = found || (p.type == UvoPoiType::XIntercept && std::fabs(p.px - e.x) <= within && p.py == 0.0);
    QVERIFY2(found, qPrintable(dump(f)));
}

// The lowest steps of gint(2cos(x)), -2 where the cosine is below -1/2, are
// a fifth of a pixel wide in radians on a view 21 250 wide: each is drawn as
// a turn and stated as a least value at an odd multiple of pi, though the
// rounding of a step's edge runs over the whole step.
void TestPointsOfInterest::lowestStepsOfAWaveNarrowerThanAPixel()
{
    ViewPlane plane(UvoRadians);
    plane.rect = QRect(QPoint(0, 0), QSize(600, 600));
    plane.setView(-2000, 19250, -3.6, 3.6);
    const UvoFunction5 f = plotted(&plane, "y=gint(2cos(x))");
    QVERIFY(f.compiled);
    const double pixel = 21250.0 / 600.0;
    int minima = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::LocalMinimum) {
            ++minima;
            QCOMPARE(p.py, -2.0);
            QVERIFY2(std::fabs(std::remainder(p.px - M_PI, 2 * M_PI)) < pixel, qPrintable(dump(f)));
        }
    QVERIFY2(minima >= 30, qPrintable(QString::number(minima)));
}

// In a view a thousand high sin(x) is level to the pixel about its
// inflections on the axis, and its tops lie a step or two beside them: a
// top is no level bend, and every inflection stays.
void TestPointsOfInterest::inflectionsWhereTheCurveIsLevelToThePixel()
{
    ViewPlane plane(UvoRadians);
    plane.rect = QRect(QPoint(0, 0), QSize(800, 500));
    plane.setView(-830, -630, -1000, 100);
    const UvoFunction5 f = plotted(&plane, "y=sin(x)");
    QVERIFY(f.compiled);
    int inflections = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::Inflection) {
            ++inflections;
            QVERIFY2(std::fabs(std::remainder(p.px, M_PI)) < 1e-6, qPrintable(dump(f)));
        }
    // The multiples of pi from -264 pi to -201 pi.
    QCOMPARE(inflections, 64);
}

// Where the bend of a cubic or quartic changes sign in view, the inflection
// is listed in a view zoomed onto it, typed written out or factored: the
// bend on the search's finest step there lies below the rounding of the
// values (the terms of 0.5x^3-4.5x^2+13x-11 are forty times its value 1
// at 3). One inflection in view, at its place within a fifth of a
// thousandth of the view (a tenth of a pixel), as its label's digits need.
void TestPointsOfInterest::inflectionsInZooms_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<QPointF>("place");
    const QVector<QVector<double>> atThree{{-10, 10, -10, 10}, {2, 4, 0, 2}, {2.5, 3.5, 0.5, 1.5}, {2.9, 3.1, 0.9, 1.1},
                                           {2.95, 3.15, 0.98, 1.02}};
    const QVector<QVector<double>> atEightThirds{{-3.7, -1.7, -3, 1}, {-3.2, -2.2, -1.5, 0}, {-2.77, -2.57, -0.9, -0.6}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const char *text, const QVector<double> &view, QPointF place) {
            QTest::newRow(qPrintable(text + QStringLiteral(" on %1..%2").arg(view[0]).arg(view[1]) + unitName(angles)))
                << angles << QString(text) << view << place;
        };
        for (const QVector<double> &view : atThree) {
            row("y=0.5x^3-4.5x^2+13x-11", view, {3, 1});
            row("y=0.5(x-3)^3-0.5(x-3)+1", view, {3, 1});
        }
        for (const QVector<double> &view : atEightThirds) {
            row("y=x^3+8x^2+19x+12", view, {-8.0 / 3, -20.0 / 27});
            row("y=(x+1)(x+3)(x+4)", view, {-8.0 / 3, -20.0 / 27});
        }
        // f'' = (x-3)^2 (20x-84): a flat maximum at 3, an inflection at 4.2.
        row("y=x^5-17x^4+114x^3-378x^2+621x-406", {2.3, 4.3, -2, 0}, {4.2, -2.65888});
        // (x-3.3)^2 (x-3)(x-0.5)(x-2) written out: its bend is lost in the
        // rounding of terms some 2000 over the whole view on the search's
        // step, and on a quarter of a view's step within a pixel of its
        // inflection at 3.2116125; the search ended two pixels left of it.
        row("y=x^5-12.1x^4+55.69x^3-118.995x^2+112.365x-32.67", {3.2, 3.4, -1, 1},
            {3.2116125463639222, 0.0054314283468607});
        // Between a minimum and a maximum a pixel apart in height: written
        // out, its terms some 5000, its bend lies within their rounding on
        // the search's step at every look about the samples' find.
        row("y=0.5x^5-8.4x^4+53.305x^3-158.859x^2+217.998x-103.544", {3.2, 3.4125, 0.9, 1.1125},
            {3.2667542957114154, 0.99977143833});
    }
}

void TestPointsOfInterest::inflectionsInZooms()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QPointF, place);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = view[1] - view[0], height = view[3] - view[2];
    int inflections = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if ((p.type == UvoPoiType::Inflection || p.type == UvoPoiType::HorizontalInflection) && p.px > view[0]
            && p.px < view[1]) {
            ++inflections;
            QVERIFY2(std::fabs(p.px - place.x()) <= 2e-4 * width && std::fabs(p.py - place.y()) <= 2e-4 * std::max(width, height),
                     qPrintable(dump(f)));
        }
    QVERIFY2(inflections == 1, qPrintable(dump(f)));
}

// An extreme has values beyond it on both sides: a middle step of a step
// function, between a lower step and a higher one, is none. The first
// values off its level out on each side are the ones that tell: a step
// narrower than a pixel beside a step whose values run on below it is no
// least value, whatever lies a pixel out.
void TestPointsOfInterest::noExtremeOnAMiddleStep_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double width = 360 * perRadian(angles);
        for (const char *text : {"y=gint(2sin(x))", "y=gint(3cos(x))+x/1000"})
            QTest::newRow(qPrintable(text + unitName(angles))) << angles << QString(text)
                                                               << QVector<double>{-width, width, -10, 10};
        // gint(x-0.25) x is 0 from 0.25 to 1.25, -x left of it (down to
        // -0.25 just left of 0.25) and x right of it: in a view 22 500 wide
        // the step of 0 lies within a pixel, and a look a few units out
        // on the left lands on the values above 0 left of 0.
        QTest::newRow(qPrintable("y=gint(x-0.25)*x in a wide view" + unitName(angles)))
            << angles << QStringLiteral("y=gint(x-0.25)*x") << QVector<double>{-9250, 13250, -16.875, 106.875};
    }
    // A sum of steps: in gradians steps of 0 from -400 to -300 and from 0
    // to 100 lie between -1 and 1, where the steps of both terms meet and
    // the rounding of their edges joins them to the steps beside (in
    // radians its lowest steps, -3, are narrower than the look beside).
    for (const int angles : {int(UvoDegrees), int(UvoGradians)}) {
        const char *sum = "y=gint(2sin(x))+gint(cos(3x))";
        QTest::newRow(qPrintable(sum + unitName(angles) + " on +-360"))
            << angles << QString(sum) << QVector<double>{-360, 360, -10, 10};
    }
}

void TestPointsOfInterest::noExtremeOnAMiddleStep()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    const double width = (view[1] - view[0]) / 2;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type != UvoPoiType::LocalMaximum && p.type != UvoPoiType::LocalMinimum)
            continue;
        // The values beside a stated extreme lie beyond it on both sides.
        const double way = p.type == UvoPoiType::LocalMaximum ? 1.0 : -1.0;
        const double away = width / 500.0;
        QVERIFY2(way * (p.py - f.evaluate(p.px - away, UvoNoValue).y) > 0
                     && way * (p.py - f.evaluate(p.px + away, UvoNoValue).y) > 0,
                 qPrintable(dump(f)));
        // And so do the first values off its level, out on each side.
        for (const double side : {-1.0, 1.0})
            for (int k = 1; k <= 4096; ++k) {
                const double v = f.evaluate(p.px + side * away * k / 4096, UvoNoValue).y;
                if (std::fabs(v - p.py) <= 1e-9 * std::max(1.0, std::fabs(p.py)))
                    continue;
                QVERIFY2(way * (p.py - v) > 0, qPrintable(QStringLiteral("%1 at %2 beside %3 at %4\n")
                                                              .arg(v).arg(p.px + side * away * k / 4096)
                                                              .arg(p.py).arg(p.px) + dump(f)));
                break;
            }
    }
}

// A smooth turning point or inflection is settled to the last decimal of
// its label, in wide views where the view's step is far coarser than that
// decimal (the turn of (x-2)(x^2-1) at -0.21525044 reads -0.2153).
void TestPointsOfInterest::turnsAndInflectionsToTheirLastDecimal_data()
{
    viewColumns();
    const int maximum = UvoPoiType::LocalMaximum, minimum = UvoPoiType::LocalMinimum,
              inflection = UvoPoiType::Inflection;
    const double r3 = std::sqrt(3.0) / 3.0, r7 = std::sqrt(7.0) / 3.0;
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const QString &text, const QVector<double> &view, const Places &at) {
            QTest::newRow(qPrintable(text + QStringLiteral(" on %1..%2").arg(view[0]).arg(view[1]) + unitName(angles)))
                << angles << text << view << at;
        };
        row("y=(x-2)*(x^2-1)", {-562.5, 562.5, -2.25, 2.25}, {{maximum, 2.0 / 3 - r7, 0}, {minimum, 2.0 / 3 + r7, 0}});
        row("y=0.1*((x+4)*(x+3)*(x+2))", {-411, 589, -10, 1}, {{maximum, -3 - r3, 0}, {minimum, -3 + r3, 0}});
        // The maximum 1.7e-8 past a rounding half of its sixth decimal.
        const double r208 = std::sqrt(208.0) / 6.0;
        row("y=0.5*((x+4)*(x-4)*(x+2))", {-487.5, 2887.5, -43.75, 23.75},
            {{maximum, -2.0 / 3 - r208, 0}, {minimum, -2.0 / 3 + r208, 0}});
        // A minimum settled within its reach but short of the turn, where
        // the values 9e-9 out on one side lie below the one found.
        const double r604 = std::sqrt(24.16) / 6.0;
        row("y=0.1*((x-3)*(x-4)*(x-1.2))", {-112.5, 112.5, -1.6875, 10.6875},
            {{maximum, 16.4 / 6 - r604, 0}, {minimum, 16.4 / 6 + r604, 0}});
        // An inflection on a root, which the second difference on the
        // view's step puts 1.8e-6 off it, and one on a plain number.
        row("y=0.2*((x+4)*(x^2-4)*(x-2))", {-152.5, 72.5, -13.5625, 14.5625},
            {{inflection, -2, 0}, {inflection, 1, 0}});
        // Its second look finds the bend on a sixteenth of the step lost in
        // the rounding of values near 31.5: it looks on a quarter.
        const double r1539 = std::sqrt(1539.24) / 24.0;
        row("y=(x+4)*x*(x+0.3)*(x-4)", {-217.5, 457.5, -85.5, 85.5},
            {{inflection, -0.075 - r1539, 0}, {inflection, -0.075 + r1539, 0}});
    }
    // A sharp maximum, whose value falls off by 4e11 times the distance
    // squared in degrees: at a place 1.2e-8 off, whose label is right, the
    // value read 1641403.1751 for 1641403.17517. Its value's digits are
    // held too. At 0.002 in every unit, the value about 0.002/(1 - cos
    // 0.002) with 0.002 taken in the unit.
    QTest::newRow("|x-0.001|/(1-cos x) sharp maximum, degrees")
        << int(UvoDegrees) << QStringLiteral("y=(abs(x-0.001))/(1-cos(x))") << QVector<double>{-16.625, 14.625, -2000, 7000}
        << Places{{maximum, 0.00200000000020308, 1641403.1751725385641}};
    QTest::newRow("|x-0.001|/(1-cos x) sharp maximum, gradians")
        << int(UvoGradians) << QStringLiteral("y=(abs(x-0.001))/(1-cos(x))")
        << QVector<double>{-16.625, 14.625, -2469.1358, 8641.9753} << Places{{maximum, 0.00200000000016449, 2026423.6730134220956}};
    QTest::newRow("|x-0.001|/(1-cos x) sharp maximum, radians")
        << int(UvoRadians) << QStringLiteral("y=(abs(x-0.001))/(1-cos(x))")
        << QVector<double>{-16.625, 14.625, -0.60923, 2.1323} << Places{{maximum, 0.0020000006666676, 500.00016666675555564}};
    // Among poles a turn's values are level within their rounding over
    // some 8e-6, a stretch that holds the rounding half -1117.02265 of the
    // label's last decimal and no shorter number.
    QTest::newRow("1/(sin x sin 2x sin 3x) among poles, gradians")
        << int(UvoGradians) << QStringLiteral("y=1/(sin(x)*sin(2x)*sin(3x))") << QVector<double>{-10000, 10000, -10, 10}
        << Places{{maximum, -1117.02264875721, 0}, {minimum, -1482.97735125859, 0}};
    // The corner of arccos(sin(x/2)) at -1123 pi = -3528.00854998, a flat
    // place level over some 1e-8, holds -3528.00855 at five decimals and
    // again at six: a rounding half of the label's fourth decimal either
    // way (read -3528.0086).
    QTest::newRow("arccos(sin(x/2)) at -1123 pi, radians")
        << int(UvoRadians) << QStringLiteral("y=arccos(sin(x/2))") << QVector<double>{-3600, -3400, -2, 4}
        << Places{{minimum, -1123 * M_PI, 0}};
}

void TestPointsOfInterest::turnsAndInflectionsToTheirLastDecimal()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    for (const Place &e : expected) {
        const UvoPointOfInterest *p = findPoint(f, e.type, QString::number(e.x, 'g', 17), "*", 1e-3);
        QVERIFY2(p, qPrintable(text + ": " + dump(f)));
        // Six decimals, the most of any label of a point, and the turning
        // point label's four.
        for (const double scale : {1e4, 1e6}) {
            QVERIFY2(std::round(p->px * scale) == std::round(e.x * scale),
                     qPrintable(QString::number(p->px, 'g', 12) + " for " + QString::number(e.x, 'g', 12)));
            QVERIFY2(e.y == 0.0 || std::round(p->py * scale) == std::round(e.y * scale),
                     qPrintable(QString::number(p->py, 'g', 17) + " for " + QString::number(e.y, 'g', 17)));
        }
    }
}

// An inflection on a root reads 0: found 1.8e-7 off -2 in a view 1125
// wide, the inflection of 2(x+4)(x^2-4)(x-2) kept its label -2, but its
// value, 64 times that, read 0.000011. Held to six decimals, in views
// where the search ends off it.
void TestPointsOfInterest::inflectionOnARootReadsZero_data()
{
    viewColumns();
    const Places at{{UvoPoiType::Inflection, -2, 0}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        for (const QVector<double> &view :
             {QVector<double>{-112.5, 1012.5, -10, 1}, QVector<double>{-1012.5, 112.5, -10, 1},
              QVector<double>{-20, 1000, -10, 10}})
            QTest::newRow(qPrintable(QStringLiteral("y=2*((x+4)*(x^2-4)*(x-2)) on %1..%2").arg(view[0]).arg(view[1])
                                     + unitName(angles)))
                << angles << QStringLiteral("y=2*((x+4)*(x^2-4)*(x-2))") << view << at;
    }
}

void TestPointsOfInterest::inflectionOnARootReadsZero()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    for (const Place &e : expected) {
        const UvoPointOfInterest *p = findPoint(f, e.type, QString::number(e.x, 'g', 17), "*", 1e-3);
        QVERIFY2(p, qPrintable(text + ": " + dump(f)));
        QVERIFY2(std::round(p->px * 1e6) == std::round(e.x * 1e6) && std::round(p->py * 1e6) == 0.0,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p->px, 0, 'g', 12).arg(p->py, 0, 'g', 12)));
    }
}

// Beside the jumps of gint, a step from its bends, the differences on the
// search's step tell no lean, and an inflection is not settled on them:
// those of gint(x)(1-cos x), where cos x is 0, stay where the search put
// them, within 2.5e-3 of their places (settled on the jumps, 120.9776 for
// 38.5 pi, 120.9513, and -673.8763 for -214.5 pi, -673.8716).
void TestPointsOfInterest::inflectionsBesideJumpsKeepTheirPlaces()
{
    ViewPlane plane(UvoRadians);
    plane.setView(-20000, 180000, -200000, 400000);
    const UvoFunction5 f = plotted(&plane, QStringLiteral("y=gint(x)*(1-cos(x))"));
    QVERIFY(f.compiled);
    int inflections = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type != UvoPoiType::Inflection)
            continue;
        ++inflections;
        const double place = (std::round(p.px / M_PI - 0.5) + 0.5) * M_PI;
        QVERIFY2(std::fabs(p.px - place) <= 2.5e-3,
                 qPrintable(QString::number(p.px, 'g', 12) + " for " + QString::number(place, 'g', 12)));
    }
    QVERIFY2(inflections >= 8, qPrintable(dump(f)));
}

// A stated value is 0 where it is 0: an x intercept's always (arccos at
// the end of its values, where the inner 1 is one last digit off), any
// other where it lies within its rounding of 0.
void TestPointsOfInterest::statedZerosAreZero_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const char *text : {"y=arccos(x^2-2)", "y=arcsin(x^2-1)", "y=x^3-6x^2+12x-8", "y=(x+2)^5*(x-3)"})
            QTest::newRow(qPrintable(text + unitName(angles))) << angles << QString(text);
}

void TestPointsOfInterest::statedZerosAreZero()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    ViewPlane plane(angles);
    plane.setView(-10, 10, -10, 10);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    int roots = 0;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.type == UvoPoiType::XIntercept) {
            ++roots;
            QVERIFY2(p.py == 0.0, qPrintable(dump(f)));
        } else if (p.type != UvoPoiType::NoneFound && p.py != 0.0 && std::fabs(p.py) <= 1e-3) {
            const UvoEvaluator::Rounded r = f.evaluateRounded(p.px);
            QVERIFY2(std::fabs(p.py) > 2.0 * r.rounding, qPrintable(dump(f)));
        }
    }
    QVERIFY(roots > 0);
}

// Values below the smallest normal number keep a few binary digits: x e^x
// left of -740 falls along each stair of e^x's last digits and jumps at
// its edge, and no turn of that staircase is stated; the turns of the
// functions themselves are.
void TestPointsOfInterest::noTurnAmongTheSmallestNumbers_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<QVector<double>>("turns");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        QTest::newRow(qPrintable("x e^x" + unitName(angles)))
            << angles << QStringLiteral("y=x*e^x") << QVector<double>{-1000, 1000, -0.5, 0.5} << QVector<double>{-1};
        QTest::newRow(qPrintable("x^2 e^-x" + unitName(angles)))
            << angles << QStringLiteral("y=x^2*e^(-x)") << QVector<double>{-1500, 1500, -1, 10} << QVector<double>{0, 2};
    }
}

void TestPointsOfInterest::noTurnAmongTheSmallestNumbers()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(QVector<double>, turns);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    QVector<double> found;
    for (const UvoPointOfInterest &p : f.pointsOfInterest)
        if (p.type == UvoPoiType::LocalMaximum || p.type == UvoPoiType::LocalMinimum)
            found.append(std::round(p.px * 1e4) / 1e4);
    std::sort(found.begin(), found.end());
    QVERIFY2(found == turns, qPrintable(dump(f)));
}

// A corner on the axis of arcsin of a cosine or sine next to 1, in a view
// a few millionths wide, where the values are 0 within their rounding
// over some pixels: the root found in that stretch and the top placed in
// it are one place, with one x intercept, at the corner. In gradians the
// top reads -66.66667 (833.3333) in a stretch 1.1e-5 wide, where the root
// lies at the corner; in degrees and radians both lie at the corner.
void TestPointsOfInterest::oneRootAtACornerLevelWithinRounding_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("view");
    QTest::addColumn<double>("corner");
    QTest::newRow("arcsin(cos(x/2+33.3333333333))-100, gradians")
        << int(UvoGradians) << QStringLiteral("y=arcsin(cos(x/2+33.3333333333))-100")
        << QVector<double>{-66.666672666667, -66.666652666667, -0.00000735, 0.00000035} << -66.6666666666;
    QTest::newRow("arcsin(sin(3x))-100, gradians")
        << int(UvoGradians) << QStringLiteral("y=arcsin(sin(3x))-100")
        << QVector<double>{833.33333, 833.333336, -0.000003, 0.000001} << 2500.0 / 3.0;
    QTest::newRow("arcsin(cos(x/2+29.99999999997))-90, degrees")
        << int(UvoDegrees) << QStringLiteral("y=arcsin(cos(x/2+29.99999999997))-90")
        << QVector<double>{-60.0000054, -59.9999874, -0.000006615, 0.000000315} << -59.99999999994;
    QTest::newRow("arcsin(cos(x/2+pi/6))-pi/2, radians")
        << int(UvoRadians) << QStringLiteral("y=arcsin(cos(x/2+pi/6))-pi/2")
        << QVector<double>{-1.04719764544438, -1.04719733128512, -1.15453530019425e-07, 5.49778714378214e-09}
        << -M_PI / 3;
}

void TestPointsOfInterest::oneRootAtACornerLevelWithinRounding()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(double, corner);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    QVector<double> roots;
    int tops = 0;
    QStringList listed;
    for (const UvoPointOfInterest &p : f.pointsOfInterest) {
        if (p.px < view[0] || p.px > view[1])
            continue;
        if (p.type == UvoPoiType::XIntercept)
            roots.append(p.px);
        if (p.type == UvoPoiType::LocalMaximum && p.py == 0.0)
            ++tops;
        if (p.type == UvoPoiType::XIntercept || p.type == UvoPoiType::LocalMaximum)
            listed << QString("%1:(%2,%3)").arg(p.type).arg(p.px, 0, 'g', 15).arg(p.py, 0, 'g', 6);
    }
    const QByteArray said = listed.join(' ').toLatin1();
    QVERIFY2(roots.size() == 1, said.constData());
    QVERIFY2(std::fabs(roots[0] - corner) <= 1e-9 * std::fabs(corner), said.constData());
    QVERIFY2(tops == 1, said.constData());
}

// At an end of a restriction the curve has values on one side only: no
// inflection is stated where its bend is 0 at the end, however near the
// search ends to it, and a jump at a closed end is no root; a root the end
// reaches, exactly or within the rounding of the end, and an inflection a
// few pixels inside the end stay.
void TestPointsOfInterest::rootsAndBendsAtRestrictionEnds_data()
{
    kindColumns();
    const QVector<int> bends{UvoPoiType::Inflection, UvoPoiType::HorizontalInflection};
    const QVector<int> roots{UvoPoiType::XIntercept};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        auto row = [&](const QString &name, const QString &text, const QVector<double> &view, const QVector<int> &kinds,
                       const Places &expected) {
            QTest::newRow(qPrintable(name + ": " + text + unitName(angles))) << angles << text << view << expected << kinds;
        };
        row("bend 0 at a closed end", "y=-x^3+3x^2+x+1;[-1,1]", {0.8, 1.2, -10, 100}, bends, {});
        row("bend 0 at a closed end, zoomed", "y=-(3x^3)-2x+2;x<=0", {-0.5625, 0.5625, -0.5625, 0.5625}, bends, {});
        row("bend 0 at an open end", "y=-x^3+3x^2+x+1;-1<x<1", {0.8, 1.2, -10, 100}, bends, {});
        row("bend 0 at a closed start", "y=x^3;[0,2]", {-10, 10, -10, 10}, bends, {});
        // Its inflection at the end -1, found 7e-10 inside it, where the
        // rounding of the places on the slope hides the bend.
        row("a bend at a closed end, found a hair inside", "y=0.1*((x+2)^2*x^2*(x+1));x<=-1",
            {-5.625, 5.625, -5.625, 5.625}, bends, {{UvoPoiType::Inflection, -1.7745966692, -0.0123935}});
        row("an inflection inside the end", "y=-x^3+3x^2+x+1;[-1,1.01]", {0.8, 1.2, -10, 100}, bends,
            {{UvoPoiType::Inflection, 1, 4}});
        // A thousandth inside an open end, in a view 2000 wide.
        row("a level bend a hair inside the end", "y=(x-0.001)^(5/3);x>0", {-1052, 948, -1, 10}, bends,
            {{UvoPoiType::HorizontalInflection, 0.001, 0}});
        row("a jump at a closed end", "y=gint(x);x<=-1", {-16.875, 16.875, -11.25, 11.25}, roots, {});
        row("a jump at a closed end, wide", "y=gint(x);x<=-1", {-39, 161, -1, 10}, roots, {});
        row("a jump at both closed ends", "y=gint(x);[-3,-1]", {-15, 15, -10, 10}, roots, {});
        row("a line at a closed end", "y=x;x<=-1", {-15, 15, -10, 10}, roots, {});
        row("a step of 0 at a closed end", "y=gint(x);x<=0", {-15, 15, -10, 10}, roots, {{UvoPoiType::XIntercept, 0, 0}});
        row("0 within the end's rounding", "y=x^2-2;x>=sqrt(2)", {-5, 5, -5, 5}, roots,
            {{UvoPoiType::XIntercept, std::sqrt(2.0), 0}});
        row("0 within the end's rounding, a wave", QStringLiteral("y=sin(x);[0,%1]").arg(num(M_PI * perRadian(angles))),
            {-1, 4 * perRadian(angles), -2, 2}, roots,
            {{UvoPoiType::XIntercept, 0, 0}, {UvoPoiType::XIntercept, typed(M_PI * perRadian(angles)), 0}});
    }
    // The last inflection of cos before the end 432, at 137.5 pi, 0.03
    // inside it, in a view 4320 wide: the inflections from 400 on.
    QTest::newRow("an inflection a hair inside the end: y=cos(x);x<=432, radians")
        << int(UvoRadians) << QStringLiteral("y=cos(x);x<=432") << QVector<double>{-864, 3456, -3, 3, 400}
        << Places{{UvoPoiType::Inflection, 127.5 * M_PI, 0}, {UvoPoiType::Inflection, 128.5 * M_PI, 0},
                  {UvoPoiType::Inflection, 129.5 * M_PI, 0}, {UvoPoiType::Inflection, 130.5 * M_PI, 0},
                  {UvoPoiType::Inflection, 131.5 * M_PI, 0}, {UvoPoiType::Inflection, 132.5 * M_PI, 0},
                  {UvoPoiType::Inflection, 133.5 * M_PI, 0}, {UvoPoiType::Inflection, 134.5 * M_PI, 0},
                  {UvoPoiType::Inflection, 135.5 * M_PI, 0}, {UvoPoiType::Inflection, 136.5 * M_PI, 0},
                  {UvoPoiType::Inflection, 137.5 * M_PI, 0}}
        << bends;
}

void TestPointsOfInterest::rootsAndBendsAtRestrictionEnds()
{
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QVector<double>, view);
    QFETCH(Places, expected);
    QFETCH(QVector<int>, kinds);
    ViewPlane plane(angles);
    plane.setView(view[0], view[1], view[2], view[3]);
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    // The places well within a pixel of this plane's 400; from view[4] on
    // where the row gives it.
    compareKinds(f, kinds, view.size() > 4 ? view[4] : view[0], view[1], expected, 2e-5 * (view[1] - view[0]), 1e-4);
}

UVO_TEST_MAIN(TestPointsOfInterest)
#include "tst_pointsofinterest.moc"
