#pragma once
// The animation part of the constants panel: speed and range sliders, the
// one-way/reversing and solid/graded switches, and the selected range.
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class UvoConstantSet;

class UvoConstantRangeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UvoConstantRangeWidget(QWidget *parent = nullptr);

    QSlider *speedSlider() const { return m_speed; }
    QSlider *rangeSlider() const { return m_range; }
    QPushButton *reverseButton() const { return m_reverse; }
    QPushButton *gradedButton() const { return m_graded; }
    QLabel *rangeInfo() const { return m_info; }
    // Resource path of the icon each switch shows now.
    QString reverseIcon() const { return m_reverseIcon; }
    QString gradedIcon() const { return m_gradedIcon; }

    bool anyControlHasFocus() const;

signals:
    void needUpdate();

public slots:
    void loadWidget();
    void updateSpeedSlider(int);
    void updateRangeSlider(int);
    void setConstantSet(UvoConstantSet *set) { m_set = set; }

private slots:
    void toggleReverse();
    void toggleGraded();

private:
    void setButtonIcon(QPushButton *button, QString &current, const QString &path);

    QSlider *m_speed = nullptr;
    QSlider *m_range = nullptr;
    QPushButton *m_reverse = nullptr;
    QPushButton *m_graded = nullptr;
    QLabel *m_info = nullptr;
    QString m_reverseIcon;
    QString m_gradedIcon;
    UvoConstantSet *m_set = nullptr;
    bool m_loading = false;
};
