// A hand-edited save with numbers at the ends of their types still plays a day: counts carried
// into the venue leave room for the day's increments, money stays finite.

#include <gtest/gtest.h>

#include <climits>

#include "save/game_state.h"
#include "service/bistro.h"
#include "support/game_fixture.h"
#include "service/venue_state.h"
#include "support/finite_check.h"
#include "world/offline_sim.h"

namespace isle {

class SavedExtremes : public test::ShippedDataTest {};

TEST_F(SavedExtremes, ADayFromASaveAtTheLimitsOfItsTypesStaysFiniteAndCountsDoNotWrap) {
    const char* counts[] = {"day",
                            "stock",
                            "catering_days_left",
                            "catering_booked",
                            "poisoning_incidents",
                            "pop_count",
                            "overtime_violations",
                            "pending_units",
                            "marketing_days_left",
                            "fine_due_day"};
    const char* amounts[] = {"money",      "pop_sum",      "loan_outstanding", "loan_payment",
                             "period_net", "fine_amount",  "popularity",       "cleanliness",
                             "pests",      "stock_quality"};
    // The counts are the largest 32-bit int, a real near the bottom of the 64-bit range and the
    // largest 64-bit integer, so the last two do not fit an int. Paired with the two amounts they
    // make six separate days.
    for (const Json& count : {Json(2147483647), Json(-9e18), Json(9223372036854775807LL)}) {
        for (const Json& real : {Json(1e308), Json(-1e308)}) {
            Json record = Json::object();
            for (const char* key : counts) record[key] = count;
            for (const char* key : amounts) record[key] = real;
            GameState g;
            // The reset comes first because from_dict leaves a field alone when its key is absent,
            // so the fields not listed above start from their defaults.
            g.reset();
            g.from_dict(record);
            Bistro venue;
            // A fixed seed lets a failing combination be replayed with the same draws.
            venue.rng.reseed(9);
            copy_in(g, venue);
            const Json snapshot = OfflineSim::run_day(venue, venue.rng).to_json();
            copy_back_after_close(venue, g);
            const std::string where = count.dump() + " / " + real.dump();
            EXPECT_EQ(test::non_finite_at(snapshot), "") << where;
            EXPECT_EQ(test::non_finite_at(g.to_dict()), "") << where;
            EXPECT_GE(g.stock, 0) << where;
            // Strictly below INT_MAX means that one more closing can still add a day without
            // overflow.
            EXPECT_LT(g.day, INT_MAX) << where;
            EXPECT_GT(g.pop_count, INT_MIN) << where;
        }
    }
}

TEST(SavedTotals, TotalsAtTheEndOfTheirTypeAreRecordedWithoutWrapping) {
    GameState g;
    // One more day on 9223372036854775807 would wrap to a negative number, which the checks above
    // zero would catch. Adding 1e6 to 1e308 is lost in rounding, so the revenue has to stay
    // finite.
    g.from_dict(Json{{"days_played", 9223372036854775807LL},
                     {"total_served", 9223372036854775807LL},
                     {"total_revenue", 1e308},
                     {"best_day_net", -1e308}});
    g.record_day(Json{{"served", 1000}, {"revenue", 1e6}, {"net", 1e6}});
    EXPECT_GT(g.days_played, 0);
    EXPECT_GT(g.total_served, 0);
    EXPECT_EQ(test::non_finite_at(g.to_dict()), "");
}

}  // namespace isle
