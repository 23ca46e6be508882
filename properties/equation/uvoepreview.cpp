#include "properties/equation/uvoepreview.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <cmath>

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"

namespace {

constexpr double FillRatio = 0.9;
constexpr double MeasureCap = 120.0;    // points
constexpr double LargestSize = 5000.0;  // points

// Where the equation's ink lies around the point it is painted at (centre
// alignment both ways), measured on a scratch image of the target's
// resolution. Empty when nothing is drawn.
QRect inkAroundAnchor(UvoEEngine &engine, UvoEOptions &options, const QPaintDevice *target)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    if (target) {
        scratch.setDotsPerMeterX(qRound(target->logicalDpiX() / 0.0254));
        scratch.setDotsPerMeterY(qRound(target->logicalDpiY() / 0.0254));
    }
    UvoEBox box;
    {
        QPainter measure(&scratch);
        box = engine.size(&measure, &options);
    }
    if (box.width <= 0 || box.height <= 0)
        return {};
    // Room on every side for glyphs that reach out of their box.
    const int w = 2 * box.width + 2 * box.height + 40;
    const int h = 4 * box.height + 40;
    if (qint64(w) * h > 16'000'000)
        return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(scratch.dotsPerMeterX());
    image.setDotsPerMeterY(scratch.dotsPerMeterY());
    image.fill(Qt::transparent);
    const QPoint anchor(w / 2, h / 2);
    {
        QPainter painter(&image);
        engine.horizontalAlignment = 4;
        engine.verticalAlignment = 128;
        engine.paint(&painter, anchor.x(), anchor.y(), &options);
    }
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 100)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-anchor);
}

// The ink at a font size. Large sizes are measured at MeasureCap points and
// scaled, which keeps the scratch images small; glyphs scale in proportion
// closely enough up there.
QRectF inkAtSize(const QString &text, UvoEOptions options, double size, const QPaintDevice *target)
{
    const double measured = qMin(size, MeasureCap);
    options.Font.setPointSizeF(measured);
    UvoEEngine engine;
    engine.setEquationText(text, options);
    const QRect ink = inkAroundAnchor(engine, options, target);
    if (ink.isEmpty())
        return {};
    // In continuous coordinates: pixel x covers x to x + 1.
    const double k = size / measured;
    return QRectF(ink.left() * k, ink.top() * k, ink.width() * k, ink.height() * k);
}

} // namespace

void paintWizardPreview(QPainter *painter, const QRect &frame, const QString &text)
{
    paintEquationFitted(painter, frame, text, UvoEOptions(0), FillRatio);
}

void paintEquationFitted(QPainter *painter, const QRect &frame, const QString &text,
                         const UvoEOptions &startOptions, double fill)
{
    if (!painter || !painter->isActive())
        return;
    const double frameWidth = frame.right() - frame.left() + 1;
    const double frameHeight = frame.bottom() - frame.top() + 1;
    if (frameWidth <= 0 || frameHeight <= 0 || !(fill > 0.0 && fill <= 1.0))
        return;

    const QPaintDevice *device = painter->device();
    double size = startOptions.Font.pointSizeF();
    if (!(size > 0))
        return;
    QRectF ink = inkAtSize(text, startOptions, size, device);
    if (ink.isEmpty())
        return;

    // Font sizes do not scale glyphs exactly in proportion, so the fit is
    // measured again after each change, twice at most.
    for (int round = 0; round < 3; ++round) {
        const double factor = fill * qMin(frameWidth / ink.width(), frameHeight / ink.height());
        if (round > 0 && std::abs(factor - 1.0) < 0.01)
            break;
        const double next = size * factor;
        if (!std::isfinite(next) || next <= 0.5 || next > LargestSize)
            return;
        size = next;
        ink = inkAtSize(text, startOptions, size, device);
        if (ink.isEmpty())
            return;
    }

    UvoEOptions options = startOptions;
    options.Font.setPointSizeF(size);
    UvoEEngine engine;
    engine.setEquationText(text, options);
    // Place the ink's centre on the frame's centre.
    const double centreX = frame.left() + frameWidth / 2.0;
    const double centreY = frame.top() + frameHeight / 2.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    engine.horizontalAlignment = 4;
    engine.verticalAlignment = 128;
    engine.paint(painter, qRound(centreX - ink.center().x()), qRound(centreY - ink.center().y()),
                 &options);
    painter->restore();
}
