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

std::string Postcard::signature_dish(const Json& dish_sales) {
    if (!dish_sales.is_object()) return "";
    std::string best;
    double best_count = 0.0;
    for (auto it = dish_sales.begin(); it != dish_sales.end(); ++it) {
        const double count = to_real(it.value(), 0.0);
        // Strictly greater: an equal count sold later that day does not take the place.
        if (count > best_count) {
            best = it.key();
            best_count = count;
        }
    }
    return best;
}

}  // namespace isle
