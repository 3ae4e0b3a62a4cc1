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

DaySnapshot Bistro::close_day() {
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
    DaySnapshot snapshot = _snapshot(fines, rent, wages, repairs, instalment, catering, waste,
                                     spoiled, tax, inspection);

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

DaySnapshot Bistro::_snapshot(const DueFines& fines, double rent, double wages, double repairs,
                              double loan, double catering, double waste, int spoiled, double tax,
                              const Inspection& inspection) {
    DaySnapshot s;
    s.day = day_number;
    s.revenue = ledger.income_total();
    s.food_cost = ledger.cost_of(Ledger::Category::FOOD_COST);
    s.rent = rent;
    s.wages = wages;
    s.utilities = std::max(0.0, utilities_per_day);  // as charged in step 2
    s.loan = loan;
    s.loan_outstanding = loan_outstanding;
    s.tax = tax;
    s.catering = catering;
    s.drinks = ledger.income_of(Ledger::Category::DRINKS);
    s.drinks_cost = ledger.cost_of(Ledger::Category::DRINKS_COST);
    s.drinks_sold = day_drinks;
    s.pairings = day_pairings;
    s.top_seller = top_seller_id();
    s.dish_sales.reserve(day_dish_sales.size());
    for (const DishSale& d : day_dish_sales) {
        s.dish_sales.push_back({d.dish, d.portions});
        if (d.dish == s.top_seller) s.top_seller_count = d.portions;
    }
    s.review_log = day_review_log;
    s.seagulls = day_seagulls;
    s.waste = waste;
    s.spoiled = spoiled;
    // The count stays until the next real opening; a day the inspector closed kept none.
    s.deposits = closed_today ? 0 : day_deposits;
    s.deposit_income = ledger.income_of(Ledger::Category::DEPOSIT);
    s.critics = day_critics;
    s.critic_stars = last_critic_stars;
    s.net = ledger.net();
    s.served = served;
    s.left = left_angry;
    s.left_reasons = day_left_reasons;
    s.waiting = static_cast<int>(std::count_if(tickets.begin(), tickets.end(),
                                               [](const auto& t) { return t->is_active(); }));
    s.bank = money;
    s.avg_stars = day_avg_stars();
    s.reviews = day_reviews;
    s.popularity_stars = popularity_stars();
    s.status = day_status();
    s.fine = fines.overtime;
    s.fine_due_day = pending_fine_day;
    s.cleaning = ledger.cost_of(Ledger::Category::CLEANING);
    s.cleanliness = cleanliness;
    s.pests = pests;
    s.health_fine = fines.health;
    s.poisonings = day_poisonings;
    s.inspection_grade = inspection.grade;
    s.inspection_fine = inspection.fine;
    s.inspection_closed = inspection.closed;
    s.repairs = repairs;
    s.breakdowns = static_cast<int>(broken.size());
    s.reservations = reservations_today;
    s.no_shows = no_shows_today;
    s.allergic = day_allergic;
    s.regulars = day_regulars;
    s.weather = weather_key;
    s.tide = tide_key;
    s.ferry = ferry_running;
    s.island_population = island_population_today;
    s.market_share =
        Competitors::your_share_dynamic(effective_popularity(), competitor_pop, _rules.competitors);
    s.event = event_key;
    s.dish_of_day = dish_of_day;
    s.supplies = ledger.cost_of(Ledger::Category::SUPPLIES);
    s.delivery = last_delivery;
    s.stock = stock;
    s.stockouts = stockouts_today;
    return s;
}

void Bistro::_reset_day() {
    _visits_used = 0;  // today's tickets take tomorrow's guests where nobody holds them
    if (!tickets.empty()) {
        // Guests still listed (the player left them waiting) keep their tickets: those go first
        // and count as taken.
        std::vector<const ServeTicket*> listed(tickets.begin(), tickets.end());
        std::sort(listed.begin(), listed.end());
        auto taken = std::partition(_visits.begin(), _visits.end(), [&](const auto& t) {
            return std::binary_search(listed.begin(), listed.end(), t.get());
        });
        _visits_used = static_cast<size_t>(taken - _visits.begin());
    }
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
    day_left_reasons.clear();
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
