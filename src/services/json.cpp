/*
 * Reads loosely typed JSON without throwing on a missing key or a wrong type: the caller's default
 * or a shared empty value stands in. The keyed readers find their member first and then convert
 * it, and the ranged ones also clamp the result. References, pointers and views handed out point
 * into the value passed in, the caller's default or the static empties, so they must not outlive
 * their source. Text is scanned for its nesting depth before the parser builds anything.
 */
#include "services/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace isle {

const Json& empty_object() {
    static const Json value = Json::object();
    return value;
}

const Json& empty_list() {
    static const Json value = Json::array();
    return value;
}

const Json& as_object(const Json* value) {
    return (value != nullptr && value->is_object()) ? *value : empty_object();
}

const Json& as_object(const Json& value) { return value.is_object() ? value : empty_object(); }

const Json* member(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    // The pointer leads into the object's own storage, so adding or erasing members of the object
    // can leave it dangling.
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

double to_real(const Json& value, double def) {
    if (!value.is_number()) return def;
    return value.get<double>();
}

int64_t to_int(const Json& value, int64_t def) {
    // Unsigned first: the library counts an unsigned number as an integer too, and one beyond
    // the signed range would wrap to a negative value.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : static_cast<int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return def;
    double d = value.get<double>();
    if (std::isnan(d)) return def;
    // Clamp before converting: an out-of-range double is undefined behaviour in a cast.
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    // Both limits lie just inside the 64-bit range of about 9.223e18, so 9.21e18 already
    // saturates.
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

bool to_flag(const Json& value, bool def) {
    if (value.is_boolean()) return value.get<bool>();
    // Any number but zero counts as true, 0.5 and -1 included.
    if (value.is_number()) return value.get<double>() != 0.0;
    return def;
}

std::string to_str(const Json& value, std::string_view def) {
    return value.is_string() ? value.get<std::string>() : std::string(def);
}

double real_of(const Json& obj, std::string_view key, double def) {
    const Json* v = member(obj, key);
    return v ? to_real(*v, def) : def;
}

int64_t int_of(const Json& obj, std::string_view key, int64_t def) {
    const Json* v = member(obj, key);
    return v ? to_int(*v, def) : def;
}

double to_real_in(const Json& value, double def, double lo, double hi) {
    const double v = to_real(value, def);
    // NaN is caught first because clamp compares, and every comparison with NaN is false, so it
    // would pass straight through.
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}

double real_in(const Json& obj, std::string_view key, double def, double lo, double hi) {
    const Json* v = member(obj, key);
    // The default is held to the range too: 5 with a range of 0 to 1 gives 1.
    return v ? to_real_in(*v, def, lo, hi) : std::clamp(def, lo, hi);
}

int int_in(const Json& obj, std::string_view key, int def, int lo, int hi) {
    // Clamped while still 64 bits wide: 5000000000 with a top of 100 gives 100, where narrowing
    // first would wrap it to 705032704.
    return static_cast<int>(std::clamp<int64_t>(int_of(obj, key, def), lo, hi));
}

bool flag_of(const Json& obj, std::string_view key, bool def) {
    const Json* v = member(obj, key);
    return v ? to_flag(*v, def) : def;
}

std::string str_of(const Json& obj, std::string_view key, std::string_view def) {
    return std::string(text_of(obj, key, def));
}

std::string_view text_of(const Json& obj, std::string_view key, std::string_view def) {
    const Json* v = member(obj, key);
    if (v == nullptr || !v->is_string()) return def;
    // Taken by reference, since a copied string would die on return and leave the view dangling.
    return v->get_ref<const std::string&>();
}

const Json& find_by_id(const Json& list, std::string_view id) {
    if (!list.is_array()) return empty_object();
    for (const Json& record : list)
        if (text_of(record, "id", "") == id) return record;
    return empty_object();
}

const Json& list_of(const Json& obj, std::string_view key) {
    const Json* v = member(obj, key);
    return (v && v->is_array()) ? *v : empty_list();
}

const Json& object_of(const Json& obj, std::string_view key) {
    const Json* v = member(obj, key);
    return (v && v->is_object()) ? *v : empty_object();
}

bool nests_deeper_than(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            // A backslash shields just the next character, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Depth equal to the limit still passes: with 64, the 65th open bracket answers true.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json parse_json(std::string_view text) {
    if (nests_deeper_than(text, MAX_JSON_DEPTH)) return Json(Json::value_t::discarded);
    // The null is an unused parser callback; false turns exceptions off, so bad syntax gives a
    // discarded value, just as too deep nesting does.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string dump_tabbed(const Json& value) {
    // One tab per level; false keeps non-ASCII text as UTF-8 instead of escaping it.
    return value.dump(1, '\t', false, Json::error_handler_t::replace);
}

double round_half_away(double value) { return std::round(value); }

}  // namespace isle
