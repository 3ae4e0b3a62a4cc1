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

    // Each dish's lock and its thresholds read once, for a venue that builds its menu and
    // learns every day with the same answers as the queries above.
    struct Rules {
        struct Dish {
            std::string id;
            bool locked = false;
            double unlock_cook_skill = 0.0;
            double unlock_popularity = 0.0;
        };
        std::vector<Dish> dishes;  // the catalogue in the order of the ids
    };
    static Rules rules();
    static bool condition_met(const Rules::Dish& dish, double best_cook_skill, double popularity);
    static bool is_available(const Rules::Dish& dish, const std::vector<std::string>& known);
    static std::vector<std::string> available(const std::vector<std::string>& known,
                                              const Rules& rules);
    static std::vector<std::string> newly_unlocked(const std::vector<std::string>& known,
                                                   double best_cook_skill, double popularity,
                                                   const Rules& rules);
};

}  // namespace isle
