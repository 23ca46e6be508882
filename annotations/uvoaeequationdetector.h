#pragma once
// Finds the words of a plain text that look like mathematics. Every word
// gets a score, the product of per-character factors over the word after
// function names, Greek letters, units and common English words have been
// reduced to characters with high or low factors: above 1 is mathematics,
// 1 (within 1e-8) is neutral and decided by the neighbours, below 1 text.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class UvoAEEquationDetector
{
public:
    // The character ranges (start, length) to underline, in text order;
    // each covers a mathematical word and the one separator after it.
    QList<QPair<int, int>> findEquationRanges(const QString &plainText);
    // Fills words and scores.
    void scoreWords(const QString &text);
    double wordScore(QString word) const;
    QString reduceKeywords(QString word) const;
    static double charFactor(QChar c);
    static QString lowerLhsRhs(QString word);

    // The equation shortcut names (the even entries of the shortcut list);
    // each is reduced to "x". Set by the owner before scoring.
    QStringList macroNames;

    QString text;
    QStringList words;
    QVector<double> scores;
};

// The shortcut names of the settings group "Default Equation Options"
// (the even, non-empty entries of its "MacroList"; the preset list when
// none is stored).
QStringList storedMacroNames();
