#pragma once
// One guest of a service day: who they are, what they pay and how long they wait.

#include <string>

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

    // Equality pays.
    bool will_pay(double price) const { return price <= max_price; }
};

}  // namespace isle
