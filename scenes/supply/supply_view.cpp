/*
 * Lets the player look at the stock, choose a quantity and place it with a supplier, or switch how
 * the kitchen sources its food. The constructor builds three panels and wires the buttons;
 * retranslate() fills in the texts from GameState, Suppliers and the chosen quantity. _quantity
 * belongs to the screen, so step_quantity() only redraws, while order() and toggle_sourcing()
 * change the global GameState and end in commit(). _suppliers and _order_buttons are parallel
 * lists, filled together.
 */
#include "scenes/supply/supply_view.h"

#include <algorithm>
#include <climits>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/suppliers.h"

namespace isle {

namespace {
// The quantity estimate is priced at this supplier, whichever one is then chosen.
constexpr const char* ESTIMATE_SUPPLIER = "standard";
}  // namespace

// The default quantity goes through clamp_order() too, so the screen starts from a value that
// obeys the same limits as later steps. The labels and buttons made here get their texts only in
// retranslate().
SupplyView::SupplyView(QWidget* parent)
    : BusinessScreen(parent, "SupplyView", "supply.title"),
      _quantity(Suppliers::clamp_order(Suppliers::default_order())) {
    QFrame* stock = add_panel("StockPanel");
    _stock = Theme::label(stock, "Stock", "value");
    _pending = Theme::label(stock, "Pending", "subtitle");
    stock->layout()->addWidget(_stock);
    stock->layout()->addWidget(_pending);

    QFrame* order = add_panel("OrderPanel");
    // addLayout() is a member of the box layout, not of QLayout, hence the cast. It is unchecked
    // and requires that add_panel() gives its frame a QVBoxLayout.
    auto* order_layout = static_cast<QVBoxLayout*>(order->layout());
    auto* quantity_row = new QHBoxLayout;
    quantity_row->setSpacing(UiKit::GRID_GUTTER);
    _down = WrapButton::make(order, "BtnQtyDown");
    _qty = Theme::label(order, "Qty", "subtitle");
    _qty->setAlignment(Qt::AlignCenter);
    _up = WrapButton::make(order, "BtnQtyUp");
    quantity_row->addWidget(_down);
    quantity_row->addWidget(_qty, 1);
    quantity_row->addWidget(_up);
    order_layout->addLayout(quantity_row);
    connect(_down, &QPushButton::clicked, this, [this] { step_quantity(-1); });
    connect(_up, &QPushButton::clicked, this, [this] { step_quantity(1); });

    QList<QWidget*> compact = {_down, _up};
    for (const Json& supplier : Suppliers::all()) {
        const std::string id = str_of(supplier, "id", "");
        // The size before the push is the place this id is about to take, so the first supplier
        // gets 0. The click handler keeps that number and finds the id again in _suppliers.
        const size_t index = _suppliers.size();
        auto* button = WrapButton::make(order, ("BtnOrder_" + id).c_str());
        // this-> is required: the local panel named order hides the method of the same name.
        connect(button, &QPushButton::clicked, this, [this, index] { this->order(index); });
        order_layout->addWidget(button);
        _suppliers.push_back(id);
        _order_buttons.push_back(button);
        compact.push_back(button);
    }
    UiKit::global().unify_compact(compact);

    QFrame* sourcing = add_panel("SourcingPanel");
    _sourcing = WrapButton::make(sourcing, "BtnSourcing");
    sourcing->layout()->addWidget(_sourcing);
    sourcing->layout()->setAlignment(_sourcing, Qt::AlignLeft);
    connect(_sourcing, &QPushButton::clicked, this, &SupplyView::toggle_sourcing);
    UiKit::global().unify_buttons({_sourcing});
}

void SupplyView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    QString stock = ui_text("supply.stock", {{"n", state.stock}});
    // Freshness is a property of units on hand, so with a stock of 0 it is left out.
    if (state.stock > 0) {
        stock += QStringLiteral("  \u00B7  ") +
                 ui_text("supply.freshness", {{"q", percent_text(state.stock_quality)}});
    }
    _stock->setText(stock);
    // The unit count decides whether an order is waiting, not the supplier: a supplier with 0
    // units reads as no order.
    if (state.pending_units > 0) {
        const std::string name = I18n::global().t(Suppliers::name_key(state.pending_supplier));
        _pending->setText(ui_text("supply.pending", {{"n", state.pending_units}, {"name", name}}));
    } else {
        _pending->setText(ui_text("supply.none"));
    }

    // Independent of the order buttons, so stepping the quantity changes one estimate; each button
    // shows its own supplier's unit price instead.
    const double estimate = _quantity * Suppliers::price(ESTIMATE_SUPPLIER);
    _qty->setText(ui_text("supply.qty", {{"n", _quantity}, {"cost", money_text(estimate, 0)}}));
    const int step = Suppliers::order_step();
    _down->setText(button_text(ui_text("supply.qty_down", {{"step", step}})));
    _up->setText(button_text(ui_text("supply.qty_up", {{"step", step}})));
    // At a limit the button for that direction is off. Short of it by less than a full step the
    // button stays on, and clamp_order() in step_quantity() settles the result.
    _down->setEnabled(_quantity > Suppliers::order_min());
    _up->setEnabled(_quantity < Suppliers::order_max());

    for (size_t i = 0; i < _order_buttons.size(); ++i) {
        const std::string& id = _suppliers[i];
        const Json args = {{"n", _quantity},
                           {"name", I18n::global().t(Suppliers::name_key(id))},
                           {"price", money_text(Suppliers::price(id), 1)},
                           {"q", percent_text(Suppliers::quality(id))},
                           {"r", percent_text(Suppliers::reliability(id))}};
        _order_buttons[i]->setText(button_text(ui_text("supply.order", args)));
    }
    _sourcing->setText(button_text(ui_text(state.use_convenience ? "supply.sourcing_convenience"
                                                                 : "supply.sourcing_scratch")));
}

void SupplyView::step_quantity(int steps) {
    // Widened first, so a huge step from data cannot overflow the sum.
    const int64_t wanted =
        static_cast<int64_t>(_quantity) + static_cast<int64_t>(steps) * Suppliers::order_step();
    _quantity =
        Suppliers::clamp_order(static_cast<int>(std::clamp<int64_t>(wanted, INT_MIN, INT_MAX)));
    retranslate();  // the quantity is the visit's own: nothing to save
}

void SupplyView::order(size_t index) {
    // An index without a supplier changes nothing and commits nothing.
    if (index >= _suppliers.size()) return;
    GameState& state = GameState::global();
    // A new order replaces the one waiting for the ferry.
    state.pending_supplier = _suppliers[index];
    // Never negative. Ordering 40 and then 20 leaves 20 waiting, as the count is set and not
    // added; the stock is untouched here.
    state.pending_units = std::max(0, _quantity);
    commit();
}

void SupplyView::toggle_sourcing() {
    GameState& state = GameState::global();
    state.use_convenience = !state.use_convenience;
    commit();
}

void SupplyView::add_shot_states(ShotStates& states) {
    // Fills the global state with a stock above 0 and a waiting order, so that both optional
    // texts, freshness and pending, appear in the picture.
    states.add("SupplyView", "order", {}, [] {
        GameState& game = GameState::global();
        game.stock = 26;
        game.stock_quality = 0.62;
        game.pending_supplier = "premium";
        game.pending_units = 40;
    });
}

}  // namespace isle
