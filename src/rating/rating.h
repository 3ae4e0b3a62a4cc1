#pragma once
// The guest's verdict on one served dish and whether it becomes a public review.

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
};

}  // namespace isle
