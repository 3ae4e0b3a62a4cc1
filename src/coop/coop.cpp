#include "coop/coop.h"

#include "services/game_data.h"

namespace isle {

const Json& Coop::config() {
    return dataset_object("coop");
}

std::vector<std::string> Coop::roles() {
    const Json* list = member(config(), "roles");
    if (!list || !list->is_array()) return {"cook", "waiter", "bar"};
    std::vector<std::string> ids;
    for (const Json& id : *list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

double Coop::cook_speed_bonus() {
    return real_in(config(), "cook_speed_bonus", 0.4, 0.0, 10.0);
}

int Coop::waiter_seat_bonus() {
    return int_in(config(), "waiter_seat_bonus", 2, 0, 1000);
}

}  // namespace isle
