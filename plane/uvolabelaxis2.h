#pragma once
// An axis that shows category labels instead of numbers: label i owns the
// slot from i to i + 1 and is written at the slot's centre.
#include <QStringList>

#include "plane/uvoaxis5.h"

class UvoLabelAxis2 : public UvoAxis5
{
public:
    UvoLabelAxis2();
    ~UvoLabelAxis2() override;

    int layoutScale(UvoPoint start, UvoPoint end, QPainter *painter, const UvoAxisOptions &record,
                    UvoLayoutBoxes *boxes) override;
    int measureVertical(QPainter *painter, const UvoAxisOptions &record, int length) override;
    int measureHorizontal(QPainter *painter, const UvoAxisOptions &record, int length) override;
    void drawGridLines(QPainter *painter, const QPen &minorPen, const QPen &majorPen, UvoPoint a,
                       UvoPoint b) override;
    void drawScale(QPainter *painter, bool noNumbers, bool lineOnly) override;

    // Largest width and largest height of the labels in the scale font.
    QSize maxLabelSize(QPainter *painter) const;

    QStringList labelTexts;
    // 0 upright side by side, 1 turned by -60 degrees, 2 turned by 270
    // degrees (horizontal axes only).
    int labelMode = 0;
};
