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
    double skill_needed = DishData::unlock_cook_skill(dish_id);
    if (skill_needed > 0.0 && best_cook_skill >= skill_needed) return true;
    double fame_needed = DishData::unlock_popularity(dish_id);
    return fame_needed > 0.0 && popularity >= fame_needed;
}

bool RecipeLibrary::is_available(const std::string& dish_id,
                                 const std::vector<std::string>& known) {
    return !DishData::is_locked(dish_id) || contains(known, dish_id);
}

std::vector<std::string> RecipeLibrary::available(const std::vector<std::string>& known) {
    std::vector<std::string> menu;
    for (const std::string& id : DishData::all_ids())
        if (is_available(id, known)) menu.push_back(id);
    return menu;
}

// Every opening asks, so the catalogue is walked once and only the locked dishes not yet known
// are looked at closer; they are learned in the order of their ids.
std::vector<std::string> RecipeLibrary::newly_unlocked(const std::vector<std::string>& known,
                                                       double best_cook_skill, double popularity) {
    std::vector<std::string> learned;
    const Json& dishes = DishData::config();
    for (auto it = dishes.begin(); it != dishes.end(); ++it) {
        if (!flag_of(as_object(it.value()), "locked", false) || contains(known, it.key())) continue;
        if (condition_met(it.key(), best_cook_skill, popularity)) learned.push_back(it.key());
    }
    std::sort(learned.begin(), learned.end());
    return learned;
}

}  // namespace isle
