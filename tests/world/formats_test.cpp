/*
 * Covers the lookup of venue formats by id and the rule for switching between them. The getters
 * read one entry of the "formats" dataset and fall back field by field, so an unknown id yields a
 * usable default. choose builds on the unlock test, comparing the state's peak_stars with the
 * entry's threshold, and writes format_id only on success.
 */
#include "world/formats.h"

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "support/game_fixture.h"

namespace isle {

class FormatsTest : public test::FixtureDataTest {
protected:
    // GoogleTest calls just the most derived SetUp, so the base one must be called here, ahead of
    // put.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("formats", Json::parse(R"({
            "restaurant": {"name_key": "format.restaurant", "desc_key": "format.restaurant_desc",
                           "seats": 12.8, "rent_mult": 1.6, "demand_mult": 0.9, "unlock_stars": 3.5},
            "bistro": {"seats": 6},
            "kiosk": "not an object"})"));
    }
};

TEST_F(FormatsTest, EntriesInSortedOrderWithDefaults) {
    // The order is alphabetical, not that of the data, and kiosk is listed although its value is
    // no object.
    EXPECT_EQ(Formats::all_ids(), (std::vector<std::string>{"bistro", "kiosk", "restaurant"}));
    EXPECT_EQ(Formats::name_key("restaurant"), "format.restaurant");
    EXPECT_EQ(Formats::desc_key("restaurant"), "format.restaurant_desc");
    // 12.8 seats are cut to 12, not rounded to 13.
    EXPECT_EQ(Formats::seats("restaurant"), 12);
    EXPECT_EQ(Formats::rent_mult("restaurant"), 1.6);
    EXPECT_EQ(Formats::demand_mult("restaurant"), 0.9);
    EXPECT_EQ(Formats::seats("bistro"), 6);
    // A malformed entry and an unknown id behave alike: the id itself serves as the name.
    for (const char* id : {"kiosk", "nowhere"}) {
        EXPECT_EQ(Formats::name_key(id), id);
        EXPECT_EQ(Formats::desc_key(id), "");
        EXPECT_EQ(Formats::seats(id), 4);
        EXPECT_EQ(Formats::rent_mult(id), 1.0);
        EXPECT_EQ(Formats::demand_mult(id), 1.0);
        EXPECT_EQ(Formats::unlock_stars(id), 0.0);
    }
}

TEST_F(FormatsTest, UnlockingByBestEverStars) {
    struct Case {
        const char* id;
        double stars;
        bool unlocked;
    };
    // The threshold is inclusive: 3.5 stars unlock what 3.49 do not. An entry without a threshold,
    // or no entry, needs 0 stars.
    const Case cases[] = {{"bistro", 0.0, true},       {"restaurant", 1.0, false},
                          {"restaurant", 3.49, false}, {"restaurant", 3.5, true},
                          {"restaurant", 5.0, true},   {"nowhere", 0.0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Formats::is_unlocked(c.id, c.stars), c.unlocked) << c.id << " " << c.stars;
}

TEST_F(FormatsTest, ChoosingNeedsAnUnlockedKnownFormat) {
    GameState state;
    state.peak_stars = 3.0;
    EXPECT_FALSE(Formats::choose(state, "restaurant"));
    // An unknown id passes the star test, so choose has to check separately that the format
    // exists.
    EXPECT_FALSE(Formats::choose(state, "nowhere"));
    // "bistro" is what a fresh state holds, so both refusals left it alone.
    EXPECT_EQ(state.format_id, "bistro");
    state.peak_stars = 3.5;
    EXPECT_TRUE(Formats::choose(state, "restaurant"));
    EXPECT_EQ(state.format_id, "restaurant");
}

TEST_F(FormatsTest, MissingOrWrongTypedDataLeavesNoFormat) {
    for (const Json& data : {Json(), Json::array({"bistro"})}) {
        if (data.is_null())
            GameData::global().clear();
        else
            put("formats", data);
        EXPECT_TRUE(Formats::all_ids().empty());
        EXPECT_EQ(Formats::seats("restaurant"), 4);
        EXPECT_EQ(Formats::rent_mult("restaurant"), 1.0);
        EXPECT_TRUE(Formats::is_unlocked("restaurant", 0.0));
    }
}

}  // namespace isle
