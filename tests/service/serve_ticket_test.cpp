/*
 * Checks one guest's visit as a ServeTicket carries it from the queue through seat, order and
 * cooking to payment or an early leave. Each step acts only in its own phase, and tick runs the
 * patience and cooking clocks between steps. An order is drawn either by walking the menu or from
 * ServeTicket::Choices, which is built from the prices, told the favourites and then shared by
 * many guests; both must pick the same dishes. The scripted random sources log "u" for a uniform
 * draw and "i" for an index, so the tests fix which draws are made as well as their results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "menu/dish_data.h"
#include "service/serve_ticket.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

namespace {

using Ids = std::vector<std::string>;

// The default max_price of 10 reaches every dish of the fixture's menu except the steak at 20.
std::shared_ptr<Guest> guest_with(double patience, double max_price = 10.0, double tip_mult = 1.0) {
    auto g = std::make_shared<Guest>();
    g->patience = patience;
    g->max_price = max_price;
    g->tip_mult = tip_mult;
    return g;
}

// Ordering works only from the seated phase, so tests of the choice itself start here.
ServeTicket seated(std::shared_ptr<Guest> guest) {
    ServeTicket t(std::move(guest), 6.0);
    t.seat();
    return t;
}

}  // namespace

class ServeTicketTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("dishes", Json::parse(R"({
            "steak": {"price": 20, "tags": ["hearty"]},
            "soup": {"price": 5, "tags": ["light"]},
            "burger": {"price": 9, "tags": ["hearty"]},
            "salad": {"price": 7, "tags": ["light"]},
            "fries": {"price": 4, "tags": ["hearty"]}
        })"));
    }
};

TEST_F(ServeTicketTest, OrdersAnAffordableDishLeaningTowardTheFavoured) {
    const Ids menu = {"steak", "soup", "burger", "salad"};  // affordable at 10: soup, burger, salad
    struct Case {
        const char* what;
        Ids menu;
        Ids favored;
        double max_price;
        // The uniform decides whether the guest leans toward the favourites, the integer is the
        // index into the list chosen, and log is the order in which they must be drawn.
        std::deque<double> uniforms;
        std::deque<int64_t> ints;
        const char* log;
        const char* dish;
    };
    // In the first row steak is out of reach, leaving salad and soup as favourites; 0.69 is under
    // the bias of 0.7, so index 1 of those two is soup. In the second, 0.7 is no longer under it,
    // so index 0 of soup, burger and salad is soup again. Without a menu the ids are taken in
    // sorted order: burger, fries, salad, soup.
    const Case cases[] = {
        {"favoured pick, in favoured order",
         menu,
         {"salad", "soup", "steak"},
         10,
         {0.69},
         {1},
         "ui",
         "soup"},
        {"bias missed: whole affordable list",
         menu,
         {"salad", "soup"},
         10,
         {0.7},
         {0},
         "ui",
         "soup"},
        {"index runs to the last affordable dish", menu, {"salad"}, 10, {0.9}, {99}, "ui", "salad"},
        {"favoured out of reach: no bias draw", menu, {"steak"}, 10, {}, {1}, "i", "burger"},
        {"nothing favoured", menu, {}, 10, {}, {2}, "i", "salad"},
        {"nothing affordable: leaves without a draw", menu, {"soup"}, 3, {}, {}, "", ""},
        {"no menu: the sorted catalogue", {}, {}, 10, {}, {0}, "i", "burger"},
        {"no menu: last affordable of the catalogue", {}, {}, 10, {}, {99}, "i", "soup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServeTicket t = seated(guest_with(60, c.max_price));
        test::DrawLog rng(c.uniforms, c.ints);
        t.order(rng, c.menu, c.favored);
        // The log must match exactly: a draw added or skipped would shift every later number of a
        // seeded run, even where the dish came out right.
        EXPECT_EQ(rng.log(), c.log);
        EXPECT_EQ(t.dish_id, c.dish);
        // An empty dish name marks the row where nothing is affordable; that guest leaves over the
        // price, while a guest who ordered still has STAYED as the reason.
        EXPECT_EQ(t.phase, *c.dish ? Phase::ORDERED : Phase::LEFT);
        EXPECT_EQ(t.left_why, *c.dish ? Leave::STAYED : Leave::PRICE);
    }
}

// A crowd orders through choices worked out once for the menu's prices; every wallet, on a
// price, between two, below and above them all, must get the dishes a walk of the menu finds,
// whether the choices list each level's dishes or, for a menu too large for lists, walk it.
TEST(ServeTicketChoices, EveryWalletChoosesFromTheDishesItCanPay) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<double> prices;
        std::vector<size_t> favored_at;  // in favoured order
        // Whether the dishes of each level are expected to be written out as a list. When false
        // the list stays empty and a pick has to walk the menu instead.
        bool reach_listed;
        bool favored_listed;
    };
    std::vector<Case> cases;
    // Shared prices, a place favoured twice.
    cases.push_back({"small menu", {9.0, 5.0, 9.0, 14.0, 5.0, 0.0}, {3, 0, 4, 0}, true, true});
    // A favoured dish whose price is no number, and a favoured place off the menu.
    cases.push_back({"small menu, odd favourites", {9.0, nan, 5.0}, {1, 7, 2, 0}, true, true});
    // Hundreds of distinct prices: too many affordable dishes to list, while every eighth dish
    // favoured still fits; then every dish favoured, backwards, and a place off the menu.
    Case large{"hundreds of prices", {}, {}, false, true};
    // 7919 shares no factor with 400, so the first 400 dishes get 400 different prices from 0 to
    // 99.75 in scrambled order, and the last 100 repeat some of them.
    for (size_t i = 0; i < 500; ++i)
        large.prices.push_back(static_cast<double>(i * 7919 % 400) / 4);
    large.prices[17] = nan;
    for (size_t i = 0; i < large.prices.size(); i += 8) large.favored_at.push_back(i);
    cases.push_back(large);
    // The vector already holds its own copy of the first large case, so the same object can be
    // changed into the second.
    large.what = "hundreds of prices, all favoured";
    large.favored_at.clear();
    // The test compares before it decrements, so the loop visits 499 down to 0 and stops there; a
    // plain i >= 0 would hold forever for an unsigned index.
    for (size_t i = large.prices.size(); i-- > 0;) large.favored_at.push_back(i);
    large.favored_at.push_back(large.prices.size() + 4);
    large.favored_listed = false;
    cases.push_back(large);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double>& prices = c.prices;
        Ids menu;
        for (size_t i = 0; i < prices.size(); ++i) menu.push_back("dish" + std::to_string(i));
        ServeTicket::Choices choices;
        // The prices go in first: favor is given places only and depends on what build worked out
        // from them.
        choices.build(prices);
        choices.favor(c.favored_at);
        EXPECT_EQ(!choices.reach.empty(), c.reach_listed);
        EXPECT_EQ(!choices.favored.empty(), c.favored_listed);
        EXPECT_LE(choices.reach.size(), ServeTicket::Choices::MAX_LISTED);
        EXPECT_LE(choices.favored.size(), ServeTicket::Choices::MAX_LISTED);

        // -0.0 compares equal to 0.0 and so pays for a free dish. Infinity pays every price that
        // is a number, and a wallet that is not a number fails every comparison and pays for
        // nothing.
        for (double wallet :
             {-1.0, -0.0, 0.0, 4.99, 5.0, 8.0, 9.0, 13.99, 14.0, 60.1, 1e6, inf, nan}) {
            SCOPED_TRACE(wallet);
            // The expected result comes from a plain walk of the menu, kept apart from the levels
            // under test.
            std::vector<size_t> affordable;
            for (size_t i = 0; i < prices.size(); ++i)
                if (prices[i] <= wallet) affordable.push_back(i);
            // Favoured order and repeats are both kept. For the small menu and a wallet of 9,
            // places 3, 0, 4, 0 become 0, 4, 0, so two of the three indices give dish 0. The size
            // check must come first, as a place may lie off the menu.
            std::vector<size_t> in_reach;
            for (size_t at : c.favored_at)
                if (at < prices.size() && prices[at] <= wallet) in_reach.push_back(at);
            if (affordable.empty()) {
                ServeTicket t = seated(guest_with(60, wallet));
                test::DrawLog rng({}, {});
                t.order_from(rng, menu, choices);
                EXPECT_EQ(rng.log(), "");
                EXPECT_EQ(t.left_why, Leave::PRICE);
                continue;
            }
            for (bool lean : {false, true}) {
                // A scripted 0.0 falls under the bias and 0.9 does not. With no favourite in reach
                // both rounds use the affordable dishes, and the uniform stays undrawn, which is
                // why the log is then "i" alone.
                const std::vector<size_t>& pool = lean && !in_reach.empty() ? in_reach : affordable;
                for (size_t pick = 0; pick < pool.size(); ++pick) {
                    ServeTicket t = seated(guest_with(60, wallet));
                    test::DrawLog rng({lean ? 0.0 : 0.9}, {static_cast<int64_t>(pick)});
                    t.order_from(rng, menu, choices);
                    EXPECT_EQ(rng.log(), in_reach.empty() ? "i" : "ui");
                    ASSERT_EQ(t.chosen_at, static_cast<int>(pool[pick]));
                    EXPECT_EQ(t.dish_id, menu[pool[pick]]);
                }
            }
        }
    }

    // A price that is not a number is never paid, by any wallet.
    ServeTicket::Choices odd;
    odd.build({nan, 3.0});
    odd.favor({0});
    // Only 3.0 becomes a limit. The sole favourite has no payable price, so no bias is drawn, and
    // a scripted index of 5 ends at the one dish left.
    EXPECT_EQ(odd.limits, (std::vector<double>{3.0}));
    ServeTicket t = seated(guest_with(60, inf));
    test::DrawLog rng({}, {5});
    t.order_from(rng, {"x", "y"}, odd);
    EXPECT_EQ(rng.log(), "i");
    EXPECT_EQ(t.dish_id, "y");

    // A catalogue grown to ten thousand dishes, each at its own price, stays within the bound.
    std::vector<double> many;
    std::vector<size_t> all;
    for (size_t i = 0; i < 10000; ++i) {
        // Prices fall from 10000 to 1 along the menu, so the last dish is the cheapest. Writing
        // out every level in full would take 10000 × 10001 / 2, about 50 million entries.
        many.push_back(static_cast<double>(10000 - i));
        all.push_back(i);
    }
    ServeTicket::Choices big;
    big.build(many);
    big.favor(all);
    EXPECT_LE(big.reach.size() + big.favored.size(), 2 * ServeTicket::Choices::MAX_LISTED);
    EXPECT_EQ(big.levels.back().affordable, 10000u);
    // The lowest level reaches only the dish at price 1, which stands last at 9999. The top level
    // reaches all, so its first dish in menu order is 0, and its last favourite is 9999.
    EXPECT_EQ(big.pick(0, false, 0), 9999u);
    EXPECT_EQ(big.pick(9999, false, 0), 0u);
    EXPECT_EQ(big.pick(9999, true, 9999), 9999u);
}

// The wallet's level is found by halving the limits; for every count of limits, a wallet on
// each limit, just below and above it, reaches exactly the limits it pays.
TEST(ServeTicketChoices, AWalletReachesTheLimitsItPaysForEveryCountOfLimits) {
    // One to seventeen limits covers sizes on, just below and just above several powers of two,
    // where a halving search is easily off by one.
    for (size_t count = 1; count <= 17; ++count) {
        SCOPED_TRACE(count);
        std::vector<double> prices;
        // Odd prices 1, 3, 5 leave a gap of 2, so half a unit either side never lands on a
        // neighbour. With three limits, wallets of 2.5, 3 and 3.5 reach 1, 2 and 2.
        for (size_t i = 0; i < count; ++i) prices.push_back(static_cast<double>(2 * i + 1));
        ServeTicket::Choices choices;
        choices.build(prices);
        for (size_t i = 0; i < count; ++i) {
            for (double wallet : {prices[i] - 0.5, prices[i], prices[i] + 0.5}) {
                SCOPED_TRACE(wallet);
                Guest g;
                g.max_price = wallet;
                // The prices are all different, so counting the dishes a wallet pays also counts
                // its limits.
                const auto expected = static_cast<size_t>(std::count_if(
                    prices.begin(), prices.end(), [&](double p) { return p <= wallet; }));
                EXPECT_EQ(choices.reached(g), expected);
            }
        }
    }
    Guest any;
    EXPECT_EQ(ServeTicket::Choices{}.reached(any), 0u);  // no limits: nothing is paid
}

TEST_F(ServeTicketTest, AffordabilityHonoursThePlayersPrices) {
    // The player's prices replace those of the catalogue: soup goes from 5 to 12 and out of reach,
    // steak from 20 down to 10 and into it. The favoured soup is then unaffordable, so only an
    // index is drawn.
    GameState::global().dish_prices["soup"] = 12.0;
    GameState::global().dish_prices["steak"] = 10.0;  // equality pays
    ServeTicket t = seated(guest_with(60, 10.0));
    test::DrawLog rng({}, {0});
    t.order(rng, {"soup", "steak"}, {"soup"});
    EXPECT_EQ(rng.log(), "i");
    EXPECT_EQ(t.dish_id, "steak");
}

TEST_F(ServeTicketTest, StepsOutsideTheirPhaseDoNothing) {
    ServeTicket t(guest_with(60), 6.0);
    // One draw of each kind is on hand, so the empty log below shows that an order from the queue
    // was turned away before drawing.
    test::DrawLog rng({0.1}, {0});
    t.order(rng, {"soup"});  // not seated yet
    t.start_cook();
    EXPECT_EQ(t.serve_and_pay(0.0, 0.2), 0.0);
    EXPECT_EQ(t.phase, Phase::QUEUED);
    EXPECT_EQ(rng.log(), "");

    t.seat();
    t.seat();
    EXPECT_EQ(t.phase, Phase::SEATED);
    t.start_cook();
    EXPECT_EQ(t.phase, Phase::SEATED);
    t.order(rng, {"soup"});
    t.order(rng, {"salad"});  // a second order is ignored
    EXPECT_EQ(t.dish_id, "soup");
    EXPECT_EQ(rng.log(), "i");
    // The dish is ordered but not cooked, so serving it pays nothing and leaves the phase alone.
    EXPECT_EQ(t.serve_and_pay(0.0, 0.2), 0.0);
    EXPECT_EQ(t.phase, Phase::ORDERED);
    EXPECT_EQ(t.cook_left, 0.0);

    for (Phase final_phase : {Phase::PAID, Phase::LEFT}) {
        ServeTicket done(guest_with(60), 6.0);
        done.phase = final_phase;
        done.seat();
        // The step is longer than the whole patience of 60, yet a finished visit must not lose any
        // of it.
        done.tick(100.0);
        EXPECT_EQ(done.phase, final_phase);
        EXPECT_EQ(done.patience_left, 60.0);
        EXPECT_FALSE(done.is_active());
        EXPECT_FALSE(done.occupies_seat());
    }
}

TEST_F(ServeTicketTest, AWholeVisitRunsBothClocks) {
    ServeTicket t(guest_with(60), 6.0);
    EXPECT_EQ(t.patience_left, 60.0);
    EXPECT_TRUE(t.is_active());
    EXPECT_FALSE(t.occupies_seat());

    t.tick(2.0);  // patience runs in the queue too
    t.seat();
    EXPECT_TRUE(t.occupies_seat());
    test::ScriptedRandom rng({}, {0});
    t.order(rng, {"salad"});
    // The ratio is the share of cooking done, one minus cook_left over cook_time, so it also reads
    // 1 while cook_left is still 0.
    EXPECT_DOUBLE_EQ(t.cook_ratio(), 1.0);  // nothing cooking yet
    t.start_cook();
    EXPECT_EQ(t.phase, Phase::COOKING);
    EXPECT_EQ(t.cook_left, 6.0);
    t.tick(3.0);
    EXPECT_DOUBLE_EQ(t.cook_ratio(), 0.5);
    // The step overshoots the 3 seconds left by 0.1. Cooking stops at exactly 0, but patience pays
    // for the full step, 2 + 3 + 3.1 = 8.1 in all.
    t.tick(3.1);
    EXPECT_EQ(t.phase, Phase::READY);
    EXPECT_EQ(t.cook_left, 0.0);
    EXPECT_TRUE(t.occupies_seat());
    EXPECT_DOUBLE_EQ(t.patience_left, 60.0 - 8.1);

    double paid = t.serve_and_pay(0.0, 0.2);
    // The tip rate is 0.2 × 51.9 / 60 = 0.173, so a salad at 7 brings about 8.21.
    EXPECT_DOUBLE_EQ(paid, 7.0 * (1.0 + 0.2 * (51.9 / 60.0)));
    EXPECT_EQ(t.paid_amount, paid);
    EXPECT_EQ(t.phase, Phase::PAID);
    EXPECT_FALSE(t.occupies_seat());
    // A second serve must neither pay again nor overwrite the amount already recorded.
    EXPECT_EQ(t.serve_and_pay(0.0, 0.2), 0.0);
    EXPECT_EQ(t.paid_amount, paid);
}

TEST_F(ServeTicketTest, PatienceRunningOutEndsTheVisit) {
    struct Case {
        const char* what;
        Phase phase;
        double patience;
        double dt;
        double cook_left_after;
        Leave why;
    };
    // The reason follows from the phase: the queue gives DOOR, seated or ordered gives TABLE,
    // cooking or ready gives FOOD. Patience that reaches exactly 0 is enough to leave. In the last
    // row the dish would be done in the same 6 seconds, but patience is settled first, so
    // cook_left keeps its 6.
    const Case cases[] = {
        {"queued guest without patience leaves on a zero step", Phase::QUEUED, 0.0, 0.0, 0.0,
         Leave::DOOR},
        {"seated guest nobody took the order of", Phase::SEATED, 1.0, 2.0, 0.0, Leave::TABLE},
        {"order taken but never started", Phase::ORDERED, 1.0, 2.0, 0.0, Leave::TABLE},
        {"ready plate still loses patience", Phase::READY, 5.0, 5.0, 0.0, Leave::FOOD},
        {"leaving beats a dish finishing in the same step", Phase::COOKING, 5.0, 6.0, 6.0,
         Leave::FOOD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServeTicket t(guest_with(c.patience), 6.0);
        t.phase = c.phase;
        // Setting the phase by hand bypasses start_cook, which would otherwise have loaded the
        // cooking clock.
        if (c.phase == Phase::COOKING) t.cook_left = 6.0;
        t.tick(c.dt);
        EXPECT_EQ(t.phase, Phase::LEFT);
        EXPECT_EQ(t.patience_left, 0.0);
        EXPECT_EQ(t.cook_left, c.cook_left_after);
        EXPECT_EQ(t.left_why, c.why);
    }
}

TEST_F(ServeTicketTest, TipFollowsPatienceAndTheGuestsMultiplier) {
    struct Case {
        double patience_share, tip_min, tip_max, tip_mult;
        const char* dish;
        double paid;
    };
    // The rate runs from tip_min at no patience to tip_max at full patience and is then multiplied
    // by tip_mult. The second row gives 0.2 × 1.6 = 0.32; the third has no patience left and still
    // tips 0.1 × 1.6 = 0.16. A dish missing from the catalogue costs 0, yet the visit still ends
    // as paid.
    const Case cases[] = {
        {1.0, 0.0, 0.2, 1.0, "salad", 7.0 * 1.2},
        {1.0, 0.0, 0.2, 1.6, "salad", 7.0 * 1.32},
        {0.0, 0.1, 0.2, 1.6, "salad", 7.0 * (1.0 + 0.1 * 1.6)},
        {0.5, 0.0, 0.2, 1.0, "salad", 7.0 * 1.1},
        {1.0, 0.0, 0.2, 1.0, "no_such_dish", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patience_share);
        ServeTicket t(guest_with(40.0, 10.0, c.tip_mult), 6.0);
        t.phase = Phase::READY;
        t.dish_id = c.dish;
        t.patience_left = 40.0 * c.patience_share;
        EXPECT_NEAR(t.serve_and_pay(c.tip_min, c.tip_max), c.paid, 1e-12);
        EXPECT_EQ(t.phase, Phase::PAID);
    }
}

TEST(ServeTicketClocks, ConstructionAndRatiosStayInRange) {
    ServeTicket t(guest_with(30), -2.0);
    // A cook time is raised to at least 0.01, so cook_ratio does not divide by zero or a negative
    // number.
    EXPECT_EQ(t.cook_time, 0.01);
    EXPECT_EQ(t.phase, Phase::QUEUED);
    EXPECT_EQ(t.dish_id, "");
    t.patience_left = 45.0;
    EXPECT_EQ(t.patience_ratio(), 1.0);
    t.patience_left = -3.0;
    EXPECT_EQ(t.patience_ratio(), 0.0);
    t.cook_left = 1.0;  // more than the whole cook time
    // One minus 1.0 / 0.01 would be -99; the ratio is held at 0.
    EXPECT_EQ(t.cook_ratio(), 0.0);

    ServeTicket impatient(guest_with(0.0), 6.0);
    // With a whole patience of 0 the division has no meaning, so the ratio must be given as 0 and
    // not as a value that is no number.
    EXPECT_EQ(impatient.patience_ratio(), 0.0);

    auto guest = guest_with(50);
    ServeTicket shared(guest, 6.0);
    guest->tip_mult = 2.0;  // the ticket holds the same guest, not a copy
    EXPECT_EQ(shared.guest->tip_mult, 2.0);

    ServeTicket nobody(nullptr, 6.0);  // a default guest stands in
    ASSERT_NE(nobody.guest, nullptr);
    EXPECT_EQ(nobody.patience_left, Guest{}.patience);
    nobody.tick(1.0);
    EXPECT_NEAR(nobody.patience_ratio(), 59.0 / 60.0, 1e-12);
}

// A venue hands a finished ticket to the next guest, a new one or its old one spawned again in
// place; nothing of the last visit may show.
TEST(ServeTicketClocks, ARestartedTicketIsANewTicketForTheNextGuest) {
    for (bool in_place : {false, true})
        for (double cook_time : {4.5, -1.0}) {
            SCOPED_TRACE(cook_time);
            SCOPED_TRACE(in_place ? "its own guest again" : "a new guest");
            ServeTicket t(guest_with(30), 6.0);
            // The text is long enough to need its own memory, so an equal capacity after the
            // restart shows that the string was emptied and not replaced.
            t.dish_id = "a dish id too long to sit inside the string";
            const size_t room = t.dish_id.capacity();
            // Every field gets a value that a new ticket would not have, so one that restart
            // forgets shows up below. A field added to the ticket needs a line here and a
            // comparison there.
            t.chosen_at = 3;
            t.phase = Phase::LEFT;
            t.patience_left = 2.0;
            t.cook_left = 1.5;
            t.paid_amount = 12.0;
            t.left_why = Leave::FOOD;

            auto next = in_place ? t.guest : guest_with(45);
            if (in_place) {
                // Only the guest changes here; the ticket still has 2.0 of patience left, so
                // restart must read the new 45 from the guest.
                next->patience = 45;  // as the spawn in place writes it
                t.restart(cook_time);
            } else {
                t.restart(next, cook_time);
            }
            // Comparing with a newly constructed ticket ties restart to the constructor, including
            // the floor on a cook time of -1.
            const ServeTicket fresh(next, cook_time);
            EXPECT_EQ(t.guest, next);
            EXPECT_EQ(t.dish_id, fresh.dish_id);
            EXPECT_EQ(t.dish_id.capacity(), room);  // no new room for the next dish
            EXPECT_EQ(t.chosen_at, fresh.chosen_at);
            EXPECT_EQ(t.phase, fresh.phase);
            EXPECT_EQ(t.patience_left, fresh.patience_left);
            EXPECT_EQ(t.cook_time, fresh.cook_time);
            EXPECT_EQ(t.cook_left, fresh.cook_left);
            EXPECT_EQ(t.paid_amount, fresh.paid_amount);
            EXPECT_EQ(t.left_why, fresh.left_why);
        }
    ServeTicket nobody(guest_with(30), 6.0);
    nobody.restart(nullptr, 6.0);  // a default guest stands in, as in a new ticket
    ASSERT_NE(nobody.guest, nullptr);
    EXPECT_EQ(nobody.patience_left, Guest{}.patience);
}

// Runs on the game's own data, so the share of light dishes is worked out from the catalogue and
// not written down.
class ServeTicketShipped : public test::ShippedDataTest {};

TEST_F(ServeTicketShipped, FavouredLightDishesWinMostOrders) {
    const Ids all = DishData::all_ids();
    Ids light;
    for (const auto& id : all)
        if (DishData::has_tag(id, "light")) light.push_back(id);

    // The fixed seed makes the thousand orders the same on each run.
    RandomSource rng(4711);
    int light_orders = 0;
    const int orders = 1000;
    for (int i = 0; i < orders; ++i) {
        ServeTicket burger_only = seated(guest_with(60, 1000));
        // The favourites are not on this one-dish menu, so the guest must fall back to the burger
        // and not order off the menu.
        burger_only.order(rng, {"cheeseburger"}, light);  // no light dish on this menu to favour
        EXPECT_EQ(burger_only.dish_id, "cheeseburger");

        ServeTicket t = seated(guest_with(60, 1000));
        t.order(rng, all, light);
        light_orders += DishData::has_tag(t.dish_id, "light");
    }
    // 0.7 + 0.3 × the light share of the menu; an unbiased pick would land near the share alone.
    const double share = static_cast<double>(light.size()) / static_cast<double>(all.size());
    const double observed = static_cast<double>(light_orders) / orders;
    EXPECT_GE(observed, 0.4);
    // If a fifth of the menu were light, the expected share would be 0.7 + 0.3 × 0.2 = 0.76. Over
    // 1000 orders chance moves this by about 0.014, so 0.06 leaves roughly four times that.
    EXPECT_NEAR(observed, ServeTicket::FAVORED_BIAS + (1.0 - ServeTicket::FAVORED_BIAS) * share,
                0.06);
}

}  // namespace isle
