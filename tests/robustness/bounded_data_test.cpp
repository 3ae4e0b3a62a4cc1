// Extreme numbers in data are held to a sane range where the rules read them: no count grows
// without bound, no int overflows, no guest carries an infinite patience or tip.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "coop/coop.h"
#include "guests/guest.h"
#include "services/random_source.h"
#include "staff/applicant.h"
#include "support/game_fixture.h"
#include "world/formats.h"
#include "world/island_market.h"
#include "world/population.h"
#include "world/season.h"

namespace isle {

// Two rules apply in order: a value that is missing or not a number is replaced by the default,
// and the result is then held within the range.
TEST(BoundedReaders, ValuesOutsideTheRangeAreHeldAtItsEnds) {
    const Json obj = {{"big", 1e308},
                      {"low", -1e308},
                      {"mid", 0.5},
                      {"int", 9223372036854775807LL},
                      {"text", "7"}};
    EXPECT_EQ(real_in(obj, "big", 0.2, 0.0, 1.0), 1.0);
    EXPECT_EQ(real_in(obj, "low", 0.2, 0.0, 1.0), 0.0);
    EXPECT_EQ(real_in(obj, "mid", 0.2, 0.0, 1.0), 0.5);
    EXPECT_EQ(real_in(obj, "text", 0.2, 0.0, 1.0), 0.2);
    EXPECT_EQ(real_in(obj, "missing", 7.0, 0.0, 1.0), 1.0);  // so is a default out of range
    EXPECT_EQ(int_in(obj, "int", 3, 0, 1000), 1000);
    // The value is a real far below what an int can hold. It has to be bounded before the
    // conversion, because converting it directly is undefined in C++.
    EXPECT_EQ(int_in(obj, "low", 3, -5, 1000), -5);
    EXPECT_EQ(int_in(obj, "text", 3, 0, 1000), 3);
}

class BoundedData : public test::FixtureDataTest {};

TEST_F(BoundedData, CountsFromExtremeDataStayBounded) {
    // These lie beyond an int, at its upper end, within it but absurdly large, and far below zero.
    for (const Json& big : {Json(1e308), Json(2147483647), Json(1e9), Json(-9e18)}) {
        // The same extreme goes into all the fields at once, so products and sums of several
        // extremes are covered as well as single values.
        put("population", Json{{"base_population", big},
                               {"eat_out_rate", big},
                               {"day_factors", Json::array({big})}});
        put("seasons", Json{{"base_guests", big},
                            {"min_market_share", big},
                            {"seasons", Json::array({Json{{"id", "s"}, {"demand", big}}})}});
        put("formats", Json{{"f", Json{{"seats", big}, {"demand_mult", big}, {"rent_mult", big}}}});
        put("coop", Json{{"waiter_seat_bonus", big}, {"cook_speed_bonus", big}});
        const int people = Population::island_population("s", 0);
        EXPECT_GE(people, 0) << big;
        EXPECT_LE(people, 100000) << big;
        EXPECT_LE(Population::your_walkins("s", 0, 1.0), 100000) << big;
        EXPECT_LE(Season::expected_guests("s", 1.0), 1000000) << big;
        // Seats and the co-op waiter's bonus can be added without overflowing an int.
        EXPECT_LE(Formats::seats("f") + Coop::waiter_seat_bonus(), 2000) << big;
        // Two multipliers of 1e308 are each finite, but their product is infinite, so each has to
        // be bounded on its own.
        EXPECT_TRUE(std::isfinite(Formats::demand_mult("f") * Formats::rent_mult("f"))) << big;
    }
}

TEST_F(BoundedData, AGuestsPatienceAndTipStayFiniteAndWagesStaySane) {
    // A regular's patience of 1e308 once made the tip inf / inf, and money NaN.
    put("guests", Json{{"types", Json::array({Json{{"id", "regular"}, {"size", 2147483647}}})},
                       {"regular", {{"patience_mult", 1e308}, {"tip_mult", 1e308}}},
                       {"patience_seconds", {{"min", 1e308}, {"max", 1e308}}}});
    // With min equal to max the draw has no room to help: without a bound the applicant would have
    // 2147483647 years of experience.
    put("staff", Json{{"experience_years", {{"min", 2147483647}, {"max", 2147483647}}},
                      {"wage", {{"base", 1e308}, {"per_skill", 1e308}, {"per_year", 1e308}}}});
    RandomSource rng(3);
    const Guest g = Guest::spawn(&rng);
    // The regular is the one type listed. This check makes sure that the extreme multipliers were
    // in play for the lines below.
    EXPECT_TRUE(g.is_regular);
    EXPECT_TRUE(std::isfinite(g.patience) && g.patience > 0.0);
    // Being finite apart isn't enough, since the two are multiplied: 1e308 * 1e308 overflows to
    // infinity.
    EXPECT_TRUE(std::isfinite(g.patience * g.tip_mult));
    EXPECT_LE(g.party_size, 100);
    const Applicant a = Applicant::spawn(&rng);
    EXPECT_LE(a.experience, 100);
    // The factor asks for headroom: a wage of 1e308 is itself finite but would fail here, as would
    // sums built from it.
    EXPECT_TRUE(std::isfinite(a.wage * 1000.0));
}

TEST(BoundedMarket, ANegativePopularityCannotMakeAShareBeyondTheDiners) {
    // In a proportional split a negative weight shrinks the total. Weights of 3 and -1 would give
    // the first venue 3 / 2 of 100 diners, which is 150. The three venues mix a huge weight, a
    // hugely negative one and one just below zero.
    const Json venues = Json::array({Json{{"id", "you"}, {"popularity", 1e308}},
                                     Json{{"id", "odd"}, {"popularity", -1e308}},
                                     Json{{"id", "tiny"}, {"popularity", -0.0999999}}});
    const Json guests = IslandMarket::allocate(venues, 100.0);
    // The limits are checked venue by venue; the sum over the venues isn't tested here.
    for (const auto& [id, n] : guests.items()) {
        EXPECT_GE(n.get<int>(), 0) << id;
        EXPECT_LE(n.get<int>(), 100) << id;
    }
}

}  // namespace isle
