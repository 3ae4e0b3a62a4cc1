/*
 * Shows the two booking switches, deposits and overbooking, each in its own panel with an
 * explanation, a status line and a button. The flags live in the global GameState, with no copy
 * kept here: a press flips one and then calls commit(), while retranslate() reads both and picks
 * the wording. The constructor sets no wording itself.
 */
#include "scenes/reservations/reservations_view.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

ReservationsView::ReservationsView(QWidget* parent)
    : BusinessScreen(parent, "ReservationsView", "res.title") {
    // One panel per policy: what it does, where it stands, and its switch.
    auto policy = [this](const char* name, const char* explain, const char* status,
                         const char* toggle, QLabel*& explain_label, QLabel*& status_label) {
        QFrame* panel = add_panel(name);
        // The cast is unchecked, so it holds only while add_panel() gives its panels a
        // QVBoxLayout.
        auto* layout = static_cast<QVBoxLayout*>(panel->layout());
        // Both labels go out through the reference parameters, which fills the members
        // retranslate() writes to; the button is the return value.
        explain_label = Theme::label(panel, explain, "");
        explain_label->setWordWrap(true);
        status_label = Theme::label(panel, status, "value");
        auto* button = WrapButton::make(panel, toggle);
        layout->addWidget(explain_label);
        layout->addWidget(status_label);
        // Left alignment keeps the button at its own width instead of stretching it across the
        // panel.
        layout->addWidget(button, 0, Qt::AlignLeft);
        return button;
    };
    _deposit_toggle =
        policy("DepositPanel", "Explain", "DepositStatus", "DepositToggle", _explain, _deposit);
    _overbook_toggle = policy("OverbookPanel", "OverbookExplain", "OverbookStatus",
                              "OverbookToggle", _overbook_explain, _overbook);
    UiKit::global().unify_buttons({_deposit_toggle, _overbook_toggle});
    connect(_deposit_toggle, &QPushButton::clicked, this, &ReservationsView::toggle_deposit);
    connect(_overbook_toggle, &QPushButton::clicked, this, &ReservationsView::toggle_overbook);
}

void ReservationsView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    _explain->setText(ui_text("res.explain"));
    // The status follows the flag on each call: with require_deposit true the key is
    // res.deposit_on.
    _deposit->setText(ui_text(state.require_deposit ? "res.deposit_on" : "res.deposit_off"));
    _deposit_toggle->setText(ui_text("res.toggle"));
    _overbook_explain->setText(ui_text("res.overbook_explain"));
    _overbook->setText(ui_text(state.overbook ? "res.overbook_on" : "res.overbook_off"));
    _overbook_toggle->setText(ui_text("res.overbook_toggle"));
}

void ReservationsView::toggle_deposit() {
    // Flipped before commit(), so that the call already finds the new value in the state.
    GameState::global().require_deposit = !GameState::global().require_deposit;
    commit();
}

void ReservationsView::toggle_overbook() {
    GameState::global().overbook = !GameState::global().overbook;
    commit();
}

void ReservationsView::add_shot_states(ShotStates& states) {
    states.add("ReservationsView", "both_on", {}, [] {
        // Assigned, not toggled, so the picture does not depend on the flags held before.
        GameState::global().require_deposit = true;
        GameState::global().overbook = true;
    });
}

}  // namespace isle
