/*
 * Works out the integral between two typed bounds as figures and shaded polygons, and reads and
 * writes it and its defaults for new integrals. Control centres on recalculate: it resolves the
 * function indices and the bound texts, wraps functions and plane in a sampler, and lets either
 * the exact method or a strip method fill the polygons. Drawing and hit testing then use those
 * stored polygons, so any change to a bound, a function or the view needs another recalculate
 * first. Dragging and moving change just a bound's value and text. Settings, current records and
 * two older raw record layouts each have their own reader.
 */
#include "overlays/uvointegralfunction.h"

#include "document/base/uvooverlaypage.h"
#include "equation/expressiontext.h"
#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "foundation/streamguard.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "overlays/exactintegral.h"
#include "overlays/integralmethods.h"
#include "overlays/overlayrecords.h"
#include "plane/planeoptionsio.h"
#include "plane/uvoplane5.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>

#include <cmath>
#include <limits>

namespace {

// Also names the raw records that readLegacy and readOldest open, so changing this text would make
// stored integrals of those layouts unreadable as well.
const QString Tag = QStringLiteral("UvoIntegralFunction");
const QString OptionTag = QStringLiteral("integral");
const QString LegacyOptionTag = QStringLiteral("UvoOptionIntegral");

// The functions and the mapping of one recalculation.
class PageSampler : public UvoIntegralSampler
{
public:
    PageSampler(const UvoFunction5 *f, const UvoFunction5 *g, const UvoPlane5 *plane)
        : m_f(f), m_g(g), m_plane(plane)
    {
        // The plane pins points beyond its axes to their ends, which would
        // fold strips outside the view onto the plot's edge; on linear axes
        // the mapping is continued instead (drawing clips to the plot).
        m_x = plane->xAxisView();
        m_y = plane->yAxisView();
        if (!m_x.logarithmic && !m_y.logarithmic && m_x.maximum > m_x.minimum
            && m_y.maximum > m_y.minimum) {
            // Three corners are enough, because a mapping with two linear axes is fixed by one
            // point and the end of each axis.
            m_origin = plane->worldToScreen(UvoPoint(m_x.minimum, m_y.minimum));
            m_xEnd = plane->worldToScreen(UvoPoint(m_x.maximum, m_y.minimum));
            m_yEnd = plane->worldToScreen(UvoPoint(m_x.minimum, m_y.maximum));
            // If one corner is not finite or carries the failure mark, m_linear stays false and
            // toScreen asks the plane for each point instead.
            m_linear = std::isfinite(m_origin.x) && std::isfinite(m_origin.y) && std::isfinite(m_xEnd.x)
                       && std::isfinite(m_xEnd.y) && std::isfinite(m_yEnd.x) && std::isfinite(m_yEnd.y)
                       && m_origin.x != UvoFailedStep && m_xEnd.x != UvoFailedStep
                       && m_yEnd.x != UvoFailedStep;
        }
        // The plot between the ends of the axes, where the drawing clips.
        const UvoPoint low = plane->worldToScreen(UvoPoint(m_x.minimum, m_y.minimum));
        const UvoPoint high = plane->worldToScreen(UvoPoint(m_x.maximum, m_y.maximum));
        // When a corner has no usable position m_plot stays a null rectangle. Otherwise
        // normalized() is needed because screen y grows downwards, so the high corner can lie
        // above the low one and give a negative height.
        if (std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) && std::isfinite(high.y)
            && low.x != UvoFailedStep && high.x != UvoFailedStep)
            m_plot = QRectF(QPointF(low.x, low.y), QPointF(high.x, high.y)).normalized();
    }
    // The values the page states: a stretch a typed restriction leaves
    // out has none, and counts as any stretch without value.
    double f(double x) const override { return m_f->statedValue(x); }
    // Without a second function the other edge is the constant 0, which is the x axis.
    double g(double x) const override { return m_g ? m_g->statedValue(x) : 0.0; }
    bool hasSecondFunction() const override { return m_g != nullptr; }
    QRectF plot() const override { return m_plot; }
    double evaluationCost() const override
    {
        // About one unit an instruction, and a few for the call.
        double cost = 4.0;
        // Two functions of 20 and 10 instructions give 4 + 24 + 14 = 42. A function without code
        // adds nothing.
        for (const UvoFunction5 *h : {m_f, m_g})
            if (h && h->currentCode)
                cost += 4.0 + h->currentCode->size();
        return cost;
    }
    QPointF toScreen(double x, double y) const override
    {
        if (!m_linear)
            return m_plane->worldToScreen(UvoPoint(x, y)).toPointF();
        // The fractions are deliberately not limited to 0..1. On an x axis from -10 to 10, x = 15
        // gives tx = 1.25, a point a quarter of the axis length beyond its end. The divisors are
        // positive, since m_linear is set only when each maximum exceeds its minimum.
        const double tx = (x - m_x.minimum) / (m_x.maximum - m_x.minimum);
        const double ty = (y - m_y.minimum) / (m_y.maximum - m_y.minimum);
        return QPointF(m_origin.x + (m_xEnd.x - m_origin.x) * tx + (m_yEnd.x - m_origin.x) * ty,
                       m_origin.y + (m_xEnd.y - m_origin.y) * tx + (m_yEnd.y - m_origin.y) * ty);
    }

private:
    // Borrowed pointers, valid for the one recalculation that builds the sampler on its stack. m_f
    // must not be null, while a null m_g means that there is no second function.
    const UvoFunction5 *m_f;
    const UvoFunction5 *m_g;
    const UvoPlane5 *m_plane;
    UvoAxisView m_x, m_y;
    UvoPoint m_origin, m_xEnd, m_yEnd;
    QRectF m_plot;
    bool m_linear = false;
};

// Looks for the letters anywhere in the text, so "2a" matches and "10" does not.
bool containsAnyConstant(const QString &text)
{
    for (QChar c : {u'a', u'b', u'c', u'd', u'm'})
        if (text.contains(c))
            return true;
    return false;
}

// Even-odd test of one polygon.
bool insidePolygon(const QPolygonF &polygon, double px, double py)
{
    bool inside = false;
    const qsizetype n = polygon.size();
    // Starting j at the last vertex closes the polygon without a repeated first point. An empty
    // polygon never enters the loop and contains nothing.
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &a = polygon.at(i);
        const QPointF &b = polygon.at(j);
        // One end of the edge is excluded and the other included, so a line through a shared
        // vertex is not counted twice. Horizontal edges never pass, which also keeps the division
        // below away from zero.
        if ((py > a.y() && py <= b.y()) || (py > b.y() && py <= a.y())) {
            // Counts the edges to the left of the point. In a square from 0 to 10, the point (5,
            // 5) passes one edge and is inside, while (15, 5) passes two and is outside.
            if (px > a.x() + (py - a.y()) / (b.y() - a.y()) * (b.x() - a.x()))
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

// Builds the text that recalculate compares with m_exactKey to decide whether the stored exact
// figures still hold. Anything new that influences those figures must be added here, or stale
// figures would be shown. Numbers are written with 17 significant digits, enough to tell any two
// different doubles apart.
QString UvoIntegralFunction::exactFiguresKey(const UvoFunction5 *f, const UvoFunction5 *g,
                                             UvoConstantSet *constants, bool yAxis) const
{
    // The figures depend on the function texts, the angle unit, the bounds
    // and the axis, and on the slider constants only through these: a
    // constant that neither function uses is not part of the key (the
    // bounds enter as their values).
    QString key;
    bool uses[5] = {};
    for (const UvoFunction5 *h : {f, g}) {
        if (!h)
            continue;
        key += h->options.equationText;
        // The zero character keeps the equation text and the number after it from running together
        // into the text of another combination.
        key += QChar(0);
        key += QString::number(h->angleUnitsPerRadian(), 'g', 17);
        key += QChar(0);
        // A function that is not compiled counts as using all five constants, since its flags
        // cannot be relied on to rule one out.
        const bool used[5] = {h->usesA, h->usesB, h->usesC, h->usesD, h->usesM};
        for (int k = 0; k < 5; ++k)
            uses[k] = uses[k] || used[k] || !h->compiled;
    }
    const char letters[5] = {'a', 'b', 'c', 'd', 'm'};
    // For a function using a, with a = 3 and bounds 0 and 2 against the x axis, the key ends in
    // "a3 0 2x". Moving slider b leaves it unchanged.
    if (constants)
        for (int k = 0; k < 5; ++k)
            if (uses[k])
                key += QLatin1Char(letters[k])
                       + QString::number(constants->constantValue(QLatin1Char(letters[k])), 'g', 17) + u' ';
    key += QString::number(fromValue, 'g', 17) + u' ' + QString::number(toValue, 'g', 17)
           + (yAxis ? u'y' : u'x');
    return key;
}

// ---- options ----

void UvoOptionIntegral::setDefaults()
{
    QColor fill(0, 200, 100);
    fill.setAlpha(60);
    brush = QBrush(fill, Qt::SolidPattern);
    pen = UvoPen(QColor(0, 200, 100));
    pen.setWidthPoints(1.0);
    showArea = true;
    divisions = QStringLiteral("10");
    renderType = 0;
}

// The values the object already holds are passed along as fallbacks, so set the wanted defaults
// before calling this.
void UvoOptionIntegral::readSettings(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    // A missing or unconvertible entry leaves the brush as it is.
    const QVariant b = settings.value(QStringLiteral("Brush"));
    if (b.canConvert<QBrush>() && b.isValid())
        brush = b.value<QBrush>();
    PlaneOptionsIo::readPen(settings, QStringLiteral("Pen"), pen, pen);
    renderType = PlaneOptionsIo::readInt(settings, QStringLiteral("RenderType"), renderType, 0, 7);
    divisions = PlaneOptionsIo::readText(settings, QStringLiteral("Divisions"), divisions);
    showArea = PlaneOptionsIo::readBool(settings, QStringLiteral("ShowArea"), showArea);
    settings.endGroup();
}

void UvoOptionIntegral::writeSettings(const QString &group) const
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Brush"), brush);
    PlaneOptionsIo::writePen(settings, QStringLiteral("Pen"), pen);
    settings.setValue(QStringLiteral("RenderType"), renderType);
    settings.setValue(QStringLiteral("Divisions"), divisions);
    settings.setValue(QStringLiteral("ShowArea"), showArea);
    settings.endGroup();
    // Writes the settings out now instead of waiting for Qt to do so later.
    settings.sync();
}

// Reads straight into the members, so after a false result some of them may already be replaced.
// The pen is not part of the record and keeps its value.
bool UvoOptionIntegral::readLegacy(QDataStream &s)
{
    if (!readRawRecordStart(s, LegacyOptionTag))
        return false;
    readLegacyBrush(s, brush);
    readRawBool(s, showArea);
    qint32 type = 0;
    readRawInt32(s, type);
    renderType = type;
    readLegacyString(s, divisions);
    return readRawRecordEnd(s, LegacyOptionTag);
}

// This layout holds just the brush and the area flag; the method, the divisions and the pen stay
// as they were before the call.
bool UvoOptionIntegral::readOldest(QDataStream &s)
{
    if (!readRawRecordStart(s, LegacyOptionTag))
        return false;
    readLegacyBrush2(s, brush);
    readRawBool(s, showArea);
    return readRawRecordEnd(s, LegacyOptionTag);
}

QDataStream &operator<<(QDataStream &s, const UvoOptionIntegral &o)
{
    // The reader takes the fields in exactly this order, and it refuses versions below 2.
    writeRecordStart(s, OptionTag, 2);
    s << o.brush << o.showArea << qint32(o.renderType) << o.divisions;
    writeRecordEnd(s, OptionTag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoOptionIntegral &o)
{
    qint8 version = 0;
    if (!readRecordStart(s, OptionTag, version))
        return s;
    // The cast makes a negative version byte count as a large number, so it is treated as a newer
    // version and read like version 2.
    if (quint8(version) < 2) {
        noteUnreadRecord(UvoRecordKind::Style);
        return s;
    }
    QBrush brush;
    bool showArea = true;
    qint32 type = 0;
    QString divisions;
    if (!readCheckedBrush(s, brush))
        return s;
    s >> showArea >> type >> divisions;
    readRecordTag(s);
    // The fields were read into locals, so a truncated or damaged record leaves the options
    // untouched.
    if (s.status() == QDataStream::Ok) {
        o.brush = brush;
        o.showArea = showArea;
        o.renderType = type;
        o.divisions = divisions;
    }
    return s;
}

// ---- the integral ----

UvoIntegralFunction::UvoIntegralFunction() = default;

// Takes over the style and the method. The bounds, the function indices and the rest start from
// their member defaults, so the integral runs from -1 to 1.
UvoIntegralFunction::UvoIntegralFunction(const UvoOptionIntegral &o)
{
    showArea = o.showArea;
    brush = o.brush;
    pen = o.pen;
    renderType = o.renderType;
    divisions = o.divisions;
}

// The new object starts from the member defaults and then takes the assignment, so its valid flag
// is not inherited and it needs a recalculate before it can be drawn or hit.
UvoIntegralFunction::UvoIntegralFunction(const UvoIntegralFunction &other) : UvoGraphOverlay()
{
    *this = other;
}

UvoIntegralFunction::~UvoIntegralFunction() = default;

// The exact key and its two figures are not copied either. They stay a matching pair in the
// target, and the next recalculate finds by the key whether they fit the copied functions and
// bounds. A new field must be added to this list by hand, or copies and loaded records lose it.
UvoIntegralFunction &UvoIntegralFunction::operator=(const UvoIntegralFunction &o)
{
    if (this == &o)
        return *this;
    reservedInt = o.reservedInt;
    hasSecondFunction = o.hasSecondFunction;
    fromText = o.fromText;
    toText = o.toText;
    functionIndex = o.functionIndex;
    secondFunctionIndex = o.secondFunctionIndex;
    functionResolved = o.functionResolved;
    secondFunctionResolved = o.secondFunctionResolved;
    functionText = o.functionText;
    secondFunctionText = o.secondFunctionText;
    integralValue = o.integralValue;
    area = o.area;
    againstYAxis = o.againstYAxis;
    selected = o.selected;
    areaDiffers = o.areaDiffers;
    pen = o.pen;
    brush = o.brush;
    showArea = o.showArea;
    renderType = o.renderType;
    divisions = o.divisions;
    scratchPolygon = o.scratchPolygon;
    polygons = o.polygons;
    return *this;
}

void UvoIntegralFunction::recalculate(UvoOverlayPage *page, UvoConstantSet *constants)
{
    // Stays false on the early return for missing or unreadable input, so draw and hitTest then do
    // nothing.
    valid = false;
    const UvoFunction5 *f = page ? page->functionAt(functionIndex) : nullptr;
    // A negative index, such as the default -2 or the -1 set by detach, means no second function
    // and is not looked up.
    const UvoFunction5 *g = page && secondFunctionIndex >= 0 ? page->functionAt(secondFunctionIndex) : nullptr;
    functionResolved = f != nullptr;
    secondFunctionResolved = g != nullptr;
    functionText = f ? m_functionText.text(*f, constants) : QString();
    secondFunctionText = g ? m_secondFunctionText.text(*g, constants) : QString();
    // A bound in degrees is that angle in the page's unit.
    const int angles = page && page->plane() ? page->plane()->angleSystem() : 0;
    fromValue = valueTextToDouble(fromText, constants, angles);
    toValue = valueTextToDouble(toText, constants, angles);
    integralValue = 0.0;
    area = 0.0;
    // Cleared before the checks below, so that a failed recalculation does not keep the previous
    // shading.
    scratchPolygon.clear();
    polygons.clear();
    // A function that cannot be read is not drawn: nor is an integral of
    // it, or between it and another, and no method has a figure for it
    // (a label made before reads "Undefined", not 0). A bound that cannot
    // be read is the same: no figure of another bound.
    auto drawn = [](const UvoFunction5 *h) { return h->compiled && h->kind() != UvoFunctionKind::NotPlottable; };
    const bool boundsRead = std::isfinite(fromValue) && std::isfinite(toValue);
    if (!f || !drawn(f) || (hasSecondFunction && g && !drawn(g)) || !boundsRead) {
        // A missing function leaves both figures at 0 and the labels alone. A function that is
        // there but cannot be drawn, or an unreadable bound, gives NaN figures. The labels then
        // take the typed texts directly, because setLimitLabels could format a bound value that is
        // no number.
        if (f) {
            integralValue = std::numeric_limits<double>::quiet_NaN();
            area = integralValue;
            areaDiffers = true;
            lowerLabel = shownValueText(fromText);
            upperLabel = shownValueText(toText);
        }
        return;
    }
    // A strip method has no figure for a number of strips it cannot take
    // (none, more than the largest count, or a text that is not a count):
    // the label reads "Undefined" and nothing is shaded, never "Sum = 0".
    int strips = 0;
    if (renderType != UvoIntegralMethod::Exact) {
        // The count may use slider constants: "2a" with a = 5 asks for 10 strips. The exact method
        // skips this, so an unreadable count does not affect it.
        strips = integralStripCount(valueTextToDouble(divisions, constants));
        if (strips == 0) {
            integralValue = std::numeric_limits<double>::quiet_NaN();
            area = integralValue;
            areaDiffers = true;
            setLimitLabels();
            // Unlike unreadable functions or bounds, this case ends as valid, with NaN figures and
            // an empty polygon list.
            valid = true;
            return;
        }
    }
    polygons.reserve(2000);

    // Both the flag and a resolved function are needed. With either one absent the area is taken
    // against an axis.
    const bool between = hasSecondFunction && g;
    PageSampler sampler(f, between ? g : nullptr, page->plane());
    // The y axis choice has no effect between two functions.
    const bool yAxis = againstYAxis && !between;
    UvoIntegralArea result;
    // Swapping hands the buffers, with the space reserved above, to the method without copying.
    // They must be swapped back after it, or the members would stay empty.
    result.scratch.swap(scratchPolygon);
    result.polygons.swap(polygons);
    if (renderType == UvoIntegralMethod::Exact) {
        // The outline is rebuilt each time because it is in screen coordinates and changes with
        // the view, which the key for the figures leaves out.
        computeExactOutline(yAxis, fromValue, toValue, sampler, result);
        // The figures depend on the functions, the bounds and the axis
        // only: kept while none of these changes.
        const QString key = exactFiguresKey(f, between ? g : nullptr, constants, yAxis);
        // The key always contains the bounds and an axis letter, so it never equals the empty
        // initial m_exactKey and the first pass computes.
        if (key != m_exactKey) {
            const UvoExactFigures figures = computeExactFigures(sampler, yAxis, fromValue, toValue);
            m_exactValue = figures.value;
            m_exactArea = figures.area;
            m_exactKey = key;
            ++exactComputations;
        }
        result.value = m_exactValue;
        result.area = m_exactArea;
    } else {
        computeIntegralArea(renderType, yAxis, fromValue, toValue, strips, sampler, result);
    }
    scratchPolygon.swap(result.scratch);
    polygons.swap(result.polygons);
    integralValue = result.value;
    area = result.area;

    // What every method ends with.
    const double difference = std::fabs(integralValue - area);
    // Written as a negation so that a NaN figure also counts as differing. For f(x) = x from -1 to
    // 1 the value is 0 and the area 1, so they differ; for x squared from 0 to 1 both are 1/3.
    areaDiffers = !(difference <= 1e-8);
    setLimitLabels();
    valid = true;
}

// Needs fromValue and toValue from the current recalculation.
void UvoIntegralFunction::setLimitLabels()
{
    // The bounds as they were read, in the label's keystroke text.
    lowerLabel = shownValueText(fromText);
    upperLabel = shownValueText(toText);
    // The empty name asks for any slider letter. Both labels switch together: bounds "0" and "2a"
    // with a = 3 are labelled from the values 0 and 6.
    if (usesConstant(QString())) {
        lowerLabel = formatNumber(fromValue, 6);
        upperLabel = formatNumber(toValue, 6);
    }
}

// Paints the polygons at the screen positions found by the last recalculate; the plane is used
// here only to find the clip.
void UvoIntegralFunction::draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *, double,
                               bool preview, bool suppress)
{
    if (!valid || suppress || !painter)
        return;
    UvoPen p;
    QBrush b;
    // A preview has fixed colours of its own and ignores both the stored style and the selection.
    if (preview) {
        configurePen(p, Qt::DashLine, 1.0, QColor(150, 150, 150), 255);
        b = QBrush(QColor(100, 150, 150, 150), Qt::BDiagPattern);
    } else {
        p = pen;
        b = brush;
        // Changes the local copy, so the stored pen keeps its width when the integral is
        // deselected.
        if (selected)
            p.setWidthPoints(4.0);
    }
    painter->save();
    // Strips of bounds or heights beyond the view end at the plot's edges
    // instead of running over the margins and the axis numbers.
    if (plane) {
        const UvoAxisView xa = plane->xAxisView();
        const UvoAxisView ya = plane->yAxisView();
        QPolygonF frame;
        for (const UvoPoint &w : {UvoPoint(xa.minimum, ya.minimum), UvoPoint(xa.maximum, ya.minimum),
                                  UvoPoint(xa.maximum, ya.maximum), UvoPoint(xa.minimum, ya.maximum)}) {
            const UvoPoint s = plane->worldToScreen(w);
            if (std::isfinite(s.x) && std::isfinite(s.y))
                frame << s.toPointF();
        }
        // With a corner that has no finite position there is no complete frame, and the polygons
        // are drawn without this extra clip.
        if (frame.size() == 4) {
            QPainterPath path;
            path.addPolygon(frame);
            path.closeSubpath();
            // An existing clip is intersected, since replacing it would let the shading out of the
            // area the caller allowed. The restore below brings the caller's clip back.
            painter->setClipPath(path, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
    }
    painter->setPen(p);
    painter->setBrush(b);
    // Each polygon is filled by itself, so the odd-even rule applies within a polygon and not
    // between two that overlap. This matches the test in hitTest.
    for (const QPolygonF &polygon : std::as_const(polygons))
        if (!polygon.isEmpty())
            painter->drawPolygon(polygon, Qt::OddEvenFill);
    painter->restore();
}

bool UvoIntegralFunction::hitTest(UvoPointerPosition *position, UvoPlane5 *)
{
    if (!position || !functionResolved || !valid)
        return false;
    // The polygons are in the same page coordinates as pagePos, so no mapping through the plane is
    // needed.
    const double px = position->pagePos.x(), py = position->pagePos.y();
    for (const QPolygonF &polygon : std::as_const(polygons))
        if (insidePolygon(polygon, px, py))
            return true;
    return false;
}

bool UvoIntegralFunction::selectInRect(QRect rectangle)
{
    // An integral that shows nothing is not picked up by a rubber band.
    bool inside = false;
    for (const QPolygonF &polygon : std::as_const(polygons)) {
        for (const QPointF &p : polygon) {
            // The negated comparison also rejects NaN, and the limit of 1e9 keeps the conversion
            // to int within range. The conversion drops the fraction, so x = 10.9 still counts as
            // inside a rectangle whose last column is 10.
            if (!(std::fabs(p.x()) < 1e9 && std::fabs(p.y()) < 1e9)
                || !rectangle.contains(QPoint(int(p.x()), int(p.y())), false)) {
                selected = false;
                return false;
            }
            inside = true;
        }
    }
    // Without a single vertex this remains false, and an earlier selection is cleared.
    selected = inside;
    return selected;
}

namespace {
// A bound moved to x: its value and text follow, unless x is no number
// (then the bound stays as typed). The other bound keeps its text as
// typed, "pi" or "2a" included.
void moveBound(double x, double &value, QString &text)
{
    if (!std::isfinite(x))
        return;
    // Both are set because they serve different readers: the next drag or move starts from the
    // value, while recalculate and the records use the text. After a recalculation the value is
    // therefore the one the formatted text gives.
    value = x;
    text = formatNumber(x, 6);
}
} // namespace

void UvoIntegralFunction::dragTo(UvoPointerPosition, UvoPointerPosition to, double)
{
    const double x = to.world.x;
    // With bounds -1 and 1, a pointer at 0.5 is 0.5 from the to bound and 1.5 from the from bound,
    // so the to bound moves; at -0.4 the from bound moves. A NaN position also takes the first
    // branch, where moveBound ignores it.
    if (!(std::fabs(x - toValue) > std::fabs(x - fromValue)))
        moveBound(x, toValue, toText);
    else
        moveBound(x, fromValue, fromText);
}

// Reads the modifier keys held at the moment of the call; the overload below takes them as an
// argument instead.
void UvoIntegralFunction::moveBy(double dx, double, double)
{
    moveBy(dx, QGuiApplication::keyboardModifiers());
}

// Adds dx to the value of the last recalculation or move, not to the text. A bound that was not
// readable stays as typed, because its value plus dx is still not finite.
void UvoIntegralFunction::moveBy(double dx, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        moveBound(fromValue + dx, fromValue, fromText);
    else
        moveBound(toValue + dx, toValue, toText);
}

// The bound texts, the style and the polygons remain, but clearing valid keeps draw and hitTest
// from using the old polygons.
void UvoIntegralFunction::detach()
{
    functionIndex = -1;
    secondFunctionIndex = -1;
    functionResolved = secondFunctionResolved = false;
    hasSecondFunction = false;
    valid = false;
    againstYAxis = false;
}

// An empty name asks whether any of a, b, c, d or m occurs. The divisions are searched whatever
// the method, so a letter there counts even for the exact one.
bool UvoIntegralFunction::usesConstant(QString name)
{
    if (name.isEmpty())
        return containsAnyConstant(fromText) || containsAnyConstant(toText)
            || containsAnyConstant(divisions);
    return toText.contains(name) || fromText.contains(name) || divisions.contains(name);
}

// ---- records ----

QDataStream &operator<<(QDataStream &s, const UvoIntegralFunction &i)
{
    // The polygons, the bound values and the function texts are not stored; recalculate rebuilds
    // them from the bound texts and the indices. The field order must stay in step with the reader
    // below.
    writeRecordStart(s, Tag, 3);
    s << qint32(i.reservedInt) << i.hasSecondFunction << i.fromText << i.toText << qint32(i.functionIndex)
      << qint32(i.secondFunctionIndex) << i.integralValue << i.area << i.againstYAxis << i.areaDiffers
      << i.pen << i.brush << i.showArea << i.divisions << qint32(i.renderType) << i.lowerLabel
      << i.upperLabel;
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoIntegralFunction &i)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (version != 2 && version != 3) {
        noteUnreadRecord(UvoRecordKind::Integral);
        // Moves past the unread fields so that whatever follows the record can still be read.
        skipToRecordEnd(s, Tag);
        return s;
    }
    // Reading goes into a temporary, so the early returns below leave the caller's integral as it
    // was.
    UvoIntegralFunction r;
    qint32 reserved = 0, index = -1, second = -2, type = 0;
    s >> reserved >> r.hasSecondFunction >> r.fromText >> r.toText >> index >> second >> r.integralValue
        >> r.area >> r.againstYAxis >> r.areaDiffers;
    // The last argument tells the helper that version 2 stored a plain QPen.
    readRecordPen(s, r.pen, version == 2);
    if (!readCheckedBrush(s, r.brush))
        return s;
    s >> r.showArea >> r.divisions >> type >> r.lowerLabel >> r.upperLabel;
    readRecordTag(s);
    if (s.status() != QDataStream::Ok)
        return s;
    r.reservedInt = reserved;
    r.functionIndex = index;
    r.secondFunctionIndex = second;
    r.renderType = type;
    // The selection is not in the record, and the assignment would otherwise overwrite it with the
    // temporary's state.
    r.selected = i.selected;
    i = r;
    // The assignment operator leaves the labels out, so they are carried over separately.
    i.lowerLabel = r.lowerLabel;
    i.upperLabel = r.upperLabel;
    return s;
}

// Has the same field order as the current record, in the raw encoding. Values go straight into the
// members, so a false result can leave the integral partly changed.
bool UvoIntegralFunction::readLegacy(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    qint32 reserved = 0, index = -1, second = -2, type = 0;
    readRawInt32(s, reserved);
    readRawBool(s, hasSecondFunction);
    readLegacyString(s, fromText);
    readLegacyString(s, toText);
    readRawInt32(s, index);
    readRawInt32(s, second);
    readRawDouble(s, integralValue);
    readRawDouble(s, area);
    readRawBool(s, againstYAxis);
    readRawBool(s, areaDiffers);
    readLegacyPen2(s, pen);
    readLegacyBrush(s, brush);
    readRawBool(s, showArea);
    readLegacyString(s, divisions);
    readRawInt32(s, type);
    readLegacyString(s, lowerLabel);
    readLegacyString(s, upperLabel);
    reservedInt = reserved;
    functionIndex = index;
    secondFunctionIndex = second;
    renderType = type;
    return readRawRecordEnd(s, Tag);
}

// The pen, the method, the divisions and the limit labels are not in this layout and keep the
// values the object already has.
bool UvoIntegralFunction::readOldest(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    qint32 reserved = 0, index = -1, second = -2;
    readRawInt32(s, reserved);
    readRawBool(s, hasSecondFunction);
    readLegacyString(s, fromText);
    readLegacyString(s, toText);
    readRawInt32(s, index);
    readRawInt32(s, second);
    // These two strings have no member to go to, but must be read to reach the figures behind
    // them.
    QString dropped;
    readLegacyString(s, dropped);
    readLegacyString(s, dropped);
    readRawDouble(s, integralValue);
    readRawDouble(s, area);
    readRawBool(s, againstYAxis);
    // Another field that is read just to keep the position in the stream.
    bool flag = false;
    readRawBool(s, flag);
    readRawBool(s, areaDiffers);
    // This layout stores a bare colour in place of a brush, so it becomes a solid fill.
    QColor colour;
    readLegacyColor(s, colour);
    brush = QBrush(colour, Qt::SolidPattern);
    readRawBool(s, showArea);
    reservedInt = reserved;
    functionIndex = index;
    secondFunctionIndex = second;
    return readRawRecordEnd(s, Tag);
}
