#pragma once
// The function text of the graph pages: one function a line, and back.
#include <QString>

class UvoGraphWidget;

// The texts of the page's functions that are not automatic boundary
// functions, each but the last followed by a carriage return; a list that
// ends in boundary functions gives an empty last line.
QString functionTextOfPage(const UvoGraphWidget &graph);

// Replaces the page's function list by one function for each line of the
// lower-cased text (lines split at line feeds). Empty lines make a function
// only with keepEmptyLines, but always count. A line that continues one of
// the page's functions (unchanged, or edited in its place) keeps that
// function's style and its tangents, integrals, marked points and tables,
// which move to its new index; the overlays of a function whose line is
// gone (or emptied and left out) are taken out with it, kept for undo. A
// new line i takes default style i mod 10. Sets the page's change flags.
void setPageFunctionsFromText(UvoGraphWidget &graph, const QString &text, bool keepEmptyLines);
