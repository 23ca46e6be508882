/*
 * Collects underlined spans into one equation source and hands it, with the text and style of each
 * span, to the equation engine. setFromHtml starts afresh and appendSpan adds to what is there;
 * measuring, painting and every export except text first load the engine through prepareEngine.
 * Call measure before paint, because paint moves on by the width stored there.
 */
#include "annotations/uvoaeequationstring.h"

#include <QPainter>

UvoAEEquationString::UvoAEEquationString() : options(0) {}
UvoAEEquationString::~UvoAEEquationString() = default;

void UvoAEEquationString::setFromHtml(const QString &chunk, const UvoAEStyle *defaults,
                                      const UvoEOptions *opts)
{
    runTexts.clear();
    runStyles.clear();
    source.clear();
    appendSpan(chunk, defaults, opts);
}

// Both branches add one entry to runTexts and one to runStyles, and the same text to source; the
// three must stay in step. Without options given, those of the previous span remain in force.
void UvoAEEquationString::appendSpan(const QString &chunk, const UvoAEStyle *defaults,
                                     const UvoEOptions *opts)
{
    if (opts)
        options = *opts;
    // A tab in any span is the engine's tab mark.
    QString s = chunk;
    s.replace(QLatin1Char('\t'), QChar(0x00BB));
    const QStringList parts = splitElement(s, QStringLiteral("span"));
    baseStyle = defaults ? *defaults : UvoAEStyle();
    if (options.useStandardFont)
        baseStyle.font.setFamily(options.Font.family());
    if (options.useStandardFontSize && options.Font.pointSizeF() > 0)
        baseStyle.font.setPointSizeF(options.Font.pointSizeF());
    if (!parts.at(0).isEmpty()) {
        const UvoAEStyle st = parseSpanStyle(parts.at(2), baseStyle, options.useStandardFont,
                                             options.useStandardFontSize);
        runStyles.append(st);
        if (!options.useStandardFont)
            options.Font.setFamily(st.font.family());
        // The size stays untouched only when both standard flags are set, whereas the family
        // depends on its own flag alone. With several spans the last one decides the engine's base
        // font.
        if (!(options.useStandardFont && options.useStandardFontSize) && st.font.pointSizeF() > 0)
            options.Font.setPointSizeF(st.font.pointSizeF());
        const QString content = decodeEntities(parts.at(1));
        runTexts.append(content);
        source += content;
    } else {
        const QString content = decodeEntities(s);
        runStyles.append(baseStyle);
        runTexts.append(content);
        source += content;
    }
}

void UvoAEEquationString::prepareEngine()
{
    engine.setStyledEquationText(source, runTexts, runStyles, &options);
}

UvoEBox UvoAEEquationString::measure(QPainter *painter)
{
    prepareEngine();
    box = engine.size(painter, &options);
    return box;
}

void UvoAEEquationString::paint(QPainter *painter, double *x, double baselineY)
{
    prepareEngine();
    // Only the drawing position is cut to whole pixels; *x keeps its fraction, so the error does
    // not add up along the line.
    engine.paint(painter, int(*x), int(baselineY), &options);
    *x += box.width;
}

bool UvoAEEquationString::isEquation() const
{
    return true;
}

QString UvoAEEquationString::text() const
{
    return source;
}

QString UvoAEEquationString::toLatex()
{
    prepareEngine();
    return engine.toLatex();
}

QString UvoAEEquationString::toStarMath()
{
    prepareEngine();
    return engine.toStarMath();
}

QString UvoAEEquationString::toMathML()
{
    prepareEngine();
    return engine.toMathML();
}

QString UvoAEEquationString::toOfficeMath(double scale)
{
    prepareEngine();
    return engine.toOfficeMath(scale);
}
