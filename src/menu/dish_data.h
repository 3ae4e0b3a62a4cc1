#pragma once
// Everything the game asks about a dish: the menu, names, prices, costs, tags and components.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class DishData {
public:
    static const Json& config();              // the "dishes" dataset
    static const Json& ingredients_config();  // the "ingredients" dataset

    // The catalogue
    static std::vector<std::string> all_ids();  // sorted
    static std::vector<std::string> components(const std::string& dish_id);
    static std::string name_key(const std::string& dish_id);
    static std::vector<std::string> tags(const std::string& dish_id);
    static bool has_tag(const std::string& dish_id, const std::string& tag);
    // Whether the dish uses the ingredient at all; no copy of the components is made.
    static bool has_component(const std::string& dish_id, const std::string& ingredient_id);
    static std::string category(const std::string& dish_id);
    static bool is_doneness(const std::string& dish_id);
    static bool is_locked(const std::string& dish_id);
    static double unlock_cook_skill(const std::string& dish_id);
    static double unlock_popularity(const std::string& dish_id);

    // Money: prices honour the player's overrides in GameState::dish_prices
    static double base_price(const std::string& dish_id);
    static double price(const std::string& dish_id);
    // The player's price when one is set, else `catalogue_price`: for callers that hold the
    // base price already.
    static double price_or(const std::string& dish_id, double catalogue_price);
    // Whether the player has set any price at all; without one every price is the catalogue's.
    static bool any_player_price();
    // Seasonal cost; an empty season applies no multiplier.
    static double ingredient_cost(const std::string& ingredient_id,
                                  const std::string& season_id = "");
    static std::string ingredient_name_key(const std::string& ingredient_id);
    static double food_cost(const std::string& dish_id, const std::string& season_id = "");
    // Price minus the food cost with no season.
    static double margin(const std::string& dish_id);

    // The menu board moves a player's price in steps, within shares of the base price; both
    // bounds and every stepped price are multiples of the step, a half step rounding upward.
    static constexpr double PRICE_STEP = 0.5;           // euros
    static constexpr double LOWEST_PRICE_SHARE = 0.5;   // of the base price
    static constexpr double HIGHEST_PRICE_SHARE = 3.0;  // of the base price
    static double lowest_price(const std::string& dish_id);
    static double highest_price(const std::string& dish_id);
    // The current price moved by `steps` steps (negative: down), on the step grid and within
    // the bounds. It only answers: the caller stores it in GameState::dish_prices.
    static double stepped_price(const std::string& dish_id, int steps);

    // The picture "assets/svg/food/<art name>.svg": a few dishes share a general picture.
    static std::string art_name(const std::string& dish_id);
};

}  // namespace isle
