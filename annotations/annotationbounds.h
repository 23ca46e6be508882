#pragma once
// Bounds on drawing annotation text. Annotation HTML comes from documents
// written elsewhere, and Qt's rich-text parser needs time that grows with
// the square of the element nesting: a text nested thousands deep would
// hold the program for many seconds each time it is laid out. A text
// deeper or longer than the bounds is drawn flat: its words as plain text
// in the body's font, one line per block, nothing dropped but the markup;
// a flat text longer than the plain bounds is drawn cut, ending in a line
// "[...]". The bounds apply to drawing and editing only: the text kept in
// the annotation, its undo steps and the document is never changed.
#include <QString>
#include <QStringView>

namespace UvoAnnotationBounds {

// Elements nested inside each other, the html, head and body elements
// included. A text nested 1000 deep inside its body keeps its markup.
inline constexpr int maxDepth = 1100;
// Characters of annotation HTML laid out with its markup: about what the
// drawing lays out in 0.2 s (180 000 characters of short paragraphs with a
// bold word each, equations found automatically, take 0.19 s). The time
// grows with the length; a flat text costs little at any length.
inline constexpr qsizetype maxHtmlLength = 200000;
// Equations typeset in one annotation; underlined text past them is drawn
// as it stands, underlined.
inline constexpr int maxEquations = 200;
// Characters and lines of a flat text that are drawn. A flat text within
// these bounds is within the HTML bounds too.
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
// The words of html without markup, all of them: entities decoded, head,
// style and script contents left out, a line break for every block element
// (p, li, div, br, headings, table rows ...).
QString plainTextOf(const QString &html);
// Plain text cut at maxPlainLength characters or maxPlainLines lines, the
// cut mark then being its last line.
QString boundedPlainText(const QString &plain);
// What is drawn of html: html itself when within the bounds; otherwise its
// plain text, cut by boundedPlainText, as HTML of one paragraph per line in
// the body's font.
QString boundedHtml(const QString &html);
// What the annotation dialog shows of html for editing: the same, with the
// plain text whole.
QString editableHtml(const QString &html);

} // namespace UvoAnnotationBounds
