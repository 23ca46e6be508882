#pragma once
// The dialog opener of the running program: the real property dialogs of
// tangent lines, integrals, marked points, tables of values, annotations
// and graphs, and context menus run with QMenu::exec. main() installs it;
// tests install scripted openers instead.
#include "document/uvodialogopener.h"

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
