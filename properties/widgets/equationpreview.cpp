/*
 * Measures an equation at its default font size, scales the font to fit the box, and paints it
 * centred.
 */
#include "properties/widgets/equationpreview.h"

#include <QPainter>
#include <algorithm>

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"

namespace {
constexpr int EquationMode = 5;
constexpr double FillRatio = 0.9;
constexpr double LargestPoints = 30.0;
constexpr int AlignCentre = 4;
constexpr int AlignMiddle = 128;
} // namespace

bool paintEquationPreview(QPainter *painter, const QRect &box, const QString &text)
{
    if (!painter || box.width() <= 0 || box.height() <= 0)
        return false;
    UvoEOptions options(EquationMode);
    UvoEEngine engine;
    engine.setEquationText(text, options);
    const UvoEBox size = engine.size(painter, &options);
    if (size.width <= 0 || size.height <= 0)
        return false;
    // The tighter side decides. An equation measuring 100 by 20 in a box of 200 by 60 gives ratios
    // 2 and 3, so the scale is 0.9 * 2 = 1.8; a 20 point font would then reach 36 and be cut to
    // 30.
    const double scale = FillRatio * std::min(double(box.width()) / size.width, double(box.height()) / size.height);
    const double points = std::min(options.Font.pointSizeF() * scale, LargestPoints);
    // Written as a negated test so that NaN is refused too, along with the -1 Qt reports for a
    // font sized in pixels.
    if (!(points > 0.0))
        return false;
    options.Font.setPointSizeF(points);
    engine.setEquationText(text, options);
    engine.horizontalAlignment = AlignCentre;
    engine.verticalAlignment = AlignMiddle;
    engine.paint(painter, (box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2, &options);
    return true;
}
