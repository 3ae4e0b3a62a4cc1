/*
 * Reads the shared-play roles and bonuses from the dataset and works on a list of claimed ids that
 * the caller holds; toggled returns a new list and leaves the one passed in as it was.
 */
#include "coop/coop.h"

#include "services/game_data.h"

namespace isle {

const Json& Coop::config() { return dataset_object("coop"); }

std::vector<std::string> Coop::roles() {
    const Json* list = member(config(), "roles");
    // Only a missing or non-list value brings the built-in roles; an empty list stays empty.
    if (!list || !list->is_array()) return {"cook", "waiter", "bar"};
    std::vector<std::string> ids;
    for (const Json& id : *list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

double Coop::cook_speed_bonus() { return real_in(config(), "cook_speed_bonus", 0.4, 0.0, 10.0); }

int Coop::waiter_seat_bonus() { return int_in(config(), "waiter_seat_bonus", 2, 0, 1000); }

bool Coop::is_claimed(const Json& claimed, const std::string& role) {
    if (!claimed.is_array()) return false;
    for (const Json& id : claimed) {
        if (id.is_string() && id.get_ref<const std::string&>() == role) return true;
    }
    return false;
}

Json Coop::toggled(const Json& claimed, const std::string& role) {
    const bool was_claimed = is_claimed(claimed, role);
    Json out = Json::array();
    if (claimed.is_array()) {
        for (const Json& id : claimed) {
            // From cook, bar, cook, toggling cook leaves bar; toggling it again gives bar, cook.
            if (!(id.is_string() && id.get_ref<const std::string&>() == role)) out.push_back(id);
        }
    }
    if (!was_claimed) out.push_back(role);
    return out;
}

int Coop::coverage(const Json& claimed) {
    int n = 0;
    // Walks the roles, not the claims, so a role claimed twice is not counted twice.
    for (const std::string& role : roles()) n += is_claimed(claimed, role) ? 1 : 0;
    return n;
}

}  // namespace isle
