/*
 * Reads furnishings and their effects from the dataset and sells them against the game state's
 * money. Installed ids live in the state's decor list. The totals are summed from such a list on
 * each call, so a changed bonus in the data takes effect without touching the state.
 */
#include "decor/decor.h"

#include <algorithm>

#include "save/game_state.h"
#include "services/game_data.h"

namespace isle {

namespace {
const Json& item(const std::string& id) { return as_object(member(Decor::items(), id)); }

bool contains(const Json& ids, const std::string& id) {
    if (!ids.is_array()) return false;
    return std::any_of(ids.begin(), ids.end(), [&](const Json& v) { return v == id; });
}

double total_of(const Json& installed, const std::string& of_kind, double base) {
    double total = base;
    if (installed.is_array()) {
        for (const Json& v : installed) {
            if (!v.is_string()) continue;
            const std::string id = v.get<std::string>();
            // An id that is not in the catalogue counts as atmosphere with bonus 0, so it changes
            // nothing.
            if (Decor::kind(id) == of_kind) total += Decor::bonus(id);
        }
    }
    // Clamped once at the end, so the order of items does not matter: 0.4 + 0.8 - 0.3 gives 0.9,
    // where clamping at each step would give 0.7.
    return std::clamp(total, 0.0, 1.0);
}
}  // namespace

const Json& Decor::config() { return dataset_object("decor"); }

const Json& Decor::items() { return object_of(config(), "items"); }

std::vector<std::string> Decor::all_ids() {
    std::vector<std::string> ids;
    for (const auto& [id, value] : items().items()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Decor::has(const std::string& id) { return member(items(), id) != nullptr; }

std::string Decor::name_key(const std::string& id) { return str_of(item(id), "name_key", id); }

std::string Decor::kind(const std::string& id) { return str_of(item(id), "kind", "atmosphere"); }

double Decor::bonus(const std::string& id) { return real_of(item(id), "bonus", 0.0); }

double Decor::cost(const std::string& id) { return real_in(item(id), "cost", 0.0, 0.0, 1e9); }

double Decor::atmosphere_base() { return real_of(config(), "atmosphere_base", 0.4); }

double Decor::dishware_base() { return real_of(config(), "dishware_base", 0.4); }

double Decor::total_atmosphere(const Json& installed) {
    return total_of(installed, "atmosphere", atmosphere_base());
}

double Decor::total_dishware(const Json& installed) {
    return total_of(installed, "dishware", dishware_base());
}

bool Decor::install(GameState& state, const std::string& id) {
    // The catalogue check is needed because an unknown id would cost 0 and be free. Each refusal
    // returns before the state is touched.
    if (!has(id) || contains(state.decor, id)) return false;
    double price = cost(id);
    if (state.money < price) return false;
    state.money -= price;
    // Anything but a list is replaced by an empty one so that the id can be appended.
    if (!state.decor.is_array()) state.decor = Json::array();
    state.decor.push_back(id);
    return true;
}

}  // namespace isle
