/*
 * Compares what a dish calls for with what is on the plate, unit by unit, to accept or refuse the
 * next component.
 */
#include "menu/dish_assembly.h"

#include <algorithm>

#include "menu/dish_data.h"

namespace isle {

DishAssembly::DishAssembly(const std::string& dish)
    : dish_id(dish), required(DishData::components(dish)) {}

int DishAssembly::needed(const std::string& component) const {
    // With "cheese" required twice and added once, this gives 2 - 1 = 1.
    auto want = std::count(required.begin(), required.end(), component);
    auto have = std::count(added.begin(), added.end(), component);
    return static_cast<int>(want - have);
}

bool DishAssembly::add(const std::string& component) {
    if (needed(component) <= 0) return false;
    added.push_back(component);
    return true;
}

// Sizes suffice as long as the plate is filled through add(), which refuses surplus.
bool DishAssembly::is_complete() const { return added.size() == required.size(); }

double DishAssembly::progress() const {
    if (required.empty()) return 1.0;
    return static_cast<double>(added.size()) / static_cast<double>(required.size());
}

void DishAssembly::reset() { added.clear(); }

}  // namespace isle
