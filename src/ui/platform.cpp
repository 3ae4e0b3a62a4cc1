/*
 * Answers from Qt whether a touch screen is among the input devices, and how large the whole
 * window around a widget is, from its origin.
 */
#include "ui/platform.h"

#include <QInputDevice>
#include <QWidget>

namespace isle {

bool Platform::has_touch_screen() {
    for (const QInputDevice* device : QInputDevice::devices()) {
        if (device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    }
    return false;
}

QRect Platform::safe_area(const QWidget* widget) {
    if (widget == nullptr) return {};
    const QWidget* window = widget->window();
    return QRect(QPoint(0, 0), window->size());
}

}  // namespace isle
