#pragma once
// Furnishings installed once and kept, raising the venue's atmosphere or dishware.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class GameState;

class Decor {
public:
    static const Json& config();
    // The "items" catalogue: item id -> entry.
    static const Json& items();
    // Item ids in ascending string order.
    static std::vector<std::string> all_ids();
    static bool has(const std::string& id);

    static std::string name_key(const std::string& id);
    // "atmosphere" or "dishware"; an unknown id counts as atmosphere.
    static std::string kind(const std::string& id);
    static double bonus(const std::string& id);
    static double cost(const std::string& id);

    static double atmosphere_base();
    static double dishware_base();
    // Base plus the bonuses of the installed ids of that kind, clamped to [0, 1].
    static double total_atmosphere(const Json& installed);
    static double total_dishware(const Json& installed);

    // Installs an item on the game state: refused (false) when it is already installed, not
    // in the catalogue or dearer than the money. The caller saves.
    static bool install(GameState& state, const std::string& id);
};

}  // namespace isle
