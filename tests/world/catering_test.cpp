/*
 * Follows a banquet from the day's roll to the save file. A roll yields a cover count or 0; an
 * offer waits in the state's catering_offer until accept moves it to catering_booked, takes the
 * upfront cost and starts the countdown of days. Prices, chance, cover range and lead time come
 * from the "banquet" dataset, and tests that put none run on the defaults.
 */
#include "world/catering.h"

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

class CateringTest : public test::FixtureDataTest {};

TEST_F(CateringTest, DefaultsAndTheMoneyOfABanquet) {
    // Null stands for a dataset that is absent, the array for one of the wrong shape, and the
    // object for one whose member has the wrong type.
    for (const Json& data : {Json(), Json::array({1}), Json::parse(R"({"chance": "often"})")}) {
        if (data.is_null())
            GameData::global().clear();
        else
            put("banquet", data);
        EXPECT_EQ(Catering::chance(), 0.18);
        EXPECT_EQ(Catering::min_covers(), 10);
        EXPECT_EQ(Catering::max_covers(), 30);
        EXPECT_EQ(Catering::lead_days(), 2);
        // The default rates are 4 and 14 per cover: 20 x 4 = 80 to pay and 20 x 14 = 280 to earn.
        EXPECT_DOUBLE_EQ(Catering::upfront_cost(20), 80.0);
        EXPECT_DOUBLE_EQ(Catering::fee(20), 280.0);
    }
    // A fractional lead time is cut, not rounded, so 3.7 gives 3 days.
    put("banquet", {{"cost_per_cover", 5.5}, {"fee_per_cover", 12.0}, {"lead_days", 3.7}});
    EXPECT_DOUBLE_EQ(Catering::upfront_cost(10), 55.0);
    EXPECT_DOUBLE_EQ(Catering::fee(10), 120.0);
    EXPECT_EQ(Catering::lead_days(), 3);
}

TEST_F(CateringTest, AnOfferCostsOneDrawAndAnotherForItsCovers) {
    put("banquet", {{"chance", 0.25}, {"min_covers", 12}, {"max_covers", 16}});
    struct Case {
        double draw;
        int covers;
        const char* draws;
    };
    // The test is draw < chance, so 0.25 itself misses. A miss ends after the first draw and
    // leaves the int draw unused.
    const Case cases[] = {{0.0, 15, "ui"}, {0.2499, 15, "ui"}, {0.25, 0, "u"}, {0.9, 0, "u"}};
    for (const auto& c : cases) {
        test::DrawLog rng({c.draw}, {15});
        EXPECT_EQ(Catering::roll_offer(rng), c.covers) << c.draw;
        EXPECT_EQ(rng.log(), c.draws) << c.draw;
    }
    // The cover range reaches the int draw as it stands.
    test::DrawLog low({0.0}, {1});
    // The scripted 1 lies below 12 to 16 and comes out as the lower end.
    EXPECT_EQ(Catering::roll_offer(low), 12);
}

TEST_F(CateringTest, SomeFreshDayAmongFortySeedsBringsAnOffer) {
    int offers = 0;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        RandomSource rng(seed);
        int covers = Catering::roll_offer(rng);
        if (covers == 0) continue;
        ++offers;
        EXPECT_GE(covers, 10);
        EXPECT_LE(covers, 30);
    }
    // At the default chance of 0.18, forty misses in a row would have a probability of about
    // 0.0004, and fixed seeds make the outcome repeatable.
    EXPECT_GT(offers, 0);
}

TEST_F(CateringTest, AcceptingBooksTheOfferAndPaysUpFront) {
    GameState state;
    state.money = 100.0;
    EXPECT_FALSE(Catering::accept(state));  // nothing offered

    state.catering_offer = 20;
    EXPECT_TRUE(Catering::accept(state));
    EXPECT_DOUBLE_EQ(state.money, 20.0);
    EXPECT_EQ(state.catering_booked, 20);
    EXPECT_EQ(state.catering_offer, 0);
    EXPECT_EQ(state.catering_days_left, 2);

    state.catering_offer = 15;
    state.money = 1000.0;
    EXPECT_FALSE(Catering::accept(state));  // one banquet at a time
    EXPECT_EQ(state.catering_booked, 20);
    EXPECT_EQ(state.catering_offer, 15);

    GameState poor;
    // One short of the 80 that 20 covers cost; a refusal must leave both offer and money as they
    // were.
    poor.money = 79.0;
    poor.catering_offer = 20;
    EXPECT_FALSE(Catering::accept(poor));
    EXPECT_EQ(poor.catering_offer, 20);
    EXPECT_EQ(poor.money, 79.0);
}

TEST_F(CateringTest, ABookedBanquetSurvivesASaveAndReload) {
    test::TempDir user;
    SaveManager saves(user.path());
    GameState state;
    state.catering_booked = 18;
    state.catering_days_left = 2;
    ASSERT_TRUE(saves.save(state.to_dict()));
    GameState loaded;
    loaded.from_dict(saves.load_data());
    EXPECT_EQ(loaded.catering_booked, 18);
    EXPECT_EQ(loaded.catering_days_left, 2);
    EXPECT_EQ(loaded.catering_offer, 0);
}

}  // namespace isle
