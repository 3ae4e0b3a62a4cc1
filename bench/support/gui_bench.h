#pragma once
// The start every GUI benchmark shares: an offscreen application over the shipped data and a
// throw-away user directory, then Google Benchmark's own run.

#include <functional>

namespace isle::bench {

// `after_start` registers benchmarks that need the services running (screen names, data).
int run_gui(int argc, char** argv, const std::function<void()>& after_start = {});

}  // namespace isle::bench
