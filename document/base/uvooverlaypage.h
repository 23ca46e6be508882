#pragma once
// The graph page as overlays, annotations and their dialogs see it. The
// page (UvoGraphWidget) implements it; the overlay and annotation libraries
// are built before the page and reach it only through this interface.
//
// Records that belong to the overlay and annotation libraries (the integral
// and point-of-interest option records, the four lists, the annotation list
// and its option records) are handed out as pointers to their own classes,
// declared here only by name: this library never looks inside them, the
// libraries that define them use them in full.
//
// The names differ from the page's own members of the same meaning (the
// page holds `plane`, `constants`, `undoStack`, `selectedTangent`, ...) so
// that the page can implement this interface without clashes.
#include <QVector>

#include "document/base/uvobeep.h"

class UvoAnnotationList;
class UvoConstantSet;
class UvoDerivativeList;
class UvoFunction5;
class UvoIntegralList;
class UvoMarkedPointList;
class UvoOptionDerivative;
class UvoOptionIntegral;
class UvoOptionMarkedPoint;
class UvoOptionPOI;
class UvoOptionTableOfValues;
class UvoOptionsAnnotation;
class UvoPlane5;
class UvoPlaneMapping;
class UvoTableOfValuesList;
class UvoUndoStack;

class UvoOverlayPage
{
public:
    virtual ~UvoOverlayPage() = default;

    // ---- functions ----
    // Number of functions in the page's list (the user's functions, then
    // the automatic boundary functions while the page uses them).
    virtual int functionCount() const = 0;
    // The function at index (an overlay's functionIndex), or null when the
    // index is outside the list. The pointer is valid until the list next
    // changes; look it up again rather than keep it.
    virtual UvoFunction5 *functionAt(int index) = 0;
    // The page's function list itself, for records that name a function by
    // its index (undo of a style flag). Lives as long as the page.
    virtual QVector<UvoFunction5> *functionList() = 0;

    // ---- plane and constants ----
    // The page's plane; never null.
    virtual UvoPlane5 *pagePlane() = 0;
    // The same plane as the function model's mapping.
    virtual UvoPlaneMapping *planeMapping() = 0;
    // The page's slider constants (a, b, c, d, m); never null.
    virtual UvoConstantSet *pageConstants() = 0;

    // ---- defaults for new overlays (inside the page's options record) ----
    virtual UvoOptionDerivative *derivativeDefaults() = 0;
    virtual UvoOptionIntegral *integralDefaults() = 0;      // owned by the page, defined by the overlays
    virtual UvoOptionMarkedPoint *markedPointDefaults() = 0;
    virtual UvoOptionTableOfValues *tableDefaults() = 0;
    virtual UvoOptionPOI *poiDecimals() = 0;                // decimal places per point kind
    // Show point coordinates in exact form where one fits.
    virtual bool findExactValues() const = 0;
    // Decimal places of areas (0..10).
    virtual int areaDecimals() const = 0;

    // ---- the page's lists (null only while a page has none) ----
    virtual UvoDerivativeList *derivativeList() = 0;
    virtual UvoIntegralList *integralList() = 0;
    virtual UvoMarkedPointList *markedPointList() = 0;
    virtual UvoTableOfValuesList *tableList() = 0;
    // Null for a page without annotations.
    virtual UvoAnnotationList *annotationList() = 0;
    // The page's default annotation style (loaded from "Annotation").
    virtual UvoOptionsAnnotation *defaultAnnotationOptions() = 0;

    // ---- selection: index in its list of the selected object, -1 none ----
    virtual int selectedTangentIndex() const = 0;
    virtual int selectedIntegralIndex() const = 0;
    virtual int selectedMarkedPointIndex() const = 0;
    virtual int selectedTableIndex() const = 0;

    // ---- view ----
    // Screen pixels per page pixel.
    virtual double viewZoom() const = 0;
    // Output scale of the page's drawing (1 on screen).
    virtual double outputScale() const = 0;

    // ---- changes ----
    // The page's undo stack, or null for a page that does not edit.
    virtual UvoUndoStack *pageUndoStack() = 0;
    // Marks everything for recompilation and recalculation at the next draw.
    virtual void setAllChange() = 0;
    // Schedules a repaint of the page.
    virtual void requestRepaint() = 0;

    // Short names of pagePlane() and pageConstants() for callers that hold
    // a UvoOverlayPage* (inside the page the members of these names win).
    UvoPlane5 *plane() { return pagePlane(); }
    UvoConstantSet *constants() { return pageConstants(); }

    // The audible signal of a refused command (through the beep hook).
    void beep() { uvoBeep(); }
};
