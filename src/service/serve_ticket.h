#pragma once
// One guest's visit from the queue to payment or walk-out, with a patience and a cooking clock.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "guests/guest.h"
#include "services/random_source.h"

namespace isle {

// PAID and LEFT are final.
enum class Phase { QUEUED, SEATED, ORDERED, COOKING, READY, PAID, LEFT };

// Why a guest walked out: tired of waiting at the door, at the table for someone to take the
// order, or for the food; nothing on the menu within reach; or a gull took the plate.
enum class Leave { STAYED, DOOR, TABLE, FOOD, PRICE, SEAGULL };

// A venue's ticket is made shared; a screen showing one asks it for a share of its own.
class ServeTicket : public std::enable_shared_from_this<ServeTicket> {
public:
    // Chance that a guest who can afford a favoured dish picks among the favoured ones.
    static constexpr double FAVORED_BIAS = 0.7;

    std::shared_ptr<Guest> guest;  // shared with whoever spawned it, never copied
    std::string dish_id;           // "" until ordered
    // The dish's place in the list it was chosen from, so the venue finds what it knows of the
    // dish without searching by name; -1 until ordered.
    int chosen_at = -1;
    Phase phase = Phase::QUEUED;
    double patience_left = 0.0;  // seconds
    double cook_time = 0.01;     // seconds, at least 0.01
    double cook_left = 0.0;      // seconds
    double paid_amount = 0.0;    // price plus tip
    Leave left_why = Leave::STAYED;

    // The reason's name in day snapshots and string-table keys ("door", "table", ...); "" for
    // a guest who stayed.
    static const char* leave_key(Leave why);

    // A missing guest is replaced by a default one, so the ticket is always usable.
    ServeTicket(std::shared_ptr<Guest> guest, double cook_time);
    // The ticket as new for another guest; its dish id keeps its room, so a venue reusing
    // tickets allocates nothing for the next guest's dish.
    void restart(std::shared_ptr<Guest> guest, double cook_time);
    // The same for the guest it holds, spawned again in place by a venue that alone holds it.
    void restart(double cook_time);

    bool is_active() const { return phase != Phase::PAID && phase != Phase::LEFT; }
    // SEATED through READY.
    bool occupies_seat() const;

    // Each step acts only in its own phase and does nothing otherwise.
    void seat();
    // Picks an affordable dish from `menu` (the whole catalogue when empty), leaning toward
    // `favored`; leaves when nothing is affordable.
    void order(RandomSource& rng, const std::vector<std::string>& menu = {},
               const std::vector<std::string>& favored = {});
    // What guests may choose from a menu whose dishes and prices stay put while they order,
    // worked out once for the whole crowd: a guest's choices depend only on how many of the
    // menu's distinct prices the wallet reaches.
    struct Choices {
        // Entries the per-level lists may hold, as dishes (or favoured places) times distinct
        // prices: players may load any catalogue, so beyond this a pick walks the menu.
        static constexpr size_t MAX_LISTED = size_t{1} << 16;

        // `prices[i]` is the price of menu dish i.
        void build(const std::vector<double>& prices);
        // After build: `favored_at` holds the places of the favoured dishes in the menu, in the
        // order of the favoured list. Apart from build, so a new favoured tag does not sort the
        // prices again.
        void favor(const std::vector<size_t>& favored_at);
        // How many limits `guest` pays, from none to all of them.
        size_t reached(const Guest& guest) const;
        // The menu place of the `index`-th dish, in menu order, a guest reaching `level` + 1
        // limits can pay; of the favoured ones, in favoured order, when `from_favored`.
        size_t pick(size_t level, bool from_favored, size_t index) const;
        // The same found by walking the menu, for lists too large to keep.
        size_t walk(size_t level, bool from_favored, size_t index) const;

        // The menu's distinct prices, cheapest first (a price that is not a number is never
        // paid and has no level).
        std::vector<double> limits;
        // Per number of limits reached, from one on: where its lists start and their lengths.
        struct Level {
            size_t reach_at = 0;  // in `reach`
            size_t affordable = 0;
            size_t favored_at = 0;  // in `favored`
            size_t in_reach = 0;
        };
        std::vector<Level> levels;
        // The lists, each empty when it could outgrow MAX_LISTED.
        std::vector<size_t> reach;    // menu places of the affordable dishes, in menu order
        std::vector<size_t> favored;  // those of the favoured ones in reach, in favoured order
        // What a pick walks when the lists are empty (the favoured places only then).
        std::vector<double> prices;
        std::vector<size_t> favored_places;
    };
    // Picks from `menu` as the order above does, through choices built from this menu's prices.
    void order_from(RandomSource& rng, const std::vector<std::string>& menu,
                    const Choices& choices);
    void start_cook();
    // Runs patience in every active phase and cooking while COOKING, `dt` in seconds.
    void tick(double dt);
    // Price plus a tip from tip_min to tip_max by the share of patience left, times the
    // guest's tip multiplier; 0.0 unless READY.
    double serve_and_pay(double tip_min, double tip_max);
    // The same at a price the caller has already looked up for the dish.
    double serve_and_pay(double tip_min, double tip_max, double price);

    // Both in [0, 1].
    double patience_ratio() const;
    double cook_ratio() const;
};

// The steps every ticket takes many times a day, inline.

// A search that halves the limits with selects, not branches: which half the wallet lands in
// is random, and a branch on it was mispredicted every other step. The steps depend only on the
// number of limits.
inline size_t ServeTicket::Choices::reached(const Guest& guest) const {
    if (limits.empty()) return 0;
    const double* first = limits.data();
    size_t left = limits.size();  // the answer lies in [first, first + left]
    while (left > 1) {
        const size_t half = left / 2;
        first = guest.will_pay(first[half]) ? first + half : first;
        left -= half;
    }
    return static_cast<size_t>(first - limits.data()) + (guest.will_pay(*first) ? 1 : 0);
}

// The list is looked up by the flag, not branched to: whether a guest leans to the favoured is a
// random draw.
inline size_t ServeTicket::Choices::pick(size_t level, bool from_favored, size_t index) const {
    const Level& l = levels[level];
    const std::vector<size_t>* lists[2] = {&reach, &favored};
    const size_t starts[2] = {l.reach_at, l.favored_at};
    const std::vector<size_t>& list = *lists[from_favored];
    if (list.empty()) return walk(level, from_favored, index);
    return list[starts[from_favored] + index];
}

inline void ServeTicket::restart(double cook_time_in) {
    dish_id.clear();
    chosen_at = -1;
    phase = Phase::QUEUED;
    patience_left = guest->patience;
    cook_time = std::max(0.01, cook_time_in);
    cook_left = 0.0;
    paid_amount = 0.0;
    left_why = Leave::STAYED;
}

inline bool ServeTicket::occupies_seat() const {
    return phase == Phase::SEATED || phase == Phase::ORDERED || phase == Phase::COOKING ||
           phase == Phase::READY;
}

inline void ServeTicket::seat() {
    if (phase == Phase::QUEUED) phase = Phase::SEATED;
}

inline void ServeTicket::start_cook() {
    if (phase != Phase::ORDERED) return;
    phase = Phase::COOKING;
    cook_left = cook_time;
}

inline double ServeTicket::serve_and_pay(double tip_min, double tip_max, double price) {
    if (phase != Phase::READY) return 0.0;
    double tip = price * (tip_min + (tip_max - tip_min) * patience_ratio()) * guest->tip_mult;
    paid_amount = price + tip;
    phase = Phase::PAID;
    return paid_amount;
}

inline double ServeTicket::patience_ratio() const {
    return std::clamp(patience_left / std::max(0.01, guest->patience), 0.0, 1.0);
}

inline void ServeTicket::tick(double dt) {
    if (!is_active()) return;
    patience_left -= dt;
    // Walking out wins over a dish that finishes in the same step.
    if (patience_left <= 0.0) {
        patience_left = 0.0;
        left_why = phase == Phase::QUEUED                              ? Leave::DOOR
                   : phase == Phase::SEATED || phase == Phase::ORDERED ? Leave::TABLE
                                                                       : Leave::FOOD;
        phase = Phase::LEFT;
        return;
    }
    if (phase != Phase::COOKING) return;
    cook_left -= dt;
    if (cook_left <= 0.0) {
        cook_left = 0.0;
        phase = Phase::READY;
    }
}

}  // namespace isle
