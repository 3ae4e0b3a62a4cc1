/*
 * Looks up equipment facts by item id in the "equipment" dataset, reading it again on each call.
 * The per-item queries go through entry(), and each brings its own fallback for a missing field.
 * Settings common to all items sit under CONFIG_KEY in the same dataset, while the utility rate
 * comes from "economy".
 */
#include "kitchen/equipment_data.h"

#include <algorithm>
#include <climits>

#include "services/game_data.h"

namespace isle {

namespace {
// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would turn
// negative.
int clamp_to_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

const Json& shared_settings() {
    return as_object(member(EquipmentData::config(), EquipmentData::CONFIG_KEY));
}
}  // namespace

const Json& EquipmentData::config() { return dataset_object("equipment"); }

const Json& EquipmentData::entry(const std::string& equipment_id) {
    return as_object(member(config(), equipment_id));
}

std::string EquipmentData::name_key(const std::string& equipment_id) {
    return str_of(entry(equipment_id), "name_key", "");
}

std::string EquipmentData::category(const std::string& equipment_id) {
    return str_of(entry(equipment_id), "category", "");
}

bool EquipmentData::is_heat(const std::string& equipment_id) {
    return category(equipment_id) == "heat";
}

CellSize EquipmentData::cells(const std::string& equipment_id) {
    const Json* cells = member(entry(equipment_id), "cells");
    // Anything but an array of exactly two numbers counts as a single cell. Values are not checked
    // for sign: [0, 2] passes through, and KitchenGrid::in_bounds() turns it down.
    if (cells == nullptr || !cells->is_array() || cells->size() != 2) return CellSize{1, 1};
    if (!(*cells)[0].is_number() || !(*cells)[1].is_number()) return CellSize{1, 1};
    return CellSize{clamp_to_int(to_int((*cells)[0], 1)), clamp_to_int(to_int((*cells)[1], 1))};
}

int EquipmentData::price(const std::string& equipment_id) {
    return clamp_to_int(int_of(entry(equipment_id), "price", 0));
}

double EquipmentData::energy_draw(const std::string& equipment_id) {
    return real_of(entry(equipment_id), "energy_draw", 0.0);
}

double EquipmentData::reliability(const std::string& equipment_id) {
    return real_of(entry(equipment_id), "reliability", 1.0);
}

double EquipmentData::breakdown_chance(const std::string& equipment_id) {
    // A missing reliability reads as 1.0 and gives a chance of 0; 0.75 gives 0.25, and 1.2 gives 0
    // rather than a negative chance.
    return std::clamp(1.0 - reliability(equipment_id), 0.0, 1.0);
}

double EquipmentData::repair_cost() { return rules().repair_cost; }

double EquipmentData::breakdown_speed_penalty() { return rules().breakdown_speed_penalty; }

EquipmentData::Rules EquipmentData::rules() {
    Rules r;
    const Json& settings = shared_settings();
    // The initial values in Rules double as the fallbacks, so 40.0 and 0.5 are stated once.
    r.repair_cost = real_of(settings, "repair_cost", r.repair_cost);
    r.breakdown_speed_penalty =
        real_of(settings, "breakdown_speed_penalty", r.breakdown_speed_penalty);
    return r;
}

double EquipmentData::utility_rate() {
    return real_of(dataset_object("economy"), "utility_rate", 8.0);
}

double EquipmentData::daily_utilities(const Json& placements) {
    if (!placements.is_array()) return 0.0;
    double energy = 0.0;
    for (const Json& p : placements) {
        // Draws add up per placement: two items of 1.5 and 2.5 at the fallback rate of 8.0 cost
        // 32.0.
        energy += energy_draw(str_of(as_object(p), "equipment_id", ""));
    }
    return energy * utility_rate();
}

}  // namespace isle
