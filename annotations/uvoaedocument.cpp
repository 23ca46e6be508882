/*
 * Turns annotation HTML into lines of text runs and equations and paints them, from a kept picture
 * where possible. UvoAEDocument::parse sends the HTML through a text editor to get it in a regular
 * form, can underline detected equations there, and cuts the result into paragraphs. Each
 * UvoAELine then makes its elements, with underlining as the mark of an equation. Painting needs a
 * measure first, because the line boxes and element widths it uses are stored by size. parseCount
 * ties the two halves together: each new parse changes it, which makes the kept picture out of
 * date.
 */
#include "annotations/uvoaedocument.h"

#include "annotations/annotationbounds.h"
#include "annotations/annotationeditor.h"
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoaetextstring.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

// ------------------------------------------------------------- blocks

namespace {

bool isTagNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-');
}

// The lower-case name of the tag whose "<" is at `at`, and whether it
// closes; empty for comments and declarations.
QString tagNameAt(const QString &html, qsizetype at, bool *closing)
{
    // A "!" is no name character, so "<!--" stops at once with an empty name, which the callers
    // treat as a tag without meaning.
    qsizetype i = at + 1;
    *closing = i < html.size() && html.at(i) == QLatin1Char('/');
    if (*closing)
        ++i;
    const qsizetype start = i;
    while (i < html.size() && isTagNameChar(html.at(i)))
        ++i;
    return html.mid(start, i - start).toLower();
}

// The index after the ">" that ends the tag at `at` (quoted values may hold
// ">"), or the text's length.
qsizetype tagEnd(const QString &html, qsizetype at)
{
    // A null character means outside quotes; otherwise it holds the quote that must come again
    // before a ">" counts.
    QChar quote;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return html.size();
}

// Tags whose text becomes a paragraph of its own. The size test limits the heading case to h1 to
// h6, so "hr" does not match.
bool holdsText(const QString &name)
{
    return name == QLatin1String("p") || name == QLatin1String("li") || name == QLatin1String("pre")
        || (name.size() == 2 && name.at(0) == QLatin1Char('h') && name.at(1) >= QLatin1Char('1')
            && name.at(1) <= QLatin1Char('6'));
}

// Tags at which running text stops, whether they open or close. Containers such as "td" or "div"
// end a paragraph without starting one.
bool endsText(const QString &name)
{
    static const char *const blocks[] = {"ul", "ol", "table", "tr", "td", "th", "div", "blockquote",
                                         "body", "hr", "dl", "dt", "dd", "center", "thead", "tbody"};
    if (holdsText(name))
        return true;
    for (const char *block : blocks)
        if (name == QLatin1String(block))
            return true;
    return false;
}

} // namespace

QStringList annotationBlocks(const QString &bodyContent)
{
    // Each block that holds text (a paragraph, a list item, a heading or
    // preformatted text) becomes one paragraph element with its attributes;
    // its text runs to the next tag that starts or ends a block, so a list
    // item's own text is cut before the list nested in it. List items get
    // a bullet, or their number in an ordered list, indented by level.
    struct List
    {
        bool ordered = false;
        int count = 0;
    };
    // A stack of the lists now open, innermost last. An outer list keeps its count while an inner
    // one is read, so its numbering goes on afterwards.
    QList<List> lists;
    QStringList out;
    QString openAttributes;
    QString prefix;
    // The start of the open block's text, or -1 when no block is open; close does nothing then, so
    // it can be called at each block tag.
    qsizetype textStart = -1;
    const auto close = [&](qsizetype end) {
        if (textStart < 0)
            return;
        // Line breaks before the next block tag belong to the layout of the HTML, not to the text.
        // A paragraph that held nothing else ends up empty and is still put out, so it keeps its
        // place as a line.
        QString text = bodyContent.mid(textStart, end - textStart);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        out.append(QStringLiteral("<p ") + openAttributes + QLatin1Char('>') + prefix + text
                   + QStringLiteral("</p>"));
        textStart = -1;
    };
    qsizetype i = 0;
    while (true) {
        const qsizetype lt = bodyContent.indexOf(QLatin1Char('<'), i);
        if (lt < 0)
            break;
        const qsizetype end = tagEnd(bodyContent, lt);
        bool closing = false;
        const QString name = tagNameAt(bodyContent, lt, &closing);
        i = end;
        if (!endsText(name))
            continue;
        // Ends the open text at the "<" of this tag, before the state for the next block is
        // changed; close still needs the attributes and prefix of the block it writes.
        close(lt);
        if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
            if (closing) {
                // A closing tag without a list open is ignored, since removeLast needs a non-empty
                // list.
                if (!lists.isEmpty())
                    lists.removeLast();
            } else {
                lists.append({name == QLatin1String("ol"), 0});
            }
            continue;
        }
        if (closing || !holdsText(name))
            continue;
        // Skips "<", the name and one space. For a bare "<p>" at 0, end is 3 and the clamp gives
        // 2, so the attributes are empty.
        const qsizetype attributesStart = qMin(lt + name.size() + 2, end - 1);
        openAttributes = bodyContent.mid(attributesStart, end - 1 - attributesStart);
        if (openAttributes.endsWith(QLatin1Char('/')))
            openAttributes.chop(1);
        prefix.clear();
        if (name == QLatin1String("li")) {
            // An item outside a list counts on a throwaway record, which is unordered, and so gets
            // a bullet.
            List dummy;
            List &list = lists.isEmpty() ? dummy : lists.last();
            ++list.count;
            // The first level is not indented and each further one adds four spaces: the third
            // item of an ordered list at level two starts with "    3. ".
            prefix = QString(4 * qMax(0, int(lists.size()) - 1), QLatin1Char(' '))
                + (list.ordered ? QString::number(list.count) + QStringLiteral(". ")
                                : QStringLiteral("\u2022 "));
        }
        textStart = end;
    }
    // The last block may lack a closing tag; its text then runs to the end of the content.
    close(bodyContent.size());
    return out;
}

QString inlineMarkupRemoved(const QString &content)
{
    // Inside a paragraph only spans carry meaning. Pictures are never
    // loaded from annotation text, so an image tag draws nothing; a link
    // draws its text, without the underline that would make it an
    // equation; comments (Qt marks pasted fragments with them) and any
    // other tag draw nothing.
    if (!content.contains(QLatin1Char('<')))
        return content;
    QString out;
    out.reserve(content.size());
    bool inLink = false;
    qsizetype i = 0;
    while (i < content.size()) {
        const qsizetype lt = content.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out += QStringView(content).mid(i);
            break;
        }
        out += QStringView(content).mid(i, lt - i);
        qsizetype end = tagEnd(content, lt);
        // A comment may hold ">" or a lone quote, so the end found by tagEnd does not serve here.
        // An unclosed comment swallows the rest.
        if (content.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype commentEnd = content.indexOf(QLatin1String("-->"), lt + 4);
            end = commentEnd < 0 ? content.size() : commentEnd + 3;
        }
        bool closing = false;
        const QString name = tagNameAt(content, lt, &closing);
        if (name == QLatin1String("span")) {
            QString tag = content.mid(lt, end - lt);
            static const QRegularExpression underline(QStringLiteral("text-decoration:\\s*underline;?"));
            // Qt writes a link's underline into the span inside the link. Just that declaration is
            // cut out; colour and font stay in the tag.
            if (inLink && !closing)
                tag.remove(underline);
            out += tag;
        } else if (name == QLatin1String("a")) {
            inLink = !closing;
        }
        i = end;
    }
    return out;
}

// ------------------------------------------------------------------ line

UvoAELine::~UvoAELine()
{
    clear();
}

void UvoAELine::clear()
{
    // The line owns its elements, so they are deleted before the pointers are dropped. This lets
    // parse be called again on the same line.
    qDeleteAll(elements);
    elements.clear();
}

// Rebuilds the line from one paragraph element. Neighbouring equation chunks are gathered into a
// single equation, because a change of font or colour inside a formula splits it into several
// spans. A null equationBudget means no limit.
void UvoAELine::parse(const QString &paragraphHtml, const UvoAEStyle &defaults,
                      const UvoEOptions *workOptions, int *equationBudget)
{
    clear();
    // 1 is left, 2 is right and 4 is centred, as paint reads them.
    alignment = 1;
    const QStringList p = splitElement(paragraphHtml, QStringLiteral("p"));
    const QString &attributes = p.at(2);
    if (attributes.contains(QLatin1String("align=\"right\"")))
        alignment = 2;
    if (attributes.contains(QLatin1String("align=\"center\"")))
        alignment = 4;
    const QStringList chunks = splitChildren(inlineMarkupRemoved(p.at(1)), QStringLiteral("span"));
    UvoAEEquationString *open = nullptr;
    for (const QString &chunk : chunks) {
        // Each chunk is first read as a text run, because the run can tell whether it is
        // underlined and so meant as an equation. If it is, the run is thrown away and the chunk
        // is read again as an equation.
        auto *run = new UvoAETextString;
        run->setFromHtml(chunk, &defaults, workOptions);
        // An equation already open takes further spans even with the budget at 0, since one is
        // spent per equation and not per span. With none open and nothing left, the underlined run
        // stays text.
        const bool typeset = run->isEquation() && (open || !equationBudget || *equationBudget > 0);
        if (typeset) {
            delete run;
            if (!open) {
                if (equationBudget)
                    --*equationBudget;
                open = new UvoAEEquationString;
                open->setFromHtml(chunk, &defaults, workOptions);
            } else {
                open->appendSpan(chunk, &defaults, workOptions);
            }
        } else if (!open) {
            elements.append(run);
        } else {
            // The finished equation goes in before the run that ended it, to keep reading order.
            // Chunks text, underlined, underlined, text thus give three elements and cost one from
            // the budget.
            elements.append(open);
            elements.append(run);
            open = nullptr;
        }
    }
    // A paragraph that ends in an equation has no later run to close it, so it is added here.
    if (open)
        elements.append(open);
    if (chunks.isEmpty()) {
        // An empty paragraph keeps the height of a line of the body font.
        auto *blank = new UvoAETextString;
        blank->setFromHtml(QStringLiteral(" "), &defaults, workOptions);
        elements.append(blank);
    }
}

// Adds up the widths and takes the largest height and the largest descent. Elements of 30 by 12
// with descent 3 and 20 by 20 with descent 8 give 50 by 20 with descent 8. The box is kept for
// paint.
UvoEBox UvoAELine::size(QPainter *painter)
{
    UvoEBox b;
    for (UvoAEBase *element : std::as_const(elements)) {
        const UvoEBox e = element->measure(painter);
        b.width += e.width;
        b.height = qMax(b.height, e.height);
        b.descent = qMax(b.descent, e.descent);
    }
    box = b;
    return b;
}

void UvoAELine::paint(QPainter *painter, double *x, double *y, double documentWidth)
{
    if (alignment == 2)
        *x += documentWidth - box.width;
    else if (alignment == 4)
        *x += (documentWidth - box.width) * 0.5;
    const double baseline = *y - box.descent;
    for (UvoAEBase *element : std::as_const(elements))
        element->paint(painter, x, baseline);
}

// -------------------------------------------------------------- document

double storedViewZoom()
{
    QSettings settings;
    bool ok = false;
    const double zoom = settings.value(QStringLiteral("BaseDoc/viewZoom"), 1.5).toDouble(&ok);
    // The negated range test also catches NaN, so a damaged setting falls back to the default.
    if (!ok || !(zoom >= 0.05 && zoom <= 20.0))
        return 1.5;
    return zoom;
}

UvoAEDocument::UvoAEDocument() : options(0), workOptions(0)
{
    style.font = QFont();
    viewZoom = storedViewZoom();
}

UvoAEDocument::~UvoAEDocument()
{
    clearLines();
}

void UvoAEDocument::clearLines()
{
    qDeleteAll(lines);
    lines.clear();
}

// Rebuilds the lines unless text, detection flag and layout options equal those of the last parse.
// A null given means the options already held.
bool UvoAEDocument::parse(const QString &html, const UvoEOptions *given, bool detectEquations)
{
    const UvoEOptions &opts = given ? *given : options;
    // m_parsed is needed for the first call: an empty text could otherwise match the initial state
    // and pass as already parsed.
    if (m_parsed && html == lastHtml && detectEquations == lastDetect
        && sameAnnotationLayout(opts, options))
        return true;
    m_parsed = true;
    ++parseCount;
    m_cache = QImage();
    viewZoom = storedViewZoom();
    lastHtml = html;
    // options keeps the caller's values for the comparison above, and the zoom goes into
    // workOptions alone. A 10 point font at zoom 1.5 is held as 10 here and as 15 there, so zoom
    // does not build up over repeated parses.
    options = opts;
    workOptions = opts;
    // A font sized in pixels reports -1 points and must not be scaled.
    if (workOptions.Font.pointSizeF() > 0)
        workOptions.Font.setPointSizeF(workOptions.Font.pointSizeF() * viewZoom);
    lastDetect = detectEquations;
    clearLines();
    if (html.isEmpty())
        return true;

    QTextEdit *editor = freshAnnotationEditor();
    // Text nested too deep or too long for the rich-text parser is read flat.
    editor->setHtml(UvoAnnotationBounds::boundedHtml(html));
    if (detectEquations) {
        plainText = editor->toPlainText();
        // One character replaces one character, so the positions the detector returns still fit
        // the cursor.
        plainText.replace(QLatin1Char('\n'), QLatin1Char(' '));
        detector.macroNames = storedMacroNames();
        const QList<QPair<int, int>> ranges = detector.findEquationRanges(plainText);
        const int length = int(plainText.size());
        // One edit for all ranges: the editor lays its text out once, not
        // after every range.
        QTextCursor cursor(editor->document());
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        cursor.beginEditBlock();
        for (const auto &range : ranges) {
            // Stopping here, not skipping, counts on the ranges being in ascending order. The qMin
            // below keeps a range that runs over the end inside the text.
            if (range.first >= length)
                break;
            cursor.setPosition(range.first);
            cursor.setPosition(qMin(length, range.first + range.second), QTextCursor::KeepAnchor);
            // Merging adds the underline and leaves the font and colour of each part as they were.
            cursor.mergeCharFormat(underline);
        }
        cursor.endEditBlock();
    }
    const QString normalised = editor->toHtml();
    editor->clear();

    const QStringList body = splitElement(normalised, QStringLiteral("body"));
    style = parseBodyStyle(body.at(2));
    const QStringList paragraphs = annotationBlocks(body.at(1));
    // Each equation has an engine of its own: past the bound, underlined
    // text is drawn as underlined text.
    int equationBudget = UvoAnnotationBounds::maxEquations;
    for (QString paragraph : paragraphs) {
        // Qt writes an empty paragraph as a lone break. Without it the paragraph has no chunks,
        // and the line puts in its blank run.
        paragraph.remove(QLatin1String("<br />"));
        paragraph.remove(QLatin1String("<br/>"));
        auto *line = new UvoAELine;
        // The budget is shared by all lines, so the bound holds for the whole annotation and not
        // per paragraph.
        line->parse(paragraph, style, &workOptions, &equationBudget);
        lines.append(line);
    }
    return true;
}

UvoEBox UvoAEDocument::size(QPainter *painter)
{
    UvoEBox b;
    if (lines.isEmpty())
        return b;
    // Measuring may change the painter's state, such as its font; the caller gets it back as it
    // was.
    painter->save();
    for (int i = 0; i < lines.size(); ++i) {
        const UvoEBox l = lines.at(i)->size(painter);
        if (i == 0) {
            b.width = l.width;
            b.height = l.height;
            b.descent = l.descent;
        } else {
            b.width = qMax(b.width, l.width);
            b.height += l.height;
            // Later lines hang below the first baseline, so their full height counts as descent.
            // Lines of height 20 with descent 5 and of height 18 give height 38 and descent 23,
            // which leaves the first line's ascent of 15.
            b.descent += l.height;
        }
    }
    painter->restore();
    return b;
}

namespace {

// Tells pixel devices from others such as printers, where a kept picture would replace sharp text
// with a bitmap. A missing device counts as neither.
bool paintsOnScreenOrImage(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    const int type = device ? device->devType() : 0;
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

} // namespace

void UvoAEDocument::paint(QPainter *painter, int x, int y)
{
    QPaintDevice *device = painter->device();
    // The picture fits just an unscaled, unrotated painter; a mere shift leaves its pixels valid.
    // The device is used below this test alone, because it may be null before it.
    if (!paintsOnScreenOrImage(painter) || painter->transform().type() > QTransform::TxTranslate
        || lines.isEmpty()) {
        paintDirect(painter, x, y);
        return;
    }
    // Holds what the pixels depend on: the parsed content, the resolution that turns points into
    // pixels, the pixel ratio and the render hints. The position is left out, so moving the block
    // reuses the picture.
    CacheKey key;
    key.parse = parseCount;
    key.dpiX = device->logicalDpiX();
    key.dpiY = device->logicalDpiY();
    key.ratio = device->devicePixelRatioF();
    key.hints = int(painter->renderHints());
    if (!(key == m_cacheKey) || m_cache.isNull()) {
        const UvoEBox block = size(painter);
        // Room for glyphs that reach past their advance (italics, accents).
        m_cachePad = qMax(8, block.height / 2);
        const QSize logical(block.width + 2 * m_cachePad, block.height + 2 * m_cachePad);
        // Counts device pixels. A block of 300 by 40 gets a pad of 20 and so 340 by 80; at ratio 2
        // that is 680 by 160, or 108800, far below the limit.
        if (qint64(logical.width()) * logical.height() * key.ratio * key.ratio > 4000000.0) {
            // Very large blocks are not worth keeping as a picture.
            m_cache = QImage();
            m_cacheKey = CacheKey();
            paintDirect(painter, x, y);
            return;
        }
        m_cache = QImage(logical * key.ratio, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(key.ratio);
        // Gives the picture the device's resolution before a painter opens on it, so point sizes
        // come out the same: 96 dots per inch become 3780 per metre.
        m_cache.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
        m_cache.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
        // A new QImage holds undefined pixels, so it must be cleared before painting.
        m_cache.fill(Qt::transparent);
        QPainter cachePainter(&m_cache);
        cachePainter.setRenderHints(painter->renderHints());
        // Calls paintDirect and not paint, which would start on the cache again. The offset leaves
        // the margin free on all sides, and the final drawImage takes it off again.
        paintDirect(&cachePainter, m_cachePad, m_cachePad);
        cachePainter.end();
        m_cacheKey = key;
    }
    painter->drawImage(QPoint(x - m_cachePad, y - m_cachePad), m_cache);
}

void UvoAEDocument::paintDirect(QPainter *painter, int x, int y)
{
    // The block is measured before painting because right and centred lines need the width of the
    // widest line.
    const UvoEBox block = size(painter);
    painter->save();
    painter->translate(x, y);
    // On a screen or an image, lines that lie wholly off the device are
    // not painted: a long text costs a repaint only what shows of it.
    double shownTop = -qInf();
    double shownBottom = qInf();
    if (paintsOnScreenOrImage(painter)) {
        const QPaintDevice *device = painter->device();
        // Maps the device's area back into the block's coordinates, after the translate, so it can
        // be compared with y0.
        const QRectF shown = painter->combinedTransform().inverted().mapRect(
            QRectF(0, 0, device->width(), device->height()));
        shownTop = shown.top();
        shownBottom = shown.bottom();
    }
    double y0 = 0.0;
    for (UvoAELine *line : std::as_const(lines)) {
        const UvoEBox l = line->size(painter);
        // y0 is now the bottom of this line. It must advance before the skip, or the lines after a
        // hidden one would move up.
        y0 += l.height;
        // A line's ink may reach a line's height past its box.
        if (y0 + l.height < shownTop || y0 - 2.0 * l.height > shownBottom)
            continue;
        double lx = 0.0;
        line->paint(painter, &lx, &y0, block.width);
    }
    painter->restore();
}

// Decides whether parsed lines can be kept for other options. An option that changes how an
// annotation looks must be compared here or in sameParseAs; otherwise parse returns early and the
// old lines and picture stay in use. The pen is compared as a QPen and again by its width in
// points.
bool sameAnnotationLayout(const UvoEOptions &a, const UvoEOptions &b)
{
    if (!a.sameParseAs(b))
        return false;
    return a.DisplayVect == b.DisplayVect && a.DoubleCaps == b.DoubleCaps
        && a.TabWidth == b.TabWidth && a.RaiseDecimal == b.RaiseDecimal
        && a.FunctionsItalic == b.FunctionsItalic && a.FunctionsBold == b.FunctionsBold
        && a.VariablesItalic == b.VariablesItalic && a.VariablesBold == b.VariablesBold
        && a.GreekItalic == b.GreekItalic && a.GreekBold == b.GreekBold
        && a.FontColor == b.FontColor && a.UsePhiVariant == b.UsePhiVariant
        && a.UseSigmaVariant == b.UseSigmaVariant && a.UseThetaVariant == b.UseThetaVariant
        && a.UseUpsilonVariant == b.UseUpsilonVariant && a.UsePiVariant == b.UsePiVariant
        && a.PowerRaise == b.PowerRaise && a.FractionGap == b.FractionGap
        && a.SqrtGap == b.SqrtGap && a.BoxGap == b.BoxGap
        && a.SqrtThickness1 == b.SqrtThickness1 && a.SqrtThickness2 == b.SqrtThickness2
        && a.MultiplyStyle == b.MultiplyStyle && a.FracLevelMax == b.FracLevelMax
        && a.PowerLevelMax == b.PowerLevelMax && a.FracLevelRatio == b.FracLevelRatio
        && a.PowerLevelRatio == b.PowerLevelRatio && a.VectorArrowSize == b.VectorArrowSize
        && QPen(a.GeneralPen) == QPen(b.GeneralPen)
        && a.GeneralPen.widthPoints() == b.GeneralPen.widthPoints()
        && a.IntegralStyle == b.IntegralStyle && a.PermCombStyle == b.PermCombStyle
        && a.UseOneFont == b.UseOneFont && a.UnitsBold == b.UnitsBold
        && a.UnitsItalic == b.UnitsItalic && a.QuoteBold == b.QuoteBold
        && a.QuoteItalic == b.QuoteItalic && a.redTicks == b.redTicks
        && a.UnitsFont == b.UnitsFont && a.QuoteFont == b.QuoteFont
        && a.FunctionFont == b.FunctionFont && a.VectorFont == b.VectorFont
        && a.GreekColor == b.GreekColor && a.VariableColor == b.VariableColor
        && a.FunctionColor == b.FunctionColor && a.UnitColor == b.UnitColor
        && a.QuoteColor == b.QuoteColor && a.VectorColor == b.VectorColor
        && a.NegativeNumberStyle == b.NegativeNumberStyle
        && a.MatrixVerticalSpacing == b.MatrixVerticalSpacing
        && a.MatrixHorizontalSpacing == b.MatrixHorizontalSpacing
        && a.MatrixAlign == b.MatrixAlign && a.UseWordFont == b.UseWordFont
        && a.useStandardFont == b.useStandardFont
        && a.useStandardFontSize == b.useStandardFontSize
        && a.WipeBackground == b.WipeBackground && a.VerticalAlignStyle == b.VerticalAlignStyle
        && a.ArrowHeadStyle == b.ArrowHeadStyle && a.ThickVinculum == b.ThickVinculum;
}
