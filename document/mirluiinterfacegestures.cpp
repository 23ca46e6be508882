// Left press, pointer move, left release and key press by interaction
// mode: selecting, dragging with one undo step per move, the rubber band,
// grabbing an axis to pan, and placing integrals, tangents and secants,
// marked points and tables at points of interest or snapped grid points.
#include "document/mirluiinterface.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "document/mirluiinterfacehelpers.h"
#include "document/uvographwidget.h"
#include "foundation/numbertext.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace {

// The kinds of points of interest that lie on one function.
bool isSinglePoint(int kind)
{
    // Intersections, slopes and integrals fall to the default and are refused here; the callers
    // that can use them test for those kinds themselves.
    switch (kind) {
    case UvoPoiType::YIntercept:
    case UvoPoiType::XIntercept:
    case UvoPoiType::HorizontalInflection:
    case UvoPoiType::LocalMaximum:
    case UvoPoiType::LocalMinimum:
    case UvoPoiType::Inflection:
    case UvoPoiType::PointOnFunction:
        return true;
    default:
        return false;
    }
}

// The point the hover annotation describes; false when it describes none.
bool hoveredPoint(const UvoAnnotation *hover, UvoPointOfInterest &point)
{
    // refreshHover attaches the annotation when it finds something and clearHover detaches it, so
    // this flag tells whether the text is current. The point is then read back from that text, and
    // a caller's point stays untouched when nothing is attached.
    if (!hover || !hover->attached)
        return false;
    point = UvoPointOfInterest();
    return poiFromText(point, hover->objectText);
}

// The overlay a drag moves: its list and index, the undo record taken
// before the move, and whether the pointer snaps to the grid.
struct DragTarget
{
    UvoGraphOverlayList *list = nullptr;
    int index = -1;
    // Whoever receives a filled target must hand this record on or delete it. dragStep does one or
    // the other.
    UvoUndoRec *record = nullptr;
    bool snap = false;
};

// The overlay at index as a drag target when it is hit and exists; an
// empty target otherwise.
template <typename T>
DragTarget dragTarget(UvoGraphOverlayList *list, int index, T *object, bool snap)
{
    // The test comes before the allocation, so an empty target carries no record that would have
    // to be freed.
    if (index == -1 || !object)
        return {};
    return {list, index, new UvoUndoEdit<T>(object), snap};
}

// The first hit overlay, in the order marked point, tangent line,
// integral, table; all but a table follow the pointer snapped to the grid.
DragTarget hitDragTarget(UvoGraphWidget *p)
{
    // The object is looked up before dragTarget compares the index with -1, so the lookup also
    // runs when no marked point is hit. The same holds for the three lists below.
    DragTarget target = dragTarget(p->markedPoints, p->selectedMarkedPoint,
                                   p->markedPoints->point(p->selectedMarkedPoint), true);
    // Each later kind is tried while the target is still empty, so at most one undo record is
    // allocated per call.
    if (!target.list)
        target = dragTarget(p->tangents, p->selectedTangent, p->tangents->line(p->selectedTangent), true);
    if (!target.list)
        target = dragTarget(p->integrals, p->selectedIntegral, p->integrals->integral(p->selectedIntegral), true);
    if (!target.list)
        target = dragTarget(p->tables, p->selectedTable, p->tables->table(p->selectedTable), false);
    return target;
}

// Empties the hover annotation: no text or substitutions, detached, the
// default equation options without the standard font and size.
void clearHover(UvoAnnotation *hover)
{
    if (!hover)
        return;
    hover->text.clear();
    hover->substitutions.clear();
    hover->attached = false;
    hover->shown = false;
    // The settings are read before the two flags are cleared, so the flags end up false whatever
    // the settings contain.
    hover->options.equationOptions.readSettings(QStringLiteral("Default Equation Options"));
    hover->options.equationOptions.useStandardFont = false;
    hover->options.equationOptions.useStandardFontSize = false;
}

} // namespace

// A band of one pixel, with left equal to right and top equal to bottom, is how zoomIn recognises
// a click without a drag. A new way to start a band must keep that form.
void MirlUiInterface::startBand(QPoint pagePos)
{
    bandActive = true;
    band = QRect(pagePos, pagePos);
}

void MirlUiInterface::trackBand()
{
    // The corners are not put in order: a press at x 200 dragged to x 120 gives left 200 and right
    // 120. Code that reads the band has to sort them, as zoomIn does with min and max.
    if (bandActive)
        band = QRect(pressPosition.pagePos, currentPosition.pagePos);
}

// ---------------------------------------------------------------------------
// Press

bool MirlUiInterface::mousePress(QMouseEvent *event, UvoGraphWidget *p, UvoAnnotation *hover)
{
    page = p;
    if (!page)
        return false;
    const UvoPointerPosition position = pointerPosition(event);
    // Stays set until mouseRelease. While it is clear, mouseMove refreshes the hover annotation
    // but starts no drag, band or preview.
    buttonDown = true;
    pressPosition = position;
    axisGrab = false;
    draggedSincePress = false;
    // The hit test has to run first, since selectHitAtPress works on what it found. The hits also
    // decide later whether mouseMove drags an object or tracks the band.
    hitTestAll(pressPosition);
    const bool selected = selectHitAtPress();
    bandActive = false;

    switch (mode ? *mode : SelectMode) {
    case SelectMode:
    case ZoomMode: {
        if (selected) {
            startBand(position.pagePos);
        } else {
            // A snapped coordinate of exactly 0 means that the press is on or near an axis. Then
            // the gesture pans and no band is started, so axisGrab and bandActive are not both set
            // by one press.
            const UvoPoint snapped = page->plane.snapToGrid(position.world, 2);
            if (snapped.x == 0.0 || snapped.y == 0.0)
                axisGrab = true;
            else
                startBand(position.pagePos);
        }
        return true;
    }
    case IntegralMode: {
        // Detaching first makes isAttached mean that this very press found a start for an
        // integral. mouseMove and releaseIntegral both rely on that.
        integralPreview->detach();
        bool placed = false;
        UvoPointOfInterest q;
        if (hoveredPoint(hover, q)) {
            const QString lower = formatNumber(q.px);
            if (isSinglePoint(q.type)) {
                // A function that accepts no overlays still counts as placed. The preview then
                // stays detached, and the fallback below does not put the integral on some other
                // function.
                if (acceptsOverlays(q.fn)) {
                    integralPreview->functionIndex = q.fn;
                    integralPreview->secondFunctionIndex = -1;
                    integralPreview->fromText = lower;
                }
                placed = true;
            } else if (q.type == UvoPoiType::Intersection) {
                const bool first = acceptsOverlays(q.fn);
                const bool second = acceptsOverlays(q.fn2);
                if (first || second) {
                    // If just one of the two functions accepts overlays, it becomes the first
                    // function: with only fn2 accepted, functionIndex is fn2 and the second index
                    // is -1. With both accepted the integral gets both.
                    integralPreview->functionIndex = first ? q.fn : q.fn2;
                    integralPreview->secondFunctionIndex = first && second ? q.fn2 : -1;
                    integralPreview->hasSecondFunction = first && second;
                    integralPreview->fromText = lower;
                }
                placed = true;
            }
        }
        const double x = page->plane.snapToGrid(position.world, 10).x;
        // Without a point of interest the function is unambiguous only on a page with exactly one.
        // On other pages the preview stays detached and the gesture can track a band instead.
        if (!placed && page->functions.size() == 1 && std::isfinite(x)) {
            integralPreview->functionIndex = 0;
            integralPreview->secondFunctionIndex = -1;
            integralPreview->fromText = formatNumber(x);
        }
        // Both limits start equal, so the integral has no width until a move or the release sets
        // the upper one.
        integralPreview->toText = integralPreview->fromText;
        return true;
    }
    case PlainMode:
        return false;
    case TangentMode: {
        // As with the integral, an attached preview from here on means that this press found a
        // point to touch.
        tangentPreview->detach();
        showTangentPreview = false;
        UvoPointOfInterest q;
        if (hoveredPoint(hover, q)) {
            tangentPreview->pen = page->options.derivativeOptions.Pen;
            tangentPreview->style = 0;
            // At an intersection the tangent goes to the first function; the second is not tried,
            // even when the first accepts no overlays.
            if ((isSinglePoint(q.type) || q.type == UvoPoiType::Intersection) && acceptsOverlays(q.fn)) {
                tangentPreview->functionIndex = q.fn;
                tangentPreview->xText = formatNumber(q.px);
                tangentPreview->touchPoint = UvoPoint(q.px, q.py);
                tangentPreview->recalculate(page, page->constants);
            }
        } else {
            startBand(position.pagePos);
        }
        return true;
    }
    case MarkedPointMode:
    case TableMode:
        // The result is false although a band has begun. In table mode mouseMove tracks it; in
        // marked point mode it stays at the press point, but still makes the release ask for a
        // repaint.
        startBand(position.pagePos);
        return false;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Move

void MirlUiInterface::refreshHover(UvoAnnotation *hover, UvoOptionsAnnotation *defaults)
{
    if (!hover || !page)
        return;
    // The search fills a local annotation that starts from the defaults, and the whole of it
    // replaces the hover annotation. Nothing of the previous hover text or options survives a
    // move.
    UvoAnnotation found = defaults ? UvoAnnotation(*defaults) : UvoAnnotation();
    const bool isFound = page->automaticAnnotation(&found, currentPosition);
    *hover = found;
    if (isFound)
        hover->setAttached(true);
    else
        clearHover(hover);
}

bool MirlUiInterface::dragStep(UvoGraphWidget *p, UvoUndoStack *stack)
{
    if (!p)
        return false;
    // The group is closed below only if it was opened here; otherwise endGroup could close a group
    // that belongs to someone else.
    const bool opened = stack && stack->beginGroup() == UvoUndoDone;
    // A selected annotation takes precedence: while there is one, hit overlays stay where they
    // are.
    if (annotations && selectedAnnotation && *selectedAnnotation != -1) {
        // Annotations move without an undo record: the group closes empty.
        annotations->moveAnnotation(*selectedAnnotation, pressPosition, currentPosition, zoom);
        draggedSincePress = true;
    } else {
        // This call also takes the undo record, so it must come before dragItem. Taken afterwards,
        // the record would hold the moved state.
        const DragTarget target = hitDragTarget(p);
        if (target.list) {
            // Snapping changes a copy, and just its world position. The screen position and the
            // press position are passed on as they are.
            UvoPointerPosition to = currentPosition;
            if (target.snap)
                to.world = p->plane.snapToGrid(to.world, 10);
            target.list->dragItem(target.index, pressPosition, to, zoom);
            // The record goes either to the stack or to delete. Leaving out the second branch
            // would leak one record per move whenever recording is off.
            if (stack && stack->recording)
                stack->add(target.record);
            else
                delete target.record;
            p->SetAllChange(true);
            draggedSincePress = true;
        }
    }
    if (opened)
        stack->endGroup();
    return true;
}

bool MirlUiInterface::mouseMove(QMouseEvent *event, UvoGraphWidget *p, UvoUndoStack *stack,
                                UvoAnnotation *hover, UvoOptionsAnnotation *defaults)
{
    // A null page returns before anything is stored, so the page and positions of the running
    // gesture stay as they were; mousePress and mouseRelease store the page first.
    if (!p)
        return false;
    page = p;
    const UvoPointerPosition position = pointerPosition(event);
    // An event at an unchanged global position does not count as a move, so it neither repeats the
    // hover search nor adds an undo step.
    moved = position.globalPos != lastGlobalPos;
    lastGlobalPos = position.globalPos;
    currentPosition = position;
    if (moved)
        refreshHover(hover, defaults);
    if (!buttonDown || !moved)
        return moved;

    switch (mode ? *mode : SelectMode) {
    case SelectMode:
    case PlainMode:
    case ZoomMode:
    case TableMode:
        if (anythingHit())
            dragStep(p, stack);
        else
            trackBand();
        break;
    case IntegralMode:
        if (anythingHit()) {
            // Dragging an existing object gives up the integral begun at the press. Otherwise
            // releaseIntegral would still find the preview attached and create it.
            integralPreview->detach();
            tangentPreview->detach();
            dragStep(p, stack);
        } else if (integralPreview->isAttached() && std::isfinite(position.world.x)) {
            // The preview follows the pointer without snapping. The release then replaces this
            // limit by a hovered point's x or a snapped x, so the final integral can differ
            // slightly from the last preview.
            integralPreview->toText = formatNumber(position.world.x);
            integralPreview->recalculate(p, p->constants);
            showIntegralPreview = true;
        } else {
            // Without an integral to place nothing follows the pointer: a
            // tangent left attached by an earlier tangent gesture is not
            // turned into a secant preview that no release would hide.
            trackBand();
        }
        break;
    case TangentMode:
        if (anythingHit()) {
            tangentPreview->detach();
            dragStep(p, stack);
        } else if (tangentPreview->isAttached() && std::isfinite(position.world.x)) {
            // The step is signed and measured from the touch point: with the touch at 2, a pointer
            // at 3.5 gives 1.5 and a pointer at 1 gives -1. A release without such a move keeps
            // the style 0 set at the press.
            tangentPreview->stepText = formatNumber(position.world.x - tangentPreview->touchPoint.x);
            tangentPreview->style = 1;
            tangentPreview->recalculate(p, p->constants);
            showTangentPreview = true;
        } else {
            trackBand();
        }
        break;
    case MarkedPointMode:
        if (anythingHit())
            dragStep(p, stack);
        break;
    default:
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Release

bool MirlUiInterface::releaseIntegral(UvoPointerPosition release, UvoAnnotation *hover)
{
    UvoPointOfInterest q;
    const bool hovered = hoveredPoint(hover, q);
    if (hovered) {
        if (isSinglePoint(q.type) || q.type == UvoPoiType::Intersection) {
            integralPreview->toText = formatNumber(q.px);
        } else if (q.type == UvoPoiType::Integral) {
            // Over an existing integral the upper limit is not changed: an attached preview keeps
            // the limit of the last move.
            page->hitIntegral(pressPosition);
            selectHitAtRelease();
        }
    } else if (const double x = page->plane.snapToGrid(release.world, 5).x;
               integralPreview->isAttached() && std::isfinite(x)) {
        integralPreview->toText = formatNumber(x);
    }
    bool result = false;
    if (integralPreview->isAttached()) {
        // The look is copied from the page's options at the release, so the created integral does
        // not inherit it from an earlier use of the preview.
        const UvoOptionIntegral &o = page->options.integralOptions;
        integralPreview->brush = o.brush;
        integralPreview->pen = o.pen;
        integralPreview->showArea = o.showArea;
        integralPreview->renderType = o.renderType;
        integralPreview->divisions = o.divisions;
        result = createIntegral(page, undoStack, integralPreview.get());
    } else if (!hovered) {
        // A selection made here leaves the result false; true comes from createIntegral alone.
        selectHitAtRelease();
    }
    showIntegralPreview = false;
    return result;
}

bool MirlUiInterface::releaseTangent()
{
    bool result = true;
    if (tangentPreview->isAttached()) {
        result = createTangentLine(page, undoStack, tangentPreview.get());
        showTangentPreview = false;
    } else {
        // The object is looked for where the button went down, not where it came up. The result
        // then tells whether a tangent line is selected.
        page->hitTangent(pressPosition);
        selectHitAtRelease();
        result = page->selectedTangent != -1;
    }
    return result;
}

bool MirlUiInterface::releaseMarkedPoint(UvoAnnotation *hover)
{
    // The same preview object serves every marked point, so both paths below must write all of its
    // position fields; one left out would carry over from the point placed before.
    UvoMarkedPoint &m = *markedPointPreview;
    UvoPointOfInterest q;
    if (hoveredPoint(hover, q)) {
        m.tracesSolution = false;
        const bool slope = q.type == UvoPoiType::Slope;
        if (isSinglePoint(q.type) || slope) {
            m.tracesSolution = slope;
            m.functionIndex = q.fn;
            // The lookup can give null, and then the section is 0. With three sampled sections an
            // id of 2 is kept, while an id of 3 falls back to 0.
            const UvoFunction5 *f = page->functionAt(q.fn);
            // The section of a point on the curve; other points lie on the
            // first section.
            m.section = q.type == UvoPoiType::PointOnFunction && f && q.id >= 0
                                && size_t(q.id) < f->sampledSections.size()
                            ? q.id
                            : 0;
            m.parameter = q.parameter;
            m.xText = formatNumber(q.px);
            m.yText = formatNumber(q.py);
            m.options = page->options.markedPointOptions;
            return createMarkedPoint(page, undoStack, &m);
        }
        // At other kinds, such as an intersection, no point is placed and the release can just
        // select.
        return selectHitAtRelease();
    }
    // An object already at the press position is selected rather than covered by a new point.
    page->hitMarkedPoint(pressPosition);
    if (selectHitAtRelease())
        return true;
    // A page whose axes have no numbers has no place to give a point.
    const UvoPoint snapped = page->plane.snapToGrid(pressPosition.world, 5);
    if (!std::isfinite(snapped.x) || !std::isfinite(snapped.y))
        return false;
    // Index -1 marks a free point that belongs to no function, which is why the section and
    // parameter are zeroed too.
    m.functionIndex = -1;
    m.tracesSolution = false;
    m.section = 0;
    m.parameter = 0.0;
    m.xText = formatNumber(snapped.x);
    m.yText = formatNumber(snapped.y);
    m.options = page->options.markedPointOptions;
    return createMarkedPoint(page, undoStack, &m);
}

bool MirlUiInterface::releaseTable(UvoAnnotation *hover)
{
    UvoPointOfInterest q;
    if (hoveredPoint(hover, q)) {
        // The function must exist as well, because functions.at below requires a valid index.
        if (isSinglePoint(q.type) && page->functionAt(q.fn)) {
            UvoTableOfValues &t = *tablePreview;
            t.functionIndex = q.fn;
            t.anchor = pressPosition.pagePos;
            t.worldAnchor = page->plane.snapToGrid(pressPosition.world, 5);
            t.options = page->options.tableOptions;
            // The colour is set after the options are copied, so that the copy cannot undo it, and
            // the recalculation comes last to work on the complete table.
            t.setColorFromFunction(page->functions.at(q.fn).options.pen.color());
            t.recalculate(page, page->constants);
            return createTableOfValues(page, undoStack, &t);
        }
        selectHitAtRelease();
        return false;
    }
    page->hitTable(pressPosition);
    return selectHitAtRelease();
}

bool MirlUiInterface::mouseRelease(QMouseEvent *event, UvoGraphWidget *p, UvoUndoStack *stack,
                                   UvoAnnotation *hover)
{
    page = p;
    undoStack = stack;
    if (!page)
        return false;
    const UvoPointerPosition release = pointerPosition(event);
    // What the gesture drew while it ran goes with it.
    releaseRepaints = bandActive || showIntegralPreview || showTangentPreview || draggedSincePress;
    // The repaint flag above had to be computed first, since the states it reads are cleared at
    // the end of this method.
    buttonDown = false;
    // The old selection goes before the mode is handled, so that what the release selects replaces
    // it.
    deselectEverything();
    bool result = false;

    switch (mode ? *mode : SelectMode) {
    case SelectMode:
        if (selectHitAtRelease()) {
            result = true;
        } else if (axisGrab) {
            // The window shifts by press minus release, which keeps the grabbed point under the
            // pointer: a press at x 1 released at x 3 turns a window from -5 to 5 into one from -7
            // to 3.
            panPlane(page, undoStack, release, pressPosition);
            axisGrab = false;
            result = true;
        } else if (bandActive) {
            result = selectInBand();
        }
        break;
    case ZoomMode:
        if (selectHitAtRelease()) {
            // Selecting an object in zoom mode reports false and leaves the window alone.
            result = false;
        } else if (axisGrab) {
            panPlane(page, undoStack, release, pressPosition);
            axisGrab = false;
            result = true;
        } else {
            // A click halves the window around the clicked point: at x 4, a window from -10 to 10
            // becomes -3 to 7. A dragged band becomes the new window itself.
            result = zoomIn(page, undoStack, false);
        }
        break;
    case IntegralMode:
        result = releaseIntegral(release, hover);
        break;
    case PlainMode:
        selectHitAtRelease();
        break;
    case TangentMode:
        result = releaseTangent();
        break;
    case MarkedPointMode:
        result = releaseMarkedPoint(hover);
        break;
    case TableMode:
        result = releaseTable(hover);
        break;
    default:
        break;
    }
    bandActive = false;
    // Cleared for every mode, because releaseTangent leaves its flag alone when it selects instead
    // of creating.
    showIntegralPreview = false;
    showTangentPreview = false;
    return result;
}

// ---------------------------------------------------------------------------
// Keys

bool MirlUiInterface::keyPress(UvoGraphWidget *p, UvoUndoStack *stack, QKeyEvent *event,
                               UvoAnnotation *hover)
{
    page = p;
    undoStack = stack;
    if (!page || !event)
        return false;
    const MirlUi::Window w = MirlUi::readWindow(page);
    const double v = (w.xMax - w.xMin) / 8.0;
    const double m = (w.yMax - w.yMin) / 8.0;
    bool windowShifted = false;
    double xMin = w.xMin, xMax = w.xMax, yMin = w.yMin, yMax = w.yMax;

    // The arrows move the hit object by a nudge step (a marked point's
    // curve parameter by its function's tracing step), or the window by
    // an eighth of its span.
    auto arrow = [&](double dx, double dy, int sign, double &lo, double &hi, double shift) {
        if (anythingHit()) {
            // The marked point may be null when another kind of object is hit; the tracing step is
            // then asked for with function index -1.
            const UvoMarkedPoint *hit = page->markedPoints->point(page->selectedMarkedPoint);
            const double s = page->traceStepOf(hit ? hit->functionIndex : -1);
            nudgeHit(page, undoStack, dx, dy, sign * s, windowShifted);
        } else {
            // Just the local limits change here, through the references; the second switch below
            // writes them to the page as one undo step.
            lo += shift;
            hi += shift;
            windowShifted = true;
            page->SetAllChange(true);
        }
    };

    bool handled = true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // When deleteSelected returns false the key counts as unhandled and the event is ignored
        // at the end.
        handled = deleteSelected(page, undoStack);
        clearHover(hover);
        break;
    case Qt::Key_Home:
        page->SetAllChange(true);
        clearHover(hover);
        // Four eighths to each side keep the span and centre it on the origin: a window from 2 to
        // 10 has v equal to 1 and becomes -4 to 4.
        setPlaneLimits(page, undoStack, -4 * v, 4 * v, -4 * m, 4 * m);
        break;
    case Qt::Key_Left:
        arrow(-nudgeStepX(), 0.0, -1, xMin, xMax, -v);
        break;
    case Qt::Key_Right:
        arrow(nudgeStepX(), 0.0, 1, xMin, xMax, v);
        break;
    case Qt::Key_Up:
        arrow(0.0, nudgeStepY(), 1, yMin, yMax, m);
        break;
    case Qt::Key_Down:
        arrow(0.0, -nudgeStepY(), -1, yMin, yMax, -m);
        break;
    case Qt::Key_PageUp:
        // The limits themselves are multiplied, so the window grows away from the origin: with a
        // ratio of 2, limits of 2 and 6 become 4 and 12. The key counts as handled even when the
        // zoom is refused with a beep.
        zoomOut(page, undoStack, true);
        clearHover(hover);
        break;
    case Qt::Key_PageDown:
        zoomIn(page, undoStack, true);
        clearHover(hover);
        break;
    default:
        handled = false;
        break;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        clearHover(hover);
        // False after a nudge, which has recorded its own undo step, so the limits are not written
        // again.
        if (windowShifted)
            setPlaneLimits(page, undoStack, xMin, xMax, yMin, yMax);
        break;
    default:
        break;
    }
    if (handled)
        event->accept();
    else
        event->ignore();
    // An ignored key event is passed on by Qt to the parent widget, so returning false and
    // ignoring the event have to go together.
    return handled;
}
