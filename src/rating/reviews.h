#pragma once
// Sorts a rating score into a review tier, names the tier's review texts and draws stars.

#include <array>
#include <string>
#include <string_view>

namespace isle {

class Reviews {
public:
    static constexpr int TEMPLATES_PER_TIER = 2;
    // Best first; each tier holds scores from its bound up to the next tier's bound.
    static constexpr std::array<std::string_view, 4> TIERS = {"great", "good", "ok", "bad"};

    // "great" from 0.8, "good" from 0.6, "ok" from 0.4, "bad" below.
    static std::string tier(double score);
    // "review.<tier>.<idx modulo TEMPLATES_PER_TIER>"; each text takes the argument "dish".
    static std::string template_key(const std::string& tier, int idx);
    // Five characters: score × 5 rounded half away from zero filled stars, the rest hollow.
    static std::string stars(double score);
};

}  // namespace isle
