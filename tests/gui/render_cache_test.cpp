/*
 * Checks the per-key memory of last seen values that tells a screen whether a text needs
 * rewriting.
 */
#include <gtest/gtest.h>

#include "ui/render_cache.h"

namespace isle {

TEST(RenderCache, ReportsOnlyChangesPerKeyUntilReset) {
    RenderCache cache;
    EXPECT_TRUE(cache.changed("money", 12.5));
    EXPECT_FALSE(cache.changed("money", 12.5));
    EXPECT_FALSE(cache.changed("money", 12.5));
    EXPECT_TRUE(cache.changed("stars", 12.5));  // keys are independent
    EXPECT_TRUE(cache.changed("money", 13.0));
    EXPECT_FALSE(cache.changed("stars", 12.5));
    EXPECT_TRUE(cache.changed("name", QString("Lagoon")));
    EXPECT_FALSE(cache.changed("name", QString("Lagoon")));

    cache.reset();
    // 13.0 was also the last value before the reset, so only the reset can make it count as new.
    EXPECT_TRUE(cache.changed("money", 13.0));
    EXPECT_TRUE(cache.changed("name", QString("Lagoon")));
}

TEST(RenderCache, ReducedFrameValuesChangeOnlyWhenTheShownValueDoes) {
    RenderCache cache;
    int changes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Integer division yields 0, 1 and 2 over the 600 frames, and the very first 0 counts as a
        // change too.
        if (cache.changed("phase", frame / 200)) ++changes;
    }
    EXPECT_EQ(changes, 3);
}

}  // namespace isle
