#pragma once
// Supplies: the stock on hand, the order waiting for the ferry, and a new order of a chosen
// quantity from one of the island's suppliers; also from-scratch or convenience cooking.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class SupplyView : public BusinessScreen {
    Q_OBJECT

public:
    explicit SupplyView(QWidget* parent = nullptr);

    void retranslate() override;

    // The buttons' actions.
    // Moves the chosen quantity by `steps` order steps (negative for fewer), kept valid.
    void step_quantity(int steps);
    // Makes the chosen quantity from the supplier at `index` the pending order; nothing is paid.
    void order(size_t index);
    void toggle_sourcing();

    // The quantity chosen on this visit; forgotten when the screen is left.
    int quantity() const { return _quantity; }

    // The screenshot tour's state "order": stock on hand and an order waiting.
    static void add_shot_states(ShotStates& states);

private:
    int _quantity = 0;
    std::vector<std::string> _suppliers;  // ids of the order buttons, in list order
    QLabel* _stock = nullptr;
    QLabel* _pending = nullptr;
    QLabel* _qty = nullptr;
    QPushButton* _down = nullptr;
    QPushButton* _up = nullptr;
    std::vector<QPushButton*> _order_buttons;
    QPushButton* _sourcing = nullptr;
};

}  // namespace isle
