/*
 * Checks the helpers that turn a score or an index into a tier name, a template key or a row of
 * five stars, using plain values and no dataset.
 */
#include <gtest/gtest.h>

#include "rating/reviews.h"

namespace isle {

TEST(Reviews, TierBoundsBelongToTheHigherTier) {
    // The bounds are 0.8, 0.6 and 0.4.
    const std::pair<double, const char*> cases[] = {
        {1.0, "great"}, {0.95, "great"}, {0.8, "great"}, {0.79, "good"},
        {0.7, "good"},  {0.6, "good"},   {0.5, "ok"},    {0.4, "ok"},
        {0.39, "bad"},  {0.1, "bad"},    {0.0, "bad"},
    };
    for (const auto& [score, tier] : cases) EXPECT_EQ(Reviews::tier(score), tier) << score;
}

TEST(Reviews, TemplateKeysWrapTheIndex) {
    EXPECT_EQ(Reviews::template_key("great", 0), "review.great.0");
    EXPECT_EQ(Reviews::template_key("bad", 1), "review.bad.1");
    // With two templates in a tier, 3 wraps to 1. So does -1, where the C++ remainder alone would
    // give -1.
    EXPECT_EQ(Reviews::template_key("good", 3), "review.good.1");
    EXPECT_EQ(Reviews::template_key("ok", -1), "review.ok.1");  // never a key with a minus sign
}

TEST(Reviews, StarsRoundHalvesUpAndStayWithinFive) {
    // A score of 0.5 is 2.5 stars and shows 3, while 0.49 is 2.45 and shows 2.
    const std::pair<double, const char*> cases[] = {
        {1.0, "★★★★★"},   {0.0, "☆☆☆☆☆"}, {0.5, "★★★☆☆"},  {0.49, "★★☆☆☆"},
        {0.825, "★★★★☆"}, {1.7, "★★★★★"}, {-0.3, "☆☆☆☆☆"},
    };
    for (const auto& [score, row] : cases) EXPECT_EQ(Reviews::stars(score), row) << score;
}

}  // namespace isle
