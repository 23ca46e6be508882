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
    const UvoEBox measured = engine.size(painter, &options);
    if (!(measured.width > 0) || !(measured.height > 0))
        return false;
    const double scale = PreviewFill
                         * std::min(double(frame.width()) / measured.width, double(frame.height()) / measured.height);
    const double points = std::min(options.Font.pointSizeF() * scale, LargestPreviewPoints);
    if (!(points > 0.0))
        return false;
    options.Font.setPointSizeF(points);
    engine.setEquationText(text, options);
    engine.horizontalAlignment = AlignCentre;
    engine.verticalAlignment = AlignMiddle;
    engine.paint(painter, (frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2, &options);
    return true;
}
