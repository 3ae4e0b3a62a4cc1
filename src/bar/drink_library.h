#pragma once
// The player's collection of mixes: every preset plus the mixes discovered at the bar.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class DrinkLibrary {
public:
    // Discovered mixes in order of discovery, each distinct ids sorted ascending.
    std::vector<std::vector<std::string>> custom;

    // By recipe key, presets included.
    bool contains(const std::vector<std::string>& ingredients) const;
    // Keeps a discoverable mix not yet contained; false (and no change) otherwise.
    bool discover(const std::vector<std::string>& ingredients);
    // {"ingredients", "name_key"}: the presets in dataset order, then the kept mixes (name key "").
    Json known() const;

    // The game state's "drink_library": an array of arrays of ingredient ids.
    Json to_array() const;
    // Non-list entries and non-string ids are dropped; the rest is kept as given.
    void from_array(const Json& mixes);
};

}  // namespace isle
