#pragma once
// The awards: every milestone of the dataset, achieved or with its progress, and the way to the
// farewell postcard. Reads the game state and changes nothing.

#include "app/business_screen.h"

namespace isle {

class ShotStates;

class AwardsView : public BusinessScreen {
    Q_OBJECT

public:
    explicit AwardsView(QWidget* parent = nullptr);

    void retranslate() override;

    // A milestone's progress as the list shows it, current and threshold each truncated to a
    // whole number: "60/100".
    static std::string progress_text(double current, double threshold);

    // The screenshot tour's state "progress": a game some weeks in, half the milestones won.
    static void add_shot_states(ShotStates& states);
    // The statistics and awards of that game, shared with the postcard's state.
    static void stage_sample_game();

private:
    void _rebuild_list();

    QPushButton* _postcard = nullptr;
    QWidget* _list = nullptr;  // remade on every retranslate
};

}  // namespace isle
