// The saved game and a venue: every carried field goes in, lives through real days, comes
// back, is saved and loaded, and goes into the next venue unchanged.

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "service/bistro.h"
#include "service/venue_state.h"
#include "services/random_source.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "venue_support.h"
#include "world/offline_sim.h"

namespace isle {
namespace {

using test::employee;

class VenueState : public test::ShippedDataTest {
protected:
    // A game in which every carried field holds a value of its own, none of them a default.
    static GameState distinct_game() {
        GameState g;
        g.money = 1234.5;
        g.popularity = 0.55;
        g.pop_sum = 5.5;
        g.pop_count = 10;
        g.season_id = "summer";
        g.day = 17;
        Applicant cook = employee("cook", 0.7, 0.95);  // tired enough for an overtime night
        cook.traits =
            Json::array({{{"id", "unhygienic"}, {"key", "trait.unhygienic"}, {"good", false}}});
        Staff roster;
        roster.hire(cook);
        roster.hire(employee("waiter", 0.6, 0.2));
        g.staff = roster.to_dicts();
        g.overtime_violations = 2;  // the next overtime night brings a fine
        g.fine_due_day = 17;        // due at today's close
        g.fine_amount = 111.0;
        g.cleanliness = 0.35;  // below the pest threshold
        g.pests = 0.45;
        g.poisoning_incidents = 2;   // the next poisoning brings a health fine
        g.health_fine_due_day = 18;  // charged at the second close
        g.health_fine_amount = 250.0;
        g.next_inspection_day = 40;
        g.closed_next_day = true;  // the inspector closed the first day
        g.kitchen_placements = Json::array({{{"equipment_id", "stove_old"}, {"x", 1}, {"y", 2}}});
        g.stock = 33;
        g.stock_quality = 0.9;
        g.use_convenience = true;
        g.require_deposit = true;
        g.overbook = true;
        g.competitor_pop = Json{{"strandcafe", 0.33}, {"harbour_grill", 0.44}};
        g.pending_supplier = "premium";
        g.pending_units = 12;
        g.decor = Json::array({"candles", "ceramic_plates"});
        g.format_id = "cafe";
        g.marketing_boost = 0.2;
        g.marketing_days_left = 3;  // the campaign ends within the days played
        g.coop_roles = Json::array({"waiter", "bar"});
        g.dish_of_day = "salad";
        g.loan_outstanding = 45.0;  // repaid in two closings, then the venue borrows again
        g.loan_payment = 40.0;
        g.background_id = "economist";
        g.known_recipes = Json::array({"lasagne"});
        g.owns_venue = true;
        g.has_terrace = true;
        g.period_net = 123.0;
        g.catering_offer = 14;
        g.catering_booked = 20;
        g.catering_days_left = 1;  // held at the first close, then the open offer is booked
        return g;
    }

    // The screen's day: open, copy back, serve, close, copy back, record and save. Closing
    // changes nothing that the copy after an opening takes, so both copies may follow the day.
    static Json play_day(Bistro& venue, GameState& g, const SaveManager& saves, RandomSource& rng) {
        Json snapshot = OfflineSim::run_day(venue, rng).to_json();
        copy_back_after_open(venue, g);
        copy_back_after_close(venue, g);
        g.record_day(snapshot);
        EXPECT_TRUE(saves.save(g.to_dict()));
        return snapshot;
    }
};

// Every carried field of the venue equals its saved counterpart.
void expect_carried(const GameState& g, const Bistro& b) {
    EXPECT_DOUBLE_EQ(b.money, g.money);
    EXPECT_DOUBLE_EQ(b.popularity, g.popularity);
    EXPECT_DOUBLE_EQ(b._pop_sum, g.pop_sum);
    EXPECT_EQ(b._pop_count, g.pop_count);
    EXPECT_EQ(b.season_id, g.season_id);
    EXPECT_EQ(b.day_number, g.day);
    ASSERT_NE(b.staff, nullptr);
    EXPECT_EQ(b.staff->to_dicts(), g.staff);
    EXPECT_EQ(b.overtime_violations, g.overtime_violations);
    EXPECT_EQ(b.pending_fine_day, g.fine_due_day);
    EXPECT_DOUBLE_EQ(b.pending_fine_amount, g.fine_amount);
    EXPECT_DOUBLE_EQ(b.cleanliness, g.cleanliness);
    EXPECT_DOUBLE_EQ(b.pests, g.pests);
    EXPECT_EQ(b.poisoning_incidents, g.poisoning_incidents);
    EXPECT_EQ(b.health_pending_day, g.health_fine_due_day);
    EXPECT_DOUBLE_EQ(b.health_pending_amount, g.health_fine_amount);
    EXPECT_EQ(b.next_inspection_day, g.next_inspection_day);
    EXPECT_EQ(b.closed_next_day, g.closed_next_day);
    EXPECT_EQ(b.placements, g.kitchen_placements);
    EXPECT_EQ(b.stock, g.stock);
    EXPECT_DOUBLE_EQ(b.stock_quality, g.stock_quality);
    EXPECT_EQ(b.use_convenience, g.use_convenience);
    EXPECT_EQ(b.require_deposit, g.require_deposit);
    EXPECT_EQ(b.overbook, g.overbook);
    EXPECT_EQ(b.competitor_pop, g.competitor_pop);
    EXPECT_EQ(b.pending_supplier, g.pending_supplier);
    EXPECT_EQ(b.pending_units, g.pending_units);
    EXPECT_DOUBLE_EQ(b.marketing_boost, g.marketing_boost);
    EXPECT_EQ(b.marketing_days_left, g.marketing_days_left);
    EXPECT_EQ(b.dish_of_day, g.dish_of_day);
    EXPECT_DOUBLE_EQ(b.loan_outstanding, g.loan_outstanding);
    EXPECT_DOUBLE_EQ(b.loan_payment, g.loan_payment);
    EXPECT_EQ(Json(b.known_recipes), g.known_recipes);
    EXPECT_EQ(b.owns_venue, g.owns_venue);
    EXPECT_EQ(b.has_terrace, g.has_terrace);
    EXPECT_DOUBLE_EQ(b.period_net, g.period_net);
    EXPECT_EQ(b.catering_offer, g.catering_offer);
    EXPECT_EQ(b.catering_booked, g.catering_booked);
    EXPECT_EQ(b.catering_days_left, g.catering_days_left);
}

// What a venue derives from the game: the same game gives the same venue.
void expect_same_settings(const Bistro& a, const Bistro& b) {
    EXPECT_DOUBLE_EQ(a.utilities_per_day, b.utilities_per_day);
    EXPECT_DOUBLE_EQ(a.atmosphere, b.atmosphere);
    EXPECT_DOUBLE_EQ(a.dishware, b.dishware);
    EXPECT_EQ(a.seats, b.seats);
    EXPECT_DOUBLE_EQ(a.format_rent_mult, b.format_rent_mult);
    EXPECT_DOUBLE_EQ(a.format_demand_mult, b.format_demand_mult);
    EXPECT_EQ(a.coop_cook, b.coop_cook);
    EXPECT_EQ(a.coop_waiter, b.coop_waiter);
    EXPECT_EQ(a.coop_bar, b.coop_bar);
    EXPECT_DOUBLE_EQ(a.bg_cook_bonus, b.bg_cook_bonus);
    EXPECT_DOUBLE_EQ(a.bank_daily_interest, b.bank_daily_interest);
}

// The day's batches never serve a guest seated before its seating, so that guest keeps the seat
// through every batch and nobody else sits down.
TEST_F(VenueState, AGuestSeatedBeforeTheDaysSeatingKeepsTheSeat) {
    Bistro venue;
    venue.rng.reseed(5);
    venue.seats = 1;
    ASSERT_EQ(venue.effective_seats(), 1);
    auto patient = std::make_shared<Guest>();
    patient->patience = 1e7;
    auto early = venue.add_guest(patient);
    ASSERT_TRUE(venue.seat(*early));
    const DaySnapshot s = OfflineSim::run_day(venue, venue.rng);
    EXPECT_GT(s.left, 1);
    EXPECT_EQ(s.served, 0);
}

TEST_F(VenueState, EveryCarriedFieldLivesThroughDaysASaveAndALoad) {
    test::TempDir user;
    const SaveManager saves(user.path());
    GameState g = distinct_game();
    const GameState start = g;

    Bistro venue;
    copy_in(g, venue);
    expect_carried(g, venue);
    // The settings the venue derives from the game, each away from a bare venue's.
    const Bistro bare;
    EXPECT_GT(venue.utilities_per_day, 0.0);
    EXPECT_NE(venue.atmosphere, bare.atmosphere);
    EXPECT_NE(venue.dishware, bare.dishware);
    EXPECT_NE(venue.seats, bare.seats);
    EXPECT_TRUE(venue.coop_waiter && venue.coop_bar && !venue.coop_cook);
    EXPECT_LT(venue.bank_daily_interest, bare.bank_daily_interest);

    // The first close charges the due fine, holds the banquet, counts the overtime night that
    // brings a new fine, grows the pests and repays most of the loan.
    venue.rng.reseed(2);
    RandomSource guests(2);
    Json first = play_day(venue, g, saves, guests);
    EXPECT_DOUBLE_EQ(first["fine"].get<double>(), 111.0);
    EXPECT_GT(first["catering"].get<double>(), 0.0);
    EXPECT_GT(venue.pending_fine_day, 17);

    // The open offer is booked; the second close clears the loan, which is borrowed anew.
    ASSERT_TRUE(venue.accept_catering());
    play_day(venue, g, saves, guests);
    EXPECT_DOUBLE_EQ(venue.loan_outstanding, 0.0);
    ASSERT_TRUE(venue.take_loan(600.0));
    venue.cycle_season();
    venue.place_order("budget", 9);
    for (int day = 0; day < 2; ++day) play_day(venue, g, saves, guests);

    // The days moved the fields a lost copy would have hidden.
    EXPECT_NE(g.pests, start.pests);
    EXPECT_NE(g.marketing_boost, start.marketing_boost);
    EXPECT_NE(g.overtime_violations, start.overtime_violations);
    EXPECT_NE(g.loan_outstanding, start.loan_outstanding);
    EXPECT_NE(g.loan_payment, start.loan_payment);
    EXPECT_NE(g.marketing_days_left, start.marketing_days_left);
    EXPECT_NE(g.poisoning_incidents, start.poisoning_incidents);
    EXPECT_NE(g.health_fine_due_day, start.health_fine_due_day);
    EXPECT_NE(g.fine_due_day, start.fine_due_day);
    EXPECT_NE(g.catering_booked, start.catering_booked);
    EXPECT_NE(g.catering_offer, start.catering_offer);
    EXPECT_NE(g.season_id, start.season_id);
    EXPECT_NE(g.pending_supplier, start.pending_supplier);
    EXPECT_NE(g.money, start.money);
    EXPECT_NE(g.day, start.day);
    expect_carried(g, venue);

    GameState loaded;
    loaded.from_dict(saves.load_data());
    Bistro next;
    copy_in(loaded, next);
    expect_carried(g, next);
    expect_same_settings(venue, next);
}

TEST_F(VenueState, AnOpeningGivesBackWhatMustSurviveLeavingAndACloseTheRest) {
    GameState g = distinct_game();
    g.next_inspection_day = g.day;  // the inspector comes at this close
    g.catering_offer = 0;
    g.catering_booked = 0;
    g.catering_days_left = 0;
    g.competitor_pop = Json::object();
    g.closed_next_day = false;  // a real opening: the order comes, the rivals drift
    Bistro venue;
    copy_in(g, venue);
    venue.rng.reseed(3);
    venue.open_day();
    venue.money += 77.0;
    venue.pests = 0.9;
    venue.known_recipes.push_back("fischsuppe");
    venue.catering_offer = 6;  // as if the opening had brought an offer

    GameState after = g;
    copy_back_after_open(venue, after);
    EXPECT_EQ(after.stock, venue.stock);
    EXPECT_DOUBLE_EQ(after.stock_quality, venue.stock_quality);
    EXPECT_EQ(after.pending_supplier, venue.pending_supplier);
    EXPECT_EQ(after.pending_units, 0);  // delivered or failed, the order is gone
    EXPECT_EQ(after.known_recipes, Json(venue.known_recipes));
    EXPECT_EQ(after.catering_offer, venue.catering_offer);
    EXPECT_EQ(after.competitor_pop, venue.competitor_pop);
    EXPECT_FALSE(after.competitor_pop.empty());
    EXPECT_EQ(after.staff, venue.staff->to_dicts());
    // Money and the rest wait for the close.
    EXPECT_DOUBLE_EQ(after.money, g.money);
    EXPECT_DOUBLE_EQ(after.pests, g.pests);
    EXPECT_EQ(after.day, g.day);

    // What changes after the opening comes back with the close alone: the roster's day, the
    // spoiled and aged stock, an order placed since, a banquet booked since, the inspector's
    // next visit.
    venue.place_order("budget", 9);
    ASSERT_TRUE(venue.accept_catering());
    venue.close_day();
    GameState closed = after;
    copy_back_after_close(venue, closed);
    expect_carried(closed, venue);
    EXPECT_NE(closed.staff, after.staff);
    EXPECT_NE(closed.stock, after.stock);
    EXPECT_NE(closed.stock_quality, after.stock_quality);
    EXPECT_NE(closed.pending_supplier, after.pending_supplier);
    EXPECT_NE(closed.pending_units, after.pending_units);
    EXPECT_NE(closed.catering_offer, after.catering_offer);
    EXPECT_NE(closed.catering_booked, after.catering_booked);
    EXPECT_NE(closed.next_inspection_day, after.next_inspection_day);
}

TEST_F(VenueState, UnsetOrOutOfRangeSavedValuesKeepTheVenueSound) {
    GameState g;
    g.season_id = "";
    g.next_inspection_day = 0;
    g.stock = std::numeric_limits<int64_t>::max();
    g.pop_count = std::numeric_limits<int64_t>::min();
    g.competitor_pop = Json::array({1, 2});
    g.known_recipes = Json::array({"lasagne", 3, nullptr});
    Bistro venue;
    const Bistro bare;
    copy_in(g, venue);
    EXPECT_EQ(venue.season_id, bare.season_id);
    EXPECT_FALSE(venue.season_id.empty());
    EXPECT_EQ(venue.next_inspection_day, bare.next_inspection_day);
    EXPECT_EQ(venue.stock, 1000000000);  // held where a day's increments cannot wrap
    EXPECT_EQ(venue._pop_count, 0);      // a count is never negative
    EXPECT_EQ(venue.competitor_pop, Json::object());
    EXPECT_EQ(venue.known_recipes, std::vector<std::string>{"lasagne"});
    // A venue without a roster leaves the saved one alone.
    Bistro rosterless;
    GameState back = distinct_game();
    copy_back_after_close(rosterless, back);
    EXPECT_EQ(back.staff, distinct_game().staff);
}

}  // namespace
}  // namespace isle
