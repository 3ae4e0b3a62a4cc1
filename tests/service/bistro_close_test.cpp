// Closing a day: the books of the night and the day snapshot.

#include <gtest/gtest.h>

#include "service/bistro.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "venue_support.h"
#include "world/competitors.h"

namespace isle {
namespace {

using test::employee;
using test::plain_guest;
using test::ready_ticket;
using test::roster_of;
using test::ScriptedRandom;

// The single dish sells for 10.0 and is made of one bun costing 2.5, which is where the food cost
// in the tests below comes from.
class BistroClose : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("dishes",
            {{"burger", {{"price", 10.0}, {"tags", {"hearty"}}, {"components", {"bun"}}}}});
        put("ingredients", {{"bun", {{"cost", 2.5}}}});
    }
    // Sales booked as a day's serving would book them.
    static void sell(Bistro& venue, double amount) {
        // Both the ledger and the balance are changed, because the report takes its net from the
        // books while the bank figure is the money itself. Changing one alone would make them
        // disagree.
        venue.ledger.add_income("sales", amount);
        venue.money += amount;
    }
};

TEST_F(BistroClose, AnEmptyDayCostsItsFixedCostsAndReportsEveryKey) {
    Bistro venue;
    venue.money = 500.0;
    // With the default venue this is 220, made of 60 rent and 160 wages. Later tests use the same
    // figure.
    double fixed = venue.daily_fixed_costs();
    Json s = venue.close_day().to_json();

    const std::vector<std::string> keys = {"day",
                                           "revenue",
                                           "food_cost",
                                           "rent",
                                           "wages",
                                           "utilities",
                                           "loan",
                                           "loan_outstanding",
                                           "tax",
                                           "catering",
                                           "drinks",
                                           "drinks_cost",
                                           "drinks_sold",
                                           "pairings",
                                           "top_seller",
                                           "top_seller_count",
                                           "dish_sales",
                                           "review_log",
                                           "seagulls",
                                           "waste",
                                           "spoiled",
                                           "deposits",
                                           "deposit_income",
                                           "critics",
                                           "critic_stars",
                                           "net",
                                           "served",
                                           "left",
                                           "left_reasons",
                                           "waiting",
                                           "bank",
                                           "avg_stars",
                                           "reviews",
                                           "popularity_stars",
                                           "status",
                                           "fine",
                                           "fine_due_day",
                                           "cleaning",
                                           "cleanliness",
                                           "pests",
                                           "health_fine",
                                           "poisonings",
                                           "inspection_grade",
                                           "inspection_fine",
                                           "inspection_closed",
                                           "repairs",
                                           "breakdowns",
                                           "reservations",
                                           "no_shows",
                                           "allergic",
                                           "regulars",
                                           "weather",
                                           "tide",
                                           "ferry",
                                           "island_population",
                                           "market_share",
                                           "event",
                                           "dish_of_day",
                                           "supplies",
                                           "delivery",
                                           "stock",
                                           "stockouts"};
    // The names are compared as a sequence, so the order of the report's keys is fixed as well as
    // their presence. A new key has to be added to the list above at its own position.
    std::vector<std::string> got;
    for (auto it = s.begin(); it != s.end(); ++it) got.push_back(it.key());
    EXPECT_EQ(got, keys);

    EXPECT_EQ(s["day"], 1);
    EXPECT_DOUBLE_EQ(s["net"].get<double>(), -fixed);
    EXPECT_DOUBLE_EQ(fixed, 220.0);
    EXPECT_DOUBLE_EQ(venue.money, 500.0 - fixed);
    EXPECT_DOUBLE_EQ(s["bank"].get<double>(), venue.money);
    EXPECT_EQ(s["status"], "ok");
    EXPECT_EQ(s["top_seller"], "");
    EXPECT_EQ(s["top_seller_count"], 0);
    // The report is for day 1, but the venue itself has already moved on to day 2 with an empty
    // ledger.
    EXPECT_EQ(venue.day_number, 2);
    EXPECT_TRUE(venue.ledger.cost().empty());
}

TEST_F(BistroClose, OneServedGuestInTheSnapshot) {
    Bistro venue;
    venue.money = 100.0;
    auto ticket = ready_ticket(venue, plain_guest(), "burger");
    // The script is installed after the ticket has been made, so its three values are kept for
    // what follows. They are used in order, so a draw added or moved inside serve would shift
    // their meaning.
    ScriptedRandom script({0.99, 0.99, 0.99});  // no drink, a private verdict, no poisoning
    venue.set_random_source(&script);
    double amount = venue.serve(*ticket);
    // Read before the closing, which empties the day's ratings.
    double avg_stars = venue.day_avg_stars();
    Json s = venue.close_day().to_json();

    EXPECT_DOUBLE_EQ(s["revenue"].get<double>(), amount);
    EXPECT_DOUBLE_EQ(s["food_cost"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(s["rent"].get<double>(), venue.daily_rent);
    EXPECT_DOUBLE_EQ(s["wages"].get<double>(), venue.cook_wage + venue.waiter_wage);
    // One plate brings in the amount, costs 2.5 for the bun and leaves the 220 of fixed costs to
    // pay. The bank line below is the same sum on top of the 100 at the start.
    EXPECT_NEAR(s["net"].get<double>(), amount - 2.5 - 220.0, 1e-9);
    EXPECT_NEAR(s["bank"].get<double>(), 100.0 + amount - 2.5 - 220.0, 1e-9);
    EXPECT_EQ(s["served"], 1);
    EXPECT_EQ(s["top_seller"], "burger");
    EXPECT_EQ(s["top_seller_count"], 1);
    EXPECT_EQ(s["dish_sales"], Json({{"burger", 1}}));
    // Nothing in this test buys stock, and the one plate counts as a stockout.
    EXPECT_EQ(s["stockouts"], 1);
    EXPECT_DOUBLE_EQ(s["avg_stars"].get<double>(), avg_stars);
    EXPECT_GT(avg_stars, 0.0);

    // The figures live on in the snapshot only; the venue's own counters start the next day empty.
    EXPECT_EQ(venue.served, 0);
    EXPECT_TRUE(venue.ledger.income().empty());
    EXPECT_TRUE(venue.day_ratings.empty());
    EXPECT_TRUE(venue.day_dish_sales.empty());
    EXPECT_EQ(venue.stockouts_today, 0);
}

TEST_F(BistroClose, TheStatusFollowsTheBalanceAndTheOverdraft) {
    struct Case {
        double money;
        const char* status;
    };
    // Zero still counts as ok, and a balance of exactly -300 is still within the overdraft. One
    // unit further, at -301, the venue is bankrupt.
    for (const auto& c : {Case{100.0, "ok"}, Case{0.0, "ok"}, Case{-150.0, "red"},
                          Case{-300.0, "red"}, Case{-301.0, "bankrupt"}}) {
        Bistro venue;
        venue.money = c.money;
        EXPECT_EQ(venue.day_status(), c.status) << c.money;
    }
    Bistro broke;
    // The balance starts at -580, and the 220 of fixed costs bring it to -800, far beyond the
    // overdraft.
    broke.money = -800.0 + broke.daily_fixed_costs();
    EXPECT_EQ(broke.close_day().status, "bankrupt");
}

TEST_F(BistroClose, TaxIsPaidOnAProfitablePeriodAndALossCarriesOver) {
    Bistro venue;
    venue.tax_interval_days = 5;
    venue.tax_rate = 0.1;
    for (int day = 1; day <= 5; ++day) {
        // Each day earns 300 - 220 = 80, so the five days make 400, and a tax of 0.1 on that is
        // 40. It is charged on the fifth day alone, which leaves that day a net of 40.
        sell(venue, 300.0);
        Json s = venue.close_day().to_json();
        EXPECT_DOUBLE_EQ(s["tax"].get<double>(), day < 5 ? 0.0 : 40.0) << day;
        if (day == 5) {
            EXPECT_NEAR(s["net"].get<double>(), 80.0 - 40.0, 1e-9);
        }
    }
    // Once the tax is settled the next period starts from zero.
    EXPECT_DOUBLE_EQ(venue.period_net, 0.0);

    Bistro losing;
    losing.tax_interval_days = 3;
    // Three days at -220 make -660. No tax falls due at the end of the period, and the sum is kept
    // rather than cleared, so it counts against later profit.
    for (int day = 1; day <= 3; ++day) EXPECT_DOUBLE_EQ(losing.close_day().tax, 0.0);
    EXPECT_DOUBLE_EQ(losing.period_net, -660.0);
}

TEST_F(BistroClose, PartOfTheStoreSpoilsAndTheRestAges) {
    struct Case {
        int stock;
        int spoiled;
        double waste;
    };
    // A fifth of the stock spoils, and each spoiled unit is worth 0.3: 100 loses 20 units worth
    // 6.0, and 200 loses 40 worth 12.0. A fifth of 2 is 0.4, which comes to no whole unit.
    for (const auto& c :
         {Case{100, 20, 6.0}, Case{0, 0, 0.0}, Case{2, 0, 0.0}, Case{200, 40, 12.0}}) {
        Bistro venue;
        venue.stock = c.stock;
        Json s = venue.close_day().to_json();
        EXPECT_EQ(s["spoiled"], c.spoiled) << c.stock;
        EXPECT_NEAR(s["waste"].get<double>(), c.waste, 1e-9) << c.stock;
        EXPECT_EQ(s["stock"], c.stock - c.spoiled) << c.stock;
    }

    Bistro venue;
    // The large store makes sure that there is still stock to age during the many closings below.
    venue.stock = 1000;
    venue.stock_quality = 0.95;
    venue.close_day();
    // One closing takes 0.08 off the quality. Thirty more would take off 2.4, far more than is
    // left, so the value must come to rest on the floor.
    EXPECT_NEAR(venue.stock_quality, 0.87, 1e-12);
    for (int i = 0; i < 30; ++i) venue.close_day();
    EXPECT_DOUBLE_EQ(venue.stock_quality, venue.stock_quality_floor);

    Bistro empty;
    empty.stock_quality = 0.2;  // an empty store keeps its quality
    empty.close_day();
    EXPECT_DOUBLE_EQ(empty.stock_quality, 0.2);
    empty.stock = 3;  // any stock is raised to the floor
    empty.close_day();
    EXPECT_DOUBLE_EQ(empty.stock_quality, empty.stock_quality_floor);
}

TEST_F(BistroClose, TheLoanAccruesInterestBeforeItsInstalment) {
    Bistro venue;
    venue.money = 0.0;
    ASSERT_TRUE(venue.take_loan(1000.0));
    Json s = venue.close_day().to_json();
    // The instalment is a thirtieth of the loan, 1000 / 30 = 33.33. The interest of 0.4 percent is
    // added first, giving 1004 - 33.33 = 970.67. With the steps the other way round the rest would
    // be 970.53.
    EXPECT_NEAR(s["loan"].get<double>(), 33.3333333, 1e-6);
    EXPECT_NEAR(s["loan_outstanding"].get<double>(), 970.6666667, 1e-6);
    EXPECT_NEAR(venue.money, 1000.0 - 220.0 - 1000.0 / 30, 1e-9);

    Bistro small;
    ASSERT_TRUE(small.take_loan(500.0));
    int closings = 0;
    double paid = 0.0;
    // The bound of 200 ends the loop if the debt should ever stop shrinking.
    while (small.loan_outstanding > 0.0 && closings < 200) {
        paid += small.close_day().loan;
        ++closings;
    }
    // The instalment is 500 / 30 = 16.67. After 32 of them, 533.33 in all, about 0.37 is still
    // owed, and the last payment is cut to that, which gives the total of 533.70.
    EXPECT_EQ(closings, 33);
    EXPECT_NEAR(paid, 533.70, 0.01);
    EXPECT_DOUBLE_EQ(small.close_day().loan, 0.0);

    Bistro stuck;  // a loan without an instalment only grows
    // The debt is set directly instead of through take_loan, so no instalment goes with it. One
    // closing turns 100 into 100.4.
    stuck.loan_outstanding = 100.0;
    stuck.close_day();
    EXPECT_NEAR(stuck.loan_outstanding, 100.4, 1e-9);
}

TEST_F(BistroClose, ABookedBanquetIsHeldAndPaidAfterItsLeadDays) {
    Bistro venue;
    venue.popularity = 0.5;
    // The sum and the count agree with the popularity above, 1.0 / 2 = 0.5, so that the effect of
    // one more verdict can be worked out by hand.
    venue._pop_sum = 1.0;
    venue._pop_count = 2;
    venue.catering_offer = 20;
    ASSERT_TRUE(venue.accept_catering());
    Json first = venue.close_day().to_json();
    // The first closing only uses up the lead time, and the booking stays open. The banquet is
    // held and paid at the second.
    EXPECT_DOUBLE_EQ(first["catering"].get<double>(), 0.0);
    EXPECT_EQ(venue.catering_booked, 20);
    Json second = venue.close_day().to_json();
    // Twenty covers bring 280, that is 14 each. Nothing else was sold, so the revenue is the same
    // number.
    EXPECT_DOUBLE_EQ(second["catering"].get<double>(), 280.0);
    EXPECT_DOUBLE_EQ(second["revenue"].get<double>(), 280.0);
    EXPECT_EQ(venue.catering_booked, 0);
    // The banquet adds a full 1.0 to the sum and one to the count, so (1.0 + 1.0) / 3 = 2/3, or
    // 10/3 of five stars. It moves the popularity without counting as a review.
    EXPECT_NEAR(venue.popularity, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(second["reviews"], 0);
    EXPECT_NEAR(second["popularity_stars"].get<double>(), 10.0 / 3.0, 1e-12);
}

TEST_F(BistroClose, ACampaignFadesAfterItsDays) {
    Bistro venue;
    venue.marketing_boost = 0.2;
    venue.marketing_days_left = 2;
    venue.close_day();
    EXPECT_EQ(venue.marketing_days_left, 1);
    // The boost keeps its full strength until the last day has run out and then drops to zero at
    // once.
    EXPECT_DOUBLE_EQ(venue.marketing_boost, 0.2);
    Json s = venue.close_day().to_json();
    EXPECT_EQ(venue.marketing_days_left, 0);
    EXPECT_DOUBLE_EQ(venue.marketing_boost, 0.0);
    // The share of the report still saw the boost.
    EXPECT_DOUBLE_EQ(s["market_share"].get<double>(),
                     Competitors::your_share_dynamic(0.2, Json::object()));
}

TEST_F(BistroClose, RepairsUtilitiesAndOwnershipInTheBooks) {
    Bistro venue;
    venue.money = 1000.0;
    venue.broken = {"stove_old"};
    venue.repair_due = 40.0;
    venue.utilities_per_day = 12.5;
    Json s = venue.close_day().to_json();
    EXPECT_DOUBLE_EQ(s["repairs"].get<double>(), 40.0);
    EXPECT_EQ(s["breakdowns"], 1);
    EXPECT_DOUBLE_EQ(s["utilities"].get<double>(), 12.5);
    // The costs add up to 60 + 160 + 12.5 + 40 = 272.5, which leaves 727.5. The repair is paid
    // once, and its bill and the list of broken equipment are cleared with it.
    EXPECT_DOUBLE_EQ(venue.money, 1000.0 - 60.0 - 160.0 - 12.5 - 40.0);
    EXPECT_TRUE(venue.broken.empty());
    EXPECT_DOUBLE_EQ(venue.repair_due, 0.0);

    Bistro credit;  // a negative bill is neither booked nor paid out
    credit.money = 100.0;
    credit.utilities_per_day = -30.0;
    Json credited = credit.close_day().to_json();
    // Comparing the change of the balance with the reported net shows that the books and the money
    // treat the negative bill alike.
    EXPECT_DOUBLE_EQ(credit.money - 100.0, credited["net"].get<double>());
    EXPECT_DOUBLE_EQ(credited["net"].get<double>(), -220.0);
    EXPECT_DOUBLE_EQ(credited["utilities"].get<double>(),
                     0.0);  // the report shows what was charged

    Bistro owner;
    // Owning the venue removes the rent of 60 and leaves the wages of 160.
    owner.owns_venue = true;
    Json owned = owner.close_day().to_json();
    EXPECT_DOUBLE_EQ(owned["rent"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(owned["net"].get<double>(), -160.0);
}

TEST_F(BistroClose, ADayTheInspectorClosedPaysItsFixedCostsAndKeptNoDeposits) {
    Bistro venue;
    venue.money = 1000.0;
    venue.popularity = 1.0;
    venue.require_deposit = true;
    venue.res_no_show = 1.0;  // every booking stays away and leaves its deposit
    // With no reduction, asking for a deposit does not make guests more likely to turn up.
    venue.deposit_noshow_reduction = 0.0;
    venue.open_day();
    // Without deposits on the open day, the zero expected for the closed day would prove nothing.
    ASSERT_GT(venue.day_deposits, 0);
    Json open = venue.close_day().to_json();
    // The counter is read after close_day, so the closing must leave it in place, unlike the
    // counters that start afresh.
    EXPECT_EQ(open["deposits"], venue.day_deposits);
    EXPECT_GT(open["deposit_income"].get<double>(), 0.0);

    venue.closed_next_day = true;
    // The flag makes the next opening bring in nobody, but the day must still be closed and its
    // fixed costs paid.
    ASSERT_EQ(venue.open_day(), 0);
    // Taken after open_day, so that the difference below holds what the closing charged and
    // nothing else.
    double before = venue.money;
    double fixed = venue.daily_fixed_costs();
    Json closed = venue.close_day().to_json();
    EXPECT_EQ(closed["deposits"], 0);
    EXPECT_DOUBLE_EQ(closed["deposit_income"].get<double>(), 0.0);
    EXPECT_EQ(closed["reservations"], 0);
    EXPECT_DOUBLE_EQ(closed["net"].get<double>(), -fixed);
    EXPECT_DOUBLE_EQ(venue.money, before - fixed);
    // The report still names the circumstances of the last real opening.
    for (const char* key : {"weather", "tide", "ferry", "island_population", "event"})
        EXPECT_EQ(closed[key], open[key]) << key;
}

TEST_F(BistroClose, PestsGrowOnlyInADirtyRoom) {
    Bistro filthy;
    filthy.cleanliness = 0.1;
    // A dirty room adds 0.15 a day. From 0.95 that would give 1.10, so the value is held at 1.0.
    EXPECT_DOUBLE_EQ(filthy.close_day().pests, 0.15);
    filthy.pests = 0.95;
    filthy.close_day();
    EXPECT_DOUBLE_EQ(filthy.pests, 1.0);

    Bistro clean;
    EXPECT_DOUBLE_EQ(clean.close_day().pests, 0.0);
}

TEST_F(BistroClose, DrinksCriticsAndPairingsAreReportedAndTheCountersStartAfresh) {
    // An attach chance of 1.0 sells each of the two guests a beer, and its pairing with hearty
    // matches the burger's tag. That makes 2 x 4.0 = 8.0 in sales, 2 x 1.0 = 2.0 in cost and two
    // pairings.
    put("drinks",
        {{"menu",
          Json::array({{{"id", "beer"}, {"price", 4.0}, {"cost", 1.0}, {"pairs", {"hearty"}}}})},
         {"menu_attach_chance", 1.0}});
    Bistro venue;
    venue.set_staff(roster_of({employee("cook", 0.5, 0.2)}));
    auto critic = plain_guest();
    critic->is_critic = true;
    venue.serve(*ready_ticket(venue, critic, "burger"));
    venue.serve(*ready_ticket(venue, plain_guest(), "burger"));
    // Kept before the closing, which sets the venue's own value back to zero.
    double stars = venue.last_critic_stars;
    Json s = venue.close_day().to_json();

    EXPECT_EQ(s["drinks_sold"], 2);
    EXPECT_EQ(s["pairings"], 2);
    EXPECT_DOUBLE_EQ(s["drinks"].get<double>(), 8.0);
    EXPECT_DOUBLE_EQ(s["drinks_cost"].get<double>(), 2.0);  // booked, so the report has its line
    EXPECT_EQ(s["critics"], 1);
    EXPECT_DOUBLE_EQ(s["critic_stars"].get<double>(), stars);
    // The critic's review is always public, while the other guest's depends on a draw, so one is
    // the least that can be expected.
    EXPECT_GE(s["reviews"].get<int>(), 1);
    EXPECT_EQ(s["review_log"].size(), s["reviews"].get<size_t>());
    EXPECT_EQ(s["top_seller_count"], 2);
    // The cook started at 0.2, so a day's work must show on the roster held by the venue.
    EXPECT_GT(venue.staff->roster[0].fatigue, 0.2);

    // A counter missed by the closing would carry today's numbers into tomorrow's report. Add a
    // new daily counter here if close_day is meant to clear it.
    for (int counter :
         {venue.served, venue.left_angry, venue.day_reviews, venue.day_poisonings,
          venue.reservations_today, venue.no_shows_today, venue.day_allergic, venue.day_regulars,
          venue.day_drinks, venue.day_pairings, venue.day_doneness_misses, venue.day_seagulls,
          venue.day_critics, venue.stockouts_today})
        EXPECT_EQ(counter, 0);
    EXPECT_DOUBLE_EQ(venue.last_critic_stars, 0.0);
    EXPECT_TRUE(venue.day_review_log.empty());
    EXPECT_TRUE(venue.day_left_reasons.empty());
    EXPECT_EQ(venue.last_delivery, "");
}

// The record names each review's dish from the day's sales, so a long dish id and a dish the
// catalogue does not hold read back as served.
TEST_F(BistroClose, EachReviewInTheRecordNamesTheDishOfItsOwnSale) {
    put("dishes", {{"burger", {{"price", 10.0}}}, {"bbq_bacon_burger_deluxe", {{"price", 12.0}}}});
    Bistro venue;
    // The same dish comes first and last with others between, so neither the order of the
    // catalogue nor a count per dish is enough to name the reviews correctly.
    const std::vector<std::string> served = {"bbq_bacon_burger_deluxe", "burger", "stray_dish",
                                             "bbq_bacon_burger_deluxe"};
    for (const std::string& dish : served) {
        auto critic = plain_guest();
        critic->is_critic = true;  // whose review is always public
        venue.serve(*ready_ticket(venue, critic, dish));
    }
    const DaySnapshot day = venue.close_day();
    // By now the venue has emptied its sales and its review log, so the snapshot must hold what it
    // needs to name the dishes.
    const Json log = day.to_json()["review_log"];
    // The sizes must agree before the loop below indexes the log.
    ASSERT_EQ(log.size(), served.size());
    for (size_t i = 0; i < served.size(); ++i) EXPECT_EQ(log[i]["dish"], served[i]) << i;
    EXPECT_EQ(day.to_json()["dish_sales"],
              Json({{"bbq_bacon_burger_deluxe", 2}, {"burger", 1}, {"stray_dish", 1}}));
}

TEST_F(BistroClose, WalkOutsAreCountedByReasonAndThoseStillWaitingAreReported) {
    Bistro venue;
    // The first two guests have a patience of 1.0, less than the tick of 2.0 below, and differ
    // only in where they wait. The fourth has patience to spare but just 0.5 to spend, too little
    // for the burger at 10.0.
    auto at_door = venue.add_guest(plain_guest(100.0, 1.0));
    auto at_table = venue.add_guest(plain_guest(100.0, 1.0));
    venue.seat(*at_table);
    auto patient = venue.add_guest(plain_guest(100.0, 1000.0));
    auto broke = venue.add_guest(plain_guest(0.5, 1000.0));
    venue.seat(*broke);
    RandomSource unused(1);  // nothing affordable: no draw is made
    broke->order(unused, {"burger"}, {});
    venue.tick(2.0);
    Json s = venue.close_day().to_json();

    // Two guests ran out of patience, one at the door and one at a table, and the third left over
    // the price. Each is counted under one reason, so the reasons add up to this total.
    EXPECT_EQ(s["left"], 3);
    EXPECT_EQ(s["left_reasons"], Json({{"door", 1}, {"table", 1}, {"price", 1}}));
    EXPECT_EQ(s["waiting"], 1);  // the patient guest is still in the queue
    // Of the four who came in, the one still waiting is not dropped by the closing.
    EXPECT_EQ(venue.tickets.size(), 1u);
}

}  // namespace
}  // namespace isle
