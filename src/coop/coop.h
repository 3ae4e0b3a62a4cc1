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
};

}  // namespace isle
