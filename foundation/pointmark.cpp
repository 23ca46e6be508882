#include "foundation/pointmark.h"

#include "foundation/painthelpers.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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
// mark, its pen and brush and the device's scale stay the same. A mark's
// picture keeps only the box of its ink, all of them in one array.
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
    // The places across a device pixel a mark that stands where it falls
    // is drawn at, each way.
    static constexpr int kPhases = 64;
    // Takes the pictures of `kind`, dropping those of another.
    void keep(const Kind &kind)
    {
        if (kind == of)
            return;
        of = kind;
        forget();
        runs.clear();
        runBytes = 0;
    }
    // A mark's picture: the box of its ink in the picture about the
    // mark's pixel, and where its pixels start in `pixels` (-1 while it
    // is not drawn); and the same ink as its rows of solid pixels and its
    // pixels of part alpha, from `solids` and `edges`.
    struct Mark
    {
        qsizetype at = -1;
        QRect ink;
        int solidsAt = 0, solidCount = 0, edgesAt = 0, edgeCount = 0;
        // The edges of runs of the last few lengths k, folded, in `laid`
        // (while `laidRound` is that of the array), those folded solid
        // first (`laidSolid` of them).
        std::array<int, 4> laidK{}, laidAt{}, laidSolid{};
        std::array<quint32, 4> laidRound{};
        int nextLaid = 0;
    };
    // Solid pixels side by side from (x, y) of the picture, `at` in
    // `pixels`.
    struct Solid
    {
        qint16 x, y;
        int length;
        qsizetype at;
    };
    // A pixel of part alpha at (x, y) of the picture.
    struct Edge
    {
        qint16 x, y;
        QRgb pixel;
    };
    // The mark of a form: a place across a pixel (below 0) or the reach of
    // a whole mark's arms or sides.
    Mark &mark(int form)
    {
        if (form >= 0)
            return forms[form];
        if (places.empty())
            places.resize(size_t(kPhases * kPhases));
        return places[size_t(-1 - form)];
    }
    void forget()
    {
        places.clear();
        forms.clear();
        pixels.clear();
        solids.clear();
        edges.clear();
        forgetLaid();
    }
    void forgetLaid()
    {
        laid.clear();
        ++laidRound;
    }
    Kind of;
    std::vector<Mark> places;
    QHash<int, Mark> forms;
    std::vector<QRgb> pixels;
    std::vector<Solid> solids;
    std::vector<Edge> edges;
    // Folded edges of runs (a page drawn again folds none of its runs).
    std::vector<Edge> laid;
    quint32 laidRound = 1;
    // Runs of k marks of a form laid over each other (key: k, form), and
    // the bytes they hold (drawn with the painter where the pixels are
    // not laid by hand).
    QHash<quint64, QImage> runs;
    qsizetype runBytes = 0;
    // What k marks laid over each other make of each alpha, by k.
    QHash<int, std::array<uint, 256>> folds;
};

// The pictures of `kind`, kept with those of the last few kinds drawn: the
// window draws a page and its picture in the film strip in turn, each at
// its own scale.
MarkPictures &picturesOf(const MarkPictures::Kind &kind)
{
    thread_local std::array<MarkPictures, 3> kept;
    thread_local std::array<quint64, 3> used{};
    thread_local quint64 uses = 0;
    size_t slot = 0;
    bool found = false;
    for (size_t i = 0; i < kept.size() && !found; ++i) {
        if (kept[i].of == kind) {
            slot = i;
            found = true;
        } else if (used[i] < used[slot]) {
            slot = i;
        }
    }
    if (!found)
        kept[slot].keep(kind);
    used[slot] = ++uses;
    return kept[slot];
}

// A pixel of k marks laid over each other, from the pixel p of one mark
// (0 < alpha < 255) and fold, what k of them make of its alpha: the alpha
// in the high byte, the scale of the colour in 1/65536 in the low three.
inline QRgb laidPixel(QRgb p, uint fold)
{
    const uint scale = fold & 0xffffff, alpha = fold >> 24;
    // Red and blue in one product (each below 2^32, a lane of its own).
    const quint64 redBlue = ((quint64(p & 0xff0000) << 16) | (p & 0xff)) * scale + 0x0000800000008000ull;
    const uint red = std::min<uint>(alpha, uint(redBlue >> 48)), blue = std::min<uint>(alpha, uint(redBlue >> 16) & 0xffff);
    const uint green = std::min<uint>(alpha, (((p >> 8) & 0xff) * scale + 32768) >> 16);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// Premultiplied p laid over d as the raster engine lays it, to the same
// rounding: p where it is solid, d where it is clear, else
// p + d (255 - alpha) / 255 in each channel.
inline QRgb laidOver(QRgb p, QRgb d)
{
    const uint a = 255 - (p >> 24);
    uint t = (d & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint u = ((d >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return p + (u | t);
}

#if defined(__SSE2__) && defined(__x86_64__)
// laidOver() for two pixels at once, in lanes of 16 bits (the same
// products and rounding), the second in the high half of the result.
inline quint64 laidOverTwo(QRgb p, QRgb q, QRgb d, QRgb e)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i laid = _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(quint64(q) << 32 | p)), zero);
    const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(quint64(e) << 32 | d)), zero);
    // 255 - alpha in every lane of its pixel.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(laid, 0xff), 0xff);
    __m128i kept = _mm_mullo_epi16(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
    kept = _mm_add_epi16(_mm_add_epi16(kept, _mm_srli_epi16(kept, 8)), _mm_set1_epi16(0x80));
    kept = _mm_srli_epi16(kept, 8);
    return quint64(_mm_cvtsi128_si64(_mm_packus_epi16(_mm_add_epi16(laid, kept), zero)));
}
#endif

class RunPicture
{
public:
    static constexpr double kPhases = MarkPictures::kPhases;
    RunPicture(QPainter *target, double reach, MarkPictures *kept) : target(target), kept(kept)
    {
        const int side = 2 * int(std::ceil(reach)) + 4;
        margin = side / 2;
        drawn = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        world = target->worldTransform();
        back = world.inverted();
        translated = world.type() <= QTransform::TxTranslate;
        scaled = world.type() <= QTransform::TxScale;
        if (kept)
            onPixels = pixelsOf(target, world);
    }
    ~RunPicture()
    {
        if (painter.isActive())
            painter.end();
    }
    // Lays k marks at (x, y); draw(painter, x, y, fresh) draws one, its pen
    // and brush set first where the painter is fresh. A mark on whole
    // pixels gives its form (0 or more), one that stands where it falls -1.
    // Runs laid on an image's pixels wait in a queue until flush() (or a
    // full queue): their pictures are then fetched some runs ahead of the
    // one laid. Nothing else may be painted on the target before flush().
    template<class Draw> void lay(double x, double y, int k, int form, Draw &&draw)
    {
        const QPointF at = toDevice(x, y);
        if (!kept) {
            left = int(std::floor(at.x())) - margin;
            top = int(std::floor(at.y())) - margin;
            drawMark(x, y, draw);
            const QRect all = drawn.rect();
            put(folded(reinterpret_cast<const QRgb *>(drawn.constBits()), drawn.bytesPerLine() / 4, all.size(), k, spare),
                all.topLeft());
            clearDrawn();
            return;
        }
        // Where a mark that stands where it falls is drawn: the place
        // across its pixel, taken back to the page (when it is drawn).
        Run run{x, y, 0.0, 0.0, 0, 0, form, k};
        if (form < 0) {
            run.fx = std::floor(at.x() * kPhases + 0.5);
            run.fy = std::floor(at.y() * kPhases + 0.5);
            const double cellX = std::floor(run.fx / kPhases), cellY = std::floor(run.fy / kPhases);
            run.form = -1 - int((run.fx - kPhases * cellX) * kPhases + (run.fy - kPhases * cellY));
            run.left = int(cellX) - margin;
            run.top = int(cellY) - margin;
        } else {
            run.left = int(std::floor(at.x())) - margin;
            run.top = int(std::floor(at.y())) - margin;
        }
        if (!onPixels) {
            layRun(run, draw);
            return;
        }
        queue.push_back(run);
        if (queue.size() == kQueued)
            flush(draw);
    }
    // Lays the runs waiting in the queue, in their order.
    template<class Draw> void flush(Draw &&draw)
    {
        const size_t count = queue.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + kAheadMark < count)
                fetchMark(queue[i + kAheadMark]);
            if (i + kAheadPixels < count)
                fetchPictures(queue[i + kAheadPixels]);
            layRun(queue[i], draw);
        }
        queue.clear();
    }

private:
    // A run of k marks of `form` about the picture at (left, top), drawn
    // at (x, y) of the page, or for a mark that stands where it falls at
    // (fx, fy) 64ths of a device pixel.
    struct Run
    {
        double x, y, fx, fy;
        int left, top, form, k;
    };
    // The runs a queue holds, and how far ahead of the run laid the
    // record of a mark and then its pixels are fetched.
    static constexpr size_t kQueued = 512, kAheadMark = 12, kAheadPixels = 6;
    template<class Draw> void layRun(const Run &run, Draw &draw)
    {
        left = run.left;
        top = run.top;
        const int form = run.form, k = run.k;
        // Large marks keep fewer pictures: some megabytes at the most.
        if (kept->pixels.size() + 2 * kept->edges.size() > (size_t(3) << 20))
            kept->forget();
        MarkPictures::Mark &mark = kept->mark(form);
        if (mark.at < 0) {
            // Each mark is drawn on the one picture about its pixel by the
            // one painter, and its ink kept.
            const QPointF centre = form < 0 ? back.map(QPointF(run.fx / kPhases, run.fy / kPhases)) : QPointF(run.x, run.y);
            drawMark(centre.x(), centre.y(), draw);
            keepMark(mark);
            clearDrawn();
        }
        if (mark.ink.isEmpty())
            return;
        if (onPixels) {
            layOnPixels(mark, k);
            return;
        }
        const QRgb *ink = kept->pixels.data() + mark.at;
        // A page's runs of a few lengths at a few thousand places, drawn
        // again on each replot and pan, are each folded once.
        const quint64 key = (quint64(quint32(k)) << 32) | quint64(quint32(form));
        auto laidRun = kept->runs.constFind(key);
        if (laidRun == kept->runs.constEnd()) {
            QImage laid;
            folded(ink, mark.ink.width(), mark.ink.size(), k, laid);
            if (kept->runBytes > (qsizetype(8) << 20)) {
                kept->runs.clear();
                kept->runBytes = 0;
            }
            kept->runBytes += laid.sizeInBytes();
            laidRun = kept->runs.insert(key, laid);
        }
        put(*laidRun, mark.ink.topLeft());
    }
    // The record of a run's mark (one that stands where it falls; those on
    // whole pixels are few) fetched towards the cache, and then the
    // pictures it names: laid one after another, runs go from one place
    // across a pixel to any other, each picture some lines of its own.
    static void fetch(const void *from, size_t bytes)
    {
        const char *const p = static_cast<const char *>(from);
        for (size_t at = 0; at < bytes; at += 64)
            __builtin_prefetch(p + at);
    }
    void fetchMark(const Run &run) const
    {
        if (run.form < 0 && !kept->places.empty())
            fetch(kept->places.data() + (-1 - run.form), sizeof(MarkPictures::Mark));
    }
    void fetchPictures(const Run &run) const
    {
        if (run.form >= 0 || kept->places.empty())
            return;
        const MarkPictures::Mark &mark = kept->places[size_t(-1 - run.form)];
        if (mark.at < 0)
            return;
        fetch(kept->solids.data() + mark.solidsAt, sizeof(MarkPictures::Solid) * size_t(mark.solidCount));
        fetch(kept->pixels.data() + mark.at, sizeof(QRgb) * size_t(mark.ink.width()) * size_t(mark.ink.height()));
        for (size_t i = 0; i < mark.laidK.size(); ++i)
            if (mark.laidK[i] == run.k && mark.laidRound[i] == kept->laidRound)
                fetch(kept->laid.data() + mark.laidAt[i], sizeof(MarkPictures::Edge) * size_t(mark.edgeCount));
        // And the image's pixels under it.
        const QRect box = mark.ink.translated(run.left, run.top) & onPixels.clip;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const uchar *row = onPixels.bits + y * onPixels.line;
            __builtin_prefetch(row + 4 * box.left(), 1);
            __builtin_prefetch(row + 4 * box.right(), 1);
        }
    }
    // A point of the page on the device, as the world transform maps it:
    // a scale and a shift take no call, to the same figures.
    QPointF toDevice(double x, double y) const
    {
        if (!scaled)
            return world.map(QPointF(x, y));
        return QPointF(world.m11() * x + world.dx(), world.m22() * y + world.dy());
    }
    // The pixels of an image the painter lays pictures on as raster
    // pictures are laid (source over, fully opaque, on a premultiplied or
    // RGB image of its own pixel size), with nothing that moves them off
    // whole pixels, and the device box it may lay them in: the image, or a
    // clip that is a box of whole pixels. Else none: the painter lays them.
    struct Pixels
    {
        uchar *bits = nullptr;
        qsizetype line = 0;
        QRect clip;
        explicit operator bool() const { return bits != nullptr; }
    };
    static Pixels pixelsOf(QPainter *target, const QTransform &world)
    {
        QPaintDevice *device = target->device();
        const QPaintEngine *engine = target->paintEngine();
        if (!device || device->devType() != QInternal::Image || !engine || engine->type() != QPaintEngine::Raster
            || !engine->systemClip().isEmpty() || target->compositionMode() != QPainter::CompositionMode_SourceOver
            || target->opacity() != 1.0)
            return {};
        QImage *image = static_cast<QImage *>(device);
        if ((image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
            || image->devicePixelRatio() != 1.0)
            return {};
        // A picture put at a place a translation moves off whole pixels is
        // laid where the painter rounds it to.
        if (world.type() <= QTransform::TxTranslate
            && (world.dx() != std::floor(world.dx()) || world.dy() != std::floor(world.dy())))
            return {};
        QRect clip = image->rect();
        if (target->hasClipping()) {
            // The painter gives a clip between pixels as the pixels it
            // rounds to, and its bounds as they are.
            const std::optional<QRect> box = wholeBox(world.map(target->clipPath()));
            const QRectF bounds = world.mapRect(target->clipBoundingRect());
            if (!box || bounds.left() != box->left() || bounds.top() != box->top()
                || bounds.right() != box->right() + 1 || bounds.bottom() != box->bottom() + 1)
                return {};
            clip &= *box;
        }
        return {image->bits(), image->bytesPerLine(), clip};
    }
    // The box a path is, where it is a box with its corners on whole
    // pixels.
    static std::optional<QRect> wholeBox(const QPainterPath &path)
    {
        const QRectF box = path.boundingRect();
        if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
            return std::nullopt;
        for (int i = 0; i < 5; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if ((i > 0 && !e.isLineTo()) || (e.x != box.left() && e.x != box.right())
                || (e.y != box.top() && e.y != box.bottom()))
                return std::nullopt;
            if (i > 0) {
                const QPainterPath::Element b = path.elementAt(i - 1);
                if ((e.x != b.x) == (e.y != b.y))
                    return std::nullopt;
            }
        }
        for (double v : {box.left(), box.top(), box.right(), box.bottom()})
            if (v != std::floor(v) || std::fabs(v) > 1e6)
                return std::nullopt;
        return QRect(QPoint(int(box.left()), int(box.top())), QPoint(int(box.right()) - 1, int(box.bottom()) - 1));
    }
    // Keeps the ink of the mark just drawn on the picture as `mark`.
    void keepMark(MarkPictures::Mark &mark)
    {
        mark.ink = inkOf(drawn);
        mark.at = qsizetype(kept->pixels.size());
        mark.solidsAt = int(kept->solids.size());
        mark.edgesAt = int(kept->edges.size());
        const qsizetype line = drawn.bytesPerLine() / 4;
        const QRgb *bits = reinterpret_cast<const QRgb *>(drawn.constBits());
        for (int row = mark.ink.top(); row <= mark.ink.bottom(); ++row) {
            const QRgb *from = bits + row * line;
            const qsizetype rowAt = qsizetype(kept->pixels.size()) - mark.ink.left();
            kept->pixels.insert(kept->pixels.end(), from + mark.ink.left(), from + mark.ink.left() + mark.ink.width());
            for (int col = mark.ink.left(); col <= mark.ink.right(); ++col) {
                const uint a = qAlpha(from[col]);
                if (a == 255) {
                    int end = col;
                    while (end <= mark.ink.right() && qAlpha(from[end]) == 255)
                        ++end;
                    kept->solids.push_back({qint16(col), qint16(row), end - col, rowAt + col});
                    col = end - 1;
                } else if (a != 0) {
                    kept->edges.push_back({qint16(col), qint16(row), from[col]});
                }
            }
        }
        mark.solidCount = int(kept->solids.size()) - mark.solidsAt;
        mark.edgeCount = int(kept->edges.size()) - mark.edgesAt;
    }
    // Lays k marks of `mark` over the image's pixels, as putting their
    // folded picture would: solid pixels are the mark's, clear ones are
    // left, and each other pixel is folded and laid over.
    void layOnPixels(MarkPictures::Mark &mark, int k)
    {
        // (Each in a local of its own: a pixel written might be any of
        // them to the compiler.)
        const int left = this->left, top = this->top;
        const QRect box = mark.ink.translated(left, top);
        const QRect clip = onPixels.clip;
        if (!clip.intersects(box))
            return;
        const bool inside = clip.contains(box);
        uchar *const bits = onPixels.bits;
        const qsizetype line = onPixels.line;
        const QRgb *const pixels = kept->pixels.data();
        const MarkPictures::Solid *solid = kept->solids.data() + mark.solidsAt;
        for (const MarkPictures::Solid *end = solid + mark.solidCount; solid != end; ++solid) {
            const int y = top + solid->y;
            int x = left + solid->x, length = solid->length;
            qsizetype at = solid->at;
            if (!inside) {
                if (y < clip.top() || y > clip.bottom())
                    continue;
                const int from = std::max(x, clip.left()), to = std::min(x + length, clip.right() + 1);
                if (from >= to)
                    continue;
                at += from - x;
                length = to - from;
                x = from;
            }
            QRgb *to = reinterpret_cast<QRgb *>(bits + y * line) + x;
            for (int i = 0; i < length; ++i)
                to[i] = pixels[at + i];
        }
        // The edge folded: a pixel that k marks make solid is put as it
        // is (laid over anything, it is itself), each other laid over.
        int solidEdges = 0;
        const MarkPictures::Edge *const laid = laidEdges(mark, k, &solidEdges);
        const int count = mark.edgeCount;
        uchar *const origin = bits + top * line + qsizetype(left) * 4;
        auto at = [&](const MarkPictures::Edge &e) { return reinterpret_cast<QRgb *>(origin + e.y * line) + e.x; };
        if (inside) {
            int i = 0;
            for (; i < solidEdges; ++i)
                *at(laid[i]) = laid[i].pixel;
#if defined(__SSE2__) && defined(__x86_64__)
            for (; i + 1 < count; i += 2) {
                QRgb *first = at(laid[i]), *second = at(laid[i + 1]);
                const quint64 both = laidOverTwo(laid[i].pixel, laid[i + 1].pixel, *first, *second);
                *first = QRgb(both & 0xffffffffu);
                *second = QRgb(both >> 32);
            }
#endif
            for (; i < count; ++i) {
                QRgb *to = at(laid[i]);
                *to = laidOver(laid[i].pixel, *to);
            }
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int x = left + laid[i].x, y = top + laid[i].y;
            if (!clip.contains(x, y))
                continue;
            QRgb *to = reinterpret_cast<QRgb *>(bits + y * line) + x;
            *to = laidOver(laid[i].pixel, *to);
        }
    }
    // The edges of `mark` folded for a run of k, kept for the runs of its
    // last few lengths.
    const MarkPictures::Edge *laidEdges(MarkPictures::Mark &mark, int k, int *solid)
    {
        for (size_t i = 0; i < mark.laidK.size(); ++i)
            if (mark.laidK[i] == k && mark.laidRound[i] == kept->laidRound) {
                *solid = mark.laidSolid[i];
                return kept->laid.data() + mark.laidAt[i];
            }
        if (kept->laid.size() > (size_t(1) << 20))
            kept->forgetLaid();
        const size_t slot = size_t(mark.nextLaid);
        mark.nextLaid = (mark.nextLaid + 1) % int(mark.laidK.size());
        mark.laidK[slot] = k;
        mark.laidRound[slot] = kept->laidRound;
        mark.laidAt[slot] = int(kept->laid.size());
        const std::array<uint, 256> &fold = folds(k);
        const MarkPictures::Edge *const edges = kept->edges.data() + mark.edgesAt;
        // Those folded solid first, then the rest, each in its order.
        for (bool solidOnes : {true, false})
            for (int i = 0; i < mark.edgeCount; ++i) {
                const MarkPictures::Edge &edge = edges[i];
                const uint f = fold[edge.pixel >> 24];
                if (((f >> 24) == 255) == solidOnes)
                    kept->laid.push_back({edge.x, edge.y, laidPixel(edge.pixel, f)});
            }
        mark.laidSolid[slot] = 0;
        for (int i = 0; i < mark.edgeCount && (kept->laid[size_t(mark.laidAt[slot] + i)].pixel >> 24) == 255; ++i)
            ++mark.laidSolid[slot];
        *solid = mark.laidSolid[slot];
        return kept->laid.data() + mark.laidAt[slot];
    }
    // Draws one mark at (x, y) on the picture about (left, top).
    template<class Draw> void drawMark(double x, double y, Draw &draw)
    {
        const bool fresh = !painter.isActive();
        if (fresh) {
            painter.begin(&drawn);
            painter.setRenderHints(target->renderHints());
        }
        painter.setWorldTransform(world * QTransform::fromTranslate(-left, -top));
        draw(&painter, x, y, fresh);
    }
    void clearDrawn()
    {
        std::fill_n(reinterpret_cast<QRgb *>(drawn.bits()), drawn.bytesPerLine() / 4 * drawn.height(), QRgb(0));
    }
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
        const int width = picture.width(), height = picture.height();
        int left = width, right = -1, top = height, bottom = -1;
        for (int row = 0; row < height; ++row) {
            const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(row));
            for (int col = 0; col < width; ++col)
                if (qAlpha(line[col]) != 0) {
                    left = std::min(left, col);
                    right = std::max(right, col);
                    top = std::min(top, row);
                    bottom = row;
                }
        }
        return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The picture of k marks laid over each other, from the pixels of one
    // (`line` apart, `size` of them), made on `laid`.
    const QImage &folded(const QRgb *mark, qsizetype line, QSize size, int k, QImage &laid)
    {
        const std::array<uint, 256> &fold = folds(k);
        if (laid.size() != size)
            laid = QImage(size, QImage::Format_ARGB32_Premultiplied);
        const qsizetype laidLine = laid.bytesPerLine();
        uchar *const laidBits = laid.bits();
        for (int row = 0; row < size.height(); ++row) {
            const QRgb *from = mark + row * line;
            QRgb *to = reinterpret_cast<QRgb *>(laidBits + row * laidLine);
            for (int col = 0; col < size.width(); ++col) {
                const QRgb p = from[col];
                const int a = qAlpha(p);
                // Clear stays clear and solid solid, however many are laid.
                to[col] = a == 0 ? 0 : a == 255 ? p : laidPixel(p, fold[a]);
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
    Pixels onPixels;
    std::vector<Run> queue;
    bool translated = false, scaled = false;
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
    auto drawOne = [&](QPainter *on, double x, double y, bool fresh) {
        if (fresh) {
            on->setPen(runPen);
            on->setBrush(runBrush);
        }
        drawShape(on, x, y, style, size);
    };
    auto drawRun = [&] {
        if (run == 1) {
            // (The runs laid before it first.)
            if (picture)
                picture->flush(drawOne);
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
                    kept = &picturesOf({runPen, runBrush, style, size, painter->renderHints(), {t.m11(), t.m12(), t.m21(), t.m22()}});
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
            picture->lay(atX, atY, run, form, drawOne);
        }
        run = 0;
    };
    auto onPage = [](double x, double y) { return x > 0 && x < 50000 && y > 0 && y < 50000; };
    // Marks that stand where they fall join a run near its first: the
    // rest of such a run is taken in a loop of its own (a hundred to a
    // pixel at the most a replot draws).
    const bool joinsNear = apart > 0.0 && shaded && !whole;
    for (int i = 0; i < count; ++i) {
        const double x = centres[i].x();
        const double y = centres[i].y();
        if (!onPage(x, y))
            continue;
        if (joinsNear && run > 0 && std::fabs(x - runX) < apart && std::fabs(y - runY) < apart) {
            const double firstX = runX, firstY = runY;
            int length = run + 1, j = i + 1;
            double endX = x, endY = y;
#if defined(__SSE2__) && defined(__x86_64__)
            // Both coordinates of a centre in one lane each: on the page,
            // and as near the first as a run takes, each in one compare.
            static_assert(sizeof(QPointF) == 2 * sizeof(double));
            const __m128d first = _mm_set_pd(firstY, firstX), near = _mm_set1_pd(apart), zero = _mm_setzero_pd(),
                          edge = _mm_set1_pd(50000.0),
                          magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffll));
            __m128d end = _mm_set_pd(y, x);
            for (; j < count; ++j) {
                const __m128d c = _mm_loadu_pd(reinterpret_cast<const double *>(centres + j));
                if (_mm_movemask_pd(_mm_and_pd(_mm_cmpgt_pd(c, zero), _mm_cmplt_pd(c, edge))) != 3)
                    continue;
                if (_mm_movemask_pd(_mm_cmplt_pd(_mm_and_pd(_mm_sub_pd(c, first), magnitude), near)) != 3)
                    break;
                ++length;
                end = c;
            }
            endX = _mm_cvtsd_f64(end);
            endY = _mm_cvtsd_f64(_mm_unpackhi_pd(end, end));
#else
            for (; j < count; ++j) {
                const double u = centres[j].x(), v = centres[j].y();
                if (!onPage(u, v))
                    continue;
                if (!(std::fabs(u - firstX) < apart && std::fabs(v - firstY) < apart))
                    break;
                ++length;
                endX = u;
                endY = v;
            }
#endif
            run = length;
            lastX = endX;
            lastY = endY;
            i = j - 1;
            continue;
        }
        if (run > 0 && apart > 0.0 && whole && int(x) == int(runX) && int(y) == int(runY)
            && ends(x, y) == ends(runX, runY)) {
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
    if (picture)
        picture->flush(drawOne);
}

std::pair<QPen, QBrush> UvoPointMark1::paints(int style) const
{
    // Made once for each pen, brush and style in turn: the points of a
    // function come in buffers of some thousand, each drawn with the same.
    thread_local struct
    {
        QPen pen;
        QBrush brush;
        int style = -1;
        std::pair<QPen, QBrush> made;
    } last;
    if (last.style == style && last.pen == pen && last.brush == brush)
        return last.made;
    UvoPen drawPen;
    drawPen = pen;
    drawPen.setStyle(Qt::SolidLine);
    drawPen.setWidthPoints(0.75);
    QBrush drawBrush(brush);
    drawBrush.setStyle(Qt::SolidPattern);
    // A white circle and a ring fill with white and with nothing.
    if (style == 9 || style == 10)
        drawBrush.setColor(style == 9 ? QColor(Qt::white) : QColor(Qt::transparent));
    last.pen = pen;
    last.brush = brush;
    last.style = style;
    last.made = {drawPen, drawBrush};
    return last.made;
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
