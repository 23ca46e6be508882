#pragma once
// The samples of a curve, made by the sampling stage and edited in place
// by the stages that close in on breaks (function/README.md). What a break
// is, and where, they record apart, by place (breakrecord.h); a sample
// keeps whether the curve is drawn across it.
#include "foundation/uvopoint.h"

#include <QVector>
#include <QtGlobal>

// One sampled point of a compiled section.
struct UvoCurveSample
{
    UvoPoint point;               // (parameter, value) while a polar or x-of-y section is sampled
    double slope = 0.0;
    double secondDerivative = 0.0;
    bool visible = false;         // inside the view (and the function's range)
    bool broken = false;          // the curve is interrupted here
    bool jump = false;            // the interruption is a jump
    qint16 elementKind = 0;       // 0 ordinary; vector kinds use 4, 0 and 1
    double parameter = 0.0;       // t or angle of a parametric or polar sample
};

// The samples of one compiled section.
struct UvoSampleBuffer
{
    QVector<UvoCurveSample> samples;
    bool primary = true;          // made by the sampler, not by a solution trace
    int sectionIndex = -1;        // the compiled section the buffer belongs to
};
