/*
 * Opens the storage screen through the shared cooking fixture and checks how its products lose
 * freshness. Time is passed by calling process() directly, and each step is compared in the item
 * data, the labels and the bars. A second visit must show none of the first one's changes.
 */
#include <QFrame>

#include "cooking_fixture.h"
#include "scenes/cooking_station/kitchen_widgets.h"
#include "scenes/storage/storage.h"

namespace isle {

using StorageTest = test::CookingScreens;

TEST_F(StorageTest, ProductsStartFreshOutsideAndTheColdSlowsThem) {
    auto* storage = enter<Storage>("Storage");
    ASSERT_NE(storage, nullptr);
    ASSERT_EQ(storage->items().size(), 3u);
    const char* ids[] = {"spaghetti", "steak", "tomato"};
    // The order matters: later steps reach the products by index, with 0 for spaghetti and 1 for
    // steak.
    for (size_t i = 0; i < 3; ++i) {
        QWidget* card = control(("Product_" + std::string(ids[i])).c_str());
        ASSERT_NE(card, nullptr) << ids[i];
        EXPECT_EQ(storage->items()[i].id, ids[i]);
        EXPECT_EQ(text_of("NameLabel", card), ui_text("product." + std::string(ids[i])));
        EXPECT_EQ(text_of("FreshLabel", card), ui_text("storage.fresh", {{"pct", 100}}));
        EXPECT_EQ(card->findChild<QPushButton*>("BtnCold")->text(), ui_text("storage.outside"));
    }
    EXPECT_TRUE(storage->wants_frames());

    QWidget* spaghetti = control("Product_spaghetti");
    auto* toggle = spaghetti->findChild<QPushButton*>("BtnCold");
    toggle->click();
    EXPECT_TRUE(storage->items()[0].in_cold);
    EXPECT_EQ(toggle->text(), ui_text("storage.fridge"));

    storage->process(10.0);  // 2.5 % a second in the cold, 10 % outside
    // Ten seconds in the cold cost 10 × 2.5 = 25 %, which leaves 75. The steak stayed outside and
    // lost 10 × 10 = 100 %.
    EXPECT_EQ(text_of("FreshLabel", spaghetti), ui_text("storage.fresh", {{"pct", 75}}));
    EXPECT_EQ(spaghetti->findChild<TimerBar*>("FreshBar")->value(), 75);
    QWidget* steak = control("Product_steak");
    EXPECT_EQ(text_of("FreshLabel", steak), ui_text("storage.spoiled"));
    EXPECT_EQ(steak->findChild<TimerBar*>("FreshBar")->value(), 0);
    EXPECT_EQ(steak->findChild<TimerBar*>("FreshBar")->tint(), KitchenLook::freshness_colour(0.0));

    toggle->click();  // out again: four times as fast
    EXPECT_FALSE(storage->items()[0].in_cold);
    EXPECT_EQ(toggle->text(), ui_text("storage.outside"));
    storage->process(5.0);
    // From 75 %, five seconds outside take 5 × 10 = 50 %, which leaves 25.
    EXPECT_EQ(text_of("FreshLabel", spaghetti), ui_text("storage.fresh", {{"pct", 25}}));
    // The last 25 % is gone after 2.5 seconds. The long rest shows that freshness stops at zero
    // instead of turning negative.
    storage->process(100.0);
    EXPECT_FALSE(storage->wants_frames());  // all spoiled: nothing moves
    for (const FreshnessItem& item : storage->items())
        EXPECT_DOUBLE_EQ(item.freshness, 0.0) << item.id;
}

TEST_F(StorageTest, EveryVisitStartsFreshAndOutside) {
    auto* storage = enter<Storage>("Storage");
    storage->set_cold(1, true);
    // Twenty seconds leave the chilled steak at 50 % and the others at zero, so each product
    // differs from its starting state before the screen is left.
    storage->process(20.0);
    button("BtnBack")->click();
    // Runs the pending events so that the change of screen is complete before the name is checked.
    test::flush_events();
    ASSERT_EQ(host->current_name(), "Kitchen");
    host->go_to("Storage");
    // Fetched anew, because `storage` belongs to the visit that has ended and must not be used any
    // more.
    auto* again = qobject_cast<Storage*>(host->current());
    ASSERT_NE(again, nullptr);
    for (const FreshnessItem& item : again->items()) {
        EXPECT_DOUBLE_EQ(item.freshness, 1.0) << item.id;
        EXPECT_FALSE(item.in_cold) << item.id;
    }
}

}  // namespace isle
