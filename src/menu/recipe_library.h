#pragma once
// Which dishes are on the menu, and which locked dishes a venue learns from skill or fame.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class RecipeLibrary {
public:
    // Either threshold teaches the dish: the best cook skill or the venue's popularity.
    static bool condition_met(const std::string& dish_id, double best_cook_skill,
                              double popularity);
    static bool is_available(const std::string& dish_id, const std::vector<std::string>& known);
    static std::vector<std::string> available(const std::vector<std::string>& known);
    // Locked dishes not yet known whose condition holds, in sorted order.
    static std::vector<std::string> newly_unlocked(const std::vector<std::string>& known,
                                                   double best_cook_skill, double popularity);
};

}  // namespace isle
