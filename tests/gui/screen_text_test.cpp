/*
 * Checks how money, numbers, percentages and average ratings become text in a chosen language. The
 * text functions take no language argument but follow the global translation service, so each test
 * sets the language before it formats.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "gui_support.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "ui/screen_text.h"

namespace isle {

class ScreenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = std::make_unique<test::TempDir>();
        I18n::global().start(test::shipped_locales_dir(), user->path());
    }
    // The service is global and outlives the test, so English is put back for whichever test runs
    // next.
    void TearDown() override { I18n::global().set_language("en"); }
    std::unique_ptr<test::TempDir> user;
};

TEST_F(ScreenTextTest, NumbersAndMoneyAreWrittenAsEachLanguageWritesThem) {
    struct Case {
        const char* language;
        double value;
        int decimals;
        const char* money;
        const char* number;
    };
    const Case cases[] = {
        {"en", -205.06, 2, "\u2212€205.06", "\u2212205.06"},
        {"en", 73.8, 2, "€73.80", "73.80"},
        {"en", 2.5, 0, "€3", "3"},           // whole numbers round half away from zero
        {"en", -0.004, 2, "€0.00", "0.00"},  // nothing to lose: no sign
        {"de", 73.8, 2, "73,80\u00a0€", "73,80"},
        {"de", -205.06, 2, "\u2212205,06\u00a0€", "\u2212205,06"},
        {"ru", 1234.5, 1, "1234,5\u00a0€", "1234,5"},
        {"uk", -2.5, 0, "\u22123\u00a0€", "\u22123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value));
        I18n::global().set_language(c.language);
        EXPECT_EQ(money_text(c.value, c.decimals), c.money);
        EXPECT_EQ(number_text(c.value, c.decimals), c.number);
    }
}

TEST_F(ScreenTextTest, OutlandishNumbersStillReadAsNumbers) {
    I18n::global().set_language("en");
    EXPECT_EQ(money_text(std::numeric_limits<double>::quiet_NaN()), "€0.00");
    EXPECT_EQ(number_text(std::numeric_limits<double>::infinity(), 1), "0.0");
    EXPECT_EQ(number_text(1e300, 9).substr(0, 4), "1000");  // at most six places, no overflow
    // 0.125 is 12.5 percent, and the half rounds away from zero.
    EXPECT_EQ(percent_text(0.125), "13");
}

TEST_F(ScreenTextTest, AnAverageOfNoRatingsIsADash) {
    I18n::global().set_language("de");
    EXPECT_EQ(average_stars_text(0.0, 0), "\u2013");
    // One decimal place: 3.26 rounds to 3.3, written with the German comma.
    EXPECT_EQ(average_stars_text(3.26, 4), "3,3");
}

}  // namespace isle
