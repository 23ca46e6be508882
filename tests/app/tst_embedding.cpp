// Object embedding (the test plays the embedding host, in process and with
// the program itself) and the office connections with an office double
// behind the script runner.
#include "app/embedding.h"
#include "app/officescripts.h"
#include "app/scriptrunner.h"
#include "common/uvotest.h"
#include "document/uvofilmstrip.h"
#include "foundation/folders.h"
#include "common/recordversions.h"
#include "linksfixture.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "scriptedprompts.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QToolBar>

#include <unistd.h>

namespace {

// Prompts are recorded as title, colon and text and compared word for word, so this must match the
// program's message down to the double space.
const QString unableToConnect = QStringLiteral(
    "Unable to Connect: Unable to connect.  Please ensure that the application you wish to connect to is running "
    "and the desired file is open.");

} // namespace

// Plays Word, PowerPoint, Pages and Keynote: reports write the hand-off
// file, the extraction writes converted graphs and its marker files, an
// insert records the picture it was given.
class OfficeDouble : public UvoScriptRunner
{
public:
    // Installing itself sends the program's scripts here instead of to a real script host. The
    // destructor takes it out again, so no later test calls a destroyed object.
    OfficeDouble() { install(this); }
    ~OfficeDouble() override { install(nullptr); }

    bool reachable = true;
    // Raw bytes as a report leaves them: the document's path in UTF-8 and a line end. A line end
    // alone stands for an office program without a document.
    QByteArray handOff;             // what a report writes into the hand-off file
    QString activeDocument;         // Word's document for the extraction
    QStringList convertedSources;   // documents that become the converted graphs
    // When false the finished marker is left out, and the program's wait runs to its limit.
    bool finishExtraction = true;
    QStringList vbScripts;
    QStringList appleScripts;
    QString insertedPicture;
    // Called for VBScript only, after the hand-off is written and before the script returns, so a
    // test can act in the middle of a report.
    std::function<void()> whileRunning; // what happens while a script runs

    // Nothing of the script is executed. The file names found in its text decide which effects are
    // played, and the text is kept for the tests to compare.
    UvoScriptOutcome runVbScript(const QString &script, int) override
    {
        vbScripts << script;
        if (!reachable)
            return UvoScriptOutcome::Unavailable;
        if (script.contains(QLatin1String("uvog2011.dat")))
            writeHandOff();
        if (whileRunning)
            whileRunning();
        if (script.contains(QLatin1String("uvogExtractFinished.ini")))
            extract();
        // The greedy match runs to the last quote and bracket on the line, so quotes inside the
        // path stay part of it.
        static const QRegularExpression picture(QStringLiteral("AddPicture\\(\"(.*)\"\\)"));
        const QRegularExpressionMatch m = picture.match(script);
        // VBScript doubles a quote inside a string, so the pairs are turned back into single
        // quotes to get the real path.
        if (m.hasMatch())
            insertedPicture = m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
        return UvoScriptOutcome::Ran;
    }
    // Plays the report only. A paste script changes nothing here and is merely recorded.
    UvoScriptOutcome runAppleScript(const QString &script, int) override
    {
        appleScripts << script;
        if (!reachable)
            return UvoScriptOutcome::Unavailable;
        if (script.contains(QLatin1String("uvog2011.dat")))
            writeHandOff();
        return UvoScriptOutcome::Ran;
    }

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    void writeHandOff() { write(tempDirectory() + QStringLiteral("uvog2011.dat"), handOff); }
    // The marker goes last, because the program takes its presence to mean that the graphs are
    // complete. Each source is copied to the document's path plus a four-digit counter: for
    // Old.docx and i = 1 that is Old.docxuvog0001.temp.
    void extract()
    {
        write(tempDirectory() + QStringLiteral("uvogExtract.ini"), activeDocument.toUtf8());
        for (int i = 0; i < convertedSources.size(); ++i)
            QFile::copy(convertedSources.at(i),
                        activeDocument + QStringLiteral("uvog%1.temp").arg(i, 4, 10, QLatin1Char('0')));
        if (finishExtraction)
            write(tempDirectory() + QStringLiteral("uvogExtractFinished.ini"), "Finished");
    }
};

// The fixture supplies the windows, folders and file helpers used below. QObject has to stay the
// first base class, as moc requires. The tests act as the host: they start a window with a command
// and an object name, then look at the exit code, the status file and the picture.
class TestEmbedding : public QObject, public LinksFixture
{
    Q_OBJECT

    QList<int> exits;

    static QString programPath()
    {
        // The program is found relative to the test's own folder, so the layout of the build tree
        // matters; initTestCase stops early if it is not there.
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../app/Mirell"));
    }

    QProcessEnvironment childEnvironment() const
    {
        // The child shares this test's temp folder, where both look for the working copy, but gets
        // its own settings folder. The offscreen platform lets it run without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("childconfig")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("TMPDIR"), tempFolder());
        return env;
    }

    static bool isWhite(const QImage &image)
    {
        // Only the top left pixel is looked at. Alpha has to be 255 too, since a transparent
        // background could otherwise carry white colour values.
        const QColor corner = image.pixelColor(0, 0);
        return corner.alpha() == 255 && corner.red() == 255 && corner.green() == 255 && corner.blue() == 255;
    }

    // An office document and, when pages are given, its related document.
    QString officeDocument(const QString &name)
    {
        // Only the office file itself is written, with placeholder text. A name with a folder in
        // it needs that folder to exist already.
        const QString path = file(name);
        writeBytes(path, "office document");
        return path;
    }

    static int pageCount(const QString &document)
    {
        // Opens the document in a window of its own, so the count comes from the file on disk and
        // not from the window under test.
        auto w = window({document});
        return w->collection->count();
    }

private slots:
    void initTestCase()
    {
        setUp();
        // Records the exit code where the program would otherwise end the process, so a test can
        // go on and inspect the files left behind.
        UvoMainWindow::processExitHook = [this](int code) { exits << code; };
        QVERIFY(QFile::exists(programPath()));
    }

    void init()
    {
        // The status, hand-off and picture files have fixed names in the temp folder. It is
        // emptied and made anew before every test, or a file from one test would be taken for the
        // result of the next.
        clearSettings();
        exits.clear();
        QDir(tempFolder()).removeRecursively();
        QDir().mkpath(tempFolder());
    }

    // ---- embedding ----

    void newObjectThenCopyGraphicAndReturn()
    {
        ScriptedPrompts prompts;
        auto w = window({QStringLiteral("OLENEW"), QStringLiteral("obj2")});
        // No exit code yet means the window stays open for editing; an update, in contrast, has
        // one as soon as the window is made.
        QVERIFY(!w->exitCode());
        QCOMPARE(w->oleMode, 1);
        // The working copy exists from the start, before anything is drawn or saved by hand.
        QVERIFY(QFileInfo(temp(QStringLiteral("obj2.temp"))).isFile());
        QVERIFY(w->saveOnEdit);
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Inserted Object"));
        addFunction(w->currentPage(), QStringLiteral("y=3x"));
        paint(w.get());
        // Copy Graphic and Return saves the working copy, writes the picture and the status, and
        // exits with 0.
        w->greenTickAct->trigger();
        QCOMPARE(exits, QList<int>{0});
        QCOMPARE(bytesOf(temp(QStringLiteral("uvogolestatus.txt"))), QByteArray("UP"));
        const QImage bitmap(temp(QStringLiteral("obj2.bmp")));
        QVERIFY(!bitmap.isNull());
        QVERIFY(isWhite(bitmap));
        // A second window reads the working copy from disk, which proves that the function was
        // saved and not just drawn.
        auto back = window();
        QVERIFY(back->openFile(temp(QStringLiteral("obj2.temp"))));
        QCOMPARE(back->collection->count(), 1);
        QCOMPARE(back->currentPage()->functions.size(), 1);
        QVERIFY(prompts.asked.isEmpty());
    }

    void returnWithoutUpdate()
    {
        // The command is accepted in lower case as well. Mode 2 stands for editing, where a new
        // object gave 1.
        auto w = window({QStringLiteral("oleedit"), QStringLiteral("obj3")});
        QCOMPARE(w->oleMode, 2);
        // Leaving without an update is no failure: the exit code is still 0, and only the status
        // NO and the absent picture tell the host.
        w->redCrossAct->trigger();
        QCOMPARE(exits, QList<int>{0});
        QCOMPARE(bytesOf(temp(QStringLiteral("uvogolestatus.txt"))), QByteArray("NO"));
        QVERIFY(!QFile::exists(temp(QStringLiteral("obj3.bmp"))));
    }

    void closingTheEmbeddedWindowReturnsTheGraph()
    {
        auto w = window({QStringLiteral("OLEEDIT"), QStringLiteral("obj4")});
        w->show();
        w->close();
        // Closing the window counts as returning the graph, not as cancelling. An embedded window
        // also leaves the stored geometry of the normal main window alone.
        QCOMPARE(exits, QList<int>{0});
        QCOMPARE(bytesOf(temp(QStringLiteral("uvogolestatus.txt"))), QByteArray("UP"));
        QVERIFY(!QSettings().contains(QStringLiteral("mainWindowGeometry")));
    }

    void returnPictureThatCannotBeWrittenSaysNo()
    {
        auto w = window({QStringLiteral("OLEEDIT"), QStringLiteral("obj5")});
        paint(w.get());
        // A link planted at the picture's name is never written through.
        const QString victim = file(QStringLiteral("victim.txt"));
        QVERIFY(writeBytes(victim, "keep"));
        QVERIFY(QFile::link(victim, temp(QStringLiteral("obj5.bmp"))));
        w->greenTick();
        // The failed picture changes both answers: the exit code is 1 instead of 0, and the status
        // is NO although the green tick was used.
        QCOMPARE(exits, QList<int>{1});
        QCOMPARE(bytesOf(temp(QStringLiteral("uvogolestatus.txt"))), QByteArray("NO"));
        QCOMPARE(bytesOf(victim), QByteArray("keep"));
    }

    void statusFileIsNeverWrittenThroughALink()
    {
        auto w = window({QStringLiteral("OLEEDIT"), QStringLiteral("obj6")});
        const QString victim = file(QStringLiteral("victim2.txt"));
        QVERIFY(writeBytes(victim, "keep"));
        QVERIFY(QFile::link(victim, temp(QStringLiteral("uvogolestatus.txt"))));
        QVERIFY(!w->writeOleStatus(true));
        // A return without update normally exits with 0. Here the status cannot be written, so the
        // exit code is the one sign of failure left to the host.
        w->redCross();
        QCOMPARE(exits, QList<int>{1});
        QCOMPARE(bytesOf(victim), QByteArray("keep"));
    }

    void workingCopyLinkIsNotFollowed()
    {
        auto w = window({QStringLiteral("OLEEDIT"), QStringLiteral("obj7")});
        const QString working = temp(QStringLiteral("obj7.temp"));
        const QString victim = file(QStringLiteral("victim4.txt"));
        QVERIFY(writeBytes(victim, "keep"));
        // The window made this file when it started. It has to go first, because QFile::link does
        // not replace an existing file.
        QVERIFY(QFile::remove(working));
        QVERIFY(QFile::link(victim, working));
        addFunction(w->currentPage(), QStringLiteral("y=x"));
        QVERIFY(!w->fileSave());
        // The green tick depends on the save: with the working copy unsaved it reports NO and 1,
        // even though nothing blocks the picture itself.
        w->greenTick();
        QCOMPARE(exits, QList<int>{1});
        QCOMPARE(bytesOf(temp(QStringLiteral("uvogolestatus.txt"))), QByteArray("NO"));
        QCOMPARE(bytesOf(victim), QByteArray("keep"));
    }

    void workingCopyOfAnotherUserIsNotOpened_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("edit") << QStringLiteral("OLEEDIT");
        QTest::newRow("update") << QStringLiteral("OLEUPDATE");
    }
    void workingCopyOfAnotherUserIsNotOpened()
    {
        // A regular working copy that another user left in a shared temp
        // folder, as the hand-off file is checked.
        if (::geteuid() != 0)
            QSKIP("Giving a file to another user needs the administrator");
        QFETCH(QString, command);
        ScriptedPrompts prompts;
        const QString working = temp(QStringLiteral("foreign.temp"));
        QVERIFY(writeDocument(working, {QStringLiteral("y=sin(x)+7")}));
        // chown takes plain numbers, so no account with this id has to exist. The next check makes
        // sure the change took effect, or the test would prove nothing.
        QCOMPARE(::chown(QFile::encodeName(working).constData(), 54321, 54321), 0);
        QCOMPARE(QFileInfo(working).ownerId(), 54321u);
        auto w = window({command, QStringLiteral("foreign")});
        // An update has nothing to draw without the working copy, so it fails, makes no picture
        // and leaves the foreign file with its owner.
        if (command == QLatin1String("OLEUPDATE")) {
            QCOMPARE(exits, QList<int>{1});
            QVERIFY(!QFile::exists(temp(QStringLiteral("foreign.bmp"))));
            QCOMPARE(QFileInfo(working).ownerId(), 54321u);
            return;
        }
        // One empty page instead of the sine function shows that the foreign content was not read.
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(w->currentPage()->functions.isEmpty());
        // The object starts afresh in a working copy of this user's own.
        const QFileInfo now(working);
        QVERIFY(now.isFile());
        QCOMPARE(now.ownerId(), uint(::getuid()));
    }

    // A working copy with an integral of an unknown version: editing says
    // what could not be read; an update without a window asks nothing and
    // gives the picture of what was read.
    void workingCopyReadInPart_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("edit") << QStringLiteral("OLEEDIT");
        QTest::newRow("update") << QStringLiteral("OLEUPDATE");
    }
    void workingCopyReadInPart()
    {
        QFETCH(QString, command);
        ScriptedPrompts prompts;
        const QString working = temp(QStringLiteral("part.temp"));
        {
            // The block closes this window before the file's bytes are changed and read again.
            auto source = window();
            addFunction(source->currentPage(), QStringLiteral("y=x"));
            source->currentPage()->integrals->append(new UvoIntegralFunction);
            QVERIFY(source->saveDocument(working));
        }
        QByteArray bytes = bytesOf(working);
        // The helper returns the number of records it changed. Exactly one is expected, or the
        // file would still read in full.
        QCOMPARE(setRecordVersion(bytes, QStringLiteral("UvoIntegralFunction"), 9), 1);
        QVERIFY(writeBytes(working, bytes));
        // Drops whatever was asked while the file was being prepared, so the checks see the
        // prompts of the opening alone.
        prompts.asked.clear();
        auto w = window({command, QStringLiteral("part")});
        if (command == QLatin1String("OLEUPDATE")) {
            QVERIFY(prompts.asked.isEmpty());
            // A partial read counts as success for an update, unlike a file that cannot be read at
            // all.
            QCOMPARE(*w->exitCode(), 0);
            QVERIFY(QFile::exists(temp(QStringLiteral("part.bmp"))));
            return;
        }
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("Uvo Graph: Part of file %1 could not be read: "
                                                           "an integral on page 1.")
                                                .arg(working)});
        // The function on the same page survives; only the integral is lost.
        QCOMPARE(w->currentPage()->functions.size(), 1);
    }

    void updateOnlyWithAnUnreadableWorkingCopy_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("garbage") << false;
        QTest::newRow("truncated document") << true;
    }
    void updateOnlyWithAnUnreadableWorkingCopy()
    {
        QFETCH(bool, truncated);
        ScriptedPrompts prompts;
        const QString working = temp(QStringLiteral("bad.temp"));
        // The cut document starts out right and breaks off halfway, while the other row is wrong
        // from its first byte. Both must end the same way.
        if (truncated) {
            QVERIFY(writeDocument(working, {QStringLiteral("y=x")}));
            const QByteArray whole = bytesOf(working);
            QVERIFY(writeBytes(working, whole.left(whole.size() / 2)));
        } else {
            QVERIFY(writeBytes(working, QByteArray(40, '\x7f')));
        }
        auto w = window({QStringLiteral("OLEUPDATE"), QStringLiteral("bad")});
        // The exit code is optional, so its presence is checked before its value is used. It is
        // set while the window is being made, with no tick or close needed.
        QVERIFY(w->exitCode());
        QVERIFY(*w->exitCode() != 0);
        QVERIFY(!QFile::exists(temp(QStringLiteral("bad.bmp"))));
        // Nothing is asked of a user who sees no window.
        QVERIFY(prompts.asked.isEmpty());
    }

    void programUpdatesAnObjectWithoutAWindow()
    {
        // The working copy has to be in place before the child starts, since an update draws what
        // it finds there.
        QVERIFY(writeDocument(temp(QStringLiteral("obj1.temp")), {QStringLiteral("y=x")}));
        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(programPath(), {QStringLiteral("OLEUPDATE"), QStringLiteral("obj1")});
        // The limit of 20 seconds keeps a hanging child from blocking the whole run. The exit
        // status is checked apart from the code, so that a crash is not mistaken for an answer.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QImage bitmap(temp(QStringLiteral("obj1.bmp")));
        QVERIFY(!bitmap.isNull());
        QVERIFY(isWhite(bitmap));
        // An update writes no status.
        QVERIFY(!QFile::exists(temp(QStringLiteral("uvogolestatus.txt"))));

    }

    // ---- connections ----

    void wordReportOpensTheRelatedDocument()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        const QString report = officeDocument(QStringLiteral("Report.docx"));
        office.handOff = report.toUtf8() + "\r\n";
        auto w = window();
        w->connectWordAct->trigger();
        // One report script and nothing else runs; the document's path comes back through the
        // hand-off file, not through the script's result.
        QCOMPARE(office.vbScripts, QStringList{UvoOfficeScripts::reportWordText()});
        QCOMPARE(w->connectedProduct, quint8(1));
        // The related document's name is the whole office name plus the ending, here
        // Report.docx.uvog, so office files that differ only in their ending keep separate graphs.
        QCOMPARE(w->currentFile(), report + QStringLiteral(".uvog"));
        QVERIFY(QFile::exists(report + QStringLiteral(".uvog")));
        QVERIFY(w->saveOnEdit);
        QCOMPARE(w->associatedFile, report);
        // The hand-off is used once and deleted; left behind, it would be read again when the
        // window regains focus.
        QVERIFY(!QFile::exists(temp(QStringLiteral("uvog2011.dat"))));
        QCOMPARE(w->connectAct->text(), QStringLiteral("Connect with Word Document"));
        // The last connection becomes the default, which is also what the general connect command
        // now offers and is labelled with.
        QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), 1);
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(!w->graphsToolBar->isHidden());

        // The related document remembers its connection.
        auto again = window({report + QStringLiteral(".uvog")});
        // The connection comes back from the document itself: opening it again needs no report
        // from Word.
        QCOMPARE(again->connectedProduct, quint8(1));
        QVERIFY(again->saveOnEdit);

        // Copy Graphic and Return: the picture, then the insert script.
        paint(w.get());
        w->greenTick();
        QVERIFY(QImage(temp(QStringLiteral("uvogtemp.png"))).size().isValid());
        QCOMPARE(office.vbScripts.last(), UvoOfficeScripts::insertIntoWordText(tempDirectory()));
        // The script joins folder and name with a backslash after the folder's slash. The pair is
        // reduced to one slash, or the backslash would count as part of the file name; case is
        // ignored.
        QCOMPARE(QFileInfo(office.insertedPicture.replace(QLatin1String("/\\"), QLatin1String("/")))
                     .fileName()
                     .toLower(),
                 QStringLiteral("uvogtemp.png"));
    }

    void focusReturnDuringAReportLeavesTheHandOff()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        const QString report = officeDocument(QStringLiteral("During.docx"));
        office.handOff = report.toUtf8() + "\r\n";
        qint64 now = 0;
        // The clock is shared by all windows and refers to a local variable, so it has to be
        // replaced before this test returns.
        UvoMainWindow::focusClock = [&now] { return now; };
        auto w = window();
        // The focus leaves and comes back five seconds later while the script still runs and the
        // hand-off is already written. That is long enough for a focus return to read the file,
        // which would take it away from the report waiting for it.
        office.whileRunning = [&]() {
            w->focusChanged(w.get(), nullptr);
            now += 5000;
            w->focusChanged(nullptr, w.get());
        };
        w->connectToWord();
        UvoMainWindow::focusClock = [] { return qint64(0); };
        // The report still found its hand-off and made the connection.
        QCOMPARE(w->connectedProduct, quint8(1));
        QCOMPARE(w->currentFile(), report + QStringLiteral(".uvog"));
    }

    void unreachableOfficeSaysSo_data()
    {
        QTest::addColumn<bool>("withDouble");
        QTest::addColumn<QByteArray>("handOff");
        // In the first row the script runs but names no document; in the second no script host can
        // be started. The user gets the same message for both.
        QTest::newRow("empty hand-off line") << true << QByteArray("\r\n");
        QTest::newRow("no office double") << false << QByteArray();
    }
    void unreachableOfficeSaysSo()
    {
        QFETCH(bool, withDouble);
        QFETCH(QByteArray, handOff);
        ScriptedPrompts prompts;
        std::unique_ptr<OfficeDouble> office;
        if (withDouble) {
            office = std::make_unique<OfficeDouble>();
            office->handOff = handOff;
        } else {
            // Without the double the real runner is used, so it is pointed at programs that do not
            // exist, and no installed script host can be started by accident.
            UvoScriptRunner::setHostPrograms(file(QStringLiteral("no-wscript")), file(QStringLiteral("no-osa")));
        }
        auto w = window();
        w->connectToWord();
        w->connectToPages();
        // Set back before the checks, because a failing QCOMPARE leaves the slot at once and later
        // tests would inherit the setting.
        UvoScriptRunner::setHostPrograms(QString(), QString());
        // One message for each attempt, Word over VBScript and Pages over AppleScript.
        QCOMPARE(prompts.asked, (QStringList{unableToConnect, unableToConnect}));
        QCOMPARE(w->connectedProduct, quint8(0));
        QCOMPARE(w->collection->count(), 1);
    }

    void tempFolderWithALineBreakIsRefusedWithAMessage()
    {
        ScriptedPrompts prompts;
        const QString ran = file(QStringLiteral("host-ran"));
        const QString host = file(QStringLiteral("recording-host"));
        QVERIFY(writeBytes(host, "#!/bin/sh\ntouch \"" + QFile::encodeName(ran) + "\"\n"));
        QVERIFY(QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        UvoScriptRunner::setHostPrograms(host, host);
        auto w = window();
        const QString broken = file(QStringLiteral("line\nbreak"));
        QVERIFY(QDir().mkpath(broken));
        // Changed only after the window is made, so just the two connections meet the broken name,
        // and put back before the checks that may leave the slot.
        qputenv("TMPDIR", QFile::encodeName(broken));
        w->connectToWord();
        w->connectToPages();
        qputenv("TMPDIR", QFile::encodeName(tempFolder()));
        UvoScriptRunner::setHostPrograms(QString(), QString());
        QCOMPARE(prompts.asked.size(), 2);
        for (const QString &message : std::as_const(prompts.asked))
            QVERIFY2(message.contains(QLatin1String("line break in its name")), qPrintable(message));
        // The refusal comes before any work: no host was started and nothing was written into the
        // folder.
        QVERIFY(!QFile::exists(ran));
        QVERIFY(QDir(broken).isEmpty());
        QCOMPARE(w->connectedProduct, quint8(0));
    }

    void pagesReportWritesTheHandOffToo()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        const QString deck = officeDocument(QStringLiteral("Talk.key"));
        office.handOff = deck.toUtf8() + "\r\n";
        auto w = window();
        w->connectToKeynote();
        QCOMPARE(office.appleScripts.size(), 1);
        // The script must name the same hand-off file that the program reads afterwards, with its
        // full path.
        QVERIFY(office.appleScripts.first().contains(QLatin1String("POSIX file \"") + tempDirectory()
                                                     + QLatin1String("uvog2011.dat\"")));
        QCOMPARE(w->connectedProduct, quint8(4));
        QCOMPARE(w->currentFile(), deck + QStringLiteral(".uvog"));
        // Pages and Keynote get the picture on the clipboard, then a paste.
        paint(w.get());
        // Emptied first, so an image found afterwards can only come from the green tick.
        QGuiApplication::clipboard()->clear();
        w->greenTick();
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QCOMPARE(office.appleScripts.last(), UvoOfficeScripts::pasteIntoKeynoteText());
    }

    void cancelledSavePromptStopsTheConnection()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        office.handOff = officeDocument(QStringLiteral("Other.docx")).toUtf8() + "\r\n";
        auto w = window();
        addFunction(w->currentPage(), QStringLiteral("y=x+5"));
        // Answers are queued before the call that asks, since the prompt is answered while that
        // call runs.
        prompts.buttonAnswers << QMessageBox::Cancel;
        w->connectToWord();
        // The question about unsaved changes comes before the script, so cancelling leaves Word
        // alone and the graph as it was, still marked as modified.
        QVERIFY(office.vbScripts.isEmpty());
        QCOMPARE(w->currentPage()->functions.size(), 1);
        QVERIFY(w->collection->isModified());
        // Cancelled in the related document's own close: the same.
        prompts.buttonAnswers << QMessageBox::Cancel;
        QVERIFY(!w->openRelatedFile(office.handOff));
        QCOMPARE(w->currentPage()->functions.size(), 1);

        // Connect to External Program asks once for the command it repeats.
        prompts.asked.clear();
        // Answering No discards the changes and lets the command go on to the file dialog.
        prompts.buttonAnswers << QMessageBox::No;
        w->connectAct->trigger(); // the default: Connect with file..., cancelled
        // The general command passes on to the specific one. If both asked about the changes, the
        // count would be 2.
        QCOMPARE(prompts.asked.filter(QStringLiteral("modified")).size(), 1);
        QVERIFY(prompts.asked.contains(QStringLiteral("Connect To File")));
    }

    void insertWaitsForAGoodPicture()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        auto w = window();
        paint(w.get());
        // The connection is set directly, without a report, so the list of scripts is still empty
        // when the green tick runs.
        w->connectedProduct = 1;
        const QString victim = file(QStringLiteral("victim3.png"));
        QVERIFY(writeBytes(victim, "old picture"));
        QVERIFY(QFile::link(victim, temp(QStringLiteral("uvogtemp.png"))));
        w->greenTick();
        // The insert script must not run after a failed picture, or it would put the old picture
        // into the document.
        QVERIFY(office.vbScripts.isEmpty());
        QCOMPARE(bytesOf(victim), QByteArray("old picture"));
        QCOMPARE(prompts.asked.size(), 1);
    }

    void convertedGraphsAreMerged()
    {
        ScriptedPrompts prompts;
        const QString d = officeDocument(QStringLiteral("Conv.docx"));
        // One document for each counter from 0000 to 0002, named as an extraction leaves them
        // beside the office file.
        for (int i = 0; i < 3; ++i)
            QVERIFY(writeDocument(d + QStringLiteral("uvog000%1.temp").arg(i), {QStringLiteral("y=%1x").arg(i + 1)}));
        auto w = window();
        QVERIFY(w->openRelatedFile(d));
        // Three pages, one for each file: no empty first page remains in front of the merged ones.
        QCOMPARE(w->collection->count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!QFile::exists(d + QStringLiteral("uvog000%1.temp").arg(i)));
        // The merged pages are saved in the related document, so deleting the three sources loses
        // nothing.
        QCOMPARE(pageCount(d + QStringLiteral(".uvog")), 3);
        QCOMPARE(w->oleMode, 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Conv.docx.uvog"));

        // No first file: nothing merged, even with a second one there.
        const QString e = officeDocument(QStringLiteral("None.docx"));
        // The counter is followed from 0000, so a file 0001 on its own is not picked up and stays
        // where it is.
        QVERIFY(writeDocument(e + QStringLiteral("uvog0001.temp"), {QStringLiteral("y=x")}));
        QVERIFY(w->openRelatedFile(e));
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(w->currentPage()->functions.isEmpty());
        QVERIFY(QFile::exists(e + QStringLiteral("uvog0001.temp")));

        // A "0000" in the folder's name is a counter too.
        QVERIFY(QDir().mkpath(file(QStringLiteral("0000"))));
        // The path now holds 0000 twice, in the folder and in Deep.docxuvog0000.temp. The merge
        // has to find and remove the file without taking the folder's digits for the counter.
        const QString f = officeDocument(QStringLiteral("0000/Deep.docx"));
        QVERIFY(writeDocument(f + QStringLiteral("uvog0000.temp"), {QStringLiteral("y=x")}));
        QString source = f;
        QVERIFY(w->mergeOLEConvertFiles(source));
        QVERIFY(!QFile::exists(f + QStringLiteral("uvog0000.temp")));
    }

    void wordConversionExtractsAndMerges()
    {
        ScriptedPrompts prompts;
        OfficeDouble office;
        office.activeDocument = officeDocument(QStringLiteral("Old.docx"));
        // The report that follows the extraction names the same document, which is how the
        // converted graphs end up in its related file.
        office.handOff = office.activeDocument.toUtf8() + "\r\n";
        for (int i = 0; i < 2; ++i) {
            const QString source = file(QStringLiteral("converted%1.uvog").arg(i));
            QVERIFY(writeDocument(source, {QStringLiteral("y=x+%1").arg(i)}));
            office.convertedSources << source;
        }
        auto w = window();
        w->convertOleAct->trigger();
        // The extraction runs first and the report after it; the converted graphs must be there
        // before the related document is opened.
        QCOMPARE(office.vbScripts.first(), UvoOfficeScripts::extractWordGraphsText());
        QCOMPARE(w->connectedProduct, quint8(1));
        QCOMPARE(w->collection->count(), 2);
        // Both marker files are removed, since a finished marker left behind would end the next
        // wait too early.
        QVERIFY(!QFile::exists(temp(QStringLiteral("uvogExtract.ini"))));
        QVERIFY(!QFile::exists(temp(QStringLiteral("uvogExtractFinished.ini"))));

        // An extraction that never finishes: the wait ends and says so.
        office.vbScripts.clear();
        office.finishExtraction = false;
        // The wait is shortened from a minute to 150 ms for this one call and put back before the
        // checks, because the value is shared by all windows.
        UvoLinks::extractionWaitMs = 150;
        w->extractFromWordOLE();
        UvoLinks::extractionWaitMs = 60000;
        QCOMPARE(prompts.asked, QStringList{unableToConnect});
        QCOMPARE(office.vbScripts.size(), 1); // no report follows
    }

    void focusReturnReadsTheHandOffAfterASecond()
    {
        ScriptedPrompts prompts;
        qint64 now = 5000;
        UvoMainWindow::focusClock = [&now] { return now; };
        auto w = window();
        const QString doc = officeDocument(QStringLiteral("Back.docx"));
        QVERIFY(writeBytes(temp(QStringLiteral("uvog2011.dat")), doc.toUtf8() + "\r\n"));
        w->focusChanged(w.get(), nullptr);
        // The focus was lost at 5000 and returns at 6000. Exactly one second is not enough, so the
        // hand-off stays unread.
        now += 1000;
        w->focusChanged(nullptr, w.get());
        QVERIFY(QFile::exists(temp(QStringLiteral("uvog2011.dat"))));
        QVERIFY(w->currentFile().isEmpty());
        // At 6001 the second has passed. The time still counts from the loss at 5000, as the early
        // return did not start it again.
        now += 1;
        w->focusChanged(nullptr, w.get());
        QVERIFY(!QFile::exists(temp(QStringLiteral("uvog2011.dat"))));
        QCOMPARE(w->currentFile(), doc + QStringLiteral(".uvog"));

        // A hand-off that names no document, or that is a link, is dropped
        // quietly.
        now += 5000;
        w->focusChanged(w.get(), nullptr);
        QVERIFY(writeBytes(temp(QStringLiteral("uvog2011.dat")), "\r\n"));
        now += 2000;
        w->focusChanged(nullptr, w.get());
        const QString linkTarget = file(QStringLiteral("planted.dat"));
        QVERIFY(writeBytes(linkTarget, officeDocument(QStringLiteral("Planted.docx")).toUtf8()));
        // The link can only be made if the name is free, so this also proves that the empty
        // hand-off before it was removed.
        QVERIFY(QFile::link(linkTarget, temp(QStringLiteral("uvog2011.dat"))));
        w->focusChanged(w.get(), nullptr);
        now += 2000;
        w->focusChanged(nullptr, w.get());
        UvoMainWindow::focusClock = [] { return qint64(0); };
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(w->currentFile(), doc + QStringLiteral(".uvog"));
        // The link is gone but its target is kept, and the current file is still Back.docx.uvog:
        // the planted name was not used.
        QVERIFY(!QFileInfo(temp(QStringLiteral("uvog2011.dat"))).isSymLink());
        QVERIFY(QFile::exists(linkTarget));
    }

    void otherConnectionsAndTheFolder()
    {
        ScriptedPrompts prompts;
        auto w = window();
        QList<QUrl> folders;
        // The opener records the folder instead of showing it. It refers to a local list, so it is
        // taken out again before the test ends.
        setFolderOpener([&folders](const QUrl &url) { folders << url; });
        w->openConnectedFolder();
        // Without a connected file there is no folder to open, and the call does nothing.
        QVERIFY(folders.isEmpty());

        const QString target = officeDocument(QStringLiteral("Sheet.ods"));
        prompts.fileAnswers << target;
        w->connectOtherAct->trigger();
        QCOMPARE(w->connectedProduct, quint8(5));
        QCOMPARE(w->currentFile(), target + QStringLiteral(".uvog"));
        QVERIFY(prompts.asked.contains(QStringLiteral("Connect To File")));
        w->openConnectedFolder();
        // The folder is the one that holds the connected office file, which is the fixture's home
        // folder here.
        QCOMPARE(folders, QList<QUrl>{QUrl::fromLocalFile(home.path())});
        setFolderOpener({});

        // This connection needs neither a script nor a file dialog; it changes the product and the
        // stored default.
        w->connectToLibreMath();
        QCOMPARE(w->connectedProduct, quint8(7));
        QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), 7);
        w->connectBreak();
        QCOMPARE(w->connectedProduct, quint8(0));
        QVERIFY(w->graphsToolBar->isHidden());
        // Breaking the connection clears the product and hides the toolbar but keeps the file's
        // name.
        QCOMPARE(w->associatedFile, target);
    }

    void wordTemplateCopy()
    {
        QString parent = QCoreApplication::applicationDirPath();
        // Cuts off the last folder and keeps the slash, so a program in /b/tests/app looks in
        // /b/tests/ for the template.
        parent = parent.left(parent.lastIndexOf(QLatin1Char('/')) + 1);
        const QString source = parent + QStringLiteral("UvoGraph.dotm");
        // A second template beside the first, to show that only the one named UvoGraph.dotm is
        // copied.
        const QString other = parent + QStringLiteral("Other.dotm");
        QVERIFY(writeBytes(source, "template"));
        QVERIFY(writeBytes(other, "other"));
        const QString startup = file(QStringLiteral("startup"));
        QVERIFY(QDir().mkpath(startup));
        QSettings().setValue(QStringLiteral("wordStartupFolder"), startup);
        auto w = window();
        // The results are kept in variables and checked only after both sources are deleted. They
        // lie in the build folder, and a failed check in between would leave them there.
        const bool copied = w->copyWordTemplateFileToUserProfile();
        // Never over an existing file.
        QVERIFY(writeBytes(source, "newer template"));
        const bool again = w->copyWordTemplateFileToUserProfile();
        QFile::remove(source);
        QFile::remove(other);
        QVERIFY(copied);
        QVERIFY(!again);
        QCOMPARE(QDir(startup).entryList(QDir::Files), QStringList{QStringLiteral("UvoGraph.dotm")});
        // The first text is still there, so the refused second copy did not touch the user's file.
        QCOMPARE(bytesOf(startup + QStringLiteral("/UvoGraph.dotm")), QByteArray("template"));
    }
};

UVO_TEST_MAIN(TestEmbedding)
#include "tst_embedding.moc"
