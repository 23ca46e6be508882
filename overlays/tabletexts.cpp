/*
 * Turns a table's headings and columns into clipboard strings. The plain-text builders gather the
 * cells of a line and pass them to appendLine; the HTML builders wrap each cell with td. In the
 * vertical forms the first column sets the number of rows, and an empty third column leaves out
 * its heading too. Only the vertical HTML has a header, whose offsets are filled in once the
 * document is complete.
 */
#include "overlays/tabletexts.h"

#include "foundation/numbertext.h"

namespace {

const QString Tab = QStringLiteral("\t");
const QString CrLf = QStringLiteral("\r\n");

// A second or third column shorter than the first yields empty cells here rather than an index
// past its end.
QString cellAt(const QVector<QString> &column, qsizetype i)
{
    return i < column.size() ? column.at(i) : QString();
}

// Appends the cells, each followed by TAB, drops the trailing TABs and
// ends the line.
void appendLine(QString &out, const QVector<QString> &cells)
{
    for (const QString &cell : cells)
        out += cell + Tab;
    // Earlier lines in out end in CR LF, so the chop stops there even when this line has only
    // empty cells. Cells "1", "", "" give "1" and the line end.
    chopTrailing(out, QLatin1Char('\t'));
    out += CrLf;
}

QString td(const QString &cell)
{
    return QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
}

void appendHtmlRow(QString &out, const QString &heading, const QVector<QString> &cells)
{
    out += QStringLiteral("<tr>") + td(heading);
    for (const QString &cell : cells)
        out += td(cell);
    out += QStringLiteral("</tr>");
}

// Byte offset in UTF-8 of the first occurrence of what.
qsizetype utf8Offset(const QString &text, const QString &what)
{
    // indexOf counts UTF-16 units while the header wants bytes, so the text before the match is
    // encoded and measured: an "é" there counts 2.
    const qsizetype at = text.indexOf(what);
    return at < 0 ? 0 : text.left(at).toUtf8().size();
}

} // namespace

QString tableVerticalText(const UvoTableContents &t)
{
    const bool c3 = !t.third.isEmpty();
    QString out;
    QVector<QString> cells{t.heading1, t.heading2};
    if (c3)
        cells.append(t.heading3);
    appendLine(out, cells);
    for (qsizetype i = 0; i < t.first.size(); ++i) {
        cells = {t.first.at(i), cellAt(t.second, i)};
        if (c3)
            cells.append(cellAt(t.third, i));
        appendLine(out, cells);
    }
    return out;
}

QString tableHorizontalText(const UvoTableContents &t)
{
    QString out;
    // Each column is written at its own length here, with no padding to match the first.
    appendLine(out, QVector<QString>{t.heading1} + t.first);
    appendLine(out, QVector<QString>{t.heading2} + t.second);
    if (!t.third.isEmpty())
        appendLine(out, QVector<QString>{t.heading3} + t.third);
    return out;
}

QString tableHorizontalHtml(const UvoTableContents &t)
{
    QString out = QStringLiteral("<table>");
    appendHtmlRow(out, t.heading1, t.first);
    appendHtmlRow(out, t.heading2, t.second);
    if (!t.third.isEmpty())
        appendHtmlRow(out, t.heading3, t.third);
    out += QStringLiteral("</table>");
    return out;
}

QString tableVerticalHtml(const UvoTableContents &t)
{
    const bool c3 = !t.third.isEmpty();
    QString out = QStringLiteral("Version:0.9\r\nStartHTML:xxxx0000\r\nEndHTML:xxxx0001\r\n"
                                 "StartFragment:xxxx0002\r\nEndFragment:xxxx0003\r\n"
                                 "<html><body>\r\n<!--StartFragment -->\r\n");
    out += QStringLiteral("<table><tr>") + td(t.heading1) + td(t.heading2);
    if (c3)
        out += td(t.heading3);
    out += QStringLiteral("</tr>");
    for (qsizetype i = 0; i < t.first.size(); ++i) {
        out += QStringLiteral("<tr>") + td(t.first.at(i)) + td(cellAt(t.second, i));
        if (c3)
            out += td(cellAt(t.third, i));
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table>") + CrLf;
    out += QStringLiteral("<!--EndFragment-->\r\n</body>\r\n</html>");

    // Each placeholder and its number are 8 ASCII characters, so offsets
    // found before a replacement stay right after it. Only the header's
    // placeholders are replaced (cells may hold the same letters).
    auto fill = [&out](const char *placeholder, qsizetype n) {
        const qsizetype at = out.indexOf(QLatin1String(placeholder));
        out.replace(at, 8, QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    };
    // The header lines take 97 bytes, so the first number is 00000097, and the fragment's start
    // marker, 14 bytes on, gives 00000111. Escaped cells hold no angle bracket, so none can be
    // mistaken for a marker.
    fill("xxxx0000", utf8Offset(out, QStringLiteral("<html>")));
    fill("xxxx0001", out.toUtf8().size());
    fill("xxxx0002", utf8Offset(out, QStringLiteral("<!--StartFrag")));
    fill("xxxx0003", utf8Offset(out, QStringLiteral("<!--EndFrag")));
    return out;
}

QString htmlWithoutClipboardHeader(const QString &clipboardHtml)
{
    const qsizetype at = clipboardHtml.indexOf(QLatin1String("<html>"));
    return at < 0 ? clipboardHtml : clipboardHtml.mid(at);
}
