// Writing a file whole or not at all: the new content replaces the old in one step, and a
// write that fails anywhere leaves the old file and no stray temporary file behind.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/atomic_file.h"
#include "services/text_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace isle {
namespace {

std::vector<std::string> names_in(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneWithNothingBeside) {
    test::TempDir dir;
    const auto target = dir.path() / "audio.json";
    ASSERT_EQ(write_file_atomically(target, "first, and longer"), WriteResult::OK);
    EXPECT_EQ(read_text(target), "first, and longer");
    ASSERT_EQ(write_file_atomically(target, "second"), WriteResult::OK);
    EXPECT_EQ(read_text(target), "second");
    ASSERT_EQ(write_file_atomically(target, ""), WriteResult::OK);
    EXPECT_EQ(read_text(target), "");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"audio.json"});
}

TEST(AtomicFile, EveryFailureKeepsTheOldFileAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    const auto target = dir.path() / "settings.cfg";
    ASSERT_EQ(write_file_atomically(target, "old"), WriteResult::OK);

    {
        test::FileSizeLimit disk_full(4);
        EXPECT_EQ(write_file_atomically(target, "far more than four bytes"),
                  WriteResult::CANNOT_WRITE);
    }
    EXPECT_EQ(read_text(target), "old");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"settings.cfg"});

    // A directory in the target's place cannot be replaced by a file.
    const auto occupied = dir.path() / "taken";
    std::filesystem::create_directories(occupied / "inside");
    EXPECT_EQ(write_file_atomically(occupied, "text"), WriteResult::CANNOT_REPLACE);
    EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
    EXPECT_EQ(names_in(dir.path()).size(), 2u);

    EXPECT_EQ(write_file_atomically(dir.path() / "no" / "such" / "file", "text"),
              WriteResult::CANNOT_CREATE);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}

}  // namespace
}  // namespace isle
