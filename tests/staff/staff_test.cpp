/*
 * Checks the staff rules on a roster built by hand: hiring and firing, the daily questions about
 * roles and wages, fatigue, skill growth, sickness and resignations, and the trip through a save
 * file. Tests fill the roster through hire() and then set fields on its entries directly to reach
 * the state they need. Rules read their numbers from the global game data, which the fixture loads
 * empty, so expected values rest on built-in defaults until a test calls put(). Chance is either
 * scripted draw by draw through DrawLog or taken from a fixed seed.
 */
#include <gtest/gtest.h>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

using test::DrawLog;

namespace {

// Sets only the fields these rules need; the default fatigue of 0 means fully rested, so a test
// that leaves it out gets no tiredness effects. Specialty, traits, sick and wants_to_quit keep the
// defaults of Applicant and are set on the roster entry after hiring.
Applicant person(const std::string& name, const std::string& role, double skill, double wage = 60.0,
                 double fatigue = 0.0) {
    Applicant a;
    a.person_name = name;
    a.role_id = role;
    a.role_key = "role." + role;
    a.skill = skill;
    a.wage = wage;
    a.fatigue = fatigue;
    return a;
}

Json trait(const std::string& id) {
    return Json{{"id", id}, {"key", "trait." + id}, {"good", false}};
}

}  // namespace

// Every rule on its built-in defaults unless a test installs a "staff" dataset.
class StaffTest : public test::FixtureDataTest {
protected:
    // GoogleTest builds a new fixture object for each test, so every test begins with an empty
    // roster.
    Staff staff;
};

TEST_F(StaffTest, HireAndFireByIdentity) {
    staff.hire(person("Ana", "cook", 0.5, 80.0));
    staff.hire(person("Ben", "waiter", 0.7, 65.0));
    EXPECT_EQ(staff.count(), 2);
    EXPECT_DOUBLE_EQ(staff.daily_wage_total(), 145.0);

    // fire() matches by object, not by field values, so a copy removes nobody. Callers must pass a
    // reference to the roster's own entry.
    Applicant twin = staff.roster[0];  // equal fields, another object
    staff.fire(twin);
    EXPECT_EQ(staff.count(), 2);

    staff.fire(staff.roster[0]);
    // An ASSERT, because the next lines index the roster and must not run if it has the wrong
    // size.
    ASSERT_EQ(staff.count(), 1);
    EXPECT_EQ(staff.roster[0].person_name, "Ben");
    EXPECT_DOUBLE_EQ(staff.daily_wage_total(), 65.0);

    // Removes the employee although wants_to_quit was never set: accepting does not check for an
    // open resignation.
    staff.accept_resignation(staff.roster[0]);
    EXPECT_EQ(staff.count(), 0);
}

TEST_F(StaffTest, CountsAndTheQuestionsOfTheDaySkipTheSick) {
    staff.hire(person("Ana", "barista", 0.5, 60.0, 0.2));
    staff.hire(person("Ben", "barista", 0.9, 70.0, 0.6));
    staff.hire(person("Cem", "cook", 0.6, 80.0, 1.0));
    staff.roster[2].specialty = "grill";
    staff.hire(person("Dan", "waiter", 0.8, 50.0, 0.2));
    staff.roster[3].specialty = "bake";  // a hand-edited save: only cooks specialise

    EXPECT_EQ(staff.count_role("barista"), 2);
    EXPECT_EQ(staff.count_role("sommelier"), 0);
    // (0.2 + 0.6 + 1.0 + 0.2) / 4 = 0.5.
    EXPECT_DOUBLE_EQ(staff.avg_fatigue(), 0.5);
    EXPECT_DOUBLE_EQ(staff.best_skill("barista"), 0.9);
    EXPECT_DOUBLE_EQ(staff.best_skill("cook"), 0.6);
    EXPECT_DOUBLE_EQ(staff.best_skill("host"), 0.0);
    EXPECT_TRUE(staff.has_specialist("grill"));
    EXPECT_FALSE(staff.has_specialist("bake"));
    // Employees without a specialty must not count as specialists in the empty one.
    EXPECT_FALSE(staff.has_specialist(""));

    staff.roster[1].sick = true;
    staff.roster[2].sick = true;
    EXPECT_EQ(staff.sick_count(), 2);
    // With Ben (0.9) sick, the best barista left is Ana at 0.5; the only cook is sick too, so that
    // role drops to 0.
    EXPECT_DOUBLE_EQ(staff.best_skill("barista"), 0.5);
    EXPECT_DOUBLE_EQ(staff.best_skill("cook"), 0.0);
    EXPECT_FALSE(staff.has_specialist("grill"));
    EXPECT_DOUBLE_EQ(staff.daily_wage_total(), 260.0);  // the sick are paid

    // An empty roster must answer 0 rather than divide by a head count of zero.
    Staff empty;
    EXPECT_DOUBLE_EQ(empty.avg_fatigue(), 0.0);
    EXPECT_DOUBLE_EQ(empty.best_skill("cook"), 0.0);
}

TEST_F(StaffTest, FatigueRisesEveryDayAndStaysWithinBounds) {
    staff.hire(person("Ana", "cook", 0.8));
    staff.hire(person("Ben", "cook", 0.8));
    staff.roster[1].traits.push_back(trait("always_tired"));
    staff.roster[1].sick = true;  // the sick tire too
    EXPECT_DOUBLE_EQ(staff.roster[0].effective_skill(), 0.8);

    staff.advance_day_fatigue();
    // A default day adds 0.15, and the always_tired trait brings it to 0.25.
    EXPECT_NEAR(staff.roster[0].fatigue, 0.15, 1e-12);
    EXPECT_NEAR(staff.roster[1].fatigue, 0.25, 1e-12);
    EXPECT_LT(staff.roster[0].effective_skill(), 0.8);

    // Twenty more days at these rates would pass 1.0 several times over, so this loop exercises
    // the upper bound.
    for (int day = 0; day < 20; ++day) staff.advance_day_fatigue();
    EXPECT_GE(staff.roster[0].fatigue, 0.9);
    EXPECT_LE(staff.roster[0].fatigue, 1.0);
    EXPECT_DOUBLE_EQ(staff.roster[1].fatigue, 1.0);

    // More rest than work never drives fatigue below zero.
    put("staff", Json{{"fatigue", {{"per_day", 0.1}, {"rest_recovery", 0.3}}}});
    // 0.1 + 0.1 - 0.3 would be -0.1, which must stop at 0.
    staff.roster[0].fatigue = 0.1;
    staff.advance_day_fatigue();
    EXPECT_DOUBLE_EQ(staff.roster[0].fatigue, 0.0);
}

TEST_F(StaffTest, SkillsGrowTowardTheCapForTheHealthyOnly) {
    staff.hire(person("Low", "cook", 0.3));
    staff.hire(person("High", "cook", 0.9));
    staff.hire(person("Sick", "cook", 0.3));
    staff.hire(person("Top", "cook", 0.99));  // above the cap: left alone, not cut down
    staff.roster[2].sick = true;

    staff.grow_skills();
    // The expected value fits a daily gain of 2% of the gap to the 0.98 cap: 0.02 x (0.98 - 0.3) =
    // 0.0136. The same step from 0.9 gives only 0.0016, so the weaker cook gains more.
    EXPECT_NEAR(staff.roster[0].skill, 0.3136, 1e-12);
    EXPECT_GT(staff.roster[0].skill - 0.3, staff.roster[1].skill - 0.9);
    EXPECT_GT(staff.roster[1].skill, 0.9);
    EXPECT_DOUBLE_EQ(staff.roster[2].skill, 0.3);
    EXPECT_DOUBLE_EQ(staff.roster[3].skill, 0.99);

    // 0.3 reaches 0.7 on the 44th worked day, not before.
    Staff one;
    one.hire(person("Ana", "cook", 0.3));
    // The gap to the cap starts at 0.68 and shrinks by a factor of 0.98 a day. After 43 days the
    // skill is about 0.6948, after 44 about 0.7005.
    for (int day = 0; day < 43; ++day) one.grow_skills();
    EXPECT_LT(one.roster[0].skill, 0.7);
    one.grow_skills();
    EXPECT_GE(one.roster[0].skill, 0.7);

    Staff near_cap;
    near_cap.hire(person("Old", "cook", 0.97));
    // Repeated tiny gains must not creep past the cap through rounding.
    for (int day = 0; day < 2000; ++day) near_cap.grow_skills();
    EXPECT_LE(near_cap.roster[0].skill, 0.98);
}

TEST_F(StaffTest, DailyRollDrawsSicknessThenResignationPerEmployeeInRosterOrder) {
    staff.hire(person("Rested", "cook", 0.5, 60.0, 0.0));
    staff.hire(person("Worn", "waiter", 0.5, 60.0, 0.8));
    staff.hire(person("Leaving", "cook", 0.5, 60.0, 0.9));
    staff.hire(person("AtEdge", "cook", 0.5, 60.0, 0.7));
    staff.hire(person("BelowEdge", "cook", 0.5, 60.0, 0.69));
    staff.roster[2].wants_to_quit = true;  // open resignations are not rolled again
    staff.roster[3].sick = true;           // yesterday's sickness is cleared first

    DrawLog rng({
        0.04,        // Rested: below 0.05, sick
        0.16, 0.39,  // Worn: below 0.05 + 0.8 * 0.15, sick; below 0.4, resigns
        0.18,        // Leaving: below 0.185, sick; no resignation draw
        0.99, 0.4,   // AtEdge: healthy; fatigue at the threshold draws, 0.4 is not below 0.4
        0.99,        // BelowEdge: healthy, too fresh to think of leaving
    });
    auto events = staff.roll_daily_events(rng);

    // Seven draws, 1 + 2 + 1 + 2 + 1 over the five employees, all through uniform(). An added,
    // dropped or reordered draw would shift every later answer in the script.
    EXPECT_EQ(rng.log(), "uuuuuuu");
    EXPECT_EQ(rng.uniforms_left(), 0u);
    // Has to stop the test on a mismatch, since the loop below indexes the expected list by event
    // position.
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"sick", "Rested"}, {"sick", "Worn"}, {"quit", "Worn"}, {"sick", "Leaving"}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].first) << i;
        ASSERT_NE(events[i].emp, nullptr);
        EXPECT_EQ(events[i].emp->person_name, expected[i].second) << i;
    }
    // Events point at the roster's own entries, not at copies, so read them before hiring or
    // firing anyone.
    EXPECT_EQ(events[0].emp, &staff.roster[0]);
    EXPECT_FALSE(staff.roster[3].sick);
    EXPECT_FALSE(staff.roster[3].wants_to_quit);
    EXPECT_EQ(staff.sick_count(), 3);

    // Lists the resignation that was already open as well as today's, in roster order.
    auto open = staff.resignations();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], &staff.roster[1]);
    EXPECT_EQ(open[1], &staff.roster[2]);
}

TEST_F(StaffTest, AnExhaustedEmployeeFallsSickSometimesAndResignsSoonerOrLater) {
    staff.hire(person("Fresh", "cook", 0.5, 60.0, 0.0));
    staff.hire(person("Spent", "cook", 0.5, 60.0, 1.0));
    RandomSource rng(2024);
    int sick_days = 0;
    int quits = 0;
    // Fatigue is never advanced here, so Fresh stays at 0 and never reaches the resignation draw,
    // while Spent stays at 1.0 with a sickness chance of 0.05 + 0.15 = 0.2 a day.
    for (int day = 0; day < 200; ++day) {
        for (const auto& event : staff.roll_daily_events(rng)) {
            if (event.type == "quit") ++quits;
        }
        if (staff.roster[1].sick) ++sick_days;
    }
    EXPECT_GT(sick_days, 0);
    EXPECT_LT(sick_days, 200);
    EXPECT_EQ(quits, 1);  // one open resignation, never rolled again
    auto open = staff.resignations();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->person_name, "Spent");
}

TEST_F(StaffTest, AnsweringAResignation) {
    staff.hire(person("Ana", "cook", 0.5, 80.0, 1.0));
    staff.hire(person("Ben", "cook", 0.5, 80.0, 0.9));
    staff.hire(person("Cem", "cook", 0.5, 80.0, 0.1));
    for (auto& e : staff.roster) e.wants_to_quit = true;

    // A raise adds 15% to the wage, 80 to 92, and takes 0.2 off fatigue; time off clears much more
    // fatigue but leaves the wage alone.
    staff.negotiate_raise(staff.roster[0]);
    EXPECT_FALSE(staff.roster[0].wants_to_quit);
    EXPECT_DOUBLE_EQ(staff.roster[0].wage, 92.0);
    EXPECT_NEAR(staff.roster[0].fatigue, 0.8, 1e-12);

    staff.negotiate_time_off(staff.roster[1]);
    EXPECT_FALSE(staff.roster[1].wants_to_quit);
    EXPECT_DOUBLE_EQ(staff.roster[1].fatigue, 0.0);
    EXPECT_DOUBLE_EQ(staff.roster[1].wage, 80.0);

    staff.negotiate_raise(staff.roster[2]);
    EXPECT_DOUBLE_EQ(staff.roster[2].fatigue, 0.0);  // relief stops at rested

    // Raises that land on half a euro round up, though 50 x 1.15 is a hair below 57.5 in binary.
    for (auto [before, after] :
         {std::pair{50.0, 58.0}, {90.0, 104.0}, {110.0, 127.0}, {70.0, 81.0}}) {
        Applicant e = person("Raise", "cook", 0.5, before);
        // Works on an applicant outside the roster: the raise changes the object it is given,
        // without the identity lookup that firing needs.
        staff.negotiate_raise(e);
        EXPECT_DOUBLE_EQ(e.wage, after) << before;
    }

    // Both numbers come from the dataset now: fatigue 0.75 - 0.25 = 0.5, and wage 80 x 1.5 = 120.
    put("staff", Json{{"events", {{"raise_pct", 0.5}, {"timeoff_fatigue_relief", 0.25}}}});
    staff.roster[1].fatigue = 0.75;
    staff.negotiate_time_off(staff.roster[1]);
    EXPECT_DOUBLE_EQ(staff.roster[1].fatigue, 0.5);
    staff.negotiate_raise(staff.roster[1]);
    EXPECT_DOUBLE_EQ(staff.roster[1].wage, 120.0);
    EXPECT_TRUE(staff.resignations().empty());
}

TEST_F(StaffTest, RosterSurvivesRecordsAndTheSaveFile) {
    staff.hire(person("Ana", "cook", 0.55, 81.0, 0.3));
    staff.roster[0].specialty = "sauce";
    staff.roster[0].traits.push_back(trait("unhygienic"));
    staff.hire(person("Ben", "waiter", 0.75, 66.0));
    staff.roster[1].wants_to_quit = true;

    GameState state;
    state.staff = staff.to_dicts();
    // Declared before the save manager, so the folder outlives it.
    test::TempDir user;
    SaveManager saves(user.path());
    ASSERT_TRUE(saves.save(state.to_dict()));
    GameState loaded;
    loaded.from_dict(saves.load_data());

    Staff back;
    back.hire(person("Stale", "cook", 0.1));  // loading replaces, never appends
    back.load_dicts(loaded.staff);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.to_dicts(), staff.to_dicts());
    EXPECT_EQ(back.roster[0].specialty, "sauce");
    EXPECT_TRUE(back.roster[0].has_trait("unhygienic"));
    EXPECT_DOUBLE_EQ(back.daily_wage_total(), 147.0);
    EXPECT_EQ(back.resignations().size(), 1u);

    // Entries that are not objects are skipped, and a record with only a name still loads.
    back.load_dicts(Json::array({Json{{"name", "Ida"}}, 3, "x", Json::array(), nullptr}));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.roster[0].person_name, "Ida");
    // Anything but a list empties the roster instead of keeping the previous one.
    back.load_dicts(Json{{"name", "not a list"}});
    EXPECT_EQ(back.count(), 0);
}

}  // namespace isle
