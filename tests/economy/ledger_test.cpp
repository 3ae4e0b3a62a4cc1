#include "economy/ledger.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

TEST(Ledger, BooksAddUpPerCategoryInOrderOfFirstBooking) {
    Ledger ledger;
    ledger.add_income("sales", 8.5);
    ledger.add_income("tips", 1.0);
    ledger.add_income("sales", 4.0);
    ledger.add_cost("rent", 60.0);
    ledger.add_cost("food_cost", 2.3);
    ledger.add_cost("rent", 0.0);

    EXPECT_DOUBLE_EQ(ledger.income_of("sales"), 12.5);
    EXPECT_DOUBLE_EQ(ledger.income_total(), 13.5);
    EXPECT_DOUBLE_EQ(ledger.cost_total(), 62.3);
    EXPECT_DOUBLE_EQ(ledger.net(), 13.5 - 62.3);
    EXPECT_EQ(ledger.income(), Json({{"sales", 12.5}, {"tips", 1.0}}));
    EXPECT_EQ(ledger.cost().begin().key(), "rent");
    EXPECT_EQ(ledger.cost().size(), 2u);
    EXPECT_DOUBLE_EQ(ledger.cost_of("never_booked"), 0.0);
}

TEST(Ledger, ResetEmptiesBothBooks) {
    Ledger ledger;
    ledger.add_income("sales", 5.0);
    ledger.add_cost("waste", 1.0);
    ledger.reset();
    EXPECT_TRUE(ledger.income().empty());
    EXPECT_TRUE(ledger.cost().empty());
    EXPECT_DOUBLE_EQ(ledger.net(), 0.0);
}

// A new day's books start their order afresh, and a category booked only nothing still shows.
TEST(Ledger, BooksAfterAResetKeepTheNewDaysOrder) {
    Ledger ledger;
    ledger.add_cost("rent", 60.0);
    ledger.add_cost("food_cost", 2.0);
    ledger.reset();
    ledger.add_cost("food_cost", 1.5);
    ledger.add_cost("utilities", 0.0);
    ledger.add_cost("rent", 60.0);
    EXPECT_EQ(ledger.cost().dump(), R"({"food_cost":1.5,"utilities":0.0,"rent":60.0})");
    EXPECT_DOUBLE_EQ(ledger.cost_total(), 61.5);
    EXPECT_DOUBLE_EQ(ledger.cost_of("rent"), 60.0);
}

// The venue books its categories by slot and others by name; both kinds keep one order of
// first booking, a known name read or booked as text is its slot, and the totals sum in order.
TEST(Ledger, KnownAndNamedCategoriesShareOneBook) {
    Ledger ledger;
    ledger.add_cost("stock", 2.0);
    ledger.add_cost(Ledger::Category::RENT, 60.0);
    ledger.add_cost("rent", 0.5);
    ledger.add_cost("stock", 1.0);
    ledger.add_cost(Ledger::Category::FOOD_COST, 0.25);
    ledger.add_cost("renting", 3.0);
    ledger.add_income("food", 7.0);
    ledger.add_income(Ledger::Category::SALES, 9.0);

    EXPECT_EQ(ledger.cost().dump(), R"({"stock":3.0,"rent":60.5,"food_cost":0.25,"renting":3.0})");
    EXPECT_EQ(ledger.income().dump(), R"({"food":7.0,"sales":9.0})");
    EXPECT_DOUBLE_EQ(ledger.cost_of(Ledger::Category::RENT), 60.5);
    EXPECT_DOUBLE_EQ(ledger.cost_of("food_cost"), 0.25);
    EXPECT_DOUBLE_EQ(ledger.cost_of("stock"), 3.0);
    EXPECT_DOUBLE_EQ(ledger.cost_of(Ledger::Category::WAGES), 0.0);
    EXPECT_DOUBLE_EQ(ledger.income_of("sales"), 9.0);
    EXPECT_DOUBLE_EQ(ledger.cost_total(), 3.0 + 60.5 + 0.25 + 3.0);
    EXPECT_DOUBLE_EQ(ledger.net(), 16.0 - 66.75);
}

}  // namespace
}  // namespace isle
