#include "world/weather.h"

#include "services/game_data.h"
#include "services/weighted_pick.h"

namespace isle {

const Json& Weather::config() {
    return dataset_object("weather");
}

Weather::Day Weather::roll_day(RandomSource& rng) {
    const Json& picked = weighted_pick(list_of(config(), "conditions"), rng);
    Day day;
    day.id = text_of(picked, "id", "cloudy");
    day.key = text_of(picked, "key", "weather.cloudy");
    day.demand_mult = real_in(picked, "demand_mult", 1.0, 0.0, 10.0);
    day.ferry_ok = flag_of(picked, "ferry_ok", true);
    day.favor_tag = text_of(picked, "favor_tag", "");
    return day;
}

Json Weather::roll(RandomSource& rng) {
    Day day = roll_day(rng);
    return Json{
        {"id", day.id},
        {"key", day.key},
        {"demand_mult", day.demand_mult},
        {"ferry_ok", day.ferry_ok},
        {"favor_tag", day.favor_tag},
    };
}

namespace {
const Json& pick_tide(RandomSource& rng) {
    return weighted_pick(list_of(Weather::config(), "tides"), rng);
}
}  // namespace

std::string Weather::roll_tide_key(RandomSource& rng) {
    return std::string(text_of(pick_tide(rng), "key", "tide.high"));
}

Json Weather::roll_tide(RandomSource& rng) {
    const Json& picked = pick_tide(rng);
    return Json{
        {"id", str_of(picked, "id", "high")},
        {"key", str_of(picked, "key", "tide.high")},
    };
}

}  // namespace isle
