#pragma once
// Paths of the shipped resources and fixtures that install a data catalogue for a test.

#include <filesystem>

#include <gtest/gtest.h>

#include "save/game_state.h"
#include "services/game_data.h"
#include "services/json.h"
#include "temp_dir.h"

namespace isle::test {

inline std::filesystem::path source_dir() { return ISLE_SOURCE_DIR; }
inline std::filesystem::path shipped_data_dir() { return source_dir() / "data"; }
inline std::filesystem::path shipped_locales_dir() { return source_dir() / "locales"; }

// Loads the game's own datasets and starts from a fresh game.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::global().load(shipped_data_dir());
        GameState::global() = GameState{};
        GameState::global().reset();
    }
    static const Json& data(const char* name) { return dataset_object(name); }
};

// Loads a catalogue made of the datasets the test writes; `install()` after writing.
class FixtureDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::global().load(_dir.path());  // empty: every rule on its defaults
        GameState::global() = GameState{};
    }
    void TearDown() override { GameData::global().clear(); }

    // Writes one dataset file and reloads the catalogue.
    void put(const std::string& name, const Json& value) {
        _dir.write(name + ".json", value.dump());
        GameData::global().load(_dir.path());
    }
    void put_text(const std::string& file, const std::string& text) {
        _dir.write(file, text);
        GameData::global().load(_dir.path());
    }
    const std::filesystem::path& dir() const { return _dir.path(); }

private:
    TempDir _dir;
};

}  // namespace isle::test
