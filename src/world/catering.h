#pragma once
// Banquet orders: offered at random, paid for up front, settled a few closings later.

#include <cstdint>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class GameState;

class Catering {
public:
    // The "banquet" dataset when it is an object, an empty object otherwise.
    static const Json& config();

    static double chance();
    static int min_covers();
    static int max_covers();
    static double cost_per_cover();
    static double fee_per_cover();
    // Day closings from acceptance to fulfilment.
    static int lead_days();

    static double upfront_cost(int64_t covers);
    static double fee(int64_t covers);

    // The day's offer roll: one uniform draw; below the chance one int_range draw for the
    // covers. Answers the covers offered, 0 for no offer. Call it only when neither an offer
    // is open nor a banquet booked.
    static int roll_offer(RandomSource& rng);

    // Books the open offer of the game state or a venue (whatever holds `money` and the three
    // banquet counts) and pays its food up front, which may take the money below zero: refused
    // (false, nothing changed) without an open offer or with a banquet already booked.
    template <class Holder>
    static bool book(Holder& holder) {
        if (holder.catering_offer <= 0 || holder.catering_booked > 0) return false;
        holder.money -= upfront_cost(holder.catering_offer);
        holder.catering_booked = holder.catering_offer;
        holder.catering_days_left = lead_days();
        holder.catering_offer = 0;
        return true;
    }

    // Accepts the open offer on the game state, as `book` does, but refused too with less
    // money than the upfront cost. The caller saves.
    static bool accept(GameState& state);
};

}  // namespace isle
