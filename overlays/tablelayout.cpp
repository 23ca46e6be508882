/*
 * Computes where a table's texts and rules go, without painting anything. The entry point measures
 * the headings, then one of two layouts measures the cells, turns the extents and the spacing into
 * coordinates, and appends lines and texts to the result. The vertical layout puts the value sets
 * side by side as columns, the horizontal one stacks them as rows. Both place a text by its right
 * edge and top, so cells line up on the right. The first set decides how many entries are laid
 * out.
 */
#include "overlays/tablelayout.h"

#include "overlays/tabletexts.h"

#include <algorithm>

namespace {

// A column shorter than the first counts as having empty cells of size zero, so it never enlarges
// a row.
QSize measureAt(UvoTableMeasurer &m, const QVector<QString> &column, qsizetype i)
{
    return i < column.size() ? m.measure(column.at(i), false) : QSize(0, 0);
}

QString textAt(const QVector<QString> &column, qsizetype i)
{
    return i < column.size() ? column.at(i) : QString();
}

void place(UvoTableLayout &out, const QString &text, bool heading, int right, int top)
{
    out.texts.append(UvoTablePlacedText{text, heading, right, top});
}

// Measures the rows' cells: each column's extent across the rows (the
// widest cell of a vertical table, the tallest of a horizontal one) and,
// appended to the offsets, the running total of the rows' sizes along the
// table (each row as tall, or as wide, as its largest cell).
void measureRows(const UvoTableContents &t, UvoTableMeasurer &m, UvoTableLayout &out, bool vertical)
{
    const auto across = [vertical](QSize s) { return vertical ? s.width() : s.height(); };
    const auto along = [vertical](QSize s) { return vertical ? s.height() : s.width(); };
    int total = 0;
    for (qsizetype i = 0; i < t.first.size(); ++i) {
        const QSize e1 = m.measure(t.first.at(i), false);
        const QSize e2 = measureAt(m, t.second, i);
        const QSize e3 = measureAt(m, t.third, i);
        out.extent1 = std::max(out.extent1, across(e1));
        out.extent2 = std::max(out.extent2, across(e2));
        out.extent3 = std::max(out.extent3, across(e3));
        // Cells 12, 15 and 9 high add 15 to the total, so the next row clears the tallest of them.
        total += std::max({along(e1), along(e2), along(e3)});
        out.offsets.append(total);
    }
}

void layoutVertical(const UvoTableContents &t, int style, QPoint anchor, const UvoTableSpacing &sp,
                    UvoTableMeasurer &m, UvoTableLayout &out)
{
    const int n = int(t.first.size());
    // The leading 0 makes offsets.at(i) the height of the rows before row i, and offsets.at(n)
    // that of all rows. Row heights 10 and 12 give 0, 10, 22.
    out.offsets.append(0);
    out.headingExtent = std::max({out.headingBox1.height(), out.headingBox2.height(),
                                  out.headingBox3.height()});
    measureRows(t, m, out, true);
    // Without rows the layout stops here, with the headings and extents measured but no line or
    // text added.
    if (n == 0)
        return;

    const bool c3 = !t.third.isEmpty();
    const int G = sp.gutter, MT = sp.marginTop, MB = sp.marginBottom, ML = sp.marginLeft,
              MR = sp.marginRight;
    const int X0 = anchor.x(), Y0 = anchor.y();
    // The heading widens its column too, and the widened value is stored back so that the result
    // agrees with the coordinates below.
    const int W1 = out.extent1 = std::max(out.extent1, out.headingBox1.width());
    const int W2 = out.extent2 = std::max(out.extent2, out.headingBox2.width());
    const int W3 = out.extent3 = std::max(out.extent3, out.headingBox3.width());

    // The anchor is not the table's left edge: the first column, margins included, ends at X0 and
    // grows to the left, while the other columns follow to the right. Each separator has one
    // gutter on either side, hence the 2 * G between neighbouring columns.
    const int xL = X0 - MR - W1 - ML;
    const int xS1 = X0 + G;
    const int xC2 = X0 + 2 * G + ML;
    const int xS2 = X0 + 3 * G + ML + W2 + MR;
    const int xC3 = X0 + 4 * G + 2 * ML + MR + W2;
    const int xR = X0 + 2 * G + ML + W2 + MR + (c3 ? 2 * G + ML + W3 + MR : 0);
    // Rows start below the tallest heading, so no heading crosses the line.
    const int headingBand = out.headingExtent + MT + MB;
    // Margins are not part of the offsets, so they are added once per row passed. With offsets 0,
    // 10, 22 and margins totalling 4, row 1 starts 14 below the heading band.
    auto rowTop = [&](int i) { return Y0 + headingBand + out.offsets.at(i) + i * (MT + MB); };
    const int H = headingBand + out.offsets.at(n) + n * (MT + MB);

    out.painted = true;
    out.bounds = QRect(xL, Y0, xR - xL, H);
    if (style == 3) {
        out.border = true;
        out.lines << QLine(xL, Y0, xR, Y0) << QLine(xL, Y0, xL, Y0 + H)
                  << QLine(xL, Y0 + H, xR, Y0 + H) << QLine(xR, Y0, xR, Y0 + H);
    }
    // Starts at 1 because the top of row 0 is the heading line, which is drawn for every style
    // further down.
    if (style >= 2)
        for (int i = 1; i < n; ++i)
            out.lines << QLine(xL, rowTop(i), xR, rowTop(i));
    if (style >= 1) {
        out.lines << QLine(xS1, Y0, xS1, Y0 + H);
        if (c3)
            out.lines << QLine(xS2, Y0, xS2, Y0 + H);
    }
    out.lines << QLine(xL, Y0 + headingBand, xR, Y0 + headingBand);

    // Headings are centred, but the placement takes a right edge: the column's middle plus half
    // the heading's width. A heading 20 wide in a column of 40 ends 10 short of the column's right
    // text edge.
    place(out, t.heading1, true, int(X0 - MR - W1 / 2.0 + out.headingBox1.width() / 2.0), Y0 + MT);
    place(out, t.heading2, true, int(xC2 + W2 / 2.0 + out.headingBox2.width() / 2.0), Y0 + MT);
    if (c3)
        place(out, t.heading3, true, int(xC3 + W3 / 2.0 + out.headingBox3.width() / 2.0), Y0 + MT);
    for (int i = 0; i < n; ++i) {
        const int top = rowTop(i) + MT;
        place(out, t.first.at(i), false, X0 - MR, top);
        place(out, textAt(t.second, i), false, xC2 + W2, top);
        if (c3)
            place(out, textAt(t.third, i), false, xC3 + W3, top);
    }
}

void layoutHorizontal(const UvoTableContents &t, int style, QPoint anchor,
                      const UvoTableSpacing &sp, UvoTableMeasurer &m, UvoTableLayout &out)
{
    const int n = int(t.first.size());
    out.headingExtent = std::max({out.headingBox1.width(), out.headingBox2.width(),
                                  out.headingBox3.width()});
    // No leading 0 is appended here, unlike in the vertical layout, so offsets.at(i) already
    // includes entry i and leads to its right edge.
    measureRows(t, m, out, false);
    // Must come before the width is computed, since offsets.at(n - 1) needs at least one entry.
    if (n == 0)
        return;

    const bool c3 = !t.third.isEmpty();
    const int G = sp.gutter, MT = sp.marginTop, MB = sp.marginBottom, ML = sp.marginLeft,
              MR = sp.marginRight;
    const int X0 = anchor.x(), Y0 = anchor.y();
    const int H1 = out.extent1 = std::max(out.extent1, out.headingBox1.height());
    const int H2 = out.extent2 = std::max(out.extent2, out.headingBox2.height());
    const int H3 = out.extent3 = std::max(out.extent3, out.headingBox3.height());
    const int Hw = out.headingExtent;

    const int yR2 = Y0 + H1 + MT + MB;
    const int yR3 = Y0 + H1 + H2 + 2 * (MT + MB);
    const int yB = c3 ? yR3 + H3 + MT + MB : yR3;
    const int xH = X0 + ML + Hw + MR + G;
    // Right text edge of entry i. With Hw 30, margins 2, gutter 1 and widths 10 and 20, the edges
    // lie 48 and 74 right of X0.
    auto xE = [&](int i) {
        return X0 + Hw + MR + 2 * ML + 2 * G + out.offsets.at(i) + i * (MR + 2 * G + ML);
    };
    auto xV = [&](int i) { return xE(i) + MR + G; };
    // Equals xV(n - 1) - X0, so the right border falls where the separator after the last entry
    // would be; in the example above both give 77.
    const int Wt = Hw + ML + MR + G + out.offsets.at(n - 1) + n * (MR + 2 * G + ML);
    const int Ht = yB - Y0;

    out.painted = true;
    out.bounds = QRect(X0, Y0, Wt, Ht);
    if (style == 7) {
        out.border = true;
        out.lines << QLine(X0, Y0, X0, Y0 + Ht) << QLine(X0 + Wt, Y0, X0 + Wt, Y0 + Ht)
                  << QLine(X0, Y0 + Ht, X0 + Wt, Y0 + Ht) << QLine(X0, Y0, X0 + Wt, Y0);
    }
    // Stops before the last entry, whose separator position belongs to the border that only style
    // 7 draws.
    if (style >= 6)
        for (int i = 0; i + 1 < n; ++i)
            out.lines << QLine(xV(i), Y0, xV(i), yB);
    if (style >= 5) {
        out.lines << QLine(X0, yR2, X0 + Wt, yR2);
        if (c3)
            out.lines << QLine(X0, yR3, X0 + Wt, yR3);
    }
    out.lines << QLine(xH, Y0, xH, yB);

    const int headingRight = X0 + ML + Hw;
    place(out, t.heading1, true, headingRight, Y0 + MT);
    place(out, t.heading2, true, headingRight, yR2 + MT);
    if (c3)
        place(out, t.heading3, true, headingRight, yR3 + MT);
    for (int i = 0; i < n; ++i) {
        place(out, t.first.at(i), false, xE(i), Y0 + MT);
        place(out, textAt(t.second, i), false, xE(i), yR2 + MT);
        if (c3)
            place(out, textAt(t.third, i), false, xE(i), yR3 + MT);
    }
}

} // namespace

// The result is reset first, so nothing from an earlier layout survives, and the headings are
// measured before the branch because both layouts read their boxes. A style that is neither
// vertical nor horizontal yields just those boxes.
void layoutTable(const UvoTableContents &contents, int style, QPoint anchor,
                 const UvoTableSpacing &spacing, UvoTableMeasurer &measurer, UvoTableLayout &out)
{
    out = UvoTableLayout();
    out.headingBox1 = measurer.measure(contents.heading1, true);
    out.headingBox2 = measurer.measure(contents.heading2, true);
    out.headingBox3 = measurer.measure(contents.heading3, true);
    if (isVerticalTableStyle(style))
        layoutVertical(contents, style, anchor, spacing, measurer, out);
    else if (isHorizontalTableStyle(style))
        layoutHorizontal(contents, style, anchor, spacing, measurer, out);
}
