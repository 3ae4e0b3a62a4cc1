// Extreme values at the leaves of the shipped datasets: the input picks up to four leaves (two
// bytes each, by their place among every leaf of every dataset) and a value for each (one
// byte, from a table of extremes), then a fresh game plays two headless days. Fails on a
// crash, a sanitizer report or a non-finite number.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"

using namespace isle;

namespace {

struct Leaf {
    std::string dataset;
    Json::json_pointer at;
};

void collect(const std::string& dataset, const Json& value, const Json::json_pointer& at,
             std::vector<Leaf>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            collect(dataset, it.value(), at / it.key(), out);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) collect(dataset, value[i], at / i, out);
    } else {
        out.push_back({dataset, at});
    }
}

const std::vector<Leaf>& leaves() {
    static const std::vector<Leaf> all = [] {
        std::vector<Leaf> out;
        for (const auto& [name, value] : fuzz::shipped())
            collect(name, value, Json::json_pointer(), out);
        return out;
    }();
    return all;
}

// What a modder or a broken editor could write; every one is valid JSON.
const std::vector<Json>& extremes() {
    static const std::vector<Json> values = {
        Json(1e308),
        Json(-1e308),
        Json(std::numeric_limits<double>::max()),
        Json(5e-324),
        Json(2147483647),
        Json(-2147483648LL),
        Json(2147483648LL),
        Json(9223372036854775807LL),
        Json(std::numeric_limits<int64_t>::min()),
        Json(18446744073709551615ULL),
        Json(-9e18),
        Json(1e9),
        Json(1e15),
        Json(1e18),
        Json(0),
        Json(-1),
        Json(0.0),
        Json(-0.5),
        Json(1e-9),
        Json(100000000),
        Json(""),
        Json(nullptr),
        Json(true),
        Json::array(),
        Json::object(),
    };
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool ready = (fuzz::install_shipped(), true);
    (void)ready;
    const auto& all = leaves();
    std::vector<std::string> touched;
    for (size_t i = 0; i + 3 <= size && touched.size() < 4; i += 3) {
        const Leaf& leaf = all[(bytes[i] | (bytes[i + 1] << 8)) % all.size()];
        Json* set = GameData::global().get_dataset(leaf.dataset);
        if (set == nullptr) continue;
        Json changed = *set;
        changed[leaf.at] = extremes()[bytes[i + 2] % extremes().size()];
        GameData::global().put(leaf.dataset, std::move(changed));
        touched.push_back(leaf.dataset);
    }

    GameState state;
    state.reset();
    fuzz::expect_finite(state.to_dict(), "new game");
    fuzz::play_days(state, 2, 13);
    fuzz::expect_finite(state.to_dict(), "game state");

    for (const auto& name : touched) GameData::global().put(name, fuzz::shipped().at(name));
    return 0;
}
