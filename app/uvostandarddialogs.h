#pragma once
// The dialog opener of the running program: the real property dialogs of
// tangent lines, integrals, marked points, tables of values, annotations
// and graphs, and context menus run with QMenu::exec. main() installs it;
// tests install scripted openers instead.
#include "document/uvodialogopener.h"

class QStatusBar;
class QString;
class UvoGraphicBase;

class UvoStandardDialogOpener : public UvoDialogOpener
{
public:
    bool editTangentLine(UvoGraphWidget *page, int index) override;
    bool editIntegral(UvoGraphWidget *page, int index) override;
    bool editMarkedPoint(UvoGraphWidget *page, int index) override;
    bool editTable(UvoGraphWidget *page, int index) override;
    bool editGraph(UvoGraphWidget *page) override;
    bool editAnnotation(UvoGraphWidget *page, int index, UvoOptionsAnnotation *defaults) override;
    QAction *runMenu(QMenu *menu, QPoint globalPos) override;
};

// The lines and marked points of a graph page that cannot be read, as the
// status bar names them; empty when all read or the page is no graph.
QString unreadableLinesOfPage(UvoGraphicBase *page);

// After an edit that may have changed a page's functions: names the lines
// that cannot be read now (always, or only when they differ from before),
// and takes away a message that named the lines before once all read.
void followUnreadableLines(QStatusBar *bar, const QString &before, const QString &now, bool always);
// While the status bar still shows the lines message it was last given:
// follows it after a change of the page that needs no edit, such as a view
// moved onto the values of a line named as having none.
void refreshUnreadableLines(QStatusBar *bar, UvoGraphicBase *page);
