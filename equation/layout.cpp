// Layout and measuring of tokens and token lists: every token and list gets
// its box (width, height, descent, and for some kinds an offset or a raise)
// from the font metrics of the style it is drawn in.
#include "equation/layoutparts.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"
#include "equation/uvoeengine.h"
#include "equation/uvoetoken.h"
#include "foundation/fontresolver.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

using UvoELayoutParts::painterActive;
using UvoELayoutParts::replaceEmpty;
using UvoELayoutParts::textBox;

namespace {

// The eighteen letters without an ascender, over which an accent sits lower.
bool lowLetter(QChar c)
{
    static const QString letters = QStringLiteral("acegijmnoqrsuvwxyz");
    return letters.contains(c);
}

// How far a mark's stroke reaches past the end point it is drawn to (the
// square end of the painter's pen): the mark's box holds it, so that a
// script after the mark keeps clear of its ink.
int penReach(QPainter *painter)
{
    return int(std::ceil(painter->pen().widthF() / 2.0));
}

// The box a script after the token is set against. A letter under an
// accent, a vector arrow or an arc lends its own height (layout keeps it
// in aux), so that an exponent stands where it would on the bare letter,
// beside the mark rather than above it.
UvoEBox scriptBase(const UvoEToken &t)
{
    UvoEBox b = t.box;
    switch (t.kind) {
    case TK_MODIFIER:
    case TK_BOLDVECTOR:
    case TK_VECTOR:
    case TK_ARROWRIGHT:
    case TK_ARROWLEFT:
    case TK_ARROWBOTH:
    case TK_ARC:
        b.height = qMin(b.height, t.aux + b.descent);
        break;
    default:
        break;
    }
    return b;
}

} // namespace

namespace {

// Pixels of the painter's device per screen pixel for its font: font info
// and painter paths answer in screen pixels, a printer's device has its own.
double deviceScale(QPainter *painter, const QFont &font)
{
    const QFontMetricsF onDevice(font, painter->device());
    const QFontMetricsF onScreen(font);
    return onScreen.height() > 0 ? onDevice.height() / onScreen.height() : 1.0;
}

} // namespace

double UvoELayoutParts::emPixels(QPainter *painter)
{
    if (!painter)
        return 0.0;
    return QFontInfo(painter->font()).pixelSize() * deviceScale(painter, painter->font());
}

double UvoELayoutParts::axisHeight(QPainter *painter)
{
    if (!painter)
        return 0.0;
    // The same fonts are asked again at every layout: answers are kept per
    // font and device resolution.
    static QHash<QString, double> known; // GUI thread only
    const QFont font = painter->font();
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 96;
    const QString key = font.key() + QLatin1Char('/') + QString::number(dpi);
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();
    // The ink of "=" as it is drawn (hinting moves its strokes), weighted
    // by coverage, on a scratch picture at the screen's resolution.
    const QFontMetricsF onScreen(font);
    const double scale = deviceScale(painter, font);
    const int w = int(std::ceil(onScreen.horizontalAdvance(QLatin1Char('=')))) + 4;
    const int h = int(std::ceil(onScreen.height())) + 4;
    const int baseline = int(std::ceil(onScreen.ascent())) + 2;
    QImage scratch(qMax(1, w), qMax(1, h), QImage::Format_Grayscale8);
    scratch.fill(255);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(2, baseline), QStringLiteral("="));
    }
    double sum = 0.0, weight = 0.0;
    for (int y = 0; y < scratch.height(); ++y) {
        const uchar *row = scratch.constScanLine(y);
        for (int x = 0; x < scratch.width(); ++x) {
            const double coverage = (255 - row[x]) / 255.0;
            sum += coverage * (y + 0.5);
            weight += coverage;
        }
    }
    const double axis = weight > 0 ? (baseline - sum / weight) * scale : onScreen.xHeight() / 2.0 * scale;
    if (known.size() > 512)
        known.clear();
    known.insert(key, axis);
    return axis;
}

QRectF UvoELayoutParts::textInk(QPainter *painter, const QString &text)
{
    if (!painter || text.isEmpty())
        return QRectF();
    QPainterPath path;
    path.addText(0, 0, painter->font(), text);
    const double scale = deviceScale(painter, painter->font());
    const QRectF r = path.boundingRect();
    return QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale);
}

int UvoELayoutParts::fractionSidePad(QPainter *painter)
{
    return qMax(1, int(std::lround(0.1 * emPixels(painter))));
}

int UvoELayoutParts::fractionClearance(QPainter *painter)
{
    return qMax(UvoEDraw::FractionBarGap, int(std::lround(0.1 * emPixels(painter))));
}

bool UvoELayoutParts::startsOperand(const UvoEToken *previous)
{
    if (!previous)
        return true;
    switch (previous->kind) {
    case TK_PLUS:
    case TK_MINUS:
    case TK_TIMES:
    case TK_EQUALS:
    case TK_GREATER:
    case TK_LESS:
    case TK_RELATION:
    case TK_OPEN:
    case TK_SEPARATOR:
        return true;
    default:
        return false;
    }
}

bool UvoELayoutParts::painterActive(QPainter *painter)
{
    return painter && painter->isActive() && painter->paintEngine()
        && painter->paintEngine()->isActive();
}

UvoEBox UvoELayoutParts::textBox(const QFontMetrics &m, const QString &text)
{
    const QSize s = m.size(Qt::TextSingleLine, text);
    UvoEBox box;
    box.width = s.width();
    box.height = s.height();
    return box;
}

UvoEBox UvoELayoutParts::replaceEmpty(UvoEBox box, const QFontMetrics &m)
{
    if (box.width == 0) {
        box.width = m.averageCharWidth();
        box.height = m.height();
    }
    return box;
}

QFontMetrics UvoELayoutParts::baseMetrics(QPainter *painter, const UvoEOptions *options)
{
    QFont base = options ? options->Font : QFont();
    if (base.family() == QLatin1String("Cambria Math"))
        base.setFamilies(QStringList{QStringLiteral("Cambria")});
    const QFont installed = UvoFontResolver::installedFont(base);
    if (painter && painter->device())
        return QFontMetrics(installed, painter->device());
    return QFontMetrics(installed);
}

// ---------------------------------------------------------------- the engine

UvoEBox UvoEEngine::size(QPainter *painter, const UvoEOptions *options)
{
    if (layoutDirty && painterActive(painter) && options) {
        cachedBox = root.layout(painter, options, &factory, &runStyles);
        layoutDirty = false;
    }
    return cachedBox;
}

UvoEBox UvoEEngine::sizeUnchecked(QPainter *painter, const UvoEOptions *options)
{
    if (!layoutDirty || !options)
        return cachedBox;
    if (painterActive(painter)) {
        cachedBox = root.layout(painter, options, &factory, &runStyles);
    } else {
        // Without a device to measure on, measure at screen resolution.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter own(&scratch);
        cachedBox = root.layout(&own, options, &factory, &runStyles);
    }
    layoutDirty = false;
    return cachedBox;
}

// ----------------------------------------------------------------- the lists

UvoEBox UvoETokenList::layout(QPainter *painter, const UvoEOptions *options,
                              UvoETokenFactory *factory, const QList<UvoERunStyle> *runStyles)
{
    if (!needsLayout || !painter || !options)
        return box;
    static int depth = 0; // GUI thread only
    const UvoEDepthGuard guard(depth);
    if (guard.tooDeep()) { // too deep to lay out: measures as empty
        box = UvoEBox();
        needsLayout = false;
        return box;
    }
    const QFontMetrics base = UvoELayoutParts::baseMetrics(painter, options);
    maxAscent = 0;
    maxDescent = 0;
    minDescent = 10000000;
    box = UvoEBox();
    box.descent = base.descent();
    UvoEBox previous;
    const UvoEToken *before = nullptr;
    const UvoEToken *adjacent = nullptr; // spaces included
    for (UvoEToken *t : std::as_const(tokens)) {
        if (t->kind != TK_SPACE && t->kind != TK_HARDSPACE && t->kind != TK_ALIGN) {
            t->unarySign = UvoELayoutParts::startsOperand(before);
            t->previousKind = before ? before->kind : TK_EMPTY;
            before = t;
        }
        t->bracketRoomBefore = adjacent && adjacent->kind == TK_DELIMITED ? adjacent->bracketRoom : -1.0;
        adjacent = t;
        const UvoEBox b = t->measure(painter, box.width, previous, options, factory, runStyles);
        box.width += b.width;
        const int ascent = qMax(box.height - box.descent, b.height - b.descent);
        maxAscent = ascent;
        maxDescent = qMax(maxDescent, b.descent);
        minDescent = qMin(minDescent, b.descent);
        box.height = ascent + maxDescent;
        box.descent = maxDescent;
        previous = scriptBase(*t);
    }
    needsLayout = false;
    return box;
}

UvoEBox UvoETokenList::layoutAccentBase(QPainter *painter, const UvoEOptions *options,
                                        UvoETokenFactory *factory,
                                        const QList<UvoERunStyle> *runStyles)
{
    if (!needsLayout)
        return box;
    if (tokens.size() != 1 || tokens.first()->kind != TK_LETTERS)
        return layout(painter, options, factory, runStyles);
    UvoEToken *letter = tokens.first();
    box = letter->measure(painter, 0, UvoEBox(), options, factory, runStyles);
    if (!letter->text.isEmpty() && lowLetter(letter->text.at(0)))
        box.height = int(0.75 * box.height);
    needsLayout = false;
    return box;
}

void UvoETokenList::setTokenPositions()
{
    int x = 0;
    for (UvoEToken *t : std::as_const(tokens)) {
        t->xInList = x;
        x += t->box.width;
    }
}

void UvoETokenList::raisePowersAfterGroups(const UvoEOptions *options)
{
    static int depth = 0; // GUI thread only
    const UvoEDepthGuard guard(depth);
    if (guard.tooDeep())
        return;
    for (UvoEToken *t : std::as_const(tokens)) {
        if (!t->childList.isEmpty())
            t->childList.raisePowersAfterGroups(options);
        if (!t->secondList.isEmpty())
            t->secondList.raisePowersAfterGroups(options);
    }
    for (int i = 1; i < tokens.size(); ++i) {
        const UvoEToken *p = tokens.at(i - 1);
        UvoEToken *t = tokens.at(i);
        if (p->kind == TK_DELIMITED && t->kind == TK_POWER && t->box.height < p->box.height)
            t->box.yOffset = int(p->box.height - 0.8 * t->box.height - p->box.descent + box.descent);
    }
}

// ---------------------------------------------------------------- the tokens

UvoEBox UvoEToken::measure(QPainter *painter, int x, const UvoEBox &previous,
                           const UvoEOptions *options, UvoETokenFactory *factory,
                           const QList<UvoERunStyle> *runStyles)
{
    if (!needsLayout || !painter || !options)
        return box;
    applyStyle(painter, options, runStyles);
    const QFontMetrics F = painter->fontMetrics();
    // Only some kinds sit on the base font's descent: it is measured for those.
    auto baseDescent = [&] { return UvoELayoutParts::baseMetrics(painter, options).descent(); };
    UvoEBox b;

    auto lay = [&](UvoETokenList &list) { return list.layout(painter, options, factory, runStyles); };
    // Re-applies the token's style after its lists have changed the painter's font.
    auto restyle = [&]() { applyStyle(painter, options, runStyles); };

    switch (showsItsText(kind) ? UvoELayoutParts::PlainText : kind) {
    case UvoELayoutParts::PlainText:
        b = textBox(F, text);
        b.descent = F.descent();
        mainX = 0;
        // An italic letter after a number or another letter leans into
        // it: a little air.
        if (kind == TK_LETTERS && (previousKind == TK_NUMBER || previousKind == TK_LETTERS)
            && painter->font().italic()) {
            mainX = qMax(1, int(std::lround(0.04 * F.height())));
            b.width += mainX;
        }
        // A plus-or-minus sign between two terms is spaced as a binary
        // operator: the same room on both sides.
        if (kind == TK_RAW && options->operatorSpacing && !unarySign
            && (text == QString(QChar(0xB1)) || text == QString(QChar(0x2213)))) {
            mainX = b.width / 2;
            b.width *= 2;
        }
        // Ink that leans back towards a closing bracket (an italic d after
        // f(x)) keeps a little clear room from the bracket's ink.
        if (bracketRoomBefore >= 0) {
            const QRectF ink = UvoELayoutParts::textInk(painter, text);
            const double wanted = qMax(2.0, 0.04 * F.height());
            const double gap = bracketRoomBefore + mainX + ink.left();
            if (!ink.isEmpty() && gap < wanted) {
                const int air = int(std::ceil(wanted - gap));
                mainX += air;
                b.width += air;
            }
        }
        break;

    case TK_NUMBER: {
        QString shown = text;
        if (shown.startsWith(QLatin1Char('-')) && options->NegativeNumberStyle == 1)
            shown = QString(QChar(8211)) + shown.mid(1);
        b = textBox(F, shown);
        b.descent = baseDescent();
        break;
    }

    case TK_POWER: {
        const UvoEBox c0 = lay(childList);
        // A little air between the base (an italic letter, a bracket) and
        // its exponent.
        const int gap = qMax(1, int(std::lround(0.06 * F.height())));
        b.width = c0.width + gap;
        mainX = gap;
        b.raise = int((previous.height - previous.descent) - 0.3 * F.height() + c0.descent
                      - F.descent());
        b.height = int(previous.height - 0.3 * F.height() - F.descent() + c0.height);
        b.descent = previous.descent;
        break;
    }

    case TK_SUBSCRIPT: {
        const UvoEBox c0 = lay(childList);
        b.width = c0.width;
        b.raise = -previous.descent;
        b.height = c0.height + previous.descent + c0.descent;
        b.descent = c0.descent + previous.descent;
        break;
    }

    case TK_INVFUNCTION: {
        b = textBox(F, text.left(3));
        // The "-1" script is rebuilt at every measure; the one an earlier
        // measure made is taken again, so that repeated layouts do not fill
        // the factory with new tokens.
        UvoEToken *minusOne = nullptr;
        if (childList.count() == 1 && childList.at(0)->kind == TK_NUMBER
            && childList.at(0)->text.endsWith(QLatin1Char('1')))
            minusOne = childList.at(0);
        childList.tokens.clear();
        if (!minusOne && factory)
            minusOne = factory->create(TK_NUMBER);
        if (minusOne) {
            // Set with the minus sign of mathematics, not the hyphen.
            minusOne->set(TK_NUMBER, QString(QChar(0x2212)) + QLatin1Char('1'), QString(), 0);
            childList.tokens.append(minusOne);
            childList.applyPowerLevels(powerLevel + 1, *options);
        }
        childList.needsLayout = true;
        const UvoEBox c0 = lay(childList);
        restyle();
        // The "-1" raised after the name.
        firstAt = QPoint(b.width, -int(F.ascent() * options->PowerRaise * 1.1));
        b.width += c0.width;
        const int k = int(0.3 * b.height);
        b.height += k;
        b.descent = F.descent() - k;
        break;
    }

    case TK_SQRT: {
        const UvoEBox c0 = lay(childList);
        b = c0;
        b.yOffset = 0;
        b.raise = 0;
        if (c0.width == 0) {
            const double p = options->GeneralPen.widthPoints();
            b.width = F.averageCharWidth();
            b.height = int(F.height() + 2 * p);
            b.descent = int(p + c0.descent);
        }
        restyle();
        const UvoEBox r = UvoEDraw::radicalSize(painter, b.width, b.height, options);
        b.width = r.width;
        b.height = r.height;
        break;
    }

    case TK_ROOT: {
        const UvoEBox c0 = lay(childList);
        const UvoEBox c1 = lay(secondList);
        restyle();
        const QFontMetrics S = painter->fontMetrics();
        const UvoEBox r = UvoEDraw::radicalSize(painter, c0.width, c0.height, options);
        // The index ends in the crook of the sign; a wide index moves the
        // sign right instead of running out of the box.
        const int crook = UvoEDraw::radicalIndexRight(c0.height);
        mainX = qMax(0, c1.width - crook);
        partX = mainX + crook - c1.width;
        partRise = UvoEDraw::radicalIndexRise(c0.height) + S.descent() / 2 + c1.descent - c0.descent;
        const int indexTop = partRise + c1.height - c1.descent;
        b.width = mainX + r.width;
        b.height = qMax(r.height - c0.descent, indexTop) + c0.descent;
        b.descent = c0.descent;
        break;
    }

    case TK_BIGOP:
        b = UvoELayoutParts::measureBigOperator(*this, painter, F, options, factory, runStyles);
        break;

    case TK_RELATION:
    case TK_PLUS:
    case TK_EQUALS:
    case TK_GREATER:
    case TK_LESS: {
        b = textBox(F, text);
        if (options->operatorSpacing)
            b.width = x != 0 ? 2 * b.width : int(1.5 * b.width);
        b.descent = baseDescent();
        break;
    }

    case TK_MINUS: {
        const QString shown = options->ExpandSubtract ? QString(QChar(8211)) : text;
        b = textBox(F, shown);
        // A sign that starts its operand (at the start of a list, after an
        // operator, a relation or an opening bracket) is no binary
        // operator: it hugs its operand with a little air after it.
        if (unarySign) {
            mainX = 0;
            b.width += b.width / 4;
        } else {
            mainX = b.width / 2;
            b.width *= 2;
        }
        b.descent = baseDescent();
        break;
    }

    case TK_TIMES: {
        if (options->MultiplyStyle == 0)
            text = QString(QChar(215));
        else if (options->MultiplyStyle == 1)
            text = QString(QChar(183));
        else
            text = QStringLiteral("*");
        b = textBox(F, text);
        b.width *= 2;
        b.descent = baseDescent();
        break;
    }

    case TK_TEXT: {
        text.remove(QLatin1Char('"'));
        b = textBox(F, text);
        b.descent = baseDescent();
        break;
    }

    case TK_MODIFIER: {
        const UvoEBox base = replaceEmpty(
            childList.layoutAccentBase(painter, options, factory, runStyles), F);
        restyle();
        const UvoEBox d = UvoEDraw::decorationSize(painter, text, base, options,
                                                   hasDescender(text));
        b.width = d.width;
        b.height = d.height;
        b.descent = base.descent;
        // The contents' own height, for a script after them: a single
        // letter's whole height, not the lowered one the accent sits on.
        if (childList.count() == 1) {
            const UvoEBox own = scriptBase(*childList.at(0));
            aux = own.height - own.descent;
        } else {
            aux = base.height - base.descent;
        }
        break;
    }

    case TK_BOLDVECTOR: {
        const UvoEBox base = replaceEmpty(textBox(F, text), F);
        const bool descender = hasDescender(text);
        // Room below the baseline for a line or a tilde under the letter;
        // bold letters and arrows over them need none, so that a vector
        // in an exponent does not lift it.
        const bool markBelow = options->DisplayVect == 1 || options->DisplayVect == 2;
        b.descent = markBelow ? int(1.5 * baseDescent()) : baseDescent();
        if (descender && options->DisplayVect == 2)
            b.descent = int(1.5 * F.descent() + b.descent);
        const UvoEBox d = UvoEDraw::decorationSize(painter, QStringLiteral("LC"), base, options,
                                                   descender);
        b.width = d.width;
        b.height = d.height;
        // The letter is centred in the box; an arrow over it is centred on
        // its ink, and the box grows to hold both.
        const int w0 = textBox(F, text).width;
        mainX = (b.width - w0) / 2;
        partX = 0;
        if (options->DisplayVect == 3 && !text.isEmpty()) {
            const QRectF ink = UvoELayoutParts::textInk(painter, text);
            if (!ink.isEmpty())
                partX = int(std::lround(mainX + ink.center().x() - b.width / 2.0));
            if (partX < 0) {
                mainX -= partX;
                b.width -= partX;
                partX = 0;
            }
        }
        partRise = qMax(w0, F.averageCharWidth()); // the mark's width
        b.width = qMax(b.width, partX + partRise + (options->DisplayVect == 3 ? penReach(painter) : 0));
        aux = F.ascent(); // the letter's own height, for a script after it
        break;
    }

    case TK_VECTOR: {
        const UvoEBox base = replaceEmpty(textBox(F, text), F);
        const UvoEBox d = UvoEDraw::decorationSize(painter, QStringLiteral("AB"), base, options,
                                                   false);
        const bool drawsMark = options->DoubleCaps >= 1 && options->DoubleCaps <= 3;
        b.width = d.width + (drawsMark ? penReach(painter) : 0);
        b.height = d.height;
        b.descent = baseDescent();
        aux = F.ascent(); // the letters' own height, for a script after them
        break;
    }

    case TK_ARROWRIGHT:
    case TK_ARROWLEFT:
    case TK_ARROWBOTH:
    case TK_ARC: {
        const UvoEBox base = replaceEmpty(lay(childList), F);
        // One letter (or number) under the mark: the mark is centred on its
        // ink, not on its advance (italics lean, side bearings differ).
        double inkCentre = base.width / 2.0;
        if (childList.count() == 1 && childList.box.width > 0) {
            const UvoEToken *only = childList.at(0);
            if (only->kind == TK_LETTERS || only->kind == TK_GREEK || only->kind == TK_NUMBER) {
                const QRectF ink = UvoELayoutParts::textInk(painter, only->text);
                if (!ink.isEmpty())
                    inkCentre = ink.center().x();
            }
        }
        restyle();
        const QString mark = UvoEDraw::markOfKind(kind);
        const UvoEBox d = UvoEDraw::decorationSize(painter, mark, base, options, false);
        b.width = d.width;
        b.height = d.height;
        b.descent = base.descent;
        // The contents stand in the middle of a mark wider than they are;
        // the mark moves over their ink, and the box grows to hold both.
        mainX = qMax(0, (b.width - base.width) / 2);
        partX = int(std::lround(mainX + inkCentre - b.width / 2.0));
        if (partX < 0) {
            mainX -= partX;
            b.width -= partX;
            partX = 0;
        }
        // An arc is drawn a pixel in from the mark's start.
        b.width = qMax(b.width, partX + d.width + penReach(painter) + (kind == TK_ARC ? 1 : 0));
        partRise = d.width; // the mark's own width
        aux = base.height - base.descent; // the contents' own height, for a script after them
        break;
    }

    case TK_DELIMITED:
        b = UvoELayoutParts::measureDelimited(*this, painter, options, factory, runStyles);
        break;

    case TK_MATRIXBLOCK:
        b = UvoELayoutParts::measureMatrixBlock(*this, painter, x, options, factory, runStyles);
        break;

    case TK_FRACTION:
    case TK_SMALLFRACTION:
    case TK_MATRIX: {
        const UvoEBox c0 = lay(childList);
        UvoEBox c1 = lay(secondList);
        if (c1.height == 0) { // an empty denominator keeps a character's place
            c1.width = F.averageCharWidth();
            c1.height = F.height();
        }
        b.width = qMax(c0.width, c1.width);
        if (kind == TK_SMALLFRACTION) {
            const int g = options->FractionGap;
            b.height = int(c0.height + c1.height + 0.6 * g);
            aux = int(c1.height + 0.3 * g);
            b.descent = int(0.8 * c1.height);
            // Room on each side, so that the whole part of a mixed number
            // keeps clear of the bar and of its pen's square ends.
            restyle();
            const int pad = int(std::ceil(0.1 * UvoELayoutParts::emPixels(painter)
                                          + painter->pen().widthF() / 2.0));
            const int inner = b.width;
            b.width += 2 * pad;
            // An empty denominator is drawn in the numerator's place.
            const UvoEBox s1 = secondList.box;
            const UvoEBox under = s1.height == 0 ? c0 : s1;
            firstAt = QPoint(pad + (inner - c0.width) / 2,
                             int(-under.height - 0.3 * g + b.descent - c0.descent));
            secondAt = QPoint(pad + (inner - s1.width) / 2, b.descent - under.descent);
            rule = QLine(pad, -c0.descent, pad + inner, -c0.descent);
        } else {
            // The bar stands on the math axis with room on both sides, so
            // that an outer bar reaches past an inner one; the parts keep a
            // clearance in proportion to the font from the edge of the
            // bar's pen (brackets reach to the bottom of their box).
            restyle();
            const int axis = int(std::lround(UvoELayoutParts::axisHeight(painter)));
            const double pen = kind == TK_FRACTION ? painter->pen().widthF() : 0.0;
            const int pad = kind == TK_FRACTION ? UvoELayoutParts::fractionSidePad(painter) : 0;
            ruleGap = kind == TK_FRACTION
                ? UvoELayoutParts::fractionClearance(painter) + int(std::ceil(qMax(pen, 1.0) / 2.0))
                : UvoEDraw::FractionBarGap;
            const int g = ruleGap;
            b.width += 2 * pad;
            b.height = c0.height + 2 * g + c1.height;
            b.descent = c1.height + g - axis;
            if (kind == TK_MATRIX) {
                aux = g + c1.height;
                // A column typed with separators is one entry over a column
                // of the rest: the whole column, not the gap under its first
                // entry, is centred on the axis, as a matrix block is.
                b.descent = int(0.5 * b.height) - axis;
            }
            const UvoEBox s1 = secondList.box;
            firstAt = QPoint(pad + (b.width - 2 * pad - c0.width) / 2,
                             b.descent - c1.height - 2 * g - c0.descent);
            secondAt = QPoint(pad + (b.width - 2 * pad - s1.width) / 2, b.descent - s1.descent);
            rule = kind == TK_FRACTION ? QLine(pad, -axis, b.width - pad, -axis) : QLine();
        }
        break;
    }

    case TK_DEGREE: {
        text = QString(QChar(176));
        b = textBox(F, text);
        b.descent = 0;
        break;
    }

    case TK_TAB:
        if (options->TabWidth > 0)
            b.width = options->TabWidth - (x % options->TabWidth);
        break;

    case TK_LONGDIV: {
        const UvoEBox c0 = lay(childList);
        const UvoEBox c1 = lay(secondList);
        restyle();
        const UvoEBox d = UvoEDraw::divisionBracketSize(painter, c0, F.height());
        b.width = d.width + c1.width;
        b.height = d.height;
        b.descent = c0.descent;
        // The divisor, then the bracket at mainX, then the dividend.
        secondAt = QPoint(0, 0);
        mainX = c1.width;
        firstAt = QPoint(c1.width + UvoEDraw::divisionBracketRoom(c0, F.height()), 0);
        break;
    }

    case TK_PERMUTATION:
    case TK_COMBINATION: {
        const UvoEBox c0 = lay(childList);
        const UvoEBox c1 = lay(secondList);
        const UvoEBox letter =
            textBox(F, kind == TK_PERMUTATION ? QStringLiteral("P") : QStringLiteral("C"));
        switch (options->PermCombStyle) {
        case 0:
            b.width = qMax(c0.width, c1.width) + letter.width;
            b.height = letter.height + 2 * F.descent();
            break;
        case 1:
        case 2:
            b.width = c0.width + c1.width + letter.width;
            b.height = letter.height + F.descent();
            break;
        default:
            b.width = letter.width;
            b.height = letter.height + F.descent();
            break;
        }
        b.descent = 2 * baseDescent();
        // The letter at mainX; the lower part (childList) and the upper or
        // left part (secondList) by the style.
        const int d = b.descent, H = b.height, wl = F.horizontalAdvance(
                                                   kind == TK_PERMUTATION ? QLatin1Char('P') : QLatin1Char('C'));
        const int lower = d - c0.descent, upper = d - H + c0.height - c0.descent;
        switch (options->PermCombStyle) {
        case 0:
            mainX = 0;
            secondAt = QPoint(wl, upper);
            firstAt = QPoint(wl, lower);
            break;
        case 1:
        case 2:
            mainX = c1.width;
            secondAt = QPoint(0, options->PermCombStyle == 1 ? lower : upper);
            firstAt = QPoint(c1.width + wl, lower);
            break;
        default:
            mainX = 0;
            firstAt = QPoint(0, lower);
            break;
        }
        break;
    }

    case TK_ALIGN:
        b.width = aux;
        b.height = textBox(F, QStringLiteral("1")).height;
        b.descent = baseDescent();
        break;

    default:
        // TK_EMPTY, TK_DIVIDE, TK_HARDSPACE, TK_BAR, TK_CONFUSED and kinds no
        // token carries: nothing to show.
        break;
    }

    box = b;
    needsLayout = false;
    return box;
}
