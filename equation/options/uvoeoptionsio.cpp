// Settings and stream forms of the equation options record.
#include "equation/options/uvoeoptions.h"

#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"

#include <QDataStream>
#include <QIODevice>
#include <QPen>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

// Opens every record and, between slashes, closes it. The text is part of the stored format: with
// another spelling, records already written would be refused.
const QString RecordTag = QStringLiteral("UvoEOptions");

// The document loader reads the current tagged layout (or no document is
// being read at all).
bool readingCurrentFormat()
{
    // read() and readLegacy() test this in opposite senses, so for any generation just one of them
    // goes ahead and the other returns false before touching the stream.
    return documentGeneration == 0 || documentGeneration >= 5;
}

QString closingTag()
{
    // Gives "/UvoEOptions/". Finding it at the expected place shows that the items before it took
    // up the expected number of bytes.
    return QLatin1Char('/') + RecordTag + QLatin1Char('/');
}

// ---- settings ----

class SettingsReader
{
public:
    // Keeps a reference, so the settings object must outlive the reader. Keys are looked up
    // relative to the group that is open at the time of each call.
    explicit SettingsReader(QSettings &settings) : m_settings(settings) {}

    // The default serves only when the key is missing. A stored text that is not a number counts
    // as 0 and is then clamped, so "abc" for SqrtGap gives 0, not 6.
    void integer(const char *key, int &member, int deflt, int low, int high)
    {
        // Read wide so that a number beyond the int range is clamped, not wrapped.
        bool ok = false;
        const qint64 v = m_settings.value(QLatin1String(key), deflt).toLongLong(&ok);
        // The clamp comes before the narrowing to int. A stored TabWidth of 200 becomes 80, and a
        // missing key's default passes through the same limits.
        member = int(std::clamp<qint64>(ok ? v : 0, low, high));
    }
    void real(const char *key, double &member, double deflt)
    {
        double v = m_settings.value(QLatin1String(key), deflt).toDouble();
        // NaN has to be replaced before the clamp: every comparison with it is false, so
        // std::clamp would hand it back unchanged.
        if (std::isnan(v))
            v = 0.0;
        member = std::clamp(v, 0.0, 1.0);
    }
    void flag(const char *key, bool &member, bool deflt)
    {
        member = m_settings.value(QLatin1String(key), deflt).toBool();
    }
    void text(const char *key, QString &member, const QString &deflt)
    {
        member = m_settings.value(QLatin1String(key), deflt).toString();
    }
    void colour(const char *key, QColor &member)
    {
        // Takes no default from the caller. A missing key gives black, whatever colour the member
        // held before.
        member = m_settings.value(QLatin1String(key), QColor(QStringLiteral("black"))).value<QColor>();
    }

    QSettings &m_settings;
};

// ---- stream reading: every item is read into a temporary and assigned only
// when the stream delivered it ----

template <typename T>
bool get(QDataStream &stream, T &member)
{
    // Starts from a value-initialised temporary, so a failed read never leaves half an item in the
    // member. The status of a QDataStream stays bad until it is reset, so later calls on the same
    // stream fail too.
    T value{};
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    member = value;
    return true;
}

bool getInt(QDataStream &stream, int &member)
{
    // Reads exactly 32 bits, the width write() produces with its qint32 casts, independent of the
    // size of int.
    qint32 v = 0;
    stream >> v;
    if (stream.status() != QDataStream::Ok)
        return false;
    member = v;
    return true;
}

// Pens go through the checked readers, which refuse damaged dash and
// gradient counts before Qt would reserve memory for them.
bool getPen(QDataStream &stream, QPen &pen)
{
    // This overload serves the plain pens of record versions below 7.
    QPen value;
    if (!readCheckedPen(stream, value))
        return false;
    pen = value;
    return true;
}

bool getPen(QDataStream &stream, UvoPen &pen)
{
    // Being the closer match for a UvoPen argument, this overload is picked when GeneralPen is
    // passed directly, as read() does from version 7 on.
    return get(stream, pen);
}

// ---- items of the older untagged layout, through the shared readers; each
// is assigned only when the stream delivered it ----

bool rawInt32(QDataStream &stream, int &member)
{
    // A stream that has already failed is not read further. Success needs both a good status
    // beforehand and a true result from the shared reader.
    qint32 v = 0;
    if (stream.status() != QDataStream::Ok || !readRawInt32(stream, v))
        return false;
    member = v;
    return true;
}

bool rawUInt16(QDataStream &stream, quint16 &value)
{
    // The shared reader delivers a signed number; the cast keeps its bits, so a stored 65535
    // arriving as -1 becomes 65535 again.
    qint16 v = 0;
    if (stream.status() != QDataStream::Ok || !readRawInt16(stream, v))
        return false;
    value = quint16(v);
    return true;
}

bool rawBool(QDataStream &stream, bool &member)
{
    bool v = false;
    if (stream.status() != QDataStream::Ok || !readRawBool(stream, v))
        return false;
    member = v;
    return true;
}

bool rawDouble(QDataStream &stream, double &member)
{
    // The status is checked once more after the read, so the member changes only if the reader's
    // result and the stream both report success.
    double v = 0.0;
    if (stream.status() != QDataStream::Ok || !readRawDouble(stream, v)
        || stream.status() != QDataStream::Ok)
        return false;
    member = v;
    return true;
}

// Common path for readers that take a stream and a value. Success is judged by the stream status
// alone, before and after the call, so a reader passed in here must report failure through that
// status.
template <typename T, typename Reader>
bool legacyItem(QDataStream &stream, T &member, Reader reader)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    T value{};
    reader(stream, value);
    if (stream.status() != QDataStream::Ok)
        return false;
    member = value;
    return true;
}

bool legacyString(QDataStream &stream, QString &member)
{
    // The lambda gives the shared reader the two-parameter form that legacyItem() calls and drops
    // whatever it may return.
    return legacyItem(stream, member, [](QDataStream &s, QString &v) { readLegacyString(s, v); });
}

bool legacyColour(QDataStream &stream, QColor &member)
{
    return legacyItem(stream, member, [](QDataStream &s, QColor &v) { readLegacyColor(s, v); });
}

bool legacyPen(QDataStream &stream, UvoPen &member)
{
    return legacyItem(stream, member, [](QDataStream &s, UvoPen &v) { readLegacyPen(s, v); });
}

bool legacyFont(QDataStream &stream, QFont &font, QColor &colour)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    // One item of the older layout fills two members, which legacyItem() cannot do. Both are held
    // back until the status is known, so font and colour change together or not at all.
    QFont f;
    QColor c;
    readLegacyFont(stream, f, c);
    if (stream.status() != QDataStream::Ok)
        return false;
    font = f;
    colour = c;
    return true;
}

} // namespace

// Call setDefaults() first. Some members pass their own current value as the default, so a missing
// key leaves the preset's value; the others fall back to a fixed default whatever the mode.
void UvoEOptions::readSettings(const QString &group)
{
    QSettings settings;
    // Each lookup down to endGroup() is relative to this group, including those that use the
    // settings object directly.
    settings.beginGroup(group);
    SettingsReader r(settings);
    const QString times = QStringLiteral("Times New Roman");

    r.real("PowerRaise", PowerRaise, 0.6);
    r.integer("FractionGap", FractionGap, 3, 0, 5);
    r.integer("SqrtGap", SqrtGap, 6, 0, 10);
    r.integer("BoxGap", BoxGap, 5, 0, 8);
    r.integer("SqrtThickness1", SqrtThickness1, 30, 0, 150);
    r.integer("SqrtThickness2", SqrtThickness2, 90, 0, 300);
    r.integer("MultiplyStyle", MultiplyStyle, 0, 0, 2);
    r.integer("FracLevelMax", FracLevelMax, 4, 0, 10);
    r.integer("PowerLevelMax", PowerLevelMax, 2, 0, 10);
    r.real("FracLevelRatio", FracLevelRatio, 0.3);
    r.real("PowerLevelRatio", PowerLevelRatio, 0.3);
    r.integer("VectorArrowSize", VectorArrowSize, 5, 0, 50);
    {
        // The default is built as a UvoPen because its width is given in points, then converted,
        // since the setting itself is held as a QPen.
        UvoPen deflt;
        deflt = QPen(QColor(Qt::black), 0, Qt::SolidLine);
        deflt.setWidthPoints(0.75);
        GeneralPen = settings.value(QStringLiteral("GeneralPen"), QPen(deflt)).value<QPen>();
    }
    r.integer("IntegralStyle", IntegralStyle, 0, 0, 1);
    r.integer("PermCombStyle", PermCombStyle, 2, 0, 2);
    r.flag("UnitsBold", UnitsBold, false);
    r.flag("UnitsItalic", UnitsItalic, false);
    r.flag("QuoteBold", QuoteBold, false);
    r.flag("QuoteItalic", QuoteItalic, false);
    r.text("UnitsFont", UnitsFont, times);
    r.text("QuoteFont", QuoteFont, times);
    r.text("FunctionFont", FunctionFont, times);
    r.text("VectorFont", VectorFont, times);
    r.colour("GreekColor", GreekColor);
    r.colour("VariableColor", VariableColor);
    r.colour("FunctionColor", FunctionColor);
    r.colour("UnitColor", UnitColor);
    r.colour("QuoteColor", QuoteColor);
    r.colour("VectorColor", VectorColor);
    r.flag("redTicks", redTicks, false);
    // The current value is the default here, so without a stored key modes 0 to 2 keep this on and
    // modes 3 to 6 keep it off.
    r.flag("ShrinkNonAlgebraicFractions", ShrinkNonAlgebraicFractions, ShrinkNonAlgebraicFractions);
    r.flag("ExpandSubtract", ExpandSubtract, true);
    r.integer("NegativeNumberStyle", NegativeNumberStyle, 0, 0, 2);
    r.integer("MatrixVerticalSpacing", MatrixVerticalSpacing, 10, 0, 150);
    r.integer("MatrixHorizontalSpacing", MatrixHorizontalSpacing, 500, 0, 1000);
    r.integer("MatrixAlign", MatrixAlign, 1, 0, 2);
    r.flag("UseWordFont", UseWordFont, false);
    r.flag("useStandardFont", useStandardFont, false);
    r.flag("useStandardFontSize", useStandardFontSize, false);
    r.flag("FunctionsItalic", FunctionsItalic, false);
    r.flag("FunctionsBold", FunctionsBold, false);
    r.flag("VariablesItalic", VariablesItalic, true);
    r.flag("VariablesBold", VariablesBold, false);
    r.flag("GreekItalic", GreekItalic, false);
    r.flag("GreekBold", GreekBold, false);
    for (char c = 'A'; c <= 'Z'; ++c) {
        // Keys carry the capital letter, "Letters_A" to "Letters_Z". setLetterFlag() folds case,
        // so the same letter can be passed on to it.
        const QString key = QStringLiteral("Letters_") + QLatin1Char(c);
        setLetterFlag(QLatin1Char(c), settings.value(key, false).toBool());
    }
    r.flag("UsePhiVariant", UsePhiVariant, false);
    r.flag("UseSigmaVariant", UseSigmaVariant, false);
    r.flag("UseThetaVariant", UseThetaVariant, false);
    r.flag("UseUpsilonVariant", UseUpsilonVariant, false);
    r.flag("UsePiVariant", UsePiVariant, false);
    Font = settings.value(QStringLiteral("Font"), QFont(times, 12)).value<QFont>();
    r.integer("TabWidth", TabWidth, 80, 0, 80);
    r.integer("VerticalSpacing", VerticalSpacing, 1000, 0, 5000);
    // Another default taken from the record: with no stored key a mode 0 record keeps 1 and a mode
    // 5 record keeps 0. The same holds for the two lines that follow.
    r.integer("LowerCase", LowerCase, LowerCase, 0, 2);
    r.integer("DisplayVect", DisplayVect, DisplayVect, 0, 3);
    r.integer("DoubleCaps", DoubleCaps, DoubleCaps, 0, 3);
    r.flag("DetectColumnVectors", DetectColumnVectors, DetectColumnVectors);
    // The preset's unit and macro lists survive when nothing is stored, so records of different
    // modes can leave here with different lists.
    r.text("UnitsList", UnitsList, UnitsList);
    r.text("MacroList", MacroList, MacroList);
    r.flag("RaiseDecimal", RaiseDecimal, false);
    r.flag("RuzIzezovoruZirir", RuzIzezovoruZirir, true);
    r.flag("UseIndicatedVectors", UseIndicatedVectors, UseIndicatedVectors);
    r.flag("UseAutomaticVectors", UseAutomaticVectors, UseAutomaticVectors);
    r.flag("UseWingdings", UseWingdings, UseWingdings);
    r.flag("WipeBackground", WipeBackground, WipeBackground);
    r.integer("VerticalAlignStyle", VerticalAlignStyle, 0, 0, 1);
    r.flag("AlignEquals", AlignEquals, true);
    r.flag("UseOneFont", UseOneFont, UseOneFont);
    r.integer("ArrowHeadStyle", ArrowHeadStyle, 0, 0, 1);
    r.colour("FontColor", FontColor);
    r.flag("ThickVinculum", ThickVinculum, true);
    // setDefaults() gives the logic codes no value, so these defaults are what fills them when
    // nothing is stored. They are decimal codes kept as text, ready for logicKeywords() to join
    // into its list.
    r.text("logicAnd", logicAnd, QStringLiteral("8226"));
    r.text("logicOr", logicOr, QStringLiteral("8744"));
    r.text("logicImplies", logicImplies, QStringLiteral("8835"));
    r.text("logicNot", logicNot, QStringLiteral("126"));
    r.text("logicQed", logicQed, QStringLiteral("8756"));
    r.text("logicIff", logicIff, QStringLiteral("8801"));
    r.text("logicNor", logicNor, QStringLiteral("8711"));

    settings.endGroup();
}

// Stores values as they stand; limits are applied by readSettings(). A key must be spelled the
// same in both methods, otherwise the stored value is never found and the default is used.
void UvoEOptions::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    // Passing through QVariant lets one helper store numbers, flags, texts, colours and fonts
    // alike.
    auto put = [&settings](const char *key, const QVariant &value) {
        settings.setValue(QLatin1String(key), value);
    };
    put("PowerRaise", PowerRaise);
    put("FractionGap", FractionGap);
    put("SqrtGap", SqrtGap);
    put("BoxGap", BoxGap);
    put("SqrtThickness1", SqrtThickness1);
    put("SqrtThickness2", SqrtThickness2);
    put("MultiplyStyle", MultiplyStyle);
    put("FracLevelMax", FracLevelMax);
    put("PowerLevelMax", PowerLevelMax);
    put("FracLevelRatio", FracLevelRatio);
    put("PowerLevelRatio", PowerLevelRatio);
    put("VectorArrowSize", VectorArrowSize);
    // Converted to a QPen because readSettings() takes the value back as one.
    put("GeneralPen", QPen(GeneralPen));
    put("IntegralStyle", IntegralStyle);
    put("PermCombStyle", PermCombStyle);
    put("UnitsBold", UnitsBold);
    put("UnitsItalic", UnitsItalic);
    put("QuoteBold", QuoteBold);
    put("QuoteItalic", QuoteItalic);
    put("UnitsFont", UnitsFont);
    put("QuoteFont", QuoteFont);
    put("FunctionFont", FunctionFont);
    put("VectorFont", VectorFont);
    put("GreekColor", GreekColor);
    put("VariableColor", VariableColor);
    put("FunctionColor", FunctionColor);
    put("UnitColor", UnitColor);
    put("QuoteColor", QuoteColor);
    put("VectorColor", VectorColor);
    put("redTicks", redTicks);
    put("ShrinkNonAlgebraicFractions", ShrinkNonAlgebraicFractions);
    put("ExpandSubtract", ExpandSubtract);
    put("NegativeNumberStyle", NegativeNumberStyle);
    put("MatrixVerticalSpacing", MatrixVerticalSpacing);
    put("MatrixHorizontalSpacing", MatrixHorizontalSpacing);
    put("MatrixAlign", MatrixAlign);
    put("UseWordFont", UseWordFont);
    put("useStandardFont", useStandardFont);
    put("useStandardFontSize", useStandardFontSize);
    put("FunctionsItalic", FunctionsItalic);
    put("FunctionsBold", FunctionsBold);
    put("VariablesItalic", VariablesItalic);
    put("VariablesBold", VariablesBold);
    put("GreekItalic", GreekItalic);
    put("GreekBold", GreekBold);
    // Writes the same 26 capital-letter keys that readSettings() looks up.
    for (char c = 'A'; c <= 'Z'; ++c)
        settings.setValue(QStringLiteral("Letters_") + QLatin1Char(c), letterFlag(QLatin1Char(c)));
    put("UsePhiVariant", UsePhiVariant);
    put("UseSigmaVariant", UseSigmaVariant);
    put("UseThetaVariant", UseThetaVariant);
    put("UseUpsilonVariant", UseUpsilonVariant);
    put("UsePiVariant", UsePiVariant);
    put("Font", Font);
    put("TabWidth", TabWidth);
    put("VerticalSpacing", VerticalSpacing);
    put("LowerCase", LowerCase);
    put("DisplayVect", DisplayVect);
    put("DoubleCaps", DoubleCaps);
    put("DetectColumnVectors", DetectColumnVectors);
    put("UnitsList", UnitsList);
    put("MacroList", MacroList);
    put("RaiseDecimal", RaiseDecimal);
    put("RuzIzezovoruZirir", RuzIzezovoruZirir);
    put("UseIndicatedVectors", UseIndicatedVectors);
    put("UseAutomaticVectors", UseAutomaticVectors);
    put("UseWingdings", UseWingdings);
    put("WipeBackground", WipeBackground);
    put("VerticalAlignStyle", VerticalAlignStyle);
    put("AlignEquals", AlignEquals);
    put("UseOneFont", UseOneFont);
    put("ArrowHeadStyle", ArrowHeadStyle);
    put("FontColor", FontColor);
    put("ThickVinculum", ThickVinculum);
    put("logicAnd", logicAnd);
    put("logicOr", logicOr);
    put("logicImplies", logicImplies);
    put("logicNot", logicNot);
    put("logicQed", logicQed);
    put("logicIff", logicIff);
    put("logicNor", logicNor);
    settings.endGroup();
    // Writes pending changes out at once instead of leaving them for the event loop or the
    // destructor.
    settings.sync();
}

// Items have no lengths or names, so they must be read in exactly the order and width that write()
// uses. The || chains stop at the first failure and nothing after it is read. A new item needs a
// higher StreamVersion and a version test here, so that older records still line up.
bool UvoEOptions::read(QDataStream &s)
{
    if (!readingCurrentFormat())
        return false;
    QString tag;
    if (!get(s, tag) || tag != RecordTag)
        return false;
    qint8 signedVersion = 0;
    if (!get(s, signedVersion))
        return false;
    // The byte is taken as unsigned, so a stored -1 counts as version 255 and passes the tests for
    // newer layouts. A version above 8 is read like version 8, and extra items in it would make
    // the closing tag comparison fail.
    const int version = quint8(signedVersion);
    // The branches below cover version 5 and later; anything lower is refused before a member is
    // changed.
    if (version < 5)
        return false;

    // 1.
    if (!getInt(s, LowerCase) || !getInt(s, DisplayVect) || !getInt(s, DoubleCaps)
        || !getInt(s, TabWidth) || !getInt(s, VerticalSpacing))
        return false;
    // 2.
    if (!get(s, RaiseDecimal) || !get(s, DetectColumnVectors) || !get(s, FunctionsItalic)
        || !get(s, FunctionsBold) || !get(s, VariablesItalic) || !get(s, VariablesBold)
        || !get(s, GreekItalic) || !get(s, GreekBold))
        return false;
    for (char c = 'a'; c <= 'z'; ++c) {
        // The flags are reached through setLetterFlag(), not by reference, so each one passes
        // through a local. The loop must run from a to z, as in write().
        bool on = false;
        if (!get(s, on))
            return false;
        setLetterFlag(QLatin1Char(c), on);
    }
    // 3. and 4.
    if (!get(s, Font) || !get(s, UsePhiVariant) || !get(s, UseSigmaVariant)
        || !get(s, UseThetaVariant) || !get(s, UseUpsilonVariant))
        return false;
    // 5.
    if (!get(s, PowerRaise) || !getInt(s, FractionGap) || !getInt(s, SqrtGap)
        || !getInt(s, SqrtThickness1) || !getInt(s, SqrtThickness2) || !getInt(s, MultiplyStyle)
        || !getInt(s, FracLevelMax) || !getInt(s, PowerLevelMax) || !get(s, FracLevelRatio)
        || !get(s, PowerLevelRatio) || !getInt(s, VectorArrowSize))
        return false;
    // 6.
    if (version >= 7) {
        // From version 7 the record holds the pen in the UvoPen form.
        if (!getPen(s, GeneralPen))
            return false;
    } else {
        // Versions 5 and 6 hold a plain QPen, which is read through the checked reader and then
        // converted by the assignment.
        QPen pen;
        if (!getPen(s, pen))
            return false;
        GeneralPen = pen;
    }
    // 7.
    if (!getInt(s, IntegralStyle) || !get(s, RuzIzezovoruZirir) || !get(s, UseIndicatedVectors)
        || !get(s, UseAutomaticVectors) || !get(s, UseOneFont) || !get(s, UnitsBold)
        || !get(s, UnitsItalic) || !get(s, QuoteBold) || !get(s, QuoteItalic))
        return false;
    // 8.
    if (!get(s, UnitsFont) || !get(s, QuoteFont) || !get(s, FunctionFont) || !get(s, VectorFont)
        || !get(s, GreekColor) || !get(s, VariableColor) || !get(s, FunctionColor)
        || !get(s, UnitColor) || !get(s, QuoteColor) || !get(s, VectorColor)
        || !get(s, UnitsList) || !get(s, MacroList))
        return false;
    // 9.
    if (!get(s, ShrinkNonAlgebraicFractions) || !get(s, ExpandSubtract)
        || !getInt(s, NegativeNumberStyle) || !getInt(s, MatrixVerticalSpacing)
        || !getInt(s, MatrixHorizontalSpacing) || !getInt(s, MatrixAlign) || !get(s, UseWordFont))
        return false;
    // 10.
    if (!getInt(s, BoxGap))
        return false;
    // The number is present in every version and had to be read to reach the next item, but for
    // versions 5 and 6 it is replaced by 5.
    if (version < 7)
        BoxGap = 5;
    if (!getInt(s, PermCombStyle) || !get(s, UseWingdings) || !getInt(s, VerticalAlignStyle)
        || !get(s, WipeBackground) || !get(s, AlignEquals) || !getInt(s, ArrowHeadStyle))
        return false;
    // Lower versions were refused above, so this means version 6 or later. A version 5 record goes
    // straight on to the closing tag.
    if (version != 5) {
        if (!get(s, useStandardFont) || !get(s, useStandardFontSize))
            return false;
    }
    // 11.
    if (version >= 8) {
        // Records before version 8 hold no logic codes, and the members then keep what they had
        // before the call.
        if (!get(s, logicAnd) || !get(s, logicOr) || !get(s, logicImplies) || !get(s, logicNot)
            || !get(s, logicQed) || !get(s, logicIff) || !get(s, logicNor))
            return false;
    }
    // Decides the result only. By now the members have been assigned, so a caller that needs the
    // old record after a failure has to keep a copy.
    QString closing;
    return get(s, closing) && closing == closingTag();
}

// Follows the same item order as read() but goes through the raw and legacy readers. Each version
// test below adds items at the end, so a record of a lower version leaves the later members
// untouched.
bool UvoEOptions::readLegacy(QDataStream &s)
{
    if (readingCurrentFormat())
        return false;
    QString tag;
    if (!legacyString(s, tag) || tag != RecordTag)
        return false;
    // The version takes 16 bits here, against 8 in read(). Zero is refused; there is no upper
    // limit.
    quint16 version = 0;
    if (!rawUInt16(s, version) || version == 0)
        return false;

    if (!rawInt32(s, LowerCase) || !rawInt32(s, DisplayVect) || !rawInt32(s, DoubleCaps)
        || !rawInt32(s, TabWidth) || !rawInt32(s, VerticalSpacing))
        return false;
    if (!rawBool(s, RaiseDecimal) || !rawBool(s, DetectColumnVectors) || !rawBool(s, FunctionsItalic)
        || !rawBool(s, FunctionsBold) || !rawBool(s, VariablesItalic) || !rawBool(s, VariablesBold)
        || !rawBool(s, GreekItalic) || !rawBool(s, GreekBold))
        return false;
    // The order is a to z as in the current layout, with each flag read by the raw reader.
    for (char c = 'a'; c <= 'z'; ++c) {
        bool on = false;
        if (!rawBool(s, on))
            return false;
        setLetterFlag(QLatin1Char(c), on);
    }
    // The font item of this layout carries its colour, so FontColor is set here as well, before
    // the variant flags are read.
    if (!legacyFont(s, Font, FontColor))
        return false;
    if (!rawBool(s, UsePhiVariant) || !rawBool(s, UseSigmaVariant) || !rawBool(s, UseThetaVariant)
        || !rawBool(s, UseUpsilonVariant))
        return false;
    if (!rawDouble(s, PowerRaise) || !rawInt32(s, FractionGap) || !rawInt32(s, SqrtGap)
        || !rawInt32(s, SqrtThickness1) || !rawInt32(s, SqrtThickness2)
        || !rawInt32(s, MultiplyStyle) || !rawInt32(s, FracLevelMax) || !rawInt32(s, PowerLevelMax)
        || !rawDouble(s, FracLevelRatio) || !rawDouble(s, PowerLevelRatio)
        || !rawInt32(s, VectorArrowSize))
        return false;
    // The pen has a single form here, so no version test is needed.
    if (!legacyPen(s, GeneralPen))
        return false;
    if (!rawInt32(s, IntegralStyle) || !rawBool(s, RuzIzezovoruZirir)
        || !rawBool(s, UseIndicatedVectors) || !rawBool(s, UseAutomaticVectors)
        || !rawBool(s, UseOneFont) || !rawBool(s, UnitsBold) || !rawBool(s, UnitsItalic)
        || !rawBool(s, QuoteBold) || !rawBool(s, QuoteItalic))
        return false;
    if (!legacyString(s, UnitsFont) || !legacyString(s, QuoteFont) || !legacyString(s, FunctionFont)
        || !legacyString(s, VectorFont) || !legacyColour(s, GreekColor)
        || !legacyColour(s, VariableColor) || !legacyColour(s, FunctionColor)
        || !legacyColour(s, UnitColor) || !legacyColour(s, QuoteColor)
        || !legacyColour(s, VectorColor) || !legacyString(s, UnitsList)
        || !legacyString(s, MacroList))
        return false;
    if (!rawBool(s, ShrinkNonAlgebraicFractions) || !rawBool(s, ExpandSubtract)
        || !rawInt32(s, NegativeNumberStyle) || !rawInt32(s, MatrixVerticalSpacing)
        || !rawInt32(s, MatrixHorizontalSpacing) || !rawInt32(s, MatrixAlign)
        || !rawBool(s, UseWordFont))
        return false;
    // A version 1 record ends after UseWordFont: this block is skipped and the closing tag is
    // expected next.
    if (version >= 2) {
        if (!rawInt32(s, BoxGap))
            return false;
        // The stored gap is read only to move past it; the record gets 5, as read() does below
        // version 7.
        BoxGap = 5;
        if (!rawInt32(s, PermCombStyle) || !rawBool(s, UseWingdings)
            || !rawInt32(s, VerticalAlignStyle) || !rawBool(s, WipeBackground))
            return false;
    }
    // The version test stands before the &&, so for a version 2 record the flag is not read and no
    // bytes are lost.
    if (version >= 3 && !rawBool(s, AlignEquals))
        return false;
    if (version >= 4 && !rawInt32(s, ArrowHeadStyle))
        return false;
    // Nothing was added in version 5, so versions 4 and 5 both go from ArrowHeadStyle directly to
    // the closing tag.
    if (version >= 6 && (!rawBool(s, useStandardFont) || !rawBool(s, useStandardFontSize)))
        return false;
    QString closing;
    // The closing tag is read with the same legacy string reader as the opening one.
    return legacyString(s, closing) && closing == closingTag();
}

void UvoEOptions::write(QDataStream &s) const
{
    // The version goes out as one signed byte, which read() takes back as unsigned. It must be
    // raised whenever the items below change.
    s << RecordTag << qint8(StreamVersion);
    // The qint32 casts fix each number at four bytes, which is what getInt() expects.
    s << qint32(LowerCase) << qint32(DisplayVect) << qint32(DoubleCaps) << qint32(TabWidth)
      << qint32(VerticalSpacing);
    s << RaiseDecimal << DetectColumnVectors << FunctionsItalic << FunctionsBold
      << VariablesItalic << VariablesBold << GreekItalic << GreekBold;
    // Writes 26 separate flags, matching the loop in read().
    for (char c = 'a'; c <= 'z'; ++c)
        s << letterFlag(QLatin1Char(c));
    s << Font;
    s << UsePhiVariant << UseSigmaVariant << UseThetaVariant << UseUpsilonVariant;
    s << PowerRaise << qint32(FractionGap) << qint32(SqrtGap) << qint32(SqrtThickness1)
      << qint32(SqrtThickness2) << qint32(MultiplyStyle) << qint32(FracLevelMax)
      << qint32(PowerLevelMax) << FracLevelRatio << PowerLevelRatio << qint32(VectorArrowSize);
    // Written as a UvoPen, the form read() expects from version 7 on.
    s << GeneralPen;
    s << qint32(IntegralStyle) << RuzIzezovoruZirir << UseIndicatedVectors << UseAutomaticVectors
      << UseOneFont << UnitsBold << UnitsItalic << QuoteBold << QuoteItalic;
    // Neighbouring items of one type could change places without upsetting the closing tag; the
    // values would simply land in the wrong members, so compare the order with read() by hand.
    s << UnitsFont << QuoteFont << FunctionFont << VectorFont << GreekColor << VariableColor
      << FunctionColor << UnitColor << QuoteColor << VectorColor << UnitsList << MacroList;
    s << ShrinkNonAlgebraicFractions << ExpandSubtract << qint32(NegativeNumberStyle)
      << qint32(MatrixVerticalSpacing) << qint32(MatrixHorizontalSpacing) << qint32(MatrixAlign)
      << UseWordFont;
    // BoxGap comes here, after UseWordFont, and not beside SqrtGap as in the class.
    s << qint32(BoxGap) << qint32(PermCombStyle) << UseWingdings << qint32(VerticalAlignStyle)
      << WipeBackground << AlignEquals << qint32(ArrowHeadStyle) << useStandardFont
      << useStandardFontSize;
    // The order differs from the declaration in the class, where the iff code comes before the not
    // code. It has to match read(); as all seven are strings, a mix-up would not be detected.
    s << logicAnd << logicOr << logicImplies << logicNot << logicQed << logicIff << logicNor;
    // Nothing is returned, so a failed write shows only in the stream status, which the caller has
    // to check.
    s << closingTag();
}
