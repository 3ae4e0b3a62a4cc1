#pragma once
// Named states of screens for the screenshot tour and the layout test ("BistroView" with guests,
// "BistroView" with its report shown, ...), and the staging that shows one screen in one state,
// language and window size on freshly started services.

#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace isle {

class Screen;
class ScreenHost;
class ScreenRegistry;

struct ShotState {
    QString screen;  // registered screen name
    QString state;   // short lower-case name, part of the file name: "report"
    // Runs on a fresh game before the screen is made (a save to continue, stock to show...);
    // may be empty.
    std::function<void()> prepare;
    // Puts the freshly shown screen into the state; may be empty.
    std::function<void(Screen& screen)> apply;
};

class ShotStates {
public:
    // The game's own states, registered by register_game_shot_states on first use.
    static ShotStates& global();

    // A later state of the same screen and name replaces the earlier one.
    void add(ShotState state);
    void add(const QString& screen, const QString& state, std::function<void(Screen&)> apply,
             std::function<void()> prepare = {});

    // The states of one screen in the order they were added.
    std::vector<const ShotState*> of(const QString& screen) const;
    const std::vector<ShotState>& all() const { return _states; }

private:
    std::vector<ShotState> _states;
};

// Adds every screen's states; screens add their one line in shot_states.cpp.
void register_game_shot_states(ShotStates& states);

// One picture of the tour: a screen, optionally in a named state, in a language and a size.
struct Shot {
    QString screen;
    const ShotState* state = nullptr;  // nullptr: the plain screen
    QString language;
    QSize size;

    // "<Screen>[-<state>]_<lang>_<W>x<H>.png"
    QString file_name() const;
};

class ShotTour {
public:
    // Window sizes every screen is shown at: three landscape desktops and a portrait phone.
    static const QList<QSize>& sizes();

    // Every registered screen, plain and in each of its states, in every loaded language (the
    // current one when none is loaded), at every size; by screen, state, language, size.
    static std::vector<Shot> shots(const ScreenRegistry& registry, const ShotStates& states);

    // Sets the language, starts a fresh game with no save and sound on, runs the state's
    // preparation, shows a host of the shot's size on the screen, applies the state and lets
    // layout and entry effects settle. Nullptr when the registry has no such screen.
    // It deletes the save: only for services started on a throwaway user directory.
    static std::unique_ptr<ScreenHost> stage(const Shot& shot, const ScreenRegistry& registry);

    // Runs the event loop until no animation under `root` runs, at most `limit_ms`.
    static void settle(QWidget* root, int limit_ms = 2000);
};

}  // namespace isle
