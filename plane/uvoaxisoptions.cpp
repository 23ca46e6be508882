/*
 * Fills, copies, saves and loads the option record of one axis. Defaults come from setDefaults or
 * the lighter reset, which share the font, range and pen helpers. Documents load through
 * operator>> or, in the oldest layout, readLegacy, and both pass their numbers through
 * keepInBounds; settings are read key by key with a range given at each call. The stream forms
 * depend on field order alone, so writer and reader must change together, while settings depend on
 * key names. None of the loading routes derives the label-layout hints, so applyAxisTypeLayout has
 * to run after a load that brings a new AxisType.
 */
#include "plane/uvoaxisoptions.h"

#include <QDataStream>
#include <QSettings>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "plane/planeoptionsio.h"

using namespace PlaneOptionsIo;

// Last step of both binary readers, so that layout and drawing meet only styles and sizes in
// range, whatever the document held. AxisType is left as read: applyAxisTypeLayout takes any value
// other than 2, 3 and 4 as horizontal.
void PlaneOptionsIo::keepInBounds(UvoAxisOptions &a)
{
    a.BreakType = clampInt(a.BreakType, 0, 4);
    a.TickStyle = clampInt(a.TickStyle, 0, 4);
    a.ArrowType = clampInt(a.ArrowType, 0, 20);
    // The six sizes share one range, so the loop works through pointers to the fields and writes
    // each clamped value back in place. A new size field belongs in this list.
    for (int *size : {&a.BreakWidth, &a.BreakHeight, &a.AxisPipSize, &a.ArrowSize,
                      &a.StandardGap, &a.ScaleGap})
        *size = clampInt(*size, 0, MaxRecordSize);
    // The default 2.0 and the limits 0 to 5 match the ones readSettings uses for the same field.
    a.ArrowRatio = saneReal(a.ArrowRatio, 2.0, 0.0, 5.0);
}

namespace {

// Sets the colours along with the fonts because neither the current stream format nor the settings
// carry them: after such a load the record still has the colours it was given here.
void setFonts(UvoAxisOptions &a)
{
    a.NotateMidFont = standardFont();
    a.NotateMidFontColor = QColor(Qt::black);
    a.ScaleFont = standardFont();
    a.ScaleFontColor = QColor(Qt::black);
    a.NotateEndFont = standardFont();
    // Only the end notation is italic, so "x" or "y" looks like a variable beside the upright
    // numbers.
    a.NotateEndFont.setItalic(true);
    a.NotateEndFontColor = QColor(Qt::black);
}

// The step texts are filled in although both steps are automatic, so a fixed step has a usable
// value once its automatic switch is turned off. With these texts the range from -10 to 10 spans
// 20 units: ten major steps of 2, each split in two by the minor step of 1.
void setRangeAndSteps(UvoAxisOptions &a)
{
    a.AutoMax = false;
    a.AutoMin = false;
    a.Max = QStringLiteral("10");
    a.Min = QStringLiteral("-10");
    a.AutoMajor = true;
    a.AutoMinor = true;
    a.Major = QStringLiteral("2");
    a.Minor = QStringLiteral("1");
}

// Both tick pens are copies of the axis pen, so one width serves all three: 0.75 from setDefaults,
// 0.5 from reset.
void setPens(UvoAxisOptions &a, double points)
{
    a.AxisPen = solidPen(Qt::black, points);
    a.MinorTickPen = a.AxisPen;
    a.MajorTickPen = a.AxisPen;
}

// Fields 2 to 50 of the axis record, with the three pens either in their
// own form or (oldest version) as plain QPens.
void readFields(QDataStream &in, UvoAxisOptions &a, bool plainPens)
{
    in >> a.NotateEnd >> a.NotateMid >> a.NotateEndEqn >> a.NotateMidEqn
       >> a.NotateMidFont >> a.ScaleFont >> a.NotateEndFont
       >> a.AutoMin >> a.AutoMax >> a.Max >> a.Min >> a.AutoMajor >> a.AutoMinor
       >> a.Major >> a.Minor >> asInt32(a.TickStyle) >> asInt32(a.AxisPipSize)
       >> a.ShowNegativeArrow >> a.ShowPositiveArrow >> a.ExpandScaleForArrows
       >> asInt32(a.ArrowSize) >> a.ArrowRatio >> asInt32(a.ArrowType) >> a.AllowBreakScale
       >> asInt32(a.BreakType) >> asInt32(a.BreakWidth) >> asInt32(a.BreakHeight)
       >> asInt32(a.StandardGap) >> asInt32(a.ScaleGap)
       >> a.LogScale >> a.ShowAxis >> a.ShowTicks >> a.ShowScale;
    // The pens stand outside the chain because their form depends on the record version. Their
    // place between ShowScale and BlankUnderScale, and the order axis, minor, major, must match
    // operator<<, or every later field is read from the wrong bytes.
    readRecordPen(in, a.AxisPen, plainPens);
    readRecordPen(in, a.MinorTickPen, plainPens);
    readRecordPen(in, a.MajorTickPen, plainPens);
    in >> a.BlankUnderScale >> a.ShowZero >> a.RotateNotations >> a.RotateScale >> asInt32(a.AxisType)
       >> a.LabelTickLocation >> a.ShowTickAtZero >> a.LargeGrid >> a.ShowAsTime
       >> a.Use24HourTime >> a.ShowSeconds >> a.DetectAngleCues >> a.NotateEndAlt;
}

} // namespace

// The name decides the end notations and nothing else. A y axis also leaves here with AxisType 0
// and horizontal hints, so its type has to be set and applied afterwards. The category labels are
// not touched.
void UvoAxisOptions::setDefaults(const QString &name)
{
    // back() may not be called on an empty string. The null character used instead matches neither
    // letter, so an empty name gets the x notations.
    const QChar last = name.isEmpty() ? QChar() : name.back();
    if (last == QLatin1Char('y')) {
        NotateEnd = QStringLiteral("y");
        NotateEndAlt = QStringLiteral("Im(z)");
    } else if (last == QLatin1Char('z')) {
        NotateEnd = QStringLiteral("z");
        NotateEndAlt.clear();
    } else {
        NotateEnd = QStringLiteral("x");
        NotateEndAlt = QStringLiteral("Re(z)");
    }
    NotateMid.clear();
    NotateEndEqn = false;
    NotateMidEqn = false;
    setFonts(*this);
    setRangeAndSteps(*this);
    ShowNegativeArrow = true;
    ShowPositiveArrow = true;
    ExpandScaleForArrows = true;
    AllowBreakScale = true;
    LargeGrid = false;
    // Settings do not hold this field, so a record prepared here and then filled by readSettings
    // still runs forwards.
    reverseDirection = false;
    BreakType = 1;
    BreakWidth = 5;
    BreakHeight = 5;
    TickStyle = 0;
    AxisPipSize = 5;
    ArrowType = 1;
    ArrowSize = 10;
    ArrowRatio = 2.0;
    StandardGap = 5;
    ScaleGap = 5;
    LogScale = false;
    ShowAxis = true;
    ShowTicks = true;
    ShowScale = true;
    setPens(*this, 0.75);
    BlankUnderScale = false;
    ShowZero = false;
    RotateNotations = true;
    RotateScale = true;
    AxisType = 0;
    LabelTickLocation = true;
    ShowTickAtZero = false;
    DetectAngleCues = false;
    ShowAsTime = false;
    Use24HourTime = false;
    ShowSeconds = false;
    scaleFactor = 1.0;
    // Must come after AxisType is set, since the hints are derived from it; type 0 gives the
    // horizontal layout.
    applyAxisTypeLayout();
    absoluteNumbers = false;
    useAltEndNotation = false;
    anchorAtZero = true;
}

// Fonts and their colours go back to the defaults too. AxisType returns to 0 and the hints become
// horizontal, so a vertical axis needs its type applied again after a reset.
void UvoAxisOptions::reset(const QString &)
{
    setFonts(*this);
    setRangeAndSteps(*this);
    TickStyle = 0;
    AxisPipSize = 5;
    LogScale = false;
    ShowAxis = true;
    ShowTicks = true;
    ShowScale = true;
    setPens(*this, 0.5);
    BlankUnderScale = false;
    AxisType = 0;
    DetectAngleCues = false;
    scaleFactor = 1.0;
    applyAxisTypeLayout();
    absoluteNumbers = false;
    anchorAtZero = true;
}

void UvoAxisOptions::copyFrom(const UvoAxisOptions &other)
{
    if (&other == this)
        return;
    // The assignment below overwrites the whole record, so the hints are set aside first and put
    // back after it. Copying the record whole means a newly added field is copied without a change
    // here; a new hint has to be saved and restored like these four. AxisType itself is copied: a
    // vertical axis that receives a record of type 1 holds type 1 but stays vertical until
    // applyAxisTypeLayout runs.
    const bool keepVertical = vertical;
    const bool keepNotationSide = notationSide;
    const bool keepNumberSide = numberSide;
    const bool keepFlipNormal = flipNormal;
    *this = other;
    vertical = keepVertical;
    notationSide = keepNotationSide;
    numberSide = keepNumberSide;
    flipNormal = keepFlipNormal;
}

// Reads AxisType and writes only the four hints, so it can be repeated freely and must be called
// again whenever the type changes.
void UvoAxisOptions::applyAxisTypeLayout()
{
    switch (AxisType) {
    // The y axis and the left side share one layout: both side hints are off and the normal is
    // flipped.
    case 2:
    case 3:
        vertical = true;
        notationSide = false;
        numberSide = false;
        flipNormal = true;
        break;
    // The right side is vertical too, but takes its sides and normal from the horizontal case, the
    // opposite of types 2 and 3.
    case 4:
        vertical = true;
        notationSide = true;
        numberSide = true;
        flipNormal = false;
        break;
    default: // 1, and any other value
        vertical = false;
        notationSide = true;
        numberSide = true;
        flipNormal = false;
        break;
    }
}

// A list with one empty label counts as no labels, since splitting an empty text gives just that.
// Three labels give 3, two empty labels give 2, and one empty label with Max "12" gives 12.
double UvoAxisOptions::categoryCount() const
{
    if (labels.isEmpty() || (labels.size() == 1 && labels.front().isEmpty()))
        return axisTextValue(Max, UvoFailedStep);
    return labels.size();
}

// The fields have no tags or lengths, so each read must keep its type and place. reverseDirection
// is not part of this layout and keeps its present value.
bool UvoAxisOptions::readLegacy(QDataStream &in)
{
    // A version of zero or less has no fields after it: the record keeps its values, and the
    // result is still true.
    const int version = rawInt16(in);
    if (version <= 0)
        return true;
    NotateEnd = legacyString(in);
    NotateMid = legacyString(in);
    NotateEndEqn = rawBool(in);
    NotateMidEqn = rawBool(in);
    legacyFont(in, NotateMidFont, NotateMidFontColor);
    legacyFont(in, ScaleFont, ScaleFontColor);
    legacyFont(in, NotateEndFont, NotateEndFontColor);
    AutoMin = rawBool(in);
    AutoMax = rawBool(in);
    Max = legacyString(in);
    Min = legacyString(in);
    AutoMajor = rawBool(in);
    AutoMinor = rawBool(in);
    Major = legacyString(in);
    Minor = legacyString(in);
    TickStyle = rawInt32(in);
    // Integer division drops the remainder: a stored 100 gives 5, and so does 119.
    AxisPipSize = rawInt32(in) / 20;
    ShowNegativeArrow = rawBool(in);
    ShowPositiveArrow = rawBool(in);
    ExpandScaleForArrows = rawBool(in);
    ArrowSize = rawInt32(in) / 20;
    ArrowRatio = rawDouble(in);
    ArrowType = rawInt32(in);
    AllowBreakScale = rawBool(in);
    BreakType = rawInt32(in);
    BreakWidth = rawInt32(in) / 20;
    BreakHeight = rawInt32(in) / 20;
    StandardGap = rawInt32(in) / 20;
    // The divisor is 10 here, not 20 as for the other sizes: a stored 50 gives 5. Using 20 would
    // halve the gap of existing documents.
    ScaleGap = rawInt32(in) / 10;
    LogScale = rawBool(in);
    ShowAxis = rawBool(in);
    ShowTicks = rawBool(in);
    ShowScale = rawBool(in);
    legacyPen(in, AxisPen);
    legacyPen(in, MinorTickPen);
    legacyPen(in, MajorTickPen);
    BlankUnderScale = rawBool(in);
    ShowZero = rawBool(in);
    RotateNotations = rawBool(in);
    RotateScale = rawBool(in);
    AxisType = rawInt32(in);
    LabelTickLocation = rawBool(in);
    ShowTickAtZero = rawBool(in);
    LargeGrid = rawBool(in);
    ShowAsTime = rawBool(in);
    Use24HourTime = rawBool(in);
    ShowSeconds = rawBool(in);
    // Version 1 ends with ShowSeconds, version 2 adds this flag and version 3 the alternative
    // notation. Reading them from an older record would consume bytes that belong to whatever
    // follows; instead the fields keep their present values.
    if (version > 1)
        DetectAngleCues = rawBool(in);
    if (version > 2)
        NotateEndAlt = legacyString(in);
    // Runs after the divisions, so the limits apply to the converted sizes and not to the stored
    // numbers.
    keepInBounds(*this);
    return true;
}

// Each key is the field's name and must equal the one readSettings asks for; a key renamed on one
// side silently falls back to its default. The order of the calls does not matter here, unlike in
// the stream. Font colours, reverseDirection and the labels are not written.
void UvoAxisOptions::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("NotateEnd"), NotateEnd);
    settings.setValue(QStringLiteral("NotateEndAlt"), NotateEndAlt);
    settings.setValue(QStringLiteral("NotateMid"), NotateMid);
    settings.setValue(QStringLiteral("NotateEndEqn"), NotateEndEqn);
    settings.setValue(QStringLiteral("NotateMidEqn"), NotateMidEqn);
    settings.setValue(QStringLiteral("NotateMidFont"), NotateMidFont);
    settings.setValue(QStringLiteral("ScaleFont"), ScaleFont);
    settings.setValue(QStringLiteral("NotateEndFont"), NotateEndFont);
    settings.setValue(QStringLiteral("AutoMax"), AutoMax);
    settings.setValue(QStringLiteral("AutoMin"), AutoMin);
    settings.setValue(QStringLiteral("Max"), Max);
    settings.setValue(QStringLiteral("Min"), Min);
    settings.setValue(QStringLiteral("AutoMajor"), AutoMajor);
    settings.setValue(QStringLiteral("AutoMinor"), AutoMinor);
    settings.setValue(QStringLiteral("Major"), Major);
    settings.setValue(QStringLiteral("Minor"), Minor);
    settings.setValue(QStringLiteral("TickStyle"), TickStyle);
    settings.setValue(QStringLiteral("AxisPipSize"), AxisPipSize);
    settings.setValue(QStringLiteral("ShowNegativeArrow"), ShowNegativeArrow);
    settings.setValue(QStringLiteral("ShowPositiveArrow"), ShowPositiveArrow);
    settings.setValue(QStringLiteral("ExpandScaleForArrows"), ExpandScaleForArrows);
    settings.setValue(QStringLiteral("ArrowSize"), ArrowSize);
    settings.setValue(QStringLiteral("ArrowType"), ArrowType);
    settings.setValue(QStringLiteral("ArrowRatio"), ArrowRatio);
    settings.setValue(QStringLiteral("AllowBreakScale"), AllowBreakScale);
    settings.setValue(QStringLiteral("BreakType"), BreakType);
    settings.setValue(QStringLiteral("BreakWidth"), BreakWidth);
    settings.setValue(QStringLiteral("BreakHeight"), BreakHeight);
    settings.setValue(QStringLiteral("StandardGap"), StandardGap);
    settings.setValue(QStringLiteral("ScaleGap"), ScaleGap);
    settings.setValue(QStringLiteral("LogScale"), LogScale);
    settings.setValue(QStringLiteral("ShowAxis"), ShowAxis);
    settings.setValue(QStringLiteral("ShowTicks"), ShowTicks);
    settings.setValue(QStringLiteral("ShowScale"), ShowScale);
    settings.setValue(QStringLiteral("LabelTickLocation"), LabelTickLocation);
    settings.setValue(QStringLiteral("ShowTickAtZero"), ShowTickAtZero);
    writePen(settings, QStringLiteral("AxisPen"), AxisPen);
    writePen(settings, QStringLiteral("MinorTickPen"), MinorTickPen);
    writePen(settings, QStringLiteral("MajorTickPen"), MajorTickPen);
    settings.setValue(QStringLiteral("ShowZero"), ShowZero);
    settings.setValue(QStringLiteral("RotateNotations"), RotateNotations);
    settings.setValue(QStringLiteral("RotateScale"), RotateScale);
    settings.setValue(QStringLiteral("AxisType"), AxisType);
    settings.setValue(QStringLiteral("BlankUnderScale"), BlankUnderScale);
    settings.setValue(QStringLiteral("LargeGrid"), LargeGrid);
    settings.setValue(QStringLiteral("DetectAngleCues"), DetectAngleCues);
    settings.setValue(QStringLiteral("ShowAsTime"), ShowAsTime);
    settings.setValue(QStringLiteral("Use24HourTime"), Use24HourTime);
    settings.setValue(QStringLiteral("ShowSeconds"), ShowSeconds);
    settings.endGroup();
    // Writes the pending changes to permanent storage now instead of leaving that to Qt's own
    // later moment.
    settings.sync();
}

// Missing keys fall back in two ways: notations, range and steps keep the record's present value,
// while most other fields take a fixed default. A newly constructed record has empty range texts,
// so setDefaults should run first.
void UvoAxisOptions::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    const UvoPen halfPoint = solidPen(Qt::black, 0.5);
    // Keeping the present text lets a y axis prepared by setDefaults stay "y" when the group has
    // no such key.
    NotateEnd = readText(settings, QStringLiteral("NotateEnd"), NotateEnd);
    NotateEndAlt = readText(settings, QStringLiteral("NotateEndAlt"), NotateEndAlt);
    NotateMid = readText(settings, QStringLiteral("NotateMid"), NotateMid);
    NotateEndEqn = readBool(settings, QStringLiteral("NotateEndEqn"), false);
    NotateMidEqn = readBool(settings, QStringLiteral("NotateMidEqn"), false);
    NotateMidFont = readFont(settings, QStringLiteral("NotateMidFont"), standardFont());
    ScaleFont = readFont(settings, QStringLiteral("ScaleFont"), standardFont());
    NotateEndFont = readFont(settings, QStringLiteral("NotateEndFont"), standardFont());
    AutoMax = readBool(settings, QStringLiteral("AutoMax"), AutoMax);
    AutoMin = readBool(settings, QStringLiteral("AutoMin"), AutoMin);
    Max = readText(settings, QStringLiteral("Max"), Max);
    Min = readText(settings, QStringLiteral("Min"), Min);
    AutoMajor = readBool(settings, QStringLiteral("AutoMajor"), AutoMajor);
    AutoMinor = readBool(settings, QStringLiteral("AutoMinor"), AutoMinor);
    Major = readText(settings, QStringLiteral("Major"), Major);
    Minor = readText(settings, QStringLiteral("Minor"), Minor);
    TickStyle = readInt(settings, QStringLiteral("TickStyle"), 0, 0, 4);
    // Size limits are tighter here than in keepInBounds: a tick length of 40 survives in a
    // document but comes back from settings as 30.
    AxisPipSize = readInt(settings, QStringLiteral("AxisPipSize"), 5, 0, 30);
    ShowNegativeArrow = readBool(settings, QStringLiteral("ShowNegativeArrow"), true);
    ShowPositiveArrow = readBool(settings, QStringLiteral("ShowPositiveArrow"), true);
    ExpandScaleForArrows = readBool(settings, QStringLiteral("ExpandScaleForArrows"), true);
    ArrowSize = readInt(settings, QStringLiteral("ArrowSize"), 10, 0, 30);
    ArrowType = readInt(settings, QStringLiteral("ArrowType"), 1, 0, 20);
    // Written as a real, so read as one: a ratio of 2.5 comes back as 2.5.
    ArrowRatio = readReal(settings, QStringLiteral("ArrowRatio"), 2.0, 0.0, 5.0);
    AllowBreakScale = readBool(settings, QStringLiteral("AllowBreakScale"), true);
    BreakType = readInt(settings, QStringLiteral("BreakType"), 1, 0, 4);
    BreakWidth = readInt(settings, QStringLiteral("BreakWidth"), 5, 0, 50);
    BreakHeight = readInt(settings, QStringLiteral("BreakHeight"), 5, 0, 50);
    StandardGap = readInt(settings, QStringLiteral("StandardGap"), 5, 0, 50);
    ScaleGap = readInt(settings, QStringLiteral("ScaleGap"), 5, 0, 50);
    LogScale = readBool(settings, QStringLiteral("LogScale"), false);
    ShowAxis = readBool(settings, QStringLiteral("ShowAxis"), true);
    ShowTicks = readBool(settings, QStringLiteral("ShowTicks"), true);
    ShowScale = readBool(settings, QStringLiteral("ShowScale"), true);
    // Written with the others, so read back with them (a missing key keeps
    // the present value).
    LabelTickLocation = readBool(settings, QStringLiteral("LabelTickLocation"), LabelTickLocation);
    ShowTickAtZero = readBool(settings, QStringLiteral("ShowTickAtZero"), true);
    // A missing pen key gives the half-point pen that reset uses, not the 0.75 of setDefaults.
    readPen(settings, QStringLiteral("AxisPen"), halfPoint, AxisPen);
    readPen(settings, QStringLiteral("MinorTickPen"), halfPoint, MinorTickPen);
    readPen(settings, QStringLiteral("MajorTickPen"), halfPoint, MajorTickPen);
    ShowZero = readBool(settings, QStringLiteral("ShowZero"), false);
    RotateNotations = readBool(settings, QStringLiteral("RotateNotations"), true);
    RotateScale = readBool(settings, QStringLiteral("RotateScale"), true);
    // Values 5 and 6 are accepted and lay out like type 1. The hints are not derived here.
    AxisType = readInt(settings, QStringLiteral("AxisType"), 0, 0, 6);
    BlankUnderScale = readBool(settings, QStringLiteral("BlankUnderScale"), false);
    LargeGrid = readBool(settings, QStringLiteral("LargeGrid"), false);
    DetectAngleCues = readBool(settings, QStringLiteral("DetectAngleCues"), false);
    ShowAsTime = readBool(settings, QStringLiteral("ShowAsTime"), false);
    Use24HourTime = readBool(settings, QStringLiteral("Use24HourTime"), false);
    ShowSeconds = readBool(settings, QStringLiteral("ShowSeconds"), false);
    settings.endGroup();
}

// The order of the fields is the format. A new field goes at the end, with a higher StreamVersion
// and a new case in operator>>, so that older records still read. The casts to qint32 fix the
// stored width at 32 bits whatever the size of int.
QDataStream &operator<<(QDataStream &out, const UvoAxisOptions &a)
{
    out << UvoAxisOptions::StreamVersion
        << a.NotateEnd << a.NotateMid << a.NotateEndEqn << a.NotateMidEqn
        << a.NotateMidFont << a.ScaleFont << a.NotateEndFont
        << a.AutoMin << a.AutoMax << a.Max << a.Min << a.AutoMajor << a.AutoMinor
        << a.Major << a.Minor << qint32(a.TickStyle) << qint32(a.AxisPipSize)
        << a.ShowNegativeArrow << a.ShowPositiveArrow << a.ExpandScaleForArrows
        << qint32(a.ArrowSize) << a.ArrowRatio << qint32(a.ArrowType)
        << a.AllowBreakScale << qint32(a.BreakType) << qint32(a.BreakWidth)
        << qint32(a.BreakHeight) << qint32(a.StandardGap) << qint32(a.ScaleGap)
        << a.LogScale << a.ShowAxis << a.ShowTicks << a.ShowScale
        << a.AxisPen << a.MinorTickPen << a.MajorTickPen
        << a.BlankUnderScale << a.ShowZero << a.RotateNotations << a.RotateScale
        << qint32(a.AxisType) << a.LabelTickLocation << a.ShowTickAtZero << a.LargeGrid
        << a.ShowAsTime << a.Use24HourTime << a.ShowSeconds << a.DetectAngleCues
        << a.NotateEndAlt << a.reverseDirection;
    return out;
}

QDataStream &operator>>(QDataStream &in, UvoAxisOptions &a)
{
    qint8 version = 0;
    in >> version;
    // If not even the version byte could be read, the record stays as it was and the caller finds
    // the failure in the stream's status.
    if (in.status() != QDataStream::Ok)
        return in;
    // Versions 4 to 6 share readFields: 4 differs only in its pens, and 6 only adds
    // reverseDirection after the common fields. Records of versions 4 and 5 leave that field at
    // its present value.
    switch (version) {
    case 4:
        readFields(in, a, true);
        break;
    case 5:
        readFields(in, a, false);
        break;
    case 6:
        readFields(in, a, false);
        in >> a.reverseDirection;
        break;
    case 0:
    case 1:
    case 2:
    case 3:
        // Older records carried nothing beyond their version.
        return in;
    default:
        // No writer produced this byte: the record is damaged and whatever
        // follows it cannot be trusted.
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // Also reached when the stream ran out among the fields, so even a half-read record has its
    // numbers in range; the status still tells the caller that it is incomplete.
    keepInBounds(a);
    return in;
}
