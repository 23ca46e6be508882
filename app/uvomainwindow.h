#pragma once
// The document window: the collection of pages as central widget, the film
// strip, the command actions and menus, the file commands, the connection
// state and the recent-file list. Mirell (mirell.h) is the graphing
// program's window built on it.
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QWizard>

#include "app/updatecheck.h"

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolBar;
class UvoFilmStrip;
class UvoGraphCollection;
class UvoGraphicBase;
struct UvoUnreadPart;

class UvoMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Whether the program's Word template stands in Word's start-up folder.
    static bool wordTemplateInstalled();
    static constexpr int recentFileCount = 9;

    UvoMainWindow(QWidget *parent, Qt::WindowFlags flags, bool useScrollArea);
    ~UvoMainWindow() override;

    // The start-up sequence; called once after construction. A command
    // word that ends the program (or a refused argument) sets exitCode()
    // and returns before any window work.
    virtual void init();
    // Set when init() decided that the program ends without a window.
    std::optional<int> exitCode() const { return m_exitCode; }
    // The command line init() reads; by default the application's own.
    void setArguments(const QStringList &arguments)
    {
        m_arguments = arguments;
        m_argumentsSet = true;
    }

    // Version text up to its first "." as a number: 5.
    static int majorVersion();
    static QString strippedName(const QString &path);

    // ---- document file ----
    virtual bool saveDocument(const QString &path) = 0;
    virtual bool loadDocument(const QString &path, UvoGraphCollection *target, QByteArray &geometry) = 0;
    virtual int mergeDocument(const QString &path, QByteArray &geometry) = 0;
    virtual void connectGraphics(QByteArray &geometry) = 0;
    // Reads the document aside, then closes the open one (asking to save
    // it when askToSave) and shows the pages read. A file that cannot be
    // read is refused with a message and changes nothing.
    bool openFile(const QString &path, bool askToSave = true);
    int mergeFile(const QString &path, bool showMessage);
    void setCurrentFile(const QString &path);
    void updateRecentFileActions();
    bool maybeSave();
    void clearCollection();
    QString currentFile() const { return m_currentFile; }

    // ---- state ----
    UvoGraphCollection *collection = nullptr;
    QWidget *centralReference = nullptr;
    QScrollArea *scrollArea = nullptr;
    QString oleObjectName;
    QElapsedTimer focusAwayTime;
    QWizard interviewWizard;
    QString associatedFile;
    quint8 connectedProduct = 0;
    int defaultConnect = 1;
    int oleMode = 0;
    bool saveOnEdit = false;
    bool pictureOption = true;
    bool useScrollArea = false;

    // ---- actions ----
    QAction *newGraphicAct = nullptr;
    QAction *newCopyGraphicAct = nullptr;
    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *mergeAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *printAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *cutAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *selectAllAct = nullptr;
    QAction *greenTickAct = nullptr;
    QAction *redCrossAct = nullptr;
    QAction *connectAct = nullptr;
    QAction *connectWordAct = nullptr;
    QAction *connectPowerpointAct = nullptr;
    QAction *connectOneNoteAct = nullptr;
    QAction *connectPagesAct = nullptr;
    QAction *connectKeynoteAct = nullptr;
    QAction *connectLibreMathAct = nullptr;
    QAction *connectMathMLAct = nullptr;
    QAction *connectLatexAct = nullptr;
    QAction *connectOtherAct = nullptr;
    QAction *openFolderAct = nullptr;
    QAction *convertOleAct = nullptr;
    QAction *helpFileAct = nullptr;
    QAction *helpPdfAct = nullptr;
    QAction *helpWhatsNewAct = nullptr;
    QAction *helpQuickRefAct = nullptr;
    QAction *newsletterAct = nullptr;
    QAction *emailTutesAct = nullptr;
    QAction *checkUpdatesAct = nullptr;
    QAction *integrateWordAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *preferencesAct = nullptr;
    QAction *rerunInterviewAct = nullptr;
    QList<QAction *> saveAsActions;
    QAction *recentSeparator = nullptr;
    QAction *recentFileActions[recentFileCount] = {};

    QMenu *saveAsMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *connectMenu = nullptr;
    QToolBar *toolsToolBar = nullptr;
    QToolBar *graphsToolBar = nullptr;
    UvoFilmStrip *filmStrip = nullptr;

    // The folder of the help files: the program's own folder.
    static QString applicationFolder();

    // ---- output and links (exporting.cpp, embedding.cpp, helplinks.cpp) ----
    UvoUpdateChecker updateChecker;
    // Draws the current page onto a printer that is ready to print, placed
    // and scaled as the document view shows it.
    void printDocument(QPrinter *printer);
    // The embedding status file: "UP" or "NO"; false when not written.
    bool writeOleStatus(bool update);
    // Reads the hand-off file a report script left in the temp folder and
    // opens the related document of the office document it names. A focus
    // return (quiet) acts only on a hand-off that names an existing file
    // and says nothing otherwise.
    bool readConnectionHandOff(bool quiet = false);
    // True when the document file reads with at least one page.
    bool holdsPages(const QString &path);
    // Ends the program with the exit code: through the process-exit hook
    // when one is set (tests), else by leaving the event loop.
    void endProcess(int code);
    static std::function<void(int)> processExitHook;
    // Milliseconds on the clock that the focus rule reads (tests set their
    // own clock); the moment the application lost the focus, -1 for never.
    static std::function<qint64()> focusClock;
    qint64 focusAwayAt = -1;

signals:
    void undoRedoCalled();
    void clearClipboard();

public slots:
    virtual void update();
    virtual void runInterview() {}
    virtual void rerunInterview() {}
    virtual void toolsPreferences() = 0;
    virtual void editGraphic() = 0;
    virtual void editSelection(UvoGraphicBase *page) = 0;
    virtual void newGraphic() = 0;
    virtual void newCopyGraphic() = 0;
    virtual void cleanUp() = 0;
    virtual void attachConstantsController() = 0;
    virtual void changeSelection(UvoGraphicBase *page);
    virtual void fileNew();
    virtual void fileNewEmpty();
    virtual void fileOpen();
    virtual void fileMerge();
    virtual bool fileClose();
    virtual bool fileSave();
    virtual bool fileSaveAs();
    // Export, print and clipboard commands.
    virtual bool fileSaveAsSVG();
    virtual bool fileExport();
    virtual void filePrint();
    virtual void editSelectAll();
    virtual void editUndo();
    virtual void editRedo();
    virtual void editCopy();
    virtual void editCut() {}
    virtual void editPaste() {}
    // Help and registration commands.
    virtual void helpReadFile();
    virtual void helpReadPDF();
    virtual void helpReadWhatsNew();
    virtual void helpReadQuickRef();
    virtual void helpRegisterRederuNews();
    virtual void helpRegisterEmailTutes();
    virtual void helpCheckForUpdates();
    virtual void openRecentFile();
    // Office and embedding links.
    virtual bool openRelatedFile(QString fileName);
    virtual void openOLEFile();
    virtual void connectToFile();
    virtual void connectToWord();
    virtual void connectToPowerpoint();
    virtual void connectToOneNote();
    virtual void connectToPages();
    virtual void connectToKeynote();
    virtual void connectToLibreMath();
    virtual void connectToMathML() {}
    virtual void connectToLatex() {}
    virtual void connectToOther();
    virtual void connectBreak();
    // True when the template was copied.
    virtual bool copyWordTemplateFileToUserProfile();
    virtual void _saveDefaultConnect();
    virtual void openConnectedFolder();
    virtual void extractFromWordOLE();
    virtual bool mergeOLEConvertFiles(QString &fileName);
    virtual void deleteGraphic(UvoGraphicBase *page);
    virtual void greenTick();
    virtual void redCross();
    // False when the picture could not be handed over.
    virtual bool greenTickCopy();
    // False when the return picture could not be written.
    virtual bool writeBitmap();
    virtual void hideFilmStrip();
    virtual void showFilmStrip();
    virtual void checkForUpdates(bool forceCheck);
    virtual void suspendFocusIn() {}
    virtual void focusChanged(QWidget *oldWidget, QWidget *newWidget);
    virtual void selectGraphicFromClipboard();
    void about();

protected:
    virtual void createActions();
    virtual void createToolBars();
    virtual void createMenus() = 0;
    virtual void createShortcuts() = 0;
    virtual void createGraphics() = 0;
    virtual void populateMenus(bool withCutPaste);
    virtual void populateToolBars() = 0;
    virtual void createCentralWidget();
    void connectCollectionSignals();
    void openStartupDocument();
    void updateConnectIcon();
    // Saves at once when the document saves on every edit.
    void touchDocument();
    // The shared steps of the Connect commands: the report script of the
    // connection (none for 0), the hand-off, the default connection.
    enum class ReportScript { None, Word, PowerPoint, Pages, Keynote };
    void connectThrough(quint8 product, ReportScript script, QAction *defaultAction, bool activate);
    // After a file was opened or merged: names the parts of it that could
    // not be read (records of versions this program does not read), when
    // there are any. An update without a window asks nothing.
    void reportUnreadParts(const QString &path, const QList<UvoUnreadPart> &parts);
    // The window's client rectangle, as pages remember it.
    QRect windowRect() const { return geometry(); }
    // Gives the window the size a page remembers, at the same top-left
    // corner; a maximised or full-screen window stays as it is.
    void takePageWindowSize(const QRect &remembered);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QStringList m_arguments;
    bool m_argumentsSet = false;
    std::optional<int> m_exitCode;
    QString m_startupPath;
    QString m_currentFile;

private:
    QAction *makeAction(const QString &text, const char *icon, const char *slot);
};
