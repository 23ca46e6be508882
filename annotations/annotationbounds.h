#pragma once
// Bounds on annotation text. Annotation HTML comes from documents written
// elsewhere, and Qt's rich-text parser needs time that grows with the square
// of the element nesting: a text nested thousands deep would hold the
// program for many seconds each time it is loaded. A text deeper or longer
// than the bounds is kept flat: its words as plain text in the body's font,
// one line per block, nothing dropped but the markup. A plain text longer
// than its own bounds is cut, and the cut ends in a line "[...]".
#include <QString>
#include <QStringView>

namespace UvoAnnotationBounds {

// Elements nested inside each other, the html, head and body elements
// included. A text nested 1000 deep inside its body keeps its markup.
inline constexpr int maxDepth = 1100;
// Characters of annotation HTML.
inline constexpr qsizetype maxHtmlLength = 100000;
// Equations typeset in one annotation; underlined text past them is drawn
// as it stands, underlined.
inline constexpr int maxEquations = 200;
// Characters and lines of plain text, after the markup is removed. A flat
// text within these bounds is within the HTML bounds too.
inline constexpr qsizetype maxPlainLength = 30000;
inline constexpr int maxPlainLines = 2000;
// The last line of a plain text that was cut.
inline constexpr char cutMark[] = "[...]";

// The deepest nesting of elements in html, counted as Qt's parser nests at
// most: void elements (br, img, ...) and self-closed tags hold nothing, and
// a closing tag closes the innermost open element of its name with all the
// elements opened inside it. Counting stops once it passes `stopAbove`.
int nestingDepth(QStringView html, int stopAbove = maxDepth);
// Whether html is within the depth and length bounds.
bool withinBounds(const QString &html);
// The words of html without markup: entities decoded, head, style and
// script contents left out, a line break for every block element (p, li,
// div, br, headings, table rows ...); cut at maxPlainLength characters or
// maxPlainLines lines with the cut mark as the last line.
QString plainTextOf(const QString &html);
// Plain text cut at maxPlainLength characters or maxPlainLines lines, the
// cut mark then being its last line.
QString boundedPlainText(const QString &plain);
// html itself when within the bounds; otherwise its plain text as HTML of
// one paragraph per line, in the body's font.
QString boundedHtml(const QString &html);

} // namespace UvoAnnotationBounds
