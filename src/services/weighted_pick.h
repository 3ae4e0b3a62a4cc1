#pragma once
// Choosing one record of a list by its "weight" (default 1) with a single uniform draw;
// guests, weather, tides, applicants and traits all pick this way.

#include <bit>
#include <span>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

// Index of the picked record, -1 for an empty list (or a value that is no list).
// Draws nothing when the list is empty or the weights sum to 0 or less (then the first wins).
// A draw of exactly 0 picks the first record.
int weighted_index(const Json& list, RandomSource& rng);

// The same pick over weights read beforehand (each record's "weight", default 1), for a rule
// that reads its list once and picks from it many times.
int weighted_index_from(std::span<const double> weights, RandomSource& rng);

// The picked record itself, or an empty object for an empty list.
const Json& weighted_pick(const Json& list, RandomSource& rng);

// Where the draw lands is random, so a walk that stops there mispredicts its exit every other
// pick: a list this short is walked to its end instead. A longer one stops there, as the rest
// of its walk would cost more than the mispredict.
inline constexpr size_t WALKED_WHOLE = 8;

// The walk every pick above ends in, for `count` records whose weights `weight(i)` add up to
// `total` when added in their order. A rule picking for every guest adds its weights once
// where it reads them and calls this inline, drawing from a source or from a burst of one.
// The pick is the first record the remainder reaches 0 at: weights may be negative, so a later
// one may reach it again.
template <class Weight, class Draws>
int weighted_index_summed(size_t count, double total, Weight&& weight, Draws& rng) {
    if (count == 0) return -1;
    if (total <= 0.0) return 0;
    double r = rng.uniform() * total;
    const size_t last = count - 1;  // also where rounding that left a sliver over ends
    if (count <= WALKED_WHOLE) {
        // Bit i: the remainder reached 0 at record i; the last record is the pick when none
        // before it did.
        unsigned reached = 1u << last;
        for (size_t i = 0; i < last; ++i) {
            r -= weight(i);
            reached |= static_cast<unsigned>(r <= 0.0) << i;
        }
        return std::countr_zero(reached);
    }
    for (size_t i = 0; i < last; ++i) {
        r -= weight(i);
        if (r <= 0.0) return static_cast<int>(i);
    }
    return static_cast<int>(last);
}

}  // namespace isle
