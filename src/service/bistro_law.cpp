// The island's authorities: overtime nights and their fine, due health and labour fines, the
// hygiene inspector, and the reputation each of them costs.

#include <algorithm>

#include "service/bistro.h"
#include "staff/staff.h"

namespace isle {

void Bistro::_rep_hit(double amount) {
    popularity = std::max(0.0, popularity - amount);
    // Rescale the running mean so later reviews average from the lowered popularity.
    _pop_sum = popularity * _pop_count;
}

Json Bistro::_apply_due_fines() {
    double overtime = 0.0;
    double health = 0.0;
    if (pending_fine_day > 0 && day_number >= pending_fine_day) {
        overtime = pending_fine_amount;
        ledger.add_cost("fine", overtime);
        money -= overtime;
        _rep_hit(ot_reputation_hit);
        pending_fine_day = 0;
        pending_fine_amount = 0.0;
    }
    if (health_pending_day > 0 && day_number >= health_pending_day) {
        health = health_pending_amount;
        ledger.add_cost("health_fine", health);
        money -= health;
        _rep_hit(hp_reputation_hit);
        health_pending_day = 0;
        health_pending_amount = 0.0;
    }
    return Json{{"overtime", overtime}, {"health", health}};
}

void Bistro::_accrue_overtime() {
    if (!staff) return;
    bool overworked = std::any_of(staff->roster.begin(), staff->roster.end(), [&](const auto& e) {
        return !e.sick && e.fatigue >= ot_fatigue_threshold;
    });
    if (!overworked) return;
    ++overtime_violations;  // one per night, however many are overworked
    if (overtime_violations >= ot_violations_to_fine && pending_fine_day == 0) {
        pending_fine_day = day_number + ot_delay_days;
        pending_fine_amount = ot_fine;
        overtime_violations = 0;
    }
}

Json Bistro::_maybe_inspect() {
    if (day_number < next_inspection_day) return Json::object();
    next_inspection_day = day_number + insp_interval;
    double score = hygiene_quality();
    if (score >= insp_green) return Json{{"grade", "green"}, {"fine", 0.0}, {"closed", false}};
    if (score >= insp_yellow) {
        _rep_hit(insp_yellow_rep);
        return Json{{"grade", "yellow"}, {"fine", 0.0}, {"closed", false}};
    }
    ledger.add_cost("inspection_fine", insp_red_fine);
    money -= insp_red_fine;
    _rep_hit(insp_red_rep);
    bool closed = score < insp_closure;
    if (closed) closed_next_day = true;
    return Json{{"grade", "red"}, {"fine", insp_red_fine}, {"closed", closed}};
}

}  // namespace isle
