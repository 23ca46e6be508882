#pragma once
// Curve marks of a page: the dotted joins between functions whose domains
// meet (a piecewise definition typed as several functions), and the drawing
// of those joins with the marks the functions add while they draw.
#include <QVector>

#include "function/uvocurvemark.h"

class QPainter;
struct UvoPageFunctions;

namespace UvoPageMarks {

// One grey dotted segment for each ordered pair (i, j) of curves of kinds 1
// to 4 where i's domain ends where j's begins (within 1e-8): from i's curve
// at its end to j's curve at its start.
QVector<UvoCurveMark> computeJumpMarks(const UvoPageFunctions &page);
// With joining on, the joins and every curve mark; with it off, only the
// point marks of the curves (their segments are joins too).
void drawCurveMarks(QPainter *painter, double scale, bool joinDomainJumps,
                    const QVector<UvoCurveMark> &jumpMarks, const QVector<UvoCurveMark> &curveMarks);

} // namespace UvoPageMarks
