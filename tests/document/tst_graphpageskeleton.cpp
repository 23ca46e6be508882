// The graph page as a document object: construction, ownership of its
// constants and lists, copying, options and change flags.
#include "common/uvotest.h"

#include <QSettings>
#include <QSignalSpy>

#include "document/base/uvoundostack.h"
#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotangentline.h"

namespace {
// Counted at file level, because the lines are destroyed by their lists or by undo records that
// know nothing of the test.
int linesDestroyed = 0;
struct CountedLine : UvoTangentLine
{
    // The base destructor is virtual, so a line deleted through a base pointer is counted too.
    ~CountedLine() override { ++linesDestroyed; }
};
} // namespace

class TstGraphPageSkeleton : public QObject
{
    Q_OBJECT

private slots:
    // Settings of its own, apart from test programs running beside it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_graphpageskeleton")); }
    // Settings saved by one test would otherwise become the default options of pages made in the
    // next.
    void init() { QSettings().clear(); }

    void construction()
    {
        // Made without arguments, a page creates its own constant set and has no undo stack.
        UvoGraphWidget own;
        QVERIFY(own.ownsConstants);
        QVERIFY(own.constants);
        QCOMPARE(own.objectName(), QStringLiteral("MirellWidget"));
        QCOMPARE(own.size(), QSize(861, 879));
        QCOMPARE(own.caption(), QStringLiteral("Empty"));
        QCOMPARE(own.undoStack, nullptr);
        QVERIFY(own.tangents && own.integrals && own.markedPoints && own.tables);
        // A page deletes the set it made and never one it was given.
        auto *shared = new UvoConstantSet;
        QSignalSpy sharedGone(shared, &QObject::destroyed);
        {
            // The second argument asks for an undo stack and the last one sets the zoom. The page
            // lives in an inner scope, so its destructor has run before the shared set is checked.
            UvoGraphWidget page(shared, true, false, 2.0);
            QVERIFY(!page.ownsConstants);
            QCOMPARE(page.constants, shared);
            QVERIFY(page.undoStack);
            QCOMPARE(page.zoom, 2.0);
            QCOMPARE(page.pageUndoStack(), page.undoStack);
            QCOMPARE(page.pageConstants(), shared);
        }
        QCOMPARE(sharedGone.count(), 0);
        delete shared;
        QCOMPARE(sharedGone.count(), 1);
        auto *made = new UvoGraphWidget;
        // The spy is attached before the page is deleted, since the pointer to the set can no
        // longer be read from the page afterwards.
        QSignalSpy ownGone(made->constants, &QObject::destroyed);
        delete made;
        QCOMPARE(ownGone.count(), 1);
    }

    void stateChangeSetsAllFlags()
    {
        UvoGraphWidget page;
        QVERIFY(!page.contentChanged);
        // The page listens to its own stateChanged, so one signal marks content, overlays, view
        // and data as changed together.
        emit page.stateChanged();
        QVERIFY(page.contentChanged && page.overlaysChanged && page.viewChanged && page.dataChanged);
        page.SetAllChange(false);
        QVERIFY(!page.dataChanged);
    }

    void copyIsDeep()
    {
        UvoGraphWidget source;
        UvoFunction5 f;
        f.options.equationText = "y=x";
        source.functions.append(f);
        source.options.FRDivisions = 250;
        source.pageRect = QRect(0, 0, 100, 50);
        source.selectedTangent = 0;
        auto *line = new UvoTangentLine;
        line->xText = "3";
        source.tangents->append(line);
        source.markedPoints->append(new UvoMarkedPoint);
        UvoGraphWidget copy;
        copy.copyFrom(source);
        // The caption comes from the first function's equation, so it changes from "Empty" along
        // with the copied list.
        QCOMPARE(copy.caption(), QStringLiteral("y=x"));
        // A copied function must point to the plane of its new page. Pointing to the source's
        // plane, it would follow the wrong view and dangle once the source is gone.
        QCOMPARE(copy.functions[0].plane, static_cast<UvoPlaneMapping *>(&copy.plane));
        QCOMPARE(copy.options.FRDivisions, 250);
        QCOMPARE(copy.pageRect, QRect(0, 0, 100, 50));
        QCOMPARE(copy.selectedTangent, 0);
        QCOMPARE(copy.tangents->count(), 1);
        // The line is a new object with the same text, so each page can delete its own.
        QVERIFY(copy.tangents->at(0) != line);
        QCOMPARE(static_cast<UvoTangentLine *>(copy.tangents->at(0))->xText, QStringLiteral("3"));
        QCOMPARE(copy.markedPoints->count(), 1);
        QVERIFY(copy.constants != source.constants);
    }

    // Deleted, undone, redone: every line is destroyed once, with the page.
    void pageDeletesEachOverlayOnce()
    {
        linesDestroyed = 0;
        {
            // A null constant set makes the page create its own; the undo stack is needed for the
            // steps below.
            UvoGraphWidget page(nullptr, true);
            for (int i = 0; i < 4; ++i)
                page.tangents->append(new CountedLine);
            page.tangents->at(1)->selected = true;
            page.tangents->at(3)->selected = true;
            page.undoStack->beginGroup();
            QVERIFY(page.tangents->deleteSelected(page.undoStack));
            page.undoStack->endGroup();
            QCOMPARE(page.tangents->count(), 2);
            page.undo();
            QCOMPARE(page.tangents->count(), 4);
            QVERIFY(page.tangents->at(1)->selected && page.tangents->at(3)->selected);
            page.redo();
            QCOMPARE(page.tangents->count(), 2);
            // After the redo two lines are in the list and two are held for undo, so none may be
            // destroyed yet.
            QCOMPARE(linesDestroyed, 0);
        }
        // The end of the page frees both groups, 2 + 2 = 4. A higher count would mean that a line
        // was deleted by the list and by the undo stack.
        QCOMPARE(linesDestroyed, 4);
    }

    void setOptions()
    {
        UvoGraphWidget page;
        page.showAllDerivatives = true;
        UvoOptionGraph4 o;
        o.planeOptions.x.Max = "50";
        o.FROnly = false;
        page.setOptions(&o);
        QVERIFY(!page.options.FROnly);
        // The plane keeps its own copy of the axis options, so setOptions() has to pass them on as
        // well.
        QCOMPARE(page.plane.options.x.Max, QStringLiteral("50"));
        QVERIFY(!page.showAllDerivatives);
        // Null stands for the default options, which brings FROnly back to true.
        page.setOptions(nullptr);
        QVERIFY(page.options.FROnly);
    }
};

UVO_TEST_MAIN(TstGraphPageSkeleton)
#include "tst_graphpageskeleton.moc"
