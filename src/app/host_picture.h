#pragma once
// Reading the host's picture of its venue, as a partner's screens show it. Every number in it
// comes from another machine, so each is bounded where it is read.

#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "services/json.h"

namespace isle::HostPicture {

// A number of `obj` within [lo, hi]; 0 when it is missing or not finite.
double bounded(const Json& obj, const char* key, double lo, double hi);
// A count of `obj` within [0, 1,000,000].
int64_t bounded_count(const Json& obj, const char* key);
// The text key for a guest's phase: the service screen's own for a guest in the room, else
// `other_key` (a phase this game does not know, or a guest on their way out).
std::string phase_key(std::string_view phase, const char* other_key);
// "Day 12 · Cash €1,284.40 · 3.8 ★ · 17 served"; no ratings yet read as a dash, as at home.
QString venue_line(const Json& snapshot);

}  // namespace isle::HostPicture
