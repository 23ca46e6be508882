/*
 * Keeps the look of a table of values and carries it through copies, QSettings, the current stream
 * record and an older raw record. Copying is written out by hand, and the stream reader depends on
 * it: it copies the target, reads into the copy and assigns it back only when the stream is still
 * good. The two text colours travel only by copy and by the raw record; settings and the current
 * record leave them as they are. Stream writer and reader must keep the same field order, since
 * the stream carries no field names.
 */
#include "document/base/uvooptiontableofvalues.h"

#include <QDataStream>
#include <QSettings>

#include "document/base/optionrecordhelpers.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

namespace {

const QString Tag = QStringLiteral("UvoOptionTableOfValues");
constexpr qint8 CurrentVersion = 4;

QFont defaultTableFont(bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(8);
    if (bold)
        f.setWeight(QFont::Bold);
    return f;
}

QBrush defaultBackground()
{
    return QBrush(QColor(235, 255, 235, 240), Qt::SolidPattern);
}

} // namespace

UvoOptionTableOfValues::UvoOptionTableOfValues() : QObject(nullptr)
{
    setDefaults();
}

// QObject can't be copied, so the new object starts with a fresh, parentless base and takes just
// the option fields by assignment.
UvoOptionTableOfValues::UvoOptionTableOfValues(const UvoOptionTableOfValues &other) : QObject(nullptr)
{
    *this = other;
}

UvoOptionTableOfValues::~UvoOptionTableOfValues() = default;

UvoOptionTableOfValues &UvoOptionTableOfValues::operator=(const UvoOptionTableOfValues &other)
{
    if (this == &other)
        return *this;
    // QObject's own assignment is deleted, so each field is named here. A field added to the class
    // but not to this list would be lost in the copy constructor and in operator>>, which ends
    // with o = r.
    font = other.font;
    fontColor = other.fontColor;
    headerFont = other.headerFont;
    headerFontColor = other.headerFontColor;
    gutter = other.gutter;
    marginTop = other.marginTop;
    marginBottom = other.marginBottom;
    marginLeft = other.marginLeft;
    marginRight = other.marginRight;
    pen = other.pen;
    xHeading = other.xHeading;
    yHeading = other.yHeading;
    rHeading = other.rHeading;
    tHeading = other.tHeading;
    thHeading = other.thHeading;
    style = other.style;
    backgroundBrush = other.backgroundBrush;
    colorFromFunction = other.colorFromFunction;
    decimalPlaces = other.decimalPlaces;
    return *this;
}

void UvoOptionTableOfValues::setDefaults()
{
    // The text colours are not set here; in a new object they are invalid QColors, which means the
    // default colour.
    font = defaultTableFont(false);
    headerFont = defaultTableFont(true);
    gutter = 0;
    marginTop = 3;
    marginBottom = 3;
    marginLeft = 5;
    marginRight = 5;
    xHeading = QStringLiteral("x");
    yHeading = QStringLiteral("y");
    rHeading = QStringLiteral("r");
    tHeading = QStringLiteral("t");
    thHeading = QStringLiteral("th");
    style = 7;
    decimalPlaces = 6;
    backgroundBrush = defaultBackground();
    configurePen(pen, Qt::SolidLine, 0.5, QColor(134, 185, 92), 255);
    colorFromFunction = true;
}

void UvoOptionTableOfValues::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Font"), font);
    settings.setValue(QStringLiteral("HeaderFont"), headerFont);
    settings.setValue(QStringLiteral("Gutter"), gutter);
    settings.setValue(QStringLiteral("MarginTop"), marginTop);
    settings.setValue(QStringLiteral("MarginBottom"), marginBottom);
    settings.setValue(QStringLiteral("MarginLeft"), marginLeft);
    settings.setValue(QStringLiteral("MarginRight"), marginRight);
    settings.setValue(QStringLiteral("X"), xHeading);
    settings.setValue(QStringLiteral("Y"), yHeading);
    settings.setValue(QStringLiteral("R"), rHeading);
    settings.setValue(QStringLiteral("T"), tHeading);
    settings.setValue(QStringLiteral("TH"), thHeading);
    settings.setValue(QStringLiteral("Style"), style);
    settings.setValue(QStringLiteral("DecimalPlaces"), decimalPlaces);
    settings.setValue(QStringLiteral("BackgroundBrush"), backgroundBrush);
    // Saved as a plain QPen, a type QSettings can already store.
    settings.setValue(QStringLiteral("Pen"), QVariant::fromValue(QPen(pen)));
    settings.setValue(QStringLiteral("SetColorFromFunction"), colorFromFunction);
    settings.endGroup();
    settings.sync();
}

void UvoOptionTableOfValues::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    // The fallback applies only when the key is absent; whatever text is stored is taken as it
    // stands.
    auto text = [&settings](const char *key, const char *fallback) {
        return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
    };
    font = settingsFontValue(settings, QStringLiteral("Font"), defaultTableFont(false));
    headerFont = settingsFontValue(settings, QStringLiteral("HeaderFont"), defaultTableFont(true));
    gutter = settingsIntValue(settings, QStringLiteral("Gutter"), 0, 0, 100);
    marginTop = settingsIntValue(settings, QStringLiteral("MarginTop"), 3, 0, 100);
    marginBottom = settingsIntValue(settings, QStringLiteral("MarginBottom"), 3, 0, 100);
    marginLeft = settingsIntValue(settings, QStringLiteral("MarginLeft"), 5, 0, 100);
    marginRight = settingsIntValue(settings, QStringLiteral("MarginRight"), 5, 0, 100);
    xHeading = text("X", "x");
    yHeading = text("Y", "y");
    rHeading = text("R", "r");
    tHeading = text("T", "t");
    thHeading = text("TH", "th");
    style = settingsIntValue(settings, QStringLiteral("Style"), 7, 0, 7);
    // Unlike the other numbers, this one may be negative: the range is -10 to 10, with 6 as the
    // fallback.
    decimalPlaces = settingsIntValue(settings, QStringLiteral("DecimalPlaces"), 6, -10, 10);
    backgroundBrush = settingsBrushValue(settings, QStringLiteral("BackgroundBrush"), defaultBackground());
    UvoPen fallback;
    // Same pen as in setDefaults, and the other fallbacks here match it too; change them in both
    // places.
    configurePen(fallback, Qt::SolidLine, 0.5, QColor(134, 185, 92), 255);
    pen = settingsPenValue(settings, QStringLiteral("Pen"), fallback);
    colorFromFunction = settings.value(QStringLiteral("SetColorFromFunction"), true).toBool();
    settings.endGroup();
}

bool UvoOptionTableOfValues::readLegacy(QDataStream &s)
{
    qint16 version = 0;
    if (!readLegacyRecordStart(s, Tag, version))
        return false;
    readLegacyFont(s, font, fontColor);
    readLegacyFont(s, headerFont, headerFontColor);
    qint32 v = 0;
    readRawInt32(s, v);
    // The gutter is taken as read, while the four margins after it are divided by 20: 60 gives 3,
    // 100 gives 5, and 59 gives 2 because the remainder is dropped.
    gutter = v;
    readRawInt32(s, v);
    marginTop = v / 20;
    readRawInt32(s, v);
    marginBottom = v / 20;
    readRawInt32(s, v);
    marginLeft = v / 20;
    readRawInt32(s, v);
    marginRight = v / 20;
    readLegacyString(s, xHeading);
    readLegacyString(s, yHeading);
    readLegacyString(s, rHeading);
    readLegacyString(s, tHeading);
    readLegacyString(s, thHeading);
    readRawInt32(s, v);
    style = v;
    readLegacyBrush(s, backgroundBrush);
    readLegacyPen2(s, pen);
    readRawBool(s, colorFromFunction);
    // Records below version 2 have no decimal places, so that member keeps its earlier value.
    if (version >= 2) {
        readRawInt32(s, v);
        decimalPlaces = v;
    }
    return readLegacyRecordEnd(s, Tag);
}

QDataStream &operator<<(QDataStream &s, const UvoOptionTableOfValues &o)
{
    writeRecordStart(s, Tag, CurrentVersion);
    s << o.font << o.headerFont;
    // The casts fix the width at 32 bits, and operator>> reads into qint32 in this same order.
    s << qint32(o.gutter) << qint32(o.marginTop) << qint32(o.marginBottom) << qint32(o.marginLeft)
      << qint32(o.marginRight);
    s << o.xHeading << o.yHeading << o.rHeading << o.tHeading << o.thHeading;
    s << qint32(o.style) << o.backgroundBrush << o.pen << o.colorFromFunction << qint32(o.decimalPlaces);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionTableOfValues &o)
{
    qint8 version = 0;
    if (!startRecord(s, Tag, version))
        return s;
    // The cast makes the comparison unsigned: a version byte of 130 arrives as -126 and would
    // otherwise be turned away.
    if (!acceptRecordVersion(s, Tag, quint8(version) >= 3))
        return s;
    // Starting from a copy of o keeps what the record doesn't hold, the two text colours, when r
    // is assigned back.
    UvoOptionTableOfValues r(o);
    s >> r.font >> r.headerFont;
    qint32 gutter = 0, top = 0, bottom = 0, left = 0, right = 0, style = 0, decimals = 0;
    s >> gutter >> top >> bottom >> left >> right;
    s >> r.xHeading >> r.yHeading >> r.rHeading >> r.tHeading >> r.thHeading;
    s >> style;
    readCheckedBrush(s, r.backgroundBrush);
    readRecordPen(s, r.pen, version == 3);
    s >> r.colorFromFunction >> decimals;
    readRecordTag(s);
    // Any stream failure above, a short stream included, returns before o is touched.
    if (s.status() != QDataStream::Ok)
        return s;
    r.gutter = gutter;
    r.marginTop = top;
    r.marginBottom = bottom;
    r.marginLeft = left;
    r.marginRight = right;
    r.style = style;
    r.decimalPlaces = decimals;
    o = r;
    return s;
}
