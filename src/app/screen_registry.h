#pragma once
// The screens of the game by name ("MainMenu", "Kitchen", "BistroView", ...), each with the
// factory that makes a fresh instance.

#include <functional>
#include <map>

#include <QString>
#include <QStringList>

class QWidget;

namespace isle {

class Screen;

using ScreenFactory = std::function<Screen*(QWidget* parent)>;

class ScreenRegistry {
public:
    // The game's own screens, registered by register_game_screens on first use.
    static ScreenRegistry& global();

    // A later factory of the same name replaces the earlier one.
    void add(const QString& name, ScreenFactory factory);
    template <class T>
    void add(const QString& name) {
        add(name, [](QWidget* parent) -> Screen* { return new T(parent); });
    }

    bool has(const QString& name) const;
    // A new screen of that name, nullptr for a name nobody registered.
    Screen* create(const QString& name, QWidget* parent) const;
    QStringList names() const;

private:
    std::map<QString, ScreenFactory> _factories;
};

// Adds every screen of the game; scenes add their one line in screen_registry.cpp.
void register_game_screens(ScreenRegistry& registry);

}  // namespace isle
