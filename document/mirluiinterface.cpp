// The controller's frame: no event is handled yet; select-all works.
#include "document/mirluiinterface.h"

#include "annotations/uvoannotationlist.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

MirlUiInterface::MirlUiInterface(int *mode, int *selectedAnnotation,
                                 UvoAnnotationList *annotations)
    : mode(mode), selectedAnnotation(selectedAnnotation), annotations(annotations)
{
    if (mode)
        *mode = 0;
}

MirlUiInterface::~MirlUiInterface() = default;

bool MirlUiInterface::mousePress(QMouseEvent *, UvoGraphWidget *p, UvoAnnotation *)
{
    page = p;
    return false;
}

bool MirlUiInterface::mouseMove(QMouseEvent *, UvoGraphWidget *, UvoUndoStack *, UvoAnnotation *,
                                UvoOptionsAnnotation *)
{
    return false;
}

bool MirlUiInterface::mouseRelease(QMouseEvent *, UvoGraphWidget *p, UvoUndoStack *stack,
                                   UvoAnnotation *)
{
    page = p;
    undoStack = stack;
    return false;
}

bool MirlUiInterface::rightRelease(QMouseEvent *, UvoGraphWidget *p, UvoUndoStack *stack,
                                   UvoAnnotation *, UvoOptionsAnnotation *)
{
    page = p;
    undoStack = stack;
    return false;
}

bool MirlUiInterface::keyPress(UvoGraphWidget *p, UvoUndoStack *stack, QKeyEvent *,
                               UvoAnnotation *)
{
    page = p;
    undoStack = stack;
    return false;
}

bool MirlUiInterface::editFunctions(UvoGraphWidget *p, UvoUndoStack *stack, int)
{
    page = p;
    undoStack = stack;
    return false;
}

void MirlUiInterface::selectAll(UvoGraphWidget *p)
{
    if (!p)
        return;
    if (annotations)
        annotations->selectAll();
    p->markedPoints->selectAll();
    p->tangents->selectAll();
    p->integrals->selectAll();
    p->tables->selectAll();
}

bool MirlUiInterface::drawIntegralPreview(QPainter *)
{
    return false;
}

bool MirlUiInterface::drawTangentPreview(QPainter *)
{
    return false;
}

bool MirlUiInterface::drawBand(QPainter *)
{
    return false;
}
