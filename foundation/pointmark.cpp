#include "foundation/pointmark.h"

#include "foundation/painthelpers.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

void UvoPointMark1::draw(QPainter *painter, const UvoPoint &centre, int style, double size)
{
    const QPointF at = centre.toPointF();
    drawAll(painter, &at, 1, style, size);
}

namespace {

// A run of k marks closer together than an eighth of a device pixel,
// painted as one: one mark is drawn once on a clear picture of the
// device's pixels about it, and every pixel of that picture is then made
// what k of it laid over each other make. Laid over a pixel d, a mark makes
// it A + (1 - a) d (A the picture's premultiplied colour there, a its
// alpha): k of them make A (1 - (1 - a)^k) / a + (1 - a)^k d.
//
// A run of marks that stand where they fall (circles, dots, diamonds) is
// drawn at its middle, put on the nearest 64th of a device pixel: a mark is
// then one of 4096 pictures, each drawn once. (An eighth, the run's own
// spread, shades the faint edge of a dense track a third deeper or lighter
// than its marks one by one: the k-fold laying deepens every shift.)
// Pluses, crosses and squares on whole device pixels are one picture for
// each reach of their arms or sides (`form`).

// The pictures of one kind of mark, kept from one drawing of marks to the
// next (a function's points come in buffers of some thousand) while the
// mark, its pen and brush and the device's scale stay the same.
struct MarkPictures
{
    struct Kind
    {
        QPen pen;
        QBrush brush;
        int style = -1;
        double size = 0.0;
        QPainter::RenderHints hints;
        std::array<qreal, 4> scale{};
        bool operator==(const Kind &) const = default;
    };
    // Takes the pictures of `kind`, dropping those of another.
    void keep(const Kind &kind)
    {
        if (kind == of)
            return;
        of = kind;
        marks.clear();
        runs.clear();
        runBytes = 0;
    }
    Kind of;
    // A mark's picture and the box of its ink in it.
    struct Mark
    {
        QImage picture;
        QRect ink;
    };
    QHash<int, Mark> marks;
    // Runs of k marks of a form laid over each other (key: k, form), and
    // the bytes they hold.
    QHash<quint64, QImage> runs;
    qsizetype runBytes = 0;
    // What k marks laid over each other make of each alpha, by k.
    QHash<int, std::array<uint, 256>> folds;
};

class RunPicture
{
public:
    // The places a mark that stands where it falls is drawn at, across a
    // device pixel.
    static constexpr double kPhases = 64.0;
    RunPicture(QPainter *target, double reach, MarkPictures *kept) : target(target), kept(kept)
    {
        const int side = 2 * int(std::ceil(reach)) + 4;
        margin = side / 2;
        drawn = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        world = target->worldTransform();
        back = world.inverted();
        translated = world.type() <= QTransform::TxTranslate;
    }
    ~RunPicture()
    {
        if (painter.isActive())
            painter.end();
    }
    // Lays k marks at (x, y); draw(painter, x, y, fresh) draws one, its pen
    // and brush set first where the painter is fresh. A mark on whole
    // pixels gives its form (0 or more), one that stands where it falls -1.
    template<class Draw> void lay(double x, double y, int k, int form, Draw &&draw)
    {
        const QPointF at = world.map(QPointF(x, y));
        if (!kept) {
            left = int(std::floor(at.x())) - margin;
            top = int(std::floor(at.y())) - margin;
            const bool fresh = !painter.isActive();
            if (fresh) {
                painter.begin(&drawn);
                painter.setRenderHints(target->renderHints());
            }
            painter.setWorldTransform(world * QTransform::fromTranslate(-left, -top));
            draw(&painter, x, y, fresh);
            put(folded(drawn, drawn.rect(), k, true, spare), drawn.rect().topLeft());
            return;
        }
        QPointF centre(x, y);
        if (form < 0) {
            const double fx = std::floor(at.x() * kPhases + 0.5), fy = std::floor(at.y() * kPhases + 0.5);
            const double cellX = std::floor(fx / kPhases), cellY = std::floor(fy / kPhases);
            form = -1 - int((fx - kPhases * cellX) * kPhases + (fy - kPhases * cellY));
            left = int(cellX) - margin;
            top = int(cellY) - margin;
            centre = back.map(QPointF(fx / kPhases, fy / kPhases));
        } else {
            left = int(std::floor(at.x())) - margin;
            top = int(std::floor(at.y())) - margin;
        }
        // Large marks keep fewer pictures: some megabytes at the most.
        if (!kept->marks.contains(form) && qsizetype(kept->marks.size()) * drawn.sizeInBytes() > (qsizetype(16) << 20))
            kept->marks.clear();
        MarkPictures::Mark &mark = kept->marks[form];
        if (mark.picture.isNull()) {
            mark.picture = drawn.copy();
            {
                QPainter on(&mark.picture);
                on.setRenderHints(target->renderHints());
                on.setWorldTransform(world * QTransform::fromTranslate(-left, -top));
                draw(&on, centre.x(), centre.y(), true);
            }
            mark.ink = inkOf(mark.picture);
        }
        if (mark.ink.isEmpty())
            return;
        // A page's runs of a few lengths at a few thousand places, drawn
        // again on each replot and pan, are each folded once.
        const quint64 key = (quint64(quint32(k)) << 32) | quint64(quint32(form));
        auto run = kept->runs.constFind(key);
        if (run == kept->runs.constEnd()) {
            QImage laid;
            folded(mark.picture, mark.ink, k, false, laid);
            if (kept->runBytes > (qsizetype(8) << 20)) {
                kept->runs.clear();
                kept->runBytes = 0;
            }
            kept->runBytes += laid.sizeInBytes();
            run = kept->runs.insert(key, laid);
        }
        put(*run, mark.ink.topLeft());
    }

private:
    // Puts `laid` with its top left corner at `at` of the picture.
    void put(const QImage &laid, QPoint at)
    {
        if (translated) {
            target->drawImage(QPointF(left + at.x() - world.dx(), top + at.y() - world.dy()), laid);
            return;
        }
        target->setWorldTransform(QTransform());
        target->drawImage(QPoint(left, top) + at, laid);
        target->setWorldTransform(world);
    }
    // The box of the pixels of `picture` that are not clear.
    static QRect inkOf(const QImage &picture)
    {
        QRect ink;
        for (int row = 0; row < picture.height(); ++row) {
            const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(row));
            for (int col = 0; col < picture.width(); ++col)
                if (qAlpha(line[col]) != 0)
                    ink |= QRect(col, row, 1, 1);
        }
        return ink;
    }
    // The picture of k marks laid over each other within `box` of `mark`,
    // made on `laid`; the mark's own is cleared where it is to be drawn
    // again.
    const QImage &folded(QImage &mark, const QRect &box, int k, bool clear, QImage &laid)
    {
        const std::array<uint, 256> &fold = folds(k);
        if (laid.size() != box.size())
            laid = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        const qsizetype markLine = mark.bytesPerLine(), laidLine = laid.bytesPerLine();
        uchar *const markBits = clear ? mark.bits() : const_cast<uchar *>(mark.constBits());
        uchar *const laidBits = laid.bits();
        for (int row = 0; row < box.height(); ++row) {
            QRgb *from = reinterpret_cast<QRgb *>(markBits + (box.top() + row) * markLine) + box.left();
            QRgb *to = reinterpret_cast<QRgb *>(laidBits + row * laidLine);
            for (int col = 0; col < box.width(); ++col) {
                const QRgb p = from[col];
                const int a = qAlpha(p);
                // Clear stays clear and solid solid, however many are laid.
                if (a == 0 || a == 255) {
                    to[col] = a == 0 ? 0 : p;
                    if (clear)
                        from[col] = 0;
                    continue;
                }
                // fold[a]: the alpha k marks make (high byte) and the scale
                // of the colour, in 1/65536 (low three bytes).
                const uint scale = fold[a] & 0xffffff, alpha = fold[a] >> 24;
                auto channel = [&](int v) { return std::min<uint>(alpha, (uint(v) * scale + 32768) >> 16); };
                to[col] = qRgba(int(channel(qRed(p))), int(channel(qGreen(p))), int(channel(qBlue(p))), int(alpha));
                if (clear)
                    from[col] = 0;
            }
        }
        return laid;
    }
    const std::array<uint, 256> &folds(int k)
    {
        if (k == foldsOf)
            return table;
        foldsOf = k;
        if (kept) {
            if (const auto known = kept->folds.constFind(k); known != kept->folds.constEnd())
                return table = *known;
        }
        table[0] = 0;
        for (int a = 1; a < 256; ++a) {
            const double keep = std::pow(1.0 - a / 255.0, k);
            const double scale = (1.0 - keep) / (a / 255.0);
            table[size_t(a)] = (uint(std::lround(255.0 * (1.0 - keep))) << 24)
                               | std::min<uint>(0xffffff, uint(std::lround(scale * 65536.0)));
        }
        if (kept && kept->folds.size() < 4096)
            kept->folds.insert(k, table);
        return table;
    }
    QPainter *target;
    MarkPictures *kept;
    QPainter painter;
    QImage drawn, spare;
    QTransform world, back;
    bool translated = false;
    int margin = 0, left = 0, top = 0, foldsOf = 0;
    std::array<uint, 256> table{};
};

} // namespace

void UvoPointMark1::drawAll(QPainter *painter, const QPointF *centres, int count, int style, double size)
{
    if (!painter || !centres)
        return;
    // On antialiased pixels a mark within an eighth of a device pixel of
    // the first of its run lies on it: a run of such (a hundred to a pixel
    // at the most a replot draws) is drawn once and laid as many times as
    // it has marks (RunPicture), its edge shaded as deep as they make it.
    // Pictures of shapes (an SVG, a PDF, a print), and pixels painted
    // other than over what is there, take every mark.
    double apart = 0.0, stretch = 0.0;
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster && painter->device()
        && painter->device()->devicePixelRatioF() == 1.0 && !painter->viewTransformEnabled()
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0) {
        const QTransform t = painter->worldTransform();
        stretch = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        if (stretch > 0.0 && std::isfinite(stretch) && t.type() <= QTransform::TxScale)
            apart = 0.125 / stretch;
    }
    // Pluses, crosses and squares stand on whole pixels: a run of them is
    // one mark, with or without antialiasing, where its whole ends are the
    // same. Other marks without antialiasing are each drawn: a pixel is
    // theirs or not, and which shifts with their centre however little.
    const bool whole = style == 1 || style == 4 || style == 5 || style == 8;
    const double r = size / 5.0;
    auto ends = [&](double x, double y) {
        return style == 5 ? std::array<int, 4>{int(x - 2.0 * r), int(y - 2.0 * r), 0, 0}
               : style == 4 ? std::array<int, 4>{int(x), int(y), 0, 0}
                           : std::array<int, 4>{int(x - 3.5 * r), int(x + 3.5 * r), int(y - 3.5 * r), int(y + 3.5 * r)};
    };
    std::optional<RunPicture> picture;
    QPen runPen;
    QBrush runBrush;
    bool prepared = false;
    double runX = 0.0, runY = 0.0, lastX = 0.0, lastY = 0.0;
    int run = 0;
    const bool shaded = painter->testRenderHint(QPainter::Antialiasing);
    auto drawRun = [&] {
        if (run == 1) {
            drawShape(painter, runX, runY, style, size);
        } else if (run > 1) {
            if (!picture) {
                // The mark's reach in device pixels: its arms, corners or
                // radius (4r at the most) and half its outline, and the
                // edge's shade.
                const double reach = stretch * (4.0 * size / 5.0 + painter->pen().widthF()) + 2.0;
                // Marks on whole pixels are pictures of their form only where
                // whole points of the page stand on whole device pixels.
                const QTransform t = painter->worldTransform();
                const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx())
                                         && t.dy() == std::floor(t.dy()) && 4.0 * r < 60.0;
                std::tie(runPen, runBrush) = paints(style);
                MarkPictures *kept = nullptr;
                if (!whole || wholePixels) {
                    thread_local MarkPictures pictures;
                    pictures.keep({runPen, runBrush, style, size, painter->renderHints(), {t.m11(), t.m12(), t.m21(), t.m22()}});
                    kept = &pictures;
                }
                picture.emplace(painter, reach, kept);
            }
            // A mark on whole pixels is of the form of its arms' or sides'
            // ends about its centre pixel.
            int form = -1;
            if (whole) {
                const std::array<int, 4> e = ends(runX, runY);
                const int ix = int(runX), iy = int(runY);
                const std::array<int, 4> reach = style == 4   ? std::array<int, 4>{0, 0, 0, 0}
                                                 : style == 5 ? std::array<int, 4>{e[0] - ix, e[1] - iy, 0, 0}
                                                              : std::array<int, 4>{e[0] - ix, e[1] - ix, e[2] - iy, e[3] - iy};
                form = 0;
                for (int d : reach)
                    form = (form << 7) | (d + 64);
            }
            // A run that stands where it falls is drawn at its middle.
            const double atX = whole ? runX : 0.5 * (runX + lastX), atY = whole ? runY : 0.5 * (runY + lastY);
            picture->lay(atX, atY, run, form, [&](QPainter *on, double x, double y, bool fresh) {
                if (fresh) {
                    on->setPen(runPen);
                    on->setBrush(runBrush);
                }
                drawShape(on, x, y, style, size);
            });
        }
        run = 0;
    };
    for (int i = 0; i < count; ++i) {
        const double x = centres[i].x();
        const double y = centres[i].y();
        if (!(x > 0 && x < 50000 && y > 0 && y < 50000))
            continue;
        if (run > 0 && apart > 0.0 && (shaded || whole)
            && (whole ? int(x) == int(runX) && int(y) == int(runY) && ends(x, y) == ends(runX, runY)
                      : std::fabs(x - runX) < apart && std::fabs(y - runY) < apart)) {
            ++run;
            lastX = x;
            lastY = y;
            continue;
        }
        drawRun();
        runX = lastX = x;
        runY = lastY = y;
        run = 1;
        // The pen and brush are set once, at the first mark drawn.
        if (!prepared) {
            prepare(painter, style);
            prepared = true;
        }
    }
    drawRun();
}

std::pair<QPen, QBrush> UvoPointMark1::paints(int style) const
{
    UvoPen drawPen;
    drawPen = pen;
    drawPen.setStyle(Qt::SolidLine);
    drawPen.setWidthPoints(0.75);
    QBrush drawBrush(brush);
    drawBrush.setStyle(Qt::SolidPattern);
    // A white circle and a ring fill with white and with nothing.
    if (style == 9 || style == 10)
        drawBrush.setColor(style == 9 ? QColor(Qt::white) : QColor(Qt::transparent));
    return {drawPen, drawBrush};
}

void UvoPointMark1::prepare(QPainter *painter, int style) const
{
    const auto [drawPen, drawBrush] = paints(style);
    painter->setPen(drawPen);
    painter->setBrush(drawBrush);
}

void UvoPointMark1::drawShape(QPainter *painter, double x, double y, int style, double size) const
{
    const double r = size / 5.0;
    const int cx = int(x);
    const int cy = int(y);
    auto plus = [&] {
        painter->drawLine(cx, cy, int(x - 3.5 * r), cy);
        painter->drawLine(cx, cy, cx, int(y - 3.5 * r));
        painter->drawLine(cx, cy, int(x + 3.5 * r), cy);
        painter->drawLine(cx, cy, cx, int(y + 3.5 * r));
    };
    auto cross = [&] {
        const int o = int(3.0 * r);
        painter->drawLine(cx, cy, cx - o, cy - o);
        painter->drawLine(cx, cy, cx + o, cy - o);
        painter->drawLine(cx, cy, cx + o, cy + o);
        painter->drawLine(cx, cy, cx - o, cy + o);
    };
    auto circle = [&](double radius) {
        const int rr = int(radius);
        drawEllipseAt(painter, x, y, rr, rr);
    };

    switch (style) {
    case 0:
        break;
    case 1:
        plus();
        break;
    case 3:
        circle(4.0 * r);
        break;
    case 4:
        cross();
        break;
    case 5: {
        const int side = int(4.0 * r);
        painter->drawRect(int(x - 2.0 * r), int(y - 2.0 * r), side, side);
        break;
    }
    case 6: {
        const QPolygonF diamond{QPointF(x - 3 * r, y), QPointF(x, y - 3 * r), QPointF(x + 3 * r, y),
                                QPointF(x, y + 3 * r)};
        painter->drawPolygon(diamond, Qt::OddEvenFill);
        break;
    }
    case 8:
        plus();
        cross();
        break;
    case 9:
    case 10:
        circle(4.0 * r);
        break;
    default: // 2, 7 and every style above 10
        if (style > 0)
            circle(2.0 * r);
        break;
    }
}
