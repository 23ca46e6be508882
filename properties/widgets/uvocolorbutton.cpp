/*
 * Keeps a colour, paints it over the button face and lets a click replace it through a modal
 * dialog; only an accepted choice emits colorChange().
 */
#include "properties/widgets/uvocolorbutton.h"

#include <QColorDialog>
#include <QPainter>

UvoColorButton::UvoColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setText(QString());
    connect(this, &QPushButton::clicked, this, &UvoColorButton::changeColor);
}

void UvoColorButton::setColor(const QColor &color)
{
    m_color = color;
    QWidget::update();
}

void UvoColorButton::changeColor()
{
    QColorDialog dialog(m_color, this);
    dialog.setModal(true);
    // Cancelling leaves the colour unchanged and sends no signal.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_color = dialog.currentColor();
    QWidget::update();
    emit colorChange();
}

void UvoColorButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const int w = width();
    const int h = height();
    // A height of 40 gives a margin of 10; a height of 16 gives 4, raised to 5.
    int m = h / 4;
    if (m < 5)
        m = 5;
    m_margin = m;
    QColor opaque = m_color;
    // Only the painted copy is made opaque; the stored colour keeps its alpha.
    opaque.setAlpha(255);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(opaque, Qt::SolidPattern));
    painter.drawRect(QRect(m, m, w - 2 * m, h - 2 * m));
}
