/*
 * Fills, copies, stores and loads the options of a graph page. Construction lays down factory
 * values and then lets the saved settings replace them, or copies a result kept while a document
 * is being read. Plain assignment leaves out the overlay styles and drawScale, so code here that
 * needs a complete copy calls assignAll(). The current record is read into a working copy that
 * reaches the target only if the stream stayed intact, whereas the two legacy readers write
 * straight into the object and can leave it partly changed when they return false. Numbers with a
 * range are clamped on reading, not on writing.
 */
#include "document/uvooptiongraph4.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>

#include "annotations/uvooptionsannotation.h"
#include "document/base/optionrecordhelpers.h"
#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

namespace {

const QString Tag = QStringLiteral("UvoOptionGraph4");
const QString Tag3 = QStringLiteral("UvoOptionGraph3");
constexpr qint8 CurrentVersion = 6;

// The alpha of 60 out of 255 lets about three quarters of what lies beneath show through. The same
// brush is the fallback when the settings hold none.
QBrush defaultShading()
{
    return QBrush(QColor(0, 200, 0, 60), Qt::SolidPattern);
}

QString functionGroup(const QString &prefix)
{
    return prefix + QStringLiteral("-Functions");
}

} // namespace

UvoOptionGraph4::UvoOptionGraph4() : FRBrush(defaultShading())
{
    setDefaults();
}

// setDefaults() is not run here, so the overlay styles are what their own constructors give and
// drawScale is 1.0. A caller that needs those from the source as well must follow with
// assignAll().
UvoOptionGraph4::UvoOptionGraph4(const UvoOptionGraph4 &other) : FRBrush(defaultShading())
{
    *this = other;
}

UvoOptionGraph4::~UvoOptionGraph4() = default;

// An option added to the class has to be copied here, or in assignAll() if plain assignment is to
// leave it out; otherwise operator>> and the kept defaults lose it.
UvoOptionGraph4 &UvoOptionGraph4::operator=(const UvoOptionGraph4 &other)
{
    if (this == &other)
        return *this;
    planeOptions = other.planeOptions;
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i] = other.functionOptions[i];
    FROnly = other.FROnly;
    FRAgree = other.FRAgree;
    FRBrush = other.FRBrush;
    FRDivisions = other.FRDivisions;
    FRSolid = other.FRSolid;
    ReplacePlusMinusOnDisplay = other.ReplacePlusMinusOnDisplay;
    RightClickOnAxes = other.RightClickOnAxes;
    JoinDomainJumps = other.JoinDomainJumps;
    poiDecimals = other.poiDecimals;
    DPArea = other.DPArea;
    findExactValues = other.findExactValues;
    return *this;
}

void UvoOptionGraph4::setFactoryDefaults()
{
    planeOptions.setDefaults(0, QStringLiteral("Plane"));
    // Set after the plane's own defaults so that they cannot overwrite it. readSettings() later
    // carries this value over when no saved one exists.
    planeOptions.x.DetectAngleCues = true;
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i].setDefaults(i);
    derivativeOptions.setDefaults();
    integralOptions.setDefaults();
    markedPointOptions.setDefaults();
    tableOptions.setDefaults();
    FRBrush = defaultShading();
    FRDivisions = 200;
    FRSolid = true;
    ReplacePlusMinusOnDisplay = true;
    RightClickOnAxes = true;
    findExactValues = true;
    JoinDomainJumps = true;
    poiDecimals.setDefaults();
    DPArea = 4;
}

void UvoOptionGraph4::setDefaults()
{
    // While a document is read its pages share one reading of the settings.
    // The text colours of the table fonts are no defaults: they stay.
    const QString key = QStringLiteral("UvoOptionGraph4 UvoG");
    if (const auto *saved = UvoDocumentReading::keptDefaults<UvoOptionGraph4>(key)) {
        // assignAll() replaces tableOptions as a whole, so both colours are taken before it and
        // put back after it.
        const QColor text = tableOptions.fontColor, header = tableOptions.headerFontColor;
        assignAll(*saved);
        tableOptions.fontColor = text;
        tableOptions.headerFontColor = header;
        return;
    }
    // Factory values have to come first: readSettings() keeps the angle-cue switch it finds when
    // nothing is saved for it.
    setFactoryDefaults();
    readSettings(QStringLiteral("UvoG"));
    // The settings hold no drawScale, so it is reset separately.
    drawScale = 1.0;
    if (UvoDocumentReading::active()) {
        // The copy constructor leaves the overlay styles and drawScale behind, and assignAll()
        // completes the snapshot. Since that constructor does not call setDefaults(), building the
        // snapshot here cannot recurse.
        auto saved = std::make_shared<UvoOptionGraph4>(*this);
        saved->assignAll(*this);
        UvoDocumentReading::keepDefaults<UvoOptionGraph4>(key, saved);
    }
}

void UvoOptionGraph4::assignAll(const UvoOptionGraph4 &other)
{
    *this = other;
    derivativeOptions = other.derivativeOptions;
    integralOptions = other.integralOptions;
    markedPointOptions = other.markedPointOptions;
    tableOptions = other.tableOptions;
    drawScale = other.drawScale;
}

void UvoOptionGraph4::writeSettings(const QString &prefix) const
{
    // Each member record receives a full group name built from the prefix, such as "UvoG-Axes",
    // which stands beside the group "UvoG" and not inside it. Names and keys must stay in step
    // with readSettings().
    planeOptions.writeSettings(prefix + QStringLiteral("-Axes"));
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i].writeSettings(functionGroup(prefix), i);
    derivativeOptions.writeSettings(prefix + QStringLiteral("-Derivative"));
    integralOptions.writeSettings(prefix + QStringLiteral("-Integral"));
    markedPointOptions.writeSettings(prefix + QStringLiteral("-MarkedPoint"));
    tableOptions.writeSettings(prefix + QStringLiteral("-TableOfValues"));
    poiDecimals.writeSettings(prefix + QStringLiteral("-POI"));
    QSettings settings;
    settings.beginGroup(prefix);
    settings.setValue(QStringLiteral("FRAgree"), FRAgree);
    settings.setValue(QStringLiteral("FROnly"), FROnly);
    settings.setValue(QStringLiteral("FRBrush"), FRBrush);
    settings.setValue(QStringLiteral("FRDivisions"), FRDivisions);
    settings.setValue(QStringLiteral("FRSolid"), FRSolid);
    settings.setValue(QStringLiteral("ReplacePlusMinusOnDisplay"), ReplacePlusMinusOnDisplay);
    settings.setValue(QStringLiteral("RightClickOnAxes"), RightClickOnAxes);
    settings.setValue(QStringLiteral("findExactValues"), findExactValues);
    settings.setValue(QStringLiteral("JoinDomainJumps"), JoinDomainJumps);
    settings.setValue(QStringLiteral("DPArea"), DPArea);
    settings.endGroup();
    // Pushes pending values to permanent storage now instead of leaving that to the event loop.
    settings.sync();
}

void UvoOptionGraph4::readSettings(const QString &prefix)
{
    // The angle-cue switch of the x axis keeps its value unless the saved
    // plane group holds one.
    const bool angleCues = planeOptions.x.DetectAngleCues;
    planeOptions.readSettings(prefix + QStringLiteral("-Axes"));
    // A fresh QSettings has no open group, so the whole path counts, for example
    // "UvoG-Axes-x/DetectAngleCues". The value was taken before the plane was read, because that
    // reading may replace it.
    if (!QSettings().contains(prefix + QStringLiteral("-Axes-x/DetectAngleCues")))
        planeOptions.x.DetectAngleCues = angleCues;
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i].readSettings(functionGroup(prefix), i);
    derivativeOptions.readSettings(prefix + QStringLiteral("-Derivative"));
    integralOptions.readSettings(prefix + QStringLiteral("-Integral"));
    markedPointOptions.readSettings(prefix + QStringLiteral("-MarkedPoint"));
    tableOptions.readSettings(prefix + QStringLiteral("-TableOfValues"));
    QSettings settings;
    settings.beginGroup(prefix);
    // The settings object is captured by reference, so keys are looked up inside the group opened
    // above; a missing key yields the fallback.
    auto flag = [&settings](const char *key, bool fallback) {
        return settings.value(QLatin1String(key), fallback).toBool();
    };
    FRAgree = flag("FRAgree", false);
    FROnly = flag("FROnly", true);
    const QVariant brush = settings.value(QStringLiteral("FRBrush"));
    // A stored value that cannot be turned into a brush is treated like a missing one.
    FRBrush = brush.isValid() && brush.canConvert<QBrush>() ? brush.value<QBrush>() : defaultShading();
    bool ok = false;
    const int divisions = settings.value(QStringLiteral("FRDivisions"), 200).toInt(&ok);
    // Text that is no number gives 200; a number outside the range moves to the nearest limit, so
    // 20 becomes 50 and 900 becomes 500.
    FRDivisions = clampInt(ok ? divisions : 200, 50, 500);
    FRSolid = flag("FRSolid", true);
    ReplacePlusMinusOnDisplay = flag("ReplacePlusMinusOnDisplay", true);
    RightClickOnAxes = flag("RightClickOnAxes", true);
    JoinDomainJumps = flag("JoinDomainJumps", true);
    findExactValues = flag("findExactValues", true);
    // The full name is right even though a group is open, since beginGroup() affects only the
    // local settings object.
    poiDecimals.readSettings(prefix + QStringLiteral("-POI"));
    const int area = settings.value(QStringLiteral("DPArea"), 4).toInt(&ok);
    DPArea = clampInt(ok ? area : 4, 0, 10);
    settings.endGroup();
}

bool UvoOptionGraph4::readLegacy(QDataStream &s)
{
    QString tag;
    readLegacyString(s, tag);
    qint16 version = 0;
    readRawInt16(s, version);
    // A foreign tag or a version below 1 ends the reading before any option changes, but the
    // stream has already moved past both values.
    if (tag != Tag || version < 1)
        return false;
    // The raw fields carry no names, so they must be read in exactly this order and width; one
    // missed value would shift all that follow.
    planeOptions.readOptionPlane4(s);
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i].readLegacyRaw(s);
    derivativeOptions.readLegacy(s);
    integralOptions.readLegacy(s);
    markedPointOptions.readLegacy(s);
    tableOptions.readLegacy(s);
    readRawBool(s, FROnly);
    readRawBool(s, FRAgree);
    readLegacyBrush(s, FRBrush);
    qint32 v = 0;
    readRawInt32(s, v);
    FRDivisions = clampInt(v, 50, 500);
    readRawBool(s, FRSolid);
    readRawBool(s, ReplacePlusMinusOnDisplay);
    readRawBool(s, RightClickOnAxes);
    poiDecimals.readLegacy(s);
    readRawInt32(s, v);
    DPArea = clampInt(v, 0, 10);
    // These five values have no member to go to and are read only to move the stream on. A version
    // 2 record has neither them nor JoinDomainJumps, which then keeps its present value; version 3
    // has the five alone.
    if (version >= 3) {
        double dropped = 0;
        qint32 i1 = 0, i2 = 0;
        bool b1 = false, b2 = false;
        readRawDouble(s, dropped);
        readRawInt32(s, i1);
        readRawInt32(s, i2);
        readRawBool(s, b1);
        readRawBool(s, b2);
    }
    if (version >= 4)
        readRawBool(s, JoinDomainJumps);
    QString closing;
    readLegacyString(s, closing);
    // Finding the closing tag at this spot shows that the fields before it took up the expected
    // number of bytes.
    return s.status() == QDataStream::Ok && closing == closingTag(Tag);
}

// The marked-point and table styles, JoinDomainJumps and findExactValues are not part of this
// record and keep the values they had before the call.
bool UvoOptionGraph4::readGraph3(QDataStream &s, UvoOptionsAnnotation *annotation)
{
    QString tag;
    readLegacyString(s, tag);
    qint16 version = 0;
    readRawInt16(s, version);
    if (tag != Tag3 || version < 1)
        return false;
    bool dropped = false;
    readRawBool(s, dropped);
    planeOptions.readOptionAxes2(s);
    for (int i = 0; i < functionStyleCount; ++i)
        functionOptions[i].readLegacyV3(s);
    // The annotation style sits in the middle of the record and must be consumed even when the
    // caller wants none of it, so a scratch object takes it.
    UvoOptionsAnnotation scratch;
    (annotation ? annotation : &scratch)->readLegacy(s);
    derivativeOptions.readOldest(s);
    integralOptions.readOldest(s);
    readRawBool(s, FROnly);
    readRawBool(s, FRAgree);
    readLegacyBrush2(s, FRBrush);
    qint32 v = 0;
    readRawInt32(s, v);
    FRDivisions = clampInt(v, 50, 500);
    readRawBool(s, FRSolid);
    QColor droppedColour;
    readLegacyColor(s, droppedColour);
    readRawBool(s, ReplacePlusMinusOnDisplay);
    readRawBool(s, RightClickOnAxes);
    readRawBool(s, dropped);
    poiDecimals.readOldest(s);
    // Seven strings are read and dropped to reach the area decimals.
    for (int i = 0; i < 7; ++i) {
        QString text;
        readLegacyString(s, text);
    }
    readRawInt32(s, v);
    DPArea = clampInt(v, 0, 10);
    QString closing;
    readLegacyString(s, closing);
    return s.status() == QDataStream::Ok && closing == closingTag(Tag3);
}

// The order must match operator>>. Integers are written as qint32 to fix their width in the file.
// A new field belongs at the end, with a higher CurrentVersion and a version check on reading, as
// findExactValues has; drawScale is not written.
QDataStream &operator<<(QDataStream &s, const UvoOptionGraph4 &o)
{
    writeRecordStart(s, Tag, CurrentVersion);
    s << o.planeOptions;
    for (const UvoOptionFunction4 &f : o.functionOptions)
        s << f;
    s << o.derivativeOptions;
    s << o.integralOptions;
    s << o.markedPointOptions << o.tableOptions;
    s << o.FROnly << o.FRAgree << o.FRBrush << qint32(o.FRDivisions) << o.FRSolid
      << o.ReplacePlusMinusOnDisplay << o.RightClickOnAxes;
    s << o.poiDecimals;
    s << qint32(o.DPArea) << o.JoinDomainJumps << o.findExactValues;
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionGraph4 &o)
{
    qint8 version = 0;
    if (!startRecord(s, Tag, version))
        return s;
    // Compared as unsigned, a version byte of 255 counts as 255 and not as -1, so it is refused as
    // too high.
    if (quint8(version) < 5 || quint8(version) > CurrentVersion) {
        // A record of a layout this program does not read: pass over it
        // whole when its closing tag can be found, else only its tag and
        // version.
        noteUnreadRecord(UvoRecordKind::GraphOptions);
        QIODevice *device = s.device();
        // The position is noted before the search, because a failed search may have moved the
        // device; -1 stands for no device.
        const qint64 afterVersion = device ? device->pos() : -1;
        if (!skipToRecordEnd(s, Tag) && device && afterVersion >= 0)
            device->seek(afterVersion);
        return s;
    }
    // Starting from the target's own values means that whatever the record lacks stays as it was,
    // such as findExactValues in a version 5 record or drawScale in both versions.
    UvoOptionGraph4 r(o);
    r.assignAll(o);
    s >> r.planeOptions;
    for (UvoOptionFunction4 &f : r.functionOptions)
        s >> f;
    s >> r.derivativeOptions;
    s >> r.integralOptions;
    s >> r.markedPointOptions >> r.tableOptions;
    qint32 divisions = 0, area = 0;
    s >> r.FROnly >> r.FRAgree;
    readCheckedBrush(s, r.FRBrush);
    s >> divisions >> r.FRSolid >> r.ReplacePlusMinusOnDisplay >> r.RightClickOnAxes;
    s >> r.poiDecimals;
    s >> area >> r.JoinDomainJumps;
    if (quint8(version) >= 6)
        s >> r.findExactValues;
    readRecordTag(s);
    if (s.status() != QDataStream::Ok)
        return s;  // a damaged record changes nothing
    r.FRDivisions = clampInt(divisions, 50, 500);
    r.DPArea = clampInt(area, 0, 10);
    // Plain assignment would lose the overlay styles just read.
    o.assignAll(r);
    return s;
}
