// The serve pipeline and the service clock: tickets in, plates out, books, stock, hygiene,
// health and reputation. The step order of `serve` is the order of its draws.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "bar/drinks.h"
#include "guests/guest.h"
#include "menu/dish_data.h"
#include "menu/recipe_library.h"
#include "rating/rating.h"
#include "rating/reviews.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "staff/staff.h"
#include "world/population.h"
#include "world/season.h"

namespace isle {

namespace {

// Rated ingredient quality of a dish served while the store is empty.
constexpr double STOCKOUT_QUALITY = 0.35;

// Drinks whose pairing with a dish is read with the dish's facts, one bit each.
constexpr size_t PAIRING_BITS = 64;

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A drink goes with a dish that has one of the tags it pairs with.
bool pairs_with(const std::vector<std::string>& drink_pairs, const std::vector<std::string>& tags) {
    for (const std::string& tag : drink_pairs)
        if (contains(tags, tag)) return true;
    return false;
}

// Keeps the tickets `keep` answers true for, in their order, and says how many went. Every
// ticket is written and only a kept one moves the end on: who paid or left is a matter of
// chance, and a branch on it mispredicts.
template <class Keep>
size_t keep_only(std::vector<ServeTicket*>& list, Keep&& keep) {
    auto kept = list.begin();
    for (ServeTicket* t : list) {
        *kept = t;
        kept += keep(*t) ? 1 : 0;
    }
    const auto gone = static_cast<size_t>(list.end() - kept);
    list.erase(kept, list.end());
    return gone;
}

bool same_view(std::string_view a, std::string_view b) {
    return a.data() == b.data() && a.size() == b.size();
}

// `value` when `take`, else -0.0, which leaves any sum it is added to as it was (a zero's sign
// included); picked without a branch, for a `take` that is a draw.
double or_nothing(bool take, double value) {
    const uint64_t mask = uint64_t{0} - static_cast<uint64_t>(take);
    return std::bit_cast<double>((std::bit_cast<uint64_t>(value) & mask) |
                                 (std::bit_cast<uint64_t>(-0.0) & ~mask));
}

}  // namespace

std::shared_ptr<ServeTicket> Bistro::add_guest(std::shared_ptr<Guest> guest) {
    return _queue(std::move(guest), base_cook_time / kitchen_speed_factor());
}

const std::shared_ptr<ServeTicket>& Bistro::_queue(std::shared_ptr<Guest> guest, double cook_time) {
    // The next kept ticket that nobody else holds takes this guest, spawned into its old guest
    // when that one is free too; anything still held elsewhere is left to its holders.
    std::shared_ptr<ServeTicket>* slot = nullptr;
    if (_visits_used < _visits.size()) {
        slot = &_visits[_visits_used];
        if (slot->use_count() != 1) slot = nullptr;
    }
    if (!guest && slot != nullptr && (*slot)->guest.use_count() == 1) {
        // Spawned into the old ticket's guest where it stands, so no count moves.
        ServeTicket& kept = **slot;
        Guest::spawn(*kept.guest, _rng(), popularity, _rules.guests);
        kept.restart(cook_time);
        ++_visits_used;
        tickets.push_back(&kept);
        return *slot;
    }
    if (!guest) {
        guest = std::make_shared<Guest>();
        Guest::spawn(*guest, _rng(), popularity, _rules.guests);
    }
    if (slot != nullptr) {
        (*slot)->restart(std::move(guest), cook_time);
    } else {
        auto ticket = std::make_shared<ServeTicket>(std::move(guest), cook_time);
        // Room for any dish's text now, so that no later order allocates for it.
        ticket->dish_id.reserve(_longest_dish_id);
        if (_visits_used < _visits.size())
            _visits[_visits_used] = ticket;
        else
            _visits.push_back(ticket);
        slot = &_visits[_visits_used];
    }
    ++_visits_used;
    tickets.push_back(slot->get());
    return *slot;
}

bool Bistro::seat(ServeTicket& ticket) {
    if (ticket.phase != Phase::QUEUED || !has_free_seat()) return false;
    ticket.seat();
    return true;
}

void Bistro::order(ServeTicket& ticket, RandomSource& guest_rng) {
    order(ticket, guest_rng, order_menu());
}

Bistro::OrderMenu Bistro::order_menu() {
    const std::string& tag = event_favor_tag.empty() ? weather_favor_tag : event_favor_tag;
    const MenuCache& cache = _menu_for(tag);
    OrderMenu m{&cache.menu, &cache.choices};
    // The player's prices stay live; only the choices at the catalogue's are kept.
    if (DishData::any_player_price()) {
        _order_prices.resize(cache.menu.size());
        for (size_t i = 0; i < cache.menu.size(); ++i)
            _order_prices[i] = DishData::price_or(cache.menu[i], cache.base_prices[i]);
        _order_choices.build(_order_prices);
        _order_choices.favor(cache.favored_at);
        m.choices = &_order_choices;
    }
    return m;
}

void Bistro::order(ServeTicket& ticket, RandomSource& guest_rng, const OrderMenu& menu) {
    ticket.order_from(guest_rng, *menu.dishes, *menu.choices);
}

const Bistro::MenuCache& Bistro::_menu_for(const std::string& tag) {
    MenuCache& c = _menu_cache;
    if (!c.valid || c.known != known_recipes) {
        // The venue's dishes and their facts were read together, in the same order.
        const std::vector<RecipeLibrary::Rules::Dish>& dishes = _rules.recipes.dishes;
        c.valid = true;
        c.known = known_recipes;
        c.menu.clear();
        c.base_prices.clear();
        c.facts_at.clear();
        for (size_t i = 0; i < dishes.size(); ++i) {
            if (!RecipeLibrary::is_available(dishes[i], known_recipes)) continue;
            c.menu.push_back(dishes[i].id);
            c.base_prices.push_back(_dish_facts[i].base_price);
            c.facts_at.push_back(i);
        }
        c.choices.build(c.base_prices);
        c.favored_valid = false;
    }
    if (c.favored_valid && c.tag == tag) return c;
    c.favored_valid = true;
    c.tag = tag;
    c.favored_at.clear();
    if (!tag.empty()) {
        for (size_t i = 0; i < c.menu.size(); ++i)
            if (_has_tag(c, i, tag)) c.favored_at.push_back(i);
    }
    c.choices.favor(c.favored_at);
    return c;
}

void Bistro::start_cook(ServeTicket& ticket) { ticket.start_cook(); }

std::vector<std::string> Bistro::learn_recipes() {
    std::vector<std::string> learned = RecipeLibrary::newly_unlocked(
        known_recipes, _best_skill("cook"), popularity, _rules.recipes);
    known_recipes.insert(known_recipes.end(), learned.begin(), learned.end());
    return learned;
}

Bistro::DishFacts Bistro::_read_facts(const std::string& dish_id, const std::string& season) const {
    DishFacts f;
    f.id = dish_id;
    f.base_price = DishData::base_price(dish_id);
    f.food_cost = DishData::food_cost(dish_id, season);
    f.category = DishData::category(dish_id);
    f.doneness = DishData::is_doneness(dish_id);
    f.tags = DishData::tags(dish_id);
    f.components = DishData::components(dish_id);
    for (size_t i = 0; i < std::min<size_t>(_rules.drinks.size(), PAIRING_BITS); ++i)
        if (pairs_with(_rules.drinks[i].pairs, f.tags)) f.drink_pairs |= uint64_t{1} << i;
    f.holds.assign((_ingredients.size() + 63) / 64, 0);
    for (size_t p = 1; p < _ingredients.size(); ++p)
        if (contains(f.components, _ingredients[p])) f.holds[p / 64] |= uint64_t{1} << (p % 64);
    return f;
}

void Bistro::_read_ingredients() {
    const Guest::SpawnRules& r = _rules.guests;
    _ingredients.assign(1, std::string_view());
    _ingredients.insert(_ingredients.end(), r.ingredients.begin(), r.ingredients.end());
    _allergens.assign(1, std::string_view());
    _allergens.insert(_allergens.end(), r.allergens.begin(), r.allergens.end());
    _allergen_places.assign(1, 0);
    for (size_t j = 1; j < _allergens.size(); ++j) {
        const auto known = std::find(_ingredients.begin() + 1, _ingredients.end(), _allergens[j]);
        _allergen_places.push_back(static_cast<size_t>(known - _ingredients.begin()));
        if (known == _ingredients.end()) _ingredients.push_back(_allergens[j]);
    }
}

// Inline, as the two below: every plate asks. Spawning drew the text one place before its place
// in `_ingredients`; a text set by hand since is another view.
inline size_t Bistro::_disliked_place(const Guest& guest) const {
    const size_t p = static_cast<size_t>(guest.disliked_at) + 1;
    return p < _ingredients.size() && same_view(_ingredients[p], guest.disliked_ingredient)
               ? p
               : NO_PLACE;
}

inline size_t Bistro::_allergen_place(const Guest& guest) const {
    const size_t j = static_cast<size_t>(guest.allergen_at) + 1;
    return j < _allergens.size() && same_view(_allergens[j], guest.allergen) ? _allergen_places[j]
                                                                             : NO_PLACE;
}

inline bool Bistro::_has(const DishFacts& facts, size_t place, std::string_view text) {
    if (place != NO_PLACE) return ((facts.holds[place / 64] >> (place % 64)) & 1) != 0;
    return !text.empty() && contains(facts.components, text);
}

bool Bistro::_has_tag(const MenuCache& c, size_t i, const std::string& tag) const {
    const std::vector<std::string>& tags = _dish_facts[c.facts_at[i]].tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Bistro::_read_dish_facts() {
    _dish_facts.clear();
    _longest_dish_id = 0;
    for (const RecipeLibrary::Rules::Dish& dish : _rules.recipes.dishes) {
        DishFacts f = _read_facts(dish.id, season_id);
        for (const Season::Rules::Entry& season : _rules.seasons.seasons)
            f.season_costs.push_back(DishData::food_cost(dish.id, season.id));
        _longest_dish_id = std::max(_longest_dish_id, f.id.size());
        _dish_facts.push_back(std::move(f));
    }
    _facts_season = season_id;
    _sale_line.assign(_dish_facts.size(), NO_FACTS);
}

void Bistro::_follow_season() {
    _facts_season = season_id;
    const std::vector<Season::Rules::Entry>& cycle = _rules.seasons.seasons;
    auto in_cycle = std::find_if(cycle.begin(), cycle.end(),
                                 [&](const Season::Rules::Entry& s) { return s.id == season_id; });
    const auto at = static_cast<size_t>(in_cycle - cycle.begin());
    for (DishFacts& f : _dish_facts) {
        // A season beyond the cycle (an owner may set any) has its costs read when it comes.
        f.food_cost =
            in_cycle != cycle.end() ? f.season_costs[at] : DishData::food_cost(f.id, season_id);
    }
}

const Bistro::DishFacts& Bistro::_facts_of(const std::string& dish_id) {
    _fresh_facts();
    for (const auto& f : _dish_facts)
        if (f.id == dish_id) return f;
    _stray_facts = _read_facts(dish_id, season_id);
    return _stray_facts;
}

// Inline: serving a plate asks it once or twice, and it mostly answers at once.
inline const Bistro::DishFacts& Bistro::_facts_of(const ServeTicket& ticket) {
    const std::vector<size_t>& facts_at = _menu_cache.facts_at;
    if (ticket.chosen_at >= 0 && static_cast<size_t>(ticket.chosen_at) < facts_at.size()) {
        const size_t at = facts_at[static_cast<size_t>(ticket.chosen_at)];
        if (at < _dish_facts.size() && _dish_facts[at].id == ticket.dish_id) return _dish_facts[at];
    }
    return _facts_of(ticket.dish_id);
}

size_t Bistro::_place_of(const DishFacts& facts) const {
    // The facts of a dish are either the catalogue's or the stray dish's.
    if (&facts == &_stray_facts) return NO_FACTS;
    return static_cast<size_t>(&facts - _dish_facts.data());
}

// Inline: a dish sold before today is counted on its line at once.
inline size_t Bistro::_count_sale(const std::string& dish, size_t facts_at) {
    if (facts_at < _sale_line.size()) {
        // Each sold dish's line is remembered by its place, and lines stay where they are
        // until the day's sales are cleared; a remembered line that holds another place is
        // one of an earlier day, so the dish is not sold yet today.
        const size_t line = _sale_line[facts_at];
        if (line < day_dish_sales.size() && day_dish_sales[line].facts_at == facts_at) {
            ++day_dish_sales[line].portions;
            return line;
        }
    }
    return _count_first_sale(dish, facts_at);
}

size_t Bistro::_count_first_sale(const std::string& dish, size_t facts_at) {
    if (facts_at < _sale_line.size()) {
        size_t& line = _sale_line[facts_at];
        line = day_dish_sales.size();
        // Filled in place: a sale made aside and moved in copied its text twice.
        DishSale& sale = day_dish_sales.emplace_back();
        sale.dish = dish;
        sale.portions = 1;
        sale.facts_at = facts_at;
        return line;
    }
    // A dish the catalogue did not hold is told by its text.
    for (size_t line = 0; line < day_dish_sales.size(); ++line) {
        DishSale& sale = day_dish_sales[line];
        if (sale.facts_at != NO_FACTS || sale.dish != dish) continue;
        ++sale.portions;
        return line;
    }
    day_dish_sales.push_back({dish, 1, NO_FACTS});
    return day_dish_sales.size() - 1;
}

void Bistro::_read_rules() {
    _rules.guests = Guest::spawn_rules();
    _read_ingredients();
    _rules.rating = Rating::rules();
    _rules.drinks.clear();
    for (const Json& entry : Drinks::menu()) {
        const Json& drink = as_object(entry);
        ServiceRules::Drink d;
        d.price = real_in(drink, "price", 0.0, 0.0, 1e6);
        d.cost = real_in(drink, "cost", 0.0, 0.0, 1e6);
        for (const Json& tag : list_of(drink, "pairs"))
            if (tag.is_string()) d.pairs.push_back(tag.get<std::string>());
        _rules.drinks.push_back(std::move(d));
    }
    _rules.pairing_tip_bonus = Drinks::pairing_tip_bonus();
    _rules.weather = Weather::rules();
    _rules.events = Events::rules();
    _rules.competitors = Competitors::rules();
    _rules.staff = Staff::rules();
    _rules.seasons = Season::rules();
    _rules.population = Population::rules();
    _rules.equipment = EquipmentData::rules();
    _rules.recipes = RecipeLibrary::rules();
}

double Bistro::_food_cost_of(const DishFacts& facts) const {
    return use_convenience ? facts.food_cost * conv_cost_mult : facts.food_cost;
}

Bistro::Standing Bistro::standing() const {
    Standing standing;
    standing.waiter_skill = _best_skill("waiter");
    standing.cook_skill = _best_skill("cook");
    if (staff) {
        const auto& roster = staff->roster;
        standing.unhygienic = std::any_of(roster.begin(), roster.end(), [](const auto& e) {
            return !e.sick && e.has_trait("unhygienic");
        });
        standing.specialists = std::any_of(roster.begin(), roster.end(), [](const auto& e) {
            return !e.sick && e.role_id == "cook" && !e.specialty.empty();
        });
    }
    standing.player_prices = DishData::any_player_price();
    standing.upper_tip = tip_max * (1.0 + standing.waiter_skill * waiter_tip_factor);
    standing.poison_base = hp_base;
    if (standing.unhygienic) standing.poison_base += hp_unhygienic;
    standing.poison_base += pests * hp_pest_factor;
    return standing;
}

double Bistro::serve(ServeTicket& ticket) {
    bool paid = false;
    _fresh_facts();
    const double amount = _serve(ticket, standing(), paid);
    // 16. The guest leaves the list.
    if (paid) {
        auto at = std::find_if(tickets.begin(), tickets.end(),
                               [&](const ServeTicket* t) { return t == &ticket; });
        if (at != tickets.end()) tickets.erase(at);
    }
    return amount;
}

void Bistro::serve_all(std::span<ServeTicket* const> batch, const Standing& standing) {
    bool any_paid = false;
    _fresh_facts();
    for (ServeTicket* ticket : batch) {
        bool paid = false;
        _serve(*ticket, standing, paid);
        any_paid = any_paid || paid;
    }
    if (!any_paid) return;
    keep_only(tickets, [](const ServeTicket& t) { return t.phase != Phase::PAID; });
}

// The drink drawn as Drinks::random draws it, from the menu read with the venue's rules.
// Inline: nearly every other plate sells one, and the call cost a sixth of the sale.
inline void Bistro::_sell_drink(const DishFacts& dish, RandomSource& draws) {
    const ServiceRules& rules = _rules;
    if (rules.drinks.empty()) return;  // an empty menu sells nothing and draws nothing
    auto index = draws.int_range(0, static_cast<int64_t>(rules.drinks.size()) - 1);
    const ServiceRules::Drink& drink = rules.drinks[static_cast<size_t>(index)];
    ledger.add_income(Ledger::Category::DRINKS, drink.price);
    ledger.add_cost(Ledger::Category::DRINKS_COST, drink.cost);
    money += drink.price - drink.cost;
    ++day_drinks;
    // The facts were read with this menu.
    const auto at = static_cast<size_t>(index);
    const bool pairs = at < PAIRING_BITS ? ((dish.drink_pairs >> at) & 1) != 0
                                         : pairs_with(drink.pairs, dish.tags);
    // Booked either way, not branched on the drawn drink; the tips are booked already.
    const double bonus = or_nothing(pairs, rules.pairing_tip_bonus);
    ledger.add_income(Ledger::Category::TIPS, bonus);
    money += bonus;
    day_pairings += pairs ? 1 : 0;
}

double Bistro::_serve(ServeTicket& ticket, const Standing& standing, bool& paid) {
    const std::string& dish = ticket.dish_id;
    const bool ready = ticket.phase == Phase::READY;
    // Read once: nothing a plate does changes the venue's source.
    RandomSource& draws = _rng();

    // 1. Seagull: a plate waiting on the terrace may be snatched before it is paid.
    if (ready && has_terrace && draws.uniform() < seagull_chance) {
        double loss = _food_cost_of(_facts_of(ticket));
        ledger.add_cost(Ledger::Category::FOOD_COST, loss);
        money -= loss;
        if (stock > 0) --stock;
        ++day_seagulls;
        ticket.phase = Phase::LEFT;  // reaped and counted by the next tick
        ticket.left_why = Leave::SEAGULL;
        return 0.0;
    }

    // 2-3. Payment, the tip's upper bound raised by the best waiter.
    if (!ready) return 0.0;
    const DishFacts& facts = _facts_of(ticket);
    const double price =
        standing.player_prices ? DishData::price_or(dish, facts.base_price) : facts.base_price;
    double amount = ticket.serve_and_pay(tip_min, standing.upper_tip, price);

    // 4. Sale.
    double food_cost = _food_cost_of(facts);
    ledger.add_income(Ledger::Category::SALES, price);
    ledger.add_income(Ledger::Category::TIPS, amount - price);
    ledger.add_cost(Ledger::Category::FOOD_COST, food_cost);
    money += amount - food_cost;
    ++served;
    const size_t sale = _count_sale(dish, _place_of(facts));
    static const Guest nobody;
    const Guest& guest = ticket.guest ? *ticket.guest : nobody;
    day_regulars += guest.is_regular ? 1 : 0;  // counted, not branched on: it is a draw

    // 5. Drink.
    if (draws.uniform() < drinks_attach_chance) _sell_drink(facts, draws);

    // 6. Stock.
    double quality = STOCKOUT_QUALITY;
    if (stock > 0) {
        --stock;
        quality = stock_quality;
    } else {
        ++stockouts_today;
    }
    if (use_convenience) quality = std::max(0.0, quality - conv_quality_penalty);

    // 7. The guest's verdict, then the venue's adjustments in their order.
    const bool dislikes = _has(facts, _disliked_place(guest), guest.disliked_ingredient);
    Rating::Verdict verdict = Rating::judge(ticket, draws, _rules.rating, hygiene_quality(),
                                            atmosphere, dishware, quality, dislikes);
    double score = verdict.score;
    bool is_public = verdict.is_public;

    // 8. Specialist.
    if (standing.specialists && staff && staff->has_specialist(facts.category))
        score = std::min(1.0, score + specialty_bonus);

    // 9. Allergen.
    if (_has(facts, _allergen_place(guest), guest.allergen)) {
        score = 0.0;
        is_public = true;
        ++day_allergic;
        _record_poisoning();
    }

    // 10. Doneness.
    if (facts.doneness && draws.uniform() > standing.cook_skill) {
        score = std::max(0.0, score - doneness_penalty);
        ++day_doneness_misses;
    }

    // 11. Critic.
    if (guest.is_critic) {
        score = std::max(0.0, score - critic_severity);
        is_public = true;
        ++day_critics;
        last_critic_stars = score * 5.0;
    }

    // 12-13. The score of the day, and the room gets dirtier.
    day_ratings.push_back(score);
    cleanliness = std::max(0.0, cleanliness - hyg_dirt_per_guest);

    // 14. Poisoning, with the cleanliness after this guest.
    if (draws.uniform() < _poison_chance(standing)) _record_poisoning();

    // 15. A public review moves the running mean of reputation.
    if (is_public) {
        int weight = guest.is_critic ? critic_review_weight : 1;
        ++day_reviews;
        _pop_sum += score * weight;
        _pop_count += weight;
        popularity = _pop_sum / _pop_count;
        int idx = static_cast<int>(draws.next_u32() % Reviews::TEMPLATES_PER_TIER);
        day_review_log.push_back({score, sale, idx});
    }

    paid = true;
    return amount;
}

double Bistro::_poison_chance() const { return _poison_chance(standing()); }

double Bistro::_poison_chance(const Standing& standing) const {
    const double chance = standing.poison_base + (1.0 - hygiene_quality()) * hp_dirty_factor;
    return std::clamp(chance, 0.0, 1.0);
}

void Bistro::_record_poisoning() {
    ++poisoning_incidents;
    ++day_poisonings;
    if (poisoning_incidents >= hp_incidents_to_fine && health_pending_day == 0) {
        health_pending_day = day_number + hp_delay_days;
        health_pending_amount = hp_fine;
        poisoning_incidents = 0;
    }
}

void Bistro::tick(double dt) {
    // The clocks, the walk-outs counted and the list closed up in one pass.
    const size_t gone = keep_only(tickets, [&](ServeTicket& t) {
        t.tick(dt);
        const bool left = t.phase == Phase::LEFT;
        if (left) day_left_reasons.add(t.left_why);
        return !left;
    });
    left_angry += static_cast<int>(gone);
}

std::string Bistro::top_seller_id() const {
    const DishSale* best = nullptr;
    for (const DishSale& d : day_dish_sales)
        if (best == nullptr || d.portions > best->portions) best = &d;
    return best != nullptr ? best->dish : std::string();
}

}  // namespace isle
