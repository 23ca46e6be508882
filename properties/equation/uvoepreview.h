#pragma once
// The typeset symbol that the integral, limit and root wizards paint behind
// their boxes.
#include <QString>

class QPainter;
class QRect;
class UvoEOptions;

// Paints the equation text, parsed with a fresh mode-0 options record,
// centred in the frame (corners inclusive) and scaled so that the drawn
// symbol fills nine tenths of the frame in its tighter direction. The fit
// is made on the symbol's ink rather than on its layout box, which holds
// room for limits and side bearings that nothing is drawn in. An empty
// frame, or a text that draws nothing, paints nothing.
void paintWizardPreview(QPainter *painter, const QRect &frame, const QString &text);

// The same with the given options (their font's size is the starting
// point) and share of the frame.
void paintEquationFitted(QPainter *painter, const QRect &frame, const QString &text,
                         const UvoEOptions &options, double fill);
