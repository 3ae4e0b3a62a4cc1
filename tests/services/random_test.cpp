#include <gtest/gtest.h>

#include "services/random_source.h"
#include "services/weighted_pick.h"
#include "support/scripted_random.h"

namespace isle {

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 200; ++i) {
        double u = a.uniform();
        EXPECT_EQ(u, b.uniform());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
        int64_t n = a.int_range(-2, 3);
        EXPECT_EQ(n, b.int_range(-2, 3));
        EXPECT_GE(n, -2);
        EXPECT_LE(n, 3);
        double r = a.uniform_range(5.0, 6.0);
        b.uniform_range(5.0, 6.0);
        EXPECT_GE(r, 5.0);
        EXPECT_LE(r, 6.0);
    }
    EXPECT_EQ(a.int_range(4, 4), 4);
    EXPECT_EQ(a.int_range(4, 1), 4);
    a.reseed(7);
    b.reseed(7);
    EXPECT_EQ(a.next_u32(), b.next_u32());
}

struct PickCase {
    const char* list;
    std::deque<double> draws;
    int expected;
    int draws_made;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.list; }

class WeightedPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(WeightedPickTest, PicksByWeightWithOneDraw) {
    const PickCase& c = GetParam();
    test::ScriptedRandom rng(c.draws);
    EXPECT_EQ(weighted_index(Json::parse(c.list), rng), c.expected);
    EXPECT_EQ(rng.draws(), c.draws_made);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPickTest,
    ::testing::Values(
        PickCase{"[]", {}, -1, 0},                                    // empty: nothing
        PickCase{R"([{"weight": 0}, {"weight": 0}])", {}, 0, 0},      // zero sum: first
        PickCase{R"([{"weight": 3}, {"weight": 1}])", {0.0}, 0, 1},   // 0 picks first
        PickCase{R"([{"weight": 0}, {"weight": 1}])", {0.0}, 0, 1},   // whatever its weight
        PickCase{R"([{"weight": 3}, {"weight": 1}])", {0.75}, 0, 1},  // exactly the edge
        PickCase{R"([{"weight": 3}, {"weight": 1}])", {0.76}, 1, 1},
        PickCase{R"([{}, {}, {}])", {0.5}, 1, 1},                             // default weight 1
        PickCase{R"([{"weight": 1}, {"weight": 1}])", {1.0 + 1e-9}, 1, 1}));  // rounding: last

TEST(WeightedPick, ReturnsTheRecordOrAnEmptyObject) {
    test::ScriptedRandom rng({0.9});
    Json list = Json::parse(R"([{"id": "a"}, {"id": "b"}])");
    EXPECT_EQ(weighted_pick(list, rng)["id"], "b");
    EXPECT_TRUE(weighted_pick(Json::array(), rng).empty());
}

}  // namespace isle
