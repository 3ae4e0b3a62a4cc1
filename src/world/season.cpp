#include "world/season.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

namespace {
const Json& find(const std::string& season_id) { return find_by_id(Season::all(), season_id); }
}  // namespace

const Json& Season::config() { return dataset_object("seasons"); }

const Json& Season::all() { return list_of(config(), "seasons"); }

double Season::demand(const std::string& season_id) {
    return real_in(find(season_id), "demand", 1.0, 0.0, 10.0);
}

std::string Season::name_key(const std::string& season_id) {
    return str_of(find(season_id), "key", season_id);
}

int Season::base_guests() { return int_in(config(), "base_guests", 14, 0, 100000); }

int Season::expected_guests(const std::string& season_id, double popularity) {
    double min_share = real_in(config(), "min_market_share", 0.4, 0.0, 1.0);
    double p = std::clamp(popularity, 0.0, 1.0);
    double share = min_share + (1.0 - min_share) * p;
    return static_cast<int>(round_half_away(base_guests() * demand(season_id) * share));
}

}  // namespace isle
