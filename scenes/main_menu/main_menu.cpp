#include "scenes/main_menu/main_menu.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/screen_registry.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "service/venue_state.h"
#include "save/save_manager.h"
#include "scenes/main_menu/language_row.h"
#include "scenes/main_menu/svg_backdrop.h"
#include "services/i18n.h"
#include "services/json.h"
#include "services/resources.h"
#include "ui/ui_kit.h"
#include "ui/juice.h"
#include "ui/question.h"
#include "ui/theme.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

// Wide enough for the buttons and a two-line title, narrow enough to read on a wide screen.
constexpr int PANEL_MAX_WIDTH = 760;

QLabel* centered_label(QWidget* parent, const char* name, const QString& role) {
    QLabel* label = Theme::label(parent, name, role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

MainMenu::MainMenu(QWidget* parent) : Screen(parent) {
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);
    safe_layout->setSpacing(UiKit::GRID_GUTTER);

    auto* panel = new QFrame(_safe);
    panel->setObjectName("MenuPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_MAX_WIDTH);
    auto* panel_layout = new QVBoxLayout(panel);
    const int pad = UiKit::PANEL_PADDING;
    panel_layout->setContentsMargins(pad * 2, pad * 2, pad * 2, pad * 2);
    panel_layout->setSpacing(UiKit::GRID_GUTTER);

    _title = centered_label(panel, "Title", "title");
    _subtitle = centered_label(panel, "Subtitle", "subtitle");
    _save_info = centered_label(panel, "SaveInfo", "hint");
    panel_layout->addWidget(_title);
    panel_layout->addWidget(_subtitle);
    panel_layout->addWidget(_save_info);
    panel_layout->addSpacing(UiKit::GRID_GUTTER);

    _new_game = Theme::button(panel, "NewGame");
    _continue = Theme::button(panel, "Continue");
    _coop = Theme::button(panel, "Coop");
    _settings = Theme::button(panel, "Settings");
    _quit = Theme::button(panel, "Quit");
    for (QPushButton* button : {_new_game, _continue, _coop, _settings, _quit})
        panel_layout->addWidget(button, 0, Qt::AlignHCenter);
    panel_layout->addSpacing(UiKit::GRID_GUTTER);

    _lang_row = new LanguageRow(panel);
    _lang_row->setObjectName("LangRow");
    panel_layout->addWidget(_lang_row, 0, Qt::AlignHCenter);

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(panel, 100);
    centre->addStretch(1);
    safe_layout->addStretch(1);
    safe_layout->addLayout(centre);
    safe_layout->addStretch(1);

    // On a card of its own, so it stays readable over any backdrop.
    auto* footer_card = new QFrame(_safe);
    footer_card->setObjectName("FooterPanel");
    Theme::set_role(footer_card, "panel");
    auto* footer_layout = new QVBoxLayout(footer_card);
    footer_layout->setContentsMargins(pad, pad / 4, pad, pad / 4);
    _footer = centered_label(footer_card, "Footer", "hint");
    _footer->setWordWrap(false);  // one short line; wrapping would squeeze the card narrow
    footer_layout->addWidget(_footer);
    safe_layout->addWidget(footer_card, 0, Qt::AlignHCenter);

    if (auto picture = svg_asset("env", "menu_bg")) {
        const auto file = resource_root() / *picture;
        _backdrop = new SvgBackdrop(QString::fromStdString(file.string()), this);
        _backdrop->setObjectName("Backdrop");
        // Over the screen's own background, under everything else.
        _backdrop->lower();
        _backdrop->setGeometry(rect());
    }

    UiKit::global().unify_buttons({_new_game, _continue, _coop, _settings, _quit});
    connect(_new_game, &QPushButton::clicked, this, [this] { _new_game_asked(); });
    connect(_continue, &QPushButton::clicked, this, [this] { _continue_game(); });
    connect(_coop, &QPushButton::clicked, this, [this] { _open_coop(); });
    connect(_settings, &QPushButton::clicked, this, [this] { go_to("SettingsView"); });
    connect(_quit, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });

    _continue->setEnabled(SaveManager::global().has_save());
    _coop->setVisible(ScreenRegistry::global().has("CoopLobby"));
    setFocusProxy(_new_game);
    arrange();
}

QString MainMenu::save_info_line() {
    const Json summary = SaveManager::global().summary();
    if (!flag_of(summary, "has", false)) return {};
    const Json args = {
        {"day", int_of(summary, "day", 1)},
        // Whole euros, halves away from zero like every whole number the game shows.
        {"money", money_text(real_of(summary, "money", 0.0), 0)},
        {"stars", stars_text(real_of(summary, "stars", 0.0))},
    };
    const QString line = ui_text("menu.save_info", args);
    const QString name = QString::fromStdString(str_of(summary, "name", ""));
    return name.isEmpty() ? line : name + QStringLiteral(" · ") + line;
}

void MainMenu::retranslate() {
    _title->setText(ui_text("app.title"));
    _subtitle->setText(ui_text("app.subtitle"));
    _new_game->setText(ui_text("menu.new_game"));
    _continue->setText(ui_text("menu.continue"));
    _coop->setText(ui_text("menu.coop"));
    _settings->setText(ui_text("menu.settings"));
    _quit->setText(ui_text("menu.quit"));
    _footer->setText(ui_text("footer.version"));
    // Read again from the file, so the line follows the language like every other text.
    const QString line = save_info_line();
    _save_info->setText(line);
    _save_info->setVisible(!line.isEmpty());
    _lang_row->sync();
}

void MainMenu::_new_game_asked() {
    const QString line = save_info_line();
    if (line.isEmpty()) {
        go_to("CharacterView");
        return;
    }
    // A new game is saved over the old one: say which game that is before it goes.
    Question::ask(this, ui_text("menu.ask_new_game", {{"game", line.toStdString()}}),
                  ui_text("menu.new_game_anyway"), ui_text("common.cancel"),
                  [this] { go_to("CharacterView"); });
}

void MainMenu::_continue_game() {
    // Over the state in memory: members the file lacks keep their values.
    GameState::global().from_dict(SaveManager::global().load_data());
    // A game whose last day went bankrupt is over: it opens on that day's report, whose button
    // starts again, and never goes back into play.
    Bistro venue;
    copy_in(GameState::global(), venue);
    go_to(venue.day_status() == "bankrupt" ? "BistroView" : "Kitchen");
}

void MainMenu::_open_coop() {
    // Hosting shares the player's own bistro, so the lobby starts from the saved game.
    if (SaveManager::global().has_save())
        GameState::global().from_dict(SaveManager::global().load_data());
    go_to("CoopLobby");
}

void MainMenu::keyPressEvent(QKeyEvent* event) {
    // Escape on the first screen means leaving the game, so it asks first.
    if (event->key() == Qt::Key_Escape) {
        Question::ask(this, ui_text("menu.ask_quit"), ui_text("menu.quit"),
                      ui_text("common.cancel"), [] { QCoreApplication::quit(); });
        return;
    }
    Screen::keyPressEvent(event);
}

void MainMenu::arrange() {
    if (_backdrop != nullptr) _backdrop->setGeometry(rect());
}

}  // namespace isle
