/*
 * Finds a background record by id and reads single bonuses from it. An unlisted id has no effect
 * on the figures, since what is added defaults to 0.0 and the multiplier to 1.0.
 */
#include "player/backgrounds.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

const Json& Backgrounds::config() { return dataset_object("backgrounds"); }

const Json& Backgrounds::all() { return list_of(config(), "backgrounds"); }

const Json& Backgrounds::get_bg(const std::string& id) {
    // No background chosen applies nothing, even if some record lacks an id.
    if (id.empty()) return empty_object();
    return find_by_id(all(), id);
}

double Backgrounds::start_capital(const std::string& id) {
    return real_of(get_bg(id), "start_capital", 0.0);
}

double Backgrounds::start_popularity(const std::string& id) {
    return real_of(get_bg(id), "start_popularity", 0.0);
}

double Backgrounds::cook_speed(const std::string& id) {
    return real_of(get_bg(id), "cook_speed", 0.0);
}

double Backgrounds::loan_interest_mult(const std::string& id) {
    return real_of(get_bg(id), "loan_interest_mult", 1.0);
}

void Backgrounds::start_game(GameState& state, const std::string& id) {
    state.background_id = id;
    // Capital is added, so a second call would pay it twice. Popularity is only lifted: a floor of
    // 2.0 turns 1.5 into 2.0 and leaves 3.0 alone.
    state.money += start_capital(id);
    state.popularity = std::max(state.popularity, start_popularity(id));
}

}  // namespace isle
