// A year of headless days for many venues (twenty by default) over the formats, staff, loans, the
// terrace, deposits and overbooking, with the game's invariants checked after every day.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "save/game_state.h"
#include "save/save_manager.h"
#include "service/bistro.h"
#include "staff/applicant.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "service/venue_state.h"
#include "support/finite_check.h"
#include "world/formats.h"
#include "world/offline_sim.h"

namespace isle {

namespace {

constexpr int DAYS = 365;

// Twenty venues by default; ISLE_SOAK_SEEDS=6000 makes the long run.
int seeds() {
    const char* text = std::getenv("ISLE_SOAK_SEEDS");
    const long n = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    return n > 0 && n <= 1000000 ? static_cast<int>(n) : 20;
}

// A new game of one seed's venue: its format, roster, terrace and booking policy.
GameState new_game(int seed, RandomSource& rng) {
    GameState g;
    g.reset();
    const auto formats = Formats::all_ids();
    if (!formats.empty()) g.format_id = formats[static_cast<size_t>(seed) % formats.size()];
    g.has_terrace = seed % 2 == 1;
    g.require_deposit = seed % 3 == 0;
    g.overbook = seed % 4 < 2;
    Staff roster;
    for (int i = 0; i < seed % 4; ++i) roster.hire(Applicant::spawn(&rng));
    g.staff = roster.to_dicts();
    return g;
}

bool in_unit(double v) { return v >= 0.0 && v <= 1.0; }

// What must hold after every day; "" when it does.
std::string broken_invariant(const Json& snapshot, double money_before, const GameState& g) {
    if (auto at = test::non_finite_at(snapshot); !at.empty()) return "snapshot not finite at " + at;
    if (auto at = test::non_finite_at(g.to_dict()); !at.empty()) return "state not finite at " + at;
    const double moved = real_of(snapshot, "bank", 0.0) - money_before;
    const double net = real_of(snapshot, "net", 0.0);
    if (std::abs(moved - net) > 1e-6 * std::max(1.0, std::abs(net)))
        return "bank moved " + std::to_string(moved) + " but the ledger's net is " +
               std::to_string(net);
    if (!in_unit(g.popularity)) return "popularity " + std::to_string(g.popularity);
    if (!in_unit(g.cleanliness)) return "cleanliness " + std::to_string(g.cleanliness);
    if (!in_unit(g.pests)) return "pests " + std::to_string(g.pests);
    if (!in_unit(g.stock_quality)) return "stock quality " + std::to_string(g.stock_quality);
    if (g.stock < 0) return "stock " + std::to_string(g.stock);
    return "";
}

}  // namespace

class Soak : public test::ShippedDataTest {};

TEST_F(Soak, VenuesPlayAYearAndKeepEveryInvariant) {
    test::TempDir dir;
    SaveManager saves(dir.path());
    int days_played = 0;
    int bankruptcies = 0;
    const int runs = seeds();
    for (int seed = 0; seed < runs; ++seed) {
        RandomSource rng(static_cast<uint64_t>(seed) + 1);
        GameState g = new_game(seed, rng);
        for (int day = 1; day <= DAYS; ++day) {
            const std::string where =
                "seed " + std::to_string(seed) + ", day " + std::to_string(day);
            Bistro venue;
            venue.rng.reseed(static_cast<uint64_t>(seed) * 100000 + static_cast<uint64_t>(day));
            copy_in(g, venue);
            // The owner's morning: stock up, borrow now and then, take catering when offered.
            if (venue.stock < 40 && venue.pending_units == 0) venue.place_order("standard", 80);
            if (day % 60 == seed % 60) venue.take_loan(400.0);
            if (seed % 5 == 0) venue.accept_catering();

            const double money_before = venue.money;
            const Json snapshot = OfflineSim::run_day(venue, rng).to_json();
            copy_back_after_close(venue, g);
            g.last_dish_sales = object_of(snapshot, "dish_sales");
            g.record_day(snapshot);
            ++days_played;

            const std::string broken = broken_invariant(snapshot, money_before, g);
            ASSERT_EQ(broken, "") << where;
            ASSERT_TRUE(saves.save(g.to_dict())) << where;
            GameState back;
            back.reset();
            back.from_dict(saves.load_data());
            ASSERT_EQ(back.to_dict(), g.to_dict()) << where << ": the save does not load back";

            if (str_of(snapshot, "status", "") == "bankrupt") {  // the game is over: start again
                ++bankruptcies;
                g = new_game(seed, rng);
            }
        }
    }
    EXPECT_EQ(days_played, runs * DAYS);
    RecordProperty("bankruptcies", bankruptcies);
}

}  // namespace isle
