/*
 * Supplies what the screens share: a language subscription that leads to retranslate(), Escape as
 * a way to another screen, and one container that keeps the display's margins. Showing and
 * resizing take the same path, margins first and then arrange().
 */
#include "app/screen.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/ui_kit.h"

namespace isle {

Screen::Screen(QWidget* parent)
    : QWidget(parent),
      _language_subscription(I18n::global(), [this](const std::string&) { retranslate(); }) {}

Screen::~Screen() = default;

void Screen::process(double) {}

void Screen::retranslate() {}

void Screen::keyPressEvent(QKeyEvent* event) {
    const QString target = escape_screen();
    if (event->key() == Qt::Key_Escape && !target.isEmpty()) {
        go_to(target);
        return;
    }
    // Other keys, and Escape without a target, get QWidget's default handling, which lets the
    // parent have them.
    QWidget::keyPressEvent(event);
}

QWidget* Screen::make_safe_area(const char* name) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* area = new QWidget(this);
    area->setObjectName(name);
    outer->addWidget(area);
    _safe_area = area;  // its layout, made by the screen, gets the margins when shown
    return area;
}

void Screen::_fit_safe_area() {
    // Null for a screen that never called make_safe_area(); arrange() still runs for it.
    if (_safe_area != nullptr) UiKit::global().apply_safe_area(_safe_area);
    arrange();
}

void Screen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _fit_safe_area();
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _fit_safe_area();
}

}  // namespace isle
