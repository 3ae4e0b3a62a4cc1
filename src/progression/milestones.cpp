/*
 * Measures lifetime statistics against the goals of the "milestones" dataset and answers which are
 * newly reached and which open one is nearest. Both walks take the list from the dataset, pass
 * over ids the caller already holds and read the current figure through the same metric lookup. No
 * progress is kept here: the caller owns the achieved list and must add the fresh ids to it, or
 * the next call reports them again.
 */
#include "progression/milestones.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

namespace {

bool holds_id(const Json& ids, const std::string& id) {
    if (!ids.is_array()) return false;
    // Compared in place: this runs for every milestone at every closed day.
    return std::any_of(ids.begin(), ids.end(), [&](const Json& v) {
        return v.is_string() && v.get_ref<const std::string&>() == id;
    });
}

}  // namespace

const Json& Milestones::config() { return dataset_object("milestones"); }

const Json& Milestones::all() { return list_of(config(), "milestones"); }

std::string Milestones::name_key(const std::string& id) {
    for (const Json& entry : all()) {
        const Json& m = as_object(entry);
        if (str_of(m, "id", "") == id) return str_of(m, "name_key", id);
    }
    return id;
}

double Milestones::metric_value(const Json& stats, const std::string& metric) {
    for (const char* known : METRICS)
        if (metric == known) return real_of(stats, metric, 0.0);
    return 0.0;
}

std::vector<std::string> Milestones::newly_achieved(const Json& stats, const Json& achieved) {
    std::vector<std::string> fresh;
    for (const Json& entry : all()) {
        const Json& m = as_object(entry);
        std::string id = str_of(m, "id", "");
        if (holds_id(achieved, id)) continue;
        // A list that names an id twice still awards it once.
        if (std::find(fresh.begin(), fresh.end(), id) != fresh.end()) continue;
        double current = metric_value(stats, str_of(m, "metric", ""));
        // Meeting the threshold exactly is enough. A missing threshold reads as 0, so such an
        // entry is awarded as soon as its metric is not negative.
        if (current >= real_of(m, "threshold", 0.0)) fresh.push_back(id);
    }
    return fresh;
}

Json Milestones::next_goal(const Json& stats, const Json& achieved) {
    Json best = Json::object();
    // Below 0, so that an open goal at progress 0 still replaces the empty object.
    double best_progress = -1.0;
    for (const Json& entry : all()) {
        const Json& m = as_object(entry);
        std::string id = str_of(m, "id", "");
        if (holds_id(achieved, id)) continue;
        std::string metric = str_of(m, "metric", "");
        double current = metric_value(stats, metric);
        double threshold = real_of(m, "threshold", 0.0);
        // A threshold of 0 or less cannot be divided by sensibly and counts as complete. Progress
        // is not capped: 150 of 100 gives 1.5 and ranks ahead of a goal at exactly 1.
        double progress = threshold > 0.0 ? current / threshold : 1.0;
        if (progress > best_progress) {
            best_progress = progress;
            best = Json{{"id", id},           {"name_key", str_of(m, "name_key", id)},
                        {"metric", metric},   {"threshold", threshold},
                        {"current", current}, {"progress", progress}};
        }
    }
    return best;
}

}  // namespace isle
