#pragma once
// Mixing rules of the bar: how well ingredients go together and how much a barista gets out of it.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class Pairing {
public:
    // The "drinks" dataset, or an empty object.
    static const Json& config();

    // Bar ingredients and ready-made mixes
    static std::string ingredient_name_key(const std::string& ingredient_id);
    static std::vector<std::string> all_ingredients();  // sorted
    static const Json& presets();

    // Scores and quality; the order and repetition of ingredients never matter
    static double default_pairing();
    static double score(const std::string& a, const std::string& b);              // symmetric
    static double cocktail_quality(const std::vector<std::string>& ingredients);  // in [0, 1]
    static int quality_percent(const std::vector<std::string>& ingredients);

    // The barista's share of the mixing quality
    static double amateur_factor();
    static double barista_factor(double skill);  // skill clamped to [0, 1]
    static double served_quality(const std::vector<std::string>& ingredients, double skill);

    // Keeping mixes
    static double discover_threshold();
    static bool is_discoverable(const std::vector<std::string>& ingredients);
    // The distinct ids sorted and joined with "+": the identity of a mix.
    static std::string recipe_key(const std::vector<std::string>& ingredients);

    // The string members of a JSON list (a preset's or a saved mix's ingredients).
    static std::vector<std::string> ids_of(const Json& list);
};

}  // namespace isle
