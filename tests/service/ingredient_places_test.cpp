// A plate tells the guest's disliked ingredient and allergen by where spawning drew them, and by
// their texts when those were set by hand: both ways must always give the same verdict.

#include <gtest/gtest.h>

#include <string>

#include "service/bistro.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "venue_support.h"

namespace isle {
namespace {

using test::plain_guest;
using test::ready_ticket;
using test::ScriptedRandom;

// More ingredients than one word of bits holds, two dishes holding some on either side of it,
// and allergens both in the catalogue and beyond it.
class IngredientPlaces : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        Json ingredients = Json::object();
        for (int i = 0; i < 70; ++i) ingredients["i" + std::to_string(i)] = {{"cost", 1.0}};
        put("ingredients", ingredients);
        put("dishes", {{"stew", {{"price", 10.0}, {"components", {"i3", "i66", "peanut"}}}},
                       {"soup", {{"price", 8.0}, {"components", {"i0", "i64"}}}}});
        put("guests", {{"allergens", {"i66", "peanut", "i0", "shellfish"}}});
    }

    struct Served {
        double score = 0.0;
        int allergic = 0;
    };
    // Serves `dish` to `guest` on a private verdict, with no drink and no poisoning.
    static Served serve(const std::shared_ptr<Guest>& guest, const char* dish) {
        Bistro venue;
        auto ticket = ready_ticket(venue, guest, dish);
        ScriptedRandom script({0.99, 0.99, 0.99});
        venue.set_random_source(&script);
        venue.serve(*ticket);
        return {venue.day_ratings.at(0), venue.day_allergic};
    }
};

TEST_F(IngredientPlaces, EveryDrawnIngredientIsJudgedAsItsText) {
    const Guest::SpawnRules rules = Guest::spawn_rules();
    ASSERT_EQ(rules.ingredients.size(), 70u);
    for (const char* dish : {"stew", "soup"}) {
        const double liked = serve(plain_guest(), dish).score;
        int disliked = 0;
        for (size_t i = 0; i < rules.ingredients.size(); ++i) {
            auto drawn = plain_guest();
            drawn->disliked_at = static_cast<int>(i);
            drawn->disliked_ingredient = rules.ingredients[i];
            const std::string text(rules.ingredients[i]);
            auto by_hand = plain_guest();
            by_hand->disliked_ingredient = text;
            const double score = serve(drawn, dish).score;
            EXPECT_DOUBLE_EQ(score, serve(by_hand, dish).score) << dish << " " << text;
            if (score < liked) ++disliked;
        }
        EXPECT_EQ(disliked, 2) << dish;  // i3 and i66, or i0 and i64
    }
}

TEST_F(IngredientPlaces, EveryDrawnAllergenReactsAsItsText) {
    const Guest::SpawnRules rules = Guest::spawn_rules();
    ASSERT_EQ(rules.allergens.size(), 4u);
    struct Case {
        const char* dish;
        int reactions;  // of the four allergens
    };
    for (const Case& c : {Case{"stew", 2}, Case{"soup", 1}}) {
        int reactions = 0;
        for (size_t j = 0; j < rules.allergens.size(); ++j) {
            auto drawn = plain_guest();
            drawn->allergen_at = static_cast<int>(j);
            drawn->allergen = rules.allergens[j];
            const std::string text(rules.allergens[j]);
            auto by_hand = plain_guest();
            by_hand->allergen = text;
            const Served served = serve(drawn, c.dish);
            EXPECT_EQ(served.allergic, serve(by_hand, c.dish).allergic) << c.dish << " " << text;
            reactions += served.allergic;
        }
        EXPECT_EQ(reactions, c.reactions) << c.dish;
    }
}

TEST_F(IngredientPlaces, ASpawnedGuestKeepsWhereItsTextsWereDrawn) {
    const Guest::SpawnRules rules = Guest::spawn_rules();
    RandomSource rng(7);
    Guest g;  // spawned over again, as a venue does with a kept guest
    int allergens = 0;
    for (int i = 0; i < 200; ++i) {
        Guest::spawn(g, rng, 0.0, rules);
        ASSERT_GE(g.disliked_at, 0);
        EXPECT_EQ(rules.ingredients.at(static_cast<size_t>(g.disliked_at)).data(),
                  g.disliked_ingredient.data());
        if (g.allergen.empty()) {
            EXPECT_EQ(g.allergen_at, -1);
            continue;
        }
        ++allergens;
        EXPECT_EQ(rules.allergens.at(static_cast<size_t>(g.allergen_at)).data(), g.allergen.data());
    }
    EXPECT_GT(allergens, 0);
}

TEST_F(IngredientPlaces, ATextSetByHandOverADrawnOneIsJudgedByTheText) {
    const double liked = serve(plain_guest(), "stew").score;
    struct Case {
        int drawn_at;      // where spawning drew the text now replaced
        const char* text;  // set by hand
        bool holds;        // whether the stew has it
    };
    for (const Case& c : {Case{3, "i5", false}, Case{5, "i3", true}, Case{3, "", false},
                          Case{-1, "peanut", true}, Case{69, "i66", true}, Case{66, "x", false}}) {
        auto guest = plain_guest();
        guest->disliked_at = c.drawn_at;
        guest->disliked_ingredient = c.text;
        EXPECT_EQ(serve(guest, "stew").score < liked, c.holds) << c.drawn_at << " " << c.text;
    }
    for (const Case& c : {Case{0, "i5", false}, Case{3, "i3", true}, Case{1, "", false},
                          Case{-1, "peanut", true}, Case{2, "i66", true}}) {
        auto guest = plain_guest();
        guest->allergen_at = c.drawn_at;
        guest->allergen = c.text;
        EXPECT_EQ(serve(guest, "stew").allergic, c.holds ? 1 : 0) << c.drawn_at << " " << c.text;
    }
    // A guest without an allergen has none, whatever place it holds.
    auto none = plain_guest();
    none->allergen_at = 1;
    EXPECT_EQ(serve(none, "stew").allergic, 0);
}

}  // namespace
}  // namespace isle
