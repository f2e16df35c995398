#!/usr/bin/env bash
# Sets up, builds the test configuration (AddressSanitizer and UBSan) and runs every test;
# then runs the tests of the threaded code again under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQS_BUILD_TESTS=ON -DQS_BUILD_BENCH=ON -DQS_SANITIZE=ON
cmake --build build/test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQS_BUILD_TESTS=ON -DQS_BUILD_UI=OFF -DQS_TSAN=ON
cmake --build build/tsan
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$jobs"

# The song file reader's fuzzer, for a few seconds, where clang brings libFuzzer.
if command -v clang++-16 >/dev/null; then
  CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQS_BUILD_FUZZ=ON -DQS_BUILD_UI=OFF
  cmake --build build/fuzz --target fuzz_songfile fuzz_songfile_seeds
  ctest --test-dir build/fuzz -R fuzz_songfile --output-on-failure
fi
