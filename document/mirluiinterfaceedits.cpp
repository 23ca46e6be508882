// The controller's edits with undo outside the mouse drags: window changes
// (pan, zoom, the keyboard's moves), the keyboard nudge of the hit object,
// the property dialogs, the graph properties, the display toggles of a
// function and the orientation of a table. Each is one undo step, made of
// records taken before the change; a dialog that is cancelled, or that
// changes nothing, leaves no step.
#include "document/mirluiinterface.h"

#include "document/base/uvobeep.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "document/mirluiinterfacehelpers.h"
#include "document/overlayfunctions.h"
#include "document/uvodialogopener.h"
#include "document/uvographwidget.h"
#include "foundation/numbertext.h"
#include "function/functionrecord.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

#include <cmath>

// ---------------------------------------------------------------------------
// The window

namespace {

// A limit computed from limits that were written with 10 decimals. Those
// texts round each limit by up to 5e-11; a zoom out multiplies that, and
// the arrows and Home add and halve it, so that zooming in and out again
// would come back to 10.0000000001 instead of 10. A limit that lies within
// a billionth of its window's span of a number with few decimals (a
// millionth of the span or coarser) is that number; any other limit is
// kept as it is.
double withoutRoundingNoise(double limit, double span)
{
    span = std::fabs(span);
    if (!std::isfinite(limit) || !std::isfinite(span) || span == 0.0)
        return limit;
    const double tolerance = span * 1e-9;
    for (int decimals = 0; decimals <= 10; ++decimals) {
        const double unit = std::pow(10.0, -decimals);
        if (unit < span * 1e-6)
            break;
        const double rounded = std::round(limit / unit) * unit;
        if (std::fabs(rounded - limit) <= tolerance)
            return rounded;
    }
    return limit;
}

} // namespace

void MirlUiInterface::setPlaneLimits(UvoGraphWidget *p, UvoUndoStack *stack, double xMin, double xMax,
                                     double yMin, double yMax)
{
    if (!p)
        return;
    // A window that is not a number is never written into the limits.
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !std::isfinite(yMin) || !std::isfinite(yMax)) {
        uvoBeep();
        return;
    }
    UvoOptionPlane5 &o = p->options.planeOptions;
    auto *record = new UvoUndoEdit<UvoOptionPlane5>(&o);
    const double xSpan = xMax - xMin, ySpan = yMax - yMin;
    o.x.Max = formatNumber(withoutRoundingNoise(xMax, xSpan), 10);
    o.x.Min = formatNumber(withoutRoundingNoise(xMin, xSpan), 10);
    o.y.Max = formatNumber(withoutRoundingNoise(yMax, ySpan), 10);
    o.y.Min = formatNumber(withoutRoundingNoise(yMin, ySpan), 10);
    MirlUi::recordStep(stack, {record});
    p->SetAllChange(true);
}

void MirlUiInterface::panPlane(UvoGraphWidget *p, UvoUndoStack *stack, UvoPointerPosition release,
                               UvoPointerPosition press)
{
    if (!p)
        return;
    const MirlUi::Window w = MirlUi::readWindow(p);
    const double dx = press.world.x - release.world.x;
    const double dy = press.world.y - release.world.y;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    UvoOptionPlane5 &o = p->options.planeOptions;
    auto *record = new UvoUndoEdit<UvoOptionPlane5>(&o);
    o.x.Max = formatNumber(w.xMax + dx);
    o.x.Min = formatNumber(w.xMin + dx);
    o.y.Max = formatNumber(w.yMax + dy);
    o.y.Min = formatNumber(w.yMin + dy);
    MirlUi::recordStep(stack, {record});
    p->SetAllChange(true);
}

bool MirlUiInterface::zoomIn(UvoGraphWidget *p, UvoUndoStack *stack, bool centred)
{
    if (!p)
        return false;
    MirlUi::Window w = MirlUi::readWindow(p);
    if (centred) {
        const double ratio = p->options.planeOptions.KeyZoomRatio;
        const double cx = (w.xMin + w.xMax) / 2.0;
        const double cy = (w.yMin + w.yMax) / 2.0;
        w.xMin = cx + (w.xMin - cx) / ratio;
        w.xMax = cx + (w.xMax - cx) / ratio;
        w.yMin = cy + (w.yMin - cy) / ratio;
        w.yMax = cy + (w.yMax - cy) / ratio;
    } else if (band.left() == band.right() && band.top() == band.bottom()) {
        const UvoPoint c = p->plane.screenToWorld(QPointF(band.left(), band.top()), false, false);
        w.xMin = c.x + (w.xMin - c.x) * 0.5;
        w.xMax = c.x + (w.xMax - c.x) * 0.5;
        w.yMin = c.y + (w.yMin - c.y) * 0.5;
        w.yMax = c.y + (w.yMax - c.y) * 0.5;
    } else {
        const UvoPoint a = p->plane.screenToWorld(QPointF(band.left(), band.top()), false, false);
        const UvoPoint b = p->plane.screenToWorld(QPointF(band.right(), band.bottom()), false, false);
        w.xMin = std::min(a.x, b.x);
        w.xMax = std::max(a.x, b.x);
        w.yMin = std::min(a.y, b.y);
        w.yMax = std::max(a.y, b.y);
    }
    bool applied = false;
    // The negated test also refuses a window that is not a number.
    if (w.xMax - w.xMin > 5e-8 && w.yMax - w.yMin > 5e-8) {
        setPlaneLimits(p, stack, w.xMin, w.xMax, w.yMin, w.yMax);
        applied = true;
    } else {
        uvoBeep();
    }
    p->SetAllChange(true);
    return applied;
}

bool MirlUiInterface::zoomOut(UvoGraphWidget *p, UvoUndoStack *stack, bool byKeyRatio)
{
    if (!p)
        return false;
    MirlUi::Window w = MirlUi::readWindow(p);
    const double factor = byKeyRatio ? p->options.planeOptions.KeyZoomRatio : 2.0;
    w.xMin *= factor;
    w.xMax *= factor;
    w.yMin *= factor;
    w.yMax *= factor;
    bool applied = false;
    if (w.xMax < 1e9 && w.yMax < 1e9 && w.xMin > -1e9 && w.yMin > -1e9) {
        setPlaneLimits(p, stack, w.xMin, w.xMax, w.yMin, w.yMax);
        applied = true;
    } else {
        uvoBeep();
    }
    p->SetAllChange(true);
    return applied;
}

// ---------------------------------------------------------------------------
// The keyboard nudge

namespace {

// Moves the overlay at index of the list with undo; a move that changes
// nothing (a table) leaves no step.
template <typename T>
bool nudge(UvoUndoStack *stack, UvoGraphOverlayList *list, T *object, int index, double dx, double dy,
           double step)
{
    if (!object)
        return false;
    const QByteArray before = MirlUi::recordBytes(*object);
    auto *record = new UvoUndoEdit<T>(object);
    list->moveItem(index, dx, dy, step);
    if (MirlUi::recordBytes(*object) == before) {
        delete record;
        return false;
    }
    MirlUi::recordStep(stack, {record});
    return true;
}

} // namespace

void MirlUiInterface::nudgeHit(UvoGraphWidget *p, UvoUndoStack *stack, double dx, double dy, double step,
                               bool &windowShifted)
{
    if (!p)
        return;
    bool hit = true;
    if (p->selectedMarkedPoint != -1)
        nudge(stack, p->markedPoints, p->markedPoints->point(p->selectedMarkedPoint),
              p->selectedMarkedPoint, dx, dy, step);
    else if (p->selectedTangent != -1)
        nudge(stack, p->tangents, p->tangents->line(p->selectedTangent), p->selectedTangent, dx, 0, 0);
    else if (p->selectedIntegral != -1)
        nudge(stack, p->integrals, p->integrals->integral(p->selectedIntegral), p->selectedIntegral,
              dx, 0, 0);
    else if (p->selectedTable != -1)
        nudge(stack, p->tables, p->tables->table(p->selectedTable), p->selectedTable, dx, 0, 0);
    else
        hit = false;
    if (hit) {
        p->SetAllChange(true);
        windowShifted = false;
    }
}

// ---------------------------------------------------------------------------
// Property dialogs of the hit overlay

template <typename T, typename Change>
bool MirlUiInterface::editWithUndo(T *object, Change change)
{
    if (!object)
        return false;
    const QByteArray before = MirlUi::recordBytes(*object);
    auto *record = new UvoUndoEdit<T>(object);
    const bool accepted = change();
    return recordIfChanged(record, accepted, MirlUi::recordBytes(*object) != before);
}

bool MirlUiInterface::editTangentLine()
{
    if (!page)
        return false;
    const int index = page->selectedTangent;
    return editWithUndo(page->tangents->line(index),
                        [&] { return uvoDialogOpener()->editTangentLine(page, index); });
}

bool MirlUiInterface::editIntegral()
{
    if (!page)
        return false;
    const int index = page->selectedIntegral;
    return editWithUndo(page->integrals->integral(index),
                        [&] { return uvoDialogOpener()->editIntegral(page, index); });
}

bool MirlUiInterface::editMarkedPoint()
{
    if (!page)
        return false;
    const int index = page->selectedMarkedPoint;
    return editWithUndo(page->markedPoints->point(index),
                        [&] { return uvoDialogOpener()->editMarkedPoint(page, index); });
}

bool MirlUiInterface::editTable()
{
    if (!page)
        return false;
    const int index = page->selectedTable;
    return editWithUndo(page->tables->table(index),
                        [&] { return uvoDialogOpener()->editTable(page, index); });
}

void MirlUiInterface::_edit()
{
    emit movingFocus();
    if (!page) {
        m_slotChanged = false;
        return;
    }
    if (page->selectedIntegral != -1)
        m_slotChanged = editIntegral();
    else if (page->selectedTangent != -1)
        m_slotChanged = editTangentLine();
    else if (page->selectedMarkedPoint != -1)
        m_slotChanged = editMarkedPoint();
    else if (page->selectedTable == -1)
        _editFunctions(0);
    else
        m_slotChanged = false;
}

void MirlUiInterface::_editTable()
{
    emit movingFocus();
    m_slotChanged = editTable();
}

// ---------------------------------------------------------------------------
// The graph properties

bool MirlUiInterface::editFunctions(UvoGraphWidget *p, UvoUndoStack *stack, int pageIndex)
{
    page = p;
    undoStack = stack;
    _editFunctions(pageIndex);
    return m_slotChanged;
}

void MirlUiInterface::_editFunctions(int)
{
    emit movingFocus();
    m_slotChanged = false;
    if (!page)
        return;
    const QByteArray functionsBefore = MirlUi::recordBytes(page->functions);
    const QByteArray optionsBefore = MirlUi::recordBytes(page->options);
    auto *functionsRecord = new UvoUndoEdit<QVector<UvoFunction5>>(&page->functions);
    auto *optionsRecord = new UvoUndoEdit<UvoOptionGraph4>(&page->options);
    // The overlays follow their functions while lines are edited, and
    // leave with a removed line: one step takes both back.
    auto *overlaysRecord = new UvoUndoOverlayFunctions(page);
    const bool accepted = uvoDialogOpener()->editGraph(page);
    const bool changed = MirlUi::recordBytes(page->functions) != functionsBefore
                         || MirlUi::recordBytes(page->options) != optionsBefore;
    if (accepted && changed) {
        MirlUi::recordStep(undoStack, {functionsRecord, optionsRecord, overlaysRecord});
        page->SetAllChange(true);
        m_slotChanged = true;
        return;
    }
    // The dialog's pages write into the live page as the user leaves them:
    // a cancelled dialog is taken back from the snapshots. The same
    // functions as before keep the overlays they had, even when a line
    // was removed and typed again on the way.
    overlaysRecord->undo();
    if (changed) {
        optionsRecord->undo();
        functionsRecord->undo();
        page->SetAllChange(true);
    }
    delete functionsRecord;
    delete optionsRecord;
    delete overlaysRecord;
}

// ---------------------------------------------------------------------------
// Display toggles of the function of the open menu

void MirlUiInterface::flipFlags(bool domainMarks, int which)
{
    m_slotChanged = false;
    if (!page || menuFunction < 0 || menuFunction >= page->functions.size())
        return;
    QVector<UvoFunction5> *list = &page->functions;
    if (domainMarks) {
        auto *low = new UvoUndoFlag(list, menuFunction, UvoFunctionFlag::DomainLow);
        auto *high = new UvoUndoFlag(list, menuFunction, UvoFunctionFlag::DomainHigh);
        const bool both = *low->target() && *high->target();
        *low->target() = !both;
        *high->target() = !both;
        MirlUi::recordStep(undoStack, {low, high});
    } else {
        auto *record = new UvoUndoFlag(list, menuFunction, UvoFunctionFlag(which));
        *record->target() = !*record->target();
        MirlUi::recordStep(undoStack, {record});
    }
    page->overlaysChanged = true;
    m_slotChanged = true;
}

void MirlUiInterface::Flip1stDerivative()
{
    flipFlags(false, int(UvoFunctionFlag::FirstDerivative));
}

void MirlUiInterface::Flip2ndDerivative()
{
    flipFlags(false, int(UvoFunctionFlag::SecondDerivative));
}

void MirlUiInterface::FlipPlotAsPoints()
{
    flipFlags(false, int(UvoFunctionFlag::PlotAsPoints));
}

void MirlUiInterface::FlipHAsym()
{
    flipFlags(false, int(UvoFunctionFlag::OtherAsymptotes));
}

void MirlUiInterface::FlipVAsym()
{
    flipFlags(false, int(UvoFunctionFlag::VerticalAsymptotes));
}

void MirlUiInterface::FlipShowDomain()
{
    flipFlags(true, 0);
}

void MirlUiInterface::FlipDrawArrows()
{
    flipFlags(false, int(UvoFunctionFlag::Arrows));
}

// ---------------------------------------------------------------------------
// Tables

void MirlUiInterface::_flipTableOrientation()
{
    m_slotChanged = false;
    if (!page)
        return;
    // Styles without a second orientation stay as they are, and leave no
    // step.
    m_slotChanged = editWithUndo(page->tables->table(page->selectedTable), [this] {
        page->tables->flipOrientation(page->selectedTable);
        return true;
    });
}

void MirlUiInterface::_copyTableToClipboard()
{
    m_slotChanged = false;
    if (page)
        page->tables->copyToClipboard(page->selectedTable);
}
