#pragma once
// The "Marked Point Properties" dialog: the marker style, size and colour
// of a marked point and whether construction lines are drawn. Nothing
// reaches the point before OK; Set As Default makes the values the page's
// defaults for new points and saves them in "UvoG-MarkedPoint".
#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QPushButton;
class QSlider;
class UvoColorButton;
class UvoMarkedPoint;
class UvoOptionMarkedPoint;
class UvoOverlayPage;
class UvoPointStyleCombo;

class UvoMarkedPointProperties : public QDialog
{
    Q_OBJECT
public:
    // Edits the page's selected marked point.
    explicit UvoMarkedPointProperties(UvoOverlayPage *page, QWidget *parent = nullptr);
    // Edits the point at the index of the page's marked point list; without
    // a point there the dialog shows the defaults and writes nothing.
    UvoMarkedPointProperties(UvoOverlayPage *page, int index, QWidget *parent = nullptr);
    ~UvoMarkedPointProperties() override;

    int pointIndex() const { return m_index; }
    // The edited point, looked up at every use; null when there is none.
    UvoMarkedPoint *point() const;

public slots:
    // Point's style to widgets.
    virtual void updateWidgets();
    // Widgets to the point's style.
    virtual void updateOptions();
    void accept() override;
    // The widgets' values become the page's defaults for new points, which
    // are saved in "UvoG-MarkedPoint"; the point is not changed. Beeps.
    virtual void setAsDefault();

private:
    void build();
    // The widgets' values onto a style record; a marker style the combo
    // does not list stays as it was.
    void writeWidgets(UvoOptionMarkedPoint &options) const;

    UvoOverlayPage *m_page = nullptr;
    int m_index = -1;

    UvoPointStyleCombo *m_pointStyle = nullptr;
    QSlider *m_pointSize = nullptr;
    UvoColorButton *m_pointColor = nullptr;
    QCheckBox *m_showConstructionLines = nullptr;
    QPushButton *m_setAsDefault = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
