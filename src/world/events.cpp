/*
 * Picks at most one town event for a day. rules() copies the dataset's entries into plain records;
 * the roll walks them, tests each by day number or by a random draw, and keeps the strongest
 * multiplier. The overload without rules returns a copy, because the reference it gets may point
 * into rules that end with the call.
 */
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
        e.outcome.mult = real_in(event, "demand_mult", 1.0, 0.0, 10.0);
        e.outcome.key = text_of(event, "name_key", "");
        e.outcome.favor_tag = text_of(event, "favor_tag", "");
        r.events.push_back(std::move(e));
    }
    return r;
}

// Chance events draw even when another event already counts, so the number of draws per roll
// never depends on the outcome.
const Events::Outcome& Events::roll_outcome(RandomSource& rng, int64_t day_number,
                                            const Rules& rules) {
    // Static, so the reference returned on a day without events stays valid.
    static const Outcome none;
    const Outcome* best = &none;  // a multiplier of 1.0, which an event must beat
    for (const Rules::Event& e : rules.events) {
        bool active = false;
        // An entry with both keys counts as a period event and draws nothing. A period of 0 or
        // less keeps it off and never reaches the modulo; a period of 7 hits on days 7 and 14.
        if (e.has_period)
            active = e.period > 0 && day_number % e.period == 0;
        else if (e.has_chance)
            active = rng.uniform() < e.chance;
        if (!active || e.outcome.mult <= best->mult) continue;
        best = &e.outcome;
    }
    return *best;
}

Json Events::roll(RandomSource& rng, int64_t day_number) {
    Outcome best = roll_outcome(rng, day_number);
    return Json{{"key", best.key}, {"mult", best.mult}, {"favor_tag", best.favor_tag}};
}

}  // namespace isle
