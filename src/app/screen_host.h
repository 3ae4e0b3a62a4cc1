#pragma once
// The game's window: shows exactly one screen at a time and drives it with the frame clock.

#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/frame_clock.h"
#include "app/screen.h"
#include "services/i18n.h"

class QVBoxLayout;

namespace isle {

class CoopSession;
class ScreenRegistry;

class ScreenHost : public QWidget {
    Q_OBJECT

public:
    // Screens come from `registry`, the game's own registry when nullptr.
    explicit ScreenHost(QWidget* parent = nullptr, const ScreenRegistry* registry = nullptr);
    ~ScreenHost() override;

    // Replaces the current screen with a new instance of the named one. An unknown name is
    // logged and the current screen stays.
    void go_to(const QString& name);
    Screen* current() const { return _current; }
    QString current_name() const { return _current_name; }
    FrameClock& clock() { return _clock; }
    // The window's shared game, kept across screens and serviced every frame while it runs;
    // nullptr in a build without the network layer.
#ifdef ISLE_HAVE_NET
    CoopSession* coop() const { return _coop.get(); }
#else
    CoopSession* coop() const { return nullptr; }
#endif

private:
    void _focus_first_control(Screen* screen);
    void _frame(double dt);
    void _retitle();

    const ScreenRegistry* _registry;
    QVBoxLayout* _layout = nullptr;
    QPointer<Screen> _current;
    QString _current_name;
    FrameClock _clock;
#ifdef ISLE_HAVE_NET
    std::unique_ptr<CoopSession> _coop;
#endif
    bool _screen_moving = true;  // the current screen asked for frames, or has just come
    I18n::ScopedSubscription _language_subscription;
};

}  // namespace isle
