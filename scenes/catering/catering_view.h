#pragma once
// Banquets: the booked one, or the open request with the button that accepts it.

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class CateringView : public BusinessScreen {
    Q_OBJECT

public:
    explicit CateringView(QWidget* parent = nullptr);

    void retranslate() override;
    // Accepts the open request; refused without a change when there is none, one is booked
    // or money is short of the upfront cost.
    void accept();

    static void add_shot_states(ShotStates& states);

private:
    QLabel* _status = nullptr;
    QPushButton* _accept = nullptr;
};

}  // namespace isle
