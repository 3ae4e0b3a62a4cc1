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

// The element at a uniformly drawn index of `pool`, which is not empty. Inline: a guest draws
// four, and the call cost half as much as the draw. The index is kept in `at`.
template <class Draws>
std::string_view draw_element(const std::vector<std::string_view>& pool, Draws& rng, int& at) {
    at = static_cast<int>(rng.index_below(pool.size()));
    return pool[static_cast<size_t>(at)];
}

template <class Draws>
std::string_view draw_element(const std::vector<std::string_view>& pool, Draws& rng) {
    int at = 0;
    return draw_element(pool, rng, at);
}

// The entry of `list` picked by the weights `weight(i)` that add up to `total`, or `none` when
// there is nothing to weigh.
template <class Weight, class Draws>
const Choice& pick(const std::vector<Choice>& list, double total, Weight&& weight,
                   const Choice& none, Draws& rng) {
    int index = weighted_index_summed(list.size(), total, weight, rng);
    return index < 0 ? none : list[static_cast<size_t>(index)];
}

// A pick from `list` by the weights read with it; `total` is theirs.
template <class Draws>
const Choice& pick(const std::vector<Choice>& list, double total, const Choice& none, Draws& rng) {
    return pick(
        list, total, [&](size_t i) { return list[i].weight; }, none, rng);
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

// Every record of a weighted list, its weight read as the shared pick reads it; the answer is
// the weights' total.
double read_choices(const Json& list, std::string_view def_id, std::string_view def_key,
                    std::vector<Choice>& out) {
    out.reserve(list.size());
    double total = 0.0;
    for (const Json& entry : list) {
        Choice c;
        c.weight = real_in(entry, "weight", 1.0, 0.0, 1e6);
        c.id = text_of(entry, "id", def_id);
        c.key = text_of(entry, "key", def_key);
        out.push_back(c);
        total += c.weight;
    }
    return total;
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
    }
    while (r.types_unboosted < r.types.size() && !r.types[r.types_unboosted].regular)
        r.unboosted_total += r.types[r.types_unboosted++].weight;
    r.regular_boost = real_in(regular, "popularity_weight_boost", 6.0, 0.0, 1e6);
    // Multipliers and lengths bounded: a patience of 1e308 once made a tip of inf / inf.
    r.regular_patience_mult = real_in(regular, "patience_mult", 1.5, 0.0, 100.0);
    r.regular_tip_mult = real_in(regular, "tip_mult", 1.6, 0.0, 100.0);

    const Json& wallets = list_of(cfg, "wallet_tiers");
    r.wallet_total = read_choices(wallets, "normal", "guest.wallet.normal", r.wallets);
    for (size_t i = 0; i < wallets.size(); ++i)
        r.wallets[i].max_price = real_in(wallets[i], "max_price", 10.0, 0.0, 1e6);
    r.diet_total = read_choices(list_of(cfg, "diets"), "omnivore", "guest.diet.omnivore", r.diets);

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

namespace {

// The draws happen in this order; a skipped step draws nothing. `rng` is a source or a burst
// of one, which draws the same numbers.
template <class Draws>
void spawn_drawn(Guest& g, Draws& rng, double popularity, const Guest::SpawnRules& r) {
    // Every field is written, none left from the guest spawned here before.
    g.guest_name = draw_element(r.names, rng);

    // The regular boost grows with popularity.
    const double boost = r.regular_boost * std::clamp(popularity, 0.0, 1.0);
    auto type_weight = [&](size_t i) {
        const Choice& c = r.types[i];
        return c.regular ? c.weight + boost : c.weight;
    };
    double type_total = r.unboosted_total;
    for (size_t i = r.types_unboosted; i < r.types.size(); ++i) type_total += type_weight(i);
    static constexpr Choice no_type{1.0, "single", "guest.type.single", 1, 10.0, false};
    const Choice& type = pick(r.types, type_total, type_weight, no_type, rng);
    g.type_id = type.id;
    g.type_key = type.key;
    g.party_size = type.size;

    static constexpr Choice no_wallet{1.0, "normal", "guest.wallet.normal", 1, 10.0, false};
    const Choice& wallet = pick(r.wallets, r.wallet_total, no_wallet, rng);
    g.wallet_id = wallet.id;
    g.wallet_key = wallet.key;
    g.max_price = wallet.max_price;

    static constexpr Choice no_diet{1.0, "omnivore", "guest.diet.omnivore", 1, 10.0, false};
    const Choice& diet = pick(r.diets, r.diet_total, no_diet, rng);
    g.diet_id = diet.id;
    g.diet_key = diet.key;

    g.patience = rng.uniform_range(r.patience_min, r.patience_max);
    g.doneness_pref_key = draw_element(r.doneness_targets, rng);

    g.disliked_at = -1;
    g.disliked_ingredient = r.ingredients.empty() ? std::string_view()
                                                  : draw_element(r.ingredients, rng, g.disliked_at);

    g.allergen_at = -1;
    g.allergen = {};
    if (!r.allergens.empty() && rng.uniform() < r.allergen_chance)
        g.allergen = draw_element(r.allergens, rng, g.allergen_at);

    g.is_regular = type.regular;
    g.tip_mult = 1.0;  // a plain guest tips as service and price earn
    if (type.regular) {
        g.patience *= r.regular_patience_mult;
        g.tip_mult = r.regular_tip_mult;
    }

    // A regular is known to the house, so never a critic, and draws nothing here.
    g.is_critic = false;
    if (!g.is_regular && rng.uniform() < r.critic_chance) {
        g.is_critic = true;
        g.max_price = std::max(g.max_price, r.critic_max_price);
    }
}

// Out of line, so that the burst's spawn has the registers to itself.
[[gnu::noinline]] void spawn_scripted(Guest& g, RandomSource& rng, double popularity,
                                      const Guest::SpawnRules& r) {
    spawn_drawn(g, rng, popularity, r);
}

}  // namespace

// A scripted source answers every draw itself; any other is drawn from in one burst, its state
// in registers for the guest's ten draws instead of loaded and stored around each. Flattened: the
// state stays in registers only while every draw is inlined here.
[[gnu::flatten]] void Guest::spawn(Guest& g, RandomSource& rng, double popularity,
                                   const SpawnRules& r) {
    if (rng.scripted()) {
        spawn_scripted(g, rng, popularity, r);
        return;
    }
    RandomSource::Burst burst(rng);
    spawn_drawn(g, burst, popularity, r);
}

Guest Guest::spawn(RandomSource* rng, double popularity) {
    const SpawnRules rules = spawn_rules();
    Guest g;
    if (rng) {
        spawn(g, *rng, popularity, rules);
    } else {
        RandomSource fresh;  // seeded from entropy
        spawn(g, fresh, popularity, rules);
    }
    return g;
}

}  // namespace isle
