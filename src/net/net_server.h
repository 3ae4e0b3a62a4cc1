#pragma once
// The commands partners may send and how each changes the host's venue, and the live picture
// of the venue the host sends back.

#include <cstddef>

#include "services/json.h"

namespace isle {

class Bistro;

class NetServer {
public:
    // Numbers from a partner are bounded before they reach the venue.
    static constexpr int MAX_UNITS = 9999;    // one supply order
    static constexpr double MAX_BOOST = 1.0;  // a campaign's popularity boost
    static constexpr int MAX_CAMPAIGN_DAYS = 365;
    static constexpr std::size_t MAX_ROLES = 8;       // entries of a role claim
    static constexpr std::size_t MAX_ID_LENGTH = 64;  // a format or supplier id
    // Guests listed in the live picture, so a busy day still fits one small packet.
    static constexpr std::size_t MAX_GUESTS_SHOWN = 40;

    enum class Verdict {
        OK,
        UNKNOWN,   // not one of the four commands
        BAD_ARGS,  // "args" or one of its members has the wrong JSON type or size
    };

    // Whether a "cmd" payload names a known command with arguments of the expected types.
    static Verdict check_command(const Json& payload);

    // Applies a command that passes the check; false and nothing changed otherwise.
    static bool apply_command(Bistro& b, const Json& payload);

    // The venue as partners see it: money, day, stars, the claimed roles, the pending order,
    // the campaign and the guests with their phases ("guests_total" counts them all).
    static Json live_snapshot(const Bistro& b);
};

}  // namespace isle
