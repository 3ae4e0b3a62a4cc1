/*
 * Checks how a job applicant is drawn from the staff dataset, rated, saved and loaded. Tests put a
 * "staff" dataset where they need one and spawn from a DrawLog, which answers with scripted
 * numbers and logs the kind of each draw. The order of draws is part of what is checked, since a
 * draw added or moved would hand the later numbers to the wrong fields.
 */
#include <gtest/gtest.h>

#include <limits>

#include "staff/applicant.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

using test::DrawLog;

class ApplicantTest : public test::FixtureDataTest {
protected:
    // Small pools and exact binary ranges, so every scripted draw maps to a known value.
    static Json staff_data() {
        // "always_tired" has the default weight of 1 and "tidy" has 3, four in all. A draw of 0.9
        // lands at 3.6, past the first trait and on "tidy".
        return Json::parse(R"({
            "names": ["Ana", "Ben", "Cem"],
            "roles": [{"id": "cook", "key": "role.cook"}, {"id": "waiter", "key": "role.waiter"}],
            "specialties": ["grill", "bake"],
            "experience_years": {"min": 2, "max": 6},
            "skill": {"min": 0.25, "max": 0.75},
            "wage": {"base": 10, "per_skill": 61, "per_year": 5},
            "traits": [{"id": "always_tired", "key": "trait.always_tired", "good": false},
                       {"id": "tidy", "key": "trait.tidy", "weight": 3}],
            "trait_count": {"min": 0, "max": 3}
        })");
    }
};

TEST_F(ApplicantTest, SpawnDrawsNameRoleSpecialtyExperienceSkillAndTraitsInOrder) {
    put("staff", staff_data());
    // role: 0.2 * 2 picks the cook; skill 0.5 -> 0.5; traits: 0.9 * 4 picks "tidy", then the
    // one left is "always_tired"; a third trait is asked for but the pool is empty.
    DrawLog rng({0.2, 0.5, 0.9, 0.1}, {2, 1, 4, 3});
    Applicant a = Applicant::spawn(&rng);

    // Read in order: name 2 is "Cem", the role, specialty 1 is "bake", 4 years, the skill, 3
    // traits wanted, then two trait picks. The fractions for the role, the skill and the traits
    // come from the first list, the whole numbers from the second.
    EXPECT_EQ(rng.log(), "iuiiriuu");
    EXPECT_EQ(a.person_name, "Cem");
    EXPECT_EQ(a.role_id, "cook");
    EXPECT_EQ(a.role_key, "role.cook");
    EXPECT_EQ(a.specialty, "bake");
    EXPECT_EQ(a.experience, 4);
    EXPECT_DOUBLE_EQ(a.skill, 0.5);
    EXPECT_DOUBLE_EQ(a.wage, 61.0);  // 10 + 30.5 + 20, half away from zero
    ASSERT_EQ(a.traits.size(), 2u);
    // A trait without a "good" entry counts as good, and its weight is not copied to the
    // applicant.
    EXPECT_EQ(a.traits[0], (Json{{"id", "tidy"}, {"key", "trait.tidy"}, {"good", true}}));
    EXPECT_EQ(a.traits[1]["id"], "always_tired");
    EXPECT_EQ(a.traits[1]["good"], false);
    EXPECT_TRUE(a.has_trait("always_tired"));
    EXPECT_FALSE(a.has_trait("unhygienic"));
    EXPECT_EQ(a.fatigue, 0.0);
    EXPECT_FALSE(a.sick);
    EXPECT_FALSE(a.wants_to_quit);
}

TEST_F(ApplicantTest, OnlyCooksDrawASpecialty) {
    put("staff", staff_data());
    DrawLog rng({0.9, 0.0}, {0, 6, 0});  // 0.9 * 2 falls on the waiter
    Applicant a = Applicant::spawn(&rng);
    // There is one whole-number draw fewer after the role than for a cook, so the 6 goes to the
    // experience.
    EXPECT_EQ(rng.log(), "iuiri");
    EXPECT_EQ(a.role_id, "waiter");
    EXPECT_EQ(a.specialty, "");
    EXPECT_EQ(a.experience, 6);
    EXPECT_TRUE(a.traits.empty());
}

TEST_F(ApplicantTest, EmptyDatasetSpawnsADefaultCook) {
    DrawLog rng({}, {}, 0.0);  // every draw answers its lower bound
    Applicant a = Applicant::spawn(&rng);
    // The empty role table draws nothing; the empty trait pool draws nothing either.
    EXPECT_EQ(rng.log(), "iiiri");
    EXPECT_EQ(a.person_name, "Worker");
    EXPECT_EQ(a.role_id, "cook");
    EXPECT_EQ(a.role_key, "role.cook");
    EXPECT_EQ(a.specialty, "grill");
    EXPECT_EQ(a.experience, 0);
    EXPECT_DOUBLE_EQ(a.skill, 0.3);
    EXPECT_DOUBLE_EQ(a.wage, 58.0);
}

// An empty list is not the same as a missing one. Without a dataset the specialty comes from a
// built-in list, but here the list is present and empty, so the cook has none.
TEST_F(ApplicantTest, EmptyPoolsDrawNothingAndKeepDefaults) {
    Json data = staff_data();
    data["names"] = Json::array();
    data["specialties"] = Json::array();
    put("staff", data);
    DrawLog rng({0.1, 0.5}, {3, 0});
    Applicant a = Applicant::spawn(&rng);
    EXPECT_EQ(rng.log(), "uiri");
    EXPECT_EQ(a.person_name, "Worker");
    EXPECT_EQ(a.role_id, "cook");
    EXPECT_EQ(a.specialty, "");
    EXPECT_EQ(a.experience, 3);
}

TEST_F(ApplicantTest, SpawnWithoutASourceStillMakesAValidApplicant) {
    put("staff", staff_data());
    Applicant a = Applicant::spawn();
    // The draws are not scripted here, so only the ranges can be checked.
    EXPECT_FALSE(a.person_name.empty());
    EXPECT_GE(a.skill, 0.25);
    EXPECT_LE(a.skill, 0.75);
}

TEST_F(ApplicantTest, EffectiveSkillAndPercents) {
    Applicant a;
    a.skill = 0.805;
    a.fatigue = 0.125;
    // 80.5 and 12.5 both round up.
    EXPECT_EQ(a.skill_percent(), 81);
    EXPECT_EQ(a.fatigue_percent(), 13);
    // A hand-edited save may hold any number: it is read into the range of a share, and a
    // share set beyond it saturates the percent instead of overflowing.
    Applicant edited = Applicant::from_dict(Json{{"skill", 1e300}, {"fatigue", -1e300}});
    EXPECT_EQ(edited.skill_percent(), 100);
    EXPECT_EQ(edited.fatigue_percent(), 0);
    // Setting the fields directly skips the limits applied on loading, so the conversion to int
    // must hold by itself.
    edited.skill = 1e300;
    edited.fatigue = -1e300;
    EXPECT_EQ(edited.skill_percent(), std::numeric_limits<int>::max());
    EXPECT_EQ(edited.fatigue_percent(), std::numeric_limits<int>::min());
    a.skill = 0.8;
    a.fatigue = 0.0;
    EXPECT_DOUBLE_EQ(a.effective_skill(), 0.8);
    a.fatigue = 1.0;
    EXPECT_DOUBLE_EQ(a.effective_skill(), 0.4);  // default penalty halves it
    put("staff", Json{{"fatigue", {{"max_skill_penalty", 0.25}}}});
    // The same applicant now gives 0.8 * (1 - 0.25), so the penalty is looked up at each call and
    // not kept in the object.
    EXPECT_DOUBLE_EQ(a.effective_skill(), 0.6);
}

TEST_F(ApplicantTest, RecordRoundTripsEveryField) {
    Applicant a;
    a.person_name = "Ida";
    a.role_id = "barista";
    a.role_key = "role.barista";
    a.experience = 7;
    a.skill = 0.61;
    a.wage = 93.0;
    a.traits =
        Json::array({Json{{"id", "unhygienic"}, {"key", "trait.unhygienic"}, {"good", false}}});
    a.specialty = "";
    a.fatigue = 0.35;
    a.sick = true;
    a.wants_to_quit = true;

    Json record = a.to_dict();
    EXPECT_EQ(record["name"], "Ida");
    // One entry for each of the eleven fields set above. A field added to the record has to be
    // added here too.
    EXPECT_EQ(record.size(), 11u);
    // Going through text covers what a save does to the values, not just the copying of a Json
    // object.
    Applicant b = Applicant::from_dict(parse_json(record.dump()));
    EXPECT_EQ(b.to_dict(), record);
    EXPECT_TRUE(b.has_trait("unhygienic"));
}

TEST_F(ApplicantTest, LoadingDefaultsMissingAndMistypedKeys) {
    // No keys, no object at all and keys of the wrong type must all end in the same defaults. They
    // differ from those of spawn(), which names a nameless applicant "Worker".
    for (const Json& record :
         {Json::object(), Json("not a record"),
          Json{{"name", 5}, {"skill", "high"}, {"traits", "x"}, {"sick", "yes"}}}) {
        Applicant a = Applicant::from_dict(record);
        EXPECT_EQ(a.person_name, "") << record;
        EXPECT_EQ(a.role_id, "cook") << record;
        EXPECT_EQ(a.role_key, "role.cook") << record;
        EXPECT_DOUBLE_EQ(a.skill, 0.5) << record;
        EXPECT_DOUBLE_EQ(a.wage, 50.0) << record;
        EXPECT_TRUE(a.traits.is_array() && a.traits.empty()) << record;
        EXPECT_FALSE(a.sick) << record;
    }
    // Years are cut off, not rounded.
    EXPECT_EQ(Applicant::from_dict(Json{{"experience", 7.9}}).experience, 7);
}

TEST_F(ApplicantTest, TheInboxSizeIsBounded) {
    EXPECT_EQ(Applicant::inbox_size(), 4);  // no dataset
    // Fractions are cut off, negative sizes become 0, huge ones stop at MAX_INBOX, and text is
    // ignored in favour of the default 4.
    const std::pair<Json, int> cases[] = {
        {6, 6}, {2.9, 2}, {0, 0}, {-3, 0}, {1e12, Applicant::MAX_INBOX}, {"8", 4},
    };
    for (const auto& [value, size] : cases) {
        put("staff", Json{{"inbox_size", value}});
        EXPECT_EQ(Applicant::inbox_size(), size) << value;
    }
}

}  // namespace isle
