#include "app/uvomainwindow.h"

#include "app/uvoprompts.h"
#include "app/uvoscrollarea.h"
#include "app/uvostandarddialogs.h"
#include "document/uvofilmstrip.h"
#include "document/uvographiccollection.h"
#include "document/uvographicbase.h"
#include "document/uvographicthumbnails.h"
#include "foundation/numbertext.h"
#include "foundation/versiontext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace {

// An embedded object's name becomes part of file names in the temp folder:
// only a bare file name is accepted.
bool isBareFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

} // namespace

UvoMainWindow::UvoMainWindow(QWidget *parent, Qt::WindowFlags flags, bool useScrollArea)
    : QMainWindow(parent, flags), useScrollArea(useScrollArea)
{
    connect(qApp, &QApplication::focusChanged, this, &UvoMainWindow::focusChanged);
}

UvoMainWindow::~UvoMainWindow()
{
    // No focus notice may reach the half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
    if (collection) {
        // The pages belong to the window, not to the collection.
        clearCollection();
        delete collection;
        collection = nullptr;
    }
}

int UvoMainWindow::majorVersion()
{
    const QString version = versionText();
    return int(textToNumber(version.left(version.indexOf(QLatin1Char('.'))), false));
}

QString UvoMainWindow::strippedName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString UvoMainWindow::applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

void UvoMainWindow::init()
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    QCoreApplication::setOrganizationName(QStringLiteral("Rederu"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("rederu.example"));
    QCoreApplication::setApplicationVersion(versionText());
    QCoreApplication::setApplicationName(QStringLiteral("Uvo Graph ") + formatNumber(majorVersion()));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    const QStringList args = m_argumentsSet ? m_arguments : QCoreApplication::arguments();
    if (args.size() > 1) {
        const QString word = args.at(1).toUpper();
        if (args.size() > 2) {
            if (!isBareFileName(args.at(2))) {
                // Refused before any file is touched.
                m_exitCode = 2;
                return;
            }
            oleObjectName = args.at(2);
        }
        if (word == QLatin1String("OLENEW"))
            oleMode = 1;
        else if (word == QLatin1String("OLEEDIT"))
            oleMode = 2;
        else if (word == QLatin1String("OLEUPDATE"))
            oleMode = 4;
        else if (word == QLatin1String("WORD")) {
            // Succeeds when the template is in Word's start-up folder
            // afterwards: copied now, or there from an earlier install (the
            // copy never overwrites). An installer must learn of a failure.
            copyWordTemplateFileToUserProfile();
            m_exitCode = wordTemplateInstalled() ? 0 : 1;
            return;
        } else {
            // By its full path: the title, saving and the recent files then
            // name the same file whatever the working folder later.
            m_startupPath = QFileInfo(args.at(1)).absoluteFilePath();
        }
        if (oleMode != 0 && oleObjectName.isEmpty()) {
            // An embedding start needs the object's name.
            m_exitCode = 2;
            return;
        }
    }

    createGraphics();
    createActions();
    createShortcuts();
    setCentralWidget(collection);
    centralReference = collection;
    createMenus();
    createToolBars();
    connectCollectionSignals();
    checkForUpdates(false);
    createCentralWidget();
    UvoGraphicThumbnails::setDeleteConfirmer([](QWidget *parent) {
        return UvoPrompts::current().ask(parent, QMessageBox::Warning, UvoGraphicThumbnails::tr("Confirm Delete"),
                                         UvoGraphicThumbnails::tr("Really Delete?"),
                                         QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    });
    openStartupDocument();
}

void UvoMainWindow::connectCollectionSignals()
{
    connect(filmStrip, &UvoFilmStrip::selectionChanged, this, &UvoMainWindow::changeSelection,
            Qt::UniqueConnection);
    connect(filmStrip, &UvoFilmStrip::selectionEdited, this, &UvoMainWindow::editSelection, Qt::UniqueConnection);
    connect(filmStrip->thumbnails(), &UvoGraphicThumbnails::deleteWidget, this, &UvoMainWindow::deleteGraphic,
            Qt::UniqueConnection);
    connect(collection, &UvoGraphicCollection::hideFilmStrip, this, &UvoMainWindow::hideFilmStrip,
            Qt::UniqueConnection);
    connect(collection, &UvoGraphicCollection::showFilmStrip, this, &UvoMainWindow::showFilmStrip,
            Qt::UniqueConnection);
    connect(collection, &UvoGraphicCollection::uiMovingFocus, this, &UvoMainWindow::suspendFocusIn,
            Qt::UniqueConnection);
}

void UvoMainWindow::createCentralWidget()
{
    if (!useScrollArea)
        return;
    if (!scrollArea)
        scrollArea = new UvoScrollArea(this);
    centralReference = scrollArea;
    collection->setFixedSize(1133, 1133);
    scrollArea->setWidget(collection);
    scrollArea->setWidgetResizable(true);
    setCentralWidget(scrollArea);
}

void UvoMainWindow::openStartupDocument()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    if (!m_startupPath.isEmpty() && oleMode == 0) {
        openRelatedFile(m_startupPath);
        // A document that could not be opened still leaves one empty page.
        if (collection->count() == 0)
            newGraphic();
        collection->update();
        selectGraphicFromClipboard();
    } else if (oleMode != 0) {
        openOLEFile();
        collection->update();
    } else {
        QSettings settings;
        const QByteArray geometry = settings.value(QStringLiteral("mainWindowGeometry")).toByteArray();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
        const QByteArray state = settings.value(QStringLiteral("mainWindowState")).toByteArray();
        if (!state.isEmpty())
            restoreState(state, 0);
        newGraphic();
        setCurrentFile(QString());
    }
}

void UvoMainWindow::closeEvent(QCloseEvent *event)
{
    if (oleMode != 0) {
        event->ignore();
        greenTick();
        return;
    }
    {
        QSettings settings;
        settings.setValue(QStringLiteral("mainWindowGeometry"), saveGeometry());
        settings.setValue(QStringLiteral("mainWindowState"), saveState(0));
    }
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void UvoMainWindow::keyPressEvent(QKeyEvent *event)
{
    if (collection) {
        if (UvoGraphicBase *page = collection->currentGraphic()) {
            static_cast<QObject *>(page)->event(event);
            return;
        }
    }
    event->ignore();
}

void UvoMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (collection) {
        if (UvoGraphicBase *page = collection->currentGraphic())
            page->clearImageCache();
    }
}

void UvoMainWindow::update()
{
    if (centralReference)
        centralReference->update();
    else
        QMainWindow::update();
}

void UvoMainWindow::hideFilmStrip()
{
    if (graphsToolBar)
        graphsToolBar->hide();
}

void UvoMainWindow::showFilmStrip()
{
    if (graphsToolBar)
        graphsToolBar->show();
}

void UvoMainWindow::touchDocument()
{
    if (saveOnEdit)
        fileSave();
}

// ---- page commands shared by every document window ----

void UvoMainWindow::changeSelection(UvoGraphicBase *page)
{
    if (!page)
        return;
    if (UvoGraphicBase *current = collection->currentGraphic())
        current->windowGeometry = windowRect();
    collection->changeSelection(page);
    if (UvoGraphicBase *now = collection->currentGraphic())
        takePageWindowSize(now->windowGeometry);
    touchDocument();
}

void UvoMainWindow::takePageWindowSize(const QRect &remembered)
{
    // A page that never was current keeps the window's size, and so does
    // a window the user maximised or made full-screen: a page never takes
    // that choice back.
    if (remembered.width() <= 0 || remembered.height() <= 0)
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect r = windowRect();
    setGeometry(QRect(r.left(), r.top(), remembered.width(), remembered.height()));
}

void UvoMainWindow::deleteGraphic(UvoGraphicBase *page)
{
    suspendFocusIn();
    if (!page || !collection->pages.contains(page))
        return;
    // The constants panel may work on the page's own set: let it go first.
    cleanUp();
    collection->deleteWidget(page);
    // The document lost a page: it has to be saved again.
    collection->setModified(true);
    if (page->collection == collection)
        page->collection = nullptr;
    page->hide();
    page->deleteLater();
    filmStrip->selectGraphic(collection->currentGraphic());
    attachConstantsController();
    collection->update();
    touchDocument();
}

void UvoMainWindow::editSelectAll()
{
    if (UvoGraphicBase *page = collection->currentGraphic())
        page->selectAll();
}

void UvoMainWindow::editUndo()
{
    if (UvoGraphicBase *page = collection->currentGraphic()) {
        // An undone edit may bring back or mend a line that cannot be
        // read: the status bar follows.
        const QString before = unreadableLinesOfPage(page);
        page->undo();
        followUnreadableLines(statusBar(), before, unreadableLinesOfPage(page), false);
    }
    emit undoRedoCalled();
}

void UvoMainWindow::editRedo()
{
    if (UvoGraphicBase *page = collection->currentGraphic()) {
        const QString before = unreadableLinesOfPage(page);
        page->redo();
        followUnreadableLines(statusBar(), before, unreadableLinesOfPage(page), false);
    }
    emit undoRedoCalled();
}
