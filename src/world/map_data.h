#pragma once
// The zones of the island map: their names, colours and the screens they lead to.

#include <array>

#include "services/json.h"

namespace isle {

class MapData {
public:
    static const Json& config();
    // The "zones" list, in display order.
    static const Json& zones();

    // Red, green and blue in [0, 1]: the zone's first three "color" numbers, grey when it has
    // fewer than three.
    static std::array<double, 3> zone_color(const Json& zone);
};

}  // namespace isle
