#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_BENCH=ON
cmake --build build/bench
for b in build/bench/bin/bench_*; do "$b"; done
