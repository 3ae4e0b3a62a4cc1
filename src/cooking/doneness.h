#pragma once
// The ladder of doneness stages an item climbs on the heat (raw, rare, ..., burnt), and which
// of them a guest may order.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class RandomSource;

class Doneness {
public:
    // The "doneness" dataset when it is an object, an empty object otherwise.
    static const Json& config();

    // The item's "stages" list, in ascending "at"; empty without an entry or stages.
    static Json stages_for(const std::string& item_id);
    // The middle stages, 1 up to the count − 2; empty for two stages or fewer.
    static std::vector<int> orderable_indices(const std::string& item_id);
    // The last stage whose "at" (seconds) has been reached, walking in list order; 0 for none.
    static int stage_index(const Json& stages, double elapsed);
    // The "key" of the current stage; "" without stages.
    static std::string stage_key(const Json& stages, double elapsed);
    // A guest's wish: one orderable index drawn uniformly with one int_range; −1 when the item
    // has none (and then nothing is drawn).
    static int pick_target(const std::string& item_id, RandomSource& rng);
    // −1 under the target, 0 on it, 1 past it.
    static int compare(int actual, int target);
};

}  // namespace isle
