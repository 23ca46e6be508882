#pragma once
// How a graph page's controller opens the dialogs and context menus of its
// edits. The controller only asks through this interface; the program
// installs the implementation that runs the real dialogs (they live in
// libraries built after this one), and tests install a scripted one.
//
// Each dialog call edits the object in place while it runs and answers
// whether the user accepted it; a rejected dialog leaves its object as it
// was when it opened. The controller takes its undo snapshot before the
// call and records it only after an accepted call that changed something.
#include <QPoint>

class QAction;
class QMenu;
class UvoGraphWidget;
class UvoOptionsAnnotation;

class UvoDialogOpener
{
public:
    virtual ~UvoDialogOpener() = default;

    // The properties of the tangent line, integral, marked point or table
    // of values at index of the page's list of that kind.
    virtual bool editTangentLine(UvoGraphWidget *page, int index) = 0;
    virtual bool editIntegral(UvoGraphWidget *page, int index) = 0;
    virtual bool editMarkedPoint(UvoGraphWidget *page, int index) = 0;
    virtual bool editTable(UvoGraphWidget *page, int index) = 0;
    // The graph properties (axes, scales, grid, functions, quick entry);
    // its pages write into the live page.
    virtual bool editGraph(UvoGraphWidget *page) = 0;
    // The annotation at index of the page's annotation list; when the
    // dialog saved its options as the default, they go into defaults.
    virtual bool editAnnotation(UvoGraphWidget *page, int index, UvoOptionsAnnotation *defaults) = 0;

    // Runs the context menu at the global position; the chosen entry, or
    // null when the menu was dismissed. The caller acts on the entry.
    virtual QAction *runMenu(QMenu *menu, QPoint globalPos) = 0;
};

// The installed opener; without one, a built-in opener that rejects every
// dialog and runs menus with QMenu::exec.
UvoDialogOpener *uvoDialogOpener();
// Installs an opener (null restores the built-in one), not taking
// ownership; returns the previous one (null for the built-in).
UvoDialogOpener *setUvoDialogOpener(UvoDialogOpener *opener);
