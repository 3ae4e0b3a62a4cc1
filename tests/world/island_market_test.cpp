/*
 * Checks how a day's diners are split among the venues. standard_venues builds the list, player
 * first, and allocate gives each venue its weight, base attractiveness plus popularity, as a
 * fraction of the total, rounded on its own. player_walkins yields the player's part of such a
 * split for a season and day. The base weight comes from the "competitors" dataset, or is 0.1
 * without it.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "world/island_market.h"

namespace isle {

class IslandMarketTest : public test::FixtureDataTest {
protected:
    static Json venues(const char* text) { return Json::parse(text); }
};

TEST_F(IslandMarketTest, AllocationSplitsByAttractivenessAndRoundsEachVenueHalfAway) {
    // attractiveness 0.5, 0.7, 0.4 of 1.6: 62.5, 87.5 (a hair below in binary), 50
    Json three = venues(R"([{"id": "you", "popularity": 0.4}, {"id": "a", "popularity": 0.6},
                            {"id": "b", "popularity": 0.3}])");
    Json guests = IslandMarket::allocate(three, 200.0);
    ASSERT_EQ(guests.size(), 3u);
    // 200 x 0.5 / 1.6 = 62.5, and halves round away from zero.
    EXPECT_EQ(guests["you"], 63);
    EXPECT_EQ(guests["b"], 50);
    // Compared loosely because a's 87.5 may fall to either side of the half in floating point.
    EXPECT_GT(guests["a"].get<int>(), guests["b"].get<int>());
    // Separate rounding can be off by half a guest per venue, so the sum need not be exactly 200.
    EXPECT_NEAR(guests["you"].get<int>() + guests["a"].get<int>() + guests["b"].get<int>(), 200, 3);
    EXPECT_EQ(IslandMarket::allocate(three, 200.0), guests);

    Json two = venues(R"([{"id": "you", "popularity": 0.4}, {"id": "a", "popularity": 0.6}])");
    // Without b the total is 1.2, so the player gets 200 x 0.5 / 1.2, about 83.
    EXPECT_GT(int_of(IslandMarket::allocate(two, 200.0), "you", 0), 63);
}

TEST_F(IslandMarketTest, AllocationEdgeCases) {
    struct Case {
        const char* attractiveness;
        const char* venues;
        double diners;
        const char* expected;
    };
    // Both duplicates still weigh in the total: 1.0 + 0.1 = 1.1, so the later one gets 110 x 0.1 /
    // 1.1 = 10. The popularity of -0.5 makes a total of -0.4, which is treated like 0.
    for (Case c : {
             // a later duplicate replaces the earlier one; a missing popularity counts as 0
             Case{"0.1", R"([{"id": "a", "popularity": 0.9}, {"id": "a"}])", 110.0, R"({"a": 10})"},
             // nothing attractive at all: nobody is allocated
             Case{"0", R"([{"id": "you", "popularity": 0}, {"id": "a", "popularity": 0}])", 100.0,
                  "{}"},
             Case{"0.1", R"([{"id": "you", "popularity": -0.5}])", 100.0, "{}"},
             Case{"0.1", "[]", 100.0, "{}"},
             Case{"0.1", R"({"you": 1})", 100.0, "{}"},
         }) {
        put("competitors",
            Json::parse(std::string(R"({"base_attractiveness": )") + c.attractiveness + "}"));
        EXPECT_EQ(IslandMarket::allocate(venues(c.venues), c.diners), Json::parse(c.expected))
            << c.venues;
    }
}

TEST_F(IslandMarketTest, StandardVenuesPutYouFirstThenRivalsAtTheirBasePopularity) {
    put("competitors", Json::parse(R"({"competitors": [
        {"id": "strandcafe", "popularity": 0.7}, {"id": "kiosk"}]})"));
    // A rival without a popularity is still listed, at 0.0.
    EXPECT_EQ(IslandMarket::standard_venues(0.25), Json::parse(R"([
        {"id": "you", "popularity": 0.25},
        {"id": "strandcafe", "popularity": 0.7},
        {"id": "kiosk", "popularity": 0.0}])"));
}

TEST_F(IslandMarketTest, WithNoRivalsOrDataThePlayerGetsEveryDiner) {
    EXPECT_EQ(IslandMarket::standard_venues(0.0).size(), 1u);
    // The lone venue's share is 0.1 / 0.1 = 1, and 245.4 rounds to 245.
    EXPECT_EQ(IslandMarket::allocate(IslandMarket::standard_venues(0.0), 245.4),
              Json::parse(R"({"you": 245})"));
    EXPECT_EQ(IslandMarket::player_walkins("summer", 0, 0.0), 245);
    put("competitors", Json::parse(R"({"base_attractiveness": 0})"));
    // The map has no "you" entry then, and the missing count reads as 0.
    EXPECT_EQ(IslandMarket::player_walkins("summer", 0, 0.0), 0);  // total 0: an empty map
}

}  // namespace isle
