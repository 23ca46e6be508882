// Big operators: the integral (stacked from pieces), the summation and
// product signs with their limits, "lim" with its approach expression, and
// the framed ("box"), struck ("so") and barred ("@") expressions.
#include "equation/layoutparts.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Any name other than "product" yields the sum glyph, so callers test with isSumLike() first.
QString glyphOf(const QString &text)
{
    if (text == QLatin1String("product"))
        return QString(QChar(928));
    return QString(QChar(931));
}

bool isSumLike(const QString &text)
{
    return text == QLatin1String("sigma") || text == QLatin1String("sum")
        || text == QLatin1String("product");
}

QString integralGlyph()
{
    return QString(QChar(UvoESymbolPieces::Integral));
}

} // namespace

// Lays out the three lists and derives the token's box from theirs. For integrals and sums the
// child list is the lower limit, the second list the upper limit and the third the expression
// behind the sign. A box height includes its descent: height 30 with descent 8 reaches from 22
// above the baseline to 8 below it.
UvoEBox UvoELayoutParts::measureBigOperator(UvoEToken &token, QPainter *painter,
                                            const QFontMetrics &F, const UvoEOptions *options,
                                            UvoETokenFactory *factory,
                                            const QList<UvoERunStyle> *runStyles)
{
    UvoEBox b;
    const QString &t = token.text;
    const bool known = t == QLatin1String("int") || isSumLike(t) || t == QLatin1String("lim")
        || t == QLatin1String("box") || t == QLatin1String("so") || t == QLatin1String("@");
    // An unknown name returns an empty box before any list is laid out.
    if (!known)
        return b;
    UvoEBox c0 = token.childList.layout(painter, options, factory, runStyles);
    const UvoEBox c1 = token.secondList.layout(painter, options, factory, runStyles);
    const UvoEBox c2 = token.thirdList.layout(painter, options, factory, runStyles);
    // An empty lower list must not shift the baseline through a descent of its own.
    if (c0.height == 0)
        c0.descent = 0;

    if (t == QLatin1String("int")) {
        UvoEBox sign;
        // With any other style the sign keeps an empty box, and painting draws neither sign nor
        // limits.
        if (options->IntegralStyle == 0 || options->IntegralStyle == 1) {
            UvoEBox target;
            // Style 0 grows with its limits. At a line height of 20, limits of 15 and 15 give
            // max(40, 36) = 40, and limits of 25 and 25 give 60. Style 1 stays at two line
            // heights.
            target.height = options->IntegralStyle == 0
                ? int(qMax(2.0 * F.height(), 1.2 * (c0.height + c1.height)))
                : 2 * F.height();
            const UvoEBox S = UvoEDraw::stretchyBracketSize(painter, integralGlyph(), target,
                                                            options->Font);
            if (options->IntegralStyle == 0) {
                // Style 0 sets the limits beside the sign, so widths add up and only part of each
                // limit's height is added. Style 1 stacks them above and below, so the widest part
                // decides and the heights count in full.
                sign.width = S.width + qMax(c0.width, c1.width);
                sign.descent = int(0.3333 * S.height + 0.5 * c0.height);
                sign.height = int(S.height + 0.5 * c0.height + 0.2 * c1.height);
            } else {
                sign.width = qMax(S.width, qMax(c0.width, c1.width));
                sign.descent = int(0.3333 * S.height + c0.height);
                sign.height = S.height + c0.height + c1.height;
            }
        }
        // Kept without the expression behind it, because painting needs the sign's own width to
        // know where that expression starts.
        token.operatorBox = sign;
        b = sign;
        b.width += c2.width;
        b.height = qMax(b.height, c2.height);
    } else if (isSumLike(t)) {
        const UvoEBox g = textBox(F, glyphOf(t));
        b.width = qMax(g.width, qMax(c0.width, c1.width));
        // With a font descent of 4, a lower limit 12 high, an upper one 10 high and a glyph 24
        // high, the descent is 16 and the height 10 + 12 + 24 - 6 = 40.
        b.descent = F.descent() + c0.height;
        b.height = int(c1.height + c0.height + g.height - 1.5 * F.descent());
        token.operatorBox = b;
        b.width += c2.width;
        b.height = qMax(b.height, c2.height);
    } else if (t == QLatin1String("lim")) {
        const UvoEBox l = textBox(F, QStringLiteral("lim"));
        b.width = qMax(l.width, c0.width);
        // The approach expression is painted with its top on the baseline, so it overlaps the
        // font's descent, which is taken off the height once. An empty list adds nothing and must
        // not take anything off either.
        b.descent = F.descent() + c0.height - c0.descent;
        b.height = l.height;
        if (c0.height > 0)
            b.height += c0.height - F.descent();
    } else if (t == QLatin1String("box")) {
        const int g = options->BoxGap;
        // The digit gives a minimum size, so the frame stays visible around an empty or very low
        // expression.
        const UvoEBox two = textBox(F, QStringLiteral("2"));
        b.width = qMax(two.width, c0.width) + 2 * g;
        b.descent = int(0.5 * g + c0.descent);
        b.height = qMax(c0.height, two.height) + 2 * g;
    } else if (t == QLatin1String("so")) {
        const UvoEBox two = textBox(F, QStringLiteral("2"));
        b.width = qMax(two.width, c0.width);
        b.descent = c0.descent;
        b.height = qMax(c0.height, two.height);
    } else { // "@"
        const UvoEBox two = textBox(F, QStringLiteral("2"));
        b.width = int(0.25 * two.width + c0.width);
        // At m = 20 the box is 32 high with a descent of 12, which leaves 20 above the baseline.
        const int m = qMax(two.height, c0.height);
        b.descent = int(0.6 * m);
        b.height = int(1.6 * m);
    }
    return b;
}

// Relies on measureBigOperator() having run: the list boxes, the token's box and operatorBox are
// read and not computed again. x is the left edge and y the baseline.
void UvoELayoutParts::paintBigOperator(UvoEToken &token, QPainter *painter, int x, int y,
                                       UvoEOptions *options, UvoETokenFactory *factory,
                                       const QList<UvoERunStyle> *runStyles,
                                       UvoEStrikeState *strike)
{
    const QString &t = token.text;
    const QFontMetrics F = painter->fontMetrics();
    const UvoEBox c0 = token.childList.box;
    const UvoEBox c1 = token.secondList.box;
    const int d = token.box.descent;
    const int H = token.box.height;
    auto paintList = [&](UvoETokenList &list, int px, int py) {
        list.paint(painter, px, py, options, factory, runStyles, strike);
    };

    if (t == QLatin1String("int")) {
        const QFontMetrics B = baseMetrics(painter, options);
        const int hh = int(2 * B.height());
        // About a third of the sign hangs below the baseline: a base line height of 20 gives a
        // target of 40 with a descent of 13.
        const int q = int(0.33 * hh);
        UvoEBox target;
        target.height = hh;
        target.descent = q;
        const UvoEBox S = UvoEDraw::stretchyBracketSize(painter, integralGlyph(), target,
                                                        options->Font);
        QString glyph = integralGlyph();
        if (options->IntegralStyle == 1) {
            // Sign and limits are centred on the widest of the three: with M 30 and a part 20
            // wide, that part starts 5 further right. The glyph itself is drawn a quarter of its
            // width further left, in both styles.
            const int M = qMax(S.width, qMax(c0.width, c1.width));
            UvoEDraw::drawStretchyBracket(painter, int(x + int(0.5 * (M - S.width)) - 0.25 * S.width),
                                          y, glyph, target, options->Font, options->FontColor);
            // The lower limit ends at the bottom edge of the token's box, y + d, and the upper one
            // starts at its top edge, y + d - H.
            paintList(token.childList, x + int(0.5 * (M - c0.width)), y + d - c0.descent);
            paintList(token.secondList, x + int(0.5 * (M - c1.width)),
                      y + d - H - c1.descent + c1.height);
        } else if (options->IntegralStyle == 0) {
            UvoEDraw::drawStretchyBracket(painter, int(x - 0.25 * S.width), y, glyph, target,
                                          options->Font, options->FontColor);
            // The limits start at 0.7 and 0.95 of the sign's width, the upper one further right.
            paintList(token.childList, int(x + 0.7 * S.width), y + d - c0.descent);
            paintList(token.secondList, int(x + 0.95 * S.width), y + d - H - c1.descent + c1.height);
        }
        paintList(token.thirdList, x + token.operatorBox.width, y);
    } else if (isSumLike(t)) {
        const QString glyph = glyphOf(t);
        const UvoEBox g = textBox(F, glyph);
        const int M = qMax(qMax(c0.width, c1.width), g.width);
        // The glyph is lowered by the font descent, and the lower limit begins at that same depth,
        // which agrees with the measured descent.
        painter->drawText(QPoint(x + int(0.5 * (M - g.width)), y + F.descent()), glyph);
        paintList(token.childList, x + int(0.5 * (M - c0.width)),
                  y + F.descent() + c0.height - c0.descent);
        paintList(token.secondList, x + int(0.5 * (M - c1.width)),
                  int(y - g.height + 2.5 * F.descent()));
        paintList(token.thirdList, x + token.operatorBox.width, y);
    } else if (t == QLatin1String("lim")) {
        const UvoEBox l = textBox(F, QStringLiteral("lim"));
        const int M = qMax(l.width, c0.width);
        painter->drawText(QPoint(x + int(0.5 * (M - l.width)), y), QStringLiteral("lim"));
        paintList(token.childList, x + int(0.5 * (M - c0.width)), y + c0.height - c0.descent);
    } else if (t == QLatin1String("box") || t == QLatin1String("so")) {
        const UvoEBox two = textBox(F, QStringLiteral("2"));
        const int W = qMax(two.width, c0.width);
        const int Hc = qMax(two.height, c0.height);
        if (t == QLatin1String("box")) {
            const int g = options->BoxGap;
            paintList(token.childList, x + g, y);
            // Painting the inner list shares this painter and can leave another pen behind, so the
            // token's own style is applied again before the lines are drawn.
            token.applyStyle(painter, options, runStyles);
            // With a gap of 4 the frame runs 2 below the content and 6 above it, which together
            // make the two gaps added to the measured height.
            const int yb = int(y + c0.descent + 0.5 * g);
            const int yt = int(y + c0.descent - Hc - 1.5 * g);
            const int xr = x + W + 2 * g;
            painter->drawLine(x, yb, xr, yb);
            painter->drawLine(xr, yb, xr, yt);
            painter->drawLine(xr, yt, x, yt);
            painter->drawLine(x, yt, x, yb);
        } else {
            paintList(token.childList, x, y);
            token.applyStyle(painter, options, runStyles);
            // One stroke from the bottom right corner to the top left corner of the content.
            painter->drawLine(x + W, y + c0.descent, x, y + c0.descent - Hc);
        }
    } else if (t == QLatin1String("@")) {
        const UvoEBox two = textBox(F, QStringLiteral("2"));
        // Bar and content both stand on the bottom edge of the box. The bar is as tall as the
        // content but at least 1.6 times the digit's height, and a quarter of the digit's width
        // separates them.
        const int m = int(qMax(double(c0.height), 1.6 * two.height));
        painter->drawLine(x, y + d, x, y + d - m);
        paintList(token.childList, int(x + 0.25 * two.width), y + d - c0.descent);
    }
}
