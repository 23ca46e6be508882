#include "overlays/uvotangentline.h"

#include "document/base/uvooptionderivative.h"
#include "document/base/uvooverlaypage.h"
#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/painthelpers.h"
#include "foundation/pointmark.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "overlays/overlayrecords.h"
#include "overlays/tangentslope.h"
#include "plane/uvoplane5.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString Tag = QStringLiteral("UvoDerivativeFunction");

// Six decimals; a value the function does not have reads "Undefined".
QString fmt(double v)
{
    return std::isfinite(v) ? formatNumber(v, 6) : UvoTangentLine::undefinedText();
}

// A moved place or step: its number, or the text as it was where the move
// gives none (a place or step that does not read), never "Undefined".
void writeMoved(QString &text, double value)
{
    if (std::isfinite(value))
        text = fmt(value);
}

bool containsAnyConstant(const QString &text)
{
    for (QChar c : {u'a', u'b', u'c', u'd', u'm'})
        if (text.contains(c))
            return true;
    return false;
}

} // namespace

QString UvoTangentLine::undefinedText()
{
    return QCoreApplication::translate("UvoTangentLine", "Undefined");
}

UvoTangentLine::UvoTangentLine() = default;

UvoTangentLine::UvoTangentLine(const UvoOptionDerivative &options)
{
    pen = options.Pen;
    style = options.Style;
}

UvoTangentLine::UvoTangentLine(const UvoTangentLine &other) : UvoGraphOverlay()
{
    *this = other;
}

UvoTangentLine::~UvoTangentLine() = default;

UvoTangentLine &UvoTangentLine::operator=(const UvoTangentLine &other)
{
    if (this == &other)
        return *this;
    functionIndex = other.functionIndex;
    derivativeLabel = other.derivativeLabel;
    touchPoint = other.touchPoint;
    secondPoint = other.secondPoint;
    xText = other.xText;
    stepText = other.stepText;
    equationLabel = other.equationLabel;
    pen = other.pen;
    selected = other.selected;
    slope = other.slope;
    intercept = other.intercept;
    style = other.style;
    return *this;
}

bool UvoTangentLine::isProperSecant() const
{
    return style == 1 && !(secondPoint.x - touchPoint.x == 0.0);
}

void UvoTangentLine::computeLine(const UvoFunction5 &function, UvoConstantSet *constants)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    // A place or step in degrees is that angle in the function's unit.
    const int angles = function.plane ? function.plane->angleSystem() : int(UvoRadians);
    const double x = valueTextToDouble(xText, constants, angles);
    touchPoint = UvoPoint(x, tangentValueAt(function, x));
    xLabel = constants ? fmt(x) : shownValueText(xText);
    const QString e = m_expression.text(function, constants);
    // The slope with a bound on its error: only the digits the bound
    // leaves true are written, and a slope without one true digit is none.
    UvoSlope s{slope, 0.0};
    if (style == 0) {
        s = tangentSlope(function, x);
    } else if (style == 1) {
        const double x2 = valueTextToDouble(stepText, constants, angles) + x;
        secondPoint = UvoPoint(x2, tangentValueAt(function, x2));
        const double d = x2 - x;
        if (d == 0.0) {
            s = tangentSlope(function, x);
        } else {
            s.value = (secondPoint.y - touchPoint.y) / d;
            s.error = (valueRounding(touchPoint.y, x, s.value) + valueRounding(secondPoint.y, x2, s.value))
                          / std::fabs(d)
                    + 4.0 * eps * std::fabs(s.value);
        }
        stepLabel = constants ? fmt(d) : shownValueText(stepText);
    }
    double shownSlope = std::nan("");
    QString m = trueDigitsText(s.value, s.error, 6, &shownSlope);
    if (m.isEmpty()) {
        s.value = std::nan("");
        m = undefinedText();
    }
    if (style == 0 || style == 1) {
        slope = s.value;
        const QString at = QStringLiteral("   @(x =") + xLabel;
        // A place (or a secant's step) that gives no number leaves nothing
        // to state: the label is the word alone, not "@(x =Undefined)".
        const bool placed = std::isfinite(x) && (style == 0 || std::isfinite(secondPoint.x));
        if (!placed)
            derivativeLabel = undefinedText();
        else if (isProperSecant())
            derivativeLabel = QStringLiteral("(tri)/(trix) ") + e + at + QStringLiteral("  trix =") + stepLabel
                            + QStringLiteral(") = ") + m;
        else
            derivativeLabel = e + at + QStringLiteral(") = ") + m;
    }
    const double c0 = touchPoint.y - slope * x;
    // The intercept's error: the value's rounding, the slope's error times
    // |x|, and the rounding of the product and difference.
    const double interceptError = valueRounding(touchPoint.y, x, slope) + std::fabs(x) * s.error
                                + eps * (std::fabs(touchPoint.y) + 2.0 * std::fabs(slope * x));
    // The line drawn, hit and snapped to is the one the equation states:
    // its slope and intercept are the numbers its text shows. A line
    // without a finite slope or a true intercept has no equation and is
    // not drawn.
    const QString c = trueDigitsText(c0, interceptError, 6, &intercept);
    if (!std::isfinite(slope) || !std::isfinite(shownSlope) || !std::isfinite(intercept)) {
        intercept = std::nan("");
        equationLabel = undefinedText();
        return;
    }
    // A slope of its other style (neither tangent nor secant) stays as it
    // was, as its label does.
    if (style == 0 || style == 1)
        slope = shownSlope;
    // The sign is the written intercept's: one that rounds to 0 reads
    // "+ 0" as an exact 0 does, never " 0".
    equationLabel = QStringLiteral("y = ") + m + QStringLiteral("x")
                  + (c.startsWith(QLatin1Char('-')) ? QStringLiteral(" ") : QStringLiteral("+ ")) + c;
}

void UvoTangentLine::recalculate(UvoOverlayPage *page, UvoConstantSet *constants)
{
    valid = false;
    lineShown = false;
    pointOnlyShown = false;
    UvoFunction5 *function = page ? page->functionAt(functionIndex) : nullptr;
    // A function that cannot be read is not drawn: nor is its tangent.
    if (!function || !function->compiled)
        return;
    computeLine(*function, constants);
    valid = true;

    // Clip the line to the plot: at most two crossings with its edges.
    UvoPlane5 *plane = page->plane();
    if (!std::isfinite(touchPoint.y))
        return;
    if (!std::isfinite(slope) || !std::isfinite(intercept)) {
        pointOnlyShown = plane->contains(touchPoint);
        return;
    }
    const UvoAxisView xa = plane->xAxisView();
    const UvoAxisView ya = plane->yAxisView();
    UvoPoint found[2];
    int n = 0;
    auto accept = [&](UvoPoint p) {
        if (n < 2 && plane->contains(p))
            found[n++] = p;
    };
    accept(UvoPoint(xa.minimum, slope * xa.minimum + intercept));
    accept(UvoPoint(xa.maximum, slope * xa.maximum + intercept));
    if (n < 2 && slope != 0.0)
        accept(UvoPoint((ya.maximum - intercept) / slope, ya.maximum));
    if (n < 2 && slope != 0.0)
        accept(UvoPoint((ya.minimum - intercept) / slope, ya.minimum));
    if (n == 2) {
        segmentStart = plane->worldToScreen(found[0]);
        segmentEnd = plane->worldToScreen(found[1]);
        lineShown = true;
    }
}

void UvoTangentLine::draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *, double scale,
                          bool preview, bool suppress)
{
    if (!valid || suppress || !painter || !plane || !(lineShown || pointOnlyShown))
        return;
    UvoPen p = pen;
    if (preview)
        configurePen(p, Qt::DashLine, 0.5, QColor(150, 0, 0), 255);
    double k = 1.0;
    if (selected) {
        k = std::max(2.0 * p.widthPoints(), 2.0);
        p.setWidthPoints(k);
    }
    painter->setPen(p);
    if (lineShown) {
        const QLineF segment(segmentStart.toPointF(), segmentEnd.toPointF());
        painter->drawLines(&segment, 1);
    }

    UvoPointMark1 mark;
    mark.pen = UvoPen(p.color());
    QColor fill = p.color();
    // The dot is filled: a faint fill makes it read as a ring.
    fill.setAlpha(std::clamp(int(85 * k), 0, 255));
    mark.brush = QBrush(fill, Qt::SolidPattern);
    const double size = 3 * k * scale;
    // A marker marks a point of the plot: one whose point lies outside
    // (the curve retyped away from the view) is not drawn at all.
    touchScreenPoint = plane->worldToScreen(touchPoint);
    if (plane->contains(touchPoint))
        mark.draw(painter, touchScreenPoint, 3, size);
    if (style == 1 && secondPoint.x - touchPoint.x != 0.0 && plane->contains(secondPoint))
        mark.draw(painter, plane->worldToScreen(secondPoint), 3, size);
}

bool UvoTangentLine::hitTest(UvoPointerPosition *position, UvoPlane5 *plane)
{
    if (!position || !plane)
        return false;
    const bool sloped = std::isfinite(slope) && std::isfinite(intercept);
    if (!sloped && !std::isfinite(touchPoint.y))
        return false;
    const UvoPoint foot = sloped ? perpendicularFoot(position->world, slope, intercept) : touchPoint;
    const UvoPoint s = plane->worldToScreen(foot);
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || std::fabs(s.x) > 1e9 || std::fabs(s.y) > 1e9)
        return false;
    const QPoint sp(int(s.x), int(s.y));
    const double dx = sp.x() - position->pagePos.x();
    const double dy = sp.y() - position->pagePos.y();
    if (std::sqrt(dx * dx + dy * dy) >= std::sqrt(10.0))
        return false;
    position->globalPos = QPoint(0, 0);
    position->pagePos = sp;
    position->world = foot;
    return true;
}

bool UvoTangentLine::selectInRect(QRect rectangle)
{
    const UvoPoint &p = touchScreenPoint;
    selected = std::fabs(p.x) < 1e9 && std::fabs(p.y) < 1e9 && rectangle.contains(p.toPoint(), false);
    return selected;
}

void UvoTangentLine::dragTo(UvoPointerPosition, UvoPointerPosition to, double)
{
    // A pointer without a world place moves nothing.
    if (!std::isfinite(to.world.x))
        return;
    touchPoint.x = to.world.x;
    xText = fmt(to.world.x);
}

void UvoTangentLine::moveBy(double dx, double, double)
{
    moveBy(dx, QGuiApplication::keyboardModifiers());
}

void UvoTangentLine::moveBy(double dx, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier) || style == 0)
        touchPoint.x += dx;
    else
        secondPoint.x += dx;
    writeMoved(xText, touchPoint.x);
    writeMoved(stepText, secondPoint.x - touchPoint.x);
}

bool UvoTangentLine::usesConstant(QString name)
{
    if (name.isEmpty())
        return containsAnyConstant(xText) || containsAnyConstant(stepText);
    return xText.contains(name) || stepText.contains(name);
}

UvoPoint UvoTangentLine::constrainPoint(UvoPoint point)
{
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return touchPoint;
    return UvoPoint(point.x, slope * point.x + intercept);
}

void UvoTangentLine::projectPoint(UvoPoint &point) const
{
    // A line without a slope is only its touch point.
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        point = touchPoint;
    else
        point = perpendicularFoot(point, slope, intercept);
}

// ---- records ----

QDataStream &operator<<(QDataStream &s, const UvoTangentLine &l)
{
    writeRecordStart(s, Tag, 3);
    s << l.touchPoint << l.secondPoint << l.segmentStart << l.segmentEnd << qint32(l.functionIndex)
      << l.slope << l.intercept << l.derivativeLabel << l.equationLabel << l.xText << l.stepText << l.pen
      << qint32(l.style);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoTangentLine &l)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (version != 2 && version != 3) {
        noteUnreadRecord(UvoRecordKind::Tangent);
        skipToRecordEnd(s, Tag);
        return s;
    }
    qint32 index = -1, style = 0;
    s >> l.touchPoint >> l.secondPoint >> l.segmentStart >> l.segmentEnd >> index >> l.slope
        >> l.intercept >> l.derivativeLabel >> l.equationLabel >> l.xText >> l.stepText;
    readRecordPen(s, l.pen, version == 2);
    s >> style;
    readRecordTag(s);
    if (s.status() == QDataStream::Ok) {
        l.functionIndex = index;
        l.style = style;
    }
    return s;
}

bool UvoTangentLine::readLegacy(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    touchPoint.readRaw(s);
    secondPoint.readRaw(s);
    segmentStart.readRaw(s);
    segmentEnd.readRaw(s);
    qint32 index = -1, st = 0;
    readRawInt32(s, index);
    functionIndex = index;
    readRawDouble(s, slope);
    readRawDouble(s, intercept);
    readLegacyString(s, derivativeLabel);
    readLegacyString(s, equationLabel);
    readLegacyString(s, xText);
    readLegacyString(s, stepText);
    readLegacyPen2(s, pen);
    readRawInt32(s, st);
    style = st;
    valid = selected = false;
    return readRawRecordEnd(s, Tag);
}

bool UvoTangentLine::readOldest(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    touchPoint.readRaw(s);
    secondPoint = touchPoint;
    segmentStart.readRaw(s);
    segmentEnd.readRaw(s);
    qint32 index = -1;
    readRawInt32(s, index);
    functionIndex = index;
    readRawDouble(s, slope);
    readRawDouble(s, intercept);
    readLegacyString(s, derivativeLabel);
    readLegacyString(s, equationLabel);
    readLegacyString(s, xText);
    readLegacyPen(s, pen);
    style = 0;
    valid = selected = false;
    return readRawRecordEnd(s, Tag);
}
