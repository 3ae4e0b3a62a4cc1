/*
 * Reads the map's zones from the dataset and turns a zone's color list into three channels,
 * ignoring entries after the third and falling back to grey.
 */
#include "world/map_data.h"

#include "services/game_data.h"

namespace isle {

const Json& MapData::config() { return dataset_object("map"); }

const Json& MapData::zones() { return list_of(config(), "zones"); }

std::array<double, 3> MapData::zone_color(const Json& zone) {
    constexpr double GREY = 0.5;
    const Json& color = list_of(as_object(zone), "color");
    if (color.size() < 3) return {GREY, GREY, GREY};
    return {to_real(color[0], GREY), to_real(color[1], GREY), to_real(color[2], GREY)};
}

}  // namespace isle
