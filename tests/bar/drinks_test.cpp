/*
 * Tests the drinks menu: its settings, the match between a drink's tags and a dish's, and the
 * random choice of a drink. All of it is read from the current "drinks" dataset, so put() changes
 * what later calls return. Scripted random sources record the draws, which pins down their number
 * as well as the result.
 */
#include <gtest/gtest.h>

#include "bar/drinks.h"
#include "bar_fixture.h"
#include "support/scripted_random.h"

namespace isle {

using test::DrawLog;
using Tags = std::vector<std::string>;

class DrinksTest : public test::BarTest {};

TEST_F(DrinksTest, SettingsComeFromTheDataWithDefaults) {
    EXPECT_EQ(Drinks::menu().size(), 3u);
    EXPECT_DOUBLE_EQ(Drinks::attach_chance(), 0.3);
    EXPECT_DOUBLE_EQ(Drinks::pairing_tip_bonus(), 2.5);
    // This replaces the whole dataset: the menu is now text instead of a list and reads as empty,
    // and the two missing figures take their defaults.
    put("drinks", Json{{"menu", "beer"}});
    EXPECT_TRUE(Drinks::menu().empty());
    EXPECT_DOUBLE_EQ(Drinks::attach_chance(), 0.45);
    EXPECT_DOUBLE_EQ(Drinks::pairing_tip_bonus(), 1.2);
}

TEST_F(DrinksTest, ADrinkPairsWhenOneOfItsTagsIsTheDishs) {
    const Json& menu = Drinks::menu();
    const Json& beer = menu[0];
    const Json& water = menu[1];
    const Json& tea = menu[2];
    EXPECT_TRUE(Drinks::pairs_with(beer, {"local", "hearty"}));
    EXPECT_FALSE(Drinks::pairs_with(beer, {"light"}));
    EXPECT_FALSE(Drinks::pairs_with(beer, {}));
    EXPECT_TRUE(Drinks::pairs_with(water, {"light"}));
    EXPECT_FALSE(Drinks::pairs_with(tea, {"light", "hearty"}));
    EXPECT_FALSE(Drinks::pairs_with(Json("beer"), {"hearty"}));
}

TEST_F(DrinksTest, RandomDrinkTakesOneIndexDrawOverTheMenu) {
    // The scripted source clamps to the range asked for: 0 and 99 land on its two ends.
    DrawLog rng({}, {1, 0, 99});
    EXPECT_EQ(str_of(Drinks::random(rng), "id", ""), "water");
    EXPECT_EQ(str_of(Drinks::random(rng), "id", ""), "beer");
    EXPECT_EQ(str_of(Drinks::random(rng), "id", ""), "tea");
    EXPECT_EQ(rng.log(), "iii");

    for (const Json& data : {Json{{"menu", Json::array()}}, Json{{"menu", 5}}, Json::object()}) {
        put("drinks", data);
        // With nothing to choose from, the result is an empty object and no draw is used up, so
        // the random sequence stays where it was.
        DrawLog none;
        const Json& drink = Drinks::random(none);
        EXPECT_TRUE(drink.is_object() && drink.empty()) << data;
        EXPECT_EQ(none.draws(), 0) << data;
    }
}

}  // namespace isle
