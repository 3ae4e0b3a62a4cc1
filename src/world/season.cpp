/*
 * Answers season questions from the dataset, either by looking a record up on each call or from a
 * Rules copy taken once. Both paths read the demand through demand_of, so its default of 1.0 and
 * its range of 0 to 10 hold for both.
 */
#include "world/season.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

namespace {
const Json& find(const std::string& season_id) { return find_by_id(Season::all(), season_id); }
}  // namespace

const Json& Season::config() { return dataset_object("seasons"); }

const Json& Season::all() { return list_of(config(), "seasons"); }

namespace {
double demand_of(const Json& record) { return real_in(record, "demand", 1.0, 0.0, 10.0); }
}  // namespace

double Season::demand(const std::string& season_id) { return demand_of(find(season_id)); }

Season::Rules Season::rules() {
    Rules r;
    for (const Json& record : all())
        r.seasons.push_back({str_of(record, "id", ""), demand_of(record)});
    return r;
}

double Season::demand(const std::string& season_id, const Rules& rules) {
    for (const Rules::Entry& season : rules.seasons)
        if (season.id == season_id) return season.demand;
    // An empty record gives an unknown id demand_of's own default, so the two lookups cannot drift
    // apart.
    return demand_of(empty_object());
}

std::string Season::name_key(const std::string& season_id) {
    return str_of(find(season_id), "key", season_id);
}

int Season::base_guests() { return int_in(config(), "base_guests", 14, 0, 100000); }

int Season::expected_guests(const std::string& season_id, double popularity) {
    double min_share = real_in(config(), "min_market_share", 0.4, 0.0, 1.0);
    double p = std::clamp(popularity, 0.0, 1.0);
    // Rises in a line from min_share at popularity 0 to 1 at popularity 1. With 0.4, popularity
    // 0.5 gives 0.7, and 14 base guests at demand 1.0 make 9.8, rounded to 10.
    double share = min_share + (1.0 - min_share) * p;
    return static_cast<int>(round_half_away(base_guests() * demand(season_id) * share));
}

}  // namespace isle
