// The real dialogs behind the controller's edits.
#include "app/uvostandarddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStatusBar>

#include "annotations/uvoannotationlist.h"
#include "app/uvomainwindow.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativeproperties.h"
#include "overlays/uvointegralproperties.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvomarkedpointproperties.h"
#include "overlays/uvotableproperties.h"
#include "properties/graphpagecontrols.h"
#include "properties/uvographproperties5.h"

namespace {

// Runs a modal dialog for the item at index and blocks until it closes. The result is true only
// when the dialog was accepted; a null page gives false without opening one.
template <typename Dialog>
bool runDialog(UvoGraphWidget *page, int index)
{
    if (!page)
        return false;
    Dialog dialog(page, index, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// The main window whose document holds the page.
UvoMainWindow *windowShowing(const UvoGraphWidget *page)
{
    // The page itself holds no link used here, so each top-level widget is tried; a window without
    // a collection is skipped, and null means no window holds the page.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<UvoMainWindow *>(widget);
        if (window && window->collection && window->collection->pages.contains(page))
            return window;
    }
    return nullptr;
}

} // namespace

bool UvoStandardDialogOpener::editTangentLine(UvoGraphWidget *page, int index)
{
    return runDialog<UvoDerivativeProperties>(page, index);
}

bool UvoStandardDialogOpener::editIntegral(UvoGraphWidget *page, int index)
{
    return runDialog<UvoIntegralProperties>(page, index);
}

bool UvoStandardDialogOpener::editMarkedPoint(UvoGraphWidget *page, int index)
{
    return runDialog<UvoMarkedPointProperties>(page, index);
}

bool UvoStandardDialogOpener::editTable(UvoGraphWidget *page, int index)
{
    return runDialog<UvoTableProperties>(page, index);
}

bool UvoStandardDialogOpener::editGraph(UvoGraphWidget *page)
{
    if (!page)
        return false;
    // Taken before the dialog opens, since accepting it can change the functions; this text is
    // what later identifies an outdated message in the status bar.
    const QString before = unreadableLinesOfPage(page);
    UvoGraphProperties5 dialog(page, nullptr);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Functions kept as typed but not drawn: the page's window says which
    // and why. Once every line reads, a message naming the old lines goes.
    if (UvoMainWindow *window = windowShowing(page); window && accepted)
        followUnreadableLines(window->statusBar(), before, unreadableLinesOfPage(page), true);
    return accepted;
}

bool UvoStandardDialogOpener::editAnnotation(UvoGraphWidget *page, int index,
                                             UvoOptionsAnnotation *defaults)
{
    // A null page or a page without an annotation list counts as not edited; otherwise the list's
    // own result is returned.
    UvoAnnotationList *list = page ? page->annotations : nullptr;
    return list && list->edit(index, defaults);
}

QAction *UvoStandardDialogOpener::runMenu(QMenu *menu, QPoint globalPos)
{
    // exec returns null when the menu is closed without a choice, so callers get null both for
    // that and for a null menu.
    return menu ? menu->exec(globalPos) : nullptr;
}

QString unreadableLinesOfPage(UvoGraphicBase *page)
{
    auto *graph = qobject_cast<UvoGraphWidget *>(page);
    if (!graph)
        return QString();
    QStringList messages{unreadableFunctionsMessage(*graph),
                         graph->markedPoints->unreadableMessage(graph)};
    // Empty messages go before the join, so a single remaining one carries no stray separator and
    // the result is empty exactly when both parts are.
    messages.removeAll(QString());
    return messages.join(QStringLiteral("  "));
}

namespace {
// The status bar remembers the lines message it shows, so that a later
// change of the page can tell that message from any other.
const char LinesMessageProperty[] = "unreadableLinesMessage";
} // namespace

void followUnreadableLines(QStatusBar *bar, const QString &before, const QString &now, bool always)
{
    if (!bar)
        return;
    // With always unset and now equal to before, neither branch runs and the bar stays as it is.
    // When now is empty, the bar is cleared only if it still shows before, so an unrelated message
    // survives.
    if (!now.isEmpty() && (always || now != before)) {
        bar->showMessage(now);
        bar->setProperty(LinesMessageProperty, now);
    } else if (now.isEmpty() && !before.isEmpty() && bar->currentMessage() == before) {
        bar->clearMessage();
    }
}

void refreshUnreadableLines(QStatusBar *bar, UvoGraphicBase *page)
{
    // The empty check is needed because a property never set reads as an empty string, which would
    // match an empty bar.
    if (!bar || bar->currentMessage().isEmpty()
        || bar->currentMessage() != bar->property(LinesMessageProperty).toString())
        return;
    const QString before = bar->currentMessage();
    // The shown text serves as before, so an unchanged result is not shown again, a different one
    // replaces it and an empty one clears the bar.
    followUnreadableLines(bar, before, unreadableLinesOfPage(page), false);
}
