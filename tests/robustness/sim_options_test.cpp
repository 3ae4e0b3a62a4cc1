// The headless runner refuses what it cannot play honestly: exit code 2 and a message.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

#ifdef ISLE_SIM_EXE

namespace isle {

namespace {

// Standard output is thrown away here, since these tests judge a run by its exit code and its
// messages.
struct SimRun {
    int code = -1;
    std::string err;
};

// Runs the runner with `args`, bounded in time, and answers its exit code and error text.
SimRun run_sim(const std::string& args, const std::string& exe = ISLE_SIM_EXE) {
    test::TempDir out;
    const auto err = out.path() / "err";
    const std::string command =
        "timeout 60 '" + exe + "' " + args + " >/dev/null 2>'" + err.string() + "' </dev/null";
    // The shell returns once the runner has ended, so the error file is complete when it is read
    // below.
    const int status = std::system(command.c_str());
    SimRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    r.err = text.str();
    return r;
}

}  // namespace

TEST(SimOptions, NonFiniteNegativeAndOutOfRangeNumbersAreRefused) {
    // 1e309 is beyond the largest double, about 1.8e308, and 2147483648 is one more than the
    // largest 32-bit int. The quoted ' -3' keeps its leading space, which the C number parsers
    // skip before they accept a minus sign even for unsigned types. NaN compares false with any
    // bound, so a plain range check can let it through.
    const char* bad[] = {
        "--cook nan",         "--waiter nan",
        "--barista NaN",      "--popularity nan",
        "--popularity inf",   "--cook -0.5",
        "--waiter 1e309",     "--seed -1",
        "--seed ' -3'",       "--restock 5 --restock-quality nan",
        "--days 0",           "--seeds -2",
        "--seats 2147483648",
    };
    for (const char* args : bad) {
        // The leading --days 1 keeps a wrongly accepted run short. For the --days 0 case the
        // option is given twice, and the later value must still be refused.
        const SimRun r = run_sim(std::string("--days 1 ") + args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find("island-bistro-sim:"), std::string::npos) << args << ": " << r.err;
    }
    // Values on the edge of what is allowed, seed 0 and popularity 1, must still play.
    EXPECT_EQ(run_sim("--days 1 --seed 0 --cook 0.5 --popularity 1").code, 0);
}

TEST(SimOptions, ADataDirectoryWithoutAReadableDatasetIsRefused) {
    test::TempDir empty;
    test::TempDir broken;
    // The first directory has no files. The second has a .json file that does not parse and valid
    // JSON under a .txt name, which must not count as a dataset.
    broken.write("guests.json", "{not json");
    broken.write("notes.txt", "{}");
    for (const test::TempDir* dir : {&empty, &broken}) {
        const SimRun r = run_sim("--days 1 --data '" + dir->path().string() + "'");
        EXPECT_EQ(r.code, 2) << dir->path();
        EXPECT_NE(r.err.find("no readable dataset"), std::string::npos) << r.err;
    }
}

TEST(SimOptions, AFifoNamedLikeADatasetIsSkippedNotWaitedOn) {
    test::TempDir data;
    // One real dataset keeps the directory acceptable, so the exit code depends on how the FIFO is
    // treated.
    std::filesystem::copy(test::shipped_data_dir() / "seasons.json", data.path() / "seasons.json");
    // Nothing ever writes to this FIFO, so opening it for reading in the ordinary way would block
    // until the timeout ends the run with a code other than 0.
    ASSERT_EQ(mkfifo((data.path() / "x.json").c_str(), 0600), 0);
    const SimRun r = run_sim("--days 1 --data '" + data.path().string() + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

TEST(SimOptions, TheShippedDataIsFoundWhereverTheToolLies) {
    // A copy far from the build tree stands for a build through add_subdirectory.
    test::TempDir elsewhere;
    const auto copy = elsewhere.path() / "deep" / "bin" / "island-bistro-sim";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(ISLE_SIM_EXE, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // No --data is passed, so the copy has to find the shipped data without help from its own
    // location.
    const SimRun r = run_sim("--days 1", copy.string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("GameData"), std::string::npos) << r.err;
}

TEST(SimOptions, FromSaveStartsFromThePlayersGameAndRefusesWhatIsNone) {
    test::TempDir dir;
    dir.write("game.json", R"({"version": 1, "data": {"day": 41, "money": 1234.5}})");
    // The lists are opened 100000 deep and never closed, so this file is both too deep and
    // malformed.
    dir.write("damaged.json", R"({"version": 1, "data": )" + std::string(100000, '[') + "}");
    // Valid JSON, but the day stands at the top level instead of under "data", so it is not a
    // save. The third name in the loop below, missing.json, is never written.
    dir.write("other.json", R"({"day": 41})");
    const SimRun played =
        run_sim("--days 1 --json --from-save '" + (dir.path() / "game.json").string() + "'");
    EXPECT_EQ(played.code, 0) << played.err;
    for (const char* file : {"damaged.json", "other.json", "missing.json"}) {
        const SimRun r = run_sim("--days 1 --from-save '" + (dir.path() / file).string() + "'");
        EXPECT_EQ(r.code, 2) << file;
        EXPECT_NE(r.err.find("island-bistro-sim:"), std::string::npos) << file << ": " << r.err;
    }
}

}  // namespace isle

#endif
