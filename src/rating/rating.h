#pragma once
// The guest's verdict on one served dish and whether it becomes a public review.

#include <string>
#include <vector>

#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class ServeTicket;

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
    // `dish_components`, when given, are the ordered dish's components, read beforehand too.
    static Verdict judge(const ServeTicket& ticket, RandomSource& rng, const Rules& rules,
                         double cleanliness = -1.0, double atmosphere = -1.0,
                         double dishware = -1.0, double ingredient_quality = -1.0,
                         const std::vector<std::string>* dish_components = nullptr);
};

}  // namespace isle
