/*
 * Draws one cooking item as a pressable card and keeps its widgets in step with the process it
 * owns. Time enters through advance(), which moves the process on and then calls refresh(), and
 * refresh() reads state, progress and burn progress back out. A target of 0 or more switches on
 * the doneness ladder, whose stage then drives swatch, state text and verdict; without one the
 * plain process state does. Texts pass through the render cache, so a frame that changes nothing
 * sets no label.
 */
#include "scenes/cooking_station/cook_card.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "cooking/doneness.h"
#include "scenes/cooking_station/kitchen_widgets.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"

namespace isle {

namespace {

QLabel* card_label(QWidget* parent, const char* name, const QString& role = {}) {
    QLabel* label = Theme::label(parent, name, role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

const QColor BURNT_TINT(0xFF, 0xD3, 0xCC);  // light red

}  // namespace

// The ladder is looked up through _process.id because the parameter has already been moved from;
// this relies on _process being declared before _stages. Without a target the ladder stays an
// empty array.
CookCard::CookCard(CookingProcess process, int target, QWidget* parent)
    : QAbstractButton(parent),
      _process(std::move(process)),
      _target(target),
      _stages(target >= 0 ? Doneness::stages_for(_process.id) : Json::array()),
      _tint(card_tint(0.0)) {
    setObjectName("CookCard");
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Cards in a row share its height, whether or not they carry a target and verdict.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    _picture = new QLabel(this);
    _picture->setObjectName("Picture");
    _picture->setAlignment(Qt::AlignCenter);
    _picture->setMinimumHeight(PICTURE_HEIGHT);
    // With no picture the label stays blank, but its minimum height still holds the row at 64
    // pixels.
    const QPixmap art = KitchenLook::picture("food", _process.id, PICTURE_HEIGHT);
    if (!art.isNull()) _picture->setPixmap(art);
    _swatch = new Swatch(this);
    top->addStretch(1);
    top->addWidget(_picture);
    top->addWidget(_swatch, 0, Qt::AlignVCenter);
    top->addStretch(1);
    layout->addLayout(top);

    _name = card_label(this, "NameLabel", "value");
    _bar = new TimerBar(this, "ProgressBar");
    _state = card_label(this, "StateLabel");
    layout->addWidget(_name);
    layout->addWidget(_bar);
    layout->addWidget(_state);
    if (is_doneness()) {
        _target_label = card_label(this, "TargetLabel", "hint");
        _verdict = card_label(this, "VerdictLabel");
        // The verdict keeps its line while it says nothing, so the card does not jump.
        _verdict->setMinimumHeight(_verdict->fontMetrics().height());
        QFont bold = _verdict->font();
        bold.setBold(true);
        _verdict->setFont(bold);
        layout->addWidget(_target_label);
        layout->addWidget(_verdict);
    }
    layout->addStretch(1);
    refresh();
}

int CookCard::stage() const { return Doneness::stage_index(_stages, _process.elapsed); }

QColor CookCard::stage_colour(int stage) {
    static const QColor ladder[] = {QColor(0xD8, 0x3A, 0x48), QColor(0xC4, 0x55, 0x55),
                                    QColor(0xA8, 0x66, 0x55), QColor(0x86, 0x5E, 0x48),
                                    QColor(0x5A, 0x42, 0x32), QColor(0x24, 0x1C, 0x18)};
    // Stages past either end take the end colour: 7 gives the sixth, -1 the first.
    return ladder[std::clamp(stage, 0, 5)];
}

QColor CookCard::card_tint(double burn_progress) {
    return Theme::blend(QColor(Qt::white), BURNT_TINT, burn_progress);
}

void CookCard::advance(double seconds) {
    _process.advance(seconds);
    refresh();
}

void CookCard::reset_cache() { _cache.reset(); }

void CookCard::refresh() {
    const int state = static_cast<int>(_process.state());
    _bar->set_fraction(_process.progress());
    _bar->set_tint(KitchenLook::state_colour(state));
    const QColor tint = card_tint(_process.burn_progress());
    // paintEvent() reads _tint, so a repaint is asked for only when the blended colour really
    // differs.
    if (tint.rgb() != _tint.rgb()) {
        _tint = tint;
        update();
    }

    // The cached value is constant, so the name is set on the first refresh and again only after
    // reset_cache(). An entry without a name key shows the raw id.
    if (_cache.changed(QStringLiteral("name"), true)) {
        const std::string key =
            str_of(as_object(GameData::global().get_entry("cooking", _process.id)), "name_key", "");
        _name->setText(key.empty() ? QString::fromStdString(_process.id) : ui_text(key));
    }

    // Without a target the target and verdict labels were never made, so this path must return
    // before the code below touches them.
    if (!is_doneness()) {
        _swatch->set_colour(KitchenLook::state_colour(state));
        if (_cache.changed(QStringLiteral("state"), state))
            _state->setText(ui_text(_process.state_key()));
        return;
    }

    const int current = stage();
    _swatch->set_colour(stage_colour(current));
    if (_cache.changed(QStringLiteral("state"), current))
        _state->setText(ui_text(Doneness::stage_key(_stages, _process.elapsed)));
    if (_cache.changed(QStringLiteral("target"), _target)) {
        // A target beyond the end of the ladder gives an empty key instead of reading outside the
        // array.
        const std::string key =
            _target < static_cast<int>(_stages.size())
                ? str_of(as_object(_stages[static_cast<size_t>(_target)]), "key", "")
                : std::string();
        _target_label->setText(ui_text("doneness.target", {{"item", I18n::global().t(key)}}));
    }
    // Negative means the stage is still below the target, zero on it, positive past it. Below the
    // target the label is emptied.
    const int verdict = Doneness::compare(current, _target);
    if (_cache.changed(QStringLiteral("verdict"), verdict)) {
        const QColor colour = verdict < 0    ? Theme::amber()
                              : verdict == 0 ? Theme::good()
                                             : Theme::bad();
        // Contrast is measured against the fully burnt tint, the darkest background the card
        // reaches. A colour dark enough for that reads at least as well on white, so it needs no
        // new check while the tint moves.
        KitchenLook::tint_text(_verdict, KitchenLook::readable(colour, BURNT_TINT));
        _verdict->setText(
            verdict < 0 ? QString() : ui_text(verdict == 0 ? "doneness.perfect" : "doneness.over"));
    }
}

QSize CookCard::minimumSizeHint() const {
    // The zero height leaves the layout's height alone; only the width is raised, to at least 240.
    QSize size = layout() != nullptr ? layout()->minimumSize() : QSize();
    return size.expandedTo(QSize(MIN_WIDTH, 0));
}

QSize CookCard::sizeHint() const {
    QSize size = layout() != nullptr ? layout()->sizeHint() : QSize();
    return size.expandedTo(QSize(MIN_WIDTH, 0));
}

void CookCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The focus ring is the theme's coral, as on the buttons.
    painter.setPen(
        QPen(hasFocus() ? Theme::coral() : QColor(0xE4, 0xCF, 0xA6), hasFocus() ? 3.0 : 1.0));
    painter.setBrush(_tint);
    painter.drawRoundedRect(frame, 16, 16);
}

}  // namespace isle
