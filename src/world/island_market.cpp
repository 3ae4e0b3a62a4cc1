#include "world/island_market.h"

#include "world/competitors.h"
#include "world/population.h"

namespace isle {

Json IslandMarket::standard_venues(double player_popularity) {
    Json venues = Json::array();
    venues.push_back(Json{{"id", "you"}, {"popularity", player_popularity}});
    for (const Json& rival : Competitors::all()) {
        venues.push_back(
            Json{{"id", str_of(rival, "id", "")}, {"popularity", real_of(rival, "popularity", 0.0)}});
    }
    return venues;
}

Json IslandMarket::allocate(const Json& venues, double diners) {
    Json guests = Json::object();
    if (!venues.is_array()) return guests;
    double base = Competitors::base_attractiveness();
    double total = 0.0;
    for (const Json& venue : venues) total += real_of(venue, "popularity", 0.0) + base;
    if (total <= 0.0) return guests;

    for (const Json& venue : venues) {
        double weight = real_of(venue, "popularity", 0.0) + base;
        guests[str_of(venue, "id", "")] =
            static_cast<int>(round_half_away(diners * (weight / total)));
    }
    return guests;
}

int IslandMarket::player_walkins(const std::string& season_id, int dow, double player_popularity) {
    Json guests = allocate(standard_venues(player_popularity), Population::diners(season_id, dow));
    return static_cast<int>(int_of(guests, "you", 0));
}

}  // namespace isle
