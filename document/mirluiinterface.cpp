// The controller's frame: nothing is handled yet.
#include "document/mirluiinterface.h"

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

void MirlUiInterface::selectAll(UvoGraphWidget *) {}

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
