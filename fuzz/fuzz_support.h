#pragma once
// What every fuzzer shares: the shipped catalogue loaded once, a headless day on a venue carried
// from a game state, and the checks that turn a quiet fault (NaN money, a save that does not
// load back) into a crash the fuzzer reports.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "save/game_state.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "services/json.h"
#include "service/venue_state.h"
#include "support/finite_check.h"
#include "world/offline_sim.h"

namespace isle::fuzz {

inline std::filesystem::path source_dir() { return ISLE_SOURCE_DIR; }

// Every shipped dataset by name, as loaded once.
inline const std::map<std::string, Json>& shipped() {
    static const std::map<std::string, Json> sets = [] {
        std::map<std::string, Json> out;
        GameData data;
        data.load(source_dir() / "data");
        for (const auto& entry : std::filesystem::directory_iterator(source_dir() / "data")) {
            const std::string name = entry.path().stem().string();
            if (Json* set = data.get_dataset(name)) out[name] = *set;
        }
        return out;
    }();
    return sets;
}

// Puts the shipped catalogue back as the global one.
inline void install_shipped() {
    GameData::global().clear();
    for (const auto& [name, value] : shipped()) GameData::global().put(name, value);
}

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

inline void expect_finite(const Json& value, const char* what) {
    if (auto at = test::non_finite_at(value); !at.empty())
        fail(std::string(what) + ": not finite at " + at);
}

// Plays `days` headless days of a venue carried from `state`, checking every snapshot, and
// carries the result back.
inline void play_days(GameState& state, int days, uint64_t seed) {
    Bistro venue;
    venue.rng.reseed(seed);
    copy_in(state, venue);
    for (int i = 0; i < days; ++i) {
        venue.tickets.clear();
        const Json snapshot = OfflineSim::run_day(venue, venue.rng).to_json();
        expect_finite(snapshot, "day snapshot");
        copy_back_after_close(venue, state);
        state.record_day(snapshot);
        if (str_of(snapshot, "status", "") == "bankrupt") break;
    }
}

}  // namespace isle::fuzz
