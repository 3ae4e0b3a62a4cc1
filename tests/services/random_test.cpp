#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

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

// Every value of a span comes up about equally often, both ends included, for small spans, for
// spans across zero and for the whole 64-bit range; nearby seeds start different streams.
TEST(RandomSource, IntegerDrawsCoverTheirSpanEvenly) {
    RandomSource rng(3);
    for (auto [a, b] : {std::pair<int64_t, int64_t>{0, 2}, {-3, 1}, {1000000, 1000006}}) {
        const auto span = static_cast<size_t>(b - a + 1);
        std::vector<int> counts(span, 0);
        const int draws = 7000 * static_cast<int>(span);
        for (int i = 0; i < draws; ++i) {
            int64_t n = rng.int_range(a, b);
            ASSERT_GE(n, a);
            ASSERT_LE(n, b);
            ++counts[static_cast<size_t>(n - a)];
        }
        for (int c : counts) EXPECT_NEAR(c, 7000, 400) << a << ".." << b;
    }
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        int64_t n = rng.int_range(INT64_MIN, INT64_MAX);
        negative = negative || n < 0;
        positive = positive || n > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_NE(RandomSource(1).next_u32(), RandomSource(2).next_u32());
}

// A burst draws the very numbers of its source, of every kind and from several seeds, skips
// the draw of a one-value span as the source does, and hands the state back when it ends, so
// the source goes on as if it had made the draws itself.
TEST(RandomSource, ABurstDrawsTheSourcesNumbersAndHandsItsStateBack) {
    for (uint64_t seed : {0ULL, 1ULL, 42ULL, 0x9e3779b97f4a7c15ULL, ~0ULL}) {
        SCOPED_TRACE(seed);
        RandomSource plain(seed), bursted(seed);
        for (int round = 0; round < 3; ++round) {
            RandomSource::Burst burst(bursted);
            for (int i = 0; i < 50; ++i) {
                ASSERT_EQ(burst.uniform(), plain.uniform());
                ASSERT_EQ(burst.uniform_range(20.0, 90.0), plain.uniform_range(20.0, 90.0));
                ASSERT_EQ(burst.int_range(0, 2), plain.int_range(0, 2));
                ASSERT_EQ(burst.int_range(-3, 1000006), plain.int_range(-3, 1000006));
                ASSERT_EQ(burst.int_range(4, 4), plain.int_range(4, 4));
                ASSERT_EQ(burst.int_range(4, 1), plain.int_range(4, 1));
                ASSERT_EQ(burst.int_range(INT64_MIN, INT64_MAX),
                          plain.int_range(INT64_MIN, INT64_MAX));
                // A place in a list draws what the range of its places draws.
                for (uint64_t count : {1ULL, 2ULL, 30ULL, 1ULL << 62})
                    ASSERT_EQ(burst.index_below(count), static_cast<uint64_t>(plain.int_range(
                                                            0, static_cast<int64_t>(count) - 1)));
            }
        }
        EXPECT_EQ(bursted.next_u32(), plain.next_u32());
        EXPECT_EQ(bursted.uniform(), plain.uniform());
    }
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
        PickCase{R"([{}, {}, {}])", {0.5}, 1, 1},                           // default weight 1
        PickCase{R"([{"weight": 1}, {"weight": 1}])", {1.0 + 1e-9}, 1, 1},  // rounding: last
        // A negative weight lifts the remainder above 0 again: the first record it reached 0
        // at is the pick, not a later one.
        PickCase{R"([{"weight": 1}, {"weight": 1}, {"weight": -1}, {"weight": 1}])", {0.75}, 1, 1},
        PickCase{R"([{"weight": 2}, {"weight": -2}, {"weight": 2}])", {0.25}, 0, 1},
        // Past the lists walked to their end, the same picks.
        PickCase{"[{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]", {0.35}, 3, 1},
        PickCase{"[{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]", {1.0 + 1e-9}, 9, 1},
        PickCase{R"([{}, {}, {}, {}, {}, {}, {}, {}, {"weight": -3}, {}, {"weight": 5}])",
                 {0.95},
                 10,
                 1}));

TEST(WeightedPick, ReturnsTheRecordOrAnEmptyObject) {
    test::ScriptedRandom rng({0.9});
    Json list = Json::parse(R"([{"id": "a"}, {"id": "b"}])");
    EXPECT_EQ(weighted_pick(list, rng)["id"], "b");
    EXPECT_TRUE(weighted_pick(Json::array(), rng).empty());
}

}  // namespace isle
