/*
 * Decides whether an annotation's HTML is short and shallow enough to lay out with its markup, and
 * rebuilds it as flat paragraphs when it is not. boundedHtml and editableHtml both ask
 * withinBounds first and return html unchanged when it passes. Otherwise plainTextOf collects the
 * words, boundedPlainText cuts them (for drawing only), and flatHtml wraps each line in a
 * paragraph in the body's font. Depth counting and word collection walk the text with the same
 * Scanner, so they agree on where each tag ends.
 */
#include "annotations/annotationbounds.h"

#include "annotations/uvoaebase.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace UvoAnnotationBounds {

namespace {

// One tag of an HTML text, cut as Qt's rich-text parser cuts it: after "<"
// and blanks, "!" starts a comment or declaration, "/" a closing tag, and
// anything else an opening tag whose name is the first word; attributes
// are read only after a blank, a quoted value only after "=" (or as a
// quoted name), and the tag ends at the next ">" after them.
struct Tag
{
    enum Kind { Open, Close, Other } kind = Other;
    QString name; // lower case
    // For an unterminated tag this is the length of the text, never more.
    qsizetype end = 0; // index after the tag
};

// Holds a view, not a copy, so the text must outlive the scanner. Each tagAt call sets the cursor
// anew, so tags may be asked for in any order.
class Scanner
{
public:
    explicit Scanner(QStringView text) : txt(text), len(text.size()) {}

    // The tag whose "<" is at `at`.
    Tag tagAt(qsizetype at)
    {
        Tag tag;
        pos = at + 1;
        eatSpace();
        if (has(u'!')) {
            ++pos;
            if (has(u'-') && hasAt(1, u'-')) {
                // The search starts behind the opening dashes so that they cannot also close the
                // comment. In "<!--a-->" it starts at index 4, finds the end at 5 and leaves pos
                // at 8. An unclosed comment takes the rest of the text.
                const qsizetype end = txt.indexOf(u"-->", pos + 2);
                pos = end >= 0 ? end + 3 : len;
            } else {
                skipPast(u'>');
            }
            tag.end = pos;
            return tag;
        }
        if (has(u'/')) {
            ++pos;
            tag.kind = Tag::Close;
            // A blank right after the slash ends the word at once, so "</ p>" gets an empty name
            // and does not close an open p.
            tag.name = parseWord().toString().toLower().trimmed();
            skipPast(u'>');
            tag.end = pos;
            return tag;
        }
        tag.kind = Tag::Open;
        tag.name = parseWord().toString().toLower();
        // Reading attributes is what lets a quoted value hold a ">" without ending the tag, as in
        // title="a>b".
        if (pos < len && txt.at(pos).isSpace())
            parseAttributes();
        while (pos < len && txt.at(pos) != u'>')
            ++pos;
        ++pos;
        // At the end of the text the step over ">" has moved pos to len + 1; qMin brings it back.
        tag.end = qMin(pos, len);
        return tag;
    }

private:
    bool has(char16_t c) const { return pos < len && txt.at(pos) == c; }
    bool hasAt(qsizetype offset, char16_t c) const
    {
        return pos + offset < len && txt.at(pos + offset) == c;
    }
    void eatSpace()
    {
        // U+2029 counts as a space for QChar but is not skipped here; parseWord then returns an
        // empty word at it and parseAttributes stops.
        while (pos < len && txt.at(pos).isSpace() && txt.at(pos) != QChar(0x2029))
            ++pos;
    }
    void skipPast(char16_t c)
    {
        while (pos < len && txt.at(pos++) != c) {
        }
    }
    // Returns the contents of a quoted word and moves past its closing quote; without a closing
    // quote the word takes the rest of the text.
    QStringView parseWord()
    {
        const qsizetype start = pos;
        if (has(u'"') || has(u'\'')) {
            const QChar quote = txt.at(pos++);
            const qsizetype from = pos;
            while (pos < len && txt.at(pos) != quote)
                ++pos;
            const QStringView word = txt.mid(from, pos - from);
            if (pos < len)
                ++pos;
            return word;
        }
        while (pos < len) {
            const QChar c = txt.at(pos);
            // A slash ends the word only directly before ">": "br/>" gives "br", while "a/b" stays
            // one word.
            if (c == u'>' || (c == u'/' && hasAt(1, u'>')) || c == u'<' || c == u'=' || c.isSpace())
                break;
            ++pos;
        }
        return txt.mid(start, pos - start);
    }
    void parseAttributes()
    {
        while (pos < len) {
            eatSpace();
            if (has(u'>') || has(u'/'))
                break;
            // An empty word means the cursor may not have moved, for example at "<" or "=".
            // Leaving here keeps the loop from running forever.
            if (parseWord().isEmpty())
                break;
            eatSpace();
            if (has(u'=')) {
                ++pos;
                eatSpace();
                parseWord();
            }
        }
    }

    QStringView txt;
    qsizetype len;
    qsizetype pos = 0;
};

// These elements get no closing tag, so pushing them in nestingDepth would make every line break
// count as one more level. Names must be in lower case, as Scanner delivers them.
bool isVoid(const QString &name)
{
    return name == QLatin1String("br") || name == QLatin1String("img") || name == QLatin1String("hr")
        || name == QLatin1String("meta");
}

bool isBlock(const QString &name)
{
    static const char *const blocks[] = {"p", "li", "div", "br", "h1", "h2", "h3", "h4", "h5", "h6",
                                         "tr", "pre", "blockquote", "ul", "ol", "table", "dt", "dd",
                                         "hr", "center", "body"};
    for (const char *block : blocks)
        if (name == QLatin1String(block))
            return true;
    return false;
}

bool isHidden(const QString &name)
{
    return name == QLatin1String("head") || name == QLatin1String("style")
        || name == QLatin1String("script") || name == QLatin1String("title");
}

} // namespace

int nestingDepth(QStringView html, int stopAbove)
{
    // Opening tags are pushed; a closing tag takes off the innermost open
    // element only when it names that element. Qt's parser never nests
    // deeper than this count (it may close more, or re-parent elements
    // higher up), so a text within the bound here is within it for Qt.
    std::vector<QString> open;
    // For "<b><i></b></i>" the count reaches 2; "</b>" is ignored because i is innermost, "</i>"
    // takes off i, and b stays open. Misnested tags can thus raise the count but not lower it.
    int deepest = 0;
    Scanner scanner(html);
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0)
            break;
        const Tag tag = scanner.tagAt(lt);
        i = qMax(tag.end, lt + 1);
        if (tag.kind == Tag::Open) {
            if (isVoid(tag.name))
                continue;
            open.push_back(tag.name);
            deepest = qMax(deepest, int(open.size()));
            // Each push adds one level, so the result here is stopAbove + 1, not the full depth.
            // It also keeps the stack small for very deep texts.
            if (deepest > stopAbove)
                return deepest;
        } else if (tag.kind == Tag::Close) {
            if (!open.empty() && open.back() == tag.name)
                open.pop_back();
        }
    }
    return deepest;
}

bool withinBounds(const QString &html)
{
    // The length is compared first, so an overlong text is refused without being scanned. Both
    // bounds are inclusive.
    return html.size() <= maxHtmlLength && nestingDepth(html, maxDepth) <= maxDepth;
}

QString boundedPlainText(const QString &plain)
{
    qsizetype end = qMin(plain.size(), maxPlainLength);
    int lines = 1;
    for (qsizetype i = plain.indexOf(QLatin1Char('\n')); i >= 0 && i < end;
         i = plain.indexOf(QLatin1Char('\n'), i + 1)) {
        // Counting starts at 1, so the 2000th line break makes 2001 and the cut falls before it,
        // leaving 2000 lines.
        if (++lines > maxPlainLines) {
            end = i;
            break;
        }
    }
    if (end == plain.size())
        return plain;
    QString cut = plain.left(end);
    // The cut may fall between the two halves of a surrogate pair; a high half left alone is not a
    // valid character.
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    // Puts the mark directly below the last line that has text. The mark comes on top of the
    // bounds: up to 6 more characters and one more line.
    while (cut.endsWith(QLatin1Char('\n')))
        cut.chop(1);
    return cut + QLatin1Char('\n') + QLatin1String(cutMark);
}

QString plainTextOf(const QString &html)
{
    QString out;
    // Adds a break only after text, so adjacent block tags share one: "<p>a</p><p>b</p>" becomes
    // "a", a break, "b".
    const auto lineBreak = [&out]() {
        if (!out.isEmpty() && out.back() != QLatin1Char('\n'))
            out += QLatin1Char('\n');
    };
    Scanner scanner(html);
    QString hiddenUntil; // the element whose contents are left out
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    qsizetype i = body >= 0 ? body : 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? n : lt;
        if (textEnd > i && hiddenUntil.isEmpty()) {
            QString text = html.mid(i, textEnd - i);
            const bool onlySpace = text.trimmed().isEmpty();
            // White space that contains a line break is taken as source layout between tags and
            // dropped; a plain blank, as between two bold words, is kept. This happens before
            // entities are decoded, so characters written as entities do not count as blanks here.
            if (!(onlySpace && (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))))) {
                text.replace(QLatin1Char('\r'), QLatin1Char(' '));
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                out += decodeEntities(text);
            }
        }
        if (lt < 0)
            break;
        const Tag tag = scanner.tagAt(lt);
        i = qMax(tag.end, lt + 1);
        // Inside a hidden element only its own closing tag matters; if that is missing, the rest
        // of the text is left out.
        if (!hiddenUntil.isEmpty()) {
            if (tag.kind == Tag::Close && tag.name == hiddenUntil)
                hiddenUntil.clear();
            continue;
        }
        if (tag.kind == Tag::Open && isHidden(tag.name))
            hiddenUntil = tag.name;
        else if (tag.kind != Tag::Other && isBlock(tag.name))
            lineBreak();
        else if (tag.kind == Tag::Open && (tag.name == QLatin1String("td") || tag.name == QLatin1String("th"))
                 && !out.isEmpty() && !out.back().isSpace())
            out += QLatin1Char(' ');
    }
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

namespace {

// Plain text as HTML of one paragraph per line, in the font of html's body.
QString flatHtml(const QString &html, const QString &plain)
{
    // The body's font, read from at most the start of its tag.
    QString bodyTag;
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (body >= 0) {
        const qsizetype close = html.indexOf(QLatin1Char('>'), body);
        // A body tag of 2000 characters or more, or one without an end, leaves bodyTag empty, so
        // no font is taken from it.
        if (close > body && close - body < 2000)
            bodyTag = html.mid(body, close - body);
    }
    const UvoAEStyle style = parseBodyStyle(bodyTag);
    // Only a weight or style that the body names counts.
    const QString weight = cssValue(bodyTag, QStringLiteral("font-weight:")).trimmed();
    bool numeric = false;
    const int weightNumber = weight.toInt(&numeric);
    // A weight of 500 is still normal; 600 counts as bold and is written out as 700.
    const bool bold = (numeric && weightNumber > 500) || weight == QLatin1String("bold");
    const bool italic = cssValue(bodyTag, QStringLiteral("font-style:")).trimmed() == QLatin1String("italic");
    QString family = style.font.family();
    static const QRegularExpression unsafe(QStringLiteral("['\"<>;&\\\\]"));
    // The family goes between single quotes inside a double-quoted style attribute, where one of
    // these characters could end the name or the attribute.
    family.remove(unsafe);
    // Qt reports a point size of -1 for a font sized in pixels, hence the fallback.
    const double size = style.font.pointSizeF() > 0 ? style.font.pointSizeF() : 12.0;
    QString out = QStringLiteral(
                      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                      "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta "
                      "name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\np, li { "
                      "white-space: pre-wrap; }\n</style></head><body style=\" font-family:'%1'; "
                      "font-size:%2pt; font-weight:%3; font-style:%4;\">\n")
                      .arg(family)
                      .arg(size)
                      .arg(bold ? 700 : 400)
                      .arg(italic ? QStringLiteral("italic") : QStringLiteral("normal"));
    const QString paragraph = QStringLiteral("<p style=\"margin:0px;\">");
    // split keeps empty parts, so blank lines survive and an empty text still gives one paragraph.
    const QStringList lines = plain.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        out += paragraph;
        out += line.isEmpty() ? QStringLiteral("<br />") : escapeHtmlText(line);
        out += QStringLiteral("</p>\n");
    }
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace

QString boundedHtml(const QString &html)
{
    if (withinBounds(html))
        return html;
    return flatHtml(html, boundedPlainText(plainTextOf(html)));
}

QString editableHtml(const QString &html)
{
    if (withinBounds(html))
        return html;
    // Not cut, because words past the plain bounds would otherwise be missing from the editor.
    return flatHtml(html, plainTextOf(html));
}

} // namespace UvoAnnotationBounds
