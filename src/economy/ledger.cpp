#include "economy/ledger.h"

namespace isle {

namespace {

// A day books a few times per guest; most categories differ in length, so the length is
// compared before any text.
bool same(const std::string& category, std::string_view other) {
    return category.size() == other.size() &&
           std::char_traits<char>::compare(category.data(), other.data(), other.size()) == 0;
}

template <class Lines>
void book(Lines& into, std::string_view category, double amount) {
    for (auto& line : into) {
        if (!same(line.category, category)) continue;
        line.amount += amount;
        return;
    }
    into.push_back({std::string(category), amount});
}

template <class Lines>
double of(const Lines& from, std::string_view category) {
    for (const auto& line : from)
        if (same(line.category, category)) return line.amount;
    return 0.0;
}

template <class Lines>
double total(const Lines& from) {
    double sum = 0.0;
    for (const auto& line : from) sum += line.amount;
    return sum;
}

template <class Lines>
Json record(const Lines& from) {
    Json out = Json::object();
    for (const auto& line : from) out[line.category] = line.amount;
    return out;
}

}  // namespace

void Ledger::add_income(std::string_view category, double amount) {
    book(_income, category, amount);
}
void Ledger::add_cost(std::string_view category, double amount) { book(_cost, category, amount); }

double Ledger::income_of(std::string_view category) const { return of(_income, category); }
double Ledger::cost_of(std::string_view category) const { return of(_cost, category); }

double Ledger::income_total() const { return total(_income); }
double Ledger::cost_total() const { return total(_cost); }
double Ledger::net() const { return income_total() - cost_total(); }

Json Ledger::income() const { return record(_income); }
Json Ledger::cost() const { return record(_cost); }

void Ledger::reset() {
    _income.clear();
    _cost.clear();
}

}  // namespace isle
