#pragma once
// The day's book of income and costs by category; every money movement of a day is booked here.

#include <string>
#include <string_view>
#include <vector>

#include "services/json.h"

namespace isle {

class Ledger {
public:
    void add_income(std::string_view category, double amount);
    void add_cost(std::string_view category, double amount);

    // What one category holds; 0.0 for a category nothing was booked to.
    double income_of(std::string_view category) const;
    double cost_of(std::string_view category) const;

    double income_total() const;
    double cost_total() const;
    double net() const;  // income total minus cost total

    // Each book as its record: category -> euros, in order of the first booking to it.
    Json income() const;
    Json cost() const;

    void reset();

private:
    // A book is a handful of categories, kept as plain numbers in order of the first booking.
    struct Line {
        std::string category;
        double amount = 0.0;
    };
    std::vector<Line> _income;
    std::vector<Line> _cost;
};

}  // namespace isle
