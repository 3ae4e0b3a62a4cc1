// Speed of the headless day: whole days of a busy summer venue, of a small crowd where everyone
// is seated, and of a crowd of thousands, with the guests, time and heap allocations per guest.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "save/game_state.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "staff/staff.h"
#include "world/offline_sim.h"

// Every allocation of the binary is counted, so a day's allocations show beside its time. The
// benchmark runs on one thread; the counter is only read between days.
namespace {
size_t g_allocations = 0;
}  // namespace

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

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

// A cook of 0.7 and a waiter of 0.6, summer at popularity 0.7.
std::unique_ptr<isle::Bistro> summer_venue(uint64_t seed, int seats) {
    auto venue = std::make_unique<isle::Bistro>();
    venue->rng.reseed(seed);
    venue->seats = seats;
    venue->set_season("summer");
    venue->popularity = 0.7;
    auto staff = std::make_shared<isle::Staff>();
    staff->hire(hired("cook", 0.7, 92.0));
    staff->hire(hired("waiter", 0.6, 86.0));
    venue->set_staff(staff);
    return venue;
}

struct Load {
    int seats = 10;
    int stock = 80;
    int at_door = 0;       // guests already queued when the day opens
    bool as_json = false;  // the day's record turned into JSON, as the runner's --json prints it
};

void load_data() {
    isle::GameData::global().load(SOURCE / "data");
    isle::GameState::global().reset();
}

// One iteration is one day: the morning's restock and rest, then the whole day. A fresh venue
// every forty days keeps the load at the level the run starts from.
void run_days(benchmark::State& state, const Load& load) {
    uint64_t seed = 1;
    auto venue = summer_venue(seed, load.seats);
    int day = 0;
    int64_t guests = 0;
    size_t allocations = 0;
    // A venue's first days make the room later days reuse, and a crowd bigger than any before
    // adds to it: the steady days are those after the tenth.
    int64_t steady_days = 0;
    int64_t steady_guests = 0;
    size_t steady_allocations = 0;
    for (auto _ : state) {
        if (++day > 40) {
            state.PauseTiming();
            venue = summer_venue(++seed, load.seats);
            day = 1;
            state.ResumeTiming();
        }
        const size_t before = g_allocations;
        venue->stock = load.stock;
        venue->stock_quality = 0.85;
        for (auto& e : venue->staff->roster) e.fatigue = 0.0;
        for (int i = 0; i < load.at_door; ++i) venue->add_guest();
        {
            const isle::DaySnapshot s = isle::OfflineSim::run_day(*venue, venue->rng);
            guests += s.served + s.left;
            if (day > 10) steady_guests += s.served + s.left;
            if (load.as_json) {
                isle::Json record = s.to_json();
                benchmark::DoNotOptimize(record);
            }
            benchmark::DoNotOptimize(s);
        }
        allocations += g_allocations - before;
        if (day > 10) {
            ++steady_days;
            steady_allocations += g_allocations - before;
        }
    }
    const auto days = static_cast<double>(state.iterations());
    const auto all = static_cast<double>(guests);
    state.SetItemsProcessed(state.iterations());
    state.counters["guests_per_day"] = benchmark::Counter(all / days);
    // Seconds per guest, shown with its unit ("650ns").
    state.counters["time_per_guest"] =
        benchmark::Counter(all, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_day"] = benchmark::Counter(static_cast<double>(allocations) / days);
    state.counters["allocs_per_guest"] =
        benchmark::Counter(all > 0 ? static_cast<double>(allocations) / all : 0.0);
    // A steady day's allocations are the day's own (its record's lists, a first sale's long
    // dish id): the same for fifty guests as for thousands.
    state.counters["steady_allocs_per_day"] = benchmark::Counter(
        steady_days > 0 ? static_cast<double>(steady_allocations) / steady_days : 0.0);
    state.counters["steady_allocs_per_guest"] = benchmark::Counter(
        steady_guests > 0 ? static_cast<double>(steady_allocations) / steady_guests : 0.0);
}

// Ten seats for the summer's crowd of about fifty: some wait a turn, a few give up.
void BM_OfflineSimBusySummerDay(benchmark::State& state) {
    load_data();
    run_days(state, Load{});
}
BENCHMARK(BM_OfflineSimBusySummerDay)->Unit(benchmark::kMicrosecond);

// The same days with each day's record made into JSON, as the runner's --json output needs.
void BM_OfflineSimBusySummerDayAsJson(benchmark::State& state) {
    load_data();
    Load load;
    load.as_json = true;
    run_days(state, load);
}
BENCHMARK(BM_OfflineSimBusySummerDayAsJson)->Unit(benchmark::kMicrosecond);

// The same crowd with a seat for everyone, the base a big crowd's cost per guest is set against.
void BM_OfflineSimFiftyGuestsDay(benchmark::State& state) {
    load_data();
    run_days(state, Load{60, 100, 0});
}
BENCHMARK(BM_OfflineSimFiftyGuestsDay)->Unit(benchmark::kMicrosecond);

// About four thousand guests, all seated within the day's turns: the island at its most
// populous with the most bookings a day takes (a thousand of each), and two thousand more
// already at the door.
void BM_OfflineSimCrowdDay(benchmark::State& state) {
    load_data();
    auto& data = isle::GameData::global();
    isle::Json population = *data.get_dataset("population");
    population["base_population"] = 100000;
    data.put("population", population);
    isle::Json reservations = *data.get_dataset("reservations");
    reservations["base"] = 1000;
    data.put("reservations", reservations);
    run_days(state, Load{700, 5000, 2000});
    load_data();
}
BENCHMARK(BM_OfflineSimCrowdDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
