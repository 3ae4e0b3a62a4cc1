#pragma once
// The bar: mixing drinks from bar ingredients, the mix's quality and what the best barista
// would serve of it, and the drink library of presets and the player's kept mixes.

#include <string>
#include <vector>

#include <QColor>

#include "app/screen.h"
#include "bar/drink_library.h"

class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace isle {

class ColumnFlow;
class ShotStates;

class BarView : public Screen {
    Q_OBJECT

public:
    static constexpr int ICON_SIZE = 32;  // pixels, the ingredients' pictures
    // Verdicts by mixing quality: great from the first, drinkable from the second, else poor.
    static constexpr double GREAT_QUALITY = 0.7;
    static constexpr double OK_QUALITY = 0.5;

    explicit BarView(QWidget* parent = nullptr);
    ~BarView() override;

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // The player's actions, as the buttons run them
    void toggle(const std::string& ingredient);
    void use_library_entry(int index);  // in the order of DrinkLibrary::known
    void save_mix();
    void clear_mix();

    // The ingredients in the order they were put in.
    const std::vector<std::string>& mix() const { return _mix; }
    const DrinkLibrary& library() const { return _library; }
    double barista_skill() const { return _barista; }
    // The verdict's string-table key and colour at a mixing quality; the colour reads on a panel.
    static const char* verdict_key(double quality);
    static QColor verdict_colour(double quality);

    // The screenshot tour's "mix": a good new mix ready to keep, with one kept before.
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _arrange(portrait()); }

private:
    void _build();
    QFrame* _panel(QWidget* parent, const char* name);
    void _arrange(bool portrait);
    void _add_library_button();
    void _refresh();
    void _tint_bar(const QColor& colour);

    std::vector<std::string> _ingredients;  // sorted, as the toggles show them
    std::vector<std::string> _mix;
    DrinkLibrary _library;
    double _barista = 0.0;  // best barista skill in [0, 1]
    int _portrait = -1;     // the arrangement shown: 1 portrait, 0 landscape, -1 none yet
    QColor _bar_colour;

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QPushButton* _back = nullptr;
    QGridLayout* _body = nullptr;
    QScrollArea* _lists = nullptr;  // the ingredients above the library
    QFrame* _ingredient_panel = nullptr;
    QFrame* _library_panel = nullptr;
    QFrame* _mix_panel = nullptr;
    std::vector<QPushButton*> _ingredient_buttons;  // in _ingredients order
    QLabel* _library_title = nullptr;
    QWidget* _library_box = nullptr;
    ColumnFlow* _library_flow = nullptr;
    std::vector<QPushButton*> _library_buttons;  // in DrinkLibrary::known order
    QLabel* _barista_line = nullptr;
    QProgressBar* _quality_bar = nullptr;
    QLabel* _quality = nullptr;
    QLabel* _served = nullptr;
    QLabel* _verdict = nullptr;
    QPushButton* _save = nullptr;
    QPushButton* _clear = nullptr;
};

}  // namespace isle
