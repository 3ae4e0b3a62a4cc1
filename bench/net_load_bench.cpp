// The co-op host under load on loopback: eight partners flooding it with a thousand commands
// each (the longest single host step, which must stay under 5 ms), and the round trip of one
// command to the broadcast that shows it (median under 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/net_host.h"
#include "net/net_server.h"
#include "service/bistro.h"
#include "services/game_data.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::filesystem::path SOURCE = ISLE_SOURCE_DIR;
constexpr int PARTNERS = 8;
constexpr int COMMANDS = 1000;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// A host with eight partners let in, all on 127.0.0.1.
struct Session {
    isle::NetHost server;
    std::vector<std::unique_ptr<isle::NetHost>> partners;

    bool start() {
        isle::GameData::global().load(SOURCE / "data");
        if (server.host(0, PARTNERS) != 0) return false;
        server.commands_per_second = COMMANDS;  // the flood is within the bound
        for (int i = 0; i < PARTNERS; ++i) {
            partners.push_back(std::make_unique<isle::NetHost>());
            if (partners.back()->join("127.0.0.1", server.port(), server.join_code()) != 0)
                return false;
        }
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            server.poll();
            bool all = true;
            for (const auto& p : partners) {
                p->poll();
                p->receive_state();
                all = all && p->is_connected_to_host();
            }
            if (all) return true;
        }
        return false;
    }
    // One frame of the host: serve the transport, apply, answer with the picture.
    int host_step() {
        server.poll();
        const int applied = server.pump_server();
        if (applied > 0) server.broadcast_state(isle::NetServer::live_snapshot(*server.bistro), {});
        return applied;
    }
};

void BM_HostStepUnderFlood(benchmark::State& state) {
    std::vector<double> steps;
    double applied_total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Session session;  // fresh, so every partner starts with a full bucket
        if (!session.start()) {
            state.SkipWithError("no loopback session");
            return;
        }
        state.ResumeTiming();
        int applied = 0;
        auto step = [&] {
            const auto start = Clock::now();
            applied += session.host_step();
            steps.push_back(micros(Clock::now() - start));
            // Every partner is a game of its own that polls every frame.
            for (const auto& p : session.partners) {
                p->poll();
                p->receive_state();
            }
        };
        for (int n = 0; n < COMMANDS; ++n) {
            for (int i = 0; i < PARTNERS; ++i) {
                session.partners[i]->send_command(
                    "place_order", {{"supplier", "p" + std::to_string(i)}, {"units", n}});
            }
            if (n % 50 == 0) step();
        }
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (applied + session.server.counters().dropped() < PARTNERS * COMMANDS &&
               Clock::now() < deadline) {
            step();
        }
        applied_total += applied;
    }
    std::sort(steps.begin(), steps.end());
    const auto at = [&](double q) {
        return steps.empty() ? 0.0 : steps[static_cast<size_t>(q * (steps.size() - 1))];
    };
    state.counters["median_step_us"] = at(0.5);
    state.counters["p99_step_us"] = at(0.99);
    state.counters["longest_step_us"] = at(1.0);
    state.counters["applied_per_round"] =
        applied_total / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_HostStepUnderFlood)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CommandToBroadcastRoundTrip(benchmark::State& state) {
    Session session;
    if (!session.start()) {
        state.SkipWithError("no loopback session");
        return;
    }
    session.server.commands_per_second = 1'000'000;  // a trip is never held back by the rate
    isle::NetHost& partner = *session.partners.front();
    std::vector<double> trips;
    int units = 0;
    for (auto _ : state) {
        units = units % 9000 + 1;
        const auto start = Clock::now();
        partner.send_command("place_order", {{"supplier", "standard"}, {"units", units}});
        bool seen = false;
        const auto deadline = start + std::chrono::seconds(2);
        while (!seen && Clock::now() < deadline) {
            session.host_step();
            partner.poll();
            const isle::Json picture = partner.receive_state();
            seen = isle::int_of(isle::object_of(picture, "snapshot"), "pending_units", -1) == units;
        }
        trips.push_back(micros(Clock::now() - start));
    }
    std::sort(trips.begin(), trips.end());
    state.counters["median_trip_us"] = trips.empty() ? 0.0 : trips[trips.size() / 2];
    state.counters["worst_trip_us"] = trips.empty() ? 0.0 : trips.back();
}
BENCHMARK(BM_CommandToBroadcastRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
