/*
 * Keeps a map from screen names to factories and fills it with the game's screens. The shared
 * registry is built once, on the first call of global(), while other registries can be filled
 * through the same functions. A lookup makes a new screen each time and hands it to the parent it
 * is given; nothing made here is kept.
 */
#include "app/screen_registry.h"

#include "app/screen.h"
#include "scenes/awards/awards_view.h"
#include "scenes/bank/bank_view.h"
#include "scenes/bar/bar_view.h"
#include "scenes/batch_pot/batch_pot.h"
#include "scenes/catering/catering_view.h"
#include "scenes/character/character_view.h"
#include "scenes/cooking_station/cooking_station.h"
#include "scenes/crew/crew_view.h"
#include "scenes/decor/decor_view.h"
#include "scenes/formats/formats_view.h"
#include "scenes/guests/guests.h"
#include "scenes/hotel/hotel_view.h"
#include "scenes/inbox/inbox.h"
#ifdef ISLE_HAVE_NET
#include "scenes/coop_lobby/coop_lobby.h"
#include "scenes/partner_service/partner_service.h"
#endif
#include "scenes/kitchen/kitchen.h"
#include "scenes/main_menu/main_menu.h"
#include "scenes/map/map_view.h"
#include "scenes/marketing/marketing_view.h"
#include "scenes/plating/plating.h"
#include "scenes/postcard/postcard_view.h"
#include "scenes/reservations/reservations_view.h"
#include "scenes/rivals/rivals_view.h"
#include "scenes/service/bistro_view.h"
#include "scenes/settings/settings_view.h"
#include "scenes/stats/stats_view.h"
#include "scenes/storage/storage.h"
#include "scenes/supply/supply_view.h"
#include "scenes/two_phase/two_phase.h"

namespace isle {

ScreenRegistry& ScreenRegistry::global() {
    static ScreenRegistry* registry = [] {
        // Never deleted, so the registry stays usable while other static objects are torn down at
        // exit.
        auto* r = new ScreenRegistry;
        // Filled through the local pointer: calling global() from in here would re-enter the
        // initialisation of the static it is still making.
        register_game_screens(*r);
        return r;
    }();
    return *registry;
}

void ScreenRegistry::add(const QString& name, ScreenFactory factory) {
    // An empty factory is dropped and an earlier one of that name stays, so create() never calls
    // an empty std::function, which would throw.
    if (!factory) return;
    _factories[name] = std::move(factory);
}

bool ScreenRegistry::has(const QString& name) const { return _factories.count(name) > 0; }

Screen* ScreenRegistry::create(const QString& name, QWidget* parent) const {
    auto it = _factories.find(name);
    // The unknown name is answered with nullptr without adding an entry, as the map's operator[]
    // would do.
    return it == _factories.end() ? nullptr : it->second(parent);
}

QStringList ScreenRegistry::names() const {
    QStringList list;
    // The map is ordered by key, so the names come out sorted, whatever the order of registration.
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
        // The factory refers to the registry it was registered with, so that one must outlive it;
        // a copy of the registry would still hand Kitchen the original.
        return new Kitchen(parent, &registry);
    });
    registry.add<BistroView>("BistroView");
    registry.add<Inbox>("Inbox");
    registry.add<CrewView>("CrewView");
    registry.add<AwardsView>("AwardsView");
    registry.add<PostcardView>("PostcardView");
    registry.add<CookingStation>("CookingStation");
    registry.add<BatchPot>("BatchPot");
    registry.add<TwoPhase>("TwoPhase");
    registry.add<Storage>("Storage");
    registry.add<Plating>("Plating");
    registry.add<BarView>("BarView");
    registry.add<Guests>("Guests");
    registry.add<SupplyView>("SupplyView");
    registry.add<BankView>("BankView");
    registry.add<HotelView>("HotelView");
    registry.add<DecorView>("DecorView");
    registry.add<FormatsView>("FormatsView");
    registry.add<MarketingView>("MarketingView");
    registry.add<CateringView>("CateringView");
    registry.add<ReservationsView>("ReservationsView");
    registry.add<RivalsView>("RivalsView");
    registry.add<MapView>("MapView");
    registry.add<StatsView>("StatsView");
#ifdef ISLE_HAVE_NET
    // Without the network layer these names are not registered, so has() answers false and
    // create() gives nullptr for them.
    registry.add<CoopLobby>("CoopLobby");
    registry.add<PartnerService>("PartnerService");
#endif
}

}  // namespace isle
