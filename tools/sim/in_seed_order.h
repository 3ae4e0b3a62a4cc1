#pragma once
// Plays numbered runs on several threads and hands their results back one by one in order, so
// the runner prints the same bytes on any number of threads.

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace isle::sim {

// Calls work(i) for every i in [0, count) on up to `jobs` threads and emit(i, result) on the
// calling thread in order of i, each as soon as it and every one before it are done. A run that
// throws is rethrown here at its turn, after the ones before it were emitted. `work` must write
// nothing that another run reads. With one job, or one run, everything runs on the calling
// thread, one run after the other.
template <class Work, class Emit>
void in_seed_order(int count, int jobs, const Work& work, const Emit& emit) {
    using Result = std::invoke_result_t<const Work&, int>;
    jobs = std::clamp(jobs, 1, std::max(count, 1));
    if (jobs == 1) {
        for (int i = 0; i < count; ++i) emit(i, work(i));
        return;
    }

    // The workers run at most this many results ahead of the printing, so one slow early run
    // holds back a bounded amount of output rather than all of it.
    const int window = 2 * jobs;
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    std::vector<Slot> slots(static_cast<size_t>(window));
    std::mutex lock;
    std::condition_variable finished, freed;
    int next = 0;     // the next run a worker takes
    int emitted = 0;  // runs handed to emit; their slots are free
    bool stop = false;

    auto worker = [&] {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            freed.wait(held, [&] { return stop || next >= count || next < emitted + window; });
            if (stop || next >= count) return;
            const int i = next++;
            held.unlock();
            Slot done;
            try {
                done.result.emplace(work(i));
            } catch (...) {
                done.failure = std::current_exception();
            }
            held.lock();
            slots[static_cast<size_t>(i % window)] = std::move(done);
            finished.notify_all();
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(jobs));
    auto stop_all = [&] {
        {
            std::lock_guard<std::mutex> held(lock);
            stop = true;
        }
        freed.notify_all();
        for (std::thread& t : threads) t.join();
    };
    try {
        for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
        for (int i = 0; i < count; ++i) {
            Slot& slot = slots[static_cast<size_t>(i % window)];
            Slot taken;
            {
                std::unique_lock<std::mutex> held(lock);
                finished.wait(held, [&] { return slot.result.has_value() || slot.failure; });
                taken = std::move(slot);
                slot = Slot{};
                ++emitted;
            }
            freed.notify_all();
            if (taken.failure) std::rethrow_exception(taken.failure);
            emit(i, std::move(*taken.result));
        }
    } catch (...) {
        stop_all();
        throw;
    }
    stop_all();
}

}  // namespace isle::sim
