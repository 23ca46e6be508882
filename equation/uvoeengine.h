#pragma once
// The equation engine: parses one equation typed in the keystroke syntax
// into a token tree, lays it out, paints it and writes it back as texts.
// A plain value-like object used on the GUI thread; copying it copies the
// tree into the copy's own factory.
#include <QList>
#include <QString>
#include <QStringList>

#include "equation/expressiontext.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoekeywords.h"
#include "equation/uvoetoken.h"

class QPainter;

class UvoEEngine
{
public:
    // Longer texts are kept as one unparsed run of text.
    static constexpr int MaximumParsedLength = 3000;

    UvoEEngine();
    UvoEEngine(const UvoEEngine &other);
    UvoEEngine &operator=(const UvoEEngine &other);
    ~UvoEEngine();

    // ---- line alignment block ----
    UvoEAlignPoint leadingPoint;
    UvoEAlignPoint relationPoint;
    int leadWidthPad = 0, leadGapPad = 0, leftPad = 0, beforePad = 0, afterPad = 0;

    bool tablesLoaded = false;
    bool opaqueBackground = false;
    UvoETokenList root;
    QString source;             // the text of the last parse (markers removed)
    UvoEBox cachedBox;
    int horizontalAlignment = 1;  // 1 left, 2 right, 4 centre
    int verticalAlignment = -1;   // -1 baseline, 32 top, 64 bottom, 128 centre
    UvoEKeywordTable macroTable, shorthandTable, arrowTable, keywordTable, wholeWordTable;
    UvoEOptions options;        // the options of the last parse
    bool layoutDirty = true;
    UvoETokenFactory factory;
    QList<UvoERunStyle> runStyles;

    // Parses the text with the options. False when nothing was done because
    // the text and everything in the options that affects the parse equal
    // those of the last parse (the tree is kept). The characters U+07AC and
    // U+07AD are removed from the text first.
    bool setEquationText(const QString &text, const UvoEOptions &options);
    // The same for an annotation equation made of styled runs; every token
    // also gets the index of the run its characters came from. False when
    // the text equals the last one (new run styles are then not taken).
    bool setStyledEquationText(const QString &text, const QStringList &runTexts,
                               const QList<UvoERunStyle> &runStyles, const UvoEOptions *options);

    // Fills the five keyword tables from the options: on the first parse,
    // when the options ask for a reload, and whenever the options differ
    // from those the tables were filled from.
    void loadKeywordTables(const UvoEOptions &options);

    // ---- recognition passes on the root list ----
    void recogniseQuotedText();
    void applyKeywordTable(const UvoEKeywordTable &table);
    void applyWholeWordTable(const UvoEKeywordTable &table);
    void recogniseNumbers();
    void splitCharacters(const QString &chars, int kind);

    // ---- grouping and structure passes on the root list ----
    void groupScripts();
    void expandShorthandPowers();
    void groupFunctionArguments();
    void groupInfixOperands();
    void markCapitalVectors();

    // ---- layout and painting ----
    UvoEBox size(QPainter *painter, const UvoEOptions *options);
    UvoEBox sizeUnchecked(QPainter *painter, const UvoEOptions *options);
    void paint(QPainter *painter, int x, int y, UvoEOptions *options);

    // ---- alignment of several lines ----
    void removeAlignmentMarks();
    void findAlignmentPoints();
    void insertAlignmentMark(int index, int width);

    // ---- expression texts ----
    QString toEvaluatorExpression(bool minusAsProduct);
    QString toExpression(bool omitTimes);

    // ---- export writers (equation/export) ----
    QString toMathML() const;
    QString toLatex() const;
    QString toStarMath() const;
    QString toOfficeMath(double scale) const;

private:
    void runPasses();
    void copyFrom(const UvoEEngine &other);

    bool m_parsed = false;            // a parse has happened
    UvoEOptions m_tableOptions;       // what the keyword tables were filled from
};

// The lines of an aligned group of equations and the largest left pad.
struct UvoEAlignLines
{
    QList<UvoEEngine *> lines;
    int largestLeftPad = 0;
};

// Aligns consecutive equation lines at their relations (in place).
void alignEquationLines(UvoEAlignLines &lines);
// The common columns and every line's five pads.
void computeAlignmentColumns(const QList<UvoEEngine *> &lines);
