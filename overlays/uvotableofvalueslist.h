#pragma once
// The page's tables of values: copying, flipping and copying to the
// clipboard by index, the plot margins docked tables take, and the records.
#include "document/base/uvographoverlaylist.h"
#include "overlays/uvotableofvalues.h"

class UvoTableOfValuesList : public UvoGraphOverlayList
{
public:
    UvoTableOfValuesList() = default;
    ~UvoTableOfValuesList() override;

    UvoTableOfValues *table(int index) const;
    void copyFrom(const UvoTableOfValuesList &other);
    // Nothing for an index outside the live tables.
    void flipOrientation(int index);
    void copyToClipboard(int index) const;
    // Shrinks the plot rectangle by the tables drawn within 20 pixels of its
    // edges (vertical ones at the left and right, horizontal ones at the top
    // and bottom): the widest (tallest) such table plus 10 pixels. Tables
    // not drawn yet, not shown, or whose function is not among the page's
    // functionCount functions are left out. True when any edge moved.
    bool dockedMargins(QRect &plot, int functionCount) const;

    bool readLegacy(QDataStream &s);
};

// Record "UvoTableOfValuesList" version 2.
QDataStream &operator<<(QDataStream &s, const UvoTableOfValuesList &list);
QDataStream &operator>>(QDataStream &s, UvoTableOfValuesList &list);
