// The real program: Mirell as a child process, and the full window working
// on a document in process (open, edit, save, read back, screenshot).
#include "app/mirell.h"
#include "common/uvotest.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

// Tests the program from outside, as a child process judged by its exit code, running state and
// the files it leaves, and from inside, as a full window in the test's own process. Both work
// under one temporary folder, home, which holds settings, documents and the child's home and temp
// folders. initTestCase writes the two-page document that later tests open. Qt Test runs the slots
// in the order they are declared, and some checks on files rely on that order.
class TestProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    static QString programPath()
    {
        // For a test binary in build/tests/app the two steps up lead to build/app/Mirell.
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../app/Mirell"));
    }
    // A two-page document written by the program at the start of the test,
    // so that it follows the current document format.
    QString fixture() const { return home.filePath(QStringLiteral("fixture/twopages.uvog")); }

    // Starts from the system environment so that the child keeps such things as library paths,
    // then points its settings, home and temp folders into home. The offscreen platform lets it
    // run without a display.
    QProcessEnvironment childEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("TMPDIR"), home.path());
        return env;
    }

    static std::unique_ptr<Mirell> window(const QStringList &args = {})
    {
        // The first argument stands for the program's name, as in argv. Callers expect the
        // document named after it to be open when init() returns, so the arguments go in first.
        auto w = std::make_unique<Mirell>();
        w->setArguments(QStringList{QStringLiteral("Mirell")} + args);
        w->init();
        return w;
    }

    // Appends straight to the page's function list, so it has to flag the change itself:
    // openEditSaveReadBack checks that the collection counts as modified afterwards.
    static void addFunction(UvoGraphWidget *page, const QString &text)
    {
        UvoFunction5 f(&page->plane);
        f.options.equationText = text;
        page->functions.append(f);
        page->SetAllChange(true);
        page->setModified(true);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(app);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Has to come before the first window, so that settings written in this process go to
        // home/inproc and not to the user's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("inproc")));
        {
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("fixture"))));
            ScriptedPrompts prompts;
            auto w = window();
            addFunction(w->currentPage(), QStringLiteral("y=2x+1"));
            w->newGraphic();
            addFunction(w->currentPage(), QStringLiteral("y=sin(x)"));
            // The second page is current after newGraphic. openEditSaveReadBack expects page 0,
            // with y=2x+1, when it opens this document.
            w->collection->setSelection(0);
            QVERIFY(w->saveDocument(fixture()));
        }
        QVERIFY2(QFile::exists(programPath()), qPrintable(programPath()));
    }

    void childProcessOpensADocumentAndStaysUp()
    {
        // A file named "temp" in the temp folder is left alone.
        QFile temp(home.filePath(QStringLiteral("temp")));
        QVERIFY(temp.open(QIODevice::WriteOnly));
        temp.close();
        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(programPath(), {fixture()});
        QVERIFY(child.waitForStarted(5000));
        QVERIFY(!child.waitForFinished(1500));  // still running: it opened the document
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        child.waitForFinished(5000);
        // Nothing in the temp folder was deleted or written.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("temp")});
    }

    void childProcessCommandWords_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Holds while no template lies beside the program's folder or in the start-up folder, so
        // childProcessWordInstallsTheTemplate has to remove both copies.
        QTest::newRow("WORD without a template fails") << QStringList{"WORD"} << 1;
        QTest::newRow("object name leaving the temp folder") << QStringList{"OLEEDIT", "../../etc/x"} << 2;
    }
    void childProcessCommandWords()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QProcess child;
        child.setProcessEnvironment(childEnvironment());
        child.start(programPath(), args);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitCode);
    }

    // "WORD" succeeds when the template ends up in Word's start-up folder:
    // copied from beside the program's folder, or already there.
    void childProcessWordInstallsTheTemplate()
    {
        QString parent = QFileInfo(programPath()).absolutePath();
        // From /b/app this leaves /b/, so the template is written to /b/UvoGraph.dotm.
        parent = parent.left(parent.lastIndexOf(QLatin1Char('/')) + 1);
        const QString source = parent + QStringLiteral("UvoGraph.dotm");
        const QString startup = home.filePath(QStringLiteral("AppData/Roaming/Microsoft/Word/Startup"));
        QVERIFY(QDir().mkpath(startup));
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("template");
        out.close();
        auto run = [this] {
            QProcess child;
            child.setProcessEnvironment(childEnvironment());
            child.start(programPath(), {QStringLiteral("word")});
            // A run that does not end in time gives -1, which matches neither 0 nor 1 below.
            return child.waitForFinished(10000) ? child.exitCode() : -1;
        };
        const int first = run();
        const int again = run();
        // The results are gathered before the first comparison, because a failing QCOMPARE returns
        // at once and would leave the template behind. The third run has just the installed copy
        // to succeed with.
        QFile::remove(source);
        const int afterwards = run();
        QCOMPARE(first, 0);
        QVERIFY(QFileInfo(startup + QStringLiteral("/UvoGraph.dotm")).isFile());
        QCOMPARE(again, 0);
        QCOMPARE(afterwards, 0);
        QFile::remove(startup + QStringLiteral("/UvoGraph.dotm"));
        // With both copies gone the same command fails, so the third run's success did come from
        // the installed file.
        QCOMPARE(run(), 1);
    }

    void openEditSaveReadBack()
    {
        ScriptedPrompts prompts;
        auto w = window({fixture()});
        QCOMPARE(w->collection->count(), 2);
        QCOMPARE(w->collection->selected, 0);
        QCOMPARE(w->currentFile(), fixture());
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - twopages.uvog"));
        // The window is not shown in this test, so isVisible() would be false whatever the
        // toolbar's own state; isHidden() tells whether it was hidden explicitly.
        QVERIFY(!w->graphsToolBar->isHidden());
        QCOMPARE(w->currentPage()->functions.size(), 1);
        QCOMPARE(w->currentPage()->functions.first().options.equationText, QStringLiteral("y=2x+1"));

        addFunction(w->currentPage(), QStringLiteral("y=x^2"));
        QVERIFY(w->collection->isModified());
        const QString saved = home.filePath(QStringLiteral("edited.uvog"));
        // Queued beforehand, as fileSaveAs() asks for the name while it runs.
        prompts.fileAnswers << saved;
        QVERIFY(w->fileSaveAs());
        QVERIFY(!w->collection->isModified());
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - edited.uvog"));

        auto back = window({saved});
        QCOMPARE(back->collection->count(), 2);
        QCOMPARE(back->currentPage()->functions.size(), 2);
        QCOMPARE(back->currentPage()->functions.at(1).options.equationText, QStringLiteral("y=x^2"));
        // The edit went to the first page; the second has to come back as it was.
        back->collection->setSelection(1);
        QCOMPARE(back->currentPage()->functions.first().options.equationText, QStringLiteral("y=sin(x)"));
    }

    void missingDocumentStillGivesAPage()
    {
        ScriptedPrompts prompts;
        const QString missing = home.filePath(QStringLiteral("nowhere.uvog"));
        auto w = window({missing});
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(prompts.asked.first().startsWith(QLatin1String("Unable to Connect")));
        QVERIFY(!QFile::exists(missing));
    }

    void screenshot()
    {
        ScriptedPrompts prompts;
        auto w = window({fixture()});
        // A curve with the slider constants b and m brings up their panel.
        addFunction(w->currentPage(), QStringLiteral("y=bx^2+m"));
        w->resize(1000, 760);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->collection->repaint();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        // QImage::save does not create missing folders. The picture is saved for viewing and
        // compared with nothing.
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR));
        QVERIFY(shot.save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/mainwindow.png")));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after it.
UVO_TEST_MAIN(TestProgram)
#include "tst_program.moc"
