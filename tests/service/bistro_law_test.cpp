// The reputation hit, due fines, overtime nights and the hygiene inspector.

#include <gtest/gtest.h>

#include "service/bistro.h"
#include "support/game_fixture.h"
#include "venue_support.h"

namespace isle {
namespace {

using test::employee;
using test::roster_of;

// Checks the legal side of running a venue: hits to reputation, fines for overtime and poisoning,
// and the hygiene inspector. Violations are first counted, then scheduled as a pending fine with a
// due day, and later charged when a day is closed. Some tests call one of these steps directly
// with the fields set by hand; others close day after day and read the summaries to check the
// timing. close_day also moves the calendar on, so the loops need no other call to advance.
class BistroLaw : public test::FixtureDataTest {};

// Popularity is the mean of the reviews, kept as a sum and a count. A hit must lower the sum too,
// or the next review would recompute the mean and undo it.
TEST_F(BistroLaw, AReputationHitRescalesTheRunningMean) {
    Bistro venue;
    venue.popularity = 0.8;
    venue._pop_sum = 8.0;
    venue._pop_count = 10;
    venue._rep_hit(0.2);
    EXPECT_NEAR(venue.popularity, 0.6, 1e-12);
    // The sum becomes popularity times count: 0.6 times 10 = 6.0.
    EXPECT_NEAR(venue._pop_sum, 6.0, 1e-12);
    // A hit larger than what is left stops at 0 and does not go negative.
    venue._rep_hit(5.0);
    EXPECT_DOUBLE_EQ(venue.popularity, 0.0);
    EXPECT_DOUBLE_EQ(venue._pop_sum, 0.0);

    Bistro unreviewed;
    unreviewed.popularity = 0.5;  // a starting reputation without reviews behind it
    // With a count of 0 there is no sum to rescale, so only popularity moves.
    unreviewed._rep_hit(0.1);
    EXPECT_DOUBLE_EQ(unreviewed.popularity, 0.4);
    EXPECT_DOUBLE_EQ(unreviewed._pop_sum, 0.0);
}

// A due day of 0 means that nothing is pending. Otherwise the fine falls due on its day or at the
// first charge after it, so skipped days do not cancel it.
TEST_F(BistroLaw, PendingFinesAreChargedFromTheirDayOn) {
    struct Case {
        int day;
        int overtime_due;
        int health_due;
        double overtime;
        double health;
    };
    const Case cases[] = {
        {5, 6, 6, 0.0, 0.0},      // not yet
        {6, 6, 0, 400.0, 0.0},    // on the day
        {9, 0, 7, 0.0, 500.0},    // days were skipped
        {7, 7, 7, 400.0, 500.0},  // both, overtime first
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.money = 1000.0;
        venue.popularity = 0.9;
        venue.day_number = c.day;
        venue.pending_fine_day = c.overtime_due;
        // The amount follows the due day, so a case without a pending fine has nothing to charge.
        venue.pending_fine_amount = c.overtime_due ? 400.0 : 0.0;
        venue.health_pending_day = c.health_due;
        venue.health_pending_amount = c.health_due ? 500.0 : 0.0;

        // The two fines are returned apart and booked under separate ledger entries, while both
        // come out of the same money.
        const Bistro::DueFines fines = venue._charge_due_fines();
        EXPECT_DOUBLE_EQ(fines.overtime, c.overtime) << c.day;
        EXPECT_DOUBLE_EQ(fines.health, c.health) << c.day;
        EXPECT_DOUBLE_EQ(venue.money, 1000.0 - c.overtime - c.health) << c.day;
        EXPECT_DOUBLE_EQ(venue.ledger.cost_of("fine"), c.overtime) << c.day;
        EXPECT_DOUBLE_EQ(venue.ledger.cost_of("health_fine"), c.health) << c.day;
        // Each charged fine brings its own reputation hit, and two on one day add up.
        double hit = (c.overtime > 0 ? venue.ot_reputation_hit : 0.0) +
                     (c.health > 0 ? venue.hp_reputation_hit : 0.0);
        EXPECT_NEAR(venue.popularity, 0.9 - hit, 1e-12) << c.day;
        // A charged fine must clear its due day, or it would be charged again at the next close.
        if (c.overtime > 0) {
            EXPECT_EQ(venue.pending_fine_day, 0) << c.day;
        }
        if (c.health > 0) {
            EXPECT_EQ(venue.health_pending_day, 0) << c.day;
        }
    }
}

// The third violation falls on day 3 and schedules a fine for 3 + 7 = 10. Nobody rests, so every
// night counts.
TEST_F(BistroLaw, ThreeOverworkedNightsBringAFineAWeekLater) {
    Bistro venue;
    venue.money = 5000.0;
    venue.set_staff(roster_of({employee("cook", 0.7, 1.0)}));
    std::vector<Json> days;
    for (int day = 1; day <= 10; ++day) days.push_back(venue.close_day().to_json());

    // The list starts at index 0, so days[1] is day 2, still one violation short, and days[2] is
    // day 3.
    EXPECT_EQ(days[1]["fine_due_day"], 0);
    EXPECT_EQ(days[2]["fine_due_day"], 10);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(days[i]["fine"].get<double>(), 0.0) << i + 1;
    EXPECT_DOUBLE_EQ(days[9]["fine"].get<double>(), 400.0);
    // Nights 4 to 10 kept counting while the fine was pending; night 10 schedules the next.
    EXPECT_EQ(days[9]["fine_due_day"], 17);
}

// Only healthy staff at or above the fatigue threshold make a violation; the absence of a roster
// must be handled as well.
TEST_F(BistroLaw, RestedSickOrAbsentStaffNeverCountAsOvertime) {
    struct Case {
        const char* name;
        std::shared_ptr<Staff> roster;
    };
    const Case cases[] = {
        {"no roster", nullptr},
        {"a sick exhausted cook", roster_of({employee("cook", 0.7, 1.0, true)})},
        {"just below the threshold", roster_of({employee("cook", 0.7, 0.84)})},
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.set_staff(c.roster);
        venue._accrue_overtime();
        EXPECT_EQ(venue.overtime_violations, 0) << c.name;
    }

    Bistro rested;
    rested.set_staff(roster_of({employee("cook", 0.7, 1.0)}));
    // Twelve days go past day 10, when the overworked cook of the earlier test was fined.
    for (int day = 1; day <= 12; ++day) {
        // Repeated before each close because a single day off would not cover the following
        // nights.
        rested.staff->roster[0].fatigue = 0.0;  // time off before every close
        Json s = rested.close_day().to_json();
        EXPECT_DOUBLE_EQ(s["fine"].get<double>(), 0.0);
        EXPECT_EQ(s["fine_due_day"], 0);
    }

    // Violations are counted by night, not by head, so a large team reaches the fine no sooner
    // than a single cook.
    Bistro crowd;  // two overworked employees still make one night
    crowd.set_staff(roster_of({employee("cook", 0.7, 0.9), employee("waiter", 0.7, 0.95)}));
    crowd._accrue_overtime();
    EXPECT_EQ(crowd.overtime_violations, 1);
}

// The third incident reaches the limit and sets the due day at once, 1 + 7 = 8, without waiting
// for the day to be closed.
TEST_F(BistroLaw, ThreeIncidentsOnDayOneAreFinedAtTheCloseOfDayEight) {
    Bistro venue;
    venue.money = 5000.0;
    venue.popularity = 0.8;
    for (int i = 0; i < 3; ++i) venue._record_poisoning();
    EXPECT_EQ(venue.health_pending_day, 8);
    Json fined;
    for (int day = 1; day <= 8; ++day) {
        Json s = venue.close_day().to_json();
        if (day < 8) {
            EXPECT_DOUBLE_EQ(s["health_fine"].get<double>(), 0.0) << day;
        }
        // Keeps the last summary, that of day 8, for the checks after the loop.
        fined = s;
    }
    EXPECT_DOUBLE_EQ(fined["health_fine"].get<double>(), 500.0);
    EXPECT_EQ(venue.health_pending_day, 0);
    EXPECT_LT(venue.popularity, 0.8);
}

// Plays whole days with real servings, so poisonings come from the odds and not from direct calls.
// The fixed seed makes the run repeatable.
TEST_F(BistroLaw, AFilthyHouseIsFinedForPoisoningsWhileACleanOneIsNot) {
    put("dishes", {{"soup", {{"price", 5.0}, {"components", {"water"}}}}});
    auto unhygienic_cook = [] {
        auto cook = employee("cook", 0.6);
        cook.traits =
            Json::array({{{"id", "unhygienic"}, {"key", "trait.unhygienic"}, {"good", false}}});
        return cook;
    };
    // Returns the first day closed with a health fine, or 0 if there was none. Five guests a day
    // over 20 days make 100 chances of a poisoning.
    auto first_fine_day = [](Bistro& venue, bool clean_after_each, int days) {
        for (int day = 1; day <= days; ++day) {
            for (int guest = 0; guest < 5; ++guest) {
                venue.serve(*test::ready_ticket(venue, test::plain_guest(), "soup"));
                // Cleaning after each guest resets the hygiene before the next one is served.
                if (clean_after_each) venue.clean_up();
            }
            if (venue.close_day().health_fine > 0.0) return day;
        }
        return 0;
    };

    Bistro filthy;
    filthy.rng.reseed(3);
    filthy.money = 5000.0;
    filthy.cleanliness = 0.0;
    filthy.pests = 1.0;
    // Puts the inspection far beyond the 20 days, so it cannot change money, reputation or opening
    // during the run.
    filthy.next_inspection_day = 1000;  // the inspector is another story
    filthy.set_staff(roster_of({unhygienic_cook()}));
    int fined = first_fine_day(filthy, false, 20);
    EXPECT_GT(fined, filthy.hp_incidents_to_fine);
    // Even if all the incidents happened on day 1, the delay has to pass before the fine can be
    // charged.
    EXPECT_GE(fined, 1 + filthy.hp_delay_days);

    // Differs in the cook as well as in the cleaning: this one lacks the unhygienic trait.
    Bistro tidy;
    tidy.rng.reseed(3);
    tidy.set_staff(roster_of({employee("cook", 0.6)}));
    EXPECT_EQ(first_fine_day(tidy, true, 20), 0);
}

// Quality falls through green, yellow and red. Red costs money and reputation, yellow reputation
// alone, and only the filthiest case is also closed.
TEST_F(BistroLaw, TheInspectorGradesByHygieneQuality) {
    struct Case {
        double cleanliness;
        double pests;
        const char* grade;
        double fine;
        bool closed;
        double rep_hit;
    };
    const Case cases[] = {
        {1.0, 0.0, "green", 0.0, false, 0.0},    {0.75, 0.0, "green", 0.0, false, 0.0},
        {0.55, 0.0, "yellow", 0.0, false, 0.05}, {0.45, 0.0, "yellow", 0.0, false, 0.05},
        {0.3, 0.0, "red", 300.0, false, 0.2},    {0.0, 1.0, "red", 300.0, true, 0.2},
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.money = 1000.0;
        venue.popularity = 0.5;
        // Day 6 is the default first inspection day, so the visit is due. The next one is then set
        // to 6 + 6 = 12 whatever the grade.
        venue.day_number = 6;
        venue.cleanliness = c.cleanliness;
        venue.pests = c.pests;
        const Bistro::Inspection record = venue._inspect_if_due();
        // The grade is a C string, so its text is compared and not its address.
        EXPECT_STREQ(record.grade, c.grade) << c.cleanliness;
        EXPECT_DOUBLE_EQ(record.fine, c.fine) << c.cleanliness;
        EXPECT_EQ(record.closed, c.closed) << c.cleanliness;
        EXPECT_EQ(venue.closed_next_day, c.closed) << c.cleanliness;
        EXPECT_DOUBLE_EQ(venue.money, 1000.0 - c.fine) << c.cleanliness;
        EXPECT_DOUBLE_EQ(venue.ledger.cost_of("inspection_fine"), c.fine) << c.cleanliness;
        EXPECT_NEAR(venue.popularity, 0.5 - c.rep_hit, 1e-12) << c.cleanliness;
        EXPECT_EQ(venue.next_inspection_day, 12) << c.cleanliness;
    }

    // One day too early there is no grade, and the date of the visit must not move.
    Bistro early;
    early.day_number = 5;
    EXPECT_STREQ(early._inspect_if_due().grade, "");
    EXPECT_EQ(early.next_inspection_day, 6);
}

// Follows the closure from the inspection at the end of day 6 to the next opening.
TEST_F(BistroLaw, AFilthyVenueIsClosedTheNextDay) {
    Bistro venue;
    venue.day_number = 6;
    venue.cleanliness = 0.0;
    venue.pests = 1.0;
    Json s = venue.close_day().to_json();
    EXPECT_EQ(s["inspection_grade"], "red");
    EXPECT_TRUE(s["inspection_closed"].get<bool>());
    EXPECT_DOUBLE_EQ(s["inspection_fine"].get<double>(), 300.0);
    // Opening uses up the closure: no guests come, today is marked closed, and the flag for the
    // next day is cleared so that it lasts one day only.
    EXPECT_EQ(venue.open_day(), 0);
    EXPECT_TRUE(venue.closed_today);
    EXPECT_FALSE(venue.closed_next_day);

    // Day 1 is before the first inspection, so its summary carries no grade.
    Bistro fresh;
    EXPECT_EQ(fresh.close_day().inspection_grade, "");
}

}  // namespace
}  // namespace isle
