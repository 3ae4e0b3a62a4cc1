#include "world/marketing.h"

#include <algorithm>

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

namespace {
// The first campaign with the id; an empty object when there is none.
const Json& campaign(const std::string& id) {
    for (const Json& c : Marketing::campaigns()) {
        if (c.is_object() && str_of(c, "id", "") == id) return c;
    }
    return empty_object();
}
}  // namespace

const Json& Marketing::config() { return dataset_object("marketing"); }

const Json& Marketing::campaigns() { return list_of(config(), "campaigns"); }

std::string Marketing::name_key(const std::string& id) {
    return str_of(campaign(id), "name_key", id);
}

double Marketing::cost(const std::string& id) {
    return real_in(campaign(id), "cost", 0.0, 0.0, 1e9);
}

double Marketing::boost(const std::string& id) { return real_of(campaign(id), "boost", 0.0); }

int Marketing::duration(const std::string& id) {
    return static_cast<int>(int_of(campaign(id), "duration", 0));
}

bool Marketing::run(GameState& state, const std::string& id) {
    double price = cost(id);
    if (state.money < price) return false;
    state.money -= price;
    // A weaker but longer campaign keeps the stronger boost and still extends the days.
    state.marketing_boost = std::max(state.marketing_boost, boost(id));
    state.marketing_days_left = std::max<int64_t>(state.marketing_days_left, duration(id));
    return true;
}

}  // namespace isle
