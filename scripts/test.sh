#!/usr/bin/env bash
# Sets up, checks the formatting, builds the test configuration
# (AddressSanitizer and UBSan, warnings as errors; the UI's files each
# compiled on its own) and runs every test; then builds the tests
# that start threads under ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/checkformat.sh
# Real MIDI files of other programs, for the tests that follow them through the
# program; without a package registry those tests skip.
QS_REAL_MIDI_DIR="$(bash scripts/fetchrealmidi.sh)"
export QS_REAL_MIDI_DIR
jobs="$(nproc)"
# Lets ccache reuse objects between clones and work trees of the repository.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake --preset test
cmake --build --preset test
ctest --preset test -j "$jobs"

cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan -j "$jobs"

# The file readers' fuzzers, for a few seconds each, when asked for (QS_FUZZ=1)
# and clang brings libFuzzer: they build the core a third time, with clang.
if [[ "${QS_FUZZ:-0}" == 1 ]] && command -v clang++-16 >/dev/null; then
  cmake --preset fuzz
  cmake --build --preset fuzz
  ctest --preset fuzz
fi
