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

Events::Outcome Events::roll_outcome(RandomSource& rng, int64_t day_number) {
    Outcome best;
    for (const Json& event : all()) {
        if (!is_active(event, day_number, rng)) continue;
        double mult = real_in(event, "demand_mult", 1.0, 0.0, 10.0);
        if (mult <= best.mult) continue;
        best.mult = mult;
        best.key = text_of(event, "name_key", "");
        best.favor_tag = text_of(event, "favor_tag", "");
    }
    return best;
}

Json Events::roll(RandomSource& rng, int64_t day_number) {
    Outcome best = roll_outcome(rng, day_number);
    return Json{{"key", best.key}, {"mult", best.mult}, {"favor_tag", best.favor_tag}};
}

}  // namespace isle
