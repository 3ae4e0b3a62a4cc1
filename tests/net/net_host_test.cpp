/*
 * Runs a real host and its partners over loopback in one thread, so nothing moves between them
 * until a test polls. The fixture owns one hosting and one joining endpoint and a list of raw
 * peers, and its spin helper polls them all until a condition holds or time runs out. A command
 * travels from a partner's send through the polls, but reaches a venue when the host is pumped;
 * broadcasts travel the other way and are read with receive_state. Later waits depend on this
 * order: host first, then join with the host's port and code, then poll and pump.
 */
#include <gtest/gtest.h>

#include <set>

#include "net/net_host.h"
#include "net/net_protocol.h"
#include "net/net_support.h"
#include "service/bistro.h"
#include "support/game_fixture.h"

namespace isle {

using test::RawPeer;

class NetHostTest : public test::ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        ASSERT_EQ(server.host(0), 0);  // any free port, so parallel tests never meet
        // Read back from the host, since the system picked the number and joining needs the real
        // one.
        port = server.port();
        ASSERT_GT(port, 0);
    }

    // Raw peers are reached through plain pointers, so each one in the list must still be alive
    // whenever this runs.
    void poll_all() {
        server.poll();
        client.poll();
        for (RawPeer* raw : raws) raw->poll();
    }
    // The condition runs once after each round of polling, so it may do work of its own, such as
    // pumping or adding to a count.
    bool spin(const std::function<bool()>& done, int limit_ms = 3000) {
        return test::spin([this] { poll_all(); }, done, limit_ms);
    }
    // Polls and pumps until `n` more commands have been applied.
    bool applied(int n, int limit_ms = 3000) {
        // Starts at zero on each call, so commands applied by an earlier call don't count towards
        // `n`.
        int count = 0;
        return spin([&] { return (count += server.pump_server()) >= n; }, limit_ms);
    }
    // A zero from join means only that the attempt has begun. The host decides later, so both ends
    // are polled until the client knows it is in.
    bool join_client() {
        if (client.join("127.0.0.1", port, server.join_code()) != 0) return false;
        return spin([&] { return client.is_connected_to_host(); });
    }
    // A raw peer let in with the right code.
    std::unique_ptr<RawPeer> admitted_raw() {
        // Taken before the peer exists, so the wait below also works when other partners are
        // already in.
        const int before = server.partner_count();
        auto raw = std::make_unique<RawPeer>(port, test::code_bits(server.join_code()));
        // Listed before the wait because the handshake needs this end polled too. The list doesn't
        // own the peer: the caller must keep the returned pointer as long as it polls.
        raws.push_back(raw.get());
        // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_TRUE(spin([&] { return server.partner_count() == before + 1; }));
        return raw;
    }

    NetHost server;
    NetHost client;
    int port = 0;
    std::vector<RawPeer*> raws;
};

TEST_F(NetHostTest, HostingMakesAVenueAndAJoinCode) {
    EXPECT_TRUE(server.is_server);
    ASSERT_NE(server.bistro, nullptr);
    EXPECT_EQ(server.connection_status(), NetHost::Status::CONNECTED);
    const std::string code = server.join_code();
    ASSERT_EQ(code.size(), static_cast<size_t>(NetHost::CODE_LENGTH));
    for (const char c : code) EXPECT_NE(NetHost::CODE_ALPHABET.find(c), std::string::npos) << code;

    // Typed loosely, it is the same code.
    std::string typed = code.substr(0, 3) + "-" + code.substr(3);
    // The cast matters: tolower is undefined for a negative char.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(test::code_bits(typed), test::code_bits(code));
    uint32_t bits = 0;
    // Nothing at all, too few and too many characters, then characters a code can't contain.
    for (const char* bad : {"", "ABCDE", "ABCDEFG", "ABCDE0", "ABCDEI", "ABC DE!"})
        EXPECT_FALSE(NetHost::code_value(bad, bits)) << bad;

    EXPECT_FALSE(NetHost::local_addresses().empty());
}

TEST_F(NetHostTest, APartnerJoinsAndEachCommandIsAppliedOnce) {
    ASSERT_TRUE(join_client());
    EXPECT_EQ(server.partner_count(), 1);
    EXPECT_EQ(client.receive_state().size(), 2u);  // the welcome: an empty picture

    std::vector<int> from;
    server.on_applied = [&](int partner, const Json&) { from.push_back(partner); };
    client.send_command("set_coop", {{"roles", {"cook", "waiter"}}});
    ASSERT_TRUE(applied(1));
    EXPECT_TRUE(server.bistro->coop_cook);
    EXPECT_TRUE(server.bistro->coop_waiter);
    EXPECT_FALSE(server.bistro->coop_bar);
    // Nothing more arrives however long the host keeps pumping.
    EXPECT_FALSE(applied(1, 200));

    client.send_command("place_order", {{"supplier", "standard"}, {"units", 12}});
    ASSERT_TRUE(applied(1));
    EXPECT_EQ(server.bistro->pending_units, 12);
    // The hook ran once for set_coop and once for place_order, both times with partner number 1.
    EXPECT_EQ(from, (std::vector<int>{1, 1}));
    EXPECT_EQ(server.counters().dropped(), 0);
}

TEST_F(NetHostTest, CommandsCanBePumpedIntoAnotherVenue) {
    // A service day the host runs takes the commands instead of the hosted venue.
    ASSERT_TRUE(join_client());
    Bistro day;
    client.send_command("place_order", {{"supplier", "standard"}, {"units", 20}});
    int count = 0;
    // Pumps by hand because applied() pumps into the hosted venue and would use up the command
    // there.
    ASSERT_TRUE(spin([&] { return (count += server.pump_server(day)) >= 1; }));
    EXPECT_EQ(day.pending_units, 20);
    EXPECT_EQ(server.bistro->pending_units, 0);
    EXPECT_FALSE(spin([&] { return server.pump_server(day) > 0; }, 200));
}

TEST_F(NetHostTest, PartnersReceiveTheBroadcastsInOrder) {
    ASSERT_TRUE(join_client());
    // Must be read first, or the next non-empty read would return the welcome instead of day 1.
    ASSERT_TRUE(spin([&] { return !client.receive_state().empty(); }));  // the welcome
    // Both go out before anyone polls, so this also shows that a newer picture doesn't replace one
    // still waiting to be read.
    server.broadcast_state({{"day", 1}}, {{"you", 5}});
    server.broadcast_state({{"day", 2}}, {{"you", 6}});
    Json first;
    // A read uses up the picture it returns, so the condition stores it instead of testing first
    // and reading again.
    ASSERT_TRUE(spin([&] { return !(first = client.receive_state()).empty(); }));
    EXPECT_EQ(first["snapshot"]["day"], 1);
    Json second;
    ASSERT_TRUE(spin([&] { return !(second = client.receive_state()).empty(); }));
    EXPECT_EQ(second["snapshot"]["day"], 2);
    EXPECT_EQ(second["allocation"]["you"], 6);

    // A partner joining later is greeted with the latest picture.
    NetHost late;
    ASSERT_EQ(late.join("127.0.0.1", port, server.join_code()), 0);
    Json greeting;
    ASSERT_TRUE(spin([&] {
        // This endpoint isn't part of the fixture, so poll_all doesn't reach it.
        late.poll();
        return !(greeting = late.receive_state()).empty();
    }));
    EXPECT_EQ(greeting["snapshot"]["day"], 2);
}

TEST_F(NetHostTest, BadPacketsAreDroppedAndCounted) {
    auto raw = admitted_raw();
    // A known order of 3 units, so that a bad packet that got through would show as a changed
    // number.
    server.bistro->place_order("standard", 3);
    // The supplier alone fills the size limit, so the JSON around it puts the packet over.
    const std::string oversized = NetProtocol::command(
        "place_order", {{"supplier", std::string(NetHost::MAX_PACKET_BYTES, 'x')}, {"units", 1}});
    // Each packet is paired with the one counter it must raise. The binary one is given its length
    // of 3 because it begins with a zero byte, where a C string would end.
    const struct {
        std::string bytes;
        int NetHost::Counters::*counter;
    } cases[] = {
        {"{not valid json", &NetHost::Counters::malformed},
        {std::string("\x00\x01\xff", 3), &NetHost::Counters::malformed},
        {R"({"v": 999, "t": "cmd", "d": {"cmd": "place_order", "args": {"units": 50}}})",
         &NetHost::Counters::version_mismatch},
        {R"({"v": 1, "d": {"cmd": "place_order", "args": {"units": 50}}})",
         &NetHost::Counters::no_type},
        {NetProtocol::command("place_order", {{"units", "50"}}), &NetHost::Counters::bad_args},
        {NetProtocol::command("drop_database", Json::object()),
         &NetHost::Counters::unknown_command},
        {NetProtocol::state_message({{"money", 1e9}}, Json::object()),
         &NetHost::Counters::wrong_type},
        {oversized, &NetHost::Counters::oversized},
    };
    // Bad packets count towards disconnection, so the table must stay shorter than the limit or
    // the peer would be gone before the last case.
    static_assert(std::size(cases) < NetHost::STRIKES_TO_DISCONNECT);
    int seen = 0;
    for (const auto& c : cases) {
        const NetHost::Counters before = server.counters();
        raw->send(c.bytes);
        EXPECT_TRUE(spin([&] {
            // Checked in every round, so a bad packet that is applied fails the test even if it is
            // also counted.
            EXPECT_EQ(server.pump_server(), 0);
            return server.counters().dropped() > before.dropped();
        })) << c.bytes.substr(0, 80);
        EXPECT_EQ(server.counters().*c.counter, before.*c.counter + 1) << c.bytes.substr(0, 80);
        ++seen;
    }
    // One drop per packet: none was counted under two reasons.
    EXPECT_EQ(server.counters().dropped(), seen);
    EXPECT_EQ(server.bistro->pending_units, 3);
    EXPECT_EQ(server.partner_count(), 1);  // a few slips are forgiven

    // A good command still goes through afterwards.
    raw->send(NetProtocol::command("place_order", {{"units", 7}}));
    ASSERT_TRUE(applied(1));
    // A new order replaces the pending one: 7, not 3 + 7 = 10.
    EXPECT_EQ(server.bistro->pending_units, 7);
}

TEST_F(NetHostTest, APartnerThatKeepsSendingGarbageIsDisconnected) {
    auto raw = admitted_raw();
    // Four more than needed, so packets are still arriving when the host gives up on the partner.
    for (int i = 0; i < NetHost::STRIKES_TO_DISCONNECT + 4; ++i) raw->send("garbage");
    EXPECT_TRUE(spin([&] {
        server.pump_server();
        return raw->disconnected;
    }));
    EXPECT_EQ(raw->reason, NetHost::REASON_STRIKES);
    // The surplus packets must not strike the same partner off twice.
    EXPECT_EQ(server.counters().struck_off, 1);
    EXPECT_EQ(server.partner_count(), 0);
}

TEST_F(NetHostTest, CommandsBeyondTheRateAreDropped) {
    auto raw = admitted_raw();
    constexpr int SENT = 200;  // at once, far beyond a second's worth
    for (int i = 0; i < SENT; ++i) raw->send(NetProtocol::command("place_order", {{"units", i}}));
    int count = 0;
    ASSERT_TRUE(spin([&] {
        count += server.pump_server();
        // Every command must end up either applied or over the rate. If one were lost, the sum
        // would stay below 200 and the wait would time out.
        return count + server.counters().over_rate == SENT;
    }));
    // The bucket starts full, so at least one second's worth passes even when everything arrives
    // together.
    EXPECT_GE(count, server.commands_per_second);
    EXPECT_LT(count, server.commands_per_second + 20);  // the bucket refills while they arrive
    EXPECT_EQ(server.partner_count(), 1);               // eagerness is not malice
}

TEST_F(NetHostTest, AWrongCodeIsRefusedAndRepeatedTriesBlockTheAddress) {
    std::string wrong = server.join_code();
    // Changes one letter to another valid one, so the code stays well formed and the host, not
    // join itself, has to refuse it.
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    ASSERT_EQ(client.join("127.0.0.1", port, wrong), 0);
    ASSERT_TRUE(spin([&] { return client.connection_status() == NetHost::Status::DISCONNECTED; }));
    EXPECT_EQ(client.disconnect_reason(), NetHost::REASON_WRONG_CODE);
    EXPECT_FALSE(client.is_connected_to_host());
    EXPECT_EQ(server.partner_count(), 0);
    EXPECT_EQ(server.counters().wrong_code, 1);

    // No code at all counts as wrong too.
    for (int i = 1; i < NetHost::WRONG_CODE_TRIES; ++i) {
        RawPeer raw(port, 0);
        // Replaces the whole list with this peer, and the clear below empties it before the peer
        // is destroyed at the end of the pass, so poll_all never meets a dead pointer.
        raws = {&raw};
        ASSERT_TRUE(spin([&] { return raw.disconnected; }));
        raws.clear();
    }
    EXPECT_EQ(server.counters().wrong_code, NetHost::WRONG_CODE_TRIES);

    // Now the address waits, even with the right code.
    ASSERT_EQ(client.join("127.0.0.1", port, server.join_code()), 0);
    ASSERT_TRUE(spin([&] { return client.connection_status() == NetHost::Status::DISCONNECTED; }));
    // A different reason from the wrong code above, so the partner can tell a block from a typing
    // mistake.
    EXPECT_EQ(client.disconnect_reason(), NetHost::REASON_REFUSED);
    EXPECT_EQ(server.counters().refused_address, 1);
    EXPECT_EQ(server.partner_count(), 0);
}

TEST_F(NetHostTest, TheHostSurvivesAPartnerThatVanishes) {
    // Short enough for the silent peer to be given up well within the 5000 ms allowed at the end.
    server.peer_timeout_ms = 1000;
    auto raw = admitted_raw();
    raw->send(NetProtocol::command("place_order", {{"units", 4}}));
    ASSERT_TRUE(applied(1));
    // No disconnect message is sent, so the host can learn of the loss only by timing out.
    raw->vanish();

    // The host keeps broadcasting to the silent place and serving the others.
    server.broadcast_state({{"day", 1}}, Json::object());
    ASSERT_TRUE(join_client());
    client.send_command("place_order", {{"units", 9}});
    ASSERT_TRUE(applied(1));
    EXPECT_EQ(server.bistro->pending_units, 9);
    EXPECT_TRUE(spin(
        [&] {
            server.broadcast_state({{"day", 2}}, Json::object());
            // The vanished peer and the client make two, so one means the silent place was freed.
            // The check after the wait shows that the client is the one left.
            return server.partner_count() == 1;
        },
        5000));
    EXPECT_TRUE(client.is_connected_to_host());
}

TEST_F(NetHostTest, ClosingEndsTheSessionForEveryone) {
    ASSERT_TRUE(join_client());
    server.bistro->place_order("standard", 5);
    server.close();
    EXPECT_EQ(server.connection_status(), NetHost::Status::DISCONNECTED);
    ASSERT_NE(server.bistro, nullptr);  // the venue outlives the session
    EXPECT_EQ(server.bistro->pending_units, 5);
    EXPECT_EQ(server.join_code(), "");
    // The client learns of the closing from a message, so it has to be polled before its state
    // changes.
    ASSERT_TRUE(spin([&] { return !client.is_connected_to_host(); }));
    EXPECT_EQ(client.disconnect_reason(), NetHost::REASON_CLOSED);
}

TEST(NetHostAlone, NothingHappensWithoutAnEndpoint) {
    GameData::global().load(test::shipped_data_dir());
    // Makes the usual calls on an endpoint that has no network. Each must do nothing or return its
    // empty value; the command sent here must not turn up in the pump.
    auto idle = [](NetHost& net) {
        net.poll();
        net.send_command("place_order", {{"units", 3}});
        net.broadcast_state({{"day", 1}}, Json::object());
        EXPECT_EQ(net.pump_server(), 0);
        EXPECT_EQ(net.receive_state(), Json::object());
        EXPECT_EQ(net.connection_status(), NetHost::Status::DISCONNECTED);
        EXPECT_FALSE(net.is_connected_to_host());
        EXPECT_EQ(net.partner_count(), 0);
        EXPECT_EQ(net.port(), 0);
    };
    NetHost fresh;
    idle(fresh);
    EXPECT_FALSE(fresh.is_server);
    // Checked for the fresh endpoint only, since one that has hosted keeps its venue after
    // closing.
    EXPECT_EQ(fresh.bistro, nullptr);

    NetHost closed;
    ASSERT_EQ(closed.host(0), 0);
    closed.close();
    closed.close();  // twice is harmless
    idle(closed);
}

TEST(NetHostAlone, BadEndpointsAreRefused) {
    GameData::global().load(test::shipped_data_dir());
    NetHost first;
    ASSERT_EQ(first.host(0), 0);
    NetHost second;
    EXPECT_NE(second.host(first.port()), 0);  // the port is taken
    EXPECT_FALSE(second.is_server);
    EXPECT_EQ(second.bistro, nullptr);
    // Just outside the range 0 to 65535. Cut to 16 bits, 65536 would become 0, which asks for any
    // free port and would succeed.
    EXPECT_NE(second.host(-1), 0);
    EXPECT_NE(second.host(65536), 0);

    NetHost partner;
    const std::string code = first.join_code();
    EXPECT_NE(partner.join("not an address", first.port(), code), 0);
    // Port 0 is fine for hosting, where the system picks one, but it can't be joined.
    EXPECT_NE(partner.join("127.0.0.1", 0, code), 0);
    EXPECT_NE(partner.join("127.0.0.1", 70000, code), 0);
    // A code of the wrong length fails at once in join, unlike a well-formed wrong one, which the
    // host refuses later.
    EXPECT_NE(partner.join("127.0.0.1", first.port(), "ABC"), 0);
    EXPECT_EQ(partner.connection_status(), NetHost::Status::DISCONNECTED);
}

}  // namespace isle
