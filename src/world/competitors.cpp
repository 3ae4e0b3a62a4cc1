#include "world/competitors.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

const Json& Competitors::config() {
    return dataset_object("competitors");
}

const Json& Competitors::all() {
    return list_of(config(), "competitors");
}

double Competitors::base_attractiveness() {
    return real_in(config(), "base_attractiveness", 0.1, 0.0, 10.0);
}

namespace {
// Popularity is a share of the island's attention, from 0 to 1, in data and saves alike.
double base_pop(const Json& rival) {
    return real_in(rival, "popularity", 0.0, 0.0, 1.0);
}

// The share formula over any popularity per rival.
template <typename RivalPop>
double share(double your_popularity, RivalPop&& rival_pop) {
    double base = Competitors::base_attractiveness();
    double yours = your_popularity + base;
    double total = yours;
    for (const Json& rival : Competitors::all()) total += rival_pop(rival) + base;
    return total > 0.0 ? yours / total : 0.0;
}
}  // namespace

double Competitors::total_attractiveness(double your_popularity) {
    double base = base_attractiveness();
    double total = your_popularity + base;
    for (const Json& rival : all()) total += base_pop(rival) + base;
    return total;
}

double Competitors::your_share(double your_popularity) {
    return share(your_popularity, base_pop);
}

double Competitors::current_pop(const std::string& id, const Json& state) {
    // A value that is no number (a hand-edited save) counts as absent.
    const Json* stored = member(state, id);
    if (stored && stored->is_number()) return to_real_in(*stored, 0.0, 0.0, 1.0);
    const Json& rival = find_by_id(all(), id);
    return rival.empty() ? 0.0 : base_pop(rival);
}

void Competitors::drift(Json& state, RandomSource& rng) {
    if (!state.is_object()) state = Json::object();
    const Json& settings = object_of(config(), "drift");
    double step = real_of(settings, "step", 0.04);
    double mean_revert = real_of(settings, "mean_revert", 0.1);
    double lo = real_of(settings, "min", 0.15);
    double hi = real_of(settings, "max", 0.85);
    double promo_chance = real_of(settings, "promo_chance", 0.05);
    double promo_boost = real_of(settings, "promo_boost", 0.12);

    for (const Json& rival : all()) {
        std::string id = str_of(rival, "id", "");
        double cur = current_pop(id, state);
        double d = rng.uniform_range(-step, step);
        cur = cur + d + mean_revert * (base_pop(rival) - cur);
        if (rng.uniform() < promo_chance) cur += promo_boost;
        // Not std::clamp: bounds from data may be inverted, and then the floor wins.
        state[id] = std::max(lo, std::min(hi, cur));
    }
}

double Competitors::your_share_dynamic(double your_popularity, const Json& state) {
    return share(your_popularity,
                 [&state](const Json& rival) { return current_pop(str_of(rival, "id", ""), state); });
}

}  // namespace isle
