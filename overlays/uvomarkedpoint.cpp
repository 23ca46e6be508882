#include "overlays/uvomarkedpoint.h"

#include "document/base/uvooverlaypage.h"
#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/pointmark.h"
#include "foundation/recordstream.h"
#include "foundation/undefinedvalues.h"
#include "foundation/uvopen.h"
#include "foundation/valuetext.h"
#include "function/functiontextcheck.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "overlays/overlayrecords.h"
#include "overlays/pointofinterestdisplay.h"
#include "plane/uvoplane5.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {
const QString Tag = QStringLiteral("UvoMarkedPoint");
const QString ListTag = QStringLiteral("UvoMarkedPointList");

// The angle unit in which coordinate texts read sin(30) and the like.
double angleUnitsOf(UvoOverlayPage *page)
{
    const UvoPlaneMapping *plane = page->planeMapping();
    return plane ? plane->angleUnitsPerRadian() : 1.0;
}

bool containsAnyConstant(const QString &text)
{
    for (QChar c : {u'a', u'b', u'c', u'd', u'm'})
        if (text.contains(c))
            return true;
    return false;
}

// A number, not one of the undefined values.
bool isValue(double v)
{
    return std::isfinite(v) && v != UvoFailedStep && v != UvoNoValue && v != UvoNotAvailable;
}

// The coordinate text moved by d. A text that is not a plain number (one
// with a slider constant such as "2a") moves from the value it had at the
// last recalculation, and is kept as typed when it does not move or has no
// value to move from.
QString movedCoordinate(const QString &text, double computed, double d)
{
    const double v = typedNumberToDouble(text);
    if (isValue(v))
        return formatNumber(v + d, 6);
    if (d == 0.0 || !isValue(computed))
        return text;
    return formatNumber(computed + d, 6);
}

// Screen coordinates small enough to become ints.
bool drawable(const UvoPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e9 && std::fabs(p.y) < 1e9;
}

// The coordinate texts a point's position is made from: both for a point
// on no function and for one that traces a slope field's solution through
// itself; on a curve, those that snapping reads (x on y = f(x), none on a
// polar or parametric curve, which the parameter places).
UvoFunction5::SnapInputs coordinatesUsed(const UvoFunction5 *f, bool tracesSolution)
{
    if (!f || tracesSolution)
        return {};
    return f->snapInputs();
}

// c moved into [a, b] (in either order).
double clampTo(double c, double a, double b)
{
    return std::clamp(c, std::min(a, b), std::max(a, b));
}
} // namespace

UvoMarkedPoint::UvoMarkedPoint() = default;

UvoMarkedPoint::UvoMarkedPoint(const UvoOptionMarkedPoint &o)
{
    options.style = o.style;
    options.size = o.size;
    options.colour = o.colour;
    options.showConstruction = o.showConstruction;
}

UvoMarkedPoint::UvoMarkedPoint(const UvoMarkedPoint &other) : UvoGraphOverlay()
{
    *this = other;
}

UvoMarkedPoint::~UvoMarkedPoint() = default;

UvoMarkedPoint &UvoMarkedPoint::operator=(const UvoMarkedPoint &other)
{
    if (this == &other)
        return *this;
    xText = other.xText;
    yText = other.yText;
    functionIndex = other.functionIndex;
    section = other.section;
    options.style = other.options.style;
    options.size = other.options.size;
    options.colour = other.options.colour;
    options.showConstruction = other.options.showConstruction;
    parameter = other.parameter;
    tracesSolution = other.tracesSolution;
    selected = other.selected;
    screenPoint = other.screenPoint;
    point = other.point;
    valid = other.valid;
    inView = other.inView;
    return *this;
}

void UvoMarkedPoint::recalculate(UvoOverlayPage *page, UvoConstantSet *constants)
{
    if (!page)
        return;
    // A coordinate that the position is made from and that cannot be read
    // (or has no value) leaves the point undrawn, and so does a curve with
    // no point there: no undefined value is ever taken for a position. On a
    // curve the other text does not matter: y = x^2 puts the point at
    // (2, 4) whatever its y text holds.
    valid = false;
    inView = false;
    const double units = angleUnitsOf(page);
    const std::optional<double> x = UvoFunctionTextCheck::readValue(xText, constants, units);
    const std::optional<double> y = UvoFunctionTextCheck::readValue(yText, constants, units);
    UvoFunction5 *f = page->functionAt(functionIndex);
    const UvoFunction5::SnapInputs uses = coordinatesUsed(f, tracesSolution);
    if ((uses.x && !x) || (uses.y && !y))
        return;
    point = UvoPoint(x.value_or(UvoFailedStep), y.value_or(UvoFailedStep));
    if (f) {
        if (!tracesSolution) {
            f->snapToCurve(&point, parameter, section);
        } else {
            double px = point.x, py = point.y;
            f->traceSolution(point.x, point.y, &px, &py);
        }
    }
    if (!isValue(point.x) || !isValue(point.y))
        return;
    screenPoint = page->plane()->worldToScreen(point);
    valid = true;
    // Like a curve, a point outside the view draws nothing in the margins.
    inView = page->plane()->contains(point);
}

QString UvoMarkedPoint::unreadableReason(UvoOverlayPage *page) const
{
    if (!page)
        return QString();
    const UvoConstantValues *constants = page->pageConstants();
    const double units = angleUnitsOf(page);
    QString why[2];
    const bool readsX = UvoFunctionTextCheck::readValue(xText, constants, units, &why[0]).has_value();
    const bool readsY = UvoFunctionTextCheck::readValue(yText, constants, units, &why[1]).has_value();
    if (readsX && readsY)
        return QString();
    // Which texts the position is made from depends on the kind of the
    // function, which a page just opened has not compiled yet: a compiled
    // copy tells.
    const UvoFunction5 *f = page->functionAt(functionIndex);
    std::optional<UvoFunction5> probe;
    if (f && !tracesSolution && !f->compiled) {
        probe.emplace(*f);
        probe->compile();
        f = &*probe;
    }
    const UvoFunction5::SnapInputs uses = coordinatesUsed(f, tracesSolution);
    const auto reason = [](const QString &why, QChar name, const QString &text) {
        return QCoreApplication::translate("UvoMarkedPoint", "%1 (%2 = \"%3\")")
            .arg(why, name, UvoFunctionTextCheck::quotedPart(text));
    };
    if (uses.x && !readsX)
        return reason(why[0], u'x', xText);
    if (uses.y && !readsY)
        return reason(why[1], u'y', yText);
    return QString();
}

void UvoMarkedPoint::draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *, double, bool,
                          bool suppress)
{
    if (!valid || suppress || !painter || !plane)
        return;
    // As with the curves, nothing reaches into the margins: the marker only
    // for a point in the view, the construction lines only where they run
    // through the plot, and both cut at the plot's edges.
    const UvoAxisView xa = plane->xAxisView();
    const UvoAxisView ya = plane->yAxisView();
    const UvoPoint low = plane->worldToScreen(UvoPoint(xa.minimum, ya.minimum));
    const UvoPoint high = plane->worldToScreen(UvoPoint(xa.maximum, ya.maximum));
    if (!drawable(low) || !drawable(high))
        return;
    painter->save();
    const QRectF plot = QRectF(low.toPointF(), high.toPointF()).normalized();
    painter->setClipRect(plot, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (inView) {
        UvoPointMark1 mark;
        mark.pen = UvoPen(options.colour);
        QColor fill = options.colour;
        fill.setAlpha(220);
        mark.brush = QBrush(fill, Qt::SolidPattern);
        mark.draw(painter, screenPoint, options.style, double(options.size));
    }
    if (options.showConstruction) {
        UvoPen dashed;
        configurePen(dashed, Qt::DashLine, 0.5, options.colour, -1);
        painter->setPen(dashed);
        // The part within the view of the line from the point to an axis;
        // nothing when the line passes outside it.
        const auto drawPart = [&](UvoPoint from, UvoPoint to) {
            if (!plane->contains(from) || !plane->contains(to) || from == to)
                return;
            const UvoPoint a = plane->worldToScreen(from);
            const UvoPoint b = plane->worldToScreen(to);
            if (drawable(a) && drawable(b))
                painter->drawLine(a.toPoint(), b.toPoint());
        };
        const double x = clampTo(point.x, xa.minimum, xa.maximum);
        const double y = clampTo(point.y, ya.minimum, ya.maximum);
        drawPart(UvoPoint(x, point.y), UvoPoint(clampTo(0.0, xa.minimum, xa.maximum), point.y));
        drawPart(UvoPoint(point.x, y), UvoPoint(point.x, clampTo(0.0, ya.minimum, ya.maximum)));
    }
    painter->restore();
}

bool UvoMarkedPoint::hitTest(UvoPointerPosition *position, UvoPlane5 *)
{
    if (!position || !valid || !inView)
        return false;
    const double dx = screenPoint.x - position->pagePos.x();
    const double dy = screenPoint.y - position->pagePos.y();
    return std::sqrt(dx * dx + dy * dy) < std::sqrt(10.0);
}

bool UvoMarkedPoint::selectInRect(QRect rectangle)
{
    selected = valid && inView && drawable(screenPoint) && rectangle.contains(screenPoint.toPoint(), false);
    return selected;
}

void UvoMarkedPoint::dragTo(UvoPointerPosition, UvoPointerPosition to, double)
{
    xText = formatNumber(to.world.x, 6);
    yText = formatNumber(to.world.y, 6);
}

void UvoMarkedPoint::moveBy(double dx, double dy, double dt)
{
    // A point that is not drawn has no computed value to move from.
    const UvoPoint from = valid ? point : UvoPoint(UvoFailedStep, UvoFailedStep);
    xText = movedCoordinate(xText, from.x, dx);
    yText = movedCoordinate(yText, from.y, dy);
    parameter += dt;
}

bool UvoMarkedPoint::usesConstant(QString name)
{
    if (name.isEmpty())
        return containsAnyConstant(xText) || containsAnyConstant(yText);
    return xText.contains(name) || yText.contains(name);
}

QString UvoMarkedPoint::coordinateText() const
{
    return coordinateTemplate().arg(formatNumber(point.x, 8), formatNumber(point.y, 8));
}

// ---- records ----

QDataStream &operator<<(QDataStream &s, const UvoMarkedPoint &p)
{
    writeRecordStart(s, Tag, 2);
    s << p.xText << p.yText << qint32(p.functionIndex) << qint32(p.section) << p.options;
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoMarkedPoint &p)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (quint8(version) < 2) {
        noteUnreadRecord(UvoRecordKind::MarkedPoint);
        skipToRecordEnd(s, Tag);
        return s;
    }
    qint32 index = -1, section = 0;
    s >> p.xText >> p.yText >> index >> section >> p.options;
    readRecordTag(s);
    if (s.status() == QDataStream::Ok) {
        p.functionIndex = index;
        p.section = section;
    }
    return s;
}

bool UvoMarkedPoint::readLegacy(QDataStream &s)
{
    if (!readRawRecordStart(s, Tag))
        return false;
    readLegacyString(s, xText);
    readLegacyString(s, yText);
    qint32 index = -1, sec = 0;
    readRawInt32(s, index);
    readRawInt32(s, sec);
    functionIndex = index;
    section = sec;
    readRawBool(s, selected);
    if (!options.readLegacy(s))
        return false;
    return readRawRecordEnd(s, Tag);
}

// ---- list ----

UvoMarkedPointList::~UvoMarkedPointList()
{
    deleteAll();
}

UvoMarkedPoint *UvoMarkedPointList::point(int index) const
{
    return index >= 0 && index < items.size() ? static_cast<UvoMarkedPoint *>(items.at(index)) : nullptr;
}

void UvoMarkedPointList::copyFrom(const UvoMarkedPointList &other)
{
    if (&other == this)
        return;
    deleteAll();
    for (UvoGraphOverlay *o : other.items)
        items.append(new UvoMarkedPoint(*static_cast<UvoMarkedPoint *>(o)));
    for (UvoGraphOverlay *o : other.removed)
        removed.append(new UvoMarkedPoint(*static_cast<UvoMarkedPoint *>(o)));
}

void UvoMarkedPointList::pointAt(UvoPoint &out, int index) const
{
    const UvoMarkedPoint *p = point(index);
    if (p && p->valid)
        out = p->point;
}

QString UvoMarkedPointList::unreadableMessage(UvoOverlayPage *page) const
{
    // One point with why; several by number only, as function lines are.
    QList<int> numbers;
    QString why;
    for (int i = 0; i < count(); ++i) {
        const QString reason = point(i)->unreadableReason(page);
        if (!reason.isEmpty()) {
            numbers << i + 1;
            why = reason;
        }
    }
    if (numbers.isEmpty())
        return QString();
    if (numbers.size() == 1)
        return QCoreApplication::translate("UvoMarkedPoint", "Marked point %1 cannot be read: %2.")
            .arg(numbers.front())
            .arg(why);
    return QCoreApplication::translate("UvoMarkedPoint", "Marked points %1 cannot be read")
        .arg(UvoFunctionTextCheck::shortNumberList(numbers));
}

void UvoMarkedPointList::recalculateAll(UvoOverlayPage *page, UvoConstantSet *constants)
{
    UvoGraphOverlayList::recalculateAll(page, constants);
    needsRecalculation = false;
}

void UvoMarkedPointList::moveItem(int index, double dx, double dy, double d3)
{
    UvoGraphOverlayList::moveItem(index, dx, dy, d3);
    needsRecalculation = true;
}

void UvoMarkedPointList::dragItem(int index, UvoPointerPosition from, UvoPointerPosition to, double zoom)
{
    UvoGraphOverlayList::dragItem(index, from, to, zoom);
    needsRecalculation = true;
}

QDataStream &operator<<(QDataStream &s, const UvoMarkedPointList &list)
{
    writeOverlayListRecord<UvoMarkedPoint>(s, ListTag, list.items);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoMarkedPointList &list)
{
    readOverlayListRecord<UvoMarkedPoint>(s, ListTag, Tag, list.items, UvoRecordKind::MarkedPoint);
    return s;
}

bool UvoMarkedPointList::readLegacy(QDataStream &s)
{
    return readRawOverlayList<UvoMarkedPoint>(s, ListTag, 16, items,
                                              [&s](UvoMarkedPoint &p) { p.readLegacy(s); });
}
