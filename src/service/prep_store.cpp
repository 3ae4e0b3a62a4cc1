/*
 * Keeps a portion count and a freshness per component in two maps joined by id. Adding blends new
 * stock into the old, consuming lowers the count, and the daily ageing lowers freshness until the
 * whole batch is dropped at once. An id may be in one map and not the other, so reads go through
 * the lookups that supply defaults.
 */
#include "service/prep_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "services/game_data.h"

namespace isle {

int PrepStore::count(const std::string& component_id) const {
    auto it = portions.find(component_id);
    return it == portions.end() ? 0 : it->second;
}

double PrepStore::freshness(const std::string& component_id) const {
    auto it = freshness_of.find(component_id);
    return it == freshness_of.end() ? 1.0 : it->second;
}

int PrepStore::freshness_percent(const std::string& component_id) const {
    // Clamped first because the map is public and may hold a value outside the range.
    return static_cast<int>(round_half_away(std::clamp(freshness(component_id), 0.0, 1.0) * 100.0));
}

int PrepStore::add(const std::string& component_id, int offered, int capacity) {
    const int64_t current = count(component_id);
    const int64_t cap = std::min<int64_t>(capacity, MAX_PORTIONS);
    const int64_t room = std::max<int64_t>(0, cap - current);
    const int64_t added = std::min<int64_t>(offered, room);
    // Covers a negative offer and a full store, and keeps the divisor below from being zero.
    if (added <= 0) return 0;
    // New portions count as fully fresh. With 6 portions at 0.5, an offer of 10 and a capacity of
    // 10, 4 are added and the blend is (3 + 4) / 10 = 0.7. An empty stock has no weight, so
    // freshness left by a spoiled batch does not affect the next one.
    const double blended =
        (static_cast<double>(current) * freshness(component_id) + static_cast<double>(added)) /
        static_cast<double>(current + added);
    portions[component_id] = static_cast<int>(current + added);
    freshness_of[component_id] = blended;
    return static_cast<int>(added);
}

bool PrepStore::consume(const std::string& component_id, int taken) {
    const int have = count(component_id);
    if (taken < 0 || have < taken) return false;
    // Without this, taking none of an absent component would create an entry for it.
    if (taken == 0) return true;
    portions[component_id] = have - taken;
    if (have == taken) freshness_of.erase(component_id);
    return true;
}

double PrepStore::shelf_life_days(const std::string& component_id) {
    const Json& entry = as_object(GameData::global().get_entry("components", component_id));
    return real_of(entry, "shelf_life_days", 3.0);
}

std::vector<std::string> PrepStore::advance_day() {
    std::vector<std::string> spoiled;
    for (auto& [id, count] : portions) {
        if (count < 1) continue;
        // max() keeps a shelf life that is no number at one day.
        const double loss = 1.0 / std::max(1.0, shelf_life_days(id));
        // A three-day life runs 1.0, 0.67, 0.33 and then about 0, spoiling at the third ageing; a
        // life under one day spoils at the first.
        const double left = freshness(id) - loss;
        if (left <= SPOIL_BOUND) {
            // The entry stays at zero rather than being erased, which would invalidate the loop's
            // iterator.
            count = 0;
            freshness_of[id] = 0.0;
            spoiled.push_back(id);
        } else {
            freshness_of[id] = left;
        }
    }
    return spoiled;
}

Json PrepStore::to_dict() const {
    Json counts = Json::object();
    for (const auto& [id, n] : portions) counts[id] = n;
    Json fresh = Json::object();
    for (const auto& [id, f] : freshness_of) fresh[id] = f;
    return Json{{"portions", std::move(counts)}, {"freshness", std::move(fresh)}};
}

void PrepStore::from_dict(const Json& saved) {
    portions.clear();
    freshness_of.clear();
    const Json& record = as_object(saved);
    for (const auto& [id, value] : object_of(record, "portions").items()) {
        if (!value.is_number()) continue;
        // Bounded before narrowing to int: 250000 becomes 100000 and -5 becomes 0.
        portions[id] = static_cast<int>(std::clamp<int64_t>(to_int(value, 0), 0, MAX_PORTIONS));
    }
    for (const auto& [id, value] : object_of(record, "freshness").items()) {
        const double f = to_real(value, 1.0);
        // A skipped freshness leaves the id absent, so its portions read as fully fresh.
        if (!value.is_number() || !std::isfinite(f)) continue;
        freshness_of[id] = std::clamp(f, 0.0, 1.0);
    }
}

}  // namespace isle
