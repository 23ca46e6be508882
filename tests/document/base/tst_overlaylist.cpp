// The overlay base and the owning lists: hit order, selection, deletion
// with undo (each overlay returns to its own index), creation records and
// ownership.
#include "common/uvotest.h"

#include <QString>

#include "document/base/uvographoverlaylist.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"

namespace {

// Shared by the whole program and raised by each BoxOverlay destructor. A test that checks it must
// zero it first, because overlays freed by earlier tests have already been counted.
int destroyedCount = 0;

// An overlay that covers a rectangle of page pixels.
class BoxOverlay : public UvoGraphOverlay
{
public:
    // Without a rectangle the box is a null QRect, which contains no point, so such an overlay
    // can't be hit.
    explicit BoxOverlay(QString name, QRect box = QRect()) : name(std::move(name)), box(box) {}
    ~BoxOverlay() override { ++destroyedCount; }
    void draw(QPainter *, UvoPlane5 *, UvoConstantSet *, double, bool preview, bool) override
    {
        // One number records both kinds of drawing: a value of 201 would mean two previews and one
        // final drawing.
        drawn += preview ? 100 : 1;
    }
    void recalculate(UvoOverlayPage *, UvoConstantSet *) override { valid = true; }
    // Deliberately blind to the valid flag: a hidden box still answers yes here, so skipping
    // hidden overlays has to come from the list.
    bool hitTest(UvoPointerPosition *p, UvoPlane5 *) override { return box.contains(p->pagePos); }
    // Stores the answer in the selected flag and returns it. Only the top left corner counts, so a
    // box that merely overlaps the rectangle stays unselected.
    bool selectInRect(QRect r) override { return selected = r.contains(box.topLeft()); }
    void dragTo(UvoPointerPosition, UvoPointerPosition to, double) override { box.moveTopLeft(to.pagePos); }
    // Adds up the horizontal distance only, so a call that reaches the wrong overlay or arrives
    // twice shows in the total.
    void moveBy(double dx, double, double) override { moved += dx; }
    bool usesConstant(QString n) override { return n == name; }

    QString name;
    QRect box;
    int drawn = 0;
    double moved = 0;
};

// A concrete list as the overlay library makes them: it owns its objects.
class BoxList : public UvoGraphOverlayList
{
public:
    // The list frees its overlays here, both those still in items and those that a deletion moved
    // to removed. Pointers returned by box() are therefore dead once the list goes out of scope.
    ~BoxList() override { deleteAll(); }
    // Joins the names in index order, so a single string compare checks which overlays are present
    // and where they stand. Overlays in removed don't appear. The cast holds because these tests
    // append nothing but BoxOverlay objects.
    QString names() const
    {
        QString s;
        for (auto *o : items)
            s += static_cast<BoxOverlay *>(o)->name;
        return s;
    }
};

// A box as the last recalculation left it: shown.
BoxOverlay *box(BoxList &list, const char *name, QRect r = QRect(0, 0, 10, 10))
{
    auto *o = new BoxOverlay(QString::fromLatin1(name), r);
    // The constructor leaves valid false, and an invalid overlay is skipped by hit testing and
    // selection, so the flag is set by hand instead of running a recalculation.
    o->valid = true;
    list.append(o);
    return o;
}

// Undoes or redoes one group. Records are taken and run one after another until the stack returns
// null, all between the matching begin and end calls.
void step(UvoUndoStack &s, bool undo)
{
    if (undo) {
        s.beginUndo();
        while (UvoUndoRec *r = s.takeUndo())
            r->undo();
        s.endUndo();
    } else {
        s.beginRedo();
        while (UvoUndoRec *r = s.takeRedo())
            r->redo();
        s.endRedo();
    }
}

} // namespace

// Each test builds its own overlays or list, so the tests don't depend on their order. Q_OBJECT
// stands in a source file here, which is why the generated moc file is included at the end.
class TstOverlayList : public QObject
{
    Q_OBJECT

private slots:
    void newOverlayIsDetached()
    {
        BoxOverlay o("A");
        QCOMPARE(o.functionIndex, -1);
        QVERIFY(!o.valid && !o.selected && !o.isAttached());
        // Not the same as a default QRect: that has width 0, this one width -1, and the comparison
        // tells them apart.
        QCOMPARE(o.screenRect, QRect(0, 0, -1, -1));
        o.functionIndex = 2;
        o.selected = true;
        QVERIFY(o.isAttached());
        o.markValid();
        QVERIFY(o.valid);
        QCOMPARE(o.constrainPoint(UvoPoint(1, 2)), UvoPoint(1, 2));
        o.reset();
        QVERIFY(!o.valid && !o.selected && !o.isAttached());
    }

    void emptyList()
    {
        BoxList list;
        UvoUndoStack s;
        UvoPointerPosition p;
        QCOMPARE(list.hitTest(&p, nullptr), -1);
        s.beginGroup();
        // False here because the list is empty. With an overlay present but unselected the answer
        // is true, so the result doesn't tell whether anything was deleted.
        QVERIFY(!list.deleteSelected(&s));
        s.endGroup();
        QCOMPARE(s.canUndo(), 0);
        QVERIFY(!list.usesConstant(QString()));
        list.drawAll(nullptr, nullptr, nullptr, 1.0, false);
        list.recalculateAll(nullptr, nullptr);
    }

    void topmostOverlayIsHit()
    {
        BoxList list;
        box(list, "A", QRect(0, 0, 20, 20));
        box(list, "B", QRect(10, 10, 20, 20));
        UvoPointerPosition p;
        // A covers pixels 0 to 19 and B 10 to 29 in both directions, so 15 lies in both and the
        // later index wins, while 5 lies in A alone.
        p.pagePos = QPoint(15, 15);
        QCOMPARE(list.hitTest(&p, nullptr), 1);
        p.pagePos = QPoint(5, 5);
        QCOMPARE(list.hitTest(&p, nullptr), 0);
        p.pagePos = QPoint(50, 50);
        QCOMPARE(list.hitTest(&p, nullptr), -1);
    }

    void hiddenOverlayIsNeitherHitNorSelected()
    {
        BoxList list;
        BoxOverlay *under = box(list, "A", QRect(0, 0, 20, 20));
        BoxOverlay *hidden = box(list, "B", QRect(0, 0, 20, 20));
        hidden->valid = false;
        // Selected beforehand, so selectAll must actively clear the flag of a hidden overlay, not
        // just pass it by.
        hidden->selected = true;
        UvoPointerPosition p;
        p.pagePos = QPoint(5, 5);
        // The hidden box lies on top, yet the click reaches the one below.
        QCOMPARE(list.hitTest(&p, nullptr), 0);
        list.selectAll();
        QVERIFY(under->selected);
        QVERIFY(!hidden->selected);
        hidden->selected = true;
        // The rectangle holds the corner of both boxes, so asking the hidden one would select it.
        list.selectInRect(QRect(-5, -5, 50, 50));
        QVERIFY(under->selected);
        QVERIFY(!hidden->selected);
        hidden->valid = true;
        QCOMPARE(list.hitTest(&p, nullptr), 1);
    }

    void indexOperationsIgnoreOutOfRange()
    {
        BoxList list;
        BoxOverlay *a = box(list, "A");
        list.moveItem(-1, 3, 0, 0);
        // With one overlay, index 1 is the first past the end. Of the three calls only the one for
        // index 0 may count, which leaves 3 and not 6 or 9.
        list.moveItem(1, 3, 0, 0);
        list.moveItem(0, 3, 0, 0);
        QCOMPARE(a->moved, 3.0);
        UvoPointerPosition to;
        to.pagePos = QPoint(7, 8);
        list.dragItem(5, {}, to, 1.0);
        list.dragItem(0, {}, to, 1.0);
        QCOMPARE(a->box.topLeft(), QPoint(7, 8));
        list.setSelected(-1, true);
        QVERIFY(!a->selected);
        list.selectAll();
        QVERIFY(a->selected);
        list.deselectAll();
        QVERIFY(!a->selected);
        list.set(3, nullptr);
        QCOMPARE(list.at(0), a);
        list.drawAll(nullptr, nullptr, nullptr, 1.0, false);
        QCOMPARE(a->drawn, 1);  // drawn with preview false
        QVERIFY(list.usesConstant(QStringLiteral("A")));
    }

    void unselectedOverlaysAreNotDeleted()
    {
        BoxList list;
        box(list, "A");
        UvoUndoStack s;
        s.beginGroup();
        // True although nothing is selected, and the group that stays empty adds no undo step.
        QVERIFY(list.deleteSelected(&s));
        s.endGroup();
        QCOMPARE(list.count(), 1);
        QCOMPARE(s.canUndo(), 0);
    }

    // Deleting B and D and undoing returns each to its own place, so that
    // drawing order and the indices others hold stay right.
    void undoDeletionRestoresOrder()
    {
        BoxList list;
        box(list, "A");
        BoxOverlay *b = box(list, "B");
        box(list, "C");
        BoxOverlay *d = box(list, "D");
        b->selected = d->selected = true;
        UvoUndoStack s;
        s.beginGroup();
        QVERIFY(list.deleteSelected(&s));
        s.endGroup();
        QCOMPARE(list.names(), QStringLiteral("AC"));
        QCOMPARE(list.removed, QVector<UvoGraphOverlay *>({b, d}));
        QVERIFY(b->selected);  // keeps its flag

        // D had index 3, which exists only when B is back at index 1 and the list holds three
        // overlays again.
        step(s, true);
        QCOMPARE(list.names(), QStringLiteral("ABCD"));
        QVERIFY(list.removed.isEmpty());
        step(s, false);
        QCOMPARE(list.names(), QStringLiteral("AC"));
        QCOMPARE(list.removed, QVector<UvoGraphOverlay *>({b, d}));
        // A second undo after the redo shows that the redo left the stored places intact.
        step(s, true);
        QCOMPARE(list.names(), QStringLiteral("ABCD"));
    }

    void creationRecordTakesOutAndPutsBack()
    {
        BoxList list;
        box(list, "A");
        BoxOverlay *b = box(list, "B");
        box(list, "C");
        // The record is made when B is already in the list, so undo comes first and redo second.
        UvoUndoCreate<UvoGraphOverlay, BoxList> record(&list, b);
        record.undo();
        QCOMPARE(list.names(), QStringLiteral("AC"));
        record.redo();
        QCOMPARE(list.names(), QStringLiteral("ABC"));
        QString text;
        record.describe(text);
        QVERIFY(text.startsWith(QStringLiteral("UndoCreate ")));
        // Without a list the record does nothing on undo, and the other list keeps its three
        // overlays.
        UvoUndoCreate<UvoGraphOverlay, BoxList> empty(nullptr, b);
        empty.undo();
        QCOMPARE(list.count(), 3);
    }

    void strangersAreLeftAlone()
    {
        BoxList list;
        box(list, "A");
        // Lives on the stack, so a list that took it in would later delete an object it must not
        // free.
        BoxOverlay stranger("X");
        list.takeOut(&stranger);
        list.putBack(&stranger);
        QCOMPARE(list.names(), QStringLiteral("A"));
        QVERIFY(list.removed.isEmpty());
    }

    void listDeletesEachOverlayOnce()
    {
        destroyedCount = 0;
        {
            BoxList list;
            box(list, "A")->selected = true;
            box(list, "B");
            list.deleteSelected(nullptr);  // no stack: removed all the same
            QCOMPARE(list.removed.size(), 1);
        }
        // A was freed from removed and B from items. A count of 1 would mean that one of the two
        // places is forgotten.
        QCOMPARE(destroyedCount, 2);
    }
};

UVO_TEST_MAIN(TstOverlayList)
#include "tst_overlaylist.moc"
