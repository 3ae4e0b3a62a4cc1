/*
 * Shows the rooms, their prices and the wellness upgrades, and turns button presses into calls on
 * Hotel. Each action passes the global game state to Hotel and commits only when the call
 * succeeds. retranslate() derives all texts and enabled states from that game state, plus the
 * result of the last night. That result lives in the view alone and is gone with it. Upgrade ids
 * and their buttons sit in two lists that share one index, filled together in the constructor.
 */
#include "scenes/hotel/hotel_view.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "hotel/hotel.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {
// Anything but an array counts as owning nothing, so an odd value in the state does not reach the
// search. The id is wrapped as Json to compare like with like.
bool owns(const Json& ids, const std::string& id) {
    return ids.is_array() && std::find(ids.begin(), ids.end(), Json(id)) != ids.end();
}
}  // namespace

HotelView::HotelView(QWidget* parent) : BusinessScreen(parent, "HotelView", "hotel.title") {
    QFrame* rooms = add_panel("RoomsPanel");
    // QFrame::layout() returns the base QLayout, which has no addLayout(); the cast relies on
    // add_panel() giving the frame a QVBoxLayout.
    auto* rooms_layout = static_cast<QVBoxLayout*>(rooms->layout());
    _money = Theme::label(rooms, "Money", "value");
    _rooms = Theme::label(rooms, "Rooms", "subtitle");
    _rate = Theme::label(rooms, "Rate", "");
    rooms_layout->addWidget(_money);
    rooms_layout->addWidget(_rooms);
    rooms_layout->addWidget(_rate);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(UiKit::GRID_GUTTER);
    _add_room = WrapButton::make(rooms, "BtnAddRoom");
    _run_night = WrapButton::make(rooms, "BtnRunNight");
    actions->addWidget(_add_room);
    actions->addWidget(_run_night);
    actions->addStretch(1);
    rooms_layout->addLayout(actions);
    connect(_add_room, &QPushButton::clicked, this, &HotelView::add_room);
    connect(_run_night, &QPushButton::clicked, this, &HotelView::run_night);

    _night = Theme::label(rooms, "LastNight", "subtitle");
    _breakfast = Theme::label(rooms, "Breakfast", "");
    rooms_layout->addWidget(_night);
    rooms_layout->addWidget(_breakfast);

    QFrame* wellness = add_panel("WellnessPanel");
    QList<QWidget*> buttons = {_add_room, _run_night};
    for (const Json& upgrade : Hotel::wellness()) {
        // Read before the id is stored, so it is the position this upgrade is about to take. The
        // lambda keeps the number by value, and buy_upgrade() looks the id up again.
        const size_t index = _upgrades.size();
        const std::string id = str_of(upgrade, "id", "");
        auto* button = WrapButton::make(wellness, ("BtnUpgrade_" + id).c_str());
        connect(button, &QPushButton::clicked, this, [this, index] { buy_upgrade(index); });
        wellness->layout()->addWidget(button);
        _upgrades.push_back(id);
        _upgrade_buttons.push_back(button);
        buttons.push_back(button);
    }
    // Without upgrades the panel would be an empty frame.
    if (_upgrades.empty()) wellness->hide();
    UiKit::global().unify_buttons(buttons);
}

void HotelView::retranslate() {
    BusinessScreen::retranslate();
    const GameState& state = GameState::global();
    _money->setText(ui_text("hotel.money", {{"v", money_text(state.money, 0)}}));
    _rooms->setText(ui_text("hotel.rooms", {{"n", state.hotel_rooms}}));
    _rate->setText(
        ui_text("hotel.rate", {{"rate", money_text(Hotel::rate_with(state.hotel_upgrades), 0)},
                               {"clean", money_text(Hotel::clean_cost(), 0)}}));

    for (size_t i = 0; i < _upgrade_buttons.size(); ++i) {
        const std::string& id = _upgrades[i];
        const std::string name = I18n::global().t(Hotel::upgrade_name_key(id));
        const double cost = Hotel::upgrade_cost(id);
        QPushButton* button = _upgrade_buttons[i];
        // Ownership is tested before money, so an owned upgrade reads as owned whatever the player
        // can afford.
        if (owns(state.hotel_upgrades, id)) {
            button->setText(button_text(ui_text("hotel.upgrade_owned", {{"name", name}})));
            button->setEnabled(false);
        } else {
            button->setText(button_text(
                ui_text("hotel.upgrade_buy", {{"name", name}, {"cost", money_text(cost, 0)}})));
            // Having exactly the price is enough: 500 in hand enables a button that costs 500.
            button->setEnabled(state.money >= cost);
        }
    }
    const double room_price = Hotel::room_price();
    _add_room->setText(
        button_text(ui_text("hotel.add_room", {{"price", money_text(room_price, 0)}})));
    _add_room->setEnabled(state.money >= room_price);
    _run_night->setText(button_text(ui_text("hotel.run_night")));
    _run_night->setEnabled(state.hotel_rooms > 0);

    // Before the first night of this visit the line holds a hint if there are no rooms, and is
    // otherwise empty and hidden below.
    if (_last.empty()) {
        _night->setText(state.hotel_rooms > 0 ? QString() : ui_text("hotel.no_rooms"));
        _breakfast->clear();
    } else {
        // Fields missing from the result read as 0, so a partial result still gives a complete
        // line.
        const Json& night = as_object(member(_last, "night"));
        const Json& breakfast = as_object(member(_last, "breakfast"));
        _night->setText(
            ui_text("hotel.last_night", {{"occ", int_of(night, "occupied", 0)},
                                         {"rooms", int_of(night, "rooms", 0)},
                                         {"net", money_text(real_of(night, "net", 0.0), 0)}}));
        _breakfast->setText(
            ui_text("hotel.breakfast", {{"covers", int_of(breakfast, "covers", 0)},
                                        {"net", money_text(real_of(breakfast, "net", 0.0), 0)}}));
    }
    // An empty line takes no room; the lines sit below the buttons, so a result that arrives
    // never moves the button just pressed.
    _night->setVisible(!_night->text().isEmpty());
    _breakfast->setVisible(!_breakfast->text().isEmpty());
}

void HotelView::buy_upgrade(size_t index) {
    // The index is unsigned, so this one comparison covers every value outside the list.
    if (index >= _upgrades.size()) return;
    if (Hotel::buy_upgrade(GameState::global(), _upgrades[index])) commit();
}

void HotelView::add_room() {
    if (Hotel::add_room(GameState::global())) commit();
}

void HotelView::run_night() {
    Json result = Hotel::run_night(GameState::global());
    // An empty result leaves the previous night on show and commits nothing.
    if (result.empty()) return;  // no rooms
    // Stored before commit(), so that a retranslate() set off by it already finds this night's
    // figures.
    _last = std::move(result);
    commit();
}

void HotelView::add_shot_states(ShotStates& states) {
    // Sets the money alone; the rooms are left as the game state has them.
    states.add("HotelView", "empty", {}, [] { GameState::global().money = 1650.0; });
    // The first function acts on a live screen, the second on the game state alone. The night
    // depends on the 4 rooms set there, since run_night() returns without a result when there are
    // none.
    states.add(
        "HotelView", "night",
        [](Screen& screen) {
            if (auto* view = qobject_cast<HotelView*>(&screen)) view->run_night();
        },
        [] {
            GameState& game = GameState::global();
            game.money = 4200.0;
            game.popularity = 0.64;
            game.season_id = "summer";
            game.hotel_rooms = 4;
            game.hotel_upgrades = Json::array({"sauna"});
        });
}

}  // namespace isle
