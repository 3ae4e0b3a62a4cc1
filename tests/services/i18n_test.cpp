/*
 * Runs the translation service on real locale and settings files in two temporary directories. The
 * fixture writes an English, a German and a Ukrainian table, and tests add or replace files before
 * they construct a service, because construction is when the tables are read and the language is
 * chosen. Lookups, plural forms, language changes and listener calls are then checked through the
 * service itself. A choice that must outlive the object is checked by reading settings.cfg or by
 * starting another service on the same directories.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/i18n.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

// Binary mode keeps line endings as they are on disk, so comparisons are byte for byte. A file
// that cannot be opened reads as an empty string, not as an error.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class I18nTest : public ::testing::Test {
protected:
    // The German table has three gaps, one for each way to fall back to English: only.en is
    // missing, empty.de is empty and number.de holds a number.
    void SetUp() override {
        put("en", {{"_meta", {{"code", "en"}, {"name", "English"}, {"native", "English"}}},
                   {"menu.new_game", "New game"},
                   {"report.net", "Net: {amount}"},
                   {"only.en", "Only English"},
                   {"empty.de", "English for the empty one"},
                   {"number.de", "English for the number"}});
        put("de", {{"_meta", {{"code", "de"}, {"name", "German"}, {"native", "Deutsch"}}},
                   {"menu.new_game", "Neues Spiel"},
                   {"report.net", "Netto: {amount}"},
                   {"empty.de", ""},
                   {"number.de", 7}});
        put("uk", {{"_meta", {{"code", "uk"}, {"name", "Ukrainian"}, {"native", "Українська"}}},
                   {"menu.new_game", "Нова гра"}});
    }

    // The code given here only makes the file name. A table's language comes from its _meta code,
    // or from the file name when it has no _meta, so a test may put an "en" table without one.
    void put(const std::string& code, const Json& table) {
        locales.write(code + ".json", table.dump());
    }
    std::filesystem::path settings() const { return user.path() / "settings.cfg"; }
    // A fresh service on the fixture directories, as the game starts one.
    I18n start(const std::string& system = "") {
        // The callback holds its own copy of the name, since the parameter is gone once this
        // function returns.
        return I18n(locales.path(), user.path(), [system] { return system; });
    }

    // gtest builds a new fixture for each test, so files written by one test are not seen by the
    // next.
    test::TempDir locales;
    test::TempDir user;
};

// All the files must be in place before start(). Of those added here only nometa.json is usable;
// the others are each unfit in a different way.
TEST_F(I18nTest, LoadsEveryTableAndSkipsBrokenFilesWithTheirLogLine) {
    locales.write("empty.json", "");
    locales.write("broken.json", "{\"a\": ");
    locales.write("listy.json", "[\"a\"]");
    locales.write("nothing.json", "null");
    locales.write("notes.txt", "{}");
    locales.write("nometa.json", R"({"menu.new_game": "x"})");
    std::filesystem::create_directories(locales.path() / "folder.json");
    // The link shows up in the directory listing but cannot be opened, so it is reported as
    // unreadable, while the directory above is passed over in silence.
    std::filesystem::create_symlink(locales.path() / "absent", locales.path() / "dangling.json");

    // Capturing has to begin before the service is built, because the constructor writes these log
    // lines.
    testing::internal::CaptureStderr();
    I18n i18n = start();
    std::string log = testing::internal::GetCapturedStderr();

    // The list is sorted by code, so it does not depend on the order in which the file system
    // lists the directory. Without _meta, the file name serves as code, name and native name.
    Json expected = Json::array({
        {{"code", "de"}, {"name", "German"}, {"native", "Deutsch"}},
        {{"code", "en"}, {"name", "English"}, {"native", "English"}},
        {{"code", "nometa"}, {"name", "nometa"}, {"native", "nometa"}},
        {{"code", "uk"}, {"name", "Ukrainian"}, {"native", "Українська"}},
    });
    EXPECT_EQ(i18n.available_languages(), expected);
    EXPECT_TRUE(i18n.has_text("nometa", "menu.new_game"));
    // _meta describes the table and must not be reachable as a text.
    EXPECT_FALSE(i18n.has_text("en", "_meta"));

    // The path is part of the match, so the same message about another file cannot satisfy the
    // check.
    auto logged = [&](const std::string& line, const char* file) {
        return log.find(line + (locales.path() / file).string()) != std::string::npos;
    };
    EXPECT_TRUE(logged("I18n: empty/unreadable locale: ", "empty.json"));
    EXPECT_TRUE(logged("I18n: empty/unreadable locale: ", "dangling.json"));
    EXPECT_TRUE(logged("I18n: malformed locale JSON: ", "broken.json"));
    EXPECT_TRUE(logged("I18n: malformed locale JSON: ", "listy.json"));
    EXPECT_TRUE(logged("I18n: malformed locale JSON: ", "nothing.json"));
    EXPECT_EQ(log.find("notes.txt"), std::string::npos);
    EXPECT_EQ(log.find("folder.json"), std::string::npos);
}

TEST_F(I18nTest, MetaCodeNamesTheLanguageAndALaterFileOfTheSameCodeReplacesTheEarlier) {
    // This name sorts after de.json, and its _meta claims the same code, so it is the one that
    // stays. The raw string needs the x delimiter because the text itself contains a bracket
    // followed by a quote.
    locales.write(
        "zz_german.json",
        R"x({"_meta": {"code": "de"}, "menu.new_game": "Neues Spiel (zweite Fassung)"})x");
    // A _meta that is not an object counts as absent: the table still loads under its file name.
    locales.write("bad_meta.json", R"({"_meta": 5, "menu.new_game": "x"})");
    I18n i18n = start("de");
    EXPECT_EQ(i18n.t("menu.new_game"), "Neues Spiel (zweite Fassung)");
    EXPECT_FALSE(i18n.has_text("de", "report.net"));  // the whole table was replaced
    EXPECT_TRUE(i18n.has_language("bad_meta"));
    Json langs = i18n.available_languages();
    EXPECT_EQ(langs[0], (Json{{"code", "bad_meta"}, {"name", "bad_meta"}, {"native", "bad_meta"}}));
    // The name and native name fall back to the code "de". "German" and "Deutsch" from the first
    // file are not carried over.
    EXPECT_EQ(langs[1], (Json{{"code", "de"}, {"name", "de"}, {"native", "de"}}));
}

TEST_F(I18nTest, WithoutTablesEveryKeyReadsAsItself) {
    testing::internal::CaptureStderr();
    // A missing directory is logged but does not stop construction. The language is still "en",
    // even though no English table exists.
    I18n i18n(locales.path() / "absent", user.path());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("I18n: locales dir not found: " + (locales.path() / "absent").string()),
              std::string::npos);
    EXPECT_EQ(i18n.t("menu.new_game"), "menu.new_game");
    EXPECT_EQ(i18n.t("report.net", {{"amount", "1.00"}}), "report.net");
    EXPECT_EQ(i18n.current_language(), "en");
    EXPECT_TRUE(i18n.available_languages().empty());

    I18n blank;
    EXPECT_EQ(blank.t("does.not.exist"), "does.not.exist");
}

TEST_F(I18nTest, LooksUpTheCurrentLanguageThenEnglishThenTheKey) {
    // The system name is cut down to "de" before it is matched with a table.
    I18n i18n = start("de_DE.UTF-8");
    ASSERT_EQ(i18n.current_language(), "de");
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"menu.new_game", "Neues Spiel"},          {"only.en", "Only English"},  // missing in de
        {"empty.de", "English for the empty one"},                               // empty in de
        {"number.de", "English for the number"},  // not a string in de
        {"does.not.exist", "does.not.exist"},     // in no table
    };
    for (const auto& c : cases) EXPECT_EQ(i18n.t(c.key), c.text) << c.key;
}

TEST_F(I18nTest, FillsNamedPlaceholdersOnce) {
    // This replaces the fixture's English table. In "odd" with n = 5 only the inner {n} of {{n}}
    // is a placeholder, which gives {5}; the unclosed "{n ", the unknown name and the stray braces
    // stay as text.
    put("en", {{"n", "{n} guests"},
               {"two", "{dish} for {n}, {dish} again"},
               {"odd", "{{n}} {n {unknown} }{"},
               {"nums", "{i}|{r}|{b}"}});
    I18n i18n = start();
    struct Case {
        const char* key;
        Json args;
        const char* text;
    } cases[] = {
        {"n", {{"n", 3}}, "3 guests"},
        {"n", Json::object(), "{n} guests"},
        {"n", {{"other", 1}}, "{n} guests"},
        {"n", {{"n", "{n}"}}, "{n} guests"},  // a value is not expanded again
        {"two", {{"dish", "Paella"}, {"n", "2"}}, "Paella for 2, Paella again"},
        {"odd", {{"n", 5}}, "{5} {n {unknown} }{"},
        {"nums", {{"i", -4}, {"r", 2.5}, {"b", true}}, "-4|2.5|true"},
        {"missing.key", {{"n", 1}}, "missing.key"},
    };
    // The failure message names the row, since all rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(i18n.t(c.key, c.args), c.text) << c.key << c.args;
    // An array has no names to look up, so nothing is filled in.
    EXPECT_EQ(i18n.t("n", Json::array({1, 2})), "{n} guests");
}

// In {n|a|b} the value of n picks one of the forms. English and German use the first form for 1
// alone, so 21 takes "Gäste". Russian goes by the last digits: 1 and 21 take the first form, 3 and
// 24 the second, 5 and 0 the third, as do 11, 12 and 114, whose last two digits are in the teens.
// The sign is ignored, so -2 goes like 2, and a fraction such as 2.5 takes the second form.
TEST_F(I18nTest, AWordTakesTheFormTheCountCallsForInEachLanguage) {
    put("en", {{"_meta", {{"code", "en"}}},
               {"guests", "{n} {n|guest|guests}"},
               {"only.en", "{n|day|days}"}});
    put("de", {{"_meta", {{"code", "de"}}}, {"guests", "{n} {n|Gast|Gäste}"}});
    put("ru", {{"_meta", {{"code", "ru"}}}, {"guests", "{n} {n|гость|гостя|гостей}"}});
    I18n i18n = start();
    struct Case {
        const char* language;
        const char* key;
        // Json lets one column hold whole numbers, fractions, text and a flag.
        Json n;
        const char* text;
    } cases[] = {
        {"en", "guests", 1, "1 guest"},        {"en", "guests", 0, "0 guests"},
        {"en", "guests", 2, "2 guests"},       {"en", "guests", 1.5, "1.5 guests"},
        {"en", "guests", "1", "1 guest"},  // counts passed as plain text
        {"en", "guests", "1,5", "1,5 guests"}, {"de", "guests", 1, "1 Gast"},
        {"de", "guests", 21, "21 Gäste"},      {"ru", "guests", 1, "1 гость"},
        {"ru", "guests", 21, "21 гость"},      {"ru", "guests", 3, "3 гостя"},
        {"ru", "guests", 24, "24 гостя"},      {"ru", "guests", 5, "5 гостей"},
        {"ru", "guests", 11, "11 гостей"},     {"ru", "guests", 12, "12 гостей"},
        {"ru", "guests", 114, "114 гостей"},   {"ru", "guests", 0, "0 гостей"},
        {"ru", "guests", -2, "-2 гостя"},      {"ru", "guests", 2.5, "2.5 гостя"},
        {"ru", "guests", true, "true гостей"},  // not a count: the last form
        {"ru", "only.en", 1, "day"},            // the English text on the Russian rule
        {"ru", "only.en", 3, "days"},           // fewer forms than the rule has: the last
    };
    // One service runs through all the rows, so a change of language must take effect on the next
    // lookup without a restart.
    for (const auto& c : cases) {
        i18n.set_language(c.language);
        EXPECT_EQ(i18n.t(c.key, {{"n", c.n}}), c.text) << c.language << " " << c.n;
    }
    // This relies on the last row of the table having left the service in Russian.
    EXPECT_EQ(i18n.t("guests", {{"m", 1}}), "{n} {n|гость|гостя|гостей}");  // no value: as written
}

// A stored code counts only if its table exists, and so does the system's. With "fr" stored and
// uk_UA as the system, "fr" is dropped and "uk" is taken; "pt_BR" and "C" match no table and end
// at English.
TEST_F(I18nTest, StartChoosesStoredThenSystemThenEnglishAndWritesNothing) {
    struct Case {
        const char* stored;  // nullptr: no settings file
        const char* system;
        const char* chosen;
    } cases[] = {
        {"[locale]\ncode = de\n", "uk_UA.UTF-8", "de"},
        {"[locale]\ncode = fr\n", "uk_UA.UTF-8", "uk"},  // a language that no longer ships
        {"[other]\ncode = de\n", "UK", "uk"},
        {nullptr, "de-AT", "de"},
        {nullptr, "pt_BR", "en"},
        {nullptr, "", "en"},
        {"garbage without sections\n[locale\n", "C", "en"},
    };
    for (const auto& c : cases) {
        // The file of the previous row has to go, or a row without settings would read it.
        std::filesystem::remove(settings());
        if (c.stored != nullptr) user.write("settings.cfg", c.stored);
        int calls = 0;
        // The constructor already makes a first choice without the row's system name. The listener
        // and the callback are then set, and start() chooses again, so a notice sent while
        // starting would be counted.
        I18n i18n(locales.path(), user.path());
        i18n.subscribe([&](const std::string&) { ++calls; });
        i18n.set_system_language([&] { return std::string(c.system); });
        i18n.start(locales.path(), user.path());
        EXPECT_EQ(i18n.current_language(), c.chosen) << c.system;
        EXPECT_EQ(calls, 0);
        // Starting may only read the settings: no file appears, and an existing one keeps its
        // bytes even when its language was refused or its text is garbage.
        EXPECT_EQ(std::filesystem::exists(settings()), c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(read_file(settings()), c.stored);
        }
    }
}

TEST_F(I18nTest, SetLanguageStoresTheCodeKeepsOtherSettingsAndNotifies) {
    // Saving rewrites the whole file. Other keys and sections keep their values and order, the new
    // code takes the place of the old one, the comment is dropped and a blank line separates the
    // sections.
    user.write("settings.cfg",
               "top = 1\n\n[audio]\nvolume = 3\n; a comment\n[locale]\nextra = kept\ncode = en\n"
               "[video]\nfull = yes\n");
    I18n i18n = start();
    std::vector<std::string> heard;
    i18n.subscribe([&](const std::string& code) { heard.push_back(code); });

    i18n.set_language("de");
    EXPECT_EQ(i18n.current_language(), "de");
    EXPECT_EQ(i18n.t("menu.new_game"), "Neues Spiel");
    // One change gives one call, with the new code as its argument.
    EXPECT_EQ(heard, std::vector<std::string>{"de"});
    EXPECT_EQ(read_file(settings()),
              "top = 1\n\n[audio]\nvolume = 3\n\n[locale]\nextra = kept\ncode = de\n\n"
              "[video]\nfull = yes\n");

    // The next start takes the stored language whatever the system says.
    EXPECT_EQ(start("uk_UA").current_language(), "de");
}

TEST_F(I18nTest, SetLanguageAddsTheSectionToAMissingOrForeignFile) {
    I18n i18n = start();
    i18n.set_language("uk");
    EXPECT_EQ(read_file(settings()), "[locale]\ncode = uk\n");

    // The file is replaced behind the first service, so a second one is started to read it. Its
    // two code lines become a single one on saving.
    user.write("settings.cfg", "[audio]\nvolume = 3\n[locale]\ncode = de\ncode = en\n");
    I18n again = start();
    ASSERT_EQ(again.current_language(), "en");  // the last of two values counts, as inih reads
    again.set_language("uk");
    EXPECT_EQ(read_file(settings()), "[audio]\nvolume = 3\n\n[locale]\ncode = uk\n");
}

TEST_F(I18nTest, LinesWithoutAUsableNameNeverCostTheChosenLanguage) {
    // Each file holds a line whose name cannot be written back as it was read; " = v" written
    // for "=v" once read as a continuation of "code" and lost the language after a restart.
    const char* files[] = {
        "[locale]\ncode = en\n=v\n",
        "=v\n[locale]\ncode = en\n",
        "[locale]\n=\ncode = en\n= after\n",
        "[locale]\ncode = en\n  continued\n=v\n",
    };
    // Each text goes through two saves. The second works on what the first one wrote, so damage
    // that shows up only on rereading is caught as well.
    for (const char* text : files) {
        user.write("settings.cfg", text);
        // This service is gone at the end of the statement, so the file alone carries the choice
        // to the next one.
        start().set_language("de");
        EXPECT_EQ(start().current_language(), "de") << text;
        I18n again = start();
        again.set_language("uk");
        EXPECT_EQ(start().current_language(), "uk") << text;
        EXPECT_EQ(read_file(settings()).find(" = v"), std::string::npos) << read_file(settings());
    }
}

// A stored code must read back unchanged. A line break would split the line, and " ;" starts a
// comment in inih, so "de ; x" would come back as "de". The last code is refused for its length.
TEST_F(I18nTest, ATableWhoseCodeCouldNotBeStoredIsLeftOut) {
    for (const char* code : {"x\ny", "[locale]", "de ; x", "a=b", "eeeeeeeeeeeeeeeeeeeeeeee"}) {
        locales.write("odd.json", Json{{"_meta", {{"code", code}}}, {"k", "v"}}.dump());
        I18n i18n = start();
        EXPECT_FALSE(i18n.has_language(code)) << code;
        // One refused table must not take the others with it.
        EXPECT_TRUE(i18n.has_language("de")) << code;
    }
}

// An unknown code, the current code and an empty code all leave without a notice. No settings file
// appears either, so choosing the language already in use does not store it.
TEST_F(I18nTest, UnknownOrCurrentLanguageChangesNothing) {
    I18n i18n = start();
    int calls = 0;
    i18n.subscribe([&](const std::string&) { ++calls; });
    i18n.set_language("fr");
    i18n.set_language("en");
    i18n.set_language("");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(i18n.current_language(), "en");
    EXPECT_FALSE(std::filesystem::exists(settings()));
}

TEST_F(I18nTest, AFailedSettingsWriteStillSwitchesTheLanguage) {
    // A regular file stands where a directory is needed, so the write fails whatever rights the
    // test runs with.
    user.write("blocker", "a file where the user directory should be");
    I18n i18n(locales.path(), user.path() / "blocker" / "sub");
    int calls = 0;
    i18n.subscribe([&](const std::string&) { ++calls; });
    i18n.set_language("de");
    // The switch and the notice do not depend on the save, so the player gets the language for
    // this session.
    EXPECT_EQ(i18n.current_language(), "de");
    EXPECT_EQ(calls, 1);
}

TEST_F(I18nTest, UnsubscribedListenersAreNeverCalled) {
    I18n i18n = start();
    std::vector<std::string> heard;
    auto first = i18n.subscribe([&](const std::string&) { heard.push_back("first"); });
    // Both ids are captured by reference because they are known only after subscribe() returns. By
    // the time the listener runs they hold the real values.
    I18n::SubscriptionId third = 0;
    // The second takes itself and the third off while the notice goes round.
    I18n::SubscriptionId second = 0;
    second = i18n.subscribe([&](const std::string&) {
        heard.push_back("second");
        // The list shrinks while it is being walked. The third was still subscribed when the
        // notice began, yet it must not be called.
        i18n.unsubscribe(second);
        i18n.unsubscribe(third);
    });
    third = i18n.subscribe([&](const std::string&) { heard.push_back("third"); });
    {
        I18n::ScopedSubscription screen(i18n,
                                        [&](const std::string&) { heard.push_back("screen"); });
        // Moving hands the subscription over: the count stays at four, and the end of the block
        // removes it once.
        I18n::ScopedSubscription moved = std::move(screen);
        EXPECT_EQ(i18n.subscriber_count(), 4u);
    }
    EXPECT_EQ(i18n.subscriber_count(), 3u);

    i18n.set_language("de");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    i18n.unsubscribe(first);
    i18n.unsubscribe(first);  // twice is harmless
    // No listener is left by now, so the change of language must go unheard.
    i18n.set_language("uk");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(i18n.subscriber_count(), 0u);
}

// The name is cut at the first underscore, hyphen, dot or at sign and then lowered. "C.UTF-8"
// gives "c", which is an ordinary result here; it is the choice of language that finds no table
// for it.
TEST(I18nLanguagePart, TakesTheLanguageOfALocaleNameInLowerCase) {
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"uk", "uk"}, {"RU-ru", "ru"},   {"en_GB@euro", "en"},
                 {"C.UTF-8", "c"},      {"", ""},     {"sr@latin", "sr"}};
    for (const auto& c : cases) EXPECT_EQ(I18n::language_part(c.name), c.code) << c.name;
}

}  // namespace isle
