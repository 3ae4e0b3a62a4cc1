/*
 * Checks how a PrepStore counts portions by id, ages them a day at a time and survives a save, and
 * how ServicePlan reads it to time a serve. Portions come in through add, up to a capacity, and go
 * out through consume or by spoiling in advance_day. Counts and freshness sit in two separate
 * maps, so blending, emptying and loading have to keep both in step. Shelf lives and serve times
 * come from the components table the fixture writes, and gtest builds a new fixture, with an empty
 * store, for each test.
 */
#include <gtest/gtest.h>

#include "service/prep_store.h"
#include "service/service_plan.h"
#include "support/game_fixture.h"

namespace isle {

class PrepStoreTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // A shelf life of two days beside one of three lets one component spoil a day before the
        // other.
        put("components", Json::parse(R"({
            "boiled_pasta": {"shelf_life_days": 3, "fast_serve_time": 2.0, "scratch_time": 10.0},
            "steak_cut": {"shelf_life_days": 2}})"));
    }
    PrepStore store;
};

TEST_F(PrepStoreTest, ContainerFillsToItsCapacityAndPlansTheServe) {
    Json plan = ServicePlan::for_serve(store, "boiled_pasta");
    EXPECT_FALSE(plan["from_prep"].get<bool>());
    EXPECT_DOUBLE_EQ(plan["seconds"].get<double>(), 10.0);

    EXPECT_EQ(store.add("boiled_pasta", 8, 12), 8);
    EXPECT_EQ(store.count("boiled_pasta"), 8);
    // Eight are held and twelve fit, so four of the eight offered go in; the return value is what
    // was taken, not what was offered.
    EXPECT_EQ(store.add("boiled_pasta", 8, 12), 4);
    EXPECT_EQ(store.count("boiled_pasta"), 12);
    EXPECT_EQ(store.add("boiled_pasta", 8, 12), 0);

    plan = ServicePlan::for_serve(store, "boiled_pasta");
    EXPECT_TRUE(plan["from_prep"].get<bool>());
    EXPECT_DOUBLE_EQ(plan["seconds"].get<double>(), 2.0);
    EXPECT_EQ(store.count("boiled_pasta"), 12);  // planning takes nothing

    EXPECT_TRUE(store.consume("boiled_pasta"));
    EXPECT_EQ(store.count("boiled_pasta"), 11);
    // Taking is all or nothing: 999 from 11 is refused and the 11 stay.
    EXPECT_FALSE(store.consume("boiled_pasta", 999));
    EXPECT_EQ(store.count("boiled_pasta"), 11);
    // A negative amount has to be refused, since subtracting it would add a portion.
    EXPECT_FALSE(store.consume("boiled_pasta", -1));
    EXPECT_EQ(store.count("boiled_pasta"), 11);
}

TEST_F(PrepStoreTest, AgeingBlendsAndSpoilsOnTheLastDay) {
    store.add("boiled_pasta", 8, 12);
    EXPECT_DOUBLE_EQ(store.freshness("boiled_pasta"), 1.0);
    EXPECT_TRUE(store.advance_day().empty());
    EXPECT_NEAR(store.freshness("boiled_pasta"), 2.0 / 3.0, 1e-12);
    EXPECT_EQ(store.count("boiled_pasta"), 8);
    // Two thirds is 66.67 percent; 67 shows rounding to the nearest, where cutting off would give
    // 66.
    EXPECT_EQ(store.freshness_percent("boiled_pasta"), 67);

    // Four fresh portions beside eight at two thirds: (8 × 2/3 + 4) / 12.
    EXPECT_EQ(store.add("boiled_pasta", 8, 12), 4);
    EXPECT_NEAR(store.freshness("boiled_pasta"), (8.0 * 2.0 / 3.0 + 4.0) / 12.0, 1e-12);

    PrepStore full;
    full.add("boiled_pasta", 8, 12);
    full.add("steak_cut", 6, 10);
    EXPECT_TRUE(full.advance_day().empty());
    // A shelf life of two days costs half the freshness a day: 1, 0.5, 0. The returned ids are
    // those that spoiled on this day alone.
    EXPECT_EQ(full.advance_day(), (std::vector<std::string>{"steak_cut"}));
    EXPECT_EQ(full.count("steak_cut"), 0);
    // A spoiled component reads 0, while one used up through consume goes back to 1, as the next
    // test shows.
    EXPECT_DOUBLE_EQ(full.freshness("steak_cut"), 0.0);
    EXPECT_NEAR(full.freshness("boiled_pasta"), 1.0 / 3.0, 1e-12);
    // Thirds do not add up to exactly 1: the bound catches the sliver left on day three.
    EXPECT_EQ(full.advance_day(), (std::vector<std::string>{"boiled_pasta"}));
    EXPECT_EQ(full.count("boiled_pasta"), 0);
    EXPECT_TRUE(full.advance_day().empty());  // nothing left to age
}

TEST_F(PrepStoreTest, TakingTheLastPortionForgetsItsFreshness) {
    store.add("boiled_pasta", 2, 12);
    store.advance_day();
    EXPECT_TRUE(store.consume("boiled_pasta", 2));
    EXPECT_EQ(store.count("boiled_pasta"), 0);
    EXPECT_DOUBLE_EQ(store.freshness("boiled_pasta"), 1.0);
    EXPECT_EQ(store.freshness_percent("boiled_pasta"), 100);
}

TEST_F(PrepStoreTest, ShelfLifeDefaultsAndBounds) {
    // No entry: three days. Below one day counts as one.
    store.add("soup", 4, 10);
    store.add("odd", 4, 10);
    // The table is replaced after the portions went in, and the new shelf life still counts: it is
    // looked up when the day advances, not when portions are added.
    put("components", Json::parse(R"({"odd": {"shelf_life_days": 0.2}})"));
    EXPECT_EQ(store.advance_day(), (std::vector<std::string>{"odd"}));
    EXPECT_NEAR(store.freshness("soup"), 2.0 / 3.0, 1e-12);
    // A capacity below what is held, or offers below one, add nothing.
    EXPECT_EQ(store.add("soup", 5, 2), 0);
    EXPECT_EQ(store.add("soup", -5, 20), 0);
    EXPECT_EQ(store.count("soup"), 4);
    // An id never held, with a capacity far below zero, must come out as no room and not as a
    // negative count.
    EXPECT_EQ(store.add("new", 5, -2'000'000'000), 0);
    EXPECT_EQ(store.count("new"), 0);
}

TEST_F(PrepStoreTest, SavedFormKeepsCountAndFreshness) {
    store.add("boiled_pasta", 6, 12);
    store.advance_day();
    const Json saved = store.to_dict();
    EXPECT_EQ(saved["portions"]["boiled_pasta"], 6);

    PrepStore loaded;
    // Going through text and back shows that the freshness of 2/3 survives being written out as a
    // decimal.
    loaded.from_dict(Json::parse(saved.dump()));
    EXPECT_EQ(loaded.count("boiled_pasta"), 6);
    EXPECT_DOUBLE_EQ(loaded.freshness("boiled_pasta"), store.freshness("boiled_pasta"));
    EXPECT_EQ(loaded.to_dict(), saved);

    // from_dict replaces; a hand-edited save is read within bounds.
    loaded.from_dict(Json::parse(R"({"portions": {"a": -4, "b": 1e12, "c": "x", "d": 3.9},
                                     "freshness": {"a": 7, "b": -1, "c": null}})"));
    EXPECT_EQ(loaded.count("boiled_pasta"), 0);
    EXPECT_EQ(loaded.count("a"), 0);
    // 1e12 does not fit a 32-bit int, so it has to be bounded before it is narrowed; below, the
    // text "x" counts as 0 and 3.9 is cut to 3.
    EXPECT_EQ(loaded.count("b"), PrepStore::MAX_PORTIONS);
    EXPECT_EQ(loaded.count("c"), 0);
    EXPECT_EQ(loaded.count("d"), 3);
    // Numbers are pulled into 0 to 1, so 7 becomes 1 and -1 becomes 0, while null falls back to
    // fully fresh.
    EXPECT_DOUBLE_EQ(loaded.freshness("a"), 1.0);
    EXPECT_DOUBLE_EQ(loaded.freshness("b"), 0.0);
    EXPECT_DOUBLE_EQ(loaded.freshness("c"), 1.0);
    // A null, a bare number and members of the wrong shape each load as an empty store, without
    // throwing.
    for (const Json& bad : {Json(), Json(3), Json::parse(R"({"portions": [1], "freshness": 2})")}) {
        loaded.from_dict(bad);
        EXPECT_TRUE(loaded.portions.empty());
        EXPECT_TRUE(loaded.freshness_of.empty());
    }
}

}  // namespace isle
