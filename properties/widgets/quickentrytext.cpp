#include "properties/widgets/quickentrytext.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundation/numbertext.h"
#include "foundation/valuetext.h"

namespace {

// Each list ends in a sentinel far above any practical step, chosen when
// an eighth of the span reaches the largest step before it.
QString sentinel(int zeros)
{
    return QStringLiteral("1") + QString(zeros, QLatin1Char('0'));
}

// The 1-2-5 steps from 1e-10 to 1e10, then the sentinel.
const QStringList &numberStepTexts()
{
    static const QStringList list = [] {
        QStringList texts;
        for (int exponent = -10; exponent <= 10; ++exponent) {
            for (int digit : {1, 2, 5}) {
                if (exponent == 10 && digit > 1)
                    break;
                QString text;
                if (exponent < 0)
                    text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + QString::number(digit);
                else
                    text = QString::number(digit) + QString(exponent, QLatin1Char('0'));
                texts << text;
            }
        }
        texts << sentinel(43);
        return texts;
    }();
    return list;
}

const QStringList &degreeStepTexts()
{
    static const QStringList list = {"10", "15", "30", "45", "60", "90", "180", "360", "720", sentinel(41)};
    return list;
}

const QStringList &radianStepTexts()
{
    static const QStringList list = {"pi/18", "pi/12", "pi/6", "pi/4", "pi/3", "pi/2", "pi", "2pi", "4pi", sentinel(41)};
    return list;
}

constexpr double DegreeCueValues[] = {90, 135, 180, 270, 360, 450, 540, 720, 1080, 1260, 1440, 1620, 1800};

// Positions 0..4 and the largest ratio each shows.
constexpr double PositionRatios[5] = {0, 0.333333333333333, 1, 3, 20};
constexpr double PositionLimits[4] = {0.192, 0.57, 1.732, 5.2};

} // namespace

double sliderRatio(int position)
{
    if (position < 0 || position > 4)
        return 1.0;
    return PositionRatios[position];
}

int sliderPosition(double ratio)
{
    for (int position = 0; position < 4; ++position) {
        if (!(ratio > PositionLimits[position]))
            return position;
    }
    return 4;
}

namespace {

// The ratio as a fraction p/q with a small q, where it is one within its
// rounding (the slider's 0.333333333333333 is 1/3).
bool smallFraction(double ratio, qint64 *p, qint64 *q)
{
    for (qint64 d = 1; d <= 12; ++d) {
        const double n = std::round(ratio * double(d));
        if (std::fabs(n) < 1e9 && std::fabs(n / double(d) - ratio) <= 1e-12 * std::max(1.0, std::fabs(ratio))) {
            *p = qint64(n);
            *q = d;
            return true;
        }
    }
    return false;
}

// -(maximum x ratio) in the exact form of a maximum written with pi, e or
// a fraction ("-2pi" for "2pi", "-pi/2" for "pi/2" and a ratio of 1, "-2pi/3"
// for a third); empty where the maximum has no such form or the ratio is
// no small fraction.
QString exactMinimum(const QString &maximumText, double ratio)
{
    const bool written = maximumText.contains(QLatin1String("pi")) || maximumText.contains(QLatin1Char('e'))
                         || maximumText.contains(QLatin1Char('/'));
    UvoExactValue value;
    qint64 p = 0, q = 1;
    if (!written || classifyValueText(maximumText) != 2 || !value.parse(maximumText) || value.denominator == 0
        || !smallFraction(ratio, &p, &q))
        return QString();
    const qint64 numerator = -qint64(value.numerator) * p;
    const qint64 denominator = qint64(value.denominator) * q;
    if (std::llabs(numerator) > INT_MAX || std::llabs(denominator) > INT_MAX)
        return QString();
    value.numerator = int(numerator);
    value.denominator = int(denominator);
    value.reduce();
    const QString text = value.toText();
    // The form must say the number the decimal would.
    const double decimal = -(valueTextToDouble(maximumText) * ratio);
    const double exact = valueTextToDouble(text);
    if (!(std::fabs(exact - decimal) <= 1e-9 * std::max(1.0, std::fabs(decimal))))
        return QString();
    return text;
}

} // namespace

QString minimumText(const QString &maximumText, double ratio)
{
    const double maximum = valueTextToDouble(maximumText);
    const double minimum = -(maximum * ratio);
    if (!std::isfinite(minimum))
        return QString();
    const QString exact = exactMinimum(maximumText, ratio);
    return exact.isEmpty() ? formatNumber(minimum) : exact;
}

double loadedRatio(const QString &maximumText, const QString &minimumText)
{
    const double maximum = valueTextToDouble(maximumText);
    if (maximum == 0.0 || std::isnan(maximum))
        return 10.0;
    // A minimum that does not read gives no ratio (NaN): the minimum is
    // kept as stored until a slider sets a ratio.
    return -(valueTextToDouble(minimumText) / maximum);
}

bool automaticSteps(const QString &maximumText, const QString &minimumText, QString *major, QString *minor)
{
    const double maximum = valueTextToDouble(maximumText);
    if (maximum == 0.0)
        return false;
    const double span = (maximum - valueTextToDouble(minimumText)) * 0.125;
    const QStringList *list = &numberStepTexts();
    if (maximumText.contains(QLatin1String("pi")))
        list = &radianStepTexts();
    else if (std::find(std::begin(DegreeCueValues), std::end(DegreeCueValues), maximum) != std::end(DegreeCueValues))
        list = &degreeStepTexts();
    for (int i = 2; i < list->size(); ++i) {
        if (valueTextToDouble(list->at(i)) > span) {
            *major = list->at(i);
            *minor = list->at(i - 2);
            return true;
        }
    }
    // Beyond even the sentinel (or not a number): the old steps stay.
    return false;
}
