#pragma once
// An equation in annotation text: the consecutive underlined spans of one
// paragraph joined into one equation source text, typeset by its own
// equation engine with the fonts and colours of the spans it came from.
#include <QList>
#include <QStringList>

#include "annotations/uvoaebase.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"

class UvoAEEquationString : public UvoAEBase
{
public:
    UvoAEEquationString();
    ~UvoAEEquationString() override;

    void setFromHtml(const QString &chunk, const UvoAEStyle *defaults,
                     const UvoEOptions *options) override;
    // Adds one more underlined span.
    void appendSpan(const QString &chunk, const UvoAEStyle *defaults, const UvoEOptions *options);

    void paint(QPainter *painter, double *x, double baselineY) override;
    UvoEBox measure(QPainter *painter) override;
    bool isEquation() const override;
    QString text() const override;
    QString toLatex() override;
    QString toStarMath() override;
    QString toMathML() override;
    QString toOfficeMath(double scale) override;

    QStringList runTexts;          // decoded text of each span
    QList<UvoAEStyle> runStyles;   // font and colour of each span
    UvoAEStyle baseStyle;          // paragraph defaults of the last span
    QString source;                // runTexts joined
    UvoEBox box;
    UvoEEngine engine;
    UvoEOptions options;           // options of the last span; Font follows the spans

private:
    void prepareEngine();
};
