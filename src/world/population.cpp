#include "world/population.h"

#include <algorithm>

#include "services/game_data.h"
#include "world/island_market.h"
#include "world/season.h"

namespace isle {

namespace {
// Bounds for the data: an island of a hundred thousand people, a day at most ten times busier
// than a plain one. Beyond them a day would spawn millions of guests.
constexpr double MAX_PEOPLE = 100000.0;
constexpr double MAX_FACTOR = 10.0;
}  // namespace

const Json& Population::config() { return dataset_object("population"); }

double Population::eat_out_rate() { return real_in(config(), "eat_out_rate", 0.7, 0.0, 1.0); }

double Population::day_factor(int dow) {
    const Json& factors = list_of(config(), "day_factors");
    if (factors.empty()) return 1.0;
    auto count = static_cast<int64_t>(factors.size());
    // Wrap negative days too: a plain % would index before the list.
    int64_t index = ((dow % count) + count) % count;
    return to_real_in(factors[static_cast<size_t>(index)], 1.0, 0.0, MAX_FACTOR);
}

int Population::island_population(const std::string& season_id, int dow) {
    double base = real_in(config(), "base_population", 350.0, 0.0, MAX_PEOPLE);
    double people = base * Season::demand(season_id) * day_factor(dow);
    return static_cast<int>(round_half_away(std::min(people, MAX_PEOPLE)));
}

double Population::diners(const std::string& season_id, int dow) {
    return island_population(season_id, dow) * eat_out_rate();
}

int Population::your_walkins(const std::string& season_id, int dow, double popularity) {
    return IslandMarket::player_walkins(season_id, dow, popularity);
}

}  // namespace isle
