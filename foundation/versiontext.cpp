/*
 * Builds the version text, its middle part zero-padded to three digits, and tests version triples
 * against 5.8.
 */
#include "foundation/versiontext.h"

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(5).arg(8, 3, 10, QLatin1Char('0')).arg(0);
}

bool isCompatibleVersion(int major, int minor, int build)
{
    if (major > 5)
        return true;
    if (major == 5 && minor < 8)
        return true;
    return major == 5 && minor == 8 && build < 1;
}
