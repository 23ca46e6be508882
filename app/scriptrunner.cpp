#include "app/scriptrunner.h"

#include "foundation/folders.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QTimer>

namespace {

UvoScriptRunner *installed = nullptr;
QString vbHostOverride;
QString appleHostOverride;

// The program's temp folder as the scripts see it: native separators and no
// trailing separator, so that a script's own "\name" makes one path.
QString scriptTempFolder()
{
    QString folder = QDir::toNativeSeparators(tempDirectory());
    if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

// Starts the host and waits for its end, the time-out or a failure to
// start. The wait runs an event loop that paints but holds user input back,
// so no command can start while a script runs.
UvoScriptOutcome runHost(const QString &program, const QStringList &arguments, const QByteArray &input,
                         int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString folder = scriptTempFolder();
    env.insert(QStringLiteral("TEMP"), folder);
    env.insert(QStringLiteral("TMP"), folder);
    env.insert(QStringLiteral("TMPDIR"), folder);
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setProgram(program);
    process.setArguments(arguments);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool failedToStart = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    QObject::connect(&process, &QProcess::started, &loop, [&]() {
        if (!input.isEmpty())
            process.write(input);
        process.closeWriteChannel();
    });
    process.start(QIODevice::ReadWrite);
    timer.start(std::max(0, timeoutMs));
    if (!failedToStart)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (failedToStart)
        return UvoScriptOutcome::Unavailable;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(2000);
        return UvoScriptOutcome::TimedOut;
    }
    // A script that stops on an error ends with a code other than 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? UvoScriptOutcome::Ran
                                                                                   : UvoScriptOutcome::Failed;
}

} // namespace

bool UvoScriptRunner::usableTempFolder()
{
    // Script string literals end at a line break: a path holding one would
    // cut them, and the scripts would write elsewhere or nowhere.
    const QString folder = tempDirectory();
    return !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('\r'));
}

UvoScriptOutcome UvoScriptRunner::runVbScript(const QString &script, int timeoutMs)
{
    if (!usableTempFolder())
        return UvoScriptOutcome::UnusableTempFolder;
    const QString host = vbHostProgram();
    if (host.isEmpty())
        return UvoScriptOutcome::Unavailable;
    // A fresh file of our own for every script: created exclusively, readable
    // only by the user, removed when the script has ended.
    QTemporaryFile file(tempDirectory() + QStringLiteral("uvogXXXXXX.vbs"));
    if (!file.open())
        return UvoScriptOutcome::Failed;
    QString text = script;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // UTF-16 little-endian with its byte-order mark, which the Script Host
    // reads as Unicode: every path and name goes through unchanged.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return UvoScriptOutcome::Failed;
    file.close();
    return runHost(host, {QDir::toNativeSeparators(file.fileName())}, QByteArray(), timeoutMs);
}

UvoScriptOutcome UvoScriptRunner::runAppleScript(const QString &script, int timeoutMs)
{
    if (!usableTempFolder())
        return UvoScriptOutcome::UnusableTempFolder;
    const QString host = appleHostProgram();
    if (host.isEmpty())
        return UvoScriptOutcome::Unavailable;
    return runHost(host, {QStringLiteral("-l"), QStringLiteral("AppleScript")}, script.toUtf8(), timeoutMs);
}

UvoScriptRunner &UvoScriptRunner::current()
{
    static UvoScriptRunner real;
    return installed ? *installed : real;
}

void UvoScriptRunner::install(UvoScriptRunner *runner)
{
    installed = runner;
}

void UvoScriptRunner::setHostPrograms(const QString &vbHost, const QString &appleHost)
{
    vbHostOverride = vbHost;
    appleHostOverride = appleHost;
}

QString UvoScriptRunner::vbHostProgram()
{
    if (!vbHostOverride.isEmpty())
        return QFileInfo(vbHostOverride).isExecutable() ? vbHostOverride : QString();
    return QStandardPaths::findExecutable(QStringLiteral("wscript"));
}

QString UvoScriptRunner::appleHostProgram()
{
    const QString program = appleHostOverride.isEmpty() ? QStringLiteral("/usr/bin/osascript") : appleHostOverride;
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() ? program : QString();
}
