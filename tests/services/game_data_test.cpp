/*
 * Writes small JSON files into a temporary directory, loads them into the one global GameData and
 * checks which become datasets, what is logged about the rest and what lookups return. The
 * catalogue belongs to the whole process, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "services/game_data.h"
#include "support/temp_dir.h"

namespace isle {

class GameDataTest : public ::testing::Test {
protected:
    void TearDown() override { GameData::global().clear(); }
    test::TempDir dir;
};

TEST_F(GameDataTest, LoadsJsonFilesAndSkipsEverythingElse) {
    dir.write("dishes.json", R"({"salad": {"price": 6}})");
    dir.write("broken.json", "{nope");
    dir.write("empty.json", "");
    dir.write("nothing.json", "null");
    dir.write("listy.json", "[1, 2]");
    dir.write("notes.txt", "{}");
    // A directory whose name ends in .json must not become a dataset.
    std::filesystem::create_directories(dir.path() / "folder.json");
    dir.write("equipment.json", R"({"_config": {"grid": 8}, "stove_old": {}})");

    // Capturing starts before the load because the warnings go to stderr while it runs.
    testing::internal::CaptureStderr();
    GameData::global().load(dir.path());
    std::string log = testing::internal::GetCapturedStderr();

    auto& data = GameData::global();
    // Of the eight entries written, dishes, listy and equipment remain.
    EXPECT_EQ(data.size(), 3u);
    ASSERT_NE(data.get_dataset("dishes"), nullptr);
    EXPECT_EQ(data.get_dataset("broken"), nullptr);
    EXPECT_EQ(data.get_dataset("empty"), nullptr);
    EXPECT_EQ(data.get_dataset("nothing"), nullptr);
    EXPECT_EQ(data.get_dataset("notes"), nullptr);
    EXPECT_EQ(data.get_dataset("folder"), nullptr);
    ASSERT_NE(data.get_dataset("listy"), nullptr);
    EXPECT_TRUE(data.get_dataset("listy")->is_array());
    // An array is kept as a dataset, but "0" is not taken as an index into it.
    EXPECT_EQ(data.get_entry("listy", "0"), nullptr);
    EXPECT_EQ(data.get_entry("dishes", "missing"), nullptr);
    ASSERT_NE(data.get_entry("equipment", "_config"), nullptr);
    EXPECT_EQ(int_of(*data.get_entry("equipment", "_config"), "grid", 0), 8);

    EXPECT_NE(log.find("GameData: malformed JSON: " + (dir.path() / "broken.json").string()),
              std::string::npos);
    // null is valid JSON, yet it is logged like a syntax error.
    EXPECT_NE(log.find("GameData: malformed JSON: " + (dir.path() / "nothing.json").string()),
              std::string::npos);
    EXPECT_NE(log.find("GameData: empty/unreadable: " + (dir.path() / "empty.json").string()),
              std::string::npos);
}

TEST_F(GameDataTest, MissingDirectoryWarnsAndLeavesAnEmptyCatalogue) {
    dir.write("a.json", "{}");
    GameData::global().load(dir.path());
    testing::internal::CaptureStderr();
    // The second load fails but still drops what the first one held, so the size is 0, not 1.
    GameData::global().load(dir.path() / "absent");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GameData::global().size(), 0u);
    EXPECT_NE(log.find("GameData: data dir not found: "), std::string::npos);
    EXPECT_TRUE(dataset_object("a").empty());
}

TEST_F(GameDataTest, HandsOutTheHeldValueItself) {
    dir.write("menu.json", R"({"bonus": 1})");
    GameData::global().load(dir.path());
    (*GameData::global().get_dataset("menu"))["bonus"] = 2;
    // Reads 2, not the 1 from the file, so both accessors reach the same stored value.
    EXPECT_EQ(int_of(dataset_object("menu"), "bonus", 0), 2);
}

}  // namespace isle
