#pragma once
// The JSON type of the whole game and the tolerant readers every rule uses.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace isle {

// Member order matters to the game (sales in order of first sale, ingredient order).
using Json = nlohmann::ordered_json;

// Shared empty values, so readers can hand out references for missing members.
const Json& empty_object();
const Json& empty_list();

// The value itself when it is an object, an empty object otherwise (also for nullptr).
const Json& as_object(const Json* value);
const Json& as_object(const Json& value);

// Member `key` of `obj`, or nullptr when `obj` is no object or lacks the key.
const Json* member(const Json& obj, std::string_view key);

// Conversions of a single value; `def` when the value has the wrong type.
// Integers truncate toward zero; a JSON integer and a JSON real are both numbers.
double to_real(const Json& value, double def);
int64_t to_int(const Json& value, int64_t def);
bool to_flag(const Json& value, bool def);
std::string to_str(const Json& value, std::string_view def);

// Member readers with the built-in default beside the key.
double real_of(const Json& obj, std::string_view key, double def);
int64_t int_of(const Json& obj, std::string_view key, int64_t def);
bool flag_of(const Json& obj, std::string_view key, bool def);
std::string str_of(const Json& obj, std::string_view key, std::string_view def);
// The text itself, without a copy; valid as long as the value it was read from.
std::string_view text_of(const Json& obj, std::string_view key, std::string_view def);

// Readers for a number that a rule uses within a range: a value outside [lo, hi] is held at
// the nearer end, so no value in data or a save makes a count unbounded, an int overflow or a
// product infinite. `def` stands for a missing value or one of the wrong type.
double to_real_in(const Json& value, double def, double lo, double hi);
double real_in(const Json& obj, std::string_view key, double def, double lo, double hi);
int int_in(const Json& obj, std::string_view key, int def, int lo, int hi);

// The member when it is a list (resp. object); an empty one for a missing key or another type.
const Json& list_of(const Json& obj, std::string_view key);
const Json& object_of(const Json& obj, std::string_view key);

// The first record of `list` whose "id" is `id`, or an empty object whose readers give defaults.
const Json& find_by_id(const Json& list, std::string_view id);

// Deepest nesting of lists and objects any file the game reads may have; copies, dumps and
// comparisons of a value recurse once per level, so a deeper file could overflow the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses text without throwing; a discarded value (is_discarded()) on bad input, including a
// document nested deeper than MAX_JSON_DEPTH. Every file the game reads goes through here.
Json parse_json(std::string_view text);
// Whether the lists and objects of `text` nest deeper than `limit` (brackets inside strings
// do not count); a cheap scan before anything is built.
bool nests_deeper_than(std::string_view text, int limit);

// Writes tab-indented text; invalid UTF-8 in strings is replaced instead of throwing.
std::string dump_tabbed(const Json& value);

// Half away from zero, the game's rounding to whole numbers.
double round_half_away(double value);

}  // namespace isle
