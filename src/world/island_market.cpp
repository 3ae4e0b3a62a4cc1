#include "world/island_market.h"

#include <algorithm>
#include <cmath>

#include "world/competitors.h"
#include "world/population.h"

namespace isle {

namespace {
// A venue's whole diners. The share is held in [0, 1]: a negative popularity in the venues
// could make it anything, and a cast of a huge product to int is undefined.
int diners_for(double diners, double share) {
    if (!std::isfinite(share) || !std::isfinite(diners)) return 0;
    const double n = round_half_away(std::max(0.0, diners) * std::clamp(share, 0.0, 1.0));
    return static_cast<int>(std::min(n, 1e9));
}
}  // namespace

Json IslandMarket::standard_venues(double player_popularity) {
    Json venues = Json::array();
    venues.push_back(Json{{"id", "you"}, {"popularity", player_popularity}});
    for (const Json& rival : Competitors::all()) {
        venues.push_back(Json{{"id", str_of(rival, "id", "")},
                              {"popularity", real_of(rival, "popularity", 0.0)}});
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
        guests[str_of(venue, "id", "")] = diners_for(diners, weight / total);
    }
    return guests;
}

// The player's part of allocating the standard venues, without building them: every opening
// asks for it. A rival listed as "you" would have taken the player's place in the allocation.
int IslandMarket::player_walkins(const std::string& season_id, int dow, double player_popularity) {
    return player_walkins(Population::diners(season_id, dow), player_popularity,
                          Competitors::rules());
}

int IslandMarket::player_walkins(double diners, double player_popularity,
                                 const Competitors::Rules& rivals) {
    double base = rivals.base_attractiveness;
    double yours = player_popularity + base;
    double total = yours;
    for (const Competitors::Rules::Rival& rival : rivals.rivals) {
        double weight = rival.listed_pop + base;
        total += weight;
        if (rival.id == "you") yours = weight;
    }
    if (total <= 0.0) return 0;
    return diners_for(diners, yours / total);
}

}  // namespace isle
