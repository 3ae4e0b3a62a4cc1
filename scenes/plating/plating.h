#pragma once
// The menu board: every dish with its picture, its menu price and its economics; the dish of
// the day; and plating practice from the dish's components. Practice plates change no money.

#include <string>
#include <vector>

#include "app/screen.h"
#include "menu/dish_assembly.h"

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace isle {

class ColumnFlow;
class ShotStates;

class Plating : public Screen {
    Q_OBJECT

public:
    static constexpr int ART_SIZE = 128;  // pixels, the dish's picture

    explicit Plating(QWidget* parent = nullptr);
    ~Plating() override;

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // The player's actions, as the buttons run them
    void select(const std::string& dish_id);
    void add_component(const std::string& component);
    void serve();
    void make_special();
    void step_price(int steps);

    const std::string& selected() const { return _selected; }
    const DishAssembly& plate() const { return _plate; }
    // Practice plates since the screen was shown, and the sum of their margins.
    int served() const { return _served; }
    double profit() const { return _profit; }
    // Whether the dish may be cooked: not locked, or learned.
    static bool is_available(const std::string& dish_id);

    // The screenshot tour's "plate": a priced burger half plated and made the dish of the day.
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _arrange(portrait()); }

private:
    void _build();
    QFrame* _build_plate();
    void _arrange(bool portrait);
    void _rebuild_checklist();
    void _refresh();
    void _fit_widths();
    void _save();

    std::vector<std::string> _dishes;  // sorted, as the picker shows them
    std::string _selected;
    DishAssembly _plate;
    std::vector<std::string> _components;  // distinct, in order of first appearance
    int _served = 0;
    double _profit = 0.0;
    int _portrait = -1;  // the arrangement shown: 1 portrait, 0 landscape, -1 none yet

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _back = nullptr;
    QGridLayout* _body = nullptr;
    QFrame* _picker = nullptr;
    QFrame* _plate_panel = nullptr;
    QLabel* _picker_title = nullptr;
    std::vector<QPushButton*> _dish_buttons;  // in _dishes order
    QLabel* _art = nullptr;
    QLabel* _dish_name = nullptr;
    QPushButton* _price_down = nullptr;
    QPushButton* _price_up = nullptr;
    QLabel* _price_line = nullptr;
    QLabel* _economics = nullptr;
    QLabel* _tally = nullptr;
    QWidget* _checklist = nullptr;
    ColumnFlow* _checklist_flow = nullptr;
    std::vector<QPushButton*> _add_buttons;  // in _components order
    QLabel* _completion = nullptr;
    QPushButton* _serve = nullptr;
    QPushButton* _special = nullptr;
};

}  // namespace isle
