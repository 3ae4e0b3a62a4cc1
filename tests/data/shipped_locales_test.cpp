/*
 * Checks the shipped translation tables in two ways. The raw JSON files are compared with each
 * other for equal keys, equal placeholders and text in the right script, with English as the
 * reference. The I18n object of the fixture is then asked whether keys used by the game have a
 * text in each of the four languages. Those keys are gathered as NameKey records, by fixed
 * catalogue rules, by a recursive sweep through the datasets or from lists in the tests, and
 * expect_resolves looks them up and reports their origin. The game data must be loaded before keys
 * are gathered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "progression/postcard.h"
#include "services/i18n.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// The test of the available languages holds its own literal with the same codes and compares it
// exactly, so a new language has to be added in both places.
const std::vector<std::string> SHIPPED = {"de", "en", "ru", "uk"};

Json read_table(const std::string& code) {
    // Binary mode keeps the bytes as they are on disk. If the file cannot be opened, the text
    // stays empty and parse_json receives an empty string.
    std::ifstream in(test::shipped_locales_dir() / (code + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return parse_json(text.str());
}

// Calls f(name) for every placeholder {name} of lower-case letters and underscores, and
// answers the text with the placeholders taken out.
template <typename F>
std::string scan_placeholders(const std::string& text, F&& f) {
    // Working on bytes is fine for UTF-8, since no byte of a multi-byte character falls in the
    // range a to z.
    auto name_char = [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; };
    std::string rest;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        if (text[i] == '{') {
            while (end < text.size() && name_char(text[end])) ++end;
            // The name must have at least one character and be closed by a brace, so "{}" and
            // "{Name}" are not placeholders. In "Hi {name}!" the brace is at 3 and end stops at 8,
            // so f gets "name", the scan goes on at 9 and the rest becomes "Hi !".
            if (end > i + 1 && end < text.size() && text[end] == '}') {
                f(text.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
        }
        // A brace that opens no placeholder is kept as ordinary text and the scan moves on by one
        // byte only, so "{{a}" still yields the name "a".
        rest += text[i++];
    }
    return rest;
}

// A set ignores order and repetition, so a translation may move a placeholder within the sentence
// or use it twice.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    scan_placeholders(text, [&](const std::string& name) { found.insert(name); });
    return found;
}

// A localisation key a dataset gives or implies, and where it was found.
struct NameKey {
    std::string key;
    std::string origin;
};

void add(std::vector<NameKey>& out, const std::string& key, const std::string& origin) {
    out.push_back({key, origin});
}

// The keys that the datasets give by the rules of the data catalogue: name keys that default to
// the id, keys that must be given, and the co-op role keys built from the role names.
std::vector<NameKey> catalogue_name_keys() {
    std::vector<NameKey> out;
    for (const char* dataset : {"dishes", "ingredients", "formats"}) {
        const Json& entries = dataset_object(dataset);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const Json& entry = as_object(*it);
            std::string origin = std::string(dataset) + "/" + it.key();
            // A dish, ingredient or format without a name_key uses its own id as the key, so that
            // id then needs a text in each language.
            add(out, str_of(entry, "name_key", it.key()), origin);
            // A format has no such default for its description: without a desc_key the collected
            // key is empty, which the catalogue test reports.
            if (std::string(dataset) == "formats") add(out, str_of(entry, "desc_key", ""), origin);
        }
    }
    struct Listed {
        const char* dataset;
        const char* list;
        const char* key;
        // Tells whether an entry without the key falls back to its id. Where this is false, the
        // collected key stays empty so that the test can report the gap.
        bool id_default;
    } listed[] = {
        {"suppliers", "suppliers", "name_key", true},
        {"milestones", "milestones", "name_key", true},
        {"events", "events", "name_key", false},
        {"drinks", "menu", "name_key", false},
        {"backgrounds", "backgrounds", "name_key", true},
        {"backgrounds", "backgrounds", "desc_key", false},
        {"weather", "conditions", "key", false},
    };
    for (const auto& l : listed) {
        const Json& entries = list_of(dataset_object(l.dataset), l.list);
        for (size_t i = 0; i < entries.size(); ++i) {
            const Json& entry = as_object(entries[i]);
            std::string id = str_of(entry, "id", "");
            // The origin uses the position in the list, as an entry may lack an id: the third
            // event is reported as "events/events/2".
            std::string origin = std::string(l.dataset) + "/" + l.list + "/" + std::to_string(i);
            add(out, str_of(entry, l.key, l.id_default ? id : ""), origin);
        }
    }
    const Json* roles = member(dataset_object("coop"), "roles");
    // If roles is absent or not an array, three standard roles take its place. The list is a copy,
    // because one branch refers to the dataset and the other is a temporary.
    Json role_list =
        roles != nullptr && roles->is_array() ? *roles : Json::array({"cook", "waiter", "bar"});
    for (const Json& role : role_list) {
        // The role "cook" gives two keys, "coop.role.cook" and "coop.effect.cook".
        std::string id = to_str(role, "");
        add(out, "coop.role." + id, "coop/roles");
        add(out, "coop.effect." + id, "coop/roles");
    }
    return out;
}

// Every member named "key" or "..._key" anywhere in any dataset, and every entry of a list of
// keys, so that datasets added later are covered without naming them here.
void sweep(const Json& value, const std::string& path, std::vector<NameKey>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& name = it.key();
            std::string here = path + "/" + name;
            // The length test leaves out a member called just "_key"; at least one character must
            // come before the suffix.
            bool key_member = name == "key" || (name.size() > 4 && name.ends_with("_key"));
            if (key_member && it->is_string()) add(out, it->get<std::string>(), here);
            // This list holds the keys directly as strings, so the test on member names would not
            // find them.
            if (name == "doneness_targets" && it->is_array())
                for (const Json& k : *it) add(out, to_str(k, ""), here);
            // The descent happens for key members too. A string or number ends it at once, while
            // objects and arrays can hold further keys at any depth.
            sweep(*it, here, out);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            sweep(value[i], path + "/" + std::to_string(i), out);
    }
}

std::vector<NameKey> swept_name_keys() {
    std::vector<NameKey> out;
    // The order of directory entries is unspecified, so callers must not depend on the order of
    // the result.
    for (const auto& file : std::filesystem::directory_iterator(test::shipped_data_dir())) {
        if (file.path().extension() != ".json") continue;
        std::string name = file.path().stem().string();
        // The file name without its extension serves as the dataset name; a file for which no
        // dataset is loaded is skipped.
        if (const Json* data = GameData::global().get_dataset(name)) sweep(*data, name, out);
    }
    return out;
}

}  // namespace

class ShippedLocalesTest : public test::ShippedDataTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the translator starts on the shipped tables with
        // a temporary directory as the user folder.
        ShippedDataTest::SetUp();
        i18n.start(test::shipped_locales_dir(), user.path());
    }
    // Uses EXPECT, so a single run lists each gap for all keys and languages.
    void expect_resolves(const std::vector<NameKey>& keys) {
        for (const auto& k : keys)
            for (const auto& code : SHIPPED)
                EXPECT_TRUE(i18n.has_text(code, k.key))
                    << code << " lacks \"" << k.key << "\" from " << k.origin;
    }

    // Declared before i18n, so the directory object is destroyed after the translator that was
    // given its path.
    test::TempDir user;
    I18n i18n;
};

TEST_F(ShippedLocalesTest, FourLanguagesShipWithMetaAndTheSameKeys) {
    Json en = read_table("en");
    ASSERT_TRUE(en.is_object());
    for (const auto& code : SHIPPED) {
        Json table = read_table(code);
        ASSERT_TRUE(table.is_object()) << code;
        const Json* meta = member(table, "_meta");
        ASSERT_TRUE(meta != nullptr && meta->is_object()) << code;
        EXPECT_EQ(str_of(*meta, "code", ""), code);
        EXPECT_FALSE(str_of(*meta, "name", "").empty()) << code;
        EXPECT_FALSE(str_of(*meta, "native", "").empty()) << code;

        // Two passes are needed for equal key sets: this one finds keys that English does not
        // have, the later one finds English keys that this table lacks.
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (it.key() == "_meta") continue;
            EXPECT_TRUE(en.contains(it.key())) << code << " has extra key " << it.key();
            // Must come before get<std::string>(), which throws on a value that is not a string.
            ASSERT_TRUE(it->is_string()) << code << " " << it.key();
            std::string text = it->get<std::string>();
            EXPECT_NE(text.find_first_not_of(" \t\r\n"), std::string::npos)
                << code << " " << it.key() << " is blank";
        }
        for (auto it = en.begin(); it != en.end(); ++it)
            EXPECT_TRUE(table.contains(it.key())) << code << " lacks " << it.key();
    }

    Json codes = Json::array();
    for (const Json& lang : i18n.available_languages()) codes.push_back(lang["code"]);
    EXPECT_EQ(codes, Json::array({"de", "en", "ru", "uk"}));
}

TEST_F(ShippedLocalesTest, TranslationsKeepThePlaceholdersOfTheEnglishText) {
    Json en = read_table("en");
    for (const auto& code : SHIPPED) {
        Json table = read_table(code);
        for (auto it = en.begin(); it != en.end(); ++it) {
            if (it.key() == "_meta") continue;
            // A key absent from the translation reads as empty text and so has no placeholders. It
            // fails here only if the English text has some; the test of equal keys covers the
            // rest.
            EXPECT_EQ(placeholders(str_of(table, it.key(), "")),
                      placeholders(it->get<std::string>()))
                << code << " " << it.key();
        }
    }
}

TEST_F(ShippedLocalesTest, CyrillicTablesHoldNoLatinTextAndNoLettersOfTheOtherLanguage) {
    // Latin letters outside placeholders mean an untranslated text; letters that only Russian
    // (or only Ukrainian) has mean a text pasted from the other table.
    struct Case {
        const char* code;
        // The letters are strings, not chars, because each takes two bytes in UTF-8 and has to be
        // searched for as a substring.
        std::vector<std::string> foreign;
    } cases[] = {{"ru", {"і", "ї", "є", "ґ", "І", "Ї", "Є", "Ґ"}},
                 {"uk", {"ы", "э", "ъ", "ё", "Ы", "Э", "Ъ", "Ё"}}};
    for (const auto& c : cases) {
        Json table = read_table(c.code);
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (it.key() == "_meta") continue;
            // Placeholder names are Latin, so they are taken out before the search for Latin
            // letters; the callback has nothing to do.
            std::string text = scan_placeholders(it->get<std::string>(), [](const std::string&) {});
            bool latin = std::any_of(text.begin(), text.end(), [](char ch) {
                // The cast is required: bytes of Cyrillic text can be negative as char, and
                // passing such a value to isalpha is undefined.
                return std::isalpha(static_cast<unsigned char>(ch)) != 0;
            });
            bool other = std::any_of(
                c.foreign.begin(), c.foreign.end(),
                [&](const std::string& letter) { return text.find(letter) != std::string::npos; });
            EXPECT_FALSE(latin || other)
                << c.code << " " << it.key() << ": " << it->get<std::string>();
        }
    }
}

TEST_F(ShippedLocalesTest, NewGameIsTranslated) {
    for (const auto& code : SHIPPED) EXPECT_TRUE(i18n.has_text(code, "menu.new_game")) << code;
    i18n.set_language("en");
    std::string english = i18n.t("menu.new_game");
    // Having a text is not enough here: one that merely repeats the English wording fails. Russian
    // is checked for presence only.
    for (const char* code : {"uk", "de"}) {
        i18n.set_language(code);
        EXPECT_NE(i18n.t("menu.new_game"), english) << code;
    }
}

// These keys are put together in code or named by a screen, so neither the catalogue rules nor the
// sweep would collect them.
TEST_F(ShippedLocalesTest, KeysTheRulesBuildHaveTexts) {
    std::vector<NameKey> keys;
    for (const char* grade : {"green", "yellow", "red"})
        add(keys, std::string("insp.") + grade, "inspection grades");
    for (const char* outcome : {"delivered", "failed_storm", "failed_supplier"})
        add(keys, std::string("report.delivery_") + outcome, "delivery outcomes");
    for (const char* tier : {"great", "good", "ok", "bad"})
        for (int i = 0; i < 2; ++i)
            add(keys, "review." + std::string(tier) + "." + std::to_string(i), "review templates");
    // The key comes from the postcard code itself, so a change in how it picks taglines is
    // followed without editing this list.
    for (double stars : {0.0, 1.5, 3.0, 4.0, 4.5})
        add(keys, Postcard::tagline_key(stars), "taglines");
    for (const char* key : {"postcard.header", "postcard.days", "postcard.stars", "postcard.served",
                            "postcard.signature", "postcard.awards", "awards.postcard"})
        add(keys, key, "postcard screen");
    expect_resolves(keys);
}

TEST_F(ShippedLocalesTest, EveryNameKeyOfTheCatalogueRulesResolves) {
    std::vector<NameKey> keys = catalogue_name_keys();
    EXPECT_FALSE(keys.empty());
    // Checked apart from the lookup, so a required key that was left out is reported by its place
    // in the data.
    for (const auto& k : keys) EXPECT_FALSE(k.key.empty()) << "no name key at " << k.origin;
    expect_resolves(keys);
}

TEST_F(ShippedLocalesTest, EveryKeyMemberOfEveryDatasetResolves) {
    std::vector<NameKey> keys = swept_name_keys();
    EXPECT_FALSE(keys.empty());
    // The sweep has no rule to tell an optional key from a required one, so empty values are
    // dropped here; the catalogue test is the one that rejects them.
    std::vector<NameKey> given;
    for (const auto& k : keys)
        if (!k.key.empty()) given.push_back(k);
    expect_resolves(given);
}

}  // namespace isle
