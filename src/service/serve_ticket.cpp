#include "service/serve_ticket.h"

#include <algorithm>
#include <array>
#include <memory>

#include "menu/dish_data.h"

namespace isle {

ServeTicket::ServeTicket(std::shared_ptr<Guest> guest_in, double cook_time_in)
    : guest(guest_in ? std::move(guest_in) : std::make_shared<Guest>()),
      patience_left(guest->patience),
      cook_time(std::max(0.01, cook_time_in)) {}

void ServeTicket::order(RandomSource& rng, const std::vector<std::string>& menu,
                        const std::vector<std::string>& favored) {
    if (phase != Phase::SEATED) return;
    if (!menu.empty()) {
        _choose(rng, menu, favored, nullptr, nullptr);
        return;
    }
    const std::vector<std::string> catalogue = DishData::all_ids();
    _choose(rng, catalogue, favored, nullptr, nullptr);
}

void ServeTicket::order(RandomSource& rng, const std::vector<std::string>& menu,
                        const std::vector<std::string>& favored, const std::vector<double>& prices,
                        const std::vector<size_t>& favored_at) {
    if (phase != Phase::SEATED) return;
    bool matches = !menu.empty() && prices.size() == menu.size() &&
                   favored_at.size() == favored.size() &&
                   std::all_of(favored_at.begin(), favored_at.end(),
                               [&](size_t at) { return at < menu.size(); });
    if (!matches) {
        order(rng, menu, favored);
        return;
    }
    _choose(rng, menu, favored, prices.data(), &favored_at);
}

// `prices` holds the price of each choice, or is nullptr to look them up; `favored_at` the
// places of the favoured dishes among the choices, or nullptr to search for them.
void ServeTicket::_choose(RandomSource& rng, const std::vector<std::string>& choices,
                          const std::vector<std::string>& favored, const double* prices,
                          const std::vector<size_t>* favored_at) {
    // The places of the affordable choices and of the favoured ones in reach, on the stack for
    // a menu of any usual length.
    constexpr size_t ON_STACK = 64;
    std::array<size_t, ON_STACK> reach_buffer;
    std::array<size_t, ON_STACK> favored_buffer;
    // Flags as bool, not char: a char store may alias anything, and would make every step of
    // the loop below read the guest again.
    std::array<bool, ON_STACK> can_pay_buffer;
    std::vector<size_t> reach_heap;
    std::vector<size_t> favored_heap;
    std::unique_ptr<bool[]> can_pay_heap;
    size_t* reach = reach_buffer.data();
    bool* can_pay = can_pay_buffer.data();
    if (choices.size() > ON_STACK) {
        reach_heap.resize(choices.size());
        can_pay_heap = std::make_unique<bool[]>(choices.size());
        reach = reach_heap.data();
        can_pay = can_pay_heap.get();
    }
    size_t affordable = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        double price = prices != nullptr ? prices[i] : DishData::price(choices[i]);
        can_pay[i] = guest->will_pay(price);
        if (can_pay[i]) reach[affordable++] = i;
    }
    if (affordable == 0) {
        phase = Phase::LEFT;
        left_why = Leave::PRICE;
        return;
    }

    const size_t most_favored = favored_at != nullptr ? favored_at->size() : favored.size();
    size_t* favored_in_reach = favored_buffer.data();
    if (most_favored > ON_STACK) {
        favored_heap.resize(most_favored);
        favored_in_reach = favored_heap.data();
    }
    size_t in_reach = 0;
    if (favored_at != nullptr) {
        for (size_t at : *favored_at)
            if (can_pay[at]) favored_in_reach[in_reach++] = at;
    } else {
        for (const std::string& id : favored) {
            for (size_t i = 0; i < choices.size(); ++i) {
                if (!can_pay[i] || choices[i] != id) continue;
                favored_in_reach[in_reach++] = i;
                break;
            }
        }
    }

    // The favoured dishes stay in the whole list too, so they win a little more often than
    // FAVORED_BIAS alone says.
    const bool from_favored = in_reach > 0 && rng.uniform() < FAVORED_BIAS;
    const size_t pool = from_favored ? in_reach : affordable;
    auto index = static_cast<size_t>(rng.int_range(0, static_cast<int64_t>(pool) - 1));
    const size_t at = from_favored ? favored_in_reach[index] : reach[index];
    dish_id = choices[at];
    chosen_at = static_cast<int>(at);
    phase = Phase::ORDERED;
}

const char* ServeTicket::leave_key(Leave why) {
    switch (why) {
        case Leave::DOOR:
            return "door";
        case Leave::TABLE:
            return "table";
        case Leave::FOOD:
            return "food";
        case Leave::PRICE:
            return "price";
        case Leave::SEAGULL:
            return "seagull";
        case Leave::STAYED:
            break;
    }
    return "";
}

double ServeTicket::serve_and_pay(double tip_min, double tip_max) {
    if (phase != Phase::READY) return 0.0;
    return serve_and_pay(tip_min, tip_max, DishData::price(dish_id));
}

double ServeTicket::cook_ratio() const {
    if (cook_time <= 0.0) return 1.0;
    return std::clamp(1.0 - cook_left / cook_time, 0.0, 1.0);
}

}  // namespace isle
