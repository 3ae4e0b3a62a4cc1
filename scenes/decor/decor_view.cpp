/*
 * Lists the decor catalogue with one install button per item, above it the summed bonuses and the
 * money left. The constructor builds the rows once, and retranslate fills them from the global
 * GameState, choosing each button's text and whether it can be pressed. A press goes to install,
 * which calls commit when the purchase succeeds.
 */
#include "scenes/decor/decor_view.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "decor/decor.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {
// A value that is not an array counts as nothing installed.
bool installed(const Json& ids, const std::string& id) {
    return ids.is_array() && std::find(ids.begin(), ids.end(), Json(id)) != ids.end();
}
}  // namespace

DecorView::DecorView(QWidget* parent) : BusinessScreen(parent, "DecorView", "decor.title") {
    QFrame* summary = add_panel("SummaryPanel");
    _stats = Theme::label(summary, "Stats", "subtitle");
    _money = Theme::label(summary, "Money", "value");
    summary->layout()->addWidget(_stats);
    summary->layout()->addWidget(_money);

    // One row per item: what it is on the left, its button on the right.
    QFrame* items = add_panel("ItemsPanel");
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(UiKit::GRID_GUTTER * 2);
    rows->setVerticalSpacing(UiKit::GRID_GUTTER / 2);
    rows->setColumnStretch(0, 1);
    // addLayout belongs to the box layout, not to QLayout. The cast is unchecked, so the panel's
    // layout must be a QVBoxLayout.
    static_cast<QVBoxLayout*>(items->layout())->addLayout(rows);
    QList<QWidget*> buttons;
    for (const std::string& id : Decor::all_ids()) {
        // The count before the push is the new item's row. The three vectors grow together, so one
        // index finds an item's id, label and button in retranslate.
        const int row = static_cast<int>(_items.size());
        auto* info = Theme::label(items, ("Info_" + id).c_str(), "");
        auto* button = WrapButton::make(items, ("BtnItem_" + id).c_str());
        connect(button, &QPushButton::clicked, this, [this, id] { install(id); });
        rows->addWidget(info, row, 0, Qt::AlignVCenter);
        rows->addWidget(button, row, 1);
        _items.push_back(id);
        _infos.push_back(info);
        _buttons.push_back(button);
        buttons.push_back(button);
    }
    if (_items.empty()) items->hide();
    UiKit::global().unify_buttons(buttons);
}

void DecorView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    _stats->setText(
        ui_text("decor.stats", {{"atmo", percent_text(Decor::total_atmosphere(state.decor))},
                                {"dish", percent_text(Decor::total_dishware(state.decor))}}));
    _money->setText(ui_text("decor.money", {{"v", money_text(state.money, 0)}}));

    for (size_t i = 0; i < _items.size(); ++i) {
        const std::string& id = _items[i];
        // The kind is shown as the catalogue names it: "(atmosphere +8%)".
        const std::string info = I18n::global().t(Decor::name_key(id)) + "  (" + Decor::kind(id) +
                                 " +" + percent_text(Decor::bonus(id)) + "%)";
        _infos[i]->setText(QString::fromStdString(info));

        const double cost = Decor::cost(id);
        QPushButton* button = _buttons[i];
        // Ownership is tested before money, so an installed item keeps its own text even when its
        // cost is now out of reach.
        if (installed(state.decor, id)) {
            button->setText(button_text(ui_text("decor.installed")));
            // Both disabled cases need the enabled one to switch the button back on, as the same
            // buttons are reused on each refresh.
            button->setEnabled(false);
        } else if (state.money < cost) {
            // Exact money is enough: with 260 in hand an item costing 260 can be bought, one
            // costing 261 cannot.
            button->setText(button_text(ui_text("decor.cant_afford")));
            button->setEnabled(false);
        } else {
            button->setText(button_text(ui_text("decor.install", {{"cost", money_text(cost, 0)}})));
            button->setEnabled(true);
        }
    }
}

void DecorView::install(const std::string& id) {
    // A refused install skips commit and leaves the screen as it was.
    if (Decor::install(GameState::global(), id)) commit();
}

void DecorView::add_shot_states(ShotStates& states) {
    states.add("DecorView", "installed", {}, [] {
        GameState& game = GameState::global();
        // Three items show as installed; among the others, those costing up to 260 can be bought
        // and dearer ones are disabled.
        game.money = 260.0;
        game.decor = Json::array({"candles", "ceramic_plates", "fairy_lights"});
    });
}

}  // namespace isle
