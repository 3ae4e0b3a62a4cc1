/*
 * Checks a partner's command, applies it to a venue and builds the JSON picture of that venue.
 * apply_command runs check_command before it touches anything, so a command with an unknown name
 * or a wrong type leaves the venue as it was. Numbers that pass the type check are then clamped
 * rather than refused. live_snapshot only reads the venue, and nothing here keeps state between
 * calls.
 */
#include "net/net_server.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "guests/guest.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"

namespace isle {

namespace {

// The size is in bytes, not characters: 64 bytes hold only 32 two-byte letters. An empty string
// passes.
bool is_short_text(const Json& value) {
    return value.is_string() &&
           value.get_ref<const std::string&>().size() <= NetServer::MAX_ID_LENGTH;
}

// A member that is absent passes; a present one must be of the kind `ok` accepts.
template <class Check>
bool member_is(const Json& args, const char* key, Check ok) {
    const Json* value = member(args, key);
    return value == nullptr || ok(*value);
}

bool is_role_list(const Json& value) {
    if (!value.is_array() || value.size() > NetServer::MAX_ROLES) return false;
    return std::all_of(value.begin(), value.end(), is_short_text);
}

bool is_number(const Json& value) { return value.is_number(); }

// A partner's number, finite and within [lo, hi]; a missing one is `def`.
double bounded_real(const Json& args, const char* key, double def, double lo, double hi) {
    const double value = real_of(args, key, def);
    // std::clamp would hand a NaN straight through, since every comparison with it is false.
    // Infinity also gives def, not the nearer bound. def is returned unclamped, so it has to lie
    // within the range itself.
    if (!std::isfinite(value)) return def;
    return std::clamp(value, lo, hi);
}

// Clamps in 64 bits before narrowing, so a large count cannot wrap: 5000000000 units become 9999.
// Both bounds have to fit in an int.
int bounded_int(const Json& args, const char* key, int64_t def, int64_t lo, int64_t hi) {
    return static_cast<int>(std::clamp(int_of(args, key, def), lo, hi));
}

const char* phase_name(Phase phase) {
    switch (phase) {
        case Phase::QUEUED:
            return "queued";
        case Phase::SEATED:
            return "seated";
        case Phase::ORDERED:
            return "ordered";
        case Phase::COOKING:
            return "cooking";
        case Phase::READY:
            return "ready";
        case Phase::PAID:
            return "paid";
        case Phase::LEFT:
            return "left";
    }
    // A value without a case above reads as queued. Leaving out a default label lets the compiler
    // warn about an enumerator that is not handled.
    return "queued";
}

}  // namespace

NetServer::Verdict NetServer::check_command(const Json& payload) {
    if (!payload.is_object()) return Verdict::BAD_ARGS;
    const Json* name = member(payload, "cmd");
    if (name == nullptr || !name->is_string()) return Verdict::BAD_ARGS;
    const Json* args_value = member(payload, "args");
    // A command without args goes on, because every member it could hold is optional.
    if (args_value != nullptr && !args_value->is_object()) return Verdict::BAD_ARGS;
    const Json& args = as_object(args_value);

    const std::string& cmd = name->get_ref<const std::string&>();
    bool ok = false;
    if (cmd == "set_coop") {
        ok = member_is(args, "roles", is_role_list);
    } else if (cmd == "set_format") {
        ok = member_is(args, "format", is_short_text);
    } else if (cmd == "place_order") {
        ok = member_is(args, "supplier", is_short_text) && member_is(args, "units", is_number);
    } else if (cmd == "run_campaign") {
        ok = member_is(args, "boost", is_number) && member_is(args, "days", is_number);
    } else {
        return Verdict::UNKNOWN;
    }
    return ok ? Verdict::OK : Verdict::BAD_ARGS;
}

bool NetServer::apply_command(Bistro& b, const Json& payload) {
    if (check_command(payload) != Verdict::OK) return false;
    const std::string cmd = str_of(payload, "cmd", "");
    const Json& args = object_of(payload, "args");
    if (cmd == "set_coop") {
        std::vector<std::string> roles;
        // get throws on anything but a string; check_command has already made sure that each entry
        // is one.
        for (const Json& role : list_of(args, "roles")) roles.push_back(role.get<std::string>());
        b.set_coop(roles);
    } else if (cmd == "set_format") {
        b.set_format(str_of(args, "format", "bistro"));
    } else if (cmd == "place_order") {
        b.place_order(str_of(args, "supplier", ""), bounded_int(args, "units", 0, 0, MAX_UNITS));
    } else if (cmd == "run_campaign") {
        const double boost = bounded_real(args, "boost", 0.0, 0.0, MAX_BOOST);
        const int days = bounded_int(args, "days", 0, 0, MAX_CAMPAIGN_DAYS);
        // A campaign only ever raises the two values, each on its own: with 0.3 for 5 days
        // running, a command for 0.2 and 10 days leaves 0.3 for 10 days.
        b.marketing_boost = std::max(b.marketing_boost, boost);
        b.marketing_days_left = std::max(b.marketing_days_left, days);
    }
    // True means the command was valid and handed on, even if its numbers were clamped.
    return true;
}

Json NetServer::live_snapshot(const Bistro& b) {
    Json roles = Json::array();
    if (b.coop_cook) roles.push_back("cook");
    if (b.coop_waiter) roles.push_back("waiter");
    if (b.coop_bar) roles.push_back("bar");

    Json guests = Json::array();
    for (const auto& ticket : b.tickets) {
        // Counts the guests already listed, so a null ticket takes up no place.
        if (guests.size() >= MAX_GUESTS_SHOWN) break;
        if (!ticket) continue;
        Json guest = {{"phase", phase_name(ticket->phase)},
                      {"dish", ticket->dish_id},
                      {"patience", ticket->patience_ratio()}};
        // Without a guest the entry has no "name" or "type", so a reader must cope with their
        // absence.
        if (ticket->guest) {
            guest["name"] = ticket->guest->guest_name;
            guest["type"] = ticket->guest->type_id;
        }
        guests.push_back(std::move(guest));
    }
    return {
        {"day", b.day_number},
        {"money", b.money},
        {"stars", b.popularity_stars()},
        {"ratings", b._pop_count},
        {"served", b.served},
        {"left", b.left_angry},
        {"seats", b.effective_seats()},
        {"coop", roles},
        {"pending_supplier", b.pending_supplier},
        {"pending_units", b.pending_units},
        {"stock", b.stock},
        {"marketing_boost", b.marketing_boost},
        {"marketing_days_left", b.marketing_days_left},
        {"guests", guests},
        {"guests_total", b.tickets.size()},
    };
}

}  // namespace isle
