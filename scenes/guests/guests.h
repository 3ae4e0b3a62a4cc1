#pragma once
// The guest viewer: the profile of one freshly generated guest, with its avatar, and a way to
// meet another.

#include <vector>

#include "app/screen.h"
#include "guests/guest.h"
#include "services/random_source.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class Guests : public Screen {
    Q_OBJECT

public:
    static constexpr int AVATAR_SIZE = 160;  // pixels
    // Patience beyond this many seconds is a typing error in the data, not a guest.
    static constexpr double MAX_SHOWN_PATIENCE = 1.0e6;

    explicit Guests(QWidget* parent = nullptr);
    ~Guests() override;

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // Generates another guest from the screen's own generator.
    void new_guest();
    // Shows the given guest in place of the current one.
    void show_guest(const Guest& guest);

    const Guest& guest() const { return _guest; }
    RandomSource& random() { return _random; }

    // The screenshot tour's "regular": a fixed regular guest, so the pictures compare.
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _arrange(portrait()); }

private:
    void _build();
    void _arrange(bool portrait);

    RandomSource _random;  // seeded from entropy
    Guest _guest;
    int _portrait = -1;  // the arrangement shown: 1 portrait, 0 landscape, -1 none yet

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _back = nullptr;
    QBoxLayout* _card = nullptr;
    QLabel* _avatar = nullptr;
    QLabel* _name = nullptr;
    QLabel* _type = nullptr;
    QLabel* _party = nullptr;
    QLabel* _wallet = nullptr;
    QLabel* _diet = nullptr;
    QLabel* _patience = nullptr;
    QLabel* _doneness = nullptr;
    QLabel* _dislikes = nullptr;
    QLabel* _allergy = nullptr;
    QLabel* _regular = nullptr;
    QPushButton* _new = nullptr;
};

}  // namespace isle
