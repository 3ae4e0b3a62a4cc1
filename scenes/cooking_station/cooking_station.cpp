/*
 * Runs the heat: dish buttons add started items, the frame clock advances them, and pressing a
 * card takes it off. _cards holds the items in the order they were added, and that order alone
 * decides each card's row and column. Every change to it is followed by a forced _arrange(), to
 * rebuild the grid, and by _show_empty(), to show or hide the notice. Frames are wanted only while
 * some active item is not yet burnt, so adding one has to wake them.
 */
#include "scenes/cooking_station/cooking_station.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "cooking/doneness.h"
#include "scenes/cooking_station/cook_card.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

// A row of buttons that wraps onto more rows when the window is narrow.
class ButtonRow : public QWidget {
public:
    explicit ButtonRow(QWidget* parent) : QWidget(parent) {
        setObjectName("Actions");
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setSpacing(UiKit::GRID_GUTTER);
    }
    void add(QWidget* button) {
        _buttons.push_back(button);
        _place();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        _place();
    }

private:
    void _place() {
        int widest = 1;
        for (QWidget* b : _buttons) widest = std::max(widest, b->minimumSizeHint().width());
        const int n = static_cast<int>(_buttons.size());
        // One gutter is added to the width because the last column has none after it. With a
        // widest button of 100 and a gutter of 10, a width of 320 gives 330 / 110 = 3 columns. The
        // result stays between 1 and the number of buttons.
        const int columns = std::clamp(
            (width() + UiKit::GRID_GUTTER) / (widest + UiKit::GRID_GUTTER), 1, std::max(1, n));
        if (columns == _columns) return;
        _columns = columns;
        for (QWidget* b : _buttons) _grid->removeWidget(b);
        for (int i = 0; i < n; ++i)
            _grid->addWidget(_buttons[static_cast<size_t>(i)], i / columns, i % columns);
    }
    QGridLayout* _grid = nullptr;
    std::vector<QWidget*> _buttons;
    int _columns = 0;
};

// A fixed seed makes the stage drawn for each steak repeatable; it must be set before the items
// are added, as adding draws the target.
constexpr uint64_t SHOT_SEED = 3;

}  // namespace

void CookingStation::add_shot_states(ShotStates& states) {
    states.add("CookingStation", "cooking", [](Screen& screen) {
        auto* station = qobject_cast<CookingStation*>(&screen);
        if (station == nullptr) return;
        station->random().reseed(SHOT_SEED);
        // Seconds on the heat of each slot: raw to burnt, and two steaks around their targets.
        const struct {
            const char* id;
            double seconds;
        } heat[] = {{"pasta", 4.0},  {"steak", 8.5},  {"fries", 6.0},
                    {"steak", 12.5}, {"pasta", 19.0}, {"fries", 13.0}};
        for (const auto& item : heat) station->add_item(item.id);
        // Cards stand in the order they were added, so card i takes the seconds of heat[i]. The
        // six entries match MAX_SLOTS; a seventh would be refused by add_item().
        for (size_t i = 0; i < station->cards().size(); ++i)
            station->cards()[i]->advance(heat[i].seconds);
        station->process(0.0);
    });
}

CookingStation::CookingStation(QWidget* parent) : Screen(parent) {
    setObjectName("CookingStation");
    setFocusPolicy(Qt::StrongFocus);
    _build();
    retranslate();
}

// _cards does not own its cards: they are children of _list, and Qt deletes them with it.
CookingStation::~CookingStation() = default;

void CookingStation::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER);

    _title = Theme::label(_content, "Title", "title");
    _hint = Theme::label(_content, "Hint", "hint");
    layout->addWidget(_title);
    layout->addWidget(_hint);

    auto* actions = new ButtonRow(_content);
    // A null item makes a button that adds nothing, as for Back. The id is copied into a string so
    // the click handler holds its own value.
    auto make_button = [&](const char* name, const char* item) {
        QPushButton* button = Theme::button(actions, name);
        const std::string id = item != nullptr ? item : "";
        if (item != nullptr)
            connect(button, &QPushButton::clicked, this, [this, id] { add_item(id); });
        actions->add(button);
        return button;
    };
    _btn_pasta = make_button("BtnPasta", "pasta");
    _btn_steak = make_button("BtnSteak", "steak");
    _btn_fries = make_button("BtnFries", "fries");
    _btn_back = make_button("BtnBack", nullptr);
    connect(_btn_back, &QPushButton::clicked, this, &CookingStation::back);
    UiKit::global().unify_compact({_btn_pasta, _btn_steak, _btn_fries, _btn_back});
    layout->addWidget(actions);

    _empty = Theme::label(_content, "EmptyLabel", "subtitle");
    _empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(_empty);

    _scroll = new QScrollArea(_content);
    _scroll->setObjectName("CardScroll");
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFrameShape(QFrame::NoFrame);
    _list = new QWidget(_scroll);
    _list->setObjectName("Cards");
    auto* stack = new QVBoxLayout(_list);
    stack->setContentsMargins(0, 0, 0, 0);
    _grid = new QGridLayout;
    _grid->setSpacing(UiKit::GRID_GUTTER);
    stack->addLayout(_grid);
    stack->addStretch(1);  // the cards of a row share its height; the rows keep theirs
    _scroll->setWidget(_list);
    _scroll->viewport()->installEventFilter(this);  // the columns follow the room for cards
    layout->addWidget(_scroll, 1);

    _show_empty();
}

void CookingStation::retranslate() {
    _title->setText(ui_text("cooking.title"));
    _hint->setText(ui_text("cooking.hint"));
    _empty->setText(ui_text("cooking.empty"));
    _btn_pasta->setText(ui_text("dish.pasta"));
    _btn_steak->setText(ui_text("dish.steak"));
    _btn_fries->setText(ui_text("dish.fries"));
    _btn_back->setText(ui_text("common.back"));
    // The cache has to be cleared first, or refresh() would see the same states as before and
    // leave the old language standing.
    for (CookCard* card : _cards) {
        card->reset_cache();
        card->refresh();
    }
}

void CookingStation::process(double dt) {
    for (CookCard* card : _cards) card->advance(dt);
}

bool CookingStation::wants_frames() const {
    // A burnt item no longer changes and an inactive one does not cook, so neither keeps the frame
    // clock running by itself.
    return std::any_of(_cards.begin(), _cards.end(), [](const CookCard* card) {
        return card->process().active && card->process().state() != CookingProcess::State::BURNT;
    });
}

bool CookingStation::add_item(const std::string& item_id) {
    if (static_cast<int>(_cards.size()) >= MAX_SLOTS) return false;
    CookingProcess process = CookingProcess::from_data(item_id);
    process.start();
    // An item whose ladder has no middle stage has nothing to aim for and cooks as any other.
    const int target = Doneness::pick_target(item_id, _random);
    auto* card = new CookCard(std::move(process), target, _list);
    connect(card, &CookCard::clicked, this, [this, card] { take_off(card); });
    _cards.push_back(card);
    // Forced, because a new card needs a cell even when the column count stays the same.
    _arrange(true);
    _show_empty();
    // An empty or fully burnt station wants no frames, so the clock may be idle at this point.
    wake_frames();
    return true;
}

void CookingStation::take_off(CookCard* card) {
    auto it = std::find(_cards.begin(), _cards.end(), card);
    if (it == _cards.end()) return;
    // Read before hide(), which makes a focused widget lose its focus.
    const bool had_focus = card->hasFocus();
    _cards.erase(it);
    // _arrange() only walks _cards, which no longer holds this card, so its cell must be freed
    // here.
    _grid->removeWidget(card);
    card->hide();
    card->deleteLater();  // the press that took it off is still on the stack
    _arrange(true);
    _show_empty();
    // Hands the focus to the first card left, or to the station itself, so the keyboard keeps a
    // place on the screen.
    if (had_focus) {
        if (!_cards.empty())
            _cards.front()->setFocus();
        else
            setFocus();
    }
}

void CookingStation::back() { go_to(escape_screen()); }

void CookingStation::_show_empty() {
    const bool empty = _cards.empty();
    // Hidden must be the opposite of empty; if the two differ, the label is already right.
    // isHidden() is used because isVisible() is also false while the screen itself is not shown.
    if (_empty->isHidden() != empty) return;
    _empty->setVisible(empty);
}

// As many columns of cards as the width holds, up to a row of every slot.
void CookingStation::_arrange(bool force) {
    const int room = _scroll->viewport()->width();
    // The same sum as for the buttons, with the card's minimum width: at a gutter of 20, room for
    // 1000 pixels gives 1020 / 260 = 3 columns.
    const int columns = std::clamp(
        (room + UiKit::GRID_GUTTER) / (CookCard::MIN_WIDTH + UiKit::GRID_GUTTER), 1, MAX_SLOTS);
    if (!force && columns == _columns) return;
    _columns = columns;
    for (CookCard* card : _cards) _grid->removeWidget(card);
    for (size_t i = 0; i < _cards.size(); ++i)
        _grid->addWidget(_cards[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    // Goes through every possible column, since one left over from a wider layout would otherwise
    // keep its stretch and take room while empty.
    for (int c = 0; c < MAX_SLOTS; ++c) _grid->setColumnStretch(c, c < columns ? 1 : 0);
    // A child made after its parent was shown starts out hidden. While the station is not visible
    // the cards are left alone and appear together with it.
    for (CookCard* card : _cards)
        if (isVisible()) card->show();
}

bool CookingStation::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed here and still goes on to the base class.
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize) _arrange();
    return Screen::eventFilter(watched, event);
}

}  // namespace isle
