#include "ui/ui_kit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include "ui/audio.h"
#include "ui/platform.h"
#include "ui/juice.h"

namespace isle {

UiKit& UiKit::global() {
    // Never destroyed: it outlives the QApplication without an exit-order question.
    static UiKit* instance = new UiKit;
    return *instance;
}

void UiKit::start() { start(Platform::has_touch_screen()); }

QSize UiKit::primary_button_size() const {
    return _touch ? BUTTON_SIZE_TOUCH : BUTTON_SIZE_DESKTOP;
}

QSize UiKit::compact_button_size() const {
    return _touch ? BUTTON_COMPACT_TOUCH : BUTTON_COMPACT_DESKTOP;
}

void UiKit::unify_buttons(const QList<QWidget*>& controls) {
    _unify(controls, primary_button_size());
}

void UiKit::unify_compact(const QList<QWidget*>& controls) {
    _unify(controls, compact_button_size());
}

void UiKit::_unify(const QList<QWidget*>& controls, QSize size) {
    for (QWidget* control : controls) {
        if (control != nullptr) control->setMinimumSize(size);
    }
    for (QWidget* control : controls) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) _add_feedback(button);
    }
}

void UiKit::_add_feedback(QAbstractButton* button) {
    if (button->property(FEEDBACK_MARK).toBool()) return;
    button->setProperty(FEEDBACK_MARK, true);
    button->installEventFilter(this);
}

// A press is what pushes a button down: the left mouse button (a touch arrives as one), the
// second press of a double click, Space/Select on a focused button, or Enter on a default one.
bool UiKit::eventFilter(QObject* watched, QEvent* event) {
    bool press = false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            press = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) break;
            press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Select;
            // Enter clicks only a push button that takes it as its default.
            auto* push = qobject_cast<QPushButton*>(watched);
            if (push && (push->autoDefault() || push->isDefault()))
                press = press || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            break;
        }
        default:
            break;
    }
    if (press) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button != nullptr && button->isEnabled()) _feedback(button);
    }
    return false;  // the button still handles its press
}

void UiKit::_feedback(QAbstractButton* button) {
    Juice::pop(button);
    Audio::global().play("click");
}

QMargins UiKit::safe_margins(const QRect& safe_area, const QSize& window) {
    const int left = std::max(PANEL_PADDING, safe_area.x());
    const int top = std::max(PANEL_PADDING, safe_area.y());
    const int right = std::max(PANEL_PADDING, window.width() - (safe_area.x() + safe_area.width()));
    const int bottom =
        std::max(PANEL_PADDING, window.height() - (safe_area.y() + safe_area.height()));
    return QMargins(left, top, right, bottom);
}

void UiKit::apply_safe_area(QWidget* container) const {
    if (container == nullptr) return;
    const QMargins margins =
        safe_margins(Platform::safe_area(container), container->window()->size());
    if (QLayout* layout = container->layout())
        layout->setContentsMargins(margins);
    else
        container->setContentsMargins(margins);
}

}  // namespace isle
