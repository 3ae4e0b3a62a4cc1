// Every number of every shipped dataset set to an extreme in turn: a fresh game still plays a
// day, and nothing in the day or the game becomes NaN or infinite.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "save/game_state.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "support/game_fixture.h"
#include "service/venue_state.h"
#include "support/finite_check.h"
#include "world/offline_sim.h"

namespace isle {

namespace {

// The place is kept as a path and not as a reference, so it can be applied to a fresh copy of the
// dataset for each extreme.
struct Leaf {
    std::string dataset;
    Json::json_pointer at;
};

// Walks objects and arrays depth first and extends the path by one key or index at each level.
// Strings, booleans and nulls are passed over, since the Json library doesn't count a boolean as a
// number.
void numeric_leaves(const std::string& dataset, const Json& value, const Json::json_pointer& at,
                    std::vector<Leaf>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            numeric_leaves(dataset, it.value(), at / it.key(), out);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) numeric_leaves(dataset, value[i], at / i, out);
    } else if (value.is_number()) {
        out.push_back({dataset, at});
    }
}

}  // namespace

class ExtremeLeaves : public test::ShippedDataTest {};

TEST_F(ExtremeLeaves, NoShippedNumberSetToAnExtremeMakesADayNonFinite) {
    std::vector<std::string> names;
    // The file name without its extension serves as the dataset name; a name that yields no
    // dataset is skipped below.
    for (const auto& entry : std::filesystem::directory_iterator(test::shipped_data_dir()))
        names.push_back(entry.path().stem().string());
    std::vector<Leaf> leaves;
    for (const auto& name : names)
        if (const Json* set = GameData::global().get_dataset(name))
            numeric_leaves(name, *set, Json::json_pointer(), leaves);
    // Without this floor the test would pass with nothing checked if the data failed to load, as
    // the loops would simply not run.
    ASSERT_GT(leaves.size(), 300u);

    const Json extremes[] = {Json(1e308), Json(-1e308), Json(2147483647), Json(-9e18), Json(1e9)};
    // Failures are gathered and reported together, so one run shows all the places concerned; the
    // set keeps them sorted.
    std::set<std::string> faults;
    for (const Leaf& leaf : leaves) {
        // This must be a copy, because put replaces the dataset that the pointer leads to.
        const Json original = *GameData::global().get_dataset(leaf.dataset);
        for (const Json& extreme : extremes) {
            Json changed = original;
            // Only one number differs from the shipped data at a time, so a failure points to its
            // cause.
            changed[leaf.at] = extreme;
            GameData::global().put(leaf.dataset, std::move(changed));
            // The game is created after the changed data is in place, so its starting values are
            // also computed from the extreme.
            GameState g;
            g.reset();
            Bistro venue;
            // The fixed seed gives each run the same random sequence, so a result doesn't depend
            // on the runs before it.
            venue.rng.reseed(5);
            // The state goes into the venue before the day and comes back after it; without the
            // copy back, the check of g would miss what the day did.
            copy_in(g, venue);
            const Json snapshot = OfflineSim::run_day(venue, venue.rng).to_json();
            copy_back_after_close(venue, g);
            std::string at = test::non_finite_at(snapshot);
            // The game is searched only if the snapshot is clean, so a failure names one place,
            // the day's own figures first.
            if (at.empty()) at = test::non_finite_at(g.to_dict());
            if (!at.empty())
                faults.insert(leaf.dataset + leaf.at.to_string() + " = " + extreme.dump() + " -> " +
                              at);
        }
        // The shipped values return before the next leaf is tried; otherwise the extremes would
        // pile up across datasets and hide which one matters.
        GameData::global().put(leaf.dataset, original);
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " non-finite days:\n" << all;
}

}  // namespace isle
