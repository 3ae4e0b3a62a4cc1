/*
 * Reads dishes and ingredients from the game data and lays the player's own prices over the
 * catalogue's. Lookups go through dish() and ingredient(), and each query names the value to use
 * when a field is missing. Prices flow from base_price() through the override in GameState to
 * price(), and from there to the margin and the menu board's steps. Nothing is cached or stored
 * here, so a change to the data or the overrides shows at the next call.
 */
#include "menu/dish_data.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

namespace {

const Json& dish(std::string_view dish_id) {
    return as_object(GameData::global().get_entry("dishes", dish_id));
}

const Json& ingredient(std::string_view ingredient_id) {
    return as_object(GameData::global().get_entry("ingredients", ingredient_id));
}

// Prices and costs from data and saves stay below this: a sum over a year of plates stays finite.
constexpr double MOST_PRICE = 1e6;

// Food cost runs for every served plate, so components are looked up without copying them.
double cost_in_season(std::string_view ingredient_id, std::string_view season_id) {
    const Json& entry = ingredient(ingredient_id);
    double cost = real_in(entry, "cost", 0.0, 0.0, MOST_PRICE);
    if (season_id.empty()) return cost;
    // A season the ingredient does not list multiplies by 1.0. A cost of 2.0 with a factor of 1.5
    // gives 3.0.
    return cost * real_in(object_of(entry, "seasonal"), season_id, 1.0, 0.0, 100.0);
}

// The player's own price of the dish, nullptr when none (or not a number) is set.
const Json* player_price(std::string_view dish_id) {
    const Json* set = member(GameState::global().dish_prices, dish_id);
    // The result points into GameState::dish_prices, so it must be used before that object
    // changes.
    return set != nullptr && set->is_number() ? set : nullptr;
}

// Prices beyond this are typing errors in a hand-edited file, not a menu.
constexpr double PRICE_LIMIT = 1.0e6;  // euros

double bounded_price(double euros) {
    // Infinity and NaN become 0 here, since a NaN would slip through the clamp unchanged.
    return std::isfinite(euros) ? std::clamp(euros, 0.0, PRICE_LIMIT) : 0.0;
}

// The nearest multiple of the price step; a half step rounds upward.
double on_step_grid(double euros) {
    // For 2.25 this is floor(4.5 + 0.5) = 5 steps, or 2.5; for 2.2 it is floor(4.4 + 0.5) = 4
    // steps, or 2.0.
    return std::floor(euros / DishData::PRICE_STEP + 0.5) * DishData::PRICE_STEP;
}

std::vector<std::string> strings_of(const Json& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    // Elements that are not strings are dropped, so the result can be shorter than the list.
    for (const Json& v : list)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

}  // namespace

const Json& DishData::config() { return dataset_object("dishes"); }

const Json& DishData::ingredients_config() { return dataset_object("ingredients"); }

std::vector<std::string> DishData::all_ids() {
    const Json& dishes = config();
    std::vector<std::string> ids;
    ids.reserve(dishes.size());
    for (auto it = dishes.begin(); it != dishes.end(); ++it) ids.push_back(it.key());
    // RecipeLibrary::rules() takes over this order, and with it the order of its menus and learned
    // dishes.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::string> DishData::components(const std::string& dish_id) {
    return strings_of(list_of(dish(dish_id), "components"));
}

std::string DishData::name_key(const std::string& dish_id) {
    // Without a name key the dish's own id is answered, so the caller still has something to show.
    return str_of(dish(dish_id), "name_key", dish_id);
}

std::vector<std::string> DishData::tags(const std::string& dish_id) {
    return strings_of(list_of(dish(dish_id), "tags"));
}

bool DishData::has_tag(const std::string& dish_id, const std::string& tag) {
    // The type check has to come first, because get_ref throws on a value of another type.
    for (const Json& v : list_of(dish(dish_id), "tags"))
        if (v.is_string() && v.get_ref<const std::string&>() == tag) return true;
    return false;
}

bool DishData::has_component(const std::string& dish_id, const std::string& ingredient_id) {
    for (const Json& v : list_of(dish(dish_id), "components"))
        if (v.is_string() && v.get_ref<const std::string&>() == ingredient_id) return true;
    return false;
}

std::string DishData::category(const std::string& dish_id) {
    return str_of(dish(dish_id), "category", "");
}

bool DishData::is_doneness(const std::string& dish_id) {
    return flag_of(dish(dish_id), "doneness", false);
}

bool DishData::is_locked(const std::string& dish_id) {
    return flag_of(dish(dish_id), "locked", false);
}

double DishData::unlock_cook_skill(const std::string& dish_id) {
    return real_of(object_of(dish(dish_id), "unlock"), "cook_skill", 0.0);
}

double DishData::unlock_popularity(const std::string& dish_id) {
    return real_of(object_of(dish(dish_id), "unlock"), "popularity", 0.0);
}

double DishData::base_price(const std::string& dish_id) {
    return real_in(dish(dish_id), "price", 0.0, 0.0, MOST_PRICE);
}

double DishData::price(const std::string& dish_id) {
    // The presence of a number decides, not its size: a player's price of 0 is honoured and does
    // not fall back to the base price.
    if (const Json* set = player_price(dish_id)) return to_real_in(*set, 0.0, 0.0, MOST_PRICE);
    return base_price(dish_id);
}

double DishData::price_or(const std::string& dish_id, double catalogue_price) {
    if (const Json* set = player_price(dish_id)) return to_real_in(*set, 0.0, 0.0, MOST_PRICE);
    return catalogue_price;
}

bool DishData::any_player_price() {
    const Json& set = GameState::global().dish_prices;
    // Counts entries without looking at their values. One that is not a number still answers true
    // here, while price() passes over it and uses the base price.
    return set.is_object() && !set.empty();
}

double DishData::ingredient_cost(const std::string& ingredient_id, const std::string& season_id) {
    return cost_in_season(ingredient_id, season_id);
}

std::string DishData::ingredient_name_key(const std::string& ingredient_id) {
    return str_of(ingredient(ingredient_id), "name_key", ingredient_id);
}

double DishData::food_cost(const std::string& dish_id, const std::string& season_id) {
    double total = 0.0;
    // A component listed twice is paid for twice: two units at 0.5 and one at 1.0 make 2.0.
    for (const Json& v : list_of(dish(dish_id), "components"))
        if (v.is_string()) total += cost_in_season(v.get_ref<const std::string&>(), season_id);
    return total;
}

double DishData::margin(const std::string& dish_id) { return price(dish_id) - food_cost(dish_id); }

double DishData::lowest_price(const std::string& dish_id) {
    // Rounding follows the share, so the bound can lie a little off the exact half: 7.3 gives
    // 3.65, which lands on 3.5.
    return on_step_grid(bounded_price(base_price(dish_id)) * LOWEST_PRICE_SHARE);
}

double DishData::highest_price(const std::string& dish_id) {
    // Likewise three times 7.3 is 21.9, which lands on 22.0.
    return on_step_grid(bounded_price(base_price(dish_id)) * HIGHEST_PRICE_SHARE);
}

double DishData::stepped_price(const std::string& dish_id, int steps) {
    // Rounding after the move brings an off-grid price back onto the grid: 7.3 one step up is 7.8,
    // which becomes 8.0. Even 0 steps turn 7.3 into 7.5.
    const double moved = on_step_grid(bounded_price(price(dish_id)) + steps * PRICE_STEP);
    // The clamp needs its lower bound not to exceed the upper one; that holds because the base
    // price is not negative and the lower share is the smaller. With a base price of 0 both bounds
    // are 0, and so is the answer.
    return std::clamp(moved, lowest_price(dish_id), highest_price(dish_id));
}

std::string DishData::art_name(const std::string& dish_id) {
    if (dish_id == "pasta_pomodoro") return "pasta";
    return dish_id;
}

}  // namespace isle
