#pragma once
// The "Quick Entry" page of the graph properties: the functions one a
// line, the axis maxima with sliders for how far each axis reaches below
// zero, the axis labels, presets, the selected function's style, the
// inequation shading, the angle measure and two switches. Edits reach the
// live graph page as the user makes them; loading the page writes nothing.
#include <QRect>

#include <memory>

#include "properties/graphpagecontrols.h"
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class UvoFunctionTextEdit;
class UvoGraphWidget;

class UvoGQuickEntryPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoGQuickEntryPage(UvoGraphWidget *graph, QWidget *parent = nullptr);
    // The page's edits of the function text continue this one, which
    // started when the dialog opened (the dialog's pages share one); a page
    // starts its own when it is made.
    void shareTextEdit(std::shared_ptr<UvoFunctionTextEdit> edit) { textEdit = std::move(edit); }

    // The line of the cursor; the style and shading controls show its function.
    int selected() const { return selectedFunction; }
    // The page's function written on the cursor's line, or null for an
    // empty line (empty lines make no function here).
    UvoOptionFunction4 *selectedRecord() const;
    QString minimumTextX() const { return xMinText; }
    QString minimumTextY() const { return yMinText; }

public slots:
    void update() override;
    void updateWidgets() override;
    void updateDefaults() override;
    void setDefaultFocus() override;

public:
    // The typed maximums are numbers, fractions or multiples of pi or e;
    // another text is refused with a message.
    bool acceptTyping() override;

private slots:
    void axesFree();
    void axesSquare();
    void axesTrig();
    void updateGraph();
    void updateWidgetsFromSelected(int FuncNum);
    void updateSelectedFromWidgets(int FuncNum);
    void updateSelectedFromWidgets();
    void updateWidgetsFromShading();
    void updateShadingFromWidgets();
    void cursorPositionChanged();
    void functionsChanged();
    void horizontalslider(int value);
    void verticalslider(int value);
    void xMaxChanged(const QString &val);
    void yMaxChanged(const QString &val);

protected:
    // The previews are painted into their placeholders, above the group
    // boxes that hold them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lines of the text that cannot be read, and why, below the preview.
    void showUnreadableLines();
    // The index in the page's function list of the cursor's line; -1 for an
    // empty line.
    int functionOfSelectedLine() const;
    void setupUi();
    void updateTextFromFunctions();
    void updateFunctionsFromText();
    void updateMinimums();
    void updateSliders();
    void applyPreset(void (*preset)(UvoGraphWidget &));
    void paintAxesPreview(QPainter *painter, const QRect &area);

    QTextEdit *functionEntry = nullptr;
    QWidget *equationwidget = nullptr;
    QLabel *functionProblems = nullptr; // the lines that cannot be read
    QWidget *axeswidget = nullptr;
    QSlider *horizontalSlider = nullptr;
    QSlider *verticalSlider = nullptr;
    QLineEdit *yAxis = nullptr;
    QLineEdit *yMax = nullptr;
    QLineEdit *xAxis = nullptr;
    QLineEdit *xMax = nullptr;
    QPushButton *freeAxesButton = nullptr;
    QPushButton *squareAxesButton = nullptr;
    QPushButton *trigAxesButton = nullptr;
    UvoShadingControls shading;
    UvoFunctionStyleControls style;
    QRadioButton *degrees = nullptr;
    QRadioButton *radians = nullptr;
    QCheckBox *findExactValues = nullptr;
    QCheckBox *showGrid = nullptr;

    UvoGraphWidget *graph = nullptr;
    std::shared_ptr<UvoFunctionTextEdit> textEdit;  // null without a graph
    double xRatio = 1.0;
    double yRatio = 1.0;
    QString xMinText, yMinText;
    QString xMajorText, yMajorText;
    QString xMinorText, yMinorText;
    QRect axesRect;
    QRect previewRect;
    int selectedFunction = 0;
};
