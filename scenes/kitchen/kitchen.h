#pragma once
// The hub of the game: the kitchen floor on which equipment is bought and placed, the
// equipment palette, the next goal, a one-time welcome, and a way to every other screen.

#include <string>
#include <vector>

#include "app/screen.h"
#include "kitchen/kitchen_grid.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace isle {

class KitchenGridView;
class ScreenRegistry;

class Kitchen : public Screen {
    Q_OBJECT

public:
    // One palette button: the item it selects and how its text is made.
    struct PaletteEntry {
        const char* button;
        const char* equipment_id;
        const char* text_key;
        const char* icon;
    };
    // One navigation button and the screen it opens; icon nullptr for none.
    struct NavEntry {
        const char* button;
        const char* text_key;
        const char* screen;
        const char* icon;
    };
    static const std::vector<PaletteEntry>& palette();
    static const std::vector<NavEntry>& navigation();
    static constexpr const char* FIRST_SELECTION = "stove_old";

    // Navigation buttons show only for screens that `registry` can make (the game's when
    // nullptr), so the hub never offers a screen that does not exist yet.
    explicit Kitchen(QWidget* parent = nullptr, const ScreenRegistry* registry = nullptr);
    ~Kitchen() override;

    void retranslate() override;

    // Buys the item and places it with its top-left corner at `cell`, then saves; refused
    // (false, nothing spent) when it does not fit there or money is short.
    bool try_place(const std::string& equipment_id, Cell cell);
    void select(const std::string& equipment_id);
    const std::string& selected() const { return _selected; }
    const KitchenGrid& grid() const { return _grid; }

    // The item's shown name: the text of its name key, else its id.
    static std::string equipment_name(const std::string& equipment_id);

protected:
    void arrange() override { _layout(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _build();
    void _build_overlay();
    void _dismiss_welcome();
    void _mark_selection();
    void _set_status(const std::string& key, const Json& args);
    void _show_venue();
    void _layout();
    // Lays the buttons out in as many equal columns as `width` holds.
    // Lays `buttons` out in `box` in equal columns, as few as keep them within `height`;
    // whether they fit.
    static bool _reflow(QWidget* box, const std::vector<QPushButton*>& buttons, int width,
                        int height);
    void _flow_into(QScrollArea* scroll, const std::vector<QPushButton*>& buttons,
                    const QRect& area);

    const ScreenRegistry* _registry;
    KitchenGrid _grid{8, 6};
    std::string _selected = FIRST_SELECTION;
    // The last placement result, kept as key and arguments so a language change redraws it.
    std::string _status_key;
    Json _status_args = Json::object();

    QWidget* _content = nullptr;
    QWidget* _header = nullptr;
    QLabel* _title = nullptr;
    QLabel* _venue_line = nullptr;  // name, day, money and stars
    QLabel* _hint = nullptr;
    QLabel* _status = nullptr;
    QLabel* _next_goal = nullptr;
    KitchenGridView* _grid_view = nullptr;
    QScrollArea* _palette_scroll = nullptr;
    QWidget* _info = nullptr;
    QWidget* _palette_box = nullptr;
    std::vector<QPushButton*> _palette_buttons;  // in palette() order
    QScrollArea* _nav_scroll = nullptr;
    std::vector<QPushButton*> _nav_buttons;  // the shown ones, in navigation() order
    QWidget* _overlay = nullptr;
    QWidget* _welcome_card = nullptr;
    QLabel* _welcome_title = nullptr;
    QLabel* _welcome_body = nullptr;
    QPushButton* _welcome_ok = nullptr;
};

}  // namespace isle
