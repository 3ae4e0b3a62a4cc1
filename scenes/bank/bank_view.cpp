/*
 * Shows the player's money and loan and offers borrowing and buying through the Bank functions.
 * The constructor creates the widgets and connects them; retranslate() derives their texts,
 * visibility and enabled state from the global game state. A click ends in take_offer(),
 * buy_venue() or buy_terrace(), which let Bank decide and call commit() when it accepts.
 */
#include "scenes/bank/bank_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "economy/bank.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

BankView::BankView(QWidget* parent) : BusinessScreen(parent, "BankView", "bank.title") {
    QFrame* loan = add_panel("LoanPanel");
    // The cast is unchecked and relies on add_panel() giving its panel a vertical box layout.
    auto* loan_layout = static_cast<QVBoxLayout*>(loan->layout());
    _money = Theme::label(loan, "Money", "value");
    _terms = Theme::label(loan, "Terms", "");
    _loan = Theme::label(loan, "LoanStatus", "subtitle");
    loan_layout->addWidget(_money);
    loan_layout->addWidget(_terms);
    loan_layout->addWidget(_loan);

    // One button per offered amount, in the bank's order, one under the other: the hint that
    // replaces their amounts while a loan runs is too long for buttons side by side.
    auto* offers = new QVBoxLayout;
    offers->setSpacing(UiKit::GRID_GUTTER / 2);
    // The amounts are fetched once and kept, so the index caught by a button's click handler, its
    // place in _offer_buttons and its amount in _offers stay in step. Asking Bank again later
    // could pair a button with another amount.
    _offers = Bank::offers();
    QList<QWidget*> buttons;
    for (size_t i = 0; i < _offers.size(); ++i) {
        auto* button = WrapButton::make(loan, ("BtnOffer" + std::to_string(i)).c_str());
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, i] { take_offer(i); });
        offers->addWidget(button);
        _offer_buttons.push_back(button);
        buttons.push_back(button);
    }
    loan_layout->addLayout(offers);

    QFrame* property = add_panel("PropertyPanel");
    auto* property_layout = static_cast<QVBoxLayout*>(property->layout());
    _property = Theme::label(property, "Property", "subtitle");
    _buy_venue = WrapButton::make(property, "BtnBuyVenue");
    _buy_terrace = WrapButton::make(property, "BtnBuyTerrace");
    property_layout->addWidget(_property);
    auto* buys = new QHBoxLayout;
    buys->setSpacing(UiKit::GRID_GUTTER);
    buys->addWidget(_buy_venue);
    buys->addWidget(_buy_terrace);
    // The stretch takes up the spare width, so the remaining button stays at the left when the
    // other is hidden.
    buys->addStretch(1);
    property_layout->addLayout(buys);
    connect(_buy_venue, &QPushButton::clicked, this, &BankView::buy_venue);
    connect(_buy_terrace, &QPushButton::clicked, this, &BankView::buy_terrace);
    buttons.push_back(_buy_venue);
    buttons.push_back(_buy_terrace);
    UiKit::global().unify_buttons(buttons);
}

void BankView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    _money->setText(ui_text("bank.money", {{"v", money_text(state.money, 0)}}));
    // The interest is a fraction per day; 0.012 becomes 1.2 before it is formatted as a
    // percentage.
    _terms->setText(ui_text("bank.terms", {{"rate", number_text(Bank::daily_interest() * 100.0, 1)},
                                           {"days", std::to_string(Bank::term_days())}}));
    // Any positive remainder counts as a running loan and blocks all offers, even one so small
    // that the line above the buttons rounds it to zero.
    const bool active = state.loan_outstanding > 0.0;
    if (active) {
        _loan->setText(ui_text("bank.outstanding", {{"v", money_text(state.loan_outstanding, 0)},
                                                    {"pay", money_text(state.loan_payment, 1)}}));
    } else {
        _loan->setText(ui_text("bank.none"));
    }
    for (size_t i = 0; i < _offer_buttons.size(); ++i) {
        QPushButton* button = _offer_buttons[i];
        button->setEnabled(!active);
        button->setText(
            button_text(active ? ui_text("bank.active_hint")
                               : ui_text("bank.take", {{"amount", money_text(_offers[i], 0)}})));
    }

    // The status is translated first and then passed as an argument into the surrounding sentence,
    // so both texts have to be looked up again after a change of language.
    const std::string status =
        state.owns_venue
            ? I18n::global().t("bank.owned")
            : I18n::global().t("bank.renting", {{"rent", money_text(Bank::daily_rent(), 0)}});
    _property->setText(ui_text("bank.property", {{"status", status}}));

    const double venue_price = Bank::purchase_price();
    // Ownership decides whether the button is seen, and money whether it can be pressed. Having
    // exactly the price is enough. When money is short, the hint takes the place of the price.
    _buy_venue->setVisible(!state.owns_venue);
    _buy_venue->setEnabled(state.money >= venue_price);
    _buy_venue->setText(
        button_text(state.money >= venue_price
                        ? ui_text("bank.buy_venue", {{"price", money_text(venue_price, 0)}})
                        : ui_text("bank.cant_afford")));

    const double terrace_price = Bank::terrace_price();
    // The terrace follows the same pattern on its own flag and price; this screen does not ask for
    // the premises to be owned first.
    _buy_terrace->setVisible(!state.has_terrace);
    _buy_terrace->setEnabled(state.money >= terrace_price);
    _buy_terrace->setText(button_text(
        state.money >= terrace_price
            ? ui_text("bank.buy_terrace", {{"price", money_text(terrace_price, 0)},
                                           {"seats", std::to_string(Bank::terrace_seats())}})
            : ui_text("bank.cant_afford")));
}

void BankView::take_offer(size_t index) {
    // The method is public, so the index is checked here and not left to the buttons. An index
    // past the last offer does nothing.
    if (index >= _offers.size()) return;
    // The button's enabled state is just a display of the rule; the result of Bank::take_offer()
    // is what decides whether anything is committed.
    if (Bank::take_offer(GameState::global(), _offers[index])) commit();
}

void BankView::buy_venue() {
    if (Bank::buy_venue(GameState::global())) commit();
}

void BankView::buy_terrace() {
    if (Bank::buy_terrace(GameState::global())) commit();
}

void BankView::add_shot_states(ShotStates& states) {
    states.add("BankView", "loan", {}, [] {
        GameState& game = GameState::global();
        // The loan is taken through Bank, so the daily payment shown on the screen is not made up
        // here. Afterwards the outstanding sum alone is lowered from what was borrowed.
        Bank::take_offer(game, 1000.0);
        game.loan_outstanding = 742.3;  // some days into the repayments
    });
    // Both flags are set directly, without paying, which hides the two buy buttons and shows the
    // premises as owned.
    states.add("BankView", "owned", {}, [] {
        GameState& game = GameState::global();
        game.money = 2480.0;
        game.owns_venue = true;
        game.has_terrace = true;
    });
}

}  // namespace isle
