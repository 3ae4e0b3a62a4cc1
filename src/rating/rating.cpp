#include "rating/rating.h"

#include <algorithm>

#include "menu/dish_data.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"

namespace isle {

const Json& Rating::config() { return dataset_object("rating"); }

Rating::Rules Rating::rules() {
    const Json& cfg = config();
    Rules r;
    const Json& venue = object_of(cfg, "venue");
    r.venue_cleanliness = real_of(venue, "cleanliness", 0.7);
    r.venue_atmosphere = real_of(venue, "atmosphere", 0.6);
    r.venue_dishware = real_of(venue, "dishware", 0.5);
    r.dislike_penalty = real_of(cfg, "dislike_penalty", 0.5);
    const Json& quality = object_of(cfg, "quality_factor");
    r.quality_base = real_of(quality, "base", 0.6);
    r.quality_per = real_of(quality, "per_quality", 0.42);
    r.quality_max = real_of(quality, "max", 1.05);
    const Json& weights = object_of(cfg, "weights");
    r.weight_food = real_of(weights, "food", 0.45);
    r.weight_atmosphere = real_of(weights, "atmosphere", 0.2);
    r.weight_cleanliness = real_of(weights, "cleanliness", 0.15);
    r.weight_dishware = real_of(weights, "dishware", 0.1);
    r.weight_speed = real_of(weights, "speed", 0.1);
    r.public_chance = real_of(cfg, "public_review_chance", 0.3);
    return r;
}

Rating::Verdict Rating::judge(const ServeTicket& ticket, RandomSource& rng, const Rules& r,
                              double cleanliness, double atmosphere, double dishware,
                              double ingredient_quality,
                              const std::vector<std::string>* dish_components) {
    // The caller's value when it is given (not negative), else the venue's own from the data.
    double clean = cleanliness >= 0.0 ? cleanliness : r.venue_cleanliness;
    double atmo = atmosphere >= 0.0 ? atmosphere : r.venue_atmosphere;
    double ware = dishware >= 0.0 ? dishware : r.venue_dishware;

    double food = 1.0;
    const std::string_view disliked = ticket.guest->disliked_ingredient;
    if (!disliked.empty()) {
        bool contains = dish_components != nullptr
                            ? std::find(dish_components->begin(), dish_components->end(),
                                        disliked) != dish_components->end()
                            : DishData::has_component(ticket.dish_id, std::string(disliked));
        if (contains) food -= r.dislike_penalty;
    }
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

Json Rating::evaluate(const ServeTicket& ticket, RandomSource& rng, double cleanliness,
                      double atmosphere, double dishware, double ingredient_quality) {
    Verdict v = judge(ticket, rng, rules(), cleanliness, atmosphere, dishware, ingredient_quality);
    Json record = Json::object();
    record["score"] = v.score;
    record["stars"] = v.stars;
    record["public"] = v.is_public;
    record["food"] = v.food;
    record["speed"] = v.speed;
    return record;
}

}  // namespace isle
