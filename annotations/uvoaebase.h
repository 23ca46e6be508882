#pragma once
// The elements of one line of annotation text (styled text runs and typeset
// equations), the style record they are built from, and the small HTML and
// CSS helpers that read the HTML a QTextEdit writes.
#include <QString>
#include <QStringList>

#include "equation/uvoetoken.h"

class QPainter;
class UvoEOptions;

// Font and colour of a text run or of one styled part of an equation.
using UvoAEStyle = UvoERunStyle;

// One element of an annotation line. Owned by its line and destroyed
// through this base.
class UvoAEBase
{
public:
    virtual ~UvoAEBase();

    // Builds the element from one chunk of paragraph HTML: a span element
    // or the plain text between spans.
    virtual void setFromHtml(const QString &chunk, const UvoAEStyle *defaults,
                             const UvoEOptions *options) = 0;
    // Paints with the left edge at *x and the baseline at baselineY, then
    // advances *x by the width of the last measure.
    virtual void paint(QPainter *painter, double *x, double baselineY) = 0;
    // Width, height (ascent plus descent) and descent; kept by the element.
    virtual UvoEBox measure(QPainter *painter) = 0;
    // Whether the element is (or, for an underlined run, is to become) an
    // equation.
    virtual bool isEquation() const = 0;
    // The element's source text.
    virtual QString text() const = 0;
    virtual QString toLatex() = 0;
    virtual QString toStarMath() = 0;
    virtual QString toMathML() = 0;
    virtual QString toOfficeMath(double scale) = 0;
};

// [element, content, attributes] of the first element of the tag, all
// three empty when there is none. The first closing tag ends the element.
QStringList splitElement(const QString &html, const QString &tag);
// The elements of the tag (opened as "<tag ") and the texts around them,
// in order; texts that are empty or begin with a line feed are left out.
QStringList splitChildren(const QString &html, const QString &tag);
// The text between the first occurrence of key and the next ";" after it;
// empty when the key is missing or no ";" follows.
QString cssValue(const QString &css, const QString &key);
// The same for a property name ("color") that must start a declaration:
// "background-color:" is not "color:".
QString cssProperty(const QString &css, const QString &name);
// The style of one span: base with what the CSS sets. keepFamily and
// keepSize keep base's family and (when both are set) its size.
UvoAEStyle parseSpanStyle(const QString &css, const UvoAEStyle &base, bool keepFamily,
                          bool keepSize);
// The font, size, weight and style of the body element; colour black.
UvoAEStyle parseBodyStyle(const QString &css);
// Replaces the character references of HTML text in one pass ("&amp;lt;"
// gives "&lt;"): &quot; &amp; &gt; &lt; &apos; &nbsp; and numeric ones.
QString decodeEntities(const QString &text);
// "&", "<" and ">" as character references.
QString escapeHtmlText(const QString &text);
// A point size read from CSS when it is a usable size (above 0, at most
// 1638 points); otherwise -1.
double usablePointSize(const QString &value);
