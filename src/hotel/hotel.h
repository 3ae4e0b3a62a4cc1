#pragma once
// Rooms above the venue: nightly occupancy, room revenue less cleaning, and breakfast.

#include <cstdint>
#include <string>

#include "services/json.h"

namespace isle {

class GameState;

class Hotel {
public:
    static const Json& config();

    // Settings.
    static double room_rate();   // per occupied room per night, before upgrades
    static double clean_cost();  // per occupied room per night
    static double room_price();  // to build one room
    // The wellness upgrades, in list order.
    static const Json& wellness();

    // Upgrades; an unknown id has factor 1, bonus 0 and cost 0.
    static std::string upgrade_name_key(const std::string& id);
    static double upgrade_cost(const std::string& id);
    static double upgrade_rate_mult(const std::string& id);
    static double upgrade_occupancy_bonus(const std::string& id);

    // Room rate with every listed upgrade applied.
    static double rate_with(const Json& upgrades);
    // Share of rooms taken, in [0, 1], before the season.
    static double occupancy(double popularity, const Json& upgrades = empty_list());

    // {"rooms", "occupied", "revenue", "cleaning", "net"}; no rooms (or fewer than none)
    // give an empty night.
    static Json night(int64_t rooms, double popularity, const std::string& season_id,
                      const Json& upgrades = empty_list());
    // {"covers", "revenue", "food_cost", "net"} for the guests of the occupied rooms.
    static Json breakfast(int64_t occupied);

    // Actions on the game state; each refuses (false) when unaffordable, already owned or
    // impossible, and changes nothing then. The caller saves.
    static bool add_room(GameState& state);
    static bool buy_upgrade(GameState& state, const std::string& id);
    // Runs one night with its breakfast and banks both nets. Answers {"night", "breakfast"},
    // or an empty object when there are no rooms.
    static Json run_night(GameState& state);
};

}  // namespace isle
