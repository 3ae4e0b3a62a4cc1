#pragma once
// The kitchen's prepared components (boiled pasta in its container): portions per component
// and one blended freshness for all of them, ageing day by day until they spoil.

#include <map>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class PrepStore {
public:
    // Freshness at or below this after a day's ageing counts as spoiled, so rounding slivers
    // of a three-day shelf life do not keep a batch for a fourth day.
    static constexpr double SPOIL_BOUND = 0.0001;
    // The most portions one component holds, whatever a save says.
    static constexpr int MAX_PORTIONS = 100'000;

    // Prepared portions per component id (absent: 0).
    std::map<std::string, int> portions;
    // Freshness per component id in [0, 1] (absent: 1.0).
    std::map<std::string, double> freshness_of;

    int count(const std::string& component_id) const;
    double freshness(const std::string& component_id) const;
    int freshness_percent(const std::string& component_id) const;

    // Adds as many of the portions as fit under the capacity, blending the freshness by
    // portions; returns how many were added (never below 0).
    int add(const std::string& component_id, int offered, int capacity);
    // Removes the portions when that many are there; taking the last forgets the freshness.
    bool consume(const std::string& component_id, int taken = 1);
    // Ages every stocked component by one day; the ids that spoiled, in id order.
    std::vector<std::string> advance_day();

    // Days in which a component's prepared portions go from full freshness to none.
    static double shelf_life_days(const std::string& component_id);

    // The saved form: {"portions": {id: n}, "freshness": {id: f}}.
    Json to_dict() const;
    // Replaces the contents; values of the wrong type are skipped, numbers are bounded.
    void from_dict(const Json& saved);
};

}  // namespace isle
