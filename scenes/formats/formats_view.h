#pragma once
// The venue's concept: every format with its seats, rent and demand, chosen once the best-ever
// stars reach its threshold.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class FormatsView : public BusinessScreen {
    Q_OBJECT

public:
    static constexpr int COLUMNS = 2;

    explicit FormatsView(QWidget* parent = nullptr);

    void retranslate() override;

    // Makes the format the game's; refused (nothing changed or saved) while it is locked.
    void choose(const std::string& id);

    // The screenshot tour's state "stars": a venue with 3 stars at best, now a café.
    static void add_shot_states(ShotStates& states);

private:
    struct Card {
        std::string id;
        QLabel* name = nullptr;
        QLabel* desc = nullptr;
        QLabel* params = nullptr;
        QPushButton* button = nullptr;
    };
    std::vector<Card> _cards;  // in sorted id order
    QLabel* _current = nullptr;
};

}  // namespace isle
