/*
 * Tests the decor catalogue, its quality totals and the purchase of pieces against a small table
 * made for the purpose. Totals start at a base, add the bonuses of the installed pieces of one
 * kind and stop at 1. Installing takes the price from the game state and appends the id to its
 * decor list, while a refused purchase changes neither. The last test replaces the table with
 * broken data to reach the built-in defaults.
 */
#include "decor/decor.h"

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "support/game_fixture.h"

namespace isle {

class DecorTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        // The bases differ from the built-in 0.4, so a total shows which one was used. The palms
        // lack a name key and the odd entry is not an object, which exercises the defaults.
        put("decor", Json::parse(R"({
            "atmosphere_base": 0.5, "dishware_base": 0.3,
            "items": {
                "lanterns": {"name_key": "decor.lanterns", "kind": "atmosphere", "bonus": 0.3, "cost": 90},
                "palms": {"kind": "atmosphere", "bonus": 0.4, "cost": 200},
                "plates": {"kind": "dishware", "bonus": 0.25, "cost": 120},
                "odd": 7
            }})"));
    }
    static Json ids(std::initializer_list<const char*> list) {
        Json a = Json::array();
        for (const char* id : list) a.push_back(id);
        return a;
    }
};

TEST_F(DecorTest, CatalogueInSortedOrderWithEntryDefaults) {
    EXPECT_EQ(Decor::all_ids(), (std::vector<std::string>{"lanterns", "odd", "palms", "plates"}));
    EXPECT_EQ(Decor::name_key("lanterns"), "decor.lanterns");
    // Without a name key the id itself is returned.
    EXPECT_EQ(Decor::name_key("palms"), "palms");
    EXPECT_EQ(Decor::kind("plates"), "dishware");
    EXPECT_EQ(Decor::kind("odd"), "atmosphere");
    EXPECT_EQ(Decor::bonus("odd"), 0.0);
    EXPECT_EQ(Decor::cost("palms"), 200.0);
}

TEST_F(DecorTest, TotalsAddTheBonusesOfTheirKindAndStayWithinOne) {
    struct Case {
        Json installed;
        double atmosphere;
        double dishware;
    };
    const Case cases[] = {
        {Json::array(), 0.5, 0.3},
        {ids({"lanterns"}), 0.8, 0.3},
        {ids({"plates"}), 0.5, 0.55},
        {ids({"lanterns", "palms", "plates"}), 1.0, 0.55},  // 1.2 held at 1
        {ids({"ghost", "odd"}), 0.5, 0.3},                  // unknown: atmosphere worth 0
        {Json::parse(R"([3, null, "plates"])"), 0.5, 0.55},
        {Json::object(), 0.5, 0.3},
    };
    // Sums such as 0.3 + 0.25 are not exact in binary, hence the small tolerance. Entries that are
    // not strings add nothing, and a list of the wrong type counts as empty.
    for (const auto& c : cases) {
        EXPECT_NEAR(Decor::total_atmosphere(c.installed), c.atmosphere, 1e-12) << c.installed;
        EXPECT_NEAR(Decor::total_dishware(c.installed), c.dishware, 1e-12) << c.installed;
    }
}

TEST_F(DecorTest, InstallingPaysOnceAndKeepsTheOrder) {
    GameState state;
    state.money = 300.0;
    EXPECT_TRUE(Decor::install(state, "plates"));
    EXPECT_TRUE(Decor::install(state, "lanterns"));
    // 300 - 120 - 90 leaves 90, which is too little for the palms.
    EXPECT_DOUBLE_EQ(state.money, 90.0);
    EXPECT_EQ(state.decor, ids({"plates", "lanterns"}));

    EXPECT_FALSE(Decor::install(state, "plates"));  // already installed
    EXPECT_FALSE(Decor::install(state, "palms"));   // 200 > 90
    EXPECT_FALSE(Decor::install(state, "ghost"));   // not for sale
    EXPECT_DOUBLE_EQ(state.money, 90.0);
    EXPECT_EQ(state.decor.size(), 2u);
}

TEST_F(DecorTest, MissingOrWrongTypedDataGivesTheBases) {
    for (const Json& data : {Json(), Json::array({1}), Json::parse(R"({"items": [1, 2]})")}) {
        // Null stands for no data at all and clears every table; the other two cases put in a
        // table of the wrong shape.
        if (data.is_null())
            GameData::global().clear();
        else
            put("decor", data);
        EXPECT_TRUE(Decor::all_ids().empty());
        EXPECT_EQ(Decor::total_atmosphere(ids({"lanterns"})), 0.4);
        EXPECT_EQ(Decor::total_dishware(ids({"plates"})), 0.4);
        EXPECT_EQ(Decor::kind("plates"), "atmosphere");
    }
}

}  // namespace isle
