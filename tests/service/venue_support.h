#pragma once
// Small builders the venue's tests share: employees, rosters, guests and a ticket made ready.

#include <memory>
#include <string>

#include "guests/guest.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "staff/applicant.h"
#include "staff/staff.h"

namespace isle::test {

inline Applicant employee(const std::string& role, double skill, double fatigue = 0.0,
                          bool sick = false) {
    Applicant a;
    a.person_name = role;
    a.role_id = role;
    a.skill = skill;
    a.fatigue = fatigue;
    a.sick = sick;
    return a;
}

inline std::shared_ptr<Staff> roster_of(std::initializer_list<Applicant> people) {
    auto staff = std::make_shared<Staff>();
    for (const auto& p : people) staff->hire(p);
    return staff;
}

// A guest with a known wallet and patience, no dislikes, no allergen, no critic.
inline std::shared_ptr<Guest> plain_guest(double max_price = 100.0, double patience = 1000.0) {
    auto g = std::make_shared<Guest>();
    g->max_price = max_price;
    g->patience = patience;
    return g;
}

// Queues `guest` with the dish already chosen and cooks it until READY; the choice itself is
// ServeTicket's business and tested there.
inline std::shared_ptr<ServeTicket> ready_ticket(Bistro& venue, std::shared_ptr<Guest> guest,
                                                 const std::string& dish) {
    auto ticket = venue.add_guest(std::move(guest));
    venue.seat(*ticket);
    ticket->dish_id = dish;
    ticket->phase = Phase::ORDERED;
    venue.start_cook(*ticket);
    ticket->tick(ticket->cook_time + 0.1);
    return ticket;
}

}  // namespace isle::test
