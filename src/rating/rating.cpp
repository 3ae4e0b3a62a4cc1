/*
 * Supplies the figures behind a plate's verdict from the "rating" dataset and turns the verdict
 * into a JSON record. evaluate gathers the rules anew on each call and leaves the arithmetic and
 * the random draw to judge. A caller with many plates can fetch the rules once and call judge
 * directly.
 */
#include "rating/rating.h"

#include <algorithm>

#include "menu/dish_data.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"

namespace isle {

const Json& Rating::config() { return dataset_object("rating"); }

// The fallbacks repeat the defaults of Rules, so both must change together. The default weights
// add up to 1, which lets a perfect plate score exactly 1.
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
    // With the defaults, an ingredient quality of 0.5 gives a factor of 0.6 + 0.42 × 0.5 = 0.81.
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

bool Rating::has_component(const std::string& dish, std::string_view ingredient) {
    return DishData::has_component(dish, std::string(ingredient));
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
