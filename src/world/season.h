#pragma once
// The island's seasons in cycle order: demand factors, name keys and a season-level guest estimate.

#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class Season {
public:
    static const Json& config();  // the "seasons" dataset
    // The season records in cycle order; the first is where a new game starts.
    static const Json& all();

    // Lookups take the first record with that id; an unknown id has demand 1.0 and its own id
    // as name key.
    static double demand(const std::string& season_id);

    // The seasons' demand read once, for a venue that asks every day.
    struct Rules {
        struct Entry {
            std::string id;
            double demand = 1.0;
        };
        std::vector<Entry> seasons;  // in cycle order
    };
    static Rules rules();
    static double demand(const std::string& season_id, const Rules& rules);
    static std::string name_key(const std::string& season_id);

    // Guests a venue of this popularity (clamped to [0, 1]) could expect in the season.
    static int base_guests();
    static int expected_guests(const std::string& season_id, double popularity);
};

}  // namespace isle
