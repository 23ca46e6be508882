// Brackets stacked from pieces around tall contents, delimited groups (a
// bracket pair around contents, with optional limits or a bar over it) and
// matrix blocks (a grid of cells).
#include "equation/layoutparts.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"
#include "foundation/fontresolver.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

using namespace UvoESymbolPieces;

namespace UvoEDraw {

namespace {

bool doubleStruck(const QString &bracket)
{
    return bracket == QLatin1String("[|") || bracket == QLatin1String("|]");
}

// "|[" and "]|" are one-sided bars drawn as "|".
QString plainText(const QString &bracket)
{
    if (bracket == QLatin1String("|[") || bracket == QLatin1String("]|"))
        return QStringLiteral("|");
    return bracket;
}

// The font in which pieces are measured and drawn, at the given font's size.
QFont pieceFont(const QFont &font)
{
    QFont f = font;
    f.setFamilies(QStringList{UvoFontResolver::pieceFamily()});
    return f;
}

QString pieceText(int code)
{
    return QString(UvoFontResolver::symbolChar(code));
}

} // namespace

static void fitFontAscentUncached(QPainter *painter, int target);

namespace {

bool isIntegral(const QString &bracket)
{
    return !bracket.isEmpty() && bracket.at(0).unicode() == Integral;
}

// A stacked bracket's ink stands this far from what it encloses, in
// proportion to the font.
int bracketClearance(const QFontMetrics &f)
{
    return qMax(1, int(std::lround(0.08 * f.height())));
}

// The font the pieces are fitted from: the given font in the Symbol family
// at its normal weight (stacked strokes keep the weight of one-line ones).
QFont symbolFont(const QFont &font)
{
    QFont symbol = font;
    symbol.setFamilies(QStringList{QStringLiteral("Symbol")});
    symbol.setWeight(QFont::Normal);
    return symbol;
}

// A bracket is set as one character while that character, in the Symbol
// font, is tall enough for the height it encloses; measuring and drawing
// decide alike, so that a bracket drawn as text has a text's slot.
bool setAsCharacter(QPainter *painter, const QString &bracket, int H, const QFont &font)
{
    const QFontMetrics m(UvoFontResolver::installedFont(symbolFont(font)), painter->device());
    return 1.2 * m.height() >= H && !doubleStruck(bracket);
}

// The weight of a bracket's stroke set on one line: the width of the
// glyph's ink half way up ("|" or "["), in pixels of the painter's device.
double oneLineStem(QPainter *painter, const QFont &font, const QString &glyph)
{
    const QFont installed = UvoFontResolver::installedFont(font);
    QPainterPath path;
    path.addText(0, 0, installed, glyph);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty())
        return 0.5;
    QPainterPath band;
    band.addRect(ink.left() - 1, ink.center().y() - 0.25, ink.width() + 2, 0.5);
    const double stem = path.intersected(band).boundingRect().width();
    // Paths are in screen pixels; a printer's device has its own.
    const double onScreen = QFontMetricsF(installed).height();
    const double scale = onScreen > 0 ? QFontMetricsF(installed, painter->device()).height() / onScreen : 1.0;
    return qMax(0.5, stem * scale);
}

// The ink width of a stacked double bracket ("[|" or "|]"), whose inner
// stroke stands half of it in from the outer one: wide enough for a clear
// gap of more than a stroke between the two, and even, so that both
// strokes stand on the pixel grid alike.
double doubleStruckWidth(const QFontMetrics &f, double stem)
{
    const double w = std::max({2.0, 0.6 * f.averageCharWidth(), 5.0 * stem});
    return 2.0 * std::ceil(w / 2.0);
}

// The room on each side of a double bracket's ink: a bracket's clearance,
// and at least the half stroke (and half pixel) that its ends reach past
// their lines.
int doubleStruckClearance(const QFontMetrics &f, double stem)
{
    return qMax(bracketClearance(f), int(std::ceil(stem / 2.0 + 0.5)));
}

// The horizontal extent of the ink of a stacked bracket's pieces in the
// font on the painter, from the pieces' drawing origin.
QRectF piecesInk(QPainter *painter, const BracketPieces &pieces)
{
    const QFontMetricsF m(painter->font(), painter->device());
    QRectF ink;
    for (int code : {pieces.bottom, pieces.extension, pieces.middle, pieces.top})
        ink |= m.tightBoundingRect(pieceText(code));
    return ink;
}

} // namespace

int plainBracketPad(const QFontMetrics &f)
{
    return qMax(1, int(std::ceil(0.07 * f.height())));
}

int plainBracketPad(QPainter *painter, const QFont &font)
{
    if (!painter)
        return 0;
    return plainBracketPad(QFontMetrics(UvoFontResolver::installedFont(font), painter->device()));
}

bool bracketPieces(const QString &bracket, BracketPieces *pieces)
{
    BracketPieces p;
    const QChar first = bracket.isEmpty() ? QChar() : bracket.at(0);
    if (bracket == QLatin1String("(")) {
        p = {ParenOpenBottom, ParenOpenExtension, ParenOpenExtension, ParenOpenTop, 2};
    } else if (bracket == QLatin1String(")")) {
        p = {ParenCloseBottom, ParenCloseExtension, ParenCloseExtension, ParenCloseTop, 2};
    } else if (bracket == QLatin1String("[") || bracket == QLatin1String("[|")) {
        p = {BracketOpenBottom, BracketOpenExtension, BracketOpenExtension, BracketOpenTop, 2};
    } else if (bracket == QLatin1String("]") || bracket == QLatin1String("|]")) {
        p = {BracketCloseBottom, BracketCloseExtension, BracketCloseExtension, BracketCloseTop, 2};
    } else if (bracket == QLatin1String("{")) {
        p = {BraceOpenBottom, BraceOpenMiddle, BraceOpenExtension, BraceOpenTop, 3};
    } else if (bracket == QLatin1String("}")) {
        p = {BraceCloseBottom, BraceCloseMiddle, BraceOpenExtension, BraceCloseTop, 3};
    } else if (first.unicode() == Integral) {
        p = {IntegralBottom, IntegralExtension, IntegralExtension, IntegralTop, 2};
    } else if (bracket == QLatin1String("|") || bracket == QLatin1String("|[")
               || bracket == QLatin1String("]|")) {
        p = {BraceOpenExtension, BraceOpenExtension, BraceOpenExtension, BraceOpenExtension, 2};
    } else {
        return false;
    }
    if (pieces)
        *pieces = p;
    return true;
}

UvoEBox stretchyBracketSize(QPainter *painter, const QString &bracket, const UvoEBox &enclosed,
                            const QFont &font)
{
    UvoEBox result;
    if (!painter)
        return result;
    const int H = enclosed.height;
    const int D = enclosed.descent;
    const QFontMetrics f(UvoFontResolver::installedFont(font), painter->device());
    if (setAsCharacter(painter, bracket, H, font)) {
        const QSize s = f.size(Qt::TextSingleLine, plainText(bracket));
        result.width = bracket.isEmpty() ? 0 : s.width() + 2 * plainBracketPad(f);
        result.height = bracket.isEmpty() ? 0 : s.height();
        result.descent = D;
        return result;
    }
    const int od = f.descent();
    const int n = f.height() > 0 ? H / f.height() : 0;
    const int k = qMax(n, 2) - 2;
    const int p = 2 * int(std::ceil(k / 2.0)) + 3;
    QFont resized = pieceFont(font);
    resized.setPointSizeF(qMax(MinimumPointSize, double(int(H / (0.75 * p)))));
    painter->setFont(UvoFontResolver::installedFont(resized));
    const QFontMetrics m = painter->fontMetrics();
    BracketPieces pieces;
    if (doubleStruck(bracket)) {
        const double stem = oneLineStem(painter, font, QStringLiteral("["));
        result.width = int(doubleStruckWidth(f, stem)) + 2 * doubleStruckClearance(f, stem);
    } else if (bracketPieces(bracket, &pieces)) {
        result.width = m.horizontalAdvance(pieceText(pieces.bottom));
    }
    result.height = H + od;
    result.descent = od / 2 + D;
    if (!doubleStruck(bracket) && !isIntegral(bracket) && bracketPieces(bracket, &pieces)) {
        // A bracket's slot is its ink with the same clearance on both
        // sides, whatever the side bearings of the pieces: the pieces are
        // fitted exactly as drawStretchyBracket fits them.
        const QFontMetrics sm(UvoFontResolver::installedFont(symbolFont(font)), painter->device());
        const int count = int(std::ceil(qMax(sm.ascent() > 0 ? double(H) / sm.ascent() : 0.0,
                                             double(pieces.least))));
        const int step = count > 0 ? H / count : H;
        fitFontAscent(painter, step);
        result.width = int(std::ceil(piecesInk(painter, pieces).width())) + 2 * bracketClearance(f);
        // The stack's ink, centred on the enclosed box when drawn, may reach
        // past the box: the bracket's box holds all of it.
        const double ink = (count - 1) * step + UvoELayoutParts::textInk(painter, pieceText(pieces.bottom)).bottom()
                           - UvoELayoutParts::textInk(painter, pieceText(pieces.top)).top();
        const int needed = int(std::ceil(ink)) + 2;
        if (needed > result.height) {
            result.height = needed;
            result.descent = D + (needed - H + 1) / 2;
        }
    }
    return result;
}

std::optional<double> bracketInkRight(QPainter *painter, const QString &bracket,
                                      const UvoEBox &enclosed, const QFont &font,
                                      const QFont &textFont)
{
    if (!painter || bracket.isEmpty())
        return std::nullopt;
    const QFontMetrics f(UvoFontResolver::installedFont(font), painter->device());
    painter->save();
    std::optional<double> right;
    BracketPieces pieces;
    if (setAsCharacter(painter, bracket, enclosed.height, font)) {
        painter->setFont(textFont);
        const QRectF ink = UvoELayoutParts::textInk(painter, plainText(bracket));
        if (!ink.isEmpty())
            right = plainBracketPad(f) + ink.right();
    } else if (doubleStruck(bracket)) {
        const double stem = oneLineStem(painter, font, QStringLiteral("["));
        const double o = std::lround(stem) % 2 == 1 ? 0.5 : 0.0;
        right = doubleStruckClearance(f, stem) + o + doubleStruckWidth(f, stem) + stem / 2.0;
    } else if (bracketPieces(bracket, &pieces)) {
        // Measuring leaves the painter on the pieces' fitted font.
        const UvoEBox slot = stretchyBracketSize(painter, bracket, enclosed, font);
        if (isIntegral(bracket)) {
            right = slot.width;
        } else {
            const QRectF ink = piecesInk(painter, pieces);
            const double xo = bracketClearance(f) - std::floor(ink.left());
            if (plainText(bracket) == QLatin1String("|"))
                right = xo + ink.center().x() + oneLineStem(painter, font, QStringLiteral("|")) / 2.0;
            else
                right = xo + ink.right();
        }
    }
    painter->restore();
    return right;
}

void fitFontAscent(QPainter *painter, int target)
{
    if (!painter)
        return;
    // Every repaint fits the same fonts to the same heights: the fitted
    // font is remembered per font, target and resolution.
    struct Key
    {
        QFont font;
        int target;
        int dpi;
        bool operator==(const Key &o) const
        {
            return target == o.target && dpi == o.dpi && font == o.font;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key &k) const { return qHash(k.font) ^ size_t(k.target * 31 + k.dpi); }
    };
    static std::unordered_map<Key, QFont, KeyHash> fitted;
    const Key key{painter->font(), target, painter->device() ? painter->device()->logicalDpiY() : 0};
    const auto known = fitted.find(key);
    if (known != fitted.end()) {
        painter->setFont(known->second);
        return;
    }
    if (fitted.size() > 512)
        fitted.clear();
    fitFontAscentUncached(painter, target);
    fitted.emplace(key, painter->font());
}

static void fitFontAscentUncached(QPainter *painter, int target)
{
    QFont f = painter->font();
    if (f.pointSizeF() <= 0)
        f.setPointSizeF(qMax(MinimumPointSize, QFontInfo(f).pointSizeF()));
    auto ascent = [&]() { return painter->fontMetrics().ascent(); };
    auto apply = [&](double size) {
        f.setPointSizeF(size);
        f.setWeight(QFont::Normal);
        painter->setFont(f);
    };
    if (ascent() > target) {
        // Shrink while the ascent is too large, but never below the smallest
        // size: a target of 0 or less would otherwise never be met.
        while (ascent() > 0 && ascent() > target
               && f.pointSizeF() - 0.25 >= MinimumPointSize)
            apply(f.pointSizeF() - 0.25);
        apply(f.pointSizeF() + 0.25);
    } else {
        for (int i = 0; i < 10 && ascent() < target; ++i)
            apply(f.pointSizeF() + 0.25);
    }
}

bool drawStretchyBracket(QPainter *painter, int x, int y, QString &bracket,
                         const UvoEBox &enclosed, const QFont &font, const QColor &color)
{
    Q_UNUSED(color); // pieces use the painter's pen, the token's style colour
    if (!painter)
        return false;
    const int H = enclosed.height;
    const int D = enclosed.descent;
    const QFont symbol = symbolFont(font);
    painter->setFont(UvoFontResolver::installedFont(symbol));
    const QFontMetrics m = painter->fontMetrics();
    if (setAsCharacter(painter, bracket, H, font)) {
        bracket = plainText(bracket);
        return false;
    }
    // Measuring a tall bracket leaves the painter on the resized piece font
    // that the stacking below starts from.
    const UvoEBox size = stretchyBracketSize(painter, bracket, enclosed, symbol);

    BracketPieces pieces;
    const bool known = bracketPieces(bracket, &pieces);
    if (!known && !doubleStruck(bracket))
        return true; // nothing to stack: the bracket stays invisible
    const int n = int(std::ceil(qMax(m.ascent() > 0 ? double(H) / m.ascent() : 0.0,
                                     double(pieces.least))));
    const int step = n > 0 ? H / n : H;
    fitFontAscent(painter, step);
    const QFontMetrics m2 = painter->fontMetrics();

    if (doubleStruck(bracket)) {
        // One clearance in from either side of the slot layout measured,
        // each stroke at the weight of a one-line bracket; square ends
        // close the corners.
        const QFontMetrics f(UvoFontResolver::installedFont(font), painter->device());
        const double stem = oneLineStem(painter, font, QStringLiteral("["));
        const double a = doubleStruckWidth(f, stem);
        // A stroke of an odd number of pixels stands on pixel centres.
        const double o = std::lround(stem) % 2 == 1 ? 0.5 : 0.0;
        const double x0 = x + doubleStruckClearance(f, stem) + o;
        const double yb = y + D - o;
        const double yt = y + D - H - o;
        QPen pen = painter->pen();
        pen.setWidthF(stem);
        pen.setCapStyle(Qt::SquareCap);
        painter->save();
        painter->setPen(pen);
        if (bracket == QLatin1String("[|")) {
            painter->drawLine(QPointF(x0 + a, yb), QPointF(x0, yb));
            painter->drawLine(QPointF(x0, yb), QPointF(x0, yt));
            painter->drawLine(QPointF(x0, yt), QPointF(x0 + a, yt));
            painter->drawLine(QPointF(x0 + a / 2, yt), QPointF(x0 + a / 2, yb));
        } else {
            painter->drawLine(QPointF(x0, yb), QPointF(x0 + a, yb));
            painter->drawLine(QPointF(x0 + a, yb), QPointF(x0 + a, yt));
            painter->drawLine(QPointF(x0 + a, yt), QPointF(x0, yt));
            painter->drawLine(QPointF(x0 + a / 2, yt), QPointF(x0 + a / 2, yb));
        }
        painter->restore();
        return true;
    }
    // Integral signs keep their own offset; a bracket's ink starts one
    // clearance into its slot.
    int xo = int(0.25 * m2.horizontalAdvance(pieceText(pieces.bottom)));
    if (!isIntegral(bracket)) {
        const QFontMetrics f(UvoFontResolver::installedFont(font), painter->device());
        xo = bracketClearance(f) - int(std::floor(piecesInk(painter, pieces).left()));
    }
    int base = y + size.descent - m2.descent();
    if (!isIntegral(bracket) && n > 0) {
        // The stack's ink is centred on what it encloses, whatever the
        // pieces' own ascent and descent.
        const double inkTop = base - (n - 1) * step + UvoELayoutParts::textInk(painter, pieceText(pieces.top)).top();
        const double inkBottom = base + UvoELayoutParts::textInk(painter, pieceText(pieces.bottom)).bottom();
        const double centre = y + D - H / 2.0;
        const int shift = int(std::lround(centre - (inkTop + inkBottom) / 2.0));
        base += shift;
        if (plainText(bracket) == QLatin1String("|")) {
            // A tall bar is one stroke of the one-line bar's weight, not a
            // stack of pieces whose stems grow with their size.
            const QRectF ink = piecesInk(painter, pieces);
            const double stem = oneLineStem(painter, font, QStringLiteral("|"));
            const double cx = x + xo + ink.left() + ink.width() / 2.0;
            QPen pen = painter->pen();
            pen.setWidthF(stem);
            pen.setCapStyle(Qt::FlatCap);
            painter->save();
            painter->setPen(pen);
            painter->drawLine(QPointF(cx, inkTop + shift), QPointF(cx, inkBottom + shift));
            painter->restore();
            return true;
        }
    }
    const int middleAt = int(std::ceil(n / 2.0)) - 1;
    const bool brace = bracket == QLatin1String("{") || bracket == QLatin1String("}");
    for (int k = 0; k < n; ++k) {
        int code = pieces.extension;
        if (k == 0)
            code = pieces.bottom;
        else if (k == n - 1)
            code = pieces.top;
        else if (brace && k == middleAt)
            code = pieces.middle;
        painter->drawText(QPoint(x + xo, base - k * step), pieceText(code));
    }
    return true;
}

} // namespace UvoEDraw

// ------------------------------------------------------------ delimited groups

namespace {

struct BracketTexts
{
    QString left, right;
};

BracketTexts splitBrackets(const QString &text)
{
    BracketTexts b;
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        b.left = text;
        return b;
    }
    b.left = text.left(comma);
    b.right = text.mid(comma + 1);
    if (b.left == QLatin1String("#"))
        b.left.clear();
    if (b.right == QLatin1String("#"))
        b.right.clear();
    return b;
}

} // namespace

UvoEBox UvoELayoutParts::measureDelimited(UvoEToken &token, QPainter *painter,
                                          const UvoEOptions *options, UvoETokenFactory *factory,
                                          const QList<UvoERunStyle> *runStyles)
{
    UvoEBox c = token.childList.layout(painter, options, factory, runStyles);
    // The spaces that set a matrix off from its brackets ("[  (1),(2)  ]")
    // are syntax: the brackets stand at their own distance from it.
    int matrices = 0, others = 0;
    for (const UvoEToken *t : std::as_const(token.childList.tokens)) {
        if (t->kind == TK_MATRIXBLOCK)
            ++matrices;
        else if (t->kind != TK_SPACE && t->kind != TK_HARDSPACE)
            ++others;
    }
    if (matrices == 1 && others == 0 && !token.text.isEmpty()) {
        int removed = 0;
        for (UvoEToken *t : std::as_const(token.childList.tokens)) {
            if (t->kind == TK_SPACE || t->kind == TK_HARDSPACE) {
                removed += t->box.width;
                t->box.width = 0;
            }
        }
        token.childList.box.width -= removed;
        c.width -= removed;
    }
    UvoEBox box = c;
    box.yOffset = 0;
    box.raise = 0;
    if (token.text.isEmpty())
        return box;
    const BracketTexts br = splitBrackets(token.text);
    if (token.secondList.count() == 2) {
        const UvoEBox S = token.secondList.at(0)->measure(painter, 0, UvoEBox(), options, factory,
                                                          runStyles);
        const UvoEBox T = token.secondList.at(1)->measure(painter, 0, UvoEBox(), options, factory,
                                                          runStyles);
        box.width = int(1.2 * qMax(S.width, T.width) + box.width);
        const int q = int(1.2 * (S.height + T.height) - box.height);
        if (q > 0) {
            box.height += q;
            box.descent = int(0.25 * q + box.descent);
        }
    }
    const UvoEBox l = UvoEDraw::stretchyBracketSize(painter, br.left, box, options->Font);
    const UvoEBox r = UvoEDraw::stretchyBracketSize(painter, br.right, box, options->Font);
    box.width += l.width;
    box.width = int(0.8333 * r.width + box.width);
    // The right bracket's slot is cut short, but never into its ink: the
    // ink ends a pixel inside the box, and the room it leaves is kept for
    // the token after the group (limits stand there instead).
    token.bracketRoom = -1.0;
    if (r.width > 0 && token.secondList.count() != 2) {
        token.applyStyle(painter, options, runStyles);
        const std::optional<double> ink = UvoEDraw::bracketInkRight(painter, br.right, box,
                                                                    options->Font, painter->font());
        if (ink) {
            const double end = l.width + c.width + *ink;
            box.width = qMax(box.width, int(std::ceil(end + 1.0)));
            token.bracketRoom = box.width - end;
        }
    }
    // The box holds both brackets' ink (a brace alone on the left, as in a
    // piecewise definition, as well).
    bool first = true;
    for (const UvoEBox &bracket : {l, r}) {
        if (bracket.width <= 0)
            continue;
        if (first) {
            box.height = bracket.height;
            box.descent = bracket.descent;
            first = false;
            continue;
        }
        const int ascent = qMax(box.height - box.descent, bracket.height - bracket.descent);
        box.descent = qMax(box.descent, bracket.descent);
        box.height = ascent + box.descent;
    }
    return box;
}

void UvoELayoutParts::paintDelimited(UvoEToken &token, QPainter *painter, int x, int y,
                                     UvoEOptions *options, UvoETokenFactory *factory,
                                     const QList<UvoERunStyle> *runStyles,
                                     UvoEStrikeState *strike)
{
    const UvoEBox c = token.childList.box;
    const int d = token.box.descent;
    const int H = token.box.height;

    // A piecewise definition (a brace with nothing on the right) shows its
    // cells left-aligned; the caller's options are left as they are.
    std::optional<UvoEOptions> piecewise;
    UvoEOptions *inner = options;
    if (token.text == QLatin1String("{,#")) {
        piecewise.emplace(*options);
        piecewise->MatrixAlign = 0;
        inner = &*piecewise;
    }

    BracketTexts br = splitBrackets(token.text);
    const bool limits = token.secondList.count() == 2;
    const QColor colour = options->FontColor;
    // A bracket too short to stack from pieces is drawn as text in the
    // token's style.
    auto drawBracket = [&](int bx, QString &bracket, const UvoEBox &enclosed) {
        token.applyStyle(painter, options, runStyles);
        if (!UvoEDraw::drawStretchyBracket(painter, bx, y, bracket, enclosed, options->Font, colour)) {
            token.applyStyle(painter, options, runStyles);
            painter->drawText(QPoint(bx + UvoEDraw::plainBracketPad(painter, options->Font), y), bracket);
        }
    };

    // The left bracket's size places the contents after a stacked bracket
    // and the limits; a bracket drawn as text advances by its text.
    int xo = 0;
    UvoEBox Lb;
    if (UvoEDraw::drawStretchyBracket(painter, x, y, br.left, c, options->Font, colour)) {
        Lb = UvoEDraw::stretchyBracketSize(painter, br.left, c, options->Font);
        xo = Lb.width;
    } else if (!limits) {
        token.applyStyle(painter, options, runStyles);
        painter->drawText(QPoint(x + UvoEDraw::plainBracketPad(painter, options->Font), y), br.left);
        if (!br.left.isEmpty())
            xo = UvoEDraw::stretchyBracketSize(painter, br.left, c, options->Font).width;
    } else {
        UvoEBox tall = c;
        tall.height = int(1.5 * c.height);
        drawBracket(x, br.left, tall);
        Lb = UvoEDraw::stretchyBracketSize(painter, br.left, tall, options->Font);
        xo = Lb.width;
    }

    token.childList.paint(painter, x + xo, y, inner, factory, runStyles, strike);
    xo += c.width;

    drawBracket(x + xo, br.right, c);
    xo += UvoEDraw::stretchyBracketSize(painter, br.right, c, options->Font).width;

    if (limits) {
        UvoEToken *upper = token.secondList.at(0);
        UvoEToken *lower = token.secondList.at(1);
        upper->paint(painter, x + xo, int(y + Lb.descent - Lb.height + 0.5 * upper->box.height),
                     false, options, factory, runStyles, strike);
        lower->paint(painter, x + xo, y + Lb.descent, false, options, factory, runStyles, strike);
    }

    if (token.variant == 4) {
        token.applyStyle(painter, options, runStyles);
        painter->drawLine(x, y + d - H, x + xo, y + d - H);
    }
}

// ---------------------------------------------------------------- matrix blocks

namespace {

bool isColumnEnd(const UvoEToken *t)
{
    return t->kind == TK_SPACE || t->kind == TK_HARDSPACE;
}

constexpr int kCap = UvoEToken::MatrixCapacity;

// Calls cell(t, column, row, first) for every cell of the block that has a
// place in the tables; a space ends a column (and a run of spaces ends one
// column only).
template<typename Cell>
void forEachCell(const UvoEToken &token, Cell cell)
{
    int c = 0, r = 0;
    bool afterSeparator = false;
    bool first = true;
    for (UvoEToken *t : std::as_const(token.childList.tokens)) {
        const bool isFirst = first;
        first = false;
        if (isColumnEnd(t)) {
            if (!afterSeparator) {
                ++c;
                r = 0;
            }
            afterSeparator = true;
            continue;
        }
        afterSeparator = false;
        if (c < kCap && r < kCap)
            cell(t, c, r, isFirst);
        ++r;
    }
}

} // namespace

UvoEBox UvoELayoutParts::measureMatrixBlock(UvoEToken &token, QPainter *painter, int x,
                                            const UvoEOptions *options,
                                            UvoETokenFactory *factory,
                                            const QList<UvoERunStyle> *runStyles)
{
    token.childList.layout(painter, options, factory, runStyles);
    int h[kCap] = {}, rd[kCap] = {}, e[kCap] = {};
    for (int k = 0; k < kCap; ++k) {
        token.rowBaseline[k] = 0;
        token.columnWidth[k] = 0;
        token.columnX[k] = 0;
    }
    const int dpi = painter->device() ? painter->device()->logicalDpiX() : 96;
    const double hs = options->MatrixHorizontalSpacing * dpi / 2540.0;
    const double vs = options->MatrixVerticalSpacing * dpi / 2540.0;

    // Cells past the twentieth row or column have no place in the tables:
    // they are measured but take no part in the grid (and are not drawn).
    int c = 0, r = 0;
    bool afterSeparator = false;
    UvoEBox previous;
    for (UvoEToken *t : std::as_const(token.childList.tokens)) {
        const UvoEBox cell = t->measure(painter, x, previous, options, factory, runStyles);
        previous = cell;
        if (isColumnEnd(t)) {
            if (afterSeparator) {
                if (c - 1 >= 0 && c - 1 < kCap)
                    e[c - 1] += 1;
            } else {
                ++c;
                r = 0;
            }
            afterSeparator = true;
            continue;
        }
        afterSeparator = false;
        if (c < kCap && r < kCap) {
            h[r] = qMax(h[r], cell.height);
            rd[r] = qMax(rd[r], cell.descent);
            token.columnWidth[c] = qMax(token.columnWidth[c], cell.width);
        }
        ++r;
    }

    int mx = 0;
    for (int k = 0; k < kCap; ++k)
        mx = qMax(mx, rd[k]);
    forEachCell(token, [&](UvoEToken *t, int, int row, bool) { t->box.descent += mx - rd[row]; });

    // Extra spaces after the last column end the block: they add no room.
    int lastColumn = 0;
    for (int k = 1; k < kCap; ++k) {
        if (token.columnWidth[k] > 0)
            lastColumn = k;
    }
    int W = int((lastColumn == 0 ? 0.0 : 0.5 * hs * e[0]) + token.columnWidth[0]);
    for (int k = 1; k < kCap; ++k) {
        if (token.columnWidth[k] > 0)
            W = int(W + token.columnWidth[k] + hs + (k == lastColumn ? 0.0 : 0.5 * hs * e[k]));
    }
    int Ht = h[0];
    for (int k = 1; k < kCap; ++k) {
        if (h[k] > 0)
            Ht = int(Ht + h[k] + vs);
    }
    for (int k = 1; k < kCap; ++k) {
        if (h[k] != 0)
            h[k] = int(h[k] + vs);
    }
    for (int k = 1; k < kCap; ++k)
        h[k] += h[k - 1];
    for (int k = 0; k < kCap; ++k)
        token.rowBaseline[k] = h[k] - rd[k];
    token.columnX[0] = 0;
    for (int k = 1; k < kCap; ++k)
        token.columnX[k] = token.columnX[k - 1]
            + int(token.columnWidth[k - 1] + hs + 0.5 * hs * e[k - 1]);

    // The block is centred on the math axis of its own font, where the
    // centre of "=" and the bars of fractions stand.
    token.applyStyle(painter, options, runStyles);
    const int axis = int(std::lround(UvoELayoutParts::axisHeight(painter)));
    UvoEBox box;
    box.width = W;
    box.height = Ht;
    box.descent = int(0.5 * Ht) - axis;
    return box;
}

void UvoELayoutParts::paintMatrixBlock(UvoEToken &token, QPainter *painter, int x, int y,
                                       UvoEOptions *options, UvoETokenFactory *factory,
                                       const QList<UvoERunStyle> *runStyles,
                                       UvoEStrikeState *strike)
{
    const int d = token.box.descent;
    const int H = token.box.height;
    forEachCell(token, [&](UvoEToken *t, int c, int r, bool first) {
        int o = 0;
        if (options->MatrixAlign == 1)
            o = (token.columnWidth[c] - t->box.width) / 2;
        else if (options->MatrixAlign == 2)
            o = token.columnWidth[c] - t->box.width;
        t->paint(painter, x + token.columnX[c] + o, y + d - H + token.rowBaseline[r], first, options,
                 factory, runStyles, strike);
    });
}
