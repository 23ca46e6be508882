/*
 * Hands new text to the engine with the widget's options and, on a paint event, has the engine
 * draw the parsed result.
 */
#include "equation/widgets/qequation.h"

#include <QPainter>

QEquation::QEquation(QWidget *parent) : QWidget(parent) {}

QString QEquation::equationString() const
{
    return m_text;
}

void QEquation::setEquationString(const QString &text)
{
    if (!m_engine.setEquationText(text, m_options))
        return;
    // Stored before the signal, so a slot that calls equationString() reads the new text.
    m_text = text;
    update();
    emit equationStringChanged(text);
}

void QEquation::paintEquation(QPainter *painter)
{
    if (!painter)
        return;
    painter->setPen(QColor(Qt::gray));
    m_engine.paint(painter, 0, 100, &m_options);
}

void QEquation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintEquation(&painter);
}
