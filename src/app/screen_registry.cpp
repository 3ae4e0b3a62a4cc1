#include "app/screen_registry.h"

#include "app/screen.h"
#include "scenes/character/character_view.h"
#ifdef ISLE_HAVE_NET
#include "scenes/coop_lobby/coop_lobby.h"
#endif
#include "scenes/kitchen/kitchen.h"
#include "scenes/main_menu/main_menu.h"
#include "scenes/service/bistro_view.h"
#include "scenes/settings/settings_view.h"

namespace isle {

ScreenRegistry& ScreenRegistry::global() {
    static ScreenRegistry* registry = [] {
        auto* r = new ScreenRegistry;
        register_game_screens(*r);
        return r;
    }();
    return *registry;
}

void ScreenRegistry::add(const QString& name, ScreenFactory factory) {
    if (!factory) return;
    _factories[name] = std::move(factory);
}

bool ScreenRegistry::has(const QString& name) const { return _factories.count(name) > 0; }

Screen* ScreenRegistry::create(const QString& name, QWidget* parent) const {
    auto it = _factories.find(name);
    return it == _factories.end() ? nullptr : it->second(parent);
}

QStringList ScreenRegistry::names() const {
    QStringList list;
    for (const auto& [name, factory] : _factories) list.push_back(name);
    return list;
}

// One line per screen, under the names the screens navigate by.
void register_game_screens(ScreenRegistry& registry) {
    registry.add<MainMenu>("MainMenu");
    registry.add<SettingsView>("SettingsView");
    registry.add<CharacterView>("CharacterView");
    // The hub shows a button only for screens this registry can make.
    registry.add("Kitchen", [&registry](QWidget* parent) -> Screen* {
        return new Kitchen(parent, &registry);
    });
    registry.add<BistroView>("BistroView");
#ifdef ISLE_HAVE_NET
    registry.add<CoopLobby>("CoopLobby");
#endif
}

}  // namespace isle
