/*
 * Checks the shipped world data: seasons, weather, calendar events, island population, rivals and
 * suppliers. Orderings and limits matter more here than exact numbers, so the data can be tuned as
 * long as summer stays busier than the off season and storms stay worst for demand. Random parts
 * run from fixed seeds over many draws, and each test makes its own generator where it needs one.
 * Rivals are the only part whose state is carried from day to day.
 */
#include <gtest/gtest.h>

#include <set>

#include "save/game_state.h"
#include "support/game_fixture.h"
#include "world/competitors.h"
#include "world/events.h"
#include "world/island_market.h"
#include "world/population.h"
#include "world/season.h"
#include "world/suppliers.h"
#include "world/weather.h"

namespace isle {

class ShippedWorldTest : public test::ShippedDataTest {};

TEST_F(ShippedWorldTest, SeasonsCycleFromOffThroughShoulderToSummer) {
    std::vector<std::string> ids;
    for (const Json& season : Season::all()) ids.push_back(str_of(season, "id", ""));
    // The order is part of the check, so swapping two seasons in the data fails even when their
    // contents stay the same.
    EXPECT_EQ(ids, (std::vector<std::string>{"off", "shoulder", "summer"}));
    EXPECT_EQ(GameState::global().season_id, "off");
    EXPECT_LT(Season::demand("off"), Season::demand("summer"));
    EXPECT_EQ(Season::name_key("summer"), "season.summer");

    EXPECT_GT(Season::expected_guests("summer", 0.5), Season::expected_guests("off", 0.5));
    EXPECT_GT(Season::expected_guests("summer", 1.0), Season::expected_guests("summer", 0.0));
    // Popularity is held between 0 and 1: 1.5 must count as 1.0, and -0.5 as 0.
    EXPECT_EQ(Season::expected_guests("summer", 1.5), Season::expected_guests("summer", 1.0));
    EXPECT_EQ(Season::expected_guests("summer", -0.5), Season::expected_guests("summer", 0.0));
}

TEST_F(ShippedWorldTest, WeatherDemandFallsFromSunToStormAndOnlyStormsStopTheFerry) {
    std::vector<double> demand;
    std::set<std::string> tags;
    for (const char* id : {"sunny", "cloudy", "rainy", "storm"}) {
        // Stays null when the condition is missing. The assertion after the search must stop the
        // test then, because the demand is read through this pointer.
        const Json* found = nullptr;
        for (const Json& c : list_of(Weather::config(), "conditions")) {
            if (str_of(c, "id", "") == id) found = &c;
        }
        ASSERT_NE(found, nullptr) << id;
        demand.push_back(real_of(*found, "demand_mult", 1.0));
    }
    // Each condition must draw strictly less demand than the one before it, in the order of the
    // list above; equal values fail.
    for (size_t i = 1; i < demand.size(); ++i) EXPECT_LT(demand[i], demand[i - 1]) << i;

    RandomSource rng(2024);
    std::set<std::string> ids;
    for (int day = 0; day < 400; ++day) {
        Json w = Weather::roll(rng);
        ids.insert(w["id"].get<std::string>());
        // Only the first 80 days fill this set, so both tags must appear early, while the four
        // conditions have all 400 days to show up.
        if (day < 80) tags.insert(w["favor_tag"].get<std::string>());
        // Storms must stop the ferry and sunny days must let it run. Cloudy and rainy days are
        // left open here.
        if (w["id"] == "storm") {
            EXPECT_FALSE(w["ferry_ok"].get<bool>());
        } else if (w["id"] == "sunny") {
            EXPECT_TRUE(w["ferry_ok"].get<bool>());
        }
        EXPECT_NE(w["key"], "");
    }
    EXPECT_GE(ids.size(), 4u);
    EXPECT_TRUE(tags.count("light") && tags.count("hearty"));
    EXPECT_NE(Weather::roll_tide(rng)["key"], "");
}

TEST_F(ShippedWorldTest, CalendarEventsOfDays40And30And14) {
    EXPECT_GE(Events::all().size(), 2u);
    // the fixed events win whatever the chance events draw
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource rng(seed);
        // The three rolls share one generator, so the later ones start from whatever state the
        // earlier ones left. The fixed events must come out the same all the same.
        Json new_year = Events::roll(rng, 40);
        EXPECT_EQ(new_year["key"], "event.new_year");
        EXPECT_DOUBLE_EQ(new_year["mult"].get<double>(), 2.0);
        Json festival = Events::roll(rng, 30);
        EXPECT_EQ(festival["key"], "event.festival");
        EXPECT_DOUBLE_EQ(festival["mult"].get<double>(), 1.5);
        EXPECT_EQ(Events::roll(rng, 14)["favor_tag"], "light");
    }
    for (const Json& event : Events::all()) EXPECT_NE(str_of(event, "name_key", ""), "");
}

TEST_F(ShippedWorldTest, IslandIsBusierInSummerAndAtTheWeekend) {
    for (int dow = 0; dow < 7; ++dow) {
        EXPECT_GT(Population::island_population("summer", dow),
                  Population::island_population("off", dow))
            << dow;
        // Ties the two figures together: diners are the island's population times the eating-out
        // rate, so 1000 people at a rate of 0.3 would give 300.
        EXPECT_DOUBLE_EQ(Population::diners("summer", dow),
                         Population::island_population("summer", dow) * Population::eat_out_rate());
    }
    // Day 5 stands for the weekend and day 1 for an ordinary weekday.
    EXPECT_GT(Population::island_population("summer", 5),
              Population::island_population("summer", 1));
    EXPECT_GT(Population::your_walkins("summer", 5, 1.0),
              Population::your_walkins("summer", 5, 0.0));
}

TEST_F(ShippedWorldTest, RivalsLeaveANewVenueASmallButRealShare) {
    EXPECT_GE(Competitors::all().size(), 2u);
    // Even with a popularity of 0 a venue gets some guests, but at most a fifth, and with full
    // popularity the rivals still keep a part.
    EXPECT_GT(Competitors::your_share(0.0), 0.0);
    EXPECT_LE(Competitors::your_share(0.0), 0.2);
    EXPECT_LT(Competitors::your_share(1.0), 1.0);
    // One venue more than the rivals, for the player's own.
    EXPECT_EQ(IslandMarket::standard_venues(0.3).size(), Competitors::all().size() + 1);

    const Json& drift = object_of(Competitors::config(), "drift");
    double lo = real_of(drift, "min", 0.15), hi = real_of(drift, "max", 0.85);
    // Holds the drifted popularities. The same object must go through all the days, since
    // current_pop reads the result from it.
    Json state = Json::object();
    RandomSource rng(77);
    for (int day = 1; day <= 500; ++day) {
        Competitors::drift(state, rng);
        // After 20 days at least one rival must have left its starting popularity; otherwise a
        // drift that did nothing would pass the range check below.
        if (day == 20) {
            bool moved = false;
            for (const Json& rival : Competitors::all()) {
                std::string id = str_of(rival, "id", "");
                moved |= Competitors::current_pop(id, state) != real_of(rival, "popularity", 0.0);
            }
            EXPECT_TRUE(moved);
        }
    }
    // Looks at the range after 500 days, long enough for a drift without limits to wander out of
    // it.
    for (const Json& rival : Competitors::all()) {
        double pop = Competitors::current_pop(str_of(rival, "id", ""), state);
        EXPECT_GE(pop, lo);
        EXPECT_LE(pop, hi);
    }
}

TEST_F(ShippedWorldTest, SuppliersRangeFromUnreliableBudgetToPremium) {
    EXPECT_GE(Suppliers::all().size(), 2u);
    for (const Json& supplier : Suppliers::all()) {
        std::string id = str_of(supplier, "id", "");
        EXPECT_GE(Suppliers::reliability(id), 0.0) << id;
        EXPECT_LE(Suppliers::reliability(id), 1.0) << id;
        EXPECT_GE(Suppliers::quality(id), 0.0) << id;
        EXPECT_LE(Suppliers::quality(id), 1.0) << id;
        EXPECT_GT(Suppliers::price(id), 0.0) << id;
        EXPECT_NE(Suppliers::name_key(id), id) << id;  // a real name key
    }
    std::set<std::string> ids;
    for (const Json& supplier : Suppliers::all()) ids.insert(str_of(supplier, "id", ""));
    for (const char* id : {"budget", "standard", "premium"}) EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_GT(Suppliers::price("premium"), Suppliers::price("budget"));
    EXPECT_GT(Suppliers::reliability("premium"), Suppliers::reliability("budget"));

    // the delivery step's one reliability draw per order
    RandomSource rng(5);
    int delivered = 0;
    // Counts the orders that arrive, one draw each. Neither 0 nor 60 is accepted, so the budget
    // supplier must sometimes fail and sometimes deliver.
    for (int order = 0; order < 60; ++order)
        delivered += rng.uniform() < Suppliers::reliability("budget");
    EXPECT_GT(delivered, 0);
    EXPECT_LT(delivered, 60);

    EXPECT_GT(Suppliers::order_min(), 0);
    EXPECT_LT(Suppliers::order_min(), Suppliers::order_max());
    // The default must already be a valid order, so clamping leaves it unchanged.
    EXPECT_EQ(Suppliers::clamp_order(Suppliers::default_order()), Suppliers::default_order());
    EXPECT_EQ(Suppliers::clamp_order(Suppliers::order_min() - 100), Suppliers::order_min());
    EXPECT_EQ(Suppliers::clamp_order(Suppliers::order_max() + 100), Suppliers::order_max());
    // Tries an amount between two steps. With a minimum of 10 and a step of 5 it asks for 14, and
    // the result must be a multiple of 5 such as 10 or 15.
    EXPECT_EQ(Suppliers::clamp_order(Suppliers::order_min() + Suppliers::order_step() - 1) %
                  Suppliers::order_step(),
              0);
}

}  // namespace isle
