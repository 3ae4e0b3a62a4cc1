/*
 * Shows one card per product, with its freshness falling as time passes and a toggle for the cold.
 * process() advances the items and _refresh() copies their state to the cards, using _cache to
 * skip texts whose value has not changed. set_cold() is the one way a product changes place here,
 * whether a click or code asks for it. _items and _cards run in parallel, so an index means the
 * same product in both. Resizing the scroll viewport leads to _arrange(), which picks the number
 * of columns.
 */
#include "scenes/storage/storage.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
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

constexpr const char* PRODUCTS[] = {"spaghetti", "steak", "tomato"};

}  // namespace

void Storage::add_shot_states(ShotStates& states) {
    states.add("Storage", "mixed", [](Screen& screen) {
        auto* storage = qobject_cast<Storage*>(&screen);
        if (storage == nullptr) return;
        // Spaghetti is cold for all 5.5 seconds, tomato joins it for the last 1.5, and steak is
        // not switched at all, so the three cards differ. process() is called by hand, with no
        // need of the frame clock.
        storage->set_cold(0, true);
        storage->process(4.0);
        storage->set_cold(2, true);
        storage->process(1.5);
    });
}

Storage::Storage(QWidget* parent) : Screen(parent) {
    setObjectName("Storage");
    setFocusPolicy(Qt::StrongFocus);
    // The items must exist before _build(), which makes one card for each of them, and the cards
    // before retranslate(), which writes to them.
    for (const char* id : PRODUCTS) _items.push_back(FreshnessItem::from_data(id, false));
    _build();
    retranslate();
}

Storage::~Storage() = default;

void Storage::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER);
    _title = Theme::label(_content, "Title", "title");
    _hint = Theme::label(_content, "Hint", "hint");
    layout->addWidget(_title);
    layout->addWidget(_hint);

    _scroll = new QScrollArea(_content);
    _scroll->setObjectName("ProductScroll");
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(_scroll);
    list->setObjectName("Products");
    _grid = new QGridLayout(list);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setSpacing(UiKit::GRID_GUTTER);
    _grid->setAlignment(Qt::AlignTop);
    // The grid is already set on the list widget here, as QScrollArea asks of a widget that brings
    // a layout. The scroll area owns the list from now on.
    _scroll->setWidget(list);
    // The columns depend on the viewport's width, which also changes when the vertical scroll bar
    // takes room, so the viewport is watched and not the screen.
    _scroll->viewport()->installEventFilter(this);
    layout->addWidget(_scroll, 1);

    for (size_t i = 0; i < _items.size(); ++i) {
        const std::string& id = _items[i].id;
        Card card;
        card.frame = new QFrame(list);
        card.frame->setObjectName(QString::fromStdString("Product_" + id));
        Theme::set_role(card.frame, "panel");
        card.frame->setMinimumWidth(CARD_MIN_WIDTH);
        // As tall as its contents: a tall window leaves room below the cards, not inside them.
        card.frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* inner = new QVBoxLayout(card.frame);
        inner->setContentsMargins(16, 16, 16, 16);
        inner->setSpacing(8);
        card.picture = new QLabel(card.frame);
        card.picture->setObjectName("Picture");
        card.picture->setAlignment(Qt::AlignCenter);
        card.picture->setMinimumHeight(PICTURE_HEIGHT);
        const QPixmap art = KitchenLook::picture("ingredients", id, PICTURE_HEIGHT);
        // Without a picture the label stays empty but keeps PICTURE_HEIGHT, so the names still
        // line up across the cards.
        if (!art.isNull()) card.picture->setPixmap(art);
        card.name = Theme::label(card.frame, "NameLabel", "value");
        card.bar = new TimerBar(card.frame, "FreshBar");
        card.fresh = Theme::label(card.frame, "FreshLabel", "");
        card.toggle = Theme::button(card.frame, "BtnCold");
        card.toggle->setCheckable(true);
        for (QLabel* label : {card.name, card.fresh}) label->setAlignment(Qt::AlignCenter);
        inner->addWidget(card.picture);
        inner->addWidget(card.name);
        inner->addWidget(card.bar);
        inner->addWidget(card.fresh);
        inner->addStretch(1);
        inner->addWidget(card.toggle, 0, Qt::AlignHCenter);
        UiKit::global().unify_compact({card.toggle});
        // The index is captured by value because the loop variable is gone by the time of a click.
        // It stays right as long as _items is neither reordered nor shortened.
        connect(card.toggle, &QPushButton::toggled, this, [this, i](bool on) { set_cold(i, on); });
        _cards.push_back(card);
    }

    _btn_back = Theme::button(_content, "BtnBack");
    connect(_btn_back, &QPushButton::clicked, this, &Storage::back);
    UiKit::global().unify_buttons({_btn_back});
    layout->addWidget(_btn_back, 0, Qt::AlignLeft);

    // _columns is still 0 and the computed count is at least 1, so this first call does place the
    // cards.
    _arrange();
}

void Storage::retranslate() {
    _title->setText(ui_text("storage.title"));
    _hint->setText(ui_text("storage.hint"));
    _btn_back->setText(ui_text("common.back"));
    // The cache compares values, not texts. A new language leaves the values as they were, so
    // without the reset the labels would keep the old words.
    _cache.reset();
    _refresh();
}

void Storage::process(double dt) {
    for (FreshnessItem& item : _items) item.advance(dt);
    _refresh();
}

bool Storage::wants_frames() const {
    // Turns false once all products are spoiled, when no further frame could change a card. Being
    // in the cold does not count as finished.
    return std::any_of(_items.begin(), _items.end(),
                       [](const FreshnessItem& item) { return !item.is_spoiled(); });
}

void Storage::set_cold(size_t index, bool cold) {
    if (index >= _items.size()) return;
    _items[index].set_cold(cold);
    QPushButton* toggle = _cards[index].toggle;
    // When code calls this, setChecked() emits toggled and enters set_cold() a second time; the
    // button then matches and the chain ends. After a click the button already matches, so this
    // line does nothing.
    if (toggle->isChecked() != cold) toggle->setChecked(cold);  // comes back here once, unchanged
    _refresh();
}

void Storage::back() { go_to(escape_screen()); }

void Storage::_refresh() {
    for (size_t i = 0; i < _items.size(); ++i) {
        const FreshnessItem& item = _items[i];
        const Card& card = _cards[i];
        const QString key = QString::fromStdString(item.id);
        // The bar is set on each call, since the fraction moves in finer steps than the whole
        // percent that guards the text below.
        card.bar->set_fraction(item.freshness);
        card.bar->set_tint(KitchenLook::freshness_colour(item.freshness));
        // The value is constant, so this holds only the first time after a reset: the name is
        // looked up once per language. A product without a name_key shows its id.
        if (_cache.changed(key + QStringLiteral("|name"), true)) {
            const std::string name_key =
                str_of(as_object(member(FreshnessItem::config(), item.id)), "name_key", "");
            card.name->setText(name_key.empty() ? key : ui_text(name_key));
        }
        // Spoiled gets -1, a value no percentage has, so the step from 0 percent to spoiled still
        // counts as a change and the text is replaced.
        const int pct = item.is_spoiled() ? -1 : item.percent();
        if (_cache.changed(key + QStringLiteral("|fresh"), pct)) {
            KitchenLook::tint_text(
                card.fresh,
                pct < 0 ? KitchenLook::readable(Theme::bad(), Theme::shell()) : QColor());
            card.fresh->setText(pct < 0 ? ui_text("storage.spoiled")
                                        : ui_text("storage.fresh", {{"pct", pct}}));
        }
        if (_cache.changed(key + QStringLiteral("|cold"), item.in_cold))
            card.toggle->setText(ui_text(item.in_cold ? "storage.fridge" : "storage.outside"));
    }
}

// As many cards side by side as the width holds.
void Storage::_arrange() {
    const int room = _scroll->viewport()->width();
    const int count = static_cast<int>(_cards.size());
    // n cards need n widths and n - 1 gutters; adding one gutter to the room makes this a plain
    // division. If the gutter were 20, a room of 880 would give 900 / 300 = 3 columns and 879 only
    // 2. The result is at least 1, even in a room narrower than a card, and max() keeps the bounds
    // in order without cards.
    const int columns = std::clamp(
        (room + UiKit::GRID_GUTTER) / (CARD_MIN_WIDTH + UiKit::GRID_GUTTER), 1, std::max(1, count));
    if (columns == _columns) return;
    _columns = columns;
    // removeWidget() only takes the frame out of the layout; it stays a child of the list and is
    // placed again below.
    for (const Card& card : _cards) _grid->removeWidget(card.frame);
    for (int i = 0; i < count; ++i)
        _grid->addWidget(_cards[static_cast<size_t>(i)].frame, i / columns, i % columns);
    // QGridLayout remembers the stretch of columns that are now empty. Going from three columns to
    // two, column 2 must return to 0 or it would go on taking a third of the width.
    for (int c = 0; c < count; ++c) _grid->setColumnStretch(c, c < columns ? 1 : 0);
}

bool Storage::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it goes on to the base class in either case.
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize) _arrange();
    return Screen::eventFilter(watched, event);
}

}  // namespace isle
