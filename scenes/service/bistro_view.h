#pragma once
// The service screen: one venue for the length of the visit, built from the game state, driven
// every frame, shown as a heads-up display and one card per guest, with the day report on top
// once a day is closed.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/screen.h"
#include "service/bistro.h"
#include "service/venue_state.h"
#include "services/json.h"
#include "services/random_source.h"
#include "ui/render_cache.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;

namespace isle {

class GuestCard;
class ReportOverlay;
class ServeTicket;
class ShotStates;
class SpeedControl;

class BistroView : public Screen {
    Q_OBJECT

public:
    static constexpr double CARD_FADE = 0.18;    // seconds
    static constexpr double REPORT_FADE = 0.25;  // seconds

    explicit BistroView(QWidget* parent = nullptr);
    ~BistroView() override;

    void process(double dt) override;
    // Guests in the room or at the door have clocks running.
    // Guests move, and a finished card keeps its outcome in view for a while.
    // A day shared with partners is watched every frame for what their commands change.
    bool wants_frames() const override {
        return !_bistro.tickets.empty() || _has_outcomes() || _shared_day;
    }
    void retranslate() override;

    // The buttons' actions, as a press runs them
    void open_day();
    void new_guest();
    void clean();
    void next_season();
    void close_day();
    void back();
    void confirm_report();

    // The venue of this visit, the generator guests spawn and order from, the last closed day
    // (empty before the first close) and the milestones it achieved.
    Bistro& bistro() { return _bistro; }
    RandomSource& guest_random() { return _random; }
    const Json& last_snapshot() const { return _snapshot; }
    const std::vector<std::string>& new_milestones() const { return _milestones; }
    ReportOverlay* report() const { return _report; }
    // The cards in list order.
    std::vector<GuestCard*> cards() const { return _cards; }
    // A seat's card, nullptr for a free seat (or one whose guest has just left); one slot per
    // seat, so a card stays where it is until its guest goes.
    GuestCard* card_at_seat(int seat) const;
    int seat_slots() const { return static_cast<int>(_slots.size()); }
    // How long a finished card shows how the visit ended.
    static constexpr double OUTCOME_SECONDS = 4.0;
    bool day_open() const { return _day_open; }

    // The screenshot tour's states: "guests" (a day open with guests from the door to the pass)
    // and "report" (a served day closed, its report shown).
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _build();
    void _arrange_hud(int columns);
    void _sync_cards();
    void _refresh_hud();
    void _refresh_cards();
    void _render_report();
    void _card_action(GuestCard* card);
    void _save();
    void _show_report(bool shown);
    void _fit_overlay();
    // Seats, queue and finished cards.
    struct Slot {
        QFrame* frame = nullptr;
        QLabel* free_label = nullptr;
        GuestCard* card = nullptr;
        double outcome_left = 0.0;  // seconds a finished card still shows; 0 while in play
    };
    void _ensure_slots();
    void _fit_queue_strip();
    void _fit_queue_card(GuestCard* card) const;
    void _fit_seats();
    int _column_width() const;  // of a seat, as the tables are laid out now
    void _seat_card(GuestCard* card);
    void _put(Slot& slot, GuestCard* card);
    void _release(Slot& slot);
    void _finish(GuestCard* card);
    void _age_outcomes(double dt);
    void _clear_outcomes();
    bool _has_outcomes() const;
    QString _outcome_text(const ServeTicket& ticket) const;
    void _ask_leave();
    bool _day_at_stake() const;  // the day is open, or guests were already served or lost
    // While hosting a shared game, an open day is the venue the partners' commands change.
    void _share_day(bool open);

    RandomSource _random;  // entropy-seeded on entry
    Bistro _bistro;
    Json _snapshot = Json::object();
    std::vector<std::string> _milestones;
    RenderCache _hud;

    std::vector<GuestCard*> _cards;
    std::unordered_map<const ServeTicket*, GuestCard*> _card_of;

    QWidget* _content = nullptr;
    QHBoxLayout* _hud_head = nullptr;
    QGridLayout* _hud_grid = nullptr;
    int _hud_columns = 0;
    std::vector<QLabel*> _hud_labels;
    QScrollArea* _scroll = nullptr;
    QWidget* _list = nullptr;
    SpeedControl* _speed = nullptr;
    QWidget* _tables = nullptr;
    QLayout* _tables_flow = nullptr;
    QLabel* _tables_title = nullptr;
    QScrollArea* _queue_scroll = nullptr;
    QWidget* _queue = nullptr;
    QLayout* _queue_flow = nullptr;
    QLabel* _queue_title = nullptr;
    std::vector<Slot> _slots;
    std::vector<std::pair<GuestCard*, double>> _queue_outcomes;   // walked out from the queue
    std::unordered_map<const ServeTicket*, double> _stars_given;  // a served guest's verdict
    bool _day_open = false;
    bool _shared_day = false;
    bool _leave_after_report = false;  // the player asked to leave; the report comes first
    int _expected_today = 0;           // as announced when the day opened
    QSize _seat_size;                  // every seat's, grown to its largest card
    ReportOverlay* _report = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _btn_season = nullptr;
    QPushButton* _btn_open = nullptr;
    QPushButton* _btn_clean = nullptr;
    QPushButton* _btn_new = nullptr;
    QPushButton* _btn_close = nullptr;
    QPushButton* _btn_back = nullptr;
};

}  // namespace isle
