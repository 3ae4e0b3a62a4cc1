// A new language reaches every label of the hands-on kitchen screens at once, also the labels
// whose value did not change since they were last drawn.
#include "cooking/doneness.h"
#include "cooking_fixture.h"
#include "scenes/batch_pot/batch_pot.h"
#include "scenes/cooking_station/cook_card.h"
#include "scenes/cooking_station/cooking_station.h"
#include "scenes/storage/storage.h"
#include "scenes/two_phase/two_phase.h"

namespace isle {

using CookingLanguageTest = test::CookingScreens;

// Both cards are cooked and drawn in English first, and no process() call follows the switch, so
// the new texts can only come from the language change itself.
TEST_F(CookingLanguageTest, CardsAndLabelsRedrawInTheNewLanguage) {
    auto* station = enter<CookingStation>("CookingStation");
    button("BtnPasta")->click();
    button("BtnSteak")->click();
    station->process(9.0);
    CookCard* pasta = station->cards()[0];
    CookCard* steak = station->cards()[1];
    // Kept from before the switch: comparing only with ui_text() would also pass if both languages
    // gave the same text.
    const QString english = text_of("StateLabel", pasta);

    I18n::global().set_language("de");
    EXPECT_NE(text_of("StateLabel", pasta), english);
    EXPECT_EQ(text_of("StateLabel", pasta), ui_text("cooking.done"));
    EXPECT_EQ(text_of("NameLabel", pasta), ui_text("dish.pasta"));
    EXPECT_EQ(text_of("Hint"), ui_text("cooking.hint"));
    EXPECT_EQ(button("BtnFries")->text(), ui_text("dish.fries"));
    const Json stages = Doneness::stages_for("steak");
    // Both cards were added before the single 9.0 second step, so that number is also the steak's
    // cooking time and finds its stage in the table.
    EXPECT_EQ(text_of("StateLabel", steak), ui_text(Doneness::stage_key(stages, 9.0)));
    // The target differs from steak to steak, so it is read back from the card and used as an
    // index into the stage list.
    const std::string target_key = str_of(stages[static_cast<size_t>(steak->target())], "key", "");
    EXPECT_EQ(text_of("TargetLabel", steak),
              ui_text("doneness.target", {{"item", I18n::global().t(target_key)}}));
    // A steak still below its target has no verdict yet, so this check runs only for targets
    // reached within 9 seconds.
    if (steak->stage() >= steak->target()) {
        EXPECT_EQ(
            text_of("VerdictLabel", steak),
            ui_text(steak->stage() == steak->target() ? "doneness.perfect" : "doneness.over"));
    }
}

// Each enter() replaces the host and its screen, so pot and kitchen must not be used after the
// next enter(). English is restored before each one so that the labels are first drawn in the old
// language.
TEST_F(CookingLanguageTest, BatchPotTwoPhaseAndStorageRedrawInTheNewLanguage) {
    auto* pot = enter<BatchPot>("BatchPot");
    button("BtnCookPot")->click();
    pot->process(8.0);
    I18n::global().set_language("de");
    EXPECT_EQ(text_of("StateLabel"), ui_text("batch.keeps", {{"pct", 100}}));
    EXPECT_EQ(text_of("PortionsLabel"), ui_text("batch.portions", {{"n", 100}}));
    EXPECT_EQ(button("BtnTake")->text(), ui_text("batch.take"));

    I18n::global().set_language("en");
    auto* kitchen = enter<TwoPhase>("TwoPhase");
    // Service is opened with nothing prepared, which is why the dish served next counts as made
    // from scratch.
    button("BtnPhase")->click();
    button("BtnServe")->click();
    kitchen->process(10.5);
    I18n::global().set_language("de");
    EXPECT_EQ(text_of("Title"), ui_text("phase.service"));
    EXPECT_EQ(text_of("ResultLabel"), ui_text("twophase.from_scratch"));
    EXPECT_EQ(text_of("ServedLabel"), ui_text("twophase.served", {{"n", 1}}));
    EXPECT_EQ(button("BtnPhase")->text(), ui_text("twophase.to_prep"));

    I18n::global().set_language("en");
    auto* storage = enter<Storage>("Storage");
    // Only product 0, the spaghetti, goes into the cold. The steak stays out, so the two BtnCold
    // checks below cover both texts of that button.
    storage->set_cold(0, true);
    I18n::global().set_language("de");
    QWidget* spaghetti = control("Product_spaghetti");
    EXPECT_EQ(text_of("NameLabel", spaghetti), ui_text("product.spaghetti"));
    EXPECT_EQ(text_of("FreshLabel", spaghetti), ui_text("storage.fresh", {{"pct", 100}}));
    EXPECT_EQ(spaghetti->findChild<QPushButton*>("BtnCold")->text(), ui_text("storage.fridge"));
    EXPECT_EQ(control("Product_steak")->findChild<QPushButton*>("BtnCold")->text(),
              ui_text("storage.outside"));
}

}  // namespace isle
