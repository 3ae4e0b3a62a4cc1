#pragma once
// Paid campaigns that add a temporary boost to the venue's effective popularity.

#include <string>

#include "services/json.h"

namespace isle {

class GameState;

class Marketing {
public:
    static const Json& config();
    // The "campaigns" list, in list order.
    static const Json& campaigns();

    // Values of the first campaign with the id; an unknown id costs 0 and does nothing.
    static std::string name_key(const std::string& id);
    static double cost(const std::string& id);
    static double boost(const std::string& id);
    static int duration(const std::string& id);

    // Runs a campaign on the game state: refused (false) when money is below its cost;
    // otherwise pays it and keeps the larger boost and the larger days left, each on its
    // own. The caller saves.
    static bool run(GameState& state, const std::string& id);
};

}  // namespace isle
