#pragma once
// The "Tangent/Secant Line Properties" dialog: the function a tangent or
// secant line touches, the x where it touches, the secant's step, the
// tangent/secant choice and the pen, with a typeset preview of the
// derivative or difference quotient the line stands for.
//
// The dialog edits the page's line at its index in place: every edit of the
// x, the step, the function or the tangent/secant choice is written into
// the line at once (the pen at the next such edit, at Set As Default and at
// OK). Cancel puts the line back as it was when the dialog opened. The
// caller recalculates the page and records the undo step after OK.
#include <QDialog>

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UvoColorButton;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoOverlayPage;
class UvoTangentLine;

class UvoDerivativeProperties : public QDialog
{
    Q_OBJECT
public:
    // Edits the page's selected tangent line.
    explicit UvoDerivativeProperties(UvoOverlayPage *page, QWidget *parent = nullptr);
    // Edits the line at the index of the page's derivative list. Without a
    // line there (or without a page) the dialog shows a default line and
    // writes nothing into the page's list.
    UvoDerivativeProperties(UvoOverlayPage *page, int index, QWidget *parent = nullptr);
    ~UvoDerivativeProperties() override;

    int lineIndex() const { return m_index; }
    // The edited line, looked up at every use; null when there is none.
    UvoTangentLine *line() const;
    // The equation text the preview typesets: "d/dx F @(x = X)" for a
    // tangent, "(tri)/(trix) F @(x = X trix = S)" otherwise.
    QString previewText() const;

public slots:
    // Line to widgets.
    virtual void updateWidgets();
    // Widgets to line.
    virtual void updateOptions();
    void accept() override;
    // Restores the line as it was when the dialog opened, then closes.
    void reject() override;
    // Writes the widgets into the line, shows the line again and repaints.
    virtual void update();
    // Writes the widgets into the line, copies its pen and tangent/secant
    // choice into the page's defaults for new lines, saves those in
    // "UvoG-Derivative" and beeps.
    virtual void setAsDefault();

public:
    using QDialog::update;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    // The pen and tangent/secant choice the widgets show, onto the line.
    void writeWidgets(UvoTangentLine &line) const;

    UvoOverlayPage *m_page = nullptr;
    int m_index = -1;
    // The line as it was when the dialog opened (null without a line).
    std::unique_ptr<UvoTangentLine> m_original;
    bool m_updating = false;

    QComboBox *m_firstFunction = nullptr;
    QLineEdit *m_at = nullptr;
    QLineEdit *m_delta = nullptr;
    QRadioButton *m_tangent = nullptr;
    QRadioButton *m_secant = nullptr;
    QFrame *m_frame = nullptr;
    UvoLineStyleCombo *m_penStyle = nullptr;
    UvoLineWidthCombo *m_penWidth = nullptr;
    UvoColorButton *m_penColor = nullptr;
    QPushButton *m_setAsDefault = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
