#pragma once
// How a plate of a component is served: fast from the prep store when it holds a portion,
// otherwise made from scratch.

#include <string>

#include "services/json.h"

namespace isle {

class PrepStore;

class ServicePlan {
public:
    // {"from_prep": bool, "seconds": real}. It takes no portion; the caller consumes it.
    static Json for_serve(const PrepStore& store, const std::string& component_id);
};

}  // namespace isle
