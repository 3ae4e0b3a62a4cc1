#!/usr/bin/env bash
# Installs the dependencies, configures, builds and runs every test through CTest, then the
# fuzzers for a short while where clang is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DISLE_WERROR=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Each fuzzer for 30 seconds, where clang is installed.
scripts/fuzz.sh 30
