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

Population::Rules Population::rules() {
    Rules r;
    const Json& cfg = config();
    r.base_population = real_in(cfg, "base_population", r.base_population, 0.0, MAX_PEOPLE);
    r.eat_out_rate = real_in(cfg, "eat_out_rate", r.eat_out_rate, 0.0, 1.0);
    for (const Json& factor : list_of(cfg, "day_factors"))
        r.day_factors.push_back(to_real_in(factor, 1.0, 0.0, MAX_FACTOR));
    return r;
}

double Population::eat_out_rate() { return rules().eat_out_rate; }

double Population::day_factor(int dow) { return day_factor(dow, rules()); }

double Population::day_factor(int dow, const Rules& rules) {
    if (rules.day_factors.empty()) return 1.0;
    auto count = static_cast<int64_t>(rules.day_factors.size());
    // Wrap negative days too: a plain % would index before the list.
    int64_t index = ((dow % count) + count) % count;
    return rules.day_factors[static_cast<size_t>(index)];
}

int Population::island_population(const std::string& season_id, int dow) {
    return island_population(Season::demand(season_id), dow, rules());
}

int Population::island_population(double season_demand, int dow, const Rules& rules) {
    double people = rules.base_population * season_demand * day_factor(dow, rules);
    return static_cast<int>(round_half_away(std::min(people, MAX_PEOPLE)));
}

double Population::diners(const std::string& season_id, int dow) {
    const Rules r = rules();
    return island_population(Season::demand(season_id), dow, r) * r.eat_out_rate;
}

int Population::your_walkins(const std::string& season_id, int dow, double popularity) {
    return IslandMarket::player_walkins(season_id, dow, popularity);
}

int Population::your_walkins(double season_demand, int dow, double popularity, const Rules& rules,
                             const Competitors::Rules& competitors) {
    double diners = island_population(season_demand, dow, rules) * rules.eat_out_rate;
    return IslandMarket::player_walkins(diners, popularity, competitors);
}

}  // namespace isle
