// Automatic annotations over what the pointer rests on, live placeholders
// after the graph changed, and the page's overlay hits as points of
// interest.
#include "common/locales.h"
#include "common/uvotest.h"
#include "document/documentfixture.h"
#include "document/pagewidgetfixture.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoaedocument.h"
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoannotationlist.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"

#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <limits>
#include <memory>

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

// The page saved in a document and read back, as a teacher saves a lesson
// and opens it again, drawn at the same size; null when it cannot be read.
struct Reopened
{
    OwnedCollection document;
    UvoGraphWidget *page = nullptr;
};
std::unique_ptr<Reopened> reopened(UvoGraphWidget &page, QSize size)
{
    QByteArray bytes;
    {
        UvoGraphCollection saved;
        UvoGraphicCollection *owner = page.collection;
        saved.addGraphic(&page);
        bytes = writeCollection(saved);
        saved.pages.clear();
        page.collection = owner;
    }
    auto again = std::make_unique<Reopened>();
    if (readCollection(bytes, again->document.collection) != QDataStream::Ok)
        return nullptr;
    again->page = again->document.page(0);
    if (!again->page || !again->page->annotations
        || again->page->annotations->count() != page.annotations->count())
        return nullptr;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    again->page->draw(&painter, QRect(QPoint(0, 0), size));
    return again;
}

// The page drawn as it is, but without the annotation.
QImage drawnWithout(PageWidgetFixture &f, UvoAnnotation *a, QSize size)
{
    const qsizetype i = f.page.annotations->items.indexOf(a);
    f.page.annotations->items.removeAt(i);
    const QImage image = f.drawImage(size);
    f.page.annotations->items.insert(i, a);
    return image;
}

// Whether two pictures differ within `radius` pixels of a page point.
bool differNear(const QImage &a, const QImage &b, const QPointF &at, int radius)
{
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y)
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x)
            if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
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
    void liveIntegralLabelsReadTheirOwnFigures();
    void exactIntegralLabelsReadTrueFigures();
    void lostLiveLabelStaysAtItsPlace();
    void liveLabelFollowsASlider();
    void liveLabelSaysOnlyWhatHolds_data();
    void liveLabelSaysOnlyWhatHolds();
    void labelNamesOnlyPointsThatExist_data();
    void labelNamesOnlyPointsThatExist();
    void labelNamesTurnsInRounding_data();
    void labelNamesTurnsInRounding();
    void restrictedLabelShowsItsSeparator_data();
    void restrictedLabelShowsItsSeparator();
};

// The figures a label of an integral reads: "value / area".
static QString figures(const UvoAnnotation *a)
{
    QString integral, area;
    for (const auto &[key, value] : a->substitutions) {
        if (key == QLatin1String("$integral"))
            integral = value;
        else if (key == QLatin1String("$area"))
            area = value;
    }
    return integral + " / " + area;
}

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
    QCOMPARE(f.addIntegral(0, "1", "3"), 0);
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
    const QString words = a->text;

    // The keys move the window (the arrows by an eighth of it, PageDown
    // zooms in about its centre, PageUp out from the origin), and each
    // window has other points in its lists: the dot stays on its point,
    // found again there (shown while it lies in the plot), and the point
    // the label remembers stays that point.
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
        QCOMPARE(a->hidden, !f.page.plane.contains(kept));
        UvoPointOfInterest s;
        QVERIFY(poiFromText(s, a->objectText));
        const UvoPoint remembered = f.page.planePointOf(s);
        QVERIFY(std::abs(remembered.x - kept.x) < 1e-5 && std::abs(remembered.y - kept.y) < 1e-5);
        QCOMPARE(a->text, words);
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

// The label of an integral reads the integral's own figures whatever the
// page's size and zoom: "Undefined" for 1/x across its pole, the area 4.25
// of x^3 from -1 to 2 on a 200 by 150 page after Page Up.
void TestGraphWidgetHover::liveIntegralLabelsReadTheirOwnFigures()
{
    PageWidgetFixture f("-3", "3", "-3", "3", true);
    f.setTexts({"y=1/x", "y=x^3"});
    for (int fn : {0, 1}) {
        auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
        integral->functionIndex = fn;
        integral->secondFunctionIndex = -1;
        integral->fromText = "-1";
        integral->toText = "2";
        QCOMPARE(f.page.addIntegral(integral), fn);
    }
    f.drawImage(QSize(1000, 700));
    UvoAnnotation *pole = keepLabelAt(f.page, -0.5, -1.0);
    UvoAnnotation *cubic = keepLabelAt(f.page, 1.5, 2.0);
    QVERIFY(pole && cubic);
    QCOMPARE(figures(pole), QString("Undefined / Undefined"));
    QCOMPARE(figures(cubic), QString("3.75 / 4.25"));
    const QList<QPair<QSize, Qt::Key>> steps{{QSize(300, 250), Qt::Key_PageUp},   {QSize(300, 250), Qt::Key_PageUp},
                                             {QSize(300, 250), Qt::Key_PageUp},   {QSize(200, 150), Qt::Key_PageDown},
                                             {QSize(200, 150), Qt::Key_PageDown}, {QSize(800, 600), Qt::Key_PageDown}};
    for (const auto &[size, key] : steps) {
        QTest::keyClick(&f.page, key);
        f.drawImage(size);
        const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        QVERIFY2(figures(pole) == "Undefined / Undefined", at + ": " + figures(pole).toLatin1());
        QVERIFY2(figures(cubic) == "3.75 / 4.25", at + ": " + figures(cubic).toLatin1());
    }
}

// Exact integrals that used to read "Undefined" or a wrong figure read
// their true figures in their labels, on a new page and after Page Down,
// Page Up and a resize: a bound on a root of sin in degrees, a singularity
// away from 0, a power where the evaluator gives up, many sign changes,
// and a vertical tangent against the y axis (in radians).
void TestGraphWidgetHover::exactIntegralLabelsReadTrueFigures()
{
    struct Case
    {
        const char *function, *from, *to;
        bool yAxis;
        double labelX, labelY;
        const char *figures;
    };
    struct PageCase
    {
        const char *xMin, *xMax, *yMin, *yMax;
        bool radians;
        QList<Case> cases;
    };
    const QList<PageCase> pages{
        {"-20", "200", "-2", "2", false, {{"y=sin(x)", "0", "180", false, 90, 0.5, "114.591559 / "}}},
        {"-1", "4", "-1", "5", false, {{"y=1/sqrt(abs(x-1))", "0", "3", false, 2, 0.5, "4.828427 / "}}},
        {"-1.5", "2", "-1", "3", true,
         {{"y=x^(-0.9)", "0", "1", false, 0.9, 1.05, "10 / "},
          {"y=sqrt(1-x^2)", "-1", "1", true, -0.3, 0.5, "-1.570796 / 1.5708"}}},
        {"-5", "105", "-2", "2", true, {{"y=sin(5x)", "0", "100", false, 20.42, 0.3, "0.37677 / 63.6232"}}},
        // A narrow peak between the first nodes, two singularities, and a
        // function that overflows inside the interval.
        {"-3", "3", "-1", "2", false, {{"y=e^(-x^2)", "-10000", "10000", false, 0, 0.5, "1.772454 / "}}},
        {"-3", "3", "-1", "5", true,
         {{"y=1/(abs(x+1.458)^0.42)+1/(abs(x-1.33)^0.42)", "-3", "3", false, 0, 0.5, "12.674577 / "}}},
        {"-1", "3", "-1", "5", false, {{"y=10^(x^2)", "0", "20", false, 0.3, 0.5, "Undefined / Undefined"}}},
    };
    for (const PageCase &pc : pages) {
        PageWidgetFixture f(pc.xMin, pc.xMax, pc.yMin, pc.yMax, true);
        if (pc.radians) {
            f.page.options.planeOptions.AngleSystem = UvoRadians;
            f.page.setOptions(&f.page.options);
        }
        QStringList texts;
        for (const Case &c : pc.cases)
            texts << c.function;
        f.setTexts(texts);
        for (int i = 0; i < pc.cases.size(); ++i) {
            auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
            integral->functionIndex = i;
            integral->secondFunctionIndex = -1;
            integral->fromText = pc.cases[i].from;
            integral->toText = pc.cases[i].to;
            integral->againstYAxis = pc.cases[i].yAxis;
            QCOMPARE(f.page.addIntegral(integral), i);
        }
        f.drawImage(QSize(1000, 700));
        QList<UvoAnnotation *> labels;
        for (const Case &c : pc.cases) {
            labels << keepLabelAt(f.page, c.labelX, c.labelY);
            QVERIFY2(labels.last(), c.function);
            QCOMPARE(figures(labels.last()), QString(c.figures));
        }
        const QList<QPair<QSize, Qt::Key>> steps{
            {QSize(1000, 700), Qt::Key_PageDown}, {QSize(1000, 700), Qt::Key_PageUp}, {QSize(400, 300), Qt::Key_PageUp}};
        for (const auto &[size, key] : steps) {
            QTest::keyClick(&f.page, key);
            f.drawImage(size);
            for (int i = 0; i < pc.cases.size(); ++i)
                QVERIFY2(figures(labels[i]) == pc.cases[i].figures,
                         QByteArray(pc.cases[i].function) + ": " + figures(labels[i]).toLatin1());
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
        QCOMPARE(a->hidden, !f.page.plane.contains(crest));
    }
    QVERIFY(f.page.plane.worldToScreen(crest).x <= f.page.plane.leftEdge());
    QVERIFY(a->hidden);
    QCOMPARE(a->substitutions.first().second, label);

    // Back where it shows, it is found again.
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                        Qt::Key_Left, Qt::Key_Left}) {
        QTest::keyClick(&f.page, key);
        f.drawImage(QSize(800, 600));
        QVERIFY(anchorOnCrest());
    }
    QVERIFY(!a->hidden);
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

void TestGraphWidgetHover::liveLabelSaysOnlyWhatHolds_data()
{
    // A label is made at `hover` with a = `a`; each step sets a ("a=3"),
    // presses a key ("PageDown", "Right") or edits a line ("y=..." the first,
    // "2:y=..." the second); after each the label is where `places` says,
    // or hidden (NaN).
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("a");
    QTest::addColumn<QPointF>("hover");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QPointF>>("places");
    const double pi = M_PI;
    const double gone = std::numeric_limits<double>::quiet_NaN();
    const QPointF hidden(gone, gone);

    // The crest goes above the plot and comes back reading its new height.
    QTest::newRow("crest of a*sin(x), typed") << QStringList{"y=a*sin(x)"} << 1.0 << QPointF(pi / 2, 1)
                                              << QStringList{"a=3", "a=12", "a=1"}
                                              << QList<QPointF>{{pi / 2, 3}, hidden, {pi / 2, 1}};
    // Two eighths to the right, another crest has the rank the label's had
    // in the old window: it is not taken there, and the label waits until
    // its crest is back where it was last shown.
    QTest::newRow("crest of a*sin(x), panned while away")
        << QStringList{"y=a*sin(x)"} << 1.0 << QPointF(pi / 2, 1)
        << QStringList{"a=3", "a=12", "Right", "Right", "a=1", "a=3"}
        << QList<QPointF>{{pi / 2, 3}, hidden, hidden, hidden, hidden, {pi / 2, 3}};
    // The plot runs on past the last grid line at 10 to the axis's arrow:
    // the crest at 11 is on the drawn curve.
    QStringList steps;
    QList<QPointF> places;
    for (int v : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
        steps << QStringLiteral("a=%1").arg(v);
        places << (v <= 11 ? QPointF(pi / 2, v) : hidden);
    }
    QTest::newRow("crest of a*sin(x), slider steps")
        << QStringList{"y=a*sin(x)"} << 1.0 << QPointF(pi / 2, 1) << steps << places;
    // The root at 1 is gone at a = -1 (and at a = 0 it has met the root at
    // -1): never on the root at 5, back on (1, 0) at a = 1.
    QTest::newRow("root that leaves") << QStringList{"y=(x^2-a)*(x-5)"} << 1.0 << QPointF(1, 0)
                                      << QStringList{"a=-1", "a=1", "a=0", "a=-1", "a=1"}
                                      << QList<QPointF>{hidden, {1, 0}, hidden, hidden, {1, 0}};
    // The largest of three roots stays the largest, however far a jumps,
    // and waits while the cubic has one root.
    QTest::newRow("root through typed values")
        << QStringList{"y=x^3-a*x"} << 1.0 << QPointF(1, 0) << QStringList{"a=4", "a=1", "a=-1", "a=4", "a=1"}
        << QList<QPointF>{{2, 0}, {1, 0}, hidden, {2, 0}, {1, 0}};
    // The first of three roots is not taken onto the one root left.
    QTest::newRow("first root while one is left")
        << QStringList{"y=x^3-a*x"} << 1.0 << QPointF(-1, 0) << QStringList{"a=4", "a=-1", "a=1"}
        << QList<QPointF>{{-2, 0}, hidden, {-1, 0}};
    // Of the two roots only the label's moves: the root at -1 stays where
    // it was and keeps its own place, so the label follows its root to a,
    // on either side of the other, and back.
    QTest::newRow("root that moves past one that stays")
        << QStringList{"y=(x-a)*(x+1)"} << 1.0 << QPointF(1, 0) << QStringList{"a=-3", "a=1", "a=-3", "a=3"}
        << QList<QPointF>{{-3, 0}, {1, 0}, {-3, 0}, {3, 0}};
    // By slider steps it waits while the two roots are one (a = -1), and
    // takes up its root again beyond, not the one that stayed.
    QTest::newRow("root that moves through one that stays")
        << QStringList{"y=(x-a)*(x+1)"} << 1.0 << QPointF(1, 0) << QStringList{"a=0", "a=-1", "a=-2", "a=-1", "a=0"}
        << QList<QPointF>{{0, 0}, hidden, {-2, 0}, hidden, {0, 0}};
    // The crossing (a, a^2 - 3) moves to the other side of (0, -3), which
    // stays.
    QTest::newRow("crossing that moves past one that stays")
        << QStringList{"y=a*x-3", "y=x^2-3"} << 1.0 << QPointF(1, -2) << QStringList{"a=-1", "a=1", "a=-2"}
        << QList<QPointF>{{-1, -2}, {1, -2}, {-2, 1}};
    // Retyped, a function keeps its label on its own root, vertex or
    // crossing.
    QTest::newRow("root of a retyped function")
        << QStringList{"y=x^2-1"} << 1.0 << QPointF(1, 0) << QStringList{"y=x^2-4", "y=x^2+1", "y=x^2-1"}
        << QList<QPointF>{{2, 0}, hidden, {1, 0}};
    QTest::newRow("vertex of a retyped function")
        << QStringList{"y=(x-1)^2"} << 1.0 << QPointF(1, 0) << QStringList{"y=(x-2)^2", "a=3"}
        << QList<QPointF>{{2, 0}, {2, 0}};
    QTest::newRow("crossing with a retyped line")
        << QStringList{"y=x", "y=a-x"} << 1.0 << QPointF(0.5, 0.5) << QStringList{"2:y=a-2x", "a=2", "a=-3"}
        << QList<QPointF>{{1.0 / 3, 1.0 / 3}, {2.0 / 3, 2.0 / 3}, {-1, -1}};
    // "y Intercept / Local Minimum" made between the two, about 4 pixels
    // apart: both are as near as Add Annotation found them.
    QTest::newRow("two kinds a few pixels apart")
        << QStringList{"y=x^2-0.2x-1"} << 1.0 << QPointF(0.05, -1.005) << QStringList{"a=2", "PageDown"}
        << QList<QPointF>{{0, -1}, {0, -1}};
    // Beyond the last grid line, on the drawn line.
    QTest::newRow("root past the last grid line")
        << QStringList{"y=x-10.5"} << 1.0 << QPointF(10.5, 0) << QStringList{"a=2", "PageDown", "PageUp"}
        << QList<QPointF>{{10.5, 0}, hidden, {10.5, 0}};
    // "y Intercept / Local Minimum": not while the vertex is a maximum, nor
    // on a cubic's inflection point or a line.
    QTest::newRow("vertex") << QStringList{"y=a*x^2-1"} << 1.0 << QPointF(0, -1)
                            << QStringList{"a=-1", "a=2", "y=x^3-1", "y=2x", "y=a*x^2-1"}
                            << QList<QPointF>{hidden, {0, -1}, hidden, hidden, {0, -1}};
    // "x Intercept / Point of Inflection" is not taken onto the vertex of a
    // hyperbola at the same place.
    QTest::newRow("root and inflection") << QStringList{"y=(x-1)^3-(x-1)"} << 1.0 << QPointF(1, 0)
                                         << QStringList{"x^2-y^2=1", "y=(x-1)^3-(x-1)"}
                                         << QList<QPointF>{hidden, {1, 0}};
    // Zoomed in about the centre, the root at -2 pi comes to the plot's
    // edge (x from -6.36), on the end of the drawn curve, then leaves it.
    QTest::newRow("root outside the plot")
        << QStringList{"y=sin(x)"} << 1.0 << QPointF(-2 * pi, 0)
        << QStringList{"PageDown", "PageDown", "PageDown", "PageUp", "PageUp"}
        << QList<QPointF>{{-2 * pi, 0}, {-2 * pi, 0}, hidden, {-2 * pi, 0}, {-2 * pi, 0}};
}

void TestGraphWidgetHover::liveLabelSaysOnlyWhatHolds()
{
    QFETCH(QStringList, texts);
    QFETCH(double, a);
    QFETCH(QPointF, hover);
    QFETCH(QStringList, steps);
    QFETCH(QList<QPointF>, places);
    const QSize size(800, 600);
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = UvoRadians;
    // As the program draws: the axes run on beyond the grid for their
    // arrows, and so does the plot.
    f.page.options.planeOptions.x.ExpandScaleForArrows = true;
    f.page.options.planeOptions.y.ExpandScaleForArrows = true;
    f.page.setOptions(&f.page.options);
    f.setTexts(texts);
    f.page.constants->constant(0)->value = f.page.constants->constant(0)->base = a;
    f.drawImage(size);
    UvoAnnotation *label = keepLabelAt(f.page, hover.x(), hover.y());
    QVERIFY(label);
    const QString words = label->text;
    // Where it was last drawn: a hidden label is looked for there.
    f.drawImage(size);
    QVERIFY(!label->hidden);
    QPointF shownAt = QPointF(label->anchorWorldPoint.x, label->anchorWorldPoint.y);
    QRectF box = label->boxRect;
    QVERIFY(!box.isEmpty());

    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        if (step.startsWith(QLatin1String("a="))) {
            // As the constant's field and slider set it.
            UvoConstant *c = f.page.constants->constant(0);
            c->value = c->base = step.mid(2).toDouble();
        } else if (step == QLatin1String("PageDown") || step == QLatin1String("PageUp"))
            QTest::keyClick(&f.page, step == QLatin1String("PageDown") ? Qt::Key_PageDown : Qt::Key_PageUp);
        else if (step == QLatin1String("Right"))
            QTest::keyClick(&f.page, Qt::Key_Right);
        else if (step.startsWith(QLatin1String("2:"))) {
            f.page.functions[1].options.equationText = step.mid(2);
            f.page.SetAllChange(true);
        } else {
            f.page.functions[0].options.equationText = step;
            f.page.SetAllChange(true);
        }
        const QImage drawn = f.drawImage(size);
        const QImage bare = drawnWithout(f, label, size);
        const QPointF expected = places.at(i);
        const QString where = QStringLiteral("after %1").arg(step);
        UvoPointOfInterest remembered;
        QVERIFY(poiFromText(remembered, label->objectText));
        if (std::isnan(expected.x())) {
            // Nothing of it is drawn or hit where it was last shown, and it
            // still remembers the point it was last shown on.
            QVERIFY2(label->hidden, qPrintable(where));
            QVERIFY2(drawn == bare, qPrintable(where));
            UvoPointerPosition onBox;
            onBox.pagePos = box.center().toPoint();
            QCOMPARE(f.page.annotations->hitTest(onBox), -1);
            QVERIFY2(std::abs(remembered.px - shownAt.x()) < 1e-4 && std::abs(remembered.py - shownAt.y()) < 1e-4,
                     qPrintable(where));
        } else {
            const UvoPoint place(expected.x(), expected.y());
            QVERIFY2(!label->hidden, qPrintable(where));
            QVERIFY2(std::abs(label->anchorWorldPoint.x - place.x) < 1e-4
                         && std::abs(label->anchorWorldPoint.y - place.y) < 1e-4,
                     qPrintable(QStringLiteral("%1: on (%2, %3)")
                                    .arg(where)
                                    .arg(label->anchorWorldPoint.x)
                                    .arg(label->anchorWorldPoint.y)));
            QVERIFY(pixelsBetween(label->anchorPoint, f.page.plane.worldToScreen(place)) < 1.5);
            QVERIFY2(differNear(drawn, bare, label->anchorPoint, 2), qPrintable(where));
            QVERIFY(std::abs(remembered.px - place.x) < 1e-4 && std::abs(remembered.py - place.y) < 1e-4);
            // It reads what a label made on that point now reads.
            UvoAnnotation fresh;
            QVERIFY(f.page.automaticAnnotation(&fresh, atWorld(f.page, place.x, place.y)));
            QCOMPARE(label->substitutions.first().second, fresh.substitutions.first().second);
            QCOMPARE(label->hitTest(int(label->boxRect.center().x()), int(label->boxRect.center().y())), true);
            shownAt = expected;
            box = label->boxRect;
        }
        QCOMPARE(label->text, words);

        // Saved and opened again, it is where the page shows it.
        const std::unique_ptr<Reopened> again = reopened(f.page, size);
        QVERIFY(again);
        const UvoAnnotation *read = again->page->annotations->at(0);
        QVERIFY2(read->hidden == label->hidden, qPrintable(where));
        if (!label->hidden) {
            QVERIFY(pixelsBetween(read->anchorPoint, f.page.plane.worldToScreen(label->anchorWorldPoint)) < 1.5);
            QCOMPARE(read->substitutions.first().second, label->substitutions.first().second);
        }
    }
}

void TestGraphWidgetHover::labelNamesOnlyPointsThatExist_data()
{
    // A function on the trig axes (x from 0 over a turn) or the default
    // view, with y from -yMax to yMax; pointing at world point `at`, the
    // label of Add Annotation reads `reading`, or none when it is empty.
    // NaN for `at` points at the page's pixel (0, 0).
    QTest::addColumn<int>("angles");
    QTest::addColumn<bool>("trigAxes");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("reading");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const bool degrees = angles == UvoDegrees;
        const double half = degrees ? 180.0 : M_PI;
        const QString unit = degrees ? ", degrees" : ", radians";
        const QString halfText = degrees ? "90" : "(pi)/2";
        auto row = [&](const QString &name, bool trig, double yMax, const QString &text, QPointF at,
                       const QString &reading) {
            QTest::newRow(qPrintable(name + unit)) << angles << trig << yMax << text << at << reading;
        };
        // At the end of the dashed line of a pole (a point far off the plot
        // is drawn at the page's edge), and at a corner: no inflection.
        row("tan at the top of its pole", true, 5, "y=tan(x)", {half / 2, 1e9},
            "Vertical Asymptote\nx = " + halfText);
        row("1/x at the foot of the y axis", false, 10, "y=1/x", {0, -1e9}, "Vertical Asymptote\nx = 0");
        row("corner of abs(x^2-4)", false, 10, "y=abs(x^2-4)", {-2, 0}, "x Intercept\nLocal Minimum\n( -2 , 0 )");
        // On the left edge as on the right.
        row("origin of sin on the trig axes", true, 1, "y=sin(x)", {0, 0},
            "y Intercept\nx Intercept\nPoint of Inflection\n( 0 , 0 )");
        row("crest of cos on the left edge", true, 1, "y=cos(x)", {0, 1}, "y Intercept\nLocal Maximum\n( 0 , 1 )");
        // Where the function reaches 0 and stops.
        row("left end of sqrt(4-x^2)", false, 10, "y=sqrt(4-x^2)", {-2, 0}, "x Intercept\n( -2 , 0 )");
        row("right end of sqrt(4-x^2)", false, 10, "y=sqrt(4-x^2)", {2, 0}, "x Intercept\n( 2 , 0 )");
        // A convex polar curve: nothing at the page's corner pixel, where a
        // point without a place in the plane would be.
        const double corner = std::numeric_limits<double>::quiet_NaN();
        row("corner pixel of the page under r=2+sin(q)", false, 10, "r=2+sin(q)", {corner, corner}, "");
    }
}

void TestGraphWidgetHover::labelNamesOnlyPointsThatExist()
{
    QFETCH(int, angles);
    QFETCH(bool, trigAxes);
    QFETCH(double, yMax);
    QFETCH(QString, text);
    QFETCH(QPointF, at);
    QFETCH(QString, reading);
    PageWidgetFixture f("-10", "10", QString::number(-yMax), QString::number(yMax), true);
    f.page.options.planeOptions.AngleSystem = angles;
    if (trigAxes) {
        f.page.options.planeOptions.setAxesTrig();
        f.page.options.planeOptions.y.Min = QString::number(-yMax);
        f.page.options.planeOptions.y.Max = QString::number(yMax);
    }
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.drawImage();
    UvoAnnotation *label = nullptr;
    if (std::isnan(at.x())) {
        auto *a = new UvoAnnotation;
        if (f.page.automaticAnnotation(a, ::at(f.page, 0, 0)))
            f.page.annotations->append(label = a);
        else
            delete a;
    } else {
        label = keepLabelAt(f.page, at.x(), at.y());
    }
    if (reading.isEmpty()) {
        QVERIFY2(!label || label->objectKind == UvoPoiType::PointOnFunction,
                 qPrintable(label ? plainText(*label) : QString()));
        return;
    }
    QVERIFY(label);
    QString shown = label->text;
    label->applySubstitutions(shown);
    QTextDocument words;
    words.setHtml(shown);
    QCOMPARE(words.toPlainText(), reading);
}

void TestGraphWidgetHover::labelNamesTurnsInRounding_data()
{
    // Turning points whose values lie in a rounding far above their last
    // digits, pointed at in the default view: the turns of expanded cubics
    // and the top of arccos(cos(x)), in every unit and locale. The label
    // names the turn, not only the function.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("kind");
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("sv_SE")}) {
        for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
            const QString name = locale + (angles == UvoDegrees ? ", degrees" : angles == UvoGradians ? ", gradians" : ", radians");
            QTest::newRow(qPrintable("maximum of x^3+5x^2+6x, " + name))
                << locale << angles << QStringLiteral("y=x^3+5x^2+6x") << QPointF(-2.5486, 0.6311)
                << int(UvoPoiType::LocalMaximum);
            QTest::newRow(qPrintable("minimum of x^3-9x^2+23x-15, " + name))
                << locale << angles << QStringLiteral("y=x^3-9x^2+23x-15") << QPointF(4.1547, -3.0792)
                << int(UvoPoiType::LocalMinimum);
        }
        QTest::newRow(qPrintable("top of arccos(cos(x)), " + locale + ", radians"))
            << locale << int(UvoRadians) << QStringLiteral("y=arccos(cos(x))") << QPointF(M_PI, M_PI)
            << int(UvoPoiType::LocalMaximum);
    }
}

void TestGraphWidgetHover::labelNamesTurnsInRounding()
{
    QFETCH(QString, locale);
    QFETCH(int, angles);
    QFETCH(QString, text);
    QFETCH(QPointF, at);
    QFETCH(int, kind);
    DefaultLocale scope(locale);
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = angles;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.drawImage();
    UvoAnnotation *label = keepLabelAt(f.page, at.x(), at.y());
    QVERIFY(label);
    QString shown = label->text;
    label->applySubstitutions(shown);
    QTextDocument words;
    words.setHtml(shown);
    const QStringList lines = words.toPlainText().split('\n');
    QCOMPARE(label->objectKind, kind);
    QCOMPARE(lines.first(), kind == UvoPoiType::LocalMaximum ? QStringLiteral("Local Maximum") : QStringLiteral("Local Minimum"));
}

void TestGraphWidgetHover::restrictedLabelShowsItsSeparator_data()
{
    // A restricted line pointed at, typed with the part separator of its
    // locale: ";" where the decimal point is a point, ":" where it is a
    // comma. The colon is the keystroke syntax's dot accent; in the label
    // it stands between the parts, as the semicolon does, in every unit.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    for (const int angles : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
        const QString unit = angles == UvoDegrees ? ", degrees" : angles == UvoGradians ? ", gradians" : ", radians";
        QTest::newRow(qPrintable("English" + unit)) << QStringLiteral("en_US") << angles << QStringLiteral("y=x+1;x>2") << QStringLiteral(";");
        QTest::newRow(qPrintable("Swedish" + unit)) << QStringLiteral("sv_SE") << angles << QStringLiteral("y=x+1:x>2") << QStringLiteral(":");
        QTest::newRow(qPrintable("English, a curve in t on an interval" + unit))
            << QStringLiteral("en_US") << angles << QStringLiteral("x=t+1;y=t;0<t<1") << QStringLiteral(";");
        QTest::newRow(qPrintable("Swedish, a curve in t on an interval" + unit))
            << QStringLiteral("sv_SE") << angles << QStringLiteral("x=t+1:y=t:0<t<1") << QStringLiteral(":");
    }
}

void TestGraphWidgetHover::restrictedLabelShowsItsSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QString, separator);
    DefaultLocale scope(locale);
    PageWidgetFixture f("-10", "10", "-10", "10", true);
    f.page.options.planeOptions.AngleSystem = angles;
    f.page.setOptions(&f.page.options);
    f.setTexts({text});
    f.drawImage();
    const bool parametric = text.startsWith(QLatin1Char('x'));
    UvoAnnotation *label = keepLabelAt(f.page, parametric ? 1.5 : 5, parametric ? 0.5 : 6);
    QVERIFY(label);
    QCOMPARE(label->objectKind, int(UvoPoiType::PointOnFunction));

    // The label's equation, typeset as the page draws it.
    QImage scratch(400, 200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&scratch);
        label->draw(&painter, 1.0);
    }
    UvoAEEquationString *equation = nullptr;
    for (UvoAELine *line : label->document.lines)
        for (UvoAEBase *element : line->elements)
            if (element->isEquation())
                equation = static_cast<UvoAEEquationString *>(element);
    QVERIFY(equation);

    // Its exports put no accent over the character before a separator,
    // and write the separator as text, as ";" is written.
    QVERIFY2(!equation->toLatex().contains(QLatin1String("\\dot")), qPrintable(equation->toLatex()));
    QVERIFY2(!equation->toMathML().contains(QLatin1String("accent")), qPrintable(equation->toMathML()));
    QVERIFY2(equation->toLatex().contains(QStringLiteral("1") + separator), qPrintable(equation->toLatex()));
    QVERIFY2(equation->toMathML().contains(QStringLiteral("<mml:mtext>") + separator + QStringLiteral("</mml:mtext>")),
             qPrintable(equation->toMathML()));

    // Every part separator is a token of its own that shows the separator,
    // and no token is an accent: the character before it is kept whole.
    QStringList shown;
    int separators = 0;
    for (const UvoEToken *token : equation->engine.root.tokens) {
        QVERIFY2(token->kind != TK_MODIFIER, qPrintable(token->text));
        QString glyphs = token->text;
        glyphs.remove(QLatin1Char('"'));
        shown << glyphs;
        if (glyphs == separator)
            ++separators;
    }
    QCOMPARE(separators, int(text.count(separator)));
    QCOMPARE(shown.join(QString()), text);

    // The picture: nothing is drawn above the glyphs of the parts (a dot
    // over the "1" stood above all of them), and each separator takes
    // room of its own beside them.
    auto typeset = [&](const QString &equationText, UvoEBox *box) {
        UvoEEngine engine;
        UvoEOptions options = equation->options;
        engine.setEquationText(equationText, options);
        QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        *box = engine.size(&painter, &options);
        engine.paint(&painter, 10, 120, &options);
        return image;
    };
    auto inkTop = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return y;
        return image.height();
    };
    QString parts = text;
    parts.remove(separator);
    UvoEBox withSeparators, withoutThem;
    const QImage typesetLabel = typeset(equation->source, &withSeparators);
    const QImage alone = typeset(parts, &withoutThem);
    QVERIFY2(inkTop(typesetLabel) >= inkTop(alone),
             qPrintable(QStringLiteral("ink from row %1, the parts' glyphs from row %2").arg(inkTop(typesetLabel)).arg(inkTop(alone))));
    QPainter measuring(&scratch);
    measuring.setFont(equation->options.Font);
    const int glyph = measuring.fontMetrics().horizontalAdvance(separator);
    QVERIFY2(withSeparators.width - withoutThem.width >= separators * qMax(1, glyph / 2),
             qPrintable(QStringLiteral("%1 px with the separators, %2 px without").arg(withSeparators.width).arg(withoutThem.width)));
}

UVO_TEST_MAIN(TestGraphWidgetHover)
#include "tst_graphwidgethover.moc"
