#pragma once
// A saved game carried into a venue and back for the soak test and the fuzzers: the fields
// that a day's rules read and change, with the saved 64-bit integers bounded to the venue's int.

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "save/game_state.h"
#include "service/bistro.h"
#include "staff/staff.h"

namespace isle::test {

// A saved count, held well inside int: a day's increments (the day itself, incidents, stock
// delivered) must never overflow, whatever a hand-edited save holds.
inline int narrow_count(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -1000000000, 1000000000));
}
// A saved count of things, which is never negative.
inline int whole_count(int64_t value) { return std::max(0, narrow_count(value)); }
// A saved amount of money, held where a year of sums stays finite.
inline double amount(double value) {
    return std::isfinite(value) ? std::clamp(value, -1e12, 1e12) : 0.0;
}
// A saved share (popularity, cleanliness, pests, quality), in [0, 1].
inline double share(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

inline std::vector<std::string> texts_in(const Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const Json& item : list)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

inline void carry_in(const GameState& g, Bistro& b) {
    b.money = amount(g.money);
    b.popularity = share(g.popularity);
    b._pop_sum = amount(g.pop_sum);
    b._pop_count = whole_count(g.pop_count);
    if (!g.season_id.empty()) b.season_id = g.season_id;
    b.day_number = narrow_count(g.day);
    auto roster = std::make_shared<Staff>();
    roster->load_dicts(g.staff);
    b.set_staff(roster);
    b.overtime_violations = whole_count(g.overtime_violations);
    b.pending_fine_day = narrow_count(g.fine_due_day);
    b.pending_fine_amount = amount(g.fine_amount);
    b.cleanliness = share(g.cleanliness);
    b.pests = share(g.pests);
    b.poisoning_incidents = whole_count(g.poisoning_incidents);
    b.health_pending_day = narrow_count(g.health_fine_due_day);
    b.health_pending_amount = amount(g.health_fine_amount);
    if (g.next_inspection_day > 0) b.next_inspection_day = narrow_count(g.next_inspection_day);
    b.closed_next_day = g.closed_next_day;
    b.set_placements(g.kitchen_placements);
    b.stock = whole_count(g.stock);
    b.stock_quality = share(g.stock_quality);
    b.use_convenience = g.use_convenience;
    b.require_deposit = g.require_deposit;
    b.overbook = g.overbook;
    b.competitor_pop = g.competitor_pop.is_object() ? g.competitor_pop : Json::object();
    b.pending_supplier = g.pending_supplier;
    b.pending_units = whole_count(g.pending_units);
    b.set_format(g.format_id);
    b.marketing_boost = share(g.marketing_boost);
    b.marketing_days_left = whole_count(g.marketing_days_left);
    b.set_coop(texts_in(g.coop_roles));
    b.loan_outstanding = amount(g.loan_outstanding);
    b.loan_payment = amount(g.loan_payment);
    b.known_recipes = texts_in(g.known_recipes);
    b.owns_venue = g.owns_venue;
    b.has_terrace = g.has_terrace;
    b.period_net = amount(g.period_net);
    b.catering_offer = whole_count(g.catering_offer);
    b.catering_booked = whole_count(g.catering_booked);
    b.catering_days_left = narrow_count(g.catering_days_left);
}

inline void carry_back(const Bistro& b, GameState& g) {
    g.money = b.money;
    g.popularity = b.popularity;
    g.pop_sum = b._pop_sum;
    g.pop_count = b._pop_count;
    g.season_id = b.season_id;
    g.day = b.day_number;
    if (b.staff) g.staff = b.staff->to_dicts();
    g.overtime_violations = b.overtime_violations;
    g.fine_due_day = b.pending_fine_day;
    g.fine_amount = b.pending_fine_amount;
    g.cleanliness = b.cleanliness;
    g.pests = b.pests;
    g.poisoning_incidents = b.poisoning_incidents;
    g.health_fine_due_day = b.health_pending_day;
    g.health_fine_amount = b.health_pending_amount;
    g.next_inspection_day = b.next_inspection_day;
    g.closed_next_day = b.closed_next_day;
    g.stock = b.stock;
    g.stock_quality = b.stock_quality;
    g.pending_supplier = b.pending_supplier;
    g.pending_units = b.pending_units;
    g.marketing_boost = b.marketing_boost;
    g.marketing_days_left = b.marketing_days_left;
    g.loan_outstanding = b.loan_outstanding;
    g.loan_payment = b.loan_payment;
    g.period_net = b.period_net;
    g.catering_offer = b.catering_offer;
    g.catering_booked = b.catering_booked;
    g.catering_days_left = b.catering_days_left;
    Json known = Json::array();
    for (const auto& id : b.known_recipes) known.push_back(id);
    g.known_recipes = known;
    g.competitor_pop = b.competitor_pop;
}

// The first number in `value` (recursively) that is NaN or infinite, as a path; "" for none.
inline std::string non_finite_at(const Json& value, const std::string& path = "") {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        return std::isfinite(d) ? "" : (path.empty() ? "." : path);
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (auto at = non_finite_at(it.value(), path + "." + it.key()); !at.empty()) return at;
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (auto at = non_finite_at(value[i], path + "[" + std::to_string(i) + "]"); !at.empty())
                return at;
    }
    return "";
}

}  // namespace isle::test
