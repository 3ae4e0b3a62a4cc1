#pragma once
// The per-frame tick of the presentation: a timer that reports the seconds since the last frame.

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

signals:
    // Seconds since the previous frame (since start for the first one).
    void frame(double dt);

private:
    void _tick();

    QTimer _timer;
    QElapsedTimer _elapsed;
};

}  // namespace isle
