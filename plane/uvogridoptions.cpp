/*
 * Fills, limits, saves and loads the grid part of the plane options. Values come from built-in
 * defaults, from QSettings, from the old raw document layout or from the current versioned stream.
 * Both document readers finish in keepInBounds, while readSettings hands the limits over with each
 * number it asks for. The stream writer and reader rely on one fixed field order, so a change to
 * one needs the same change to the other.
 */
#include "plane/uvogridoptions.h"

#include <QDataStream>
#include <QSettings>

#include "foundation/numbertext.h"
#include "plane/planeoptionsio.h"

using namespace PlaneOptionsIo;

namespace {

// The fallback pens in readSettings use these same greys, so they match the pens of a record
// filled by setDefaults.
const QColor majorGrey(150, 150, 150);
const QColor minorGrey(200, 200, 200);

} // namespace

// The ray count in particular drives a drawing loop.
void PlaneOptionsIo::keepInBounds(UvoGridOptions &g)
{
    // Negative counts become 0 and large ones stop at the maximum: 500 rays are cut to 72.
    g.PolarRays = clampInt(g.PolarRays, 0, UvoGridOptions::MaxPolarRays);
    g.MinorDot = clampInt(g.MinorDot, 0, 10);
    g.MajorDot = clampInt(g.MajorDot, 0, 10);
    g.MinorDotSize = clampInt(g.MinorDotSize, 0, MaxRecordSize);
    g.MajorDotSize = clampInt(g.MajorDotSize, 0, MaxRecordSize);
}

// Assigns every field, so nothing of an earlier state survives the call.
void UvoGridOptions::setDefaults(const QString &)
{
    ShowGrid = true;
    ShowGridDots = false;
    UsePolarGrid = false;
    PolarRays = 24;
    xGridMajorPen = solidPen(majorGrey, 0.5);
    xGridMinorPen = solidPen(minorGrey, 0.5);
    yGridMajorPen = solidPen(majorGrey, 0.5);
    yGridMinorPen = solidPen(minorGrey, 0.5);
    MinorDot = 2;
    MajorDot = 1;
    MinorDotColor = QColor(255, 0, 0);
    MajorDotColor = majorGrey;
    MinorDotSize = 3;
    MajorDotSize = 6;
}

void UvoGridOptions::copyFrom(const UvoGridOptions &other)
{
    *this = other;
}

// Reads straight into this object. The layout has no field tags, so leaving out or reordering one
// read would shift every value behind it.
bool UvoGridOptions::readLegacy(QDataStream &in)
{
    const int version = rawInt16(in);
    // A version of zero or less ends the record: nothing more is taken from the stream and the
    // fields keep their values.
    if (version <= 0)
        return true;
    ShowGrid = rawBool(in);
    ShowGridDots = rawBool(in);
    UsePolarGrid = rawBool(in);
    PolarRays = rawInt32(in);
    legacyPen(in, xGridMajorPen);
    legacyPen(in, xGridMinorPen);
    legacyPen(in, yGridMajorPen);
    legacyPen(in, yGridMinorPen);
    MinorDot = rawInt32(in);
    MajorDot = rawInt32(in);
    MinorDotColor = legacyColor(in);
    MajorDotColor = legacyColor(in);
    // Sizes are stored twenty times larger, and integer division drops the remainder: 60 gives 3,
    // 59 gives 2.
    MinorDotSize = rawInt32(in) / 20;
    MajorDotSize = rawInt32(in) / 20;
    // The limits come after the division, so they apply to the final sizes and not to the stored
    // ones.
    keepInBounds(*this);
    return true;
}

void UvoGridOptions::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("ShowGrid"), ShowGrid);
    settings.setValue(QStringLiteral("ShowGridDots"), ShowGridDots);
    settings.setValue(QStringLiteral("UsePolarGrid"), UsePolarGrid);
    settings.setValue(QStringLiteral("PolarRays"), PolarRays);
    writePen(settings, QStringLiteral("xGridMajorPen"), xGridMajorPen);
    writePen(settings, QStringLiteral("yGridMajorPen"), yGridMajorPen);
    writePen(settings, QStringLiteral("xGridMinorPen"), xGridMinorPen);
    writePen(settings, QStringLiteral("yGridMinorPen"), yGridMinorPen);
    settings.setValue(QStringLiteral("MinorDot"), MinorDot);
    settings.setValue(QStringLiteral("MajorDot"), MajorDot);
    settings.setValue(QStringLiteral("MinorDotColor"), MinorDotColor);
    settings.setValue(QStringLiteral("MajorDotColor"), MajorDotColor);
    settings.setValue(QStringLiteral("MinorDotSize"), MinorDotSize);
    settings.setValue(QStringLiteral("MajorDotSize"), MajorDotSize);
    settings.endGroup();
    // Pushes the changes to permanent storage now instead of leaving that to the destructor or the
    // event loop.
    settings.sync();
}

void UvoGridOptions::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    ShowGrid = readBool(settings, QStringLiteral("ShowGrid"), true);
    ShowGridDots = readBool(settings, QStringLiteral("ShowGridDots"), false);
    UsePolarGrid = readBool(settings, QStringLiteral("UsePolarGrid"), false);
    // Uses the same ray limit as keepInBounds, since this count also ends up in the drawing loop.
    PolarRays = readInt(settings, QStringLiteral("PolarRays"), 24, 0, MaxPolarRays);
    readPen(settings, QStringLiteral("xGridMajorPen"), solidPen(majorGrey, 0.5), xGridMajorPen);
    readPen(settings, QStringLiteral("yGridMajorPen"), solidPen(majorGrey, 0.5), yGridMajorPen);
    readPen(settings, QStringLiteral("xGridMinorPen"), solidPen(minorGrey, 0.5), xGridMinorPen);
    readPen(settings, QStringLiteral("yGridMinorPen"), solidPen(minorGrey, 0.5), yGridMinorPen);
    MinorDot = readInt(settings, QStringLiteral("MinorDot"), 2, 0, 10);
    MajorDot = readInt(settings, QStringLiteral("MajorDot"), 1, 0, 10);
    MinorDotColor = readColor(settings, QStringLiteral("MinorDotColor"), minorGrey);
    MajorDotColor = readColor(settings, QStringLiteral("MajorDotColor"), majorGrey);
    MinorDotSize = readInt(settings, QStringLiteral("MinorDotSize"), 3, 0, 15);
    MajorDotSize = readInt(settings, QStringLiteral("MajorDotSize"), 3, 0, 15);
    settings.endGroup();
}

QDataStream &operator<<(QDataStream &out, const UvoGridOptions &g)
{
    // The qint32 casts fix the width of each integer in the stream, and the qint8 version takes
    // one byte. The order here is the one operator>> expects.
    out << UvoGridOptions::StreamVersion << g.ShowGrid << g.ShowGridDots << g.UsePolarGrid
        << qint32(g.PolarRays) << g.xGridMajorPen << g.xGridMinorPen << g.yGridMajorPen
        << g.yGridMinorPen << qint32(g.MinorDot) << qint32(g.MajorDot) << g.MinorDotColor
        << g.MajorDotColor << qint32(g.MinorDotSize) << qint32(g.MajorDotSize);
    return out;
}

QDataStream &operator>>(QDataStream &in, UvoGridOptions &g)
{
    qint8 version = 0;
    in >> version;
    // A stream that ends before the version byte leaves the grid untouched.
    if (in.status() != QDataStream::Ok)
        return in;
    // Versions 0 and 1 return with the stream still good and the grid unchanged; 4 or -1 marks it
    // corrupt.
    if (version != 2 && version != 3) {
        // Version 1 carried nothing further; no writer produced a later one.
        if (version < 0 || version > UvoGridOptions::StreamVersion)
            in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    in >> g.ShowGrid >> g.ShowGridDots >> g.UsePolarGrid >> asInt32(g.PolarRays);
    // The list order is the stored order: both x pens, then both y pens. Version 2 differs from 3
    // only in its plain pens.
    for (UvoPen *pen : {&g.xGridMajorPen, &g.xGridMinorPen, &g.yGridMajorPen, &g.yGridMinorPen})
        readRecordPen(in, *pen, version == 2);
    in >> asInt32(g.MinorDot) >> asInt32(g.MajorDot) >> g.MinorDotColor >> g.MajorDotColor
       >> asInt32(g.MinorDotSize) >> asInt32(g.MajorDotSize);
    // Runs even if a read failed midway. The fields are then partly replaced, so the caller has to
    // check the stream status before using them.
    keepInBounds(g);
    return in;
}
