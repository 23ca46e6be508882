#pragma once
// Measuring and painting of the token kinds that have a file of their own:
// big operators, delimited groups and matrix blocks. Called from the
// measuring and painting dispatch of UvoEToken.
#include "equation/uvoetoken.h"

class QFontMetrics;
class QRectF;
class QPainter;
class UvoEOptions;

namespace UvoELayoutParts {

// The case under which measuring and drawing handle every kind that shows
// its own text (UvoEToken::showsItsText); no token has this kind.
inline constexpr int PlainText = -1;

// Metrics of the options' base font on the painter's device ("Cambria Math"
// measured as "Cambria").
QFontMetrics baseMetrics(QPainter *painter, const UvoEOptions *options);

// The math axis of the painter's current font: the height of the centre
// of "=" above the baseline, in pixels of the painter's device. Fraction
// bars and the centres of arrays stand on it.
double axisHeight(QPainter *painter);
// The painter's current font size in pixels of its device (one em).
double emPixels(QPainter *painter);
// The ink of a text in the painter's current font, from its origin, in
// pixels of the painter's device.
QRectF textInk(QPainter *painter, const QString &text);
// Room a fraction keeps on each side of its bar, and the clearance between
// the bar's edge and each part's box, in proportion to the font.
int fractionSidePad(QPainter *painter);
int fractionClearance(QPainter *painter);
// A sign starts its list or follows an operator, a relation, an opening
// bracket or a separator: it is unary.
bool startsOperand(const UvoEToken *previous);

// The painter exists and paints on an active engine: only then can anything
// be measured on its device or drawn.
bool painterActive(QPainter *painter);

// Width and height of the text set on one line in the metrics' font.
UvoEBox textBox(const QFontMetrics &m, const QString &text);

// A box of width 0 stands for an empty argument: it is given an average
// character's width and a line's height.
UvoEBox replaceEmpty(UvoEBox box, const QFontMetrics &m);

// F is the metrics of the token's own style, taken before its lists are
// laid out.
UvoEBox measureBigOperator(UvoEToken &token, QPainter *painter, const QFontMetrics &F,
                           const UvoEOptions *options, UvoETokenFactory *factory,
                           const QList<UvoERunStyle> *runStyles);
void paintBigOperator(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                      UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                      UvoEStrikeState *strike);

UvoEBox measureDelimited(UvoEToken &token, QPainter *painter, const UvoEOptions *options,
                         UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
void paintDelimited(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                    UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                    UvoEStrikeState *strike);

UvoEBox measureMatrixBlock(UvoEToken &token, QPainter *painter, int x, const UvoEOptions *options,
                           UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles);
void paintMatrixBlock(UvoEToken &token, QPainter *painter, int x, int y, UvoEOptions *options,
                      UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                      UvoEStrikeState *strike);

} // namespace UvoELayoutParts
