/*
 * Holds one run of text in a single style, measures and paints it, and writes it in the export
 * formats. setFromHtml decodes the run and picks an installed font for the screen; measure stores
 * the box that paint uses to advance, so it has to run first. The exports work from the decoded
 * text, and the Office one names the font asked for, not the installed substitute.
 */
#include "annotations/uvoaetextstring.h"

#include "equation/options/uvoeoptions.h"
#include "foundation/fontresolver.h"
#include "foundation/numbertext.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

UvoAETextString::UvoAETextString() = default;
UvoAETextString::~UvoAETextString() = default;

void UvoAETextString::setFromHtml(const QString &chunk, const UvoAEStyle *defaults,
                                  const UvoEOptions *options)
{
    tabWidth = options ? options->TabWidth : 80;
    // An empty first part means the chunk has no span element, so the whole chunk is text in the
    // default style.
    const QStringList parts = splitElement(chunk, QStringLiteral("span"));
    if (parts.at(0).isEmpty()) {
        htmlText = chunk;
        style = defaults ? *defaults : UvoAEStyle();
    } else {
        htmlText = parts.at(1);
        style = parseSpanStyle(parts.at(2), defaults ? *defaults : UvoAEStyle(), false, false);
    }
    shownText = decodeEntities(htmlText);
    // Forces the next measure to work anew, since text and font have changed.
    m_measuredDpi = 0;
    m_paintFont = UvoFontResolver::installedFont(style.font);
}

UvoEBox UvoAETextString::measure(QPainter *painter)
{
    // The size depends only on the font and the device's resolution.
    const QPaintDevice *device = painter->device();
    // Packs both resolutions into one number, 96 by 96 giving 96096. Without a device the value is
    // -1, which the test below never accepts as a match, so the run is measured each time.
    const int dpi = device ? device->logicalDpiY() * 1000 + device->logicalDpiX() : -1;
    if (dpi == m_measuredDpi && dpi > 0)
        return box;
    m_measuredDpi = dpi;
    painter->setFont(m_paintFont);
    const QFontMetrics fm = painter->fontMetrics();
    const QSize size = fm.size(Qt::TextExpandTabs, shownText, qMax(1, tabWidth));
    box = UvoEBox();
    box.width = size.width();
    // An empty run still takes the height of its font, so an empty paragraph keeps its line.
    box.height = shownText.isEmpty() ? fm.height() : size.height();
    box.descent = fm.descent();
    return box;
}

void UvoAETextString::paint(QPainter *painter, double *x, double baselineY)
{
    painter->setFont(m_paintFont);
    painter->setPen(style.color.isValid() ? style.color : QColor(Qt::black));
    const QFontMetrics fm = painter->fontMetrics();
    QTextOption option;
    // The same tab width as in measure, in pixels; if the two differed, the text after a tab would
    // not match the measured width.
    option.setTabStopDistance(qMax(1, tabWidth));
    option.setWrapMode(QTextOption::NoWrap);
    // The rectangle is as tall as the run itself, so nothing is cut at any
    // resolution.
    const double height = qMax(fm.height(), box.height) + 2;
    const double width = qMax(10000, box.width + 10);
    painter->drawText(QRectF(*x, baselineY - fm.ascent(), width, height), shownText, option);
    *x += box.width;
}

// Answers from the underline, so an underlined run says true although it is drawn as text.
bool UvoAETextString::isEquation() const
{
    return style.font.underline();
}

QString UvoAETextString::text() const
{
    return shownText;
}

QString UvoAETextString::toLatex()
{
    return QStringLiteral("\\text{") + shownText + QLatin1Char('}');
}

QString UvoAETextString::toStarMath()
{
    return QString();
}

QString UvoAETextString::toMathML()
{
    QString t = shownText;
    // MathML trims blanks at the end of a token element; a no-break space keeps the gap before the
    // next element.
    if (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.back() = QChar(0x00A0);
    return QStringLiteral("<mml:mtext>") + t + QStringLiteral("</mml:mtext>");
}

QString UvoAETextString::toOfficeMath(double scale)
{
    QString t = shownText;
    // HTML collapses runs of blanks, so every second one becomes a no-break space.
    t.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    const bool bold = style.font.weight() > QFont::Normal;
    const bool italic = style.font.style() != QFont::StyleNormal;
    QString out;
    if (bold)
        out += QStringLiteral("<b>");
    if (italic)
        out += QStringLiteral("<i>");
    // The size is divided by scale, 12 pt at scale 1.5 giving 8; a scale of 0 counts as 1. The
    // attribute stands in single quotes because the font family inside it needs double ones.
    out += QStringLiteral("<span style='font-size:")
        + formatNumber(style.font.pointSizeF() / (scale != 0.0 ? scale : 1.0))
        + QStringLiteral("pt;");
    out += QStringLiteral("line-height:107%;font-family:\"") + style.font.family()
        + QStringLiteral("\";");
    if (style.color != QColor(Qt::black))
        out += QStringLiteral("color:") + style.color.name() + QLatin1Char(';');
    out += QStringLiteral("'><m:r><m:t>") + t + QStringLiteral("</m:t></m:r></span>");
    if (italic)
        out += QStringLiteral("</i>");
    if (bold)
        out += QStringLiteral("</b>");
    return out;
}
