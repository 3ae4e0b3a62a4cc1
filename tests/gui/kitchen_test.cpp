/*
 * Checks the kitchen hub: buying and placing equipment, the palette, the next goal, the welcome
 * card, navigation, keyboard use and the drawn floor. A test sets the global GameState first and
 * then calls enter(), because a new Kitchen takes its layout and texts from that state. Input goes
 * in as Qt events or button clicks, and results are read from labels, the grid, GameState and the
 * save. A small translation table replaces the shipped texts and echoes the arguments, so an
 * expected text shows which values reached the label.
 */
#include <memory>
#include <optional>
#include <string>

#include <QKeyEvent>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "kitchen/equipment_data.h"
#include "progression/milestones.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/kitchen/kitchen_grid_view.h"
#include "ui/audio.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "ui/ui_kit.h"
#include "support/game_fixture.h"
#include "ui/theme.h"

namespace isle {

namespace {

// Stands in for the screens the hub leads to.
class StubScreen : public Screen {
public:
    using Screen::Screen;
};

// Short texts that show which key and which arguments a label got.
const char* EN_TABLE = R"({
    "_meta": {"code": "en", "name": "English", "native": "English"},
    "kitchen.title": "Kitchen",
    "kitchen.hint": "hint {item}",
    "kitchen.blocked": "blocked",
    "kitchen.cant_afford": "cant {item} {cost}",
    "kitchen.placed_cost": "placed {item} {cost} {left}",
    "kitchen.venue_line": "venue {money}",
    "kitchen.next_goal": "goal {name} {cur}/{thr}",
    "kitchen.all_goals": "all done",
    "equip.stove": "Stove", "equip.worktable": "Table", "equip.fridge": "Fridge", "kitchen.free": "free",
    "equip.stove_new": "New stove", "equip.fridge_new": "New fridge",
    "equip.stove_old": "Old stove", "equip.fridge_old": "Old fridge",
    "equip.worktable_steel": "Steel table",
    "kitchen.bistro": "Bistro & bar", "common.back": "Back",
    "welcome.title": "Hello", "welcome.body": "Body", "welcome.ok": "OK",
    "milestone.open_for_business": "Open", "milestone.hundred_covers": "Hundred",
    "milestone.three_stars": "Three stars"
})";
// Holds only a few keys. The long welcome text is there to force line breaks when the card is
// tested at two window sizes.
const char* DE_TABLE = R"({"_meta": {"code": "de"}, "kitchen.title": "Küche",
    "equip.stove": "Herd", "equip.stove_old": "Alter Herd", "kitchen.hint": "Tipp {item}",
    "welcome.body": "Ein langer Willkommenstext, der auf jeder Breite umbrechen muss, damit er ganz zu lesen ist: Stellen Sie Geräte auf das Raster, stellen Sie Personal ein, bestellen Sie Vorräte am Hafen und öffnen Sie dann den Speisesaal für die ersten Gäste des Tages."})";

}  // namespace

class KitchenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qt_app();
        start_services(test::source_dir(), user.path());
        locales.write("en.json", EN_TABLE);
        locales.write("de.json", DE_TABLE);
        // Starts the translations again on the tables just written. This has to follow
        // start_services() and come before the first Kitchen is made.
        I18n::global().start(locales.path(), user.path());
        // Otherwise the welcome card would lie over the floor and take the presses; the tests
        // about the card set this back themselves.
        GameState::global().welcome_seen = true;
        // Few destinations are registered on purpose: the hub shows a navigation button only if
        // its screen exists, and one test adds another to see its button appear.
        registry.add<StubScreen>("MainMenu");
        registry.add<StubScreen>("BistroView");
        // Kitchen is given the registry as well, so it needs a factory of its own instead of the
        // plain add<T>().
        registry.add("Kitchen", [this](QWidget* p) { return new Kitchen(p, &registry); });
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        host->resize(1920, 1080);
        host->show();
    }
    void TearDown() override {
        host.reset();
        test::flush_events();
        GameData::global().clear();
    }

    // Makes a new Kitchen on each call, also when one is already shown, so the pointer from an
    // earlier call must not be used for widgets afterwards. The cast is unchecked and relies on
    // "Kitchen" being registered with that type.
    Kitchen* enter() {
        host->go_to("Kitchen");
        test::flush_events();
        return static_cast<Kitchen*>(host->current());
    }
    // Gives null if there is no current screen, or if no child has both this name and this type.
    template <class T = QWidget>
    T* control(const char* name) const {
        return host->current() ? host->current()->findChild<T*>(name) : nullptr;
    }
    // A missing label gives a text that names it, so a comparison fails with a readable message.
    QString text(const char* name) const {
        auto* label = control<QLabel>(name);
        return label ? label->text() : QString("<missing %1>").arg(name);
    }
    KitchenGridView* view() const { return control<KitchenGridView>("KitchenGrid"); }

    // A left click at a point given relative to the floor's corner.
    void press_floor(QPointF offset, Qt::MouseButton button = Qt::LeftButton) const {
        QMouseEvent event(QEvent::MouseButtonPress, offset, view()->mapToGlobal(offset), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
    // Cells are 72 pixels wide and high, and 36 more leads to the middle: cell (3, 0) is pressed
    // at (252, 36).
    void press_cell(int column, int row) const {
        press_floor(QPointF(column * 72 + 36, row * 72 + 36));
    }
    // The voices form a ring, and the one before the next to be used holds the latest cue. POOL is
    // added first so that the index stays in range: if the next voice is 0, the result is POOL -
    // 1.
    static std::string last_cue() {
        const Audio& audio = Audio::global();
        return audio.voice((audio.next_voice() + Audio::POOL - 1) % Audio::POOL).cue;
    }
    // Reads the save itself and not GameState, so it shows what was written. Without a "kitchen"
    // entry the result is null.
    static Json saved_kitchen() {
        return SaveManager::global().load_data().value("kitchen", Json());
    }
    // Sends only the press, without a release; the buttons, the floor and the screen are expected
    // to act on that alone.
    void key(QWidget* target, int code) const {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    test::QtReady qt;
    test::TempDir user;
    test::TempDir locales;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

// Follows three purchases: a free piece, one that is too dear, and the same one once there is
// money. Each time the balance, the status line and finally the save have to agree.
TEST_F(KitchenTest, APressOnTheFloorBuysTheSelectedItemAndSaves) {
    GameState::global().money = 100.0;
    Kitchen* kitchen = enter();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->geometry().topLeft(), QPoint(48, 150));

    control<QPushButton>("BtnFridge")->click();
    press_cell(0, 0);  // free
    EXPECT_DOUBLE_EQ(GameState::global().money, 100.0);
    // The text lists the item, its cost and the money left, here 0 and 100.
    EXPECT_EQ(text("Status"), "placed Old fridge 0 100");
    EXPECT_EQ(last_cue(), "confirm");

    control<QPushButton>("BtnStoveNew")->click();
    press_cell(3, 0);  // too dear with 100
    EXPECT_DOUBLE_EQ(GameState::global().money, 100.0);
    const int price = EquipmentData::price("stove_new");
    EXPECT_EQ(text("Status"), QString("cant New stove %1").arg(price));

    // The fraction stays in the balance but not in the texts: at a price of 450, 550.25 is left
    // and 550 is shown.
    GameState::global().money = 1000.25;
    press_cell(3, 0);
    EXPECT_DOUBLE_EQ(GameState::global().money, 1000.25 - price);
    EXPECT_EQ(text("Status"), QString("placed New stove %1 %2").arg(price).arg(1000 - price));
    EXPECT_EQ(text("VenueLine"), QString("venue %1").arg(1000 - price));  // the head line follows
    // The stove is two columns wide, so the cell to the right of the pressed one belongs to the
    // same placement.
    EXPECT_EQ(kitchen->grid().placement_at(Cell{4, 0}), kitchen->grid().placement_at(Cell{3, 0}));

    // Placements are kept in the order of purchase, each with its first cell only; the width comes
    // from the equipment data.
    const Json expected = Json::parse(R"([{"equipment_id": "fridge_old", "x": 0, "y": 0},
                                          {"equipment_id": "stove_new", "x": 3, "y": 0}])");
    EXPECT_EQ(GameState::global().kitchen_placements, expected);
    const Json saved = saved_kitchen();
    EXPECT_EQ(saved, expected);
    // The comparison above would also accept 3.0 for 3, since the JSON library compares numbers by
    // value. This makes sure that whole numbers are stored.
    for (const Json& p : saved)
        EXPECT_TRUE(p["x"].is_number_integer() && p["y"].is_number_integer());
    EXPECT_DOUBLE_EQ(SaveManager::global().load_data().value("money", 0.0), 1000.25 - price);

    // A later visit shows the same layout.
    Kitchen* again = enter();
    ASSERT_NE(again, kitchen);
    ASSERT_EQ(again->grid().all_placements().size(), 2u);
    EXPECT_EQ(again->grid().all_placements()[1].equipment_id, "stove_new");
    EXPECT_EQ(again->grid().all_placements()[1].origin, (Cell{3, 0}));
    // The layout is kept between visits but the selection is not: it starts at the old stove
    // again, although the new one was chosen last.
    EXPECT_EQ(again->selected(), "stove_old");
}

// A refusal must leave the money, the grid, the stored placements and the save as they were, and
// must give both a message and the error sound.
TEST_F(KitchenTest, RefusedPlacementsChangeNothing) {
    struct Case {
        const char* what;
        double money;
        const char* item;
        Cell cell;
        const char* status;
    };
    // The stove at (1, 2) also covers (2, 2). A second one at (0, 2) would need (1, 2), and one at
    // column 7 would need column 8, which does not exist. The last row is one cent short of the
    // price.
    const Case cases[] = {
        {"occupied", 1000.0, "fridge_old", {1, 2}, "blocked"},
        {"overlapping", 1000.0, "stove_old", {0, 2}, "blocked"},
        {"past the last column", 1000.0, "stove_old", {7, 0}, "blocked"},
        {"off the floor", 1000.0, "fridge_old", {8, 5}, "blocked"},
        {"too little money", 449.99, "stove_new", {4, 4}, "cant New stove 450"},
    };
    ASSERT_EQ(EquipmentData::price("stove_new"), 450);  // the message above quotes it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::global().kitchen_placements =
            Json::parse(R"([{"equipment_id": "stove_old", "x": 1, "y": 2}])");
        GameState::global().money = c.money;
        // The save is removed first, so a save found at the end could only come from the refused
        // placement.
        SaveManager::global().delete_save();
        Kitchen* kitchen = enter();
        // Puts another cue in front, so an "error" left over from the previous case cannot satisfy
        // the check below.
        Audio::global().play("click");

        // Calls try_place() directly because the item differs from the selected one, and cell (8,
        // 5) cannot be reached by a press on the floor.
        EXPECT_FALSE(kitchen->try_place(c.item, c.cell));
        EXPECT_EQ(text("Status"), c.status);
        EXPECT_EQ(last_cue(), "error");
        EXPECT_DOUBLE_EQ(GameState::global().money, c.money);
        EXPECT_EQ(kitchen->grid().all_placements().size(), 1u);
        EXPECT_EQ(GameState::global().kitchen_placements.size(), 1u);
        EXPECT_FALSE(SaveManager::global().has_save());
    }
}

TEST_F(KitchenTest, PressesOffTheFloorOrWithOtherButtonsDoNothing) {
    struct Case {
        QPointF offset;
        std::optional<Cell> cell;
    };
    // The floor is 8 by 6 cells, so 576 by 432 pixels. The near edge belongs to it and the far
    // edge does not: 575.9 is still column 7, while 576 is outside. A value of -0.5 must not be
    // cut to column 0.
    const Case cases[] = {
        {{0, 0}, Cell{0, 0}},         {{71.9, 71.9}, Cell{0, 0}}, {{72, 0}, Cell{1, 0}},
        {{575.9, 431.9}, Cell{7, 5}}, {{-0.5, 10}, std::nullopt}, {{10, -0.5}, std::nullopt},
        {{576, 10}, std::nullopt},    {{10, 432}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto cell = KitchenGridView::cell_at(c.offset);
        EXPECT_EQ(cell.has_value(), c.cell.has_value()) << c.offset.x() << "," << c.offset.y();
        // Cells are compared only if both exist, since reading an empty optional is undefined.
        if (cell && c.cell) {
            EXPECT_EQ(*cell, *c.cell) << c.offset.x() << "," << c.offset.y();
        }
    }

    GameState::global().money = 1000.0;
    Kitchen* kitchen = enter();
    press_floor(QPointF(576, 40));  // the closing grid line, right of column 7
    press_floor(QPointF(40, 432));  // below row 5
    press_floor(QPointF(40, 40), Qt::RightButton);
    // Left of and above the floor: the screen itself gets the press.
    for (QPoint at : {QPoint(30, 200), QPoint(100, 120)}) {
        // The floor starts at (48, 150), so x = 30 is left of it and y = 120 is above it.
        QMouseEvent event(QEvent::MouseButtonPress, at, kitchen->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kitchen, &event);
    }
    EXPECT_TRUE(kitchen->grid().all_placements().empty());
    EXPECT_DOUBLE_EQ(GameState::global().money, 1000.0);
    // The status stays empty: a press off the floor does not even count as a refused placement.
    EXPECT_EQ(text("Status"), "");
}

TEST_F(KitchenTest, ATouchOnTheFloorPlacesLikeAClick) {
    GameState::global().money = 1000.0;
    Kitchen* kitchen = enter();
    // Events hold only a pointer to their device, so it is static and outlives each event made
    // here.
    static QPointingDevice touchscreen(
        "test touch screen", 4711, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    // The point (154, 226) lies ten pixels inside column 2 and row 3.
    const QPointF local(2 * 72 + 10, 3 * 72 + 10);
    QEventPoint point(1, QEventPoint::State::Pressed, local, view()->mapToGlobal(local));
    QTouchEvent touch(QEvent::TouchBegin, &touchscreen, Qt::NoModifier, {point});
    QApplication::sendEvent(view(), &touch);

    // Exactly one placement is expected, so that one touch does not buy twice.
    ASSERT_EQ(kitchen->grid().all_placements().size(), 1u);
    EXPECT_EQ(kitchen->grid().all_placements()[0].origin, (Cell{2, 3}));
    EXPECT_EQ(saved_kitchen().size(), 1u);
}

TEST_F(KitchenTest, ThePaletteSelectsAndNamesItsItems) {
    struct Case {
        const char* button;
        const char* item;
        const char* label;
        const char* hint;
    };
    // The old stove is selected from the start, so it comes last: by then another item is chosen
    // and its click makes a real change.
    const Case cases[] = {
        {"BtnTable", "worktable_steel", "Table 80", "hint Steel table"},
        {"BtnFridge", "fridge_old", "Fridge free", "hint Old fridge"},
        {"BtnStoveNew", "stove_new", "New stove 450", "hint New stove"},
        {"BtnFridgeNew", "fridge_new", "New fridge 350", "hint New fridge"},
        {"BtnStove", "stove_old", "Stove 120", "hint Old stove"},  // every piece shows its price
    };
    Kitchen* kitchen = enter();
    EXPECT_EQ(text("Title"), "Kitchen");
    EXPECT_EQ(text("Hint"), "hint Old stove");
    for (const Case& c : cases) {
        auto* button = control<QPushButton>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->text(), c.label);
        EXPECT_GE(button->minimumHeight(), UiKit::BUTTON_COMPACT_DESKTOP.height());
        button->click();
        EXPECT_EQ(kitchen->selected(), c.item);
        EXPECT_EQ(text("Hint"), c.hint);
        EXPECT_TRUE(button->isChecked());
    }
    // Only the chosen one stays marked, also when it is pressed again.
    control<QPushButton>("BtnStove")->click();
    // A plain checkable button would switch itself off at a second click; here the chosen item has
    // to stay marked.
    EXPECT_TRUE(control<QPushButton>("BtnStove")->isChecked());
    EXPECT_FALSE(control<QPushButton>("BtnFridgeNew")->isChecked());

    // An item without a name key goes by its id.
    EXPECT_EQ(Kitchen::equipment_name("mystery_oven"), "mystery_oven");

    // The language changes while the screen is open, so the texts have to follow without a new
    // visit. It is set back afterwards because the translations are global.
    I18n::global().set_language("de");
    EXPECT_EQ(text("Title"), "Küche");
    EXPECT_EQ(text("Hint"), "Tipp Alter Herd");
    EXPECT_EQ(control<QPushButton>("BtnStove")->text(), "Herd 120");
    I18n::global().set_language("en");
}

TEST_F(KitchenTest, TheNextGoalLineFollowsTheMilestones) {
    // The ids come from the real milestone data, so the lists below stay complete when milestones
    // are added.
    const Json all = Milestones::all();
    Json every_id = Json::array();
    Json all_but_three_stars = Json::array();
    for (const Json& m : all) {
        every_id.push_back(m["id"]);
        if (m["id"] != "three_stars") all_but_three_stars.push_back(m["id"]);
    }
    ASSERT_GE(every_id.size(), 4u);
    struct Case {
        const char* what;
        int64_t served;
        double peak_stars;
        Json achieved;
        const char* line;
    };
    // The line shows the first goal not yet reached with its progress. A peak of 2.99 stars must
    // show as 2, since rounding would give 3/3 for a goal that is still open.
    const Case cases[] = {
        {"fresh game", 0, 0.0, Json::array(), "goal Open 0/1"},
        {"after a day", 60, 1.5, Json::array({"open_for_business"}), "goal Hundred 60/100"},
        {"truncated", 0, 2.99, all_but_three_stars, "goal Three stars 2/3"},
        {"nothing left", 0, 0.0, every_id, "all done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::global().total_served = c.served;
        // A day counts as played as soon as a case has guests served, which keeps the two numbers
        // consistent.
        GameState::global().days_played = c.served > 0 ? 1 : 0;
        GameState::global().peak_stars = c.peak_stars;
        GameState::global().achieved_milestones = c.achieved;
        enter();
        EXPECT_EQ(text("NextGoal"), c.line);
    }
}

TEST_F(KitchenTest, TheWelcomeShowsUntilDismissedAndStaysDismissed) {
    GameState::global().welcome_seen = false;
    // Enough for the old stove, which is selected at the start. If a press places nothing, the
    // card is the cause and not the price.
    GameState::global().money = 1000.0;
    Kitchen* kitchen = enter();
    auto* overlay = control("WelcomeOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(text("WTitle"), "Hello");
    EXPECT_EQ(text("WBody"), "Body");
    // A long text wraps and the card grows to hold all of it, also on a portrait phone.
    I18n::global().set_language("de");
    auto* body = control<QLabel>("WBody");
    EXPECT_TRUE(body->text().startsWith("Ein langer"));
    for (QSize size : {QSize(1080, 1920), QSize(1920, 1080)}) {
        host->resize(size);
        test::flush_events();
        // heightForWidth() gives the height the wrapped text needs at its present width; a lower
        // label would cut lines off. The next check keeps the grown card inside the screen.
        EXPECT_GE(body->height(), body->heightForWidth(body->width())) << size.width();
        EXPECT_TRUE(kitchen->rect().contains(control("WelcomePanel")->geometry()));
    }
    I18n::global().set_language("en");
    auto* ok = control<QPushButton>("WOk");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_GE(ok->minimumSize().width(), UiKit::BUTTON_SIZE_DESKTOP.width());
    // Nothing behind the card takes a press meanwhile.
    press_cell(0, 0);
    EXPECT_TRUE(kitchen->grid().all_placements().empty());
    // The buttons behind the card are disabled, so they cannot be used by keyboard either.
    EXPECT_FALSE(control<QPushButton>("BtnStove")->isEnabled());

    ok->click();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(GameState::global().welcome_seen);
    // Dismissing the card writes the save at once, without waiting for a purchase.
    EXPECT_TRUE(SaveManager::global().load_data().value("welcome_seen", false));
    press_cell(0, 0);
    // The same press as before now places a stove, which shows that only the card had held it
    // back.
    EXPECT_EQ(kitchen->grid().all_placements().size(), 1u);

    enter();
    EXPECT_FALSE(control("WelcomeOverlay")->isVisible());
    // Not even a new game shows it again.
    GameState::global().reset();
    enter();
    EXPECT_FALSE(control("WelcomeOverlay")->isVisible());
}

TEST_F(KitchenTest, NavigationOffersOnlyScreensThatExist) {
    enter();
    // Goes through the hub's own list of buttons and targets, so a new entry is covered without a
    // change here.
    for (const Kitchen::NavEntry& entry : Kitchen::navigation()) {
        auto* button = control<QPushButton>(entry.button);
        ASSERT_NE(button, nullptr) << entry.button;
        EXPECT_EQ(button->isVisible(), registry.has(entry.screen)) << entry.button;
    }
    // A translation's "&" is shown, not taken as a shortcut marker.
    EXPECT_EQ(control<QPushButton>("BtnBistro")->text(), "Bistro && bar");

    // Whether a button shows is settled on entry, so the screen is entered again after the new
    // target is registered.
    registry.add<StubScreen>("BankView");
    enter();
    EXPECT_TRUE(control("BtnBank")->isVisible());
    EXPECT_FALSE(control("BtnCook")->isVisible());

    control<QPushButton>("BtnBank")->click();
    EXPECT_EQ(host->current_name(), "BankView");
    enter();
    control<QPushButton>("BtnBack")->click();
    EXPECT_EQ(host->current_name(), "MainMenu");
}

TEST_F(KitchenTest, KeyboardReachesTheButtonsAndEscapeGoesBack) {
    enter();
    auto* bistro = control<QPushButton>("BtnBistro");
    // Without this flag the Tab key would pass over the button.
    EXPECT_NE(bistro->focusPolicy() & Qt::TabFocus, 0);
    bistro->setFocus();
    key(bistro, Qt::Key_Return);
    EXPECT_EQ(host->current_name(), "BistroView");

    enter();
    auto* table = control<QPushButton>("BtnTable");
    table->setFocus();
    key(table, Qt::Key_Enter);
    EXPECT_EQ(static_cast<Kitchen*>(host->current())->selected(), "worktable_steel");
    EXPECT_EQ(last_cue(), "click");  // the click feedback, as for a mouse press
    // The table button does not use Escape, so the key passes on to the screen, which goes back.
    key(table, Qt::Key_Escape);
    EXPECT_EQ(host->current_name(), "MainMenu");

    // Also with the welcome card up.
    GameState::global().welcome_seen = false;
    enter();
    // The key goes to the screen itself here, and the card must not keep it from leaving.
    key(host->current(), Qt::Key_Escape);
    EXPECT_EQ(host->current_name(), "MainMenu");
    enter();
    key(control<QPushButton>("WOk"), Qt::Key_Return);  // the card has the keyboard
    EXPECT_TRUE(GameState::global().welcome_seen);
    EXPECT_EQ(last_cue(), "click");
}

TEST_F(KitchenTest, TheFloorIsPlayableWithTheArrowKeysAndEnter) {
    GameState::global().money = 1000.0;
    Kitchen* kitchen = enter();
    // Entering puts the focus on the palette, so an item can be chosen before moving to the floor.
    EXPECT_EQ(host->focusWidget(), control<QPushButton>("BtnStove"));  // the palette first
    test::click(control<QPushButton>("BtnTable"));
    auto* floor = control<KitchenGridView>("KitchenGrid");
    EXPECT_NE(floor->focusPolicy() & Qt::TabFocus, 0);
    floor->setFocus();
    // The cursor starts at (0, 0). Two steps right and one down lead to (2, 1), and of the three
    // steps left the last has no effect, because it stops at column 0 and does not wrap to the
    // other side.
    for (int code :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
        key(floor, code);
    EXPECT_EQ(floor->cursor().col, 0);  // held at the edge
    EXPECT_EQ(floor->cursor().row, 1);
    // Enter buys the selected item at the cursor, through the same state and save as a mouse
    // press.
    key(floor, Qt::Key_Return);
    const Json placed = GameState::global().kitchen_placements;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(str_of(placed[0], "equipment_id", ""), "worktable_steel");
    EXPECT_EQ(int_of(placed[0], "x", -1), 0);
    EXPECT_EQ(int_of(placed[0], "y", -1), 1);
    EXPECT_EQ(kitchen->selected(), "worktable_steel");
}

TEST_F(KitchenTest, TheFloorIsDrawnByCategory) {
    struct Case {
        const char* item;
        QColor color;
    };
    // An id that is not in the data has no category of its own and gets the same colour as a
    // worktable.
    const Case cases[] = {
        {"stove_old", Theme::rgb(0.85, 0.42, 0.27)},
        {"worktable_steel", Theme::rgb(0.62, 0.66, 0.69)},
        {"fridge_new", Theme::rgb(0.45, 0.66, 0.82)},
        {"not_in_the_data", Theme::rgb(0.62, 0.66, 0.69)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KitchenGridView::category_color(c.item), c.color) << c.item;

    GameState::global().kitchen_placements = Json::parse(R"([
        {"equipment_id": "stove_old", "x": 0, "y": 0},
        {"equipment_id": "not_in_the_data", "x": 2, "y": 2}])");
    enter();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->has_picture("stove_old"));
    EXPECT_FALSE(view()->has_picture("not_in_the_data"));
    // An id with path parts has no picture, although its last part names one that exists.
    EXPECT_FALSE(view()->has_picture("../stove_old"));

    // Draws the floor into an image of its own, so pixels can be read in the floor's coordinates.
    const QImage image = view()->grab().toImage();
    // Allows a difference of 2 in each channel, since colours given as fractions are rounded to 8
    // bits more than once.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    const QColor surface = KitchenGridView::category_color("not_in_the_data");
    // The shades of an item are fractions of its category colour: 0.55 for the fill and 0.8 for
    // the outline.
    auto scaled = [](QColor c, double f) {
        return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f);
    };
    // An empty cell, then the unknown item's fill near its bottom and its outline.
    EXPECT_TRUE(near(image.pixelColor(5 * 72 + 36, 4 * 72 + 36), Theme::rgb(0.09, 0.13, 0.14)));
    // The item sits in cell (2, 2), whose lower edge is at y = 216, so y = 208 is eight pixels
    // above it.
    EXPECT_TRUE(near(image.pixelColor(2 * 72 + 36, 3 * 72 - 8), scaled(surface, 0.55)));
    // The cell starts at x = 144. Three pixels in, at 147, lies the outline, while 145 is still in
    // the gap around the item.
    EXPECT_TRUE(near(image.pixelColor(2 * 72 + 3, 2 * 72 + 36), scaled(surface, 0.8)));
    // Outside the inset the cell's floor shows.
    EXPECT_TRUE(near(image.pixelColor(2 * 72 + 1, 2 * 72 + 36), Theme::rgb(0.09, 0.13, 0.14)));
}

}  // namespace isle
