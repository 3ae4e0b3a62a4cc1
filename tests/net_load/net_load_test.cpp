// Eight partners on loopback send a thousand commands each as fast as they can; the host must
// apply every command its rate bound lets through exactly once, and drop and count the rest.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/net_host.h"
#include "net/net_protocol.h"
#include "net/net_support.h"
#include "service/bistro.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

constexpr int PARTNERS = 8;
constexpr int COMMANDS = 1000;

}  // namespace

class NetLoadTest : public test::ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        ASSERT_EQ(server.host(0, PARTNERS), 0);
        server.on_applied = [this](int, const Json& payload) {
            const Json& args = object_of(payload, "args");
            const auto id = std::make_pair(str_of(args, "supplier", ""), int_of(args, "units", -1));
            if (!applied.insert(id).second) ++twice;
        };
        for (int i = 0; i < PARTNERS; ++i) {
            partners.push_back(std::make_unique<NetHost>());
            ASSERT_EQ(partners.back()->join("127.0.0.1", server.port(), server.join_code()), 0);
        }
        ASSERT_TRUE(test::spin([this] { poll_all(); },
                               [this] {
                                   for (const auto& p : partners) {
                                       if (!p->is_connected_to_host()) return false;
                                   }
                                   return true;
                               },
                               5000));
    }

    void poll_all() {
        server.poll();
        pumped += server.pump_server();
        for (const auto& p : partners) {
            p->poll();
            p->receive_state();
        }
    }
    // Every partner sends its thousand, each command told apart by its sender and number.
    void send_all() {
        for (int n = 0; n < COMMANDS; ++n) {
            for (int i = 0; i < PARTNERS; ++i) {
                partners[i]->send_command("place_order",
                                          {{"supplier", "p" + std::to_string(i)}, {"units", n}});
            }
            if (n % 50 == 0) poll_all();  // the host keeps serving while the flood comes
        }
    }
    bool settled() {
        return test::spin(
            [this] { poll_all(); },
            [this] { return pumped + server.counters().over_rate == PARTNERS * COMMANDS; }, 20000);
    }

    NetHost server;
    std::vector<std::unique_ptr<NetHost>> partners;
    std::set<std::pair<std::string, int64_t>> applied;
    int twice = 0;
    int pumped = 0;
};

TEST_F(NetLoadTest, WithinTheRateBoundEveryCommandIsAppliedExactlyOnce) {
    // A second's worth per partner covers the whole burst.
    server.commands_per_second = COMMANDS;
    send_all();
    ASSERT_TRUE(settled()) << pumped << " applied, " << server.counters().over_rate
                           << " over the rate";
    EXPECT_EQ(pumped, PARTNERS * COMMANDS);
    EXPECT_EQ(static_cast<int>(applied.size()), PARTNERS * COMMANDS);
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(server.counters().dropped(), 0);
    EXPECT_EQ(server.partner_count(), PARTNERS);
}

TEST_F(NetLoadTest, BeyondTheRateBoundTheRestIsDroppedAndCounted) {
    send_all();
    ASSERT_TRUE(settled()) << pumped << " applied, " << server.counters().over_rate
                           << " over the rate";
    EXPECT_EQ(static_cast<int>(applied.size()), pumped);
    EXPECT_EQ(twice, 0);
    // Each partner gets its bucket and what refills while the burst lasts, never all of it.
    std::map<std::string, int> per_partner;
    for (const auto& [supplier, units] : applied) ++per_partner[supplier];
    ASSERT_EQ(static_cast<int>(per_partner.size()), PARTNERS);
    for (const auto& [supplier, count] : per_partner) {
        EXPECT_GE(count, server.commands_per_second) << supplier;
        EXPECT_LT(count, COMMANDS) << supplier;
    }
    EXPECT_EQ(server.counters().over_rate, PARTNERS * COMMANDS - pumped);
    EXPECT_EQ(server.partner_count(), PARTNERS);  // eagerness is not malice
}

}  // namespace isle
