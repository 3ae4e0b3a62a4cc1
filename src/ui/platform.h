#pragma once
// What the game asks of the device: a touch screen, and the part of a window that is safe to use.

#include <QRect>

class QWidget;

namespace isle {

class Platform {
public:
    // True when any touch screen is attached.
    static bool has_touch_screen();
    // The safe area of the window holding `widget`, in that window's coordinates. A desktop
    // window has no notch or rounded corners, so it is the whole window; nullptr gives an empty
    // rectangle.
    static QRect safe_area(const QWidget* widget);
};

}  // namespace isle
