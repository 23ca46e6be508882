/*
 * Runs the main window of a graph document: it builds the toolbars and the constants panel, adds
 * and copies pages, spreads preferences over them, and reads, merges and writes the document file.
 * The collection holds the pages, and connectPage ties a page's signals to this window, the
 * collection and the film strip. The constants panel is moved to the current page's constant set
 * as pages change. loadDocument and mergeDocument only fill a collection and hand back a window
 * geometry; connectGraphics then wires the pages, rebuilds the strip and applies that geometry, so
 * it needs the toolbars to exist.
 */
#include "app/mirell.h"

#include "app/uvoconstantcontroller.h"
#include "app/uvodocumentfile.h"
#include "app/uvoprompts.h"
#include "app/uvostandarddialogs.h"
#include "app/wholefile.h"
#include "document/mirluiinterface.h"
#include "document/uvofilmstrip.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "foundation/programstate.h"
#include "properties/uvographpreferencestree.h"
#include "function/uvoconstantset.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// Empties the collection before deleting anything, so code that runs while a page is destroyed
// finds no pages instead of a list with dead pointers. The index -1 stands for no selection.
void deletePages(UvoGraphicCollection *collection)
{
    const QVector<UvoGraphicBase *> pages = collection->pages;
    collection->pages.clear();
    collection->selected = -1;
    qDeleteAll(pages);
}

} // namespace

Mirell::Mirell(QWidget *parent, Qt::WindowFlags flags) : UvoMainWindow(parent, flags, false)
{
    setupUi();
    pictureOption = false;
}

Mirell::~Mirell()
{
    // The application outlives this window, so its signals are cut first and none can arrive while
    // the parts below are being taken down.
    disconnect(qApp, nullptr, this, nullptr);
    // The panel may still point at a page's constant set; the pages go
    // while this window can still take their signals.
    if (constantsController)
        constantsController->disconnectConstantSet();
    if (collection) {
        // Cuts only the pages' connections to this window, so that signals sent during their
        // removal start none of its slots. The connections to the collection and the film strip
        // are not touched here.
        for (UvoGraphicBase *page : collection->pages)
            disconnect(page, nullptr, this, nullptr);
        clearCollection();
    }
}

void Mirell::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MirellClass"));
    resize(538, 603);
    ui.centralWidget = new QWidget(this);
    ui.centralWidget->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(ui.centralWidget);
    ui.menuBar = new QMenuBar(this);
    ui.menuBar->setObjectName(QStringLiteral("menuBar"));
    ui.menuBar->setGeometry(QRect(0, 0, 538, 21));
    setMenuBar(ui.menuBar);
    ui.statusBar = new QStatusBar(this);
    ui.statusBar->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(ui.statusBar);
    // A permanent widget sits beside the temporary messages, so the page size stays readable while
    // a status text is shown. update() fills the label.
    sizeLabel = new QLabel(ui.statusBar);
    sizeLabel->setObjectName(QStringLiteral("pageSize"));
    ui.statusBar->addPermanentWidget(sizeLabel);
    setWindowTitle(QCoreApplication::translate("MirellClass", "Uvo Graph 5"));
}

UvoGraphWidget *Mirell::currentPage() const
{
    // The result is null without a collection, without a current page, and when the current page
    // is not a graph page, so callers have to test it.
    return collection ? qobject_cast<UvoGraphWidget *>(collection->currentGraphic()) : nullptr;
}

void Mirell::createGraphics()
{
    // The concrete type matters: saveDocument and readXml cast the collection to
    // UvoGraphCollection with static_cast, which checks nothing at run time.
    collection = new UvoGraphCollection(nullptr);
}

// ---- actions, menus, toolbars ----

void Mirell::createActions()
{
    UvoMainWindow::createActions();
    editGraphAct = new QAction(QIcon(QStringLiteral(":/Toolbar/Resources/ToolbarEdit.png")), tr("Edit Graph"), this);
    editGraphAct->setShortcut(QKeySequence(tr("Ctrl+E")));
    connect(editGraphAct, &QAction::triggered, this, &Mirell::editGraphic);

    // Each row names the action member to fill, its text, its icon file and its slot. The rows
    // also set the order of the mode buttons, since populateToolBars adds the group's actions as
    // they were entered.
    const struct
    {
        QAction **action;
        const char *text;
        const char *icon;
        void (Mirell::*slot)();
    } modes[] = {
        {&selectModeAct, "Select Mode", "ToolbarSelect.png", &Mirell::setSelectMode},
        {&tableModeAct, "Table of Values Mode", "ToolbarTable.png", &Mirell::setTableMode},
        {&integralModeAct, "Integral Mode", "ToolbarIntegral.png", &Mirell::setIntegralMode},
        {&tangentModeAct, "Tangent/Secant Mode", "ToolbarTangent.png", &Mirell::setTangentMode},
        {&pointModeAct, "Points Mode", "ToolbarPoints.png", &Mirell::setPointMode},
        {&zoomModeAct, "Zoom Mode", "ToolbarZoom.png", &Mirell::setZoomMode},
    };
    modeGroup = new QActionGroup(this);
    modeGroup->setExclusive(true);
    for (const auto &m : modes) {
        *m.action = new QAction(QIcon(QStringLiteral(":/Toolbar/Resources/") + QLatin1String(m.icon)),
                                tr(m.text), this);
        (*m.action)->setCheckable(true);
        modeGroup->addAction(*m.action);
        connect(*m.action, &QAction::triggered, this, m.slot);
    }
    // setChecked does not emit triggered, so ticking the button below would not run setSelectMode.
    // The page is therefore put in mode 0 separately, to agree with the button.
    if (UvoGraphWidget *page = currentPage())
        page->setMode(0);
    selectModeAct->setChecked(true);
    connect(&interviewWizard, &QWizard::finished, this, &Mirell::interviewComplete);
}

void Mirell::createShortcuts()
{
    // The Copy action already answers Ctrl+C: a second enabled binding of
    // the same key would make the key ambiguous and run neither. The
    // shortcut object stays for windows whose Copy action has no key.
    copyShortcut = new QShortcut(QKeySequence(tr("Ctrl+C", "Edit|Copy")), this);
    copyShortcut->setContext(Qt::WindowShortcut);
    connect(copyShortcut, &QShortcut::activated, this, &Mirell::editCopy);
    copyShortcut->setEnabled(!copyAct || !copyAct->shortcuts().contains(copyShortcut->key()));
}

void Mirell::createMenus()
{
    saveAsMenu = new QMenu(tr("&Save As"), this);
    fileMenu = new QMenu(tr("&File"), this);
    editMenu = new QMenu(tr("&Edit"), this);
    toolsMenu = new QMenu(tr("&Tools"), this);
    helpMenu = new QMenu(tr("&Help"), this);
    connectMenu = new QMenu(tr("Connect"), this);
    populateMenus(false);
    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(editMenu);
    menuBar()->addMenu(toolsMenu);
    menuBar()->addMenu(helpMenu);
}

void Mirell::createToolBars()
{
    toolsToolBar = addToolBar(tr("Uvo Graph Tools"));
    toolsToolBar->setObjectName(QStringLiteral("UvoGraphTools"));
    toolsToolBar->setMovable(false);
    toolsToolBar->setFloatable(false);
    toolsToolBar->show();
    UvoMainWindow::createToolBars();

    constantsController = new UvoConstantController(this);
    constantsController->updateLayout();
    constantsToolBar = new QToolBar(tr("Constants"), this);
    constantsToolBar->setObjectName(QStringLiteral("Constants"));
    constantsToolBar->addWidget(constantsController);
    constantsToolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The panel starts hidden and appears when a page's showConstants signal reaches
    // showConstantsToolbar.
    constantsToolBar->hide();
    addToolBar(Qt::RightToolBarArea, constantsToolBar);
    connect(constantsController, &UvoConstantController::constantChanged, this, &Mirell::updateCurrentGraphic,
            Qt::UniqueConnection);
    populateToolBars();
}

// Builds the toolbar anew for one of three situations: oleMode set, connected to a product, or
// standing alone. It has to run again whenever the connection or the number of pages changes, and
// it needs the actions, the mode group and the collection in place.
void Mirell::populateToolBars()
{
    toolsToolBar->clear();
    if (oleMode != 0) {
        for (QAction *a : {saveAct, printAct, copyAct, greenTickAct, redCrossAct})
            toolsToolBar->addAction(a);
        toolsToolBar->addSeparator();
        toolsToolBar->addAction(editGraphAct);
        toolsToolBar->addActions(modeGroup->actions());
        toolsToolBar->addAction(aboutAct);
        return;
    }
    if (connectedProduct == 0) {
        for (QAction *a : {newAct, openAct, saveAct, printAct})
            toolsToolBar->addAction(a);
    }
    // An unconnected document with one page shows New, Open, Save and Print but no page buttons;
    // its second page brings them in. A connected document lacks those four file buttons, yet has
    // the page buttons from its first page on, and also the tick and the cross.
    if (connectedProduct != 0 || collection->count() > 1) {
        toolsToolBar->addAction(newGraphicAct);
        toolsToolBar->addAction(newCopyGraphicAct);
    }
    toolsToolBar->addAction(copyAct);
    toolsToolBar->addAction(connectAct);
    updateConnectIcon();
    if (connectedProduct != 0) {
        toolsToolBar->addAction(greenTickAct);
        toolsToolBar->addAction(redCrossAct);
    }
    toolsToolBar->addSeparator();
    toolsToolBar->addAction(editGraphAct);
    toolsToolBar->addSeparator();
    toolsToolBar->addActions(modeGroup->actions());
    toolsToolBar->addAction(aboutAct);
    openFolderAct->setEnabled(connectedProduct != 0);
}

// ---- window ----

void Mirell::update()
{
    const UvoGraphWidget *page = currentPage();
    // Without a graph page the text is emptied, so the size of a page that has gone does not
    // linger. connectPage ties rectChanged to this method, which keeps the label in step with the
    // page.
    sizeLabel->setText(page ? page->sizeText() : QString());
    UvoMainWindow::update();
}

// ---- pages ----

void Mirell::newGraphic()
{
    addGraphicWidget(new UvoGraphWidget(nullptr, true, true, collection->viewZoom, nullptr));
}

void Mirell::newCopyGraphic()
{
    auto *page = new UvoGraphWidget(nullptr, true, true, collection->viewZoom, nullptr);
    // With no graph page to copy, the new page is added blank. The copying has to be finished
    // before addGraphicWidget, which adds the page to the document and hands its constant set to
    // the panel.
    if (UvoGraphWidget *source = currentPage()) {
        page->copyFrom(*source);
        // The copy keeps the slider constants in a set of its own.
        for (int i = 0; i < UvoConstantSet::constantCount; ++i) {
            const UvoConstant *from = source->constants->constant(i);
            UvoConstant *to = page->constants->constant(i);
            to->copyValues(*from);
            to->base = from->base;
            // The owner is the new page's set, not the source's, so each constant belongs to the
            // page it sits in.
            to->owner = page->constants;
        }
        // These values belong to the set as a whole rather than to one constant, so the loop above
        // does not reach them. A new field of this kind needs its own line here.
        const UvoConstantSet &s = *source->constants;
        UvoConstantSet &t = *page->constants;
        t.speed = s.speed;
        t.range = s.range;
        t.bounce = s.bounce;
        t.graded = s.graded;
        t.fadeFactor = s.fadeFactor;
        t.familyIndex = s.familyIndex;
    }
    addGraphicWidget(page);
}

void Mirell::connectPage(UvoGraphWidget *page)
{
    // Qt::UniqueConnection lets this run twice for one page without doubling its signals, which
    // matters because connectGraphics walks the whole collection, wired pages included. It works
    // only with member functions: a lambda in such a place would be connected again each time.
    connect(page, &UvoGraphWidget::showConstants, this, &Mirell::showConstantsToolbar, Qt::UniqueConnection);
    connect(page, &UvoGraphWidget::hideConstants, this, &Mirell::hideConstantsToolbar, Qt::UniqueConnection);
    connect(page, &UvoGraphicBase::needUpdate, collection, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    connect(page, &UvoGraphicBase::needUpdate, filmStrip, &UvoFilmStrip::update, Qt::UniqueConnection);
    connect(page, &UvoGraphWidget::rectChanged, this, &Mirell::update, Qt::UniqueConnection);
    connect(page, &UvoGraphWidget::changeToSelectMode, this, &Mirell::changeToSelectMode, Qt::UniqueConnection);
    // A line named as having no value draws once the view reaches its
    // values: the message naming it goes with the next redraw.
    connect(page, &UvoGraphicBase::needUpdate, this, &Mirell::followLinesMessage, Qt::UniqueConnection);
}

void Mirell::followLinesMessage()
{
    // Only the current page may refresh the message, so redraws of other pages are ignored.
    // sender() is set only while a signal is being delivered; called directly, this does nothing.
    if (UvoGraphicBase *page = collection->currentGraphic(); page && page == sender())
        refreshUnreadableLines(statusBar(), page);
}

void Mirell::addGraphicWidget(UvoGraphWidget *page)
{
    page->SetAllChange(true);
    // Makes the page rectangle empty: with left and top at 0, right and bottom become -1.
    page->pageRect.setRight(page->pageRect.left() - 1);
    page->pageRect.setBottom(page->pageRect.top() - 1);
    // The page being left keeps the window's size as it is now.
    if (UvoGraphicBase *left = collection->currentGraphic())
        left->windowGeometry = windowRect();
    collection->addGraphic(page);
    if (UvoGraphicBase *current = collection->currentGraphic())
        current->windowGeometry = windowRect();
    connectPage(page);
    collection->update();
    filmStrip->addGraphic(page);
    if (collection->count() < 2)
        hideFilmStrip();
    else
        showFilmStrip();
    filmStrip->update();
    // The number of pages has just changed, and going from one to two adds the page buttons to the
    // toolbar, just as it brings up the film strip.
    populateToolBars();
    touchDocument();
    if (constantsController) {
        constantsController->disconnectConstantSet();
        constantsController->setConstantSet(page->constants);
    }
}

void Mirell::changeSelection(UvoGraphicBase *page)
{
    if (!page)
        return;
    UvoMainWindow::changeSelection(page);
    // attachConstantsController asks currentPage(), so it has to follow the base class's handling
    // of the change.
    attachConstantsController();
}

void Mirell::attachConstantsController()
{
    if (!constantsController)
        return;
    // The old set is released before the new one is attached. Without a graph page there is
    // nothing to adjust, so the panel is released and hidden as well.
    if (UvoGraphWidget *page = currentPage()) {
        constantsController->disconnectConstantSet();
        constantsController->setConstantSet(page->constants);
    } else {
        constantsController->disconnectConstantSet();
        hideConstantsToolbar();
    }
}

void Mirell::cleanUp()
{
    if (constantsController)
        constantsController->disconnectConstantSet();
}

bool Mirell::fileClose()
{
    if (!UvoMainWindow::fileClose())
        return false;
    hideConstantsToolbar();
    return true;
}

void Mirell::editPage(UvoGraphWidget *page)
{
    // The page's controller opens the graph properties on their first page
    // and records the edit as one undo step.
    if (page && page->controller && page->undoStack) {
        if (page->controller->editFunctions(page, page->undoStack, 0)) {
            page->setModified(true);
            page->updateAll();
        }
    }
}

void Mirell::editSelection(UvoGraphicBase *page)
{
    suspendFocusIn();
    if (auto *graph = qobject_cast<UvoGraphWidget *>(page))
        editPage(graph);
    touchDocument();
}

void Mirell::editGraphic()
{
    suspendFocusIn();
    if (UvoGraphWidget *page = currentPage())
        editPage(page);
    touchDocument();
}

void Mirell::toolsPreferences()
{
    UvoGraphWidget *page = currentPage();
    UvoGraphPreferencesTree dialog(collection, page, QSettings().fileName(), nullptr);
    // Cancelling leaves before any settings are written. After acceptance the collection's
    // settings are stored even without a page, while the graph options need one, because they are
    // taken from the current page.
    if (UvoPrompts::current().runDialog(dialog) != QDialog::Accepted)
        return;
    collection->writeSettings();
    if (!page)
        return;
    page->options.writeSettings(QStringLiteral("UvoG"));
    // The loop also reaches the current page, so its options are copied first; otherwise
    // applyPreferences would read from the very record it is changing.
    const UvoOptionGraph4 chosen = page->options;
    for (UvoGraphicBase *base : collection->pages) {
        if (auto *each = qobject_cast<UvoGraphWidget *>(base)) {
            each->applyPreferences(chosen);
            // Every page shows the new choices at its next paint.
            each->SetAllChange(true);
            each->updateAll();
        }
    }
    touchDocument();
}

void Mirell::rerunInterview()
{
    // runInterview returns at once while this flag is set, so it is cleared for the call. The
    // wizard is shown without waiting for its end, so the flag is set again while the wizard is
    // still open, and cancelling it leaves the interview counted as done.
    collection->interviewed = false;
    runInterview();
    collection->interviewed = true;
}

// ---- modes and constants ----

void Mirell::setPageMode(int mode)
{
    if (UvoGraphWidget *page = currentPage())
        page->setMode(mode);
}

// The numbers are the page's own mode codes, not button positions: zoom is the last button but
// mode 3. Code 2 has no command here.
void Mirell::setSelectMode() { setPageMode(0); }
void Mirell::setIntegralMode() { setPageMode(1); }
void Mirell::setZoomMode() { setPageMode(3); }
void Mirell::setTangentMode() { setPageMode(4); }
void Mirell::setPointMode() { setPageMode(5); }
void Mirell::setTableMode() { setPageMode(6); }

void Mirell::changeToSelectMode()
{
    // The request comes from a page, not from a click, so both sides are set by hand. The
    // exclusive group unticks the button that was on before.
    setPageMode(0);
    selectModeAct->setChecked(true);
}

void Mirell::showConstantsToolbar()
{
    // While the user is in one of the panel's controls nothing is done, so updateLayout does not
    // rearrange the panel in the middle of an entry.
    if (!constantsController || constantsController->anyControlHasFocus())
        return;
    constantsController->updateLayout();
    constantsToolBar->show();
    constantsToolBar->update();
}

void Mirell::hideConstantsToolbar()
{
    if (constantsToolBar)
        constantsToolBar->hide();
}

void Mirell::updateCurrentGraphic()
{
    if (UvoGraphWidget *page = currentPage()) {
        // The slider constants changed: the page computes its curves anew,
        // and the document keeps the new values when saved. The panel also
        // reports a field that lost the focus unchanged: only values other
        // than those the page last drew with are a change.
        const QVector<double> &drawn = page->sampledConstants;
        // A list shorter than the set counts as a change, and it also stops the loop from
        // starting, so drawn[i] is never read past its end. Otherwise the values are compared
        // exactly: moving a constant from 2 to 2.5 marks the page modified, leaving it at 2 does
        // not. The redraw below happens either way.
        bool changed = drawn.size() < UvoConstantSet::constantCount;
        for (int i = 0; !changed && i < UvoConstantSet::constantCount; ++i)
            changed = page->constants->constant(i) && page->constants->constant(i)->value != drawn[i];
        if (changed)
            page->setModified(true);
        page->SetAllChange(true);
        page->updateAll();
    }
}

// ---- document file ----

bool Mirell::saveDocument(const QString &path)
{
    UvoDocumentHeader header;
    header.connectedProduct = connectedProduct;
    header.associatedFile = associatedFile;
    QString error;
    bool saved = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The order is header, pages, then window geometry and state, and loadDocument reads them
        // in the same order, so a change here needs the same change there. A stream error is
        // returned as false to saveDataFile.
        saved = saveDataFile(path,
                             [&](QDataStream &s) {
                                 writeDocumentHeader(s, header);
                                 s << *static_cast<UvoGraphCollection *>(collection);
                                 s << saveGeometry() << saveState(0);
                                 return s.status() == QDataStream::Ok;
                             },
                             &error);
        // The normal cursor comes back before the warning below, so the user does not answer it
        // under a wait cursor.
        QApplication::restoreOverrideCursor();
    }
    if (!saved) {
        UvoPrompts::current().ask(this, QMessageBox::Warning, tr("Uvo Graph"),
                                  tr("Cannot write file %1:\n%2.").arg(path, error), QMessageBox::Ok);
        return false;
    }
    // Reached only after a complete save, so a failed one does not give the document the new name.
    setCurrentFile(path);
    return true;
}

// Adds the file's pages behind those the target already holds. A refusal shows its reason, returns
// false and leaves the target with its earlier pages; a null target returns false without a
// message.
bool Mirell::loadDocument(const QString &path, UvoGraphCollection *target, QByteArray &geometry)
{
    if (!target)
        return false;
    // Every refused file is named with the reason, as a failed save is.
    const auto refuse = [this, &path](const QString &reason) {
        UvoPrompts::current().ask(this, QMessageBox::Warning, tr("Uvo Graph"),
                                  tr("Cannot read file %1:\n%2.").arg(path, reason), QMessageBox::Ok);
        return false;
    };
    const QString damaged = tr("the document is damaged or incomplete");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // A document is read from memory: its records look ahead and step
    // back, and on the file each of those asks the file system again. A
    // file too large for any document is not taken into memory.
    constexpr qint64 largestInMemory = 64 << 20;
    QBuffer body;
    QIODevice *device = &file;
    if (file.size() <= largestInMemory) {
        body.setData(file.readAll());
        // readAll returns whatever it got when reading fails, so only the error state tells a
        // cut-off body from a whole one.
        if (file.error() != QFileDevice::NoError)
            return refuse(file.errorString());
        body.open(QIODevice::ReadOnly);
        device = &body;
    }
    QDataStream s(device);
    // The fixed stream version decides how Qt's types are laid out in the bytes, whichever Qt the
    // program runs with. The stream for older documents needs the same setting.
    s.setVersion(QDataStream::Qt_4_8);
    UvoDocumentHeader header;
    header.connectedProduct = connectedProduct;
    header.associatedFile = associatedFile;
    const UvoHeaderRead kind = readDocumentHeader(s, header);
    if (kind == UvoHeaderRead::TooNew)
        return refuse(tr("the document was written by a newer version of Uvo Graph"));
    if (kind == UvoHeaderRead::Broken)
        return refuse(damaged);
    const int pagesBefore = target->count();
    if (kind == UvoHeaderRead::Current) {
        documentFileVersion = 5;
        documentTaggedForm = true;
        s >> *target;
    } else {
        QDataStream older(device);
        older.setVersion(QDataStream::Qt_4_8);
        older >> *target;
        // The second stream shares the device and goes on from its present position, but keeps a
        // status of its own. Copying that status lets the one test below cover both forms.
        s.setStatus(older.status());
    }
    // A body that does not read completely (or bytes that hold no
    // document) loads nothing: the pages read so far are dropped.
    const auto dropPages = [target, pagesBefore]() {
        // With 2 pages before and 3 read before the failure, the last 3 are removed and the first
        // of the old pages is selected; with none left the index is -1. Each page leaves the list
        // before it is deleted.
        while (target->count() > pagesBefore) {
            UvoGraphicBase *page = target->pages.takeLast();
            delete page;
        }
        target->selected = target->count() > 0 ? 0 : -1;
    };
    if (s.status() != QDataStream::Ok) {
        dropPages();
        return refuse(damaged);
    }
    // So does a body of which no page could be read: the pages of a layout
    // this program does not read are only blank pages.
    const qsizetype unreadPages = std::count_if(target->unreadParts.cbegin(), target->unreadParts.cend(),
                                                [](const UvoUnreadPart &part) {
                                                    return part.kind == UvoRecordKind::Page
                                                           || part.kind == UvoRecordKind::Pages;
                                                });
    // Three pages with three unread page records are refused; with one such record the document
    // loads. The first condition lets a document with no pages and no unread records through, and
    // connectGraphics then gives it a new page.
    if (unreadPages > 0 && target->count() - pagesBefore <= unreadPages) {
        dropPages();
        return refuse(tr("no page of the document can be read by this version of Uvo Graph"));
    }
    // The connection is taken over only now, so a refused file leaves the window's own connection
    // as it was.
    if (kind == UvoHeaderRead::Current) {
        connectedProduct = header.connectedProduct;
        associatedFile = header.associatedFile;
        QByteArray state;
        s >> geometry >> state;
        // The pages are already complete at this point, so a broken window geometry does not
        // refuse the document. An empty geometry tells connectGraphics to keep the window's size.
        if (s.status() != QDataStream::Ok)
            geometry.clear();
    }
    return true;
}

int Mirell::mergeDocument(const QString &path, QByteArray &geometry)
{
    // The file is read into a collection of its own, so a refused merge adds no page to the open
    // document. The result is the number of pages added, 0 on failure.
    UvoGraphCollection temporary(nullptr);
    // A merge brings pages, never the merged file's connection.
    const quint8 keptProduct = connectedProduct;
    const QString keptFile = associatedFile;
    const bool loaded = loadDocument(path, &temporary, geometry);
    connectedProduct = keptProduct;
    associatedFile = keptFile;
    collection->unreadParts = temporary.unreadParts;
    if (!loaded) {
        deletePages(&temporary);
        return 0;
    }
    const int n = temporary.count();
    // Merged pages take the window's present rectangle as their own.
    const QRect pageWindow = windowRect();
    for (UvoGraphicBase *page : temporary.pages) {
        collection->addGraphic(page);
        page->collection = collection;
        page->windowGeometry = pageWindow;
        page->setGeometry(pageWindow);
    }
    // The pages now belong to the open collection, so the temporary one must not still list them
    // when it goes out of scope.
    temporary.pages.clear();
    temporary.selected = -1;
    return n;
}

void Mirell::connectGraphics(QByteArray &geometry)
{
    filmStrip->clear();
    for (UvoGraphicBase *base : collection->pages) {
        if (auto *page = qobject_cast<UvoGraphWidget *>(base))
            connectPage(page);
        filmStrip->addGraphic(base);
    }
    // This comes after the loop because newGraphic wires its page and adds it to the strip itself;
    // done earlier, the page would enter the strip twice.
    if (collection->count() == 0)
        newGraphic();
    if (UvoGraphWidget *page = currentPage()) {
        constantsController->disconnectConstantSet();
        constantsController->setConstantSet(page->constants);
    }
    populateToolBars();
    saveOnEdit = connectedProduct != 0;
    // A connected document shows the strip even with a single page, unlike addGraphicWidget, which
    // goes by the count alone.
    if (connectedProduct != 0 || collection->count() > 1)
        showFilmStrip();
    else
        hideFilmStrip();  // the strip of the document closed before
    filmStrip->selectGraphic(collection->currentGraphic());
    filmStrip->update();
    // The document's window size, unless the user maximised the window or
    // made it full-screen: that choice stays.
    const bool keepState = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!geometry.isEmpty() && !keepState)
        restoreGeometry(geometry);
    // Clears only the minimised bit: a window both minimised and maximised comes back maximised
    // and active.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

bool Mirell::writeXml(const QString &path)
{
    UvoDocumentHeader header;
    header.connectedProduct = connectedProduct;
    header.associatedFile = associatedFile;
    QString error;
    const auto write = [&header](QIODevice *device) { return writeDocumentHeaderXml(device, header); };
    if (!saveWholeFile(path, write, &error)) {
        UvoPrompts::current().ask(this, QMessageBox::Warning, tr("Uvo Graph"),
                                  tr("Cannot write file %1:\n%2.").arg(path, error), QMessageBox::Ok);
        return false;
    }
    setCurrentFile(path);
    return true;
}

bool Mirell::readXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The reader fills this local header, and the window's connection changes only once the whole
    // read has succeeded. The pages take another way: the callback reads them straight into the
    // open collection. A failure is reported by the return value alone, with no message from here.
    UvoDocumentHeader header;
    header.connectedProduct = connectedProduct;
    header.associatedFile = associatedFile;
    auto *graphs = static_cast<UvoGraphCollection *>(collection);
    if (!readDocumentHeaderXml(&file, header, [graphs](UvoXmlReader &r) { graphs->readXml(r); }))
        return false;
    connectedProduct = header.connectedProduct;
    associatedFile = header.associatedFile;
    return true;
}
