/*
 * Keeps a page's tables of values and hands them out by index, answering an index that matches
 * none with null or by doing nothing. Copying creates separate table objects, so two lists do not
 * share one. The docking calculation works from the screen rectangle and scale stored in each
 * table, so it depends on drawing having filled them. The records cover the live tables, not the
 * removed ones.
 */
#include "overlays/uvotableofvalueslist.h"

#include "foundation/recordstream.h"
#include "overlays/overlayrecords.h"
#include "overlays/tablelayout.h"

#include <cmath>

namespace {
const QString Tag = QStringLiteral("UvoTableOfValuesList");
const QString ItemTag = QStringLiteral("UvoTableOfValues");
} // namespace

UvoTableOfValuesList::~UvoTableOfValuesList()
{
    deleteAll();
}

UvoTableOfValues *UvoTableOfValuesList::table(int index) const
{
    // Callers may pass an unchecked index such as -1 and test for null. The cast relies on the
    // list holding nothing but UvoTableOfValues objects.
    return index >= 0 && index < items.size() ? static_cast<UvoTableOfValues *>(items.at(index)) : nullptr;
}

void UvoTableOfValuesList::copyFrom(const UvoTableOfValuesList &other)
{
    // Copying a list onto itself has to stop here, since deleteAll would destroy the tables about
    // to be read.
    if (&other == this)
        return;
    deleteAll();
    for (UvoGraphOverlay *o : other.items)
        items.append(new UvoTableOfValues(*static_cast<UvoTableOfValues *>(o)));
    for (UvoGraphOverlay *o : other.removed)
        removed.append(new UvoTableOfValues(*static_cast<UvoTableOfValues *>(o)));
}

void UvoTableOfValuesList::flipOrientation(int index)
{
    if (UvoTableOfValues *t = table(index))
        t->flipOrientation();
}

void UvoTableOfValuesList::copyToClipboard(int index) const
{
    if (const UvoTableOfValues *t = table(index))
        t->copyToClipboard();
}

bool UvoTableOfValuesList::dockedMargins(QRect &plot, int functionCount) const
{
    int right = 0, bottom = 0, left = 0, top = 0;
    for (UvoGraphOverlay *o : items) {
        const auto *t = static_cast<UvoTableOfValues *>(o);
        // A hidden table takes no room, even before the recalculation that
        // follows a change of the functions has marked it so.
        if (!t->isShown() || t->functionIndex >= functionCount)
            continue;
        const QRect r = t->screenRect;
        const double s = t->screenScale;
        // A table that was never drawn has no size to take.
        if (r.isNull() || !r.isValid() || !(s > 0.0) || !std::isfinite(s))
            continue;
        // Screen pixels are divided by the scale: a rectangle from 700 to 799 at scale 2 gives 100
        // / 2 = 50. The cap keeps a tiny scale from producing a value too large for int.
        const int w = int(std::min(1e6, (r.right() - r.left() + 1) / s));
        const int h = int(std::min(1e6, (r.bottom() - r.top() + 1) / s));
        const bool vertical = isVerticalTableStyle(t->options.style);
        const bool horizontal = isHorizontalTableStyle(t->options.style);
        if (vertical && r.right() > plot.right() - 20)
            right = std::max(right, w);
        if (horizontal && r.bottom() > plot.bottom() - 20)
            bottom = std::max(bottom, h);
        if (vertical && r.left() < plot.left() + 20)
            left = std::max(left, w);
        if (horizontal && r.top() < plot.top() + 20)
            top = std::max(top, h);
    }
    // The plot changes only after the loop, so each table was compared with the original edges and
    // their order does not matter. With right = 50, an edge at 800 moves to 740.
    if (right != 0)
        plot.setRight(plot.right() - (right + 10));
    if (bottom != 0)
        plot.setBottom(plot.bottom() - (bottom + 10));
    if (left != 0)
        plot.setLeft(plot.left() + left + 10);
    if (top != 0)
        plot.setTop(plot.top() + top + 10);
    return right != 0 || bottom != 0 || left != 0 || top != 0;
}

QDataStream &operator<<(QDataStream &s, const UvoTableOfValuesList &list)
{
    writeOverlayListRecord<UvoTableOfValues>(s, Tag, list.items);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoTableOfValuesList &list)
{
    readOverlayListRecord<UvoTableOfValues>(s, Tag, ItemTag, list.items, UvoRecordKind::Table);
    return s;
}

bool UvoTableOfValuesList::readLegacy(QDataStream &s)
{
    return readRawOverlayList<UvoTableOfValues>(s, Tag, 32, items,
                                                [&s](UvoTableOfValues &t) { t.readLegacy(s); });
}
