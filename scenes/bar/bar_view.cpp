/*
 * Lets the player mix a drink from ingredients, judges it and keeps it in a library. _mix holds
 * the chosen ingredient ids: toggle(), use_library_entry() and clear_mix() change it and then call
 * _refresh(), which derives the checked buttons, quality, verdict and Save button from it.
 * save_mix() carries a new mix into the library, the global game state and the save file. The
 * library and the barista's skill are read once, in the constructor, before _build() makes the
 * widgets and retranslate() fills them. Buttons are matched to ingredients and library entries by
 * position, so those orders must stay the same.
 */
#include "scenes/bar/bar_view.h"

#include <algorithm>
#include <set>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "bar/pairing.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "staff/staff.h"
#include "ui/column_flow.h"
#include "ui/juice.h"
#include "ui/screen_text.h"
#include "ui/svg_pixmap.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

// A button reads "&" as a shortcut marker; a name's own "&" must show as it is.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

std::string ingredient_name(const std::string& id) {
    return I18n::global().t(Pairing::ingredient_name_key(id));
}

// Repeats count once: lime, lime and mint make two. An empty mix gives zero.
size_t distinct_count(const std::vector<std::string>& mix) {
    return std::set<std::string>(mix.begin(), mix.end()).size();
}

// A library entry's label: its name, or the names of its ingredients for a mix without one.
QString entry_label(const Json& entry) {
    // A named entry is looked up by its translation key. Otherwise the ingredient names in the
    // current language are joined, with the separator put in from the second name on, as in "Gin +
    // Lime".
    const std::string key = str_of(entry, "name_key", "");
    if (!key.empty()) return ui_text(key);
    std::string joined;
    for (const std::string& id : Pairing::ids_of(list_of(entry, "ingredients"))) {
        if (!joined.empty()) joined += " + ";
        joined += ingredient_name(id);
    }
    return QString::fromStdString(joined);
}

}  // namespace

// ---- Entry

BarView::BarView(QWidget* parent) : Screen(parent), _ingredients(Pairing::all_ingredients()) {
    setObjectName("BarView");
    setFocusPolicy(Qt::StrongFocus);
    const GameState& state = GameState::global();
    // This has to come before _build(), which makes one button for each entry the library knows at
    // that moment.
    _library.from_array(state.drink_library);
    Staff roster;
    roster.load_dicts(state.staff);
    // The skill is held to the range 0 to 1, so 1.3 would count as 1. It is a copy, and staff
    // changes made while the screen is open do not reach it.
    _barista = std::clamp(roster.best_skill("barista"), 0.0, 1.0);
    _build();
    retranslate();
}

BarView::~BarView() = default;

// Callers cast the panel's layout to QVBoxLayout without a check, so the layout made here must
// keep that type.
QFrame* BarView::_panel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    Theme::set_role(panel, "panel");
    auto* layout = new QVBoxLayout(panel);
    const int pad = UiKit::PANEL_PADDING;
    layout->setContentsMargins(pad, pad, pad, pad);
    layout->setSpacing(UiKit::GRID_GUTTER);
    return panel;
}

// Creates the widgets without their texts, which retranslate() sets. It is meant to run once,
// since it appends to the button vectors and does not clear them.
void BarView::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER);

    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    _title = Theme::label(_content, "Title", "title");
    _hint = Theme::label(_content, "Hint", "hint");
    texts->addWidget(_title);
    texts->addWidget(_hint);
    _back = Theme::button(_content, "BtnBack");
    UiKit::global().unify_buttons({_back});
    connect(_back, &QPushButton::clicked, this, [this] { go_to(QStringLiteral("Kitchen")); });
    header->addLayout(texts, 1);
    header->addWidget(_back, 0, Qt::AlignTop);
    layout->addLayout(header);

    // The ingredients and the library scroll; the glass beside them stays in sight, so the
    // result of every press can be read.
    auto* body = new QWidget(_content);
    body->setObjectName("Body");
    _body = new QGridLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(UiKit::GRID_GUTTER);
    layout->addWidget(body, 1);
    _lists = new QScrollArea(body);
    _lists->setObjectName("BodyScroll");
    _lists->setWidgetResizable(true);
    _lists->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _lists->setFrameShape(QFrame::NoFrame);
    // Made without a parent because the scroll area takes ownership in setWidget().
    auto* lists = new QWidget;
    lists->setObjectName("Lists");
    auto* lists_layout = new QVBoxLayout(lists);
    lists_layout->setContentsMargins(0, 0, 0, 0);
    lists_layout->setSpacing(UiKit::GRID_GUTTER);
    _lists->setWidget(lists);

    // The ingredients, each a toggle with its picture.
    _ingredient_panel = _panel(lists, "Ingredients");
    // The panel already has a layout of its own, so the flow gets no parent widget and goes in as
    // an item of that layout.
    auto* flow = new ColumnFlow(nullptr, UiKit::GRID_GUTTER / 2);
    QList<QWidget*> compact;
    for (const std::string& id : _ingredients) {
        auto* button = Theme::button(_ingredient_panel, ("BtnIng_" + id).c_str());
        // A click flips the check mark before the handler runs. _refresh() then sets it again from
        // _mix, so the mix and not the button decides what is shown as chosen.
        button->setCheckable(true);
        button->setIcon(QIcon(svg_pixmap(svg_asset("drinks", id), ICON_SIZE)));
        button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
        connect(button, &QPushButton::clicked, this, [this, id] { toggle(id); });
        flow->addWidget(button);
        // Pushed in the order of _ingredients; retranslate() and _refresh() use one index for both
        // vectors.
        _ingredient_buttons.push_back(button);
        compact.push_back(button);
    }
    _ingredient_panel->layout()->addItem(flow);
    static_cast<QVBoxLayout*>(_ingredient_panel->layout())->addStretch(1);
    UiKit::global().unify_compact(compact);

    // The library: presets first, then the player's mixes, each new one at the end.
    _library_panel = _panel(lists, "Library");
    _library_title = Theme::label(_library_panel, "LibraryTitle", "subtitle");
    _library_panel->layout()->addWidget(_library_title);
    _library_box = new QWidget(_library_panel);
    _library_box->setObjectName("LibraryButtons");
    _library_flow = new ColumnFlow(_library_box, UiKit::GRID_GUTTER / 2);
    _library_panel->layout()->addWidget(_library_box);
    static_cast<QVBoxLayout*>(_library_panel->layout())->addStretch(1);
    lists_layout->addWidget(_ingredient_panel);
    lists_layout->addWidget(_library_panel, 1);
    // The constructor has loaded the library by now, so presets and earlier mixes get their
    // buttons here. Mixes saved later add theirs in save_mix().
    const int entries = static_cast<int>(_library.known().size());
    for (int i = 0; i < entries; ++i) _add_library_button();

    // The glass: barista, quality, what is served, the verdict, keep and clear.
    _mix_panel = _panel(body, "MixPanel");
    auto* mix_layout = static_cast<QVBoxLayout*>(_mix_panel->layout());
    _barista_line = Theme::label(_mix_panel, "Barista", "hint");
    _quality_bar = new QProgressBar(_mix_panel);
    _quality_bar->setObjectName("QualityBar");
    _quality_bar->setRange(0, 100);
    _quality_bar->setTextVisible(false);
    _quality_bar->setFixedHeight(18);
    _quality = Theme::label(_mix_panel, "Quality", "subtitle");
    _served = Theme::label(_mix_panel, "Served", "");
    _verdict = Theme::label(_mix_panel, "Verdict", "value");
    // Each line keeps its room while empty, so the buttons below never jump.
    for (QLabel* line : {_quality, _served, _verdict})
        line->setMinimumHeight(line->fontMetrics().height());
    mix_layout->addWidget(_barista_line);
    mix_layout->addWidget(_quality_bar);
    mix_layout->addWidget(_quality);
    mix_layout->addWidget(_served);
    mix_layout->addWidget(_verdict);
    auto* actions = new QWidget(_mix_panel);
    actions->setObjectName("MixActions");
    auto* action_flow = new ColumnFlow(actions, UiKit::GRID_GUTTER);
    _save = Theme::button(actions, "BtnSave");
    _clear = Theme::button(actions, "BtnClear");
    connect(_save, &QPushButton::clicked, this, &BarView::save_mix);
    connect(_clear, &QPushButton::clicked, this, &BarView::clear_mix);
    action_flow->addWidget(_save);
    action_flow->addWidget(_clear);
    UiKit::global().unify_buttons({_save, _clear});
    mix_layout->addWidget(actions);
    mix_layout->addStretch(1);
}

void BarView::_add_library_button() {
    // The count before adding is the new button's index, starting at 0, and also the position of
    // its entry in known(). This holds as long as new mixes go to the end of the library and no
    // button is removed.
    const int index = static_cast<int>(_library_buttons.size());
    auto* button = Theme::button(_library_box, ("BtnMix_" + std::to_string(index)).c_str());
    connect(button, &QPushButton::clicked, this, [this, index] { use_library_entry(index); });
    _library_flow->addWidget(button);
    _library_buttons.push_back(button);
    UiKit::global().unify_compact({button});
    // Qt leaves a child hidden when it is added to a parent that is already visible. During
    // _build() the box is not yet on screen, and its buttons appear together with it.
    if (_library_box->isVisible()) button->show();
}

// The lists beside the glass on a landscape window; on a portrait one the glass comes first.
void BarView::_arrange(bool portrait) {
    if (_portrait == static_cast<int>(portrait)) return;
    _portrait = portrait;
    _body->removeWidget(_lists);
    _body->removeWidget(_mix_panel);
    if (portrait) {
        _body->addWidget(_mix_panel, 0, 0);
        _body->addWidget(_lists, 1, 0);
        // Stretch factors stay with the grid after its widgets are removed, so both directions set
        // all four. Otherwise the empty second column or row would keep a share of the space from
        // the layout before.
        _body->setColumnStretch(0, 1);
        _body->setColumnStretch(1, 0);
        _body->setRowStretch(0, 0);
        _body->setRowStretch(1, 1);
    } else {
        _body->addWidget(_lists, 0, 0);
        _body->addWidget(_mix_panel, 0, 1);
        // The lists and the glass share the width three to two; of 1000 pixels, that is about 600
        // and 400 before spacing and minimum sizes.
        _body->setColumnStretch(0, 3);
        _body->setColumnStretch(1, 2);
        _body->setRowStretch(0, 1);
        _body->setRowStretch(1, 0);
    }
}

// ---- Actions

void BarView::toggle(const std::string& ingredient) {
    // A second press on an ingredient takes it out again, so toggling alone puts no ingredient in
    // twice. New ones go to the end, which keeps the order in which they were chosen.
    auto found = std::find(_mix.begin(), _mix.end(), ingredient);
    if (found != _mix.end())
        _mix.erase(found);
    else
        _mix.push_back(ingredient);
    _refresh();
}

void BarView::use_library_entry(int index) {
    const Json known = _library.known();
    // The index is checked against the library as it is now; one out of range leaves the mix
    // alone.
    if (index < 0 || index >= static_cast<int>(known.size())) return;
    // The entry replaces the current mix and is not added to it.
    _mix = Pairing::ids_of(list_of(known[static_cast<size_t>(index)], "ingredients"));
    _refresh();
}

void BarView::save_mix() {
    // When the library does not take the mix, nothing else happens: no change to the game state,
    // no save and no button.
    if (!_library.discover(_mix)) return;
    // The library has to be copied into the game state before the save, because to_dict() writes
    // out that state and not this screen's copy.
    GameState::global().drink_library = _library.to_array();
    SaveManager::global().save(GameState::global().to_dict());
    // The new button must exist before retranslate(), which gives it its label, and before the
    // animation, which takes the last button. The _refresh() at the end of retranslate() also asks
    // the library again whether the mix can still be saved.
    _add_library_button();
    retranslate();
    Juice::pop(_library_buttons.back());
}

void BarView::clear_mix() {
    _mix.clear();
    _refresh();
}

// ---- Verdicts

const char* BarView::verdict_key(double quality) {
    // The limits are tested from the top down, and a quality exactly on a limit gets the better
    // verdict. verdict_colour() has to use the same limits, or words and colour would disagree.
    if (quality >= GREAT_QUALITY) return "bar.verdict_great";
    if (quality >= OK_QUALITY) return "bar.verdict_ok";
    return "bar.verdict_poor";
}

// Deep shades of the green, amber and red of the theme, so the words read on a panel.
QColor BarView::verdict_colour(double quality) {
    if (quality >= GREAT_QUALITY) return QColor(0x21, 0x6E, 0x39);
    if (quality >= OK_QUALITY) return QColor(0x8A, 0x5A, 0x00);
    return QColor(0xB3, 0x26, 0x1E);
}

// ---- Texts

void BarView::retranslate() {
    _title->setText(ui_text("bar.title"));
    _hint->setText(ui_text("bar.hint"));
    _back->setText(button_text(ui_text("common.back")));
    _library_title->setText(ui_text("bar.presets"));
    for (size_t i = 0; i < _ingredients.size(); ++i)
        _ingredient_buttons[i]->setText(
            button_text(QString::fromStdString(ingredient_name(_ingredients[i]))));
    const Json known = _library.known();
    // Bounded by both lengths, so a button without an entry, or an entry without a button, is
    // passed over and not read out of range.
    for (size_t i = 0; i < _library_buttons.size() && i < known.size(); ++i)
        _library_buttons[i]->setText(button_text(entry_label(known[i])));
    _barista_line->setText(ui_text("bar.barista", {{"pct", percent_text(_barista)}}));
    _save->setText(button_text(ui_text("bar.save")));
    _clear->setText(button_text(ui_text("bar.clear")));
    // The quality, served and verdict lines are translated too, but depend on the mix, so their
    // texts are left to _refresh().
    _refresh();
}

void BarView::_refresh() {
    for (size_t i = 0; i < _ingredients.size(); ++i) {
        const bool in_mix = std::find(_mix.begin(), _mix.end(), _ingredients[i]) != _mix.end();
        // setChecked() does not emit clicked(), so this does not lead back into toggle().
        _ingredient_buttons[i]->setChecked(in_mix);
    }

    // A mix needs two different ingredients to be judged. Below that the result lines are emptied
    // and Save is disabled, and the early return keeps the pairing functions from being asked.
    if (distinct_count(_mix) < 2) {
        _quality->setText(ui_text("bar.empty"));
        _served->clear();
        _verdict->clear();
        _quality_bar->setValue(0);
        _tint_bar(Theme::idle());
        _save->setEnabled(false);
        return;
    }
    // The verdict and its colour rate the mix itself. The barista's skill goes into the served
    // line alone, so a great mix stays great with a weak barista.
    const double quality = Pairing::cocktail_quality(_mix);
    const int pct = Pairing::quality_percent(_mix);
    _quality->setText(ui_text("bar.quality", {{"pct", pct}}));
    _served->setText(
        ui_text("bar.served", {{"pct", percent_text(Pairing::served_quality(_mix, _barista))}}));
    const QColor colour = verdict_colour(quality);
    _verdict->setText(ui_text(verdict_key(quality)));
    _verdict->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // QProgressBar ignores a value outside its range and would go on showing the previous mix, so
    // the percentage is clamped first.
    _quality_bar->setValue(std::clamp(pct, 0, 100));
    _tint_bar(colour);
    // Save is open for a mix that counts as discoverable and is not in the library yet.
    _save->setEnabled(Pairing::is_discoverable(_mix) && !_library.contains(_mix));
}

// Restyles the bar only when its colour changes.
void BarView::_tint_bar(const QColor& colour) {
    if (colour == _bar_colour) return;
    _bar_colour = colour;
    // Setting a style sheet makes Qt work out the widget's style again, which is wasted effort on
    // presses that leave the verdict as it was.
    _quality_bar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background: %1; border-radius: 7px; }")
            .arg(colour.name()));
}

// ---- Window

// ---- Screenshot tour

void BarView::add_shot_states(ShotStates& states) {
    // The first function acts on a finished screen, the second fills the game state. The
    // constructor copies the library and the barista's skill, so the staged values count for a
    // screen created after them.
    states.add(
        "BarView", "mix",
        [](Screen& screen) {
            auto* bar = qobject_cast<BarView*>(&screen);
            if (bar == nullptr) return;
            // Toggling three different ingredients into an empty mix passes the minimum of two, so
            // the quality lines are filled.
            for (const char* id : {"rum", "mint", "lime"}) bar->toggle(id);
        },
        [] {
            GameState& state = GameState::global();
            // A saved mix is stored as a plain array of ingredient ids, and the library is an
            // array of those; this one holds a single mix of four.
            state.drink_library = Json::array({Json::array({"gin", "lime", "mint", "tonic"})});
            state.staff =
                Json::array({{{"name", "Mara"}, {"role_id", "barista"}, {"skill", 0.55}}});
        });
}

}  // namespace isle
