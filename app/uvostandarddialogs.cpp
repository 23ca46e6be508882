// The real dialogs behind the controller's edits.
#include "app/uvostandarddialogs.h"

#include <QDialog>
#include <QMenu>

#include "annotations/uvoannotationlist.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativeproperties.h"
#include "overlays/uvointegralproperties.h"
#include "overlays/uvomarkedpointproperties.h"
#include "overlays/uvotableproperties.h"
#include "properties/uvographproperties5.h"

namespace {

template <typename Dialog>
bool runDialog(UvoGraphWidget *page, int index)
{
    if (!page)
        return false;
    Dialog dialog(page, index, nullptr);
    return dialog.exec() == QDialog::Accepted;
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
    UvoGraphProperties5 dialog(page, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool UvoStandardDialogOpener::editAnnotation(UvoGraphWidget *page, int index,
                                             UvoOptionsAnnotation *defaults)
{
    UvoAnnotationList *list = page ? page->annotations : nullptr;
    return list && list->edit(index, defaults);
}

QAction *UvoStandardDialogOpener::runMenu(QMenu *menu, QPoint globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}
