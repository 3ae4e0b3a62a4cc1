#pragma once
// The guest's verdict on one served dish and whether it becomes a public review.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "service/serve_ticket.h"
#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Rating {
public:
    // The "rating" dataset.
    static const Json& config();

    // The rating record {"score", "stars", "public", "food", "speed"} of the ticket's dish.
    // A negative cleanliness, atmosphere or dishware takes the venue value of the data; a
    // negative ingredient quality has no effect. Draws exactly one uniform (the public flag).
    static Json evaluate(const ServeTicket& ticket, RandomSource& rng, double cleanliness = -1.0,
                         double atmosphere = -1.0, double dishware = -1.0,
                         double ingredient_quality = -1.0);

    // Everything evaluate reads of the dataset, read once for many plates.
    struct Rules {
        double venue_cleanliness = 0.7;
        double venue_atmosphere = 0.6;
        double venue_dishware = 0.5;
        double dislike_penalty = 0.5;
        double quality_base = 0.6;
        double quality_per = 0.42;
        double quality_max = 1.05;
        double weight_food = 0.45;
        double weight_atmosphere = 0.2;
        double weight_cleanliness = 0.15;
        double weight_dishware = 0.1;
        double weight_speed = 0.1;
        double public_chance = 0.3;
    };
    static Rules rules();

    // The values of the rating record, without building it.
    struct Verdict {
        double score = 0.0;
        double stars = 0.0;
        bool is_public = false;
        double food = 1.0;
        double speed = 0.0;
    };
    // The verdict evaluate records, with the same single draw, from rules read beforehand.
    // `dish_has_disliked`, when given, says whether the ordered dish has the guest's disliked
    // ingredient, found beforehand; else the catalogue is asked.
    static Verdict judge(const ServeTicket& ticket, RandomSource& rng, const Rules& rules,
                         double cleanliness = -1.0, double atmosphere = -1.0,
                         double dishware = -1.0, double ingredient_quality = -1.0,
                         std::optional<bool> dish_has_disliked = std::nullopt);

private:
    // Whether the catalogue's dish has the ingredient, for a verdict not told.
    static bool has_component(const std::string& dish, std::string_view ingredient);
};

// Inline: every served plate is judged, and the call cost a fifth of the verdict.
inline Rating::Verdict Rating::judge(const ServeTicket& ticket, RandomSource& rng, const Rules& r,
                                     double cleanliness, double atmosphere, double dishware,
                                     double ingredient_quality,
                                     std::optional<bool> dish_has_disliked) {
    // The caller's value when it is given (not negative), else the venue's own from the data.
    double clean = cleanliness >= 0.0 ? cleanliness : r.venue_cleanliness;
    double atmo = atmosphere >= 0.0 ? atmosphere : r.venue_atmosphere;
    double ware = dishware >= 0.0 ? dishware : r.venue_dishware;

    double food = 1.0;
    if (!dish_has_disliked) {
        const std::string_view disliked = ticket.guest->disliked_ingredient;
        dish_has_disliked = !disliked.empty() && has_component(ticket.dish_id, disliked);
    }
    if (*dish_has_disliked) food -= r.dislike_penalty;
    if (ingredient_quality >= 0.0) {
        double factor = r.quality_base + r.quality_per * ingredient_quality;
        food *= std::clamp(factor, 0.0, r.quality_max);
    }
    food = std::clamp(food, 0.0, 1.0);

    double speed = ticket.patience_ratio();

    double score = r.weight_food * food + r.weight_atmosphere * atmo +
                   r.weight_cleanliness * clean + r.weight_dishware * ware + r.weight_speed * speed;
    score = std::clamp(score, 0.0, 1.0);

    Verdict v;
    v.score = score;
    v.stars = score * 5.0;
    // Always drawn, so the venue's later draws keep their place in the stream.
    v.is_public = rng.uniform() < r.public_chance;
    v.food = food;
    v.speed = speed;
    return v;
}

}  // namespace isle
