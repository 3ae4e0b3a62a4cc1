#include "ui/screen_text.h"

#include <cmath>
#include <cstdio>

#include "services/i18n.h"

namespace isle {

QString ui_text(std::string_view key, const Json& args) {
    return QString::fromStdString(I18n::global().t(key, args));
}

std::string number_text(double value, int decimals) {
    if (!std::isfinite(value)) value = 0.0;
    decimals = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    // A whole number rounds half away from zero (snprintf would round an exact half to even);
    // with decimals the printed digits are the nearest to the value itself.
    if (decimals == 0) value = std::round(value);
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string money_text(double euros, int decimals) { return number_text(euros, decimals); }

std::string stars_text(double stars) { return number_text(stars, 1); }

std::string percent_text(double fraction) { return number_text(fraction * 100.0, 0); }

}  // namespace isle
