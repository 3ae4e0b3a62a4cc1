/*
 * Runs the background lookups and the start of a new game against a small dataset with some
 * malformed entries. The fixture installs that dataset before a test body runs, and the lookups
 * read it by id. start_game then writes the chosen id, the added capital and the popularity floor
 * into a GameState. That state finally goes through SaveManager and back, so the id has to be in
 * both to_dict and from_dict.
 */
#include <gtest/gtest.h>

#include "player/backgrounds.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"

namespace isle {

class BackgroundsTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // The second chef's 0.9 must lose to the first one's 0.2, and the record without an id
        // must not be found by a lookup for an empty id.
        put("backgrounds", Json::parse(R"({"backgrounds": [
            {"id": "chef", "name_key": "background.chef.name", "cook_speed": 0.2},
            {"name_key": "nameless", "start_capital": 999.0},
            "not a record",
            {"id": "heir", "start_capital": 300.0, "start_popularity": 0.3, "loan_interest_mult": 0.5},
            {"id": "chef", "cook_speed": 0.9}
        ]})"));
    }
};

TEST_F(BackgroundsTest, LookupsTakeTheFirstMatchAndDefaultForTheUnlisted) {
    // The list comes back unfiltered, so the bare string and the record without an id count
    // towards the five.
    EXPECT_EQ(Backgrounds::all().size(), 5u);
    EXPECT_EQ(Backgrounds::get_bg("chef")["name_key"], "background.chef.name");
    EXPECT_DOUBLE_EQ(Backgrounds::cook_speed("chef"), 0.2);
    // A multiplier that isn't given is 1.0, which changes nothing, while an absent amount or bonus
    // is 0.0.
    EXPECT_DOUBLE_EQ(Backgrounds::loan_interest_mult("chef"), 1.0);
    EXPECT_DOUBLE_EQ(Backgrounds::start_capital("heir"), 300.0);
    EXPECT_DOUBLE_EQ(Backgrounds::start_popularity("heir"), 0.3);
    EXPECT_DOUBLE_EQ(Backgrounds::loan_interest_mult("heir"), 0.5);

    // No choice, an unknown choice, and a record without an id all apply nothing.
    for (const char* id : {"", "pirate"}) {
        EXPECT_TRUE(Backgrounds::get_bg(id).empty()) << id;
        EXPECT_DOUBLE_EQ(Backgrounds::start_capital(id), 0.0) << id;
        EXPECT_DOUBLE_EQ(Backgrounds::start_popularity(id), 0.0) << id;
        EXPECT_DOUBLE_EQ(Backgrounds::cook_speed(id), 0.0) << id;
        EXPECT_DOUBLE_EQ(Backgrounds::loan_interest_mult(id), 1.0) << id;
    }

    put("backgrounds", Json::array());
    EXPECT_TRUE(Backgrounds::all().empty());
    EXPECT_DOUBLE_EQ(Backgrounds::cook_speed("chef"), 0.0);
}

TEST_F(BackgroundsTest, ANewGameTakesCapitalAndAPopularityFloorOnce) {
    GameState state;
    state.money = 500.0;
    state.popularity = 0.1;
    Backgrounds::start_game(state, "heir");
    EXPECT_EQ(state.background_id, "heir");
    // The capital is added, 500 + 300 = 800, but the popularity is only raised to 0.3, not
    // increased by it.
    EXPECT_DOUBLE_EQ(state.money, 800.0);
    EXPECT_DOUBLE_EQ(state.popularity, 0.3);

    GameState known;
    known.popularity = 0.5;  // already above the floor: kept
    Backgrounds::start_game(known, "heir");
    EXPECT_DOUBLE_EQ(known.popularity, 0.5);

    GameState plain;
    plain.money = 500.0;
    Backgrounds::start_game(plain, "pirate");
    // The id is stored even when no record matches it; only the effects are missing.
    EXPECT_EQ(plain.background_id, "pirate");
    EXPECT_DOUBLE_EQ(plain.money, 500.0);
    EXPECT_DOUBLE_EQ(plain.popularity, 0.0);

    test::TempDir user;
    SaveManager saves(user.path());
    ASSERT_TRUE(saves.save(state.to_dict()));
    GameState loaded;
    loaded.from_dict(saves.load_data());
    EXPECT_EQ(loaded.background_id, "heir");
}

}  // namespace isle
