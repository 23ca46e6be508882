/*
 * Cuts the HTML a rich-text editor writes into elements, reads fonts and colours from its style
 * text, and converts character references. The functions hold no state, and a failed lookup gives
 * empty strings, or -1 for a size, instead of an error. splitElement isolates the body or a
 * paragraph, and splitChildren cuts a paragraph's content into the chunks an annotation line turns
 * into elements. parseBodyStyle gives the defaults and parseSpanStyle lays a span's own settings
 * over them. The searches are plain, case-sensitive text matches, so they rely on the regular form
 * of the editor's output.
 */
#include "annotations/uvoaebase.h"

#include "foundation/fontweight.h"
#include "foundation/numbertext.h"

#include <QColor>

UvoAEBase::~UvoAEBase() = default;

QStringList splitElement(const QString &html, const QString &tag)
{
    const QString open = QLatin1Char('<') + tag;
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    const int a = html.indexOf(open);
    if (a < 0)
        return {QString(), QString(), QString()};
    const int b = html.indexOf(QLatin1Char('>'), a);
    if (b < 0)
        return {QString(), QString(), QString()};
    // The 2 covers the "<" and the space after the tag name. In "<p>x</p>" there is no such space:
    // the ">" is at 2 but the sum is 3, and without the clamp mid would get a negative length and
    // return the rest of the text.
    const int attrStart = qMin(a + int(tag.size()) + 2, b);
    const QString attributes = html.mid(attrStart, b - attrStart);
    const int e = html.indexOf(close, a);
    if (e < 0) {
        // An element that is never closed runs to the end of the text.
        return {html.mid(a), html.mid(b + 1), attributes};
    }
    return {html.mid(a, e + close.size() - a), html.mid(b + 1, e - b - 1), attributes};
}

QStringList splitChildren(const QString &html, const QString &tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char(' ');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    QStringList out;
    auto take = [&out](const QString &text) {
        if (!text.isEmpty() && text.front() != QLatin1Char('\n'))
            out.append(text);
    };
    int a = html.indexOf(open);
    take(a < 0 ? html : html.left(a));
    while (a >= 0) {
        const int e = html.indexOf(close, a);
        if (e < 0) {
            // Unclosed: the rest is the element.
            out.append(html.mid(a));
            break;
        }
        const int end = e + close.size();
        out.append(html.mid(a, end - a));
        // The search resumes behind the closed element, so the text between two elements is taken
        // once; when no further element opens, the tail is taken and the loop ends.
        a = html.indexOf(open, end);
        take(a < 0 ? html.mid(end) : html.mid(end, a - end));
    }
    return out;
}

QString cssValue(const QString &css, const QString &key)
{
    const int k = css.indexOf(key);
    if (k < 0)
        return QString();
    const int start = k + key.size();
    const int semi = css.indexOf(QLatin1Char(';'), start);
    if (semi < 0)
        return QString();
    return css.mid(start, semi - start);
}

QString cssProperty(const QString &css, const QString &name)
{
    const QString key = name + QLatin1Char(':');
    int from = 0;
    while (true) {
        const int k = css.indexOf(key, from);
        if (k < 0)
            return QString();
        const QChar before = k > 0 ? css.at(k - 1) : QChar(u' ');
        if (!before.isLetterOrNumber() && before != QLatin1Char('-')) {
            const int start = k + key.size();
            const int semi = css.indexOf(QLatin1Char(';'), start);
            if (semi < 0)
                return QString();
            return css.mid(start, semi - start);
        }
        // Goes on behind a rejected hit. In "background-color:red;color:blue;" the hit at 11
        // follows a "-", and the next search finds the one at 21, which gives "blue".
        from = k + 1;
    }
}

double usablePointSize(const QString &value)
{
    const double size = textToNumber(value.trimmed(), true);
    // Written as a negation so that a NaN is refused too.
    if (!(size > 0.0) || size > 1638.0)
        return -1.0;
    return size;
}

UvoAEStyle parseSpanStyle(const QString &css, const UvoAEStyle &base, bool keepFamily,
                          bool keepSize)
{
    UvoAEStyle style = base;
    QString v = cssValue(css, QStringLiteral("font-family:'"));
    if (!v.isEmpty() && !keepFamily) {
        // The key includes the opening quote, so the value still ends in the closing one:
        // "font-family:'Arial';" gives "Arial'", and the chop leaves "Arial".
        v.chop(1);
        style.font.setFamily(v);
    }
    v = cssValue(css, QStringLiteral("font-size:"));
    v.remove(QStringLiteral("pt"));
    if (!v.isEmpty() && !(keepSize && keepFamily)) {
        const double size = usablePointSize(v);
        if (size > 0.0)
            style.font.setPointSizeF(size);
    }
    v = cssValue(css, QStringLiteral("font-weight:"));
    // There are just two steps: 600 is passed on as 75, 400 as 50.
    if (!v.isEmpty())
        style.font.setWeight(fontWeightFromLegacy(textToNumber(v.trimmed(), true) > 500 ? 75 : 50));
    v = cssValue(css, QStringLiteral("font-style:"));
    if (!v.isEmpty())
        style.font.setItalic(v == QLatin1String("italic"));
    // Both lines are set from this span alone, so a span without them clears what base had.
    style.font.setStrikeOut(css.contains(QLatin1String("line-through")));
    style.font.setUnderline(css.contains(QLatin1String("underline")));
    v = cssProperty(css, QStringLiteral("color"));
    if (!v.isEmpty()) {
        const QColor colour = QColor::fromString(v.trimmed());
        if (colour.isValid())
            style.color = colour;
    }
    return style;
}

UvoAEStyle parseBodyStyle(const QString &css)
{
    UvoAEStyle style;
    style.font = QFont();
    const int f = css.indexOf(QLatin1String("font-family:'"));
    if (f >= 0) {
        // 13 is the length of the key with its opening quote, as 10 is that of "font-size:" below.
        // An empty or unclosed family name leaves the default font's family.
        const int start = f + 13;
        const int q = css.indexOf(QLatin1Char('\''), start);
        if (q > start)
            style.font.setFamily(css.mid(start, q - start));
    }
    const int s = css.indexOf(QLatin1String("font-size:"));
    if (s >= 0) {
        const int start = s + 10;
        const int pt = css.indexOf(QLatin1String("pt"), start);
        if (pt > start) {
            const double size = usablePointSize(css.mid(start, pt - start));
            if (size > 0.0)
                style.font.setPointSizeF(size);
        }
    }
    const QString weight = cssValue(css, QStringLiteral("font-weight:"));
    style.font.setWeight(fontWeightFromLegacy(textToNumber(weight.trimmed(), true) > 500 ? 75 : 50));
    style.font.setItalic(cssValue(css, QStringLiteral("font-style:")) == QLatin1String("italic"));
    style.color = QColor(Qt::black);
    return style;
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out.append(c);
            continue;
        }
        const int semi = text.indexOf(QLatin1Char(';'), i + 1);
        // The longest code point reference without leading zeros, "&#x10FFFF;", has its ";" nine
        // places on. The limit keeps a bare "&" in running text from pairing with a distant ";".
        if (semi < 0 || semi - i > 10) {
            out.append(c);
            continue;
        }
        const QStringView name = QStringView(text).mid(i + 1, semi - i - 1);
        QString replacement;
        if (name == u"quot")
            replacement = QStringLiteral("\"");
        else if (name == u"amp")
            replacement = QStringLiteral("&");
        else if (name == u"gt")
            replacement = QStringLiteral(">");
        else if (name == u"lt")
            replacement = QStringLiteral("<");
        else if (name == u"apos")
            replacement = QStringLiteral("'");
        else if (name == u"nbsp")
            replacement = QString(QChar(0x00A0));
        else if (name.size() > 1 && name.front() == u'#') {
            bool ok = false;
            const uint code = (name.at(1) == u'x' || name.at(1) == u'X')
                ? name.mid(2).toUInt(&ok, 16)
                : name.mid(1).toUInt(&ok, 10);
            // Zero, surrogate halves and values above the Unicode range are no characters; they
            // leave the replacement empty and so count as unknown.
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t cp = code;
                replacement = QString::fromUcs4(&cp, 1);
            }
        }
        if (replacement.isEmpty()) {
            // Copies just the "&"; the loop then copies the rest as ordinary text, so an unknown
            // reference comes out unchanged.
            out.append(c);
            continue;
        }
        out.append(replacement);
        // The loop's own step moves past the ";". The replacement is not scanned again, which
        // keeps this to one decoding.
        i = semi;
    }
    return out;
}

QString escapeHtmlText(const QString &text)
{
    QString out = text;
    // The "&" must go first, or the "&" of a fresh "&lt;" would be escaped again into "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}
