// Pictures of whole pages for checking by eye (build/pictures/page): shaded
// half-planes on either side, a feasible region, a grid-shaded region, a
// hover annotation over a crossing, and shading as the screen shows it at
// several zooms and pixel ratios. Each also checks where the ink is.
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "annotations/uvoannotation.h"

#include <QRegularExpression>
#include <QRandomGenerator>
#include <QtMath>

#include <functional>

namespace {

// Tinted (not white, not a line's full colour) at the world point.
bool shadedAt(const PageWidgetFixture &f, const QImage &image, double x, double y)
{
    const QColor c = image.pixelColor(f.screen(x, y));
    return c != QColor(Qt::white) && c.alpha() == 255 && (c.red() > 120 || c.green() > 120 || c.blue() > 120)
           && std::min({c.red(), c.green(), c.blue()}) > 100;
}

// The page as the document view paints it on a screen of the given pixel
// ratio at the given view zoom: scaled, antialiased, over white.
QImage screenImage(PageWidgetFixture &f, QSize size, double ratio, double zoom)
{
    QImage image(qCeil(size.width() * zoom * ratio), qCeil(size.height() * zoom * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.setRenderHint(QPainter::Antialiasing, true);
    f.page.draw(&painter, QRect(QPoint(0, 0), size));
    return image;
}

// The colour of the brushes laid over white in order.
QColor composited(const QList<QColor> &brushes)
{
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::white);
    QPainter painter(&one);
    for (const QColor &c : brushes)
        painter.fillRect(0, 0, 1, 1, c);
    painter.end();
    return one.pixelColor(0, 0);
}

// The page as the screen shows it: the page widget grabbed offscreen, at
// 1000 by 700 pixels.
QImage grabbed(PageWidgetFixture &f)
{
    f.page.pageRect = QRect(0, 0, 1000, 700);
    f.page.resize(f.page.pageRect.size());
    return f.page.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of two pictures of one size differ.
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++n;
    return n;
}


// The pure red that the restriction pictures draw their line in: not the
// axes, the grid or a shading.
bool isLineInk(const QColor &c)
{
    return c.red() > 160 && c.green() < 110 && c.blue() < 110;
}

// Pixels of line ink within `reach` pixels of the world point.
int lineInkNear(const PageWidgetFixture &f, const QImage &image, double x, double y, int reach = 2)
{
    const QPoint at = f.screen(x, y);
    int n = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = at + QPoint(dx, dy);
            if (image.rect().contains(q) && isLineInk(image.pixelColor(q)))
                ++n;
        }
    return n;
}

// The rectangle of all line ink in the picture, in pixels.
QRect lineInkExtent(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isLineInk(image.pixelColor(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A page on the view -extent..extent in both axes, in the angle unit, with
// no grid and its first line drawn in red.
struct RestrictionPage : PageWidgetFixture
{
    RestrictionPage(double extent, int angleSystem)
        : PageWidgetFixture(QString::number(-extent), QString::number(extent), QString::number(-extent),
                            QString::number(extent))
    {
        page.options.planeOptions.AngleSystem = angleSystem;
        page.options.planeOptions.grid.ShowGrid = false;
        page.options.functionOptions[0].pen.setColor(QColor(255, 0, 0));
        page.setOptions(&page.options);
    }
};

// A number as a line's text writes it, and the value that text reads.
double rounded(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}
QString written(double v)
{
    return QString::number(rounded(v), 'f', 3);
}
// A term after another: "+1.5" or "-1.5".
QString added(double v)
{
    return (v < 0 ? "" : "+") + written(v);
}

// A random restriction on the variable named, of one of three forms by the
// member's number: a<v<b, v>a, or v<=b. The bounds lie in lo..hi with at
// least `gap` between them; an absent bound is infinite.
struct RandomRestriction
{
    QString text;
    double low = -qInf();
    double high = qInf();
};
RandomRestriction randomRestriction(QRandomGenerator &rng, const QString &variable, int member, double lo,
                                    double hi, double gap)
{
    const double a = rounded(lo + (hi - lo - gap) * rng.generateDouble());
    const double b = rounded(a + gap + (hi - a - gap) * rng.generateDouble());
    RandomRestriction r;
    switch (member % 3) {
    case 0:
        r.text = written(a) + "<" + variable + "<" + written(b);
        r.low = a;
        r.high = b;
        break;
    case 1:
        r.text = variable + ">" + written(a);
        r.low = a;
        break;
    default:
        r.text = variable + "<=" + written(b);
        r.high = b;
        break;
    }
    return r;
}

// The line of the text drawn in red on a view of 5 in the angle unit:
// ink near every kept point, none near a dropped one.
void verifyLineInk(const QString &text, int angleSystem, const QList<QPointF> &kept, const QList<QPointF> &dropped)
{
    RestrictionPage f(5.0, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    QVERIFY2(f.page.functions.first().compiled, "the line is drawn");
    QVERIFY(!kept.isEmpty());
    QVERIFY(!dropped.isEmpty());
    int missing = 0, extra = 0;
    QString first;
    for (const QPointF &p : kept)
        if (lineInkNear(f, image, p.x(), p.y()) == 0 && missing++ == 0)
            first = QStringLiteral("no ink at (%1, %2)").arg(p.x()).arg(p.y());
    for (const QPointF &p : dropped)
        if (lineInkNear(f, image, p.x(), p.y()) > 0 && extra++ == 0 && first.isEmpty())
            first = QStringLiteral("ink at (%1, %2)").arg(p.x()).arg(p.y());
    if (missing || extra)
        PageWidgetFixture::save(image, QStringLiteral("line-ink-failed-%1").arg(QString::number(qHash(text))));
    QVERIFY2(missing == 0 && extra == 0, qPrintable(QStringLiteral("%1 of %2 points of the line without ink, %3 of "
                                                                   "%4 points of other readings with ink; first: %5")
                                                        .arg(missing)
                                                        .arg(kept.size())
                                                        .arg(extra)
                                                        .arg(dropped.size())
                                                        .arg(first)));
}

} // namespace

class TestGraphWidgetPictures : public QObject
{
    Q_OBJECT
private slots:
    void halfPlanes_data();
    void halfPlanes();
    void feasibleRegion_data();
    void feasibleRegion();
    void verticalAndCurvedBoundaries();
    void implicitRelationOnGrid();
    void wavesAndParabolas_data();
    void wavesAndParabolas();
    void hoverAnnotation();
    void shadingWithoutSeams_data();
    void shadingWithoutSeams();
    void restrictionHoldingNowhereChangesNoPixel_data();
    void restrictionHoldingNowhereChangesNoPixel();
    void restrictedInequalityShadesWithItsRestriction_data();
    void restrictedInequalityShadesWithItsRestriction();
    void restrictionHoldsTheVariableItNames_data();
    void restrictionHoldsTheVariableItNames();
    void restrictedRelationShadesWhereBothHold_data();
    void restrictedRelationShadesWhereBothHold();
    void restrictionOnValuesEndsTheLineAtItsBounds_data();
    void restrictionOnValuesEndsTheLineAtItsBounds();
    void restrictedConicDrawsNothingOffItself_data();
    void restrictedConicDrawsNothingOffItself();
    void parametricCurveDrawsEachCoordinateAsTyped_data();
    void parametricCurveDrawsEachCoordinateAsTyped();
    void signsTypedTogetherDrawWhatTheyMean_data();
    void signsTypedTogetherDrawWhatTheyMean();
    void slopeFieldKeepsToItsRestriction_data();
    void slopeFieldKeepsToItsRestriction();
    void asymptotesJumpsAndHoles_data();
    void asymptotesJumpsAndHoles();
    void signOfSineJumpsAtWholeAngles_data();
    void signOfSineJumpsAtWholeAngles() { asymptotesJumpsAndHoles(); }
    void imaginaryBoundaryDrawsNoLine_data();
    void imaginaryBoundaryDrawsNoLine();
};

void TestGraphWidgetPictures::halfPlanes_data()
{
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("solid");
    QTest::newRow("polygon above") << true << true;
    QTest::newRow("polygon below") << false << true;
    QTest::newRow("grid above") << true << false;
}

void TestGraphWidgetPictures::halfPlanes()
{
    QFETCH(bool, agree);
    QFETCH(bool, solid);
    PageWidgetFixture f;
    f.page.options.FRAgree = agree;
    f.page.options.FRSolid = solid;
    f.setTexts({"y>x", "y<0.5x^2-6"});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("half-planes-%1-%2")
                                       .arg(solid ? "polygon" : "grid", agree ? "holds" : "fails"));
    QCOMPARE(f.page.shadeRegions.isEmpty(), false);
    for (const UvoShadeRegion &r : std::as_const(f.page.shadeRegions))
        QCOMPARE(r.asSquares, solid ? 0 : 1);
    // (-5, 5) satisfies both, (0, -2.5) neither.
    QCOMPARE(shadedAt(f, image, -5.3, 5.3), agree);
    QCOMPARE(shadedAt(f, image, 0.3, -2.7), !agree);
}

void TestGraphWidgetPictures::feasibleRegion_data()
{
    QTest::addColumn<bool>("solid");
    QTest::newRow("polygon") << true;
    QTest::newRow("grid") << false;
}

void TestGraphWidgetPictures::verticalAndCurvedBoundaries()
{
    PageWidgetFixture f;
    f.page.options.FROnly = true;
    f.setTexts({"x>-2", "y<4-0.5x^2", "y>=-1"});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("feasible-region-curved"));
    QCOMPARE(f.page.shadeRegions.size(), 1);
    QCOMPARE(f.page.shadeRegions.first().asSquares, 0);
    QVERIFY(shadedAt(f, image, 0.3, 1.7));
    QVERIFY(shadedAt(f, image, 2.3, -0.3));
    QVERIFY(!shadedAt(f, image, -3.3, 0.3));
    QVERIFY(!shadedAt(f, image, 0.3, 4.7));
    QVERIFY(!shadedAt(f, image, 0.3, -2.3));
}

void TestGraphWidgetPictures::feasibleRegion()
{
    QFETCH(bool, solid);
    PageWidgetFixture f;
    f.page.options.FROnly = true;
    f.page.options.FRSolid = solid;
    f.setTexts({"y>x", "y<2-x", "y>-6"});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("feasible-region-%1").arg(solid ? "polygon" : "grid"));
    QCOMPARE(f.page.shadeRegions.size(), 1);
    QCOMPARE(f.page.shadeRegions.first().fn, -1);
    QCOMPARE(f.page.shadeRegions.first().asSquares, solid ? 0 : 1);
    // Left of the crossing (1, 1), above y = -6: inside, and outside across
    // each of the three lines.
    QVERIFY(shadedAt(f, image, -4.3, 0.7));
    QVERIFY(!shadedAt(f, image, 1.3, -3.3));
    QVERIFY(!shadedAt(f, image, 4.3, 2.7));
    QVERIFY(!shadedAt(f, image, -8.3, -8.7));
}

void TestGraphWidgetPictures::implicitRelationOnGrid()
{
    // A disc is no explicit curve: its half-plane is sampled on the grid.
    PageWidgetFixture f;
    f.setTexts({"x^2+y^2<16"});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("disc-grid"));
    QCOMPARE(f.page.shadeRegions.size(), 1);
    QCOMPARE(f.page.shadeRegions.first().asSquares, 1);
    QVERIFY(shadedAt(f, image, 1.3, 1.7));
    QVERIFY(shadedAt(f, image, -2.3, -2.7));
    QVERIFY(!shadedAt(f, image, 3.3, 3.7));
    QVERIFY(!shadedAt(f, image, -7.3, 0.3));
}

void TestGraphWidgetPictures::wavesAndParabolas_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("only");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    QTest::newRow("wave") << QStringList{"y<3sin(x)"} << false << "wave" << QPointF(1.6, 2.3)
                          << QPointF(-1.6, 0.3);
    QTest::newRow("parabola above") << QStringList{"y>x^2-4"} << false << "parabola"
                                    << QPointF(0.3, 5.3) << QPointF(3.3, 0.3);
    QTest::newRow("between wave and parabola")
        << QStringList{"y<3sin(x)+2", "y>0.25x^2-6"} << true << "between" << QPointF(1.6, 2.3)
        << QPointF(-1.6, 2.3);
}

void TestGraphWidgetPictures::wavesAndParabolas()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, only);
    QFETCH(QString, name);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    PageWidgetFixture f;
    f.page.options.FROnly = only;
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("curved-%1").arg(name));
    for (const UvoShadeRegion &r : std::as_const(f.page.shadeRegions))
        QCOMPARE(r.asSquares, 0);
    QVERIFY(shadedAt(f, image, inside.x(), inside.y()));
    QVERIFY(!shadedAt(f, image, outside.x(), outside.y()));
}

void TestGraphWidgetPictures::hoverAnnotation()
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
    QCOMPARE(f.page.hoverAnnotation.objectKind, qint32(UvoPoiType::Intersection));
    f.page.setScale(1.0);
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("hover-intersection"));
    // The box lies beside the crossing: dark text pixels within 150 pixels.
    int dark = 0;
    for (int y = std::max(0, int(s.y) - 150); y < std::min(600, int(s.y) + 150); ++y)
        for (int x = std::max(0, int(s.x) - 150); x < std::min(600, int(s.x) + 150); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                ++dark;
    QVERIFY(dark > 30);
}

void TestGraphWidgetPictures::shadingWithoutSeams_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("zoom");
    // The world area, within the box x -3.5 to 3.5, y -4 to 4, where the
    // relations hold: all of them for the feasible region, any of them for
    // the half-planes.
    QTest::addColumn<double>("area");
    const QStringList discAndParabola{"x^2+y^2<9", "y>x^2-4"};
    const double discAndParabolaBoth = 21.19;
    const double discOrParabola = 37.26;
    QTest::newRow("feasible grid, ratio 1, zoom 1.5") << discAndParabola << true << true << 1.0 << 1.5 << discAndParabolaBoth;
    QTest::newRow("feasible grid, ratio 2, zoom 1.5") << discAndParabola << true << true << 2.0 << 1.5 << discAndParabolaBoth;
    QTest::newRow("feasible grid, ratio 1, zoom 1") << discAndParabola << true << true << 1.0 << 1.0 << discAndParabolaBoth;
    QTest::newRow("feasible grid, ratio 2, zoom 2.3") << discAndParabola << true << true << 2.0 << 2.3 << discAndParabolaBoth;
    QTest::newRow("half-planes grid, ratio 1, zoom 1.5") << discAndParabola << false << true << 1.0 << 1.5 << discOrParabola;
    QTest::newRow("half-planes grid, ratio 2, zoom 0.8") << discAndParabola << false << true << 2.0 << 0.8 << discOrParabola;
    const QStringList twoParabolas{"y>x^2-4", "y<3-0.5x^2"};
    // Between the parabolas, |x| < a with a^2 = 14/3: 14a - a^3.
    const double betweenParabolas = 20.16;
    QTest::newRow("feasible polygon, ratio 2, zoom 1.5") << twoParabolas << true << true << 2.0 << 1.5 << betweenParabolas;
    QTest::newRow("feasible by grid, ratio 1, zoom 1.5") << twoParabolas << true << false << 1.0 << 1.5 << betweenParabolas;
}

void TestGraphWidgetPictures::shadingWithoutSeams()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, only);
    QFETCH(bool, solid);
    QFETCH(double, ratio);
    QFETCH(double, zoom);
    PageWidgetFixture f("-5", "5", "-5", "5");
    f.page.options.FROnly = only;
    f.page.options.FRSolid = solid;
    f.page.options.planeOptions.grid.ShowGrid = false;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    const QSize size(400, 400);
    // Twice, the second time from the picture of the first.
    screenImage(f, size, ratio, zoom);
    const QImage image = screenImage(f, size, ratio, zoom);
    PageWidgetFixture::save(image, QStringLiteral("screen-shading-%1")
                                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                                .remove(QLatin1Char(','))
                                                .replace(QLatin1Char(' '), QLatin1Char('-'))));

    // The colour each set of relations shades with, laid over white.
    const int n = int(texts.size());
    QList<QColor> expected;
    for (int set = 0; set < (1 << n); ++set) {
        QList<QColor> brushes;
        if (only) {
            if (set == (1 << n) - 1)
                brushes.append(f.page.options.FRBrush.color());
        } else {
            for (int i = 0; i < n; ++i)
                if (set & (1 << i)) {
                    QColor c = f.page.functions[i].options.pen.color();
                    c.setAlpha(f.page.options.FRBrush.color().alpha());
                    brushes.append(c);
                }
        }
        expected.append(composited(brushes));
    }
    // The relations that hold all around a device pixel, within `reach`
    // device pixels of its centre (-1 when they differ).
    const double perPixel = 1.0 / (ratio * zoom);
    auto holding = [&](int px, int py, double reach) {
        int set = -1;
        for (int k = 0; k <= 8; ++k) {
            const double a = k * M_PI / 4;
            const double r = k == 8 ? 0.0 : reach * perPixel;
            const QPointF page((px + 0.5) * perPixel + r * std::cos(a), (py + 0.5) * perPixel + r * std::sin(a));
            const UvoPoint w = f.page.plane.screenToWorld(page, false, false);
            int here = 0;
            for (int i = 0; i < n; ++i)
                if (f.page.functions[i].satisfiesRelation(w.x, w.y, true))
                    here |= 1 << i;
            if (set >= 0 && here != set)
                return -1;
            set = here;
        }
        return set;
    };
    // Every pixel a device pixel inside a shaded region (so far inside that
    // an exact outline covers it whole) is at least as dark as the shading:
    // no seam between cells, no notch along a boundary. Curves and axes
    // drawn over the shading only darken it.
    const QRect box = QRectF(f.page.plane.worldToScreen(UvoPoint(-3.5, 4.0)).toPointF() / perPixel,
                             f.page.plane.worldToScreen(UvoPoint(3.5, -4.0)).toPointF() / perPixel)
                          .toAlignedRect()
                          .intersected(image.rect());
    int lighter = 0;
    int examined = 0;
    QPoint first;
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px) {
            const int set = holding(px, py, 1.0);
            if (set <= 0 || (only && set != (1 << n) - 1))
                continue;
            ++examined;
            if (qGray(image.pixel(px, py)) > qGray(expected.at(set).rgb()) + 2) {
                if (lighter++ == 0)
                    first = QPoint(px, py);
            }
        }
    // The pixels examined are most of the region: all but a band of a
    // pixel or so along its boundary. A region that comes out empty, or a
    // box beside it, would leave nothing to find lighter.
    QFETCH(double, area);
    const UvoPoint o = f.page.plane.worldToScreen(UvoPoint(0, 0));
    const UvoPoint u = f.page.plane.worldToScreen(UvoPoint(1, 1));
    const double regionPixels = area * std::abs((u.x - o.x) * (u.y - o.y)) / (perPixel * perPixel);
    QVERIFY2(examined > 0.9 * regionPixels,
             qPrintable(QStringLiteral("%1 pixels examined of about %2 in the region").arg(examined).arg(regionPixels)));
    QVERIFY2(lighter == 0, qPrintable(QStringLiteral("%1 pixels lighter than the shading, the first at %2, %3")
                                          .arg(lighter)
                                          .arg(first.x())
                                          .arg(first.y())));
}

// A line whose restriction holds for no value (its bounds the wrong way
// round) draws nothing and shades nothing, and the other lines' pictures,
// their half-planes and the feasible region included, are exactly those
// of the page without it. The same line with its bounds the right way
// round draws (so the pictures do show lines). Here a = 3 and b = 1.
void TestGraphWidgetPictures::restrictionHoldingNowhereChangesNoPixel_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("nowhere");
    QTest::addColumn<QString>("somewhere");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("solid");
    const QStringList none;
    const QStringList halfPlane{"y<x"};
    const QStringList system{"y>x", "y<2-x"};
    QTest::newRow("curve alone") << none << "y=x^2;2<x<1" << "y=x^2;1<x<2" << false << true;
    QTest::newRow("line alone") << none << "y=x;3<x<1" << "y=x;1<x<3" << false << true;
    QTest::newRow("inequality alone") << none << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << false << true;
    QTest::newRow("curve beside a half-plane") << halfPlane << "y=x^2;2<x<1" << "y=x^2;1<x<2" << false << true;
    QTest::newRow("inequality beside a half-plane") << halfPlane << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << false << true;
    QTest::newRow("inequality beside a half-plane, grid") << halfPlane << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << false
                                                          << false;
    QTest::newRow("downward bounds") << halfPlane << "y<x^2;2>=x>3" << "y<x^2;3>=x>2" << false << true;
    QTest::newRow("bounds from sliders") << halfPlane << "y=x^2;a<x<b" << "y=x^2;b<x<a" << false << true;
    QTest::newRow("polar curve") << halfPlane << "r=2;2<q<1" << "r=2;1<q<2" << false << true;
    QTest::newRow("parametric curve") << halfPlane << "x=cos(t);y=sin(t);2<t<1" << "x=cos(t);y=sin(t);1<t<2" << false
                                      << true;
    // Feasible-region mode: one inequality is no system, two are.
    QTest::newRow("feasible mode, beside one inequality") << halfPlane << "y=x^2;2<x<1" << "y=x^2;1<x<2" << true
                                                          << true;
    QTest::newRow("feasible mode, inequality beside one") << halfPlane << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << true
                                                          << true;
    QTest::newRow("feasible region") << system << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << true << true;
    QTest::newRow("feasible region, grid") << system << "y>x^2;2<x<1" << "y>x^2;-1<x<1" << true << false;
    QTest::newRow("feasible region beside a curve") << system << "y=x;3<x<1" << "y=x;1<x<3" << true << true;
    // One value that an open end leaves out: no curve, no end mark (it
    // drew an open circle at (1, 1)).
    QTest::newRow("one value left out") << none << "y=x^2;1<x<1" << "y=x^2;1<=x<2" << false << true;
    QTest::newRow("one value left out, closed start") << none << "y=x^2;1<=x<1" << "y=x^2;1<=x<2" << false << true;
    QTest::newRow("one value left out, downward") << halfPlane << "y=x^2;1>x>=1" << "y=x^2;2>x>=1" << false
                                                  << true;
    QTest::newRow("inequality, one value left out") << halfPlane << "y>x^2;1<x<1" << "y>x^2;-1<x<1" << false
                                                    << true;
    QTest::newRow("feasible region, one value left out") << system << "y>x^2;1<x<1" << "y>x^2;-1<x<1" << true
                                                         << true;
    // Restrictions on a coordinate of the points that hold for no value.
    QTest::newRow("curve, empty on y") << halfPlane << "y=x^2;2<y<1" << "y=x^2;1<y<2" << false << true;
    QTest::newRow("inequality, empty on y") << halfPlane << "y>x;2<y<1" << "y>x;1<y<2" << false << true;
    QTest::newRow("relation, empty on y, grid") << halfPlane << "x^2+y^2<4;1<y<1" << "x^2+y^2<4;0<y<1" << false
                                                << false;
    QTest::newRow("feasible region, empty on y") << system << "y>x^2;3<y<1" << "y>x^2;1<y<3" << true << true;
    QTest::newRow("polar curve, empty on y") << halfPlane << "r=2;1<y<1" << "r=2;0<y<1" << false << true;
    QTest::newRow("parametric curve, empty on x") << halfPlane << "x=2cos(t);y=2sin(t);1<x<=0"
                                                  << "x=2cos(t);y=2sin(t);0<x<=1" << false << true;
}

void TestGraphWidgetPictures::restrictionHoldingNowhereChangesNoPixel()
{
    QFETCH(QStringList, others);
    QFETCH(QString, nowhere);
    QFETCH(QString, somewhere);
    QFETCH(bool, only);
    QFETCH(bool, solid);
    // Shading where the inequalities hold, and where they fail.
    for (const bool agree : {true, false}) {
        PageWidgetFixture f;
        f.page.options.FROnly = only;
        f.page.options.FRSolid = solid;
        f.page.options.FRAgree = agree;
        f.page.setOptions(&f.page.options);
        f.page.constants->constant(0)->value = 3.0; // a
        f.page.constants->constant(1)->value = 1.0; // b
        f.setTexts(others);
        const QImage without = grabbed(f);
        f.setTexts(others + QStringList{nowhere});
        const QImage with = grabbed(f);
        PageWidgetFixture::save(with, QStringLiteral("nowhere-%1-%2")
                                          .arg(QString::fromLatin1(QTest::currentDataTag())
                                                   .remove(QLatin1Char(','))
                                                   .replace(QLatin1Char(' '), QLatin1Char('-')),
                                               agree ? "holds" : "fails"));
        QCOMPARE(with.size(), QSize(1000, 700));
        const int changed = differingPixels(with, without);
        QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 pixels differ, shading where the inequalities %2")
                                              .arg(changed)
                                              .arg(agree ? "hold" : "fail")));
        f.setTexts(others + QStringList{somewhere});
        QVERIFY(differingPixels(grabbed(f), without) > 100);
    }
}

// A restricted inequality shades as its relation together with its
// restriction: y>x^2;-1<x<1 holds above the parabola between -1 and 1 and
// fails everywhere else, where the inequalities hold and where they fail,
// with exact outlines asked for or not, and in a feasible region with y<3.
// (It shaded every pixel of the plot.)
void TestGraphWidgetPictures::restrictedInequalityShadesWithItsRestriction_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QList<QPointF>>("shaded");
    QTest::addColumn<QList<QPointF>>("clear");
    const QStringList alone{"y>x^2;-1<x<1"};
    const QList<QPointF> holds{{0.3, 2.3}, {-0.6, 6.7}, {0.5, 9.3}, {0.7, 0.8}};
    // Beside the restriction, where the relation alone would hold, and
    // below the parabola.
    const QList<QPointF> fails{{-1.6, 2.8}, {1.6, 2.8}, {-2.5, 8.3}, {2.5, 8.3}, {1.3, 9.3},
                               {0.3, -2.3}, {5.3, -5.3}, {-7.3, -7.7}, {-7.3, 6.7}};
    for (const bool solid : {true, false}) {
        const QString mode = solid ? "exact" : "squares";
        QTest::newRow(qPrintable("where it holds, " + mode)) << alone << false << true << solid << holds << fails;
        QTest::newRow(qPrintable("where it fails, " + mode)) << alone << false << false << solid << fails << holds;
        QTest::newRow(qPrintable("feasible region, " + mode))
            << QStringList{"y>x^2;-1<x<1", "y<3"} << true << true << solid
            << QList<QPointF>{{0.3, 2.3}, {-0.6, 1.3}, {0.7, 2.7}}
            << QList<QPointF>{{-1.6, 2.8}, {1.6, 2.8}, {0.3, 4.3}, {0.3, -2.3}, {5.3, -5.3}, {-7.3, 2.3}};
    }
}

void TestGraphWidgetPictures::restrictedInequalityShadesWithItsRestriction()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, only);
    QFETCH(bool, agree);
    QFETCH(bool, solid);
    QFETCH(QList<QPointF>, shaded);
    QFETCH(QList<QPointF>, clear);
    PageWidgetFixture f;
    f.page.options.FROnly = only;
    f.page.options.FRAgree = agree;
    f.page.options.FRSolid = solid;
    f.page.options.planeOptions.grid.ShowGrid = false;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("restricted-inequality-%1")
                                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                                .remove(QLatin1Char(','))
                                                .replace(QLatin1Char(' '), QLatin1Char('-'))));
    for (const QPointF &p : shaded)
        QVERIFY2(shadedAt(f, image, p.x(), p.y()), qPrintable(QStringLiteral("(%1, %2) is not shaded").arg(p.x()).arg(p.y())));
    for (const QPointF &p : clear)
        QVERIFY2(!shadedAt(f, image, p.x(), p.y()), qPrintable(QStringLiteral("(%1, %2) is shaded").arg(p.x()).arg(p.y())));
}


// Each kind of line with a restriction on each of its variables, the
// bounds drawn at random: the line is drawn where the variable it names
// holds (the other coordinate of a curve, x, y or r of a polar curve, x or
// y of a parametric one, or the line's own variable) and nowhere else, in
// both angle units. Points of the whole line a quarter unit (about 15
// pixels) or more inside the restriction have ink, those as far outside
// have none. (A restriction on y was taken as one on x: x^2+y^2=4;y>0
// drew the right half of the circle.)
void TestGraphWidgetPictures::restrictionHoldsTheVariableItNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QList<QPointF>>("kept");
    QTest::addColumn<QList<QPointF>>("dropped");

    // A line: its text before the restriction, its points for a parameter
    // s in 0..1, and the value at s of each variable it can be restricted on.
    struct Line
    {
        QString family;
        QString text;
        std::function<QPointF(double)> point;
        QList<QPair<QString, std::function<double(double)>>> variables;
    };
    QRandomGenerator rng(12345);
    auto uniform = [&](double lo, double hi) { return rounded(lo + (hi - lo) * rng.generateDouble()); };
    for (const int angleSystem : {0, 1}) {
        const double turn = angleSystem == 0 ? 360.0 : 2.0 * M_PI;
        const QString unit = angleSystem == 0 ? "degrees" : "radians";
        const QString turnText = angleSystem == 0 ? "360" : "(2pi)";
        for (int member = 0; member < 3; ++member) {
            QList<Line> lines;
            {
                const double k = uniform(0.2, 1.0) * (member == 1 ? -1 : 1), c = uniform(-3.0, 3.0) * (member == 1 ? -1 : 1);
                auto x = [](double s) { return -4.8 + 9.6 * s; };
                lines.append({"y=f(x)", "y=" + written(k) + "x^2" + added(c),
                              [=](double s) { return QPointF(x(s), k * x(s) * x(s) + c); },
                              {{"x", [=](double s) { return x(s); }}, {"y", [=](double s) { return k * x(s) * x(s) + c; }}}});
                lines.append({"x=g(y)", "x=" + written(k) + "y^2" + added(c),
                              [=](double s) { return QPointF(k * x(s) * x(s) + c, x(s)); },
                              {{"x", [=](double s) { return k * x(s) * x(s) + c; }}, {"y", [=](double s) { return x(s); }}}});
            }
            {
                const double radius = uniform(1.5, 4.2);
                auto at = [=](double s) { return QPointF(radius * std::cos(2 * M_PI * s), radius * std::sin(2 * M_PI * s)); };
                const QList<QPair<QString, std::function<double(double)>>> xy{
                    {"x", [=](double s) { return at(s).x(); }}, {"y", [=](double s) { return at(s).y(); }}};
                lines.append({"relation", "x^2+y^2=" + written(radius * radius), at, xy});
                auto polar = xy;
                polar.append({"q", [=](double s) { return s * turn; }});
                lines.append({"polar", "r=" + written(radius), at, polar});
                auto parametric = xy;
                parametric.append({"t", [=](double s) { return s * turn; }});
                lines.append({"parametric", "x=" + written(radius) + "cos(t);y=" + written(radius) + "sin(t)", at,
                              parametric});
            }
            {
                // The relation is no form the algebra program solves: it stays
                // one in x and y, traced on the grid. It holds on y = -x.
                auto x = [](double s) { return -4.8 + 9.6 * s; };
                lines.append({"implicit", "x^5+x+y^5+y=0", [=](double s) { return QPointF(x(s), -x(s)); },
                              {{"x", [=](double s) { return x(s); }}, {"y", [=](double s) { return -x(s); }}}});
                // A spiral whose radius grows from 0.5 to 4.5 over a turn.
                auto spiral = [=](double s) {
                    const double r = 0.5 + 4.0 * s;
                    return QPointF(r * std::cos(2 * M_PI * s), r * std::sin(2 * M_PI * s));
                };
                lines.append({"polar spiral", "r=0.5+4q/" + turnText, spiral,
                              {{"r", [=](double s) { return 0.5 + 4.0 * s; }}}});
            }
            for (const Line &line : std::as_const(lines)) {
                for (const auto &[name, value] : line.variables) {
                    const bool angle = name == "q" || (name == "t");
                    // Margins: a quarter unit, or a quarter unit of arc on the
                    // circle of the smallest radius.
                    const double margin = angle ? 0.25 / 1.5 / (2 * M_PI) * turn : 0.25;
                    // The points of the line to look at: inside the view, off
                    // its edges and the origin; an angle near a whole turn is
                    // also one near 0.
                    QList<double> looked;
                    double least = qInf(), most = -qInf();
                    for (int i = 0; i <= 600; ++i) {
                        const double s = i / 600.0;
                        const QPointF p = line.point(s);
                        if (std::fabs(p.x()) > 4.6 || std::fabs(p.y()) > 4.6 || std::hypot(p.x(), p.y()) < 0.3)
                            continue;
                        if (angle && (s * turn < margin || s * turn > turn - margin))
                            continue;
                        looked << s;
                        least = std::min(least, value(s));
                        most = std::max(most, value(s));
                    }
                    // Bounds that leave some of the line in and some out.
                    const double span = most - least;
                    const RandomRestriction r = randomRestriction(rng, name, member, least + 0.15 * span,
                                                                  most - 0.15 * span, 0.3 * span);
                    QList<QPointF> kept, dropped;
                    for (const double s : std::as_const(looked)) {
                        const QPointF p = line.point(s);
                        const double v = value(s);
                        if (v > r.low + margin && v < r.high - margin)
                            kept << p;
                        else if (v < r.low - margin || v > r.high + margin)
                            dropped << p;
                    }
                    const QString text = line.text + ";" + r.text;
                    QTest::addRow("%s on %s, %s, member %d: %s", qPrintable(line.family), qPrintable(name),
                                  qPrintable(unit), member, qPrintable(text))
                        << text << angleSystem << kept << dropped;
                }
            }
        }
    }
    // The pictures of the issue.
    const QList<QPointF> upper{{-1.8, 0.872}, {0, 2}, {1.2, 1.6}}, lower{{-1.8, -0.872}, {0, -2}, {1.2, -1.6}};
    for (const int angleSystem : {0, 1}) {
        QTest::addRow("upper semicircle, angle system %d", angleSystem)
            << "x^2+y^2=4;y>0" << angleSystem << upper << lower;
        QTest::addRow("parabola below 4, angle system %d", angleSystem)
            << "y=x^2;y<4" << angleSystem << QList<QPointF>{{-1.8, 3.24}, {0.5, 0.25}, {1.9, 3.61}}
            << QList<QPointF>{{-2.1, 4.41}, {2.1, 4.41}};
    }
}

void TestGraphWidgetPictures::restrictionHoldsTheVariableItNames()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QList<QPointF>, kept);
    QFETCH(QList<QPointF>, dropped);
    RestrictionPage f(5.0, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    QVERIFY2(f.page.functions.first().compiled, "the line is drawn");
    QVERIFY(!kept.isEmpty());
    QVERIFY(!dropped.isEmpty());
    int missing = 0, extra = 0;
    QString first;
    for (const QPointF &p : std::as_const(kept))
        if (lineInkNear(f, image, p.x(), p.y()) == 0 && missing++ == 0)
            first = QStringLiteral("no ink at (%1, %2)").arg(p.x()).arg(p.y());
    for (const QPointF &p : std::as_const(dropped))
        if (lineInkNear(f, image, p.x(), p.y()) > 0 && extra++ == 0 && first.isEmpty())
            first = QStringLiteral("ink at (%1, %2)").arg(p.x()).arg(p.y());
    if (missing || extra)
        PageWidgetFixture::save(image, QStringLiteral("restriction-failed-%1").arg(QString::number(qHash(text))));
    QVERIFY2(missing == 0 && extra == 0, qPrintable(QStringLiteral("%1 of %2 kept points without ink, %3 of %4 "
                                                                   "left-out points with ink; first: %5")
                                                        .arg(missing)
                                                        .arg(kept.size())
                                                        .arg(extra)
                                                        .arg(dropped.size())
                                                        .arg(first)));
}

// Inequalities with a restriction on y or on x, the bounds drawn at
// random: shaded where the relation and the restriction both hold, in
// every shading mode and both angle units, and where they do not when
// shading where the inequality fails. With the pictures:
// x^2+y^2<4;y>0 with x and y Max 3 shades the upper half-disc (it shaded
// the right one), y>x;y<2 shades below 2 (it shaded left of 2).
void TestGraphWidgetPictures::restrictedRelationShadesWhereBothHold_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QList<QPointF>>("shaded");
    QTest::addColumn<QList<QPointF>>("clear");

    // A relation: its text, and the signed distance (in units, to first
    // order) of a point from its boundary, positive where it holds.
    struct Relation
    {
        QString name;
        QString text;
        std::function<double(QPointF)> inside;
        double extent;
        QString restriction;
        double low, high;
        QString variable;
    };
    QList<Relation> relations;
    // The two.
    relations.append({"half-disc", "x^2+y^2<4", [](QPointF p) { return 2.0 - std::hypot(p.x(), p.y()); }, 3.0,
                      "y>0", 0.0, qInf(), "y"});
    relations.append({"line below 2", "y>x", [](QPointF p) { return (p.y() - p.x()) / std::sqrt(2.0); }, 3.0, "y<2",
                      -qInf(), 2.0, "y"});
    QRandomGenerator rng(12345);
    auto uniform = [&](double lo, double hi) { return rounded(lo + (hi - lo) * rng.generateDouble()); };
    for (int member = 0; member < 3; ++member) {
        const double radius = uniform(2.0, 4.2);
        const double k = uniform(-2.0, 2.0), c = uniform(-2.0, 2.0);
        for (const QString &variable : {QStringLiteral("y"), QStringLiteral("x")}) {
            const RandomRestriction r = randomRestriction(rng, variable, member, -4.0, 4.0, 1.5);
            relations.append({"disc", "x^2+y^2<" + written(radius * radius),
                              [=](QPointF p) { return radius - std::hypot(p.x(), p.y()); }, 5.0, r.text, r.low, r.high,
                              variable});
            relations.append({"half-plane", "y>" + written(k) + "x" + added(c),
                              [=](QPointF p) { return (p.y() - k * p.x() - c) / std::sqrt(1 + k * k); }, 5.0, r.text,
                              r.low, r.high, variable});
            // No form the algebra program solves: it holds below y = -x.
            relations.append({"implicit", "x^5+x+y^5+y<0",
                              [=](QPointF p) { return -(p.x() + p.y()) / std::sqrt(2.0); }, 5.0, r.text, r.low, r.high,
                              variable});
        }
    }
    const double margin = 0.2;
    for (const Relation &rel : std::as_const(relations)) {
        QList<QPointF> holds, fails;
        const double step = rel.extent / 11.0;
        for (double x = -rel.extent + step / 2; x < rel.extent; x += step)
            for (double y = -rel.extent + step / 3; y < rel.extent; y += step) {
                const QPointF p(x, y);
                // Off the axes and their numbers.
                if (std::fabs(x) < 0.45 || std::fabs(y) < 0.45)
                    continue;
                const double v = rel.variable == "y" ? y : x;
                const double d = rel.inside(p);
                const bool within = v > rel.low + margin && v < rel.high - margin;
                const bool outside = v < rel.low - margin || v > rel.high + margin;
                if (d > margin && within)
                    holds << p;
                else if (d < -margin || outside)
                    fails << p;
            }
        const QStringList alone{rel.text + ";" + rel.restriction};
        // A second inequality that holds over the whole view makes the
        // page a system.
        const QStringList system{alone.first(), "y<100"};
        for (const int angleSystem : {0, 1}) {
            const QString tag = QStringLiteral("%1 %2;%3, angle system %4").arg(rel.name, rel.text, rel.restriction).arg(angleSystem);
            QTest::addRow("%s, holds, exact", qPrintable(tag))
                << alone << rel.extent << angleSystem << false << true << true << holds << fails;
            QTest::addRow("%s, holds, squares", qPrintable(tag))
                << alone << rel.extent << angleSystem << false << true << false << holds << fails;
            QTest::addRow("%s, fails, exact", qPrintable(tag))
                << alone << rel.extent << angleSystem << false << false << true << fails << holds;
            QTest::addRow("%s, feasible region", qPrintable(tag))
                << system << rel.extent << angleSystem << true << true << true << holds << fails;
        }
    }
}

void TestGraphWidgetPictures::restrictedRelationShadesWhereBothHold()
{
    QFETCH(QStringList, texts);
    QFETCH(double, extent);
    QFETCH(int, angleSystem);
    QFETCH(bool, only);
    QFETCH(bool, agree);
    QFETCH(bool, solid);
    QFETCH(QList<QPointF>, shaded);
    QFETCH(QList<QPointF>, clear);
    RestrictionPage f(extent, angleSystem);
    f.page.options.FROnly = only;
    f.page.options.FRAgree = agree;
    f.page.options.FRSolid = solid;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    const QImage image = f.drawImage();
    QVERIFY(!shaded.isEmpty());
    QVERIFY(!clear.isEmpty());
    int missing = 0, extra = 0;
    QString first;
    for (const QPointF &p : std::as_const(shaded))
        if (!shadedAt(f, image, p.x(), p.y()) && missing++ == 0)
            first = QStringLiteral("(%1, %2) is not shaded").arg(p.x()).arg(p.y());
    for (const QPointF &p : std::as_const(clear))
        if (shadedAt(f, image, p.x(), p.y()) && extra++ == 0 && first.isEmpty())
            first = QStringLiteral("(%1, %2) is shaded").arg(p.x()).arg(p.y());
    if (missing || extra)
        PageWidgetFixture::save(image, QStringLiteral("restricted-relation-failed-%1")
                                           .arg(QString::number(qHash(QString::fromLatin1(QTest::currentDataTag())))));
    QVERIFY2(missing == 0 && extra == 0, qPrintable(QStringLiteral("%1 of %2 points not shaded, %3 of %4 shaded; first: %5")
                                                        .arg(missing)
                                                        .arg(shaded.size())
                                                        .arg(extra)
                                                        .arg(clear.size())
                                                        .arg(first)));
}

// A curve restricted on its values ends where the values reach the
// bounds, as it ends where its domain does: all its ink lies within the
// bounds, and it reaches them, to a pixel and a half and the pen's width.
// y=x^2;y<4 runs from (-2, 4) to (2, 4) (it ran up to y = 16);
// x^2+y^2=4;y>0 is the upper semicircle down to (-2, 0) and (2, 0).
void TestGraphWidgetPictures::restrictionOnValuesEndsTheLineAtItsBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QRectF>("extent"); // in the plane: left, bottom, width, height
    for (const int angleSystem : {0, 1}) {
        const QString unit = angleSystem == 0 ? "degrees" : "radians";
        QTest::addRow("parabola below 4, %s", qPrintable(unit)) << "y=x^2;y<4" << angleSystem << QRectF(-2, 0, 4, 4);
        QTest::addRow("parabola at most 4, %s", qPrintable(unit)) << "y=x^2;y<=4" << angleSystem << QRectF(-2, 0, 4, 4);
        QTest::addRow("parabola of y below 4, %s", qPrintable(unit)) << "x=y^2;x<4" << angleSystem << QRectF(0, -2, 4, 4);
        QTest::addRow("upper semicircle, %s", qPrintable(unit)) << "x^2+y^2=4;y>0" << angleSystem << QRectF(-2, 0, 4, 2);
        QTest::addRow("polar right semicircle, %s", qPrintable(unit)) << "r=2;x>0" << angleSystem << QRectF(0, -2, 2, 4);
        QTest::addRow("polar upper semicircle, %s", qPrintable(unit)) << "r=2;y>0" << angleSystem << QRectF(-2, 0, 4, 2);
        QTest::addRow("parametric upper semicircle, %s", qPrintable(unit))
            << "x=2cos(t);y=2sin(t);y>0" << angleSystem << QRectF(-2, 0, 4, 2);
        QTest::addRow("parametric band, %s", qPrintable(unit))
            << "x=2cos(t);y=2sin(t);-1<y<1.5" << angleSystem << QRectF(-2, -1, 4, 2.5);
        QTest::addRow("implicit above -1, %s", qPrintable(unit)) << "x^5+x+y^5+y=0;y>-1" << angleSystem
                                                                 << QRectF(-5, -1, 6, 6);
    }
}

void TestGraphWidgetPictures::restrictionOnValuesEndsTheLineAtItsBounds()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QRectF, extent);
    RestrictionPage f(5.0, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("restriction-ends-%1")
                                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                                .remove(QLatin1Char(','))
                                                .replace(QLatin1Char(' '), QLatin1Char('-'))));
    const QRect ink = lineInkExtent(image);
    const QPoint low = f.screen(extent.left(), extent.top());
    const QPoint high = f.screen(extent.right(), extent.bottom());
    const QRect expected = QRect(QPoint(low.x(), high.y()), QPoint(high.x(), low.y()));
    auto within = [](int a, int b) { return std::abs(a - b) <= 2; };
    QVERIFY2(within(ink.left(), expected.left()) && within(ink.right(), expected.right())
                 && within(ink.top(), expected.top()) && within(ink.bottom(), expected.bottom()),
             qPrintable(QStringLiteral("ink from (%1, %2) to (%3, %4), the bounds from (%5, %6) to (%7, %8)")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.right())
                            .arg(expected.bottom())));
}

// Circles and ellipses solved into two branches and restricted on x or on
// y, the centres, axes, bounds and views drawn at random: every pixel of
// line ink lies on the conic (its pen and the end circles of a restriction
// on x aside), and the kept part of it is drawn. Where a branch ends
// between two samples that lie a few doubles apart, the end's sample was
// moved onto a place without value: x^2+y^2=4;x>0 on a view of 5 drew a
// vertical line from (2, 0) to the top.
void TestGraphWidgetPictures::restrictedConicDrawsNothingOffItself_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("axes"); // the half axes along x and y
    QTest::addColumn<QString>("variable");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    for (const int angleSystem : {0, 1}) {
        const QString unit = angleSystem == 0 ? "degrees" : "radians";
        // The picture, and views where the grid of samples meets
        // the end of a branch as closely.
        QTest::addRow("right semicircle, view 5, %s", qPrintable(unit))
            << "x^2+y^2=4;x>0" << 5.0 << angleSystem << QPointF(0, 0) << QPointF(2, 2) << "x" << 0.0 << qInf();
        QTest::addRow("right semicircle, view 20, %s", qPrintable(unit))
            << "x^2+y^2=4;x>0" << 20.0 << angleSystem << QPointF(0, 0) << QPointF(2, 2) << "x" << 0.0 << qInf();
        QTest::addRow("right of 1, view 3, %s", qPrintable(unit))
            << "x^2+y^2=4;x>1" << 3.0 << angleSystem << QPointF(0, 0) << QPointF(2, 2) << "x" << 1.0 << qInf();
        QTest::addRow("upper semicircle, view 13, %s", qPrintable(unit))
            << "x^2+y^2=4;y>0" << 13.0 << angleSystem << QPointF(0, 0) << QPointF(2, 2) << "y" << 0.0 << qInf();
        QTest::addRow("right half of an ellipse, view 10, %s", qPrintable(unit))
            << "(x^2)/9+(y^2)/4=1;x>0" << 10.0 << angleSystem << QPointF(0, 0) << QPointF(3, 2) << "x" << 0.0 << qInf();
    }
    // Members of four kinds: restricted by x>c, by c1<x<c2 or on y, with
    // the right end of each branch put on a place where the sampler, which
    // steps a 500th of the drawn stretch from its left end, puts a sample
    // (so that a sample falls a few doubles beside the end, as in the
    // issue's picture); and restricted by x<c or y<c anywhere. Numbers are
    // whole thousandths, so that the typed end is the sampler's place.
    QRandomGenerator rng(12345);
    auto thousandths = [&](double lo, double hi) { return qRound(lo * 1000.0) + int(rng.bounded(qMax(1, qRound((hi - lo) * 1000.0)))); };
    auto halves = [&](double lo, double hi) { return std::round((lo + (hi - lo) * rng.generateDouble()) * 2.0) / 2.0; };
    auto number = [](int t) { return written(t / 1000.0); };
    const QList<int> views{3, 5, 10, 13, 20};
    for (int member = 0; member < 48; ++member) {
        const int variant = member % 4;
        const int angleSystem = (member / 4) % 2;
        const bool circle = (member / 8) % 2 == 0;
        const int extent = views.at(int(rng.bounded(int(views.size()))));
        const double e = extent;
        QString variable = variant == 1 ? "y" : "x", restriction;
        double low = -qInf(), high = qInf();
        int h, k, a, b; // in thousandths
        k = thousandths(-0.2 * e, 0.2 * e);
        b = thousandths(0.3 * e, 0.6 * e);
        if (variant == 3) {
            // Anywhere, on x or y, in whole or half units.
            variable = member % 8 < 4 ? "x" : "y";
            a = qRound(1000.0 * std::max(0.5, halves(0.25 * std::min(e, 5.0), 0.6 * std::min(e, 5.0))));
            b = circle ? a : qRound(1000.0 * std::max(0.5, halves(0.25 * std::min(e, 5.0), 0.6 * std::min(e, 5.0))));
            h = qRound(1000.0 * halves(-0.3 * std::min(e, 5.0), 0.3 * std::min(e, 5.0)));
            k = qRound(1000.0 * halves(-0.3 * std::min(e, 5.0), 0.3 * std::min(e, 5.0)));
            const int centre = variable == "x" ? h : k, half = variable == "x" ? a : b;
            high = halves((centre - 0.8 * half) / 1000.0, (centre + 0.8 * half) / 1000.0);
            restriction = variable + "<" + written(high);
        } else {
            // The stretch sampled along x, the bound(s) on whole or half
            // units, and the right end on one of its 500 steps.
            double from = -e, to = e;
            if (variant == 0) {
                from = low = halves(-0.4 * e, 0.2 * e);
                restriction = "x>" + written(low);
            } else if (variant == 2) {
                from = low = halves(-0.4 * e, 0.2 * e);
                to = high = e - 0.5;
                restriction = written(low) + "<x<" + written(high);
            }
            const int step = qRound((to - from) * 2.0); // (to - from) / 500 in thousandths
            const int right = qRound(from * 1000.0) + step * int(variant == 1 ? rng.bounded(280, 400) : rng.bounded(100, 300));
            const int span = right - qRound(from * 1000.0);
            a = variant == 1 ? thousandths(0.3 * e, 0.5 * e) : std::max(400, thousandths(0.6 * span / 1000.0, 0.9 * span / 1000.0));
            h = right - a;
            if (circle)
                b = a;
            if (variant == 1) {
                // At least 0.4 of the half axis from the centre: a bound nearer
                // the end of a branch leaves a stub narrower than a step of
                // the samples, which is not drawn.
                const int side = rng.bounded(2) ? 1 : -1;
                const double c = (k + side * (400 + int(rng.bounded(400))) / 1000.0 * b) / 1000.0;
                if (member % 8 < 4) {
                    restriction = "y>" + written(c);
                    low = rounded(c);
                } else {
                    restriction = "y<" + written(c);
                    high = rounded(c);
                }
            }
        }
        auto shifted = [&](const QString &v, int c) {
            return c == 0 ? v : QStringLiteral("(%1%2)").arg(v, added(-c / 1000.0));
        };
        const QString relation = circle ? shifted("x", h) + "^2+" + shifted("y", k) + "^2=" + number(a) + "^2"
                                        : "(" + shifted("x", h) + "/" + number(a) + ")^2+(" + shifted("y", k) + "/"
                                              + number(b) + ")^2=1";
        const QString text = relation + ";" + restriction;
        QTest::addRow("%s on %s, member %d, view %d, angle system %d: %s", circle ? "circle" : "ellipse",
                      qPrintable(variable), member, extent, angleSystem, qPrintable(text))
            << text << e << angleSystem << QPointF(h / 1000.0, k / 1000.0) << QPointF(a / 1000.0, b / 1000.0)
            << variable << low << high;
    }
}

void TestGraphWidgetPictures::restrictedConicDrawsNothingOffItself()
{
    QFETCH(QString, text);
    QFETCH(double, extent);
    QFETCH(int, angleSystem);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, axes);
    QFETCH(QString, variable);
    QFETCH(double, low);
    QFETCH(double, high);
    RestrictionPage f(extent, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    QVERIFY2(f.page.functions.first().compiled, "the line is drawn");
    const double pixel = 1.0 / (f.screen(1, 0).x() - f.screen(0, 0).x()); // units a pixel
    // The distance of a point from the conic, to first order.
    auto distance = [&](QPointF p) {
        const double u = (p.x() - centre.x()) / axes.x(), v = (p.y() - centre.y()) / axes.y();
        const double gradient = 2.0 * std::hypot(u / axes.x(), v / axes.y());
        return std::fabs(u * u + v * v - 1.0) / std::max(gradient, 1e-9);
    };
    // The ends that a restriction on x marks with circles.
    QList<QPointF> marked;
    for (const double bound : {low, high}) {
        const double u = (bound - centre.x()) / axes.x();
        if (variable == "x" && std::isfinite(bound) && std::fabs(u) < 1.0)
            for (const int side : {-1, 1})
                marked << QPointF(bound, centre.y() + side * axes.y() * std::sqrt(1.0 - u * u));
    }
    int stray = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isLineInk(image.pixelColor(x, y)))
                continue;
            const UvoPoint w = f.page.plane.screenToWorld(QPointF(x, y), false, false);
            const QPointF p(w.x, w.y);
            if (distance(p) <= 3.0 * pixel)
                continue;
            if (std::any_of(marked.begin(), marked.end(),
                            [&](QPointF m) { return std::hypot(m.x() - p.x(), m.y() - p.y()) <= 8.0 * pixel; }))
                continue;
            if (stray++ == 0)
                first = QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        }
    // The kept part of the conic is drawn: points a few pixels inside the
    // restriction.
    int missing = 0, kept = 0;
    for (int i = 0; i < 90; ++i) {
        const double angle = 2.0 * M_PI * i / 90.0;
        const QPointF p(centre.x() + axes.x() * std::cos(angle), centre.y() + axes.y() * std::sin(angle));
        const double v = variable == "x" ? p.x() : p.y();
        if (!(v > low + 3.0 * pixel && v < high - 3.0 * pixel))
            continue;
        ++kept;
        if (lineInkNear(f, image, p.x(), p.y()) == 0 && missing++ == 0 && first.isEmpty())
            first = QStringLiteral("no ink at (%1, %2)").arg(p.x()).arg(p.y());
    }
    if (stray || missing)
        PageWidgetFixture::save(image, QStringLiteral("conic-failed-%1").arg(QString::number(qHash(text))));
    QVERIFY(kept > 0);
    QVERIFY2(stray == 0 && missing == 0,
             qPrintable(QStringLiteral("%1 pixels of ink off the conic, %2 of %3 kept points without ink; first: %4")
                            .arg(stray)
                            .arg(missing)
                            .arg(kept)
                            .arg(first)));
}

// Parametric curves typed x first or y first, with and without a "±" in
// a part, their coefficients drawn at random, in both angle units: ink at
// the points (x(t), y(t)) of every branch, none at the points with the
// coordinates exchanged that lie off the curve. (y=t;x=2t drew y = 2x;
// x=±t;y=t paired its two x branches with each other and drew y = -x.)
void TestGraphWidgetPictures::parametricCurveDrawsEachCoordinateAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QList<QPointF>>("kept");
    QTest::addColumn<QList<QPointF>>("dropped");
    // A curve: its two parts and its points for s in 0..1 of its range.
    struct Curve
    {
        QString name, xPart, yPart;
        QList<std::function<QPointF(double)>> branches;
    };
    QRandomGenerator rng(12345);
    auto uniform = [&](double lo, double hi) { return rounded(lo + (hi - lo) * rng.generateDouble()); };
    for (const int angleSystem : {0, 1}) {
        const QString unit = angleSystem == 0 ? "degrees" : "radians";
        QList<Curve> curves;
        // The line, and the sign in either part.
        curves.append({"issue", "x=2t", "y=t", {[](double s) { return QPointF(40.0 * s, 20.0 * s); }}});
        curves.append({"sign in x", "x=\u00b1t", "y=t",
                       {[](double s) { return QPointF(20.0 * s, 20.0 * s); },
                        [](double s) { return QPointF(-20.0 * s, 20.0 * s); }}});
        for (int member = 0; member < 3; ++member) {
            {
                // A line x = a t + b, y = c t + d for t in 0..20.
                const double a = uniform(0.1, 0.6) * (member == 1 ? -1 : 1), b = uniform(-3.0, 3.0);
                const double c = uniform(0.1, 0.6) * (member == 2 ? -1 : 1), d = uniform(-3.0, 3.0);
                curves.append({QStringLiteral("line %1").arg(member), "x=" + written(a) + "t" + added(b),
                               "y=" + written(c) + "t" + added(d),
                               {[=](double s) { return QPointF(a * 20.0 * s + b, c * 20.0 * s + d); }}});
            }
            {
                // x = A cos t + h, y = B sin 2t + k over one turn.
                const double A = uniform(1.5, 4.0), B = uniform(1.0, 3.0);
                const double h = uniform(-0.8, 0.8), k = uniform(-0.8, 0.8);
                curves.append({QStringLiteral("figure of eight %1").arg(member),
                               "x=" + written(A) + "cos(t)" + added(h), "y=" + written(B) + "sin(2t)" + added(k),
                               {[=](double s) {
                                   return QPointF(A * std::cos(2 * M_PI * s) + h, B * std::sin(4 * M_PI * s) + k);
                               }}});
            }
            {
                // A sign typed as "+-" in the y part: y = k ± c t, x = a t.
                const double a = uniform(0.2, 0.5), c = uniform(0.2, 0.5) * (member == 1 ? 2 : 1);
                const double k = uniform(-1.5, 1.5);
                curves.append({QStringLiteral("sign in y %1").arg(member), "x=" + written(a) + "t",
                               "y=" + written(k) + "+-" + written(c) + "t",
                               {[=](double s) { return QPointF(a * 20.0 * s, k + c * 20.0 * s); },
                                [=](double s) { return QPointF(a * 20.0 * s, k - c * 20.0 * s); }}});
            }
        }
        for (const Curve &curve : std::as_const(curves)) {
            // The curve's points, dense enough to tell off-curve points.
            QList<QPointF> all;
            for (const auto &branch : curve.branches)
                for (int i = 0; i <= 4000; ++i)
                    all << branch(i / 4000.0);
            auto inside = [](QPointF p) { return std::fabs(p.x()) < 4.6 && std::fabs(p.y()) < 4.6; };
            QList<QPointF> kept, dropped;
            for (const auto &branch : curve.branches)
                for (int i = 0; i <= 200; ++i) {
                    const QPointF p = branch(i / 200.0);
                    if (inside(p) && std::hypot(p.x(), p.y()) > 0.3)
                        kept << p;
                    const QPointF q(p.y(), p.x());
                    if (!inside(q) || std::fabs(q.x()) < 0.3 || std::fabs(q.y()) < 0.3)
                        continue;
                    if (std::all_of(all.begin(), all.end(),
                                    [&](QPointF c) { return std::hypot(c.x() - q.x(), c.y() - q.y()) > 0.4; }))
                        dropped << q;
                }
            for (const bool xFirst : {true, false}) {
                const QString text = xFirst ? curve.xPart + ";" + curve.yPart : curve.yPart + ";" + curve.xPart;
                QTest::addRow("%s, %s first, %s: %s", qPrintable(curve.name), xFirst ? "x" : "y", qPrintable(unit),
                              qPrintable(text))
                    << text << angleSystem << kept << dropped;
            }
        }
    }
}

void TestGraphWidgetPictures::parametricCurveDrawsEachCoordinateAsTyped()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QList<QPointF>, kept);
    QFETCH(QList<QPointF>, dropped);
    verifyLineInk(text, angleSystem, kept, dropped);
}

// Signs typed one after another, in the lines and in lines whose
// numbers are drawn at random, in both angle units: "+-" is the sign "±"
// and draws both branches; a plus where an operand is due changes
// nothing. Ink along every branch, none along a reading that is not the
// text's. (y=3-+x drew nothing; y=x+-+2 drew x+2 and 2-x.)
void TestGraphWidgetPictures::signsTypedTogetherDrawWhatTheyMean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QList<QPointF>>("kept");
    QTest::addColumn<QList<QPointF>>("dropped");
    using Curve = std::function<double(double)>;
    QRandomGenerator rng(12345);
    auto uniform = [&](double lo, double hi) { return rounded(lo + (hi - lo) * rng.generateDouble()); };
    for (const int angleSystem : {0, 1}) {
        const QString unit = angleSystem == 0 ? "degrees" : "radians";
        const double toRadians = angleSystem == 0 ? M_PI / 180.0 : 1.0;
        // The other unit's reading of an angle.
        const double otherUnit = angleSystem == 0 ? 1.0 : M_PI / 180.0;
        // A line: its text, its branches and readings it must not have.
        auto add = [&](const QString &name, const QString &text, const QList<Curve> &branches,
                       const QList<Curve> &wrong) {
            QList<QPointF> kept, dropped;
            for (int i = 0; i <= 160; ++i) {
                const double x = -4.6 + 9.2 * i / 160.0;
                for (const Curve &b : branches)
                    if (std::fabs(b(x)) < 4.6)
                        kept << QPointF(x, b(x));
                for (const Curve &w : wrong) {
                    const double y = w(x);
                    // Off the axes, and off every branch by a third of a unit
                    // across (the steepest branch is taken with its slope).
                    if (std::fabs(y) > 4.6 || std::fabs(y) < 0.3 || std::fabs(x) < 0.3)
                        continue;
                    if (std::all_of(branches.begin(), branches.end(), [&](const Curve &b) {
                            const double slope = (b(x + 1e-4) - b(x - 1e-4)) / 2e-4;
                            return std::fabs(b(x) - y) > 0.35 * std::sqrt(1.0 + slope * slope);
                        }))
                        dropped << QPointF(x, y);
                }
            }
            QTest::addRow("%s, %s: %s", qPrintable(name), qPrintable(unit), qPrintable(text))
                << text << angleSystem << kept << dropped;
        };
        // The lines.
        add("plus-minus", "y=x+-2", {[](double x) { return x + 2; }, [](double x) { return x - 2; }},
            {[](double x) { return x; }});
        add("plus-minus before x", "y=2+-x", {[](double x) { return 2 + x; }, [](double x) { return 2 - x; }},
            {[](double) { return 2.0; }});
        add("times minus", "y=x*-2", {[](double x) { return -2 * x; }}, {[](double x) { return 2 * x; }});
        add("minus minus", "y=x--2", {[](double x) { return x + 2; }}, {[](double x) { return x - 2; }});
        add("leading minus", "y=-x", {[](double x) { return -x; }}, {[](double x) { return x; }});
        add("minus plus", "y=3-+x", {[](double x) { return 3 - x; }}, {[](double x) { return 3 + x; }});
        add("plus-minus before a bracket", "y=2+-(x)", {[](double x) { return 2 + x; }, [](double x) { return 2 - x; }},
            {[](double) { return 2.0; }});
        // A turn over about 6 units in either unit.
        const double k = angleSystem == 0 ? 60.0 : 1.0;
        add("plus-minus before sin", "y=x+-3sin(" + written(k) + "x)",
            {[=](double x) { return x + 3 * std::sin(k * x * toRadians); },
             [=](double x) { return x - 3 * std::sin(k * x * toRadians); }},
            {[](double x) { return x + 3; }, [](double x) { return x - 3; }});
        add("plus-minus plus", "y=x+-+2", {[](double x) { return x + 2; }, [](double x) { return x - 2; }},
            {[](double x) { return 2 - x; }});
        for (int member = 0; member < 3; ++member) {
            // A slope of either sign where the text starts with it, positive
            // where a sign stands before it.
            const double a = uniform(0.2, 1.5) * (member == 1 ? -1 : 1), b = uniform(0.8, 2.5);
            const QString ax = written(a) + "x", positive = written(std::fabs(a)) + "x";
            add(QStringLiteral("member %1, plus-minus").arg(member), "y=" + ax + "+-" + written(b),
                {[=](double x) { return a * x + b; }, [=](double x) { return a * x - b; }},
                {[=](double x) { return a * x; }});
            const double p = std::fabs(a);
            add(QStringLiteral("member %1, minus plus").arg(member), "y=" + written(b) + "-+" + positive,
                {[=](double x) { return b - p * x; }}, {[=](double x) { return b + p * x; }});
            add(QStringLiteral("member %1, plus-minus plus").arg(member), "y=" + ax + "+-+" + written(b),
                {[=](double x) { return a * x + b; }, [=](double x) { return a * x - b; }},
                {[=](double x) { return b - a * x; }});
            add(QStringLiteral("member %1, minus plus-minus").arg(member), "y=" + written(b) + "-+-" + positive,
                {[=](double x) { return b - p * x; }, [=](double x) { return b + p * x; }},
                {[=](double) { return b; }});
            const double c = angleSystem == 0 ? uniform(40.0, 80.0) : uniform(0.7, 1.4);
            add(QStringLiteral("member %1, times plus-minus sin").arg(member),
                "y=" + written(b) + "*+-sin(" + written(c) + "x)",
                {[=](double x) { return b * std::sin(c * x * toRadians); },
                 [=](double x) { return -b * std::sin(c * x * toRadians); }},
                {[=](double) { return b; }, [=](double x) { return b * std::sin(c * x * otherUnit); }});
        }
    }
}

void TestGraphWidgetPictures::signsTypedTogetherDrawWhatTheyMean()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QList<QPointF>, kept);
    QFETCH(QList<QPointF>, dropped);
    verifyLineInk(text, angleSystem, kept, dropped);
}

// A slope field is drawn where its restriction holds, on x or on y: no
// stroke stands outside it (a restriction on y was taken as one on x, and
// one on x restricted only the solution curves).
void TestGraphWidgetPictures::slopeFieldKeepsToItsRestriction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QRectF>("kept");    // in the plane
    QTest::addColumn<QRectF>("dropped"); // in the plane
    for (const int angleSystem : {0, 1}) {
        QTest::addRow("above 1, angle system %d", angleSystem)
            << "y'=x;y>1" << angleSystem << QRectF(-4.8, 1.3, 9.6, 3.5) << QRectF(-4.8, -4.8, 9.6, 5.5);
        QTest::addRow("left of -1, angle system %d", angleSystem)
            << "y'=x*y;x<-1" << angleSystem << QRectF(-4.8, -4.8, 3.5, 9.6) << QRectF(-0.5, -4.8, 5.3, 9.6);
        QTest::addRow("between, angle system %d", angleSystem)
            << "y'=sin(x);-2<y<2" << angleSystem << QRectF(-4.8, -1.7, 9.6, 3.4) << QRectF(-4.8, 2.3, 9.6, 2.5);
    }
}

void TestGraphWidgetPictures::slopeFieldKeepsToItsRestriction()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(QRectF, kept);
    QFETCH(QRectF, dropped);
    RestrictionPage f(5.0, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    auto ink = [&](const QRectF &world) {
        const QRect r = QRect(f.screen(world.left(), world.bottom()), f.screen(world.right(), world.top())).normalized();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += isLineInk(image.pixelColor(x, y));
        return n;
    };
    QVERIFY(ink(kept) > 100);
    QCOMPARE(ink(dropped), 0);
}

namespace {
// The columns of the tables of asymptotesJumpsAndHoles().
void addDiscontinuityColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view"); // x minimum, x maximum, y minimum, y maximum
    // Where a dashed asymptote stands (x), and where none may.
    QTest::addColumn<QList<double>>("asymptotes");
    QTest::addColumn<QList<double>>("noAsymptotes");
    // Open marks (a hole, an end where the function has no value) and
    // filled ones.
    QTest::addColumn<QList<QPointF>>("open");
    QTest::addColumn<QList<QPointF>>("filled");
}
} // namespace

void TestGraphWidgetPictures::asymptotesJumpsAndHoles_data()
{
    addDiscontinuityColumns();
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : ", radians";
        auto row = [&](const QString &text, const QStringList &view, const QList<double> &asymptotes,
                       const QList<double> &none, const QList<QPointF> &open, const QList<QPointF> &filled) {
            QTest::newRow(qPrintable(text + unit)) << text << angles << view << asymptotes << none << open << filled;
        };
        row("y=(abs(x-1))/(x-1)", {"-5", "5", "-2", "2"}, {}, {1}, {{1, -1}, {1, 1}}, {});
        row("y=(abs(x))/x", {"-5", "5", "-2", "2"}, {}, {0}, {{0, -1}, {0, 1}}, {});
        row("y=(abs(x-1.3))/(x-1.3)", {"-5", "5", "-2", "2"}, {}, {1.3}, {{1.3, -1}, {1.3, 1}}, {});
        row("y=(abs(x-2))/(x-2)+x", {"-10", "10", "-10", "10"}, {}, {2}, {{2, 1}, {2, 3}}, {});
        row("y=e^(1/(x-1))", {"-2", "3", "-1", "8"}, {1}, {}, {{1, 0}}, {});
        row("y=gint(x-0.5)", {"-5", "5", "-5", "5"}, {}, {2.5}, {{2.5, 1}}, {{2.5, 2}});
        row("y=-gint(x-0.37)", {"-5", "5", "-5", "5"}, {}, {0.37}, {{0.37, 1}}, {{0.37, 0}});
        // Holes in texts that are no fraction as typed.
        const double ratio = angles == UvoDegrees ? 180 / M_PI : 1.0;
        row("y=(x+2)(x-2)/(x-2)", {"-5", "5", "-2", "8"}, {}, {2}, {{2, 4}}, {});
        row("y=x+(sin(x))/x", {"-5", "5", "-5", "5"}, {}, {0}, {{0, 1 / ratio}}, {});
        QRandomGenerator holes(angles == UvoDegrees ? 97 : 79);
        for (int m = 0; m < 3; ++m) {
            const double h = std::round((holes.generateDouble() * 8 - 4) * 100) / 100;
            const double g = std::round((0.5 + holes.generateDouble() * 2) * 10) / 10;
            const QString shift = h < 0 ? "+" + QString::number(-h) : "-" + QString::number(h);
            QTest::newRow(qPrintable(QStringLiteral("product hole (member %1)").arg(m) + unit))
                << QStringLiteral("y=(x%1)*(%2x+1)/(x%1)").arg(shift).arg(g) << angles
                << QStringList{"-5", "5", "-20", "20"} << QList<double>() << QList<double>{h}
                << QList<QPointF>{{h, g * h + 1}} << QList<QPointF>();
            QTest::newRow(qPrintable(QStringLiteral("sinc hole (member %1)").arg(m) + unit))
                << QStringLiteral("y=x+(sin(%2(x%1)))/(x%1)").arg(shift).arg(g) << angles
                << QStringList{"-5", "5", "-10", "10"} << QList<double>() << QList<double>{h}
                << QList<QPointF>{{h, h + g / ratio}} << QList<QPointF>();
        }
        // Steps at places typed with one to three decimals, and at n/k:
        // the end filled is the one whose value the function has at the
        // place, rising or falling.
        QRandomGenerator rng(angles == UvoDegrees ? 12345 : 23456);
        for (int m = 0; m < 3; ++m) {
            const int decimals = 1 + int(rng.bounded(3));
            const double scale = std::pow(10.0, decimals);
            double c = 0.0;
            while (c == std::round(c))
                c = std::round((rng.generateDouble() * 8 - 4) * scale) / scale;
            const QString shift = c < 0 ? "+" + QString::number(-c) : "-" + QString::number(c);
            // The jump at x = c, where x - c is 0 to the last digit.
            const QString member = QStringLiteral(" (member %1)").arg(m);
            auto jumpRow = [&](const QString &text, double open, double filled) {
                QTest::newRow(qPrintable(text + member + unit))
                    << text << angles << QStringList{"-5", "5", "-5", "5"} << QList<double>() << QList<double>{c}
                    << QList<QPointF>{{c, open}} << QList<QPointF>{{c, filled}};
            };
            jumpRow("y=gint(x" + shift + ")", -1, 0);
            jumpRow("y=-gint(x" + shift + ")", 1, 0);
            // gint(k x) and -gint(k x) at 1/k.
            const int k = 2 + int(rng.bounded(8));
            QTest::newRow(qPrintable(QStringLiteral("y=gint(%1x)").arg(k) + member + unit))
                << QStringLiteral("y=gint(%1x)").arg(k) << angles << QStringList{"-2", "2", "-5", "5"}
                << QList<double>() << QList<double>{1.0 / k} << QList<QPointF>{{1.0 / k, 0}}
                << QList<QPointF>{{1.0 / k, 1}};
            QTest::newRow(qPrintable(QStringLiteral("y=-gint(%1x)").arg(k) + member + unit))
                << QStringLiteral("y=-gint(%1x)").arg(k) << angles << QStringList{"-2", "2", "-5", "5"}
                << QList<double>() << QList<double>{1.0 / k} << QList<QPointF>{{1.0 / k, 0}}
                << QList<QPointF>{{1.0 / k, -1}};
        }
    }
    QTest::newRow("arctan(1/(x-1)), radians") << "y=arctan(1/(x-1))" << int(UvoRadians)
                                              << QStringList{"-5", "5", "-2", "2"} << QList<double>()
                                              << QList<double>{1} << QList<QPointF>{{1, -M_PI / 2}, {1, M_PI / 2}}
                                              << QList<QPointF>();
    QTest::newRow("arctan(1/(x-1)), degrees") << "y=arctan(1/(x-1))" << int(UvoDegrees)
                                              << QStringList{"-5", "5", "-100", "100"} << QList<double>()
                                              << QList<double>{1} << QList<QPointF>{{1, -90}, {1, 90}}
                                              << QList<QPointF>();
    QTest::newRow("(x-pi/2)/(cos(x)), radians")
        << "y=(x-pi/2)/(cos(x))" << int(UvoRadians) << QStringList{"0", "2pi", "-10", "10"}
        << QList<double>{3 * M_PI / 2} << QList<double>{M_PI / 2} << QList<QPointF>{{M_PI / 2, -1}} << QList<QPointF>();
    QTest::newRow("(x-90)/(cos(x)), degrees")
        << "y=(x-90)/(cos(x))" << int(UvoDegrees) << QStringList{"0", "360", "-100", "100"} << QList<double>{270}
        << QList<double>{90} << QList<QPointF>{{90, -180 / M_PI}} << QList<QPointF>();
}

void TestGraphWidgetPictures::asymptotesJumpsAndHoles()
{
    // The page as drawn: a dashed line only where the function grows
    // without bound, a jump's ends and a hole marked by circles that are
    // white inside where the function has no value.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(QList<double>, asymptotes);
    QFETCH(QList<double>, noAsymptotes);
    QFETCH(QList<QPointF>, open);
    QFETCH(QList<QPointF>, filled);
    PageWidgetFixture f(view[0], view[1], view[2], view[3]);
    f.page.options.planeOptions.AngleSystem = angles;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    const QImage image = f.drawImage();
    PageWidgetFixture::save(image, QStringLiteral("discontinuity-%1").arg(QTest::currentDataTag())
                                       .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-")));
    const QColor colour = f.page.functions.first().options.pen.color();
    auto inked = [&](const QPoint &p) {
        const QColor c = image.pixelColor(p);
        return std::abs(c.red() - colour.red()) < 90 && std::abs(c.green() - colour.green()) < 90
               && std::abs(c.blue() - colour.blue()) < 90 && c != QColor(Qt::white);
    };
    // Rows of the plot in the column of x where the function's own pen
    // has ink, away from the marks there and the riser that joins a jump's
    // two ends.
    const UvoAxisView yv = f.page.plane.yAxisView();
    const int top = f.screen(0, yv.maximum).y() + 2, bottom = f.screen(0, yv.minimum).y() - 2;
    auto columnInk = [&](double x) {
        int n = 0;
        int riserTop = bottom + 100, riserBottom = top - 100;
        for (const QPointF &m : open + filled)
            if (std::fabs(m.x() - x) < 1e-9) {
                riserTop = std::min(riserTop, f.screen(m.x(), m.y()).y() - 8);
                riserBottom = std::max(riserBottom, f.screen(m.x(), m.y()).y() + 8);
            }
        for (int y = top; y <= bottom; ++y) {
            if (y >= riserTop && y <= riserBottom)
                continue;
            bool any = false;
            for (int dx = -1; dx <= 1; ++dx)
                any = any || inked(QPoint(f.screen(x, 0).x() + dx, y));
            n += any;
        }
        return n;
    };
    const int rows = bottom - top + 1;
    for (const double x : std::as_const(asymptotes))
        QVERIFY2(columnInk(x) > rows / 4, qPrintable(QStringLiteral("no dashed line at x = %1").arg(x)));
    for (const double x : std::as_const(noAsymptotes))
        QVERIFY2(columnInk(x) < rows / 10, qPrintable(QStringLiteral("a line at x = %1").arg(x)));
    // A mark's ring has ink; inside an open one is white, a filled one is not.
    for (const QPointF &m : open + filled) {
        const QPoint c = f.screen(m.x(), m.y());
        int ring = 0;
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                ring += inked(c + QPoint(dx, dy));
        QVERIFY2(ring > 8, qPrintable(QStringLiteral("no mark at (%1, %2)").arg(m.x()).arg(m.y())));
        const bool white = image.pixelColor(c) == QColor(Qt::white);
        QVERIFY2(white == open.contains(m), qPrintable(QStringLiteral("the mark at (%1, %2) is %3")
                                                           .arg(m.x()).arg(m.y()).arg(white ? "open" : "filled")));
    }
}

// |sin x|/sin x and |cos x|/cos x jump where sine or cosine is 0: the
// function has no value there, so both ends of each jump are open, at
// every multiple of pi in radians and of 180 (90 and 270 for the cosine)
// in degrees, as at 0.
void TestGraphWidgetPictures::signOfSineJumpsAtWholeAngles_data()
{
    addDiscontinuityColumns();
    auto row = [](const char *name, const QString &text, int angles, const QStringList &view,
                  const QList<double> &jumps) {
        QList<QPointF> ends;
        for (const double c : jumps)
            ends << QPointF(c, -1) << QPointF(c, 1);
        QTest::newRow(name) << text << angles << view << QList<double>() << jumps << ends << QList<QPointF>();
    };
    row("sine, radians", "y=(abs(sin(x)))/(sin(x))", UvoRadians, {"-10", "10", "-2", "2"},
        {-3 * M_PI, -2 * M_PI, -M_PI, 0, M_PI, 2 * M_PI, 3 * M_PI});
    row("sine, degrees", "y=(abs(sin(x)))/(sin(x))", UvoDegrees, {"-200", "400", "-2", "2"}, {-180, 0, 180, 360});
    row("cosine, degrees", "y=(abs(cos(x)))/(cos(x))", UvoDegrees, {"-200", "400", "-2", "2"}, {-90, 90, 270});
    row("cosine, radians", "y=(abs(cos(x)))/(cos(x))", UvoRadians, {"-10", "10", "-2", "2"},
        {-5 * M_PI / 2, -3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2, 5 * M_PI / 2});
    // sin(kx) and cos(kx) with k of one decimal: their roots are whole
    // quarter turns only to within the rounding of kx (no double x makes
    // 1.7x exactly 450).
    QRandomGenerator random(5503);
    for (int m = 0; m < 16; ++m) {
        const double k = (5 + int(random.bounded(26))) / 10.0;
        const bool degrees = m % 2;
        const bool cosine = m / 2 % 2;
        const double quarter = degrees ? 90.0 : M_PI / 2;
        const double span = degrees ? 400.0 : 10.0;
        QList<double> jumps;
        for (int n = -40; n <= 40; ++n)
            if ((n % 2 == 0) != cosine && std::fabs(n * quarter / k) < span * 0.95)
                jumps << n * quarter / k;
        const QString f = cosine ? "cos" : "sin";
        const QString text = QStringLiteral("y=(abs(%1(%2x)))/(%1(%2x))").arg(f).arg(k);
        const QString name = text + (degrees ? ", degrees" : ", radians");
        const QString s = QString::number(span);
        row(qPrintable(name), text, degrees ? UvoDegrees : UvoRadians, {"-" + s, s, "-2", "2"}, jumps);
    }
}

// An inequality whose boundary the algebra solves into branches with the
// imaginary unit ((x-c)^2>-k is x>c+-i*sqrt(k)) has no boundary line: the
// evaluator read i as 0 and drew the line x = c.
void TestGraphWidgetPictures::imaginaryBoundaryDrawsNoLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("c");
    QRandomGenerator rng(12345);
    for (const int angleSystem : {0, 1}) {
        QTest::addRow("x^2>-1, angle system %d", angleSystem) << QStringLiteral("x^2>-1") << angleSystem << 0.0;
        for (int i = 0; i < 4; ++i) {
            const double c = rounded(-4 + 8 * rng.generateDouble()), k = rounded(0.5 + 3 * rng.generateDouble());
            const QString text = QStringLiteral("(x%1)^2>-%2").arg(added(-c), written(k));
            QTest::addRow("%s, angle system %d", qPrintable(text), angleSystem) << text << angleSystem << c;
        }
    }
}

void TestGraphWidgetPictures::imaginaryBoundaryDrawsNoLine()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(double, c);
    RestrictionPage f(5.0, angleSystem);
    f.setTexts({text});
    const QImage image = f.drawImage();
    QVERIFY(f.page.functions.first().compiled);
    for (double y = -4.5; y <= 4.5; y += 0.5)
        QVERIFY2(lineInkNear(f, image, c, y) == 0, qPrintable(QStringLiteral("ink at (%1, %2)").arg(c).arg(y)));
}

UVO_TEST_MAIN(TestGraphWidgetPictures)
#include "tst_graphwidgetpictures.moc"
