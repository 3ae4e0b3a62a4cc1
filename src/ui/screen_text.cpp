#include "ui/screen_text.h"

#include <cmath>
#include <cstdio>

#include "services/i18n.h"

namespace isle {

namespace {

const char* const MINUS = "\u2212";

// A piece of the language's number format, or `fallback` for a table that has none.
std::string format_part(std::string_view key, std::string_view fallback) {
    const I18n& i18n = I18n::global();
    if (!i18n.has_text(i18n.current_language(), key) && !i18n.has_text("en", key))
        return std::string(fallback);
    return i18n.t(key);
}

// The digits of |value| with a point, and whether any of them is not zero.
std::string plain_digits(double value, int decimals, bool* nonzero) {
    if (!std::isfinite(value)) value = 0.0;
    decimals = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    // A whole number rounds half away from zero (snprintf would round an exact half to even);
    // with decimals the printed digits are the nearest to the value itself.
    if (decimals == 0) value = std::round(value);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string digits = buffer;
    *nonzero = digits.find_first_of("123456789") != std::string::npos;
    return digits;
}

std::string localised(std::string digits) {
    const std::string decimal = format_part("format.decimal", ".");
    if (decimal != ".") {
        const size_t point = digits.find('.');
        if (point != std::string::npos) digits.replace(point, 1, decimal);
    }
    return digits;
}

}  // namespace

QString ui_text(std::string_view key, const Json& args) {
    return QString::fromStdString(I18n::global().t(key, args));
}

std::string number_text(double value, int decimals) {
    bool nonzero = false;
    std::string digits = localised(plain_digits(value, decimals, &nonzero));
    // No "−0.00": a value that rounds to zero has no sign.
    return (value < 0.0 && nonzero) ? MINUS + digits : digits;
}

std::string money_text(double euros, int decimals) {
    bool nonzero = false;
    const std::string digits = localised(plain_digits(euros, decimals, &nonzero));
    const std::string sign = (euros < 0.0 && nonzero) ? MINUS : "";
    std::string pattern = format_part("format.money", "{sign}{v}");
    for (auto [name, value] : {std::pair<std::string_view, const std::string&>{"{sign}", sign},
                               std::pair<std::string_view, const std::string&>{"{v}", digits}}) {
        const size_t at = pattern.find(name);
        if (at != std::string::npos) pattern.replace(at, name.size(), value);
    }
    return pattern;
}

std::string stars_text(double stars) { return number_text(stars, 1); }

std::string average_stars_text(double stars, int64_t ratings) {
    return ratings > 0 ? stars_text(stars) : "\u2013";
}

std::string percent_text(double fraction) { return number_text(fraction * 100.0, 0); }

}  // namespace isle
