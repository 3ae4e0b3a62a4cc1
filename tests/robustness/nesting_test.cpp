// Files nested far deeper than any real one read as damaged, never as a crash.

#include <gtest/gtest.h>

#include <string>

#include "save/save_manager.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "services/json.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

std::string nested(int levels, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// An object whose member "deep" holds `levels` levels of lists.
std::string object_with_depth(int levels) { return R"({"deep": )" + nested(levels - 1) + "}"; }

}  // namespace

TEST(JsonNesting, DocumentsDeeperThanTheLimitAreDiscarded) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {nested(MAX_JSON_DEPTH), true},
        {nested(MAX_JSON_DEPTH + 1), false},
        {nested(50000), false},  // what crashed the main menu's save summary
        {object_with_depth(MAX_JSON_DEPTH), true},
        {std::string(R"({"a": {"b": )") + nested(MAX_JSON_DEPTH - 1) + "}}", false},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        {R"({"s": ")" + nested(200) + R"(\"[[[[", "t": "\\"})", true},
        {"[" + std::string(100000, '[') + "}", false},  // unbalanced and deep: damaged either way
    };
    for (const Case& c : cases) {
        const Json value = parse_json(c.text);
        EXPECT_EQ(!value.is_discarded(), c.accepted) << c.text.substr(0, 80);
    }
}

TEST(JsonNesting, EveryLoaderTreatsADeepFileAsDamaged) {
    test::TempDir dir;
    const std::string deep = object_with_depth(50000);

    // The save: no game to continue, and the summary (the main menu) survives.
    dir.write(SaveManager::FILE_NAME, R"({"version": 1, "data": )" + deep + "}");
    SaveManager saves(dir.path());
    EXPECT_TRUE(saves.load_data().empty());
    EXPECT_FALSE(flag_of(saves.summary(), "has", true));

    // A dataset: left out of the catalogue, the others load.
    test::TempDir data;
    data.write("deep.json", deep);
    data.write("fine.json", R"({"x": 1})");
    GameData catalogue;
    catalogue.load(data.path());
    EXPECT_EQ(catalogue.get_dataset("deep"), nullptr);
    EXPECT_NE(catalogue.get_dataset("fine"), nullptr);

    // A string table: the language is not offered.
    test::TempDir locales;
    locales.write("en.json", R"({"_meta": {"code": "en"}, "k": "text"})");
    locales.write("xx.json", R"({"_meta": {"code": "xx"}, "k": )" + nested(50000) + "}");
    I18n i18n(locales.path(), dir.path());
    EXPECT_TRUE(i18n.has_language("en"));
    EXPECT_FALSE(i18n.has_language("xx"));
}

}  // namespace isle
