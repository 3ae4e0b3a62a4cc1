/*
 * Checks the kitchen floor: placing equipment on cells, keeping it inside the edges, refusing
 * overlaps, removing it and rebuilding it from a saved list. place() takes the footprint from the
 * game data unless a size is given, and returns a new placement id, or an empty string when it
 * refuses. That id is what placement_at() answers for the covered cells and what get_placement()
 * and remove() expect. A saved list holds equipment ids and origins but no sizes, so a rebuilt
 * kitchen follows the footprints in the data at that moment.
 */
#include "kitchen/kitchen_grid.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/game_fixture.h"

namespace isle {

class KitchenGridTest : public test::FixtureDataTest {
protected:
    // The pieces cover two cells each, the shelf downwards and the others sideways, so the right
    // and the bottom edge can be tested separately.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("equipment", {{"stove_old", {{"cells", {2, 1}}}},
                          {"worktable_steel", {{"cells", {2, 1}}}},
                          {"shelf", {{"cells", {1, 2}}}}});
    }
    KitchenGrid grid;  // 8 x 6
};

TEST_F(KitchenGridTest, PlacesAStoveOverTwoCells) {
    EXPECT_EQ(grid.occupied_count(), 0);
    std::string pid = grid.place("stove_old", {0, 0});
    EXPECT_EQ(pid, "p1");
    EXPECT_EQ(grid.occupied_count(), 2);
    EXPECT_EQ(grid.placement_at({0, 0}), pid);
    EXPECT_EQ(grid.placement_at({1, 0}), pid);
    EXPECT_EQ(grid.placement_at({2, 0}), "");

    Placement p = grid.get_placement(pid);
    EXPECT_EQ(p.equipment_id, "stove_old");
    EXPECT_EQ(p.origin, (Cell{0, 0}));
    EXPECT_EQ(p.size, (CellSize{2, 1}));
    // An unknown id gives a placement whose own id is empty, which is how a caller recognises a
    // miss.
    EXPECT_EQ(grid.get_placement("p9").id, "");
}

TEST_F(KitchenGridTest, BoundsAtEveryEdge) {
    struct Case {
        Cell origin;
        CellSize size;
        bool fits;
    };
    // On the 8 x 6 floor the last column is 7 and the last row is 5. In the INT_MAX case, adding
    // the origin to the width would overflow a signed int, so the bounds check must not rely on
    // that sum.
    const Case cases[] = {
        {{6, 0}, {2, 1}, true},   // touches the right edge
        {{7, 0}, {2, 1}, false},  // one column beyond it
        {{7, 5}, {1, 1}, true},   // the bottom-right cell
        {{0, 4}, {1, 2}, true},   // touches the bottom edge
        {{0, 5}, {1, 2}, false},  // one row beyond it
        {{8, 0}, {1, 1}, false},
        {{0, 6}, {1, 1}, false},
        {{-1, 0}, {1, 1}, false},
        {{0, -1}, {1, 1}, false},
        {{0, 0}, {8, 6}, true},  // the whole floor
        {{0, 0}, {9, 6}, false},
        {{0, 0}, {0, 1}, false},  // empty or negative extents cover
                                  // nothing
        {{0, 0}, {1, -3}, false},
        {{1, 1}, {INT_MAX, 1}, false},  // no overflow past the edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.in_bounds(c.origin, c.size), c.fits)
            << c.origin.col << "," << c.origin.row << " " << c.size.cols << "x" << c.size.rows;
        // Nothing stands on this grid yet, so only the bounds can refuse and both answers have to
        // agree.
        EXPECT_EQ(grid.can_place(c.origin, c.size), c.fits);
    }
    // A floor of another shape shows that the limits come from the constructor and that columns
    // and rows are not swapped: from column 1, a width of 2 ends on column 2, the last of three.
    KitchenGrid narrow(3, 2);
    EXPECT_TRUE(narrow.in_bounds({1, 1}, {2, 1}));
    EXPECT_FALSE(narrow.in_bounds({2, 1}, {2, 1}));
    EXPECT_FALSE(narrow.in_bounds({0, 1}, {1, 2}));
}

TEST_F(KitchenGridTest, RefusalsChangeNothing) {
    ASSERT_EQ(grid.place("stove_old", {0, 0}), "p1");
    EXPECT_FALSE(grid.can_place({1, 0}, {2, 1}));
    EXPECT_EQ(grid.place("worktable_steel", {1, 0}), "");  // overlaps the stove
    EXPECT_EQ(grid.place("stove_old", {7, 0}), "");        // sticks out on the right
    EXPECT_EQ(grid.place("shelf", {3, 5}), "");            // sticks out at the bottom
    // Still only the first stove's two cells. The stove refused at column 7 had one free cell
    // inside the floor, but a piece is placed whole or not at all.
    EXPECT_EQ(grid.occupied_count(), 2);
    EXPECT_EQ(grid.all_placements().size(), 1u);
    // A refused attempt does not use up a number.
    EXPECT_EQ(grid.place("worktable_steel", {0, 1}), "p2");
}

TEST_F(KitchenGridTest, RemovingFreesCellsAndNumbersAreNeverReused) {
    std::string stove = grid.place("stove_old", {0, 0});
    std::string table = grid.place("worktable_steel", {0, 1});
    ASSERT_EQ(table, "p2");

    EXPECT_TRUE(grid.remove(stove));
    EXPECT_EQ(grid.placement_at({0, 0}), "");
    EXPECT_EQ(grid.placement_at({0, 1}), table);
    EXPECT_EQ(grid.occupied_count(), 2);
    EXPECT_FALSE(grid.remove(stove));
    EXPECT_FALSE(grid.remove(""));
    EXPECT_FALSE(grid.remove("p7"));

    // The freed cells can be used again, but the number moves on to 3, so an id kept from the
    // removed stove cannot come to mean the new one.
    EXPECT_EQ(grid.place("stove_old", {0, 0}), "p3");
    ASSERT_EQ(grid.all_placements().size(), 2u);
    // The list keeps the order of placing, with the removed piece simply gone from it.
    EXPECT_EQ(grid.all_placements()[0].id, "p2");
    EXPECT_EQ(grid.all_placements()[1].id, "p3");
}

TEST_F(KitchenGridTest, AnExplicitSizeOverridesTheDataFootprint) {
    // One column by three rows replaces the two columns by one row from the data, so (0, 2) is
    // covered and (1, 0) stays free.
    std::string pid = grid.place("stove_old", {0, 0}, {1, 3});
    EXPECT_EQ(grid.get_placement(pid).size, (CellSize{1, 3}));
    EXPECT_EQ(grid.placement_at({0, 2}), pid);
    EXPECT_EQ(grid.placement_at({1, 0}), "");
    // An explicit size of zero is refused as it stands; it does not fall back to the footprint in
    // the data.
    EXPECT_EQ(grid.place("stove_old", {4, 4}, {0, 0}), "");
}

TEST_F(KitchenGridTest, FootprintComesFromTheData) {
    // A footprint has to be a list of exactly two numbers, and fractions are cut off: 2.9 becomes
    // 2 and 1.2 becomes 1. A wrong length, a text in the list, a bare number or a missing entry
    // gives a single cell.
    put("equipment", {{"pair", {{"cells", {3, 2}}}},
                      {"truncated", {{"cells", {2.9, 1.2}}}},
                      {"short", {{"cells", {3}}}},
                      {"long", {{"cells", {1, 2, 3}}}},
                      {"words", {{"cells", {"2", 1}}}},
                      {"flat", {{"cells", 2}}},
                      {"bare", Json::object()},
                      {"odd", 5}});
    EXPECT_EQ(KitchenGrid::footprint("pair"), (CellSize{3, 2}));
    EXPECT_EQ(KitchenGrid::footprint("truncated"), (CellSize{2, 1}));
    for (const char* id : {"short", "long", "words", "flat", "bare", "odd", "unknown"})
        EXPECT_EQ(KitchenGrid::footprint(id), (CellSize{1, 1})) << id;
}

TEST_F(KitchenGridTest, SavedKitchenRoundTripsAndSkipsWhatNoLongerFits) {
    grid.place("stove_old", {0, 0});
    grid.place("worktable_steel", {6, 5});
    Json saved = grid.to_saved();
    EXPECT_EQ(saved, Json::parse(R"([{"equipment_id": "stove_old", "x": 0, "y": 0},
                                     {"equipment_id": "worktable_steel", "x": 6, "y": 5}])"));

    KitchenGrid rebuilt;
    rebuilt.place_saved(saved);
    EXPECT_EQ(rebuilt.to_saved(), saved);

    // The table grew taller in the data: it no longer fits on the last row and is dropped.
    put("equipment",
        {{"stove_old", {{"cells", {2, 1}}}}, {"worktable_steel", {{"cells", {2, 2}}}}});
    // Entries are placed in list order, so the stove already at (0, 0) wins and this one, which
    // shares cell (1, 0) with it, is dropped. The last entry shows that a column stored as 3.0 is
    // accepted as 3.
    saved.push_back({{"equipment_id", "stove_old"}, {"x", 1}, {"y", 0}});  // overlaps
    saved.push_back("not a placement");                                    // (0, 0): taken
    saved.push_back({{"equipment_id", "stove_old"}, {"x", 3.0}, {"y", 2}});
    KitchenGrid after;
    after.place_saved(saved);
    EXPECT_EQ(after.to_saved(), Json::parse(R"([{"equipment_id": "stove_old", "x": 0, "y": 0},
                                                {"equipment_id": "stove_old", "x": 3, "y": 2}])"));
    // Anything but a list places nothing, and it does not clear the floor either: the two pieces
    // stay.
    after.place_saved(Json::object());
    EXPECT_EQ(after.all_placements().size(), 2u);
}

}  // namespace isle
