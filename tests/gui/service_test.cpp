/*
 * Drives the service screen and its day report as a player would and reads back labels, sounds,
 * saves and the current screen. A test arranges the global game state, enters the screen, which
 * copies that state into the venue, then changes the venue through view->bistro() and moves time
 * on with process(seconds). The host's own clock is stopped, so no frame comes unasked. Game
 * state, translations, audio and saves are shared globals, so the fixture starts the services anew
 * for each test. The report tests at the end render hand-written snapshots without entering the
 * screen.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSequentialAnimationGroup>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "decor/decor.h"
#include "guests/guest.h"
#include "gui_support.h"
#include "kitchen/equipment_data.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/service/bistro_view.h"
#include "scenes/service/guest_card.h"
#include "scenes/service/report_overlay.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "service/venue_state.h"
#include "ui/audio.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "menu/dish_data.h"
#include "ui/juice.h"
#include "ui/juice_effect.h"
#include "progression/day_history.h"
#include "ui/question.h"
#include "ui/theme.h"
#include "world/offline_sim.h"
#include "world/season.h"

namespace isle {

namespace {

namespace fs = std::filesystem;

// English and German texts of the keys these tests read, short enough to compare whole.
constexpr const char* EN = R"json({
  "_meta": {"code": "en", "name": "English", "native": "English"},
  "bistro.title": "Service",
  "bistro.money": "Cash {v}",
  "bistro.day": "Day {n}",
  "bistro.season": "{s}, {n} expected",
  "card.paid": "paid {amount} tip {tip} stars {stars}", "card.paid_no_review": "paid {amount} tip {tip}",
  "card.left_door": "left at the door", "card.left_price": "left over the prices",
  "bistro.ask_leave": "leave?", "bistro.ask_leave_begun": "begun, leave?", "bistro.close_and_leave": "close and leave", "common.cancel": "cancel",
  "bistro.ask_start_over": "start over {name} day {day}?",
  "bistro.stats": "served {s} left {l} queue {q} seated {u}/{cap}",
  "bistro.pnl": "in {rev} out {cost} profit {profit}",
  "bistro.popularity": "{stars} stars from {n}",
  "bistro.hygiene": "clean {clean} pests {pests}",
  "bistro.staff_info": "staff {n} speed {spd}",
  "bistro.closed_today": "closed",
  "bistro.health_pending": "health fine day {n}",
  "bistro.fine_pending": "labour fine day {n}",
  "bistro.health_warn": "poisoning",
  "bistro.breakdown_named": "broken {items} repairs {cost}", "equip.stove_old": "Old stove",
  "bistro.overtime_warn": "overtime",
  "bistro.new_guest": "New guest",
  "bistro.close_day": "Close day",
  "bistro.open_day": "Open day",
  "bistro.next_season": "Next season",
  "bistro.clean": "Clean ({cost})",
  "common.back": "Back",
  "bistro.order_line": "{dish} {price}",
  "bistro.phase.queued": "waiting",
  "bistro.phase.seated": "seated",
  "bistro.phase.ordered": "ordered",
  "bistro.phase.cooking": "cooking",
  "bistro.phase.ready": "ready",
  "bistro.seat": "Seat",
  "bistro.order": "Order",
  "bistro.cook": "Cook",
  "bistro.cooking": "Cooking",
  "bistro.serve": "Serve",
  "bistro.special": "Special: {dish}",
  "dish.salad": "Salad",
  "dish.cheeseburger": "Burger",
  "report.title": "Day report",
  "report.day": "Day {n}",
  "report.headline": "{net} from {served} at {stars}",
  "report.weather": "{w}, {tide}, {ferry}",
  "weather.sunny": "sunny",
  "tide.high": "high tide",
  "tide.low": "low tide",
  "weather.ferry_ok": "ferry runs",
  "weather.ferry_cancelled": "no ferry",
  "report.market_share": "share {pct}%",
  "report.status_ok": "ok",
  "report.status_red": "in the red",
  "report.status_bankrupt": "bankrupt",
  "report.net": "net {v}",
  "report.utilities": "utilities {v}",
  "report.drinks": "{n} drinks {v}",
  "report.delivery_failed_storm": "storm",
  "report.reviews_title": "Reviews",
  "review.great.0": "Loved the {dish}",
  "review.bad.1": "Awful {dish}",
  "review.ok.0": "Fine {dish}",
  "report.milestone": "New: {name}",
  "milestone.open_for_business": "Open",
  "milestone.hundred_covers": "Hundred",
  "report.inspection": "inspection {grade}",
  "report.inspection_fine": "fine {v}",
  "insp.yellow": "yellow",
  "insp.red": "red",
  "report.next_day": "Next day",
  "report.new_game": "Start over"
})json";

// Lacks many keys of the English table, bistro.close_day among them, which lets the language test
// see a missing key fall back to English.
constexpr const char* DE = R"json({
  "_meta": {"code": "de", "name": "German", "native": "Deutsch"},
  "bistro.title": "Service DE",
  "bistro.money": "Kasse {v}",
  "bistro.open_day": "Tag eröffnen",
  "bistro.phase.queued": "wartet",
  "bistro.seat": "Platzieren",
  "report.net": "Netto {v}",
  "report.next_day": "Nächster Tag"
})json";

// A guest who can pay for anything, eats anything and waits a long time.
std::shared_ptr<Guest> patient_guest(double max_price = 1000.0) {
    // The generator starts from the same seed on each call, so the guest does not depend on what
    // ran before. Traits that could cut a visit short or rule out a dish are then overwritten.
    RandomSource rng(11);
    auto guest = std::make_shared<Guest>(Guest::spawn(&rng));
    // Passing 0.0 makes every dish too dear: the guest then leaves on ordering, which the test of
    // unpaid visits relies on.
    guest->max_price = max_price;
    // Counted in the seconds that process() is given, so a test can cook a dish and run frames
    // without losing the guest.
    guest->patience = 1000.0;
    guest->allergen = {};
    guest->disliked_ingredient = {};
    guest->is_critic = false;
    return guest;
}

// An empty screen registered in place of the kitchen and the main menu, so a test can leave the
// service screen without building those. Tests tell where they are by the host's current_name().
class ProbeScreen : public Screen {
public:
    ProbeScreen(QWidget* parent, const char* name) : Screen(parent) { setObjectName(name); }
};

// Sums the play counters of the whole voice pool. It does not matter which voice a cue lands on:
// the difference between two sums is the number of cues started in between.
int total_plays() {
    const Audio& audio = Audio::global();
    int plays = 0;
    for (int i = 0; i < audio.voice_count(); ++i) plays += audio.voice(i).plays;
    return plays;
}

// The cues started since `mark` (a total_plays() value), oldest first; at most a pool's worth.
std::vector<std::string> cues_since(int mark) {
    const Audio& audio = Audio::global();
    const int pool = audio.voice_count();
    std::vector<std::string> cues;
    // Steps back from the voice that is next in turn. With a pool of 8, next_voice() at 1 and
    // three new cues, `back` runs 3, 2, 1 and picks voices 6, 7 and 0, the oldest first. The added
    // pool keeps the index from going negative, since % takes the sign of its left side in C++.
    for (int back = total_plays() - mark; back > 0; --back)
        cues.push_back(audio.voice(((audio.next_voice() - back) % pool + pool) % pool).cue);
    return cues;
}

// Colours pass through 16-bit channels; compare them as the eye would.
::testing::AssertionResult near(const QColor& colour, double r, double g, double b) {
    // The worst of the three channels decides. The tolerance of 0.002 is far above one 16-bit step
    // (about 0.000015) and still below one 8-bit step (about 0.0039), so neighbouring 8-bit
    // colours stay distinct.
    const double d = std::max({std::fabs(colour.redF() - r), std::fabs(colour.greenF() - g),
                               std::fabs(colour.blueF() - b)});
    if (d < 0.002) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << colour.name().toStdString() << " is not (" << r << ", " << g << ", " << b << ")";
}

QString label_text(QWidget* root, const char* name) {
    // A missing label gives a text that names it. A comparison then fails with a readable message
    // instead of a crash, even where the expected text is empty.
    auto* label = root->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

}  // namespace

// Gives each test its own resource and user directories, running services, and a registry with the
// real service screen and two empty ones. The host is made only by enter(), so a test can change
// data and game state first.
class ServiceScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        test::qt_app();
        fs::create_directories(resources.path() / "data");
        // Copied, not linked, so put_data() can overwrite a dataset without touching the shipped
        // one. copy_file() throws on a directory, so the shipped data directory must hold plain
        // files only.
        for (const auto& entry : fs::directory_iterator(test::shipped_data_dir()))
            fs::copy_file(entry.path(), resources.path() / "data" / entry.path().filename());
        // A link is enough here, as no test writes to the assets.
        fs::create_directory_symlink(test::source_dir() / "assets", resources.path() / "assets");
        resources.write("locales/en.json", EN);
        resources.write("locales/de.json", DE);
        // Comes after the files are in place, because the services are started on this directory.
        start();

        registry.add<BistroView>("BistroView");
        registry.add("Kitchen", [](QWidget* p) { return new ProbeScreen(p, "KitchenProbe"); });
        registry.add("MainMenu", [](QWidget* p) { return new ProbeScreen(p, "MainMenuProbe"); });
    }
    void TearDown() override {
        // The host and its screens go first, while the registry they came from still exists.
        // Pending events are then flushed before the game data is cleared, so that no widget
        // handles an event without it.
        host.reset();
        test::flush_events();
        GameData::global().clear();
    }

    // Run by SetUp() and again by put_data(). The language is set each time, since the expected
    // texts are those of the EN table whatever was chosen before.
    void start() {
        start_services(resources.path(), user.path());
        I18n::global().set_language("en");
    }
    // Replaces one shipped dataset and starts the services again on the new data.
    void put_data(const std::string& name, const std::string& json) {
        // The name comes without directory or extension: "suppliers" becomes data/suppliers.json.
        // The file is replaced whole, so entries the new text leaves out are gone.
        resources.write("data/" + name + ".json", json);
        start();
    }

    // Shows the service screen the way the game does; frames come only from the test.
    BistroView* enter(QSize size = QSize(1440, 1080)) {
        // Calling enter() again destroys the previous host with its screens, so views and cards
        // from an earlier call must not be used afterwards. Tests that loop over cases fetch them
        // anew each time.
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        // Stopped before the screen is shown, so not even a first frame comes from the clock. From
        // here on tests call process() themselves.
        host->clock().stop();
        host->resize(size);
        host->show();
        host->go_to("BistroView");
        return qobject_cast<BistroView*>(host->current());
    }

    // Drops the guest every visit starts with, so a test sets up exactly the guests it needs.
    static void clear_guests(BistroView* view) {
        // The tickets go first; the frame of zero seconds then lets the view drop the cards that
        // belonged to them, without using up anybody's patience.
        view->bistro().tickets.clear();
        view->process(0.0);
    }

    // Matches by the identity of the shared ticket, not by its contents. The result is null once
    // the view no longer lists the card, so a test that follows a guest past the end of the visit
    // keeps the pointer.
    GuestCard* card_of(BistroView* view, const std::shared_ptr<ServeTicket>& ticket) {
        for (GuestCard* card : view->cards())
            if (card->ticket() == ticket) return card;
        return nullptr;
    }

    // Lets one patient guest in and serves them through their card: seat, order, cook, serve.
    std::shared_ptr<ServeTicket> serve_a_guest(BistroView* view) {
        // Guests already in the venue are dropped first, those of an opened day included, so
        // exactly one guest is served.
        clear_guests(view);
        auto ticket = view->bistro().add_guest(patient_guest());
        view->process(0.0);
        GuestCard* card = card_of(view, ticket);
        if (card == nullptr) {
            // The ASSERT macros return without a value and cannot be used in a function with a
            // result, so the failure is recorded by hand.
            ADD_FAILURE() << "no card for the guest";
            return ticket;
        }
        // One button carries the guest through the visit: this click seats, cook_until_ready()
        // orders and cooks, and the last click serves. How the visit ended is not checked here, so
        // callers check the ticket for Phase::PAID.
        card->action_button()->click();
        cook_until_ready(view, card);
        card->action_button()->click();
        return ticket;
    }

    // Orders and cooks a seated guest's dish until it is ready.
    void cook_until_ready(BistroView* view, GuestCard* card) {
        card->action_button()->click();  // order
        // A failing ASSERT leaves only this helper; the calling test goes on with a dish that is
        // not ready.
        ASSERT_EQ(card->ticket()->phase, Phase::ORDERED);
        card->action_button()->click();  // cook
        ASSERT_EQ(card->ticket()->phase, Phase::COOKING);
        // No click can hurry the dish: while it cooks the button is off, and only the passing of
        // time brings it to READY.
        EXPECT_FALSE(card->action_button()->isEnabled());
        EXPECT_TRUE(card->cook_bar()->isVisibleTo(card));
        // A tenth of a second beyond the cooking time, so rounding cannot leave the dish just
        // short of ready.
        view->process(card->ticket()->cook_time + 0.1);
        ASSERT_EQ(card->ticket()->phase, Phase::READY);
    }

    // Members are destroyed in reverse order, so even without TearDown() the host would go before
    // the registry it points to and before the directories.
    test::TempDir resources;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

// ---- Carrying state between the game and the venue

TEST_F(ServiceScreenTest, EntryCopiesTheGameIntoTheVenueAndShowsOneGuest) {
    // Set before enter(), because entry is when the game is copied into the venue. Names differ
    // between the two, such as fine_due_day and pending_fine_day, and close neighbours get
    // different values: the labour fine falls on day 12, the health fine on day 14, so swapping
    // them would show.
    GameState& s = GameState::global();
    s.money = 812.5;
    s.popularity = 0.42;
    s.pop_sum = 4.2;
    s.pop_count = 10;
    s.season_id = "summer";
    s.day = 9;
    s.staff = Json::array({{{"name", "Ada"}, {"role_id", "cook"}, {"skill", 0.8}}});
    s.overtime_violations = 2;
    s.fine_due_day = 12;
    s.fine_amount = 400.0;
    s.cleanliness = 0.8;
    s.pests = 0.1;
    s.poisoning_incidents = 1;
    s.health_fine_due_day = 14;
    s.health_fine_amount = 500.0;
    s.next_inspection_day = 11;
    s.closed_next_day = true;
    s.kitchen_placements = Json::array({{{"equipment_id", "stove_old"}, {"x", 0}, {"y", 0}}});
    s.stock = 33;
    s.stock_quality = 0.9;
    s.use_convenience = true;
    s.require_deposit = true;
    s.overbook = true;
    s.competitor_pop = {{"harbour_grill", 0.3}};
    s.pending_supplier = "standard";
    s.pending_units = 20;
    s.decor = Json::array({"candles", "ceramic_plates"});
    s.format_id = "restaurant";
    s.marketing_boost = 0.2;
    s.marketing_days_left = 3;
    s.coop_roles = Json::array({"waiter"});
    s.dish_of_day = "salad";
    s.loan_outstanding = 1000.0;
    s.loan_payment = 33.5;
    s.background_id = "chef";
    s.known_recipes = Json::array({"lasagne"});
    s.owns_venue = true;
    s.has_terrace = true;
    s.period_net = 55.0;
    s.catering_offer = 12;
    s.catering_booked = 20;
    s.catering_days_left = 2;

    BistroView* view = enter();
    ASSERT_NE(view, nullptr);
    const Bistro& b = view->bistro();
    EXPECT_DOUBLE_EQ(b.money, 812.5);
    EXPECT_DOUBLE_EQ(b.popularity, 0.42);
    EXPECT_DOUBLE_EQ(b._pop_sum, 4.2);
    EXPECT_EQ(b._pop_count, 10);
    EXPECT_EQ(b.season_id, "summer");
    EXPECT_EQ(b.day_number, 9);
    ASSERT_TRUE(b.staff);
    ASSERT_EQ(b.staff->count(), 1);
    EXPECT_EQ(b.staff->roster[0].person_name, "Ada");
    EXPECT_EQ(b.overtime_violations, 2);
    EXPECT_EQ(b.pending_fine_day, 12);
    EXPECT_DOUBLE_EQ(b.pending_fine_amount, 400.0);
    EXPECT_DOUBLE_EQ(b.cleanliness, 0.8);
    EXPECT_DOUBLE_EQ(b.pests, 0.1);
    EXPECT_EQ(b.poisoning_incidents, 1);
    EXPECT_EQ(b.health_pending_day, 14);
    EXPECT_DOUBLE_EQ(b.health_pending_amount, 500.0);
    EXPECT_EQ(b.next_inspection_day, 11);
    EXPECT_TRUE(b.closed_next_day);
    // Utilities are not a field of the game state; they are worked out on entry from the kitchen's
    // placements. In the same way atmosphere and dishware come from the decor list, and the seats
    // from the format.
    EXPECT_DOUBLE_EQ(b.utilities_per_day, EquipmentData::daily_utilities(s.kitchen_placements));
    EXPECT_GT(b.utilities_per_day, 0.0);
    EXPECT_EQ(b.placements, s.kitchen_placements);
    EXPECT_EQ(b.stock, 33);
    EXPECT_DOUBLE_EQ(b.stock_quality, 0.9);
    EXPECT_TRUE(b.use_convenience && b.require_deposit && b.overbook);
    EXPECT_EQ(b.competitor_pop, s.competitor_pop);
    EXPECT_EQ(b.pending_supplier, "standard");
    EXPECT_EQ(b.pending_units, 20);
    EXPECT_DOUBLE_EQ(b.atmosphere, Decor::total_atmosphere(s.decor));
    EXPECT_DOUBLE_EQ(b.dishware, Decor::total_dishware(s.decor));
    EXPECT_EQ(b.seats, 12);  // the restaurant's
    EXPECT_DOUBLE_EQ(b.marketing_boost, 0.2);
    EXPECT_EQ(b.marketing_days_left, 3);
    EXPECT_TRUE(b.coop_waiter);
    // Only the waiter is in coop_roles, so the cook's flag has to stay off.
    EXPECT_FALSE(b.coop_cook);
    EXPECT_EQ(b.dish_of_day, "salad");
    EXPECT_DOUBLE_EQ(b.loan_outstanding, 1000.0);
    EXPECT_DOUBLE_EQ(b.loan_payment, 33.5);
    EXPECT_GT(b.bg_cook_bonus, 0.0);  // the chef's
    EXPECT_EQ(b.known_recipes, std::vector<std::string>{"lasagne"});
    EXPECT_TRUE(b.owns_venue && b.has_terrace);
    EXPECT_DOUBLE_EQ(b.period_net, 55.0);
    EXPECT_EQ(b.catering_offer, 12);
    EXPECT_EQ(b.catering_booked, 20);
    EXPECT_EQ(b.catering_days_left, 2);

    // Entering always brings one guest, and the report waits for a closed day.
    EXPECT_EQ(b.tickets.size(), 1u);
    EXPECT_EQ(view->cards().size(), 1u);
    EXPECT_FALSE(view->report()->isVisible());
}

TEST_F(ServiceScreenTest, AnUnsetSeasonAndInspectionKeepTheVenuesOwn) {
    GameState::global().season_id = "";
    GameState::global().next_inspection_day = 0;
    BistroView* view = enter();
    const Bistro& b = view->bistro();
    // An empty season id gives the first season in the list, and inspection day 0 gives a first
    // inspection one full interval into the game.
    EXPECT_EQ(b.season_id, str_of(Season::all()[0], "id", "?"));
    EXPECT_EQ(b.next_inspection_day, b.insp_interval);
}

TEST_F(ServiceScreenTest, OpeningAndClosingKeepTheGameInStepWithTheVenue) {
    GameState& s = GameState::global();
    // An order of 20 units on top of a stock of 5 gives the opening a delivery to settle.
    s.pending_supplier = "premium";
    s.pending_units = 20;
    s.stock = 5;
    const double money_before = s.money;
    BistroView* view = enter();
    Bistro& b = view->bistro();

    view->findChild<QPushButton*>("BtnOpen")->click();
    // The opening's short list is saved; money waits for the close.
    EXPECT_EQ(s.pending_units, 0);
    EXPECT_EQ(s.pending_supplier, "");
    // Compared with the venue's figure and not with a fixed number, because the supplier's
    // reliability has a say in what arrives.
    EXPECT_EQ(s.stock, b.stock);
    EXPECT_DOUBLE_EQ(s.stock_quality, b.stock_quality);
    EXPECT_EQ(s.competitor_pop, b.competitor_pop);
    EXPECT_EQ(s.catering_offer, b.catering_offer);
    EXPECT_EQ(s.staff, b.staff->to_dicts());
    EXPECT_DOUBLE_EQ(s.money, money_before);
    // The save on disk has the order cleared as well, so a game loaded after the opening does not
    // receive it again.
    EXPECT_EQ(SaveManager::global().load_data()["pending_units"], 0);

    // Serve one guest so the day has something to carry.
    auto ticket = serve_a_guest(view);
    ASSERT_EQ(ticket->phase, Phase::PAID);
    // Cleaning changes both money and cleanliness after the meal, so the close has to carry the
    // latest figures of each.
    b.clean_up();

    view->findChild<QPushButton*>("BtnClose")->click();
    EXPECT_DOUBLE_EQ(s.money, b.money);
    EXPECT_DOUBLE_EQ(s.popularity, b.popularity);
    EXPECT_DOUBLE_EQ(s.pop_sum, b._pop_sum);
    EXPECT_EQ(s.pop_count, b._pop_count);
    // The close has already moved the venue on, so the game stands at the next day while the
    // report still shows the old one.
    EXPECT_EQ(s.day, 2);
    EXPECT_EQ(s.season_id, b.season_id);
    EXPECT_EQ(s.stock, b.stock);
    EXPECT_DOUBLE_EQ(s.cleanliness, b.cleanliness);
    EXPECT_EQ(s.next_inspection_day, b.next_inspection_day);
    EXPECT_DOUBLE_EQ(s.period_net, b.period_net);
    EXPECT_EQ(s.days_played, 1);
    // The opening brought guests of its own, but serve_a_guest() cleared them, so one meal is the
    // whole day's service.
    EXPECT_EQ(s.total_served, 1);
    EXPECT_EQ(s.last_dish_sales, view->last_snapshot()["dish_sales"]);
    EXPECT_EQ(s.last_dish_sales[ticket->dish_id], 1);
    EXPECT_EQ(SaveManager::global().load_data()["day"], 2);

    // A later visit rebuilds the same venue from what was saved.
    GameState reloaded;
    // Goes through the file and not the global state. A field forgotten by the saving, by
    // from_dict() or by copy_in() would show up as a difference in the venue rebuilt here.
    reloaded.from_dict(SaveManager::global().load_data());
    Bistro again;
    copy_in(reloaded, again);
    EXPECT_DOUBLE_EQ(again.money, b.money);
    EXPECT_DOUBLE_EQ(again.popularity, b.popularity);
    EXPECT_EQ(again._pop_count, b._pop_count);
    EXPECT_EQ(again.day_number, b.day_number);
    EXPECT_EQ(again.season_id, b.season_id);
    EXPECT_EQ(again.stock, b.stock);
    EXPECT_DOUBLE_EQ(again.stock_quality, b.stock_quality);
    EXPECT_DOUBLE_EQ(again.cleanliness, b.cleanliness);
    EXPECT_DOUBLE_EQ(again.pests, b.pests);
    EXPECT_EQ(again.next_inspection_day, b.next_inspection_day);
    EXPECT_EQ(again.known_recipes, b.known_recipes);
    EXPECT_EQ(again.competitor_pop, b.competitor_pop);
}

TEST_F(ServiceScreenTest, BackLeavesForTheKitchenWithoutSaving) {
    const double money = GameState::global().money;
    BistroView* view = enter();
    // The venue works on its own copy of the money, so this sum is lost when the screen is left
    // without a close.
    view->bistro().money += 999.0;
    // The day is not open and the ledger has no takings, so Back leaves at once. Later tests cover
    // the cases in which it asks first.
    view->findChild<QPushButton*>("BtnBack")->click();
    EXPECT_EQ(host->current_name(), "Kitchen");
    EXPECT_FALSE(SaveManager::global().has_save());
    EXPECT_DOUBLE_EQ(GameState::global().money, money);
}

// ---- Guests and their cards

TEST_F(ServiceScreenTest, AWaitingGuestsSeatButtonFollowsTheFreeSeats) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    clear_guests(view);
    const int seats = b.effective_seats();
    // The loop includes `seats` itself, so one guest more comes than there are seats, and the last
    // one has to wait.
    for (int i = 0; i <= seats; ++i) b.add_guest(patient_guest());
    view->process(0.0);
    // A copy of the list. Serving a guest shortens view->cards(), while the indexes used below
    // must keep meaning the same cards.
    std::vector<GuestCard*> cards = view->cards();
    ASSERT_EQ(cards.size(), static_cast<size_t>(seats + 1));
    for (int i = 0; i < seats; ++i) cards[i]->action_button()->click();
    EXPECT_EQ(b.seated_count(), seats);

    QPushButton* waiting = cards[seats]->action_button();
    EXPECT_FALSE(waiting->isEnabled());
    EXPECT_EQ(waiting->text(), "Seat");
    EXPECT_EQ(label_text(cards[seats], "PhaseLine"), "waiting");

    // A finished dish frees no seat; only the payment does.
    cook_until_ready(view, cards[0]);
    EXPECT_FALSE(waiting->isEnabled());
    const int mark = total_plays();
    cards[0]->action_button()->click();  // serve: the guest pays and the seat frees
    EXPECT_EQ(cues_since(mark), std::vector<std::string>{"cash"});
    EXPECT_TRUE(waiting->isEnabled());
    // A paid guest's card is off the list right after the click, without a frame in between.
    EXPECT_EQ(view->cards().size(), static_cast<size_t>(seats));
    EXPECT_EQ(b.served, 1);

    // The freed seat takes the waiting guest.
    waiting->click();
    EXPECT_EQ(b.seated_count(), seats);
}

TEST_F(ServiceScreenTest, AVisitThatEndsUnpaidMakesNoCashAndItsCardGoesNextFrame) {
    struct Case {
        const char* name;
        double max_price;
        bool seagull;
    };
    for (Case c : {Case{"nothing affordable", 0.0, false}, Case{"seagull", 1000.0, true}}) {
        SCOPED_TRACE(c.name);
        BistroView* view = enter();
        Bistro& b = view->bistro();
        clear_guests(view);
        // The chance is certain in both cases, so the terrace alone decides whether the seagull
        // can come.
        b.has_terrace = c.seagull;
        b.seagull_chance = 1.0;
        auto ticket = b.add_guest(patient_guest(c.max_price));
        view->process(0.0);
        GuestCard* card = card_of(view, ticket);
        ASSERT_NE(card, nullptr);
        card->action_button()->click();  // seat
        if (c.seagull) {
            cook_until_ready(view, card);
            const int mark = total_plays();
            // The click is accepted and the dish was ready, yet no cue sounds and nobody counts as
            // served.
            card->action_button()->click();  // serve, but the plate is gone
            EXPECT_TRUE(cues_since(mark).empty());
            EXPECT_EQ(b.served, 0);
        } else {
            card->action_button()->click();  // order: the guest leaves instead
        }
        EXPECT_EQ(ticket->phase, Phase::LEFT);
        // The card is still there until the next frame, so its button has to be off for that time.
        EXPECT_FALSE(card->action_button()->isEnabled());

        // About one frame at 60 frames a second.
        view->process(0.016);
        EXPECT_TRUE(view->cards().empty());
        // A guest whose plate was stolen counts among those who left, just like one who could
        // afford nothing.
        EXPECT_EQ(b.left_angry, 1);
        EXPECT_EQ(label_text(view, "Stats"),
                  QStringLiteral("served 0 left 1 queue 0 seated 0/%1").arg(b.seats));
    }
}

TEST_F(ServiceScreenTest, CardsShowTheOrderAndThePatienceTint) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    clear_guests(view);
    auto ticket = b.add_guest(patient_guest());
    view->process(0.0);
    GuestCard* card = card_of(view, ticket);
    EXPECT_EQ(card->patience_bar()->value(), 100);
    EXPECT_TRUE(near(card->patience_bar()->tint(), 0.37, 0.75, 0.42));
    EXPECT_FALSE(card->cook_bar()->isVisibleTo(card));
    EXPECT_EQ(label_text(card, "OrderLine"), "");

    // The first click seats the guest and the second takes the order.
    card->action_button()->click();
    card->action_button()->click();
    ASSERT_FALSE(ticket->dish_id.empty());
    char price[32];
    // The dish is the guest's own choice, so the expected line is built from the ticket, with the
    // price at two places.
    std::snprintf(price, sizeof price, "%0.2f", DishData::price(ticket->dish_id));
    EXPECT_EQ(label_text(card, "OrderLine"),
              QString::fromStdString(I18n::global().t(DishData::name_key(ticket->dish_id))) + " " +
                  price);

    // 0.75 of 1000 seconds pass, which leaves 250, or 25 on a bar that runs to 100.
    view->process(ticket->guest->patience * 0.75);  // a quarter of the patience is left
    EXPECT_EQ(card->patience_bar()->value(), 25);
    // A quarter of the way from the low colour to the full one. Red, for example, is 0.8 + 0.25 *
    // (0.37 - 0.8) = 0.6925, and green is 0.25 + 0.25 * (0.75 - 0.25) = 0.375.
    EXPECT_TRUE(near(card->patience_bar()->tint(), 0.6925, 0.375, 0.2925));

    // The tint runs from the low colour at no patience to the full one at full patience.
    EXPECT_TRUE(near(GuestCard::patience_tint(0.0), 0.8, 0.25, 0.25));
    EXPECT_TRUE(near(GuestCard::patience_tint(0.5), 0.585, 0.5, 0.335));
}

// A full row of cards spans the list from edge to edge in equal columns, on a phone held
// upright and on a wide screen alike.
TEST_F(ServiceScreenTest, TheQueueIsOneStripInArrivalOrderAndTheSeatsFillTheirRowsInEqualColumns) {
    for (QSize size : {QSize(1080, 1920), QSize(2560, 1080)}) {
        SCOPED_TRACE(size.width());
        BistroView* view = enter(size);
        // These eleven join the guest the visit starts with, which makes the twelve cards expected
        // below.
        for (int i = 0; i < 11; ++i) view->bistro().add_guest(patient_guest());
        view->process(0.0);
        QApplication::processEvents();
        QWidget* list = view->findChild<QWidget*>("List");
        ASSERT_NE(list, nullptr);
        // Has the layout place its widgets now if it is still out of date, so the geometry read
        // below is current.
        list->layout()->activate();
        const std::vector<GuestCard*> cards = view->cards();
        ASSERT_EQ(cards.size(), 12u);
        const int width = cards[0]->width();
        EXPECT_GE(width, cards[0]->minimumWidth());
        EXPECT_GE(width, GuestCard::MIN_WIDTH);
        for (size_t i = 1; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->width(), width);
            EXPECT_EQ(cards[i]->y(), cards[0]->y());      // one strip
            EXPECT_GT(cards[i]->x(), cards[i - 1]->x());  // in the order they came
        }

        QWidget* tables = view->findChild<QWidget*>("Tables");
        ASSERT_NE(tables, nullptr);
        std::vector<QWidget*> seats;
        for (int i = 0; i < view->seat_slots(); ++i)
            seats.push_back(tables->findChild<QWidget*>(QStringLiteral("Seat%1").arg(i)));
        ASSERT_GE(seats.size(), 2u);
        int row_right = 0;
        int in_row = 0;
        for (QWidget* seat : seats) {
            ASSERT_NE(seat, nullptr);
            EXPECT_EQ(seat->width(), seats[0]->width());
            // Only seats at the height of the first one belong to the top row; the others are
            // checked for their width alone.
            if (seat->y() != seats[0]->y()) continue;
            // QRect::right() is x + width - 1, the last pixel inside, which is why the checks
            // below add one.
            row_right = std::max(row_right, seat->geometry().right());
            ++in_row;
        }
        // Only the remainder of sharing the width among the columns is left over.
        EXPECT_LE(row_right + 1, tables->width());
        // If all seats fit into one row, that row need not be full, and the width left over says
        // nothing.
        if (in_row < static_cast<int>(seats.size())) {
            // Equal whole-pixel columns leave less than one pixel per column: 1003 pixels shared
            // by 4 columns give 250 each and leave 3.
            EXPECT_LT(tables->width() - (row_right + 1), in_row);
        }
    }
}

// ---- Heads-up display

TEST_F(ServiceScreenTest, TheWarningLineShowsTheMostPressingWarning) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    view->process(0.0);
    EXPECT_EQ(label_text(view, "OvertimeWarn"), "");
    // Each step adds a warning that outranks the ones before.
    const std::vector<std::pair<std::function<void()>, QString>> steps = {
        {[&] { b.overtime_violations = 1; }, "overtime"},
        {[&] { b.broken = {"stove_old"}, b.repair_due = 40.0; }, "broken Old stove repairs 40.00"},
        {[&] { b.poisoning_incidents = 2; }, "poisoning"},
        {[&] { b.pending_fine_day = 9; }, "labour fine day 9"},
        {[&] { b.health_pending_day = 8; }, "health fine day 8"},
        {[&] { b.closed_today = true; }, "closed"},
    };
    for (const auto& [apply, shown] : steps) {
        // Nothing is taken back between steps. At the last one all six conditions hold at once, so
        // the line shows the rank of the warnings and not merely the newest.
        apply();
        view->process(0.0);
        EXPECT_EQ(label_text(view, "OvertimeWarn"), shown);
    }
}

// A frame in which nothing shown has changed rewrites no text; a changed figure rewrites its
// own line and no other. (Only the two bars of a card are written every frame.)
TEST_F(ServiceScreenTest, FramesRewriteOnlyTheLinesWhoseFiguresChanged) {
    BistroView* view = enter();
    view->process(0.0);
    ASSERT_EQ(view->cards().size(), 1u);
    GuestCard* card = view->cards()[0];
    // Written straight into the labels, past the view. The view still remembers the figures it
    // showed last, so the mark survives until a figure really differs, and any needless rewrite
    // wipes it out.
    const QString mark = QStringLiteral("(unchanged)");
    const std::vector<QLabel*> lines = {
        view->findChild<QLabel*>("Money"),        view->findChild<QLabel*>("DayLabel"),
        view->findChild<QLabel*>("SeasonLabel"),  view->findChild<QLabel*>("Stats"),
        view->findChild<QLabel*>("Pnl"),          view->findChild<QLabel*>("Popularity"),
        view->findChild<QLabel*>("HygieneLabel"), view->findChild<QLabel*>("StaffInfo"),
        view->findChild<QLabel*>("OvertimeWarn"), card->findChild<QLabel*>("NameLine"),
        card->findChild<QLabel*>("OrderLine"),    card->findChild<QLabel*>("PhaseLine"),
    };
    for (QLabel* line : lines) {
        ASSERT_NE(line, nullptr);
        line->setText(mark);
    }
    card->action_button()->setText(mark);
    const int patience = card->patience_bar()->value();

    // A tenth of the patience passes, enough to move the bar by about ten, while no figure in the
    // texts changes.
    view->process(card->ticket()->guest->patience * 0.1);
    for (QLabel* line : lines) EXPECT_EQ(line->text(), mark) << line->objectName().toStdString();
    EXPECT_EQ(card->action_button()->text(), mark);
    EXPECT_LT(card->patience_bar()->value(), patience);

    view->bistro().money += 1.0;
    // The click alone brings the screen up to date; no frame is run before the checks. It changes
    // the guest's phase and the seated count, and the money line picks up the sum added above.
    card->action_button()->click();  // seat
    EXPECT_TRUE(label_text(view, "Money").startsWith("Cash "));
    EXPECT_TRUE(label_text(view, "Stats").startsWith("served 0"));
    EXPECT_EQ(label_text(card, "PhaseLine"), "seated");
    EXPECT_EQ(card->action_button()->text(), "Order");
    for (const char* untouched : {"DayLabel", "Pnl", "Popularity", "HygieneLabel"})
        EXPECT_EQ(label_text(view, untouched), mark) << untouched;
    // The guest is still the same, so the name line is left alone although the phase line beside
    // it was rewritten.
    EXPECT_EQ(label_text(card, "NameLine"), mark);
}

TEST_F(ServiceScreenTest, HudLinesFollowTheFiguresAsPrinted) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    b.money = 1234.567;
    b.cleanliness = 0.969;
    b.pests = 0.0;
    view->process(0.0);
    EXPECT_EQ(label_text(view, "Money"), "Cash 1234.57");
    // 0.969 is 96.9 percent and is printed rounded, as 97. Cut to whole percent it would be 96,
    // the same as the next value, and a line that watched the cut figure would miss the step.
    EXPECT_EQ(label_text(view, "HygieneLabel"), "clean 97 pests 0");
    // Still 96 whole percent, but printed one lower: the line must follow the print.
    b.cleanliness = 0.961;
    view->process(0.0);
    EXPECT_EQ(label_text(view, "HygieneLabel"), "clean 96 pests 0");

    view->findChild<QPushButton*>("BtnClean")->click();
    EXPECT_EQ(label_text(view, "HygieneLabel"), "clean 100 pests 0");
    // 1234.567 less the 20 for cleaning is 1214.567, printed as 1214.57. The same 20 is a cost of
    // the day, which makes the profit in the next lines minus 20.00.
    EXPECT_EQ(label_text(view, "Money"), "Cash 1214.57");
    EXPECT_EQ(view->findChild<QPushButton*>("BtnClean")->text(), "Clean (20)");
    EXPECT_EQ(label_text(view, "Pnl"), "in 0.00 out 20.00 profit \u221220.00");
    EXPECT_EQ(label_text(view, "DayLabel"), "Day 1");
}

// ---- Opening and closing the day

TEST_F(ServiceScreenTest, OpeningSoundsByTheDelivery) {
    // A single supplier with a reliability of 0 replaces the shipped list, so the failed delivery
    // does not hang on chance.
    put_data("suppliers", R"({"suppliers": [{"id": "never", "reliability": 0.0}]})");
    struct Case {
        const char* supplier;
        int units;
        const char* cue;
    };
    for (Case c : {Case{"", 0, "confirm"}, Case{"never", 20, "error"}}) {
        SCOPED_TRACE(c.cue);
        GameState::global().pending_supplier = c.supplier;
        GameState::global().pending_units = c.units;
        BistroView* view = enter();
        // Taken after enter(), so cues started while the screen came up are not counted.
        const int mark = total_plays();
        view->open_day();
        EXPECT_EQ(cues_since(mark), std::vector<std::string>{c.cue});
        // The order is used up whether or not the goods arrived.
        EXPECT_EQ(GameState::global().pending_units, 0);
    }
}

TEST_F(ServiceScreenTest, ClosingSoundsByTheDay) {
    struct Case {
        const char* name;
        bool first_milestone_done;
        std::function<void(Bistro&)> setup;
        const char* cue;
    };
    const std::vector<Case> cases = {
        {"plain day", true, [](Bistro&) {}, "day_close"},
        {"milestone", false, [](Bistro&) {}, "confirm"},
        {"labour fine over a milestone", false,
         [](Bistro& b) {
             // Due on the very day being closed, so this close collects the fine. The bad news
             // then decides the sound, although the day also reaches a milestone.
             b.pending_fine_day = b.day_number;
             b.pending_fine_amount = 400.0;
         },
         "error"},
        {"health fine", true,
         [](Bistro& b) {
             b.health_pending_day = b.day_number;
             b.health_pending_amount = 500.0;
         },
         "error"},
        {"bankrupt", true, [](Bistro& b) { b.money = -10000.0; }, "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before closed a day in the same global state, so each one starts from a fresh
        // game.
        GameState::global().reset();
        // Closing a first day reaches this milestone by itself. Cases about another sound mark it
        // as achieved beforehand, or the milestone would be heard.
        if (c.first_milestone_done)
            GameState::global().achieved_milestones = Json::array({"open_for_business"});
        BistroView* view = enter();
        // Applied after entry, because entering copies the game state into the venue.
        c.setup(view->bistro());
        const int mark = total_plays();
        view->findChild<QPushButton*>("BtnClose")->click();
        EXPECT_EQ(cues_since(mark), std::vector<std::string>{c.cue});
        EXPECT_EQ(view->new_milestones().empty(), c.first_milestone_done);
        // The day is over: no guest is left, and the report shows the new figures.
        EXPECT_TRUE(view->cards().empty());
        EXPECT_TRUE(view->bistro().tickets.empty());
        EXPECT_TRUE(view->report()->isVisible());
        char net[32];
        std::snprintf(net, sizeof net, "net \u2212%0.2f",
                      -real_of(view->last_snapshot(), "net", 0.0));
        EXPECT_EQ(view->report()->row("RNet")->text(), net);  // every one of these days loses
    }
}

TEST_F(ServiceScreenTest, ABankruptDaysReportStartsTheGameOver) {
    GameState::global().venue_name = "Chez Ada";
    BistroView* view = enter();
    view->bistro().money = -10000.0;
    view->close_day();
    ASSERT_TRUE(SaveManager::global().has_save());
    ReportOverlay* report = view->report();
    // The venue's name takes the place of the title "Day report" when there is one.
    EXPECT_EQ(report->row("RTitle")->text(), "Chez Ada");
    EXPECT_EQ(report->row("RStatus")->text(), "bankrupt");
    EXPECT_EQ(report->row("RStatus")->property("tint").value<QColor>(),
              Theme::rgb(0.8, 0.25, 0.25));
    EXPECT_EQ(report->ok_button()->text(), "Start over");

    // The same button that elsewhere leads to the next day. After a bankruptcy it deletes the
    // save, resets the game and goes to the main menu.
    report->ok_button()->click();
    EXPECT_FALSE(SaveManager::global().has_save());
    EXPECT_EQ(host->current_name(), "MainMenu");
    EXPECT_EQ(GameState::global().day, 1);
    EXPECT_EQ(GameState::global().venue_name, "");
    // A newly made venue holds the starting capital, so the test needs no figure of its own.
    EXPECT_DOUBLE_EQ(GameState::global().money, Bistro().money);  // the starting capital
}

TEST_F(ServiceScreenTest, ADayInTheRedCarriesOnOnTheNextDay) {
    BistroView* view = enter();
    // With this little cash the day ends in the red without being bankrupt, unlike the -10000 of
    // the test before.
    view->bistro().money = 100.0;
    view->close_day();
    ReportOverlay* report = view->report();
    EXPECT_EQ(report->row("RStatus")->text(), "in the red");
    EXPECT_EQ(report->row("RStatus")->property("tint").value<QColor>(),
              Theme::rgb(0.91, 0.77, 0.35));
    EXPECT_EQ(report->ok_button()->text(), "Next day");

    report->ok_button()->click();
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(host->current_name(), "BistroView");
    EXPECT_TRUE(SaveManager::global().has_save());
    // Dismissing the report does not move the day on; the close already did, and the screen simply
    // stays for day 2.
    EXPECT_EQ(view->bistro().day_number, 2);
    EXPECT_TRUE(view->cards().empty());
    // The clock ran on under the report and runs on after it.
    view->process(0.5);
    EXPECT_EQ(label_text(view, "DayLabel"), "Day 2");
}

TEST_F(ServiceScreenTest, ALanguageSwitchRendersHudCardsAndReportAgain) {
    BistroView* view = enter();
    view->close_day();
    // Closing filled the report but emptied the guest list, so one new guest provides a card to
    // translate.
    view->findChild<QPushButton*>("BtnNew")->click();
    ASSERT_EQ(view->cards().size(), 1u);
    GuestCard* card = view->cards()[0];
    view->process(0.0);
    ASSERT_EQ(label_text(card, "PhaseLine"), "waiting");

    // No frame is run after the switch: changing the language has to reach labels, cards and the
    // report by itself.
    I18n::global().set_language("de");
    EXPECT_EQ(label_text(view, "Title"), "Service DE");
    EXPECT_TRUE(label_text(view, "Money").startsWith("Kasse "));
    EXPECT_EQ(view->findChild<QPushButton*>("BtnOpen")->text(), "Tag eröffnen");
    EXPECT_EQ(label_text(card, "PhaseLine"), "wartet");
    EXPECT_EQ(card->action_button()->text(), "Platzieren");
    EXPECT_TRUE(view->report()->row("RNet")->text().startsWith("Netto "));
    EXPECT_EQ(view->report()->ok_button()->text(), "Nächster Tag");
    // A key the table lacks falls back to English.
    EXPECT_EQ(view->findChild<QPushButton*>("BtnClose")->text(), "Close day");
    I18n::global().set_language("en");
    EXPECT_EQ(label_text(card, "PhaseLine"), "waiting");
}

TEST_F(ServiceScreenTest, ServingOneGuestMovesNoOtherCardAndItsCardSaysWhatHappened) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    clear_guests(view);
    const int seats = b.effective_seats();
    ASSERT_EQ(view->seat_slots(), seats);
    // Two guests more than there are seats, so cards waiting in the queue are watched as well as
    // those at the tables.
    for (int i = 0; i < seats + 2; ++i) b.add_guest(patient_guest());
    view->process(0.0);
    for (int i = 0; i < seats; ++i) view->cards()[i]->action_button()->click();
    GuestCard* served = view->card_at_seat(0);
    ASSERT_NE(served, nullptr);
    cook_until_ready(view, served);
    test::flush_events();

    // The button's place in the host's coordinates. It moves when the card moves, when a part
    // around the card moves, or when the button shifts within the card.
    auto where = [&](GuestCard* card) {
        return card->action_button()->mapTo(host.get(), QPoint(0, 0));
    };
    std::vector<std::pair<GuestCard*, QPoint>> others;
    for (GuestCard* card : view->cards())
        if (card != served) others.emplace_back(card, where(card));
    // Kept because the served card changes its text, and a card that grew or shrank with it could
    // push its neighbours.
    const QSize served_size = served->size();

    served->action_button()->click();
    view->process(0.016);
    test::flush_events();
    for (const auto& [card, at] : others)
        EXPECT_EQ(where(card), at) << label_text(card, "NameLine").toStdString();
    // The card stays in its seat, its size unchanged, and says what the guest paid.
    EXPECT_TRUE(served->finished());
    EXPECT_EQ(served->size(), served_size);
    EXPECT_TRUE(label_text(served, "PhaseLine").startsWith("paid "))
        << label_text(served, "PhaseLine").toStdString();
    EXPECT_EQ(view->card_at_seat(0), nullptr);  // free for the next guest already

    // After a while the seat shows as free, and still nothing else moved.
    view->process(BistroView::OUTCOME_SECONDS + 0.1);
    test::flush_events();
    for (const auto& [card, at] : others) EXPECT_EQ(where(card), at);
}

TEST_F(ServiceScreenTest, AGuestWhoGivesUpAtTheDoorSaysSoOnTheCard) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    clear_guests(view);
    auto hasty = patient_guest();
    hasty->patience = 0.5;
    b.add_guest(hasty);
    view->process(0.0);
    // Taken while the guest is still waiting, because cards() drops the card as soon as the guest
    // leaves. The card itself lives on to show the outcome.
    GuestCard* card = view->cards().at(0);
    // A full second against half a second of patience, so the guest gives up within this one
    // frame.
    view->process(1.0);
    EXPECT_TRUE(view->cards().empty());
    EXPECT_TRUE(card->finished());
    EXPECT_EQ(label_text(card, "PhaseLine"), "left at the door");
    EXPECT_TRUE(view->wants_frames());  // the outcome is still on show
    // Once the outcome has been shown for its whole time nothing on the screen changes by itself,
    // and it asks for no more frames.
    view->process(BistroView::OUTCOME_SECONDS);
    EXPECT_FALSE(view->wants_frames());
}

TEST_F(ServiceScreenTest, ADayOpensOnceUntilItIsClosed) {
    BistroView* view = enter();
    Bistro& b = view->bistro();
    clear_guests(view);
    auto* open = view->findChild<QPushButton*>("BtnOpen");
    open->click();
    // Counted after the opening, so the guests it brought are included. A second opening would add
    // to this number.
    const size_t queued = b.tickets.size();
    const double money = b.money;
    EXPECT_FALSE(open->isEnabled());
    view->open_day();  // pressed again some other way: nothing is queued or rolled twice
    EXPECT_EQ(b.tickets.size(), queued);
    EXPECT_DOUBLE_EQ(b.money, money);
    // Closing is what makes the button usable again, for the next day.
    view->close_day();
    EXPECT_TRUE(open->isEnabled());
}

TEST_F(ServiceScreenTest, LeavingWithTheDayOpenAsksAndClosesTheDayFirst) {
    BistroView* view = enter();
    view->findChild<QPushButton*>("BtnOpen")->click();
    const QString announced = label_text(view, "SeasonLabel");
    // Changed behind the screen's back to show that the number of expected guests was fixed at the
    // opening and is not worked out again from the current popularity.
    view->bistro().popularity = 1.0;  // more guests would come now, but the day is announced
    view->process(0.0);
    EXPECT_EQ(label_text(view, "SeasonLabel"), announced);

    view->findChild<QPushButton*>("BtnBack")->click();
    Question* question = Question::open_over(view);
    ASSERT_NE(question, nullptr);
    // No keeps everything as it was: the screen stays and the day remains open.
    test::click(question->no_button());
    EXPECT_EQ(host->current_name(), "BistroView");
    EXPECT_TRUE(view->day_open());

    view->findChild<QPushButton*>("BtnBack")->click();
    test::click(Question::open_over(view)->yes_button());
    EXPECT_TRUE(view->report()->isVisible());  // closed as the Close button closes it
    EXPECT_EQ(int_of(SaveManager::global().load_data(), "day", 0), 2);
    // After a close that came from leaving, the report's button leads on to the kitchen and not to
    // the next day.
    view->report()->ok_button()->click();
    EXPECT_EQ(host->current_name(), "Kitchen");
}

TEST_F(ServiceScreenTest, LeavingAfterServingAGuestOfADayNotYetOpenedAsksToo) {
    // The first guest comes before the day is opened; a player who served them and goes back
    // would lose the takings without a word.
    BistroView* view = enter();
    Bistro& b = view->bistro();
    ASSERT_FALSE(view->day_open());
    auto ticket = serve_a_guest(view);
    ASSERT_EQ(ticket->phase, Phase::PAID);
    // Takings in the ledger are what marks the day as begun here, while day_open() is still false.
    // Money added past the ledger, as in the earlier test of Back, raises no question.
    const double takings = b.ledger.income_total();
    ASSERT_GT(takings, 0.0);

    view->findChild<QPushButton*>("BtnBack")->click();
    Question* question = Question::open_over(view);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "begun, leave?");  // not "still open": it never was opened
    test::click(question->yes_button());
    EXPECT_TRUE(view->report()->isVisible());
    // The meal has to reach the save, both as the next day's number and in the total of guests
    // served.
    const Json saved = SaveManager::global().load_data();
    EXPECT_EQ(int_of(saved, "day", 0), 2);
    EXPECT_EQ(int_of(saved, "total_served", 0), 1);
    view->report()->ok_button()->click();
    EXPECT_EQ(host->current_name(), "Kitchen");
}

TEST_F(ServiceScreenTest, ASaveWhoseLastDayWentBankruptOpensOnItsReportNeverOnPlay) {
    GameState::global().venue_name = "Chez Ada";
    BistroView* view = enter();
    view->bistro().money = -10000.0;
    view->close_day();
    ASSERT_TRUE(SaveManager::global().has_save());
    // The game is killed before the report is confirmed, then continued.
    host.reset();
    // The global state is emptied and filled from the file alone, so whatever the screen knows on
    // the second entry came through the save.
    GameState::global().reset();
    GameState::global().from_dict(SaveManager::global().load_data());
    view = enter();
    ASSERT_TRUE(view->report()->isVisible());
    EXPECT_EQ(view->report()->row("RStatus")->text(), "bankrupt");
    // The guest that otherwise comes with each entry must stay away, or there would be something
    // to play behind the report.
    EXPECT_TRUE(view->cards().empty());

    auto escape = [&] {
        // Goes to the widget with the focus, as a real key press would, or to the view if none has
        // it. sendEvent() delivers at once and does not take ownership, so the event may live on
        // the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(host->focusWidget() != nullptr ? host->focusWidget() : view,
                                &press);
    };
    escape();  // asks, naming what would be lost
    Question* question = Question::open_over(view);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "start over Chez Ada day 1?");
    // Escape on the question counts as no. Save and report survive, and the next Escape asks
    // again.
    escape();  // no
    EXPECT_TRUE(SaveManager::global().has_save());
    EXPECT_TRUE(view->report()->isVisible());
    escape();
    question = Question::open_over(view);
    ASSERT_NE(question, nullptr) << (host->focusWidget()
                                         ? host->focusWidget()->objectName().toStdString()
                                         : "none");
    test::click(question->yes_button());
    EXPECT_FALSE(SaveManager::global().has_save());
    EXPECT_EQ(host->current_name(), "MainMenu");
}

TEST_F(ServiceScreenTest, EveryClosedDayIsKeptInTheHistoryAsItsReportShowedIt) {
    GameState::global().money = 100000.0;  // five days without guests, far from bankruptcy
    BistroView* view = enter();
    // The history is global, so it is emptied to make the rows checked below exactly the five days
    // of this test.
    DayHistory::global().reset();
    std::vector<double> nets;
    for (int day = 0; day < 5; ++day) {
        view->findChild<QPushButton*>("BtnOpen")->click();
        view->close_day();
        // Read after each close, because the snapshot holds only the latest day.
        nets.push_back(real_of(view->last_snapshot(), "net", 0.0));
        // Dismisses the report, which returns to play so that the next pass can open another day.
        view->report()->ok_button()->click();
    }
    const Json& rows = DayHistory::global().rows();
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows run from the oldest day to the newest: row 0 is day 1.
        EXPECT_EQ(int_of(rows[i], "day", 0), static_cast<int64_t>(i + 1));
        EXPECT_NEAR(real_of(rows[i], "net", 0.0), nets[i], 1e-9);
    }
}

// ---- Keyboard

TEST_F(ServiceScreenTest, KeyboardPressesButtonsAndEscapeLeavesOrDismisses) {
    BistroView* view = enter();
    auto key = [](QWidget* target, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    };
    key(view->findChild<QPushButton*>("BtnNew"), Qt::Key_Return);
    // The guest from the entry and the one the key press just brought in.
    EXPECT_EQ(view->cards().size(), 2u);

    view->close_day();
    ASSERT_TRUE(view->report()->isVisible());
    // Tab goes round the report's own controls, never to the buttons behind it.
    QWidget* ok = view->report()->ok_button();
    // Closing the day moves the focus into the report, so the keyboard works there at once.
    EXPECT_EQ(host->focusWidget(), ok);
    for (int i = 0; i < 4; ++i) {
        // The focus is looked up again for each press, since the Tab before has moved it.
        key(host->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(view->report()->isAncestorOf(host->focusWidget()));
    }
    key(host->focusWidget(), Qt::Key_Escape);  // dismisses the report like its button
    EXPECT_FALSE(view->report()->isVisible());
    EXPECT_EQ(host->current_name(), "BistroView");

    // The new day has been neither opened nor earned anything, so Escape leaves without a
    // question.
    key(view, Qt::Key_Escape);  // and then leaves like Back
    EXPECT_EQ(host->current_name(), "Kitchen");
}

// ---- The day report on its own

class DayReportTest : public ServiceScreenTest {
protected:
    void SetUp() override {
        ServiceScreenTest::SetUp();
        // Made without a parent and apart from any service screen. The base fixture is still
        // needed, because the rows take their words from the translation service and their dish
        // names from the data.
        report = std::make_unique<ReportOverlay>();
        report->resize(1080, 1920);
        report->show();
    }
    void TearDown() override {
        // The report goes before the base fixture clears the game data it was rendered from.
        report.reset();
        ServiceScreenTest::TearDown();
    }
    QString row(const char* name) { return report->row(name)->text(); }
    // The row keeps its colour in a property named "tint". A row without one gives an invalid
    // QColor, which equals none of the expected colours.
    QColor tint(const char* name) { return report->row(name)->property("tint").value<QColor>(); }

    std::unique_ptr<ReportOverlay> report;
};

TEST_F(DayReportTest, AnEmptySnapshotShowsTheDefaultsAndHidesConditionalRows) {
    report->render(Json::object(), {}, "");
    EXPECT_EQ(row("RTitle"), "Day report");
    EXPECT_EQ(row("RDay"), "Day 1");
    EXPECT_EQ(row("RHeadline"), "0.00 from 0 at \u2013");  // no ratings yet: no stars
    EXPECT_EQ(row("RShare"), "share 0.0%");
    EXPECT_EQ(row("RStatus"), "ok");
    EXPECT_EQ(tint("RStatus"), Theme::rgb(0.37, 0.75, 0.42));
    for (const char* name :
         {"RWeather", "RPopulation", "REvent", "RSpecial", "RUtilities", "RReviewsTitle",
          "RReviewsText", "RMilestone", "RInspection", "RDelivery", "RFine"}) {
        EXPECT_EQ(row(name), "") << name;
        // isVisibleTo() tells whether the row itself is hidden, whether or not the report is on
        // screen. An empty row that was only blank would still take up space.
        EXPECT_FALSE(report->row(name)->isVisibleTo(report.get())) << name;
    }
    EXPECT_EQ(report->ok_button()->text(), "Next day");
}

TEST_F(DayReportTest, ConditionalRowsShowWithTheirFigures) {
    struct Case {
        const char* row;
        const char* snapshot;
        const char* text;
    };
    // Left-out keys have defaults: without tide and ferry the weather line reads high tide and
    // ferry running. Drinks are shown by their takings, so three sold without any takings give no
    // line.
    for (Case c : {
             Case{"RWeather", R"({"weather": "weather.sunny", "tide": "tide.low", "ferry": false})",
                  "sunny, low tide, no ferry"},
             Case{"RWeather", R"({"weather": "weather.sunny"})", "sunny, high tide, ferry runs"},
             Case{"RShare", R"({"market_share": 0.2345})", "share 23.4%"},
             Case{"RSpecial", R"({"dish_of_day": "salad"})", "Special: Salad"},
             Case{"RUtilities", R"({"utilities": 12.5})", "utilities 12.50"},
             Case{"RDrinks", R"({"drinks": 9.0, "drinks_sold": 3})", "3 drinks 9.00"},
             Case{"RDrinks", R"({"drinks_sold": 3})", ""},
             Case{"RDelivery", R"({"delivery": "failed_storm"})", "storm"},
             Case{"RInspection", R"({"inspection_grade": "yellow"})", "inspection yellow"},
             Case{"RInspection", R"({"inspection_grade": "red", "inspection_fine": 300})",
                  "inspection red  ·  fine 300.00"},
         }) {
        // One report is rendered again and again, so each pass must also clear what the last one
        // set. The empty drinks case comes right after a filled one for that reason.
        report->render(parse_json(c.snapshot), {}, "");
        EXPECT_EQ(row(c.row), QString::fromUtf8(c.text)) << c.snapshot;
    }
}

TEST_F(DayReportTest, TheMoneyLinesOfEveryReportAddUpToItsNet) {
    // Days that book every kind of cost: drinks, a loan, tax, both fines, repairs, spoiled
    // stock, cleaning and utilities.
    Bistro venue;
    venue.rng.reseed(11);  // the breakdowns draw from the venue's own generator
    venue.money = 5000.0;
    venue.loan_outstanding = 400.0;
    venue.loan_payment = 25.0;
    venue.tax_interval_days = 3;
    venue.utilities_per_day = 7.5;
    venue.stock = 80;
    venue.has_terrace = true;
    venue.cleanliness = 0.2;
    venue.period_net = 5000.0;  // a profitable tax period, whatever the first days earn
    // Ten old fridges give the breakdowns ten candidates. At least one repair must fall within the
    // twelve days, as the list at the end demands.
    for (int i = 0; i < 10; ++i)
        venue.placements.push_back({{"equipment_id", "fridge_old"}, {"x", i}, {"y", 0}});
    // The day's own draws come from this generator and the breakdowns from the venue's. Both have
    // fixed seeds, so the same costs are booked on each run.
    RandomSource rng(11);
    std::set<std::string> booked;
    for (int day = 1; day <= 12; ++day) {
        // Each fine is set just before the day it falls due, so the two are collected on different
        // days and land in separate reports.
        if (day == 2) venue.pending_fine_day = 2, venue.pending_fine_amount = 55.0;
        if (day == 3) venue.health_pending_day = 3, venue.health_pending_amount = 80.0;
        const Json s = OfflineSim::run_day(venue, rng).to_json();
        double sum = 0.0;
        report->render(s, {}, "");
        for (const auto& [row_name, amount] : ReportOverlay::money_lines(s)) {
            sum += amount;
            // Costs come as negative amounts. A name is noted once it was booked with a real sum,
            // so a line that is always zero does not count as covered.
            if (row_name != "RRevenue" && amount < 0.0) booked.insert(row_name);
            EXPECT_TRUE(report->row(QString::fromStdString(row_name))->isVisibleTo(report.get()))
                << row_name << " on day " << day;
        }
        // Adding many doubles leaves tiny differences, so the sum may miss the net by a millionth
        // but not by a cent.
        EXPECT_NEAR(sum, real_of(s, "net", 0.0), 1e-6) << "day " << day;
    }
    // Guards the test itself: a cost that never came up would let the sums agree without proving
    // anything about its line.
    for (const char* row_name :
         {"RFoodCost", "RDrinksCost", "RRent", "RWages", "RUtilities", "RRepairs", "RCleaning",
          "RWaste", "RLoan", "RTax", "RFine", "RHealthFine"})
        EXPECT_TRUE(booked.count(row_name)) << row_name << " never booked: the test misses a cost";
}

TEST_F(DayReportTest, EveryReportOpensAtItsFirstLine) {
    report->resize(800, 500);  // short enough to scroll
    report->render(
        parse_json(R"({"fine": 10, "health_fine": 5, "repairs": 3, "tax": 2, "loan": 1})"), {}, "");
    test::flush_events();
    auto* scroll = report->findChild<QScrollArea*>("ReportScroll");
    ASSERT_NE(scroll, nullptr);
    // Without room to scroll, setValue() below would change nothing and the final check would pass
    // whatever render() does.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    report->render(Json::object(), {}, "");
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(DayReportTest, TheInspectionIsColouredByItsGrade) {
    struct Case {
        const char* grade;
        QColor colour;
    };
    // "purple" is no known grade and takes the colour of the worst one. This red, with green at
    // 0.27, is not quite the 0.25 of the bankrupt status, so the two must not be mixed up.
    for (Case c :
         {Case{"green", Theme::rgb(0.37, 0.75, 0.42)}, Case{"yellow", Theme::rgb(0.91, 0.77, 0.35)},
          Case{"red", Theme::rgb(0.8, 0.27, 0.25)}, Case{"purple", Theme::rgb(0.8, 0.27, 0.25)}}) {
        report->render({{"inspection_grade", c.grade}}, {}, "");
        EXPECT_EQ(tint("RInspection"), c.colour) << c.grade;
    }
}

TEST_F(DayReportTest, OnlyTheFirstThreeReviewsAreQuoted) {
    Json log = Json::array();
    // Five entries, so the last two show whether the quoting stops at three. The index picks one
    // of a tier's texts; it is 1 for "bad" because the English table holds only review.bad.1 for
    // that tier, and 0 for the others.
    for (const char* tier : {"great", "bad", "ok", "great", "great"})
        log.push_back(
            {{"score", 0.9}, {"dish", "salad"}, {"tier", tier}, {"idx", tier[0] == 'b' ? 1 : 0}});
    log[1]["score"] = 0.1;
    // Replaces the whole entry. Without a tier it is read as "ok", without an index as 0, and
    // without a score it gets no star, while 0.9 gives five and 0.1 gives one.
    log[2] = {{"dish", "cheeseburger"}};  // tier, index and score take their defaults
    report->render({{"review_log", log}}, {}, "");
    EXPECT_EQ(row("RReviewsTitle"), "Reviews");
    EXPECT_EQ(row("RReviewsText"), QString::fromUtf8("★★★★★  Loved the Salad\n"
                                                     "★☆☆☆☆  Awful Salad\n"
                                                     "☆☆☆☆☆  Fine Burger"));
}

TEST_F(DayReportTest, NewMilestonesShareOneLineAndPop) {
    report->render(Json::object(), {"open_for_business", "hundred_covers"}, "");
    ASSERT_TRUE(report->row("RMilestone")->isVisible());
    EXPECT_EQ(row("RMilestone"), "New: Open, Hundred");
    const JuiceEffect* effect = JuiceEffect::find(report->row("RMilestone"));
    ASSERT_TRUE(effect != nullptr && effect->pop_animation);
    // The pop is a sequence whose first part enlarges the row. Its end value is the peak of the
    // pop, and it can be read without waiting for the animation to run.
    auto* pop = qobject_cast<QSequentialAnimationGroup*>(effect->pop_animation.data());
    ASSERT_NE(pop, nullptr);
    auto* grow = qobject_cast<QPropertyAnimation*>(pop->animationAt(0));
    ASSERT_NE(grow, nullptr);
    EXPECT_DOUBLE_EQ(grow->endValue().toDouble(), ReportOverlay::MILESTONE_POP);
}

}  // namespace isle
