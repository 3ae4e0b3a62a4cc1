#pragma once
// The daily weather and tide, each a weighted pick from the "weather" dataset.

#include <string>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Weather {
public:
    static const Json& config();  // the "weather" dataset

    // A day's weather: an empty list gives a cloudy day with factor 1.0, a running ferry and no
    // tag. One draw at most.
    struct Day {
        std::string id;
        std::string key;
        double demand_mult = 1.0;
        bool ferry_ok = true;
        std::string favor_tag;
    };
    static Day roll_day(RandomSource& rng);

    // The conditions and tides read once, for a venue that rolls every day from them with the
    // same draws as the dataset readers above.
    struct Rules {
        std::vector<Day> conditions;
        std::vector<double> condition_weights;
        std::vector<std::string> tide_keys;
        std::vector<double> tide_weights;
    };
    static Rules rules();
    static const Day& roll_day(RandomSource& rng, const Rules& rules);
    static const std::string& roll_tide_key(RandomSource& rng, const Rules& rules);
    // The same as {"id", "key", "demand_mult", "ferry_ok", "favor_tag"}, every member present.
    static Json roll(RandomSource& rng);

    // The tide's localisation key, "tide.high" by default. The tide is only shown. One draw at
    // most.
    static std::string roll_tide_key(RandomSource& rng);
    // {"id", "key"}, "high"/"tide.high" by default, with the same draw.
    static Json roll_tide(RandomSource& rng);
};

}  // namespace isle
