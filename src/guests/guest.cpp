#include "guests/guest.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "menu/dish_data.h"
#include "services/game_data.h"
#include "services/weighted_pick.h"

namespace isle {

namespace {

using Choice = Guest::SpawnRules::Choice;

// The element at a uniformly drawn index of `pool`, which is not empty.
std::string_view draw_element(const std::vector<std::string_view>& pool, RandomSource& rng) {
    int64_t index = rng.int_range(0, static_cast<int64_t>(pool.size()) - 1);
    return pool[static_cast<size_t>(index)];
}

// The picked entry, or `none` when the pick found nothing to weigh.
const Choice& chosen(int index, const std::vector<Choice>& list, const Choice& none) {
    return index < 0 ? none : list[static_cast<size_t>(index)];
}

// The texts of `list`, "" for an entry that is no text; `fallback` for a missing or empty list.
std::vector<std::string_view> texts_or(const Json& list,
                                       std::initializer_list<std::string_view> fallback) {
    if (list.empty()) return {fallback.begin(), fallback.end()};
    std::vector<std::string_view> out;
    out.reserve(list.size());
    for (const Json& v : list)
        out.push_back(v.is_string() ? std::string_view(v.get_ref<const std::string&>())
                                    : std::string_view());
    return out;
}

// Every record of a weighted list, its weight read as the shared pick reads it.
void read_choices(const Json& list, std::string_view def_id, std::string_view def_key,
                  std::vector<Choice>& out, std::vector<double>& weights) {
    out.reserve(list.size());
    weights.reserve(list.size());
    for (const Json& entry : list) {
        Choice c;
        c.weight = real_in(entry, "weight", 1.0, 0.0, 1e6);
        c.id = text_of(entry, "id", def_id);
        c.key = text_of(entry, "key", def_key);
        out.push_back(c);
        weights.push_back(c.weight);
    }
}

}  // namespace

const Json& Guest::config() { return dataset_object("guests"); }

Guest::SpawnRules Guest::spawn_rules() {
    const Json& cfg = config();
    const Json& regular = object_of(cfg, "regular");
    SpawnRules r;

    r.names = texts_or(list_of(cfg, "names"), {"Guest"});

    const Json& types = list_of(cfg, "types");
    r.types.reserve(types.size());
    for (const Json& entry : types) {
        Choice c;
        c.weight = real_in(entry, "weight", 1.0, 0.0, 1e6);
        c.id = text_of(entry, "id", "single");
        c.key = text_of(entry, "key", "guest.type.single");
        c.size = int_in(entry, "size", 1, 1, 100);
        c.regular = c.id == "regular";
        r.types.push_back(c);
        r.type_weights.push_back(c.weight);
    }
    r.regular_boost = real_in(regular, "popularity_weight_boost", 6.0, 0.0, 1e6);
    // Multipliers and lengths bounded: a patience of 1e308 once made a tip of inf / inf.
    r.regular_patience_mult = real_in(regular, "patience_mult", 1.5, 0.0, 100.0);
    r.regular_tip_mult = real_in(regular, "tip_mult", 1.6, 0.0, 100.0);

    const Json& wallets = list_of(cfg, "wallet_tiers");
    read_choices(wallets, "normal", "guest.wallet.normal", r.wallets, r.wallet_weights);
    for (size_t i = 0; i < wallets.size(); ++i)
        r.wallets[i].max_price = real_in(wallets[i], "max_price", 10.0, 0.0, 1e6);
    read_choices(list_of(cfg, "diets"), "omnivore", "guest.diet.omnivore", r.diets, r.diet_weights);

    const Json& patience = object_of(cfg, "patience_seconds");
    r.patience_min = real_in(patience, "min", 20.0, 0.0, 3600.0);
    r.patience_max = real_in(patience, "max", 90.0, 0.0, 3600.0);

    r.doneness_targets = texts_or(list_of(cfg, "doneness_targets"), {"doneness.medium"});

    const Json& ingredients = DishData::ingredients_config();
    r.ingredients.reserve(ingredients.size());
    for (auto it = ingredients.begin(); it != ingredients.end(); ++it)
        r.ingredients.push_back(std::string_view(it.key()));
    r.allergens = texts_or(list_of(cfg, "allergens"), {});
    r.allergen_chance = real_in(cfg, "allergen_chance", 0.25, 0.0, 1.0);

    const Json& critic = object_of(cfg, "critic");
    r.critic_chance = real_in(critic, "chance", 0.0, 0.0, 1.0);
    r.critic_max_price = real_in(critic, "max_price", 25.0, 0.0, 1e6);
    return r;
}

// The draws happen in this order; a skipped step draws nothing.
Guest Guest::spawn(RandomSource& rng, double popularity, const SpawnRules& r,
                   std::vector<double>& type_weights) {
    Guest g;
    g.guest_name = draw_element(r.names, rng);

    // The regular boost grows with popularity.
    type_weights.assign(r.type_weights.begin(), r.type_weights.end());
    const double boost = r.regular_boost * std::clamp(popularity, 0.0, 1.0);
    for (size_t i = 0; i < r.types.size(); ++i)
        if (r.types[i].regular) type_weights[i] += boost;
    static constexpr Choice no_type{1.0, "single", "guest.type.single", 1, 10.0, false};
    const Choice& type = chosen(weighted_index_from(type_weights, rng), r.types, no_type);
    g.type_id = type.id;
    g.type_key = type.key;
    g.party_size = type.size;

    static constexpr Choice no_wallet{1.0, "normal", "guest.wallet.normal", 1, 10.0, false};
    const Choice& wallet = chosen(weighted_index_from(r.wallet_weights, rng), r.wallets, no_wallet);
    g.wallet_id = wallet.id;
    g.wallet_key = wallet.key;
    g.max_price = wallet.max_price;

    static constexpr Choice no_diet{1.0, "omnivore", "guest.diet.omnivore", 1, 10.0, false};
    const Choice& diet = chosen(weighted_index_from(r.diet_weights, rng), r.diets, no_diet);
    g.diet_id = diet.id;
    g.diet_key = diet.key;

    g.patience = rng.uniform_range(r.patience_min, r.patience_max);
    g.doneness_pref_key = draw_element(r.doneness_targets, rng);

    if (!r.ingredients.empty()) g.disliked_ingredient = draw_element(r.ingredients, rng);

    if (!r.allergens.empty() && rng.uniform() < r.allergen_chance)
        g.allergen = draw_element(r.allergens, rng);

    if (type.regular) {
        g.is_regular = true;
        g.patience *= r.regular_patience_mult;
        g.tip_mult = r.regular_tip_mult;
    }

    // A regular is known to the house, so never a critic, and draws nothing here.
    if (!g.is_regular && rng.uniform() < r.critic_chance) {
        g.is_critic = true;
        g.max_price = std::max(g.max_price, r.critic_max_price);
    }
    return g;
}

Guest Guest::spawn(RandomSource* rng, double popularity) {
    const SpawnRules rules = spawn_rules();
    std::vector<double> type_weights;
    if (rng) return spawn(*rng, popularity, rules, type_weights);
    RandomSource fresh;  // seeded from entropy
    return spawn(fresh, popularity, rules, type_weights);
}

}  // namespace isle
