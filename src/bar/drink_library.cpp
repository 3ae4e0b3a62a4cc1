/*
 * Combines the dataset's preset mixes with the list of mixes the player has found, and converts
 * that list to and from saved JSON. Membership is decided on recipe keys, not on the raw lists, so
 * order and repeats make no difference. A new mix has to pass the quality threshold first and the
 * membership test second.
 */
#include "bar/drink_library.h"

#include <algorithm>
#include <set>

#include "bar/pairing.h"

namespace isle {

namespace {

std::vector<std::string> preset_ingredients(const Json& preset) {
    return Pairing::ids_of(list_of(preset, "ingredients"));
}

}  // namespace

bool DrinkLibrary::contains(const std::vector<std::string>& ingredients) const {
    std::string key = Pairing::recipe_key(ingredients);
    for (const Json& preset : Pairing::presets()) {
        if (Pairing::recipe_key(preset_ingredients(preset)) == key) return true;
    }
    return std::any_of(custom.begin(), custom.end(),
                       [&](const auto& mix) { return Pairing::recipe_key(mix) == key; });
}

bool DrinkLibrary::discover(const std::vector<std::string>& ingredients) {
    if (!Pairing::is_discoverable(ingredients) || contains(ingredients)) return false;
    // The set sorts and removes repeats, so rum, lime, rum is stored as lime, rum.
    std::set<std::string> sorted(ingredients.begin(), ingredients.end());
    custom.emplace_back(sorted.begin(), sorted.end());
    return true;
}

Json DrinkLibrary::known() const {
    Json entries = Json::array();
    for (const Json& preset : Pairing::presets()) {
        entries.push_back(Json{{"ingredients", preset_ingredients(preset)},
                               {"name_key", str_of(preset, "name_key", "")}});
    }
    for (const auto& mix : custom) entries.push_back(Json{{"ingredients", mix}, {"name_key", ""}});
    return entries;
}

Json DrinkLibrary::to_array() const {
    Json mixes = Json::array();
    for (const auto& mix : custom) mixes.push_back(mix);
    return mixes;
}

void DrinkLibrary::from_array(const Json& mixes) {
    custom.clear();
    if (!mixes.is_array()) return;
    for (const Json& mix : mixes) {
        // Loaded mixes skip the threshold and the sorting; contains still matches them because it
        // builds each key afresh.
        if (mix.is_array()) custom.push_back(Pairing::ids_of(mix));
    }
}

}  // namespace isle
