/*
 * Works out what the hotel earns in a night and applies purchases and earnings to the game state.
 * run_night passes the state's rooms, popularity, season and upgrades to night, feeds the
 * resulting occupied count to breakfast, and adds both nets to the money. night and breakfast
 * change no state themselves. Rooms and upgrades bought through add_room and buy_upgrade take
 * effect at the next run_night, which reads them from the state.
 */
#include "hotel/hotel.h"

#include <algorithm>

#include "save/game_state.h"
#include "services/game_data.h"
#include "world/season.h"

namespace isle {

namespace {
// The first upgrade with the id; an empty object when there is none.
const Json& upgrade(const std::string& id) {
    for (const Json& u : Hotel::wellness()) {
        if (u.is_object() && str_of(u, "id", "") == id) return u;
    }
    return empty_object();
}

bool contains(const Json& ids, const std::string& id) {
    if (!ids.is_array()) return false;
    return std::any_of(ids.begin(), ids.end(), [&](const Json& v) { return v == id; });
}

// Calls f(id) for every string of a list of ids.
template <typename F>
void for_each_id(const Json& ids, F&& f) {
    // Anything but an array counts as no upgrades, the same reading contains gives it.
    if (!ids.is_array()) return;
    for (const Json& v : ids) {
        if (v.is_string()) f(v.get<std::string>());
    }
}
}  // namespace

const Json& Hotel::config() { return dataset_object("hotel"); }

double Hotel::room_rate() { return real_of(config(), "room_rate", 60.0); }

double Hotel::clean_cost() { return real_of(config(), "clean_cost_per_room", 12.0); }

double Hotel::room_price() { return real_of(config(), "room_price", 800.0); }

const Json& Hotel::wellness() { return list_of(config(), "wellness"); }

std::string Hotel::upgrade_name_key(const std::string& id) {
    // Falls back to the id itself, so an upgrade without a name key still has something to show.
    return str_of(upgrade(id), "name_key", id);
}

double Hotel::upgrade_cost(const std::string& id) {
    // Bounded below by 0, so that buying an upgrade can never add money.
    return real_in(upgrade(id), "cost", 0.0, 0.0, 1e9);
}

double Hotel::upgrade_rate_mult(const std::string& id) {
    return real_of(upgrade(id), "rate_mult", 1.0);
}

double Hotel::upgrade_occupancy_bonus(const std::string& id) {
    return real_of(upgrade(id), "occupancy_bonus", 0.0);
}

double Hotel::rate_with(const Json& upgrades) {
    double rate = room_rate();
    // Factors multiply: a rate of 60 with upgrades of 1.5 and 1.2 becomes 108. An id listed twice
    // would count twice, which buy_upgrade prevents by refusing owned ones.
    for_each_id(upgrades, [&](const std::string& id) { rate *= upgrade_rate_mult(id); });
    return rate;
}

double Hotel::occupancy(double popularity, const Json& upgrades) {
    const double low = real_of(config(), "occupancy_min", 0.2);
    const double high = real_of(config(), "occupancy_max", 0.9);
    // Popularity moves the share linearly between the two limits: with the defaults, 0.5 gives 0.2
    // + 0.7 * 0.5 = 0.55. Bonuses are added on top and may pass the upper limit, up to a full
    // house.
    double share = low + (high - low) * std::clamp(popularity, 0.0, 1.0);
    for_each_id(upgrades, [&](const std::string& id) { share += upgrade_occupancy_bonus(id); });
    return std::clamp(share, 0.0, 1.0);
}

Json Hotel::night(int64_t rooms, double popularity, const std::string& season_id,
                  const Json& upgrades) {
    // Clamped again after the season's factor, so that strong demand cannot fill more rooms than
    // there are.
    double share =
        std::clamp(occupancy(popularity, upgrades) * Season::demand(season_id), 0.0, 1.0);
    // A negative room count (a hand-edited save) fills no rooms rather than earning in reverse.
    int64_t occupied = rooms > 0 ? static_cast<int64_t>(round_half_away(rooms * share)) : 0;
    double revenue = occupied * rate_with(upgrades);
    double cleaning = occupied * clean_cost();
    return Json{{"rooms", rooms},
                {"occupied", occupied},
                {"revenue", revenue},
                {"cleaning", cleaning},
                {"net", revenue - cleaning}};
}

Json Hotel::breakfast(int64_t occupied) {
    const double persons = real_of(config(), "persons_per_room", 1.6);
    const double take_rate = real_of(config(), "breakfast_take_rate", 0.9);
    const double price = real_of(config(), "breakfast_price", 12.0);
    const double food = real_of(config(), "breakfast_food_cost", 4.0);
    // Three occupied rooms at the defaults give 3 * 1.6 * 0.9 = 4.32, so 4 covers and a net of 4 *
    // (12 - 4) = 32.
    int64_t covers =
        occupied > 0 ? static_cast<int64_t>(round_half_away(occupied * persons * take_rate)) : 0;
    return Json{{"covers", covers},
                {"revenue", covers * price},
                {"food_cost", covers * food},
                {"net", covers * (price - food)}};
}

bool Hotel::add_room(GameState& state) {
    double price = room_price();
    if (state.money < price) return false;
    state.money -= price;
    state.hotel_rooms += 1;
    return true;
}

bool Hotel::buy_upgrade(GameState& state, const std::string& id) {
    // An unknown id must be refused here: its cost reads as 0, so the money check below would let
    // it through.
    if (upgrade(id).empty() || contains(state.hotel_upgrades, id)) return false;
    double price = upgrade_cost(id);
    if (state.money < price) return false;
    state.money -= price;
    // push_back needs an array, so any other value is replaced by an empty one first.
    if (!state.hotel_upgrades.is_array()) state.hotel_upgrades = Json::array();
    state.hotel_upgrades.push_back(id);
    return true;
}

Json Hotel::run_night(GameState& state) {
    // Without rooms the state stays untouched, and the empty object tells the caller that no night
    // was run.
    if (state.hotel_rooms <= 0) return Json::object();
    // The hotel runs on the plain popularity, without a campaign's boost.
    const std::string season = state.season_id.empty() ? "summer" : state.season_id;
    Json the_night = night(state.hotel_rooms, state.popularity, season, state.hotel_upgrades);
    Json the_breakfast = breakfast(int_of(the_night, "occupied", 0));
    // Either net may be negative when costs exceed prices, and the money then falls with no check
    // on the balance. Both records are read here, before they are moved into the answer.
    state.money += real_of(the_night, "net", 0.0) + real_of(the_breakfast, "net", 0.0);
    return Json{{"night", std::move(the_night)}, {"breakfast", std::move(the_breakfast)}};
}

}  // namespace isle
