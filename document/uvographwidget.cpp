/*
 * Builds, copies and destroys a graph page and passes its input events to the controller. The
 * controller works on the page's own state: it holds pointers to the mode, the selected annotation
 * and the annotation list, and each event call hands it the page and hoverAnnotation. Its answer
 * decides whether the page repaints and, for releases and keys, whether the document counts as
 * modified. Releases, moves and keys are ignored without an undo stack. The four change flags
 * carry the need for recalculation to the next draw.
 */
#include "document/uvographwidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "document/base/uvoundostack.h"
#include "annotations/uvoannotationlist.h"
#include "document/annotationanchors.h"
#include "document/mirluiinterface.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"
#include "foundation/documentreading.h"

UvoGraphWidget::UvoGraphWidget(UvoConstantSet *constants, bool createUndoStack, bool createAnnotationList,
                               double zoom, QWidget *parent)
    : UvoGraphicBase(parent), constants(constants), ownsAnnotations(createAnnotationList)
{
    labelScratch.reserve(3000);
    tangents = new UvoDerivativeList;
    integrals = new UvoIntegralList;
    markedPoints = new UvoMarkedPointList;
    tables = new UvoTableOfValuesList;
    if (!this->constants) {
        this->constants = new UvoConstantSet;
        ownsConstants = true;
    }
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MirellWidget"));
    resize(861, 879);
    setWindowTitle(tr("MirellWidget"));
    // The bool parameter of the same name hides the method, hence the qualified call.
    if (createUndoStack)
        UvoGraphicBase::createUndoStack();
    if (createAnnotationList)
        annotations = new UvoAnnotationList;
    // Passing the addresses of mode and selectedAnnotation lets a later setMode show through
    // without a call. The annotation list is passed as a plain pointer, so it must be created
    // before this line; it is null for a page made without one.
    controller = new MirlUiInterface(&mode, &selectedAnnotation, annotations);
    connect(controller, &MirlUiInterface::movingFocus, this, &UvoGraphicBase::movingFocus);
    controller->setZoom(zoom);
    UvoGraphicBase::setZoom(zoom);
    // With this policy Qt delivers right clicks to the mouse handlers, where mouseReleaseEvent
    // passes them to the controller.
    setContextMenuPolicy(Qt::PreventContextMenu);
    options.setDefaults();
    plane.setOptions(&options.planeOptions);
    showAllDerivatives = false;
    // Moves must arrive with no button held, or hoverAnnotation could not follow the pointer.
    setMouseTracking(true);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    setPalette(p);
    setAutoFillBackground(true);
    UvoDocumentReading::buildDefaults(QStringLiteral("UvoGraphWidget annotationDefaults"), annotationDefaults,
                                      [](UvoOptionsAnnotation &defaults) {
                                          // The order matters: the stored settings override the
                                          // factory values, and useStandardFont is then forced off
                                          // whatever the settings say.
                                          defaults.setDefaults();
                                          defaults.readSettings(QStringLiteral("Annotation"));
                                          defaults.equationOptions.useStandardFont = false;
                                      });
    // The empty overload list picks the version without arguments, so each stateChanged raises all
    // four flags.
    connect(this, &UvoGraphicBase::stateChanged, this, qOverload<>(&UvoGraphWidget::SetAllChange));
}

UvoGraphWidget::~UvoGraphWidget()
{
    // The controller goes first because it was given pointers into this page and to the annotation
    // list. Annotations and constants are deleted only when the page owns them; the overlay lists
    // are deleted unconditionally.
    delete controller;
    controller = nullptr;
    if (ownsAnnotations)
        delete annotations;
    annotations = nullptr;
    delete tables;
    delete markedPoints;
    delete integrals;
    delete tangents;
    if (ownsConstants)
        delete constants;
    constants = nullptr;
}

void UvoGraphWidget::copyFrom(const UvoGraphWidget &other)
{
    if (this == &other)
        return;
    selectedIntegral = other.selectedIntegral;
    selectedTangent = other.selectedTangent;
    selectedMarkedPoint = other.selectedMarkedPoint;
    selectedTable = other.selectedTable;
    shadeCellHalfSize = other.shadeCellHalfSize;
    functions = other.functions;
    // The copied functions still refer to the other page's plane and constants. They are pointed
    // at this page's own, or the copy would depend on the other page and be left with dangling
    // pointers once that is gone.
    for (UvoFunction5 &f : functions) {
        f.plane = &plane;
        f.options.constants = constants;
    }
    curveMarks = other.curveMarks;
    jumpMarks = other.jumpMarks;
    options = other.options;
    for (int i = 0; i < 17; ++i)
        labelRects[i] = other.labelRects[i];
    labelScratch = other.labelScratch;
    plane.copyFrom(other.plane);
    tangents->copyFrom(*other.tangents);
    integrals->copyFrom(*other.integrals);
    markedPoints->copyFrom(*other.markedPoints);
    tables->copyFrom(*other.tables);
    nearPoints = other.nearPoints;
    pageRect = other.pageRect;
    shadeRegions = other.shadeRegions;
    showAllDerivatives = other.showAllDerivatives;
    // The flags come along with the content, so a copy of a page still awaiting recalculation
    // awaits it too. The layer cache and sampled constants are not copied.
    contentChanged = other.contentChanged;
    overlaysChanged = other.overlaysChanged;
    viewChanged = other.viewChanged;
    dataChanged = other.dataChanged;
    pointsOfInterest = other.pointsOfInterest;
    if (annotations && other.annotations)
        annotations->copyFrom(*other.annotations);
}

void UvoGraphWidget::setOptions(const UvoOptionGraph4 *o)
{
    if (o)
        options = *o;
    else
        options.setDefaults();
    plane.setOptions(&options.planeOptions);
    showAllDerivatives = false;
}

QString UvoGraphWidget::sizeText() const
{
    return QStringLiteral("%1mm x %2mm").arg(widthMm).arg(heightMm);
}

QString UvoGraphWidget::caption()
{
    if (functions.isEmpty())
        return QStringLiteral("Empty");
    return functions.first().options.equationText;
}

void UvoGraphWidget::setZoom(double value)
{
    // Page and controller are each told the zoom, so a change has to go through both.
    UvoGraphicBase::setZoom(value);
    if (controller)
        controller->setZoom(value);
}

void UvoGraphWidget::selectAll()
{
    if (!controller)
        return;
    controller->selectAll(this);
    // The key and the menu command alike show the selection at once.
    updateAll();
}

void UvoGraphWidget::editFunctions(int pageIndex)
{
    if (controller && undoStack)
        controller->editFunctions(this, undoStack, pageIndex);
}

// ---------------------------------------------------------------------------
// Events: each goes to the controller; a true answer repaints.

void UvoGraphWidget::mousePressEvent(QMouseEvent *event)
{
    // Unlike the other handlers a press needs no undo stack, and it does not mark the document
    // modified; that is left to the release.
    if (event->button() == Qt::LeftButton && controller
        && controller->mousePress(event, this, &hoverAnnotation))
        updateAll();
}

void UvoGraphWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!undoStack || !controller)
        return;
    if (event->button() == Qt::RightButton) {
        // A menu or dialog that was dismissed repaints without marking the
        // document modified.
        if (controller->rightRelease(event, this, undoStack, &hoverAnnotation, &annotationDefaults)) {
            setModified(true);
            updateAll();
        } else {
            update();
        }
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (controller->mouseRelease(event, this, undoStack, &hoverAnnotation)) {
        setModified(true);
        updateAll();
    } else if (controller->releaseRepaints) {
        // The band or preview of the gesture is taken away; a drag that
        // the release did not count (a table moved in zoom mode) is still
        // a change of the document.
        if (controller->draggedSincePress)
            setModified(true);
        updateAll();
    }
}

void UvoGraphWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (undoStack && event->button() == Qt::LeftButton)
        emit changeToSelectMode();
}

void UvoGraphWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move only repaints. A drag is counted as a change at the release, by the controller's true
    // answer or by draggedSincePress.
    if (undoStack && controller
        && controller->mouseMove(event, this, undoStack, &hoverAnnotation, &annotationDefaults))
        updateAll();
}

void UvoGraphWidget::keyPressEvent(QKeyEvent *event)
{
    // A handled key deleted, moved or zoomed something: the document changed.
    if (undoStack && controller && controller->keyPress(this, undoStack, event, &hoverAnnotation)) {
        setModified(true);
        updateAll();
    }
}

void UvoGraphWidget::leaveEvent(QEvent *)
{
    // The pointer left the graph (to a menu, a dialog or the toolbar): the
    // description of what was under it would go stale.
    if (hoverAnnotation.text.isEmpty() && !hoverAnnotation.attached)
        return;
    resetAutomaticAnnotation(&hoverAnnotation, true);
    updateAll();
}

UvoFunction5 *UvoGraphWidget::functionAt(int index)
{
    // The pointer leads into the vector's storage: adding or removing functions can invalidate it,
    // so it should not be kept across such a change.
    return index >= 0 && index < functions.size() ? &functions[index] : nullptr;
}

UvoOptionIntegral *UvoGraphWidget::integralDefaults()
{
    return &options.integralOptions;
}

UvoOptionPOI *UvoGraphWidget::poiDecimals()
{
    return &options.poiDecimals;
}

void UvoGraphWidget::SetAllChange(bool value)
{
    // False clears all four flags at once; viewRectChanged is separate and stays as it is.
    contentChanged = overlaysChanged = viewChanged = dataChanged = value;
}
