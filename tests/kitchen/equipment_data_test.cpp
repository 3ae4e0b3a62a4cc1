/*
 * Checks how equipment figures are read from the JSON data and what is answered when that data is
 * absent or malformed. The tests put their own "equipment" table, and where needed an "economy"
 * table, into the shared game data and then call static readers, which take an equipment id or
 * nothing. The "_config" entry sits among the equipment but holds settings common to all pieces.
 */
#include "kitchen/equipment_data.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace isle {

class EquipmentDataTest : public test::FixtureDataTest {};

TEST_F(EquipmentDataTest, ReadsEntriesAndTheSharedSettings) {
    put("equipment", {{"_config", {{"repair_cost", 55.0}, {"breakdown_speed_penalty", 0.25}}},
                      {"stove",
                       {{"name_key", "equip.stove"},
                        {"category", "heat"},
                        {"price", 450.9},
                        {"energy_draw", 1.5},
                        {"reliability", 0.85}}}});
    EXPECT_EQ(EquipmentData::name_key("stove"), "equip.stove");
    EXPECT_EQ(EquipmentData::category("stove"), "heat");
    EXPECT_TRUE(EquipmentData::is_heat("stove"));
    // The price is cut to a whole number: 450.9 reads as 450, not 451.
    EXPECT_EQ(EquipmentData::price("stove"), 450);
    EXPECT_DOUBLE_EQ(EquipmentData::energy_draw("stove"), 1.5);
    // The chance is what reliability leaves over, 1 - 0.85 = 0.15. It is compared with a tolerance
    // because 0.85 has no exact binary form.
    EXPECT_NEAR(EquipmentData::breakdown_chance("stove"), 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(EquipmentData::repair_cost(), 55.0);
    EXPECT_DOUBLE_EQ(EquipmentData::breakdown_speed_penalty(), 0.25);
}

TEST_F(EquipmentDataTest, BreakdownChanceStaysAProbability) {
    // Unbounded, the first two would give chances of -0.4 and 1.5. A reliability that is not a
    // number counts as the default of 1, so that piece never breaks down.
    put("equipment", {{"solid", {{"reliability", 1.4}}},
                      {"wreck", {{"reliability", -0.5}}},
                      {"worded", {{"reliability", "high"}}}});
    EXPECT_DOUBLE_EQ(EquipmentData::breakdown_chance("solid"), 0.0);
    EXPECT_DOUBLE_EQ(EquipmentData::breakdown_chance("wreck"), 1.0);
    EXPECT_DOUBLE_EQ(EquipmentData::breakdown_chance("worded"), 0.0);
}

TEST_F(EquipmentDataTest, MissingOrWrongTypedDataGivesTheDefaults) {
    // Repeats the same checks after each kind of bad data, with the argument naming the round in a
    // failure message. "_config" is also asked for as if it were a piece of equipment and has to
    // answer with the defaults.
    auto expect_defaults = [](const std::string& where) {
        for (const char* id : {"stove_old", "_config", "unknown"}) {
            EXPECT_EQ(EquipmentData::name_key(id), "") << where;
            EXPECT_EQ(EquipmentData::category(id), "") << where;
            EXPECT_EQ(EquipmentData::cells(id), (CellSize{1, 1})) << where;
            EXPECT_EQ(EquipmentData::price(id), 0) << where;
            EXPECT_EQ(EquipmentData::energy_draw(id), 0.0) << where;
            EXPECT_EQ(EquipmentData::reliability(id), 1.0) << where;
            EXPECT_EQ(EquipmentData::breakdown_chance(id), 0.0) << where;
        }
        EXPECT_EQ(EquipmentData::repair_cost(), 40.0) << where;
        EXPECT_EQ(EquipmentData::breakdown_speed_penalty(), 0.5) << where;
        EXPECT_EQ(EquipmentData::utility_rate(), 8.0) << where;
    };
    // The rounds work from the outside in: nothing put in, then whole tables of the wrong type,
    // then proper tables with unusable entries.
    expect_defaults("missing");
    put("equipment", Json::array({1, 2}));
    put("economy", 3);
    expect_defaults("wrong types");
    put("equipment", {{"_config", "cheap"}, {"stove_old", Json::array()}});
    put("economy", {{"utility_rate", "high"}});
    expect_defaults("wrong entries");
}

TEST_F(EquipmentDataTest, DailyUtilitiesAreTheEnergyDrawsTimesTheRate) {
    put("equipment", {{"stove", {{"energy_draw", 1.5}}},
                      {"table", Json::object()},
                      {"fridge", {{"energy_draw", 1.0}}}});
    put("economy", {{"utility_rate", 6.0}});
    EXPECT_EQ(EquipmentData::daily_utilities(Json::array()), 0.0);
    EXPECT_EQ(EquipmentData::daily_utilities(Json::object()), 0.0);
    // The stove counts once for each time it stands in the kitchen, and the table has no energy
    // draw and adds 0. The element without an id and the bare number are passed over, which leaves
    // 4.0 x 6 = 24.
    Json kitchen = Json::parse(R"([{"equipment_id": "stove", "x": 0, "y": 0},
                                   {"equipment_id": "table", "x": 0, "y": 1},
                                   {"equipment_id": "fridge", "x": 5, "y": 5},
                                   {"equipment_id": "stove", "x": 2, "y": 0},
                                   {"x": 4, "y": 4}, 17])");
    EXPECT_DOUBLE_EQ(EquipmentData::daily_utilities(kitchen), (1.5 + 1.0 + 1.5) * 6.0);
}

}  // namespace isle
