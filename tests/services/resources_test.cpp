/*
 * Checks which ids resolve to a picture below the resource root, a setting shared by the whole
 * process that must be put back afterwards.
 */
#include <gtest/gtest.h>

#include "services/resources.h"
#include "support/temp_dir.h"

namespace isle {

TEST(Resources, OnlySafeIdsOfExistingPicturesResolve) {
    test::TempDir dir;
    dir.write("assets/svg/food/salad.svg", "<svg/>");
    auto previous = resource_root();
    set_resource_root(dir.path());
    // The returned path is relative to the root.
    EXPECT_EQ(svg_asset("food", "salad"), std::filesystem::path("assets/svg/food/salad.svg"));
    EXPECT_FALSE(svg_asset("food", "soup"));
    for (const char* bad : {"../salad", "Salad", "sa lad", "", "a/b", "x.svg"})
        EXPECT_FALSE(svg_asset("food", bad)) << bad;
    set_resource_root(previous);
}

}  // namespace isle
