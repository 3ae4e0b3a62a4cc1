#include "guests/guest.h"

#include <algorithm>
#include <string_view>

#include "menu/dish_data.h"
#include "services/game_data.h"
#include "services/weighted_pick.h"

namespace isle {

namespace {

// The element at a uniformly drawn index; `fallback` stands in for a missing or empty list,
// so the step draws once whatever the data holds.
std::string_view draw_element(const Json& list, const Json& fallback, RandomSource& rng) {
    const Json& pool = list.empty() ? fallback : list;
    int64_t index = rng.int_range(0, static_cast<int64_t>(pool.size()) - 1);
    const Json& element = pool[static_cast<size_t>(index)];
    return element.is_string() ? std::string_view(element.get_ref<const std::string&>()) : "";
}

// The party types as weight-only records with the regular boost added. The dataset is never
// changed, and one buffer per thread is reused so a day's many spawns do not copy the list.
const Json& boosted_type_weights(const Json& types, double boost) {
    thread_local Json weights = Json::array();
    if (weights.size() != types.size()) {
        weights = Json::array();
        for (size_t i = 0; i < types.size(); ++i) weights.push_back(Json{{"weight", 0.0}});
    }
    for (size_t i = 0; i < types.size(); ++i) {
        const Json& entry = types[i];
        double weight = real_of(entry, "weight", 1.0);
        if (text_of(entry, "id", "single") == "regular") weight += boost;
        weights[i].begin().value() = weight;  // the record's only member
    }
    return weights;
}

// The draws happen in this order; a skipped step draws nothing.
Guest spawn_with(RandomSource& rng, double popularity) {
    const Json& cfg = Guest::config();
    const Json& regular = object_of(cfg, "regular");
    Guest g;

    static const Json default_names = Json::array({"Guest"});
    g.guest_name = draw_element(list_of(cfg, "names"), default_names, rng);

    const Json& types = list_of(cfg, "types");
    double boost =
        real_of(regular, "popularity_weight_boost", 6.0) * std::clamp(popularity, 0.0, 1.0);
    int type_index = weighted_index(boosted_type_weights(types, boost), rng);
    const Json& type = type_index < 0 ? empty_object() : types[static_cast<size_t>(type_index)];
    g.type_id = text_of(type, "id", "single");
    g.type_key = text_of(type, "key", "guest.type.single");
    g.party_size = static_cast<int>(int_of(type, "size", 1));

    const Json& wallet = weighted_pick(list_of(cfg, "wallet_tiers"), rng);
    g.wallet_id = text_of(wallet, "id", "normal");
    g.wallet_key = text_of(wallet, "key", "guest.wallet.normal");
    g.max_price = real_of(wallet, "max_price", 10.0);

    const Json& diet = weighted_pick(list_of(cfg, "diets"), rng);
    g.diet_id = text_of(diet, "id", "omnivore");
    g.diet_key = text_of(diet, "key", "guest.diet.omnivore");

    const Json& patience = object_of(cfg, "patience_seconds");
    g.patience = rng.uniform_range(real_of(patience, "min", 20.0), real_of(patience, "max", 90.0));

    static const Json default_doneness = Json::array({"doneness.medium"});
    g.doneness_pref_key = draw_element(list_of(cfg, "doneness_targets"), default_doneness, rng);

    const Json& ingredients = DishData::ingredients_config();
    if (!ingredients.empty()) {
        const auto& entries = ingredients.get_ref<const Json::object_t&>();
        int64_t index = rng.int_range(0, static_cast<int64_t>(entries.size()) - 1);
        g.disliked_ingredient = (entries.begin() + index)->first;
    }

    const Json& allergens = list_of(cfg, "allergens");
    if (!allergens.empty() && rng.uniform() < real_of(cfg, "allergen_chance", 0.25)) {
        int64_t index = rng.int_range(0, static_cast<int64_t>(allergens.size()) - 1);
        const Json& allergen = allergens[static_cast<size_t>(index)];
        if (allergen.is_string()) g.allergen = allergen.get_ref<const std::string&>();
    }

    if (g.type_id == "regular") {
        g.is_regular = true;
        g.patience *= real_of(regular, "patience_mult", 1.5);
        g.tip_mult = real_of(regular, "tip_mult", 1.6);
    }

    // A regular is known to the house, so never a critic, and draws nothing here.
    if (!g.is_regular) {
        const Json& critic = object_of(cfg, "critic");
        if (rng.uniform() < real_of(critic, "chance", 0.0)) {
            g.is_critic = true;
            g.max_price = std::max(g.max_price, real_of(critic, "max_price", 25.0));
        }
    }
    return g;
}

}  // namespace

const Json& Guest::config() { return dataset_object("guests"); }

Guest Guest::spawn(RandomSource* rng, double popularity) {
    if (rng) return spawn_with(*rng, popularity);
    RandomSource fresh;  // seeded from entropy
    return spawn_with(fresh, popularity);
}

}  // namespace isle
