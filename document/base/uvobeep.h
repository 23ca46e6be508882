#pragma once
// The audible signal of refused or empty commands (nothing to undo, a zoom
// at its limit). Everything beeps through uvoBeep(), so tests can count
// beeps by installing their own hook.

using UvoBeepHook = void (*)();

// Sounds the beep: the installed hook, or QApplication::beep() when none is.
void uvoBeep();
// Installs a hook (null restores the default); returns the previous hook.
UvoBeepHook setUvoBeepHook(UvoBeepHook hook);
