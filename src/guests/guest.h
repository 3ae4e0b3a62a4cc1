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
    // The texts are views of the data catalogue's own strings (or of literals): a guest copies
    // none of them, and lives no longer than the catalogue it was spawned from. A text set by
    // hand must outlive the guest too.

    // Who
    std::string_view guest_name;
    std::string_view type_id;
    std::string_view type_key;
    int party_size = 1;  // shown only: a ticket orders and pays for one dish

    // Wallet and diet
    std::string_view wallet_id;
    std::string_view wallet_key;
    double max_price = 10.0;  // euros
    std::string_view diet_id;
    std::string_view diet_key;

    // Visit
    double patience = 60.0;  // seconds in total before walking out
    std::string_view doneness_pref_key;
    std::string_view disliked_ingredient;  // ingredient id, "" for none
    std::string_view allergen;             // ingredient id, "" for none
    // Where spawning drew the two above in its rules' lists, -1 for none drawn.
    int disliked_at = -1, allergen_at = -1;
    bool is_regular = false;
    double tip_mult = 1.0;
    bool is_critic = false;

    // The "guests" dataset.
    static const Json& config();

    // Everything spawning reads of the "guests" and "ingredients" datasets, read once for a
    // crowd of guests; its texts are views of the catalogue's strings.
    struct SpawnRules {
        struct Choice {  // a party type, wallet tier or diet
            double weight = 1.0;
            std::string_view id;
            std::string_view key;
            int size = 1;             // party types only
            double max_price = 10.0;  // wallet tiers only
            bool regular = false;     // party types only
        };
        // Lists a value is drawn from by index; an entry that is no text draws as "".
        std::vector<std::string_view> names;  // never empty
        std::vector<Choice> types;            // weights at popularity 0
        // The types before the first regular one, whose weights popularity never boosts, and
        // their weights' total added in order, as every pick's total begins.
        size_t types_unboosted = 0;
        double unboosted_total = 0.0;
        double regular_boost = 6.0;  // type weight added at full popularity
        double regular_patience_mult = 1.5;
        double regular_tip_mult = 1.6;
        std::vector<Choice> wallets;
        double wallet_total = 0.0;  // of the weights, added in their order as a pick adds them
        std::vector<Choice> diets;
        double diet_total = 0.0;
        double patience_min = 20.0;
        double patience_max = 90.0;
        std::vector<std::string_view> doneness_targets;  // never empty
        std::vector<std::string_view> ingredients;  // the catalogue's ids, the disliked one's pool
        std::vector<std::string_view> allergens;
        double allergen_chance = 0.25;
        double critic_chance = 0.0;
        double critic_max_price = 25.0;
    };
    static SpawnRules spawn_rules();

    // A new guest from rules read beforehand, written over `into` so that a kept guest is
    // spawned again in its place. `popularity` is the venue's plain popularity in [0, 1] and
    // makes regulars more frequent.
    static void spawn(Guest& into, RandomSource& rng, double popularity, const SpawnRules& rules);
    // The same with the rules read now; with no source a fresh entropy-seeded one is used.
    static Guest spawn(RandomSource* rng = nullptr, double popularity = 0.0);

    // Equality pays.
    bool will_pay(double price) const { return price <= max_price; }

    // Field by field, texts by their contents.
    bool operator==(const Guest&) const = default;
};

}  // namespace isle
