#pragma once
// Plays one whole service day of a venue with no screen and no player, for balance work.

#include "services/random_source.h"

namespace isle {

class Bistro;
struct DaySnapshot;

class OfflineSim {
public:
    // Opens the day, seats the queue in batches as the seats allow, cooks and serves each
    // batch, lets the rest give up, cleans once and closes: the day snapshot. `rng` only makes
    // the guests' dish choices; every other draw comes from the venue's own generator. A player
    // may clean only when the venue is dirtier than `clean_below` (0: never).
    static DaySnapshot run_day(Bistro& venue, RandomSource& rng, double clean_below = 2.0);
};

}  // namespace isle
