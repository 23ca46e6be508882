// Typical teaching pages with overlays drawn together, saved for checking by
// eye (build/pictures/overlays): tangent and secant, integrals by every
// method, tables in every style, marked points with construction lines, an
// anchored annotation with an equation, a hover over a crossing and a page
// at twice the pixel density. Each also checks the geometry of what it drew.
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "foundation/undefinedvalues.h"
#include "overlays/integralmethods.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace {

void save(const QImage &image, const QString &name)
{
    QDir().mkpath(UVO_TEST_OUTPUT_DIR "/overlays");
    image.save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/overlays/%1.png").arg(name));
}

bool isWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// Whether a pixel within `radius` of the point is close to the colour.
bool colourNear(const QImage &image, QPointF p, const QColor &colour, int radius = 2, int tolerance = 200)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy);
            if (!image.rect().contains(q))
                continue;
            const QColor c = image.pixelColor(q);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < tolerance)
                return true;
        }
    return false;
}

// The bounding rectangle of the text-like pixels (darker than `gray` and
// not of a curve's blue) in the area.
QRect darkInk(const QImage &image, QRect area, int gray = 100)
{
    QRect r;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qGray(c) < gray && qBlue(c) - qRed(c) < 60)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// Pixels of about the colour's hue (saturated, of any lightness) in the
// area, or with `outside` set, everywhere but the area.
int hueCount(const QImage &image, const QColor &colour, QRect area, bool outside = false)
{
    const int hue = colour.toHsv().hsvHue();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (area.contains(x, y) == outside)
                continue;
            const QColor c = image.pixelColor(x, y).toHsv();
            const int d = std::abs(c.hsvHue() - hue);
            if (c.hsvSaturation() > 60 && c.hsvHue() >= 0 && std::min(d, 360 - d) < 12)
                ++n;
        }
    return n;
}

// A page from xMin to xMax (y from -1 to 10) in the angle system with one
// function and its exact integral from `from` to `to`, saved as `name`.
void addExactIntegral(PageWidgetFixture &f, int system, const QString &function, const QString &from,
                      const QString &to, const QString &name)
{
    f.page.options.planeOptions.AngleSystem = system;
    f.page.setOptions(&f.page.options);
    f.setTexts({function});
    QCOMPARE(f.addIntegral(0, from, to), 0);
    save(f.drawImage(), name);
}

// The page's integral regions alone, as the page draws them (its curves'
// pens would hide where a region's edge lies), saved as `name`.
QImage regionsAlone(PageWidgetFixture &f, const QString &name)
{
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        f.page.integrals->drawAll(&painter, &f.page.plane, f.page.constants, 1, false);
    }
    save(image, name);
    return image;
}

// The integral's green: its outline or its tint.
bool integralGreen(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.green() > c.red() + 20 && c.green() > c.blue() + 10;
}

// The bottom of the plot, above the axis numbers.
int plotBottom(const PageWidgetFixture &f)
{
    return f.page.plane.plotRect().bottom() + 1;
}

} // namespace

class TestOverlayPictures : public QObject
{
    Q_OBJECT
private slots:
    void tangentAndSecant();
    void sineWithLabelledPoints();
    void integralMethods_data();
    void integralMethods();
    void tableStyles_data();
    void tableStyles();
    void tableOfDecimals();
    void markedPointsWithConstructionLines();
    void markedPointsKeepToThePlot_data();
    void markedPointsKeepToThePlot();
    void labelledIntegralAndPoint();
    void integralPastThePlot_data();
    void integralPastThePlot();
    void integralBetweenCurves_data();
    void integralBetweenCurves();
    void integralRegionRunsToTheEdgeBesideAPole_data();
    void integralRegionRunsToTheEdgeBesideAPole();
    void integralLabelSetsItsIntegrandFullSize_data();
    void integralLabelSetsItsIntegrandFullSize();
    void integralRegionFollowsItsCurveOnAWideInterval_data();
    void integralRegionFollowsItsCurveOnAWideInterval();
    void anchoredEquationAnnotation();
    void crossingHover();
    void doubleDensityPage();
    void zoomedPage();
};

void TestOverlayPictures::tangentAndSecant()
{
    PageWidgetFixture f("-4", "4", "-4", "12");
    f.setTexts({"y=x^2"});
    auto *tangent = new UvoTangentLine(f.page.options.derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = "1";
    QCOMPARE(f.page.addTangent(tangent), 0);
    auto *secant = new UvoTangentLine(f.page.options.derivativeOptions);
    secant->functionIndex = 0;
    secant->style = 1;
    secant->xText = "-1";
    secant->stepText = "3";
    QCOMPARE(f.page.addTangent(secant), 1);
    secant->pen.setColor(QColor(200, 0, 200));
    tangent->pen.setColor(QColor(0, 0, 230));
    UvoAnnotationList list;
    f.page.annotations = &list;
    const QImage bare = f.drawImage();
    // Each line labelled the way the pointer's "Add Annotation" labels it,
    // from a point of the line away from the curve.
    for (const UvoPoint &w : {UvoPoint(3.5, 6.0), UvoPoint(-3.0, -1.0)}) {
        UvoPointerPosition p;
        p.pagePos = f.page.plane.worldToScreen(w).toPoint();
        p.world = w;
        auto *a = new UvoAnnotation(f.page.annotationDefaults);
        QVERIFY(f.page.automaticAnnotation(a, p));
        a->setAttached(true);
        list.append(a);
    }
    const QImage image = f.drawImage();
    f.page.annotations = nullptr;
    save(image, "tangent-secant");
    for (int i = 0; i < list.count(); ++i) {
        const QRect box = list.at(i)->boxRect.toAlignedRect();
        QVERIFY2(image.rect().contains(box), qPrintable(QString::number(i)));
        QVERIFY(darkInk(image, box.adjusted(2, 2, -2, -2), 80).isValid());
        // The equation of the line as a teacher writes it.
        QCOMPARE(list.at(i)->substitutions.value(1).second,
                 i == 0 ? QStringLiteral("y = 2x -1") : QStringLiteral("y = x+ 2"));
    }
    QVERIFY(tangent->lineShown && secant->lineShown);
    QCOMPARE(tangent->slope, 2.0);
    QVERIFY(std::abs(secant->slope - 1.0) < 1e-9);
    const QRect plot = f.page.plane.plotRect();
    // Along each line, away from the curve and the other line, its colour
    // lies on the line y = slope x + intercept.
    for (double x : {-1.2, -0.9, 2.6, 3.6}) {
        const double y = 2 * x - 1;
        const QPointF s = f.page.plane.worldToScreen(UvoPoint(x, y)).toPointF();
        if (plot.contains(s.toPoint()))
            QVERIFY2(colourNear(bare, s, QColor(0, 0, 230)), qPrintable(QString::number(x)));
    }
    for (double x : {-3.5, -2.5, 3.2, 3.6}) {
        const double y = x + 2;
        const QPointF s = f.page.plane.worldToScreen(UvoPoint(x, y)).toPointF();
        QVERIFY2(colourNear(bare, s, QColor(200, 0, 200)), qPrintable(QString::number(x)));
    }
    // Neither line runs past the plot.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (plot.adjusted(-2, -2, 2, 2).contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            const bool blue = c.blue() > 150 && c.red() < 80 && c.green() < 80;
            const bool magenta = c.red() > 150 && c.blue() > 150 && c.green() < 80;
            QVERIFY2(!blue && !magenta, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestOverlayPictures::sineWithLabelledPoints()
{
    // Each point of interest of sin x on one period, labelled the way the
    // pointer's "Add Annotation" labels it.
    PageWidgetFixture f("-4", "4", "-2", "2");
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts({"y=sin(x)"});
    UvoAnnotationList list;
    f.page.annotations = &list;
    f.drawImage();
    const QVector<UvoPointOfInterest> points = f.page.functions[0].pointsOfInterest;
    QVector<UvoPoint> labelled;
    for (const UvoPointOfInterest &q : points) {
        if (std::abs(q.px) > 3.5 || std::abs(q.py) > 1.5)
            continue;
        if (q.type != UvoPoiType::LocalMaximum && q.type != UvoPoiType::LocalMinimum
            && q.type != UvoPoiType::XIntercept)
            continue;
        const UvoPoint s = f.page.plane.worldToScreen(UvoPoint(q.px, q.py));
        UvoPointerPosition p;
        p.pagePos = s.toPoint();
        p.world = UvoPoint(q.px, q.py);
        auto *a = new UvoAnnotation(f.page.annotationDefaults);
        if (!f.page.automaticAnnotation(a, p)) {
            delete a;
            continue;
        }
        a->setAttached(true);
        list.append(a);
        labelled.append(UvoPoint(q.px, q.py));
    }
    const QImage image = f.drawImage();
    f.page.annotations = nullptr;
    save(image, "sine-points");
    // Maximum, minimum and the three crossings of the axis.
    QCOMPARE(labelled.size(), 5);
    for (int i = 0; i < list.count(); ++i) {
        // Every label lies on the page, beside (never over) its point: the
        // one at pi, too wide for the room on the right, on the left.
        const QRect box = list.at(i)->boxRect.toAlignedRect();
        QVERIFY2(image.rect().contains(box), qPrintable(QString::number(i)));
        const QPoint named = f.page.plane.worldToScreen(labelled[i]).toPoint();
        QVERIFY2(!box.contains(named), qPrintable(QString::number(i)));
        if (labelled[i].x > 3)
            QVERIFY(box.right() < named.x());
        else
            QVERIFY(box.left() > named.x());
        // Labels of points far apart keep apart (a flipped label may meet
        // its neighbour's).
        for (int j = 0; j < i; ++j)
            if (labelled[j].x <= 3 && labelled[i].x <= 3)
                QVERIFY2(!box.intersects(list.at(j)->boxRect.toAlignedRect()),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        // Negative multiples of pi read "-pi", not "-1pi".
        QVERIFY(!list.at(i)->substitutions.isEmpty());
        QVERIFY2(!list.at(i)->substitutions.first().second.contains(QStringLiteral("-1pi")),
                 qPrintable(list.at(i)->substitutions.first().second));
    }
}

void TestOverlayPictures::integralMethods_data()
{
    QTest::addColumn<int>("method");
    const char *names[] = {"exact", "trapezium", "simpson", "minimum", "maximum", "midpoint", "left", "right"};
    for (int m = 0; m < 8; ++m)
        QTest::newRow(names[m]) << m;
}

void TestOverlayPictures::integralMethods()
{
    QFETCH(int, method);
    PageWidgetFixture f("-1", "4", "-1", "10");
    f.setTexts({"y=x^2"});
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = -1;
    integral->fromText = "0";
    integral->toText = "3";
    integral->renderType = method;
    integral->divisions = "6";
    QCOMPARE(f.page.addIntegral(integral), 0);
    const QImage image = f.drawImage();
    const char *names[] = {"exact", "trapezium", "simpson", "minimum", "maximum", "midpoint", "left", "right"};
    save(image, QStringLiteral("integral-%1").arg(names[method]));
    QVERIFY(!integral->polygons.isEmpty());
    // The strips span exactly [0, 3] and stand on the axis.
    QRectF bounds;
    for (const QPolygonF &p : std::as_const(integral->polygons))
        bounds |= p.boundingRect();
    const QPointF a = f.page.plane.worldToScreen(UvoPoint(0, 0)).toPointF();
    const QPointF b = f.page.plane.worldToScreen(UvoPoint(3, 0)).toPointF();
    QVERIFY2(std::abs(bounds.left() - a.x()) < 1.0, qPrintable(QString::number(bounds.left())));
    QVERIFY2(std::abs(bounds.right() - b.x()) < 1.0, qPrintable(QString::number(bounds.right())));
    QVERIFY(std::abs(bounds.bottom() - a.y()) < 1.0);
    // The strip top at the sample x of each method: the height there is the
    // curve's value at that x.
    auto topAt = [&](double x) {
        const QPointF s = f.page.plane.worldToScreen(UvoPoint(x, 0)).toPointF();
        double top = s.y();
        for (const QPolygonF &p : std::as_const(integral->polygons))
            for (int i = 0; i < p.size(); ++i) {
                const QPointF u = p[i], v = p[(i + 1) % p.size()];
                if ((u.x() - s.x()) * (v.x() - s.x()) <= 0 && u.x() != v.x()) {
                    const double t = (s.x() - u.x()) / (v.x() - u.x());
                    top = std::min(top, u.y() + t * (v.y() - u.y()));
                }
            }
        return top;
    };
    auto curveAt = [&](double x) { return f.page.plane.worldToScreen(UvoPoint(x, x * x)).toPointF().y(); };
    for (int k = 0; k < 6; ++k) {
        const double x0 = 0.5 * k, x1 = x0 + 0.5, xm = x0 + 0.25;
        double sample = xm;
        switch (method) {
        case UvoIntegralMethod::Left:
        case UvoIntegralMethod::Minimum: sample = x0; break;
        case UvoIntegralMethod::Right:
        case UvoIntegralMethod::Maximum: sample = x1; break;
        default: break;
        }
        double expected = curveAt(sample);
        if (method == UvoIntegralMethod::Trapezium)
            expected = 0.5 * (curveAt(x0) + curveAt(x1));
        QVERIFY2(std::abs(topAt(xm) - expected) < 1.5,
                 qPrintable(QStringLiteral("strip %1: %2 vs %3").arg(k).arg(topAt(xm)).arg(expected)));
    }
    // Shaded inside the middle of the area, white above the curve.
    const QPointF in = f.page.plane.worldToScreen(UvoPoint(2.2, 1.0)).toPointF();
    QVERIFY(!isWhite(image.pixel(in.toPoint())));
    const QPointF out = f.page.plane.worldToScreen(UvoPoint(1.1, 6.0)).toPointF();
    QVERIFY(isWhite(image.pixel(out.toPoint())));
}

void TestOverlayPictures::tableStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("docked");
    for (int s = 0; s < 8; ++s)
        QTest::addRow("style %d free", s) << s << false;
    QTest::newRow("vertical docked") << 3 << true;
    QTest::newRow("horizontal docked") << 7 << true;
}

void TestOverlayPictures::tableStyles()
{
    QFETCH(int, style);
    QFETCH(bool, docked);
    // A line high on the page leaves the lower half to the table.
    PageWidgetFixture f("-4", "4", "-2", "10");
    f.setTexts({"y=0.5x+7"});
    f.drawImage();
    auto *t = new UvoTableOfValues(f.page.options.tableOptions);
    t->functionIndex = 0;
    t->options.style = style;
    t->start = "-2";
    t->increment = "0.5";
    t->count = 6;
    const bool vertical = style <= 3;
    if (docked)
        t->anchor = vertical ? QPoint(580, 300) : QPoint(40, 555);
    else
        t->anchor = vertical ? QPoint(120, 300) : QPoint(40, 330);
    f.page.addTable(t);
    f.page.SetAllChange(true);
    f.drawImage();
    const QImage image = f.drawImage();
    save(image, QStringLiteral("table-style%1-%2").arg(style).arg(docked ? "docked" : "free"));
    const QRect r = t->screenRect;
    QVERIFY(r.isValid());
    QVERIFY2(image.rect().contains(r), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                      .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
    // The text ink lies inside the table's rectangle.
    const QRect ink = darkInk(image, r.adjusted(-12, -12, 12, 12) & QRect(0, 0, 600, docked ? 600 : plotBottom(f)), 80);
    QVERIFY(!ink.isNull());
    QVERIFY2(r.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink %1 %2 %3 %4 table %5 %6 %7 %8")
                            .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                            .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
    // The rows (or columns) of entries are equally spaced: the dark ink
    // along the reading direction falls into runs of equal pitch.
    QVector<int> starts;
    bool inRun = false;
    const int n = vertical ? r.height() : r.width();
    for (int i = 0; i < n; ++i) {
        bool dark = false;
        for (int j = 0; j < (vertical ? r.width() : r.height()) && !dark; ++j) {
            const QPoint p = vertical ? QPoint(r.left() + j, r.top() + i) : QPoint(r.left() + i, r.top() + j);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 80)
                dark = true;
        }
        if (dark && !inRun)
            starts.append(i);
        inRun = dark;
    }
    const int rows = int(t->firstColumn.size());
    if (vertical) {
        // The last runs are the entry rows (the heading comes first); they
        // keep one pitch, give or take the rounding of a pixel.
        QVERIFY(rows >= 3);
        QVERIFY(starts.size() > rows);
        const QVector<int> entries = starts.mid(starts.size() - rows);
        const double pitch = double(entries.last() - entries.first()) / (rows - 1);
        QVERIFY(pitch > 8);
        for (int k = 0; k + 1 < rows; ++k)
            QVERIFY2(std::abs(entries[k + 1] - entries[k] - pitch) <= 1.5,
                     qPrintable(QStringLiteral("row %1 pitch %2 vs %3").arg(k).arg(entries[k + 1] - entries[k]).arg(pitch)));
    }
    if (docked) {
        // A docked table takes its room off the plot.
        QVERIFY(!f.page.plane.plotRect().intersects(r));
    }
}

void TestOverlayPictures::tableOfDecimals()
{
    // Typed start and step, six decimals and negative entries: every cell's
    // text inside the table, numbers right-aligned in their column.
    PageWidgetFixture f("-4", "4", "-2", "2");
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts({"y=sin(x)"});
    f.drawImage();
    auto *t = new UvoTableOfValues(f.page.options.tableOptions);
    t->functionIndex = 0;
    t->options.style = 3;
    t->automatic = false;
    t->start = "-1";
    t->increment = "0.25";
    t->count = 9;
    // Below the x axis' first number ("-4", whole on the page at its left
    // edge), which the look for ink around the table would take in.
    t->anchor = QPoint(60, 350);
    f.page.addTable(t);
    f.page.SetAllChange(true);
    f.drawImage();
    const QImage image = f.drawImage();
    save(image, "table-decimals");
    QCOMPARE(t->firstColumn.size(), 9);
    const QRect r = t->screenRect;
    QVERIFY(image.rect().contains(r));
    const QRect ink = darkInk(image, r.adjusted(-10, -10, 10, 10), 80);
    QVERIFY2(r.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink %1..%2 table %3..%4").arg(ink.left()).arg(ink.right()).arg(r.left()).arg(r.right())));
}

void TestOverlayPictures::markedPointsWithConstructionLines()
{
    PageWidgetFixture f("-1", "4", "-1", "10");
    f.setTexts({"y=x^2"});
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = 0;
    m->xText = "2";
    m->yText = "4";
    m->options.showConstruction = true;
    QCOMPARE(f.page.addMarkedPoint(m), 0);
    auto *n = new UvoMarkedPoint(f.page.options.markedPointOptions);
    n->functionIndex = 0;
    n->xText = "2.8";
    n->yText = "0";
    n->options.showConstruction = true;
    QCOMPARE(f.page.addMarkedPoint(n), 1);
    const QImage image = f.drawImage();
    save(image, "marked-points");
    QVERIFY(std::abs(m->point.y - 4.0) < 1e-9);
    QVERIFY(std::abs(n->point.y - 7.84) < 1e-9);
    // The construction lines run from the point to each axis: ink half way
    // down to the x axis and half way across to the y axis.
    for (const UvoMarkedPoint *p : {m, n}) {
        const QPointF down = f.page.plane.worldToScreen(UvoPoint(p->point.x, p->point.y / 2)).toPointF();
        const QPointF across = f.page.plane.worldToScreen(UvoPoint(p->point.x / 2, p->point.y)).toPointF();
        QVERIFY(colourNear(image, down, p->options.colour, 5, 200));
        QVERIFY(colourNear(image, across, p->options.colour, 5, 200));
        // And stop at the point: nothing above it on its vertical.
        const QPointF above = f.page.plane.worldToScreen(UvoPoint(p->point.x, p->point.y + 1.0)).toPointF();
        QVERIFY(!colourNear(image, above, p->options.colour, 1, 120));
    }
}

// A marked point outside the view (after a zoom or a pan) draws no marker,
// in the margins or anywhere, and cannot be hit or selected there; its
// construction lines, like those of a point whose axes are outside the
// view, run only through the plot and end at its edges.
void TestOverlayPictures::markedPointsKeepToThePlot_data()
{
    QTest::addColumn<QStringList>("view");   // x min, x max, y min, y max
    QTest::addColumn<int>("function");       // on y = x^2, or -1 for none
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("inView");
    QTest::addColumn<QList<UvoPoint>>("lineInk"); // on a construction line
    const QStringList view{"-1", "4", "-1", "10"};
    QTest::newRow("free point right of the view") << view << -1 << "5" << "3" << false
                                                  << QList<UvoPoint>{UvoPoint(2, 3), UvoPoint(3.9, 3)};
    QTest::newRow("on the curve above the view") << view << 0 << "3.5" << "1" << false
                                                 << QList<UvoPoint>{UvoPoint(3.5, 5), UvoPoint(3.5, 9.9)};
    QTest::newRow("free point beyond a corner") << view << -1 << "6" << "12" << false << QList<UvoPoint>{};
    QTest::newRow("in the view with both axes outside")
        << QStringList{"1", "6", "2", "12"} << 0 << "3" << "1" << true
        << QList<UvoPoint>{UvoPoint(1.1, 9), UvoPoint(2, 9), UvoPoint(3, 2.1), UvoPoint(3, 5)};
}

void TestOverlayPictures::markedPointsKeepToThePlot()
{
    QFETCH(QStringList, view);
    QFETCH(int, function);
    QFETCH(bool, inView);
    QFETCH(QList<UvoPoint>, lineInk);
    PageWidgetFixture f(view[0], view[1], view[2], view[3]);
    f.setTexts({"y=x^2"});
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = function;
    QFETCH(QString, x);
    QFETCH(QString, y);
    m->xText = x;
    m->yText = y;
    const QColor orange(255, 140, 0);
    m->options.colour = orange;
    m->options.size = 10;
    m->options.showConstruction = true;
    QCOMPARE(f.page.addMarkedPoint(m), 0);
    const QImage image = f.drawImage();
    save(image, QStringLiteral("marked-point-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    QVERIFY(m->valid);
    QCOMPARE(m->inView, inView);

    // The plot's pixels: those wholly inside the corners of the view.
    const QPointF low = f.page.plane.worldToScreen(UvoPoint(view[0].toDouble(), view[2].toDouble())).toPointF();
    const QPointF high = f.page.plane.worldToScreen(UvoPoint(view[1].toDouble(), view[3].toDouble())).toPointF();
    const QRectF plotF = QRectF(low, high).normalized();
    const QRect plot = plotF.toAlignedRect();
    QVERIFY(plot.width() > 300 && plot.height() > 300);
    QCOMPARE(hueCount(image, orange, plot, true), 0);

    const QPoint at = m->screenPoint.toPoint();
    const QRect marker(at - QPoint(3, 3), QSize(7, 7));
    QCOMPARE(hueCount(image, orange, marker) > 20, inView);
    for (const UvoPoint &w : lineInk) {
        const QPoint s = f.page.plane.worldToScreen(w).toPoint();
        QVERIFY2(hueCount(image, orange, QRect(s - QPoint(3, 3), QSize(7, 7))) > 0,
                 qPrintable(QStringLiteral("%1, %2").arg(w.x).arg(w.y)));
    }
    // Beyond the marker and the lines, nothing.
    if (lineInk.isEmpty())
        QCOMPARE(hueCount(image, orange, image.rect()), 0);

    // Hit and selected only where it is drawn.
    UvoPointerPosition p;
    p.pagePos = at;
    p.world = m->point;
    QCOMPARE(f.page.hitMarkedPoint(p), inView ? 0 : -1);
    f.page.markedPoints->selectInRect(image.rect());
    QCOMPARE(m->selected, inView);
}

void TestOverlayPictures::labelledIntegralAndPoint()
{
    // An integral and a marked point, each labelled from the pointer.
    PageWidgetFixture f("-1", "4", "-1", "10");
    f.setTexts({"y=x^2"});
    QCOMPARE(f.addIntegral(0, "0", "3"), 0);
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = 0;
    m->xText = "2.8";
    m->options.showConstruction = true;
    QCOMPARE(f.page.addMarkedPoint(m), 0);
    UvoAnnotationList list;
    f.page.annotations = &list;
    f.drawImage();
    QVector<QPoint> named;
    for (const UvoPoint &w : {UvoPoint(2.2, 1.0), UvoPoint(2.8, 7.84)}) {
        UvoPointerPosition p;
        p.pagePos = f.page.plane.worldToScreen(w).toPoint();
        p.world = w;
        auto *a = new UvoAnnotation(f.page.annotationDefaults);
        QVERIFY(f.page.automaticAnnotation(a, p));
        a->setAttached(true);
        list.append(a);
        named.append(p.pagePos);
    }
    const QImage image = f.drawImage();
    f.page.annotations = nullptr;
    save(image, "labelled-integral-point");
    // The integral reads "int(0,3) x^2  dx", its integrand without "y =".
    const QString integralLabel = list.at(0)->substitutions.value(0).second;
    QVERIFY2(integralLabel.startsWith("int(0,3)") && !integralLabel.contains("="), qPrintable(integralLabel));
    for (int i = 0; i < list.count(); ++i) {
        const QRect box = list.at(i)->boxRect.toAlignedRect();
        QVERIFY2(image.rect().contains(box), qPrintable(QString::number(i)));
        QVERIFY(!box.contains(named[i]));
        QVERIFY(darkInk(image, box.adjusted(2, 2, -2, -2), 80).isValid());
    }
}

void TestOverlayPictures::integralPastThePlot_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("exact") << int(UvoIntegralMethod::Exact);
    QTest::newRow("maximum") << int(UvoIntegralMethod::Maximum);
    QTest::newRow("trapezium") << int(UvoIntegralMethod::Trapezium);
}

void TestOverlayPictures::integralPastThePlot()
{
    // Bounds beyond the plot on both sides and a curve far above it: the
    // shading stays inside the plot.
    QFETCH(int, method);
    PageWidgetFixture f("-1", "4", "-1", "10");
    f.setTexts({"y=x^2"});
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = -1;
    integral->fromText = "-3";
    integral->toText = "6";
    integral->renderType = method;
    integral->divisions = "9";
    QCOMPARE(f.page.addIntegral(integral), 0);
    const QImage image = f.drawImage();
    save(image, QStringLiteral("integral-past-plot-%1").arg(QTest::currentDataTag()));
    const QRect plot = QRectF(f.page.plane.worldToScreen(UvoPoint(-1, 10)).toPointF(),
                              f.page.plane.worldToScreen(UvoPoint(4, -1)).toPointF())
                           .toAlignedRect();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (plot.adjusted(-1, -1, 1, 1).contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            // The integral's green tint or pen.
            const bool green = c.green() > c.red() + 20 && c.green() > c.blue() + 20;
            QVERIFY2(!green, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    // Nothing folds onto the plot's left edge: above the curve's value
    // there (1 at x = -1) the edge is clear of the integral's pen.
    const QPointF edge = f.page.plane.worldToScreen(UvoPoint(-1, 6)).toPointF();
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = 0; dx <= 3; ++dx) {
            const QColor c = image.pixelColor(int(edge.x()) + dx, int(edge.y()) + dy);
            QVERIFY2(!(c.green() > c.red() + 20 && c.green() > c.blue() + 20),
                     qPrintable(QStringLiteral("%1,%2").arg(int(edge.x()) + dx).arg(int(edge.y()) + dy)));
        }
}

void TestOverlayPictures::integralBetweenCurves_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("exact") << int(UvoIntegralMethod::Exact);
    QTest::newRow("midpoint") << int(UvoIntegralMethod::Midpoint);
}

void TestOverlayPictures::integralBetweenCurves()
{
    // The area between y = x and y = x^2 on [0, 1]: shaded between the
    // curves, clear above the line and below the parabola.
    QFETCH(int, method);
    PageWidgetFixture f("-0.5", "1.5", "-0.5", "1.5");
    f.setTexts({"y=x", "y=x^2"});
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->hasSecondFunction = true;
    integral->secondFunctionIndex = 1;
    integral->fromText = "0";
    integral->toText = "1";
    integral->renderType = method;
    integral->divisions = "4";
    QCOMPARE(f.page.addIntegral(integral), 0);
    const QImage image = f.drawImage();
    save(image, QStringLiteral("integral-between-%1").arg(QTest::currentDataTag()));
    QVERIFY(std::abs(integral->integralValue - 1.0 / 6.0) < (method == 0 ? 1e-6 : 0.02));
    auto tinted = [&](double x, double y) {
        const QColor c = image.pixelColor(f.page.plane.worldToScreen(UvoPoint(x, y)).toPoint());
        return c.green() > c.red() + 20 && c.green() > c.blue() + 10;
    };
    QVERIFY(tinted(0.5, 0.375));
    QVERIFY(tinted(0.625, 0.5));
    QVERIFY(!tinted(0.5, 0.7));
    QVERIFY(!tinted(0.6, 0.1));
    QVERIFY(!tinted(1.2, 1.0));
    QVERIFY(!tinted(-0.2, 0.1));
}

// Beside an integrable pole the exact integral's region follows its curve
// up to the plot's top edge, as the curve is drawn, and between the two
// arms of the curve it is shaded right up to the edge: 1/sqrt|x - 1| from
// 0 to 2 in both units, 1/sqrt|sin x| across 180 degrees and pi radians,
// and a seeded family 1/|x - c|^p with p < 1 in both units.
void TestOverlayPictures::integralRegionRunsToTheEdgeBesideAPole_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<double>("pole");
    // The curve's half-width at a height h: |x - pole| = h^(-1/power) for
    // a power, asin(1/h^2) (in the page's angle unit) for power 0.
    QTest::addColumn<double>("power");
    for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
        const char *unit = system == UvoDegrees ? "degrees" : "radians";
        QTest::addRow("1/sqrt(abs(x-1)), %s", unit)
            << system << "y=1/sqrt(abs(x-1))" << "0" << "2" << "-1" << "3" << 1.0 << 0.5;
    }
    QTest::newRow("1/sqrt(abs(sin(x))) across 180, degrees")
        << int(UvoDegrees) << "y=1/sqrt(abs(sin(x)))" << "90" << "270" << "0" << "360" << 180.0 << 0.0;
    QTest::newRow("1/sqrt(abs(sin(x))) across pi, radians")
        << int(UvoRadians) << "y=1/sqrt(abs(sin(x)))" << "pi/2" << "3pi/2" << "0" << "6.2832" << M_PI << 0.0;
    QRandomGenerator rng(12345);
    for (int k = 0; k < 8; ++k) {
        const double c = std::round((rng.generateDouble() * 3.0 - 1.5) * 1000.0) / 1000.0;
        const double power = std::round((0.25 + rng.generateDouble() * 0.65) * 100.0) / 100.0;
        const double left = std::round((0.4 + rng.generateDouble()) * 100.0) / 100.0;
        const double right = std::round((0.4 + rng.generateDouble()) * 100.0) / 100.0;
        const QString text = QStringLiteral("y=1/abs(x-(%1))^%2").arg(c).arg(power);
        for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
            QTest::addRow("member %d: %s, %s", k, qPrintable(text), system == UvoDegrees ? "degrees" : "radians")
                << system << text << QString::number(c - left) << QString::number(c + right) << "-2.5" << "2.5"
                << c << power;
        }
    }
}

void TestOverlayPictures::integralRegionRunsToTheEdgeBesideAPole()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(double, pole);
    QFETCH(double, power);
    PageWidgetFixture f(xMin, xMax, "-1", "10");
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9-]+"), "-");
    addExactIntegral(f, system, function, from, to, "integral-pole-" + name);
    if (QTest::currentTestFailed())
        return;
    // Near the top the two arms lie closer than the curve's pen is wide:
    // the region is seen alone.
    const QImage image = regionsAlone(f, "integral-pole-region-" + name);
    if (QTest::currentDataTag() == QByteArray("1/sqrt(abs(x-1)), radians"))
        QCOMPARE(f.page.integrals->integralValueText(0, f.page.constants), QString("4"));
    auto green = [&](int x, int y) { return integralGreen(image, x, y); };
    auto halfWidth = [&](double h) {
        if (power > 0.0)
            return std::pow(h, -1.0 / power);
        const double a = std::asin(1.0 / (h * h));
        return system == UvoDegrees ? a * 180.0 / M_PI : a;
    };
    const UvoPlane5 &plane = f.page.plane;
    const int top = int(std::ceil(plane.worldToScreen(UvoPoint(pole, 10.0)).y));
    const int column = int(std::lround(plane.worldToScreen(UvoPoint(pole, 0.0)).x));
    // The region reaches the plot's top edge at the pole.
    bool atTop = false;
    for (int dx = -1; dx <= 1; ++dx)
        atTop = atTop || green(column + dx, top);
    QVERIFY2(atTop, qPrintable(QStringLiteral("no green at the top edge (%1, %2)").arg(column).arg(top)));
    // Near the top, the shading spans the curve's two arms, as the curve
    // stands there, and no more.
    for (const int below : {1, 4, 12, 40}) {
        const int row = top + below;
        const double h = plane.screenToWorld(QPointF(column, row), false, false).y;
        const double w = halfWidth(h);
        const double leftArm = plane.worldToScreen(UvoPoint(pole - w, h)).x;
        const double rightArm = plane.worldToScreen(UvoPoint(pole + w, h)).x;
        QVERIFY2(green(column, row), qPrintable(QStringLiteral("row %1: the pole's column is not shaded").arg(row)));
        int left = column, right = column;
        while (green(left - 1, row))
            --left;
        while (green(right + 1, row))
            ++right;
        QVERIFY2(std::abs(left - leftArm) <= 2.0 && std::abs(right - rightArm) <= 2.0,
                 qPrintable(QStringLiteral("row %1 (y = %2): shaded %3 .. %4, the curve at %5 .. %6")
                                .arg(row).arg(h).arg(left).arg(right).arg(leftArm).arg(rightArm)));
    }
}

// An integral labelled from the pointer: the integrand of its label is
// set at full size on the label's baseline, right of the limits, whatever
// it starts with, as the "dx" after it is.
void TestOverlayPictures::integralLabelSetsItsIntegrandFullSize_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("half"); // half the value at x = 0.5
    QTest::newRow("2.5x") << "y=2.5x" << 0.625;
    QTest::newRow("10^(x^2)") << "y=10^(x^2)" << 0.89;
    QTest::newRow("-3x") << "y=-3x" << -0.75;
    QTest::newRow("0.5") << "y=0.5" << 0.25;
    QTest::newRow("(x+1)^2") << "y=(x+1)^2" << 1.125;
    QTest::newRow("x^2") << "y=x^2" << 0.125;
}

void TestOverlayPictures::integralLabelSetsItsIntegrandFullSize()
{
    QFETCH(QString, function);
    QFETCH(double, half);
    PageWidgetFixture f("-1", "2", "-2", "4");
    f.setTexts({function});
    QCOMPARE(f.addIntegral(0, "0", "1"), 0);
    UvoAnnotationList list;
    f.page.annotations = &list;
    f.drawImage();
    UvoPointerPosition p;
    p.world = UvoPoint(0.5, half);
    p.pagePos = f.page.plane.worldToScreen(p.world).toPoint();
    auto *a = new UvoAnnotation(f.page.annotationDefaults);
    QVERIFY(f.page.automaticAnnotation(a, p));
    a->setAttached(true);
    list.append(a);
    const QImage image = f.drawImage();
    f.page.annotations = nullptr;
    save(image, QStringLiteral("integral-label-%1").arg(QTest::currentDataTag()).remove(QRegularExpression("[^a-z0-9.-]")));
    const UvoAEEquationString *label = nullptr;
    for (UvoAELine *line : std::as_const(a->document.lines))
        for (UvoAEBase *e : std::as_const(line->elements))
            if (!label)
                label = dynamic_cast<UvoAEEquationString *>(e);
    QVERIFY(label);
    const UvoETokenList &root = label->engine.root;
    QVERIFY(root.count() > 1);
    const UvoEToken *op = root.at(0);
    QCOMPARE(op->kind, int(TK_BIGOP));
    QVERIFY(!op->thirdList.isEmpty());
    // The "d" of "dx": a letter of the label's own size on its baseline.
    const UvoEToken *d = nullptr;
    for (const UvoEToken *t : root.tokens)
        if (!d && t->kind == TK_LETTERS && t->text == "d")
            d = t;
    QVERIFY(d);
    const UvoEToken *first = op->thirdList.at(0);
    QVERIFY2(first->kind != TK_POWER && first->kind != TK_SUBSCRIPT, qPrintable(label->source));
    QCOMPARE(first->paintedRect.top(), d->paintedRect.top());
    QVERIFY(first->box.height >= d->box.height);
    QVERIFY(first->box.height > op->childList.box.height);
    for (const UvoETokenList *limit : {&op->childList, &op->secondList}) {
        const QRect r = limit->at(0)->paintedRect;
        QVERIFY(first->paintedRect.left() >= r.left() + r.width());
    }
}

// An exact integral over an interval far wider than the view (to 10^5
// on either side, or from inside the view to far beyond it) is shaded in
// the view under its curve as it is drawn: in each column the topmost
// shaded pixel lies on the curve (or at the plot's top edge where the
// curve is above it), beside integrable poles and narrow spikes alike,
// and the shading begins at a bound inside the view. Named cases and
// seeded families of sums of 1/sqrt|x - c|, spikes h/((x - c)^2 + w) and
// 1/sqrt|sin(kx)| (in both units).
void TestOverlayPictures::integralRegionFollowsItsCurveOnAWideInterval_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const int system : {int(UvoRadians), int(UvoDegrees)}) {
        const char *unit = system == UvoDegrees ? "degrees" : "radians";
        for (const char *width : {"100", "10000"})
            QTest::addRow("1/sqrt(abs(x))+1/sqrt(abs(x-1)) +-%s, %s", width, unit)
                << system << "y=1/sqrt(abs(x))+1/sqrt(abs(x-1))" << QString("-") + width << QString(width);
    }
    QTest::newRow("1/sqrt(abs(x))+1/sqrt(abs(x-1)) 2.5..100000, radians")
        << int(UvoRadians) << "y=1/sqrt(abs(x))+1/sqrt(abs(x-1))" << "2.5" << "100000";
    QTest::newRow("1/sqrt(abs(x))+1/sqrt(abs(x-1)) -100000..-3.5, radians")
        << int(UvoRadians) << "y=1/sqrt(abs(x))+1/sqrt(abs(x-1))" << "-100000" << "-3.5";
    QTest::newRow("1/sqrt(abs(x))+1/sqrt(abs(x-1)) 10000..-10000, radians")
        << int(UvoRadians) << "y=1/sqrt(abs(x))+1/sqrt(abs(x-1))" << "10000" << "-10000";
    QTest::newRow("1/sqrt(abs(x))+1/sqrt(abs(x-1)) 7.5..-100000, radians")
        << int(UvoRadians) << "y=1/sqrt(abs(x))+1/sqrt(abs(x-1))" << "7.5" << "-100000";
    QRandomGenerator rng(2718);
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); };
    const char *widths[] = {"100", "1000", "10000", "100000"};
    for (int member = 0; member < 12; ++member) {
        const QString width = widths[member % 4];
        const QString c1 = QString::number(uniform(-8, 8), 'f', 2), c2 = QString::number(uniform(-8, 8), 'f', 2);
        const QString h = QString::number(uniform(0.3, 1.5), 'f', 2);
        QString function;
        switch (member % 3) {
        case 0: // two integrable poles
            function = "y=" + h + "/sqrt(abs(x-(" + c1 + ")))+1/abs(x-(" + c2 + "))^0.4";
            break;
        case 1: { // a narrow spike and a pole
            const QString w = QString::number(uniform(0.005, 0.1), 'f', 3);
            const QString top = QString::number(w.toDouble() * uniform(3, 8), 'f', 4);
            function = "y=" + top + "/((x-(" + c1 + "))^2+" + w + ")+" + h + "/sqrt(abs(x-(" + c2 + ")))";
            break;
        }
        default: // poles at every half turn of kx
            for (const int system : {int(UvoRadians), int(UvoDegrees)}) {
                const QString k = QString::number(system == UvoDegrees ? uniform(20, 60) : uniform(0.5, 2), 'f', 2);
                const QString text = "y=" + h + "/sqrt(abs(sin(" + k + "x)))";
                QTest::addRow("#%d %s +-%s, %s", member, qPrintable(text), qPrintable(width),
                              system == UvoDegrees ? "degrees" : "radians")
                    << system << text << "-" + width << width;
            }
            continue;
        }
        QTest::addRow("#%d %s +-%s", member, qPrintable(function), qPrintable(width))
            << int(UvoRadians) << function << "-" + width << width;
    }
}

void TestOverlayPictures::integralRegionFollowsItsCurveOnAWideInterval()
{
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, from);
    QFETCH(QString, to);
    PageWidgetFixture f("-10", "10", "-1", "10");
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9-]+"), "-");
    addExactIntegral(f, system, function, from, to, "integral-wide-" + name);
    if (QTest::currentTestFailed())
        return;
    const QImage image = regionsAlone(f, "integral-wide-region-" + name);
    auto green = [&](int x, int y) { return integralGreen(image, x, y); };
    const UvoPlane5 &plane = f.page.plane;
    const QRect plot = plane.plotRect();
    const UvoFunction5 &curve = f.page.functions[0];
    const double a = std::max(std::min(from.toDouble(), to.toDouble()), -10.0);
    const double b = std::min(std::max(from.toDouble(), to.toDouble()), 10.0);
    // The curve's highest and lowest screen rows over [x0, x1], from 65
    // samples (held to the frame's top edge, y = 10, where the drawing
    // clips); false where it has no value.
    const double frameTop = plane.worldToScreen(UvoPoint(0.0, 10.0)).y;
    auto rows = [&](double x0, double x1, double &highest, double &lowest) {
        highest = HUGE_VAL;
        lowest = -HUGE_VAL;
        for (int i = 0; i <= 64; ++i) {
            const double y = curve.evaluate(x0 + (x1 - x0) * i / 64, UvoNoValue).y;
            if (!std::isfinite(y) || isUndefinedValue(y))
                return false;
            const double row = std::max(plane.worldToScreen(UvoPoint(x0, y)).y, frameTop);
            highest = std::min(highest, row);
            lowest = std::max(lowest, row);
        }
        return true;
    };
    int checked = 0;
    for (int column = plot.left() + 2; column < plot.right() - 2; column += 3) {
        auto worldX = [&](double px) { return plane.screenToWorld(QPointF(px, 0), false, false).x; };
        const double x0 = worldX(column), x1 = worldX(column + 1);
        if (x0 < a + 0.05 || x1 > b - 0.05)
            continue;
        // The curve's rows in the column, and the highest within a pixel
        // on either side of it: where it is steep the shading's top lies
        // anywhere along it.
        double highest, lowest, ignored, highestBeside;
        if (!rows(x0, x1, highest, lowest) || !rows(worldX(column - 1), worldX(column + 2), highestBeside, ignored))
            continue;
        int top = plot.top();
        while (top <= plot.bottom() && !green(column, top))
            ++top;
        QVERIFY2(top >= highestBeside - 2 && top <= lowest + 2,
                 qPrintable(QStringLiteral("column %1 (x = %2): topmost shading at row %3, the curve at %4 .. %5")
                                .arg(column).arg(x0).arg(top).arg(highest).arg(lowest)));
        ++checked;
    }
    QVERIFY(checked > 20);
    // A bound in the view: the shading begins there.
    for (const double bound : {from.toDouble(), to.toDouble()}) {
        if (std::fabs(bound) >= 10)
            continue;
        const QPoint at = plane.worldToScreen(UvoPoint(bound, 0.5)).toPoint();
        const int inward = bound == a ? 1 : -1;
        QVERIFY(green(at.x() + 3 * inward, at.y()));
        QVERIFY(!green(at.x() - 3 * inward, at.y()));
    }
}

void TestOverlayPictures::anchoredEquationAnnotation()
{
    PageWidgetFixture f("-4", "4", "-2", "10");
    f.setTexts({"y=x^2"});
    UvoAnnotationList list;
    f.page.annotations = &list;
    auto *a = new UvoAnnotation(f.page.annotationDefaults);
    a->text = QStringLiteral("<p>The vertex of <u>y=x^2</u></p>");
    a->hasAnchorObject = true;
    a->options.anchorType = 5;
    a->options.moveWithPoint = false;
    a->showAnchorMark = true;
    a->position = UvoPoint(330, 120);
    f.drawImage();
    const QPointF anchor = f.page.plane.worldToScreen(UvoPoint(0, 0)).toPointF();
    a->setAnchor(UvoPoint(0, 0), anchor, 5, 1.0);
    a->setAttached(true);
    list.append(a);
    const QImage image = f.drawImage();
    f.page.annotations = nullptr;
    save(image, "annotation-equation");
    const QRect box = a->boxRect.toAlignedRect();
    QVERIFY(!box.isEmpty());
    // The text's ink lies inside the box, clear of its edges.
    const QRect ink = darkInk(image, box.adjusted(2, 2, -2, -2), 80);
    QVERIFY(!ink.isNull());
    QVERIFY(box.adjusted(1, 1, -1, -1).contains(ink));
    // The anchor line starts the anchor gap away from the vertex, points at
    // it and ends at the box's edge.
    const UvoPoint o(anchor.x(), anchor.y());
    QVERIFY(std::abs((a->anchorLineStart - o).length() - 10.0) < 0.5);
    const UvoPoint end = a->anchorLineEnd;
    const double cross = (a->anchorLineStart.x - o.x) * (end.y - o.y) - (a->anchorLineStart.y - o.y) * (end.x - o.x);
    QVERIFY(std::abs(cross) / (end - o).length() < 0.5);
    QVERIFY(!a->boxRect.contains(end.toPointF()));
    QVERIFY(a->boxRect.adjusted(-6, -6, 6, 6).contains(end.toPointF()));
    // The anchor line reaches the vertex.
    QVERIFY(!isWhite(image.pixel(anchor.toPoint())));
    QVERIFY(colourNear(image, (anchor + a->boxEdgePoint.toPointF()) / 2, Qt::black, 1));
}

void TestOverlayPictures::crossingHover()
{
    PageWidgetFixture f;
    f.setTexts({"y=x^2-4", "y=2-x"});
    f.drawImage();
    const UvoPoint s = f.page.plane.worldToScreen(UvoPoint(2, 0));
    UvoPointerPosition p;
    p.pagePos = s.toPoint();
    p.world = UvoPoint(2, 0);
    QVERIFY(f.page.automaticAnnotation(&f.page.hoverAnnotation, p));
    f.page.hoverAnnotation.setAttached(true);
    f.page.setScale(1.0);
    const QImage image = f.drawImage();
    save(image, "hover-crossing");
    const QRect box = f.page.hoverAnnotation.boxRect.toAlignedRect();
    QVERIFY(!box.isEmpty());
    QVERIFY(image.rect().contains(box));
    // The box does not cover the crossing it names.
    QVERIFY(!box.contains(s.toPoint()));
    const QRect ink = darkInk(image, box.adjusted(2, 2, -2, -2), 60);
    QVERIFY(!ink.isNull());
}

void TestOverlayPictures::doubleDensityPage()
{
    PageWidgetFixture f("-4", "4", "-4", "12");
    f.setTexts({"y=x^2"});
    auto *tangent = new UvoTangentLine(f.page.options.derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = "1";
    tangent->pen.setColor(QColor(0, 0, 230));
    f.page.addTangent(tangent);
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = -1;
    integral->fromText = "0";
    integral->toText = "3";
    integral->renderType = UvoIntegralMethod::Midpoint;
    integral->divisions = "6";
    f.page.addIntegral(integral);
    const QImage single = f.drawImage();
    QImage image(QSize(1200, 1200), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        f.page.draw(&painter, QRect(0, 0, 600, 600));
    }
    save(image, "double-density");
    // The same page, twice as fine: a point of the tangent lands at twice
    // its single-density pixel, and the line is no wider than at single
    // density doubled.
    const QPointF s = f.page.plane.worldToScreen(UvoPoint(3.2, 5.4)).toPointF();
    QVERIFY(colourNear(single, s, QColor(0, 0, 230)));
    QVERIFY(colourNear(image, s * 2, QColor(0, 0, 230), 3));
    // Sharp: the curve's ink at a column is a short run, not a blur.
    auto runAt = [](const QImage &im, int x) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            if (qGray(im.pixel(x, y)) < 200)
                ++n;
        return n;
    };
    const int col = int(f.page.plane.worldToScreen(UvoPoint(-3.0, 9)).x);
    QVERIFY2(runAt(image, 2 * col) <= 2 * runAt(single, col) + 4,
             qPrintable(QStringLiteral("%1 vs %2").arg(runAt(image, 2 * col)).arg(runAt(single, col))));
}

void TestOverlayPictures::zoomedPage()
{
    // The widget paints at zoom 2 through a scaled painter: every overlay,
    // the table and both kinds of annotation grow with the page.
    PageWidgetFixture f("-4", "4", "-4", "12");
    f.setTexts({"y=x^2", "y=x+2"});
    auto *tangent = new UvoTangentLine(f.page.options.derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = "1";
    f.page.addTangent(tangent);
    tangent->pen.setColor(QColor(0, 0, 230));
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = 0;
    m->xText = "-1.5";
    m->options.showConstruction = true;
    f.page.addMarkedPoint(m);
    auto *t = new UvoTableOfValues(f.page.options.tableOptions);
    t->functionIndex = 0;
    t->anchor = QPoint(80, 60);
    f.page.addTable(t);
    UvoAnnotationList list;
    f.page.annotations = &list;
    f.drawImage();
    auto *a = new UvoAnnotation(f.page.annotationDefaults);
    a->text = QStringLiteral("<p>Vertex of <u>y=x^2</u></p>");
    a->options.moveWithPoint = false;
    a->position = UvoPoint(360, 420);
    a->setAnchor(UvoPoint(0, 0), f.page.plane.worldToScreen(UvoPoint(0, 0)).toPointF(), 5, 1.0);
    a->setAttached(true);
    list.append(a);
    const UvoPoint crossing = f.page.plane.worldToScreen(UvoPoint(2, 4));
    UvoPointerPosition p;
    p.pagePos = crossing.toPoint();
    p.world = UvoPoint(2, 4);
    QVERIFY(f.page.automaticAnnotation(&f.page.hoverAnnotation, p));
    f.page.hoverAnnotation.setAttached(true);
    f.page.setScale(1.0);

    auto paint = [&](double zoom) {
        QImage image(QSize(600, 600) * zoom, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setWorldTransform(QTransform::fromScale(zoom, zoom));
        painter.setRenderHint(QPainter::Antialiasing, true);
        f.page.draw(&painter, QRect(0, 0, 600, 600));
        return image;
    };
    const QImage single = paint(1.0);
    const QRectF box1 = a->boxRect, hover1 = f.page.hoverAnnotation.boxRect;
    const QRect table1 = t->screenRect;
    const QImage image = paint(2.0);
    f.page.annotations = nullptr;
    save(single, "zoom1");
    save(image, "zoom2");
    // In page pixels the layout is the zoom's own business: the same boxes.
    QCOMPARE(a->boxRect, box1);
    QCOMPARE(f.page.hoverAnnotation.boxRect, hover1);
    // The text of each box is inked at twice its page position.
    for (const QRectF &b : {box1, hover1}) {
        const QRect at2 = QRectF(b.topLeft() * 2, b.size() * 2).toAlignedRect();
        const QRect ink = darkInk(image, at2.adjusted(3, 3, -3, -3), 80);
        QVERIFY(!ink.isNull());
        QVERIFY(darkInk(single, b.toAlignedRect().adjusted(2, 2, -2, -2), 80).isValid());
    }
    // The table covers twice the pixels of its single-zoom self.
    const QRect ink1 = darkInk(single, table1.adjusted(1, 1, -1, -1), 80);
    const QRect ink2 = darkInk(image, QRect(table1.topLeft() * 2, table1.size() * 2).adjusted(2, 2, -2, -2), 80);
    QVERIFY(ink1.isValid() && ink2.isValid());
    QVERIFY2(std::abs(ink2.width() - 2 * ink1.width()) <= 4,
             qPrintable(QStringLiteral("%1 vs %2").arg(ink2.width()).arg(ink1.width())));
    QVERIFY(std::abs(ink2.left() - 2 * ink1.left()) <= 3);
    // The tangent and the marked point land at twice their pixels.
    const QPointF s = f.page.plane.worldToScreen(UvoPoint(3.2, 5.4)).toPointF();
    QVERIFY(colourNear(image, s * 2, QColor(0, 0, 230), 3));
    QVERIFY(colourNear(image, m->screenPoint.toPointF() * 2, m->options.colour, 2));
}

UVO_TEST_MAIN(TestOverlayPictures)
#include "tst_overlaypictures.moc"
