#pragma once
// The farewell postcard's tagline, chosen by the best star rating ever reached.

#include <string>

namespace isle {

class Postcard {
public:
    // The localisation key of the tagline for the best-ever stars (0 to 5).
    static std::string tagline_key(double peak_stars);
};

}  // namespace isle
