/*
 * Checks that text colours from Theme stand out enough from what lies behind them. Contrast is
 * first tested on known pairs, then used to judge the colours that readable() returns, the
 * report's status line and the button rules in the style sheet. The last two are read from style
 * sheet text with regular expressions, so changing how that text is written can break these tests.
 */
#include <cmath>
#include <regex>

#include <QColor>
#include <QLabel>

#include <gtest/gtest.h>

#include "gui_support.h"
#include "scenes/service/report_overlay.h"
#include "support/game_fixture.h"
#include "ui/theme.h"

namespace isle {

namespace {

// Hue in degrees; grey has none.
double hue_of(const QColor& colour) { return colour.toHsl().hslHueF() * 360.0; }

QColor colour_in(const QString& style_sheet) {
    std::smatch match;
    // A named copy is needed because `match` keeps iterators into the string. Without a match the
    // result is an invalid colour, which the caller asserts on.
    const std::string text = style_sheet.toStdString();
    if (!std::regex_search(text, match, std::regex("color: (#[0-9a-fA-F]{6})"))) return {};
    return QColor(QString::fromStdString(match[1]));
}

}  // namespace

TEST(ThemeContrast, KnownPairsMeasureAsTheyShould) {
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
    // possible. Equal colours give 1, the smallest.
    EXPECT_NEAR(Theme::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Theme::contrast(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(Theme::contrast(Theme::warning(), Theme::shell()), 1.6,
                0.05);  // the old "overdrawn"
}

TEST(ThemeContrast, EveryStatusColourIsReadableOnEveryPanelAndKeepsItsHue) {
    const QColor panels[] = {Theme::shell(), Theme::sand(), QColor(Qt::white)};
    struct Named {
        const char* name;
        QColor colour;
    };
    const Named colours[] = {
        {"good", Theme::good()},         {"warning", Theme::warning()},
        {"bankrupt", Theme::bankrupt()}, {"bad", Theme::bad()},
        {"amber", Theme::amber()},       {"idle", Theme::idle()},
        {"muted", Theme::muted()},       {"coral", Theme::coral()},
        {"sea_teal", Theme::sea_teal()}, {"deep_teal", Theme::deep_teal()},
    };
    for (const QColor& panel : panels) {
        for (const Named& c : colours) {
            SCOPED_TRACE(std::string(c.name) + " on " + panel.name().toStdString());
            const QColor text = Theme::readable(c.colour, panel);
            EXPECT_GE(Theme::contrast(text, panel), Theme::MIN_CONTRAST);
            // A nearly grey colour has no steady hue to compare, so only its contrast is checked.
            if (c.colour.toHsl().hslSaturationF() > 0.05) {
                EXPECT_NEAR(hue_of(text), hue_of(c.colour), 3.0);
            }
        }
    }
    // A colour that is already readable is left alone.
    EXPECT_EQ(Theme::readable(Theme::navy(), Theme::shell()), Theme::navy());
    // On a dark background the text lightens instead.
    EXPECT_GE(Theme::contrast(Theme::readable(Theme::bad(), Theme::navy()), Theme::navy()),
              Theme::MIN_CONTRAST);
}

TEST(ThemeContrast, TheReportWritesItsStatusInAReadableColour) {
    // The report is a widget and needs the application object; the other tests here use plain
    // colours and text.
    test::qt_app();
    ReportOverlay report;
    // One overlay is rendered for all three statuses, so each render must replace the colour set
    // by the one before.
    for (const char* status : {"ok", "red", "bankrupt"}) {
        SCOPED_TRACE(status);
        report.render({{"status", status}}, {}, "");
        const QColor drawn = colour_in(report.row("RStatus")->styleSheet());
        ASSERT_TRUE(drawn.isValid());
        EXPECT_GE(Theme::contrast(drawn, Theme::shell()), Theme::MIN_CONTRAST);
        // Contrast alone would accept plain black; the hue shows that the status keeps its own
        // colour.
        EXPECT_NEAR(hue_of(drawn), hue_of(ReportOverlay::status_colour(status)), 3.0);
    }
}

TEST(ThemeContrast, ButtonTextIsReadableOnEveryButtonColour) {
    const QString sheet = Theme::style_sheet();
    std::string text = sheet.toStdString();
    // The background must be the first declaration in the rule. For ":checked:hover" the group
    // tries ":checked" first, finds no comma after it and goes on to the longer choice. Both this
    // pattern and `text` are named locals because the iterator refers to them.
    const std::regex background(
        "QPushButton(:hover|:checked|:checked:hover)?, QToolButton[^{]*\\{\\s*"
        "background: (#[0-9a-fA-F]{6})");
    // Without this count, a reworded style sheet that matched nothing would pass with no colour
    // checked.
    int seen = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), background);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the button's state, group 2 the colour.
        const QColor back(QString::fromStdString((*it)[2]));
        EXPECT_GE(Theme::contrast(Qt::white, back), Theme::MIN_CONTRAST) << (*it)[0];
        ++seen;
    }
    EXPECT_EQ(seen, 4);  // plain, hover, checked, checked and hovered
}

}  // namespace isle
