/*
 * Turns the fields of a received snapshot into bounded numbers, text keys and one line of text;
 * venue_line is built on the two bounding readers.
 */
#include "app/host_picture.h"

#include <algorithm>
#include <cmath>

#include "ui/screen_text.h"

namespace isle::HostPicture {

double bounded(const Json& obj, const char* key, double lo, double hi) {
    const double value = real_of(obj, key, 0.0);
    return std::isfinite(value) ? std::clamp(value, lo, hi) : 0.0;
}

int64_t bounded_count(const Json& obj, const char* key) {
    // A count of -3 reads as 0 and one of 5,000,000 as 1,000,000.
    return std::clamp<int64_t>(int_of(obj, key, 0), 0, 1'000'000);
}

std::string phase_key(std::string_view phase, const char* other_key) {
    static const char* const known[] = {"queued", "seated", "ordered", "cooking", "ready"};
    for (const char* name : known) {
        // The key is built from the list's own word, so text from outside never becomes part of a
        // key.
        if (phase == name) return std::string("bistro.phase.") + name;
    }
    return other_key;
}

QString venue_line(const Json& snapshot) {
    // A host that does not say how many ratings it has is taken to have some.
    const int64_t ratings = snapshot.contains("ratings") ? bounded_count(snapshot, "ratings") : 1;
    return ui_text("coop_lobby.venue",
                   {{"day", bounded_count(snapshot, "day")},
                    {"money", money_text(bounded(snapshot, "money", -1e9, 1e9))},
                    {"stars", average_stars_text(bounded(snapshot, "stars", 0.0, 5.0), ratings)},
                    {"served", bounded_count(snapshot, "served")}});
}

}  // namespace isle::HostPicture
