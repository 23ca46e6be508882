#pragma once
// A widget that shows one typeset equation.
#include <QWidget>

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"

class QPainter;

class QEquation : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ equationString WRITE setEquationString)

public:
    explicit QEquation(QWidget *parent = nullptr);

    // The equation text last set (empty before the first).
    QString equationString() const;

    UvoEEngine &engine() { return m_engine; }
    UvoEOptions &options() { return m_options; }

signals:
    void equationStringChanged(const QString &text);

public slots:
    // Parses the text with the widget's options; repaints and emits
    // equationStringChanged only when the parse reports a change.
    void setEquationString(const QString &text);
    // Paints the equation in grey with its baseline's left end at (0, 100).
    void paintEquation(QPainter *painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UvoEEngine m_engine;
    UvoEOptions m_options;
    QString m_text;
};
