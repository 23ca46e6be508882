// Default texts of a table of values attached to a function: the first
// parameter value, the step and the number of rows, by function kind.
#include "function/uvofunction5.h"

#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "function/planemapping.h"
#include "function/uvoconstantset.h"

#include <cmath>

namespace {

constexpr int defaultRows = 13;
// Rows of a default table at most; a longer one falls back to the default.
constexpr int rowLimit = 100000;

// floor((maximum - minimum) / step) + 1 from the axis texts, read as the
// axis reads them (a limit or step that does not read is 0, so the rows
// span the axis drawn), or the default when they do not give a usable
// count (a zero or negative step, a count beyond the limit).
int rowsFromTexts(const QString &minimum, const QString &maximum, const QString &step)
{
    const double low = axisTextValue(minimum);
    const double high = axisTextValue(maximum);
    const double s = axisTextValue(step);
    if (s == 0.0)
        return defaultRows;
    const double rows = std::floor((high - low) / s) + 1.0;
    if (!std::isfinite(rows) || rows < 1.0 || rows > rowLimit)
        return defaultRows;
    return int(rows);
}

// An axis text as the axis reads it, for a table that starts or steps
// with it: the axis reads a degree sign as no part of a number, so the
// text loses it (a table on a page in radians would read "90°" as pi/2);
// `unreadable` where the axis reads no number.
QString axisValueText(const QString &text, const QString &unreadable)
{
    if (std::isnan(valueTextWithoutConstants(text)))
        return unreadable;
    QString shown = shownValueText(text);
    if (shown.endsWith(QChar(0x00B0)))
        shown.chop(1);
    return shown;
}

// An axis minimum as the axis reads it, 0 where it reads no number (an
// empty limit, "1e3", "5a"): the axis draws from there.
QString axisStartText(const QString &minimum)
{
    return axisValueText(minimum, QStringLiteral("0"));
}

// An axis step as the axis reads it; one that does not read stays, and
// the table's rows after the first read "Undefined".
QString axisStepText(const QString &step)
{
    return axisValueText(step, step);
}

} // namespace

QString UvoFunction5::tableStartText()
{
    const int k = kind();
    if (!options.plotAsPoints) {
        switch (k) {
        case UvoFunctionKind::Explicit: return plane ? axisStartText(plane->xMinimumText()) : QStringLiteral("0");
        case UvoFunctionKind::XOfY: return plane ? axisStartText(plane->yMinimumText()) : QStringLiteral("0");
        case UvoFunctionKind::Polar:
        case UvoFunctionKind::PolarAngle:
        case UvoFunctionKind::Parametric: return domain.startText;
        default: return QStringLiteral("0");
        }
    }
    if (sampledSections.empty())
        return QStringLiteral("0");
    currentSamples = &sampledSections.front();
    for (const UvoCurveSample &s : currentSamples->samples) {
        if (!s.visible)
            continue;
        switch (k) {
        case UvoFunctionKind::XOfY: return formatNumber(s.point.y);
        case UvoFunctionKind::Parametric: return domain.startText;
        case UvoFunctionKind::Explicit:
        case UvoFunctionKind::Polar:
        case UvoFunctionKind::PolarAngle: return formatNumber(s.point.x);
        default: break;
        }
    }
    return QStringLiteral("0");
}

QString UvoFunction5::tableStepText() const
{
    if (options.plotAsPoints) {
        // The table steps as the points do: a step that reads as a value
        // text above 0 stays as typed ("pi/4", "b/2"); any other ("1e3",
        // "sqrt(2)", "-2", "0") is the step the points take, in full.
        const double typed = valueTextToDouble(options.pointStepText, options.constants);
        if (std::isfinite(typed) && typed > 0.0)
            return options.pointStepText;
        return formatNumber(pointStep(), 15);
    }
    switch (kind()) {
    case UvoFunctionKind::Explicit: return plane ? axisStepText(plane->xMajorStepText()) : QStringLiteral("1");
    case UvoFunctionKind::XOfY: return plane ? axisStepText(plane->yMajorStepText()) : QStringLiteral("1");
    case UvoFunctionKind::Polar: {
        // 30 degrees in the plane's angle unit.
        const int system = plane ? plane->angleSystem() : UvoRadians;
        if (system == UvoRadians)
            return QStringLiteral("pi/6");
        if (system == UvoGradians)
            return QStringLiteral("100/3");
        return QStringLiteral("30");
    }
    case UvoFunctionKind::PolarAngle: return QStringLiteral("1");
    case UvoFunctionKind::Parametric: return formatNumber((rangeEnd() - rangeStart()) / 20.0);
    default: return QStringLiteral("0");
    }
}

int UvoFunction5::tableRowCount()
{
    if (options.plotAsPoints) {
        if (sampledSections.empty())
            return defaultRows;
        currentSamples = &sampledSections.front();
        const QVector<UvoCurveSample> &samples = currentSamples->samples;
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(samples.size()); ++i) {
            if (!samples[i].visible)
                continue;
            if (first < 0)
                first = i;
            last = i;
        }
        // One row for every sample from the first visible to the last.
        return first < 0 ? 0 : last - first + 1;
    }
    switch (kind()) {
    case UvoFunctionKind::Explicit:
        return plane ? rowsFromTexts(plane->xMinimumText(), plane->xMaximumText(),
                                     plane->xMajorStepText())
                     : defaultRows;
    case UvoFunctionKind::XOfY:
        return plane ? rowsFromTexts(plane->yMinimumText(), plane->yMaximumText(),
                                     plane->yMajorStepText())
                     : defaultRows;
    case UvoFunctionKind::Parametric: return 21;
    default: return defaultRows;
    }
}
