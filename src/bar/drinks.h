#pragma once
// The drinks menu sold during service and how a drink pairs with a dish's mood tags.

#include <string>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Drinks {
public:
    // The "drinks" dataset, or an empty object.
    static const Json& config();

    static const Json& menu();
    static double attach_chance();      // chance that a paying guest also buys a drink
    static double pairing_tip_bonus();  // euros of extra tip for a drink that suits the dish

    // True when one of the drink's "pairs" tags is among the dish's tags.
    static bool pairs_with(const Json& drink, const std::vector<std::string>& dish_tags);
    // A menu drink picked uniformly with one int_range draw; an empty object, and no draw,
    // for an empty menu.
    static const Json& random(RandomSource& rng);
};

}  // namespace isle
