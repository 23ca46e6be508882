#include "overlays/uvotableofvalues.h"

#include "document/base/uvooverlaypage.h"
#include "equation/uvoeengine.h"
#include "foundation/documentreading.h"
#include "foundation/numbertext.h"
#include "foundation/painthelpers.h"
#include "foundation/recordstream.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/curvebreaks.h"
#include "function/uvoconstantset.h"
#include "function/planemapping.h"
#include "function/uvofunction5.h"
#include "overlays/overlayrecords.h"
#include "overlays/tablelayout.h"
#include "overlays/tabletexts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHash>
#include <QMimeData>
#include <QPaintDevice>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {
const QString Tag = QStringLiteral("UvoTableOfValues");

QString undefinedWord()
{
    return QCoreApplication::translate("UvoTableOfValues", "Undefined");
}

// Whether the function, at the place t where it was worked out to v, runs
// off without bound toward t: v is then only what the rounding of a zero
// left (sqrt(2)cos(45)-1 in degrees is 2.2e-16, so 1/(sqrt(2)cos(x)-1) is
// 4503599627370496 there, and ln of its size -36), where the page draws an
// asymptote. The page's own question is asked: the value grows without
// bound toward t, looked at from 2^-16 of t's size away down to its last
// digits, on a side where it grows from there to beside t at all (a
// smooth curve costs four values), and v goes on from that run rather
// than stand apart from it (a value the function takes at t itself, as
// 0 at 1 of abs(sgn(x-1))/(x-sgn(abs(x-1))), does not). A pole that lies
// further from t than its last digits leaves the value that t has. So does
// a whole number of radians in an angle, as the evaluator keeps it: it has
// no rounding, however near a multiple of pi it comes (1/sin(165707065) is
// -1.155e8).
bool runsOffAt(UvoFunction5 *f, double t, double v)
{
    if (!curvebreaks::hasValue(v) || !std::isfinite(t)
        || (f->usesTrig && f->angleUnitsPerRadian() == 1.0 && t == std::trunc(t)))
        return false;
    const double nearest = 4.0 * curvebreaks::closestLook(t);
    const double width = std::ldexp(std::max(1.0, std::fabs(t)), -16);
    for (const double side : {-1.0, 1.0}) {
        const double near = f->evaluate(t + side * nearest, UvoNoValue).y;
        const double far = f->evaluate(t + side * width, UvoNoValue).y;
        if (!curvebreaks::hasValue(near) || !curvebreaks::hasValue(far) || !(std::fabs(near) > 2.0 * std::fabs(far))
            || !(std::fabs(v) >= 0.5 * std::fabs(near)))
            continue;
        if (f->growsWithoutBoundToward(t, side, width))
            return true;
    }
    return false;
}
} // namespace

// Typesets headings and entries with the equation engine and keeps every
// typeset cell, so that a table that has not changed redraws without
// parsing or laying out again. The cells are dropped when the fonts,
// colours or the device resolution change.
class UvoTableTypesetter : public UvoTableMeasurer
{
public:
    ~UvoTableTypesetter() override { qDeleteAll(m_engines); }

    // Bounds the cache for tables whose texts keep changing.
    void trim()
    {
        if (m_engines.size() > 4 * UvoTableOfValues::maximumRows)
            clear();
    }

    void prepare(QPainter *painter, const UvoOptionTableOfValues &o)
    {
        m_painter = painter;
        const int dpi = painter && painter->device() ? painter->device()->logicalDpiY() : 0;
        if (m_ready && dpi == m_dpi && o.font == m_font && o.headerFont == m_headerFont
            && o.fontColor == m_fontColor && o.headerFontColor == m_headerFontColor)
            return;
        clear();
        m_ready = true;
        m_dpi = dpi;
        m_font = o.font;
        m_headerFont = o.headerFont;
        m_fontColor = o.fontColor;
        m_headerFontColor = o.headerFontColor;
        m_heading = UvoEOptions(5);
        m_heading.Font = o.headerFont;
        if (o.headerFontColor.isValid())
            m_heading.FontColor = o.headerFontColor;
        m_entry = UvoEOptions(4);
        m_entry.Font = o.font;
        if (o.fontColor.isValid())
            m_entry.FontColor = o.fontColor;
    }

    QSize measure(const QString &text, bool heading) override
    {
        UvoEEngine *e = engine(text, heading);
        const UvoEBox box = e->sizeUnchecked(m_painter, heading ? &m_heading : &m_entry);
        return QSize(box.width, box.height);
    }

    void paint(QPainter *painter, const UvoTablePlacedText &t)
    {
        UvoEEngine *e = engine(t.text, t.heading);
        e->paint(painter, t.right, t.top, t.heading ? &m_heading : &m_entry);
    }

private:
    UvoEEngine *engine(const QString &text, bool heading)
    {
        const QString key = (heading ? QLatin1Char('H') : QLatin1Char('E')) + text;
        UvoEEngine *&e = m_engines[key];
        if (!e) {
            e = new UvoEEngine;
            e->horizontalAlignment = 2; // x is the right edge
            e->verticalAlignment = 32;  // y is the top
            e->setEquationText(text, heading ? m_heading : m_entry);
        }
        return e;
    }
    void clear()
    {
        qDeleteAll(m_engines);
        m_engines.clear();
    }

    QPainter *m_painter = nullptr;
    QHash<QString, UvoEEngine *> m_engines;
    UvoEOptions m_heading, m_entry;
    QFont m_font, m_headerFont;
    QColor m_fontColor, m_headerFontColor;
    int m_dpi = 0;
    bool m_ready = false;
};

// The last drawn table as an image, reused while the layout, the look and
// the device stay the same. Only for raster devices painted without a
// scaling or rotating transform; printers and vector devices get the table
// painted afresh.
class UvoTablePicture
{
public:
    QImage image;
    QPoint offset; // from the bounding corner to the image's corner
    QRect bounds;
    QVector<QLine> lines;
    QVector<UvoTablePlacedText> texts;
    bool border = false;
    bool selected = false;
    QPen pen;
    QBrush brush;
    QFont font, headerFont;
    QColor fontColor, headerFontColor;
    int dpiX = 0, dpiY = 0;

    static bool usable(QPainter *painter)
    {
        QPaintDevice *d = painter->device();
        if (!d)
            return false;
        const int type = d->devType();
        const bool raster = type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
        return raster && painter->transform().type() <= QTransform::TxTranslate
            && painter->transform().dx() == std::trunc(painter->transform().dx())
            && painter->transform().dy() == std::trunc(painter->transform().dy());
    }
    bool matches(const UvoTableLayout &l, bool sel, const UvoOptionTableOfValues &o, QPaintDevice *d) const
    {
        return !image.isNull() && sel == selected && l.bounds.size() == bounds.size() && l.border == border
            && o.pen == pen && o.backgroundBrush == brush && o.font == font && o.headerFont == headerFont
            && o.fontColor == fontColor && o.headerFontColor == headerFontColor && d->logicalDpiX() == dpiX
            && d->logicalDpiY() == dpiY && relative(l) == std::make_pair(lines, texts);
    }
    // Lines and texts relative to the bounding corner.
    static std::pair<QVector<QLine>, QVector<UvoTablePlacedText>> relative(const UvoTableLayout &l)
    {
        const QPoint corner = l.bounds.topLeft();
        QVector<QLine> lines;
        lines.reserve(l.lines.size());
        for (const QLine &line : l.lines)
            lines.append(line.translated(-corner));
        QVector<UvoTablePlacedText> texts = l.texts;
        for (UvoTablePlacedText &t : texts) {
            t.right -= corner.x();
            t.top -= corner.y();
        }
        return {lines, texts};
    }
};

UvoTableOfValues::UvoTableOfValues() = default;

UvoTableOfValues::UvoTableOfValues(const UvoOptionTableOfValues &o) : start(), increment()
{
    options = o;
}

UvoTableOfValues::UvoTableOfValues(const UvoTableOfValues &other) : UvoGraphOverlay()
{
    *this = other;
}

UvoTableOfValues::~UvoTableOfValues() = default;

UvoTableOfValues &UvoTableOfValues::operator=(const UvoTableOfValues &o)
{
    if (this == &o)
        return *this;
    functionIndex = o.functionIndex;
    options = o.options;
    automatic = o.automatic;
    start = o.start;
    increment = o.increment;
    count = o.count;
    screenRect = o.screenRect;
    worldAnchor = o.worldAnchor;
    anchor = o.anchor;
    firstColumn = o.firstColumn;
    secondColumn = o.secondColumn;
    thirdColumn = o.thirdColumn;
    heading1 = o.heading1;
    heading2 = o.heading2;
    heading3 = o.heading3;
    valid = o.valid;
    return *this;
}

UvoTableContents UvoTableOfValues::contents() const
{
    return UvoTableContents{heading1, heading2, heading3, firstColumn, secondColumn, thirdColumn};
}

void UvoTableOfValues::recalculate(UvoOverlayPage *page, UvoConstantSet *constants)
{
    valid = false;
    UvoFunction5 *f = page ? page->functionAt(functionIndex) : nullptr;
    // A function that cannot be read has no values to list.
    if (!f || !f->compiled)
        return;
    firstColumn.clear();
    secondColumn.clear();
    thirdColumn.clear();
    const int kind = f->kind();
    switch (kind) {
    case UvoFunctionKind::Explicit:
    case UvoFunctionKind::XOfY:
        heading1 = options.xHeading;
        heading2 = options.yHeading;
        break;
    case UvoFunctionKind::Polar:
    case UvoFunctionKind::PolarAngle:
        heading1 = options.rHeading;
        heading2 = options.thHeading;
        break;
    case UvoFunctionKind::Parametric:
        heading1 = options.tHeading;
        heading2 = options.xHeading;
        heading3 = options.yHeading;
        break;
    default:
        break;
    }
    if (automatic) {
        start = f->tableStartText();
        increment = f->tableStepText();
        count = f->tableRowCount();
    }
    const int decimals = options.decimalPlaces < 0 ? -1 : std::min(options.decimalPlaces, 10);
    auto format = [decimals](double y) {
        return (y == UvoFailedStep || y == UvoNoValue || !std::isfinite(y)) ? undefinedWord()
                                                                            : formatNumber(y, decimals);
    };
    UvoValueText v(start);
    v.showAsTime = false;
    v.use24HourTime = true;
    v.showSeconds = false;
    // A count that lists no row (0 or less, as an older document may hold)
    // gives one row that reads "Undefined": the table stays on the page
    // and says that it has no values, rather than vanish.
    const bool counted = count >= 1;
    const int rows = counted ? std::min(count, maximumRows) : 1;
    // An input that cannot be read has no value, and nor has any input the
    // steps would lead to from it: its cells read "Undefined". A slider's
    // letter is read as the slider's value, as the page's other overlays
    // read it.
    // A start or step in degrees is that angle in the unit the function
    // takes.
    const UvoPoint none(UvoNoValue, UvoNoValue);
    const int angles = f->plane ? f->plane->angleSystem() : int(UvoRadians);
    bool stepped = counted;
    for (int i = 0; i < rows; ++i) {
        const double t = stepped ? valueTextToDouble(v.text, constants, angles) : std::nan("");
        UvoPoint p = std::isnan(t) ? none : f->pointAt(t);
        if (kind != UvoFunctionKind::Parametric && runsOffAt(f, t, p.y))
            p.y = UvoNoValue;
        // Each of a parametric function's two coordinates by its own code.
        if (kind == UvoFunctionKind::Parametric && !std::isnan(t)) {
            if (runsOffAt(f, t, p.x))
                p.x = UvoNoValue;
            f->selectSection(1, false);
            if (runsOffAt(f, t, p.y))
                p.y = UvoNoValue;
            f->selectSection(0, false);
        }
        // The input as it is read ("3 / 4" is 3/4, not 3 ÷ 4).
        const QString input = stepped ? shownValueText(v.displayText()) : undefinedWord();
        switch (kind) {
        case UvoFunctionKind::Explicit:
        case UvoFunctionKind::PolarAngle:
            firstColumn.append(input);
            secondColumn.append(format(p.y));
            break;
        case UvoFunctionKind::XOfY:
        case UvoFunctionKind::Polar:
            firstColumn.append(format(p.y));
            secondColumn.append(input);
            break;
        case UvoFunctionKind::Parametric:
            firstColumn.append(input);
            secondColumn.append(format(p.x));
            thirdColumn.append(format(p.y));
            break;
        default:
            break;
        }
        stepped = v.add(increment, constants, angles);
    }
    valid = true;
}

void UvoTableOfValues::draw(QPainter *painter, UvoPlane5 *, UvoConstantSet *, double s, bool,
                            bool suppress)
{
    if (!valid || suppress || !painter || !isAttached() || !(s > 0.0 && s < 1e4))
        return;
    scale = s;
    // Anchors from damaged documents or absurd scales stay within reach.
    auto scaled = [s](int v) { return int(std::clamp(s * v, -1e6, 1e6)); };
    scaledAnchor = QPoint(scaled(anchor.x()), scaled(anchor.y()));
    painter->setFont(options.font);
    if (!m_typesetter)
        m_typesetter = std::make_unique<UvoTableTypesetter>();
    m_typesetter->trim();
    m_typesetter->prepare(painter, options);

    // Spacing read from a document is kept to what a page can show.
    auto space = [](int v) { return clampInt(v, 0, 1000); };
    const UvoTableSpacing spacing{space(options.gutter), space(options.marginTop),
                                  space(options.marginBottom), space(options.marginLeft),
                                  space(options.marginRight)};
    UvoTableLayout layout;
    layoutTable(contents(), options.style, scaledAnchor, spacing, *m_typesetter, layout);
    extent1 = layout.extent1;
    extent2 = layout.extent2;
    extent3 = layout.extent3;
    headingExtent = layout.headingExtent;
    headingBox1 = layout.headingBox1;
    headingBox2 = layout.headingBox2;
    headingBox3 = layout.headingBox3;
    offsets = layout.offsets;
    if (layout.painted) {
        screenRect = layout.bounds;
        screenScale = s;
        // Very large tables are painted directly rather than kept as a picture.
        const QSize size = layout.bounds.size();
        const bool small = size.width() < 4000 && size.height() < 4000;
        if (!small || !UvoTablePicture::usable(painter)) {
            paintLayout(painter, layout);
        } else {
            if (!m_picture)
                m_picture = std::make_unique<UvoTablePicture>();
            UvoTablePicture &pic = *m_picture;
            QPaintDevice *device = painter->device();
            if (!pic.matches(layout, selected, options, device)) {
                // Room around the rectangle for the outline and lines.
                const int margin = 2 + int(std::ceil(std::max(options.pen.widthF(), 4.0 / 72.0 * device->logicalDpiX())));
                pic.image = QImage(layout.bounds.size() + QSize(2 * margin + 1, 2 * margin + 1),
                                   QImage::Format_ARGB32_Premultiplied);
                pic.image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
                pic.image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
                pic.image.fill(Qt::transparent);
                pic.offset = QPoint(-margin, -margin);
                {
                    QPainter own(&pic.image);
                    own.setRenderHints(painter->renderHints());
                    own.setFont(painter->font());
                    own.translate(margin - layout.bounds.left(), margin - layout.bounds.top());
                    paintLayout(&own, layout);
                }
                auto [lines, texts] = UvoTablePicture::relative(layout);
                pic.lines = lines;
                pic.texts = texts;
                pic.bounds = layout.bounds;
                pic.border = layout.border;
                pic.selected = selected;
                pic.pen = options.pen;
                pic.brush = options.backgroundBrush;
                pic.font = options.font;
                pic.headerFont = options.headerFont;
                pic.fontColor = options.fontColor;
                pic.headerFontColor = options.headerFontColor;
                pic.dpiX = device->logicalDpiX();
                pic.dpiY = device->logicalDpiY();
            }
            painter->drawImage(layout.bounds.topLeft() + pic.offset, pic.image);
        }
    }
    screenRect = screenRect.normalized();
}

void UvoTableOfValues::paintLayout(QPainter *painter, const UvoTableLayout &layout)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(options.backgroundBrush);
    painter->drawRect(layout.bounds);
    painter->setBrush(Qt::NoBrush);
    if (selected) {
        UvoPen outline = options.pen;
        outline.setWidthPoints(4.0);
        painter->setPen(outline);
        painter->drawRect(layout.bounds);
    }
    painter->setPen(options.pen);
    if (layout.border)
        painter->drawRect(layout.bounds);
    painter->drawLines(layout.lines);
    for (const UvoTablePlacedText &t : layout.texts)
        m_typesetter->paint(painter, t);
    painter->restore();
}

bool UvoTableOfValues::hitTest(UvoPointerPosition *position, UvoPlane5 *)
{
    if (!position)
        return false;
    grabOffset = UvoPoint(position->pagePos.x() - scaledAnchor.x(), position->pagePos.y() - scaledAnchor.y());
    return screenRect.contains(position->pagePos, false);
}

bool UvoTableOfValues::selectInRect(QRect rectangle)
{
    selected = screenRect.isValid() && rectangle.contains(screenRect.topLeft(), false);
    return selected;
}

void UvoTableOfValues::dragTo(UvoPointerPosition, UvoPointerPosition to, double)
{
    anchor = QPoint(int(to.pagePos.x() - grabOffset.x), int(to.pagePos.y() - grabOffset.y));
}

void UvoTableOfValues::setColorFromFunction(const QColor &colour)
{
    if (!options.colorFromFunction)
        return;
    options.pen.setColor(colour);
    options.backgroundBrush.setColor(lightTint(colour, 0.9));
}

void UvoTableOfValues::flipOrientation()
{
    if (options.style >= 0 && options.style <= 7)
        options.style = (options.style + 4) % 8;
}

QString UvoTableOfValues::clipboardText() const
{
    if (isVerticalTableStyle(options.style))
        return tableVerticalText(contents());
    if (isHorizontalTableStyle(options.style))
        return tableHorizontalText(contents());
    return QString();
}

QString UvoTableOfValues::clipboardHtml() const
{
    if (isVerticalTableStyle(options.style))
        return tableVerticalHtml(contents());
    if (isHorizontalTableStyle(options.style))
        return tableHorizontalHtml(contents());
    return QString();
}

void UvoTableOfValues::copyToClipboard() const
{
    auto *mime = new QMimeData;
    // The platform's clipboard writes its own clipboard-HTML header around
    // the document it is given.
    mime->setHtml(htmlWithoutClipboardHeader(clipboardHtml()));
    mime->setText(clipboardText());
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void UvoTableOfValues::fillPreviewSample()
{
    firstColumn = {QStringLiteral("1"), QStringLiteral("2")};
    secondColumn = {QStringLiteral("5"), QStringLiteral("8")};
    thirdColumn.clear();
    heading1 = options.xHeading;
    heading2 = options.yHeading;
}

// ---- records ----

QDataStream &operator<<(QDataStream &s, const UvoTableOfValues &t)
{
    writeRecordStart(s, Tag, 3);
    s << qint32(t.functionIndex) << t.start << t.increment << qint32(t.count) << t.automatic << t.options
      << t.worldAnchor << t.anchor;
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoTableOfValues &t)
{
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (quint8(version) < 3) {
        noteUnreadRecord(UvoRecordKind::Table);
        skipToRecordEnd(s, Tag);
        return s;
    }
    qint32 index = -1, count = 0;
    QString start, increment;
    bool automatic = true;
    s >> index >> start >> increment >> count >> automatic >> t.options;
    UvoPoint world;
    QPoint anchor;
    s >> world >> anchor;
    readRecordTag(s);
    if (s.status() != QDataStream::Ok)
        return s;
    t.functionIndex = index;
    t.start = start;
    t.increment = increment;
    t.count = std::clamp<qint32>(count, 0, UvoTableOfValues::maximumRows);
    t.automatic = automatic;
    t.worldAnchor = world;
    t.anchor = anchor;
    return s;
}

bool UvoTableOfValues::readLegacy(QDataStream &s)
{
    qint16 version = 0;
    if (!readRawRecordStart(s, Tag, version))
        return false;
    qint32 index = -1, rows = 0, ax = 0, ay = 0;
    readRawInt32(s, index);
    readLegacyString(s, start);
    readLegacyString(s, increment);
    readRawInt32(s, rows);
    readRawBool(s, automatic);
    if (!options.readLegacy(s))
        return false;
    worldAnchor.readRaw(s);
    readRawIntPair(s, ax, ay);
    anchor = QPoint(ax / 22, ay / -22);
    if (version >= 2) {
        qint32 dropped = 0;
        readRawInt32(s, dropped);
    }
    functionIndex = index;
    count = std::clamp<qint32>(rows, 0, maximumRows);
    valid = false;
    return readRawRecordEnd(s, Tag);
}
