#pragma once
// The cooking station: up to six items on the heat at once, each cooking by the frame clock
// until the player takes it off; steaks climb a doneness ladder toward a guest's target.

#include <string>
#include <vector>

#include "app/screen.h"
#include "services/random_source.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace isle {

class CookCard;
class ShotStates;

class CookingStation : public Screen {
    Q_OBJECT

public:
    static constexpr int MAX_SLOTS = 6;

    explicit CookingStation(QWidget* parent = nullptr);
    ~CookingStation() override;

    void process(double dt) override;
    // Items on the heat that can still change (a burnt one stays as it is).
    bool wants_frames() const override;
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // Puts a started process for the item on the heat; false when every slot is taken.
    bool add_item(const std::string& item_id);
    // Takes the card's item off the heat.
    void take_off(CookCard* card);
    void back();

    const std::vector<CookCard*>& cards() const { return _cards; }
    RandomSource& random() { return _random; }

    // "cooking": every slot on the heat, from raw to burning.
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _arrange(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    void _arrange(bool force = false);
    void _show_empty();

    RandomSource _random;  // entropy-seeded: a guest's wish differs from visit to visit
    std::vector<CookCard*> _cards;

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _empty = nullptr;
    QScrollArea* _scroll = nullptr;
    QWidget* _list = nullptr;
    QGridLayout* _grid = nullptr;
    int _columns = 0;
    QPushButton* _btn_pasta = nullptr;
    QPushButton* _btn_steak = nullptr;
    QPushButton* _btn_fries = nullptr;
    QPushButton* _btn_back = nullptr;
};

}  // namespace isle
