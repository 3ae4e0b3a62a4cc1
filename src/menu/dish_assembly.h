#pragma once
// Putting one plate together from its components, never more of one than the dish needs.

#include <string>
#include <vector>

namespace isle {

class DishAssembly {
public:
    DishAssembly() = default;
    explicit DishAssembly(const std::string& dish_id);

    std::string dish_id;
    std::vector<std::string> required;  // a multiset: one element per unit
    std::vector<std::string> added;     // in the order put on the plate

    int needed(const std::string& component) const;
    bool add(const std::string& component);
    bool is_complete() const;
    double progress() const;  // 1.0 for a dish without components
    void reset();
};

}  // namespace isle
