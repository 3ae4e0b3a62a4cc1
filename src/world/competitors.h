#pragma once
// The rival venues: their base and drifting popularity, and the player's share of the market.
// The rival state is a Json object from rival id to current popularity; a rival absent from it
// is at its base popularity.

#include <string>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Competitors {
public:
    static const Json& config();  // the "competitors" dataset
    static const Json& all();     // the "competitors" list

    // Added to every venue's popularity, so a venue of popularity 0 still draws guests.
    static double base_attractiveness();
    // (your popularity + base) + the sum over rivals of (base popularity + base).
    static double total_attractiveness(double your_popularity);
    // Share against the rivals' base popularity; 0 when the total is 0 or less.
    static double your_share(double your_popularity);

    // The state's value for the id, else the base popularity of the first rival with that id,
    // else 0.0. Taken as it stands, unclamped.
    static double current_pop(const std::string& id, const Json& state);
    // One day's drift of every rival, in list order, two draws each: the step (uniform_range),
    // then the promotion (uniform). A state that is no object is replaced by an empty one first.
    static void drift(Json& state, RandomSource& rng);
    // Share against the rivals' current popularity; equals your_share for an empty state.
    static double your_share_dynamic(double your_popularity, const Json& state);

    // The rivals and the drift's settings read once, for a venue that drifts and shares every
    // day from them with the same draws and figures as the dataset readers above.
    struct Rules {
        struct Rival {
            std::string id;
            double base_pop = 0.0;
            double absent_pop = 0.0;  // current_pop of the id in a state that lacks it
            double listed_pop = 0.0;  // the list's "popularity" unbounded, as the market splits
        };
        std::vector<Rival> rivals;
        double base_attractiveness = 0.1;
        double step = 0.04;
        double mean_revert = 0.1;
        double lo = 0.15;
        double hi = 0.85;
        double promo_chance = 0.05;
        double promo_boost = 0.12;
    };
    static Rules rules();
    static void drift(Json& state, RandomSource& rng, const Rules& rules);
    static double your_share_dynamic(double your_popularity, const Json& state, const Rules& rules);
};

}  // namespace isle
