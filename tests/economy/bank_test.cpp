/*
 * Checks loan terms, daily repayment and one-off purchases by calling Bank's static functions on
 * data the tests choose. Terms are looked up at call time, so a put takes effect on the next call.
 * Repayment works on plain numbers and returns a LoanDay whose outstanding amount the caller feeds
 * into the next day. Loans and purchases instead change the GameState passed in and return false
 * when refused. The last test sends the resulting state fields through a save and back.
 */
#include "economy/bank.h"

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"

namespace isle {

class BankTest : public test::FixtureDataTest {};

TEST_F(BankTest, TermsAndTheirDefaults) {
    EXPECT_EQ(Bank::offers(), (std::vector<double>{500.0, 1000.0, 2000.0}));
    EXPECT_EQ(Bank::term_days(), 30);
    EXPECT_EQ(Bank::daily_interest(), 0.004);
    EXPECT_EQ(Bank::max_loan(), 2000.0);
    EXPECT_EQ(Bank::purchase_price(), 5000.0);
    EXPECT_EQ(Bank::daily_rent(), 60.0);
    EXPECT_EQ(Bank::terrace_price(), 1200.0);
    EXPECT_EQ(Bank::terrace_seats(), 4);
    EXPECT_DOUBLE_EQ(Bank::loan_payment(750.0), 25.0);

    // Unusable offers are dropped one by one: the text, -100 and 0 go, while 250 and 900.5 stay in
    // order. Whole-number terms are cut, not rounded, so 10.9 days is 10 and 6.7 seats is 6. A
    // loan of 500 then costs 500 / 10 = 50 a day.
    put("bank", {{"offers", {250, "lots", -100, 0, 900.5}}, {"term_days", 10.9}});
    put("economy", {{"daily_rent", 45.0}, {"terrace_price", 900}, {"terrace", {{"seats", 6.7}}}});
    EXPECT_EQ(Bank::offers(), (std::vector<double>{250.0, 900.5}));
    EXPECT_EQ(Bank::term_days(), 10);
    EXPECT_DOUBLE_EQ(Bank::loan_payment(500.0), 50.0);
    EXPECT_EQ(Bank::daily_rent(), 45.0);
    EXPECT_EQ(Bank::terrace_price(), 900.0);
    EXPECT_EQ(Bank::terrace_seats(), 6);
}

TEST_F(BankTest, TheTermIsAtLeastOneDay) {
    // The payment is the principal divided by the term, so a term of 0 would leave no usable
    // payment. At the lower bound of 1 the whole 300 is due in one day.
    for (const Json& term : {Json(0), Json(-5), Json(0.5)}) {
        put("bank", {{"term_days", term}});
        EXPECT_EQ(Bank::term_days(), 1) << term;
        EXPECT_DOUBLE_EQ(Bank::loan_payment(300.0), 300.0);
    }
}

TEST_F(BankTest, MissingOrWrongTypedDataGivesTheDefaults) {
    put("bank", Json::array({500}));
    put("economy", "rich");
    EXPECT_EQ(Bank::offers(), (std::vector<double>{500.0, 1000.0, 2000.0}));
    EXPECT_EQ(Bank::term_days(), 30);
    EXPECT_EQ(Bank::purchase_price(), 5000.0);
    EXPECT_EQ(Bank::terrace_price(), 1200.0);
    EXPECT_EQ(Bank::terrace_seats(), 4);

    put("bank", {{"offers", "many"}, {"daily_interest", "low"}});
    put("economy", {{"terrace", 8}});
    EXPECT_EQ(Bank::offers(), (std::vector<double>{500.0, 1000.0, 2000.0}));
    EXPECT_EQ(Bank::daily_interest(), 0.004);
    EXPECT_EQ(Bank::terrace_seats(), 4);

    // An empty list counts as valid data, so the default offers don't come back.
    put("bank", {{"offers", Json::array()}});
    EXPECT_TRUE(Bank::offers().empty());  // the bank offers nothing
}

TEST_F(BankTest, InterestComesBeforeTheFixedPayment) {
    // Interest adds 1000 * 0.004 = 4, and 1004 less the payment of 33.33 leaves 970.67.
    LoanDay day = Bank::repay(1000.0, Bank::loan_payment(1000.0), 0.004);
    EXPECT_DOUBLE_EQ(day.interest, 4.0);
    EXPECT_NEAR(day.payment, 1000.0 / 30.0, 1e-12);
    EXPECT_NEAR(day.outstanding, 1004.0 - 1000.0 / 30.0, 1e-9);

    // 10 plus 0.04 interest is below the payment of 25, so 10.04 is taken and the debt ends at
    // exactly 0. A loop that runs while outstanding > 0 relies on that.
    LoanDay last = Bank::repay(10.0, 25.0, 0.004);  // the last payment is what is left
    EXPECT_DOUBLE_EQ(last.payment, 10.04);
    EXPECT_EQ(last.outstanding, 0.0);

    LoanDay none = Bank::repay(0.0, 25.0, 0.004);
    EXPECT_EQ(none.payment, 0.0);
    EXPECT_EQ(none.interest, 0.0);
}

// The payment is principal / 30, but interest is added, so the debt outlives the 30-day term. For
// 500, 32 payments of 16.67 make 533.33 and the 33rd takes the remaining 0.37. Interest and
// payment both scale with the principal, hence the same count and ratio for each loan.
TEST_F(BankTest, ALoanIsClearedAtTheThirtyThirdClosing) {
    for (double principal : {500.0, 1000.0, 2000.0}) {
        double outstanding = principal;
        double payment = Bank::loan_payment(principal);
        double paid = 0.0;
        int closings = 0;
        while (outstanding > 0.0 && closings < 100) {
            LoanDay day = Bank::repay(outstanding, payment, Bank::daily_interest());
            paid += day.payment;
            outstanding = day.outstanding;
            ++closings;
        }
        EXPECT_EQ(closings, 33) << principal;
        EXPECT_NEAR(paid / principal, 1.067, 0.001) << principal;
        if (principal == 500.0) {
            EXPECT_NEAR(paid, 533.70, 0.01);
        }
    }
}

TEST_F(BankTest, OneLoanAtATimeGrantedAsOffered) {
    GameState state;
    state.money = 100.0;
    EXPECT_TRUE(Bank::take_offer(state, 2500.0));  // the bank screen ignores the venue's limit
    EXPECT_DOUBLE_EQ(state.money, 2600.0);
    EXPECT_DOUBLE_EQ(state.loan_outstanding, 2500.0);
    EXPECT_NEAR(state.loan_payment, 2500.0 / 30.0, 1e-12);

    EXPECT_FALSE(Bank::take_offer(state, 500.0));
    EXPECT_DOUBLE_EQ(state.money, 2600.0);
    EXPECT_DOUBLE_EQ(state.loan_outstanding, 2500.0);

    // The debt is cleared by hand so that the refusals below come from the amount, not from a
    // running loan.
    state.loan_outstanding = 0.0;
    for (double bad : {0.0, -200.0}) EXPECT_FALSE(Bank::take_offer(state, bad));
    EXPECT_DOUBLE_EQ(state.money, 2600.0);
    EXPECT_EQ(state.loan_outstanding, 0.0);
}

TEST_F(BankTest, BuyingTheVenueAndTheTerraceOnce) {
    GameState state;
    state.money = 4999.0;
    EXPECT_FALSE(Bank::buy_venue(state));
    state.money = 6300.0;
    EXPECT_TRUE(Bank::buy_venue(state));
    EXPECT_TRUE(state.owns_venue);
    EXPECT_DOUBLE_EQ(state.money, 1300.0);
    EXPECT_FALSE(Bank::buy_venue(state));

    EXPECT_TRUE(Bank::buy_terrace(state));
    EXPECT_TRUE(state.has_terrace);
    EXPECT_DOUBLE_EQ(state.money, 100.0);
    // With enough money again, the refusal can only come from the terrace already being owned.
    state.money = 5000.0;
    EXPECT_FALSE(Bank::buy_terrace(state));
    EXPECT_DOUBLE_EQ(state.money, 5000.0);

    GameState poor;
    poor.money = 1199.0;
    EXPECT_FALSE(Bank::buy_terrace(poor));
    EXPECT_FALSE(poor.has_terrace);
}

TEST_F(BankTest, LoanAndPropertySurviveASaveAndReload) {
    test::TempDir user;
    SaveManager saves(user.path());
    GameState state;
    state.loan_outstanding = 750.0;
    state.loan_payment = 25.0;
    state.owns_venue = true;
    state.has_terrace = true;
    ASSERT_TRUE(saves.save(state.to_dict()));

    GameState loaded;
    loaded.from_dict(saves.load_data());
    EXPECT_EQ(loaded.loan_outstanding, 750.0);
    EXPECT_EQ(loaded.loan_payment, 25.0);
    EXPECT_TRUE(loaded.owns_venue);
    EXPECT_TRUE(loaded.has_terrace);
}

}  // namespace isle
