#pragma once
// The per-frame tick of the presentation: a timer that reports the seconds since the last frame,
// multiplied by the game's speed (paused, 1×, 2×, 4×).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace isle {

class FrameClock : public QObject {
    Q_OBJECT

public:
    static constexpr int INTERVAL_MS = 16;  // about 60 frames a second

    explicit FrameClock(QObject* parent = nullptr);

    void start();
    void stop();
    bool is_running() const { return _timer.isActive(); }

    // ---- Speed
    static constexpr double MAX_SCALE = 8.0;
    // The factor every frame's seconds are multiplied by: 0 pauses, 1 is real time. A factor
    // that is not a number counts as 1; others are held to [0, MAX_SCALE].
    void set_scale(double factor);
    double scale() const { return _scale; }
    // Reports one frame of `real_dt` seconds as the game's time; the timer calls it, and tests
    // call it to run frames of a known length.
    void advance(double real_dt);

signals:
    // Seconds since the previous frame (since start for the first one).
    void frame(double dt);

private:
    void _tick();

    QTimer _timer;
    QElapsedTimer _elapsed;
    double _scale = 1.0;
};

}  // namespace isle
