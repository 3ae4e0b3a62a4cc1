#pragma once
// The day's book of income and costs by category; every money movement of a day is booked here.

#include <string_view>

#include "services/json.h"

namespace isle {

class Ledger {
public:
    // Category -> euros, each book in order of the first booking to that category.
    Json income = Json::object();
    Json cost = Json::object();

    void add_income(std::string_view category, double amount);
    void add_cost(std::string_view category, double amount);

    // What one category holds; 0.0 for a category nothing was booked to.
    double income_of(std::string_view category) const;
    double cost_of(std::string_view category) const;

    double income_total() const;
    double cost_total() const;
    double net() const;  // income total minus cost total

    void reset();
};

}  // namespace isle
