/*
 * Drives the cooking station through button clicks, key events and hand-fed time steps, and checks
 * the list of cards together with what their labels, bars and swatches show. Dish buttons append
 * cards, and a click or the space key on a card takes it off, after which its pointer must not be
 * used. Time moves through process(seconds), because the fixture stops the host's clock and blocks
 * its signals; one test unblocks them to let real frames in. The last test starts from the kitchen
 * hub instead and follows its buttons to the practice screens and back.
 */
#include <QProgressBar>

#include "cooking_fixture.h"
#include "cooking/doneness.h"
#include "scenes/cooking_station/cook_card.h"
#include "scenes/cooking_station/cooking_station.h"
#include "scenes/cooking_station/kitchen_widgets.h"

namespace isle {

using CookingStationTest = test::CookingScreens;

TEST_F(CookingStationTest, SixItemsAtMostAndTheEmptyLineReturnsWithTheLastCard) {
    auto* station = enter<CookingStation>("CookingStation");
    // enter() casts the current screen with qobject_cast, so a wrong or missing screen arrives
    // here as null.
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(control("EmptyLabel")->isVisible());
    EXPECT_EQ(text_of("EmptyLabel"), ui_text("cooking.empty"));

    // Odd turns add fries and even turns pasta, so the six slots end up with three of each.
    for (int i = 0; i < CookingStation::MAX_SLOTS; ++i)
        button(i % 2 ? "BtnFries" : "BtnPasta")->click();
    EXPECT_EQ(station->cards().size(), 6u);
    EXPECT_FALSE(control("EmptyLabel")->isVisible());
    button("BtnSteak")->click();  // a seventh is refused
    EXPECT_EQ(station->cards().size(), 6u);
    // The limit also holds for a direct call, which reports the refusal by returning false.
    EXPECT_FALSE(station->add_item("steak"));

    test::click(station->cards()[2]);  // taking one off makes room
    test::flush_events();
    EXPECT_EQ(station->cards().size(), 5u);
    button("BtnSteak")->click();
    EXPECT_EQ(station->cards().size(), 6u);
    // New cards go to the end of the list, not into the gap left by the third one; other tests
    // rely on this when they use back().
    EXPECT_EQ(station->cards().back()->process().id, "steak");

    while (!station->cards().empty()) test::click(station->cards().front());
    // The loop above ends only because each click shortens cards(). The card widgets themselves
    // are looked for after the events are flushed, when none may be left under the station.
    test::flush_events();
    EXPECT_TRUE(control("EmptyLabel")->isVisible());
    EXPECT_TRUE(station->findChildren<CookCard*>().isEmpty());
}

// The target varies between steaks, so the test samples it: 40 rounds of 6 cards give 240 targets.
// With an even choice among four stages, missing one of them by chance is practically impossible.
TEST_F(CookingStationTest, SteakTargetIsNeverTheRawOrBurntStage) {
    auto* station = enter<CookingStation>("CookingStation");
    const Json stages = Doneness::stages_for("steak");
    // The counters and the indices 0 and 5 below depend on a ladder of exactly six stages, so
    // another length stops the test here.
    ASSERT_EQ(stages.size(), 6u);
    std::vector<int> seen(6, 0);
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < CookingStation::MAX_SLOTS; ++i) button("BtnSteak")->click();
        for (CookCard* card : station->cards()) {
            // Stops the test before the target of a card without a ladder could be used as an
            // index.
            ASSERT_TRUE(card->is_doneness());
            ++seen[static_cast<size_t>(card->target())];
            const std::string key = str_of(stages[static_cast<size_t>(card->target())], "key", "");
            EXPECT_EQ(text_of("TargetLabel", card),
                      ui_text("doneness.target", {{"item", I18n::global().t(key)}}));
        }
        while (!station->cards().empty()) station->take_off(station->cards().front());
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[5], 0);
    for (int i = 1; i <= 4; ++i) EXPECT_GT(seen[static_cast<size_t>(i)], 0) << i;
    // Pasta and fries have no ladder: no target, no verdict.
    button("BtnPasta")->click();
    EXPECT_FALSE(station->cards().back()->is_doneness());
    // control() gives null only when no such child exists, so the label must be absent and not
    // merely hidden.
    EXPECT_EQ(control("TargetLabel", station->cards().back()), nullptr);
}

// The steps add up: 30 frames make 0.5 s, then 8.5 s is done, 15.5 s is on the way to burnt and
// 35.5 s is burnt.
TEST_F(CookingStationTest, CardsFollowTheirTimersFrameByFrame) {
    auto* station = enter<CookingStation>("CookingStation");
    button("BtnPasta")->click();
    CookCard* card = station->cards().front();
    auto* bar = control<TimerBar>("ProgressBar", card);
    EXPECT_EQ(text_of("NameLabel", card), ui_text("dish.pasta"));
    EXPECT_EQ(text_of("StateLabel", card), ui_text("cooking.raw"));

    // Frame-sized steps: the bar's fill moves every frame while its value is the percentage.
    double last = bar->fraction();
    for (int frame = 0; frame < 30; ++frame) {
        station->process(1.0 / 60.0);
        EXPECT_GT(bar->fraction(), last);
        last = bar->fraction();
    }
    // The value is a rounded whole percentage and can stay the same over several frames, which is
    // why the loop above watches fraction() instead.
    EXPECT_EQ(bar->value(), static_cast<int>(std::lround(card->process().progress() * 100.0)));
    EXPECT_EQ(text_of("StateLabel", card), ui_text("cooking.cooking"));
    // The colour index follows the state: 1 while cooking, 2 when done, 3 when burnt.
    EXPECT_EQ(bar->tint(), KitchenLook::state_colour(1));

    station->process(8.0);
    EXPECT_EQ(text_of("StateLabel", card), ui_text("cooking.done"));
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(control<Swatch>("Swatch", card)->colour(), KitchenLook::state_colour(2));
    station->process(7.0);  // half way to burnt: the card turns toward red
    EXPECT_NE(CookCard::card_tint(card->process().burn_progress()), CookCard::card_tint(0.0));
    station->process(20.0);
    EXPECT_EQ(text_of("StateLabel", card), ui_text("cooking.burnt"));
    EXPECT_EQ(bar->tint(), KitchenLook::state_colour(3));
}

TEST_F(CookingStationTest, TheFrameClockDrivesTheStation) {
    auto* station = enter<CookingStation>("CookingStation");
    EXPECT_FALSE(station->wants_frames());
    button("BtnPasta")->click();  // something cooks: the host's clock runs again
    EXPECT_TRUE(station->wants_frames());
    // The station has started the clock by itself, but its signals stay blocked until
    // drive_by_clock(), so no time has passed for the pasta yet.
    EXPECT_TRUE(host->clock().is_running());
    drive_by_clock();
    EXPECT_TRUE(
        test::run_until([&] { return station->cards().front()->process().elapsed > 0.05; }, 3000));
    station->process(60.0);  // burnt: nothing moves any more, and the clock rests
    EXPECT_FALSE(station->wants_frames());
    // The clock may need some turns of the event loop before it stops, so this waits up to 3
    // seconds.
    EXPECT_TRUE(test::run_until([&] { return !host->clock().is_running(); }, 3000));
}

// The target lies between 1 and 4, so target - 1 and target + 1 are valid stages whichever one
// this steak got.
TEST_F(CookingStationTest, SteakShowsItsStageAndTheVerdictAgainstItsTarget) {
    auto* station = enter<CookingStation>("CookingStation");
    button("BtnSteak")->click();
    CookCard* card = station->cards().front();
    const int target = card->target();
    const Json stages = Doneness::stages_for("steak");
    // Gives the second at which a stage begins, so the steps below fit any target.
    auto at = [&](int stage) { return real_of(stages[static_cast<size_t>(stage)], "at", 0.0); };

    station->process(at(target) - 0.01);  // just under
    EXPECT_EQ(card->stage(), target - 1);
    EXPECT_EQ(text_of("VerdictLabel", card), "");
    EXPECT_EQ(control<Swatch>("Swatch", card)->colour(), CookCard::stage_colour(target - 1));
    // Crosses the threshold from 0.01 s before it to 0.01 s after it: a stage starting at 6 s
    // would be seen at 5.99 and 6.01.
    station->process(0.02);
    EXPECT_EQ(card->stage(), target);
    EXPECT_EQ(text_of("VerdictLabel", card), ui_text("doneness.perfect"));
    EXPECT_EQ(text_of("StateLabel", card),
              ui_text(str_of(stages[static_cast<size_t>(target)], "key", "")));
    // Adds just the time that is left until the next stage begins, where perfect turns into over.
    station->process(at(target + 1) - card->process().elapsed);
    EXPECT_EQ(text_of("VerdictLabel", card), ui_text("doneness.over"));
    station->process(30.0);
    EXPECT_EQ(text_of("StateLabel", card), ui_text("doneness.burnt"));
    EXPECT_EQ(control<Swatch>("Swatch", card)->colour(), CookCard::stage_colour(5));
}

TEST_F(CookingStationTest, KeyboardTakesACardOffAndEscapeGoesBack) {
    auto* station = enter<CookingStation>("CookingStation");
    button("BtnFries")->click();
    CookCard* card = station->cards().front();
    card->setFocus();
    // Both halves of the key stroke go straight to the card, and sendEvent() returns only after
    // each is handled, so the list can be checked at once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(card, &press);
    QApplication::sendEvent(card, &release);
    EXPECT_TRUE(station->cards().empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(station, &escape);
    test::flush_events();
    EXPECT_EQ(host->current_name(), "Kitchen");
}

}  // namespace isle

namespace isle {

TEST_F(CookingStationTest, TheHubShowsAButtonWithAnIconForEachKitchenPractice) {
    const struct {
        const char* button;
        const char* screen;
    } reach[] = {{"BtnCook", "CookingStation"},
                 {"BtnBatch", "BatchPot"},
                 {"BtnService", "TwoPhase"},
                 {"BtnStorage", "Storage"}};
    // This is global state, so it has to be set before the first hub is built.
    GameState::global().welcome_seen = true;  // no welcome card over the hub
    for (const auto& r : reach) {
        // Each row starts from a new host and hub. The base class Screen is enough, as the buttons
        // are found by name.
        enter<Screen>("Kitchen");
        QPushButton* hub_button = button(r.button);
        ASSERT_NE(hub_button, nullptr) << r.button;
        EXPECT_FALSE(hub_button->isHidden()) << r.button;
        EXPECT_FALSE(hub_button->icon().isNull()) << r.button;
        hub_button->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), QString(r.screen));
        // button() searches the current screen, so this is the back button of the practice just
        // opened.
        button("BtnBack")->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), "Kitchen") << r.screen;
    }
}

}  // namespace isle
