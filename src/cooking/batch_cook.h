#pragma once
// A large pot that cooks once for a fixed time, then holds portions that lose freshness by the
// second until the rest of the batch spoils.

#include <string>

namespace isle {

class BatchCook {
public:
    enum class State { COOKING, READY, SPOILED };

    explicit BatchCook(std::string batch_id = "", double cook_time = 8.0, int batch_size = 100,
                       double shelf_life = 18.0);

    // A batch with the figures of the "batches" entry, the defaults without one.
    static BatchCook from_data(const std::string& batch_id);

    std::string id;
    double cook_time = 8.0;    // seconds; at least 0.01
    int batch_size = 100;      // portions of a finished batch; at least 1
    double shelf_life = 18.0;  // seconds from full freshness to none; at least 0.01
    double elapsed = 0.0;      // seconds of cooking so far
    int portions = 0;          // portions left
    double freshness = 1.0;    // of the finished batch, in [0, 1]
    bool ready = false;        // cooking has finished

    State state() const;
    double cook_progress() const;  // in [0, 1]
    int percent_fresh() const;
    // Cooks, then ages; the seconds of the step past the cooking time do not age the batch.
    void advance(double seconds);
    // Takes the portions from a ready batch that holds that many; false and nothing otherwise
    // (also for a negative count).
    bool take(int count = 1);
};

}  // namespace isle
