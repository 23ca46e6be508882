#pragma once
// One row of the constants panel: the value and step fields of one slider
// constant, a spring-loaded slider that adds multiples of the step while it
// is dragged, and the family and animation buttons.
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class UvoConstant;
class UvoConstantSet;

class UvoConstantWidget : public QWidget
{
    Q_OBJECT
public:
    // index 0..4 picks the constant a, b, c, d or m of the attached set.
    explicit UvoConstantWidget(int index, QWidget *parent = nullptr);
    ~UvoConstantWidget() override;

    int index() const { return m_index; }
    UvoConstantSet *constantSet() const { return m_set; }
    UvoConstant *constant() const { return m_constant; }

    QLabel *nameLabel() const { return m_name; }
    QLineEdit *valueEdit() const { return m_value; }
    QLineEdit *deltaEdit() const { return m_delta; }
    QSlider *slider() const { return m_slider; }
    QPushButton *familyButton() const { return m_family; }
    QPushButton *animateButton() const { return m_animate; }

    // True when one of the row's controls has the keyboard focus.
    bool anyControlHasFocus() const;

    // Milliseconds of a monotonic clock; the slider's stopwatches read it.
    // Tests replace it to play moves at chosen times; an empty function
    // restores the real clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

signals:
    void constantChanged();
    void controlChanged();

public slots:
    void loadWidget();
    void updateConstant() {}
    void animateTick(int index);
    void setConstantSet(UvoConstantSet *set);
    void disconnectConstantSet();

private slots:
    void startSlider();
    void moveSlider(int position);
    void resetSlider();
    void drawFamily();
    void animate();
    void valueChanged();
    void deltaChanged();

private:
    static qint64 now();
    // The number typed in a field (a decimal, also with a power of ten, or
    // a value text without slider letters), or false when it does not read
    // whole as a finite number.
    static bool readNumber(const QLineEdit *edit, double &number);
    // Refuses the text of a field: it keeps the text, selected, and a
    // message over the window names the text and the field and says what
    // may be typed.
    void refuse(QLineEdit *edit, const QString &fieldName);
    void applySliderPosition(int position);

    QLabel *m_name = nullptr;
    QLineEdit *m_value = nullptr;
    QLabel *m_deltaName = nullptr;
    QLineEdit *m_delta = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_family = nullptr;
    QPushButton *m_animate = nullptr;

    UvoConstantSet *m_set = nullptr;
    UvoConstant *m_constant = nullptr;
    int m_index = 0;
    double m_sliderBase = 0.0;
    qint64 m_moveStamp = 0;    // last accepted slider move
    qint64 m_signalStamp = 0;  // last announced change
    // A slider position not yet applied (dropped as too close to the one
    // before) or applied but not announced; release catches up with both.
    bool m_pendingMove = false;
    int m_pendingPosition = 0;
    bool m_pendingSignal = false;
};
