// The shipped venue's balance: capital, fixed costs, a full restaurant, hygiene and 40 days of
// a well-run summer venue.

#include <gtest/gtest.h>

#include "menu/dish_data.h"
#include "service/bistro.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "world/offline_sim.h"

namespace isle {
namespace {

class ShippedVenue : public test::ShippedDataTest {};

// What a day earns when every seat is taken at every turn, at the menu's mean margin.
double full_day_headroom(const Bistro& venue) {
    // The menu must not be empty. With no dishes the mean would be 0 divided by 0, which is not a
    // number, and the comparisons in the tests would fail.
    auto menu = venue.available_menu();
    double margin = 0.0;
    for (const auto& id : menu) margin += DishData::margin(id);
    margin /= static_cast<double>(menu.size());
    // With 20 seats, 2 turns, a mean margin of 8 and fixed costs of 100 this gives 20 * 2 * 8 -
    // 100 = 220.
    return venue.effective_seats() * venue.service_turns * margin - venue.daily_fixed_costs();
}

// Builds an employee with set skill and five years of experience instead of a random applicant, so
// the long run depends less on luck.
Applicant hired(const char* role, double skill) {
    Applicant a;
    a.person_name = role;
    a.role_id = role;
    a.skill = skill;
    const Json& wage = object_of(Applicant::config(), "wage");
    a.experience = 5;
    // Follows the shipped wage settings. With the fallbacks, a cook of skill 0.7 costs 40 + 42 +
    // 10 = 92 and a waiter of skill 0.6 costs 86.
    a.wage =
        round_half_away(real_of(wage, "base", 40.0) + skill * real_of(wage, "per_skill", 60.0) +
                        a.experience * real_of(wage, "per_year", 2.0));
    return a;
}

TEST_F(ShippedVenue, TheCapitalAndTheOverdraftCarryABareVenueThroughIdleDays) {
    Bistro bare;
    EXPECT_GT(bare.overdraft_limit, 0.0);
    EXPECT_GE(bare.money, 2.0 * bare.daily_fixed_costs());

    double start = bare.money;
    // Nobody was served, so closing the day must show a loss. Capital and overdraft together have
    // to exceed it.
    double net = bare.close_day().net;
    EXPECT_LT(net, 0.0);
    EXPECT_LT(-net, start + bare.overdraft_limit);
}

TEST_F(ShippedVenue, AFullRestaurantWithCoopHelpEarnsMoreThanItsCostsAndTheBareVenue) {
    Bistro bare;
    Bistro restaurant;
    restaurant.set_format("restaurant");
    restaurant.set_coop({"cook", "waiter"});
    EXPECT_GT(full_day_headroom(restaurant), 0.0);
    EXPECT_GT(full_day_headroom(restaurant), full_day_headroom(bare));
}

TEST_F(ShippedVenue, ASpotlessVenueRarelyPoisonsAnybody) {
    Bistro venue;
    venue.set_staff(std::make_shared<Staff>());
    EXPECT_LE(venue._poison_chance(), 0.05);
}

TEST_F(ShippedVenue, ABusyRestaurantWithCoopHelpNetsAtLeastTheBareVenue) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        // Gives both venues the same seed, season, popularity and day, so that they differ only in
        // format and co-op help.
        auto summer = [&](Bistro& venue) {
            venue.rng.reseed(seed);
            venue.set_season("summer");
            venue.popularity = 1.0;
            venue.day_number = 6;
        };
        Bistro bare;
        summer(bare);
        Bistro restaurant;
        summer(restaurant);
        restaurant.set_format("restaurant");
        restaurant.set_coop({"cook", "waiter"});
        double bare_net = OfflineSim::run_day(bare, bare.rng).net;
        double restaurant_net = OfflineSim::run_day(restaurant, restaurant.rng).net;
        EXPECT_GE(restaurant_net, bare_net) << seed;
    }
}

TEST_F(ShippedVenue, AWellRunSummerVenueProspersOverFortyDays) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        Bistro venue;
        venue.rng.reseed(seed);
        venue.seats = 10;
        venue.set_season("summer");
        venue.popularity = 0.7;
        venue.set_staff(std::make_shared<Staff>());
        venue.staff->hire(hired("cook", 0.7));
        venue.staff->hire(hired("waiter", 0.6));

        double start = venue.money;
        int profitable = 0;
        for (int day = 0; day < 40; ++day) {
            // Stock, quality and fatigue are put back each morning. Shortages and tiredness
            // therefore cannot build up, and the forty days test the balance of income and costs.
            venue.stock = 80;
            venue.stock_quality = 0.85;
            for (auto& e : venue.staff->roster) e.fatigue = 0.0;
            Json s = OfflineSim::run_day(venue, venue.rng).to_json();
            if (s["net"].get<double>() > 0.0) ++profitable;
            EXPECT_NE(s["status"], "bankrupt") << seed << " day " << day + 1;
        }
        EXPECT_GT(venue.money, start) << seed;
        // Half of the days may lose money, as long as the venue ends richer than it began and
        // never goes bankrupt.
        EXPECT_GE(profitable, 20) << seed;
    }
}

}  // namespace
}  // namespace isle
