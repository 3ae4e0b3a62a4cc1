#include "app/frame_clock.h"

namespace isle {

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
    _timer.setInterval(INTERVAL_MS);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameClock::_tick);
}

void FrameClock::start() {
    _elapsed.start();
    _timer.start();
}

void FrameClock::stop() { _timer.stop(); }

void FrameClock::_tick() {
    const double dt = static_cast<double>(_elapsed.nsecsElapsed()) / 1e9;
    _elapsed.restart();
    emit frame(dt);
}

}  // namespace isle
