#pragma once
// The "Function Properties" page of the graph properties: the functions
// one a line (every line a function), the full style of the function on
// the cursor's line, the inequation shading and the angle measure. Edits
// reach the live graph page as the user makes them; loading writes nothing.
#include <QRect>

#include <memory>

#include "properties/graphpagecontrols.h"
#include "properties/widgets/pencontrols.h"
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class UvoFunctionTextEdit;
class UvoGraphWidget;

class UvoGFunctionsPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoGFunctionsPage(UvoGraphWidget *graph, QWidget *parent = nullptr);
    // The page's edits of the function text continue this one, which
    // started when the dialog opened (the dialog's pages share one); a page
    // starts its own when it is made.
    void shareTextEdit(std::shared_ptr<UvoFunctionTextEdit> edit) { textEdit = std::move(edit); }

    int selected() const { return selectedFunction; }

public slots:
    void update() override;
    void updateWidgets() override;
    void updateDefaults() override;
    void setDefaultFocus() override;

private slots:
    void updateGraph();
    void updateWidgetsFromSelected(int FuncNum);
    void updateSelectedFromWidgets(int FuncNum);
    void updateSelectedFromWidgets();
    void updateWidgetsFromShading();
    void updateShadingFromWidgets();
    void cursorPositionChanged();
    void functionsChanged();

protected:
    // The preview is painted into its placeholder.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lines of the text that cannot be read, and why, below the preview.
    void showUnreadableLines();
    enum Flag { ShowFunction, Show1st, Show2nd, VAsym, HAsym, OutOfRange, Low, High, PointLines, AsPoints, FlagCount };

    void setupUi();
    void loadText();
    void writeStyle(UvoOptionFunction4 &record) const;
    QList<QWidget *> quietWhileLoading() const;

    QTextEdit *functionEntry = nullptr;
    QWidget *equationwidget = nullptr;
    QLabel *functionProblems = nullptr; // the lines that cannot be read
    UvoFunctionStyleControls style;
    QCheckBox *flags[FlagCount] = {};
    QLineEdit *lineEdit = nullptr;
    UvoPenControls firstDeriv, secondDeriv;
    UvoShadingControls shading;
    QRadioButton *degrees = nullptr;
    QRadioButton *radians = nullptr;

    UvoGraphWidget *graph = nullptr;
    std::shared_ptr<UvoFunctionTextEdit> textEdit;  // null without a graph
    QRect previewRect;
    int selectedFunction = 0;
    QString lastText;
};
