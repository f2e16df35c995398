#!/usr/bin/env bash
# Sets up, checks the formatting, checks that the UI's files and the tests'
# files compile on their own, builds the test configuration (AddressSanitizer
# and UBSan, warnings as errors) and runs every test; then builds the tests
# that start threads under ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/checkformat.sh
jobs="$(nproc)"
# The targets whose sources must each compile on their own, beside their
# unity batches: the Qt user interface, the program, every test area and the
# test support they share (only the core libraries are left to the batches).
QS_ALONE_TARGETS=(qs_ui qs_platform_qt quillstave uisupport testsupport test_app test_architecture test_autolayout
  test_base test_cleancore test_common test_context test_display test_dlg test_editors test_io test_layout
  test_markings test_objects test_panes test_platform test_platform_midi test_platform_qt test_play test_program
  test_render test_song test_tools test_ui test_windows)
# Lets ccache reuse objects between clones and work trees of the repository.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake --preset test
# The batches would hide a missing include: the program's Qt side and the
# tests are also parsed file by file, GoogleTest's header precompiled (some 25
# CPU-minutes idle; docs/architecture.md).
python3 scripts/checkalone.py build/test "${QS_ALONE_TARGETS[@]}"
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
