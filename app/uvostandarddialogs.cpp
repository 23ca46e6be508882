// The real dialogs behind the controller's edits. A dialog whose library
// does not provide it yet answers rejected, so its edit changes nothing.
#include "app/uvostandarddialogs.h"

#include <QDialog>
#include <QMenu>

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/uvographwidget.h"
#include "properties/uvographproperties5.h"

#if __has_include("overlays/uvoderivativeproperties.h")
#include "overlays/uvoderivativeproperties.h"
#define UVO_HAS_DERIVATIVE_DIALOG 1
#endif
#if __has_include("overlays/uvointegralproperties.h")
#include "overlays/uvointegralproperties.h"
#define UVO_HAS_INTEGRAL_DIALOG 1
#endif
#if __has_include("overlays/uvomarkedpointproperties.h")
#include "overlays/uvomarkedpointproperties.h"
#define UVO_HAS_MARKED_POINT_DIALOG 1
#endif
#if __has_include("overlays/uvotableproperties.h")
#include "overlays/uvotableproperties.h"
#define UVO_HAS_TABLE_DIALOG 1
#endif
#if __has_include("annotations/uvoannotation3properties.h")
#include "annotations/uvoannotation3properties.h"
#define UVO_HAS_ANNOTATION_DIALOG 1
#endif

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
#ifdef UVO_HAS_DERIVATIVE_DIALOG
    return runDialog<UvoDerivativeProperties>(page, index);
#else
    Q_UNUSED(page);
    Q_UNUSED(index);
    return false;
#endif
}

bool UvoStandardDialogOpener::editIntegral(UvoGraphWidget *page, int index)
{
#ifdef UVO_HAS_INTEGRAL_DIALOG
    return runDialog<UvoIntegralProperties>(page, index);
#else
    Q_UNUSED(page);
    Q_UNUSED(index);
    return false;
#endif
}

bool UvoStandardDialogOpener::editMarkedPoint(UvoGraphWidget *page, int index)
{
#ifdef UVO_HAS_MARKED_POINT_DIALOG
    return runDialog<UvoMarkedPointProperties>(page, index);
#else
    Q_UNUSED(page);
    Q_UNUSED(index);
    return false;
#endif
}

bool UvoStandardDialogOpener::editTable(UvoGraphWidget *page, int index)
{
#ifdef UVO_HAS_TABLE_DIALOG
    return runDialog<UvoTableProperties>(page, index);
#else
    Q_UNUSED(page);
    Q_UNUSED(index);
    return false;
#endif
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
#ifdef UVO_HAS_ANNOTATION_DIALOG
    UvoAnnotationList *list = page ? page->annotations : nullptr;
    if (!list || index < 0 || index >= list->count() || !list->at(index))
        return false;
    // The dialog edits a copy, which replaces the annotation on OK.
    UvoAnnotation copy(*list->at(index));
    UvoAnnotation3Properties dialog(&copy, nullptr);
    dialog.loadDefaultFont(QStringLiteral("Default Annotation Font"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *list->at(index) = copy;
    if (dialog.defaultsSaved && defaults)
        *defaults = copy.options;
    return accepted;
#else
    Q_UNUSED(page);
    Q_UNUSED(index);
    Q_UNUSED(defaults);
    return false;
#endif
}

QAction *UvoStandardDialogOpener::runMenu(QMenu *menu, QPoint globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}
