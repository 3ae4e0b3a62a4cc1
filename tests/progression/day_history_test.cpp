/*
 * Checks the stored list of closed days, from the making of one row to the file that keeps it.
 * row_of turns a day's snapshot and a season into a row, append adds it and writes the file, and a
 * second DayHistory on the same directory reads that file again, which shows what reached the
 * disk. The rules at stake are rising day numbers, a cap of MAX_DAYS rows, and the renaming of a
 * file that cannot be read as a history.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "progression/day_history.h"
#include "services/text_file.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

// The net is whatever the caller passes and need not agree with the other figures, which come to
// 120 - 30 - 40 - 50 = 0.
Json snapshot(int64_t day, double net, double bank = 500.0) {
    return Json{{"day", day},    {"revenue", 120.0}, {"food_cost", 30.0}, {"rent", 40.0},
                {"wages", 50.0}, {"net", net},       {"bank", bank},      {"popularity_stars", 2.5},
                {"served", 9},   {"left", 2},        {"status", "ok"},    {"tax", 0.0}};
}

}  // namespace

TEST(DayHistory, ARowCarriesTheDaysFiguresAndCostsByKind) {
    const Json row = DayHistory::row_of(snapshot(4, -10.0, 321.5), "summer");
    EXPECT_EQ(row["day"], 4);
    EXPECT_EQ(row["season"], "summer");
    EXPECT_DOUBLE_EQ(row["revenue"].get<double>(), 120.0);
    EXPECT_DOUBLE_EQ(row["net"].get<double>(), -10.0);
    EXPECT_DOUBLE_EQ(row["bank"].get<double>(), 321.5);
    // The snapshot calls this value popularity_stars; the row keeps it under the shorter key.
    EXPECT_DOUBLE_EQ(row["stars"].get<double>(), 2.5);
    EXPECT_EQ(row["served"], 9);
    EXPECT_EQ(row["left"], 2);
    EXPECT_DOUBLE_EQ(row["costs"]["food_cost"].get<double>(), 30.0);
    EXPECT_DOUBLE_EQ(row["costs"]["wages"].get<double>(), 50.0);
    EXPECT_DOUBLE_EQ(row["costs"]["loan"].get<double>(), 0.0);  // a cost the day lacks is 0
    // The loan, absent from the snapshot, still takes up a key, so rows have the same set of costs
    // whatever the day reported.
    EXPECT_EQ(row["costs"].size(), DayHistory::cost_kinds().size());
}

TEST(DayHistory, FiveClosedDaysAreFiveRowsThatSurviveAReload) {
    test::TempDir dir;
    DayHistory history(dir.path());
    for (int day = 1; day <= 5; ++day)
        ASSERT_TRUE(history.append(snapshot(day, day * 10.0), "spring"));

    // The first history is still alive here, so append itself must have written the file; waiting
    // for the destructor would leave nothing to read.
    DayHistory reread(dir.path());
    ASSERT_EQ(reread.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reread.rows()[i], DayHistory::row_of(snapshot(i + 1, (i + 1) * 10.0), "spring"));
    }
    // Nothing is left behind from the writes.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // A leftover temporary file or a ".damaged" copy would make this 2 or more.
    EXPECT_EQ(files, 1);
}

TEST(DayHistory, KeepsOnlyTheLastTwoYears) {
    test::TempDir dir;
    DayHistory history(dir.path());
    // Fifteen days over the cap push days 1 to 15 off the front, which leaves day 16 as the
    // oldest.
    const int total = static_cast<int>(DayHistory::MAX_DAYS) + 15;
    for (int day = 1; day <= total; ++day) history.append(snapshot(day, 1.0), "summer");
    EXPECT_EQ(history.size(), DayHistory::MAX_DAYS);
    EXPECT_EQ(history.rows().front()["day"], 16);
    EXPECT_EQ(history.rows().back()["day"], total);
    EXPECT_EQ(history.last(30).size(), 30u);
    // Thirty rows that end at day total begin at total - 29, since both ends count.
    EXPECT_EQ(history.last(30).front()["day"], total - 29);
    EXPECT_EQ(DayHistory(dir.path()).size(), DayHistory::MAX_DAYS);
}

TEST(DayHistory, ANewGameStartsAfresh) {
    test::TempDir dir;
    DayHistory history(dir.path());
    history.append(snapshot(1, 5.0), "summer");
    history.append(snapshot(2, 5.0), "summer");
    // The reset has to clear the rows in memory and those on disk; the second history below sees
    // only the disk.
    ASSERT_TRUE(history.reset());
    EXPECT_TRUE(history.empty());
    EXPECT_TRUE(DayHistory(dir.path()).empty());
}

TEST(DayHistory, ADayNumberThatGoesBackDropsTheLaterRows) {
    test::TempDir dir;
    DayHistory history(dir.path());
    for (int day = 1; day <= 4; ++day) history.append(snapshot(day, 1.0), "summer");
    history.append(snapshot(2, 7.0), "winter");  // a game begun again without a reset
    // Day 2 replaces the old day 2 and drops days 3 and 4, so days 1 and 2 remain and the numbers
    // still rise.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.rows()[1]["season"], "winter");
}

TEST(DayHistory, ADamagedFileIsSetAsideAndStartedAfresh) {
    // In turn: text that isn't JSON, JSON that isn't an object, an object whose days aren't a
    // list, and an empty file, which counts as damaged and not as absent.
    const char* damaged[] = {"{not json", "[1, 2, 3]", R"({"version": 1, "days": "many"})", ""};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        test::TempDir dir;
        dir.write(DayHistory::FILE_NAME, text);
        DayHistory history(dir.path());
        EXPECT_TRUE(history.empty());
        const auto aside = dir.path() / (std::string(DayHistory::FILE_NAME) + ".damaged");
        // The text is kept unchanged under the new name, so a player's old history can still be
        // recovered by hand.
        EXPECT_EQ(read_text(aside), text);
        ASSERT_TRUE(history.append(snapshot(1, 3.0), "summer"));
        EXPECT_EQ(DayHistory(dir.path()).size(), 1u);
    }
}

TEST(DayHistory, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    test::TempDir dir;
    dir.write(DayHistory::FILE_NAME, "first");
    // Construction alone reads the file and sets it aside, so the object can be dropped at once.
    DayHistory{dir.path()};
    dir.write(DayHistory::FILE_NAME, "second");
    DayHistory{dir.path()};
    EXPECT_EQ(read_text(dir.path() / "history.json.damaged"), "first");
    // With the plain ".damaged" name taken, a number is added to the next one.
    EXPECT_EQ(read_text(dir.path() / "history.json.damaged1"), "second");
}

TEST(DayHistory, HandEditedRowsAreBoundedOrDropped) {
    test::TempDir dir;
    // Values are repaired one by one while the row stays: 99 stars become 5, and -4 served and a
    // rent of -5 become 0. Loading keeps day 3 and drops the day 2 after it, the reverse of
    // append, where the newer row wins.
    dir.write(DayHistory::FILE_NAME, R"({"version": 1, "days": [
        {"day": 1, "net": 1e300, "bank": "lots", "stars": 99, "served": -4, "costs": {"rent": -5}},
        "not a row",
        {"net": 3.0},
        {"day": 3, "net": 2.0},
        {"day": 2, "net": 9.0}
    ]})");
    DayHistory history(dir.path());
    ASSERT_EQ(history.size(), 2u);  // the string, the row without a day and the one out of order go
    const Json& first = history.rows()[0];
    EXPECT_LE(first["net"].get<double>(), 1e9);
    EXPECT_DOUBLE_EQ(first["bank"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(first["stars"].get<double>(), 5.0);
    EXPECT_EQ(first["served"], 0);
    EXPECT_DOUBLE_EQ(first["costs"]["rent"].get<double>(), 0.0);
    EXPECT_EQ(history.rows()[1]["day"], 3);
}

TEST(DayHistory, AnUnwritableDirectoryIsAnswerNotACrash) {
    DayHistory history(std::filesystem::path("/nonexistent-dir-for-history"));
    // The answer false means the write failed, not that the row was refused.
    EXPECT_FALSE(history.append(snapshot(1, 1.0), "summer"));
    EXPECT_EQ(history.size(), 1u);  // the row is kept for this run's charts
}

}  // namespace isle
