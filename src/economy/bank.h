#pragma once
// The island bank's terms: loans against a fixed daily repayment, the venue and the terrace.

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

    // Bank screen actions on the game state; refused (false) changes nothing. The caller saves.
    static bool take_offer(GameState& state, double amount);
    static bool buy_venue(GameState& state);
    static bool buy_terrace(GameState& state);
};

}  // namespace isle
