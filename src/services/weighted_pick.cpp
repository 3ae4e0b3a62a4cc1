#include "services/weighted_pick.h"

namespace isle {

namespace {
double weight_of(const Json& record) {
    return real_of(record, "weight", 1.0);
}
}  // namespace

int weighted_index(const Json& list, RandomSource& rng) {
    if (!list.is_array() || list.empty()) return -1;
    double total = 0.0;
    for (const Json& record : list) total += weight_of(record);
    if (total <= 0.0) return 0;

    double r = rng.uniform() * total;
    int index = 0;
    for (const Json& record : list) {
        r -= weight_of(record);
        if (r <= 0.0) return index;
        ++index;
    }
    return static_cast<int>(list.size()) - 1;  // rounding left a sliver over
}

const Json& weighted_pick(const Json& list, RandomSource& rng) {
    int index = weighted_index(list, rng);
    return index < 0 ? empty_object() : list[static_cast<size_t>(index)];
}

}  // namespace isle
