#include "scenes/character/character_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "player/backgrounds.h"
#include "progression/day_history.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/character/background_button.h"
#include "services/i18n.h"
#include "services/json.h"
#include "ui/ui_kit.h"
#include "ui/theme.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

constexpr int PANEL_MAX_WIDTH = 900;
// Background buttons are at least this large.
constexpr QSize BACKGROUND_BUTTON_MIN{420, 56};

// What a background changes, in numbers: "+€250 starting capital · +15% kitchen speed".
QString background_effects(const std::string& id) {
    QStringList parts;
    const double capital = Backgrounds::start_capital(id);
    if (capital > 0.0)
        parts << ui_text("background.effect.capital", {{"v", money_text(capital, 0)}});
    const double speed = Backgrounds::cook_speed(id);
    if (speed > 0.0) parts << ui_text("background.effect.cook", {{"pct", percent_text(speed)}});
    const double interest = Backgrounds::loan_interest_mult(id);
    if (interest < 1.0)
        parts << ui_text("background.effect.interest", {{"pct", percent_text(1.0 - interest)}});
    const double popularity = Backgrounds::start_popularity(id);
    if (popularity > 0.0)
        parts << ui_text("background.effect.popularity", {{"stars", stars_text(popularity * 5.0)}});
    return parts.join(QStringLiteral(" · "));
}

// The text of a background's name, its id when it names no key, its description and effects.
QString background_text(const Json& background) {
    const std::string id = str_of(background, "id", "");
    const Json* name_key = member(background, "name_key");
    const QString name = name_key != nullptr && name_key->is_string()
                             ? ui_text(name_key->get<std::string>())
                             : QString::fromStdString(id);
    const std::string desc_key = str_of(background, "desc_key", "");
    const QString desc = desc_key.empty() ? QString() : ui_text(desc_key);
    const QString effects = background_effects(id);
    // The numbers on a line of their own, where the eye finds them when comparing.
    return name + QStringLiteral(" — ") + desc +
           (effects.isEmpty() ? QString() : QLatin1Char('\n') + effects);
}

}  // namespace

CharacterView::CharacterView(QWidget* parent) : Screen(parent) {
    auto* outer = new QVBoxLayout(this);
    const int pad = UiKit::PANEL_PADDING;
    outer->setContentsMargins(pad, pad, pad, pad);

    auto* panel = new QFrame(this);
    panel->setObjectName("CharacterPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_MAX_WIDTH);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(pad * 2, pad * 2, pad * 2, pad * 2);
    column->setSpacing(UiKit::GRID_GUTTER);

    _title = Theme::label(panel, "Title", "title");
    _title->setAlignment(Qt::AlignCenter);
    _hint = Theme::label(panel, "Hint", "hint");
    _hint->setAlignment(Qt::AlignCenter);
    _name_label = Theme::label(panel, "NameLabel", "subtitle");
    _name_edit = new QLineEdit(panel);
    _name_edit->setObjectName("NameEdit");
    _name_edit->setMaxLength(NAME_MAX_LENGTH);
    column->addWidget(_title);
    column->addWidget(_hint);
    column->addSpacing(UiKit::GRID_GUTTER);
    column->addWidget(_name_label);
    column->addWidget(_name_edit);

    // A long list of backgrounds scrolls instead of pushing the buttons off the screen.
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("ListScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes straight to the buttons in it
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list = new QWidget(scroll);
    _list->setObjectName("List");
    auto* list_layout = new QVBoxLayout(_list);
    list_layout->setContentsMargins(0, 0, 0, 0);
    list_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    for (const Json& background : Backgrounds::all()) {
        const std::string id = str_of(background, "id", "");
        auto* button = new BackgroundButton(_list);
        button->setObjectName(QStringLiteral("Bg_") + QString::fromStdString(id));
        button->setMinimumSize(BACKGROUND_BUTTON_MIN);
        connect(button, &QPushButton::clicked, this, [this, id] { _select(id); });
        list_layout->addWidget(button);
        _background_buttons.push_back(button);
        _backgrounds.push_back(background);
    }
    list_layout->addStretch(1);
    scroll->setWidget(_list);
    column->addSpacing(UiKit::GRID_GUTTER);
    column->addWidget(scroll, 1);

    _back = Theme::button(panel, "BtnBack");
    _start = Theme::button(panel, "BtnStart");
    auto* actions = new QHBoxLayout;
    actions->setSpacing(UiKit::GRID_GUTTER);
    actions->addStretch(1);
    actions->addWidget(_back);
    actions->addWidget(_start);
    actions->addStretch(1);
    column->addLayout(actions);

    // The panel keeps its natural height, centred; on a short window the list scrolls.
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(panel, 100);
    centre->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    UiKit::global().unify_buttons({_start, _back});
    connect(_start, &QPushButton::clicked, this, [this] { _start_game(); });
    connect(_back, &QPushButton::clicked, this, [this] { go_to(escape_screen()); });
    // Typing the name is the first thing to do; Tab then walks the backgrounds and buttons.
    setFocusProxy(_name_edit);

    _selected = _backgrounds.empty() ? std::string() : str_of(_backgrounds.front(), "id", "");
}

void CharacterView::retranslate() {
    _title->setText(ui_text("character.title"));
    _hint->setText(ui_text("character.hint"));
    _name_label->setText(ui_text("character.name_label"));
    _name_edit->setPlaceholderText(ui_text("character.name_default"));
    for (int i = 0; i < _background_buttons.size(); ++i) {
        const Json& background = _backgrounds[static_cast<size_t>(i)];
        BackgroundButton* button = _background_buttons[i];
        button->setText(background_text(background));
        button->setChecked(str_of(background, "id", "") == _selected);
        button->updateGeometry();  // the wrapped height follows the text
    }
    _start->setText(ui_text("character.start"));
    _back->setText(ui_text("common.back"));
}

void CharacterView::_select(const std::string& id) {
    _selected = id;
    retranslate();
}

void CharacterView::_start_game() {
    GameState& state = GameState::global();
    state.reset();  // keeps welcome_seen
    QString name = _name_edit->text().trimmed();
    if (name.isEmpty()) name = ui_text("character.name_default");
    state.venue_name = name.toStdString();
    Backgrounds::start_game(state, _selected);    // the id, the start capital, the popularity floor
    SaveManager::global().save(state.to_dict());  // replaces any earlier game
    DayHistory::global().reset();                 // and its days with it
    go_to("Kitchen");
}

}  // namespace isle
