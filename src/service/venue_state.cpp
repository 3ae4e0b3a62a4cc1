#include "service/venue_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "decor/decor.h"
#include "kitchen/equipment_data.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "staff/staff.h"

namespace isle {

namespace {

// ---- Conversions

// Saved integers are 64-bit and may be edited by hand; the venue counts in int, held well inside
// its range so that a day's increments (the day itself, incidents, stock delivered) never wrap.
constexpr int64_t MOST_COUNT = 1000000000;
void take(int& venue, int64_t saved) {
    venue = static_cast<int>(std::clamp<int64_t>(saved, -MOST_COUNT, MOST_COUNT));
}
// Money and shares from a hand-edited file stay finite where a year of sums adds them up.
void take(double& venue, double saved) {
    venue = std::isfinite(saved) ? std::clamp(saved, -1e12, 1e12) : 0.0;
}
void take(bool& venue, bool saved) { venue = saved; }
void take(std::string& venue, const std::string& saved) { venue = saved; }
// The rivals' popularity is an object or nothing.
void take(Json& venue, const Json& saved) { venue = saved.is_object() ? saved : Json::object(); }
void take(std::vector<std::string>& venue, const Json& saved) {
    venue.clear();
    if (!saved.is_array()) return;
    for (const Json& item : saved)
        if (item.is_string()) venue.push_back(item.get<std::string>());
}

bool holds_value(const std::string& saved) { return !saved.empty(); }
bool holds_value(int64_t saved) { return saved > 0; }

void give(int64_t& saved, int venue) { saved = venue; }
void give(double& saved, double venue) { saved = venue; }
void give(bool& saved, bool venue) { saved = venue; }
void give(std::string& saved, const std::string& venue) { saved = venue; }
void give(Json& saved, const Json& venue) { saved = venue; }
void give(Json& saved, const std::vector<std::string>& venue) {
    saved = Json::array();
    for (const std::string& item : venue) saved.push_back(item);
}

// The copies a row of the table takes part in.
enum Copy : unsigned {
    IN = 1u << 0,     // into a new venue
    OPEN = 1u << 1,   // back after an opening
    CLOSE = 1u << 2,  // back after a closing
    // Into the venue only when the game holds a value ("" or 0 keeps the venue's own).
    IF_SAVED = 1u << 3,
    // A count of things, never below zero whatever a hand-edited file holds.
    COUNT = 1u << 4,
};

// Every field the saved game and a venue share, once, in the order a venue takes them in:
// the save's side, then the venue's. `State` and `Venue` are const on the side read from;
// the visitor decides the direction. Settings are derived from the game and never go back.
template <class State, class Venue, class Visitor>
void carried_fields(State& g, Venue& b, Visitor&& v) {
    v.field(IN | CLOSE, g.money, b.money);
    v.field(IN | CLOSE, g.popularity, b.popularity);
    v.field(IN | CLOSE, g.pop_sum, b._pop_sum);
    v.field(IN | CLOSE | COUNT, g.pop_count, b._pop_count);
    v.field(IN | CLOSE | IF_SAVED, g.season_id, b.season_id);
    v.field(IN | CLOSE, g.day, b.day_number);
    v.roster(IN | OPEN | CLOSE, g.staff, b);
    v.field(IN | CLOSE | COUNT, g.overtime_violations, b.overtime_violations);
    v.field(IN | CLOSE, g.fine_due_day, b.pending_fine_day);
    v.field(IN | CLOSE, g.fine_amount, b.pending_fine_amount);
    v.field(IN | CLOSE, g.cleanliness, b.cleanliness);
    v.field(IN | CLOSE, g.pests, b.pests);
    v.field(IN | CLOSE | COUNT, g.poisoning_incidents, b.poisoning_incidents);
    v.field(IN | CLOSE, g.health_fine_due_day, b.health_pending_day);
    v.field(IN | CLOSE, g.health_fine_amount, b.health_pending_amount);
    v.field(IN | CLOSE | IF_SAVED, g.next_inspection_day, b.next_inspection_day);
    v.field(IN | CLOSE, g.closed_next_day, b.closed_next_day);
    v.setting(g.kitchen_placements, [](Bistro& venue, const Json& placements) {
        venue.utilities_per_day = EquipmentData::daily_utilities(placements);
        venue.set_placements(placements);
    });
    v.field(IN | OPEN | CLOSE | COUNT, g.stock, b.stock);
    v.field(IN | OPEN | CLOSE, g.stock_quality, b.stock_quality);
    v.field(IN, g.use_convenience, b.use_convenience);
    v.field(IN, g.require_deposit, b.require_deposit);
    v.field(IN, g.overbook, b.overbook);
    v.field(IN | OPEN, g.competitor_pop, b.competitor_pop);
    v.field(IN | OPEN | CLOSE, g.pending_supplier, b.pending_supplier);
    v.field(IN | OPEN | CLOSE | COUNT, g.pending_units, b.pending_units);
    v.setting(g.decor, [](Bistro& venue, const Json& decor) {
        venue.atmosphere = Decor::total_atmosphere(decor);
        venue.dishware = Decor::total_dishware(decor);
    });
    v.setting(g.format_id, [](Bistro& venue, const std::string& id) { venue.set_format(id); });
    v.field(IN | CLOSE, g.marketing_boost, b.marketing_boost);
    v.field(IN | CLOSE | COUNT, g.marketing_days_left, b.marketing_days_left);
    v.setting(g.coop_roles, [](Bistro& venue, const Json& roles) {
        std::vector<std::string> claimed;
        take(claimed, roles);
        venue.set_coop(claimed);
    });
    v.field(IN, g.dish_of_day, b.dish_of_day);
    v.field(IN | CLOSE, g.loan_outstanding, b.loan_outstanding);
    v.field(IN | CLOSE, g.loan_payment, b.loan_payment);
    v.setting(g.background_id,
              [](Bistro& venue, const std::string& id) { venue.set_background(id); });
    v.field(IN | OPEN, g.known_recipes, b.known_recipes);
    v.field(IN, g.owns_venue, b.owns_venue);
    v.field(IN, g.has_terrace, b.has_terrace);
    v.field(IN | CLOSE, g.period_net, b.period_net);
    v.field(IN | OPEN | CLOSE | COUNT, g.catering_offer, b.catering_offer);
    v.field(IN | CLOSE | COUNT, g.catering_booked, b.catering_booked);
    v.field(IN | CLOSE | COUNT, g.catering_days_left, b.catering_days_left);
}

// ---- The copies

struct CopyIn {
    Bistro& venue;

    template <class Saved, class Field>
    void field(unsigned copies, const Saved& saved, Field& into) {
        if (!(copies & IN)) return;
        if constexpr (std::is_same_v<Saved, std::string> || std::is_same_v<Saved, int64_t>) {
            if ((copies & IF_SAVED) && !holds_value(saved)) return;
        }
        take(into, saved);
        if constexpr (std::is_same_v<Field, int>) {
            if (copies & COUNT) into = std::max(0, into);
        }
    }
    void roster(unsigned copies, const Json& saved, Bistro& into) {
        if (!(copies & IN)) return;
        auto staff = std::make_shared<Staff>();
        staff->load_dicts(saved);
        into.set_staff(staff);
    }
    template <class Saved, class Apply>
    void setting(const Saved& saved, Apply apply) {
        apply(venue, saved);
    }
};

struct CopyBack {
    unsigned copy;  // OPEN or CLOSE

    template <class Saved, class Field>
    void field(unsigned copies, Saved& into, const Field& venue) const {
        if (copies & copy) give(into, venue);
    }
    // Only a venue with a roster has one to give back.
    void roster(unsigned copies, Json& into, const Bistro& venue) const {
        if ((copies & copy) && venue.staff) into = venue.staff->to_dicts();
    }
    template <class Saved, class Apply>
    void setting(const Saved&, Apply) const {}
};

}  // namespace

void copy_in(const GameState& state, Bistro& venue) { carried_fields(state, venue, CopyIn{venue}); }

void copy_back_after_open(const Bistro& venue, GameState& state) {
    carried_fields(state, venue, CopyBack{OPEN});
}

void copy_back_after_close(const Bistro& venue, GameState& state) {
    carried_fields(state, venue, CopyBack{CLOSE});
}

}  // namespace isle
