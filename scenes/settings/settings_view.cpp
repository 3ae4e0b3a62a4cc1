#include "scenes/settings/settings_view.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/main_menu/language_row.h"
#include "ui/audio.h"
#include "services/i18n.h"
#include "services/json.h"
#include "ui/ui_kit.h"
#include "ui/theme.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

constexpr int PANEL_MAX_WIDTH = 980;
// A setting's name keeps to one line up to this width, and wraps only beyond it.
constexpr int LABEL_MAX_WIDTH = 320;

// Wrapping labels would give up width to the controls beside them and break a two-word name
// needlessly; each asks for its one-line width unless that is very long.
void keep_on_one_line(QLabel* label) {
    label->ensurePolished();
    const int one_line = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    label->setMinimumWidth(std::min(one_line, LABEL_MAX_WIDTH));
}

}  // namespace

SettingsView::SettingsView(QWidget* parent) : Screen(parent) {
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);

    auto* panel = new QFrame(_safe);
    panel->setObjectName("SettingsPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_MAX_WIDTH);
    auto* panel_layout = new QVBoxLayout(panel);
    const int pad = UiKit::PANEL_PADDING;
    panel_layout->setContentsMargins(pad * 2, pad * 2, pad * 2, pad * 2);
    panel_layout->setSpacing(UiKit::GRID_GUTTER * 2);

    _title = Theme::label(panel, "Title", "title");
    _title->setAlignment(Qt::AlignCenter);
    panel_layout->addWidget(_title);

    // One row per setting: its name on the left, its control on the right.
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(UiKit::GRID_GUTTER * 2);
    rows->setVerticalSpacing(UiKit::GRID_GUTTER * 2);
    _sfx_label = Theme::label(panel, "SfxLabel", "subtitle");
    _sfx_toggle = Theme::button(panel, "SfxToggle");
    _lang_label = Theme::label(panel, "LangLabel", "subtitle");
    _lang_row = new LanguageRow(panel);
    _lang_row->setObjectName("LangRow");
    rows->addWidget(_sfx_label, 0, 0, Qt::AlignVCenter);
    rows->addWidget(_sfx_toggle, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    rows->addWidget(_lang_label, 1, 0, Qt::AlignVCenter);
    rows->addWidget(_lang_row, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    rows->setColumnStretch(1, 1);
    panel_layout->addLayout(rows);

    _tutorial = Theme::button(panel, "TutorialBtn");
    _back = Theme::button(panel, "Back");
    panel_layout->addWidget(_tutorial, 0, Qt::AlignHCenter);
    panel_layout->addWidget(_back, 0, Qt::AlignHCenter);

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(panel, 100);
    centre->addStretch(1);
    safe_layout->addStretch(1);
    safe_layout->addLayout(centre);
    safe_layout->addStretch(1);

    UiKit::global().unify_buttons({_sfx_toggle, _tutorial, _back});
    connect(_sfx_toggle, &QPushButton::clicked, this, [this] { _toggle_sfx(); });
    connect(_tutorial, &QPushButton::clicked, this, [this] { _replay_intro(); });
    connect(_back, &QPushButton::clicked, this, [this] { go_to(escape_screen()); });

    setFocusProxy(_sfx_toggle);
}

void SettingsView::retranslate() {
    _title->setText(ui_text("settings.title"));
    _sfx_label->setText(ui_text("settings.sfx"));
    _sfx_toggle->setText(
        ui_text(Audio::global().is_enabled() ? "settings.sfx_on" : "settings.sfx_off"));
    _lang_label->setText(ui_text("settings.language"));
    _tutorial->setText(ui_text(_intro_armed ? "settings.intro_armed" : "settings.replay_intro"));
    _tutorial->setEnabled(!_intro_armed);
    _back->setText(ui_text("common.back"));
    keep_on_one_line(_sfx_label);
    keep_on_one_line(_lang_label);
    _lang_row->sync();
}

void SettingsView::_toggle_sfx() {
    Audio::global().toggle();  // stores the choice in audio.json
    retranslate();
}

void SettingsView::_replay_intro() {
    if (_intro_armed) return;
    GameState::global().welcome_seen = false;
    // The stored game too, even when it has not been continued yet, with nothing else changed.
    // A file that holds no readable game is left alone rather than overwritten by a stub.
    SaveManager& saves = SaveManager::global();
    if (saves.has_save()) {
        Json stored = saves.load_data();
        if (stored.is_object() && !stored.empty()) {
            stored["welcome_seen"] = false;
            saves.save(stored);
        }
    }
    Audio::global().play("confirm");
    _intro_armed = true;
    retranslate();
}

}  // namespace isle
