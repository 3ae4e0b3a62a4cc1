#pragma once
// Paid campaigns: the running one, and one row per campaign with the button that runs it.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class MarketingView : public BusinessScreen {
    Q_OBJECT

public:
    explicit MarketingView(QWidget* parent = nullptr);

    void retranslate() override;
    // Runs the campaign of that row; refused without a change when money is short.
    void run(const std::string& campaign_id);

    static void add_shot_states(ShotStates& states);

private:
    struct Row {
        std::string id;
        std::string name_key;
        QLabel* name = nullptr;
        QPushButton* button = nullptr;
    };

    QLabel* _money = nullptr;
    QLabel* _active = nullptr;
    std::vector<Row> _rows;
};

}  // namespace isle
