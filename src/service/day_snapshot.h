#pragma once
// The record of one closed service day as plain numbers and texts. The day's report, history,
// milestones, co-op broadcast and the runner's output read it as JSON; `to_json` makes that
// object where it is read, so a day played with no one reading it builds none.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

enum class Leave;

// Guests who walked out today, by reason, in the order each reason first happened.
class LeftReasons {
public:
    void add(Leave why);  // a guest who stayed counts as sent away at the door
    bool empty() const { return _kinds == 0; }
    void clear() { *this = LeftReasons(); }
    // {"door": 2, "price": 1, ...}; the keys are `ServeTicket::leave_key`'s.
    Json to_json() const;

private:
    static constexpr size_t REASONS = 6;  // every value of Leave
    std::array<int64_t, REASONS> _count{};
    std::array<uint8_t, REASONS> _order{};  // the reasons in order of their first guest
    uint8_t _kinds = 0;
};

struct DaySnapshot {
    struct Sale {
        std::string dish;
        int64_t portions = 0;
    };
    struct Review {  // a public review, with the template drawn for it
        double score = 0.0;
        size_t sale = 0;  // the reviewed dish's line in the day's sales: every review is of a sale
        int idx = 0;
    };

    int day = 0;
    double revenue = 0.0;
    double food_cost = 0.0;
    double rent = 0.0;
    double wages = 0.0;
    double utilities = 0.0;
    double loan = 0.0;
    double loan_outstanding = 0.0;
    double tax = 0.0;
    double catering = 0.0;
    double drinks = 0.0;
    double drinks_cost = 0.0;
    int drinks_sold = 0;
    int pairings = 0;
    std::string top_seller;  // "" on a day without a sale
    int64_t top_seller_count = 0;
    std::vector<Sale> dish_sales;  // in order of the first sale
    std::vector<Review> review_log;
    int seagulls = 0;
    double waste = 0.0;
    int spoiled = 0;
    int deposits = 0;
    double deposit_income = 0.0;
    int critics = 0;
    double critic_stars = 0.0;
    double net = 0.0;
    int served = 0;
    int left = 0;
    LeftReasons left_reasons;
    int waiting = 0;
    double bank = 0.0;
    double avg_stars = 0.0;
    int reviews = 0;
    double popularity_stars = 0.0;
    std::string status;  // "ok", "red", "bankrupt" or "error"
    double fine = 0.0;   // the overtime fine charged today
    int fine_due_day = 0;
    double cleaning = 0.0;
    double cleanliness = 0.0;
    double pests = 0.0;
    double health_fine = 0.0;
    int poisonings = 0;
    std::string inspection_grade;  // "" on a day without an inspection
    double inspection_fine = 0.0;
    bool inspection_closed = false;
    double repairs = 0.0;
    int breakdowns = 0;
    int reservations = 0;
    int no_shows = 0;
    int allergic = 0;
    int regulars = 0;
    std::string weather;
    std::string tide;
    bool ferry = true;
    int island_population = 0;
    double market_share = 0.0;
    std::string event;  // "" for no event
    std::string dish_of_day;
    double supplies = 0.0;
    std::string delivery;
    int stock = 0;
    int stockouts = 0;

    // The day's record as saves, screens and the runner read it, members in a fixed order.
    Json to_json() const;
    // Dish id -> portions, in order of the first sale.
    static Json dish_sales_json(const std::vector<Sale>& sales);
    // {"score", "dish", "tier", "idx"} per review, the dish read from its line in `sales`.
    static Json review_log_json(const std::vector<Review>& log, const std::vector<Sale>& sales);
};

}  // namespace isle
