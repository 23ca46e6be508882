#pragma once
// A push button whose face is a swatch of its colour; a click opens the
// colour dialog.
#include <QColor>
#include <QPushButton>

class UvoColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UvoColorButton(QWidget *parent = nullptr);

    // Stores the colour and repaints; emits nothing.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Margin of the swatch at the last paint: a quarter of the height, at least 5.
    double swatchMargin() const { return m_margin; }

public slots:
    // Runs the colour dialog; an accepted choice is stored and announced.
    void changeColor();

signals:
    void colorChange();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = QColor(QStringLiteral("blue"));
    double m_margin = 5.0;
};
