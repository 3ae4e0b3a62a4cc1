// Closing a day: fines, fixed costs, repairs, the loan, a held banquet, spoilage, overtime,
// tax, pests and the inspector, then the day snapshot. The step order is part of the rules.

#include <algorithm>
#include <cmath>

#include "economy/bank.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "staff/staff.h"
#include "world/catering.h"
#include "world/competitors.h"

namespace isle {

Json Bistro::close_day() {
    // 1. Fines that fall due today.
    const DueFines fines = _charge_due_fines();

    // 2. Fixed costs; rent and wages are booked even when they are nothing. Utilities are
    // charged only as far as they are booked, so a negative bill never mints unbooked money.
    double wages = wages_total();
    double rent = effective_rent();
    double utilities = std::max(0.0, utilities_per_day);
    ledger.add_cost(Ledger::Category::RENT, rent);
    ledger.add_cost(Ledger::Category::WAGES, wages);
    if (utilities > 0.0) ledger.add_cost(Ledger::Category::UTILITIES, utilities);
    money -= rent + wages + utilities;

    // 3. Repairs of today's breakdowns.
    double repairs = 0.0;
    if (repair_due > 0.0) {
        repairs = repair_due;
        ledger.add_cost(Ledger::Category::REPAIRS, repairs);
        money -= repairs;
    }

    // 4. The loan: a day's interest first, then the instalment, on the bank's terms.
    double instalment = 0.0;
    if (loan_outstanding > 0.0) {
        LoanDay day = Bank::repay(loan_outstanding, loan_payment, bank_daily_interest);
        instalment = day.payment;
        loan_outstanding = day.outstanding;
        ledger.add_cost(Ledger::Category::LOAN, instalment);
        money -= instalment;
    }

    // 5. A booked banquet counts down and is held; its guests' praise is one perfect sample.
    double catering = 0.0;
    if (catering_booked > 0) {
        --catering_days_left;
        if (catering_days_left <= 0) {
            catering = Catering::fee(catering_booked);
            ledger.add_income(Ledger::Category::CATERING, catering);
            money += catering;
            _pop_sum += 1.0;
            _pop_count += 1;
            popularity = _pop_sum / _pop_count;
            catering_booked = 0;
        }
    }

    // 6-7. Spoilage, then the rest of the store ages.
    int spoiled = static_cast<int>(std::floor(stock * stock_spoil_rate));
    double waste = 0.0;
    if (spoiled > 0) {
        stock -= spoiled;
        waste = spoiled * disposal_cost;
        ledger.add_cost(Ledger::Category::WASTE, waste);
        money -= waste;
    }
    if (stock > 0)
        stock_quality = std::max(stock_quality_floor, stock_quality - stock_freshness_decay);

    // 8. An overtime night counts with the fatigue of the day's end.
    _accrue_overtime();

    // 9. Tax on a profitable period; a losing one carries its loss into the next.
    period_net += ledger.net();
    double tax = 0.0;
    if (day_number % std::max(1, tax_interval_days) == 0 && period_net > 0.0) {
        tax = period_net * tax_rate;
        ledger.add_cost(Ledger::Category::TAX, tax);
        money -= tax;
        period_net = 0.0;
    }

    // 10-11. Pests grow in a dirty room; the inspector's fine comes after the tax.
    if (cleanliness < hyg_pest_threshold) pests = std::min(1.0, pests + hyg_pest_growth);
    const Inspection inspection = _inspect_if_due();

    // 12. The snapshot of the day.
    Json snapshot = _snapshot(fines, rent, wages, repairs, instalment, catering, waste, spoiled,
                              tax, inspection);

    // 13-16. The staff tire and learn, the day's counters start afresh, the campaign fades.
    if (staff) {
        staff->advance_day_fatigue(_rules.staff);
        staff->grow_skills(_rules.staff);
    }
    _reset_day();
    if (marketing_days_left > 0) {
        --marketing_days_left;
        if (marketing_days_left == 0) marketing_boost = 0.0;
    }
    ++day_number;
    return snapshot;
}

Json Bistro::_snapshot(const DueFines& fines, double rent, double wages, double repairs,
                       double loan, double catering, double waste, int spoiled, double tax,
                       const Inspection& inspection) {
    std::string top = top_seller_id();
    int64_t top_count = 0;
    for (const DishSale& d : day_dish_sales)
        if (d.dish == top) top_count = d.portions;
    Json s = Json::object();
    auto& members = static_cast<Json::object_t::Container&>(s.get_ref<Json::object_t&>());
    members.reserve(64);  // room for every member: growing copies them all
    // The keys are distinct, so each member is made in place without the object's search for
    // an existing key.
    auto add = [&members](const char* key, auto&& value) {
        members.emplace_back(key, std::forward<decltype(value)>(value));
    };
    add("day", day_number);
    add("revenue", ledger.income_total());
    add("food_cost", ledger.cost_of(Ledger::Category::FOOD_COST));
    add("rent", rent);
    add("wages", wages);
    add("utilities", std::max(0.0, utilities_per_day));  // as charged in step 2
    add("loan", loan);
    add("loan_outstanding", loan_outstanding);
    add("tax", tax);
    add("catering", catering);
    add("drinks", ledger.income_of(Ledger::Category::DRINKS));
    add("drinks_cost", ledger.cost_of(Ledger::Category::DRINKS_COST));
    add("drinks_sold", day_drinks);
    add("pairings", day_pairings);
    add("top_seller", top);
    add("top_seller_count", top_count);
    add("dish_sales", dish_sales_record());
    add("review_log", review_log_record());
    add("seagulls", day_seagulls);
    add("waste", waste);
    add("spoiled", spoiled);
    // The count stays until the next real opening; a day the inspector closed kept none.
    add("deposits", closed_today ? 0 : day_deposits);
    add("deposit_income", ledger.income_of(Ledger::Category::DEPOSIT));
    add("critics", day_critics);
    add("critic_stars", last_critic_stars);
    add("net", ledger.net());
    add("served", served);
    add("left", left_angry);
    add("left_reasons",
        day_left_reasons.is_object() ? std::move(day_left_reasons) : Json::object());
    add("waiting", static_cast<int>(std::count_if(tickets.begin(), tickets.end(),
                                                  [](const auto& t) { return t->is_active(); })));
    add("bank", money);
    add("avg_stars", day_avg_stars());
    add("reviews", day_reviews);
    add("popularity_stars", popularity_stars());
    add("status", day_status());
    add("fine", fines.overtime);
    add("fine_due_day", pending_fine_day);
    add("cleaning", ledger.cost_of(Ledger::Category::CLEANING));
    add("cleanliness", cleanliness);
    add("pests", pests);
    add("health_fine", fines.health);
    add("poisonings", day_poisonings);
    add("inspection_grade", inspection.grade);
    add("inspection_fine", inspection.fine);
    add("inspection_closed", inspection.closed);
    add("repairs", repairs);
    add("breakdowns", static_cast<int>(broken.size()));
    add("reservations", reservations_today);
    add("no_shows", no_shows_today);
    add("allergic", day_allergic);
    add("regulars", day_regulars);
    add("weather", weather_key);
    add("tide", tide_key);
    add("ferry", ferry_running);
    add("island_population", island_population_today);
    add("market_share", Competitors::your_share_dynamic(effective_popularity(), competitor_pop,
                                                        _rules.competitors));
    add("event", event_key);
    add("dish_of_day", dish_of_day);
    add("supplies", ledger.cost_of(Ledger::Category::SUPPLIES));
    add("delivery", last_delivery);
    add("stock", stock);
    add("stockouts", stockouts_today);
    return s;
}

void Bistro::_reset_day() {
    _visits_used = 0;  // today's tickets take tomorrow's guests where nobody holds them
    ledger.reset();
    served = left_angry = day_reviews = day_poisonings = 0;
    reservations_today = no_shows_today = day_allergic = day_regulars = 0;
    day_drinks = day_pairings = day_doneness_misses = day_seagulls = day_critics = 0;
    stockouts_today = 0;
    last_critic_stars = 0.0;
    day_ratings.clear();
    broken.clear();
    repair_due = 0.0;
    day_dish_sales.clear();
    day_review_log.clear();
    day_left_reasons = Json::object();
    last_delivery = "";
}

std::string Bistro::day_status() const {
    // Money that is no number is a fault of the rules or the data, never a bankruptcy that
    // would end the game and delete its save.
    if (!std::isfinite(money)) return "error";
    if (money >= 0.0) return "ok";
    if (money >= -overdraft_limit) return "red";
    return "bankrupt";
}

}  // namespace isle
