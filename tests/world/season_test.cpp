/*
 * Checks season lookup and the guest estimate built on it. A season id leads to a demand and a
 * name key, and the estimate multiplies the base guests by that demand and by a market share that
 * grows with popularity. Unknown ids and unusable data must fall back to defaults instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "world/season.h"

namespace isle {

class SeasonTest : public test::FixtureDataTest {};

TEST_F(SeasonTest, LookupTakesTheFirstMatchAndFillsMissingKeys) {
    put("seasons", Json::parse(R"({"seasons": [
        {"id": "off", "key": "season.off", "demand": 0.5},
        {"id": "off", "key": "season.other", "demand": 9.0},
        {"id": "bare"}
    ]})"));
    // The repeated "off" record stays in the list, although the lookups below never reach its
    // demand of 9.0.
    EXPECT_EQ(Season::all().size(), 3u);
    EXPECT_DOUBLE_EQ(Season::demand("off"), 0.5);
    EXPECT_EQ(Season::name_key("off"), "season.off");
    EXPECT_DOUBLE_EQ(Season::demand("bare"), 1.0);
    EXPECT_EQ(Season::name_key("bare"), "bare");
    EXPECT_DOUBLE_EQ(Season::demand("winter"), 1.0);
    EXPECT_EQ(Season::name_key("winter"), "winter");
}

struct GuestCase {
    double popularity;
    int expected;
};

TEST_F(SeasonTest, ExpectedGuestsInterpolateTheShareAndClampPopularity) {
    // base 10 (truncated from 10.9) x demand 2 x share from 0.5 to 1.0
    put("seasons", Json::parse(R"({"base_guests": 10.9, "min_market_share": 0.5,
                                   "seasons": [{"id": "peak", "demand": 2.0}]})"));
    EXPECT_EQ(Season::base_guests(), 10);
    // The share is 0.5 + 0.5 x popularity. At 0.05 that is 20 x 0.525 = 10.5, rounded to 11, while
    // 1.7 counts as 1 and -3 as 0.
    for (GuestCase c : {GuestCase{0.0, 10}, GuestCase{0.5, 15}, GuestCase{1.0, 20},
                        GuestCase{1.7, 20}, GuestCase{-3.0, 10}, GuestCase{0.05, 11}}) {
        EXPECT_EQ(Season::expected_guests("peak", c.popularity), c.expected) << c.popularity;
    }
    // 10 x 1.0 x 0.75 = 7.5 rounds away from zero
    EXPECT_EQ(Season::expected_guests("unknown", 0.5), 8);
}

TEST_F(SeasonTest, MissingOrMistypedDatasetGivesTheDefaults) {
    for (const char* text : {"", "[1, 2]", "7", R"({"seasons": {"off": 1}, "base_guests": "x"})"}) {
        if (*text) put("seasons", Json::parse(text));
        // config() must give an object even when the dataset is a list or a number, so that
        // members can be looked up in it.
        EXPECT_TRUE(Season::config().is_object()) << text;
        EXPECT_TRUE(Season::all().empty()) << text;
        EXPECT_DOUBLE_EQ(Season::demand("summer"), 1.0) << text;
        EXPECT_EQ(Season::name_key("summer"), "summer") << text;
        EXPECT_EQ(Season::base_guests(), 14) << text;
        EXPECT_EQ(Season::expected_guests("summer", 0.0), 6) << text;  // 14 x 0.4 = 5.6
        EXPECT_EQ(Season::expected_guests("summer", 1.0), 14) << text;
    }
}

}  // namespace isle
