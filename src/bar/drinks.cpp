/*
 * Reads the drinks menu and its sales figures from the dataset on each call, matches drinks to
 * dishes by shared tag, and picks a drink through the caller's random source.
 */
#include "bar/drinks.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

const Json& Drinks::config() { return dataset_object("drinks"); }

const Json& Drinks::menu() { return list_of(config(), "menu"); }

double Drinks::attach_chance() { return real_in(config(), "menu_attach_chance", 0.45, 0.0, 1.0); }

double Drinks::pairing_tip_bonus() { return real_in(config(), "pairing_tip_bonus", 1.2, 0.0, 1e6); }

bool Drinks::pairs_with(const Json& drink, const std::vector<std::string>& dish_tags) {
    for (const Json& tag : list_of(drink, "pairs")) {
        if (!tag.is_string()) continue;
        const auto& name = tag.get_ref<const std::string&>();
        if (std::find(dish_tags.begin(), dish_tags.end(), name) != dish_tags.end()) return true;
    }
    return false;
}

const Json& Drinks::random(RandomSource& rng) {
    const Json& drinks = menu();
    if (drinks.empty()) return empty_object();
    // Both bounds are inclusive, so three drinks draw from 0 to 2; the empty check above keeps the
    // upper bound from being -1.
    auto index = rng.int_range(0, static_cast<int64_t>(drinks.size()) - 1);
    return as_object(drinks[static_cast<size_t>(index)]);
}

}  // namespace isle
