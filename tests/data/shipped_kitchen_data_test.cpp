// Content rules of the shipped kitchen datasets (cooking station, doneness, batch pot, prep
// store, cold store) and of the co-op protocol settings, read with the plain JSON readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace isle {

namespace {

// Effective timings of a cookable item, with the lower bounds the cooking timer applies.
struct Timings {
    double cook = 0.0;
    double burn = 0.0;
};

Timings cooking_timings(const std::string& id) {
    const Json& entry = as_object(GameData::global().get_entry("cooking", id));
    double cook = std::max(0.01, real_of(entry, "cook_time", 8.0));
    return {cook, std::max(cook + 0.01, real_of(entry, "burn_time", 20.0))};
}

const Json& stages_of(const std::string& id) {
    return list_of(as_object(GameData::global().get_entry("doneness", id)), "stages");
}

// The last stage whose "at" has been reached, walking in list order.
size_t stage_at(const Json& stages, double elapsed) {
    size_t index = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (elapsed < real_of(as_object(stages[i]), "at", 0.0)) break;
        index = i;
    }
    return index;
}

// Freshness of a full container after each morning until it spoils (the last value is 0).
std::vector<double> daily_freshness(const std::string& component) {
    const Json& entry = as_object(GameData::global().get_entry("components", component));
    double loss = 1.0 / std::max(1.0, real_of(entry, "shelf_life_days", 3.0));
    std::vector<double> days;
    double fresh = 1.0;
    while (days.size() < 30) {
        fresh -= loss;
        days.push_back(fresh <= 0.0001 ? 0.0 : fresh);
        if (days.back() == 0.0) break;
    }
    return days;
}

}  // namespace

using ShippedKitchenData = test::ShippedDataTest;

TEST_F(ShippedKitchenData, StationItemsCookBeforeTheyBurn) {
    struct Case {
        const char* id;
        double cook;  // < 0: any
        double burn;
    } cases[] = {{"pasta", 8.0, 22.0}, {"steak", -1, -1}, {"fries", -1, -1}};
    for (const auto& c : cases) {
        const Json* entry = GameData::global().get_entry("cooking", c.id);
        ASSERT_TRUE(entry != nullptr && entry->is_object()) << c.id;
        EXPECT_FALSE(str_of(*entry, "name_key", "").empty()) << c.id;
        // Given timings, not the timer's bounds, so the data says what the station shows.
        double cook = real_of(*entry, "cook_time", 0.0);
        double burn = real_of(*entry, "burn_time", 0.0);
        EXPECT_GT(cook, 0.0) << c.id;
        EXPECT_GT(burn, cook) << c.id;
        if (c.cook >= 0) {
            EXPECT_DOUBLE_EQ(cook, c.cook) << c.id;
            EXPECT_DOUBLE_EQ(burn, c.burn) << c.id;
        }
    }
    EXPECT_TRUE(stages_of("pasta").empty());
    EXPECT_TRUE(stages_of("fries").empty());
}

TEST_F(ShippedKitchenData, SteakClimbsSixStagesAndBurnsWithItsLastStage) {
    const Json& stages = stages_of("steak");
    ASSERT_EQ(stages.size(), 6u);
    const char* keys[] = {"doneness.raw",    "doneness.rare",      "doneness.medium_rare",
                          "doneness.medium", "doneness.well_done", "doneness.burnt"};
    for (size_t i = 0; i < stages.size(); ++i) {
        ASSERT_TRUE(stages[i].is_object()) << i;
        EXPECT_EQ(str_of(stages[i], "key", ""), keys[i]) << i;
        if (i > 0) {
            EXPECT_GT(real_of(stages[i], "at", 0.0), real_of(stages[i - 1], "at", 0.0)) << i;
        }
    }
    struct Case {
        double elapsed;
        size_t stage;
    } cases[] = {{0.0, 0}, {3.4, 0},  {3.5, 1},  {6.0, 2}, {8.0, 3},
                 {9.9, 3}, {10.0, 4}, {15.0, 5}, {16.0, 5}};
    for (const auto& c : cases) EXPECT_EQ(stage_at(stages, c.elapsed), c.stage) << c.elapsed;

    // On the heat the timer says burnt exactly when the ladder does, and the orderable stages
    // all fall in the window in which the item counts as done.
    Timings steak = cooking_timings("steak");
    EXPECT_LE(steak.burn, 16.0);
    EXPECT_DOUBLE_EQ(steak.burn, real_of(stages[5], "at", 0.0));
    EXPECT_LE(steak.cook, real_of(stages[1], "at", 0.0));
    for (double t = 0.0; t <= 16.0; t += 0.5)
        EXPECT_EQ(t >= steak.burn, stage_at(stages, t) == 5) << t;
}

TEST_F(ShippedKitchenData, EveryDonenessItemCooksOnTheStationAndHasATarget) {
    const Json& doneness = data("doneness");
    EXPECT_FALSE(doneness.empty());
    for (auto it = doneness.begin(); it != doneness.end(); ++it) {
        EXPECT_NE(GameData::global().get_entry("cooking", it.key()), nullptr) << it.key();
        // Raw and burnt are never ordered, so a guest needs at least one stage between them.
        const Json& stages = list_of(as_object(*it), "stages");
        EXPECT_GE(stages.size(), 3u) << it.key();
        if (!stages.empty()) {
            EXPECT_DOUBLE_EQ(real_of(as_object(stages[0]), "at", -1.0), 0.0) << it.key();
        }
        for (size_t i = 1; i < stages.size(); ++i)
            EXPECT_GT(real_of(as_object(stages[i]), "at", 0.0),
                      real_of(as_object(stages[i - 1]), "at", 0.0))
                << it.key() << " " << i;
    }
}

TEST_F(ShippedKitchenData, PastaPotCooksAHundredPortionsThatKeepEighteenSeconds) {
    const Json* pot = GameData::global().get_entry("batches", "pasta_pot");
    ASSERT_TRUE(pot != nullptr && pot->is_object());
    EXPECT_DOUBLE_EQ(real_of(*pot, "cook_time", 0.0), 8.0);
    EXPECT_EQ(int_of(*pot, "batch_size", 0), 100);
    EXPECT_DOUBLE_EQ(real_of(*pot, "shelf_life", 0.0), 18.0);
}

TEST_F(ShippedKitchenData, PreparedComponentsServeFastAndSpoilOnTheirDay) {
    struct Case {
        const char* id;
        size_t spoils_on_day;
    } cases[] = {{"boiled_pasta", 3}, {"steak_cut", 2}};
    for (const auto& c : cases) {
        const Json* entry = GameData::global().get_entry("components", c.id);
        ASSERT_TRUE(entry != nullptr && entry->is_object()) << c.id;
        EXPECT_FALSE(str_of(*entry, "name_key", "").empty()) << c.id;
        EXPECT_LT(real_of(*entry, "fast_serve_time", 2.0), real_of(*entry, "scratch_time", 10.0))
            << c.id;
        EXPECT_GT(real_of(*entry, "prep_time", 6.0), 0.0) << c.id;
        EXPECT_GE(int_of(*entry, "batch_portions", 8), 1) << c.id;
        EXPECT_GE(int_of(*entry, "gn_capacity", 12), int_of(*entry, "batch_portions", 8)) << c.id;
        std::vector<double> days = daily_freshness(c.id);
        EXPECT_EQ(days.size(), c.spoils_on_day) << c.id;
    }
    const Json& pasta = as_object(GameData::global().get_entry("components", "boiled_pasta"));
    EXPECT_DOUBLE_EQ(real_of(pasta, "fast_serve_time", 0.0), 2.0);
    EXPECT_DOUBLE_EQ(real_of(pasta, "scratch_time", 0.0), 10.0);
    EXPECT_NEAR(daily_freshness("boiled_pasta").front(), 2.0 / 3.0, 0.01);
    // Two morning preps fill the container: a full batch, then the part that still fits.
    EXPECT_EQ(int_of(pasta, "batch_portions", 0), 8);
    EXPECT_EQ(int_of(pasta, "gn_capacity", 0), 12);
}

TEST_F(ShippedKitchenData, StoredProductsKeepLongerInTheCold) {
    const Json& products = data("products");
    EXPECT_DOUBLE_EQ(real_of(object_of(products, "_config"), "outside_spoilage_multiplier", 0.0),
                     4.0);
    for (const char* id : {"spaghetti", "steak", "tomato"}) {
        const Json* entry = member(products, id);
        ASSERT_TRUE(entry != nullptr && entry->is_object()) << id;
        EXPECT_FALSE(str_of(*entry, "name_key", "").empty()) << id;
        EXPECT_GT(real_of(*entry, "shelf_life_cold", 0.0), 0.0) << id;
    }
    EXPECT_DOUBLE_EQ(real_of(object_of(products, "spaghetti"), "shelf_life_cold", 0.0), 40.0);
}

TEST_F(ShippedKitchenData, ShippedProtocolVersionIsTheBuiltInOne) {
    // A partner whose data lacks the file falls back to version 1; both ends must agree.
    const Json* version = member(data("net"), "protocol_version");
    ASSERT_TRUE(version != nullptr && version->is_number());
    EXPECT_EQ(to_int(*version, 0), 1);
}

}  // namespace isle
