#include "properties/widgets/fieldtext.h"

#include <QFont>
#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopen.h"

bool readNumberText(const QString &text, double *value)
{
    const double v = textToNumber(text, true);
    if (v == UvoFailedStep || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

int readIntText(const QString &text, int previous, int low, int high)
{
    double v = 0.0;
    if (!readNumberText(text, &v))
        return previous;
    v = std::trunc(v);
    if (v < low)
        return low;
    if (v > high)
        return high;
    return int(v);
}

bool lengthTextPoints(const QString &text, double *points)
{
    UvoLength length;
    length.unit = UvoLength::Point;
    length.defaultUnit = UvoLength::Point;
    length.parse(text);
    const double p = length.points();
    if (!std::isfinite(p) || !(std::fabs(p) < 1e8))
        return false;
    *points = p;
    return true;
}

QString fontSizeText(const QFont &font)
{
    return formatNumber(font.pointSizeF());
}

bool applyFontSizeText(QFont &font, const QString &text)
{
    double points = 0.0;
    if (!lengthTextPoints(text, &points) || !(points > 0.0))
        return false;
    font.setPointSizeF(points);
    return true;
}

void setPenWidthPointsFromText(UvoPen &pen, const QString &text)
{
    double points = 0.0;
    if (!lengthTextPoints(text, &points))
        points = 0.25;
    if (points < 0.0)
        points = 0.0;
    pen.setWidthPoints(points);
}
