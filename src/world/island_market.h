#pragma once
// The deterministic split of a day's diners over the player's venue ("you") and its rivals.

#include <string>

#include "services/json.h"
#include "world/competitors.h"

namespace isle {

class IslandMarket {
public:
    // [{"id": "you", "popularity": p}, then every rival with its base popularity, in list order].
    static Json standard_venues(double player_popularity);

    // Venue id -> guests: diners x (popularity + base attractiveness) / total, each rounded on
    // its own (halves away from zero); a later duplicate id replaces an earlier one. An empty
    // object when the total attractiveness is 0 or less. Draws nothing.
    static Json allocate(const Json& venues, double diners);

    // The entry "you" of the standard allocation of the day's diners; 0 when absent.
    static int player_walkins(const std::string& season_id, int dow, double player_popularity);
    // The same for the day's diners counted beforehand, against rivals read beforehand.
    static int player_walkins(double diners, double player_popularity,
                              const Competitors::Rules& rivals);
};

}  // namespace isle
