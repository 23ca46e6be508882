/*
 * Supplies the default state handling of overlays: markValid and reset switch the flag that
 * isShown reports, and a function index of -1 means detached.
 */
#include "document/base/uvographoverlay.h"

#include <QString>

UvoGraphOverlay::UvoGraphOverlay() : QObject(nullptr)
{
}

void UvoGraphOverlay::markValid()
{
    valid = true;
    screenScale = 1.0;
}

void UvoGraphOverlay::detach()
{
    functionIndex = -1;
}

bool UvoGraphOverlay::isAttached()
{
    return functionIndex != -1;
}

bool UvoGraphOverlay::isShown() const
{
    return valid;
}

bool UvoGraphOverlay::usesConstant(QString)
{
    return false;
}

UvoPoint UvoGraphOverlay::constrainPoint(UvoPoint point)
{
    return point;
}

void UvoGraphOverlay::reset()
{
    // screenRect and screenScale keep their last values here.
    functionIndex = -1;
    valid = false;
    selected = false;
}
