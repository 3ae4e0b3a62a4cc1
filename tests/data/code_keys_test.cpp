// Every string-table key the code names literally exists in every shipped language, so a key
// renamed or forgotten in one table shows up here instead of as a raw key on the player's screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "services/json.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

const char* const LANGUAGES[] = {"en", "de", "ru", "uk"};

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> table_keys(const std::string& code) {
    std::set<std::string> keys;
    const Json table = parse_json(read_text(test::shipped_locales_dir() / (code + ".json")));
    if (!table.is_object()) return keys;
    for (const auto& [key, value] : table.items()) keys.insert(key);
    return keys;
}

// A literal is taken for a key when it is dotted lower-case words whose first word begins some
// key of the English table; file names ("savegame.json", "settings.cfg") and the starts of keys
// built at run time ("report.delivery_") are not keys.
bool looks_like_key(const std::string& literal, const std::set<std::string>& prefixes) {
    static const std::regex dotted("[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+");
    static const std::set<std::string> file_endings = {"json", "cfg", "svg", "png",
                                                       "tmp",  "h",   "cpp"};
    if (!std::regex_match(literal, dotted)) return false;
    if (literal.back() == '_') return false;  // the start of a key the code completes
    const std::string last = literal.substr(literal.rfind('.') + 1);
    if (file_endings.count(last) > 0) return false;
    return prefixes.count(literal.substr(0, literal.find('.'))) > 0;
}

// Every key-like literal of the game's sources, with the first file that names it.
std::map<std::string, std::string> keys_in_code(const std::set<std::string>& prefixes) {
    static const std::regex literal("\"([^\"\\\\\\n]*)\"");
    std::map<std::string, std::string> found;
    for (const char* folder : {"src", "scenes"}) {
        const std::filesystem::path root = test::source_dir() / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string text = read_text(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                const std::string candidate = (*it)[1].str();
                if (looks_like_key(candidate, prefixes))
                    found.emplace(
                        candidate,
                        std::filesystem::relative(entry.path(), test::source_dir()).string());
            }
        }
    }
    return found;
}

}  // namespace

TEST(CodeKeys, EveryKeyTheCodeNamesExistsInEveryLanguage) {
    const std::set<std::string> english = table_keys("en");
    std::set<std::string> prefixes;
    for (const std::string& key : english) prefixes.insert(key.substr(0, key.find('.')));

    const auto named = keys_in_code(prefixes);
    EXPECT_GT(named.size(), 100u) << "the scan found too few keys to be looking at the sources";
    for (const char* code : LANGUAGES) {
        const std::set<std::string> keys = table_keys(code);
        for (const auto& [key, file] : named)
            EXPECT_TRUE(keys.count(key) > 0)
                << code << ".json lacks \"" << key << "\" named in " << file;
    }
}

}  // namespace isle

namespace isle {

// Money arrives with its currency sign already placed as the language places it, so a table
// that writes "€" beside a placeholder would show it twice.
TEST(CodeKeys, NoTextWritesTheCurrencyBesideAPlaceholder) {
    const std::regex beside("€\\s?\\{\\w+\\}|\\{\\w+\\}[\\s\u00a0]?€");
    for (const char* code : LANGUAGES) {
        const Json table =
            parse_json(read_text(test::shipped_locales_dir() / (std::string(code) + ".json")));
        ASSERT_TRUE(table.is_object()) << code;
        EXPECT_TRUE(table.contains("format.money") && table.contains("format.decimal")) << code;
        for (const auto& [key, value] : table.items()) {
            if (!value.is_string() || key == "format.money") continue;
            EXPECT_FALSE(std::regex_search(value.get<std::string>(), beside))
                << code << ": " << key;
        }
    }
}

}  // namespace isle
