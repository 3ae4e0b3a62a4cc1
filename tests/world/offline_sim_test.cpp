// The headless day runner: batches as the seats allow, walk-outs at the end, books that balance.

#include <gtest/gtest.h>

#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "world/offline_sim.h"

namespace isle {
namespace {

// Venues built with equal arguments start alike, which the tests comparing two runs rely on. The
// day is set to 6, so one run leaves it at 7.
Bistro summer_venue(uint64_t seed, double popularity = 1.0) {
    Bistro venue;
    venue.rng.reseed(seed);
    venue.set_season("summer");
    venue.popularity = popularity;
    venue.day_number = 6;
    return venue;
}

// These tests put no datasets of their own and check bounds and relations instead of fixed totals.
class OfflineSimShipped : public test::ShippedDataTest {};

TEST_F(OfflineSimShipped, ABusySummerDayServesWithinCapacityAndArrivals) {
    Bistro venue = summer_venue(4);
    // The venue's own source also serves as the choices source here, so both kinds of draw come
    // from one stream.
    Json s = OfflineSim::run_day(venue, venue.rng).to_json();
    // Arrivals are walk-ins plus the bookings that turned up. walkins_today is read after the run,
    // so closing the day must not reset it.
    int arrived = venue.walkins_today + s["reservations"].get<int>() - s["no_shows"].get<int>();
    int served = s["served"].get<int>();
    EXPECT_GE(served, 1);
    // A seat can be filled at most once per service turn.
    EXPECT_LE(served, venue.effective_seats() * venue.service_turns);
    // Served and left are separate outcomes, so together they cannot exceed the arrivals.
    EXPECT_LE(served + s["left"].get<int>(), arrived);
    EXPECT_GT(s["revenue"].get<double>(), 0.0);
    EXPECT_TRUE(s.contains("net"));
    EXPECT_TRUE(s.contains("bank"));
    EXPECT_DOUBLE_EQ(s["cleaning"].get<double>(), venue.hyg_cleanup_cost);
    EXPECT_TRUE(venue.tickets.empty());
    EXPECT_EQ(venue.day_number, 7);
}

TEST_F(OfflineSimShipped, AVenueSeededTheSameWayRepeatsTheSameDay) {
    Bistro a = summer_venue(21);
    Bistro b = summer_venue(21);
    Json day_a = OfflineSim::run_day(a, a.rng).to_json();
    Json day_b = OfflineSim::run_day(b, b.rng).to_json();
    EXPECT_EQ(day_a["served"], day_b["served"]);
    EXPECT_DOUBLE_EQ(day_a["net"].get<double>(), day_b["net"].get<double>());
    // The whole report is compared too, so a draw that changes any other figure is caught as well.
    EXPECT_EQ(day_a, day_b);
}

TEST_F(OfflineSimShipped, ACoopWaitersSeatsNeverServeFewer) {
    for (uint64_t seed = 0; seed < 8; ++seed) {
        Bistro plain = summer_venue(seed);
        Bistro helped = summer_venue(seed);
        helped.set_coop({"waiter"});
        // Each run has its own source with the same seed. With a shared one, the second run would
        // start where the first stopped, and the results could differ for reasons other than the
        // waiter.
        RandomSource choices_plain(seed + 100), choices_helped(seed + 100);
        int served_plain = OfflineSim::run_day(plain, choices_plain).served;
        int served_helped = OfflineSim::run_day(helped, choices_helped).served;
        EXPECT_GE(served_helped, served_plain) << seed;
    }
}

TEST_F(OfflineSimShipped, MoreGuestsThanSeatingsWalkOutAndAQuietDayStillCloses) {
    Bistro crowded = summer_venue(2);
    crowded.seats = 1;
    Json busy = OfflineSim::run_day(crowded, crowded.rng).to_json();
    EXPECT_GT(busy["left"].get<int>(), 0);
    // With a single seat, capacity is one guest per turn.
    EXPECT_LE(busy["served"].get<int>(), crowded.service_turns);

    Bistro quiet;
    quiet.rng.reseed(3);
    quiet.set_season("off");
    Json s = OfflineSim::run_day(quiet, quiet.rng).to_json();
    // The report carries the number of the day just closed, while the venue has already moved on
    // to day 2.
    EXPECT_EQ(s["day"], 1);
    EXPECT_TRUE(s.contains("status"));
    EXPECT_EQ(quiet.day_number, 2);
}

// Over whole days with every feature that moves money, tax included, the balance moves exactly
// by the books; only a new loan's cash and a banquet's upfront cost, paid between days, are
// unbooked.
TEST_F(OfflineSimShipped, MoneyIsConservedOverWholeDays) {
    // Busy and lean enough to show a profit at the first two tax closings.
    Bistro venue = summer_venue(77, 0.9);
    // Hiring draws from a separate source, so changing the number of hires does not shift the
    // draws of the choices source.
    auto roster = std::make_shared<Staff>();
    RandomSource hiring(5);
    for (int i = 0; i < 2; ++i) roster->hire(Applicant::spawn(&hiring));
    venue.set_staff(roster);
    venue.has_terrace = true;
    venue.require_deposit = true;
    venue.overbook = true;
    venue.utilities_per_day = 9.0;
    venue.set_placements(Json::array({{{"equipment_id", "stove_old"}, {"x", 0}, {"y", 0}},
                                      {{"equipment_id", "fridge_old"}, {"x", 2}, {"y", 0}}}));
    venue.marketing_boost = 0.1;
    venue.marketing_days_left = 5;
    venue.tax_interval_days = 7;
    RandomSource choices(9);
    // The balance would also hold if a feature had not come up at all; these flags prove that each
    // one took part at least once in the 30 days.
    bool saw_delivery = false, saw_loan = false, saw_banquet = false, saw_deposit = false,
         saw_tax = false;
    for (int day = 0; day < 30; ++day) {
        // The loan and the banquet payment come before the balance is read below. Moved after it,
        // their unbooked cash would break the comparison.
        if (day == 2) saw_loan = venue.take_loan(800.0);
        if (venue.catering_offer > 0) venue.accept_catering();
        venue.place_order(day % 2 ? "budget" : "premium", 20);
        double before = venue.money;
        Json s = OfflineSim::run_day(venue, choices).to_json();
        // Net comes from the day's books and bank from the balance, so a booking without a
        // payment, or the reverse, shows up here.
        EXPECT_NEAR(before + s["net"].get<double>(), s["bank"].get<double>(), 1e-6)
            << "day " << day;
        EXPECT_NEAR(s["bank"].get<double>(), venue.money, 1e-9);
        saw_delivery |= s["delivery"] == "delivered";
        saw_banquet |= s["catering"].get<double>() > 0.0;
        saw_deposit |= s["deposit_income"].get<double>() > 0.0;
        saw_tax |= s["tax"].get<double>() > 0.0;
    }
    EXPECT_TRUE(saw_delivery);
    EXPECT_TRUE(saw_loan);
    EXPECT_TRUE(saw_banquet);
    EXPECT_TRUE(saw_deposit);
    EXPECT_TRUE(saw_tax);
}

class OfflineSimFixture : public test::FixtureDataTest {
protected:
    // Makes the number of guests exact: no population means no walk-ins, nobody fails to show up,
    // and a popularity share of 1.0 keeps the 5 bookings from being scaled down.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("reservations", {{"base", 5}, {"min_popularity_share", 1.0}, {"no_show_chance", 0.0}});
        put("population", {{"base_population", 0}});
    }
};

TEST_F(OfflineSimFixture, SeatingsStopAtTheDaysCapacity) {
    put("dishes", {{"soup", {{"price", 5.0}}}});
    Bistro venue;
    // 2 seats x 1 turn serve 2 of the 5 bookings; the other 3 are counted as left.
    venue.seats = 2;
    venue.service_turns = 1;
    Json s = OfflineSim::run_day(venue, venue.rng).to_json();
    EXPECT_EQ(s["served"], 2);
    EXPECT_EQ(s["left"], 3);
}

TEST_F(OfflineSimFixture, AGuestWhoCanAffordNothingFreesTheSeatWithinTheBatch) {
    put("reservations", {{"base", 2}, {"min_popularity_share", 1.0}, {"no_show_chance", 0.0}});
    put("dishes", {{"soup", {{"price", 5.0}}}});
    // The soup costs 5, between the two wallets of 4 and 6, so one guest can afford nothing and
    // the other can eat. Equal patience bounds give both exactly 10 seconds.
    put("guests", {{"wallet_tiers", Json::array({{{"max_price", 4.0}}, {{"max_price", 6.0}}})},
                   {"patience_seconds", {{"min", 10.0}, {"max", 10.0}}}});
    // Bookings come; the first guest's wallet is the poor one, the second's the other; no offer;
    // the rest of the day draws on the midpoint.
    test::ScriptedRandom script({0.5, 0.1, 0.5, 0.9, 0.5, 0.9, 0.5, 0.9, 0.9}, {}, 0.5);
    Bistro venue;
    // The venue receives a pointer, so the script has to outlive its use; being declared first, it
    // is destroyed after the venue.
    venue.set_random_source(&script);
    venue.seats = 1;
    // Choices draw from their own source, so they use up none of the scripted values, whose order
    // decides who gets which wallet.
    RandomSource choices(1);
    Json s = OfflineSim::run_day(venue, choices).to_json();
    // Had the poor guest held the only seat for a step, the second would have run out of
    // patience (10 s) before the second step ended.
    EXPECT_EQ(s["served"], 1);
    // The one who left is the guest with the poor wallet.
    EXPECT_EQ(s["left"], 1);
}

// Every dataset the day reads holds members of the wrong type, and the owner's records are
// no objects either: the day still runs to its close and its books still balance.
TEST_F(OfflineSimFixture, AWholeDayOnMalformedDataClosesWithBalancedBooks) {
    put("dishes",
        {{"burger", {{"price", "x"}, {"tags", 3}, {"components", {1, "bun"}}, {"doneness", "yes"}}},
         {"salad", 5}});
    put("ingredients", {{"bun", {{"cost", {1}}, {"seasonal", 2}}}});
    // The attach chance of 1.0, like the chances of 1.0 for the event and banquet below, makes the
    // day reach the malformed entries instead of skipping them by luck.
    put("drinks", {{"menu", Json::array({1, "x", Json::object()})}, {"menu_attach_chance", 1.0}});
    put("equipment", {{"_config", 2}, {"stove", {{"reliability", "x"}, {"category", 5}}}});
    put("weather",
        {{"conditions", Json::array({1, {{"key", 3}, {"demand_mult", "x"}}})}, {"tides", 3}});
    put("events", {{"events", Json::array({1, {{"chance", 1.0}, {"demand_mult", {1}}}})}});
    put("seasons", {{"seasons", Json::array({1, {{"id", 4}}, {{"id", "s"}, {"demand", "x"}}})}});
    put("competitors", {{"competitors", Json::array({1, {{"id", 2}}})}, {"drift", 3}});
    // The cover range is inverted on top of a certain offer, so the roll has to cope with a
    // minimum above its maximum.
    put("banquet", {{"chance", 1.0}, {"min_covers", 30}, {"max_covers", 10}});
    // The base of 8 stays valid, so bookings can still bring guests although the population is 0;
    // a day without guests would exercise far less of the bad data.
    put("reservations", {{"base", 8}, {"deposit", 5}});
    put("guests", {{"types", 3}, {"critic", 2}});
    for (uint64_t seed = 0; seed < 3; ++seed) {
        Bistro venue;
        venue.rng.reseed(seed);
        auto roster = std::make_shared<Staff>();
        RandomSource hiring(seed);
        for (int i = 0; i < 2; ++i) roster->hire(Applicant::spawn(&hiring));
        venue.set_staff(roster);
        // The entries go from no object at all, through an id that is no string, to a known id
        // without coordinates.
        venue.set_placements(
            Json::array({1, "x", {{"equipment_id", 3}}, {{"equipment_id", "stove"}}}));
        // An array stands where an object keyed by rival id is expected.
        venue.competitor_pop = Json::array({1});
        venue.has_terrace = true;
        // The order names a supplier that no dataset here defines.
        venue.place_order("nobody", 10);
        venue.cycle_season();
        // Three days run on the same venue, so whatever a malformed day leaves behind becomes the
        // next day's starting state.
        for (int day = 0; day < 3; ++day) {
            // As in the conservation test, the unbooked upfront cost has to be paid before the
            // balance is read.
            if (venue.catering_offer > 0) venue.accept_catering();
            double before = venue.money;
            Json s = OfflineSim::run_day(venue, venue.rng).to_json();
            EXPECT_NEAR(before + s["net"].get<double>(), venue.money, 1e-9)
                << seed << " day " << day;
        }
    }
}

}  // namespace
}  // namespace isle
