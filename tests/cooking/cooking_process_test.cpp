/*
 * Tests the timer of a single item on the heat. Its state, progress and burn progress all follow
 * from the elapsed seconds measured against the cooking and burning times. The clock runs only
 * after start(), pauses on stop() and halts for good once the item is burnt. The last test runs
 * the steak's timer side by side with its doneness ladder to show that both only ever move
 * forward.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "cooking/cooking_fixture.h"
#include "cooking/cooking_process.h"
#include "cooking/doneness.h"

namespace isle {

using State = CookingProcess::State;
using CookingProcessTest = test::CookingDataTest;

TEST_F(CookingProcessTest, PastaCooksOnlyOnTheHeatAndStaysBurnt) {
    CookingProcess pasta = CookingProcess::from_data("pasta");
    EXPECT_EQ(pasta.id, "pasta");
    EXPECT_DOUBLE_EQ(pasta.cook_time, 8.0);
    EXPECT_DOUBLE_EQ(pasta.burn_time, 22.0);
    EXPECT_EQ(pasta.state(), State::RAW);
    EXPECT_STREQ(pasta.state_key(), "cooking.raw");

    pasta.advance(5.0);  // not on the heat yet
    EXPECT_EQ(pasta.state(), State::RAW);
    EXPECT_DOUBLE_EQ(pasta.elapsed, 0.0);

    pasta.start();
    pasta.advance(4.0);
    EXPECT_EQ(pasta.state(), State::COOKING);
    EXPECT_DOUBLE_EQ(pasta.progress(), 0.5);
    EXPECT_STREQ(pasta.state_key(), "cooking.cooking");
    // Now at 9 s, past the 8 s cooking time but short of the 22 s burning time; progress stays
    // capped at 1.
    pasta.advance(5.0);
    EXPECT_EQ(pasta.state(), State::DONE);
    EXPECT_DOUBLE_EQ(pasta.progress(), 1.0);
    EXPECT_STREQ(pasta.state_key(), "cooking.done");
    pasta.advance(20.0);
    EXPECT_EQ(pasta.state(), State::BURNT);
    EXPECT_STREQ(pasta.state_key(), "cooking.burnt");
    // The value is remembered because a burnt item takes no more time, so a further 50 s must
    // leave the clock where it is.
    const double burnt_at = pasta.elapsed;
    pasta.advance(50.0);
    EXPECT_DOUBLE_EQ(pasta.elapsed, burnt_at);
    EXPECT_EQ(pasta.state(), State::BURNT);
}

TEST_F(CookingProcessTest, StopKeepsTheTimeAndStartResumes) {
    CookingProcess p("x", 4.0, 8.0);
    p.start();
    p.advance(2.0);
    p.stop();
    // These 3 s pass off the heat and are lost; after the restart the clock goes on from 2 s and
    // reaches 5 s.
    p.advance(3.0);
    EXPECT_DOUBLE_EQ(p.elapsed, 2.0);
    p.start();
    p.advance(3.0);
    EXPECT_DOUBLE_EQ(p.elapsed, 5.0);
    EXPECT_EQ(p.state(), State::DONE);
}

TEST_F(CookingProcessTest, StatesChangeExactlyAtTheirTimes) {
    CookingProcess p("x", 4.0, 8.0);
    // Both limits belong to the later state: exactly 4 s is done and exactly 8 s is burnt. Burn
    // progress covers only the stretch between them, so 6 s gives (6 - 4) / (8 - 4) = 0.5, and it
    // is held within 0 and 1 outside it.
    struct Case {
        double elapsed;
        State state;
        double burn_progress;
    } cases[] = {
        {0.0, State::RAW, 0.0},        {-1.0, State::RAW, 0.0},  {2.0, State::COOKING, 0.0},
        {3.999, State::COOKING, 0.0},  {4.0, State::DONE, 0.0},  {6.0, State::DONE, 0.5},
        {7.999, State::DONE, 0.99975}, {8.0, State::BURNT, 1.0}, {30.0, State::BURNT, 1.0}};
    for (const auto& c : cases) {
        // The state is worked out from elapsed at each call, so setting the field is enough and no
        // start() or advance() is needed.
        p.elapsed = c.elapsed;
        EXPECT_EQ(p.state(), c.state) << c.elapsed;
        EXPECT_NEAR(p.burn_progress(), c.burn_progress, 1e-9) << c.elapsed;
        EXPECT_GE(p.progress(), 0.0);
        EXPECT_LE(p.progress(), 1.0);
    }
}

TEST_F(CookingProcessTest, TimesAreBoundedBelowAndAgainstNonNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cooking time is at least 0.01, and the burning time at least 0.01 above the cooking time
    // that results. So 6 and 2 become 6 and 6.01, and two non-numbers become 0.01 and 0.02. This
    // keeps a done stage between cooking and burnt.
    struct Case {
        double cook, burn, want_cook, want_burn;
    } cases[] = {{0.0, 5.0, 0.01, 5.0}, {-3.0, -1.0, 0.01, 0.02}, {6.0, 6.0, 6.0, 6.01},
                 {6.0, 2.0, 6.0, 6.01}, {nan, nan, 0.01, 0.02},   {8.0, 20.0, 8.0, 20.0}};
    for (const auto& c : cases) {
        CookingProcess p("x", c.cook, c.burn);
        EXPECT_DOUBLE_EQ(p.cook_time, c.want_cook) << c.cook << " " << c.burn;
        EXPECT_DOUBLE_EQ(p.burn_time, c.want_burn) << c.cook << " " << c.burn;
        EXPECT_FALSE(p.active);
        EXPECT_DOUBLE_EQ(p.elapsed, 0.0);
    }
    // Time that is no number, or runs backwards, never reaches the clock.
    CookingProcess p("x", 4.0, 8.0);
    p.start();
    p.advance(nan);
    p.advance(-2.0);
    // An endless step is ignored too; otherwise the item would burn at once.
    p.advance(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(p.elapsed, 0.0);
}

TEST_F(CookingProcessTest, AnItemWithoutDataTakesTheDefaultTimings) {
    CookingProcess p = CookingProcess::from_data("toast");
    EXPECT_EQ(p.id, "toast");
    EXPECT_DOUBLE_EQ(p.cook_time, 8.0);
    EXPECT_DOUBLE_EQ(p.burn_time, 20.0);
    // Each figure is repaired separately: the text falls back to the default 8.0, and the 0.5
    // given for burning is then lifted to 8.01.
    put("cooking", Json::parse(R"({"toast": {"cook_time": "soon", "burn_time": 0.5}})"));
    p = CookingProcess::from_data("toast");
    EXPECT_DOUBLE_EQ(p.cook_time, 8.0);
    EXPECT_DOUBLE_EQ(p.burn_time, 8.01);
}

TEST_F(CookingProcessTest, SteakClimbsItsLadderInStepWithItsTimer) {
    CookingProcess steak = CookingProcess::from_data("steak");
    const Json stages = Doneness::stages_for("steak");
    steak.start();
    State last_state = steak.state();
    int last_stage = 0;
    double last_progress = 0.0;
    std::vector<State> seen = {last_state};
    // Steps of 0.5 are exact in binary, so the clock meets 3.5 s and 15 s precisely and no limit
    // is missed through rounding.
    for (int step = 0; step < 32; ++step) {  // 0.5 s steps up to 16 s
        steak.advance(0.5);
        const State state = steak.state();
        const int stage = Doneness::stage_index(stages, steak.elapsed);
        // This comparison relies on the order in which the states are declared: raw, cooking,
        // done, burnt.
        EXPECT_GE(state, last_state);
        EXPECT_GE(stage, last_stage);
        EXPECT_GE(steak.progress(), last_progress);
        // Only changes are recorded, so the final list shows that no state was skipped or visited
        // twice.
        if (state != last_state) seen.push_back(state);
        last_state = state;
        last_stage = stage;
        last_progress = steak.progress();
    }
    EXPECT_EQ(seen, (std::vector<State>{State::RAW, State::COOKING, State::DONE, State::BURNT}));
    EXPECT_EQ(last_stage, 5);
    EXPECT_DOUBLE_EQ(last_progress, 1.0);
    EXPECT_EQ(Doneness::stage_key(stages, steak.elapsed), "doneness.burnt");
}

}  // namespace isle
