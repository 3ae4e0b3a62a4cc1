// Scripted players: a policy file is read strictly, and every decision goes through the game's
// own operations and is paid for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/dish_data.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "world/player_policy.h"
#include "world/suppliers.h"

namespace isle {
namespace {

class PlayerPolicyTest : public test::ShippedDataTest {};

// Each case goes through from_json, which reports a refusal as an empty result with the reason in
// `error`. The reason must name the bad key or value, so a text refused for some other cause does
// not pass by accident.
TEST_F(PlayerPolicyTest, MalformedRecordsAreRefusedWithAReason) {
    // The two hire records test different rules. A count of 1.5 is not a whole number and the
    // reason names the role, while 15 and 15 are whole numbers and the reason has to speak of
    // hires.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([1, 2])", "object"},
        {R"({"order": "sometimes"})", "order"},
        {R"({"order": "fixed", "supplier": "nobody"})", "nobody"},
        {R"({"campaign": "skywriting"})", "skywriting"},
        {R"({"price_factor": -1})", "price_factor"},
        {R"({"price_factor": "double"})", "price_factor"},
        {R"({"pick": "cheapest"})", "pick"},
        {R"({"hire": {"cook": 1.5}})", "cook"},
        {R"({"hire": {"cook": 15, "waiter": 15}})", "hires"},
        {R"({"resignations": "ignore"})", "resignations"},
        {R"({"avoid_traits": "unhygienic"})", "avoid_traits"},
        {R"({"avoid_traits": [3]})", "avoid_traits"},
    };
    for (const auto& [text, mention] : cases) {
        std::string error;
        EXPECT_FALSE(PlayerPolicy::from_json(parse_json(text), error).has_value()) << text;
        EXPECT_NE(error.find(mention), std::string::npos) << text << ": " << error;
    }
    // A path that leads to no file must also end in an empty result and a reason, since an
    // exception would fail the test.
    std::string error;
    EXPECT_FALSE(PlayerPolicy::load(test::source_dir() / "no_such_policy.json", error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(PlayerPolicyTest, TheShippedPoliciesLoad) {
    for (const char* name : {"careless", "new_player", "careful", "greedy"}) {
        std::string error;
        auto p = PlayerPolicy::load(
            test::source_dir() / "tools" / "sim" / "policies" / (std::string(name) + ".json"),
            error);
        // A fatal check, because the next line dereferences the policy.
        ASSERT_TRUE(p.has_value()) << error;
        EXPECT_EQ(p->name, name);
    }
}

TEST_F(PlayerPolicyTest, PricesStayOnTheMenuBoardsGridAndRange) {
    std::string error;
    // The factor has to be large enough to bring every shipped dish to its highest price. A dish
    // whose range went beyond that would fail here.
    auto greedy = PlayerPolicy::from_json(parse_json(R"({"price_factor": 5.0})"), error);
    ASSERT_TRUE(greedy.has_value()) << error;
    greedy->set_prices();
    for (const std::string& id : DishData::all_ids())
        EXPECT_DOUBLE_EQ(DishData::price(id), DishData::highest_price(id)) << id;

    // Set twice, every price still steps from the catalogue's, not from the board's.
    auto modest = PlayerPolicy::from_json(parse_json(R"({"price_factor": 1.3})"), error);
    ASSERT_TRUE(modest.has_value()) << error;
    modest->set_prices();
    // Kept in the order of all_ids(), which the second loop walks again with `i`. If the second
    // call worked from the board's prices, a factor of 1.3 would grow to 1.69 and the two sets
    // would differ.
    std::vector<double> once;
    for (const std::string& id : DishData::all_ids()) once.push_back(DishData::price(id));
    modest->set_prices();
    size_t i = 0, raised = 0;
    for (const std::string& id : DishData::all_ids()) {
        EXPECT_DOUBLE_EQ(DishData::price(id), once[i++]) << id;
        // Without this count, a set_prices that changed nothing would pass the comparison above
        // just as well.
        if (DishData::price(id) > DishData::base_price(id)) ++raised;
    }
    EXPECT_GT(raised, 0u);

    // An empty object is a valid policy. It must run after the raised prices are in place, as
    // otherwise there would be nothing to clear.
    auto plain = PlayerPolicy::from_json(parse_json("{}"), error);
    plain->set_prices();
    EXPECT_FALSE(DishData::any_player_price());  // a later plain policy clears the old prices
}

TEST_F(PlayerPolicyTest, HiresComeFromTheOfficeAndEveryOrderIsPaidForOnDelivery) {
    std::string error;
    auto p = PlayerPolicy::from_json(
        parse_json(
            R"({"hire": {"cook": 2, "waiter": 1}, "pick": "best", "avoid_traits": ["unhygienic"],
                       "order": "fixed", "order_units": 30})"),
        error);
    ASSERT_TRUE(p.has_value()) << error;
    Bistro venue;
    // The fixed seed makes the applicants and the days repeatable, so the exact head counts below
    // can be expected.
    venue.rng.reseed(7);
    p->start(venue, 7);
    // The lines below dereference the staff, so the test must stop here when start() has set none.
    ASSERT_TRUE(venue.staff);
    EXPECT_EQ(venue.staff->count_role("cook"), 2);
    EXPECT_EQ(venue.staff->count_role("waiter"), 1);
    for (const Applicant& e : venue.staff->roster) {
        EXPECT_GT(e.wage, 0.0);
        EXPECT_FALSE(e.has_trait("unhygienic"));
    }

    // A delivery need not come on the first day, so the loop allows five and stops at the first.
    // Each day before it must cost nothing for supplies.
    bool delivered = false;
    for (int day = 0; day < 5 && !delivered; ++day) {
        Json s = p->play_day(venue, venue.rng).to_json();
        if (str_of(s, "delivery", "") == "delivered") {
            delivered = true;
            // The policy names no supplier, so its 30 units are charged at the price of
            // "standard".
            EXPECT_NEAR(real_of(s, "supplies", 0.0), 30 * Suppliers::price("standard"), 1e-9);
        } else {
            // The fallback of -1.0 makes a snapshot without a "supplies" member fail instead of
            // passing as a day without cost.
            EXPECT_DOUBLE_EQ(real_of(s, "supplies", -1.0), 0.0);
        }
    }
    EXPECT_TRUE(delivered);
}

TEST_F(PlayerPolicyTest, ACarelessPlayerNeverPaysForCleaning) {
    std::string error;
    auto careless = PlayerPolicy::from_json(parse_json(R"({"clean_below": 0})"), error);
    auto tidy = PlayerPolicy::from_json(parse_json("{}"), error);
    // Each policy has its own venue, started with the same seed, so cleaning in one cannot change
    // what the other pays.
    Bistro dirty, clean;
    careless->start(dirty, 3);
    tidy->start(clean, 3);
    for (int day = 0; day < 3; ++day) {
        EXPECT_DOUBLE_EQ(careless->play_day(dirty, dirty.rng).cleaning, 0.0);
        // A policy that leaves out clean_below has to pay the venue's full cleanup cost on each of
        // the three days, which shows that the zero above comes from the setting.
        EXPECT_DOUBLE_EQ(tidy->play_day(clean, clean.rng).cleaning, clean.hyg_cleanup_cost);
    }
}

}  // namespace
}  // namespace isle
