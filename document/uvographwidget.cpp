#include "document/uvographwidget.h"

#include <QPainter>

#include "document/base/uvoundostack.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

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
    if (createUndoStack)
        UvoGraphicBase::createUndoStack();
    // HOOK(ann): when createAnnotationList, annotations = new UvoAnnotationList.
    // HOOK(page): the controller (MirlUiInterface) with &mode and
    // &selectedAnnotation, its movingFocus() to movingFocus(), its zoom.
    UvoGraphicBase::setZoom(zoom);
    setContextMenuPolicy(Qt::PreventContextMenu);
    options.setDefaults();
    plane.setOptions(&options.planeOptions);
    showAllDerivatives = false;
    setMouseTracking(true);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    setPalette(p);
    setAutoFillBackground(true);
    // HOOK(ann): annotationDefaults from the settings group "Annotation",
    // then its equation options' useStandardFont off.
    connect(this, &UvoGraphicBase::stateChanged, this, qOverload<>(&UvoGraphWidget::SetAllChange));
}

UvoGraphWidget::~UvoGraphWidget()
{
    // HOOK(page): delete controller.
    // HOOK(ann): delete annotations when ownsAnnotations.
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
    // HOOK(page): shadeRegions.
    showAllDerivatives = other.showAllDerivatives;
    contentChanged = other.contentChanged;
    overlaysChanged = other.overlaysChanged;
    viewChanged = other.viewChanged;
    dataChanged = other.dataChanged;
    pointsOfInterest = other.pointsOfInterest;
    // HOOK(ann): when this page has an annotation list, copy the other's.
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
    UvoGraphicBase::setZoom(value);
    // HOOK(page): the controller's zoom.
}

void UvoGraphWidget::drawThumbnail(QPainter *painter, QColor background, int x, int y, int width, int height)
{
    // HOOK(page): the page's drawing scaled into the box.
    if (painter)
        painter->fillRect(QRect(x, y, width, height), background);
}

void UvoGraphWidget::draw(QPainter *, QRect)
{
    // HOOK(page): preparation, recalculation and painting.
}

void UvoGraphWidget::selectAll()
{
    // HOOK(page): the controller's selectAll.
}

UvoFunction5 *UvoGraphWidget::functionAt(int index)
{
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
    contentChanged = overlaysChanged = viewChanged = dataChanged = value;
}
