// Speed of the headless day: whole summer days of a busy, well-run venue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "save/game_state.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "staff/staff.h"
#include "world/offline_sim.h"

namespace {

const std::filesystem::path SOURCE = ISLE_SOURCE_DIR;

isle::Applicant hired(const char* role, double skill, double wage) {
    isle::Applicant a;
    a.person_name = role;
    a.role_id = role;
    a.skill = skill;
    a.wage = wage;
    return a;
}

// Ten seats, a cook of 0.7 and a waiter of 0.6, summer at popularity 0.7.
std::unique_ptr<isle::Bistro> busy_venue(uint64_t seed) {
    auto venue = std::make_unique<isle::Bistro>();
    venue->rng.reseed(seed);
    venue->seats = 10;
    venue->set_season("summer");
    venue->popularity = 0.7;
    auto staff = std::make_shared<isle::Staff>();
    staff->hire(hired("cook", 0.7, 92.0));
    staff->hire(hired("waiter", 0.6, 86.0));
    venue->set_staff(staff);
    return venue;
}

// One iteration is one day: the morning's restock and rest, then the whole day. A fresh venue
// every forty days keeps the load at the busy level the run starts from.
void BM_OfflineSimBusySummerDay(benchmark::State& state) {
    isle::GameData::global().load(SOURCE / "data");
    isle::GameState::global().reset();
    uint64_t seed = 1;
    auto venue = busy_venue(seed);
    int day = 0;
    int64_t guests = 0;
    for (auto _ : state) {
        if (++day > 40) {
            venue = busy_venue(++seed);
            day = 1;
        }
        venue->stock = 80;
        venue->stock_quality = 0.85;
        for (auto& e : venue->staff->roster) e.fatigue = 0.0;
        isle::Json s = isle::OfflineSim::run_day(*venue, venue->rng);
        guests += s["served"].get<int64_t>() + s["left"].get<int64_t>();
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["guests_per_day"] =
        benchmark::Counter(static_cast<double>(guests) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OfflineSimBusySummerDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
