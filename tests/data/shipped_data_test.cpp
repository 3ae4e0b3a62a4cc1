// Content rules of the shipped datasets that the foundation relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/dish_data.h"
#include "menu/recipe_library.h"
#include "support/game_fixture.h"

namespace isle {

// The empty subclass adds no setup of its own; it gives these tests their own suite name over the
// shared fixture.
class ShippedData : public test::ShippedDataTest {};

// Every dataset the game looks up by name ships as a file.
TEST_F(ShippedData, EveryDatasetOfTheInventoryShips) {
    for (const char* name :
         {"backgrounds",  "bank",       "banquet",     "batches",    "bistro",    "competitors",
          "components",   "cooking",    "coop",        "decor",      "dishes",    "doneness",
          "drinks",       "economy",    "equipment",   "events",     "formats",   "guests",
          "hotel",        "hygiene",    "ingredients", "law",        "map",       "marketing",
          "menu",         "milestones", "net",         "population", "products",  "rating",
          "reservations", "seasons",    "sound",       "staff",      "suppliers", "weather"}) {
        // A dataset that is not loaded comes back as null, so the assertion has to stop the test
        // before data is dereferenced.
        const Json* data = GameData::global().get_dataset(name);
        ASSERT_NE(data, nullptr) << name;
        EXPECT_TRUE(data->is_object()) << name;
    }
}

// The rule is strict: a dish whose ingredients cost exactly its price fails, as does a dish
// without a positive price.
TEST_F(ShippedData, EveryDishSellsAboveItsCostInEverySeason) {
    auto ids = DishData::all_ids();
    EXPECT_GE(ids.size(), 10u);
    for (const auto& id : ids) {
        EXPECT_GT(DishData::base_price(id), 0.0) << id;
        for (const char* season : {"", "off", "shoulder", "summer"})
            EXPECT_LT(DishData::food_cost(id, season), DishData::base_price(id))
                << id << " " << season;
        // Components are ids into the ingredients dataset, so a misspelt part shows up here
        // together with the dish that uses it.
        for (const auto& part : DishData::components(id))
            EXPECT_NE(GameData::global().get_entry("ingredients", part), nullptr)
                << id << ": " << part;
    }
    // Other tests ask for spargel, krabbenbroetchen and gruenkohl by id, so renaming a dish in the
    // data means changing them too.
    for (const char* named :
         {"pasta_pomodoro", "fries", "spargel", "krabbenbroetchen", "gruenkohl"})
        EXPECT_NE(GameData::global().get_entry("dishes", named), nullptr) << named;
}

TEST_F(ShippedData, Cheeseburger) {
    const std::string id = "cheeseburger";
    auto parts = DishData::components(id);
    // Sorting makes the comparison independent of the order in the data; the expected list must
    // therefore stay alphabetical.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts,
              (std::vector<std::string>{"bun", "cheese_slice", "patty", "sauce", "tomato_slice"}));
    EXPECT_NEAR(DishData::base_price(id), 8.50, 1e-9);
    EXPECT_NEAR(DishData::food_cost(id), 2.30, 1e-9);
    // The margin is price minus food cost: 8.50 - 2.30 = 6.20. The tolerance is needed because
    // these decimals have no exact binary form.
    EXPECT_NEAR(DishData::margin(id), 6.20, 1e-9);
    EXPECT_TRUE(DishData::has_tag(id, "hearty"));
    EXPECT_FALSE(DishData::has_tag(id, "light"));
    EXPECT_EQ(DishData::category(id), "grill");
    EXPECT_FALSE(DishData::is_locked(id));
    EXPECT_FALSE(DishData::is_doneness(id));
    // The burger is the counterpart to the seasonal dishes: its cost has to stay at 2.30 in all
    // three seasons.
    for (const char* season : {"off", "shoulder", "summer"})
        EXPECT_NEAR(DishData::food_cost(id, season), 2.30, 1e-9) << season;
}

TEST_F(ShippedData, SaladSteakAndLockedDishes) {
    EXPECT_TRUE(DishData::has_tag("salad", "light"));
    EXPECT_FALSE(DishData::has_tag("salad", "hearty"));
    EXPECT_EQ(DishData::category("salad"), "cold");
    EXPECT_TRUE(DishData::is_locked("ribeye_steak"));
    EXPECT_TRUE(DishData::is_doneness("ribeye_steak"));
    // These two unlock through the first number alone: 0.8 is enough while the second stays at 0.
    for (const char* id : {"lasagne", "bbq_bacon_burger"}) {
        EXPECT_TRUE(DishData::is_locked(id)) << id;
        EXPECT_TRUE(RecipeLibrary::condition_met(id, 0.8, 0.0)) << id;
    }
    // These two unlock through the second number instead, at 0.6 with the first at 0. The check
    // after the loop confirms that 0.8 in the first place does not open fischsuppe, so the two
    // conditions are not interchangeable.
    for (const char* id : {"fischsuppe", "pfifferlinge"}) {
        EXPECT_TRUE(DishData::is_locked(id)) << id;
        EXPECT_TRUE(RecipeLibrary::condition_met(id, 0.0, 0.6)) << id;
    }
    EXPECT_FALSE(RecipeLibrary::condition_met("fischsuppe", 0.8, 0.0));
    for (const auto& id : DishData::all_ids())
        if (DishData::is_locked(id)) {
            // Low values in both places must leave each locked dish closed, including ones added
            // to the data later.
            EXPECT_FALSE(RecipeLibrary::condition_met(id, 0.3, 0.1)) << id;
        }
}

TEST_F(ShippedData, SeasonalDishesFollowTheirSeasons) {
    // Together these two lines order the costs: shoulder is below the cost without a season, and
    // off is above it.
    EXPECT_LT(DishData::food_cost("spargel", "shoulder"), DishData::food_cost("spargel"));
    EXPECT_GT(DishData::food_cost("spargel", "off"), DishData::food_cost("spargel"));
    EXPECT_LT(DishData::food_cost("krabbenbroetchen", "summer"),
              DishData::food_cost("krabbenbroetchen", "off"));
    EXPECT_LT(DishData::food_cost("fischsuppe", "summer"),
              DishData::food_cost("fischsuppe", "off"));
    // The direction is reversed for this dish: it is cheaper in the off season than in summer.
    EXPECT_LT(DishData::food_cost("gruenkohl", "off"), DishData::food_cost("gruenkohl", "summer"));
}

TEST_F(ShippedData, TheSeasonCycleStartsOffSeason) {
    const Json& seasons = list_of(data("seasons"), "seasons");
    // The size is asserted first because the next lines index entries 0 to 2.
    ASSERT_EQ(seasons.size(), 3u);
    EXPECT_EQ(str_of(seasons[0], "id", ""), "off");
    EXPECT_EQ(str_of(seasons[1], "id", ""), "shoulder");
    EXPECT_EQ(str_of(seasons[2], "id", ""), "summer");
    // The state's starting season must match entry 0 of the list, so reordering the seasons in the
    // data breaks this pair.
    EXPECT_EQ(GameState::global().season_id, "off");
    EXPECT_GT(GameState::global().money, 0.0);
}

}  // namespace isle
