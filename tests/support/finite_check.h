#pragma once
// Where a number of a saved game or a day snapshot stopped being finite.

#include <cmath>
#include <string>

#include "services/json.h"

namespace isle::test {

// The first number in `value` (recursively) that is NaN or infinite, as a path; "" for none.
inline std::string non_finite_at(const Json& value, const std::string& path = "") {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        return std::isfinite(d) ? "" : (path.empty() ? "." : path);
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (auto at = non_finite_at(it.value(), path + "." + it.key()); !at.empty()) return at;
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (auto at = non_finite_at(value[i], path + "[" + std::to_string(i) + "]");
                !at.empty())
                return at;
    }
    return "";
}

}  // namespace isle::test
