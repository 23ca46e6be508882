#pragma once
// Runs the generated office scripts in a child process: VBScript under the
// Windows Script Host ("wscript"), AppleScript through "/usr/bin/osascript".
// Where the host program does not exist the runner answers at once that the
// office application cannot be reached. A script runs with TEMP (and TMP,
// TMPDIR) set to the program's temp folder, gets a time-out, and the window
// keeps painting while it waits (input is held back until the script ends).
// Tests install a runner of their own in place of the real one.
#include <QString>

enum class UvoScriptOutcome {
    Ran,                // the script ran to its end with exit code 0
    Unavailable,        // no script host here: the office application cannot be reached
    TimedOut,           // stopped after the time-out
    Failed,             // the host failed, the script stopped on an error or could not be written
    UnusableTempFolder, // the temp folder's path holds a line break: nothing written or run
};

class UvoScriptRunner
{
public:
    static constexpr int defaultTimeoutMs = 30000;

    virtual ~UvoScriptRunner() = default;

    // Writes the script to a fresh private temporary file (CR LF line ends,
    // UTF-16 LE with a byte-order mark) and runs the Script Host on it.
    virtual UvoScriptOutcome runVbScript(const QString &script, int timeoutMs = defaultTimeoutMs);
    // Hands the script, as UTF-8, to osascript's standard input.
    virtual UvoScriptOutcome runAppleScript(const QString &script, int timeoutMs = defaultTimeoutMs);

    // False when the temp folder's path holds a line break: no script can
    // name it, so none is written or run.
    static bool usableTempFolder();

    // The runner in use: the real one unless a test installed its own.
    static UvoScriptRunner &current();
    // Installs a runner (not owned); null restores the real one.
    static void install(UvoScriptRunner *runner);

    // The script hosts of the real runner: an empty text looks for
    // "wscript" on the search path and uses "/usr/bin/osascript".
    static void setHostPrograms(const QString &vbHost, const QString &appleHost);
    static QString vbHostProgram();
    static QString appleHostProgram();
};
