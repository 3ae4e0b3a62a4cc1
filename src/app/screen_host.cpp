#include "app/screen_host.h"

#include <iostream>

#include <QVBoxLayout>

#include "app/screen.h"
#include "app/screen_registry.h"

namespace isle {

ScreenHost::ScreenHost(QWidget* parent, const ScreenRegistry* registry)
    : QWidget(parent),
      _registry(registry != nullptr ? registry : &ScreenRegistry::global()),
      _language_subscription(I18n::global(), [this](const std::string&) { _retitle(); }) {
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    connect(&_clock, &FrameClock::frame, this, &ScreenHost::_frame);
    _retitle();
}

ScreenHost::~ScreenHost() = default;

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
    connect(next, &Screen::navigate, this, &ScreenHost::go_to);
    connect(next, &Screen::frames_wanted, this, [this] {
        if (!_clock.is_running()) _clock.start();
    });
    _layout->addWidget(next);
    next->retranslate();
    next->show();
    next->setFocus();
    // One frame at least, so a screen that starts moving on entry is driven from the start.
    if (!_clock.is_running()) _clock.start();
}

void ScreenHost::_frame(double dt) {
    Screen* screen = _current;
    if (screen != nullptr) screen->process(dt);
    if (screen == nullptr || !screen->wants_frames()) _clock.stop();
}

void ScreenHost::_retitle() {
    setWindowTitle(QString::fromStdString(I18n::global().t("app.title")));
}

}  // namespace isle
