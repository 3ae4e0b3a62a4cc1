// The game's balance on the shipped data, over fixed seeds in the first season: a careful new
// player survives, a careless one does not, overpricing does not win, and a well-run venue lasts
// a year. A data change that breaks one of these fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "service/bistro.h"
#include "services/json.h"
#include "staff/applicant.h"
#include "staff/staff.h"
#include "support/game_fixture.h"
#include "world/offline_sim.h"
#include "world/player_policy.h"

namespace isle {
namespace {

constexpr uint64_t FIRST_SEED = 1;
constexpr int SEEDS = 100;

class Balance : public test::ShippedDataTest {
protected:
    static PlayerPolicy policy(const std::string& name) {
        std::string error;
        auto p = PlayerPolicy::load(
            test::source_dir() / "tools" / "sim" / "policies" / (name + ".json"), error);
        EXPECT_TRUE(p.has_value()) << error;
        return p.value_or(PlayerPolicy{});
    }

    // Every seed's run of a new game played by `p` for `days` days.
    static std::vector<PolicyRun> runs(const PlayerPolicy& p, int days) {
        std::vector<PolicyRun> out;
        p.set_prices();
        for (int i = 0; i < SEEDS; ++i) {
            Bistro venue;
            venue.rng.reseed(FIRST_SEED + i);
            out.push_back(play_policy_run(p, venue, days, FIRST_SEED + i));
        }
        return out;
    }
    static std::vector<PolicyRun> runs(const std::string& name, int days) {
        return runs(policy(name), days);
    }

    static double capital() { return Bistro().money; }
};

TEST_F(Balance, ANewPlayerSurvivesAMonthWithoutGettingRich) {
    const PolicyFigures f = summarize(runs("new_player", 30));
    EXPECT_GE(f.survive_share, 0.8);
    EXPECT_GT(f.median_bank, 0.0);
    EXPECT_LT(f.median_bank, 3.0 * capital());
}

TEST_F(Balance, ACarelessPlayerIsRuinedWithinTwentyDays) {
    const PolicyFigures f = summarize(runs("careless", 20));
    EXPECT_LE(f.survive_share, 0.2);
}

TEST_F(Balance, ACarefulPlayerTriplesTheCapitalInSixtyDays) {
    const double goal = 3.0 * capital();
    const std::vector<PolicyRun> played = runs("careful", 60);
    const auto rich = std::count_if(played.begin(), played.end(), [&](const PolicyRun& r) {
        return !r.bankrupt && r.bank >= goal;
    });
    EXPECT_GE(rich, SEEDS * 8 / 10);
}

TEST_F(Balance, DoublingEveryPriceEndsPoorerThanTheDefaultPrices) {
    EXPECT_LT(summarize(runs("greedy", 30)).median_bank,
              summarize(runs("new_player", 30)).median_bank);
}

TEST_F(Balance, NeitherDroppingTheWaiterNorSkippingTheOrdersPays) {
    const double new_player = summarize(runs("new_player", 30)).median_bank;
    PlayerPolicy no_waiter = policy("new_player");
    no_waiter.hires = {{"cook", 1}};
    PlayerPolicy no_orders = policy("new_player");
    no_orders.order = "none";
    EXPECT_LT(summarize(runs(no_waiter, 30)).median_bank, new_player);
    EXPECT_LT(summarize(runs(no_orders, 30)).median_bank, new_player);
}

// The content rules' well-run summer venue, kept going for a whole year.
TEST_F(Balance, TheWellRunSummerVenueLastsAYear) {
    // Mid-career hires, paid as the staff data pays them (as the runner hires them).
    auto employee = [](const std::string& role, double skill) {
        const Json& cfg = Applicant::config();
        const Json& years = object_of(cfg, "experience_years");
        const Json& wage = object_of(cfg, "wage");
        Applicant a;
        a.role_id = role;
        a.skill = skill;
        a.experience = static_cast<int>((int_of(years, "min", 0) + int_of(years, "max", 20)) / 2);
        a.wage =
            round_half_away(real_of(wage, "base", 40.0) + skill * real_of(wage, "per_skill", 60.0) +
                            a.experience * real_of(wage, "per_year", 2.0));
        return a;
    };
    int survived = 0;
    for (int i = 0; i < SEEDS; ++i) {
        Bistro venue;
        venue.rng.reseed(FIRST_SEED + i);
        venue.seats = 10;
        venue.set_season("summer");
        venue.popularity = 0.7;
        auto staff = std::make_shared<Staff>();
        staff->hire(employee("cook", 0.7));
        staff->hire(employee("waiter", 0.6));
        venue.set_staff(staff);
        bool bankrupt = false;
        for (int day = 0; day < 365 && !bankrupt; ++day) {
            venue.stock = 80;
            venue.stock_quality = 0.85;
            for (auto& e : staff->roster) e.fatigue = 0.0;
            venue.tickets.clear();
            bankrupt = OfflineSim::run_day(venue, venue.rng).status == "bankrupt";
        }
        if (!bankrupt) ++survived;
    }
    EXPECT_GE(survived, SEEDS * 9 / 10);
}

}  // namespace
}  // namespace isle
