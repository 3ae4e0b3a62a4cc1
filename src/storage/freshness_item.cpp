/*
 * Wears one stored product down from full freshness to spoiled. The shelf life sets the decay
 * rate, being outside the cold multiplies it, and advance() takes rate times elapsed seconds off
 * the freshness.
 */
#include "storage/freshness_item.h"

#include <algorithm>
#include <cmath>

#include "services/game_data.h"

namespace isle {

namespace {

// A multiplier beyond this would spoil anything within a frame; below 0 would freshen it.
constexpr double MAX_OUTSIDE_MULT = 1000.0;

}  // namespace

// The floor of 0.01 keeps the division in decay_per_sec() away from zero.
FreshnessItem::FreshnessItem(std::string product_id, double shelf, bool cold)
    : id(std::move(product_id)),
      shelf_life_cold(std::max(0.01, std::isfinite(shelf) ? shelf : 0.01)),
      in_cold(cold) {}

const Json& FreshnessItem::config() { return dataset_object("products"); }

FreshnessItem FreshnessItem::from_data(const std::string& product_id, bool cold) {
    const Json& entry = as_object(member(config(), product_id));
    return FreshnessItem(product_id, real_of(entry, "shelf_life_cold", FALLBACK_SHELF_COLD), cold);
}

double FreshnessItem::outside_multiplier() {
    const double mult = real_of(object_of(config(), "_config"), "outside_spoilage_multiplier",
                                FALLBACK_OUTSIDE_MULT);
    // Clamping would let a NaN through, so it is caught first.
    return std::isfinite(mult) ? std::clamp(mult, 0.0, MAX_OUTSIDE_MULT) : FALLBACK_OUTSIDE_MULT;
}

double FreshnessItem::decay_per_sec() const {
    const double cold = 1.0 / shelf_life_cold;
    // With the fallbacks, 1 / 40 = 0.025 a second in the cold and 0.1 outside.
    return in_cold ? cold : cold * outside_multiplier();
}

void FreshnessItem::advance(double seconds) {
    // Negative time would freshen the item, and a NaN would spoil it at once.
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    freshness = std::max(0.0, freshness - decay_per_sec() * seconds);
}

int FreshnessItem::percent() const {
    return static_cast<int>(round_half_away(std::clamp(freshness, 0.0, 1.0) * 100.0));
}

}  // namespace isle
