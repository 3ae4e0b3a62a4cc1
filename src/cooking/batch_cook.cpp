/*
 * Moves one pot through cooking, ready and spoiled as advance is fed seconds. The state is not
 * stored but worked out from ready and freshness, so code that writes those two fields changes the
 * state as well. Portions appear all at once when cooking ends, leave through take, and drop to
 * zero when freshness runs out.
 */
#include "cooking/batch_cook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/game_data.h"
#include "services/json.h"

namespace isle {

namespace {

constexpr int MAX_BATCH = 1'000'000;  // a pot far beyond any kitchen's; keeps counts in range

double finite_or(double value, double def) { return std::isfinite(value) ? value : def; }

}  // namespace

BatchCook::BatchCook(std::string batch_id, double cook, int size, double shelf)
    : id(std::move(batch_id)),
      cook_time(std::max(0.01, finite_or(cook, 0.01))),
      batch_size(std::clamp(size, 1, MAX_BATCH)),
      shelf_life(std::max(0.01, finite_or(shelf, 0.01))) {}

BatchCook BatchCook::from_data(const std::string& batch_id) {
    const Json& entry = as_object(GameData::global().get_entry("batches", batch_id));
    // Clamped in 64 bits before the cast to int, which would otherwise turn 4294967297 into 1.
    const int64_t size = std::clamp<int64_t>(int_of(entry, "batch_size", 100), 1, MAX_BATCH);
    return BatchCook(batch_id, real_of(entry, "cook_time", 8.0), static_cast<int>(size),
                     real_of(entry, "shelf_life", 18.0));
}

BatchCook::State BatchCook::state() const {
    if (!ready) return State::COOKING;
    return freshness <= 0.0 ? State::SPOILED : State::READY;
}

double BatchCook::cook_progress() const { return std::clamp(elapsed / cook_time, 0.0, 1.0); }

int BatchCook::percent_fresh() const {
    return static_cast<int>(round_half_away(std::clamp(freshness, 0.0, 1.0) * 100.0));
}

void BatchCook::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    if (!ready) {
        elapsed += seconds;
        if (elapsed < cook_time) return;
        ready = true;
        portions = batch_size;
        return;  // what is left of the step was spent cooking, not keeping
    }
    if (freshness <= 0.0) return;  // spoiled for good
    // With a shelf life of 18, a step of 9 seconds takes freshness from 1.0 to 0.5.
    freshness = std::max(0.0, freshness - seconds / shelf_life);
    if (freshness <= 0.0) portions = 0;
}

bool BatchCook::take(int count) {
    // Taking the last portion leaves the batch READY with none left; it still ages until it
    // spoils.
    if (count < 0 || state() != State::READY || portions < count) return false;
    portions -= count;
    return true;
}

}  // namespace isle
