/*
 * Looks up the bank's loan and property terms in the "bank" and "economy" datasets, each with a
 * built-in default, and carries out purchases on the game state. An accepted offer goes through
 * lend, which fixes the daily payment there and then. repay only works out one day from the
 * figures passed in; storing the result is left to its caller.
 */
#include "economy/bank.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

namespace {
const Json& economy() { return dataset_object("economy"); }
}  // namespace

const Json& Bank::config() { return dataset_object("bank"); }

std::vector<double> Bank::offers() {
    const Json* list = member(config(), "offers");
    // The defaults stand in only for a missing or non-array entry; an array without a usable
    // amount yields no offers at all.
    if (list == nullptr || !list->is_array()) return {500.0, 1000.0, 2000.0};
    std::vector<double> amounts;
    for (const Json& v : *list) {
        // A button that lends nothing (or takes money) is no offer.
        double amount = to_real(v, 0.0);
        if (amount > 0.0 && std::isfinite(amount)) amounts.push_back(amount);
    }
    return amounts;
}

int Bank::term_days() {
    // Clamped while still 64 bits wide, so a huge value cannot wrap in the cast, and at least 1,
    // so loan_payment never divides by zero.
    return static_cast<int>(std::clamp<int64_t>(int_of(config(), "term_days", 30), 1, INT_MAX));
}

double Bank::daily_interest() { return real_of(config(), "daily_interest", 0.004); }

double Bank::max_loan() { return real_of(config(), "max_loan", 2000.0); }

double Bank::loan_payment(double amount) { return amount / term_days(); }

LoanDay Bank::repay(double outstanding, double payment, double daily_interest) {
    // Written as a negation so that NaN also ends here, with no interest and no payment.
    if (!(outstanding > 0.0)) return LoanDay{0.0, 0.0, outstanding};
    LoanDay day;
    // Interest comes first, so a loan outlives its term by a few days.
    day.interest = outstanding * daily_interest;
    double owed = outstanding + day.interest;
    // The last payment shrinks to what is owed. At a rate of 0.004, 1000 grows to 1004 and a
    // payment of 30 leaves 974, while 10 grows to 10.04 and is cleared by 10.04.
    day.payment = std::min(payment, owed);
    day.outstanding = std::max(0.0, owed - day.payment);
    return day;
}

double Bank::purchase_price() { return real_of(config(), "purchase_price", 5000.0); }

double Bank::daily_rent() { return real_of(economy(), "daily_rent", 60.0); }

double Bank::terrace_price() { return real_of(economy(), "terrace_price", 1200.0); }

int Bank::terrace_seats() {
    return static_cast<int>(int_of(object_of(economy(), "terrace"), "seats", 4));
}

bool Bank::take_offer(GameState& state, double amount) { return lend(state, amount, term_days()); }

bool Bank::buy_venue(GameState& state) {
    double price = purchase_price();
    // Both checks come before any change, and money equal to the price is enough.
    if (state.owns_venue || state.money < price) return false;
    state.money -= price;
    state.owns_venue = true;
    return true;
}

bool Bank::buy_terrace(GameState& state) {
    double price = terrace_price();
    if (state.has_terrace || state.money < price) return false;
    state.money -= price;
    state.has_terrace = true;
    return true;
}

}  // namespace isle
