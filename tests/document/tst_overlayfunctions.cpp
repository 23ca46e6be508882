// Overlays following their functions when the function list is rebuilt,
// and the undo record that takes that back.
#include "common/uvotest.h"
#include "document/overlayfunctions.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"

namespace {

// A page with four functions and, on each, a tangent, a marked point and a
// table; an integral between functions 2 and 3, one under function 0 and
// a free marked point.
struct Overlays
{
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

    UvoGraphWidget page;
    UvoIntegralFunction *between = nullptr;
    UvoIntegralFunction *under = nullptr;
};

} // namespace

class TestOverlayFunctions : public QObject
{
    Q_OBJECT
private slots:
    void overlaysFollowTheirFunction();
    void identityChangesNothing();
    void undoTakesTheListsBack();
};

void TestOverlayFunctions::overlaysFollowTheirFunction()
{
    Overlays o;
    UvoGraphOverlay *second = o.page.tangents->items[1];
    o.page.selectedTangent = 2;
    // Function 1 removed, 0 stays, 2 and 3 move down by one.
    QVERIFY(followFunctions(o.page, {0, -1, 1, 2}));
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1, 2}));
    QCOMPARE(Overlays::indices(o.page.markedPoints), QVector<int>({0, 1, 2, -1}));
    QCOMPARE(Overlays::indices(o.page.tables), QVector<int>({0, 1, 2}));
    QCOMPARE(o.between->functionIndex, 1);
    QCOMPARE(o.between->secondFunctionIndex, 2);
    QCOMPARE(o.under->secondFunctionIndex, -1);
    // The removed tangent is kept for undo, not deleted.
    QVERIFY(o.page.tangents->removed.contains(second));
    QCOMPARE(o.page.selectedTangent, -1);
    QVERIFY(o.page.overlaysChanged);

    // An integral between two functions leaves with either of them.
    QVERIFY(followFunctions(o.page, {0, 1, -1}));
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
    UvoUndoOverlayFunctions record(&o.page);
    followFunctions(o.page, {-1, 0, -1, 1});
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1}));
    QCOMPARE(o.page.integrals->count(), 0);

    record.undo();
    QCOMPARE(o.page.tangents->items, tangents);
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1, 2, 3}));
    QCOMPARE(Overlays::indices(o.page.markedPoints), QVector<int>({0, 1, 2, 3, -1}));
    QCOMPARE(o.page.integrals->items, integrals);
    QCOMPARE(o.between->secondFunctionIndex, 3);
    QVERIFY(o.page.tangents->removed.isEmpty());

    record.redo();
    QCOMPARE(Overlays::indices(o.page.tangents), QVector<int>({0, 1}));
    QCOMPARE(o.page.tangents->removed.size(), 2);
    QCOMPARE(o.page.integrals->count(), 0);
    record.undo();
    QCOMPARE(Overlays::indices(o.page.tables), QVector<int>({0, 1, 2, 3}));
}

UVO_TEST_MAIN(TestOverlayFunctions)
#include "tst_overlayfunctions.moc"
