#include "world/weather.h"

#include "services/game_data.h"
#include "services/weighted_pick.h"

namespace isle {

const Json& Weather::config() {
    return dataset_object("weather");
}

Json Weather::roll(RandomSource& rng) {
    const Json& picked = weighted_pick(list_of(config(), "conditions"), rng);
    return Json{
        {"id", str_of(picked, "id", "cloudy")},
        {"key", str_of(picked, "key", "weather.cloudy")},
        {"demand_mult", real_of(picked, "demand_mult", 1.0)},
        {"ferry_ok", flag_of(picked, "ferry_ok", true)},
        {"favor_tag", str_of(picked, "favor_tag", "")},
    };
}

Json Weather::roll_tide(RandomSource& rng) {
    const Json& picked = weighted_pick(list_of(config(), "tides"), rng);
    return Json{
        {"id", str_of(picked, "id", "high")},
        {"key", str_of(picked, "key", "tide.high")},
    };
}

}  // namespace isle
