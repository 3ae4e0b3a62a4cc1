#pragma once
// The roles friends can claim in shared play and what each claimed role is worth.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class Coop {
public:
    // The "coop" dataset, or an empty object.
    static const Json& config();

    // Claimable roles in display order.
    static std::vector<std::string> roles();
    static double cook_speed_bonus();  // kitchen speed added while "cook" is claimed
    static int waiter_seat_bonus();    // seats added while "waiter" is claimed

    // The claimed roles (the game state's list of ids): claiming appends, releasing removes
    // every copy, so a hand-edited list with a role twice is released in one press.
    static bool is_claimed(const Json& claimed, const std::string& role);
    static Json toggled(const Json& claimed, const std::string& role);
    // How many of the claimable roles are claimed; ids that are not claimable do not count.
    static int coverage(const Json& claimed);
};

}  // namespace isle
