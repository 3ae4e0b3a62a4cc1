#pragma once
// The island's suppliers (price, quality, reliability) and the valid order quantities.
// The order itself and its delivery belong to the venue.

#include <string>

#include "services/json.h"

namespace isle {

class Suppliers {
public:
    static const Json& config();  // the "suppliers" dataset
    static const Json& all();     // the "suppliers" list

    // Order settings in units
    static int default_order();
    static int order_min();
    static int order_max();
    static int order_step();  // at least 1
    // The nearest multiple of the step (halves away from zero), clamped to the order bounds.
    static int clamp_order(int units);

    // Lookups take the first supplier with that id; an unknown id has the defaults
    // (its own id as name key, price 1.0, quality 0.5, reliability 0.9).
    static std::string name_key(const std::string& id);
    static double price(const std::string& id);        // euros per unit
    static double quality(const std::string& id);      // in [0, 1]
    static double reliability(const std::string& id);  // chance that an order arrives
};

}  // namespace isle
