/*
 * Looks up an item's stage list in the dataset, finds the stage reached after a given time, and
 * draws and compares the stage a guest asks for, with stages identified by their index in the
 * list.
 */
#include "cooking/doneness.h"

#include <algorithm>

#include "services/game_data.h"
#include "services/random_source.h"

namespace isle {

const Json& Doneness::config() { return dataset_object("doneness"); }

Json Doneness::stages_for(const std::string& item_id) {
    return list_of(as_object(member(config(), item_id)), "stages");
}

std::vector<int> Doneness::orderable_indices(const std::string& item_id) {
    const int count =
        static_cast<int>(list_of(as_object(member(config(), item_id)), "stages").size());
    std::vector<int> indices;
    // Five stages give 1, 2 and 3; the signed count lets an empty list end the loop at once
    // instead of wrapping around.
    for (int i = 1; i <= count - 2; ++i) indices.push_back(i);
    return indices;
}

int Doneness::stage_index(const Json& stages, double elapsed) {
    if (!stages.is_array()) return 0;
    int index = 0;
    // With times 0, 4 and 8, an elapsed time of 5 stops at the third entry and yields 1.
    for (size_t i = 0; i < stages.size(); ++i) {
        // A stage is ahead until its time has come; the list is in ascending time.
        if (!(elapsed >= real_of(as_object(stages[i]), "at", 0.0))) break;
        index = static_cast<int>(i);
    }
    return index;
}

std::string Doneness::stage_key(const Json& stages, double elapsed) {
    // An empty list must leave here, since stage_index gives 0 for it and entry 0 does not exist.
    if (!stages.is_array() || stages.empty()) return "";
    return str_of(as_object(stages[static_cast<size_t>(stage_index(stages, elapsed))]), "key", "");
}

int Doneness::pick_target(const std::string& item_id, RandomSource& rng) {
    const std::vector<int> indices = orderable_indices(item_id);
    if (indices.empty()) return -1;
    const int64_t last = static_cast<int64_t>(indices.size()) - 1;
    const int64_t drawn = std::clamp<int64_t>(rng.int_range(0, last), 0, last);
    return indices[static_cast<size_t>(drawn)];
}

int Doneness::compare(int actual, int target) {
    if (actual < target) return -1;
    return actual == target ? 0 : 1;
}

}  // namespace isle
