// Construction, kitchen speed, seats, wages, hygiene, clean-up, small queries and the
// venue-side property operations (format, background, co-op, supply, bank, banquet, kitchen).

#include "service/bistro.h"

#include <algorithm>

#include "bar/drinks.h"
#include "coop/coop.h"
#include "economy/bank.h"
#include "kitchen/equipment_data.h"
#include "menu/recipe_library.h"
#include "player/backgrounds.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"
#include "staff/staff.h"
#include "world/catering.h"
#include "world/formats.h"
#include "world/season.h"
#include "world/suppliers.h"

namespace isle {

namespace {

// Bounds of the venue's settings, far beyond any real venue: a count no day can make huge,
// money no product can make infinite, days within ten years.
constexpr int MOST_COUNT = 1000;
constexpr int MOST_DAYS = 3650;
constexpr double MOST_MONEY = 1e9;
constexpr double MOST_MULT = 100.0;

// A whole-number setting as an int, held within [lo, hi].
int whole_of(const Json& obj, std::string_view key, int def, int lo = 0, int hi = MOST_COUNT) {
    return int_in(obj, key, def, lo, hi);
}
// A share or chance, in [0, 1].
double share_of(const Json& obj, std::string_view key, double def) {
    return real_in(obj, key, def, 0.0, 1.0);
}
// An amount of money, in [0, MOST_MONEY].
double money_of(const Json& obj, std::string_view key, double def) {
    return real_in(obj, key, def, 0.0, MOST_MONEY);
}
// A multiplier or factor, in [0, MOST_MULT].
double mult_of(const Json& obj, std::string_view key, double def) {
    return real_in(obj, key, def, 0.0, MOST_MULT);
}

}  // namespace

// Each member's initial value is handed in as the fallback, so a key missing from the data leaves
// the setting as the class initialised it. Values that are present pass through the bounded
// readers above.
Bistro::Bistro() {
    const Json& bistro = dataset_object("bistro");
    seats = whole_of(bistro, "seats", seats);
    base_cook_time = real_in(bistro, "base_cook_time", base_cook_time, 0.0, 3600.0);
    tip_min = mult_of(bistro, "tip_min_factor", tip_min);
    tip_max = mult_of(bistro, "tip_max_factor", tip_max);
    waiter_tip_factor = mult_of(bistro, "waiter_tip_factor", waiter_tip_factor);
    service_turns = whole_of(bistro, "service_turns_per_day", service_turns);

    drinks_attach_chance = Drinks::attach_chance();

    const Json& critic = object_of(dataset_object("guests"), "critic");
    critic_severity = share_of(critic, "severity", critic_severity);
    // The lower bound is 1, so the data cannot set the weight to 0.
    critic_review_weight = whole_of(critic, "review_weight", critic_review_weight, 1);
    specialty_bonus = mult_of(dataset_object("staff"), "specialty_bonus", specialty_bonus);
    doneness_penalty = share_of(dataset_object("rating"), "doneness_penalty", doneness_penalty);

    // Without any economy data the venue starts penniless rather than on the default capital.
    const Json* economy_data = GameData::global().get_dataset("economy");
    const Json& economy = as_object(economy_data);
    // An economy object without the key gives 500, while no economy object at all leaves money
    // untouched. The opening balance may be negative.
    if (economy_data != nullptr && economy_data->is_object())
        money = real_in(economy, "starting_capital", 500.0, -MOST_MONEY, MOST_MONEY);
    daily_rent = money_of(economy, "daily_rent", daily_rent);
    tax_rate = share_of(economy, "tax_rate", tax_rate);
    // Held at 1 day or more, whereas the delays of the fines further down may be 0.
    tax_interval_days = whole_of(economy, "tax_interval_days", tax_interval_days, 1, MOST_DAYS);
    stock_spoil_rate = share_of(economy, "stock_spoil_rate", stock_spoil_rate);
    disposal_cost = money_of(economy, "disposal_cost_per_unit", disposal_cost);
    stock_freshness_decay = share_of(economy, "stock_freshness_decay", stock_freshness_decay);
    stock_quality_floor = share_of(economy, "stock_quality_floor", stock_quality_floor);
    const Json& terrace = object_of(economy, "terrace");
    terrace_seats = whole_of(terrace, "seats", terrace_seats);
    seagull_chance = share_of(terrace, "seagull_chance", seagull_chance);
    const Json& convenience = object_of(economy, "convenience");
    conv_cost_mult = mult_of(convenience, "cost_mult", conv_cost_mult);
    conv_speed_bonus = mult_of(convenience, "speed_bonus", conv_speed_bonus);
    conv_quality_penalty = share_of(convenience, "quality_penalty", conv_quality_penalty);
    const Json& wages = object_of(economy, "wages");
    cook_wage = money_of(wages, "cook", cook_wage);
    waiter_wage = money_of(wages, "waiter", waiter_wage);
    overdraft_limit = money_of(economy, "overdraft_limit", overdraft_limit);

    const Json& law = dataset_object("law");
    const Json& overtime = object_of(law, "overtime");
    ot_fatigue_threshold = share_of(overtime, "fatigue_threshold", ot_fatigue_threshold);
    ot_violations_to_fine = whole_of(overtime, "violations_to_fine", ot_violations_to_fine);
    ot_delay_days = whole_of(overtime, "delay_days", ot_delay_days, 0, MOST_DAYS);
    ot_fine = money_of(overtime, "fine", ot_fine);
    ot_reputation_hit = share_of(overtime, "reputation_hit", ot_reputation_hit);

    const Json& hygiene = dataset_object("hygiene");
    hyg_dirt_per_guest = share_of(hygiene, "dirt_per_guest", hyg_dirt_per_guest);
    hyg_cleanup_cost = money_of(hygiene, "cleanup_cost", hyg_cleanup_cost);
    hyg_pest_threshold = share_of(hygiene, "pest_threshold", hyg_pest_threshold);
    hyg_pest_growth = share_of(hygiene, "pest_growth", hyg_pest_growth);
    hyg_pest_decay = share_of(hygiene, "pest_decay", hyg_pest_decay);
    hyg_pest_penalty = share_of(hygiene, "pest_rating_penalty", hyg_pest_penalty);

    const Json& health = object_of(law, "health");
    hp_base = share_of(health, "base_chance", hp_base);
    hp_unhygienic = share_of(health, "unhygienic_staff_chance", hp_unhygienic);
    hp_pest_factor = mult_of(health, "pest_chance_factor", hp_pest_factor);
    hp_dirty_factor = mult_of(health, "dirty_chance_factor", hp_dirty_factor);
    hp_incidents_to_fine = whole_of(health, "incidents_to_fine", hp_incidents_to_fine);
    hp_delay_days = whole_of(health, "delay_days", hp_delay_days, 0, MOST_DAYS);
    hp_fine = money_of(health, "fine", hp_fine);
    hp_reputation_hit = share_of(health, "reputation_hit", hp_reputation_hit);

    const Json& inspection = object_of(law, "inspection");
    insp_interval = whole_of(inspection, "interval_days", insp_interval, 0, MOST_DAYS);
    // Has to follow the read above: an interval of 14 in the data puts the first inspection on day
    // 14.
    next_inspection_day = insp_interval;
    insp_green = share_of(inspection, "green_threshold", insp_green);
    insp_yellow = share_of(inspection, "yellow_threshold", insp_yellow);
    insp_closure = share_of(inspection, "closure_threshold", insp_closure);
    insp_red_fine = money_of(inspection, "red_fine", insp_red_fine);
    insp_red_rep = share_of(inspection, "red_reputation_hit", insp_red_rep);
    insp_yellow_rep = share_of(inspection, "yellow_reputation_hit", insp_yellow_rep);

    const Json& reservations = dataset_object("reservations");
    res_base = whole_of(reservations, "base", res_base);
    res_no_show = share_of(reservations, "no_show_chance", res_no_show);
    res_min_share = share_of(reservations, "min_popularity_share", res_min_share);
    const Json& deposit = object_of(reservations, "deposit");
    res_deposit = money_of(deposit, "amount", res_deposit);
    deposit_booking_penalty = share_of(deposit, "booking_penalty", deposit_booking_penalty);
    deposit_noshow_reduction = share_of(deposit, "noshow_reduction", deposit_noshow_reduction);
    overbook_factor = real_in(reservations, "overbook_factor", overbook_factor, 0.0, 10.0);

    coop_cook_bonus = Coop::cook_speed_bonus();
    coop_waiter_seats = Coop::waiter_seat_bonus();

    tagesgericht_bonus =
        real_in(dataset_object("menu"), "tagesgericht_demand_bonus", tagesgericht_bonus, 0.0, 10.0);

    const Json& bank = dataset_object("bank");
    bank_max_loan = money_of(bank, "max_loan", bank_max_loan);
    bank_daily_interest = share_of(bank, "daily_interest", bank_daily_interest);
    // take_loan hands this term to the bank, so it is kept at 1 day or more.
    bank_term_days = whole_of(bank, "term_days", bank_term_days, 1, MOST_DAYS);

    _read_rules();
    rng.reseed();

    seasons = Season::all();
    // The first season listed is the opening one; without a list season_id keeps its initial
    // value. The type is tested before the index is used.
    if (seasons.is_array() && !seasons.empty()) season_id = str_of(seasons[0], "id", "");
    _read_dish_facts();
}

// ---- Configuration by the owner

void Bistro::set_staff(std::shared_ptr<Staff> roster) { staff = std::move(roster); }

// Taken without a check of its type; roll_breakdowns tests for a list before walking it.
void Bistro::set_placements(const Json& arr) { placements = arr; }

// All three flags are set anew from the list, so a role that is left out is switched off and an
// empty list ends the co-op help. Other role names have no effect.
void Bistro::set_coop(const std::vector<std::string>& roles) {
    auto claimed = [&](const char* role) {
        return std::find(roles.begin(), roles.end(), role) != roles.end();
    };
    coop_cook = claimed("cook");
    coop_waiter = claimed("waiter");
    coop_bar = claimed("bar");
}

// Replaces the seat count read in the constructor. Co-op and terrace seats are not folded in here;
// effective_seats adds them on each query, so changing the format cannot lose or double them.
void Bistro::set_format(const std::string& format_id) {
    seats = Formats::seats(format_id);
    format_rent_mult = Formats::rent_mult(format_id);
    format_demand_mult = Formats::demand_mult(format_id);
}

void Bistro::set_background(const std::string& bg_id) {
    bg_cook_bonus = Backgrounds::cook_speed(bg_id);
    // The rate is scaled in place, while the cooking bonus above is simply replaced. A daily rate
    // of 0.01 with a multiplier of 0.8 becomes 0.008, and the call expects the rate as the
    // constructor read it.
    bank_daily_interest *= Backgrounds::loan_interest_mult(bg_id);
}

void Bistro::set_season(const std::string& id) { season_id = id; }

void Bistro::cycle_season() {
    // Also keeps the remainder below from dividing by zero.
    if (!seasons.is_array() || seasons.empty()) return;
    size_t at = 0;  // an unknown season counts as the first
    for (size_t i = 0; i < seasons.size(); ++i) {
        if (str_of(seasons[i], "id", "") == season_id) {
            at = i;
            break;
        }
    }
    // The remainder wraps the last season round to the first: with four seasons, index 3 gives (3
    // + 1) % 4 = 0. An unknown season moves on to the second entry, and a single season follows
    // itself.
    season_id = str_of(seasons[(at + 1) % seasons.size()], "id", "");
}

// A new order takes the place of one still waiting. Nothing is paid here, as the cost is charged
// on delivery. A negative count becomes 0, which _deliver_order treats as no order.
void Bistro::place_order(const std::string& supplier_id, int units) {
    pending_supplier = supplier_id;
    pending_units = std::max(0, units);
}

// Settles the waiting order and notes the outcome in last_delivery. A failed order costs nothing
// and is not tried again, because the order is cleared after every outcome.
void Bistro::_deliver_order() {
    if (pending_units <= 0) {
        last_delivery = "";
        return;
    }
    // The storm is tested before the draw, so a day without the ferry takes no number from the
    // random stream. A draw at or above the reliability fails: at 0.9, a draw of 0.95 fails and
    // 0.4 delivers.
    if (!ferry_running) {
        last_delivery = "failed_storm";
    } else if (_rng().uniform() >= Suppliers::reliability(pending_supplier)) {
        last_delivery = "failed_supplier";
    } else {
        double cost = pending_units * Suppliers::price(pending_supplier);
        stock += pending_units;
        // The new quality holds for the whole stock, old units included, and is not averaged: 10
        // units at 0.5 joined by 20 at 0.8 all count as 0.8.
        stock_quality = Suppliers::quality(pending_supplier);
        // The same amount goes to the balance and the ledger, which keeps the day's costs in step
        // with the money. The balance is not checked first, so a delivery can push it below 0.
        money -= cost;
        ledger.add_cost(Ledger::Category::SUPPLIES, cost);
        last_delivery = "delivered";
    }
    // Cleared last, since price and quality are looked up by this supplier.
    pending_supplier = "";
    pending_units = 0;
}

// Unlike the bank screen's offers, the venue never lends beyond its largest loan.
bool Bistro::take_loan(double amount) {
    return Bank::lend(*this, amount, bank_term_days, bank_max_loan);
}

bool Bistro::accept_catering() { return Catering::book(*this); }

// Each roll starts afresh, so earlier breakdowns do not carry over. One number is drawn for each
// placement in list order, which ties the result to that order for a given random stream.
void Bistro::roll_breakdowns() {
    broken.clear();
    repair_due = 0.0;
    if (!placements.is_array()) return;
    for (const Json& placement : placements) {
        std::string id = str_of(placement, "equipment_id", "");
        if (_rng().uniform() < EquipmentData::breakdown_chance(id)) {
            // One entry for each broken piece: two broken pieces of the same kind appear twice and
            // count twice, both in the repair sum and in broken_heat_count.
            broken.push_back(id);
            // Only added up here; no money is taken. Two breakdowns at a repair cost of 40 leave
            // 80 due.
            repair_due += _rules.equipment.repair_cost;
        }
    }
}

// ---- Queries

int Bistro::effective_seats() const {
    // With 20 seats, a co-op waiter worth 4 and a terrace of 12, the venue seats 36.
    return seats + (coop_waiter ? coop_waiter_seats : 0) + (has_terrace ? terrace_seats : 0);
}

// A roster with people in it replaces the two flat wages; they stand in only when there is no
// roster or it is empty.
double Bistro::wages_total() const {
    if (staff && staff->count() > 0) return staff->daily_wage_total();
    return cook_wage + waiter_wage;
}

// Builds a multiplier around 1.0 by adding bonuses and subtracting penalties, so they do not
// compound and their order does not matter. The floor comes last.
double Bistro::kitchen_speed_factor() const {
    double factor = 1.0;
    if (staff) {
        double skill_sum = 0.0;
        int cooks = 0;
        for (const auto& employee : staff->roster) {
            // A sick cook is left out of both the sum and the count, so the average covers only
            // the cooks at work.
            if (employee.role_id != "cook" || employee.sick) continue;
            skill_sum += employee.effective_skill(_rules.staff.max_skill_penalty);
            ++cooks;
        }
        // The average counts, not the number of cooks: skills of 0.2 and 0.4 give 1.3. Without a
        // cook at work the factor stays 1.0 and nothing is divided by zero.
        if (cooks > 0) factor = 1.0 + skill_sum / cooks;
    }
    if (coop_cook) factor += coop_cook_bonus;
    factor += bg_cook_bonus;
    if (use_convenience) factor += conv_speed_bonus;
    // Only broken equipment of the "heat" category slows the kitchen; other breakdowns still cost
    // their repair.
    factor -= _rules.equipment.breakdown_speed_penalty * broken_heat_count();
    // Keeps the speed above zero however much is broken: 1.0 less four penalties of 0.25 would be
    // 0 and becomes 0.3.
    return std::max(0.3, factor);
}

// Owning the venue removes the rent whatever the format. Otherwise a rent of 100 with a format
// multiplier of 1.2 comes to 120.
double Bistro::effective_rent() const { return owns_venue ? 0.0 : daily_rent * format_rent_mult; }

// Covers only what is due whether or not guests come; supplies, cleaning, repairs and loan
// payments are not in it.
double Bistro::daily_fixed_costs() const {
    return effective_rent() + wages_total() + utilities_per_day;
}

int Bistro::day_of_week() const {
    // Day 1 gives 0, day 7 gives 6 and day 8 starts again at 0. The remainder keeps the sign of a
    // negative number, so day 0 gives -1 and is lifted to 6 below.
    int dow = (day_number - 1) % 7;
    return dow < 0 ? dow + 7 : dow;  // days before 1 still land in [0, 6]
}

double Bistro::effective_popularity() const {
    // The boost is added on each query and never stored in popularity, so it can end without being
    // undone. A popularity of 0.9 with a boost of 0.2 is held at 1.0.
    return std::clamp(popularity + marketing_boost, 0.0, 1.0);
}

double Bistro::popularity_stars() const { return popularity * 5.0; }

double Bistro::day_avg_stars() const {
    // A day without ratings has no average and would divide by zero.
    if (day_ratings.empty()) return 0.0;
    double sum = 0.0;
    for (double r : day_ratings) sum += r;
    // Ratings are scaled to stars only after averaging: 0.6 and 0.8 average 0.7, which is 3.5
    // stars.
    return sum / static_cast<double>(day_ratings.size()) * 5.0;
}

int Bistro::broken_heat_count() const {
    int count = 0;
    for (const auto& id : broken)
        if (EquipmentData::category(id) == "heat") ++count;
    return count;
}

int Bistro::queued_count() const {
    int count = 0;
    for (const auto& t : tickets)
        if (t->phase == Phase::QUEUED) ++count;
    return count;
}

// Counted from the tickets on each call, so there is no separate counter to keep in step when a
// guest sits down or leaves.
int Bistro::seated_count() const {
    int count = 0;
    for (const auto& t : tickets)
        if (t->occupies_seat()) ++count;
    return count;
}

// Strictly less, so the answer is also no when more guests are seated than there are seats, as can
// happen if the seat count drops.
bool Bistro::has_free_seat() const { return seated_count() < effective_seats(); }

std::vector<std::string> Bistro::available_menu() const {
    return RecipeLibrary::available(known_recipes, _rules.recipes);
}

// Without a roster the answer is 0.0, so callers need no check for a missing staff.
double Bistro::_best_skill(const char* role) const { return staff ? staff->best_skill(role) : 0.0; }

// ---- Hygiene

double Bistro::clean_up() {
    cleanliness = 1.0;
    // Cleanliness is restored in full, but pests fall by only one step of decay: 0.5 with a decay
    // of 0.2 leaves 0.3, and the level stops at 0.
    pests = std::max(0.0, pests - hyg_pest_decay);
    money -= hyg_cleanup_cost;
    ledger.add_cost(Ledger::Category::CLEANING, hyg_cleanup_cost);
    return hyg_cleanup_cost;
}

}  // namespace isle
