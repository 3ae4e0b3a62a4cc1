// The venue's configuration from the datasets, its small setters and queries.

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "economy/bank.h"
#include "player/backgrounds.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "world/catering.h"
#include "world/formats.h"
#include "venue_support.h"

namespace isle {
namespace {

using test::employee;
using test::roster_of;

// Checks where a venue's numbers come from: datasets put in place before it is constructed,
// defaults where those are absent or malformed, and setters or public fields changed afterwards.
// Most tests build a fresh Bistro, set a few fields and compare a derived query such as kitchen
// speed, rent or wages with a value worked out by hand. Others follow money through loans,
// banquets, orders and repairs. Where chance matters, a scripted source or a fixed seed decides
// the draws. A second fixture at the end uses the shipped data and mostly compares one venue with
// another, so those checks survive a change of figures.
class BistroConfig : public test::FixtureDataTest {};

// Pins the fallback values that many later tests build on, such as 4 seats, a rent of 60 and wages
// of 160. Changing a default here shifts the worked numbers further down.
TEST_F(BistroConfig, ANewVenueWithoutDataStartsOnTheDefaults) {
    Bistro venue;
    EXPECT_EQ(venue.day_number, 1);
    EXPECT_DOUBLE_EQ(venue.cleanliness, 1.0);
    EXPECT_DOUBLE_EQ(venue.pests, 0.0);
    EXPECT_DOUBLE_EQ(venue.hygiene_quality(), 1.0);
    EXPECT_DOUBLE_EQ(venue.money, 0.0);  // no economy data at all: no capital either
    EXPECT_EQ(venue.seats, 4);
    // Equals the default inspection interval of 6, so the first visit falls on day 6.
    EXPECT_EQ(venue.next_inspection_day, 6);
    EXPECT_EQ(venue.season_id, "");
    EXPECT_EQ(venue.stock, 0);
    EXPECT_DOUBLE_EQ(venue.stock_quality, 0.7);
    EXPECT_DOUBLE_EQ(venue.kitchen_speed_factor(), 1.0);
    EXPECT_DOUBLE_EQ(venue.wages_total(), 160.0);
    EXPECT_DOUBLE_EQ(venue.effective_rent(), 60.0);
    EXPECT_DOUBLE_EQ(venue.drinks_attach_chance, 0.45);
    EXPECT_DOUBLE_EQ(venue.coop_cook_bonus, 0.4);
    EXPECT_EQ(venue.coop_waiter_seats, 2);
    EXPECT_TRUE(venue.tickets.empty());
    EXPECT_TRUE(venue.ledger.income().empty());

    // With a speed factor of 1.0 the base cook time passes through undivided.
    auto ticket = venue.add_guest(test::plain_guest());
    EXPECT_DOUBLE_EQ(ticket->cook_time, venue.base_cook_time);
}

// Each dataset sets only some of its keys. The checks therefore cover values that were read,
// nested keys, and neighbours that fall back to their default because their key is missing.
TEST_F(BistroConfig, ConstructionReadsEveryDatasetWithNestedKeysAndLowerBounds) {
    put("bistro", {{"seats", 7.9},
                   {"base_cook_time", 5.0},
                   {"tip_max_factor", 0.3},
                   {"service_turns_per_day", 3}});
    // A review weight of 0 is below the lower bound and is raised to 1. The same bound of 1
    // applies to the tax interval of 0 and the bank term of -3 below.
    put("guests", {{"critic", {{"severity", 0.2}, {"review_weight", 0}}}});
    put("staff", {{"specialty_bonus", 0.1}});
    put("rating", {{"doneness_penalty", 0.4}});
    // The starting capital is left out on purpose: an economy dataset without that key gives 500,
    // while no economy dataset at all gives 0.
    put("economy", {{"daily_rent", 80.0},
                    {"tax_interval_days", 0},
                    {"terrace", {{"seats", 6}}},
                    {"wages", {{"cook", 100.0}}},
                    {"convenience", {{"cost_mult", 2.0}}}});
    // The inspection interval also sets the first inspection day, so 9 has to show up in both
    // fields.
    put("law", {{"overtime", {{"fine", 450.0}}},
                {"health", {{"incidents_to_fine", 5}}},
                {"inspection", {{"interval_days", 9}}}});
    put("hygiene", {{"cleanup_cost", 25.0}});
    put("reservations", {{"base", 6}, {"deposit", {{"amount", 7.5}}}});
    put("menu", {{"tagesgericht_demand_bonus", 0.2}});
    put("bank", {{"term_days", -3}, {"max_loan", 900.0}});
    put("drinks", {{"menu_attach_chance", 0.6}});
    put("coop", {{"cook_speed_bonus", 0.25}, {"waiter_seat_bonus", 3}});
    // The first entry becomes the starting season, so the order of this array matters.
    put("seasons", {{"seasons", Json::array({{{"id", "spring"}}, {{"id", "summer"}}})}});

    Bistro venue;
    EXPECT_EQ(venue.seats, 7);  // whole numbers truncate
    EXPECT_DOUBLE_EQ(venue.base_cook_time, 5.0);
    EXPECT_DOUBLE_EQ(venue.tip_max, 0.3);
    EXPECT_EQ(venue.service_turns, 3);
    EXPECT_DOUBLE_EQ(venue.critic_severity, 0.2);
    EXPECT_EQ(venue.critic_review_weight, 1);
    EXPECT_DOUBLE_EQ(venue.specialty_bonus, 0.1);
    EXPECT_DOUBLE_EQ(venue.doneness_penalty, 0.4);
    EXPECT_DOUBLE_EQ(venue.money, 500.0);  // economy present, capital key missing
    EXPECT_DOUBLE_EQ(venue.daily_rent, 80.0);
    EXPECT_EQ(venue.tax_interval_days, 1);
    EXPECT_EQ(venue.terrace_seats, 6);
    // The terrace object holds only its seats, so this chance keeps its default although its
    // parent object exists.
    EXPECT_DOUBLE_EQ(venue.seagull_chance, 0.06);
    EXPECT_DOUBLE_EQ(venue.cook_wage, 100.0);
    // Only the cook's wage was given. A partly filled nested object must not disturb its other
    // keys.
    EXPECT_DOUBLE_EQ(venue.waiter_wage, 70.0);
    EXPECT_DOUBLE_EQ(venue.conv_cost_mult, 2.0);
    EXPECT_DOUBLE_EQ(venue.ot_fine, 450.0);
    EXPECT_EQ(venue.hp_incidents_to_fine, 5);
    EXPECT_EQ(venue.insp_interval, 9);
    EXPECT_EQ(venue.next_inspection_day, 9);
    EXPECT_DOUBLE_EQ(venue.hyg_cleanup_cost, 25.0);
    EXPECT_EQ(venue.res_base, 6);
    EXPECT_DOUBLE_EQ(venue.res_deposit, 7.5);
    // The deposit object has an amount but no penalty, so the penalty stays at its default.
    EXPECT_DOUBLE_EQ(venue.deposit_booking_penalty, 0.25);
    EXPECT_DOUBLE_EQ(venue.tagesgericht_bonus, 0.2);
    EXPECT_EQ(venue.bank_term_days, 1);
    EXPECT_DOUBLE_EQ(venue.bank_max_loan, 900.0);
    EXPECT_DOUBLE_EQ(venue.drinks_attach_chance, 0.6);
    EXPECT_DOUBLE_EQ(venue.coop_cook_bonus, 0.25);
    EXPECT_EQ(venue.coop_waiter_seats, 3);
    EXPECT_EQ(venue.season_id, "spring");
    EXPECT_EQ(venue.seasons.size(), 2u);
}

// An array, a string and a number stand where objects are expected. Construction must neither
// throw nor read anything from them.
TEST_F(BistroConfig, DatasetsOfTheWrongTypeKeepTheDefaults) {
    put("economy", Json::array({1, 2}));
    put("bistro", "seats");
    put("law", 3);
    Bistro venue;
    // A malformed economy counts as absent, so the capital is 0 and not the 500 of an economy that
    // merely lacks the key.
    EXPECT_DOUBLE_EQ(venue.money, 0.0);
    EXPECT_EQ(venue.seats, 4);
    EXPECT_DOUBLE_EQ(venue.daily_rent, 60.0);
    EXPECT_EQ(venue.insp_interval, 6);
}

// The factor starts at 1.0 and gains the mean skill of the healthy cooks plus any bonuses; broken
// heat equipment lowers it, down to a floor. Each case changes one thing on a new venue, so a
// failing name points at one term.
TEST_F(BistroConfig, KitchenSpeedCountsOnlyHealthyCooksAndItsBonuses) {
    // The category decides whether a breakdown slows the kitchen: heat does, cold does not. The
    // penalty of 0.5 for each broken piece sits beside the equipment under its own key.
    put("equipment", {{"stove", {{"category", "heat"}}},
                      {"fridge", {{"category", "cold"}}},
                      {"_config", {{"breakdown_speed_penalty", 0.5}}}});
    struct Case {
        const char* name;
        std::function<void(Bistro&)> setup;
        double factor;
    };
    const Case cases[] = {
        {"no roster", [](Bistro&) {}, 1.0},
        {"a waiter only", [](Bistro& b) { b.set_staff(roster_of({employee("waiter", 0.9)})); },
         1.0},
        {"two rested cooks",
         [](Bistro& b) {
             // Skills are averaged, not added: (0.8 + 0.6) / 2 = 0.7, which gives 1.7. A second,
             // weaker cook can therefore lower the factor.
             b.set_staff(roster_of({employee("cook", 0.8), employee("cook", 0.6)}));
         },
         1.7},
        {"a sick cook does not count",
         [](Bistro& b) {
             // The sick cook leaves the average altogether. Counting the 0.2 would give a mean of
             // 0.5 and a factor of 1.5 instead of 1.8.
             b.set_staff(roster_of({employee("cook", 0.8), employee("cook", 0.2, 0.0, true)}));
         },
         1.8},
        {"a fully tired cook",
         [](Bistro& b) { b.set_staff(roster_of({employee("cook", 0.8, 1.0)})); }, 1.4},
        {"a co-op cook", [](Bistro& b) { b.set_coop({"cook"}); }, 1.4},
        {"convenience", [](Bistro& b) { b.use_convenience = true; }, 1.5},
        {"a background bonus", [](Bistro& b) { b.bg_cook_bonus = 0.2; }, 1.2},
        {"a broken stove", [](Bistro& b) { b.broken = {"stove"}; }, 0.5},
        {"a broken fridge slows nothing", [](Bistro& b) { b.broken = {"fridge"}; }, 1.0},
        {"never below 0.3",
         [](Bistro& b) {
             // The same piece may be listed several times, once for each broken placement. Three
             // penalties of 0.5 would take the factor below the floor, and cook time is divided by
             // this factor, so it must stay above zero.
             b.broken = {"stove", "stove", "stove"};
         },
         0.3},
    };
    for (const auto& c : cases) {
        Bistro venue;
        c.setup(venue);
        EXPECT_NEAR(venue.kitchen_speed_factor(), c.factor, 1e-9) << c.name;
    }

    // Shows the factor at work in a ticket: the base time of 6.0 divided by 1.7 is about 3.53.
    Bistro venue;
    venue.set_staff(roster_of({employee("cook", 0.8), employee("cook", 0.6)}));
    auto ticket = venue.add_guest(test::plain_guest());
    EXPECT_NEAR(ticket->cook_time, 6.0 / 1.7, 1e-9);
    venue.broken = {"stove"};  // a ticket keeps the cook time it was made with
    EXPECT_NEAR(ticket->cook_time, 6.0 / 1.7, 1e-9);
}

// The bonuses stack on the base seats: with the defaults a co-op waiter makes 4 + 2 = 6, and the
// terrace adds its own on top.
TEST_F(BistroConfig, CoopRolesAndTheTerraceAddExactlyTheirSeats) {
    Bistro venue;
    venue.set_coop({"waiter"});
    EXPECT_EQ(venue.effective_seats(), venue.seats + venue.coop_waiter_seats);
    venue.has_terrace = true;
    EXPECT_EQ(venue.effective_seats(), venue.seats + venue.coop_waiter_seats + venue.terrace_seats);
    // Switched off again so that the last seat check compares against the bare venue.
    venue.has_terrace = false;

    // Each call replaces the whole set of roles. The waiter set above must be gone, and the bar
    // role must not speed up the kitchen.
    venue.set_coop({"bar"});
    EXPECT_TRUE(venue.coop_bar);
    EXPECT_FALSE(venue.coop_cook);
    EXPECT_FALSE(venue.coop_waiter);
    EXPECT_DOUBLE_EQ(venue.kitchen_speed_factor(), 1.0);

    venue.set_coop({"cook", "waiter", "bar"});
    // An empty set clears all three roles, which also takes the waiter's extra seats away.
    venue.set_coop({});
    EXPECT_FALSE(venue.coop_cook || venue.coop_waiter || venue.coop_bar);
    EXPECT_EQ(venue.effective_seats(), venue.seats);
}

// Without anybody on the roster the wages fall back to the configured figure; with people on it
// they are the sum of the individual wages.
TEST_F(BistroConfig, WagesComeFromTheRosterOnceItHasSomebody) {
    Bistro venue;
    venue.set_staff(std::make_shared<Staff>());
    EXPECT_DOUBLE_EQ(venue.wages_total(), 160.0);  // an empty roster counts as none
    auto cook = employee("cook", 0.5);
    cook.wage = 95.0;
    // Sick staff are still paid, unlike in the kitchen speed, where a sick cook drops out.
    auto sick_waiter = employee("waiter", 0.5, 0.0, true);
    sick_waiter.wage = 65.0;
    venue.set_staff(roster_of({cook, sick_waiter}));
    // 95 + 65 equals the default of 160, so it is the raise below that tells the two sources
    // apart.
    EXPECT_DOUBLE_EQ(venue.wages_total(), 160.0);
    // The raise goes through the venue's own pointer and is picked up at the next query: 120 + 65
    // = 185. The total is worked out on demand, not stored.
    venue.staff->roster[0].wage = 120.0;  // shared, not copied
    EXPECT_DOUBLE_EQ(venue.wages_total(), 185.0);
}

// Pests count half against cleanliness: 0.8 - 0.4 / 2 = 0.6. The result stops at 0, as with 0.1 -
// 0.5.
TEST_F(BistroConfig, HygieneQualityAndEveryCleanUpCosts) {
    Bistro venue;
    venue.money = 100.0;
    venue.cleanliness = 0.8;
    venue.pests = 0.4;
    EXPECT_NEAR(venue.hygiene_quality(), 0.6, 1e-12);
    venue.cleanliness = 0.1;
    venue.pests = 1.0;
    EXPECT_DOUBLE_EQ(venue.hygiene_quality(), 0.0);

    venue.cleanliness = 0.8;
    venue.pests = 0.4;
    // The return value is the price paid. One cleaning restores cleanliness in full but takes only
    // 0.3 off the pests, so a bad infestation needs several.
    EXPECT_DOUBLE_EQ(venue.clean_up(), 20.0);
    EXPECT_DOUBLE_EQ(venue.cleanliness, 1.0);
    EXPECT_NEAR(venue.pests, 0.1, 1e-12);
    // Only 0.1 of pests is left and the reduction is 0.3, so this stops at 0. The full price is
    // charged even though the house was already clean.
    venue.clean_up();
    EXPECT_DOUBLE_EQ(venue.pests, 0.0);
    EXPECT_DOUBLE_EQ(venue.money, 60.0);
    // Both cleanings are booked in the ledger as well as taken from the money: 2 times 20.
    EXPECT_DOUBLE_EQ(venue.ledger.cost_of("cleaning"), 40.0);
}

// Popularity lies between 0 and 1, and a marketing boost of either sign may not push the effective
// value outside that range.
TEST_F(BistroConfig, PopularityQueriesAndTheWeekday) {
    Bistro venue;
    venue.popularity = 0.95;
    venue.marketing_boost = 0.5;
    EXPECT_DOUBLE_EQ(venue.effective_popularity(), 1.0);
    venue.popularity = 0.0;
    venue.marketing_boost = -0.2;
    EXPECT_DOUBLE_EQ(venue.effective_popularity(), 0.0);
    venue.popularity = 0.7;
    // Stars are the 0 to 1 value times five: 0.7 gives 3.5.
    EXPECT_DOUBLE_EQ(venue.popularity_stars(), 3.5);

    // A day without ratings must give 0 and not divide by zero. With ratings the mean is scaled to
    // stars: (0.6 + 1.0) / 2 = 0.8, hence 4.0.
    EXPECT_DOUBLE_EQ(venue.day_avg_stars(), 0.0);
    venue.day_ratings = {0.6, 1.0};
    EXPECT_DOUBLE_EQ(venue.day_avg_stars(), 4.0);

    // Days count from 1 and weekdays from 0, so the weekday is (day - 1) modulo 7: day 40 gives 39
    // modulo 7 = 4.
    for (auto [day, dow] : {std::pair{1, 0}, {7, 6}, {8, 0}, {40, 4}}) {
        venue.day_number = day;
        EXPECT_EQ(venue.day_of_week(), dow) << day;
    }
}

TEST_F(BistroConfig, SeasonsCycleInOrderAndWrap) {
    // Has to come before the venue is built, which takes its list of seasons at construction.
    put("seasons",
        {{"seasons", Json::array({{{"id", "off"}}, {{"id", "shoulder"}}, {{"id", "summer"}}})}});
    Bistro venue;
    venue.cycle_season();
    EXPECT_EQ(venue.season_id, "shoulder");
    venue.set_season("summer");
    venue.cycle_season();
    EXPECT_EQ(venue.season_id, "off");
    // An unknown id is treated as position 0, so the next step lands on the second season, not the
    // first.
    venue.set_season("monsoon");  // unknown: counts as the first
    venue.cycle_season();
    EXPECT_EQ(venue.season_id, "shoulder");

    // With no seasons listed there is nothing to step through, and the wrap-around must not divide
    // by a length of zero.
    put("seasons", Json::object());
    Bistro seasonless;
    seasonless.cycle_season();
    EXPECT_EQ(seasonless.season_id, "");
}

// Fixed costs are rent, wages and utilities, here 232. Ownership removes the rent part alone and
// leaves 172.
TEST_F(BistroConfig, OwningTheVenueSavesExactlyTheRent) {
    Bistro venue;
    venue.utilities_per_day = 12.0;
    double renting = venue.daily_fixed_costs();
    EXPECT_DOUBLE_EQ(renting, 60.0 + 160.0 + 12.0);
    venue.format_rent_mult = 1.5;
    EXPECT_DOUBLE_EQ(venue.effective_rent(), 90.0);
    // The multiplier goes back to 1.0 so that the difference to the first total is exactly the
    // plain rent of 60.
    venue.format_rent_mult = 1.0;
    venue.owns_venue = true;
    EXPECT_DOUBLE_EQ(venue.effective_rent(), 0.0);
    EXPECT_DOUBLE_EQ(venue.daily_fixed_costs(), renting - 60.0);
}

// A refused loan must leave the money untouched, and a granted one sets money, debt and daily
// payment together.
TEST_F(BistroConfig, ALoanIsGrantedOnceWithinTheBanksLimit) {
    Bistro venue;
    venue.money = 100.0;
    // NaN compares false with everything, so a check written only as "too small or too large"
    // would let it through. The limit itself is not among the refused amounts, only what exceeds
    // it.
    for (double refused : {0.0, -5.0, venue.bank_max_loan + 1.0, std::nan("")})
        EXPECT_FALSE(venue.take_loan(refused)) << refused;
    EXPECT_DOUBLE_EQ(venue.money, 100.0);

    EXPECT_TRUE(venue.take_loan(1000.0));
    EXPECT_DOUBLE_EQ(venue.money, 1100.0);
    EXPECT_DOUBLE_EQ(venue.loan_outstanding, 1000.0);
    // The payment spreads the principal over the default term of 30 days, about 33.33 a day,
    // without interest.
    EXPECT_NEAR(venue.loan_payment, 1000.0 / 30, 1e-12);
    // 500 alone would be within the limit; it is the running loan that blocks a second one.
    EXPECT_FALSE(venue.take_loan(500.0));
    EXPECT_DOUBLE_EQ(venue.loan_outstanding, 1000.0);
}

// Accepting moves the covers from offer to booked, starts the countdown and pays for the food at
// once.
TEST_F(BistroConfig, AcceptingABanquetBooksTheOfferAndPaysItsFoodUpFront) {
    Bistro venue;
    venue.money = 50.0;
    EXPECT_FALSE(venue.accept_catering());  // nothing on offer

    venue.catering_offer = 20;
    EXPECT_TRUE(venue.accept_catering());
    EXPECT_EQ(venue.catering_booked, 20);
    EXPECT_EQ(venue.catering_offer, 0);
    EXPECT_EQ(venue.catering_days_left, 2);
    // 20 covers at the default 4.0 each cost 80. The venue does not check whether it can afford
    // that.
    EXPECT_DOUBLE_EQ(venue.money, 50.0 - 80.0);  // may go negative
    EXPECT_TRUE(venue.ledger.cost().empty());    // not a booking of the day

    // The refused offer has to stay on the table, and the booked banquet keeps its 20 covers.
    venue.catering_offer = 15;
    EXPECT_FALSE(venue.accept_catering());  // one banquet at a time
    EXPECT_EQ(venue.catering_offer, 15);
    EXPECT_EQ(venue.catering_booked, 20);
}

// The bank and catering screens act on the game, the venue on itself: one set of terms.
TEST_F(BistroConfig, TheVenueAndTheBusinessScreensLendAndBookOnTheSameTerms) {
    // Figures other than the defaults show that both sides read the data: 800 over 20 days is 40 a
    // day, and 10 covers at 5.0 cost 50.
    put("bank", {{"term_days", 20}, {"max_loan", 900.0}});
    put("banquet", {{"lead_days", 3}, {"cost_per_cover", 5.0}});
    GameState game;
    game.money = 1000.0;
    game.catering_offer = 10;
    Bistro venue;
    venue.money = 1000.0;
    venue.catering_offer = 10;

    ASSERT_TRUE(Bank::take_offer(game, 800.0));
    ASSERT_TRUE(venue.take_loan(800.0));
    ASSERT_TRUE(Catering::accept(game));
    ASSERT_TRUE(venue.accept_catering());
    // Both sides run through the same checks. A braced list needs elements of one type, so the
    // venue's two counts are widened to int64_t to match the tuple built from the game.
    for (const auto& [money, outstanding, payment, booked, days_left] :
         {std::tuple{game.money, game.loan_outstanding, game.loan_payment, game.catering_booked,
                     game.catering_days_left},
          std::tuple{venue.money, venue.loan_outstanding, venue.loan_payment,
                     int64_t{venue.catering_booked}, int64_t{venue.catering_days_left}}}) {
        EXPECT_DOUBLE_EQ(money, 1000.0 + 800.0 - 50.0);
        EXPECT_DOUBLE_EQ(outstanding, 800.0);
        EXPECT_DOUBLE_EQ(payment, 40.0);
        EXPECT_EQ(booked, 10);
        EXPECT_EQ(days_left, 3);
    }

    // Where the callers differ: only the venue keeps to the largest loan, and only the screen
    // refuses a banquet it cannot pay for.
    GameState fresh_game;
    // Starts with no loan, so the refusal of 1500 comes from the limit of 900 and not from an
    // earlier debt.
    Bistro fresh_venue;
    EXPECT_TRUE(Bank::take_offer(fresh_game, 1500.0));
    EXPECT_FALSE(fresh_venue.take_loan(1500.0));
    // Overwrites the 1500 just lent to the game, so both sides hold 10 against a food cost of 50:
    // the screen refuses and the venue goes to -40.
    fresh_game.money = fresh_venue.money = 10.0;
    fresh_game.catering_offer = fresh_venue.catering_offer = 10;
    EXPECT_FALSE(Catering::accept(fresh_game));
    EXPECT_TRUE(fresh_venue.accept_catering());
    EXPECT_DOUBLE_EQ(fresh_venue.money, -40.0);
}

// Whatever the outcome, the pending order is cleared, so a failed delivery is neither retried nor
// charged. Money, stock and ledger change only on success.
TEST_F(BistroConfig, AnOrderIsDeliveredFailedOrSkippedAndNeverKept) {
    put("suppliers", {{"suppliers", Json::array({{{"id", "premium"},
                                                  {"price_per_unit", 2.5},
                                                  {"quality", 0.95},
                                                  {"reliability", 0.8}}})}});
    struct Case {
        const char* name;
        bool ferry;
        std::deque<double> draws;
        int units;
        const char* outcome;
        int draws_made;
    };
    // A delivery succeeds when the draw is below the reliability of 0.8, so 0.8 itself fails and
    // 0.79 succeeds. No draw is made when nothing was ordered or the ferry is stopped, which keeps
    // the random sequence unchanged.
    const Case cases[] = {
        {"nothing on order", true, {}, 0, "", 0},
        {"the storm stops the ferry", false, {}, 20, "failed_storm", 0},
        {"the supplier lets us down", true, {0.8}, 20, "failed_supplier", 1},
        {"delivered", true, {0.79}, 20, "delivered", 1},
    };
    for (const auto& c : cases) {
        Bistro venue;
        test::ScriptedRandom script(c.draws);
        // The venue is handed a pointer, and the test keeps the script. It must stay alive for as
        // long as the venue draws from it.
        venue.set_random_source(&script);
        venue.money = 100.0;
        venue.stock = 5;
        venue.stock_quality = 0.3;
        venue.ferry_running = c.ferry;
        venue.place_order("premium", c.units);
        venue._deliver_order();
        EXPECT_EQ(venue.last_delivery, c.outcome) << c.name;
        EXPECT_EQ(script.draws(), c.draws_made) << c.name;
        EXPECT_EQ(venue.pending_units, 0) << c.name;
        // The supplier is checked only for real orders; an order of zero units makes no promise
        // about it here.
        if (c.units > 0) {
            EXPECT_EQ(venue.pending_supplier, "") << c.name;
        }
        // Both sides are C strings, so one becomes a std::string to compare the text and not the
        // addresses.
        bool delivered = std::string(c.outcome) == "delivered";
        EXPECT_EQ(venue.stock, delivered ? 25 : 5) << c.name;
        // The new quality replaces the old one for the whole stock. A weighted mix of 5 units at
        // 0.3 and 20 at 0.95 would give 0.82.
        EXPECT_DOUBLE_EQ(venue.stock_quality, delivered ? 0.95 : 0.3) << c.name;
        // Payment is due on arrival: 20 units at 2.5 make 50.
        EXPECT_DOUBLE_EQ(venue.money, delivered ? 50.0 : 100.0) << c.name;
        EXPECT_DOUBLE_EQ(venue.ledger.cost_of("supplies"), delivered ? 50.0 : 0.0) << c.name;
    }

    Bistro venue;
    // A negative amount becomes 0, so an order can never turn into a credit.
    venue.place_order("standard", -40);
    EXPECT_EQ(venue.pending_units, 0);
    venue.place_order("standard", 500);  // the venue does not clamp: its callers do
    EXPECT_EQ(venue.pending_units, 500);
}

// One draw for each placement, whatever its kind, ties each draw to a position in the list.
TEST_F(BistroConfig, EveryPlacementRollsOnceForABreakdown) {
    put("equipment", {{"stove", {{"category", "heat"}, {"reliability", 0.7}}},
                      {"table", {{"category", "surface"}}},
                      {"_config", {{"repair_cost", 40.0}}}});
    Bistro venue;
    venue.set_placements(Json::array({{{"equipment_id", "stove"}, {"x", 0}, {"y", 0}},
                                      {{"equipment_id", "table"}, {"x", 2}, {"y", 0}},
                                      {{"equipment_id", "stove"}, {"x", 0}, {"y", 1}}}));
    // Leftovers from an earlier roll: both the list and the repair bill must be replaced, not
    // added to.
    venue.broken = {"old"};
    venue.repair_due = 99.0;
    // A stove of reliability 0.7 breaks when the draw is below 0.3, so 0.1 and 0.29 both break
    // one. The table gets the lowest draw, 0.0, and still holds.
    test::ScriptedRandom script({0.1, 0.0, 0.29});
    venue.set_random_source(&script);
    venue.roll_breakdowns();
    EXPECT_EQ(script.draws(), 3);  // the table cannot break and still draws
    EXPECT_EQ(venue.broken, (std::vector<std::string>{"stove", "stove"}));
    // Two broken stoves at 40 each; the old 99 is gone.
    EXPECT_DOUBLE_EQ(venue.repair_due, 80.0);
    EXPECT_EQ(venue.broken_heat_count(), 2);
}

class BistroShippedConfig : public test::ShippedDataTest {};

// Expected values are taken from the format and background tables or from an untouched venue, so
// new figures in the data do not break the test.
TEST_F(BistroShippedConfig, FormatsAndBackgroundsComeFromTheirData) {
    Bistro bare;
    EXPECT_DOUBLE_EQ(bare.effective_rent(), bare.daily_rent);

    Bistro restaurant;
    restaurant.set_format("restaurant");
    EXPECT_EQ(restaurant.seats, Formats::seats("restaurant"));
    EXPECT_DOUBLE_EQ(restaurant.effective_rent(),
                     bare.daily_rent * Formats::rent_mult("restaurant"));
    EXPECT_DOUBLE_EQ(restaurant.format_demand_mult, Formats::demand_mult("restaurant"));

    Bistro chef;
    chef.set_background("chef");
    // Only the direction is checked: the background must make the kitchen faster than a bare one.
    EXPECT_GT(chef.kitchen_speed_factor(), bare.kitchen_speed_factor());

    Bistro economist;
    economist.set_background("economist");
    EXPECT_LT(economist.bank_daily_interest, bare.bank_daily_interest);
    EXPECT_DOUBLE_EQ(economist.bank_daily_interest,
                     bare.bank_daily_interest * Backgrounds::loan_interest_mult("economist"));

    // Equal loans closed on the same day differ only in interest, so the lower rate must leave the
    // smaller debt.
    ASSERT_TRUE(economist.take_loan(1000.0));
    Bistro plain_borrower;
    ASSERT_TRUE(plain_borrower.take_loan(1000.0));
    economist.close_day();
    plain_borrower.close_day();
    EXPECT_LT(economist.loan_outstanding, plain_borrower.loan_outstanding);

    Bistro nobody;
    nobody.set_background("");
    // An unknown format must leave seats and rent multiplier at their neutral values.
    nobody.set_format("no_such_format");
    EXPECT_DOUBLE_EQ(nobody.bank_daily_interest, bare.bank_daily_interest);
    EXPECT_EQ(nobody.seats, 4);
    EXPECT_DOUBLE_EQ(nobody.format_rent_mult, 1.0);
}

TEST_F(BistroShippedConfig, AnOldStoveBreaksSomeDaysAndANewOneLessOften) {
    // Counts the days with a breakdown. The list of broken pieces is rebuilt by each roll, so it
    // being non-empty means a breakdown that day.
    auto breakdown_days = [](const char* stove) {
        Bistro venue;
        // Both stoves get the same seed and thus the same draws, which leaves reliability as the
        // only difference between the two counts.
        venue.rng.reseed(17);
        venue.set_placements(Json::array({{{"equipment_id", stove}, {"x", 0}, {"y", 0}}}));
        int days = 0;
        for (int i = 0; i < 200; ++i) {
            venue.roll_breakdowns();
            days += venue.broken.empty() ? 0 : 1;
        }
        return days;
    };
    int old_stove = breakdown_days("stove_old");
    // Neither never nor daily: an old stove should be a nuisance but remain usable.
    EXPECT_GT(old_stove, 0);
    EXPECT_LT(old_stove, 200);
    EXPECT_LT(breakdown_days("stove_new"), old_stove);
}

}  // namespace
}  // namespace isle
