/*
 * Covers campaign lookup by id and what running one does to the state. run takes the cost from the
 * money, then merges the campaign into what is already active by keeping the larger boost and the
 * larger number of days separately. An unknown id reads as zeros.
 */
#include "world/marketing.h"

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "support/game_fixture.h"

namespace isle {

class MarketingTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // The leading string makes lookups step over a non-object, and the second "flyers" shows
        // that a later duplicate is ignored.
        put("marketing", Json::parse(R"({"campaigns": [
            "junk",
            {"id": "flyers", "cost": 50, "boost": 0.05, "duration": 6.9},
            {"id": "radio", "name_key": "mkt.radio", "cost": 300, "boost": 0.25, "duration": 2},
            {"id": "flyers", "cost": 1, "boost": 0.9, "duration": 99}]})"));
    }
};

TEST_F(MarketingTest, TheFirstCampaignWithTheIdCounts) {
    // The raw list is returned, junk and duplicate included.
    EXPECT_EQ(Marketing::campaigns().size(), 4u);
    EXPECT_EQ(Marketing::name_key("flyers"), "flyers");
    EXPECT_EQ(Marketing::name_key("radio"), "mkt.radio");
    EXPECT_EQ(Marketing::cost("flyers"), 50.0);
    EXPECT_EQ(Marketing::boost("flyers"), 0.05);
    // 6.9 days are cut to 6.
    EXPECT_EQ(Marketing::duration("flyers"), 6);
    EXPECT_EQ(Marketing::cost("tv"), 0.0);
    EXPECT_EQ(Marketing::boost("tv"), 0.0);
    EXPECT_EQ(Marketing::duration("tv"), 0);
}

TEST_F(MarketingTest, RunningKeepsTheStrongerBoostAndTheLongerDays) {
    GameState state;
    state.money = 400.0;
    EXPECT_TRUE(Marketing::run(state, "radio"));
    EXPECT_DOUBLE_EQ(state.money, 100.0);
    EXPECT_DOUBLE_EQ(state.marketing_boost, 0.25);
    EXPECT_EQ(state.marketing_days_left, 2);

    // Weaker but longer: the boost stays, the days grow.
    EXPECT_TRUE(Marketing::run(state, "flyers"));
    // The full 50 is charged even though the boost does not improve.
    EXPECT_DOUBLE_EQ(state.money, 50.0);
    EXPECT_DOUBLE_EQ(state.marketing_boost, 0.25);
    EXPECT_EQ(state.marketing_days_left, 6);

    // Exactly enough money is accepted. The days stay at 6 instead of adding up to 12, since the
    // longer of 6 and 6 is kept.
    EXPECT_TRUE(Marketing::run(state, "flyers"));  // again, while it runs
    EXPECT_DOUBLE_EQ(state.money, 0.0);
    EXPECT_FALSE(Marketing::run(state, "flyers"));  // cannot pay 50
    EXPECT_DOUBLE_EQ(state.money, 0.0);
    EXPECT_EQ(state.marketing_days_left, 6);
}

TEST_F(MarketingTest, MissingOrWrongTypedDataHasNoCampaigns) {
    for (const Json& data : {Json(), Json(7), Json::parse(R"({"campaigns": {"id": "flyers"}})")}) {
        if (data.is_null())
            GameData::global().clear();
        else
            put("marketing", data);
        EXPECT_TRUE(Marketing::campaigns().empty());
        EXPECT_EQ(Marketing::cost("flyers"), 0.0);
        EXPECT_EQ(Marketing::duration("flyers"), 0);
    }
}

}  // namespace isle
