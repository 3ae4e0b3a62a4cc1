#include "service/serve_ticket.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "menu/dish_data.h"

namespace isle {

ServeTicket::ServeTicket(std::shared_ptr<Guest> guest_in, double cook_time_in) {
    restart(std::move(guest_in), cook_time_in);
}

void ServeTicket::restart(std::shared_ptr<Guest> guest_in, double cook_time_in) {
    guest = guest_in ? std::move(guest_in) : std::make_shared<Guest>();
    restart(cook_time_in);
}

void ServeTicket::order(RandomSource& rng, const std::vector<std::string>& menu,
                        const std::vector<std::string>& favored) {
    if (phase != Phase::SEATED) return;
    const std::vector<std::string> catalogue =
        menu.empty() ? DishData::all_ids() : std::vector<std::string>();
    const std::vector<std::string>& dishes = menu.empty() ? catalogue : menu;
    std::vector<double> prices;
    prices.reserve(dishes.size());
    for (const std::string& id : dishes) prices.push_back(DishData::price(id));
    // A dish listed twice has one price, so its first place stands for both.
    std::vector<size_t> favored_at;
    for (const std::string& id : favored) {
        auto at = std::find(dishes.begin(), dishes.end(), id);
        if (at != dishes.end()) favored_at.push_back(static_cast<size_t>(at - dishes.begin()));
    }
    Choices choices;
    choices.build(prices);
    choices.favor(favored_at);
    order_from(rng, dishes, choices);
}

namespace {

// Per level, how many of `places` (menu places, some perhaps off the menu) have a price the
// level's limit reaches: each counts from the level of its price on.
template <class Count>
void count_levels(const std::vector<double>& limits, const std::vector<double>& prices,
                  const std::vector<size_t>& places,
                  std::vector<ServeTicket::Choices::Level>& levels, Count count) {
    for (auto& level : levels) level.*count = 0;
    for (size_t at : places) {
        if (at >= prices.size() || std::isnan(prices[at])) continue;
        const auto l = std::lower_bound(limits.begin(), limits.end(), prices[at]) - limits.begin();
        ++(levels[static_cast<size_t>(l)].*count);
    }
    for (size_t l = 1; l < levels.size(); ++l) levels[l].*count += levels[l - 1].*count;
}

}  // namespace

void ServeTicket::Choices::build(const std::vector<double>& prices_in) {
    prices = prices_in;
    limits.clear();
    for (double price : prices)
        if (!std::isnan(price)) limits.push_back(price);
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    levels.assign(limits.size(), Level{});
    reach.clear();
    favored.clear();
    favored_places.clear();
    if (prices.size() * limits.size() > MAX_LISTED) {
        std::vector<size_t> menu(prices.size());
        for (size_t i = 0; i < menu.size(); ++i) menu[i] = i;
        count_levels(limits, prices, menu, levels, &Level::affordable);
        return;
    }
    for (size_t l = 0; l < limits.size(); ++l) {
        Level& level = levels[l];
        level.reach_at = reach.size();
        for (size_t i = 0; i < prices.size(); ++i)
            if (prices[i] <= limits[l]) reach.push_back(i);
        level.affordable = reach.size() - level.reach_at;
    }
}

void ServeTicket::Choices::favor(const std::vector<size_t>& favored_at) {
    favored.clear();
    favored_places.clear();
    if (favored_at.size() * limits.size() > MAX_LISTED) {
        favored_places = favored_at;
        count_levels(limits, prices, favored_at, levels, &Level::in_reach);
        return;
    }
    // Every place is written and counted only when in reach: whether a dish's price is within a
    // limit is the data's, and a branch on it was mispredicted at every turn of the day's tag.
    favored.resize(favored_at.size() * limits.size());
    size_t kept = 0;
    for (size_t l = 0; l < limits.size(); ++l) {
        Level& level = levels[l];
        level.favored_at = kept;
        for (size_t at : favored_at) {
            if (at >= prices.size()) continue;
            favored[kept] = at;
            kept += prices[at] <= limits[l] ? 1 : 0;
        }
        level.in_reach = kept - level.favored_at;
    }
    favored.resize(kept);
}

size_t ServeTicket::Choices::walk(size_t level, bool from_favored, size_t index) const {
    const double limit = limits[level];
    if (from_favored) {
        for (size_t at : favored_places)
            if (at < prices.size() && prices[at] <= limit && index-- == 0) return at;
    } else {
        for (size_t i = 0; i < prices.size(); ++i)
            if (prices[i] <= limit && index-- == 0) return i;
    }
    return 0;  // never reached while `index` is below the level's count
}

void ServeTicket::order_from(RandomSource& rng, const std::vector<std::string>& menu,
                             const Choices& choices) {
    if (phase != Phase::SEATED) return;
    // The guest pays exactly the dishes priced at or below the dearest limit the wallet reaches.
    const size_t reached = choices.reached(*guest);
    if (reached == 0) {
        phase = Phase::LEFT;
        left_why = Leave::PRICE;
        return;
    }
    const size_t level = reached - 1;
    const Choices::Level& counts = choices.levels[level];

    // The favoured dishes stay in the whole list too, so they win a little more often than
    // FAVORED_BIAS alone says. Whether a guest leans is a random draw, so the lean selects the
    // count and the list instead of branching; where no favoured dish is in reach nothing is
    // drawn, and a lean of 1 never leans.
    const double lean = counts.in_reach > 0 ? rng.uniform() : 1.0;
    const bool from_favored = lean < FAVORED_BIAS;
    const size_t pools[2] = {counts.affordable, counts.in_reach};
    const size_t pool = pools[from_favored];
    const auto index = static_cast<size_t>(rng.index_below(pool));
    const size_t at = choices.pick(level, from_favored, index);
    dish_id = menu[at];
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
