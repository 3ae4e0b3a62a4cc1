/*
 * Lays out a fixed header above a scrolling, centred column that derived screens fill through
 * add_panel() and column(). The constructor creates the widgets without text; retranslate()
 * supplies it, and commit() calls that virtual again after saving, so a derived screen's override
 * refreshes its own texts too.
 */
#include "app/business_screen.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "ui/audio.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

// Only the pointer to title_key is kept and retranslate() reads it later, so the string must
// outlive the screen, as a literal does.
BusinessScreen::BusinessScreen(QWidget* parent, const char* name, const char* title_key)
    : Screen(parent), _title_key(title_key) {
    setObjectName(name);
    _safe = make_safe_area("Safe");
    auto* layout = new QVBoxLayout(_safe);
    layout->setSpacing(UiKit::GRID_GUTTER);

    // The title and the way back stay in view however far the column scrolls.
    _header = new QHBoxLayout;
    _header->setSpacing(UiKit::GRID_GUTTER);
    _title = Theme::label(_safe, "Title", "title");
    _back = Theme::button(_safe, "BtnBack");
    _header->addWidget(_title, 1);
    _header->addWidget(_back, 0, Qt::AlignTop);
    layout->addLayout(_header);
    UiKit::global().unify_compact({_back});
    connect(_back, &QPushButton::clicked, this, &BusinessScreen::back);

    _scroll = Theme::page_scroll(_safe, "PageScroll", "Page");
    QWidget* page = _scroll->widget();
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    auto* column_box = new QWidget(page);
    column_box->setObjectName("Column");
    column_box->setMaximumWidth(COLUMN_MAX_WIDTH);
    _column = new QVBoxLayout(column_box);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(UiKit::GRID_GUTTER);
    _column->addStretch(1);  // panels go above it, so a short page sits at the top
    // The column alone has a stretch factor, so it grows first; once at its maximum the outer
    // spacers share the rest. A 1500 pixel page gives 1100 to the column and 200 to each side.
    centre->addStretch(0);
    centre->addWidget(column_box, 1);
    centre->addStretch(0);
    layout->addWidget(_scroll, 1);

    setFocusProxy(_back);
}

QFrame* BusinessScreen::add_panel(const char* name) {
    auto* panel = new QFrame(_column->parentWidget());
    panel->setObjectName(name);
    Theme::set_role(panel, "panel");
    auto* layout = new QVBoxLayout(panel);
    const int pad = UiKit::PANEL_PADDING;
    // Top and bottom get two thirds of the side padding, in whole pixels: 24 would give 16.
    layout->setContentsMargins(pad, pad * 2 / 3, pad, pad * 2 / 3);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);
    // Inserts just before the closing stretch, which must therefore stay the last item. With two
    // panels present the count is 3, so the new one goes to index 2.
    _column->insertWidget(_column->count() - 1, panel);
    return panel;
}

QPushButton* BusinessScreen::add_header_button(const char* name) {
    QPushButton* button = Theme::button(_safe, name);
    _header->insertWidget(_header->indexOf(_back), button, 0, Qt::AlignTop);
    setTabOrder(button, _back);  // Tab goes on the way the header reads
    UiKit::global().unify_compact({button});
    return button;
}

void BusinessScreen::retranslate() {
    _title->setText(ui_text(_title_key));
    _back->setText(button_text(ui_text("common.back")));
}

void BusinessScreen::back() { go_to(escape_screen()); }

// Saves the game state as it stands, so the caller must have made its change first.
void BusinessScreen::commit() {
    SaveManager::global().save(GameState::global().to_dict());
    Audio::global().play("confirm");
    retranslate();
}

QString BusinessScreen::button_text(QString text) {
    return text.replace('&', QStringLiteral("&&"));
}

}  // namespace isle
