#pragma once
// The interaction controller of one graph page: turns the page's mouse and
// keyboard input into selections, drags, placements and edits with undo,
// and draws the placement previews. This is the controller's frame: every
// event entry point answers false (nothing handled, no repaint) and the
// previews draw nothing until the gestures are built on it; select-all
// selects every annotation and overlay of the page.
#include <QObject>
#include <QRect>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class UvoAnnotation;
class UvoAnnotationList;
class UvoGraphWidget;
class UvoOptionsAnnotation;
class UvoUndoStack;

class MirlUiInterface : public QObject
{
    Q_OBJECT
public:
    // Keeps pointers to the page's mode and selected-annotation index and
    // to its annotation list (may be null); sets the page's mode to 0.
    MirlUiInterface(int *mode, int *selectedAnnotation, UvoAnnotationList *annotations);
    ~MirlUiInterface() override;

    // Entry points of the page; true asks the page to repaint (and, after
    // a release, to mark itself modified).
    bool mousePress(QMouseEvent *event, UvoGraphWidget *page, UvoAnnotation *hover);
    bool mouseMove(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                   UvoAnnotation *hover, UvoOptionsAnnotation *defaults);
    bool mouseRelease(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                      UvoAnnotation *hover);
    bool rightRelease(QMouseEvent *event, UvoGraphWidget *page, UvoUndoStack *stack,
                      UvoAnnotation *hover, UvoOptionsAnnotation *defaults);
    bool keyPress(UvoGraphWidget *page, UvoUndoStack *stack, QKeyEvent *event,
                  UvoAnnotation *hover);
    bool editFunctions(UvoGraphWidget *page, UvoUndoStack *stack, int pageIndex);
    void selectAll(UvoGraphWidget *page);

    // Previews drawn at the end of the page's painting; each returns
    // whether it drew.
    bool drawIntegralPreview(QPainter *painter);
    bool drawTangentPreview(QPainter *painter);
    bool drawBand(QPainter *painter);

    void setZoom(double z) { zoom = z; }

    UvoGraphWidget *page = nullptr;
    UvoUndoStack *undoStack = nullptr;
    int menuFunction = -1;
    int *mode = nullptr;
    int *selectedAnnotation = nullptr;
    UvoAnnotationList *annotations = nullptr;
    double zoom = 1.0;
    bool buttonDown = false;
    bool showIntegralPreview = false;
    bool showTangentPreview = false;
    QRect band{0, 0, -1, -1};
    bool bandActive = false;

signals:
    // Emitted before every dialog or context menu the controller opens.
    void movingFocus();
};
