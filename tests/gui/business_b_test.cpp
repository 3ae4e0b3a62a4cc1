// The marketing, banquet, reservations, rivals and map screens on the shipped data and texts:
// what each shows, when its buttons are enabled or hidden, that a press changes the game by
// exactly what the rule says and saves it, and that a refused press changes nothing at all.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/catering/catering_view.h"
#include "scenes/map/map_view.h"
#include "scenes/map/zone_tile.h"
#include "scenes/marketing/marketing_view.h"
#include "scenes/reservations/reservations_view.h"
#include "scenes/rivals/rivals_view.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/screen_text.h"
#include "world/competitors.h"
#include "world/map_data.h"

namespace isle {

namespace {

namespace fs = std::filesystem;

// An empty destination for navigation. The tests read only the host's current name after a change
// of screen, so it needs no content.
class ProbeScreen : public Screen {
public:
    ProbeScreen(QWidget* parent, const QString& name) : Screen(parent) { setObjectName(name); }
};

// The text a key gives in the current language with these arguments.
QString t(const char* key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Runs the world screens on a private resource directory and a private screen registry. Unlike a
// shared host, enter() builds a new one each time, so a game prepared in GameState is shown by the
// next enter() and widget pointers do not outlive it. Tests that change data call put_data()
// before enter(), since it restarts the services.
class WorldScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Qt application has to exist before any widget is built; the host is created only
        // later, in enter().
        test::qt_app();
        fs::create_directories(resources.path() / "data");
        // The data files are copied one by one so that put_data() can overwrite one without
        // touching the shipped original. Assets and locales are only read by these tests, so a
        // link is enough for them.
        for (const auto& entry : fs::directory_iterator(test::shipped_data_dir()))
            fs::copy_file(entry.path(), resources.path() / "data" / entry.path().filename());
        fs::create_directory_symlink(test::source_dir() / "assets", resources.path() / "assets");
        fs::create_directory_symlink(test::shipped_locales_dir(), resources.path() / "locales");
        start();
        // The screens under test are registered with their real classes in the fixture's own
        // registry. A name that is in neither this list nor the next is unknown to the host, and
        // the map test depends on that.
        registry.add<MarketingView>("MarketingView");
        registry.add<CateringView>("CateringView");
        registry.add<ReservationsView>("ReservationsView");
        registry.add<RivalsView>("RivalsView");
        registry.add<MapView>("MapView");
        // Screens the map leads to that these tests do not build.
        for (const char* name : {"Kitchen", "BistroView", "SupplyView", "HotelView"}) {
            // The name is copied into a QString that the factory captures by value, so it is still
            // valid when the factory runs long after this loop.
            const QString screen = name;
            registry.add(screen, [screen](QWidget* p) { return new ProbeScreen(p, screen); });
        }
    }
    void TearDown() override {
        // The screens are destroyed before the game data is cleared, so no widget is left that
        // could read it.
        host.reset();
        test::flush_events();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    void start() {
        start_services(resources.path(), user.path());
        I18n::global().set_language("en");
    }
    // Overwrites one data file in the temporary copy and starts the services again, so that the
    // new content is what the next screen reads.
    void put_data(const std::string& name, const std::string& json) {
        resources.write("data/" + name + ".json", json);
        start();
    }

    // Returns the screen without handling pending events first, so a test that navigates onward
    // calls flush_events() itself.
    Screen* enter(const QString& name, QSize size = QSize(1280, 800)) {
        // The new host is complete before the old one is destroyed by the assignment. From then
        // on, widgets taken from the previous screen are dangling.
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        // A running clock could change the game between the press and the checks.
        host->clock().stop();
        host->resize(size);
        host->show();
        host->go_to(name);
        return host->current();
    }

    // Gives null for a missing button and reports nothing, so tests that may meet one assert on
    // the result before using it.
    QPushButton* button(const char* name) const {
        return host->current()->findChild<QPushButton*>(name);
    }
    // A missing label gives a text that no translation would match, so the failed comparison names
    // the label that was not found.
    QString text(const char* name) const {
        auto* label = host->current()->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    std::string save_bytes() const { return file_bytes(SaveManager::global().path()); }

    // The stored game, loaded back into a fresh state, holds exactly the state in memory.
    void expect_save_matches_game() const {
        // An ASSERT in a helper leaves only the helper. Without a save the failure is recorded
        // here and the calling test goes on.
        ASSERT_TRUE(SaveManager::global().has_save());
        GameState loaded;
        loaded.from_dict(SaveManager::global().load_data());
        EXPECT_EQ(loaded.to_dict(), GameState::global().to_dict());
    }

    // Stores the game as it stands, so a refusal can be checked against the file's bytes.
    std::string stored_baseline() const {
        SaveManager::global().save(GameState::global().to_dict());
        return save_bytes();
    }

    test::TempDir resources;
    test::TempDir user;
    // Declared before the host, and so destroyed after it, because the host keeps a pointer to
    // this registry.
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

// ---- Marketing

TEST_F(WorldScreensTest, MarketingShowsEachCampaignAndRunsOneKeepingTheLargerBoostAndDays) {
    // The label rounds 399.5 to €400, which is the price of the radio ad, yet the button has to
    // stay disabled. The check must use the real amount and not the one displayed.
    GameState::global().money = 399.5;  // one short of the radio ad, once rounded for the eye
    enter("MarketingView");
    EXPECT_EQ(text("Title"), t("mkt.title"));
    EXPECT_EQ(text("Money"), t("mkt.money", {{"v", "€400"}}));
    EXPECT_EQ(text("Active"), t("mkt.none"));
    EXPECT_EQ(button("Run_flyers")->text(),
              t("mkt.run", {{"cost", "€60"}, {"boost", "5"}, {"days", "3"}}));
    EXPECT_TRUE(button("Run_island_social")->isEnabled());
    EXPECT_FALSE(button("Run_harbour_radio")->isEnabled());
    auto* first = host->current()->findChild<QWidget*>("Campaign_flyers");
    ASSERT_NE(first, nullptr);
    // The name label is looked up inside the campaign's own panel, so that it cannot be taken from
    // a neighbouring campaign.
    EXPECT_EQ(first->findChild<QLabel*>("Name")->text(), t("mkt.flyers"));

    // 399.5 - 150 leaves 249.5, and the campaign brings a boost of 0.1 for 5 days.
    button("Run_island_social")->click();
    GameState& game = GameState::global();
    EXPECT_DOUBLE_EQ(game.money, 249.5);
    EXPECT_DOUBLE_EQ(game.marketing_boost, 0.1);
    EXPECT_EQ(game.marketing_days_left, 5);
    EXPECT_EQ(text("Money"), t("mkt.money", {{"v", "€250"}}));  // 249.5 rounds away from zero
    EXPECT_EQ(text("Active"), t("mkt.active", {{"boost", "10"}, {"days", "5"}}));
    expect_save_matches_game();

    // A weaker, shorter campaign keeps both the stronger boost and the longer run.
    button("Run_flyers")->click();
    // The flyers offer 5 percent for 3 days. Their cost is still taken, 249.5 - 60 = 189.5, but
    // the values are not added up: the boost stays at 0.1 and not 0.15, the days at 5 and not 8.
    EXPECT_DOUBLE_EQ(game.money, 189.5);
    EXPECT_DOUBLE_EQ(game.marketing_boost, 0.1);
    EXPECT_EQ(game.marketing_days_left, 5);
    EXPECT_TRUE(button("Run_island_social")->isEnabled());  // 189.5 still covers 150
    EXPECT_FALSE(button("Run_harbour_radio")->isEnabled());
    expect_save_matches_game();
}

TEST_F(WorldScreensTest, ARefusedPressChangesNeitherTheGameNorTheSave) {
    // Each case shows a screen with an action enabled, then takes away what the action needs
    // behind the screen's back (as another screen or a partner might) and presses it anyway.
    struct Case {
        const char* screen;
        const char* button;
        std::function<void(GameState&)> before;  // the state the screen is shown with
        std::function<void(GameState&)> after;   // what changes before the press
    };
    // Each change removes one condition. The radio ad costs 400, so 399.99 is just short. A
    // banquet costs 4 per cover, so 30 covers need 120 and 119 is not enough. The last two
    // withdraw the offer and put another banquet in its place.
    const std::vector<Case> cases = {
        {"MarketingView", "Run_harbour_radio", [](GameState&) {},
         [](GameState& g) { g.money = 399.99; }},
        {"CateringView", "Accept", [](GameState& g) { g.catering_offer = 30; },
         [](GameState& g) { g.money = 119.0; }},
        {"CateringView", "Accept", [](GameState& g) { g.catering_offer = 30; },
         [](GameState& g) { g.catering_offer = 0; }},
        {"CateringView", "Accept", [](GameState& g) { g.catering_offer = 12; },
         [](GameState& g) {
             g.catering_booked = 20;
             g.catering_days_left = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.button);
        // The global game is rebuilt for each case, so a booking or a low balance from the
        // previous one does not carry over.
        GameState::global() = GameState{};
        GameState::global().reset();
        c.before(GameState::global());
        enter(c.screen);
        QPushButton* pressed = button(c.button);
        ASSERT_NE(pressed, nullptr);
        // The button has to be pressable at first: click() does nothing on a disabled button, and
        // the test would pass without ever reaching the handler.
        ASSERT_TRUE(pressed->isEnabled() && pressed->isVisible());
        // The screen is not told of this change, so its button stays enabled and the press reaches
        // the handler, which has to check the state again itself.
        c.after(GameState::global());
        // The baseline is taken after the change, so it already contains the reduced state and
        // only the press can make a difference.
        const std::string bytes = stored_baseline();
        const Json state = GameState::global().to_dict();
        const QString money_line = text("Money");

        pressed->click();
        EXPECT_EQ(GameState::global().to_dict(), state);
        EXPECT_EQ(save_bytes(), bytes);
        // The label is compared with what it showed just before the press. On a screen without a
        // money label both sides are the same "missing" text.
        EXPECT_EQ(text("Money"), money_line);
    }
}

// ---- Banquets

TEST_F(WorldScreensTest, TheBanquetScreenFollowsTheBanquetsState) {
    struct Case {
        const char* name;
        int64_t offer, booked, days_left;
        double money;
        QString status;
        bool shown, enabled;
        QString label;
    };
    enter("CateringView");  // for the texts' language only
    // A banquet earns 14 and costs 4 per cover: 20 covers give a fee of 280 and a cost of 80, and
    // 18 covers a fee of 252. Exactly 80 in money is enough to accept, 79.99 is not.
    const std::vector<Case> cases = {
        {"neither", 0, 0, 0, 500.0, t("catering.none"), false, false, {}},
        {"an affordable offer", 20, 0, 0, 80.0,
         t("catering.offer", {{"covers", "20"}, {"fee", "€280"}, {"cost", "€80"}, {"days", "2"}}),
         true, true, t("catering.accept", {{"cost", "€80"}})},
        {"an offer short of money", 20, 0, 0, 79.99,
         t("catering.offer", {{"covers", "20"}, {"fee", "€280"}, {"cost", "€80"}, {"days", "2"}}),
         true, false, t("catering.cant_afford")},
        {"booked",
         0,
         18,
         1,
         500.0,
         t("catering.booked", {{"covers", "18"}, {"days", "1"}, {"fee", "€252"}}),
         false,
         false,
         {}},
        // A hand-edited save may hold both: the booking wins and nothing can be accepted.
        {"booked with an offer",
         25,
         18,
         2,
         500.0,
         t("catering.booked", {{"covers", "18"}, {"days", "2"}, {"fee", "€252"}}),
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState& game = GameState::global();
        // The game is not reset between the cases. Each one writes all four values listed in its
        // row, so nothing of the previous row remains in them.
        game.catering_offer = c.offer;
        game.catering_booked = c.booked;
        game.catering_days_left = c.days_left;
        game.money = c.money;
        enter("CateringView");
        EXPECT_EQ(text("Status"), c.status);
        EXPECT_EQ(button("Accept")->isVisible(), c.shown);
        // The text and the enabled state of a hidden button are of no interest to the player, so
        // they are checked only when it is shown.
        if (c.shown) {
            EXPECT_EQ(button("Accept")->isEnabled(), c.enabled);
            EXPECT_EQ(button("Accept")->text(), c.label);
        }
    }
}

TEST_F(WorldScreensTest, AcceptingABanquetPaysUpFrontBooksItAndHidesTheButton) {
    GameState& game = GameState::global();
    game.catering_offer = 20;
    enter("CateringView");
    button("Accept")->click();
    // Only the cost is taken now, 500 - 80 = 420. The fee of 280 is named in the status line but
    // has not been added to the money.
    EXPECT_DOUBLE_EQ(game.money, 420.0);
    // The offer moves into the booking: its covers are copied and the offer is set to zero, so the
    // same banquet cannot be accepted twice.
    EXPECT_EQ(game.catering_offer, 0);
    EXPECT_EQ(game.catering_booked, 20);
    EXPECT_EQ(game.catering_days_left, 2);
    EXPECT_EQ(text("Status"),
              t("catering.booked", {{"covers", "20"}, {"days", "2"}, {"fee", "€280"}}));
    EXPECT_FALSE(button("Accept")->isVisible());
    expect_save_matches_game();
}

// ---- Reservations

TEST_F(WorldScreensTest, EachReservationSwitchFlipsItsOwnFlagAndSaves) {
    enter("ReservationsView");
    EXPECT_EQ(text("Explain"), t("res.explain"));
    EXPECT_EQ(text("DepositStatus"), t("res.deposit_off"));
    EXPECT_EQ(text("OverbookStatus"), t("res.overbook_off"));
    EXPECT_EQ(button("DepositToggle")->text(), t("res.toggle"));

    button("DepositToggle")->click();
    EXPECT_TRUE(GameState::global().require_deposit);
    // The other flag is checked as well, because a switch wired to both would pass a test of its
    // own flag alone.
    EXPECT_FALSE(GameState::global().overbook);
    EXPECT_EQ(text("DepositStatus"), t("res.deposit_on"));
    expect_save_matches_game();

    // The two flags now change in opposite directions, overbooking on and the deposit off.
    // Switches that were mixed up could not give this result.
    button("OverbookToggle")->click();
    button("DepositToggle")->click();
    EXPECT_FALSE(GameState::global().require_deposit);
    EXPECT_TRUE(GameState::global().overbook);
    EXPECT_EQ(text("DepositStatus"), t("res.deposit_off"));
    EXPECT_EQ(text("OverbookStatus"), t("res.overbook_on"));
    expect_save_matches_game();
}

// ---- Rivals

TEST_F(WorldScreensTest, RivalsShowTheShareWithOneDecimalAndEachRivalsCurrentPopularity) {
    GameState& game = GameState::global();
    game.popularity = 0.5;
    game.marketing_boost = 0.2;  // the island's share leaves a campaign out
    // A hand-edited save: a value far out of range, and one that is no number at all.
    game.competitor_pop = {{"strandcafe", 0.805}, {"harbour_grill", 3.0}, {"dune_bar", "x"}};
    enter("RivalsView");
    // The expected share comes from the same rule, given the plain popularity of 0.5. Had the
    // screen added the 0.2 boost, it would pass a higher value and show another share.
    const double share = Competitors::your_share_dynamic(0.5, game.competitor_pop);
    char expected[32];
    // Formatted with one decimal, where the rivals' own lines below use whole percents.
    std::snprintf(expected, sizeof expected, "%.1f", share * 100.0);
    EXPECT_EQ(text("YourShare"), t("rivals.your_share", {{"pct", expected}}));

    struct Row {
        const char* id;
        int bar;
        const char* pct;
    };
    // 0.805 shows as 81 (half away from zero); a popularity beyond 1 is held at 1; the base
    // popularity stands in for "x" and for the rival the save does not know.
    for (const Row& r : {Row{"strandcafe", 81, "81"}, Row{"harbour_grill", 100, "100"},
                         Row{"dune_bar", 40, "40"}, Row{"lighthouse_kiosk", 30, "30"}}) {
        SCOPED_TRACE(r.id);
        auto* panel = host->current()->findChild<QWidget*>(QStringLiteral("Rival_%1").arg(r.id));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->findChild<QProgressBar*>("Bar")->value(), r.bar);
        EXPECT_EQ(panel->findChild<QLabel*>("Popularity")->text(),
                  t("rivals.popularity", {{"pct", r.pct}}));
    }
    // In list order, top to bottom.
    int last_y = -1;
    for (const Json& rival : Competitors::all()) {
        auto* panel = host->current()->findChild<QWidget*>(
            QString::fromStdString("Rival_" + str_of(rival, "id", "")));
        ASSERT_NE(panel, nullptr);
        EXPECT_GT(panel->y(), last_y);
        last_y = panel->y();
    }
}

// ---- Map

TEST_F(WorldScreensTest, EveryShippedZoneHasAPictureAndItsButtonLeadsToItsScreen) {
    enter("MapView");
    EXPECT_EQ(text("Mainland"), t("map.mainland"));
    EXPECT_EQ(text("Sea"), t("map.sea"));
    for (const Json& zone : MapData::zones()) {
        const std::string id = str_of(zone, "id", "");
        const QString scene = QString::fromStdString(str_of(zone, "scene", ""));
        SCOPED_TRACE(id);
        // Entered again for each zone, because pressing the button in the previous round has left
        // the map.
        enter("MapView");
        auto* column = host->current()->findChild<QWidget*>(QString::fromStdString("Zone_" + id));
        ASSERT_NE(column, nullptr);
        EXPECT_TRUE(column->findChild<ZoneTile*>("Tile")->has_picture());
        EXPECT_EQ(column->findChild<QLabel*>("Name")->text(),
                  t(str_of(zone, "name_key", "").c_str()));
        auto* go = column->findChild<QPushButton*>("Go");
        // The button has to exist exactly when the zone names a screen. A zone without one is a
        // place to look at, and the rest of the round is skipped for it.
        ASSERT_EQ(go != nullptr, !scene.isEmpty());
        if (go == nullptr) continue;
        EXPECT_EQ(go->text(), t("map.go"));
        go->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), scene);
    }
}

TEST_F(WorldScreensTest, AZoneWithoutAPictureShowsItsColourAndAnUnknownScreenKeepsTheMap) {
    // Replaces the shipped map with two odd zones. The first names a screen that is not
    // registered. The second has an id that reads as a path, a colour with one part instead of
    // three, and no screen.
    put_data("map", R"({"zones": [
        {"id": "reef", "name_key": "zone.beach", "color": [1.0, 0.0, 0.0], "scene": "ReefView"},
        {"id": "../village", "name_key": "zone.village", "color": [0.2]}]})");
    enter("MapView");
    auto* reef = host->current()->findChild<QWidget*>("Zone_reef");
    ASSERT_NE(reef, nullptr);
    EXPECT_FALSE(reef->findChild<ZoneTile*>("Tile")->has_picture());
    // Colour parts run from 0 to 1, so 1.0, 0.0, 0.0 becomes a full red of 255.
    EXPECT_EQ(reef->findChild<ZoneTile*>("Tile")->colour(), QColor(255, 0, 0));
    // A path in an id reaches no file; a short colour is grey.
    auto* odd = host->current()->findChild<QWidget*>("Zone_../village");
    ASSERT_NE(odd, nullptr);
    EXPECT_FALSE(odd->findChild<ZoneTile*>("Tile")->has_picture());
    EXPECT_EQ(odd->findChild<ZoneTile*>("Tile")->colour(), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(odd->findChild<QPushButton*>("Go"), nullptr);

    reef->findChild<QPushButton*>("Go")->click();
    test::flush_events();
    // The host does not know "ReefView", so the press has to leave the player on the map and not
    // on an empty screen.
    EXPECT_EQ(host->current_name(), QStringLiteral("MapView"));
}

// ---- Shared behaviour

TEST_F(WorldScreensTest, BackAndEscapeReturnToTheHubAndALanguageSwitchRendersAgain) {
    struct Case {
        const char* screen;
        const char* title_key;
        const char* line;  // a label that the language switch must set again
        const char* line_key;
    };
    // Each row pairs the title with one more label that a language switch has to set again. The
    // rivals row names the title twice, so that screen is checked by its title and back button
    // only.
    for (const Case& c : {Case{"MarketingView", "mkt.title", "Active", "mkt.none"},
                          Case{"CateringView", "catering.title", "Status", "catering.none"},
                          Case{"ReservationsView", "res.title", "DepositStatus", "res.deposit_off"},
                          Case{"RivalsView", "rivals.title", "Title", "rivals.title"},
                          Case{"MapView", "map.title", "Sea", "map.sea"}}) {
        SCOPED_TRACE(c.screen);
        enter(c.screen);
        I18n::global().set_language("de");
        EXPECT_EQ(text("Title"), t(c.title_key));
        EXPECT_EQ(text(c.line), t(c.line_key));
        EXPECT_EQ(button("BtnBack")->text(), t("common.back"));
        I18n::global().set_language("en");
        EXPECT_EQ(text("Title"), t(c.title_key));

        button("BtnBack")->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), QStringLiteral("Kitchen"));

        // The back button has already left the screen, so it is built anew before Escape is tried.
        enter(c.screen);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(host->current(), &escape);
        test::flush_events();
        EXPECT_EQ(host->current_name(), QStringLiteral("Kitchen"));
    }
    EXPECT_FALSE(SaveManager::global().has_save());  // looking and leaving saves nothing
}

TEST_F(WorldScreensTest, TheGamesHubShowsEachScreensButtonWithItsIconAndOpensIt) {
    GameState::global().welcome_seen = true;
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c :
         {Case{"BtnMarketing", "MarketingView"}, Case{"BtnCatering", "CateringView"},
          Case{"BtnReservations", "ReservationsView"}, Case{"BtnRivals", "RivalsView"},
          Case{"BtnMap", "MapView"}}) {
        SCOPED_TRACE(c.button);
        // Uses the global registry and not the fixture's, where "Kitchen" is only an empty screen.
        // The real hub is needed for its buttons, so enter() cannot be used here.
        host = std::make_unique<ScreenHost>(nullptr, &ScreenRegistry::global());
        host->clock().stop();
        host->resize(1280, 800);
        host->show();
        host->go_to("Kitchen");
        QPushButton* nav = button(c.button);
        ASSERT_NE(nav, nullptr);
        EXPECT_TRUE(nav->isVisible());
        EXPECT_FALSE(nav->icon().isNull());
        nav->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), QString(c.screen));
    }
}

// Every enabled button of every screen, pressed once on a fresh game (a banquet offer open for
// the banquet screen, which has nothing to press otherwise): money moves by exactly what the
// rule says, and the save loads back to the state the screen shows. A button without a row
// here fails the test, so a new control gets its row.
TEST_F(WorldScreensTest, EveryEnabledButtonMovesMoneyByItsRuleAndSavesWhatIsShown) {
    struct Press {
        const char* screen;
        const char* button;  // "<column>/<button>" for a button inside a named column
        double money_delta;
        const char* navigates_to;  // nullptr: stays and saves
    };
    // The banquet row follows from the offer of 17 covers set below: 17 times 4 is 68. The rivals
    // screen has no row, so apart from the back button it may not have any enabled button.
    const std::vector<Press> table = {
        {"MarketingView", "Run_flyers", -60.0, nullptr},
        {"MarketingView", "Run_island_social", -150.0, nullptr},
        {"MarketingView", "Run_harbour_radio", -400.0, nullptr},
        {"CateringView", "Accept", -4.0 * 17, nullptr},
        {"ReservationsView", "DepositToggle", 0.0, nullptr},
        {"ReservationsView", "OverbookToggle", 0.0, nullptr},
        {"MapView", "Zone_village/Go", 0.0, "BistroView"},
        {"MapView", "Zone_harbour/Go", 0.0, "SupplyView"},
        {"MapView", "Zone_mainstreet/Go", 0.0, "RivalsView"},
        {"MapView", "Zone_beach/Go", 0.0, "HotelView"},
    };
    auto fresh_game = [] {
        GameState::global() = GameState{};
        GameState::global().reset();
        // With the old save deleted, a save found after a press was written by that press, and a
        // press that only navigates can be shown to write none.
        SaveManager::global().delete_save();
        GameState::global().catering_offer = 17;
    };
    // The path of a button as the table names it.
    auto path_of = [](QPushButton* b) {
        // The buttons of the map zones are all called "Go", so the name of the zone column is put
        // in front, as in "Zone_beach/Go". Other buttons are known by their own name.
        const QWidget* parent = b->parentWidget();
        const QString column = parent != nullptr ? parent->objectName() : QString();
        return column.startsWith(QStringLiteral("Zone_")) ? column + "/" + b->objectName()
                                                          : b->objectName();
    };
    int pressed = 0;
    for (const char* screen :
         {"MarketingView", "CateringView", "ReservationsView", "RivalsView", "MapView"}) {
        fresh_game();
        enter(screen);
        // Keeps paths and not pointers, because each press below starts with enter(), which
        // destroys the screen these buttons belong to.
        QStringList enabled;
        for (QPushButton* b : host->current()->findChildren<QPushButton*>()) {
            if (b->isVisible() && b->isEnabled() && b->objectName() != QStringLiteral("BtnBack"))
                enabled.push_back(path_of(b));
        }
        for (const QString& path : enabled) {
            SCOPED_TRACE(std::string(screen) + " " + path.toStdString());
            auto row = std::find_if(table.begin(), table.end(), [&](const Press& p) {
                return p.screen == QString(screen) && p.button == path;
            });
            ASSERT_NE(row, table.end()) << "no row for this button";
            // Each press starts from a new game without a save, so the change in money belongs to
            // this button alone.
            fresh_game();
            enter(screen);
            QPushButton* target = nullptr;
            // Looks for the button by its path on the newly built screen.
            for (QPushButton* b : host->current()->findChildren<QPushButton*>())
                if (path_of(b) == path) target = b;
            ASSERT_NE(target, nullptr);
            const double before = GameState::global().money;
            target->click();
            test::flush_events();
            ++pressed;
            EXPECT_DOUBLE_EQ(GameState::global().money - before, row->money_delta);
            // A press that leads to another screen changes nothing worth storing, so there must be
            // no save, and the checks of the stored game are skipped.
            if (row->navigates_to != nullptr) {
                EXPECT_EQ(host->current_name(), QString(row->navigates_to));
                EXPECT_FALSE(SaveManager::global().has_save());
                continue;
            }
            expect_save_matches_game();
            // What the screen shows is what was stored.
            GameState loaded;
            loaded.from_dict(SaveManager::global().load_data());
            auto* money = host->current()->findChild<QLabel*>("Money");
            // Not each screen shows the money. Where the label exists, it has to show the stored
            // amount rounded to whole euros.
            if (money != nullptr) {
                EXPECT_EQ(money->text(), t("mkt.money", {{"v", money_text(loaded.money, 0)}}));
            }
        }
    }
    // The assertion on the row catches a button that is not in the table. This count catches the
    // opposite, a row whose button was hidden, disabled or gone and so was never pressed.
    EXPECT_EQ(pressed, static_cast<int>(table.size()));
}

}  // namespace isle
