// The headless runner prints the same bytes whatever the number of threads playing its seeds.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

#ifdef ISLE_SIM_EXE

namespace isle {

namespace {

// A code of -1 stands for a run that did not exit by itself, for example one ended by a signal.
struct SimRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as they were printed, which the comparison between thread counts
// relies on.
std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the runner with `args` from the source tree, bounded in time: exit code, output, errors.
SimRun run_sim(const std::string& args) {
    test::TempDir dir;
    const auto out = dir.path() / "out";
    const auto err = dir.path() / "err";
    const std::string command = "cd '" + test::source_dir().string() + "' && timeout 120 '" +
                                std::string(ISLE_SIM_EXE) + "' " + args + " >'" + out.string() +
                                "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    SimRun r;
    // std::system answers a wait status, not an exit code, so the code has to be unpacked, and
    // only after a normal exit.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_all(out);
    r.err = read_all(err);
    return r;
}

}  // namespace

TEST(SimJobs, ManyThreadsPrintWhatOneThreadPrints) {
    test::TempDir dir;
    // The save lies in a directory owned by the test, not by run_sim, because the runs with one, 4
    // and 256 threads all read it.
    const auto save = dir.write("game.json", R"({"version": 1, "data": {
        "money": 1843.5, "day": 41, "season_id": "summer", "popularity": 0.62, "stock": 60,
        "staff": [{"name": "Ana", "role": "cook", "skill": 0.6, "wage": 80, "fatigue": 0.2}]}})");
    struct Case {
        std::string args;
        const char* per_seed;  // a line every seed prints, to see that all of them did
        size_t seeds;
    };
    const Case cases[] = {
        {"--days 30 --seeds 9 --cook 0.6 --restock 30", "# seed", 9},
        {"--days 30 --seeds 9 --season summer --popularity 0.7 --cook 0.7 --json", "\"day\":30", 9},
        {"--days 40 --seeds 9 --policy tools/sim/policies/careful.json", "seed ", 9},
        {"--days 20 --seeds 5 --from-save '" + save.string() + "'", "# seed", 5},
        // More seeds than the threads keep results for ahead of the printing.
        {"--days 3 --seeds 40 --waiter 0.5", "# seed", 40},
    };
    for (const Case& c : cases) {
        // The run on one thread is the reference. If it fails there is nothing to compare with, so
        // the test stops here.
        const SimRun one = run_sim("--jobs 1 " + c.args);
        ASSERT_EQ(one.code, 0) << c.args << ": " << one.err;
        size_t seen = 0;
        for (size_t at = one.out.find(c.per_seed); at != std::string::npos;
             at = one.out.find(c.per_seed, at + 1))
            ++seen;
        EXPECT_EQ(seen, c.seeds) << c.args;
        // 256 is the highest number accepted, and it exceeds the seeds of each case, so there are
        // more threads than work.
        for (const char* jobs : {"--jobs 4", "--jobs 256"}) {
            const SimRun many = run_sim(std::string(jobs) + " " + c.args);
            EXPECT_EQ(many.code, 0) << jobs << " " << c.args << ": " << many.err;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both outputs in full.
            EXPECT_TRUE(many.out == one.out) << jobs << " " << c.args;
        }
    }
}

TEST(SimJobs, ANumberOfThreadsOutsideOneTo256IsRefused) {
    // 0 and 257 lie just outside the range. The quoted pair reaches the runner as an empty
    // argument, which differs from leaving the value out.
    for (const char* jobs : {"0", "-1", "x", "257", "''"}) {
        const SimRun r = run_sim(std::string("--days 1 --jobs ") + jobs);
        EXPECT_EQ(r.code, 2) << jobs;
        EXPECT_NE(r.err.find("island-bistro-sim:"), std::string::npos) << jobs << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << jobs;
    }
}

}  // namespace isle

#endif
