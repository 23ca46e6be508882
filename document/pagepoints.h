#pragma once
// The page's queries for points of interest under the pointer: a point on a
// visible curve, a crossing of two curves, the points of interest of the
// visible functions near a pixel; and the small queries on which slider
// constants the functions use, how many are visible and the tracing step.
#include <QPoint>
#include <QVector>

#include "function/uvopointofinterest.h"

struct UvoPageFunctions;

namespace UvoPagePoints {

// Squared page-pixel distance below which a point is under the pointer.
constexpr double reach = 10.0;
// Most points gathered near one position.
constexpr int nearLimit = 200;

// The point on the first visible function whose curve (or derivative
// curve) passes under the page pixel; kind 24, 30 or 31; fn -1 for none.
// Here and below the automatic boundary half-planes are never under the
// pointer and are not counted.
UvoPointOfInterest pointOnFunctionAt(const UvoPageFunctions &page, QPoint pagePos);
// A copy of the first crossing within reach of the page pixel, leaving out
// crossings with the automatic boundary half-planes; fn -1 none.
UvoPointOfInterest pointOfInterestAt(const UvoPageFunctions &page,
                                     const QVector<UvoPointOfInterest> &crossings, QPoint pagePos);
// Fills near with the points of interest of the visible functions within
// reach of (x, y), stably sorted by kind; true when it holds any.
bool collectPointsNear(const UvoPageFunctions &page, int x, int y,
                       QVector<UvoPointOfInterest> *near);
// Whether a function other than the automatic boundaries uses the slider
// constant of the opcode (7 to 11 for a, b, c, d, m).
bool functionsUseConstant(const UvoPageFunctions &page, int code);
int visibleFunctionCount(const UvoPageFunctions &page);
// 0 for an index outside the list.
double traceStepOf(const UvoPageFunctions &page, int index);

} // namespace UvoPagePoints
