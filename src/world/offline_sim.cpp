#include "world/offline_sim.h"

#include <memory>
#include <vector>

#include "service/bistro.h"
#include "service/serve_ticket.h"

namespace isle {

DaySnapshot OfflineSim::run_day(Bistro& venue, RandomSource& rng, double clean_below) {
    venue.open_day();
    const int capacity = venue.effective_seats() * venue.service_turns;

    // The waiting list in queue order: bookings first, then walk-ins.
    std::vector<ServeTicket*>& waiting = venue.day_waiting;
    waiting.clear();
    waiting.reserve(venue.tickets.size());
    // Every step below finishes the dishes it cooks and serves them, so a batch leaves every
    // seat it took: the tickets are walked for the seats taken only while someone seated before
    // the day's seating, or at a dish slower than the step, still sits.
    bool held_seats = false;
    for (const auto& t : venue.tickets) {
        if (t->phase == Phase::QUEUED)
            waiting.push_back(t);
        else
            held_seats = held_seats || t->occupies_seat();
    }

    // One step finishes any dish started before it, with today's illnesses and breakdowns.
    const double step = venue.base_cook_time / venue.kitchen_speed_factor() + 0.1;

    // Nothing of the day below changes the recipes, the favoured tag, the prices or the roster.
    const Bistro::OrderMenu menu = venue.order_menu();
    const Bistro::Standing standing = venue.standing();
    std::vector<ServeTicket*>& batch = venue.day_batch;
    size_t next = 0;
    int seatings = 0;
    while (seatings < capacity && next < waiting.size()) {
        batch.clear();
        // Free seats are counted here rather than asked of the venue for every guest: only
        // seating fills one, and a guest who finds nothing to afford frees it again.
        int free_seats = venue.effective_seats() - (held_seats ? venue.seated_count() : 0);
        while (next < waiting.size() && free_seats > 0) {
            ServeTicket* ticket = waiting[next++];
            if (ticket->phase != Phase::QUEUED) continue;  // gave up while waiting
            ticket->seat();
            --free_seats;
            venue.order(*ticket, rng, menu);
            venue.start_cook(*ticket);
            if (!ticket->occupies_seat()) ++free_seats;
            batch.push_back(ticket);
        }
        if (batch.empty()) break;
        venue.tick(step);
        venue.serve_all(batch, standing);
        for (const ServeTicket* ticket : batch) held_seats = held_seats || ticket->occupies_seat();
        seatings += static_cast<int>(batch.size());
    }

    // A held ticket could not take a guest of the next day.
    waiting.clear();
    batch.clear();
    venue.tick(1e9);  // whoever still waits runs out of patience
    if (venue.cleanliness < clean_below) venue.clean_up();
    return venue.close_day();
}

}  // namespace isle
