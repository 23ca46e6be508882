/*
 * Names picture formats for file filters, and scales, pads, crops and compares QImages. The
 * editing functions replace the caller's image through its reference, and padding and cropping
 * also return the measure or box that results. Pixel loops work on 32-bit data, converting first
 * where needed, while the comparison reads the raw bytes as they are.
 */
#include "foundation/pictures.h"

#include <QImage>

#include <algorithm>
#include <climits>

QString imageFormatDescription(const QString &extension)
{
    // The table holds upper-case names, so the extension is raised to match.
    const QString ext = extension.toUpper();
    static const struct
    {
        const char *ext;
        const char *description;
    } table[] = {
        {"BMP", "Windows Bitmap"},
        {"GIF", "Graphic Interchange Format"},
        {"JPG", "Joint Photographic Experts Group File"},
        {"JPEG", "Joint Photographic Experts Group File"},
        {"MNG", "Multiple-image Network Graphics File"},
        {"PNG", "Portable Network Graphics"},
        {"PBM", "Portable Bitmap"},
        {"PGM", "Portable Graymap"},
        {"PPM", "Portable Pixmap"},
        {"TIF", "Tagged Image File Format"},
        {"TIFF", "Tagged Image File Format"},
        {"XBM", "X11 Bitmap"},
        {"XPM", "X11 Pixmap"},
        {"SVG", "Scalable Vector Graphics"},
    };
    for (const auto &row : table) {
        if (ext == QLatin1String(row.ext))
            return QString::fromLatin1(row.description);
    }
    return QString();
}

QString imageFileFilter(const QString &extension)
{
    // The two-argument arg() fills both places in one pass. An unknown extension leaves the
    // description empty but still gives the pattern.
    return QStringLiteral("%1 (*.%2)").arg(imageFormatDescription(extension), extension.toLower());
}

void makeIconImage(QImage &image)
{
    if (image.isNull())
        return;
    image = image.scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int padImageToPoints(QImage &image, int resolution)
{
    // Whole pixels per point: 300 dpi gives 4. The lower bound of 1 keeps the divisions below from
    // dividing by zero.
    const int unit = std::max(1, resolution / 72);
    int marker = 1;
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == 0xFFFFFFFEu) {
                marker = y;
                found = true;
                break;
            }
        }
    }
    const int height = image.height();
    // With a height of 100, the marker in row 1 and 4 pixels to a point, 99 rows lie below; 1 is
    // added and the result is -25.
    int below = height - marker;
    const int rest = below % unit;
    if (rest > 0 && image.width() > 0) {
        const int added = unit - rest;
        // The fill below writes one QRgb per pixel, which needs four bytes for each.
        if (image.depth() != 32)
            image = image.convertToFormat(QImage::Format_ARGB32);
        // Copying a box taller than the image creates the extra rows, which are then painted
        // white.
        QImage grown = image.copy(0, 0, image.width(), height + added);
        for (int y = height; y < grown.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(grown.scanLine(y));
            std::fill(line, line + grown.width(), 0xFFFFFFFFu);
        }
        image = grown;
        below += added;
    }
    return -(below / unit);
}

QRect autoCropImage(QImage &image, int margin, QRgb background1, QRgb background2)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    // Only this copy is converted, for comparing; the crop is taken from the image itself, which
    // so keeps its format. The comparison includes alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The box starts inside out, so the first pixel found sets all four sides, and a bottom still
    // at -1 means there was none.
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (line[x] != background1 && line[x] != background2) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (bottom < 0) // nothing but background: keep the whole picture
        return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    // The margin stops at the picture's edges: a left side of 5 with a margin of 10 becomes 0.
    top = std::max(0, top - margin);
    bottom = std::min(h - 1, bottom + margin);
    left = std::max(0, left - margin);
    right = std::min(w - 1, right + margin);
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    image = image.copy(box);
    return box;
}

unsigned imageDifference(const QImage &a, const QImage &b, unsigned limit)
{
    if (a.isNull() || b.isNull())
        return 1316134912u;
    // Bytes are paired by position, so the sum measures pixel differences only for images of the
    // same size and format; bytes past the shorter one don't count.
    const qsizetype n = std::min(a.sizeInBytes(), b.sizeInBytes());
    const uchar *pa = a.constBits();
    const uchar *pb = b.constBits();
    // The last step can carry the sum past the limit by up to 65024, so 64 bits keep it from
    // wrapping before it is capped at UINT_MAX.
    quint64 sum = 0;
    for (qsizetype i = 0; i < n && sum < limit; ++i) {
        const int d = int(pa[i]) - int(pb[i]);
        sum += quint64(d * d);
    }
    return sum > UINT_MAX ? UINT_MAX : unsigned(sum);
}
