// The shipped cooking, doneness, batch, component and product datasets, read through the rules
// that use them: what the hands-on kitchen screens promise the player holds for the real data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/batch_cook.h"
#include "cooking/cooking_process.h"
#include "cooking/doneness.h"
#include "service/prep_store.h"
#include "service/service_plan.h"
#include "storage/freshness_item.h"
#include "support/game_fixture.h"

namespace isle {

using State = CookingProcess::State;
using ShippedCooking = test::ShippedDataTest;

namespace {

// The state after `seconds` on the heat, reached in frame-sized steps as the station does.
CookingProcess cooked_for(const std::string& id, double seconds) {
    CookingProcess p = CookingProcess::from_data(id);
    p.start();
    // The small margin keeps rounding in the target from adding a step. A time between two steps
    // is rounded up: 3.5 s takes 14 steps, and 3.6 s would take 15 and end at 3.75 s.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.25) p.advance(0.25);
    return p;
}

}  // namespace

TEST_F(ShippedCooking, PastaCooksInEightAndBurnsAtTwentyTwoWithoutStages) {
    CookingProcess pasta = CookingProcess::from_data("pasta");
    EXPECT_DOUBLE_EQ(pasta.cook_time, 8.0);
    EXPECT_DOUBLE_EQ(pasta.burn_time, 22.0);
    // Without stages there is no doneness to order, so pasta is judged by its timer alone.
    EXPECT_TRUE(Doneness::stages_for("pasta").empty());
    EXPECT_TRUE(Doneness::orderable_indices("pasta").empty());
}

TEST_F(ShippedCooking, EveryStationItemHasANameAndCooksBeforeItBurns) {
    for (const char* id : {"pasta", "steak", "fries"}) {
        const Json& entry = as_object(GameData::global().get_entry("cooking", id));
        EXPECT_FALSE(str_of(entry, "name_key", "").empty()) << id;
        const CookingProcess p = CookingProcess::from_data(id);
        // The data's own figures, not the timer's lower bounds.
        EXPECT_DOUBLE_EQ(p.cook_time, real_of(entry, "cook_time", -1.0)) << id;
        // The fallback of -1 lies below anything the timer accepts, so a figure missing from the
        // data, or one the timer had to raise, fails the comparison.
        EXPECT_DOUBLE_EQ(p.burn_time, real_of(entry, "burn_time", -1.0)) << id;
        // Being done right at the cooking time also shows that the gap before burning is wider
        // than one step of 0.25 s.
        EXPECT_EQ(cooked_for(id, p.cook_time).state(), State::DONE) << id;
        EXPECT_EQ(cooked_for(id, p.burn_time).state(), State::BURNT) << id;
    }
}

TEST_F(ShippedCooking, SteakHasSixStagesOnItsTimingsAndBurnsWithinSixteenSeconds) {
    const Json stages = Doneness::stages_for("steak");
    ASSERT_EQ(stages.size(), 6u);
    // Each time is the very start of a stage, which already belongs to that stage.
    const struct {
        double at;
        int stage;
    } cases[] = {{0.0, 0}, {3.5, 1}, {6.0, 2}, {8.0, 3}, {10.0, 4}, {15.0, 5}};
    for (const auto& c : cases) EXPECT_EQ(Doneness::stage_index(stages, c.at), c.stage) << c.at;
    EXPECT_EQ(str_of(as_object(stages[3]), "key", ""), "doneness.medium");
    EXPECT_EQ(Doneness::stage_key(stages, 8.0), "doneness.medium");
    EXPECT_EQ(Doneness::orderable_indices("steak"), (std::vector<int>{1, 2, 3, 4}));
    for (size_t i = 0; i < stages.size(); ++i)
        EXPECT_FALSE(str_of(as_object(stages[i]), "key", "").empty()) << i;

    // This takes 64 steps of 0.25 s and ends a second after the burnt stage begins.
    EXPECT_EQ(cooked_for("steak", 16.0).state(), State::BURNT);
    // The timer and the ladder agree on burnt all the way.
    CookingProcess steak = CookingProcess::from_data("steak");
    steak.start();
    // The two sides come from separate datasets, so a burning time changed in one and not in the
    // other shows up at the first step where they differ.
    for (int step = 0; step < 32; ++step) {
        steak.advance(0.5);
        EXPECT_EQ(steak.state() == State::BURNT, Doneness::stage_index(stages, steak.elapsed) == 5)
            << steak.elapsed;
    }
}

TEST_F(ShippedCooking, PastaPotCooksInEightHoldsAHundredAndKeepsEighteenSeconds) {
    BatchCook pot = BatchCook::from_data("pasta_pot");
    EXPECT_DOUBLE_EQ(pot.cook_time, 8.0);
    EXPECT_EQ(pot.batch_size, 100);
    EXPECT_DOUBLE_EQ(pot.shelf_life, 18.0);
}

TEST_F(ShippedCooking, BoiledPastaServesFastAndSpoilsOnTheThirdDaySteakOnTheSecond) {
    PrepStore store;
    // With an empty store the dish has to be made from scratch, which takes 10 s; once portions
    // are in stock the same call gives 2 s.
    EXPECT_DOUBLE_EQ(ServicePlan::for_serve(store, "boiled_pasta")["seconds"].get<double>(), 10.0);
    const Json& pasta = as_object(GameData::global().get_entry("components", "boiled_pasta"));
    const int batch = static_cast<int>(int_of(pasta, "batch_portions", 8));
    const int cap = static_cast<int>(int_of(pasta, "gn_capacity", 12));
    EXPECT_FALSE(str_of(pasta, "name_key", "").empty());
    // The store reports how many portions it took in, so this also requires a full batch to fit
    // into one container.
    EXPECT_EQ(store.add("boiled_pasta", batch, cap), batch);
    EXPECT_DOUBLE_EQ(ServicePlan::for_serve(store, "boiled_pasta")["seconds"].get<double>(), 2.0);

    struct Case {
        const char* id;
        size_t spoils_on_day;
    } cases[] = {{"boiled_pasta", 3}, {"steak_cut", 2}};
    for (const auto& c : cases) {
        PrepStore full;
        // The capacity of 100 is far above the 8 portions, so it plays no part in the count.
        full.add(c.id, 8, 100);
        size_t day = 0;
        // The limit of ten days ends the loop for a component that never spoils, and the check on
        // the day then fails instead of the test hanging.
        while (day < 10 && full.count(c.id) > 0) {
            ++day;
            const auto spoiled = full.advance_day();
            if (day == 1 && c.spoils_on_day > 1) {
                // One day uses up an equal share of the shelf life: pasta lasting 3 days stands at
                // about 0.67 after the first, and steak lasting 2 days at 0.5.
                EXPECT_NEAR(full.freshness(c.id), 1.0 - 1.0 / static_cast<double>(c.spoils_on_day),
                            0.01)
                    << c.id;
            }
            // Spoiled goods must be reported on the day the stock disappears and on no day before
            // it.
            EXPECT_EQ(!spoiled.empty(), full.count(c.id) == 0) << c.id;
        }
        EXPECT_EQ(day, c.spoils_on_day) << c.id;
    }
}

TEST_F(ShippedCooking, SpaghettiKeepsFortySecondsColdAndOutsideSpoilsFourTimesFaster) {
    EXPECT_DOUBLE_EQ(FreshnessItem::outside_multiplier(), 4.0);
    for (const char* id : {"spaghetti", "steak", "tomato"}) {
        EXPECT_FALSE(str_of(as_object(member(FreshnessItem::config(), id)), "name_key", "").empty())
            << id;
        EXPECT_GT(FreshnessItem::from_data(id).shelf_life_cold, 0.01) << id;
    }
    FreshnessItem spaghetti = FreshnessItem::from_data("spaghetti");
    EXPECT_DOUBLE_EQ(spaghetti.shelf_life_cold, 40.0);
    // The item has not been put in the cold, so 10 s count four times and use up the whole shelf
    // life of 40 s.
    spaghetti.advance(10.0);
    EXPECT_TRUE(spaghetti.is_spoiled());
}

}  // namespace isle
