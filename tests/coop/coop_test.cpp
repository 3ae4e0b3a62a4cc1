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
    put("coop", Json{{"roles", Json::array()}});
    EXPECT_TRUE(Coop::roles().empty());
}

}  // namespace isle
