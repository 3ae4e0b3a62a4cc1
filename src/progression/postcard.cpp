#include "progression/postcard.h"

namespace isle {

std::string Postcard::tagline_key(double peak_stars) {
    // Each band starts at its lower bound, which belongs to it.
    if (peak_stars >= 4.5) return "postcard.tag.pride";
    if (peak_stars >= 4.0) return "postcard.tag.favourite";
    if (peak_stars >= 3.0) return "postcard.tag.cosy";
    if (peak_stars >= 1.5) return "postcard.tag.newcomer";
    return "postcard.tag.start";
}

}  // namespace isle
