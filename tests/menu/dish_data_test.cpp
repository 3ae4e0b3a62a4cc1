/*
 * Checks dish prices and costs, the unlocking of recipes, the assembly of a plate and the picture
 * names, first on the shipped game data and then on small made-up tables. DishData and
 * RecipeLibrary answer from the shared game data, while price overrides live in the global
 * GameState. A price is therefore the override where a usable one is set and the base price
 * otherwise. DishAssembly differs in that each object keeps track of the parts on its own plate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/dish_assembly.h"
#include "menu/dish_data.h"
#include "menu/recipe_library.h"
#include "save/save_manager.h"
#include "services/resources.h"
#include "support/game_fixture.h"

namespace isle {

namespace {
bool has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// These tests name real dishes and figures, so a changed price, component list or unlock threshold
// in the shipped data can make them fail.
class DishDataTest : public test::ShippedDataTest {};

TEST_F(DishDataTest, OverridesMovePriceAndMarginAndSurviveASave) {
    const double base = DishData::base_price("salad");
    EXPECT_DOUBLE_EQ(DishData::price("salad"), base);
    const double margin = DishData::margin("salad");

    // The override is stored under the dish id and leaves the base price alone. The food cost does
    // not depend on the price, so the margin moves by the same 2.0.
    GameState::global().dish_prices["salad"] = base + 2.0;
    EXPECT_DOUBLE_EQ(DishData::price("salad"), base + 2.0);
    EXPECT_DOUBLE_EQ(DishData::margin("salad"), margin + 2.0);

    test::TempDir user;
    SaveManager saves(user.path());
    saves.save(GameState::global().to_dict());
    GameState::global().reset();
    // The reset drops the override and the price falls back to the base. Without this step the
    // check after loading could pass on the value still in memory.
    EXPECT_DOUBLE_EQ(DishData::price("salad"), base);
    GameState::global().from_dict(saves.load_data());
    EXPECT_DOUBLE_EQ(DishData::price("salad"), base + 2.0);
}

TEST_F(DishDataTest, UnknownDishAnswersDefaults) {
    const std::string id = "no_such_dish";
    EXPECT_EQ(DishData::price(id), 0.0);
    EXPECT_TRUE(DishData::components(id).empty());
    EXPECT_EQ(DishData::food_cost(id, "summer"), 0.0);
    // An unknown id serves as its own name key, so the answer is never an empty key.
    EXPECT_EQ(DishData::name_key(id), id);
    EXPECT_TRUE(DishData::tags(id).empty());
    EXPECT_EQ(DishData::category(id), "");
    EXPECT_FALSE(DishData::is_locked(id));
    EXPECT_FALSE(DishData::is_doneness(id));
    EXPECT_EQ(DishData::ingredient_name_key("no_such_thing"), "no_such_thing");
}

TEST_F(DishDataTest, ComponentsAreACopy) {
    auto parts = DishData::components("cheeseburger");
    parts.clear();
    EXPECT_EQ(DishData::components("cheeseburger").size(), 5u);
}

TEST_F(DishDataTest, RecipesUnlockBySkillOrFameAndOnlyOnce) {
    // The list holds the recipes already learned. The burger is not locked and needs no entry
    // there, while the lasagne becomes available only through one.
    EXPECT_TRUE(RecipeLibrary::is_available("cheeseburger", {}));
    EXPECT_FALSE(RecipeLibrary::is_available("lasagne", {}));
    EXPECT_TRUE(RecipeLibrary::is_available("lasagne", {"lasagne"}));
    EXPECT_FALSE(has(RecipeLibrary::available({"lasagne"}), "fischsuppe"));
    EXPECT_TRUE(has(RecipeLibrary::available({"lasagne"}), "lasagne"));

    // The arguments are the learned recipes, the cooking skill and the fame. Reaching one
    // threshold is enough: a skill of 0.8 teaches the lasagne without any fame, and a fame of 0.6
    // teaches the fischsuppe without any skill.
    auto by_skill = RecipeLibrary::newly_unlocked({}, 0.8, 0.0);
    EXPECT_TRUE(has(by_skill, "lasagne"));
    EXPECT_TRUE(has(by_skill, "bbq_bacon_burger"));
    EXPECT_FALSE(has(by_skill, "fischsuppe"));
    auto by_fame = RecipeLibrary::newly_unlocked({}, 0.0, 0.6);
    EXPECT_TRUE(has(by_fame, "fischsuppe"));
    EXPECT_TRUE(has(by_fame, "pfifferlinge"));
    EXPECT_TRUE(RecipeLibrary::newly_unlocked({}, 0.3, 0.1).empty());
    // A recipe already learned is not reported again, even though its threshold is still met.
    EXPECT_FALSE(has(RecipeLibrary::newly_unlocked({"lasagne"}, 0.8, 0.0), "lasagne"));
    EXPECT_TRUE(std::is_sorted(by_skill.begin(), by_skill.end()));
}

// Entries of the wrong shape lock nothing and teach by no threshold they lack; the venue's rules
// read once give the same answers.
TEST_F(DishDataTest, RecipesOfTheWrongShapeLockAndTeachByTheirDefaults) {
    // The stew's skill threshold is unusable, so only its popularity of 0.2 can teach it. A
    // "locked" of 1 counts as true and locks the pie, but the text "yes" does not lock the tart.
    // The bare number under "plain" leaves that dish unlocked as well.
    GameData::global().put(
        "dishes",
        {{"stew", {{"locked", true}, {"unlock", {{"cook_skill", "x"}, {"popularity", 0.2}}}}},
         {"plain", 5},
         {"tart", {{"locked", "yes"}, {"unlock", 3}}},
         {"pie", {{"locked", 1}, {"unlock", {{"cook_skill", 0.9}}}}}});
    using List = std::vector<std::string>;
    struct Case {
        List known;
        double skill, fame;
        List learned;
    };
    // The first case matters because an absent threshold must not act as 0; otherwise a cook with
    // no skill and no fame would learn everything locked. The second shows that full skill does
    // not teach the stew, which has no usable skill threshold.
    const Case cases[] = {{{}, 0.0, 0.0, {}},
                          {{}, 1.0, 0.0, {"pie"}},
                          {{}, 1.0, 0.5, {"pie", "stew"}},
                          {{"pie"}, 1.0, 0.5, {"stew"}}};
    // Read after the put(), so that the rules describe the tables the cases are written for.
    const RecipeLibrary::Rules rules = RecipeLibrary::rules();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " " << c.fame << " " << c.known.size());
        EXPECT_EQ(RecipeLibrary::newly_unlocked(c.known, c.skill, c.fame), c.learned);
        EXPECT_EQ(RecipeLibrary::newly_unlocked(c.known, c.skill, c.fame, rules), c.learned);
    }
    EXPECT_EQ(RecipeLibrary::available({}), (List{"plain", "tart"}));
    EXPECT_EQ(RecipeLibrary::available({"stew"}, rules), (List{"plain", "stew", "tart"}));
}

TEST_F(DishDataTest, AssemblyNeverTakesMoreThanTheDishNeeds) {
    DishAssembly plate("cheeseburger");
    EXPECT_FALSE(plate.is_complete());
    EXPECT_TRUE(plate.add("bun"));
    // The burger takes one bun, so a second is refused, just like a part that the dish does not
    // contain.
    EXPECT_FALSE(plate.add("bun"));
    EXPECT_FALSE(plate.add("ketchup"));
    for (const char* part : {"patty", "cheese_slice", "tomato_slice", "sauce"})
        EXPECT_TRUE(plate.add(part));
    EXPECT_TRUE(plate.is_complete());
    EXPECT_DOUBLE_EQ(plate.progress(), 1.0);
    EXPECT_FALSE(plate.add("sauce"));
    plate.reset();
    EXPECT_TRUE(plate.added.empty());
    EXPECT_FALSE(plate.is_complete());
    // Resetting clears what was added but not what the dish needs, so the same object can be
    // filled again.
    EXPECT_EQ(plate.needed("bun"), 1);

    DishAssembly twice("fries");  // two potatoes
    EXPECT_EQ(twice.needed("potato"), 2);
    EXPECT_TRUE(twice.add("potato"));
    EXPECT_TRUE(twice.add("potato"));
    EXPECT_FALSE(twice.add("potato"));

    // Without a dish there is nothing to add, so the plate is complete from the start and its
    // progress is 1 instead of a division of zero by zero.
    DishAssembly nothing;
    EXPECT_TRUE(nothing.is_complete());
    EXPECT_DOUBLE_EQ(nothing.progress(), 1.0);
}

TEST_F(DishDataTest, PriceStepsStayOnTheHalfEuroGridWithinTheDishsBounds) {
    // The 8.50 burger: 4.25 and 25.50 on the grid give 4.50 and 25.50.
    EXPECT_DOUBLE_EQ(DishData::lowest_price("cheeseburger"), 4.5);
    // For the burger the bounds equal half and three times its base price. The lower one is raised
    // to the next half euro, never lowered, so no step goes below half.
    EXPECT_DOUBLE_EQ(DishData::highest_price("cheeseburger"), 25.5);
    EXPECT_DOUBLE_EQ(DishData::lowest_price("krabbenbroetchen"), 4.0);  // 3.75 rounds upward
    EXPECT_DOUBLE_EQ(DishData::stepped_price("cheeseburger", 1), 9.0);
    EXPECT_DOUBLE_EQ(DishData::stepped_price("cheeseburger", -1), 8.0);
    EXPECT_DOUBLE_EQ(DishData::stepped_price("cheeseburger", -100), 4.5);
    EXPECT_DOUBLE_EQ(DishData::stepped_price("cheeseburger", 100), 25.5);

    struct Case {
        double set;  // a hand-edited price off the grid or out of bounds
        int steps;
        double expected;
    };
    // The set price is rounded to the nearest half euro, then stepped, then held within the
    // bounds: 7.3 becomes 7.5 and steps to 8.0 or 7.0. Holding comes last, so 2.0 steps to 2.5 and
    // is raised to 4.5; done first, it would end at 5.0.
    for (Case c : {Case{7.3, 1, 8.0}, Case{7.3, -1, 7.0}, Case{7.25, 1, 8.0}, Case{7.25, -1, 7.0},
                   Case{2.0, 1, 4.5}, Case{1.0e300, -1, 25.5}, Case{-3.0, -1, 4.5}}) {
        SCOPED_TRACE(c.set);
        GameState::global().dish_prices["cheeseburger"] = c.set;
        EXPECT_DOUBLE_EQ(DishData::stepped_price("cheeseburger", c.steps), c.expected);
    }
    EXPECT_EQ(DishData::stepped_price("no_such_dish", 1), 0.0);
}

TEST_F(DishDataTest, EveryDishHasItsPicture) {
    EXPECT_EQ(DishData::art_name("pasta_pomodoro"), "pasta");
    EXPECT_EQ(DishData::art_name("cheeseburger"), "cheeseburger");
    // Points the asset lookup at the source tree, so each dish id in the data needs a picture file
    // there under its art name.
    set_resource_root(test::source_dir());
    for (const std::string& id : DishData::all_ids())
        EXPECT_TRUE(svg_asset("food", DishData::art_name(id))) << id;
}

// Works on made-up tables, which allows entries of the wrong shape that the shipped data should
// not contain.
class DishFixtureTest : public test::FixtureDataTest {};

TEST_F(DishFixtureTest, SeasonalCostAndOddData) {
    put("ingredients", Json::parse(R"({"kale": {"cost": 2.0, "seasonal": {"off": 0.5}},
                                       "odd": {"cost": "cheap"}, "bad": 7})"));
    put("dishes",
        Json::parse(R"({"stew": {"price": 9, "components": ["kale", "kale", "odd", "bad", 3],
                                          "tags": "hearty", "unlock": []}, "b": {}, "a": 5})"));
    EXPECT_DOUBLE_EQ(DishData::ingredient_cost("kale"), 2.0);
    EXPECT_DOUBLE_EQ(DishData::ingredient_cost("kale", "summer"), 2.0);
    // The seasonal value is a factor on the cost, 2.0 x 0.5 = 1.0. A season without an entry, like
    // summer above, leaves the cost as it is.
    EXPECT_DOUBLE_EQ(DishData::ingredient_cost("kale", "off"), 1.0);
    // A repeated component is paid for each time: two kales at 1.0 make 2.0. The text cost, the
    // entry that is only a number and the component 3 add nothing.
    EXPECT_DOUBLE_EQ(DishData::food_cost("stew", "off"), 2.0);
    EXPECT_DOUBLE_EQ(DishData::food_cost("stew"), 4.0);
    EXPECT_TRUE(DishData::tags("stew").empty());
    EXPECT_TRUE(DishData::has_component("stew", "odd"));
    EXPECT_FALSE(DishData::has_component("stew", "3"));  // a number is no ingredient id
    EXPECT_FALSE(DishData::has_component("a", "kale"));
    EXPECT_EQ(DishData::unlock_cook_skill("stew"), 0.0);
    // Each key of the table counts as a dish, even where its entry is only a number, and the ids
    // come back in sorted order.
    EXPECT_EQ(DishData::all_ids(), (std::vector<std::string>{"a", "b", "stew"}));
    EXPECT_EQ(DishData::price("a"), 0.0);

    GameState::global().dish_prices = Json{{"stew", "free"}};
    EXPECT_DOUBLE_EQ(DishData::price("stew"), 9.0);  // a hand-edited override of the wrong type

    // A list in place of the table yields no dishes at all.
    put("dishes", Json::array());
    EXPECT_TRUE(DishData::all_ids().empty());
}

}  // namespace isle
