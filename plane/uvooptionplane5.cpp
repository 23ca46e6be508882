/*
 * Manages the complete options of a coordinate plane: the axis records x, y and s, the grid record
 * and the plane's own fields. Defaults, copying, settings and streaming hand the sub-records their
 * share first and then treat the plane's fields. Documents come in three layouts, the tagged
 * record of operator>> and two older raw ones, and each reader limits the plane's numbers before
 * it finishes with them. Only operator>> works on a scratch copy; the older readers write directly
 * into the object and report success by their return value.
 */
#include "plane/uvooptionplane5.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>

#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "plane/planeoptionsio.h"

using namespace PlaneOptionsIo;

namespace {

// The plane's own numbers, kept to what layout and drawing can take
// whenever they come from a document.
void keepPlaneInBounds(UvoOptionPlane5 &p)
{
    // Called by each document reader once the fields are in, so a damaged number does not reach
    // layout or drawing.
    p.ShowOriginStyle = clampInt(p.ShowOriginStyle, 0, 4);
    p.ShowOriginRadius = clampInt(p.ShowOriginRadius, 0, MaxRecordSize);
    p.StandardGap = clampInt(p.StandardGap, 0, MaxRecordSize);
    // The lower limits keep both measurements above zero and the zoom ratio above 1.
    p.xScaleMeasurement = saneReal(p.xScaleMeasurement, 1000.0, 1e-12, 1e12);
    p.yScaleMeasurement = saneReal(p.yScaleMeasurement, 1000.0, 1e-12, 1e12);
    p.KeyZoomRatio = saneReal(p.KeyZoomRatio, 1.33, 1.01, 10.0);
}

// Kinds 3 to 5 of setDefaults; reset repeats 4 and 5.
void applyKind(UvoOptionPlane5 &p, int kind)
{
    // Changes only what differs from the defaults, so the caller has to set those first and call
    // this last. A kind without a case leaves the options as they are.
    switch (kind) {
    case 0:
        p.y.AxisType = 2;
        break;
    case 3:
        p.x.Min = QStringLiteral("-4");
        p.x.Max = QStringLiteral("4");
        p.y.AxisType = 2;
        p.y.Min = QStringLiteral("0");
        p.y.Max = QStringLiteral("0.5");
        p.x.AutoMax = p.x.AutoMin = p.y.AutoMax = p.y.AutoMin = true;
        break;
    case 4:
        p.x.Min = QStringLiteral("0");
        p.y.AxisType = 2;
        p.y.Min = QStringLiteral("0");
        p.x.AutoMax = p.x.AutoMin = p.y.AutoMax = p.y.AutoMin = true;
        break;
    // The one kind that uses the third axis: it gives s a type and a lower limit and switches the
    // supplementary axis on.
    case 5:
        p.x.Min = QStringLiteral("0");
        p.y.AxisType = 3;
        p.y.Min = QStringLiteral("0");
        p.s.AxisType = 4;
        p.s.Min = QStringLiteral("0");
        p.UseSupplementaryAxis = true;
        break;
    default: // 1, 2 and others: y derives its hints from its direction
        break;
    }
}

// Mirrors the field order of operator<<; any change must be made in both. The flag covers only the
// two pens read here, as the grid record carries a version byte of its own. Nothing is limited
// here: the caller does that after checking the closing tag.
void readPlaneFields(QDataStream &in, UvoOptionPlane5 &p, bool plainPens)
{
    in >> p.x >> p.y >> p.s >> p.grid >> asInt32(p.ShowOriginStyle) >> asInt32(p.ShowOriginRadius);
    readRecordPen(in, p.ShowOriginPen, plainPens);
    in >> asInt32(p.StandardGap) >> asInt32(p.AngleSystem) >> asInt32(p.ScaleRestriction)
       >> p.xScaleMeasurement >> p.yScaleMeasurement >> p.RectBias >> p.KeyZoomRatio
       >> p.FillBackground >> p.BackgroundColor >> p.UseSupplementaryAxis;
    readRecordPen(in, p.TriGraph_GridPen, plainPens);
    in >> p.TriGraph_A >> p.TriGraph_B >> p.TriGraph_C;
}

} // namespace

// One string, created on first use, serves the writer and the reader, so opening and closing tags
// cannot drift apart.
const QString &UvoOptionPlane5::streamTag()
{
    static const QString tag = QStringLiteral("UvoOptionPlane5");
    return tag;
}

// The prefix names the sub-records: with "Plane" the axes get "Plane-x", "Plane-y" and "Plane-s".
void UvoOptionPlane5::setDefaults(int kind, const QString &prefix)
{
    x.setDefaults(prefix + QStringLiteral("-x"));
    y.setDefaults(prefix + QStringLiteral("-y"));
    s.setDefaults(prefix + QStringLiteral("-s"));
    grid.setDefaults();
    ShowOriginStyle = OriginCircle;
    ShowOriginRadius = 5;
    ShowOriginPen = UvoPen();
    StandardGap = 5;
    AngleSystem = 0;
    ScaleRestriction = 0;
    xScaleMeasurement = 1000.0;
    yScaleMeasurement = 1000.0;
    RectBias = false;
    KeyZoomRatio = 1.33;
    FillBackground = false;
    BackgroundColor = QColor(Qt::white);
    UseSupplementaryAxis = false;
    TriGraph_A = QStringLiteral("A");
    TriGraph_B = QStringLiteral("B");
    TriGraph_C = QStringLiteral("C");
    // Neither the settings nor the document record holds scaleFactor; in this code it changes only
    // through defaults, reset and copying.
    scaleFactor = 1.0;
    // Set before applyKind, which adjusts the y axis to suit the kind but leaves the x type alone.
    x.AxisType = 1;
    applyKind(*this, kind);
}

// Milder than setDefaults: the origin style and radius, angle system, zoom ratio, background,
// supplementary axis switch and corner texts are not set back here. After a plane of kind 5, a
// reset with kind 0 therefore leaves the supplementary axis switched on.
void UvoOptionPlane5::reset(int kind, const QString &prefix)
{
    x.reset(prefix + QStringLiteral("-x"));
    y.reset(prefix + QStringLiteral("-y"));
    s.reset(prefix + QStringLiteral("-s"));
    grid.setDefaults();
    ShowOriginPen = UvoPen();
    StandardGap = 5;
    ScaleRestriction = 0;
    xScaleMeasurement = 1000.0;
    yScaleMeasurement = 1000.0;
    scaleFactor = 1.0;
    x.AxisType = 1;
    // Kind 3 is not applied again, so its fixed limits do not return on a reset.
    if (kind == 0 || kind == 4 || kind == 5)
        applyKind(*this, kind);
}

void UvoOptionPlane5::setAxesFree()
{
    reset(0, QStringLiteral("Plane"));
}

// Both axes run from -10 to 10. The scale restriction has to follow the reset, which sets it to 0.
void UvoOptionPlane5::setAxesSquare()
{
    reset(0, QStringLiteral("Plane"));
    x.Max = y.Max = QStringLiteral("10");
    x.Min = y.Min = QStringLiteral("-10");
    ScaleRestriction = 1;
}

// Prepares the axes for trigonometric graphs: one full turn along x and -1 to 1 along y. The angle
// system decides how the turn is written.
void UvoOptionPlane5::setAxesTrig()
{
    const int angles = AngleSystem;
    reset(0, QStringLiteral("Plane"));
    if (angles != 0 && angles != 1)
        return; // gradians: the reset is all
    // Limits are kept as text, so the radian end stays "2pi" and is not rounded to a decimal
    // number.
    x.Max = angles == 0 ? QStringLiteral("360") : QStringLiteral("2pi");
    x.Min = QStringLiteral("0");
    x.DetectAngleCues = true;
    y.Max = QStringLiteral("1");
    y.Min = QStringLiteral("-1");
    AngleSystem = angles;
}

// Lists the fields one by one, so a new field has to be added here as well as to the defaults, the
// settings and the stream.
void UvoOptionPlane5::copyFrom(const UvoOptionPlane5 &other)
{
    // Copying an object onto itself changes nothing, so it stops before the sub-records are asked
    // to copy themselves.
    if (&other == this)
        return;
    x.copyFrom(other.x);
    y.copyFrom(other.y);
    s.copyFrom(other.s);
    grid.copyFrom(other.grid);
    ShowOriginStyle = other.ShowOriginStyle;
    ShowOriginRadius = other.ShowOriginRadius;
    ShowOriginPen = other.ShowOriginPen;
    StandardGap = other.StandardGap;
    AngleSystem = other.AngleSystem;
    ScaleRestriction = other.ScaleRestriction;
    xScaleMeasurement = other.xScaleMeasurement;
    yScaleMeasurement = other.yScaleMeasurement;
    RectBias = other.RectBias;
    KeyZoomRatio = other.KeyZoomRatio;
    FillBackground = other.FillBackground;
    BackgroundColor = other.BackgroundColor;
    UseSupplementaryAxis = other.UseSupplementaryAxis;
    TriGraph_GridPen = other.TriGraph_GridPen;
    TriGraph_A = other.TriGraph_A;
    TriGraph_B = other.TriGraph_B;
    TriGraph_C = other.TriGraph_C;
    scaleFactor = other.scaleFactor;
}

// Each sub-record writes a group beside the plane's own: the prefix "Plane" gives "Plane-x",
// "Plane-y", "Plane-s", "Plane-Grid" and "Plane". The key names must stay the same as in
// readSettings.
void UvoOptionPlane5::writeSettings(const QString &prefix) const
{
    x.writeSettings(prefix + QStringLiteral("-x"));
    y.writeSettings(prefix + QStringLiteral("-y"));
    s.writeSettings(prefix + QStringLiteral("-s"));
    grid.writeSettings(prefix + QStringLiteral("-Grid"));

    QSettings settings;
    settings.beginGroup(prefix);
    settings.setValue(QStringLiteral("ShowOriginStyle"), ShowOriginStyle);
    settings.setValue(QStringLiteral("ShowOriginRadius"), ShowOriginRadius);
    writePen(settings, QStringLiteral("ShowOriginPen"), ShowOriginPen);
    settings.setValue(QStringLiteral("StandardGap"), StandardGap);
    settings.setValue(QStringLiteral("AngleSystem"), AngleSystem);
    settings.setValue(QStringLiteral("ScaleRestriction"), ScaleRestriction);
    settings.setValue(QStringLiteral("xScaleMeasurement"), xScaleMeasurement);
    settings.setValue(QStringLiteral("yScaleMeasurement"), yScaleMeasurement);
    settings.setValue(QStringLiteral("RectBias"), RectBias);
    settings.setValue(QStringLiteral("KeyZoomRatio"), KeyZoomRatio);
    settings.setValue(QStringLiteral("FillBackground"), FillBackground);
    settings.setValue(QStringLiteral("BackgroundColor"), BackgroundColor);
    settings.setValue(QStringLiteral("UseSupplementaryAxis"), UseSupplementaryAxis);
    writePen(settings, QStringLiteral("TriGraph_GridPen"), TriGraph_GridPen);
    settings.setValue(QStringLiteral("TriGraph_A"), TriGraph_A);
    settings.setValue(QStringLiteral("TriGraph_B"), TriGraph_B);
    settings.setValue(QStringLiteral("TriGraph_C"), TriGraph_C);
    settings.endGroup();
    settings.sync();
}

// Every value comes with a fallback and, for numbers, a range. Some ranges are narrower than those
// for documents: the origin radius and the gap stop at 50 here but at MaxRecordSize in
// keepPlaneInBounds.
void UvoOptionPlane5::readSettings(const QString &prefix)
{
    x.readSettings(prefix + QStringLiteral("-x"));
    y.readSettings(prefix + QStringLiteral("-y"));
    s.readSettings(prefix + QStringLiteral("-s"));
    grid.readSettings(prefix + QStringLiteral("-Grid"));

    QSettings settings;
    settings.beginGroup(prefix);
    ShowOriginStyle = readInt(settings, QStringLiteral("ShowOriginStyle"), 1, 0, 4);
    ShowOriginRadius = readInt(settings, QStringLiteral("ShowOriginRadius"), 5, 0, 50);
    readPen(settings, QStringLiteral("ShowOriginPen"), solidPen(Qt::black, 0.5), ShowOriginPen);
    StandardGap = readInt(settings, QStringLiteral("StandardGap"), 5, 0, 50);
    // As setAxesTrig uses it, 0 means degrees, 1 radians and 2 gradians.
    AngleSystem = readInt(settings, QStringLiteral("AngleSystem"), 0, 0, 2);
    ScaleRestriction = readInt(settings, QStringLiteral("ScaleRestriction"), 0, 0, 2);
    // The same fallback and limits as in keepPlaneInBounds, so both ways in accept the same
    // measurements.
    xScaleMeasurement = readReal(settings, QStringLiteral("xScaleMeasurement"), 1000.0, 1e-12, 1e12);
    yScaleMeasurement = readReal(settings, QStringLiteral("yScaleMeasurement"), 1000.0, 1e-12, 1e12);
    RectBias = readBool(settings, QStringLiteral("RectBias"), false);
    KeyZoomRatio = readReal(settings, QStringLiteral("KeyZoomRatio"), 1.33, 1.01, 10.0);
    FillBackground = readBool(settings, QStringLiteral("FillBackground"), false);
    BackgroundColor = readColor(settings, QStringLiteral("BackgroundColor"), QColor(Qt::white));
    UseSupplementaryAxis = readBool(settings, QStringLiteral("UseSupplementaryAxis"), false);
    readPen(settings, QStringLiteral("TriGraph_GridPen"), solidPen(Qt::black, 0.5), TriGraph_GridPen);
    TriGraph_A = readText(settings, QStringLiteral("TriGraph_A"), QStringLiteral("A"));
    TriGraph_B = readText(settings, QStringLiteral("TriGraph_B"), QStringLiteral("B"));
    TriGraph_C = readText(settings, QStringLiteral("TriGraph_C"), QStringLiteral("C"));
    settings.endGroup();
}

// Reads the raw layout in which axes and grid are nested records. The result tells whether the
// opening tag, the version and the closing tag were as expected. A false from the last check comes
// after the fields have been replaced, so a caller that needs the old values must keep a copy.
bool UvoOptionPlane5::readOptionPlane4(QDataStream &in)
{
    // The tag has been consumed even when it does not match, so the stream must be set back before
    // another layout is tried.
    if (legacyString(in) != QLatin1String("UvoOptionPlane4"))
        return false;
    if (rawInt16(in) <= 0)
        return false;
    x.readLegacy(in);
    y.readLegacy(in);
    s.readLegacy(in);
    grid.readLegacy(in);
    ShowOriginStyle = rawInt32(in);
    // Lengths are stored twenty times larger: 100 becomes a radius of 5, and a remainder is
    // dropped.
    ShowOriginRadius = rawInt32(in) / 20;
    legacyPen(in, ShowOriginPen);
    StandardGap = rawInt32(in) / 20;
    AngleSystem = rawInt32(in);
    ScaleRestriction = rawInt32(in);
    xScaleMeasurement = rawDouble(in);
    yScaleMeasurement = rawDouble(in);
    RectBias = rawBool(in);
    KeyZoomRatio = rawDouble(in);
    FillBackground = rawBool(in);
    BackgroundColor = legacyColor(in);
    UseSupplementaryAxis = rawBool(in);
    legacyPen(in, TriGraph_GridPen);
    TriGraph_A = legacyString(in);
    TriGraph_B = legacyString(in);
    TriGraph_C = legacyString(in);
    // Covers the plane's own numbers only; grid.readLegacy has already limited the grid.
    keepPlaneInBounds(*this);
    // Finding the closing tag exactly here shows that the reads above kept in step with the stored
    // fields.
    return legacyString(in) == QLatin1String("/UvoOptionPlane4/");
}

// Reads an older, flat layout in which x, y and grid values are mixed in one long sequence without
// nested records. The supplementary axis and the grid's dot sizes do not occur in it and keep
// their present values. The order of the reads is the format itself, so none may be moved.
bool UvoOptionPlane5::readOptionAxes2(QDataStream &in)
{
    if (legacyString(in) != QLatin1String("UvoOptionAxes2"))
        return false;
    if (rawInt16(in) <= 0)
        return false;

    x.NotateEnd = legacyString(in);
    y.NotateEnd = legacyString(in);
    x.NotateMid = legacyString(in);
    y.NotateMid = legacyString(in);
    // Each font is stored once for both axes: it is read into x and then copied to y.
    legacyFont(in, x.NotateMidFont, x.NotateMidFontColor);
    legacyFont(in, x.ScaleFont, x.ScaleFontColor);
    legacyFont(in, x.NotateEndFont, x.NotateEndFontColor);
    y.NotateMidFont = x.NotateMidFont;
    y.NotateMidFontColor = x.NotateMidFontColor;
    y.ScaleFont = x.ScaleFont;
    y.ScaleFontColor = x.ScaleFontColor;
    y.NotateEndFont = x.NotateEndFont;
    y.NotateEndFontColor = x.NotateEndFontColor;

    // The grid fields lie directly in the sequence, without the version number that
    // grid.readLegacy expects, so they are read one by one.
    grid.ShowGrid = rawBool(in);
    grid.ShowGridDots = rawBool(in);
    grid.UsePolarGrid = rawBool(in);
    grid.PolarRays = rawInt32(in);
    legacyPen(in, grid.xGridMajorPen);
    legacyPen(in, grid.xGridMinorPen);
    legacyPen(in, grid.yGridMajorPen);
    legacyPen(in, grid.yGridMinorPen);

    // Fields of that generation that nothing reads any more.
    legacyString(in);
    // These results are dropped, but the reads must stay, because they move the stream on to the
    // dot marks.
    rawInt16(in);
    for (int i = 0; i < 4; ++i)
        rawInt32(in);
    legacyString(in);

    grid.MinorDot = rawInt32(in);
    grid.MajorDot = rawInt32(in);
    grid.MinorDotColor = legacyColor(in);
    grid.MajorDotColor = legacyColor(in);

    // From here the values alternate between x and y, field by field.
    x.AutoMax = rawBool(in);
    y.AutoMax = rawBool(in);
    x.AutoMin = rawBool(in);
    y.AutoMin = rawBool(in);
    x.Max = legacyString(in);
    y.Max = legacyString(in);
    x.Min = legacyString(in);
    y.Min = legacyString(in);
    x.AutoMajor = rawBool(in);
    y.AutoMajor = rawBool(in);
    x.AutoMinor = rawBool(in);
    y.AutoMinor = rawBool(in);
    x.Major = legacyString(in);
    y.Major = legacyString(in);
    x.Minor = legacyString(in);
    y.Minor = legacyString(in);

    // That generation stored whether the origin mark was hidden.
    ShowOriginStyle = rawBool(in) ? OriginNone : OriginCircle;
    ShowOriginRadius = rawInt32(in) / 20;
    legacyPen(in, ShowOriginPen);

    // One stored value serves both axes. The chained assignment reads the stream once, sets x and
    // passes the same value to y; two separate reads would lose the position.
    y.ShowNegativeArrow = x.ShowNegativeArrow = rawBool(in);
    y.ShowPositiveArrow = x.ShowPositiveArrow = rawBool(in);
    y.AllowBreakScale = x.AllowBreakScale = rawBool(in);
    y.BreakType = x.BreakType = rawInt32(in);
    y.BreakWidth = x.BreakWidth = rawInt32(in) / 20;
    y.BreakHeight = x.BreakHeight = rawInt32(in) / 20;
    y.TickStyle = x.TickStyle = rawInt32(in);
    y.AxisPipSize = x.AxisPipSize = rawInt32(in) / 20;
    y.ArrowSize = x.ArrowSize = rawInt32(in) / 20;
    y.ArrowRatio = x.ArrowRatio = rawDouble(in);
    // This gap goes to the two axes; the plane's own StandardGap is not part of this layout and
    // stays as it was.
    y.StandardGap = x.StandardGap = rawInt32(in) / 20;

    // Back to separate values for x and y.
    x.LogScale = rawBool(in);
    y.LogScale = rawBool(in);
    x.ShowAxis = rawBool(in);
    y.ShowAxis = rawBool(in);
    x.ShowTicks = rawBool(in);
    y.ShowTicks = rawBool(in);
    x.ShowScale = rawBool(in);
    y.ShowScale = rawBool(in);

    AngleSystem = rawInt32(in);
    legacyPen(in, x.AxisPen);
    legacyPen(in, y.AxisPen);
    ScaleRestriction = rawInt32(in);
    RectBias = rawBool(in);
    xScaleMeasurement = rawDouble(in);
    yScaleMeasurement = rawDouble(in);

    y.BlankUnderScale = x.BlankUnderScale = rawBool(in);
    KeyZoomRatio = rawDouble(in);

    // The values just read pass the same limits as those of newer documents.
    PlaneOptionsIo::keepInBounds(x);
    // Limiting comes before the closing tag is checked, so the numbers are within bounds even when
    // the result is false.
    PlaneOptionsIo::keepInBounds(y);
    PlaneOptionsIo::keepInBounds(grid);
    keepPlaneInBounds(*this);

    return legacyString(in) == QLatin1String("/UvoOptionAxes2/");
}

// Writes the opening tag with the version, then the fields in the order readPlaneFields takes
// them, then the closing tag. The closing tag lets a reader confirm that it ended in the right
// place, or skip a record it cannot use.
QDataStream &operator<<(QDataStream &out, const UvoOptionPlane5 &p)
{
    writeRecordStart(out, UvoOptionPlane5::streamTag(), UvoOptionPlane5::StreamVersion);
    out << p.x << p.y << p.s << p.grid
        << qint32(p.ShowOriginStyle) << qint32(p.ShowOriginRadius) << p.ShowOriginPen
        << qint32(p.StandardGap) << qint32(p.AngleSystem) << qint32(p.ScaleRestriction)
        << p.xScaleMeasurement << p.yScaleMeasurement << p.RectBias << p.KeyZoomRatio
        << p.FillBackground << p.BackgroundColor << p.UseSupplementaryAxis
        << p.TriGraph_GridPen << p.TriGraph_A << p.TriGraph_B << p.TriGraph_C;
    writeRecordEnd(out, UvoOptionPlane5::streamTag());
    return out;
}

// Replaces the options only after a complete, matching record; in every other case they stay as
// they were. Where possible the stream is left behind the record, so a bad plane does not cost the
// records that follow.
QDataStream &operator>>(QDataStream &in, UvoOptionPlane5 &p)
{
    const QString &tag = UvoOptionPlane5::streamTag();
    qint8 version = 0;
    // Without a proper record start there is nothing to skip, so control goes straight back to the
    // caller.
    if (!readRecordStart(in, tag, version) || in.status() != QDataStream::Ok)
        return in;
    if (version == 2 || version == 3) {
        // Read into a scratch copy and take it only when the whole record
        // read cleanly up to its closing tag, so a short or damaged stream
        // leaves the options as they were.
        const qint64 fieldsStart = streamPosition(in);
        // Starting from a copy of p keeps what the record does not carry, such as scaleFactor,
        // when the result is assigned back.
        UvoOptionPlane5 read(p);
        readPlaneFields(in, read, version == 2);
        // The closing tag must follow the last field directly. The limits are applied to the
        // scratch copy, so p receives only numbers already in bounds.
        if (readRecordEnd(in, tag)) {
            keepPlaneInBounds(read);
            p = read;
            return in;
        }
        // A stream that ran short, an axis or grid record of a layout no
        // writer produced, or fields that do not end at the closing tag:
        // skip the whole record so that the records after it read from the
        // right place, when its closing tag can be found.
        const QDataStream::Status failure = in.status() == QDataStream::Ok
                                                ? QDataStream::ReadCorruptData
                                                : in.status();
        noteUnreadRecord(UvoRecordKind::Axes);
        // QDataStream holds on to its first error and ignores later ones until it is reset, so
        // this must come before the search for the closing tag.
        in.resetStatus();
        // The search starts again from the first field, because the failed read may already have
        // run past the closing tag. If it succeeds, the stream stays good and reading goes on
        // after the record; if there is no device, it cannot seek or the tag is not found, the
        // earlier failure is set again.
        if (!in.device() || !in.device()->seek(fieldsStart) || !skipToRecordEnd(in, tag))
            in.setStatus(failure);
        return in;
    }
    // A version this program does not know: the options stay as they were.
    noteUnreadRecord(UvoRecordKind::Axes);
    // The fields of an unknown version cannot be interpreted, but the closing tag still shows
    // where the record ends. The stream is marked corrupt only if that tag is not found.
    if (!skipToRecordEnd(in, tag))
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}
