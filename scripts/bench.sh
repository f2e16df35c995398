#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset bench
cmake --build --preset bench
for b in build/bench/bin/bench_*; do "$b"; done
