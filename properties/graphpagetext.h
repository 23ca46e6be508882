#pragma once
// The function text of the graph pages: one function a line, and back.
#include <QString>

#include <memory>

class UvoGraphWidget;

// The texts of the page's functions that are not automatic boundary
// functions, each but the last followed by a carriage return; a list that
// ends in boundary functions gives an empty last line.
QString functionTextOfPage(const UvoGraphWidget &graph);

// One edit of the page's function text, from the function list it started
// with to the text as it stands. Each text replaces the page's function
// list by one function for each line of the lower-cased text (lines split
// at line feeds); empty lines make a function only with keepEmptyLines,
// but always count. Which function a line continues goes by the text
// against the list the edit started with, never by a text typed on the
// way (see followLines): a line whose text is unchanged since the start
// keeps its function wherever it moved; of the lines left over, an edited
// line keeps that of the line it was typed from, else of the line whose
// place it took between the unchanged ones. A line keeps its function's
// tangents, integrals, marked points, tables and live annotations, and its
// style as the edit last left it (also when a text typed on the way, such
// as a cut before a paste, had taken the function away). A line new to the
// text takes the first default style from record i mod 10 on (i its line
// number), in the list's order, whose colour no other curve of the list
// has, and keeps it while it stays. The overlays of a function whose line
// is gone (or emptied and left out) are taken out, kept for undo, and come
// back as soon as its line does. Sets the page's change flags.
class UvoFunctionTextEdit
{
public:
    explicit UvoFunctionTextEdit(UvoGraphWidget &graph);
    ~UvoFunctionTextEdit();
    UvoFunctionTextEdit(const UvoFunctionTextEdit &) = delete;
    UvoFunctionTextEdit &operator=(const UvoFunctionTextEdit &) = delete;

    void setText(const QString &text, bool keepEmptyLines);

private:
    struct Start;
    UvoGraphWidget &graph;
    std::unique_ptr<Start> start;  // the list and the overlays it started with
};

// One text as an edit of its own (see above): the page's list as it is now
// is where the edit starts.
void setPageFunctionsFromText(UvoGraphWidget &graph, const QString &text, bool keepEmptyLines);
