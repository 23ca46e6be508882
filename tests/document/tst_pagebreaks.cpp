// Breaks of a curve as the page draws and lists them in views of every
// size: jumps keep their end marks and a dotted riser whatever the slopes
// beside them, poles get their dashed line on their place (one-sided ones
// too, weak ones beside a fast wave, and two poles closer than a pixel
// both), and neither a tall smooth peak nor a value that only passes the
// largest number gets one.
#include "common/poleclosedforms.h"
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "foundation/undefinedvalues.h"
#include "common/recordingdevice.h"

#include <QRandomGenerator>
#include <QRegularExpression>

Q_DECLARE_METATYPE(PoleClosedForms::Line)

namespace {

using PoleClosedForms::shifted;
using PoleClosedForms::written;

// A page on the view, in the angle unit, without grid, its first line
// in red; with margins, the axes are widened for their arrows as on a new
// page.
struct BreaksPage : PageWidgetFixture
{
    BreaksPage(const QStringList &view, int angles, const QString &text, QSize size = QSize(600, 600),
               bool margins = false)
        : PageWidgetFixture(view[0], view[1], view[2], view[3])
    {
        page.options.planeOptions.AngleSystem = angles;
        page.options.planeOptions.grid.ShowGrid = false;
        page.options.planeOptions.x.ExpandScaleForArrows = margins;
        page.options.planeOptions.y.ExpandScaleForArrows = margins;
        page.options.functionOptions[0].pen.setColor(QColor(255, 0, 0));
        page.setOptions(&page.options);
        setTexts({text});
        image = drawImage(size);
        PageWidgetFixture::save(image, QStringLiteral("breaks-%1").arg(QTest::currentDataTag())
                                           .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                    QStringLiteral("-")));
        const UvoAxisView yv = page.plane.yAxisView();
        top = screen(0, yv.maximum).y() + 1;
        bottom = screen(0, yv.minimum).y() - 1;
    }
    // The line's red (the curve, its marks and its dashed lines).
    bool red(int x, int y) const
    {
        if (!image.rect().contains(x, y))
            return false;
        const QColor c = image.pixelColor(x, y);
        return c.red() > 160 && c.green() < 140 && c.blue() < 140;
    }
    // Rows of the plot from y0 to y1 with red in the pixel column x.
    int inkRows(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = std::max(y0, top); y <= std::min(y1, bottom); ++y)
            n += red(x, y);
        return n;
    }
    // A dashed line down the plot at the pixel column, between rows y0
    // and y1: red over a good part of them.
    bool dashedAt(int x, int y0, int y1) const
    {
        return inkRows(x, y0, y1) > (std::min(y1, bottom) - std::max(y0, top)) / 4;
    }
    bool dashedAt(int x) const { return dashedAt(x, top, bottom); }
    // Dashes down the whole plot at the pixel column: ink that starts and
    // stops many times, as a curve crossing the column does not.
    bool dashesAt(int x) const
    {
        int starts = 0;
        for (int y = top + 1; y <= bottom; ++y)
            starts += red(x, y) && !red(x, y - 1);
        return dashedAt(x) && starts > 10;
    }
    // Where the page states or draws a vertical asymptote: the first place
    // it lists, or a column of the plot with dashes down it; empty where it
    // does neither.
    QString asymptoteShown() const
    {
        const QList<double> places = listed(UvoPoiType::VerticalAsymptote);
        if (!places.isEmpty())
            return QStringLiteral("listed at %1").arg(places.first(), 0, 'g', 12);
        for (int x = screen(page.plane.xAxisView().minimum, 0).x() + 2;
             x < screen(page.plane.xAxisView().maximum, 0).x() - 2; ++x)
            if (dashesAt(x))
                return QStringLiteral("a dashed line at pixel %1").arg(x);
        return QString();
    }
    // The columns near the place's with a dashed line below the x axis
    // (where a curve above it never is), as offsets.
    QList<int> dashedBelowNear(double place, int reach) const
    {
        QList<int> found;
        const int sx = screen(place, 0).x();
        for (int dx = -reach; dx <= reach; ++dx)
            if (dashedAt(sx + dx, screen(place, 0).y() + 3, bottom))
                found.append(dx);
        return found;
    }
    QList<double> listed(int type) const
    {
        QList<double> places;
        for (const UvoPointOfInterest &p : page.functions.first().pointsOfInterest)
            if (p.type == type)
                places.append(p.px);
        return places;
    }
    // A mark's ring has red; inside an open one it is white.
    int ringInk(QPoint c) const
    {
        int n = 0;
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                n += red(c.x() + dx, c.y() + dy);
        return n;
    }
    bool openAt(QPoint c) const { return image.pixelColor(c) == QColor(Qt::white) && ringInk(c) > 8; }
    // Whether the drawn curve runs on across the place: two samples beside
    // it joined by a line.
    bool joinedAcross(double place) const
    {
        const QVector<UvoCurveSample> &s = page.functions.first().sampledSections.front().samples;
        for (int i = 1; i < s.size(); ++i)
            if (s[i - 1].point.x <= place && s[i].point.x >= place && !s[i - 1].broken && !s[i].broken)
                return true;
        return false;
    }
    // The sample of the line nearest to the place, the places of the
    // samples being those the line is sampled at on this page.
    double sampleNear(double place) const
    {
        const UvoAxisView xv = page.plane.xAxisView();
        const double step = (xv.maximum - xv.minimum) / 500;
        double best = xv.minimum;
        for (double e = xv.minimum; e <= xv.maximum; e += step)
            if (std::fabs(e - place) < std::fabs(best - place))
                best = e;
        return best;
    }
    QImage image;
    int top = 0, bottom = 0;
};

QString unitName(int angles)
{
    return angles == UvoDegrees ? QStringLiteral("degrees")
         : angles == UvoGradians ? QStringLiteral("gradians")
                                 : QStringLiteral("radians");
}

// A number as a line's text reads it exactly (a line keeps eight
// decimals of a number): its shortest form where that does, else a
// fraction over a power of two, in brackets.
QString inLine(double v)
{
    const QString t = written(v);
    const qsizetype point = t.indexOf(u'.');
    if (t.toDouble() == v && (point < 0 || t.size() - point - 1 <= 8))
        return t;
    double n = v;
    qint64 d = 1;
    while (n != std::round(n) && d < (qint64(1) << 60)) {
        n *= 2;
        d *= 2;
    }
    return QStringLiteral("(%1/%2)").arg(written(n)).arg(d);
}

// The jumps of a function as the test works them out itself, four
// numbers each: the place, the limits from the left and from the right,
// and the side whose limit the function takes at the place (-1 left, 1
// right, 0 none: no value there).
enum JumpValue { NoValue = 0, LeftValue = -1, RightValue = 1 };
void addJump(QList<double> &jumps, double place, double left, double right, JumpValue value)
{
    jumps << place << left << right << double(value);
}

// A sum of terms as typed: the coefficient times the body, left out
// where it is 0 ("2-0.5*x").
QString typedSum(const QList<QPair<double, QString>> &terms)
{
    QString sum;
    for (const auto &[coefficient, body] : terms) {
        if (coefficient == 0.0)
            continue;
        const QString size = written(std::fabs(coefficient));
        sum += coefficient < 0 ? "-" : sum.isEmpty() ? "" : "+";
        sum += body.isEmpty() ? size : std::fabs(coefficient) == 1.0 ? body : size + "*" + body;
    }
    return sum.isEmpty() ? QStringLiteral("0") : sum;
}

// The place j u as a teacher means it: the number to twelve digits where
// that lies within the product's last two digits (4.2 for 3 times 1.4),
// else the product (a power of two times a small number, which twelve
// digits do not hold).
double stepPlace(double j, double u)
{
    const double product = j * u, typedPlace = QString::number(product, 'g', 12).toDouble();
    const double ulp = std::nextafter(std::fabs(product), HUGE_VAL) - std::fabs(product);
    return std::fabs(typedPlace - product) <= 2.0 * ulp ? typedPlace : product;
}

// The jumps of sign * gint(x / u) + b1 x / w + b2 (x / w)^2 between lo
// and hi: at j u it steps from j - 1 to j (times the sign). The value
// there is worked out at the place, where x / u rounds as the line's own
// division does.
QList<double> stepJumps(double u, double w, double sign, double b1, double b2, double lo, double hi)
{
    QList<double> jumps;
    for (double j = std::ceil(lo / u); j * u <= hi; ++j) {
        const double x = stepPlace(j, u), q = b1 * x / w + b2 * (x / w) * (x / w);
        const double at = std::floor(x / u);
        addJump(jumps, x, sign * (j - 1) + q, sign * j + q, at == j ? RightValue : LeftValue);
    }
    return jumps;
}

// The jumps of |sin x|/sin x between lo and hi, the half turn being h: no
// value at the multiples of h, from -1 to 1 at the even ones and back at
// the odd ones.
QList<double> signOfSineJumps(double h, double lo, double hi)
{
    QList<double> jumps;
    for (double j = std::ceil(lo / h); j * h <= hi; ++j) {
        const double up = std::fmod(std::fabs(j), 2.0) == 0.0 ? 1.0 : -1.0;
        addJump(jumps, j * h, -up, up, NoValue);
    }
    return jumps;
}

double halfTurn(int angles)
{
    return angles == UvoDegrees ? 180.0 : angles == UvoGradians ? 200.0 : M_PI;
}

// A one-sided pole at the place: listed there alone, its dashed line on
// its column (seen below the x axis, away from the curve, which lies above
// it), and the side that settles ends in an open mark, as the function
// has no value there.
void verifyOneSidedPole(const BreaksPage &f, double place, double settled, double width)
{
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QString places;
    for (const double x : listed)
        places += QString::number(x, 'g', 12) + " ";
    QVERIFY2(listed.size() == 1, qPrintable(QStringLiteral("listed at %1").arg(places)));
    QVERIFY2(std::fabs(listed.first() - place) <= 1e-6 * width,
             qPrintable(QStringLiteral("listed at %1").arg(listed.first(), 0, 'g', 12)));
    const QList<int> dashed = f.dashedBelowNear(place, 12);
    QVERIFY2(!dashed.isEmpty(), "no dashed line");
    for (const int dx : dashed)
        QVERIFY2(std::abs(dx) <= 1, qPrintable(QStringLiteral("a dashed line %1 px off").arg(dx)));
    QVERIFY2(f.openAt(f.screen(place, settled)), "no open mark where the side settles");
    QVERIFY2(!f.joinedAcross(place), "the curve is joined across the pole");
    // A pole is no jump: no riser stands beside it.
    for (const UvoCurveMark &m : f.page.curveMarks)
        QVERIFY2(m.kind != UvoCurveMark::Segment || std::fabs(m.from.x - f.screen(place, 0).x()) > 3,
                 qPrintable(QStringLiteral("a jump's riser at pixel %1").arg(m.from.x)));
}

// Two poles a < b, both listed, each on its place, and the spikes between
// and beside them reach the top and the bottom of the plot.
void verifyClosePoles(const BreaksPage &f, double a, double b, double extent)
{
    QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed.size(), 2);
    QVERIFY2(std::fabs(listed[0] - a) <= 1e-9 * extent && std::fabs(listed[1] - b) <= 1e-9 * extent,
             qPrintable(QStringLiteral("listed at %1, %2").arg(listed[0]).arg(listed[1])));
    // A solid run of red from the top and from the bottom rows near the
    // poles' columns: the curve, not the dashes of an asymptote.
    auto reaches = [&](int y) {
        const int inward = y == f.top ? 1 : -1;
        for (int x = f.screen(a, 0).x() - 2; x <= f.screen(b, 0).x() + 2; ++x)
            for (int dy = 0; dy <= 3; ++dy) {
                int run = 0;
                while (run < 16 && f.red(x, y + inward * (dy + run)))
                    ++run;
                if (run == 16)
                    return true;
            }
        return false;
    };
    QVERIFY2(reaches(f.top), "no spike to the top");
    QVERIFY2(reaches(f.bottom), "no spike to the bottom");
}

// A page's part of a row's name: "margins, 600 by 600, gradians".
QString pageName(bool margins, QSize size, int angles)
{
    static const char *units[] = {"degrees", "radians", "gradians"};
    return QStringLiteral("%1%2 by %3, %4")
        .arg(margins ? "margins, " : "")
        .arg(size.width())
        .arg(size.height())
        .arg(units[angles]);
}

} // namespace

class TestPageBreaks : public QObject
{
    Q_OBJECT

private slots:
    void jumpKeepsItsMarksAndDottedRiser_data();
    void jumpKeepsItsMarksAndDottedRiser();
    void oneSidedPoleStandsOnItsPlace_data();
    void oneSidedPoleStandsOnItsPlace();
    void closePolesBothDrawn_data();
    void closePolesBothDrawn();
    void polesOnEveryPage_data();
    void polesOnEveryPage();
    void poleOnFastWave_data();
    void poleOnFastWave();
    void tallPeakIsNoAsymptote_data();
    void tallPeakIsNoAsymptote();
    void overflowIsNoAsymptote_data();
    void overflowIsNoAsymptote();
    void gapIsNoAsymptote();
    void oneSidedPoleOnEveryPage_data();
    void oneSidedPoleOnEveryPage();
    void weakPoleGetsItsAsymptote_data();
    void weakPoleGetsItsAsymptote();
    void jumpMarksAgreeWithTheFunction_data();
    void jumpMarksAgreeWithTheFunction();
    void jumpEndLeavesTheViewAlone_data();
    void jumpEndLeavesTheViewAlone();
    void jumpInTheViewsEndPair_data();
    void jumpInTheViewsEndPair();
    void poleSideRunsToTheEdge_data();
    void poleSideRunsToTheEdge();
    void poleBesideTheViewsEnd_data();
    void poleBesideTheViewsEnd();
    void poleSideBetweenSamplesReachesTheEdge_data();
    void poleSideBetweenSamplesReachesTheEdge();
    void dipBesidePoleIsDrawn_data();
    void dipBesidePoleIsDrawn();
    void dipBetweenSamplesIsDrawn_data();
    void dipBetweenSamplesIsDrawn();
    void stepAfterPoleSideAboveTheView_data();
    void stepAfterPoleSideAboveTheView();
    void polesBrokenWhereTheListIsFull_data();
    void polesBrokenWhereTheListIsFull();
    void valueBetweenTheSidesIsDotted_data();
    void valueBetweenTheSidesIsDotted();
    void loneValueIsDotted_data();
    void loneValueIsDotted();
    void stepProductArmsReachTheEdge_data();
    void stepProductArmsReachTheEdge();
    void steepFallToAnEndValueIsDrawn_data();
    void steepFallToAnEndValueIsDrawn();
    void noStrokeWhereTheValuesAreLeftOut_data();
    void noStrokeWhereTheValuesAreLeftOut();
    void openEndAtTheLimitFromInside_data();
    void openEndAtTheLimitFromInside();
    void densePolesBrokenPerColumn_data();
    void densePolesBrokenPerColumn();
    void crowdedDenominatorGivesNoCandidates_data();
    void crowdedDenominatorGivesNoCandidates();
};

void TestPageBreaks::jumpKeepsItsMarksAndDottedRiser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("low");  // the values of the jump's two ends
    QTest::addColumn<double>("high");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        for (const double extent : {3.0, 5.0}) {
            const QString view = QStringLiteral(", view %1").arg(extent);
            QTest::newRow(qPrintable("(x^2-1)/(abs(x-1))" + view + unit))
                << "y=(x^2-1)/(abs(x-1))" << angles << extent << 1.0 << -2.0 << 2.0;
            QTest::newRow(qPrintable("(abs(x+1))/(x+1)*x" + view + unit))
                << "y=(abs(x+1))/(x+1)*x" << angles << extent << -1.0 << -1.0 << 1.0;
            QTest::newRow(qPrintable("x^2*(abs(x-1))/(x-1)" + view + unit))
                << "y=x^2*(abs(x-1))/(x-1)" << angles << extent << 1.0 << -1.0 << 1.0;
        }
        // p(x) |x - c| / (x - c) with p a random polynomial of degree 1 to
        // 3: -p(c) on the left, p(c) on the right.
        QRandomGenerator rng(angles == UvoDegrees ? 4711 : 1147);
        for (int m = 0; m < 6;) {
            const double c = std::round((rng.generateDouble() * 4 - 2) * 10) / 10;
            const int degree = 1 + int(rng.bounded(3));
            QList<double> k;
            for (int j = 0; j <= degree; ++j)
                k.append(std::round((rng.generateDouble() * 2 - 1) * 10) / 10);
            QString p;
            double pc = 0.0;
            for (int j = degree; j >= 0; --j) {
                if (k[j] == 0.0)
                    continue;
                const QString term = j == 0 ? written(std::fabs(k[j]))
                                            : written(std::fabs(k[j])) + (j == 1 ? "x" : "x^" + QString::number(j));
                p += (k[j] < 0 ? "-" : p.isEmpty() ? "" : "+") + term;
                pc += k[j] * std::pow(c, j);
            }
            const double extent = m % 2 ? 5.0 : 3.0;
            // Ends far enough apart to see a riser, inside the view.
            if (p.isEmpty() || std::fabs(pc) < 0.5 || std::fabs(pc) > 0.8 * extent)
                continue;
            const QString text = QStringLiteral("y=(%1)*(abs(%2))/(%2)").arg(p, shifted(c));
            QTest::newRow(qPrintable(QStringLiteral("%1, view %2, member %3").arg(text).arg(extent).arg(m) + unit))
                << text << angles << extent << c << -pc << pc;
            ++m;
        }
    }
}

void TestPageBreaks::jumpKeepsItsMarksAndDottedRiser()
{
    // A jump is drawn as two end marks joined by a dotted riser, never by
    // a solid line: the function takes no value between its ends.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(double, extent);
    QFETCH(double, place);
    QFETCH(double, low);
    QFETCH(double, high);
    const QString e = written(extent);
    BreaksPage f({"-" + e, e, "-" + e, e}, angles, text);
    const QPoint a = f.screen(place, std::min(low, high)), b = f.screen(place, std::max(low, high));
    // Both ends are marked, open: the function has no value at the place.
    QVERIFY2(f.openAt(a), qPrintable(QStringLiteral("no open mark at (%1, %2)").arg(place).arg(std::min(low, high))));
    QVERIFY2(f.openAt(b), qPrintable(QStringLiteral("no open mark at (%1, %2)").arg(place).arg(std::max(low, high))));
    // Between the marks the column is inked with gaps every few rows, as
    // a dotted line is; a solid one has none.
    int rows = 0, inked = 0;
    for (int y = b.y() + 9; y <= a.y() - 9; ++y) {
        ++rows;
        inked += f.red(a.x() - 1, y) || f.red(a.x(), y) || f.red(a.x() + 1, y);
    }
    QVERIFY(rows > 10);
    QVERIFY2(inked > rows / 2, "no riser");
    QVERIFY2(rows - inked >= rows / 10, qPrintable(QStringLiteral("a solid riser: %1 of %2 rows").arg(inked).arg(rows)));
    // And no dashed line of an asymptote there.
    QVERIFY(f.listed(UvoPoiType::VerticalAsymptote).isEmpty());
}

void TestPageBreaks::oneSidedPoleStandsOnItsPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("settled"); // the side's value beside the place
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("e^(1/x), view 0.1" + unit))
            << "y=e^(1/x)" << angles << QStringList{"-0.1", "0.1", "-0.4", "0.4"} << 0.0 << 0.0;
        QTest::newRow(qPrintable("e^(1/(x-1)), view 0.5..1.5" + unit))
            << "y=e^(1/(x-1))" << angles << QStringList{"0.5", "1.5", "-0.5", "3"} << 1.0 << 0.0;
        // e^(1/(x-c)) and e^(-1/(x-c)) in views from +-0.01 to +-10^4
        // around c, the values from 0 to half the width.
        QRandomGenerator rng(angles == UvoDegrees ? 2718 : 8172);
        for (int m = 0; m < 7; ++m) {
            const double c = std::round((rng.generateDouble() * 10 - 5) * 100) / 100;
            const double w = std::pow(10.0, m - 2);
            const bool minus = rng.bounded(2);
            const QString text = QStringLiteral("y=e^(%1/(%2))").arg(minus ? "-1" : "1", shifted(c));
            const QStringList view{written(c - w), written(c + w), written(-w / 4), written(w / 2)};
            QTest::newRow(qPrintable(QStringLiteral("%1, view %2").arg(text).arg(w) + unit))
                << text << angles << view << c << 0.0;
        }
    }
}

void TestPageBreaks::oneSidedPoleStandsOnItsPlace()
{
    // The dashed line stands on the place, where the list puts it (seen
    // below the x axis, away from the curve, which lies above it); the
    // side that settles ends in an open mark, as the function has no value
    // there.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, place);
    QFETCH(double, settled);
    BreaksPage f(view, angles, text);
    verifyOneSidedPole(f, place, settled, view[1].toDouble() - view[0].toDouble());
}

void TestPageBreaks::closePolesBothDrawn_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("-3 and 3, view 10000" + unit)) << angles << 10000.0 << -3.0 << 3.0;
        // 1/x passes the largest number within 1e-308 of 0: that stretch
        // without value is the pole.
        QTest::newRow(qPrintable("0 and 0.001, view 10" + unit)) << angles << 10.0 << 0.0 << 0.001;
        QRandomGenerator rng(angles == UvoDegrees ? 31 : 13);
        for (int m = 0; m < 4; ++m) {
            const double extent = std::pow(10.0, 2 + int(rng.bounded(3)));
            const double a = std::round((rng.generateDouble() - 0.5) * extent) / 10;
            // Apart by a fifth of a pixel to a few pixels.
            const double pixel = 2 * extent / 600;
            const double b = a + std::round(pixel * (0.05 + rng.generateDouble()) * 100) / 100;
            QTest::newRow(qPrintable(QStringLiteral("%1 and %2, view %3").arg(a).arg(b).arg(extent) + unit))
                << angles << extent << a << b;
        }
    }
}

void TestPageBreaks::closePolesBothDrawn()
{
    // Both poles are listed, each on its place, and the spikes between and
    // beside them reach the top and the bottom of the plot.
    QFETCH(int, angles);
    QFETCH(double, extent);
    QFETCH(double, a);
    QFETCH(double, b);
    const QString e = written(extent);
    const QString text = QStringLiteral("y=1/(%1)+1/(%2)").arg(shifted(a), shifted(b));
    BreaksPage f({"-" + e, e, "-" + e, e}, angles, text);
    verifyClosePoles(f, a, b, extent);
}

void TestPageBreaks::polesOnEveryPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<double>("settled"); // a one-sided pole's settling value
    auto row = [](const QString &text, int angles, const QStringList &view, bool arrows, QSize size,
                  const QList<double> &poles, double settled) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2..%3, y %4..%5, %6, %7, %8x%9")
                                     .arg(text, view[0], view[1], view[2], view[3], unitName(angles),
                                          arrows ? "arrow margins" : "exact limits")
                                     .arg(size.width())
                                     .arg(size.height())))
            << text << angles << view << arrows << size << poles << settled;
    };
    const QSize small(600, 600), large(1000, 700);
    for (const bool arrows : {false, true}) {
        const QSize size = arrows ? small : large;
        // x and y Max 3 in Quick Entry.
        row("y=e^(1/x)", UvoRadians, {"-3", "3", "-3", "3"}, arrows, size, {0}, 0);
        row("y=1/(x-3)+1/(x+3)", UvoDegrees, {"-10000", "10000", "-10000", "10000"}, arrows, size, {-3, 3}, 0);
        row("y=1/(x-0.001)+1/(x)", UvoRadians, {"-1", "1", "-1", "1"}, arrows, size, {0, 0.001}, 0);
    }
    // One-sided poles that pass the largest number within a few steps of
    // the walk between two samples, in wide views: halving toward the
    // larger values beside the middle keeps the pole.
    row("y=2^(1/(x-1.5))", UvoGradians, {"-500", "500", "-100", "100"}, true, QSize(900, 640), {1.5}, 0);
    row("y=x*e^(1/x)", UvoDegrees, {"-238", "262", "-238", "262"}, true, QSize(500, 700), {0}, 0);
    row("y=x*e^(1/x)", UvoRadians, {"-238", "262", "-238", "262"}, true, QSize(500, 700), {0}, 0);
    // In views so wide that the samples beside the pole lie on a smooth
    // curve (x+1 far out): the listed pole breaks the curve all the same.
    row("y=x*e^(1/x)", UvoDegrees, {"-3000", "17000", "-11000", "25000"}, false, QSize(800, 500), {0}, 0);
    row("y=x*e^(1/x)", UvoGradians, {"-4000", "16000", "-4000", "16000"}, true, QSize(500, 700), {0}, 0);
    row("y=e^(1/x)*sin(x)", UvoGradians, {"-80", "20", "-80", "20"}, true, QSize(800, 500), {0}, 0);
    row("y=e^(1/(x-7.3))", UvoDegrees, {"-200", "300", "-10000", "10000"}, true, small, {7.3}, 0);
    // Curves over e^(1/x) whose pole at 0 lies within a part of the step
    // the samples take over 0, on no half the pole search looks into.
    row("y=(x^2)/(e^(1/x))", UvoDegrees, {"-868", "1132", "-868", "1132"}, false, QSize(500, 700), {0}, 0);
    row("y=(x)/(e^(1/x))", UvoGradians, {"-10", "90", "-100", "10"}, false, QSize(500, 700), {0}, 0);
    row("y=(e^x)/(e^(1/x))", UvoGradians, {"-500", "500", "-10", "100"}, true, QSize(900, 640), {0}, 0);
    row("y=(sin(x))/(e^(1/x))", UvoDegrees, {"-980", "20", "-980", "20"}, true, QSize(500, 700), {0}, 0);
    // Its samples seen from afar lie on the trends of the two sides up to
    // the pole, off them by a fiftieth of the step between: no step.
    row("y=(x^2-1)/(e^(1/x))", UvoDegrees, {"-3200", "800", "-100", "100"}, true, QSize(900, 640), {0}, 0);
    // Two poles within one step, the samples beside them beyond the view or
    // on its edge, or one a few last digits past a pole: the curve between
    // them crosses the view all the same.
    row("y=1/(x-1)+1/(x-1.001)", UvoRadians, {"-4", "36", "-4", "36"}, true, small, {1, 1.001}, 0);
    row("y=1/(x+0.5)+1/(x-0.001)", UvoDegrees, {"-100.5", "99.5", "-0.6", "0.7"}, false, small, {-0.5, 0.001}, 0);
    row("y=(1-cos(x))/(x^2-1)", UvoGradians, {"-6896", "9104", "-6896", "9104"}, false, QSize(900, 640), {-1, 1}, 0);
    QRandomGenerator rng(1009);
    // Two poles closer than a sample's step in views from +-1 to +-10^4.
    for (int m = 0; m < 6; ++m) {
        const double extent = std::pow(10.0, int(rng.bounded(5)));
        const double a = std::round((rng.generateDouble() - 0.5) * extent) / 10;
        const double b = a + std::round(2 * extent / 500 * (0.1 + 0.8 * rng.generateDouble()) * 1e4) / 1e4;
        const QString e = written(extent);
        row(QStringLiteral("y=1/(%1)+1/(%2)").arg(shifted(a), shifted(b)), m % 3, {"-" + e, e, "-" + e, e}, m % 2,
            m / 2 % 2 ? large : small, {a, b}, 0);
    }
}

void TestPageBreaks::polesOnEveryPage()
{
    // On a new page (the axes' arrow margins) as on one with exact limits,
    // in tiny views and at two sizes: a one-sided pole stands on its place
    // with its open mark, and two close poles are both listed and drawn.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(bool, arrows);
    QFETCH(QSize, size);
    QFETCH(QList<double>, poles);
    QFETCH(double, settled);
    BreaksPage f(view, angles, text, size, arrows);
    const double width = view[1].toDouble() - view[0].toDouble();
    if (poles.size() == 1)
        verifyOneSidedPole(f, poles[0], settled, width);
    else
        verifyClosePoles(f, poles[0], poles[1], width / 2);
}

void TestPageBreaks::poleOnFastWave_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("order");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)})
        for (const double place : {-7.3, 8.45})
            for (const int order : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("pole of order %1 at %2, ").arg(order).arg(place) + unitName(angles)))
                    << angles << place << order;
}

void TestPageBreaks::poleOnFastWave()
{
    // A wave faster than the samples makes every pair of them worth a
    // look; past what the searches may spend there, a pole late in the
    // view is still found and drawn.
    QFETCH(int, angles);
    QFETCH(double, place);
    QFETCH(int, order);
    const QString text = QStringLiteral("y=sin(%1x)+1/(%2)^%3")
                             .arg(angles == UvoDegrees ? "5730" : "100", shifted(place)).arg(order);
    BreaksPage f({"-10", "10", "-10", "10"}, angles, text);
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QCOMPARE(listed.size(), 1);
    QVERIFY2(std::fabs(listed.first() - place) <= 1e-9, qPrintable(QString::number(listed.first(), 'g', 12)));
    QVERIFY(f.dashedAt(f.screen(place, 0).x()) || f.dashedAt(f.screen(place, 0).x() + 1)
            || f.dashedAt(f.screen(place, 0).x() - 1));
}

void TestPageBreaks::tallPeakIsNoAsymptote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("1/(x^2+0.0001)" + unit))
            << "y=1/(x^2+0.0001)" << angles << QStringList{"-10", "10", "-10", "10"};
        QTest::newRow(qPrintable("x/(x^2+0.0001)" + unit))
            << "y=x/(x^2+0.0001)" << angles << QStringList{"-1", "1", "-10", "10"};
        // h / ((x - c)^2 + w), tall and narrow against the view.
        QRandomGenerator rng(angles == UvoDegrees ? 577 : 775);
        for (int m = 0; m < 6; ++m) {
            const double c = std::round((rng.generateDouble() * 8 - 4) * 100) / 100;
            // Written out in decimals: 2e-9 would read as 2e - 9.
            const double w = std::round(std::pow(10.0, 8.0 - rng.generateDouble() * 7)) / 1e9;
            const double h = std::round((rng.generateDouble() * 2 - 1) * 100) / 10;
            const QString text = QStringLiteral("y=%1/((%2)^2+%3)").arg(written(h == 0 ? 1 : h), shifted(c),
                                                                       QString::number(w, 'f', 9));
            const QString extent = m % 2 ? "10" : "5";
            QTest::newRow(qPrintable(text + unit)) << text << angles
                                                   << QStringList{"-" + extent, extent, "-" + extent, extent};
        }
    }
}

void TestPageBreaks::tallPeakIsNoAsymptote()
{
    // However tall or steep, a bounded peak or dip is listed and drawn
    // without a vertical asymptote.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    // Nor drawn: no column of the plot has dashes down it.
    const QString shown = BreaksPage(view, angles, text, QSize(1000, 700)).asymptoteShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestPageBreaks::overflowIsNoAsymptote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    const QStringList wide = {"-1000", "1000", "-1000", "1000"};
    for (const QString &text : {"y=e^x", "y=10^x", "y=2^(x^2)", "y=e^(-x)", "y=x*e^x"})
        QTest::newRow(qPrintable(text + ", view 1000, radians")) << text << int(UvoRadians) << wide;
    QTest::newRow("y=e^(x^2), view 30, radians") << "y=e^(x^2)" << int(UvoRadians) << QStringList{"-30", "30", "-30", "30"};
    // b^(p(x)) past the largest number within views of +-30 to +-10^5.
    QRandomGenerator rng(308);
    for (int m = 0; m < 6; ++m) {
        const double extent = m % 3 == 0 ? 30 : m % 3 == 1 ? 1000 : 100000;
        const QString e = written(extent);
        const QString text = PoleClosedForms::overflowingPower(rng, extent).text;
        QTest::newRow(qPrintable(QStringLiteral("%1, view %2, ").arg(text, e) + unitName(m % 2)))
            << text << m % 2 << QStringList{"-" + e, e, "-" + e, e};
    }
}

void TestPageBreaks::overflowIsNoAsymptote()
{
    // A value that passes the largest number grows from finite values all
    // the way: no asymptote is listed, and no column of the plot has dashes
    // down it.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    const QString shown = BreaksPage(view, angles, text).asymptoteShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestPageBreaks::gapIsNoAsymptote()
{
    // (x-2.5)/gint(x) has no value from 0 to 1 and a bounded one on either
    // side: a look toward -1 from far right that crosses the gap is no run
    // toward -1, where the value is 3.5.
    BreaksPage f({"-20000", "180000", "-10", "100"}, UvoGradians, "y=(x-2.5)/(gint(x))", QSize(800, 500), true);
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QVERIFY2(listed.isEmpty(), qPrintable(QString::number(listed.value(0), 'g', 17)));
    const QString shown = f.asymptoteShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestPageBreaks::oneSidedPoleOnEveryPage_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("place");
    QTest::addColumn<bool>("margins");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("onSample");
    // The seed of the line's factor and sign; 0 for e^(1/(x-c)).
    QTest::addColumn<int>("seed");
    auto row = [&](const QString &name, int angles, const QStringList &view, double place, bool margins, QSize size,
                   bool onSample, int seed) {
        QTest::newRow(qPrintable(QStringLiteral("%1, x %2 to %3, ").arg(name, view[0], view[1])
                                 + pageName(margins, size, angles)))
            << angles << view << place << margins << size << onSample << seed;
    };
    // A new page: the axes widened for their arrows.
    for (const QSize size : {QSize(600, 600), QSize(1000, 700)})
        for (const int angles : {0, 1, 2}) {
            row("e^(1/(x-1))", angles, {"0.5", "1.5", "-10", "10"}, 1.0, true, size, false, 0);
            row("e^(1/(x-2))", angles, {"1.5", "2.5", "-10", "10"}, 2.0, true, size, false, 0);
        }
    // e^(+-k/(x-c)) with c at the view's middle, on a sample or off the
    // centre, in views from +-0.001 to +-10^5, with and without margins,
    // on pages of two sizes.
    QRandomGenerator rng(1414);
    static const char *placings[] = {"middle", "on a sample", "off centre"};
    for (int m = 0; m < 18; ++m) {
        const int placing = m % 3;
        const double w = std::pow(10.0, -3 + (m * 4) % 9);
        const double c = std::round((rng.generateDouble() * 10 - 5) * 100) / 100;
        const double u = placing == 2 ? 0.1 + 1.8 * rng.generateDouble() : 1.0;
        const QStringList view{written(c - u * w), written(c + (2 - u) * w), written(-w / 4), written(w / 2)};
        row(placings[placing], m % 3, view, c, m % 2 == 0, m % 4 < 2 ? QSize(600, 600) : QSize(1000, 700),
            placing == 1, 1 + int(rng.bounded(1000)));
    }
}

void TestPageBreaks::oneSidedPoleOnEveryPage()
{
    // One dashed line on the place, which the list states there and where
    // the values grow without bound by the line's own closed form; the
    // side that settles ends in an open mark at (c, 0).
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, place);
    QFETCH(bool, margins);
    QFETCH(QSize, size);
    QFETCH(bool, onSample);
    QFETCH(int, seed);
    if (onSample)
        place = BreaksPage(view, angles, QStringLiteral("y=0"), size, margins).sampleNear(place);
    QRandomGenerator rng(seed);
    PoleClosedForms::Line line = PoleClosedForms::oneSidedPole(rng, place);
    if (seed == 0)
        line.text = QStringLiteral("y=e^(1/(%1))").arg(shifted(place));
    BreaksPage f(view, angles, line.text, size, margins);
    const double width = view[1].toDouble() - view[0].toDouble();
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QString places;
    for (const double x : listed) {
        places += QString::number(x, 'g', 17) + " ";
        QVERIFY2(seed == 0 || PoleClosedForms::growsWithoutBound(line.value, x, width / 100, width),
                 qPrintable(QStringLiteral("no pole at %1 of %2").arg(x, 0, 'g', 17).arg(line.text)));
    }
    QVERIFY2(listed.size() == 1 && std::fabs(listed.first() - place) <= 1e-9 * width,
             qPrintable(line.text + " listed at " + places));
    const QList<int> dashed = f.dashedBelowNear(place, 12);
    QVERIFY2(!dashed.isEmpty(), "no dashed line");
    for (const int dx : dashed)
        QVERIFY2(std::abs(dx) <= 1, qPrintable(QStringLiteral("a dashed line %1 px off").arg(dx)));
    QVERIFY2(f.openAt(f.screen(place, 0)), "no open mark where the side settles");
}

void TestPageBreaks::weakPoleGetsItsAsymptote_data()
{
    using PoleClosedForms::Line;
    QTest::addColumn<int>("angles");
    QTest::addColumn<Line>("line");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("margins");
    QTest::addColumn<QSize>("size");
    auto row = [&](int angles, const Line &line, const QStringList &view, bool margins, QSize size) {
        QTest::newRow(qPrintable(QStringLiteral("%1, y %2 to %3, ").arg(line.text, view[2], view[3])
                                 + pageName(margins, size, angles)))
            << angles << line << view << margins << size;
    };
    const QStringList ten = {"-10", "10", "-10", "10"};
    auto at = [](long double x) { return std::fabs(x - 7.3L); };
    const Line named[] = {
        {"y=sin(100x)+ln(abs(x-7.3))", [=](long double x) { return std::sin(100 * x) + std::log(at(x)); }, 7.3},
        {"y=sin(100x)+1/(sqrt(abs(x-7.3)))", [=](long double x) { return std::sin(100 * x) + 1 / std::sqrt(at(x)); }, 7.3},
        {"y=cos(100x)+abs(x-7.3)^(-0.3)", [=](long double x) { return std::cos(100 * x) + std::pow(at(x), -0.3L); }, 7.3},
    };
    for (const Line &line : named)
        for (const QSize size : {QSize(600, 600), QSize(1000, 700)})
            row(UvoRadians, line, ten, true, size);
    // At the view's middle, in a tall view.
    const Line ln = {"y=ln(abs(x))", [](long double x) { return std::log(std::fabs(x)); }, 0.0};
    for (const int angles : {0, 1})
        for (const bool margins : {false, true})
            row(angles, ln, {"-10", "10", "-100", "10"}, margins, QSize(600, 600));
    // A pole a few hundredths of the samples' step inside a pair, the wave
    // swinging several times across it: once the search has split the pair
    // down to pieces on which the wave is smooth, the values still climb a
    // parabola in the piece beside the pole, ever more steeply into it.
    auto wave = [](int angles, bool cosine, int k, int kind, double c) {
        const long double perUnit = PoleClosedForms::radiansPerUnit(angles);
        const QString pole = kind == 0 ? "ln(abs(%1))" : kind == 1 ? "abs(%1)^(-0.3)" : "1/(sqrt(abs(%1)))";
        return Line{QStringLiteral("y=%1(%2x)+").arg(cosine ? "cos" : "sin").arg(k) + pole.arg(shifted(c)),
                    [=](long double x) {
                        const long double a = std::fabs(x - static_cast<long double>(c));
                        const long double w = cosine ? std::cos(k * perUnit * x) : std::sin(k * perUnit * x);
                        return w + (kind == 0 ? std::log(a) : kind == 1 ? std::pow(a, -0.3L) : 1 / std::sqrt(a));
                    },
                    c};
    };
    row(UvoRadians, wave(UvoRadians, true, 100, 1, 1), {"-7", "3", "-2", "3"}, false, QSize(800, 500));
    row(UvoRadians, wave(UvoRadians, false, 100, 1, 0.5), {"-1.2", "1.8", "-100", "10"}, false, QSize(800, 500));
    row(UvoDegrees, wave(UvoDegrees, true, 50, 0, 2), {"-6", "6", "-6", "6"}, false, QSize(600, 600));
    row(UvoDegrees, wave(UvoDegrees, false, 100, 1, 1), {"-24", "36", "-24", "36"}, true, QSize(800, 500));
    row(UvoGradians, wave(UvoGradians, true, 50, 0, 1), {"-2.4", "3.6", "-1", "1"}, false, QSize(500, 700));
    // So does a logarithm's pole alone in a pair closed in on it.
    auto lnAt = [](double c) {
        return Line{"y=ln(abs(" + shifted(c) + "))",
                    [=](long double x) { return std::log(std::fabs(x - static_cast<long double>(c))); }, c};
    };
    row(UvoRadians, lnAt(1.5), {"-5.5", "14.5", "-5.5", "14.5"}, true, QSize(600, 600));
    row(UvoGradians, lnAt(0.001), {"-1", "9", "-100", "10"}, true, QSize(800, 500));
    row(UvoGradians, lnAt(3), {"-500", "500", "-500", "500"}, true, QSize(500, 700));
    // The pole between a pair's last quarter point and its end, where the
    // values turn: its five values fit a parabola.
    row(UvoRadians, wave(UvoRadians, true, 100, 0, 2), {"-8", "12", "-100", "10"}, false, QSize(800, 500));
    row(UvoRadians, wave(UvoRadians, false, 100, 1, 2), {"-30", "30", "-2", "2"}, false, QSize(600, 600));
    // A wave many times faster than the samples: the halves with the
    // largest values are looked into first, wherever they lie.
    row(UvoRadians, wave(UvoRadians, true, 100, 1, 1), {"-29", "171", "-29", "171"}, true, QSize(500, 700));
    row(UvoRadians, wave(UvoRadians, true, 100, 2, 2), {"-800", "3200", "-100", "10"}, true, QSize(900, 640));
    // Off the middle, where the halves the pole search splits down to fit
    // a parabola beside it, the last one with the pole a few hundredths of
    // its width from an end.
    row(UvoRadians, lnAt(-3), {"-6", "-1", "-1000", "100"}, true, QSize(600, 600));
    row(UvoRadians, lnAt(0.001), {"-50", "50", "-50", "50"}, true, QSize(600, 600));
    // A wave the samples follow, the pole between two samples neither of
    // which turns: the trends of both sides run past the pair the same way.
    row(UvoDegrees, wave(UvoDegrees, true, 100, 1, 1), {"-40", "160", "-2", "3"}, false, QSize(600, 600));
    row(UvoDegrees, wave(UvoDegrees, true, 100, 1, 1), {"-40", "160", "-10", "1"}, false, QSize(600, 600));
    row(UvoGradians, wave(UvoGradians, false, 50, 2, -3.5), {"-200", "300", "-1", "10"}, false, QSize(800, 500));
    // A logarithm's pole beneath a wave many times faster than the samples,
    // among values all above 0: its values run off downward, through the
    // sizes of the wave's crests.
    row(UvoDegrees, wave(UvoDegrees, false, 100, 0, -3.5), {"-10000", "10000", "-10000", "10000"}, false,
        QSize(500, 700));
    row(UvoDegrees, wave(UvoDegrees, false, 100, 0, 7.3), {"-2000", "18000", "4", "13"}, true, QSize(500, 700));
    row(UvoGradians, wave(UvoGradians, false, 100, 0, 2), {"-20000", "180000", "-20000", "180000"}, true,
        QSize(800, 500));
    row(UvoDegrees, wave(UvoDegrees, true, 50, 0, -3.5), {"-3003.5", "16996.5", "4", "13"}, true, QSize(800, 500));
    // A weak pole under a wave many times faster than the samples, in
    // views where no pair's values tell it from the swings: its place is
    // read from how the line is written.
    row(UvoRadians, wave(UvoRadians, false, 100, 2, 0.5), {"-100000", "100000", "-1", "1"}, true, QSize(500, 700));
    row(UvoRadians, wave(UvoRadians, true, 50, 0, 1), {"-600", "2400", "-10000", "10000"}, true, QSize(500, 700));
    row(UvoDegrees, wave(UvoDegrees, true, 100, 1, 0.5), {"-1500", "1500", "-3", "3"}, false, QSize(500, 700));
    row(UvoDegrees, wave(UvoDegrees, false, 50, 0, 0.5), {"-59999.5", "140000.5", "7", "15"}, false, QSize(500, 700));
    row(UvoGradians, wave(UvoGradians, true, 100, 1, 0.5), {"-1000", "1000", "-10", "100"}, false, QSize(500, 700));
    row(UvoGradians, wave(UvoGradians, true, 100, 0, -3.5), {"-60003.5", "139996.5", "-10", "1"}, false,
        QSize(600, 600));
    row(UvoGradians, wave(UvoGradians, true, 100, 1, 2), {"-100000", "100000", "-1", "1"}, true, QSize(500, 700));
    row(UvoRadians, wave(UvoRadians, false, 50, 1, 2), {"-59.75", "65.25", "-2", "2"}, true, QSize(600, 600));
    row(UvoRadians, wave(UvoRadians, true, 100, 2, 2), {"-158", "42", "-1", "10"}, false, QSize(800, 500));
    row(UvoRadians, wave(UvoRadians, true, 100, 1, -3.5), {"-100", "100", "-100", "100"}, true, QSize(800, 500));
    // A weak pole riding a jump of two pixels: both sides keep their
    // trends up to the pair as the sides of a step do, yet the pair holds
    // a pole.
    const Line sinOverAbs = {"y=(sin(x))/(abs(x-0.001))",
                             [](long double x) {
                                 return std::sin(x * PoleClosedForms::radiansPerUnit(UvoDegrees))
                                        / std::fabs(x - 0.001L);
                             },
                             0.001};
    row(UvoDegrees, sinOverAbs, {"-1372", "628", "-5", "5"}, false, QSize(900, 640));
    // ln(abs(x-c)), abs(x-c)^(-p) and 1/sqrt(abs(x-c)) beside waves of 50
    // to 300 radians a unit, in every unit.
    QRandomGenerator rng(7300);
    for (int m = 0; m < 12; ++m) {
        const double c = std::round((rng.generateDouble() * 18 - 9) * 100) / 100;
        row(m % 3, PoleClosedForms::weakPoleBesideWave(rng, m % 3, c), ten, m % 2 == 1,
            m % 4 < 2 ? QSize(600, 600) : QSize(1000, 700));
    }
}

void TestPageBreaks::weakPoleGetsItsAsymptote()
{
    // However weak the pole and however fast the wave beside it, the list
    // states its asymptote once, on its place, where the line's closed form
    // grows without bound; the page draws it there, and the curve is not
    // joined across it.
    QFETCH(int, angles);
    QFETCH(PoleClosedForms::Line, line);
    QFETCH(QStringList, view);
    QFETCH(bool, margins);
    QFETCH(QSize, size);
    BreaksPage f(view, angles, line.text, size, margins);
    const double width = f.page.plane.xAxisView().maximum - f.page.plane.xAxisView().minimum;
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    // Told within a thousand units of the place at most: in a view of
    // 200000 a billionth of it is a few swings of a wave of 100 radians a
    // unit, which hide the run-off up to there.
    for (const double x : listed)
        QVERIFY2(PoleClosedForms::growsWithoutBound(line.value, x, std::min(width, 1000.0) / 100, std::min(width, 1000.0)),
                 qPrintable(QStringLiteral("no pole at %1").arg(x, 0, 'g', 17)));
    QVERIFY2(listed.size() == 1 && std::fabs(listed.first() - line.pole) <= 1e-9 * width,
             qPrintable(QStringLiteral("%1 asymptotes, at %2").arg(listed.size()).arg(listed.value(0), 0, 'g', 17)));
    const int sx = f.screen(line.pole, 0).x();
    QVERIFY2(f.dashedAt(sx - 1) || f.dashedAt(sx) || f.dashedAt(sx + 1), "no dashed line");
    QVERIFY2(!f.joinedAcross(line.pole), "the curve is joined across the pole");
}

void TestPageBreaks::jumpMarksAgreeWithTheFunction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("arrows"); // the axes' arrow margins of a new page
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<double>>("jumps"); // as addJump() lists them
    const QSize small(600, 600), large(1000, 700);
    auto row = [](const QString &name, const QString &text, int angles, const QStringList &view, bool arrows,
                  QSize size, const QList<double> &jumps) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2..%3, y %4..%5, %6, %7%8 %9x%10")
                                     .arg(name, view[0], view[1], view[2], view[3], unitName(angles),
                                          arrows ? "arrow margins" : "exact limits", ",")
                                     .arg(size.width())
                                     .arg(size.height())))
            << text << angles << view << arrows << size << jumps;
    };
    const QString signOfSine = QStringLiteral("y=(abs(sin(x)))/(sin(x))");
    for (const bool arrows : {false, true}) {
        // Sign of the sine in views whose samples fall on its jumps.
        for (const int w : {250, 500, 1000, 1500, 2000})
            row(signOfSine, signOfSine, UvoDegrees, {QString::number(-w), QString::number(w), "-2", "2"}, arrows,
                small, signOfSineJumps(180, -1.2 * w, 1.2 * w));
        for (const int w : {900, 1800, 2700, 3600, 4500})
            row(signOfSine, signOfSine, UvoGradians, {QString::number(-w), QString::number(w), "-2", "2"}, arrows,
                w % 1800 ? small : large, signOfSineJumps(200, -1.2 * w, 1.2 * w));
        for (const int w : {10, 25})
            row(signOfSine, signOfSine, UvoRadians, {QString::number(-w), QString::number(w), "-2", "2"}, arrows,
                small, signOfSineJumps(M_PI, -1.2 * w, 1.2 * w));
        // Steps on a parabola, jumps where the sides' slopes differ.
        row("gint(x)+x^2", "y=gint(x)+x^2", UvoRadians, {"-10", "10", "-10", "10"}, arrows, small,
            stepJumps(1, 1, 1, 0, 1, -12, 12));
        QList<double> jump;
        addJump(jump, 2, -std::exp(2.0), std::exp(2.0), NoValue);
        row("(abs(x-2))/(x-2)*e^x", "y=(abs(x-2))/(x-2)*e^x", UvoRadians, {"-100", "100", "-100", "100"}, arrows,
            small, jump);
        jump.clear();
        addJump(jump, 0, -1, 1, NoValue);
        row("(abs(x))/(x)+x^2", "y=(abs(x))/(x)+x^2", UvoDegrees, {"-100", "100", "-5", "5"}, arrows, large, jump);
        // A hole at a divisor's zero, where the last digits of a zero over
        // zero jump from 16 to 13.5 across it: no step.
        row("(x^2-53.29)/(x-7.3)", "y=(x^2-53.29)/(x-7.3)", UvoGradians, {"7", "9", "13.5", "17.1"}, arrows,
            QSize(900, 640), {});
        // Steps half a unit apart, two of them in some pairs of samples.
        row("gint(2x)", "y=gint(2x)", UvoGradians, {"-40", "160", "-40", "160"}, arrows, QSize(900, 640),
            stepJumps(0.5, 1, 1, 0, 0, -40, 160));
        // Poles whose walk steps end 2.5e-11 short of them, where the
        // steep side reaches just inside the bottom edge: no steps.
        row("1/(tan(2x)-1)", "y=1/(tan(2x)-1)", UvoDegrees, {"-5827.5", "1372.5", "-100", "100"}, arrows,
            QSize(800, 500), {});
        // A step whose lower end lies below the view.
        row("gint(x)", "y=gint(x)", UvoRadians, {"0.99", "1.01", "0.99", "1.01"}, arrows, small,
            stepJumps(1, 1, 1, 0, 0, 0.9, 1.1));
    }
    // A jump across 0 between sides that climb as fast as it does in a
    // wide view: the samples beside it change as much as the pair across
    // it.
    {
        QList<double> jump;
        addJump(jump, 2.5, -std::exp(2.5), std::exp(2.5), NoValue);
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("(abs(x-2.5))/(x-2.5)*e^x", "y=(abs(x-2.5))/(x-2.5)*e^x", angles, {"-797.5", "202.5", "-797.5", "202.5"},
                true, QSize(800, 500), jump);
    }
    // Steps small beside the curve's change over a sample's step, or
    // among the swings the samples follow: gint(x + s) g(x) + h(x) steps
    // at k - s from (k - 1) g + h to k g + h, taking the right one.
    {
        auto steps = [](double lo, double hi, double s, auto g, auto h) {
            QList<double> jumps;
            for (double k = std::ceil(lo + s); k - s <= hi; ++k) {
                const double x = k - s;
                addJump(jumps, x, (k - 1) * g(x) + h(x), k * g(x) + h(x), RightValue);
            }
            return jumps;
        };
        auto none = [](double) { return 0.0; };
        auto identity = [](double x) { return x; };
        row("x-gint(2x)", "y=x-gint(2x)", UvoGradians, {"-29", "171", "-2", "2"}, false, QSize(900, 640),
            stepJumps(0.5, 1, -1, 1, 0, -60, 200));
        row("x-gint(2x)", "y=x-gint(2x)", UvoGradians, {"-50", "50", "-1", "10"}, false, QSize(800, 500),
            stepJumps(0.5, 1, -1, 1, 0, -60, 60));
        row("gint(x-0.25)*x", "y=gint(x-0.25)*x", UvoRadians, {"-40", "160", "-1", "1"}, false, small,
            steps(-50, 170, -0.25, identity, none));
        row("sin(x)*gint(x)", "y=sin(x)*gint(x)", UvoRadians, {"-50", "50", "-50", "50"}, false, QSize(800, 500),
            steps(-60, 60, 0, [](double x) { return std::sin(x); }, none));
        for (const QStringList &view : {QStringList{"-27.25", "97.75", "-10", "1"}, QStringList{"-113", "-13", "-113", "-13"}})
            row("gint(x)*(1-cos(x))", "y=gint(x)*(1-cos(x))", UvoRadians, view, view[0] == "-113", small,
                steps(-130, 110, 0, [](double x) { return 1 - std::cos(x); }, none));
        row("(gint(x))/(1-cos(x))", "y=(gint(x))/(1-cos(x))", UvoRadians, {"290", "390", "290", "390"}, false,
            QSize(500, 700), steps(280, 400, 0, [](double x) { return 1 / (1 - std::cos(x)); }, none));
        QList<double> jump;
        addJump(jump, 3, -4, 4, NoValue);
        row("(abs(x-3))/(x-3)*(x+1)", "y=(abs(x-3))/(x-3)*(x+1)", UvoRadians, {"-1000", "1000", "-1000", "1000"}, false,
            QSize(900, 640), jump);
        jump.clear();
        addJump(jump, -1, -2, 0, NoValue);
        row("(abs(x+1))/(x+1)+x^3", "y=(abs(x+1))/(x+1)+x^3", UvoRadians, {"-100001", "99999", "-10", "1"}, false,
            QSize(900, 640), jump);
    }
    // Steps divided by e^(1/x): the step at -1 lies on a sample, and the
    // side right of it falls ever faster toward the pole at 0, so the
    // samples there lie far off their own trend.
    {
        QList<double> jumps;
        for (int j = -60; j <= 60; ++j)
            if (j != 0)
                addJump(jumps, j, (j - 1) / std::exp(1.0 / j), j / std::exp(1.0 / j), RightValue);
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("(gint(x))/(e^(1/x))", "y=(gint(x))/(e^(1/x))", angles, {"-50", "50", "-100", "10"}, false,
                QSize(800, 500), jumps);
    }
    // Sides that fall and rise meet between the samples beside the jump,
    // which lie on them as on a corner: the step is inside the pair.
    {
        QList<double> jump;
        addJump(jump, 0, -1, 1, NoValue);
        row("(abs(x))/(x)*(x+1)", "y=(abs(x))/(x)*(x+1)", UvoDegrees, {"-250", "250", "-10", "10"}, true, small, jump);
    }
    // Steps two samples apart, each pair's middle on a flat side.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double h = halfTurn(angles), lo = -54 * h, hi = 186 * h;
        row(signOfSine, signOfSine, angles, {written(lo), written(hi), "-3", "3"}, true, QSize(800, 500),
            signOfSineJumps(h, lo - 30 * h, hi + 30 * h));
    }
    // A sample on the jump, the one before it closed in on it from the
    // view's edge, the curve beyond changing by far more than the step.
    {
        QList<double> jump;
        addJump(jump, 1.5, 1.25, 3.25, NoValue);
        row("(abs(x-1.5))/(x-1.5)+x^2", "y=(abs(x-1.5))/(x-1.5)+x^2", UvoDegrees, {"-1498.5", "1501.5", "-2", "2"}, true,
            QSize(900, 640), jump);
    }
    // The curve crosses the view within a pair from below to above, coming
    // in by a jump whose lower end stands on the bottom edge.
    {
        QList<double> jump;
        addJump(jump, -0.5, -1.125, 0.875, NoValue);
        row("(abs(x+0.5))/(x+0.5)+x^3", "y=(abs(x+0.5))/(x+0.5)+x^3", UvoRadians, {"-16000.5", "3999.5", "-1", "1"}, true,
            QSize(800, 500), jump);
    }
    // A zero over zero beside the jump: at the number after 3 the rounding
    // of x^2-9 makes the value 8, not 6; the ends stand on the limits, a
    // sample lands on the place (degrees), or the lower end lies below
    // the view.
    {
        QList<double> jump;
        addJump(jump, 3, -6, 6, NoValue);
        row("(x^2-9)/(abs(x-3))", "y=(x^2-9)/(abs(x-3))", UvoDegrees, {"-447", "2553", "-10", "100"}, false,
            QSize(900, 640), jump);
        for (const int angles : {int(UvoRadians), int(UvoGradians)})
            row("(x^2-9)/(abs(x-3))", "y=(x^2-9)/(abs(x-3))", angles, {"-1", "9", "-1", "9"}, true, small, jump);
        // A sample on the place, or on the number after it, whose value
        // is the rounding of a zero over zero (-4 beside -3, not -6).
        jump.clear();
        addJump(jump, -3, 6, -6, NoValue);
        row("(x^2-9)/(abs(x+3))", "y=(x^2-9)/(abs(x+3))", UvoRadians, {"-3.8125", "27.4375", "-3.8125", "27.4375"}, true,
            QSize(500, 700), jump);
        row("(x^2-9)/(abs(x+3))", "y=(x^2-9)/(abs(x+3))", UvoRadians, {"-17.5", "45", "-17.5", "45"}, false,
            QSize(800, 500), jump);
        row("(x^2-9)/(abs(x+3))", "y=(x^2-9)/(abs(x+3))", UvoGradians, {"-8.1875", "7.4375", "-8.1875", "7.4375"}, false,
            QSize(800, 500), jump);
        // The lower end below the view: the sample moved onto the edge
        // where the curve leaves it must not stop on the number before -3,
        // where the value is the rounding 8.
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("(x^2-9)/(abs(x+3))", "y=(x^2-9)/(abs(x+3))", angles, {"-3.5", "-2.5", "-1", "10"}, true,
                QSize(800, 500), jump);
        jump.clear();
        addJump(jump, 7.3, -14.6, 14.6, NoValue);
        row("(x^2-53.29)/(abs(x-7.3))", "y=(x^2-53.29)/(abs(x-7.3))", UvoDegrees, {"-7.7", "22.3", "-40", "50"}, true,
            small, jump);
    }
    // No jump at all: an odd root in a view a thousandth high crosses it
    // within a few last digits of its place, where neighbouring numbers
    // have values a good part of the view apart; and the hole of
    // (x^2-9)/(x-3) above the view, beside which the rounding of x^2-9
    // makes the value 4 at the number after 3.
    row("(x+2)^(1/5)", "y=(x+2)^(1/5)", UvoRadians, {"-3.5", "6.5", "-0.001", "0.001"}, false, QSize(900, 640), {});
    row("(x-0.25)^(1/5)", "y=(x-0.25)^(1/5)", UvoRadians, {"-10", "10", "-0.001", "0.001"}, true, small, {});
    row("(x-3)^(1/3)", "y=(x-3)^(1/3)", UvoGradians, {"0.59375", "4.5", "-0.001", "0.001"}, false, small, {});
    row("(x+1)^(1/3)", "y=(x+1)^(1/3)", UvoDegrees, {"-2.5", "7.5", "-0.001", "0.001"}, true, QSize(500, 700), {});
    // The same far from 0, where the place's last digits are wider than
    // the stretch a millionth of a step covers.
    row("(sin(3x))^(1/5)", "y=(sin(3x))^(1/5)", UvoDegrees, {"4319.5", "4320.5", "-0.001", "0.001"}, true,
        QSize(800, 500), {});
    row("(sin(2x))^(1/3)", "y=(sin(2x))^(1/3)", UvoGradians, {"99.5", "100.5", "-0.001", "0.001"}, false,
        QSize(600, 600), {});
    row("(x^2-9)/(x-3)", "y=(x^2-9)/(x-3)", UvoRadians, {"0.1015625", "4.0078125", "0.1015625", "4.0078125"}, false,
        QSize(500, 700), {});
    // A sample on the number after 3, whose value 5.87 lies off the lines
    // through the pairs beside it as a step's would.
    row("(x^2-9)/(x-3)", "y=(x^2-9)/(x-3)", UvoRadians, {"-2", "8", "-3", "15"}, true, QSize(500, 700), {});
    // Steps whose walk lands on the step's place itself: x0 + j h rounds
    // onto 1, where the value has already stepped.
    row("gint(x)+x^2", "y=gint(x)+x^2", UvoGradians, {"-65", "60", "-65", "60"}, false, QSize(500, 700),
        stepJumps(1, 1, 1, 0, 1, -9, 9));
    row("gint(x)", "y=gint(x)", UvoGradians, {"-5", "45", "-5", "45"}, false, QSize(900, 640),
        stepJumps(1, 1, 1, 0, 0, -6, 46));
    // Steps whose lower end alone lies in a flat view, the curve climbing
    // out of it within a sample's step: both samples beside the step lie
    // above the view.
    row("x-gint(x)", "y=x-gint(x)", UvoDegrees, {"-15.0625", "16.1875", "-0.001", "0.001"}, true, QSize(800, 500),
        stepJumps(1, 1, -1, 1, 0, -20, 20));
    // Steps with an end beyond the view: the search follows that end as
    // it would a pole's, and must not lose the jump when the far end lies
    // across the middle of the stretch (gint(x)+x^2 at -3, climbing to 6
    // over a view up to 5.6; x-gint(x) at 0, from 1 to 0 over a view of
    // half a unit).
    row("gint(x)+x^2", "y=gint(x)+x^2", UvoRadians, {"-25", "25", "-5", "5"}, true, QSize(800, 500),
        stepJumps(1, 1, 1, 0, 1, -30, 30));
    row("x-gint(x)", "y=x-gint(x)", UvoRadians, {"-100", "100", "-0.5", "0.5"}, true, QSize(900, 640),
        stepJumps(1, 1, -1, 1, 0, -115, 115));
    // Steps every two samples or so, where no three samples beside a step
    // lie on one side: the lines through the pairs beside it tell it.
    row("gint(x)+x^2", "y=gint(x)+x^2", UvoRadians, {"-100", "100", "-100", "10"}, true, QSize(500, 700),
        stepJumps(1, 1, 1, 0, 1, -115, 115));
    // A step every two samples all along a wide view: the pairs between
    // two steps found must not spend the search on themselves.
    row("x-gint(x)", "y=x-gint(x)", UvoRadians, {"-117", "83", "-1", "10"}, true, QSize(800, 500),
        stepJumps(1, 1, -1, 1, 0, -130, 96));
    for (const int angles : {int(UvoDegrees), int(UvoGradians)})
        row("gint(x)*x", "y=gint(x)*x", angles, {"-100", "100", "-5", "5"}, true, small, [] {
            QList<double> jumps;
            for (int j = -115; j <= 115; ++j)
                if (j != 0)
                    addJump(jumps, j, (j - 1.0) * j, double(j) * j, RightValue);
            return jumps;
        }());
    // Steps of a few pixels on curves whose bend changes by a pixel or
    // more from sample to sample: x^3 in a view of +-250, e^x times a
    // step, e^x over one.
    {
        QList<double> jump;
        addJump(jump, 3, 26, 28, NoValue);
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("(abs(x-3))/(x-3)+x^3", "y=(abs(x-3))/(x-3)+x^3", angles, {"-250", "250", "-250", "250"}, false,
                QSize(500, 700), jump);
        QList<double> steps, over;
        for (int j = -60; j <= 100; ++j) {
            addJump(steps, j, (j - 1) * std::exp(double(j)), j * std::exp(double(j)), RightValue);
            if (j != 0 && j != 1)
                addJump(over, j, std::exp(double(j)) / (j - 1), std::exp(double(j)) / j, RightValue);
        }
        row("gint(x)*e^x", "y=gint(x)*e^x", UvoDegrees, {"-40", "60", "-800000000", "1900000000"}, true,
            QSize(500, 700), steps);
        row("(e^x)/(gint(x))", "y=(e^x)/(gint(x))", UvoGradians, {"-32.75", "92.25", "-2000000000", "4000000000"},
            false, QSize(600, 600), over);
    }
    // Steps in a pair beside a sample on the view's edge, whose neighbour
    // beyond the view tells no trend: gint(x-0.001)*x falls from the top
    // edge and steps up to 0 within the pair; gint(x)/x^2 steps at -1
    // before it leaves the view toward its pole at 0.
    {
        QList<double> jump, over;
        addJump(jump, 0.001, -0.001, 0, RightValue);
        addJump(jump, 1.001, 0, 1.001, std::floor(1.001 - 0.001) == 1 ? RightValue : LeftValue);
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("gint(x-0.001)*x", "y=gint(x-0.001)*x", angles, {"-1", "1", "-0.001", "0.001"}, true,
                QSize(800, 500), jump);
        for (int j = -60; j <= 200; ++j)
            if (j != 0)
                addJump(over, j, (j - 1.0) / (j * j), 1.0 / j, RightValue);
        row("(gint(x))/(x^2)", "y=(gint(x))/(x^2)", UvoDegrees, {"-40", "160", "-2", "2"}, true, QSize(800, 500), over);
    }
    // Steps smaller than a pixel far from 0, each between sides on their
    // own trends, before the steps of two pixels and more near 0: those
    // far out are no poles to look for.
    {
        QList<double> jumps;
        for (int j = -60; j <= 60; ++j)
            if (j != 0)
                addJump(jumps, j, (j - 1.0) / j, 1, RightValue);
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
            row("(gint(x))/(x)", "y=(gint(x))/(x)", angles, {"-50", "50", "-50", "50"}, true, QSize(800, 500), jumps);
    }
    // A pole is no jump, however its samples fall.
    row("1/(cos(2x))", "y=1/(cos(2x))", UvoRadians, {"-161.006623496477", "90.320788790706", "-4", "4"}, false, small,
        {});
    row("1/(2cos(3x)-1)", "y=1/(2cos(3x)-1)", UvoRadians, {"-206.996049286527", "44.331363000656", "-800000000000",
        "300000000000"}, false, QSize(900, 640), {});

    // Seeded families in views from +-0.001 to +-10^5, on both pages and
    // at two sizes: the jump at the view's middle, off centre, or on a
    // sample (steps of a power of two from limits that are multiples of
    // it, so that every sample is exact); now and then one end of a jump
    // lies outside the view.
    QRandomGenerator rng(2024);
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
    auto shortDecimal = [](double v, double scale) { return std::round(v / scale * 100) / 100 * scale; };

    for (int m = 0; m < 36; ++m) {
        const int angles = m % 3;
        const int position = m / 3 % 3; // 0 middle, 1 off centre, 2 on a sample
        const bool arrows = position != 2 && m / 9 % 2;
        const QSize size = m / 2 % 2 ? large : small;
        const bool oneEndOut = m % 5 == 4;
        // The view's half width, and its limits around the place.
        const double w = position == 2 ? 250 * std::ldexp(1.0, int(std::lround(uniform(-18, 8))))
                                       : QString::number(std::pow(10.0, std::round(uniform(-3, 5) * 4) / 4), 'g', 2).toDouble();
        const double step = w / 250;
        double lo = 0, hi = 0;
        auto viewAround = [&](double place) {
            if (position == 2) {
                lo = place - std::round(uniform(150, 350)) * step;
                hi = lo + 500 * step;
            } else {
                const double off = position == 0 ? 0.0 : uniform(0.2, 0.8) * (rng.bounded(2) ? 1 : -1);
                lo = place - w * (1 + off);
                hi = place + w * (1 - off);
            }
        };
        // p(x) |x - c| / (x - c), p of degree 2 on the scale of the view:
        // -p(c) on the left, p(c) on the right, no value at c.
        {
            double c = shortDecimal(uniform(-5, 5), 1);
            if (position == 2)
                c = std::round(c / step) * step;
            viewAround(c);
            const double a0 = std::round(uniform(0.5, 2) * 10) / 10 * (rng.bounded(2) ? 1 : -1);
            const double a1 = std::round(uniform(-1, 1) * 10) / 10, a2 = std::round(uniform(-1, 1) * 10) / 10;
            const QString s = c == 0 ? QStringLiteral("x") : c < 0 ? "x+" + inLine(-c) : "x-" + inLine(c);
            const QString u = "(" + s + ")/" + inLine(w);
            const QString p = typedSum({{a0, ""}, {a1, u}, {a2, "(" + u + ")^2"}});
            const QString text = QStringLiteral("y=(%1)*(abs(%2))/(%2)").arg(p, s);
            QList<double> jumps;
            addJump(jumps, c, -a0, a0, NoValue);
            const double y = oneEndOut ? std::fabs(a0) : 0.0;
            const QStringList yView = oneEndOut ? QStringList{written(a0 > 0 ? 0.5 * y : -3 * y), written(a0 > 0 ? 3 * y : -0.5 * y)}
                                                : QStringList{"-4", "4"};
            row(QStringLiteral("sign times polynomial, member %1").arg(m), text, angles,
                {written(lo), written(hi), yView[0], yView[1]}, arrows, size, jumps);
        }
        // sign * gint(k x / w) + q(x / w), k steps each side of 0 in the
        // view's width.
        {
            // Steps of u = w / k, a power of two on a sample's grid, else
            // typed to two digits.
            const double k = position == 2 ? double(QList<int>{1, 2, 5, 10}[int(rng.bounded(4))]) : 1 + rng.bounded(4);
            const double u = position == 2 ? w / k : QString::number(w / k, 'g', 2).toDouble();
            const double sign = rng.bounded(2) ? 1.0 : -1.0;
            const double b1 = std::round(uniform(-1, 1) * 10) / 10, b2 = std::round(uniform(-0.3, 0.3) * 10) / 10;
            const int at = int(rng.bounded(5)) - 2;
            viewAround(stepPlace(at, u));
            const QString text = "y=" + typedSum({{sign, "gint(x/" + inLine(u) + ")"}, {b1, "x/" + inLine(w)},
                                                  {b2, "(x/" + inLine(w) + ")^2"}});
            QList<double> jumps = stepJumps(u, w, sign, b1, b2, lo - w, hi + w);
            const double top = sign * at + b1 * at * u / w + b2 * (at * u / w) * (at * u / w);
            const QStringList yView = oneEndOut ? QStringList{written(top - 0.3), written(top + 0.3)}
                                                : QStringList{written(-4 * k - 10), written(4 * k + 10)};
            row(QStringLiteral("steps, member %1").arg(m), text, angles, {written(lo), written(hi), yView[0], yView[1]},
                arrows, size, jumps);
        }
        // |sin x| / sin x, up to a dozen half turns each side.
        {
            const double h = halfTurn(angles);
            const double place = (int(rng.bounded(7)) - 3) * h;
            double lo2, hi2;
            if (position == 2) {
                lo2 = place - h * std::round(uniform(1, 6));
                hi2 = place + h * std::round(uniform(1, 6));
            } else {
                const double half = h * std::pow(10.0, uniform(-3, 1.05));
                const double off = position == 0 ? 0.0 : uniform(0.2, 0.8) * (rng.bounded(2) ? 1 : -1);
                lo2 = place - half * (1 + off);
                hi2 = place + half * (1 - off);
            }
            const QStringList yView = oneEndOut ? QStringList{"0.5", "1.5"} : QStringList{"-2", "2"};
            row(QStringLiteral("sign of sine, member %1").arg(m), signOfSine, angles,
                {written(lo2), written(hi2), yView[0], yView[1]}, arrows, size,
                signOfSineJumps(h, lo2 - (hi2 - lo2), hi2 + (hi2 - lo2)));
        }
    }
}

void TestPageBreaks::jumpMarksAgreeWithTheFunction()
{
    // Every jump of the function in the view has a circle at each end in
    // the view, filled where the function takes that side's value there
    // and open where it takes none or another, and a dotted riser between
    // them, cut at the plot's edge; and every circle and riser the page
    // draws belongs to such a jump.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(bool, arrows);
    QFETCH(QSize, size);
    QFETCH(QList<double>, jumps);
    BreaksPage f(view, angles, text, size, arrows);
    const UvoAxisView xv = f.page.plane.xAxisView(), yv = f.page.plane.yAxisView();
    auto at = [&](double x, double y) { return f.page.plane.worldToScreen(UvoPoint(x, y)); };
    const double left = at(xv.minimum, 0).x, right = at(xv.maximum, 0).x;
    // The function's own range: +-100000 unless restricted.
    const QPair<double, double> range(f.page.functions.first().rangeStart(), f.page.functions.first().rangeEnd());
    const double top = at(0, yv.maximum).y, bottom = at(0, yv.minimum).y;
    QList<UvoCurveMark> circles, risers;
    for (const UvoCurveMark &m : std::as_const(f.page.curveMarks))
        (m.kind == UvoCurveMark::Segment ? risers : circles).append(m);
    // Marks of a jump within a few pixels of the plot's side may be drawn
    // or not.
    const double edge = 4;
    QList<bool> circleSeen(circles.size()), riserSeen(risers.size());
    for (int c = 0; c < circles.size(); ++c)
        circleSeen[c] = circles[c].from.x < left + edge || circles[c].from.x > right - edge;
    for (int r = 0; r < risers.size(); ++r)
        riserSeen[r] = risers[r].from.x < left + edge || risers[r].from.x > right - edge;
    auto near = [](const UvoPoint &a, double x, double y) { return std::hypot(a.x - x, a.y - y) <= 1.5; };
    auto where = [&](double x, double y) { return QStringLiteral("(%1, %2)").arg(x, 0, 'g', 12).arg(y, 0, 'g', 12); };
    int ends = 0;
    for (int j = 0; j + 3 < jumps.size(); j += 4) {
        const double place = jumps[j];
        const double limits[2] = {jumps[j + 1], jumps[j + 2]};
        const int value = int(jumps[j + 3]);
        const double sx = at(place, 0).x;
        if (sx < left + edge || sx > right - edge || !(place > range.first && place < range.second))
            continue;
        // A step under two pixels lies within the stroke's width: it may
        // be marked or not (the far steps of e^x times gint(x)).
        const bool subPixel = std::fabs(at(place, limits[0]).y - at(place, limits[1]).y) < 2.0;
        // Nor is the curve drawn on across a step it may not mark.
        QVERIFY2(subPixel || !f.joinedAcross(place),
                 qPrintable(QStringLiteral("the curve is joined across the jump at %1").arg(place, 0, 'g', 12)));
        // Steps a few pixels apart draw their marks over one another: the
        // picture of each circle is not told.
        const bool crowded = (j >= 4 && std::fabs(at(jumps[j - 4], 0).x - sx) < 8)
                             || (j + 7 < jumps.size() && std::fabs(at(jumps[j + 4], 0).x - sx) < 8);
        double ys[2];
        for (int e = 0; e < 2; ++e) {
            const double sy = at(place, limits[e]).y;
            ys[e] = std::clamp(sy, top, bottom);
            // An end on the plot's edge may be drawn or not.
            const bool edge = std::fabs(sy - top) <= 2 || std::fabs(sy - bottom) <= 2;
            int found = -1;
            for (int c = 0; c < circles.size(); ++c)
                if (near(circles[c].from, sx, sy)) {
                    found = c;
                    circleSeen[c] = true;
                }
            if (edge || sy < top || sy > bottom || subPixel)
                continue;
            ++ends;
            QVERIFY2(found >= 0, qPrintable("no circle at " + where(place, limits[e])));
            const bool filled = value == (e == 0 ? LeftValue : RightValue);
            QVERIFY2(circles[found].kind == (filled ? UvoCurveMark::FilledCircle : UvoCurveMark::OpenCircle),
                     qPrintable(QStringLiteral("the circle at %1 is %2").arg(where(place, limits[e]), filled ? "open" : "filled")));
            // The picture of a circle that the other end's does not cover.
            const double other = at(place, limits[1 - e]).y;
            if (std::fabs(other - sy) < 12 || crowded)
                continue;
            const QPoint centre = QPointF(sx, sy).toPoint();
            if (filled)
                QVERIFY2(f.red(centre.x(), centre.y()), qPrintable("no filled circle drawn at " + where(place, limits[e])));
            else
                QVERIFY2(f.openAt(centre), qPrintable("no open circle drawn at " + where(place, limits[e])));
        }
        int found = -1;
        for (int r = 0; r < risers.size(); ++r) {
            const UvoCurveMark &m = risers[r];
            if ((near(m.from, sx, ys[0]) && near(m.to, sx, ys[1])) || (near(m.from, sx, ys[1]) && near(m.to, sx, ys[0]))) {
                found = r;
                riserSeen[r] = true;
            }
        }
        // A riser under three pixels may be drawn or not.
        if (std::fabs(ys[0] - ys[1]) < 3)
            continue;
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("no riser at x = %1 from %2 to %3 px")
                                            .arg(place, 0, 'g', 12).arg(ys[0]).arg(ys[1])));
        // Drawn dotted: ink with gaps down the column between the circles,
        // unless the curve itself runs down beside it past the circles
        // (gint(x)+x^2 over a view ten times as wide as high).
        const int from = int(std::min(ys[0], ys[1])) + 9, to = int(std::max(ys[0], ys[1])) - 9;
        if (to - from < 12)
            continue;
        const double px = (xv.maximum - xv.minimum) / (right - left);
        const UvoFunction5 &line = f.page.functions.first();
        const double besideLeft = at(place, line.evaluate(place - 2 * px, UvoNoValue).y).y;
        const double besideRight = at(place, line.evaluate(place + 2 * px, UvoNoValue).y).y;
        if (std::fabs(besideLeft - at(place, limits[0]).y) > 9 || std::fabs(besideRight - at(place, limits[1]).y) > 9)
            continue;
        int rows = 0, inked = 0;
        for (int y = from; y <= to; ++y) {
            ++rows;
            inked += f.red(int(sx) - 1, y) || f.red(int(sx), y) || f.red(int(sx) + 1, y);
        }
        QVERIFY2(inked > rows / 2, qPrintable(QStringLiteral("no riser drawn at x = %1").arg(place)));
        QVERIFY2(rows - inked >= rows / 10,
                 qPrintable(QStringLiteral("a solid riser at x = %1: %2 of %3 rows").arg(place).arg(inked).arg(rows)));
    }
    QVERIFY2(ends > 0 || jumps.isEmpty(), "no end of a jump in the view");
    for (int c = 0; c < circles.size(); ++c) {
        const UvoPoint w = f.page.plane.screenToWorld(circles[c].from.toPointF(), false, false);
        QVERIFY2(circleSeen[c], qPrintable("a circle at " + where(w.x, w.y) + " where the function has no jump"));
    }
    for (int r = 0; r < risers.size(); ++r) {
        const UvoPoint w = f.page.plane.screenToWorld(risers[r].from.toPointF(), false, false);
        QVERIFY2(riserSeen[r], qPrintable("a riser from " + where(w.x, w.y) + " where the function has no jump"));
    }
}

void TestPageBreaks::jumpEndLeavesTheViewAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("beyond"); // a place where the curve lies beyond the view
    // sin(x)*gint(x) in a view of +-1: right of the steps at -44 and -22
    // the curve leaves the view within a pixel, before the next sample,
    // and comes back a half wave later.
    for (const double beyond : {-42.4, -41.6, -20.5})
        QTest::newRow(qPrintable(QStringLiteral("sin(x)*gint(x), at %1").arg(beyond)))
            << QStringLiteral("y=sin(x)*gint(x)") << QStringList{"-100", "100", "-1", "1"} << QSize(900, 640)
            << beyond;
}

void TestPageBreaks::jumpEndLeavesTheViewAlone()
{
    // The curve from a jump's end in the view is not joined to where it
    // comes back after leaving the view: no ink down the column of a place
    // where the curve lies beyond the view.
    QFETCH(QString, text);
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    QFETCH(double, beyond);
    BreaksPage f(view, UvoRadians, text, size);
    const double y = f.page.functions.first().evaluate(beyond, UvoNoValue).y;
    QVERIFY2(std::fabs(y) > 2, qPrintable(QStringLiteral("the value at %1 is %2").arg(beyond).arg(y)));
    const int x = f.screen(beyond, 0).x();
    QCOMPARE(f.inkRows(x, f.top, f.bottom), 0);
}

void TestPageBreaks::jumpInTheViewsEndPair_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("jump");
    // |sin(3x)|/sin(3x) steps every third of a half turn; a view 200
    // radians wide whose end lies a fifth of a radian past a step, within
    // the last pair of samples (or the first).
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const double unit = angles == UvoDegrees ? 180 / M_PI : angles == UvoGradians ? 200 / M_PI : 1.0;
        const double jump = -4 * M_PI / 3 * unit, past = 0.206492947 * unit, width = 200 * unit;
        QTest::newRow(qPrintable("last pair, " + unitName(angles)))
            << angles << QStringList{written(jump + past - width), written(jump + past), "-3", "3"} << jump;
        QTest::newRow(qPrintable("first pair, " + unitName(angles)))
            << angles << QStringList{written(-jump - past), written(-jump - past + width), "-3", "3"} << -jump;
    }
}

void TestPageBreaks::jumpInTheViewsEndPair()
{
    // A jump between the view's last two samples (or its first two) breaks
    // the curve as one between any others does, and the curve still runs
    // on to the view's end beyond it.
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, jump);
    BreaksPage f(view, angles, QStringLiteral("y=(abs(sin(3x)))/(sin(3x))"), QSize(600, 600));
    QVERIFY2(!f.joinedAcross(jump), qPrintable(QStringLiteral("the curve is joined across the jump at %1").arg(jump)));
    const QVector<UvoCurveSample> &s = f.page.functions.first().sampledSections.front().samples;
    const UvoAxisView xv = f.page.plane.xAxisView();
    const double pixel = (xv.maximum - xv.minimum) / 600;
    QVERIFY(!s.isEmpty());
    QVERIFY2(s.first().point.x <= xv.minimum + pixel && s.last().point.x >= xv.maximum - pixel,
             qPrintable(QStringLiteral("samples from %1 to %2").arg(s.first().point.x).arg(s.last().point.x)));
}

void TestPageBreaks::poleSideRunsToTheEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("side"); // -1 the left side of the pole, 1 the right
    QTest::addColumn<int>("edge"); // 1 the values run off upward, -1 downward
    auto row = [](const QString &text, int angles, const QStringList &view, QSize size, double place, int side,
                  int edge) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2..%3, y %4..%5, %6 side, %7")
                                     .arg(text, view[0], view[1], view[2], view[3],
                                          side < 0 ? "left" : "right", unitName(angles))))
            << text << angles << view << size << place << side << edge;
    };
    // ln reaches the bottom of a tall view only e^-100 from its pole.
    for (const int side : {-1, 1})
        row("y=ln(abs(x))", UvoRadians, {"-10", "10", "-100", "10"}, QSize(600, 600), 0, side, -1);
    for (const int side : {-1, 1})
        row("y=ln(x^2)", UvoDegrees, {"-1116", "884", "-100", "10"}, QSize(500, 700), 0, side, -1);
    // A pole at the end of the values.
    row("y=ln(x)+1", UvoDegrees, {"-0.5", "0.5", "-100", "100"}, QSize(600, 600), 0, 1, -1);
    row("y=ln(x)", UvoGradians, {"-9.4375", "6.1875", "-100", "1000"}, QSize(900, 640), 0, 1, -1);
    // The side leaves the view in the last hundredth of a sample's step.
    row("y=1/(x-1.5)", UvoDegrees, {"-10.5", "29.5", "-10000", "10000"}, QSize(900, 640), 1.5, -1, -1);
    row("y=1/(cos(3x))", UvoDegrees, {"-1342.5", "682.5", "-9", "9"}, QSize(600, 600), 150, -1, 1);
    row("y=(e^x)/(x^2-1)", UvoGradians, {"-20", "80", "-5000000000", "12000000000"}, QSize(800, 500), -1, -1, 1);
    // A sample a hair past the pole, far beyond the view: the steep side
    // after it is no jump.
    for (const int side : {-1, 1})
        row("y=(x+0.5)^(-1/3)+1", UvoGradians, {"-25.5", "24.5", "-1000", "100"}, QSize(900, 640), -0.5, side, side);
    row("y=1/(ln(x+0.5))", UvoDegrees, {"-79.5", "20.5", "-79.5", "20.5"}, QSize(600, 600), 0.5, 1, 1);
    // A pole on a sample, the samples beside it below the view: the side
    // crosses the whole view within a pixel of the place.
    row("y=1/(cos(x/2))", UvoDegrees, {"36", "2916", "36", "2916"}, QSize(800, 500), 180, -1, 1);
    const QString low = QStringLiteral("1853.333333333333"), high = QStringLiteral("3453.333333333333");
    row("y=1/(2cos(x)-1)", UvoGradians, {low, high, low, high}, QSize(600, 600), 1933.333333333333, 1, 1);
    // A pole in the last step of the view, whose grid passes the view's
    // end: by a tenth of a step where it stepped past 0, or only by the
    // rounding of the steps added up.
    for (const int side : {-1, 1}) {
        row("y=1/(2sin(x)-1)", UvoGradians, {"-11250", "11250", "-11250", "11250"}, QSize(900, 640),
            11233.333333333333, side, side);
        row("y=1/(sin(3x))", UvoGradians, {"-1260", "4140", "-1260", "4140"}, QSize(900, 640), 4133.333333333333,
            side, side);
    }
    // A pole between two samples whose values are small, with its
    // neighbouring poles as far from it as the looks start.
    for (const int side : {-1, 1})
        row("y=1/(cos(2x))", UvoDegrees, {"-3250", "19250", "-11.25", "11.25"}, QSize(900, 640), 9045, side, -side);
    // A pole one sample's step from where the values begin.
    row("y=1/(ln(x-3))", UvoDegrees, {"-55612", "88388", "-55612", "88388"}, QSize(600, 600), 4, -1, -1);
    // Samples on both poles, neither with a value: the stretch between
    // them, a pixel wide, runs off to the bottom on both sides.
    row("y=(x^2-1)/(x^2-4)", UvoDegrees, {"-1222", "778", "-1", "10"}, QSize(600, 600), -2, 1, -1);
    row("y=(x^2-1)/(x^2-4)", UvoDegrees, {"-1222", "778", "-1", "10"}, QSize(600, 600), 2, -1, -1);
    // A sample on the pole, the one before it where the values have not
    // begun yet.
    row("y=(e^x)/(ln(x))", UvoRadians, {"-727", "1273", "-10", "10"}, QSize(900, 640), 1, -1, -1);
    // A weak pole that reaches the top of a tall view within a hundred
    // last digits of its place, too steep there for the halving onto the
    // edge to come near it: the side still ends on the edge.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        row("y=sin(50x)+abs(x-2)^(-0.3)", angles, {"1", "3", "-10000", "10000"}, QSize(800, 500), 2, -1, 1);
    // Past the rounding of x^2 to 0 the doubles stop near -744, above the
    // bottom of the view: the side still runs on to the edge.
    for (const int side : {-1, 1}) {
        row("y=ln(x^2)", UvoRadians, {"-100", "100", "-1000", "100"}, QSize(800, 500), 0, side, -1);
        row("y=ln(x^2)", UvoDegrees, {"-3", "17", "-1000", "100"}, QSize(600, 600), 0, side, -1);
    }
    // Views so wide that the whole stretch where the side crosses the view
    // lies between two samples, one without value or beyond the other edge.
    row("y=ln(x-1)", UvoGradians, {"-99999", "100001", "-10", "1"}, QSize(900, 640), 1, 1, -1);
    row("y=ln(x)+2", UvoGradians, {"-60000", "140000", "-2", "2"}, QSize(600, 600), 0, 1, -1);
    row("y=1/(ln(x-0.5))", UvoGradians, {"-149.5", "850.5", "-1000", "100"}, QSize(500, 700), 1.5, -1, -1);
    row("y=(x^2+4)/(x^2-1)", UvoRadians, {"-2000", "2000", "-10", "10"}, QSize(900, 640), -1, 1, -1);
    row("y=(e^(1/x))/(x^2-1)", UvoRadians, {"-424", "1826", "-0.56875", "0.66875"}, QSize(800, 500), -1, 1, -1);
    // The sample across the pole beyond the view, the one beside it put in
    // the view later, by the look for the stretch beside the next pole.
    row("y=(e^(1/x))/(x^2-1)", UvoDegrees, {"-3306", "1194", "-0.56875", "0.66875"}, QSize(900, 640), -1, 1, -1);
    row("y=1/(x+0.5)+1/(x-0.5)", UvoDegrees, {"-281.75", "280.75", "-0.675", "0.675"}, QSize(600, 600), 0.5, -1, -1);
    // A walk's step onto a place a hair short of the pole, by the rounding
    // of the steps: the pole is no jump, and the sample past it stays.
    row("y=1/(tan(x))", UvoDegrees, {"-1980", "900", "-100", "100"}, QSize(900, 640), 0, 1, 1);
    // The middle of a jump search a hair past the pole: the sides of
    // 0.001 alike in size there, the one across which the value changes
    // sign holds it.
    for (const int side : {-1, 1})
        row("y=((x-0.25)*(x+0.5))/((x-0.25)*(x-0.001))", UvoDegrees, {"-49.75", "50.25", "-49.75", "50.25"},
            QSize(600, 600), 0.001, side, side);
    // A sample on the hole at 1, the one before it without value: the
    // stretch between, up to the pole at 0, is brought in.
    row("y=(ln(x))/(x^2-1)", UvoRadians, {"-561.5", "563.5", "-2.25", "2.25"}, QSize(600, 600), 0, 1, 1);
    // Right of 0 the values pass the largest number downward and, past
    // the zero at 0.001, upward: the evaluator gives none up to 0.0014,
    // where the first is far above the view. The curve crosses the view
    // from its bottom within a pixel of the pole.
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        row("y=(x-0.001)*e^(1/x)", angles, {"-56.25", "56.25", "-11.25", "11.25"}, QSize(500, 700), 0, 1, -1);
    row("y=(x-0.001)*e^(1/x)", UvoDegrees, {"-212.499", "912.501", "-1068.75", "168.75"}, QSize(600, 600), 0, 1, -1);
    // e^x is 7.9e-20 at -14 pi: the values pass the top of the view only
    // within twenty last digits of the pole, where they jump between
    // neighbouring numbers from 7.3e6 to 9.9e6.
    for (const int side : {-1, 1})
        row("y=(e^x)/(1-cos(x))", UvoRadians, {"-100", "100", "-3000000", "8000000"}, QSize(500, 700),
            -14 * M_PI, side, 1);
}

void TestPageBreaks::poleSideRunsToTheEdge()
{
    // A side of a pole that runs off is drawn to the plot's edge beside
    // the place: the line's samples on that side end in one on the edge,
    // and with the asymptote hidden the curve's own ink runs from that
    // edge down (or up) the place's column.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    QFETCH(double, place);
    QFETCH(int, side);
    QFETCH(int, edge);
    BreaksPage f(view, angles, text, size);
    f.page.functions.first().options.vAsym = false;
    f.image = f.drawImage(size);
    const UvoPlane5 &plane = f.page.plane;
    const double poleX = plane.worldToScreen(UvoPoint(place, 0)).x;
    const double edgeY = edge > 0 ? plane.screenTop() : plane.screenBottom();
    bool onEdge = false;
    QString nearest;
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (const UvoCurveSample &s : b.samples) {
            if (!s.visible || s.broken || (s.point.x - place) * side < 0)
                continue;
            const UvoPoint q = plane.worldToScreen(s.point);
            if (std::fabs(q.x - poleX) > 1)
                continue;
            nearest += QStringLiteral(" (%1, %2)").arg(q.x).arg(q.y);
            onEdge = onEdge || std::fabs(q.y - edgeY) <= 1;
        }
    QVERIFY2(onEdge, qPrintable("shown samples beside the place:" + nearest));
    // Nor is the pole taken for a jump: no riser ends within its column.
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (const UvoCurveSample &s : b.samples)
            QVERIFY2(!s.jump || std::fabs(plane.worldToScreen(s.point).x - poleX) > 2,
                     qPrintable(QStringLiteral("a jump's end at %1").arg(s.point.x, 0, 'g', 12)));
    const int row = edge > 0 ? f.top : f.bottom;
    bool inked = false;
    for (int x = int(poleX) - 2; x <= int(poleX) + 2 && !inked; ++x) {
        int run = 0;
        while (run < 16 && f.red(x, row + edge * run))
            ++run;
        inked = run == 16;
    }
    QVERIFY2(inked, "no curve from the edge along the place");
}

void TestPageBreaks::poleBesideTheViewsEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("edge"); // 1 the values run off upward, -1 downward
    auto row = [](const QString &text, int angles, const QStringList &view, QSize size, double place, int edge) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2..%3, y %4..%5, %6")
                                     .arg(text, view[0], view[1], view[2], view[3], unitName(angles))))
            << text << angles << view << size << place << edge;
    };
    // Between the view's first or last sample and the pole the curve
    // leaves the view next to that sample, a pixel or two from the pole.
    row("y=1/(2cos(3x)-1)", UvoDegrees, {"-144", "1296", "-4", "5"}, QSize(800, 500), -140, -1);
    row("y=tan(3x)", UvoDegrees, {"-2586.6", "-2127.6", "-9", "9"}, QSize(600, 600), -2130, -1);
}

void TestPageBreaks::poleBesideTheViewsEnd()
{
    // The stretch between the view's end and a pole beside it is drawn
    // from the end to the plot's edge toward which the values run off:
    // a shown sample at the view's end and one on that edge between it
    // and the pole, joined by the curve's ink.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    QFETCH(double, place);
    QFETCH(int, edge);
    BreaksPage f(view, angles, text, size);
    f.page.functions.first().options.vAsym = false;
    f.image = f.drawImage(size);
    const UvoPlane5 &plane = f.page.plane;
    const UvoAxisView xv = plane.xAxisView();
    const double end = place - xv.minimum < xv.maximum - place ? xv.minimum : xv.maximum;
    const double edgeY = edge > 0 ? plane.screenTop() : plane.screenBottom();
    bool atEnd = false, onEdge = false;
    double edgeX = 0;
    QString shown;
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (const UvoCurveSample &s : b.samples) {
            if (!s.visible || s.broken || (s.point.x - end) * (place - s.point.x) < 0)
                continue;
            const UvoPoint q = plane.worldToScreen(s.point);
            shown += QStringLiteral(" (%1, %2)").arg(q.x).arg(q.y);
            atEnd = atEnd || s.point.x == end;
            if (std::fabs(q.y - edgeY) <= 1) {
                onEdge = true;
                edgeX = q.x;
            }
        }
    QVERIFY2(atEnd && onEdge, qPrintable("shown samples between the view's end and the pole:" + shown));
    const int row = edge > 0 ? f.top : f.bottom;
    bool inked = false;
    for (int x = int(edgeX) - 2; x <= int(edgeX) + 2 && !inked; ++x)
        inked = f.red(x, row + 2 * edge) || f.red(x, row + 3 * edge);
    QVERIFY2(inked, "no curve at the edge");
}

void TestPageBreaks::poleSideBetweenSamplesReachesTheEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("margins");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("side"); // -1 the left side of the pole, 1 the right
    QTest::addColumn<int>("edge"); // 1 the values run off upward, -1 downward
    auto row = [](const QString &text, int angles, const QStringList &view, QSize size, bool margins, double place,
                  int side, int edge) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2..%3, y %4..%5, %6 side, %7")
                                     .arg(text, view[0], view[1], view[2], view[3],
                                          side < 0 ? "left" : "right", unitName(angles))))
            << text << angles << view << size << margins << place << side << edge;
    };
    // A wave about as fast as the samples: the samples beside the pole all
    // lie beyond the view, while the curve comes into it between them
    // within a few pixels of the pole.
    row("y=sin(100x)+ln(abs(x-2))", UvoRadians, {"-14.25", "17", "-2", "5"}, QSize(500, 700), false, 2, -1, -1);
    row("y=cos(100x)+ln(abs(x+3.5))", UvoRadians, {"-10", "10", "-2", "5"}, QSize(800, 500), false, -3.5, -1, -1);
    row("y=sin(100x)+abs(x+3.5)^(-0.3)", UvoRadians, {"-5", "5", "-2", "2"}, QSize(500, 700), false, -3.5, 1, 1);
    row("y=cos(100x)+0.1/(x-0.5)", UvoRadians, {"-5.5", "14.5", "-1", "10"}, QSize(900, 640), false, 0.5, -1, -1);
    // A sample on the pole, the one beside it in the view only just.
    row("y=sin(100x)+ln(abs(x-7.3))", UvoDegrees, {"-992.7", "1007.3", "2", "10"}, QSize(600, 600), false, 7.3, -1,
        -1);
    row("y=sin(100x)+ln(abs(x-2))", UvoGradians, {"-1498", "1502", "2", "10"}, QSize(900, 640), true, 2, -1, -1);
    // A sample on the pole, the one before it in the view a pixel away:
    // the wave swings in and out of the view many times between them.
    row("y=cos(50x)+abs(x-1)^(-0.3)", UvoGradians, {"-92671", "35329", "0.2", "1.3"}, QSize(900, 640), true, 1, -1,
        1);
    // A wave much faster than the pixels: it comes into the view within
    // three pixels of the pole between the looks at halving distances from
    // there, which all fall where it is beyond the view.
    row("y=sin(100x)+ln(abs(x-7.3))", UvoRadians, {"-392.7", "107.3", "1", "9"}, QSize(900, 640), false, 7.3, 1, -1);
    row("y=sin(50x)+ln(abs(x+3.5))", UvoRadians, {"-100003.5", "99996.5", "7", "14"}, QSize(600, 600), false, -3.5,
        -1, -1);
    row("y=cos(100x)+0.1/(x-1)", UvoRadians, {"-10", "10", "-1", "1"}, QSize(900, 640), false, 1, -1, -1);
    row("y=cos(100x)+1/(sqrt(abs(x+3.5)))", UvoRadians, {"-13.78125", "1.84375", "-2", "3"}, QSize(600, 600), true,
        -3.5, 1, 1);
    // The look nearest the pole in the view lies a sample or more beyond
    // the edge toward it: that sample, beyond the view, ends the stroke
    // first.
    row("y=cos(100x)+abs(x-2)^(-0.3)", UvoRadians, {"-100", "100", "-1", "1"}, QSize(600, 600), false, 2, 1, 1);
    row("y=cos(100x)+ln(abs(x-0.5))", UvoRadians, {"-53", "72", "-1", "7"}, QSize(800, 500), false, 0.5, -1, -1);
    row("y=sin(50x)+ln(abs(x-0.5))", UvoGradians, {"-800", "3200", "3", "10"}, QSize(600, 600), true, 0.5, 1, -1);
    // The sample beside the pole has no value, the curve between them has.
    row("y=1/(ln(x-0.5))", UvoGradians, {"-149.5", "850.5", "-1000", "100"}, QSize(500, 700), false, 1.5, -1, -1);
    // The values pass the largest number before the pole, and the curve
    // dips into the view between samples beyond it on the pole's side.
    row("y=x^2*e^(1/x)", UvoRadians, {"-100", "900", "-5", "5"}, QSize(900, 640), false, 0, 1, 1);
    row("y=e^(1/x)*e^x", UvoGradians, {"-500", "500", "-10", "10"}, QSize(900, 640), false, 0, 1, 1);
    row("y=e^(1/x)*abs(x-1.5)", UvoDegrees, {"-500", "500", "-1", "1"}, QSize(500, 700), false, 0, 1, 1);
}

void TestPageBreaks::poleSideBetweenSamplesReachesTheEdge()
{
    // The side is drawn down to the edge within three pixels of the pole:
    // a shown sample on the edge there, joined to a shown sample beside
    // it, and the curve's ink on the plot's edge row there; none of the
    // line crosses the pole.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    QFETCH(bool, margins);
    QFETCH(double, place);
    QFETCH(int, side);
    QFETCH(int, edge);
    BreaksPage f(view, angles, text, size, margins);
    f.page.functions.first().options.vAsym = false;
    f.image = f.drawImage(size);
    const UvoPlane5 &plane = f.page.plane;
    const double poleX = plane.worldToScreen(UvoPoint(place, 0)).x;
    const double edgeY = edge > 0 ? plane.screenTop() : plane.screenBottom();
    auto shown = [](const UvoCurveSample &s) { return s.visible && !s.broken; };
    bool reached = false;
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (int i = 0; i < b.samples.size(); ++i) {
            const UvoCurveSample &s = b.samples[i];
            const UvoPoint q = plane.worldToScreen(s.point);
            if (!s.visible || (q.x - poleX) * side < -0.5 || std::fabs(q.x - poleX) > 3 || std::fabs(q.y - edgeY) > 1)
                continue;
            // Joined: the stroke runs from the sample before into it, or
            // on from it into the one after.
            reached = reached || (shown(s) && i > 0 && b.samples[i - 1].visible)
                      || (i + 1 < b.samples.size() && shown(b.samples[i + 1]));
        }
    QVERIFY2(reached, "no stroke to the edge beside the pole");
    const int row = edge > 0 ? f.top : f.bottom;
    bool inked = false;
    for (int x = int(poleX) - 3; x <= int(poleX) + 3 && !inked; ++x)
        inked = (x - poleX) * side >= -1 && f.red(x, row);
    QVERIFY2(inked, "no ink on the edge beside the pole");
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (int i = 1; i < b.samples.size(); ++i)
            QVERIFY2(!(b.samples[i - 1].point.x < place && b.samples[i].point.x > place && shown(b.samples[i])
                       && b.samples[i - 1].visible && !b.samples[i].jump),
                     "the line crosses the pole");
}

void TestPageBreaks::dipBesidePoleIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QPointF>("least"); // the least value of the dip
    // Right of the pole at 0 the curve comes down from above the view, a
    // pixel or two wide, and goes back up, between samples all above it.
    QTest::newRow("x^2 e^(1/x), radians") << QStringLiteral("y=x^2*e^(1/x)") << int(UvoRadians)
                                          << QStringList{"-100", "900", "-5", "5"} << QPointF(0.5, 0.25 * std::exp(2.0));
    QTest::newRow("e^(1/x) e^x, gradians") << QStringLiteral("y=e^(1/x)*e^x") << int(UvoGradians)
                                           << QStringList{"-500", "500", "-10", "10"} << QPointF(1, std::exp(2.0));
}

void TestPageBreaks::dipBesidePoleIsDrawn()
{
    // The curve is drawn down to the dip's least value, to within a few
    // pixels (the dip is a pixel or two wide), right beside the pole.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QPointF, least);
    const QSize size(900, 640);
    BreaksPage f(view, angles, text, size, false);
    const UvoPlane5 &plane = f.page.plane;
    const UvoPoint q = plane.worldToScreen(UvoPoint(least.x(), least.y()));
    const double poleX = plane.worldToScreen(UvoPoint(0, 0)).x;
    double lowest = -1;
    for (const UvoSampleBuffer &b : f.page.functions.first().sampledSections)
        for (int i = 1; i < b.samples.size(); ++i) {
            const UvoCurveSample &s = b.samples[i];
            const UvoPoint p = plane.worldToScreen(s.point);
            if (s.visible && !s.broken && b.samples[i - 1].visible && p.x > poleX && p.x - poleX <= 3)
                lowest = std::max(lowest, p.y);
        }
    QVERIFY2(std::fabs(lowest - q.y) <= 4,
             qPrintable(QStringLiteral("the stroke beside the dip reaches down to row %1, the least value is at %2")
                            .arg(lowest)
                            .arg(q.y)));
}

void TestPageBreaks::dipBetweenSamplesIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("extreme");
    // A view 18 000 wide, 800 pixels: the samples lie 36 apart, and the
    // parabola is in the view only within 3.3 of its vertex, between two
    // samples beyond the same edge.
    QTest::newRow("dip") << QStringLiteral("y=(x-216)^2") << QPointF(216, 0);
    QTest::newRow("peak") << QStringLiteral("y=3-(x-216)^2") << QPointF(216, 3);
    QTest::newRow("dip with a step") << QStringLiteral("y=(abs(x-214))/(x-214)+(x-216)^2") << QPointF(216, 1);
}

void TestPageBreaks::dipBetweenSamplesIsDrawn()
{
    // The curve runs in the vertex's pixel column from the edge it comes
    // from down (or up) to the vertex, and no farther.
    QFETCH(QString, text);
    QFETCH(QPointF, extreme);
    BreaksPage f({"-6146", "9854", "-1", "10"}, int(UvoRadians), text, QSize(800, 500), true);
    const QPoint v = f.screen(extreme.x(), extreme.y());
    const bool dip = text.startsWith(QLatin1String("y=("));
    int first = -1, last = -1;
    for (int y = f.top; y <= f.bottom; ++y)
        if (f.red(v.x() - 1, y) || f.red(v.x(), y) || f.red(v.x() + 1, y)) {
            first = first < 0 ? y : first;
            last = y;
        }
    const int toward = dip ? f.top : f.bottom;
    const int ink = f.inkRows(v.x(), std::min(v.y(), toward), std::max(v.y(), toward))
                    + f.inkRows(v.x() - 1, std::min(v.y(), toward), std::max(v.y(), toward))
                    + f.inkRows(v.x() + 1, std::min(v.y(), toward), std::max(v.y(), toward));
    QVERIFY2(first >= 0, "nothing is drawn at the vertex");
    QVERIFY2(std::abs((dip ? last : first) - v.y()) <= 2,
             qPrintable(QStringLiteral("the stroke ends at row %1, the vertex is at %2").arg(dip ? last : first).arg(v.y())));
    QVERIFY2(std::abs((dip ? first : last) - toward) <= 3,
             qPrintable(QStringLiteral("the stroke ends at row %1, the edge is at %2").arg(dip ? first : last).arg(toward)));
    QVERIFY2(ink >= 9 * std::abs(v.y() - toward) / 10, "the stroke has gaps");
}

void TestPageBreaks::stepAfterPoleSideAboveTheView_data()
{
    QTest::addColumn<int>("angles");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        QTest::newRow(qPrintable(pageName(false, QSize(600, 600), angles))) << angles;
}

void TestPageBreaks::stepAfterPoleSideAboveTheView()
{
    // gint(x)/(x^2-1) in a view 1.2 high: right of its pole at -1 the curve
    // stays above the view up to its step at 0, where it comes down to 0.
    // The step's riser runs from the top edge down to (0, 0), whose circle
    // is filled (the value there is 0), and no open circle stands on the
    // curve beside it.
    QFETCH(int, angles);
    BreaksPage f({"-40", "160", "-0.6", "0.6"}, angles, QStringLiteral("y=(gint(x))/(x^2-1)"));
    const QPoint origin = f.screen(0, 0);
    bool riser = false, filled = false;
    for (const UvoCurveMark &m : f.page.curveMarks) {
        const bool atOrigin = std::fabs(m.from.x - origin.x()) <= 2 && std::fabs(m.from.y - origin.y()) <= 2;
        if (m.kind == UvoCurveMark::Segment) {
            const UvoPoint up = m.from.y < m.to.y ? m.from : m.to, down = m.from.y < m.to.y ? m.to : m.from;
            riser = riser
                    || (std::fabs(up.x - origin.x()) <= 2 && up.y <= f.top + 1 && std::fabs(down.x - origin.x()) <= 2
                        && std::fabs(down.y - origin.y()) <= 2);
        }
        filled = filled || (m.kind == UvoCurveMark::FilledCircle && atOrigin);
        QVERIFY2(m.kind != UvoCurveMark::OpenCircle || !atOrigin,
                 qPrintable(QStringLiteral("an open circle at (%1, %2)").arg(m.from.x).arg(m.from.y)));
    }
    QVERIFY2(riser, "no riser from the top edge to (0, 0)");
    QVERIFY2(filled, "no filled circle at (0, 0)");
}

void TestPageBreaks::polesBrokenWhereTheListIsFull_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("period");
    // 3tan(x/2)-1 with a pole every 2.25 pixels: the changes of sign of
    // its values, slopes and bends fill the list of points before the
    // poles are looked for.
    QTest::newRow("degrees, 128 000 wide") << int(UvoDegrees) << QStringList{"-65500", "62500", "-1000", "100"}
                                           << 360.0;
    QTest::newRow("gradians, 142 000 wide") << int(UvoGradians) << QStringList{"-72800", "69200", "-1000", "100"}
                                            << 400.0;
}

void TestPageBreaks::polesBrokenWhereTheListIsFull()
{
    // Every pole breaks the curve, and most are listed: a pole takes the
    // place of a candidate whose change of sign is the pole's.
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, period);
    BreaksPage f(view, angles, QStringLiteral("y=3tan(x/2)-1"), QSize(800, 500));
    const double low = view[0].toDouble(), high = view[1].toDouble();
    int poles = 0;
    for (double place = std::ceil((low - period / 2) / period) * period + period / 2; place < high; place += period) {
        ++poles;
        QVERIFY2(!f.joinedAcross(place), qPrintable(QStringLiteral("joined across the pole at %1").arg(place)));
    }
    const qsizetype listed = f.listed(UvoPoiType::VerticalAsymptote).size();
    QVERIFY2(listed >= 0.9 * poles, qPrintable(QStringLiteral("%1 of %2 poles listed").arg(listed).arg(poles)));
}

void TestPageBreaks::densePolesBrokenPerColumn_data()
{
    // Sums of 1/sin(k x) (zeros at k x = n half turns) or of 1/cos(k x) and
    // tan(k x) (at a quarter turn past them), in views holding from a pole
    // in every other pixel column to hundreds in each.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QList<int>>("ks");
    QTest::addColumn<bool>("quarter");
    auto sum = [](const QString &term, const QList<int> &ks) {
        QStringList terms;
        for (const int k : ks)
            terms << term.arg(k == 1 ? QString() : QString::number(k));
        return "y=" + terms.join('+');
    };
    QList<int> fifty;
    for (int k = 1; k <= 50; ++k)
        fifty << k;
    const QStringList wide{"-10000", "10000", "-10", "10"}, widest{"-100000", "100000", "-10", "10"};
    QTest::newRow("1/sin(100x), radians, 20 000 wide") << "y=1/sin(100x)" << int(UvoRadians) << wide << QList<int>{100} << false;
    QTest::newRow("1/cos(50x), radians, 20 000 wide") << "y=1/cos(50x)" << int(UvoRadians) << wide << QList<int>{50} << true;
    QTest::newRow("tan(100x), radians, 2000 wide")
        << "y=tan(100x)" << int(UvoRadians) << QStringList{"-1000", "1000", "-10", "10"} << QList<int>{100} << true;
    QTest::newRow("1/sin(100x), degrees, 200 000 wide") << "y=1/sin(100x)" << int(UvoDegrees) << widest << QList<int>{100} << false;
    QTest::newRow("1/sin(kx) for k to 50, radians, 20 wide")
        << sum("1/sin(%1x)", fifty) << int(UvoRadians) << QStringList{"-10", "10", "-10", "10"} << fifty << false;
    QTest::newRow("tan(kx) for k to 5, degrees, 20 000 wide")
        << sum("tan(%1x)", {1, 2, 3, 4, 5}) << int(UvoDegrees) << QStringList{"-10000", "10000", "-10", "10"}
        << QList<int>{1, 2, 3, 4, 5} << true;
    // In gradians the multiples of 100 gradians are the places where the
    // sine and cosine are worked out exactly, as 0 and the whole quarter turns.
    QTest::newRow("1/sin(100x), gradians, 20 000 wide") << "y=1/sin(100x)" << int(UvoGradians) << wide << QList<int>{100} << false;
    QTest::newRow("1/sin(100x), gradians, 200 000 wide") << "y=1/sin(100x)" << int(UvoGradians) << widest << QList<int>{100} << false;
    QTest::newRow("tan(100x), gradians, 2000 wide")
        << "y=tan(100x)" << int(UvoGradians) << QStringList{"-1000", "1000", "-10", "10"} << QList<int>{100} << true;
    QTest::newRow("1/cos(50x), gradians, 20 000 wide") << "y=1/cos(50x)" << int(UvoGradians) << wide << QList<int>{50} << true;
    // So are the whole half turns in degrees, where the step of a view
    // 18 000 wide, 36, is ten turns of 100x.
    QTest::newRow("1/sin(100x), degrees, 18 000 wide")
        << "y=1/sin(100x)" << int(UvoDegrees) << QStringList{"-9000", "9000", "-10", "10"} << QList<int>{100} << false;
    // A line as long as a teacher types, nearly 3000 characters of such
    // terms: the poles the sampling places lie on the divisors' zeros.
    QList<int> longest;
    for (int k = 1; sum("1/sin(%1x)", longest + QList<int>{k}).size() < 3000; ++k)
        longest << k;
    QTest::newRow("1/sin(kx) to 3000 characters, radians, 20 wide")
        << sum("1/sin(%1x)", longest) << int(UvoRadians) << QStringList{"-10", "10", "-10", "10"} << longest << false;
    QTest::newRow("1/sin(kx) to 3000 characters, degrees, 2000 wide")
        << sum("1/sin(%1x)", longest) << int(UvoDegrees) << QStringList{"-1000", "1000", "-10", "10"} << longest
        << false;
    QTest::newRow("1/sin(kx) to 3000 characters, gradians, 2000 wide")
        << sum("1/sin(%1x)", longest) << int(UvoGradians) << QStringList{"-1000", "1000", "-10", "10"} << longest
        << false;
    // The issue's sum in degrees on +-100 000, whose step of 400 is ten
    // turns of 9x, 18x, ...: every sample on a pole of one of its terms.
    QTest::newRow("1/sin(kx) for k to 50, degrees, 200 000 wide")
        << sum("1/sin(%1x)", fifty) << int(UvoDegrees) << widest << fifty << false;
    // A pole in every other column: all listed, each broken on its own.
    QTest::newRow("1/sin(10x), radians, 200 wide")
        << "y=1/sin(10x)" << int(UvoRadians) << QStringList{"-100", "100", "-10", "10"} << QList<int>{10} << false;
}

void TestPageBreaks::densePolesBrokenPerColumn()
{
    // Most pixel columns that hold poles break the curve at one of them at
    // least, and the curve is joined across a pole only within a pixel or
    // two (where the pole's sides run from edge to edge). Asymptotes are
    // listed while the list has room, each on a pole: for half the columns
    // with poles at least.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QList<int>, ks);
    QFETCH(bool, quarter);
    BreaksPage f(view, angles, text, QSize(800, 500));
    const double half = angles == UvoDegrees ? 180.0 : angles == UvoGradians ? 200.0 : M_PI;
    auto offPole = [&](double x) {
        double off = HUGE_VAL;
        for (const int k : ks) {
            const double period = half / k, offset = quarter ? period / 2.0 : 0.0;
            off = std::min(off, std::fabs(std::remainder(x - offset, period)) / period);
        }
        return off;
    };
    const UvoAxisView xv = f.page.plane.xAxisView();
    const double columns = f.page.plane.worldToScreen(UvoPoint(xv.maximum, 0)).x
                           - f.page.plane.worldToScreen(UvoPoint(xv.minimum, 0)).x;
    const double width = (xv.maximum - xv.minimum) / columns;
    const QVector<UvoCurveSample> &s = f.page.functions.first().sampledSections.front().samples;
    QVERIFY(s.size() > 2);
    // The sample pair joined across x, or -1.
    auto joinedAt = [&](double x) {
        const int i = int(std::upper_bound(s.cbegin(), s.cend(), x,
                                           [](double p, const UvoCurveSample &q) { return p < q.point.x; })
                          - s.cbegin());
        return i >= 1 && i < s.size() && s[i - 1].point.x < x && !s[i - 1].broken && !s[i].broken ? i : -1;
    };
    int holding = 0, joinedColumns = 0;
    // The columns on the view's ends hold its edge.
    for (int c = 1; c + 1 < int(columns); ++c) {
        const double from = xv.minimum + c * width, to = from + width;
        bool any = false, brokenAtOne = false;
        for (const int k : ks) {
            const double period = half / k, offset = quarter ? period / 2.0 : 0.0;
            for (double p = offset + std::ceil((from - offset) / period) * period; p < to; p += period) {
                // A place that rounds onto a sample is left to the others.
                if (offPole(p) > 1e-9)
                    continue;
                any = true;
                const int i = joinedAt(p);
                brokenAtOne = brokenAtOne || i < 0;
                if (i >= 0)
                    QVERIFY2(s[i].point.x - s[i - 1].point.x < 2.0 * width,
                             qPrintable(QStringLiteral("joined from %1 to %2 across the pole at %3")
                                            .arg(s[i - 1].point.x, 0, 'g', 12)
                                            .arg(s[i].point.x, 0, 'g', 12)
                                            .arg(p, 0, 'g', 12)));
            }
        }
        holding += any;
        joinedColumns += any && !brokenAtOne;
    }
    QVERIFY(holding > 0);
    QVERIFY2(2 * joinedColumns < holding, qPrintable(QStringLiteral("joined across every pole of %1 of the %2 columns")
                                                         .arg(joinedColumns)
                                                         .arg(holding)));
    // Asymptotes while the list has room, each on a pole.
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    for (const double place : listed)
        QVERIFY2(offPole(place) < 1e-6, qPrintable(QStringLiteral("asymptote off the poles at %1").arg(place, 0, 'g', 12)));
    QVERIFY2(2 * listed.size() >= holding,
             qPrintable(QStringLiteral("%1 listed for %2 columns with poles").arg(listed.size()).arg(holding)));
}

void TestPageBreaks::crowdedDenominatorGivesNoCandidates_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("crowded");
    // A zero of the denominator every few columns, or about one a pair of
    // samples: each a hole.
    QTest::newRow("a hole every few columns") << int(UvoRadians) << QStringList{"-20", "20", "-3", "3"} << false;
    QTest::newRow("about one a pair") << int(UvoRadians) << QStringList{"-800", "800", "-3", "3"} << false;
    QTest::newRow("about one a pair, degrees") << int(UvoDegrees) << QStringList{"-45000", "45000", "-3", "3"} << false;
    // Some eighty zeros in each column: no hole is listed among them.
    QTest::newRow("eighty a column, radians") << int(UvoRadians) << QStringList{"-100000", "100000", "-3", "3"} << true;
    QTest::newRow("seventy a column, gradians") << int(UvoGradians) << QStringList{"-1400000", "1400000", "-3", "3"}
                                                << true;
    QTest::newRow("seventy a column, degrees") << int(UvoDegrees) << QStringList{"-1260000", "1260000", "-3", "3"}
                                               << true;
}

void TestPageBreaks::crowdedDenominatorGivesNoCandidates()
{
    // Where the zeros of the denominator crowd the pixel columns, they give
    // no candidates, and no hole is listed among them: the page cannot show
    // them apart. Fewer zeros each give a hole, on a zero.
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(bool, crowded);
    BreaksPage f(view, angles, QStringLiteral("y=(sin(x))/(sin(x))"), QSize(800, 500));
    const double half = angles == UvoDegrees ? 180.0 : angles == UvoGradians ? 200.0 : M_PI;
    QList<double> holes = f.listed(UvoPoiType::PointDiscontinuity);
    for (const double x : holes)
        QVERIFY2(std::fabs(std::remainder(x, half)) <= 1e-9 * std::max(1.0, std::fabs(x)),
                 qPrintable(QStringLiteral("a hole off the zeros at %1").arg(x, 0, 'g', 12)));
    if (crowded) {
        QCOMPARE(holes.size(), 0);
        return;
    }
    // Each zero inside the view, half a pixel or more from its ends, is
    // listed once, at its place, and no other: 13 of them on +-20 radians,
    // some 500 on the wider views.
    const UvoAxisView x = f.page.plane.xAxisView();
    const double pixel = (x.maximum - x.minimum) / 800;
    std::sort(holes.begin(), holes.end());
    QList<double> zeros;
    for (double k = std::ceil((x.minimum + pixel / 2) / half); k * half < x.maximum - pixel / 2; ++k)
        zeros.append(k * half);
    QVERIFY(zeros.size() > 10);
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    QString missing, twice, extra;
    for (const double z : zeros) {
        const auto n = std::count_if(holes.begin(), holes.end(), [&](double h) { return near(h, z); });
        if (n != 1)
            (n == 0 ? missing : twice) += QString::number(z, 'g', 12) + QLatin1Char(' ');
    }
    for (const double h : holes)
        if (std::none_of(zeros.begin(), zeros.end(), [&](double z) { return near(h, z); }))
            extra += QString::number(h, 'g', 12) + QLatin1Char(' ');
    const QString seen = QStringLiteral("%1 holes for %2 zeros in %3 .. %4")
                             .arg(holes.size()).arg(zeros.size()).arg(x.minimum, 0, 'g', 12).arg(x.maximum, 0, 'g', 12);
    QVERIFY2(twice.isEmpty() && extra.isEmpty(),
             qPrintable(QStringLiteral("%1; listed twice: %2; not a zero inside the view: %3").arg(seen, twice, extra)));
    // Known misses: where two zeros fall in one pair of samples (3.2
    // radians apart, the zeros pi apart, once in some 55 pairs) one hole is
    // listed for the two, and the zero at 0, on a sample, has none; in
    // degrees the zero at 0 has none either.
    QEXPECT_FAIL("about one a pair", "one hole for two zeros in a pair of samples, none at 0", Continue);
    QEXPECT_FAIL("about one a pair, degrees", "no hole at 0, on a sample of the grid", Continue);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1; not listed: %2").arg(seen, missing)));
}

UVO_TEST_MAIN(TestPageBreaks)

#include "tst_pagebreaks.moc"

void TestPageBreaks::valueBetweenTheSidesIsDotted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QList<double>>("jumps"); // place, left limit, right limit, value at the place
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("sgn(x)" + unit)) << "y=sgn(x)" << angles << QStringList{"-10", "10", "-10", "10"}
                                                   << QList<double>{0, -1, 1, 0};
        QTest::newRow(qPrintable("sgn(x-2)+x" + unit))
            << "y=sgn(x-2)+x" << angles << QStringList{"-10", "10", "-10", "10"} << QList<double>{2, 1, 3, 2};
        QTest::newRow(qPrintable("sgn(x-1)*x^2, view 3" + unit))
            << "y=sgn(x-1)*x^2" << angles << QStringList{"-3", "3", "-3", "3"} << QList<double>{1, -1, 1, 0};
        QList<double> steps;
        for (const double n : {-2.0, -1.0, 1.0, 2.0})
            steps << n << 2 * n - 1 << 2 * n + 1 << 2 * n;
        QTest::newRow(qPrintable("gint(x)-gint(-x)" + unit))
            << "y=gint(x)-gint(-x)" << angles << QStringList{"-3", "3", "-7", "7"} << steps;
    }
}

void TestPageBreaks::valueBetweenTheSidesIsDotted()
{
    // Where the function takes a value at a jump that neither side comes
    // to, a filled dot stands at that value and both ends are open: a
    // filled circle stands only at a value the function takes. Nor is the
    // jump listed as a point of inflection.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QList<double>, jumps);
    BreaksPage f(view, angles, text);
    auto at = [&](double x, double y) { return f.page.plane.worldToScreen(UvoPoint(x, y)); };
    auto where = [](double x, double y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); };
    for (int j = 0; j + 3 < jumps.size(); j += 4) {
        const double place = jumps[j], value = jumps[j + 3];
        const UvoPoint dot = at(place, value);
        int filled = 0;
        for (const UvoCurveMark &m : std::as_const(f.page.curveMarks)) {
            if (m.kind == UvoCurveMark::Segment || std::fabs(m.from.x - dot.x) > 3)
                continue;
            const bool onValue = std::hypot(m.from.x - dot.x, m.from.y - dot.y) <= 1.5;
            if (m.kind == UvoCurveMark::FilledCircle) {
                QVERIFY2(onValue, qPrintable("a filled circle at " + where(place, f.page.plane.screenToWorld(m.from.toPointF(), false, false).y)
                                             + ", where the function is " + QString::number(value)));
                ++filled;
            }
        }
        QVERIFY2(filled == 1, qPrintable(QStringLiteral("%1 filled circles at ").arg(filled) + where(place, value)));
        QVERIFY2(f.red(int(std::round(dot.x)), int(std::round(dot.y))), qPrintable("no dot drawn at " + where(place, value)));
        for (const int e : {1, 2}) {
            const UvoPoint end = at(place, jumps[j + e]);
            bool open = false;
            for (const UvoCurveMark &m : std::as_const(f.page.curveMarks))
                open = open || (m.kind == UvoCurveMark::OpenCircle && std::hypot(m.from.x - end.x, m.from.y - end.y) <= 1.5);
            QVERIFY2(open, qPrintable("no open circle at " + where(place, jumps[j + e])));
            QVERIFY2(f.openAt(end.toPointF().toPoint()), qPrintable("no open circle drawn at " + where(place, jumps[j + e])));
        }
    }
    for (const int type : {int(UvoPoiType::Inflection), int(UvoPoiType::HorizontalInflection)})
        for (const double x : f.listed(type))
            QFAIL(qPrintable(QStringLiteral("a point of inflection at x = %1").arg(x)));
}

void TestPageBreaks::loneValueIsDotted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QList<double>>("lone"); // place, the sides' value, the value at the place
    const double quarter[3] = {90.0, M_PI / 2, 100.0};
    const QStringList turnView[3] = {{"-360", "360", "-3", "3"}, {"-7", "7", "-3", "3"}, {"-400", "400", "-3", "3"}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = ", " + unitName(angles);
        const int u = angles == UvoDegrees ? 0 : angles == UvoRadians ? 1 : 2;
        const double q = quarter[u];
        // The program's sine is exactly 1 at a quarter turn; a whole turn
        // before it only where the unit is whole.
        QList<double> tops{q, 1, 2};
        if (angles != UvoRadians)
            tops << q - 4 * q << 1 << 2;
        QTest::newRow(qPrintable("gint(2sin(x))" + unit)) << "y=gint(2sin(x))" << angles << turnView[u] << tops;
        // A view whose samples may fall on the place itself.
        QTest::newRow(qPrintable("gint(2sin(x)), view from 0" + unit))
            << "y=gint(2sin(x))" << angles << QStringList{"0", written(2 * q), "-3", "3"} << QList<double>{q, 1, 2};
        QTest::newRow(qPrintable("gint(2cos(x))" + unit))
            << "y=gint(2cos(x))" << angles << turnView[u] << QList<double>{0, 1, 2};
        QTest::newRow(qPrintable("gint(0.5sin(x)+1.5)" + unit))
            << "y=gint(0.5sin(x)+1.5)" << angles << turnView[u] << QList<double>{q, 1, 2};
        QTest::newRow(qPrintable("gint(1-x^2)" + unit))
            << "y=gint(1-x^2)" << angles << QStringList{"-3", "3", "-3", "3"} << QList<double>{0, 0, 1};
        QTest::newRow(qPrintable("gint(3-(x-1)^2)-x, view 4" + unit))
            << "y=gint(3-(x-1)^2)-x" << angles << QStringList{"-4", "4", "-4", "4"} << QList<double>{1, 1, 2};
    }
}

void TestPageBreaks::loneValueIsDotted()
{
    // Where both sides settle on one value and the function takes another
    // there, a filled dot stands at its value and an open circle at the
    // sides', as at a hole: gint(2sin(x)) is 1 on both sides of 90
    // degrees and 2 at 90.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QList<double>, lone);
    BreaksPage f(view, angles, text);
    auto at = [&](double x, double y) { return f.page.plane.worldToScreen(UvoPoint(x, y)); };
    auto where = [](double x, double y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); };
    for (int j = 0; j + 2 < lone.size(); j += 3) {
        const double place = lone[j], side = lone[j + 1], value = lone[j + 2];
        const UvoPoint dot = at(place, value), circle = at(place, side);
        int filled = 0, open = 0;
        for (const UvoCurveMark &m : std::as_const(f.page.curveMarks)) {
            if (m.kind == UvoCurveMark::Segment || std::fabs(m.from.x - dot.x) > 3)
                continue;
            if (m.kind == UvoCurveMark::FilledCircle) {
                QVERIFY2(std::hypot(m.from.x - dot.x, m.from.y - dot.y) <= 1.5,
                         qPrintable("a filled circle at " + where(place, f.page.plane.screenToWorld(m.from.toPointF(), false, false).y)
                                    + ", where the function is " + QString::number(value)));
                ++filled;
            } else {
                open += std::hypot(m.from.x - circle.x, m.from.y - circle.y) <= 1.5;
            }
        }
        QVERIFY2(filled == 1, qPrintable(QStringLiteral("%1 filled circles at ").arg(filled) + where(place, value)));
        QVERIFY2(f.red(int(std::round(dot.x)), int(std::round(dot.y))), qPrintable("no dot drawn at " + where(place, value)));
        QVERIFY2(open == 1, qPrintable(QStringLiteral("%1 open circles at ").arg(open) + where(place, side)));
        QVERIFY2(f.openAt(circle.toPointF().toPoint()), qPrintable("no open circle drawn at " + where(place, side)));
        // Nothing joins them: the function takes no value between.
        const int x = int(std::round(dot.x)), y0 = int(std::round(std::min(dot.y, circle.y))) + 8,
                  y1 = int(std::round(std::max(dot.y, circle.y))) - 8;
        QVERIFY2(f.inkRows(x, y0, y1) == 0, qPrintable(QStringLiteral("%1 rows inked between ").arg(f.inkRows(x, y0, y1))
                                                      + where(place, side) + " and " + where(place, value)));
    }
}

void TestPageBreaks::noStrokeWhereTheValuesAreLeftOut_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<bool>("margins");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)})
        for (const bool margins : {false, true})
            QTest::newRow(qPrintable(unitName(angles) + (margins ? ", arrow margins" : ""))) << angles << margins;
}

void TestPageBreaks::noStrokeWhereTheValuesAreLeftOut()
{
    // y < 0 keeps x(x-4)^2 left of 0 only. The view holds y = 1e12, which
    // is also the mark of no value: nothing is drawn right of the y axis,
    // nor at the view's right end.
    QFETCH(int, angles);
    QFETCH(bool, margins);
    BreaksPage f(QStringList{"-100000", "100000", "-1000000000000", "1400000000000"}, angles,
                 "y=x^3-8x^2+16x;y<0", QSize(600, 600), margins);
    const int from = f.screen(0, 0).x() + 3;
    int inked = 0;
    for (int x = from; x < f.image.width(); ++x)
        inked += f.inkRows(x, 0, f.image.height() - 1);
    QCOMPARE(inked, 0);
    // The part kept is drawn.
    QVERIFY(f.inkRows(f.screen(-5000, 0).x(), 0, f.image.height() - 1) > 0);
}

void TestPageBreaks::openEndAtTheLimitFromInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QList<double>>("end"); // the open end, the limit from inside, the formula's value there
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("gint(2x), end" + unit)) << "y=gint(2x);x<5" << angles << QList<double>{5, 9, 10};
        QTest::newRow(qPrintable("gint(-2x), start" + unit)) << "y=gint(-2x);x>1" << angles << QList<double>{1, -3, -2};
        QTest::newRow(qPrintable("x+1, no jump" + unit)) << "y=x+1;-2<x<3" << angles << QList<double>{3, 4, 4};
    }
}

void TestPageBreaks::openEndAtTheLimitFromInside()
{
    // The open circle of an open end stands where the curve runs to from
    // inside the domain, not at the formula's value at the end.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QList<double>, end);
    BreaksPage f(QStringList{"-12.5", "17.5", "-12.5", "17.5"}, angles, text);
    const UvoPoint limit = f.page.plane.worldToScreen(UvoPoint(end[0], end[1]));
    const UvoPoint formula = f.page.plane.worldToScreen(UvoPoint(end[0], end[2]));
    int atLimit = 0, atFormula = 0;
    for (const UvoCurveMark &m : std::as_const(f.page.curveMarks)) {
        if (m.kind != UvoCurveMark::OpenCircle)
            continue;
        atLimit += std::hypot(m.from.x - limit.x, m.from.y - limit.y) <= 1.5;
        atFormula += end[1] != end[2] && std::hypot(m.from.x - formula.x, m.from.y - formula.y) <= 1.5;
    }
    // (The step's own mark at an end on a jump stands there too.)
    QCOMPARE(atFormula, 0);
    QVERIFY(atLimit >= 1);
    QVERIFY(f.openAt(limit.toPointF().toPoint()));
}

void TestPageBreaks::stepProductArmsReachTheEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<int>("leftEdge"); // the edge the arm left of 0 leaves by: 1 top, -1 bottom
    QTest::addColumn<int>("rightEdge");
    // Zoomed out, a step product steps several times between two samples:
    // the samples on the edge stay where the search for a jump takes up
    // the pair before them.
    const QList<QStringList> views = {{"-1000", "1000", "-10000", "10000"}, {"-300", "300", "-5000", "5000"},
                                      {"-1000", "1000", "-20000", "20000"}, {"-700", "1300", "-9000", "11000"},
                                      {"-5000", "5000", "-100000", "100000"}, {"-100", "100", "-1000", "1000"}};
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = ", " + unitName(angles);
        for (const QStringList &v : views) {
            const QString name = QStringLiteral(", %1..%2, y %3..%4").arg(v[0], v[1], v[2], v[3]) + unit;
            QTest::newRow(qPrintable("gint(x)*x" + name)) << "y=gint(x)*x" << angles << v << 1 << 1;
            QTest::newRow(qPrintable("-gint(x)*x" + name)) << "y=-gint(x)*x" << angles << v << -1 << -1;
            QTest::newRow(qPrintable("gint(x)*abs(x)" + name)) << "y=gint(x)*abs(x)" << angles << v << -1 << 1;
            QTest::newRow(qPrintable("gint(x/3)*x" + name)) << "y=gint(x/3)*x" << angles << v << 1 << 1;
        }
        QTest::newRow(qPrintable("gint(10x)*x, -100..100, y -1000..1000" + unit))
            << "y=gint(10x)*x" << angles << QStringList{"-100", "100", "-1000", "1000"} << 1 << 1;
        QTest::newRow(qPrintable("gint(10x)*x, -10..10, y -100..100" + unit))
            << "y=gint(10x)*x" << angles << QStringList{"-10", "10", "-100", "100"} << 1 << 1;
    }
}

void TestPageBreaks::stepProductArmsReachTheEdge()
{
    // Each arm of the product is drawn up to the plot's edge it leaves
    // by, or where it leaves the view by a step, up to the step: a stroke
    // of the curve ends within a pixel and a half of where it goes.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(int, leftEdge);
    QFETCH(int, rightEdge);
    BreaksPage f(view, angles, text);
    RecordingDevice device(600, 600);
    {
        QPainter painter(&device);
        f.page.draw(&painter, QRect(0, 0, 600, 600));
    }
    const double zero = f.page.plane.worldToScreen(UvoPoint(0, 0)).x;
    const double top = f.page.plane.worldToScreen(UvoPoint(0, f.page.plane.yAxisView().maximum)).y;
    const double bottom = f.page.plane.worldToScreen(UvoPoint(0, f.page.plane.yAxisView().minimum)).y;
    // How far each arm goes toward its edge within the view: the edge, or
    // where it leaves the view by a step, the last value below the step.
    const int edges[2] = {leftEdge, rightEdge};
    const UvoAxisView xv = f.page.plane.xAxisView(), yv = f.page.plane.yAxisView();
    const UvoFunction5 &line = f.page.functions.first();
    double reach[2] = {HUGE_VAL, HUGE_VAL};
    for (const int arm : {0, 1}) {
        const double from = arm ? 0.0 : xv.minimum, to = arm ? xv.maximum : 0.0;
        double most = edges[arm] > 0 ? yv.minimum : yv.maximum;
        for (int k = 0; k <= 200000; ++k) {
            const double y = line.evaluate(from + (to - from) * k / 200000.0, UvoNoValue).y;
            if (y >= yv.minimum && y <= yv.maximum)
                most = edges[arm] > 0 ? std::max(most, y) : std::min(most, y);
        }
        const double sy = f.page.plane.worldToScreen(UvoPoint(0, most)).y;
        reach[arm] = edges[arm] > 0 ? sy - top : bottom - sy;
    }
    // The reach of each arm's strokes toward its edge, in pixels from it.
    double short_[2] = {HUGE_VAL, HUGE_VAL};
    for (const RecordedPolyline &line : std::as_const(device.engine.polylines)) {
        if (line.pen.color() != QColor(255, 0, 0))
            continue;
        for (const QPointF &p : line.points) {
            const int arm = p.x() < zero - 1 ? 0 : p.x() > zero + 1 ? 1 : -1;
            if (arm >= 0)
                short_[arm] = std::min(short_[arm], edges[arm] > 0 ? p.y() - top : bottom - p.y());
        }
    }
    for (const int arm : {0, 1})
        QVERIFY2(short_[arm] <= reach[arm] + 1.5, qPrintable(QStringLiteral("the %1 arm stops %2 px from the %3, where it goes to %4 px from it")
                                                    .arg(arm ? "right" : "left")
                                                    .arg(short_[arm])
                                                    .arg(edges[arm] > 0 ? "top" : "bottom")
                                                    .arg(reach[arm])));
}

void TestPageBreaks::steepFallToAnEndValueIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("extreme"); // the value the curve falls (or climbs) to beside 0, NaN for a pole
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = ", " + unitName(angles);
        // x^(x^p) is 1 at 0 and falls to e^(-1/(p e)) at e^(-1/p), within a
        // pixel of 0; x^(-x^0.2) climbs to e^(5/e) there.
        for (const double p : {0.1, 0.2, 0.3})
            QTest::newRow(qPrintable(QStringLiteral("x^(x^%1)").arg(p) + unit))
                << QStringLiteral("y=x^(x^%1)").arg(p) << angles << std::exp(-1.0 / (p * M_E));
        QTest::newRow(qPrintable("x^(-x^0.2)" + unit)) << "y=x^(-x^0.2)" << angles << std::exp(5.0 / M_E);
        // Poles at the end of the values stay poles.
        QTest::newRow(qPrintable("ln(x)" + unit)) << "y=ln(x)" << angles << qQNaN();
        QTest::newRow(qPrintable("1/sqrt(x)" + unit)) << "y=1/sqrt(x)" << angles << qQNaN();
        QTest::newRow(qPrintable("x^(-0.2)" + unit)) << "y=x^(-0.2)" << angles << qQNaN();
    }
}

void TestPageBreaks::steepFallToAnEndValueIsDrawn()
{
    // A curve that falls from its own value at the end of its values to a
    // finite one within a pixel is drawn down the fall, from the value at
    // the end to the bottom of the fall, and no asymptote is listed or
    // dashed there; a pole at the end of the values keeps its asymptote.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(double, extreme);
    BreaksPage f({"-10", "10", "-10", "10"}, angles, text);
    RecordingDevice device(600, 600);
    {
        QPainter painter(&device);
        f.page.draw(&painter, QRect(0, 0, 600, 600));
    }
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    int dashed = 0;
    for (const RecordedLine &l : std::as_const(device.engine.lines))
        dashed += l.pen.style() == Qt::DashLine && std::fabs(l.line.x1() - l.line.x2()) < 0.5;
    if (std::isnan(extreme)) {
        QCOMPARE(listed.size(), 1);
        QVERIFY2(std::fabs(listed.first()) <= 1e-9, qPrintable(QStringLiteral("listed at %1").arg(listed.first())));
        QVERIFY(dashed > 0);
        return;
    }
    QVERIFY2(listed.isEmpty(), qPrintable(QStringLiteral("an asymptote listed at %1").arg(listed.value(0))));
    QCOMPARE(dashed, 0);
    // The strokes near the column of 0 reach both the value at 0 and the
    // extreme beside it.
    const UvoPoint start = f.page.plane.worldToScreen(UvoPoint(0, 1));
    const UvoPoint bottom = f.page.plane.worldToScreen(UvoPoint(0, extreme));
    double toStart = HUGE_VAL, toExtreme = HUGE_VAL;
    for (const RecordedPolyline &line : std::as_const(device.engine.polylines)) {
        if (line.pen.color() != QColor(255, 0, 0))
            continue;
        for (const QPointF &p : line.points) {
            if (std::fabs(p.x() - start.x) > 1.5)
                continue;
            toStart = std::min(toStart, std::hypot(p.x() - start.x, p.y() - start.y));
            toExtreme = std::min(toExtreme, std::fabs(p.y() - bottom.y));
        }
    }
    QVERIFY2(toStart <= 1.5, qPrintable(QStringLiteral("the stroke starts %1 px from (0, 1)").arg(toStart)));
    // The turn may lie between two samples, up to two pixels above the
    // stroke (x^(-x^0.2) tops out at 6.29 at 0.0067, the samples beside
    // it at 0.004 and 0.044 being 6.23 and 5.32).
    QVERIFY2(toExtreme <= 2.0, qPrintable(QStringLiteral("the stroke stops %1 px from %2").arg(toExtreme).arg(extreme)));
}
