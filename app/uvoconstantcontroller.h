#pragma once
// The constants panel: a title, one row for each slider constant that the
// page's functions use, and the animation controls. It works directly on
// the selected page's constant set and announces changes with
// constantChanged().
#include <QColor>
#include <QVBoxLayout>
#include <QWidget>

class QLabel;
class UvoConstantRangeWidget;
class UvoConstantSet;
class UvoConstantWidget;

class UvoConstantController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowCount = 5;
    static constexpr int rowWidth = 169;
    static constexpr int rowHeight = 56;
    static constexpr int rangeHeight = 90;

    explicit UvoConstantController(QWidget *parent = nullptr);
    ~UvoConstantController() override;

    UvoConstantSet *constantSet() const { return m_set; }
    UvoConstantWidget *row(int index) const;
    UvoConstantRangeWidget *rangeWidget() const { return m_range; }
    QLabel *title() const { return m_title; }
    QColor shadeLight() const { return m_shadeLight; }
    QColor shadeDark() const { return m_shadeDark; }

    // Attaches the rows and the range controls to a set (null or the set
    // already attached: nothing).
    void setConstantSet(UvoConstantSet *set);
    void disconnectConstantSet();
    // Shows the rows of the constants in use, shaded alternately.
    void updateLayout();
    bool anyControlHasFocus() const;

signals:
    void constantChanged();

public slots:
    void changeConstant();
    void updateControls();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void setShade(QWidget *widget, const QColor &colour);

    UvoConstantSet *m_set = nullptr;
    UvoConstantWidget *m_rows[rowCount] = {};
    QLabel *m_title = nullptr;
    UvoConstantRangeWidget *m_range = nullptr;
    QVBoxLayout m_layout;
    bool m_forwarding = false;
    QColor m_shadeLight{0, 255, 0, 50};
    QColor m_shadeDark{0, 100, 0, 50};
};
