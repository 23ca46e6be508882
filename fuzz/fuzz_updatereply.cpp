// Arbitrary reply bodies of the update server through the line parser and
// the choice of the newest offer; every offer chosen names this program and
// a newer release.
#include "app/updatecheck.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    UvoVersionLine line;
    for (const QByteArray &text : body.split('\n'))
        UvoUpdateChecker::parseLine(QString::fromUtf8(text), line);
    const UvoUpdateOffers offers = UvoUpdateChecker::findOffers(body);
    if (offers.newerMinor
        && (offers.newerMinor->product != UvoUpdateChecker::productNumber
            || offers.newerMinor->major != UvoUpdateChecker::runningMajor
            || offers.newerMinor->minor <= UvoUpdateChecker::runningMinor))
        std::abort();
    if (offers.newerMajor
        && (offers.newerMajor->product != UvoUpdateChecker::productNumber
            || offers.newerMajor->major <= UvoUpdateChecker::runningMajor))
        std::abort();
    return 0;
}
