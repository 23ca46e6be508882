#pragma once
// The "Table of Values Properties" dialog: the style of a table of values,
// its entries (automatic range, start, increment, count, decimal places),
// its shading, pen and fonts and whether it takes its colours from its
// function, with a preview of a two-row sample table in that look.
//
// The dialog edits the page's table in place: a click on a style button or
// on Automatic applies every field at once, OK applies every field, Cancel
// puts the table back as it was when the dialog opened. The caller records
// the undo step after OK.
#include <QDialog>
#include <QRect>

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QFontComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class UvoColorButton;
class UvoFontSizeCombo;
class UvoLineWidthCombo;
class UvoOverlayPage;
class UvoTableOfValues;

class UvoTableProperties : public QDialog
{
    Q_OBJECT
public:
    // Edits the page's selected table.
    explicit UvoTableProperties(UvoOverlayPage *page, QWidget *parent = nullptr);
    // Edits the table at the index of the page's table list; without one
    // there the dialog shows the page's table defaults and writes nothing
    // into the list.
    UvoTableProperties(UvoOverlayPage *page, int index, QWidget *parent = nullptr);
    ~UvoTableProperties() override;

    int tableIndex() const { return m_index; }
    // The edited table, looked up at every use; null when there is none.
    UvoTableOfValues *table() const;
    // The sample table of the last preview and where it was drawn, in the
    // dialog's coordinates (null before the first preview).
    const UvoTableOfValues *previewTable() const { return m_preview.get(); }
    QRect previewRect() const { return m_previewRect; }

public slots:
    // Table to widgets.
    virtual void updateWidgets();
    // Widgets to table.
    virtual void updateOptions();
    void accept() override;
    // Restores the table as it was when the dialog opened, then closes.
    void reject() override;
    // Writes every field into the table, shows the table again and
    // repaints.
    virtual void update();
    // Writes the widgets into the table, copies its options into the page's
    // defaults for new tables, saves those in "UvoG-TableOfValues" and
    // beeps.
    virtual void setAsDefault();

public:
    using QDialog::update;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void writeFields(UvoTableOfValues &table) const;
    void showTable(const UvoTableOfValues &table);

    UvoOverlayPage *m_page = nullptr;
    int m_index = -1;
    std::unique_ptr<UvoTableOfValues> m_original;
    std::unique_ptr<UvoTableOfValues> m_preview;
    QRect m_previewRect;
    bool m_updating = false;

    QRadioButton *m_styles[8] = {};
    QCheckBox *m_automatic = nullptr;
    QLineEdit *m_decimalPlace = nullptr;
    QLineEdit *m_startFrom = nullptr;
    QLineEdit *m_increment = nullptr;
    QLineEdit *m_count = nullptr;
    QFrame *m_frame = nullptr;
    UvoColorButton *m_shadeColor = nullptr;
    QSlider *m_shadeOpacity = nullptr;
    UvoLineWidthCombo *m_penWidth = nullptr;
    UvoColorButton *m_penColor = nullptr;
    QFontComboBox *m_fontName = nullptr;
    UvoFontSizeCombo *m_fontSize = nullptr;
    UvoColorButton *m_fontColor = nullptr;
    QFontComboBox *m_fontName2 = nullptr;
    UvoFontSizeCombo *m_fontSize2 = nullptr;
    UvoColorButton *m_fontColor2 = nullptr;
    QCheckBox *m_setColorFromFunction = nullptr;
    QPushButton *m_setAsDefault = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
