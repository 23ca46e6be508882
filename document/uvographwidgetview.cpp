// How a graph page turns into pixels: fitting the plane into the target,
// recalculating only what the change flags say is stale (functions, the
// automatic boundary half-planes, crossings, shading regions, overlays),
// and painting in a fixed order.
#include "document/uvographwidget.h"

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/mirluiinterface.h"
#include "document/pageintersections.h"
#include "document/pagemarks.h"
#include "foundation/programstate.h"
#include "foundation/undefinedvalues.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

#include <QPaintDevice>
#include <QtMath>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The slider values and the family choice a recalculation samples with.
QVector<double> constantSnapshot(const UvoConstantSet *set)
{
    QVector<double> values;
    if (!set)
        return values;
    values.reserve(UvoConstantSet::constantCount + 2);
    for (int i = 0; i < UvoConstantSet::constantCount; ++i)
        values.append(set->constant(i) ? set->constant(i)->value : 0.0);
    values.append(set->familyIndex);
    values.append(set->fadeFactor);
    return values;
}

// The selected flags of a page's overlays and annotations, withheld from
// one drawing for output. Each object draws its own selection marks (a
// thicker line, a frame) from its flag, so the flags read false while the
// picture is drawn and are given back when the scope ends. Only the flags
// are touched: no selection operation runs, so nothing is announced,
// recorded or marked modified.
class SelectionWithheld
{
public:
    SelectionWithheld(UvoGraphWidget &page, bool active)
    {
        if (!active)
            return;
        for (UvoGraphOverlayList *list :
             {static_cast<UvoGraphOverlayList *>(page.integrals), static_cast<UvoGraphOverlayList *>(page.tangents),
              static_cast<UvoGraphOverlayList *>(page.markedPoints),
              static_cast<UvoGraphOverlayList *>(page.tables)})
            if (list)
                for (UvoGraphOverlay *overlay : std::as_const(list->items))
                    withhold(overlay->selected);
        annotations = page.annotations;
        if (annotations)
            for (int i = 0; i < annotations->count(); ++i)
                withhold(annotations->at(i)->selected);
    }
    ~SelectionWithheld()
    {
        for (bool *flag : std::as_const(withheld))
            *flag = true;
        // A live label that this drawing found hidden stays unselected, as
        // on the screen.
        if (annotations)
            for (int i = 0; i < annotations->count(); ++i)
                if (annotations->at(i)->hidden)
                    annotations->at(i)->selected = false;
    }
    SelectionWithheld(const SelectionWithheld &) = delete;
    SelectionWithheld &operator=(const SelectionWithheld &) = delete;

private:
    void withhold(bool &flag)
    {
        if (!flag)
            return;
        withheld.append(&flag);
        flag = false;
    }

    QVector<bool *> withheld;
    UvoAnnotationList *annotations = nullptr;
};

} // namespace

UvoPageFunctions UvoGraphWidget::pageFunctions()
{
    UvoPageFunctions view;
    view.functions = &functions;
    view.plane = &plane;
    return view;
}

void UvoGraphWidget::draw(QPainter *painter, QRect rectangle)
{
    prepareView(painter, 1, true, rectangle);
    const bool changed = recalculate();
    {
        // A picture for output shows the page, not what is selected on it.
        const SelectionWithheld withheld(*this, drawingForOutput());
        paintContents(painter, 1, false);
        if (annotations && changed)
            updateAnnotationPlaceholders();
        // Labels placed beside their points stay on the page.
        if (annotations && painter && painter->isActive()) {
            for (int i = 0; i < annotations->count(); ++i)
                annotations->at(i)->keepInside = QRectF(pageRect);
            annotations->draw(painter, 1.0);
        }
    }
    // The label under the pointer belongs to the screen only.
    if (painter && painter->isActive() && scale != 0.0 && !drawingForOutput()) {
        hoverAnnotation.keepInside = QRectF(pageRect);
        hoverAnnotation.draw(painter, 1.0 / scale);
    }
    if (updateUsedConstants(constants))
        emit showConstants();
    else
        emit hideConstants();
    if (viewRectChanged)
        emit rectChanged();
}

void UvoGraphWidget::drawThumbnail(QPainter *painter, QColor background, int x, int y, int width,
                                   int height)
{
    if (!painter)
        return;
    const QRect kept = pageRect;
    const int pw = kept.width();
    const int ph = kept.height();
    painter->resetTransform();
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    painter->setPen(QPen(background));
    painter->drawRect(QRect(x, y, width, height).adjusted(0, 0, -1, -1));
    if (pw <= 0 || ph <= 0)
        return;
    const double sx = double(width) / pw;
    const double sy = double(height) / ph;
    const double s = sy <= sx ? sy : sx;
    const int dx = int((width - pw * s) * 0.5);
    const int dy = int((height - ph * s) * 0.5);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(x + dx, y + dy);
    painter->scale(s, s);
    prepareView(painter, 1, true, kept);
    recalculate();
    paintContents(painter, 1, true);
    pageRect = kept;
    if (annotations && painter->isActive())
        annotations->draw(painter, 1.0);
}

void UvoGraphWidget::prepareView(QPainter *painter, int scale, bool dockTables, QRect target)
{
    if (!painter || !painter->device())
        return;
    QPaintDevice *device = painter->device();
    logicalDpi = device->logicalDpiX();
    viewRectChanged = false;
    options.planeOptions.scaleFactor = options.drawScale;

    // A rectangle of no height is drawn ten pixels high.
    if (target.bottom() - target.top() + 1 < 1)
        target.setBottom(target.top() + 9);
    auto layOut = [&](const QRect &into) {
        plotTarget = into;
        plane.applyOptions(&options.planeOptions);
        plane.options.scaleFactor = scale;
        plane.layout(into, painter, &labelRects);
        viewChanged = true;
    };
    // The page keeps its whole rectangle; docked tables take their margins
    // off the rectangle the plane is laid out in. Docking against the kept
    // rectangle (never against an already docked one) keeps the plot from
    // shrinking at every paint.
    auto docked = [&](QRect r) {
        if (dockTables && tables)
            tables->dockedMargins(r, int(functions.size()));
        return r;
    };
    // A page read from a document keeps its rectangle but was never measured
    // on a device: its first paint takes the full path below.
    if (target == pageRect && (widthMm > 0 || heightMm > 0)) {
        const QRect plot = docked(pageRect);
        if (plot == plotTarget && !contentChanged && !overlaysChanged && !viewChanged)
            return;
        layOut(plot);
        return;
    }
    pageRect = target;
    const int dpiX = std::max(1, device->logicalDpiX());
    const int dpiY = std::max(1, device->logicalDpiY());
    widthMm = int((pageRect.right() - pageRect.left() + 1) * 25.4 / dpiX);
    heightMm = int((pageRect.bottom() - pageRect.top() + 1) * 25.4 / dpiY);
    layOut(docked(pageRect));
    viewRectChanged = true;
}

bool UvoGraphWidget::recalculate()
{
    // A slider move or an animation tick changes the values the curves
    // were sampled with: the curves follow without a new layout.
    if (constantSnapshot(constants) != sampledConstants)
        dataChanged = true;
    compileAll();
    return recalculateFunctions(constants, &alternateAxisNotation);
}

void UvoGraphWidget::compileAll()
{
    if (!contentChanged && !overlaysChanged && !viewChanged && !dataChanged)
        return;
    for (UvoFunction5 &f : functions) {
        // Slider values are read while evaluating, but a restriction such as
        // [0, a] is worked out when compiling: a change of the values alone
        // recompiles only the functions that use a constant.
        if (contentChanged || overlaysChanged || viewChanged || !f.compiled || f.usesConstants)
            f.compile();
        f.plane = &plane;
        f.options.constants = constants;
    }
}

int UvoGraphWidget::countInequalities() const
{
    int n = 0;
    // As the shading counts them: a line that cannot be read is none.
    for (const UvoFunction5 &f : functions)
        if (f.compiled && f.relation >= UvoOp::Greater && f.relation <= UvoOp::LessEqual)
            ++n;
    return n;
}

bool UvoGraphWidget::recalculateFunctions(UvoConstantSet *set, bool *alternateNotation)
{
    if (!contentChanged && !overlaysChanged && !viewChanged && !dataChanged) {
        if (markedPoints && markedPoints->needsRecalculation) {
            markedPoints->recalculateAll(this, set);
            ++recalculationCount;
            return true;
        }
        return false;
    }
    if (alternateNotation)
        *alternateNotation = false;
    removeBoundaryFunctions();
    for (UvoFunction5 &f : functions) {
        f.options.constants = set;
        f.plane = &plane;
        f.replot(0);
        if (alternateNotation && !*alternateNotation)
            *alternateNotation = f.kind() == UvoFunctionKind::Complex
                                 || f.kind() == UvoFunctionKind::ComplexPolar
                                 || f.convertedFromComplex;
    }
    if (countInequalities() > 0 && (functions.isEmpty() || !functions.last().automaticBoundary)) {
        const QStringList texts = boundaryTexts(plane);
        for (const QString &text : texts) {
            UvoFunction5 f(&plane);
            f.options.equationText = text;
            f.options.constants = set;
            f.options.visible = true;
            f.options.showFirstDerivative = false;
            f.options.showSecondDerivative = false;
            f.automaticBoundary = true;
            f.compile();
            f.replot(0);
            functions.append(f);
        }
    }
    findIntersections();
    UvoShading(pageFunctions(), shadeSettings(), &shadeRegions, &shadeCellHalfSize).build();
    computeJumpMarks();
    tangents->recalculateAll(this, set);
    markedPoints->recalculateAll(this, set);
    tables->recalculateAll(this, set);
    integrals->recalculateAll(this, set);
    sampledConstants = constantSnapshot(set);
    ++recalculationCount;
    SetAllChange(false);
    return true;
}

void UvoGraphWidget::findIntersections()
{
    UvoIntersectionSearch(pageFunctions(), &pointsOfInterest).findIntersections();
}

UvoShadeSettings UvoGraphWidget::shadeSettings() const
{
    UvoShadeSettings s;
    s.solid = options.FRSolid;
    s.feasibleOnly = options.FROnly;
    s.agree = options.FRAgree;
    s.divisions = options.FRDivisions;
    s.brush = options.FRBrush;
    return s;
}

void UvoGraphWidget::drawShading(QPainter *painter, double)
{
    UvoShading::drawShading(painter, shadeRegions, pageFunctions(), options.FRBrush);
}

bool UvoGraphWidget::paintContents(QPainter *painter, int scale, bool noNumbers)
{
    // The page's own notation flag: "Re(z)" and "Im(z)" only on a page that
    // shows complex numbers.
    const bool r = recalculateFunctions(constants, &alternateAxisNotation);
    if (!painter || !painter->isActive())
        return r;
    if (noNumbers || !paintCachedLayers(painter, scale, r))
        paintLayers(painter, scale, noNumbers);
    // Placement previews and the selection band belong to the screen only.
    if (controller && !drawingForOutput()) {
        controller->drawIntegralPreview(painter);
        controller->drawTangentPreview(painter);
        controller->drawBand(painter);
    }
    return r;
}

void UvoGraphWidget::paintLayers(QPainter *painter, int scale, bool noNumbers)
{
    drawShading(painter, scale);
    plane.options.scaleFactor = scale;
    plane.drawBackgroundAndGrid(painter);
    integrals->drawAll(painter, &plane, constants, scale, false);
    tangents->drawAll(painter, &plane, constants, scale, false);
    markedPoints->drawAll(painter, &plane, constants, scale, false);
    plane.drawAxes(painter, alternateAxisNotation, noNumbers);
    tables->drawAll(painter, &plane, constants, scale, false);
    curveMarks.clear();
    for (UvoFunction5 &f : functions) {
        // The boundary half-planes only close the shading's regions.
        if (f.automaticBoundary)
            continue;
        const bool first = f.options.showFirstDerivative;
        if (showAllDerivatives)
            f.options.showFirstDerivative = true;
        if (constants && constants->familyIndex > -1)
            f.drawFamily(painter, &curveMarks, constants->familyIndex, constants->fadeFactor,
                         constants->graded, scale, false);
        else
            f.draw(painter, &curveMarks, 255, f.options.pen.widthPoints(), scale, false);
        f.options.showFirstDerivative = first;
    }
    drawCurveMarks(painter, scale);
}

QVector<double> UvoGraphWidget::layerCacheKey(QPainter *painter, int scale) const
{
    // Everything the layers depend on that no change flag reports: the
    // target, the slider values, and the state in which each overlay draws.
    const QTransform t = painter->worldTransform();
    const QPaintDevice *d = painter->device();
    QVector<double> key = {double(d->devType()), double(d->width()), double(d->height()),
                           d->devicePixelRatioF(), t.m11(), t.m12(), t.m21(), t.m22(), t.dx(),
                           t.dy(), double(scale), double(pageRect.left()), double(pageRect.top()),
                           double(pageRect.right()), double(pageRect.bottom()),
                           double(showAllDerivatives), double(painter->testRenderHint(QPainter::Antialiasing)),
                           double(recalculationCount)};
    key += constantSnapshot(constants);
    for (const UvoGraphOverlayList *list :
         {static_cast<const UvoGraphOverlayList *>(integrals), static_cast<const UvoGraphOverlayList *>(tangents),
          static_cast<const UvoGraphOverlayList *>(markedPoints), static_cast<const UvoGraphOverlayList *>(tables)}) {
        key.append(list->items.size());
        for (const UvoGraphOverlay *o : list->items)
            key << double(quintptr(o)) << double(o->selected) << double(o->valid) << double(o->functionIndex)
                << o->screenRect.left() << o->screenRect.top() << o->screenRect.right() << o->screenRect.bottom();
    }
    for (int i = 0; i < tables->items.size(); ++i) {
        const UvoTableOfValues *table = tables->table(i);
        key << table->anchor.x() << table->anchor.y() << double(table->options.style);
    }
    return key;
}

bool UvoGraphWidget::paintCachedLayers(QPainter *painter, int scale, bool recalculated)
{
    QPaintDevice *device = painter->device();
    const int type = device ? device->devType() : 0;
    // Only screen-like raster targets of a reasonable size are cached; prints
    // and vector exports always paint.
    if (!device || (type != QInternal::Widget && type != QInternal::Image && type != QInternal::Pixmap)
        || device->width() <= 0 || device->height() <= 0 || device->width() > 4096 || device->height() > 4096) {
        layerCache = QImage();
        return false;
    }
    const QVector<double> key = layerCacheKey(painter, scale);
    if (recalculated || layerCache.isNull() || key != layerKey) {
        // The picture's memory serves every paint of the same size and pixel
        // ratio; another size or ratio frees it before a new one is made. A
        // widget measures itself in logical pixels, an image or a pixmap in
        // its own.
        const double ratio = device->devicePixelRatioF();
        const QSize size = type == QInternal::Widget
                               ? QSize(qCeil(device->width() * ratio), qCeil(device->height() * ratio))
                               : QSize(device->width(), device->height());
        if (layerCache.size() != size || layerCache.devicePixelRatio() != ratio) {
            layerCache = QImage();
            layerCache = QImage(size, QImage::Format_ARGB32_Premultiplied);
            if (layerCache.isNull())
                return false;
            layerCache.setDevicePixelRatio(ratio);
        }
        layerCache.fill(Qt::transparent);
        QPainter layer(&layerCache);
        layer.setRenderHints(painter->renderHints());
        layer.setWorldTransform(painter->worldTransform());
        layer.setFont(painter->font());
        paintLayers(&layer, scale, false);
        layer.end();
        layerKey = key;
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(0, 0), layerCache);
    painter->restore();
    return true;
}

QVector<UvoGraphWidget::FunctionValue> UvoGraphWidget::valuesAt(double x)
{
    QVector<FunctionValue> values;
    for (int i = 0; i < functions.size(); ++i) {
        FunctionValue v;
        v.index = i;
        v.value = functions[i].yAt(x);
        values.append(v);
    }
    auto defined = [](const FunctionValue &v) {
        return !isUndefinedValue(v.value) && std::isfinite(v.value);
    };
    std::stable_sort(values.begin(), values.end(),
                     [&](const FunctionValue &a, const FunctionValue &b) {
                         if (defined(a) != defined(b))
                             return defined(a);
                         return defined(a) && a.value < b.value;
                     });
    for (int i = 1; i < values.size(); ++i)
        values[i].equalsPrevious = defined(values[i]) && defined(values[i - 1])
                                   && std::abs(values[i].value - values[i - 1].value) <= 1e-8;
    return values;
}

void UvoGraphWidget::removeBoundaryFunctions()
{
    for (int i = int(functions.size()) - 1; i >= 0; --i)
        if (functions[i].automaticBoundary)
            functions.remove(i);
}

void UvoGraphWidget::computeJumpMarks()
{
    jumpMarks = UvoPageMarks::computeJumpMarks(pageFunctions());
}

void UvoGraphWidget::drawCurveMarks(QPainter *painter, double scale)
{
    UvoPageMarks::drawCurveMarks(painter, scale, options.JoinDomainJumps, jumpMarks, curveMarks);
}
