#pragma once
// A raw product in storage that loses freshness by the second: slowly in the cold store,
// several times faster outside it.

#include <string>

#include "services/json.h"

namespace isle {

class FreshnessItem {
public:
    static constexpr double FALLBACK_SHELF_COLD = 40.0;   // seconds in the cold without data
    static constexpr double FALLBACK_OUTSIDE_MULT = 4.0;  // times faster outside without data

    explicit FreshnessItem(std::string product_id = "",
                           double shelf_life_cold = FALLBACK_SHELF_COLD, bool in_cold = false);

    // The "products" dataset when it is an object, an empty object otherwise.
    static const Json& config();
    // An item with the product's "shelf_life_cold".
    static FreshnessItem from_data(const std::string& product_id, bool in_cold = false);
    // How many times faster products spoil outside the cold store.
    static double outside_multiplier();

    std::string id;
    double freshness = 1.0;                        // in [0, 1]
    double shelf_life_cold = FALLBACK_SHELF_COLD;  // seconds to spoil in the cold; at least 0.01
    bool in_cold = false;

    double decay_per_sec() const;
    // Freshness falls by the decay rate × seconds, never below 0.
    void advance(double seconds);
    void set_cold(bool cold) { in_cold = cold; }
    bool is_spoiled() const { return freshness <= 0.0; }
    int percent() const;
};

}  // namespace isle
