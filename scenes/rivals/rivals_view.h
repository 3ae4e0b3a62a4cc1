#pragma once
// The rival venues: the player's share of the island's diners, and each rival's popularity.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QProgressBar;

namespace isle {

class ShotStates;

class RivalsView : public BusinessScreen {
    Q_OBJECT

public:
    explicit RivalsView(QWidget* parent = nullptr);

    void retranslate() override;

    static void add_shot_states(ShotStates& states);

private:
    struct Row {
        std::string id;
        std::string name_key;
        QLabel* name = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* popularity = nullptr;
    };

    QLabel* _share = nullptr;
    std::vector<Row> _rows;
};

}  // namespace isle
