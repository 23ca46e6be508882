#include "plane/axistext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "foundation/fontresolver.h"

QString axisDisplayText(const QString &text)
{
    QString shown = text;
    shown.replace(QChar(96), QChar(0x00B0));
    return shown;
}

namespace {

QFont scaledFont(const QFont &font, double scale)
{
    QFont f = UvoFontResolver::installedFont(font);
    if (scale > 0 && std::fabs(scale - 1.0) > 1e-9) {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * scale);
        else if (f.pixelSize() > 0)
            f.setPixelSize(qMax(1, int(f.pixelSize() * scale)));
    }
    return f;
}

// Plain-text form of keystroke texts the scale produces ("3pi/2" and the
// like): pi is shown as the Greek letter.
QString plainForm(const QString &text, bool equation)
{
    QString shown = axisDisplayText(text);
    if (equation)
        shown.replace(QStringLiteral("pi"), QString(QChar(0x03C0)));
    return shown;
}

} // namespace

QSize axisText(QPainter *painter, const QString &text, const UvoAxisTextStyle &style,
               const QPointF *paintAt)
{
    if (text.isEmpty() || !painter)
        return QSize(0, 0);
    const QString shown = plainForm(text, style.equation);
    const QFont font = scaledFont(style.font, style.scale);
    const QFontMetricsF metrics(font, painter->device());
    const double width = metrics.horizontalAdvance(shown);
    const double ascent = metrics.ascent();
    const double height = metrics.height();
    const QSize size(int(std::ceil(width)), int(std::ceil(height)));
    if (!paintAt)
        return size;

    double left = paintAt->x();
    if (style.horizontalAlignment == 2)
        left -= width;
    else if (style.horizontalAlignment == 4)
        left -= width / 2;
    double top = paintAt->y() - ascent; // baseline
    if (style.verticalAlignment == 32)
        top = paintAt->y();
    else if (style.verticalAlignment == 64)
        top = paintAt->y() - height;
    else if (style.verticalAlignment == 128)
        top = paintAt->y() - height / 2;

    painter->save();
    if (style.blankUnder)
        painter->fillRect(QRectF(left, top, width, height), painter->background());
    painter->setFont(font);
    painter->setPen(style.color.isValid() ? style.color : QColor(Qt::black));
    painter->drawText(QPointF(left, top + ascent), shown);
    painter->restore();
    return size;
}
