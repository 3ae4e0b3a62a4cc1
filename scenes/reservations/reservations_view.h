#pragma once
// The booking policy: whether guests pay a deposit and whether more are booked than seats.

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class ReservationsView : public BusinessScreen {
    Q_OBJECT

public:
    explicit ReservationsView(QWidget* parent = nullptr);

    void retranslate() override;
    void toggle_deposit();
    void toggle_overbook();

    static void add_shot_states(ShotStates& states);

private:
    QLabel* _explain = nullptr;
    QLabel* _deposit = nullptr;
    QPushButton* _deposit_toggle = nullptr;
    QLabel* _overbook_explain = nullptr;
    QLabel* _overbook = nullptr;
    QPushButton* _overbook_toggle = nullptr;
};

}  // namespace isle
