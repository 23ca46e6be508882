// Overlays following their functions when the function list is rebuilt,
// and the undo record that takes that back.
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"
#include "document/overlayfunctions.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"

namespace {

// A page with four functions and, on each, a tangent, a marked point and a
// table; an integral between functions 2 and 3, one under function 0 and
// a free marked point.
struct Overlays
{
    // The order of the appends matters, because the tests name overlays by their place in a list.
    // Tangent, marked point and table i sit at place i on function i, the free marked point is at
    // place 4, and in the integrals "between" is at 0 and "under" at 1. The page is given no
    // function texts; the overlays' indices are all the tests need.
    Overlays()
    {
        for (int i = 0; i < 4; ++i) {
            auto *line = new UvoTangentLine;
            line->functionIndex = i;
            page.tangents->append(line);
            auto *point = new UvoMarkedPoint;
            point->functionIndex = i;
            page.markedPoints->append(point);
            auto *table = new UvoTableOfValues;
            table->functionIndex = i;
            page.tables->append(table);
        }
        auto *free = new UvoMarkedPoint;
        page.markedPoints->append(free);
        between = new UvoIntegralFunction;
        between->functionIndex = 2;
        between->secondFunctionIndex = 3;
        page.integrals->append(between);
        under = new UvoIntegralFunction;
        under->functionIndex = 0;
        // -1 stands for no second function.
        under->secondFunctionIndex = -1;
        page.integrals->append(under);
    }

    // The function index of each live object of the list.
    static QVector<int> indices(UvoGraphOverlayList *list)
    {
        QVector<int> out;
        for (UvoGraphOverlay *o : list->items)
            out << o->functionIndex;
        return out;
    }

    UvoGraphWidget page{nullptr, false, true};
    // Both point at objects in the page's integral list, and tests still read them after the
    // integral has left the live items.
    UvoIntegralFunction *between = nullptr;
    UvoIntegralFunction *under = nullptr;
};

} // namespace

// The maps given to followFunctions are indexed by the old function number and hold the new one,
// or -1 for a removed function. With {0, -1, 1, 2}, function 3 becomes 2 and everything on
// function 1 leaves. Overlays that leave move from a list's items to its removed list, from where
// undo brings them back.
class TestOverlayFunctions : public QObject
{
    Q_OBJECT
private slots:
    void overlaysFollowTheirFunction();
    void identityChangesNothing();
    void undoTakesTheListsBack();
    void liveAnnotationsFollowTheirFunction();
    void liveAnnotationsFollowTheirOverlay();
};

void TestOverlayFunctions::overlaysFollowTheirFunction()
{
    Overlays o;
    // Fetched now, because after the call this tangent is no longer among the items.
    UvoGraphOverlay *second = o.page.tangents->items[1];
    o.page.selectedTangent = 2;
    // Function 1 removed, 0 stays, 2 and 3 move down by one.
    QVERIFY(followFunctions(o.page, {0, -1, 1, 2}));
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1, 2}));
    // The free marked point has index -1, which is no place in the map, and keeps it.
    QCOMPARE(Overlays::indices(o.page.markedPoints), QVector<int>({0, 1, 2, -1}));
    QCOMPARE(Overlays::indices(o.page.tables), QVector<int>({0, 1, 2}));
    QCOMPARE(o.between->functionIndex, 1);
    QCOMPARE(o.between->secondFunctionIndex, 2);
    QCOMPARE(o.under->secondFunctionIndex, -1);
    // The removed tangent is kept for undo, not deleted.
    QVERIFY(o.page.tangents->removed.contains(second));
    // The selection is dropped even though the selected tangent stays: its place in the list has
    // changed from 2 to 1.
    QCOMPARE(o.page.selectedTangent, -1);
    QVERIFY(o.page.overlaysChanged);

    // An integral between two functions leaves with either of them.
    QVERIFY(followFunctions(o.page, {0, 1, -1}));
    // The first map turned the integral's functions 2 and 3 into 1 and 2. This second map removes
    // function 2, its second function, and that alone takes it out; the one under function 0
    // stays.
    QCOMPARE(o.page.integrals->items, QVector<UvoGraphOverlay *>({o.under}));
    // An index beyond the map (a damaged document) is left alone.
    o.page.tangents->items[0]->functionIndex = 9;
    followFunctions(o.page, {1, 0});
    QCOMPARE(o.page.tangents->items[0]->functionIndex, 9);
}

void TestOverlayFunctions::identityChangesNothing()
{
    Overlays o;
    o.page.selectedTable = 1;
    // Cleared first, so that the check below shows whether the call itself sets it.
    o.page.overlaysChanged = false;
    QVERIFY(!followFunctions(o.page, {0, 1, 2, 3}));
    QCOMPARE(o.page.selectedTable, 1);
    QVERIFY(!o.page.overlaysChanged);
    QCOMPARE(Overlays::indices(o.page.tables), QVector<int>({0, 1, 2, 3}));
}

void TestOverlayFunctions::undoTakesTheListsBack()
{
    Overlays o;
    const QVector<UvoGraphOverlay *> tangents = o.page.tangents->items;
    const QVector<UvoGraphOverlay *> integrals = o.page.integrals->items;
    // Has to be made before followFunctions, as it keeps the lists and indices to go back to.
    UvoUndoOverlayFunctions record(&o.page);
    // Functions 0 and 2 go, 1 becomes 0 and 3 becomes 1. Both integrals leave: "under" stands on
    // function 0, and "between" loses function 2 although its other function stays.
    followFunctions(o.page, {-1, 0, -1, 1});
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1}));
    QCOMPARE(o.page.integrals->count(), 0);

    record.undo();
    // Compares pointers: the same objects return in their old order. Their indices were changed in
    // place, so the next check is needed to show that those are restored too.
    QCOMPARE(o.page.tangents->items, tangents);
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1, 2, 3}));
    QCOMPARE(Overlays::indices(o.page.markedPoints), QVector<int>({0, 1, 2, 3, -1}));
    QCOMPARE(o.page.integrals->items, integrals);
    QCOMPARE(o.between->secondFunctionIndex, 3);
    QVERIFY(o.page.tangents->removed.isEmpty());

    // The record was made before the change, so the state that redo returns to must have been
    // picked up later. The removed tangents have to go back to the removed list as well.
    record.redo();
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1}));
    QCOMPARE(o.page.tangents->removed.size(), 2);
    QCOMPARE(o.page.integrals->count(), 0);
    record.undo();
    QCOMPARE(Overlays::indices(o.page.tables), QVector<int>({0, 1, 2, 3}));
}

namespace {

// A live annotation showing a point of interest of the page.
UvoAnnotation *liveAnnotation(UvoGraphWidget &page, int type, int fn, int fn2, int id)
{
    // The object is named by text, which holds its type, both functions and its id. For an overlay
    // the id is its place in its list; for a point of a curve it counts the curve's own points.
    UvoPointOfInterest q;
    q.type = type;
    q.fn = qint16(fn);
    q.fn2 = qint16(fn2);
    q.id = qint16(id);
    q.setPosition(1.5, 2.5);
    auto *a = new UvoAnnotation;
    a->objectText = poiToText(q);
    a->objectKind = type;
    // The function is stored a second time beside the text, and both have to be renumbered
    // together.
    a->functionIndex = fn;
    a->hasAnchorObject = true;
    page.annotations->append(a);
    return a;
}

// The function, second function and overlay a live annotation names.
QVector<int> named(const UvoAnnotation *a)
{
    UvoPointOfInterest q;
    if (!poiFromText(q, a->objectText))
        return {};
    // The first three numbers come from the text and the last from the annotation's own field, so
    // a mismatch between the two shows.
    return {q.fn, q.fn2, q.id, a->functionIndex};
}

} // namespace

void TestOverlayFunctions::liveAnnotationsFollowTheirFunction()
{
    Overlays o;
    UvoAnnotationList &list = *o.page.annotations;
    UvoAnnotation *onCurve = liveAnnotation(o.page, UvoPoiType::PointOnFunction, 3, -1, -1);
    UvoAnnotation *maximum = liveAnnotation(o.page, UvoPoiType::LocalMaximum, 2, -1, 0);
    // Its first function stays, but its second one, function 1, is removed, which is enough to
    // make it leave.
    UvoAnnotation *crossing = liveAnnotation(o.page, UvoPoiType::Intersection, 0, 1, 4);
    UvoAnnotation *crossingLater = liveAnnotation(o.page, UvoPoiType::Intersection, 0, 3, 5);
    UvoAnnotation *tangent = liveAnnotation(o.page, UvoPoiType::TangentLine, 3, -1, 3);
    UvoAnnotation *removedTangent = liveAnnotation(o.page, UvoPoiType::TangentLine, 1, -1, 1);
    UvoAnnotation *freePoint = liveAnnotation(o.page, UvoPoiType::MarkedPoint, -1, -1, 4);
    UvoAnnotation *plain = liveAnnotation(o.page, UvoPoiType::PointOnFunction, 1, -1, -1);
    plain->hasAnchorObject = false; // typed by the user: it names nothing live
    const QVector<UvoAnnotation *> before = list.items;

    // Made after the annotations are added, so that they belong to the state undo returns to.
    UvoUndoOverlayFunctions record(&o.page);
    QVERIFY(followFunctions(o.page, {0, -1, 1, 2}));
    QCOMPARE(named(onCurve), QVector<int>({2, -1, -1, 2}));
    QCOMPARE(named(maximum), QVector<int>({1, -1, 0, 1})); // its id counts the function's own points
    // Only the second function moves, from 3 to 2. The id 5 counts crossings and stays.
    QCOMPARE(named(crossingLater), QVector<int>({0, 2, 5, 0}));
    QCOMPARE(named(tangent), QVector<int>({2, -1, 2, 2})); // tangent 1 left before it
    // It has no function to follow, yet its id drops from 4 to 3, because the marked point on
    // function 1 left the list before it.
    QCOMPARE(named(freePoint), QVector<int>({-1, -1, 3, -1}));
    QCOMPARE(named(plain), QVector<int>({1, -1, -1, 1}));
    // Those of the removed function leave with it, kept for undo.
    QVERIFY(!list.items.contains(crossing) && list.removed.contains(crossing));
    QVERIFY(!list.items.contains(removedTangent) && list.removed.contains(removedTangent));
    // Eight were added and two left.
    QCOMPARE(list.count(), 6);

    record.undo();
    // The two annotations that left are back at their old places, not appended at the end.
    QCOMPARE(list.items, before);
    QVERIFY(list.removed.isEmpty());
    QCOMPARE(named(onCurve), QVector<int>({3, -1, -1, 3}));
    QCOMPARE(named(tangent), QVector<int>({3, -1, 3, 3}));
    QCOMPARE(named(crossing), QVector<int>({0, 1, 4, 0}));
    record.redo();
    QCOMPARE(named(onCurve), QVector<int>({2, -1, -1, 2}));
    QCOMPARE(list.count(), 6);
}

void TestOverlayFunctions::liveAnnotationsFollowTheirOverlay()
{
    Overlays o;
    UvoAnnotationList &list = *o.page.annotations;
    UvoAnnotation *tangent = liveAnnotation(o.page, UvoPoiType::TangentLine, 3, -1, 3);
    UvoAnnotation *deletedTangent = liveAnnotation(o.page, UvoPoiType::TangentLine, 1, -1, 1);
    UvoAnnotation *integral = liveAnnotation(o.page, UvoPoiType::Integral, 0, -1, 1);
    UvoAnnotation *freePoint = liveAnnotation(o.page, UvoPoiType::MarkedPoint, -1, -1, 4);
    // Their ids count points of the curves, not overlays.
    UvoAnnotation *crossing = liveAnnotation(o.page, UvoPoiType::Intersection, 0, 3, 3);
    UvoAnnotation *maximum = liveAnnotation(o.page, UvoPoiType::LocalMaximum, 2, -1, 1);

    // The places before the edit are compared with those after it. Nothing has moved at the first
    // call, which must report no change, so the same snapshot serves for the second.
    const UvoOverlayPlaces before = overlayPlaces(o.page);
    QVERIFY(!followOverlays(o.page, before));
    // Tangent 1 and marked point 0 deleted; integral 0 moved behind integral 1.
    o.page.tangents->takeOutAt(1);
    o.page.markedPoints->takeOutAt(0);
    // The integral under function 0 goes from place 1 to place 0, so its annotation must follow a
    // move as well as a removal.
    o.page.integrals->items.move(0, 1);
    QVERIFY(followOverlays(o.page, before));
    // Only the id changes, from 3 to 2; the functions themselves were not touched.
    QCOMPARE(named(tangent), QVector<int>({3, -1, 2, 3}));
    QCOMPARE(named(integral), QVector<int>({0, -1, 0, 0}));
    QCOMPARE(named(freePoint), QVector<int>({-1, -1, 3, -1}));
    // Its id 3 is also the old place of a tangent that moved to 2, and the maximum's id 1 that of
    // the deleted tangent. Going by the id without the type would renumber the one and remove the
    // other.
    QCOMPARE(named(crossing), QVector<int>({0, 3, 3, 0}));
    QCOMPARE(named(maximum), QVector<int>({2, -1, 1, 2}));
    QVERIFY(!list.items.contains(deletedTangent) && list.removed.contains(deletedTangent));
    QCOMPARE(list.count(), 5);
}

UVO_TEST_MAIN(TestOverlayFunctions)
#include "tst_overlayfunctions.moc"
