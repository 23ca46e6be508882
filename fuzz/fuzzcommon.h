#pragma once
// What every fuzz target that lays out, paints or reads fonts needs first.
// Each target is one source file, which includes this header once.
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

// Fontconfig keeps a pattern cache for the life of the process, which the
// leak checker would otherwise blame on the first input that drew text.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
