/*
 * Counts an item's seconds on the heat and derives its state from that total. Between start and
 * stop, advance adds time. The state and both progress figures compare the total with cook_time
 * and burn_time when asked, so no stored state can fall out of step.
 */
#include "cooking/cooking_process.h"

#include <algorithm>
#include <cmath>

#include "services/game_data.h"
#include "services/json.h"

namespace isle {

namespace {

// A time from outside that is no finite number counts as none at all.
double finite_or(double value, double def) { return std::isfinite(value) ? value : def; }

}  // namespace

// cook_time is declared before burn_time, so it already holds its corrected value when the burn
// limit is built on it: cook 10 with burn 5 gives a burn time of 10.01.
CookingProcess::CookingProcess(std::string item_id, double cook, double burn)
    : id(std::move(item_id)),
      cook_time(std::max(0.01, finite_or(cook, 0.01))),
      burn_time(std::max(cook_time + 0.01, finite_or(burn, 0.0))) {}

CookingProcess CookingProcess::from_data(const std::string& item_id) {
    const Json& entry = as_object(GameData::global().get_entry("cooking", item_id));
    return CookingProcess(item_id, real_of(entry, "cook_time", 8.0),
                          real_of(entry, "burn_time", 20.0));
}

void CookingProcess::advance(double seconds) {
    // With a burn time of 20, a step of 5 from 19 ends at 24 and later steps add nothing.
    if (!active || state() == State::BURNT) return;
    if (!std::isfinite(seconds) || seconds <= 0.0) return;  // time only grows
    elapsed += seconds;
}

CookingProcess::State CookingProcess::state() const {
    if (elapsed <= 0.0) return State::RAW;
    if (elapsed < cook_time) return State::COOKING;
    if (elapsed < burn_time) return State::DONE;
    return State::BURNT;
}

double CookingProcess::progress() const { return std::clamp(elapsed / cook_time, 0.0, 1.0); }

double CookingProcess::burn_progress() const {
    if (elapsed < cook_time) return 0.0;
    // With times 8 and 20, 14 seconds on the heat give (14 - 8) / 12 = 0.5.
    return std::clamp((elapsed - cook_time) / (burn_time - cook_time), 0.0, 1.0);
}

const char* CookingProcess::state_key() const { return state_key(state()); }

const char* CookingProcess::state_key(State state) {
    switch (state) {
        case State::RAW:
            return "cooking.raw";
        case State::COOKING:
            return "cooking.cooking";
        case State::DONE:
            return "cooking.done";
        case State::BURNT:
            return "cooking.burnt";
    }
    return "cooking.raw";
}

}  // namespace isle
