// Content rules of the shipped guest and rating data.
#include <gtest/gtest.h>

#include "guests/guest.h"
#include "guests/guest_art.h"
#include "rating/rating.h"
#include "services/resources.h"
#include "support/game_fixture.h"

namespace isle {

class ShippedGuestData : public test::ShippedDataTest {};

// The readers take a fallback as their last argument, so a field left out is judged by that
// fallback: a type without a size counts as 1 and passes, while one without a key gives an empty
// string and fails.
TEST_F(ShippedGuestData, GuestListsAreUsable) {
    const Json& cfg = Guest::config();
    EXPECT_GE(list_of(cfg, "names").size(), 2u);
    for (const Json& name : list_of(cfg, "names")) EXPECT_FALSE(to_str(name, "").empty());

    const Json& types = list_of(cfg, "types");
    EXPECT_GE(types.size(), 2u);
    int regulars = 0;
    for (const Json& type : types) {
        // The comparison adds 1 or 0, so this counts the types whose id is "regular"; a type
        // without an id counts as "single".
        regulars += str_of(type, "id", "single") == "regular";
        EXPECT_GE(int_of(type, "size", 1), 1) << type.dump();
        EXPECT_FALSE(str_of(type, "key", "").empty()) << type.dump();
    }
    EXPECT_GE(regulars, 1);
    EXPECT_GT(real_of(object_of(cfg, "regular"), "tip_mult", 1.6), 1.0);

    ASSERT_FALSE(list_of(cfg, "wallet_tiers").empty());
    for (const Json& tier : list_of(cfg, "wallet_tiers")) {
        EXPECT_GT(real_of(tier, "max_price", 10.0), 0.0) << tier.dump();
        EXPECT_FALSE(str_of(tier, "key", "").empty()) << tier.dump();
    }
    ASSERT_FALSE(list_of(cfg, "diets").empty());
    for (const Json& diet : list_of(cfg, "diets"))
        EXPECT_FALSE(str_of(diet, "key", "").empty()) << diet.dump();
    EXPECT_FALSE(list_of(cfg, "doneness_targets").empty());

    const Json& patience = object_of(cfg, "patience_seconds");
    EXPECT_GT(real_of(patience, "min", 20.0), 0.0);
    // Equal bounds are allowed. Since each bound has its own fallback, giving only a max of 10
    // fails, because min is then read as 20.
    EXPECT_LE(real_of(patience, "min", 20.0), real_of(patience, "max", 90.0));
}

TEST_F(ShippedGuestData, AllergensAreIngredientsAndChancesAreProper) {
    const Json& cfg = Guest::config();
    const Json& allergens = list_of(cfg, "allergens");
    EXPECT_FALSE(allergens.empty());
    // Only an ingredient can be found among a dish's components.
    for (const Json& allergen : allergens)
        EXPECT_NE(GameData::global().get_entry("ingredients", to_str(allergen, "")), nullptr)
            << allergen;
    // Both ends are excluded, so allergies can neither vanish nor affect each guest.
    const double chance = real_of(cfg, "allergen_chance", 0.25);
    EXPECT_GT(chance, 0.0);
    EXPECT_LT(chance, 1.0);
    // The fallback of 0 makes an absent critic chance fail instead of passing unnoticed.
    EXPECT_GT(real_of(object_of(cfg, "critic"), "chance", 0.0), 0.0);
}

TEST_F(ShippedGuestData, RatingWeightsSpanTheWholeScale) {
    // Weights summing to 1 let a perfect visit reach a score of exactly 1 without clipping.
    const Json& weights = object_of(Rating::config(), "weights");
    double sum = 0.0;
    for (const char* key : {"food", "atmosphere", "cleanliness", "dishware", "speed"}) {
        // The fallback of -1 turns an absent weight into a failure here, whereas the sum below
        // would just count it as 0.
        EXPECT_GE(real_of(weights, key, -1.0), 0.0) << key;
        sum += real_of(weights, key, 0.0);
    }
    EXPECT_NEAR(sum, 1.0, 1e-9);
    const double chance = real_of(Rating::config(), "public_review_chance", 0.3);
    EXPECT_GT(chance, 0.0);
    EXPECT_LT(chance, 1.0);
}

TEST_F(ShippedGuestData, EveryAvatarShipsItsPicture) {
    // The resource root outlives this test, so the old one is kept and put back at the end. The
    // loop uses EXPECT rather than ASSERT, so a picture that does not load cannot skip that last
    // step.
    const std::filesystem::path old_root = resource_root();
    set_resource_root(test::source_dir());
    for (std::string_view id : GuestArt::TYPES)
        EXPECT_TRUE(GuestArt::texture(std::string(id)).has_value()) << id;
    set_resource_root(old_root);
}

}  // namespace isle
