/*
 * Drives the batch pot screen through its buttons and checks the labels, bars and enabled states
 * that result. Time passes only through the explicit process calls, so each test decides how far a
 * pot has cooked or aged. A pot goes from cooking to ready to spoiled, and a new one can be
 * started from either of the last two.
 */
#include "cooking_fixture.h"
#include "scenes/batch_pot/batch_pot.h"
#include "scenes/cooking_station/kitchen_widgets.h"

namespace isle {

using BatchPotTest = test::CookingScreens;

TEST_F(BatchPotTest, CookThenHandOutWhileItKeepsThenItSpoils) {
    auto* pot = enter<BatchPot>("BatchPot");
    ASSERT_NE(pot, nullptr);
    auto* fresh_bar = control<TimerBar>("FreshBar");
    auto* cook_bar = control<TimerBar>("CookBar");
    EXPECT_EQ(button("BtnCookPot")->text(), ui_text("batch.cook_pot", {{"n", 100}}));
    EXPECT_TRUE(button("BtnCookPot")->isEnabled());
    EXPECT_FALSE(button("BtnTake")->isEnabled());
    EXPECT_TRUE(fresh_bar->isHidden());
    EXPECT_EQ(text_of("StateLabel"), "");
    EXPECT_FALSE(pot->wants_frames());

    button("BtnCookPot")->click();
    EXPECT_TRUE(pot->wants_frames());
    EXPECT_TRUE(host->clock().is_running());
    // 4 of 8 cooking seconds fill the bar to 50; the next 4 finish the pot exactly.
    pot->process(4.0);
    EXPECT_EQ(cook_bar->value(), 50);
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.cooking"));
    EXPECT_EQ(text_of("PortionsLabel"), "");
    EXPECT_TRUE(fresh_bar->isHidden());
    EXPECT_FALSE(button("BtnCookPot")->isEnabled());  // one pot at a time
    EXPECT_FALSE(button("BtnTake")->isEnabled());

    pot->process(4.0);
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.keeps", {{"pct", 100}}));
    EXPECT_EQ(text_of("PortionsLabel"), ui_text("batch.portions", {{"n", 100}}));
    EXPECT_FALSE(fresh_bar->isHidden());
    EXPECT_TRUE(button("BtnTake")->isEnabled());
    EXPECT_TRUE(button("BtnCookPot")->isEnabled());
    for (int i = 0; i < 3; ++i) button("BtnTake")->click();
    EXPECT_EQ(text_of("PortionsLabel"), ui_text("batch.portions", {{"n", 97}}));

    // The pot keeps for 18 seconds after it is ready, so 9 leave it at half. The 10 seconds that
    // follow overshoot the limit by one, and the bar still stops at 0.
    pot->process(9.0);
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.keeps", {{"pct", 50}}));
    EXPECT_EQ(fresh_bar->value(), 50);
    EXPECT_EQ(fresh_bar->tint(), KitchenLook::freshness_colour(0.5));

    pot->process(10.0);
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.spoiled"));
    EXPECT_EQ(text_of("PortionsLabel"), ui_text("batch.portions", {{"n", 0}}));
    EXPECT_FALSE(fresh_bar->isHidden());
    EXPECT_EQ(fresh_bar->value(), 0);
    EXPECT_FALSE(button("BtnTake")->isEnabled());
    // A spoiled pot has nothing left to advance, so the screen stops asking for frames, as it did
    // before the first pot.
    EXPECT_FALSE(pot->wants_frames());

    // A new pot after a spoiled one shows its own full count.
    button("BtnCookPot")->click();
    pot->process(8.0);
    EXPECT_EQ(text_of("PortionsLabel"), ui_text("batch.portions", {{"n", 100}}));
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.keeps", {{"pct", 100}}));
}

TEST_F(BatchPotTest, CookingAgainDiscardsAReadyPot) {
    auto* pot = enter<BatchPot>("BatchPot");
    button("BtnCookPot")->click();
    pot->process(8.0);
    button("BtnTake")->click();
    // After 3 of its 18 seconds the pot is still good and holds 99 portions, so what is thrown
    // away below is usable food.
    pot->process(3.0);
    ASSERT_EQ(pot->batch()->state(), BatchCook::State::READY);

    button("BtnCookPot")->click();
    EXPECT_EQ(pot->batch()->state(), BatchCook::State::COOKING);
    // The leftover portions go when cooking starts, not when the new pot is done, so nothing can
    // be taken in between.
    EXPECT_EQ(pot->batch()->portions, 0);
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.cooking"));
    EXPECT_EQ(text_of("PortionsLabel"), "");
    EXPECT_TRUE(control("FreshBar")->isHidden());
    EXPECT_EQ(control<TimerBar>("CookBar")->value(), 0);
    EXPECT_FALSE(button("BtnTake")->isEnabled());
}

TEST_F(BatchPotTest, BackReturnsToTheKitchen) {
    enter<BatchPot>("BatchPot");
    button("BtnBack")->click();
    // Pending events run before the check, so a change of screen queued by the click has taken
    // place by then.
    test::flush_events();
    EXPECT_EQ(host->current_name(), "Kitchen");
}

}  // namespace isle
