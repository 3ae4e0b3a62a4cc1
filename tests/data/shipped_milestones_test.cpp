/*
 * Checks the shipped milestone list by itself and in play. The play tests feed day snapshots to
 * the global GameState, whose record_day adds up the totals and returns the ids newly reached, and
 * then ask Milestones for the next goal from the same state. Other tests pass hand-made statistics
 * straight to Milestones. The exact counts expected after the first recorded day require each test
 * to start from a fresh state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "progression/milestones.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"

namespace isle {

using Ids = std::vector<std::string>;

namespace {

// Describes one day, not running totals; record_day does the adding up. The stars are called
// popularity_stars here but feed peak_stars in the state.
Json snapshot(int served, double revenue, double net, double stars) {
    return Json{
        {"served", served}, {"revenue", revenue}, {"net", net}, {"popularity_stars", stars}};
}

bool holds(const Json& list, const std::string& id) {
    for (const auto& v : list)
        if (v == id) return true;
    return false;
}

}  // namespace

class ShippedMilestonesTest : public test::ShippedDataTest {};

TEST_F(ShippedMilestonesTest, ListOpensForBusinessAndCountsAHundredCovers) {
    Json all = Milestones::all();
    // Asserted because the next line reads entry 0.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0]["id"], "open_for_business");
    std::set<std::string> ids;
    for (const auto& m : all) {
        std::string id = str_of(m, "id", "");
        // insert reports false for an id already in the set, which is how a duplicate is found.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate " << id;
        EXPECT_GT(real_of(m, "threshold", 0.0), 0.0) << id;
        std::string metric = str_of(m, "metric", "");
        // Feeds a record holding just this metric with the value 1, so a result of 0 means that
        // metric_value does not know the name used in the data.
        EXPECT_NE(Milestones::metric_value(Json{{metric, 1.0}}, metric), 0.0) << id << metric;
    }
    const Json* hundred = nullptr;
    for (const auto& m : all)
        if (m["id"] == "hundred_covers") hundred = &m;
    ASSERT_NE(hundred, nullptr);
    EXPECT_EQ((*hundred)["metric"], "total_served");
    EXPECT_DOUBLE_EQ(real_of(*hundred, "threshold", 0.0), 100.0);
}

TEST_F(ShippedMilestonesTest, ThreeDaysOfANewGameAwardTheEarlyMilestones) {
    GameState& state = GameState::global();
    EXPECT_EQ(Milestones::next_goal(state.stats(), state.achieved_milestones)["id"],
              "open_for_business");

    EXPECT_EQ(state.record_day(snapshot(12, 200, 40, 2.0)), Ids{"open_for_business"});
    EXPECT_EQ(state.days_played, 1);
    EXPECT_EQ(state.total_served, 12);

    // The second day brings the totals to 22 covers and 300 revenue, which reaches nothing new;
    // the milestone already held is not returned again.
    EXPECT_EQ(state.record_day(snapshot(10, 100, 20, 2.5)), Ids{});
    // The third day lifts the totals to 222 covers and 6300 revenue, so several milestones are
    // reached at once.
    state.record_day(snapshot(200, 6000, 400, 4.2));
    EXPECT_DOUBLE_EQ(state.peak_stars, 4.2);
    EXPECT_DOUBLE_EQ(state.best_day_net, 400.0);
    for (const char* id : {"open_for_business", "hundred_covers", "five_grand", "big_day",
                           "three_stars", "four_stars"})
        EXPECT_TRUE(holds(state.achieved_milestones, id)) << id;

    test::TempDir user;
    SaveManager saves(user.path());
    ASSERT_TRUE(saves.save(state.to_dict()));
    // Clearing the state between saving and loading ensures that the values checked below come
    // from the file: 12 + 10 + 200 = 222 covers.
    state.reset();
    state.from_dict(saves.load_data());
    EXPECT_EQ(state.total_served, 222);
    EXPECT_TRUE(holds(state.achieved_milestones, "five_grand"));
}

TEST_F(ShippedMilestonesTest, ALongGameReachesTheLateMilestones) {
    Json stats{{"days_played", 99},
               {"total_served", 9999},
               {"total_revenue", 99999.0},
               {"peak_stars", 5.0},
               {"best_day_net", 9999.0}};
    // No milestone counts as achieved yet, so each goal that these high figures meet is returned.
    Ids fresh = Milestones::newly_achieved(stats, Json::array());
    for (const char* id : {"thousand_covers", "veteran"})
        EXPECT_NE(std::find(fresh.begin(), fresh.end(), id), fresh.end()) << id;
    EXPECT_EQ(fresh.size(), Milestones::all().size());  // every shipped goal is reachable

    Json every = Json::array();
    for (const auto& id : fresh) every.push_back(id);
    // With all goals achieved, next_goal gives an empty value, so callers must check before
    // reading fields from it.
    EXPECT_TRUE(Milestones::next_goal(stats, every).empty());
}

TEST_F(ShippedMilestonesTest, NextGoalOfTheWorkedExamples) {
    GameState& state = GameState::global();
    state.record_day(snapshot(60, 400, 50, 1.5));
    Json goal = Milestones::next_goal(state.stats(), state.achieved_milestones);
    EXPECT_EQ(goal["id"], "hundred_covers");
    // The goal carries the progress along with the target: 60 of 100 covers after one day.
    EXPECT_DOUBLE_EQ(goal["current"].get<double>(), 60.0);
    EXPECT_DOUBLE_EQ(goal["threshold"].get<double>(), 100.0);

    Json stats{{"days_played", 0},
               {"total_served", 0},
               {"total_revenue", 4900.0},
               {"peak_stars", 0.1},
               {"best_day_net", 0.0}};
    // Progress decides the choice: hundred_covers stands at 0 of 100, so five_grand comes first
    // with 4900 in revenue.
    EXPECT_EQ(Milestones::next_goal(stats, Json::array({"open_for_business"}))["id"], "five_grand");
}

TEST_F(ShippedMilestonesTest, ALosingDayCountsButKeepsTheBestNetAtZero) {
    GameState& state = GameState::global();
    // The net of -80 is below the starting best of 0, so the best stays at 0 while the day itself
    // still counts.
    state.record_day(snapshot(3, 30, -80.0, 0.5));
    EXPECT_EQ(state.days_played, 1);
    EXPECT_DOUBLE_EQ(state.best_day_net, 0.0);
}

}  // namespace isle
