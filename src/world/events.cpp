#include "world/events.h"

#include "services/game_data.h"

namespace isle {

const Json& Events::config() { return dataset_object("events"); }

const Json& Events::all() { return list_of(config(), "events"); }

Events::Outcome Events::roll_outcome(RandomSource& rng, int64_t day_number) {
    return roll_outcome(rng, day_number, rules());
}

Events::Rules Events::rules() {
    Rules r;
    for (const Json& event : all()) {
        Rules::Event e;
        e.has_period = member(event, "period") != nullptr;
        e.period = int_of(event, "period", 0);
        e.has_chance = member(event, "chance") != nullptr;
        e.chance = real_of(event, "chance", 0.0);
        e.mult = real_in(event, "demand_mult", 1.0, 0.0, 10.0);
        e.key = text_of(event, "name_key", "");
        e.favor_tag = text_of(event, "favor_tag", "");
        r.events.push_back(std::move(e));
    }
    return r;
}

// Chance events draw even when another event already counts, so the number of draws per roll
// never depends on the outcome.
Events::Outcome Events::roll_outcome(RandomSource& rng, int64_t day_number, const Rules& rules) {
    const Rules::Event* best = nullptr;
    double best_mult = 1.0;
    for (const Rules::Event& e : rules.events) {
        bool active = false;
        if (e.has_period)
            active = e.period > 0 && day_number % e.period == 0;
        else if (e.has_chance)
            active = rng.uniform() < e.chance;
        if (!active || e.mult <= best_mult) continue;
        best = &e;
        best_mult = e.mult;
    }
    Outcome out;
    if (best != nullptr) {
        out.mult = best->mult;
        out.key = best->key;
        out.favor_tag = best->favor_tag;
    }
    return out;
}

Json Events::roll(RandomSource& rng, int64_t day_number) {
    Outcome best = roll_outcome(rng, day_number);
    return Json{{"key", best.key}, {"mult", best.mult}, {"favor_tag", best.favor_tag}};
}

}  // namespace isle
