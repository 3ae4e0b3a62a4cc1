/*
 * Runs the application shell as a whole: service start-up on temporary directories, screen changes
 * in a ScreenHost, the frame clock, language switches and the search for the resource directory.
 * The fixture writes a small resource tree and starts the services on it before each ShellTest
 * case; the services are process-wide singletons, so every case begins with that restart.
 * Navigation cases mostly use ProbeScreen, whose counters show what the host did to it, and move
 * by name or by button click. A replaced screen is deleted later, so a case that counts screens or
 * waits for one to vanish has to flush events first.
 */
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "ui/audio.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// A screen that records what the host and the clock do to it; its button goes to `next`.
class ProbeScreen : public Screen {
public:
    // The lambda copies next, because the reference parameter is gone by the time the button is
    // clicked.
    ProbeScreen(QWidget* parent, const QString& tag, const QString& next) : Screen(parent) {
        setObjectName(tag);
        auto* button = new QPushButton(this);
        button->setObjectName("BtnNext");
        connect(button, &QPushButton::clicked, this, [this, next] { go_to(next); });
    }
    void process(double dt) override { dts.push_back(dt); }
    void retranslate() override { ++retranslations; }
    // The clock keeps running while this is true and stops by itself after moving has been
    // cleared.
    bool wants_frames() const override { return moving; }
    // The flag is set before the wake-up, so wants_frames() already answers true when the clock
    // asks.
    void start_moving() {
        moving = true;
        wake_frames();
    }

    // One entry per process() call, in seconds, so the size doubles as a frame count.
    std::vector<double> dts;
    // Stands at 1 after the screen is entered and at 2 after one language change.
    int retranslations = 0;
    bool moving = true;
};

// The two probes name each other as the next screen, so BtnNext leads back and forth. A host is
// given the registry's address, so tests keep the result in a local declared before the host.
ScreenRegistry probe_registry() {
    ScreenRegistry registry;
    registry.add("Kitchen",
                 [](QWidget* p) { return new ProbeScreen(p, "KitchenProbe", "BankView"); });
    registry.add("BankView", [](QWidget* p) { return new ProbeScreen(p, "BankProbe", "Kitchen"); });
    return registry;
}

// Resources with a dataset, a sound cue and two string tables.
void write_resources(const test::TempDir& resources) {
    // Becomes the player's money at a start: 1234.0 here, against the 500.0 seen when no data is
    // found.
    resources.write("data/economy.json", R"({"starting_capital": 1234.0})");
    resources.write("data/sound.json", R"({"sfx": {"click": {}}})");
    resources.write("locales/en.json", R"({"_meta": {"code": "en"}, "app.title": "Island Test"})");
    resources.write("locales/de.json", R"({"_meta": {"code": "de"}, "app.title": "Inseltest"})");
}

}  // namespace

class ShellTest : public ::testing::Test {
protected:
    // The application object must exist before any widget, and the files must be written before
    // start_services(), which loads them.
    void SetUp() override {
        test::qt_app();
        write_resources(resources);
        start_services(resources.path(), user.path());
    }
    // The singleton outlives the fixture, so the datasets read from this test's directory are
    // dropped here.
    void TearDown() override { GameData::global().clear(); }

    test::TempDir resources;
    test::TempDir user;
};

// SetUp() has already started the services once, so this second start must also replace the
// language, the sound setting and the money left by the first.
TEST_F(ShellTest, StartServicesStartsEveryServiceOnTheGivenDirectories) {
    user.write("settings.cfg", "[locale]\ncode = de\n");
    user.write("audio.json", R"({"enabled": false})");
    GameState::global().money = 1.0;
    start_services(resources.path(), user.path());

    EXPECT_EQ(resource_root(), resources.path());
    EXPECT_NE(GameData::global().get_dataset("economy"), nullptr);
    EXPECT_EQ(I18n::global().current_language(), "de");
    EXPECT_EQ(I18n::global().t("app.title"), "Inseltest");
    EXPECT_TRUE(Audio::global().has_sfx("click"));  // the catalogue was loaded first
    EXPECT_FALSE(Audio::global().is_enabled());
    EXPECT_DOUBLE_EQ(GameState::global().money, 1234.0);
    EXPECT_EQ(SaveManager::global().path(), user.path() / "savegame.json");
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

// The services held the full resources a moment ago, so these checks also show that a restart
// drops them. A text without an entry comes back as its own key.
TEST_F(ShellTest, StartServicesOnEmptyDirectoriesRunsOnDefaults) {
    test::TempDir empty_resources;
    test::TempDir empty_user;
    start_services(empty_resources.path(), empty_user.path());
    EXPECT_EQ(GameData::global().size(), 0u);
    EXPECT_EQ(I18n::global().t("app.title"), "app.title");
    EXPECT_FALSE(Audio::global().has_sfx("click"));
    EXPECT_TRUE(Audio::global().is_enabled());
    EXPECT_DOUBLE_EQ(GameState::global().money, 500.0);
}

TEST_F(ShellTest, GoToReplacesTheScreenAndUnknownNamesKeepIt) {
    const ScreenRegistry registry = probe_registry();
    ScreenHost host(nullptr, &registry);
    host.resize(800, 600);
    host.show();
    EXPECT_EQ(host.current(), nullptr);

    host.go_to("Kitchen");
    // A QPointer turns null when its screen is destroyed, so the deletion can be observed without
    // touching freed memory.
    QPointer<Screen> kitchen = host.current();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->objectName(), "KitchenProbe");
    EXPECT_EQ(host.current_name(), "Kitchen");
    EXPECT_EQ(static_cast<ProbeScreen*>(kitchen.data())->retranslations, 1);  // on entry
    EXPECT_TRUE(kitchen->isVisible());

    host.go_to("Nowhere");
    EXPECT_EQ(host.current(), kitchen);

    host.go_to("BankView");
    ASSERT_NE(host.current(), nullptr);
    EXPECT_EQ(host.current()->objectName(), "BankProbe");
    // Before the flush the old screen may still exist, but it must no longer show; after the flush
    // it must be gone.
    EXPECT_FALSE(kitchen && kitchen->isVisible());
    test::flush_events();
    EXPECT_TRUE(kitchen.isNull());

    // Going back makes a fresh instance, as every visit does.
    host.go_to("Kitchen");
    EXPECT_EQ(host.current()->objectName(), "KitchenProbe");
    EXPECT_EQ(host.findChildren<Screen*>().size(), 2);  // the bank screen awaits deletion
    test::flush_events();
    EXPECT_EQ(host.findChildren<Screen*>().size(), 1);
}

// The click handler runs inside the very screen that go_to() replaces. That screen has to survive
// until its own signal returns, which is why its deletion waits for the event loop.
TEST_F(ShellTest, AScreensOwnButtonCanNavigateAway) {
    const ScreenRegistry registry = probe_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Kitchen");
    auto* button = host.current()->findChild<QPushButton*>("BtnNext");
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(host.current(), nullptr);
    EXPECT_EQ(host.current()->objectName(), "BankProbe");
    test::flush_events();
    host.current()->findChild<QPushButton*>("BtnNext")->click();
    EXPECT_EQ(host.current()->objectName(), "KitchenProbe");
}

TEST_F(ShellTest, FrameClockFeedsTheCurrentScreenElapsedSeconds) {
    const ScreenRegistry registry = probe_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Kitchen");
    auto* probe = static_cast<ProbeScreen*>(host.current());
    ASSERT_TRUE(test::run_until([&] { return probe->dts.size() >= 3; }));
    for (double dt : probe->dts) {
        EXPECT_GT(dt, 0.0);
        // The wide bound tolerates slow machines but catches a wrong unit: a 16 ms frame is 0.016
        // in seconds, while 16 would fail.
        EXPECT_LT(dt, 5.0);
    }
}

TEST_F(ShellTest, AnIdleScreenStopsTheFrameClockUntilItMovesAgain) {
    const ScreenRegistry registry = probe_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Kitchen");
    auto* probe = static_cast<ProbeScreen*>(host.current());
    probe->moving = false;
    ASSERT_TRUE(test::run_until([&] { return !host.clock().is_running(); }));
    // Counted only after the clock has stopped, since a last frame may still arrive before that.
    const size_t frames = probe->dts.size();
    // The condition is never met, so this simply keeps the event loop running until the limit is
    // reached.
    test::run_until([] { return false; }, 100);
    EXPECT_EQ(probe->dts.size(), frames);  // no frame while idle

    probe->start_moving();
    ASSERT_TRUE(test::run_until([&] { return probe->dts.size() >= frames + 3; }));
    EXPECT_TRUE(host.clock().is_running());
}

TEST_F(ShellTest, LanguageChangeRetranslatesTheShownScreenAndTheWindowTitle) {
    // Taken before the host exists and compared after the inner block has destroyed it, so both
    // the replaced screen and the last one must have unsubscribed.
    const size_t listeners = I18n::global().subscriber_count();
    {
        const ScreenRegistry registry = probe_registry();
        ScreenHost host(nullptr, &registry);
        host.show();
        host.go_to("Kitchen");
        auto* probe = static_cast<ProbeScreen*>(host.current());
        EXPECT_EQ(host.windowTitle(), "Island Test");

        I18n::global().set_language("de");
        // One call on entry plus one for the switch; a screen subscribed twice would reach 3.
        EXPECT_EQ(probe->retranslations, 2);
        EXPECT_EQ(host.windowTitle(), "Inseltest");

        host.go_to("BankView");
        test::flush_events();
    }
    // Screens that are gone are no longer called.
    EXPECT_EQ(I18n::global().subscriber_count(), listeners);
    I18n::global().set_language("en");
}

// No registry is passed, so the screen names come from the host's default.
TEST_F(ShellTest, TheGameOpensOnATitleUnderTheMainMenusName) {
    ScreenHost host;
    host.resize(1080, 1920);
    host.show();
    host.go_to("MainMenu");
    ASSERT_NE(host.current(), nullptr);
    auto* title = host.current()->findChild<QLabel*>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Island Test");
    EXPECT_TRUE(title->isVisible());
    auto* safe = host.current()->findChild<QWidget*>("Safe");
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->layout()->contentsMargins(), QMargins(24, 24, 24, 24));
}

TEST(FindResources, InstalledTreeBesideTheExecutableComesFirst) {
    test::TempDir prefix;
    prefix.write("share/island-bistro/data/sound.json", "{}");
    std::filesystem::create_directories(prefix.path() / "bin");
    // Paths compare element by element as written, so bin/../share would not equal share; hence
    // the normalised form.
    EXPECT_EQ(find_resources(prefix.path() / "bin"),
              (prefix.path() / "share" / "island-bistro").lexically_normal());

    // A build tree has nothing beside it and plays from the source tree.
    test::TempDir build;
    EXPECT_EQ(find_resources(build.path()), test::source_dir().lexically_normal());
}

}  // namespace isle
