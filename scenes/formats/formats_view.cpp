/*
 * Builds one card per known format and keeps the cards in step with the game state. The
 * constructor creates the widgets without text; retranslate() fills them in and decides for each
 * card whether its button is locked, chosen or selectable. A press goes to choose(), which lets
 * Formats decide and commits only an accepted change. The game state is read anew on each
 * retranslate(), so the view holds no copy of the current format.
 */
#include "scenes/formats/formats_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/formats.h"

namespace isle {

FormatsView::FormatsView(QWidget* parent) : BusinessScreen(parent, "FormatsView", "formats.title") {
    QFrame* current = add_panel("CurrentPanel");
    _current = Theme::label(current, "Current", "subtitle");
    current->layout()->addWidget(_current);

    auto* grid_box = new QWidget(column()->parentWidget());
    grid_box->setObjectName("FormatGrid");
    auto* grid = new QGridLayout(grid_box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(UiKit::GRID_GUTTER);
    for (int c = 0; c < COLUMNS; ++c) grid->setColumnStretch(c, 1);
    // Goes in just before the column's last item, which therefore stays at the end.
    column()->insertWidget(column()->count() - 1, grid_box);

    QList<QWidget*> buttons;
    for (const std::string& id : Formats::all_ids()) {
        auto* panel = new QFrame(grid_box);
        panel->setObjectName(QString::fromStdString("Format_" + id));
        Theme::set_role(panel, "panel");
        auto* layout = new QVBoxLayout(panel);
        const int pad = UiKit::PANEL_PADDING;
        // Multiplies before dividing, since 2 / 3 alone is 0 in integers: a padding of 20 gives 40
        // / 3 = 13.
        layout->setContentsMargins(pad, pad * 2 / 3, pad, pad * 2 / 3);
        layout->setSpacing(UiKit::GRID_GUTTER / 2);
        Card card;
        card.id = id;
        card.name = Theme::label(panel, ("Name_" + id).c_str(), "value");  // the larger type
        card.desc = Theme::label(panel, ("Desc_" + id).c_str(), "hint");
        card.params = Theme::label(panel, ("Params_" + id).c_str(), "");
        card.button = WrapButton::make(panel, ("BtnFormat_" + id).c_str());
        // The id is captured by value, as the loop's reference is gone by the time the button is
        // pressed.
        connect(card.button, &QPushButton::clicked, this, [this, id] { choose(id); });
        layout->addWidget(card.name);
        layout->addWidget(card.desc);
        layout->addWidget(card.params);
        layout->addStretch(1);  // buttons of a row's cards end level
        layout->addWidget(card.button);
        // Taken before the card is stored, so it is the card's own position: with two columns,
        // index 3 lands in row 1, column 1.
        const int index = static_cast<int>(_cards.size());
        grid->addWidget(panel, index / COLUMNS, index % COLUMNS);
        buttons.push_back(card.button);
        _cards.push_back(card);
    }
    UiKit::global().unify_buttons(buttons);
}

void FormatsView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    const std::string current = I18n::global().t(Formats::name_key(state.format_id));
    _current->setText(ui_text("formats.current", {{"name", current}}));

    for (const Card& card : _cards) {
        const std::string& id = card.id;
        card.name->setText(ui_text(Formats::name_key(id)));
        const std::string desc_key = Formats::desc_key(id);
        card.desc->setText(desc_key.empty() ? QString() : ui_text(desc_key));
        // A format without a description key hides its label, so the card shows no blank line.
        card.desc->setVisible(!desc_key.empty());
        card.params->setText(
            ui_text("formats.params", {{"seats", Formats::seats(id)},
                                       {"rent", number_text(Formats::rent_mult(id), 1)},
                                       {"demand", number_text(Formats::demand_mult(id), 1)}}));
        // The lock is tested first, so even the format in use reads as locked if the best-ever
        // stars lie below its threshold.
        if (!Formats::is_unlocked(id, state.peak_stars)) {
            // One decimal, as stars are written everywhere: thresholds lie on half stars.
            card.button->setText(button_text(
                ui_text("formats.locked", {{"stars", stars_text(Formats::unlock_stars(id))}})));
            card.button->setEnabled(false);
        } else if (id == state.format_id) {
            card.button->setText(button_text(ui_text("formats.chosen")));
            card.button->setEnabled(false);
        } else {
            card.button->setText(button_text(ui_text("formats.select")));
            card.button->setEnabled(true);
        }
    }
}

void FormatsView::choose(const std::string& id) {
    GameState& state = GameState::global();
    if (id == state.format_id) return;  // already the venue's: nothing to keep
    // A refusal by Formats::choose() ends here, without a commit.
    if (Formats::choose(state, id)) commit();
}

void FormatsView::add_shot_states(ShotStates& states) {
    // Writes the stars and the format straight into the game state, past the unlock check in
    // choose().
    states.add("FormatsView", "stars", {}, [] {
        GameState& game = GameState::global();
        game.peak_stars = 3.0;
        game.format_id = "cafe";
    });
}

}  // namespace isle
