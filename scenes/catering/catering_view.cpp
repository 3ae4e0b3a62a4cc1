/*
 * Shows the banquet business in one of three ways: booked, on offer, or nothing open.
 * retranslate() reads the shared GameState afresh on each call and keeps no copy, so it serves for
 * changed numbers as well as for a changed language. accept() leaves the rules to Catering and
 * commits only when the request was taken.
 */
#include "scenes/catering/catering_view.h"

#include <string>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/catering.h"

namespace isle {

CateringView::CateringView(QWidget* parent)
    : BusinessScreen(parent, "CateringView", "catering.title") {
    QFrame* panel = add_panel("BanquetPanel");
    // The cast is unchecked and relies on add_panel() giving the panel a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    _status = Theme::label(panel, "Status", "subtitle");
    _status->setWordWrap(true);
    _accept = WrapButton::make(panel, "Accept");
    layout->addWidget(_status);
    layout->addWidget(_accept, 0, Qt::AlignLeft);
    UiKit::global().unify_buttons({_accept});
    connect(_accept, &QPushButton::clicked, this, &CateringView::accept);
}

void CateringView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    // The booking is tested first, so it wins if an offer is set as well, and the button stays
    // hidden.
    if (state.catering_booked > 0) {
        _status->setText(ui_text("catering.booked",
                                 {{"covers", std::to_string(state.catering_booked)},
                                  {"days", std::to_string(state.catering_days_left)},
                                  {"fee", money_text(Catering::fee(state.catering_booked), 0)}}));
        _accept->hide();
    } else if (state.catering_offer > 0) {
        const double cost = Catering::upfront_cost(state.catering_offer);
        _status->setText(
            ui_text("catering.offer", {{"covers", std::to_string(state.catering_offer)},
                                       {"fee", money_text(Catering::fee(state.catering_offer), 0)},
                                       {"cost", money_text(cost, 0)},
                                       {"days", std::to_string(Catering::lead_days())}}));
        // Having exactly the cost is enough: with a cost of 70, money of 70 enables the button,
        // while 69 disables it and changes its text to say why.
        const bool affordable = state.money >= cost;
        _accept->setText(affordable ? ui_text("catering.accept", {{"cost", money_text(cost, 0)}})
                                    : ui_text("catering.cant_afford"));
        _accept->setEnabled(affordable);
        // Undoes the hide() of the other two branches, since the same button is reused.
        _accept->show();
    } else {
        _status->setText(ui_text("catering.none"));
        _accept->hide();
    }
}

void CateringView::accept() {
    // The button reflects the last retranslate(), so the request is judged again here against the
    // present state.
    if (!Catering::accept(GameState::global())) return;
    commit();
}

void CateringView::add_shot_states(ShotStates& states) {
    // The view draws everything from GameState, so these pictures set values there and need no
    // action on the screen.
    states.add("CateringView", "offer", {}, [] { GameState::global().catering_offer = 24; });
    states.add("CateringView", "short", {}, [] {
        // Covers and money are set together because the cost follows the covers, and this picture
        // needs money below it.
        GameState::global().catering_offer = 30;
        GameState::global().money = 70.0;
    });
    states.add("CateringView", "booked", {}, [] {
        GameState::global().catering_booked = 18;
        GameState::global().catering_days_left = 1;
    });
}

}  // namespace isle
