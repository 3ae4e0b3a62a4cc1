/*
 * Filters the dish catalogue against a list of known ids and tests the unlock thresholds of the
 * locked ones. The queries exist in two forms: one reads the dish data at each call, the other
 * works on a Rules snapshot that the caller took with rules() and keeps. A snapshot does not
 * follow later changes to the data. Known dishes are not stored here either, so the caller has to
 * add what newly_unlocked() answers to its own list.
 */
#include "menu/recipe_library.h"

#include <algorithm>

#include "menu/dish_data.h"

namespace isle {

namespace {
bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool RecipeLibrary::condition_met(const std::string& dish_id, double best_cook_skill,
                                  double popularity) {
    // The id and the lock stay at their defaults, as the threshold test reads neither.
    Rules::Dish dish;
    dish.unlock_cook_skill = DishData::unlock_cook_skill(dish_id);
    dish.unlock_popularity = DishData::unlock_popularity(dish_id);
    return condition_met(dish, best_cook_skill, popularity);
}

bool RecipeLibrary::condition_met(const Rules::Dish& dish, double best_cook_skill,
                                  double popularity) {
    double skill_needed = dish.unlock_cook_skill;
    // A threshold of 0 switches its path off instead of being met by everyone. With skill 3 and
    // popularity 50 needed, skill 3 alone is enough; with both at 0 the condition does not hold.
    if (skill_needed > 0.0 && best_cook_skill >= skill_needed) return true;
    double fame_needed = dish.unlock_popularity;
    return fame_needed > 0.0 && popularity >= fame_needed;
}

bool RecipeLibrary::is_available(const std::string& dish_id,
                                 const std::vector<std::string>& known) {
    // Must give the same answer as the Rules form below, which repeats this test on the snapshot.
    return !DishData::is_locked(dish_id) || contains(known, dish_id);
}

std::vector<std::string> RecipeLibrary::available(const std::vector<std::string>& known) {
    return available(known, rules());
}

std::vector<std::string> RecipeLibrary::newly_unlocked(const std::vector<std::string>& known,
                                                       double best_cook_skill, double popularity) {
    return newly_unlocked(known, best_cook_skill, popularity, rules());
}

RecipeLibrary::Rules RecipeLibrary::rules() {
    Rules r;
    for (std::string& id : DishData::all_ids()) {
        Rules::Dish dish;
        dish.locked = DishData::is_locked(id);
        dish.unlock_cook_skill = DishData::unlock_cook_skill(id);
        dish.unlock_popularity = DishData::unlock_popularity(id);
        // Moved last: the lookups above still need the id, and the loop variable is a reference
        // into the temporary list.
        dish.id = std::move(id);
        r.dishes.push_back(std::move(dish));
    }
    return r;
}

bool RecipeLibrary::is_available(const Rules::Dish& dish, const std::vector<std::string>& known) {
    return !dish.locked || contains(known, dish.id);
}

std::vector<std::string> RecipeLibrary::available(const std::vector<std::string>& known,
                                                  const Rules& rules) {
    std::vector<std::string> menu;
    // The menu follows the catalogue's order, not that of the known list, and a known id that is
    // not in the catalogue does not appear.
    for (const Rules::Dish& dish : rules.dishes)
        if (is_available(dish, known)) menu.push_back(dish.id);
    return menu;
}

// Every opening asks; the dishes are held in the order of their ids, so the learned ones are too.
std::vector<std::string> RecipeLibrary::newly_unlocked(const std::vector<std::string>& known,
                                                       double best_cook_skill, double popularity,
                                                       const Rules& rules) {
    std::vector<std::string> learned;
    for (const Rules::Dish& dish : rules.dishes) {
        // An unlocked dish is on the menu anyway, so there is nothing to learn.
        if (!dish.locked || contains(known, dish.id)) continue;
        if (condition_met(dish, best_cook_skill, popularity)) learned.push_back(dish.id);
    }
    return learned;
}

}  // namespace isle
