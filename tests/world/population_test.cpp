/*
 * Checks how a base population becomes the player's walk-in guests. Season demand and the day's
 * factor scale the population, the eat-out rate turns it into diners, and the allocation among the
 * competitors gives the player a share. Each test puts small datasets in place first and then
 * compares hand-worked figures. Most steps can be called with an id, which looks the data up, or
 * with rules read beforehand, and both ways must agree.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "world/island_market.h"
#include "world/population.h"
#include "world/season.h"

namespace isle {

class PopulationTest : public test::FixtureDataTest {};

TEST_F(PopulationTest, DayFactorCyclesThroughTheListAndWrapsNegativeDays) {
    // The text "x" is not a number and counts as 1.0, but it keeps its place, so the cycle is
    // three days long. Day 7 lands on index 1, day -1 on index 2 and day -2 on index 1.
    put("population", Json::parse(R"({"day_factors": [0.5, 2.0, "x"]})"));
    struct Case {
        int dow;
        double factor;
    };
    for (Case c : {Case{0, 0.5}, Case{1, 2.0}, Case{2, 1.0}, Case{3, 0.5}, Case{7, 2.0},
                   Case{-1, 1.0}, Case{-2, 2.0}}) {
        EXPECT_DOUBLE_EQ(Population::day_factor(c.dow), c.factor) << c.dow;
        EXPECT_DOUBLE_EQ(Population::day_factor(c.dow, Population::rules()), c.factor) << c.dow;
    }
}

TEST_F(PopulationTest, IslandPopulationRoundsOnceAndDinersDoNotRoundAgain) {
    put("seasons", Json::parse(R"({"seasons": [{"id": "summer", "demand": 1.25}]})"));
    put("population", Json::parse(R"({"base_population": 10, "eat_out_rate": 0.35,
                                      "day_factors": [1.0, 1.1]})"));
    EXPECT_EQ(Population::island_population("summer", 0), 13);  // 12.5 away from zero
    EXPECT_EQ(Population::island_population("summer", 1), 14);  // 13.75
    EXPECT_EQ(Population::island_population("off", 1), 11);     // unknown season: demand 1.0
    const Season::Rules seasons = Season::rules();
    // This form takes the demand itself instead of a season id: 10 x 1.25 x 1.1 = 13.75, which
    // rounds to 14.
    EXPECT_EQ(
        Population::island_population(Season::demand("summer", seasons), 1, Population::rules()),
        14);
    EXPECT_EQ(Population::island_population(Season::demand("off", seasons), 1, Population::rules()),
              11);
    // Diners start from the rounded 13 and stay fractional at 4.55. Starting from the unrounded
    // 12.5 would give 4.375.
    EXPECT_DOUBLE_EQ(Population::diners("summer", 0), 13 * 0.35);
    EXPECT_DOUBLE_EQ(Population::eat_out_rate(), 0.35);
}

TEST_F(PopulationTest, YourWalkinsAreThePlayersShareOfTheStandardAllocation) {
    put("population", Json::parse(R"({"base_population": 400, "eat_out_rate": 0.5,
                                      "day_factors": [1.0, 1.5]})"));
    put("competitors", Json::parse(R"({"competitors": [{"id": "a", "popularity": 0.6},
                                                       {"id": "b", "popularity": 0.3}]})"));
    for (int dow : {0, 1}) {
        for (double p : {0.0, 0.4, 1.0}) {
            // No seasons are put in place, so "any" is an unknown id with demand 1.0. That leaves
            // 200 diners on day 0 and 300 on day 1.
            int walkins = Population::your_walkins("any", dow, p);
            EXPECT_EQ(walkins, IslandMarket::player_walkins("any", dow, p));
            EXPECT_EQ(walkins, Population::your_walkins(1.0, dow, p, Population::rules(),
                                                        Competitors::rules()));
            // The fallback of -1 lets an allocation without a "you" entry fail, where a fallback
            // of 0 could pass for a player without guests.
            EXPECT_EQ(walkins, int_of(IslandMarket::allocate(IslandMarket::standard_venues(p),
                                                             Population::diners("any", dow)),
                                      "you", -1));
        }
    }
    // 200 diners over 0.5, 0.7, 0.4 of attractiveness
    EXPECT_EQ(Population::your_walkins("any", 0, 0.4), 63);
}

TEST_F(PopulationTest, MissingOrMistypedDatasetGivesTheDefaults) {
    for (const char* text : {"", "[350]", R"({"day_factors": 5, "base_population": "many"})"}) {
        // The empty text stands for no dataset at all and has to come first, before a later turn
        // of the loop puts one in place.
        if (*text) put("population", Json::parse(text));
        EXPECT_DOUBLE_EQ(Population::day_factor(4), 1.0) << text;
        EXPECT_DOUBLE_EQ(Population::eat_out_rate(), 0.7) << text;
        EXPECT_EQ(Population::island_population("summer", 4), 350) << text;
        // 350 x 0.7 = 245, and with no competitors the whole number goes to the player even at a
        // popularity of 0.3.
        EXPECT_DOUBLE_EQ(Population::diners("summer", 4), 245.0) << text;
        EXPECT_EQ(Population::your_walkins("summer", 4, 0.3), 245) << text;  // no rivals
        const Population::Rules rules = Population::rules();
        EXPECT_DOUBLE_EQ(Population::day_factor(4, rules), 1.0) << text;
        EXPECT_EQ(Population::island_population(1.0, 4, rules), 350) << text;
        EXPECT_EQ(Population::your_walkins(1.0, 4, 0.3, rules, Competitors::rules()), 245) << text;
    }
}

}  // namespace isle
