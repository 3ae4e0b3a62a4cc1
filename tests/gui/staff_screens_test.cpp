// The staff office, the crew, the awards and the postcard, driven through their buttons on the
// game's own data and English texts: what they show, and what reaches the saved game.

#include <cmath>
#include <memory>
#include <string>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "coop/coop.h"
#include "gui_support.h"
#include "menu/dish_data.h"
#include "progression/milestones.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/awards/awards_view.h"
#include "scenes/crew/crew_view.h"
#include "scenes/inbox/inbox.h"
#include "scenes/postcard/postcard_view.h"
#include "scenes/service/bistro_view.h"
#include "scenes/service/report_overlay.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "staff/applicant.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

// Stands in for the hub, so the way back is seen without building the kitchen.
class HubProbe : public Screen {
public:
    explicit HubProbe(QWidget* parent) : Screen(parent) { setObjectName("HubProbe"); }
};

// Goes through Applicant::to_dict(), so the record has the fields Applicant itself writes. Tests
// add further keys, such as fatigue or sick, to the returned object.
Json employee(const char* name, const char* role, double wage) {
    Applicant a;
    a.person_name = name;
    a.role_id = role;
    a.role_key = std::string("role.") + role;
    a.wage = wage;
    return a.to_dict();
}

}  // namespace

class StaffScreensTest : public ::testing::Test {
protected:
    // Runs on the shipped data with an empty user directory, so there is no save at first. The
    // order of the two registrations matters: the game's own screens include a Kitchen, and the
    // later add() has to replace it with the probe.
    void SetUp() override {
        start_services(test::source_dir(), user.path());
        I18n::global().set_language("en");
        register_game_screens(registry);
        registry.add("Kitchen", [](QWidget* p) -> Screen* { return new HubProbe(p); });
        host = std::make_unique<ScreenHost>(nullptr, &registry);
        host->clock().stop();
        host->resize(1280, 800);
        host->show();
    }
    // The host goes first and the flush carries out pending deletions, so no screen is left to
    // react when the language changes and the datasets are cleared.
    void TearDown() override {
        host.reset();
        test::flush_events();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    // Opens a screen by its registered name and returns it as T, or null if the current screen is
    // of another type. The flush carries out the deletion of the screen that was replaced, so
    // pointers into that one must not be used after this call. Tests also call it for the screen
    // already open, to see it with changed game state.
    template <class T>
    T* go(const char* name) {
        host->go_to(name);
        test::flush_events();
        return qobject_cast<T*>(host->current());
    }
    // Searches below the current screen only, so a replaced screen that still awaits deletion
    // cannot supply the match. Null means either no screen or no such child.
    template <class T = QWidget>
    T* find(const QString& name) const {
        return host->current() ? host->current()->findChild<T*>(name) : nullptr;
    }
    // A missing label gives a marker instead of a crash: asking for Summary yields "<no Summary>",
    // which names the label in the failure message.
    QString text_of(const QString& label) const {
        auto* widget = find<QLabel>(label);
        return widget ? widget->text() : QStringLiteral("<no %1>").arg(label);
    }
    // A failed ASSERT leaves just this helper, and the calling test goes on. The flush lets the
    // work that the click has queued finish before the caller looks at the screen.
    void press(const QString& button) {
        auto* widget = find<QPushButton>(button);
        ASSERT_NE(widget, nullptr) << button.toStdString();
        widget->click();
        test::flush_events();
    }
    // The roster of the save file, as a new visit would load it.
    static Json saved_staff() {
        // Reads the file and not GameState, so a change that was made in memory but not written
        // shows up as a failure.
        const Json saved = SaveManager::global().load_data();
        return saved.contains("staff") ? saved["staff"] : Json();
    }

    // Members are destroyed in reverse order, so this one outlives the host, and so does the
    // registry, whose address the host is given.
    test::QtReady qt_ready;
    test::TempDir user;
    ScreenRegistry registry;
    std::unique_ptr<ScreenHost> host;
};

// ---- The hub

TEST_F(StaffScreensTest, TheHubsButtonsOpenTheFourScreensWithTheirIcons) {
    // The fixture's registry has a probe in place of the kitchen, but here the kitchen's real
    // buttons are pressed, so the test needs the game's screens unchanged.
    ScreenRegistry game;
    register_game_screens(game);
    GameState::global().welcome_seen = true;
    host = std::make_unique<ScreenHost>(nullptr, &game);
    host->clock().stop();
    host->resize(1280, 800);
    host->show();
    for (const auto& [button, screen] :
         {std::pair{"BtnStaff", "Inbox"}, std::pair{"BtnCrew", "CrewView"},
          std::pair{"BtnAwards", "AwardsView"}}) {
        SCOPED_TRACE(button);
        // Every round starts from the hub again, because the click at the end of the previous one
        // has left it.
        host->go_to("Kitchen");
        test::flush_events();
        auto* widget = find<QPushButton>(button);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisibleTo(host->current()));
        EXPECT_FALSE(widget->icon().isNull());
        widget->click();
        test::flush_events();
        EXPECT_EQ(host->current_name(), screen);
    }
}

// ---- Staff office

TEST_F(StaffScreensTest, TheOfferStaysFullAfterEveryPressAndIsNeverSaved) {
    auto* inbox = go<Inbox>("Inbox");
    ASSERT_NE(inbox, nullptr);
    const int size = Applicant::inbox_size();
    ASSERT_EQ(size, 4);  // the shipped "inbox_size"
    // Counts up from Application0 until a name is missing: with cards 0 to 3 the look-up of
    // Application4 fails and the result is 4. A gap in the numbering would therefore show as too
    // low a count.
    auto cards_shown = [&] {
        int n = 0;
        while (find(QStringLiteral("Application%1").arg(n)) != nullptr) ++n;
        return n;
    };
    EXPECT_EQ(inbox->offer().size(), 4u);
    EXPECT_EQ(cards_shown(), 4);

    // Copied before the press, which changes the offer. From A, B, C, D, rejecting index 0 must
    // give B, C, D and one newcomer, so B is expected at index 0.
    const std::string second = inbox->offer()[1].person_name;
    press("BtnReject0");
    EXPECT_EQ(inbox->offer().size(), 4u);
    EXPECT_EQ(inbox->offer()[0].person_name, second);  // the others move up
    EXPECT_EQ(cards_shown(), 4);
    EXPECT_FALSE(SaveManager::global().has_save());  // turning someone down changes nothing

    press("BtnRefresh");
    EXPECT_EQ(inbox->offer().size(), 4u);
    EXPECT_EQ(cards_shown(), 4);

    press("BtnHire2");
    EXPECT_EQ(inbox->offer().size(), 4u);
    EXPECT_EQ(cards_shown(), 4);
    ASSERT_TRUE(SaveManager::global().has_save());
    // The offer belongs to the open screen alone; a hire writes the save, but the applicants still
    // waiting are not part of it.
    EXPECT_FALSE(SaveManager::global().load_data().contains("offer"));
}

TEST_F(StaffScreensTest, AnAnsweredApplicantKeepsTheirPlaceSoNoCardSlidesUnderThePointer) {
    auto* inbox = go<Inbox>("Inbox");
    ASSERT_NE(inbox, nullptr);
    // Positions are taken relative to the host, so they can be compared before and after a press
    // whatever the cards are nested in. A missing card gives (-1, -1).
    auto place = [&](const QString& name) {
        QWidget* card = find(name);
        return card ? card->mapTo(host.get(), QPoint(0, 0)) : QPoint(-1, -1);
    };
    // These three places, measured before any press, are the yardstick for all the checks below.
    const QPoint first = place("Application0"), second = place("Application1"),
                 third = place("Application2");
    const std::string hired = inbox->offer()[1].person_name;
    const std::string next = inbox->offer()[2].person_name;

    press("BtnHire1");
    // The hired applicant's card says so where it stood; the next one stays where it was.
    EXPECT_EQ(place("Answered1"), second);
    // rfind() with position 0 can match at the very start only, so a result of 0 means that the
    // heading begins with the name.
    EXPECT_EQ(text_of("AnsweredHead1").toStdString().rfind(hired, 0), 0u);
    EXPECT_EQ(text_of("AnsweredLine1"), QString::fromStdString(I18n::global().t("inbox.hired")));
    EXPECT_EQ(place("Application0"), first);
    EXPECT_EQ(place("Application1"), third);  // offer index 1 is now the next applicant
    EXPECT_EQ(inbox->offer()[1].person_name, next);

    // Application numbers follow the offer, while the place on screen stays. With the second place
    // already answered, rejecting index 0 answers the first place too, so the new index 0 is the
    // card in the third.
    press("BtnReject0");
    EXPECT_EQ(place("Answered0"), first);
    EXPECT_EQ(text_of("AnsweredLine0"), QString::fromStdString(I18n::global().t("inbox.declined")));
    EXPECT_EQ(place("Application0"), third);

    // New applications start the list afresh.
    press("BtnRefresh");
    EXPECT_EQ(find("Answered0"), nullptr);
    EXPECT_EQ(find("Answered1"), nullptr);
    EXPECT_EQ(place("Application1"), second);
}

TEST_F(StaffScreensTest, ACardShowsTheApplicantAndTheirTraitsByKind) {
    auto* inbox = go<Inbox>("Inbox");
    ASSERT_NE(inbox, nullptr);
    // Enough offers to meet cooks with and without a specialty and traits of both kinds.
    bool saw_specialty = false, saw_good = false, saw_bad = false;
    // One offer may lack some of the cases, so up to 40 are examined, and the loop ends early once
    // all three have been met. The check after the loop fails if one never turned up, so a pass
    // does not rest on branches that were not reached.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < static_cast<int>(inbox->offer().size()); ++i) {
            // The reference points into the offer, which refresh() replaces, so it must not be
            // used beyond this inner loop.
            const Applicant& a = inbox->offer()[i];
            const QString n = QString::number(i);
            const QString role = QString::fromStdString(I18n::global().t(a.role_key));
            EXPECT_EQ(text_of("AppHead" + n), QString::fromStdString(a.person_name) + " · " + role);
            // Only exactly 1 takes the singular: 0 years, 1 year, 2 years. The percent sign after
            // %3 is literal text.
            EXPECT_EQ(text_of("AppLine" + n), QStringLiteral("Experience: %1 %2 · skill %3%")
                                                  .arg(a.experience)
                                                  .arg(a.experience == 1 ? "year" : "years")
                                                  .arg(a.skill_percent()));
            // Rounded to the nearest euro, so 78.4 reads as 78 and 78.5 as 79.
            EXPECT_EQ(text_of("AppWage" + n),
                      QStringLiteral("Asks €%1 a day").arg(std::llround(a.wage)));
            // Other roles, and cooks without a specialty, must have no such label at all, not
            // merely an empty one.
            const bool specialty = a.role_id == "cook" && !a.specialty.empty();
            EXPECT_EQ(find("AppSpecialty" + n) != nullptr, specialty)
                << a.role_id << " " << a.specialty;
            if (specialty) {
                saw_specialty = true;
                EXPECT_TRUE(text_of("AppSpecialty" + n).startsWith("Specialty: "));
                // A text without a translation comes back as its key, so a remaining "specialty."
                // prefix would reveal a missing entry.
                EXPECT_FALSE(text_of("AppSpecialty" + n).contains("specialty."));
            }
            // The picture of every shipped role exists.
            EXPECT_NE(find("AppPicture" + n), nullptr) << a.role_id;
            for (size_t t = 0; t < a.traits.size(); ++t) {
                // Numbered by card and then by trait: AppTrait0_1 is the second trait on the first
                // card.
                auto* label = find<QLabel>(QStringLiteral("AppTrait%1_%2").arg(i).arg(t));
                ASSERT_NE(label, nullptr);
                // A trait without the flag counts as good, and the label's property has to follow
                // the same default.
                const bool good = flag_of(a.traits[t], "good", true);
                (good ? saw_good : saw_bad) = true;
                EXPECT_EQ(label->property("good").toBool(), good);
                EXPECT_TRUE(label->text().endsWith(
                    QString::fromStdString(I18n::global().t(str_of(a.traits[t], "key", "")))));
                EXPECT_FALSE(label->text().contains("trait."));
            }
        }
        if (saw_specialty && saw_good && saw_bad) break;
        inbox->refresh();
        test::flush_events();
    }
    EXPECT_TRUE(saw_specialty && saw_good && saw_bad);
}

TEST_F(StaffScreensTest, HiringAndFiringReachTheSaveAndTheRosterLoadsBackAsShown) {
    auto* inbox = go<Inbox>("Inbox");
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(text_of("Summary"), "Employees: 0 · wages €0 a day");
    EXPECT_NE(find("NoStaff"), nullptr);

    // The last card of the offer: a new applicant takes its place at once.
    const Applicant first = inbox->offer()[3];
    press("BtnHire3");
    EXPECT_EQ(inbox->offer().size(), 4u);
    // Name and wage are compared together, because a newcomer might share one of the two with the
    // person just hired.
    EXPECT_NE(inbox->offer()[3].person_name + std::to_string(inbox->offer()[3].wage),
              first.person_name + std::to_string(first.wage));
    // A copy, since the press puts someone else at this index and a reference would then describe
    // the wrong person.
    const Applicant second = inbox->offer()[0];
    press("BtnHire0");
    ASSERT_EQ(inbox->staff().count(), 2);
    EXPECT_EQ(find("NoStaff"), nullptr);
    // The wages are added first and rounded once. For 78.4 and 60.4 that gives 139, whereas
    // rounding each one first would give 138.
    EXPECT_EQ(text_of("Summary"), QStringLiteral("Employees: 2 · wages €%1 a day")
                                      .arg(std::llround(first.wage + second.wage)));

    Json saved = saved_staff();
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 2u);
    // Hires are appended, so the saved order is the order of the presses and not that of the
    // offer.
    EXPECT_EQ(str_of(saved[0], "name", ""), first.person_name);
    EXPECT_EQ(str_of(saved[1], "name", ""), second.person_name);
    const QString first_line = text_of("EmployeeLine0");
    const QString second_line = text_of("EmployeeLine1");
    EXPECT_TRUE(first_line.startsWith(QString::fromStdString(first.person_name) + " · "));

    // A fresh game loaded from the file shows the same rows.
    GameState::global().reset();
    // The state was reset just before, so the rows compared below can come only from the file.
    GameState::global().from_dict(SaveManager::global().load_data());
    go<Inbox>("Inbox");
    EXPECT_EQ(text_of("EmployeeLine0"), first_line);
    EXPECT_EQ(text_of("EmployeeLine1"), second_line);

    // The inbox was opened again above, so the pointer taken at the start must not be used any
    // more; from here on widgets are looked up by name on the current screen.
    press("BtnFire0");
    saved = saved_staff();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(str_of(saved[0], "name", ""), second.person_name);
    EXPECT_EQ(text_of("EmployeeLine0"), second_line);
    EXPECT_EQ(find("EmployeeLine1"), nullptr);
    // Index 0 once more, because the remaining row moved up after the first firing.
    press("BtnFire0");
    // The emptied roster has to be written as well, or the next load would bring the last employee
    // back.
    EXPECT_EQ(saved_staff().size(), 0u);
    EXPECT_NE(find("NoStaff"), nullptr);
    EXPECT_EQ(text_of("Summary"), "Employees: 0 · wages €0 a day");
}

TEST_F(StaffScreensTest, TheRosterRowShowsWageTirednessAndSickness) {
    Json cook = employee("Mira", "cook", 95);
    // Shown as a whole percentage: 0.854 becomes 85%.
    cook["fatigue"] = 0.854;
    Json waiter = employee("Jonas", "waiter", 78.4);
    waiter["fatigue"] = 0.4;
    waiter["sick"] = true;
    GameState::global().staff = Json::array({cook, waiter});
    go<Inbox>("Inbox");
    EXPECT_EQ(text_of("EmployeeLine0"), "Mira · Cook · €95 · tired 85%");
    EXPECT_EQ(text_of("EmployeeLine1"), "Jonas · Waiter · €78 · tired 40% · off sick");
    // The sum of the exact wages, 95 + 78.4 = 173.4, shown as 173. The sick waiter's wage is
    // included.
    EXPECT_EQ(text_of("Summary"), "Employees: 2 · wages €173 a day");
    EXPECT_EQ(find("ResignationsHeader"), nullptr);
}

TEST_F(StaffScreensTest, EachAnswerToAResignationClosesItAndOnlyLettingGoEndsTheJob) {
    struct Case {
        const char* button;
        // Employees left in the save afterwards; 2 means that Mira stays.
        int roster_after;
        // Compared only if Mira stays, so the 0.0 of the last case is not used. The raise of 15%
        // turns 100 into 115, and time off leaves the wage alone.
        double wage_after;
    };
    for (const Case& c :
         {Case{"BtnRaise0", 2, 115.0}, Case{"BtnTimeOff0", 2, 100.0}, Case{"BtnLetGo0", 1, 0.0}}) {
        SCOPED_TRACE(c.button);
        Json quitting = employee("Mira", "cook", 100);
        quitting["wants_to_quit"] = true;
        quitting["fatigue"] = 0.9;
        // Mira is at roster index 1 but is the first resignation, so her buttons end in 0.
        // Treating that number as a roster index would hit Oksana, who must still be there after
        // each answer.
        GameState::global().staff = Json::array({employee("Oksana", "barista", 60), quitting});
        go<Inbox>("Inbox");
        EXPECT_NE(find("ResignationsHeader"), nullptr);
        EXPECT_EQ(text_of("QuitLine0"), "Mira (Cook) wants to quit.");
        EXPECT_EQ(find<QPushButton>("BtnRaise0")->text(), "Raise +15%");
        EXPECT_EQ(find("QuitLine1"), nullptr);

        press(c.button);
        EXPECT_EQ(find("ResignationsHeader"), nullptr);
        EXPECT_EQ(find("QuitLine0"), nullptr);
        const Json saved = saved_staff();
        ASSERT_EQ(static_cast<int>(saved.size()), c.roster_after);
        EXPECT_EQ(str_of(saved[0], "name", ""), "Oksana");
        if (c.roster_after == 2) {
            EXPECT_EQ(str_of(saved[1], "name", ""), "Mira");
            // The fallback is true, so a flag missing from the save would fail here too; it has to
            // be stored as false.
            EXPECT_FALSE(flag_of(saved[1], "wants_to_quit", true));
            EXPECT_DOUBLE_EQ(real_of(saved[1], "wage", 0.0), c.wage_after);
            EXPECT_NE(find("EmployeeLine1"), nullptr);
        } else {
            EXPECT_EQ(find("EmployeeLine1"), nullptr);
        }
    }
}

TEST_F(StaffScreensTest, AHiredCooksWageIsOnTheNextDayReport) {
    auto* inbox = go<Inbox>("Inbox");
    ASSERT_NE(inbox, nullptr);
    int cook = -1;
    // Asks for new offers up to 50 times until one contains a cook; if there are several, the last
    // one's index is kept. refresh() is skipped once a cook is found, as otherwise the index would
    // refer to a different offer.
    for (int round = 0; round < 50 && cook < 0; ++round) {
        for (int i = 0; i < static_cast<int>(inbox->offer().size()); ++i)
            if (inbox->offer()[i].role_id == "cook") cook = i;
        if (cook < 0) inbox->refresh();
    }
    ASSERT_GE(cook, 0);
    // Read before the press, since hiring replaces this entry of the offer.
    const double wage = inbox->offer()[cook].wage;
    press(QStringLiteral("BtnHire%1").arg(cook));
    press("BtnBack");
    EXPECT_EQ(host->current()->objectName(), "HubProbe");

    // Nothing is handed from one screen to the next, so the wage can reach the report only through
    // the shared game state.
    auto* view = go<BistroView>("BistroView");
    ASSERT_NE(view, nullptr);
    view->close_day();
    ASSERT_TRUE(view->report()->isVisible());
    EXPECT_EQ(view->report()->row("RWages")->text(),
              ui_text("report.wages", {{"v", money_text(wage)}}));
}

// ---- Crew

TEST_F(StaffScreensTest, ClaimingAndReleasingARoleFollowsInTheSaveAndTheCoverage) {
    auto* crew = go<CrewView>("CrewView");
    ASSERT_NE(crew, nullptr);
    const int total = static_cast<int>(Coop::roles().size());
    ASSERT_GE(total, 2);
    // Leaves %1 open for the count while the total is already filled in. With five roles,
    // cover.arg(2) would read "Roles taken: 2/5".
    const QString cover = QStringLiteral("Roles taken: %1/") + QString::number(total);
    EXPECT_EQ(text_of("Coverage"), cover.arg(0));
    // This pointer is used across several presses, so the screen has to update its buttons in
    // place; rebuilding them would leave it dangling.
    auto* cook = find<QPushButton>("BtnRole_cook");
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->text(), "Cook (faster kitchen) – free");

    press("BtnRole_cook");
    EXPECT_EQ(GameState::global().coop_roles, Json::array({"cook"}));
    // Memory and file are both checked, because a claim has to be saved at once and not when the
    // screen is left.
    EXPECT_EQ(SaveManager::global().load_data()["coop_roles"], Json::array({"cook"}));
    EXPECT_EQ(text_of("Coverage"), cover.arg(1));
    EXPECT_EQ(cook->text(), "Cook (faster kitchen) – taken");
    EXPECT_TRUE(cook->isChecked());
    press("BtnRole_bar");
    EXPECT_EQ(text_of("Coverage"), cover.arg(2));
    // A second press on a taken role gives it up, and only that role: bar remains.
    press("BtnRole_cook");
    EXPECT_EQ(GameState::global().coop_roles, Json::array({"bar"}));
    EXPECT_EQ(text_of("Coverage"), cover.arg(1));
    EXPECT_FALSE(cook->isChecked());
    press("BtnRole_bar");
    EXPECT_EQ(GameState::global().coop_roles, Json::array());
    EXPECT_EQ(SaveManager::global().load_data()["coop_roles"], Json::array());
    EXPECT_EQ(text_of("Coverage"), cover.arg(0));
}

// ---- Odd saved data

TEST_F(StaffScreensTest, OddSavedListsOpenCleanlyAndTheNextChangeWritesThemWhole) {
    GameState& game = GameState::global();
    // Only the object counts as an employee. Mira therefore gets row 0 although she is at index 1,
    // and one hire makes a saved list of two with the other entries dropped.
    game.staff = Json::array({5, employee("Mira", "cook", 95), "x"});
    // A bare string is not taken for a list of one. The coverage starts at 0, so the press on
    // BtnRole_cook below claims the role and does not release it.
    game.coop_roles = "cook";
    game.achieved_milestones = Json::object();
    game.last_dish_sales = Json::array({1, 2});
    // Not a number is shown as no stars at all.
    game.peak_stars = std::nan("");

    go<Inbox>("Inbox");
    EXPECT_EQ(text_of("EmployeeLine0"), "Mira · Cook · €95 · tired 0%");
    EXPECT_EQ(find("EmployeeLine1"), nullptr);
    press("BtnHire0");
    const Json saved = saved_staff();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].is_object() && saved[1].is_object());

    go<CrewView>("CrewView");
    EXPECT_EQ(text_of("Coverage"), QStringLiteral("Roles taken: 0/%1").arg(Coop::roles().size()));
    press("BtnRole_cook");
    EXPECT_EQ(GameState::global().coop_roles, Json::array({"cook"}));

    go<AwardsView>("AwardsView");
    EXPECT_EQ(text_of("MilestoneLine0"), "Open for business: 0/1 so far");
    go<PostcardView>("PostcardView");
    const QStringList lines = text_of("Figures").split('\n');
    // Days, rating, guests and milestones. The sales are an array and not a map of dishes, so no
    // signature line is added.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "Best rating: ☆☆☆☆☆");
    EXPECT_EQ(lines[3], "Milestones: 0 of 8");
}

// ---- Awards and postcard

TEST_F(StaffScreensTest, ANewGamesAwardsAreAllLockedAtZeroAndTheFirstDayOpensOne) {
    go<AwardsView>("AwardsView");
    const Json& all = Milestones::all();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(text_of("MilestoneLine0"), "Open for business: 0/1 so far");
    EXPECT_EQ(text_of("MilestoneLine4"), "Three stars: 0/3 so far");
    EXPECT_EQ(text_of("MilestoneLine7"), "Island veteran: 0/30 so far");
    EXPECT_EQ(find("MilestoneLine8"), nullptr);

    // One day meets the first goal of 1. The revenue is just under the goal of 5000, where
    // rounding would show 5000/5000 on an award that is still locked.
    GameState::global().record_day({{"served", 12}, {"revenue", 4999.9}, {"net", 80.0}});
    go<AwardsView>("AwardsView");
    EXPECT_EQ(text_of("MilestoneLine0"), "Open for business – achieved");
    EXPECT_TRUE(find("Milestone0")->property("achieved").toBool());
    EXPECT_EQ(text_of("MilestoneLine1"), "A hundred guests: 12/100 so far");
    EXPECT_EQ(text_of("MilestoneLine2"), "€5,000 in sales: 4999/5000 so far");  // truncated
}

TEST_F(StaffScreensTest, ProgressIsTruncatedAndBoundedForAnyNumber) {
    EXPECT_EQ(AwardsView::progress_text(59.99, 100.0), "59/100");
    EXPECT_EQ(AwardsView::progress_text(2.9, 3.0), "2/3");
    EXPECT_EQ(AwardsView::progress_text(std::nan(""), 4.0), "0/4");
    // 1e300 does not fit a 64-bit integer, and converting such a double directly is undefined in
    // C++. The value has to be limited first, here to the largest signed 64-bit number.
    EXPECT_EQ(AwardsView::progress_text(1e300, 30.0), "9223372036854775807/30");
}

TEST_F(StaffScreensTest, ThePostcardSumsUpTheGame) {
    struct Case {
        const char* name;
        Json sales;
        const char* venue;
        QString header;
        QString signature;  // empty: no signature line
    };
    const QString pasta =
        QString::fromStdString(I18n::global().t(DishData::name_key("pasta_pomodoro")));
    // An empty venue name falls back to Harbour Bistro. On a tie of 3 to 3 the expected dish is
    // pasta_pomodoro, the first of the two in key order, and a dish with a count of 0 earns no
    // signature line.
    const Case cases[] = {
        {"nothing sold", Json::object(), "", "Greetings from Harbour Bistro!", ""},
        {"equal counts", Json{{"pasta_pomodoro", 3}, {"salad", 3}}, "Chez Ada",
         "Greetings from Chez Ada!", pasta},
        {"only zeros", Json{{"pasta_pomodoro", 0}}, "Chez Ada", "Greetings from Chez Ada!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState& game = GameState::global();
        // All cases share one global game, so each starts from a reset and no figure carries over.
        game.reset();
        game.venue_name = c.venue;
        game.days_played = 3;
        game.total_served = 41;
        game.last_dish_sales = c.sales;
        game.achieved_milestones = Json::array({"open_for_business"});
        go<PostcardView>("PostcardView");
        EXPECT_EQ(text_of("Header"), c.header);
        EXPECT_FALSE(text_of("Tagline").isEmpty());
        EXPECT_FALSE(text_of("Tagline").contains("postcard."));
        const QStringList lines = text_of("Figures").split('\n');
        // The signature line sits between the guests and the milestones, making five lines instead
        // of four. That is why the milestones are read from the end and not by a fixed index.
        ASSERT_EQ(lines.size(), c.signature.isEmpty() ? 4 : 5);
        EXPECT_EQ(lines[0], "Days open: 3");
        EXPECT_TRUE(lines[1].startsWith("Best rating: "));
        EXPECT_EQ(lines[2], "Guests served: 41");
        if (!c.signature.isEmpty()) {
            EXPECT_EQ(lines[3], "Signature dish: " + c.signature);
        }
        EXPECT_EQ(lines.back(), "Milestones: 1 of 8");
    }
}

TEST_F(StaffScreensTest, TheWaysBackLeadToTheHubAndFromThePostcardToTheAwards) {
    go<AwardsView>("AwardsView");
    press("BtnPostcard");
    EXPECT_EQ(host->current_name(), "PostcardView");
    press("BtnBack");
    EXPECT_EQ(host->current_name(), "AwardsView");
    press("BtnBack");
    EXPECT_EQ(host->current_name(), "Kitchen");

    // Escape is the back button on every one of the four.
    for (const char* name : {"Inbox", "CrewView", "AwardsView", "PostcardView"}) {
        host->go_to(name);
        test::flush_events();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Delivered straight to the screen, so the result does not depend on which window has the
        // keyboard focus. sendEvent() does not take ownership, so the event can live on the stack.
        QApplication::sendEvent(host->current(), &escape);
        test::flush_events();
        // The postcard was opened directly here, yet Escape leads to the awards: the way back is
        // fixed for each screen and does not follow the path taken.
        EXPECT_EQ(host->current_name(), QString(name) == "PostcardView" ? "AwardsView" : "Kitchen")
            << name;
    }
}

TEST_F(StaffScreensTest, ALanguageSwitchSetsEveryTextAgain) {
    GameState::global().staff = Json::array({employee("Mira", "cook", 95)});
    for (const char* name : {"Inbox", "CrewView", "AwardsView", "PostcardView"}) {
        SCOPED_TRACE(name);
        host->go_to(name);
        test::flush_events();
        // Kept across the switch, so the new text has to arrive on the existing button.
        auto* back = find<QPushButton>("BtnBack");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), "Back");
        I18n::global().set_language("uk");
        test::flush_events();
        EXPECT_EQ(back->text(), ui_text("common.back"));
        // Without this, the comparison above would also hold if the switch had done nothing, since
        // both sides would still read "Back".
        EXPECT_NE(back->text(), "Back");
        // The next round expects English on entry, so the language is put back within the loop.
        I18n::global().set_language("en");
    }
}

}  // namespace isle
