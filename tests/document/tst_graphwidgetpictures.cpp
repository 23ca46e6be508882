// Pictures of whole pages for checking by eye (build/pictures/page): shaded
// half-planes on either side, a feasible region, a grid-shaded region and a
// hover annotation over a crossing. Each also checks where the ink is.
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "annotations/uvoannotation.h"

namespace {

// Tinted (not white, not a line's full colour) at the world point.
bool shadedAt(const PageWidgetFixture &f, const QImage &image, double x, double y)
{
    const QColor c = image.pixelColor(f.screen(x, y));
    return c != QColor(Qt::white) && c.alpha() == 255 && (c.red() > 120 || c.green() > 120 || c.blue() > 120)
           && std::min({c.red(), c.green(), c.blue()}) > 100;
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

UVO_TEST_MAIN(TestGraphWidgetPictures)
#include "tst_graphwidgetpictures.moc"
