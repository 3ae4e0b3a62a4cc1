#pragma once
// Venue formats: seats, rent and walk-in factors, unlocked by the best-ever star rating.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class GameState;

class Formats {
public:
    // The "formats" dataset when it is an object, an empty object otherwise.
    static const Json& config();
    // Every format id, in ascending string order.
    static std::vector<std::string> all_ids();
    static bool has(const std::string& id);

    // Entry values; an id the data lacks has the defaults.
    static std::string name_key(const std::string& id);
    static std::string desc_key(const std::string& id);
    static int seats(const std::string& id);
    static double rent_mult(const std::string& id);
    static double demand_mult(const std::string& id);
    static double unlock_stars(const std::string& id);

    static bool is_unlocked(const std::string& id, double peak_stars);

    // The player's choice: refused for an id the data lacks or one still locked by the
    // game's best-ever stars; otherwise stored as the game's format. The caller saves.
    static bool choose(GameState& state, const std::string& id);
};

}  // namespace isle
