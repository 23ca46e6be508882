// Shading regions: half-plane polygons by the vertex walk, the feasible
// region, grids and their sizes, unsatisfiable inequalities, and painting.
#include "common/locales.h"
#include "common/uvotest.h"
#include "document/pagefixture.h"
#include "document/pageshading.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

struct Shaded
{
    QVector<UvoShadeRegion> regions;
    double half = 0.0;
};

Shaded shade(PageFixture &page, const UvoShadeSettings &settings)
{
    Shaded s;
    UvoShading(page.view(), settings, &s.regions, &s.half).build();
    return s;
}

QPolygonF screenPolygon(PageFixture &page, const UvoShadeRegion &r)
{
    QPolygonF p;
    for (const UvoPoint &v : r.points)
        p << page.plane.worldToScreen(v).toPointF();
    return p;
}

bool inside(PageFixture &page, const UvoShadeRegion &r, double x, double y)
{
    return screenPolygon(page, r)
        .containsPoint(page.plane.worldToScreen(UvoPoint(x, y)).toPointF(), Qt::OddEvenFill);
}

} // namespace

class TestPageShading : public QObject
{
    Q_OBJECT
private slots:
    void halfPlanePolygon_data();
    void halfPlanePolygon();
    void plotBoundariesReadInEveryLocale_data();
    void plotBoundariesReadInEveryLocale();
    void feasibleTriangle();
    void feasibleOnlyNeedsTwoInequalities();
    void gridSizes();
    void unsatisfiableDrawsNothing();
    void equationsDoNotShade();
    void unreadableChainTakesNoPart_data();
    void unreadableChainTakesNoPart();
    void drawShadingPaintsTheRegion();
    void restrictedInequality_data();
    void restrictedInequality();
    void restrictedInequalityLeavesOthersExact();
};

void TestPageShading::halfPlanePolygon_data()
{
    QTest::addColumn<bool>("agree");
    QTest::addColumn<double>("sideY"); // a point of the shaded side at x = 0
    QTest::newRow("where it holds") << true << 3.0;
    QTest::newRow("where it fails") << false << -3.0;
}

void TestPageShading::halfPlanePolygon()
{
    QFETCH(bool, agree);
    QFETCH(double, sideY);
    PageFixture page;
    page.setTexts({"y>x"});
    UvoShadeSettings settings;
    settings.agree = agree;
    const Shaded s = shade(page, settings);
    QCOMPARE(s.regions.size(), 1);
    const UvoShadeRegion &r = s.regions.first();
    QCOMPARE(r.fn, 0);
    QCOMPARE(r.asSquares, 0);
    QVERIFY(inside(page, r, 0.0, sideY));
    QVERIFY(inside(page, r, sideY > 0 ? -8.0 : 8.0, sideY > 0 ? 4.5 : -4.5));
    QVERIFY(!inside(page, r, 0.0, -sideY));
    QVERIFY(!inside(page, r, sideY > 0 ? 4.0 : -4.0, sideY > 0 ? 3.0 : -3.0));
    // Every vertex lies just inside the plot.
    for (const UvoPoint &v : r.points)
        QVERIFY(v.x >= -10.0 && v.x <= 10.0 && v.y >= -5.0 && v.y <= 5.0);
}

// The lines that close an inequality's region along the plot's edges are
// written so that the function reader takes them in every locale: in
// Swedish, whose minus sign is U+2212, y > x is shaded by its exact polygon
// as in English (it fell back to squares).
void TestPageShading::plotBoundariesReadInEveryLocale_data()
{
    addLocaleRows();
}

void TestPageShading::plotBoundariesReadInEveryLocale()
{
    QFETCH(QString, locale);
    const DefaultLocale inLocale(locale);
    PageFixture page;
    page.setTexts({"y>x"});
    for (int i = 1; i < page.functions.size(); ++i)
        QVERIFY2(page.functions.at(i).compiled, qPrintable(page.functions.at(i).options.equationText));
    const Shaded s = shade(page, UvoShadeSettings());
    QCOMPARE(s.regions.size(), 1);
    QCOMPARE(s.regions.first().asSquares, 0);
    QVERIFY(inside(page, s.regions.first(), 0.0, 3.0));
    QVERIFY(!inside(page, s.regions.first(), 0.0, -3.0));
}

void TestPageShading::feasibleTriangle()
{
    PageFixture page;
    page.setTexts({"y>x", "y<2-x"});
    UvoShadeSettings settings;
    settings.feasibleOnly = true;
    const Shaded s = shade(page, settings);
    QCOMPARE(s.regions.size(), 1);
    const UvoShadeRegion &r = s.regions.first();
    QCOMPARE(r.fn, -1);
    QCOMPARE(r.asSquares, 0);
    // Left of the crossing (1, 1) between the two lines, closed by the
    // plot's left margin: a triangle.
    QVERIFY(inside(page, r, -5.0, 0.0));
    QVERIFY(inside(page, r, 0.5, 1.0));
    QVERIFY(!inside(page, r, 3.0, 0.0));
    QVERIFY(!inside(page, r, -3.0, -4.0));
    QVERIFY(!inside(page, r, 0.0, -2.0));
    const QRectF box = screenPolygon(page, r).boundingRect();
    QVERIFY(std::abs(box.left() - 0.0) < 0.5);
    QVERIFY(std::abs(box.right() - 220.0) < 0.5);
}

void TestPageShading::feasibleOnlyNeedsTwoInequalities()
{
    PageFixture page;
    page.setTexts({"y>x"});
    UvoShadeSettings settings;
    settings.feasibleOnly = true;
    const Shaded s = shade(page, settings);
    QCOMPARE(s.regions.size(), 1);
    QCOMPARE(s.regions.first().fn, 0);
}

void TestPageShading::gridSizes()
{
    // A 400 by 200 plot: the feasible grid has 80 by 40 squares, the
    // half-plane grid 200 by 100. Relations that hold everywhere fill them,
    // but for the feasible region the boundary half-planes leave out the
    // first column and row, which lie on the plot's edges.
    PageFixture page;
    page.setTexts({"y>-100", "y<100"});
    UvoShadeSettings settings;
    settings.solid = false;
    settings.feasibleOnly = true;
    Shaded s = shade(page, settings);
    QCOMPARE(s.regions.size(), 1);
    QCOMPARE(s.regions.first().fn, -1);
    QCOMPARE(s.regions.first().asSquares, 1);
    QCOMPARE(s.regions.first().points.size(), 79 * 39);
    QCOMPARE(s.half, 400.0 / (2.5 * 80));

    settings.feasibleOnly = false;
    s = shade(page, settings);
    QCOMPARE(s.regions.size(), 2);
    QCOMPARE(s.regions[0].points.size(), 200 * 100);
    QCOMPARE(s.regions[1].fn, 1);
    QCOMPARE(s.half, 400.0 / (2.0 * 200));
    // The first square centre is the plot's bottom-left corner.
    QCOMPARE(s.regions[0].points.first().x, 0.0);
    QCOMPARE(s.regions[0].points.first().y, 200.0);
}

void TestPageShading::unsatisfiableDrawsNothing()
{
    PageFixture page;
    page.setTexts({"y>100"});
    for (bool solid : {true, false}) {
        UvoShadeSettings settings;
        settings.solid = solid;
        const Shaded s = shade(page, settings);
        int points = 0;
        for (const UvoShadeRegion &r : s.regions)
            points += int(r.points.size());
        QCOMPARE(points, 0);
        QImage image(401, 201, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        UvoShading::drawShading(&painter, s.regions, page.view(), settings.brush);
        painter.end();
        QCOMPARE(image.pixelColor(200, 100), QColor(Qt::white));
    }
}

void TestPageShading::equationsDoNotShade()
{
    PageFixture page;
    page.setTexts({"y>x", "y=x^2"});
    const Shaded s = shade(page, UvoShadeSettings());
    QVERIFY(!s.regions.isEmpty());
    for (const UvoShadeRegion &r : s.regions)
        QCOMPARE(r.fn, 0);
}

// A chain such as -1<y<1 is a line that cannot be read (it once acted as its
// last link, y<1): it shades nothing, and the feasible region of a system
// is the region of the lines that read. The chain is the last text.
void TestPageShading::unreadableChainTakesNoPart_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("fn"); // the one region's function; -2 for no region
    QTest::addColumn<QList<UvoPoint>>("shaded");
    QTest::addColumn<QList<UvoPoint>>("clear");
    QTest::newRow("alone") << QStringList{"1<x<2"} << -2 << QList<UvoPoint>() << QList<UvoPoint>();
    QTest::newRow("beside a curve") << QStringList{"y=x", "1<x<2"} << -2 << QList<UvoPoint>() << QList<UvoPoint>();
    // The triangle of feasibleTriangle, reaching above y = 1.
    QTest::newRow("in a system") << QStringList{"y>x", "y<2-x", "-1<y<1"} << -1
                                 << QList<UvoPoint>{UvoPoint(-5, 0), UvoPoint(-4, 3), UvoPoint(-8, 4.5), UvoPoint(0.5, 1)}
                                 << QList<UvoPoint>{UvoPoint(3, 0), UvoPoint(0, -2), UvoPoint(-3, -4)};
    // One inequality that reads is no system: its own half-plane.
    QTest::newRow("beside one inequality") << QStringList{"y>x", "-1<y<1"} << 0
                                           << QList<UvoPoint>{UvoPoint(0, 3), UvoPoint(-8, 4.5), UvoPoint(-3, -2)}
                                           << QList<UvoPoint>{UvoPoint(0, -3), UvoPoint(4, 3)};
}

void TestPageShading::unreadableChainTakesNoPart()
{
    QFETCH(QStringList, texts);
    QFETCH(int, fn);
    QFETCH(QList<UvoPoint>, shaded);
    QFETCH(QList<UvoPoint>, clear);
    PageFixture page;
    page.setTexts(texts);
    const UvoFunction5 &chain = page.functions[texts.size() - 1];
    QVERIFY(!chain.compiled);
    QVERIFY(chain.sampledSections.empty());
    UvoShadeSettings settings;
    settings.feasibleOnly = true;
    const Shaded s = shade(page, settings);
    if (fn == -2) {
        QVERIFY(s.regions.isEmpty());
        return;
    }
    QCOMPARE(s.regions.size(), 1);
    const UvoShadeRegion &r = s.regions.first();
    QCOMPARE(r.fn, fn);
    QCOMPARE(r.asSquares, 0); // exact: the chain keeps no one from polygons
    for (const UvoPoint &p : shaded)
        QVERIFY2(inside(page, r, p.x, p.y), qPrintable(QString("(%1, %2)").arg(p.x).arg(p.y)));
    for (const UvoPoint &p : clear)
        QVERIFY2(!inside(page, r, p.x, p.y), qPrintable(QString("(%1, %2)").arg(p.x).arg(p.y)));
}

void TestPageShading::drawShadingPaintsTheRegion()
{
    PageFixture page;
    page.setTexts({"y>x"});
    page.functions[0].options.pen.setColor(QColor(0, 0, 255));
    const Shaded s = shade(page, UvoShadeSettings());
    QImage image(401, 201, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    UvoShading::drawShading(&painter, s.regions, page.view(), UvoShadeSettings().brush);
    painter.end();
    // Above the line: the function's blue at the feasible brush's alpha;
    // below it white.
    const QColor above = image.pixelColor(page.plane.worldToScreen(UvoPoint(-5, 3)).toPoint());
    QVERIFY(above.blue() == 255 && above.red() < 220 && above.red() > 150);
    QCOMPARE(image.pixelColor(page.plane.worldToScreen(UvoPoint(5, -3)).toPoint()), QColor(Qt::white));
    QDir().mkpath(UVO_TEST_OUTPUT_DIR "/page");
    image.save(UVO_TEST_OUTPUT_DIR "/page/shading-half-plane-unit.png");
}

// A restricted inequality is its relation together with its restriction:
// y>x^2;-1<x<1 holds above the parabola between -1 and 1 and fails
// everywhere else (it once shaded the whole plot). With y<3 it bounds a
// feasible region. The walks follow curves only, so the region is traced
// on the grid whether exact polygons are asked for or not.
void TestPageShading::restrictedInequality_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("only");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QList<UvoPoint>>("shaded");
    QTest::addColumn<QList<UvoPoint>>("clear");
    const QStringList alone{"y>x^2;-1<x<1"};
    const QList<UvoPoint> holds{UvoPoint(0.3, 2.3), UvoPoint(-0.6, 4.3), UvoPoint(0.8, 1.0)};
    const QList<UvoPoint> fails{UvoPoint(-1.6, 2.8), UvoPoint(1.6, 2.8), UvoPoint(-2.3, 4.7), UvoPoint(1.2, 4.7),
                                UvoPoint(0.3, -0.7), UvoPoint(0.9, 0.4), UvoPoint(6.3, -4.3), UvoPoint(-8.3, 3.3)};
    for (const bool solid : {true, false}) {
        const QString mode = solid ? "polygons asked" : "grid";
        QTest::newRow(qPrintable("where it holds, " + mode)) << alone << false << true << solid << holds << fails;
        QTest::newRow(qPrintable("where it fails, " + mode)) << alone << false << false << solid << fails << holds;
        QTest::newRow(qPrintable("feasible region, " + mode))
            << QStringList{"y>x^2;-1<x<1", "y<3"} << true << true << solid
            << QList<UvoPoint>{UvoPoint(0.3, 2.3), UvoPoint(-0.6, 1.3), UvoPoint(0.7, 2.7)}
            << QList<UvoPoint>{UvoPoint(-1.6, 2.8), UvoPoint(1.6, 2.8), UvoPoint(0.3, 3.3), UvoPoint(0.3, -0.7),
                               UvoPoint(6.3, -4.3)};
    }
}

void TestPageShading::restrictedInequality()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, only);
    QFETCH(bool, agree);
    QFETCH(bool, solid);
    QFETCH(QList<UvoPoint>, shaded);
    QFETCH(QList<UvoPoint>, clear);
    PageFixture page;
    page.setTexts(texts);
    QVERIFY(page.functions.first().compiled);
    UvoShadeSettings settings;
    settings.feasibleOnly = only;
    settings.agree = agree;
    settings.solid = solid;
    const Shaded s = shade(page, settings);
    QCOMPARE(s.regions.size(), 1);
    const UvoShadeRegion &r = s.regions.first();
    QCOMPARE(r.fn, only ? -1 : 0);
    QCOMPARE(r.asSquares, 1);
    auto covered = [&](const UvoPoint &p) {
        return r.outline.contains(page.plane.worldToScreen(p).toPointF());
    };
    for (const UvoPoint &p : shaded)
        QVERIFY2(covered(p), qPrintable(QString("(%1, %2) is not shaded").arg(p.x).arg(p.y)));
    for (const UvoPoint &p : clear)
        QVERIFY2(!covered(p), qPrintable(QString("(%1, %2) is shaded").arg(p.x).arg(p.y)));
}

// Beside a restricted inequality a half-plane keeps its exact polygon.
void TestPageShading::restrictedInequalityLeavesOthersExact()
{
    PageFixture page;
    page.setTexts({"y>x^2;-1<x<1", "y<x"});
    const Shaded s = shade(page, UvoShadeSettings());
    QCOMPARE(s.regions.size(), 2);
    QCOMPARE(s.regions[0].fn, 0);
    QCOMPARE(s.regions[0].asSquares, 1);
    QCOMPARE(s.regions[1].fn, 1);
    QCOMPARE(s.regions[1].asSquares, 0);
    QVERIFY(inside(page, s.regions[1], 3.0, 1.0));
    QVERIFY(!inside(page, s.regions[1], -3.0, 1.0));
}

UVO_TEST_MAIN(TestPageShading)
#include "tst_pageshading.moc"
