// Opening a day: the order of its steps and draws, bookings, deposits, walk-ins and offers.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "service/bistro.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "venue_support.h"
#include "world/events.h"
#include "world/population.h"

namespace isle {
namespace {

using test::DrawLog;
using test::employee;
using test::roster_of;
using test::ScriptedRandom;

// A small island with one of everything that draws, and guests on their defaults (each guest
// draws its name, patience, doneness and critic roll: "iriu").
class BistroOpen : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // Two weathers and two tides, so a low draw such as 0.1 lands on the first entry of each
        // list. Only the sunny entry sets demand_mult and favor_tag, which the opening test later
        // reads back from the venue.
        put("weather",
            {{"conditions",
              Json::array({{{"id", "sunny"},
                            {"key", "weather.sunny"},
                            {"demand_mult", 1.2},
                            {"ferry_ok", true},
                            {"favor_tag", "light"}},
                           {{"id", "storm"}, {"key", "weather.storm"}, {"ferry_ok", false}}})},
             {"tides", Json::array({{{"id", "low"}, {"key", "tide.low"}}, {{"id", "high"}}})}});
        // A draw below 0.5 starts the fair, so a scripted 0.0 turns it on. The second event has
        // period 0, and the expected draw log has just one "u" for the two events together.
        put("events", {{"events", Json::array({{{"name_key", "event.fair"},
                                                {"chance", 0.5},
                                                {"demand_mult", 1.5},
                                                {"favor_tag", "hearty"}},
                                               {{"name_key", "event.never"}, {"period", 0}}})}});
        // With the smallest share at 1.0 a venue of popularity 0 still gets the full base of 2
        // bookings; otherwise the tests here would have to set a popularity to see both.
        put("reservations", {{"base", 2}, {"min_popularity_share", 1.0}});
        put("population", {{"base_population", 20}, {"eat_out_rate", 0.5}});
        put("competitors",
            {{"competitors", Json::array({{{"id", "rival"}, {"popularity", 0.3}}})}});
    }
};

constexpr const char* GUEST = "iriu";

std::string guests(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += GUEST;
    return s;
}

// The log holds one letter per draw, so a step that moves, or draws once more or less, changes the
// string. The order matters because the steps share one source: an extra draw early on would
// change what the later steps get.
TEST_F(BistroOpen, TheStepsOfAnOpeningDrawInTheirOrder) {
    // An offer costs two draws, the chance ("u") and the size ("i"). With a banquet already booked
    // neither is made, so banquet_draws is empty and the rival's draws follow the bookings
    // directly.
    struct Case {
        const char* name;
        int booked_banquet;
        std::string banquet_draws;
    };
    for (const auto& c :
         {Case{"an offer may come", 0, "ui"}, Case{"a banquet is booked", 12, ""}}) {
        Bistro venue;
        venue.set_staff(roster_of({employee("cook", 0.6, 0.8), employee("waiter", 0.5)}));
        venue.set_placements(Json::array({{{"equipment_id", "a"}}, {{"equipment_id", "b"}}}));
        venue.place_order("anyone", 10);
        venue.catering_booked = c.booked_banquet;

        // The letters "r" and "u" both take from this queue, in order; the integers have their
        // own. The first booking therefore uses 0.9 for coming, 0.5 for its guest's patience and
        // 0.9 for the critic roll.
        std::deque<double> uniforms = {
            0.9, 0.9, 0.9,  // the cook's illness and notice, the waiter's
            0.9, 0.9,       // two breakdown rolls
            0.1, 0.1,       // weather and tide: the first entries
            0.1,            // the supplier keeps his word
            0.9, 0.5, 0.9,  // the first booking comes, and its guest
            0.0};           // the second does not
        // The offer is drawn after the bookings and before the rival, so its value goes in here;
        // kept for the booked banquet, it would shift the values of the later steps.
        if (c.booked_banquet == 0) uniforms.push_back(0.0);      // an offer comes
        for (double u : {0.5, 0.9, 0.0}) uniforms.push_back(u);  // the rival drifts, the fair is on
        // The guests draw on the midpoint.
        DrawLog log(uniforms, {0, 0, 17}, 0.5);
        venue.set_random_source(&log);

        int queued = venue.open_day();

        int walkins = venue.walkins_today;
        // The number of walk-ins is read from the venue, since it depends on the weather and event
        // drawn on the way. The first booking adds "u" and a guest; the second, a no-show, adds
        // only its "u".
        std::string expected =
            "uuu"
            "uu"
            "u"
            "u"
            "u"
            "u" +
            guests(1) + "u" + c.banquet_draws + "ru" + "u" + guests(walkins);
        EXPECT_EQ(log.log(), expected) << c.name;
        EXPECT_EQ(queued, 1 + walkins) << c.name;
        EXPECT_EQ(venue.queued_count(), queued) << c.name;
        EXPECT_EQ(venue.reservations_today, 2) << c.name;
        EXPECT_EQ(venue.no_shows_today, 1) << c.name;
        EXPECT_EQ(venue.catering_offer, c.booked_banquet == 0 ? 17 : 0) << c.name;
        EXPECT_EQ(venue.weather_key, "weather.sunny");
        EXPECT_DOUBLE_EQ(venue.weather_demand_mult, 1.2);
        EXPECT_EQ(venue.weather_favor_tag, "light");
        EXPECT_TRUE(venue.ferry_running);
        EXPECT_EQ(venue.tide_key, "tide.low");
        EXPECT_EQ(venue.last_delivery, "delivered");
        EXPECT_EQ(venue.stock, 10);
        EXPECT_EQ(venue.event_key, "event.fair");
        EXPECT_EQ(venue.event_favor_tag, "hearty");
        EXPECT_EQ(venue.island_population_today, 20);
        EXPECT_TRUE(venue.competitor_pop.contains("rival"));
        // The weather's 1.2 and the fair's 1.5 multiply to 1.8 before the one rounding: 5 expected
        // guests would become 9 walk-ins.
        EXPECT_EQ(walkins,
                  static_cast<int>(std::lround(venue.expected_guests_today() * 1.2 * 1.5)));
    }
}

// A closed day ends before the first step, so nothing is drawn and the values left from the day
// before stay. The flag works for one day: this opening moves it from closed_next_day to
// closed_today, and the next one opens as usual.
TEST_F(BistroOpen, ADayTheInspectorClosedOpensNothingAndDrawsNothing) {
    Bistro venue;
    venue.closed_next_day = true;
    venue.weather_key = "weather.rainy";
    venue.walkins_today = 9;
    venue.place_order("anyone", 10);
    DrawLog log({}, {}, 0.5);  // the second, real opening draws on the midpoint
    venue.set_random_source(&log);

    EXPECT_EQ(venue.open_day(), 0);
    EXPECT_EQ(log.draws(), 0);
    EXPECT_TRUE(venue.closed_today);
    EXPECT_FALSE(venue.closed_next_day);
    EXPECT_TRUE(venue.tickets.empty());
    EXPECT_EQ(venue.weather_key, "weather.rainy");
    EXPECT_EQ(venue.walkins_today, 9);
    EXPECT_EQ(venue.pending_units, 10);  // the order waits for the next real opening

    venue.open_day();
    EXPECT_FALSE(venue.closed_today);
    EXPECT_EQ(venue.pending_units, 0);
}

TEST_F(BistroOpen, BookingsFollowPopularityDepositAndOverbooking) {
    put("reservations", Json::object());  // the defaults: 4 at full share
    struct Case {
        double popularity;
        bool deposit;
        bool overbook;
        int bookings;
    };
    // Overbooking alone raises the 4 bookings to 6, a deposit alone lowers them to 3, and both
    // together give 4 again. Popularity 0 still brings 1 booking, and 0.5 brings 3.
    const Case cases[] = {{1.0, false, false, 4}, {1.0, true, false, 3},  {1.0, false, true, 6},
                          {1.0, true, true, 4},   {0.0, false, false, 1}, {0.5, false, false, 3}};
    for (const auto& c : cases) {
        Bistro venue;
        venue.popularity = c.popularity;
        venue.require_deposit = c.deposit;
        venue.overbook = c.overbook;
        EXPECT_EQ(venue.expected_reservations(), c.bookings)
            << c.popularity << " " << c.deposit << " " << c.overbook;
    }
    Bistro boosted;
    boosted.marketing_boost = 1.0;  // demand sees the boost, the record does not
    EXPECT_EQ(boosted.expected_reservations(), 4);
    EXPECT_DOUBLE_EQ(boosted.popularity, 0.0);
}

TEST_F(BistroOpen, ADepositIsKeptFromANoShowOnlyWhenRequired) {
    struct Case {
        bool deposit;
        double draw;
        int no_shows;
        double income;
    };
    // 0.05 is below both no-show chances (0.2, and 0.08 with a deposit); 0.1 only below 0.2.
    const Case cases[] = {{true, 0.05, 1, 5.0}, {true, 0.1, 0, 0.0}, {false, 0.1, 1, 0.0}};
    for (const auto& c : cases) {
        // A penalty of 0 keeps the one booking in place when a deposit is required, so the third
        // draw belongs to it in all three cases.
        put("reservations",
            {{"base", 1}, {"min_popularity_share", 1.0}, {"deposit", {{"booking_penalty", 0.0}}}});
        Bistro venue;
        venue.require_deposit = c.deposit;
        venue.money = 10.0;
        // Weather, tide and the booking, then every draw on the midpoint.
        ScriptedRandom script({0.9, 0.9, c.draw}, {}, 0.5);
        venue.set_random_source(&script);
        venue.open_day();
        EXPECT_EQ(venue.no_shows_today, c.no_shows) << c.deposit << c.draw;
        EXPECT_DOUBLE_EQ(venue.ledger.income_of("deposit"), c.income) << c.deposit << c.draw;
        EXPECT_EQ(venue.day_deposits, c.income > 0 ? 1 : 0);
        EXPECT_NEAR(venue.money - 10.0, venue.ledger.net(), 1e-12);
    }
}

TEST_F(BistroOpen, ADishOfTheDayDrawsMoreWalkIns) {
    put("population", {{"base_population", 200}, {"eat_out_rate", 0.5}});
    // Builds a new venue from the same seed on every call, so weather and event, drawn before the
    // walk-ins, come out alike and the dish of the day is the one difference.
    auto walkins = [](const std::string& dish_of_day) {
        Bistro venue;
        venue.rng.reseed(11);
        venue.dish_of_day = dish_of_day;
        venue.open_day();
        return venue.walkins_today;
    };
    int plain = walkins("");
    int special = walkins("salad");
    EXPECT_GT(special, plain);
    EXPECT_NEAR(special, plain * 1.15, 1.0);
    EXPECT_EQ(walkins(""), plain);
}

TEST_F(BistroOpen, TheOpeningsReturnIsEveryGuestItQueued) {
    put("reservations", {{"base", 6}, {"min_popularity_share", 1.0}, {"no_show_chance", 0.5}});
    for (uint64_t seed = 0; seed < 10; ++seed) {
        Bistro venue;
        venue.rng.reseed(seed);
        int queued = venue.open_day();
        EXPECT_EQ(queued, venue.queued_count());
        // With 6 bookings, 2 no-shows and 9 walk-ins the opening must queue and return 13.
        EXPECT_EQ(queued, venue.walkins_today + venue.reservations_today - venue.no_shows_today);
    }
}

class BistroOpenShipped : public test::ShippedDataTest {};

TEST_F(BistroOpenShipped, SummerBooksMoreAndFameTeachesRecipes) {
    Bistro off;
    off.set_season("off");
    off.popularity = 0.6;
    Bistro summer;
    summer.set_season("summer");
    summer.popularity = 0.6;
    EXPECT_GT(summer.expected_reservations(), off.expected_reservations());
    Bistro unknown;
    unknown.set_season("summer");
    EXPECT_GT(summer.expected_reservations(), unknown.expected_reservations());

    summer.open_day();
    auto menu = summer.available_menu();
    EXPECT_NE(std::find(menu.begin(), menu.end(), "fischsuppe"), menu.end());
    EXPECT_EQ(std::find(menu.begin(), menu.end(), "lasagne"), menu.end());
}

TEST_F(BistroOpenShipped, WalkInsFollowTheMarketAndTheDaysMultipliers) {
    Bistro venue;
    venue.set_season("summer");
    venue.day_number = 6;
    venue.popularity = 0.2;
    int base = venue.expected_guests_today();
    // The venue's days count from 1 and the population's from 0, so day 6 is passed as 5.
    EXPECT_EQ(base, Population::your_walkins("summer", 5, 0.2));
    venue.marketing_boost = 0.3;
    EXPECT_GT(venue.expected_guests_today(), base);
    venue.popularity = 1.0;
    venue.marketing_boost = 0.0;
    EXPECT_GT(venue.expected_guests_today(), base);

    Bistro new_year;
    new_year.set_season("summer");
    new_year.popularity = 1.0;
    new_year.day_number = 40;
    new_year.set_format("restaurant");
    new_year.rng.reseed(3);
    new_year.open_day();
    EXPECT_DOUBLE_EQ(new_year.event_mult, 2.0);
    EXPECT_EQ(new_year.event_key, "event.new_year");
    // Taken after open_day, which sets the weather and event multipliers; format_demand_mult comes
    // from the restaurant format. The product is rounded once, at the end.
    double expected = new_year.expected_guests_today() * new_year.weather_demand_mult *
                      new_year.format_demand_mult * new_year.event_mult;
    EXPECT_EQ(new_year.walkins_today, static_cast<int>(std::lround(expected)));
}

TEST_F(BistroOpenShipped, OverSeveralDaysBookingsFailDepositsPayAndOffersCome) {
    int no_shows = 0;
    Bistro summer;
    summer.set_season("summer");
    summer.popularity = 1.0;
    summer.rng.reseed(5);
    for (int day = 0; day < 15; ++day) {
        summer.open_day();
        no_shows += summer.no_shows_today;
        // Nobody is served in this loop, so the guests are removed by hand, or the queue would
        // grow from day to day.
        summer.tickets.clear();
    }
    EXPECT_GT(no_shows, 0);

    auto deposit_income = [](bool required) {
        Bistro venue;
        venue.set_season("summer");
        venue.popularity = 0.9;
        venue.require_deposit = required;
        venue.rng.reseed(8);
        double income = 0.0;
        for (int day = 0; day < 30; ++day) {
            venue.open_day();
            income += venue.ledger.income_of("deposit");
            // The income is added up outside the ledger, so the ledger is emptied after each day;
            // otherwise the first day's deposits would be counted again on the following days.
            venue.ledger.reset();
            venue.tickets.clear();
        }
        return income;
    };
    EXPECT_GT(deposit_income(true), 0.0);
    EXPECT_DOUBLE_EQ(deposit_income(false), 0.0);

    bool offered = false;
    for (uint64_t seed = 0; seed < 40 && !offered; ++seed) {
        Bistro venue;
        venue.rng.reseed(seed);
        venue.open_day();
        offered = venue.catering_offer > 0;
    }
    EXPECT_TRUE(offered);
}

TEST_F(BistroOpenShipped, OverbookedGuestsStillWaitForASeat) {
    Bistro venue;
    venue.seats = 2;
    venue.overbook = true;
    venue.popularity = 1.0;
    venue.set_season("summer");
    venue.open_day();
    int seated = 0;
    // Overbooking adds bookings, not chairs: all queued guests try to sit, and the successes stop
    // at effective_seats.
    for (const auto& t : venue.tickets) seated += venue.seat(*t) ? 1 : 0;
    EXPECT_EQ(seated, venue.effective_seats());
}

TEST_F(BistroOpenShipped, APendingOrderIsSettledByTheOpening) {
    Bistro venue;
    venue.place_order("standard", 10);
    venue.open_day();
    // Whether the supplier delivers is left open; either way the opening must name a result and
    // leave no units pending.
    EXPECT_NE(venue.last_delivery, "");
    EXPECT_EQ(venue.pending_units, 0);
}

}  // namespace
}  // namespace isle
