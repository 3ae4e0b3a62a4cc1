// Content rules of the shipped formats, marketing, banquet, map, equipment, decor, hotel and bank.
#include <gtest/gtest.h>

#include <set>

#include "decor/decor.h"
#include "economy/bank.h"
#include "hotel/hotel.h"
#include "kitchen/equipment_data.h"
#include "support/game_fixture.h"
#include "world/catering.h"
#include "world/formats.h"
#include "world/map_data.h"
#include "world/marketing.h"

namespace isle {

// Adds one helper to the shared fixture: a builder of kitchens in their saved form, which the
// utility cost checks need.
class ShippedProperty : public test::ShippedDataTest {
protected:
    // Builds the kitchen array that daily_utilities reads. The pieces all stand at cell 0,0, so
    // the result suits only sums that ignore position; a layout check would see them overlap.
    static Json saved(std::initializer_list<const char*> ids) {
        Json kitchen = Json::array();
        for (const char* id : ids) kitchen.push_back({{"equipment_id", id}, {"x", 0}, {"y", 0}});
        return kitchen;
    }
};

// Ties the formats to a ladder of star thresholds and to a trade-off: the bakery draws more
// demand, while the restaurant has more seats and a higher rent.
TEST_F(ShippedProperty, FormatsUnlockAsTheStarsRise) {
    auto ids = Formats::all_ids();
    for (const char* id : {"bistro", "bakery", "cafe", "restaurant"}) {
        // Stops the test when one of the four is gone, because the comparisons below look these
        // ids up by name and would otherwise judge whatever an unknown id yields.
        ASSERT_TRUE(Formats::has(id)) << id;
    }
    // Runs over the whole catalogue, so a format added later must also bring a name key, a
    // description key and at least one seat.
    for (const auto& id : ids) {
        EXPECT_FALSE(Formats::name_key(id).empty()) << id;
        EXPECT_FALSE(Formats::desc_key(id).empty()) << id;
        EXPECT_GT(Formats::seats(id), 0) << id;
    }
    // The bistro needs no stars, so a new game has a format to start in.
    EXPECT_EQ(Formats::unlock_stars("bistro"), 0.0);
    EXPECT_LT(Formats::unlock_stars("bakery"), Formats::unlock_stars("cafe"));
    EXPECT_LT(Formats::unlock_stars("cafe"), Formats::unlock_stars("restaurant"));
    // The last threshold lies above 1 star and at most at 5.
    EXPECT_GT(Formats::unlock_stars("restaurant"), 1.0);
    EXPECT_LE(Formats::unlock_stars("restaurant"), 5.0);

    EXPECT_GT(Formats::demand_mult("bakery"), Formats::demand_mult("bistro"));
    EXPECT_GT(Formats::demand_mult("bakery"), Formats::demand_mult("restaurant"));
    EXPECT_GT(Formats::seats("restaurant"), Formats::seats("bistro"));
    EXPECT_GT(Formats::seats("restaurant"), Formats::seats("bakery"));
    EXPECT_GT(Formats::rent_mult("restaurant"), Formats::rent_mult("bistro"));

    // Counts the formats open at a star rating. If no threshold fell between 0 and 4.5 stars, both
    // counts would be equal and the strict comparison would fail.
    auto unlocked = [&](double stars) {
        return std::count_if(ids.begin(), ids.end(), [&](const std::string& id) {
            return Formats::is_unlocked(id, stars);
        });
    };
    EXPECT_GT(unlocked(4.5), unlocked(0.0));
}

TEST_F(ShippedProperty, CampaignsAndBanquets) {
    EXPECT_GE(Marketing::campaigns().size(), 2u);
    std::set<std::string> ids;
    for (const Json& c : Marketing::campaigns()) {
        std::string id = str_of(c, "id", "");
        ids.insert(id);
        EXPECT_FALSE(Marketing::name_key(id).empty()) << id;
        // A free campaign is allowed; only a negative cost, which would pay the player for
        // advertising, fails.
        EXPECT_GE(Marketing::cost(id), 0.0) << id;
    }
    EXPECT_TRUE(ids.contains("flyers"));
    EXPECT_TRUE(ids.contains("island_social"));
    // Only this campaign has its boost and duration checked; the others need just a name key and a
    // cost that is not negative.
    EXPECT_GT(Marketing::boost("island_social"), 0.0);
    EXPECT_GT(Marketing::duration("island_social"), 0);

    // With the fee above the cost, a larger banquet earns more, not less. The cover limits may be
    // equal, which fixes the banquet to one size.
    EXPECT_GT(Catering::fee_per_cover(), Catering::cost_per_cover());
    EXPECT_GT(Catering::chance(), 0.0);
    EXPECT_LE(Catering::min_covers(), Catering::max_covers());
}

// Guards the link between the map data and the screens: a misspelt scene name in a zone fails
// here, with the zone's id in the message.
TEST_F(ShippedProperty, MapZonesLeadToScreensThatExist) {
    // This list is kept by hand. When a screen that a zone leads to is renamed or added, its name
    // must change here too.
    const std::set<std::string> screens = {
        "MainMenu",       "CharacterView", "Kitchen",      "SettingsView",     "BistroView",
        "CookingStation", "BatchPot",      "TwoPhase",     "Storage",          "Plating",
        "BarView",        "Guests",        "Inbox",        "CrewView",         "SupplyView",
        "RivalsView",     "DecorView",     "FormatsView",  "MapView",          "MarketingView",
        "HotelView",      "BankView",      "CateringView", "ReservationsView", "AwardsView",
        "PostcardView"};
    const Json& zones = MapData::zones();
    EXPECT_GE(zones.size(), 4u);
    std::set<std::string> ids;
    int leading = 0;
    for (const Json& zone : zones) {
        std::string id = str_of(zone, "id", "");
        ids.insert(id);
        EXPECT_FALSE(str_of(zone, "name_key", "").empty()) << id;
        std::string scene = str_of(zone, "scene", "");
        // A zone may have no scene and then leads nowhere. Only the others are looked up and
        // counted, and two of them are enough for the check at the end.
        if (!scene.empty()) {
            ++leading;
            EXPECT_TRUE(screens.contains(scene)) << id << " -> " << scene;
        }
        const Json& color = list_of(zone, "color");
        // Three components are the minimum, so a fourth is accepted, but it must lie between 0 and
        // 1 like the rest.
        EXPECT_GE(color.size(), 3u) << id;
        for (const Json& c : color) {
            EXPECT_TRUE(c.is_number()) << id;
            // The fallbacks -1 and 2 lie outside the range, so a component that cannot be read as
            // a number fails instead of slipping through.
            EXPECT_GE(to_real(c, -1.0), 0.0) << id;
            EXPECT_LE(to_real(c, 2.0), 1.0) << id;
        }
    }
    for (const char* id : {"village", "harbour", "mainstreet"}) EXPECT_TRUE(ids.contains(id)) << id;
    EXPECT_GE(leading, 2);
}

TEST_F(ShippedProperty, NewEquipmentCostsMoreAndRunsCheaper) {
    for (const char* id :
         {"stove_old", "stove_new", "fridge_old", "fridge_new", "worktable_steel"}) {
        EXPECT_NE(GameData::global().get_entry("equipment", id), nullptr) << id;
        EXPECT_FALSE(EquipmentData::name_key(id).empty()) << id;
    }
    EXPECT_EQ(EquipmentData::cells("stove_old"), (CellSize{2, 1}));
    EXPECT_TRUE(EquipmentData::is_heat("stove_old"));
    EXPECT_EQ(EquipmentData::cells("worktable_steel").rows, 1);

    // Compares old and new within one kind of appliance: the new one must cost more to buy and
    // draw less energy.
    for (auto [old_id, new_id] :
         {std::pair{"stove_old", "stove_new"}, {"fridge_old", "fridge_new"}}) {
        EXPECT_GT(EquipmentData::price(new_id), EquipmentData::price(old_id)) << new_id;
        EXPECT_LT(EquipmentData::energy_draw(new_id), EquipmentData::energy_draw(old_id)) << new_id;
    }
    EXPECT_LT(EquipmentData::breakdown_chance("stove_new"),
              EquipmentData::breakdown_chance("stove_old"));
    // The old fridge is free, so for the fridges the price comparison above only asks that the new
    // one costs something.
    EXPECT_EQ(EquipmentData::price("fridge_old"), 0);
    EXPECT_GT(EquipmentData::price("stove_new"), 100);
    EXPECT_LE(EquipmentData::price("stove_new"), 1000);

    EXPECT_GT(EquipmentData::repair_cost(), 0.0);
    // Strictly between 0 and 1: the old stove can break down, but it is not certain to.
    EXPECT_GT(EquipmentData::breakdown_chance("stove_old"), 0.0);
    EXPECT_LT(EquipmentData::breakdown_chance("stove_old"), 1.0);

    EXPECT_LT(EquipmentData::daily_utilities(saved({"stove_new", "fridge_new"})),
              EquipmentData::daily_utilities(saved({"stove_old", "fridge_old"})));
    // The bill is the summed energy draw times one rate. With draws of 3, 1 and 2 and a rate of
    // 0.5 it would be 3. A surcharge per piece or a discount would break this equality.
    EXPECT_DOUBLE_EQ(
        EquipmentData::daily_utilities(saved({"stove_old", "worktable_steel", "fridge_old"})),
        (EquipmentData::energy_draw("stove_old") + EquipmentData::energy_draw("worktable_steel") +
         EquipmentData::energy_draw("fridge_old")) *
            EquipmentData::utility_rate());
}

TEST_F(ShippedProperty, DecorRaisesBothQualitiesWithinOne) {
    std::string first_atmosphere, first_dishware;
    Json everything = Json::array();
    for (const auto& id : Decor::all_ids()) {
        everything.push_back(id);
        EXPECT_FALSE(Decor::name_key(id).empty()) << id;
        std::string kind = Decor::kind(id);
        EXPECT_TRUE(kind == "atmosphere" || kind == "dishware") << id;
        // An empty string means that no piece of this kind has been found yet, so the first one in
        // catalogue order is kept.
        if (kind == "atmosphere" && first_atmosphere.empty()) first_atmosphere = id;
        if (kind == "dishware" && first_dishware.empty()) first_dishware = id;
    }
    ASSERT_FALSE(first_atmosphere.empty());
    ASSERT_FALSE(first_dishware.empty());
    EXPECT_GT(Decor::cost(first_atmosphere), 0.0);
    EXPECT_GT(Decor::bonus(first_atmosphere), 0.0);
    EXPECT_GT(Decor::bonus(first_dishware), 0.0);

    Json one = Json::array({first_atmosphere});
    EXPECT_GT(Decor::total_atmosphere(one), Decor::total_atmosphere(Json::array()));
    // A piece must count for its own kind only, so dishware stays exactly at its base while
    // atmosphere rises.
    EXPECT_EQ(Decor::total_dishware(one), Decor::dishware_base());
    EXPECT_LE(Decor::total_atmosphere(everything), 1.0);
    EXPECT_LE(Decor::total_dishware(everything), 1.0);
}

TEST_F(ShippedProperty, TheHotelPaysInSummer) {
    const Json& wellness = Hotel::wellness();
    // Must stop the test when it fails, because the next line reads the first entry.
    ASSERT_GE(wellness.size(), 2u);
    std::string first = str_of(wellness[0], "id", "");
    EXPECT_GT(Hotel::upgrade_cost(first), 0.0);
    EXPECT_GT(Hotel::upgrade_rate_mult(first), 1.0);
    EXPECT_GT(Hotel::upgrade_occupancy_bonus(first), 0.0);
    Json bought = Json::array();
    double rate = Hotel::rate_with(bought);
    // Buys the upgrades one after another in list order and keeps the earlier ones, so the rate
    // must rise with every purchase. An upgrade without any effect on the rate fails here.
    for (const Json& u : wellness) {
        std::string id = str_of(u, "id", "");
        EXPECT_FALSE(Hotel::upgrade_name_key(id).empty()) << id;
        bought.push_back(id);
        EXPECT_GT(Hotel::rate_with(bought), rate) << id;
        rate = Hotel::rate_with(bought);
    }
    EXPECT_LE(Hotel::occupancy(1.0, bought), 1.0);

    EXPECT_GT(real_of(Hotel::config(), "breakfast_price", 12.0),
              real_of(Hotel::config(), "breakfast_food_cost", 4.0));
    EXPECT_GT(Hotel::night(10, 0.8, "summer")["net"].get<double>(), 0.0);
    // Equality is allowed because the occupied rooms are a whole number, and two seasons can round
    // to the same count.
    EXPECT_GE(Hotel::night(10, 0.5, "summer")["occupied"].get<int>(),
              Hotel::night(10, 0.5, "off")["occupied"].get<int>());
}

TEST_F(ShippedProperty, BankOffersLoansItCanBeRepaid) {
    auto offers = Bank::offers();
    EXPECT_FALSE(offers.empty());
    for (double amount : offers) {
        // Applies a single payment to the full amount, when the interest is at its highest. A
        // payment that only matched the interest would leave the balance where it was, and the
        // loan would never end.
        LoanDay first = Bank::repay(amount, Bank::loan_payment(amount), Bank::daily_interest());
        EXPECT_LT(first.outstanding, amount) << amount;  // the payment beats the interest
    }
    EXPECT_GT(Bank::purchase_price(), 0.0);
    EXPECT_GT(Bank::terrace_price(), 0.0);
    EXPECT_GT(Bank::terrace_seats(), 0);
}

}  // namespace isle
