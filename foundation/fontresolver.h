#pragma once
#include <QChar>
#include <QString>

class QFont;

// Maps the font families that equations and records ask for (Windows
// families such as "Times New Roman", "Arial", "Cambria", "Cambria Math" and
// "Symbol") to families installed on this system. Callers keep the requested
// family in their own QFont (rules such as "the family begins with Cambria"
// test that name) and ask for the installed font only when they hand it to a
// painter or to QFontMetrics.
//
// Glyphs addressed by "Symbol" font codes (the stacked bracket and integral
// pieces) are drawn as their Unicode equivalents through symbolChar().
class UvoFontResolver
{
public:
    // The installed family that stands in for the requested one; the
    // requested family itself when no mapping is known or it is installed.
    static QString installedFamily(const QString &requested);

    // A copy of the font with its family replaced by the installed one.
    // Serif families ("Times New Roman", "Cambria", "Symbol") name the math
    // face after it, so that every glyph they lack (relations, arrows,
    // Greek) comes from that one Times-like face.
    static QFont installedFont(const QFont &requested);

    // True for the family "Symbol" (any case), whose codes need symbolChar().
    static bool isSymbolFamily(const QString &family);

    // The family in which the Symbol pieces are drawn; it has every piece.
    static QString pieceFamily();

    // The Unicode character of a Symbol font code: the bracket pieces
    // 230-239 and 246-254 and the integral 242-245 become U+239B-U+23AD,
    // U+222B, U+2320, U+23AE and U+2321; codes below 128 are themselves;
    // any other code is returned unchanged.
    static QChar symbolChar(int code);

    // Every character of the text passed through symbolChar().
    static QString symbolText(const QString &text);

    // Registers the mappings as Qt font substitutions as well, so that a
    // QFont that still names a requested family is matched to the installed
    // one. Safe to call more than once; needs a QGuiApplication.
    static void installSubstitutions();
};
