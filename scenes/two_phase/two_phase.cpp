/*
 * Runs a kitchen in two phases: batches are prepared in one and plates served in the other, from
 * the container if possible. prep() and serve() start a timed action through _begin(), process()
 * counts it down, and _finish() books the outcome and saves. One action runs at a time, and the
 * actions return at once while it does. _refresh() draws the whole state, with _cache sparing
 * unchanged texts. The container lives in _store, loaded from GameState in the constructor and
 * written back by _save().
 */
#include "scenes/two_phase/two_phase.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/cooking_station/kitchen_widgets.h"
#include "service/service_plan.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

// Above zero because _refresh() divides by the action's length.
constexpr double MIN_ACTION = 0.01;    // seconds
// No action is longer than this, so one process(MAX_ACTION) is sure to finish whatever is running;
// the screenshot states below depend on it.
constexpr double MAX_ACTION = 3600.0;  // seconds; a figure beyond would never end

const Json& component() {
    return as_object(GameData::global().get_entry("components", TwoPhase::COMPONENT));
}

int portions_of(const char* key, int64_t def) {
    // Clamped while still 64 bits wide, so a huge figure in the data cannot wrap in the cast to
    // int. -5 becomes 0, and the default passes through the same limits.
    return static_cast<int>(
        std::clamp<int64_t>(int_of(component(), key, def), 0, PrepStore::MAX_PORTIONS));
}

int batch_portions() { return portions_of("batch_portions", 8); }
int capacity() { return portions_of("gn_capacity", 12); }

double action_seconds(double seconds) {
    // NaN would pass through clamp() unchanged and the action would never end, so figures that are
    // not finite, infinity included, get the minimum. Zero and negative ones become 0.01, and 7200
    // becomes 3600.
    return std::isfinite(seconds) ? std::clamp(seconds, MIN_ACTION, MAX_ACTION) : MIN_ACTION;
}

}  // namespace

void TwoPhase::add_shot_states(ShotStates& states) {
    states.add("TwoPhase", "service", [](Screen& screen) {
        auto* kitchen = qobject_cast<TwoPhase*>(&screen);
        if (kitchen == nullptr) return;
        // The order matters: serve() needs the service phase, and switch_phase() does nothing
        // while the batch is running, so the batch is finished first.
        kitchen->prep();
        kitchen->process(MAX_ACTION);  // the morning's batch is done
        kitchen->switch_phase();
        kitchen->serve();
        kitchen->process(0.8);  // the plate is on its way
    });
    states.add("TwoPhase", "served", [](Screen& screen) {
        auto* kitchen = qobject_cast<TwoPhase*>(&screen);
        if (kitchen == nullptr) return;
        kitchen->prep();
        kitchen->process(MAX_ACTION);
        kitchen->switch_phase();
        // Each plate is finished before the next is started, since serve() ignores calls while an
        // action runs.
        for (int plate = 0; plate < 3; ++plate) {
            kitchen->serve();
            kitchen->process(MAX_ACTION);  // served from the container
        }
    });
}

TwoPhase::TwoPhase(QWidget* parent) : Screen(parent) {
    setObjectName("TwoPhase");
    setFocusPolicy(Qt::StrongFocus);
    // Loaded before retranslate(), which shows the container's count and freshness.
    _store.from_dict(GameState::global().prep);
    _build();
    retranslate();
}

TwoPhase::~TwoPhase() = default;

void TwoPhase::_build() {
    _content = make_safe_area("Content");
    auto* outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(_content);
    scroll->setObjectName("PhaseScroll");
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    page->setObjectName("Page");
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiKit::GRID_GUTTER);

    _title = Theme::label(page, "Title", "title");
    layout->addWidget(_title);

    auto* panel = new QFrame(page);
    panel->setObjectName("ContainerPanel");
    Theme::set_role(panel, "panel");
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(UiKit::PANEL_PADDING, UiKit::PANEL_PADDING, UiKit::PANEL_PADDING,
                              UiKit::PANEL_PADDING);
    inner->setSpacing(10);
    _gn = Theme::label(panel, "GnLabel", "value");
    _served_label = Theme::label(panel, "ServedLabel", "subtitle");
    _result = Theme::label(panel, "ResultLabel", "subtitle");
    // The result line keeps its room while empty, so the bar and buttons stay put.
    _result->setMinimumHeight(_result->fontMetrics().height() * 2);
    QFont bold = _result->font();
    bold.setBold(true);
    _result->setFont(bold);
    _action_bar = new TimerBar(panel, "ActionBar");
    _action_bar->set_tint(Theme::sea_teal());
    inner->addWidget(_gn);
    inner->addWidget(_served_label);
    inner->addWidget(_action_bar);
    inner->addWidget(_result);
    layout->addWidget(panel);

    auto* actions = new QWidget(page);
    actions->setObjectName("Actions");
    auto* grid = new QGridLayout(actions);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(UiKit::GRID_GUTTER);
    _btn_prep = Theme::button(actions, "BtnPrep");
    _btn_serve = Theme::button(actions, "BtnServe");
    _btn_phase = Theme::button(actions, "BtnPhase");
    _btn_next_day = Theme::button(actions, "BtnNextDay");
    _btn_back = Theme::button(actions, "BtnBack");
    QPushButton* buttons[] = {_btn_prep, _btn_serve, _btn_phase, _btn_next_day, _btn_back};
    // Two columns fit every language from a phone upright to a wide desktop.
    for (int i = 0; i < 5; ++i) grid->addWidget(buttons[i], i / 2, i % 2);
    connect(_btn_prep, &QPushButton::clicked, this, &TwoPhase::prep);
    connect(_btn_serve, &QPushButton::clicked, this, &TwoPhase::serve);
    connect(_btn_phase, &QPushButton::clicked, this, &TwoPhase::switch_phase);
    connect(_btn_next_day, &QPushButton::clicked, this, &TwoPhase::next_day);
    connect(_btn_back, &QPushButton::clicked, this, &TwoPhase::back);
    UiKit::global().unify_compact({_btn_prep, _btn_serve, _btn_phase, _btn_next_day, _btn_back});
    layout->addWidget(actions);
    layout->addStretch(1);
}

void TwoPhase::retranslate() {
    _btn_prep->setText(ui_text("twophase.prep_batch", {{"n", batch_portions()}}));
    _btn_serve->setText(ui_text("twophase.serve"));
    _btn_next_day->setText(ui_text("twophase.next_day"));
    _btn_back->setText(ui_text("common.back"));
    // The values behind the labels stay the same when the language changes, so the cache has to
    // forget them for _refresh() to write the texts again.
    _cache.reset();
    _refresh();
}

// ---- Actions

void TwoPhase::prep() {
    // The same conditions switch the button off in _refresh(); here they also hold for calls from
    // code. The portions are added in _finish(), not at the start.
    if (_action != Action::NONE || _phase != Phase::PREP) return;
    _begin(Action::PREP, real_of(component(), "prep_time", 6.0));
}

void TwoPhase::serve() {
    if (_action != Action::NONE || _phase != Phase::SERVICE) return;
    // The plan is made from the container as it is before the portion is taken, as it decides
    // whether one is taken at all.
    const Json plan = ServicePlan::for_serve(_store, COMPONENT);
    // Kept in a member because _finish() needs it for the message, and by then the container no
    // longer tells: the last portion may be the one just used.
    _from_prep = flag_of(plan, "from_prep", false);
    // The portion leaves the container as the plate is started, so the line shows it at once.
    if (_from_prep) _store.consume(COMPONENT, 1);
    _begin(Action::SERVE, real_of(plan, "seconds", 10.0));
}

void TwoPhase::switch_phase() {
    if (_action != Action::NONE) return;
    // Only the phase and the message change; the container and the served count carry over, and
    // nothing is saved.
    _phase = _phase == Phase::PREP ? Phase::SERVICE : Phase::PREP;
    _set_result("", QColor());
    _refresh();
}

void TwoPhase::next_day() {
    if (_action != Action::NONE) return;
    // A result that is not empty means something spoiled overnight. The colour is passed in either
    // case but has no effect with an empty key. The phase and the served count stay as they are.
    const bool spoiled = !_store.advance_day().empty();
    _set_result(spoiled ? "twophase.spoiled" : "", Theme::bad());
    _save();
    _refresh();
}

void TwoPhase::back() { go_to(escape_screen()); }

void TwoPhase::_begin(Action action, double seconds) {
    _action = action;
    // The length is kept beside the time left so the bar can show a share; both start equal, which
    // puts the bar at 0. Frames are asked for because only process() moves the action on.
    _action_time = action_seconds(seconds);
    _action_left = _action_time;
    _refresh();
    wake_frames();
}

void TwoPhase::process(double dt) {
    if (_action == Action::NONE) return;
    // A step that is NaN, infinite, zero or negative is skipped, so the time left only ever falls.
    // A batch of 6 seconds with steps of 0.5 ends on the twelfth; time beyond the end is dropped.
    if (std::isfinite(dt) && dt > 0.0) _action_left -= dt;
    if (_action_left <= 0.0) _finish();
    // Runs after _finish(), which does not draw, so the same call shows the new count and switches
    // the buttons on again.
    _refresh();
}

void TwoPhase::_finish() {
    // Copied first, since the member is cleared before the outcome is booked.
    const Action done = _action;
    _action = Action::NONE;
    _action_left = 0.0;
    if (done == Action::PREP) {
        // The capacity goes along with the batch: with the defaults two batches make 16 portions
        // against a container of 12. The result line is left as it was.
        _store.add(COMPONENT, batch_portions(), capacity());
    } else if (done == Action::SERVE) {
        ++_served;
        if (_from_prep)
            _set_result("twophase.from_prep", Theme::good());
        else
            _set_result("twophase.from_scratch", Theme::amber());
    }
    // A portion taken in serve() reaches GameState only here, when the plate is done; until then
    // the saved container still holds it.
    _save();
}

void TwoPhase::_set_result(const char* key, const QColor& colour) {
    // Only remembered here; the label changes at the next _refresh(). That compares the key alone,
    // so a key must always come with the same colour.
    _result_key = key;
    _result_colour = colour;
}

void TwoPhase::_save() {
    GameState& game = GameState::global();
    // The container is copied into GameState first, because the save is made from the whole state
    // and would otherwise hold the old portions.
    game.prep = _store.to_dict();
    SaveManager::global().save(game.to_dict());
}

// ---- Showing

void TwoPhase::_refresh() {
    const bool prep_phase = _phase == Phase::PREP;
    if (_cache.changed(QStringLiteral("phase"), prep_phase)) {
        _title->setText(ui_text(prep_phase ? "phase.morning" : "phase.service"));
        // The title names the current phase, the button the one it leads to.
        _btn_phase->setText(ui_text(prep_phase ? "twophase.to_service" : "twophase.to_prep"));
    }

    const int have = _store.count(COMPONENT);
    const int cap = capacity();
    const int fresh = _store.freshness_percent(COMPONENT);
    // Count, capacity and freshness form one text, such as 8|12|100, so a change in one of them
    // rewrites the line. The bars keep 1 and 12 apart from 11 and 2.
    if (_cache.changed(QStringLiteral("gn"),
                       QStringLiteral("%1|%2|%3").arg(have).arg(cap).arg(fresh))) {
        const std::string key = str_of(component(), "name_key", "");
        const std::string name = key.empty() ? std::string(COMPONENT) : I18n::global().t(key);
        _gn->setText(ui_text("twophase.gn",
                             {{"name", name}, {"have", have}, {"cap", cap}, {"fresh", fresh}}));
    }
    if (_cache.changed(QStringLiteral("served"), _served))
        _served_label->setText(ui_text("twophase.served", {{"n", _served}}));
    if (_cache.changed(QStringLiteral("result"), QString::fromStdString(_result_key))) {
        if (_result_key.empty()) {
            _result->clear();
        } else {
            KitchenLook::tint_text(_result, KitchenLook::readable(_result_colour, Theme::shell()));
            _result->setText(ui_text(_result_key));
        }
    }

    const bool running = _action != Action::NONE;
    // With 1.5 of 6 seconds left this is 1 - 0.25 = 0.75. The length is at least MIN_ACTION while
    // an action runs, and without one the division is not reached.
    _action_bar->set_fraction(running ? 1.0 - _action_left / _action_time : 0.0);
    auto enable = [](QPushButton* button, bool on) {
        if (button->isEnabled() != on) button->setEnabled(on);
    };
    // Prep and serve are never on together, as they need opposite phases; the other two wait only
    // for the action to end.
    enable(_btn_prep, !running && prep_phase);
    enable(_btn_serve, !running && !prep_phase);
    enable(_btn_phase, !running);
    enable(_btn_next_day, !running);
}

}  // namespace isle
