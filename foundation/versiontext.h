#pragma once
#include <QString>

// The program's version text, "5.008.0".
QString versionText();
// The version test of the update check: true for majors above 5, for 5.0
// to 5.7, and for 5.8.0.
bool isCompatibleVersion(int major, int minor, int build);
