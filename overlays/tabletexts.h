#pragma once
// The texts a table of values puts on the clipboard: tab-separated plain
// text in the orientation the table is drawn in, and HTML (the clipboard
// HTML layout with its byte offsets for vertical tables, a bare table for
// horizontal ones). Pure functions of the table's headings and columns.
#include <QString>
#include <QVector>

// What the builders read of a table: three headings and three columns (the
// third only for parametric functions, empty otherwise).
struct UvoTableContents
{
    const QString &heading1;
    const QString &heading2;
    const QString &heading3;
    const QVector<QString> &first;
    const QVector<QString> &second;
    const QVector<QString> &third;
};

// Lines of cells separated by TAB, trailing TABs removed, each line ended
// by CR LF: the heading line, then one line per row.
QString tableVerticalText(const UvoTableContents &t);
// One line per value group: the heading, then every entry.
QString tableHorizontalText(const UvoTableContents &t);
// "<table>" with one "<tr>" per value group, cells HTML-escaped.
QString tableHorizontalHtml(const UvoTableContents &t);
// The clipboard HTML document (version 0.9 header with StartHTML, EndHTML,
// StartFragment and EndFragment as 8-digit UTF-8 byte offsets) around a
// table with the heading row first, cells HTML-escaped.
QString tableVerticalHtml(const UvoTableContents &t);
// The document of a clipboard HTML text without its header: what goes to a
// clipboard whose platform writes its own header (the text from "<html>").
QString htmlWithoutClipboardHeader(const QString &clipboardHtml);
