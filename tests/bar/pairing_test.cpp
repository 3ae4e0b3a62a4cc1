/*
 * Tests how a mix of ingredients is scored. Pair scores are averaged into the mix's quality, and
 * that quality feeds the percentage, the quality a barista serves and the decision whether a mix
 * can be discovered. The functions read the current "drinks" dataset, so a put() within a test
 * changes the calls after it.
 */
#include <gtest/gtest.h>

#include "bar/pairing.h"
#include "bar_fixture.h"

namespace isle {

using Mix = std::vector<std::string>;

class PairingTest : public test::BarTest {};

TEST_F(PairingTest, PairScoresAreUnorderedAndFallBackToTheDefault) {
    struct Case {
        const char* a;
        const char* b;
        double score;
    };
    for (const Case& c : {Case{"rum", "lime", 0.9}, Case{"lime", "rum", 0.9},  // first entry wins
                          Case{"rum", "mint", 0.8}, Case{"rum", "rum", 0.4},
                          Case{"rum", "soda", 0.4},      // not listed
                          Case{"mint", "soda", 0.4}}) {  // listed without a score
        EXPECT_DOUBLE_EQ(Pairing::score(c.a, c.b), c.score) << c.a << "/" << c.b;
    }
    // A dataset that is no object loses its own default of 0.4 as well, which leaves the built-in
    // 0.45.
    put("drinks", Json::array());
    EXPECT_DOUBLE_EQ(Pairing::score("rum", "lime"), 0.45);
}

TEST_F(PairingTest, QualityIsTheMeanOverDistinctPairs) {
    struct Case {
        Mix mix;
        double quality;
    };
    // Three different ingredients make three pairs: 0.85 for rum, mint and lime is their sum of
    // 2.55 divided by 3. A second rum adds no rum/rum pair at 0.4, and fewer than two distinct
    // ingredients give 0.
    for (const Case& c : {Case{{}, 0.0}, Case{{"rum"}, 0.0}, Case{{"rum", "rum"}, 0.0},
                          Case{{"rum", "lime"}, 0.9}, Case{{"rum", "mint", "lime"}, 0.85},
                          Case{{"lime", "mint", "rum", "rum"}, 0.85}, Case{{"rum", "soda"}, 0.4},
                          Case{{"gin", "tonic"}, 1.0}}) {  // a score above 1 cannot lift it past 1
        EXPECT_NEAR(Pairing::cocktail_quality(c.mix), c.quality, 1e-12)
            << Pairing::recipe_key(c.mix);
    }
    EXPECT_EQ(Pairing::quality_percent({"rum", "lime"}), 90);
    EXPECT_EQ(Pairing::quality_percent({"soda", "lime"}), 13);  // 12.5 rounds away from zero
}

TEST_F(PairingTest, TheBaristaDecidesHowMuchQualityReachesTheGlass) {
    const Mix mix = {"rum", "mint", "lime"};
    double q = Pairing::cocktail_quality(mix);
    // The fixture's barista factor runs from 0.5 at no skill to 1 at full skill, so skill 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75. Skill outside 0 to 1 is clamped: -3 serves like 0 and 7 like
    // 1.
    EXPECT_NEAR(Pairing::served_quality(mix, 0.0), q * 0.5, 1e-12);
    EXPECT_NEAR(Pairing::served_quality(mix, 0.5), q * 0.75, 1e-12);
    EXPECT_NEAR(Pairing::served_quality(mix, 1.0), q, 1e-12);
    EXPECT_NEAR(Pairing::served_quality(mix, -3.0), q * 0.5, 1e-12);
    EXPECT_NEAR(Pairing::served_quality(mix, 7.0), q, 1e-12);

    put("drinks", Json::object());
    // Without data the lowest factor is 0.6.
    EXPECT_DOUBLE_EQ(Pairing::barista_factor(0.0), 0.6);
    EXPECT_DOUBLE_EQ(Pairing::barista_factor(1.0), 1.0);
}

TEST_F(PairingTest, DiscoverabilityStartsAtTheThreshold) {
    EXPECT_TRUE(Pairing::is_discoverable({"rum", "mint", "lime"}));
    EXPECT_FALSE(Pairing::is_discoverable({"rum", "soda"}));
    EXPECT_FALSE(Pairing::is_discoverable({"rum"}));
    Json data = bar_data();
    // The threshold itself still counts: rum and lime score exactly 0.9 and pass, while the
    // three-part mix at 0.85 now fails.
    data["discover_threshold"] = 0.9;
    put("drinks", data);
    EXPECT_TRUE(Pairing::is_discoverable({"rum", "lime"}));
    EXPECT_FALSE(Pairing::is_discoverable({"rum", "mint", "lime"}));
}

TEST_F(PairingTest, RecipeKeysIgnoreOrderAndRepetition) {
    EXPECT_EQ(Pairing::recipe_key({"rum", "mint", "lime"}), "lime+mint+rum");
    EXPECT_EQ(Pairing::recipe_key({"lime", "mint", "rum", "rum"}), "lime+mint+rum");
    EXPECT_EQ(Pairing::recipe_key({"rum"}), "rum");
    EXPECT_EQ(Pairing::recipe_key({}), "");
}

TEST_F(PairingTest, IngredientsAndTheirNames) {
    // The list comes back sorted by id.
    EXPECT_EQ(Pairing::all_ingredients(), (Mix{"gin", "lime", "mint", "rum", "soda", "tonic"}));
    EXPECT_EQ(Pairing::ingredient_name_key("rum"), "bar.ingredient.rum");
    // An ingredient without a usable name key is shown by its own id, whether it is listed or
    // unknown.
    EXPECT_EQ(Pairing::ingredient_name_key("lime"), "lime");
    EXPECT_EQ(Pairing::ingredient_name_key("mint"), "mint");  // a name key that is no string
    EXPECT_EQ(Pairing::ingredient_name_key("absinthe"), "absinthe");
    EXPECT_EQ(Pairing::presets().size(), 1u);
    EXPECT_EQ(Pairing::ids_of(Json::array({"rum", 3, "lime"})), (Mix{"rum", "lime"}));

    // Both members have the wrong shape here, a list for the ingredients and text for the presets,
    // and both read as empty.
    put("drinks", Json{{"ingredients", Json::array({"rum"})}, {"presets", "none"}});
    EXPECT_TRUE(Pairing::all_ingredients().empty());
    EXPECT_TRUE(Pairing::presets().empty());
}

}  // namespace isle
