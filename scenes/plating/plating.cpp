/*
 * Builds the dish screen and keeps it in step with the selected dish, the practice plate on it and
 * the global GameState. An accepted action changes one of these and then calls _refresh, which
 * works out the changing texts and enabled states afresh instead of patching single widgets. Price
 * and dish-of-the-day changes also go to the save file, while the serve count and its profit live
 * only in this screen. Selecting a dish replaces the plate and the component buttons; _add_buttons
 * must then match _components index by index, because _fit_widths and _refresh walk the two
 * together.
 */
#include "scenes/plating/plating.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "menu/dish_data.h"
#include "menu/recipe_library.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/audio.h"
#include "ui/column_flow.h"
#include "ui/juice.h"
#include "ui/screen_text.h"
#include "ui/svg_pixmap.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

// Both constants are narrow UTF-8 text with characters outside ASCII, so they are turned into a
// QString with fromUtf8 where they are used.
constexpr const char* LOCK_PREFIX = "\U0001F512 ";
constexpr const char* PRICE_SEPARATOR = "   ·   ";

// A button reads "&" as a shortcut marker; a name's own "&" must show as it is.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

QString dish_name(const std::string& dish_id) {
    return QString::fromStdString(I18n::global().t(DishData::name_key(dish_id)));
}

QString ingredient_name(const std::string& ingredient_id) {
    return QString::fromStdString(I18n::global().t(DishData::ingredient_name_key(ingredient_id)));
}

// Anything other than a list gives an empty result, so a missing or malformed value reads as no
// entries instead of failing.
std::vector<std::string> strings_of(const Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    // Items that are not strings are skipped, so one odd entry does not cost the good ones beside
    // it.
    for (const Json& item : list)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

// The widest of the texts on the button's font, with room for its padding and border.
int widest_text(QPushButton* button, const QStringList& texts) {
    // The style sheet's font applies only once the button is polished; measured earlier, the text
    // could get the width of the default font.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    // The texts are measured without the doubled "&" of button_text, which matches what the button
    // draws.
    return widest + 44;
}

// A frameless area that scrolls `content` up and down inside `parent`.
QScrollArea* scroll_of(QWidget* parent, const char* name, QWidget* content) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    // The content follows the width of the viewport, so with the horizontal bar off it has to fit
    // itself to that width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content, which is why the callers create it without a
    // parent.
    scroll->setWidget(content);
    return scroll;
}

}  // namespace

// ---- Entry

Plating::Plating(QWidget* parent) : Screen(parent), _dishes(DishData::all_ids()) {
    setObjectName("Plating");
    setFocusPolicy(Qt::StrongFocus);
    _build();
    // With no dishes _selected stays empty, and make_special and step_price then return without
    // doing anything.
    if (!_dishes.empty()) select(_dishes.front());
    // Runs after the first selection so that the fixed labels and the picker get their texts;
    // select itself sets only what depends on the dish.
    retranslate();
}

Plating::~Plating() = default;

// The recipes learned are read from the game state on each call and nothing is cached, so the next
// call already sees a newly learned one.
bool Plating::is_available(const std::string& dish_id) {
    return RecipeLibrary::is_available(dish_id, strings_of(GameState::global().known_recipes));
}

// Creates the widgets once, without most of their texts, which retranslate and _refresh fill in.
// The picker has to come before the plate panel, since _build_plate takes its parent from it.
// Neither panel is placed in the grid here: _arrange does that when the shape of the window is
// known.
void Plating::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER);

    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    _title = Theme::label(_content, "Title", "title");
    _back = Theme::button(_content, "BtnBack");
    UiKit::global().unify_buttons({_back});
    connect(_back, &QPushButton::clicked, this, [this] { go_to(QStringLiteral("Kitchen")); });
    header->addWidget(_title, 1);
    header->addWidget(_back, 0, Qt::AlignTop);
    layout->addLayout(header);

    // Each panel scrolls on its own, so the plate stays in sight while the player looks far
    // down the list of dishes.
    auto* body = new QWidget(_content);
    body->setObjectName("Body");
    _body = new QGridLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(UiKit::GRID_GUTTER);
    layout->addWidget(body, 1);

    // The picker: one toggle per dish, in sorted order.
    _picker = new QFrame(body);
    _picker->setObjectName("DishPicker");
    Theme::set_role(_picker, "panel");
    auto* picker_layout = new QVBoxLayout(_picker);
    const int pad = UiKit::PANEL_PADDING;
    // The right padding is split in two, half here and half inside the scrolled content, so the
    // scroll bar runs closer to the panel's edge while the content keeps its distance.
    picker_layout->setContentsMargins(pad, pad, pad / 2, pad);
    picker_layout->setSpacing(UiKit::GRID_GUTTER);
    _picker_title = Theme::label(_picker, "PickerTitle", "subtitle");
    picker_layout->addWidget(_picker_title);
    auto* list = new QWidget;
    list->setObjectName("DishList");
    auto* flow = new ColumnFlow(list, UiKit::GRID_GUTTER / 2);
    flow->setContentsMargins(0, 0, pad / 2, 0);  // clear of the scroll bar
    QList<QWidget*> compact;
    for (const std::string& id : _dishes) {
        auto* button = Theme::button(list, ("BtnDish_" + id).c_str());
        button->setCheckable(true);
        // The id is captured by value, because the handler runs long after the loop's reference
        // has ended.
        connect(button, &QPushButton::clicked, this, [this, id] { select(id); });
        flow->addWidget(button);
        // Pushed once per dish in the loop's order, which keeps _dish_buttons[i] the button of
        // _dishes[i]; select and retranslate rely on that.
        _dish_buttons.push_back(button);
        compact.push_back(button);
    }
    picker_layout->addWidget(scroll_of(_picker, "DishScroll", list), 1);

    _plate_panel = _build_plate();
    // The price buttons exist only after _build_plate has run, so sizing them in one group with
    // the dish buttons has to wait until here.
    compact.push_back(_price_down);
    compact.push_back(_price_up);
    UiKit::global().unify_compact(compact);
    UiKit::global().unify_buttons({_serve, _special});
}

QFrame* Plating::_build_plate() {
    // The parent is the picker's own parent, the body widget, so both panels can sit in the same
    // grid.
    auto* panel = new QFrame(_picker->parentWidget());
    panel->setObjectName("PlatePanel");
    Theme::set_role(panel, "panel");
    auto* outer = new QVBoxLayout(panel);
    const int pad = UiKit::PANEL_PADDING;
    outer->setContentsMargins(pad, pad, pad / 2, pad);
    auto* box = new QWidget;
    box->setObjectName("PlateBody");
    outer->addWidget(scroll_of(panel, "PlateScroll", box));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, pad / 2, 0);  // clear of the scroll bar
    layout->setSpacing(UiKit::GRID_GUTTER);

    // The picture beside the dish's name, price and figures.
    auto* top = new QHBoxLayout;
    top->setSpacing(UiKit::GRID_GUTTER);
    _art = new QLabel(box);
    _art->setObjectName("DishArt");
    // The size is fixed to that of the pixmap select asks for, so the facts beside the picture
    // stay put from one dish to the next.
    _art->setFixedSize(ART_SIZE, ART_SIZE);
    _art->setAlignment(Qt::AlignCenter);
    top->addWidget(_art, 0, Qt::AlignTop);
    auto* facts = new QVBoxLayout;
    facts->setSpacing(UiKit::GRID_GUTTER / 2);
    _dish_name = Theme::label(box, "DishName", "value");
    _price_line = Theme::label(box, "PriceLine", "");
    facts->addWidget(_dish_name);
    facts->addWidget(_price_line);
    // The buttons have a row of their own, so a longer price line never moves them.
    auto* price_row = new QHBoxLayout;
    price_row->setSpacing(UiKit::GRID_GUTTER / 2);
    _price_down = Theme::button(box, "BtnPriceDown");
    _price_up = Theme::button(box, "BtnPriceUp");
    // The buttons pass a direction of one step; the size of a step and the resulting price come
    // from DishData.
    connect(_price_down, &QPushButton::clicked, this, [this] { step_price(-1); });
    connect(_price_up, &QPushButton::clicked, this, [this] { step_price(1); });
    price_row->addWidget(_price_down);
    price_row->addWidget(_price_up);
    price_row->addStretch(1);
    facts->addLayout(price_row);
    _economics = Theme::label(box, "Economics", "hint");
    _tally = Theme::label(box, "Tally", "hint");
    facts->addWidget(_economics);
    facts->addWidget(_tally);
    facts->addStretch(1);
    top->addLayout(facts, 1);
    layout->addLayout(top);

    _checklist = new QWidget(box);
    _checklist->setObjectName("Checklist");
    _checklist_flow = new ColumnFlow(_checklist, UiKit::GRID_GUTTER / 2);
    layout->addWidget(_checklist);

    // A line is kept for the result, so the buttons below never jump when it appears.
    _completion = Theme::label(box, "Completion", "subtitle");
    _completion->setMinimumHeight(_completion->fontMetrics().height());
    layout->addWidget(_completion);

    auto* actions = new QWidget(box);
    actions->setObjectName("PlateActions");
    auto* action_flow = new ColumnFlow(actions, UiKit::GRID_GUTTER);
    _serve = Theme::button(actions, "BtnServe");
    _special = Theme::button(actions, "BtnSpecial");
    connect(_serve, &QPushButton::clicked, this, &Plating::serve);
    connect(_special, &QPushButton::clicked, this, &Plating::make_special);
    action_flow->addWidget(_serve);
    action_flow->addWidget(_special);
    layout->addWidget(actions);
    layout->addStretch(1);
    return panel;
}

// Side by side on a landscape window, the picker above the plate on a portrait one.
void Plating::_arrange(bool portrait) {
    // The stored value starts at -1, which equals neither 0 nor 1, so the first call places the
    // panels. Later calls with the same shape end here, and a plain resize does not rebuild the
    // grid.
    if (_portrait == static_cast<int>(portrait)) return;
    _portrait = portrait;
    // Both panels leave the grid before they are added again, since the plate panel would
    // otherwise keep its old cell as well. Removing a widget from a layout does not delete it or
    // change its parent.
    _body->removeWidget(_picker);
    _body->removeWidget(_plate_panel);
    if (portrait) {
        _body->addWidget(_picker, 0, 0);
        _body->addWidget(_plate_panel, 1, 0);
        // A grid keeps its stretch factors after its cells are emptied, so each branch sets both
        // columns. Portrait gives the unused second column 0; landscape gives the plate twice the
        // picker's share of the width.
        _body->setColumnStretch(0, 1);
        _body->setColumnStretch(1, 0);
    } else {
        _body->addWidget(_picker, 0, 0);
        _body->addWidget(_plate_panel, 0, 1);
        _body->setColumnStretch(0, 1);
        _body->setColumnStretch(1, 2);
    }
    // In portrait the height is shared 2 to 3, so 1000 spare pixels would go about 400 to the
    // picker and 600 to the plate. In landscape the second row is empty and gets no share.
    _body->setRowStretch(0, portrait ? 2 : 1);
    _body->setRowStretch(1, portrait ? 3 : 0);
}

// ---- Actions

void Plating::select(const std::string& dish_id) {
    // Starts a fresh plate even when the dish was already selected, so components added so far are
    // dropped; the serve count and profit stay.
    _selected = dish_id;
    _plate = DishAssembly(dish_id);
    _components.clear();
    // A component listed more than once gets a single button: bun, patty, bun gives bun and patty.
    // The linear search keeps the order of first appearance, which sorting or a set would lose.
    for (const std::string& part : _plate.required) {
        if (std::find(_components.begin(), _components.end(), part) == _components.end())
            _components.push_back(part);
    }
    // Sets every toggle, not just the new one. A press on the selected dish has already switched
    // its checkable button off, and this switches it on again.
    for (size_t i = 0; i < _dishes.size(); ++i) _dish_buttons[i]->setChecked(_dishes[i] == dish_id);
    _art->setPixmap(svg_pixmap(svg_asset("food", DishData::art_name(dish_id)), ART_SIZE));
    _dish_name->setText(dish_name(dish_id));
    // The order matters: _fit_widths and _refresh index _add_buttons by _components, so the
    // buttons must be rebuilt for the new dish first.
    _rebuild_checklist();
    _fit_widths();
    _refresh();
}

void Plating::_rebuild_checklist() {
    for (QPushButton* button : _add_buttons) {
        _checklist_flow->removeWidget(button);
        // Deletion waits for the event loop, so the old button is hidden now to keep it from
        // showing beside its replacements.
        button->hide();
        button->deleteLater();  // the press that replaced it may still be on the stack
    }
    _add_buttons.clear();
    for (const std::string& part : _components) {
        auto* button = Theme::button(_checklist, ("BtnAdd_" + part).c_str());
        // The component is copied into the handler, because select clears _components, and with it
        // the string the loop refers to.
        connect(button, &QPushButton::clicked, this, [this, part] { add_component(part); });
        _checklist_flow->addWidget(button);
        _add_buttons.push_back(button);
        // A child created under a parent already on screen starts hidden. Before the first show
        // this is skipped, as showing the parent shows its children too.
        if (_checklist->isVisible()) button->show();
    }
    QList<QWidget*> buttons;
    for (QPushButton* button : _add_buttons) buttons.push_back(button);
    UiKit::global().unify_buttons(buttons);
}

void Plating::add_component(const std::string& component) {
    // A component the plate refuses changes nothing, so the texts stay as they are and the
    // completion line does not pop again.
    if (!_plate.add(component)) return;
    _refresh();
    if (_plate.is_complete()) Juice::pop(_completion);
}

void Plating::serve() {
    // Repeats the conditions that enable the button, since this method is public and can be called
    // without a press.
    if (!_plate.is_complete() || !is_available(_selected)) return;
    ++_served;
    // The margin is added as it stands at this moment; a later price change does not alter what
    // earlier plates brought in.
    _profit += DishData::margin(_selected);
    // Emptying the plate before _refresh turns the component buttons on again and the serve button
    // off, ready for the next round.
    _plate.reset();
    Audio::global().play("confirm");
    _refresh();
    Juice::pop(_tally);
}

void Plating::make_special() {
    GameState& state = GameState::global();
    // A dish that already holds the title returns here as well, so a repeated call neither saves
    // nor plays the sound.
    if (_selected.empty() || !is_available(_selected) || state.dish_of_day == _selected) return;
    state.dish_of_day = _selected;
    _save();
    Audio::global().play("confirm");
    _refresh();
}

void Plating::step_price(int steps) {
    if (_selected.empty()) return;
    // Locked dishes can be priced too, as only an empty selection is turned away. The new price
    // must be in the game state before _save, which writes that state out.
    GameState::global().dish_prices[_selected] = DishData::stepped_price(_selected, steps);
    _save();
    _refresh();
}

// Writes the whole game state, not just the changed value, so callers make their change first.
void Plating::_save() { SaveManager::global().save(GameState::global().to_dict()); }

// ---- Texts

void Plating::retranslate() {
    _title->setText(ui_text("plating.title"));
    _back->setText(button_text(ui_text("common.back")));
    _picker_title->setText(ui_text("plating.dishes"));
    for (size_t i = 0; i < _dishes.size(); ++i) {
        const std::string& id = _dishes[i];
        QString text = dish_name(id);
        // The lock marks in the picker are set here and not in _refresh, which leaves the dish
        // buttons alone.
        if (!is_available(id)) text.prepend(QString::fromUtf8(LOCK_PREFIX));
        _dish_buttons[i]->setText(button_text(text));
    }
    _dish_name->setText(_selected.empty() ? QString() : dish_name(_selected));
    const Json step = {{"v", money_text(DishData::PRICE_STEP)}};
    _price_down->setText(button_text(ui_text("plating.price_down", step)));
    _price_up->setText(button_text(ui_text("plating.price_up", step)));
    _serve->setText(button_text(ui_text("plating.serve")));
    // Widths come before the refresh and are measured again for each language, because the longest
    // text may be a different one.
    _fit_widths();
    _refresh();
}

// Buttons whose text changes as the player acts keep the width of their longest text.
void Plating::_fit_widths() {
    // Measures both wordings of each button, whichever is shown now. If "add" needs 180 pixels and
    // "added" 210, the minimum is 210, or the common button width if that is larger, and the flow
    // does not shift on a press.
    for (size_t i = 0; i < _components.size(); ++i) {
        const Json args = {{"item", ingredient_name(_components[i]).toStdString()}};
        _add_buttons[i]->setMinimumWidth(
            std::max(UiKit::global().primary_button_size().width(),
                     widest_text(_add_buttons[i],
                                 {ui_text("plating.add", args), ui_text("plating.added", args)})));
    }
    _special->setMinimumWidth(std::max(
        UiKit::global().primary_button_size().width(),
        widest_text(_special, {ui_text("plating.set_special"), ui_text("plating.is_special")})));
}

void Plating::_refresh() {
    const GameState& state = GameState::global();
    const std::string& id = _selected;
    const bool available = is_available(id);

    _tally->setText(ui_text("plating.tally", {{"n", _served}, {"profit", money_text(_profit)}}));

    const double price = DishData::price(id);
    QString line = ui_text("plating.price_label") + QStringLiteral(": ") +
                   QString::fromStdString(money_text(price));
    // A dish without an entry counts as 0 sold, and the sales part is then left off the price
    // line.
    const int64_t sold = int_of(as_object(state.last_dish_sales), id, 0);
    if (sold > 0)
        line += QString::fromUtf8(PRICE_SEPARATOR) + ui_text("plating.sold_last", {{"n", sold}});
    _price_line->setText(line);
    // The comparisons are strict, so at the lowest price only the way up is open, and at the
    // highest only the way down.
    _price_down->setEnabled(!id.empty() && price > DishData::lowest_price(id));
    _price_up->setEnabled(!id.empty() && price < DishData::highest_price(id));

    _economics->setText(
        ui_text("plating.economics", {{"price", money_text(price)},
                                      {"cost", money_text(DishData::food_cost(id))},
                                      {"margin", money_text(DishData::margin(id))}}));

    for (size_t i = 0; i < _components.size(); ++i) {
        // The button stays on while the plate still needs its component, so one button can serve
        // for repeated portions.
        const bool more = _plate.needed(_components[i]) > 0;
        const Json args = {{"item", ingredient_name(_components[i]).toStdString()}};
        _add_buttons[i]->setText(
            button_text(ui_text(more ? "plating.add" : "plating.added", args)));
        _add_buttons[i]->setEnabled(more);
    }

    // The lock is tested first: a locked dish can be put together, but its line says locked even
    // when the plate is complete.
    if (!available)
        _completion->setText(ui_text("plating.locked"));
    else if (_plate.is_complete())
        _completion->setText(ui_text("plating.complete"));
    else
        _completion->clear();

    // Must agree with the checks in serve, or the button would offer a press that does nothing.
    _serve->setEnabled(!id.empty() && available && _plate.is_complete());
    const bool special = !id.empty() && state.dish_of_day == id;
    _special->setText(button_text(ui_text(special ? "plating.is_special" : "plating.set_special")));
    // Off for the current dish of the day as well, where the button only states the fact.
    _special->setEnabled(!id.empty() && available && !special);
}

// ---- Window

// ---- Screenshot tour

void Plating::add_shot_states(ShotStates& states) {
    states.add(
        "Plating", "plate",
        [](Screen& screen) {
            auto* plating = qobject_cast<Plating*>(&screen);
            if (plating == nullptr) return;
            // Selecting comes first, because it empties the plate and the steps after it act on
            // the selected dish. The result shows a price two steps up, the special set and two
            // components added.
            plating->select("cheeseburger");
            plating->step_price(1);
            plating->step_price(1);
            plating->make_special();
            plating->add_component("bun");
            plating->add_component("patty");
        },
        [] {
            // A count above zero is needed for the sales part of the price line to appear in the
            // picture.
            GameState::global().last_dish_sales = Json{{"cheeseburger", 7}};
        });
}

}  // namespace isle
