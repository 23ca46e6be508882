/*
 * Gives the size of an axis text and, on request, paints it. axisText() is the entry: equation
 * texts go to typeset(), which drives one of two shared engines, the others to plainText(), which
 * uses Qt font metrics. Both measure first and paint only when an alignment point is given. The
 * engines and their options outlive a call, so typeset() sets text, font, colours and alignment
 * anew each time.
 */
#include "plane/axistext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "equation/uvoeengine.h"
#include "foundation/fontresolver.h"

QString axisDisplayText(const QString &text)
{
    QString shown = text;
    shown.replace(QChar(96), QChar(0x00B0));
    return shown;
}

namespace {

// A scale of 0 or below, or within 1e-9 of 1, leaves the font as it is. Qt reports a point size of
// -1 for a font set in pixels, so the pixel size is scaled then, and held to at least 1: 12 pixels
// at 0.04 give 1, not 0.
QFont scaledFont(const QFont &font, double scale)
{
    QFont f = font;
    if (scale > 0 && std::fabs(scale - 1.0) > 1e-9) {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * scale);
        else if (f.pixelSize() > 0)
            f.setPixelSize(qMax(1, int(f.pixelSize() * scale)));
    }
    return f;
}

// One engine per equation mode, kept for the life of the program: an engine
// parses again only when its text or options change, and loads its keyword
// tables once. Axis texts are set on the GUI thread only.
struct TypesetEngine
{
    explicit TypesetEngine(int mode) : options(mode) {}
    UvoEEngine engine;
    UvoEOptions options;
};

TypesetEngine &engineFor(int mode)
{
    static TypesetEngine numbers(4);
    static TypesetEngine notations(0);
    // Any mode but 4 gets the engine whose options were built with 0.
    return mode == 4 ? numbers : notations;
}

QSize typeset(QPainter *painter, const QString &text, const UvoAxisTextStyle &style, const QPointF *paintAt)
{
    TypesetEngine &typesetter = engineFor(style.equationMode);
    UvoEOptions &options = typesetter.options;
    options.Font = scaledFont(style.font, style.scale);
    options.FontColor = style.color.isValid() ? style.color : QColor(Qt::black);
    options.WipeBackground = style.blankUnder;
    UvoEEngine &engine = typesetter.engine;
    engine.setEquationText(text, options);
    engine.horizontalAlignment = style.horizontalAlignment;
    engine.verticalAlignment = style.verticalAlignment;
    const UvoEBox box = engine.size(painter, &options);
    if (paintAt) {
        painter->save();
        engine.paint(painter, int(paintAt->x()), int(paintAt->y()), &options);
        painter->restore();
    }
    return QSize(box.width, box.height);
}

QSize plainText(QPainter *painter, const QString &text, const UvoAxisTextStyle &style, const QPointF *paintAt)
{
    const QString shown = axisDisplayText(text);
    const QFont font = scaledFont(UvoFontResolver::installedFont(style.font), style.scale);
    const QFontMetricsF metrics = painter->device() ? QFontMetricsF(font, painter->device()) : QFontMetricsF(font);
    const double width = metrics.horizontalAdvance(shown);
    const double ascent = metrics.ascent();
    const double height = metrics.height();
    const QSize size(int(std::ceil(width)), int(std::ceil(height)));
    if (!paintAt || !painter->isActive())
        return size;

    double left = paintAt->x();
    if (style.horizontalAlignment == 2)
        left -= width;
    else if (style.horizontalAlignment == 4)
        left -= width / 2;
    // Each case settles the top edge; drawText() wants the baseline, so the ascent is added back
    // there.
    double top = paintAt->y() - ascent; // baseline
    if (style.verticalAlignment == 32)
        top = paintAt->y();
    else if (style.verticalAlignment == 64)
        top = paintAt->y() - height;
    else if (style.verticalAlignment == 128)
        top = paintAt->y() - height / 2;

    painter->save();
    if (style.blankUnder)
        painter->fillRect(QRectF(left, top, width, height), painter->background());
    painter->setFont(font);
    painter->setPen(style.color.isValid() ? style.color : QColor(Qt::black));
    painter->drawText(QPointF(left, top + ascent), shown);
    painter->restore();
    return size;
}

} // namespace

QSize axisText(QPainter *painter, const QString &text, const UvoAxisTextStyle &style, const QPointF *paintAt)
{
    if (text.isEmpty() || !painter)
        return QSize(0, 0);
    // On an inactive painter even an equation text is only measured, and as plain text.
    if (style.equation && painter->isActive())
        return typeset(painter, text, style, paintAt);
    return plainText(painter, text, style, paintAt);
}
