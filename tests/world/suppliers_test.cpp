/*
 * Checks the supplier lookups and the rule that fits an order to the allowed amounts. An order is
 * first snapped to the nearest step and then held between the minimum and the maximum, all three
 * of which come from the dataset or from defaults. Lookups by id take the first matching record,
 * and a missing record or member gives a default.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "world/suppliers.h"

namespace isle {

class SuppliersTest : public test::FixtureDataTest {};

struct OrderCase {
    int units;
    int expected;
};

// Halves go up: 15 becomes 20 and 25 becomes 30, where rounding to even would give 20. An order of
// 65 snaps to 70 and is then cut to 60. The two extreme values require that snapping does not
// overflow an int. The lowest is written as a subtraction because 2147483648 does not fit in one.
TEST_F(SuppliersTest, ClampOrderSnapsToTheStepAndClampsToTheBounds) {
    // the built-in defaults: step 10 within [10, 60]
    for (OrderCase c :
         {OrderCase{19, 20}, OrderCase{14, 10}, OrderCase{15, 20}, OrderCase{25, 30},
          OrderCase{55, 60}, OrderCase{65, 60}, OrderCase{-90, 10}, OrderCase{160, 60},
          OrderCase{0, 10}, OrderCase{-5, 10}, OrderCase{10, 10}, OrderCase{60, 60},
          OrderCase{2147483647, 60}, OrderCase{-2147483647 - 1, 10}}) {
        EXPECT_EQ(Suppliers::clamp_order(c.units), c.expected) << c.units;
    }
    // The default order must already be on the grid and within the bounds, so that clamping leaves
    // it alone.
    EXPECT_EQ(Suppliers::clamp_order(Suppliers::default_order()), 20);
}

TEST_F(SuppliersTest, ClampOrderFollowsTheOrderSettings) {
    struct Case {
        const char* settings;
        OrderCase order;
    };
    // With a step of 25, 37 is 1.48 steps and goes down to 25, while 38 is 1.52 steps and goes up
    // to 50. An order of -13 snaps to -25 and is raised to the minimum of 0. With a step of 7, 25
    // is nearest to 28.
    for (Case c : {
             Case{R"({"order_step": 25, "order_min": 0, "order_max": 100})", {37, 25}},
             Case{R"({"order_step": 25, "order_min": 0, "order_max": 100})", {38, 50}},
             Case{R"({"order_step": 25, "order_min": 0, "order_max": 100})", {-13, -0}},
             Case{R"({"order_step": 0})", {37, 37}},  // read as at least 1
             Case{R"({"order_step": -4})", {37, 37}},
             Case{R"({"order_step": 7.9, "order_max": 100})", {25, 28}},  // truncated to 7
             Case{R"({"order_min": 50, "order_max": 20})", {30, 50}},     // inverted: the minimum
         }) {
        put("suppliers", Json::parse(c.settings));
        EXPECT_EQ(Suppliers::clamp_order(c.order.units), c.order.expected) << c.settings;
    }
    put("suppliers", Json::parse(R"({"order_step": -4})"));
    // The getter itself reports at least 1, so other callers that divide by the step never meet a
    // zero or a negative one.
    EXPECT_EQ(Suppliers::order_step(), 1);
}

TEST_F(SuppliersTest, LookupTakesTheFirstMatchAndDefaultsTheRest) {
    put("suppliers", Json::parse(R"({"suppliers": [
        {"id": "premium", "name_key": "supplier.premium", "price_per_unit": 2.5,
         "quality": 0.95, "reliability": 0.99},
        {"id": "premium", "price_per_unit": 0.1},
        {"id": "bare"}
    ]})"));
    EXPECT_EQ(Suppliers::name_key("premium"), "supplier.premium");
    EXPECT_DOUBLE_EQ(Suppliers::price("premium"), 2.5);
    EXPECT_DOUBLE_EQ(Suppliers::quality("premium"), 0.95);
    EXPECT_DOUBLE_EQ(Suppliers::reliability("premium"), 0.99);
    // A record with nothing but an id and an id without a record must give the same answers.
    for (const char* id : {"bare", "nobody"}) {
        EXPECT_EQ(Suppliers::name_key(id), id);
        EXPECT_DOUBLE_EQ(Suppliers::price(id), 1.0);
        EXPECT_DOUBLE_EQ(Suppliers::quality(id), 0.5);
        EXPECT_DOUBLE_EQ(Suppliers::reliability(id), 0.9);
    }
}

TEST_F(SuppliersTest, MissingOrMistypedDatasetGivesTheDefaults) {
    // In the last text "budget" is a key of an object, not a record in a list, so it must not be
    // found.
    for (const char* text : {"", "[20]", R"({"suppliers": {"budget": {}}, "order_min": "ten"})"}) {
        if (*text) put("suppliers", Json::parse(text));
        EXPECT_TRUE(Suppliers::all().empty()) << text;
        EXPECT_EQ(Suppliers::default_order(), 20) << text;
        EXPECT_EQ(Suppliers::order_min(), 10) << text;
        EXPECT_EQ(Suppliers::order_max(), 60) << text;
        EXPECT_EQ(Suppliers::order_step(), 10) << text;
        EXPECT_DOUBLE_EQ(Suppliers::price("budget"), 1.0) << text;
        EXPECT_EQ(Suppliers::name_key("budget"), "budget") << text;
    }
}

}  // namespace isle
