// Radical signs, the long-division bracket and the marks drawn over or under
// a box (accents, vector marks, arrows and arcs).
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace UvoEDraw {

namespace {

// Horizontal run of the rising stroke per unit of height. Measuring and drawing share it, so the
// reserved width matches where the bar starts: a height of 100 takes 46 pixels after truncation.
constexpr double kRadicalSlope = 0.46799365;

QFontMetrics currentMetrics(QPainter *painter)
{
    return painter->fontMetrics();
}

// A triangular arrow head with its tip at (tipX, y), its back at backX.
void drawHead(QPainter *painter, double tipX, double y, double backX, int halfHeight, int style)
{
    // The head points away from backX, so a back left of the tip gives a right-pointing head and
    // the reverse a left-pointing one. Style 0 is a closed shape filled with the painter's current
    // brush, style 1 is two open strokes, and other values draw nothing.
    const QPointF tip(tipX, y);
    const QPointF a(backX, y + halfHeight);
    const QPointF b(backX, y - halfHeight);
    if (style == 0) {
        const QPointF pts[3] = {tip, a, b};
        painter->drawPolygon(pts, 3, Qt::OddEvenFill);
    } else if (style == 1) {
        painter->drawLine(a, tip);
        painter->drawLine(b, tip);
    }
}

} // namespace

namespace {

// Width (int)(0.46799365 h + w) and height h + descent of the current font.
UvoEBox plainRadicalSize(QPainter *painter, int w, int h)
{
    UvoEBox b;
    if (!painter)
        return b;
    const QFontMetrics F = currentMetrics(painter);
    // With w whole and h not negative, truncating the sum equals truncating the slope's share
    // alone, which is what drawRadical returns; the two must round alike or the radicand would
    // drift from its box.
    b.width = int(kRadicalSlope * h + w);
    b.height = h + F.descent();
    return b;
}

} // namespace

namespace {

double penWidth(QPainter *painter)
{
    // Qt draws a pen of width 0 as a one-pixel cosmetic line, so it counts as 1 here.
    const double w = painter->pen().widthF();
    return w > 0.0 ? w : 1.0;
}

// The clearance between the radicand's box and the bar's lower edge.
double radicalGap(QPainter *painter, const UvoEOptions *options)
{
    // The setting is a percentage of the font height, held to 0..10, with 6 when there are no
    // options. At a height of 20, 6 gives 1.2 pixels; the result never falls below one pixel.
    const int sqrtGap = options ? qBound(0, options->SqrtGap, 10) : 6;
    return qMax(1.0, sqrtGap * currentMetrics(painter).height() / 100.0);
}

} // namespace

double radicalBarOffset(QPainter *painter, const UvoEOptions *options)
{
    if (!painter)
        return 0.0;
    // Measured up from the radicand's top to the bar's centre line. The pen straddles that line,
    // so half its width is added to keep the lower edge at the gap.
    return radicalGap(painter, options) + penWidth(painter) / 2.0;
}

int radicalGapAfter(QPainter *painter)
{
    if (!painter)
        return 0;
    return qMax(1, int(std::lround(0.08 * currentMetrics(painter).height())));
}

int radicalLead(QPainter *painter)
{
    if (!painter)
        return 0;
    return qMax(1, int(std::lround(0.06 * currentMetrics(painter).height())));
}

UvoEBox radicalSize(QPainter *painter, int w, int h, const UvoEOptions *options)
{
    // For a null painter this is already the default box, and the check below returns it before
    // any metrics are read.
    UvoEBox b = plainRadicalSize(painter, w, h);
    if (!painter)
        return b;
    // The radicand keeps clear of the sign's rising stroke.
    b.width += radicalLead(painter) + radicalGapAfter(painter);
    // The bar, its pen and one pixel of air above it.
    const int above = int(std::ceil(radicalGap(painter, options) + penWidth(painter) + 1.0));
    // Replaces the plain height. With descent 4, gap 1.2 and pen 1, the room above is ceil(3.2) =
    // 4, so the box is h + 4.
    b.height = h + qMax(currentMetrics(painter).descent(), above);
    return b;
}

int drawRadical(QPainter *painter, int x, int bottom, int w, int H, const UvoEOptions *options)
{
    if (!painter)
        return 0;
    const QFontMetrics F = currentMetrics(painter);
    // The sign's tip keeps the room of a glyph's side bearing.
    const int lead = radicalLead(painter);
    x += lead;
    // Integer division comes first: a descent of 5 lifts the hook by 2, not 2.5. Only the hook is
    // lifted; the bar's height is set separately from the radicand's top.
    const double m = F.descent() / 2;
    const double Y = bottom;
    // The outline of the hook and its thick falling stroke, scaled by H. The fourth point is also
    // where the thin rising stroke begins, so the order of the points matters.
    const QPointF pts[5] = {
        QPointF(x, Y - 0.25 * H - m),
        QPointF(x + 0.04166667 * H, Y - 0.29166667 * H - m),
        QPointF(x + 0.29166667 * H, Y - 0.04166667 * H - m),
        QPointF(x + 0.304158019 * H, Y - 0.112508647 * H - m),
        QPointF(x + 0.08333333 * H, Y - 0.33333333 * H - m),
    };
    painter->drawPolygon(pts, 5, Qt::OddEvenFill);
    // The radicand's box ends at bottom - H; the bar's lower edge stands
    // the clearance above it.
    const double T = Y - H - radicalBarOffset(painter, options);
    const QPointF top(x + kRadicalSlope * H, T);
    const int gap = radicalGapAfter(painter);
    painter->drawLine(pts[3], top);
    painter->drawLine(top, QPointF(top.x() + w + gap, T));
    // The distance from the caller's x to the radicand's left edge. It includes lead because x was
    // moved above; adding w gives the width radicalSize reserves for the same height.
    return lead + int(kRadicalSlope * H) + gap;
}

int radicalIndexRight(int h)
{
    return int(0.3 * h);
}

int radicalIndexRise(int h)
{
    return int(0.42 * h);
}

UvoEBox divisionBracketSize(QPainter *painter, const UvoEBox &dividend, int fallbackHeight)
{
    UvoEBox b;
    if (!painter)
        return b;
    const QFontMetrics F = currentMetrics(painter);
    // An empty dividend has no height, so the fallback sizes the bracket. The same choice is made
    // in drawing and in divisionBracketRoom, and all three must agree.
    const int h = dividend.height != 0 ? dividend.height : fallbackHeight;
    b.width = int(0.5 * h + dividend.width);
    b.height = h + F.descent();
    return b;
}

int drawDivisionBracket(QPainter *painter, int left, int y, const UvoEBox &dividend,
                        int fallbackHeight)
{
    if (!painter)
        return 0;
    const int g = dividend.height != 0 ? dividend.height : fallbackHeight;
    // The ellipse is centred on left, so its right half starts at the bar's end and bulges a
    // quarter of g to the right. For left 100 and g 40 it spans 90 to 109, as QRect corners are
    // inclusive.
    const int x1 = int(left - 0.25 * g);
    const int top = y + dividend.descent - g;
    const int right = x1 - int(-0.5 * g) - 1;
    const int bottom = y + dividend.descent - 1;
    const QRect r(QPoint(x1, top), QPoint(right, bottom));
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: from the bottom
    // through the right side to the top.
    painter->drawArc(r, -90 * 16, 180 * 16);
    painter->drawLine(left, top, int(left + dividend.width + 0.33 * g), top);
    return divisionBracketRoom(dividend, fallbackHeight);
}

int divisionBracketRoom(const UvoEBox &dividend, int fallbackHeight)
{
    const int g = dividend.height != 0 ? dividend.height : fallbackHeight;
    // Wider than the curve's bulge of 0.25 g, so the dividend clears it: for g = 40, 13 pixels
    // against 10.
    return int(0.33 * g);
}

QString markOfKind(int kind)
{
    switch (kind) {
    case TK_ARROWRIGHT:
        return QStringLiteral("IVRIGHT");
    case TK_ARROWLEFT:
        return QStringLiteral("IVLEFT");
    case TK_ARROWBOTH:
        return QStringLiteral("IVBOTH");
    // Any kind other than the three arrows becomes an arc.
    default:
        return QStringLiteral("arc");
    }
}

UvoEBox decorationSize(QPainter *painter, const QString &mark, const UvoEBox &box,
                       const UvoEOptions *options, bool flag)
{
    UvoEBox b;
    if (!painter || !options)
        return b;
    const QFontMetrics F = currentMetrics(painter);
    const int D = F.descent();
    // Length of an arrow head. drawDecoration derives the same value from the font, so the painter
    // must carry the same font for measuring and drawing.
    const int E = int(1.33 * D);
    int extra = D;
    if (mark == QLatin1String("^^")) {
        extra = D + F.ascent() / 2;
    } else if (mark == QLatin1String("AB")) {
        // With DoubleCaps at 0 nothing is drawn, so no height is added.
        extra = options->DoubleCaps != 0 ? qMax(extra, E) : 0;
    } else if (mark == QLatin1String("IVRIGHT") || mark == QLatin1String("IVLEFT")
               || mark == QLatin1String("IVBOTH") || mark == QLatin1String("arc")) {
        extra = qMax(extra, E);
    } else if (mark == QLatin1String("LC")) {
        switch (options->DisplayVect) {
        case 0:
        case 1:
            // Mode 0 draws nothing and mode 1 draws below the baseline, so neither needs room on
            // top.
            extra = 0;
            break;
        case 2:
            extra = flag ? int(D * 1.5) : int(D * 0.5);
            break;
        case 3:
            // Room for the head and for the extra lift that keeps it off the letter. With D = 5
            // and E = 6 this is 11, while the drawn head reaches 8 above the top.
            extra = qMax(extra, E) + D;
            break;
        default:
            break;
        }
    }
    b.width = qMax(box.width, F.averageCharWidth());
    // An arrow keeps a shaft between its heads, however narrow its base.
    if (mark == QLatin1String("IVBOTH"))
        b.width = qMax(b.width, 2 * E + 2 * D);
    else if (mark == QLatin1String("IVRIGHT") || mark == QLatin1String("IVLEFT"))
        b.width = qMax(b.width, E + D);
    b.height = box.height + extra;
    return b;
}

void drawDecoration(QPainter *painter, int x, int y, const QString &mark, const UvoEBox &box,
                    const UvoEOptions *options, bool flag)
{
    if (!painter || !options)
        return;
    const QFontMetrics F = currentMetrics(painter);
    const int D = F.descent();
    const int E = int(1.33 * D);
    const int e = E / 2;
    const int w = box.width;
    // y is the baseline and grows downward, so this is the upper edge of the box.
    const int top = y + box.descent - box.height;

    if (mark == QLatin1String("_")) {
        const int t = flag ? top + D : top;
        painter->drawLine(x, t, x + w, t);
    } else if (mark == QLatin1String("AB")) {
        // Half a head below the top, so this arrow lies inside the given box, unlike the IV
        // arrows, which stand above it.
        const int Y = top + e;
        const int style = options->DoubleCaps;
        // Style 2 is the bare line, 1 adds a right head and 3 a head at both ends.
        if (style >= 1 && style <= 3)
            painter->drawLine(x, Y, x + w, Y);
        if (style == 1 || style == 3)
            drawHead(painter, x + w, Y, x + w - E, e, options->ArrowHeadStyle);
        if (style == 3)
            drawHead(painter, x, Y, x + E, e, options->ArrowHeadStyle);
    } else if (mark == QLatin1String("IVRIGHT") || mark == QLatin1String("IVLEFT")
               || mark == QLatin1String("IVBOTH")) {
        // The head's lower corners touch the box's top and its upper ones stay within the E pixels
        // that decorationSize adds.
        const int Y = top - e;
        painter->drawLine(x, Y, x + w, Y);
        // Testing for the opposite direction lets IVBOTH pass both checks and get two heads.
        if (mark != QLatin1String("IVLEFT"))
            drawHead(painter, x + w, Y, x + w - E, e, options->ArrowHeadStyle);
        if (mark != QLatin1String("IVRIGHT"))
            drawHead(painter, x, Y, x + E, e, options->ArrowHeadStyle);
    } else if (mark == QLatin1String("arc")) {
        // Only the upper half of the ellipse is drawn, so the rectangle is twice E high and the
        // arc rises E above its ends.
        painter->drawArc(QRect(x + 1, top - E + 1, w, 2 * E), 0, 180 * 16);
    } else if (mark == QLatin1String(":")) {
        const int wd = F.horizontalAdvance(QLatin1Char('.'));
        painter->drawText(QPoint(x + w / 2 - wd / 2, top), QStringLiteral("."));
    } else if (mark == QLatin1String("::")) {
        const int wd = F.horizontalAdvance(QLatin1Char('.'));
        const int a = F.averageCharWidth();
        // Each dot is moved a third of an average character from the middle, in whole pixels: a
        // width of 8 moves each by 2.
        painter->drawText(QPoint(x + w / 2 - a / 3 - wd / 2, top), QStringLiteral("."));
        painter->drawText(QPoint(x + a / 3 + w / 2 - wd / 2, top), QStringLiteral("."));
    } else if (mark == QLatin1String("^^")) {
        const int wc = F.horizontalAdvance(QLatin1Char('^'));
        painter->drawText(QPoint(x + w / 2 - wc / 2, top + D), QStringLiteral("^"));
    } else if (mark == QLatin1String("LC")) {
        switch (options->DisplayVect) {
        case 1: {
            // Divided by 3 in integers below: with D = 5 the line lies 6 pixels under the baseline
            // when flag is set, otherwise 3.
            const int P = flag ? 4 * D : 2 * D;
            painter->drawLine(x, y + P / 3, x + F.averageCharWidth(), y + P / 3);
            break;
        }
        case 2: {
            const int wt = F.horizontalAdvance(QLatin1Char('~'));
            const int ty = flag ? int(y + 3.5 * D) : int(y + 2.5 * D);
            painter->drawText(QPoint(x + w / 2 - wt / 2, ty), QStringLiteral("~"));
            break;
        }
        case 3: {
            // Above the box's top (the caller gives the letter's ink top),
            // clear of the dots of i and j and of ascenders.
            const int Yb = top - e - qMax(2, D / 2);
            painter->drawLine(x, Yb, x + w, Yb);
            // The head is always the filled style here, whatever ArrowHeadStyle says.
            drawHead(painter, x + w, Yb, x + w - E, e, 0);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace UvoEDraw
