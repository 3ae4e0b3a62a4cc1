/*
 * Combines the store's portion count with the component's catalogue entry to choose a serving
 * time.
 */
#include "service/service_plan.h"

#include "service/prep_store.h"
#include "services/game_data.h"

namespace isle {

Json ServicePlan::for_serve(const PrepStore& store, const std::string& component_id) {
    const Json& entry = as_object(GameData::global().get_entry("components", component_id));
    const bool from_prep = store.count(component_id) >= 1;
    // An unknown component still gets a time: 2.0 from prep, 10.0 from scratch.
    const double seconds =
        from_prep ? real_of(entry, "fast_serve_time", 2.0) : real_of(entry, "scratch_time", 10.0);
    return Json{{"from_prep", from_prep}, {"seconds", seconds}};
}

}  // namespace isle
