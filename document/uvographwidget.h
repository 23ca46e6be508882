#pragma once
// One graph page of a document: its functions, options, plane, overlay
// lists, annotations and slider constants, and the thin operations through
// which the controller, the shell and the document records reach it.
#include <QImage>
#include <QRect>
#include <QVector>

#include "annotations/uvoannotation.h"
#include "annotations/uvooptionsannotation.h"
#include "document/base/uvooverlaypage.h"
#include "document/base/uvopointerposition.h"
#include "document/pagefunctions.h"
#include "document/pageshading.h"
#include "document/uvographicbase.h"
#include "document/uvooptiongraph4.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "function/uvopointofinterest.h"
#include "plane/uvoplane5.h"

class MirlUiInterface;
class QDataStream;
class QKeyEvent;
class QMouseEvent;
class UvoIntegralFunction;
class UvoMarkedPoint;
class UvoTableOfValues;
class UvoTangentLine;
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

    // ---- view, recalculation and painting (uvographwidgetview.cpp) ----
    // Fits the plane into the target (page pixels): sizes in millimetres,
    // docked tables, and a new layout only when the rectangle or a change
    // flag asks for one.
    virtual void prepareView(QPainter *painter, int scale, bool dockTables, QRect target);
    // Brings compiled functions, samples, crossings, shading and overlays
    // up to date; true when it did the full work (or the marked points).
    virtual bool recalculate();
    bool recalculateFunctions(UvoConstantSet *set, bool *alternateNotation);
    // Compiles every function when a change flag is set.
    void compileAll();
    // Paints shading, plane, overlays, axes, tables, curves, curve marks
    // and previews in that order (no previews when drawing for output);
    // returns its own recalculation's result.
    virtual bool paintContents(QPainter *painter, int scale, bool noNumbers);
    // The layers from the shading to the curve marks.
    void paintLayers(QPainter *painter, int scale, bool noNumbers);
    // A repaint with nothing changed draws the layers from a picture of
    // the last paint onto the same raster target; false when the target is
    // not cached (prints, vector exports, very large images).
    bool paintCachedLayers(QPainter *painter, int scale, bool recalculated);
    QVector<double> layerCacheKey(QPainter *painter, int scale) const;
    // Every function's value at x in ascending order of value; functions
    // without a value come last.
    struct FunctionValue
    {
        int index = -1;
        double value = 0.0;
        bool equalsPrevious = false; // the same value as the entry before
    };
    virtual QVector<FunctionValue> valuesAt(double x);
    // The page's functions as its searches see them.
    UvoPageFunctions pageFunctions();

    // ---- crossings and shading (uvographwidgetview.cpp) ----
    void findIntersections();
    void drawShading(QPainter *painter, double scale);
    UvoShadeSettings shadeSettings() const;
    int countInequalities() const;

    // ---- points of interest (uvographwidgetpoints.cpp) ----
    UvoPointOfInterest pointOnFunctionAt(UvoPointerPosition p);
    UvoPointOfInterest pointOfInterestAt(UvoPointerPosition p);
    bool collectPointsNear(int x, int y);
    // The current point for a remembered one, of the same function (or
    // pair of functions) and kind: the one found again at its place; else,
    // when `shown` tells how a label was last shown on it and the view is
    // still that one, and there are as many points of its kind as then:
    // the points still at a place one lay at then keep it, and of those
    // that moved, the one at the same rank as the label's. Otherwise a copy
    // with fn -1 at its remembered place.
    UvoPointOfInterest refreshPointOfInterest(UvoPointOfInterest stored,
                                              const UvoAnnotation::ShownRank *shown = nullptr);
    // The rank of a point found by refreshPointOfInterest among the current
    // points of its kind, their places and the view, as a label shown on
    // it remembers them; rank -1 for a point that has no such list.
    UvoAnnotation::ShownRank shownRankOf(const UvoPointOfInterest &q) const;
    // Where a point of interest lies on the plane: a polar turning point
    // keeps (angle, r), every other point its plane coordinates.
    UvoPoint planePointOf(const UvoPointOfInterest &q) const;
    bool functionsUseConstant(int code);
    bool updateUsedConstants(UvoConstantSet *set);
    int visibleFunctionCount() const;
    double traceStepOf(int index) const;

    // ---- automatic annotations (uvographwidgetannotations.cpp) ----
    // Fills the annotation to describe the object under the position; true
    // when something was found.
    bool automaticAnnotation(UvoAnnotation *out, UvoPointerPosition p);
    // Refreshes anchors and placeholders of the live annotations. A label
    // of a point is hidden while its point is not found, lies outside the
    // plot or lacks a kind that its words name; it keeps its remembered
    // point and its texts until its point is back.
    void updateAnnotationPlaceholders();

    // ---- preferences (uvographwidgetpoints.cpp), boundary functions and
    // curve marks (uvographwidgetview.cpp) ----
    // Takes the preference part of an options record and marks the page
    // for a full recalculation.
    void applyPreferences(const UvoOptionGraph4 &o);
    void removeBoundaryFunctions();
    void computeJumpMarks();
    void drawCurveMarks(QPainter *painter, double scale);

    // ---- overlays (uvographwidgetoverlays.cpp) ----
    // Each add sets overlaysChanged (tables set no flag) and returns the new
    // index; -1 for a tangent or integral whose function is not on the page.
    int addTangent(UvoTangentLine *line);
    int addIntegral(UvoIntegralFunction *integral);
    int addMarkedPoint(UvoMarkedPoint *point);
    int addTable(UvoTableOfValues *table);
    // The topmost object of the list under the position, stored in the
    // matching selected index; -1 none.
    int hitTangent(UvoPointerPosition p);
    int hitIntegral(UvoPointerPosition p);
    int hitMarkedPoint(UvoPointerPosition p);
    int hitTable(UvoPointerPosition p);
    // Deletes the selected overlays with undo records; true when any list
    // held an object.
    bool deleteSelectedOverlays(UvoUndoStack *stack);
    // The object under the position as a point of interest (kinds 18, 17,
    // 25); the default point when none.
    UvoPointOfInterest integralPointOfInterest(UvoPointerPosition p);
    UvoPointOfInterest tangentPointOfInterest(UvoPointerPosition p);
    UvoPointOfInterest markedPointPointOfInterest(UvoPointerPosition p);
    // Hands the command to the controller; nothing without an undo stack.
    void editFunctions(int pageIndex);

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
    UvoOptionsAnnotation *defaultAnnotationOptions() override { return &annotationDefaults; }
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
    // The annotation shown beside the object under the pointer.
    UvoAnnotation hoverAnnotation;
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
    // Style given to new annotations ("Annotation" settings group).
    UvoOptionsAnnotation annotationDefaults;
    UvoLayoutBoxes labelRects;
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
    QVector<UvoShadeRegion> shadeRegions;
    bool contentChanged = false;
    bool overlaysChanged = false;
    bool viewChanged = false;
    bool dataChanged = false;
    QVector<UvoPointOfInterest> pointsOfInterest;
    bool viewRectChanged = false;
    // The slider values the last full recalculation sampled with: a slider
    // move or an animation tick changes them, and the next draw re-samples.
    QVector<double> sampledConstants;
    // The rectangle the plane was last laid out in: the page rectangle less
    // the margins of docked tables.
    QRect plotTarget;
    // The picture of the layers of the last screen paint and what it was
    // painted for; its memory is painted over again while the target keeps
    // its size and pixel ratio.
    QImage layerCache;
    QVector<double> layerKey;
    // Counts the recalculations; a picture painted before the last one is
    // stale.
    quint64 recalculationCount = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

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
