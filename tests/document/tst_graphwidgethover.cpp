// Automatic annotations over what the pointer rests on, live placeholders
// after the graph changed, and the page's overlay hits as points of
// interest.
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"

#include <QTextDocument>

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
    void liveAnnotationOfAnotherKindIsSkipped();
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

void TestGraphWidgetHover::liveAnnotationOfAnotherKindIsSkipped()
{
    UvoGraphWidget page(nullptr, true, true, 1.0);
    UvoFunction5 f(&page.plane);
    f.options.equationText = "y=x^2-4";
    f.options.constants = page.constants;
    page.functions.append(f);
    page.SetAllChange(true);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        page.draw(&painter, QRect(0, 0, 400, 400));
    }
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
    QVERIFY(a->substitutions.first().second != QStringLiteral("old"));

    // The same entry becomes a point of another kind: the refresh skips it.
    a->anchorWorldPoint = UvoPoint(7, 7);
    page.functions[0].pointsOfInterest[k].type = UvoPoiType::LocalMinimum;
    page.updateAnnotationPlaceholders();
    QCOMPARE(a->anchorWorldPoint.x, 7.0);
}

UVO_TEST_MAIN(TestGraphWidgetHover)
#include "tst_graphwidgethover.moc"
