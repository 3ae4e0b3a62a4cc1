/*
 * Pins down the score of a served meal and the choice to publish its review. The fixture supplies
 * a burger and the ticket helper a guest who was served it. Rating::evaluate then weighs food,
 * atmosphere, cleanliness, dishware and speed into a score and decides on publication with a
 * single random draw. Scripted draws make that choice predictable, and the last test replaces the
 * rating data to show which numbers are read from it.
 */
#include <gtest/gtest.h>

#include "rating/rating.h"
#include "service/serve_ticket.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

class RatingTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // The patty is part of this burger and lettuce is not, so a guest who dislikes lettuce
        // loses nothing.
        put("dishes",
            Json::parse(
                R"({"burger": {"price": 8, "components": ["bun", "patty", "cheese_slice"]}})"));
    }

    // A served burger; `patience_share` of the guest's patience is left.
    static ServeTicket ticket(std::string_view disliked, double patience_share = 1.0) {
        auto guest = std::make_shared<Guest>();
        guest->disliked_ingredient = disliked;
        ServeTicket t(guest, 5.0);
        t.dish_id = "burger";
        // The share is taken of the guest's own patience, so the speed part of the rating should
        // come back as exactly this share.
        t.patience_left = guest->patience * patience_share;
        return t;
    }
};

TEST_F(RatingTest, ScoresTheComponentsWithTheDefaultWeights) {
    // An argument of -1 stands for "not given": the venue's value is used, or for quality no
    // scaling at all. The cases fix the food weight at 0.45, cleanliness at 0.15 and speed at 0.1.
    // For example, a disliked patty halves the food and costs 0.45 * 0.5 = 0.225, so 0.825 becomes
    // 0.6.
    struct Case {
        const char* what;
        const char* disliked;
        double patience_share;
        double clean, atmo, ware, quality;
        double food, score;
    };
    // The quality factor is 0.6 + 0.42 * quality, at most 1.05. Quality 0.5 gives 0.81, and
    // quality 2.0 would give 1.44 but stops at 1.05, so the disliked dish gets 0.5 * 1.05 = 0.525.
    // Food itself is held at 1, which hides the 1.02 of quality 1 unless the dish is disliked.
    const Case cases[] = {
        {"venue values", "lettuce", 1.0, -1, -1, -1, -1, 1.0, 0.825},
        {"disliked ingredient", "patty", 1.0, -1, -1, -1, -1, 0.5, 0.6},
        {"spotless", "", 1.0, 1.0, -1, -1, -1, 1.0, 0.87},
        {"filthy", "", 1.0, 0.0, -1, -1, -1, 1.0, 0.72},
        {"no patience left", "", 0.0, -1, -1, -1, -1, 1.0, 0.725},
        {"fine room and plates", "", 1.0, -1, 1.0, 1.0, -1, 1.0, 0.955},
        {"plain room and plates", "", 1.0, -1, 0.4, 0.4, -1, 1.0, 0.775},
        {"quality 0", "", 1.0, -1, -1, -1, 0.0, 0.6, 0.645},
        {"quality 0.35", "", 1.0, -1, -1, -1, 0.35, 0.747, 0.71115},
        {"quality 0.5", "", 1.0, -1, -1, -1, 0.5, 0.81, 0.7395},
        {"quality 0.95", "", 1.0, -1, -1, -1, 0.95, 0.999, 0.82455},
        {"quality 1 cannot lift food above 1", "", 1.0, -1, -1, -1, 1.0, 1.0, 0.825},
        {"quality scales the disliked dish", "patty", 1.0, -1, -1, -1, 1.0, 0.51, 0.6045},
        {"quality factor stops at 1.05", "patty", 1.0, -1, -1, -1, 2.0, 0.525, 0.61125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::DrawLog rng({0.9});
        Json r = Rating::evaluate(ticket(c.disliked, c.patience_share), rng, c.clean, c.atmo,
                                  c.ware, c.quality);
        // The log must hold one entry whatever the inputs are; an extra draw would shift the
        // random numbers that later code gets from the same source.
        EXPECT_EQ(rng.log(), "u");
        EXPECT_NEAR(r["food"].get<double>(), c.food, 1e-12);
        EXPECT_NEAR(r["score"].get<double>(), c.score, 1e-12);
        EXPECT_NEAR(r["speed"].get<double>(), c.patience_share, 1e-12);
        // Stars stay a real number here, so 0.825 gives 4.125; rounding is left to the display.
        EXPECT_DOUBLE_EQ(r["stars"].get<double>(), r["score"].get<double>() * 5.0);
        EXPECT_FALSE(r["public"].get<bool>());
    }
}

TEST_F(RatingTest, PublishesBelowTheChanceWithItsOneDraw) {
    // The default chance is 0.3 and the comparison is strict, so a draw of exactly 0.3 stays
    // private.
    const std::pair<double, bool> cases[] = {
        {0.0, true}, {0.29, true}, {0.3, false}, {0.99, false}};
    for (const auto& [draw, published] : cases) {
        test::ScriptedRandom rng({draw});
        EXPECT_EQ(Rating::evaluate(ticket(""), rng)["public"], published) << draw;
        EXPECT_EQ(rng.draws(), 1);
    }

    // With a real generator only the presence of both outcomes is checked, not the rate; about 120
    // of 400 would be typical.
    RandomSource rng(7);
    int published = 0;
    for (int i = 0; i < 400; ++i)
        published += Rating::evaluate(ticket(""), rng)["public"].get<bool>();
    EXPECT_GT(published, 0);
    EXPECT_LT(published, 400);
}

TEST_F(RatingTest, ReadsItsNumbersFromTheData) {
    struct Case {
        const char* rating;
        const char* disliked;
        double atmo;
        double draw;
        double score;
        bool published;
    };
    // The first case scores 1 - 0.2 = 0.8 from food alone. An atmosphere passed in, 0.9, beats the
    // venue's 0.3. Five weights of 1 would sum past 1, and a food weight of -3 would go below 0,
    // so the score is held between the two. In the last case food drops to 0 and the other parts
    // leave 0.825 - 0.45 = 0.375.
    const Case cases[] = {
        {R"({"weights": {"food": 1, "atmosphere": 0, "cleanliness": 0, "dishware": 0, "speed": 0},
             "dislike_penalty": 0.2})",
         "patty", -1, 0.5, 0.8, false},
        {R"({"weights": {"food": 0, "atmosphere": 1, "cleanliness": 0, "dishware": 0, "speed": 0},
             "venue": {"atmosphere": 0.3}, "public_review_chance": 0.6})",
         "", -1, 0.5, 0.3, true},
        {R"({"weights": {"food": 0, "atmosphere": 1, "cleanliness": 0, "dishware": 0, "speed": 0},
             "venue": {"atmosphere": 0.3}})",
         "", 0.9, 0.5, 0.9, false},
        {R"({"weights": {"food": 1, "atmosphere": 1, "cleanliness": 1, "dishware": 1, "speed": 1}})",
         "", -1, 0.5, 1.0, false},
        {R"({"weights": {"food": -3}})", "", -1, 0.5, 0.0, false},
        {R"({"dislike_penalty": 2.0})", "patty", -1, 0.5, 0.375, false},  // food stops at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        put("rating", Json::parse(c.rating));
        test::ScriptedRandom rng({c.draw});
        Json r = Rating::evaluate(ticket(c.disliked), rng, -1, c.atmo);
        EXPECT_NEAR(r["score"].get<double>(), c.score, 1e-12);
        EXPECT_GE(r["food"].get<double>(), 0.0);
        EXPECT_EQ(r["public"], c.published);
    }
}

}  // namespace isle
