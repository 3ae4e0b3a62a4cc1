/*
 * Checks how lifetime statistics turn into awarded milestones and a next goal, and how a day is
 * summed up for a postcard. Milestones reads its list from the installed dataset but takes the
 * statistics and the achieved ids as arguments, so many tests call it without a game.
 * GameState::record_day joins the two: it folds a snapshot into the totals, returns the ids newly
 * reached and keeps them in achieved_milestones, which stops a later day from awarding them again.
 * The Postcard tests use no dataset fixture, only the values passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/milestones.h"
#include "progression/postcard.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/game_fixture.h"

namespace isle {

using Ids = std::vector<std::string>;

namespace {

// The keys must match those of GameState::stats(), because later tests compare the two objects as
// a whole.
Json stats_of(int64_t days, int64_t served, double revenue, double peak, double best_net) {
    return Json{{"days_played", days},
                {"total_served", served},
                {"total_revenue", revenue},
                {"peak_stars", peak},
                {"best_day_net", best_net}};
}

// Served and revenue add to the running totals, while net and stars can only raise the best day
// and the peak.
Json snapshot(int served, double revenue, double net, double stars) {
    return Json{
        {"served", served}, {"revenue", revenue}, {"net", net}, {"popularity_stars", stars}};
}

}  // namespace

class MilestonesTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // Two entries have no name_key, so their ids serve as names. The metric of "odd" isn't
        // among the lifetime statistics, so it reads as 0 and its threshold of 1 stays out of
        // reach.
        put("milestones",
            {{"milestones", Json::array({
                                {{"id", "first"},
                                 {"name_key", "ms.first"},
                                 {"metric", "days_played"},
                                 {"threshold", 1}},
                                {{"id", "covers"}, {"metric", "total_served"}, {"threshold", 100}},
                                {{"id", "money"},
                                 {"name_key", "ms.money"},
                                 {"metric", "total_revenue"},
                                 {"threshold", 1000}},
                                {{"id", "stars"},
                                 {"name_key", "ms.stars"},
                                 {"metric", "peak_stars"},
                                 {"threshold", 4.0}},
                                {{"id", "odd"}, {"metric", "pop_sum"}, {"threshold", 1}},
                            })}});
    }
};

TEST_F(MilestonesTest, NewlyAchievedWalksTheListSkippingAchievedIds) {
    Json big = stats_of(5, 200, 2000, 4.5, 100);
    big["pop_sum"] = 99;  // not a lifetime statistic, so "odd" still counts 0
    // A value equal to its threshold counts as reached, while 999.99 of 1000 and 3.99 of 4.0 do
    // not. The answer follows the order of the dataset, not that of the achieved list.
    struct Case {
        Json stats;
        Json achieved;
        Ids fresh;
    } cases[] = {
        {stats_of(0, 0, 0, 0, 0), Json::array(), Ids{}},
        {stats_of(1, 0, 0, 0, 0), Json::array(), Ids{"first"}},
        {stats_of(1, 100, 999.99, 3.99, 0), Json::array(), Ids{"first", "covers"}},  // at the mark
        {big, Json::array(), Ids{"first", "covers", "money", "stars"}},
        {big, Json::array({"covers", "first"}), Ids{"money", "stars"}},
        {big, Json::array({"first", "covers", "money", "stars"}), Ids{}},
        {Json::object(), Json::array(), Ids{}},
    };
    for (const auto& c : cases) {
        Ids fresh = Milestones::newly_achieved(c.stats, c.achieved);
        // The vectors are compared in order, so the right ids in the wrong order fail too.
        EXPECT_EQ(fresh, c.fresh) << c.stats << c.achieved;
        for (const auto& id : fresh)
            for (const auto& done : c.achieved) EXPECT_NE(id, done.get<std::string>());
    }
}

TEST_F(MilestonesTest, AThresholdOfZeroIsReachedAtOnce) {
    put("milestones",
        {{"milestones",
          Json::array(
              {{{"id", "free"}}, {{"id", "neg"}, {"metric", "peak_stars"}, {"threshold", -1}}})}});
    // With no metric and no threshold, "free" compares 0 with 0 and is reached; "neg" compares 0
    // with -1.
    EXPECT_EQ(Milestones::newly_achieved(stats_of(0, 0, 0, 0, 0), Json::array()),
              (Ids{"free", "neg"}));
    // A goal is open until its id is in the achieved list, even when its threshold is already met.
    Json goal = Milestones::next_goal(stats_of(0, 0, 0, 0, 0), Json::array());
    EXPECT_EQ(goal["id"], "free");
    EXPECT_EQ(goal["name_key"], "free");
    // Dividing by the threshold would be 0 / 0 here, so a threshold of zero has to count as full
    // progress.
    EXPECT_DOUBLE_EQ(goal["progress"].get<double>(), 1.0);
}

TEST_F(MilestonesTest, NextGoalIsTheOpenMilestoneClosestToCompletion) {
    // Progress is the current value over the threshold. With 60 served and 900 earned, "money" at
    // 0.9 beats "covers" at 0.6; with 600 earned both stand at 0.6 and the earlier entry wins. An
    // entry at 0 can still be the goal when nothing better is open, as "odd" shows.
    struct Case {
        Json stats;
        Json achieved;
        const char* id;  // "" for no goal left
    } cases[] = {
        {stats_of(0, 0, 0, 0, 0), Json::array(), "first"},            // all at 0: the first wins
        {stats_of(0, 0, 0, 0, 0), Json::array({"first"}), "covers"},  // still chosen at 0
        {stats_of(1, 60, 900, 0, 0), Json::array({"first"}), "money"},
        {stats_of(1, 60, 600, 0, 0), Json::array({"first"}), "covers"},  // a tie goes first
        {stats_of(1, 60, 500, 3.9, 0), Json::array({"first", "covers", "money"}), "stars"},
        {stats_of(9, 999, 9999, 5, 0), Json::array({"first", "covers", "money", "stars"}), "odd"},
        {stats_of(9, 999, 9999, 5, 0), Json::array({"first", "covers", "money", "stars", "odd"}),
         ""},
    };
    for (const auto& c : cases) {
        Json goal = Milestones::next_goal(c.stats, c.achieved);
        // With nothing left to reach, the answer is an empty object and not null, so callers can
        // read keys from it with defaults.
        if (*c.id == '\0') {
            EXPECT_TRUE(goal.is_object() && goal.empty()) << goal;
            continue;
        }
        EXPECT_EQ(str_of(goal, "id", ""), c.id) << c.stats << c.achieved;
        for (const auto& done : c.achieved) EXPECT_NE(goal["id"], done);
    }
}

TEST_F(MilestonesTest, GoalRecordCarriesMetricThresholdCurrentAndProgress) {
    Json goal = Milestones::next_goal(stats_of(1, 60, 0, 0, 0), Json::array({"first"}));
    // Comparing the whole record also catches an extra key. The progress is 60 / 100 = 0.6, and
    // name_key falls back to the id.
    EXPECT_EQ(goal, (Json{{"id", "covers"},
                          {"name_key", "covers"},
                          {"metric", "total_served"},
                          {"threshold", 100.0},
                          {"current", 60.0},
                          {"progress", 0.6}}));
}

TEST_F(MilestonesTest, NameKeyComesFromTheFirstMilestoneOfThatId) {
    // An id without a name key, whether listed or not, is returned as it came.
    EXPECT_EQ(Milestones::name_key("first"), "ms.first");
    EXPECT_EQ(Milestones::name_key("covers"), "covers");
    EXPECT_EQ(Milestones::name_key("nobody"), "nobody");
    EXPECT_EQ(Milestones::all().size(), 5u);
}

TEST_F(MilestonesTest, AnIdListedTwiceIsAwardedOnce) {
    put("milestones",
        {{"milestones", Json::array({
                            {{"id", "dup"}, {"metric", "total_served"}, {"threshold", 100}},
                            {{"id", "dup"},
                             {"name_key", "ms.dup"},
                             {"metric", "total_served"},
                             {"threshold", 50}},
                        })}});
    EXPECT_EQ(Milestones::name_key("dup"), "dup");  // the first entry has no name key
    // At 60 served only the second entry, with its threshold of 50, is reached, and that is enough
    // to award the id. At 200 both are reached, yet the id appears once.
    EXPECT_EQ(Milestones::newly_achieved(stats_of(1, 60, 0, 0, 0), Json::array()), Ids{"dup"});
    EXPECT_EQ(Milestones::newly_achieved(stats_of(1, 200, 0, 0, 0), Json::array()), Ids{"dup"});
    GameState state;
    // The same rule must hold for the list kept in the game, or the save would carry the id twice.
    state.record_day(snapshot(200, 0, 0, 0));
    EXPECT_EQ(state.achieved_milestones, Json::array({"dup"}));
}

TEST_F(MilestonesTest, WithoutAUsableDatasetNothingIsEverAwarded) {
    // The first text is a list where an object belongs, the second an object with a number where
    // the list belongs. Both must act like an empty list of milestones.
    for (const char* text : {"[1, 2]", "{\"milestones\": 3}"}) {
        put_text("milestones.json", text);
        EXPECT_TRUE(Milestones::all().empty());
        EXPECT_TRUE(
            Milestones::newly_achieved(stats_of(99, 9999, 1e6, 5, 1e4), Json::array()).empty());
        EXPECT_TRUE(Milestones::next_goal(stats_of(0, 0, 0, 0, 0), Json::array()).empty());
        EXPECT_EQ(Milestones::name_key("first"), "first");
    }
    EXPECT_TRUE(Milestones::config().is_object());
}

TEST_F(MilestonesTest, RecordDayFoldsTheDayIntoTheStatisticsAndAwardsOnce) {
    GameState state;
    EXPECT_EQ(state.record_day(snapshot(12, 200.0, -80.0, 2.0)), Ids{"first"});
    // The best net starts at 0, so a first day with a loss of 80 leaves it there.
    EXPECT_EQ(state.stats(), stats_of(1, 12, 200.0, 2.0, 0.0));

    // The totals decide, not the day alone: 12 + 88 = 100 served and 200 + 850.5 = 1050.5 earned,
    // so two milestones fall on one day.
    EXPECT_EQ(state.record_day(snapshot(88, 850.5, 120.0, 1.5)), (Ids{"covers", "money"}));
    EXPECT_EQ(state.days_played, 2);
    EXPECT_EQ(state.total_served, 100);
    EXPECT_DOUBLE_EQ(state.total_revenue, 1050.5);
    EXPECT_DOUBLE_EQ(state.peak_stars, 2.0);  // a worse day keeps the best
    EXPECT_DOUBLE_EQ(state.best_day_net, 120.0);

    EXPECT_EQ(state.record_day(snapshot(1, 1.0, 1.0, 4.0)), Ids{"stars"});
    // The peak is still 4.0 after this day, but "stars" is already in the achieved list, so
    // nothing is returned.
    EXPECT_EQ(state.record_day(snapshot(1, 1.0, 1.0, 4.0)), Ids{});
    EXPECT_EQ(state.achieved_milestones, Json::array({"first", "covers", "money", "stars"}));
}

TEST_F(MilestonesTest, RecordDayReadsMissingOrBadSnapshotValuesAsZero) {
    GameState state;
    // A snapshot without usable figures, even one that isn't an object, still counts as a day
    // played, which is why the total below is 4.
    state.record_day(Json::object());
    state.record_day(Json::array({1, 2}));
    state.record_day(Json{{"served", "12"}, {"revenue", nullptr}, {"net", 3.7}});
    state.record_day(Json{{"served", 2.9}, {"popularity_stars", "5"}});
    // Numbers in quotes are not parsed, so "12" and "5" add nothing. The 2.9 served is cut to 2,
    // and the net of 3.7 stays as the best day.
    EXPECT_EQ(state.stats(), stats_of(4, 2, 0.0, 0.0, 3.7));
}

TEST_F(MilestonesTest, StatisticsAndAwardsSurviveASaveAndALoad) {
    test::TempDir user;
    SaveManager saves(user.path());
    GameState state;
    // Three of the marks are passed at once; 3.0 stars fall short of the 4.0 that "stars" needs.
    state.record_day(snapshot(100, 1200.0, 90.0, 3.0));
    ASSERT_TRUE(saves.save(state.to_dict()));

    GameState loaded;
    loaded.from_dict(saves.load_data());
    EXPECT_EQ(loaded.stats(), state.stats());
    EXPECT_EQ(loaded.achieved_milestones, Json::array({"first", "covers", "money"}));
    // The loaded totals are still past their thresholds, so only the saved list of ids keeps this
    // empty day from awarding them a second time.
    EXPECT_EQ(loaded.record_day(snapshot(0, 0, 0, 0)), Ids{});

    // Totals and awards must be cleared together: old ids left in the list would block the awards
    // of the next game.
    loaded.reset();
    EXPECT_EQ(loaded.stats(), stats_of(0, 0, 0, 0, 0));
    EXPECT_TRUE(loaded.achieved_milestones.empty());
}

// The bands begin at 1.5, 3.0, 4.0 and 4.5. The value isn't rounded first, so 4.49 stays below the
// top band, and a negative value falls into the lowest.
TEST(Postcard, TaglineBandsIncludeTheirLowerBound) {
    struct Case {
        double stars;
        const char* key;
    } cases[] = {
        {5.0, "postcard.tag.pride"},     {4.8, "postcard.tag.pride"},
        {4.5, "postcard.tag.pride"},     {4.49, "postcard.tag.favourite"},
        {4.0, "postcard.tag.favourite"}, {3.99, "postcard.tag.cosy"},
        {3.0, "postcard.tag.cosy"},      {2.99, "postcard.tag.newcomer"},
        {1.5, "postcard.tag.newcomer"},  {1.49, "postcard.tag.start"},
        {0.0, "postcard.tag.start"},     {-1.0, "postcard.tag.start"},
    };
    for (const auto& c : cases) EXPECT_EQ(Postcard::tagline_key(c.stars), c.key) << c.stars;
}

// A dish has to sell more than 0 to be named, and a later one must sell strictly more to take its
// place. An empty string means that no dish qualifies.
TEST(Postcard, TheSignatureDishIsTheFirstBestSellerOfTheDay) {
    struct Case {
        const char* sales;
        const char* dish;
    };
    const Case cases[] = {
        {R"({})", ""},
        {R"({"pasta": 0, "salad": 0})", ""},       // nothing sold
        {R"({"pasta": 3, "salad": 3})", "pasta"},  // a tie goes to the first sold
        {R"({"salad": 3, "pasta": 3})", "salad"},
        {R"({"fries": 1, "pasta": 3, "salad": 3})", "pasta"},
        {R"({"pasta": 2, "salad": 5.0})", "salad"},                  // a real counts as a number
        {R"({"pasta": "many", "salad": -4, "fries": 1})", "fries"},  // no text, no negative
        {R"([["pasta", 3]])", ""},                                   // not a dish record
    };
    for (const Case& c : cases) {
        // The two tie cases differ only in the order of their keys, so the parsed object has to
        // keep the written order; sorted keys would give "pasta" both times.
        const Json sales = parse_json(c.sales);
        EXPECT_EQ(Postcard::signature_dish(sales), c.dish) << c.sales;
    }
}

}  // namespace isle
