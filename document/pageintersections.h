#pragma once
// The crossings of every pair of a page's explicit curves. Each crossing is
// kept three times: in the page's list (a point of interest of kind 8 for
// the pointer and the live annotations) and as a vertex copy in the second
// list (markedPoints) of each of its two functions, where the shading walks
// find the corners of their regions. The functions' own points of interest
// are never touched.
#include <QVector>

#include <memory>
#include <vector>

#include "function/uvopointofinterest.h"

struct UvoPageFunctions;

class UvoIntersectionSearch
{
public:
    // Most crossings a page keeps.
    static constexpr int maximumCrossings = 200;

    UvoIntersectionSearch(const UvoPageFunctions &page, QVector<UvoPointOfInterest> *crossings);
    ~UvoIntersectionSearch();

    // Empties the page list and every function's vertex list, then
    // intersects every pair i < j of compiled explicit curves in every
    // combination of their sections.
    void findIntersections();
    // The crossings of the current sections of functions a and b. Only
    // sample segments whose boxes meet are compared, and each pair of
    // segments that meet is refined to a point that lies on both curves;
    // a point the refinement cannot bring onto both curves is not kept.
    void intersectPair(int a, int b);

    // Boxes around runs of sample segments of one section, and around
    // pairs of those, up to one box for the whole section.
    struct SectionBoxes;

private:
    const SectionBoxes &boxesOf(int function);

    const UvoPageFunctions &page;
    QVector<UvoPointOfInterest> *crossings;
    // Per function, per section: the boxes, built when first asked for
    // during one search.
    std::vector<std::vector<std::unique_ptr<SectionBoxes>>> boxes;
};
