#pragma once
// What every fuzz target that lays out, paints or reads fonts needs first.
#include <QGuiApplication>

// Starts the one GUI application of the process on the offscreen platform:
// the equation engine's options and the plane hold fonts.
inline void startOffscreenApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's clean-up at exit (after the fuzzer's last
    // input, from the exit handlers) is no part of what is fuzzed.
    new QGuiApplication(*argc, *argv);
}
