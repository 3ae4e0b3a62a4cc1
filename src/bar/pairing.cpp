/*
 * Rates a mix of ingredients from pairwise scores in the drinks dataset. The average over the
 * distinct pairs is the mixing quality; from it follow the percentage, the quality a barista
 * actually serves and whether the mix may be kept. Nothing is cached here, so each call reads the
 * dataset again.
 */
#include "bar/pairing.h"

#include <algorithm>
#include <string_view>

#include "services/game_data.h"

namespace isle {

namespace {

// Distinct ids in order of first appearance.
std::vector<std::string> distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    for (const std::string& id : ids) {
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

}  // namespace

const Json& Pairing::config() { return dataset_object("drinks"); }

std::string Pairing::ingredient_name_key(const std::string& ingredient_id) {
    const Json& entry = as_object(member(object_of(config(), "ingredients"), ingredient_id));
    return str_of(entry, "name_key", ingredient_id);
}

std::vector<std::string> Pairing::all_ingredients() {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : object_of(config(), "ingredients").items()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

const Json& Pairing::presets() { return list_of(config(), "presets"); }

double Pairing::default_pairing() { return real_of(config(), "default_pairing", 0.45); }

double Pairing::score(const std::string& a, const std::string& b) {
    double fallback = default_pairing();
    // Returns before the search, so an entry in the data that pairs an id with itself has no
    // effect.
    if (a == b) return fallback;
    for (const Json& pair : list_of(config(), "pairings")) {
        std::string_view pa = text_of(pair, "a", "");
        std::string_view pb = text_of(pair, "b", "");
        // The first matching entry wins, whichever way round it names the two; one without a score
        // gives the default.
        if ((pa == a && pb == b) || (pa == b && pb == a)) return real_of(pair, "score", fallback);
    }
    return fallback;
}

double Pairing::cocktail_quality(const std::vector<std::string>& ingredients) {
    std::vector<std::string> ids = distinct(ingredients);
    // One id repeated still counts as one, and returning here also keeps pairs from being zero in
    // the division below.
    if (ids.size() < 2) return 0.0;
    double total = 0.0;
    int pairs = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t j = i + 1; j < ids.size(); ++j) {
            // Three ids make three pairs: scores 0.9, 0.6 and 0.45 average to 0.65.
            total += score(ids[i], ids[j]);
            ++pairs;
        }
    }
    // Scores outside [0, 1] in the data must not push the quality out of its range.
    return std::clamp(total / pairs, 0.0, 1.0);
}

int Pairing::quality_percent(const std::vector<std::string>& ingredients) {
    return static_cast<int>(round_half_away(cocktail_quality(ingredients) * 100.0));
}

double Pairing::amateur_factor() { return real_of(config(), "amateur_factor", 0.6); }

double Pairing::barista_factor(double skill) {
    double a = amateur_factor();
    // With the amateur factor at 0.6, skill 0 gives 0.6, skill 0.25 gives 0.7 and skill 1 gives
    // the full quality.
    return a + (1.0 - a) * std::clamp(skill, 0.0, 1.0);
}

double Pairing::served_quality(const std::vector<std::string>& ingredients, double skill) {
    return cocktail_quality(ingredients) * barista_factor(skill);
}

double Pairing::discover_threshold() { return real_of(config(), "discover_threshold", 0.7); }

// Compares the unrounded quality and ignores barista skill: at a threshold of 0.7, a quality of
// 0.697 fails although quality_percent gives 70.
bool Pairing::is_discoverable(const std::vector<std::string>& ingredients) {
    return cocktail_quality(ingredients) >= discover_threshold();
}

std::string Pairing::recipe_key(const std::vector<std::string>& ingredients) {
    std::vector<std::string> ids = distinct(ingredients);
    // Sorting makes rum, lime, rum and lime, rum both yield lime+rum.
    std::sort(ids.begin(), ids.end());
    std::string key;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) key += '+';
        key += ids[i];
    }
    return key;
}

std::vector<std::string> Pairing::ids_of(const Json& list) {
    std::vector<std::string> ids;
    if (!list.is_array()) return ids;
    for (const Json& id : list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

}  // namespace isle
