#pragma once
// The venue during its service days: configuration from the datasets, the state carried from day
// to day, the counters of the current day, and the day's operations from opening to closing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ledger.h"
#include "guests/guest.h"
#include "kitchen/equipment_data.h"
#include "menu/recipe_library.h"
#include "rating/rating.h"
#include "service/day_snapshot.h"
#include "service/serve_ticket.h"
#include "services/json.h"
#include "services/random_source.h"
#include "staff/staff.h"
#include "world/competitors.h"
#include "world/events.h"
#include "world/population.h"
#include "world/season.h"
#include "world/weather.h"

namespace isle {

class Bistro {
public:
    // Reads every dataset the venue needs, reseeds `rng` from entropy, starts in the first season.
    Bistro();

    // ---- Service capacity and payment
    int seats = 4;                // indoor seats of the format
    double base_cook_time = 6.0;  // seconds a dish cooks at kitchen speed 1.0
    int service_turns = 6;        // seatings per seat in one headless day
    double tip_min = 0.0;         // tip fraction at zero patience
    double tip_max = 0.2;         // tip fraction at full patience, before the waiter bonus
    double waiter_tip_factor = 0.5;
    int served = 0;
    int left_angry = 0;
    LeftReasons day_left_reasons;  // guests who walked out today, by reason
    // Neither paid nor reaped yet. The venue holds every ticket it lists (see `_visits`), so a
    // list of plain pointers costs the day no shared count per guest.
    std::vector<ServeTicket*> tickets;
    Ledger ledger;
    RandomSource rng;  // the venue's own generator; owners may reseed it
    // Room the headless day reuses from one day to the next: the waiting list and the guests
    // seated in one go.
    std::vector<ServeTicket*> day_waiting;
    std::vector<ServeTicket*> day_batch;

    // ---- Money, rent, wages and tax
    double money = 0.0;
    double daily_rent = 60.0;
    bool owns_venue = false;
    double format_rent_mult = 1.0;
    double format_demand_mult = 1.0;
    double cook_wage = 90.0;    // charged for the kitchen while the roster is empty
    double waiter_wage = 70.0;  // charged for the floor while the roster is empty
    double utilities_per_day = 0.0;
    double overdraft_limit = 300.0;
    double tax_rate = 0.12;
    int tax_interval_days = 30;
    double period_net = 0.0;  // net of the running tax period
    int day_number = 1;

    // ---- Popularity and marketing
    double popularity = 0.0;  // weighted mean of every public review score
    double _pop_sum = 0.0;
    int _pop_count = 0;
    double marketing_boost = 0.0;
    int marketing_days_left = 0;
    std::vector<double> day_ratings;
    int day_reviews = 0;
    // Every public review of the day, with the template drawn for it and its sale's line in
    // `day_dish_sales`.
    using Review = DaySnapshot::Review;
    std::vector<Review> day_review_log;
    double critic_severity = 0.15;
    int critic_review_weight = 4;
    int day_critics = 0;
    double last_critic_stars = 0.0;

    // ---- Kitchen, staff and co-op
    std::shared_ptr<Staff> staff;  // shared with the owner, not copied
    double bg_cook_bonus = 0.0;
    bool coop_cook = false;
    bool coop_waiter = false;
    bool coop_bar = false;  // recorded only
    double coop_cook_bonus = 0.4;
    int coop_waiter_seats = 2;
    Json placements = Json::array();  // {"equipment_id", "x", "y"}
    std::vector<std::string> broken;  // equipment ids broken today
    double repair_due = 0.0;
    std::vector<std::string> known_recipes;  // locked dishes learned
    double specialty_bonus = 0.08;
    double doneness_penalty = 0.3;
    int day_doneness_misses = 0;

    // ---- Stock, supply, drinks and sourcing
    int stock = 0;
    double stock_quality = 0.7;
    std::string pending_supplier;
    int pending_units = 0;
    std::string last_delivery;  // "", "delivered", "failed_storm" or "failed_supplier"
    int stockouts_today = 0;
    double stock_spoil_rate = 0.2;
    double disposal_cost = 0.3;
    double stock_freshness_decay = 0.08;
    double stock_quality_floor = 0.3;
    double drinks_attach_chance = 0.45;
    int day_drinks = 0;
    int day_pairings = 0;
    static constexpr size_t NO_FACTS = SIZE_MAX;
    struct DishSale {
        std::string dish;
        int64_t portions = 0;
        // The dish's place among what the venue knows of its dishes, so a sale finds its line
        // without comparing texts; NO_FACTS for a dish the catalogue did not hold.
        size_t facts_at = NO_FACTS;
    };
    std::vector<DishSale> day_dish_sales;  // in order of the first sale
    bool use_convenience = false;
    double conv_cost_mult = 1.3;
    double conv_speed_bonus = 0.5;
    double conv_quality_penalty = 0.1;

    // ---- Terrace
    bool has_terrace = false;
    int terrace_seats = 4;
    double seagull_chance = 0.06;
    int day_seagulls = 0;

    // ---- Demand, bookings and the island
    Json seasons = Json::array();  // season records in cycle order
    std::string season_id;
    int res_base = 4;
    double res_no_show = 0.2;
    double res_min_share = 0.3;
    bool require_deposit = false;
    double res_deposit = 5.0;
    double deposit_booking_penalty = 0.25;
    double deposit_noshow_reduction = 0.6;
    bool overbook = false;
    double overbook_factor = 1.4;
    int reservations_today = 0;
    int no_shows_today = 0;
    int day_deposits = 0;  // reset when a day opens
    int walkins_today = 0;
    Json competitor_pop = Json::object();  // rival id -> current popularity
    int island_population_today = 0;
    std::string weather_key;
    double weather_demand_mult = 1.0;
    std::string weather_favor_tag;
    bool ferry_running = true;
    std::string tide_key;
    std::string event_key;  // "" for no event
    double event_mult = 1.0;
    std::string event_favor_tag;
    std::string dish_of_day;  // "" for none
    double tagesgericht_bonus = 0.15;
    int catering_offer = 0;  // covers of an open offer, 0 for none
    int catering_booked = 0;
    int catering_days_left = 0;

    // ---- Bank
    double loan_outstanding = 0.0;
    double loan_payment = 0.0;
    double bank_max_loan = 2000.0;
    double bank_daily_interest = 0.004;
    int bank_term_days = 30;

    // ---- Hygiene, health and labour law
    double cleanliness = 1.0;
    double pests = 0.0;
    double atmosphere = -1.0;  // negative: the rating's default
    double dishware = -1.0;    // negative: the rating's default
    double hyg_dirt_per_guest = 0.03;
    double hyg_cleanup_cost = 20.0;
    double hyg_pest_threshold = 0.4;
    double hyg_pest_growth = 0.15;
    double hyg_pest_decay = 0.3;
    double hyg_pest_penalty = 0.5;
    double hp_base = 0.0;
    double hp_unhygienic = 0.08;
    double hp_pest_factor = 0.2;
    double hp_dirty_factor = 0.15;
    int hp_incidents_to_fine = 3;
    int hp_delay_days = 7;
    double hp_fine = 500.0;
    double hp_reputation_hit = 0.15;
    int poisoning_incidents = 0;
    int day_poisonings = 0;
    int day_allergic = 0;
    int day_regulars = 0;
    int health_pending_day = 0;  // 0 for no health fine pending
    double health_pending_amount = 0.0;
    double ot_fatigue_threshold = 0.85;
    int ot_violations_to_fine = 3;
    int ot_delay_days = 7;
    double ot_fine = 400.0;
    double ot_reputation_hit = 0.1;
    int overtime_violations = 0;
    int pending_fine_day = 0;  // 0 for no overtime fine pending
    double pending_fine_amount = 0.0;
    int insp_interval = 6;
    double insp_green = 0.75;
    double insp_yellow = 0.45;
    double insp_closure = 0.25;
    double insp_red_fine = 300.0;
    double insp_red_rep = 0.2;
    double insp_yellow_rep = 0.05;
    int next_inspection_day = 6;
    bool closed_next_day = false;
    bool closed_today = false;

    // ---- Configuration by the owner
    // Makes the venue draw from `source` instead of `rng` (nullptr: from `rng` again), so a
    // test can script the day's draws. The venue does not own `source`.
    void set_random_source(RandomSource* source) { _source = source; }
    void set_staff(std::shared_ptr<Staff> roster);
    void set_placements(const Json& arr);
    void set_coop(const std::vector<std::string>& roles);  // "cook", "waiter", "bar"
    void set_format(const std::string& format_id);
    // Multiplies the loan interest on every call: an owner applies it once per venue.
    void set_background(const std::string& bg_id);
    void set_season(const std::string& id);  // unchecked
    void cycle_season();
    void place_order(const std::string& supplier_id, int units);
    bool take_loan(double amount);
    // Books the open offer and pays its food up front (unbooked, may go negative).
    bool accept_catering();

    // ---- Queries
    int effective_seats() const;
    // Cleanliness minus weighted pests, in [0, 1]; every serve asks, so it is inline.
    double hygiene_quality() const {
        return std::clamp(cleanliness - pests * hyg_pest_penalty, 0.0, 1.0);
    }
    double wages_total() const;
    double kitchen_speed_factor() const;  // at least 0.3
    double effective_rent() const;
    double daily_fixed_costs() const;
    int day_of_week() const;              // day 1 is weekday 0
    double effective_popularity() const;  // with the marketing boost, in [0, 1]
    double popularity_stars() const;
    double day_avg_stars() const;
    int broken_heat_count() const;
    int queued_count() const;
    int seated_count() const;
    bool has_free_seat() const;
    std::vector<std::string> available_menu() const;
    std::string top_seller_id() const;  // "" before the first sale; ties go to the earlier dish
    int expected_reservations() const;
    int expected_guests_today()
        const;                       // walk-ins before weather, format, event and dish of the day
    std::string day_status() const;  // "ok", "red" or "bankrupt"

    // ---- Hygiene
    double clean_up();  // the cost, charged on every call

    // ---- The service
    // A ticket for `guest`, or for a guest spawned from `rng` at the plain popularity.
    std::shared_ptr<ServeTicket> add_guest(std::shared_ptr<Guest> guest = nullptr);
    bool seat(ServeTicket& ticket);
    // The guest's choice; the one operation drawing from the caller's generator.
    void order(ServeTicket& ticket, RandomSource& rng);
    // The menu as a guest orders from it now: the dishes and what each wallet may choose of
    // them at their prices, the favoured ones apart. It stays valid while neither the recipes,
    // the favoured tag, the prices nor the data change, so a crowd ordering in one go reads it
    // once.
    struct OrderMenu {
        const std::vector<std::string>* dishes = nullptr;
        const ServeTicket::Choices* choices = nullptr;
    };
    OrderMenu order_menu();
    void order(ServeTicket& ticket, RandomSource& rng, const OrderMenu& menu);
    void start_cook(ServeTicket& ticket);
    // Price plus tip paid for the dish (0.0 when not READY); removes the ticket from `tickets`.
    double serve(ServeTicket& ticket);
    // What serving reads of the roster, the prices and the venue's settings, none of which
    // change while a day's guests are served, so a day reads it once.
    struct Standing {
        double waiter_skill = 0.0;
        double cook_skill = 0.0;
        bool unhygienic = false;     // someone at work is
        bool specialists = false;    // a cook at work has a specialty
        bool player_prices = false;  // the player set a price of some dish
        double upper_tip = 0.0;      // the tip's upper bound, raised by the best waiter
        double poison_base = 0.0;    // the poisoning chance before the room's dirt
    };
    Standing standing() const;
    // Serves each ticket in turn as `serve` does, then takes every paid ticket off `tickets` in
    // one pass, so serving a crowd costs no more per guest than serving a few.
    void serve_all(std::span<ServeTicket* const> batch, const Standing& standing);
    // Runs every ticket's clocks by `dt` seconds, then reaps those who left.
    void tick(double dt);
    std::vector<std::string> learn_recipes();  // the ids learned now

    // ---- The day
    int open_day();  // guests queued; 0 on a day the inspector closed
    DaySnapshot close_day();

    // ---- Rules used by the day's steps
    void roll_breakdowns();
    void _deliver_order();  // the supplier delivery of an opening
    double _poison_chance() const;
    void _record_poisoning();
    // The fines charged now.
    struct DueFines {
        double overtime = 0.0;
        double health = 0.0;
    };
    DueFines _charge_due_fines();
    double _charge_if_due(int& due_day, double& amount, Ledger::Category category,
                          double reputation_hit);
    void _accrue_overtime();
    // The inspection if it is due; the grade is "" on a day without one.
    struct Inspection {
        const char* grade = "";
        double fine = 0.0;
        bool closed = false;
    };
    Inspection _inspect_if_due();
    void _rep_hit(double amount);

private:
    RandomSource& _rng() { return _source != nullptr ? *_source : rng; }
    double _best_skill(const char* role) const;
    DaySnapshot _snapshot(const DueFines& fines, double rent, double wages, double repairs,
                          double loan, double catering, double waste, int spoiled, double tax,
                          const Inspection& inspection);
    void _reset_day();

    RandomSource* _source = nullptr;

    // Ordering is the busiest call of a day, so the menu is kept until the learned recipes
    // change, and its favoured dishes until the favoured tag changes too.
    struct MenuCache {
        bool valid = false;
        std::vector<std::string> known;
        std::vector<std::string> menu;
        std::vector<double> base_prices;  // the catalogue's price of each menu dish
        std::vector<size_t> facts_at;     // the place of each menu dish in `_dish_facts`
        bool favored_valid = false;
        std::string tag;
        std::vector<size_t> favored_at;  // the place of each favoured dish in the menu
        ServeTicket::Choices choices;    // at the catalogue's prices
    };
    MenuCache _menu_cache;
    std::vector<double> _order_prices;    // the menu's prices now, the player's included
    ServeTicket::Choices _order_choices;  // at those prices
    const MenuCache& _menu_for(const std::string& tag);
    bool _has_tag(const MenuCache& c, size_t i, const std::string& tag) const;  // of menu dish i

    // What serving needs to know of a dish: every dish of the catalogue is read where the venue
    // is made, in the order of the venue's recipe rules, with its food cost in every season of
    // the cycle, so a change of season only picks another cost. The player's own price follows
    // their changes and is read afresh.
    struct DishFacts {
        std::string id;
        double base_price = 0.0;           // the catalogue's
        double food_cost = 0.0;            // in `_facts_season`, before convenience sourcing
        std::vector<double> season_costs;  // in each season of `_rules.seasons`, in its order
        std::string category;
        bool doneness = false;
        std::vector<std::string> tags;
        std::vector<std::string> components;
        // Bit i: drink i of the rules' menu goes with the dish; a menu longer than the bits
        // compares the tags of the drinks past them.
        uint64_t drink_pairs = 0;
        // Bit p: the dish has the ingredient at place p of `_ingredients`.
        std::vector<uint64_t> holds;
    };
    std::vector<DishFacts> _dish_facts;
    std::string _facts_season;  // the season they hold the food costs of
    DishFacts _stray_facts;     // of a dish the catalogue did not hold, read when asked
    DishFacts _read_facts(const std::string& dish_id, const std::string& season) const;
    void _read_dish_facts();
    // Picks the food costs of the season when it changed; a batch of serves asks once.
    void _fresh_facts() {
        if (season_id != _facts_season) _follow_season();
    }
    void _follow_season();
    const DishFacts& _facts_of(const std::string& dish_id);
    // The same for a ticket's dish, found through its place on the menu when it still matches;
    // the facts must be fresh.
    const DishFacts& _facts_of(const ServeTicket& ticket);
    size_t _place_of(const DishFacts& facts) const;                // in `_dish_facts`, or NO_FACTS
    size_t _count_sale(const std::string& dish, size_t facts_at);  // the sale's line
    size_t _count_first_sale(const std::string& dish, size_t facts_at);  // of a dish not sold yet
    // Per place in `_dish_facts`: the line of its last sale in `day_dish_sales`.
    std::vector<size_t> _sale_line;
    size_t _longest_dish_id = 0;  // of the catalogue's dishes
    // The ingredients a guest may dislike or be allergic to, as places in one list read where
    // the venue is made, so that serving a plate tests a bit of its dish instead of comparing
    // texts. Place 0 is no ingredient, which no dish holds; then the spawn rules' ingredients in
    // their order, then the allergens they lack. The texts are the rules' own views.
    std::vector<std::string_view> _ingredients;
    // Per allergen of the spawn rules, after a first entry for none: its text and its place.
    std::vector<std::string_view> _allergens;
    std::vector<size_t> _allergen_places;
    static constexpr size_t NO_PLACE = SIZE_MAX;
    void _read_ingredients();
    // The place of the guest's text as spawning drew it; NO_PLACE for a text set by hand.
    size_t _disliked_place(const Guest& guest) const;
    size_t _allergen_place(const Guest& guest) const;
    // Whether the dish has the guest's ingredient: by its place, or by its text without one.
    static bool _has(const DishFacts& facts, size_t place, std::string_view text);
    double _food_cost_of(const DishFacts& facts) const;  // with convenience sourcing
    void _sell_drink(const DishFacts& dish, RandomSource& draws);

    // The settings of the rules every guest, every serve and every day's opening and closing
    // follow, read where the venue is made: a venue made before its data was changed keeps the
    // rules it was made with.
    struct ServiceRules {
        Guest::SpawnRules guests;
        Rating::Rules rating;
        struct Drink {
            double price = 0.0;
            double cost = 0.0;
            std::vector<std::string> pairs;  // dish tags it goes with
        };
        std::vector<Drink> drinks;  // the drinks menu in its order
        double pairing_tip_bonus = 0.0;
        Weather::Rules weather;
        Events::Rules events;
        Competitors::Rules competitors;
        Staff::Rules staff;
        Season::Rules seasons;
        Population::Rules population;
        EquipmentData::Rules equipment;
        RecipeLibrary::Rules recipes;
    };
    ServiceRules _rules;
    void _read_rules();

    // Every ticket the venue has made: it holds all it lists. The guests queued after a closing
    // take, in turn, the tickets nobody else holds any more instead of new ones; `_visits_used`
    // counts the ones taken since the last closing, and a ticket still listed at a closing
    // counts as taken, so every ticket past `_visits_used` is off the list.
    std::vector<std::shared_ptr<ServeTicket>> _visits;
    size_t _visits_used = 0;

    // A missing guest is spawned. The answer is the new ticket's place in the store, valid
    // until the next one is queued.
    const std::shared_ptr<ServeTicket>& _queue(std::shared_ptr<Guest> guest, double cook_time);
    double _poison_chance(const Standing& standing) const;
    // Serving without leaving the list: whether the guest paid.
    double _serve(ServeTicket& ticket, const Standing& standing, bool& paid);
};

}  // namespace isle
