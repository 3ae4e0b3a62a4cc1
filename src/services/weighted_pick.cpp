#include "services/weighted_pick.h"

namespace isle {

namespace {

double weight_of(const Json& record) { return real_of(record, "weight", 1.0); }

// The one pick both front ends share; `weight(i)` is the weight of record i of `count`.
template <class Weight>
int pick(size_t count, Weight weight, RandomSource& rng) {
    double total = 0.0;
    for (size_t i = 0; i < count; ++i) total += weight(i);
    return weighted_index_summed(count, total, weight, rng);
}

}  // namespace

int weighted_index(const Json& list, RandomSource& rng) {
    if (!list.is_array()) return -1;
    return pick(
        list.size(), [&](size_t i) { return weight_of(list[i]); }, rng);
}

int weighted_index_from(std::span<const double> weights, RandomSource& rng) {
    return pick(
        weights.size(), [&](size_t i) { return weights[i]; }, rng);
}

const Json& weighted_pick(const Json& list, RandomSource& rng) {
    int index = weighted_index(list, rng);
    return index < 0 ? empty_object() : list[static_cast<size_t>(index)];
}

}  // namespace isle
