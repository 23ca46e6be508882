#pragma once
// One graph page of a document: its functions, options, plane, overlay
// lists, annotations and slider constants, and the thin operations through
// which the controller, the shell and the document records reach it.
#include <QRect>
#include <QVector>

#include "document/base/uvooverlaypage.h"
#include "document/uvographicbase.h"
#include "document/uvooptiongraph4.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "function/uvopointofinterest.h"
#include "plane/uvoplane5.h"

class MirlUiInterface;
class QDataStream;
class UvoAnnotation;
class UvoXmlReader;

class UvoGraphWidget : public UvoGraphicBase, public UvoOverlayPage
{
    Q_OBJECT

public:
    // A null constant set makes the page own a new one.
    explicit UvoGraphWidget(UvoConstantSet *constants = nullptr, bool createUndoStack = false,
                            bool createAnnotationList = false, double zoom = 1.5,
                            QWidget *parent = nullptr);
    ~UvoGraphWidget() override;

    // Makes this page a deep copy of `other` (not its constants, mode,
    // controller, annotation defaults or size).
    void copyFrom(const UvoGraphWidget &other);
    // Assigns the options (the factory defaults when null) and sets the
    // plane up from them.
    virtual void setOptions(const UvoOptionGraph4 *o);
    void setMode(int m) { mode = m; }
    // "%1mm x %2mm".
    QString sizeText() const;

    // ---- UvoGraphicBase ----
    QString caption() override;
    void setZoom(double value) override;
    void drawThumbnail(QPainter *painter, QColor background, int x, int y, int width, int height) override;
    void draw(QPainter *painter, QRect rectangle) override;
    void selectAll() override;

    // ---- document records (documentrecords.cpp) ----
    // The older single-page layouts; true when the tag matched and the
    // version was at least 4.
    bool readFuncGraph4(QDataStream &s);
    bool readGraphData3(QDataStream &s);
    void readXml(UvoXmlReader &reader);
    // The page record's function count: the functions less the four
    // automatic boundary functions at the end.
    int storedFunctionCount() const;

    // ---- UvoOverlayPage ----
    int functionCount() const override { return int(functions.size()); }
    UvoFunction5 *functionAt(int index) override;
    QVector<UvoFunction5> *functionList() override { return &functions; }
    UvoPlane5 *pagePlane() override { return &plane; }
    UvoPlaneMapping *planeMapping() override { return &plane; }
    UvoConstantSet *pageConstants() override { return constants; }
    UvoOptionDerivative *derivativeDefaults() override { return &options.derivativeOptions; }
    UvoOptionIntegral *integralDefaults() override;
    UvoOptionMarkedPoint *markedPointDefaults() override { return &options.markedPointOptions; }
    UvoOptionTableOfValues *tableDefaults() override { return &options.tableOptions; }
    UvoOptionPOI *poiDecimals() override;
    bool findExactValues() const override { return options.findExactValues; }
    int areaDecimals() const override { return options.DPArea; }
    UvoDerivativeList *derivativeList() override { return tangents; }
    UvoIntegralList *integralList() override { return integrals; }
    UvoMarkedPointList *markedPointList() override { return markedPoints; }
    UvoTableOfValuesList *tableList() override { return tables; }
    UvoAnnotationList *annotationList() override { return annotations; }
    UvoOptionsAnnotation *defaultAnnotationOptions() override { return annotationDefaults; }
    int selectedTangentIndex() const override { return selectedTangent; }
    int selectedIntegralIndex() const override { return selectedIntegral; }
    int selectedMarkedPointIndex() const override { return selectedMarkedPoint; }
    int selectedTableIndex() const override { return selectedTable; }
    double viewZoom() const override { return zoom; }
    double outputScale() const override { return scale; }
    UvoUndoStack *pageUndoStack() override { return undoStack; }
    void setAllChange() override { SetAllChange(true); }
    void requestRepaint() override { update(); }

    // ---- members ----
    UvoConstantSet *constants = nullptr;
    UvoAnnotationList *annotations = nullptr;
    bool ownsAnnotations = false;
    bool ownsConstants = false;
    int selectedAnnotation = -1;
    int mode = 0;  // 0 select, 1 integral, 3 zoom, 4 tangent, 5 marked points, 6 table
    // HOOK(ann): held by value once the annotation library provides it.
    UvoAnnotation *hoverAnnotation = nullptr;
    int widthMm = 0;
    int heightMm = 0;
    MirlUiInterface *controller = nullptr;
    int selectedIntegral = -1;
    int selectedTangent = -1;
    int selectedMarkedPoint = -1;
    int selectedTable = -1;
    double shadeCellHalfSize = 0.0;
    QVector<UvoFunction5> functions;
    QVector<UvoCurveMark> curveMarks;
    QVector<UvoCurveMark> jumpMarks;
    UvoOptionGraph4 options;
    // HOOK(ann): held by value once the annotation library provides it.
    UvoOptionsAnnotation *annotationDefaults = nullptr;
    QRect labelRects[17];
    QVector<QRect> labelScratch;
    UvoPlane5 plane;
    // The four overlay lists, made by the constructor and owned by the page.
    UvoDerivativeList *tangents = nullptr;
    UvoIntegralList *integrals = nullptr;
    UvoMarkedPointList *markedPoints = nullptr;
    UvoTableOfValuesList *tables = nullptr;
    bool showAllDerivatives = false;
    bool alternateAxisNotation = false;
    QVector<UvoPointOfInterest> nearPoints;
    // HOOK(page): shadeRegions (list of UvoShadeRegion) joins here.
    bool contentChanged = false;
    bool overlaysChanged = false;
    bool viewChanged = false;
    bool dataChanged = false;
    QVector<UvoPointOfInterest> pointsOfInterest;
    bool viewRectChanged = false;

signals:
    void showConstants();
    void hideConstants();
    void changeToSelectMode();
    void rectChanged();

public slots:
    // Sets the four change flags.
    void SetAllChange(bool value);
    void SetAllChange() { SetAllChange(true); }
};

// The page record "UvoGraphWidget", version 5.
QDataStream &operator<<(QDataStream &s, const UvoGraphWidget &page);
QDataStream &operator>>(QDataStream &s, UvoGraphWidget &page);
