// The truth check over functions, views, pages and angle units chosen by
// the fuzzer's bytes, four bytes a choice of the check's own grammar
// (tests/common/truthcases.h): the family, the terms and their numbers,
// the view's limits and kind, the page and its size, the unit, a table's
// start and step, the locale. Every statement the page makes is held
// against the check's own evaluation; a finding aborts with its report
// (the text, the view, the unit, the statement and what the function does
// there); with UVO_TRUTH_ALL set it lists them and goes on. Inputs of 4 to
// 256 bytes; bytes past the last choice are not read, and choices past the
// last byte read as 0.
#include <QApplication>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/truthcheck.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // settings never touch the user's files
    // Never destroyed: Qt's clean-up at exit is no part of what is fuzzed.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > 256)
        return 0;
    truth::ByteChooser chooser(data, size);
    const QStringList &families = truth::families();
    const QString family = families.at(chooser.below(int(families.size())));
    truth::Case k = truth::makeCase(family, chooser);
    k.rerun = QStringLiteral("fuzz_truth <the input>");
    const truth::Outcome o = truth::check(k);
    if (o.findings.empty())
        return 0;
    for (const truth::Finding &f : o.findings)
        std::fprintf(stderr, "finding: %s\n", qPrintable(o.describe(f)));
    // UVO_TRUTH_ALL lists the findings and goes on, to survey a program
    // that still has some.
    if (!qEnvironmentVariableIsSet("UVO_TRUTH_ALL"))
        std::abort();
    return 0;
}

// Fontconfig keeps a pattern cache for the life of the process, which the
// leak checker would otherwise blame on the first input that drew text.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
