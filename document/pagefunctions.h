#pragma once
// The functions of one graph page as the page's searches see them: the
// list and the plane they are sampled on; the automatic boundary
// half-planes carry their flag. Crossings, shading regions and the point queries of
// the page all work on this view, so they can be tried without a widget.
#include <QStringList>
#include <QVector>

class UvoFunction5;
class UvoFunctionComponents;
class UvoPlaneMapping;

struct UvoPageFunctions
{
    QVector<UvoFunction5> *functions = nullptr;
    const UvoPlaneMapping *plane = nullptr;

    int count() const;
    UvoFunction5 &at(int index) const;
    // The function carries the automatic-boundary flag.
    bool isBoundary(int index) const;
    bool isEquation(int index) const;
    bool isInequality(int index) const;
};

// Curves of one value per x (or per y), and polar curves: the kinds whose
// crossings the page searches for. valid set, notPlottable clear, complex
// clear, explicit or polar form, no point form, no x(t) or y(t).
bool isExplicitCurve(const UvoFunctionComponents &c);
// The number of sections a function branches into: its sign branches, or 1.
int branchSectionCount(const UvoFunction5 &f);

// The texts of the four automatic boundary half-planes just inside the plot:
// "x>" the x minimum plus 0.0002, "x<" the x maximum minus 0.00014, "y>" the
// y minimum plus 0.00012, "y<" the y maximum minus 0.00017. The margins
// differ so that no two boundaries meet a curve at one point.
QStringList boundaryTexts(const UvoPlaneMapping &plane);

// Which line of a rewritten function text each line of the old text became:
// result[i] is the index in `after` of old line i, or -1 when the line was
// removed. A line whose text is unchanged keeps its identity wherever it
// moved; of identical lines, those that kept their order among the others
// pair first (the common head and tail, then the longest common run), the
// others in their order. Each line left over (edited, removed or new)
// continues the line it was typed from: cameFrom[j], when known, is the old
// line that line j of `after` was typed from (-1 for none). Otherwise it
// takes the place of the edited or removed line of its gap between the
// unchanged lines that kept their order, in order.
QVector<int> followLines(const QStringList &before, const QStringList &after,
                         const QVector<int> &cameFrom = {});
