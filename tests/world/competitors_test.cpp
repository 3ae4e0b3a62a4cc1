/*
 * Checks how popularity becomes the player's share of the island and how the rivals' popularity
 * wanders over the days. A venue weighs base attractiveness plus popularity, and the share is the
 * player's weight over the total. Rivals' figures come from the dataset or, in the dynamic
 * variant, from a state object keyed by id that overrides them. drift rewrites an object of that
 * same shape, spending two draws per rival.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "world/competitors.h"

namespace isle {

class CompetitorsTest : public test::FixtureDataTest {
protected:
    // The drift argument is spliced in as raw text, so it must be valid JSON; the default "{}"
    // leaves the drift settings at their defaults.
    void put_rivals(const char* drift = "{}") {
        put("competitors", Json::parse(std::string(R"({"base_attractiveness": 0.1,
            "competitors": [{"id": "a", "popularity": 0.5}, {"id": "b", "popularity": 0.3}],
            "drift": )") + drift + "}"));
    }
};

TEST_F(CompetitorsTest, CurrentPopPrefersTheStateThenTheBaseThenZero) {
    put("competitors", Json::parse(R"({"competitors": [
        {"id": "a", "popularity": 0.05}, {"id": "a", "popularity": 0.9}]})"));
    Json state = {{"b", 0.7}, {"a2", "loud"}};
    EXPECT_DOUBLE_EQ(Competitors::current_pop("b", state), 0.7);   // state, even for no rival
    EXPECT_DOUBLE_EQ(Competitors::current_pop("a", state), 0.05);  // first base, unclamped
    EXPECT_DOUBLE_EQ(Competitors::current_pop("a2", state), 0.0);  // no number, no rival
    EXPECT_DOUBLE_EQ(Competitors::current_pop("a", Json::array()), 0.05);
}

TEST_F(CompetitorsTest, SharesAgainstBaseAndCurrentPopularity) {
    put_rivals();
    // you 0.6 + a 0.6 + b 0.4
    EXPECT_DOUBLE_EQ(Competitors::total_attractiveness(0.5), 1.6);
    EXPECT_DOUBLE_EQ(Competitors::your_share(0.5), 0.6 / 1.6);
    EXPECT_DOUBLE_EQ(Competitors::your_share_dynamic(0.5, Json::object()),
                     Competitors::your_share(0.5));
    // Only a is overridden, so b keeps its base: 0.6 + (0.1 + 0.2) + (0.1 + 0.3) = 1.3.
    EXPECT_DOUBLE_EQ(Competitors::your_share_dynamic(0.5, Json{{"a", 0.2}}), 0.6 / 1.3);

    // Here the share is 0.6 / 2.4 = 0.25, against 0.6 / 1.2 = 0.5 with the quiet rivals.
    double crowded = Competitors::your_share_dynamic(0.5, Json{{"a", 0.8}, {"b", 0.8}});
    double quiet = Competitors::your_share_dynamic(0.5, Json{{"a", 0.2}, {"b", 0.2}});
    EXPECT_LT(crowded, quiet);

    put("competitors", Json::parse(R"({"base_attractiveness": 0})"));
    EXPECT_DOUBLE_EQ(Competitors::your_share(0.0), 0.0);  // nothing attractive: no share
    // With no rivals listed, the player's 0.3 is the whole total.
    EXPECT_DOUBLE_EQ(Competitors::your_share(0.3), 1.0);
}

TEST_F(CompetitorsTest, DriftStepsRevertsPromotesAndClampsWithTwoDrawsPerRival) {
    put_rivals(R"({"step": 0.04, "mean_revert": 0.1, "min": 0.15, "max": 0.85,
                   "promo_chance": 0.05, "promo_boost": 0.12})");
    // b is left out, so its drift starts from the base 0.3.
    Json state = {{"a", 0.7}};
    // a: step +0.04, pull 0.1 x (0.5 - 0.7), no promotion; b: no step, promotion at 0.049
    test::DrawLog rng({1.0, 0.05, 0.5, 0.049});
    // a ends at 0.7 + 0.04 - 0.02 = 0.72, since a promotion draw of 0.05 is not below the chance.
    // b has no pull, being at its base, and gains the boost: 0.3 + 0.12 = 0.42.
    Competitors::drift(state, rng);
    EXPECT_EQ(rng.log(), "ruru");
    EXPECT_NEAR(state["a"].get<double>(), 0.72, 1e-12);
    EXPECT_NEAR(state["b"].get<double>(), 0.42, 1e-12);

    // clamps on both sides
    state = {{"a", 0.84}, {"b", 0.1}};
    // a steps up and is promoted: 0.84 + 0.04 - 0.034 + 0.12 = 0.966, cut to 0.85. b steps down:
    // 0.1 - 0.04 + 0.02 = 0.08, raised to 0.15.
    test::ScriptedRandom clamp_rng({1.0, 0.0, 0.0, 0.9});
    Competitors::drift(state, clamp_rng);
    EXPECT_DOUBLE_EQ(state["a"].get<double>(), 0.85);
    EXPECT_DOUBLE_EQ(state["b"].get<double>(), 0.15);
}

TEST_F(CompetitorsTest, WithoutNoiseDriftRevertsGeometricallyToTheBase) {
    put_rivals(R"({"step": 0, "mean_revert": 0.1, "min": 0, "max": 1, "promo_chance": 0})");
    Json state = {{"a", 0.9}, {"b", 0.1}};
    test::ScriptedRandom rng({}, {}, 0.5);  // every draw 0.5: no step, no promotion
    for (int day = 0; day < 20; ++day) Competitors::drift(state, rng);
    // A day leaves 90% of the gap to the base, so a's gap of 0.4 shrinks to about 0.049 after 20
    // days.
    EXPECT_NEAR(state["a"].get<double>(), 0.5 + 0.4 * std::pow(0.9, 20), 1e-9);
    EXPECT_NEAR(state["b"].get<double>(), 0.3 - 0.2 * std::pow(0.9, 20), 1e-9);
    // 20 days x 2 rivals x 2 draws: a step or promotion chance of 0 still spends its draw, which
    // keeps a seeded sequence in line whatever the settings.
    EXPECT_EQ(rng.draws(), 80);
}

TEST_F(CompetitorsTest, DriftReplacesAStateThatIsNoObject) {
    put_rivals();
    for (Json state : {Json(), Json::array({1, 2}), Json(3.5)}) {
        test::ScriptedRandom rng({}, {}, 0.5);  // every draw 0.5: no step, no promotion
        Competitors::drift(state, rng);
        // The old value is dropped and both rivals restart from their base popularity.
        EXPECT_EQ(state, Json::parse(R"({"a": 0.5, "b": 0.3})"));
    }
}

TEST_F(CompetitorsTest, InvertedBoundsPinToTheFloorInsteadOfMisbehaving) {
    // When the bounds cross, the floor wins for both rivals. std::clamp has undefined behaviour
    // for a low bound above the high one.
    put_rivals(R"({"min": 0.6, "max": 0.2})");
    Json state = Json::object();
    test::ScriptedRandom rng({}, {}, 0.5);
    Competitors::drift(state, rng);
    EXPECT_DOUBLE_EQ(state["a"].get<double>(), 0.6);
    EXPECT_DOUBLE_EQ(state["b"].get<double>(), 0.6);
}

TEST_F(CompetitorsTest, MissingOrMistypedDatasetGivesTheDefaults) {
    // The empty text means that nothing is put, so the dataset is missing.
    for (const char* text : {"", "[]", R"({"competitors": {"a": 1}, "drift": [1],
                                           "base_attractiveness": "high"})"}) {
        if (*text) put("competitors", Json::parse(text));
        EXPECT_TRUE(Competitors::all().empty()) << text;
        EXPECT_DOUBLE_EQ(Competitors::base_attractiveness(), 0.1) << text;
        // The default base weight of 0.1 is the whole total when there are no rivals.
        EXPECT_DOUBLE_EQ(Competitors::your_share(0.0), 1.0) << text;
        Json state = Json::object();
        test::ScriptedRandom rng;
        Competitors::drift(state, rng);
        EXPECT_TRUE(state.empty()) << text;
        EXPECT_EQ(rng.draws(), 0) << text;
    }
}

}  // namespace isle
