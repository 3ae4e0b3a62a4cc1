/*
 * Shows the player's share of the diners and a name, bar and percentage for each rival. The
 * constructor builds one row per entry of Competitors::all(); retranslate() then refills those
 * rows from the global GameState without adding or removing any.
 */
#include "scenes/rivals/rivals_view.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "services/json.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/competitors.h"

namespace isle {

namespace {

// A hand-edited save may hold any number: the bar stays within its ends.
int bar_value(double popularity) {
    // std::clamp does not catch NaN, and rounding one gives no defined number; infinities also end
    // up as an empty bar here.
    if (!std::isfinite(popularity)) return 0;
    // Clamping before scaling keeps the result within 0 to 100: 0.446 becomes 45, and 1.7 becomes
    // 100.
    return static_cast<int>(std::lround(std::clamp(popularity, 0.0, 1.0) * 100.0));
}

}  // namespace

RivalsView::RivalsView(QWidget* parent) : BusinessScreen(parent, "RivalsView", "rivals.title") {
    QFrame* share = add_panel("SharePanel");
    _share = Theme::label(share, "YourShare", "value");
    share->layout()->addWidget(_share);
    for (const Json& rival : Competitors::all()) {
        const std::string id = str_of(rival, "id", "");
        QFrame* panel = add_panel(("Rival_" + id).c_str());
        // The braces fill Row in the order its fields are declared, so reordering the struct means
        // reordering this too. The id and name key are kept for retranslate(), which no longer has
        // the Json entry.
        Row row{id, str_of(rival, "name_key", ""), Theme::label(panel, "Name", "subtitle"),
                new QProgressBar(panel), Theme::label(panel, "Popularity", "hint")};
        row.bar->setObjectName("Bar");
        // Matches the whole percents bar_value() returns.
        row.bar->setRange(0, 100);
        row.bar->setTextVisible(false);
        panel->layout()->addWidget(row.name);
        panel->layout()->addWidget(row.bar);
        panel->layout()->addWidget(row.popularity);
        _rows.push_back(row);
    }
}

void RivalsView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    // The share as the island sees the venue itself, without a campaign's boost.
    const double share = Competitors::your_share_dynamic(state.popularity, state.competitor_pop);
    // number_text() is handed a figure already in percent, so a share of 0.234 goes in as 23.4;
    // percent_text() below takes the fraction itself.
    _share->setText(ui_text("rivals.your_share", {{"pct", number_text(share * 100.0, 1)}}));
    for (const Row& row : _rows) {
        // One lookup feeds both the bar and the text, but only the bar's value is clamped.
        const double popularity = Competitors::current_pop(row.id, state.competitor_pop);
        row.name->setText(ui_text(row.name_key));
        row.bar->setValue(bar_value(popularity));
        row.popularity->setText(ui_text("rivals.popularity", {{"pct", percent_text(popularity)}}));
    }
}

void RivalsView::add_shot_states(ShotStates& states) {
    // Some way into a season: the rivals have drifted and one runs a promotion.
    states.add("RivalsView", "drifted", {}, [] {
        GameState& game = GameState::global();
        game.popularity = 0.62;
        // Replaces the whole map, so no rival's earlier figure survives into the picture.
        game.competitor_pop = {{"strandcafe", 0.81},
                               {"harbour_grill", 0.44},
                               {"dune_bar", 0.27},
                               {"lighthouse_kiosk", 0.15}};
    });
}

}  // namespace isle
