/*
 * Stages screens in chosen states, one for each combination of screen, state, language and window
 * size. Named states are gathered in a list, shots() multiplies them out, and stage() turns one
 * shot into a shown window. A state works in two steps: prepare sets up the global game data
 * before the window exists, and apply acts on the finished screen. A Shot only points at its
 * state, so the ShotStates must outlive the shots made from it. Staging resets the global game
 * state and deletes the stored save.
 */
#include "app/shot_states.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/awards/awards_view.h"
#include "scenes/bank/bank_view.h"
#include "scenes/bar/bar_view.h"
#include "scenes/batch_pot/batch_pot.h"
#include "scenes/catering/catering_view.h"
#include "scenes/cooking_station/cooking_station.h"
#include "scenes/crew/crew_view.h"
#include "scenes/decor/decor_view.h"
#include "scenes/formats/formats_view.h"
#include "scenes/guests/guests.h"
#include "scenes/hotel/hotel_view.h"
#include "scenes/inbox/inbox.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/marketing/marketing_view.h"
#include "scenes/plating/plating.h"
#include "scenes/postcard/postcard_view.h"
#include "scenes/reservations/reservations_view.h"
#include "scenes/rivals/rivals_view.h"
#ifdef ISLE_HAVE_NET
#include "scenes/coop_lobby/coop_lobby.h"
#include "scenes/partner_service/partner_service.h"
#endif
#include "scenes/service/bistro_view.h"
#include "scenes/stats/stats_view.h"
#include "progression/day_history.h"
#include "scenes/storage/storage.h"
#include "scenes/supply/supply_view.h"
#include "scenes/two_phase/two_phase.h"
#include "services/i18n.h"
#include "ui/audio.h"

namespace isle {

ShotStates& ShotStates::global() {
    static ShotStates* states = [] {
        auto* s = new ShotStates;
        // Registers into the local object, as global() cannot be called again until this
        // initialiser has returned.
        register_game_shot_states(*s);
        return s;
    }();
    return *states;
}

void ShotStates::add(ShotState state) {
    for (ShotState& known : _states) {
        if (known.screen == state.screen && known.state == state.state) {
            // Replaced in place, so a state keeps its position in the list and no pair of screen
            // and state occurs twice.
            known = std::move(state);
            return;
        }
    }
    _states.push_back(std::move(state));
}

void ShotStates::add(const QString& screen, const QString& state,
                     std::function<void(Screen&)> apply, std::function<void()> prepare) {
    add(ShotState{screen, state, std::move(prepare), std::move(apply)});
}

std::vector<const ShotState*> ShotStates::of(const QString& screen) const {
    std::vector<const ShotState*> found;
    for (const ShotState& state : _states) {
        // These pointers lead into the stored list itself; adding a state while they are in use
        // can leave them dangling.
        if (state.screen == screen) found.push_back(&state);
    }
    return found;
}

namespace {

void press(Screen& screen, const char* name) {
    // A button that is not found is passed over without a word, so the shot then shows the screen
    // unchanged. click() also does nothing on a disabled button.
    if (auto* button = screen.findChild<QPushButton*>(name)) button->click();
}

}  // namespace

// One line per state, beside the screen it belongs to.
void register_game_shot_states(ShotStates& states) {
    // A stored game to continue, with its summary line.
    auto stored_game = [] {
        // Used as a prepare step, because the save has to be on disk before the menu is built. The
        // language is already set by then, so the default venue name comes out in the shot's own
        // language.
        GameState& game = GameState::global();
        game.venue_name = I18n::global().t("character.name_default");
        game.day = 12;  // a sample game some way in
        game.money = 1234.5;
        game.popularity = 0.76;
        SaveManager::global().save(game.to_dict());
    };
    states.add("MainMenu", "saved", {}, stored_game);
    // The questions asked before something is lost: a new game over the stored one, quitting.
    states.add(
        "MainMenu", "new_game_question", [](Screen& s) { press(s, "NewGame"); }, stored_game);
    states.add("MainMenu", "quit_question", [](Screen& s) {
        // Sent straight to the screen, so it works without keyboard focus and has been handled
        // when sendEvent returns. The event may live on the stack for the same reason.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&s, &escape);
    });
    states.add("SettingsView", "armed", [](Screen& s) {
        press(s, "SfxToggle");
        press(s, "TutorialBtn");
    });
    // The hub past its welcome, with a few items bought and the result of the last purchase.
    states.add(
        "Kitchen", "floor",
        [](Screen& s) {
            auto* kitchen = qobject_cast<Kitchen*>(&s);
            if (kitchen == nullptr) return;
            // Three different columns of row 0 are used, so the items do not start on the same
            // cell.
            kitchen->try_place("stove_old", Cell{0, 0});
            kitchen->try_place("worktable_steel", Cell{2, 0});
            kitchen->try_place("fridge_old", Cell{7, 0});
        },
        [] { GameState::global().welcome_seen = true; });
    BistroView::add_shot_states(states);
    Inbox::add_shot_states(states);
    CrewView::add_shot_states(states);
    AwardsView::add_shot_states(states);
    PostcardView::add_shot_states(states);
    CookingStation::add_shot_states(states);
    BatchPot::add_shot_states(states);
    TwoPhase::add_shot_states(states);
    Storage::add_shot_states(states);
    Plating::add_shot_states(states);
    BarView::add_shot_states(states);
    Guests::add_shot_states(states);
    SupplyView::add_shot_states(states);
    BankView::add_shot_states(states);
    HotelView::add_shot_states(states);
    DecorView::add_shot_states(states);
    FormatsView::add_shot_states(states);
    MarketingView::add_shot_states(states);
    CateringView::add_shot_states(states);
    ReservationsView::add_shot_states(states);
    RivalsView::add_shot_states(states);
    StatsView::add_shot_states(states);
    // The day report over four weeks of kept days, so its chart has bars to show.
    for (const ShotState* report : states.of("BistroView")) {
        // Looks for a state that BistroView has added above, so this loop must come after that
        // call; without a "report" state no "history" is added.
        if (report->state != QLatin1String("report")) continue;
        // The report's apply is copied and only the preparation differs: the kept days are in
        // place before the same steps are run.
        states.add("BistroView", "history", report->apply, [] {
            Json rows = StatsView::sample_rows(29);
            for (Json& row : rows) row["season"] = "summer";
            DayHistory::global().replace(rows);
            GameState::global().day = 30;  // the staged day closes after the kept ones
        });
        // Adding has just grown the list that the report pointers lead into, so the loop must end
        // here rather than look at another one.
        break;
    }
#ifdef ISLE_HAVE_NET
    CoopLobby::add_shot_states(states);
    PartnerService::add_shot_states(states);
#endif
}

QString Shot::file_name() const {
    QString name = screen;
    // The "saved" state of MainMenu in language "en" at 1280 by 800 gives
    // "MainMenu-saved_en_1280x800.png"; without a state the name starts "MainMenu_en".
    if (state != nullptr) name += QStringLiteral("-") + state->state;
    return name +
           QStringLiteral("_%1_%2x%3.png").arg(language).arg(size.width()).arg(size.height());
}

const QList<QSize>& ShotTour::sizes() {
    // The default window first, then common laptops, desktops, an ultra-wide and a portrait phone.
    static const QList<QSize> list = {{1280, 800},  {1366, 768},  {1920, 1080},
                                      {1440, 1080}, {2560, 1080}, {1080, 1920}};
    return list;
}

std::vector<Shot> ShotTour::shots(const ScreenRegistry& registry, const ShotStates& states) {
    QStringList languages;
    for (const Json& language : I18n::global().available_languages())
        languages.push_back(QString::fromStdString(str_of(language, "code", "")));
    // With no languages listed the current one is used, since an empty list would yield no shots
    // at all.
    if (languages.isEmpty())
        languages.push_back(QString::fromStdString(I18n::global().current_language()));

    std::vector<Shot> list;
    for (const QString& screen : registry.names()) {
        // The null entry is the plain screen with no state applied. A screen with 3 states thus
        // has 4 variants, which in 2 languages and 6 sizes makes 48 shots.
        std::vector<const ShotState*> variants = {nullptr};
        for (const ShotState* state : states.of(screen)) variants.push_back(state);
        for (const ShotState* state : variants) {
            for (const QString& language : languages) {
                for (const QSize& size : sizes())
                    list.push_back(Shot{screen, state, language, size});
            }
        }
    }
    return list;
}

// Waits until no animation below root is running, or until the limit, which keeps an endlessly
// looping animation from holding up the tour.
void ShotTour::settle(QWidget* root, int limit_ms) {
    QElapsedTimer timer;
    timer.start();
    // A first round of events lets animations that are started from queued events begin before the
    // loop looks for them.
    QApplication::processEvents();
    while (timer.elapsed() < limit_ms) {
        bool running = false;
        for (QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running) running = true;
        }
        if (!running) break;
        // Handles pending events for at most about 10 ms, so the time limit is checked again soon.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Applies a pending layout now, then lets the events that follow from it, such as repaints,
    // run before the picture is taken.
    if (QLayout* layout = root->layout()) layout->activate();
    QApplication::processEvents();
}

std::unique_ptr<ScreenHost> ShotTour::stage(const Shot& shot, const ScreenRegistry& registry) {
    if (!registry.has(shot.screen)) return nullptr;
    // The language comes first because prepare and the screen's constructor may both read texts.
    I18n::global().set_language(shot.language.toStdString());
    // The globals outlive a shot, so state, save, day history and sound are put back before each
    // one; otherwise a shot would depend on those staged before it. prepare must follow, or its
    // work would be wiped.
    GameState::global() = GameState{};
    GameState::global().reset();
    SaveManager::global().delete_save();
    DayHistory::global().reset();
    if (!Audio::global().is_enabled()) Audio::global().set_enabled(true);
    if (shot.state != nullptr && shot.state->prepare) shot.state->prepare();

    auto host = std::make_unique<ScreenHost>(nullptr, &registry);
    host->resize(shot.size);
    // Sized and shown before the screen is made, so the screen is laid out at the shot's size from
    // the start.
    host->show();
    host->go_to(shot.screen);
    settle(host.get());
    // current() is null when the factory gave no screen; the window is then returned empty.
    if (shot.state != nullptr && shot.state->apply && host->current() != nullptr) {
        shot.state->apply(*host->current());
        // The state's clicks may have started new animations or changed the layout, so it settles
        // a second time.
        settle(host.get());
    }
    return host;
}

}  // namespace isle
