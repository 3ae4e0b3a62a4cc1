/*
 * Plays a venue by a fixed set of rules, day after day, and sums up many such runs. load and
 * from_json turn a record into a checked PlayerPolicy or fill an error text. start hires and
 * borrows once; then play_day takes the morning's decisions, simulates the day and records the
 * guests served, which later demand orders look back on. play_policy_run drives that loop, and
 * summarize reduces the runs to medians and shares. set_prices stands apart: it writes the dish
 * prices of the global game state and the run loop does not call it.
 */
#include "world/player_policy.h"

#include <algorithm>
#include <cmath>

#include "menu/dish_data.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "services/text_file.h"
#include "staff/applicant.h"
#include "staff/staff.h"
#include "world/marketing.h"
#include "world/offline_sim.h"
#include "world/suppliers.h"

namespace isle {

namespace {

// An office that offers no applicant of the role in this many inboxes has none to give.
constexpr int MOST_INBOXES = 64;
// Nobody hires a whole brigade on the first morning; this bounds an edited policy.
constexpr int MOST_HIRES = 20;
// Days of guests a demand order looks back on.
constexpr size_t DEMAND_DAYS = 3;

bool one_of(const std::string& value, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

// A finite number within [lo, hi] from the record, or `def` when the key is absent.
bool read_real(const Json& record, const char* key, double lo, double hi, double& out,
               std::string& error) {
    const Json* v = member(record, key);
    // `out` is written only on success, so the value the caller put there stands as the default.
    if (v == nullptr) return true;
    // The finite test is needed beside the range: a NaN compares false with both bounds and would
    // pass.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < lo ||
        v->get<double>() > hi) {
        error = std::string("\"") + key + "\" must be a number from " + std::to_string(lo) +
                " to " + std::to_string(hi);
        return false;
    }
    out = v->get<double>();
    return true;
}

// Works as read_real does: true with `out` untouched for an absent key, false with `error` set for
// a value of the wrong type.
bool read_text(const Json& record, const char* key, std::string& out, std::string& error) {
    const Json* v = member(record, key);
    if (v == nullptr) return true;
    if (!v->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = v->get<std::string>();
    return true;
}

}  // namespace

// Stops at the first fault, returning nullopt with `error` set. Absent keys keep the defaults of
// PlayerPolicy, and keys not read here are ignored.
std::optional<PlayerPolicy> PlayerPolicy::from_json(const Json& record, std::string& error) {
    if (!record.is_object()) {
        error = "a policy is a JSON object";
        return std::nullopt;
    }
    PlayerPolicy p;
    // read_real fills a double, so the units pass through this one and lose their fraction at the
    // cast below: 2.7 becomes 2.
    double units = p.order_units;
    if (!read_text(record, "name", p.name, error) ||
        !read_text(record, "supplier", p.supplier, error) ||
        !read_text(record, "order", p.order, error) ||
        !read_text(record, "resignations", p.resignations, error) ||
        !read_text(record, "campaign", p.campaign, error) ||
        !read_real(record, "order_units", 0, Suppliers::order_max(), units, error) ||
        !read_real(record, "order_margin", 0.0, 10.0, p.order_margin, error) ||
        !read_real(record, "clean_below", 0.0, 2.0, p.clean_below, error) ||
        !read_real(record, "rest_above", 0.0, 2.0, p.rest_above, error) ||
        !read_real(record, "price_factor", 0.0, 10.0, p.price_factor, error) ||
        !read_real(record, "campaign_reserve", 0.0, 1e9, p.campaign_reserve, error) ||
        !read_real(record, "loan", 0.0, 1e9, p.loan, error))
        return std::nullopt;
    p.order_units = static_cast<int>(units);
    if (const Json* v = member(record, "pick"); v != nullptr) {
        if (!v->is_string() || !one_of(v->get<std::string>(), {"first", "best"})) {
            error = "\"pick\" must be \"first\" or \"best\"";
            return std::nullopt;
        }
        p.pick_best = v->get<std::string>() == "best";
    }
    if (!one_of(p.order, {"none", "fixed", "demand"})) {
        error = "\"order\" must be \"none\", \"fixed\" or \"demand\"";
        return std::nullopt;
    }
    if (!one_of(p.resignations, {"none", "time_off", "raise"})) {
        error = "\"resignations\" must be \"none\", \"time_off\" or \"raise\"";
        return std::nullopt;
    }
    // The supplier is checked only when something will be ordered, so a policy with "none" may
    // name an unknown one.
    if (p.order != "none" && find_by_id(Suppliers::all(), p.supplier).empty()) {
        error = "unknown supplier '" + p.supplier + "'";
        return std::nullopt;
    }
    if (!p.campaign.empty() && find_by_id(Marketing::campaigns(), p.campaign).empty()) {
        error = "unknown campaign '" + p.campaign + "'";
        return std::nullopt;
    }
    if (const Json* avoid = member(record, "avoid_traits"); avoid != nullptr) {
        if (!avoid->is_array() || !std::all_of(avoid->begin(), avoid->end(),
                                               [](const Json& t) { return t.is_string(); })) {
            error = "\"avoid_traits\" must be a list of trait ids";
            return std::nullopt;
        }
        for (const Json& t : *avoid) p.avoid_traits.push_back(t.get<std::string>());
    }
    if (const Json* hires = member(record, "hire"); hires != nullptr) {
        if (!hires->is_object()) {
            error = "\"hire\" maps a role to a number of hires";
            return std::nullopt;
        }
        // The limit holds for the sum as well as for each role: two roles with 12 hires each pass
        // one by one, but fail together at 24.
        int total = 0;
        for (const auto& [role, count] : hires->items()) {
            if (!count.is_number_integer() || count.get<int64_t>() < 0 ||
                count.get<int64_t>() > MOST_HIRES) {
                error = "the hires of '" + role + "' must be a whole number from 0 to " +
                        std::to_string(MOST_HIRES);
                return std::nullopt;
            }
            total += static_cast<int>(count.get<int64_t>());
            // A role with 0 hires is valid but leaves no entry. If no role asks for more, `hires`
            // stays empty and start leaves the venue's staff alone.
            if (count.get<int64_t>() > 0)
                p.hires.push_back({role, static_cast<int>(count.get<int64_t>())});
        }
        if (total > MOST_HIRES) {
            error = "at most " + std::to_string(MOST_HIRES) + " hires";
            return std::nullopt;
        }
    }
    return p;
}

std::optional<PlayerPolicy> PlayerPolicy::load(const std::filesystem::path& file,
                                               std::string& error) {
    std::string text = isle::read_text(file);
    // An empty file gets the same message as one that cannot be read.
    if (text.empty()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    Json record = parse_json(text);
    if (record.is_discarded() || record.is_null()) {
        error = file.string() + " is not JSON";
        return std::nullopt;
    }
    auto policy = from_json(record, error);
    // from_json does not know where the record came from, so the file name is put in front here.
    if (!policy) error = file.string() + ": " + error;
    return policy;
}

void PlayerPolicy::set_prices() const {
    GameState& state = GameState::global();
    // On the menu board's grid and within its range, stepped from the catalogue's prices (the
    // board is cleared first: a step starts from the price the board shows).
    state.dish_prices = Json::object();
    if (std::abs(price_factor - 1.0) > 1e-9) {
        for (const std::string& id : DishData::all_ids()) {
            const double base = DishData::base_price(id);
            // With a grid step of 0.5, a base of 10.0 and a factor of 1.1 give 1.0 / 0.5 = 2 steps
            // up; a factor below 1.0 gives negative steps.
            const int steps =
                static_cast<int>(std::lround(base * (price_factor - 1.0) / DishData::PRICE_STEP));
            state.dish_prices[id] = DishData::stepped_price(id, steps);
        }
    }
}

// Call it once before the first play_day. Clearing the history makes the first demand order rest
// on the venue's forecast, not on an earlier run.
void PlayerPolicy::start(Bistro& venue, uint64_t seed) {
    _office.reseed(seed ^ 0x5eed0ff1ceULL);
    _demand.clear();

    // Hiring from the applications the office shows, a fresh inbox at a time.
    if (!hires.empty()) {
        // Staff already there are kept and added to; a venue without any gets a new Staff, which
        // it holds only after set_staff below.
        auto roster = venue.staff ? venue.staff : std::make_shared<Staff>();
        for (const Hire& h : hires) {
            for (int n = 0; n < h.count; ++n) {
                std::optional<Applicant> chosen;
                // The search ends with the first inbox that has a match, so "best" means the best
                // of that inbox, not of all of them.
                for (int round = 0; round < MOST_INBOXES && !chosen; ++round) {
                    // At least one applicant is spawned per round, even if the inbox size is 0 or
                    // less.
                    const int size = std::max(1, Applicant::inbox_size());
                    for (int i = 0; i < size; ++i) {
                        Applicant a = Applicant::spawn(&_office);
                        if (a.role_id != h.role) continue;
                        if (std::any_of(avoid_traits.begin(), avoid_traits.end(),
                                        [&](const std::string& t) { return a.has_trait(t); }))
                            continue;
                        // A later applicant must be strictly more skilled to replace the chosen
                        // one, so the earlier wins a tie.
                        if (!chosen || (pick_best && a.skill > chosen->skill)) chosen = a;
                        // The rest of the inbox is not spawned, so "first" and "best" draw
                        // different amounts from _office and see different applicants afterwards.
                        if (!pick_best) break;
                    }
                }
                // When no inbox brought a match the hire is skipped without an error, so the
                // roster can end up smaller than the policy asks.
                if (chosen) roster->hire(*chosen);
            }
        }
        venue.set_staff(roster);
    }

    if (loan > 0.0) venue.take_loan(std::min(loan, venue.bank_max_loan));
}

// Units to order this morning. "fixed" ignores the stock, while the other path orders only what
// the stock lacks.
int PlayerPolicy::_order_for(const Bistro& venue) const {
    if (order == "fixed") return Suppliers::clamp_order(order_units);
    double expected = 0.0;
    if (_demand.empty()) {
        expected = venue.expected_guests_today() + venue.expected_reservations();
    } else {
        // With fewer than DEMAND_DAYS days behind it, the average runs over the days there are.
        const size_t n = std::min(DEMAND_DAYS, _demand.size());
        for (size_t i = _demand.size() - n; i < _demand.size(); ++i) expected += _demand[i];
        expected /= static_cast<double>(n);
    }
    // Days of 40, 50 and 60 guests average 50; with a margin of 1.2 and 15 in stock, 60 - 15 = 45
    // units are wanted.
    const double wanted = expected * order_margin - venue.stock;
    // Answering 0 tells _morning to place no order at all.
    if (wanted <= 0.0) return 0;
    return Suppliers::clamp_order(static_cast<int>(std::ceil(wanted)));
}

// The campaign comes last, so its reserve is tested against the money left by the staff talks and
// the order.
void PlayerPolicy::_morning(Bistro& venue) {
    if (venue.staff) {
        // With "none" neither branch runs, and the resignation gets no answer here.
        for (Applicant* e : venue.staff->resignations()) {
            if (resignations == "raise")
                venue.staff->negotiate_raise(*e);
            else if (resignations == "time_off")
                venue.staff->negotiate_time_off(*e);
        }
        for (Applicant& e : venue.staff->roster)
            if (e.fatigue >= rest_above) venue.staff->negotiate_time_off(e);
    }
    if (order != "none") {
        const int units = _order_for(venue);
        if (units > 0) venue.place_order(supplier, units);
    }
    // No campaign starts while one still runs. The reserve must remain after paying: 500 in hand
    // and a cost of 120 still pass a reserve of 380.
    if (!campaign.empty() && venue.marketing_days_left <= 0 &&
        venue.money - Marketing::cost(campaign) >= campaign_reserve) {
        // The marketing office books on the game state; the venue carries the same fields.
        GameState books;
        // Only the fields that Marketing::run reads or changes are carried over, and they come
        // back only when it accepts.
        books.money = venue.money;
        books.marketing_boost = venue.marketing_boost;
        books.marketing_days_left = venue.marketing_days_left;
        if (Marketing::run(books, campaign)) {
            venue.money = books.money;
            venue.marketing_boost = books.marketing_boost;
            venue.marketing_days_left = static_cast<int>(books.marketing_days_left);
        }
    }
}

DaySnapshot PlayerPolicy::play_day(Bistro& venue, RandomSource& rng) {
    _morning(venue);
    // run_day walks the tickets the venue holds after opening, so yesterday's must be gone or they
    // would queue or hold seats again.
    venue.tickets.clear();
    DaySnapshot day = OfflineSim::run_day(venue, rng, clean_below);
    // Recorded after the day, so a morning order sees only days already closed.
    _demand.push_back(static_cast<double>(day.served));
    return day;
}

PolicyRun play_policy_run(const PlayerPolicy& policy, Bistro& venue, int days, uint64_t seed,
                          const std::function<void(const DaySnapshot&)>& on_day) {
    // Playing changes the generator and the demand history, so each run works on its own copy and
    // the caller's policy can serve again.
    PlayerPolicy player = policy;
    player.start(venue, seed);
    PolicyRun run;
    for (int i = 0; i < days; ++i) {
        const DaySnapshot day = player.play_day(venue, venue.rng);
        if (on_day) on_day(day);
        ++run.days;
        if (day.net > 0.0) ++run.profitable;
        run.bank = venue.money;
        // The day of ruin is already counted in run.days, so ruin on the first day gives ruin_day
        // 1.
        if (day.status == "bankrupt") {
            run.bankrupt = true;
            run.ruin_day = run.days;
            break;
        }
    }
    return run;
}

namespace {

// Takes its own copy to sort, leaving the caller's order alone. An even count averages the middle
// two: 1 and 3 give 2.
double median_of(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

}  // namespace

PolicyFigures summarize(const std::vector<PolicyRun>& runs) {
    PolicyFigures f;
    f.runs = static_cast<int>(runs.size());
    // Without runs, the division by f.runs and the index into `banks` below would both be invalid.
    if (runs.empty()) return f;
    std::vector<double> banks, ruins;
    int days = 0, profitable = 0;
    for (const PolicyRun& r : runs) {
        banks.push_back(r.bank);
        if (r.bankrupt)
            ruins.push_back(r.ruin_day);
        else
            ++f.survived;
        days += r.days;
        profitable += r.profitable;
    }
    f.survive_share = static_cast<double>(f.survived) / f.runs;
    f.median_bank = median_of(banks);
    std::sort(banks.begin(), banks.end());
    // The index is cut down, not interpolated: 20 runs give 0.1 * 19 = 1.9, so the second lowest
    // bank, and 10 runs or fewer give the lowest.
    f.p10_bank = banks[static_cast<size_t>(0.1 * (banks.size() - 1))];
    // Taken over the days of all runs together, so a long run weighs more than one that ended
    // early.
    f.profitable_share = days > 0 ? static_cast<double>(profitable) / days : 0.0;
    // 0.0 here means no run went bankrupt, as ruin days count from 1.
    f.median_ruin_day = median_of(ruins);
    return f;
}

}  // namespace isle
