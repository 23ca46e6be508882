/*
 * Sends each beep through one replaceable function pointer shared by all callers, or to Qt when it
 * is null.
 */
#include "document/base/uvobeep.h"

#include <QApplication>

namespace {
UvoBeepHook currentHook = nullptr;
}

void uvoBeep()
{
    if (currentHook)
        currentHook();
    else
        QApplication::beep();
}

UvoBeepHook setUvoBeepHook(UvoBeepHook hook)
{
    const UvoBeepHook previous = currentHook;
    currentHook = hook;
    return previous;
}
