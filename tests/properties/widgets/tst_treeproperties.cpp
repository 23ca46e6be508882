// The tree dialog drives the pages' four operations at fixed moments.
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "common/uvotest.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvotreeproperties.h"

namespace {

// Shared by all probe pages and the dialog, so one list shows the order of calls across them.
QStringList events;

// The member "shown" plays the part of the widgets: updateWidgets() fills it from the record and
// update() writes it back. A test changes it directly to act as typing. The record is not owned
// and must outlive the page.
class ProbePage : public UvoPropertiesPage
{
public:
    ProbePage(const QString &name, int *record)
        : m_name(name), m_record(record)
    {
    }
    void update() override
    {
        events << QStringLiteral("update(%1)").arg(m_name);
        *m_record = shown;
    }
    void updateWidgets() override
    {
        events << QStringLiteral("updateWidgets(%1)").arg(m_name);
        shown = *m_record;
    }
    void setDefaultFocus() override { events << QStringLiteral("focus(%1)").arg(m_name); }
    int shown = 0;

private:
    QString m_name;
    int *m_record;
};

// The pages point at the dialog's own record members, which have their start values before the
// constructor body runs. The accessors open up the list and the page stack, so tests can switch
// rows as a user would.
class ProbeDialog : public UvoTreeProperties
{
public:
    ProbeDialog(bool showDefault = true)
        : UvoTreeProperties(showDefault)
    {
        a = new ProbePage("A", &recordA);
        b = new ProbePage("B", &recordB);
        c = new ProbePage("C", &recordC);
        addPage("A", a);
        addPage("B", b);
        addPage("C", c);
    }
    void setAsDefault() override
    {
        // The current page has to be applied before anything is saved, or the defaults would miss
        // its latest edits. Logging "save" afterwards makes that order visible.
        updateDefaults();
        events << QStringLiteral("save");
    }
    QListWidget *list() { return tree; }
    QStackedWidget *stack() { return stackedWidget; }
    int recordA = 1, recordB = 2, recordC = 3;
    ProbePage *a, *b, *c;
};

} // namespace

class TestTreeProperties : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function. Without it, events from an earlier test would
    // stay in the shared list.
    void init() { events.clear(); }

    void afterConstructionNothingIsCurrent()
    {
        ProbeDialog dialog;
        QVERIFY(events.isEmpty());
        QCOMPARE(dialog.current(), nullptr);
        // The stack already shows C, the page added last, but no page is current and none has been
        // loaded.
        QCOMPARE(dialog.stack()->currentWidget(), dialog.c);
        QCOMPARE(dialog.list()->count(), 3);
        QCOMPARE(dialog.list()->item(1)->text(), QStringLiteral("B"));
        QCOMPARE(dialog.objectName(), QStringLiteral("UvoTreeProperties"));
    }

    void openedOnBAndAccepted()
    {
        ProbeDialog dialog;
        dialog.showPage(dialog.b);
        QCOMPARE(dialog.current(), dialog.b);
        QCOMPARE(dialog.stack()->currentWidget(), dialog.b);
        dialog.accept();
        // Accepting applies the current page only. A and C were never loaded, so writing them back
        // would overwrite their records with the initial 0.
        QCOMPARE(events, QStringList({"updateWidgets(B)", "focus(B)", "update(B)"}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void switchingAppliesThePageLeftAndLoadsThePageEntered()
    {
        ProbeDialog dialog;
        dialog.showPage(dialog.b);
        events.clear();
        dialog.b->shown = 20; // typed on B
        dialog.list()->setCurrentRow(0);
        dialog.a->shown = 10; // typed on A
        dialog.list()->setCurrentRow(1);
        // Leaving a page stores it before the next one loads, so the 20 typed on B is in the
        // record when B is loaded again. Switching rows does not move the focus, as showPage()
        // does.
        QCOMPARE(events, QStringList({"update(B)", "updateWidgets(A)", "update(A)", "updateWidgets(B)"}));
        QCOMPARE(dialog.b->shown, 20);
        QCOMPARE(dialog.recordA, 10);
        QCOMPARE(dialog.recordC, 3); // never opened
    }

    void cancelKeepsWhatWasAppliedOnLeaving()
    {
        ProbeDialog dialog;
        dialog.showPage(dialog.a);
        dialog.a->shown = 11;
        dialog.list()->setCurrentRow(1);
        dialog.b->shown = 22;
        // Cancelling does not undo what was stored on leaving A, so 11 stays. Only the 22 on the
        // current page is lost.
        dialog.reject();
        QCOMPARE(dialog.recordA, 11);
        QCOMPARE(dialog.recordB, 2); // unapplied edit dropped
    }

    void setAsDefaultAppliesOnlyTheCurrentPage()
    {
        ProbeDialog dialog;
        // A result of 0 is also what a rejected dialog has, so the result alone proves little. The
        // spy shows that the dialog never finished.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        dialog.showPage(dialog.c);
        events.clear();
        dialog.findChild<QPushButton *>("setAsDefault")->click();
        QCOMPARE(events, QStringList({"update(C)", "save"}));
        // The dialog stays open for more edits: it neither closes nor ends.
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(dialog.result(), 0);
    }

    void setAsDefaultButtonFollowsTheFlag()
    {
        ProbeDialog shown(true), hidden(false);
        // These dialogs are never shown, so isVisible() would be false for both buttons.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(!shown.findChild<QPushButton *>("setAsDefault")->isHidden());
        QVERIFY(hidden.findChild<QPushButton *>("setAsDefault")->isHidden());
        QVERIFY(shown.findChild<QPushButton *>("applyButton"));
    }

    void nullAndForeignPagesAreHarmless()
    {
        ProbeDialog dialog;
        dialog.showPage(nullptr);
        int stray = 0;
        ProbePage foreign("X", &stray);
        dialog.showPage(&foreign);
        QCOMPARE(dialog.current(), nullptr);
        // A page that was never added gets the focus call but is not loaded and does not become
        // current. A null page leaves no event.
        QCOMPARE(events, QStringList({"focus(X)"}));
        // The page lives on the stack, so it must not be left with a parent that could delete it.
        foreign.setParent(nullptr);
    }

    void destroyingTheDialogDeletesEachPageOnce()
    {
        // The counter is declared outside the inner scope because the pages die with the dialog at
        // the end of that scope, and the lambdas still write to it then. Opened and unopened pages
        // must both be counted.
        int destroyed = 0;
        {
            ProbeDialog dialog;
            dialog.showPage(dialog.a);
            for (QWidget *page : dialog.pageList())
                connect(page, &QObject::destroyed, [&destroyed] { ++destroyed; });
        }
        QCOMPARE(destroyed, 3);
    }
};

UVO_TEST_MAIN(TestTreeProperties)
#include "tst_treeproperties.moc"
