#pragma once
// The typeset preview of a function text on the graph pages: the equation
// fitted into the box (0.9 of the tighter side, at most 30 points) and
// centred in it.
#include <QRect>
#include <QString>

class QPainter;

// Draws nothing for an empty box or an equation that measures empty.
// Returns whether something was painted.
bool paintEquationPreview(QPainter *painter, const QRect &box, const QString &text);
