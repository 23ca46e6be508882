#pragma once
// The working parts of the graph pages that need no graph: step lists and
// the automatic steps, the axis minimum from a maximum and a slider ratio,
// and the slider positions of the ratios.
#include <QString>

// The ratio (minimum = -(maximum x ratio)) a slider position sets; a
// position outside 0..4 sets 1.
double sliderRatio(int position);
// The slider position that shows a ratio.
int sliderPosition(double ratio);
// -(maximum x ratio); the maximum is a value text. A maximum written with
// pi, e or a fraction gives the minimum in its own exact form where the
// ratio is a small fraction ("-2pi" for "2pi", "-2pi/3" for a third of it),
// any other a short number. An empty text when the maximum does not read or
// the ratio is not a number.
QString minimumText(const QString &maximumText, double ratio);
// The ratio a loaded axis shows: 10 for a maximum that reads 0, else
// -(minimum / maximum), NaN when the minimum does not read.
double loadedRatio(const QString &maximumText, const QString &minimumText);

// The major and minor steps for a typed maximum and the minimum before it:
// an eighth of the span picks the first step above it from the radian
// list (maximum written with "pi"), the degree list (a maximum of 90, 135,
// 180, ... 1800) or the 1-2-5 list; the minor step is two entries before.
// Each list ends in a sentinel ("1" and 43 zeros after the 1-2-5 steps,
// "1" and 41 zeros after the angle steps), the major step of a span at or
// beyond the largest practical step. False, with the texts untouched,
// when the maximum reads 0 or the span reaches even the sentinel.
bool automaticSteps(const QString &maximumText, const QString &minimumText, QString *major, QString *minor);
