/*
 * Works out how much of the market the player draws against the rivals, and moves the rivals'
 * popularity from day to day. Each venue weighs its popularity plus the same base attractiveness,
 * and the share is the player's weight over the sum of weights. One path reads the dataset at each
 * call; the other works from Rules, a copy made once by rules(), and from a Json state the caller
 * owns. drift writes that state and your_share_dynamic reads it.
 */
#include "world/competitors.h"

#include <algorithm>

#include "services/game_data.h"

namespace isle {

const Json& Competitors::config() { return dataset_object("competitors"); }

const Json& Competitors::all() { return list_of(config(), "competitors"); }

double Competitors::base_attractiveness() {
    return real_in(config(), "base_attractiveness", 0.1, 0.0, 10.0);
}

namespace {
// Popularity is a share of the island's attention, from 0 to 1, in data and saves alike.
double base_pop(const Json& rival) { return real_in(rival, "popularity", 0.0, 0.0, 1.0); }

// The share formula over any popularity per rival.
template <typename RivalPop>
double share(double your_popularity, RivalPop&& rival_pop) {
    double base = Competitors::base_attractiveness();
    double yours = your_popularity + base;
    // With a popularity of 0.5, a base of 0.1 and two rivals at 0.3, the share is 0.6 / (0.6 + 0.4
    // + 0.4), about 0.43.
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

double Competitors::your_share(double your_popularity) { return share(your_popularity, base_pop); }

double Competitors::current_pop(const std::string& id, const Json& state) {
    // A value that is no number (a hand-edited save) counts as absent.
    const Json* stored = member(state, id);
    if (stored && stored->is_number()) return to_real_in(*stored, 0.0, 0.0, 1.0);
    const Json& rival = find_by_id(all(), id);
    return rival.empty() ? 0.0 : base_pop(rival);
}

namespace {
// The state's value for the rival, else its popularity when absent.
double pop_in(const Competitors::Rules::Rival& rival, const Json& state) {
    // Prefers the stored number as current_pop does, but the fallback was settled in rules(), so
    // the list is not searched again.
    const Json* stored = member(state, rival.id);
    if (stored && stored->is_number()) return to_real_in(*stored, 0.0, 0.0, 1.0);
    return rival.absent_pop;
}
}  // namespace

Competitors::Rules Competitors::rules() {
    Rules r;
    for (const Json& rival : all()) {
        Rules::Rival entry;
        entry.id = str_of(rival, "id", "");
        entry.base_pop = base_pop(rival);
        // Looked up by id instead of taken from this entry: when two rivals share an id, the first
        // one's popularity counts for both.
        entry.absent_pop = current_pop(entry.id, empty_object());
        entry.listed_pop = real_of(rival, "popularity", 0.0);
        r.rivals.push_back(std::move(entry));
    }
    r.base_attractiveness = base_attractiveness();
    const Json& settings = object_of(config(), "drift");
    r.step = real_of(settings, "step", 0.04);
    r.mean_revert = real_of(settings, "mean_revert", 0.1);
    r.lo = real_of(settings, "min", 0.15);
    r.hi = real_of(settings, "max", 0.85);
    r.promo_chance = real_of(settings, "promo_chance", 0.05);
    r.promo_boost = real_of(settings, "promo_boost", 0.12);
    return r;
}

void Competitors::drift(Json& state, RandomSource& rng) { drift(state, rng, rules()); }

void Competitors::drift(Json& state, RandomSource& rng, const Rules& rules) {
    // get_ref throws on a value that is not an object, so the state is made one first.
    if (!state.is_object()) state = Json::object();
    auto& members = state.get_ref<Json::object_t&>();
    for (const Rules::Rival& rival : rules.rivals) {
        // One search per rival, for its value and for the place the new one goes.
        auto stored = members.find(rival.id);
        double cur = rival.absent_pop;
        if (stored != members.end() && stored->second.is_number())
            cur = to_real_in(stored->second, 0.0, 0.0, 1.0);
        double d = rng.uniform_range(-rules.step, rules.step);
        // The pull works on the value before the step: at 0.6 with a base of 0.4, a draw of 0.03
        // and mean_revert 0.1, the result is 0.6 + 0.03 - 0.02 = 0.61.
        cur = cur + d + rules.mean_revert * (rival.base_pop - cur);
        // Added before the bounds apply, so with the default settings a rival at 0.80 ends at
        // 0.85, not 0.92.
        if (rng.uniform() < rules.promo_chance) cur += rules.promo_boost;
        // Not std::clamp: bounds from data may be inverted, and then the floor wins.
        const double next = std::max(rules.lo, std::min(rules.hi, cur));
        // A rival missing from the state gets its entry on its first drift. Rivals with the same
        // id share that entry, so it drifts once for each of them.
        if (stored != members.end())
            stored->second = next;
        else
            members.emplace(rival.id, next);
    }
}

double Competitors::your_share_dynamic(double your_popularity, const Json& state) {
    return your_share_dynamic(your_popularity, state, rules());
}

double Competitors::your_share_dynamic(double your_popularity, const Json& state,
                                       const Rules& rules) {
    double base = rules.base_attractiveness;
    double yours = your_popularity + base;
    double total = yours;
    for (const Rules::Rival& rival : rules.rivals) total += pop_in(rival, state) + base;
    return total > 0.0 ? yours / total : 0.0;
}

}  // namespace isle
