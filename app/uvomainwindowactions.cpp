// The command actions of the document window and the menus built from them.
#include "app/uvomainwindow.h"

#include "app/uvorecentfiles.h"
#include "document/uvofilmstrip.h"
#include "document/uvographicbase.h"
#include "document/uvographiccollection.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

namespace {

// The ":/" prefix makes Qt look in the resource system instead of on disk, so "ToolbarOpen.png"
// becomes ":/Toolbar/Resources/ToolbarOpen.png". A misspelt name raises no error: the action just
// shows no picture.
QString toolbarIcon(const char *name)
{
    return QStringLiteral(":/Toolbar/Resources/") + QLatin1String(name);
}

// Looks directly in the application folder, not in subfolders. populateMenus asks once per help
// item while it builds the Help menu, so a file that turns up later gets no entry until the menus
// are built again.
bool helpFileExists(const char *name)
{
    return QFileInfo::exists(UvoMainWindow::applicationFolder() + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

// The action's parent is the window, which therefore deletes it. Both icon and slot may be null,
// and that part is then skipped. The slot is the text made by SLOT(), which Qt matches at run
// time: a name that fits no declared slot still compiles, logs a warning and leaves an action that
// does nothing. Slots such as fileSave return bool, but that result is lost when they are started
// from here.
QAction *UvoMainWindow::makeAction(const QString &text, const char *icon, const char *slot)
{
    auto *action = new QAction(text, this);
    if (icon)
        action->setIcon(QIcon(toolbarIcon(icon)));
    if (slot)
        connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

// Fills the action members that populateMenus, updateRecentFileActions and updateConnectIcon use
// without a null check, so it has to run before them. It places nothing in a menu itself.
void UvoMainWindow::createActions()
{
    newGraphicAct = makeAction(tr("Add Graphic to File"), "ToolbarNewPage.png", SLOT(newGraphic()));
    newCopyGraphicAct = makeAction(tr("Add Copy of Current Graphic to File"), "ToolbarNewCopyPage.png",
                                   SLOT(newCopyGraphic()));
    // A page the user adds is a change to the document: closing or opening
    // another file asks before it is lost. (The same slots also build the
    // first page of a new document, which is not a change.)
    for (QAction *add : {newGraphicAct, newCopyGraphicAct}) {
        // makeAction has already connected the slot that adds the page, and Qt calls directly
        // connected receivers in the order they were connected. The lambda thus sees the page that
        // is current after the add. Connected first, it would mark the page that was current
        // before. With no collection or no current page nothing is marked.
        connect(add, &QAction::triggered, this, [this] {
            if (UvoGraphicBase *page = collection ? collection->currentGraphic() : nullptr)
                page->setModified(true);
        });
    }
    newAct = makeAction(tr("New"), "ToolbarNewFile.png", SLOT(fileNew()));
    openAct = makeAction(tr("Open..."), "ToolbarOpen.png", SLOT(fileOpen()));
    openAct->setShortcut(QKeySequence::Open);
    mergeAct = makeAction(tr("Merge a File..."), nullptr, SLOT(fileMerge()));
    closeAct = makeAction(tr("Close"), nullptr, SLOT(fileClose()));
    closeAct->setShortcut(QKeySequence::Close);
    saveAct = makeAction(tr("Save"), "ToolbarSave.png", SLOT(fileSave()));
    saveAct->setShortcut(QKeySequence::Save);
    printAct = makeAction(tr("Print"), "ToolbarPrint.png", SLOT(filePrint()));
    printAct->setShortcut(QKeySequence::Print);
    copyAct = makeAction(tr("Copy"), "ToolbarCopy.png", SLOT(editCopy()));
    copyAct->setShortcut(QKeySequence::Copy);
    cutAct = makeAction(tr("Cut"), "ToolbarCut.png", SLOT(editCut()));
    cutAct->setShortcut(QKeySequence::Cut);
    pasteAct = makeAction(tr("Paste"), "ToolbarPaste.png", SLOT(editPaste()));
    pasteAct->setShortcut(QKeySequence::Paste);
    greenTickAct = makeAction(tr("Copy Graphic and Return"), "GreenTick.png", SLOT(greenTick()));
    greenTickAct->setShortcut(QKeySequence(tr("Ctrl+R")));
    redCrossAct = makeAction(tr("Return without Update"), "RedCross.png", SLOT(redCross()));
    connectAct = makeAction(tr("Connect to External Program"), "BlueLink.png", SLOT(connectToFile()));
    undoAct = makeAction(tr("&Undo"), nullptr, SLOT(editUndo()));
    undoAct->setShortcut(QKeySequence::Undo);
    redoAct = makeAction(tr("&Redo"), nullptr, SLOT(editRedo()));
    redoAct->setShortcut(QKeySequence::Redo);
    helpFileAct = makeAction(tr("Read &Help File"), nullptr, SLOT(helpReadFile()));
    helpPdfAct = makeAction(tr("Read &Manual (PDF)"), nullptr, SLOT(helpReadPDF()));
    helpQuickRefAct = makeAction(tr("Read &Quick Reference (PDF)"), nullptr, SLOT(helpReadQuickRef()));
    helpWhatsNewAct = makeAction(tr("Read &What's New (PDF)"), nullptr, SLOT(helpReadWhatsNew()));
    newsletterAct = makeAction(tr("Register for Rederu Newsletter"), nullptr, SLOT(helpRegisterRederuNews()));
    emailTutesAct = makeAction(tr("Register for Email Tutorials"), nullptr, SLOT(helpRegisterEmailTutes()));
    checkUpdatesAct = makeAction(tr("Check for Updates"), nullptr, SLOT(helpCheckForUpdates()));
    checkUpdatesAct->setCheckable(true);
    {
        // A missing setting counts as on. setChecked emits toggled but not triggered, so restoring
        // the tick does not run helpCheckForUpdates.
        QSettings settings;
        settings.beginGroup(QStringLiteral("Updates"));
        checkUpdatesAct->setChecked(settings.value(QStringLiteral("CheckForUpdates"), true).toBool());
    }
    integrateWordAct = makeAction(tr("Integrate Rederu Products Into Word"), nullptr,
                                  SLOT(copyWordTemplateFileToUserProfile()));
    connectWordAct = makeAction(tr("Connect with Word Document"), "wordWin.png", SLOT(connectToWord()));
    connectPowerpointAct = makeAction(tr("Connect with Powerpoint Presentation"), "powerpointWin.png",
                                      SLOT(connectToPowerpoint()));
    connectOneNoteAct = makeAction(tr("Connect with OneNote"), "oneNoteWin.png", SLOT(connectToOneNote()));
    connectPagesAct = makeAction(tr("Connect with Pages File"), "pagesMac.png", SLOT(connectToPages()));
    connectKeynoteAct = makeAction(tr("Connect with Keynote File"), "keynoteMac.png", SLOT(connectToKeynote()));
    connectLibreMathAct = makeAction(tr("Connect with LibreOffice/OpenOffice"), "libreOffice.png",
                                     SLOT(connectToLibreMath()));
    connectMathMLAct = makeAction(tr("Connect with MathML"), "mathML.png", SLOT(connectToMathML()));
    connectLatexAct = makeAction(tr("Connect with LaTeX"), "latex.png", SLOT(connectToLatex()));
    connectOtherAct = makeAction(tr("Connect with file..."), nullptr, SLOT(connectToOther()));
    openFolderAct = makeAction(tr("Open Containing Folder"), nullptr, SLOT(openConnectedFolder()));
    // Takes the connection as it stands while the actions are being built: with product 0 there is
    // no folder to open and the entry starts greyed out.
    openFolderAct->setEnabled(connectedProduct != 0);
    convertOleAct = makeAction(tr("Convert OLE Graphics in Word Document"), nullptr, SLOT(extractFromWordOLE()));
    aboutAct = makeAction(tr("About ") + QStringLiteral("Uvo Graph") + QStringLiteral("..."), "ToolbarHelp.png",
                          SLOT(about()));

    // Emptied first so that a second run does not leave every format in the list twice. The old
    // actions stay with the window, their parent.
    saveAsActions.clear();
    // Four of the six formats share the fileExport slot, so data is the language-independent key
    // that tells their actions apart. populateMenus also relies on the "SVG" key to place its
    // separator, so a key changed here has to change there too.
    const struct
    {
        QString text;
        const char *data;
        const char *slot;
    } saveAs[] = {
        {QStringLiteral("Uvo Graph") + tr(" File"), "UVOG", SLOT(fileSaveAs())},
        {tr("SVG..."), "SVG", SLOT(fileSaveAsSVG())},
        {tr("BMP..."), "BMP", SLOT(fileExport())},
        {tr("JPG..."), "JPG", SLOT(fileExport())},
        {tr("PNG..."), "PNG", SLOT(fileExport())},
        {tr("TIF..."), "TIF", SLOT(fileExport())},
    };
    for (const auto &entry : saveAs) {
        QAction *action = makeAction(entry.text, nullptr, entry.slot);
        action->setData(QString::fromLatin1(entry.data));
        saveAsActions.append(action);
    }

    exitAct = makeAction(tr("E&xit"), nullptr, SLOT(close()));
    // setShortcuts takes every key binding the platform has for Quit, whereas setShortcut with a
    // standard key, as used above, takes just the first.
    exitAct->setShortcuts(QKeySequence::Quit);
    // The loop variable is a reference to the array element, so each new action is stored in
    // recentFileActions. With a plain pointer the array would keep its old contents. The actions
    // start hidden and without text until updateRecentFileActions fills them.
    for (QAction *&recent : recentFileActions) {
        recent = makeAction(QString(), nullptr, SLOT(openRecentFile()));
        recent->setVisible(false);
    }
    selectAllAct = makeAction(tr("Select &All"), nullptr, SLOT(editSelectAll()));
    selectAllAct->setShortcut(QKeySequence::SelectAll);
    preferencesAct = makeAction(tr("&Preferences..."), nullptr, SLOT(toolsPreferences()));
    preferencesAct->setShortcut(QKeySequence::Preferences);
    rerunInterviewAct = makeAction(tr("&Rerun Initial Preference Selection..."), nullptr, SLOT(rerunInterview()));
}

// Appends the actions to menus that must exist already. Any oleMode other than 0 means an embedded
// object: File shrinks to Save and Save As, and the connection entries, the Word integration and
// the quick reference are left out. Separators are created anew on each call, so calling this
// again on menus that were not cleared would pile them up.
void UvoMainWindow::populateMenus(bool withCutPaste)
{
    for (QAction *action : saveAsActions) {
        // Sets the document's own format apart from the rest: the menu reads Uvo Graph File, a
        // line, then SVG, BMP, JPG, PNG and TIF.
        if (action->data().toString() == QLatin1String("SVG"))
            saveAsMenu->addSeparator();
        saveAsMenu->addAction(action);
    }
    const bool embedded = oleMode != 0;
    if (!embedded) {
        fileMenu->addAction(newAct);
        fileMenu->addAction(newGraphicAct);
        fileMenu->addAction(newCopyGraphicAct);
        fileMenu->addAction(openAct);
        fileMenu->addAction(mergeAct);
        fileMenu->addAction(closeAct);
        fileMenu->addAction(saveAct);
        fileMenu->addMenu(saveAsMenu);
        fileMenu->addAction(printAct);
        // Kept in a member so that updateRecentFileActions can hide the line when there are no
        // recent files. It has to be set before that call below, or the line would stay visible
        // above an empty list.
        recentSeparator = fileMenu->addSeparator();
        for (QAction *recent : recentFileActions)
            fileMenu->addAction(recent);
        fileMenu->addSeparator();
        updateRecentFileActions();
        fileMenu->addAction(exitAct);
    } else {
        fileMenu->addAction(saveAct);
        fileMenu->addMenu(saveAsMenu);
    }

    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    editMenu->addSeparator();
    editMenu->addAction(copyAct);
    // Leaves Cut and Paste out of this menu; the two actions themselves still exist and keep their
    // shortcuts set.
    if (withCutPaste) {
        editMenu->addAction(cutAct);
        editMenu->addAction(pasteAct);
    }
    editMenu->addAction(selectAllAct);

    toolsMenu->addAction(preferencesAct);
    if (!embedded) {
        toolsMenu->addAction(rerunInterviewAct);
        toolsMenu->addSeparator();
        for (QAction *a : {connectWordAct, connectPowerpointAct, connectOtherAct, openFolderAct, convertOleAct})
            toolsMenu->addAction(a);
        for (QAction *a : {connectWordAct, connectPowerpointAct, connectOtherAct, openFolderAct})
            connectMenu->addAction(a);

        // A missing setting, or one that is not a number, reads as 0 and picks "Connect with
        // file...". A number without a case, such as 5 or 12, keeps the Word action set below.
        // From 1 to 9 the numbers stand for the same programs as the positions in the icon table
        // of updateConnectIcon, so the two must be changed together.
        defaultConnect = QSettings().value(QStringLiteral("defaultConnect"), 0).toInt();
        QAction *chosen = connectWordAct;
        switch (defaultConnect) {
        case 0: chosen = connectOtherAct; break;
        case 1: chosen = connectWordAct; break;
        case 2: chosen = connectPowerpointAct; break;
        case 3: chosen = connectPagesAct; break;
        case 4: chosen = connectKeynoteAct; break;
        case 6: chosen = connectOneNoteAct; break;
        case 7: chosen = connectLibreMathAct; break;
        case 8: chosen = connectMathMLAct; break;
        case 9: chosen = connectLatexAct; break;
        default: break;
        }
        connectMenu->setDefaultAction(chosen);
        connectAct->setMenu(connectMenu);
        // The button takes over the wording of the chosen entry, so the user can read which
        // connection it stands for. Its icon is handled separately, in updateConnectIcon.
        connectAct->setText(chosen->text());
    }

    // Each manual gets an entry just when its file is installed, so the menu offers no document
    // that cannot be found.
    if (helpFileExists("mirl.chm"))
        helpMenu->addAction(helpFileAct);
    if (helpFileExists("zerk_manl.pdf"))
        helpMenu->addAction(helpPdfAct);
    if (helpFileExists("zerk_whatsnew.pdf"))
        helpMenu->addAction(helpWhatsNewAct);
    if (!embedded && helpFileExists("zerk_quick.pdf"))
        helpMenu->addAction(helpQuickRefAct);
    helpMenu->addAction(newsletterAct);
    helpMenu->addAction(emailTutesAct);
    helpMenu->addAction(checkUpdatesAct);
    helpMenu->addSeparator();
    if (!embedded) {
        helpMenu->addAction(integrateWordAct);
        helpMenu->addSeparator();
    }
    helpMenu->addAction(aboutAct);
}

// Puts the film strip of pages into a bar of its own along the bottom edge. It ends by hiding the
// strip, so the window starts without it.
void UvoMainWindow::createToolBars()
{
    filmStrip = new UvoFilmStrip(this);
    graphsToolBar = new QToolBar(tr("Graphs"), this);
    // QMainWindow's saveState and restoreState recognise a toolbar by its object name, which is
    // why this one is not translated while the title is.
    graphsToolBar->setObjectName(QStringLiteral("Graphs"));
    graphsToolBar->addWidget(filmStrip);
    graphsToolBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Without this a right click on the bar would bring up the main window's own menu for
    // switching toolbars on and off.
    graphsToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    graphsToolBar->setFixedHeight(82);
    addToolBar(Qt::BottomToolBarArea, graphsToolBar);
    hideFilmStrip();
}

// Uses the connected product as an index into the table: 1 gives the Word picture, 9 the LaTeX
// one. Position 5 is null, and for it, as for numbers from 10 up, the button keeps the icon it
// had. The limit of 10 is the length of the table and must grow with it; it is tested first so
// that the lookup stays inside the array.
void UvoMainWindow::updateConnectIcon()
{
    static const char *const icons[] = {"BlueLink.png", "wordWin.png",    "powerpointWin.png", "pagesMac.png",
                                        "keynoteMac.png", nullptr,        "oneNoteWin.png",    "libreOffice.png",
                                        "mathML.png",     "latex.png"};
    if (connectedProduct < 10 && icons[connectedProduct])
        connectAct->setIcon(QIcon(toolbarIcon(icons[connectedProduct])));
}

// Reuses the fixed set of actions instead of creating new ones. With two files on the list, the
// first two actions are shown and the others hidden; files beyond recentFileCount are ignored.
void UvoMainWindow::updateRecentFileActions()
{
    const QStringList files = UvoRecentFiles::read();
    const int n = std::min<int>(files.size(), recentFileCount);
    for (int i = 0; i < recentFileCount; ++i) {
        if (i < n) {
            recentFileActions[i]->setText(UvoRecentFiles::actionText(i, files.at(i)));
            // The data holds the path itself, which openRecentFile reads back. The text is for
            // display and cannot serve as a path.
            recentFileActions[i]->setData(files.at(i));
            recentFileActions[i]->setVisible(true);
        } else {
            recentFileActions[i]->setVisible(false);
        }
    }
    // The separator is null until populateMenus has built the full File menu, which it does not do
    // for an embedded object.
    if (recentSeparator)
        recentSeparator->setVisible(n > 0);
}
