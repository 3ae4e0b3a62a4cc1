/*
 * Reads the banquet numbers from the dataset on each call, with a default behind each, and turns
 * them into an offer roll, a cost and a fee. accept puts a money check in front of book, which
 * makes the actual change.
 */
#include "world/catering.h"

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

const Json& Catering::config() { return dataset_object("banquet"); }

double Catering::chance() { return real_of(config(), "chance", 0.18); }

int Catering::min_covers() { return static_cast<int>(int_of(config(), "min_covers", 10)); }

int Catering::max_covers() { return static_cast<int>(int_of(config(), "max_covers", 30)); }

double Catering::cost_per_cover() { return real_of(config(), "cost_per_cover", 4.0); }

double Catering::fee_per_cover() { return real_of(config(), "fee_per_cover", 14.0); }

int Catering::lead_days() { return static_cast<int>(int_of(config(), "lead_days", 2)); }

double Catering::upfront_cost(int64_t covers) {
    return static_cast<double>(covers) * cost_per_cover();
}

double Catering::fee(int64_t covers) { return static_cast<double>(covers) * fee_per_cover(); }

int Catering::roll_offer(RandomSource& rng) {
    // At the default chance a draw of 0.17 makes an offer and 0.18 does not.
    if (rng.uniform() >= chance()) return 0;
    return static_cast<int>(rng.int_range(min_covers(), max_covers()));
}

bool Catering::accept(GameState& state) {
    // 10 covers at the default 4.0 need 40.0, and exactly 40.0 passes.
    if (state.money < upfront_cost(state.catering_offer)) return false;
    return book(state);
}

}  // namespace isle
