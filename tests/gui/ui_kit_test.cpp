/*
 * Checks the sizes, the press feedback and the safe-area margins that the UI kit gives to widgets.
 * Sizes and margins are compared with fixed pixel values. The feedback tests send mouse and key
 * events to a real button in a shown window and count the plays recorded by the global audio
 * service. That service outlives a single test, so the fixture starts it again, on its own
 * temporary folder, before each one.
 */
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "gui_support.h"
#include "ui/audio.h"
#include "ui/ui_kit.h"
#include "support/game_fixture.h"
#include "ui/juice_effect.h"

namespace isle {

TEST(UiKitSizes, TouchScreensGetTheLargerButtons) {
    struct Case {
        bool touch;
        QSize primary;
        QSize compact;
    };
    for (Case c : {Case{false, {280, 56}, {150, 52}}, Case{true, {320, 72}, {176, 64}}}) {
        UiKit kit;
        kit.start(c.touch);
        EXPECT_EQ(kit.is_touch(), c.touch);
        EXPECT_EQ(kit.primary_button_size(), c.primary) << c.touch;
        EXPECT_EQ(kit.compact_button_size(), c.compact) << c.touch;
    }
}

TEST(UiKitSizes, UnifySetsMinimumSizesOfEveryControl) {
    test::qt_app();
    UiKit kit;
    kit.start(true);
    QPushButton button;
    QLabel label;
    // The list mixes a button, a label and a null. The null is passed over, and the label is sized
    // like the button but gets no feedback mark.
    kit.unify_buttons({&button, &label, nullptr});
    EXPECT_EQ(button.minimumSize(), QSize(320, 72));
    EXPECT_EQ(label.minimumSize(), QSize(320, 72));
    EXPECT_FALSE(label.property(UiKit::FEEDBACK_MARK).toBool());
    // A later call replaces the earlier minimum even when the new one is smaller.
    kit.unify_compact({&button});
    EXPECT_EQ(button.minimumSize(), QSize(176, 64));
}

// Counts the "click" cues the feedback plays through the global audio service.
class ClickFeedbackTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        test::qt_app();
        FixtureDataTest::SetUp();
        put("sound", Json{{"sfx", {{"click", Json::object()}}}});
        Audio::global().start(user.path());
        kit.start(false);
        window.resize(600, 400);
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(&window);
        layout->addWidget(button);
        window.show();
    }
    // Sums over all voices, because the clicks need not all land on the same one. The total keeps
    // growing during a test, so the checks compare running counts.
    int clicks() const {
        int total = 0;
        for (int i = 0; i < Audio::global().voice_count(); ++i)
            total += Audio::global().voice(i).plays;
        return total;
    }

    // Has to stay above the widgets: members are built in order of declaration, and Qt needs an
    // application object before the first QWidget. SetUp() runs after the members are built, which
    // would be too late for window.
    test::QtReady qt_ready;
    test::TempDir user;
    UiKit kit;
    QWidget window;
    QPushButton* button = nullptr;
};

TEST_F(ClickFeedbackTest, OnePopAndClickPerPressHoweverOftenTheButtonWasPassed) {
    // The button goes through the kit three times. If each pass hooked up the feedback again, a
    // single press would count three clicks.
    kit.unify_buttons({button});
    kit.unify_buttons({button});
    kit.unify_compact({button});
    test::click(button);
    EXPECT_EQ(clicks(), 1);
    EXPECT_NE(JuiceEffect::find(button), nullptr);  // the pop is running
    test::click(button);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ClickFeedbackTest, EveryPressCountsButNotOtherButtonsOrDisabledOnes) {
    kit.unify_buttons({button});
    // A double click presses twice: press, release, double-click press, release.
    test::click(button);
    test::send_mouse(button, QEvent::MouseButtonDblClick, Qt::LeftButton);
    test::send_mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks(), 2);

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(button, &space);
    EXPECT_EQ(clicks(), 3);
    // The last argument marks the event as auto-repeat, which Qt sends while a key is held down.
    // Repeats add no click, so holding the space bar counts once.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(button, &held);
    EXPECT_EQ(clicks(), 3);
    // Enter presses only a button that takes it as its default.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    button->setAutoDefault(false);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(clicks(), 3);
    button->setAutoDefault(true);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(clicks(), 4);

    test::click(button, Qt::RightButton);
    EXPECT_EQ(clicks(), 4);
    button->setEnabled(false);
    test::click(button);
    EXPECT_EQ(clicks(), 4);
}

// The counterpart to the tests above: a button never passed to the kit gives neither sound nor
// pop, so both come from the kit and not from the button or the window.
TEST_F(ClickFeedbackTest, ButtonsWithoutTheKitStayQuiet) {
    test::click(button);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(JuiceEffect::find(button), nullptr);
}

TEST(UiKitSafeArea, MarginsKeepClearOfInsetsAndNeverBelowThePadding) {
    const QSize window(1080, 1920);
    struct Case {
        QRect safe;
        QMargins margins;
    };
    // Each side gets the larger of its inset and the padding of 24. In the third case the bottom
    // inset is 1920 - 90 - 1760 = 70 and the sides have none, which gives 24, 90, 24, 70.
    for (Case c : {
             Case{{0, 0, 1080, 1920}, {24, 24, 24, 24}},    // whole window
             Case{{10, 10, 1060, 1900}, {24, 24, 24, 24}},  // insets under the padding
             Case{{0, 90, 1080, 1760}, {24, 90, 24, 70}},   // a notch and a home bar
             Case{{48, 0, 1000, 1920}, {48, 24, 32, 24}},   // rounded corners at the sides
         }) {
        EXPECT_EQ(UiKit::safe_margins(c.safe, window), c.margins) << c.safe.y();
    }
}

TEST(UiKitSafeArea, DesktopContainerGetsThePaddingOnEverySide) {
    test::qt_app();
    UiKit kit;
    QWidget window;
    window.resize(1080, 1920);
    auto* outer = new QVBoxLayout(&window);
    auto* safe = new QWidget(&window);
    outer->addWidget(safe);
    auto* inner = new QVBoxLayout(safe);
    // Zeroed first, because a new layout takes its margins from the style; the 24 found below can
    // then only come from the kit.
    inner->setContentsMargins(0, 0, 0, 0);
    window.show();
    kit.apply_safe_area(safe);
    EXPECT_EQ(inner->contentsMargins(), QMargins(24, 24, 24, 24));

    QWidget bare;  // no layout: the widget's own margins
    kit.apply_safe_area(&bare);
    EXPECT_EQ(bare.contentsMargins(), QMargins(24, 24, 24, 24));
    // A null widget has to be ignored; reaching the end of the test is the check.
    kit.apply_safe_area(nullptr);
}

}  // namespace isle
