#pragma once
// The island bank's terms: loans against a fixed daily repayment, the venue and the terrace.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "services/json.h"

namespace isle {

class GameState;

// One closing of a running loan: interest first, then the fixed payment.
struct LoanDay {
    double interest = 0.0;
    double payment = 0.0;      // taken from money, booked as "loan"
    double outstanding = 0.0;  // owed afterwards, never below 0
};

class Bank {
public:
    // The "bank" dataset when it is an object, an empty object otherwise.
    static const Json& config();

    // Loan terms.
    static std::vector<double> offers();  // positive amounts, in list order
    static int term_days();               // at least 1
    static double daily_interest();
    static double max_loan();
    // The fixed daily repayment of a loan of that amount.
    static double loan_payment(double amount);
    static LoanDay repay(double outstanding, double payment, double daily_interest);

    // Property, some of it priced in the "economy" dataset.
    static double purchase_price();
    static double daily_rent();
    static double terrace_price();
    static int terrace_seats();

    // Every loan, on the game state or on a venue (whatever holds `money`, `loan_outstanding`
    // and `loan_payment`): refused (false, nothing changed) while a loan runs or for an amount
    // that is not a positive number up to `limit`; else the money rises by the amount, repaid
    // in equal parts over `term_days` (at least 1).
    template <class Holder>
    static bool lend(Holder& holder, double amount, int term_days,
                     double limit = std::numeric_limits<double>::infinity()) {
        if (holder.loan_outstanding > 0.0) return false;
        if (!(amount > 0.0) || !std::isfinite(amount) || amount > limit) return false;
        holder.money += amount;
        holder.loan_outstanding = amount;
        holder.loan_payment = amount / std::max(1, term_days);
        return true;
    }

    // Bank screen actions on the game state; refused (false) changes nothing. The caller saves.
    // An offer is granted as it stands, whatever the largest loan says.
    static bool take_offer(GameState& state, double amount);
    static bool buy_venue(GameState& state);
    static bool buy_terrace(GameState& state);
};

}  // namespace isle
