/*
 * Checks the weighted rolls for the day's weather and tide. A roll scales one random draw by the
 * sum of the weights and walks the list until the draw is used up. Scripted draws make each
 * outcome exact, and the draw count is checked as well, because an extra or missing draw would
 * shift every later result taken from the same generator. When there is nothing to choose from, a
 * fixed answer comes back without a draw.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "world/weather.h"

namespace isle {

class WeatherTest : public test::FixtureDataTest {};

struct DrawCase {
    double draw;
    const char* id;
};

// The storm has no weight and counts as 1, so the total is 4. A draw of 0.25 gives exactly 1.0 and
// still belongs to sunny, while 0.2501 gives 1.0004 and falls to rainy.
TEST_F(WeatherTest, RollPicksByWeightWithExactThresholds) {
    // weights 1, 2, 1: the edges of the cumulative weight belong to the earlier entry
    put("weather", Json::parse(R"({"conditions": [
        {"id": "sunny", "weight": 1}, {"id": "rainy", "weight": 2}, {"id": "storm"}
    ]})"));
    for (DrawCase c :
         {DrawCase{0.0, "sunny"}, DrawCase{0.25, "sunny"}, DrawCase{0.2501, "rainy"},
          DrawCase{0.75, "rainy"}, DrawCase{0.7501, "storm"}, DrawCase{0.999, "storm"}}) {
        test::ScriptedRandom rng({c.draw});
        EXPECT_EQ(Weather::roll(rng)["id"], c.id) << c.draw;
        EXPECT_EQ(rng.draws(), 1) << c.draw;
    }
}

TEST_F(WeatherTest, ARoundingSliverLeftAfterTheWholeListFallsToTheLastEntry) {
    // 0.1 + 0.1 + 0.1 sums a hair above what three subtractions of 0.1 take away again
    put("weather", Json::parse(R"({"conditions": [
        {"id": "sunny", "weight": 0.1}, {"id": "rainy", "weight": 0.1}, {"id": "storm", "weight": 0.1}
    ]})"));
    // A draw of 1.0 starts at the full sum, about 0.30000000000000004. Taking 0.1 away three times
    // leaves a remainder just above zero, so no entry claims the draw and the last one must serve.
    test::ScriptedRandom rng({1.0});
    EXPECT_EQ(Weather::roll(rng)["id"], "storm");
    EXPECT_EQ(rng.draws(), 1);
}

TEST_F(WeatherTest, PickedConditionFillsItsRecordAndMissingMembersTakeDefaults) {
    put("weather", Json::parse(R"({"conditions": [
        {"id": "storm", "key": "weather.storm", "demand_mult": 0.4, "ferry_ok": false,
         "favor_tag": "hearty"},
        {"id": "odd"}
    ]})"));
    // Both weights default to 1, so 0.1 becomes 0.2 and picks the storm, and 0.9 becomes 1.8 and
    // picks the second entry.
    test::ScriptedRandom rng({0.1, 0.9});
    EXPECT_EQ(Weather::roll(rng), Json::parse(R"({"id": "storm", "key": "weather.storm",
        "demand_mult": 0.4, "ferry_ok": false, "favor_tag": "hearty"})"));
    // The id is kept as given, while a missing key takes that of cloudy weather.
    EXPECT_EQ(Weather::roll(rng), Json::parse(R"({"id": "odd", "key": "weather.cloudy",
        "demand_mult": 1.0, "ferry_ok": true, "favor_tag": ""})"));
}

// The sum decides, not the single weights: the tides of 2 and -2 also add up to zero and give the
// first entry.
TEST_F(WeatherTest, WeightsSummingToZeroGiveTheFirstEntryWithoutADraw) {
    put("weather", Json::parse(R"({
        "conditions": [{"id": "fog", "weight": 0}, {"id": "sunny", "weight": 0}],
        "tides": [{"id": "low", "key": "tide.low", "weight": 2}, {"id": "high", "weight": -2}]
    })"));
    test::ScriptedRandom rng({0.99});
    EXPECT_EQ(Weather::roll(rng)["id"], "fog");
    // The whole record is compared, so the weight must not be carried into the result.
    EXPECT_EQ(Weather::roll_tide(rng), Json::parse(R"({"id": "low", "key": "tide.low"})"));
    EXPECT_EQ(rng.draws(), 0);
}

TEST_F(WeatherTest, TideRollDrawsOnce) {
    put("weather", Json::parse(R"({"tides": [{"id": "high", "key": "tide.high"},
                                             {"id": "low", "key": "tide.low"}]})"));
    // The total weight is 2, so 0.7 becomes 1.4 and picks the second tide, while 0.2 becomes 0.4
    // and picks the first. The three calls below use the draws in this order.
    test::ScriptedRandom rng({0.7, 0.7, 0.2});
    EXPECT_EQ(Weather::roll_tide(rng)["key"], "tide.low");
    EXPECT_EQ(rng.draws(), 1);
    // The venue's rules, read once, pick the same key with the same single draw.
    const Weather::Rules rules = Weather::rules();
    EXPECT_EQ(Weather::roll_tide_key(rng, rules), "tide.low");
    EXPECT_EQ(Weather::roll_tide_key(rng, rules), "tide.high");
    EXPECT_EQ(rng.draws(), 3);
}

TEST_F(WeatherTest, MissingOrMistypedDataGivesACloudyDayAndHighTideWithoutDraws) {
    const Json cloudy = Json::parse(R"({"id": "cloudy", "key": "weather.cloudy",
        "demand_mult": 1.0, "ferry_ok": true, "favor_tag": ""})");
    const Json high = Json::parse(R"({"id": "high", "key": "tide.high"})");
    for (const char* text : {"", "[]", "\"sunny\"", R"({"conditions": [], "tides": []})",
                             R"({"conditions": {"id": "sunny"}, "tides": 3})"}) {
        if (*text) put("weather", Json::parse(text));
        // No draws are scripted, since none of these texts offers a list with entries to choose
        // from.
        test::ScriptedRandom rng;
        EXPECT_EQ(Weather::roll(rng), cloudy) << text;
        EXPECT_EQ(Weather::roll_tide(rng), high) << text;
        EXPECT_EQ(Weather::roll_tide_key(rng), "tide.high") << text;
        EXPECT_EQ(rng.draws(), 0) << text;
    }
}

}  // namespace isle
