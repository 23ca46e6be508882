/*
 * Checks how a set of equation options is filled, compared, stored and read back. Preset tests
 * build an object from a mode number and pin its values. Storage tests pass an object through
 * QSettings or a data stream into a second object that starts from another mode, so that a match
 * must come from the stored data. Records written byte by byte by the helpers test the tagged and
 * the older untagged reader, including older versions, cut data and damaged data. The tests share
 * the settings group, the default locale and documentGeneration, which init and cleanup reset;
 * generation 5 lets the tagged reader run and generation 4 the untagged one.
 */
#include "common/uvotest.h"
#include "equation/options/uvoeoptions.h"
#include "foundation/programstate.h"

#include <QBuffer>
#include <QDataStream>
#include <QLocale>
#include <QPen>
#include <QSettings>

#include <cmath>
#include <cstring>

namespace {

// The settings group that the storage tests write and read. init and cleanup remove it, so each
// test starts with no stored keys.
const QString Group = QStringLiteral("Default Equation Options");

double penPoints(const UvoPen &pen)
{
    return pen.widthPoints();
}

// The sixteen recognition switches in declaration order, as a string of 0/1.
QString switchBits(const UvoEOptions &o)
{
    // The position in this array decides which digit of the expected strings in
    // presetSwitches_data a switch belongs to. A switch put in the middle shifts every digit after
    // it, so the strings and the legend there must change with it.
    const bool bits[] = {o.minimalParse,      o.secondRawTextPass, o.operatorSpacing,
                         o.scientificNotation, o.backslashCommands, o.evaluatorCommands,
                         o.absoluteValueBars, o.firstRawTextPass,  o.plusMinusShorthand,
                         o.backtickSymbol,    o.tabMarks,          o.divKeyword,
                         o.arcKeyword,        o.permutationNotation, o.reloadKeywordTables,
                         o.groupedBars};
    QString s;
    for (bool b : bits)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Gathers the fifteen keyword lists so that a test can require all of them to be empty, or compare
// two objects list by list. The seven logic texts are not among them and need checks of their own.
QStringList allLists(const UvoEOptions &o)
{
    return {o.relationList,     o.symbolList,    o.degreeList,        o.circledDigitList,
            o.checkMarkList,    o.numberSetList, o.scriptLetterList,  o.greekList,
            o.functionList,     o.inverseFunctionList, o.powerList,   o.bigOperatorList,
            o.modifierList,     o.UnitsList,     o.MacroList};
}

// ---- hand-made stream records, written field by field from the record layout ----

struct TaggedFields
{
    // Goes into the record at every version, yet the tests for versions 5 and 6 expect BoxGap to
    // be 5 and the one for version 7 expects 7. The value must therefore differ from 5.
    int boxGap = 7;
    // With 0 the pen is written by Qt's own stream operator. Any other value goes into a pen
    // written by hand, as a count that only two dash values follow.
    quint32 dashCount = 0; // a pen written by hand with this many dashes claimed
    QString logicAnd = QStringLiteral("38");
};

// Builds one complete tagged record. The version decides which optional fields are written, and a
// different closing text gives a record that is sound up to its last field. The numbers in the
// remarks mark the field groups; the order and width of each value are the layout itself, so
// moving one line shifts all that follows.
QByteArray taggedRecord(int version, const TaggedFields &f = {}, const QString &closing = QStringLiteral("/UvoEOptions/"))
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The stream version sets how QFont, QPen and QColor are laid out, so the reading stream must
    // be set to the same one.
    s.setVersion(QDataStream::Qt_4_8);
    // The version is stored as one signed byte, while the conditions below compare the full int.
    // For 0x90 the byte reads as -112, but 144 passes every condition and all optional fields are
    // written.
    s << QStringLiteral("UvoEOptions") << qint8(version);
    // Each number is cast to qint32 to fix its width in the stream at four bytes. The tests look
    // for 40 as TabWidth and 1500 as VerticalSpacing; 40 differs from the preset 80, which shows
    // whether reading got this far.
    s << qint32(2) << qint32(1) << qint32(3) << qint32(40) << qint32(1500);     // 1.
    s << true << false << true << false << true << false << true << false;      // 2.
    // One flag for each letter from a to z. Index 2 is c, so a reader that is off by one place
    // would set Letters_B or Letters_D instead of Letters_C.
    for (int i = 0; i < 26; ++i)
        s << (i == 2);                                                         // only c
    s << QFont(QStringLiteral("Courier"), 14, QFont::Bold);                     // 3.
    s << true << false << true << false;                                        // 4.
    s << 0.25 << qint32(4) << qint32(7) << qint32(31) << qint32(91) << qint32(1)
      << qint32(6) << qint32(3) << 0.4 << 0.2 << qint32(9);                      // 5.
    QPen pen(QColor(Qt::red), 2.0);                                             // 6.
    if (f.dashCount == 0) {
        s << pen;
    } else {
        // Follows the order in which QPen is streamed at this stream version, because a real QPen
        // cannot be made to claim a false dash count.
        s << quint16(Qt::SolidLine) << false << 2.0;      // style, cosmetic, width
        s << quint8(Qt::SolidPattern) << QColor(Qt::red); // brush
        // Indexes 0, 4 and 8 are the diagonal of a 3 by 3 matrix, so this writes the identity
        // transform.
        for (int i = 0; i < 9; ++i)
            s << (i % 4 == 0 ? 1.0 : 0.0);                 // brush transform
        // The count stands directly before the dash values. A reader that believes it would go on
        // to take the rest of the record as dashes.
        s << 2.0 << f.dashCount << 1.0 << 2.0;             // miter, dashes claimed, two given
    }
    // From version 7 the pen is followed by its width in points and a text. The 1.5 agrees with
    // the pen above: 2 pixels at 96 dpi are 2 * 72 / 96 = 1.5 points, so versions 6 and 7 must
    // give the same width.
    if (version >= 7)
        s << 1.5 << QStringLiteral("1.5pt");
    s << qint32(1) << false << true << false << true << false << true << true << false; // 7.
    s << QStringLiteral("F1") << QStringLiteral("F2") << QStringLiteral("F3") << QStringLiteral("F4");
    // Six different colours, so that a swapped pair can be noticed; the last one, magenta, must
    // arrive as VectorColor.
    for (const char *c : {"red", "green", "blue", "yellow", "cyan", "magenta"})
        s << QColor(QLatin1String(c));
    s << QStringLiteral("kg,m") << QStringLiteral("a%b%");                      // 8.
    s << false << false << qint32(2) << qint32(120) << qint32(800) << qint32(2) << true; // 9.
    s << qint32(f.boxGap) << qint32(1) << true << qint32(1) << true << true << qint32(1); // 10.
    // These become useStandardFont and useStandardFontSize. A version 5 record has no such fields,
    // and its test expects useStandardFont to be off.
    if (version >= 6)
        s << true << true;
    // The seven logic texts, from logicAnd to logicNor. Each has a value of its own, so a text
    // read into the wrong member shows up.
    if (version >= 8)
        s << f.logicAnd << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4")
          << QStringLiteral("5") << QStringLiteral("6") << QStringLiteral("7");
    // The reader accepts a record only if this text is the expected one, which also shows that all
    // fields before it were read with the right widths.
    s << closing;
    return bytes;
}

// Older untagged layout: raw little-endian values and 8-bit texts.
class LegacyWriter
{
public:
    // Writes the lowest byte first whatever the byte order of the machine: 65538 (0x00010002)
    // becomes 02 00 01 00. The cast to unsigned gives negative values a defined shift.
    void int32(qint32 v) { for (int i = 0; i < 4; ++i) bytes.append(char((quint32(v) >> (8 * i)) & 0xFF)); }
    void int16(quint16 v) { bytes.append(char(v & 0xFF)); bytes.append(char(v >> 8)); }
    void flag(bool b) { bytes.append(char(b ? 1 : 0)); }
    void real(double d)
    {
        // Copying the bytes gives the bit pattern of the double without reading it through a
        // pointer of another type, which C++ does not allow.
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        for (int i = 0; i < 8; ++i)
            bytes.append(char((bits >> (8 * i)) & 0xFF));
    }
    // The length takes a single byte, so texts must be short: a size of 256 would be written as 0
    // and the reader would lose its place.
    void text(const QByteArray &t) { bytes.append(char(t.size())); bytes.append(t); }
    void colour(int r, int g, int b) { bytes.append(char(r)); bytes.append(char(g)); bytes.append(char(b)); bytes.append('\0'); }
    QByteArray bytes;
};

// Builds an untagged record whose later versions only append blocks before the closing text.
// Version 1 goes from the ninth group straight to that text, and version 6 writes every block. A
// test slot of the class has the same name, so calls from inside the class need the leading ::.
QByteArray legacyRecord(int version)
{
    LegacyWriter w;
    w.text("UvoEOptions");
    // The tag before it takes 12 bytes, one for the length and 11 for the characters, so the
    // version lies at offsets 12 and 13. legacyFailures overwrites those two bytes and relies on
    // this.
    w.int16(quint16(version));
    w.int32(2); w.int32(1); w.int32(3); w.int32(40); w.int32(1500);
    for (int i = 0; i < 8; ++i)
        w.flag(i % 2 == 0);
    for (int i = 0; i < 26; ++i)
        w.flag(i == 25);
    // Font: 4 skipped, weight, italic, underline, strike-out, 1 skipped,
    // 32-byte face, colour r g b + 1 skipped, height.
    w.int32(0); w.int32(700);
    w.flag(true); w.flag(false); w.flag(false); w.flag(false);
    // The face name has a fixed width of 32 bytes. Without the zero padding after the five
    // letters, the colour and everything later would be read from the wrong place.
    QByteArray face("Arial");
    face.resize(32, '\0');
    w.bytes.append(face);
    w.colour(10, 20, 30);
    // The test expects 10.0 points from this height: 470 / 47 = 10.
    w.int32(470);
    w.flag(true); w.flag(false); w.flag(false); w.flag(true);
    w.real(0.5); w.int32(1); w.int32(2); w.int32(3); w.int32(4); w.int32(1); w.int32(5);
    w.int32(6); w.real(0.1); w.real(0.2); w.int32(8);
    // Pen: 4 skipped, style, colour, width in 1/47 pixel.
    w.int32(0); w.int32(65538); w.colour(0, 0, 255); w.real(94.0);
    w.int32(1);
    for (int i = 0; i < 8; ++i)
        w.flag(true);
    w.text("U"); w.text("Q"); w.text("F"); w.text("V");
    for (int i = 0; i < 6; ++i)
        w.colour(255, 0, 0);
    w.text("cm"); w.text("p%q%");
    w.flag(false); w.flag(false); w.int32(1); w.int32(50); w.int32(60); w.int32(2); w.flag(true);
    if (version >= 2) {
        w.int32(7); w.int32(1); w.flag(true); w.int32(1); w.flag(true);
    }
    if (version >= 3)
        w.flag(true);
    if (version >= 4)
        w.int32(1);
    if (version >= 6) {
        w.flag(true); w.flag(true);
    }
    w.text("/UvoEOptions/");
    return w.bytes;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data supplies the rows
// for the test it is named after, and init and cleanup run around every test and every data row.
class TestUvoEOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presetSwitches_data();
    void presetSwitches();
    void functionModePreset();
    void plainNumberPreset();
    void modeOutsideRangeKeepsOnlySharedValues();
    void keywordHelpers();
    void equalityComparesFourMembers();
    void copyCarriesEveryMember();
    void decimalCommaLocale();

    void emptyGroupGivesReaderDefaults();
    void storedValuesAreClamped_data();
    void storedValuesAreClamped();
    void settingsRoundTrip();

    void streamRoundTrip();
    void taggedVersions();
    void taggedFailures();
    void truncatedOrCorruptStreams();
    void legacyRecord();
    void legacyFailures();
};

void TestUvoEOptions::initTestCase()
{
    // Must come before the first QSettings object, since the format is taken when an object is
    // created. With the INI format the settings go to a text file on every platform, also where
    // the native store is the registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void TestUvoEOptions::init()
{
    QSettings().remove(Group);
    // The tagged reader reads nothing unless the generation is 5 here, so tests of the older
    // layout change it themselves.
    documentGeneration = 5;
}

// A failing QVERIFY or QCOMPARE returns from the test at once and skips any reset at its end.
// Locale, generation and stored keys are therefore put back here, where they are reached in either
// case.
void TestUvoEOptions::cleanup()
{
    QSettings().remove(Group);
    QLocale::setDefault(QLocale::c());
    documentGeneration = 5;
}

void TestUvoEOptions::presetSwitches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("switches");
    // minimal, 2nd raw, spacing, sci, backslash, evaluator, abs bars, 1st raw,
    // +-, backtick, tab, div, arc, perm, reload, grouped
    QTest::newRow("0") << 0 << "0111101111111111";
    QTest::newRow("1") << 1 << "0111101111100010";
    QTest::newRow("2") << 2 << "0011000011100000";
    QTest::newRow("3") << 3 << "0011000010000000";
    // Read by position: the first and the tenth digit are set, so mode 4 turns on minimalParse and
    // backtickSymbol and nothing else.
    QTest::newRow("4") << 4 << "1000000001000000";
    QTest::newRow("5") << 5 << "0011110010000000";
    // The same switches as mode 3, so this test cannot tell those two presets apart except by
    // equationMode.
    QTest::newRow("6") << 6 << "0011000010000000";
}

void TestUvoEOptions::presetSwitches()
{
    QFETCH(int, mode);
    QFETCH(QString, switches);
    const UvoEOptions o(mode);
    QCOMPARE(switchBits(o), switches);
    QCOMPARE(o.equationMode, mode);
    // Members shared by every preset.
    QCOMPARE(o.TabWidth, 80);
    QCOMPARE(o.VerticalSpacing, 1000);
    // The preset lies above what the settings reader accepts: a stored 500 comes back as 150, and
    // an empty group gives 10.
    QCOMPARE(o.MatrixVerticalSpacing, 500);
    QCOMPARE(o.SqrtThickness2, 90);
    QVERIFY(o.ThickVinculum);
    QVERIFY(o.logicAnd.isEmpty() && o.logicNor.isEmpty());
    QCOMPARE(o.GeneralPen.style(), Qt::SolidLine);
    QCOMPARE(o.GeneralPen.color(), QColor(Qt::black));
    // 0.75 points are one pixel at 96 dpi. Widths are compared with a tolerance because they may
    // have been converted between units.
    QVERIFY(qAbs(penPoints(o.GeneralPen) - 0.75) < 1e-9);
}

void TestUvoEOptions::functionModePreset()
{
    const UvoEOptions o(5);
    QCOMPARE(o.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(o.Font.pointSize(), 10);
    QVERIFY(!o.Font.italic());
    QCOMPARE(o.Font.weight(), QFont::Normal);
    // Only the two ends of the long lists are pinned here and below, so a change in the middle of
    // one passes unnoticed.
    QVERIFY(o.functionList.endsWith(QStringLiteral(",gint,cis")));
    QVERIFY(o.functionList.startsWith(QStringLiteral("sin,cos,tan,asin,")));
    QVERIFY(o.MacroList.isEmpty());
    QVERIFY(!o.RuzIzezovoruZirir);
    QVERIFY(!o.UseAutomaticVectors);
    QVERIFY(o.UseOneFont);
    QCOMPARE(o.symbolList, QStringLiteral("tri,8710,+-,177"));
    // Keyword and replacement alternate, separated by commas. Here the replacement is a decimal
    // Unicode code: 960 is the small Greek letter pi.
    QCOMPARE(o.greekList, QStringLiteral("pi,960,th,952,ph,966"));
    QCOMPARE(o.bigOperatorList, QStringLiteral("int,@"));
    QVERIFY(o.modifierList.isEmpty());
    QVERIFY(o.powerList.endsWith(QStringLiteral("yyyyyy,y6")));

    const UvoEOptions zero;
    QCOMPARE(zero.Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(zero.Font.pointSize(), 12);
    QVERIFY(zero.functionList.endsWith(QStringLiteral(",sgn,gint")));
    QVERIFY(zero.powerList.endsWith(QStringLiteral(",au,197")));
    QCOMPARE(zero.LowerCase, 1);
    QCOMPARE(zero.DisplayVect, 3);
    QVERIFY(zero.UseWingdings && zero.matrixDetection);
}

void TestUvoEOptions::plainNumberPreset()
{
    const UvoEOptions o(4);
    QVERIFY(o.minimalParse);
    QCOMPARE(o.NegativeNumberStyle, 1);
    QCOMPARE(o.greekList, QStringLiteral("pi,960"));
    QStringList lists = allLists(o);
    // Takes out one copy of the single text that may be present, so the loop can demand that every
    // other list is empty. A second list with the same text would stay in and fail.
    lists.removeOne(QStringLiteral("pi,960"));
    for (const QString &l : lists)
        QVERIFY2(l.isEmpty(), qPrintable(l));
}

void TestUvoEOptions::modeOutsideRangeKeepsOnlySharedValues()
{
    // One past the last mode with a preset. The number is accepted and kept in equationMode, but
    // no keyword list is filled.
    const UvoEOptions o(7);
    QCOMPARE(o.Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(o.Font.pointSize(), 12);
    QVERIFY(o.ShrinkNonAlgebraicFractions);
    QCOMPARE(o.NegativeNumberStyle, 0);
    QVERIFY(o.backtickSymbol && o.tabMarks);
    QCOMPARE(o.equationMode, 7);
    QCOMPARE(o.LowerCase, 0);
    QVERIFY(!o.DetectColumnVectors && !o.UseOneFont && !o.RuzIzezovoruZirir && !o.operatorSpacing);
    for (const QString &l : allLists(o))
        QVERIFY2(l.isEmpty(), qPrintable(l));
}

void TestUvoEOptions::keywordHelpers()
{
    const UvoEOptions zero;
    // Each keyword is followed by its text, and an empty text still keeps its comma, so keywords
    // and values stay in step for whoever splits the string.
    QCOMPARE(zero.logicKeywords(), QStringLiteral("_and,,_or,,_imp,,_not,,_qed,,_iff,,_nor,"));
    // The macro text is split at each percent sign with empty parts kept, so a text that ends in %
    // gives an empty last entry.
    QCOMPARE(zero.macroList(),
             QStringList({"qf", "x=(-b+-sr(b2-4ac))/2a", "pv7", "3.1415927", "pv20",
                          "3.14159265358979323846", ""}));
    QCOMPARE(UvoEOptions(1).macroList().size(), 12);

    UvoEOptions o(3);
    // An empty text gives a list holding one empty string, not an empty list, so testing the
    // result with isEmpty would not show that there are no macros.
    QCOMPARE(o.macroList(), QStringList({QString()}));
    o.MacroList = QStringLiteral("a%%b");
    QCOMPARE(o.macroList(), QStringList({"a", "", "b"}));
    o.logicAnd = QStringLiteral("1");
    o.logicQed = QStringLiteral("5");
    o.logicNor = QStringLiteral("7");
    QCOMPARE(o.logicKeywords(), QStringLiteral("_and,1,_or,,_imp,,_not,,_qed,5,_iff,,_nor,7"));

    // Set through the capital and asked through the small letter: both reach the same flag.
    // Characters outside the alphabet answer false and change nothing.
    o.setLetterFlag(QLatin1Char('Q'), true);
    QVERIFY(o.Letters_Q && o.letterFlag(QLatin1Char('q')));
    QVERIFY(!o.letterFlag(QLatin1Char('1')));
    o.setLetterFlag(QLatin1Char('#'), true); // ignored
}

// Equality is narrow: colours, keyword lists and switches may all differ while == still holds.
// sameParseAs is the check that notices differences in what is recognised. A passing == in the
// other tests therefore proves little, which is why they also compare members one by one.
void TestUvoEOptions::equalityComparesFourMembers()
{
    const UvoEOptions base(0);
    UvoEOptions other(0);
    other.FontColor = Qt::red;
    other.GreekColor = Qt::blue;
    other.UnitsList = QStringLiteral("kg");
    other.divKeyword = false;
    other.functionList.clear();
    QVERIFY(base == other);
    QVERIFY(!base.sameParseAs(other));

    UvoEOptions sized(0);
    sized.Font.setPointSize(13);
    QVERIFY(base != sized);
    QVERIFY(!base.sameParseAs(sized));
    UvoEOptions spaced(0);
    spaced.VerticalSpacing = 900;
    QVERIFY(base != spaced);
    UvoEOptions aligned(0);
    aligned.AlignEquals = !aligned.AlignEquals;
    QVERIFY(base != aligned);

    // Modes 0 and 4 differ in much that the parse reads, yet only in members
    // that operator== passes over once the font is the same.
    UvoEOptions four(4);
    // VerticalSpacing needs no such step, because every preset sets it to 1000.
    four.Font = base.Font;
    four.DetectColumnVectors = base.DetectColumnVectors;
    four.AlignEquals = base.AlignEquals;
    QVERIFY(base == four);
    QVERIFY(!base.sameParseAs(four));

    // Colours and styles do not change a parse.
    UvoEOptions styled(0);
    styled.FunctionColor = Qt::green;
    styled.UnitsBold = false;
    styled.GeneralPen.setWidthPoints(3.0);
    QVERIFY(base.sameParseAs(styled));
    UvoEOptions letters(0);
    letters.Letters_K = true;
    QVERIFY(!base.sameParseAs(letters));
}

void TestUvoEOptions::copyCarriesEveryMember()
{
    // The members changed below differ from a fresh mode 5 object, for instance logicOr, which
    // every preset leaves empty. A copy that merely applied the preset again would be caught.
    UvoEOptions source(5);
    source.logicOr = QStringLiteral("124");
    source.Letters_M = true;
    source.FunctionColor = Qt::darkCyan;
    source.mixedWholePart = true;
    const UvoEOptions copy(source);
    QVERIFY(copy == source);
    QVERIFY(copy.sameParseAs(source));
    QCOMPARE(copy.equationMode, 5);
    QCOMPARE(copy.logicOr, QStringLiteral("124"));
    QVERIFY(copy.Letters_M && copy.mixedWholePart && copy.evaluatorCommands);
    QCOMPARE(copy.FunctionColor, QColor(Qt::darkCyan));
    QCOMPARE(allLists(copy), allLists(source));
}

void TestUvoEOptions::decimalCommaLocale()
{
    // The separators are taken from the default locale when the object is built. With a comma as
    // decimal point the list separator has to be another character, or "1,5" could mean one number
    // or two.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const UvoEOptions o(5);
    QCOMPARE(o.decimalPoint, QLatin1Char(','));
    QCOMPARE(o.listSeparator, QLatin1Char(';'));
    QLocale::setDefault(QLocale::c());
    const UvoEOptions c(5);
    QCOMPARE(c.decimalPoint, QLatin1Char('.'));
    QCOMPARE(c.listSeparator, QLatin1Char(','));
}

// Reading an empty group is not the same as leaving the preset alone. Some members get a default
// of the reader's own: MatrixVerticalSpacing goes from 500 to 10, and the empty logic texts become
// character codes. Others, such as UnitsList, keep the preset.
void TestUvoEOptions::emptyGroupGivesReaderDefaults()
{
    UvoEOptions zero(0);
    zero.readSettings(Group);
    QCOMPARE(zero.FractionGap, 3);
    QCOMPARE(zero.MatrixVerticalSpacing, 10);
    QVERIFY(!zero.UnitsBold && !zero.UnitsItalic && !zero.QuoteItalic);
    QVERIFY(zero.AlignEquals);
    QCOMPARE(QStringList({zero.logicAnd, zero.logicOr, zero.logicImplies, zero.logicNot,
                          zero.logicQed, zero.logicIff, zero.logicNor}),
             QStringList({"8226", "8744", "8835", "126", "8756", "8801", "8711"}));
    QCOMPARE(zero.LowerCase, 1);
    QCOMPARE(zero.DisplayVect, 3);
    QCOMPARE(zero.UnitsList, UvoEOptions(0).UnitsList);
    QCOMPARE(zero.MacroList, UvoEOptions(0).MacroList);
    QCOMPARE(zero.Font, QFont(QStringLiteral("Times New Roman"), 12));
    QCOMPARE(zero.FunctionColor, QColor(Qt::black));
    QVERIFY(qAbs(penPoints(zero.GeneralPen) - 0.75) < 1e-9);
    QCOMPARE(zero.TabWidth, 80);
    QCOMPARE(zero.PowerRaise, 0.6);

    UvoEOptions five(5);
    five.readSettings(Group);
    // These two keep the preset of mode 5, while RuzIzezovoruZirir, which that preset leaves off,
    // is turned on by the reader's default.
    QVERIFY(!five.UseAutomaticVectors);
    QVERIFY(five.UseOneFont);
    QVERIFY(five.RuzIzezovoruZirir);
    // Members without a key keep the preset.
    QVERIFY(five.evaluatorCommands);
    QCOMPARE(five.functionList, UvoEOptions(5).functionList);
}

void TestUvoEOptions::storedValuesAreClamped_data()
{
    // The key serves twice, as the name stored in the settings and as the name looked up in the
    // table of values, so a new row needs an entry in that table.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");
    QTest::newRow("TabWidth above") << "TabWidth" << QVariant(200) << 80.0;
    QTest::newRow("PowerRaise above") << "PowerRaise" << QVariant(1.7) << 1.0;
    QTest::newRow("PowerRaise below") << "PowerRaise" << QVariant(-0.5) << 0.0;
    // NaN compares false with both limits, so an ordinary range check may let it through. The
    // expected result is the lower limit.
    QTest::newRow("PowerRaise unreadable") << "PowerRaise" << QVariant("nan") << 0.0;
    QTest::newRow("SqrtGap negative") << "SqrtGap" << QVariant(-4) << 0.0;
    QTest::newRow("preset spacing") << "MatrixVerticalSpacing" << QVariant(500) << 150.0;
    QTest::newRow("unreadable int") << "FracLevelMax" << QVariant("many") << 0.0;
    // Too large for a 32-bit int, so a plain conversion would fail and give 0. The result has to
    // be the upper limit, and in the next row, by its sign, the lower one.
    QTest::newRow("huge int text") << "VerticalSpacing" << QVariant("99999999999999") << 5000.0;
    QTest::newRow("huge negative") << "VerticalSpacing" << QVariant("-99999999999") << 0.0;
    QTest::newRow("LowerCase") << "LowerCase" << QVariant(9) << 2.0;
    QTest::newRow("DoubleCaps") << "DoubleCaps" << QVariant(-1) << 0.0;
    QTest::newRow("MatrixHorizontalSpacing") << "MatrixHorizontalSpacing" << QVariant(4000) << 1000.0;
    QTest::newRow("FracLevelRatio") << "FracLevelRatio" << QVariant(3) << 1.0;
}

void TestUvoEOptions::storedValuesAreClamped()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(double, expected);
    {
        // The inner block ends the settings object, and with it the open group, before
        // readSettings runs.
        QSettings settings;
        settings.beginGroup(Group);
        settings.setValue(key, stored);
    }
    UvoEOptions o(0);
    o.readSettings(Group);
    const QHash<QString, double> values = {
        {"TabWidth", o.TabWidth}, {"PowerRaise", o.PowerRaise}, {"SqrtGap", o.SqrtGap},
        {"MatrixVerticalSpacing", o.MatrixVerticalSpacing}, {"FracLevelMax", o.FracLevelMax},
        {"VerticalSpacing", o.VerticalSpacing}, {"LowerCase", o.LowerCase},
        {"DoubleCaps", o.DoubleCaps}, {"MatrixHorizontalSpacing", o.MatrixHorizontalSpacing},
        {"FracLevelRatio", o.FracLevelRatio}};
    // Without this check a key absent from the table would give 0.0 from value(), which is just
    // what several rows expect.
    QVERIFY(values.contains(key));
    QCOMPARE(values.value(key), expected);
}

void TestUvoEOptions::settingsRoundTrip()
{
    UvoEOptions source(0);
    source.FunctionColor = QColor(12, 34, 56);
    source.MatrixHorizontalSpacing = 730;
    // Must stay within the reader's limit of 150; the preset value 500 would not survive the round
    // trip.
    source.MatrixVerticalSpacing = 120;
    source.Font = QFont(QStringLiteral("Courier"), 15, QFont::Bold, true);
    source.Letters_J = true;
    source.UnitsList = QStringLiteral("N,Pa");
    source.MacroList = QStringLiteral("a%b%");
    source.logicImplies = QStringLiteral("8594");
    source.UseAutomaticVectors = false;
    source.VerticalAlignStyle = 1;
    source.PowerRaise = 0.45;
    // Chosen off the quarter-point grid to show the rounding: 0.6 / 0.25 = 2.4, which rounds to 2
    // steps, or 0.5 points.
    source.GeneralPen.setWidthPoints(0.6);
    source.writeSettings(Group);

    // Starts from mode 5 while the source was mode 0, so values that agree must have come through
    // the settings, and members without a key can be recognised by their mode 5 value.
    UvoEOptions read(5);
    read.readSettings(Group);
    QCOMPARE(read.FunctionColor, source.FunctionColor);
    QCOMPARE(read.MatrixHorizontalSpacing, 730);
    QCOMPARE(read.MatrixVerticalSpacing, 120);
    QCOMPARE(read.Font, source.Font);
    QCOMPARE(read.Font.weight(), QFont::Bold);
    QVERIFY(read.Letters_J && !read.Letters_K);
    QCOMPARE(read.UnitsList, source.UnitsList);
    QCOMPARE(read.MacroList, source.MacroList);
    QCOMPARE(read.logicImplies, source.logicImplies);
    QVERIFY(!read.UseAutomaticVectors);
    QCOMPARE(read.VerticalAlignStyle, 1);
    QCOMPARE(read.PowerRaise, 0.45);
    QCOMPARE(read.LowerCase, 1);
    QVERIFY(read == source);
    // The pen comes back to the nearest quarter point.
    QVERIFY(qAbs(penPoints(read.GeneralPen) - 0.5) < 1e-9);
    // Members without a key keep the reader's own preset.
    QCOMPARE(read.equationMode, 5);
    QCOMPARE(read.functionList, UvoEOptions(5).functionList);
}

void TestUvoEOptions::streamRoundTrip()
{
    UvoEOptions source(0);
    source.Font = QFont(QStringLiteral("Courier"), 15, QFont::DemiBold, true);
    source.Letters_B = true;
    source.GreekColor = QColor(1, 2, 3);
    source.MacroList = QStringLiteral("m%n%");
    source.BoxGap = 7;
    source.GeneralPen.setWidthPoints(2.0);
    source.logicNot = QStringLiteral("172");
    source.ArrowHeadStyle = 1;
    source.useStandardFontSize = true;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        source.write(out);
        out << qint32(4242); // what follows the record stays readable
    }
    // Mode 4 differs from the source in much, so a member the stream fails to carry keeps a
    // visibly different value.
    UvoEOptions read(4);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    QVERIFY(read.read(in));
    qint32 after = 0;
    in >> after;
    // Holds only if read stopped exactly at the end of the record; one byte too many or too few
    // would garble this number.
    QCOMPARE(after, 4242);

    QVERIFY(read == source);
    QCOMPARE(read.Font.weight(), QFont::DemiBold);
    QVERIFY(read.Font.italic());
    QVERIFY(read.Letters_B);
    QCOMPARE(read.GreekColor, source.GreekColor);
    QCOMPARE(read.MacroList, source.MacroList);
    QCOMPARE(read.BoxGap, 7);
    QVERIFY(qAbs(penPoints(read.GeneralPen) - 2.0) < 1e-9);
    QCOMPARE(read.logicNot, QStringLiteral("172"));
    QCOMPARE(read.ArrowHeadStyle, 1);
    QVERIFY(read.useStandardFontSize);
    QCOMPARE(read.LowerCase, 1);
    // Not in the stream: the reader keeps its own.
    QCOMPARE(read.equationMode, 4);
    QVERIFY(read.minimalParse);
}

void TestUvoEOptions::taggedVersions()
{
    {
        UvoEOptions o(0);
        QDataStream in(taggedRecord(6));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(o.read(in));
        QCOMPARE(o.BoxGap, 5);                  // older layouts do not carry it
        QVERIFY(o.useStandardFont && o.useStandardFontSize);
        QVERIFY(qAbs(penPoints(o.GeneralPen) - 1.5) < 1e-9); // 2 px to the nearest quarter point
        QCOMPARE(o.GeneralPen.color(), QColor(Qt::red));
        QCOMPARE(o.TabWidth, 40);
        QCOMPARE(o.VerticalSpacing, 1500);
        QVERIFY(o.Letters_C && !o.Letters_A);
        QCOMPARE(o.Font.family(), QStringLiteral("Courier"));
        QCOMPARE(o.Font.weight(), QFont::Bold);
        QCOMPARE(o.SqrtThickness2, 91);
        QCOMPARE(o.VectorArrowSize, 9);
        QCOMPARE(o.VectorColor, QColor(QStringLiteral("magenta")));
        QCOMPARE(o.UnitsList, QStringLiteral("kg,m"));
        QCOMPARE(o.MatrixHorizontalSpacing, 800);
        // A version 6 record has no logic texts, so the empty preset stays.
        QVERIFY(o.logicAnd.isEmpty());
    }
    {
        UvoEOptions o(0);
        QDataStream in(taggedRecord(5));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(o.read(in));
        QCOMPARE(o.BoxGap, 5);
        QVERIFY(!o.useStandardFont);
    }
    {
        UvoEOptions o(0);
        // A marker no preset contains. It shows that reading an older version leaves the member
        // alone and does not clear it.
        o.logicAnd = QStringLiteral("kept");
        QDataStream in(taggedRecord(7));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(o.read(in));
        QCOMPARE(o.BoxGap, 7);
        QCOMPARE(o.logicAnd, QStringLiteral("kept"));
        QVERIFY(qAbs(penPoints(o.GeneralPen) - 1.5) < 1e-9);
    }
    {
        UvoEOptions o(0);
        QDataStream in(taggedRecord(8));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(o.read(in));
        QCOMPARE(o.logicAnd, QStringLiteral("38"));
        QCOMPARE(o.logicNor, QStringLiteral("7"));
    }
    {
        // A version byte that is negative as a signed value is a newer version.
        UvoEOptions o(0);
        // 0x90 is -112 as a signed byte and 144 as an unsigned one. Compared as signed it would be
        // taken for a version below 5 and refused.
        QDataStream in(taggedRecord(0x90));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(o.read(in));
        QCOMPARE(o.logicOr, QStringLiteral("2"));
    }
}

void TestUvoEOptions::taggedFailures()
{
    {
        UvoEOptions o(0);
        QDataStream in(taggedRecord(4));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(!o.read(in));
        // Still the preset and not the 40 of the record: version 4 is refused before any field is
        // stored.
        QCOMPARE(o.TabWidth, 80);
    }
    {
        // A wrong closing tag fails, but the fields read before stay read.
        UvoEOptions o(0);
        QDataStream in(taggedRecord(8, {}, QStringLiteral("/Other/")));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(!o.read(in));
        QCOMPARE(o.TabWidth, 40);
    }
    {
        // A damaged dash count must not make the pen reader reserve gigabytes.
        TaggedFields f;
        // At eight bytes a dash this count would ask for about 17 GB.
        f.dashCount = 0x7FFFFFF0u;
        UvoEOptions o(0);
        QDataStream in(taggedRecord(8, f));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(!o.read(in));
        // The fields before the pen have been taken over, while the pen itself keeps its preset
        // width because its data was refused as a whole.
        QCOMPARE(o.TabWidth, 40);
        QVERIFY(qAbs(penPoints(o.GeneralPen) - 0.75) < 1e-9);
    }
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << QStringLiteral("UvoOptionGraph4") << qint8(8);
        UvoEOptions o(0);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(!o.read(in));
    }
    {
        // An older document is being read: the tagged reader reads nothing.
        documentGeneration = 4;
        UvoEOptions o(0);
        // A buffer of the test's own lets it see the read position. Position 0 means the stream
        // can still be handed to readLegacy, as the legacyRecord test does.
        QBuffer buffer;
        buffer.setData(taggedRecord(8));
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY(!o.read(in));
        QCOMPARE(buffer.pos(), 0);
        documentGeneration = 5;
    }
}

void TestUvoEOptions::truncatedOrCorruptStreams()
{
    const QByteArray full = taggedRecord(8);
    // The closing text comes last, so every shorter piece of the record must be refused, including
    // one that lacks just the final byte.
    for (int length = 0; length < full.size(); ++length) {
        UvoEOptions o(0);
        QDataStream in(full.left(length));
        in.setVersion(QDataStream::Qt_4_8);
        QVERIFY2(!o.read(in), qPrintable(QString::number(length)));
        // TabWidth is either untouched or fully read; a value built from part of its bytes would
        // be neither 80 nor 40.
        QVERIFY(o.TabWidth == 80 || o.TabWidth == 40);
    }
    // Flipped bytes: any result, but no crash and no endless read.
    quint32 seed = 12345;
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated. The
    // unsigned arithmetic wraps around by definition.
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = full;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after a short cycle, so they are shifted out
            // before the position is taken. The shift also keeps the value within 24 bits, so the
            // int cannot be negative.
            const int at = int((seed >> 8) % quint32(bytes.size()));
            seed = seed * 1103515245u + 12345u;
            bytes[at] = char(seed >> 16);
        }
        UvoEOptions o(0);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        o.read(in);
    }
}

void TestUvoEOptions::legacyRecord()
{
    documentGeneration = 4;
    // This key lies outside Group, so init does not clear it.
    QSettings().remove(QStringLiteral("UvoOldTextConvert"));
    UvoEOptions o(0);
    // The leading :: picks the helper function; inside the class the plain name means this test.
    QDataStream in(::legacyRecord(6));
    in.setVersion(QDataStream::Qt_4_8);
    // In generation 4 the tagged reader must decline without taking a byte, because the next line
    // reads the same stream from its start.
    QVERIFY(o.read(in) == false);
    QVERIFY(o.readLegacy(in));
    QCOMPARE(o.TabWidth, 40);
    QVERIFY(o.RaiseDecimal && !o.DetectColumnVectors);
    QVERIFY(o.Letters_Z && !o.Letters_Y);
    QCOMPARE(o.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(o.Font.weight(), QFont::Bold);
    QVERIFY(o.Font.italic());
    QCOMPARE(o.Font.pointSizeF(), 10.0);
    QCOMPARE(o.FontColor, QColor(10, 20, 30));
    QVERIFY(o.UsePhiVariant && o.UseUpsilonVariant && !o.UseSigmaVariant);
    QCOMPARE(o.PowerRaise, 0.5);
    QCOMPARE(o.VectorArrowSize, 8);
    QCOMPARE(o.GeneralPen.style(), Qt::DotLine);
    QCOMPARE(o.GeneralPen.color(), QColor(0, 0, 255));
    QVERIFY(qAbs(penPoints(o.GeneralPen) - 1.5) < 1e-9);
    QCOMPARE(o.UnitsFont, QStringLiteral("U"));
    QCOMPARE(o.QuoteColor, QColor(255, 0, 0));
    QCOMPARE(o.MacroList, QStringLiteral("p%q%"));
    QCOMPARE(o.MatrixHorizontalSpacing, 60);
    QCOMPARE(o.BoxGap, 5);
    QVERIFY(o.AlignEquals && o.useStandardFont);
    QCOMPARE(o.ArrowHeadStyle, 1);

    // Version 1 ends after the ninth group of fields.
    UvoEOptions one(0);
    // This record has none of the appended blocks, so ArrowHeadStyle and useStandardFont are off,
    // while version 6 above sets both.
    QDataStream in1(::legacyRecord(1));
    QVERIFY(one.readLegacy(in1));
    QCOMPARE(one.ArrowHeadStyle, 0);
    QVERIFY(!one.useStandardFont);
    QCOMPARE(one.PermCombStyle, 2);
}

void TestUvoEOptions::legacyFailures()
{
    documentGeneration = 4;
    const QByteArray full = ::legacyRecord(6);
    // Each shortened record must be refused, up to the one that lacks only the last byte of the
    // closing text.
    for (int length = 0; length < full.size(); ++length) {
        UvoEOptions o(0);
        QDataStream in(full.left(length));
        QVERIFY2(!o.readLegacy(in), qPrintable(QString::number(length)));
    }
    {
        QByteArray bytes = full;
        // Offset 12 follows the length byte and the 11 characters of the tag. Version 0 is refused
        // before any field is stored, so TabWidth keeps its preset 80.
        bytes[12] = 0; // version 0
        bytes[13] = 0;
        UvoEOptions o(0);
        QDataStream in(bytes);
        QVERIFY(!o.readLegacy(in));
        QCOMPARE(o.TabWidth, 80);
    }
    {
        // A text length far beyond the data is not believed.
        QByteArray bytes("\xFF\xFF\xFF\xF0\xFF\xFF\x7F", 7);
        UvoEOptions o(0);
        QDataStream in(bytes);
        QVERIFY(!o.readLegacy(in));
    }
    {
        // The counterpart of the generation check in taggedFailures: in generation 5 the untagged
        // reader declines a sound record and leaves the stream at its start.
        documentGeneration = 5;
        UvoEOptions o(0);
        QDataStream in(full);
        QVERIFY(!o.readLegacy(in));
        QCOMPARE(in.device()->pos(), 0);
    }
}

// The moc output has to be included after it because the class with Q_OBJECT is declared in this
// source and not in a header.
UVO_TEST_MAIN(TestUvoEOptions)
#include "tst_uvoeoptions.moc"
