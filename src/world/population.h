#pragma once
// How many people are on the island on a day and how many of them eat out.

#include <string>
#include <vector>

#include "services/json.h"
#include "world/competitors.h"

namespace isle {

class Population {
public:
    static const Json& config();  // the "population" dataset

    static double eat_out_rate();
    // Factor of the day of week, cycling through "day_factors"; 1.0 when there are none.
    static double day_factor(int dow);

    // Base population x season demand x day factor, rounded.
    static int island_population(const std::string& season_id, int dow);
    // The rounded island population x eat-out rate, not rounded again.
    static double diners(const std::string& season_id, int dow);
    // The player's walk-ins against the rivals' base popularity: IslandMarket::player_walkins.
    static int your_walkins(const std::string& season_id, int dow, double popularity);

    // The island's figures read once, for a venue that asks every day; the season's demand
    // comes as a number, read with the venue's Season::Rules.
    struct Rules {
        double base_population = 350.0;
        double eat_out_rate = 0.7;
        std::vector<double> day_factors;  // none: every day has the factor 1.0
    };
    static Rules rules();
    static double day_factor(int dow, const Rules& rules);
    static int island_population(double season_demand, int dow, const Rules& rules);
    static int your_walkins(double season_demand, int dow, double popularity, const Rules& rules,
                            const Competitors::Rules& competitors);
};

}  // namespace isle
