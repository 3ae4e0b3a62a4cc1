/*
 * Turns a score into a tier name, the key of a review text and a row of five stars, by three
 * functions that share no state.
 */
#include "rating/reviews.h"

#include "services/json.h"

namespace isle {

std::string Reviews::tier(double score) {
    if (score >= 0.8) return "great";
    if (score >= 0.6) return "good";
    if (score >= 0.4) return "ok";
    return "bad";
}

std::string Reviews::template_key(const std::string& tier, int idx) {
    // Floor modulo, so a negative index still names one of the tier's texts.
    int slot = ((idx % TEMPLATES_PER_TIER) + TEMPLATES_PER_TIER) % TEMPLATES_PER_TIER;
    return "review." + tier + "." + std::to_string(slot);
}

std::string Reviews::stars(double score) {
    double rounded = round_half_away(score * 5.0);
    // Bounded before the cast, since a huge double does not fit an int. A score of 0.5 gives 2.5,
    // which rounds to 3 filled stars.
    int filled = rounded >= 5.0 ? 5 : (rounded > 0.0 ? static_cast<int>(rounded) : 0);
    std::string text;
    for (int i = 0; i < 5; ++i) text += i < filled ? "\u2605" : "\u2606";
    return text;
}

}  // namespace isle
