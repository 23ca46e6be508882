#pragma once
// A tangent or secant line over one function of a graph page: the line
// through the point at a typed x with the function's slope there (tangent)
// or through that point and the point a typed step further on (secant),
// drawn across the plot with markers, and the two label texts annotations
// show.
#include <QString>

#include "document/base/uvographoverlay.h"
#include "foundation/uvopen.h"
#include "foundation/uvopoint.h"
#include "overlays/expressioncache.h"

class QDataStream;
class UvoConstantSet;
class UvoFunction5;
class UvoOptionDerivative;

class UvoTangentLine : public UvoGraphOverlay
{
public:
    UvoTangentLine();
    explicit UvoTangentLine(const UvoOptionDerivative &options);
    UvoTangentLine(const UvoTangentLine &other);
    ~UvoTangentLine() override;
    // Copies the function index, labels, points, texts, pen, selected flag,
    // slope, intercept and style; keeps this line's valid flag, segment,
    // x and step labels and marker position.
    UvoTangentLine &operator=(const UvoTangentLine &other);

    void draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
              bool preview, bool suppress) override;
    void recalculate(UvoOverlayPage *page, UvoConstantSet *constants) override;
    // Hit when the pointer lies closer than sqrt(10) pixels to the foot of
    // its perpendicular on the line; the record then moves to that foot. A
    // line without a slope is hit at its touch point.
    bool hitTest(UvoPointerPosition *position, UvoPlane5 *plane) override;
    // Valid and crossing the plot, or, for a tangent without a slope (a
    // corner), its touch point inside the plot: a line outside it draws
    // nothing.
    bool isShown() const override { return valid && (lineShown || pointOnlyShown); }
    // Selected when the touch-point marker lies in the rectangle.
    bool selectInRect(QRect rectangle) override;
    // The touch x follows the pointer's world x (a pointer without one
    // moves nothing).
    void dragTo(UvoPointerPosition from, UvoPointerPosition to, double zoom) override;
    // Moves by dx with the keyboard's present modifiers (see below).
    void moveBy(double dx, double dy, double d3) override;
    // With Shift or Control, or for a tangent, the touch point moves by dx;
    // otherwise a secant's second point moves. Both texts are rewritten
    // with the moved numbers; a text the move gives no number for (a place
    // or step that does not read) stays as it was.
    void moveBy(double dx, Qt::KeyboardModifiers modifiers);
    bool usesConstant(QString name) override;
    // The point of the line above or below the point.
    UvoPoint constrainPoint(UvoPoint point) override;

    // Touch point, second point, slope, intercept and labels from the texts.
    void computeLine(const UvoFunction5 &function, UvoConstantSet *constants);
    // The foot of the perpendicular from the point to the line.
    void projectPoint(UvoPoint &point) const;
    // Whether a proper secant: style 1 with two distinct points.
    bool isProperSecant() const;
    // The word a figure the line does not have reads as: "Undefined".
    static QString undefinedText();

    // Raw layouts of documents of file versions 4 and 3; true when the
    // closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);

    UvoPoint touchPoint;     // world
    UvoPoint secondPoint;    // world, secants
    UvoPoint segmentStart;   // screen
    UvoPoint segmentEnd;     // screen
    double slope = 0.0;
    double intercept = 0.0;
    QString derivativeLabel;
    QString equationLabel;
    QString xText;
    QString xLabel;
    QString stepText = QStringLiteral("1");
    QString stepLabel;
    UvoPen pen;
    int style = 0;           // 0 tangent, 1 secant
    UvoPoint touchScreenPoint;
    // The last recalculation found a defined line that crosses the plot.
    bool lineShown = false;
    // The last recalculation found no slope (a corner, a cusp) at a touch
    // point inside the plot: only its marker is drawn.
    bool pointOnlyShown = false;

private:
    UvoExpressionTextCache m_expression;
};

// Record "UvoDerivativeFunction" version 3 (reads version 2 with a plain
// QPen; another version skips to the record's closing tag).
QDataStream &operator<<(QDataStream &s, const UvoTangentLine &line);
QDataStream &operator>>(QDataStream &s, UvoTangentLine &line);
