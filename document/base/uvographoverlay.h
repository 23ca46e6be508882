#pragma once
// The interface of everything drawn over a graph page that belongs to one of
// its functions: tangent and secant lines, integrals, marked points and
// tables of values.
#include <QObject>
#include <QRect>

#include "document/base/uvopointerposition.h"

class QPainter;
class QString;
class UvoConstantSet;
class UvoOverlayPage;
class UvoPlane5;

class UvoGraphOverlay : public QObject
{
public:
    UvoGraphOverlay();
    ~UvoGraphOverlay() override = default;

    // Paints through the plane's world-to-screen mapping. The page's lists
    // pass preview false; placement previews pass scale 1, preview true.
    // With suppress set an overlay paints nothing of itself.
    virtual void draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
                      bool preview, bool suppress) = 0;
    // Recomputes what the overlay shows from the page's functions and the
    // constants (may be null); sets valid when the result is drawable.
    virtual void recalculate(UvoOverlayPage *page, UvoConstantSet *constants) = 0;
    // True when the pointer position hits the overlay.
    virtual bool hitTest(UvoPointerPosition *position, UvoPlane5 *plane) = 0;
    // selected = the overlay's anchor lies inside the rectangle (page pixels,
    // edges count); returns it.
    virtual bool selectInRect(QRect rectangle) = 0;
    // Moves the movable part as the pointer moved from `from` to `to`;
    // zoom is the page's view zoom.
    virtual void dragTo(UvoPointerPosition from, UvoPointerPosition to, double zoom) = 0;
    // Moves by world offsets (see each overlay for which it uses).
    virtual void moveBy(double dx, double dy, double d3) = 0;
    // valid = true, screenScale = 1.
    virtual void markValid();
    // functionIndex = -1.
    virtual void detach();
    virtual bool isAttached();
    // True when the last drawing showed the overlay. The lists hit, select
    // and dock only overlays that are shown: what cannot be seen cannot be
    // clicked. The base answers valid.
    virtual bool isShown() const;
    // True when an expression of the overlay uses the slider constant; an
    // empty name asks for any of a, b, c, d, m. The base answers false.
    virtual bool usesConstant(QString name);
    // The base returns the point unchanged.
    virtual UvoPoint constrainPoint(UvoPoint point);
    // functionIndex = -1, valid and selected false.
    virtual void reset();

    int functionIndex = -1;          // index in the page's function list; -1 detached
    bool valid = false;              // the last recalculation produced something drawable
    bool selected = false;
    QRect screenRect{0, 0, -1, -1};  // area covered on the page (bounding rectangle)
    double screenScale = 1.0;        // the scale at which screenRect was drawn
};
