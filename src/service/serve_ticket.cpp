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
    dish_id.clear();
    chosen_at = -1;
    phase = Phase::QUEUED;
    patience_left = guest->patience;
    cook_time = std::max(0.01, cook_time_in);
    cook_left = 0.0;
    paid_amount = 0.0;
    left_why = Leave::STAYED;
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
    choices.favor(prices, favored_at);
    order_from(rng, dishes, choices);
}

void ServeTicket::Choices::build(const std::vector<double>& prices) {
    limits.clear();
    for (double price : prices)
        if (!std::isnan(price)) limits.push_back(price);
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    levels.assign(limits.size(), Level{});
    reach.clear();
    favored.clear();
    for (size_t l = 0; l < limits.size(); ++l) {
        Level& level = levels[l];
        level.reach_at = reach.size();
        for (size_t i = 0; i < prices.size(); ++i)
            if (prices[i] <= limits[l]) reach.push_back(i);
        level.affordable = reach.size() - level.reach_at;
    }
}

void ServeTicket::Choices::favor(const std::vector<double>& prices,
                                 const std::vector<size_t>& favored_at) {
    favored.clear();
    for (size_t l = 0; l < limits.size(); ++l) {
        Level& level = levels[l];
        level.favored_at = favored.size();
        for (size_t at : favored_at)
            if (at < prices.size() && prices[at] <= limits[l]) favored.push_back(at);
        level.in_reach = favored.size() - level.favored_at;
    }
}

void ServeTicket::order_from(RandomSource& rng, const std::vector<std::string>& menu,
                             const Choices& choices) {
    if (phase != Phase::SEATED) return;
    // The guest pays exactly the dishes priced at or below the dearest limit the wallet reaches.
    const std::vector<double>& limits = choices.limits;
    const auto reached =
        std::partition_point(limits.begin(), limits.end(),
                             [&](double limit) { return guest->will_pay(limit); }) -
        limits.begin();
    if (reached == 0) {
        phase = Phase::LEFT;
        left_why = Leave::PRICE;
        return;
    }
    const Choices::Level& level = choices.levels[static_cast<size_t>(reached) - 1];
    const size_t* reach = choices.reach.data() + level.reach_at;
    const size_t* favored_in_reach = choices.favored.data() + level.favored_at;

    // The favoured dishes stay in the whole list too, so they win a little more often than
    // FAVORED_BIAS alone says.
    const bool from_favored = level.in_reach > 0 && rng.uniform() < FAVORED_BIAS;
    const size_t pool = from_favored ? level.in_reach : level.affordable;
    auto index = static_cast<size_t>(rng.int_range(0, static_cast<int64_t>(pool) - 1));
    const size_t at = from_favored ? favored_in_reach[index] : reach[index];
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
