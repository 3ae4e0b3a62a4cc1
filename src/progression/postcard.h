#pragma once
// The farewell postcard's tagline, chosen by the best star rating ever reached.

#include <string>

#include "services/json.h"

namespace isle {

class Postcard {
public:
    // The localisation key of the tagline for the best-ever stars (0 to 5).
    static std::string tagline_key(double peak_stars);
    // The best seller of one day's sales (dish id -> portions, in the order first sold): the
    // highest count above 0, the first of equal counts; "" when nothing sold.
    static std::string signature_dish(const Json& dish_sales);
};

}  // namespace isle
