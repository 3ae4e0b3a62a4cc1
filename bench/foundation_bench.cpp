// Start-up and save costs: loading the shipped datasets, and saving and loading a mid-game state.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "services/game_data.h"

namespace {

// The first benchmark reloads the global GameData every round. The second builds one sample
// GameState before its loop, then sends it through to_dict, a SaveManager on a temporary
// directory, and from_dict into a new state. They share no data, so either can run alone.
const std::filesystem::path SOURCE = ISLE_SOURCE_DIR;

void BM_LoadShippedData(benchmark::State& state) {
    for (auto _ : state) {
        isle::GameData::global().load(SOURCE / "data");
        benchmark::DoNotOptimize(isle::GameData::global().size());
    }
}
BENCHMARK(BM_LoadShippedData)->Unit(benchmark::kMicrosecond);

// A state some weeks into a game: a full kitchen, a crew and a month of statistics.
isle::GameState mid_game() {
    isle::GameState s;
    s.reset();
    // Fills rows of eight: p1 sits at x 0, y 0, p9 starts the second row, and p20 (i = 19) lands
    // at x 3, y 2.
    for (int i = 0; i < 20; ++i)
        s.kitchen_placements.push_back({{"id", "p" + std::to_string(i + 1)},
                                        {"equipment_id", "stove_old"},
                                        {"x", i % 8},
                                        {"y", i / 8}});
    for (int i = 0; i < 6; ++i)
        s.staff.push_back({{"name", "Crew " + std::to_string(i)},
                           {"role_id", i % 2 ? "cook" : "waiter"},
                           {"role_key", "role.cook"},
                           {"skill", 0.6},
                           {"wage", 85.0},
                           {"fatigue", 0.3},
                           {"experience", 3},
                           {"traits", isle::Json::array({{{"id", "calm"}, {"good", true}}})},
                           {"specialty", "grill"},
                           {"sick", false}});
    // Keys repeat after twelve days and the later value wins, so twelve entries remain: dish_0 is
    // set to 0, 12 and then 24.
    for (int d = 0; d < 30; ++d) s.last_dish_sales["dish_" + std::to_string(d % 12)] = d;
    s.achieved_milestones = isle::Json::array({"open_for_business", "hundred_covers"});
    s.day = 31;
    s.days_played = 30;
    s.total_served = 900;
    s.total_revenue = 14250.5;
    return s;
}

void BM_SaveAndLoad(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "isle-bench-save";
    std::filesystem::create_directories(dir);
    isle::SaveManager saves(dir);
    isle::GameState game = mid_game();
    for (auto _ : state) {
        saves.save(game.to_dict());
        // A new state each round, so a field that from_dict leaves untouched cannot carry over
        // from the round before; making it is part of the time.
        isle::GameState loaded;
        loaded.from_dict(saves.load_data());
        benchmark::DoNotOptimize(loaded.money);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
