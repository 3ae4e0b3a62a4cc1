// Escape leaves a screen the way its back button does, from whichever control has the focus.

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

// Stands in for a screen that is only a destination here, so leaving for it builds nothing.
class Probe : public Screen {
public:
    explicit Probe(QWidget* parent) : Screen(parent) {}
};

}  // namespace

// Opens real screens one after another in one window and compares where the Escape key and the
// back button lead. Only the two most common destinations are replaced by probes.
class EscapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        register_game_screens(registry);
        for (const char* name : {"Kitchen", "MainMenu"})
            registry.add(name, [](QWidget* p) -> Screen* { return new Probe(p); });
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        // With the host's clock stopped, a change of screen comes from the key or the button and
        // not from passing time.
        host->clock().stop();
        host->resize(1280, 800);
        host->show();
    }
    void TearDown() override {
        // Deferred deletions are run before the data is cleared, so a screen still waiting to be
        // deleted does not outlive what it reads.
        host.reset();
        test::flush_events();
        GameData::global().clear();
    }

    void enter(const char* name) {
        host->go_to(name);
        test::flush_events();
    }

    test::QtReady qt_ready;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

// Runs each row twice, by key and by button, from a freshly entered screen. PostcardView is the
// one row that leads to another real screen, AwardsView.
TEST_F(EscapeTest, EscapeAndTheBackButtonLeadToTheSameScreen) {
    const struct {
        const char* screen;
        const char* back_button;
        const char* leads_to;
    } cases[] = {
        {"AwardsView", "BtnBack", "Kitchen"},     {"BatchPot", "BtnBack", "Kitchen"},
        {"CharacterView", "BtnBack", "MainMenu"}, {"CookingStation", "BtnBack", "Kitchen"},
        {"Inbox", "BtnBack", "Kitchen"},          {"PostcardView", "BtnBack", "AwardsView"},
        {"SettingsView", "Back", "MainMenu"},     {"Storage", "BtnBack", "Kitchen"},
        {"TwoPhase", "BtnBack", "Kitchen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        enter(c.screen);
        ASSERT_EQ(host->current_name(), c.screen);
        // The key reaches the screen through the focused control, as a player's press does.
        QWidget* focused = QApplication::focusWidget();
        // The focused widget counts only if it lies inside the current screen; otherwise the
        // screen gets the key itself. Qt passes a key that a child does not accept on to its
        // parents, which is how it reaches the screen.
        QWidget* target = focused != nullptr && host->current()->isAncestorOf(focused)
                              ? focused
                              : host->current();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &escape);
        test::flush_events();
        EXPECT_EQ(host->current_name(), c.leads_to);

        // The key has already left the screen, so it is entered again and the button is looked up
        // in the new instance.
        enter(c.screen);
        auto* back = host->current()->findChild<QPushButton*>(c.back_button);
        ASSERT_NE(back, nullptr);
        back->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), c.leads_to);
    }
}

}  // namespace isle
