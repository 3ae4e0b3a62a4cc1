#pragma once
// Town events: fixed-period ones (festivals, New Year) and chance ones; the strongest counts.

#include <cstdint>
#include <string>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Events {
public:
    static const Json& config();  // the "events" dataset
    static const Json& all();     // the "events" list

    // The active event with the highest multiplier above 1.0, the earlier one on ties;
    // {"", 1.0, ""} when none counts. Period events draw nothing; every chance event draws
    // exactly one uniform, in list order, whatever is already active.
    struct Outcome {
        std::string key;
        double mult = 1.0;
        std::string favor_tag;
    };
    static Outcome roll_outcome(RandomSource& rng, int64_t day_number);

    // The events read once, for a venue that rolls every day from them with the same draws.
    struct Rules {
        struct Event {
            bool has_period = false;  // a period event, whatever its period
            int64_t period = 0;
            bool has_chance = false;
            double chance = 0.0;
            Outcome outcome;  // what the event brings when it counts
        };
        std::vector<Event> events;
    };
    static Rules rules();
    // The counting event's outcome in `rules`, or a lasting empty one: a venue copies its texts
    // into its own, whose room it keeps from day to day.
    static const Outcome& roll_outcome(RandomSource& rng, int64_t day_number, const Rules& rules);
    // The same as {"key", "mult", "favor_tag"}.
    static Json roll(RandomSource& rng, int64_t day_number);
};

}  // namespace isle
