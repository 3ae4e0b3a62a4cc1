#include "staff/applicant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "services/game_data.h"
#include "services/weighted_pick.h"
#include "staff/staff.h"

namespace isle {

namespace {

// A list-valued setting: the dataset's list when it has one, else the built-in default.
const Json& list_or(const Json& cfg, std::string_view key, const Json& def) {
    const Json* value = member(cfg, key);
    return (value && value->is_array()) ? *value : def;
}

// A share as a whole percent, half away from zero. Saturates: a hand-edited save may hold any
// number, and converting one beyond int's range would be undefined.
int percent_of(double share) {
    double percent = round_half_away(share * 100.0);
    if (std::isnan(percent)) return 0;
    if (percent >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (percent <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(percent);
}

// A working life in years, and a day's pay far beyond any real one.
constexpr int MAX_YEARS = 100;
constexpr double MAX_WAGE = 1e6;

// An index into a non-empty pool, drawn with int_range.
size_t draw_index(const Json& pool, RandomSource& rng) {
    return static_cast<size_t>(rng.int_range(0, static_cast<int64_t>(pool.size()) - 1));
}

}  // namespace

const Json& Applicant::config() { return dataset_object("staff"); }

int Applicant::inbox_size() {
    return static_cast<int>(std::clamp<int64_t>(int_of(config(), "inbox_size", 4), 0, MAX_INBOX));
}

Applicant Applicant::spawn(RandomSource* rng) {
    std::optional<RandomSource> fresh;  // seeding from entropy only when nobody passed a source
    RandomSource& r = rng ? *rng : fresh.emplace();
    const Json& cfg = config();
    Applicant a;

    static const Json default_names = Json::array({"Worker"});
    const Json& names = list_or(cfg, "names", default_names);
    // An empty pool leaves nothing to draw from: the applicant keeps the default name.
    a.person_name = names.empty() ? "Worker" : to_str(names[draw_index(names, r)], "Worker");

    const Json& role = weighted_pick(list_of(cfg, "roles"), r);
    a.role_id = str_of(role, "id", "cook");
    a.role_key = str_of(role, "key", "role.cook");

    if (a.role_id == "cook") {
        static const Json default_specialties = Json::array({"grill", "bake", "sauce", "cold"});
        const Json& pool = list_or(cfg, "specialties", default_specialties);
        if (!pool.empty()) a.specialty = to_str(pool[draw_index(pool, r)], "");
    }

    const Json& years = object_of(cfg, "experience_years");
    // Bounded: years, skills and pay from data feed wages, and a wage must stay a sane number.
    a.experience = static_cast<int>(
        r.int_range(int_in(years, "min", 0, 0, MAX_YEARS), int_in(years, "max", 20, 0, MAX_YEARS)));

    const Json& skill = object_of(cfg, "skill");
    a.skill = r.uniform_range(real_in(skill, "min", 0.3, 0.0, 1.0),
                              real_in(skill, "max", 0.95, 0.0, 1.0));

    const Json& wage = object_of(cfg, "wage");
    a.wage = round_half_away(real_in(wage, "base", 40.0, 0.0, MAX_WAGE) +
                             a.skill * real_in(wage, "per_skill", 60.0, 0.0, MAX_WAGE) +
                             a.experience * real_in(wage, "per_year", 2.0, 0.0, MAX_WAGE));

    const Json& count = object_of(cfg, "trait_count");
    auto n = r.int_range(int_in(count, "min", 0, 0, 100), int_in(count, "max", 2, 0, 100));
    Json pool = list_of(cfg, "traits");  // our own copy: picked traits leave it
    for (int64_t i = 0; i < n && !pool.empty(); ++i) {
        int index = weighted_index(pool, r);
        const Json& entry = pool[static_cast<size_t>(index)];
        a.traits.push_back(Json{{"id", str_of(entry, "id", "")},
                                {"key", str_of(entry, "key", "")},
                                {"good", flag_of(entry, "good", true)}});
        pool.erase(static_cast<size_t>(index));
    }
    return a;
}

int Applicant::skill_percent() const { return percent_of(skill); }

int Applicant::fatigue_percent() const { return percent_of(fatigue); }

bool Applicant::has_trait(std::string_view trait_id) const {
    return std::any_of(traits.begin(), traits.end(),
                       [&](const Json& t) { return text_of(t, "id", "") == trait_id; });
}

double Applicant::effective_skill() const {
    return effective_skill(Staff::rules().max_skill_penalty);
}

double Applicant::effective_skill(double max_skill_penalty) const {
    return skill * (1.0 - fatigue * max_skill_penalty);
}

Json Applicant::to_dict() const {
    return Json{{"name", person_name},
                {"role_id", role_id},
                {"role_key", role_key},
                {"experience", experience},
                {"skill", skill},
                {"wage", wage},
                {"traits", traits},
                {"specialty", specialty},
                {"fatigue", fatigue},
                {"sick", sick},
                {"wants_to_quit", wants_to_quit}};
}

Applicant Applicant::from_dict(const Json& record) {
    Applicant a;
    a.person_name = str_of(record, "name", "");
    a.role_id = str_of(record, "role_id", "cook");
    a.role_key = str_of(record, "role_key", "role.cook");
    a.experience = int_in(record, "experience", 0, 0, MAX_YEARS);
    a.skill = real_in(record, "skill", 0.5, 0.0, 1.0);
    a.wage = real_in(record, "wage", 50.0, 0.0, MAX_WAGE);
    a.traits = list_of(record, "traits");
    a.specialty = str_of(record, "specialty", "");
    a.fatigue = real_in(record, "fatigue", 0.0, 0.0, 1.0);
    a.sick = flag_of(record, "sick", false);
    a.wants_to_quit = flag_of(record, "wants_to_quit", false);
    return a;
}

}  // namespace isle
