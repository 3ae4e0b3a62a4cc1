// The menu board, the bar and the guest viewer, driven through their buttons as a player does,
// on the shipped datasets and string tables.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "bar/pairing.h"
#include "gui_support.h"
#include "menu/dish_data.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/bar/bar_view.h"
#include "scenes/guests/guests.h"
#include "scenes/plating/plating.h"
#include "scenes/service/bistro_view.h"
#include "scenes/service/guest_card.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// Takes the hub's place in the fixture's registry: an empty screen carrying only an object name,
// so the tests need no real hub to have somewhere to go back to.
class ProbeScreen : public Screen {
public:
    ProbeScreen(QWidget* parent, const char* name) : Screen(parent) { setObjectName(name); }
};

// Expected texts are looked up in the same string tables the screens use, so the tests don't
// repeat the wording. The answer follows the language current at the time of the call, so call it
// again after a switch.
QString tr_key(std::string_view key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

}  // namespace

// Gives each test its own user directory, registry and host. A test enters a screen, finds widgets
// by object name, clicks them and then reads the labels, the global game state or the save file.
// Game state set before entering is there when the screen is built.
class MenuScreensTest : public ::testing::Test {
protected:
    // The Qt application comes first because no widget can exist without one. English is set
    // explicitly because several tests compare amounts written the English way, such as €12.40.
    void SetUp() override {
        test::qt_app();
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        registry.add<Plating>("Plating");
        registry.add<BarView>("BarView");
        registry.add<Guests>("Guests");
        registry.add<BistroView>("BistroView");
        registry.add("Kitchen", [](QWidget* p) { return new ProbeScreen(p, "KitchenProbe"); });
    }
    // The host goes first, so no screen is still alive when the datasets are cleared. The language
    // is put back because I18n is global and some tests leave it on German.
    void TearDown() override {
        host.reset();
        test::flush_events();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    // Shows the named screen in a new host and returns it, or null if it is of another class than
    // T. The assignment destroys the previous host, so screen and widget pointers from an earlier
    // call must not be used afterwards. Global game state carries over, which lets a test leave a
    // screen and return to it.
    template <class T>
    T* enter(const char* name) {
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        // With the clock stopped, game time moves only when a test calls process(), so results
        // don't depend on how fast the machine runs.
        host->clock().stop();
        host->resize(1280, 800);
        host->show();
        host->go_to(name);
        return qobject_cast<T*>(host->current());
    }
    // Searches the current screen afresh on each call and gives null if no button has that name.
    // The pointer is good only while that screen lives.
    QPushButton* button(const char* name) const {
        return host->current()->findChild<QPushButton*>(name);
    }
    // A missing label yields a text that names it, so a comparison fails readably instead of
    // crashing and can't be confused with a label that is there but empty.
    QString label(const char* name) const {
        auto* found = host->current()->findChild<QLabel*>(name);
        return found != nullptr ? found->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // The visible library buttons of the bar, in order.
    std::vector<QPushButton*> library_buttons() const {
        std::vector<QPushButton*> out;
        // Counts up from BtnMix_0 and stops at the first number without a button, so the names
        // must run without a gap.
        for (int i = 0;; ++i) {
            auto* b = button(("BtnMix_" + std::to_string(i)).c_str());
            if (b == nullptr) return out;
            out.push_back(b);
        }
    }

    test::TempDir user;
    ScreenRegistry registry;
    // Declared after the registry it points to: members are destroyed in reverse order, so the
    // host would still go first without TearDown.
    std::unique_ptr<ScreenHost> host;
};

// ---- The hub

TEST_F(MenuScreensTest, TheHubLeadsToEachScreenAndBackLeadsHome) {
    GameState::global().welcome_seen = true;
    // Uses the global registry instead of the fixture's, whose Kitchen is a probe without any hub
    // buttons.
    host = std::make_unique<ScreenHost>(nullptr, &ScreenRegistry::global());
    host->clock().stop();
    host->resize(1280, 800);
    host->show();
    struct Case {
        const char* hub_button;
        const char* screen;
    };
    for (Case c :
         {Case{"BtnDishes", "Plating"}, Case{"BtnBar", "BarView"}, Case{"BtnGuests", "Guests"}}) {
        host->go_to("Kitchen");
        QPushButton* open = button(c.hub_button);
        ASSERT_NE(open, nullptr) << c.hub_button;
        EXPECT_TRUE(open->isVisible()) << c.hub_button;
        open->click();
        // Pending events are handled before current() is read. From here on, button() searches the
        // new screen, and the hub button found above is no longer used.
        test::flush_events();
        ASSERT_EQ(host->current()->objectName(), c.screen);
        button("BtnBack")->click();
        test::flush_events();
        EXPECT_EQ(host->current()->objectName(), QStringLiteral("Kitchen")) << c.screen;
    }
}

// ---- Plating

TEST_F(MenuScreensTest, TheBurgersPriceWalksItsWholeRangeSurvivesTheSaveAndReachesTheBill) {
    Plating* plating = enter<Plating>("Plating");
    ASSERT_NE(plating, nullptr);
    // On entry the first dish of the dataset is selected, so the burger has to be picked
    // explicitly.
    EXPECT_EQ(plating->selected(), DishData::all_ids().front());
    button("BtnDish_cheeseburger")->click();
    ASSERT_EQ(plating->selected(), "cheeseburger");
    EXPECT_TRUE(button("BtnDish_cheeseburger")->isChecked());
    QPushButton* down = button("BtnPriceDown");
    QPushButton* up = button("BtnPriceUp");

    // Down to 4.50 in eight steps of 0.50, every step on the grid.
    for (int step = 1; step <= 8; ++step) {
        // The price starts at 8.50, so step 1 gives 8.00 and step 8 gives 4.50. Multiples of 0.50
        // are exact in binary, so no rounding error builds up along the way.
        ASSERT_TRUE(down->isEnabled()) << step;
        down->click();
        EXPECT_DOUBLE_EQ(DishData::price("cheeseburger"), 8.5 - 0.5 * step);
    }
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());
    down->click();  // a disabled button does nothing
    EXPECT_DOUBLE_EQ(DishData::price("cheeseburger"), 4.5);

    // Up to 25.50 in 42 steps.
    int steps = 0;
    // The limit of 100 ends the loop if the button never disables itself. From 4.50 to 25.50 is
    // 21.00, which makes 42 steps of 0.50.
    while (up->isEnabled() && steps < 100) {
        up->click();
        ++steps;
    }
    EXPECT_EQ(steps, 42);
    EXPECT_DOUBLE_EQ(DishData::price("cheeseburger"), 25.5);
    EXPECT_TRUE(down->isEnabled());
    EXPECT_TRUE(label("PriceLine").contains(QStringLiteral("25.50")))
        << label("PriceLine").toStdString();

    // Every step was saved: a fresh game state read from the file holds the price.
    GameState reloaded;
    reloaded.from_dict(SaveManager::global().load_data());
    EXPECT_DOUBLE_EQ(reloaded.dish_prices.value("cheeseburger", 0.0), 25.5);
    // From here the game runs on what the file held, so the bill below proves that the price
    // survived saving and loading, not merely that it stayed in memory.
    GameState::global() = reloaded;

    // The next service day bills the burger at the player's price.
    BistroView* view = enter<BistroView>("BistroView");
    ASSERT_NE(view, nullptr);
    Bistro& b = view->bistro();
    // Removes whatever tickets the screen opened with, so the only sale can be the one made below.
    b.tickets.clear();
    // A fixed seed draws the same guest on each run.
    RandomSource rng(3);
    auto guest = std::make_shared<Guest>(Guest::spawn(&rng));
    // A budget far above 25.50, long patience, and no allergen or dislike take away the guest's
    // own reasons to turn the burger down or leave before it is served.
    guest->max_price = 1000.0;
    guest->patience = 1000.0;
    guest->allergen = {};
    guest->disliked_ingredient = {};
    auto ticket = b.add_guest(guest);
    ASSERT_TRUE(b.seat(*ticket));
    b.order(*ticket, rng);
    // Swapped after the order and before cooking starts, so that cooking and billing both deal
    // with the burger.
    ticket->dish_id = "cheeseburger";  // whatever the guest's own pick was
    b.start_cook(*ticket);
    // One step just past the cooking time; the extra 0.1 keeps the dish from stopping right at the
    // boundary.
    view->process(ticket->cook_time + 0.1);
    ASSERT_EQ(ticket->phase, Phase::READY);
    b.serve(*ticket);
    // The sales account must hold the player's price exactly, with nothing added to it.
    EXPECT_DOUBLE_EQ(b.ledger.income_of("sales"), 25.5);
}

TEST_F(MenuScreensTest, AComponentNeededTwiceKeepsItsButtonUntilBothAreOnThePlate) {
    Plating* plating = enter<Plating>("Plating");
    button("BtnDish_fries")->click();  // potato, potato, and one more
    QPushButton* potato = button("BtnAdd_potato");
    ASSERT_NE(potato, nullptr);
    const Json item = {{"item", I18n::global().t(DishData::ingredient_name_key("potato"))}};
    // Qt reads a single & in a button's text as the mark of a shortcut key, so the button holds
    // each one doubled and the expected text has to match.
    EXPECT_EQ(potato->text(), tr_key("plating.add", item).replace('&', QStringLiteral("&&")));

    potato->click();
    EXPECT_TRUE(potato->isEnabled());
    // The first click lowers the need from two to one, so the button stays enabled. The second
    // uses it up, which disables the button and changes its text.
    EXPECT_EQ(plating->plate().needed("potato"), 1);
    potato->click();
    EXPECT_FALSE(potato->isEnabled());
    EXPECT_EQ(potato->text(), tr_key("plating.added", item).replace('&', QStringLiteral("&&")));
    EXPECT_FALSE(plating->plate().is_complete());
    EXPECT_FALSE(button("BtnServe")->isEnabled());
    EXPECT_EQ(label("Completion"), QString());

    // One button per distinct component, in order of first appearance.
    const std::vector<std::string> parts = DishData::components("fries");
    std::vector<std::string> distinct;
    // Keeps the first occurrence of each part, so the two potatoes of the recipe become one entry.
    for (const std::string& p : parts)
        if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
    // Each button is pressed until it disables itself, which adds a part as often as the recipe
    // asks. Potato is already used up and gets no further click.
    for (const std::string& p : distinct) {
        QPushButton* add = button(("BtnAdd_" + p).c_str());
        ASSERT_NE(add, nullptr) << p;
        while (add->isEnabled()) add->click();
    }
    EXPECT_TRUE(plating->plate().is_complete());
    EXPECT_EQ(label("Completion"), tr_key("plating.complete"));
    EXPECT_TRUE(button("BtnServe")->isEnabled());
}

TEST_F(MenuScreensTest, PracticePlatesCountTheirMarginButNeverTouchTheMoney) {
    GameState& s = GameState::global();
    // Set before the screen opens; s refers to the global state, so the check at the end sees any
    // change the screen made to the money.
    s.money = 1234.5;
    Plating* plating = enter<Plating>("Plating");
    button("BtnDish_cheeseburger")->click();
    for (int round = 1; round <= 2; ++round) {
        for (const char* part : {"bun", "patty", "cheese_slice", "tomato_slice", "sauce"})
            button((std::string("BtnAdd_") + part).c_str())->click();
        ASSERT_TRUE(button("BtnServe")->isEnabled());
        button("BtnServe")->click();
        EXPECT_EQ(plating->served(), round);
        // Serving clears the plate, so the second round has to add all five parts again before
        // Serve is enabled.
        EXPECT_TRUE(plating->plate().added.empty());
        EXPECT_FALSE(button("BtnServe")->isEnabled());
    }
    // The burger sells at 8.50 and costs 2.30, a margin of 6.20, so two plates make the 12.40
    // shown in the tally. The tolerance allows for floating-point error.
    EXPECT_NEAR(plating->profit(), 2 * DishData::margin("cheeseburger"), 1e-9);
    EXPECT_EQ(label("Tally"), tr_key("plating.tally", {{"n", 2}, {"profit", "€12.40"}}));
    EXPECT_DOUBLE_EQ(s.money, 1234.5);
    // Practice writes no save file at all, unlike a price change, which is saved at once.
    EXPECT_FALSE(SaveManager::global().has_save());
}

TEST_F(MenuScreensTest, ALockedUnlearnedDishIsPricedButNeitherServedNorMadeTheSpecial) {
    GameState& s = GameState::global();
    s.dish_of_day = "salad";
    Plating* plating = enter<Plating>("Plating");
    QPushButton* lasagne = button("BtnDish_lasagne");
    const QString name = tr_key(DishData::name_key("lasagne"));
    // The padlock before the name marks a dish that can't be served yet; the salad's button below
    // has the plain name.
    EXPECT_EQ(lasagne->text(), QString::fromUtf8("\U0001F512 ") + name);
    EXPECT_EQ(button("BtnDish_salad")->text(), tr_key(DishData::name_key("salad")));
    lasagne->click();
    EXPECT_EQ(label("Completion"), tr_key("plating.locked"));
    // A part listed twice is clicked twice, so the plate ends up complete. That leaves the lock as
    // the only reason for Serve to stay disabled.
    for (const std::string& part : DishData::components("lasagne"))
        button(("BtnAdd_" + part).c_str())->click();
    EXPECT_TRUE(plating->plate().is_complete());
    EXPECT_FALSE(button("BtnServe")->isEnabled());
    EXPECT_FALSE(button("BtnSpecial")->isEnabled());
    // Called directly because a disabled button swallows clicks: the methods have to refuse a
    // locked dish on their own.
    plating->serve();
    plating->make_special();
    EXPECT_EQ(plating->served(), 0);
    EXPECT_EQ(s.dish_of_day, "salad");

    // The lock doesn't stop pricing: one click raises lasagne by 0.50 over its base price.
    button("BtnPriceUp")->click();
    EXPECT_DOUBLE_EQ(DishData::price("lasagne"), DishData::base_price("lasagne") + 0.5);

    // Once learned the same dish may be both.
    s.known_recipes = Json::array({"lasagne"});
    // Entering the screen again lets it take up the newly learned recipe. Widgets are looked up
    // anew, as those found earlier belong to the screen that was left.
    host->go_to("Plating");
    button("BtnDish_lasagne")->click();
    EXPECT_EQ(button("BtnDish_lasagne")->text(), name);
    QPushButton* special = button("BtnSpecial");
    ASSERT_TRUE(special->isEnabled());
    special->click();
    EXPECT_EQ(s.dish_of_day, "lasagne");
    // Once lasagne is the special there is nothing left to choose, so the button disables itself
    // and says so.
    EXPECT_FALSE(special->isEnabled());
    EXPECT_EQ(special->text(), tr_key("plating.is_special"));
    EXPECT_EQ(SaveManager::global().load_data()["dish_of_day"], "lasagne");
}

TEST_F(MenuScreensTest, ThePriceLineNamesYesterdaysSalesOnlyWhenThereWereAny) {
    // Only the salad has sales recorded, so the burger serves as the case without any.
    GameState::global().last_dish_sales = Json{{"salad", 3}};
    enter<Plating>("Plating");
    button("BtnDish_salad")->click();
    EXPECT_TRUE(label("PriceLine")
                    .endsWith(QStringLiteral("   ·   ") + tr_key("plating.sold_last", {{"n", 3}})))
        << label("PriceLine").toStdString();
    button("BtnDish_cheeseburger")->click();
    // The dot separates the sales from the rest of the line, so its absence shows that the sales
    // part was left out altogether.
    EXPECT_FALSE(label("PriceLine").contains(QStringLiteral("·")))
        << label("PriceLine").toStdString();
    EXPECT_EQ(
        label("Economics"),
        tr_key("plating.economics", {{"price", "€8.50"}, {"cost", "€2.30"}, {"margin", "€6.20"}}));

    // A language switch writes every text again.
    I18n::global().set_language("de");
    // The screen is not entered again: the same labels have to be rewritten in place when the
    // language changes.
    EXPECT_EQ(label("Title"), tr_key("plating.title"));
    EXPECT_EQ(
        label("Economics"),  // and writes the amounts as German does
        tr_key("plating.economics",
               {{"price", "8,50\u00a0€"}, {"cost", "2,30\u00a0€"}, {"margin", "6,20\u00a0€"}}));
    EXPECT_EQ(button("BtnDish_lasagne")->text(),
              QString::fromUtf8("\U0001F512 ") + tr_key(DishData::name_key("lasagne")));
    // Makes sure the title is really translated; otherwise the comparison above could pass with
    // the bare key on both sides.
    EXPECT_NE(tr_key("plating.title"), QStringLiteral("plating.title"));
}

// ---- Bar

TEST_F(MenuScreensTest, OneIngredientNeverMakesASaveableDrink) {
    BarView* bar = enter<BarView>("BarView");
    ASSERT_NE(bar, nullptr);
    QPushButton* rum = button("BtnIng_rum");
    QPushButton* save = button("BtnSave");
    EXPECT_EQ(label("Quality"), tr_key("bar.empty"));
    rum->click();
    EXPECT_TRUE(rum->isChecked());
    // A single ingredient still counts as an empty glass: no quality, no verdict and nothing to
    // save.
    EXPECT_EQ(label("Quality"), tr_key("bar.empty"));
    EXPECT_EQ(label("Verdict"), QString());
    EXPECT_EQ(label("Served"), QString());
    EXPECT_FALSE(save->isEnabled());
    rum->click();
    rum->click();  // on, off and on again: still one ingredient
    EXPECT_TRUE(bar->mix() == std::vector<std::string>{"rum"});
    EXPECT_FALSE(save->isEnabled());
    // Goes round the disabled button to check that save_mix() itself refuses a mix of one.
    bar->save_mix();
    EXPECT_TRUE(bar->library().to_array().empty());
}

TEST_F(MenuScreensTest, ANewGoodMixAddsOneLibraryButtonAndIsRefusedInAnotherOrder) {
    GameState::global().staff =
        Json::array({{{"name", "Mara"}, {"role_id", "barista"}, {"skill", 0.5}},
                     {{"name", "Ole"}, {"role_id", "barista"}, {"skill", 0.25}}});
    BarView* bar = enter<BarView>("BarView");
    // The more skilled barista counts: 0.5, not the sum of 0.75 or the average of 0.375.
    EXPECT_DOUBLE_EQ(bar->barista_skill(), 0.5);
    EXPECT_EQ(label("Barista"), tr_key("bar.barista", {{"pct", "50"}}));
    const size_t presets = Pairing::presets().size();
    ASSERT_EQ(library_buttons().size(), presets);

    for (const char* id : {"rum", "mint", "lime"})
        button((std::string("BtnIng_") + id).c_str())->click();
    const std::vector<std::string> mix = {"rum", "mint", "lime"};
    const double quality = Pairing::cocktail_quality(mix);
    ASSERT_GE(quality, 0.7);
    EXPECT_EQ(label("Quality"), tr_key("bar.quality", {{"pct", Pairing::quality_percent(mix)}}));
    EXPECT_EQ(label("Verdict"), tr_key("bar.verdict_great"));
    // The served quality depends on the mix and the barista's skill. It is turned into a
    // percentage and rounded to the nearest whole number, as the label shows it.
    const double served = Pairing::served_quality(mix, 0.5) * 100.0;
    EXPECT_EQ(label("Served"),
              tr_key("bar.served", {{"pct", std::to_string(std::lround(served))}}));
    ASSERT_TRUE(button("BtnSave")->isEnabled());
    button("BtnSave")->click();

    // Fetched again after saving, so that the list includes the button just added.
    const std::vector<QPushButton*> after = library_buttons();
    ASSERT_EQ(after.size(), presets + 1);
    const QString lime = tr_key(Pairing::ingredient_name_key("lime"));
    const QString mint = tr_key(Pairing::ingredient_name_key("mint"));
    const QString rum = tr_key(Pairing::ingredient_name_key("rum"));
    // The glass was filled as rum, mint, lime, but the kept drink lists its ingredients in the
    // order of their ids: lime, mint, rum. That fixed order is what makes two orders of the same
    // mix comparable.
    EXPECT_EQ(after.back()->text(), lime + " + " + mint + " + " + rum);
    EXPECT_FALSE(button("BtnSave")->isEnabled());
    EXPECT_EQ(GameState::global().drink_library,
              Json::array({Json::array({"lime", "mint", "rum"})}));
    EXPECT_EQ(SaveManager::global().load_data()["drink_library"],
              GameState::global().drink_library);

    // The same mix put in another order is the same drink.
    button("BtnClear")->click();
    EXPECT_TRUE(bar->mix().empty());
    for (const char* id : {"lime", "rum", "mint"})
        button((std::string("BtnIng_") + id).c_str())->click();
    EXPECT_FALSE(button("BtnSave")->isEnabled());
    // The method must refuse the duplicate too, not only the button; the number of library buttons
    // shows that nothing was added.
    bar->save_mix();
    EXPECT_EQ(library_buttons().size(), presets + 1);

    // A kept mix comes back as a button on the next visit, and pressing it fills the glass.
    enter<BarView>("BarView");
    ASSERT_EQ(library_buttons().size(), presets + 1);
    library_buttons().back()->click();
    // The current screen is asked because bar pointed to the screen of the earlier visit. The
    // glass takes the kept order, and the ingredient buttons follow it.
    EXPECT_TRUE(qobject_cast<BarView*>(host->current())->mix() ==
                (std::vector<std::string>{"lime", "mint", "rum"}));
    EXPECT_TRUE(button("BtnIng_mint")->isChecked());
    EXPECT_FALSE(button("BtnIng_gin")->isChecked());
}

TEST_F(MenuScreensTest, EveryBarIngredientShowsItsPicture) {
    enter<BarView>("BarView");
    const std::vector<std::string> ingredients = Pairing::all_ingredients();
    ASSERT_FALSE(ingredients.empty());
    for (const std::string& id : ingredients) {
        QPushButton* toggle = button(("BtnIng_" + id).c_str());
        ASSERT_NE(toggle, nullptr) << id;
        // A null icon would mean that no picture was found for this ingredient.
        EXPECT_FALSE(toggle->icon().isNull()) << id;
        EXPECT_EQ(toggle->text(), tr_key(Pairing::ingredient_name_key(id))) << id;
    }
}

TEST_F(MenuScreensTest, VerdictsFollowTheQualityBands) {
    struct Case {
        double quality;
        const char* key;
    };
    // The values sit on and just below each limit: 0.7 is still great and 0.69 only ok, 0.5 is
    // still ok and 0.49 poor.
    for (Case c : {Case{0.95, "bar.verdict_great"}, Case{0.7, "bar.verdict_great"},
                   Case{0.69, "bar.verdict_ok"}, Case{0.5, "bar.verdict_ok"},
                   Case{0.49, "bar.verdict_poor"}, Case{0.0, "bar.verdict_poor"}}) {
        EXPECT_STREQ(BarView::verdict_key(c.quality), c.key) << c.quality;
    }
    EXPECT_NE(BarView::verdict_colour(0.8), BarView::verdict_colour(0.6));
    EXPECT_NE(BarView::verdict_colour(0.6), BarView::verdict_colour(0.1));
}

// ---- Guests

TEST_F(MenuScreensTest, TheGuestViewerShowsEveryLineOfTheGuest) {
    Guests* view = enter<Guests>("Guests");
    ASSERT_NE(view, nullptr);
    // Filled in by hand rather than drawn at random, so that each line of the viewer has a known
    // value to show.
    Guest g;
    g.guest_name = "Frieda";
    g.type_key = "guest.type.regular";
    g.type_id = "regular";
    g.party_size = 3;
    g.wallet_key = "guest.wallet.normal";
    g.diet_key = "guest.diet.vegetarian";
    g.patience = 41.9;
    g.doneness_pref_key = "doneness.medium";
    g.disliked_ingredient = "leek";
    g.allergen = "";
    g.is_regular = true;
    view->show_guest(g);
    EXPECT_EQ(label("GuestName"), QStringLiteral("Frieda"));
    EXPECT_EQ(label("TypeLine"), tr_key(g.type_key));
    EXPECT_EQ(label("PartyLine"), tr_key("guests.party", {{"n", 3}}));
    EXPECT_EQ(label("WalletLine"),
              tr_key("guests.wallet", {{"w", I18n::global().t(g.wallet_key)}}));
    EXPECT_EQ(label("DietLine"), tr_key("guests.diet", {{"d", I18n::global().t(g.diet_key)}}));
    // Seconds are cut off, not rounded: 41.9 shows as 41.
    EXPECT_EQ(label("PatienceLine"), tr_key("guests.patience", {{"s", 41}}));
    EXPECT_EQ(label("DonenessLine"),
              tr_key("guests.doneness", {{"d", I18n::global().t(g.doneness_pref_key)}}));
    const std::string leek = I18n::global().t(DishData::ingredient_name_key("leek"));
    EXPECT_EQ(label("DislikesLine"), tr_key("guests.dislikes", {{"item", leek}}));
    EXPECT_EQ(label("AllergyLine"), tr_key("guests.no_allergy"));
    EXPECT_EQ(label("RegularTag"), tr_key("guests.regular_tag"));
    EXPECT_FALSE(host->current()->findChild<QLabel*>("Avatar")->pixmap().isNull());

    // An allergy, no regular, and a patience no data should hold.
    g.allergen = "leek";
    g.is_regular = false;
    g.patience = std::numeric_limits<double>::infinity();
    // The same viewer is filled a second time, so lines left from the first showing, such as the
    // regular's tag, have to be cleared.
    view->show_guest(g);
    EXPECT_EQ(label("AllergyLine"), tr_key("guests.allergic", {{"item", leek}}));
    EXPECT_EQ(label("RegularTag"), QString());
    // Infinity has no whole-number value, and converting it to an integer is undefined in C++, so
    // the viewer must catch it and show 0.
    EXPECT_EQ(label("PatienceLine"), tr_key("guests.patience", {{"s", 0}}));

    // Another guest is drawn from the screen's own generator, and German follows a switch.
    view->random().reseed(9);
    // Two generators with the same seed give the same draws, so a guest spawned here at the same
    // popularity predicts the one the button brings. A draw from either in between would break the
    // match.
    RandomSource same(9);
    const Guest expected = Guest::spawn(&same, GameState::global().popularity);
    button("BtnNew")->click();
    EXPECT_EQ(view->guest().guest_name, expected.guest_name);
    EXPECT_EQ(label("GuestName"), QString::fromStdString(std::string(expected.guest_name)));
    I18n::global().set_language("de");
    // tr_key answers in German by now, so this passes only if the open screen rewrote its lines
    // for the guest already shown.
    EXPECT_EQ(label("PartyLine"), tr_key("guests.party", {{"n", expected.party_size}}));
    EXPECT_EQ(button("BtnBack")->text(), tr_key("common.back"));
}

// ---- The service screen's cards

TEST_F(MenuScreensTest, AGuestCardShowsTheOrderedDishsPicture) {
    BistroView* view = enter<BistroView>("BistroView");
    ASSERT_NE(view, nullptr);
    Bistro& b = view->bistro();
    b.tickets.clear();
    // A step of no length lets the view catch up with the tickets without any game time passing:
    // here it drops old cards, and further down it adds the new guest's card and then the picture.
    view->process(0.0);
    RandomSource rng(5);
    auto guest = std::make_shared<Guest>(Guest::spawn(&rng));
    guest->max_price = 1000.0;
    guest->patience = 1000.0;
    auto ticket = b.add_guest(guest);
    view->process(0.0);
    ASSERT_EQ(view->cards().size(), 1u);
    GuestCard* card = view->cards().front();
    // isVisibleTo() asks whether the picture would show if its card did, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(card->dish_art()->isVisibleTo(card));
    // One button serves for both steps: what it does depends on how far the ticket has come, so
    // the order of the two clicks matters.
    card->action_button()->click();  // seat
    card->action_button()->click();  // order
    // The dish is the guest's own pick here, so the test only asks that there is one and that it
    // has a picture.
    ASSERT_FALSE(ticket->dish_id.empty());
    view->process(0.0);
    EXPECT_TRUE(card->dish_art()->isVisibleTo(card));
    EXPECT_FALSE(card->dish_art()->pixmap().isNull());
}

}  // namespace isle
