#pragma once
// The record of the breaks of a curve, made while it is sampled and read
// by the stages after (the outline in function/README.md: sample; close in
// on breaks; list the points; break the curve at listed poles; finish).
//
// A break is kept by its place along the curve, not by the index of a
// sample: the passes put samples in among the others as they close in, so
// an index handed on would name another sample by the time it is read. The
// record says what the break is (a pole, a jump, ...), where its two ends
// lie, what each side runs toward where the pass knows it, which pass
// found it, and of which section. Who makes and who reads it:
//   - the search for the ends of the domain (domainends.cpp, stage "close
//     in on breaks") records each place where the values stop between
//     two samples;
//   - the jump search (jumpsearch.cpp, stage "close in on breaks") records
//     each jump it marks, each pole it finds between samples (those placed
//     in a view dense with poles marked handed on), and each pair it
//     searched for a pole in vain;
//   - the listing (asymptotesearch.cpp) takes a handed-on pole as a pair's
//     pole, passes over the pairs searched in vain, and records the poles it
//     fixes but finds no room for in the list (unlisted);
//   - the point sieve (pointsieve.cpp) and the breaking of the curve at
//     listed poles (polebreaking.cpp, edgereach.cpp) read the handed-on and
//     the unlisted poles.
// What is drawn across stays on the samples (UvoCurveSample::broken, and
// jump for the sample that ends a jump): the drawing and the passes over
// neighbouring samples ask it of the sample at hand.
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// What a break is. The holes and steps of the written code are sorted
// apart by breakkinds.cpp, and the sides that pass the largest double told
// by overflowsides.h, each for its own stage: the record holds none.
enum class UvoBreakKind : quint8 {
    Pole,      // the value runs off without bound toward the place
    Jump,      // the curve steps from one value to another between two ends
    DomainEnd, // the values stop: none on one side (an end of the domain,
               // or a side of a lone sample without value)
    NoPole,    // a pole was looked for between two samples, and none found
};

// The pass that found a break.
enum class UvoBreakPass : quint8 {
    PairSearch,    // the jump search over a pair of samples inside the view
    BeyondView,    // the jump search over a pair with a side beyond the view
    WrittenPlaces, // the steps at places where the code can break
    LastPair,      // the view's last pair of samples
    DomainEnds,    // the search for the ends of the domain
    PoleScan,      // the listing's search for vertical asymptotes
};

// One break of the curve.
struct UvoBreak
{
    static constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

    // Places are the section's parameter: x for y = f(x), y for x = f(y).
    // Where the curve breaks: a pole's place; the end after it for a
    // stretch (a jump, a domain end, a pair searched in vain), where the
    // sample after the break stands.
    double place = unknown;
    // The two ends: a jump's as halving found them, a domain end's last
    // place with a value and first without (in order of place), the pair
    // of samples of a search; both the place for a pole.
    double a = unknown, c = unknown;
    // What each side runs toward: a jump's end values, +inf or -inf for a
    // side that runs off, NaN where the pass does not know.
    double left = unknown, right = unknown;
    // The compiled section whose samples the pass searched; -1 for the
    // samples of the written divisor, which the sampling searches as it
    // does a section's before it samples the sections (breakkinds.cpp). It
    // hands on no pole: where the divisor runs off, the curve does not.
    int section = -1;
    UvoBreakKind kind = UvoBreakKind::Pole;
    UvoBreakPass pass = UvoBreakPass::PairSearch;
    // A pole placed in a view dense with poles: the listing takes it as the
    // pole of the pair that holds it rather than placing it again.
    bool handedOn = false;
    // A pole the listing fixed but found no room for in the list: the curve
    // is broken there all the same.
    bool unlisted = false;

    static UvoBreak pole(double x, UvoBreakPass pass, int section)
    {
        UvoBreak b;
        b.place = b.a = b.c = x;
        b.pass = pass;
        b.section = section;
        return b;
    }
    static UvoBreak jump(double a, double ya, double c, double yc, UvoBreakPass pass, int section)
    {
        UvoBreak b;
        b.kind = UvoBreakKind::Jump;
        b.place = b.c = c;
        b.a = a;
        b.left = ya;
        b.right = yc;
        b.pass = pass;
        b.section = section;
        return b;
    }
    static UvoBreak noPole(double a, double c, UvoBreakPass pass, int section)
    {
        UvoBreak b;
        b.kind = UvoBreakKind::NoPole;
        b.place = b.c = c;
        b.a = a;
        b.pass = pass;
        b.section = section;
        return b;
    }
};

// The breaks of a curve's sections in order of place (a record added out
// of order is put in place before the next lookup), with the lookups the
// stages ask. Cleared with the samples, when the curve is sampled again.
class UvoBreaks
{
public:
    void clear()
    {
        records.clear();
        unlistedRecords.clear();
        inOrder = true;
        handedOnCount = unlistedCount = jumpCount = 0;
        handed.clear();
        handedFresh = true;
    }
    // A pole the listing could not list is kept apart until every record is
    // asked for: the listing records them pair by pair while it looks up
    // the pairs searched in vain, and putting each among the others would
    // sort them all again at the next lookup.
    void add(const UvoBreak &b)
    {
        if (b.unlisted) {
            unlistedRecords.push_back(b);
            ++unlistedCount;
            return;
        }
        if (!records.empty() && b.place < records.back().place)
            inOrder = false;
        records.push_back(b);
        jumpCount += b.kind == UvoBreakKind::Jump;
        handedOnCount += b.handedOn;
        handedFresh = handedFresh && !b.handedOn;
    }
    // Every record, in order of place (the listing counts the poles of a
    // view dense with them).
    const std::vector<UvoBreak> &all() const
    {
        if (!unlistedRecords.empty()) {
            records.insert(records.end(), unlistedRecords.cbegin(), unlistedRecords.cend());
            unlistedRecords.clear();
            inOrder = false;
        }
        order();
        return records;
    }
    // The nearest record of the kind within reach of x (either side): the
    // jump beside a turn the search found.
    const UvoBreak *near(double x, double reach, UvoBreakKind kind) const
    {
        // Most curves have no jump at all, and every turn asks.
        if (kind == UvoBreakKind::Jump && jumpCount == 0)
            return nullptr;
        all();
        const UvoBreak *best = nullptr;
        for (auto it = from(x - reach); it != records.cend() && it->place <= x + reach; ++it)
            if (it->kind == kind && (!best || std::abs(it->place - x) < std::abs(best->place - x)))
                best = &*it;
        return best;
    }

    // Moves the ends of the jump of the section that ends at c (where the
    // sample after it stands) to (a, ya) and (c2, yc): a pass moved the
    // samples there onto the step.
    void moveJump(double c, int section, double a, double ya, double c2, double yc)
    {
        for (auto it = from(c); it != records.cend() && it->place == c; ++it) {
            if (it->kind == UvoBreakKind::Jump && it->section == section) {
                UvoBreak &b = records[size_t(it - records.cbegin())];
                b.a = a;
                b.left = ya;
                b.place = b.c = c2;
                b.right = yc;
                inOrder = false;
                return;
            }
        }
    }

    // Whether a pole was looked for in vain between the sample at c of the
    // section and the one before it.
    bool searchedInVain(double c, int section) const
    {
        for (auto it = from(c); it != records.cend() && it->place == c; ++it)
            if (it->kind == UvoBreakKind::NoPole && it->section == section)
                return true;
        return false;
    }

    // Poles handed on from a view dense with poles: the listing asks of
    // them pair by pair, so their places are kept in order apart.
    bool anyHandedOn() const { return handedOnCount > 0; }
    // The places of the handed-on poles, in order (one for each record).
    const std::vector<double> &handedOnPoles() const
    {
        if (!handedFresh) {
            handed = placesWhere<std::vector<double>>(handedOnCount, [](const UvoBreak &b) { return b.handedOn; });
            handedFresh = true;
        }
        return handed;
    }
    // The place of the first handed-on pole in [a, c]; NaN where none is.
    double handedOnIn(double a, double c) const
    {
        const std::vector<double> &places = handedOnPoles();
        const auto at = std::lower_bound(places.cbegin(), places.cend(), a);
        return at != places.cend() && *at <= c ? *at : UvoBreak::unknown;
    }

    // Hands on, one record for each place, poles of the section recorded
    // before the view was found dense with poles.
    template<typename Places>
    void handOn(const Places &places, int section)
    {
        for (const double x : places) {
            for (auto it = from(x); it != records.cend() && it->place == x; ++it) {
                if (it->kind == UvoBreakKind::Pole && it->section == section && !it->handedOn) {
                    records[size_t(it - records.cbegin())].handedOn = true;
                    ++handedOnCount;
                    handedFresh = false;
                    break;
                }
            }
        }
    }

    // The places of the poles the listing fixed but left out of the list,
    // in order.
    template<typename Container>
    Container unlistedPoles() const
    {
        Container places;
        if (unlistedCount == 0)
            return places;
        places.reserve(unlistedCount);
        for (const UvoBreak &b : unlistedRecords)
            places.push_back(b.place);
        for (const UvoBreak &b : records)
            if (b.unlisted)
                places.push_back(b.place);
        std::sort(places.begin(), places.end());
        return places;
    }

private:
    void order() const
    {
        if (inOrder)
            return;
        std::stable_sort(records.begin(), records.end(),
                         [](const UvoBreak &l, const UvoBreak &r) { return l.place < r.place; });
        inOrder = true;
    }
    std::vector<UvoBreak>::const_iterator from(double x) const
    {
        order();
        return std::lower_bound(records.cbegin(), records.cend(), x,
                                [](const UvoBreak &b, double p) { return b.place < p; });
    }
    template<typename Container, typename Is>
    Container placesWhere(int count, Is is) const
    {
        Container places;
        if (count == 0)
            return places;
        places.reserve(count);
        order();
        for (const UvoBreak &b : records)
            if (is(b))
                places.push_back(b.place);
        return places;
    }

    // Sorted lazily: a lookup from a const stage puts them in order.
    mutable std::vector<UvoBreak> records;
    // The unlisted poles not yet put among the others, in the order made.
    mutable std::vector<UvoBreak> unlistedRecords;
    mutable bool inOrder = true;
    int handedOnCount = 0, unlistedCount = 0, jumpCount = 0;
    // The handed-on poles' places in order, made again after a change.
    mutable std::vector<double> handed;
    mutable bool handedFresh = true;
};
