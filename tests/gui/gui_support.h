#pragma once
// The one QApplication of the GUI tests (offscreen), and small helpers to drive widgets.

#include <chrono>
#include <functional>
#include <ostream>

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

// GoogleTest prints a QString parameter as readable text instead of its bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace isle::test {

// Made on first use and never destroyed, so no widget outlives it at exit.
inline QApplication& qt_app() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "isle_test_gui";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Declared as a fixture's first member, so its widgets are made after the application.
struct QtReady {
    QtReady() { qt_app(); }
};

// Runs the event loop until `done` holds, at most `limit_ms`; answers whether it held.
inline bool run_until(const std::function<bool()>& done, int limit_ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit_ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Lets deferred deletions and queued calls happen.
inline void flush_events() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void send_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A full press and release with the given mouse button, as a player's click.
inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    send_mouse(widget, QEvent::MouseButtonPress, button);
    send_mouse(widget, QEvent::MouseButtonRelease, button);
}

}  // namespace isle::test
