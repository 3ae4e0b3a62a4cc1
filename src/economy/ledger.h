#pragma once
// The day's book of income and costs by category; every money movement of a day is booked here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/json.h"

namespace isle {

class Ledger {
public:
    // ---- The categories the venue books itself, each under its fixed name
    enum class Category : uint8_t {
        SALES,
        TIPS,
        DRINKS,
        DEPOSIT,
        CATERING,
        FOOD_COST,
        DRINKS_COST,
        SUPPLIES,
        RENT,
        WAGES,
        UTILITIES,
        REPAIRS,
        LOAN,
        WASTE,
        TAX,
        FINE,
        HEALTH_FINE,
        INSPECTION_FINE,
        CLEANING,
        COUNT  // not a category: the number of them, and the mark of a line booked by name
    };
    static std::string_view name(Category category);

    // ---- Booking; a known category's name books to its slot, any other name to its own line
    void add_income(Category category, double amount) { _income.add(category, amount); }
    void add_cost(Category category, double amount) { _cost.add(category, amount); }
    void add_income(std::string_view category, double amount);
    void add_cost(std::string_view category, double amount);

    // What one category holds; 0.0 for a category nothing was booked to.
    double income_of(Category category) const { return _income.of(category); }
    double cost_of(Category category) const { return _cost.of(category); }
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
    // A book is a handful of lines in order of the first booking. A known category's amount
    // sits in its slot, so booking it compares no text: a day books a few times per guest.
    struct Book {
        static constexpr size_t KNOWN = static_cast<size_t>(Category::COUNT);
        static_assert(KNOWN <= 32, "a bit of `booked` per known category");
        struct Line {
            Category category = Category::COUNT;
            double amount = 0.0;  // of a line booked by a name that is no known category
            std::string name;     // the same
        };
        std::array<double, KNOWN> amounts{};
        uint32_t booked = 0;      // a bit per known category that has its line
        std::vector<Line> lines;  // in order of the first booking

        void add(Category category, double amount) {
            const auto at = static_cast<size_t>(category);
            if ((booked & (1u << at)) == 0) return first(category, amount);
            amounts[at] += amount;
        }
        void first(Category category, double amount);  // the category's line, out of the way
        double of(Category category) const {
            const auto at = static_cast<size_t>(category);
            return at < KNOWN ? amounts[at] : 0.0;
        }
        void add(std::string_view category, double amount);
        double of(std::string_view category) const;
        double amount_of(const Line& line) const;
        double total() const;
        Json record() const;
        void reset();
    };
    Book _income;
    Book _cost;
};

}  // namespace isle
