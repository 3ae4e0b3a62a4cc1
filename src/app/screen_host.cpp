#include "app/screen_host.h"

#include <iostream>

#include <QVBoxLayout>

#include "app/screen.h"
#ifdef ISLE_HAVE_NET
#include "app/coop_session.h"
#endif
#include "app/screen_registry.h"

namespace isle {

ScreenHost::ScreenHost(QWidget* parent, const ScreenRegistry* registry)
    : QWidget(parent),
      _registry(registry != nullptr ? registry : &ScreenRegistry::global()),
      _language_subscription(I18n::global(), [this](const std::string&) { _retitle(); }) {
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
#ifdef ISLE_HAVE_NET
    _coop = std::make_unique<CoopSession>();
#endif
    connect(&_clock, &FrameClock::frame, this, &ScreenHost::_frame);
    _retitle();
}

ScreenHost::~ScreenHost() {
#ifdef ISLE_HAVE_NET
    // Ends the session before the screens go, so none of them is left pointing into it.
    _coop.reset();
#endif
}

void ScreenHost::go_to(const QString& name) {
    Screen* next = _registry->create(name, this);
    if (next == nullptr) {
        std::cerr << "ScreenHost: unknown screen: " << name.toStdString() << "\n";
        return;
    }
    if (Screen* old = _current) {
        // Often called from one of the old screen's own buttons: it goes once that returns.
        disconnect(old, nullptr, this, nullptr);
        _layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    _current = next;
    _current_name = name;
    // Speed belongs to the screen that set it; the next one starts in real time.
    _clock.set_scale(1.0);
    connect(next, &Screen::time_scale_wanted, this,
            [this](double factor) { _clock.set_scale(factor); });
    connect(next, &Screen::navigate, this, &ScreenHost::go_to);
    connect(next, &Screen::frames_wanted, this, [this] {
        _screen_moving = true;
        if (!_clock.is_running()) _clock.start();
    });
    _layout->addWidget(next);
    next->retranslate();
    next->show();
    _focus_first_control(next);
    // One frame at least, so a screen that starts moving on entry is driven from the start.
    _screen_moving = true;
    if (!_clock.is_running()) _clock.start();
}

void ScreenHost::_focus_first_control(Screen* screen) {
    // A screen that names its own first control (a focus proxy) gets it; otherwise the first
    // control in tab order, so the keyboard works from the first key on every screen.
    if (screen->focusProxy() != nullptr) {
        screen->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* widget = screen->nextInFocusChain(); widget != nullptr && widget != screen;
         widget = widget->nextInFocusChain()) {
        if (!screen->isAncestorOf(widget)) continue;
        if (widget->isVisibleTo(screen) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    screen->setFocus(Qt::OtherFocusReason);
}

void ScreenHost::_frame(double dt) {
    // A running session is serviced on every screen, in real time whatever the game's speed.
    bool session = false;
#ifdef ISLE_HAVE_NET
    if (_coop) {
        const double scale = _clock.scale();
        _coop->service(scale > 0.0 ? dt / scale : FrameClock::INTERVAL_MS / 1000.0);
        session = _coop->active();
    }
#endif
    // A screen is driven only while it asks to be, as without a session.
    Screen* screen = _current;
    if (screen != nullptr && (_screen_moving || screen->wants_frames())) {
        screen->process(dt);
        _screen_moving = screen->wants_frames();
    }
    if (!session && (screen == nullptr || !_screen_moving)) _clock.stop();
}

void ScreenHost::_retitle() {
    setWindowTitle(QString::fromStdString(I18n::global().t("app.title")));
}

}  // namespace isle
