/*
 * Answers the properties of a venue format by its id, with a default where the entry or the key is
 * missing. The value getters go through entry(), so an unknown id needs no check of its own there.
 * choose is the one method that writes, storing the id in the game state after its checks.
 */
#include "world/formats.h"

#include <algorithm>

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

namespace {
// A format's entry; a missing one or one that is not an object reads as empty.
const Json& entry(const std::string& id) { return as_object(member(Formats::config(), id)); }
}  // namespace

const Json& Formats::config() { return dataset_object("formats"); }

std::vector<std::string> Formats::all_ids() {
    std::vector<std::string> ids;
    for (const auto& [id, value] : config().items()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Formats::has(const std::string& id) { return member(config(), id) != nullptr; }

// Falls back to the id itself, so a nameless format still has something to show.
std::string Formats::name_key(const std::string& id) { return str_of(entry(id), "name_key", id); }

std::string Formats::desc_key(const std::string& id) { return str_of(entry(id), "desc_key", ""); }

int Formats::seats(const std::string& id) { return int_in(entry(id), "seats", 4, 0, 1000); }

double Formats::rent_mult(const std::string& id) {
    return real_in(entry(id), "rent_mult", 1.0, 0.0, 100.0);
}

double Formats::demand_mult(const std::string& id) {
    return real_in(entry(id), "demand_mult", 1.0, 0.0, 10.0);
}

double Formats::unlock_stars(const std::string& id) {
    return real_of(entry(id), "unlock_stars", 0.0);
}

bool Formats::is_unlocked(const std::string& id, double peak_stars) {
    return peak_stars >= unlock_stars(id);
}

bool Formats::choose(GameState& state, const std::string& id) {
    // has() is needed beside the star test: an unknown id reads as needing 0.0 stars and would
    // pass as unlocked.
    if (!has(id) || !is_unlocked(id, state.peak_stars)) return false;
    state.format_id = id;
    return true;
}

}  // namespace isle
