/*
 * Builds one row per configured campaign and rewrites all texts and button states from the global
 * game state. The constructor creates the widgets without texts, and retranslate() fills them in,
 * so it has to run before the screen reads correctly. A button press goes through run(), which
 * leaves the decision to the campaign rules and commits only what they accepted.
 */
#include "scenes/marketing/marketing_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "services/json.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/marketing.h"

namespace isle {

MarketingView::MarketingView(QWidget* parent)
    : BusinessScreen(parent, "MarketingView", "mkt.title") {
    QFrame* status = add_panel("StatusPanel");
    _money = Theme::label(status, "Money", "value");
    _active = Theme::label(status, "Active", "subtitle");
    status->layout()->addWidget(_money);
    status->layout()->addWidget(_active);

    QList<QWidget*> buttons;
    for (const Json& campaign : Marketing::campaigns()) {
        const std::string id = str_of(campaign, "id", "");
        QFrame* panel = add_panel(("Campaign_" + id).c_str());
        auto* row = new QHBoxLayout;
        row->setSpacing(UiKit::GRID_GUTTER);
        // The row keeps the id and the name key, so retranslate() can look up texts, cost and
        // boost without walking the campaign data again.
        Row entry{id, Marketing::name_key(id), Theme::label(panel, "Name", "subtitle"),
                  WrapButton::make(panel, ("Run_" + id).c_str())};
        entry.name->setWordWrap(true);
        row->addWidget(entry.name, 1);
        row->addWidget(entry.button, 0, Qt::AlignVCenter);
        static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
        // The id is captured by value, since the loop's string is gone by the time of a press.
        connect(entry.button, &QPushButton::clicked, this, [this, id] { run(id); });
        buttons.push_back(entry.button);
        _rows.push_back(entry);
    }
    UiKit::global().unify_buttons(buttons);
}

void MarketingView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    _money->setText(ui_text("mkt.money", {{"v", money_text(state.money, 0)}}));
    // The days decide whether a campaign runs; a boost still stored with zero days left is not
    // shown.
    if (state.marketing_days_left > 0) {
        _active->setText(
            ui_text("mkt.active", {{"boost", percent_text(state.marketing_boost)},
                                   {"days", std::to_string(state.marketing_days_left)}}));
    } else {
        _active->setText(ui_text("mkt.none"));
    }
    for (const Row& row : _rows) {
        row.name->setText(ui_text(row.name_key));
        const double cost = Marketing::cost(row.id);
        row.button->setText(
            ui_text("mkt.run", {{"cost", money_text(cost, 0)},
                                {"boost", percent_text(Marketing::boost(row.id))},
                                {"days", std::to_string(Marketing::duration(row.id))}}));
        // A balance equal to the cost is enough.
        row.button->setEnabled(state.money >= cost);
    }
}

void MarketingView::run(const std::string& campaign_id) {
    // A refusal leaves before commit().
    if (!Marketing::run(GameState::global(), campaign_id)) return;
    commit();
}

void MarketingView::add_shot_states(ShotStates& states) {
    // A campaign running, with too little money left for the dearest one.
    states.add("MarketingView", "running", {}, [] {
        GameState& game = GameState::global();
        game.money = 180.0;
        game.marketing_boost = 0.1;
        game.marketing_days_left = 4;
    });
    states.add("MarketingView", "broke", {}, [] { GameState::global().money = 12.0; });
}

}  // namespace isle
