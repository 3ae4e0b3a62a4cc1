/*
 * Builds a scrolling card with one checkable button per co-op role and draws it from the claims in
 * the global GameState. A press runs toggle, which changes those claims, saves the game and calls
 * retranslate to rewrite the texts and checked marks. The view keeps no copy of the claims, so a
 * change made elsewhere shows once retranslate runs again.
 */
#include "scenes/crew/crew_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "coop/coop.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr int PANEL_MAX_WIDTH = 900;

// Qt reads a single ampersand in a button's text as a shortcut mark and hides it. Doubling keeps
// it visible: "A & B" is set as "A && B" and drawn as "A & B".
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

}  // namespace

void CrewView::add_shot_states(ShotStates& states) {
    states.add("CrewView", "claimed", {}, [] {
        GameState::global().coop_roles = Json::array({"cook", "bar"});
    });
}

CrewView::CrewView(QWidget* parent) : Screen(parent) {
    setObjectName("CrewView");
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);

    // The roles may outgrow a short window in a long language; the panel scrolls then.
    auto* scroll = new QScrollArea(_safe);
    scroll->setObjectName("CrewScroll");
    // The page grows with the viewport, which gives the stretches around the card room to centre
    // it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setObjectName("Page");
    scroll->setWidget(page);
    safe_layout->addWidget(scroll);

    auto* card = new QFrame(page);
    card->setObjectName("CrewPanel");
    Theme::set_role(card, "panel");
    card->setMaximumWidth(PANEL_MAX_WIDTH);
    auto* layout = new QVBoxLayout(card);
    const int pad = UiKit::PANEL_PADDING;
    layout->setContentsMargins(pad * 2, pad * 2, pad * 2, pad * 2);
    layout->setSpacing(UiKit::GRID_GUTTER);

    _title = Theme::label(card, "Title", "title");
    _title->setAlignment(Qt::AlignCenter);
    _hint = Theme::label(card, "Hint", "hint");
    _hint->setAlignment(Qt::AlignCenter);
    _coverage = Theme::label(card, "Coverage", "subtitle");
    _coverage->setAlignment(Qt::AlignCenter);
    layout->addWidget(_title);
    layout->addWidget(_hint);
    layout->addWidget(_coverage);
    layout->addSpacing(UiKit::GRID_GUTTER);

    QList<QWidget*> buttons;
    for (const std::string& role : Coop::roles()) {
        QPushButton* button = Theme::button(card, ("BtnRole_" + role).c_str());
        // Checked while claimed, so a taken role stands out in the theme's highlight.
        button->setCheckable(true);
        // Connected to clicked, not toggled: retranslate calls setChecked, which emits toggled and
        // would otherwise change the claim again. The role is captured by value because the loop's
        // reference ends before a press.
        connect(button, &QPushButton::clicked, this, [this, role] { toggle(role); });
        layout->addWidget(button);
        _roles.emplace_back(role, button);
        buttons.push_back(button);
    }
    layout->addSpacing(UiKit::GRID_GUTTER);
#ifdef ISLE_HAVE_NET
    _lobby = Theme::button(card, "BtnCoopLobby");
    layout->addWidget(_lobby, 0, Qt::AlignHCenter);
    buttons.push_back(_lobby);
    connect(_lobby, &QPushButton::clicked, this, [this] { go_to("CoopLobby"); });
#endif
    _back = Theme::button(card, "BtnBack");
    layout->addWidget(_back, 0, Qt::AlignHCenter);
    buttons.push_back(_back);
    UiKit::global().unify_buttons(buttons);
    connect(_back, &QPushButton::clicked, this, [this] { go_to("Kitchen"); });

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    // The card takes 100 of 102 parts of the width until its maximum stops it. A 600 pixel page
    // gives it about 588; a 1000 pixel page would give 980, so it stays at 900 and the sides share
    // the rest.
    centre->addWidget(card, 100);
    centre->addStretch(1);
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->addStretch(1);
    page_layout->addLayout(centre);
    page_layout->addStretch(1);

    // Focus given to the view lands on the first role. front() on an empty vector is undefined,
    // hence the test.
    if (!_roles.empty()) setFocusProxy(_roles.front().second);
    // Comes last, since it writes to the labels and buttons created above.
    retranslate();
}

void CrewView::retranslate() {
    const Json& claimed = GameState::global().coop_roles;
    _title->setText(ui_text("coop.title"));
    _hint->setText(ui_text("coop.hint"));
    _coverage->setText(ui_text("coop.coverage", {{"n", Coop::coverage(claimed)},
                                                 {"total", static_cast<int>(_roles.size())}}));
    for (const auto& [role, button] : _roles) {
        const std::string label = I18n::global().t("coop.role." + role) + " (" +
                                  I18n::global().t("coop.effect." + role) + ")";
        const bool taken = Coop::is_claimed(claimed, role);
        // The click has already flipped the button by itself; setting it from the state keeps the
        // mark true to the claims.
        button->setChecked(taken);
        button->setText(
            button_text(ui_text(taken ? "coop.claimed" : "coop.unclaimed", {{"role", label}})));
    }
    if (_lobby != nullptr) _lobby->setText(button_text(ui_text("coop_lobby.title")));
    _back->setText(button_text(ui_text("common.back")));
}

void CrewView::toggle(const std::string& role_id) {
    GameState& state = GameState::global();
    // The new list is stored before to_dict runs, so the save includes this press.
    state.coop_roles = Coop::toggled(state.coop_roles, role_id);
    SaveManager::global().save(state.to_dict());
    retranslate();
}

void CrewView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through the button, so both ways out share one handler.
        _back->click();
        return;
    }
    Screen::keyPressEvent(event);
}

}  // namespace isle
