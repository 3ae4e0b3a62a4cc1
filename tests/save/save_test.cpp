/*
 * Checks that a game's state survives being turned into a record, written to disk and read back,
 * and that unusable files read as no save at all. The fixture puts economy and season data in
 * place, resets the state from them and points the save manager at a temporary directory. From
 * there the path runs through to_dict, save, load_data and from_dict, with the raw file and the
 * captured error output inspected along the way. Other tests cover the defaults without data, type
 * conversion, the summary, deletion and writes that fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "support/file_size_limit.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// Numbers compare within 0.0001, whether stored as integer or real.
void expect_same(const Json& a, const Json& b, const std::string& where) {
    // Numbers are handled before the type check because an integer and a real have different Json
    // types, so 17 against 17.0 would fail there.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-4) << where;
        return;
    }
    // A failed ASSERT leaves only this call. The callers up the recursion go on with the remaining
    // members, so one run can report several differences.
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        // Equal sizes together with each key of a being found in b mean that both have the same
        // keys.
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto it = a.begin(); it != a.end(); ++it) {
            ASSERT_TRUE(b.contains(it.key())) << where << "." << it.key();
            expect_same(it.value(), b[it.key()], where + "." + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (size_t i = 0; i < a.size(); ++i) expect_same(a[i], b[i], where + "[]");
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class SaveTest : public test::FixtureDataTest {
protected:
    // The order matters: the datasets must be in place before the reset, which takes the starting
    // capital and the first season from them.
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("economy", Json{{"starting_capital", 800.0}});
        put("seasons",
            Json{{"seasons", Json::array({Json{{"id", "off"}}, Json{{"id", "summer"}}})}});
        state.reset();
    }
    // Declared before saves, whose initialiser reads the path of this directory.
    test::TempDir user;
    SaveManager saves{user.path()};
    GameState state;
};

TEST_F(SaveTest, ResetStartsFromTheEconomyAndTheFirstSeasonAndKeepsWelcome) {
    state.venue_name = "Krabbe";
    state.welcome_seen = true;
    state.staff.push_back(Json{{"name", "x"}});
    state.reset();
    EXPECT_DOUBLE_EQ(state.money, 800.0);
    EXPECT_EQ(state.season_id, "off");
    EXPECT_EQ(state.venue_name, "");
    EXPECT_TRUE(state.welcome_seen);
    EXPECT_TRUE(state.staff.empty());
    EXPECT_EQ(state.format_id, "bistro");
    EXPECT_DOUBLE_EQ(state.stock_quality, 0.7);
    // A field added to or dropped from the record changes this count, and the one checked in the
    // saved file by the round trip test.
    EXPECT_EQ(state.to_dict().size(), 56u);
}

TEST_F(SaveTest, ResetWithoutDataUsesBuiltInDefaults) {
    // SetUp has already put the datasets, so they are cleared and the reset repeated to see the
    // built-in values.
    GameData::global().clear();
    state.reset();
    EXPECT_DOUBLE_EQ(state.money, 500.0);
    EXPECT_EQ(state.season_id, "");
}

TEST_F(SaveTest, RoundTripKeepsEveryField) {
    state.money = 1234.5;
    state.day = 17;
    state.popularity = 0.66;
    state.stock = 42;
    state.stock_quality = 0.88;
    for (bool* flag : {&state.closed_next_day, &state.use_convenience, &state.require_deposit,
                       &state.overbook, &state.welcome_seen, &state.owns_venue, &state.has_terrace})
        *flag = true;
    state.competitor_pop = Json{{"strandcafe", 0.72}};
    state.last_dish_sales = Json{{"salad", 9}};
    state.known_recipes = Json::array({"lasagne", "ribeye_steak"});
    state.achieved_milestones = Json::array({"open_for_business", "hundred_covers"});
    state.kitchen_placements =
        Json::array({Json{{"equipment_id", "stove_old"}, {"x", 1}, {"y", 2}}});
    Json before = state.to_dict();
    ASSERT_TRUE(saves.save(before));

    // The reset puts other values back, such as 800 for the money, so the 1234.5 compared below
    // can only come from the file.
    state.reset();
    EXPECT_NE(state.money, 1234.5);
    state.from_dict(saves.load_data());
    expect_same(before, state.to_dict(), "state");
    EXPECT_EQ(state.kitchen_placements[0]["equipment_id"], "stove_old");
    EXPECT_EQ(to_int(state.kitchen_placements[0]["x"], -1), 1);
    EXPECT_EQ(to_int(state.kitchen_placements[0]["y"], -1), 2);

    // The raw text fixes the layout on disk: exactly "version" and "data" at the top, indented
    // with tabs.
    Json raw = Json::parse(read_file(saves.path()));
    EXPECT_EQ(raw["version"], 1);
    EXPECT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw["data"].size(), 56u);
    EXPECT_NE(read_file(saves.path()).find("\n\t\"data\""), std::string::npos);
}

TEST_F(SaveTest, FromDictConvertsTypesAndIgnoresAbsentOrWrongKeys) {
    state.welcome_seen = true;
    Json before = state.to_dict();
    state.from_dict(Json::object());
    EXPECT_EQ(state.to_dict(), before);

    // The reals and integers are converted: 3.9 is cut to day 3, 7 becomes 7.0 and 1 becomes true.
    // A number or a string where a list belongs must leave a list in the state.
    state.from_dict(
        Json{{"day", 3.9}, {"money", 7}, {"overbook", 1}, {"staff", 5}, {"decor", "x"}});
    EXPECT_EQ(state.day, 3);
    EXPECT_DOUBLE_EQ(state.money, 7.0);
    EXPECT_TRUE(state.overbook);
    EXPECT_TRUE(state.staff.is_array());
    EXPECT_TRUE(state.decor.is_array());
}

TEST_F(SaveTest, CorruptOrOddFilesLoadAsEmpty) {
    struct Case {
        const char* text;
        bool logs;
    };
    // Text that does not parse, or parses to something other than an object, is logged as corrupt.
    // An object without a usable "data" object also loads as empty, but without that message.
    for (const Case& c :
         {Case{"not json", true}, Case{"", true}, Case{"[1,2]", true}, Case{"12", true},
          Case{R"({"version": 1})", false}, Case{R"({"version": 1, "data": 7})", false}}) {
        user.write("savegame.json", c.text);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(saves.load_data().empty()) << c.text;
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("SaveManager: corrupt save file") != std::string::npos, c.logs)
            << c.text;
        EXPECT_EQ(saves.summary(), Json({{"has", false}}));
    }
}

TEST_F(SaveTest, NewerVersionsLoadTheirData) {
    user.write("savegame.json", R"({"version": 100, "data": {"money": 50.0}})");
    EXPECT_DOUBLE_EQ(real_of(saves.load_data(), "money", 0.0), 50.0);
}

TEST_F(SaveTest, SummaryAndDelete) {
    EXPECT_FALSE(saves.has_save());
    EXPECT_EQ(saves.summary(), Json({{"has", false}}));
    state.day = 12;
    state.money = 1234.0;
    // The summary shows popularity on a scale of five stars, so 0.8 reads as 4.0.
    state.popularity = 0.8;
    state.venue_name = "Möwe";
    saves.save(state.to_dict());
    Json s = saves.summary();
    EXPECT_TRUE(s["has"].get<bool>());
    EXPECT_EQ(s["name"], "Möwe");
    EXPECT_EQ(int_of(s, "day", 0), 12);
    EXPECT_DOUBLE_EQ(real_of(s, "money", 0), 1234.0);
    EXPECT_DOUBLE_EQ(real_of(s, "stars", 0), 4.0);
    saves.delete_save();
    EXPECT_FALSE(saves.has_save());
    EXPECT_EQ(saves.summary(), Json({{"has", false}}));
    saves.delete_save();  // a missing file is fine
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousSave) {
    state.money = 321.0;
    ASSERT_TRUE(saves.save(state.to_dict()));
    state.money = 999.0;
    {
        // The inner block bounds the life of the limit, so it covers the failing save and not the
        // checks after it.
        test::FileSizeLimit disk_full(64);  // far smaller than any save
        testing::internal::CaptureStderr();
        // The failure has to be reported twice, by the return value for the caller and by a
        // message for the log.
        EXPECT_FALSE(saves.save(state.to_dict()));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("SaveManager: cannot write save"),
                  std::string::npos);
    }
    EXPECT_DOUBLE_EQ(real_of(saves.load_data(), "money", 0.0), 321.0);
    // Nothing of the failed write is left beside the save.
    int files = 0;
    // A partly written temporary file would show up here as a second entry or under another name.
    for (const auto& entry : std::filesystem::directory_iterator(user.path())) {
        EXPECT_EQ(entry.path().filename(), "savegame.json");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SaveTest, MissingDirectoryFailsToSave) {
    // The save does not create missing parent directories; it reports failure instead.
    SaveManager nowhere(user.path() / "no" / "such");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(nowhere.save(Json::object()));
    // The text is not checked, but fetching it ends the capture, and gtest allows only one capture
    // of stderr at a time.
    testing::internal::GetCapturedStderr();
}

}  // namespace isle
