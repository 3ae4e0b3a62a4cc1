/*
 * Tests the doneness ladder, a list of stages that each start at a given second. A cooking time is
 * turned into a stage index and its key, the stages between the first and the last can be ordered,
 * and a guest's target is drawn from those. Items without a usable ladder must give harmless
 * answers: an empty list, index 0, an empty key or a target of -1.
 */
#include <gtest/gtest.h>

#include "cooking/cooking_fixture.h"
#include "cooking/doneness.h"
#include "support/scripted_random.h"

namespace isle {

using DonenessTest = test::CookingDataTest;

TEST_F(DonenessTest, SteakStagesFollowTheClock) {
    const Json stages = Doneness::stages_for("steak");
    ASSERT_EQ(stages.size(), 6u);
    // The stage is the last one whose start has been reached: 9.99 s is still stage 3 and 10 s is
    // stage 4. Times before the first start stay at 0, and times past the last start stay at 5.
    struct Case {
        double at;
        int index;
        const char* key;
    } cases[] = {{0.0, 0, "doneness.raw"},        {3.4, 0, "doneness.raw"},
                 {3.5, 1, "doneness.rare"},       {6.0, 2, "doneness.medium_rare"},
                 {8.0, 3, "doneness.medium"},     {9.99, 3, "doneness.medium"},
                 {10.0, 4, "doneness.well_done"}, {15.0, 5, "doneness.burnt"},
                 {99.0, 5, "doneness.burnt"},     {-1.0, 0, "doneness.raw"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Doneness::stage_index(stages, c.at), c.index) << c.at;
        EXPECT_EQ(Doneness::stage_key(stages, c.at), c.key) << c.at;
    }
}

TEST_F(DonenessTest, OnlyTheMiddleStagesCanBeOrdered) {
    EXPECT_EQ(Doneness::orderable_indices("steak"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Doneness::orderable_indices("pasta").empty());
    EXPECT_TRUE(Doneness::stages_for("pasta").empty());
    // Leaving out both ends, two stages leave nothing to order and three leave just index 1.
    // Stages that are no list, or an entry that is no object, read as no ladder.
    put("doneness", Json::parse(R"({"egg": {"stages": [{"at": 0}, {"at": 2}]},
                                    "fish": {"stages": [{"at": 0}, {"at": 2}, {"at": 5}]},
                                    "odd": {"stages": "many"}, "bare": 7})"));
    EXPECT_TRUE(Doneness::orderable_indices("egg").empty());
    EXPECT_EQ(Doneness::orderable_indices("fish"), (std::vector<int>{1}));
    EXPECT_TRUE(Doneness::stages_for("odd").empty());
    EXPECT_TRUE(Doneness::stages_for("bare").empty());
}

TEST_F(DonenessTest, WithoutStagesTheIndexIsZeroAndTheKeyEmpty) {
    const Json none = Json::array();
    EXPECT_EQ(Doneness::stage_index(none, 8.0), 0);
    EXPECT_EQ(Doneness::stage_key(none, 8.0), "");
    EXPECT_EQ(Doneness::stage_index(Json("nope"), 8.0), 0);
    EXPECT_EQ(Doneness::stage_key(Json::object(), 8.0), "");
    // A stage that is no object reads as the start with no name.
    const Json odd = Json::parse(R"([1, {"at": 2.0, "key": "k"}])");
    // The number in first place counts as a stage starting at 0, so the index stays valid while
    // its key is empty.
    EXPECT_EQ(Doneness::stage_index(odd, 1.0), 0);
    EXPECT_EQ(Doneness::stage_key(odd, 1.0), "");
    EXPECT_EQ(Doneness::stage_key(odd, 2.0), "k");
}

TEST_F(DonenessTest, CompareSaysUnderPerfectOrOver) {
    // The first argument is the stage reached and the second the one wanted, so -1 means
    // underdone.
    EXPECT_EQ(Doneness::compare(2, 3), -1);
    EXPECT_EQ(Doneness::compare(3, 3), 0);
    EXPECT_EQ(Doneness::compare(4, 3), 1);
}

TEST_F(DonenessTest, TargetIsOneDrawAmongTheMiddleStages) {
    for (int64_t drawn : {0, 1, 2, 3}) {
        test::ScriptedRandom rng({}, {drawn});
        // The draw is a position among the orderable stages 1 to 4, which makes draw 0 stage 1 and
        // draw 3 stage 4.
        EXPECT_EQ(Doneness::pick_target("steak", rng), static_cast<int>(drawn) + 1);
        EXPECT_EQ(rng.draws(), 1);
    }
    test::ScriptedRandom none;
    // No stages to order means no target, and the random source is left untouched.
    EXPECT_EQ(Doneness::pick_target("pasta", none), -1);
    EXPECT_EQ(none.draws(), 0);
    // Over many real draws every middle stage comes up and neither end ever does.
    RandomSource rng(5);
    std::vector<int> hits(6, 0);
    for (int i = 0; i < 400; ++i) ++hits[static_cast<size_t>(Doneness::pick_target("steak", rng))];
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(hits[5], 0);
    // An even spread would give each of the four stages about 100 of the 400 draws, so a floor of
    // 50 leaves ample room for chance.
    for (int i = 1; i <= 4; ++i) EXPECT_GT(hits[static_cast<size_t>(i)], 50) << i;
}

}  // namespace isle
