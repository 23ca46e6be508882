// Token styling: the font and colour of every token, chosen from its kind,
// the equation options and (in annotation equations) its run style; deeper
// fraction and script levels are drawn smaller.
#include "equation/expressiontext.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoedrawing.h"
#include "equation/uvoetoken.h"
#include "foundation/fontresolver.h"

#include <QBrush>
#include <QPainter>

namespace {

const QString kMathFamily = QStringLiteral("Cambria Math");
const QString kVariableFamily = QStringLiteral("Times New Roman");

bool beginsWithCambria(const QString &family)
{
    return family.left(7) == QLatin1String("Cambria");
}

// Multiplies the font's size; a size shrunk to nothing keeps the smallest
// size the fitting of stacked pieces uses, so that the text stays drawable.
void scaleFont(QFont &font, double factor)
{
    if (factor == 1.0)
        return;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(qMax(UvoEDraw::MinimumPointSize, font.pointSizeF() * factor));
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(qMax(1, int(font.pixelSize() * factor)));
    }
}

// Point size of a font given in points or pixels (pixels at 96 per inch).
double pointSizeOf(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / 96.0;
    return 12.0;
}

void setFamily(QFont &font, const QString &family)
{
    font.setFamilies(QStringList{family});
}

void emphasise(QFont &font, bool bold, bool italic)
{
    if (bold)
        font.setWeight(QFont::Bold);
    if (italic)
        font.setItalic(true);
}

// A kind's own family (where one is named) and colour.
void useOwnStyle(QFont &font, QColor &colour, const QString &family, const QColor &ownColour)
{
    if (!family.isEmpty())
        setFamily(font, family);
    colour = ownColour;
}

// A relation sign or an arrow: one character of the mathematical
// operators or the arrows.
bool isRelationGlyph(const QString &text)
{
    return text.size() == 1 && isRelationSign(text.at(0));
}

} // namespace

QPair<QFont, QColor> UvoEToken::styledFont(const UvoEOptions *options,
                                           const QList<UvoERunStyle> *runStyles,
                                           bool shrink) const
{
    if (!options)
        return {QFont(), QColor(Qt::black)};
    QFont base = options->Font;
    QColor colour = options->FontColor;
    const bool hasRun = runStyleIndex != -1;
    if (runStyles && runStyleIndex >= 0 && runStyleIndex < runStyles->size()) {
        const UvoERunStyle &run = runStyles->at(runStyleIndex);
        base = run.font;
        base.setUnderline(false);
        colour = run.color;
    }
    if (shrink) {
        const double fraction = qMin<double>(options->FracLevelMax, fractionLevel);
        const double power = qMin<double>(options->PowerLevelMax, powerLevel);
        scaleFont(base, 1.0 - fraction * options->FracLevelRatio);
        scaleFont(base, 1.0 - power * options->PowerLevelRatio);
    }

    // The math font (base in "Cambria Math") and the variable font (base, in
    // "Times New Roman" for italic variables in a Cambria base).
    auto math = [&base]() {
        QFont f = base;
        setFamily(f, kMathFamily);
        return f;
    };
    auto variable = [&base, options]() {
        QFont f = base;
        if (options->VariablesItalic && beginsWithCambria(base.family()))
            setFamily(f, kVariableFamily);
        return f;
    };

    const bool ownStyles = !options->UseOneFont;
    QFont font = base;
    switch (kind) {
    case TK_FUNCTION:
        emphasise(font, options->FunctionsBold, options->FunctionsItalic);
        if (ownStyles && !hasRun)
            useOwnStyle(font, colour, options->FunctionFont, options->FunctionColor);
        break;
    case TK_BIGOP:
        if (shrink
            && (text == QLatin1String("sigma") || text == QLatin1String("sum")
                || text == QLatin1String("product")))
            scaleFont(font, 3.0);
        break;
    case TK_UNIT:
        emphasise(font, options->UnitsBold, options->UnitsItalic);
        if (ownStyles && !hasRun)
            useOwnStyle(font, colour, options->UnitsFont, options->UnitColor);
        break;
    case TK_SYMBOL:
    case TK_RELATION:
        font = math();
        if (isRelationGlyph(text)) {
            // Relations and arrows stand beside "=": from the math family,
            // which has them all, at the weight of "=" rather than bold.
            font.setWeight(base.weight());
        } else {
            font.setWeight(QFont::Bold);
        }
        break;
    case TK_GREEK:
        font = math();
        emphasise(font, options->GreekBold, options->GreekItalic);
        if (ownStyles)
            colour = options->GreekColor;
        break;
    case TK_TIMES:
        font = math();
        if (options->MultiplyStyle == 1 && !hasRun)
            font.setWeight(QFont::Bold);
        break;
    case TK_LETTERS:
        font = variable();
        emphasise(font, options->VariablesBold, options->VariablesItalic);
        if (ownStyles && !hasRun)
            colour = options->VariableColor;
        break;
    case TK_BOLDVECTOR:
    case TK_PERMUTATION:
    case TK_COMBINATION:
        font.setWeight(QFont::Bold);
        break;
    case TK_WHOLEPART:
        scaleFont(font, 1.45);
        break;
    case TK_CHECK:
        font = math();
        if (options->redTicks)
            colour = QColor(QStringLiteral("red"));
        break;
    case TK_LOGIC:
    case TK_NUMBERSET:
    case TK_SCRIPTSYMBOL:
    case TK_CIRCLED:
        font = math();
        break;
    default:
        break;
    }
    font.setStrikeOut(false);
    return {font, colour};
}

void UvoEToken::applyStyle(QPainter *painter, const UvoEOptions *options,
                           const QList<UvoERunStyle> *runStyles) const
{
    if (!painter || !options)
        return;
    const QPair<QFont, QColor> style = styledFont(options, runStyles, true);
    // usesCambria is a cache of the requested family, kept in step with the
    // style that was last applied.
    usesCambria = beginsWithCambria(style.first.family());

    // The general pen with its width in points scaled to the font; only the
    // QPen reaches the painter, so its width is set directly from the points
    // as the pen's own setter would set it.
    QPen pen = options->GeneralPen;
    const double points = pointSizeOf(style.first) * (options->ThickVinculum ? 0.125 : 0.0625);
    pen.setWidthF(points / 72.0 * options->GeneralPen.resolution());
    pen.setColor(style.second);
    painter->setPen(pen);
    painter->setFont(UvoFontResolver::installedFont(style.first));
    painter->setBrush(QBrush(style.second, Qt::SolidPattern));
}
