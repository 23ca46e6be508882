// The office scripts as texts, and their runner with stand-in script hosts
// (small shell programs written by the test).
#include "app/officescripts.h"
#include "app/scriptrunner.h"
#include "common/uvotest.h"
#include "foundation/folders.h"
#include "officescriptgolden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace UvoOfficeScripts;

namespace {

// The argument of every AddPicture call must be exactly one VBScript string
// literal: a quote, then characters or doubled quotes, then a quote.
QStringList addPictureArguments(const QString &script)
{
    // Capture group 1 holds the argument of a call. The multi-line option lets the anchors ^ and $
    // match at each line of the script, not just at the ends of the whole text.
    static const QRegularExpression call(QString::fromLatin1(addPicturePattern),
                                         QRegularExpression::MultilineOption);
    // A call that the pattern does not match is left out of the list without a sign, so a caller
    // has to check the count as well as the arguments.
    QStringList found;
    auto it = call.globalMatch(script);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// A script as the runner writes it: UTF-16 little-endian after its
// byte-order mark.
QByteArray utf16Script(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

} // namespace

// QTest::addColumn and QFETCH carry the outcome through a QVariant, which needs the type
// registered. The macro has to stand at global scope.
Q_DECLARE_METATYPE(UvoScriptOutcome)

class TestOfficeScripts : public QObject
{
    Q_OBJECT

    QTemporaryDir temp;
    // Kept apart from temp, which becomes TMPDIR, so the host programs and the files they record
    // never mix with what the runner writes there.
    QTemporaryDir hosts;

    // A stand-in script host: a shell program with the given body.
    QString writeHost(const QString &name, const QByteArray &body)
    {
        const QString path = hosts.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("#!/bin/sh\n" + body);
        // Closed before anyone runs it: this flushes the text, and a system may refuse to execute
        // a file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // A file that is missing reads as empty, so a host that never ran shows up as a failed
        // comparison in the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(temp.isValid());
        QVERIFY(hosts.isValid());
        // Qt takes its temp folder from TMPDIR on Unix. The later tests rely on this when they
        // expect script files and $TEMP under temp.path().
        qputenv("TMPDIR", temp.path().toLocal8Bit());
    }

    void cleanup() { UvoScriptRunner::setHostPrograms(QString(), QString()); }

    void vbScriptTexts()
    {
        QCOMPARE(connectionHandOffScript(), QString::fromLatin1(handOffFragment));
        // Both reports must end in the very same hand-off fragment, so a change to that fragment
        // changes three of the texts compared here.
        QCOMPARE(reportWordText(), QString::fromLatin1(wordReport) + QString::fromLatin1(handOffFragment));
        QCOMPARE(reportPowerPointText(),
                 QString::fromLatin1(powerPointReport) + QString::fromLatin1(handOffFragment));
        // The folder is a fixed one, so the whole text can be compared whatever temp folder the
        // machine has.
        QCOMPARE(insertIntoWordText(QStringLiteral("/t/")), QString::fromLatin1(wordInsert));
        QCOMPARE(insertIntoPowerPointText(), QString::fromLatin1(powerPointInsert));
        QCOMPARE(extractWordGraphsText(), QString::fromLatin1(wordExtract));
    }

    void appleScriptTexts()
    {
        QCOMPARE(pasteIntoPagesText(), QString::fromLatin1(pagesPaste));
        // The Keynote text is derived from the Pages one, so the two paste scripts may differ in
        // the application's name and in nothing else. An edit to one has to be made in both.
        QString keynote = QString::fromLatin1(pagesPaste);
        keynote.replace(QLatin1String("Pages"), QLatin1String("Keynote"));
        QCOMPARE(pasteIntoKeynoteText(), keynote);

        // The reports begin with the save of the front document and then
        // write its path to the hand-off file.
        const QString pages = reportPagesText(QStringLiteral("/t/uvog2011.dat"));
        // Spaces and the tab count here, because the start is compared character by character.
        QVERIFY(pages.startsWith(QLatin1String("try\ntell application \"Pages\"\n"
                                               "    set doc to first document\n\t  save doc\n"
                                               "    set filename to file of doc\nend tell\nend try\n")));
        QVERIFY(pages.contains(QLatin1String("POSIX file \"/t/uvog2011.dat\"")));
        QVERIFY(pages.contains(QLatin1String("set handOff to POSIX path of filename")));
        QVERIFY(pages.endsWith(QLatin1Char('\n')));
        const QString keynoteReport = reportKeynoteText(QStringLiteral("/t/uvog2011.dat"));
        // Keynote's object is a slideshow, not a document, so swapping the application's name
        // would not give this text.
        QVERIFY(keynoteReport.startsWith(QLatin1String("try\ntell application \"Keynote\"\n"
                                                       "    set doc to first slideshow\n")));
    }

    void pathsAreEscapedForTheScriptLanguage()
    {
        // VBScript doubles a quote inside a string: a"b becomes "a""b".
        QCOMPARE(vbString(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
        // AppleScript puts a backslash before both quotes and backslashes: a\b"c becomes
        // "a\\b\"c".
        QCOMPARE(appleString(QStringLiteral("a\\b\"c")), QStringLiteral("\"a\\\\b\\\"c\""));

        // A temp folder holding a quote still makes one string per call.
        const QString script = insertIntoWordText(QStringLiteral("/tmp/x\") + Evil(\"/"));
        const QStringList args = addPictureArguments(script);
        // The count comes first, since the loop below would pass on an empty list. Each argument
        // keeps the folder as given, with its quotes doubled, and then adds a backslash and the
        // picture's name.
        QCOMPARE(args.size(), 3);
        for (const QString &arg : args)
            QCOMPARE(arg, QStringLiteral("\"/tmp/x\"\") + Evil(\"\"/\\UvoGTemp.png\""));
        const QString apple = reportPagesText(QStringLiteral("/tmp/a\"b\\c/uvog2011.dat"));
        QVERIFY(apple.contains(QLatin1String("POSIX file \"/tmp/a\\\"b\\\\c/uvog2011.dat\"")));
    }

    void missingHostAnswersAtOnce()
    {
        UvoScriptRunner::setHostPrograms(hosts.filePath(QStringLiteral("absent")),
                                         hosts.filePath(QStringLiteral("absent")));
        UvoScriptRunner runner;
        QCOMPARE(runner.runVbScript(reportWordText()), UvoScriptOutcome::Unavailable);
        QCOMPARE(runner.runAppleScript(pasteIntoPagesText()), UvoScriptOutcome::Unavailable);
        // The real osascript path does not exist on this system either.
        UvoScriptRunner::setHostPrograms(hosts.filePath(QStringLiteral("absent")), QString());
        // Guarded so that on a machine that does have osascript the paste script is not really
        // run.
        if (!QFile::exists(QStringLiteral("/usr/bin/osascript")))
            QCOMPARE(runner.runAppleScript(pasteIntoPagesText()), UvoScriptOutcome::Unavailable);
    }

    void vbScriptGoesToAFreshPrivateFile()
    {
        const QString out = hosts.filePath(QStringLiteral("vbout"));
        QVERIFY(QDir().mkpath(out));
        // The host copies the script while it runs, because the runner deletes the file
        // afterwards. It appends to "names", so two runs leave two lines, while the other records
        // are overwritten by each run.
        const QString host = writeHost(QStringLiteral("wscript"),
                                       "cp \"$1\" \"" + out.toLocal8Bit() + "/script\"\n"
                                       "stat -c %a \"$1\" > \"" + out.toLocal8Bit() + "/mode\"\n"
                                       "echo \"$1\" >> \"" + out.toLocal8Bit() + "/names\"\n"
                                       "printf '%s' \"$TEMP\" > \"" + out.toLocal8Bit() + "/temp\"\n");
        UvoScriptRunner::setHostPrograms(host, QString());
        UvoScriptRunner runner;
        QCOMPARE(runner.runVbScript(QStringLiteral("line 1\nline \u00e9")), UvoScriptOutcome::Ran);
        // Line feeds reach the file as CR LF. This has to be checked before the second run, which
        // replaces the copy.
        QCOMPARE(readAll(out + QStringLiteral("/script")), utf16Script(QStringLiteral("line 1\r\nline \u00e9")));
        // Mode 600 lets only the owner read or write the script.
        QCOMPARE(readAll(out + QStringLiteral("/mode")).trimmed(), QByteArray("600"));
        QCOMPARE(QString::fromLocal8Bit(readAll(out + QStringLiteral("/temp"))), temp.path());
        QCOMPARE(runner.runVbScript(QStringLiteral("again")), UvoScriptOutcome::Ran);
        const QList<QByteArray> names = readAll(out + QStringLiteral("/names")).trimmed().split('\n');
        // Checked before at(1) is used, which needs two entries.
        QCOMPARE(names.size(), 2);
        QVERIFY(names.at(0) != names.at(1));
        for (const QByteArray &name : names) {
            QVERIFY(name.startsWith(temp.path().toLocal8Bit()));
            QVERIFY(!QFile::exists(QString::fromLocal8Bit(name))); // removed after the run
        }
    }

    void vbScriptsAreWrittenAsUnicode_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("Cyrillic user") << QStringLiteral("\u0418\u0432\u0430\u043d");
        QTest::newRow("Japanese user") << QStringLiteral("\u7530\u4e2d");
        // U+1D465 is the surrogate pair D835 DC65, so the file must hold the bytes 35 d8 65 dc.
        QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001D465");
    }
    void vbScriptsAreWrittenAsUnicode()
    {
        // A temp folder named after a user whose name is not Latin-1: the
        // insert script still names the picture's path exactly.
        QFETCH(QString, folderName);
        const QString out = hosts.filePath(QStringLiteral("unicodeout"));
        const QString host = writeHost(QStringLiteral("wscript-copy"),
                                       "cp \"$1\" \"" + QFile::encodeName(out) + "\"\n");
        UvoScriptRunner::setHostPrograms(host, QString());
        // The folder is never created. Its path matters only as text inside the script, and the
        // script file itself still goes to TMPDIR.
        const QString script = insertIntoWordText(temp.filePath(folderName));
        // Removes the copy left by the previous data row, so it cannot be taken for this one's.
        QFile::remove(out);
        QCOMPARE(UvoScriptRunner().runVbScript(script), UvoScriptOutcome::Ran);
        const QByteArray written = readAll(out);
        QVERIFY(written.startsWith("\xff\xfe"));
        // replace() changes the string in place, hence the temporary copy of the const script.
        QCOMPARE(written, utf16Script(QString(script).replace(QLatin1Char('\n'), QLatin1String("\r\n"))));
        // Skips the two bytes of the byte-order mark, then counts code units, two bytes each.
        QVERIFY(QString::fromUtf16(reinterpret_cast<const char16_t *>(written.constData() + 2),
                                   (written.size() - 2) / 2)
                    .contains(folderName + QStringLiteral("\\UvoGTemp.png\")")));
    }

    void successIsExitCodeZero_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UvoScriptOutcome>("outcome");
        QTest::newRow("exit 0") << QByteArray("exit 0\n") << UvoScriptOutcome::Ran;
        QTest::newRow("stopped on an error") << QByteArray("exit 1\n") << UvoScriptOutcome::Failed;
        QTest::newRow("exit 255") << QByteArray("exit 255\n") << UvoScriptOutcome::Failed;
        // The shell kills itself, so it ends by a signal and not by an exit. That must count as a
        // failure too.
        QTest::newRow("killed") << QByteArray("kill -9 $$\n") << UvoScriptOutcome::Failed;
    }
    void successIsExitCodeZero()
    {
        QFETCH(QByteArray, body);
        QFETCH(UvoScriptOutcome, outcome);
        const QString host = writeHost(QStringLiteral("exithost"), body);
        UvoScriptRunner::setHostPrograms(host, host);
        UvoScriptRunner runner;
        // The host never looks at the script it is given, so the outcome can only come from how
        // the process ended.
        QCOMPARE(runner.runVbScript(reportWordText()), outcome);
        QCOMPARE(runner.runAppleScript(pasteIntoPagesText()), outcome);
    }

    void tempFolderWithALineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        // A VBScript string literal cannot span lines, and doubling quotes does nothing for a line
        // break, so such a folder cannot be written into a script as a plain literal.
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        QTest::newRow("carriage return") << QStringLiteral("a\rb");
    }
    void tempFolderWithALineBreakIsRefused()
    {
        QFETCH(QString, name);
        const QString folder = temp.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        const QString ran = hosts.filePath(QStringLiteral("ran"));
        // The marker file must be absent at the start of each row, as its absence at the end is
        // the proof that no host ran.
        QFile::remove(ran);
        const QString host = writeHost(QStringLiteral("recordinghost"), "touch \"" + QFile::encodeName(ran) + "\"\n");
        UvoScriptRunner::setHostPrograms(host, host);
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        QVERIFY(!UvoScriptRunner::usableTempFolder());
        UvoScriptRunner runner;
        const UvoScriptOutcome vb = runner.runVbScript(insertIntoWordText(tempDirectory()));
        const UvoScriptOutcome apple = runner.runAppleScript(reportPagesText(tempDirectory() + QStringLiteral("uvog2011.dat")));
        // Put back before the outcomes are compared, because a failing QCOMPARE returns at once
        // and would leave the odd folder set for later tests.
        qputenv("TMPDIR", before);
        QCOMPARE(vb, UvoScriptOutcome::UnusableTempFolder);
        QCOMPARE(apple, UvoScriptOutcome::UnusableTempFolder);
        // Nothing was written into the folder and no host ran.
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(!QFile::exists(ran));
        // With TMPDIR restored the answer changes back, so it must be worked out at each call and
        // not remembered.
        QVERIFY(UvoScriptRunner::usableTempFolder());
    }

    void appleScriptGoesToStandardInput()
    {
        const QString out = hosts.filePath(QStringLiteral("appleout"));
        // One file records the arguments, the other standard input. cat ends only when its input
        // is closed, so the runner has to close the channel after writing or the run would not
        // finish.
        const QString host =
            writeHost(QStringLiteral("osascript"), "echo \"$@\" > \"" + out.toLocal8Bit() + ".args\"\ncat > \""
                                                       + out.toLocal8Bit() + "\"\n");
        UvoScriptRunner::setHostPrograms(QString(), host);
        UvoScriptRunner runner;
        QCOMPARE(runner.runAppleScript(QStringLiteral("say \"\u00e9\"\n")), UvoScriptOutcome::Ran);
        QCOMPARE(readAll(out), QStringLiteral("say \"\u00e9\"\n").toUtf8());
        // No file name is passed, so the script can only have come through standard input.
        QCOMPARE(readAll(out + QStringLiteral(".args")).trimmed(), QByteArray("-l AppleScript"));
    }

    void aHangingScriptTimesOutWhileEventsRun()
    {
        // exec replaces the shell with sleep, so stopping the host process stops the sleep itself
        // and leaves no child behind.
        const QString host = writeHost(QStringLiteral("slowhost"), "exec sleep 30\n");
        UvoScriptRunner::setHostPrograms(host, host);
        UvoScriptRunner runner;
        // A timer of the window keeps firing while the script runs.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks]() { ++ticks; });
        // The timer fires only if the runner handles events while it waits; a plain blocking wait
        // would leave ticks at 0.
        tick.start(10);
        QCOMPARE(runner.runAppleScript(pasteIntoPagesText(), 300), UvoScriptOutcome::TimedOut);
        // One tick is enough, so a slow machine does not fail the test.
        QVERIFY(ticks > 0);
        QCOMPARE(runner.runVbScript(QStringLiteral("x"), 100), UvoScriptOutcome::TimedOut);
    }
};

// The moc file below is included because the Q_OBJECT class is defined in this source file and not
// in a header.
UVO_TEST_MAIN(TestOfficeScripts)
#include "tst_officescripts.moc"
