/*
 * Measures the real time between timer ticks and emits it multiplied by the current speed.
 */
#include "app/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace isle {

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
    _timer.setInterval(INTERVAL_MS);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameClock::_tick);
}

void FrameClock::start() {
    // Restarted together with the timer, so time spent stopped is not counted into the first
    // frame.
    _elapsed.start();
    _timer.start();
}

void FrameClock::stop() { _timer.stop(); }

void FrameClock::_tick() {
    const double dt = static_cast<double>(_elapsed.nsecsElapsed()) / 1e9;
    _elapsed.restart();
    advance(dt);
}

void FrameClock::set_scale(double factor) {
    // The finite test comes first because clamp would hand a NaN back unchanged.
    _scale = std::isfinite(factor) ? std::clamp(factor, 0.0, MAX_SCALE) : 1.0;
}

void FrameClock::advance(double real_dt) {
    const double dt = std::isfinite(real_dt) && real_dt > 0.0 ? real_dt : 0.0;
    emit frame(dt * _scale);
}

}  // namespace isle
