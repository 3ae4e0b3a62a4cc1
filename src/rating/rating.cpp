#include "rating/rating.h"

#include <algorithm>

#include "menu/dish_data.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"

namespace isle {

namespace {

// The caller's value when it is given (not negative), else the venue's own from the data.
double component(double given, const Json& venue, const char* key, double def) {
    return given >= 0.0 ? given : real_of(venue, key, def);
}

}  // namespace

const Json& Rating::config() { return dataset_object("rating"); }

Json Rating::evaluate(const ServeTicket& ticket, RandomSource& rng, double cleanliness,
                      double atmosphere, double dishware, double ingredient_quality) {
    const Json& cfg = config();
    const Json& venue = object_of(cfg, "venue");
    double clean = component(cleanliness, venue, "cleanliness", 0.7);
    double atmo = component(atmosphere, venue, "atmosphere", 0.6);
    double ware = component(dishware, venue, "dishware", 0.5);

    double food = 1.0;
    const std::string& disliked = ticket.guest->disliked_ingredient;
    if (!disliked.empty() && DishData::has_component(ticket.dish_id, disliked))
        food -= real_of(cfg, "dislike_penalty", 0.5);
    if (ingredient_quality >= 0.0) {
        const Json& quality = object_of(cfg, "quality_factor");
        double factor = real_of(quality, "base", 0.6) +
                        real_of(quality, "per_quality", 0.42) * ingredient_quality;
        food *= std::clamp(factor, 0.0, real_of(quality, "max", 1.05));
    }
    food = std::clamp(food, 0.0, 1.0);

    double speed = ticket.patience_ratio();

    const Json& weights = object_of(cfg, "weights");
    double score = real_of(weights, "food", 0.45) * food +
                   real_of(weights, "atmosphere", 0.2) * atmo +
                   real_of(weights, "cleanliness", 0.15) * clean +
                   real_of(weights, "dishware", 0.1) * ware +
                   real_of(weights, "speed", 0.1) * speed;
    score = std::clamp(score, 0.0, 1.0);

    // Always drawn, so the venue's later draws keep their place in the stream.
    bool is_public = rng.uniform() < real_of(cfg, "public_review_chance", 0.3);

    Json record = Json::object();
    record["score"] = score;
    record["stars"] = score * 5.0;
    record["public"] = is_public;
    record["food"] = food;
    record["speed"] = speed;
    return record;
}

}  // namespace isle
