#include "scenes/service/guest_card.h"

#include <algorithm>
#include <cstdio>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "guests/guest.h"
#include "guests/guest_art.h"
#include "menu/dish_data.h"
#include "service/serve_ticket.h"
#include "services/i18n.h"
#include "services/json.h"
#include "services/resources.h"
#include "ui/screen_text.h"
#include "ui/svg_pixmap.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

struct PhaseTexts {
    const char* line;
    const char* button;
};

// What a card says in each phase; PAID and LEFT are gone by the next frame and keep the
// texts of the phase before.
const PhaseTexts* phase_texts(Phase phase) {
    static const PhaseTexts queued{"bistro.phase.queued", "bistro.seat"};
    static const PhaseTexts seated{"bistro.phase.seated", "bistro.order"};
    static const PhaseTexts ordered{"bistro.phase.ordered", "bistro.cook"};
    static const PhaseTexts cooking{"bistro.phase.cooking", "bistro.cooking"};
    static const PhaseTexts ready{"bistro.phase.ready", "bistro.serve"};
    switch (phase) {
        case Phase::QUEUED:
            return &queued;
        case Phase::SEATED:
            return &seated;
        case Phase::ORDERED:
            return &ordered;
        case Phase::COOKING:
            return &cooking;
        case Phase::READY:
            return &ready;
        default:
            return nullptr;
    }
}

// Every button text a card can show, so all cards share one width that fits the longest.
constexpr const char* BUTTON_KEYS[] = {"bistro.seat", "bistro.order", "bistro.cook",
                                       "bistro.cooking", "bistro.serve"};

QLabel* wrapped_label(QWidget* parent, const char* name, const QString& role = {}) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (!role.isEmpty()) Theme::set_role(label, role);
    return label;
}

}  // namespace

// ---- TintBar

TintBar::TintBar(QWidget* parent) : QProgressBar(parent), _tint(Theme::good()) {
    setTextVisible(false);
}

void TintBar::set_tint(const QColor& tint) {
    if (tint.rgb() == _tint.rgb()) return;
    _tint = tint;
    update();
}

void TintBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = frame.height() / 2.0;
    painter.setBrush(QColor(0xEA, 0xDB, 0xC0));
    painter.drawRoundedRect(frame, radius, radius);
    const int span = maximum() - minimum();
    if (span <= 0 || value() <= minimum()) return;
    QRectF filled = frame;
    filled.setWidth(frame.width() * (value() - minimum()) / span);
    painter.setBrush(_tint);
    painter.drawRoundedRect(filled, radius, radius);
}

// ---- GuestCard

GuestCard::GuestCard(std::shared_ptr<ServeTicket> ticket, QWidget* parent)
    : QFrame(parent), _ticket(std::move(ticket)) {
    setObjectName("GuestCard");
    Theme::set_role(this, "panel");
    // Compact: the pictures and the lines side by side, the bars and the button in one row
    // below, so a card takes about two text lines more than its picture and a row of tables
    // stays short enough for the queue and two rows of seats to share a laptop's screen.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN_Y, MARGIN, MARGIN_Y);
    layout->setSpacing(SPACING);

    auto* top = new QHBoxLayout;
    top->setSpacing(SPACING);
    // The guest beside the lines; the ordered dish, once there is one, below the guest.
    _avatar = new QLabel(this);
    _avatar->setObjectName("Avatar");
    _avatar->setAlignment(Qt::AlignCenter);
    _avatar->setPixmap(svg_pixmap(GuestArt::texture_for(_ticket->guest.get()), AVATAR_HEIGHT));
    _avatar->setMinimumHeight(AVATAR_HEIGHT);
    _avatar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _dish_art = new QLabel(this);
    _dish_art->setObjectName("DishArt");
    _dish_art->setAlignment(Qt::AlignCenter);
    _dish_art->setFixedSize(DISH_ART_SIZE, DISH_ART_SIZE);
    // The lines keep their place whether or not a dish is shown.
    QSizePolicy keep_art = _dish_art->sizePolicy();
    keep_art.setRetainSizeWhenHidden(true);
    _dish_art->setSizePolicy(keep_art);
    _dish_art->hide();
    top->addWidget(_avatar, 0, Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(LINE_SPACING);
    _name = wrapped_label(this, "NameLine");
    _order = wrapped_label(this, "OrderLine", "hint");
    _phase = wrapped_label(this, "PhaseLine", "hint");
    // Each line holds its room before it has a text, so the card does not grow when it does.
    for (QLabel* line : {_name, _order, _phase})
        line->setMinimumHeight(line->fontMetrics().height());
    lines->addWidget(_name);
    lines->addWidget(_order);
    lines->addWidget(_phase);
    lines->addStretch(1);
    top->addLayout(lines, 1);
    layout->addLayout(top);

    // The dish, then the bars one above the other beside the button, which keeps the compact
    // button size.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(SPACING);
    bottom->addWidget(_dish_art, 0, Qt::AlignVCenter);
    auto* bars = new QVBoxLayout;
    bars->setSpacing(4);
    _patience = new TintBar(this);
    _patience->setObjectName("PatienceBar");
    _patience->setRange(0, 100);
    _patience->setFixedHeight(PATIENCE_HEIGHT);
    _patience->setMinimumWidth(BAR_MIN_WIDTH);
    QSizePolicy keep_bar = _patience->sizePolicy();
    keep_bar.setRetainSizeWhenHidden(true);
    _patience->setSizePolicy(keep_bar);

    _cook = new TintBar(this);
    _cook->setObjectName("CookBar");
    _cook->setRange(0, 100);
    _cook->setValue(0);
    _cook->setFixedHeight(COOK_HEIGHT);
    _cook->setMinimumWidth(BAR_MIN_WIDTH);
    _cook->set_tint(Theme::amber());
    // The card keeps its height whether or not the dish is on the stove.
    QSizePolicy keep = _cook->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    _cook->setSizePolicy(keep);
    _cook->hide();
    bars->addStretch(1);
    bars->addWidget(_patience);
    bars->addWidget(_cook);
    bars->addStretch(1);
    bottom->addLayout(bars, 1);

    _button = new QPushButton(this);
    _button->setObjectName("BtnAction");
    _button->setAutoDefault(true);  // Enter presses the focused card's button
    UiKit::global().unify_compact({_button});
    QSizePolicy keep_button = _button->sizePolicy();
    keep_button.setRetainSizeWhenHidden(true);
    _button->setSizePolicy(keep_button);
    bottom->addWidget(_button);
    layout->addStretch(1);  // the bottom row stays at the foot of a card stretched to its row
    layout->addLayout(bottom);

    connect(_button, &QPushButton::clicked, this, [this] { emit action_requested(this); });
    retranslate_tips();
    _fit_width();
}

void GuestCard::reset_cache() {
    _cache.reset();
    retranslate_tips();
    _fit_width();
}

void GuestCard::_fit_width() {
    _button->ensurePolished();
    const QFontMetrics metrics(_button->font());
    int widest = 0;
    for (const char* key : BUTTON_KEYS)
        widest = std::max(widest, metrics.horizontalAdvance(ui_text(key)));
    // The button's own padding and border come on top of its text; one width for every phase,
    // so the bars beside it never move when its text changes.
    const int button = std::max(UiKit::global().compact_button_size().width(), widest + 44);
    _button->setFixedWidth(button);
    const int lines = _avatar->sizeHint().width() + SPACING + TEXT_MIN_WIDTH;
    const int bottom = DISH_ART_SIZE + SPACING + BAR_MIN_WIDTH + SPACING + button;
    const int inner = std::max({MIN_WIDTH, lines, bottom});
    // The list may widen a card to fill its row; it never makes one narrower.
    _needed_width = inner + 2 * MARGIN;
    setMinimumWidth(_needed_width);
}

QColor GuestCard::patience_tint(double ratio) {
    return Theme::blend(Theme::rgb(0.8, 0.25, 0.25), Theme::rgb(0.37, 0.75, 0.42), ratio);
}

void GuestCard::retranslate_tips() {
    _patience->setToolTip(ui_text("bistro.patience_tip"));
    _cook->setToolTip(ui_text("bistro.cook_tip"));
}

void GuestCard::show_outcome(const QString& line) {
    _finished = true;
    // The outcome takes the order's line as well as the phase's: two lines, in the room the
    // card already has.
    _phase->setMinimumHeight(_order->height() + _phase->height() + LINE_SPACING);
    _order->hide();
    _phase->setText(line);
    _button->hide();
    _patience->hide();
    _cook->hide();
}

void GuestCard::refresh(bool seat_free) {
    if (_finished) return;  // the outcome stays as it was shown
    _refresh_texts();
    _refresh_phase(seat_free);

    // The bars run every frame; both widgets repaint only when their value or tint moved.
    const double patience = _ticket->patience_ratio();
    _patience->setValue(static_cast<int>(round_half_away(patience * 100.0)));
    _patience->set_tint(patience_tint(patience));
    const bool cooking = _ticket->phase == Phase::COOKING;
    if (cooking) _cook->setValue(static_cast<int>(round_half_away(_ticket->cook_ratio() * 100.0)));
    if (_cook->isHidden() == cooking) _cook->setVisible(cooking);
}

void GuestCard::_refresh_texts() {
    const Guest& guest = *_ticket->guest;
    if (_cache.changed(QStringLiteral("name"), true)) {
        _name->setText(QString::fromUtf8(guest.guest_name.data(),
                                         static_cast<qsizetype>(guest.guest_name.size())) +
                       QStringLiteral(" · ") + ui_text(guest.type_key));
    }
    const std::string& dish = _ticket->dish_id;
    if (_cache.changed(QStringLiteral("order"), QString::fromStdString(dish))) {
        const QPixmap art =
            dish.empty() ? QPixmap()
                         : svg_pixmap(svg_asset("food", DishData::art_name(dish)), DISH_ART_SIZE);
        _dish_art->setPixmap(art);
        _dish_art->setVisible(!art.isNull());
        if (dish.empty()) {
            _order->clear();
        } else {
            _order->setText(
                ui_text("bistro.order_line", {{"dish", I18n::global().t(DishData::name_key(dish))},
                                              {"price", money_text(DishData::price(dish))}}));
        }
    }
}

void GuestCard::_refresh_phase(bool seat_free) {
    const Phase phase = _ticket->phase;
    const PhaseTexts* texts = phase_texts(phase);
    if (_cache.changed(QStringLiteral("phase"), static_cast<int>(phase)) && texts != nullptr) {
        _phase->setText(ui_text(texts->line));
        _button->setText(ui_text(texts->button));
    }
    bool enabled = false;
    switch (phase) {
        case Phase::QUEUED:
            enabled = seat_free;
            break;
        case Phase::SEATED:
        case Phase::ORDERED:
        case Phase::READY:
            enabled = true;
            break;
        default:
            break;  // cooking, or already gone
    }
    if (_button->isEnabled() != enabled) _button->setEnabled(enabled);
}

}  // namespace isle
