/*
 * Keeps one optional pot of food and shows it from cooking, through keeping, to spoiled. The
 * buttons and the frame clock change the batch, and refresh() then derives both bars, both texts
 * and the enabled buttons from it, so no widget holds state of its own that matters. _build() has
 * to run before the first retranslate(), which writes into the widgets it creates.
 */
#include "scenes/batch_pot/batch_pot.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "scenes/cooking_station/kitchen_widgets.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr int PANEL_MAX_WIDTH = 760;
// Wide enough for every state's line, so the panel keeps its width while the pot changes.
constexpr int PANEL_MIN_WIDTH = 480;

// The pot's state as one number for the change cache: none, cooking, ready, spoiled.
int state_code(const std::optional<BatchCook>& batch) {
    // The added 1 keeps 0 free for no pot. refresh() compares the result with 1, 2 and 3, so
    // BatchCook::State must number cooking, ready and spoiled from 0 in that order.
    return batch ? 1 + static_cast<int>(batch->state()) : 0;
}

}  // namespace

void BatchPot::add_shot_states(ShotStates& states) {
    states.add("BatchPot", "cooking", [](Screen& screen) {
        auto* pot = qobject_cast<BatchPot*>(&screen);
        if (pot == nullptr) return;
        pot->cook();
        // A step shorter than the cook time catches the pot part way. cook() has just filled the
        // batch, so reading it here holds.
        pot->process(pot->batch()->cook_time * 0.45);
    });
    states.add("BatchPot", "ready", [](Screen& screen) {
        auto* pot = qobject_cast<BatchPot*>(&screen);
        if (pot == nullptr) return;
        pot->cook();
        // The whole cook time comes first to make the pot ready; then seven portions go out and
        // the rest ages by 35% of its shelf life, so both the count and the freshness have moved.
        pot->process(pot->batch()->cook_time);
        for (int i = 0; i < 7; ++i) pot->take();
        pot->process(pot->batch()->shelf_life * 0.35);
    });
}

BatchPot::BatchPot(QWidget* parent) : Screen(parent) {
    setObjectName("BatchPot");
    setFocusPolicy(Qt::StrongFocus);
    _build();
    retranslate();
}

BatchPot::~BatchPot() = default;

void BatchPot::_build() {
    _content = make_safe_area("Content");
    auto* outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(_content);
    scroll->setObjectName("PotScroll");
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
    _hint = Theme::label(page, "Hint", "hint");
    layout->addWidget(_title);
    layout->addWidget(_hint);

    auto* panel = new QFrame(page);
    panel->setObjectName("PotPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_MAX_WIDTH);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(UiKit::PANEL_PADDING, UiKit::PANEL_PADDING, UiKit::PANEL_PADDING,
                              UiKit::PANEL_PADDING);
    inner->setSpacing(10);
    _picture = new QLabel(panel);
    _picture->setObjectName("PotPicture");
    _picture->setAlignment(Qt::AlignCenter);
    const QPixmap art = KitchenLook::picture("food", BATCH_ID, PICTURE_HEIGHT);
    if (!art.isNull()) _picture->setPixmap(art);
    // Without art the label is hidden, and a hidden widget takes no room in the layout, so no gap
    // is left above the bar.
    _picture->setVisible(!art.isNull());
    _cook_bar = new TimerBar(panel, "CookBar");
    _cook_bar->set_tint(Theme::amber());
    _fresh_bar = new TimerBar(panel, "FreshBar");
    // The panel keeps its height whether or not the freshness shows.
    QSizePolicy keep = _fresh_bar->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    _fresh_bar->setSizePolicy(keep);
    _state = Theme::label(panel, "StateLabel", "subtitle");
    _portions = Theme::label(panel, "PortionsLabel", "value");
    for (QLabel* label : {_state, _portions}) {
        label->setAlignment(Qt::AlignCenter);
        // refresh() clears these texts when there is nothing to say. Reserving a line plus 6
        // pixels keeps the panel from jumping as they come and go.
        label->setMinimumHeight(label->fontMetrics().height() + 6);
    }
    inner->addWidget(_picture);
    inner->addWidget(_cook_bar);
    inner->addWidget(_state);
    inner->addWidget(_fresh_bar);
    inner->addWidget(_portions);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    panel->setMinimumWidth(PANEL_MIN_WIDTH);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* actions = new QWidget(page);
    actions->setObjectName("Actions");
    auto* row = new QVBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(UiKit::GRID_GUTTER);
    _btn_cook = Theme::button(actions, "BtnCookPot");
    _btn_take = Theme::button(actions, "BtnTake");
    _btn_back = Theme::button(actions, "BtnBack");
    for (QPushButton* b : {_btn_cook, _btn_take, _btn_back}) row->addWidget(b, 0, Qt::AlignHCenter);
    connect(_btn_cook, &QPushButton::clicked, this, &BatchPot::cook);
    connect(_btn_take, &QPushButton::clicked, this, &BatchPot::take);
    connect(_btn_back, &QPushButton::clicked, this, &BatchPot::back);
    UiKit::global().unify_buttons({_btn_cook, _btn_take, _btn_back});
    layout->addWidget(actions);
    layout->addStretch(1);
}

void BatchPot::retranslate() {
    _title->setText(ui_text("batch.title"));
    _hint->setText(ui_text("batch.hint"));
    // The count is read from the data and not from _batch, so the button can name it before there
    // is a pot.
    _btn_cook->setText(
        ui_text("batch.cook_pot", {{"n", BatchCook::from_data(BATCH_ID).batch_size}}));
    _btn_take->setText(ui_text("batch.take"));
    _btn_back->setText(ui_text("common.back"));
    // The cache compares states and numbers, not words. Without the reset a new language would
    // leave the old texts standing until the pot next changed.
    _cache.reset();
    refresh();
}

void BatchPot::process(double dt) {
    // Advancing before refreshing matters on the step that spoils the pot: wants_frames() turns
    // false then, so this refresh has to show the final state.
    if (_batch) _batch->advance(dt);
    refresh();
}

void BatchPot::cook() {
    _batch = BatchCook::from_data(BATCH_ID);  // whatever the old pot held is gone
    refresh();
    // With no pot or a spoiled one wants_frames() is false, so the clock has to be woken for the
    // new batch. The batch is set first, so the answer is already true.
    wake_frames();
}

void BatchPot::take() {
    // Does nothing before the first cook, and redraws only when the batch reports that the take
    // succeeded.
    if (_batch && _batch->take(1)) refresh();
}

void BatchPot::back() { go_to(escape_screen()); }

void BatchPot::refresh() {
    const int state = state_code(_batch);
    const bool cooking = state == 1;
    const bool ready = state == 2;
    const bool spoiled = state == 3;

    _cook_bar->set_fraction(_batch ? _batch->cook_progress() : 0.0);
    // With no pot, or one still cooking, the freshness bar is hidden below, so its old fraction
    // may stay.
    if (ready) {
        _fresh_bar->set_fraction(_batch->freshness);
        _fresh_bar->set_tint(KitchenLook::freshness_colour(_batch->freshness));
    } else if (spoiled) {
        _fresh_bar->set_fraction(0.0);
    }
    const bool fresh_shown = ready || spoiled;
    // Equal values here mean that the bar is hidden while wanted, or shown while not. isHidden()
    // reads the bar's own flag, so it also works while the whole screen is out of sight, when
    // isVisible() would be false.
    if (_fresh_bar->isHidden() == fresh_shown) _fresh_bar->setVisible(fresh_shown);

    const int pct = ready ? _batch->percent_fresh() : 0;
    // The key joins state and whole percentage: going from 2|80 to 2|79 rewrites the text, while
    // frames within the same percent leave it alone.
    if (_cache.changed(QStringLiteral("state"), QStringLiteral("%1|%2").arg(state).arg(pct))) {
        // Set for the good states too, since a new pot can follow a spoiled one and would
        // otherwise keep its warning colour.
        KitchenLook::tint_text(
            _state, spoiled ? KitchenLook::readable(Theme::bad(), Theme::shell()) : QColor());
        if (cooking)
            _state->setText(ui_text("batch.cooking"));
        else if (ready)
            _state->setText(ui_text("batch.keeps", {{"pct", pct}}));
        else if (spoiled)
            _state->setText(ui_text("batch.spoiled"));
        else
            _state->clear();
    }
    // -1 means no count to show, which is different from 0. A ready pot with 3 portions gives 3,
    // the same pot gives 0 once spoiled, and a cooking one gives -1 and an empty label.
    const int left = _batch && !cooking ? (spoiled ? 0 : _batch->portions) : -1;
    if (_cache.changed(QStringLiteral("portions"), left)) {
        if (left < 0)
            _portions->clear();
        else
            _portions->setText(ui_text("batch.portions", {{"n", left}}));
    }

    // A ready pot may be replaced even with portions left. Only this disabled button holds back a
    // cook during cooking, as cook() itself replaces the batch in any state.
    const bool can_cook = !cooking;
    if (_btn_cook->isEnabled() != can_cook) _btn_cook->setEnabled(can_cook);
    // Testing ready first also guards the dereference, because it is false when there is no batch.
    const bool can_take = ready && _batch->portions >= 1;
    if (_btn_take->isEnabled() != can_take) _btn_take->setEnabled(can_take);
}

}  // namespace isle
