/*
 * Checks the message format and the command rules with no network involved. Text goes through
 * NetProtocol and comes back as an object with an ok flag, plus a type and payload on success or
 * an error name on failure. Such a command payload is what NetServer takes: check_command gives a
 * verdict, and apply_command changes a venue and returns whether it did. The protocol tests can
 * replace entries of the game data while they run, and the server tests work on the shipped data.
 */
#include <gtest/gtest.h>

#include "net/net_protocol.h"
#include "net/net_server.h"
#include "service/bistro.h"
#include "support/game_fixture.h"

namespace isle {

// Uses the fixture data because the version test overwrites the "net" entry with put.
class NetProtocolTest : public test::FixtureDataTest {};

TEST_F(NetProtocolTest, CommandsAndStateRoundTrip) {
    const Json cmd =
        NetProtocol::decode(NetProtocol::command("set_coop", {{"roles", {"cook", "bar"}}}));
    // The default is the failing answer, so a missing flag fails the test too. The table of bad
    // texts below passes true for the same reason.
    EXPECT_TRUE(flag_of(cmd, "ok", false));
    EXPECT_EQ(cmd["type"], "cmd");
    EXPECT_EQ(cmd["payload"]["cmd"], "set_coop");

    const Json state = NetProtocol::decode(
        NetProtocol::state_message({{"day", 3}, {"net", 42.0}}, {{"you", 12}, {"a", 8}}));
    EXPECT_EQ(state["type"], "state");
    EXPECT_EQ(state["payload"]["snapshot"]["day"], 3);
    EXPECT_EQ(state["payload"]["allocation"]["you"], 12);
}

TEST_F(NetProtocolTest, DecodingNamesWhatIsWrong) {
    // The cases follow the order of the checks: readable JSON, an object at the top, the version,
    // then the type. A version that is missing or is the string "1" counts as a mismatch and isn't
    // converted.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{not valid json", "malformed"},
        {"[1, 2]", "malformed"},
        {"\"cmd\"", "malformed"},
        {"", "malformed"},
        {"{\"v\": 1, \"t\": \"cmd\", \"d\": \"\xff\xfe\"}", "malformed"},  // not UTF-8
        {R"({"v": 999, "t": "cmd", "d": {}})", "version_mismatch"},
        {R"({"t": "cmd", "d": {}})", "version_mismatch"},
        {R"({"v": "1", "t": "cmd"})", "version_mismatch"},
        {R"({"v": 1, "d": {}})", "no_type"},
    };
    for (const auto& c : cases) {
        const Json result = NetProtocol::decode(c.text);
        EXPECT_FALSE(flag_of(result, "ok", true)) << c.text;
        EXPECT_EQ(str_of(result, "error", ""), c.error) << c.text;
    }
    // The payload may be left out. It then decodes to an empty object, so callers can look things
    // up in it without checking first.
    const Json bare = NetProtocol::decode(R"({"v": 1, "t": "cmd"})");
    EXPECT_TRUE(flag_of(bare, "ok", false));
    EXPECT_EQ(bare["payload"], Json::object());
}

TEST_F(NetProtocolTest, VersionComesFromTheData) {
    EXPECT_EQ(NetProtocol::protocol_version(), 1);
    // The version is looked up on each call, so the new value takes effect at once for encoding
    // and decoding alike.
    put("net", {{"protocol_version", 3}});
    EXPECT_EQ(NetProtocol::protocol_version(), 3);
    EXPECT_EQ(parse_json(NetProtocol::encode("cmd", Json::object()))["v"], 3);
    // With the version now 3, the same text that decoded well under version 1 is refused.
    EXPECT_EQ(str_of(NetProtocol::decode(R"({"v": 1, "t": "cmd"})"), "error", ""),
              "version_mismatch");
    put("net", {{"protocol_version", 1e12}});  // no version the wire can carry
    EXPECT_EQ(NetProtocol::protocol_version(), 1);
    // An entry of the wrong shape falls back to version 1 instead of failing.
    put("net", Json::array());
    EXPECT_EQ(NetProtocol::protocol_version(), 1);
}

class NetServerTest : public test::ShippedDataTest {
protected:
    // Builds a payload in the shape decode returns, so these tests can skip the encoding.
    static Json cmd(const char* name, const Json& args) { return {{"cmd", name}, {"args", args}}; }
    Bistro b;
};

// The steps share one venue and build on each other: the last two show defaults replacing values
// set by the first two.
TEST_F(NetServerTest, TheFourCommandsChangeTheVenue) {
    EXPECT_TRUE(NetServer::apply_command(b, cmd("set_coop", {{"roles", {"cook", "bar"}}})));
    EXPECT_TRUE(b.coop_cook);
    EXPECT_FALSE(b.coop_waiter);
    EXPECT_TRUE(b.coop_bar);

    EXPECT_TRUE(
        NetServer::apply_command(b, cmd("place_order", {{"supplier", "standard"}, {"units", 15}})));
    EXPECT_EQ(b.pending_supplier, "standard");
    EXPECT_EQ(b.pending_units, 15);

    // A second venue set up directly gives the expected values, so the test still holds when the
    // numbers in the data change.
    Bistro restaurant;
    restaurant.set_format("restaurant");
    EXPECT_TRUE(NetServer::apply_command(b, cmd("set_format", {{"format", "restaurant"}})));
    EXPECT_EQ(b.seats, restaurant.seats);
    EXPECT_DOUBLE_EQ(b.format_rent_mult, restaurant.format_rent_mult);

    // Boost and days are compared separately. A running 0.2 for 5 days and a new 0.1 for 9 days
    // give 0.2 for 9 days.
    b.marketing_boost = 0.2;
    b.marketing_days_left = 5;
    EXPECT_TRUE(NetServer::apply_command(b, cmd("run_campaign", {{"boost", 0.1}, {"days", 9}})));
    EXPECT_DOUBLE_EQ(b.marketing_boost, 0.2);  // the larger of both
    EXPECT_EQ(b.marketing_days_left, 9);

    // Missing arguments take their defaults.
    EXPECT_TRUE(NetServer::apply_command(b, {{"cmd", "set_coop"}}));
    EXPECT_FALSE(b.coop_cook || b.coop_waiter || b.coop_bar);
    EXPECT_TRUE(NetServer::apply_command(b, {{"cmd", "place_order"}, {"args", Json::object()}}));
    EXPECT_EQ(b.pending_supplier, "");
    // The default of 0 units replaces the pending 15.
    EXPECT_EQ(b.pending_units, 0);
}

TEST_F(NetServerTest, RefusedCommandsChangeNothing) {
    // One character over the limit, the shortest id that must be refused.
    const Json longer_id(std::string(NetServer::MAX_ID_LENGTH + 1, 'a'));
    // A name that isn't known gets UNKNOWN, while a missing name or one that isn't a string gets
    // BAD_ARGS. The nine roles are all valid names, so it is their number that is refused.
    const struct {
        Json payload;
        NetServer::Verdict verdict;
    } cases[] = {
        {cmd("drop_database", Json::object()), NetServer::Verdict::UNKNOWN},
        {{{"cmd", 7}}, NetServer::Verdict::BAD_ARGS},
        {{{"args", Json::object()}}, NetServer::Verdict::BAD_ARGS},
        {Json::array(), NetServer::Verdict::BAD_ARGS},
        {{{"cmd", "set_coop"}, {"args", "cook"}}, NetServer::Verdict::BAD_ARGS},
        {cmd("set_coop", {{"roles", "cook"}}), NetServer::Verdict::BAD_ARGS},
        {cmd("set_coop", {{"roles", {"cook", 3}}}), NetServer::Verdict::BAD_ARGS},
        {cmd("set_coop", {{"roles", Json(std::vector<std::string>(9, "cook"))}}),
         NetServer::Verdict::BAD_ARGS},
        {cmd("set_format", {{"format", 2}}), NetServer::Verdict::BAD_ARGS},
        {cmd("set_format", {{"format", longer_id}}), NetServer::Verdict::BAD_ARGS},
        {cmd("place_order", {{"supplier", "standard"}, {"units", "15"}}),
         NetServer::Verdict::BAD_ARGS},
        {cmd("place_order", {{"supplier", Json::object()}, {"units", 15}}),
         NetServer::Verdict::BAD_ARGS},
        {cmd("run_campaign", {{"boost", true}}), NetServer::Verdict::BAD_ARGS},
        {cmd("run_campaign", {{"days", nullptr}}), NetServer::Verdict::BAD_ARGS},
    };
    for (const auto& c : cases) {
        Bistro fresh;
        // Each case gets a new venue with 3 units pending, so a change can't carry over and any
        // order that slipped through would show.
        fresh.place_order("standard", 3);
        EXPECT_EQ(NetServer::check_command(c.payload), c.verdict) << c.payload;
        EXPECT_FALSE(NetServer::apply_command(fresh, c.payload)) << c.payload;
        EXPECT_EQ(fresh.pending_units, 3) << c.payload;
        // Matters for the roles "cook" and 3: the valid first role must not be set before the
        // second is refused.
        EXPECT_FALSE(fresh.coop_cook) << c.payload;
        EXPECT_DOUBLE_EQ(fresh.marketing_boost, 0.0) << c.payload;
    }
}

TEST_F(NetServerTest, NumbersFromPartnersAreBounded) {
    // Far beyond any integer type. Converting it directly would be undefined in C++, so it has to
    // be bounded while it is still a real number.
    EXPECT_TRUE(NetServer::apply_command(b, cmd("place_order", {{"units", 1e300}})));
    EXPECT_EQ(b.pending_units, NetServer::MAX_UNITS);
    EXPECT_TRUE(NetServer::apply_command(b, cmd("place_order", {{"units", -40}})));
    EXPECT_EQ(b.pending_units, 0);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    EXPECT_TRUE(NetServer::apply_command(b, cmd("place_order", {{"units", 12.9}})));
    EXPECT_EQ(b.pending_units, 12);  // read as an integer

    EXPECT_TRUE(
        NetServer::apply_command(b, cmd("run_campaign", {{"boost", 50.0}, {"days", 1e18}})));
    EXPECT_DOUBLE_EQ(b.marketing_boost, NetServer::MAX_BOOST);
    EXPECT_EQ(b.marketing_days_left, NetServer::MAX_CAMPAIGN_DAYS);
    // Negative values are accepted, not refused, but the larger boost is kept, so the maximum set
    // above stays.
    EXPECT_TRUE(NetServer::apply_command(b, cmd("run_campaign", {{"boost", -3.0}, {"days", -3}})));
    EXPECT_DOUBLE_EQ(b.marketing_boost, NetServer::MAX_BOOST);  // never lowered
}

TEST_F(NetServerTest, LiveSnapshotShowsMoneyRolesAndGuests) {
    b.money = 321.5;
    b.set_coop({"waiter"});
    b.place_order("standard", 20);
    b.add_guest();
    b.add_guest();
    // Seats the first of the two guests, so the list shows both phases and its order can be
    // checked.
    b.seat(*b.tickets.front());
    const Json snap = NetServer::live_snapshot(b);
    EXPECT_DOUBLE_EQ(real_of(snap, "money", 0.0), 321.5);
    EXPECT_EQ(snap["coop"], Json::array({"waiter"}));
    EXPECT_EQ(snap["pending_units"], 20);
    ASSERT_EQ(snap["guests"].size(), 2u);
    EXPECT_EQ(snap["guests"][0]["phase"], "seated");
    EXPECT_EQ(snap["guests"][1]["phase"], "queued");

    // A crowd is listed up to the bound, so the picture stays one small packet.
    for (int i = 0; i < 200; ++i) b.add_guest();
    const Json crowd = NetServer::live_snapshot(b);
    // The list stops at the bound while the total still counts everyone: 2 + 200 = 202.
    EXPECT_EQ(crowd["guests"].size(), NetServer::MAX_GUESTS_SHOWN);
    EXPECT_EQ(crowd["guests_total"], 202);
    // Measures the whole encoded message, not just the snapshot, against 8192 bytes.
    EXPECT_LT(NetProtocol::state_message(crowd, Json::object()).size(), 8u * 1024u);
}

}  // namespace isle
