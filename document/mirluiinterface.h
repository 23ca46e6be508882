#pragma once
// The interaction controller of one graph page: turns the page's mouse and
// keyboard input into selections, drags, placements of new tangents,
// integrals, marked points and tables of values, view changes and edits,
// each one undo step; opens the dialogs and context menus of the page
// through the installed UvoDialogOpener; draws the placement previews and
// the rubber band.
//
// mirluiinterface.cpp holds the state, hit testing, selection, deletion,
// previews and the create operations; mirluiinterfacegestures.cpp the
// press, move, release and key handlers; mirluiinterfaceedits.cpp the
// window changes, nudges, property dialogs and toggles;
// mirluiinterfacemenus.cpp the right-button release, the context menus and
// the annotation commands.
#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

#include "document/base/uvopointerposition.h"
#include "foundation/uvopoint.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;
class UvoAnnotation;
class UvoAnnotationList;
class UvoGraphWidget;
class UvoIntegralFunction;
class UvoMarkedPoint;
class UvoOptionsAnnotation;
class UvoTableOfValues;
class UvoTangentLine;
class UvoUndoRec;
class UvoUndoStack;

class MirlUiInterface : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("annotations/uvoannotation.h")
public:
    // The interaction modes (the page's mode).
    enum Mode {
        SelectMode = 0,
        IntegralMode = 1,
        PlainMode = 2,  // presses and releases only hit-test and select
        ZoomMode = 3,
        TangentMode = 4,
        MarkedPointMode = 5,
        TableMode = 6
    };

    // Keeps pointers to the page's mode and selected-annotation index and
    // to its annotation list (may be null); sets the page's mode to 0.
    MirlUiInterface(int *mode, int *selectedAnnotation, UvoAnnotationList *annotations);
    ~MirlUiInterface() override;

    // ---- entry points of the page ----
    // Left press: true asks for a repaint.
    bool mousePress(QMouseEvent *event, UvoGraphWidget *page, UvoAnnotation *hover);
    // Every move: true (repaint) when the global position changed.
    bool mouseMove(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                   UvoAnnotation *hover, UvoOptionsAnnotation *defaults);
    // Left release: true when the page changed (it marks itself modified).
    bool mouseRelease(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                      UvoAnnotation *hover);
    // Right release: opens a menu or dialog, or zooms out in zoom mode;
    // true only when something changed (an accepted edit, a toggle, an
    // added annotation, a zoom). The page repaints in any case.
    bool rightRelease(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                      UvoAnnotation *hover, UvoOptionsAnnotation *defaults);
    // True when the key was handled (the event is then accepted).
    bool keyPress(UvoGraphWidget *page, UvoUndoStack *stack, QKeyEvent *event,
                  UvoAnnotation *hover);
    // The graph properties dialog with undo; true when it changed the page.
    bool editFunctions(UvoGraphWidget *page, UvoUndoStack *stack, int pageIndex);
    void selectAll(UvoGraphWidget *page);

    // ---- shared by gestures, keys and edits ----
    // The pointer position of a mouse event: page position = event
    // position / zoom truncated, world point through the page's plane.
    UvoPointerPosition pointerPosition(QMouseEvent *event) const;
    // Hit tests the four overlay lists and the annotations into the hit
    // indices (the page's selected indices and selectedAnnotation).
    void hitTestAll(UvoPointerPosition position);
    bool anythingHit() const;
    // Selects the first hit object (annotation, marked point, tangent line,
    // table); false when none of these is hit.
    bool selectHitAtPress();
    // The same with integrals after tangent lines.
    bool selectHitAtRelease();
    void deselectEverything();
    // Normalises the band and selects what lies inside it; true when it is
    // more than one pixel wide or high.
    bool selectInBand();
    // Deletes the selected annotations and overlays as one undo step; true
    // only when something was deleted.
    bool deleteSelected(UvoGraphWidget *page, UvoUndoStack *stack);
    // A tenth of the x (y) axis' minor step.
    double nudgeStepX() const;
    double nudgeStepY() const;

    // ---- edits with undo (mirluiinterfaceedits.cpp) ----
    // Writes the window into the plane options as one undo step.
    void setPlaneLimits(UvoGraphWidget *page, UvoUndoStack *stack, double xMin, double xMax,
                        double yMin, double yMax);
    // Moves the window so that the grabbed point follows the pointer.
    void panPlane(UvoGraphWidget *page, UvoUndoStack *stack, UvoPointerPosition release,
                  UvoPointerPosition press);
    // Centred: by the key zoom ratio about the window's centre; otherwise to
    // the band, or by two about a clicked point. True when applied (a range
    // of 5e-8 or less beeps).
    bool zoomIn(UvoGraphWidget *page, UvoUndoStack *stack, bool centred);
    // Scales the window about the world origin by the key zoom ratio or by
    // two. True when applied (beyond 1e9 beeps).
    bool zoomOut(UvoGraphWidget *page, UvoUndoStack *stack, bool byKeyRatio);
    // Moves the first hit overlay with undo; clears windowShifted when it
    // moved something.
    void nudgeHit(UvoGraphWidget *page, UvoUndoStack *stack, double dx, double dy, double step,
                  bool &windowShifted);
    // The property dialog of the hit object of that kind; true when it was
    // accepted and changed the object (one undo step).
    bool editTangentLine();
    bool editIntegral();
    bool editMarkedPoint();
    bool editTable();
    // The annotation dialog of the hit annotation; true when it was
    // accepted and changed the annotation (one undo step).
    bool editAnnotation(UvoUndoStack *stack, UvoOptionsAnnotation *defaults);
    // The menu of the object the hover annotation describes; true when the
    // chosen entry changed the page.
    bool showFunctionMenu(const UvoAnnotation &hover, QPoint globalPos);
    bool showTableMenu(QPoint globalPos);

    // ---- creation with undo (mirluiinterface.cpp) ----
    // Copies the preview into a new object and adds it to the page; the
    // creation is recorded only when the page accepted it. False, and no
    // undo step, when the page refused it.
    bool createTangentLine(UvoGraphWidget *page, UvoUndoStack *stack, UvoTangentLine *preview);
    bool createIntegral(UvoGraphWidget *page, UvoUndoStack *stack, UvoIntegralFunction *preview);
    bool createMarkedPoint(UvoGraphWidget *page, UvoUndoStack *stack, UvoMarkedPoint *preview);
    bool createTableOfValues(UvoGraphWidget *page, UvoUndoStack *stack, UvoTableOfValues *preview);

    // ---- previews, drawn at the end of the page's painting ----
    bool drawIntegralPreview(QPainter *painter);
    bool drawTangentPreview(QPainter *painter);
    bool drawBand(QPainter *painter);

    void setZoom(double z) { zoom = z; }

    // ---- state ----
    UvoGraphWidget *page = nullptr;      // page of the current call
    UvoUndoStack *undoStack = nullptr;   // its undo stack
    int menuFunction = -1;               // function of the open function menu
    int *mode = nullptr;                 // the page's mode (read only)
    int *selectedAnnotation = nullptr;   // the page's hit annotation index
    UvoAnnotationList *annotations = nullptr;
    std::unique_ptr<UvoAnnotation> templateAnnotation;  // hover copy of the open menu
    UvoPoint menuWorldPoint;             // world point of the last right release
    QPoint menuAnnotationPos;            // its page position / zoom once more
    QPoint lastGlobalPos;
    bool moved = false;
    bool buttonDown = false;
    double zoom = 1.0;
    bool axisGrab = false;
    UvoPointerPosition pressPosition;
    UvoPointerPosition currentPosition;
    std::unique_ptr<UvoIntegralFunction> integralPreview;
    std::unique_ptr<UvoTangentLine> tangentPreview;
    std::unique_ptr<UvoMarkedPoint> markedPointPreview;
    std::unique_ptr<UvoTableOfValues> tablePreview;
    bool showIntegralPreview = false;
    bool showTangentPreview = false;
    QRect band{0, 0, -1, -1};            // page pixels, corners as set
    bool bandActive = false;
    // An annotation or overlay was dragged since the last press.
    bool draggedSincePress = false;
    // Set by each left release: the gesture left its band or a preview on
    // screen, or dragged something, so the page repaints (and a drag marks
    // it modified) even when the release itself changed nothing.
    bool releaseRepaints = false;

signals:
    // Emitted before every dialog or context menu the controller opens.
    void movingFocus();
    // A new annotation for a page without an annotation list.
    void addAnnotation(const UvoAnnotation &annotation);

public slots:
    // Edits the hit integral, tangent line or marked point, else (nothing
    // hit) the graph properties.
    void _edit();
    void _addAnnotation();
    void _addBlankAnnotation();
    void _editFunctions(int pageIndex);
    void _editTable();
    void _flipTableOrientation();
    void _copyTableToClipboard();
    void _unallocatedslot() {}
    void Flip1stDerivative();
    void Flip2ndDerivative();
    void FlipPlotAsPoints();
    void FlipHAsym();
    void FlipVAsym();
    void FlipShowDomain();
    void FlipDrawArrows();

private:
    // Press, move and release by mode (mirluiinterfacegestures.cpp).
    void startBand(QPoint pagePos);
    bool dragStep(UvoGraphWidget *page, UvoUndoStack *stack);
    void trackBand();
    bool releaseIntegral(UvoPointerPosition release, UvoAnnotation *hover);
    bool releaseTangent();
    bool releaseMarkedPoint(UvoAnnotation *hover);
    bool releaseTable(UvoAnnotation *hover);
    // Rebuilds the hover annotation for the current position.
    void refreshHover(UvoAnnotation *hover, UvoOptionsAnnotation *defaults);
    // Whether the function at index takes tangents, integrals and points.
    bool acceptsOverlays(int index) const;
    // Adds one flag toggle (or two for the domain marks) as one step.
    void flipFlags(bool domainMarks, int which);
    // Appends a new annotation with undo (or hands it out by the signal).
    void appendAnnotation(UvoAnnotation *annotation);
    // Records an accepted edit whose record was made before the dialog;
    // deletes the record and answers false otherwise.
    bool recordIfChanged(UvoUndoRec *record, bool accepted, bool changed);
    // Snapshots the object, runs change() (a dialog over it, true when
    // accepted) and records the edit as one step when it was accepted and
    // changed the object; false, and no step, otherwise or without an
    // object. Defined in mirluiinterfaceedits.cpp, its only user.
    template <typename T, typename Change>
    bool editWithUndo(T *object, Change change);

    // Whether the last slot that ran from a menu changed the page.
    bool m_slotChanged = false;
};
