/*
 * Keeps the hired employees in one vector and applies the rules of each day to them. The morning
 * roll turns fatigue into sickness and resignations, and the steps after closing change fatigue
 * and skill, so one day's fatigue sets the odds of the next roll. Each of these steps has a short
 * form that reads its settings through rules() and then runs the form that takes them ready-made.
 * Events and open resignations point into the vector, so they must be used up before anyone is
 * hired, fired or loaded.
 */
#include "staff/staff.h"

#include <algorithm>
#include <cmath>

namespace isle {

namespace {

const Json& section(std::string_view key) { return object_of(Applicant::config(), key); }

}  // namespace

void Staff::hire(Applicant applicant) { roster.push_back(std::move(applicant)); }

void Staff::fire(const Applicant& employee) {
    // Compares addresses, so a copy of an employee removes nobody. After the erase the reference
    // passed in no longer names the one who left: the later employees have moved down a place.
    auto it = std::find_if(roster.begin(), roster.end(),
                           [&](const Applicant& e) { return &e == &employee; });
    if (it != roster.end()) roster.erase(it);
}

void Staff::accept_resignation(const Applicant& employee) { fire(employee); }

int Staff::count() const { return static_cast<int>(roster.size()); }

int Staff::count_role(const std::string& role_id) const {
    return static_cast<int>(std::count_if(
        roster.begin(), roster.end(), [&](const Applicant& e) { return e.role_id == role_id; }));
}

int Staff::sick_count() const {
    return static_cast<int>(
        std::count_if(roster.begin(), roster.end(), [](const Applicant& e) { return e.sick; }));
}

double Staff::daily_wage_total() const {
    double total = 0.0;
    for (const Applicant& e : roster) total += e.wage;
    return total;
}

double Staff::avg_fatigue() const {
    if (roster.empty()) return 0.0;
    double total = 0.0;
    for (const Applicant& e : roster) total += e.fatigue;
    return total / static_cast<double>(roster.size());
}

bool Staff::has_specialist(const std::string& category) const {
    // A cook without a specialty holds "", so an empty category would otherwise match that cook.
    if (category.empty()) return false;
    return std::any_of(roster.begin(), roster.end(), [&](const Applicant& e) {
        return !e.sick && e.role_id == "cook" && e.specialty == category;
    });
}

double Staff::best_skill(std::string_view role_id) const {
    bool found = false;
    double best = 0.0;
    for (const Applicant& e : roster) {
        if (e.sick || e.role_id != role_id) continue;
        // The first healthy match replaces the starting 0.0 outright, and later ones can only
        // raise it.
        best = found ? std::max(best, e.skill) : e.skill;
        found = true;
    }
    return best;
}

Staff::Rules Staff::rules() {
    Rules r;
    const Json& events = section("events");
    // Every read hands over the field's own default as the fallback, so the defaults are written
    // once, in Rules.
    r.illness_chance = real_of(events, "illness_chance", r.illness_chance);
    r.illness_per_fatigue = real_of(events, "illness_fatigue_factor", r.illness_per_fatigue);
    r.quit_threshold = real_of(events, "quit_fatigue_threshold", r.quit_threshold);
    r.quit_chance = real_of(events, "quit_chance", r.quit_chance);
    const Json& fatigue = section("fatigue");
    r.fatigue_per_day = real_of(fatigue, "per_day", r.fatigue_per_day);
    r.rest_recovery = real_of(fatigue, "rest_recovery", r.rest_recovery);
    r.always_tired_extra = real_of(fatigue, "always_tired_extra", r.always_tired_extra);
    r.max_skill_penalty = real_of(fatigue, "max_skill_penalty", r.max_skill_penalty);
    const Json& growth = section("skill_growth");
    r.growth_per_day = real_of(growth, "per_day", r.growth_per_day);
    r.growth_cap = real_of(growth, "cap", r.growth_cap);
    return r;
}

std::vector<Staff::Event> Staff::roll_daily_events(RandomSource& rng) {
    return roll_daily_events(rng, rules());
}

std::vector<Staff::Event> Staff::roll_daily_events(RandomSource& rng, const Rules& rules) {
    std::vector<Event> happened;
    for (Applicant& e : roster) {
        // Sickness lasts until the next roll, which clears it first and may set it again at once.
        e.sick = false;
        // With the default rules a fatigue of 0.6 gives a chance of 0.05 + 0.6 × 0.15 = 0.14.
        if (rng.uniform() < rules.illness_chance + e.fatigue * rules.illness_per_fatigue) {
            e.sick = true;
            happened.push_back({"sick", &e});
        }
        // Only the exhausted think of leaving, and only one open resignation at a time.
        if (e.wants_to_quit || e.fatigue < rules.quit_threshold) continue;
        // This second draw is made only for the exhausted without an open resignation, so a change
        // to the conditions or the roster order shifts the later draws of a seeded source. Someone
        // who fell ill above can also resign here and then has two events.
        if (rng.uniform() < rules.quit_chance) {
            e.wants_to_quit = true;
            happened.push_back({"quit", &e});
        }
    }
    return happened;
}

void Staff::advance_day_fatigue() { advance_day_fatigue(rules()); }

void Staff::advance_day_fatigue(const Rules& rules) {
    for (Applicant& e : roster) {
        double gain =
            rules.fatigue_per_day + (e.has_trait("always_tired") ? rules.always_tired_extra : 0.0);
        // The default net gain is 0.25 - 0.1 = 0.15 a day, so a rested employee passes the 0.7
        // quit threshold after five days (0.75), and one who is always tired gains 0.25 and passes
        // it after three.
        e.fatigue = std::clamp(e.fatigue + gain - rules.rest_recovery, 0.0, 1.0);
    }
}

void Staff::grow_skills() { grow_skills(rules()); }

void Staff::grow_skills(const Rules& rules) {
    const double cap = rules.growth_cap;
    for (Applicant& e : roster) {
        // Without the cap check, the minimum below would pull a skill above the cap down to it.
        if (e.sick || e.skill >= cap) continue;
        // Closes a fixed share of the distance to the cap, so growth slows as skill rises: by
        // default 0.5 becomes 0.5 + 0.02 × 0.48 = 0.5096.
        e.skill = std::min(cap, e.skill + rules.growth_per_day * (cap - e.skill));
    }
}

std::vector<Applicant*> Staff::resignations() {
    std::vector<Applicant*> open;
    for (Applicant& e : roster) {
        if (e.wants_to_quit) open.push_back(&e);
    }
    return open;
}

void Staff::negotiate_raise(Applicant& employee) {
    const Json& events = section("events");
    // Whole-euro wages times a percentage land on halves that binary reals miss by a hair
    // (50 x 1.15 = 57.4999...); snapping to a millionth first lets them round away from zero.
    double raised = employee.wage * (1.0 + real_of(events, "raise_pct", 0.15));
    // The 50 euros of the example thus become 58, not 57.
    employee.wage = round_half_away(std::round(raised * 1e6) / 1e6);
    employee.fatigue =
        std::max(0.0, employee.fatigue - real_of(events, "raise_fatigue_relief", 0.2));
    employee.wants_to_quit = false;
}

void Staff::negotiate_time_off(Applicant& employee) {
    const Json& events = section("events");
    // The default relief of 1.0 removes the whole range of fatigue, while a raise takes off only
    // 0.2 by default.
    employee.fatigue =
        std::max(0.0, employee.fatigue - real_of(events, "timeoff_fatigue_relief", 1.0));
    employee.wants_to_quit = false;
}

Json Staff::to_dicts() const {
    Json records = Json::array();
    for (const Applicant& e : roster) records.push_back(e.to_dict());
    return records;
}

void Staff::load_dicts(const Json& records) {
    // Cleared before the type check, so a value that is no list leaves an empty roster, not the
    // previous one.
    roster.clear();
    if (!records.is_array()) return;
    for (const Json& record : records) {
        if (record.is_object()) roster.push_back(Applicant::from_dict(record));
    }
}

}  // namespace isle
