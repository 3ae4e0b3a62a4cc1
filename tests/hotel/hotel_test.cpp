/*
 * Checks the hotel's arithmetic and the state changes built on it. Popularity, season and upgrades
 * decide how many rooms are occupied, the occupied rooms decide the breakfast covers, and running
 * a night adds both nets to the player's money. The calculations depend on their arguments and on
 * the shared game data, while building, buying and running a night also change the GameState
 * passed in. Built-in defaults stand in for missing "hotel" data, so a test puts in only the
 * values it wants to differ.
 */
#include "hotel/hotel.h"

#include <gtest/gtest.h>

#include "decor/decor.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"

namespace isle {

class HotelTest : public test::FixtureDataTest {
protected:
    // Puts in the seasons alone. Without "hotel" data the defaults apply, among them a rate of 60
    // and a cleaning cost of 12 per room, and the figures below rest on them.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("seasons", Json::parse(R"({"seasons": [{"id": "off", "demand": 0.5},
                                                    {"id": "summer", "demand": 1.2}]})"));
    }
    // The second sauna entry carries a cost and a rate far from the first, so a lookup that took
    // the last match would show up clearly in the results.
    void put_wellness() {
        put("hotel", Json::parse(R"({"wellness": [
            {"id": "sauna", "cost": 1500, "rate_mult": 1.2, "occupancy_bonus": 0.05},
            {"id": "spa", "cost": 3000, "rate_mult": 1.5, "occupancy_bonus": 0.1},
            {"id": "sauna", "cost": 1, "rate_mult": 9.0}]})"));
    }
    static Json ids(std::initializer_list<const char*> list) {
        // A default-constructed Json is null, so starting from an array keeps an empty list an
        // array as well.
        Json a = Json::array();
        for (const char* id : list) a.push_back(id);
        return a;
    }
};

TEST_F(HotelTest, OccupancyRisesWithPopularityAndUpgrades) {
    // Popularity is held to 0 to 1 and mapped onto 0.2 to 0.9: 0.2 + 0.7 x 0.8 = 0.76. Values of
    // -1 and 3 therefore land on the two ends.
    EXPECT_NEAR(Hotel::occupancy(0.8), 0.76, 1e-12);
    EXPECT_NEAR(Hotel::occupancy(0.5), 0.55, 1e-12);
    EXPECT_NEAR(Hotel::occupancy(-1.0), 0.2, 1e-12);
    EXPECT_NEAR(Hotel::occupancy(3.0), 0.9, 1e-12);

    put_wellness();
    // Bonuses are added after the mapping: 0.2 + 0.05 = 0.25. An unknown id such as "ghost" adds
    // nothing, which leaves 0.55 + 0.1 = 0.65.
    EXPECT_NEAR(Hotel::occupancy(0.0, ids({"sauna"})), 0.25, 1e-12);
    EXPECT_NEAR(Hotel::occupancy(1.0, ids({"sauna", "spa"})), 1.0, 1e-12);  // 1.05 held at 1
    EXPECT_NEAR(Hotel::occupancy(0.5, ids({"ghost", "spa"})), 0.65, 1e-12);
    // The first upgrade of a repeated id counts; lookup never reaches the later entry.
    EXPECT_NEAR(Hotel::rate_with(ids({"sauna"})), 72.0, 1e-9);
    // Rate factors multiply instead of adding up: 60 x 1.2 x 1.5 = 108.
    EXPECT_NEAR(Hotel::rate_with(ids({"sauna", "spa"})), 108.0, 1e-9);
    EXPECT_NEAR(Hotel::rate_with(ids({"ghost"})), 60.0, 1e-12);
    EXPECT_EQ(Hotel::upgrade_cost("sauna"), 1500.0);
    // The entry has no name key of its own, so the id comes back in its place.
    EXPECT_EQ(Hotel::upgrade_name_key("spa"), "spa");
}

TEST_F(HotelTest, ANightFillsRoomsByOccupancyAndSeason) {
    // 0.76 x 1.2 = 0.912 of 10 rooms -> 9.12, rounded to 9.
    Json night = Hotel::night(10, 0.8, "summer");
    EXPECT_EQ(night["rooms"], 10);
    EXPECT_EQ(night["occupied"], 9);
    // Revenue and cleaning both count occupied rooms, not built ones: 9 x 60 = 540 and 9 x 12 =
    // 108.
    EXPECT_DOUBLE_EQ(night["revenue"].get<double>(), 540.0);
    EXPECT_DOUBLE_EQ(night["cleaning"].get<double>(), 108.0);
    EXPECT_DOUBLE_EQ(night["net"].get<double>(), 432.0);

    EXPECT_EQ(Hotel::night(10, 0.8, "off")["occupied"], 4);         // 0.38 -> 3.8
    EXPECT_EQ(Hotel::night(10, 0.8, "unheard_of")["occupied"], 8);  // demand 1.0: 7.6
    EXPECT_EQ(Hotel::night(10, 1.0, "summer")["occupied"], 10);     // 1.08 held at 1
    EXPECT_GT(Hotel::night(20, 0.8, "summer")["revenue"].get<double>(),
              Hotel::night(5, 0.8, "summer")["revenue"].get<double>());

    // Without rooms the night comes out as zeros, and the room count is handed back as given, even
    // when negative.
    for (int64_t rooms : {0, -3}) {
        Json empty = Hotel::night(rooms, 0.8, "summer");
        EXPECT_EQ(empty["rooms"], rooms);
        EXPECT_EQ(empty["occupied"], 0);
        EXPECT_EQ(empty["net"].get<double>(), 0.0);
    }

    // Equal limits pin the occupancy at 0.5 whatever the popularity, so five rooms give exactly
    // 2.5 and show which way a half is rounded.
    put("hotel", {{"occupancy_min", 0.5}, {"occupancy_max", 0.5}});
    EXPECT_EQ(Hotel::night(5, 0.3, "unheard_of")["occupied"], 3);  // 2.5 -> 3
}

TEST_F(HotelTest, UpgradesEarnMoreOnTheSameNight) {
    put_wellness();
    Json plain = Hotel::night(10, 0.7, "summer");
    // Both factors grow. Plain: 0.69 x 1.2 = 0.828 fills 8 rooms at 60, which is 480. Upgraded:
    // 0.84 x 1.2 is held at 1 and fills 10 rooms at 108, which is 1080.
    Json upgraded = Hotel::night(10, 0.7, "summer", ids({"sauna", "spa"}));
    EXPECT_GT(upgraded["revenue"].get<double>(), plain["revenue"].get<double>());
    EXPECT_NEAR(upgraded["revenue"].get<double>(), upgraded["occupied"].get<double>() * 108.0,
                1e-9);
}

TEST_F(HotelTest, BreakfastCoversAndMoney) {
    // Occupied rooms and the covers expected from them: 10 give 14.4 and so 14, 5 give 7.2 and so
    // 7, 20 give 28.8 and so 29. A negative count is treated as none.
    struct Case {
        int64_t occupied;
        int64_t covers;
    };
    // 1.6 persons x 0.9 take rate per room, rounded half away from zero.
    for (const Case& c : {Case{10, 14}, Case{5, 7}, Case{20, 29}, Case{0, 0}, Case{-4, 0}}) {
        Json b = Hotel::breakfast(c.occupied);
        EXPECT_EQ(b["covers"], c.covers) << c.occupied;
        EXPECT_DOUBLE_EQ(b["revenue"].get<double>(), c.covers * 12.0);
        EXPECT_DOUBLE_EQ(b["food_cost"].get<double>(), c.covers * 4.0);
        EXPECT_DOUBLE_EQ(b["net"].get<double>(), c.covers * 8.0);
    }
    // Half a cover per room makes five rooms come to exactly 2.5, a tie that none of the cases
    // above reaches.
    put("hotel", {{"persons_per_room", 1.0}, {"breakfast_take_rate", 0.5}});
    EXPECT_EQ(Hotel::breakfast(5)["covers"], 3);  // 2.5 -> 3
}

TEST_F(HotelTest, BuildingRoomsAndBuyingUpgrades) {
    put_wellness();
    GameState state;
    state.money = 2000.0;
    EXPECT_TRUE(Hotel::add_room(state));
    EXPECT_DOUBLE_EQ(state.money, 1200.0);
    EXPECT_EQ(state.hotel_rooms, 1);
    EXPECT_TRUE(Hotel::add_room(state));
    EXPECT_FALSE(Hotel::add_room(state));  // 400 left, a room costs 800
    EXPECT_EQ(state.hotel_rooms, 2);

    state.money = 2000.0;
    EXPECT_TRUE(Hotel::buy_upgrade(state, "sauna"));
    EXPECT_DOUBLE_EQ(state.money, 500.0);
    EXPECT_FALSE(Hotel::buy_upgrade(state, "sauna"));  // bought already
    EXPECT_FALSE(Hotel::buy_upgrade(state, "spa"));    // too dear
    EXPECT_FALSE(Hotel::buy_upgrade(state, "ghost"));  // no such upgrade
    // The refusals have left both the list of upgrades and the money untouched.
    EXPECT_EQ(state.hotel_upgrades, ids({"sauna"}));
    EXPECT_DOUBLE_EQ(state.money, 500.0);
}

TEST_F(HotelTest, RunningANightBanksBothNets) {
    GameState state;
    state.money = 100.0;
    // With no rooms the result is empty and no money moves, so a caller can tell this from a night
    // that merely earned nothing.
    EXPECT_TRUE(Hotel::run_night(state).empty());  // no rooms
    EXPECT_DOUBLE_EQ(state.money, 100.0);

    state.hotel_rooms = 10;
    state.popularity = 0.8;
    state.marketing_boost = 0.5;  // the hotel ignores campaigns
    state.season_id = "";         // no season yet: summer
    Json result = Hotel::run_night(state);
    EXPECT_EQ(result["night"], Hotel::night(10, 0.8, "summer"));
    EXPECT_EQ(result["breakfast"], Hotel::breakfast(9));
    // Breakfast is worked out from the 9 occupied rooms, not the 10 built. The 13 covers bring 8
    // each, so the money ends at 100 + 432 + 104 = 636.
    EXPECT_DOUBLE_EQ(state.money, 100.0 + 432.0 + 13 * 8.0);  // 9 rooms: 12.96 covers

    state.season_id = "off";
    Json off = Hotel::run_night(state);
    EXPECT_EQ(off["night"]["occupied"], 4);
}

TEST_F(HotelTest, MissingOrWrongTypedDataGivesTheDefaults) {
    // The null stands for no data at all, the string is the wrong type for the whole table, and
    // the last value has an object where the list of upgrades belongs.
    for (const Json& data : {Json(), Json("hotel"), Json::parse(R"({"wellness": {"a": 1}})")}) {
        if (data.is_null())
            GameData::global().clear();
        else
            put("hotel", data);
        EXPECT_EQ(Hotel::room_rate(), 60.0);
        EXPECT_EQ(Hotel::clean_cost(), 12.0);
        EXPECT_EQ(Hotel::room_price(), 800.0);
        EXPECT_TRUE(Hotel::wellness().empty());
        EXPECT_NEAR(Hotel::occupancy(0.8), 0.76, 1e-12);
        EXPECT_EQ(Hotel::breakfast(10)["covers"], 14);
    }
}

TEST_F(HotelTest, RoomsUpgradesAndDecorSurviveASaveAndReload) {
    test::TempDir user;
    SaveManager saves(user.path());
    GameState state;
    state.hotel_rooms = 3;
    state.hotel_upgrades = ids({"sauna", "spa"});
    state.decor = ids({"candles", "ceramic_plates"});
    ASSERT_TRUE(saves.save(state.to_dict()));

    // Loading into a second state shows that the values come from the file and not from the object
    // that was saved.
    GameState loaded;
    loaded.from_dict(saves.load_data());
    EXPECT_EQ(loaded.hotel_rooms, 3);
    EXPECT_EQ(loaded.hotel_upgrades, state.hotel_upgrades);
    EXPECT_EQ(loaded.decor, state.decor);
}

}  // namespace isle
