// Automatic annotations over what the pointer rests on, live placeholders
// after the graph changed, and the page's overlay hits as points of
// interest.
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"

#include <QTest>
#include <QTextDocument>

#include <cmath>

namespace {

QString plainText(const UvoAnnotation &a)
{
    QTextDocument d;
    d.setHtml(a.text);
    return d.toPlainText();
}

UvoPointerPosition at(UvoGraphWidget &page, double sx, double sy)
{
    UvoPointerPosition p;
    p.pagePos = QPoint(int(sx), int(sy));
    p.world = page.plane.screenToWorld(QPointF(p.pagePos), false, false);
    return p;
}

UvoPointerPosition atWorld(UvoGraphWidget &page, double x, double y)
{
    const UvoPoint s = page.plane.worldToScreen(UvoPoint(x, y));
    return at(page, s.x, s.y);
}

// A live annotation kept on the page for what lies under world point
// (x, y), as Add Annotation keeps the hover annotation.
UvoAnnotation *keepLabelAt(UvoGraphWidget &page, double x, double y)
{
    auto *a = new UvoAnnotation;
    if (!page.automaticAnnotation(a, atWorld(page, x, y))) {
        delete a;
        return nullptr;
    }
    page.annotations->append(a);
    return a;
}

double pixelsBetween(const QPointF &a, const UvoPoint &b)
{
    return std::hypot(a.x() - b.x, a.y() - b.y);
}

} // namespace

class TestGraphWidgetHover : public QObject
{
    Q_OBJECT
private slots:
    void intersection();
    void intersectionReach();
    void markedPointWins();
    void nearPointNamesOnce();
    void firstDerivativeCurve();
    void integralWithoutSeparateArea();
    void nothingUnderThePointer();
    void liveAsymptoteFollows();
    void liveLabelKeepsToItsKind();
    void liveLabelStaysOnItsPoint_data();
    void liveLabelStaysOnItsPoint();
    void liveOverlayLabelsStayOnTheirObjects();
    void lostLiveLabelStaysAtItsPlace();
    void liveLabelFollowsASlider();
};

void TestGraphWidgetHover::intersection()
{
    PageWidgetFixture f;
    f.setTexts({"y=x", "y=2-x"});
    f.drawImage();
    QCOMPARE(f.page.pointsOfInterest.size(), 1);
    UvoAnnotation a;
    QVERIFY(f.page.automaticAnnotation(&a, atWorld(f.page, 1, 1)));
    QCOMPARE(plainText(a), poiTypeName(UvoPoiType::Intersection) + "\n$point");
    QCOMPARE(a.objectKind, qint32(UvoPoiType::Intersection));
    QCOMPARE(a.options.anchorType, 6);
    QVERIFY(a.hasAnchorObject && a.attached && a.options.moveWithPoint);
    QCOMPARE(a.creatorTag, QStringLiteral("UvoG4"));
    QCOMPARE(a.substitutions.size(), 1);
    QCOMPARE(a.substitutions.first().first, QStringLiteral("$point"));
    UvoPointOfInterest stored;
    QVERIFY(poiFromText(stored, a.objectText));
    QCOMPARE(stored.type, int(UvoPoiType::Intersection));
}

void TestGraphWidgetHover::intersectionReach()
{
    PageWidgetFixture f;
    f.setTexts({"y=x", "y=2-x"});
    f.drawImage();
    const UvoPointOfInterest c = f.page.pointsOfInterest.first();
    const UvoPoint s = f.page.plane.worldToScreen(c.position());
    // Move the stored crossing so that a whole pixel lies at the distance
    // wanted, then ask from that pixel.
    const QPoint pixel(int(s.x) + 20, int(s.y));
    auto placeAt = [&](double squared) {
        const UvoPoint w =
            f.page.plane.screenToWorld(QPointF(pixel.x() + std::sqrt(squared), pixel.y()), false, false);
        f.page.pointsOfInterest[0].setPosition(w);
        UvoPointerPosition p;
        p.pagePos = pixel;
        return f.page.pointOfInterestAt(p);
    };
    QCOMPARE(placeAt(9.9).fn, qint16(0));
    QCOMPARE(placeAt(10.2).fn, qint16(-1));
}

void TestGraphWidgetHover::markedPointWins()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = 0;
    m->xText = "2";
    m->yText = "2";
    QCOMPARE(f.page.addMarkedPoint(m), 0);
    f.drawImage();
    UvoAnnotation a;
    QVERIFY(f.page.automaticAnnotation(&a, atWorld(f.page, 2, 2)));
    QCOMPARE(a.objectKind, qint32(UvoPoiType::MarkedPoint));
    QCOMPARE(a.options.anchorType, 5);
    QCOMPARE(plainText(a), QStringLiteral("$point"));
}

void TestGraphWidgetHover::nearPointNamesOnce()
{
    PageWidgetFixture f;
    f.setTexts({"y=x^2-4"});
    f.drawImage();
    // Three points of kinds 1, 2, 2 at one pixel.
    UvoFunction5 &fn = f.page.functions[0];
    const UvoPoint s = f.page.plane.worldToScreen(UvoPoint(3, 3));
    fn.pointsOfInterest.clear();
    for (int type : {2, 1, 2}) {
        UvoPointOfInterest q;
        q.type = type;
        q.setPosition(3, 3);
        q.sx = s.x;
        q.sy = s.y;
        fn.pointsOfInterest.append(q);
    }
    UvoAnnotation a;
    QVERIFY(f.page.automaticAnnotation(&a, at(f.page, s.x, s.y)));
    QCOMPARE(plainText(a), poiTypeName(1) + "\n" + poiTypeName(2) + "\n$point");
    QCOMPARE(a.objectKind, qint32(1));
    QCOMPARE(a.options.anchorType, 6);
}

void TestGraphWidgetHover::firstDerivativeCurve()
{
    PageWidgetFixture f;
    f.setTexts({"y=x^2"});
    f.page.functions[0].options.showFirstDerivative = true;
    f.drawImage();
    UvoAnnotation a;
    QVERIFY(f.page.automaticAnnotation(&a, atWorld(f.page, -1.5, -3)));
    QCOMPARE(a.objectKind, qint32(UvoPoiType::PointOnFirstDerivative));
    QVERIFY(plainText(a).startsWith("1st Derivative of\n$f1"));
    QCOMPARE(a.options.anchorType, 5);
}

void TestGraphWidgetHover::integralWithoutSeparateArea()
{
    PageWidgetFixture f;
    f.setTexts({"y=x+5"});
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = -1;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(f.page.addIntegral(integral), 0);
    f.drawImage();
    QVERIFY(!f.page.integrals->showsArea(0));
    UvoAnnotation a;
    QVERIFY(f.page.automaticAnnotation(&a, atWorld(f.page, 2, 3)));
    QCOMPARE(a.objectKind, qint32(UvoPoiType::Integral));
    QCOMPARE(plainText(a), QStringLiteral("$equation = $integral"));
    QCOMPARE(a.options.anchorType, 0);
}

void TestGraphWidgetHover::nothingUnderThePointer()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    f.drawImage();
    UvoAnnotation a;
    QVERIFY(!f.page.automaticAnnotation(&a, atWorld(f.page, 5, -5)));
    QCOMPARE(a.creatorTag, QStringLiteral("UvoG4"));
}

void TestGraphWidgetHover::liveAsymptoteFollows()
{
    PageWidgetFixture f;
    f.page.options.functionOptions[0].hAsym = true;
    f.setTexts({"y=1/x+a"});
    f.page.functions[0].options.hAsym = true;
    f.page.constants->constant(0)->value = 2.0;
    f.drawImage();
    const QVector<UvoPointOfInterest> &own = f.page.functions[0].pointsOfInterest;
    int k = -1;
    for (int i = 0; i < own.size(); ++i)
        if (own[i].type == UvoPoiType::HorizontalAsymptote)
            k = i;
    QVERIFY(k >= 0);
    UvoPointOfInterest stored = own[k];
    stored.fn = 0;
    QVERIFY(std::abs(stored.py - 2.0) < 1e-6);
    // The asymptote moves with a.
    f.page.constants->constant(0)->value = 3.0;
    f.drawImage();
    const UvoPointOfInterest q = f.page.refreshPointOfInterest(stored);
    QCOMPARE(q.fn, qint16(0));
    QCOMPARE(q.type, int(UvoPoiType::HorizontalAsymptote));
    QVERIFY(std::abs(q.py - 3.0) < 1e-6);
}

void TestGraphWidgetHover::liveLabelKeepsToItsKind()
{
    UvoGraphWidget page(nullptr, true, true, 1.0);
    UvoFunction5 f(&page.plane);
    f.options.equationText = "y=x^2-4";
    f.options.constants = page.constants;
    page.functions.append(f);
    page.SetAllChange(true);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] {
        QPainter painter(&image);
        page.draw(&painter, QRect(0, 0, 400, 400));
    };
    draw();
    // A live annotation on the x intercept (2, 0).
    const QVector<UvoPointOfInterest> &own = page.functions[0].pointsOfInterest;
    int k = -1;
    for (int i = 0; i < own.size(); ++i)
        if (own[i].type == UvoPoiType::XIntercept && own[i].px > 0)
            k = i;
    QVERIFY(k >= 0);
    auto *a = new UvoAnnotation;
    UvoPointOfInterest s = own[k];
    s.fn = 0;
    a->objectText = poiToText(s);
    a->objectKind = UvoPoiType::XIntercept;
    a->hasAnchorObject = true;
    a->options.anchorType = 6;
    a->addSubstitution("$point", "old");
    a->anchorWorldPoint = UvoPoint(7, 7);
    page.annotations->append(a);
    page.updateAnnotationPlaceholders();
    QVERIFY(std::abs(a->anchorWorldPoint.x - 2.0) < 1e-6);
    const QString label = a->substitutions.first().second;
    QVERIFY(label != QStringLiteral("old"));

    // The entry at its index becomes a point of another kind elsewhere, and
    // the function has no x intercept left: the label is not taken to the
    // other point, it stays where its intercept was.
    for (UvoPointOfInterest &q : page.functions[0].pointsOfInterest)
        if (q.type == UvoPoiType::XIntercept)
            q.type = UvoPoiType::NoneFound;
    page.functions[0].pointsOfInterest[k].type = UvoPoiType::LocalMinimum;
    page.functions[0].pointsOfInterest[k].setPosition(UvoPoint(5, 5));
    page.updateAnnotationPlaceholders();
    QVERIFY(std::abs(a->anchorWorldPoint.x - 2.0) < 1e-6 && std::abs(a->anchorWorldPoint.y) < 1e-6);
    QVERIFY(pixelsBetween(a->anchorPoint, page.plane.worldToScreen(UvoPoint(2, 0))) < 0.01);
    QCOMPARE(a->substitutions.first().second, label);

    // An annotation of another kind than its point keeps its texts; its
    // anchor stays at its plane point wherever the view shows it.
    a->objectKind = UvoPoiType::LocalMaximum;
    a->substitutions.first().second = QStringLiteral("kept");
    QTest::keyClick(&page, Qt::Key_PageDown);
    QTest::keyClick(&page, Qt::Key_Left);
    draw();
    QVERIFY(std::abs(a->anchorWorldPoint.x - 2.0) < 1e-6 && std::abs(a->anchorWorldPoint.y) < 1e-6);
    QVERIFY(pixelsBetween(a->anchorPoint, page.plane.worldToScreen(UvoPoint(2, 0))) < 0.01);
    QCOMPARE(a->substitutions.first().second, QStringLiteral("kept"));
}

void TestGraphWidgetHover::liveLabelStaysOnItsPoint_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QPointF>("hover");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("exact");
    const double pi = M_PI;
    const QPointF crest(pi / 2, 1);
    const QStringList sine{"y=sin(x)"};
    QTest::newRow("crest of sin, exact") << sine << crest << int(UvoPoiType::LocalMaximum) << crest << true;
    QTest::newRow("crest of sin, decimals") << sine << crest << int(UvoPoiType::LocalMaximum) << crest
                                            << false;
    QTest::newRow("trough of sin") << sine << QPointF(-pi / 2, -1) << int(UvoPoiType::LocalMinimum)
                                   << QPointF(-pi / 2, -1) << true;
    QTest::newRow("root of sin") << sine << QPointF(pi, 0) << int(UvoPoiType::XIntercept) << QPointF(pi, 0)
                                 << true;
    QTest::newRow("crossing of sin and a level")
        << QStringList{"y=sin(x)", "y=0.5"} << QPointF(pi / 6, 0.5) << int(UvoPoiType::Intersection)
        << QPointF(pi / 6, 0.5) << true;
    QTest::newRow("maximum of a cubic") << QStringList{"y=x^3-3x"} << QPointF(-1, 2)
                                        << int(UvoPoiType::LocalMaximum) << QPointF(-1, 2) << true;
    // The pole's point lies on the x axis.
    QTest::newRow("vertical asymptote") << QStringList{"y=1/(x-1)"} << QPointF(1, 5)
                                        << int(UvoPoiType::VerticalAsymptote) << QPointF(1, 0) << true;
    // Kept as (angle, r), shown at (-2, 0).
    QTest::newRow("polar turning point") << QStringList{"r=3+cos(q)"} << QPointF(-2, 0)
                                         << int(UvoPoiType::PolarTurningPoint) << QPointF(-2, 0) << true;
    QTest::newRow("point on sin") << sine << QPointF(1, std::sin(1.0)) << int(UvoPoiType::PointOnFunction)
                                  << QPointF(1, std::sin(1.0)) << true;
}

void TestGraphWidgetHover::liveLabelStaysOnItsPoint()
{
    QFETCH(QStringList, texts);
    QFETCH(QPointF, hover);
    QFETCH(int, kind);
    QFETCH(QPointF, point);
    QFETCH(bool, exact);
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.options.findExactValues = exact;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    f.drawImage(QSize(800, 600));
    UvoAnnotation *a = keepLabelAt(f.page, hover.x(), hover.y());
    QVERIFY(a);
    QCOMPARE(a->objectKind, kind);
    const UvoPoint kept = a->anchorWorldPoint;
    QVERIFY2(std::abs(kept.x - point.x()) < 0.01 && std::abs(kept.y - point.y()) < 0.01,
             qPrintable(QStringLiteral("kept at (%1, %2)").arg(kept.x).arg(kept.y)));
    const QString label = a->substitutions.first().second;

    // The keys move the window (the arrows by an eighth of it, PageDown
    // zooms in about its centre, PageUp out from the origin), and each
    // window has other points in its lists: the dot stays on its point.
    const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_PageDown, Qt::Key_Up,
                            Qt::Key_Right,    Qt::Key_Right,    Qt::Key_PageDown,
                            Qt::Key_Left,     Qt::Key_Down,     Qt::Key_PageUp};
    for (Qt::Key key : keys) {
        QTest::keyClick(&f.page, key);
        f.drawImage(QSize(800, 600));
        const UvoPoint onScreen = f.page.plane.worldToScreen(kept);
        QVERIFY2(pixelsBetween(a->anchorPoint, onScreen) < 1.5,
                 qPrintable(QStringLiteral("after key %1: anchor (%2, %3), point (%4, %5)")
                                .arg(key, 0, 16)
                                .arg(a->anchorPoint.x())
                                .arg(a->anchorPoint.y())
                                .arg(onScreen.x)
                                .arg(onScreen.y)));
        QCOMPARE(a->substitutions.first().second, label);
    }
}

void TestGraphWidgetHover::liveOverlayLabelsStayOnTheirObjects()
{
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts({"y=sin(x)", "y=0.5"});
    // The area between the two curves: its index in its own list is that of
    // a crossing of the same two functions.
    auto *between = new UvoIntegralFunction(f.page.options.integralOptions);
    between->functionIndex = 0;
    between->secondFunctionIndex = 1;
    between->fromText = "1";
    between->toText = "2";
    QCOMPARE(f.page.addIntegral(between), 0);
    auto *tangent = new UvoTangentLine(f.page.options.derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = "-2";
    QCOMPARE(f.page.addTangent(tangent), 0);
    auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
    m->functionIndex = 0;
    m->xText = "-6";
    QCOMPARE(f.page.addMarkedPoint(m), 0);
    f.drawImage(QSize(800, 600));

    // Over the area, on the tangent line at x = -4 and over the marked point.
    const double onTangent = std::sin(-2.0) - 2.0 * std::cos(-2.0);
    struct Kept
    {
        UvoAnnotation *annotation;
        int kind;
    };
    const Kept kept[] = {{keepLabelAt(f.page, 1.5, 0.75), UvoPoiType::Integral},
                         {keepLabelAt(f.page, -4, onTangent), UvoPoiType::TangentLine},
                         {keepLabelAt(f.page, -6, std::sin(-6.0)), UvoPoiType::MarkedPoint}};
    for (const Kept &k : kept) {
        QVERIFY(k.annotation);
        QCOMPARE(k.annotation->objectKind, k.kind);
    }
    // The first refresh puts the tangent's anchor on the line itself.
    QTest::keyClick(&f.page, Qt::Key_PageDown);
    f.drawImage(QSize(800, 600));
    const UvoPoint places[] = {kept[0].annotation->anchorWorldPoint, kept[1].annotation->anchorWorldPoint,
                               kept[2].annotation->anchorWorldPoint};
    QVERIFY(std::abs(places[0].x - 1.5) < 0.05 && std::abs(places[0].y - 0.75) < 0.05);
    QVERIFY(std::abs(places[1].y - (std::sin(-2.0) + (places[1].x + 2.0) * std::cos(-2.0))) < 1e-6);
    QVERIFY(std::abs(places[2].x + 6.0) < 1e-6 && std::abs(places[2].y - std::sin(-6.0)) < 1e-6);

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_PageUp}) {
        QTest::keyClick(&f.page, key);
        f.drawImage(QSize(800, 600));
        for (int i = 0; i < 3; ++i) {
            const UvoPoint onScreen = f.page.plane.worldToScreen(places[i]);
            QVERIFY2(pixelsBetween(kept[i].annotation->anchorPoint, onScreen) < 1.5,
                     qPrintable(QStringLiteral("kind %1 after key %2").arg(kept[i].kind).arg(key, 0, 16)));
        }
    }
}

void TestGraphWidgetHover::lostLiveLabelStaysAtItsPlace()
{
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts({"y=sin(x)"});
    f.drawImage(QSize(800, 600));
    UvoAnnotation *a = keepLabelAt(f.page, M_PI / 2, 1);
    QVERIFY(a);
    const QString label = a->substitutions.first().second;
    const UvoPoint crest(M_PI / 2, 1);
    auto anchorOnCrest = [&] {
        const UvoPoint w = a->anchorWorldPoint;
        return std::abs(w.x - crest.x) < 1e-5 && std::abs(w.y - crest.y) < 1e-5
               && pixelsBetween(a->anchorPoint, f.page.plane.worldToScreen(crest)) < 1.5;
    };

    // Six eighths to the right and a zoom: the crest leaves the window and
    // its function's list, where other crests now stand at its index. Its
    // dot goes with the plane, to the left end of the x axis where the
    // mapping stops.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                        Qt::Key_Right, Qt::Key_PageDown}) {
        QTest::keyClick(&f.page, key);
        f.drawImage(QSize(800, 600));
        QVERIFY(anchorOnCrest());
    }
    QVERIFY(f.page.plane.worldToScreen(crest).x <= f.page.plane.leftEdge());
    QCOMPARE(a->substitutions.first().second, label);

    // Back where it shows, it is found again.
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                        Qt::Key_Left, Qt::Key_Left}) {
        QTest::keyClick(&f.page, key);
        f.drawImage(QSize(800, 600));
        QVERIFY(anchorOnCrest());
    }
    UvoPointOfInterest s;
    QVERIFY(poiFromText(s, a->objectText));
    QCOMPARE(s.fn, qint16(0));
    QCOMPARE(s.type, int(UvoPoiType::LocalMaximum));
    QCOMPARE(f.page.refreshPointOfInterest(s).fn, qint16(0));
}

void TestGraphWidgetHover::liveLabelFollowsASlider()
{
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    f.page.setOptions(&f.page.options);
    f.setTexts({"y=sin(x)+a"});
    f.page.constants->constant(0)->value = 0.0;
    f.drawImage(QSize(800, 600));
    UvoAnnotation *a = keepLabelAt(f.page, M_PI / 2, 1);
    QVERIFY(a);
    const QString label = a->substitutions.first().second;

    // A zoom, then the slider lifts the curve: the label goes up with its
    // crest, and stays there through the next pan.
    QTest::keyClick(&f.page, Qt::Key_PageDown);
    f.drawImage(QSize(800, 600));
    for (double value : {0.5, 1.5, 2.0}) {
        f.page.constants->constant(0)->value = value;
        f.drawImage(QSize(800, 600));
        const UvoPoint crest(M_PI / 2, 1 + value);
        QVERIFY2(pixelsBetween(a->anchorPoint, f.page.plane.worldToScreen(crest)) < 1.5,
                 qPrintable(QStringLiteral("a = %1").arg(value)));
    }
    QVERIFY(a->substitutions.first().second != label);
    QTest::keyClick(&f.page, Qt::Key_Left);
    f.drawImage(QSize(800, 600));
    QVERIFY(pixelsBetween(a->anchorPoint, f.page.plane.worldToScreen(UvoPoint(M_PI / 2, 3))) < 1.5);
}

UVO_TEST_MAIN(TestGraphWidgetHover)
#include "tst_graphwidgethover.moc"
