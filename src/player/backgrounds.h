#pragma once
// The player's personal background: what it brings to a new game and to every venue.

#include <string>

#include "save/game_state.h"
#include "services/json.h"

namespace isle {

class Backgrounds {
public:
    // The "backgrounds" dataset, or an empty object.
    static const Json& config();

    // In the order the character screen lists them.
    static const Json& all();
    // The first background with that id; an empty object for an empty or unlisted id.
    static const Json& get_bg(const std::string& id);

    static double start_capital(const std::string& id);       // euros, 0.0 when unlisted
    static double start_popularity(const std::string& id);    // lowest starting popularity
    static double cook_speed(const std::string& id);          // added to kitchen speed
    static double loan_interest_mult(const std::string& id);  // 1.0 when unlisted

    // Applies a chosen background to a freshly reset game: stores the id, adds the capital
    // and lifts the popularity to the background's floor. Call once per new game.
    static void start_game(GameState& state, const std::string& id);
};

}  // namespace isle
