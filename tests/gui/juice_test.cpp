/*
 * Checks the number format and the fade, pop and count-up effects on a small window with one
 * button and one label. Instead of waiting, a test takes the animation a call returns, sets its
 * time by hand and reads the opacity, scale or text at that moment. Durations are passed in
 * seconds while animations count milliseconds, so 0.2 becomes 200. Effects start only on visible
 * widgets, which is why the fixture shows its window first.
 */
#include <cmath>
#include <limits>

#include <QLabel>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "gui_support.h"
#include "ui/juice.h"
#include "ui/juice_effect.h"

namespace isle {

// Halves go outward, so 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0 without a minus sign.
// NaN and infinity, which have no whole number, also show as 0.
TEST(JuiceFormat, RoundsHalfAwayFromZeroBetweenPrefixAndSuffix) {
    struct Case {
        double value;
        const char* prefix;
        const char* suffix;
        const char* text;
    };
    for (Case c : {Case{1499.6, "", "€", "1500€"}, Case{0.0, "+", "", "+0"}, Case{2.5, "", "", "3"},
                   Case{-2.5, "", "", "-3"}, Case{-0.4, "", "", "0"}, Case{1499.49, "", "", "1499"},
                   Case{-12.0, "€ ", "", "€ -12"},
                   Case{std::numeric_limits<double>::quiet_NaN(), "", "", "0"},
                   Case{std::numeric_limits<double>::infinity(), "", "", "0"}}) {
        EXPECT_EQ(Juice::format_value(c.value, c.prefix, c.suffix), QString::fromUtf8(c.text))
            << c.value;
    }
}

class JuiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(&window);
        label = new QLabel(&window);
        layout->addWidget(button);
        layout->addWidget(label);
        window.show();
    }
    test::QtReady qt_ready;
    // Owns the button and the label as children, so the two pointers below need no deletion.
    QWidget window;
    QPushButton* button = nullptr;
    QLabel* label = nullptr;
};

TEST_F(JuiceTest, NothingHappensToWhatIsNotOnScreen) {
    QPushButton never_shown;
    QWidget hidden_parent;
    auto* child = new QLabel(&hidden_parent);  // shown itself, but its parent is hidden
    child->show();
    // Covers null, a widget never shown and one whose parent is hidden. Each call must return no
    // animation and leave no effect behind on the widget.
    for (QWidget* widget : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&never_shown),
                            static_cast<QWidget*>(child)}) {
        EXPECT_FALSE(Juice::pop(widget));
        EXPECT_FALSE(Juice::fade_in(widget));
        EXPECT_EQ(JuiceEffect::find(widget), nullptr);
    }
    EXPECT_FALSE(Juice::count_up(nullptr, 0, 10));
    EXPECT_FALSE(Juice::count_up(child, 0, 10));
    EXPECT_TRUE(child->text().isEmpty());
}

TEST_F(JuiceTest, FadeInStartsFullyTransparentAndEndsOpaque) {
    auto fade = Juice::fade_in(button, 0.2);
    ASSERT_TRUE(fade);
    EXPECT_DOUBLE_EQ(Juice::opacity_of(button), 0.0);
    EXPECT_EQ(fade->totalDuration(), 200);
    // Halfway through the 200 ms the opacity is half, so the fade runs evenly.
    fade->setCurrentTime(100);
    EXPECT_NEAR(Juice::opacity_of(button), 0.5, 1e-9);
    fade->setCurrentTime(200);
    test::flush_events();
    EXPECT_DOUBLE_EQ(Juice::opacity_of(button), 1.0);
    EXPECT_EQ(JuiceEffect::find(button), nullptr);  // at rest the effect comes off
}

// The default pop lasts 120 ms: 48 to grow, which is 40 percent, and 72 to shrink.
TEST_F(JuiceTest, PopGrowsForFortyPercentThenShrinksBackInPlace) {
    const QRect before = button->geometry();
    auto pop = Juice::pop(button);
    ASSERT_TRUE(pop);
    auto* group = qobject_cast<QSequentialAnimationGroup*>(pop.data());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->animationCount(), 2);
    EXPECT_EQ(group->animationAt(0)->duration(), 48);
    EXPECT_EQ(group->animationAt(1)->duration(), 72);

    // Half of the growth gives 1.06 on the way to 1.12. At 84 ms, 36 of the 72 shrinking
    // milliseconds have passed, which gives 1.06 again. The geometry stays the same because only
    // the drawing is scaled, not the layout.
    pop->setCurrentTime(24);
    EXPECT_NEAR(Juice::scale_of(button), 1.06, 1e-9);
    pop->setCurrentTime(48);
    EXPECT_NEAR(Juice::scale_of(button), 1.12, 1e-9);
    pop->setCurrentTime(84);
    EXPECT_NEAR(Juice::scale_of(button), 1.06, 1e-9);
    EXPECT_EQ(button->geometry(), before);
    pop->setCurrentTime(120);
    EXPECT_DOUBLE_EQ(Juice::scale_of(button), 1.0);
    EXPECT_EQ(button->geometry(), before);
}

TEST_F(JuiceTest, PopDuringAPopSettlesBackToTheOriginalScale) {
    auto first = Juice::pop(button, 1.5, 1.0);
    ASSERT_TRUE(first);
    first->setCurrentTime(400);  // at the peak
    ASSERT_NEAR(Juice::scale_of(button), 1.5, 1e-9);

    // The second pop starts at the current 1.5 but keeps 1.0 as its base, so its peak is 1.0 × 1.5
    // and not 1.5 × 1.5 = 2.25. It also ends at 1.0.
    auto second = Juice::pop(button, 1.5, 1.0);
    ASSERT_TRUE(second);
    EXPECT_NEAR(Juice::scale_of(button), 1.5, 1e-9);  // no jump
    second->setCurrentTime(400);
    EXPECT_NEAR(Juice::scale_of(button), 1.5, 1e-9);  // grows to base × amount, not beyond
    second->setCurrentTime(1000);
    EXPECT_DOUBLE_EQ(Juice::scale_of(button), 1.0);
}

TEST_F(JuiceTest, CountUpShowsEachValueFormattedAndEndsOnTheTarget) {
    auto count = Juice::count_up(label, 0.0, 100.0, 0.4, "+", "€");
    ASSERT_TRUE(count);
    EXPECT_EQ(label->text(), "+0€");
    // A quarter of the 400 ms gives a quarter of the way from 0 to 100.
    count->setCurrentTime(100);
    EXPECT_EQ(label->text(), "+25€");
    count->setCurrentTime(400);
    EXPECT_EQ(label->text(), "+100€");

    // A newer count on the same label stops the older one.
    auto older = Juice::count_up(label, 0.0, 10.0, 1.0);
    auto newer = Juice::count_up(label, 50.0, 60.0, 1.0);
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(older->state(), QAbstractAnimation::Stopped);
    newer->setCurrentTime(1000);
    EXPECT_EQ(label->text(), "60");
}

// The switch is global, so it is turned off again before the checks and does not reach other
// tests. With five-second effects, reading the end values at once shows that none of them is still
// under way.
TEST_F(JuiceTest, InstantEffectsEndAtOnceWithoutRealTime) {
    Juice::set_instant(true);
    Juice::fade_in(button, 5.0);
    Juice::pop(button, 1.5, 5.0);
    Juice::count_up(label, 0.0, 42.0, 5.0);
    Juice::set_instant(false);
    test::flush_events();
    EXPECT_DOUBLE_EQ(Juice::opacity_of(button), 1.0);
    EXPECT_DOUBLE_EQ(Juice::scale_of(button), 1.0);
    EXPECT_EQ(label->text(), "42");
    for (QAbstractAnimation* running : window.findChildren<QAbstractAnimation*>())
        EXPECT_NE(running->state(), QAbstractAnimation::Running);
}

}  // namespace isle
