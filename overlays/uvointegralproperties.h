#pragma once
// The "Integral Properties" dialog: the integral's function and the second
// function or axis that bounds the area, the two bounds, the method with its
// number of divisions, whether the area is shown when it differs, the
// shading and the outline pen, with a typeset preview of the integral.
//
// The integral is written at OK and at Set As Default; Cancel puts it back
// as it was when the dialog opened. The caller recalculates the page and
// records the undo step after OK.
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class UvoColorButton;
class UvoIntegralFunction;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoOverlayPage;
class UvoShadeStyleCombo;

class UvoIntegralProperties : public QDialog
{
    Q_OBJECT
public:
    // Item data of the two axis entries of the second-function list; the
    // functions carry their index in the page's list.
    static constexpr int XAxisData = -1;
    static constexpr int YAxisData = -2;

    // Edits the page's selected integral.
    explicit UvoIntegralProperties(UvoOverlayPage *page, QWidget *parent = nullptr);
    // Edits the integral at the index of the page's integral list; without
    // one there the dialog shows a default integral and writes nothing.
    UvoIntegralProperties(UvoOverlayPage *page, int index, QWidget *parent = nullptr);
    // Edits an integral that is not in the page's list (a new integral made
    // from the page's defaults); the caller keeps it.
    UvoIntegralProperties(UvoOverlayPage *page, UvoIntegralFunction *integral, QWidget *parent = nullptr);
    ~UvoIntegralProperties() override;

    int integralIndex() const { return m_index; }
    // The edited integral, looked up at every use; null when there is none.
    UvoIntegralFunction *integral() const;
    // The equation text the preview typesets:
    // "int(from,to) F1" then "- [F2]" for a second function, "   dx", and
    // "  (y Axis)" against the y axis.
    QString previewText() const;

public slots:
    // Integral to widgets.
    virtual void updateWidgets();
    // Widgets to integral.
    virtual void updateOptions();
    void accept() override;
    // Restores the integral as it was when the dialog opened, then closes.
    void reject() override;
    // Exchanges the two bound texts.
    void swapBounds();
    // Exchanges the two functions (only while the second is a function).
    void swapFunctions();
    // Writes the widgets into the integral, copies its shading, pen, method,
    // divisions and Show Area into the page's defaults for new integrals,
    // saves those in "UvoG-Integral" and beeps.
    virtual void setAsDefault();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UvoIntegralProperties(UvoOverlayPage *page, int index, UvoIntegralFunction *integral, QWidget *parent);
    void build();
    // Shading, pen, method, divisions and Show Area onto the integral.
    void writeStyle(UvoIntegralFunction &integral) const;
    void updateSwapButton();
    // False, with a message, when a strip method is chosen and the
    // divisions give no number of strips it can take.
    bool acceptDivisions();

    UvoOverlayPage *m_page = nullptr;
    int m_index = -1;
    UvoIntegralFunction *m_own = nullptr;  // an integral outside the list
    std::unique_ptr<UvoIntegralFunction> m_original;

    QComboBox *m_firstFunction = nullptr;
    QComboBox *m_secondFunction = nullptr;
    QLineEdit *m_lowBound = nullptr;
    QLineEdit *m_highBound = nullptr;
    QPushButton *m_swapFunctions = nullptr;
    QPushButton *m_swapBounds = nullptr;
    QFrame *m_frame = nullptr;
    QCheckBox *m_showArea = nullptr;
    QRadioButton *m_methods[8] = {};
    QLineEdit *m_divisions = nullptr;
    UvoShadeStyleCombo *m_shadeStyle = nullptr;
    UvoColorButton *m_shadeColor = nullptr;
    QSlider *m_shadeOpacity = nullptr;
    UvoLineStyleCombo *m_penStyle = nullptr;
    UvoLineWidthCombo *m_penWidth = nullptr;
    UvoColorButton *m_penColor = nullptr;
    QPushButton *m_setAsDefault = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
