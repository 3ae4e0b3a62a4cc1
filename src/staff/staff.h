#pragma once
// The roster of hired employees and the day-to-day rules that wear them down and build them up.

#include <string>
#include <string_view>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"
#include "staff/applicant.h"

namespace isle {

class Staff {
public:
    // Something that happened to an employee in the morning roll.
    struct Event {
        std::string type;          // "sick" or "quit"
        Applicant* emp = nullptr;  // points into `roster`; valid until the roster changes size
    };

    // In order of hiring; the roster owns its employees.
    std::vector<Applicant> roster;

    // Hiring and leaving
    void hire(Applicant applicant);
    // Removes that very employee (by identity, not by equal fields); nothing if not on the roster.
    void fire(const Applicant& employee);
    void accept_resignation(const Applicant& employee);

    // Counts and sums
    int count() const;
    int count_role(const std::string& role_id) const;
    int sick_count() const;
    double daily_wage_total() const;  // sick employees are paid too
    double avg_fatigue() const;       // 0.0 for an empty roster

    // What the day asks; sick employees never count
    bool has_specialist(const std::string& category) const;
    double best_skill(std::string_view role_id) const;  // plain skill, 0.0 for nobody

    // The day's rhythm: the morning roll, then after closing fatigue and growth
    std::vector<Event> roll_daily_events(RandomSource& rng);
    void advance_day_fatigue();
    void grow_skills();

    // The settings of the day's rhythm read once, for a venue that rolls, tires and trains its
    // roster every day with the same draws and figures as the steps above.
    struct Rules {
        double illness_chance = 0.05;
        double illness_per_fatigue = 0.15;
        double quit_threshold = 0.7;
        double quit_chance = 0.4;
        double fatigue_per_day = 0.25;
        double rest_recovery = 0.1;
        double always_tired_extra = 0.1;
        double growth_per_day = 0.02;
        double growth_cap = 0.98;
        double max_skill_penalty = 0.5;  // of Applicant::effective_skill
    };
    static Rules rules();
    std::vector<Event> roll_daily_events(RandomSource& rng, const Rules& rules);
    void advance_day_fatigue(const Rules& rules);
    void grow_skills(const Rules& rules);

    // Resignations and the answers to them
    std::vector<Applicant*> resignations();
    void negotiate_raise(Applicant& employee);
    void negotiate_time_off(Applicant& employee);

    // The game state's "staff" list; loading skips elements that are not objects.
    Json to_dicts() const;
    void load_dicts(const Json& records);
};

}  // namespace isle
