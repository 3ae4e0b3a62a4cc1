/*
 * Drives the co-op lobby through its own widgets, once as host and once as partner, with a NetHost
 * made by the test at the other end. The fixture starts the services, fills the registry and opens
 * the lobby; a test then types into fields, presses buttons and reads the labels back. A
 * connection advances only while both ends run, so until() turns the event loop for the lobby
 * while its step polls the test's endpoint. GameState, SaveManager, GameData and I18n are global,
 * so what a test writes there is what the screens see.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "net/net_host.h"
#include "net/net_server.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/coop_lobby/coop_lobby.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// A bare screen for the name "Kitchen": the test that ends there checks only the host's current
// name, so no real kitchen has to be built.
class KitchenProbe : public Screen {
public:
    explicit KitchenProbe(QWidget* parent) : Screen(parent) { setObjectName("KitchenProbe"); }
};

// Looks the text up in the language that is set at the moment of the call. Comparing labels with
// it checks the key and its arguments, so a reworded translation does not break a test.
QString tr_key(const char* key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

}  // namespace

// The lobby on the shipped data in a real window, against endpoints of the test's own on
// 127.0.0.1; every port is picked by the system, so parallel runs never meet.
class CoopLobbyTest : public ::testing::Test {
protected:
    // The services start before any screen is made, and saves go to a temporary directory. The
    // registry has to be filled before go(), which asks for the lobby by name.
    void SetUp() override {
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        register_game_screens(registry);
        registry.add("Kitchen", [](QWidget* p) -> Screen* { return new KitchenProbe(p); });
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        host->resize(1280, 800);
        host->show();
        go("CoopLobby");
    }
    // The host goes first, so no screen is left that could still read the game data when it is
    // cleared.
    void TearDown() override {
        host.reset();
        GameData::global().clear();
    }

    // The flush lets the screen that was left be deleted and queued calls run, so widget pointers
    // from before a go() must not be used after it.
    void go(const QString& name) {
        host->go_to(name);
        test::flush_events();
    }
    // Valid only while the lobby is the current screen. It asks the host on each call, so it
    // follows a change of screen.
    CoopLobby& lobby() const { return *qobject_cast<CoopLobby*>(host->current()); }
    // Matches both type and object name, and only below the current screen. EXPECT records a
    // failure with the name but does not leave the function, so a missing widget comes back as
    // null.
    template <class T = QWidget>
    T* find(const char* name) const {
        T* widget = host->current()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    void type(const char* name, const QString& text) { find<QLineEdit>(name)->setText(text); }
    void press(const char* name) { test::click(find<QPushButton>(name)); }
    // Runs the window's own frames (which service the lobby's connection) and `step` until
    // `done`.
    bool until(const std::function<bool()>& done, const std::function<void()>& step = {}) {
        return test::run_until(
            [&] {
                // The step runs before the condition, so what it has just received already counts
                // in this pass. An empty std::function throws when called, hence the check.
                if (step) step();
                return done();
            },
            3000);
    }

    // Members are built top down and destroyed bottom up: the application exists before the first
    // widget, and the registry outlives the host that points to it.
    test::QtReady qt_ready;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

TEST_F(CoopLobbyTest, HostingShowsTheCodeAndTakesAPartnersRoleClaim) {
    EXPECT_FALSE(lobby().wants_frames());
    GameState::global().money = 777.0;  // the hosted venue starts from the running game
    // Zero is a valid entry for hosting and the real port is read back from net(). For joining,
    // the same entry is an error, as the table of bad entries shows.
    type("HostPort", "0");
    press("BtnHost");
    ASSERT_TRUE(lobby().net().is_server);
    EXPECT_TRUE(lobby().wants_frames());
    EXPECT_DOUBLE_EQ(lobby().net().bistro->money, 777.0);
    const std::string code = lobby().net().join_code();
    // Dashes in the shown code only help reading; join_code() is compared without them.
    EXPECT_EQ(label("JoinCodeValue").remove('-').toStdString(), code);
    EXPECT_TRUE(find("SessionPanel")->isVisible());
    EXPECT_FALSE(find("HostPanel")->isVisible());
    EXPECT_TRUE(label("Status").contains(QString::number(lobby().net().port())));

    NetHost partner;
    // A result of 0 only means that the attempt has begun. The connection itself comes about while
    // both ends are polled, so it is awaited in the next line.
    ASSERT_EQ(partner.join("127.0.0.1", lobby().net().port(), code), 0);
    ASSERT_TRUE(until([&] { return partner.is_connected_to_host(); }, [&] { partner.poll(); }));
    ASSERT_TRUE(until([&] {
        return label("Partners") == tr_key("coop_lobby.partners", {{"n", 1}});
    }));

    // The inner braces make a JSON array, so the command carries {"roles": ["cook"]}. It reaches
    // the host only as the partner is polled.
    partner.send_command("set_coop", {{"roles", {"cook"}}});
    ASSERT_TRUE(until([&] { return lobby().net().bistro->coop_cook; }, [&] { partner.poll(); }));
    ASSERT_TRUE(until([&] { return label("Roles").contains(tr_key("coop.role.cook")); }));
    // The host answers with its new picture.
    Json seen;
    ASSERT_TRUE(until(
        [&] {
            // The picture starts as null, so the key is checked first and && keeps the direct
            // lookup from running without it.
            return object_of(seen, "snapshot").contains("coop") &&
                   seen["snapshot"]["coop"] == Json::array({"cook"});
        },
        [&] {
            partner.poll();
            const Json state = partner.receive_state();
            // A poll without news gives an empty state; keeping the last full one lets the
            // condition look at it in a later pass.
            if (!state.empty()) seen = state;
        }));

    press("BtnLeave");
    EXPECT_FALSE(lobby().wants_frames());
    EXPECT_TRUE(find("HostPanel")->isVisible());
    EXPECT_EQ(label("Status"), tr_key("coop_lobby.status_idle"));
    // The partner learns of the end only by polling, and the reason then tells an orderly close
    // from other ways of losing the host.
    ASSERT_TRUE(until([&] { return !partner.is_connected_to_host(); }, [&] { partner.poll(); }));
    EXPECT_EQ(partner.disconnect_reason(), NetHost::REASON_CLOSED);
}

TEST_F(CoopLobbyTest, APartnerSeesTheHostsVenueAndClaimsRoles) {
    NetHost server;
    ASSERT_EQ(server.host(0), 0);
    server.bistro->money = 321.5;
    server.bistro->add_guest();
    // Stands for the host's frame: it polls, applies waiting commands and sends a new picture only
    // if there were any. Changes made directly to the bistro are therefore not sent by it.
    auto serve = [&] {
        server.poll();
        if (server.pump_server() > 0)
            server.broadcast_state(NetServer::live_snapshot(*server.bistro), {});
    };

    // Enters the code as a person might, in lower case with a dash after the third character:
    // ABCDEF becomes abc-def. The lobby has to accept it all the same.
    std::string typed = server.join_code();
    typed.insert(3, "-");
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    type("JoinAddress", "127.0.0.1");
    type("JoinPort", QString::number(server.port()));
    type("JoinCode", QString::fromStdString(typed));
    press("BtnJoin");
    EXPECT_TRUE(lobby().wants_frames());
    ASSERT_TRUE(until([&] { return lobby().net().is_connected_to_host(); }, serve));
    // With an empty address the expected text is just the part before it, so the check does not
    // depend on how the address is written.
    EXPECT_TRUE(
        label("Status").startsWith(tr_key("coop_lobby.status_connected", {{"address", ""}})));

    // The money and the guest were set without a command, so serve() has no cause to send them and
    // the picture is sent by hand.
    server.broadcast_state(NetServer::live_snapshot(*server.bistro), {});
    ASSERT_TRUE(until([&] { return label("VenueLine").contains("321.50"); }, serve));
    EXPECT_EQ(label("GuestsTitle"), tr_key("coop_lobby.guests", {{"n", 1}}));
    EXPECT_TRUE(label("GuestLines").contains(tr_key("bistro.phase.queued")));

    // Each claim builds on the host's picture: the second keeps the first.
    press("Role_waiter");
    ASSERT_TRUE(until([&] { return server.bistro->coop_waiter; }, serve));
    // The checked button shows that the host's picture with the waiter is back. Pressing the next
    // role earlier would build a claim that leaves the waiter out.
    ASSERT_TRUE(until([&] { return find<QPushButton>("Role_waiter")->isChecked(); }, serve));
    press("Role_cook");
    ASSERT_TRUE(until([&] { return server.bistro->coop_cook; }, serve));
    EXPECT_TRUE(server.bistro->coop_waiter);
    EXPECT_EQ(server.counters().dropped(), 0);

    server.close();
    // No step is needed: the server is closed, and the lobby notices the loss in its own frames.
    ASSERT_TRUE(until([&] { return !lobby().wants_frames(); }));
    EXPECT_EQ(label("Message"), tr_key("coop_lobby.host_left"));
    EXPECT_TRUE(find("JoinPanel")->isVisible());
}

TEST_F(CoopLobbyTest, BadEntriesAndAWrongCodeAreExplained) {
    NetHost server;
    // A real host listens on the port used below, so a refusal in the table comes from the entry
    // and not from a dead port.
    ASSERT_EQ(server.host(0), 0);
    const QString port = QString::number(server.port());
    struct Case {
        QString address, port, code;
        const char* message;
    };
    // Each row spoils one field. A host name is refused like an empty address, ports must lie in 1
    // to 65535, and ABCDE0 has the right length but a character that codes do not use.
    const Case cases[] = {
        {"", port, "ABCDEF", "coop_lobby.error_address"},
        {"host.example", port, "ABCDEF", "coop_lobby.error_address"},
        {"127.0.0.1; rm", port, "ABCDEF", "coop_lobby.error_address"},
        {"127.0.0.1", "0", "ABCDEF", "coop_lobby.error_port"},
        {"127.0.0.1", "70000", "ABCDEF", "coop_lobby.error_port"},
        {"127.0.0.1", "port", "ABCDEF", "coop_lobby.error_port"},
        {"127.0.0.1", port, "ABC", "coop_lobby.error_code"},
        {"127.0.0.1", port, "ABCDE0", "coop_lobby.error_code"},
    };
    for (const Case& c : cases) {
        type("JoinAddress", c.address);
        type("JoinPort", c.port);
        type("JoinCode", c.code);
        press("BtnJoin");
        EXPECT_EQ(label("Message"), tr_key(c.message))
            << c.address.toStdString() << " " << c.port.toStdString();
        // A bad entry is refused before a connection is begun, so the lobby still asks for no
        // frames.
        EXPECT_FALSE(lobby().wants_frames());
    }
    type("HostPort", "65536");
    press("BtnHost");
    EXPECT_EQ(label("Message"), tr_key("coop_lobby.error_port"));
    type("HostPort", port);  // taken by the test's host
    press("BtnHost");
    EXPECT_EQ(label("Message"), tr_key("coop_lobby.error_host", {{"port", server.port()}}));
    EXPECT_FALSE(lobby().net().is_server);

    std::string wrong = server.join_code();
    // Swaps the first character for another valid letter, so the code passes the entry check and
    // only the host can refuse it. A leading A becomes B, anything else becomes A.
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    type("JoinAddress", "127.0.0.1");
    type("JoinPort", port);
    type("JoinCode", QString::fromStdString(wrong));
    press("BtnJoin");
    ASSERT_TRUE(until([&] { return !lobby().wants_frames(); }, [&] { server.poll(); }));
    EXPECT_EQ(label("Message"), tr_key("coop_lobby.wrong_code"));
    EXPECT_EQ(server.partner_count(), 0);
}

// preview_partner() hands the lobby a picture without a network. A plain picture gives the
// reference positions, then one with wrong types and extreme numbers follows.
TEST_F(CoopLobbyTest, AHostilePictureIsShownWithinBounds) {
    // The buttons keep their place however many guests the host has.
    lobby().preview_partner(
        {{"snapshot", {{"day", 1}, {"coop", {"cook"}}, {"guests", Json::array()}}}});
    test::flush_events();
    // Positions are taken in the window's coordinates, so they compare even if a widget's parent
    // has moved.
    auto place = [&](const char* name) { return find(name)->mapTo(host.get(), QPoint(0, 0)); };
    const QPoint open = place("BtnPartnerService"), leave = place("BtnLeave");

    Json guests = Json::array();
    for (int i = 0; i < 5000; ++i)
        guests.push_back({{"phase", i % 2 ? "<b>boss</b>" : "cooking"},
                          {"dish", "../../etc/passwd"},
                          {"patience", 1e300}});
    guests.push_back("not a guest");
    lobby().preview_partner({{"snapshot",
                              {{"day", -5},
                               {"money", "lots"},
                               {"stars", 1e300},
                               {"served", 1e300},
                               {"coop", {"cook", 42, "admin", Json::object()}},
                               {"guests", guests},
                               {"guests_total", -1}}}});
    // Each value is brought into range: day -5 becomes 0, money that is text counts as 0.00, stars
    // stop at 5.0 and served at 1000000.
    EXPECT_EQ(label("VenueLine"),
              tr_key("coop_lobby.venue",
                     {{"day", 0}, {"money", "€0.00"}, {"stars", "5.0"}, {"served", 1000000}}));
    const QStringList lines = label("GuestLines").split('\n');
    EXPECT_EQ(lines.size(), CoopLobby::GUEST_LINES + 1);  // and a count of the rest
    EXPECT_FALSE(label("GuestLines").contains("passwd"));
    EXPECT_FALSE(label("GuestLines").contains("boss"));
    // Of the four entries in the list only "cook" is a known role; the number, the unknown name
    // and the object are left out.
    EXPECT_EQ(label("Roles"),
              tr_key("coop_lobby.roles", {{"list", tr_key("coop.role.cook").toStdString()}}));
    EXPECT_TRUE(find<QPushButton>("Role_cook")->isChecked());
    EXPECT_FALSE(find<QPushButton>("Role_bar")->isChecked());

    // The role buttons keep apart from each other and from the lines below.
    test::flush_events();
    const QWidget* cook = find("Role_cook");
    const QWidget* waiter = find("Role_waiter");
    const QWidget* bar = find("Role_bar");
    EXPECT_LE(cook->geometry().bottom(), waiter->geometry().top());
    EXPECT_LE(waiter->geometry().bottom(), bar->geometry().top());
    EXPECT_LE(bar->mapTo(host.get(), QPoint(0, bar->height())).y(),
              find("VenueLine")->mapTo(host.get(), QPoint(0, 0)).y());
    EXPECT_TRUE(find("BtnPartnerService")->isVisible());
    // Within a pixel: the role row's rounding may differ, never the guest list's height.
    EXPECT_LE((place("BtnPartnerService") - open).manhattanLength(), 1);
    EXPECT_LE((place("BtnLeave") - leave).manhattanLength(), 1);
}

TEST_F(CoopLobbyTest, HostingFromTheMenuSharesTheSavedGameAndAVenueWithoutRatingsShowsADash) {
    GameState::global().money = 630.0;
    GameState::global().venue_name = "Zur Möwe";
    // The amount is written to disk and then dropped from memory, so the 630 the lobby shows later
    // has come from the save.
    SaveManager::global().save(GameState::global().to_dict());
    GameState::global().reset();  // as a fresh start of the game has it
    go("MainMenu");
    press("Coop");
    ASSERT_EQ(host->current_name(), "CoopLobby");
    type("HostPort", "0");
    press("BtnHost");
    ASSERT_TRUE(lobby().net().is_server);
    EXPECT_DOUBLE_EQ(lobby().net().bistro->money, 630.0);
    EXPECT_EQ(label("VenueLine"),
              tr_key("coop_lobby.venue",
                     {{"day", 1}, {"money", "€630.00"}, {"stars", "\u2013"}, {"served", 0}}));
    press("BtnLeave");
}

// The same button has two destinations. Between the two presses only the venue name changes, and
// with it the target goes from the menu to the kitchen.
TEST_F(CoopLobbyTest, TheMenuLeadsHereAndBackLeadsToWhereTheGameIs) {
    press("Back");
    EXPECT_EQ(host->current_name(), "MainMenu");
    press("Coop");
    EXPECT_EQ(host->current_name(), "CoopLobby");
    GameState::global().venue_name = "Tidewater";  // a game in progress
    press("Back");
    EXPECT_EQ(host->current_name(), "Kitchen");
}

}  // namespace isle
