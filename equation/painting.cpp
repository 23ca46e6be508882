// Painting of a laid-out equation: the engine places the equation by its
// alignment settings and optionally wipes its box; each list draws its
// tokens left to right and each token draws itself by kind.
#include "equation/layoutparts.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"
#include "equation/uvoeengine.h"
#include "equation/uvoetoken.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

using UvoELayoutParts::painterActive;
using UvoELayoutParts::replaceEmpty;
using UvoELayoutParts::textBox;

namespace {

// The run style's font has strike-out set; an index outside the run styles
// counts as unstyled.
bool struckRun(const UvoEToken *t, const QList<UvoERunStyle> *runStyles)
{
    return runStyles && t->runStyleIndex >= 0 && t->runStyleIndex < runStyles->size()
        && runStyles->at(t->runStyleIndex).font.strikeOut();
}

// Draws one slash from the top left to the bottom right of everything gathered in the strike, then
// returns the state to inactive so that the next struck token starts a new rectangle. It uses the
// pen the painter holds at the time of the call.
void drawStrike(QPainter *painter, UvoEStrikeState *strike)
{
    // The slash with its pen stays inside the struck boxes: the rectangle
    // reaches one pixel past them, and the pen spreads half its width.
    const double inset = painter->pen().widthF() / 2.0 + 0.5;
    // With a pen 1 wide the inset is 1, so a 20 by 10 rectangle at the origin gives a line from
    // (1, 1) to (18, 8). The extra 1.0 on the right and bottom keeps the line off the edge that
    // lies one pixel past the box.
    const QRectF r = strike->rect.adjusted(inset, inset, -inset - 1.0, -inset - 1.0);
    // A rectangle too small for the inset gets no slash, but the state below is still reset;
    // otherwise the next struck token would be joined to this one.
    if (r.width() > 0 && r.height() > 0)
        painter->drawLine(r.topLeft(), r.bottomRight());
    strike->rect = QRectF(-1, -1, 0, 0);
    strike->active = false;
}

} // namespace

// The point (x, y) is the anchor that the alignment settings refer to. Layout has to come first,
// because the offsets, the wiped box and the token positions are all read from its results. The
// wipe has to come before the tokens, or it would cover them.
void UvoEEngine::paint(QPainter *painter, int x, int y, UvoEOptions *options)
{
    if (!painter || !options)
        return;
    if (!painterActive(painter)) {
        // Nothing can be measured or drawn; an inactive painter keeps no modes.
        opaqueBackground = options->WipeBackground;
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBackgroundMode(options->WipeBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    const UvoEBox b = root.layout(painter, options, &factory, &runStyles);
    // The baseline ends up at y + dy, and a box's height includes its descent. For height 20 and
    // descent 5, case 32 gives 15, which puts the top edge at y; case 64 gives -5, which puts the
    // bottom edge at y; case 128 gives 5, so the box reaches from y - 10 to y + 10. Other values
    // leave the baseline on y.
    int dy = 0;
    switch (verticalAlignment) {
    case 32:
        dy = b.height - b.descent;
        break;
    case 64:
        dy = -b.descent;
        break;
    case 128:
        dy = int(0.5 * b.height - b.descent);
        break;
    default:
        break;
    }
    // Value 2 puts the right edge at x and value 4 the middle; other values leave the left edge
    // there. The cast cuts toward zero, so a width of 15 is centred with an offset of -7.
    int dx = 0;
    if (horizontalAlignment == 2)
        dx = -b.width;
    else if (horizontalAlignment == 4)
        dx = int(-0.5 * b.width);

    // The mode is noted and then switched off, because in opaque mode Qt also fills the background
    // behind each piece of text, which could cover parts of neighbouring tokens. The wipe is done
    // once, below.
    opaqueBackground = painter->backgroundMode() == Qt::OpaqueMode;
    painter->setBackgroundMode(Qt::TransparentMode);
    const QColor background = painter->background().color();
    // The box in b was copied before this call, so the offsets and the wiped rectangle keep the
    // measurements layout returned.
    root.raisePowersAfterGroups(options);

    if (opaqueBackground) {
        UvoPen pen(background);
        pen.setStyle(Qt::SolidLine);
        pen.setWidthPoints(0.25);
        painter->setPen(pen);
        painter->setBrush(QBrush(background, Qt::SolidPattern));
        // Exactly the equation's box, whatever the pen or antialiasing would add.
        painter->fillRect(QRect(x + dx, y + dy + b.descent - b.height, b.width, b.height),
                          background);
    }

    // One state is handed down through all nested lists, so a slash can span tokens of different
    // lists. A struck run that lasts to the end of the equation has no later token to close it,
    // hence the check after painting.
    UvoEStrikeState strike;
    root.paint(painter, x + dx, y + dy, options, &factory, &runStyles, &strike);
    if (strike.active)
        drawStrike(painter, &strike);
}

// Each token is drawn at the sum of the widths before it, with its own yOffset added to the common
// baseline. The same loop gathers neighbouring struck boxes into one rectangle, so that a run gets
// a single slash instead of one for each token.
void UvoETokenList::paint(QPainter *painter, int x, int y, UvoEOptions *options,
                          UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                          UvoEStrikeState *strike)
{
    if (!painterActive(painter) || !options)
        return;
    // Token painting comes back here for child lists, so the count is static: a local one would
    // start afresh at every level and never reach the limit.
    static int depth = 0; // GUI thread only
    const UvoEDepthGuard guard(depth);
    if (guard.tooDeep())
        return;
    int xo = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        UvoEToken *t = tokens.at(i);
        const int tx = x + xo;
        const int ty = y + t->box.yOffset;
        t->paint(painter, tx, ty, i == 0, options, factory, runStyles, strike);
        const UvoEBox b = t->box;
        if (strike) {
            const bool struck = struckRun(t, runStyles);
            // ty is the baseline, so the top lies height minus descent above it: baseline 100,
            // height 20 and descent 5 give a box from 85 to 105.
            const QRectF r(tx, ty - b.height + b.descent, b.width, b.height);
            // The token's child lists have already been painted with this same state, so a run may
            // have been started or ended inside the token before this test. A delimited token does
            // not start a run here, but it can extend one that is active.
            if (!strike->active) {
                if (t->kind != TK_DELIMITED && struck) {
                    strike->active = true;
                    strike->rect = r;
                }
            } else {
                if (struck)
                    strike->rect = strike->rect.united(r);
                else
                    drawStrike(painter, strike);
            }
        }
        // The step is the width from layout, not the extent of the ink, so spacing stays as it was
        // measured.
        xo += b.width;
    }
}

// Here x is the left edge and y the baseline. Drawing relies on the box and part offsets that
// layout stored in the token, so it must not run before layout. The returned box is the stored
// one, also when nothing is drawn because painter or options is null.
UvoEBox UvoEToken::paint(QPainter *painter, int x, int y, bool first, UvoEOptions *options,
                         UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles,
                         UvoEStrikeState *strike)
{
    if (!painter || !options)
        return box;
    applyStyle(painter, options, runStyles);
    // These metrics belong to the token's own font and stay valid after child lists have put other
    // fonts on the painter.
    const QFontMetrics F = painter->fontMetrics();
    const int d = box.descent;
    auto paintList = [&](UvoETokenList &list, int px, int py) {
        list.paint(painter, px, py, options, factory, runStyles, strike);
    };
    // Painting a child list leaves the style of its tokens on the painter. A case that draws its
    // own text or lines after a child list calls this first, or they would take the child's font
    // or pen.
    auto restyle = [&]() { applyStyle(painter, options, runStyles); };

    switch (showsItsText(kind) ? UvoELayoutParts::PlainText : kind) {
    case UvoELayoutParts::PlainText:
    case TK_TEXT:
        painter->drawText(QPoint(x + mainX, y), text);
        break;

    case TK_NUMBER: {
        // This changes the token's stored text: "3.14" becomes "3·14". A later paint finds no '.'
        // in it and leaves it alone.
        if (options->RaiseDecimal) {
            const int dot = text.indexOf(QLatin1Char('.'));
            if (dot >= 0)
                text[dot] = QChar(183);
        }
        // Style 1 draws an en dash in place of the hyphen; style 2 draws a raised hyphen. Other
        // styles draw the text as it stands.
        if (text.startsWith(QLatin1Char('-')) && options->NegativeNumberStyle == 1) {
            painter->drawText(QPoint(x, y), QString(QChar(8211)) + text.mid(1));
        } else if (text.startsWith(QLatin1Char('-')) && options->NegativeNumberStyle == 2) {
            // The hyphen moves up by its line height less the ascent: ascent 12 and height 15 lift
            // it by 3. The digits follow after the hyphen's width, on the normal baseline.
            const QSize minus = F.size(Qt::TextSingleLine, QStringLiteral("-"));
            painter->drawText(QPoint(x, y + F.ascent() - minus.height()), QStringLiteral("-"));
            painter->drawText(QPoint(x + minus.width(), y), text.mid(1));
        } else {
            painter->drawText(QPoint(x, y), text);
        }
        break;
    }

    case TK_POWER:
    case TK_SUBSCRIPT:
        // Painter coordinates grow downward, so a positive raise moves the contents up.
        paintList(childList, x + mainX, y - box.raise);
        break;

    case TK_INVFUNCTION:
        painter->drawText(QPoint(x, y), text.left(3));
        paintList(childList, x + firstAt.x(), y + firstAt.y());
        break;

    case TK_SQRT: {
        const UvoEBox radicand = replaceEmpty(childList.box, F);
        // The radical is given the bottom of the token's box, y + d, instead of the baseline. It
        // returns how far to the right the radicand starts.
        const int s = UvoEDraw::drawRadical(painter, x, y + d, radicand.width, radicand.height,
                                            options);
        paintList(childList, x + s, y);
        break;
    }

    case TK_ROOT: {
        const UvoEBox c0 = childList.box;
        paintList(secondList, x + partX, y - partRise);
        restyle();
        const int s = UvoEDraw::drawRadical(painter, x + mainX, y + d, c0.width, c0.height, options);
        paintList(childList, x + mainX + s, y);
        break;
    }

    case TK_BIGOP:
        UvoELayoutParts::paintBigOperator(*this, painter, x, y, options, factory, runStyles,
                                          strike);
        break;

    case TK_RELATION:
    case TK_PLUS:
    case TK_TIMES:
    case TK_EQUALS:
    case TK_GREATER:
    case TK_LESS:
        drawOperatorGlyph(painter, x, y, first, options);
        break;

    case TK_MINUS:
        drawMinusGlyph(painter, x, y, options);
        break;

    case TK_MODIFIER: {
        const UvoEBox base = replaceEmpty(childList.box, F);
        UvoEDraw::drawDecoration(painter, x, y, text, base, options, hasDescender(text));
        paintList(childList, x, y);
        break;
    }

    case TK_BOLDVECTOR: {
        // Layout placed the letter (mainX) and its mark (partX, partRise wide).
        UvoEBox base = replaceEmpty(textBox(F, text), F);
        base.width = partRise;
        base.descent = 0;
        // An arrow stands over the letter's own ink (its dot or ascender).
        if (options->DisplayVect == 3 && !text.isEmpty())
            base.height = qMax(1, -F.tightBoundingRect(text).top());
        UvoEDraw::drawDecoration(painter, x + partX, y, QStringLiteral("LC"), base, options,
                                 hasDescender(text));
        painter->drawText(QPoint(x + mainX, y), text);
        break;
    }

    case TK_VECTOR: {
        UvoEBox base = replaceEmpty(textBox(F, text), F);
        base.descent = 0;
        UvoEDraw::drawDecoration(painter, x, y, QStringLiteral("AB"), base, options, false);
        painter->drawText(QPoint(x, y), text);
        break;
    }

    case TK_ARROWRIGHT:
    case TK_ARROWLEFT:
    case TK_ARROWBOTH:
    case TK_ARC: {
        UvoEBox base = replaceEmpty(childList.box, F);
        base.width = partRise; // layout placed the mark at partX and the contents at mainX
        const QString mark = UvoEDraw::markOfKind(kind);
        UvoEDraw::drawDecoration(painter, x + partX, y, mark, base, options, false);
        paintList(childList, x + mainX, y);
        break;
    }

    case TK_DELIMITED:
        UvoELayoutParts::paintDelimited(*this, painter, x, y, options, factory, runStyles, strike);
        break;

    case TK_MATRIXBLOCK:
        UvoELayoutParts::paintMatrixBlock(*this, painter, x, y, options, factory, runStyles,
                                          strike);
        break;

    case TK_FRACTION:
    case TK_MATRIX:
        // Layout placed the parts and the bar.
        paintList(childList, x + firstAt.x(), y + firstAt.y());
        paintList(secondList, x + secondAt.x(), y + secondAt.y());
        // The bar is stored relative to the token's origin and has to be moved to (x, y). A null
        // line means there is no bar to draw.
        if (!rule.isNull()) {
            restyle();
            painter->drawLine(rule.translated(x, y));
        }
        break;

    case TK_SMALLFRACTION:
        // Layout placed the parts and the bar.
        paintList(childList, x + firstAt.x(), y + firstAt.y());
        paintList(secondList, x + secondAt.x(), y + secondAt.y());
        restyle();
        painter->drawLine(rule.translated(x, y));
        break;

    case TK_DEGREE:
        painter->drawText(QPoint(x, y - F.descent()), text);
        break;

    case TK_LONGDIV:
        paintList(secondList, x + secondAt.x(), y + secondAt.y());
        restyle();
        UvoEDraw::drawDivisionBracket(painter, x + mainX, y, childList.box, F.height());
        paintList(childList, x + firstAt.x(), y + firstAt.y());
        break;

    case TK_PERMUTATION:
    case TK_COMBINATION: {
        // Layout placed the letter at mainX and both parts; the fourth
        // style shows the lower part alone.
        const bool lettered = options->PermCombStyle >= 0 && options->PermCombStyle <= 2;
        if (lettered)
            paintList(secondList, x + secondAt.x(), y + secondAt.y());
        paintList(childList, x + firstAt.x(), y + firstAt.y());
        if (lettered) {
            restyle();
            painter->drawText(QPoint(x + mainX, y),
                              kind == TK_PERMUTATION ? QStringLiteral("P") : QStringLiteral("C"));
        }
        break;
    }

    default:
        // TK_EMPTY, TK_DIVIDE, TK_HARDSPACE, TK_TAB, TK_BAR, TK_ALIGN,
        // TK_CONFUSED: nothing to draw.
        break;
    }

    paintedRect = QRect(QPoint(x, y), QPoint(x + box.width - 1, y + box.height - 1));
    return box;
}
