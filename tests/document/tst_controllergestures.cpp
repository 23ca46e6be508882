// The controller's gestures and keys, driven by mouse and key events at
// the pixels of world points: selection, the band, the axis grab, placing
// integrals, tangents and secants, dragging with undo, and the key table.
#include "common/failedtexts.h"
#include "common/uvotest.h"

#include <QLocale>
#include <QSignalSpy>

#include "document/controllerfixture.h"
#include "document/mirluiinterfacehelpers.h"
#include "foundation/valuetext.h"
#include "overlays/uvotangentline.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace {

UvoMarkedPoint *addFreePoint(UvoGraphWidget &page, double x, double y)
{
    auto *m = new UvoMarkedPoint(page.options.markedPointOptions);
    m->xText = formatNumber(x);
    m->yText = formatNumber(y);
    page.addMarkedPoint(m);
    return m;
}

void setLocale(const QString &name)
{
    QLocale::setDefault(name == QLatin1String("sv") ? QLocale(QLocale::Swedish, QLocale::Sweden)
                                                    : QLocale(QLocale::English));
}

} // namespace

class TestControllerGestures : public QObject
{
    Q_OBJECT
private slots:
    void axisGrabOrBand_data();
    void axisGrabOrBand();
    void bandDraggedUpLeftSelects();
    void clickSelectsOneOverlayAlone();
    void zoomedEventPagePosition();
    void integralFromPressToRelease();
    void tangentOrSecant_data();
    void tangentOrSecant();
    void integralOnEmptySpaceWithSeveralFunctions();
    void bandAndIntegralPreviewPainted();
    void markedPointPlacement_data();
    void markedPointPlacement();
    void tablePlacement();
    void markedPointDragSnaps();
    void tableDragDoesNotSnap();
    void annotationDragLeavesNoStep();
    void windowKeys();
    void nudgeHitMarkedPoint();
    void nudgeWithAMinorStepThatDoesNotRead_data();
    void nudgeWithAMinorStepThatDoesNotRead();
    void windowKeysWithALimitThatDoesNotRead_data();
    void windowKeysWithALimitThatDoesNotRead();
    void aPageWithLimitsThatAreNoNumbersGetsNoTextThatIsNone();
    void keysNotHandled();
    void deleteReportsRealDeletions();
    void gestureLeavesNothingBehind_data();
    void gestureLeavesNothingBehind();
    void hiddenTangentCatchesNothing();
    void hiddenTableCatchesNothing();
    void markedPointWithConstantMovesOneStep();
};

void TestControllerGestures::axisGrabOrBand_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("grabs");
    QTest::newRow("0.2 on the y axis") << 0.2 << true;
    QTest::newRow("-0.25 halfway rounds up to the axis") << -0.25 << true;
    QTest::newRow("0.25 halfway rounds away") << 0.25 << false;
    QTest::newRow("0.3") << 0.3 << false;
}

void TestControllerGestures::axisGrabOrBand()
{
    QFETCH(double, x);
    QFETCH(bool, grabs);
    ControllerFixture f;
    QVERIFY(f.exact(x, 3) && f.exact(x + 2, 4));
    f.press(f.pixel(x, 3));
    // The halfway rows need the pointer exactly there.
    QCOMPARE(f.controller()->pressPosition.world.x, x);
    if (std::abs(x) == 0.25)
        QVERIFY(f.controller()->pressPosition.world.x == x);
    QCOMPARE(f.controller()->axisGrab, grabs);
    QCOMPARE(f.controller()->bandActive, !grabs);
    f.dragTo(f.pixel(x + 2, 4));
    if (!grabs)
        QCOMPARE(f.controller()->band, QRect(f.pixel(x, 3), f.pixel(x + 2, 4)));
    f.release(f.pixel(x + 2, 4));
    QVERIFY(!f.controller()->bandActive);
    if (grabs) {
        // The grabbed point follows the pointer: the window moves back by
        // the drag.
        QCOMPARE(f.xMin(), -12.0);
        QCOMPARE(f.xMax(), 8.0);
        QCOMPARE(f.yMin(), -11.0);
        QCOMPARE(f.yMax(), 9.0);
        QCOMPARE(f.undoSteps(), 1);
        QVERIFY(f.page.isModified());
        f.page.undo();
        QCOMPARE(f.xMin(), -10.0);
        QCOMPARE(f.yMax(), 10.0);
    } else {
        QCOMPARE(f.xMin(), -10.0);
        QCOMPARE(f.yMax(), 10.0);
        QCOMPARE(f.undoSteps(), 0);
    }
}

void TestControllerGestures::bandDraggedUpLeftSelects()
{
    ControllerFixture f;
    UvoMarkedPoint *inside = addFreePoint(f.page, 3, 3);
    UvoMarkedPoint *outside = addFreePoint(f.page, -6, -6);
    f.draw();
    // From lower right to upper left around (3, 3).
    f.drag(f.pixel(5, 1), {f.pixel(4, 2), f.pixel(1, 5)});
    QVERIFY(inside->selected);
    QVERIFY(!outside->selected);
    QVERIFY(f.page.isModified());
    QCOMPARE(f.controller()->band, QRect(f.pixel(1, 5), f.pixel(5, 1)));

    // A click without movement is a band of one pixel: nothing to report.
    ControllerFixture g;
    g.click(g.pixel(5, 5));
    QVERIFY(!g.page.isModified());
    QCOMPARE(g.undoSteps(), 0);
}

void TestControllerGestures::clickSelectsOneOverlayAlone()
{
    ControllerFixture f;
    UvoMarkedPoint *a = addFreePoint(f.page, 2, 2);
    UvoMarkedPoint *b = addFreePoint(f.page, -4, 6);
    f.draw();
    f.page.selectAll();
    QVERIFY(a->selected && b->selected);
    f.click(f.pixel(2, 2));
    QVERIFY(a->selected);
    QVERIFY(!b->selected);
    QCOMPARE(f.page.selectedMarkedPoint, 0);
    QVERIFY(f.page.isModified());
    QCOMPARE(f.undoSteps(), 0);
}

void TestControllerGestures::zoomedEventPagePosition()
{
    ControllerFixture f(2.0);
    f.page.setMode(MirlUiInterface::PlainMode);
    f.press(QPoint(101, 51));
    QCOMPARE(f.controller()->pressPosition.pagePos, QPoint(50, 25));
    const UvoPoint w = f.page.plane.screenToWorld(QPointF(50, 25), false, false);
    QCOMPARE(f.controller()->pressPosition.world.x, w.x);
    QCOMPARE(f.controller()->pressPosition.world.y, w.y);
    f.release(QPoint(101, 51));
}

void TestControllerGestures::integralFromPressToRelease()
{
    // 100 pixels a unit across, so x = 1.23 lies on a pixel.
    ControllerFixture f(1.0, -1, 3, -5, 5, 100, 40);
    f.setTexts({"y=1"});
    f.page.setMode(MirlUiInterface::IntegralMode);
    QVERIFY(f.exact(1.23, -3) && f.exact(1.87, -3) && f.exact(2.37, -3));
    f.press(f.pixel(1.23, -3));
    MirlUiInterface *c = f.controller();
    QCOMPARE(c->integralPreview->functionIndex, 0);
    QCOMPARE(c->integralPreview->fromText, QStringLiteral("1.2"));
    f.dragTo(f.pixel(1.87, -3));
    // The upper bound follows the pointer unsnapped.
    QCOMPARE(c->integralPreview->toText, QStringLiteral("1.87"));
    QVERIFY(c->showIntegralPreview);
    f.dragTo(f.pixel(2.37, -3));
    f.release(f.pixel(2.37, -3));
    QVERIFY(!c->showIntegralPreview);
    QCOMPARE(f.page.integrals->count(), 1);
    const UvoIntegralFunction *made = f.page.integrals->integral(0);
    QCOMPARE(made->fromText, QStringLiteral("1.2"));
    QCOMPARE(made->toText, QStringLiteral("2.4"));
    QCOMPARE(made->functionIndex, 0);
    QCOMPARE(made->renderType, f.page.options.integralOptions.renderType);
    QVERIFY(!c->integralPreview->isAttached());
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.integrals->count(), 0);
    f.page.redo();
    QCOMPARE(f.page.integrals->count(), 1);
}

void TestControllerGestures::tangentOrSecant_data()
{
    QTest::addColumn<double>("releaseX");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("step");
    QTest::newRow("click: tangent") << 1.0 << 0 << "1";
    QTest::newRow("drag: secant of the drag's width") << 3.0 << 1 << "2";
}

void TestControllerGestures::tangentOrSecant()
{
    QFETCH(double, releaseX);
    QFETCH(int, style);
    QFETCH(QString, step);
    ControllerFixture f;
    f.setTexts({"y=x^2-1"});
    f.page.setMode(MirlUiInterface::TangentMode);
    // The x intercept at (1, 0) is a point of interest.
    f.press(f.pixel(1, 0));
    QVERIFY(f.page.hoverAnnotation.attached);
    if (releaseX != 1.0)
        f.dragTo(f.pixel(releaseX, 0));
    f.release(f.pixel(releaseX, 0));
    QCOMPARE(f.page.tangents->count(), 1);
    const UvoTangentLine *line = f.page.tangents->line(0);
    QCOMPARE(line->functionIndex, 0);
    QCOMPARE(line->style, style);
    QCOMPARE(line->xText, QStringLiteral("1"));
    QCOMPARE(line->stepText, step);
    QVERIFY(!f.controller()->showTangentPreview);
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.tangents->count(), 0);
}

void TestControllerGestures::integralOnEmptySpaceWithSeveralFunctions()
{
    ControllerFixture f;
    f.setTexts({"y=x^2-1", "y=x+8"});
    // A tangent placed first leaves its preview attached.
    f.page.setMode(MirlUiInterface::TangentMode);
    f.click(f.pixel(1, 0));
    QCOMPARE(f.page.tangents->count(), 1);
    f.page.setMode(MirlUiInterface::IntegralMode);
    f.drag(f.pixel(-6, -6), {f.pixel(-4, -6), f.pixel(-2, -6)});
    QVERIFY(!f.controller()->showIntegralPreview);
    QVERIFY(!f.controller()->showTangentPreview);
    QCOMPARE(f.page.integrals->count(), 0);
    QCOMPARE(f.page.tangents->count(), 1);
    QCOMPARE(f.undoSteps(), 1);
}

void TestControllerGestures::bandAndIntegralPreviewPainted()
{
    ControllerFixture f;
    f.press(f.pixel(2, 2));
    f.dragTo(f.pixel(6, 6));
    QImage image = f.draw();
    // A translucent green fill inside the band, nothing outside it.
    const QColor inside = image.pixelColor(f.pixel(4.5, 4.5));
    QCOMPARE(inside.green(), 255);
    QVERIFY(inside.red() < 240 && inside.blue() < 240);
    QCOMPARE(image.pixelColor(f.pixel(8.5, 4.5)), QColor(Qt::white));
    QCOMPARE(image.pixelColor(f.pixel(4.5, 8.5)), QColor(Qt::white));
    f.release(f.pixel(6, 6));
    image = f.draw();
    QCOMPARE(image.pixelColor(f.pixel(4.5, 4.5)), QColor(Qt::white));

    // The integral preview shades between the x axis and y = 4 from the
    // pressed bound to the pointer.
    ControllerFixture g;
    g.setTexts({"y=4"});
    g.page.setMode(MirlUiInterface::IntegralMode);
    g.press(g.pixel(-3, -6));
    g.dragTo(g.pixel(3, -6));
    image = g.draw();
    // Inked pixels of the hatching in the open grid cell around a point.
    auto ink = [&](double x, double y) {
        const QRect cell = QRect(g.pixel(x - 0.4, y + 0.4), g.pixel(x + 0.4, y - 0.4));
        int n = 0;
        for (int i = cell.left(); i <= cell.right(); ++i)
            for (int j = cell.top(); j <= cell.bottom(); ++j)
                n += image.pixelColor(i, j) != QColor(Qt::white);
        return n;
    };
    QVERIFY(ink(0.5, 2.5) > 0);
    QVERIFY(ink(-2.5, 3.5) > 0);
    QCOMPARE(ink(5.5, 2.5), 0);
    QCOMPARE(ink(-4.5, 2.5), 0);
    QCOMPARE(ink(0.5, 6.5), 0);
    g.release(g.pixel(3, -6));
    QCOMPARE(g.page.integrals->count(), 1);
}

void TestControllerGestures::markedPointPlacement_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::newRow("on the x intercept") << 1.0 << 0.0 << 0 << "1" << "0";
    // Free points snap to a fifth of the minor step.
    QTest::newRow("free, snapped") << -6.35 << 4.1 << -1 << "-6.4" << "4";
}

void TestControllerGestures::markedPointPlacement()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, function);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    ControllerFixture f;
    f.setTexts({"y=x^2-1"});
    f.page.options.markedPointOptions.size = 9;
    f.page.setMode(MirlUiInterface::MarkedPointMode);
    f.click(f.pixel(x, y));
    QCOMPARE(f.page.markedPoints->count(), 1);
    const UvoMarkedPoint *m = f.page.markedPoints->point(0);
    QCOMPARE(m->functionIndex, function);
    QCOMPARE(m->xText, xText);
    QCOMPARE(m->yText, yText);
    QCOMPARE(m->options.size, 9);
    QCOMPARE(f.undoSteps(), 1);
    // A click on the new point (after the pointer left it, so the hover
    // describes it) selects it and places nothing.
    f.draw();
    f.hover(f.pixel(5, 5));
    f.click(f.pixel(m->point.x, m->point.y));
    QCOMPARE(f.page.markedPoints->count(), 1);
    QVERIFY(f.page.markedPoints->point(0)->selected);
    f.page.undo();
    QCOMPARE(f.page.markedPoints->count(), 0);
}

void TestControllerGestures::tablePlacement()
{
    ControllerFixture f;
    f.setTexts({"y=x^2-1"});
    f.page.setMode(MirlUiInterface::TableMode);
    // Nothing under the pointer: no table.
    f.click(f.pixel(-6, 6));
    QCOMPARE(f.page.tables->count(), 0);
    const QPoint at = f.pixel(1, 0);
    f.click(at);
    QCOMPARE(f.page.tables->count(), 1);
    const UvoTableOfValues *t = f.page.tables->table(0);
    QCOMPARE(t->functionIndex, 0);
    QCOMPARE(t->anchor, at);
    QCOMPARE(t->worldAnchor.x, 1.0);
    QCOMPARE(t->worldAnchor.y, 0.0);
    QVERIFY(f.page.isModified());
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.tables->count(), 0);
}

void TestControllerGestures::markedPointDragSnaps()
{
    // 40 pixels a unit: the pointer lands on multiples of 0.025.
    ControllerFixture f(1.0, -5, 5, -5, 5, 40, 40);
    UvoMarkedPoint *m = addFreePoint(f.page, 2, 2);
    f.draw();
    QVERIFY(f.exact(3.225, 1.275));
    f.drag(f.pixel(2, 2), {f.pixel(2.5, 2.5), f.pixel(3.225, 1.275)});
    // Snapped to a tenth of the minor step of 1.
    QCOMPARE(m->xText, QStringLiteral("3.2"));
    QCOMPARE(m->yText, QStringLiteral("1.3"));
    // One undo step for every move of the drag.
    QCOMPARE(f.undoSteps(), 2);
    f.page.undo();
    QCOMPARE(m->xText, QStringLiteral("2.5"));
    f.page.undo();
    QCOMPARE(m->xText, QStringLiteral("2"));
    QCOMPARE(m->yText, QStringLiteral("2"));
}

void TestControllerGestures::tableDragDoesNotSnap()
{
    ControllerFixture f;
    f.setTexts({"y=x"});
    UvoTableOfValues *t = f.addTable(-8, -2);
    QVERIFY(t->screenRect.isValid());
    const QPoint grab = t->screenRect.center();
    const QPoint before = t->anchor;
    f.drag(grab, {grab + QPoint(7, 3)});
    // The anchor moves by the pixels of the drag, not by grid steps.
    QCOMPARE(t->anchor, before + QPoint(7, 3));
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(t->anchor, before);
}

void TestControllerGestures::annotationDragLeavesNoStep()
{
    ControllerFixture f;
    auto *a = new UvoAnnotation(f.page.annotationDefaults);
    a->setPlainText(QStringLiteral("note"));
    a->position = UvoPoint(60, 60);
    f.page.annotations->append(a);
    f.draw();
    const QPoint inside = a->boxRect.center().toPoint();
    QCOMPARE(f.page.annotations->hitTest(UvoPointerPosition{QPoint(), inside, UvoPoint()}), 0);
    const UvoPoint before = a->position;
    f.drag(inside, {inside + QPoint(20, 10)});
    QCOMPARE(a->position.x, before.x + 20);
    QCOMPARE(a->position.y, before.y + 10);
    QCOMPARE(f.undoSteps(), 0);
}

void TestControllerGestures::windowKeys()
{
    ControllerFixture f(1.0, -10, 10, -5, 5, 20, 20);
    QTest::keyClick(&f.page, Qt::Key_Right);
    QCOMPARE(f.xMin(), -7.5);
    QCOMPARE(f.xMax(), 12.5);
    QCOMPARE(f.yMin(), -5.0);
    QTest::keyClick(&f.page, Qt::Key_Home);
    QCOMPARE(f.xMin(), -10.0);
    QCOMPARE(f.xMax(), 10.0);
    QCOMPARE(f.yMax(), 5.0);

    f.page.options.planeOptions.KeyZoomRatio = 2;
    QTest::keyClick(&f.page, Qt::Key_PageUp);
    QCOMPARE(f.xMin(), -20.0);
    QCOMPARE(f.xMax(), 20.0);
    QCOMPARE(f.yMin(), -10.0);
    QCOMPARE(f.yMax(), 10.0);
    QTest::keyClick(&f.page, Qt::Key_PageDown);
    QCOMPARE(f.xMin(), -10.0);
    QCOMPARE(f.xMax(), 10.0);
    QCOMPARE(f.yMin(), -5.0);
    QCOMPARE(f.yMax(), 5.0);
    QCOMPARE(f.undoSteps(), 4);
    f.page.undo();
    QCOMPARE(f.xMax(), 20.0);

    // Zooms out of range, or into a range of 5e-8 or less, beep and change
    // nothing.
    const int steps = f.undoSteps();
    f.page.options.planeOptions.KeyZoomRatio = 1e9;
    QTest::keyClick(&f.page, Qt::Key_PageUp);
    QCOMPARE(beepCount, 1);
    QTest::keyClick(&f.page, Qt::Key_PageDown);
    QCOMPARE(beepCount, 2);
    QCOMPARE(f.undoSteps(), steps);
    QCOMPARE(f.xMax(), 20.0);
}

void TestControllerGestures::nudgeHitMarkedPoint()
{
    ControllerFixture f;
    UvoMarkedPoint *m = addFreePoint(f.page, 2, 2);
    f.draw();
    f.click(f.pixel(2, 2));
    QCOMPARE(f.page.selectedMarkedPoint, 0);
    QTest::keyClick(&f.page, Qt::Key_Left);
    QCOMPARE(m->xText, QStringLiteral("1.9"));
    QCOMPARE(m->yText, QStringLiteral("2"));
    QTest::keyClick(&f.page, Qt::Key_Up);
    QCOMPARE(m->yText, QStringLiteral("2.1"));
    QCOMPARE(f.xMin(), -10.0);
    QCOMPARE(f.undoSteps(), 2);
    f.page.undo();
    f.page.undo();
    QCOMPARE(m->xText, QStringLiteral("2"));
    QCOMPARE(m->yText, QStringLiteral("2"));
}

// A minor step that does not read (with its Automatic box off) is never
// taken as a number: Left and Up move a free marked point by a tenth of the
// step the axis goes by (the minor step where it reads, else the major
// step, 2 here), its texts stay numbers, the point stays drawn, and the
// page as written holds no "nan". In English and with a decimal comma.
void TestControllerGestures::nudgeWithAMinorStepThatDoesNotRead_data()
{
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("locale");
    for (const char *minor : {"2 pi", "3 / 4", "sqrt(2)", "", "1e3", "ln(2)"})
        for (const char *locale : {"en", "sv"})
            QTest::addRow("%s %s", *minor ? minor : "empty", locale) << QString::fromUtf8(minor) << locale;
}

void TestControllerGestures::nudgeWithAMinorStepThatDoesNotRead()
{
    QFETCH(QString, minor);
    QFETCH(QString, locale);
    setLocale(locale);
    {
        ControllerFixture f;
        f.page.options.planeOptions.x.Minor = minor;
        f.page.options.planeOptions.y.Minor = minor;
        f.page.setOptions(&f.page.options);
        UvoMarkedPoint *m = addFreePoint(f.page, 2, 2);
        f.draw();
        f.click(f.pixel(2, 2));
        QCOMPARE(f.page.selectedMarkedPoint, 0);
        QTest::keyClick(&f.page, Qt::Key_Left);
        QTest::keyClick(&f.page, Qt::Key_Up);
        f.draw();
        const double read = valueTextToDouble(minor);
        const double step = (std::isfinite(read) && read > 0 ? read : 2.0) / 10.0;
        const double x = valueTextToDouble(m->xText), y = valueTextToDouble(m->yText);
        QVERIFY2(std::abs(x - (2 - step)) < 1e-6 && std::abs(y - (2 + step)) < 1e-6,
                 qPrintable(m->xText + " " + m->yText));
        QVERIFY(m->valid);
        QCOMPARE(m->point.x, x);
        QCOMPARE(m->point.y, y);
        QCOMPARE(f.undoSteps(), 2);
        QCOMPARE(failedNumberTexts(MirlUi::recordBytes(f.page)), QStringList());
        QCOMPARE(f.page.options.planeOptions.x.Minor, minor);
    }
    QLocale::setDefault(QLocale::c());
}

// A window limit that does not read is taken as the axis draws it (0),
// never as the failed-step value: Right moves the window an eighth of its
// drawn span, and the new limits are numbers near it, not 10^12.
void TestControllerGestures::windowKeysWithALimitThatDoesNotRead_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("locale");
    for (const char *minimum : {"sqrt(2)", "", "ln(2)", "\u22122"})
        for (const char *locale : {"en", "sv"})
            QTest::addRow("%s %s", *minimum ? minimum : "empty", locale) << QString::fromUtf8(minimum) << locale;
}

void TestControllerGestures::windowKeysWithALimitThatDoesNotRead()
{
    QFETCH(QString, minimum);
    QFETCH(QString, locale);
    setLocale(locale);
    {
        ControllerFixture f(1.0, -10, 10, -5, 5, 20, 20);
        f.page.options.planeOptions.x.Min = minimum;
        f.page.SetAllChange(true);
        f.draw();
        const double shown = f.page.plane.xAxisView().minimum;
        QVERIFY(std::isfinite(shown) && shown > -11 && shown < 10);
        QTest::keyClick(&f.page, Qt::Key_Right);
        const double shift = (10 - shown) / 8;
        QVERIFY2(std::abs(f.xMin() - (shown + shift)) < 1e-9, qPrintable(f.page.options.planeOptions.x.Min));
        QVERIFY2(std::abs(f.xMax() - (10 + shift)) < 1e-9, qPrintable(f.page.options.planeOptions.x.Max));
        QTest::keyClick(&f.page, Qt::Key_Home);
        QTest::keyClick(&f.page, Qt::Key_PageUp);
        for (double limit : {f.xMin(), f.xMax(), f.yMin(), f.yMax()})
            QVERIFY(std::isfinite(limit) && std::abs(limit) < 1000);
        QCOMPARE(failedNumberTexts(MirlUi::recordBytes(f.page)), QStringList());
    }
    QLocale::setDefault(QLocale::c());
}

// A page whose x limits read "nan" (as the earlier fault saved them), with
// a minor step that does not read, has no world point under the pointer:
// placing a free marked point or an integral there writes no "nan" into a
// new object, and the keys that move the window write numbers.
void TestControllerGestures::aPageWithLimitsThatAreNoNumbersGetsNoTextThatIsNone()
{
    ControllerFixture f;
    f.setTexts({"y=x"});
    UvoOptionPlane5 &o = f.page.options.planeOptions;
    o.x.Min = o.x.Max = QStringLiteral("nan");
    o.x.Minor = QStringLiteral("sqrt(2)");
    f.page.SetAllChange(true);
    f.draw();
    const QPoint somewhere(f.page.width() / 3, f.page.height() / 3);
    f.page.setMode(MirlUiInterface::MarkedPointMode);
    f.click(somewhere);
    f.page.setMode(MirlUiInterface::IntegralMode);
    f.drag(somewhere, {somewhere + QPoint(30, 0), somewhere + QPoint(60, 0)});
    f.page.setMode(MirlUiInterface::SelectMode);
    for (int i = 0; i < f.page.markedPoints->count(); ++i)
        QCOMPARE(failedNumberTexts(MirlUi::recordBytes(*f.page.markedPoints->point(i))), QStringList());
    for (int i = 0; i < f.page.integrals->count(); ++i)
        QCOMPARE(failedNumberTexts(MirlUi::recordBytes(*f.page.integrals->integral(i))), QStringList());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_PageUp}) {
        QTest::keyClick(&f.page, key);
        for (const QString &limit : {o.x.Min, o.x.Max, o.y.Min, o.y.Max})
            QVERIFY2(std::isfinite(textToNumber(limit, true)), qPrintable(limit));
    }
}

void TestControllerGestures::keysNotHandled()
{
    ControllerFixture f;
    f.setTexts({"y=x"});
    f.hover(f.pixel(3, 3));
    QVERIFY(f.page.hoverAnnotation.attached);
    // Nothing selected and nothing to delete.
    QVERIFY(!f.key(Qt::Key_Backspace));
    QCOMPARE(f.undoSteps(), 0);
    f.hover(f.pixel(4, 4));
    QVERIFY(f.page.hoverAnnotation.attached);
    const QString text = f.page.hoverAnnotation.text;
    QVERIFY(!f.key(Qt::Key_A));
    QVERIFY(f.page.hoverAnnotation.attached);
    QCOMPARE(f.page.hoverAnnotation.text, text);
}

void TestControllerGestures::deleteReportsRealDeletions()
{
    ControllerFixture f;
    UvoMarkedPoint *m = addFreePoint(f.page, 2, 2);
    addFreePoint(f.page, -2, -2);
    f.draw();
    // The lists hold points, but none is selected.
    QVERIFY(!f.key(Qt::Key_Delete));
    QCOMPARE(f.undoSteps(), 0);
    m->selected = true;
    QVERIFY(f.key(Qt::Key_Delete));
    QCOMPARE(f.page.markedPoints->count(), 1);
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.markedPoints->count(), 2);
}

void TestControllerGestures::gestureLeavesNothingBehind_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("onTable");
    QTest::addColumn<bool>("modified");
    QTest::newRow("tangent mode, band on empty space") << int(MirlUiInterface::TangentMode) << false << false;
    QTest::newRow("table mode, band on empty space") << int(MirlUiInterface::TableMode) << false << false;
    QTest::newRow("zoom mode, table dragged") << int(MirlUiInterface::ZoomMode) << true << true;
}

void TestControllerGestures::gestureLeavesNothingBehind()
{
    QFETCH(int, mode);
    QFETCH(bool, onTable);
    QFETCH(bool, modified);
    ControllerFixture f;
    f.setTexts({"y=x"});
    UvoTableOfValues *t = f.addTable(-8, -2);
    f.page.setMode(mode);
    const QPoint from = onTable ? t->screenRect.center() : f.pixel(3, -6);
    const QPoint to = from + QPoint(30, 20);
    f.press(from);
    f.dragTo(to);
    QVERIFY(f.controller()->bandActive);
    QSignalSpy repaints(&f.page, &UvoGraphicBase::needUpdate);
    f.release(to);
    // The band (a dot at the press point when a table was dragged) is gone
    // from the page and the screen is told so.
    QVERIFY(!f.controller()->bandActive);
    QVERIFY(repaints.count() > 0);
    QCOMPARE(f.page.isModified(), modified);
    if (onTable)
        QCOMPARE(t->anchor, f.pixel(-8, -2) + QPoint(30, 20));
}

void TestControllerGestures::hiddenTangentCatchesNothing()
{
    ControllerFixture f;
    f.setTexts({"y=x", "y=2"});
    auto *line = new UvoTangentLine;
    line->functionIndex = 1;
    line->xText = QStringLiteral("1");
    QCOMPARE(f.page.addTangent(line), 0);
    f.draw();
    UvoPointerPosition on;
    on.pagePos = f.pixel(4, 2);
    on.world = UvoPoint(4, 2);
    QCOMPARE(f.page.hitTangent(on), 0);
    // The function of the tangent is gone: nothing is drawn along y = 2,
    // and nothing there can be clicked, described or selected.
    f.setTexts({"y=x"});
    f.draw();
    QVERIFY(!line->isShown());
    QCOMPARE(f.page.hitTangent(on), -1);
    QCOMPARE(f.page.tangentPointOfInterest(on).type, 0);
    f.click(f.pixel(4, 2));
    QCOMPARE(f.page.selectedTangent, -1);
    QVERIFY(!line->selected);
    f.page.selectAll();
    QVERIFY(!line->selected);
    f.page.setMode(MirlUiInterface::SelectMode);
    f.drag(f.pixel(0, 3), {f.pixel(2, 1)});
    QVERIFY(!line->selected);
}

void TestControllerGestures::hiddenTableCatchesNothing()
{
    ControllerFixture f;
    f.setTexts({"y=x"});
    f.draw();
    const QRect undocked = f.page.plotTarget;
    // A table at the foot of the plot: it takes its height off the plot.
    UvoTableOfValues *t = f.addTable(-8, -9.5);
    f.draw();
    QVERIFY(f.page.plotTarget.bottom() < undocked.bottom());
    const QPoint inside = t->screenRect.center();
    UvoPointerPosition at;
    at.pagePos = inside;
    QCOMPARE(f.page.hitTable(at), 0);

    // Its function index leaves the page's list: the table is hidden, and
    // so cannot be hit, selected or copied, and gives its room back.
    t->functionIndex = 3;
    f.page.SetAllChange(true);
    f.draw();
    QCOMPARE(f.page.plotTarget, undocked);
    QCOMPARE(f.page.hitTable(at), -1);
    f.click(inside);
    QCOMPARE(f.page.selectedTable, -1);
    f.page.selectAll();
    QVERIFY(!t->selected);
    f.drag(inside + QPoint(-200, -200), {inside + QPoint(200, 200)});
    QVERIFY(!t->selected);
}

void TestControllerGestures::markedPointWithConstantMovesOneStep()
{
    ControllerFixture f;
    f.page.constants->constant(0)->value = 2.0;
    UvoMarkedPoint *m = addFreePoint(f.page, 0, 3);
    m->xText = QStringLiteral("a");
    f.draw();
    f.click(f.pixel(2, 3));
    QCOMPARE(f.page.selectedMarkedPoint, 0);
    QTest::keyClick(&f.page, Qt::Key_Right);
    QCOMPARE(m->xText, QStringLiteral("2.1"));
    QCOMPARE(m->yText, QStringLiteral("3"));
    f.draw();
    QCOMPARE(m->point.x, 2.1);
    // A move along y leaves the x text as typed: it still follows the
    // slider.
    f.page.undo();
    QCOMPARE(m->xText, QStringLiteral("a"));
    f.draw();
    f.click(f.pixel(2, 3));
    QTest::keyClick(&f.page, Qt::Key_Up);
    QCOMPARE(m->xText, QStringLiteral("a"));
    QCOMPARE(m->yText, QStringLiteral("3.1"));
}

UVO_TEST_MAIN(TestControllerGestures)
#include "tst_controllergestures.moc"
