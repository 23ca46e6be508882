// The installed dialog opener and the built-in one used until the program
// installs its own.
#include "document/uvodialogopener.h"

#include <QMenu>

namespace {

// Rejects every dialog; menus run as menus.
class UvoBuiltInDialogOpener : public UvoDialogOpener
{
public:
    bool editTangentLine(UvoGraphWidget *, int) override { return false; }
    bool editIntegral(UvoGraphWidget *, int) override { return false; }
    bool editMarkedPoint(UvoGraphWidget *, int) override { return false; }
    bool editTable(UvoGraphWidget *, int) override { return false; }
    bool editGraph(UvoGraphWidget *) override { return false; }
    bool editAnnotation(UvoGraphWidget *, int, UvoOptionsAnnotation *) override { return false; }
    QAction *runMenu(QMenu *menu, QPoint globalPos) override
    {
        return menu ? menu->exec(globalPos) : nullptr;
    }
};

UvoDialogOpener *installedOpener = nullptr;

} // namespace

UvoDialogOpener *uvoDialogOpener()
{
    static UvoBuiltInDialogOpener builtIn;
    return installedOpener ? installedOpener : &builtIn;
}

UvoDialogOpener *setUvoDialogOpener(UvoDialogOpener *opener)
{
    UvoDialogOpener *previous = installedOpener;
    installedOpener = opener;
    return previous;
}
