/*
 * Offers a fixed list of speeds that can be chosen by button or with Space. Clicks, toggle_pause
 * and callers from outside all go through set_factor, which snaps the value to an offered one,
 * checks its button and emits factor_changed only on a real change. Space arrives through an event
 * filter on the whole application, narrowed to one scope widget. The button names, factors() and
 * _buttons run in parallel, so one index serves all three.
 */
#include "ui/speed_control.h"

#include <cmath>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr const char* BUTTON_NAMES[] = {"BtnSpeedPause", "BtnSpeed1", "BtnSpeed2", "BtnSpeed4"};

}  // namespace

// The order matters: retranslate takes index 0 as the pause, and set_factor falls back to index 1.
const std::vector<double>& SpeedControl::factors() {
    static const std::vector<double> list = {0.0, 1.0, 2.0, 4.0};
    return list;
}

SpeedControl::SpeedControl(QWidget* parent, QWidget* scope) : QWidget(parent) {
    setObjectName("SpeedControl");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    _group = new QButtonGroup(this);
    _group->setExclusive(true);
    // Square-ish toggles of the compact height: short labels, touch-sized targets.
    const int height = UiKit::global().compact_button_size().height();
    for (std::size_t i = 0; i < factors().size(); ++i) {
        QPushButton* button = Theme::button(this, BUTTON_NAMES[i]);
        button->setCheckable(true);
        UiKit::global().unify_compact({button});  // the click feedback every button has
        // Must follow unify_compact, which sets the full compact minimum: a height of 52 gives 69
        // wide here instead of 150.
        button->setMinimumSize(height + height / 3, height);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        _group->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
        _buttons.push_back(button);
        const double f = factors()[i];
        connect(button, &QPushButton::clicked, this, [this, f] { set_factor(f); });
    }
    // Matches the initial _factor of 1.0; setChecked does not emit clicked, so nothing is
    // reported.
    _buttons[1]->setChecked(true);

    _scope = scope != nullptr ? scope : parent;
    if (_scope != nullptr && qApp != nullptr) qApp->installEventFilter(this);
    retranslate();
}

// Exact match, without set_factor's rounding: 3.0 gives nullptr.
QPushButton* SpeedControl::button(double factor) const {
    for (std::size_t i = 0; i < factors().size(); ++i) {
        if (factors()[i] == factor) return _buttons[i];
    }
    return nullptr;
}

void SpeedControl::set_factor(double factor) {
    // Starting at 1× settles NaN and infinity, and ties too, since only a strictly smaller
    // distance wins: 0.5 stays at 1×, and 3.0 gives 2×.
    std::size_t nearest = 1;
    if (std::isfinite(factor)) {
        for (std::size_t i = 0; i < factors().size(); ++i) {
            if (std::abs(factors()[i] - factor) < std::abs(factors()[nearest] - factor))
                nearest = i;
        }
    }
    _buttons[nearest]->setChecked(true);
    const double chosen = factors()[nearest];
    // A pause leaves _resume alone, so 2×, pause, Space ends at 2× again.
    if (chosen > 0.0) _resume = chosen;
    if (chosen == _factor) return;
    _factor = chosen;
    emit factor_changed(_factor);
}

bool SpeedControl::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier) return false;
    // The window object that gets the key first is no QWidget, so it is passed over and one press
    // toggles once.
    auto* target = qobject_cast<QWidget*>(watched);
    // A text field keeps its spaces; what lies outside the scope is not ours.
    if (target == nullptr || _scope == nullptr || !_scope->isVisible() ||
        target->testAttribute(Qt::WA_InputMethodEnabled) ||
        (target != _scope && !_scope->isAncestorOf(target)))
        return false;
    // Repeats and the release are swallowed without toggling, so holding Space does not flicker
    // and a focused button sees no half of the press.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) toggle_pause();
    return true;
}

void SpeedControl::toggle_pause() { set_factor(paused() ? _resume : 0.0); }

void SpeedControl::retranslate() {
    _buttons[0]->setText(ui_text("speed.pause"));
    _buttons[0]->setToolTip(ui_text("speed.pause_hint"));
    for (std::size_t i = 1; i < factors().size(); ++i)
        _buttons[i]->setText(ui_text("speed.times", {{"n", number_text(factors()[i], 0)}}));
    setAccessibleName(ui_text("speed.title"));
}

}  // namespace isle
