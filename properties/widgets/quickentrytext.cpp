#include "properties/widgets/quickentrytext.h"

#include <QStringList>
#include <cmath>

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

QString minimumText(const QString &maximumText, double ratio)
{
    const double maximum = valueTextToDouble(maximumText);
    return std::isnan(maximum) ? QString() : formatNumber(-(maximum * ratio));
}

double loadedRatio(const QString &maximumText, const QString &minimumText)
{
    const double maximum = valueTextToDouble(maximumText);
    if (maximum == 0.0 || std::isnan(maximum))
        return 10.0;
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
