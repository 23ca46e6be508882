#pragma once
// The options of one axis of the coordinate plane: notations, range and
// steps as typed, arrows, break marks, ticks, pens and the label-layout hints
// that axis layout derives. A plain value record: held by value in the plane
// options, copied freely. Fields whose names begin with a capital letter are
// stored in documents and settings under that very name.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "foundation/uvopen.h"

class QDataStream;

class UvoAxisOptions
{
public:
    UvoAxisOptions() = default;

    // Factory defaults. The name is the settings group of the record (the
    // plane prefix followed by "-x", "-y" or "-s"); its last character picks
    // the end notations: "y" gives "y" / "Im(z)", "z" gives "z" / "",
    // anything else "x" / "Re(z)".
    void setDefaults(const QString &name);
    // Lighter reset: range, steps, ticks, scale and pens back to their
    // defaults; notations, arrows, breaks and display choices are kept. The
    // name is not used.
    void reset(const QString &name);
    // Copies every field except the four label-layout hints (vertical,
    // notationSide, numberSide, flipNormal), which the receiving axis
    // derives again.
    void copyFrom(const UvoAxisOptions &other);
    // Sets the label-layout hints from AxisType (1 x axis, 2 y axis, 3 left
    // and 4 right side of a three-axis plot; anything else as 1).
    void applyAxisTypeLayout();
    // The number of category labels; with no labels, or exactly one empty
    // label, Max read strictly as a number (the failed-step value when it
    // does not read).
    double categoryCount() const;

    // The raw axis layout of the oldest documents (inside "UvoOptionPlane4").
    // Always true; a truncated stream leaves zeros in what it could not read.
    bool readLegacy(QDataStream &in);

    // One settings group (a new QSettings each time; the writer syncs).
    // Missing keys get their defaults, numbers are clamped to their ranges.
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // --- notations
    QString NotateEnd;          // at the positive end of the axis
    QString NotateEndAlt;       // replaces NotateEnd while useAltEndNotation is set
    QString NotateMid;          // along the middle of the axis
    bool NotateEndEqn = false;  // NotateEnd is equation text and is typeset
    bool NotateMidEqn = false;  // the same for NotateMid
    QFont NotateMidFont;
    QColor NotateMidFontColor;  // colours are not stored in documents or settings
    QFont ScaleFont;            // font of the scale numbers
    QColor ScaleFontColor;
    QFont NotateEndFont;
    QColor NotateEndFontColor;

    // --- range and steps (value texts as typed: "10", "2pi", "pi/6")
    bool AutoMax = false;       // round the maximum up to a multiple of the minor step
    bool AutoMin = false;       // round the minimum down to a multiple of the minor step
    QString Max;
    QString Min;
    bool AutoMajor = true;      // steps chosen automatically
    bool AutoMinor = true;
    QString Major;              // fixed steps
    QString Minor;

    // --- arrows, breaks, layout switches
    bool ShowNegativeArrow = true;
    bool ShowPositiveArrow = true;
    bool ExpandScaleForArrows = true; // the line runs past the range to carry the arrows
    bool AllowBreakScale = true;      // a range without zero may be drawn broken
    bool LargeGrid = false;           // grid over the whole drawn range
    bool reverseDirection = false;    // runs from maximum to minimum (stored in documents only)
    int BreakType = 1;                // 0..4
    int BreakWidth = 5;               // sizes: device pixels at drawing scale 1
    int BreakHeight = 5;
    int TickStyle = 0;                // 0..4
    int AxisPipSize = 5;              // major tick length
    int ArrowType = 1;                // arrow-mark style 0..20
    int ArrowSize = 10;
    double ArrowRatio = 2.0;          // length-to-width ratio of the arrow head
    int StandardGap = 5;              // gap between the line end and the end notation
    int ScaleGap = 5;                 // gap between the ticks and the numbers
    bool LogScale = false;            // signed logarithmic scale
    bool ShowAxis = true;
    bool ShowTicks = true;
    bool ShowScale = true;
    UvoPen AxisPen;
    UvoPen MinorTickPen;
    UvoPen MajorTickPen;
    bool BlankUnderScale = false;     // clear the background under each number
    bool ShowZero = false;            // write the number 0
    bool RotateNotations = true;      // stored and copied only
    bool RotateScale = true;          // stored and copied only
    int AxisType = 0;                 // 0 derived from the direction, 1..4 see applyAxisTypeLayout
    bool LabelTickLocation = true;    // category labels at the ticks, not between them
    bool ShowTickAtZero = false;      // category axis: end tick at 0
    bool DetectAngleCues = false;     // steps from the angle tables when Max is an angle cue
    bool ShowAsTime = false;          // numbers as clock times
    bool Use24HourTime = false;
    bool ShowSeconds = false;

    // --- not stored
    double scaleFactor = 1.0;         // drawing scale, copied in by the plane
    bool vertical = false;            // label-layout hints
    bool notationSide = true;
    bool numberSide = true;
    bool flipNormal = false;
    bool absoluteNumbers = false;     // negative numbers written without their sign
    bool useAltEndNotation = false;   // set by the plane's axis drawing
    bool anchorAtZero = true;         // a one-sign range is extended to zero
    QStringList labels;               // non-empty: a category label axis

    // Format version written by operator<<.
    static constexpr qint8 StreamVersion = 6;
};

// The axis record inside the plane record: version byte, fields, no tag.
// Reading takes versions 4 (plain pens), 5 and 6 (with reverseDirection);
// versions 0 to 3 carry nothing further; any other byte is a damaged record:
// nothing more is read and the stream is marked corrupt. Numbers read are
// kept in bounds (styles to their ranges, sizes 0..1000, ArrowRatio 0..5).
QDataStream &operator<<(QDataStream &out, const UvoAxisOptions &axis);
QDataStream &operator>>(QDataStream &in, UvoAxisOptions &axis);
