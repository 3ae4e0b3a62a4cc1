// The supply, bank, hotel, decor and formats screens on the shipped data and texts: what each
// control reads and allows, what a press costs, and that a refused action leaves the game and
// its save untouched.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/business_screen.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "decor/decor.h"
#include "economy/bank.h"
#include "gui_support.h"
#include "hotel/hotel.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/bank/bank_view.h"
#include "scenes/decor/decor_view.h"
#include "scenes/formats/formats_view.h"
#include "scenes/hotel/hotel_view.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/supply/supply_view.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/ui_kit.h"
#include "world/formats.h"
#include "world/suppliers.h"

namespace isle {

namespace {

// The shared-behaviour test and the press-every-button test walk this list. A name added here also
// needs an entry in that test's `titles` map and in the button tables of both games, because those
// are read with at(), which throws on a missing key.
const char* const SCREENS[] = {"SupplyView", "BankView", "HotelView", "DecorView", "FormatsView"};

// Looks the key up in the language set at the moment of the call, so an expectation built with it
// follows set_language(). The tests therefore check which key and which arguments a screen chose,
// not the wording.
QString tr(std::string_view key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

// Read in binary mode so that the comparison covers the exact bytes. A file that cannot be opened
// gives an empty string rather than an error.
std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

// Drives the real screens through one ScreenHost against the global services. A case usually calls
// fresh_game() to set and save the global game, then enter() to show it, then presses buttons
// found by object name. The order matters: a change made straight to GameState is expected on the
// screen only after the next enter(). Widgets fetched before an enter() belong to the earlier
// visit and have to be fetched again.
class BusinessScreensTest : public ::testing::Test {
protected:
    // The services take their data from the source tree, while the user directory is a temporary
    // one that belongs to this test's own fixture object. The language is fixed to English so that
    // the starting texts are known.
    void SetUp() override {
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        GameState::global().welcome_seen = true;
    }
    // The host goes first, so that its screens are gone before the game data they read is cleared.
    // The language is a global setting that outlives the fixture, so it is put back for the next
    // test.
    void TearDown() override {
        host.reset();
        test::flush_events();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    // A fresh game, saved as a new game is, and then whatever the case needs.
    static void fresh_game(const std::function<void(GameState&)>& prepare = {}) {
        GameState& game = GameState::global();
        // Assigning through the reference replaces the contents of the one global game, not the
        // object, so nothing set by an earlier case survives. That includes the welcome flag from
        // SetUp(), which is why it is set again below.
        game = GameState{};
        game.reset();
        game.welcome_seen = true;
        // An empty function tests false, so a case that passes {} runs on the plain new game with
        // its 500 in money.
        if (prepare) prepare(game);
        // Saving comes after the preparation, so the file on disk already holds the prepared
        // state. A refused action can then be checked against those bytes: any write that differs
        // shows up.
        SaveManager::global().save(game.to_dict());
    }

    // Shows the named screen and returns it. The host is built on the first call and kept for the
    // rest of the test, so going to the same name twice is a second visit within one host, which
    // the tests of per-visit state rely on.
    Screen* enter(const char* screen) {
        if (!host) {
            host = std::make_unique<ScreenHost>();
            // With the clock stopped, game time cannot change the state or the texts between two
            // snapshots; only the test's own presses do.
            host->clock().stop();
            host->resize(1280, 800);
            host->show();
        }
        host->go_to(screen);
        // Pending events are handled before current() is read, so that the caller gets the screen
        // after the change has settled.
        test::flush_events();
        return host->current();
    }

    // Searches the whole widget tree of the current screen, so enter() must have run first. A
    // missing widget is recorded as a failure with its name and returned as null. ASSERT cannot be
    // used here, since it needs a function that returns void.
    template <class T = QWidget>
    T* find(const char* name) const {
        T* widget = host->current()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* button(const std::string& name) const { return find<QPushButton>(name.c_str()); }
    // A missing label has already been reported by find(), so the empty string only keeps the test
    // running. An expectation of an empty text still fails in that case, through the failure
    // find() recorded.
    QString label(const char* name) const {
        auto* widget = find<QLabel>(name);
        return widget != nullptr ? widget->text() : QString();
    }

    std::string saved() const { return file_bytes(SaveManager::global().path()); }

    // Every label's and button's text and state under its name, for comparing two showings.
    std::map<QString, QString> shown(const std::vector<QString>& skip) const {
        std::map<QString, QString> texts;
        // Names are matched by prefix, so "BtnOrder_" drops the order button of each supplier,
        // while "Qty" drops the quantity label but not "BtnQtyUp", which needs its own entry.
        auto skipped = [&](const QString& name) {
            for (const QString& prefix : skip)
                if (name.startsWith(prefix)) return true;
            return false;
        };
        for (QWidget* widget : host->current()->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // A widget without a name has no key to compare it under, so it is left out, as are
            // the names the caller asked to skip.
            if (name.isEmpty() || skipped(name)) continue;
            if (auto* l = qobject_cast<QLabel*>(widget)) texts[name] = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
                // A button's entry joins its text, enabled flag and visible flag, for example
                // "Back|1|1", so a button that merely turns grey or disappears counts as a
                // difference. Visibility is asked relative to the screen, which makes it
                // independent of whether the window itself is showing.
                texts[name] = QStringLiteral("%1|%2|%3")
                                  .arg(b->text())
                                  .arg(b->isEnabled())
                                  .arg(b->isVisibleTo(host->current()));
            }
        }
        return texts;
    }

    // The order of these members matters: they are built top to bottom and destroyed in reverse,
    // so Qt is ready before any widget exists and stays so until the host is gone.
    test::QtReady qt_ready;
    test::TempDir user;
    std::unique_ptr<ScreenHost> host;
};

// ---- Bank

TEST_F(BusinessScreensTest, ALoanTurnsEveryOfferIntoTheHintUntilItIsRepaid) {
    fresh_game();
    enter("BankView");
    EXPECT_EQ(label("LoanStatus"), tr("bank.none"));
    EXPECT_EQ(label("Terms"), tr("bank.terms", {{"rate", "0.4"}, {"days", "30"}}));
    // The second offer is 1000. On top of the starting 500 that makes 1500, and spread over the 30
    // days of the terms it is 33.33 a day, shown as €33.3.
    button("BtnOffer1")->click();

    const GameState& game = GameState::global();
    EXPECT_DOUBLE_EQ(game.money, 1500.0);
    EXPECT_EQ(label("Money"), tr("bank.money", {{"v", "€1500"}}));
    EXPECT_EQ(label("LoanStatus"), tr("bank.outstanding", {{"v", "€1000"}, {"pay", "€33.3"}}));
    // The hint replaces the text of all three offers, including the one just taken, because a
    // running loan blocks any further one.
    for (const char* name : {"BtnOffer0", "BtnOffer1", "BtnOffer2"}) {
        EXPECT_EQ(button(name)->text(), tr("bank.active_hint")) << name;
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    }

    // The closings repay it; the next visit offers loans again.
    GameState& state = GameState::global();
    // Repays day by day with the bank's own rule. The limit of 40 lies above the 30 days of the
    // terms and ends the loop if the debt should never reach zero; the assertion after it then
    // stops the test.
    for (int day = 0; day < 40 && state.loan_outstanding > 0.0; ++day) {
        state.loan_outstanding =
            Bank::repay(state.loan_outstanding, state.loan_payment, Bank::daily_interest())
                .outstanding;
    }
    // The comparison is exact on purpose: the last payment has to leave precisely 0.0, since a
    // tiny remainder would still count as a running loan.
    ASSERT_EQ(state.loan_outstanding, 0.0);
    // The repayments were written straight to the state, so the screen has to be entered again to
    // show them. The loop changed only the outstanding sum, so that alone must bring the offers
    // back.
    enter("BankView");
    EXPECT_EQ(label("LoanStatus"), tr("bank.none"));
    const char* amounts[] = {"€500", "€1000", "€2000"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* offer = button("BtnOffer" + std::to_string(i));
        EXPECT_EQ(offer->text(), tr("bank.take", {{"amount", amounts[i]}}));
        EXPECT_TRUE(offer->isEnabled());
    }
}

TEST_F(BusinessScreensTest, BuyButtonsAreRefusedAffordableOrGone) {
    fresh_game();
    enter("BankView");
    QPushButton* venue = button("BtnBuyVenue");
    QPushButton* terrace = button("BtnBuyTerrace");
    EXPECT_EQ(
        label("Property"),
        tr("bank.property", {{"status", tr("bank.renting", {{"rent", "€60"}}).toStdString()}}));
    // With 500 neither price can be met. Such a button stays visible but disabled and says so,
    // unlike the button for something already owned, which is hidden.
    for (QPushButton* b : {venue, terrace}) {
        EXPECT_TRUE(b->isVisibleTo(host->current()));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->text(), tr("bank.cant_afford"));
    }

    fresh_game([](GameState& g) { g.money = 6200.0; });  // both, exactly
    enter("BankView");
    // The earlier pointers belong to the previous visit, so both buttons are looked up again.
    venue = button("BtnBuyVenue");
    terrace = button("BtnBuyTerrace");
    EXPECT_EQ(venue->text(), tr("bank.buy_venue", {{"price", "€5000"}}));
    EXPECT_EQ(terrace->text(), tr("bank.buy_terrace", {{"price", "€1200"}, {"seats", "4"}}));
    EXPECT_TRUE(venue->isEnabled() && terrace->isEnabled());

    // 6200 - 5000 leaves 1200, exactly the price of the terrace. Its button must therefore keep
    // its price text and stay pressable, which shows that the limit is "at least the price" and
    // not "more than".
    venue->click();
    EXPECT_TRUE(GameState::global().owns_venue);
    EXPECT_FALSE(venue->isVisibleTo(host->current()));
    EXPECT_EQ(label("Property"), tr("bank.property", {{"status", tr("bank.owned").toStdString()}}));
    EXPECT_EQ(terrace->text(), tr("bank.buy_terrace", {{"price", "€1200"}, {"seats", "4"}}));
    terrace->click();
    EXPECT_TRUE(GameState::global().has_terrace);
    EXPECT_FALSE(terrace->isVisibleTo(host->current()));
    EXPECT_DOUBLE_EQ(GameState::global().money, 0.0);
}

// ---- Formats

TEST_F(BusinessScreensTest, ALockedFormatShowsItsThresholdAndCannotBeChosen) {
    fresh_game();
    enter("FormatsView");
    EXPECT_EQ(label("Current"),
              tr("formats.current", {{"name", tr("format.bistro").toStdString()}}));
    // The format in use is marked on its own button, which is disabled, so it cannot be chosen a
    // second time.
    EXPECT_EQ(button("BtnFormat_bistro")->text(), tr("formats.chosen"));
    EXPECT_FALSE(button("BtnFormat_bistro")->isEnabled());
    // A locked button names the stars it needs in place of the select text. The new game's peak
    // lies below both 1.5 and 3.5.
    EXPECT_EQ(button("BtnFormat_bakery")->text(), tr("formats.locked", {{"stars", "1.5"}}));
    EXPECT_EQ(button("BtnFormat_restaurant")->text(), tr("formats.locked", {{"stars", "3.5"}}));
    EXPECT_FALSE(button("BtnFormat_restaurant")->isEnabled());
    EXPECT_EQ(label("Params_restaurant"),
              tr("formats.params", {{"seats", 12}, {"rent", "1.6"}, {"demand", "1.1"}}));

    // At 2 stars the bakery opens; choosing it moves the "chosen" mark.
    fresh_game([](GameState& g) { g.peak_stars = 2.0; });
    enter("FormatsView");
    EXPECT_EQ(button("BtnFormat_bakery")->text(), tr("formats.select"));
    // The peak of 2 reaches the bakery's 1.5 but not what the café asks, so one screen shows an
    // open and a locked format side by side.
    EXPECT_FALSE(button("BtnFormat_cafe")->isEnabled());
    button("BtnFormat_bakery")->click();
    EXPECT_EQ(GameState::global().format_id, "bakery");
    EXPECT_EQ(button("BtnFormat_bakery")->text(), tr("formats.chosen"));
    // The bistro can be selected again after the change. Both buttons and the line for the current
    // format are read without another enter(), so the press itself has to redraw the whole screen.
    EXPECT_EQ(button("BtnFormat_bistro")->text(), tr("formats.select"));
    EXPECT_EQ(label("Current"),
              tr("formats.current", {{"name", tr("format.bakery").toStdString()}}));
}

// ---- Supplies

TEST_F(BusinessScreensTest, TheQuantityRunsFromTwentyDownToTenAndUpToSixty) {
    fresh_game();
    auto* view = qobject_cast<SupplyView*>(enter("SupplyView"));
    ASSERT_NE(view, nullptr);
    QPushButton* down = button("BtnQtyDown");
    QPushButton* up = button("BtnQtyUp");
    EXPECT_EQ(view->quantity(), 20);
    // The cost line works out at 0.9 a unit: 20 units give €18, and the 60 further down give €54.
    EXPECT_EQ(label("Qty"), tr("supply.qty", {{"n", 20}, {"cost", "€18"}}));
    EXPECT_TRUE(down->isEnabled() && up->isEnabled());

    down->click();
    EXPECT_EQ(view->quantity(), 10);
    EXPECT_FALSE(down->isEnabled());
    // Calls the view directly, because a disabled button ignores click(). One step down from 10
    // would give 0, and the view has to hold the quantity at its lower end by itself.
    view->step_quantity(-1);  // a press past the end stays at the end
    EXPECT_EQ(view->quantity(), 10);

    // Five steps of ten lead from 10 to exactly 60, where only the way down stays open.
    for (int i = 0; i < 5; ++i) up->click();
    EXPECT_EQ(view->quantity(), 60);
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    EXPECT_EQ(label("Qty"), tr("supply.qty", {{"n", 60}, {"cost", "€54"}}));
    // The order buttons quote the quantity too, so a step has to redraw them as well. The premium
    // button shows its own unit price of 1.9, not the 0.9 behind the cost line.
    EXPECT_EQ(button("BtnOrder_premium")->text(),
              tr("supply.order", {{"n", 60},
                                  {"name", tr("supplier.premium").toStdString()},
                                  {"price", "€1.9"},
                                  {"q", "92"},
                                  {"r", "98"}}));

    // The quantity belongs to the visit: the next one starts at the default again.
    enter("SupplyView");
    EXPECT_EQ(qobject_cast<SupplyView*>(host->current())->quantity(), 20);
}

TEST_F(BusinessScreensTest, ASecondSupplierReplacesThePendingOrderAndNothingIsPaid) {
    fresh_game([](GameState& g) {
        g.stock = 12;
        // A quality of 0.655 is 65.5 percent, a half that has to appear as 66.
        g.stock_quality = 0.655;
    });
    enter("SupplyView");
    EXPECT_EQ(label("Stock"), tr("supply.stock", {{"n", 12}}) + QStringLiteral("  \u00B7  ") +
                                  tr("supply.freshness", {{"q", "66"}}));
    EXPECT_EQ(label("Pending"), tr("supply.none"));

    // The budget order is placed for 20 units, then the quantity goes up to 30 before the premium
    // order. The result has to be 30 premium units: the second order replaces the first and is not
    // added to it, which would give 50.
    button("BtnOrder_budget")->click();
    button("BtnQtyUp")->click();
    button("BtnOrder_premium")->click();
    const GameState& game = GameState::global();
    EXPECT_EQ(game.pending_supplier, "premium");
    EXPECT_EQ(game.pending_units, 30);
    // Placing an order leaves the 500 as it was; it only records the supplier and the units.
    EXPECT_DOUBLE_EQ(game.money, 500.0);
    EXPECT_EQ(label("Pending"),
              tr("supply.pending", {{"n", 30}, {"name", tr("supplier.premium").toStdString()}}));
    // Read back from the stored file, which shows that the order was saved by the press and does
    // not wait for another screen.
    const Json stored = SaveManager::global().load_data();
    EXPECT_EQ(str_of(stored, "pending_supplier", ""), "premium");
    EXPECT_EQ(int_of(stored, "pending_units", 0), 30);

    button("BtnSourcing")->click();
    EXPECT_TRUE(game.use_convenience);
    EXPECT_EQ(button("BtnSourcing")->text(), tr("supply.sourcing_convenience"));
}

// ---- Hotel

TEST_F(BusinessScreensTest, TwoNightsAreBankedOneAfterTheOther) {
    fresh_game();
    enter("HotelView");
    EXPECT_FALSE(button("BtnRunNight")->isEnabled());
    EXPECT_EQ(label("LastNight"), tr("hotel.no_rooms"));
    // Without rooms there is neither a night nor a breakfast to report, so the breakfast line is
    // empty while the other line explains why.
    EXPECT_EQ(label("Breakfast"), QString());

    fresh_game([](GameState& g) {
        g.money = 1000.0;
        g.hotel_rooms = 3;
        g.popularity = 0.5;
        g.season_id = "summer";
    });
    enter("HotelView");
    // There are rooms now, but no night has been run during this visit, so the result line is
    // empty instead of showing the no-rooms text.
    EXPECT_EQ(label("LastNight"), QString());
    // The expected income comes from the hotel rules, called with the same rooms, popularity and
    // season as the prepared game. The number of occupied rooms from the night is the input for
    // the breakfast, so the two calls have to be made in this order.
    const Json night = Hotel::night(3, 0.5, "summer");
    const Json breakfast = Hotel::breakfast(int_of(night, "occupied", 0));
    const double per_night = real_of(night, "net", 0.0) + real_of(breakfast, "net", 0.0);
    // With an income of zero the check on the money would pass even if the button did nothing.
    ASSERT_GT(per_night, 0.0);

    button("BtnRunNight")->click();
    button("BtnRunNight")->click();
    // A night depends on the rooms, the popularity and the season, none of which a press changes,
    // so both nights earn the same. Each one is added to the balance the previous one left.
    EXPECT_DOUBLE_EQ(GameState::global().money, 1000.0 + 2 * per_night);
    // The line reports the latest night alone, not the total of the two, and rounds its income to
    // whole euros. The balance keeps the unrounded sums.
    EXPECT_EQ(label("LastNight"),
              tr("hotel.last_night",
                 {{"occ", int_of(night, "occupied", 0)},
                  {"rooms", 3},
                  {"net", "€" + std::to_string(std::lround(real_of(night, "net", 0.0)))}}));
    EXPECT_EQ(label("Breakfast"),
              tr("hotel.breakfast",
                 {{"covers", int_of(breakfast, "covers", 0)},
                  {"net", "€" + std::to_string(std::lround(real_of(breakfast, "net", 0.0)))}}));
    EXPECT_DOUBLE_EQ(real_of(SaveManager::global().load_data(), "money", 0.0),
                     1000.0 + 2 * per_night);
}

TEST_F(BusinessScreensTest, UpgradesShowTheirRateAndStayOwned) {
    // Enough for the sauna, which leaves 100, but not for the seaside spa. The screen thus shows
    // an affordable and an unaffordable upgrade at once.
    fresh_game([](GameState& g) { g.money = 1600.0; });
    enter("HotelView");
    EXPECT_EQ(label("Rate"), tr("hotel.rate", {{"rate", "€60"}, {"clean", "€12"}}));
    EXPECT_FALSE(button("BtnUpgrade_seaside_spa")->isEnabled());
    button("BtnUpgrade_sauna")->click();
    EXPECT_EQ(button("BtnUpgrade_sauna")->text(),
              tr("hotel.upgrade_owned", {{"name", tr("hotel.wellness.sauna").toStdString()}}));
    EXPECT_FALSE(button("BtnUpgrade_sauna")->isEnabled());
    // The sauna raises the room rate from 60 to 69 and leaves the cleaning cost at 12.
    EXPECT_EQ(label("Rate"), tr("hotel.rate", {{"rate", "€69"}, {"clean", "€12"}}));
    EXPECT_FALSE(button("BtnAddRoom")->isEnabled());  // 100 left
}

// ---- Decor

TEST_F(BusinessScreensTest, AnInstalledItemStaysInstalledWhateverTheMoney) {
    fresh_game();
    enter("DecorView");
    EXPECT_EQ(label("Stats"), tr("decor.stats", {{"atmo", "40"}, {"dish", "40"}}));
    EXPECT_EQ(label("Info_fairy_lights"),
              tr("decor.item.fairy_lights") + QStringLiteral("  (atmosphere +8%)"));
    // Paying 450 of the 500 leaves 50. That still covers the candles at 40 but no longer the
    // driftwood bar, and the mosaic lifts only the atmosphere, from 40 to 55.
    button("BtnItem_shell_mosaic")->click();  // 450 of 500
    EXPECT_EQ(label("Stats"), tr("decor.stats", {{"atmo", "55"}, {"dish", "40"}}));
    EXPECT_EQ(button("BtnItem_driftwood_bar")->text(), tr("decor.cant_afford"));
    EXPECT_EQ(button("BtnItem_candles")->text(), tr("decor.install", {{"cost", "€40"}}));

    // No money at all would suggest "cannot afford" and a million would suggest "install". Being
    // installed has to win over both.
    for (double money : {0.0, 1e6}) {
        fresh_game([money](GameState& g) {
            g.money = money;
            g.decor = Json::array({"shell_mosaic"});
        });
        enter("DecorView");
        EXPECT_EQ(button("BtnItem_shell_mosaic")->text(), tr("decor.installed")) << money;
        EXPECT_FALSE(button("BtnItem_shell_mosaic")->isEnabled()) << money;
    }
}

// ---- Shared behaviour

TEST_F(BusinessScreensTest, BackAndEscapeReturnToTheHubAndALanguageSwitchRerenders) {
    const std::map<std::string, const char*> titles = {{"SupplyView", "supply.title"},
                                                       {"BankView", "bank.title"},
                                                       {"HotelView", "hotel.title"},
                                                       {"DecorView", "decor.title"},
                                                       {"FormatsView", "formats.title"}};
    for (const char* screen : SCREENS) {
        fresh_game();
        enter(screen);
        // The language changes while the screen is showing and without another enter(), so the
        // screen has to set its texts again by itself.
        I18n::global().set_language("de");
        EXPECT_EQ(label("Title"), tr(titles.at(screen))) << screen;
        EXPECT_EQ(button("BtnBack")->text(), tr("common.back")) << screen;
        I18n::global().set_language("en");
        EXPECT_EQ(label("Title"), tr(titles.at(screen))) << screen;

        button("BtnBack")->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), "Kitchen") << screen;

        // The back button has just led to the hub, so the screen is entered again to try the
        // second way out.
        enter(screen);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to a child of the screen, as it would with the focus on a button. Qt passes
        // a key press that a widget ignores on to its parent, and that is how it reaches the
        // screen.
        QApplication::sendEvent(button("BtnBack"), &escape);
        test::flush_events();
        EXPECT_EQ(host->current_name(), "Kitchen") << screen;
    }
}

TEST_F(BusinessScreensTest, TheHubShowsAButtonWithAnIconForEachScreen) {
    fresh_game();
    enter("Kitchen");
    for (const char* name : {"BtnSupplies", "BtnBank", "BtnHotel", "BtnDecor", "BtnFormat"}) {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisibleTo(host->current())) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
    }
}

// A button too long for its column breaks its text onto more lines and grows to hold them,
// rather than cutting the text off; the text it reports stays the one that was set.
TEST_F(BusinessScreensTest, ALongButtonTextWrapsAndTheButtonGrows) {
    // A bare widget on the stack replaces the host here, so only the button and its layout are
    // measured. The buttons and the layout are its children and are deleted with it.
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    auto* short_one = new WrapButton(&column);
    auto* long_one = new WrapButton(&column);
    const QString words =
        QStringLiteral("Order twenty from the mainland wholesaler at one euro twenty");
    short_one->setText(QStringLiteral("Order"));
    long_one->setText(words);
    layout->addWidget(short_one);
    layout->addWidget(long_one);
    // The stretch takes up the spare height of the column. Without it the layout could hand that
    // height to the buttons and hide what they ask for themselves.
    layout->addStretch(1);
    UiKit::global().unify_buttons({short_one, long_one});  // as the screens size them
    // A third of the width the long button asks for cannot hold its text on one line, which forces
    // it to wrap.
    column.resize(long_one->sizeHint().width() / 3, 600);
    column.show();
    test::flush_events();

    EXPECT_EQ(long_one->text(), words);
    EXPECT_LE(long_one->width(), column.width());
    // Wrapping has to add at least one full line of text to the height of a one-line button.
    EXPECT_GE(long_one->height(), short_one->height() + long_one->fontMetrics().height());
    // The layout has to give the button precisely the height it reports for its actual width, so
    // nothing is cut off and no empty space is added.
    EXPECT_EQ(long_one->height(), long_one->heightForWidth(long_one->width()));

    // Given room for one line, it is as tall as any other button.
    column.resize(long_one->sizeHint().width() + 100, 600);
    test::flush_events();
    // The same button has to shrink back once it is wide enough, so its height follows the current
    // width and is not kept from the narrow layout.
    EXPECT_EQ(long_one->height(), short_one->height());
}

// A refused action changes nothing: not the money, not the game, not a byte of the save.
TEST_F(BusinessScreensTest, RefusedActionsLeaveTheGameAndTheSaveAsTheyWere) {
    // One refusal: `prepare` shapes the game before it is saved and shown, and `act` calls the
    // view's method directly. The matching button would be disabled or hidden, so only a direct
    // call reaches the check inside the view.
    struct Case {
        const char* what;
        const char* screen;
        std::function<void(GameState&)> prepare;
        std::function<void(Screen*)> act;
    };
    // These casts give null for a screen of another class, so a case has to name the screen whose
    // cast its action uses.
    auto bank = [](Screen* s) { return qobject_cast<BankView*>(s); };
    auto hotel = [](Screen* s) { return qobject_cast<HotelView*>(s); };
    auto decor = [](Screen* s) { return qobject_cast<DecorView*>(s); };
    auto formats = [](Screen* s) { return qobject_cast<FormatsView*>(s); };
    // Unaffordable cases sit just under the price, such as 4999 for the 5000 premises and 449 for
    // the 450 mosaic, or use the starting 500. The unknown format gets 5 stars, so that its name
    // is the only reason left to refuse it.
    const std::vector<Case> cases = {
        {"a second loan", "BankView", [](GameState& g) { Bank::take_offer(g, 500.0); },
         [&](Screen* s) { bank(s)->take_offer(2); }},
        {"an offer that does not exist",
         "BankView",
         {},
         [&](Screen* s) { bank(s)->take_offer(9); }},
        {"the premises unaffordable", "BankView", [](GameState& g) { g.money = 4999.0; },
         [&](Screen* s) { bank(s)->buy_venue(); }},
        {"the premises owned", "BankView",
         [](GameState& g) {
             // More than the price, so the refusal can only come from the premises being owned
             // already. The other cases for owned things are given 9000 for the same reason.
             g.money = 9000.0;
             g.owns_venue = true;
         },
         [&](Screen* s) { bank(s)->buy_venue(); }},
        {"the terrace unaffordable", "BankView", [](GameState& g) { g.money = 1199.0; },
         [&](Screen* s) { bank(s)->buy_terrace(); }},
        {"the terrace owned", "BankView",
         [](GameState& g) {
             g.money = 9000.0;
             g.has_terrace = true;
         },
         [&](Screen* s) { bank(s)->buy_terrace(); }},
        {"a room unaffordable", "HotelView", {}, [&](Screen* s) { hotel(s)->add_room(); }},
        {"an upgrade unaffordable", "HotelView", {}, [&](Screen* s) { hotel(s)->buy_upgrade(0); }},
        {"an upgrade owned", "HotelView",
         [](GameState& g) {
             g.money = 9000.0;
             g.hotel_upgrades = Json::array({"sauna"});
         },
         [&](Screen* s) { hotel(s)->buy_upgrade(0); }},
        {"a night without rooms", "HotelView", {}, [&](Screen* s) { hotel(s)->run_night(); }},
        {"decor owned", "DecorView", [](GameState& g) { g.decor = Json::array({"candles"}); },
         [&](Screen* s) { decor(s)->install("candles"); }},
        {"decor unaffordable", "DecorView", [](GameState& g) { g.money = 449.0; },
         [&](Screen* s) { decor(s)->install("shell_mosaic"); }},
        {"decor not in the catalogue",
         "DecorView",
         {},
         [&](Screen* s) { decor(s)->install("throne"); }},
        {"a locked format",
         "FormatsView",
         {},
         [&](Screen* s) { formats(s)->choose("restaurant"); }},
        {"an unknown format", "FormatsView", [](GameState& g) { g.peak_stars = 5.0; },
         [&](Screen* s) { formats(s)->choose("castle"); }},
        {"the current format", "FormatsView", {}, [&](Screen* s) { formats(s)->choose("bistro"); }},
    };
    for (const Case& c : cases) {
        fresh_game(c.prepare);
        Screen* screen = enter(c.screen);
        ASSERT_NE(screen, nullptr) << c.what;
        const double money = GameState::global().money;
        const Json before = GameState::global().to_dict();
        const std::string bytes = saved();
        const auto texts = shown({});
        // The screen is not entered again afterwards, so the second call of shown() reads the live
        // widgets and also catches a refusal that redraws something differently.
        c.act(screen);
        // Compared exactly, since a refusal may not even subtract and add back an amount.
        EXPECT_EQ(GameState::global().money, money) << c.what;
        EXPECT_EQ(GameState::global().to_dict(), before) << c.what;
        EXPECT_EQ(saved(), bytes) << c.what;
        EXPECT_EQ(shown({}), texts) << c.what;
    }
}

// Every enabled button of every screen, pressed once on a fresh game (and on a wealthy one,
// where the dear buttons open): money moves by exactly what the rule says, and the save loads
// back to what the screen shows.
TEST_F(BusinessScreensTest, EveryEnabledButtonMovesMoneyByItsRuleAndTheSaveShowsTheSame) {
    using Delta = std::function<double()>;
    // The expected change is a function and not a number because it is worked out only when the
    // test has prepared its game; the income of a night depends on that state.
    const auto zero = [] { return 0.0; };
    // Builds one function per item. The id is captured as a pointer, which stays valid because the
    // callers pass string literals.
    const auto cost_of = [](const char* id) { return [id] { return -Decor::cost(id); }; };
    // The same table serves the fresh and the wealthy game, so each item has to be affordable with
    // the starting 500.
    const std::map<std::string, Delta> decor = {
        {"BtnItem_candles", cost_of("candles")},
        {"BtnItem_ceramic_plates", cost_of("ceramic_plates")},
        {"BtnItem_driftwood_bar", cost_of("driftwood_bar")},
        {"BtnItem_fairy_lights", cost_of("fairy_lights")},
        {"BtnItem_linen_napkins", cost_of("linen_napkins")},
        {"BtnItem_potted_palms", cost_of("potted_palms")},
        {"BtnItem_sea_glass_tumblers", cost_of("sea_glass_tumblers")},
        {"BtnItem_shell_mosaic", cost_of("shell_mosaic")},
    };
    const std::map<std::string, Delta> supply = {
        {"BtnQtyDown", zero},        {"BtnQtyUp", zero},         {"BtnOrder_budget", zero},
        {"BtnOrder_standard", zero}, {"BtnOrder_premium", zero}, {"BtnSourcing", zero},
    };
    const auto offer = [](size_t i) { return [i] { return Bank::offers().at(i); }; };
    const std::map<std::string, Delta> fresh_bank = {
        {"BtnOffer0", offer(0)}, {"BtnOffer1", offer(1)}, {"BtnOffer2", offer(2)}};
    // The wealthy game has the same three offers and adds the two purchases, whose buttons are
    // disabled on a fresh game.
    std::map<std::string, Delta> wealthy_bank = fresh_bank;
    wealthy_bank["BtnBuyVenue"] = [] { return -Bank::purchase_price(); };
    wealthy_bank["BtnBuyTerrace"] = [] { return -Bank::terrace_price(); };
    const auto upgrade = [](const char* id) { return [id] { return -Hotel::upgrade_cost(id); }; };
    const std::map<std::string, Delta> wealthy_hotel = {
        {"BtnAddRoom", [] { return -Hotel::room_price(); }},
        {"BtnRunNight",
         [] {
             const GameState& g = GameState::global();
             const Json night = Hotel::night(g.hotel_rooms, g.popularity, g.season_id);
             return real_of(night, "net", 0.0) +
                    real_of(Hotel::breakfast(int_of(night, "occupied", 0)), "net", 0.0);
         }},
        {"BtnUpgrade_sauna", upgrade("sauna")},
        {"BtnUpgrade_seaside_spa", upgrade("seaside_spa")},
        {"BtnUpgrade_infinity_pool", upgrade("infinity_pool")},
    };
    // The bistro is missing because it is the current format and its button is disabled.
    const std::map<std::string, Delta> wealthy_formats = {
        {"BtnFormat_bakery", zero}, {"BtnFormat_cafe", zero}, {"BtnFormat_restaurant", zero}};

    struct Game {
        const char* name;
        std::function<void(GameState&)> prepare;
        // A screen without an enabled button still needs its empty entry, like the hotel in the
        // fresh game, because the loop reads this map with at().
        std::map<std::string, std::map<std::string, Delta>> buttons;  // screen -> enabled buttons
    };
    const std::vector<Game> games = {
        {"fresh",
         {},
         {{"SupplyView", supply},
          {"BankView", fresh_bank},
          {"HotelView", {}},
          {"DecorView", decor},
          {"FormatsView", {}}}},
        {"wealthy",
         [](GameState& g) {
             g.money = 20000.0;
             g.peak_stars = 5.0;
             g.hotel_rooms = 2;
             g.popularity = 0.5;
             g.season_id = "summer";
         },
         {{"SupplyView", supply},
          {"BankView", wealthy_bank},
          {"HotelView", wealthy_hotel},
          {"DecorView", decor},
          {"FormatsView", wealthy_formats}}},
    };
    // What only this visit knows (the chosen quantity, the last night) is not in the save.
    const std::map<std::string, std::vector<QString>> visit_only = {
        {"SupplyView", {"Qty", "BtnQtyDown", "BtnQtyUp", "BtnOrder_"}},
        {"HotelView", {"LastNight", "Breakfast"}}};

    for (const Game& game : games) {
        for (const char* screen : SCREENS) {
            const auto& expected = game.buttons.at(screen);
            fresh_game(game.prepare);
            enter(screen);
            // The first pass only collects what can be pressed. Comparing whole sets works in both
            // directions: a new enabled button without a row fails, and so does a listed button
            // that is disabled or hidden. The back button is left out because it leaves the
            // screen.
            std::set<std::string> enabled;
            for (QPushButton* b : host->current()->findChildren<QPushButton*>()) {
                if (b->isEnabled() && b->isVisibleTo(host->current()) &&
                    b->objectName() != "BtnBack")
                    enabled.insert(b->objectName().toStdString());
            }
            std::set<std::string> listed;
            for (const auto& [name, delta] : expected) listed.insert(name);
            EXPECT_EQ(enabled, listed) << game.name << " " << screen;

            const std::vector<QString> skip =
                visit_only.count(screen) > 0 ? visit_only.at(screen) : std::vector<QString>{};
            for (const auto& [name, delta] : expected) {
                const std::string where = std::string(game.name) + " " + screen + " " + name;
                // Each button gets its own new game, so one purchase cannot use up the money or
                // change the state for the next.
                fresh_game(game.prepare);
                enter(screen);
                const double before = GameState::global().money;
                // Worked out before the click, because a rule that reads the game has to see the
                // state the press will start from.
                const double moves = delta();
                QPushButton* b = button(name);
                ASSERT_NE(b, nullptr) << where;
                b->click();
                // The small tolerance is for rounding in the subtraction: with large balances the
                // difference need not equal the rule's amount to the last bit.
                EXPECT_NEAR(GameState::global().money - before, moves, 1e-9) << where;

                GameState loaded;
                loaded.from_dict(SaveManager::global().load_data());
                EXPECT_EQ(loaded.to_dict(), GameState::global().to_dict()) << where;
                const auto texts = shown(skip);
                // The loaded copy takes the place of the running game and the screen is built from
                // it. Its texts then have to match those after the press, which shows that nothing
                // on display is lost in the save apart from the skipped names.
                GameState::global() = loaded;
                enter(screen);
                EXPECT_EQ(shown(skip), texts) << where;
            }
        }
    }
}

}  // namespace isle
