/*
 * Tests the roles that helpers can claim and the bonuses tied to them. Roles and bonuses come from
 * the "coop" dataset, with defaults for what is missing or malformed. The claims themselves are a
 * plain list passed in by the caller: toggled() returns a changed copy, while is_claimed() and
 * coverage() only read it.
 */
#include <gtest/gtest.h>

#include "coop/coop.h"
#include "support/game_fixture.h"

namespace isle {

using Roles = std::vector<std::string>;

class CoopTest : public test::FixtureDataTest {};

TEST_F(CoopTest, DefaultsWithoutData) {
    for (const Json& data : {Json::array(), Json::object(), Json{{"roles", "cook"}}}) {
        put("coop", data);
        EXPECT_EQ(Coop::roles(), (Roles{"cook", "waiter", "bar"})) << data;
        EXPECT_DOUBLE_EQ(Coop::cook_speed_bonus(), 0.4) << data;
        EXPECT_EQ(Coop::waiter_seat_bonus(), 2) << data;
    }
}

TEST_F(CoopTest, ValuesComeFromTheData) {
    put("coop", Json::parse(R"({"roles": ["waiter", 3, "dj"], "cook_speed_bonus": 0.25,
                                "waiter_seat_bonus": 3.9})"));
    EXPECT_EQ(Coop::roles(), (Roles{"waiter", "dj"}));
    EXPECT_DOUBLE_EQ(Coop::cook_speed_bonus(), 0.25);
    EXPECT_EQ(Coop::waiter_seat_bonus(), 3);  // whole seats, truncated
    // An empty list is a valid setting and means no roles; only a missing or malformed list brings
    // back the three defaults.
    put("coop", Json{{"roles", Json::array()}});
    EXPECT_TRUE(Coop::roles().empty());
}

TEST_F(CoopTest, ClaimingAppendsAndReleasingRemovesEveryCopy) {
    const Json none = Json::array();
    const Json cook = Coop::toggled(none, "cook");
    EXPECT_EQ(cook, Json::array({"cook"}));
    EXPECT_TRUE(Coop::is_claimed(cook, "cook"));
    EXPECT_FALSE(Coop::is_claimed(cook, "bar"));
    const Json both = Coop::toggled(cook, "bar");
    EXPECT_EQ(both, Json::array({"cook", "bar"}));  // claimed in the order pressed
    // Claiming and releasing the same role twice leaves the list as it was.
    EXPECT_EQ(Coop::toggled(Coop::toggled(both, "waiter"), "waiter"), both);
    // Releasing cook leaves bar alone, and claiming it again appends it, so its place moves to the
    // end.
    EXPECT_EQ(Coop::toggled(Coop::toggled(both, "cook"), "cook"), Json::array({"bar", "cook"}));

    // A hand-edited save: a role twice, a number, not a list at all.
    const Json edited = Json::array({"cook", 7, "cook", "dj"});
    // Both copies of cook go in one press, while entries that have nothing to do with the role
    // stay.
    EXPECT_EQ(Coop::toggled(edited, "cook"), Json::array({7, "dj"}));
    // Claims that are no list count as none, so the press claims the role in a new list.
    EXPECT_EQ(Coop::toggled(Json("cook"), "cook"), Json::array({"cook"}));
    EXPECT_FALSE(Coop::is_claimed(Json::object(), "cook"));
}

TEST_F(CoopTest, CoverageCountsOnlyClaimableRolesOnce) {
    EXPECT_EQ(Coop::coverage(Json::array()), 0);
    // The second cook, the unknown dj and the number add nothing.
    EXPECT_EQ(Coop::coverage(Json::array({"cook", "cook", "dj", 3})), 1);
    EXPECT_EQ(Coop::coverage(Json::array({"bar", "waiter", "cook"})), 3);
    // With waiter as the only role on offer, the other two claims no longer count.
    put("coop", Json{{"roles", Json::array({"waiter"})}});
    EXPECT_EQ(Coop::coverage(Json::array({"bar", "waiter", "cook"})), 1);
    EXPECT_EQ(Coop::coverage(Json()), 0);
}

}  // namespace isle
