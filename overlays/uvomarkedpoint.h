#pragma once
// Marked points: points placed on a function that keep their coordinates as
// texts and snap back onto the curve at every recalculation, drawn with a
// marker and optional construction lines to the axes; the page's list and
// the document records.
#include <QString>

#include "document/base/uvographoverlay.h"
#include "document/base/uvographoverlaylist.h"
#include "document/base/uvooptionmarkedpoint.h"
#include "foundation/uvopoint.h"

class QDataStream;

class UvoMarkedPoint : public UvoGraphOverlay
{
public:
    UvoMarkedPoint();
    explicit UvoMarkedPoint(const UvoOptionMarkedPoint &options);
    UvoMarkedPoint(const UvoMarkedPoint &other);
    ~UvoMarkedPoint() override;
    // Copies every field.
    UvoMarkedPoint &operator=(const UvoMarkedPoint &other);

    // Reads the texts as function texts are read (slider constants
    // included), snaps the point onto its function's section (or traces a
    // slope field's solution through it) and maps it to the screen. Valid
    // afterwards unless a text that the position is made from cannot be
    // read, or there is no point: then the point is neither drawn nor hit,
    // and keeps its texts. A point on a curve takes from its texts only
    // what the curve leaves open: x on y = f(x), y on x = f(y), nothing on
    // polar and parametric curves.
    void recalculate(UvoOverlayPage *page, UvoConstantSet *constants) override;
    // Nothing outside the view; construction lines end at the plot's edges.
    void draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
              bool preview, bool suppress) override;
    // Closer than sqrt(10) pixels to the marker, in the view.
    bool hitTest(UvoPointerPosition *position, UvoPlane5 *plane) override;
    bool selectInRect(QRect rectangle) override;
    // The texts become the pointer's world point.
    void dragTo(UvoPointerPosition from, UvoPointerPosition to, double zoom) override;
    // Adds dx and dy to the coordinates and dt to the curve parameter.
    void moveBy(double dx, double dy, double dt) override;
    bool usesConstant(QString name) override;

    // "( x , y )" with 8 decimals; ";" separates with a decimal comma.
    QString coordinateText() const;
    // Why a coordinate text that the position is made from cannot be read
    // with the page's slider values: 'it is not a number (x = "zz")'. Empty
    // when those texts read: a point on y = x^2 with an empty y text is
    // drawn, and has no reason.
    QString unreadableReason(UvoOverlayPage *page) const;

    // Raw layout of documents of file version 4; true when the closing tag
    // matched.
    bool readLegacy(QDataStream &s);

    UvoOptionMarkedPoint options;
    QString xText;
    QString yText;
    int section = 0;
    double parameter = 0.0;
    bool tracesSolution = false;
    UvoPoint point;        // world
    UvoPoint screenPoint;  // screen
    bool inView = false;   // inside the plot at the last recalculation
};

// Record "UvoMarkedPoint" version 2 with the nested option record.
QDataStream &operator<<(QDataStream &s, const UvoMarkedPoint &p);
// Versions 2 and above; older versions skip to the record's closing tag.
QDataStream &operator>>(QDataStream &s, UvoMarkedPoint &p);

class UvoMarkedPointList : public UvoGraphOverlayList
{
public:
    UvoMarkedPointList() = default;
    ~UvoMarkedPointList() override;

    UvoMarkedPoint *point(int index) const;
    void copyFrom(const UvoMarkedPointList &other);
    // out = the world point of the point at index; unchanged outside and
    // for a point that is not drawn.
    void pointAt(UvoPoint &out, int index) const;
    // For the status bar: 'Marked point 2 cannot be read: ... .' for one
    // point left undrawn because a coordinate text cannot be read, 'Marked
    // points 2, 3 cannot be read' for several; empty when there is none.
    QString unreadableMessage(UvoOverlayPage *page) const;

    // Clear the change flag after recalculating; moves and drags set it.
    void recalculateAll(UvoOverlayPage *page, UvoConstantSet *constants) override;
    void moveItem(int index, double dx, double dy, double d3) override;
    void dragItem(int index, UvoPointerPosition from, UvoPointerPosition to, double zoom) override;

    bool readLegacy(QDataStream &s);
};

// Record "UvoMarkedPointList" version 2.
QDataStream &operator<<(QDataStream &s, const UvoMarkedPointList &list);
QDataStream &operator>>(QDataStream &s, UvoMarkedPointList &list);
