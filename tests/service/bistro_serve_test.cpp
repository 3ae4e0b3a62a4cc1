// The serve pipeline, seating, ordering and the service clock.

#include <gtest/gtest.h>

#include "service/bistro.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "venue_support.h"

namespace isle {
namespace {

using test::DrawLog;
using test::employee;
using test::plain_guest;
using test::ready_ticket;
using test::roster_of;
using test::ScriptedRandom;

// The day's sales and reviews as the day's record shows them.
std::vector<DaySnapshot::Sale> sales_of(const Bistro& venue) {
    std::vector<DaySnapshot::Sale> sales;
    for (const Bistro::DishSale& d : venue.day_dish_sales) sales.push_back({d.dish, d.portions});
    return sales;
}
Json sales_record(const Bistro& venue) { return DaySnapshot::dish_sales_json(sales_of(venue)); }
Json review_record(const Bistro& venue) {
    return DaySnapshot::review_log_json(venue.day_review_log, sales_of(venue));
}

// Three dishes whose costs and tags are easy to follow; guests rate on the rating defaults.
class BistroServe : public test::FixtureDataTest {
protected:
    // Food costs follow from the components: burger 1 + 2 = 3, salad 1, steak 5. Only cheese has a
    // seasonal price, so the burger costs 1 + 2 x 1.5 = 4 in summer, and only steak has a doneness
    // to miss.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("dishes", {{"burger",
                        {{"price", 10.0},
                         {"category", "grill"},
                         {"tags", {"hearty"}},
                         {"components", {"bun", "cheese"}}}},
                       {"salad",
                        {{"price", 6.0},
                         {"category", "cold"},
                         {"tags", {"light"}},
                         {"components", {"leaf"}}}},
                       {"steak",
                        {{"price", 20.0},
                         {"category", "grill"},
                         {"doneness", true},
                         {"tags", {"hearty"}},
                         {"components", {"beef"}}}}});
        put("ingredients", {{"bun", {{"cost", 1.0}}},
                            {"cheese", {{"cost", 2.0}, {"seasonal", {{"summer", 1.5}}}}},
                            {"leaf", {{"cost", 1.0}}},
                            {"beef", {{"cost", 5.0}}}});
    }

    // Call this before making the Bistro: a venue reads its drinks when it is constructed, so a
    // later put does not reach it. With the default attach of 1.0 each guest served buys a drink
    // if the menu has one.
    void put_drinks(const Json& menu, double attach = 1.0) {
        put("drinks", {{"menu", menu}, {"menu_attach_chance", attach}, {"pairing_tip_bonus", 1.2}});
    }

    // Money moved by the day so far must equal what its books say.
    static void expect_books_match(const Bistro& venue, double money_before) {
        EXPECT_NEAR(venue.money - money_before, venue.ledger.net(), 1e-9);
    }
};

// Beer pairs with the hearty burger and steak and earns 4 - 1 = 3; water pairs with the light
// salad and earns 1.5. The prices differ, so a test can tell from the drinks income which one was
// sold.
const Json BEER = {{"id", "beer"}, {"price", 4.0}, {"cost", 1.0}, {"pairs", {"hearty"}}};
const Json WATER = {{"id", "water"}, {"price", 2.0}, {"cost", 0.5}, {"pairs", {"light"}}};

TEST_F(BistroServe, ServingAGuestPaysBooksAndClearsTheTicket) {
    Bistro venue;
    venue.money = 100.0;
    auto ticket = venue.add_guest(plain_guest());
    ASSERT_TRUE(venue.seat(*ticket));
    ScriptedRandom chooser({}, {0});  // the first affordable dish: burger
    venue.order(*ticket, chooser);
    ASSERT_EQ(ticket->dish_id, "burger");
    venue.start_cook(*ticket);
    venue.tick(venue.base_cook_time + 0.1);
    ASSERT_EQ(ticket->phase, Phase::READY);

    double amount = venue.serve(*ticket);
    // What serve returns is price plus tip, here 10 or more. The food cost is not taken off the
    // return value, so the money grows by amount - 3.
    EXPECT_GE(amount, 10.0);
    EXPECT_EQ(venue.served, 1);
    EXPECT_NEAR(venue.money, 100.0 + amount - 3.0, 1e-9);
    EXPECT_NEAR(venue.ledger.income_total(), amount, 1e-9);
    EXPECT_NEAR(venue.ledger.cost_total(), 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(venue.ledger.income_of("sales"), 10.0);
    EXPECT_TRUE(venue.tickets.empty());
    EXPECT_EQ(sales_record(venue), Json({{"burger", 1}}));
    EXPECT_EQ(venue.day_ratings.size(), 1u);
    EXPECT_DOUBLE_EQ(venue.cleanliness, 1.0 - venue.hyg_dirt_per_guest);
    EXPECT_EQ(venue.top_seller_id(), "burger");
}

TEST_F(BistroServe, ATicketThatIsNotReadyIsNotServedAndDrawsNothing) {
    Bistro venue;
    DrawLog log;
    venue.set_random_source(&log);
    // The terrace would add a seagull roll, the first draw of a serve. No draw at all shows that
    // the phase is checked before that roll.
    venue.has_terrace = true;
    auto ticket = venue.add_guest(plain_guest());
    venue.seat(*ticket);
    EXPECT_DOUBLE_EQ(venue.serve(*ticket), 0.0);
    EXPECT_EQ(log.draws(), 0);
    EXPECT_EQ(ticket->phase, Phase::SEATED);
    EXPECT_EQ(venue.tickets.size(), 1u);
    EXPECT_EQ(venue.served, 0);
    EXPECT_TRUE(venue.ledger.income().empty());
}

// Taken together the cases give the order: seagull roll on a terrace, drink chance, choice of
// drink, public or private, doneness, and one last roll. Steps that do not apply draw nothing, so
// a burger with no terrace and no drink takes three.
TEST_F(BistroServe, TheVenuesDrawsComeInPipelineOrder) {
    put_drinks(Json::array({BEER}));
    struct Case {
        const char* name;
        bool terrace;
        double attach;
        const char* dish;
        std::deque<double> uniforms;
        const char* log;
        int draws;  // next_u32 of a public review is not in the log but is a draw
    };
    // In the first case the terrace takes 0.9, the drink chance 0.0, the choice the integer 0, the
    // public roll 0.0, the doneness 0.99 and the last roll 0.99: six letters, and the next_u32 of
    // the public review makes seven draws.
    const Case cases[] = {
        {"everything that can draw", true, 1.0, "steak", {0.9, 0.0, 0.0, 0.99, 0.99}, "uuiuuu", 7},
        {"no terrace, no drink, private, no doneness",
         false,
         0.5,
         "burger",
         {0.99, 0.99, 0.99},
         "uuu",
         3},
        {"a drink and a public review", false, 1.0, "burger", {0.0, 0.0, 0.99}, "uiuu", 5},
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.has_terrace = c.terrace;
        venue.drinks_attach_chance = c.attach;
        // The ticket is brought to ready before the log is attached, so ordering and cooking leave
        // no letters in it.
        auto ticket = ready_ticket(venue, plain_guest(), c.dish);
        DrawLog log(c.uniforms, {0});
        venue.set_random_source(&log);
        double before = venue.money;
        venue.serve(*ticket);
        EXPECT_EQ(log.log(), c.log) << c.name;
        EXPECT_EQ(log.draws(), c.draws) << c.name;
        expect_books_match(venue, before);
    }
}

// The money adds up from four parts: the guest pays the amount, 5 goes for the beef, the beer
// leaves 4 - 1 = 3 and the pairing 1.2. The bonus is booked under tips but is not part of what
// serve returns, hence the + 1.2 in both checks.
TEST_F(BistroServe, AllStepsOfOneServeWithADrinkAPairingAndAMissedDoneness) {
    put_drinks(Json::array({BEER}));
    Bistro venue;
    venue.has_terrace = true;
    venue.stock = 3;
    venue.stock_quality = 0.9;
    auto ticket = ready_ticket(venue, plain_guest(), "steak");
    // The third value makes the review public, which the popularity checks need; the fourth, 0.99,
    // misses the doneness in this venue without a cook.
    ScriptedRandom script({0.9, 0.0, 0.0, 0.99, 0.99}, {0});
    venue.set_random_source(&script);

    double amount = venue.serve(*ticket);
    EXPECT_DOUBLE_EQ(venue.ledger.income_of("sales"), 20.0);
    EXPECT_NEAR(venue.ledger.income_of("tips"), amount - 20.0 + 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(venue.ledger.income_of("drinks"), 4.0);
    EXPECT_DOUBLE_EQ(venue.ledger.cost_of("drinks_cost"), 1.0);
    EXPECT_DOUBLE_EQ(venue.ledger.cost_of("food_cost"), 5.0);
    EXPECT_NEAR(venue.money, amount - 5.0 + 3.0 + 1.2, 1e-9);
    EXPECT_EQ(venue.day_drinks, 1);
    EXPECT_EQ(venue.day_pairings, 1);
    EXPECT_EQ(venue.stock, 2);
    EXPECT_EQ(venue.day_doneness_misses, 1);
    ASSERT_EQ(venue.day_review_log.size(), 1u);
    const Json entry = review_record(venue)[0];
    EXPECT_EQ(entry["dish"], "steak");
    EXPECT_EQ(entry["idx"], 0);
    EXPECT_DOUBLE_EQ(entry["score"].get<double>(), venue.day_ratings[0]);
    EXPECT_DOUBLE_EQ(venue.popularity, venue.day_ratings[0]);
    EXPECT_EQ(venue._pop_count, 1);
    EXPECT_EQ(venue.day_reviews, 1);
}

TEST_F(BistroServe, DrinksFollowTheAttachChanceAndPairingsPayTheBonus) {
    // Serves five burgers in a new venue with one drink on the menu, so nothing but the drink
    // differs between the runs and the ordinary tips cancel out in the subtraction: beer leaves 5
    // x 1.2 = 6 more.
    auto tips_with = [&](const Json& drink, double attach, int* drinks) {
        put_drinks(Json::array({drink}), attach);
        Bistro venue;
        for (int i = 0; i < 5; ++i) venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
        *drinks = venue.day_drinks;
        return venue.ledger.income_of("tips");
    };
    int drinks = 0;
    double with_beer = tips_with(BEER, 1.0, &drinks);
    EXPECT_EQ(drinks, 5);
    double with_water = tips_with(WATER, 1.0, &drinks);
    EXPECT_NEAR(with_beer - with_water, 5 * 1.2, 1e-6);
    tips_with(BEER, 0.0, &drinks);
    EXPECT_EQ(drinks, 0);

    put_drinks(Json::array(), 1.0);  // an empty menu sells nothing
    Bistro dry;
    dry.serve(*ready_ticket(dry, plain_guest(), "burger"));
    EXPECT_EQ(dry.day_drinks, 0);
    EXPECT_DOUBLE_EQ(dry.ledger.income_of("drinks"), 0.0);
}

// Each drink of the menu pairs with the dishes of its own tags, wherever it stands on a long
// menu: the drink sold shows in the drinks income, beer for 4 euros with the hearty burger,
// water for 2 with the light salad, and a plain drink for 1 with neither.
TEST_F(BistroServe, EachDrinkOfTheMenuPairsWithTheDishesOfItsTags) {
    const Json plain = {{"id", "plain"}, {"price", 1.0}, {"cost", 0.0}};
    Json short_menu = Json::array({BEER, WATER});
    // Beer lands at index 63 and water at index 64, after the plain drinks at 0 to 62.
    Json long_menu = Json::array();  // beer and water on either side of the 64th place
    for (int i = 0; i < 63; ++i) long_menu.push_back(plain);
    long_menu.push_back(BEER);
    long_menu.push_back(WATER);
    struct Case {
        const Json& menu;
        int serves;
    };
    // The long menu has 65 entries, so at even odds beer and water come up about 15 times each in
    // 1000 serves, split between two dishes; 40 serves would be too few to count on all four
    // combinations.
    for (const Case& c : {Case{short_menu, 40}, Case{long_menu, 1000}}) {
        SCOPED_TRACE(c.menu.size());
        put_drinks(c.menu, 1.0);
        Bistro venue;
        venue.rng.reseed(7);
        bool seen[2][2] = {};  // [hearty dish][beer], of beer and water sold
        for (int i = 0; i < c.serves; ++i) {
            const bool hearty = i % 2 == 0;
            const double drinks = venue.ledger.income_of("drinks");
            const int pairings = venue.day_pairings;
            venue.serve(*ready_ticket(venue, plain_guest(), hearty ? "burger" : "salad"));
            // The ledger keeps totals, so the drink is identified by what this serve added: 4 is
            // beer, 2 is water, 1 is plain. The limits 3.0 and 1.5 lie between these prices.
            const double price = venue.ledger.income_of("drinks") - drinks;
            const bool beer = price > 3.0;
            // Both sides being true is beer with a burger, both false is water with a salad; the
            // price limit keeps the plain drink, which is also not beer, from passing as water.
            const bool pairs = price > 1.5 && beer == hearty;
            EXPECT_EQ(venue.day_pairings - pairings, pairs ? 1 : 0) << i;
            if (price > 1.5) seen[hearty][beer] = true;
        }
        // Without this the loop could pass although a combination never came up.
        EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]);
    }
}

TEST_F(BistroServe, TheBestWaiterRaisesTheTipsAndAnUnskilledOneChangesNothing) {
    auto amount_with = [](std::shared_ptr<Staff> roster) {
        Bistro venue;
        venue.set_staff(std::move(roster));
        return venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    };
    double none = amount_with(nullptr);
    EXPECT_DOUBLE_EQ(amount_with(roster_of({employee("waiter", 0.0)})), none);
    double skilled = amount_with(roster_of({employee("waiter", 0.8)}));
    EXPECT_GT(skilled, none);
    EXPECT_GT(amount_with(roster_of({employee("waiter", 0.8), employee("waiter", 1.0)})), skilled);
    // The last argument marks the waiter as sick: full skill adds nothing when its owner is away.
    EXPECT_DOUBLE_EQ(amount_with(roster_of({employee("waiter", 1.0, 0.0, true)})), none);
}

TEST_F(BistroServe, ConvenienceSourcingCostsMarginAndScore) {
    struct Result {
        double score, gain, food_cost;
    };
    // Both runs use the same three draws, which bring no drink and a private review, so the
    // sourcing is the only difference. A new venue starts with no money, so its money after one
    // serve is the gain.
    auto serve_one = [](bool convenience) {
        Bistro venue;
        venue.use_convenience = convenience;
        venue.stock = 1;
        venue.stock_quality = 0.8;
        auto ticket = ready_ticket(venue, plain_guest(), "burger");
        ScriptedRandom script({0.99, 0.99, 0.99});
        venue.set_random_source(&script);
        venue.serve(*ticket);
        return Result{venue.day_ratings[0], venue.money, venue.ledger.cost_of("food_cost")};
    };
    Result scratch = serve_one(false);
    Result convenient = serve_one(true);
    EXPECT_LT(convenient.score, scratch.score);
    EXPECT_LT(convenient.gain, scratch.gain);
    EXPECT_DOUBLE_EQ(convenient.food_cost, 3.0 * 1.3);
}

TEST_F(BistroServe, StockIsUsedOnePlatePerDishAndFresherStockScoresHigher) {
    Bistro venue;
    venue.stock = 1;
    venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    // The second burger finds the stock at 0: it is served all the same, the stock does not go
    // negative, and one stockout is counted.
    venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    EXPECT_EQ(venue.stock, 0);
    EXPECT_EQ(venue.stockouts_today, 1);

    auto score_with = [](double quality) {
        Bistro v;
        v.stock = 5;
        v.stock_quality = quality;
        auto ticket = ready_ticket(v, plain_guest(), "burger");
        ScriptedRandom script({0.99, 0.99, 0.99});
        v.set_random_source(&script);
        v.serve(*ticket);
        return v.day_ratings[0];
    };
    EXPECT_GT(score_with(0.95), score_with(0.4));
}

TEST_F(BistroServe, ASpecialistCookLiftsTheScoreOfHisCategoryOnly) {
    // Two cooks of equal skill are compared, so the 0.08 is the specialty alone. The salad check
    // is the mirror image: it belongs to the cold category, so there the grill cook is the one
    // without the bonus.
    auto score_with = [](const char* specialty, const char* dish) {
        Bistro venue;
        auto cook = employee("cook", 0.5);
        cook.specialty = specialty;
        venue.set_staff(roster_of({cook}));
        auto ticket = ready_ticket(venue, plain_guest(), dish);
        ScriptedRandom script({0.99, 0.99, 0.99});
        venue.set_random_source(&script);
        venue.serve(*ticket);
        return venue.day_ratings[0];
    };
    EXPECT_NEAR(score_with("grill", "burger") - score_with("cold", "burger"), 0.08, 1e-9);
    EXPECT_DOUBLE_EQ(score_with("grill", "salad"), score_with("cold", "salad") - 0.08);
}

TEST_F(BistroServe, AnAllergenInTheDishZeroesTheScoreAndCountsAsAnIncident) {
    struct Case {
        const char* allergen;
        bool reacts;
    };
    for (const auto& c : {Case{"cheese", true}, Case{"", false}, Case{"spaghetti", false}}) {
        Bistro venue;
        auto guest = plain_guest();
        guest->allergen = c.allergen;
        auto ticket = ready_ticket(venue, guest, "burger");
        ScriptedRandom script({0.99, 0.99, 0.99});  // a private verdict unless the reaction speaks
        venue.set_random_source(&script);
        venue.serve(*ticket);
        // Cheese is one of the burger's components and spaghetti is not. A reaction counts both as
        // an allergy and as a poisoning, and it is made public although 0.99 would keep the review
        // private.
        EXPECT_EQ(venue.day_allergic, c.reacts ? 1 : 0) << c.allergen;
        EXPECT_EQ(venue.poisoning_incidents, c.reacts ? 1 : 0) << c.allergen;
        EXPECT_EQ(venue.day_reviews, c.reacts ? 1 : 0) << c.allergen;
        if (c.reacts) {
            EXPECT_DOUBLE_EQ(venue.day_ratings[0], 0.0);
        } else {
            EXPECT_GT(venue.day_ratings[0], 0.5);
        }
    }

    Bistro venue;
    venue.day_number = 4;
    for (int i = 0; i < 3; ++i) {
        auto guest = plain_guest();
        guest->allergen = "cheese";
        venue.serve(*ready_ticket(venue, guest, "burger"));
    }
    // At least 3, since the venue draws for itself here and an ordinary poisoning may come on top
    // of the three reactions.
    EXPECT_GE(venue.day_poisonings, 3);
    EXPECT_EQ(venue.health_pending_day, 4 + venue.hp_delay_days);
}

TEST_F(BistroServe, ADonenessDishIsMissedWhenTheDrawBeatsTheBestCook) {
    struct Case {
        double cook_skill;
        double draw;
        bool missed;
    };
    const Case cases[] = {
        {0.95, 0.5, false}, {0.2, 0.5, true}, {0.5, 0.5, false}, {0.0, 0.01, true}};
    // The value -1 means no hit seen yet. The first case has to be a hit, because the missed cases
    // are compared with this score.
    double hit_score = -1.0;
    for (const auto& c : cases) {
        Bistro venue;
        venue.set_staff(roster_of({employee("cook", c.cook_skill)}));
        auto ticket = ready_ticket(venue, plain_guest(), "steak");
        ScriptedRandom script({0.99, 0.99, c.draw, 0.99});
        venue.set_random_source(&script);
        venue.serve(*ticket);
        EXPECT_EQ(venue.day_doneness_misses, c.missed ? 1 : 0) << c.cook_skill;
        if (!c.missed && hit_score < 0) hit_score = venue.day_ratings[0];
        if (c.missed) {
            EXPECT_LT(venue.day_ratings[0], hit_score) << c.cook_skill;
        }
    }
}

TEST_F(BistroServe, ACriticScoresHarderAndWeighsMoreInTheReputation) {
    auto serve_guest = [](bool critic, Bistro& venue) {
        auto guest = plain_guest();
        guest->is_critic = critic;
        auto ticket = ready_ticket(venue, guest, "burger");
        ScriptedRandom script({0.99, 0.99, 0.99});
        venue.set_random_source(&script);
        venue.serve(*ticket);
        // The script lives in this lambda and the venue outlives it, so the pointer has to be
        // taken back before returning.
        venue.set_random_source(nullptr);
        return venue.day_ratings.back();
    };
    Bistro ordinary;
    double plain = serve_guest(false, ordinary);
    Bistro venue;
    double critic = serve_guest(true, venue);
    EXPECT_NEAR(plain - critic, venue.critic_severity, 1e-9);
    // One critic's review adds critic_review_weight to the count, where an ordinary guest's adds
    // 1. The verdict is public although the script's 0.99 would keep an ordinary one private, and
    // popularity equals the critic's score because no other review is in the mean.
    EXPECT_EQ(venue._pop_count, venue.critic_review_weight);
    EXPECT_EQ(venue.day_reviews, 1);
    EXPECT_EQ(venue.day_critics, 1);
    EXPECT_DOUBLE_EQ(venue.last_critic_stars, critic * 5.0);
    EXPECT_DOUBLE_EQ(venue.popularity, critic);
}

// Popularity is worked out from _pop_sum and _pop_count, which an assignment to popularity does
// not change; so the 0.9 is gone after one public review.
TEST_F(BistroServe, PopularityIsTheWeightedMeanOfPublicReviews) {
    Bistro venue;
    venue.popularity = 0.9;  // set from outside: holds only until the next review
    for (int i = 0; i < 6; ++i)
        venue.serve(*ready_ticket(venue, plain_guest(), i % 2 ? "burger" : "salad"));
    EXPECT_EQ(venue.day_ratings.size(), 6u);
    EXPECT_LE(venue.day_reviews, 6);
    EXPECT_GE(venue.popularity, 0.0);
    EXPECT_LE(venue.popularity, 1.0);

    Bistro fresh;
    fresh.popularity = 0.9;
    auto ticket = ready_ticket(fresh, plain_guest(), "salad");
    ScriptedRandom script({0.99, 0.0, 0.99});  // public
    fresh.set_random_source(&script);
    fresh.serve(*ticket);
    EXPECT_DOUBLE_EQ(fresh.popularity, fresh.day_ratings[0]);
    EXPECT_DOUBLE_EQ(fresh._pop_sum, fresh.day_ratings[0]);
}

// The seagull ends the serve early: the plate and its food cost are gone, but there is no sale,
// review or dirt. Money goes from 50 to 50 - 3 = 47 and stock from 2 to 1.
TEST_F(BistroServe, ASeagullTakesAPlateOnTheTerraceAtItsFoodCost) {
    Bistro venue;
    venue.money = 50.0;
    venue.stock = 2;
    venue.has_terrace = true;
    venue.seagull_chance = 1.0;
    auto ticket = ready_ticket(venue, plain_guest(), "burger");
    EXPECT_DOUBLE_EQ(venue.serve(*ticket), 0.0);
    EXPECT_EQ(venue.served, 0);
    EXPECT_DOUBLE_EQ(venue.money, 47.0);
    EXPECT_DOUBLE_EQ(venue.ledger.cost_of("food_cost"), 3.0);
    EXPECT_EQ(venue.stock, 1);
    EXPECT_EQ(venue.day_seagulls, 1);
    EXPECT_TRUE(venue.day_ratings.empty());
    EXPECT_DOUBLE_EQ(venue.cleanliness, 1.0);
    EXPECT_EQ(ticket->phase, Phase::LEFT);
    EXPECT_EQ(venue.tickets.size(), 1u);  // reaped by the clock, as a walk-out
    // Even a tick of 0 clears a ticket in phase LEFT and counts it as angry; serve itself leaves
    // the list alone in this case.
    venue.tick(0.0);
    EXPECT_TRUE(venue.tickets.empty());
    EXPECT_EQ(venue.left_angry, 1);

    // The seagull_chance is still 1.0, so it is the missing terrace that lets this plate reach the
    // guest.
    venue.has_terrace = false;
    EXPECT_GT(venue.serve(*ready_ticket(venue, plain_guest(), "burger")), 0.0);
    EXPECT_EQ(venue.served, 1);
}

TEST_F(BistroServe, TheSeasonPricesTheFoodCost) {
    Bistro venue;
    venue.set_season("summer");
    venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    EXPECT_DOUBLE_EQ(venue.ledger.cost_of("food_cost"), 1.0 + 2.0 * 1.5);
}

// The food costs follow every change of season, within the cycle and beyond it, and back.
TEST_F(BistroServe, EachChangeOfSeasonPricesTheFoodCostOfTheNewSeason) {
    put("seasons", {{"seasons", Json::array({{{"id", "off"}}, {{"id", "summer"}}})}});
    put("ingredients",
        {{"bun", {{"cost", 1.0}}},
         {"cheese",
          {{"cost", 2.0}, {"seasonal", {{"summer", 1.5}, {"off", 0.5}, {"monsoon", 2.0}}}}}});
    Bistro venue;  // in "off", the first season
    struct Step {
        const char* season;
        double food_cost;
    };
    // The cheese costs 2 x 0.5 = 1 in off, 3 in summer and 4 in monsoon, a season outside the
    // cycle that is priced all the same. One venue goes through all steps, so a cost kept from the
    // season before would show.
    const Step steps[] = {{"off", 1.0 + 1.0}, {"summer", 1.0 + 3.0}, {"monsoon", 1.0 + 4.0},
                          {"", 1.0 + 2.0},    {"off", 1.0 + 1.0},    {"summer", 1.0 + 3.0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.season);
        venue.set_season(step.season);
        const double before = venue.ledger.cost_of("food_cost");
        venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
        EXPECT_DOUBLE_EQ(venue.ledger.cost_of("food_cost") - before, step.food_cost);
    }
}

TEST_F(BistroServe, PoisoningChanceAddsStaffPestsAndDirt) {
    auto unhygienic = [](bool sick) {
        auto e = employee("cook", 0.5, 0.0, sick);
        e.traits =
            Json::array({{{"id", "unhygienic"}, {"key", "trait.unhygienic"}, {"good", false}}});
        return e;
    };
    struct Case {
        const char* name;
        double cleanliness;
        double pests;
        std::shared_ptr<Staff> roster;
        double chance;
    };
    // Dirt adds 0.15 times the missing cleanliness: at 0.6 that is 0.06. In the worst venue it
    // adds 0.15, which leaves 0.28 of the 0.43 for the pests and the cook together. A sick cook
    // adds nothing.
    const Case cases[] = {
        {"spotless", 1.0, 0.0, roster_of({employee("cook", 0.5)}), 0.0},
        {"one unhygienic", 1.0, 0.0, roster_of({unhygienic(false), unhygienic(false)}), 0.08},
        {"a sick one is away", 1.0, 0.0, roster_of({unhygienic(true)}), 0.0},
        {"the worst venue", 0.0, 1.0, roster_of({unhygienic(false)}), 0.43},
        {"dirty only", 0.6, 0.0, nullptr, 0.4 * 0.15},
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.cleanliness = c.cleanliness;
        venue.pests = c.pests;
        venue.set_staff(c.roster);
        EXPECT_NEAR(venue._poison_chance(), c.chance, 1e-12) << c.name;
    }
    Bistro extreme;
    extreme.hp_base = 3.0;
    EXPECT_DOUBLE_EQ(extreme._poison_chance(), 1.0);
}

TEST_F(BistroServe, IncidentsScheduleOneHealthFineAtATime) {
    Bistro venue;
    venue.day_number = 2;
    venue._record_poisoning();
    venue._record_poisoning();
    EXPECT_EQ(venue.health_pending_day, 0);
    venue._record_poisoning();
    // The third incident fixes a fine: recorded on day 2, due on day 9, seven days later, and the
    // count starts again at 0.
    EXPECT_EQ(venue.health_pending_day, 9);
    EXPECT_DOUBLE_EQ(venue.health_pending_amount, 500.0);
    EXPECT_EQ(venue.poisoning_incidents, 0);
    for (int i = 0; i < 4; ++i) venue._record_poisoning();  // still counting while one is pending
    EXPECT_EQ(venue.poisoning_incidents, 4);
    EXPECT_EQ(venue.health_pending_day, 9);
    EXPECT_EQ(venue.day_poisonings, 7);

    // A pending day of 0 means no fine is open. The count kept from before stands at 4, so one
    // more incident is enough for the next fine, due on day 12 + 7 = 19.
    venue.health_pending_day = 0;  // charged
    venue.day_number = 12;
    venue._record_poisoning();
    EXPECT_EQ(venue.health_pending_day, 19);
    EXPECT_EQ(venue.poisoning_incidents, 0);
}

TEST_F(BistroServe, SeatsCapTheSeatingAndTheClockReapsWhoGaveUp) {
    Bistro venue;
    std::vector<std::shared_ptr<ServeTicket>> queue;
    for (int i = 0; i < venue.seats + 2; ++i) queue.push_back(venue.add_guest(plain_guest()));
    int seated = 0;
    for (auto& t : queue) seated += venue.seat(*t) ? 1 : 0;
    EXPECT_EQ(seated, venue.effective_seats());
    EXPECT_EQ(venue.seated_count(), venue.effective_seats());
    EXPECT_EQ(venue.queued_count(), 2);
    EXPECT_FALSE(venue.has_free_seat());
    EXPECT_FALSE(venue.seat(*queue[0]));  // already seated

    ScriptedRandom chooser({}, {0});
    venue.order(*queue[0], chooser);
    // Longer than anyone's patience: those seated, the one who has ordered and the two in the
    // queue all leave and all count as angry.
    venue.tick(10000.0);
    EXPECT_EQ(venue.left_angry, venue.seats + 2);
    EXPECT_TRUE(venue.tickets.empty());
}

// The headless day serves a whole batch at once; it must end exactly where serving the same
// guests one by one ends, draws included, and keep whoever was not ready on the list.
TEST_F(BistroServe, ServingABatchEndsWhereServingEachInTurnEnds) {
    put_drinks(Json::array({BEER, WATER}), 0.5);
    Bistro one_by_one;
    Bistro batched;
    std::vector<std::shared_ptr<ServeTicket>> kept[2];
    Bistro* venues[] = {&one_by_one, &batched};
    for (int v = 0; v < 2; ++v) {
        Bistro& venue = *venues[v];
        // Both venues get the same seed and the same tickets, so a batch that drew in another
        // order, or once more or less, would part from the other venue. Seeding comes before the
        // tickets are made, in case making them draws.
        venue.rng.reseed(11);
        for (const char* dish : {"burger", "salad", "steak", "burger", "salad"})
            kept[v].push_back(ready_ticket(venue, plain_guest(), dish));
        kept[v].push_back(venue.add_guest(plain_guest()));  // still at the door
    }
    for (const auto& t : kept[0]) one_by_one.serve(*t);
    std::vector<ServeTicket*> batch;
    for (const auto& t : kept[1]) batch.push_back(t.get());
    batched.serve_all(batch, batched.standing());

    EXPECT_DOUBLE_EQ(batched.money, one_by_one.money);
    EXPECT_EQ(batched.ledger.income(), one_by_one.ledger.income());
    EXPECT_EQ(batched.ledger.cost(), one_by_one.ledger.cost());
    EXPECT_EQ(batched.day_ratings, one_by_one.day_ratings);
    EXPECT_EQ(review_record(batched), review_record(one_by_one));
    EXPECT_EQ(batched.served, 5);
    ASSERT_EQ(batched.tickets.size(), 1u);
    EXPECT_EQ(batched.tickets[0], kept[1].back().get());
    // Equal next draws show that both venues left their generators at the same point, which equal
    // money alone would not.
    EXPECT_EQ(batched.rng.next_u32(), one_by_one.rng.next_u32());
}

// Tickets are kept from day to day for the next guests, but never one that a screen or a test
// still holds, nor a guest someone else holds.
TEST_F(BistroServe, ANewDaysGuestNeverTakesATicketOrGuestHeldElsewhere) {
    Bistro venue;
    // The wallets 42 and 77 and the patiences 500 and 700 serve as marks: an object taken for a
    // new guest would no longer show them.
    auto held_guest = plain_guest(42.0, 500.0);
    auto held_ticket = venue.add_guest(plain_guest(77.0, 700.0));
    // The returned ticket is dropped at once while the guest is still held, so this ticket may be
    // used again but its guest may not.
    venue.add_guest(held_guest);
    venue.tick(1e9);
    ASSERT_TRUE(venue.tickets.empty());
    venue.close_day();

    for (int i = 0; i < 3; ++i) {
        auto fresh = venue.add_guest();
        EXPECT_NE(fresh, held_ticket);
        EXPECT_NE(fresh->guest, held_guest);
    }
    EXPECT_EQ(held_ticket->guest->max_price, 77.0);
    EXPECT_EQ(held_ticket->phase, Phase::LEFT);
    EXPECT_EQ(held_guest->max_price, 42.0);
    EXPECT_EQ(held_guest->patience, 500.0);
}

// The list holds plain pointers, so the venue alone knows a guest left waiting at a closing:
// that ticket must keep its guest and stay listed once, while the others serve again.
TEST_F(BistroServe, AGuestStillWaitingAtAClosingKeepsTheTicket) {
    Bistro venue;
    // Calling get() on the returned pointer drops the test's share of the ticket at once, so these
    // raw pointers stay usable only because the venue keeps its tickets.
    const ServeTicket* gone[2] = {venue.add_guest(plain_guest()).get(),
                                  venue.add_guest(plain_guest()).get()};
    const ServeTicket* waiting = venue.add_guest(plain_guest(33.0, 900.0)).get();
    for (ServeTicket* t : venue.tickets)
        if (t != waiting) t->patience_left = 0.0;
    venue.tick(0.0);
    ASSERT_EQ(venue.tickets.size(), 1u);
    venue.close_day();

    // Three new guests for two finished tickets: the first two must take those, in either order,
    // and the third needs a new one.
    std::vector<const ServeTicket*> next_day;
    for (int i = 0; i < 3; ++i) next_day.push_back(venue.add_guest(plain_guest()).get());
    ASSERT_EQ(venue.tickets.size(), 4u);
    EXPECT_EQ(std::count(venue.tickets.begin(), venue.tickets.end(), waiting), 1);
    EXPECT_EQ(std::count(next_day.begin(), next_day.end(), waiting), 0);
    EXPECT_EQ(waiting->guest->max_price, 33.0);
    EXPECT_EQ(waiting->phase, Phase::QUEUED);
    // The two who walked out serve again before any new ticket is made.
    EXPECT_TRUE(std::is_permutation(gone, gone + 2, next_day.begin()));
}

TEST_F(BistroServe, OrdersLeanTowardTheEventsTagBeforeTheWeathers) {
    struct Case {
        const char* weather;
        const char* event;
        const char* dish;
        int draws;
    };
    // When event and weather name different tags the event's wins: light leads to the salad though
    // the weather favours hearty. A leaning order takes two draws, the lean and the choice among
    // the favoured dishes.
    const Case cases[] = {
        {"hearty", "light", "salad", 2},
        {"hearty", "", "burger", 2},
        {"", "", "burger", 1},  // no tag: no favoured draw
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.weather_favor_tag = c.weather;
        venue.event_favor_tag = c.event;
        auto ticket = venue.add_guest(plain_guest());
        venue.seat(*ticket);
        ScriptedRandom chooser({0.0}, {0});
        venue.order(*ticket, chooser);
        EXPECT_EQ(ticket->dish_id, c.dish) << c.event << "/" << c.weather;
        EXPECT_EQ(chooser.draws(), c.draws) << c.event << "/" << c.weather;
    }
}

TEST_F(BistroServe, OnlyFavouredDishesTheGuestCanAffordGetTheFavouredDraw) {
    struct Case {
        double wallet;
        double lean;  // the favoured draw, below 0.7 leans
        int64_t pick;
        const char* dish;
        int draws;
    };
    // The pick is an index into different lists: with 15 euros and no lean, 1 is the second of
    // burger and salad; with 25 and a lean, 1 is the second of the hearty burger and steak.
    const Case cases[] = {
        {15.0, 0.0, 0, "burger", 2},  // the steak is hearty too but beyond the wallet
        {15.0, 0.9, 1, "salad", 2},   // not leaning: the whole affordable menu
        {25.0, 0.0, 1, "steak", 2},
        {9.0, 0.0, 0, "salad", 1},  // no hearty dish in reach: no favoured draw
    };
    for (const auto& c : cases) {
        Bistro venue;
        venue.weather_favor_tag = "hearty";
        auto ticket = venue.add_guest(plain_guest(c.wallet));
        venue.seat(*ticket);
        ScriptedRandom chooser({c.lean}, {c.pick});
        venue.order(*ticket, chooser);
        EXPECT_EQ(ticket->dish_id, c.dish) << c.wallet << "/" << c.lean;
        EXPECT_EQ(chooser.draws(), c.draws) << c.wallet << "/" << c.lean;
    }
}

// The venue keeps the day's menu; the player's prices must still count from the next order on.
TEST_F(BistroServe, OrdersAndSalesFollowThePricesThePlayerSetsDuringTheDay) {
    struct Case {
        Json prices;
        const char* dish;  // the only one a guest with 9 euros can afford
        double sale;
    };
    const Case cases[] = {
        {Json::object(), "salad", 6.0},
        {{{"burger", 8.0}, {"salad", 50.0}}, "burger", 8.0},
        {{{"salad", "cheap"}}, "salad", 6.0},  // not a number: the catalogue's price
        {Json::object(), "salad", 6.0},
    };
    // One venue serves all cases, so a price remembered from an earlier order would show.
    Bistro venue;
    double sales = 0.0;
    for (const auto& c : cases) {
        GameState::global().dish_prices = c.prices;
        auto ticket = venue.add_guest(plain_guest(9.0));
        venue.seat(*ticket);
        ScriptedRandom chooser({}, {0});
        venue.order(*ticket, chooser);
        EXPECT_EQ(ticket->dish_id, c.dish) << c.prices.dump();
        venue.start_cook(*ticket);
        // Ticks the ticket itself rather than the venue, just past its own cooking time.
        ticket->tick(ticket->cook_time + 0.1);
        venue.serve(*ticket);
        sales += c.sale;
        EXPECT_DOUBLE_EQ(venue.ledger.income_of("sales"), sales) << c.prices.dump();
    }
}

TEST_F(BistroServe, TheTopSellerHasTheMostSalesAndTiesGoToTheFirstSold) {
    Bistro venue;
    EXPECT_EQ(venue.top_seller_id(), "");
    for (const char* dish : {"salad", "burger", "burger", "salad"})
        venue.serve(*ready_ticket(venue, plain_guest(), dish));
    // Two each: the salad wins the tie because it was sold first, and one more burger then
    // decides.
    EXPECT_EQ(sales_record(venue), Json({{"salad", 2}, {"burger", 2}}));
    EXPECT_EQ(venue.top_seller_id(), "salad");
    venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    EXPECT_EQ(venue.top_seller_id(), "burger");
}

// A sale finds its dish's line by the dish's place in what the venue read of the catalogue; a
// change of season in the middle of the day keeps one line per dish, and a dish the venue did
// not read (here one added to the catalogue later, sorted before the others) counts by its name.
TEST_F(BistroServe, EachDishKeepsOneSalesLineThroughANewReadingOfTheCatalogue) {
    Bistro venue;
    for (const char* dish : {"salad", "burger", "stew", "salad", "pie"})
        venue.serve(*ready_ticket(venue, plain_guest(), dish));
    // Apple sorts before burger and moves the others' places by one. The venue must not mix these
    // with the places it read when it was made, or a sale would land on another dish's line.
    put("dishes", {{"apple", {{"price", 3.0}}},
                   {"burger", {{"price", 10.0}}},
                   {"salad", {{"price", 6.0}}},
                   {"stew", {{"price", 8.0}}}});
    venue.set_season("summer");  // other food costs, the same places
    for (const char* dish : {"apple", "burger", "salad", "stew", "pie"})
        venue.serve(*ready_ticket(venue, plain_guest(), dish));
    EXPECT_EQ(sales_record(venue),
              Json({{"salad", 3}, {"burger", 2}, {"stew", 2}, {"pie", 2}, {"apple", 1}}));
    EXPECT_EQ(venue.top_seller_id(), "salad");
}

// The venue keeps what it read of the catalogue from day to day; a replaced catalogue is read
// again, and the drinks menu with it.
// A venue reads its dishes and drinks where it is made: one made before the catalogue was
// replaced keeps serving by what it read, one made after serves by the new catalogue.
TEST_F(BistroServe, AVenueServesByTheCatalogueItWasMadeWith) {
    put_drinks(Json::array({BEER}));
    Bistro before;
    put("dishes", {{"burger", {{"price", 12.0}, {"components", {"bun"}}}}});
    put_drinks(Json::array({WATER}));
    Bistro after;
    struct Case {
        // A reference, so the two venues themselves are served and not copies; a const Case still
        // lets them be changed.
        Bistro& venue;
        double sales, food_cost, drinks;
    };
    // The older venue keeps price 10, food cost 1 + 2 = 3 and beer at 4; the newer has price 12, a
    // bun for 1 and water at 2.
    const Case cases[] = {{before, 10.0, 3.0, 4.0}, {after, 12.0, 1.0, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sales);
        c.venue.serve(*ready_ticket(c.venue, plain_guest(), "burger"));
        EXPECT_DOUBLE_EQ(c.venue.ledger.income_of("sales"), c.sales);
        EXPECT_DOUBLE_EQ(c.venue.ledger.cost_of("food_cost"), c.food_cost);
        EXPECT_DOUBLE_EQ(c.venue.ledger.income_of("drinks"), c.drinks);
    }
}

}  // namespace
}  // namespace isle
