#pragma once
// The function text of the graph pages: one function a line, and back.
#include <QString>

class UvoGraphWidget;

// The texts of the page's functions that are not automatic boundary
// functions, each but the last followed by a carriage return; a list that
// ends in boundary functions gives an empty last line.
QString functionTextOfPage(const UvoGraphWidget &graph);

// Replaces the page's function list by one function for each line of the
// lower-cased text (lines split at line feeds). Line i takes the style of
// the page's function i when there is one, else default style i mod 10.
// Empty lines make a function only with keepEmptyLines, but always count.
// Sets the page's change flags.
void setPageFunctionsFromText(UvoGraphWidget &graph, const QString &text, bool keepEmptyLines);
