// The file commands of the document window: New, Open, Merge, Close, Save,
// Save As, recent files, the title and the save prompt.
#include "app/uvomainwindow.h"

#include "app/uvoprompts.h"
#include "app/uvostandarddialogs.h"
#include "app/uvorecentfiles.h"
#include "document/uvofilmstrip.h"
#include "document/uvographiccollection.h"
#include "document/uvographicbase.h"
#include "foundation/documentreading.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString documentFilter()
{
    return QStringLiteral("Uvo Graph (*.uvog)");
}

// The folder in which the open, merge and save dialogs start; the home folder until
// rememberDirectory has stored one.
QString lastDirectory()
{
    return QSettings().value(QStringLiteral("lastDirectory"), QDir::homePath()).toString();
}

void rememberDirectory(const QString &file)
{
    QSettings settings;
    settings.setValue(QStringLiteral("lastDirectory"), QFileInfo(file).absolutePath());
    // Writes the setting out at once instead of leaving it to Qt's later flush, so another running
    // instance can read it.
    settings.sync();
}

// How the message names a part that could not be read; %1 is its page.
QString unreadPartText(UvoRecordKind kind)
{
    switch (kind) {
    case UvoRecordKind::Pages: return UvoMainWindow::tr("the list of pages");
    case UvoRecordKind::Page: return UvoMainWindow::tr("page %1");
    case UvoRecordKind::GraphOptions: return UvoMainWindow::tr("the graph options on page %1");
    case UvoRecordKind::Axes: return UvoMainWindow::tr("the axes on page %1");
    case UvoRecordKind::Style: return UvoMainWindow::tr("a default style on page %1");
    case UvoRecordKind::Function: return UvoMainWindow::tr("a function on page %1");
    case UvoRecordKind::Tangent: return UvoMainWindow::tr("a tangent on page %1");
    case UvoRecordKind::Integral: return UvoMainWindow::tr("an integral on page %1");
    case UvoRecordKind::MarkedPoint: return UvoMainWindow::tr("a marked point on page %1");
    case UvoRecordKind::Table: return UvoMainWindow::tr("a table of values on page %1");
    case UvoRecordKind::Annotation: return UvoMainWindow::tr("an annotation on page %1");
    }
    return QString();
}

// Ties the busy cursor to a block. Qt stacks override cursors, so each one set needs exactly one
// restore, and the destructor provides it on every way out, early returns included. Callers close
// the block before they report unread parts, so that message appears with the normal cursor.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Makes path the file that fileSave writes to and declares the document unchanged, so call it
// after the pages are in place. An empty path means untitled: the title then shows "Uvo
// Graph.uvog", and the next save asks for a name.
void UvoMainWindow::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    if (collection)
        collection->setModified(false);
    setWindowModified(false);
    const QString shown = path.isEmpty() ? QStringLiteral("Uvo Graph.uvog") : strippedName(path);
    setWindowFilePath(path);
    // Comes before updateRecentFileActions, which reads the list again; the other way round the
    // menu would lag one file behind.
    UvoRecentFiles::remember(path, oleMode == 0);
    if (oleMode != 0) {
        setWindowTitle(QCoreApplication::applicationName() + tr(" - Inserted Object"));
    } else {
        updateRecentFileActions();
        setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - ") + shown);
    }
}

// True means the caller may go on and discard the document. Cancel, a failed save and a save
// dialog that was cancelled all give false, which stops the close or open that asked. An
// unmodified document raises no question, but with saveOnEdit set it is still saved.
bool UvoMainWindow::maybeSave()
{
    if (collection && collection->isModified()) {
        const auto answer = UvoPrompts::current().ask(
            this, QMessageBox::Warning, QStringLiteral("Uvo Graph"),
            tr("The file has been modified.\nDo you want to save your changes?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            return fileSave();
        if (answer == QMessageBox::Cancel)
            return false;
        // No never saves, whatever the document's connection.
        return true;
    }
    return saveOnEdit ? fileSave() : true;
}

void UvoMainWindow::clearCollection()
{
    if (!collection)
        return;
    // The list is copied and emptied, and the film strip cleared, before any page is deleted.
    // While the page destructors run, neither the collection nor the strip can then reach a page
    // that is already gone.
    const QVector<UvoGraphicBase *> pages = collection->pages;
    collection->pages.clear();
    collection->selected = -1;
    if (filmStrip)
        filmStrip->clear();
    qDeleteAll(pages);
}

// Nothing is touched until maybeSave agrees, so false means the document is still open as it was.
// On success the collection stays in place but has no pages; callers such as fileNew add the first
// one.
bool UvoMainWindow::fileClose()
{
    if (!maybeSave())
        return false;
    cleanUp();
    clearCollection();
    collection->update();
    filmStrip->clear();
    filmStrip->selectGraphic(collection->currentGraphic());
    // A closed document is untitled: a later Save never writes the empty
    // document over the file that was open.
    saveOnEdit = false;
    setCurrentFile(QString());
    return true;
}

void UvoMainWindow::fileNew()
{
    if (!fileClose())
        return;
    newGraphic();
    // newGraphic may have marked the new document as changed; setting the empty path again clears
    // that, so closing an untouched new document asks nothing.
    setCurrentFile(QString());
    saveOnEdit = false;
}

void UvoMainWindow::fileNewEmpty()
{
    if (!fileClose())
        return;
    setCurrentFile(QString());
    saveOnEdit = false;
}

void UvoMainWindow::fileOpen()
{
    if (!maybeSave())
        return;
    const QString path =
        UvoPrompts::current().openFileName(this, tr("Open File"), lastDirectory(), documentFilter());
    if (path.isEmpty())
        return;
    // The question was answered above: the open must not ask again.
    if (openFile(path, false))
        saveOnEdit = false;
    // Also reached when the open failed, so the next dialog starts in the folder the user picked
    // last.
    rememberDirectory(path);
}

bool UvoMainWindow::openFile(const QString &path, bool askToSave)
{
    suspendFocusIn();
    // The file is read aside first: one that cannot be read (the reader
    // says why) leaves the open document open and as it was, connection
    // included.
    UvoGraphCollection incoming(nullptr);
    incoming.setZoom(collection->viewZoom);
    // Loading writes the connection straight into these two members. The old values are put back
    // right after it, and the ones read from the file are applied once fileClose has succeeded. A
    // failed read or a cancelled close therefore keeps the old connection.
    const quint8 keptProduct = connectedProduct;
    const QString keptFile = associatedFile;
    QByteArray geometry;
    bool loaded = false;
    {
        WaitCursor wait;
        loaded = loadDocument(path, &incoming, geometry);
    }
    const quint8 product = connectedProduct;
    const QString file = associatedFile;
    connectedProduct = keptProduct;
    associatedFile = keptFile;
    // Frees the pages read so far when the open is given up. The list is emptied before they are
    // deleted, so incoming holds no dangling pointers when it is destroyed at the end of the
    // method.
    const auto discard = [&incoming]() {
        const QVector<UvoGraphicBase *> read = incoming.pages;
        incoming.pages.clear();
        incoming.selected = -1;
        qDeleteAll(read);
    };
    if (!loaded) {
        discard();
        return false;
    }
    // With both flags off, maybeSave inside fileClose returns true without asking or saving. This
    // waits until the load has succeeded, because after a failed one the open document must keep
    // its unsaved state.
    if (!askToSave) {
        collection->setModified(false);
        saveOnEdit = false;
    }
    if (!fileClose()) {
        discard();
        return false;
    }
    connectedProduct = product;
    associatedFile = file;
    {
        WaitCursor wait;
        // The pages move over to the window's collection, so discard must not be called from here
        // on.
        collection->takePages(incoming);
        setCurrentFile(path);
        connectGraphics(geometry);
    }
    // What the lesson holds that cannot be read is named, as after an edit.
    followUnreadableLines(statusBar(), QString(), unreadableLinesOfPage(collection->currentGraphic()), false);
    reportUnreadParts(path, incoming.unreadParts);
    return true;
}

void UvoMainWindow::openRecentFile()
{
    // The slot learns which entry was chosen from the sender, so it works when started by an
    // action; called directly, it finds none and returns.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The close is asked for once the file has been read.
    if (openFile(action->data().toString()))
        saveOnEdit = false;
}

void UvoMainWindow::fileMerge()
{
    const QString path =
        UvoPrompts::current().openFileName(this, tr("Open File"), lastDirectory(), documentFilter());
    if (path.isEmpty())
        return;
    mergeFile(path, true);
    rememberDirectory(path);
    saveOnEdit = false;
}

// Adds the pages of path to the open document and returns how many arrived. If the collection is
// empty even then, a first page is created and saved, so the window is not left without one.
int UvoMainWindow::mergeFile(const QString &path, bool showMessage)
{
    suspendFocusIn();
    QByteArray geometry;
    int n = 0;
    {
        WaitCursor wait;
        n = mergeDocument(path, geometry);
        if (n > 0)
            connectGraphics(geometry);
        if (collection->count() == 0) {
            newGraphic();
            fileSave();
            filmStrip->selectGraphic(collection->currentGraphic());
        }
        collection->update();
    }
    if (showMessage) {
        // The path is filled in last: a file name containing something like "%1" would otherwise
        // be taken for a placeholder by the next arg call.
        UvoPrompts::current().ask(nullptr, QMessageBox::Information, tr("Merge File"),
                                  tr("%1 graphics merged from %2").arg(n).arg(path), QMessageBox::Ok);
        if (n > 0)
            reportUnreadParts(path, collection->unreadParts);
    }
    return n;
}

// Names at most five parts and counts the rest: with seven, five are listed, followed by "and 2
// more". A part whose page is 0 keeps its text as it is, because there is no page number to fill
// in. Nothing is shown when the list is empty or oleMode is 4.
void UvoMainWindow::reportUnreadParts(const QString &path, const QList<UvoUnreadPart> &parts)
{
    if (parts.isEmpty() || oleMode == 4)
        return;
    // A damaged file may list a part on every page: the first few stand
    // for the rest.
    constexpr int named = 5;
    QStringList texts;
    for (const UvoUnreadPart &part : parts.first(std::min<qsizetype>(parts.size(), named))) {
        const QString text = unreadPartText(part.kind);
        texts << (part.page > 0 ? text.arg(part.page) : text);
    }
    if (parts.size() > named)
        texts << tr("and %n more", nullptr, int(parts.size() - named));
    // Both values go into one arg call, which replaces them together, so a percent sign in the
    // path cannot disturb the second placeholder.
    UvoPrompts::current().ask(this, QMessageBox::Warning, tr("Uvo Graph"),
                              tr("Part of file %1 could not be read: %2.").arg(path, texts.join(tr(", "))),
                              QMessageBox::Ok);
}

bool UvoMainWindow::fileSave()
{
    if (m_currentFile.isEmpty())
        return fileSaveAs();
    // An embedded object's working copy lives in the temp folder: a link
    // planted at its name is never written through.
    if (oleMode != 0 && QFileInfo(m_currentFile).isSymLink())
        return false;
    return saveDocument(m_currentFile);
}

// A cancelled dialog returns false, which maybeSave passes on, so backing out here also calls off
// the close that led to it.
bool UvoMainWindow::fileSaveAs()
{
    const QString path = UvoPrompts::current().saveFileName(this, tr("Save File"), lastDirectory(),
                                                            documentFilter());
    if (path.isEmpty())
        return false;
    rememberDirectory(path);
    return saveDocument(path);
}
