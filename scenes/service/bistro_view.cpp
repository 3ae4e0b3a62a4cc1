#include "scenes/service/bistro_view.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unordered_set>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#ifdef ISLE_HAVE_NET
#include "app/coop_session.h"
#endif
#include "app/shot_states.h"
#include "guests/guest.h"
#include "kitchen/equipment_data.h"
#include "menu/dish_data.h"
#include "progression/day_history.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "scenes/service/guest_card.h"
#include "scenes/service/report_overlay.h"
#include "service/serve_ticket.h"
#include "service/venue_state.h"
#include "ui/audio.h"
#include "ui/question.h"
#include "ui/speed_control.h"
#include "services/i18n.h"
#include "ui/ui_kit.h"
#include "staff/staff.h"
#include "ui/juice.h"
#include "ui/juice_effect.h"
#include "ui/theme.h"
#include "world/season.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

// Lays its items out left to right and starts a new row when the next one does not fit.
// Justified, it sets its items in equal columns as wide as the rows allow (items keep at least
// their minimum width and grow by half of it at most), so cards fill the width of the window.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int spacing, bool justify = false)
        : QLayout(parent), _justify(justify) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(spacing);
    }
    ~FlowLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { _items.append(item); }
    int count() const override { return static_cast<int>(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return _arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem* item : _items) size = size.expandedTo(item->minimumSize());
        const QMargins m = contentsMargins();
        return size + QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        _arrange(rect, true);
        if (rect.width() != _width) {
            _width = rect.width();
            if (width_changed) width_changed();
        }
    }

    // The width every item gets in a row `room` pixels wide (justified), its own otherwise.
    int column_width(int room) const {
        return _column_width(room - contentsMargins().left() - contentsMargins().right());
    }
    // Told after the layout was given a new width.
    std::function<void()> width_changed;

private:
    static QSize _size_of(const QLayoutItem* item, int width = -1) {
        QSize size = item->sizeHint();
        if (width > 0) size.setWidth(width);
        if (item->hasHeightForWidth()) size.setHeight(item->heightForWidth(size.width()));
        return size;
    }

    // The one width of every item when justified, -1 when items keep their own.
    int _column_width(int room) const {
        if (!_justify) return -1;
        int base = 1;
        for (const QLayoutItem* item : _items) {
            if (!item->isEmpty()) base = std::max(base, item->minimumSize().width());
        }
        const int columns = std::max(1, (room + spacing()) / (base + spacing()));
        const int fill = (room - (columns - 1) * spacing()) / columns;
        return std::clamp(fill, base, base * 3 / 2);
    }

    // Items of one row share its height, so cards standing side by side end level.
    int _arrange(const QRect& rect, bool apply) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        int x = area.x();
        int y = area.y();
        int row_height = 0;
        const int column_width = _column_width(area.width());
        std::vector<std::pair<QLayoutItem*, QRect>> row;
        auto finish_row = [&] {
            if (apply) {
                for (auto& [item, place] : row) {
                    place.setHeight(row_height);
                    item->setGeometry(place);
                }
            }
            row.clear();
        };
        for (QLayoutItem* item : _items) {
            if (item->isEmpty()) continue;
            QSize size = _size_of(item, column_width);
            size.setWidth(std::min(size.width(), std::max(1, area.width())));
            if (x > area.x() && x + size.width() > area.right() + 1) {
                finish_row();
                x = area.x();
                y += row_height + spacing();
                row_height = 0;
            }
            row.emplace_back(item, QRect(QPoint(x, y), size));
            x += size.width() + spacing();
            row_height = std::max(row_height, size.height());
        }
        finish_row();
        const QMargins m = contentsMargins();
        return y + row_height - rect.y() + m.bottom();
    }

    QList<QLayoutItem*> _items;
    bool _justify = false;
    int _width = -1;
};

// The height a card needs at `width`, its lines wrapped there.
int card_height(const GuestCard& card, int width) {
    const int wrapped = card.hasHeightForWidth() ? card.heightForWidth(width) : -1;
    return std::max(wrapped, card.minimumSizeHint().height());
}

// The highest-priority warning of the venue and its arguments, "" for none.
std::pair<std::string, Json> warning_of(const Bistro& b) {
    if (b.closed_today) return {"bistro.closed_today", Json::object()};
    if (b.health_pending_day > 0) return {"bistro.health_pending", {{"n", b.health_pending_day}}};
    if (b.pending_fine_day > 0) return {"bistro.fine_pending", {{"n", b.pending_fine_day}}};
    if (b.poisoning_incidents > 0) return {"bistro.health_warn", Json::object()};
    if (!b.broken.empty()) {
        // What broke and what it will cost, so the player can weigh a new one.
        QStringList names;
        for (const std::string& id : b.broken) {
            const std::string key = EquipmentData::name_key(id);
            names << (key.empty() ? QString::fromStdString(id) : ui_text(key));
        }
        return {"bistro.breakdown_named",
                {{"items", names.join(QStringLiteral(", ")).toStdString()},
                 {"cost", money_text(b.repair_due)}}};
    }
    if (b.overtime_violations > 0) return {"bistro.overtime_warn", Json::object()};
    return {"", Json::object()};
}

// As many columns of figures as the window holds at a width where the longer lines (the day's
// takings in German or Russian) wrap at most once; never fewer than two.
constexpr int HUD_COLUMN_MIN = 360;  // pixels
constexpr int HUD_SPACING = UiKit::GRID_GUTTER + UiKit::GRID_GUTTER / 2;
constexpr int HUD_COLUMN_MAX = 6;  // every figure on one row
constexpr int HUD_PADDING_Y = 8;
constexpr int TABLES_SPACING = 12;  // between seats, across and down
constexpr int HUD_ROW_SPACING = 4;

int hud_columns(int window_width) {
    const int inner = window_width - 4 * UiKit::PANEL_PADDING;  // safe margins and panel padding
    return std::clamp((inner + HUD_SPACING) / (HUD_COLUMN_MIN + HUD_SPACING), 2, HUD_COLUMN_MAX);
}

constexpr const char* HUD_LABELS[] = {"Money", "DayLabel",   "SeasonLabel",  "Stats",
                                      "Pnl",   "Popularity", "HygieneLabel", "StaffInfo"};

// ---- Staged days for the screenshot tour; a fixed seed keeps the pictures comparable.

constexpr uint64_t SHOT_SEED = 11;  // a sunny day with a few public reviews

// The pictures are taken once the fades of the new cards and of the report have run.
void let_effects_finish(BistroView& view) {
    auto busy = [&view] {
        for (const QWidget* widget : view.findChildren<QWidget*>()) {
            const JuiceEffect* effect = JuiceEffect::find(widget);
            if (effect != nullptr && !effect->is_idle()) return true;
        }
        return false;
    };
    QElapsedTimer timer;
    timer.start();
    while (busy() && timer.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void reseed_for_shots(BistroView& view) {
    view.guest_random().reseed(SHOT_SEED);
    view.bistro().rng.reseed(SHOT_SEED);
}

// A guest taken through the steps up to `phase`; nullptr when nobody in `tries` can afford a dish.
std::shared_ptr<ServeTicket> guest_in_phase(BistroView& view, Phase phase, int tries = 20) {
    Bistro& b = view.bistro();
    for (int i = 0; i < tries; ++i) {
        auto ticket =
            b.add_guest(std::make_shared<Guest>(Guest::spawn(&view.guest_random(), b.popularity)));
        if (phase == Phase::QUEUED) return ticket;
        b.seat(*ticket);
        if (phase != Phase::SEATED) b.order(*ticket, view.guest_random());
        if (ticket->phase == Phase::LEFT || ticket->phase == Phase::QUEUED) {
            b.tickets.pop_back();
            continue;
        }
        if (phase == Phase::COOKING || phase == Phase::READY) b.start_cook(*ticket);
        if (phase == Phase::READY) {
            ticket->cook_left = 0.0;
            ticket->tick(0.0);
        }
        return ticket;
    }
    return nullptr;
}

void stage_guests(BistroView& view) {
    reseed_for_shots(view);
    view.open_day();
    Bistro& b = view.bistro();
    b.tickets.clear();
    const Phase seated[] = {Phase::READY,   Phase::COOKING, Phase::COOKING,
                            Phase::ORDERED, Phase::SEATED,  Phase::SEATED};
    const double patience[] = {0.9, 0.75, 0.55, 0.4, 0.25, 0.12};
    for (int i = 0; i < std::min(b.effective_seats(), 6); ++i) {
        auto ticket = guest_in_phase(view, seated[i]);
        if (!ticket) continue;
        ticket->patience_left = ticket->guest->patience * patience[i];
        if (i == 2) ticket->cook_left = ticket->cook_time * 0.5;
    }
    for (int i = 0; i < 3; ++i) guest_in_phase(view, Phase::QUEUED);
    view.process(0.0);
    let_effects_finish(view);
}

void stage_report(BistroView& view) {
    reseed_for_shots(view);
    view.open_day();
    Bistro& b = view.bistro();
    // The guest every visit starts with came from an unseeded draw; the day is staged without it.
    b.tickets.clear();
    // Serve whoever came and a few more, one table at a time, so the report has sales and reviews.
    for (int i = 0; i < 6; ++i) view.new_guest();
    const auto queue = b.tickets;
    for (const auto& ticket : queue) {
        b.seat(*ticket);
        b.order(*ticket, view.guest_random());
        b.start_cook(*ticket);
        ticket->cook_left = 0.0;
        ticket->tick(0.0);
        b.serve(*ticket);
    }
    view.process(0.0);
    view.close_day();
    let_effects_finish(view);
}

}  // namespace

void BistroView::add_shot_states(ShotStates& states) {
    states.add("BistroView", "guests", [](Screen& screen) {
        if (auto* view = qobject_cast<BistroView*>(&screen)) stage_guests(*view);
    });
    states.add("BistroView", "report", [](Screen& screen) {
        if (auto* view = qobject_cast<BistroView*>(&screen)) stage_report(*view);
    });
    // A card after paying and one after walking out, still showing how the visit ended.
    states.add("BistroView", "outcomes", [](Screen& screen) {
        auto* view = qobject_cast<BistroView*>(&screen);
        if (view == nullptr) return;
        stage_guests(*view);
        if (GuestCard* ready = view->card_at_seat(0)) ready->action_button()->click();
        for (const auto& ticket : view->bistro().tickets) {
            if (ticket->phase != Phase::QUEUED) continue;
            ticket->patience_left = 0.0;  // this one gives up at the door
            break;
        }
        view->process(0.0);
        let_effects_finish(*view);
    });
    // Leaving with the day open asks first.
    states.add("BistroView", "leave_question", [](Screen& screen) {
        auto* view = qobject_cast<BistroView*>(&screen);
        if (view == nullptr) return;
        stage_guests(*view);
        view->back();
    });
    // Escape on a bankrupt day's report asks before the game starts over.
    states.add("BistroView", "start_over_question", [](Screen& screen) {
        auto* view = qobject_cast<BistroView*>(&screen);
        if (view == nullptr) return;
        reseed_for_shots(*view);
        view->bistro().money = -5000.0;
        view->close_day();
        let_effects_finish(*view);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(view, &escape);
    });
}

// ---- Entry

BistroView::BistroView(QWidget* parent) : Screen(parent) {
    setObjectName("BistroView");
    setFocusPolicy(Qt::StrongFocus);
    copy_in(GameState::global(), _bistro);
    _build();
    _show_report(false);
    retranslate();
    if (_bistro.day_status() == "bankrupt") {
        // The last day ended the game; the save is kept until that report is confirmed, so a
        // game killed before then comes back here, never into play.
        _snapshot = {{"day", std::max(1, _bistro.day_number - 1)},
                     {"status", "bankrupt"},
                     {"bank", _bistro.money}};
        _render_report();
        _show_report(true);
        return;
    }
    new_guest();
}

BistroView::~BistroView() { _share_day(false); }

void BistroView::_build() {
    _content = make_safe_area("Content");
    auto* layout = new QVBoxLayout(_content);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);

    // The head: the title, the cash and the day beside the warning and the speed switch, then
    // the other figures in as many columns as the width holds; the day's buttons below it.
    auto* hud = new QFrame(_content);
    hud->setObjectName("Hud");
    Theme::set_role(hud, "panel");
    auto* hud_layout = new QVBoxLayout(hud);
    hud_layout->setContentsMargins(UiKit::PANEL_PADDING, HUD_PADDING_Y, UiKit::PANEL_PADDING,
                                   HUD_PADDING_Y);
    hud_layout->setSpacing(HUD_ROW_SPACING);
    _hud_head = new QHBoxLayout;
    _hud_head->setSpacing(HUD_SPACING);
    hud_layout->addLayout(_hud_head);
    _hud_grid = new QGridLayout;
    _hud_grid->setHorizontalSpacing(HUD_SPACING);
    _hud_grid->setVerticalSpacing(HUD_ROW_SPACING);
    hud_layout->addLayout(_hud_grid);
    _title = new QLabel(hud);
    _title->setObjectName("Title");
    Theme::set_role(_title, "title");
    for (const char* name : HUD_LABELS) {
        auto* label = new QLabel(hud);
        label->setObjectName(name);
        label->setWordWrap(true);
        _hud_labels.push_back(label);
    }
    // The figures a size below the text of the cards, so three columns of them fit a laptop's
    // width with the longer lines of any language wrapping at most once.
    for (size_t i = 2; i < _hud_labels.size(); ++i) {
        _hud_labels[i]->setStyleSheet(QStringLiteral("font-size: 16px;"));
        _hud_labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a row's lines start level
    }
    // The served count and the takings grow through the day; each holds the room of two lines
    // from the start, so the head does not grow, and move the tables, when one of them wraps.
    QFont figures = _hud_labels[2]->font();
    figures.setPixelSize(16);
    for (int i : {3, 4}) _hud_labels[i]->setMinimumHeight(2 * QFontMetrics(figures).lineSpacing());
    Theme::set_role(_hud_labels[0], "value");  // the money line leads
    // The title, the cash and the day are short; kept on one line they never wrap under the
    // warning beside them.
    _hud_labels[0]->setWordWrap(false);
    _hud_labels[1]->setWordWrap(false);
    auto* warn = new QLabel(hud);
    warn->setObjectName("OvertimeWarn");
    warn->setWordWrap(true);
    warn->setStyleSheet(Theme::status_text_style(Theme::bad()));
    _hud_labels.push_back(warn);
    // The pace of the service: pause, 1×, 2×, 4×; Space pauses anywhere on the screen.
    _speed = new SpeedControl(hud, this);
    _speed->setObjectName("Speed");
    connect(_speed, &SpeedControl::factor_changed, this, &Screen::set_time_scale);
    _arrange_hud(4);
    layout->addWidget(hud);

    auto* actions = new QWidget(_content);
    actions->setObjectName("Actions");
    // Close together, so the six of them share one row at a laptop's width in every language.
    auto* action_flow = new FlowLayout(actions, UiKit::GRID_GUTTER / 2);
    auto make_button = [&](const char* name, void (BistroView::*action)()) {
        auto* button = new QPushButton(actions);
        button->setObjectName(name);
        button->setAutoDefault(true);  // Enter presses the focused button
        action_flow->addWidget(button);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    _btn_open = make_button("BtnOpen", &BistroView::open_day);
    _btn_new = make_button("BtnNew", &BistroView::new_guest);
    _btn_clean = make_button("BtnClean", &BistroView::clean);
    _btn_season = make_button("BtnSeason", &BistroView::next_season);
    _btn_close = make_button("BtnClose", &BistroView::close_day);
    _btn_back = make_button("BtnBack", &BistroView::back);
    UiKit::global().unify_compact(
        {_btn_season, _btn_open, _btn_clean, _btn_new, _btn_close, _btn_back});
    layout->addWidget(actions);

    _scroll = new QScrollArea(_content);
    _scroll->setObjectName("ListScroll");
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFrameShape(QFrame::NoFrame);
    _list = new QWidget(_scroll);
    _list->setObjectName("List");
    // The door first: the queue is one strip in the order the guests came, as tall as a card
    // whatever it holds, so the tables below never move; it scrolls sideways when long. Then
    // one slot per seat, so a seated guest's card stays where it is until the guest goes.
    auto* list_layout = new QVBoxLayout(_list);
    list_layout->setContentsMargins(0, 0, 0, 0);
    list_layout->setSpacing(4);
    _queue_title = Theme::label(_list, "QueueTitle", "subtitle");
    _queue_scroll = new QScrollArea(_list);
    _queue_scroll->setObjectName("QueueScroll");
    _queue_scroll->setWidgetResizable(true);
    _queue_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _queue_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _queue_scroll->setFrameShape(QFrame::NoFrame);
    _queue = new QWidget(_queue_scroll);
    _queue->setObjectName("Queue");
    auto* queue_row = new QHBoxLayout(_queue);
    queue_row->setContentsMargins(0, 0, 0, 0);
    queue_row->setSpacing(TABLES_SPACING);  // in line with the seats below
    queue_row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _queue_flow = queue_row;
    _queue_scroll->setWidget(_queue);
    _tables_title = Theme::label(_list, "TablesTitle", "subtitle");
    _tables = new QWidget(_list);
    _tables->setObjectName("Tables");
    auto* tables_flow = new FlowLayout(_tables, TABLES_SPACING, true);
    // A new width gives the seats new columns; the seats and the queue follow at once.
    tables_flow->width_changed = [this] { _fit_seats(); };
    _tables_flow = tables_flow;
    list_layout->addWidget(_queue_title);
    list_layout->addWidget(_queue_scroll);
    list_layout->addSpacing(4);
    list_layout->addWidget(_tables_title);
    list_layout->addWidget(_tables);
    list_layout->addStretch(1);
    _ensure_slots();
    _scroll->setWidget(_list);
    layout->addWidget(_scroll, 1);

    _report = new ReportOverlay(this);
    connect(_report, &ReportOverlay::confirmed, this, &BistroView::confirm_report);
}

// Up to six columns of figures on a wide window, down to two on a narrow one. The warning shares
// the head's row where the window is wide enough to give it room, else it takes a row below
// the figures.
void BistroView::_arrange_hud(int columns) {
    if (columns == _hud_columns) return;
    _hud_columns = columns;
    QLabel* warn = _hud_labels.back();
    while (QLayoutItem* item = _hud_head->takeAt(0)) delete item;
    for (QLabel* label : _hud_labels) _hud_grid->removeWidget(label);
    const bool warn_in_head = columns >= 3;
    _hud_head->addWidget(_title, 0, Qt::AlignVCenter);
    _hud_head->addWidget(_hud_labels[0], 0, Qt::AlignVCenter);
    _hud_head->addWidget(_hud_labels[1], 0, Qt::AlignVCenter);
    if (warn_in_head) {
        _hud_head->addWidget(warn, 1, Qt::AlignVCenter);
    } else {
        _hud_head->addStretch(1);
    }
    _hud_head->addWidget(_speed, 0, Qt::AlignVCenter);
    const int first = 2;  // the cash and the day are in the head
    const int figures = static_cast<int>(_hud_labels.size()) - 1 - first;
    for (int i = 0; i < figures; ++i)
        _hud_grid->addWidget(_hud_labels[first + i], i / columns, i % columns);
    if (!warn_in_head) _hud_grid->addWidget(warn, (figures + columns - 1) / columns, 0, 1, columns);
    for (int c = 0; c < HUD_COLUMN_MAX; ++c) _hud_grid->setColumnStretch(c, c < columns ? 1 : 0);
}

void BistroView::retranslate() {
    _title->setText(ui_text("bistro.title"));
    _speed->retranslate();
    _btn_new->setText(ui_text("bistro.new_guest"));
    _btn_close->setText(ui_text("bistro.close_day"));
    _btn_back->setText(ui_text("common.back"));
    _btn_season->setText(ui_text("bistro.next_season"));
    _btn_open->setText(ui_text("bistro.open_day"));
    _btn_clean->setText(
        ui_text("bistro.clean", {{"cost", money_text(_bistro.hyg_cleanup_cost, 0)}}));
    _tables_title->setText(ui_text("bistro.tables"));
    _queue_title->setText(ui_text("bistro.queue"));
    for (Slot& slot : _slots) slot.free_label->setText(ui_text("bistro.free_seat"));
    _hud.reset();
    for (GuestCard* card : _cards) card->reset_cache();
    _refresh_hud();
}

// ---- Every frame

void BistroView::process(double dt) {
    _bistro.tick(dt);
    _sync_cards();
    _age_outcomes(dt);
    _refresh_hud();
}

void BistroView::_sync_cards() {
    std::unordered_set<const ServeTicket*> present;
    present.reserve(_bistro.tickets.size());
    for (const ServeTicket* ticket : _bistro.tickets) present.insert(ticket);

    // Guests who paid or walked out keep their card a while to say so.
    for (GuestCard* card : std::vector<GuestCard*>(_cards)) {
        if (present.count(card->ticket().get()) == 0) _finish(card);
    }

    _ensure_slots();
    for (ServeTicket* ticket : _bistro.tickets) {
        auto found = _card_of.find(ticket);
        if (found == _card_of.end()) {
            auto* card = new GuestCard(ticket->shared_from_this(), _list);
            connect(card, &GuestCard::action_requested, this, &BistroView::_card_action);
            _cards.push_back(card);
            _card_of.emplace(ticket, card);
            card->refresh(_bistro.has_free_seat());
            if (ticket->phase == Phase::QUEUED) {
                _fit_queue_card(card);
                _queue_flow->addWidget(card);
            } else {
                _seat_card(card);
            }
            if (_list->isVisible()) {
                card->show();
                Juice::fade_in(card, CARD_FADE);
            }
        } else if (ticket->phase != Phase::QUEUED && found->second->parentWidget() == _queue) {
            // Seated: from the queue to a free table.
            _queue_flow->removeWidget(found->second);
            _seat_card(found->second);
            found->second->show();
        }
    }
}

void BistroView::_fit_queue_strip() {
    const int bar = _queue_scroll->horizontalScrollBar()->sizeHint().height();
    _queue_scroll->setFixedHeight(_seat_size.height() + bar);
    for (GuestCard* card : _queue->findChildren<GuestCard*>(QString(), Qt::FindDirectChildrenOnly))
        _fit_queue_card(card);
}

// A card at the door is as large as a seat, so the strip lines up with the tables below and a
// guest's card keeps its size when seated.
void BistroView::_fit_queue_card(GuestCard* card) const {
    // Fixed, so the strip's scroll bar coming and going never changes a card under the pointer.
    card->setFixedSize(_column_width(), _seat_size.height());
}

int BistroView::_column_width() const {
    return std::max(_seat_size.width(),
                    static_cast<const FlowLayout*>(_tables_flow)->column_width(_tables->width()));
}

void BistroView::_ensure_slots() {
    // A terrace or a co-op waiter adds seats; a free seat at the end goes when seats go.
    const int wanted = std::clamp(_bistro.effective_seats(), 1, 64);
    while (static_cast<int>(_slots.size()) < wanted) {
        Slot slot;
        slot.frame = new QFrame(_tables);
        slot.frame->setObjectName(QStringLiteral("Seat%1").arg(_slots.size()));
        auto* layout = new QVBoxLayout(slot.frame);
        layout->setContentsMargins(0, 0, 0, 0);
        // An empty seat reads as a quiet panel of the card's size.
        slot.free_label = Theme::label(slot.frame, "FreeSeat", "panel");
        slot.free_label->setAlignment(Qt::AlignCenter);
        slot.free_label->setText(ui_text("bistro.free_seat"));
        layout->addWidget(slot.free_label);
        // As large as a card, so a seat takes the same room with a guest or without.
        if (_seat_size.isEmpty()) {
            GuestCard probe(std::make_shared<ServeTicket>(nullptr, 1.0));
            probe.ensurePolished();
            _seat_size = QSize(probe.needed_width(), card_height(probe, probe.needed_width()));
        }
        slot.frame->setMinimumSize(_seat_size);
        _tables_flow->addWidget(slot.frame);
        if (_list->isVisible()) slot.frame->show();
        _slots.push_back(slot);
    }
    while (static_cast<int>(_slots.size()) > wanted && _slots.back().card == nullptr) {
        _tables_flow->removeWidget(_slots.back().frame);
        _slots.back().frame->deleteLater();
        _slots.pop_back();
    }
    _fit_queue_strip();
}

void BistroView::_put(Slot& slot, GuestCard* card) {
    slot.card = card;
    slot.outcome_left = 0.0;
    slot.free_label->hide();
    // The seat's frame sizes a seated card, not the strip it came from.
    card->setMinimumSize(0, 0);
    card->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    card->setParent(slot.frame);
    slot.frame->layout()->addWidget(card);
}

void BistroView::_release(Slot& slot) {
    if (slot.card != nullptr) {
        slot.frame->layout()->removeWidget(slot.card);
        slot.card->hide();
        slot.card->deleteLater();  // the press that finished it may still be on the stack
    }
    slot.card = nullptr;
    slot.outcome_left = 0.0;
    slot.free_label->show();
}

void BistroView::_seat_card(GuestCard* card) {
    Slot* free = nullptr;
    Slot* fading = nullptr;  // the finished card that has shown its outcome longest
    for (Slot& slot : _slots) {
        if (slot.card == nullptr) {
            free = &slot;
            break;
        }
        if (slot.card->finished() &&
            (fading == nullptr || slot.outcome_left < fading->outcome_left))
            fading = &slot;
    }
    if (free == nullptr && fading != nullptr) {
        _release(*fading);
        free = fading;
    }
    if (free != nullptr) {
        _put(*free, card);
    } else {
        _fit_queue_card(card);
        _queue_flow->addWidget(card);  // more guests seated than seats: never lost from view
    }
}

void BistroView::_finish(GuestCard* card) {
    _cards.erase(std::remove(_cards.begin(), _cards.end(), card), _cards.end());
    _card_of.erase(card->ticket().get());
    const Phase phase = card->ticket()->phase;
    const bool ended = phase == Phase::PAID || phase == Phase::LEFT;
    if (ended) card->show_outcome(_outcome_text(*card->ticket()));
    _stars_given.erase(card->ticket().get());
    for (Slot& slot : _slots) {
        if (slot.card != card) continue;
        if (ended) {
            slot.outcome_left = OUTCOME_SECONDS;
        } else {
            _release(slot);
        }
        return;
    }
    if (ended) {
        _queue_outcomes.emplace_back(card, OUTCOME_SECONDS);
        return;
    }
    _queue_flow->removeWidget(card);
    card->hide();
    card->deleteLater();
}

QString BistroView::_outcome_text(const ServeTicket& ticket) const {
    if (ticket.phase == Phase::PAID) {
        const double price = DishData::price(ticket.dish_id);
        const double tip = std::max(0.0, ticket.paid_amount - price);
        const auto stars = _stars_given.find(&ticket);
        const Json args = {{"amount", money_text(ticket.paid_amount)}, {"tip", money_text(tip)}};
        if (stars == _stars_given.end()) return ui_text("card.paid_no_review", args);
        Json with_stars = args;
        with_stars["stars"] = stars_text(stars->second);
        return ui_text("card.paid", with_stars);
    }
    std::string why = ServeTicket::leave_key(ticket.left_why);
    if (why.empty()) why = "door";
    return ui_text("card.left_" + why);
}

void BistroView::_age_outcomes(double dt) {
    for (Slot& slot : _slots) {
        if (slot.card == nullptr || !slot.card->finished()) continue;
        slot.outcome_left -= dt;
        if (slot.outcome_left <= 0.0) _release(slot);
    }
    for (auto it = _queue_outcomes.begin(); it != _queue_outcomes.end();) {
        it->second -= dt;
        if (it->second > 0.0) {
            ++it;
            continue;
        }
        _queue_flow->removeWidget(it->first);
        it->first->hide();
        it->first->deleteLater();
        it = _queue_outcomes.erase(it);
    }
}

void BistroView::_clear_outcomes() {
    for (Slot& slot : _slots) {
        if (slot.card != nullptr && slot.card->finished()) _release(slot);
    }
    _age_outcomes(OUTCOME_SECONDS + 1.0);
}

bool BistroView::_has_outcomes() const {
    if (!_queue_outcomes.empty()) return true;
    return std::any_of(_slots.begin(), _slots.end(), [](const Slot& slot) {
        return slot.card != nullptr && slot.card->finished();
    });
}

GuestCard* BistroView::card_at_seat(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(_slots.size())) return nullptr;
    GuestCard* card = _slots[static_cast<size_t>(seat)].card;
    return card != nullptr && !card->finished() ? card : nullptr;
}

void BistroView::_refresh_hud() {
    const Bistro& b = _bistro;
    auto line = [this](int index, const QString& shown, auto&& make) {
        QLabel* label = _hud_labels[index];
        if (_hud.changed(label->objectName(), shown)) label->setText(make());
    };
    // Each line is gated on the figures exactly as they are printed, so a label is rewritten
    // when, and only when, its text would change.
    const std::string cash = money_text(b.money);
    line(0, QString::fromStdString(cash), [&] { return ui_text("bistro.money", {{"v", cash}}); });

    line(1, QString::number(b.day_number), [&] {
        return ui_text("bistro.day", {{"n", b.day_number}});
    });

    // Announced once the day opens, the estimate stays what it was.
    const int expected = _day_open ? _expected_today : b.expected_guests_today();
    line(
        2, QString::fromStdString(b.season_id) + QLatin1Char('|') + QString::number(expected), [&] {
            return ui_text("bistro.season", {{"s", I18n::global().t(Season::name_key(b.season_id))},
                                             {"n", expected}});
        });

    const int queued = b.queued_count();
    const int seated = b.seated_count();
    line(3,
         QStringLiteral("%1|%2|%3|%4|%5")
             .arg(b.served)
             .arg(b.left_angry)
             .arg(queued)
             .arg(seated)
             .arg(b.seats),
         [&] {
             return ui_text("bistro.stats", {{"s", b.served},
                                             {"l", b.left_angry},
                                             {"q", queued},
                                             {"u", seated},
                                             {"cap", b.seats}});
         });

    const std::string rev = money_text(b.ledger.income_total());
    const std::string cost = money_text(b.ledger.cost_total());
    const std::string profit = money_text(b.ledger.net());
    line(4, QString::fromStdString(rev + "|" + cost + "|" + profit), [&] {
        return ui_text("bistro.pnl", {{"rev", rev}, {"cost", cost}, {"profit", profit}});
    });

    const std::string stars = average_stars_text(b.popularity_stars(), b._pop_count);
    line(5, QString::fromStdString(stars) + QLatin1Char('|') + QString::number(b._pop_count), [&] {
        return ui_text("bistro.popularity", {{"stars", stars}, {"n", b._pop_count}});
    });

    const std::string clean = percent_text(b.cleanliness);
    const std::string pests = percent_text(b.pests);
    line(6, QString::fromStdString(clean + "|" + pests), [&] {
        return ui_text("bistro.hygiene", {{"clean", clean}, {"pests", pests}});
    });

    const int roster = b.staff ? b.staff->count() : 0;
    const std::string speed = number_text(b.kitchen_speed_factor(), 1);
    line(7, QString::number(roster) + QLatin1Char('|') + QString::fromStdString(speed), [&] {
        return ui_text("bistro.staff_info", {{"n", roster}, {"spd", speed}});
    });

    const std::pair<std::string, Json> warning = warning_of(b);
    line(8, QString::fromStdString(warning.first + "|" + warning.second.dump()), [&warning] {
        return warning.first.empty() ? QString() : ui_text(warning.first, warning.second);
    });

    if (_hud.changed(QStringLiteral("report"),
                     static_cast<qlonglong>(int_of(_snapshot, "day", -1))))
        _render_report();

    _refresh_cards();
}

void BistroView::_refresh_cards() {
    const bool seat_free = _bistro.has_free_seat();
    for (GuestCard* card : _cards) card->refresh(seat_free);
    _fit_seats();
}

void BistroView::_fit_seats() {
    // Seats only ever grow during a day: a card whose lines get shorter, or a seat its guest
    // has left, keeps the seat's size, so nothing around it moves under the pointer. A card's
    // height is taken at the width its column really has, so no room is held for lines that
    // wrap only in a narrower column.
    QSize seat = _seat_size;
    const auto cards = _list->findChildren<GuestCard*>();
    for (const GuestCard* card : cards) seat.setWidth(std::max(seat.width(), card->needed_width()));
    const int width = std::max(seat.width(), _column_width());
    // Before the tables are laid out their width means nothing; the first real width comes
    // through the layout's call back.
    for (const GuestCard* card : _tables->isVisible() ? cards : decltype(cards)()) {
        seat.setHeight(std::max(seat.height(), card_height(*card, width)));
    }
    if (seat != _seat_size || _queue_scroll->height() < seat.height()) {
        _seat_size = seat;
        for (Slot& slot : _slots) slot.frame->setMinimumSize(seat);
        _fit_queue_strip();
    }
}

void BistroView::_render_report() {
    _report->render(_snapshot, _milestones, GameState::global().venue_name);
}

// ---- Buttons

void BistroView::_card_action(GuestCard* card) {
    std::shared_ptr<ServeTicket> ticket = card->ticket();  // outlives its card
    const bool listed = std::any_of(_bistro.tickets.begin(), _bistro.tickets.end(),
                                    [&](const ServeTicket* t) { return t == ticket.get(); });
    if (!listed) return;
    switch (ticket->phase) {
        case Phase::QUEUED:
            _bistro.seat(*ticket);
            break;
        case Phase::SEATED:
            _bistro.order(*ticket, _random);
            break;
        case Phase::ORDERED:
            _bistro.start_cook(*ticket);
            break;
        case Phase::READY: {
            const size_t ratings = _bistro.day_ratings.size();
            _bistro.serve(*ticket);
            // The verdict this guest gave, if any, for the card to show with the payment.
            if (_bistro.day_ratings.size() > ratings)
                _stars_given[ticket.get()] = std::clamp(_bistro.day_ratings.back(), 0.0, 1.0) * 5.0;
            if (ticket->phase == Phase::PAID) Audio::global().play("cash");
            break;
        }
        default:
            break;
    }
    _sync_cards();
    _refresh_hud();
}

void BistroView::open_day() {
    // One opening a day: a second would queue the day's bookings and walk-ins again and roll
    // its weather, delivery and rivals anew.
    if (_day_open) return;
    _bistro.open_day();
    _day_open = true;
    _btn_open->setEnabled(false);
    _expected_today = _bistro.expected_guests_today();
    Audio::global().play(_bistro.last_delivery.rfind("failed", 0) == 0 ? "error" : "confirm");
    copy_back_after_open(_bistro, GameState::global());
    _save();
    _share_day(true);
    _sync_cards();
    _refresh_hud();
    wake_frames();
}

void BistroView::new_guest() {
    auto guest = std::make_shared<Guest>(Guest::spawn(&_random, _bistro.popularity));
    _bistro.add_guest(std::move(guest));
    _sync_cards();
    _refresh_hud();
    wake_frames();
}

void BistroView::clean() {
    _bistro.clean_up();
    _refresh_hud();
}

void BistroView::next_season() {
    _bistro.cycle_season();
    _refresh_hud();
}

void BistroView::close_day() {
    GameState& state = GameState::global();
    _snapshot = _bistro.close_day().to_json();
    copy_back_after_close(_bistro, state);
    state.last_dish_sales = object_of(_snapshot, "dish_sales");
    _milestones = state.record_day(_snapshot);
    DayHistory::global().append(_snapshot, _bistro.season_id);  // before the report draws its chart
    _save();
    _share_day(false);

    const bool trouble = str_of(_snapshot, "status", "ok") == "bankrupt" ||
                         real_of(_snapshot, "fine", 0.0) > 0.0 ||
                         real_of(_snapshot, "health_fine", 0.0) > 0.0;
    Audio::global().play(trouble ? "error" : !_milestones.empty() ? "confirm" : "day_close");

    _bistro.tickets.clear();
    _sync_cards();
    _clear_outcomes();
    _day_open = false;
    _btn_open->setEnabled(true);

    _show_report(true);
    Juice::fade_in(_report, REPORT_FADE);
    _refresh_hud();
    Juice::pop(_report->headline());
}

void BistroView::back() {
    if (_day_at_stake()) {
        _ask_leave();
        return;
    }
    go_to(QStringLiteral("Kitchen"));
}

bool BistroView::_day_at_stake() const {
    // Guests come before the day is opened; once one has been served or has walked out, or
    // anything is booked, leaving would throw that away as it would an open day.
    return _day_open || _bistro.served > 0 || _bistro.left_angry > 0 ||
           _bistro.ledger.income_total() != 0.0 || _bistro.ledger.cost_total() != 0.0;
}

void BistroView::_ask_leave() {
    // Leaving would throw the open day away: it is closed as the Close button closes it, and
    // the report comes before the hub. A day not yet opened but already under way says so.
    Question::ask(this, ui_text(_day_open ? "bistro.ask_leave" : "bistro.ask_leave_begun"),
                  ui_text("bistro.close_and_leave"), ui_text("common.cancel"), [this] {
                      _leave_after_report = true;
                      close_day();
                  });
}

void BistroView::confirm_report() {
    _show_report(false);
    if (str_of(_snapshot, "status", "ok") != "bankrupt") {
        if (_leave_after_report) go_to(QStringLiteral("Kitchen"));
        return;
    }
    // The game is over: the player starts again from the main menu.
    GameState::global().reset();
    SaveManager::global().delete_save();
    DayHistory::global().reset();
    go_to(QStringLiteral("MainMenu"));
}

void BistroView::_share_day(bool open) {
#ifdef ISLE_HAVE_NET
    CoopSession* session = CoopSession::of(this);
    if (session == nullptr) return;
    if (open) {
        session->attach_day(&_bistro);
        _shared_day = session->day_attached();
    } else {
        session->release_day(&_bistro);
        _shared_day = false;
    }
#else
    (void)open;
#endif
}

void BistroView::_save() { SaveManager::global().save(GameState::global().to_dict()); }

void BistroView::_show_report(bool shown) {
    _report->setVisible(shown);
    if (!shown) {
        setFocus();
        return;
    }
    _fit_overlay();
    _report->raise();
    _report->ok_button()->setFocus();
}

// ---- Window

void BistroView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        Screen::keyPressEvent(event);
        return;
    }
    // Escape dismisses the report first, as its button does; otherwise it leaves like Back.
    // A bankrupt report's button ends the game, so Escape asks before doing the same.
    if (!_report->isVisible()) {
        back();
    } else if (str_of(_snapshot, "status", "ok") == "bankrupt") {
        const GameState& game = GameState::global();
        const std::string name =
            game.venue_name.empty() ? I18n::global().t("character.name_default") : game.venue_name;
        Question::ask(this,
                      ui_text("bistro.ask_start_over",
                              {{"name", name}, {"day", int_of(_snapshot, "day", 1)}}),
                      ui_text("report.new_game"), ui_text("common.cancel"),
                      [this] { confirm_report(); });
    } else {
        confirm_report();
    }
}

void BistroView::arrange() {
    _arrange_hud(hud_columns(width()));
    _fit_overlay();
}

void BistroView::_fit_overlay() { _report->setGeometry(rect()); }

}  // namespace isle
