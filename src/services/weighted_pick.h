#pragma once
// Choosing one record of a list by its "weight" (default 1) with a single uniform draw;
// guests, weather, tides, applicants and traits all pick this way.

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

// The walk every pick above ends in, for `count` records whose weights `weight(i)` add up to
// `total` when added in their order. A rule picking for every guest adds its weights once
// where it reads them and calls this inline, drawing from a source or from a burst of one.
template <class Weight, class Draws>
int weighted_index_summed(size_t count, double total, Weight&& weight, Draws& rng) {
    if (count == 0) return -1;
    if (total <= 0.0) return 0;
    double r = rng.uniform() * total;
    for (size_t i = 0; i < count; ++i) {
        r -= weight(i);
        if (r <= 0.0) return static_cast<int>(i);
    }
    return static_cast<int>(count) - 1;  // rounding left a sliver over
}

}  // namespace isle
