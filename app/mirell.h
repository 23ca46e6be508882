#pragma once
// The graphing program's main window: graph pages, the interaction modes,
// the constants toolbar and the document file of graphs.
#include "app/uvomainwindow.h"

class QActionGroup;
class QLabel;
class QMenuBar;
class QShortcut;
class QStatusBar;
class UvoConstantController;
class UvoGraphWidget;

class Mirell : public UvoMainWindow
{
    Q_OBJECT
public:
    explicit Mirell(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Mirell() override;

    bool saveDocument(const QString &path) override;
    bool loadDocument(const QString &path, UvoGraphCollection *target, QByteArray &geometry) override;
    int mergeDocument(const QString &path, QByteArray &geometry) override;
    void connectGraphics(QByteArray &geometry) override;
    void addGraphicWidget(UvoGraphWidget *page);
    // The XML form of the header (no command uses it).
    bool writeXml(const QString &path);
    bool readXml(const QString &path);

    // The page being shown, or null.
    UvoGraphWidget *currentPage() const;

    struct
    {
        QWidget *centralWidget = nullptr;
        QMenuBar *menuBar = nullptr;
        QStatusBar *statusBar = nullptr;
    } ui;
    // The page size ("215mm x 141mm") as a permanent part of the status
    // bar: the status tips of menus and buttons never cover it.
    QLabel *sizeLabel = nullptr;
    QShortcut *copyShortcut = nullptr;
    QAction *editGraphAct = nullptr;
    QAction *selectModeAct = nullptr;
    QAction *tableModeAct = nullptr;
    QAction *integralModeAct = nullptr;
    QAction *tangentModeAct = nullptr;
    QAction *pointModeAct = nullptr;
    QAction *zoomModeAct = nullptr;
    QActionGroup *modeGroup = nullptr;
    UvoConstantController *constantsController = nullptr;
    QToolBar *constantsToolBar = nullptr;

public slots:
    void update() override;
    void toolsPreferences() override;
    void rerunInterview() override;
    void editGraphic() override;
    void editSelection(UvoGraphicBase *page) override;
    void newGraphic() override;
    void newCopyGraphic() override;
    void cleanUp() override;
    void attachConstantsController() override;
    void changeSelection(UvoGraphicBase *page) override;
    bool fileClose() override;
    void createGraphics() override;
    void setSelectMode();
    void setTableMode();
    void setIntegralMode();
    void setTangentMode();
    void setPointMode();
    void setZoomMode();
    void hideConstantsToolbar();
    void followLinesMessage();
    void showConstantsToolbar();
    void updateCurrentGraphic();
    void changeToSelectMode();
    void runInterview() override;
    void interviewComplete(int result);

protected:
    void createActions() override;
    void createToolBars() override;
    void createMenus() override;
    void createShortcuts() override;
    void populateToolBars() override;

private:
    void setupUi();
    void setPageMode(int mode);
    void connectPage(UvoGraphWidget *page);
    // Opens the graph properties of a page on their first page.
    void editPage(UvoGraphWidget *page);
};
