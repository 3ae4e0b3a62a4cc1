/*
 * Pins down how the JSON helpers read, round, parse and write values. The readers answer with the
 * type they were asked for, falling back to a default or an empty container when the value does
 * not fit.
 */
#include <gtest/gtest.h>

#include "services/json.h"

namespace isle {

TEST(JsonReaders, NumbersOfEitherKindReadAsRealsAndTruncatedIntegers) {
    Json obj =
        Json::parse(R"({"i": 7, "r": 2.9, "neg": -2.9, "s": "x", "b": true, "l": [1], "o": {}})");
    EXPECT_DOUBLE_EQ(real_of(obj, "i", 0.0), 7.0);
    // The fraction is cut off toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(int_of(obj, "r", 0), 2);
    EXPECT_EQ(int_of(obj, "neg", 0), -2);
    EXPECT_EQ(int_of(obj, "s", 5), 5);
    EXPECT_EQ(str_of(obj, "s", ""), "x");
    EXPECT_EQ(str_of(obj, "i", "d"), "d");
    EXPECT_TRUE(flag_of(obj, "b", false));
    // A number other than zero counts as a set flag.
    EXPECT_TRUE(flag_of(obj, "i", false));
    EXPECT_EQ(list_of(obj, "l").size(), 1u);
    EXPECT_TRUE(list_of(obj, "o").is_array());
    EXPECT_TRUE(list_of(obj, "missing").empty());
    EXPECT_TRUE(object_of(obj, "l").is_object());
}

TEST(JsonReaders, NonObjectsAndHugeNumbersGiveDefaultsWithoutThrowing) {
    Json list = Json::array({1, 2});
    EXPECT_EQ(int_of(list, "x", 3), 3);
    EXPECT_TRUE(as_object(&list).is_object());
    EXPECT_TRUE(as_object(nullptr).empty());
    Json big = Json::parse(R"({"v": 1e300, "n": -1e300})");
    // Casting 1e300 straight to int64_t would be undefined behaviour, so the reader has to pin it
    // first.
    EXPECT_EQ(int_of(big, "v", 0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(int_of(big, "n", 0), std::numeric_limits<int64_t>::min());
    // Whole numbers past the signed range pin to its top instead of wrapping round.
    Json whole = Json::parse(R"({"u": 18446744073709551615, "edge": 9223372036854775808})");
    EXPECT_EQ(int_of(whole, "u", 0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(int_of(whole, "edge", 0), std::numeric_limits<int64_t>::max());
    // A parse error is told by a discarded value, not by an exception.
    EXPECT_TRUE(parse_json("{oops").is_discarded());
}

TEST(JsonReaders, RoundingIsHalfAwayFromZero) {
    EXPECT_EQ(round_half_away(2.5), 3.0);
    // Adding a half and rounding down would give -2 here.
    EXPECT_EQ(round_half_away(-2.5), -3.0);
    EXPECT_EQ(round_half_away(0.49), 0.0);
}

TEST(JsonWriter, TabIndentedAndSafeOnBadUtf8) {
    Json obj = Json::object();
    obj["a"] = 1;
    EXPECT_EQ(dump_tabbed(obj), "{\n\t\"a\": 1\n}");
    // These bytes never occur in valid UTF-8, and the library's default dump throws on them.
    obj["bad"] = std::string("\xff\xfe");
    EXPECT_NO_THROW(dump_tabbed(obj));
}

}  // namespace isle
