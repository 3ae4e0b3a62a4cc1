/*
 * Drives the menu, character and settings screens with simulated clicks and keys and checks the
 * texts shown, the state in memory and the files written. A test typically stores a save record,
 * enters a screen with go(), finds controls by object name, presses them and then reads the
 * current screen's name, GameState::global() or the stored record. I18n, GameData and Audio are
 * reached through process-wide objects, so the fixture starts the services before it opens a
 * window and closes the window before it clears the data. Expected texts are mostly looked up by
 * string key and so follow the current language.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "player/backgrounds.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/main_menu/main_menu.h"
#include "ui/audio.h"
#include "ui/question.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

// Stands in for the kitchen hub, so that arriving there can be seen.
class KitchenProbe : public Screen {
public:
    explicit KitchenProbe(QWidget* parent) : Screen(parent) { setObjectName("KitchenProbe"); }
};

// Binary mode keeps the bytes as they are on disk, so a test can compare a file exactly. A file
// that cannot be opened gives an empty string, not an error.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lookup uses the language current at the moment of the call, so a test that switches language
// has to build its expected text after the switch.
QString tr_key(const char* key, const Json& args = Json::object()) {
    return QString::fromStdString(I18n::global().t(key, args));
}

}  // namespace

// The game's screens on the shipped data, string tables and pictures, with a throwaway user
// directory; the kitchen is a probe.
class MenusTest : public ::testing::Test {
protected:
    // The services come first because the screens draw on their data and strings, and the registry
    // is filled before the host that keeps to it shows any screen.
    void SetUp() override {
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        register_game_screens(registry);
        registry.add("Kitchen", [](QWidget* p) -> Screen* { return new KitchenProbe(p); });
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        host->resize(1440, 1080);
        host->show();
    }
    // The window goes first, so no screen is alive while the language changes and the data is
    // cleared. English is restored because several tests leave German set in the process-wide
    // I18n.
    void TearDown() override {
        host.reset();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    void go(const QString& name) {
        host->go_to(name);
        test::flush_events();
    }
    // Searches the current screen, not the whole window, for a descendant of type T with this
    // object name. A miss records a failure without stopping the test and returns null, so a
    // caller that uses the result directly relies on the control being there.
    template <class T = QWidget>
    T* find(const char* name) const {
        T* widget = host->current() ? host->current()->findChild<T*>(name) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A label is preferred to a button of the same name. A missing control records a failure
    // besides returning an empty text, so a check that a text is empty cannot pass just because
    // the control is absent.
    QString text_of(const char* name) const {
        if (auto* label = host->current()->findChild<QLabel*>(name)) return label->text();
        if (auto* button = host->current()->findChild<QAbstractButton*>(name))
            return button->text();
        ADD_FAILURE() << "no text control " << name;
        return {};
    }
    void press(const char* name) { test::click(find<QPushButton>(name)); }
    // Sends both events straight to the target, whatever has the focus. sendEvent delivers at once
    // and takes no ownership, which is why the events can live on the stack.
    void key(QWidget* target, int code) {
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
        test::flush_events();
    }
    // A failed ASSERT here leaves this helper but not the calling test, which carries on with the
    // failure recorded.
    void store(const Json& record) { ASSERT_TRUE(SaveManager::global().save(record)); }
    Json stored() const { return SaveManager::global().load_data(); }
    // Sums over the voices because a new sound may start on any one of them. Tests compare the
    // total before and after an action, so sounds played earlier do not matter.
    static int plays() {
        int total = 0;
        for (int i = 0; i < Audio::global().voice_count(); ++i)
            total += Audio::global().voice(i).plays;
        return total;
    }
    // The cue the last started voice was given.
    std::string last_cue() const {
        // The voices are used in a ring, so the last one started is the one before next_voice().
        // Adding the count before subtracting keeps the index from going negative: with 8 voices
        // and next_voice() at 0, (0 + 8 - 1) % 8 gives 7.
        const Audio& audio = Audio::global();
        return audio.voice((audio.next_voice() + audio.voice_count() - 1) % audio.voice_count())
            .cue;
    }

    // Members are built in this order and destroyed in reverse, so Qt is set up before the widgets
    // and outlives them, and the host goes before the registry whose address it was given.
    test::QtReady qt_ready;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

TEST_F(MenusTest, WithoutASaveContinueIsDisabledAndTheSummaryLineEmpty) {
    go("MainMenu");
    EXPECT_FALSE(find<QPushButton>("Continue")->isEnabled());
    EXPECT_TRUE(text_of("SaveInfo").isEmpty());
    EXPECT_EQ(text_of("Title"), tr_key("app.title"));
    EXPECT_EQ(text_of("NewGame"), tr_key("menu.new_game"));
    EXPECT_EQ(text_of("Footer"), tr_key("footer.version"));

    // The menu's picture lies over the window's background and under everything else.
    auto* backdrop = find("Backdrop");
    EXPECT_EQ(backdrop->geometry(), host->current()->rect());
    // The picture covers the whole screen, so mouse events that reach it have to pass through as
    // if it were not there.
    EXPECT_TRUE(backdrop->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Qt stacks sibling widgets in the order of children(), so index 0 is the bottom one.
    EXPECT_EQ(host->current()->children().indexOf(backdrop), 0);
}

TEST_F(MenusTest, SummaryLineShowsTheStoredDayMoneyAndStarsAfterTheVenueName) {
    // The cases pin the rounding and the sign: halves round away from zero, so 99.5 reads 100 and
    // -205.5 reads 206 with the minus before the currency sign. Popularity 0.8 is 4.0 of 5 stars.
    // The prefix with its separator appears just for a venue that has a name.
    struct Case {
        std::string name;
        double money;
        QString money_text;
        QString prefix;
    };
    for (const Case& c :
         {Case{"", 1234.0, "€1234", ""}, Case{"Tidewater", 99.5, "€100", "Tidewater · "},
          Case{"", -205.5, "−€206", ""}}) {
        store({{"day", 12}, {"money", c.money}, {"popularity", 0.8}, {"venue_name", c.name}});
        // Entering the menu again for each case makes it read the record stored just before.
        go("MainMenu");
        EXPECT_TRUE(find<QPushButton>("Continue")->isEnabled());
        const Json args = {{"day", 12}, {"money", c.money_text.toStdString()}, {"stars", "4.0"}};
        EXPECT_EQ(text_of("SaveInfo"), c.prefix + tr_key("menu.save_info", args)) << c.name;
    }
}

TEST_F(MenusTest, ContinueAppliesTheStoredGameOverTheOneInMemory) {
    store({{"day", 7}, {"venue_name", "Tidewater"}});
    GameState::global().money = 42.0;  // the file lacks money: it stays
    go("MainMenu");
    press("Continue");
    EXPECT_EQ(host->current_name(), "Kitchen");
    EXPECT_EQ(GameState::global().day, 7);
    EXPECT_EQ(GameState::global().venue_name, "Tidewater");
    EXPECT_DOUBLE_EQ(GameState::global().money, 42.0);
}

TEST_F(MenusTest, ContinuingAGameThatWentBankruptOpensItsReport) {
    // The debt is what marks this game as lost: the same button that leads to the kitchen for the
    // other stored game leads to the bistro's report here.
    store({{"day", 9}, {"money", -4000.0}, {"venue_name", "Lost Cause"}});
    go("MainMenu");
    press("Continue");
    EXPECT_EQ(host->current_name(), "BistroView");
    auto* ok = find<QPushButton>("BtnReportOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    test::click(ok);
    EXPECT_EQ(host->current_name(), "MainMenu");
    // Confirming the report removes the save, so the menu has no lost game left to continue.
    EXPECT_FALSE(SaveManager::global().has_save());
}

TEST_F(MenusTest, NewGameOverASaveReplacesItKeepsTheWelcomeAndAddsTheStartCapital) {
    store({{"day", 30}, {"money", 9999.0}, {"venue_name", "Old Place"}, {"total_served", 500}});
    // The flag is set in memory and is absent from the stored record, so finding it in the new
    // save below shows that it was carried over from the running game.
    GameState::global().welcome_seen = true;
    GameState::global().day = 30;
    go("MainMenu");
    // The old game is named before it is lost, and keeping it loses nothing.
    press("NewGame");
    Question* question = Question::open_over(host->current());
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains("Old Place") && question->text().contains("Day 30"))
        << question->text().toStdString();
    EXPECT_EQ(question->no_button()->text(), tr_key("common.cancel"));
    test::click(question->no_button());
    EXPECT_EQ(host->current_name(), "MainMenu");
    EXPECT_EQ(str_of(stored(), "venue_name", ""), "Old Place");
    press("NewGame");
    // The first question was answered, so the second press opens another one, which has to be
    // looked up again instead of reusing the earlier pointer.
    test::click(Question::open_over(host->current())->yes_button());
    ASSERT_EQ(host->current_name(), "CharacterView");
    press("Bg_entrepreneur");
    // The spaces around the name are there to be trimmed: the save must hold "Sea Breeze".
    find<QLineEdit>("NameEdit")->setText("  Sea Breeze  ");
    press("BtnStart");

    EXPECT_EQ(host->current_name(), "Kitchen");
    // The base amount is read from the shipped data, so changing it there does not break the test;
    // the 250 added below is the entrepreneur's bonus.
    const double starting = real_of(dataset_object("economy"), "starting_capital", 500.0);
    const Json saved = stored();
    // The fallbacks, such as 0 for the day and -1 for the guests served, differ from the expected
    // values, so a member absent from the save fails the check.
    EXPECT_EQ(int_of(saved, "day", 0), 1);
    EXPECT_DOUBLE_EQ(real_of(saved, "money", 0.0), starting + 250.0);
    EXPECT_EQ(int_of(saved, "total_served", -1), 0);
    EXPECT_EQ(str_of(saved, "venue_name", ""), "Sea Breeze");
    EXPECT_EQ(str_of(saved, "background_id", ""), "entrepreneur");
    EXPECT_TRUE(flag_of(saved, "welcome_seen", false));
    EXPECT_TRUE(GameState::global().welcome_seen);
}

TEST_F(MenusTest, BackgroundsAreChosenOneAtATimeAndLiftThePopularity) {
    go("CharacterView");
    const Json& all = Backgrounds::all();
    ASSERT_GE(all.size(), 3u);
    // Gathers the ids of the checked buttons in data order. Comparing the whole list with a single
    // id shows both that the one is chosen and that no other is.
    auto pressed = [&] {
        QStringList ids;
        for (const Json& bg : all) {
            const QString id = QString::fromStdString(str_of(bg, "id", ""));
            if (find<QPushButton>(("Bg_" + id).toUtf8().constData())->isChecked()) ids << id;
        }
        return ids;
    };
    EXPECT_EQ(pressed(), QStringList{QString::fromStdString(str_of(all[0], "id", ""))});
    const QString first_text = text_of("Bg_chef");
    EXPECT_EQ(first_text, tr_key("background.chef.name") + " — " + tr_key("background.chef.desc") +
                              "\n+15% kitchen speed");
    // Each background says what it changes in numbers.
    EXPECT_TRUE(text_of("Bg_entrepreneur").endsWith("\n+€250 starting capital"));
    EXPECT_TRUE(text_of("Bg_economist").endsWith("\n25% less loan interest"));
    EXPECT_TRUE(text_of("Bg_islander").endsWith("\nstarts at 1.0 ★"));

    press("Bg_islander");
    EXPECT_EQ(pressed(), QStringList{"islander"});
    press("Bg_islander");  // pressing the chosen one again keeps it chosen
    EXPECT_EQ(pressed(), QStringList{"islander"});

    GameState::global().popularity = 0.9;  // reset starts over before the floor applies
    press("BtnStart");
    GameState fresh;
    fresh.reset();
    // The new game gets the larger of the reset value and the background's floor, so the 0.9 set
    // above must be gone.
    EXPECT_DOUBLE_EQ(GameState::global().popularity,
                     std::max(fresh.popularity, Backgrounds::start_popularity("islander")));
    // Without this the comparison above would also hold if both sides were zero.
    EXPECT_GT(GameState::global().popularity, 0.0);
    EXPECT_EQ(GameState::global().background_id, "islander");
}

TEST_F(MenusTest, TheNameFieldTakesFortyCharactersAndTheGameKeepsThemAll) {
    go("CharacterView");
    auto* edit = find<QLineEdit>("NameEdit");
    edit->setFocus();
    for (int i = 0; i < 45; ++i) {
        // A line edit inserts the event's text, not its key code, so the "k" has to be passed
        // along with the key.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QApplication::sendEvent(edit, &typed);
    }
    EXPECT_EQ(edit->text().size(), 40);  // the 41st key press is refused while typing
    press("BtnStart");
    EXPECT_EQ(GameState::global().venue_name, std::string(40, 'k'));
}

TEST_F(MenusTest, BlankNamesStoreTheDefaultNameOfTheCurrentLanguage) {
    for (const char* language : {"en", "de"}) {
        for (const char* typed : {"", "   ", "\t \n"}) {
            // The language is set before the screen is entered and the name is submitted, so the
            // placeholder and the stored name are both expected in it. What is stored is the
            // translated text, not its key.
            I18n::global().set_language(language);
            go("CharacterView");
            EXPECT_EQ(find<QLineEdit>("NameEdit")->placeholderText(),
                      tr_key("character.name_default"));
            find<QLineEdit>("NameEdit")->setText(typed);
            press("BtnStart");
            EXPECT_EQ(GameState::global().venue_name, I18n::global().t("character.name_default"))
                << language << " [" << typed << "]";
            EXPECT_EQ(str_of(stored(), "venue_name", ""), GameState::global().venue_name);
        }
    }
}

TEST_F(MenusTest, WithoutAnyResourcesTheScreensRunOnDefaults) {
    test::TempDir nothing;
    // Starts the services a second time, now on an empty resource directory, while saves still go
    // to the fixture's user directory.
    start_services(nothing.path(), user.path());
    go("MainMenu");
    // Uses findChild directly because find() would record a failure for the very absence that is
    // wanted here.
    EXPECT_EQ(host->current()->findChild<QWidget*>("Backdrop"), nullptr);
    // With no string tables a lookup returns the key itself, which is also why the venue ends up
    // named by a key below.
    EXPECT_EQ(text_of("Title"), "app.title");

    press("NewGame");
    EXPECT_TRUE(find("List")->findChildren<QAbstractButton*>().isEmpty());
    press("BtnStart");
    EXPECT_EQ(host->current_name(), "Kitchen");
    EXPECT_EQ(GameState::global().background_id, "");
    EXPECT_EQ(GameState::global().venue_name, "character.name_default");
    // With no economy data the starting capital falls back to 500, and with no background chosen
    // nothing is added to it.
    EXPECT_DOUBLE_EQ(real_of(stored(), "money", 0.0), 500.0);
}

TEST_F(MenusTest, SoundToggleSwitchesOffAndOnAndIsStored) {
    go("SettingsView");
    EXPECT_EQ(text_of("SfxToggle"), tr_key("settings.sfx_on"));
    press("SfxToggle");
    EXPECT_FALSE(Audio::global().is_enabled());
    EXPECT_EQ(text_of("SfxToggle"), tr_key("settings.sfx_off"));
    // The file is read right after the press, so the setting must be written at once. The fallback
    // is the opposite of the expected value, so a missing member fails.
    EXPECT_FALSE(flag_of(parse_json(read_file(user.path() / "audio.json")), "enabled", true));
    press("SfxToggle");
    EXPECT_TRUE(Audio::global().is_enabled());
    EXPECT_EQ(text_of("SfxToggle"), tr_key("settings.sfx_on"));
    EXPECT_TRUE(flag_of(parse_json(read_file(user.path() / "audio.json")), "enabled", false));
}

TEST_F(MenusTest, LanguageRowSwitchesEveryLabelAtOnce) {
    // Both arrays are paired by index and the loop runs over the length of this one, so an entry
    // added to one needs its partner in the other.
    const char* labels[] = {"Title", "SfxLabel", "SfxToggle", "LangLabel", "TutorialBtn", "Back"};
    const char* keys[] = {"settings.title",    "settings.sfx",          "settings.sfx_on",
                          "settings.language", "settings.replay_intro", "common.back"};
    go("SettingsView");
    auto* row = find("LangRow");
    // These pointers are used after each language switch, so the row has to relabel its buttons in
    // place, not rebuild them.
    const QList<QPushButton*> buttons = row->findChildren<QPushButton*>();
    const Json languages = I18n::global().available_languages();
    ASSERT_GE(buttons.size(), 4);
    ASSERT_EQ(static_cast<size_t>(buttons.size()), languages.size());

    for (const Json& language : languages) {
        const std::string code = str_of(language, "code", "");
        QPushButton* button = find<QPushButton>(("Lang_" + code).c_str());
        EXPECT_EQ(button->text().toStdString(), str_of(language, "native", ""));
        EXPECT_GE(button->width(), 96);
        EXPECT_GE(button->height(), 40);
        test::click(button);
        EXPECT_EQ(I18n::global().current_language(), code);
        for (size_t i = 0; i < std::size(labels); ++i)
            EXPECT_EQ(text_of(labels[i]), tr_key(keys[i])) << code << " " << labels[i];
        for (QPushButton* other : buttons)
            EXPECT_EQ(other->isChecked(), other == button)
                << code << " " << other->objectName().toStdString();
    }
    // The current language's button stays pressed when pressed again.
    test::click(buttons.back());
    EXPECT_TRUE(buttons.back()->isChecked());
}

TEST_F(MenusTest, MainMenuReadsTheSummaryAgainInTheNewLanguage) {
    store({{"day", 3}, {"money", 10.0}, {"popularity", 0.5}});
    go("MainMenu");
    const QString english = text_of("SaveInfo");
    test::click(find<QPushButton>("Lang_de"));
    EXPECT_EQ(text_of("NewGame"), tr_key("menu.new_game"));
    // German puts the currency after the amount with a no-break space between them and uses a
    // decimal comma, so popularity 0.5 reads 2,5.
    EXPECT_EQ(text_of("SaveInfo"),
              tr_key("menu.save_info", {{"day", 3}, {"money", "10\u00a0€"}, {"stars", "2,5"}}));
    EXPECT_NE(text_of("SaveInfo"), english);
    EXPECT_TRUE(find<QPushButton>("Lang_de")->isChecked());
    EXPECT_FALSE(find<QPushButton>("Lang_en")->isChecked());
}

TEST_F(MenusTest, ReplayIntroStoresWelcomeUnseenAndKeepsEveryOtherMember) {
    const Json game = {{"day", 9},
                       {"money", 321.5},
                       {"venue_name", "Tidewater"},
                       {"welcome_seen", true},
                       {"known_recipes", {"salad"}}};
    store(game);
    GameState::global().welcome_seen = true;  // the stored game has not been continued
    go("SettingsView");
    press("TutorialBtn");

    EXPECT_FALSE(GameState::global().welcome_seen);
    // The whole record is compared, so a value from the game in memory that slipped into the file,
    // such as its day or money, would show up.
    Json expected = game;
    expected["welcome_seen"] = false;
    EXPECT_EQ(stored(), expected);
    // Read before the language button is clicked, since that click may start another sound.
    EXPECT_EQ(last_cue(), "confirm");
    auto* button = find<QPushButton>("TutorialBtn");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), tr_key("settings.intro_armed"));
    test::click(find<QPushButton>("Lang_de"));  // armed across a language change
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), tr_key("settings.intro_armed"));

    go("SettingsView");  // a new visit offers it again
    EXPECT_TRUE(find<QPushButton>("TutorialBtn")->isEnabled());
    EXPECT_EQ(text_of("TutorialBtn"), tr_key("settings.replay_intro"));
}

TEST_F(MenusTest, ReplayIntroWritesNoSaveWhereThereIsNoReadableGame) {
    go("SettingsView");
    press("TutorialBtn");
    EXPECT_FALSE(SaveManager::global().has_save());

    // An unreadable file is not replaced by a game of nothing but the flag.
    const auto file = user.write("savegame.json", "{ not json");
    go("SettingsView");
    press("TutorialBtn");
    // An exact comparison of the contents shows that the file was left as it was.
    EXPECT_EQ(read_file(file), "{ not json");
    EXPECT_FALSE(GameState::global().welcome_seen);
}

TEST_F(MenusTest, KeyboardEnterPressesTheFocusedButtonAndEscapeGoesBack) {
    go("MainMenu");
    auto* new_game = find<QPushButton>("NewGame");
    EXPECT_EQ(host->focusWidget(), new_game);  // the first button has the focus on entry

    // Escape on the main menu asks before quitting; Escape again keeps playing.
    key(new_game, Qt::Key_Escape);
    Question* quit = Question::open_over(host->current());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->yes_button()->text(), tr_key("menu.quit"));
    // Enter presses the focused button, so with the focus on "no" a hasty Enter does not quit.
    EXPECT_EQ(host->focusWidget(), quit->no_button());
    key(quit->no_button(), Qt::Key_Escape);
    EXPECT_EQ(Question::open_over(host->current()), nullptr);
    EXPECT_EQ(host->current_name(), "MainMenu");
    new_game->setFocus();

    EXPECT_TRUE((new_game->focusPolicy() & Qt::TabFocus) != 0);
    // Counted after the question has closed, so its sounds stay out of the difference.
    const int plays_before = plays();
    key(new_game, Qt::Key_Return);
    EXPECT_EQ(host->current_name(), "CharacterView");
    EXPECT_EQ(plays(), plays_before + 1);  // the click feedback, once
    EXPECT_EQ(last_cue(), "click");

    key(find("NameEdit"), Qt::Key_Escape);
    EXPECT_EQ(host->current_name(), "MainMenu");
    // Key_Enter is the keypad's key and Key_Return the main one; both have to press a button.
    key(find("Settings"), Qt::Key_Enter);
    EXPECT_EQ(host->current_name(), "SettingsView");
    key(find("SfxToggle"), Qt::Key_Escape);
    EXPECT_EQ(host->current_name(), "MainMenu");
}

}  // namespace isle
