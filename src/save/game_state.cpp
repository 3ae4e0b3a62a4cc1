/*
 * Keeps the lasting fields of the running game and moves them to and from the save record. One
 * list of keys and fields serves both directions, so writing and reading cannot disagree on a key,
 * and the assign overloads convert or refuse what is read according to the field's type. Each
 * closed day is folded into the lifetime statistics, which are then checked against the
 * milestones.
 */
#include "save/game_state.h"

#include <algorithm>

#include "progression/milestones.h"
#include "services/game_data.h"

namespace isle {

GameState& GameState::global() {
    static GameState instance;
    return instance;
}

namespace {

// Calls f(save_key, field) for every field, in the order of the save record.
template <typename Self, typename F>
void visit_fields(Self& s, F&& f) {
    // A field left out of this list is neither saved nor restored. Renaming a key makes existing
    // saves lose that value, because from_dict finds nothing under the new name.
    f("money", s.money);
    f("day", s.day);
    f("season_id", s.season_id);
    f("popularity", s.popularity);
    f("pop_sum", s.pop_sum);
    f("pop_count", s.pop_count);
    f("kitchen", s.kitchen_placements);
    f("staff", s.staff);
    f("overtime_violations", s.overtime_violations);
    f("fine_due_day", s.fine_due_day);
    f("fine_amount", s.fine_amount);
    f("cleanliness", s.cleanliness);
    f("pests", s.pests);
    f("poisoning_incidents", s.poisoning_incidents);
    f("health_fine_due_day", s.health_fine_due_day);
    f("health_fine_amount", s.health_fine_amount);
    f("next_inspection_day", s.next_inspection_day);
    f("closed_next_day", s.closed_next_day);
    f("prep", s.prep);
    f("drink_library", s.drink_library);
    f("stock", s.stock);
    f("stock_quality", s.stock_quality);
    f("use_convenience", s.use_convenience);
    f("require_deposit", s.require_deposit);
    f("overbook", s.overbook);
    f("competitor_pop", s.competitor_pop);
    f("pending_supplier", s.pending_supplier);
    f("pending_units", s.pending_units);
    f("decor", s.decor);
    f("format_id", s.format_id);
    f("marketing_boost", s.marketing_boost);
    f("marketing_days_left", s.marketing_days_left);
    f("coop_roles", s.coop_roles);
    f("hotel_rooms", s.hotel_rooms);
    f("hotel_upgrades", s.hotel_upgrades);
    f("dish_of_day", s.dish_of_day);
    f("loan_outstanding", s.loan_outstanding);
    f("loan_payment", s.loan_payment);
    f("background_id", s.background_id);
    f("venue_name", s.venue_name);
    f("welcome_seen", s.welcome_seen);
    f("owns_venue", s.owns_venue);
    f("has_terrace", s.has_terrace);
    f("period_net", s.period_net);
    f("catering_offer", s.catering_offer);
    f("catering_booked", s.catering_booked);
    f("catering_days_left", s.catering_days_left);
    f("known_recipes", s.known_recipes);
    f("dish_prices", s.dish_prices);
    f("last_dish_sales", s.last_dish_sales);
    f("total_served", s.total_served);
    f("total_revenue", s.total_revenue);
    f("days_played", s.days_played);
    f("peak_stars", s.peak_stars);
    f("best_day_net", s.best_day_net);
    f("achieved_milestones", s.achieved_milestones);
}

// Saved numbers are held where a game's counts and sums can grow for ages without overflowing
// or becoming infinite, whatever a hand-edited save holds.
constexpr double MOST_SAVED = 1e12;
// The present value goes in as the fallback, here and in the overloads below for whole numbers,
// flags and strings.
void assign(double& field, const Json& v) { field = to_real_in(v, field, -MOST_SAVED, MOST_SAVED); }
void assign(int64_t& field, const Json& v) {
    constexpr auto most = static_cast<int64_t>(MOST_SAVED);
    // A stored 5000000000000 becomes 1000000000000, far inside the range of int64_t, so later
    // additions have room.
    field = std::clamp<int64_t>(to_int(v, field), -most, most);
}
void assign(bool& field, const Json& v) { field = to_flag(v, field); }
// Strings, lists and objects take the stored value itself; a value of another type is
// refused so that a hand-edited save cannot put a number where the game expects a list.
void assign(std::string& field, const Json& v) { field = to_str(v, field); }
void assign(Json& field, const Json& v) {
    // Only the outer type is compared; the entries of a list or object are taken unchecked, so
    // code that reads them must cope with odd ones. A null is refused where the field holds a
    // list.
    if (v.type() == field.type()) field = v;
}

}  // namespace

void GameState::reset() {
    bool keep_welcome = welcome_seen;
    *this = GameState{};
    // The assignment above puts each field back to its initialiser, so the player's flag has to be
    // carried around it.
    welcome_seen = keep_welcome;

    money = real_of(dataset_object("economy"), "starting_capital", 500.0);
    const Json& seasons = list_of(dataset_object("seasons"), "seasons");
    // The first season listed opens the game.
    season_id = seasons.empty() ? "" : str_of(seasons[0], "id", "");
}

Json GameState::to_dict() const {
    Json out = Json::object();
    visit_fields(*this, [&](const char* key, const auto& field) { out[key] = field; });
    return out;
}

// Walks the fields, not the record, so unknown keys are ignored. Fields without a key keep the
// values of the game in progress, not their defaults; a clean load therefore needs a fresh or
// reset state first.
void GameState::from_dict(const Json& record) {
    if (!record.is_object()) return;
    visit_fields(*this, [&](const char* key, auto& field) {
        if (const Json* v = member(record, key)) assign(field, *v);
    });
}

Json GameState::stats() const {
    // These keys must match Milestones::METRICS, because the milestones look up a statistic by
    // that name and would read a renamed one as 0.
    return Json{{"days_played", days_played},
                {"total_served", total_served},
                {"total_revenue", total_revenue},
                {"peak_stars", peak_stars},
                {"best_day_net", best_day_net}};
}

// Call it once for each closed day: the sums grow with every call, so the same snapshot passed
// twice counts twice.
std::vector<std::string> GameState::record_day(const Json& snapshot) {
    const Json& snap = as_object(snapshot);
    days_played += 1;
    total_served += int_of(snap, "served", 0);
    total_revenue += real_of(snap, "revenue", 0.0);
    peak_stars = std::max(peak_stars, real_of(snap, "popularity_stars", 0.0));
    // A losing day changes nothing: with a best of 120, a net of -40 leaves 120.
    best_day_net = std::max(best_day_net, real_of(snap, "net", 0.0));

    // Asked after the sums above, so a goal reached by this very day is found now, and before the
    // ids are stored below, since stored ids are passed over.
    std::vector<std::string> fresh = Milestones::newly_achieved(stats(), achieved_milestones);
    if (!achieved_milestones.is_array()) achieved_milestones = Json::array();
    for (const auto& id : fresh) achieved_milestones.push_back(id);
    return fresh;
}

}  // namespace isle
