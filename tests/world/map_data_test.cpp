/*
 * Checks the tolerant reading of map zones: the list keeps its order, and a colour that cannot be
 * used turns grey.
 */
#include "world/map_data.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace isle {

class MapDataTest : public test::FixtureDataTest {};

TEST_F(MapDataTest, ZoneColours) {
    using Rgb = std::array<double, 3>;
    const Rgb grey{0.5, 0.5, 0.5};
    struct Case {
        const char* zone;
        Rgb rgb;
    };
    // A colour needs at least three components, and extra ones are ignored. A component that is no
    // number becomes 0.5 by itself, while a short list or a wrong type greys the whole colour.
    const Case cases[] = {
        {R"({"color": [0.1, 0.2, 0.3]})", {0.1, 0.2, 0.3}},
        {R"({"color": [0.1, 0.2, 0.3, 0.4]})", {0.1, 0.2, 0.3}},
        {R"({"color": [1, 0, 1]})", {1.0, 0.0, 1.0}},
        {R"({"color": [0.1, 0.2]})", grey},
        {R"({"color": []})", grey},
        {R"({"color": "teal"})", grey},
        {R"({})", grey},
        {R"([0.1, 0.2, 0.3])", grey},
        {R"({"color": [0.1, "x", 0.3]})", {0.1, 0.5, 0.3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapData::zone_color(Json::parse(c.zone)), c.rgb) << c.zone;
}

TEST_F(MapDataTest, ZonesInListOrderOrNone) {
    EXPECT_TRUE(MapData::zones().empty());
    put("map", {{"zones", Json::array()}});
    EXPECT_TRUE(MapData::zones().empty());
    // An array in place of the dataset's object counts as no zones.
    put("map", Json::array({1}));
    EXPECT_TRUE(MapData::zones().empty());
    put("map", Json::parse(R"({"zones": [{"id": "b"}, {"id": "a"}]})"));
    ASSERT_EQ(MapData::zones().size(), 2u);
    // Ids are not sorted: b stays ahead of a.
    EXPECT_EQ(MapData::zones()[0]["id"], "b");
}

}  // namespace isle
