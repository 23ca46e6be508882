// The annotation list: selection, deletion with undo, copying, hit testing
// and its records.
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"
#include "document/base/uvoundostack.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"

#include <QImage>
#include <QPainter>
#include <QSettings>

namespace {

// Setting boxRect by hand gives the box a size of 40 by 30 without drawing it first, which is what
// the hit and rectangle tests need. Both corners follow from x and y.
UvoAnnotation *boxAt(double x, double y, const QString &text = QStringLiteral("box"))
{
    auto *a = new UvoAnnotation;
    a->text = text;
    a->position = UvoPoint(x, y);
    a->boxRect = QRectF(x, y, 40, 30);
    return a;
}

// Only the page position is filled in; the other members keep their defaults.
UvoPointerPosition at(int x, int y)
{
    UvoPointerPosition p;
    p.pagePos = QPoint(x, y);
    return p;
}

// Takes records until the stack returns null, so all records of the group are undone, not just
// one. The loop has to stay between beginUndo and endUndo.
void undoLast(UvoUndoStack &stack)
{
    stack.beginUndo();
    while (UvoUndoRec *r = stack.takeUndo())
        r->undo();
    stack.endUndo();
}

void redoNext(UvoUndoStack &stack)
{
    stack.beginRedo();
    while (UvoUndoRec *r = stack.takeRedo())
        r->redo();
    stack.endRedo();
}

// Lists the live items in order, so one comparison checks both membership and sequence.
// Annotations in removed don't appear.
QStringList texts(const UvoAnnotationList &list)
{
    QStringList out;
    for (const UvoAnnotation *a : list.items)
        out << a->text;
    return out;
}

} // namespace

// The tests build their lists in memory and share only documentFileVersion, which init() sets
// again before each test function.
class TestAnnotationList : public QObject
{
    Q_OBJECT
private slots:
    void init() { documentFileVersion = 5; }
    void appendShowsMark();
    void deleteAdjacentAndUndo();
    void deleteNothing();
    void hitTestTopmost();
    void selection();
    void moveAnnotation();
    void copyFromCopiesRemoved();
    void drawSkipsRemoved();
    void recordRoundTrip();
    void recordWrongTagOrVersion();
    void recordStopsAtUnreadable();
    void recordHugeCount();
};

void TestAnnotationList::appendShowsMark()
{
    UvoAnnotationList list;
    auto *anchored = new UvoAnnotation;
    anchored->hasAnchorObject = true;
    anchored->attached = true;
    auto *plain = new UvoAnnotation;
    plain->hasAnchorObject = true;
    // The two annotations differ only in attached before the call. As append() also leaves the
    // second one attached, the mark must depend on the state the annotation arrived with, not on
    // the one append() gives it.
    QCOMPARE(list.append(anchored), 0);
    QCOMPARE(list.append(plain), 1);
    QVERIFY(anchored->showAnchorMark);
    QVERIFY(!plain->showAnchorMark);
    QVERIFY(plain->shown && plain->attached);
}

void TestAnnotationList::deleteAdjacentAndUndo()
{
    UvoAnnotationList list;
    for (const char *t : {"a", "b", "c", "d"})
        list.append(boxAt(0, 0, QString::fromLatin1(t)));
    // Neighbours are the awkward case: once "b" is taken out, "c" moves from index 2 to 1, so
    // deletion has to allow for the shift and undo has to restore both places.
    list.setSelected(1, true);
    list.setSelected(2, true);
    UvoUndoStack stack;
    stack.beginGroup();
    QVERIFY(list.deleteSelected(&stack));
    stack.endGroup();
    QCOMPARE(texts(list), QStringList({"a", "d"}));
    // Deleted annotations are kept in removed so that undo can bring back the same objects; after
    // the undo that list must be empty again.
    QCOMPARE(list.removed.size(), 2);
    undoLast(stack);
    QCOMPARE(texts(list), QStringList({"a", "b", "c", "d"}));
    QVERIFY(list.removed.isEmpty());
    redoNext(stack);
    QCOMPARE(texts(list), QStringList({"a", "d"}));
}

void TestAnnotationList::deleteNothing()
{
    UvoAnnotationList empty;
    // Without a stack the call must still work, and an empty list reports that nothing was
    // deleted.
    QVERIFY(!empty.deleteSelected(nullptr));
    UvoAnnotationList list;
    list.append(boxAt(0, 0));
    UvoUndoStack stack;
    stack.beginGroup();
    QVERIFY(!list.deleteSelected(&stack));
    stack.endGroup();
    QCOMPARE(list.items.size(), 1);
    // A deletion that finds no selection must leave no record, or the user would get an undo step
    // that does nothing.
    QCOMPARE(stack.undoRecords.size(), 0);
    // Editing an index outside the list opens no dialog and reports no edit.
    UvoOptionsAnnotation defaults;
    QVERIFY(!list.edit(1, &defaults));
    QVERIFY(!list.edit(-1, &defaults));
}

void TestAnnotationList::hitTestTopmost()
{
    UvoAnnotationList list;
    list.append(boxAt(10, 10, QStringLiteral("under")));
    list.append(boxAt(30, 20, QStringLiteral("over")));
    // The point 35, 25 lies in both boxes, which span 10 to 50 by 10 to 40 and 30 to 70 by 20 to
    // 50; the one appended later wins. The point 12, 12 lies only in the first.
    QCOMPARE(list.hitTest(at(35, 25)), 1);
    QCOMPARE(list.hitTest(at(12, 12)), 0);
    QCOMPARE(list.hitTest(at(300, 300)), -1);
}

void TestAnnotationList::selection()
{
    UvoAnnotationList list;
    list.append(boxAt(10, 10));
    list.append(boxAt(100, 10));
    // With two items the valid indexes are 0 and 1, so both calls fall just outside and must be
    // ignored.
    list.setSelected(-1, true);
    list.setSelected(2, true);
    list.selectAll();
    QVERIFY(list.items.at(0)->selected && list.items.at(1)->selected);
    // Contains the first box whole and the second only in part.
    list.selectInRect(QRect(0, 0, 120, 60));
    // The second box spans x from 100 to 140 and is cut at 120. It was selected before, so the
    // rectangle replaces the old selection instead of adding to it.
    QVERIFY(list.items.at(0)->selected);
    QVERIFY(!list.items.at(1)->selected);
    list.deselectAll();
    QVERIFY(!list.items.at(0)->selected);
    // A live label hidden while its point is not shown is left out of
    // Select All, so Delete after it keeps the label.
    list.items.at(1)->hidden = true;
    list.selectAll();
    QVERIFY(list.items.at(0)->selected);
    QVERIFY(!list.items.at(1)->selected);
    UvoUndoStack stack;
    // Only the first label was selected, so the one left at index 0 is the hidden one.
    QVERIFY(list.deleteSelected(&stack));
    QCOMPARE(list.items.size(), 1);
    QVERIFY(list.items.at(0)->hidden);
}

void TestAnnotationList::moveAnnotation()
{
    UvoAnnotationList list;
    list.append(boxAt(10, 10));
    QCOMPARE(list.hitTest(at(15, 15)), 0);
    // The move is the difference of the two pointer positions, +10 and -5, added to the start of
    // 10, 10 at scale 1.0, which gives 20, 5.
    list.moveAnnotation(0, at(15, 15), at(25, 10), 1.0);
    QCOMPARE(list.items.at(0)->position.x, 20.0);
    QCOMPARE(list.items.at(0)->position.y, 5.0);
    // Indexes outside the list are ignored; if either call hit the item, its x would become 25.
    list.moveAnnotation(-1, at(0, 0), at(5, 5), 1.0);
    list.moveAnnotation(3, at(0, 0), at(5, 5), 1.0);
    QCOMPARE(list.items.at(0)->position.x, 20.0);
}

void TestAnnotationList::copyFromCopiesRemoved()
{
    UvoAnnotationList list;
    list.append(boxAt(0, 0, QStringLiteral("live")));
    list.append(boxAt(0, 0, QStringLiteral("gone")));
    list.setSelected(1, true);
    UvoUndoStack stack;
    stack.beginGroup();
    list.deleteSelected(&stack);
    stack.endGroup();
    UvoAnnotationList copy;
    // The target starts with an item of its own to show that copyFrom() replaces the contents.
    copy.append(boxAt(0, 0, QStringLiteral("old")));
    copy.copyFrom(list);
    QCOMPARE(texts(copy), QStringList({"live"}));
    QCOMPARE(copy.removed.size(), 1);
    QCOMPARE(copy.removed.at(0)->text, QStringLiteral("gone"));
    // The removed annotations must be separate objects, as each list changes its own; putBack() is
    // therefore given the copy's pointer, not the source's.
    QVERIFY(copy.removed.at(0) != list.removed.at(0));
    copy.putBack(copy.removed.at(0));
    QCOMPARE(texts(copy), QStringList({"live", "gone"}));
}

void TestAnnotationList::drawSkipsRemoved()
{
    UvoAnnotationList list;
    auto *a = new UvoAnnotation;
    a->setPlainText(QStringLiteral("visible"));
    list.append(a);
    auto *b = new UvoAnnotation;
    b->setPlainText(QStringLiteral("deleted"));
    b->position = UvoPoint(200, 200);
    list.append(b);
    list.setSelected(1, true);
    // Deletion without an undo stack still takes the annotation out of drawing and hit testing.
    list.deleteSelected(nullptr);
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    list.draw(&p, 1.0);
    p.end();
    bool inkThere = false;
    // The break leaves only the inner loop, so the outer condition also tests inkThere to end the
    // scan at the first coloured pixel.
    for (int y = 200; y < 260 && !inkThere; ++y)
        for (int x = 200; x < 300; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                inkThere = true;
                break;
            }
    QVERIFY(!inkThere);
    QCOMPARE(list.hitTest(at(210, 210)), -1);
}

void TestAnnotationList::recordRoundTrip()
{
    UvoAnnotationList list;
    list.append(boxAt(1, 2, QStringLiteral("one")));
    list.append(boxAt(3, 4, QStringLiteral("two")));
    list.append(boxAt(5, 6, QStringLiteral("removed")));
    list.setSelected(2, true);
    list.deleteSelected(nullptr);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // The 99 after the list is a marker: it reads back intact only if the list consumes
        // exactly the bytes it wrote. The removed annotation must not be written at all.
        out << list << qint32(99);
    }
    UvoAnnotationList back;
    QDataStream in(bytes);
    prepareRecordStream(in);
    in >> back;
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 99);
    QCOMPARE(texts(back), QStringList({"one", "two"}));
    QCOMPARE(back.items.at(1)->position.x, 3.0);
    QVERIFY(back.items.at(0)->shown);
}

void TestAnnotationList::recordWrongTagOrVersion()
{
    // Each case is wrong in one respect only, the tag or the version, and in both the list must
    // keep what it held before.
    for (const auto &[tag, version] : {std::pair{QStringLiteral("Other"), 2},
                                       std::pair{QStringLiteral("UvoAnnotationList"), 1}}) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            writeRecordStart(out, tag, qint8(version));
            out << qint32(1);
        }
        UvoAnnotationList list;
        list.append(boxAt(0, 0, QStringLiteral("kept")));
        QDataStream in(bytes);
        prepareRecordStream(in);
        in >> list;
        QCOMPARE(texts(list), QStringList({"kept"}));
    }
}

void TestAnnotationList::recordStopsAtUnreadable()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, QStringLiteral("UvoAnnotationList"), 2);
        out << qint32(2);
        UvoAnnotation good;
        good.text = QStringLiteral("good");
        good.write(out);
        // The count promises two annotations, but the second record has another tag. The 64 bytes
        // behind it keep the stream from simply running out there, and the annotation already read
        // must stay in the list.
        writeRecordStart(out, QStringLiteral("NotAnAnnotation"), 5);
        out << QByteArray(64, 'x');
    }
    UvoAnnotationList list;
    QDataStream in(bytes);
    prepareRecordStream(in);
    in >> list;
    QCOMPARE(texts(list), QStringList({"good"}));
}

void TestAnnotationList::recordHugeCount()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, QStringLiteral("UvoAnnotationList"), 2);
        // The count claims two billion entries with no data behind it. Reading must give up at the
        // missing data, leaving the list empty and the stream in a failed state.
        out << qint32(2000000000);
    }
    UvoAnnotationList list;
    QDataStream in(bytes);
    prepareRecordStream(in);
    in >> list;
    QVERIFY(list.items.isEmpty());
    QVERIFY(in.status() != QDataStream::Ok);
}

UVO_TEST_MAIN(TestAnnotationList)
#include "tst_annotationlist.moc"
