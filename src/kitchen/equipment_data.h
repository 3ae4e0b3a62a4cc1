#pragma once
// Stateless queries over the kitchen equipment catalogue and its shared "_config" entry.

#include <string>

#include "kitchen/kitchen_grid.h"
#include "services/json.h"

namespace isle {

class EquipmentData {
public:
    // Key of the shared settings entry inside the "equipment" dataset.
    static constexpr const char* CONFIG_KEY = "_config";

    // The "equipment" dataset when it is an object, an empty object otherwise.
    static const Json& config();
    // The entry of an item; an empty object for an id the data lacks.
    static const Json& entry(const std::string& equipment_id);

    // Per item. The name key is "" when the entry has none: then the id is shown.
    static std::string name_key(const std::string& equipment_id);
    static std::string category(const std::string& equipment_id);
    static bool is_heat(const std::string& equipment_id);
    static CellSize cells(const std::string& equipment_id);
    static int price(const std::string& equipment_id);
    static double energy_draw(const std::string& equipment_id);
    static double reliability(const std::string& equipment_id);
    // 1 - reliability, clamped to [0, 1].
    static double breakdown_chance(const std::string& equipment_id);

    // Shared settings.
    static double repair_cost();
    static double breakdown_speed_penalty();
    // The same read once, for a venue that rolls breakdowns and cooks every day.
    struct Rules {
        double repair_cost = 40.0;
        double breakdown_speed_penalty = 0.5;
    };
    static Rules rules();
    // Euros per energy unit per day, from the "economy" dataset.
    static double utility_rate();

    // Daily bill of a kitchen given as saved placements [{"equipment_id", ...}, ...].
    static double daily_utilities(const Json& placements);
};

}  // namespace isle
