/*
 * Converts font weights both ways through one table: by the nearest QFont weight in one direction,
 * by the last lower bound reached in the other.
 */
#include "foundation/fontweight.h"

#include <climits>
#include <cstdlib>

namespace {

struct WeightRow
{
    QFont::Weight weight;
    int legacy; // number written in the older scale
    int lowest; // lowest older-scale number that reads as this weight
};

// Rows must ascend in `lowest`, because fontWeightFromLegacy keeps its last match; INT_MIN lets
// every number match the first row.
const WeightRow kWeights[] = {
    {QFont::Thin, 0, INT_MIN},     {QFont::ExtraLight, 12, 6}, {QFont::Light, 25, 19},
    {QFont::Normal, 50, 38},       {QFont::Medium, 57, 54},    {QFont::DemiBold, 63, 60},
    {QFont::Bold, 75, 69},         {QFont::ExtraBold, 81, 78}, {QFont::Black, 99, 85},
};

} // namespace

int fontWeightToLegacy(int weight)
{
    const WeightRow *best = &kWeights[0];
    for (const WeightRow &row : kWeights) {
        // A tie stays with the lighter row: 450 gives 50, not 57.
        if (std::abs(row.weight - weight) < std::abs(best->weight - weight))
            best = &row;
    }
    return best->legacy;
}

QFont::Weight fontWeightFromLegacy(int legacyWeight)
{
    QFont::Weight result = QFont::Thin;
    for (const WeightRow &row : kWeights) {
        if (legacyWeight >= row.lowest)
            result = row.weight;
    }
    return result;
}
