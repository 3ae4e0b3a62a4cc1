#pragma once
// Lifetime goals defined in the "milestones" dataset: which are newly reached, which comes next.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class Milestones {
public:
    // The five lifetime statistics a milestone may measure; any other metric counts as 0.
    static constexpr const char* METRICS[] = {"days_played", "total_served", "total_revenue",
                                              "peak_stars", "best_day_net"};

    static const Json& config();
    // The "milestones" list, in list order.
    static const Json& all();
    // The "name_key" of the first milestone with this id; the id when it has none or is unknown.
    static std::string name_key(const std::string& id);

    // Ids not in `achieved` (a list of ids) whose metric in `stats` reaches the threshold,
    // in list order.
    static std::vector<std::string> newly_achieved(const Json& stats, const Json& achieved);
    // The open milestone closest to completion (ties to the earlier one) as a goal record
    // {"id", "name_key", "metric", "threshold", "current", "progress"}; empty when none is left.
    static Json next_goal(const Json& stats, const Json& achieved);

    // The value of `metric` in `stats`, 0 for a metric outside METRICS.
    static double metric_value(const Json& stats, const std::string& metric);
};

}  // namespace isle
