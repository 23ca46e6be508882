#pragma once
// The vertical asymptotes of an explicit curve: the step of listing the
// points of a curve that states where it has poles (stage: list the
// points). It looks between the samples where the values run off, at the
// places where the written code can break, at steep gaps and at the ends
// of stretches without value, and lists each pole found with the samples
// beside it, or records it as unlisted in the function's breaks
// (breakrecord.h) where the list is full, so that the curve is broken
// there all the same. A pole the sampling placed in a view dense with poles
// is taken from the breaks, and a pair it searched in vain is not searched
// again.
#include <QtGlobal>

class UvoFunction5;

namespace asymptotesearch {

// Lists the vertical asymptotes of the current section's explicit curve
// from its samples; the candidates this curve listed start at firstHere.
void listVerticalAsymptotes(UvoFunction5 &fn, qsizetype firstHere);

} // namespace asymptotesearch
