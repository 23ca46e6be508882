#include "overlays/overlaydialogsupport.h"

#include <QComboBox>

#include "document/base/uvooverlaypage.h"
#include "function/uvofunction5.h"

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
