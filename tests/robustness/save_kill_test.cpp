// A game killed at any moment while it saves leaves a save that loads, and is one it wrote.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

// The record of the n-th save: large enough that a kill often lands mid-write.
Json record_of(int64_t n) {
    GameState g;
    g.day = n;
    g.money = 100.0 + static_cast<double>(n) * 0.25;
    g.venue_name = "Kill " + std::to_string(n);
    for (int i = 0; i < 400; ++i)
        g.staff.push_back(Json{{"name", "cook " + std::to_string(i)}, {"skill", 0.5}, {"n", n}});
    return g.to_dict();
}

// Saves states `first`, `first + 1`, ... until killed; writes a byte to `ready` once the first
// is down, so that the kill lands among later saves however slow the build is.
[[noreturn]] void save_forever(const std::filesystem::path& dir, int64_t first, int ready) {
    SaveManager saves(dir);
    saves.save(record_of(first));
    const char byte = 1;
    (void)!write(ready, &byte, 1);
    for (int64_t n = first + 1;; ++n) saves.save(record_of(n));
}

// 200 kills by default; ISLE_KILL_ROUNDS=400 makes the long run.
int rounds() {
    const char* text = std::getenv("ISLE_KILL_ROUNDS");
    const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    return n > 0 && n <= 100000 ? static_cast<int>(n) : 200;
}

}  // namespace

TEST(SaveKill, KilledWhileSavingTheSaveLoadsAndIsOneThatWasWritten) {
    test::TempDir dir;
    // The kill lands within a few saves' time, however long a save takes in this build (a
    // sanitized build on a busy machine saves many times slower).
    const auto started = std::chrono::steady_clock::now();
    SaveManager(dir.path()).save(record_of(-1));
    const auto one_save = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - started)
                              .count();
    std::mt19937 gen(2026);
    std::uniform_int_distribution<int> pause_us(
        0, static_cast<int>(std::clamp<int64_t>(3 * one_save, 4000, 200000)));
    int later = 0;  // rounds whose save is not the first state written
    const int total = rounds();
    for (int round = 0; round < total; ++round) {
        const int64_t first = int64_t{round} * 1000000;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(dir.path(), first, ready[1]);
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round << ": the first save failed";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(gen)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        SaveManager saves(dir.path());
        const Json record = saves.load_data();
        ASSERT_FALSE(record.empty()) << "round " << round << ": the save does not load";
        const int64_t n = int_of(record, "day", -1);
        ASSERT_EQ(n / 1000000, round) << "round " << round << ": an older round's save";
        EXPECT_EQ(record, record_of(n)) << "round " << round << ": not a state that was written";
        if (n > first) ++later;
    }
    EXPECT_GT(later, 0);  // some kills came after the first save, as the test means them to
}

}  // namespace isle
