#pragma once
// The guest rooms above the venue: building rooms, buying wellness upgrades and letting the
// rooms for a night, with the last night's result of this visit.

#include <string>
#include <vector>

#include "app/business_screen.h"
#include "services/json.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class HotelView : public BusinessScreen {
    Q_OBJECT

public:
    explicit HotelView(QWidget* parent = nullptr);

    void retranslate() override;

    // The buttons' actions; a refused one changes and saves nothing.
    void buy_upgrade(size_t index);
    void add_room();
    void run_night();

    // {"night", "breakfast"} of the last night run on this visit; empty before the first.
    const Json& last_night() const { return _last; }

    // The screenshot tour's states: "night" (rooms, an upgrade and a night just run) and
    // "empty" (no rooms yet, with the money to build some).
    static void add_shot_states(ShotStates& states);

private:
    Json _last = Json::object();
    std::vector<std::string> _upgrades;  // ids of the upgrade buttons, in list order
    QLabel* _money = nullptr;
    QLabel* _rooms = nullptr;
    QLabel* _rate = nullptr;
    QLabel* _night = nullptr;
    QLabel* _breakfast = nullptr;
    std::vector<QPushButton*> _upgrade_buttons;
    QPushButton* _add_room = nullptr;
    QPushButton* _run_night = nullptr;
};

}  // namespace isle
