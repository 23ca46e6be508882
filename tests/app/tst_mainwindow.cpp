// The program's main window on the offscreen platform: start-up, toolbar
// and menus, file commands, pages and the film strip.
#include "app/mirell.h"
#include "app/uvoconstantcontroller.h"
#include <QLabel>
#include "function/uvoconstantset.h"
#include "common/uvotest.h"
#include "document/uvofilmstrip.h"
#include "document/uvographiccollection.h"
#include "document/uvographicthumbnails.h"
#include "document/uvographwidget.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "app/uvoconstantwidget.h"
#include "app/uvorecentfiles.h"
#include "common/recordversions.h"
#include "scriptedprompts.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

// Counts the copy command instead of touching the clipboard.
class CountingMirell : public Mirell
{
public:
    // Grows by one for each call of editCopy(), so a test can tell a copy that ran twice from one
    // that ran once.
    int copies = 0;
    void editCopy() override { ++copies; }
};

// Each test builds its own window through start(), drives it by actions, keys and signals, and
// compares the window's public state and the bytes of saved files. Dialogs are met by a
// ScriptedPrompts object: answers are queued before the step that asks, and what was asked is read
// back from its list afterwards. Settings are emptied before every test and data row, but the
// folder for documents is shared by the whole run, so a file written by one test is still there
// for the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir settingsDir;
    // Not emptied between tests or data rows. A test that needs a file to be absent has to remove
    // it or choose a name nobody writes.
    QTemporaryDir files;

    // Leaves out separators and hidden actions and keeps the order, so a comparison covers what
    // the user sees and where it stands. An action that exists but is hidden counts as absent.
    static QStringList actionTexts(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *a : actions) {
            if (!a->isSeparator() && a->isVisible())
                texts << a->text();
        }
        return texts;
    }

    // Returns the window after init() even when init() decided to end the program. Callers that
    // pass arguments check exitCode() before they use the collection, which is null in that case.
    std::unique_ptr<CountingMirell> start(const QStringList &args = {})
    {
        auto w = std::make_unique<CountingMirell>();
        // The program name takes the first place, as on a real command line, so args begin at the
        // second. The arguments have to be set before init(), which acts on them.
        w->setArguments(QStringList{QStringLiteral("Mirell")} + args);
        w->init();
        return w;
    }

    // Only joins the path. Nothing is created, so the name may stand for a file or a folder that
    // does not exist.
    QString file(const QString &name) const { return files.filePath(name); }

    // A file that cannot be opened gives an empty array, the same as an empty file. Two failed
    // reads would therefore compare equal, which is why the tests check that the save succeeded
    // before they take the bytes.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Runs once, before the first test, and has to come before any QSettings object is made.
    void initTestCase()
    {
        // Registers the resources by hand. Qt needs this call when they are linked in from a
        // static library, where nothing else would pull them in.
        Q_INIT_RESOURCE(app);
        // This line and the next belong together: QSettings objects made without arguments follow
        // the default format, and the path is set for the INI format only. Without either one the
        // tests would read, and clear, the settings of the person running them.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    // The test framework calls this before every test and every data row, so a stored recent list,
    // tool bar layout or default connection cannot reach the next one.
    void init()
    {
        QSettings settings;
        settings.clear();
        // Writes the cleared state to the settings file at once instead of leaving it to the event
        // loop.
        settings.sync();
    }

    // Fixes the state of a plain start: one page without functions, the film strip hidden, and the
    // title showing a default name although no file is open.
    void startsWithOneEmptyPage()
    {
        auto w = start();
        // An empty exit code means that the program is to go on running.
        // commandWordsAndObjectNames() covers the starts that set one.
        QVERIFY(!w->exitCode());
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(w->currentPage());
        QCOMPARE(w->currentPage()->functions.size(), 0);
        QVERIFY(w->graphsToolBar->isHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Uvo Graph.uvog"));
        QCOMPARE(w->centralWidget(), w->collection);
        // The comparison includes the order, so an added, moved or renamed tool has to be entered
        // here too. The two commands for adding pages are not in the list with a single page;
        // pagesAndTheFilmStrip() finds them once there are two.
        QCOMPARE(actionTexts(w->toolsToolBar->actions()),
                 (QStringList{"New", "Open...", "Save", "Print", "Copy", "Connect with file...", "Edit Graph",
                              "Select Mode", "Table of Values Mode", "Integral Mode", "Tangent/Secant Mode",
                              "Points Mode", "Zoom Mode", "About Uvo Graph..."}));
        QVERIFY(w->selectModeAct->isChecked());
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Tools", "&Help"}));
        // Cut and Paste exist but are not in the Edit menu.
        QCOMPARE(actionTexts(w->editMenu->actions()), (QStringList{"&Undo", "&Redo", "Copy", "Select &All"}));
        // The automatic check is on until switched off, in the menu too.
        QVERIFY(w->checkUpdatesAct->isChecked());
        // Passes both when the entry was never made and when it is merely hidden, since
        // actionTexts() drops hidden actions.
        QVERIFY(!actionTexts(w->helpMenu->actions()).contains(QStringLiteral("Read &Help File")));
    }

    // Maps the stored number to the wording of the action. 5 and the unknown 12 both end up at the
    // Word text, while 0 gives the neutral one.
    void defaultConnectionNamesTheConnectAction_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("text");
        QTest::newRow("any file keeps Word") << 5 << "Connect with Word Document";
        QTest::newRow("PowerPoint") << 2 << "Connect with Powerpoint Presentation";
        QTest::newRow("out of range") << 12 << "Connect with Word Document";
        QTest::newRow("none") << 0 << "Connect with file...";
    }
    void defaultConnectionNamesTheConnectAction()
    {
        QFETCH(int, setting);
        QFETCH(QString, text);
        // Has to be stored before start(), because the action gets its text while the window is
        // set up. No sync is needed: QSettings objects for the same file within one process share
        // their values.
        QSettings().setValue(QStringLiteral("defaultConnect"), setting);
        auto w = start();
        QCOMPARE(w->connectAct->text(), text);
    }

    // The command words are written in both cases, so matching must ignore case. The names are
    // ones that could not serve as a plain file name: they hold a path separator, are the parent
    // folder, are empty, or are missing altogether. The last two rows differ in that one passes an
    // empty argument and the other passes none.
    void commandWordsAndObjectNames_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("object name with a slash") << QStringList{"OLEEDIT", "../x"} << 2;
        QTest::newRow("object name with a backslash") << QStringList{"olenew", "a\\b"} << 2;
        QTest::newRow("object name ..") << QStringList{"OLEUPDATE", ".."} << 2;
        QTest::newRow("empty object name") << QStringList{"OLEEDIT", ""} << 2;
        QTest::newRow("embedding without a name") << QStringList{"OLEEDIT"} << 2;
    }
    void commandWordsAndObjectNames()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        auto w = start(args);
        // QVERIFY leaves the test on failure, so the next line never dereferences an empty exit
        // code.
        QVERIFY(w->exitCode());
        QCOMPARE(*w->exitCode(), exitCode);
        QVERIFY(!w->collection); // nothing was built, no file touched
    }

    // Sends the real key press instead of triggering the action. The exact count notices a
    // shortcut that reaches nothing as well as one that is handled in two places.
    void copyKeyRunsCopyOnce()
    {
        auto w = start();
        w->show();
        // Shortcuts are only matched in the active window, so the key would be lost if it were
        // sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(w->copies, 1);
    }

    // Saves three pages, then reads them in a second window, so that nothing left in the first
    // one's memory can stand in for data missing from the file.
    void saveWritesTheHeaderAndReopens()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        w->newGraphic();
        // The middle page of three: a selection that fell back to the first page or jumped to the
        // last would show in the reopened document.
        w->collection->setSelection(1);
        const QString path = file(QStringLiteral("three.uvog"));
        // Queued before the save, because a document without a name makes fileSave() ask for one.
        prompts.fileAnswers << path;
        QVERIFY(w->fileSave());
        QCOMPARE(w->currentFile(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - three.uvog"));
        // Covers the first eight bytes. Byte 4 holds the major version, here 5, and byte 7 the
        // connection, here none; other tests patch these same two positions.
        QVERIFY(bytesOf(path).startsWith(QByteArray::fromHex("0000000405080000")));

        auto other = start();
        QVERIFY(other->openFile(path));
        QCOMPARE(other->collection->count(), 3);
        QCOMPARE(other->collection->selected, 1);
        QVERIFY(!other->graphsToolBar->isHidden());
        QCOMPARE(other->currentFile(), path);
        QVERIFY(!other->collection->isModified());
    }

    // Files that cannot be read are refused with a message, through every
    // way of opening, and the document that was open stays as it was.
    void unreadableFilesKeepTheOpenDocument_data()
    {
        // Ten kinds of damage times three ways of opening make 30 rows. Both texts are also
        // compared in the test body, so a changed name has to be changed there as well.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("route");
        for (const char *damage : {"empty file", "cut header", "future version 6", "future version 0xFF",
                                   "random bytes after a good header", "random bytes", "cut body",
                                   "missing file", "collection of version 0", "every page of an older version"}) {
            for (const char *route : {"openFile", "File Open", "recent file"})
                QTest::addRow("%s, %s", damage, route) << QString::fromLatin1(damage) << QString::fromLatin1(route);
        }
    }
    // Sets up a document in which pages, selection, connection, file name and modified mark all
    // differ from those of a new one, tries to open a bad file over it, and then checks each of
    // them. An open that cleared anything before it knew the file was good would fail here.
    void unreadableFilesKeepTheOpenDocument()
    {
        QFETCH(QString, damage);
        QFETCH(QString, route);
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        w->newGraphic();
        w->collection->setSelection(1);
        const QString kept = file(QStringLiteral("kept.uvog"));
        QVERIFY(w->saveDocument(kept));
        // Set after the save, so these values exist only in memory; if the document were reloaded
        // from its file they would be gone.
        w->connectedProduct = 5;
        w->associatedFile = QStringLiteral("/notes.txt");
        // An edit since the save: the document counts as modified.
        w->currentPage()->setModified(true);
        const QString title = w->windowTitle();
        // Holds the page pointers, not their content. Pages rebuilt with equal content would still
        // fail the later comparison.
        const QVector<UvoGraphicBase *> pages = w->collection->pages;

        const QByteArray good = bytesOf(kept);
        // Stays empty for "empty file" and "missing file", which have no branch below; the second
        // is not written at all.
        QByteArray bytes;
        if (damage == QLatin1String("cut header"))
            bytes = good.left(6);
        else if (damage.startsWith(QLatin1String("future version"))) {
            bytes = good;
            // The saved file has 5 here, so 6 is the nearest later version and 0xFF the largest
            // value the byte can hold.
            bytes[4] = char(damage.endsWith(QLatin1String("0xFF")) ? 0xFF : 6);  // the major version
        } else if (damage == QLatin1String("random bytes after a good header")) {
            bytes = good.left(12);  // product, version, connection and an empty file name
            // The fixed seed gives the same bytes on every run, so a failure can be repeated.
            QRandomGenerator random(7);
            for (int i = 0; i < 600; ++i)
                bytes.append(char(random.bounded(256)));
        } else if (damage == QLatin1String("random bytes")) {
            QRandomGenerator random(8);
            for (int i = 0; i < 600; ++i)
                bytes.append(char(random.bounded(256)));
        } else if (damage == QLatin1String("cut body")) {
            bytes = good.left(good.size() / 2);
        } else if (damage == QLatin1String("collection of version 0")) {
            bytes = good;
            // setRecordVersion() returns how many records it changed. Checking for exactly one
            // proves that the tag was found, as otherwise the file would still be good and the row
            // would test nothing.
            QCOMPARE(setRecordVersion(bytes, QStringLiteral("UvoGraphCollection"), 0), 1);
        } else if (damage == QLatin1String("every page of an older version")) {
            bytes = good;
            // All three pages get version 4, so no readable page remains and the file is refused.
            // With only one such page it opens, as partlyReadFilesSayWhichPart() shows.
            QCOMPARE(setRecordVersion(bytes, QStringLiteral("UvoGraphWidget"), 4), 3);
        }
        const QString path = file(QStringLiteral("unreadable.uvog"));
        // The name is shared by all rows, so the file of the row before has to go first, or
        // "missing file" would find it.
        QFile::remove(path);
        if (damage != QLatin1String("missing file")) {
            // Declared inside the block so that the file is closed, and its bytes are written out,
            // before the window reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Forgets what was asked during the set-up, so that the count below covers this one
        // attempt.
        prompts.asked.clear();
        if (route == QLatin1String("recent file"))
            UvoRecentFiles::remember(path, true);
        // Taken after the path may have been remembered. The later comparison then covers both
        // directions: a refused file is not added by the first two routes and not dropped by the
        // third.
        const QStringList recent = UvoRecentFiles::read();
        if (route == QLatin1String("openFile")) {
            QVERIFY(!w->openFile(path));
        } else if (route == QLatin1String("File Open")) {
            // This route needs two answers, one to the save question and one to the file dialog.
            // The other routes get none, though the document is modified there too.
            prompts.buttonAnswers << QMessageBox::No;  // do not save the edit
            prompts.fileAnswers << path;
            w->openAct->trigger();
        } else {
            // remember() changes the stored list only. The actions have to be refreshed from it
            // before the first one stands for this path.
            w->updateRecentFileActions();
            w->recentFileActions[0]->trigger();
        }
        const QStringList refusals = prompts.asked.filter(QStringLiteral("Cannot read file ") + path);
        // Expects exactly one refusal, so neither silence nor a message repeated by two layers
        // passes. On failure all the prompts are printed.
        QVERIFY2(refusals.size() == 1, qPrintable(prompts.asked.join(QLatin1Char('|'))));
        // In these two cases the start of the file is good but no page is left to show, so the
        // message has to give that reason after the path.
        if (damage == QLatin1String("collection of version 0") || damage.startsWith(QLatin1String("every page")))
            QVERIFY(refusals.first().endsWith(
                QLatin1String(":\nno page of the document can be read by this version of Uvo Graph.")));
        QCOMPARE(UvoRecentFiles::read(), recent);
        QCOMPARE(w->collection->pages, pages);
        QCOMPARE(w->collection->selected, 1);
        QVERIFY(w->currentPage());
        // The unsaved edit must still count as unsaved, or closing the window later would drop it
        // without a question.
        QVERIFY(w->collection->isModified());
        QCOMPARE(w->currentFile(), kept);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->connectedProduct, quint8(5));
        QCOMPARE(w->associatedFile, QStringLiteral("/notes.txt"));
        // The film strip keeps a page list of its own, which has to agree with the unchanged
        // collection.
        QCOMPARE(w->filmStrip->thumbnails()->pages.size(), 3);
        // Neither the answer No nor the refused open may write to the file of the open document.
        QCOMPARE(bytesOf(kept), good);
    }

    // A file of which some records cannot be read opens as far as it reads,
    // through every way of opening, and one message names what was passed
    // over: a page of an older version stays a blank page, an integral of
    // an unknown version a default one.
    void partlyReadFilesSayWhichPart_data()
    {
        // The tag names the kind of record to patch, version is the number written into it, and
        // which picks the record of that kind, counted from 0, with -1 for all of them. The part
        // is the wording expected in the message, where pages count from 1: record 1 of the pages
        // is "page 2".
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("part");
        const struct
        {
            const char *name, *tag;
            int version, which;
            const char *part;
        } damages[] = {
            {"older second page", "UvoGraphWidget", 4, 1, "page 2"},
            {"integral of an unknown version", "UvoIntegralFunction", 9, 0, "an integral on page 1"},
            {"integrals on two pages", "UvoIntegralFunction", 9, -1, "an integral on page 1, an integral on page 3"},
        };
        for (const auto &d : damages) {
            // Three damages times four routes make 12 rows. The route has no column of its own and
            // is read back from the row name, so it must stay the last part and contain no comma
            // followed by a space.
            for (const char *route : {"openFile", "File Open", "recent file", "start-up"}) {
                QTest::addRow("%s, %s", d.name, route)
                    << QString::fromLatin1(d.tag) << d.version << d.which << QString::fromLatin1(d.part);
            }
        }
    }
    void partlyReadFilesSayWhichPart()
    {
        QFETCH(QString, tag);
        QFETCH(int, version);
        QFETCH(int, which);
        QFETCH(QString, part);
        // Takes the text after the last separator, so "older second page, File Open" gives "File
        // Open".
        const QString route = QString::fromLatin1(QTest::currentDataTag()).section(QStringLiteral(", "), -1);
        ScriptedPrompts prompts;
        const QString path = file(QStringLiteral("partly.uvog"));
        {
            // The window that writes the file lives only in this block and is gone before the file
            // is patched and opened again.
            auto source = start();
            for (int i = 0; i < 3; ++i) {
                // start() has already made the first page, so only the second and third are added.
                // Their equations become y=x+0, y=x+1 and y=x+2, which lets the check at the end
                // tell the pages apart.
                if (i > 0)
                    source->newGraphic();
                UvoGraphWidget *page = source->currentPage();
                UvoFunction5 f(&page->plane);
                f.options.equationText = QStringLiteral("y=x+%1").arg(i);
                page->functions.append(f);
                // The middle page gets no integral, so patching all integrals has to report pages
                // 1 and 3. A count of integrals mistaken for a page number would give page 2.
                if (i != 1)
                    page->integrals->append(new UvoIntegralFunction);
            }
            QVERIFY(source->saveDocument(path));
        }
        QByteArray bytes = bytesOf(path);
        // The number of records changed differs between rows, so it is enough that there was at
        // least one; none would leave a file without damage.
        QVERIFY(setRecordVersion(bytes, tag, qint8(version), which) > 0);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // saveDocument() has put this path into the list already. Emptying the list shows that
        // opening a partly read file enters it by itself.
        QSettings().remove(QStringLiteral("recentFileList"));
        // For the start-up route the message appears inside start(), so the list has to be cleared
        // before the window is made. The other routes clear it once more after their start.
        prompts.asked.clear();
        std::unique_ptr<CountingMirell> w;
        if (route == QLatin1String("start-up")) {
            w = start({path});
        } else {
            w = start();
            prompts.asked.clear();
            if (route == QLatin1String("openFile")) {
                QVERIFY(w->openFile(path));
            } else if (route == QLatin1String("File Open")) {
                prompts.fileAnswers << path;
                w->openAct->trigger();
            } else {
                UvoRecentFiles::remember(path, true);
                w->updateRecentFileActions();
                w->recentFileActions[0]->trigger();
            }
        }
        // Compares the whole filtered list, so two damaged parts must share one message and none
        // may be repeated.
        QCOMPARE(prompts.asked.filter(QLatin1String("could not be read")),
                 QStringList{QStringLiteral("Uvo Graph: Part of file %1 could not be read: %2.").arg(path, part)});
        QCOMPARE(w->currentFile(), path);
        QCOMPARE(w->collection->count(), 3);
        QCOMPARE(UvoRecentFiles::read().value(0), path);
        // What could be read is there: the functions of the pages read.
        const auto *last = qobject_cast<UvoGraphWidget *>(w->collection->pages.last());
        // The last page comes after the damage or holds the damaged integral itself, so its
        // function proves that reading went on. value(0) yields a default function when there is
        // none, which makes the comparison fail without reading past the end.
        QCOMPARE(last->functions.value(0).options.equationText, QStringLiteral("y=x+2"));
    }

    // A readable file whose open is cancelled at the save question leaves
    // the open document as it was, its connection included.
    void cancelledOpenKeepsTheDocument()
    {
        ScriptedPrompts prompts;
        const QString other = file(QStringLiteral("connected.uvog"));
        {
            auto source = start();
            source->newGraphic();
            // Gives the file a connection that the open document lacks, so any part of it taken
            // over too early can be seen below.
            source->connectedProduct = 1;
            source->associatedFile = QStringLiteral("/elsewhere/Report.docx");
            QVERIFY(source->saveDocument(other));
        }
        auto w = start();
        const QString kept = file(QStringLiteral("mine.uvog"));
        QVERIFY(w->saveDocument(kept));
        // Without an unsaved change there would be no question to cancel.
        w->currentPage()->setModified(true);
        const QVector<UvoGraphicBase *> pages = w->collection->pages;
        prompts.asked.clear();
        prompts.buttonAnswers << QMessageBox::Cancel;
        QVERIFY(!w->openFile(other));
        // The save question alone: a cancelled open is no error and must not be followed by a
        // message.
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked.first().contains(QLatin1String("Do you want to save your changes?")));
        QCOMPARE(w->collection->pages, pages);
        QCOMPARE(w->currentFile(), kept);
        // The connection stored in the file may only be taken over once the question has been
        // answered. With it, saveOnEdit would be switched on, and the next edit would write to the
        // old file.
        QCOMPARE(w->connectedProduct, quint8(0));
        QVERIFY(w->associatedFile.isEmpty());
        QVERIFY(!w->saveOnEdit);

        // Answered No: the file opens with its connection.
        prompts.buttonAnswers << QMessageBox::No;
        // The document is still modified after the cancel, so the question comes a second time and
        // uses the newly queued answer.
        QVERIFY(w->openFile(other));
        QCOMPARE(w->collection->count(), 2);
        QCOMPARE(w->currentFile(), other);
        QCOMPARE(w->connectedProduct, quint8(1));
        QVERIFY(w->saveOnEdit);
    }

    // A connection byte outside the known connections reads as none: the
    // document never saves itself on every edit.
    void unknownConnectionReadsAsNone_data()
    {
        // 9 is the highest number that is kept and 10 the first that is not. 0xFF is the largest
        // value of the byte.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("connection");
        QTest::newRow("Word") << 1 << 1;
        QTest::newRow("LaTeX") << 9 << 9;
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("0xFF") << 0xFF << 0;
    }
    void unknownConnectionReadsAsNone()
    {
        QFETCH(int, stored);
        QFETCH(int, connection);
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("connection.uvog"));
        QVERIFY(w->saveDocument(path));
        QByteArray bytes = bytesOf(path);
        // Makes sure that this position holds the connection, which is 0 in an unconnected
        // document, before it is overwritten. A changed header layout fails here and not in some
        // later check.
        QCOMPARE(bytes[7], char(0));
        bytes[7] = char(stored);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto other = start();
        QVERIFY(other->openFile(path));
        QCOMPARE(int(other->connectedProduct), connection);
        QCOMPARE(other->saveOnEdit, connection != 0);
        const QByteArray before = bytesOf(path);
        // Adding a page is the edit. With a connection the document saves itself, so the file
        // gains a page and its bytes change; with a stored 10, read as 0, they must stay the same.
        other->newGraphic();
        QCOMPARE(bytesOf(path) != before, connection != 0);
    }

    // A stored selection outside the pages shows the first page.
    void storedSelectionOutsideThePagesShowsTheFirst()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        w->collection->setSelection(1);
        const QString path = file(QStringLiteral("selection.uvog"));
        QVERIFY(w->saveDocument(path));
        QByteArray bytes = bytesOf(path);
        // The selected index is the last number of the collection record,
        // just before its closing tag.
        QByteArray closing;
        {
            // Builds the closing tag the way QDataStream writes a string, with a length in front
            // of UTF-16 text, so that it can be found in the raw bytes. Searching for the plain
            // letters would not match.
            QDataStream tag(&closing, QIODevice::WriteOnly);
            tag.setVersion(QDataStream::Qt_4_8);
            tag << QStringLiteral("/UvoGraphCollection/");
        }
        // The selected index takes the four bytes before the tag. If the tag is not found,
        // lastIndexOf() gives -1 and the position becomes -5, which the next check catches.
        const int at = int(bytes.lastIndexOf(closing)) - 4;
        QVERIFY(at > 0);
        // The value has to be the 1 selected above, stored with the high byte first, which
        // confirms that these four bytes are the index.
        QCOMPARE(bytes.mid(at, 4), QByteArray::fromHex("00000001"));
        // Two pages have the indexes 0 and 1, so 2 is the first value that lies outside.
        bytes.replace(at, 4, QByteArray::fromHex("00000002"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto other = start();
        QVERIFY(other->openFile(path));
        QCOMPARE(other->collection->count(), 2);
        QCOMPARE(other->collection->selected, 0);
        QCOMPARE(other->currentPage(), other->collection->pages.first());
    }

    // A save that fails has to leave three things alone: the file name of the document, the
    // earlier file, and the user's knowledge of what happened, hence exactly one message.
    void failedSaveKeepsTheOldFile()
    {
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("keep.uvog"));
        prompts.fileAnswers << path;
        QVERIFY(w->fileSave());
        const QByteArray old = bytesOf(path);
        prompts.asked.clear();
        // The folder does not exist, so the file cannot be created whatever rights the user has.
        QVERIFY(!w->saveDocument(file(QStringLiteral("missing/folder/x.uvog"))));
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked.first().startsWith(QLatin1String("Uvo Graph: Cannot write file")));
        QCOMPARE(w->currentFile(), path);
        QCOMPARE(bytesOf(path), old);
    }

    // A page keeps the window's size from when it was left; a maximised
    // window stays maximised through page changes and opened documents.
    void windowSizeFollowsThePages()
    {
        // Gives two pages different sizes, goes back and forth between them, and repeats the page
        // changes with the window maximised and in full screen, where the remembered sizes must
        // not be applied.
        ScriptedPrompts prompts;
        auto w = start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->setGeometry(QRect(100, 80, 1000, 700));
        UvoGraphicBase *first = w->collection->currentGraphic();
        w->newGraphic();  // the first page is left at 1000 x 700
        UvoGraphicBase *second = w->collection->currentGraphic();
        w->setGeometry(QRect(100, 80, 800, 600));
        // Leaving the second page records 800 x 600 for it, and entering the first brings back
        // 1000 x 700.
        w->filmStrip->selectGraphic(first);
        QCOMPARE(w->geometry(), QRect(100, 80, 1000, 700));
        w->filmStrip->selectGraphic(second);
        QCOMPARE(w->geometry(), QRect(100, 80, 800, 600));
        const QString path = file(QStringLiteral("sized.uvog"));
        QVERIFY(w->saveDocument(path));

        w->showMaximized();
        // The window system may carry out the change of state later, so the test waits for it and
        // then lets pending events settle before it takes the size to compare with.
        QTRY_VERIFY(w->isMaximized());
        QCoreApplication::processEvents();
        const QSize maximised = w->size();
        w->filmStrip->selectGraphic(first);
        w->newGraphic();
        // The second page remembers 800 x 600. Applying that here would take the window out of its
        // maximised state.
        w->filmStrip->selectGraphic(second);
        QCoreApplication::processEvents();
        QVERIFY(w->isMaximized());
        QCOMPARE(w->size(), maximised);
        // The file was saved while the window had its normal size, so its pages bring such sizes
        // with them.
        QVERIFY(w->openFile(path));
        QCoreApplication::processEvents();
        QVERIFY(w->isMaximized());
        w->filmStrip->selectGraphic(w->collection->pages.first());
        QCoreApplication::processEvents();
        QVERIFY(w->isMaximized());
        QCOMPARE(w->size(), maximised);

        w->showFullScreen();
        QTRY_VERIFY(w->isFullScreen());
        w->filmStrip->selectGraphic(w->collection->pages.last());
        QVERIFY(w->isFullScreen());
    }

    // A document named on the command line relative to the working folder
    // is opened and remembered by its full path, so that its entry in the
    // recent files opens it whatever the working folder of a later start.
    void startupDocumentIsRememberedByItsFullPath()
    {
        ScriptedPrompts prompts;
        // A short-lived window writes the file and is destroyed at the end of this statement. Its
        // save also enters the full path in the recent list, which is why the list is removed
        // next.
        QVERIFY(start()->saveDocument(file(QStringLiteral("relative.uvog"))));
        QSettings().remove(QStringLiteral("recentFileList"));
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(files.path()));
        auto w = start({QStringLiteral("relative.uvog")});
        // The working folder belongs to the whole process. It is restored before the comparisons,
        // because a failing one leaves the function at once and later tests would then run in the
        // wrong folder.
        QDir::setCurrent(working);
        QCOMPARE(w->currentFile(), file(QStringLiteral("relative.uvog")));
        QCOMPARE(UvoRecentFiles::read(), QStringList{file(QStringLiteral("relative.uvog"))});
    }

    // Covers the limit of the list, the order, repeated entries, the texts in the menu and opening
    // through an entry.
    void recentFiles()
    {
        ScriptedPrompts prompts;
        auto w = start();
        // Ten saves against a limit of nine: r9, the latest, comes first and r0, the oldest, has
        // dropped out.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(w->saveDocument(file(QStringLiteral("r%1.uvog").arg(i))));
        }
        QStringList list = QSettings().value(QStringLiteral("recentFileList")).toStringList();
        QCOMPARE(list.size(), 9);
        QCOMPARE(list.first(), file(QStringLiteral("r9.uvog")));
        QVERIFY(!list.contains(file(QStringLiteral("r0.uvog"))));
        // Saving a file that is already listed moves its entry to the front, so the order becomes
        // r4, r9, r8 and so on, with r4 present once.
        QVERIFY(w->saveDocument(file(QStringLiteral("r4.uvog"))));
        list = QSettings().value(QStringLiteral("recentFileList")).toStringList();
        QCOMPARE(list.first(), file(QStringLiteral("r4.uvog")));
        QCOMPARE(list.count(file(QStringLiteral("r4.uvog"))), 1);
        QVERIFY(w->recentFileActions[0]->isVisible());
        // The entries show a number that serves as the menu's access key and the file name without
        // its folder.
        QCOMPARE(w->recentFileActions[0]->text(), QStringLiteral("&1 r4.uvog"));
        QCOMPARE(w->recentFileActions[1]->text(), QStringLiteral("&2 r9.uvog"));
        QVERIFY(w->fileMenu->actions().contains(w->recentFileActions[0]));

        // Choosing an entry opens that file.
        w->newGraphic();
        w->currentPage()->setModified(true);
        prompts.buttonAnswers << QMessageBox::No;
        // The second entry is r9 at this point. Opening it moves it to the front, so the first
        // entry names it afterwards.
        w->recentFileActions[1]->trigger();
        QCOMPARE(w->currentFile(), file(QStringLiteral("r9.uvog")));
        QCOMPARE(w->collection->count(), 1);
        QCOMPARE(w->recentFileActions[0]->text(), QStringLiteral("&1 r9.uvog"));
    }

    // Merging takes only the pages of the other file. Its connection and associated file are left
    // behind, as otherwise the merged document would start to save itself for someone else's
    // report.
    void mergeAddsPagesAndKeepsTheConnection()
    {
        ScriptedPrompts prompts;
        auto source = start();
        source->newGraphic();
        source->newGraphic();
        source->connectedProduct = 1;
        source->associatedFile = QStringLiteral("/elsewhere/Report.docx");
        const QString path = file(QStringLiteral("merge3.uvog"));
        QVERIFY(source->saveDocument(path));

        auto w = start();
        w->newGraphic();
        QCOMPARE(w->collection->count(), 2);
        w->associatedFile = QStringLiteral("/mine.txt");
        prompts.fileAnswers << path;
        prompts.asked.clear();
        w->fileMerge();
        // Two pages of its own and three merged ones make five. The selection goes to index 4, the
        // last page added.
        QCOMPARE(w->collection->count(), 5);
        QCOMPARE(w->collection->selected, 4);
        QVERIFY(prompts.asked.contains(QStringLiteral("Merge File: 3 graphics merged from ") + path));
        QCOMPARE(w->connectedProduct, quint8(0));
        QCOMPARE(w->associatedFile, QStringLiteral("/mine.txt"));
        QVERIFY(!w->saveOnEdit);
    }

    // Closing leaves no page at all, unlike fileNew(), which makes an empty one, and the document
    // loses its file name.
    void closeLeavesTheDocumentUntitled()
    {
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("closed.uvog"));
        QVERIFY(w->saveDocument(path));
        const QByteArray old = bytesOf(path);
        QVERIFY(w->fileClose());
        QCOMPARE(w->collection->count(), 0);
        QVERIFY(w->currentFile().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Uvo Graph.uvog"));
        // Save now asks for a name instead of writing the empty document over the file.
        QVERIFY(!w->fileSave());
        // No file name is queued, so the dialog yields none and fileSave() reports failure. That
        // the dialog was reached shows that the old name was no longer in use.
        QCOMPARE(prompts.asked.last(), QStringLiteral("Save File"));
        QCOMPARE(bytesOf(path), old);
    }

    // Even when every edit saves itself, the answer No has to win. The test therefore makes the
    // file differ from the document first, so that any write would show.
    void noInTheSavePromptNeverSaves()
    {
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("edited.uvog"));
        QVERIFY(w->saveDocument(path));
        const QByteArray old = bytesOf(path);
        // Switched on directly, without a connection, so that only the saving on edits is at work.
        w->saveOnEdit = true;
        w->newGraphic(); // saves at once in this mode
        QCOMPARE(w->collection->count(), 2);
        const QByteArray twoPages = bytesOf(path);
        QVERIFY(twoPages != old);
        w->currentPage()->setModified(true);
        // This also saves at once, so the file now holds three pages.
        w->newGraphic();
        // Reach the prompt with the file as it was before the last add.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Puts the two-page version back while the document has three. A save hidden in
        // maybeSave() would bring the third page back into the file.
        f.write(twoPages);
        f.close();
        w->currentPage()->setModified(true);
        prompts.buttonAnswers << QMessageBox::No;
        // True means that the caller may go on: No discards the change but does not stop the
        // command.
        QVERIFY(w->maybeSave());
        QCOMPARE(bytesOf(path), twoPages);

        prompts.buttonAnswers << QMessageBox::Cancel;
        // The document still counts as modified after the No, so closing asks again, and Cancel
        // has to keep all three pages.
        QVERIFY(!w->fileClose());
        QCOMPARE(w->collection->count(), 3);
    }

    void pagesAndTheFilmStrip()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->setGeometry(QRect(100, 80, 800, 600));
        UvoGraphicBase *first = w->collection->currentGraphic();
        w->newGraphic();
        QVERIFY(!w->graphsToolBar->isHidden());
        const QStringList tools = actionTexts(w->toolsToolBar->actions());
        QVERIFY(tools.contains(QStringLiteral("Add Graphic to File")));
        QVERIFY(tools.contains(QStringLiteral("Add Copy of Current Graphic to File")));
        UvoGraphicBase *second = w->collection->currentGraphic();
        QVERIFY(second != first);

        // Each page remembers the window's size when it was last current.
        w->filmStrip->selectGraphic(first);
        QCOMPARE(w->collection->currentGraphic(), first);
        w->setGeometry(QRect(100, 80, 1000, 700));
        // Changing the page stores 1000 x 700 for the one being left and applies the 800 x 600
        // recorded for the one entered.
        w->filmStrip->selectGraphic(second);
        QCOMPARE(w->geometry(), QRect(100, 80, 800, 600));
        w->filmStrip->selectGraphic(first);
        QCOMPARE(w->geometry(), QRect(100, 80, 1000, 700));

        // A page that never was current keeps the window's size.
        second->windowGeometry = QRect(0, 0, -1, -1);
        w->filmStrip->selectGraphic(first);
        // Nothing was recorded for this page, as a negative width marks, so the window keeps the
        // 1000 x 700 of the page just left. Only the size is compared, not the position.
        w->filmStrip->selectGraphic(second);
        QCOMPARE(w->geometry().size(), QSize(1000, 700));

        // A click on the third picture selects the third page.
        w->newGraphic();
        UvoGraphicThumbnails *thumbs = w->filmStrip->thumbnails();
        // The click positions below count from the left end of an unscrolled strip, and adding a
        // page may have scrolled it.
        thumbs->scroll = 0;
        QTest::mouseClick(thumbs, Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(w->collection->selected, 0);
        QTest::mouseClick(thumbs, Qt::LeftButton, {}, QPoint(230, 30));
        QCOMPARE(w->collection->selected, 2);

        // The cross deletes the selected page after asking.
        thumbs->repaint();
        prompts.buttonAnswers << QMessageBox::Yes;
        // The position of the cross is read after the repaint, so that it belongs to the page
        // selected now. With the last of three pages deleted, the selection moves to index 1, the
        // new last page.
        QTest::mouseClick(thumbs, Qt::LeftButton, {}, thumbs->closeBox.center());
        QVERIFY(prompts.asked.contains(QStringLiteral("Confirm Delete: Really Delete?")));
        QCOMPARE(w->collection->count(), 2);
        QCOMPARE(w->collection->selected, 1);
        QCOMPARE(thumbs->pages.size(), 2);
    }

    // A copied page needs its own constants with the same values. If both pages shared one set,
    // moving a slider on the copy would change the original.
    void copiedPageKeepsItsConstants()
    {
        auto w = start();
        UvoGraphWidget *source = w->currentPage();
        source->constants->constant(1)->value = 4.5;
        source->constants->constant(1)->setDelta(0.25);
        source->constants->speed = 7;
        w->newCopyGraphic();
        UvoGraphWidget *copy = w->currentPage();
        QVERIFY(copy != source);
        QVERIFY(copy->constants != source->constants);
        QCOMPARE(copy->constants->constant(1)->value, 4.5);
        QCOMPARE(copy->constants->constant(1)->delta(), 0.25);
        // The owner has to point to the new set. A constant copied with its old owner would still
        // refer to the source page, and would be left dangling once that page is deleted.
        QCOMPARE(copy->constants->constant(1)->owner, copy->constants);
        QCOMPARE(copy->constants->speed, 7);
        // The copy becomes the current page, so the panel has to switch to its set as well.
        QCOMPARE(w->constantsController->constantSet(), copy->constants);
    }

    void constantsToolbarFollowsThePage()
    {
        auto w = start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        UvoGraphWidget *page = w->currentPage();
        // The used marks decide which rows the panel shows. They are set by hand here, and the
        // signal is sent as the page itself would send it.
        page->constants->constant(1)->used = true;
        page->constants->constant(4)->used = true;
        emit page->showConstants();
        QVERIFY(w->constantsToolBar->isVisible());
        UvoConstantController *panel = w->constantsController;
        QVERIFY(panel->row(1)->isVisible());
        QVERIFY(panel->row(4)->isVisible());
        QVERIFY(!panel->row(0)->isVisible());
        // Two rows are visible, so 56 is counted twice, on top of the title's height and a fixed
        // 90.
        QCOMPARE(panel->minimumHeight(), panel->title()->height() + 56 + 56 + 90);

        // The graph follows the slider: the page is marked for
        // recalculation and repainted.
        panel->repaint();
        qint64 clock = 50000;
        // Replaces the time source with a variable the test moves by hand, so the outcome does not
        // depend on the speed of the machine. The function refers to a local variable and the
        // clock is shared by all rows, so it has to be reset before the test ends.
        UvoConstantWidget::setClock([&clock] { return clock; });
        QSignalSpy repainted(page, &UvoGraphicBase::needUpdate);
        // Clears the page's marks, so that the contentChanged found below can only come from the
        // slider.
        page->SetAllChange(false);
        UvoConstantWidget *b = panel->row(1);
        b->valueEdit()->setText(QStringLiteral("2"));
        b->deltaEdit()->setText(QStringLiteral("0.5"));
        b->slider()->setSliderDown(true);
        clock += 500;
        // The value starts at 2 with a step of 0.5. At position 3 the constant is expected to be 2
        // + 3 x 0.5 = 3.5.
        b->slider()->setSliderPosition(3);
        b->slider()->setSliderDown(false);
        UvoConstantWidget::setClock({});
        QCOMPARE(page->constants->constant(1)->value, 3.5);
        QVERIFY(repainted.count() >= 1);
        QVERIFY(page->contentChanged);

        // While a field has the focus the panel is not laid out again.
        b->valueEdit()->setFocus();
        QVERIFY(panel->anyControlHasFocus());
        page->constants->constant(0)->used = true;
        // Constant 0 is in use now, but its row stays hidden: laying the panel out again could
        // disturb the field the user is typing in.
        emit page->showConstants();
        QVERIFY(!panel->row(0)->isVisible());

        emit page->hideConstants();
        QVERIFY(!w->constantsToolBar->isVisible());
    }

    void closeWritesTheLayoutAndTheNextStartRestoresIt()
    {
        ScriptedPrompts prompts;
        {
            auto w = start();
            w->show();
            // Moves the film strip to the top, a place the second window can only know from the
            // stored layout.
            w->addToolBar(Qt::TopToolBarArea, w->graphsToolBar);
            w->currentPage()->setModified(true);
            prompts.buttonAnswers << QMessageBox::Cancel;
            QVERIFY(!w->close());  // cancelled: the window stays
            QVERIFY(w->isVisible());
            // The layout is already stored although the close was cancelled, so it is written
            // without waiting for the answer.
            QVERIFY(!QSettings().value(QStringLiteral("mainWindowState")).toByteArray().isEmpty());
            prompts.buttonAnswers << QMessageBox::No;
            QVERIFY(w->close());
        }
        auto again = start();
        QCOMPARE(again->toolBarArea(again->graphsToolBar), Qt::TopToolBarArea);
        // The restored layout settles where the tool bar stands. Whether it is shown still depends
        // on the number of pages.
        QVERIFY(again->graphsToolBar->isHidden());  // one page: no film strip
    }

    void newDocumentAndUndo()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        // Leaves nothing unsaved, so fileNew() has no reason to ask.
        QVERIFY(w->saveDocument(file(QStringLiteral("before-new.uvog"))));
        const QStringList recent = QSettings().value(QStringLiteral("recentFileList")).toStringList();
        w->fileNew();
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(w->currentFile().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Uvo Graph.uvog"));
        // A new document has no file yet, so its default title must not get into the recent files.
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), recent);
        QSignalSpy undone(w.get(), &UvoMainWindow::undoRedoCalled);
        w->undoAct->trigger();
        w->redoAct->trigger();
        // Both commands send the same signal, hence two in all.
        QCOMPARE(undone.count(), 2);
    }

    // Writes a connection and a file name in the XML form and reads them into a second window,
    // whose own values start out empty.
    void xmlHeaderForm()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->connectedProduct = 7;
        w->associatedFile = QStringLiteral("formula.odf");
        const QString path = file(QStringLiteral("header.xml"));
        QVERIFY(w->writeXml(path));
        QCOMPARE(w->currentFile(), path);
        auto other = start();
        QVERIFY(other->readXml(path));
        QCOMPARE(other->connectedProduct, quint8(7));
        QCOMPARE(other->associatedFile, QStringLiteral("formula.odf"));
    }

    void saveOnEditWritesEveryPageCommand()
    {
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("live.uvog"));
        QVERIFY(w->saveDocument(path));
        w->saveOnEdit = true;
        // Compares file sizes, since an added page makes the file longer. Modification times could
        // be equal for two saves in quick succession.
        const auto stamp = [&path] { return QFileInfo(path).size(); };
        const qint64 one = stamp();
        w->newGraphic();
        const qint64 two = stamp();
        QVERIFY(two > one);
        UvoGraphicBase *first = w->collection->pages.first();
        w->filmStrip->selectGraphic(first);
        QCOMPARE(w->collection->currentGraphic(), first);
        // Choosing another page may leave the size as it is, so the file is removed instead: if it
        // exists again afterwards, it was written.
        QFile::remove(path);
        w->filmStrip->selectGraphic(w->collection->pages.last());
        QVERIFY(QFile::exists(path));  // a selection change saved it again
    }

    // Editing an embedded object reduces the menus and replaces the usual file tools with two ways
    // back to the containing document. The command word is in lower case here, while other tests
    // use capitals.
    void embeddedModeShowsOnlyItsCommands()
    {
        ScriptedPrompts prompts;
        auto w = start({QStringLiteral("oleedit"), QStringLiteral("obj1")});
        QVERIFY(!w->exitCode());
        QCOMPARE(w->oleMode, 2);
        QCOMPARE(w->oleObjectName, QStringLiteral("obj1"));
        QCOMPARE(actionTexts(w->fileMenu->actions()), (QStringList{"Save", "&Save As"}));
        QCOMPARE(actionTexts(w->toolsMenu->actions()), QStringList{"&Preferences..."});
        const QStringList tools = actionTexts(w->toolsToolBar->actions());
        QVERIFY(tools.contains(QStringLiteral("Copy Graphic and Return")));
        QVERIFY(tools.contains(QStringLiteral("Return without Update")));
        QVERIFY(!tools.contains(QStringLiteral("New")));
        // The file is only a temporary copy of the object, so neither the title nor the recent
        // files may show its name.
        w->setCurrentFile(file(QStringLiteral("obj1.temp")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Uvo Graph 5 - Inserted Object"));
        QVERIFY(!QSettings().value(QStringLiteral("recentFileList")).toStringList().contains(
            file(QStringLiteral("obj1.temp"))));
    }

    void deletingTheOnlyPageReleasesTheConstantsPanel()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        UvoGraphWidget *page = w->currentPage();
        QCOMPARE(w->constantsController->constantSet(), page->constants);
        // Becomes null by itself when the page is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<UvoGraphWidget> watched(page);
        w->showFilmStrip();  // hidden with one page; shown again after a delete down to one
        UvoGraphicThumbnails *thumbs = w->filmStrip->thumbnails();
        // The cross is placed while the strip is painted, so its position is read only after this.
        thumbs->repaint();
        prompts.buttonAnswers << QMessageBox::Yes;
        QTest::mouseClick(thumbs, Qt::LeftButton, {}, thumbs->closeBox.center());
        QCOMPARE(w->collection->count(), 0);
        // The set belonged to the deleted page. A panel that kept it would read freed memory at
        // the next repaint.
        QVERIFY(!w->constantsController->constantSet());
        QVERIFY(w->constantsToolBar->isHidden());
        // The page may be deleted later from the event loop, so the test waits and does not expect
        // it to be gone at once.
        QTRY_VERIFY(watched.isNull());  // the page itself is freed
        w->newGraphic();
        // The panel has to work again after having had no page at all.
        QCOMPARE(w->constantsController->constantSet(), w->currentPage()->constants);
    }

    void preferencesSpreadToEveryPage()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        UvoGraphWidget *current = w->currentPage();
        UvoGraphWidget *other = qobject_cast<UvoGraphWidget *>(w->collection->pages.first());
        // Changed directly on the current page, as if the dialog had done it. The test is about
        // what follows the dialog's answer: Rejected keeps the value on this page, while Accepted
        // copies it to the others and saves it as the default.
        current->options.FRDivisions = 321;
        w->collection->copyResolution = 150;

        prompts.dialogAnswers << QDialog::Rejected;
        w->preferencesAct->trigger();
        QCOMPARE(other->options.FRDivisions == 321, false);
        // After a rejected dialog not even the settings group may exist. init() cleared the
        // settings, so a group found here would come from this run.
        QVERIFY(!QSettings().childGroups().contains(QStringLiteral("UvoG")));

        prompts.dialogAnswers << QDialog::Accepted;
        w->preferencesAct->trigger();
        QCOMPARE(other->options.FRDivisions, 321);
        QVERIFY(other->contentChanged);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("UvoG/FRDivisions")).toInt(), 321);
        // The copy resolution belongs to the collection, not to a page, and is therefore stored in
        // a different group.
        QCOMPARE(settings.value(QStringLiteral("BaseDoc/copyResolution")).toInt(), 150);
    }

    // Either outcome is accepted for a damaged file, as some changes hit bytes that do not matter.
    // Required is that a refused file leaves pages and file name alone and that an opened one has
    // a current page.
    void damagedFilesNeverCrash()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->newGraphic();
        const QString good = file(QStringLiteral("good.uvog"));
        QVERIFY(w->saveDocument(good));
        const QByteArray bytes = bytesOf(good);
        // A fixed seed makes each of the 40 rounds the same on every run, so a failing round can
        // be reproduced.
        QRandomGenerator random(15);
        const QString damaged = file(QStringLiteral("damaged.uvog"));
        for (int round = 0; round < 40; ++round) {
            QByteArray copy = bytes;
            // Odd rounds overwrite eight bytes at random places, even rounds cut the file to a
            // random length, which may be 0 but is always shorter than the whole.
            if (round % 2) {
                for (int i = 0; i < 8; ++i)
                    copy[random.bounded(int(copy.size()))] = char(random.bounded(256));
            } else {
                copy.truncate(random.bounded(int(copy.size())));
            }
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(copy);
            // Closed explicitly, because the file is read while f is still in scope and the bytes
            // might otherwise not have been written yet.
            f.close();
            const QVector<UvoGraphicBase *> before = w->collection->pages;
            const QString file = w->currentFile();
            if (!w->openFile(damaged)) {
                QCOMPARE(w->collection->pages, before);
                QCOMPARE(w->currentFile(), file);
            } else {
                QVERIFY(w->currentPage());
            }
            // Without this, a round that left the document modified would make the next openFile()
            // ask the save question.
            w->collection->setModified(false);
        }
    }

    void arrowKeysReachTheCurrentPage()
    {
        ScriptedPrompts prompts;
        auto w = start();
        w->resize(900, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The page gets its layout while it is painted, and the arrow keys need that layout to
        // move the view.
        w->collection->repaint();  // lays the page out
        UvoGraphWidget *page = w->currentPage();
        // The limit is kept as text, so the check is only that it changed, not by how much.
        const QString before = page->options.planeOptions.x.Min;
        QTest::keyClick(w.get(), Qt::Key_Right);
        QVERIFY(page->options.planeOptions.x.Min != before);  // the view moved
    }

    void modesFollowTheActions()
    {
        auto w = start();
        w->zoomModeAct->trigger();
        QCOMPARE(w->currentPage()->mode, 3);
        w->tableModeAct->trigger();
        QCOMPARE(w->currentPage()->mode, 6);
        // Here the page itself asks for the change. The window has to set the mode and also check
        // the matching action, or the tool bar would show the wrong mode.
        emit w->currentPage()->changeToSelectMode();
        QCOMPARE(w->currentPage()->mode, 0);
        QVERIFY(w->selectModeAct->isChecked());
    }

    void pageSignalsAreConnectedOnce()
    {
        ScriptedPrompts prompts;
        auto w = start();
        const QString path = file(QStringLiteral("signals.uvog"));
        QVERIFY(w->saveDocument(path));
        QVERIFY(w->openFile(path));
        QByteArray geometry;
        // Called twice on pages that are already connected, after an open that replaced the pages
        // as well. Repeated calls must not add up.
        w->connectGraphics(geometry);
        w->connectGraphics(geometry);
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        int shown = 0;
        // A true counts as 1 and a false as 0, so hiding the tool bar does not raise the count.
        connect(w->constantsToolBar, &QToolBar::visibilityChanged, this, [&shown](bool v) { shown += v; });
        page->constants->constant(0)->used = true;
        w->show();
        emit page->showConstants();
        QCOMPARE(shown, 1);
        QCOMPARE(w->filmStrip->thumbnails()->pages.size(), 1);
    }
};

UVO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
