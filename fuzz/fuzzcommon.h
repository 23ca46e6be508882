#pragma once
// What every fuzz target that lays out, paints or reads fonts needs first.
#include <QGuiApplication>

// Starts the one GUI application of the process on the offscreen platform:
// the equation engine's options and the plane hold fonts.
inline void startOffscreenApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
}
