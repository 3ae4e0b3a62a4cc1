#pragma once
// How every screen turns string-table keys and numbers into the texts it shows, so that a
// change to the way numbers are written is made once for the whole game.

#include <QString>
#include <string>
#include <string_view>

#include "services/json.h"

namespace isle {

// The current language's text for `key`, with the named arguments filled in.
QString ui_text(std::string_view key, const Json& args = Json::object());

// A number with `decimals` places, written as the current language writes numbers ("12.50",
// "12,50"; a true minus sign); a whole number rounds half away from zero.
std::string number_text(double value, int decimals);
// Money in euros with `decimals` places and the currency as the language places it
// ("−€205.06", "73,80 €"): two on the service screen and the report, none on the shop-like
// screens. A string-table text shows it as a bare placeholder.
std::string money_text(double euros, int decimals = 2);
// Stars (popularity × 5) with one decimal.
std::string stars_text(double stars);
// The average of `ratings` ratings in stars; "–" while there are none, since 0.0 would read as
// the worst verdict.
std::string average_stars_text(double stars, int64_t ratings);
// A fraction shown as a whole percentage, rounded half away from zero (0.125 gives "13").
std::string percent_text(double fraction);

}  // namespace isle
