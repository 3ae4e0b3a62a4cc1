/*
 * Checks how food loses freshness over time, from 1.0 down to 0, in cold storage and outside it.
 * The rate is one over the product's cold shelf life, multiplied by the catalogue's outside factor
 * when the item is not in the cold. Items take their shelf life from the global game data that the
 * fixture installs, and advance() then applies the current rate to the seconds passed. The last
 * test feeds missing, zero, negative and NaN values.
 */
#include <limits>

#include <gtest/gtest.h>

#include "storage/freshness_item.h"
#include "support/game_fixture.h"

namespace isle {

class FreshnessItemTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("products", Json::parse(R"({"_config": {"outside_spoilage_multiplier": 4.0},
            "spaghetti": {"name_key": "product.spaghetti", "shelf_life_cold": 40.0},
            "tomato": {"shelf_life_cold": 60.0}})"));
    }
};

TEST_F(FreshnessItemTest, SpaghettiKeepsFourTimesLongerInTheCold) {
    FreshnessItem cold = FreshnessItem::from_data("spaghetti", true);
    // Without the second argument an item starts outside the cold.
    FreshnessItem outside = FreshnessItem::from_data("spaghetti");
    EXPECT_DOUBLE_EQ(cold.shelf_life_cold, 40.0);
    EXPECT_FALSE(outside.in_cold);
    EXPECT_EQ(cold.percent(), 100);
    EXPECT_DOUBLE_EQ(outside.decay_per_sec(), 4.0 * cold.decay_per_sec());
    // 1 / 40 = 0.025 a second, so ten seconds cost 0.25 in the cold and 4 x 0.25 = 1.0 outside,
    // which is just enough to spoil.
    EXPECT_DOUBLE_EQ(cold.decay_per_sec(), 0.025);

    cold.advance(10.0);
    outside.advance(10.0);
    EXPECT_DOUBLE_EQ(cold.freshness, 0.75);
    EXPECT_EQ(cold.percent(), 75);
    EXPECT_FALSE(cold.is_spoiled());
    EXPECT_TRUE(outside.is_spoiled());
    outside.advance(10.0);
    EXPECT_DOUBLE_EQ(outside.freshness, 0.0);  // never below nothing
    EXPECT_EQ(outside.percent(), 0);
}

TEST_F(FreshnessItemTest, MovingIntoTheColdSlowsTheDecayFromThenOn) {
    FreshnessItem tomato = FreshnessItem::from_data("tomato");
    tomato.advance(3.0);  // 3 × 4 / 60 = 0.2 gone outside
    EXPECT_NEAR(tomato.freshness, 0.8, 1e-12);
    const double outside_rate = tomato.decay_per_sec();
    // Changes only the rate from here on; the freshness already lost is kept.
    tomato.set_cold(true);
    EXPECT_LT(tomato.decay_per_sec(), outside_rate);
    tomato.advance(6.0);  // 0.1 in the cold
    EXPECT_NEAR(tomato.freshness, 0.7, 1e-12);
    tomato.set_cold(false);
    EXPECT_DOUBLE_EQ(tomato.decay_per_sec(), outside_rate);
}

TEST_F(FreshnessItemTest, FallbacksAndBoundsHoldWithoutGoodData) {
    FreshnessItem unknown = FreshnessItem::from_data("caviar");
    EXPECT_DOUBLE_EQ(unknown.shelf_life_cold, FreshnessItem::FALLBACK_SHELF_COLD);
    EXPECT_DOUBLE_EQ(FreshnessItem::outside_multiplier(), 4.0);

    // Replaces the whole products file, so the multiplier of 4 is gone as well and the fallback
    // applies.
    put("products", Json::parse(R"({"fish": {"shelf_life_cold": 0}})"));
    EXPECT_DOUBLE_EQ(FreshnessItem::outside_multiplier(), FreshnessItem::FALLBACK_OUTSIDE_MULT);
    FreshnessItem fish = FreshnessItem::from_data("fish", true);
    // A shelf life of 0 would mean dividing by zero, so it is raised to 0.01; half of that time,
    // 0.005, then uses up half the freshness.
    EXPECT_DOUBLE_EQ(fish.shelf_life_cold, 0.01);
    fish.advance(0.005);
    EXPECT_NEAR(fish.freshness, 0.5, 1e-9);

    put("products", Json::parse(R"({"_config": {"outside_spoilage_multiplier": -3}})"));
    FreshnessItem item("x", 10.0);
    item.advance(5.0);
    EXPECT_GE(item.freshness, 0.0);
    EXPECT_LE(item.freshness, 1.0);  // a negative multiplier never freshens food

    FreshnessItem odd("x", std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(odd.shelf_life_cold, 0.01);
    // Neither a NaN nor a negative time step may change freshness. A NaN that got in would stay,
    // since arithmetic on it gives NaN again.
    odd.advance(std::numeric_limits<double>::quiet_NaN());
    odd.advance(-1.0);
    EXPECT_DOUBLE_EQ(odd.freshness, 1.0);
}

}  // namespace isle
