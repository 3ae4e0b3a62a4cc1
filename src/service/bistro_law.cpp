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

// A pending fine whose day has come is booked, paid and hits reputation; the amount charged.
double Bistro::_charge_if_due(int& due_day, double& amount, Ledger::Category category,
                              double reputation_hit) {
    if (due_day <= 0 || day_number < due_day) return 0.0;
    double charged = amount;
    ledger.add_cost(category, charged);
    money -= charged;
    _rep_hit(reputation_hit);
    due_day = 0;
    amount = 0.0;
    return charged;
}

Bistro::DueFines Bistro::_charge_due_fines() {
    DueFines fines;
    fines.overtime = _charge_if_due(pending_fine_day, pending_fine_amount, Ledger::Category::FINE,
                                    ot_reputation_hit);
    fines.health = _charge_if_due(health_pending_day, health_pending_amount,
                                  Ledger::Category::HEALTH_FINE, hp_reputation_hit);
    return fines;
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

Bistro::Inspection Bistro::_inspect_if_due() {
    if (day_number < next_inspection_day) return {};
    next_inspection_day = day_number + insp_interval;
    double score = hygiene_quality();
    if (score >= insp_green) return {"green", 0.0, false};
    if (score >= insp_yellow) {
        _rep_hit(insp_yellow_rep);
        return {"yellow", 0.0, false};
    }
    ledger.add_cost(Ledger::Category::INSPECTION_FINE, insp_red_fine);
    money -= insp_red_fine;
    _rep_hit(insp_red_rep);
    bool closed = score < insp_closure;
    if (closed) closed_next_day = true;
    return {"red", insp_red_fine, closed};
}

}  // namespace isle
