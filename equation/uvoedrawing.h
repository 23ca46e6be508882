#pragma once
// Size and drawing helpers shared by the layout and painting of equation
// tokens: radical signs, the long-division bracket, accents and vector marks,
// and the brackets and integral signs stacked from pieces.
//
// All sizes are device pixels of the painter's device. Functions that read
// "the painter's current font" measure with the font the caller has put on
// the painter (a token's style, see UvoEToken::applyStyle).
#include "equation/uvoetoken.h"

#include <optional>

class QColor;
class QFont;
class QFontMetrics;
class QPainter;
class QString;
class UvoEOptions;

namespace UvoEDraw {

// Smallest point size the stacked-piece fitting shrinks a font to.
inline constexpr double MinimumPointSize = 1.0;
// Gap in pixels between a fraction's bar and its denominator (the numerator
// keeps twice that above the denominator); layout and painting share it.
inline constexpr int FractionBarGap = 2;

// ---- radicals ----
// Size of a radical sign around a radicand of width w and height h: the
// sign's slope (0.46799365 h) with a side bearing before its tip and air
// before the radicand; the height holds the overbar's clearance (from the
// options' SqrtGap), its pen and a pixel more, so nested roots keep their
// bars apart.
UvoEBox radicalSize(QPainter *painter, int w, int h, const UvoEOptions *options);
// Draws the sign whose bottom is at `bottom`, the bar's lower edge the
// clearance above the radicand's box; returns where the radicand starts.
int drawRadical(QPainter *painter, int x, int bottom, int w, int h, const UvoEOptions *options);
// The room between the sign's rising stroke and the radicand (part of the
// sign's width that drawRadical returns with the options).
int radicalGapAfter(QPainter *painter);
// The room before the sign's tip, like a glyph's side bearing.
int radicalLead(QPainter *painter);
// How far the bar's centre stands above the radicand's box.
double radicalBarOffset(QPainter *painter, const UvoEOptions *options);
// Where a root's index sits: its right edge in the crook of the sign
// (measured from the sign's left end) and its baseline above the sign's
// bottom, for a radicand of height h.
int radicalIndexRight(int h);
int radicalIndexRise(int h);

// ---- long division ----
UvoEBox divisionBracketSize(QPainter *painter, const UvoEBox &dividend, int fallbackHeight);
// Draws the bracket with its left edge at `left` on the baseline y; returns
// the room it takes before the dividend.
int drawDivisionBracket(QPainter *painter, int left, int y, const UvoEBox &dividend,
                        int fallbackHeight);
// That room: a third of the dividend's height (or of the fallback).
int divisionBracketRoom(const UvoEBox &dividend, int fallbackHeight);

// ---- accents, vector marks, arrows and arcs over a box ----
// The mark drawn by an arrow or arc token: "IVRIGHT", "IVLEFT", "IVBOTH"
// or "arc".
QString markOfKind(int kind);
// Width and height of the box widened and heightened for the mark (the
// descent is left to the caller).
UvoEBox decorationSize(QPainter *painter, const QString &mark, const UvoEBox &box,
                       const UvoEOptions *options, bool flag);
void drawDecoration(QPainter *painter, int x, int y, const QString &mark, const UvoEBox &box,
                    const UvoEOptions *options, bool flag);

// ---- brackets and the integral stacked from pieces ----
// The pieces of a bracket text (Symbol-font codes) and the least number of
// pieces in a stack; false for a text that has no pieces.
struct BracketPieces
{
    int bottom = 0, middle = 0, extension = 0, top = 0;
    int least = 2;
};
bool bracketPieces(const QString &bracket, BracketPieces *pieces);

// Room on each side of a bracket set as one character, so that brackets
// and the letters beside them keep apart.
int plainBracketPad(const QFontMetrics &f);
int plainBracketPad(QPainter *painter, const QFont &font);
// Size of the bracket around a box of height H and descent D in the font;
// leaves the painter's font changed when the bracket is stretched.
UvoEBox stretchyBracketSize(QPainter *painter, const QString &bracket, const UvoEBox &enclosed,
                            const QFont &font);
// Where the ink of the bracket around the box ends, from the left edge of
// its slot: as drawStretchyBracket draws it, or, when that declines, as
// the caller draws the character one pad into the slot in textFont.
// Nothing for a bracket that draws no ink.
std::optional<double> bracketInkRight(QPainter *painter, const QString &bracket,
                                      const UvoEBox &enclosed, const QFont &font,
                                      const QFont &textFont);
// Draws the bracket stacked from pieces at the baseline point (x, y);
// false when the plain character is tall enough (the caller draws it as
// text; "|[" and "]|" are then rewritten to "|").
bool drawStretchyBracket(QPainter *painter, int x, int y, QString &bracket,
                         const UvoEBox &enclosed, const QFont &font, const QColor &color);
// Resizes the painter's font in quarter points until its ascent meets the
// target; never below MinimumPointSize.
void fitFontAscent(QPainter *painter, int target);

} // namespace UvoEDraw
