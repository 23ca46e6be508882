#pragma once
// The equation options record: everything that steers how the equation
// engine recognises, styles and lays out an equation. A record is built from
// one of seven presets (the equation modes 0 to 6): mode 0 for annotation
// equations, wizard previews and axis notation text, mode 4 for plain
// numbers in tables and on axes, mode 5 for graphed functions and every
// conversion of a function's text into evaluator text. It is a plain value:
// copy it freely.
#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "foundation/uvopen.h"

class QDataStream;

class UvoEOptions final
{
public:
    UvoEOptions();
    explicit UvoEOptions(int mode);
    UvoEOptions(const UvoEOptions &) = default;
    UvoEOptions &operator=(const UvoEOptions &) = default;
    ~UvoEOptions() = default;

    // Loads the preset of an equation mode (0..6). A mode outside that range
    // gets only the values that every mode shares.
    void setDefaults(int mode);

    // True when Font, VerticalSpacing, DetectColumnVectors and AlignEquals are
    // equal; nothing else takes part. Callers that must know whether a parse
    // would differ use sameParseAs() instead.
    bool operator==(const UvoEOptions &other) const;
    bool operator!=(const UvoEOptions &other) const { return !(*this == other); }

    // True when every member that the parse, the keyword tables or the
    // expression texts read is equal (all switches and keyword lists, the
    // separators, the vector settings, the logic codes, the mode), and the
    // members of operator== too. Two records for which this holds give the
    // same token tree for any text.
    bool sameParseAs(const UvoEOptions &other) const;

    // MacroList split at every "%" (empty parts kept).
    QStringList macroList() const;
    // The seven logic keywords "_and", "_or", "_imp", "_not", "_qed", "_iff",
    // "_nor", each followed by its character code, as one "," list.
    QString logicKeywords() const;

    // Per lower-case letter ('a'..'z', either case accepted): its Letters_X
    // flag; false for anything else.
    bool letterFlag(QChar letter) const;
    void setLetterFlag(QChar letter, bool on);

    // Settings: the group "Default Equation Options" of the default QSettings.
    // Numbers are clamped to their ranges when read.
    void readSettings(const QString &group);
    void writeSettings(const QString &group) const;

    // Stream forms (version 12 streams, set by whoever opens them). read()
    // takes the tagged record and reads only while the document being read
    // has the current layout (documentGeneration 5, or no document read yet);
    // readLegacy() takes the older untagged one and reads only while an older
    // document (generation 3 or 4) is being read. Each
    // returns true when the record's closing tag matched. A stream that ends
    // early or holds a wrong tag or version gives false; members read before
    // the failure keep their new values.
    virtual bool read(QDataStream &stream);
    virtual bool readLegacy(QDataStream &stream);
    // Writes the tagged record in its newest layout (version 8).
    void write(QDataStream &stream) const;

    static constexpr int StreamVersion = 8;

    // ---- members, in stream and settings order of the record ----
    QChar decimalPoint;
    QChar listSeparator;                 // ',' with a '.' decimal point, else ';'
    int LowerCase = 0;                   // 0 ignore, 1 best guess, 2 Letters_A..Z
    int DisplayVect = 0;                 // 0 bold, 1 line below, 2 tilde below, 3 arrow
    int DoubleCaps = 0;                  // 0 as typed, 1 vector, 2 segment, 3 line
    int TabWidth = 80;                   // pixels
    int VerticalSpacing = 1000;
    bool RaiseDecimal = false;
    bool DetectColumnVectors = false;    // separators build columns and matrices
    bool FunctionsItalic = false, FunctionsBold = false;
    bool VariablesItalic = true, VariablesBold = false;
    bool GreekItalic = false, GreekBold = false;
    bool Letters_A = false, Letters_B = false, Letters_C = false, Letters_D = false,
         Letters_E = false, Letters_F = false, Letters_G = false, Letters_H = false,
         Letters_I = false, Letters_J = false, Letters_K = false, Letters_L = false,
         Letters_M = false, Letters_N = false, Letters_O = false, Letters_P = false,
         Letters_Q = false, Letters_R = false, Letters_S = false, Letters_T = false,
         Letters_U = false, Letters_V = false, Letters_W = false, Letters_X = false,
         Letters_Y = false, Letters_Z = false;
    QFont Font;
    QColor FontColor;
    bool UsePhiVariant = false, UseSigmaVariant = false, UseThetaVariant = false,
         UseUpsilonVariant = false, UsePiVariant = false;
    double PowerRaise = 0.6;
    int FractionGap = 0;                 // pixels; painting a fraction stores 2
    int SqrtGap = 6;
    int BoxGap = 5;
    int SqrtThickness1 = 30, SqrtThickness2 = 90;
    int MultiplyStyle = 0;               // 0 cross, 1 middle dot, other "*"
    int FracLevelMax = 4;
    int PowerLevelMax = 2;
    double FracLevelRatio = 0.3, PowerLevelRatio = 0.3;
    int VectorArrowSize = 5;
    UvoPen GeneralPen;                   // fraction bars, radicals, accents, frames
    int IntegralStyle = 0;
    int PermCombStyle = 2;
    // Power shorthands ("xx" for x squared, powerList) are applied.
    bool RuzIzezovoruZirir = false;
    bool UseIndicatedVectors = false;
    bool UseAutomaticVectors = false;
    bool UseOneFont = false;
    bool UnitsBold = true, UnitsItalic = true;
    bool QuoteBold = false, QuoteItalic = true;
    bool redTicks = false;
    QString UnitsFont, QuoteFont, FunctionFont, VectorFont;
    QColor GreekColor, VariableColor, FunctionColor, UnitColor, QuoteColor, VectorColor;
    QString UnitsList;                   // "," words shown as units
    QString MacroList;                   // shortcut%replacement% pairs
    bool ShrinkNonAlgebraicFractions = false; // mixed numerals are formatted
    bool ExpandSubtract = true;
    int NegativeNumberStyle = 0;         // 0 "-", 1 en dash, 2 raised minus
    int MatrixVerticalSpacing = 500;     // hundredths of a millimetre
    int MatrixHorizontalSpacing = 500;
    int MatrixAlign = 1;                 // 1 centre, 2 right, other left
    bool UseWordFont = false;
    bool useStandardFont = false;
    bool useStandardFontSize = false;
    bool UseWingdings = false;           // whole-word keys: (1), (2), check marks
    bool WipeBackground = false;
    int VerticalAlignStyle = 0;
    bool AlignEquals = false;
    int ArrowHeadStyle = 0;              // 0 triangle, 1 lines

    // Recognition switches (no settings key). What each gates in the parse:
    bool minimalParse = false;       // plain text: only the Greek list is loaded,
                                     // every pass that needs more is skipped
    bool secondRawTextPass = false;  // the shortcut (MacroList) keyword pass
    bool operatorSpacing = false;    // relations, "+", "=", ">", "<" padded in layout
    bool scientificNotation = false; // "2E-3" becomes 2*10^(-3)
    bool backslashCommands = false;  // "\" and "§" split into subscript tokens
    bool evaluatorCommands = false;  // the subscript pass runs also without
                                     // backslashCommands, and the plain expression
                                     // text drops every backslash
    bool absoluteValueBars = false;  // bars build absolute-value groups
    bool firstRawTextPass = false;   // runs in double quotes become literal text
    bool plusMinusShorthand = false; // "+-" becomes "±"
    bool backtickSymbol = false;     // "`" becomes a degree token
    bool tabMarks = false;           // "»" (U+00BB) becomes a tab token
    bool divKeyword = false;         // "div" is the long-division keyword
    bool arcKeyword = false;         // "arc" is a prefix keyword
    bool permutationNotation = false; // "P" and "C" between numbers: nPr, nCr
    bool reloadKeywordTables = false; // tables reloaded at every parse
    bool groupedBars = false;        // binomials: a group followed by a two-row column

    // Logic symbol codes (decimal character codes as text).
    QString logicAnd, logicOr, logicImplies, logicIff, logicNot, logicNor, logicQed;

    // Keyword lists. Pair lists alternate a key and its character code.
    QString relationList;        // pairs
    QString symbolList;          // pairs
    QString degreeList;          // pairs
    QString circledDigitList;    // pairs, whole words
    QString checkMarkList;       // pairs, whole words
    QString numberSetList;       // pairs
    QString scriptLetterList;    // pairs
    QString greekList;           // pairs
    QString functionList;
    QString inverseFunctionList;
    QString powerList;           // pairs: power shorthands
    QString bigOperatorList;
    QString modifierList;

    int equationMode = 0;        // the mode given to setDefaults
    bool ThickVinculum = true;

    // Further switches the engine reads (no settings key, not streamed).
    bool matrixDetection = false;  // adjacent columns join into matrix blocks
    bool letterODegree = false;    // the letter "o" becomes a degree token
    bool mixedWholePart = false;   // a mixed number's whole part is its own token
                                   // (otherwise its fraction shrinks)
};
