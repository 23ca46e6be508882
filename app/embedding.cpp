// Object embedding and the office connections: the embedding host's working
// copy, return picture and status file; the Connect commands with their
// report scripts and hand-off file; related documents beside an office
// document; converted graphs of the older major version; the Word template.
#include "app/embedding.h"

#include "app/officescripts.h"
#include "app/scriptrunner.h"
#include "app/uvomainwindow.h"
#include "app/uvoprompts.h"
#include "app/wholefile.h"
#include "document/uvofilmstrip.h"
#include "document/uvographicbase.h"
#include "document/uvographiccollection.h"
#include "foundation/folders.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QSettings>
#include <QStringDecoder>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The longest hand-off line read: a path, not a file's worth of text.
constexpr qint64 handOffLineLimit = 8192;

// Set while Connect to External Program runs its default command, which
// then does not ask to save a second time.
bool savePromptAnswered = false;

// Set while a link command waits for its script: a return of the focus in
// that time must not read the hand-off that the command itself waits for.
int linkCommandDepth = 0;
struct LinkCommand
{
    LinkCommand() { ++linkCommandDepth; }
    ~LinkCommand() { --linkCommandDepth; }
    LinkCommand(const LinkCommand &) = delete;
    LinkCommand &operator=(const LinkCommand &) = delete;
};

QString handOffPath()
{
    return UvoLinks::tempFile(QLatin1String(UvoOfficeScripts::handOffFileName));
}

// A file that this user wrote: a regular file, not a link, owned by us.
bool isOwnRegularFile(const QFileInfo &info)
{
    if (info.isSymLink() || !info.isFile())
        return false;
#ifdef Q_OS_UNIX
    return info.ownerId() == uint(::getuid());
#else
    return true;
#endif
}

QString decodeLine(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLocal8Bit(bytes) : text;
}

// Waits, painting but holding input back, until the file exists or the
// time is up.
bool waitForFile(const QString &path, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void sayUnreachable(QWidget *parent)
{
    UvoPrompts::current().ask(
        parent, QMessageBox::Information, QCoreApplication::translate("UvoMainWindow", "Unable to Connect"),
        QCoreApplication::translate("UvoMainWindow", "Unable to connect.  Please ensure that the application you "
                                                     "wish to connect to is running and the desired file is open."),
        QMessageBox::Ok);
}

// Tells why a script did not run: a temp folder that no script can name,
// or an office application that cannot be reached.
void sayScriptNotRun(QWidget *parent, UvoScriptOutcome outcome)
{
    if (outcome != UvoScriptOutcome::UnusableTempFolder) {
        sayUnreachable(parent);
        return;
    }
    QString folder = tempDirectory();
    folder.replace(QLatin1Char('\n'), QChar(0x21B5));
    folder.replace(QLatin1Char('\r'), QChar(0x21B5));
    UvoPrompts::current().ask(
        parent, QMessageBox::Warning, QCoreApplication::translate("UvoMainWindow", "Unable to Connect"),
        QCoreApplication::translate("UvoMainWindow",
                                    "The temporary folder \"%1\" has a line break in its name, so no office "
                                    "script can be written there.  Set TMPDIR or TEMP to another folder.")
            .arg(folder),
        QMessageBox::Ok);
}

void removeUnlessLink(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.exists())
        QFile::remove(path);
}

} // namespace

namespace UvoLinks {

QString tempFile(const QString &name)
{
    return tempDirectory() + name;
}

bool writeTempFolderFile(const QString &path, const std::function<bool(QIODevice *)> &write, QString *error)
{
    if (QFileInfo(path).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("UvoMainWindow", "a symbolic link is in its place");
        return false;
    }
    return saveWholeFile(path, write, error);
}

QString relatedDocument(const QString &officeDocument)
{
    const QString extension = QLatin1String(documentExtension);
    if (QFileInfo(officeDocument).suffix() == extension)
        return officeDocument;
    return officeDocument + QLatin1Char('.') + extension;
}

QString wordStartupFolder()
{
    QString folder = QSettings().value(QStringLiteral("wordStartupFolder")).toString();
    if (folder.isEmpty())
        folder = homeDirectory() + QStringLiteral("AppData/Roaming/Microsoft/Word/Startup/");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace UvoLinks

std::function<void(int)> UvoMainWindow::processExitHook;
std::function<qint64()> UvoMainWindow::focusClock = [] {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
};

void UvoMainWindow::endProcess(int code)
{
    m_exitCode = code;
    if (processExitHook)
        processExitHook(code);
    else
        QCoreApplication::exit(code);
}

// ---- object embedding ----

bool UvoMainWindow::holdsPages(const QString &path)
{
    // Asked without a window: whatever the reader would say goes unsaid.
    struct Silent : UvoPrompts
    {
        QMessageBox::StandardButton ask(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
        {
            return QMessageBox::Ok;
        }
    } silent;
    UvoPrompts &previous = UvoPrompts::current();
    UvoPrompts::install(&silent);
    const quint8 keptProduct = connectedProduct;
    const QString keptFile = associatedFile;
    UvoGraphCollection probe(nullptr);
    QByteArray geometry;
    const bool loaded = loadDocument(path, &probe, geometry);
    const bool pages = loaded && probe.count() > 0;
    const QVector<UvoGraphicBase *> read = probe.pages;
    probe.pages.clear();
    probe.selected = -1;
    qDeleteAll(read);
    connectedProduct = keptProduct;
    associatedFile = keptFile;
    UvoPrompts::install(&previous);
    return pages;
}

void UvoMainWindow::openOLEFile()
{
    const QString working = UvoLinks::tempFile(oleObjectName + QStringLiteral(".temp"));
    const QFileInfo info(working);
    // A link at the working copy's name is never followed, and a working
    // copy that another user left in a shared temp folder is never opened.
    const bool linked = info.isSymLink() || (info.exists() && !isOwnRegularFile(info));
    const bool exists = !linked && info.isFile();
    if (exists && oleMode == 4) {
        // Update only: the picture of the stored graph, then the end. A
        // working copy without a readable page gives no picture.
        const bool opened = holdsPages(working) && openFile(working) && collection->count() > 0;
        endProcess(opened && writeBitmap() ? 0 : 1);
        return;
    }
    if (linked) {
        if (oleMode == 4) {
            endProcess(1);
            return;
        }
        QFile::remove(working);
    }
    if (exists && oleMode == 2) {
        openFile(working);
        if (collection->count() == 0) {
            // A working copy that does not read: the object starts afresh.
            newGraphic();
            setCurrentFile(working);
        }
        show();
    } else {
        fileNew();
        setCurrentFile(working);
        fileSave();
        const QByteArray geometry = QSettings().value(QStringLiteral("mainWindowGeometry")).toByteArray();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    saveOnEdit = true;
}

bool UvoMainWindow::writeOleStatus(bool update)
{
    const QByteArray text = update ? QByteArrayLiteral("UP") : QByteArrayLiteral("NO");
    return UvoLinks::writeTempFolderFile(UvoLinks::tempFile(QLatin1String(UvoLinks::statusFileName)),
                                         [&text](QIODevice *device) { return device->write(text) == text.size(); });
}

void UvoMainWindow::greenTick()
{
    if (oleMode != 0) {
        // "UP" only when the host gets both the working copy and the picture.
        const QString working = UvoLinks::tempFile(oleObjectName + QStringLiteral(".temp"));
        const bool saved = !QFileInfo(working).isSymLink() && fileSave();
        const bool pictured = saved && writeBitmap();
        const bool told = writeOleStatus(pictured);
        endProcess(pictured && told ? 0 : 1);
        return;
    }
    if (!greenTickCopy())
        return;
    const LinkCommand running;
    UvoScriptOutcome outcome = UvoScriptOutcome::Ran;
    switch (connectedProduct) {
    case 1: outcome = UvoOfficeScripts::insertIntoWord(); break;
    case 2: outcome = UvoOfficeScripts::insertIntoPowerPoint(); break;
    case 3: outcome = UvoOfficeScripts::pasteIntoPages(); break;
    case 4: outcome = UvoOfficeScripts::pasteIntoKeynote(); break;
    default: break;
    }
    if (outcome != UvoScriptOutcome::Ran) {
        sayScriptNotRun(this, outcome);
        return;
    }
    lower();
}

void UvoMainWindow::redCross()
{
    if (oleMode != 0) {
        endProcess(writeOleStatus(false) ? 0 : 1);
        return;
    }
    editCopy();
    lower();
}

void UvoMainWindow::focusChanged(QWidget *oldWidget, QWidget *newWidget)
{
    if (!newWidget) {
        focusAwayTime.start();
        focusAwayAt = focusClock();
        return;
    }
    if (linkCommandDepth > 0)
        return;
    if (!oldWidget && focusAwayAt >= 0 && focusClock() - focusAwayAt > 1000) {
        focusAwayAt = -1;
        readConnectionHandOff(true);
        selectGraphicFromClipboard();
    }
}

// ---- connections ----

bool UvoMainWindow::readConnectionHandOff(bool quiet)
{
    const QString path = handOffPath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    // Only a hand-off that this user's own script wrote is read.
    if (!isOwnRegularFile(info)) {
        QFile::remove(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QFile::remove(path);
        return false;
    }
    const QString line = decodeLine(file.readLine(handOffLineLimit));
    file.close();
    QFile::remove(path);
    if (quiet) {
        // Coming back to the program acts only on a hand-off that names an
        // existing document.
        QString document = line;
        document.remove(QLatin1Char('\n'));
        document.remove(QLatin1Char('\r'));
        if (document.isEmpty() || !QFileInfo(document).isFile())
            return false;
    }
    return openRelatedFile(line);
}

bool UvoMainWindow::openRelatedFile(QString fileName)
{
    fileName.remove(QLatin1Char('\n'));
    fileName.remove(QLatin1Char('\r'));
    const QString d = fileName;
    associatedFile = d;
    const QString related = UvoLinks::relatedDocument(d);
    if (d.isEmpty() || !QFileInfo::exists(d)) {
        const QString text =
            d.isEmpty() ? tr("Unable to connect.  Please ensure that the application you wish to connect to is "
                             "running and the desired file is open.")
                        : tr("Unable to connect to %1.  The file was not found.").arg(related);
        UvoPrompts::current().ask(this, QMessageBox::Information, tr("Unable to Connect"), text, QMessageBox::Ok);
        return false;
    }
    // A cancelled save prompt keeps the open document as it is.
    if (!fileClose())
        return false;
    setCurrentFile(QString());
    QString source = d;
    if (QFileInfo::exists(related)) {
        openFile(related);
        mergeOLEConvertFiles(source);
    } else {
        fileNewEmpty();
        if (!mergeOLEConvertFiles(source))
            fileNew();
        setCurrentFile(related);
        fileSave();
    }
    filmStrip->selectGraphic(collection->currentGraphic());
    connectCollectionSignals();
    return true;
}

bool UvoMainWindow::mergeOLEConvertFiles(QString &fileName)
{
    const QString first = fileName + QLatin1String(UvoLinks::documentExtension) + QStringLiteral("0000.temp");
    if (!QFileInfo::exists(first))
        return false;
    const int keptMode = oleMode;
    oleMode = 3;
    // Every "0000" of the first name is the counter.
    const QStringList parts = first.split(QStringLiteral("0000"));
    for (int n = 0; n < 100000; ++n) {
        const QString name = parts.join(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
        {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly))
                break;
        }
        mergeFile(name, false);
        QFile::remove(name);
    }
    QByteArray geometry = saveGeometry();
    connectGraphics(geometry);
    collection->update();
    const bool saved = saveDocument(UvoLinks::relatedDocument(fileName));
    oleMode = keptMode;
    if (saved)
        setCurrentFile(currentFile());
    return true;
}

void UvoMainWindow::connectThrough(quint8 product, ReportScript script, QAction *defaultAction, bool activate)
{
    const bool asked = savePromptAnswered;
    savePromptAnswered = false;
    if (!asked && product != 7 && !maybeSave())
        return;
    const LinkCommand running;
    bool reached = true;
    if (script != ReportScript::None) {
        // A hand-off left from an earlier run must not answer for this one.
        removeUnlessLink(handOffPath());
        UvoScriptOutcome outcome = UvoScriptOutcome::Ran;
        switch (script) {
        case ReportScript::Word: outcome = UvoOfficeScripts::reportWordDocument(); break;
        case ReportScript::PowerPoint: outcome = UvoOfficeScripts::reportPowerPointDocument(); break;
        case ReportScript::Pages: outcome = UvoOfficeScripts::reportPagesDocument(); break;
        case ReportScript::Keynote: outcome = UvoOfficeScripts::reportKeynoteDocument(); break;
        case ReportScript::None: break;
        }
        reached = outcome == UvoScriptOutcome::Ran;
        if (!reached)
            sayScriptNotRun(this, outcome);
    }
    if (product == 7 || (reached && readConnectionHandOff(false))) {
        connectedProduct = product;
        if (product != 7) {
            // The related document belongs to the connection from now on.
            saveOnEdit = true;
            fileSave();
        }
    }
    connectMenu->setDefaultAction(defaultAction);
    _saveDefaultConnect();
    populateToolBars();
    showFilmStrip();
    raise();
    if (activate)
        QApplication::setActiveWindow(this);
}

void UvoMainWindow::connectToWord()
{
    connectThrough(1, ReportScript::Word, connectWordAct, false);
}

void UvoMainWindow::connectToPowerpoint()
{
    connectThrough(2, ReportScript::PowerPoint, connectPowerpointAct, true);
}

void UvoMainWindow::connectToPages()
{
    connectThrough(3, ReportScript::Pages, connectPagesAct, false);
}

void UvoMainWindow::connectToKeynote()
{
    connectThrough(4, ReportScript::Keynote, connectKeynoteAct, false);
}

void UvoMainWindow::connectToOneNote()
{
    connectThrough(6, ReportScript::None, connectOneNoteAct, true);
}

void UvoMainWindow::connectToLibreMath()
{
    connectThrough(7, ReportScript::None, connectLibreMathAct, false);
}

void UvoMainWindow::connectToFile()
{
    if (!maybeSave())
        return;
    QAction *chosen = connectMenu ? connectMenu->defaultAction() : nullptr;
    if (!chosen)
        return;
    savePromptAnswered = true;
    chosen->trigger();
    savePromptAnswered = false;
}

void UvoMainWindow::connectToOther()
{
    const bool asked = savePromptAnswered;
    savePromptAnswered = false;
    if (!asked && !maybeSave())
        return;
    const QString name = UvoPrompts::current().openFileName(this, tr("Connect To File"), QString(),
                                                            tr("Files (*.*)"));
    if (openRelatedFile(name)) {
        connectedProduct = 5;
        saveOnEdit = true;
        fileSave();
        populateToolBars();
        showFilmStrip();
    }
    raise();
}

void UvoMainWindow::connectBreak()
{
    connectedProduct = 0;
    populateToolBars();
    hideFilmStrip();
    raise();
}

void UvoMainWindow::_saveDefaultConnect()
{
    defaultConnect = connectedProduct;
    QSettings settings;
    settings.setValue(QStringLiteral("defaultConnect"), defaultConnect);
    settings.sync();
    if (connectMenu && connectMenu->defaultAction())
        connectAct->setText(connectMenu->defaultAction()->text());
}

void UvoMainWindow::openConnectedFolder()
{
    if (connectedProduct == 0) {
        QApplication::beep();
        return;
    }
    showInExplorer(associatedFile);
}

void UvoMainWindow::extractFromWordOLE()
{
    const LinkCommand running;
    QProgressDialog progress(tr("Extracting graphics from Word"), QString(), 0, 2);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.show();
    const QString startFile = UvoLinks::tempFile(QLatin1String(UvoLinks::extractStartName));
    const QString endFile = UvoLinks::tempFile(QLatin1String(UvoLinks::extractEndName));
    // Markers of an earlier run must not end this one's wait.
    removeUnlessLink(endFile);
    const UvoScriptOutcome outcome = UvoOfficeScripts::extractWordGraphs();
    if (outcome != UvoScriptOutcome::Ran || !waitForFile(endFile, UvoLinks::extractionWaitMs)) {
        progress.close();
        sayScriptNotRun(this, outcome);
        return;
    }
    progress.setValue(1);
    if (!oleObjectName.isEmpty())
        removeUnlessLink(UvoLinks::tempFile(oleObjectName + QStringLiteral(".temp")));
    removeUnlessLink(startFile);
    removeUnlessLink(endFile);
    connectToWord();
    progress.setValue(2);
}

bool UvoMainWindow::wordTemplateInstalled()
{
    const QFileInfo installed(UvoLinks::wordStartupFolder() + QLatin1String(UvoLinks::templateName));
    return installed.isFile() && !installed.isSymLink();
}

bool UvoMainWindow::copyWordTemplateFileToUserProfile()
{
    QString source = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    source = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the program's own template goes into Word's start-up folder, and
    // only from a regular file.
    const QString name = QLatin1String(UvoLinks::templateName);
    const QFileInfo from(source + name);
    if (from.isSymLink() || !from.isFile())
        return false;
    return QFile::copy(from.filePath(), UvoLinks::wordStartupFolder() + name);
}
