// The controller's state, the hit testing and selection that gestures,
// keys and menus share, deletion, the placement previews and the creation
// of overlays with undo.
#include "document/mirluiinterface.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/base/uvobeep.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "document/mirluiinterfacehelpers.h"
#include "document/overlayfunctions.h"
#include "document/uvographwidget.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace MirlUi {

void recordStep(UvoUndoStack *stack, std::initializer_list<UvoUndoRec *> records)
{
    const bool opened = stack && stack->beginGroup() == UvoUndoDone;
    for (UvoUndoRec *record : records) {
        if (stack && stack->recording)
            stack->add(record);
        else
            delete record;
    }
    if (opened)
        stack->endGroup();
}

QByteArray annotationBytes(const UvoAnnotation &annotation)
{
    return streamedBytes([&annotation](QDataStream &s) { annotation.write(s); });
}

Window readWindow(const UvoGraphWidget *page)
{
    Window w;
    if (!page)
        return w;
    // A limit that does not read is 0, as the axis reads it: never the
    // failed-step value, which the window's moves would write back as a
    // limit 10^12 away.
    auto limit = [](const QString &text) {
        const double v = textToNumber(text, true);
        return v == UvoFailedStep || !std::isfinite(v) ? 0.0 : v;
    };
    const UvoOptionPlane5 &o = page->options.planeOptions;
    w.xMin = limit(o.x.Min);
    w.xMax = limit(o.x.Max);
    w.yMin = limit(o.y.Min);
    w.yMax = limit(o.y.Max);
    return w;
}

} // namespace MirlUi

namespace {

// The band with its corners ordered; both corners stay inside, whichever
// way it was dragged (QRect::normalized() would leave out the corners of
// a band dragged up or to the left).
QRect spanning(const QRect &band)
{
    return QRect(QPoint(std::min(band.left(), band.right()), std::min(band.top(), band.bottom())),
                 QPoint(std::max(band.left(), band.right()), std::max(band.top(), band.bottom())));
}

// The page's four overlay lists in the order a hit is looked for and a
// selection is made: marked points, tangent lines, integrals, tables.
std::array<UvoGraphOverlayList *, 4> overlayLists(UvoGraphWidget *page)
{
    return {page->markedPoints, page->tangents, page->integrals, page->tables};
}

// Selects the first hit overlay in that order, integrals only when asked;
// false when none of them is hit.
bool selectFirstHitOverlay(UvoGraphWidget *page, bool withIntegrals)
{
    const struct
    {
        int index;
        UvoGraphOverlayList *list;
    } hits[] = {
        {page->selectedMarkedPoint, page->markedPoints},
        {page->selectedTangent, page->tangents},
        {withIntegrals ? page->selectedIntegral : -1, page->integrals},
        {page->selectedTable, page->tables},
    };
    for (const auto &hit : hits) {
        if (hit.index != -1) {
            hit.list->setSelected(hit.index, true);
            return true;
        }
    }
    return false;
}

} // namespace

MirlUiInterface::MirlUiInterface(int *mode, int *selectedAnnotation, UvoAnnotationList *annotations)
    : mode(mode),
      selectedAnnotation(selectedAnnotation),
      annotations(annotations),
      templateAnnotation(std::make_unique<UvoAnnotation>()),
      integralPreview(std::make_unique<UvoIntegralFunction>()),
      tangentPreview(std::make_unique<UvoTangentLine>()),
      markedPointPreview(std::make_unique<UvoMarkedPoint>()),
      tablePreview(std::make_unique<UvoTableOfValues>())
{
    if (mode)
        *mode = SelectMode;
}

MirlUiInterface::~MirlUiInterface() = default;

UvoPointerPosition MirlUiInterface::pointerPosition(QMouseEvent *event) const
{
    UvoPointerPosition p;
    if (!event)
        return p;
    const double z = zoom > 0.0 ? zoom : 1.0;
    const QPointF at = event->position();
    p.globalPos = event->globalPosition().toPoint();
    p.pagePos = QPoint(int(at.x() / z), int(at.y() / z));
    if (page)
        p.world = page->plane.screenToWorld(QPointF(p.pagePos), false, false);
    return p;
}

// ---------------------------------------------------------------------------
// Hit testing and selection

void MirlUiInterface::hitTestAll(UvoPointerPosition position)
{
    if (!page)
        return;
    page->hitTangent(position);
    page->hitIntegral(position);
    page->hitMarkedPoint(position);
    page->hitTable(position);
    if (annotations && selectedAnnotation)
        *selectedAnnotation = annotations->hitTest(position);
}

bool MirlUiInterface::anythingHit() const
{
    if (!page)
        return false;
    return page->selectedTangent != -1 || page->selectedIntegral != -1
           || page->selectedMarkedPoint != -1 || page->selectedTable != -1
           || (selectedAnnotation && *selectedAnnotation != -1);
}

bool MirlUiInterface::selectHitAtPress()
{
    if (!page)
        return false;
    if (annotations && selectedAnnotation && *selectedAnnotation != -1) {
        annotations->setSelected(*selectedAnnotation, true);
        page->update();
        return true;
    }
    return selectFirstHitOverlay(page, false);
}

bool MirlUiInterface::selectHitAtRelease()
{
    if (!page)
        return false;
    if (annotations && selectedAnnotation && *selectedAnnotation != -1) {
        annotations->setSelected(*selectedAnnotation, true);
        return true;
    }
    return selectFirstHitOverlay(page, true);
}

void MirlUiInterface::deselectEverything()
{
    if (annotations)
        annotations->deselectAll();
    if (!page)
        return;
    for (UvoGraphOverlayList *list : overlayLists(page))
        list->deselectAll();
}

bool MirlUiInterface::selectInBand()
{
    band = spanning(band);
    if (annotations)
        annotations->selectInRect(band);
    if (page) {
        for (UvoGraphOverlayList *list : overlayLists(page))
            list->selectInRect(band);
    }
    return band.width() > 1 || band.height() > 1;
}

void MirlUiInterface::selectAll(UvoGraphWidget *p)
{
    if (annotations)
        annotations->selectAll();
    if (!p)
        return;
    for (UvoGraphOverlayList *list : overlayLists(p))
        list->selectAll();
}

bool MirlUiInterface::deleteSelected(UvoGraphWidget *p, UvoUndoStack *stack)
{
    if (!p)
        return false;
    // What is live before and after tells whether anything went; the lists
    // themselves report only whether they held something.
    auto liveCount = [&] {
        return p->tangents->count() + p->integrals->count() + p->markedPoints->count()
               + p->tables->count() + (annotations ? annotations->count() : 0);
    };
    const int before = liveCount();
    // Live annotations name their tangent line, integral or marked point by
    // its place in its list: they follow the overlays that stay and leave
    // with a deleted one. The snapshot, taken before anything leaves and
    // added after the deletions, gives them their places back on undo.
    auto *places = new UvoUndoOverlayFunctions(p);
    const UvoOverlayPlaces placesBefore = overlayPlaces(*p);
    const bool opened = stack && stack->beginGroup() == UvoUndoDone;
    if (annotations)
        annotations->deleteSelected(stack);
    p->deleteSelectedOverlays(stack);
    if (followOverlays(*p, placesBefore) && opened)
        stack->add(places);
    else
        delete places;
    if (opened)
        stack->endGroup();
    if (selectedAnnotation)
        *selectedAnnotation = -1;
    p->SetAllChange(true);
    return liveCount() < before;
}

namespace {
// A tenth of the axis's minor step; where the minor step text does not
// read, a tenth of the major step, as an axis whose minor step reads 0
// takes the major one; nothing where neither reads.
double nudgeStep(double minorTenth, const QString &majorText)
{
    if (std::isfinite(minorTenth) && minorTenth > 0.0)
        return minorTenth;
    const double major = valueTextToDouble(majorText) / 10.0;
    return std::isfinite(major) && major > 0.0 ? major : 0.0;
}
} // namespace

double MirlUiInterface::nudgeStepX() const
{
    return page ? nudgeStep(page->plane.snapStep(10).x, page->plane.xMajorStepText()) : 0.0;
}

double MirlUiInterface::nudgeStepY() const
{
    return page ? nudgeStep(page->plane.snapStep(10).y, page->plane.yMajorStepText()) : 0.0;
}

// ---------------------------------------------------------------------------
// Previews

namespace {

// Draws a placement preview over the page when it is shown.
bool drawPreview(bool shown, UvoGraphOverlay &preview, UvoGraphWidget *page, QPainter *painter)
{
    if (!shown || !page || !painter)
        return false;
    preview.draw(painter, &page->plane, page->constants, 1.0, true, false);
    return true;
}

} // namespace

bool MirlUiInterface::drawIntegralPreview(QPainter *painter)
{
    return drawPreview(showIntegralPreview, *integralPreview, page, painter);
}

bool MirlUiInterface::drawTangentPreview(QPainter *painter)
{
    return drawPreview(showTangentPreview, *tangentPreview, page, painter);
}

bool MirlUiInterface::drawBand(QPainter *painter)
{
    if (!bandActive || !painter)
        return false;
    painter->save();
    painter->setBrush(QBrush(QColor(100, 255, 100, 50), Qt::SolidPattern));
    painter->setPen(QPen(QColor(0, 128, 0, 128)));
    painter->drawRect(spanning(band));
    painter->restore();
    return true;
}

// ---------------------------------------------------------------------------
// Creation with undo. The page's add operation decides first; only an
// accepted object is recorded, so a refusal leaves no empty undo step.

namespace {

template <typename T, typename List>
bool createWithUndo(UvoUndoStack *stack, List *list, T *object, int index)
{
    if (index < 0) {
        delete object;
        uvoBeep();
        return false;
    }
    MirlUi::recordStep(stack, {new UvoUndoCreate<T, List>(list, object)});
    return true;
}

} // namespace

bool MirlUiInterface::createTangentLine(UvoGraphWidget *p, UvoUndoStack *stack, UvoTangentLine *preview)
{
    if (!p || !preview)
        return false;
    auto *line = new UvoTangentLine;
    *line = *preview;
    return createWithUndo(stack, p->tangents, line, p->addTangent(line));
}

bool MirlUiInterface::createIntegral(UvoGraphWidget *p, UvoUndoStack *stack, UvoIntegralFunction *preview)
{
    if (!p || !preview)
        return false;
    auto *integral = new UvoIntegralFunction;
    *integral = *preview;
    preview->detach();
    return createWithUndo(stack, p->integrals, integral, p->addIntegral(integral));
}

bool MirlUiInterface::createMarkedPoint(UvoGraphWidget *p, UvoUndoStack *stack, UvoMarkedPoint *preview)
{
    if (!p || !preview)
        return false;
    auto *point = new UvoMarkedPoint;
    *point = *preview;
    return createWithUndo(stack, p->markedPoints, point, p->addMarkedPoint(point));
}

bool MirlUiInterface::createTableOfValues(UvoGraphWidget *p, UvoUndoStack *stack,
                                          UvoTableOfValues *preview)
{
    if (!p || !preview)
        return false;
    auto *table = new UvoTableOfValues;
    *table = *preview;
    return createWithUndo(stack, p->tables, table, p->addTable(table));
}

bool MirlUiInterface::recordIfChanged(UvoUndoRec *record, bool accepted, bool changed)
{
    if (accepted && changed) {
        MirlUi::recordStep(undoStack, {record});
        if (page)
            page->SetAllChange(true);
        return true;
    }
    // A cancelled dialog that left changes behind is taken back: the
    // record's snapshot holds the state from before it opened.
    if (changed && record) {
        record->undo();
        if (page)
            page->SetAllChange(true);
    }
    delete record;
    return false;
}

bool MirlUiInterface::acceptsOverlays(int index) const
{
    if (!page || index < 0 || index >= page->functions.size())
        return false;
    const UvoFunctionComponents &c = page->functions.at(index).components;
    return c.valid && c.explicitForm && !c.notPlottable;
}
