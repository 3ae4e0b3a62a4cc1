#pragma once
// One guest of a service day: who they are, what they pay and how long they wait.

#include <string>
#include <string_view>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Guest {
public:
    // Who
    std::string guest_name;
    std::string type_id;
    std::string type_key;
    int party_size = 1;  // shown only: a ticket orders and pays for one dish

    // Wallet and diet
    std::string wallet_id;
    std::string wallet_key;
    double max_price = 10.0;  // euros
    std::string diet_id;
    std::string diet_key;

    // Visit
    double patience = 60.0;  // seconds in total before walking out
    std::string doneness_pref_key;
    std::string disliked_ingredient;  // ingredient id, "" for none
    std::string allergen;             // ingredient id, "" for none
    bool is_regular = false;
    double tip_mult = 1.0;
    bool is_critic = false;

    // The "guests" dataset.
    static const Json& config();

    // A new guest; with no source a fresh entropy-seeded one is used. `popularity` is the
    // venue's plain popularity in [0, 1] and makes regulars more frequent.
    static Guest spawn(RandomSource* rng = nullptr, double popularity = 0.0);

    // Everything spawning reads of the "guests" and "ingredients" datasets, read once for a
    // crowd of guests (or for as long as the data catalogue stays); it holds copies.
    struct SpawnRules {
        struct Choice {  // a party type, wallet tier or diet
            double weight = 1.0;
            std::string id;  // copied, so a guest takes them without converting
            std::string key;
            int size = 1;             // party types only
            double max_price = 10.0;  // wallet tiers only
            bool regular = false;     // party types only
        };
        // Lists a value is drawn from by index; an entry that is no text draws as "".
        std::vector<std::string> names;  // never empty
        std::vector<Choice> types;
        double regular_boost = 6.0;  // type weight added at full popularity
        double regular_patience_mult = 1.5;
        double regular_tip_mult = 1.6;
        std::vector<Choice> wallets;
        std::vector<double> wallet_weights;
        std::vector<Choice> diets;
        std::vector<double> diet_weights;
        double patience_min = 20.0;
        double patience_max = 90.0;
        std::vector<std::string> doneness_targets;  // never empty
        std::vector<std::string> ingredients;  // the catalogue's ids, the disliked one's pool
        std::vector<std::string> allergens;
        double allergen_chance = 0.25;
        double critic_chance = 0.0;
        double critic_max_price = 25.0;
    };
    static SpawnRules spawn_rules();
    // The guest `spawn` makes, with the same draws, from rules read beforehand.
    static Guest spawn(RandomSource& rng, double popularity, const SpawnRules& rules);
    // The same draws written into `fresh`, a default guest, so a shared one is made in place.
    static void spawn_into(Guest& fresh, RandomSource& rng, double popularity,
                           const SpawnRules& rules);

    // Equality pays.
    bool will_pay(double price) const { return price <= max_price; }
};

}  // namespace isle
