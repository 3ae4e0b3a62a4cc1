#include "scenes/kitchen/kitchen.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/screen_registry.h"
#include "kitchen/equipment_data.h"
#include "progression/milestones.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/kitchen/kitchen_grid_view.h"
#include "ui/audio.h"
#include "services/i18n.h"
#include "ui/platform.h"
#include "services/resources.h"
#include "ui/ui_kit.h"
#include "ui/wrap_button.h"
#include "ui/theme.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

constexpr int ICON_SIZE = 24;
// Between the hub's buttons: tighter than elsewhere, so every screen's button stays in view.
constexpr int HUB_GAP = 8;
constexpr int WELCOME_MAX_WIDTH = 720;

// The interface picture "assets/svg/ui/<name>.svg" as an icon; a null icon when it is missing.
QIcon ui_icon(const char* name) {
    if (name == nullptr) return {};
    auto asset = svg_asset("ui", name);
    if (!asset) return {};
    QSvgRenderer renderer(QString::fromStdString((resource_root() / *asset).string()));
    if (!renderer.isValid()) return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // Drawn at twice the shown size so it stays sharp on high-density screens.
    QPixmap pixmap(ICON_SIZE * 2, ICON_SIZE * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return QIcon(pixmap);
}

// Dims whatever lies under the welcome card, and takes the presses meant for it.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QColor shade = Theme::navy();
        shade.setAlphaF(0.55f);
        QPainter(this).fillRect(rect(), shade);
    }
};

// A button reads "&" as a shortcut marker; a translation's own "&" must show as it is.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

std::string whole_number(double value) { return std::to_string(to_int(Json(value), 0)); }

}  // namespace

const std::vector<Kitchen::PaletteEntry>& Kitchen::palette() {
    static const std::vector<PaletteEntry> entries = {
        {"BtnStove", "stove_old", "equip.stove", "stove"},
        {"BtnTable", "worktable_steel", "equip.worktable", "table"},
        {"BtnFridge", "fridge_old", "equip.fridge", "fridge"},
        {"BtnStoveNew", "stove_new", "equip.stove_new", "stove"},
        {"BtnFridgeNew", "fridge_new", "equip.fridge_new", "fridge"},
    };
    return entries;
}

const std::vector<Kitchen::NavEntry>& Kitchen::navigation() {
    static const std::vector<NavEntry> entries = {
        {"BtnCook", "kitchen.cook", "CookingStation", "cook"},
        {"BtnStorage", "kitchen.storage", "Storage", "storage"},
        {"BtnService", "kitchen.service", "TwoPhase", "service"},
        {"BtnBatch", "cooking.batch", "BatchPot", "batch"},
        {"BtnDishes", "kitchen.dishes", "Plating", "dishes"},
        {"BtnGuests", "kitchen.guests", "Guests", "guests"},
        {"BtnBistro", "kitchen.bistro", "BistroView", "bistro"},
        {"BtnStaff", "kitchen.staff", "Inbox", "staff"},
        {"BtnBar", "kitchen.bar", "BarView", "bar"},
        {"BtnSupplies", "kitchen.supplies", "SupplyView", "supplies"},
        {"BtnRivals", "kitchen.rivals", "RivalsView", "rivals"},
        {"BtnDecor", "kitchen.decor", "DecorView", "decor"},
        {"BtnFormat", "kitchen.format", "FormatsView", "format"},
        {"BtnMap", "kitchen.map", "MapView", "map"},
        {"BtnMarketing", "kitchen.marketing", "MarketingView", "marketing"},
        {"BtnCrew", "kitchen.crew", "CrewView", "crew"},
        {"BtnCoopLobby", "kitchen.coop_lobby", "CoopLobby", "crew"},
        {"BtnHotel", "kitchen.hotel", "HotelView", "hotel"},
        {"BtnBank", "kitchen.bank", "BankView", "bank"},
        {"BtnCatering", "kitchen.catering", "CateringView", "catering"},
        {"BtnAwards", "kitchen.awards", "AwardsView", "awards"},
        {"BtnStats", "kitchen.stats", "StatsView", "stats"},
        {"BtnReservations", "kitchen.reservations", "ReservationsView", "reservations"},
        {"BtnBack", "common.back", "MainMenu", "back"},
    };
    return entries;
}

std::string Kitchen::equipment_name(const std::string& equipment_id) {
    const std::string key = EquipmentData::name_key(equipment_id);
    return key.empty() ? equipment_id : I18n::global().t(key);
}

Kitchen::Kitchen(QWidget* parent, const ScreenRegistry* registry)
    : Screen(parent), _registry(registry != nullptr ? registry : &ScreenRegistry::global()) {
    setObjectName("Kitchen");
    _grid.place_saved(GameState::global().kitchen_placements);
    _build();
    // The keyboard starts on the palette; Tab goes on to the floor and the screens.
    if (!_palette_buttons.empty()) {
        setFocusProxy(_palette_buttons.front());
        QWidget::setTabOrder(_palette_buttons.back(), _grid_view);
    }
    _build_overlay();
    _mark_selection();
    retranslate();
}

Kitchen::~Kitchen() = default;

void Kitchen::_build() {
    _content = new QWidget(this);
    _content->setObjectName("Content");

    // Title, hint and the way back, above the floor.
    _header = new QWidget(_content);
    _header->setObjectName("Header");
    auto* header_layout = new QHBoxLayout(_header);
    header_layout->setContentsMargins(0, 0, 0, 0);
    header_layout->setSpacing(UiKit::GRID_GUTTER);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    _title = new QLabel(_header);
    _title->setObjectName("Title");
    Theme::set_role(_title, "title");
    _venue_line = new QLabel(_header);
    _venue_line->setObjectName("VenueLine");
    Theme::set_role(_venue_line, "subtitle");
    _hint = new QLabel(_header);
    _hint->setObjectName("Hint");
    Theme::set_role(_hint, "hint");
    _hint->setWordWrap(true);
    texts->addWidget(_title);
    texts->addWidget(_venue_line);
    texts->addWidget(_hint);
    texts->addStretch(1);
    header_layout->addLayout(texts, 1);

    _grid_view = new KitchenGridView(_grid, _content);
    _grid_view->move(KitchenGridView::ORIGIN);
    connect(_grid_view, &KitchenGridView::cell_pressed, this, [this](int column, int row) {
        try_place(_selected, Cell{column, row});
    });

    // The palette scrolls only when long texts or touch-sized buttons outgrow its room.
    _palette_scroll = new QScrollArea(_content);
    _palette_scroll->setObjectName("PaletteScroll");
    _palette_scroll->setWidgetResizable(true);
    _palette_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _palette_scroll->setFrameShape(QFrame::NoFrame);
    _palette_box = new QWidget;
    _palette_box->setObjectName("Palette");
    _palette_scroll->setWidget(_palette_box);
    for (const PaletteEntry& entry : palette()) {
        auto* button = new WrapButton(_palette_box);
        button->setObjectName(entry.button);
        button->setCheckable(true);
        const std::string id = entry.equipment_id;
        connect(button, &QPushButton::clicked, this, [this, id] { select(id); });
        _palette_buttons.push_back(button);
    }

    // The last placement's result and the next goal.
    _info = new QWidget(_content);
    _info->setObjectName("Info");
    auto* info_layout = new QVBoxLayout(_info);
    info_layout->setContentsMargins(0, 0, 0, 0);
    info_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    _status = new QLabel(_info);
    _status->setObjectName("Status");
    _status->setWordWrap(true);
    // Holds a line before the first result, so nothing below moves when one comes.
    _status->setMinimumHeight(_status->fontMetrics().height());
    _next_goal = new QLabel(_info);
    _next_goal->setObjectName("NextGoal");
    Theme::set_role(_next_goal, "subtitle");
    _next_goal->setWordWrap(true);
    info_layout->addWidget(_status);
    info_layout->addWidget(_next_goal);

    // One button per screen that exists; they scroll when the window is short of room.
    _nav_scroll = new QScrollArea(_content);
    _nav_scroll->setObjectName("NavScroll");
    _nav_scroll->setWidgetResizable(true);
    _nav_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _nav_scroll->setFrameShape(QFrame::NoFrame);
    auto* nav_panel = new QWidget;
    nav_panel->setObjectName("NavPanel");
    _nav_scroll->setWidget(nav_panel);

    QList<QWidget*> compact;
    for (QPushButton* button : _palette_buttons) compact.push_back(button);
    for (const NavEntry& entry : navigation()) {
        const bool back = std::string_view(entry.screen) == "MainMenu";
        QPushButton* button = back ? new QPushButton(_header) : new WrapButton(nav_panel);
        button->setObjectName(entry.button);
        const QString screen = entry.screen;
        connect(button, &QPushButton::clicked, this, [this, screen] { go_to(screen); });
        compact.push_back(button);
        if (back) header_layout->addWidget(button, 0, Qt::AlignTop);
        if (!_registry->has(screen)) {
            button->hide();
        } else if (!back) {
            _nav_buttons.push_back(button);
        }
        button->setIcon(ui_icon(entry.icon));
    }
    for (size_t i = 0; i < palette().size(); ++i)
        _palette_buttons[i]->setIcon(ui_icon(palette()[i].icon));
    for (QWidget* widget : compact) {
        auto* button = static_cast<QPushButton*>(widget);
        button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
        // Enter presses the focused button itself, so it pops and clicks like a mouse press.
        button->setAutoDefault(true);
    }
    UiKit::global().unify_compact(compact);
    // Every piece and every screen of the hub in view at once, even at 1280 × 800 in the
    // longest language: a smaller type and a narrower padding than elsewhere, and long names
    // wrap onto a second line.
    _content->setStyleSheet(QStringLiteral("QPushButton { font-size: 16px; padding: 4px 8px; }"));
}

void Kitchen::_build_overlay() {
    _overlay = new Backdrop(this);
    _overlay->setObjectName("WelcomeOverlay");
    auto* card = new QFrame(_overlay);
    card->setObjectName("WelcomePanel");
    Theme::set_role(card, "panel");
    auto* card_layout = new QVBoxLayout(card);
    const int pad = UiKit::PANEL_PADDING;
    card_layout->setContentsMargins(pad, pad, pad, pad);
    card_layout->setSpacing(UiKit::GRID_GUTTER);
    _welcome_title = new QLabel(card);
    _welcome_title->setObjectName("WTitle");
    Theme::set_role(_welcome_title, "title");
    _welcome_title->setWordWrap(true);
    _welcome_title->setAlignment(Qt::AlignCenter);
    _welcome_body = new QLabel(card);
    _welcome_body->setObjectName("WBody");
    _welcome_body->setWordWrap(true);
    _welcome_ok = new QPushButton(card);
    _welcome_ok->setObjectName("WOk");
    _welcome_ok->setAutoDefault(true);
    UiKit::global().unify_buttons({_welcome_ok});
    connect(_welcome_ok, &QPushButton::clicked, this, &Kitchen::_dismiss_welcome);
    card_layout->addWidget(_welcome_title);
    card_layout->addWidget(_welcome_body);
    card_layout->addWidget(_welcome_ok, 0, Qt::AlignHCenter);
    _welcome_card = card;

    if (GameState::global().welcome_seen) {
        _overlay->hide();
        return;
    }
    // Modal while it shows: nothing behind it takes a press or the keyboard.
    _content->setEnabled(false);
    setFocusProxy(_welcome_ok);
}

void Kitchen::_dismiss_welcome() {
    GameState::global().welcome_seen = true;
    SaveManager::global().save(GameState::global().to_dict());
    _overlay->hide();
    setFocusProxy(_palette_buttons.empty() ? nullptr : _palette_buttons.front());
    _content->setEnabled(true);
    setFocus();
}

void Kitchen::select(const std::string& equipment_id) {
    _selected = equipment_id;
    _mark_selection();
    retranslate();
}

void Kitchen::_mark_selection() {
    for (size_t i = 0; i < palette().size(); ++i)
        _palette_buttons[i]->setChecked(palette()[i].equipment_id == _selected);
}

bool Kitchen::try_place(const std::string& equipment_id, Cell cell) {
    GameState& state = GameState::global();
    const std::string name = equipment_name(equipment_id);
    if (!_grid.can_place(cell, KitchenGrid::footprint(equipment_id))) {
        _set_status("kitchen.blocked", Json::object());
        Audio::global().play("error");
        return false;
    }
    const int price = EquipmentData::price(equipment_id);
    if (state.money < price) {
        _set_status("kitchen.cant_afford", {{"item", name}, {"cost", money_text(price, 0)}});
        Audio::global().play("error");
        return false;
    }
    if (_grid.place(equipment_id, cell).empty()) return false;  // fits, as checked above
    state.money -= price;
    _show_venue();  // the cash in the head line, as the status line says it
    _set_status(
        "kitchen.placed_cost",
        {{"item", name}, {"cost", money_text(price, 0)}, {"left", money_text(state.money, 0)}});
    Audio::global().play("confirm");
    _grid_view->update();

    state.kitchen_placements = _grid.to_saved();
    SaveManager::global().save(state.to_dict());
    return true;
}

void Kitchen::_set_status(const std::string& key, const Json& args) {
    _status_key = key;
    _status_args = args;
    _status->setText(ui_text(key, args));
    _layout();  // a longer result may wrap onto another line
}

void Kitchen::_show_venue() {
    const GameState& game = GameState::global();
    const std::string name =
        game.venue_name.empty() ? I18n::global().t("character.name_default") : game.venue_name;
    _venue_line->setText(
        ui_text("kitchen.venue_line",
                {{"name", name},
                 {"day", game.day},
                 {"money", money_text(game.money, 0)},
                 {"stars", average_stars_text(game.popularity * 5.0, game.pop_count)}}));
}

void Kitchen::retranslate() {
    _title->setText(ui_text("kitchen.title"));
    _show_venue();
    _hint->setText(ui_text("kitchen.hint", {{"item", equipment_name(_selected)}}));

    const GameState& state = GameState::global();
    const Json goal = Milestones::next_goal(state.stats(), state.achieved_milestones);
    if (goal.empty()) {
        _next_goal->setText(ui_text("kitchen.all_goals"));
    } else {
        const Json args = {{"name", I18n::global().t(str_of(goal, "name_key", ""))},
                           {"cur", whole_number(real_of(goal, "current", 0.0))},
                           {"thr", whole_number(real_of(goal, "threshold", 0.0))}};
        _next_goal->setText(ui_text("kitchen.next_goal", args));
    }

    for (size_t i = 0; i < palette().size(); ++i) {
        const PaletteEntry& entry = palette()[i];
        // Every piece says what it costs before it is placed, even the free ones.
        const int price = EquipmentData::price(entry.equipment_id);
        const QString cost =
            price > 0 ? QString::fromStdString(money_text(price, 0)) : ui_text("kitchen.free");
        _palette_buttons[i]->setText(
            button_text(ui_text(entry.text_key) + QLatin1Char(' ') + cost));
    }
    for (const NavEntry& entry : navigation()) {
        if (auto* button = findChild<QPushButton*>(entry.button))
            button->setText(button_text(ui_text(entry.text_key)));
    }
    if (!_status_key.empty()) _status->setText(ui_text(_status_key, _status_args));

    _welcome_title->setText(ui_text("welcome.title"));
    _welcome_body->setText(ui_text("welcome.body"));
    _welcome_ok->setText(button_text(ui_text("welcome.ok")));
    _layout();
}

void Kitchen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            go_to("MainMenu");
            return;
        default:
            break;
    }
    Screen::keyPressEvent(event);
}

bool Kitchen::_reflow(QWidget* box, const std::vector<QPushButton*>& buttons, int width,
                      int height) {
    const int gap = HUB_GAP;
    int narrowest = UiKit::global().compact_button_size().width();
    for (QPushButton* button : buttons)
        narrowest = std::max(narrowest, button->minimumSizeHint().width());
    // The fewest columns whose rows fit the height: buttons as wide as the room allows, and
    // as many columns as it takes to keep every one in view.
    auto rows_height = [&](int columns, int cell) {
        int total = 0;
        for (size_t first = 0; first < buttons.size(); first += static_cast<size_t>(columns)) {
            int row = 0;
            for (size_t i = first;
                 i < std::min(buttons.size(), first + static_cast<size_t>(columns)); ++i)
                row = std::max(row, buttons[i]->hasHeightForWidth()
                                        ? buttons[i]->heightForWidth(cell)
                                        : buttons[i]->sizeHint().height());
            total += row + (first > 0 ? gap : 0);
        }
        return total;
    };
    int columns = 1;
    bool fits = false;
    const int most = std::max(1, static_cast<int>(buttons.size()));
    for (int c = 1; c <= most; ++c) {
        const int cell = (width - (c - 1) * gap) / c;
        if (c > 1 && cell < narrowest) break;
        columns = c;
        fits = rows_height(c, cell) <= height;
        if (fits) break;
    }
    // A fresh layout each time, so no column of an earlier, wider flow lingers.
    delete box->layout();
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        layout->addWidget(buttons[i], index / columns, index % columns);
    }
    for (int c = 0; c < columns; ++c) layout->setColumnStretch(c, 1);
    // Rows as tall as their wrapped texts, and the room left over below the last one.
    const int rows = (static_cast<int>(buttons.size()) + columns - 1) / columns;
    layout->setRowStretch(rows, 1);
    return fits;
}

void Kitchen::_flow_into(QScrollArea* scroll, const std::vector<QPushButton*>& buttons,
                         const QRect& area) {
    // Room for a scroll bar is given up only when the buttons would not fit without one.
    const int scrollbar = scroll->verticalScrollBar()->sizeHint().width();
    if (!_reflow(scroll->widget(), buttons, area.width(), area.height()))
        _reflow(scroll->widget(), buttons, std::max(0, area.width() - scrollbar), area.height());
    scroll->setGeometry(area.normalized().intersected(rect()));
}

void Kitchen::_layout() {
    if (_content == nullptr) return;
    const int w = width();
    const int h = height();
    const int gap = UiKit::GRID_GUTTER;
    const QMargins m = UiKit::safe_margins(Platform::safe_area(this), size());
    const QRect floor(KitchenGridView::ORIGIN, KitchenGridView::floor_rect().size());
    const int inner_width = std::max(0, w - m.left() - m.right());

    _content->setGeometry(rect());
    _overlay->setGeometry(rect());
    _overlay->raise();
    // Centred by hand: the card's height follows its wrapped text at the width it gets.
    const int card_width = std::min(WELCOME_MAX_WIDTH, inner_width);
    QLayout* card_layout = _welcome_card->layout();
    const int card_height =
        std::min(card_layout->totalHeightForWidth(card_width), h - m.top() - m.bottom());
    _welcome_card->setGeometry((w - card_width) / 2, (h - card_height) / 2, card_width,
                               std::max(0, card_height));

    _header->setGeometry(m.left(), m.top(), inner_width,
                         std::max(0, floor.top() - gap / 2 - m.top()));

    int palette_width = 1;
    for (QPushButton* button : _palette_buttons)
        palette_width =
            std::max({palette_width, button->sizeHint().width(), button->minimumWidth()});
    const int right_of_floor = floor.right() + 1 + gap;
    const int room_right = w - m.right() - right_of_floor;
    const int below_floor = floor.bottom() + 1 + gap;
    // Room is kept for a scroll bar, so showing one never squeezes a column.
    const int scrollbar = _nav_scroll->verticalScrollBar()->sizeHint().width();
    auto height_for = [](QWidget* box, int width) {
        const int height = box->layout()->totalHeightForWidth(width);
        return height >= 0 ? height : box->sizeHint().height();
    };

    QRect palette_area;
    int column_left = m.left();  // of the result lines and the screen buttons
    int column_top = below_floor;
    if (h > w && room_right >= 2 * palette_width + gap + scrollbar) {
        // A wide portrait: the palette beside the floor.
        palette_area = QRect(right_of_floor, floor.top(), room_right, floor.height());
    } else if (h > w) {
        // Portrait: the palette under the floor, the rest under the palette.
        _reflow(_palette_box, _palette_buttons, inner_width, h);
        const int height = height_for(_palette_box, inner_width);
        palette_area = QRect(m.left(), below_floor, inner_width, height);
        column_top = palette_area.bottom() + 1 + gap;
    } else {
        // Landscape: the palette just under the floor, the rest in a column to its right.
        // Buttons may come closer to the bottom edge than the margin, which is for text.
        const int top = floor.bottom() + 1 + HUB_GAP;
        palette_area = QRect(m.left(), top, floor.right() + 1 - m.left(), h - HUB_GAP - top);
        column_left = right_of_floor;
        column_top = floor.top();
    }
    const int column_width = std::max(0, w - m.right() - column_left);
    const QRect info(column_left, column_top, column_width, height_for(_info, column_width));
    const int nav_top = info.bottom() + 1 + gap;
    const int bottom = h > w ? m.bottom() : HUB_GAP;
    const QRect nav(column_left, nav_top, column_width, h - bottom - nav_top);

    _flow_into(_palette_scroll, _palette_buttons, palette_area);
    _info->setGeometry(info.normalized().intersected(rect()));
    _flow_into(_nav_scroll, _nav_buttons, nav);
}

}  // namespace isle
