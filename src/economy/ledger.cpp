#include "economy/ledger.h"

#include <string>

namespace isle {

namespace {

void book(Json& into, std::string_view category, double amount) {
    // The books are public; one replaced by something that is no object starts afresh.
    if (!into.is_object()) into = Json::object();
    auto it = into.find(category);
    if (it == into.end()) {
        into.emplace(std::string(category), amount);
        return;
    }
    if (it->is_number_float()) it->get_ref<Json::number_float_t&>() += amount;
    else *it = to_real(*it, 0.0) + amount;
}

double of(const Json& from, std::string_view category) {
    const Json* value = member(from, category);
    return value ? to_real(*value, 0.0) : 0.0;
}

double total(const Json& from) {
    double sum = 0.0;
    if (!from.is_object()) return sum;
    for (const auto& item : from) sum += to_real(item, 0.0);
    return sum;
}

}  // namespace

void Ledger::add_income(std::string_view category, double amount) { book(income, category, amount); }
void Ledger::add_cost(std::string_view category, double amount) { book(cost, category, amount); }

double Ledger::income_of(std::string_view category) const { return of(income, category); }
double Ledger::cost_of(std::string_view category) const { return of(cost, category); }

double Ledger::income_total() const { return total(income); }
double Ledger::cost_total() const { return total(cost); }
double Ledger::net() const { return income_total() - cost_total(); }

void Ledger::reset() {
    income = Json::object();
    cost = Json::object();
}

}  // namespace isle
