/*
 * Plays a co-op session between a host window and a partner window and checks that a press on the
 * partner's side changes the host's venue and that the host's broadcast then changes the partner's
 * labels. Most tests call start_hosting(), then join_partner(), then perhaps open_hosted_day(),
 * because joining needs the host's port and code. Results cross a network connection, so tests
 * wait for them with until() instead of checking at once. Both windows share the process-wide
 * GameState, GameData and I18n. One test replaces the partner window with a bare NetHost, and the
 * last feeds pictures straight to the screen without a session.
 */
#include <set>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/coop_session.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "net/net_host.h"
#include "save/game_state.h"
#include "scenes/partner_service/partner_service.h"
#include "scenes/service/bistro_view.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/juice.h"
#include "ui/screen_text.h"
#include "world/marketing.h"
#include "world/suppliers.h"

namespace isle {

namespace {

QString tr_key(const std::string& key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

}  // namespace

// Two game windows in one process, a host and a partner, each with its own session, on
// 127.0.0.1 with ports the system picks; both windows' own frames drive the sessions.
class PartnerServiceTest : public ::testing::Test {
protected:
    // Instant mode is process-wide, so TearDown has to switch it off again for tests that follow.
    void SetUp() override {
        Juice::set_instant(true);
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        GameState::global().venue_name = "Tidewater";  // a game in progress: Back leads to the hub
        register_game_screens(registry);
        // Iterates over the members' addresses so that the assignment fills the members
        // themselves. Both windows share one registry.
        for (auto* window : {&host_window, &partner_window}) {
            *window = std::make_unique<ScreenHost>(nullptr, &registry);
            (*window)->resize(1280, 800);
            (*window)->show();
        }
    }
    // Both windows, and the sessions reached through them, go before the game data that their
    // screens read.
    void TearDown() override {
        host_window.reset();
        partner_window.reset();
        GameData::global().clear();
        Juice::set_instant(false);
    }

    // Needs a current screen in the window. A missing control is recorded as a failure and
    // returned as null, while label() and press() use the result directly and so rely on the
    // control being there.
    template <class T = QWidget>
    static T* find(ScreenHost& window, const char* name) {
        T* widget = window.current()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QString label(ScreenHost& window, const char* name) {
        return find<QLabel>(window, name)->text();
    }
    static void press(ScreenHost& window, const char* name) {
        test::click(find<QPushButton>(window, name));
    }
    static void go(ScreenHost& window, const QString& name) {
        window.go_to(name);
        test::flush_events();
    }
    // Keeps events running until done() holds or the limit is reached, so wrap it in ASSERT_TRUE
    // when later lines depend on the result. The optional step runs before each check; it is for a
    // peer that no window drives, such as a bare NetHost that has to be polled.
    static bool until(const std::function<bool()>& done, const std::function<void()>& step = {}) {
        return test::run_until(
            [&] {
                if (step) step();
                return done();
            },
            5000);
    }

    CoopSession& host_session() { return *host_window->coop(); }
    CoopSession& partner_session() { return *partner_window->coop(); }
    // Valid just while the partner window shows its service screen, because on another screen the
    // cast gives null.
    PartnerService& partner_view() {
        return *qobject_cast<PartnerService*>(partner_window->current());
    }

    void start_hosting() {
        go(*host_window, "CoopLobby");
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // number is read back from the session when the partner joins.
        find<QLineEdit>(*host_window, "HostPort")->setText("0");
        press(*host_window, "BtnHost");
        ASSERT_EQ(host_session().mode(), CoopSession::Mode::HOSTING);
    }
    // The partner window joins through its lobby and opens the partner's service screen.
    void join_partner() {
        // Call start_hosting() first: the port and the join code typed below come from the host's
        // running session.
        go(*partner_window, "CoopLobby");
        find<QLineEdit>(*partner_window, "JoinAddress")->setText("127.0.0.1");
        find<QLineEdit>(*partner_window, "JoinPort")
            ->setText(QString::number(host_session().net().port()));
        find<QLineEdit>(*partner_window, "JoinCode")
            ->setText(QString::fromStdString(host_session().net().join_code()));
        press(*partner_window, "BtnJoin");
        // Joining takes an exchange between the two windows, so the mode changes some time after
        // the press, and the service screen is opened once it has.
        ASSERT_TRUE(until([&] { return partner_session().mode() == CoopSession::Mode::JOINED; }));
        press(*partner_window, "BtnPartnerService");
        test::flush_events();
        ASSERT_EQ(partner_window->current_name(), "PartnerService");
    }
    // The host opens a service day, which becomes the venue the partners' commands change.
    BistroView& open_hosted_day() {
        // The returned view belongs to the host window, so the reference and the bistro inside it
        // hold just as long as that window stays on this screen.
        go(*host_window, "BistroView");
        auto* view = qobject_cast<BistroView*>(host_window->current());
        press(*host_window, "BtnOpen");
        EXPECT_TRUE(host_session().day_attached());
        // From here on commands go to the day's own bistro and no longer to the one staged in
        // net().
        EXPECT_EQ(host_session().venue(), &view->bistro());
        return *view;
    }

    test::QtReady qt_ready;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host_window;
    std::unique_ptr<ScreenHost> partner_window;
};

TEST_F(PartnerServiceTest, APartnersActionsReachTheHostsOpenDayOnceAndComeBackInTheBroadcast) {
    start_hosting();
    join_partner();
    // An order placed between days changes the staged venue, and the next day takes it.
    go(*host_window, "Kitchen");
    press(*partner_window, "BtnOrder_premium");
    ASSERT_TRUE(until([&] { return host_session().net().bistro->pending_supplier == "premium"; }));
    BistroView& view = open_hosted_day();
    Bistro& day = view.bistro();
    EXPECT_EQ(day.pending_supplier, "premium");
    EXPECT_EQ(day.pending_units, partner_view().quantity());
    // Taken after the premium order has arrived, so the count covers just the three actions that
    // follow: the standard order, the cook role and the flyers.
    const int applied_before = host_session().applied();

    const int units = partner_view().quantity();
    press(*partner_window, "BtnOrder_standard");
    ASSERT_TRUE(
        until([&] { return day.pending_supplier == "standard" && day.pending_units == units; }));
    const QString pending =
        tr_key("supply.pending", {{"n", units}, {"name", I18n::global().t("supplier.standard")}});
    // The host's venue has changed by now, but the partner's label follows later, when the next
    // broadcast brings the change back.
    ASSERT_TRUE(until([&] { return label(*partner_window, "Pending") == pending; }));

    press(*partner_window, "Role_cook");
    ASSERT_TRUE(until([&] { return day.coop_cook; }));
    ASSERT_TRUE(
        until([&] { return find<QPushButton>(*partner_window, "Role_cook")->isChecked(); }));
    // The hosted venue of the lobby is not the one that changed.
    EXPECT_FALSE(host_session().net().bistro->coop_cook);

    press(*partner_window, "BtnCampaign_flyers");
    ASSERT_TRUE(until([&] { return day.marketing_days_left == Marketing::duration("flyers"); }));
    EXPECT_EQ(host_session().applied(), applied_before + 3);  // each once, none twice

    // The day's cash as the host has it shows on the partner's screen.
    day.money = 4321.5;
    ASSERT_TRUE(until([&] {
        return label(*partner_window, "VenueLine")
            .contains(QString::fromStdString(money_text(4321.5)));
    }));

    // Closing the day hands back to the venue staged from the saved game, roles kept.
    view.close_day();
    EXPECT_FALSE(host_session().day_attached());
    // Closing copies the state in two directions: the roles return to the staged venue, and the
    // pending order goes into the saved game's state.
    EXPECT_TRUE(host_session().net().bistro->coop_cook);
    EXPECT_EQ(GameState::global().pending_units, units);
    auto closed = [&] {
        // The fallback is true, so a picture that has no snapshot counts as still open and the
        // wait goes on.
        return !flag_of(object_of(partner_session().picture(), "snapshot"), "day_open", true);
    };
    ASSERT_TRUE(until(closed));
    test::flush_events();
    // Events were flushed just before, so the screen has taken in this picture, and none are
    // processed between here and the comparison, so the label and the snapshot belong together.
    const Json& snapshot = object_of(partner_session().picture(), "snapshot");
    EXPECT_EQ(label(*partner_window, "Counts"),
              tr_key("partner_service.counts_closed", {{"seats", int_of(snapshot, "seats", -1)},
                                                       {"left", int_of(snapshot, "left", -1)}}));
}

TEST_F(PartnerServiceTest, GuestsInEveryPhaseOfTheHostsDayShowOnThePartnersScreen) {
    start_hosting();
    join_partner();
    Bistro& day = open_hosted_day().bistro();
    host_window->clock().set_scale(0.0);  // the host's guests hold still; the session runs on
    // Removes guests the day may have started with, so the counts below come from the five added
    // here.
    day.tickets.clear();
    const Phase phases[] = {Phase::QUEUED, Phase::SEATED, Phase::ORDERED, Phase::COOKING,
                            Phase::READY};
    for (const Phase phase : phases) {
        auto ticket = day.add_guest();
        ticket->phase = phase;
        ticket->cook_left = 100.0;
        // Guests who are queued or seated have not ordered yet. The other three phases get a dish,
        // which is why three dish lines are expected below.
        if (phase != Phase::QUEUED && phase != Phase::SEATED) ticket->dish_id = "salad";
    }

    const std::set<QString> wanted = {tr_key("bistro.phase.queued"), tr_key("bistro.phase.seated"),
                                      tr_key("bistro.phase.ordered"),
                                      tr_key("bistro.phase.cooking"), tr_key("bistro.phase.ready")};
    // Collects the distinct phase texts of the visible lines. Hidden labels are skipped because
    // findChildren returns them too. As a set it ignores the order in which the guests are listed.
    auto shown_phases = [&] {
        std::set<QString> shown;
        for (QLabel* line : partner_window->current()->findChildren<QLabel*>("GuestPhase"))
            if (line->isVisibleTo(partner_window.get())) shown.insert(line->text());
        return shown;
    };
    ASSERT_TRUE(until([&] { return shown_phases() == wanted; }));
    EXPECT_EQ(label(*partner_window, "GuestsTitle"), tr_key("coop_lobby.guests", {{"n", 5}}));
    int dishes = 0;
    for (QLabel* line : partner_window->current()->findChildren<QLabel*>("GuestDish"))
        if (line->isVisibleTo(partner_window.get()) && line->text().contains(tr_key("dish.salad")))
            ++dishes;
    EXPECT_EQ(dishes, 3);

    // At a desktop's 1280 × 800 the guests stand beside the venue and the actions, in view
    // without scrolling.
    auto* scroll = partner_window->current()->findChild<QScrollArea*>("PartnerScroll");
    ASSERT_NE(scroll, nullptr);
    QWidget* card = nullptr;
    for (QWidget* frame : partner_window->current()->findChildren<QWidget*>("PartnerGuest"))
        if (card == nullptr && frame->isVisibleTo(partner_window.get())) card = frame;
    ASSERT_NE(card, nullptr);
    // The card's rectangle is mapped into the viewport's coordinates, so contains() holds just
    // when the whole card is in view and not merely a part of it.
    const QRect seen(card->mapTo(scroll->viewport(), QPoint(0, 0)), card->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen))
        << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
}

TEST_F(PartnerServiceTest, TheSessionOutlivesTheLobbyAndEndsOnLeave) {
    // Without a session an idle screen gets no frames.
    go(*host_window, "Kitchen");
    // The stopped clock is the baseline: when it is seen running on the same screen later, the
    // session must be the reason.
    ASSERT_TRUE(until([&] { return !host_window->clock().is_running(); }));

    start_hosting();
    // This partner has no window whose frames would drive it, so the waits below that need its
    // connection poll it as their step.
    NetHost partner;
    // join() returns 0 when the attempt could be started; the connection itself is awaited in the
    // next check.
    ASSERT_EQ(
        partner.join("127.0.0.1", host_session().net().port(), host_session().net().join_code()),
        0);
    ASSERT_TRUE(until([&] { return partner.is_connected_to_host(); }, [&] { partner.poll(); }));
    EXPECT_TRUE(find(*host_window, "KeepsRunning")->isVisible());

    press(*host_window, "Back");
    test::flush_events();
    ASSERT_EQ(host_window->current_name(), "Kitchen");
    EXPECT_TRUE(host_session().active());
    EXPECT_TRUE(host_window->clock().is_running());  // the session is serviced on the hub
    partner.send_command("set_coop", {{"roles", {"waiter"}}});
    ASSERT_TRUE(
        until([&] { return host_session().net().bistro->coop_waiter; }, [&] { partner.poll(); }));

    go(*host_window, "CoopLobby");
    EXPECT_TRUE(find(*host_window, "SessionPanel")->isVisible());
    // The label groups the code with hyphens for reading, so they are removed before it is
    // compared with the plain code.
    EXPECT_EQ(label(*host_window, "JoinCodeValue").remove('-').toStdString(),
              host_session().net().join_code());
    EXPECT_EQ(label(*host_window, "Partners"), tr_key("coop_lobby.partners", {{"n", 1}}));

    press(*host_window, "BtnLeave");
    EXPECT_FALSE(host_session().active());
    ASSERT_TRUE(until([&] { return !partner.is_connected_to_host(); }, [&] { partner.poll(); }));
    // The reason tells the partner that the host ended the session on purpose.
    EXPECT_EQ(partner.disconnect_reason(), NetHost::REASON_CLOSED);
    ASSERT_TRUE(until([&] { return !host_window->clock().is_running(); }));
}

TEST_F(PartnerServiceTest, ALostConnectionIsReportedWithTheWayBack) {
    start_hosting();
    join_partner();
    // Waits for the first picture, so that the later change from the venue panel to the lost panel
    // is a real one.
    ASSERT_TRUE(until([&] {
        return !label(*partner_window, "VenueLine").isEmpty() &&
               find(*partner_window, "HudPanel")->isVisible();
    }));
    EXPECT_FALSE(find(*partner_window, "LostPanel")->isVisible());

    press(*host_window, "BtnLeave");
    ASSERT_TRUE(until([&] { return find(*partner_window, "LostPanel")->isVisible(); }));
    EXPECT_EQ(label(*partner_window, "LostMessage"), tr_key("coop_lobby.host_left"));
    EXPECT_FALSE(find(*partner_window, "HudPanel")->isVisible());
    // With the session gone nothing more will arrive, so the screen must stop asking for frames.
    EXPECT_FALSE(partner_view().wants_frames());
    // Pressing an action now sends nothing and breaks nothing.
    press(*partner_window, "BtnOrder_standard");

    press(*partner_window, "BtnToLobby");
    test::flush_events();
    ASSERT_EQ(partner_window->current_name(), "CoopLobby");
    // The reason has to survive the change of screen, so the player can still read it in the lobby
    // next to the form for joining again.
    EXPECT_EQ(label(*partner_window, "Message"), tr_key("coop_lobby.host_left"));
    EXPECT_TRUE(find(*partner_window, "JoinPanel")->isVisible());
}

TEST_F(PartnerServiceTest, OddPicturesShowWithinBounds) {
    go(*partner_window, "PartnerService");
    Json crowd = Json::array();
    for (int i = 0; i < 5000; ++i) {
        // Odd indices carry a phase with markup in it and even ones a known phase. Patience is
        // hugely negative when i divides by 3 and hugely positive otherwise, so both ends of the
        // range are exceeded.
        crowd.push_back({{"phase", i % 2 ? "<b>boss</b>" : "cooking"},
                         {"dish", "../../etc/passwd"},
                         {"name", std::string(10000, 'x')},
                         {"type", "../../secret"},
                         {"patience", i % 3 ? 1e300 : -1e300}});
    }
    crowd.push_back("not a guest");
    // The richest picture has to stay last, because the checks after the loop read what it left on
    // the screen. There the day "x" becomes 0, the stars -5 become 0.0, served -1 becomes 0 and
    // the money 1e300 is held to 1e9.
    const Json pictures[] = {
        Json::object(),
        {{"snapshot", "text"}},
        {{"snapshot", {{"guests", Json::object()}, {"coop", "cook"}, {"format", 42}}}},
        {{"snapshot",
          {{"day", "x"},
           {"money", 1e300},
           {"stars", -5},
           {"served", -1},
           {"left", 1e300},
           {"seats", "many"},
           {"pending_supplier", "../x"},
           {"pending_units", 1e300},
           {"marketing_days_left", 1e300},
           {"marketing_boost", "big"},
           {"format", "palace"},
           {"coop", {"cook", 42, "admin"}},
           {"guests", crowd},
           {"guests_total", 1e300}}}},
    };
    // The partner's buttons keep their place however many guests the host has.
    partner_view().preview({{"snapshot", {{"day", 1}, {"guests", Json::array()}}}});
    test::flush_events();
    QWidget* cook = partner_window->current()->findChild<QWidget*>("Role_cook");
    ASSERT_NE(cook, nullptr);
    // The button's place with no guests listed is the reference; with 5001 entries it may move by
    // one pixel at most.
    const QPoint cook_at = cook->mapTo(partner_window.get(), QPoint(0, 0));
    partner_view().preview({{"snapshot", {{"day", 1}, {"guests", crowd}}}});
    test::flush_events();
    EXPECT_LE((cook->mapTo(partner_window.get(), QPoint(0, 0)) - cook_at).manhattanLength(), 1);

    for (const Json& picture : pictures) {
        partner_view().preview(picture);
        test::flush_events();
        for (QLabel* shown : partner_window->current()->findChildren<QLabel*>()) {
            EXPECT_FALSE(shown->text().contains("passwd")) << picture.dump().substr(0, 80);
            EXPECT_FALSE(shown->text().contains("boss"));
            // The guests' names have 10000 characters, so they have to be cut before they reach a
            // label.
            EXPECT_LE(shown->text().size(), 400);
        }
    }
    // The last picture: every number held to its bounds, unknown ids shown as nothing.
    EXPECT_EQ(label(*partner_window, "VenueLine"),
              tr_key("coop_lobby.venue",
                     {{"day", 0}, {"money", money_text(1e9)}, {"stars", "0.0"}, {"served", 0}}));
    // "../x" is no known supplier, so the line reads as if nothing were ordered, even though a
    // number of units was given.
    EXPECT_EQ(label(*partner_window, "Pending"), tr_key("supply.none"));
    EXPECT_EQ(label(*partner_window, "FormatLine"),
              tr_key("partner_service.format", {{"name", "–"}}));
    // Of the three listed roles "cook" is the one that is known; the number 42 and "admin" are
    // dropped without losing it.
    EXPECT_EQ(label(*partner_window, "Roles"),
              tr_key("coop_lobby.roles", {{"list", I18n::global().t("coop.role.cook")}}));
    int cards = 0;
    for (QWidget* card : partner_window->current()->findChildren<QWidget*>("PartnerGuest"))
        if (card->isVisibleTo(partner_window.get())) ++cards;
    EXPECT_EQ(cards, PartnerService::GUEST_CARDS);
    // The claimed total of 1e300 is held to 1,000,000, and the cards already on the screen are
    // subtracted from that.
    EXPECT_EQ(label(*partner_window, "GuestsMore"),
              tr_key("coop_lobby.more_guests", {{"n", 1'000'000 - PartnerService::GUEST_CARDS}}));
    for (QLabel* line : partner_window->current()->findChildren<QLabel*>("GuestPhase")) {
        if (!line->isVisibleTo(partner_window.get())) continue;
        // A guest whose phase is unknown, here the one with markup, is shown with the text for
        // having left instead of the raw string.
        EXPECT_TRUE(line->text() == tr_key("bistro.phase.cooking") ||
                    line->text() == tr_key("partner_service.phase_left"));
    }
}

}  // namespace isle
