#pragma once
// Everything of the running game that outlives a screen; saved whole after every change.

#include <cstdint>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class GameState {
public:
    static GameState& global();

    // Money and calendar
    double money = 500.0;
    int64_t day = 1;  // the next day to be played
    std::string season_id;

    // Reputation: popularity = pop_sum / pop_count
    double popularity = 0.0;
    double pop_sum = 0.0;
    int64_t pop_count = 0;

    // Kitchen and roster
    Json kitchen_placements = Json::array();  // {"equipment_id", "x", "y"}; saved as "kitchen"
    Json staff = Json::array();               // employee records

    // Law and hygiene
    int64_t overtime_violations = 0;
    int64_t fine_due_day = 0;  // 0 = no labour fine pending
    double fine_amount = 0.0;
    double cleanliness = 1.0;
    double pests = 0.0;
    int64_t poisoning_incidents = 0;
    int64_t health_fine_due_day = 0;  // 0 = no health fine pending
    double health_fine_amount = 0.0;
    int64_t next_inspection_day = 0;  // 0 = not yet scheduled
    bool closed_next_day = false;

    // Kitchen stores and bar
    Json prep = Json::object();
    Json drink_library = Json::array();
    int64_t stock = 0;
    double stock_quality = 0.7;
    bool use_convenience = false;

    // Reservations
    bool require_deposit = false;
    bool overbook = false;

    // Island and business
    Json competitor_pop = Json::object();  // rival id -> popularity
    std::string pending_supplier;
    int64_t pending_units = 0;  // 0 = no order awaiting the ferry
    Json decor = Json::array();
    std::string format_id = "bistro";
    double marketing_boost = 0.0;
    int64_t marketing_days_left = 0;
    Json coop_roles = Json::array();
    int64_t hotel_rooms = 0;
    Json hotel_upgrades = Json::array();
    std::string dish_of_day;
    double loan_outstanding = 0.0;
    double loan_payment = 0.0;

    // The player
    std::string background_id;
    std::string venue_name;
    bool welcome_seen = false;  // belongs to the player, so reset keeps it
    bool owns_venue = false;
    bool has_terrace = false;
    double period_net = 0.0;  // net since the last tax settlement

    // Catering
    int64_t catering_offer = 0;  // covers offered; 0 = none
    int64_t catering_booked = 0;
    int64_t catering_days_left = 0;

    // Menu
    Json known_recipes = Json::array();
    Json dish_prices = Json::object();      // dish id -> player's price
    Json last_dish_sales = Json::object();  // dish id -> portions on the last closed day

    // Lifetime statistics
    int64_t total_served = 0;
    double total_revenue = 0.0;
    int64_t days_played = 0;
    double peak_stars = 0.0;
    double best_day_net = 0.0;                 // never below 0
    Json achieved_milestones = Json::array();  // in the order achieved

    // A new game from the "economy" and "seasons" datasets; keeps welcome_seen.
    void reset();

    // The save record: one member per save key.
    Json to_dict() const;
    // Sets every field whose key the record holds, converting its type; absent keys stay.
    void from_dict(const Json& record);

    // The lifetime statistics under their metric names.
    Json stats() const;
    // Folds one day snapshot into the statistics; answers the newly achieved milestone ids.
    std::vector<std::string> record_day(const Json& snapshot);
};

}  // namespace isle
