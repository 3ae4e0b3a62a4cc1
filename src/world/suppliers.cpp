/*
 * Reads supplier records and order limits from the dataset on every call and keeps no state of its
 * own. Each order limit goes through order_setting, and clamp_order combines step, minimum and
 * maximum into a quantity that can be ordered.
 */
#include "world/suppliers.h"

#include <algorithm>
#include <limits>

#include "services/game_data.h"

namespace isle {

namespace {
// An order setting as an int; data beyond the int range is pinned to it.
int order_setting(std::string_view key, int64_t def) {
    // Read as 64 bits and pinned before the cast, since narrowing first would turn a huge value
    // into an unrelated one.
    int64_t value = int_of(Suppliers::config(), key, def);
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

const Json& find(const std::string& id) { return find_by_id(Suppliers::all(), id); }
}  // namespace

const Json& Suppliers::config() { return dataset_object("suppliers"); }

const Json& Suppliers::all() { return list_of(config(), "suppliers"); }

int Suppliers::default_order() { return order_setting("default_order", 20); }

int Suppliers::order_min() { return order_setting("order_min", 10); }

int Suppliers::order_max() { return order_setting("order_max", 60); }

// The floor of 1 keeps clamp_order from dividing by zero or a negative step.
int Suppliers::order_step() { return std::max(1, order_setting("order_step", 10)); }

int Suppliers::clamp_order(int units) {
    // A double, so that units / step keeps its fraction: 25 units at step 10 give 2.5, which
    // rounds to 3 and so to 30.
    double step = order_step();
    double snapped = round_half_away(units / step) * step;
    // Not std::clamp: bounds from data may be inverted, and then the minimum wins.
    double lo = order_min();
    double hi = order_max();
    // The bounds come after the snapping, so a minimum of 15 at step 10 can return 15, which is no
    // multiple. Both bounds are ints, so the cast fits.
    return static_cast<int>(std::max(lo, std::min(hi, snapped)));
}

std::string Suppliers::name_key(const std::string& id) { return str_of(find(id), "name_key", id); }

double Suppliers::price(const std::string& id) { return real_of(find(id), "price_per_unit", 1.0); }

double Suppliers::quality(const std::string& id) { return real_of(find(id), "quality", 0.5); }

double Suppliers::reliability(const std::string& id) {
    return real_of(find(id), "reliability", 0.9);
}

}  // namespace isle
