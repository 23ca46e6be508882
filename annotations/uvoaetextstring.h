#pragma once
// A run of annotation text in one font and colour: one span of the
// editor's HTML, or the plain text between spans.
#include <QFont>

#include "annotations/uvoaebase.h"

class UvoAETextString : public UvoAEBase
{
public:
    UvoAETextString();
    ~UvoAETextString() override;

    void setFromHtml(const QString &chunk, const UvoAEStyle *defaults,
                     const UvoEOptions *options) override;
    void paint(QPainter *painter, double *x, double baselineY) override;
    UvoEBox measure(QPainter *painter) override;
    bool isEquation() const override;
    QString text() const override;
    QString toLatex() override;
    QString toStarMath() override;
    QString toMathML() override;
    QString toOfficeMath(double scale) override;

    QString htmlText;   // the run's text as it stands in the HTML
    QString shownText;  // the same with its character references decoded once
    UvoAEStyle style;
    UvoEBox box;
    int tabWidth = 80;  // "TabWidth" of the options given, in pixels

private:
    QFont m_paintFont;  // style.font with an installed family
    int m_measuredDpi = 0;  // resolution of the last measure (0: none)
};
