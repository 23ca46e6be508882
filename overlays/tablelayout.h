#pragma once
// Where a table of values puts its cells, lines and texts: the layout of
// the eight styles computed from measured text sizes, kept apart from
// painting so that the geometry can be checked with any measurer.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

struct UvoTableContents;

// Sizes of typeset texts, in device pixels.
class UvoTableMeasurer
{
public:
    virtual ~UvoTableMeasurer() = default;
    virtual QSize measure(const QString &text, bool heading) = 0;
};

// Gutter and margins of a table (device pixels, not scaled).
struct UvoTableSpacing
{
    int gutter = 0;
    int marginTop = 3;
    int marginBottom = 3;
    int marginLeft = 5;
    int marginRight = 5;
};

// One text with its right edge and its top.
struct UvoTablePlacedText
{
    QString text;
    bool heading = false;
    int right = 0;
    int top = 0;

    bool operator==(const UvoTablePlacedText &other) const = default;
};

struct UvoTableLayout
{
    // Working sizes (see the table's fields of the same names).
    int extent1 = 0, extent2 = 0, extent3 = 0;
    int headingExtent = 0;
    QSize headingBox1, headingBox2, headingBox3;
    QVector<int> offsets;

    // What painting draws; nothing when `painted` is false (no rows or a
    // style outside 0..7).
    bool painted = false;
    QRect bounds;            // the table's bounding rectangle
    bool border = false;     // Grid styles outline the rectangle
    QVector<QLine> lines;    // in drawing order
    QVector<UvoTablePlacedText> texts;
};

inline bool isVerticalTableStyle(int style)
{
    return style >= 0 && style <= 3;
}
inline bool isHorizontalTableStyle(int style)
{
    return style >= 4 && style <= 7;
}

// Lays the table out with its anchor at `anchor` (already scaled): in the
// vertical styles the anchor is the right edge of the first column with its
// margin and the table's top, in the horizontal ones the top-left corner.
// Rows of a vertical table start below the tallest heading.
void layoutTable(const UvoTableContents &contents, int style, QPoint anchor,
                 const UvoTableSpacing &spacing, UvoTableMeasurer &measurer, UvoTableLayout &out);
