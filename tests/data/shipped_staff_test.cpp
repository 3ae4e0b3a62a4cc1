/*
 * Checks the shipped staff, drinks, backgrounds and co-op data through the classes that read them,
 * so a bad edit to the data fails here. Much of it is cross-checking: ids drawn or named in one
 * table must exist in another, as with applicants' roles and traits, cooks' specialties, pairing
 * tags and bar ingredients. Random applicants come from a fixed seed, which makes a failure
 * repeatable. The tests share only the id collector of the fixture and build their own game
 * states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bar/drink_library.h"
#include "bar/drinks.h"
#include "bar/pairing.h"
#include "coop/coop.h"
#include "menu/dish_data.h"
#include "player/backgrounds.h"
#include "staff/applicant.h"
#include "support/game_fixture.h"

namespace isle {

using Mix = std::vector<std::string>;

class ShippedStaffTest : public test::ShippedDataTest {
protected:
    // Collects one text field of a list into a set. Repeated ids collapse into one, and an entry
    // without the field adds an empty string, so the set's size is not the number of entries.
    static std::set<std::string> ids_in(const Json& list, const char* key = "id") {
        std::set<std::string> ids;
        for (const Json& entry : list) ids.insert(str_of(entry, key, ""));
        return ids;
    }
};

TEST_F(ShippedStaffTest, RolesTraitsAndRangesGiveSoundApplicants) {
    const Json& staff = data("staff");
    int weighted_roles = 0;
    // Counts the roles that can be drawn. A role without a weight counts as 1, while a weight of 0
    // takes it out. Two are needed for the applicants to vary at all.
    for (const Json& role : list_of(staff, "roles"))
        weighted_roles += real_of(role, "weight", 1.0) > 0.0;
    EXPECT_GE(weighted_roles, 2);
    auto roles = ids_in(list_of(staff, "roles"));
    for (const char* id : {"cook", "waiter", "barista"}) EXPECT_TRUE(roles.count(id)) << id;
    auto traits = ids_in(list_of(staff, "traits"));
    for (const char* id : {"always_tired", "unhygienic"}) EXPECT_TRUE(traits.count(id)) << id;

    const Json& skill = object_of(staff, "skill");
    const Json& years = object_of(staff, "experience_years");
    const Json& wage = object_of(staff, "wage");
    // The fallbacks -1 and 2 are out of range on purpose of the check: a missing limit fails
    // rather than passing as a sensible number.
    EXPECT_GE(real_of(skill, "min", -1), 0.0);
    EXPECT_LE(real_of(skill, "max", 2), 1.0);
    EXPECT_GE(int_of(years, "min", -1), 0);
    // Takes the minimum of skill and experience together, the cheapest applicant as long as
    // neither rate is negative. With base 40, 60 per skill, 2 per year, skill 0.2 and no
    // experience it gives 40 + 12 + 0 = 52.
    double lowest_wage = real_of(wage, "base", 0) +
                         real_of(skill, "min", 0) * real_of(wage, "per_skill", 0) +
                         int_of(years, "min", 0) * real_of(wage, "per_year", 0);
    EXPECT_GT(lowest_wage, 0.0);
}

TEST_F(ShippedStaffTest, FiftyApplicantsVaryAndStayInRange) {
    const Json& staff = data("staff");
    auto roles = ids_in(list_of(staff, "roles"));
    auto traits = ids_in(list_of(staff, "traits"));
    const Json& years = object_of(staff, "experience_years");
    int64_t max_traits = int_of(object_of(staff, "trait_count"), "max", 2);

    // The fixed seed yields the same fifty applicants on each run. Changing the data or the order
    // of draws in spawn gives other people, and the two variety checks at the end may then need
    // another look.
    RandomSource rng(11);
    std::set<std::string> seen_roles;
    bool cook_with_specialty = false;
    for (int i = 0; i < 50; ++i) {
        Applicant a = Applicant::spawn(&rng);
        EXPECT_FALSE(a.person_name.empty());
        EXPECT_TRUE(roles.count(a.role_id)) << a.role_id;
        EXPECT_GE(a.experience, int_of(years, "min", 0));
        EXPECT_LE(a.experience, int_of(years, "max", 20));
        EXPECT_GE(a.skill, 0.0);
        EXPECT_LE(a.skill, 1.0);
        EXPECT_GT(a.wage, 0.0);
        EXPECT_LE(static_cast<int64_t>(a.traits.size()), max_traits);
        std::set<std::string> own;
        for (const Json& t : a.traits) {
            EXPECT_TRUE(traits.count(str_of(t, "id", ""))) << t;
            // The insert reports false when the id is already in the set, which is how a trait
            // given twice to one person shows up.
            EXPECT_TRUE(own.insert(str_of(t, "id", "")).second) << "repeated trait " << t;
        }
        // Only cooks may carry a specialty; for other roles it must be empty.
        if (a.role_id != "cook") {
            EXPECT_EQ(a.specialty, "") << a.role_id;
        }
        // Only the first 30 applicants count here, so a cook with a specialty has to turn up well
        // before the loop ends.
        if (i < 30 && a.role_id == "cook" && !a.specialty.empty()) cook_with_specialty = true;
        seen_roles.insert(a.role_id);
    }
    EXPECT_GE(seen_roles.size(), 2u);
    EXPECT_TRUE(cook_with_specialty);
}

TEST_F(ShippedStaffTest, DrinksMenuSellsAtAProfitAndPairsByMood) {
    const Json& menu = Drinks::menu();
    ASSERT_GE(menu.size(), 3u);
    for (const Json& drink : menu) {
        EXPECT_GT(real_of(drink, "price", 0.0), real_of(drink, "cost", 0.0)) << drink;
        EXPECT_FALSE(str_of(drink, "name_key", "").empty()) << drink;
    }
    // Finds a drink by id. The explicit return type hands out a reference into the menu instead of
    // a copy, and an unknown id gives the shared empty object.
    auto drink = [&](const std::string& id) -> const Json& {
        for (const Json& d : menu) {
            if (str_of(d, "id", "") == id) return d;
        }
        return empty_object();
    };
    EXPECT_TRUE(Drinks::pairs_with(drink("beer"), {"hearty"}));
    EXPECT_FALSE(Drinks::pairs_with(drink("beer"), {"light"}));
    EXPECT_TRUE(Drinks::pairs_with(drink("water"), {"light"}));

    // The served example: a cheeseburger earns the pairing tip with beer, not with water.
    auto burger = DishData::tags("cheeseburger");
    EXPECT_TRUE(Drinks::pairs_with(drink("beer"), burger));
    EXPECT_FALSE(Drinks::pairs_with(drink("water"), burger));
}

// Gathers the categories and tags that dishes really use, then looks up the staff and drinks data
// in them. A specialty or pairing tag that no dish carries could never match an order.
TEST_F(ShippedStaffTest, SpecialtiesAndPairingTagsMatchTheDishes) {
    std::set<std::string> categories, tags;
    for (const std::string& dish : DishData::all_ids()) {
        categories.insert(DishData::category(dish));
        for (const std::string& tag : DishData::tags(dish)) tags.insert(tag);
    }
    for (const Json& specialty : list_of(data("staff"), "specialties")) {
        EXPECT_TRUE(categories.count(to_str(specialty, ""))) << specialty;
    }
    for (const Json& drink : Drinks::menu()) {
        for (const Json& tag : list_of(drink, "pairs"))
            EXPECT_TRUE(tags.count(to_str(tag, ""))) << drink;
    }
}

TEST_F(ShippedStaffTest, MixingScoresMakeTheBarWorthExploring) {
    EXPECT_DOUBLE_EQ(Pairing::score("rum", "lime"), 0.9);
    for (const Json& pair : list_of(data("drinks"), "pairings")) {
        // A set has no order, so the forbidden pair is caught whether rum is listed as a or as b.
        std::set<std::string> ab = {str_of(pair, "a", ""), str_of(pair, "b", "")};
        EXPECT_NE(ab, (std::set<std::string>{"rum", "soda"}));
    }

    ASSERT_FALSE(Pairing::presets().empty());
    bool has_classic = false;
    // Serves as the yardstick for the classic below, which must score strictly higher than this
    // mix.
    double weak = Pairing::cocktail_quality({"cola", "strawberry", "sanddorn"});
    for (const Json& preset : Pairing::presets()) {
        Mix mix = Pairing::ids_of(list_of(preset, "ingredients"));
        EXPECT_GE(Pairing::cocktail_quality(mix), 0.5) << preset;
        EXPECT_FALSE(str_of(preset, "name_key", "").empty()) << preset;
        // The key holds the ids in alphabetical order, joined by plus signs. The flag makes the
        // test fail when no preset matches, as the two checks inside would then never run.
        if (Pairing::recipe_key(mix) == "lime+mint+rum+sugar") {
            has_classic = true;
            EXPECT_GE(Pairing::cocktail_quality(mix), 0.6);
            EXPECT_GT(Pairing::cocktail_quality(mix), weak);
        }
    }
    EXPECT_TRUE(has_classic);

    DrinkLibrary fresh;
    EXPECT_TRUE(Pairing::is_discoverable({"rum", "mint", "lime"}));
    // The mix can be discovered and a new library does not hold it yet, so there is something left
    // to find.
    EXPECT_FALSE(fresh.contains({"rum", "mint", "lime"}));
    EXPECT_FALSE(Pairing::is_discoverable({"cola", "strawberry"}));
}

TEST_F(ShippedStaffTest, EveryMixedIngredientIsOnTheBar) {
    auto bar = Pairing::all_ingredients();
    auto on_bar = [&](const std::string& id) {
        // Binary search needs all_ingredients to be sorted; in an unsorted list an ingredient that
        // is present could be missed.
        return std::binary_search(bar.begin(), bar.end(), id);
    };
    for (const Json& pair : list_of(data("drinks"), "pairings")) {
        EXPECT_TRUE(on_bar(str_of(pair, "a", ""))) << pair;
        EXPECT_TRUE(on_bar(str_of(pair, "b", ""))) << pair;
        double score = real_of(pair, "score", -1.0);
        EXPECT_GE(score, 0.0) << pair;
        EXPECT_LE(score, 1.0) << pair;
    }
    for (const Json& preset : Pairing::presets()) {
        for (const std::string& id : Pairing::ids_of(list_of(preset, "ingredients"))) {
            EXPECT_TRUE(on_bar(id)) << id;
        }
    }
    // A key equal to the id counts as no name at all.
    for (const std::string& id : bar) EXPECT_NE(Pairing::ingredient_name_key(id), id) << id;
}

TEST_F(ShippedStaffTest, BackgroundsEachBringTheirAdvantage) {
    const Json& all = Backgrounds::all();
    EXPECT_GE(all.size(), 3u);
    for (const Json& bg : all) {
        EXPECT_FALSE(str_of(bg, "name_key", "").empty()) << bg;
        EXPECT_FALSE(str_of(bg, "desc_key", "").empty()) << bg;
        double pop = Backgrounds::start_popularity(str_of(bg, "id", ""));
        EXPECT_GE(pop, 0.0) << bg;
        EXPECT_LE(pop, 1.0) << bg;
    }
    EXPECT_GT(Backgrounds::cook_speed("chef"), 0.0);
    EXPECT_LT(Backgrounds::loan_interest_mult("economist"), 1.0);
    EXPECT_GT(Backgrounds::start_popularity("islander"), 0.0);
    EXPECT_DOUBLE_EQ(Backgrounds::start_capital("entrepreneur"), 250.0);

    GameState reset;
    reset.reset();
    // Both games are copies of one reset state, so any difference in money or popularity comes
    // from the background alone.
    GameState founder = reset;
    Backgrounds::start_game(founder, "entrepreneur");
    EXPECT_DOUBLE_EQ(founder.money, reset.money + 250.0);
    GameState local = reset;
    Backgrounds::start_game(local, "islander");
    EXPECT_GT(local.popularity, 0.0);
}

// Looks the roles up without relying on their order. Cook and waiter must also bring a bonus above
// zero.
TEST_F(ShippedStaffTest, CoopOffersTheRolesThatCarryBonuses) {
    auto roles = Coop::roles();
    EXPECT_GE(roles.size(), 3u);
    for (const char* id : {"cook", "waiter", "bar"}) {
        EXPECT_NE(std::find(roles.begin(), roles.end(), id), roles.end()) << id;
    }
    EXPECT_GT(Coop::cook_speed_bonus(), 0.0);
    EXPECT_GT(Coop::waiter_seat_bonus(), 0);
}

}  // namespace isle
