/*
 * Turns the dataset's weighted lists into one day's weather and tide. The Rules overloads draw
 * from lists read beforehand, and the overloads without Rules build them for a single roll. The
 * JSON tide roll picks from the dataset directly, because it also needs the id, which Rules does
 * not hold. Each roll advances the caller's random source, so the order of calls matters for a
 * repeatable run.
 */
#include "world/weather.h"

#include "services/game_data.h"
#include "services/weighted_pick.h"

namespace isle {

const Json& Weather::config() { return dataset_object("weather"); }

namespace {
Weather::Day day_of(const Json& picked) {
    Weather::Day day;
    day.id = text_of(picked, "id", "cloudy");
    day.key = text_of(picked, "key", "weather.cloudy");
    day.demand_mult = real_in(picked, "demand_mult", 1.0, 0.0, 10.0);
    day.ferry_ok = flag_of(picked, "ferry_ok", true);
    day.favor_tag = text_of(picked, "favor_tag", "");
    return day;
}

double weight_of(const Json& record) { return real_of(record, "weight", 1.0); }
}  // namespace

// Returned by value because the Rules built here are gone when the call ends, and a reference into
// them would dangle.
Weather::Day Weather::roll_day(RandomSource& rng) { return roll_day(rng, rules()); }

Weather::Rules Weather::rules() {
    Rules r;
    for (const Json& record : list_of(config(), "conditions")) {
        // Each record adds one entry to both lists, even when its fields are missing, so an index
        // drawn from the weights fits the conditions too.
        r.conditions.push_back(day_of(record));
        r.condition_weights.push_back(weight_of(record));
    }
    for (const Json& record : list_of(config(), "tides")) {
        r.tide_keys.emplace_back(text_of(record, "key", "tide.high"));
        r.tide_weights.push_back(weight_of(record));
    }
    return r;
}

// The result refers into `rules` or to the static fallback, so the caller must keep `rules` alive
// and unchanged while using it.
const Weather::Day& Weather::roll_day(RandomSource& rng, const Rules& rules) {
    static const Day cloudy = day_of(empty_object());
    int at = weighted_index_from(rules.condition_weights, rng);
    // A negative index means nothing was picked, and it must be caught before the cast to size_t
    // makes it huge.
    return at < 0 ? cloudy : rules.conditions[static_cast<size_t>(at)];
}

const std::string& Weather::roll_tide_key(RandomSource& rng, const Rules& rules) {
    static const std::string high = "tide.high";
    int at = weighted_index_from(rules.tide_weights, rng);
    return at < 0 ? high : rules.tide_keys[static_cast<size_t>(at)];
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

std::string Weather::roll_tide_key(RandomSource& rng) { return roll_tide_key(rng, rules()); }

Json Weather::roll_tide(RandomSource& rng) {
    const Json& picked = pick_tide(rng);
    return Json{
        {"id", str_of(picked, "id", "high")},
        {"key", str_of(picked, "key", "tide.high")},
    };
}

}  // namespace isle
