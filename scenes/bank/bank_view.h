#pragma once
// The island bank: the running loan and the offers to borrow, buying the premises and the
// terrace.

#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class BankView : public BusinessScreen {
    Q_OBJECT

public:
    explicit BankView(QWidget* parent = nullptr);

    void retranslate() override;

    // The buttons' actions; a refused one changes and saves nothing.
    void take_offer(size_t index);
    void buy_venue();
    void buy_terrace();

    // The screenshot tour's states: "loan" (a loan running) and "owned" (premises and terrace
    // bought).
    static void add_shot_states(ShotStates& states);

private:
    std::vector<double> _offers;  // the amounts of the offer buttons, in their order
    QLabel* _money = nullptr;
    QLabel* _terms = nullptr;
    QLabel* _loan = nullptr;
    QLabel* _property = nullptr;
    std::vector<QPushButton*> _offer_buttons;
    QPushButton* _buy_venue = nullptr;
    QPushButton* _buy_terrace = nullptr;
};

}  // namespace isle
