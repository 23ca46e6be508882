// The page's thin operations: events handed to the controller, overlays
// added, hit and deleted, zoom passed on, and new preferences applied.
#include "common/uvotest.h"
#include "annotations/uvoannotationlist.h"
#include "document/mirluiinterface.h"
#include "document/pagewidgetfixture.h"
#include "document/base/uvoundostack.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotangentline.h"

#include <QSignalSpy>

// Exercises a graph page directly through its methods and public fields, without a document around
// it. Each slot builds its own page, so the tests share no state and can run in any order. Most of
// them set function texts, draw once to bring the page up to date, act on it, and then read its
// change flags, options or signal counts. Where a flag is checked, the draw or an explicit reset
// has to come first, or the flag could be left over from the setup.
class TestGraphWidgetPage : public QObject
{
    Q_OBJECT
private slots:
    void doubleClickSwitchesToSelect();
    void zoomReachesController();
    void overlaysAddedByFunctionIndex();
    void hitsAndDeletion();
    void preferencesReachEveryPage();
    void usedConstants();
    void selectAllSelectsEveryObject();
};

void TestGraphWidgetPage::doubleClickSwitchesToSelect()
{
    PageWidgetFixture f;
    QSignalSpy spy(&f.page, &UvoGraphWidget::changeToSelectMode);
    QTest::mouseDClick(&f.page, Qt::RightButton, {}, QPoint(10, 10));
    // The spy counts over its whole life, so the right button goes first: 0 after it and 1 after
    // the left one shows that only the left double click emits.
    QCOMPARE(spy.count(), 0);
    QTest::mouseDClick(&f.page, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(spy.count(), 1);
    // A page without an undo stack ignores it.
    UvoGraphWidget plain(nullptr, false, false, 1.0);
    QSignalSpy none(&plain, &UvoGraphWidget::changeToSelectMode);
    QTest::mouseDClick(&plain, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(none.count(), 0);
    // A right click that edits nothing leaves the page unmodified.
    QTest::mouseClick(&f.page, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!f.page.isModified());
}

void TestGraphWidgetPage::zoomReachesController()
{
    UvoGraphWidget page(nullptr, true, false, 2.0);
    // The zoom given to the constructor must already have reached the controller, before any call
    // of setZoom.
    QCOMPARE(page.controller->zoom, 2.0);
    QCOMPARE(page.mode, 0);
    page.setZoom(3.0);
    QCOMPARE(page.zoom, 3.0);
    QCOMPARE(page.controller->zoom, 3.0);
}

void TestGraphWidgetPage::overlaysAddedByFunctionIndex()
{
    PageWidgetFixture f;
    f.setTexts({"y=x^2"});
    // Drawing leaves overlaysChanged and contentChanged false, so the checks below see only what
    // addIntegral sets.
    f.drawImage();
    QVERIFY(!f.page.overlaysChanged);
    auto *outside = new UvoIntegralFunction(f.page.options.integralOptions);
    // The page has one function, at index 0, so 1 is the first index out of range. The refusal is
    // -1, changes no flag and leaves the object with the caller, which therefore deletes it. The
    // accepted overlays below are not deleted here.
    outside->functionIndex = 1;
    QCOMPARE(f.page.addIntegral(outside), -1);
    QVERIFY(!f.page.overlaysChanged && !f.page.contentChanged);
    delete outside;

    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = 0;
    QCOMPARE(f.page.addIntegral(integral), 0);
    // The test sets only secondFunctionIndex; the flag has to be true once the integral is added.
    // Index 0 is valid here, so an integral may name the same function twice.
    QVERIFY(integral->hasSecondFunction);
    QVERIFY(f.page.overlaysChanged);
    QVERIFY(!f.page.contentChanged);

    auto *line = new UvoTangentLine(f.page.options.derivativeOptions);
    line->functionIndex = 3;
    QCOMPARE(f.page.addTangent(line), -1);
    // The refused line is used again, so a refusal must neither delete it nor keep it in the list:
    // the second call returns index 0, not 1.
    line->functionIndex = 0;
    QCOMPARE(f.page.addTangent(line), 0);
}

void TestGraphWidgetPage::hitsAndDeletion()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    auto *point = new UvoMarkedPoint(f.page.options.markedPointOptions);
    // The position is typed as text, so the point is added before the draw and hits are tested
    // after it.
    point->xText = "3";
    point->yText = "-2";
    f.page.addMarkedPoint(point);
    f.drawImage();
    UvoPointerPosition p;
    // Both members must describe the same place, one in page pixels and one in plane coordinates.
    p.pagePos = f.screen(3, -2);
    p.world = UvoPoint(3, -2);
    QCOMPARE(f.page.hitMarkedPoint(p), 0);
    // The hit test does more than return an index: it also leaves that index in
    // selectedMarkedPoint, which the deletion below must reset.
    QCOMPARE(f.page.selectedMarkedPoint, 0);
    const UvoPointOfInterest q = f.page.markedPointPointOfInterest(p);
    QCOMPARE(q.type, int(UvoPoiType::MarkedPoint));
    QCOMPARE(q.id, qint16(0));
    QVERIFY(std::abs(q.px - 3) < 1e-9 && std::abs(q.py + 2) < 1e-9);
    QCOMPARE(f.page.hitTangent(p), -1);
    QCOMPARE(f.page.tangentPointOfInterest(p).fn, qint16(-1));

    // The test marks the point itself through this flag, which is what deleteSelectedOverlays goes
    // by. The deletion is wrapped in an undo group.
    point->selected = true;
    f.page.undoStack->beginGroup();
    QVERIFY(f.page.deleteSelectedOverlays(f.page.undoStack));
    f.page.undoStack->endGroup();
    QCOMPARE(f.page.markedPoints->items.size(), 0);
    // The list is now empty, so an index left at 0 would point past its end. With nothing
    // selected, the second call returns false.
    QCOMPARE(f.page.selectedMarkedPoint, -1);
    QVERIFY(!f.page.deleteSelectedOverlays(f.page.undoStack));
}

void TestGraphWidgetPage::preferencesReachEveryPage()
{
    PageWidgetFixture f;
    f.setTexts({"y=1/x"});
    f.drawImage();
    // The teacher turned off this curve's vertical asymptotes and chose
    // this page's own arrows, origin mark and broken scales.
    UvoOptionFunction4 &own = f.page.functions[0].options;
    own.vAsym = false;
    own.hAsym = false;
    own.showFunctionArrows = true;
    // Like own, this is a reference, so the checks after applyPreferences read the live options.
    // Rebuilding the function list in between, for instance with setTexts, could leave own
    // dangling.
    UvoOptionGraph4 &page = f.page.options;
    page.FROnly = true;
    page.functionOptions[3].vAsym = false;
    page.planeOptions.ShowOriginStyle = 1;
    page.planeOptions.x.ShowNegativeArrow = true;
    page.planeOptions.y.ShowPositiveArrow = true;
    page.planeOptions.y.AllowBreakScale = true;
    page.planeOptions.y.BreakType = 1;
    // Clears the flags the setup raised, so that finding all four set at the end proves
    // applyPreferences set them.
    f.page.SetAllChange(false);

    // A copy: edits to o reach the page only through applyPreferences. Negating the page's own
    // value, as for FRAgree, guarantees a difference whatever the default is.
    UvoOptionGraph4 o = page;
    // preferences
    o.FRAgree = !page.FRAgree;
    o.FRDivisions = 321;
    o.JoinDomainJumps = false;
    o.findExactValues = !page.findExactValues;
    // Entry 0 must reach the existing curve as well as the page's options: 8 and 7 are later read
    // from own.
    o.functionOptions[0].endCircleSize = 8;
    o.functionOptions[0].pointDiscontinuitySize = 7;
    o.functionOptions[3].vectorArrowSize = 13;
    o.planeOptions.KeyZoomRatio = 1.75;
    o.planeOptions.x.ExpandScaleForArrows = false;
    o.planeOptions.y.LargeGrid = !page.planeOptions.y.LargeGrid;
    o.planeOptions.x.ArrowSize = 17;
    // each page's and curve's own choices
    o.FROnly = false;
    // These fields sit in the same structures as the preferences above, so copying o over the page
    // whole would pass the first group of checks and fail the second.
    o.functionOptions[0].vAsym = true;
    o.functionOptions[0].hAsym = true;
    o.functionOptions[0].showFunctionArrows = false;
    o.functionOptions[3].vAsym = true;
    o.planeOptions.ShowOriginStyle = 4;
    o.planeOptions.x.ShowNegativeArrow = false;
    o.planeOptions.y.ShowPositiveArrow = false;
    o.planeOptions.y.AllowBreakScale = false;
    o.planeOptions.y.BreakType = 4;
    o.planeOptions.x.Max = "99";
    f.page.applyPreferences(o);

    QCOMPARE(page.FRAgree, o.FRAgree);
    QCOMPARE(page.FRDivisions, 321);
    QVERIFY(!page.JoinDomainJumps);
    QCOMPARE(page.findExactValues, o.findExactValues);
    QCOMPARE(page.functionOptions[0].endCircleSize, 8);
    QCOMPARE(page.functionOptions[3].vectorArrowSize, 13);
    QCOMPARE(own.endCircleSize, 8);
    QCOMPARE(own.pointDiscontinuitySize, 7);
    QCOMPARE(page.planeOptions.KeyZoomRatio, 1.75);
    QVERIFY(!page.planeOptions.x.ExpandScaleForArrows);
    QCOMPARE(page.planeOptions.y.LargeGrid, o.planeOptions.y.LargeGrid);
    QCOMPARE(page.planeOptions.x.ArrowSize, 17);

    QVERIFY(page.FROnly);
    QVERIFY(!own.vAsym && !own.hAsym && own.showFunctionArrows);
    QVERIFY(!page.functionOptions[3].vAsym);
    QCOMPARE(page.planeOptions.ShowOriginStyle, 1);
    QVERIFY(page.planeOptions.x.ShowNegativeArrow);
    QVERIFY(page.planeOptions.y.ShowPositiveArrow);
    QVERIFY(page.planeOptions.y.AllowBreakScale);
    QCOMPARE(page.planeOptions.y.BreakType, 1);
    // The view's limit stays at the fixture's 10 although o carried 99.
    QCOMPARE(page.planeOptions.x.Max, QStringLiteral("10"));
    // The next draw shows them.
    QVERIFY(f.page.contentChanged && f.page.viewChanged && f.page.overlaysChanged && f.page.dataChanged);
    QVERIFY(f.page.recalculate());
}

void TestGraphWidgetPage::usedConstants()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    auto *point = new UvoMarkedPoint(f.page.options.markedPointOptions);
    // Constants are looked up by letter order: a is 0, b is 1 and c is 2.
    point->xText = "b";
    point->yText = "1";
    f.page.addMarkedPoint(point);
    // Both spies exist before the first draw, so they count the signals of both draws.
    QSignalSpy shown(&f.page, &UvoGraphWidget::showConstants);
    QSignalSpy hidden(&f.page, &UvoGraphWidget::hideConstants);
    f.drawImage();
    // A marked point's use of b does not count.
    QVERIFY(!f.page.constants->constant(1)->used);
    // With no constant counted as used, the first draw asks once for the constants to be hidden.
    QCOMPARE(hidden.count(), 1);
    auto *line = new UvoTangentLine(f.page.options.derivativeOptions);
    line->functionIndex = 0;
    // Unlike a marked point, a tangent's use of a constant counts. The line refers to its function
    // by index, so it stays attached to function 0 when the text changes to y=a*x.
    line->xText = "c";
    f.page.addTangent(line);
    f.setTexts({"y=a*x"});
    f.drawImage();
    QVERIFY(f.page.constants->constant(0)->used);
    QVERIFY(f.page.constants->constant(2)->used);
    QVERIFY(!f.page.constants->constant(1)->used);
    // One signal in all, although both a and c came into use.
    QCOMPARE(shown.count(), 1);
}

void TestGraphWidgetPage::selectAllSelectsEveryObject()
{
    UvoGraphWidget page(nullptr, true, true, 1.0);
    auto *point = new UvoMarkedPoint(page.options.markedPointOptions);
    point->xText = QStringLiteral("0");
    point->yText = QStringLiteral("0");
    page.addMarkedPoint(point);
    // This test never draws, so the point's texts are evaluated by a direct call before the
    // selection.
    point->recalculate(&page, page.constants);
    auto *note = new UvoAnnotation;
    page.annotations->append(note);
    page.selectAll();
    QVERIFY(point->selected);
    QVERIFY(note->selected);
}

UVO_TEST_MAIN(TestGraphWidgetPage)
#include "tst_graphwidgetpage.moc"
