#pragma once
// A small graph page for the overlay tests: real functions compiled on a
// real plane laid out on an image, the slider constants, the default
// records and the four lists, seen through the page interface overlays use.
#include <QImage>
#include <QPainter>
#include <QVector>

#include "document/base/uvooptionderivative.h"
#include "document/base/uvooptionmarkedpoint.h"
#include "document/base/uvooptiontableofvalues.h"
#include "document/base/uvooverlaypage.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvooptionpoi.h"
#include "overlays/uvotableofvalueslist.h"
#include "plane/functionfixture.h"

class TestPage : public UvoOverlayPage
{
public:
    // A page of the given view (both axes linear, major step 1).
    explicit TestPage(const QString &xMin = "-10", const QString &xMax = "10",
                      const QString &yMin = "-10", const QString &yMax = "10", QSize size = QSize(1000, 700))
        : view(viewOptions(xMin, xMax, yMin, yMax), size)
    {
    }
    // A page over the given plane options.
    TestPage(const UvoOptionPlane5 &options, QSize size) : view(options, size) {}
    // The standard view in radians.
    static UvoOptionPlane5 radianOptions()
    {
        UvoOptionPlane5 o = viewOptions("-10", "10", "-10", "10");
        o.AngleSystem = 1;
        return o;
    }

    // Appends a compiled function of the text; returns its index.
    int addFunction(const QString &text)
    {
        UvoFunction5 f(&view.plane);
        f.options.constants = &view.constants;
        f.options.equationText = text;
        f.compile();
        f.replot(0);
        functions.append(f);
        return int(functions.size()) - 1;
    }

    UvoPoint screen(double x, double y) const { return view.plane.worldToScreen(UvoPoint(x, y)); }
    UvoPoint world(QPointF p) const { return view.plane.screenToWorld(p, false, false); }
    // A pointer at the page pixel.
    UvoPointerPosition pointer(QPoint p) const
    {
        UvoPointerPosition r;
        r.pagePos = p;
        r.world = world(QPointF(p));
        return r;
    }
    void clearImage() { view.image.fill(Qt::white); }

    int functionCount() const override { return int(functions.size()); }
    UvoFunction5 *functionAt(int index) override
    {
        return index >= 0 && index < functions.size() ? &functions[index] : nullptr;
    }
    QVector<UvoFunction5> *functionList() override { return &functions; }
    UvoPlane5 *pagePlane() override { return &view.plane; }
    UvoPlaneMapping *planeMapping() override { return &view.plane; }
    UvoConstantSet *pageConstants() override { return &view.constants; }
    UvoOptionDerivative *derivativeDefaults() override { return &derivativeOptions; }
    UvoOptionIntegral *integralDefaults() override { return &integralOptions; }
    UvoOptionMarkedPoint *markedPointDefaults() override { return &markedOptions; }
    UvoOptionTableOfValues *tableDefaults() override { return &tableOptions; }
    UvoOptionPOI *poiDecimals() override { return &poiOptions; }
    bool findExactValues() const override { return false; }
    int areaDecimals() const override { return 4; }
    UvoDerivativeList *derivativeList() override { return &tangents; }
    UvoIntegralList *integralList() override { return &integrals; }
    UvoMarkedPointList *markedPointList() override { return &points; }
    UvoTableOfValuesList *tableList() override { return &tables; }
    UvoAnnotationList *annotationList() override { return nullptr; }
    UvoOptionsAnnotation *defaultAnnotationOptions() override { return nullptr; }
    int selectedTangentIndex() const override { return -1; }
    int selectedIntegralIndex() const override { return -1; }
    int selectedMarkedPointIndex() const override { return -1; }
    int selectedTableIndex() const override { return -1; }
    double viewZoom() const override { return 1.0; }
    double outputScale() const override { return 1.0; }
    UvoUndoStack *pageUndoStack() override { return nullptr; }
    void setAllChange() override {}
    void requestRepaint() override {}

    FunctionPlane view;
    QVector<UvoFunction5> functions;
    UvoOptionDerivative derivativeOptions;
    UvoOptionIntegral integralOptions;
    UvoOptionMarkedPoint markedOptions;
    UvoOptionTableOfValues tableOptions;
    UvoOptionPOI poiOptions;
    UvoDerivativeList tangents;
    UvoIntegralList integrals;
    UvoMarkedPointList points;
    UvoTableOfValuesList tables;
};

// The value a typed text gives on a page in the angle system (0 degrees,
// 1 radians, 2 gradians), from its value in degrees: a text that ends in
// a degree sign names an angle, which a page in another unit reads in its
// own (45° is pi/4 in radians, 50 in gradians); any other text is as it is.
inline double inAngleSystem(const QString &typed, double value, int system)
{
    if (!typed.trimmed().endsWith(QChar(0x00B0)) && !typed.trimmed().endsWith(QLatin1Char('`')))
        return value;
    return system == 1 ? value / 180.0 * 3.141592653589793 : system == 2 ? value * 10.0 / 9.0 : value;
}
