#include "annotations/uvoaedocument.h"

#include "annotations/annotationeditor.h"
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoaetextstring.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSettings>
#include <QTextCursor>
#include <QTextEdit>

// ------------------------------------------------------------------ line

UvoAELine::~UvoAELine()
{
    clear();
}

void UvoAELine::clear()
{
    qDeleteAll(elements);
    elements.clear();
}

void UvoAELine::parse(const QString &paragraphHtml, const UvoAEStyle &defaults,
                      const UvoEOptions *workOptions)
{
    clear();
    alignment = 1;
    const QStringList p = splitElement(paragraphHtml, QStringLiteral("p"));
    const QString &attributes = p.at(2);
    if (attributes.contains(QLatin1String("align=\"right\"")))
        alignment = 2;
    if (attributes.contains(QLatin1String("align=\"center\"")))
        alignment = 4;
    const QStringList chunks = splitChildren(p.at(1), QStringLiteral("span"));
    UvoAEEquationString *open = nullptr;
    for (const QString &chunk : chunks) {
        auto *run = new UvoAETextString;
        run->setFromHtml(chunk, &defaults, workOptions);
        if (run->isEquation()) {
            delete run;
            if (!open) {
                open = new UvoAEEquationString;
                open->setFromHtml(chunk, &defaults, workOptions);
            } else {
                open->appendSpan(chunk, &defaults, workOptions);
            }
        } else if (!open) {
            elements.append(run);
        } else {
            elements.append(open);
            elements.append(run);
            open = nullptr;
        }
    }
    if (open)
        elements.append(open);
    if (chunks.isEmpty()) {
        // An empty paragraph keeps the height of a line of the body font.
        auto *blank = new UvoAETextString;
        blank->setFromHtml(QStringLiteral(" "), &defaults, workOptions);
        elements.append(blank);
    }
}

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

bool UvoAEDocument::parse(const QString &html, const UvoEOptions *given, bool detectEquations)
{
    const UvoEOptions &opts = given ? *given : options;
    if (m_parsed && html == lastHtml && detectEquations == lastDetect
        && sameAnnotationLayout(opts, options))
        return true;
    m_parsed = true;
    ++parseCount;
    m_cache = QImage();
    viewZoom = storedViewZoom();
    lastHtml = html;
    options = opts;
    workOptions = opts;
    if (workOptions.Font.pointSizeF() > 0)
        workOptions.Font.setPointSizeF(workOptions.Font.pointSizeF() * viewZoom);
    lastDetect = detectEquations;
    clearLines();
    if (html.isEmpty())
        return true;

    QTextEdit *editor = freshAnnotationEditor();
    editor->setHtml(html);
    if (detectEquations) {
        plainText = editor->toPlainText();
        plainText.replace(QLatin1Char('\n'), QLatin1Char(' '));
        detector.macroNames = storedMacroNames();
        const QList<QPair<int, int>> ranges = detector.findEquationRanges(plainText);
        const int length = int(plainText.size());
        for (const auto &range : ranges) {
            if (range.first >= length)
                break;
            QTextCursor cursor(editor->document());
            cursor.setPosition(range.first);
            cursor.setPosition(qMin(length, range.first + range.second), QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            editor->setFontUnderline(true);
        }
    }
    const QString normalised = editor->toHtml();
    editor->clear();

    const QStringList body = splitElement(normalised, QStringLiteral("body"));
    style = parseBodyStyle(body.at(2));
    const QStringList paragraphs = splitChildren(body.at(1), QStringLiteral("p"));
    for (QString paragraph : paragraphs) {
        paragraph.remove(QLatin1String("<br />"));
        paragraph.remove(QLatin1String("<br/>"));
        auto *line = new UvoAELine;
        line->parse(paragraph, style, &workOptions);
        lines.append(line);
    }
    return true;
}

UvoEBox UvoAEDocument::size(QPainter *painter)
{
    UvoEBox b;
    if (lines.isEmpty())
        return b;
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
            b.descent += l.height;
        }
    }
    painter->restore();
    return b;
}

void UvoAEDocument::paint(QPainter *painter, int x, int y)
{
    QPaintDevice *device = painter->device();
    const int type = device ? device->devType() : 0;
    const bool raster = type == QInternal::Image || type == QInternal::Pixmap
        || type == QInternal::Widget;
    if (!raster || painter->transform().type() > QTransform::TxTranslate || lines.isEmpty()) {
        paintDirect(painter, x, y);
        return;
    }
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
        if (qint64(logical.width()) * logical.height() * key.ratio * key.ratio > 4000000.0) {
            // Very large blocks are not worth keeping as a picture.
            m_cache = QImage();
            m_cacheKey = CacheKey();
            paintDirect(painter, x, y);
            return;
        }
        m_cache = QImage(logical * key.ratio, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(key.ratio);
        m_cache.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
        m_cache.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
        m_cache.fill(Qt::transparent);
        QPainter cachePainter(&m_cache);
        cachePainter.setRenderHints(painter->renderHints());
        paintDirect(&cachePainter, m_cachePad, m_cachePad);
        cachePainter.end();
        m_cacheKey = key;
    }
    painter->drawImage(QPoint(x - m_cachePad, y - m_cachePad), m_cache);
}

void UvoAEDocument::paintDirect(QPainter *painter, int x, int y)
{
    const UvoEBox block = size(painter);
    painter->save();
    painter->translate(x, y);
    double y0 = 0.0;
    for (UvoAELine *line : std::as_const(lines)) {
        const UvoEBox l = line->size(painter);
        y0 += l.height;
        double lx = 0.0;
        line->paint(painter, &lx, &y0, block.width);
    }
    painter->restore();
}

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
