/*
 * Shows one generated guest at a time as a card with an avatar and a column of profile lines. The
 * constructor builds the empty widgets, then new_guest() draws a guest from the screen's own
 * generator and hands it to show_guest(). That stores a copy, sets the avatar and calls
 * retranslate(), which writes all the texts from the stored guest. A language change can therefore
 * redo the texts without changing the guest. The card's direction is handled apart from this, in
 * _arrange().
 */
#include "scenes/guests/guests.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "guests/guest_art.h"
#include "menu/dish_data.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/svg_pixmap.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

// Widest the card may grow, in pixels; further window width goes to the margins at its sides.
constexpr int CARD_MAX_WIDTH = 900;

// A button reads "&" as a shortcut marker; a translation's own "&" must show as it is.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

std::string translated(std::string_view key) { return I18n::global().t(key); }

std::string ingredient_name(std::string_view id) {
    return translated(DishData::ingredient_name_key(std::string(id)));
}

// Whole seconds, cut toward zero, of a patience that may come from any data.
int64_t whole_seconds(double seconds) {
    // NaN and infinities show as 0; NaN would pass through the clamp, and converting it to an
    // integer is undefined.
    if (!std::isfinite(seconds)) return 0;
    // Clamping before the cast keeps the value within the integer's range: 42.9 gives 42, -3.0
    // gives 0 and 2.0e6 gives 1000000.
    return static_cast<int64_t>(std::clamp(seconds, 0.0, Guests::MAX_SHOWN_PATIENCE));
}

}  // namespace

// ---- Entry

Guests::Guests(QWidget* parent) : Screen(parent) {
    setObjectName("Guests");
    setFocusPolicy(Qt::StrongFocus);
    // The widgets must exist before the first guest, because show_guest() writes into them at
    // once.
    _build();
    new_guest();
}

Guests::~Guests() = default;

void Guests::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER);

    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    _title = Theme::label(_content, "Title", "title");
    _back = Theme::button(_content, "BtnBack");
    connect(_back, &QPushButton::clicked, this, [this] { go_to(QStringLiteral("Kitchen")); });
    header->addWidget(_title, 1);
    header->addWidget(_back, 0, Qt::AlignTop);
    layout->addLayout(header);

    auto* scroll = new QScrollArea(_content);
    scroll->setObjectName("BodyScroll");
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent; the scroll area takes ownership in setWidget().
    auto* body = new QWidget;
    body->setObjectName("Body");
    auto* body_layout = new QVBoxLayout(body);
    body_layout->setContentsMargins(0, 0, 0, 0);
    body_layout->setSpacing(UiKit::GRID_GUTTER * 2);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    // Above the card, so a card of another height never moves it between presses.
    _new = Theme::button(body, "BtnNew");
    connect(_new, &QPushButton::clicked, this, &Guests::new_guest);
    body_layout->addWidget(_new, 0, Qt::AlignHCenter);

    // The guest's card: the avatar beside the profile, above it on a portrait window.
    auto* panel = new QFrame(body);
    panel->setObjectName("GuestPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(CARD_MAX_WIDTH);
    // Kept as a member so that _arrange() can turn the card by changing its direction, leaving the
    // avatar and the lines in place.
    _card = new QBoxLayout(QBoxLayout::LeftToRight, panel);
    const int pad = UiKit::PANEL_PADDING;
    _card->setContentsMargins(pad, pad, pad, pad);
    _card->setSpacing(UiKit::GRID_GUTTER * 2);
    _avatar = new QLabel(panel);
    _avatar->setObjectName("Avatar");
    _avatar->setFixedSize(AVATAR_SIZE, AVATAR_SIZE);
    _avatar->setAlignment(Qt::AlignCenter);
    _card->addWidget(_avatar, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(UiKit::GRID_GUTTER / 2);
    _name = Theme::label(panel, "GuestName", "value");
    _type = Theme::label(panel, "TypeLine", "subtitle");
    _party = Theme::label(panel, "PartyLine", "");
    _wallet = Theme::label(panel, "WalletLine", "");
    _diet = Theme::label(panel, "DietLine", "");
    _patience = Theme::label(panel, "PatienceLine", "");
    _doneness = Theme::label(panel, "DonenessLine", "");
    _dislikes = Theme::label(panel, "DislikesLine", "");
    _allergy = Theme::label(panel, "AllergyLine", "");
    _regular = Theme::label(panel, "RegularTag", "subtitle");
    for (QLabel* line : {_name, _type, _party, _wallet, _diet, _patience, _doneness, _dislikes,
                         _allergy, _regular})
        lines->addWidget(line);
    // Takes up spare height below the lines, so they stay together at the top of the card.
    lines->addStretch(1);
    _card->addLayout(lines, 1);
    // As wide as the window allows, centred past its maximum.
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // The weight of 100 against 1 on either side gives the panel nearly all the width until it
    // reaches its maximum. After that the two equal stretches share the rest: a row of 1100 pixels
    // leaves about 100 on each side of a 900 pixel card.
    centred->addWidget(panel, 100);
    centred->addStretch(1);
    body_layout->addLayout(centred);
    body_layout->addStretch(1);

    UiKit::global().unify_buttons({_back, _new});
}

void Guests::_arrange(bool portrait) {
    // The field starts at -1, which matches neither 0 nor 1, so the first call does set a
    // direction; later calls act only when the orientation flips.
    if (_portrait == static_cast<int>(portrait)) return;
    _portrait = portrait;
    _card->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// ---- Guests

void Guests::new_guest() {
    // The guests of this venue: regulars come more often as it grows popular.
    show_guest(Guest::spawn(&_random, GameState::global().popularity));
}

void Guests::show_guest(const Guest& guest) {
    // The copy comes first, since both the avatar and the texts are taken from the stored guest
    // and not from the argument.
    _guest = guest;
    _avatar->setPixmap(svg_pixmap(GuestArt::texture_for(&_guest), AVATAR_SIZE));
    retranslate();
}

void Guests::retranslate() {
    _title->setText(ui_text("guests.title"));
    _back->setText(button_text(ui_text("common.back")));
    _new->setText(button_text(ui_text("guests.new")));

    const Guest& g = _guest;
    // Passes the length along with the bytes, so the name needs no terminating zero.
    _name->setText(
        QString::fromUtf8(g.guest_name.data(), static_cast<qsizetype>(g.guest_name.size())));
    _type->setText(QString::fromStdString(translated(g.type_key)));
    _party->setText(ui_text("guests.party", {{"n", g.party_size}}));
    _wallet->setText(ui_text("guests.wallet", {{"w", translated(g.wallet_key)}}));
    _diet->setText(ui_text("guests.diet", {{"d", translated(g.diet_key)}}));
    _patience->setText(ui_text("guests.patience", {{"s", whole_seconds(g.patience)}}));
    _doneness->setText(ui_text("guests.doneness", {{"d", translated(g.doneness_pref_key)}}));
    // Without an ingredient catalogue a guest dislikes nothing, and the line says nothing.
    if (g.disliked_ingredient.empty())
        _dislikes->clear();
    else
        _dislikes->setText(
            ui_text("guests.dislikes", {{"item", ingredient_name(g.disliked_ingredient)}}));
    // Unlike the dislikes line, this one stays filled without an allergen and says that there is
    // no allergy.
    if (g.allergen.empty())
        _allergy->setText(ui_text("guests.no_allergy"));
    else
        _allergy->setText(ui_text("guests.allergic", {{"item", ingredient_name(g.allergen)}}));
    _regular->setText(g.is_regular ? ui_text("guests.regular_tag") : QString());
    // Hidden for other guests, so the empty tag takes no space among the lines.
    _regular->setVisible(g.is_regular);
}

// ---- Window

// ---- Screenshot tour

void Guests::add_shot_states(ShotStates& states) {
    states.add("Guests", "regular", [](Screen& screen) {
        auto* view = qobject_cast<Guests*>(&screen);
        if (view == nullptr) return;
        // The first regular of a fixed stream, made to carry an allergy for the picture.
        view->random().reseed(5);
        // Bounds the search: should none of 200 guests be a regular, the loop ends and the screen
        // keeps the guest it already showed.
        for (int i = 0; i < 200; ++i) {
            Guest guest = Guest::spawn(&view->random(), 1.0);
            if (!guest.is_regular) continue;
            // Only fills a gap; a regular drawn with an allergy of its own keeps it.
            if (guest.allergen.empty()) guest.allergen = "krabben";
            view->show_guest(guest);
            return;
        }
    });
}

}  // namespace isle
