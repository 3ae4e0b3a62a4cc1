#pragma once
// The crew of shared play: one button per co-op role that friends claim or release, and how
// many of the roles are covered, and the way to the lobby where friends join over the network.
// Every press saves the game.

#include <vector>

#include "app/screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class CrewView : public Screen {
    Q_OBJECT

public:
    explicit CrewView(QWidget* parent = nullptr);

    void retranslate() override;

    // Claims the role when it is free, releases it when claimed, and saves.
    void toggle(const std::string& role_id);

    // The screenshot tour's state "claimed": the cook and the bar taken.
    static void add_shot_states(ShotStates& states);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* _safe = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _coverage = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> _roles;  // in the order of Coop::roles
    QPushButton* _lobby = nullptr;  // nullptr in a build without the network layer
    QPushButton* _back = nullptr;
};

}  // namespace isle
