#include "overlays/overlaydialogsupport.h"

#include <QComboBox>
#include <QPainter>

#include <algorithm>

#include "document/base/uvooverlaypage.h"
#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"
#include "function/uvofunction5.h"

namespace {
constexpr int PreviewMode = 5;
constexpr double PreviewFill = 0.9;
constexpr double LargestPreviewPoints = 30.0;
constexpr int AlignCentre = 4;
constexpr int AlignMiddle = 128;
constexpr int MaximumFitPasses = 4;
} // namespace

bool isOverlayFunction(const UvoFunction5 &function)
{
    const UvoFunctionComponents &c = function.components;
    return c.valid && !c.notPlottable && !c.isXOfY() && !c.hasSecondFormFlag()
           && !function.options.equationText.isEmpty();
}

void addOverlayFunctions(UvoOverlayPage *page, QComboBox *combo)
{
    if (!page || !combo)
        return;
    const int n = page->functionCount();
    for (int i = 0; i < n; ++i) {
        const UvoFunction5 *f = page->functionAt(i);
        if (f && isOverlayFunction(*f))
            combo->addItem(f->options.equationText, i);
    }
}

QString previewFunctionText(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c.toLower());
    }
    if (!compact.startsWith(QLatin1String("y=")) && !compact.startsWith(QLatin1String("f(x)=")))
        return text;
    int i = int(text.indexOf(QLatin1Char('='))) + 1;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

bool paintOverlayPreview(QPainter *painter, const QRect &frame, const QString &text)
{
    if (!painter || frame.width() <= 0 || frame.height() <= 0)
        return false;
    UvoEOptions options(PreviewMode);
    UvoEEngine engine;
    engine.setEquationText(text, options);
    UvoEBox measured = engine.size(painter, &options);
    if (!(measured.width > 0) || !(measured.height > 0))
        return false;
    const double width = PreviewFill * frame.width();
    const double height = PreviewFill * frame.height();
    double points = std::min(options.Font.pointSizeF() * std::min(width / measured.width, height / measured.height),
                             LargestPreviewPoints);
    // Glyph metrics do not scale exactly with the point size (hinting
    // rounds some sizes wider), so the size is checked at what it gives and
    // made smaller while the equation still overflows.
    for (int pass = 0; pass < MaximumFitPasses && points > 0.0; ++pass) {
        options.Font.setPointSizeF(points);
        engine.setEquationText(text, options);
        measured = engine.size(painter, &options);
        const double over = std::max(measured.width / width, measured.height / height);
        if (!(over > 1.0))
            break;
        points /= over;
    }
    if (!(points > 0.0))
        return false;
    options.Font.setPointSizeF(points);
    engine.setEquationText(text, options);
    engine.horizontalAlignment = AlignCentre;
    engine.verticalAlignment = AlignMiddle;
    engine.paint(painter, (frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2, &options);
    return true;
}
