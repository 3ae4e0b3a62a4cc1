// Opening a day: the day's circumstances, bookings and no-shows, walk-ins, the banquet offer,
// and the season cycle. The step order of `open_day` is the order of its draws.

#include <algorithm>

#include "service/bistro.h"
#include "services/json.h"
#include "staff/staff.h"
#include "world/catering.h"
#include "world/competitors.h"
#include "world/events.h"
#include "world/population.h"
#include "world/season.h"
#include "world/weather.h"

namespace isle {

namespace {
// Bookings and walk-ins of one day each stop here: data or a save could otherwise ask for
// millions of guests (reservations "base" 1e9 once wanted 16.5 GB).
constexpr double MOST_GUESTS_A_DAY = 1000.0;
}  // namespace

int Bistro::open_day() {
    // 1. A day the inspector closed opens nothing and draws nothing.
    if (closed_next_day) {
        closed_next_day = false;
        closed_today = true;
        return 0;
    }
    closed_today = false;

    // 2-4. Who is sick, what is broken.
    if (staff) staff->roll_daily_events(_rng(), _rules.staff);
    roll_breakdowns();

    // 5-7. Weather, tide, and the ferry's delivery.
    const Weather::Day& weather = Weather::roll_day(_rng(), _rules.weather);
    weather_key = weather.key;
    weather_demand_mult = weather.demand_mult;
    weather_favor_tag = weather.favor_tag;
    ferry_running = weather.ferry_ok;
    tide_key = Weather::roll_tide_key(_rng(), _rules.weather);
    _deliver_order();

    // 8-10. Bookings: each one's no-show draw comes before the draws of its guest.
    reservations_today = expected_reservations();
    no_shows_today = 0;
    day_deposits = 0;
    double no_show = require_deposit ? res_no_show * (1.0 - deposit_noshow_reduction) : res_no_show;
    // Nothing of the opening changes the kitchen's speed once the day's illness and breakdowns
    // are known, so every guest queued now gets the same cook time.
    const double cook_time = base_cook_time / kitchen_speed_factor();
    int queued = 0;
    for (int i = 0; i < reservations_today; ++i) {
        if (_rng().uniform() < no_show) {
            ++no_shows_today;
            if (require_deposit) {
                ledger.add_income(Ledger::Category::DEPOSIT, res_deposit);
                money += res_deposit;
                ++day_deposits;
            }
            continue;
        }
        _queue(nullptr, cook_time);
        ++queued;
    }

    // 11-12. Recipes, and perhaps a banquet offer when none is open or booked.
    learn_recipes();
    if (catering_offer == 0 && catering_booked == 0) catering_offer = Catering::roll_offer(_rng());

    // 13-15. The island: its people, its rivals, its town event.
    island_population_today = Population::island_population(
        Season::demand(season_id, _rules.seasons), day_of_week(), _rules.population);
    Competitors::drift(competitor_pop, _rng(), _rules.competitors);
    const Events::Outcome& event = Events::roll_outcome(_rng(), day_number, _rules.events);
    event_key = event.key;
    event_mult = event.mult;
    event_favor_tag = event.favor_tag;

    // 16-17. Walk-ins, queued after the bookings.
    double dish_of_day_factor = dish_of_day.empty() ? 1.0 : 1.0 + tagesgericht_bonus;
    double walkins = expected_guests_today() * weather_demand_mult * format_demand_mult *
                     event_mult * dish_of_day_factor;
    walkins_today = static_cast<int>(std::clamp(round_half_away(walkins), 0.0, MOST_GUESTS_A_DAY));
    for (int i = 0; i < walkins_today; ++i) _queue(nullptr, cook_time);

    return queued + walkins_today;
}

int Bistro::expected_reservations() const {
    double share = res_min_share + (1.0 - res_min_share) * effective_popularity();
    double n = res_base * Season::demand(season_id, _rules.seasons) * share;
    if (require_deposit) n *= 1.0 - deposit_booking_penalty;
    if (overbook) n *= overbook_factor;
    return static_cast<int>(std::clamp(round_half_away(n), 0.0, MOST_GUESTS_A_DAY));
}

int Bistro::expected_guests_today() const {
    return Population::your_walkins(Season::demand(season_id, _rules.seasons), day_of_week(),
                                    effective_popularity(), _rules.population, _rules.competitors);
}

}  // namespace isle
