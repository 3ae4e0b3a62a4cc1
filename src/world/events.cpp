#include "world/events.h"

#include "services/game_data.h"

namespace isle {

const Json& Events::config() {
    return dataset_object("events");
}

const Json& Events::all() {
    return list_of(config(), "events");
}

namespace {
// Whether the event runs today. Chance events draw even when another event already counts,
// so the number of draws per roll never depends on the outcome.
bool is_active(const Json& event, int64_t day_number, RandomSource& rng) {
    if (member(event, "period")) {
        int64_t period = int_of(event, "period", 0);
        return period > 0 && day_number % period == 0;
    }
    if (member(event, "chance")) return rng.uniform() < real_of(event, "chance", 0.0);
    return false;
}
}  // namespace

Json Events::roll(RandomSource& rng, int64_t day_number) {
    double best_mult = 1.0;
    std::string best_key;
    std::string best_tag;
    for (const Json& event : all()) {
        if (!is_active(event, day_number, rng)) continue;
        double mult = real_of(event, "demand_mult", 1.0);
        if (mult <= best_mult) continue;
        best_mult = mult;
        best_key = str_of(event, "name_key", "");
        best_tag = str_of(event, "favor_tag", "");
    }
    return Json{{"key", best_key}, {"mult", best_mult}, {"favor_tag", best_tag}};
}

}  // namespace isle
