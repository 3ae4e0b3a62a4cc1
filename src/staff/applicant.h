#pragma once
// One person on the job market or on the payroll: role, skill, wage, traits and condition.

#include <string>
#include <string_view>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Applicant {
public:
    // Who they are
    std::string person_name;
    std::string role_id;          // "cook", "waiter", "barista", ... from the "staff" roles
    std::string role_key;         // localisation key of the role
    int experience = 0;           // years
    double skill = 0.5;           // in [0, 1]
    double wage = 50.0;           // euros per day
    Json traits = Json::array();  // {"id", "key", "good"}
    std::string specialty;        // a cook's kitchen category, "" for none

    // How they are doing
    double fatigue = 0.0;        // in [0, 1]
    bool sick = false;           // away today: no skill, specialty or overtime, still paid
    bool wants_to_quit = false;  // an open resignation awaiting the player's answer

    // The "staff" dataset, or an empty object.
    static const Json& config();
    // Applications the staff office offers at once: "inbox_size", kept within [0, MAX_INBOX]
    // so an edited dataset cannot make the office generate without end.
    static constexpr int MAX_INBOX = 16;
    static int inbox_size();

    // A new random applicant; draws name, role, specialty (cooks only), experience, skill,
    // trait count and traits in that order. Without a source a fresh entropy-seeded one is used.
    static Applicant spawn(RandomSource* rng = nullptr);

    int skill_percent() const;
    int fatigue_percent() const;
    bool has_trait(std::string_view trait_id) const;
    // Skill as tiredness lets it show.
    double effective_skill() const;
    // The same with the dataset's "max_skill_penalty" read beforehand (Staff::Rules).
    double effective_skill(double max_skill_penalty) const;

    // The saved employee record and back; missing or mistyped keys take their defaults.
    Json to_dict() const;
    static Applicant from_dict(const Json& record);
};

}  // namespace isle
