/*
 * Drives the two-phase kitchen screen through its buttons and hand-fed frame times, then checks
 * the label texts, the button states and the stock behind them. A test enters the screen, clicks
 * to start an action and passes seconds to process() until the action ends, so the results depend
 * on the times given and not on how fast the test runs. Expected texts go through the translation
 * lookup, which keeps the checks independent of the wording. The last test continues through the
 * save file into a second screen built from the loaded state.
 */
#include "cooking_fixture.h"
#include "save/save_manager.h"
#include "scenes/cooking_station/kitchen_widgets.h"
#include "scenes/two_phase/two_phase.h"

namespace isle {

namespace {

constexpr const char* PASTA = "boiled_pasta";

}  // namespace

class TwoPhaseTest : public test::CookingScreens {
protected:
    // Builds the expected container line. The capacity is fixed at 12, and freshness is a whole
    // percentage, so two thirds left is passed as 67.
    QString gn_line(int have, int fresh) {
        return ui_text("twophase.gn", {{"name", I18n::global().t("component.boiled_pasta")},
                                       {"have", have},
                                       {"cap", 12},
                                       {"fresh", fresh}});
    }
    // Runs the action under way to its end, frame by frame.
    void finish(TwoPhase* kitchen) {
        // The frame limit ends the loop if an action never finishes: 2000 frames of 1/60 second
        // are about 33 seconds, well beyond the six seconds of a batch.
        for (int frame = 0; frame < 2000 && kitchen->action() != TwoPhase::Action::NONE; ++frame)
            kitchen->process(1.0 / 60.0);
    }
};

TEST_F(TwoPhaseTest, TwoPrepsFillTheContainerEightThenFour) {
    auto* kitchen = enter<TwoPhase>("TwoPhase");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(text_of("Title"), ui_text("phase.morning"));
    EXPECT_EQ(text_of("GnLabel"), gn_line(0, 100));
    EXPECT_EQ(button("BtnPrep")->text(), ui_text("twophase.prep_batch", {{"n", 8}}));
    EXPECT_TRUE(button("BtnPrep")->isEnabled());
    EXPECT_FALSE(button("BtnServe")->isEnabled());

    button("BtnPrep")->click();
    // Starting an action makes the screen ask for frames; once the action ends, the request is
    // dropped again.
    EXPECT_TRUE(kitchen->wants_frames());
    EXPECT_TRUE(host->clock().is_running());
    // While the batch is on, no other action starts.
    for (const char* name : {"BtnPrep", "BtnServe", "BtnPhase", "BtnNextDay"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("BtnBack")->isEnabled());
    kitchen->process(3.0);  // half of the 6 seconds
    EXPECT_EQ(control<TimerBar>("ActionBar")->value(), 50);
    // Portions are credited when the batch ends, not bit by bit, so half-way through there are
    // still none.
    EXPECT_EQ(kitchen->store().count(PASTA), 0);
    kitchen->process(3.0);
    EXPECT_EQ(kitchen->action(), TwoPhase::Action::NONE);
    EXPECT_EQ(control<TimerBar>("ActionBar")->value(), 0);
    EXPECT_FALSE(kitchen->wants_frames());
    EXPECT_EQ(text_of("GnLabel"), gn_line(8, 100));

    button("BtnPrep")->click();
    finish(kitchen);
    // The second batch of 8 finds only 4 free places, so the stock stops at 12 instead of reaching
    // 16.
    EXPECT_EQ(text_of("GnLabel"), gn_line(12, 100));
}

TEST_F(TwoPhaseTest, ServiceServesFromScratchWhenEmptyAndFromTheContainerWhenStocked) {
    auto* kitchen = enter<TwoPhase>("TwoPhase");
    button("BtnPhase")->click();
    EXPECT_EQ(text_of("Title"), ui_text("phase.service"));
    EXPECT_EQ(button("BtnPhase")->text(), ui_text("twophase.to_prep"));
    EXPECT_FALSE(button("BtnPrep")->isEnabled());
    EXPECT_TRUE(button("BtnServe")->isEnabled());

    button("BtnServe")->click();  // nothing prepared: ten seconds from scratch
    // The two steps bracket the ten seconds: 9.9 falls short and 10.1 is past the end, so no exact
    // floating-point sum is needed.
    kitchen->process(9.9);
    EXPECT_NE(kitchen->action(), TwoPhase::Action::NONE);
    kitchen->process(0.2);
    EXPECT_EQ(kitchen->action(), TwoPhase::Action::NONE);
    EXPECT_EQ(text_of("ResultLabel"), ui_text("twophase.from_scratch"));
    EXPECT_EQ(text_of("ServedLabel"), ui_text("twophase.served", {{"n", 1}}));

    button("BtnPhase")->click();  // back to the morning: the result line clears
    EXPECT_EQ(text_of("ResultLabel"), "");
    button("BtnPrep")->click();
    finish(kitchen);
    button("BtnPhase")->click();

    button("BtnServe")->click();  // the portion leaves the container at once
    EXPECT_EQ(text_of("GnLabel"), gn_line(7, 100));
    kitchen->process(1.9);
    EXPECT_NE(kitchen->action(), TwoPhase::Action::NONE);
    kitchen->process(0.2);
    EXPECT_EQ(text_of("ResultLabel"), ui_text("twophase.from_prep"));
    EXPECT_EQ(text_of("ServedLabel"), ui_text("twophase.served", {{"n", 2}}));
}

TEST_F(TwoPhaseTest, StockAgesByTheDayAndSpoilsOnTheThird) {
    auto* kitchen = enter<TwoPhase>("TwoPhase");
    button("BtnPrep")->click();
    finish(kitchen);
    button("BtnNextDay")->click();
    // Each day takes a third of the freshness: 2/3 shows as 67, 1/3 as 33, and the third day
    // empties the container.
    EXPECT_EQ(text_of("GnLabel"), gn_line(8, 67));
    EXPECT_EQ(text_of("ResultLabel"), "");
    button("BtnNextDay")->click();
    EXPECT_EQ(text_of("GnLabel"), gn_line(8, 33));
    button("BtnNextDay")->click();
    // Spoiled stock leaves 0 per cent on the line, unlike the unused container, which shows 100
    // with no portions in it.
    EXPECT_EQ(text_of("GnLabel"), gn_line(0, 0));
    EXPECT_EQ(text_of("ResultLabel"), ui_text("twophase.spoiled"));
}

TEST_F(TwoPhaseTest, TheStoreSurvivesSaveAndLoad) {
    auto* kitchen = enter<TwoPhase>("TwoPhase");
    button("BtnPrep")->click();
    finish(kitchen);
    button("BtnNextDay")->click();
    button("BtnPhase")->click();
    button("BtnServe")->click();
    kitchen->process(1.0);  // left half-way: the plate is abandoned, the last save stands
    button("BtnBack")->click();
    test::flush_events();

    // A fresh start of the game reads the saved file.
    GameState::global().reset();
    // The reset has to empty the state first, or the checks below could pass on values still in
    // memory.
    EXPECT_EQ(GameState::global().prep, Json::object());
    GameState::global().from_dict(SaveManager::global().load_data());
    auto* again = enter<TwoPhase>("TwoPhase");
    // The abandoned plate had already taken a portion out of the running screen's store, yet 8
    // come back, because the file still holds the state from before that serving.
    EXPECT_EQ(again->store().count(PASTA), 8);
    EXPECT_NEAR(again->store().freshness(PASTA), 2.0 / 3.0, 1e-9);
    EXPECT_EQ(text_of("GnLabel"), gn_line(8, 67));
    EXPECT_EQ(text_of("ServedLabel"), ui_text("twophase.served", {{"n", 0}}));
}

}  // namespace isle
