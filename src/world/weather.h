#pragma once
// The daily weather and tide, each a weighted pick from the "weather" dataset.

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Weather {
public:
    static const Json& config();  // the "weather" dataset

    // {"id", "key", "demand_mult", "ferry_ok", "favor_tag"}; every member always present, so an
    // empty list gives a cloudy day with factor 1.0, a running ferry and no tag. One draw at most.
    static Json roll(RandomSource& rng);
    // {"id", "key"}, "high"/"tide.high" by default. The tide is only shown. One draw at most.
    static Json roll_tide(RandomSource& rng);
};

}  // namespace isle
