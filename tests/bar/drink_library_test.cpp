/*
 * Checks how newly found mixes are accepted, listed beside the presets and brought back from a
 * save. Each test starts with a fresh library over the bar fixture's data. The first offers it
 * known, good and weak mixes; the second sends its list through the game state as text, then loads
 * damaged lists.
 */
#include <gtest/gtest.h>

#include "bar/drink_library.h"
#include "bar_fixture.h"
#include "save/game_state.h"

namespace isle {

using Mix = std::vector<std::string>;

class DrinkLibraryTest : public test::BarTest {
protected:
    DrinkLibrary library;
};

TEST_F(DrinkLibraryTest, KeepsGoodNewMixesOnceEach) {
    EXPECT_TRUE(library.contains({"sugar", "lime", "mint", "rum"}));  // a preset, in any order
    EXPECT_FALSE(library.discover({"rum", "mint", "lime", "sugar"}));

    EXPECT_FALSE(library.contains({"rum", "mint", "lime"}));
    // The second mint is dropped and the rest sorted, so the mix is stored as lime, mint, rum.
    EXPECT_TRUE(library.discover({"rum", "mint", "lime", "mint"}));
    ASSERT_EQ(library.custom.size(), 1u);
    EXPECT_EQ(library.custom[0], (Mix{"lime", "mint", "rum"}));
    EXPECT_TRUE(library.contains({"lime", "mint", "rum"}));
    EXPECT_FALSE(library.discover({"lime", "mint", "rum"}));

    EXPECT_FALSE(library.discover({"rum", "soda"}));  // too weak
    EXPECT_FALSE(library.discover({"rum"}));
    EXPECT_EQ(library.custom.size(), 1u);

    Json known = library.known();
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0], (Json{{"ingredients", {"rum", "mint", "lime", "sugar"}},
                              {"name_key", "mix.classic"}}));
    EXPECT_EQ(known[1], (Json{{"ingredients", {"lime", "mint", "rum"}}, {"name_key", ""}}));
}

TEST_F(DrinkLibraryTest, SurvivesTheGameStateAndDropsJunkOnLoad) {
    library.discover({"rum", "mint", "lime"});
    library.discover({"gin", "tonic"});
    GameState state;
    // Only discovered mixes are saved, in the order found; the preset stays out.
    state.drink_library = library.to_array();
    EXPECT_EQ(state.drink_library, Json::parse(R"([["lime", "mint", "rum"], ["gin", "tonic"]])"));

    GameState loaded;
    loaded.from_dict(parse_json(state.to_dict().dump()));
    DrinkLibrary back;
    // Loading must replace this entry, not add to it.
    back.custom = {{"stale"}};
    back.from_array(loaded.drink_library);
    EXPECT_EQ(back.custom, library.custom);
    EXPECT_TRUE(back.contains({"rum", "lime", "mint"}));
    EXPECT_FALSE(back.discover({"tonic", "gin"}));

    // Entries that are no list are dropped and a number inside a list is skipped, so [1, "mint"]
    // leaves mint alone.
    back.from_array(Json::parse(R"([["rum", "lime"], "x", [1, "mint"], {}])"));
    EXPECT_EQ(back.custom, (std::vector<Mix>{{"rum", "lime"}, {"mint"}}));
    back.from_array(Json("nothing"));
    EXPECT_TRUE(back.custom.empty());
}

}  // namespace isle
