#pragma once
// Everything the user can set about the coordinate plane of one graph: the
// x, y and supplementary ("s") axis records, the grid record and the plane's
// own fields. A value record (not a QObject): the graph options hold one,
// the plane object keeps its own copy, undo keeps snapshots of it.
#include <QColor>
#include <QString>

#include "foundation/uvopen.h"
#include "plane/uvoaxisoptions.h"
#include "plane/uvogridoptions.h"

class QDataStream;

class UvoOptionPlane5
{
public:
    // Values of ShowOriginStyle, named as the choices of the axes page.
    enum OriginStyle {
        OriginNone = 0,   // no mark
        OriginCircle = 1, // a circle of ShowOriginRadius drawn with ShowOriginPen
        Originx = 2,      // the x axis writes 0 at the origin
        Originy = 3,      // the y axis writes 0 at the origin
        OriginOffset = 4  // the x axis writes 0, moved aside by its own size
    };

    // A new record holds defined numbers and flags but empty texts and
    // Qt's default fonts: its owner calls setDefaults (or copies or reads a
    // record) before use.
    UvoOptionPlane5() = default;
    virtual ~UvoOptionPlane5() = default;
    UvoOptionPlane5(const UvoOptionPlane5 &) = default;
    UvoOptionPlane5 &operator=(const UvoOptionPlane5 &) = default;

    // Factory defaults for a kind; the axis records get the prefix followed
    // by "-x", "-y" and "-s" as their names. TriGraph_GridPen is not touched.
    // Kinds: 0 standard (x AxisType 1, y 2); 1 and 2 y derives its hints
    // from its direction; 3 x -4..4, y 0..0.5 with rounded limits; 4 x and y
    // from 0 with rounded limits; 5 three-axis plot (y AxisType 3, s 4, the
    // supplementary axis on). Owners call setDefaults(0, "Plane").
    virtual void setDefaults(int kind, const QString &prefix);
    // Lighter reset of range, steps and scale choices (see UvoAxisOptions::
    // reset); display choices are kept.
    virtual void reset(int kind, const QString &prefix);
    // Presets of the quick-entry page.
    virtual void setAxesFree();   // reset(0, "Plane")
    virtual void setAxesSquare(); // the same, x and y -10..10, ScaleRestriction 1
    virtual void setAxesTrig();   // 0..360 or 0..2pi by AngleSystem, y -1..1
    // Copies every field (axis records through UvoAxisOptions::copyFrom).
    virtual void copyFrom(const UvoOptionPlane5 &other);
    // Settings groups: the plane keys in the group prefix, the axes in
    // prefix + "-x", "-y", "-s", the grid in prefix + "-Grid".
    virtual void readSettings(const QString &prefix);
    virtual void writeSettings(const QString &prefix) const;

    // Older document layouts, without the tagged framing. True when the
    // record was recognised and its closing tag matched; what was read before
    // a failure stays in the record.
    bool readOptionPlane4(QDataStream &in); // "UvoOptionPlane4"
    bool readOptionAxes2(QDataStream &in);  // "UvoOptionAxes2" (x, y and grid)

    UvoAxisOptions x;
    UvoAxisOptions y;
    UvoAxisOptions s;                 // the supplementary axis
    UvoGridOptions grid;
    int ShowOriginStyle = OriginCircle; // OriginStyle, 0..4
    int ShowOriginRadius = 5;         // size: device pixels at drawing scale 1
    UvoPen ShowOriginPen;
    int StandardGap = 5;              // margin between the page rectangle and the plot
    int AngleSystem = 0;              // 0 degrees, 1 radians, 2 gradians
    int ScaleRestriction = 0;         // 0 free, 1 square, 2 fixed measurements
    double xScaleMeasurement = 1000.0; // one x unit, hundredths of a millimetre
    double yScaleMeasurement = 1000.0;
    bool RectBias = false;            // widen the ranges instead of shortening the axes
    double KeyZoomRatio = 1.33;       // keyboard zoom ratio
    bool FillBackground = false;
    QColor BackgroundColor = QColor(Qt::white);
    bool UseSupplementaryAxis = false;
    UvoPen TriGraph_GridPen;          // stored and copied only
    QString TriGraph_A;               // stored and copied only
    QString TriGraph_B;
    QString TriGraph_C;
    double scaleFactor = 1.0;         // drawing scale, set by the page; not stored

    static const QString &streamTag(); // "UvoOptionPlane5"
    static constexpr qint8 StreamVersion = 3;
};

// The tagged record: "UvoOptionPlane5", version 3, x, y, s, grid, the plane
// fields and the closing tag "/UvoOptionPlane5/". Reading takes versions 3
// and 2 (plain pens). A foreign tag is consumed and nothing more is read.
// Another version, or an axis or grid record of a version no writer
// produced, leaves the options unchanged and skips to the closing tag, so
// the records after it read from the right place. A stream that runs short
// leaves the options unchanged with its status telling the caller. Numbers
// read are kept to what layout and drawing can take.
QDataStream &operator<<(QDataStream &out, const UvoOptionPlane5 &plane);
QDataStream &operator>>(QDataStream &in, UvoOptionPlane5 &plane);
