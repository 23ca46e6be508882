#pragma once
// The "Annotation Properties" dialog: the annotation's rich text with its
// formatting (font, size steps, bold, italic, strike-out, alignment,
// colour, equations marked by underlining or found automatically), the
// border and anchor lines, the anchor mark, the background, moving with
// the point, decimal places, equation options, the "Equation Helpers" row
// that inserts symbols, templates and wizard fragments, and "Set As
// Default". It edits the annotation it is given (the list passes a copy)
// only in updateOptions() and editOptions(); until then every change lives
// in the widgets.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>

#include "annotations/fragments.h"
#include "annotations/uvoannotation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QSlider;
class QTextEdit;
class QToolButton;
class QDialogButtonBox;
class UvoAnchorStyleCombo;
class UvoColorButton;
class UvoEquationWizardRunner;
class UvoFontSizeCombo;
class UvoLineStyleCombo;
class UvoLineWidthCombo;

class UvoAnnotation3Properties : public QDialog
{
    Q_OBJECT
public:
    // The annotation must outlive the dialog; it is not owned.
    explicit UvoAnnotation3Properties(UvoAnnotation *annotation, QWidget *parent = nullptr);
    ~UvoAnnotation3Properties() override;

    // Reads "Font" and "FontColor" of the settings group into the default
    // text font and colour.
    void loadDefaultFont(const QString &group);
    // The editor holds one selected space in the default font and colour.
    void setDefaultText();
    // Wraps the selection in the template at its "<*>" marker, or inserts
    // the template without the marker and puts the cursor where it stood.
    void insertTemplate(const QString &templateText);
    // 2 when "Auto" is checked, else 1 when Equation is down, else 0.
    UvoEquationMode currentMode() const;
    // The runner of the wizards and the equation options dialog (not
    // owned; null restores the real dialogs).
    void setWizardRunner(UvoEquationWizardRunner *runner);

    // Set by setAsDefault(); the list copies the options into the page's
    // defaults after the dialog when it is set.
    bool defaultsSaved = false;

    struct Form
    {
        QTextEdit *textEdit = nullptr;
        QFontComboBox *FontName = nullptr;
        UvoFontSizeCombo *FontSize = nullptr;
        QPushButton *Bold = nullptr, *Italic = nullptr, *StrikeOut = nullptr;
        QPushButton *Increase = nullptr, *Decrease = nullptr;
        QPushButton *justifyLeft = nullptr, *justifyCentre = nullptr, *justifyRight = nullptr;
        UvoColorButton *FontColor = nullptr;
        QCheckBox *autoequate = nullptr;
        QPushButton *Equation = nullptr;
        UvoLineStyleCombo *penStyle_2 = nullptr, *penStyle = nullptr;
        UvoLineWidthCombo *penWidth_2 = nullptr, *penWidth = nullptr;
        UvoColorButton *penColor_2 = nullptr, *penColor = nullptr;
        UvoAnchorStyleCombo *anchorStyle = nullptr;
        UvoColorButton *ShadeColor = nullptr;
        QSlider *ShadeOpacity = nullptr;
        QPushButton *degrees = nullptr, *options = nullptr;
        QToolButton *symbols = nullptr, *greekLetters = nullptr, *UCGreekLetters = nullptr,
                    *equationTools = nullptr, *wizards = nullptr, *equationNumbers = nullptr,
                    *grids = nullptr;
        QCheckBox *moveWithPoint = nullptr;
        QComboBox *decimalPoints = nullptr;
        QPushButton *setAsDefault = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    } ui;

    UvoAnnotation *annotation = nullptr;
    // True while updateToolbar() brings the controls into line with the
    // cursor: the formatting slots then do nothing.
    bool updatingToolbar = false;
    QShortcut *boldShortcut = nullptr;
    QShortcut *italicShortcut = nullptr;
    // The seven helper menus in the order they are built, and their actions.
    QList<QMenu *> menus;
    QList<QAction *> actions;
    // ',' or ';' by the locale: what _m() puts before an item. The wizards'
    // stacked entries are joined with StackedEntrySeparator instead.
    QChar listSeparator = QLatin1Char(',');
    QFont defaultTextFont;
    QColor defaultTextColor;

public slots:
    void accept() override;
    virtual void updateWidgets();
    virtual void updateOptions();
    virtual void update();
    virtual void setAsDefault();
    // The font controls show the format at the cursor (nothing is written).
    void updateToolbar();
    void editOptions();

protected:
    // Enter in the size box goes back to the text.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void needUpdate(QString html, QString plainText, UvoEquationMode mode, bool forceUpdate);
    void fontAutoequate(bool on);

private slots:
    void slotFontBold(bool on);
    void slotFontBold();
    void slotFontItalic(bool on);
    void slotFontItalic();
    void autoequate(bool on);
    void slotFontUnderline(bool on);
    void slotFontStrikeOut(bool on);
    void slotjustifyLeft();
    void slotjustifyCenter();
    void slotjustifyRight();
    void increaseFont();
    void decreaseFont();
    void fontFamily();
    void fontColor();
    void fontSize();
    void textChanged();

    // Equation helpers: a fixed word (the triggering action's data) and
    // the degree sign.
    void insertToolWord();
    void degreeSign();
    // Templates.
    void squareRoot();
    void power();
    void subscript();
    void bar();
    void arc();
    void box();
    void vectorLeft();
    void vectorRight();
    void vectorBoth();
    // Wizards.
    void nRoot();
    void limit();
    void integral();
    void bounds();
    void ddx();
    void sum();
    void product();
    void scientific();
    void columnVector();
    void PDF();
    void matrix();
    QString _m(QString val, bool addSep = true);

private:
    void setupUi();
    void setupToolbar();
    void makeToolMenu(QToolButton *button, QMenu *&menu, const QString &iconPath, const QString &toolTip);
    void makeMenuAction(QAction *&action, const QIcon &icon, const QString &text, QMenu *menu,
                        const char *slot);
    void insertWord(const QString &word);
    void runWizard(UvoEquationWizard wizard);
    // Repaints the editor, gives it the focus and announces the change.
    void formatApplied();
    void emitNeedUpdate();
    UvoEquationWizardRunner *runner() const;
    // Shows the font's family in the family combo.
    void showFamily(const QFont &font);
    // The family the combo stands for: the family last shown while the
    // combo still shows what it made of it (an installed stand-in),
    // otherwise the family the user picked.
    QString shownFamily() const;

    UvoEquationWizardRunner *m_runner = nullptr;
    QString m_fontFamily;
    QString m_shownFamily;
    // The editor's HTML as updateWidgets() loaded it.
    QString m_shownHtml;
};
